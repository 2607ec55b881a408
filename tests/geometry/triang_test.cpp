/*
 * Checks triangle formulas in the plane and in space: areas, volumes, angles, sides, quadratic
 * roots, the shift of a vertex, and the place of a point relative to a triangle. The cases sit in
 * tables whose expected values are written out or computed with the standard maths functions.
 * Tests share no state. Those that check reports build their own capture, often one per case,
 * because reports pile up in a capture until it is cleared. Tolerances differ from test to test,
 * according to how many digits the formula can keep.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "captura.h"
#include "ravomath.h"
#include "triang.h"

namespace {

constexpr double pi = 3.141592653589793;
// An absolute margin, suited to results of about the size of the inputs used here. Tests that pass
// through acos or a double root need a wider one and state it themselves.
constexpr double tol = 1e-12;
const double nan_ = std::numeric_limits<double>::quiet_NaN();

// Gives one line per report, in order, so that a missing, extra or misplaced report changes the
// string.
std::string textos(const CapturaInformes& captura)
{
    std::string r;
    for (const auto& i : captura.informes())
        r += i.condicion + "\n";
    return r;
}

// The angle at V between the directions to A and to B, by the dot product.
double angulo(double xv, double yv, double xa, double ya, double xb, double yb)
{
    // V comes first in the argument list. The result runs from 0 to pi and has no sign, and both A
    // and B must differ from V, since a zero length would make the quotient NaN.
    const double ax = xa - xv, ay = ya - yv, bx = xb - xv, by = yb - yv;
    return std::acos((ax * bx + ay * by) / (std::hypot(ax, ay) * std::hypot(bx, by)));
}

// ----------------------------------------------- areas, volume, centroid

TEST(TriangMedidas, SignedAreasAndVolumes)
{
    struct Caso {
        const char* que;
        double x1, y1, x2, y2, x3, y3, area;
    };
    // Exchanging two vertices turns the sign, as the first two rows show. In the last one the legs
    // are 4 and 3, so the area is 6 wherever the triangle lies.
    const Caso planos[] = {
        {"counter-clockwise", 0, 0, 1, 0, 0, 1, 0.5},
        {"clockwise", 0, 0, 0, 1, 1, 0, -0.5},
        {"collinear", 0, 0, 1, 1, 3, 3, 0.0},
        {"away from the origin", 10, 20, 14, 20, 10, 23, 6.0},
    };
    for (const auto& c : planos)
        EXPECT_NEAR(tri_area_triangulo(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3), c.area, tol) << c.que;

    EXPECT_NEAR(triang_area_triangulo_3d(0, 0, 0, 1, 0, 0, 0, 1, 0), 0.5, tol);
    EXPECT_NEAR(triang_area_triangulo_3d(0, 0, 0, 0, 1, 0, 1, 0, 0), 0.5, tol);  // never negative
    EXPECT_NEAR(triang_area_triangulo_3d(1, 2, 3, 4, 6, 3, 1, 2, 8), 12.5, tol);  // legs 5 and 5, at right angles
    EXPECT_NEAR(triang_area_triangulo_3d(0, 0, 0, 1, 1, 1, 2, 2, 2), 0.0, tol);

    EXPECT_NEAR(triang_volumen_tetraedro(0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1), 1.0 / 6, tol);
    // The volume is a sixth of the triple product of the edges from the first vertex, so
    // exchanging the second and third vertices turns its sign. Placing the fourth on the other
    // side of the base does the same in the next check: -3 / 6 = -0.5.
    EXPECT_NEAR(triang_volumen_tetraedro(0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 1), -1.0 / 6, tol);
    EXPECT_NEAR(triang_volumen_tetraedro(0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, -3), -0.5, tol);
    // The edges are (2, 0, 0), (0, 3, 0) and (6, 6, 4). Sliding the fourth vertex sideways adds
    // nothing and only its height of 4 over the base counts, hence 2 * 3 * 4 / 6 = 4.
    EXPECT_NEAR(triang_volumen_tetraedro(1, 1, 1, 3, 1, 1, 1, 4, 1, 7, 7, 5), 2.0 * 3 * 4 / 6, tol);
}

TEST(TriangMedidas, CentroidAndItsMissingOutputs)
{
    CapturaInformes captura;
    double x = 0.0;
    double y = 0.0;
    triang_coordenadas_cdg_triangulo(0, 0, 3, 0, 0, 6, &x, &y);
    EXPECT_NEAR(x, 1.0, tol);
    EXPECT_NEAR(y, 2.0, tol);
    EXPECT_TRUE(captura.vacia());
    // Cleared so that the 5 below, (3 + 3 + 9) / 3, can come from the next call only.
    y = 0.0;
    triang_coordenadas_cdg_triangulo(3, 3, 6, 3, 3, 9, nullptr, &y);
    EXPECT_NEAR(y, 5.0, tol);
    triang_coordenadas_cdg_triangulo(3, 3, 6, 3, 3, 9, nullptr, nullptr);
    // The capture still holds the report of the previous call, so x_cdg appears twice: once from
    // the call that lacks just x and once from the call that lacks both.
    EXPECT_EQ(textos(captura), "(x_cdg) != NULL\n(x_cdg) != NULL\n(y_cdg) != NULL\n");
    EXPECT_EQ(captura.informes()[0].etiqueta, "triang.c (TOLVANO2.DLL)");
}

// -------------------------------------------------------- angles and sides

TEST(TriangLados, AngleFromThreeSides)
{
    struct Caso {
        const char* que;
        double a, b, c, angulo;
        // Null when no report is expected; the comparison below turns that into an empty string.
        const char* informe;
    };
    // The angle lies opposite c, with cosine (a² + b² - c²) / 2ab. Sides 1, 1 and the root of 3
    // give -0.5, which is 2 pi / 3, while 1, 1, 3 give -3.5, which no angle has. A cosine that
    // misses -1 by rounding alone must still give pi. An angle of exactly 0 is reported even
    // though it is the right answer for c = b - a.
    const Caso casos[] = {
        {"3 4 5", 3, 4, 5, pi / 2, nullptr},
        {"equilateral", 2, 2, 2, pi / 3, nullptr},
        {"obtuse", 1, 1, std::sqrt(3.0), 2 * pi / 3, nullptr},
        {"flat, c = a + b", 3, 4, 7, pi, nullptr},
        // The cosine of this flat triangle rounds to -1 - 9e-16.
        {"flat, rounded beyond -1", 6.294631010669734, 0.7487357064741498, 7.0433667171438845, pi, nullptr},
        {"flat, c = b - a", 3, 4, 1, 0.0, "angulo > 0."},
        // Beyond the triangle inequality acos has no answer: reported, 0.
        {"no triangle", 1, 1, 3, 0.0, "angulo > 0."},
        {"no side", 0, 4, 4, 0.0, "angulo > 0."},
    };
    for (const auto& c : casos) {
        CapturaInformes captura;
        const double r = triang_angulo_opuesto_triangulo(c.a, c.b, c.c);
        // Close to pi, an error of 2e-16 in the cosine moves the angle by about 2e-8, so 1e-7 is
        // as tight as the flat cases allow.
        EXPECT_NEAR(r, c.angulo, 1e-7) << c.que;  // near the flat ends acos loses half the digits
        EXPECT_FALSE(std::isnan(r)) << c.que;
        EXPECT_EQ(textos(captura), c.informe ? std::string(c.informe) + "\n" : "") << c.que;
    }
}

TEST(TriangLados, SideFromASideAndTwoAngles)
{
    struct Caso {
        const char* que;
        double l, ang1, ang2, resultado;
        const char* informes;
    };
    // The third angle is pi - ang1 - ang2. An angle that is not positive is reported, but the
    // formula still runs: 2.0 and 1.5 leave a negative third angle and a side of about -2.84. When
    // the two add up to exactly pi the divisor is zero, and the result is 0 instead of an
    // infinity.
    const Caso casos[] = {
        {"equilateral", 1, pi / 3, pi / 3, 1.0, ""},
        {"right angle at the ang1 end", 2, pi / 2, pi / 4, 2.0, ""},
        // The side opposite ang2 by the law of sines: L·sin(ang2) / sin(ang3).
        {"30, 90", 1, pi / 6, pi / 2, 1 / std::sin(pi / 3), ""},
        {"90, 30", 1, pi / 2, pi / 6, std::sin(pi / 6) / std::sin(pi / 3), ""},
        {"obtuse at ang1", 3, 2.0, 0.5, 3 * std::sin(0.5) / std::sin(pi - 2.5), ""},
        {"ang1 zero", 1, 0.0, pi / 4, 1.0, "ang1 > 0.\n"},
        {"ang2 negative", 1, pi / 4, -0.1, 1 * std::sin(-0.1) / std::sin(pi - pi / 4 + 0.1), "ang2 > 0.\n"},
        {"angles too large", 1, 2.0, 1.5, 1 * std::sin(1.5) / std::sin(pi - 3.5), "ang3 > 0.\n"},
        // No third vertex at all: the division has no finite result.
        {"angles add up to pi", 1, pi / 2, pi / 2, 0.0, "ang3 > 0.\n"},
    };
    for (const auto& c : casos) {
        CapturaInformes captura;
        EXPECT_NEAR(tri_longitud_de_lado_opuesto(c.l, c.ang1, c.ang2), c.resultado, 1e-12) << c.que;
        EXPECT_EQ(textos(captura), c.informes) << c.que;
    }
}

TEST(TriangLados, LongerAdjacentSideFromAnAngleAndTwoSides)
{
    struct Caso {
        const char* que;
        double angulo, a, b, resultado;
        bool informa;
    };
    // With a and the unknown side l meeting at the angle, b² = a² + l² - 2al·cos(angulo), and the
    // larger root is returned. For a = 2, b = 1.5 and 30 degrees the roots are 1.73 ± 1.12, giving
    // 2.85. If b is below a·sin(angulo) = 1 there is no real root, and the answer is 0 with a
    // report.
    const Caso casos[] = {
        {"3 4 5", pi / 2, 3, 5, 4.0, false},
        {"equilateral (roots 1 and 0)", pi / 3, 1, 1, 1.0, false},
        {"obtuse", 2 * pi / 3, 1, 2, (-1 + std::sqrt(13.0)) / 2, false},
        {"two triangles, the longer", pi / 6, 2, 1.5, std::sqrt(3.0) + std::sqrt(1.5 * 1.5 - 1), false},
        // b just reaches: one right-angled triangle, a double root.
        {"tangent", pi / 6, 2, 1, std::sqrt(3.0), false},
        {"b cannot reach", pi / 6, 2, 0.5, 0.0, true},
        {"b too short at a right angle", pi / 2, 3, 2, 0.0, true},
        // b shorter than a at an obtuse angle: both roots negative, the larger handed back.
        {"only negative roots", 2 * pi / 3, 2, 1.9, -1 + std::sqrt(0.61), true},
    };
    for (const auto& c : casos) {
        CapturaInformes captura;
        // Near the tangent case a double root keeps only half its digits.
        EXPECT_NEAR(tri_maxima_longitud_de_lado_adyacente(c.angulo, c.a, c.b), c.resultado, 1e-7) << c.que;
        EXPECT_EQ(textos(captura), c.informa ? "l > 0.\n" : "") << c.que;
    }
}

TEST(TriangLados, QuadraticRootsOfTheBaseLayer)
{
    struct Caso {
        const char* que;
        double a, b, c;
        i32 n;
        double r1, r2;
    };
    // The first root is the larger one whatever the sign of a, and the count goes with it: a
    // single root fills both outputs, and no root leaves both at 0. In the last row, subtracting
    // two numbers near 1e8 would lose the digits of 1e-8, so the small root cannot come from the
    // plain formula.
    const Caso casos[] = {
        {"two", 1, -3, 2, 2, 2.0, 1.0},
        {"two, negative a", -2, 0, 8, 2, 2.0, -2.0},
        {"double", 1, -4, 4, 1, 2.0, 2.0},
        // c = b² / 4a, whose discriminant rounds to -1.4e-14: still a double root.
        {"double, rounded below zero", 2.5983452125703703, -9.830394750726622, 9.297904343849417, 1,
         9.830394750726622 / (2 * 2.5983452125703703), 9.830394750726622 / (2 * 2.5983452125703703)},
        {"none", 1, 0, 1, 0, 0.0, 0.0},
        {"linear", 0, 2, -3, 1, 1.5, 1.5},
        {"constant", 0, 0, 5, 0, 0.0, 0.0},
        // Far apart: the small root keeps its digits.
        {"far apart", 1, -1e8, 1, 2, 1e8, 1e-8},
    };
    CapturaInformes captura;
    for (const auto& c : casos) {
        // Preset to 99 so that the cases without roots show the zeros being written.
        double r1 = 99.0;
        double r2 = 99.0;
        EXPECT_EQ(mt_raices_ecuacion_segundo_grado(c.a, c.b, c.c, &r1, &r2), c.n) << c.que;
        // The tolerance is relative to the expected root, so 1e-8 must be right to 1e-20. Where 0
        // is expected the tolerance is 0 as well, and the output must be exactly zero.
        EXPECT_NEAR(r1, c.r1, std::fabs(c.r1) * 1e-12) << c.que;
        EXPECT_NEAR(r2, c.r2, std::fabs(c.r2) * 1e-12) << c.que;
    }
    EXPECT_TRUE(captura.vacia());
    double r = 0.0;
    mt_raices_ecuacion_segundo_grado(1, -3, 2, &r, nullptr);
    EXPECT_EQ(r, 2.0);
    EXPECT_EQ(textos(captura), "(raiz2) != NULL\n");
}

TEST(TriangLados, SegmentParametersAndRelativePositionOfTheBaseLayer)
{
    CapturaInformes captura;
    double l = 0.0;
    double ux = 0.0;
    double uy = 0.0;
    // The step from (1, 1) to (4, 5) is (3, 4), so the length is 5 and the direction (0.6, 0.8).
    // The last two arguments are the label and line that a report will carry.
    f_mt_parametros_segmento(1, 1, 4, 5, &l, &ux, &uy, "triang.c (TOLVANO2.DLL)", 7);
    EXPECT_NEAR(l, 5.0, tol);
    EXPECT_NEAR(ux, 0.6, tol);
    EXPECT_NEAR(uy, 0.8, tol);
    f_mt_parametros_segmento(2, 3, 2, 3, &l, &ux, &uy, "triang.c (TOLVANO2.DLL)", 7);
    EXPECT_EQ(l, 0.0);
    EXPECT_EQ(ux, 0.0);  // no direction, and no NaN
    EXPECT_EQ(uy, 0.0);
    EXPECT_TRUE(captura.vacia());
    f_mt_parametros_segmento(1, 1, 4, 5, &l, nullptr, &uy, "triang.c (TOLVANO2.DLL)", 7);
    // ASSERT rather than EXPECT, because the next two lines read the first report and there must
    // be one.
    ASSERT_EQ(textos(captura), "(ux) != NULL\n");
    EXPECT_EQ(captura.informes()[0].etiqueta, "triang.c (TOLVANO2.DLL)");  // the caller's call is at fault
    EXPECT_EQ(captura.informes()[0].linea, 7);
    // Drops the expected report, so that the final check speaks for the calls on relative position
    // alone.
    captura.limpia();

    // The signed distance is positive on the left of A->B.
    struct Caso {
        const char* que;
        double px, py, ax, ay, bx, by;
        // t places the foot of the perpendicular along A->B, 0 at A and 1 at B, and it is not
        // limited to that range.
        double t, d, xpie, ypie;
    };
    // For the oblique row the direction is (0.6, 0.8), so (0, 5) projects to 4 of the 5 units: t =
    // 0.8, foot (2.4, 3.2), distance 3. With no length there is no side to be on: t is 0, the foot
    // is A and the distance is the plain 5 to it.
    const Caso casos[] = {
        {"left", 1, 2, 0, 0, 4, 0, 0.25, 2.0, 1, 0},
        {"right", 1, -2, 0, 0, 4, 0, 0.25, -2.0, 1, 0},
        {"reversed segment", 1, 2, 4, 0, 0, 0, 0.75, -2.0, 1, 0},
        {"beyond B", 8, 1, 0, 0, 4, 0, 2.0, 1.0, 8, 0},
        {"oblique", 0, 5, 0, 0, 3, 4, 0.8, 3.0, 2.4, 3.2},
        {"segment of no length", 3, 4, 0, 0, 0, 0, 0.0, 5.0, 0, 0},
    };
    for (const auto& c : casos) {
        double t = 0.0;
        double d = 0.0;
        double xp = 0.0;
        double yp = 0.0;
        mt_posicion_relativa_a_segmento(c.px, c.py, c.ax, c.ay, c.bx, c.by, &t, &d, &xp, &yp);
        EXPECT_NEAR(t, c.t, tol) << c.que;
        EXPECT_NEAR(d, c.d, tol) << c.que;
        EXPECT_NEAR(xp, c.xpie, tol) << c.que;
        EXPECT_NEAR(yp, c.ypie, tol) << c.que;
        // Here all outputs may be missing without a report, unlike those of
        // f_mt_parametros_segmento above.
        mt_posicion_relativa_a_segmento(c.px, c.py, c.ax, c.ay, c.bx, c.by, nullptr, nullptr, nullptr, nullptr);
    }
    EXPECT_TRUE(captura.vacia());
}

// -------------------------------------------- moving a vertex to an angle

TEST(TriangMover, ASharpVertexMovesAlongItsSideUntilItsAngleIsTheMinimum)
{
    struct Caso {
        const char* que;
        double x1, y1, x2, y2, x3, y3, minimo;
    };
    const Caso casos[] = {
        {"right angle at V2", 0, 0, 10, 0, 10, 1, pi / 6},
        {"oblique", 1, 1, 9, 5, 6, 7, 0.5},
        {"obtuse at V2", -20, 0, 0, 0, 1, 1, pi / 8},
    };
    CapturaInformes captura;
    for (const auto& c : casos) {
        // A vertex that is already wide enough would not move, and its case would prove nothing,
        // so the table is checked before the call.
        ASSERT_LT(angulo(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3), c.minimo) << c.que;
        // Taken before the move. Sliding V1 along its side towards V2 leaves the direction from V2
        // unchanged, so this angle must survive.
        const double en_v2 = angulo(c.x2, c.y2, c.x1, c.y1, c.x3, c.y3);
        double x = c.x1;
        double y = c.y1;
        // x and y are both input and output: they carry the old V1 in and the new one out.
        tri_mueve_punto_1_hacia_2_si_angulo_1_es_menor_que(c.minimo, &x, &y, c.x2, c.y2, c.x3, c.y3);
        EXPECT_NEAR(angulo(x, y, c.x2, c.y2, c.x3, c.y3), c.minimo, 1e-9) << c.que;
        EXPECT_NEAR(angulo(c.x2, c.y2, x, y, c.x3, c.y3), en_v2, 1e-9) << c.que;
        // On the old side, between the old V1 and V2.
        EXPECT_NEAR(tri_area_triangulo(c.x1, c.y1, c.x2, c.y2, x, y), 0.0, 1e-9) << c.que;
        // The zero area above shows only that the point is on the line through V1 and V2; the
        // shorter distance shows that it moved towards V2.
        EXPECT_LT(std::hypot(x - c.x2, y - c.y2), std::hypot(c.x1 - c.x2, c.y1 - c.y2)) << c.que;
    }
    double x = 0;
    double y = 0;
    // V3 stands 1 above V2, so an angle of 30 degrees needs V1 at 1 / tan(30°) = 1.732 from V2,
    // which is x = 8.268.
    tri_mueve_punto_1_hacia_2_si_angulo_1_es_menor_que(pi / 6, &x, &y, 10, 0, 10, 1);
    EXPECT_NEAR(x, 10 - std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(y, 0.0, 1e-12);
    EXPECT_TRUE(captura.vacia()) << textos(captura);
}

TEST(TriangMover, AVertexIsLeftAloneWhenItsAngleSufficesOrCannotBeReached)
{
    struct Caso {
        const char* que;
        double minimo, x1, y1, x2, y2, x3, y3;
        const char* informes;
    };
    // In the third row, 90 degrees at V2 and 100 at V1 would leave -10 for the third angle, hence
    // the report. When V1 coincides with another vertex it has no angle, and it stays in place
    // with no report.
    const Caso casos[] = {
        {"already wider", pi / 6, 0, 0, 1, 0, 0, 1, ""},
        {"exactly the minimum", pi / 2, 0, 0, 1, 0, 0, 1, ""},
        // V2's angle of 90 degrees leaves no room for 100 at V1.
        {"minimum beyond reach", 100 * pi / 180, 0, 0, 10, 0, 10, 1, "ang3 > 0.\n"},
        {"V1 on V3", pi / 6, 5, 5, 10, 0, 5, 5, ""},
        {"V1 on V2", pi / 6, 10, 0, 10, 0, 5, 5, ""},
    };
    for (const auto& c : casos) {
        CapturaInformes captura;
        double x = c.x1;
        double y = c.y1;
        tri_mueve_punto_1_hacia_2_si_angulo_1_es_menor_que(c.minimo, &x, &y, c.x2, c.y2, c.x3, c.y3);
        // Compared exactly, because a vertex that does not move must keep its very bits, not a
        // recomputed value.
        EXPECT_EQ(x, c.x1) << c.que;
        EXPECT_EQ(y, c.y1) << c.que;
        EXPECT_EQ(textos(captura), c.informes) << c.que;
    }
    CapturaInformes captura;
    double y = 0;
    tri_mueve_punto_1_hacia_2_si_angulo_1_es_menor_que(pi / 6, nullptr, &y, 10, 0, 10, 1);
    EXPECT_EQ(textos(captura), "(x1) != NULL\n");
    EXPECT_EQ(y, 0.0);
}

// ------------------------------------------------ a point and a triangle

TEST(TriangPunto, PointInTheClosedTriangle)
{
    struct Caso {
        const char* que;
        double px, py;
        bool_t dentro;
    };
    // (0, 0), (1, 0), (0, 1): area 0.5; a point ε beyond the long side
    // adds ε to the three areas, accepted up to 0.5 × 1e-7.
    const Caso casos[] = {
        {"vertex V1", 0, 0, CIERTO},
        {"vertex V3", 0, 1, CIERTO},
        {"on a side", 0.5, 0, CIERTO},
        {"on the long side", 0.5, 0.5, CIERTO},
        {"centroid", 1.0 / 3, 1.0 / 3, CIERTO},
        {"1e-8 beyond the long side", 0.5, 0.5 + 1e-8, CIERTO},
        {"1e-7 beyond the long side", 0.5, 0.5 + 1e-7, FALSO},
        {"outside", 1, 1, FALSO},
        {"on the extension of a side", 2, 0, FALSO},
        {"not a number", nan_, 0.2, FALSO},
    };
    // The three triangles formed by the point and each side must add up to the whole area. For (2,
    // 0) they are 0, 0.5 and 1 against 0.5, so it is outside although it lies on the line of a
    // side. The order of the vertices must not matter here, so each point is tried both ways.
    for (const auto& c : casos) {
        EXPECT_EQ(triang_punto_en_triangulo(c.px, c.py, 0, 0, 1, 0, 0, 1), c.dentro) << c.que;
        EXPECT_EQ(triang_punto_en_triangulo(c.px, c.py, 0, 1, 1, 0, 0, 0), c.dentro) << c.que << " (clockwise)";
    }
    // A triangle with collinear vertices holds exactly the points of its line.
    EXPECT_EQ(triang_punto_en_triangulo(5, 5, 0, 0, 1, 1, 2, 2), CIERTO);
    // The point lies beyond the vertices, but every area is 0 and the sums agree, so it is
    // accepted.
    EXPECT_EQ(triang_punto_en_triangulo(-3, -3, 0, 0, 1, 1, 2, 2), CIERTO);
    // Only 0.1 off the line, yet the areas 0.05, 0.05 and 0.1 no longer match a total of 0.
    EXPECT_EQ(triang_punto_en_triangulo(1, 1.1, 0, 0, 1, 1, 2, 2), FALSO);
}

TEST(TriangPunto, RelativePositionOfACounterClockwiseTriangle)
{
    // A step of (k, k) is 5e-7 long and perpendicular to the long side; four of them make 2e-6.
    // The pair brackets the width of the band that counts as being on a side.
    const double k = 5e-7 / std::sqrt(2.0);
    struct Caso {
        const char* que;
        double px, py;
        // 0 is inside, 1 outside and 2 on a side or vertex, within the tolerance.
        i32 posicion;
    };
    const Caso casos[] = {
        {"centroid", 4.0 / 3, 4.0 / 3, 0},
        {"vertex", 4, 0, 2},
        {"on a side", 2, 0, 2},
        {"on the long side", 2, 2, 2},
        // Across the long side, along its normal (1, 1) / sqrt(2).
        {"5e-7 inside a side", 2 - k, 2 - k, 2},
        {"5e-7 outside a side", 2 + k, 2 + k, 2},
        {"2e-6 outside a side", 2 + 4 * k, 2 + 4 * k, 1},
        {"2e-6 inside a side", 2 - 4 * k, 2 - 4 * k, 0},
        // Along the bottom side the box decides first, however near.
        {"1e-9 below the bottom side", 2, -1e-9, 1},
        {"outside, inside the box", 3, 3, 1},
        {"beyond the box by 2e-10", -2e-10, 2, 1},
        // Within 1e-10 of the box: the side's line, near its end, decides.
        {"beyond the box by 5e-11 at a vertex", -5e-11, 0, 2},
        {"not a number", nan_, 1, 1},
    };
    for (const auto& c : casos)
        EXPECT_EQ(tri_posicion_relativa_a_triangulo(c.px, c.py, 0, 0, 4, 0, 0, 4), c.posicion) << c.que;
}

TEST(TriangPunto, RelativePositionNearTheEndOfASide)
{
    // A vertex that is not an extreme of the box, so the extension of a side
    // through it stays inside the box.
    const double ux = -3 / std::sqrt(10.0);
    // With ux, this is the unit vector from (4, 4) to (1, 3), a step of (-3, -1). Multiplying it
    // by d gives a point at that distance past (1, 3).
    const double uy = -1 / std::sqrt(10.0);
    struct Caso {
        const char* que;
        double d;
        i32 posicion;
    };
    const Caso casos[] = {
        {"1e-7 beyond the end", 1e-7, 2},
        {"2e-6 beyond the end", 2e-6, 1},
    };
    for (const auto& c : casos) {
        // Counter-clockwise (0, 0), (4, 4), (1, 3); beyond V3 along V2V3.
        EXPECT_EQ(tri_posicion_relativa_a_triangulo(1 + c.d * ux, 3 + c.d * uy, 0, 0, 4, 4, 1, 3), c.posicion)
            << c.que;
    }
    // Clockwise (0, 0), (1, 3), (4, 4), 1e-7 beyond V2 along V1V2: the first side decides.
    const double d = 1e-7 / std::sqrt(10.0);
    // The sides of this triangle are met in another order and orientation, and the point just past
    // the end of the first one must still count as being on it.
    EXPECT_EQ(tri_posicion_relativa_a_triangulo(1 + d, 3 + 3 * d, 0, 0, 1, 3, 4, 4), 2);
}

TEST(TriangPunto, TheInteriorIsZeroOnlyForCounterClockwiseVertices)
{
    struct Caso {
        const char* que;
        double px, py;
        // The answers for the same triangle with its vertices counter-clockwise and clockwise.
        // They differ at the centroid alone, where clockwise order gives 1, the same as outside. A
        // caller that needs to recognise the interior must therefore order the vertices first,
        // while a 2 can be relied on either way.
        i32 ccw, cw;
    };
    const Caso casos[] = {
        {"centroid", 4.0 / 3, 4.0 / 3, 0, 1},
        {"vertex", 0, 4, 2, 2},
        {"on a side", 0, 2, 2, 2},
        {"far outside", 10, 10, 1, 1},
        {"outside, inside the box", 3, 3, 1, 1},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(tri_posicion_relativa_a_triangulo(c.px, c.py, 0, 0, 4, 0, 0, 4), c.ccw) << c.que;
        EXPECT_EQ(tri_posicion_relativa_a_triangulo(c.px, c.py, 0, 0, 0, 4, 4, 0), c.cw) << c.que;
    }
}

}  // namespace
