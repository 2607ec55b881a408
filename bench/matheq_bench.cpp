// A formula of a few hundred tokens typeset into a metafile: texts measured
// with the faces' advance widths (FreeType, the faces read once per process)
// against the estimate of half the height per character, in one process.
// The tree dump every call appends goes to a scratch temporary directory.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../platform/widgetry_fuentes_int.h"
#include "matheq.h"
#include "widgetry.h"

namespace {

// Fractions, roots, sums with limits, indices and Greek letters: 8 blocks of
// 52 tokens, 417 in all.
std::string formula()
{
    std::string f;
    for (int i = 0; i < 8; ++i)
        f += "sum from {i=1} to {n} {{x_i}^2 over {a + b}} + sqrt {%alpha + %beta_k} - "
             "left ( {m times q} over {W - i} right ) + ";
    return f + "z";
}

// The dump file grows with every call: it lives in a folder of its own, removed at the end.
struct Temporal {
    std::string dir;
    Temporal()
    {
        char plantilla[] = "/tmp/matheq_bench_XXXXXX";
        if (::mkdtemp(plantilla) != nullptr) dir = plantilla, ::setenv("TMPDIR", plantilla, 1);
    }
    ~Temporal()
    {
        std::error_code ec;
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
};

void dibuja(benchmark::State& state, bool estimada)
{
    static Temporal temporal;
    static const std::string f = formula();
    widgetry_fnt::pon_medida_estimada(estimada);
    for (auto _ : state) {
        HENHMETAFILE mf = nullptr;
        if (matheq_se_dibuja_ecuacion(f.c_str(), &mf, nullptr) != CIERTO) {
            state.SkipWithError("syntax error");
            break;
        }
        benchmark::DoNotOptimize(mf);
        DeleteEnhMetaFile(mf);
    }
    widgetry_fnt::pon_medida_estimada(false);
}

void BM_Matheq_Caras(benchmark::State& state) { dibuja(state, false); }
void BM_Matheq_Estimada(benchmark::State& state) { dibuja(state, true); }

BENCHMARK(BM_Matheq_Caras)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Matheq_Estimada)->Unit(benchmark::kMicrosecond);

}  // namespace
