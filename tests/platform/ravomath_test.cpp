/*
 * Checks a small maths library through GoogleTest: tolerant comparisons, rounding and narrowing
 * conversions, and plane and space geometry. Most tests walk a table of named cases. The rounding
 * and narrowing tables hand each case to comprueba, which runs it under a CapturaInformes and
 * checks both the returned number and the condition text reported. Out-of-range input is thus
 * expected to give a clamped result plus exactly one report, and in-range input a result with no
 * report.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>

#include "captura.h"
#include "ravomath.h"

namespace {

// At namespace scope, so the lambdas in the case tables can use it without a capture.
const double nan_ = std::numeric_limits<double>::quiet_NaN();
const double inf_ = std::numeric_limits<double>::infinity();
constexpr double pi = std::numbers::pi;

// The boundary itself, exactly 1e-6 apart, is not tested, since 1.0 + 1e-6 is rounded in binary.
// At 1e9 a gap of 1e-3 must still count as different, which a relative tolerance would miss. With
// a NaN operand the tested comparisons, even NaN with itself, give FALSO.
TEST(Comparisons, FixedAbsoluteToleranceOf1e6)
{
    struct Caso {
        const char* nombre;
        bool_t (*f)(double, double);
        double a, b;
        bool_t esperado;
    };
    const Caso casos[] = {
        // Half the tolerance apart counts as equal, twice the tolerance does not.
        {"SON_IGUALES inside", SON_IGUALES, 1.0, 1.0 + 5e-7, CIERTO},
        {"SON_IGUALES outside", SON_IGUALES, 1.0, 1.0 + 2e-6, FALSO},
        {"SON_IGUALES absolute at large values", SON_IGUALES, 1e9, 1e9 + 1e-3, FALSO},
        {"SON_IGUALES NaN", SON_IGUALES, nan_, nan_, FALSO},
        {"ES_MENOR within tolerance", ES_MENOR, 1.0, 1.0 + 5e-7, FALSO},
        {"ES_MENOR beyond tolerance", ES_MENOR, 1.0, 1.0 + 2e-6, CIERTO},
        {"ES_MENOR greater", ES_MENOR, 2.0, 1.0, FALSO},
        {"ES_MENOR_IGUAL slightly above", ES_MENOR_IGUAL, 1.0 + 5e-7, 1.0, CIERTO},
        {"ES_MENOR_IGUAL clearly above", ES_MENOR_IGUAL, 1.0 + 2e-6, 1.0, FALSO},
        {"ES_MENOR_IGUAL NaN", ES_MENOR_IGUAL, nan_, 1.0, FALSO},
        {"ES_MAYOR within tolerance", ES_MAYOR, 1.0 + 5e-7, 1.0, FALSO},
        {"ES_MAYOR beyond tolerance", ES_MAYOR, 1.0 + 2e-6, 1.0, CIERTO},
        {"ES_MAYOR_IGUAL slightly below", ES_MAYOR_IGUAL, 1.0 - 5e-7, 1.0, CIERTO},
        {"ES_MAYOR_IGUAL clearly below", ES_MAYOR_IGUAL, 1.0 - 2e-6, 1.0, FALSO},
        {"ES_MAYOR_IGUAL NaN", ES_MAYOR_IGUAL, 1.0, nan_, FALSO},
    };
    for (const auto& c : casos)
        EXPECT_EQ(c.f(c.a, c.b), c.esperado) << c.nombre;

    EXPECT_EQ(ES_CERO(5e-7), CIERTO);
    EXPECT_EQ(ES_CERO(-5e-7), CIERTO);
    EXPECT_EQ(ES_CERO(-2e-6), FALSO);
    EXPECT_EQ(ES_CERO(nan_), FALSO);
}

TEST(Comparisons, GivenPrecisionAndUndefinedMarker)
{
    // The margin is the third argument: 1.02 exceeds 1.0 by 0.02, more than 0.01, while 1.005
    // exceeds it by only 0.005.
    EXPECT_EQ(ES_MAYOR_PREC(1.02, 1.0, 0.01), CIERTO);
    EXPECT_EQ(ES_MAYOR_PREC(1.005, 1.0, 0.01), FALSO);
    EXPECT_EQ(ES_MAYOR_PREC(1.0 + 5e-7, 1.0, 1e-7), CIERTO);  // the precision, not the fixed tolerance
    EXPECT_EQ(SON_IGUALES_PREC(1.009, 1.0, 0.01), CIERTO);
    EXPECT_EQ(SON_IGUALES_PREC(0.991, 1.0, 0.01), CIERTO);
    EXPECT_EQ(SON_IGUALES_PREC(1.011, 1.0, 0.01), FALSO);
    EXPECT_EQ(SON_IGUALES_PREC(nan_, 1.0, 0.01), FALSO);

    EXPECT_EQ(ES_DBL_MAX(DBL_MAX), CIERTO);
    // The nearest double below DBL_MAX must not match, so the marker test is exact and has no
    // tolerance.
    EXPECT_EQ(ES_DBL_MAX(std::nextafter(DBL_MAX, 0.0)), FALSO);
    EXPECT_EQ(ES_DBL_MAX(-DBL_MAX), FALSO);
    EXPECT_EQ(ES_DBL_MAX(inf_), FALSO);
    EXPECT_EQ(CUAD(-3.0), 9.0);
}

// Runs one conversion: its result, and the exact condition it reports ("" for none).
void comprueba(const std::function<double()>& f, double esperado, const char* condicion, const std::string& nombre)
{
    // Must exist before f runs, so that reports raised during the call land in it.
    CapturaInformes captura;
    double r = f();
    // Exact equality: the expected values are whole numbers or 1.5, which a double holds exactly.
    // A NaN result would fail, as NaN equals nothing.
    EXPECT_EQ(r, esperado) << nombre;
    if (condicion[0] == '\0') {
        EXPECT_TRUE(captura.vacia()) << nombre << "\n" << captura.resumen();
    } else {
        // ASSERT rather than EXPECT, because the lines below index the first report and need it to
        // exist. It leaves only this function, so the caller's loop goes on to the next case.
        ASSERT_EQ(captura.cuenta(), 1u) << nombre;
        EXPECT_EQ(captura.informes()[0].condicion, condicion) << nombre;
        EXPECT_EQ(captura.informes()[0].etiqueta, "ravomath") << nombre;
    }
}

TEST(Rounding, FloorCeilRoundusAndRootClampAndReport)
{
    // Compared character by character with the reported condition, so rewording or respacing the
    // library's check breaks these cases.
    const char* rango_i32 = "valor >= INT_MIN && valor <= INT_MAX";
    const char* rango_u16 = "valor >= 0. && valor <= USHRT_MAX";
    struct Caso {
        const char* nombre;
        std::function<double()> f;
        double esperado;
        const char* condicion;
    };
    // The range applies to the rounded value, not the input: FLOOR(2147483647.9) gives 2147483647
    // silently, but CEIL(2147483647.1) would give 2147483648, so it is reported and clamped.
    // Likewise roundus takes 65535.4 to 65535, while 65535.5 would round to 65536. NaN fails the
    // range condition and yields 0. RAIZ accepts -1e-9 as rounding noise and returns 0 without a
    // report, unlike -1.
    const Caso casos[] = {
        {"FLOOR 2.5", [] { return FLOOR(2.5); }, 2, ""},
        {"FLOOR -2.5", [] { return FLOOR(-2.5); }, -3, ""},
        {"FLOOR INT_MAX", [] { return FLOOR(2147483647.9); }, 2147483647, ""},
        {"FLOOR past INT_MAX", [] { return FLOOR(2147483648.0); }, 2147483647, rango_i32},
        {"FLOOR INT_MIN", [] { return FLOOR(-2147483648.0); }, -2147483647.0 - 1, ""},
        {"FLOOR past INT_MIN", [] { return FLOOR(-2147483648.5); }, -2147483647.0 - 1, rango_i32},
        {"FLOOR NaN", [] { return FLOOR(nan_); }, 0, rango_i32},
        {"FLOOR inf", [] { return FLOOR(inf_); }, 2147483647, rango_i32},
        {"CEIL 2.1", [] { return CEIL(2.1); }, 3, ""},
        {"CEIL -2.9", [] { return CEIL(-2.9); }, -2, ""},
        {"CEIL past INT_MAX", [] { return CEIL(2147483647.1); }, 2147483647, rango_i32},
        {"CEIL -inf", [] { return CEIL(-inf_); }, -2147483647.0 - 1, rango_i32},
        {"roundus 0.49", [] { return roundus(0.49); }, 0, ""},
        {"roundus 0.5", [] { return roundus(0.5); }, 1, ""},
        {"roundus -0.4", [] { return roundus(-0.4); }, 0, ""},
        {"roundus 65535.4", [] { return roundus(65535.4); }, 65535, ""},
        {"roundus 65535.5", [] { return roundus(65535.5); }, 65535, rango_u16},
        {"roundus -0.6", [] { return roundus(-0.6); }, 0, rango_u16},
        {"roundus NaN", [] { return roundus(nan_); }, 0, rango_u16},
        {"RAIZ 2.25", [] { return RAIZ(2.25); }, 1.5, ""},
        {"RAIZ of a rounding -1e-9", [] { return RAIZ(-1e-9); }, 0, ""},
        {"RAIZ -1", [] { return RAIZ(-1.0); }, 0, "valor >= 0."},
        {"RAIZ NaN", [] { return RAIZ(nan_); }, 0, "valor >= 0."},
    };
    for (const auto& c : casos)
        comprueba(c.f, c.esperado, c.condicion, c.nombre);
}

TEST(Narrowing, OutOfRangeIsReportedAndClamped)
{
    struct Caso {
        const char* nombre;
        std::function<double()> f;
        double esperado;
        const char* condicion;
    };
    // The unsigned long limit expected here is 4294967295, a 32-bit range, and size_t{1} << 32
    // needs a wider size_t to be one past it. The ushort value 65535 is a "none" marker: it
    // becomes 4294967295 instead of staying 65535, and no report is made, while 65534 passes
    // through as an ordinary number.
    const Caso casos[] = {
        {"int to ulong", [] { return cambtipo_int_a_unsigned_long(2147483647); }, 2147483647, ""},
        {"int to ulong negative", [] { return cambtipo_int_a_unsigned_long(-1); }, 0, "valor >= 0"},
        {"int to ushort", [] { return cambtipo_int_a_unsigned_short(65535); }, 65535, ""},
        {"int to ushort negative", [] { return cambtipo_int_a_unsigned_short(-5); }, 0, "valor >= 0"},
        {"int to ushort too big", [] { return cambtipo_int_a_unsigned_short(65536); }, 65535, "valor <= USHRT_MAX"},
        {"long to ulong negative", [] { return cambtipo_long_a_unsigned_long(-2147483647 - 1); }, 0, "valor >= 0"},
        {"size_t to ulong", [] { return cambtipo_size_t_a_unsigned_long(4294967295u); }, 4294967295.0, ""},
        {"size_t to ulong too big", [] { return cambtipo_size_t_a_unsigned_long(size_t{1} << 32); }, 4294967295.0,
         "valor <= ULONG_MAX"},
        {"u64 to ulong too big", [] { return cambtipo_unsigned_long64_a_unsigned_long(~u64{0}); }, 4294967295.0,
         "valor <= ULONG_MAX"},
        {"ulong to int", [] { return cambtipo_unsigned_long_a_int(2147483647u); }, 2147483647, ""},
        {"ulong to int too big", [] { return cambtipo_unsigned_long_a_int(2147483648u); }, 2147483647,
         "valor <= INT_MAX"},
        {"ulong to ushort too big", [] { return cambtipo_unsigned_long_a_unsigned_short(70000); }, 65535,
         "valor <= USHRT_MAX"},
        {"ushort none to ulong none", [] { return cambtipo_ushort_a_ulong_max(65535); }, 4294967295.0, ""},
        {"ushort to ulong", [] { return cambtipo_ushort_a_ulong_max(65534); }, 65534, ""},
    };
    for (const auto& c : casos)
        comprueba(c.f, c.esperado, c.condicion, c.nombre);
}

TEST(PlaneAndSpace, DistancesAndAngles)
{
    // Differences of 3 and 4 give 5; in space, 1, 2 and 2 give the root of 9.
    EXPECT_DOUBLE_EQ(mt_distancia(1, 1, 4, 5), 5.0);
    EXPECT_DOUBLE_EQ(mt_distancia_3D(1, 1, 1, 2, 3, 3), 3.0);
    struct Caso {
        double x2, y2, angulo;
    };
    // Angles run from the first point to the second, anticlockwise from the positive x axis. The
    // range is [0, 2*pi), so straight down is 3*pi/2 and not -pi/2.
    const Caso casos[] = {
        {1, 0, 0}, {1, 1, pi / 4}, {0, 1, pi / 2}, {-1, 0, pi}, {0, -1, 3 * pi / 2}, {1, -1, 7 * pi / 4},
        {0, 0, 0},  // coincident points
    };
    for (const auto& c : casos)
        EXPECT_NEAR(mt_angulo(0, 0, c.x2, c.y2), c.angulo, 1e-12) << c.x2 << "," << c.y2;
    // Just below the positive x axis: inside [0, 2*pi), never 2*pi itself.
    double a = mt_angulo(0, 0, 1, -1e-300);
    // The angle here is about -1e-300, and adding 2*pi to it rounds to exactly 2*pi, so a plain
    // shift of negative angles would fail the strict upper bound.
    EXPECT_GE(a, 0.0);
    EXPECT_LT(a, 2 * pi);
}

TEST(PlaneAndSpace, FiltraAnguloBringsIntoZeroToTwoPi)
{
    struct Caso {
        double entrada, salida;
    };
    // Several turns may have to be removed: 5*pi loses two and becomes pi, -7*pi gains four and
    // also becomes pi. The -1e-17 entry must come out near 0, although adding 2*pi would round to
    // 2*pi.
    const Caso casos[] = {
        {-pi / 2, 3 * pi / 2}, {5 * pi, pi}, {2 * pi, 0}, {-2 * pi, 0}, {-1e-17, 0}, {1.0, 1.0}, {-7 * pi, pi},
    };
    for (const auto& c : casos) {
        // The filter rewrites its argument in place, so it works on a copy of the const case.
        double a = c.entrada;
        mt_filtra_angulo(&a);
        EXPECT_NEAR(a, c.salida, 1e-12) << c.entrada;
        EXPECT_GE(a, 0.0);
        EXPECT_LT(a, 2 * pi);
    }
    double a = inf_;
    mt_filtra_angulo(&a);  // no endless loop; not a valid angle
    EXPECT_TRUE(std::isnan(a));
    // Created after the infinity call, so only the null call is observed. That call must report
    // the condition and return normally for the check to be reached.
    CapturaInformes captura;
    mt_filtra_angulo(nullptr);
    EXPECT_TRUE(captura.contiene("(angulo) != NULL"));
}

}  // namespace
