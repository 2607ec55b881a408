/*
 * Checks the clipping of points, segments, rectangles, ellipses, reference lines, rays and text
 * boxes against one window, mostly through tables of named cases. Calls that take a rectangle
 * object get it from the Ventana fixture and calls that take limits get the XMIN to YMAX
 * constants, so both forms see the same window and can share one expected answer. Output variables
 * start at a marker value, which lets a test prove that a failed clip wrote nothing. A
 * CapturaInformes object gathers the reports raised during a test, whose condition texts are then
 * compared or required to be absent.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "captura.h"
#include "ravomath.h"
#include "rectclip.h"
#include "tolvano.h"

namespace {

constexpr double pi = 3.141592653589793;
// Ordered comparisons with this value are false, so clipping code that merely looks for a reason
// to reject would let it through. The cases that use it require FALSO.
const double nan_ = std::numeric_limits<double>::quiet_NaN();
// No expected coordinate in these tables equals 99, so an output that still holds it was not
// written by the call.
constexpr double centinela = 99.0;

// Joins the condition texts in the order they were reported, each followed by a newline. One
// string comparison then checks wording, number and order together, and an empty string means no
// reports.
std::string textos(const CapturaInformes& captura)
{
    std::string r;
    for (const auto& i : captura.informes())
        r += i.condicion + "\n";
    return r;
}

// The clip window of every case: (0, 0) to (10, 5).
constexpr double XMIN = 0, YMIN = 0, XMAX = 10, YMAX = 5;

// Gives each test its own rectangle object, created before the body and destroyed after it, even
// when an assertion ends the body early. Tests that need a null rectangle or other limits use
// plain TEST instead.
class Ventana : public ::testing::Test {
protected:
    void SetUp() override { rec_ = rec_CreaDefinido(XMIN, YMIN, XMAX, YMAX); }
    void TearDown() override { rec_Destruye(&rec_); }
    rec_t* rec_ = nullptr;
};

// ------------------------------------------ the base layer's rectangle

TEST(RectclipBase, RectangleObjectsKeepTheirLimitsAndFreeCleanly)
{
    CapturaInformes captura;
    rec_t* r = rec_CreaDefinido(1, 2, 3, 4);
    double l[4] = {0, 0, 0, 0};
    rec_Get(r, &l[0], &l[1], &l[2], &l[3]);
    EXPECT_EQ(l[0], 1.0);
    EXPECT_EQ(l[1], 2.0);
    EXPECT_EQ(l[2], 3.0);
    EXPECT_EQ(l[3], 4.0);
    // Outputs of rec_Get are optional: three null pointers raise no report, as the empty capture
    // further down confirms.
    rec_Get(r, nullptr, &l[1], nullptr, nullptr);
    rec_Destruye(&r);
    EXPECT_EQ(r, nullptr);
    // The first call cleared r, so this one receives the address of a null pointer and the next a
    // null address. Both must pass without a report.
    rec_Destruye(&r);
    rec_Destruye(nullptr);
    EXPECT_TRUE(captura.vacia());
    // l[0] still holds 1 from the first read, so the 0 expected next proves that a null rectangle
    // makes rec_Get write zeros rather than leave its outputs alone.
    rec_Get(nullptr, &l[0], &l[1], &l[2], &l[3]);
    EXPECT_EQ(l[0], 0.0);
    EXPECT_EQ(rec_ClipSegmento(nullptr, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), FALSO);
    // One report comes from rec_Get and one from rec_ClipSegmento. The null outputs of the clip
    // add none of their own.
    EXPECT_EQ(textos(captura), "(rec) != NULL\n(rec) != NULL\n");
}

// Runs each segment through the object form and the limits form, which must agree. The yes or no
// answer is exact, without tolerance: an x of 10 + 1e-12 is already outside.
TEST_F(Ventana, LiangBarskyClipsExactlyWithTheBorderIncluded)
{
    struct Caso {
        const char* que;
        double x1, y1, x2, y2;
        bool_t resultado;
        // Read only for CIERTO cases. The FALSO cases leave it empty, because the marker is
        // expected in the outputs instead.
        double c[4];  // the part inside, in the segment's direction
    };
    // The segment is followed by a parameter t from 0 to 1. "Across" covers 20 units from x = -5,
    // so it enters at t = 5/20 and leaves at t = 15/20, giving x = 0 and x = 10. "Through a corner
    // only" meets x = 0 and y = 5 at the same t = 0.4, so its piece is the single point (0, 5).
    // Raised by 0.1 it has y = 5.1 at x = 0 and misses.
    const Caso casos[] = {
        {"across", -5, 2.5, 15, 2.5, CIERTO, {0, 2.5, 10, 2.5}},
        {"across, reversed", 15, 2.5, -5, 2.5, CIERTO, {10, 2.5, 0, 2.5}},
        {"inside", 1, 1, 2, 3, CIERTO, {1, 1, 2, 3}},
        {"one end inside", 5, 1, 5, 9, CIERTO, {5, 1, 5, 5}},
        {"diagonal through the window", -2, -1, 12, 6, CIERTO, {0, 0, 10, 5}},
        {"touching a corner", -1, 1, 1, -1, CIERTO, {0, 0, 0, 0}},
        {"through a corner only", -2, 3, 3, 8, CIERTO, {0, 5, 0, 5}},
        {"past a corner", -2, 3.1, 3, 8.1, FALSO, {}},
        {"ending on the border", -3, 2, 0, 2, CIERTO, {0, 2, 0, 2}},
        {"along the border", 0, -3, 0, 2, CIERTO, {0, 0, 0, 2}},
        {"outside", 11, 0, 12, 5, FALSO, {}},
        {"just outside", 10 + 1e-12, 0, 10 + 1e-12, 5, FALSO, {}},
        // x2 - x1 rounds to 1, so the border's quotient is exactly 1: only
        // the exact test of the ends keeps this segment out.
        {"stopping 1e-20 short of the border", -1, 2, -1e-20, 2, FALSO, {}},
        {"a point inside", 3, 3, 3, 3, CIERTO, {3, 3, 3, 3}},
        {"a point on the border", 0, 3, 0, 3, CIERTO, {0, 3, 0, 3}},
        {"a point outside", -1, 3, -1, 3, FALSO, {}},
        {"not a number", nan_, 1, 5, 1, FALSO, {}},
        {"not a number, far end", 5, 1, 5, nan_, FALSO, {}},
    };
    CapturaInformes captura;
    for (const auto& c : casos) {
        // Set again for each case, otherwise the piece of an earlier case could pass for an
        // untouched or a correct output.
        double r[4] = {centinela, centinela, centinela, centinela};
        EXPECT_EQ(rec_ClipSegmento(rec_, c.x1, c.y1, c.x2, c.y2, &r[0], &r[1], &r[2], &r[3]), c.resultado) << c.que;
        // The tolerance covers rounding in the computed coordinates. The result code above is
        // compared without one.
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(r[i], c.resultado == CIERTO ? c.c[i] : centinela, 1e-12) << c.que << " " << i;
        // The same question with all four outputs null: the answer must not change, and the
        // capture must stay empty, so asking without wanting the piece is allowed.
        EXPECT_EQ(rec_ClipSegmentoEnLimites(XMIN, YMIN, XMAX, YMAX, c.x1, c.y1, c.x2, c.y2, nullptr, nullptr, nullptr,
                                            nullptr),
                  c.resultado)
            << c.que;
    }
    // Limits kept as given: a rectangle turned inside out holds nothing.
    EXPECT_EQ(rec_ClipSegmentoEnLimites(10, 0, 0, 5, 5, 1, 5, 2, nullptr, nullptr, nullptr, nullptr), FALSO);
    EXPECT_TRUE(captura.vacia()) << textos(captura);
}

// The four corners are written as x, y pairs, starting at the lower-left corner as seen by the
// text itself. For turned text that corner need not be the lowest or leftmost on the page.
TEST(RectclipBase, TextBoxCornersRunCounterClockwiseFromTheLowerLeft)
{
    struct Caso {
        const char* que;
        // The code is column + 3 * row, with columns left, centre, right and rows bottom, middle,
        // top. So 8 = 2 + 3 * 2 is right, top, and the box runs from x = 2 - 4 = -2 to 2 and from
        // y = 1 - 1 = 0 to 1.
        i32 justificacion;
        // The box turns about the text's point. At 90 degrees the offset (4, 0) of the second
        // corner becomes (0, 4), which gives (2, 5), and the offset (4, 1) of the third becomes
        // (-1, 4), which gives (1, 5).
        double angulo;
        double esquinas[8];
    };
    // A text at (2, 1), 4 long and 1 high.
    const Caso casos[] = {
        {"left, bottom", 0, 0, {2, 1, 6, 1, 6, 2, 2, 2}},
        {"centre, bottom", 1, 0, {0, 1, 4, 1, 4, 2, 0, 2}},
        {"right, bottom", 2, 0, {-2, 1, 2, 1, 2, 2, -2, 2}},
        {"left, middle", 3, 0, {2, 0.5, 6, 0.5, 6, 1.5, 2, 1.5}},
        {"centre, middle", 4, 0, {0, 0.5, 4, 0.5, 4, 1.5, 0, 1.5}},
        {"right, top", 8, 0, {-2, 0, 2, 0, 2, 1, -2, 1}},
        {"left, bottom, 90 degrees", 0, pi / 2, {2, 1, 2, 5, 1, 5, 1, 1}},
        {"left, bottom, 180 degrees", 0, pi, {2, 1, -2, 1, -2, 0, 2, 0}},
    };
    CapturaInformes captura;
    for (const auto& c : casos) {
        double e[8];
        // Mind the argument order: y before x, height before length, sine before cosine. The
        // outputs, in contrast, go x before y.
        rplan_obtener_4_esquinas_texto(1, 2, 1, 4, c.justificacion, std::sin(c.angulo), std::cos(c.angulo), &e[0],
                                       &e[1], &e[2], &e[3], &e[4], &e[5], &e[6], &e[7]);
        for (int i = 0; i < 8; ++i)
            EXPECT_NEAR(e[i], c.esquinas[i], 1e-12) << c.que << " " << i;
    }
    EXPECT_TRUE(captura.vacia());
    double e[8];
    // Two bad arguments in one call, a justification past 8 and a null seventh output. Each gets
    // its own report and neither stops the work. Sine 0 and cosine 1 stand for an angle of 0.
    rplan_obtener_4_esquinas_texto(1, 2, 1, 4, 9, 0, 1, &e[0], &e[1], &e[2], &e[3], &e[4], &e[5], nullptr, &e[7]);
    EXPECT_EQ(textos(captura), "justificacion >= 0 && justificacion <= 8\n(x4) != NULL\n");
    EXPECT_EQ(e[0], 2.0);  // taken as left, bottom
    // The y of the third corner, 1 + 1 = 2, is still written although the missing output is x4.
    EXPECT_EQ(e[5], 2.0);
}

// Tries the line and the ray through the same point and angle. The line extends both ways and the
// ray forwards only, so they part in the "behind" case, where the cut at (2, 0) lies opposite to
// the direction pi.
TEST(RectclipBase, CutsOfReferenceLinesAndRaysWithASegment)
{
    struct Caso {
        const char* que;
        double x, y, angulo, ax, ay, bx, by;
        bool_t linea, rayo;
        double xc, yc;
    };
    // The segment's ends have a tolerance somewhere between 5e-7 and 2e-6. A line at y = 1 + 5e-7
    // still cuts and must give the end (2, 1) itself, since the comparison to 1e-12 would notice
    // 1.0000005. Parallel lines, lines along the segment and segments of no length have no single
    // cut to give, so they yield FALSO.
    const Caso casos[] = {
        {"ahead", 0, 0, 0, 2, -1, 2, 1, CIERTO, CIERTO, 2, 0},
        {"behind", 0, 0, pi, 2, -1, 2, 1, CIERTO, FALSO, 2, 0},
        {"oblique", 0, 0, pi / 4, 0, 3, 3, 0, CIERTO, CIERTO, 1.5, 1.5},
        {"starting on it", 2, 0.5, 0, 2, -1, 2, 1, CIERTO, CIERTO, 2, 0.5},
        {"at an end", 0, 1, 0, 2, -1, 2, 1, CIERTO, CIERTO, 2, 1},
        {"5e-7 past an end: the end", 0, 1 + 5e-7, 0, 2, -1, 2, 1, CIERTO, CIERTO, 2, 1},
        {"2e-6 past an end", 0, 1 + 2e-6, 0, 2, -1, 2, 1, FALSO, FALSO, 0, 0},
        {"parallel", 0, 0, pi / 2, 2, -1, 2, 1, FALSO, FALSO, 0, 0},
        {"along the segment", 2, -5, pi / 2, 2, -1, 2, 1, FALSO, FALSO, 0, 0},
        {"a segment of no length", 0, 0, 0, 2, 0, 2, 0, FALSO, FALSO, 0, 0},
    };
    CapturaInformes captura;
    for (const auto& c : casos) {
        double x = centinela;
        double y = centinela;
        EXPECT_EQ(mt_interseccion_linea_referencia_segmento(c.x, c.y, c.angulo, c.ax, c.ay, c.bx, c.by, &x, &y),
                  c.linea)
            << c.que;
        EXPECT_NEAR(x, c.linea == CIERTO ? c.xc : centinela, 1e-12) << c.que;
        EXPECT_NEAR(y, c.linea == CIERTO ? c.yc : centinela, 1e-12) << c.que;
        // Without this reset the line's cut would still be in x and could pass for the ray's.
        x = y = centinela;
        EXPECT_EQ(mt_interseccion_rayo_segmento(c.x, c.y, c.angulo, c.ax, c.ay, c.bx, c.by, &x, &y), c.rayo) << c.que;
        EXPECT_NEAR(x, c.rayo == CIERTO ? c.xc : centinela, 1e-12) << c.que;
    }
    EXPECT_TRUE(captura.vacia());
}

// ----------------------------------------------------- points and lines

TEST_F(Ventana, PointsCompareExactlyBorderIncluded)
{
    struct Caso {
        double x, y;
        bool_t resultado;
    };
    // There is no tolerance here, unlike in the line tests below: -1e-300 is outside while 0 is
    // inside. A coordinate that is not a number is outside too.
    const Caso casos[] = {
        {5, 2, CIERTO},           {0, 0, CIERTO},     {10, 5, CIERTO},  {0, 3, CIERTO},
        {10 + 1e-12, 5, FALSO},   {-1e-300, 2, FALSO}, {5, 6, FALSO},   {nan_, 2, FALSO},
    };
    for (const auto& c : casos)
        EXPECT_EQ(rectclip_hay_clipping_punto(rec_, c.x, c.y), c.resultado) << c.x << ", " << c.y;
}

// The limits form gives the plain clip's answer. The object form then drops lines that come from
// outside and stop at the border, or within a tolerance past it. Lines lying along a border stay
// in, even when one end is outside, and so does a point on the border.
TEST_F(Ventana, LinesTouchingFromOutsideDoNotCount)
{
    struct Caso {
        const char* que;
        double x1, y1, x2, y2;
        bool_t hay_clipping;   // rectclip_hay_clipping_linea
        bool_t en_limites;     // rectclip_esta_en_limites_linea, before the refinement
    };
    // The two lines ending just inside the left border bracket the tolerance: with 5e-7 of its
    // length inside, the line is dropped, and with 2e-6 it counts. Reversing a line must not
    // change the answer, so either end can be the one that touches.
    const Caso casos[] = {
        {"across", -5, 2, 15, 3, CIERTO, CIERTO},
        {"inside", 1, 1, 2, 2, CIERTO, CIERTO},
        {"outside", -5, -5, -1, 7, FALSO, FALSO},
        {"ending on the left border, from the left", -3, 2, 0, 2, FALSO, CIERTO},
        {"the same, reversed", 0, 2, -3, 2, FALSO, CIERTO},
        {"ending 5e-7 inside the left border", -3, 2, 5e-7, 2, FALSO, CIERTO},
        {"ending 2e-6 inside the left border", -3, 2, 2e-6, 2, CIERTO, CIERTO},
        {"ending on the right border, from the right", 12, 2, 10, 2, FALSO, CIERTO},
        {"ending on the bottom border, from below", 5, -1, 5, 0, FALSO, CIERTO},
        {"ending on the top border, from above", 5, 7, 5, 5, FALSO, CIERTO},
        {"touching a corner from outside", 12, 7, 10, 5, FALSO, CIERTO},
        {"along the left border", 0, 1, 0, 4, CIERTO, CIERTO},
        {"along the left border, partly outside", 0, -3, 0, 2, CIERTO, CIERTO},
        {"along the top border", -2, 5, 3, 5, CIERTO, CIERTO},
        {"a point on the border", 0, 2, 0, 2, CIERTO, CIERTO},
        // Crosses the corner diagonally from outside: the clip's answer stands.
        {"diagonal through a corner", -1, 1, 1, -1, CIERTO, CIERTO},
    };
    CapturaInformes captura;
    for (const auto& c : casos) {
        EXPECT_EQ(rectclip_hay_clipping_linea(rec_, c.x1, c.y1, c.x2, c.y2), c.hay_clipping) << c.que;
        EXPECT_EQ(rectclip_esta_en_limites_linea(XMIN, YMIN, XMAX, YMAX, c.x1, c.y1, c.x2, c.y2), c.en_limites)
            << c.que;
    }
    EXPECT_TRUE(captura.vacia()) << textos(captura);
}

TEST(Rectclip, ANullRectangleObjectIsReportedAndClipsNothing)
{
    CapturaInformes captura;
    double xi = centinela;
    double yi = centinela;
    double xf = centinela;
    double yf = centinela;
    EXPECT_EQ(rectclip_hay_clipping_punto(nullptr, 0, 0), FALSO);
    EXPECT_EQ(rectclip_hay_clipping_linea(nullptr, -1, 0, 1, 0), FALSO);
    EXPECT_EQ(rectclip_hay_clipping_linea_referencia(nullptr, 0, 0, 0, &xi, &yi, &xf, &yf), FALSO);
    EXPECT_EQ(rectclip_hay_clipping_rayo(nullptr, 0, 0, 0, &xi, &yi, &xf, &yf), FALSO);
    EXPECT_EQ(rectclip_hay_clipping_elipse(nullptr, 0, 0, 1, 1), FALSO);
    EXPECT_EQ(rectclip_hay_clipping_arco_elipse(nullptr, 0, 0, 1, 1), FALSO);
    EXPECT_EQ(rectclip_hay_clipping_texto_con_longit(nullptr, 0, 0, 0, 1, 1, 0), FALSO);
    EXPECT_EQ(rectclip_hay_clipping_texto_con_longit_completamente_incluido(nullptr, 0, 0, 0, 1, 1, 0), FALSO);
    // Eight calls with one report each. The total is checked as well, so no call may add a report
    // of another kind.
    EXPECT_EQ(captura.cuenta("(rec) != NULL"), 8u);
    EXPECT_EQ(captura.cuenta(), 8u);
    EXPECT_EQ(captura.informes()[0].etiqueta, "rectclip.c (TOLVANO2.DLL)");
    // Handed to both the line and the ray call, and still holding its starting value.
    EXPECT_EQ(xi, centinela);
}

// ---------------------------------------------- rectangles, solids, ellipses

TEST(Rectclip, RectanglesAndSolids)
{
    // Shared by both tables. A rectangle takes two opposite corners from the first four values,
    // and a solid takes four x, y vertices in order around its outline.
    struct Caso {
        const char* que;
        double v[8];
        bool_t resultado;
    };
    // Rectangles by two opposite corners (the last four values unused).
    const Caso rectangulos[] = {
        {"inside", {1, 1, 2, 2}, CIERTO},
        {"overlapping", {8, 4, 12, 7}, CIERTO},
        {"outside", {11, 0, 12, 5}, FALSO},
        {"sharing a border", {10, 0, 12, 5}, CIERTO},
        // The whole window inside: found only from the lower-left corner.
        {"enclosing, lower-left first", {-5, -5, 20, 20}, CIERTO},
        {"enclosing, upper-right first", {20, 20, -5, -5}, FALSO},
        {"enclosing, upper-left first", {-5, 20, 20, -5}, FALSO},
    };
    // An enclosing rectangle has no side within the window, so its answer depends on the corners
    // as given: 0 to 10 fits within -5 to 20, but nothing fits in a range from 20 to -5. A caller
    // that wants such a rectangle found must pass the lower-left corner first.
    for (const auto& c : rectangulos)
        EXPECT_EQ(rectclip_esta_en_limites_rectangulo(XMIN, YMIN, XMAX, YMAX, c.v[0], c.v[1], c.v[2], c.v[3]),
                  c.resultado)
            << c.que;

    // "A side across" has no vertex in the window. It is found because its first side passes from
    // (0, 2.25) to (10, 2.75) on the way through.
    const Caso solidos[] = {
        {"a vertex inside", {5, 2, 20, 2, 20, 20, 5, 20}, CIERTO},
        {"a side across", {-5, 2, 15, 3, 15, 30, -5, 30}, CIERTO},
        {"outside", {11, 0, 12, 0, 12, 5, 11, 5}, FALSO},
        {"enclosing, from its lower-left corner", {-5, -5, 20, -5, 20, 20, -5, 20}, CIERTO},
        {"enclosing, from its upper-right corner", {20, 20, -5, 20, -5, -5, 20, -5}, FALSO},
        // V1 and V3 of a diamond are not the corners of a box holding the
        // window: the containment step misses it.
        {"enclosing diamond", {5, -20, 30, 2.5, 5, 25, -20, 2.5}, FALSO},
    };
    for (const auto& c : solidos)
        EXPECT_EQ(rectclip_esta_en_limites_solido(XMIN, YMIN, XMAX, YMAX, c.v[0], c.v[1], c.v[2], c.v[3], c.v[4],
                                                  c.v[5], c.v[6], c.v[7]),
                  c.resultado)
            << c.que;
}

// The shape tested is a square about the centre whose half side is the larger of the two
// semi-axes, taken without sign. The answer can therefore be CIERTO for an ellipse whose curve
// stays clear of the window.
TEST_F(Ventana, EllipsesAndArcsTestTheSquareOfTheirLargerSemiAxis)
{
    struct Caso {
        const char* que;
        double xc, yc, a, b;
        bool_t resultado;
    };
    // With its centre at x = 15 and semi-axes 2 and 5.5, the ellipse itself reaches left only to
    // 13, but the square reaches 9.5 and overlaps the window. From x = 16 with 5.9 the square
    // stops at 10.1, just outside.
    const Caso casos[] = {
        {"inside", 5, 2.5, 1, 0.5, CIERTO},
        {"far away", 50, 50, 3, 2, FALSO},
        // Its outline would not cross the window: the square holds it.
        {"far larger, centred", 5, 2.5, 100, 50, CIERTO},
        {"the square reaches by the larger axis", 15, 2.5, 2, 5.5, CIERTO},
        {"the smaller axis alone would not", 15, 2.5, 5.5, 2, CIERTO},
        {"just short", 16, 2.5, 5.9, 2, FALSO},
        {"negative semi-axes", 5, 2.5, -100, -50, CIERTO},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(rectclip_esta_en_limites_elipse(XMIN, YMIN, XMAX, YMAX, c.xc, c.yc, c.a, c.b), c.resultado) << c.que;
        // The arc calls take no start or end angle, so an arc is judged exactly like its whole
        // ellipse.
        EXPECT_EQ(rectclip_esta_en_limites_arco_elipse(XMIN, YMIN, XMAX, YMAX, c.xc, c.yc, c.a, c.b), c.resultado)
            << c.que;
        EXPECT_EQ(rectclip_hay_clipping_elipse(rec_, c.xc, c.yc, c.a, c.b), c.resultado) << c.que;
        EXPECT_EQ(rectclip_hay_clipping_arco_elipse(rec_, c.xc, c.yc, c.a, c.b), c.resultado) << c.que;
    }
}

// ------------------------------------------------ reference lines and rays

struct Pieza {
    // Each clip call needs a new object, otherwise the piece of one call could be taken for that
    // of the next.
    double xi = centinela, yi = centinela, xf = centinela, yf = centinela;
};

// The piece written when there is one, nothing written when there is none.
void espera_pieza(const Pieza& p, bool_t hay, const double* e, const std::string& que)
{
    // The expected values are read only when a piece exists, since cases without one leave them
    // empty. Written coordinates get a tolerance of 1e-9, while the marker must match exactly
    // because nothing should have touched it.
    const double real[4] = {p.xi, p.yi, p.xf, p.yf};
    for (int i = 0; i < 4; ++i) {
        if (hay == CIERTO)
            EXPECT_NEAR(real[i], e[i], 1e-9) << que << " " << i;
        else
            EXPECT_EQ(real[i], centinela) << que << " " << i;
    }
}

// A line or ray with two cuts gives those two points, and one with a single cut gives the stretch
// from its own point to that cut. A ray starting inside therefore begins its piece at the start:
// from (5, 2.5) it gives x from 5 to 10, while the line gives 10 and then 0. Callers must not read
// a direction out of the order.
TEST_F(Ventana, ReferenceLinesAndRaysGiveTheirVisiblePiece)
{
    struct Caso {
        const char* que;
        double x, y, angulo;
        bool_t linea, rayo;
        double pieza_linea[4];
        double pieza_rayo[4];
    };
    // The direction from corner (0, 0) to corner (10, 5). Each of these corners lies on two sides,
    // yet the piece must consist of two different points.
    const double a_diagonal = std::atan2(5.0, 10.0);
    const Caso casos[] = {
        // Two cuts in side order (bottom, right, top, left), not along the line.
        {"across, from the left", -5, 2, 0, CIERTO, CIERTO, {10, 2, 0, 2}, {10, 2, 0, 2}},
        {"across, from the right", 15, 2, pi, CIERTO, CIERTO, {10, 2, 0, 2}, {10, 2, 0, 2}},
        {"pointing away", -5, 2, pi, CIERTO, FALSO, {10, 2, 0, 2}, {}},
        {"from inside", 5, 2.5, 0, CIERTO, CIERTO, {10, 2.5, 0, 2.5}, {5, 2.5, 10, 2.5}},
        {"from inside, upwards", 4, 1, pi / 2, CIERTO, CIERTO, {4, 0, 4, 5}, {4, 1, 4, 5}},
        {"upwards, from below", 4, -3, pi / 2, CIERTO, CIERTO, {4, 0, 4, 5}, {4, 0, 4, 5}},
        // One corner only: the piece from the given point to it.
        {"touching a corner", 12, 2, pi / 4, CIERTO, FALSO, {12, 2, 10, 0}, {}},
        {"touching a corner, backwards", 12, 2, 5 * pi / 4, CIERTO, CIERTO, {12, 2, 10, 0}, {12, 2, 10, 0}},
        // Along a side: its ends are found on the neighbouring sides.
        {"along the bottom", -5, 0, 0, CIERTO, CIERTO, {10, 0, 0, 0}, {10, 0, 0, 0}},
        {"through two corners", 0, 0, a_diagonal, CIERTO, CIERTO, {0, 0, 10, 5}, {0, 0, 10, 5}},
        {"missing", -5, 7, 0, FALSO, FALSO, {}, {}},
    };
    CapturaInformes captura;
    for (const auto& c : casos) {
        Pieza p;
        EXPECT_EQ(rectclip_hay_clipping_linea_referencia(rec_, c.x, c.y, c.angulo, &p.xi, &p.yi, &p.xf, &p.yf), c.linea)
            << c.que;
        espera_pieza(p, c.linea, c.pieza_linea, std::string(c.que) + " (line)");
        Pieza q;
        EXPECT_EQ(rectclip_hay_clipping_rayo(rec_, c.x, c.y, c.angulo, &q.xi, &q.yi, &q.xf, &q.yf), c.rayo) << c.que;
        espera_pieza(q, c.rayo, c.pieza_rayo, std::string(c.que) + " (ray)");
    }
    EXPECT_TRUE(captura.vacia()) << textos(captura);
}

// DBL_MAX doubles as the marker for an undefined value, so a real coordinate of that size cannot
// be told from a missing one. The call reports it but still returns CIERTO and writes the piece.
TEST(Rectclip, APieceHoldingTheUndefinedMarkerIsReported)
{
    // A window reaching to DBL_MAX and a ray starting on its right side: the
    // one cut is the start itself.
    rec_t* rec = rec_CreaDefinido(0, 0, DBL_MAX, 5);
    CapturaInformes captura;
    Pieza p;
    EXPECT_EQ(rectclip_hay_clipping_rayo(rec, DBL_MAX, 2, 0, &p.xi, &p.yi, &p.xf, &p.yf), CIERTO);
    EXPECT_EQ(p.xi, DBL_MAX);
    EXPECT_EQ(p.yi, 2.0);
    EXPECT_EQ(p.xf, DBL_MAX);
    EXPECT_EQ(p.yf, 2.0);
    // Both x values equal the marker and are reported. Both y values are 2 and are not.
    EXPECT_EQ(textos(captura), "ES_DBL_MAX(*xi) == FALSO\nES_DBL_MAX(*xf) == FALSO\n");
    rec_Destruye(&rec);
}

// The piece outputs of this function are required, unlike those of the segment clip. The cuts are
// (10, 2) and (0, 2), so xi = 10 and yf = 2 must arrive although the two outputs between them are
// null.
TEST_F(Ventana, MissingPieceOutputsAreReportedAndTheOthersWritten)
{
    CapturaInformes captura;
    double xi = centinela;
    double yf = centinela;
    EXPECT_EQ(rectclip_hay_clipping_linea_referencia(rec_, -5, 2, 0, &xi, nullptr, nullptr, &yf), CIERTO);
    EXPECT_EQ(textos(captura), "(yi) != NULL\n(xf) != NULL\n");
    EXPECT_EQ(xi, 10.0);
    EXPECT_EQ(yf, 2.0);
}

// ------------------------------------------------------------------ texts

TEST_F(Ventana, TextBoxesInsideOrWhollyInside)
{
    struct Caso {
        const char* que;
        double x, y;
        u16 justificacion;
        // Length comes before height here, the reverse of the order taken by the function that
        // computes the corners.
        double longitud, alto, angulo;
        // The first asks whether any part of the box is in the window, the second whether the
        // whole box is. No case can have the second without the first.
        bool_t algo_dentro, todo_dentro;
    };
    // "Vertical" occupies x 4 to 5 and y 1 to 4. In "oblique, its end inside" the second corner is
    // about (0.24, 2.74), as 6 units at 45 degrees add 4.24 to each coordinate. In the last two
    // cases the height of 2 at 30 degrees moves the fourth corner by (-1, 1.73), so x goes from
    // 10.5 to 9.5, into the window, or from 0.5 to -0.5, out of it.
    const Caso casos[] = {
        {"inside", 2, 2, 0, 3, 1, 0, CIERTO, CIERTO},
        {"sticking out on the right", 8, 2, 0, 3, 1, 0, CIERTO, FALSO},
        // Length and height in that order: 1 long and 3 high fits.
        {"tall", 8, 2, 0, 1, 3, 0, CIERTO, CIERTO},
        {"far away", 20, 20, 0, 3, 1, 0, FALSO, FALSO},
        {"first corner on xmin", 0, 2, 0, 3, 1, 0, CIERTO, CIERTO},
        {"5e-7 left of xmin", -5e-7, 2, 0, 3, 1, 0, CIERTO, CIERTO},
        {"2e-6 left of xmin", -2e-6, 2, 0, 3, 1, 0, CIERTO, FALSO},
        {"up to ymax", 2, 4, 0, 3, 1, 0, CIERTO, CIERTO},
        {"centred on the point", 5, 2.5, 4, 4, 2, 0, CIERTO, CIERTO},
        {"right and top of the point", 1, 1, 8, 3, 1, 0, CIERTO, FALSO},
        // Turned a quarter: the box runs up from the point and to its left.
        {"vertical", 5, 1, 0, 3, 1, pi / 2, CIERTO, CIERTO},
        {"vertical, reaching above", 5, 3, 0, 3, 1, pi / 2, CIERTO, FALSO},
        {"vertical, right-justified", 5, 1, 2, 3, 1, pi / 2, CIERTO, FALSO},
        // Upside down the first corner is the upper-right one of the box.
        {"upside down, inside", 8, 4, 0, 3, 1, pi, CIERTO, CIERTO},
        {"upside down, out on the left", 2, 4, 0, 3, 1, pi, CIERTO, FALSO},
        {"upside down, enclosing the window", 20, 10, 0, 30, 20, pi, CIERTO, FALSO},
        // At 45 degrees only the far end of the text, near its second corner, is in.
        {"oblique, its end inside", -4, -1.5, 0, 6, 0.5, pi / 4, CIERTO, FALSO},
        // At 30 degrees the fourth corner, above and left of the point, is the
        // leftmost: it alone reaches into the window, or alone sticks out of it.
        {"oblique, only the fourth corner inside", 10.5, 1, 0, 3, 2, pi / 6, CIERTO, FALSO},
        {"oblique, only the fourth corner outside", 0.5, 1, 0, 3, 2, pi / 6, CIERTO, FALSO},
    };
    CapturaInformes captura;
    for (const auto& c : casos) {
        // Both calls get identical arguments, so a difference between their answers comes from the
        // question asked and not from the box.
        EXPECT_EQ(rectclip_hay_clipping_texto_con_longit(rec_, c.x, c.y, c.justificacion, c.longitud, c.alto, c.angulo),
                  c.algo_dentro)
            << c.que;
        EXPECT_EQ(rectclip_hay_clipping_texto_con_longit_completamente_incluido(rec_, c.x, c.y, c.justificacion,
                                                                                c.longitud, c.alto, c.angulo),
                  c.todo_dentro)
            << c.que;
    }
    EXPECT_TRUE(captura.vacia()) << textos(captura);
}

}  // namespace
