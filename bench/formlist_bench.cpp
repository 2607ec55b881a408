// The listing formatter: time against input size (10^4, 10^5 and 10^6 input
// strings of mixed paragraphs, lists and tables should grow linearly), and
// against GNU fmt -w 80 | pr -l 66 -w 80 on the same 10^5 plain paragraphs
// (the nearest tools that wrap and paginate), run in the same process.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "formlist.h"
#include "listvec.h"

namespace {

const char* const PALABRAS[] = {"forjado", "de", "hormigón", "armado", "con", "vigas", "planas", "y",
                                "viguetas", "pretensadas", "la", "carga", "total", "es", "uniforme", "sobre",
                                "cada", "vano", "del", "edificio"};

// A paragraph of about 60 words (some 400 characters), different for each n.
std::string parrafo(u32 n)
{
    std::string s;
    for (u32 i = 0; i < 60; ++i) {
        if (i > 0)
            s.push_back(' ');
        s += PALABRAS[(n * 7 + i * 3 + i / 5) % 20];
    }
    return s;
}

// Mixed markup: paragraph groups, a list and a small table, repeated up to n strings.
CADENA marcado_mixto(u32 n)
{
    CADENA m = arr_CreaCADENA(0);
    u32 k = 0;
    auto anade = [&](const std::string& s) {
        arr_AppendCADENA(m, s.c_str());
        ++k;
    };
    anade("\x1B" "CP");
    anade("Listado de prueba");
    anade("\x1B" "FP");
    for (u32 u = 0; k < n; ++u) {
        anade("\x1B" "CJ");
        for (u32 p = 0; p < 3; ++p) {
            anade(p == 1 ? "D " : "I ");
            anade(parrafo(u + p));
        }
        anade("\x1B" "FJ");
        anade("\x1B" "CI");
        for (u32 p = 0; p < 3; ++p)
            anade(parrafo(u + 7 * p).substr(0, 120));
        anade("\x1B" "FI");
        for (const char* s : {"\x1B" "CT", "I", "1", "3", "0", "1", "3", "0"})
            anade(s);
        for (u32 f = 0; f < 4; ++f)
            for (u32 c = 0; c < 4; ++c) {
                for (const char* s : {"T", "I"})
                    anade(s);
                anade(std::to_string(f));
                anade(std::to_string(c));
                anade("0");
                anade(f == 0 ? "Columna" : std::to_string(u * 13 + f * c));
            }
        for (const char* s : {"C", "0", "F", "0", "\x1B" "FT", ""})
            anade(s);
    }
    return m;
}

void BM_ListadoMixto(benchmark::State& state)
{
    CADENA marcado = marcado_mixto(static_cast<u32>(state.range(0)));
    for (auto _ : state) {
        CADENA lineas = arr_CreaCADENA(0);
        formlist_FormateaTexto(marcado, lineas, 66, 80, FORMLIST_PANTALLA, nullptr, nullptr);
        benchmark::DoNotOptimize(arr_NumElemsCADENA(lineas));
        arr_DestruyeCADENA(&lineas);
    }
    // Seconds per input string.
    state.counters["por_cadena"] = benchmark::Counter(arr_NumElemsCADENA(marcado),
                                                      benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
    arr_DestruyeCADENA(&marcado);
}
BENCHMARK(BM_ListadoMixto)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

const u32 PARRAFOS = 100000;

// The plain paragraphs, separated by empty lines, as the formatter reads them.
CADENA parrafos_planos()
{
    CADENA m = arr_CreaCADENA(0);
    for (u32 i = 0; i < PARRAFOS; ++i) {
        arr_AppendCADENA(m, parrafo(i).c_str());
        arr_AppendCADENA(m, "");
    }
    return m;
}

void BM_ParrafosFormlist(benchmark::State& state)
{
    CADENA marcado = parrafos_planos();
    for (auto _ : state) {
        CADENA lineas = arr_CreaCADENA(0);
        formlist_FormateaTexto(marcado, lineas, 66, 80, FORMLIST_PANTALLA, nullptr, nullptr);
        benchmark::DoNotOptimize(arr_NumElemsCADENA(lineas));
        arr_DestruyeCADENA(&lineas);
    }
    arr_DestruyeCADENA(&marcado);
}
BENCHMARK(BM_ParrafosFormlist)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same paragraphs in a file, through fmt and pr in a shell pipeline.
void BM_ParrafosFmtPr(benchmark::State& state)
{
    char ruta[] = "/tmp/formlist_bench_XXXXXX";
    int fd = mkstemp(ruta);
    if (fd < 0) {
        state.SkipWithError("no temporary file");
        return;
    }
    FILE* f = fdopen(fd, "w");
    for (u32 i = 0; i < PARRAFOS; ++i)
        std::fprintf(f, "%s\n\n", parrafo(i).c_str());
    std::fclose(f);
    const std::string orden = std::string("fmt -w 80 < ") + ruta + " | pr -l 66 -w 80 > /dev/null";
    for (auto _ : state) {
        if (std::system(orden.c_str()) != 0) {
            state.SkipWithError("fmt | pr failed");
            break;
        }
    }
    unlink(ruta);
}
BENCHMARK(BM_ParrafosFmtPr)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
