// The segment clipping predicate against Boost.Geometry's intersects(segment, box):
// 10^7 calls per iteration over a fixed ring of segments around one window.
#include <benchmark/benchmark.h>

#include <boost/geometry.hpp>
#include <cstdio>
#include <random>
#include <vector>

#include "rectclip.h"
#include "tolvano.h"

namespace {

namespace bg = boost::geometry;
using Punto = bg::model::d2::point_xy<double>;
using Segmento = bg::model::segment<Punto>;
using Caja = bg::model::box<Punto>;

constexpr int kLlamadas = 10'000'000;
constexpr size_t kAnillo = 4096;  // a power of two: the index is a mask
constexpr double kXmin = 0, kYmin = 0, kXmax = 100, kYmax = 60;

struct Linea {
    double x1, y1, x2, y2;
};

// Drawing-like segments: half at any slope, a quarter horizontal and a
// quarter vertical, with ends spread over three times the window, so some
// lie inside, some cross and some miss.
const std::vector<Linea>& lineas()
{
    static const std::vector<Linea> v = [] {
        std::mt19937_64 gen(20240611);
        std::uniform_real_distribution<double> x(-100, 200);
        std::uniform_real_distribution<double> y(-60, 120);
        std::vector<Linea> r;
        for (size_t i = 0; i < kAnillo; ++i) {
            Linea l{x(gen), y(gen), x(gen), y(gen)};
            if (i % 4 == 1)
                l.y2 = l.y1;
            else if (i % 4 == 3)
                l.x2 = l.x1;
            r.push_back(l);
        }
        // Both sides must give the same answers (no segment here touches the
        // window from outside, where the two differ by design).
        rec_t* rec = rec_CreaDefinido(kXmin, kYmin, kXmax, kYmax);
        const Caja caja(Punto(kXmin, kYmin), Punto(kXmax, kYmax));
        size_t distintas = 0;
        size_t dentro = 0;
        for (const Linea& l : r) {
            const bool nuestra = rectclip_hay_clipping_linea(rec, l.x1, l.y1, l.x2, l.y2) == CIERTO;
            const bool suya = bg::intersects(Segmento(Punto(l.x1, l.y1), Punto(l.x2, l.y2)), caja);
            distintas += nuestra != suya;
            dentro += nuestra;
        }
        rec_Destruye(&rec);
        std::fprintf(stderr, "segments: %zu, clipping: %zu, answers that differ: %zu\n", r.size(), dentro, distintas);
        return r;
    }();
    return v;
}

void BM_RectclipHayClippingLinea(benchmark::State& state)
{
    const std::vector<Linea>& v = lineas();
    rec_t* rec = rec_CreaDefinido(kXmin, kYmin, kXmax, kYmax);
    for (auto _ : state) {
        u32 n = 0;
        for (int i = 0; i < kLlamadas; ++i) {
            const Linea& l = v[static_cast<size_t>(i) & (kAnillo - 1)];
            n += rectclip_hay_clipping_linea(rec, l.x1, l.y1, l.x2, l.y2);
        }
        benchmark::DoNotOptimize(n);
    }
    rec_Destruye(&rec);
}
BENCHMARK(BM_RectclipHayClippingLinea)->Unit(benchmark::kMillisecond);

void BM_BoostIntersectsSegmentBox(benchmark::State& state)
{
    const std::vector<Linea>& v = lineas();
    const Caja caja(Punto(kXmin, kYmin), Punto(kXmax, kYmax));
    for (auto _ : state) {
        u32 n = 0;
        for (int i = 0; i < kLlamadas; ++i) {
            const Linea& l = v[static_cast<size_t>(i) & (kAnillo - 1)];
            n += bg::intersects(Segmento(Punto(l.x1, l.y1), Punto(l.x2, l.y2)), caja) ? 1u : 0u;
        }
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_BoostIntersectsSegmentBox)->Unit(benchmark::kMillisecond);

}  // namespace
