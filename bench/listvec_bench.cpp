// Appending 10^6 strings to a string array and reading them back, against
// std::vector<std::string> doing the same. Two text lengths: short codes
// (which std::string keeps inline, without a heap block) and listing lines.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "listvec.h"

namespace {

constexpr int k_num = 1000000;

const std::vector<std::string>& entradas(size_t longitud)
{
    static std::vector<std::string> cortas, largas;
    auto& v = longitud <= 15 ? cortas : largas;
    if (v.empty()) {
        v.reserve(k_num);
        char buf[32];
        for (int i = 0; i < k_num; ++i) {
            std::snprintf(buf, sizeof buf, "E%08d", i);
            std::string s(buf);
            while (s.size() < longitud)
                s += ' ';
            v.push_back(s);
        }
    }
    return v;
}

void BM_CADENA(benchmark::State& state)
{
    const auto& in = entradas(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        CADENA a = arr_CreaCADENA(0);
        for (const auto& s : in)
            arr_AppendCADENA(a, s.c_str());
        size_t suma = 0;
        u32 n = arr_NumElemsCADENA(a);
        for (u32 i = 0; i < n; ++i)
            suma += static_cast<unsigned char>(arr_GetCADENA(a, i)[1]);
        benchmark::DoNotOptimize(suma);
        arr_DestruyeCADENA(&a);
    }
    state.SetItemsProcessed(state.iterations() * k_num);
}

void BM_VectorString(benchmark::State& state)
{
    const auto& in = entradas(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        std::vector<std::string> a;
        for (const auto& s : in)
            a.push_back(s.c_str());  // from a C string, as the array is given one
        size_t suma = 0;
        for (size_t i = 0; i < a.size(); ++i)
            suma += static_cast<unsigned char>(a[i].c_str()[1]);
        benchmark::DoNotOptimize(suma);
    }
    state.SetItemsProcessed(state.iterations() * k_num);
}

}  // namespace

BENCHMARK(BM_CADENA)->Arg(9)->Arg(80)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VectorString)->Arg(9)->Arg(80)->Unit(benchmark::kMillisecond);
