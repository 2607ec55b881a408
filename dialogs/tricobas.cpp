/*
 * Draws three 16 x 16 icons as rows of characters and turns them, during compilation, into the
 * bytes of complete icon files. The public functions hand the image loader a provider callback
 * instead of the bytes. When called, the provider fills its own static descriptor with the address
 * and size of its icon and stores a pointer to it in the request. Descriptors and icon bytes have
 * static storage, so those pointers stay valid after the callback returns.
 */
#include "tricobas.h"

#include <array>

#include "rvassert.h"
#include "widgetry.h"

#define ETIQUETA_MODULO "tricobas.c (TOLVANO2.DLL)"

namespace {

// The sum of the parts construye writes: 6 for the directory, 16 for the entry, 40 for the header,
// 64 for the palette, 128 for the colour rows and 64 for the mask rows.
constexpr size_t TAM_ICONO = 318;
using icono_t = std::array<u8, TAM_ICONO>;

// The shared 16-colour palette as (red, green, blue).
constexpr u8 PALETA[16][3] = {{0, 0, 0},     {0, 128, 0},   {0, 0, 128},     {0, 128, 128},
                              {128, 0, 0},   {128, 128, 0}, {128, 0, 128},   {128, 128, 128},
                              {192, 192, 192}, {0, 255, 0}, {0, 0, 255},     {0, 255, 255},
                              {255, 0, 0},   {255, 255, 0}, {255, 0, 255},   {255, 255, 255}};

// A drawing: 16 rows top to bottom, one character per pixel. '.' is
// transparent; the others name palette entries.
constexpr int indice_color(char c)
{
    switch (c) {
    case 'k': return 0;   // black
    case 'e': return 1;   // green
    case 'n': return 2;   // navy
    case 't': return 3;   // teal
    case 'm': return 4;   // maroon
    case 'o': return 5;   // olive
    case 'p': return 6;   // purple
    case 'G': return 7;   // dark grey
    case 'g': return 8;   // silver
    case 'v': return 9;   // lime
    case 'b': return 10;  // blue
    case 'c': return 11;  // cyan
    case 'r': return 12;  // red
    case 'y': return 13;  // yellow
    case 'f': return 14;  // fuchsia
    case 'w': return 15;  // white
    // Transparent pixels end here and must be 0: where the mask bit is set, the colour is combined
    // with the background by XOR, and only black leaves it unchanged. An unknown letter also turns
    // black, but opaque.
    default: return 0;
    }
}

// Low byte first, as the icon format requires: 296 is 0x0128 and is stored as 0x28, 0x01.
constexpr void pon16(icono_t& d, size_t i, u32 v)
{
    d[i] = static_cast<u8>(v);
    d[i + 1] = static_cast<u8>(v >> 8);
}

constexpr void pon32(icono_t& d, size_t i, u32 v)
{
    pon16(d, i, v & 0xFFFFu);
    pon16(d, i + 2, v >> 16);
}

// The icon file: directory, one entry, then the bitmap header, the palette,
// the 4-bit colour rows and the 1-bit mask rows, both bottom row first.
constexpr icono_t construye(const char* const (&dibujo)[16], bool con_formato_en_entrada, u32 tam_imagen)
{
    icono_t d{};
    pon16(d, 0, 0);
    pon16(d, 2, 1);
    pon16(d, 4, 1);
    d[6] = 16;
    d[7] = 16;
    d[8] = 16;
    d[9] = 0;
    pon16(d, 10, con_formato_en_entrada ? 1 : 0);
    pon16(d, 12, con_formato_en_entrada ? 4 : 0);
    // The size of everything after the directory and its entry, 318 - 22 = 296, followed by the
    // offset 22 where it begins.
    pon32(d, 14, 296);
    pon32(d, 18, 22);
    size_t i = 22;
    pon32(d, i, 40);
    pon32(d, i + 4, 16);
    // Twice the drawn height, because an icon's header counts the colour rows and the mask rows
    // together.
    pon32(d, i + 8, 32);
    pon16(d, i + 12, 1);
    pon16(d, i + 14, 4);
    pon32(d, i + 16, 0);
    // The header fields after this one keep the zeros of the initial d{}.
    pon32(d, i + 20, tam_imagen);
    i += 40;
    for (const auto& c : PALETA) {
        // Palette entries in the file go blue, green, red and a zero byte, the reverse of the
        // order in PALETA.
        d[i++] = c[2];
        d[i++] = c[1];
        d[i++] = c[0];
        d[i++] = 0;
    }
    // Two pixels share a byte, the left one in the high half: "wk" gives 0xF0. A row takes 8
    // bytes, already a multiple of 4, so it needs no padding.
    for (int fila = 15; fila >= 0; --fila)
        for (int x = 0; x < 16; x += 2)
            d[i++] = static_cast<u8>(indice_color(dibujo[fila][x]) << 4 | indice_color(dibujo[fila][x + 1]));
    for (int fila = 15; fila >= 0; --fila) {
        u32 bits = 0;
        for (int x = 0; x < 16; ++x)
            if (dibujo[fila][x] == '.')
                bits |= 0x8000u >> x;
        // The leftmost pixel is the highest bit, so the high byte goes first: ".....kkkkkk....."
        // gives 0xF8, 0x1F. Two zero bytes then fill the row up to the 4 bytes that bitmap rows
        // are aligned to.
        d[i++] = static_cast<u8>(bits >> 8);
        d[i++] = static_cast<u8>(bits);
        d[i++] = 0;
        d[i++] = 0;
    }
    return d;
}

// A program window: title bar and a framed client area.
constexpr const char* DIBUJO_PROGRAMA[16] = {
    "................", "kkkkkkkkkkkkkkkk", "knnnnnnnnnnnwkwk", "knnnnnnnnnnnkkkk", "kggggggggggggggk",
    "kgwwwwwwwwwwwwGk", "kgwbbbbwwwwwwwGk", "kgwwwwwwwwwwwwGk", "kgwbbbbbbbwwwwGk", "kgwwwwwwwwwwwwGk",
    "kgwbbbbbwwwwwwGk", "kgwwwwwwwwwwwwGk", "kgGGGGGGGGGGGGGk", "kkkkkkkkkkkkkkkk", "................",
    "................"};

// A person: head and shoulders.
constexpr const char* DIBUJO_USUARIO[16] = {
    "................", ".....kkkkkk.....", "....kyyyyyyk....", "...kyyyyyyyyk...", "...kykkyykkyk...",
    "...kyyyyyyyyk...", "...kyykyykyyk...", "....kyykkyyk....", ".....kyyyyk.....", "...kkkkyykkkk...",
    "..kbbbbkkbbbbk..", ".kbbbbbbbbbbbbk.", ".kbbbbbbbbbbbbk.", ".kbbbbbbbbbbbbk.", ".kkkkkkkkkkkkkk.",
    "................"};

// A building: roof, walls, windows and a door.
constexpr const char* DIBUJO_OBRA[16] = {
    ".......kk.......", "......kmmk......", ".....kmmmmk.....", "....kmmmmmmk....", "...kmmmmmmmmk...",
    "..kmmmmmmmmmmk..", ".kkkkkkkkkkkkkk.", "..kggggggggggk..", "..kgccgggccggk..", "..kgccgggccggk..",
    "..kggggggggggk..", "..kgccgkkgccgk..", "..kgccgkogccgk..", "..kggggkkggggk..", "..kkkkkkkkkkkk..",
    "................"};

// A shorter row would make construye read past its end, and a longer one would lose its right side
// unnoticed, so both are rejected at compile time.
constexpr bool filas_de_16(const char* const (&dibujo)[16])
{
    for (const char* fila : dibujo) {
        size_t n = 0;
        while (fila[n] != '\0')
            ++n;
        if (n != 16)
            return false;
    }
    return true;
}
static_assert(filas_de_16(DIBUJO_PROGRAMA) && filas_de_16(DIBUJO_USUARIO) && filas_de_16(DIBUJO_OBRA),
              "16 x 16 drawings");

// The image size in the header is 192 when it counts colour and mask rows (128 + 64) and 128 when
// it counts the colour rows alone.
constexpr icono_t ICONO_PROGRAMA = construye(DIBUJO_PROGRAMA, true, 192);
constexpr icono_t ICONO_USUARIO = construye(DIBUJO_USUARIO, false, 128);
constexpr icono_t ICONO_OBRA = construye(DIBUJO_OBRA, false, 128);

// The descriptors are rewritten on every supply, as the loader asks for them.
imagen_recurso_t i_descriptor_programa;
imagen_recurso_t i_descriptor_usuario;
imagen_recurso_t i_descriptor_obra;

// A null request is reported and leaves the descriptor untouched. Otherwise the loader receives
// pointers to static data, not a copy.
void i_suministra(imagen_peticion_recurso_t* peticion, imagen_recurso_t& descriptor, const icono_t& icono)
{
    if (peticion == nullptr) {
        error_interno("(peticion) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    descriptor.bytes = icono.data();
    descriptor.num_bytes = icono.size();
    descriptor.reservado = 0;
    peticion->reservado = 0;
    peticion->recurso = &descriptor;
}

// The callback receives nothing but the request, so each icon needs a provider of its own to
// choose the descriptor and the bytes.
void i_proveedor_programa(imagen_peticion_recurso_t* peticion)
{
    i_suministra(peticion, i_descriptor_programa, ICONO_PROGRAMA);
}

void i_proveedor_usuario(imagen_peticion_recurso_t* peticion)
{
    i_suministra(peticion, i_descriptor_usuario, ICONO_USUARIO);
}

void i_proveedor_obra(imagen_peticion_recurso_t* peticion)
{
    i_suministra(peticion, i_descriptor_obra, ICONO_OBRA);
}

}  // namespace

imagen_t* tricobas_programa(void)
{
    return imagen_nousar_carga_recurso(i_proveedor_programa, 0, ETIQUETA_MODULO, __LINE__, u"1");
}

imagen_t* tricobas_usuario(void)
{
    return imagen_nousar_carga_recurso(i_proveedor_usuario, 0, ETIQUETA_MODULO, __LINE__, u"2");
}

imagen_t* tricobas_obra(void)
{
    return imagen_nousar_carga_recurso(i_proveedor_obra, 0, ETIQUETA_MODULO, __LINE__, u"3");
}
