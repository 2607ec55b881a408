// Bilinear interpolation in a 1000 x 1000 table, 10^6 random queries per
// iteration: interp2d_interpola against GSL's gsl_interp2d bilinear, both
// finding the cell by binary search (GSL without accelerators, as the
// queries jump about the table). Argument 0: nearly even nodes, as tables
// are; 1: nodes in geometric progression, the worst case for a search that
// starts where even nodes would hold the value.
#include <benchmark/benchmark.h>

#include <gsl/gsl_errno.h>
#include <gsl/gsl_interp2d.h>

#include <cmath>
#include <random>
#include <vector>

#include "interp2d.h"
#include "listvec.h"

namespace {

constexpr u32 N = 1000;
constexpr size_t CONSULTAS = 1000000;

struct Datos {
    std::vector<double> x, y, z;
    std::vector<double> qx, qy;
    explicit Datos(bool geometricos)
    {
        for (u32 i = 0; i < N; ++i) {
            if (geometricos) {
                x.push_back(std::pow(1.007, i) - 1.);
                y.push_back(2. * (std::pow(1.009, i) - 1.));
            } else {
                // Irregular ascending nodes, so no cell can be found by arithmetic alone.
                x.push_back(i + 0.3 * std::sin(i * 0.7));
                y.push_back(2. * i + 0.5 * std::cos(i * 1.3));
            }
        }
        z.resize(static_cast<size_t>(N) * N);
        for (u32 j = 0; j < N; ++j)
            for (u32 i = 0; i < N; ++i)
                z[i + static_cast<size_t>(N) * j] = std::sin(i * 0.01) * std::cos(j * 0.003);
        std::mt19937_64 gen(42);
        std::uniform_real_distribution<double> dx(x.front(), x.back());
        std::uniform_real_distribution<double> dy(y.front(), y.back());
        for (size_t k = 0; k < CONSULTAS; ++k) {
            qx.push_back(dx(gen));
            qy.push_back(dy(gen));
        }
    }
};

const Datos& datos(int64_t geometricos)
{
    static const Datos pares(false);
    static const Datos geometricos_(true);
    return geometricos != 0 ? geometricos_ : pares;
}

ArrayDouble array_de(const std::vector<double>& v)
{
    ArrayDouble a = arr_CreaDouble(static_cast<u32>(v.size()));
    for (u32 i = 0; i < v.size(); ++i)
        arr_SetDouble(a, i, v[i]);
    return a;
}

// Both sides must interpolate the same surface: the Eps snapping near nodes
// moves ours by at most 1e-6 times the slope across a cell (below 1e-6 here).
bool coinciden(const Datos& d, ArrayDouble ax, ArrayDouble ay, ArrayDouble az)
{
    gsl_set_error_handler_off();
    gsl_interp2d* interp = gsl_interp2d_alloc(gsl_interp2d_bilinear, N, N);
    gsl_interp2d_init(interp, d.x.data(), d.y.data(), d.z.data(), N, N);
    bool iguales = true;
    for (size_t k = 0; k < CONSULTAS && iguales; k += 97) {
        const double nuestro = interp2d_interpola(d.qx[k], d.qy[k], ax, ay, az);
        const double suyo =
            gsl_interp2d_eval(interp, d.x.data(), d.y.data(), d.z.data(), d.qx[k], d.qy[k], nullptr, nullptr);
        iguales = std::fabs(nuestro - suyo) <= 1e-6;
    }
    gsl_interp2d_free(interp);
    return iguales;
}

void BM_interp2d_interpola(benchmark::State& state)
{
    const Datos& d = datos(state.range(0));
    ArrayDouble ax = array_de(d.x);
    ArrayDouble ay = array_de(d.y);
    ArrayDouble az = array_de(d.z);
    if (!coinciden(d, ax, ay, az))
        state.SkipWithError("interp2d_interpola and gsl_interp2d disagree");
    for (auto _ : state) {
        double suma = 0.;
        for (size_t k = 0; k < CONSULTAS; ++k)
            suma += interp2d_interpola(d.qx[k], d.qy[k], ax, ay, az);
        benchmark::DoNotOptimize(suma);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * CONSULTAS));
    arr_DestruyeDouble(&ax);
    arr_DestruyeDouble(&ay);
    arr_DestruyeDouble(&az);
}

void BM_gsl_interp2d_bilinear(benchmark::State& state)
{
    const Datos& d = datos(state.range(0));
    gsl_set_error_handler_off();
    gsl_interp2d* interp = gsl_interp2d_alloc(gsl_interp2d_bilinear, N, N);
    gsl_interp2d_init(interp, d.x.data(), d.y.data(), d.z.data(), N, N);
    for (auto _ : state) {
        double suma = 0.;
        for (size_t k = 0; k < CONSULTAS; ++k)
            suma += gsl_interp2d_eval(interp, d.x.data(), d.y.data(), d.z.data(), d.qx[k], d.qy[k], nullptr,
                                      nullptr);
        benchmark::DoNotOptimize(suma);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * CONSULTAS));
    gsl_interp2d_free(interp);
}

}  // namespace

BENCHMARK(BM_interp2d_interpola)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_gsl_interp2d_bilinear)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
