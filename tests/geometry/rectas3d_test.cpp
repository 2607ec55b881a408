/*
 * Checks the 3D line functions with GoogleTest: feet and distances from a point to a line or
 * segment, nearest points of two lines or segments, line intersection, the choice among candidate
 * directions, and the vector and plane helpers. The tests feed hand-computed cases, mostly from
 * tables, and compare the outputs through shared helpers. A CapturaInformes object collects the
 * reports raised by the calls, so a test can require silence or an exact list of condition texts.
 * Outputs that must stay unwritten start at a sentinel value. The direction search tests share a
 * fixture that owns the candidate array and keeps the last outputs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../../geometry/rectas3d_int.h"
#include "captura.h"
#include "listvec.h"
#include "ravomath.h"
#include "rectas3d.h"

namespace {

// Plain aggregate, so table rows can be written as nested braces. The functions under test take
// loose doubles, so the tests pass each member or its address separately.
struct P3 {
    double x, y, z;
};

// Default margin for results that take a few well-conditioned operations. The two-line tests pass
// 1e-9 instead, or 1e-5 where the lines are almost parallel and rounding is magnified.
constexpr double tol = 1e-12;
constexpr double centinela = 99.0;  // what an output holds when it must not be written

// Compares coordinate by coordinate, so t bounds each axis and not the distance between the
// points. A failure is located inside this helper, whichever test called it, so que must name the
// row.
void espera_punto(const P3& real, const P3& esperado, const std::string& que, double t = tol)
{
    EXPECT_NEAR(real.x, esperado.x, t) << que;
    EXPECT_NEAR(real.y, esperado.y, t) << que;
    EXPECT_NEAR(real.z, esperado.z, t) << que;
}

// The condition texts reported, one per line, in order.
std::string textos(const CapturaInformes& captura)
{
    // One joined string lets a single comparison check the number, the texts and the order of the
    // reports. With no reports it is empty.
    std::string r;
    for (const auto& i : captura.informes())
        r += i.condicion + "\n";
    return r;
}

// Rejects NaN and infinities but accepts the sentinel, so it says nothing about whether the point
// was written.
bool es_finito(const P3& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// ------------------------------------------------ a point and one line

// A line that is neither axis-parallel nor through the origin, so a swapped
// argument shows: A (1, 2, 3), B (4, 6, 3), |AB| = 5.
const P3 A{1, 2, 3};
// AB has the unit direction (0.6, 0.8, 0), which keeps the expected feet short decimals: 1 unit
// from A is (1.6, 2.8, 3).
const P3 B{4, 6, 3};

// One query point with its expected results against the line AB, both as an infinite line and as a
// segment.
struct CasoPunto {
    const char* que;
    P3 p;
    // Position of the foot along AB as a fraction of its length: 0 at A, 1 at B, negative before
    // A. The foot (1.6, 2.8, 3) is 1 unit from A, so t = 1 / 5 = 0.2.
    double t;
    P3 pie;
    P3 en_segmento;  // the point of segment AB nearest to P
};

// The rows cover t below 0, at 0, between 0 and 1, at 1 and above 1, so both ends of the clamping
// to the segment are exercised. For P (8, 3, 3), P - B is (4, -3, 0), whose dot product with (3,
// 4, 0) is 0, so the foot is B itself.
const CasoPunto casos_punto[] = {
    {"foot inside", {1.6, 2.8, 10}, 0.2, {1.6, 2.8, 3}, {1.6, 2.8, 3}},
    {"foot before A", {-0.2, 0.4, -1}, -0.4, {-0.2, 0.4, 3}, A},
    {"foot beyond B", {5.8, 8.4, 3}, 1.6, {5.8, 8.4, 3}, B},
    {"foot on A", {1, 2, 7}, 0.0, A, A},
    {"foot exactly at B", {8, 3, 3}, 1.0, B, B},
    {"P on the line", {2.5, 4, 3}, 0.5, {2.5, 4, 3}, {2.5, 4, 3}},
};

// Runs four functions on each row and checks them against the same expectations, so the parameter,
// the foot and the clamped point cannot drift apart between them.
TEST(Rectas3dPunto, FootParameterAndNearestPointOfTheSegment)
{
    // Declared outside the loop, so the final check covers the calls of all rows: valid input must
    // raise no report.
    CapturaInformes captura;
    for (const auto& c : casos_punto) {
        P3 pie{};
        double t = 0.0;
        double l = 0.0;
        recta3D_punto_cercano_recta_punto(A.x, A.y, A.z, B.x, B.y, B.z, &pie.x, &pie.y, &pie.z, &t, &l, c.p.x, c.p.y,
                                          c.p.z);
        espera_punto(pie, c.pie, c.que);
        EXPECT_NEAR(t, c.t, tol) << c.que;
        EXPECT_NEAR(l, 5.0, tol) << c.que;

        // Here P comes right after the line.
        EXPECT_NEAR(recta3D_posicion_relativa_punto_a_segmento(A.x, A.y, A.z, B.x, B.y, B.z, c.p.x, c.p.y, c.p.z), c.t,
                    tol)
            << c.que;

        P3 s{};
        // Here P comes last, after the output pointers, while the distance function below takes P
        // before its outputs. All are doubles or pointers to double, so the order of the
        // coordinates is easy to get wrong.
        recta3D_punto_cercano_segmento_punto(A.x, A.y, A.z, B.x, B.y, B.z, &s.x, &s.y, &s.z, c.p.x, c.p.y, c.p.z);
        espera_punto(s, c.en_segmento, c.que);

        P3 s2{};
        const double d = recta3D_distancia_punto_a_segmento(A.x, A.y, A.z, B.x, B.y, B.z, c.p.x, c.p.y, c.p.z, &s2.x,
                                                            &s2.y, &s2.z);
        espera_punto(s2, c.en_segmento, c.que);
        // The distance goes to the clamped point, not to the foot. For "foot before A" it is the
        // distance from (-0.2, 0.4, -1) to A, sqrt(1.44 + 2.56 + 16) = 4.47, whereas the foot is
        // only 4 away.
        EXPECT_NEAR(d, std::hypot(c.p.x - s.x, c.p.y - s.y, c.p.z - s.z), tol) << c.que;
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(Rectas3dPunto, RelativePositionAndTangentialAndNormalDistances)
{
    struct Caso {
        const char* que;
        P3 p;
        // The tangential distance is t times the length 5, measured from A: 0.2 gives 1, -0.4
        // gives -2 and 1.6 gives 8. The normal distance is measured from P to the foot and is
        // never negative.
        double t, tangente, normal;
        P3 pie;
    };
    const Caso casos[] = {
        {"inside, 7 off", {1.6, 2.8, 10}, 0.2, 1.0, 7.0, {1.6, 2.8, 3}},
        // The tangential distance is signed: negative beyond A, away from B.
        {"before A", {-0.2, 0.4, -1}, -0.4, -2.0, 4.0, {-0.2, 0.4, 3}},
        {"beyond B", {5.8, 8.4, 3}, 1.6, 8.0, 0.0, {5.8, 8.4, 3}},
    };
    CapturaInformes captura;
    for (const auto& c : casos) {
        double t = 0.0;
        double d = 0.0;
        P3 r{};
        // Beyond B the point lies on the infinite line, so d must be 0 there although the segment
        // is 3 units away.
        recta3D_posicion_relativa_a_segmento(A.x, A.y, A.z, B.x, B.y, B.z, &t, &d, &r.x, &r.y, &r.z, c.p.x, c.p.y,
                                             c.p.z);
        EXPECT_NEAR(t, c.t, tol) << c.que;
        EXPECT_NEAR(d, c.normal, tol) << c.que;  // to the infinite line, not to the segment
        espera_punto(r, c.pie, c.que);

        double l = 0.0;
        double tg = 0.0;
        double n = 0.0;
        P3 f{};
        recta3D_distancias_tangente_y_normal_a_segmento(A.x, A.y, A.z, B.x, B.y, B.z, &l, &tg, &n, &f.x, &f.y, &f.z,
                                                        c.p.x, c.p.y, c.p.z);
        EXPECT_NEAR(l, 5.0, tol) << c.que;
        EXPECT_NEAR(tg, c.tangente, tol) << c.que;
        EXPECT_NEAR(n, c.normal, tol) << c.que;
        espera_punto(f, c.pie, c.que);
    }
    // Every output of both is optional.
    recta3D_posicion_relativa_a_segmento(A.x, A.y, A.z, B.x, B.y, B.z, nullptr, nullptr, nullptr, nullptr, nullptr, 0,
                                         0, 0);
    recta3D_distancias_tangente_y_normal_a_segmento(A.x, A.y, A.z, B.x, B.y, B.z, nullptr, nullptr, nullptr, nullptr,
                                                    nullptr, nullptr, 0, 0, 0);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

// The x pointer decides what is expected of the others. When x is given, a null y or z is reported
// as "!= NULL"; when x is null, a y or z that is given is reported as "== NULL". A report does not
// stop the call: the pointers that were given are still filled.
TEST(Rectas3dPunto, TheFootCoordinatesGoTogetherOrNotAtAll)
{
    struct Caso {
        bool x, y, z;
        std::vector<std::string> informes;
    };
    const Caso casos[] = {
        {true, false, true, {"(yr) != NULL"}},
        {true, true, false, {"(zr) != NULL"}},
        {true, false, false, {"(yr) != NULL", "(zr) != NULL"}},
        {false, true, false, {"yr == NULL"}},
        {false, true, true, {"yr == NULL", "zr == NULL"}},
        {false, false, true, {"zr == NULL"}},
    };
    for (const auto& c : casos) {
        // A new capture for each row keeps the reports of one pointer combination out of the count
        // of the next.
        CapturaInformes captura;
        P3 r{centinela, centinela, centinela};
        recta3D_posicion_relativa_a_segmento(A.x, A.y, A.z, B.x, B.y, B.z, nullptr, nullptr, c.x ? &r.x : nullptr,
                                             c.y ? &r.y : nullptr, c.z ? &r.z : nullptr, 1.6, 2.8, 10);
        // ASSERT rather than EXPECT, because the loop below indexes the captured reports by the
        // expected count and would read past the end if there were fewer.
        ASSERT_EQ(captura.cuenta(), c.informes.size()) << captura.resumen();
        for (size_t i = 0; i < c.informes.size(); ++i)
            EXPECT_EQ(captura.informes()[i].condicion, c.informes[i]);
        // Each coordinate that was given still receives the foot.
        EXPECT_EQ(r.x, c.x ? 1.6 : centinela);
        EXPECT_EQ(r.y, c.y ? 2.8 : centinela);
        EXPECT_EQ(r.z, c.z ? 3.0 : centinela);
    }
}

TEST(Rectas3dPunto, DistanceToALineGivenByPointAndDirection)
{
    CapturaInformes captura;
    // The direction (3, 4, 0) is a vector, not a second point: scaling it
    // changes nothing.
    for (double escala : {1.0, 10.0, -0.5}) {
        P3 f{};
        // The factor -0.5 turns the direction into (-1.5, -2, 0), which also reverses it. The
        // distance and the foot must not change, so the direction has to be normalised or divided
        // out.
        const double d =
            recta3D_distancia_punto_a_recta(A.x, A.y, A.z, 3 * escala, 4 * escala, 0, 1.6, 2.8, 10, &f.x, &f.y, &f.z);
        EXPECT_NEAR(d, 7.0, tol) << escala;
        espera_punto(f, {1.6, 2.8, 3}, "foot");
    }
    // Unlike the segment, the line reaches past its point.
    EXPECT_NEAR(recta3D_distancia_punto_a_recta(A.x, A.y, A.z, 3, 4, 0, 5.8, 8.4, 3, nullptr, nullptr, nullptr), 0.0,
                tol);
    // The same point seen from the segment: its foot is 8 units from A on a segment of length 5,
    // so the nearest point is B, at a distance of 3.
    EXPECT_NEAR(
        recta3D_distancia_punto_a_segmento(A.x, A.y, A.z, B.x, B.y, B.z, 5.8, 8.4, 3, nullptr, nullptr, nullptr), 3.0,
        tol);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

// With A equal to B there is no length to divide by. The functions must report it and then behave
// as if the line were the single point A, with parameter and length 0 instead of NaN.
TEST(Rectas3dPunto, ALineWithoutDirectionIsReportedAndStandsForItsPointA)
{
    CapturaInformes captura;
    P3 pie{centinela, centinela, centinela};
    double t = centinela;
    double l = centinela;
    recta3D_punto_cercano_recta_punto(1, 2, 3, 1, 2, 3, &pie.x, &pie.y, &pie.z, &t, &l, 5, 5, 5);
    EXPECT_TRUE(captura.contiene("m > 0."));
    espera_punto(pie, {1, 2, 3}, "A");
    EXPECT_EQ(t, 0.0);
    EXPECT_EQ(l, 0.0);

    // Drops the first report, so that the count of 3 below belongs exactly to the three calls that
    // follow, one report each.
    captura.limpia();
    EXPECT_EQ(recta3D_posicion_relativa_punto_a_segmento(1, 2, 3, 1, 2, 3, 5, 5, 5), 0.0);
    double n = 0.0;
    recta3D_distancias_tangente_y_normal_a_segmento(1, 2, 3, 1, 2, 3, nullptr, nullptr, &n, nullptr, nullptr, nullptr,
                                                    1, 2, 8);
    EXPECT_EQ(n, 5.0);
    // Here the missing direction is a zero vector instead of two equal points. The result is the
    // distance to the base point, from (1, 2, 3) to (1, 6, 3), which is 4.
    const double d = recta3D_distancia_punto_a_recta(1, 2, 3, 0, 0, 0, 1, 6, 3, nullptr, nullptr, nullptr);
    EXPECT_EQ(d, 4.0);
    EXPECT_EQ(captura.cuenta("m > 0."), 3u) << captura.resumen();
}

TEST(Rectas3dPunto, MissingMandatoryOutputsAreReportedByName)
{
    CapturaInformes captura;
    double x = centinela;
    double z = centinela;
    // Three pointers are null but a single report is expected: y is mandatory, while the parameter
    // and the length may be omitted. The coordinates x and z must still be written.
    recta3D_punto_cercano_recta_punto(A.x, A.y, A.z, B.x, B.y, B.z, &x, nullptr, &z, nullptr, nullptr, 1.6, 2.8, 10);
    ASSERT_EQ(captura.cuenta(), 1u);
    EXPECT_EQ(captura.informes()[0].condicion, "(y) != NULL");
    EXPECT_EQ(captura.informes()[0].etiqueta, "rectas3d.c (TOLVANO2.DLL)");
    EXPECT_NEAR(x, 1.6, tol);
    EXPECT_NEAR(z, 3.0, tol);
    captura.limpia();
    recta3D_punto_cercano_segmento_punto(A.x, A.y, A.z, B.x, B.y, B.z, nullptr, nullptr, nullptr, 0, 0, 0);
    EXPECT_EQ(textos(captura), "(x) != NULL\n(y) != NULL\n(z) != NULL\n");
}

// ------------------------------------------------------------ two lines

struct CasoDosRectas {
    const char* que;
    P3 a, b, c, d;
    // Expected nearest points, the first on the infinite line AB and the second on the infinite
    // line CD. They may lie outside the points that define the lines, as (7, 0, 0) does in the
    // third row.
    P3 en_primera, en_segunda;
    bool_t paralelas;
};

// In the last row CD runs along (1, 1e-5, 0), so the squared sine is about 1e-10 and the lines
// count as parallel. The midpoint (1, 0, 0) is then projected on CD: the parameter is (1 - 1e-5) /
// (1 + 1e-10), and the expected x and y follow from it.
const CasoDosRectas casos_rectas[] = {
    {"skew, axes", {0, 0, 0}, {1, 0, 0}, {0, -1, 1}, {0, 1, 1}, {0, 0, 0}, {0, 0, 1}, FALSO},
    {"skew, diagonals", {0, 0, 0}, {1, 1, 0}, {1, 0, 2}, {0, 1, 2}, {0.5, 0.5, 0}, {0.5, 0.5, 2}, FALSO},
    {"crossing far from the points", {0, 0, 0}, {1, 0, 0}, {7, 3, 0}, {7, 4, 0}, {7, 0, 0}, {7, 0, 0}, FALSO},
    // Parallel: the midpoint of A and B, and its foot on CD.
    {"parallel", {0, 0, 0}, {2, 0, 0}, {5, 1, 0}, {9, 1, 0}, {1, 0, 0}, {1, 1, 0}, CIERTO},
    {"1 - cos2 = 1e-10", {0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1 + 1e-5, 0}, {1, 0, 0},
     {(1 - 1e-5) / (1 + 1e-10), 1 + 1e-5 * (1 - 1e-5) / (1 + 1e-10), 0}, CIERTO},
};

// Nearly parallel lines have no well-determined nearest pair, so the function answers with a fixed
// choice and raises the flag. The other rows must give the true common perpendicular with the flag
// at FALSO.
TEST(Rectas3dDosRectas, NearestPointsAndTheParallelFlag)
{
    CapturaInformes captura;
    for (const auto& c : casos_rectas) {
        P3 p1{};
        P3 p2{};
        // A filler value, so that a call that leaves the flag unwritten fails the comparison
        // below.
        bool_t paralelas = 7;
        recta3D_puntos_cercanos_recta_recta(c.a.x, c.a.y, c.a.z, c.b.x, c.b.y, c.b.z, &p1.x, &p1.y, &p1.z, c.c.x,
                                            c.c.y, c.c.z, c.d.x, c.d.y, c.d.z, &p2.x, &p2.y, &p2.z, &paralelas);
        espera_punto(p1, c.en_primera, c.que, 1e-9);
        espera_punto(p2, c.en_segunda, c.que, 1e-9);
        EXPECT_EQ(paralelas, c.paralelas) << c.que;
        // The flag is optional.
        recta3D_puntos_cercanos_recta_recta(c.a.x, c.a.y, c.a.z, c.b.x, c.b.y, c.b.z, &p1.x, &p1.y, &p1.z, c.c.x,
                                            c.c.y, c.c.z, c.d.x, c.d.y, c.d.z, &p2.x, &p2.y, &p2.z, nullptr);
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(Rectas3dDosRectas, TheParallelToleranceIsOnTheSquaredSine)
{
    // sin² of the angle 1e-6 is beyond 1e-8: crossing lines, not parallel.
    P3 p1{};
    P3 p2{};
    // Starts at the opposite of the expected value, so the check proves that the function wrote
    // it.
    bool_t paralelas = CIERTO;
    recta3D_puntos_cercanos_recta_recta(0, 0, 0, 1, 0, 0, &p1.x, &p1.y, &p1.z, 0, 1, 0, 1, 1 + 1e-3, 0, &p2.x, &p2.y,
                                        &p2.z, &paralelas);
    EXPECT_EQ(paralelas, FALSO);
    // The second line has slope 1e-3 and passes through (0, 1, 0), so it reaches y = 0 at x = -1 /
    // 1e-3 = -1000. Treated as parallel, the first point would be the midpoint (0.5, 0, 0)
    // instead.
    espera_punto(p1, {-1000, 0, 0}, "first", 1e-5);
    espera_punto(p2, p1, "they meet", 1e-5);
}

struct CasoSegmento {
    const char* que;
    P3 a, b, c, d;
    // Only CD is clamped here. After the clamping the point on AB has to be the foot of the
    // clamped point, anywhere on the infinite line.
    P3 recta_segmento[2];     // line AB, segment CD
    P3 segmento_segmento[2];  // both segments
};

// Clamping each point on its own is not enough. In "the second point follows the first" the lines
// are nearest at (3, 0, 0) and (3, 0, 1); the first moves to B (1, 0, 0), and seen from there the
// nearest point of CD is C (2, -1, 1), not (3, 0, 1).
const CasoSegmento casos_segmento[] = {
    {"nearest points inside CD", {0, 0, 0}, {1, 0, 0}, {5, -1, 1}, {5, 1, 1},
     {{5, 0, 0}, {5, 0, 1}}, {{1, 0, 0}, {5, 0, 1}}},
    // The lines meet beyond C and beyond B: the segments take their ends.
    {"beyond both segments", {0, 0, 0}, {1, 0, 0}, {3, 1, 1}, {3, 3, 1},
     {{3, 0, 0}, {3, 1, 1}}, {{1, 0, 0}, {3, 1, 1}}},
    {"beyond D", {0, 0, 0}, {1, 0, 0}, {3, -3, 1}, {3, -1, 1},
     {{3, 0, 0}, {3, -1, 1}}, {{1, 0, 0}, {3, -1, 1}}},
    // The lines are nearest inside CD but beyond B; from B the nearest of CD is C.
    {"the second point follows the first", {0, 0, 0}, {1, 0, 0}, {2, -1, 1}, {4, 1, 1},
     {{3, 0, 0}, {3, 0, 1}}, {{1, 0, 0}, {2, -1, 1}}},
    {"crossing segments", {0, 0, 0}, {2, 0, 0}, {1, -1, 0}, {1, 1, 0},
     {{1, 0, 0}, {1, 0, 0}}, {{1, 0, 0}, {1, 0, 0}}},
    {"parallel, overlapping", {0, 0, 0}, {4, 0, 0}, {1, 2, 0}, {3, 2, 0},
     {{2, 0, 0}, {2, 2, 0}}, {{2, 0, 0}, {2, 2, 0}}},
    {"parallel, apart", {0, 0, 0}, {1, 0, 0}, {3, 2, 0}, {5, 2, 0},
     {{3, 0, 0}, {3, 2, 0}}, {{1, 0, 0}, {3, 2, 0}}},
};

// Each row goes through the line and segment case, its distance, and the case of two segments. The
// parallel rows matter too: in "parallel, apart" the midpoint x = 0.5 projects before C, so the
// segment takes x = 3 and the line must follow to (3, 0, 0).
TEST(Rectas3dDosRectas, LineAndSegmentAndTwoSegments)
{
    CapturaInformes captura;
    for (const auto& c : casos_segmento) {
        P3 p1{};
        P3 p2{};
        recta3D_puntos_cercanos_recta_segmento(c.a.x, c.a.y, c.a.z, c.b.x, c.b.y, c.b.z, &p1.x, &p1.y, &p1.z, c.c.x,
                                               c.c.y, c.c.z, c.d.x, c.d.y, c.d.z, &p2.x, &p2.y, &p2.z);
        espera_punto(p1, c.recta_segmento[0], std::string(c.que) + ": line", 1e-9);
        espera_punto(p2, c.recta_segmento[1], std::string(c.que) + ": segment", 1e-9);
        // Computed from the same pair of points. In "beyond both segments" they are (3, 0, 0) and
        // (3, 1, 1), so the distance is sqrt(2).
        const double d = recta3D_distancia_recta_segmento(c.a.x, c.a.y, c.a.z, c.b.x, c.b.y, c.b.z, c.c.x, c.c.y,
                                                          c.c.z, c.d.x, c.d.y, c.d.z);
        const P3& e0 = c.recta_segmento[0];
        const P3& e1 = c.recta_segmento[1];
        EXPECT_NEAR(d, std::hypot(e0.x - e1.x, e0.y - e1.y, e0.z - e1.z), 1e-9) << c.que;

        recta3D_puntos_cercanos_segmento_segmento(c.a.x, c.a.y, c.a.z, c.b.x, c.b.y, c.b.z, &p1.x, &p1.y, &p1.z,
                                                  c.c.x, c.c.y, c.c.z, c.d.x, c.d.y, c.d.z, &p2.x, &p2.y, &p2.z);
        espera_punto(p1, c.segmento_segmento[0], std::string(c.que) + ": first segment", 1e-9);
        espera_punto(p2, c.segmento_segmento[1], std::string(c.que) + ": second segment", 1e-9);
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

// A degenerate line is replaced by its first point, and the other line contributes the foot of
// that point. In the first row (2, 5, 0) projects on the line y = 0, z = 1 as (2, 0, 1). This is
// not the parallel case, so the flag must be FALSO.
TEST(Rectas3dDosRectas, ALineWithoutDirectionIsReportedOnceAndStandsForItsFirstPoint)
{
    struct Caso {
        const char* que;
        P3 a, b, c, d;
        P3 p1, p2;
        std::string informe;
    };
    const Caso casos[] = {
        {"first", {2, 5, 0}, {2, 5, 0}, {0, 0, 1}, {4, 0, 1}, {2, 5, 0}, {2, 0, 1}, "m1 > 0."},
        {"second", {0, 0, 0}, {4, 0, 0}, {3, 2, 2}, {3, 2, 2}, {3, 0, 0}, {3, 2, 2}, "m2 > 0."},
    };
    for (const auto& c : casos) {
        CapturaInformes captura;
        P3 p1{};
        P3 p2{};
        bool_t paralelas = CIERTO;
        recta3D_puntos_cercanos_recta_recta(c.a.x, c.a.y, c.a.z, c.b.x, c.b.y, c.b.z, &p1.x, &p1.y, &p1.z, c.c.x,
                                            c.c.y, c.c.z, c.d.x, c.d.y, c.d.z, &p2.x, &p2.y, &p2.z, &paralelas);
        espera_punto(p1, c.p1, c.que);
        espera_punto(p2, c.p2, c.que);
        EXPECT_EQ(paralelas, FALSO);
        recta3D_puntos_cercanos_recta_segmento(c.a.x, c.a.y, c.a.z, c.b.x, c.b.y, c.b.z, &p1.x, &p1.y, &p1.z, c.c.x,
                                               c.c.y, c.c.z, c.d.x, c.d.y, c.d.z, &p2.x, &p2.y, &p2.z);
        EXPECT_TRUE(es_finito(p1) && es_finito(p2)) << c.que;
        recta3D_puntos_cercanos_segmento_segmento(c.a.x, c.a.y, c.a.z, c.b.x, c.b.y, c.b.z, &p1.x, &p1.y, &p1.z,
                                                  c.c.x, c.c.y, c.c.z, c.d.x, c.d.y, c.d.z, &p2.x, &p2.y, &p2.z);
        espera_punto(p1, c.p1, c.que);
        espera_punto(p2, c.p2, c.que);
        // One report per call, none added by the clamping steps.
        EXPECT_EQ(captura.cuenta(c.informe), 3u) << captura.resumen();
        EXPECT_EQ(captura.cuenta(), 3u) << captura.resumen();
    }
    // With both lines degenerate each one stands for its own point, and both are reported, the
    // first line before the second.
    CapturaInformes captura;
    P3 p1{};
    P3 p2{};
    recta3D_puntos_cercanos_segmento_segmento(1, 1, 1, 1, 1, 1, &p1.x, &p1.y, &p1.z, 2, 2, 2, 2, 2, 2, &p2.x, &p2.y,
                                              &p2.z);
    espera_punto(p1, {1, 1, 1}, "both");
    espera_punto(p2, {2, 2, 2}, "both");
    EXPECT_EQ(textos(captura), "m1 > 0.\nm2 > 0.\n");
}

// ------------------------------------------- lines by point and direction

TEST(Rectas3dInterseccion, LinesMeetWithinTheToleranceStrictly)
{
    // Lines are given here as a base point and a direction, so v1 and v2 are vectors and not
    // second points.
    struct Caso {
        const char* que;
        P3 p1, v1, p2, v2;
        double tolerancia;
        bool_t resultado;
        P3 corte;
    };
    // The comparison with the tolerance is strict: a distance of 0.5 fails against a tolerance of
    // 0.5. Base points that coincide are accepted first, which is why the last two rows give
    // CIERTO with tolerance 0, the last one even with parallel directions.
    const Caso casos[] = {
        // Skew at 0.5: the point of the second line nearest to the first.
        {"skew, tolerance 1", {0, 0, 0}, {1, 0, 0}, {0, 0, 0.5}, {0, 1, 0}, 1.0, CIERTO, {0, 0, 0.5}},
        {"skew, tolerance exactly 0.5", {0, 0, 0}, {1, 0, 0}, {0, 0, 0.5}, {0, 1, 0}, 0.5, FALSO, {0, 0, 0.5}},
        {"meeting lines", {0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {0, 1, 0}, 1e-9, CIERTO, {2, 2, 0}},
        {"meeting, long directions", {1, 1, 1}, {0, 0, 5}, {3, 1, 4}, {-7, 0, 0}, 1e-9, CIERTO, {1, 1, 4}},
        {"same base point, tolerance 0", {1, 2, 3}, {1, 0, 0}, {1, 2, 3}, {0, 0, 1}, 0.0, CIERTO, {1, 2, 3}},
        {"base points 5e-11 apart", {1, 2, 3}, {1, 0, 0}, {1 + 5e-11, 2, 3}, {1, 0, 0}, 0.0, CIERTO, {1, 2, 3}},
    };
    CapturaInformes captura;
    for (const auto& c : casos) {
        P3 r{centinela, centinela, centinela};
        EXPECT_EQ(rectas3d_existe_interseccion_entre_rectas3D(c.p1.x, c.p1.y, c.p1.z, c.v1.x, c.v1.y, c.v1.z, c.p2.x,
                                                              c.p2.y, c.p2.z, c.v2.x, c.v2.y, c.v2.z, c.tolerancia,
                                                              &r.x, &r.y, &r.z),
                  c.resultado)
            << c.que;
        // Checked also for the FALSO row: when the lines are skew and too far apart, the cut point
        // is still written.
        espera_punto(r, c.corte, c.que, 1e-9);
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

// FALSO has two forms that a caller must tell apart: skew lines beyond the tolerance do fill the
// outputs, but parallel or missing directions leave them untouched. A zero direction raises no
// report here, unlike in the nearest point functions.
TEST(Rectas3dInterseccion, ParallelDirectionsGiveFalsoAndWriteNothing)
{
    struct Caso {
        const char* que;
        P3 p1, v1, p2, v2;
    };
    // Coincident lines also give FALSO unless their base points match. A gap of 2e-10 is already
    // too much, while 5e-11 is accepted in the test above, so the limit lies between the two.
    const Caso casos[] = {
        {"parallel", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {3, 0, 0}},
        {"coincident, other base point", {0, 0, 0}, {1, 0, 0}, {5, 0, 0}, {-2, 0, 0}},
        {"base points 2e-10 apart", {1, 2, 3}, {1, 0, 0}, {1 + 2e-10, 2, 3}, {1, 0, 0}},
        {"no direction", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0, 1, 0}},
    };
    CapturaInformes captura;
    for (const auto& c : casos) {
        P3 r{centinela, centinela, centinela};
        // The tolerance 1e6 exceeds every distance in the table, so FALSO can only come from the
        // directions.
        EXPECT_EQ(rectas3d_existe_interseccion_entre_rectas3D(c.p1.x, c.p1.y, c.p1.z, c.v1.x, c.v1.y, c.v1.z, c.p2.x,
                                                              c.p2.y, c.p2.z, c.v2.x, c.v2.y, c.v2.z, 1e6, &r.x, &r.y,
                                                              &r.z),
                  FALSO)
            << c.que;
        EXPECT_EQ(r.x, centinela) << c.que;
        EXPECT_EQ(r.y, centinela) << c.que;
        EXPECT_EQ(r.z, centinela) << c.que;
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(Rectas3dInterseccion, MissingOutputsAreReportedInOrder)
{
    CapturaInformes captura;
    // The lines are 0.5 apart with tolerance 1, so the answer is CIERTO. Null outputs are reported
    // one by one but do not change the result.
    EXPECT_EQ(rectas3d_existe_interseccion_entre_rectas3D(0, 0, 0, 1, 0, 0, 0, 0, 0.5, 0, 1, 0, 1.0, nullptr, nullptr,
                                                          nullptr),
              CIERTO);
    EXPECT_EQ(textos(captura), "(x_punto_de_corte) != NULL\n(y_punto_de_corte) != NULL\n(z_punto_de_corte) != NULL\n");
}

// The search along candidate directions, on a caller's array.
class Rectas3dOrtogonalidad : public ::testing::Test {
protected:
    void TearDown() override { arr_DestruyePunto3D(&direcciones_); }
    // Replaces the fixture's array with one holding ds in the given order. The returned handle is
    // the fixture's own: do not destroy it, and do not use it after another call to con, which
    // destroys the array first.
    ArrayPunto3D con(std::initializer_list<P3> ds)
    {
        arr_DestruyePunto3D(&direcciones_);
        direcciones_ = arr_CreaPunto3D(0);
        for (const auto& d : ds)
            arr_AppendPunto3D(direcciones_, d.x, d.y, d.z);
        return direcciones_;
    }
    // p is the starting point, q and v are the base and direction of the target line. The results
    // go to punto and u, which keep their earlier values if the function writes nothing.
    void busca(ArrayPunto3D ds, P3 p, P3 q, P3 v)
    {
        rectas3d_parametros_ortogonalidad(ds, p.x, p.y, p.z, q.x, q.y, q.z, v.x, v.y, v.z, &punto.x, &punto.y,
                                          &punto.z, &u.x, &u.y, &u.z);
    }
    ArrayPunto3D direcciones_ = nullptr;
    // GoogleTest builds a new fixture for each test, so both outputs start at the sentinel, but
    // several calls to busca within one test share them.
    P3 punto{centinela, centinela, centinela};
    P3 u{centinela, centinela, centinela};
};

// From the origin, the line along y stays 5 away from the target line x = 5, while the line along
// x meets it at (5, 0, 0). The stored (-1, 0, 0) leads away from the target, so (1, 0, 0) must
// come back.
TEST_F(Rectas3dOrtogonalidad, TheNearestCandidateWinsTurnedTowardsTheTarget)
{
    CapturaInformes captura;
    // Distance 5 against 0; the winner points away from the target and comes back negated.
    busca(con({{0, 1, 0}, {-1, 0, 0}}), {0, 0, 0}, {5, 0, 0}, {0, 0, 1});
    espera_punto(punto, {5, 0, 0}, "point");
    EXPECT_EQ(u.x, 1.0);
    EXPECT_EQ(u.y, 0.0);
    EXPECT_EQ(u.z, 0.0);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST_F(Rectas3dOrtogonalidad, TiesKeepTheEarlierCandidate)
{
    // Both at distance 5: along z (parallel to the target: the midpoint of
    // P and P + d) and along y.
    busca(con({{0, 0, 1}, {0, 1, 0}}), {0, 0, 0}, {5, 0, 0}, {0, 0, 1});
    espera_punto(punto, {0, 0, 0.5}, "point");
    espera_punto(u, {0, 0, 1}, "direction");
    // The same two candidates in reverse order. The winner changes with the order, which shows
    // that a later candidate must be strictly nearer to replace an earlier one.
    busca(con({{0, 1, 0}, {0, 0, 1}}), {0, 0, 0}, {5, 0, 0}, {0, 0, 1});
    espera_punto(punto, {0, 0, 0}, "point");
    espera_punto(u, {0, 1, 0}, "direction");
}

TEST_F(Rectas3dOrtogonalidad, PointsAndDirectionsAreSnapped)
{
    struct Caso {
        const char* que;
        P3 d, p;
        P3 punto, u;
    };
    const double n = std::hypot(1.00003, 3.0);
    // In the first row the nearest point is about (5.000027, 0.000009, 0), so both x and y snap to
    // Q. In the second, 5.00005 goes to 5 and then back to P.x, while 5.0002 is 2e-4 away and
    // stays. The direction is the normalised candidate and is not recomputed from the snapped
    // point.
    const Caso casos[] = {
        // x within 1e-4 of Q.x goes to it, and from there on to P.x when Q.x is that near P.x.
        {"x to Q", {1.00003, -3, 0}, {4, 3, 0}, {5, 0, 0}, {1.00003 / n, -3 / n, 0}},
        {"x to Q, then to P", {0, -1, 0}, {5.00005, 3, 0}, {5.00005, 0, 0}, {0, -1, 0}},
        {"x too far from Q", {0, -1, 0}, {5.0002, 3, 0}, {5.0002, 0, 0}, {0, -1, 0}},
        // Components within 1e-8 of 0, 1 or -1 are those values; then unit length.
        {"component to 0", {3e-9, -1, 0}, {5, 3, 0}, {5, 0, 0}, {0, -1, 0}},
        {"not unit", {0, -2, 0}, {5, 3, 0}, {5, 0, 0}, {0, -1, 0}},
        {"oblique", {0, -3, -4}, {5, 3, 4}, {5, 0, 0}, {0, -0.6, -0.8}},
    };
    for (const auto& c : casos) {
        busca(con({c.d}), c.p, {5, 0, 0}, {0, 0, 1});
        // Compared exactly, because a snapped coordinate has to be the very value of Q.x or P.x.
        EXPECT_EQ(punto.x, c.punto.x) << c.que;
        EXPECT_NEAR(punto.y, c.punto.y, tol) << c.que;
        EXPECT_NEAR(punto.z, c.punto.z, tol) << c.que;
        EXPECT_NEAR(u.x, c.u.x, tol) << c.que;
        EXPECT_NEAR(u.y, c.u.y, tol) << c.que;
        EXPECT_NEAR(u.z, c.u.z, tol) << c.que;
    }
    // Repeated outside the table to require exact values: snapping comes before normalising, so
    // 3e-9 becomes a true 0 and the length is exactly 1.
    busca(con({{3e-9, -1, 0}}), {5, 3, 0}, {5, 0, 0}, {0, 0, 1});
    EXPECT_EQ(u.x, 0.0);
    EXPECT_EQ(u.y, -1.0);
}

// When P practically coincides with Q no search is needed. The point becomes exactly Q, so z goes
// from 8e-6 to 0, and the first candidate is copied without comparing it with the others.
TEST_F(Rectas3dOrtogonalidad, APointOnTheTargetBaseTakesTheFirstCandidateAsStored)
{
    CapturaInformes captura;
    busca(con({{0, 2, 0}, {1, 0, 0}}), {5, 0, 8e-6}, {5, 0, 0}, {0, 0, 1});
    EXPECT_EQ(punto.x, 5.0);
    EXPECT_EQ(punto.y, 0.0);
    EXPECT_EQ(punto.z, 0.0);
    EXPECT_EQ(u.x, 0.0);
    EXPECT_EQ(u.y, 2.0);  // neither snapped nor made unit
    EXPECT_EQ(u.z, 0.0);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST_F(Rectas3dOrtogonalidad, NoCandidateIsReportedAndNothingWritten)
{
    // An empty array and a null handle must behave alike. The array from con stays alive through
    // the loop because nothing in the body calls con again. The outputs are not reset between
    // calls, so each check also confirms that no earlier call wrote them.
    for (ArrayPunto3D ds : {con({}), static_cast<ArrayPunto3D>(nullptr)}) {
        CapturaInformes captura;
        busca(ds, {0, 0, 0}, {5, 0, 0}, {0, 0, 1});
        EXPECT_EQ(textos(captura), "con_distancia_menor == CIERTO\n");
        espera_punto(punto, {centinela, centinela, centinela}, "point");
        espera_punto(u, {centinela, centinela, centinela}, "direction");
        // Also with P on Q, where the first candidate would be read.
        captura.limpia();
        busca(ds, {5, 0, 0}, {5, 0, 0}, {0, 0, 1});
        EXPECT_EQ(textos(captura), "con_distancia_menor == CIERTO\n");
        espera_punto(punto, {centinela, centinela, centinela}, "point");
    }
}

TEST_F(Rectas3dOrtogonalidad, MissingOutputsAreReportedInOrderAndZeroCandidatesGiveNoNaN)
{
    CapturaInformes captura;
    // The single candidate is valid, so the six reports come from the null outputs alone, the
    // point before the direction.
    rectas3d_parametros_ortogonalidad(con({{1, 0, 0}}), 0, 0, 0, 5, 0, 0, 0, 0, 1, nullptr, nullptr, nullptr, nullptr,
                                      nullptr, nullptr);
    EXPECT_EQ(textos(captura),
              "(coord_x_ortogonalidad) != NULL\n(coord_y_ortogonalidad) != NULL\n(coord_z_ortogonalidad) != NULL\n"
              "(Ux_ortogonalidad) != NULL\n(Uy_ortogonalidad) != NULL\n(Uz_ortogonalidad) != NULL\n");
    captura.limpia();
    busca(con({{0, 0, 0}}), {0, 0, 0}, {5, 0, 0}, {0, 0, 1});
    EXPECT_TRUE(captura.contiene("m1 > 0.")) << captura.resumen();
    // Only finiteness is required for a candidate of zero length. Its report is the one of the
    // degenerate first line in the two-line functions.
    EXPECT_TRUE(es_finito(punto) && es_finito(u));
}

TEST(Rectas3dAjustes, SnapsAreStrictAndInOrder)
{
    struct Caso {
        double entrada, salida;
    };
    // A value at exactly the tolerance, 1e-8, is left alone, while 5e-9 goes to 0. Values far from
    // 0, 1 and -1, such as 0.5 and 2, pass unchanged. The comparison is exact because a snap
    // assigns the target value itself.
    const Caso unitarias[] = {
        {5e-9, 0.0}, {-5e-9, 0.0}, {1e-8, 1e-8}, {1 - 5e-9, 1.0}, {1 + 5e-9, 1.0}, {1 + 2e-8, 1 + 2e-8},
        {-1 + 5e-9, -1.0}, {0.5, 0.5}, {2.0, 2.0},
    };
    for (const auto& c : unitarias) {
        double v = c.entrada;
        rectas3d_int::i_ajusta_componente_unitaria(&v, 1e-8);
        EXPECT_EQ(v, c.salida) << c.entrada;
    }
    const Caso a_valor[] = {{3.00005, 3.0}, {2.99995, 3.0}, {3.0001, 3.0001}, {3.1, 3.1}};
    for (const auto& c : a_valor) {
        double v = c.entrada;
        rectas3d_int::i_ajusta_a_valor(&v, 3.0, 1e-4);
        EXPECT_EQ(v, c.salida) << c.entrada;
    }
    CapturaInformes captura;
    // A null pointer must be reported and not dereferenced, once per call.
    rectas3d_int::i_ajusta_componente_unitaria(nullptr, 1e-8);
    rectas3d_int::i_ajusta_a_valor(nullptr, 1.0, 1e-4);
    EXPECT_EQ(textos(captura), "(valor) != NULL\n(valor) != NULL\n");
}

// ----------------------------------------- vectors and planes of ravomath

TEST(Rectas3dBase, VectorOperations)
{
    CapturaInformes captura;
    EXPECT_EQ(mt_producto_escalar(1, 2, 3, 4, -5, 6), 12.0);
    P3 w{};
    mt_producto_vectorial(1, 0, 0, 0, 1, 0, &w.x, &w.y, &w.z);  // first by second
    espera_punto(w, {0, 0, 1}, "x by y");
    mt_producto_vectorial(0, 1, 0, 1, 0, 0, &w.x, &w.y, &w.z);
    espera_punto(w, {0, 0, -1}, "y by x");
    // By components: 3*7 - 4*6 = -3, 4*5 - 2*7 = 6 and 2*6 - 3*5 = -3. With all components
    // nonzero, a wrong sign or index shows.
    mt_producto_vectorial(2, 3, 4, 5, 6, 7, &w.x, &w.y, &w.z);
    espera_punto(w, {-3, 6, -3}, "general");
    EXPECT_NEAR(mt_modulo_vector_3D(2, 3, 6), 7.0, tol);

    P3 u{0, 3, -4};
    mt_pasar_a_unitario_3D(&u.x, &u.y, &u.z);
    espera_punto(u, {0, 0.6, -0.8}, "unit");
    P3 cero{0, 0, 0};
    mt_pasar_a_unitario_3D(&cero.x, &cero.y, &cero.z);
    EXPECT_EQ(cero.x, 0.0);  // left as it is, never NaN
    mt_vector_director_de_dos_puntos_3D(1, 1, 1, 1, 4, 5, &u.x, &u.y, &u.z);
    espera_punto(u, {0, 0.6, 0.8}, "director");
    // Coincident points give the zero vector with no report, so a caller that needs a direction
    // has to check for it.
    mt_vector_director_de_dos_puntos_3D(1, 1, 1, 1, 1, 1, &u.x, &u.y, &u.z);
    espera_punto(u, {0, 0, 0}, "coincident points");
    EXPECT_TRUE(captura.vacia()) << captura.resumen();

    // One null output in each call, and each must be reported under the parameter name of its own
    // function.
    mt_producto_vectorial(1, 0, 0, 0, 1, 0, &w.x, nullptr, &w.z);
    mt_pasar_a_unitario_3D(&u.x, nullptr, &u.z);
    EXPECT_EQ(textos(captura), "(wy) != NULL\n(y) != NULL\n");
}

TEST(Rectas3dBase, LinesCutPlanesUnlessParallel)
{
    CapturaInformes captura;
    // The plane z = 2 through (7, 7, 2) with the normal (0, 0, 1).
    const double d = mt_D_plano_posicionado_en_coordenada(0, 0, 1, 7, 7, 2);
    // D makes n · p + D = 0 on the plane. With the normal (0, 0, 1) and z = 2 it is -2.
    EXPECT_EQ(d, -2.0);
    P3 c{};
    // From (1, 1, 0) along (1, 0, 1), z reaches 2 after two steps, at (3, 1, 2).
    EXPECT_EQ(mt_existe_interseccion_recta_con_plano(1, 1, 0, 1, 0, 1, 0, 0, 1, d, &c.x, &c.y, &c.z), CIERTO);
    espera_punto(c, {3, 1, 2}, "cut");
    // A slanted plane: x + y + z = 3, unit normal.
    const double k = 1 / std::sqrt(3.0);
    const double d2 = mt_D_plano_posicionado_en_coordenada(k, k, k, 1, 1, 1);
    // The direction (0, 0, 2) is not unit and the cut lies at 1.5 times it, so the point must be
    // right whatever the length of the direction.
    EXPECT_EQ(mt_existe_interseccion_recta_con_plano(0, 0, 0, 0, 0, 2, k, k, k, d2, &c.x, &c.y, &c.z), CIERTO);
    espera_punto(c, {0, 0, 3}, "slanted");

    // Separate outputs at the sentinel, because c already holds earlier results and could not show
    // that nothing was written.
    P3 sin_tocar{centinela, centinela, centinela};
    EXPECT_EQ(mt_existe_interseccion_recta_con_plano(1, 1, 0, 1, 1, 0, 0, 0, 1, d, &sin_tocar.x, &sin_tocar.y,
                                                     &sin_tocar.z),
              FALSO);
    // A zero direction is treated like a parallel line: FALSO, outputs untouched and no report.
    EXPECT_EQ(mt_existe_interseccion_recta_con_plano(1, 1, 0, 0, 0, 0, 0, 0, 1, d, &sin_tocar.x, &sin_tocar.y,
                                                     &sin_tocar.z),
              FALSO);
    EXPECT_EQ(sin_tocar.x, centinela);
    EXPECT_EQ(sin_tocar.z, centinela);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

}  // namespace
