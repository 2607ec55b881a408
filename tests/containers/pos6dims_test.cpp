/*
 * Checks the mapping between six indices, each below its own count, and one 32-bit position in
 * which the sixth index varies fastest. The helpers posicion and indices unpack arrays into the
 * long argument lists, and one table drives both directions. The other tests pass bad indices,
 * counts, positions or outputs and expect a report, with zeros where a result is checked.
 */
#include <gtest/gtest.h>

#include <array>

#include "captura.h"
#include "pos6dims.h"

namespace {

using Seis = std::array<u32, 6>;

u32 posicion(const Seis& f, const Seis& d)
{
    return pos6dims_posicion_valor(f[0], d[0], f[1], d[1], f[2], d[2], f[3], d[3], f[4], d[4], f[5], d[5]);
}

Seis indices(u32 pos, const Seis& d)
{
    Seis f;
    // 99 marks an output that the call failed to write.
    f.fill(99);
    pos6dims_indices_posicion(pos, &f[0], d[0], &f[1], d[1], &f[2], d[2], &f[3], d[3], &f[4], d[4], &f[5], d[5]);
    return f;
}

}  // namespace

TEST(Pos6dims, PositionsAndIndicesGoBothWays)
{
    CapturaInformes captura;
    struct Caso {
        Seis filas, dims;
        u32 pos;
    };
    // Each index is weighted by the product of the counts after it: {1, 2, 3} over {2, 3, 4} gives
    // 1 * 12 + 2 * 4 + 3 = 23.
    const Caso casos[] = {
        {{1, 0, 0, 0, 0, 1}, {2, 2, 2, 2, 2, 2}, 33},
        {{0, 0, 0, 0, 0, 0}, {2, 2, 2, 2, 2, 2}, 0},
        {{1, 1, 1, 1, 1, 1}, {2, 2, 2, 2, 2, 2}, 63},
        {{0, 0, 0, 1, 2, 3}, {1, 1, 1, 2, 3, 4}, 23},
        {{4, 0, 0, 0, 0, 0}, {5, 1, 1, 1, 1, 1}, 4},
        {{2, 1, 0, 6, 0, 9}, {3, 2, 1, 7, 1, 10}, 2 * 140 + 1 * 70 + 6 * 10 + 9},
        // The last position when the count of positions just fits in 32 bits.
        {{65534, 65536, 0, 0, 0, 0}, {65535, 65537, 1, 1, 1, 1}, 4294967294u},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(posicion(c.filas, c.dims), c.pos);
        EXPECT_EQ(indices(c.pos, c.dims), c.filas) << c.pos;
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(Pos6dims, IndexNotBelowItsCountIsReportedByNumber)
{
    CapturaInformes captura;
    posicion({0, 0, 3, 0, 0, 0}, {2, 2, 3, 2, 2, 2});
    // Both bad indices are reported, so checking goes on after the first one.
    posicion({2, 0, 0, 0, 0, 5}, {2, 2, 2, 2, 2, 2});
    ASSERT_EQ(captura.cuenta(), 3u) << captura.resumen();
    EXPECT_EQ(captura.informes()[0].condicion, "fila3 < num_dim3");
    EXPECT_EQ(captura.informes()[1].condicion, "fila1 < num_dim1");
    EXPECT_EQ(captura.informes()[2].condicion, "fila6 < num_dim6");
    EXPECT_EQ(captura.informes()[0].etiqueta, "pos6dims.c (TOLVANO2.DLL)");
}

TEST(Pos6dims, PositionsBeyondThirtyTwoBitsAreReportedAndGiveZero)
{
    CapturaInformes captura;
    // 1 * 65536 * 65536 is 2^32, the first value past 32 bits.
    EXPECT_EQ(posicion({1, 0, 0, 0, 0, 0}, {2, 65536, 65536, 1, 1, 1}), 0u);
    EXPECT_TRUE(captura.contiene("posicion <= ULONG_MAX"));
}

TEST(Pos6dims, BadCountsOrPositionsGiveZeroIndices)
{
    struct Caso {
        u32 pos;
        Seis dims;
        const char* informe;
    };
    // Six counts of 2 allow positions 0 to 63, so 64 is the first one outside.
    const Caso casos[] = {
        {0, {2, 0, 2, 2, 2, 2}, "num_dim2 > 0"},
        {5, {2, 2, 2, 2, 2, 0}, "num_dim6 > 0"},
        {64, {2, 2, 2, 2, 2, 2}, "posicion < num_valores"},
        {4294967295u, {1, 1, 1, 1, 1, 1}, "posicion < num_valores"},
    };
    for (const auto& c : casos) {
        CapturaInformes captura;
        EXPECT_EQ(indices(c.pos, c.dims), (Seis{0, 0, 0, 0, 0, 0})) << c.informe;
        EXPECT_TRUE(captura.contiene(c.informe)) << captura.resumen();
    }

    // A product beyond 32 bits is reported, yet every u32 position still decomposes.
    CapturaInformes captura;
    // 4294967295 = 65535 * 65536 + 65535, so the first index stays 0.
    EXPECT_EQ(indices(4294967295u, {65536, 65536, 65536, 1, 1, 1}), (Seis{0, 65535, 65535, 0, 0, 0}));
    EXPECT_TRUE(captura.contiene("num_valores <= ULONG_MAX"));
}

TEST(Pos6dims, MissingOutputsAreReportedAndTheOthersZeroed)
{
    CapturaInformes captura;
    u32 f1 = 9, f2 = 9, f3 = 9, f4 = 9, f6 = 9;
    // Position 33 would give fila1 = 1 and fila6 = 1, but one missing output makes the others 0.
    pos6dims_indices_posicion(33, &f1, 2, &f2, 2, &f3, 2, &f4, 2, nullptr, 2, &f6, 2);
    EXPECT_TRUE(captura.contiene("(fila5) != NULL"));
    EXPECT_EQ(f1 + f2 + f3 + f4 + f6, 0u);
}
