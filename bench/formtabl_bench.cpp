// Rendering a table with a rule under every row: 10 data columns, a header
// row, and rows 1000 to 8000. With the borders indexed by boundary the time
// per row stays flat (a scan of every border line for every junction would
// grow with the rows).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "../listings/formtabl_int.h"
#include "listvec.h"
#include "ravomem.h"

namespace {

const u32 COLUMNAS = 10;

CADENA marcado_tabla(u32 filas)
{
    CADENA m = arr_CreaCADENA(0);
    auto anade = [&](const std::string& s) { arr_AppendCADENA(m, s.c_str()); };
    for (const char* s : {"\x1B" "CT", "I", "1"})
        anade(s);
    anade(std::to_string(filas));
    for (const char* s : {"0", "0"})
        anade(s);
    anade(std::to_string(COLUMNAS));
    anade("0");
    auto celda = [&](const char* letra, const char* justif, u32 f, u32 c, const std::string& texto) {
        anade(letra);
        anade(justif);
        anade(std::to_string(f));
        anade(std::to_string(c));
        anade("0");
        anade(texto);
    };
    for (u32 c = 0; c < COLUMNAS; ++c)
        celda("T", "C", 0, c, "Col " + std::to_string(c));
    for (u32 f = 1; f <= filas; ++f)
        for (u32 c = 0; c < COLUMNAS; ++c)
            celda("N", "P", f, c, std::to_string(f * 7 + c) + "." + std::to_string(c));
    for (const char* s : {"C", "0", "F", "0", "\x1B" "FT"})
        anade(s);
    return m;
}

void destruye_parte(void** p)
{
    auto* t = static_cast<tabla_listado_t*>(*p);
    formtabl_DestruyeTablaListado(&t);
    *p = nullptr;
}

void BM_TablaConRayas(benchmark::State& state)
{
    const u32 filas = static_cast<u32>(state.range(0));
    CADENA marcado = marcado_tabla(filas);
    for (auto _ : state) {
        PunteroConTipo partes = arr_CreaPunteroConTipo(0);
        PunteroConTipo grupos = arr_CreaPunteroConTipo(0);
        u32 indice = 0;
        u16 r = formtabl_FormateaTabla(&indice, 200, marcado, partes, grupos, 0, nullptr);
        benchmark::DoNotOptimize(r);
        arr_DestruyeEstructurasConTipo(&partes, destruye_parte);
        arr_DestruyeEstructurasConTipo(&grupos, nullptr);
    }
    // Seconds per table row.
    state.counters["por_fila"] =
        benchmark::Counter(filas, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    arr_DestruyeCADENA(&marcado);
}
BENCHMARK(BM_TablaConRayas)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);

}  // namespace
