/*
 * Exercises polynomials with double coefficients: construction, evaluation, calculus, arithmetic,
 * root finding by Newton's method and Taylor expansion of a callback. Polynomials made by the
 * library are handed to Pol, which destroys them, and are compared through coefs() in storage
 * order, lowest power first, although the constructors take the highest power first. An empty
 * capture shows that valid input goes unreported; limpia() separates phases, so that later counts
 * and lookups concern only the calls that follow. Bad input is expected to give a report, often
 * with a neutral result such as null, 0 or an unchanged polynomial.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "captura.h"
#include "polinom.h"

namespace {

// Owns a polynomial for the length of a test.
struct Pol {
    polinomio_t* p;
    explicit Pol(polinomio_t* q) : p(q) {}
    // Null is skipped because polinom_destruye reports a pointer to null, and a failed operation
    // may have returned null.
    ~Pol()
    {
        if (p != nullptr)
            polinom_destruye(&p);
    }
    Pol(const Pol&) = delete;
    Pol& operator=(const Pol&) = delete;
    operator polinomio_t*() const { return p; }
};

// Coefficients in ascending powers, as they are stored.
std::vector<double> coefs(const polinomio_t* p)
{
    return std::vector<double>(p->coefs, p->coefs + p->grado + 1);
}

using Coefs = std::vector<double>;

}  // namespace

TEST(PolinomConstruccion, ConstructorsTakeTheHighestPowerFirst)
{
    CapturaInformes captura;
    struct Caso {
        polinomio_t* p;
        Coefs esperados;
    };
    const Caso casos[] = {
        {polinom_crea_0(7.), {7.}},
        {polinom_crea_1(2., 4.), {4., 2.}},
        {polinom_crea_2(1., -3., 2.), {2., -3., 1.}},
        {polinom_crea_3(1., 2., 3., 4.), {4., 3., 2., 1.}},
        {polinom_crea_4(1., 2., 3., 4., 5.), {5., 4., 3., 2., 1.}},
        {polinom_crea_5(1., 2., 3., 4., 5., 6.), {6., 5., 4., 3., 2., 1.}},
        {polinom_crea_nulo(3), {0., 0., 0., 0.}},
    };
    for (const auto& c : casos) {
        // The pointers were created when the table was built; each passes to a Pol here, so the
        // loop may take a case only once.
        Pol p(c.p);
        EXPECT_EQ(polinom_grado(p), c.esperados.size() - 1);
        EXPECT_EQ(coefs(p), c.esperados);
        Pol copia(polinom_copia(p));
        const double* propios = copia.p->coefs;  // a packed member: read it, never bind to it
        const double* originales = p.p->coefs;
        EXPECT_NE(propios, originales);
        EXPECT_EQ(coefs(copia), c.esperados);
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(PolinomConstruccion, DegreeOfAHundredOrMoreAndNaNCoefficientsAreReported)
{
    CapturaInformes captura;
    Pol grande(polinom_crea_nulo(100));
    EXPECT_TRUE(captura.contiene("grado < 100"));
    // The limit only triggers a report: a polynomial with 101 zero coefficients is still built.
    EXPECT_EQ(polinom_grado(grande), 100);
    EXPECT_EQ(polinom_coeficiente(grande, 100), 0.);

    captura.limpia();
    Pol nan(polinom_crea_1(std::numeric_limits<double>::quiet_NaN(), 1.));
    EXPECT_TRUE(captura.contiene("!_isnan(valor)"));
    EXPECT_EQ(polinom_coeficiente(nan, 0), 1.);
}

TEST(PolinomConstruccion, DestroyClearsThePointerAndReportsMissingOnes)
{
    CapturaInformes captura;
    polinomio_t* p = polinom_crea_2(1., 2., 3.);
    polinom_destruye(&p);
    EXPECT_EQ(p, nullptr);
    EXPECT_TRUE(captura.vacia());
    polinom_destruye(&p);
    EXPECT_TRUE(captura.contiene("(*pol) != NULL"));
    polinom_destruye(nullptr);
    EXPECT_TRUE(captura.contiene("(pol) != NULL"));
}

TEST(PolinomEvaluacion, ValuesAndDerivativeValues)
{
    CapturaInformes captura;
    Pol p(polinom_crea_2(1., -3., 2.));  // x^2 - 3x + 2
    Pol cubica(polinom_crea_3(1., 0., 0., 0.));  // x^3
    struct Caso {
        const polinomio_t* p;
        u16 orden;
        double x;
        double esperado;
    };
    // x^2 - 3x + 2 at -1 gives 1 + 3 + 2 = 6, and its derivative 2x - 3 is 0 at 1.5. Orders above
    // the degree give 0. For x^3 the second derivative 6x gives 12 at 2.
    const Caso casos[] = {
        {p, 0, 1., 0.},  {p, 0, 2., 0.},        {p, 0, 0., 2.},       {p, 0, -1., 6.},
        {p, 1, 2., 1.},  {p, 1, 1.5, 0.},       {p, 2, 10., 2.},      {p, 3, 10., 0.},
        {cubica, 1, 2., 12.}, {cubica, 2, 2., 12.}, {cubica, 3, 2., 6.}, {cubica, 1, 0., 0.},
    };
    for (const auto& c : casos) {
        EXPECT_DOUBLE_EQ(polinom_valor_derivada(c.p, c.orden, c.x), c.esperado)
            << "order " << c.orden << " at " << c.x;
        if (c.orden == 0) {
            EXPECT_DOUBLE_EQ(polinom_valor(c.p, c.x), c.esperado);
        }
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(PolinomEvaluacion, CoefficientAboveTheDegreeIsReportedAndZero)
{
    CapturaInformes captura;
    Pol p(polinom_crea_1(2., 4.));
    EXPECT_EQ(polinom_coeficiente(p, 1), 2.);
    EXPECT_EQ(polinom_coeficiente(p, 2), 0.);
    EXPECT_EQ(polinom_coeficiente(p, 65535), 0.);
    EXPECT_EQ(captura.cuenta("grado <= pol->grado"), 2u);
}

TEST(PolinomEvaluacion, MissingPolynomialsAreReportedWithNeutralResults)
{
    CapturaInformes captura;
    EXPECT_EQ(polinom_grado(nullptr), 0);
    EXPECT_EQ(polinom_coeficiente(nullptr, 0), 0.);
    EXPECT_EQ(polinom_valor(nullptr, 1.), 0.);
    EXPECT_EQ(polinom_valor_derivada(nullptr, 1, 1.), 0.);
    EXPECT_EQ(polinom_copia(nullptr), nullptr);
    EXPECT_EQ(polinom_derivada(nullptr), nullptr);
    EXPECT_EQ(polinom_integral(nullptr, 0.), nullptr);
    EXPECT_EQ(polinom_integral_definida(nullptr, 0., 1.), 0.);
    EXPECT_EQ(polinom_potencia_entera(nullptr, 2), nullptr);
    EXPECT_EQ(polinom_cero_metodo_newton(nullptr, 1., 1e-9), 0.);
    polinom_suma_escalar(nullptr, 1.);
    polinom_multiplica_por_escalar(nullptr, 1.);
    polinom_pasa_coeficientes_a_unitarios(nullptr);
    polinom_minimiza_grado(nullptr);
    // Ten checked calls and four void ones make 14, so a function built on another must not report
    // the same null twice.
    EXPECT_EQ(captura.cuenta("(pol) != NULL"), 14u) << captura.resumen();

    captura.limpia();
    Pol p(polinom_crea_0(1.));
    EXPECT_EQ(polinom_suma(nullptr, p), nullptr);
    EXPECT_EQ(polinom_producto(nullptr, p), nullptr);
    EXPECT_EQ(polinom_producto(p, nullptr), nullptr);
    polinom_incrementa(nullptr, p, 1.);
    polinom_incrementa(p, nullptr, 1.);
    EXPECT_TRUE(captura.contiene("(pol1) != NULL"));
    EXPECT_TRUE(captura.contiene("(pol2) != NULL"));
    EXPECT_TRUE(captura.contiene("(base) != NULL"));
    EXPECT_EQ(coefs(p), Coefs{1.});

    captura.limpia();
    // Built on the stack with degree 2 and no coefficients, and kept out of Pol, which would try
    // to destroy it.
    polinomio_t sin_coefs{2, nullptr};
    EXPECT_EQ(polinom_valor(&sin_coefs, 1.), 0.);
    EXPECT_TRUE(captura.contiene("(pol->coefs) != NULL"));
}

TEST(PolinomCalculo, DerivativesAndPrimitives)
{
    CapturaInformes captura;
    Pol p(polinom_crea_2(1., -3., 2.));
    Pol d(polinom_derivada(p));
    EXPECT_EQ(coefs(d), (Coefs{-3., 2.}));
    // The temporary Pol lives until the end of the full expression, so the source outlasts the
    // call. A constant derives to a single 0 coefficient, not to an empty polynomial.
    Pol d_constante(polinom_derivada(Pol(polinom_crea_0(5.))));
    EXPECT_EQ(coefs(d_constante), Coefs{0.});

    Pol primitiva(polinom_integral(p, 7.));
    EXPECT_EQ(coefs(primitiva), (Coefs{7., 2., -1.5, 1. / 3.}));
    // Deriving drops the 7. Exact comparison works because 3 * (1. / 3.) rounds to 1 in double
    // arithmetic.
    Pol vuelta(polinom_derivada(primitiva));
    EXPECT_EQ(coefs(vuelta), coefs(p));

    EXPECT_DOUBLE_EQ(polinom_integral_definida(Pol(polinom_crea_0(1.)), 0., 2.), 2.);
    EXPECT_DOUBLE_EQ(polinom_integral_definida(p, 0., 3.), 1.5);  // 9 - 13.5 + 6
    EXPECT_TRUE(captura.vacia()) << captura.resumen();

    // Reversed bounds are reported; the value keeps its sign convention.
    EXPECT_DOUBLE_EQ(polinom_integral_definida(Pol(polinom_crea_0(1.)), 2., 0.), -2.);
    EXPECT_TRUE(captura.contiene("x1 < x2"));
}

TEST(PolinomCalculo, SumsProductsAndIncrements)
{
    CapturaInformes captura;
    Pol a(polinom_crea_2(1., 0., 1.));  // x^2 + 1
    Pol b(polinom_crea_1(2., 3.));      // 2x + 3
    Pol suma(polinom_suma(a, b));
    EXPECT_EQ(coefs(suma), (Coefs{4., 2., 1.}));
    Pol suma_al_reves(polinom_suma(b, a));  // the lower degree grows to the higher
    EXPECT_EQ(coefs(suma_al_reves), (Coefs{4., 2., 1.}));
    Pol producto(polinom_producto(a, b));
    EXPECT_EQ(coefs(producto), (Coefs{3., 2., 3., 2.}));

    // The degree never falls, even when the leading terms cancel.
    Pol base(polinom_crea_2(1., 1., 1.));
    // Adds -1 times a: {1, 1, 1} - {1, 0, 1} leaves {0, 1, 0}.
    polinom_incrementa(base, a, -1.);
    EXPECT_EQ(coefs(base), (Coefs{0., 1., 0.}));

    Pol e(polinom_crea_1(1., 1.));
    polinom_suma_escalar(e, 2.);
    EXPECT_EQ(coefs(e), (Coefs{3., 1.}));
    polinom_multiplica_por_escalar(e, -2.);
    EXPECT_EQ(coefs(e), (Coefs{-6., -2.}));
    EXPECT_TRUE(captura.vacia()) << captura.resumen();

    // A zero factor must leave even the degree alone: a has degree 2, but e keeps its two
    // coefficients.
    polinom_incrementa(e, a, 0.);
    EXPECT_TRUE(captura.contiene("factor != 0."));
    EXPECT_EQ(coefs(e), (Coefs{-6., -2.}));
}

TEST(PolinomCalculo, IntegerPowersAreTrimmed)
{
    CapturaInformes captura;
    struct Caso {
        polinomio_t* base;
        u16 n;
        Coefs esperados;
    };
    // Power 0 gives the constant 1. Squaring 2x stored with degree 2 reaches degree 4 before
    // trimming, and 4x^2 keeps three coefficients.
    const Caso casos[] = {
        {polinom_crea_1(1., 1.), 0, {1.}},
        {polinom_crea_1(1., 1.), 1, {1., 1.}},
        {polinom_crea_1(1., 1.), 3, {1., 3., 3., 1.}},
        {polinom_crea_2(0., 2., 0.), 2, {0., 0., 4.}},  // the zero leading term trimmed
        {polinom_crea_0(2.), 10, {1024.}},
    };
    for (const auto& c : casos) {
        Pol base(c.base);
        Pol r(polinom_potencia_entera(base, c.n));
        EXPECT_EQ(coefs(r), c.esperados) << "power " << c.n;
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(PolinomCalculo, DegreesBeyondSixteenBitsAreReportedAndGiveNull)
{
    CapturaInformes captura;
    Pol enorme(polinom_crea_nulo(65535));
    Pol medio(polinom_crea_nulo(40000));
    Pol uno(polinom_crea_0(1.));
    // Creating degrees of 100 or more is itself reported, so those reports are dropped before the
    // checks.
    captura.limpia();

    EXPECT_EQ(polinom_integral(enorme, 0.), nullptr);
    EXPECT_TRUE(captura.contiene("pol->grado < USHRT_MAX"));
    EXPECT_EQ(polinom_integral_definida(enorme, 0., 1.), 0.);
    // 40000 + 40000 = 80000 would wrap to 14464 in 16 bits.
    EXPECT_EQ(polinom_producto(medio, medio), nullptr);
    EXPECT_TRUE(captura.contiene("pol1->grado + pol2->grado <= USHRT_MAX"));
    EXPECT_EQ(polinom_potencia_entera(medio, 2), nullptr);
    EXPECT_TRUE(captura.contiene("pol->grado * n <= USHRT_MAX"));

    // Up to the limit it still works.
    Pol justo(polinom_producto(enorme, uno));
    ASSERT_NE(justo.p, nullptr);
    EXPECT_EQ(polinom_grado(justo), 65535);
}

TEST(PolinomCalculo, TrimmingAndNormalisation)
{
    CapturaInformes captura;
    struct Caso {
        polinomio_t* p;
        Coefs esperados;
    };
    // Only zeros at the highest powers go: {1, 2, 0, 0} becomes {1, 2}, while x^2 keeps its lower
    // zeros and the zero polynomial keeps one coefficient.
    const Caso casos[] = {
        {polinom_crea_3(0., 0., 2., 1.), {1., 2.}},
        {polinom_crea_2(0., 0., 5.), {5.}},
        {polinom_crea_2(0., 0., 0.), {0.}},
        {polinom_crea_2(1., 0., 0.), {0., 0., 1.}},
        {polinom_crea_0(0.), {0.}},
    };
    for (const auto& c : casos) {
        Pol p(c.p);
        polinom_minimiza_grado(p);
        EXPECT_EQ(coefs(p), c.esperados);
    }

    Pol n(polinom_crea_1(4., 3.));
    polinom_pasa_coeficientes_a_unitarios(n);
    // The norm is sqrt(3^2 + 4^2) = 5, giving 3 / 5 and 4 / 5.
    EXPECT_DOUBLE_EQ(polinom_coeficiente(n, 0), 0.6);
    EXPECT_DOUBLE_EQ(polinom_coeficiente(n, 1), 0.8);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();

    Pol cero(polinom_crea_nulo(2));
    polinom_pasa_coeficientes_a_unitarios(cero);
    EXPECT_TRUE(captura.contiene("modulo > 0."));
    EXPECT_EQ(coefs(cero), (Coefs{0., 0., 0.}));
}

TEST(PolinomNewton, ConvergesToTheNearRoot)
{
    CapturaInformes captura;
    Pol p(polinom_crea_2(1., -3., 2.));
    Pol cubica(polinom_crea_3(1., 0., -2., 0.));  // x^3 - 2x, roots 0 and +-sqrt(2)
    struct Caso {
        const polinomio_t* p;
        double inicio;
        double raiz;
    };
    // From 1.2 the value is -0.16 and the slope -0.6, so the first step goes to about 0.933, past
    // the root at 1, and the search closes in from there.
    const Caso casos[] = {
        {p, 3., 2.},
        {p, 0., 1.},
        {p, 1.2, 1.},
        {cubica, 2., std::sqrt(2.)},
        {cubica, -2., -std::sqrt(2.)},
    };
    // The 1e-9 bounds |y|, not the distance in x. The slopes at these roots are at least 1 in
    // size, so 1e-8 in x leaves room.
    for (const auto& c : casos)
        EXPECT_NEAR(polinom_cero_metodo_newton(c.p, c.inicio, 1e-9), c.raiz, 1e-8) << "from " << c.inicio;
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(PolinomNewton, DegreeOneIsSolvedDirectly)
{
    CapturaInformes captura;
    Pol p(polinom_crea_1(2., 4.));
    EXPECT_EQ(polinom_cero_metodo_newton(p, 100., 0.), -2.);  // no iteration: even a 0 tolerance
    EXPECT_TRUE(captura.vacia());

    // Degree 1 in form only: dividing by the zero slope must be avoided, so the start value comes
    // back.
    Pol plano(polinom_crea_1(0., 4.));
    const double r = polinom_cero_metodo_newton(plano, 5., 1e-9);
    EXPECT_TRUE(captura.contiene("fabs(pol->coefs[1]) > 1e-20"));
    EXPECT_EQ(r, 5.);
}

TEST(PolinomNewton, StartAtARootIsReturnedEvenWhereTheDerivativeVanishes)
{
    CapturaInformes captura;
    Pol doble(polinom_crea_2(1., -2., 1.));  // (x - 1)^2: derivative 0 at the root
    // The value has to be tested before the derivative, otherwise this start would divide 0 by 0.
    EXPECT_EQ(polinom_cero_metodo_newton(doble, 1., 1e-9), 1.);
    Pol p(polinom_crea_2(1., -3., 2.));
    EXPECT_EQ(polinom_cero_metodo_newton(p, 2., 1e-9), 2.);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(PolinomNewton, ZeroDerivativeStopsAtTheCurrentPoint)
{
    CapturaInformes captura;
    Pol p(polinom_crea_2(1., 0., 1.));  // x^2 + 1: no real root, flat at 0
    const double r = polinom_cero_metodo_newton(p, 0., 1e-9);
    EXPECT_EQ(r, 0.);
    EXPECT_FALSE(std::isnan(r));
    // Two reports are expected: the zero slope that blocks the step, and the value 1 that is still
    // above the tolerance.
    EXPECT_TRUE(captura.contiene("fabs(yp) > 0."));
    EXPECT_TRUE(captura.contiene("fabs(y) < tolerancia"));

    captura.limpia();
    Pol constante(polinom_crea_0(3.));
    EXPECT_EQ(polinom_cero_metodo_newton(constante, 7., 1e-9), 7.);
    EXPECT_TRUE(captura.contiene("fabs(yp) > 0."));

    captura.limpia();
    Pol cero(polinom_crea_0(0.));
    // The zero polynomial is 0 everywhere, so any start is already a root and nothing is reported.
    EXPECT_EQ(polinom_cero_metodo_newton(cero, 7., 1e-9), 7.);
    EXPECT_TRUE(captura.vacia());
}

TEST(PolinomNewton, NoConvergenceIsReported)
{
    CapturaInformes captura;
    Pol p(polinom_crea_2(1., 0., 1.));
    // x^2 + 1 is never below 1, so the search has to end by some other limit. The first step goes
    // from 0.5 to 0.5 - 1.25 / 1 = -0.75.
    const double r = polinom_cero_metodo_newton(p, 0.5, 1e-9);
    EXPECT_FALSE(std::isnan(r));
    EXPECT_TRUE(captura.contiene("fabs(y) < tolerancia"));
}

namespace {

double cuadrado(void*, double x) { return x * x; }
double constante(void*, double) { return 4.; }
double exponencial(void*, double x) { return std::exp(x); }
double cuenta_llamadas(void* dato, double x)
{
    ++*static_cast<int*>(dato);
    return x;
}

}  // namespace

TEST(PolinomTaylor, QuadraticsAreReproducedForAnyStep)
{
    CapturaInformes captura;
    for (double h : {1e-3, 0.1, 0.5, 2.}) {
        Pol t(polinom_desarrollo_serie_taylor(cuadrado, nullptr, 1., h, 2));
        ASSERT_EQ(polinom_grado(t), 2) << h;
        // Coefficients are in powers of x, not of (x - 1): around 1 the square would otherwise
        // read {1, 2, 1} instead of {0, 0, 1}.
        EXPECT_NEAR(polinom_coeficiente(t, 0), 0., 1e-9) << h;
        EXPECT_NEAR(polinom_coeficiente(t, 1), 0., 1e-9) << h;
        EXPECT_NEAR(polinom_coeficiente(t, 2), 1., 1e-9) << h;
    }
    Pol c(polinom_desarrollo_serie_taylor(constante, nullptr, 3., 0.1, 5));
    // Degree 5 was asked for, but zero leading terms are trimmed down to the constant.
    EXPECT_EQ(coefs(c), Coefs{4.});
    Pol e(polinom_desarrollo_serie_taylor(exponencial, nullptr, 0., 1e-2, 3));
    // The first omitted term, 0.1^4 / 24, is about 4.2e-6 and fits in the 1e-5 allowed.
    EXPECT_NEAR(polinom_valor(e, 0.1), std::exp(0.1), 1e-5);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(PolinomTaylor, BadStepDegreeOrFunctionAreReported)
{
    CapturaInformes captura;
    // NaN fails h > 0. as well, while a test for h <= 0. would let it through. Each bad step
    // leaves the constant f(3) = 9.
    for (double h : {0., -1., std::numeric_limits<double>::quiet_NaN()}) {
        Pol t(polinom_desarrollo_serie_taylor(cuadrado, nullptr, 3., h, 2));
        EXPECT_EQ(coefs(t), Coefs{9.}) << h;
    }
    EXPECT_EQ(captura.cuenta("h > 0."), 3u);

    // Degree 10 or more is clamped to 9, so the calls stay bounded: 1 + sum of 2^k.
    captura.limpia();
    int llamadas = 0;
    Pol t(polinom_desarrollo_serie_taylor(cuenta_llamadas, &llamadas, 0., 0.5, 65535));
    EXPECT_TRUE(captura.contiene("grado_polinomio < 10"));
    // An order k derivative costs 2^k calls: 2 + 4 + ... + 512 = 1022 for orders 1 to 9, plus 1
    // for the value itself, makes 1023.
    EXPECT_EQ(llamadas, 1 + (1 << 10) - 2);
    EXPECT_LE(polinom_grado(t), 9);

    captura.limpia();
    EXPECT_EQ(polinom_desarrollo_serie_taylor(nullptr, nullptr, 0., 1., 2), nullptr);
    EXPECT_TRUE(captura.contiene("(valor_funcion) != NULL"));
}
