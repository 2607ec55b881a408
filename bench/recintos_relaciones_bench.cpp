// Point in polygon against Boost.Geometry on the same 10^5-vertex polygon, and
// the growth of the glued-edge search: the box index against trying every pair.
#include <benchmark/benchmark.h>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/ring.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <utility>
#include <vector>

#include "../geometry/recintos_int.h"
#include "listas.h"
#include "pointlib.h"
#include "recintos.h"

namespace bg = boost::geometry;

namespace {

using PuntoBoost = bg::model::d2::point_xy<double>;
// Clockwise and open: the vertex order and closure of our polygons.
using AnilloBoost = bg::model::ring<PuntoBoost, true, false>;
using Vertices = std::vector<std::pair<double, double>>;

constexpr size_t N_PUNTO_DENTRO = 100000;

// A star-shaped simple polygon, clockwise.
Vertices estrella(size_t n)
{
    std::mt19937 azar(42);
    std::uniform_real_distribution<double> radio(50, 100);
    Vertices v;
    v.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        const double ang = -2 * M_PI * static_cast<double>(i) / static_cast<double>(n);
        const double r = radio(azar);
        v.emplace_back(1000 + r * std::cos(ang), 2000 + r * std::sin(ang));
    }
    return v;
}

lista_t* lista_de(const Vertices& v)
{
    lista_t* r = crealistaConTipo("struct punto_t");
    for (const auto& [x, y] : v)
        l_ins_colaConTipo(creapunto(x, y), r, "struct punto_t");
    return r;
}

// Points inside (within radius 50), outside (beyond 100) and in the ragged band between.
std::vector<punto_t> consultas()
{
    std::mt19937 azar(3);
    std::uniform_real_distribution<double> radio(0, 120), angulo(0, 2 * M_PI);
    std::vector<punto_t> p(64);
    for (auto& q : p) {
        const double r = radio(azar), a = angulo(azar);
        q = {1000 + r * std::cos(a), 2000 + r * std::sin(a)};
    }
    return p;
}

// The queries both sides are timed on: those that ours does not find within
// 1e-5 of the border (the spikes of the star leave a few that close), on which
// both must agree.
std::vector<punto_t> consultas_comprobadas(const lista_t* r, const AnilloBoost& anillo)
{
    std::vector<punto_t> qs;
    for (const punto_t& q : consultas()) {
        const i32 nuestra = r_punto_dentro(&q, r);
        if (nuestra == 2)
            continue;
        if ((nuestra == 1) != bg::within(PuntoBoost(q.x, q.y), anillo)) {
            std::fprintf(stderr, "answers differ at (%g, %g)\n", q.x, q.y);
            std::abort();
        }
        qs.push_back(q);
    }
    return qs;
}

struct Caso {
    lista_t* rec;
    AnilloBoost anillo;  // a std::vector of the same points
    std::vector<punto_t> qs;

    Caso() : rec(lista_de(estrella(N_PUNTO_DENTRO)))
    {
        for (const auto& [x, y] : estrella(N_PUNTO_DENTRO))
            anillo.emplace_back(x, y);
        qs = consultas_comprobadas(rec, anillo);
    }
    ~Caso() { r_destruir(&rec); }
};

void BM_PuntoDentro_recintos(benchmark::State& state)
{
    const Caso c;
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(r_punto_dentro(&c.qs[i++ % c.qs.size()], c.rec));
    state.counters["consultas"] = static_cast<double>(c.qs.size());
}
BENCHMARK(BM_PuntoDentro_recintos)->Unit(benchmark::kMicrosecond);

void BM_PuntoDentro_boost(benchmark::State& state)
{
    const Caso c;
    size_t i = 0;
    for (auto _ : state) {
        const punto_t& q = c.qs[i++ % c.qs.size()];
        benchmark::DoNotOptimize(bg::within(PuntoBoost(q.x, q.y), c.anillo));
    }
    state.counters["consultas"] = static_cast<double>(c.qs.size());
}
BENCHMARK(BM_PuntoDentro_boost)->Unit(benchmark::kMicrosecond);

// Two polygons of n vertices that meet along a wavy line, their facing sides
// parallel and 0.05 apart: close enough for every facing pair to be tried,
// too far to be glued, so the search runs to the end.
std::pair<lista_t*, lista_t*> ondas_enfrentadas(size_t n)
{
    Vertices abajo, arriba;
    const size_t en_onda = n - 2;
    for (size_t i = 0; i < en_onda; ++i) {
        const double x = static_cast<double>(i);
        const double y = 3.0 * std::sin(x * 0.37);
        abajo.emplace_back(x, y);
        arriba.emplace_back(x, y + 0.05);
    }
    const double fin = static_cast<double>(en_onda - 1);
    abajo.emplace_back(fin, -10);
    abajo.emplace_back(0, -10);
    arriba.emplace_back(fin, 10);
    arriba.emplace_back(0, 10);
    return {lista_de(abajo), lista_de(arriba)};
}

template <bool_t (*Buscar)(const lista_t*, const lista_t*, punto_t*)>
void BM_Pegados(benchmark::State& state)
{
    auto [a, b] = ondas_enfrentadas(static_cast<size_t>(state.range(0)));
    punto_t salida[4];
    for (auto _ : state)
        benchmark::DoNotOptimize(Buscar(a, b, salida));
    if (Buscar(a, b, salida) != FALSO)
        state.SkipWithError("the wavy polygons must not be glued");
    state.SetComplexityN(state.range(0));
    r_destruir(&a);
    r_destruir(&b);
}

// One of the wavy polygons against itself: no two of its edges are glued.
template <bool_t (*Buscar)(const lista_t*, const lista_t*, punto_t*)>
void BM_PegadosConsigoMismo(benchmark::State& state)
{
    auto [a, b] = ondas_enfrentadas(static_cast<size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Buscar(a, nullptr, nullptr));
    if (Buscar(a, nullptr, nullptr) != FALSO)
        state.SkipWithError("the wavy polygon must not be glued to itself");
    state.SetComplexityN(state.range(0));
    r_destruir(&a);
    r_destruir(&b);
}

BENCHMARK_TEMPLATE(BM_Pegados, r_recintos_tienen_segmentos_pegados)
    ->RangeMultiplier(2)
    ->Range(1 << 10, 1 << 16)
    ->Arg(10000)
    ->Complexity(benchmark::oNLogN)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Pegados, recintos_segmentos_pegados_exhaustiva)
    ->RangeMultiplier(2)
    ->Range(1 << 10, 1 << 13)
    ->Arg(10000)
    ->Complexity(benchmark::oNSquared)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_PegadosConsigoMismo, r_recintos_tienen_segmentos_pegados)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 16)
    ->Arg(10000)
    ->Complexity(benchmark::oNLogN)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_PegadosConsigoMismo, recintos_segmentos_pegados_exhaustiva)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 12)
    ->Arg(10000)
    ->Complexity(benchmark::oNSquared)
    ->Unit(benchmark::kMillisecond);

}  // namespace
