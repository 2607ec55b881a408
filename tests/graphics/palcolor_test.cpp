/*
 * Checks the palette module through its own calls and, where those would hide or change the state,
 * by reading the item array directly. Each test holds a palette in a scope guard, notes the count
 * of live brushes or starts a capture of reports, and compares after the step it judges. The
 * binary tests write a palette to a temporary file, take its bytes into a vector and read a
 * palette back from them, so the bytes can be altered or cut in between. A capture has to be in
 * place before the call whose report is expected.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "captura.h"
#include "palcolor.h"

namespace {

// Destroys its palette at the end of the scope, even when a failed ASSERT returns early from the
// test. Copies and palettes read back are plain pointers instead, and each test destroys those by
// hand.
struct Paleta {
    palcolor_t* p = palcolor_crea_vacia();
    ~Paleta() { palcolor_destruye(&p); }
};

// Gives the address of the stored item, not of a copy, which lets a test tell by address whether
// an item was replaced. Nothing checks i here: callers keep it below the element count.
const item_color_t* item(const palcolor_t* p, u32 i)
{
    return arr_GetPunteroST(p->items, i, item_color_t);
}

// Packed fields are read by value: the assertion macros bind references.
HBRUSH brocha(const item_color_t* i) { return i->brush; }
HBRUSH brocha2(const item_color_t* i) { return i->brush2; }
u32 id_de(const item_color_t* i) { return i->id; }
u32 color_de(const item_color_t* i) { return i->color; }
u32 color2_de(const item_color_t* i) { return i->color2; }

// Keeps the array's order, so a comparison also checks positions: adding 10 and then 3 must give
// {10, 3}.
std::vector<u32> ids(const palcolor_t* p)
{
    std::vector<u32> v;
    for (u32 i = 0; i < arr_NumElemsPuntero(p->items); ++i)
        v.push_back(id_de(item(p, i)));
    return v;
}

// The same identifiers and colours in the same order, and no brush made yet.
void mismos_colores_sin_brochas(const palcolor_t* esperada, const palcolor_t* p)
{
    // Fatal on purpose: a difference in length returns from this helper before the loop could
    // index past the shorter array. Only the helper returns; the calling test goes on.
    ASSERT_EQ(arr_NumElemsPuntero(p->items), arr_NumElemsPuntero(esperada->items));
    for (u32 i = 0; i < arr_NumElemsPuntero(p->items); ++i) {
        EXPECT_EQ(id_de(item(p, i)), id_de(item(esperada, i))) << i;
        EXPECT_EQ(color_de(item(p, i)), color_de(item(esperada, i))) << i;
        EXPECT_EQ(color2_de(item(p, i)), color2_de(item(esperada, i))) << i;
        // The field is read directly because palcolor_get_brush would make the brush whose absence
        // is being checked.
        EXPECT_EQ(brocha(item(p, i)), nullptr) << i;
        EXPECT_EQ(brocha2(item(p, i)), nullptr) << i;
    }
}

// A palette read from these bytes (a fresh file of the binary save context).
palcolor_t* lee_bytes(const std::vector<unsigned char>& bytes, size_t n)
{
    // Only the first n bytes reach the file, so a caller can cut a palette short. n may be 0 but
    // must not exceed bytes.size().
    FILE* f = std::tmpfile();
    std::fwrite(bytes.data(), 1, n, f);
    std::rewind(f);
    ravosave_t* s = ravosave_registra_bin(f);
    palcolor_t* leida = palcolor_lee(s);
    ravosave_libera(&s);
    std::fclose(f);
    return leida;
}

// The bytes of the palette's binary form, and the palette read back from them.
palcolor_t* graba_y_lee(const palcolor_t* p, std::vector<unsigned char>* bytes_out = nullptr)
{
    FILE* f = std::tmpfile();
    ravosave_t* s = ravosave_registra_bin(f);
    palcolor_graba(p, s);
    // Releasing the context leaves the stream open, so the same FILE can be rewound and read
    // below, and has to be closed separately.
    ravosave_libera(&s);
    std::rewind(f);
    std::vector<unsigned char> bytes;
    // An int rather than a char, so that a 0xFF byte, which some palettes here contain, is not
    // taken for EOF.
    int c;
    while ((c = std::fgetc(f)) != EOF)
        bytes.push_back(static_cast<unsigned char>(c));
    std::fclose(f);
    if (bytes_out != nullptr)
        *bytes_out = bytes;
    return lee_bytes(bytes, bytes.size());
}

TEST(Paletas, ColoursAreFoundByIdentifier)
{
    Paleta pal;
    palcolor_anyade_color(pal.p, 10, RGB(255, 0, 0), RGB(0, 0, 255));
    palcolor_anyade_color(pal.p, 3, RGB(0, 255, 0), RGB(1, 2, 3));
    EXPECT_EQ(ids(pal.p), (std::vector<u32>{10, 3}));
    // RGB keeps red in the lowest byte, so RGB(255, 0, 0) reads as 0x0000FF and RGB(1, 2, 3) as
    // 0x030201.
    EXPECT_EQ(palcolor_get_color(pal.p, 10, 0), 0x0000FFu);
    EXPECT_EQ(palcolor_get_color(pal.p, 10, 1), 0xFF0000u);
    EXPECT_EQ(palcolor_get_color(pal.p, 3, 0), 0x00FF00u);
    EXPECT_EQ(palcolor_get_color(pal.p, 3, 7), 0x030201u);  // any non-zero asks for the second
}

TEST(Paletas, AddingAnExistingIdentifierReplacesItInPlace)
{
    Paleta pal;
    palcolor_anyade_color(pal.p, 1, 11, 12);
    palcolor_anyade_color(pal.p, 2, 21, 22);
    palcolor_anyade_color(pal.p, 3, 31, 32);
    // Counted before item 2 gets its brush, so the equal count at the end means that brush is gone
    // again.
    const u32 vivas = wingdi_num_brochas_vivas();
    palcolor_get_brush(pal.p, 2, 0);
    CapturaInformes captura;
    palcolor_anyade_color(pal.p, 2, 91, 92);
    ASSERT_EQ(captura.cuenta(), 1u);
    EXPECT_EQ(captura.informes()[0].condicion_u, u"Intento añadir color con 'id' existente");
    EXPECT_EQ(captura.informes()[0].flag, 1);
    EXPECT_EQ(captura.informes()[0].etiqueta, "palcolor.c (TOLVANO2.DLL)");
    EXPECT_EQ(ids(pal.p), (std::vector<u32>{1, 2, 3}));
    EXPECT_EQ(palcolor_get_color(pal.p, 2, 0), 91u);
    EXPECT_EQ(wingdi_num_brochas_vivas(), vivas);  // the replaced item's brush went with it
}

TEST(Paletas, BrushesAreMadeOnceOnRequestAndDeletedWithThePalette)
{
    const u32 vivas = wingdi_num_brochas_vivas();
    {
        // The inner block ends the palette's life before the last count, which makes its
        // destruction part of the test.
        Paleta pal;
        palcolor_anyade_color(pal.p, 5, RGB(10, 20, 30), RGB(40, 50, 60));
        EXPECT_EQ(brocha(item(pal.p, 0)), nullptr);
        HBRUSH b = palcolor_get_brush(pal.p, 5, 0);
        HBRUSH b2 = palcolor_get_brush(pal.p, 5, 1);
        ASSERT_NE(b, nullptr);
        ASSERT_NE(b2, nullptr);
        EXPECT_NE(b, b2);
        EXPECT_EQ(palcolor_get_brush(pal.p, 5, 0), b);
        EXPECT_EQ(palcolor_get_brush(pal.p, 5, 1), b2);
        COLORREF c = 0, c2 = 0;
        EXPECT_EQ(wingdi_color_de_brocha(b, &c), CIERTO);
        EXPECT_EQ(wingdi_color_de_brocha(b2, &c2), CIERTO);
        EXPECT_EQ(c, RGB(10, 20, 30));
        EXPECT_EQ(c2, RGB(40, 50, 60));
        // Four requests made only two brushes: the repeated ones returned the stored handles.
        EXPECT_EQ(wingdi_num_brochas_vivas(), vivas + 2);
    }
    EXPECT_EQ(wingdi_num_brochas_vivas(), vivas);
}

TEST(Paletas, SetColorReplacesOnlyWhenAColourChanges)
{
    Paleta pal;
    palcolor_anyade_color(pal.p, 1, 100, 200);
    HBRUSH b = palcolor_get_brush(pal.p, 1, 0);
    // Setting the same two colours must leave both this address and the brush as they were.
    const item_color_t* antes = item(pal.p, 0);
    CapturaInformes captura;
    palcolor_set_color(pal.p, 1, 100, 200);
    EXPECT_EQ(item(pal.p, 0), antes);
    EXPECT_EQ(palcolor_get_brush(pal.p, 1, 0), b);
    palcolor_set_color(pal.p, 99, 1, 2);  // no such item: nothing, nothing said
    EXPECT_EQ(ids(pal.p), (std::vector<u32>{1}));
    // Each pair changes one colour only, (100, 200) to (101, 200) and then to (101, 201), so a
    // comparison that looked at just one of the two would fail.
    for (auto [color, color2] : {std::pair<u32, u32>{101, 200}, {101, 201}}) {
        palcolor_set_color(pal.p, 1, color, color2);
        EXPECT_EQ(palcolor_get_color(pal.p, 1, 0), color);
        EXPECT_EQ(palcolor_get_color(pal.p, 1, 1), color2);
        // The new item starts without a brush, so a later request makes one in the new colour.
        EXPECT_EQ(brocha(item(pal.p, 0)), nullptr);
    }
    // Unlike palcolor_anyade_color with an existing identifier, replacing through
    // palcolor_set_color reports nothing.
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(Paletas, CopiesHoldTheColoursButNoBrushes)
{
    Paleta pal;
    palcolor_anyade_color(pal.p, 7, 1, 2);
    palcolor_anyade_color(pal.p, 8, 3, 4);
    // Made before the copy is taken, so a handle carried over into the copy would show up as a
    // brush that is not null.
    HBRUSH original = palcolor_get_brush(pal.p, 7, 0);
    palcolor_t* copia = palcolor_copia(pal.p);
    mismos_colores_sin_brochas(pal.p, copia);
    HBRUSH propia = palcolor_get_brush(copia, 7, 0);
    EXPECT_NE(propia, original);
    palcolor_destruye(&copia);
    EXPECT_EQ(copia, nullptr);
    EXPECT_EQ(wingdi_color_de_brocha(original, nullptr), CIERTO);  // the original keeps its own
}

TEST(Paletas, BinaryFormRoundTripsWithoutBrushes)
{
    Paleta pal;
    // The identifier has four different bytes and the second colour uses three full ones, so a
    // value stored in fewer bytes would come back changed.
    palcolor_anyade_color(pal.p, 0x01020304, 0x00A0B0C0, 0x00FFFFFF);
    palcolor_anyade_color(pal.p, 2, 0, 1);
    std::vector<unsigned char> bytes;
    palcolor_t* leida = graba_y_lee(pal.p, &bytes);
    ASSERT_NE(leida, nullptr);
    mismos_colores_sin_brochas(pal.p, leida);
    // version, the array, then each item opening with its own version byte
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes[0], 0);
    palcolor_destruye(&leida);

    Paleta vacia;
    leida = graba_y_lee(vacia.p);
    ASSERT_NE(leida, nullptr);
    EXPECT_EQ(arr_NumElemsPuntero(leida->items), 0u);
    palcolor_destruye(&leida);
}

TEST(Paletas, ReadingAnotherVersionIsReportedAndReadOn)
{
    Paleta pal;
    palcolor_anyade_color(pal.p, 4, 5, 6);
    std::vector<unsigned char> bytes;
    palcolor_t* leida = graba_y_lee(pal.p, &bytes);
    palcolor_destruye(&leida);
    // The palette's version and the item's version (the item is the last 13 bytes).
    for (size_t donde : {size_t{0}, bytes.size() - 13}) {
        std::vector<unsigned char> malos = bytes;
        malos[donde] = 1;
        CapturaInformes captura;
        leida = lee_bytes(malos, malos.size());
        EXPECT_EQ(captura.cuenta("version == 0"), 1u) << donde << "\n" << captura.resumen();
        ASSERT_NE(leida, nullptr);
        // The last field of the item still reads as 6, so the unexpected version did not shift
        // what follows it.
        EXPECT_EQ(palcolor_get_color(leida, 4, 1), 6u);
        palcolor_destruye(&leida);
    }
}

TEST(Paletas, TruncatedFilesGiveWhatWasReadAndNoLeak)
{
    Paleta pal;
    for (u32 i = 0; i < 3; ++i)
        palcolor_anyade_color(pal.p, i, i, i);
    std::vector<unsigned char> bytes;
    palcolor_t* leida = graba_y_lee(pal.p, &bytes);
    palcolor_destruye(&leida);
    // Starts with an empty file and cuts every 5 bytes. Items take 13 bytes, so the cuts fall at
    // different places inside them.
    for (size_t n = 0; n < bytes.size(); n += 5) {
        CapturaInformes captura;
        leida = lee_bytes(bytes, n);
        ASSERT_NE(leida, nullptr) << n;
        EXPECT_LE(arr_NumElemsPuntero(leida->items), 3u);
        palcolor_destruye(&leida);
    }
}

TEST(Paletas, MissingItemsAndPalettesAreReported)
{
    Paleta pal;
    palcolor_anyade_color(pal.p, 1, 2, 3);
    {
        CapturaInformes captura;
        // 0 is also a valid colour, black, so only the report tells a missing item from a black
        // one.
        EXPECT_EQ(palcolor_get_color(pal.p, 9, 0), 0u);
        EXPECT_EQ(palcolor_get_brush(pal.p, 9, 1), nullptr);
        ASSERT_EQ(captura.cuenta(), 2u);
        EXPECT_EQ(captura.informes()[0].condicion_u, u"No encontrado color con 'id'");
        EXPECT_EQ(captura.informes()[1].condicion_u, u"No encontrado color con 'id' para Brush");
        EXPECT_EQ(captura.informes()[0].flag, 0);
        EXPECT_EQ(captura.informes()[1].flag, 0);
    }
    CapturaInformes captura;
    EXPECT_EQ(palcolor_copia(nullptr), nullptr);
    palcolor_anyade_color(nullptr, 1, 2, 3);
    palcolor_set_color(nullptr, 1, 2, 3);
    EXPECT_EQ(palcolor_get_color(nullptr, 1, 0), 0u);
    EXPECT_EQ(palcolor_get_brush(nullptr, 1, 0), nullptr);
    palcolor_graba(nullptr, nullptr);
    // One report for each of the six calls above, palcolor_graba included, although its context is
    // null too.
    EXPECT_EQ(captura.cuenta("(palcolor) != NULL"), 6u) << captura.resumen();
    // Lives on the stack, so it must not be handed to palcolor_destruye, which frees the record.
    palcolor_t sin_items = {nullptr};
    EXPECT_EQ(palcolor_get_color(&sin_items, 1, 0), 0u);
    EXPECT_TRUE(captura.contiene("(palcolor->items) != NULL"));

    // Destruction: a cleared pointer is nothing to do; a missing address and
    // a palette without its array are reported, the record still freed.
    captura.limpia();
    palcolor_t* nula = nullptr;
    palcolor_destruye(&nula);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
    palcolor_destruye(nullptr);
    palcolor_t* vaciada = palcolor_crea_vacia();
    // The array is destroyed through a local pointer and the field cleared by hand, so that
    // palcolor_destruye meets a palette without an array and not a pointer to freed memory.
    PunteroConTipo items = vaciada->items;
    arr_DestruyeEstructurasConTipo(&items, nullptr);
    vaciada->items = nullptr;
    palcolor_destruye(&vaciada);
    EXPECT_EQ(vaciada, nullptr);
    ASSERT_EQ(captura.cuenta(), 2u) << captura.resumen();
    EXPECT_EQ(captura.informes()[0].condicion, "(palcolor) != NULL");
    EXPECT_EQ(captura.informes()[1].condicion, "(palcolor->items) != NULL");
}

}  // namespace
