/*
 * Tests of the posndims functions, which turn a tuple of indices into one position, with the last
 * index running fastest, and back again. One set of tests drives the fixed form with eleven
 * separate arguments, another the generic form that takes an array of dimensions and leaves its
 * indices in a buffer owned by a posndims_t. Most checks are tables of inputs and expected results
 * run through a loop. A CapturaInformes collects the failed-condition reports, so a test can
 * require silence for good input and a named condition for bad input. The rest cover buffer
 * growth, destruction, variant letters and grouping.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "arrays_prueba.h"
#include "captura.h"
#include "posndims.h"
#include "ravomem.h"

namespace {

using Once = std::array<u32, 11>;
using Valores = std::vector<u32>;

// Spreads the arrays over the interleaved index and dimension arguments. Indices 1, 2, 3 over
// trailing dimensions 2, 3, 4 give (1*3 + 2)*4 + 3 = 23.
u32 posicion(const Once& f, const Once& d)
{
    return posndims_posicion_valor(f[0], d[0], f[1], d[1], f[2], d[2], f[3], d[3], f[4], d[4], f[5], d[5], f[6],
                                   d[6], f[7], d[7], f[8], d[8], f[9], d[9], f[10], d[10]);
}

Once indices(u32 pos, const Once& d)
{
    Once f;
    // 99 marks slots the call did not write, so an expected zero proves that a zero was stored,
    // even when the call reports an error.
    f.fill(99);
    posndims_indices_posicion(pos, &f[0], d[0], &f[1], d[1], &f[2], d[2], &f[3], d[3], &f[4], d[4], &f[5], d[5],
                              &f[6], d[6], &f[7], d[7], &f[8], d[8], &f[9], d[9], &f[10], d[10]);
    return f;
}

// An index buffer for the length of a test.
struct Buffer {
    posndims_t* p = posndims_crea();
    // The destructor frees the handle through its own pointer, so a Buffer must not be copied:
    // both copies would destroy the same block.
    ~Buffer() { posndims_destruye(&p); }
    // Packed fields are read by value, never bound to a reference.
    Valores lee(u32 n) const
    {
        // n must not go past what the last call wrote, which is why callers assert the returned
        // count before reading. With n at 0 a null buffer is fine and gives an empty vector.
        const u32* buffer = p->buffer;
        return Valores(buffer, buffer + n);
    }
    u32 capacidad() const { return p->capacidad; }
    const u32* buffer() const { return p->buffer; }
};

}  // namespace

TEST(PosndimsOnce, PositionsAndIndicesGoBothWays)
{
    CapturaInformes captura;
    struct Caso {
        Once filas, dims;
        u32 pos;
    };
    // With eleven dimensions of 2 the indices read as binary digits, first one highest: 1024 + 1 =
    // 1025, and eleven ones give 2047, the last valid position.
    const Caso casos[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0},
        {{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, 1025},
        {{0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3}, {1, 1, 1, 1, 1, 1, 1, 1, 2, 3, 4}, 23},
        {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, 2047},
        {{6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {7, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 6},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(posicion(c.filas, c.dims), c.pos);
        EXPECT_EQ(indices(c.pos, c.dims), c.filas) << c.pos;
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(PosndimsOnce, ReportsCarryTheArgumentNumberAndTheModuleTag)
{
    CapturaInformes captura;
    // Index 5 in a dimension of 5 is the first value out of range. Reports count arguments from 1,
    // so f[10] appears as fila11.
    posicion({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 5});
    ASSERT_EQ(captura.cuenta(), 1u);
    EXPECT_EQ(captura.informes()[0].condicion, "fila11 < num_dim11");
    EXPECT_EQ(captura.informes()[0].etiqueta, "posndims.c (TOLVANO2.DLL)");

    captura.limpia();
    // One empty dimension zeroes the whole result: without it, position 3 would put 3 in the last
    // index, whose dimension is 4.
    EXPECT_EQ(indices(3, {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 4}), (Once{}));
    EXPECT_TRUE(captura.contiene("num_dim10 > 0"));

    captura.limpia();
    // 2^11 = 2048 is one past the last position.
    EXPECT_EQ(indices(2048, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}), (Once{}));
    EXPECT_TRUE(captura.contiene("posicion < num_valores"));

    captura.limpia();
    u32 f[11] = {};
    posndims_indices_posicion(0, &f[0], 1, &f[1], 1, &f[2], 1, &f[3], 1, &f[4], 1, &f[5], 1, &f[6], 1, &f[7], 1,
                              &f[8], 1, &f[9], 1, nullptr, 1);
    EXPECT_TRUE(captura.contiene("(fila11) != NULL"));

    // Eleven dimensions of 2^32 - 1 options: the product passes even 64 bits.
    captura.limpia();
    Once grande;
    grande.fill(4294967295u);
    Once esperado{};
    // The overflow is reported but does not stop the work. The position is still below the last
    // dimension, so it lands there whole and the other ten indices are 0.
    esperado[10] = 4294967294u;
    EXPECT_EQ(indices(4294967294u, grande), esperado);
    EXPECT_TRUE(captura.contiene("num_valores <= ULONG_MAX"));
}

TEST(PosndimsGenerico, CountsOfPositionsAndVariants)
{
    CapturaInformes captura;
    const u32 dims[] = {2, 3, 4};
    struct Caso {
        // One split point k serves both functions: the first multiplies the dimensions before k,
        // the second those from k on. For k = 2 that is 2*3 = 6 and 4, and in each row the two
        // results multiply to 24. An empty side counts as 1.
        u32 desde_o_hasta;
        u32 posiciones;
        u32 variantes;
    };
    const Caso casos[] = {{0, 1, 24}, {1, 2, 12}, {2, 6, 4}, {3, 24, 1}};
    for (const auto& c : casos) {
        EXPECT_EQ(posndims_num_posiciones(dims, 3, c.desde_o_hasta), c.posiciones) << c.desde_o_hasta;
        EXPECT_EQ(posndims_num_variantes(dims, 3, c.desde_o_hasta), c.variantes) << c.desde_o_hasta;
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();

    const u32 enormes[] = {65536, 65536};
    // 65536 * 65536 is 2^32, one more than 32 bits hold, and the result is 0 instead of a wrapped
    // product.
    EXPECT_EQ(posndims_num_posiciones(enormes, 2, 2), 0u);
    EXPECT_EQ(posndims_num_variantes(enormes, 2, 0), 0u);
    EXPECT_EQ(captura.cuenta("num_valores <= ULONG_MAX"), 2u);
    EXPECT_EQ(posndims_num_posiciones(dims, 3, 4), 0u);
    EXPECT_TRUE(captura.contiene("dimensiones_considerar <= numelems_num_dims"));
    EXPECT_EQ(posndims_num_variantes(dims, 3, 4), 0u);
    EXPECT_TRUE(captura.contiene("numelems_filas <= numelems_num_dims"));

    // A missing array is reported whatever the counts say, none counted in.
    captura.limpia();
    EXPECT_EQ(posndims_num_posiciones(nullptr, 3, 2), 0u);
    EXPECT_EQ(posndims_num_posiciones(nullptr, 0, 0), 0u);
    EXPECT_EQ(posndims_num_variantes(nullptr, 3, 1), 0u);
    EXPECT_EQ(posndims_num_variantes(nullptr, 2, 2), 0u);
    EXPECT_EQ(captura.cuenta("(num_dims) != NULL"), 4u);
    EXPECT_EQ(captura.cuenta(), 4u) << captura.resumen();
}

TEST(PosndimsGenerico, IndicesOfAPositionOverLeadingDimensions)
{
    CapturaInformes captura;
    Buffer b;
    const u32 dims[] = {2, 3, 4};
    struct Caso {
        u32 pos;
        u32 considerar;
        Valores esperados;
    };
    // Dimensions past the considered count take no part: 5 over {2, 3} is 1*3 + 2. Over all three,
    // 13 is 1*12 + 0*4 + 1.
    const Caso casos[] = {
        {23, 3, {1, 2, 3}}, {0, 3, {0, 0, 0}}, {5, 2, {1, 2}}, {1, 1, {1}}, {13, 3, {1, 0, 1}},
    };
    for (const auto& c : casos) {
        u32 n = 99;
        posndims_indices_posicion_generico(b.p, c.pos, dims, 3, c.considerar, &n);
        ASSERT_EQ(n, c.esperados.size());
        EXPECT_EQ(b.lee(n), c.esperados) << c.pos;
    }
    EXPECT_EQ(b.capacidad(), 32u);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(PosndimsGenerico, IndicesOfAVariantFollowTheGivenOnes)
{
    CapturaInformes captura;
    Buffer b;
    const u32 dims[] = {2, 3, 4};
    struct Caso {
        Valores dadas;
        u32 pos;
        Valores esperados;
    };
    // The position counts within the dimensions left after the given indices: with {1} given, 5
    // over {3, 4} is 1*4 + 1, so the result is {1, 1, 1}. With none given, data() may be null, and
    // still no report is expected.
    const Caso casos[] = {
        {{1}, 5, {1, 1, 1}},
        {{1}, 11, {1, 2, 3}},
        {{}, 23, {1, 2, 3}},
        {{0, 2}, 3, {0, 2, 3}},
    };
    for (const auto& c : casos) {
        u32 n = 99;
        posndims_indices_variante(b.p, c.dadas.data(), static_cast<u32>(c.dadas.size()), c.pos, dims, 3, &n);
        ASSERT_EQ(n, c.esperados.size());
        EXPECT_EQ(b.lee(n), c.esperados);
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(PosndimsGenerico, ZeroCountsAndPositionsBeyondGiveZeroIndices)
{
    Buffer b;
    const u32 con_cero[] = {2, 0, 4};
    // The product passes 32 bits before the empty dimension comes.
    const u32 cero_tras_enormes[] = {65536, 65536, 0};
    const u32 dims[] = {2, 3, 4};
    const u32 una[] = {1};
    struct Caso {
        const u32* dims;
        u32 pos;
        const char* informe;
    };
    const Caso casos[] = {
        {con_cero, 0, "posiciones > 0"},
        {cero_tras_enormes, 5, "posiciones > 0"},
        {dims, 24, "posicion < num_valores"},
        {dims, 4294967295u, "posicion < num_valores"},
    };
    for (const auto& c : casos) {
        // A fresh capture per row lets the count of exactly one report apply to this row alone.
        CapturaInformes captura;
        u32 n = 99;
        posndims_indices_posicion_generico(b.p, c.pos, c.dims, 3, 3, &n);
        ASSERT_EQ(n, 3u);
        EXPECT_EQ(b.lee(3), (Valores{0, 0, 0}));
        ASSERT_EQ(captura.cuenta(), 1u) << captura.resumen();
        EXPECT_EQ(captura.informes()[0].condicion, c.informe);

        captura.limpia();
        const u32 dada = 1;
        posndims_indices_variante(b.p, &dada, 1, c.pos, c.dims, 3, &n);
        ASSERT_EQ(n, 3u);
        // The given index survives the error, and just the computed ones fall to zero.
        EXPECT_EQ(b.lee(3), (Valores{1, 0, 0}));
    }
    CapturaInformes captura;
    u32 n = 99;
    // Considering no dimensions is an error here, although posndims_num_posiciones accepts it and
    // returns 1.
    posndims_indices_posicion_generico(b.p, 0, una, 1, 0, &n);
    EXPECT_EQ(n, 0u);
    EXPECT_TRUE(captura.contiene("dimensiones_considerar > 0"));
}

TEST(PosndimsGenerico, BadArgumentsGiveNoIndices)
{
    Buffer b;
    const u32 dims[] = {2, 3, 4};
    const u32 dada = 1;
    u32 n = 99;
    struct Caso {
        std::function<void()> llamada;
        const char* informe;
    };
    // The row with three given indices points at a single value, so the count has to be rejected
    // before filas is read. That count equals the number of dimensions: a variant needs at least
    // one left over.
    const Caso casos[] = {
        {[&] { posndims_indices_posicion_generico(b.p, 0, dims, 3, 4, &n); },
         "dimensiones_considerar <= numelems_num_dims"},
        {[&] { posndims_indices_posicion_generico(b.p, 0, nullptr, 3, 2, &n); }, "(num_dims) != NULL"},
        {[&] { posndims_indices_posicion_generico(nullptr, 0, dims, 3, 2, &n); }, "(posndims) != NULL"},
        {[&] { posndims_indices_posicion_generico(b.p, 0, dims, 3, 2, nullptr); },
         "(numelems_indices_posicion) != NULL"},
        {[&] { posndims_indices_variante(b.p, &dada, 3, 0, dims, 3, &n); }, "numelems_filas < numelems_num_dims"},
        {[&] { posndims_indices_variante(b.p, nullptr, 1, 0, dims, 3, &n); }, "(filas) != NULL"},
        {[&] { posndims_indices_variante(b.p, &dada, 1, 0, nullptr, 3, &n); }, "(num_dims) != NULL"},
        {[&] { posndims_indices_variante(nullptr, &dada, 1, 0, dims, 3, &n); }, "(posndims) != NULL"},
        {[&] { posndims_indices_variante(b.p, &dada, 1, 0, dims, 3, nullptr); },
         "(numelems_filas_variante) != NULL"},
    };
    for (const auto& c : casos) {
        CapturaInformes captura;
        // The lambdas hold n by reference, so it is reset before each call. A failing call may
        // zero it or leave it alone, but must not report indices.
        n = 99;
        c.llamada();
        EXPECT_TRUE(n == 0 || n == 99) << c.informe;
        ASSERT_EQ(captura.cuenta(), 1u) << captura.resumen();
        EXPECT_EQ(captura.informes()[0].condicion, c.informe);
    }
}

TEST(PosndimsBuffer, GrowsInStepsAndKeepsItsContents)
{
    CapturaInformes captura;
    Buffer b;
    EXPECT_EQ(b.buffer(), nullptr);
    EXPECT_EQ(b.capacidad(), 0u);
    struct Caso {
        u32 dimensiones;
        u32 capacidad;
    };
    // Room for the dimensions plus one slot.
    const Caso casos[] = {{31, 32}, {32, 64}, {63, 64}, {64, 128}, {200, 256}, {255, 256}, {256, 277}, {10, 277}};
    // The rows share one buffer, so their order matters. 31 dimensions need 32 slots and 32 need
    // 33, which moves the capacity to 64. The closing row of 10 shows that it does not shrink.
    for (const auto& c : casos) {
        std::vector<u32> dims(c.dimensiones, 1);
        // With the other dimensions at 1 the product stays 7 at any length, and position 6 falls
        // entirely on the last index.
        dims.back() = 7;
        u32 n = 0;
        posndims_indices_posicion_generico(b.p, 6, dims.data(), c.dimensiones, c.dimensiones, &n);
        ASSERT_EQ(n, c.dimensiones);
        EXPECT_EQ(b.capacidad(), c.capacidad) << c.dimensiones;
        EXPECT_EQ(b.buffer()[n - 1], 6u);
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(PosndimsBuffer, DestroyAndIndexBlocks)
{
    CapturaInformes captura;
    posndims_t* p = posndims_crea();
    posndims_destruye(&p);
    EXPECT_EQ(p, nullptr);
    // Destroying an already null handle is reported, unlike the index block below, where a second
    // call passes silently.
    posndims_destruye(&p);
    EXPECT_TRUE(captura.contiene("(*posndims) != NULL"));
    posndims_destruye(nullptr);
    EXPECT_TRUE(captura.contiene("(posndims) != NULL"));

    captura.limpia();
    u32* bloque = static_cast<u32*>(ravospy_nousar_calloc(4, sizeof(u32)));
    posndims_destruye_indices_posicion(&bloque);
    EXPECT_EQ(bloque, nullptr);
    posndims_destruye_indices_posicion(&bloque);
    EXPECT_TRUE(captura.vacia());
    posndims_destruye_indices_posicion(nullptr);
    EXPECT_TRUE(captura.contiene("(indices) != NULL"));
}

TEST(PosndimsLetras, VariantsAreNamedByLetters)
{
    CapturaInformes captura;
    EXPECT_EQ(posndims_letra_num_max_variantes(), 52u);
    struct Caso {
        u32 variante;
        char letra;
    };
    // 0 to 25 map to lower case and 26 to 51 to upper case, so 27 is 'A' + 1.
    const Caso casos[] = {{0, 'a'}, {1, 'b'}, {25, 'z'}, {26, 'A'}, {27, 'B'}, {51, 'Z'}};
    for (const auto& c : casos)
        EXPECT_EQ(posndims_letra_variante(c.variante), c.letra) << c.variante;
    EXPECT_TRUE(captura.vacia());

    // Past the letters the character runs on, wrapping as a char does.
    const Caso fuera_de_rango[] = {{52, '['}, {53, '\\'}, {87, '~'}, {4294967295u, '&'}};
    // 52 gives 'A' + 26 = 91, which is '['. For 4294967295 the sum keeps its low byte, 38, which
    // is '&'. That lies below 'Z', yet the second report is still expected, so testing the
    // finished char would not be enough.
    for (const auto& c : fuera_de_rango) {
        const u32 v = c.variante;
        CapturaInformes fuera;
        EXPECT_EQ(posndims_letra_variante(v), c.letra) << v;
        ASSERT_EQ(fuera.cuenta(), 2u);
        EXPECT_EQ(fuera.informes()[0].condicion, "variante < numero_maximo_variantes");
        EXPECT_EQ(fuera.informes()[1].condicion, "letra <= 'Z'");
    }
}

TEST(PosndimsGrupos, DimensionsAreGroupedGreedilyBelowTheMaximum)
{
    CapturaInformes captura;
    struct Caso {
        Valores numeros;
        u32 maximo;
        Valores grupos;
    };
    // Each result is the number of consecutive dimensions in a group. For {2, 3, 4, 5} below 10,
    // 2*3 = 6 fits, 6*4 = 24 does not, and 4*5 = 20 does not, giving 2, 1, 1. A number too large
    // by itself still gets a group, and a group whose product is still 1 accepts the next number
    // whatever its size, as {1, 20} shows.
    const Caso casos[] = {
        {{2, 3, 4, 5}, 10, {2, 1, 1}},
        {{20, 2}, 10, {1, 1}},
        {{1, 20}, 10, {2}},
        {{}, 10, {}},
        {{1, 1, 1}, 10, {3}},
        {{3, 3}, 9, {1, 1}},  // the product must stay strictly below
        {{3, 3}, 10, {2}},
        {{2, 2, 2}, 0, {1, 1, 1}},
        {{65536, 65536, 2}, 4294967295u, {1, 2}},  // 2^32 would wrap in 32 bits
    };
    for (const auto& c : casos) {
        ArrayULong entrada = array_ulong(c.numeros);
        ArrayULong grupos = posndims_agrupa_dimensiones_variantes(entrada, c.maximo);
        EXPECT_EQ(valores_ulong(grupos), c.grupos) << c.maximo;
        EXPECT_EQ(valores_ulong(entrada), c.numeros);  // the input is left as it was
        // The result is an array separate from the input, and the caller destroys both.
        arr_DestruyeULong(&grupos);
        arr_DestruyeULong(&entrada);
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();

    // A null input is reported but still yields an empty, non-null array that the caller must
    // destroy.
    ArrayULong vacio = posndims_agrupa_dimensiones_variantes(nullptr, 10);
    EXPECT_EQ(arr_NumElemsULong(vacio), 0u);
    EXPECT_NE(vacio, nullptr);
    EXPECT_TRUE(captura.contiene("(num_variantes) != NULL"));
    arr_DestruyeULong(&vacio);
}
