// The string layer's formatter against the C library's snprintf on the same
// formats. Ours returns a new string from the memory layer (and the bench
// frees it); the snprintf side writes into a stack buffer, with no allocation
// at all, so the ratio is a bound on our cost.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ravostr.h"

namespace {

// The same values in every case; both sides read them through volatile so
// nothing is folded at compile time.
volatile int g_entero = 123456;
volatile double g_real = 3.14159265358979;
volatile double g_x = 1234.5678, g_y = -0.000123;
const char* volatile g_texto = "Listado de mediciones";

void BM_Formatea_Mixto(benchmark::State& state)
{
    for (auto _ : state) {
        char* s = nousar_formatea("%s: %d partidas, %.2f EUR, %5.1f%%", g_texto, g_entero, g_real * 1000, g_real);
        benchmark::DoNotOptimize(s);
        ravostr_destruye(&s);
    }
}

void BM_Snprintf_Mixto(benchmark::State& state)
{
    char buffer[256];
    for (auto _ : state) {
        std::snprintf(buffer, sizeof buffer, "%s: %d partidas, %.2f EUR, %5.1f%%", g_texto, g_entero, g_real * 1000,
                      g_real);
        benchmark::DoNotOptimize(buffer);
    }
}

void BM_Formatea_Punto(benchmark::State& state)
{
    for (auto _ : state) {
        char* s = nousar_formatea("%s(%.8f, %.8f)", ", ", g_x, g_y);
        benchmark::DoNotOptimize(s);
        ravostr_destruye(&s);
    }
}

void BM_Snprintf_Punto(benchmark::State& state)
{
    char buffer[256];
    for (auto _ : state) {
        std::snprintf(buffer, sizeof buffer, "%s(%.8f, %.8f)", ", ", g_x, g_y);
        benchmark::DoNotOptimize(buffer);
    }
}

void BM_Formatea_G(benchmark::State& state)
{
    for (auto _ : state) {
        char* s = nousar_formatea("(%g, %g) %e", g_x, g_y, g_real);
        benchmark::DoNotOptimize(s);
        ravostr_destruye(&s);
    }
}

void BM_Snprintf_G(benchmark::State& state)
{
    char buffer[256];
    for (auto _ : state) {
        std::snprintf(buffer, sizeof buffer, "(%g, %g) %e", g_x, g_y, g_real);
        benchmark::DoNotOptimize(buffer);
    }
}

void BM_Formatea_Enteros(benchmark::State& state)
{
    for (auto _ : state) {
        // %ld is the 32-bit long of the dialect: snprintf's %d.
        char* s = nousar_formatea("%s%04d.DXF %ld %08x %-6u|", "plano", g_entero % 10000, g_entero, g_entero, g_entero);
        benchmark::DoNotOptimize(s);
        ravostr_destruye(&s);
    }
}

void BM_Snprintf_Enteros(benchmark::State& state)
{
    char buffer[256];
    for (auto _ : state) {
        std::snprintf(buffer, sizeof buffer, "%s%04d.DXF %d %08x %-6u|", "plano", g_entero % 10000, g_entero, g_entero,
                      g_entero);
        benchmark::DoNotOptimize(buffer);
    }
}

// What a caller of snprintf pays for a new string of its own, as ours gives.
void BM_SnprintfNueva_Enteros(benchmark::State& state)
{
    char buffer[256];
    for (auto _ : state) {
        int n = std::snprintf(buffer, sizeof buffer, "%s%04d.DXF %d %08x %-6u|", "plano", g_entero % 10000, g_entero,
                              g_entero, g_entero);
        char* s = static_cast<char*>(std::malloc(static_cast<size_t>(n) + 1));
        std::memcpy(s, buffer, static_cast<size_t>(n) + 1);
        benchmark::DoNotOptimize(s);
        std::free(s);
    }
}

void BM_Formatea_Utf16(benchmark::State& state)
{
    for (auto _ : state) {
        char16_t* s = copiaforu_nousar_formatea(u"%s: %d partidas, %.2f EUR", u"Listado de mediciones", g_entero,
                                                g_real * 1000);
        benchmark::DoNotOptimize(s);
        widestr_nousar_destruye(&s, "bench", __LINE__);
    }
}

void BM_Snprintf_Utf16Equivalente(benchmark::State& state)
{
    char buffer[256];
    for (auto _ : state) {
        std::snprintf(buffer, sizeof buffer, "%s: %d partidas, %.2f EUR", g_texto, g_entero, g_real * 1000);
        benchmark::DoNotOptimize(buffer);
    }
}

}  // namespace

BENCHMARK(BM_Formatea_Mixto);
BENCHMARK(BM_Snprintf_Mixto);
BENCHMARK(BM_Formatea_Punto);
BENCHMARK(BM_Snprintf_Punto);
BENCHMARK(BM_Formatea_G);
BENCHMARK(BM_Snprintf_G);
BENCHMARK(BM_Formatea_Enteros);
BENCHMARK(BM_Snprintf_Enteros);
BENCHMARK(BM_SnprintfNueva_Enteros);
BENCHMARK(BM_Formatea_Utf16);
BENCHMARK(BM_Snprintf_Utf16Equivalente);
