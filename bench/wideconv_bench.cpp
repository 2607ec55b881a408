// Windows-1252 to UTF-16 of a 1 MB text: the table lookup of the conversion
// layer against one iconv call over the whole text.
#include <benchmark/benchmark.h>

#include <iconv.h>

#include <string>
#include <vector>

#include "ravostr.h"
#include "wideconv.h"

namespace {

// 1 MB of Spanish-looking Windows-1252 text with accents, the euro and line ends.
const std::string& texto()
{
    static const std::string t = [] {
        // A hex escape takes in every hex digit that follows it, so each one here is followed by a
        // character that is not one, such as the n after \xF3. Keep that when editing the text.
        const char* trozo = "Partida 01.02: hormig\xF3n armado HA-25 en cimentaci\xF3n, 125,40 \x80/m\xB3 (a\xF1o 2024)\r\n";
        std::string s;
        while (s.size() < (1u << 20))
            s += trozo;
        // The loop can overshoot by part of a piece. The cut to exactly 1,048,576 bytes can fall
        // anywhere, because each Windows-1252 character is a single byte.
        s.resize(1u << 20);
        return s;
    }();
    return t;
}

void BM_Wideconv_1252_a_UTF16(benchmark::State& state)
{
    const std::string& t = texto();
    for (auto _ : state) {
        char16_t* u = wideconv_a_utf16(WIDECONV_CP_1252, t.c_str());
        benchmark::DoNotOptimize(u);
        // Each call hands back a string that must be released, so this time includes releasing it,
        // while the iconv side reuses one buffer.
        widestr_nousar_destruye(&u, "bench", __LINE__);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(t.size()));
}

void BM_Iconv_1252_a_UTF16(benchmark::State& state)
{
    const std::string& t = texto();
    iconv_t cd = iconv_open("UTF-16LE", "CP1252");
    // Each Windows-1252 character becomes at most one 16-bit unit, so 1,048,576 input bytes need
    // up to 2,097,152 here, with two to spare.
    std::vector<char> salida(t.size() * 2 + 2);
    for (auto _ : state) {
        // iconv moves both pointers and lowers both counts as it converts, so all four are set
        // again on each pass; otherwise the second pass would find no input left.
        char* pe = const_cast<char*>(t.data());
        size_t ne = t.size();
        char* ps = salida.data();
        size_t ns = salida.size();
        // The call with null buffers puts the descriptor back in its initial state before it is
        // reused.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        size_t r = iconv(cd, &pe, &ne, &ps, &ns);
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(salida.data());
    }
    iconv_close(cd);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(t.size()));
}

void BM_Wideconv_UTF16_a_1252(benchmark::State& state)
{
    // Converted once outside the loop, so that only the way back to Windows-1252 is timed.
    char16_t* u = wideconv_a_utf16(WIDECONV_CP_1252, texto().c_str());
    for (auto _ : state) {
        char* a = wideconv_de_utf16(WIDECONV_CP_1252, u);
        benchmark::DoNotOptimize(a);
        ravostr_destruye(&a);
    }
    widestr_nousar_destruye(&u, "bench", __LINE__);
    // Counts the Windows-1252 bytes, not the UTF-16 ones, so the rate compares directly with the
    // other two benchmarks.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(texto().size()));
}

}  // namespace

BENCHMARK(BM_Wideconv_1252_a_UTF16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Iconv_1252_a_UTF16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Wideconv_UTF16_a_1252)->Unit(benchmark::kMicrosecond);
