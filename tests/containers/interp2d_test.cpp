/*
 * Checks interp2d_interpola, a bilinear lookup in a table with unevenly spaced nodes, against
 * hand-computed values and against a slow model. Tabla turns vectors into library arrays and its
 * en() passes a query on, while a CapturaInformes in scope gathers the error reports raised
 * meanwhile, so a test can check both the value and the reports. The random test covers several
 * node layouts and demands exact equality with interpola_lineal, which asks intervalo_lineal for
 * an interval and a fraction on each axis. The last tests pass short axes, missing arrays and NaN.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "arrays_prueba.h"
#include "captura.h"
#include "interp2d.h"

namespace {

// A table with its node arrays, freed at the end of the test.
struct Tabla {
    ArrayDouble x;
    ArrayDouble y;
    ArrayDouble valores;
    Tabla(const std::vector<double>& vx, const std::vector<double>& vy, const std::vector<double>& v)
        : x(array_double(vx)), y(array_double(vy)), valores(array_double(v))
    {
    }
    ~Tabla()
    {
        arr_DestruyeDouble(&x);
        arr_DestruyeDouble(&y);
        arr_DestruyeDouble(&valores);
    }
    // A copy would hold the same three arrays and its destructor would destroy them a second time.
    Tabla(const Tabla&) = delete;
    Tabla& operator=(const Tabla&) = delete;
    double en(double px, double py) const { return interp2d_interpola(px, py, x, y, valores); }
};

// x nodes 0, 1, 3; y nodes 0, 2; value (i, j) at i + 3 j.
const std::vector<double> NX = {0., 1., 3.};
const std::vector<double> NY = {0., 2.};
const std::vector<double> VALORES = {1., 2., 4., 10., 20., 40.};

// The interval rule written as a plain scan over the nodes: the first
// interval whose end the value does not pass by more than Eps.
void intervalo_lineal(const std::vector<double>& w, double v, size_t* i, double* alfa)
{
    // Needs at least two nodes, since the fallback after the loop takes interval size - 2. The
    // tolerance must match the one the library applies, or queries within 1e-6 of a node would
    // choose another interval and the exact comparison would fail.
    const double eps = 1e-6;
    for (size_t k = 0; k + 1 < w.size(); ++k) {
        // True only for k = 0, when v lies before the first node or within eps of it. Later rounds
        // are reached only because v passed w[k] by more than eps.
        if (v <= w[k] + eps) {
            *i = k;
            *alfa = 0.;
            return;
        }
        // Repeated nodes are skipped here, so the division below cannot meet a zero width: getting
        // past this line with a fraction under 1 takes an interval wider than 2 eps. With nodes 0,
        // 1, 3 and v = 1 + 5e-7, interval 0 is kept with fraction 1.
        if (v > w[k + 1] + eps)
            continue;
        *i = k;
        *alfa = v >= w[k + 1] - eps ? 1. : (v - w[k]) / (w[k + 1] - w[k]);
        return;
    }
    *i = w.size() - 2;
    *alfa = 1.;
}

double interpola_lineal(const std::vector<double>& wx, const std::vector<double>& wy,
                        const std::vector<double>& t, double x, double y)
{
    size_t i, j;
    double fx, fy;
    intervalo_lineal(wx, x, &i, &fx);
    intervalo_lineal(wy, y, &j, &fy);
    const size_t nx = wx.size();
    // x is the fast index, so one step in y jumps nx values. For (2, 1) in the small table i = 1
    // and fx = 0.5, giving 3 below and 30 above, then 16.5. The random test compares bit for bit,
    // so an algebraically equal rewrite of these formulas could fail through rounding.
    const double abajo = (1. - fx) * t[i + nx * j] + fx * t[i + 1 + nx * j];
    const double arriba = (1. - fx) * t[i + nx * (j + 1)] + fx * t[i + 1 + nx * (j + 1)];
    return (1. - fy) * abajo + fy * arriba;
}

}  // namespace

TEST(Interp2dValores, NodesCellsAndEdgesWithinTolerance)
{
    CapturaInformes captura;
    Tabla t(NX, NY, VALORES);
    struct Caso {
        double x, y, esperado;
    };
    // The rows at 5e-7 from a node must give that node's exact value, not a blend. In the last row
    // both fractions are 0.25, x being a quarter of 0..1 and y a quarter of 0..2, and the products
    // are the four corner weights.
    const Caso casos[] = {
        {0., 0., 1.},     {1., 0., 2.},          {3., 0., 4.},       {0., 2., 10.},  {1., 2., 20.},
        {3., 2., 40.},    {0.5, 1., 8.25},       {2., 1., 16.5},     {0.5, 0., 1.5}, {2., 2., 30.},
        {1., 1., 11.},    {0. - 5e-7, 0., 1.},   {3. + 5e-7, 2., 40.}, {1. + 5e-7, 0., 2.},
        {0.25, 0.5, 0.75 * 0.75 * 1. + 0.25 * 0.75 * 2. + 0.75 * 0.25 * 10. + 0.25 * 0.25 * 20.},
    };
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(t.en(c.x, c.y), c.esperado) << "(" << c.x << ", " << c.y << ")";
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(Interp2dValores, ValuesOutsideTheNodesAreReportedAndHeldAtTheEdge)
{
    Tabla t(NX, NY, VALORES);
    struct Caso {
        double x, y, esperado;
        const char* informe;
    };
    // Each row has just one coordinate outside, hence exactly one report. The value is the one at
    // the nearest edge: (0, -0.5) gives 1 as at y = 0, and (3, 7) gives 40 as at y = 2.
    const Caso casos[] = {
        {-1., 0., 1., "valor >= valor_inf - Eps"},
        {0., -0.5, 1., "valor >= valor_inf - Eps"},
        {4., 0., 4., ""},
        {3., 7., 40., ""},
        {1e300, 2., 40., ""},
    };
    for (const auto& c : casos) {
        CapturaInformes captura;
        EXPECT_DOUBLE_EQ(t.en(c.x, c.y), c.esperado) << "(" << c.x << ", " << c.y << ")";
        // Fatal on failure because the next lines index the first report.
        ASSERT_EQ(captura.cuenta(), 1u) << captura.resumen();
        EXPECT_EQ(captura.informes()[0].condicion, c.informe);
        EXPECT_EQ(captura.informes()[0].etiqueta, "interp2d.c (TOLVANO2.DLL)");
    }
}

namespace {

std::vector<double> exponenciales(int n)
{
    std::vector<double> w;
    for (int k = 0; k < n; ++k)
        w.push_back(std::pow(1.5, k) - 1.);
    return w;
}

std::vector<double> uniformes(int n, double paso)
{
    std::vector<double> w;
    for (int k = 0; k < n; ++k)
        w.push_back(k * paso);
    return w;
}

// Nearly even, each node up to 0.3 of a step off its even place either way.
std::vector<double> ondulados(int n)
{
    std::vector<double> w;
    for (int k = 0; k < n; ++k)
        w.push_back(k + 0.3 * std::sin(k * 0.7));
    return w;
}

}  // namespace

TEST(Interp2dValores, SearchKeepsTheFirstMatchOfTheNodeScan)
{
    // Close, repeated, clustered and uneven nodes, where which interval wins
    // decides the value; every query is compared with the plain scan.
    const std::vector<double> irregulares = {-2., 0., 1e-7, 5e-7, 1., 1., 1.5, 1.5000008, 4., 9.};
    // Forty nodes lie within 0.39 and two near 1000, so the average gap, about 24, says nothing
    // about where a value falls.
    std::vector<double> amontonados = uniformes(40, 0.01);
    amontonados.push_back(1000.);
    amontonados.push_back(1000.5);
    const std::vector<std::vector<double>> ejes = {
        irregulares, {0., 1., 1.0000005, 3.}, {0., 1.},  exponenciales(45), uniformes(1000, 0.37), amontonados,
        {5., 5., 5.}, ondulados(300),
    };
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> valor(-50., 50.);
    for (size_t ex = 0; ex < ejes.size(); ++ex) {
        const auto& wx = ejes[ex];
        const auto& wy = ejes[(ex + 3) % ejes.size()];
        std::vector<double> tabla(wx.size() * wy.size());
        for (double& v : tabla)
            v = valor(gen);
        Tabla t(wx, wy, tabla);
        auto consultas = [&](const std::vector<double>& w) {
            std::vector<double> q;
            for (double n : w)
                for (double d : {-2e-6, -1e-6, -5e-7, 0., 5e-7, 1e-6, 2e-6})
                    q.push_back(n + d);
            // The added 1 keeps the range open when all nodes are equal: {5, 5, 5} is queried from
            // 4 to 6.
            const double margen = (w.back() - w.front()) * 0.1 + 1.;
            std::uniform_real_distribution<double> fuera(w.front() - margen, w.back() + margen);
            for (int k = 0; k < 300; ++k)
                q.push_back(fuera(gen));
            return q;
        };
        const auto xs = consultas(wx);
        const auto ys = consultas(wy);
        CapturaInformes captura;  // beyond the ends: reported, held at the edge, as the scan holds them
        // Every query along one axis meets a few spread along the other.
        auto compara = [&](double x, double y) {
            // A failed assertion returns from this lambda alone, so the remaining queries still
            // run.
            ASSERT_EQ(t.en(x, y), interpola_lineal(wx, wy, tabla, x, y)) << "axes " << ex << ": (" << x << ", " << y << ")";
        };
        // Steps of 131 give three different partners, as even the shortest axis has 2 * 7 + 300 =
        // 314 queries. The second loop swaps the roles, so each y query is used too.
        for (size_t k = 0; k < xs.size(); ++k)
            for (size_t r = 0; r < 3; ++r)
                compara(xs[k], ys[(k * 7 + r * 131) % ys.size()]);
        for (size_t m = 0; m < ys.size(); ++m)
            for (size_t r = 0; r < 3; ++r)
                compara(xs[(m * 7 + r * 131) % xs.size()], ys[m]);
    }
}

TEST(Interp2dErrores, ShortAxesAndTablesGiveDefinedValues)
{
    struct Caso {
        std::vector<double> x, y, tabla;
        double px, py, esperado;
        const char* informe;
    };
    // With a single node the coordinate on that axis has no effect: y = 0.5 between 2 and 4 gives
    // 3 whatever x is. In the row with three values, the query (1, 1) needs index 1 + 2 * 1 = 3,
    // exactly the one that is absent.
    const Caso casos[] = {
        // One node along x: constant along it.
        {{5.}, {0., 1.}, {2., 4.}, 7., 0.5, 3., "num_valores >= 2"},
        {{0., 1.}, {5.}, {2., 4.}, 0.5, -3., 3., "num_valores >= 2"},
        // No nodes: nothing to interpolate.
        {{}, {0., 1.}, {}, 0., 0., 0., "num_valores >= 2"},
        {{0., 1.}, {}, {1., 2.}, 0., 0., 0., "num_valores >= 2"},
        // Fewer values than nodes: never read past the table.
        {{0., 1.}, {0., 1.}, {1., 2., 3.}, 1., 1., 0., "arr_NumElemsDouble(tabla) >= num_x * num_y"},
        {{0., 1.}, {0., 1.}, {}, 0., 0., 0., "arr_NumElemsDouble(tabla) >= num_x * num_y"},
    };
    for (const auto& c : casos) {
        Tabla t(c.x, c.y, c.tabla);
        CapturaInformes captura;
        EXPECT_DOUBLE_EQ(t.en(c.px, c.py), c.esperado) << c.informe;
        EXPECT_TRUE(captura.contiene(c.informe)) << captura.resumen();
    }
}

TEST(Interp2dErrores, MissingArraysAreReported)
{
    Tabla t(NX, NY, VALORES);
    CapturaInformes captura;
    // The table holds 1 at (0, 0), so a result of 0 can only be the neutral value.
    EXPECT_EQ(interp2d_interpola(0., 0., nullptr, t.y, t.valores), 0.);
    EXPECT_EQ(interp2d_interpola(0., 0., t.x, nullptr, t.valores), 0.);
    EXPECT_EQ(interp2d_interpola(0., 0., t.x, t.y, nullptr), 0.);
    EXPECT_TRUE(captura.contiene("(valores_x) != NULL"));
    EXPECT_TRUE(captura.contiene("(valores_y) != NULL"));
    EXPECT_TRUE(captura.contiene("(tabla) != NULL"));
    EXPECT_EQ(captura.cuenta(), 3u);
}

TEST(Interp2dErrores, NaNCoordinatesAreReportedNotTrusted)
{
    Tabla t(NX, NY, VALORES);
    CapturaInformes captura;
    // NaN fails every ordered comparison, so it can slip past range tests written as "outside if
    // greater"; the condition on the fraction is the one that reports it. isnan is needed because
    // NaN is not equal to itself.
    EXPECT_TRUE(std::isnan(t.en(std::nan(""), 1.)));
    EXPECT_TRUE(captura.contiene("alfa >= 0. && alfa <= 1."));
}
