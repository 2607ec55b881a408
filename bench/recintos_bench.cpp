// Polygon measures against Boost.Geometry on the same 10^6-vertex polygon, and
// the linear removal of redundant vertices.
#include <benchmark/benchmark.h>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

#include "listas.h"
#include "pointlib.h"
#include "recintos.h"

namespace bg = boost::geometry;

namespace {

using PuntoBoost = bg::model::d2::point_xy<double>;
// Clockwise, open: the same vertex order and closure as our polygons.
using PoligonoBoost = bg::model::polygon<PuntoBoost, true, false>;

// 10^6 vertices; RECINTOS_N=100000 gives a polygon that fits in the cache.
const size_t N = std::getenv("RECINTOS_N") != nullptr ? std::strtoul(std::getenv("RECINTOS_N"), nullptr, 10)
                                                       : 1000000;

// A star-shaped simple polygon, clockwise.
std::vector<std::pair<double, double>> estrella(size_t n)
{
    // The seed is fixed because nuestro and de_boost each call this function on their own: the
    // same n must give both libraries the same vertices.
    std::mt19937 azar(42);
    std::uniform_real_distribution<double> radio(50, 100);
    std::vector<std::pair<double, double>> v;
    v.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        // The minus sign makes the order clockwise: with n = 4, i = 1 gives -pi/2, the point
        // straight below the centre. The angle only ever decreases and the radius stays at 50 or
        // more, so edges cannot cross however much the radius jumps.
        const double ang = -2 * M_PI * static_cast<double>(i) / static_cast<double>(n);
        const double r = radio(azar);
        v.emplace_back(1000 + r * std::cos(ang), 2000 + r * std::sin(ang));
    }
    return v;
}

lista_t* nuestro(size_t n)
{
    lista_t* r = crealistaConTipo("struct punto_t");
    for (const auto& [x, y] : estrella(n))
        l_ins_colaConTipo(creapunto(x, y), r, "struct punto_t");
    return r;
}

PoligonoBoost de_boost(size_t n)
{
    // No bg::correct is needed: the vertices arrive clockwise and the first is not repeated, as
    // PoligonoBoost declares.
    PoligonoBoost p;
    for (const auto& [x, y] : estrella(n))
        bg::append(p.outer(), PuntoBoost(x, y));
    return p;
}

void BM_Recinto_AreaYCentroide(benchmark::State& state)
{
    lista_t* r = nuestro(N);
    // Created once and overwritten in each round, so the loop does not time its allocation.
    punto_t* g = creapunto(0, 0);
    for (auto _ : state) {
        double a = r_area_y_centrog(r, g);
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(g->x);
    }
    p_libera(&g);
    r_destruir(&r);
}
BENCHMARK(BM_Recinto_AreaYCentroide)->Unit(benchmark::kMillisecond);

void BM_Boost_AreaYCentroide(benchmark::State& state)
{
    const PoligonoBoost p = de_boost(N);
    for (auto _ : state) {
        // Boost needs two calls, each with its own walk over the vertices, for what
        // r_area_y_centrog returns from one.
        double a = bg::area(p);
        PuntoBoost c;
        bg::centroid(p, c);
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(c);
    }
}
BENCHMARK(BM_Boost_AreaYCentroide)->Unit(benchmark::kMillisecond);

void BM_Recinto_Extremos(benchmark::State& state)
{
    lista_t* r = nuestro(N);
    for (auto _ : state) {
        double d[4];
        r_dimensiones_sin_redondear(&d[0], &d[1], &d[2], &d[3], r);
        benchmark::DoNotOptimize(d);
    }
    r_destruir(&r);
}
BENCHMARK(BM_Recinto_Extremos)->Unit(benchmark::kMillisecond);

void BM_Boost_Envelope(benchmark::State& state)
{
    const PoligonoBoost p = de_boost(N);
    for (auto _ : state) {
        bg::model::box<PuntoBoost> caja;
        bg::envelope(p, caja);
        benchmark::DoNotOptimize(caja);
    }
}
BENCHMARK(BM_Boost_Envelope)->Unit(benchmark::kMillisecond);

// A square whose sides are cut in many collinear pieces, with repeats: every
// piece but the corners goes; linear in the number of vertices.
lista_t* lados_troceados(size_t n)
{
    lista_t* r = crealistaConTipo("struct punto_t");
    // Integer division: n = 1024 gives 256 pieces per side. The repeats below add 86 more, so the
    // list holds 4 * 342 = 1368 points. With n below 4 it stays empty.
    const size_t por_lado = n / 4;
    // The first corner is listed again at the end so that lado + 1 is valid for the fourth side.
    const double esquinas[5][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (int lado = 0; lado < 4; ++lado) {
        for (size_t i = 0; i < por_lado; ++i) {
            // t stays below 1, so a side never emits its end corner; the next side does so with t
            // = 0.
            const double t = static_cast<double>(i) / static_cast<double>(por_lado);
            const double x = esquinas[lado][0] + t * (esquinas[lado + 1][0] - esquinas[lado][0]);
            const double y = esquinas[lado][1] + t * (esquinas[lado + 1][1] - esquinas[lado][1]);
            l_ins_colaConTipo(creapunto(x * 1000, y * 1000), r, "struct punto_t");
            // i = 0 is included, so the corners are repeated as well as the points between them.
            if (i % 3 == 0)
                l_ins_colaConTipo(creapunto(x * 1000, y * 1000), r, "struct punto_t");
        }
    }
    return r;
}

void BM_Recinto_EliminarContenidos(benchmark::State& state)
{
    const size_t n = static_cast<size_t>(state.range(0));
    for (auto _ : state) {
        // The call works on the list in place, so each round needs a new one; building and
        // destroying it stay outside the measured time.
        state.PauseTiming();
        lista_t* r = lados_troceados(n);
        state.ResumeTiming();
        r_eliminar_contenidos(r, CIERTO);
        state.PauseTiming();
        r_destruir(&r);
        state.ResumeTiming();
    }
    // The fit uses the requested n, not the longer list with repeats; the ratio is about 4/3 at
    // each size, so linear growth still shows as linear.
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Recinto_EliminarContenidos)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 18)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
