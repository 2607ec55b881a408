// Point in polygon: 10^4 query points against one contour of 10^5 vertices
// per iteration, lp_punto_interior_a_contorno (border included, tolerance
// 1e-6) against Boost.Geometry's covered_by on the same vertices, both
// visiting every edge for each point. The kernel through a caller's vertex
// callback is measured as well. Two contours (the argument): 0 a smooth wavy
// star, 1 the same star with radial noise far larger than the vertex
// spacing, whose long jagged edges reach every vertical line in hundreds.
#include <benchmark/benchmark.h>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "ravocont.h"
#include "ravomem.h"

namespace {

namespace bg = boost::geometry;
using PuntoBoost = bg::model::d2::point_xy<double>;
using PoligonoBoost = bg::model::polygon<PuntoBoost, false /* counter-clockwise */, true /* closed */>;

constexpr u32 VERTICES = 100000;
constexpr size_t CONSULTAS = 10000;

struct Datos {
    std::vector<double> x, y;    // the vertices, counter-clockwise
    std::vector<double> qx, qy;  // the query points
    contorno_t contorno{};
    PoligonoBoost poligono;

    explicit Datos(bool dentado)
    {
        // A wavy star: every vertical line meets many edges, and about half
        // the box lies inside.
        std::mt19937_64 gen(42);
        const double amplitud = dentado ? 0.05 : 1e-5;
        std::uniform_real_distribution<double> ruido(-amplitud, amplitud);
        for (u32 i = 0; i < VERTICES; ++i) {
            const double a = 2.0 * std::numbers::pi * i / VERTICES;
            const double r = 100.0 * (1.0 + 0.3 * std::sin(37.0 * a) + ruido(gen));
            x.push_back(r * std::cos(a));
            y.push_back(r * std::sin(a));
        }
        contorno.numPuntos = static_cast<i32>(VERTICES);
        contorno.puntos =
            static_cast<punto_contorno_t*>(ravospy_nousar_calloc(VERTICES, sizeof(punto_contorno_t)));
        for (u32 i = 0; i < VERTICES; ++i) {
            contorno.puntos[i].x = x[i];
            contorno.puntos[i].y = y[i];
        }
        lp_calcula_minimax(&contorno);
        for (u32 i = 0; i < VERTICES; ++i)
            bg::append(poligono.outer(), PuntoBoost(x[i], y[i]));
        bg::correct(poligono);  // closes the ring

        std::uniform_real_distribution<double> cx(contorno.xmin, contorno.xmax);
        std::uniform_real_distribution<double> cy(contorno.ymin, contorno.ymax);
        for (size_t k = 0; k < CONSULTAS; ++k) {
            qx.push_back(cx(gen));
            qy.push_back(cy(gen));
        }
    }
};

const Datos& datos(const benchmark::State& state)
{
    static const Datos suave(false);
    static const Datos dentado(true);
    return state.range(0) == 0 ? suave : dentado;
}

void dame_vertice(const void* poligono, u32 i, double* x, double* y)
{
    const auto* d = static_cast<const Datos*>(poligono);
    *x = d->x[i];
    *y = d->y[i];
}

// Counts the query points inside (reported as "dentro", the same on every side).
template <class EstaDentro>
void mide(benchmark::State& state, EstaDentro esta_dentro)
{
    const Datos& d = datos(state);
    i64 dentro = 0;
    for (auto _ : state) {
        dentro = 0;
        for (size_t k = 0; k < CONSULTAS; ++k)
            dentro += esta_dentro(d, d.qx[k], d.qy[k]) ? 1 : 0;
        benchmark::DoNotOptimize(dentro);
    }
    state.counters["dentro"] = static_cast<double>(dentro);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * CONSULTAS));
}

void BM_lp_punto_interior_a_contorno(benchmark::State& state)
{
    mide(state, [](const Datos& d, double x, double y) {
        return lp_punto_interior_a_contorno(x, y, &d.contorno) == CIERTO;
    });
}

void BM_lp_calcular_posicion_por_callback(benchmark::State& state)
{
    mide(state, [](const Datos& d, double x, double y) {
        return lp_calcular_posicion_punto_en_poligono(x, y, &d, VERTICES, CIERTO, 1e-6, dame_vertice) == 0;
    });
}

void BM_boost_covered_by(benchmark::State& state)
{
    mide(state, [](const Datos& d, double x, double y) { return bg::covered_by(PuntoBoost(x, y), d.poligono); });
}

}  // namespace

BENCHMARK(BM_lp_punto_interior_a_contorno)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_lp_calcular_posicion_por_callback)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_boost_covered_by)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
