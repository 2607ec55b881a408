// The built-in icons by example: each call gives a new image of its own, an
// icon file of 318 bytes laid out field by field, with its resource key, the
// shared palette and a mask that agrees with the pixels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "captura.h"
#include "ravoio.h"
#include "tricobas.h"
#include "widgetry.h"

namespace {

u32 le16(const std::vector<u8>& b, size_t i)
{
    return static_cast<u32>(b[i]) | static_cast<u32>(b[i + 1]) << 8;
}

u32 le32(const std::vector<u8>& b, size_t i)
{
    return le16(b, i) | le16(b, i + 2) << 16;
}

struct Icono {
    const char* que;
    imagen_t* (*crea)(void);
    const char16_t* clave;
    u32 planos;
    u32 bits;
    u32 tam_imagen;
};

const Icono ICONOS[] = {
    {"programa", tricobas_programa, u"1", 1, 4, 192},
    {"usuario", tricobas_usuario, u"2", 0, 0, 128},
    {"obra", tricobas_obra, u"3", 0, 0, 128},
};

std::vector<u8> bytes_de(const imagen_t* imagen)
{
    const fichmem* f = imagen_dameFichMem(imagen);
    return f != nullptr ? std::vector<u8>(f->buffer, f->buffer + f->tam) : std::vector<u8>();
}

TEST(IconosIncorporados, ImagenNuevaEnCadaLlamadaConSuClave)
{
    for (const auto& icono : ICONOS) {
        SCOPED_TRACE(icono.que);
        CapturaInformes captura;
        imagen_t* a = icono.crea();
        ASSERT_NE(imagen_ultima_clave_recurso(), nullptr);
        EXPECT_EQ(std::u16string(imagen_ultima_clave_recurso()), icono.clave);
        imagen_t* b = icono.crea();
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        EXPECT_NE(a, b);
        EXPECT_NE(imagen_dameFichMem(a), imagen_dameFichMem(b));
        EXPECT_EQ(imagen_get_tipo(a), IMAGEN_ICO);
        u32 ancho = 0, alto = 0;
        imagen_getDimension(a, &ancho, &alto);
        EXPECT_EQ(ancho, 16u);
        EXPECT_EQ(alto, 16u);
        EXPECT_EQ(bytes_de(a), bytes_de(b));
        // The caller owns each image: freeing one leaves the other whole.
        imagen_destruye(&a);
        EXPECT_EQ(a, nullptr);
        EXPECT_EQ(bytes_de(b).size(), 318u);
        imagen_destruye(&b);
        EXPECT_TRUE(captura.vacia()) << captura.resumen();
    }
}

TEST(IconosIncorporados, FormatoDelFicheroDeIcono)
{
    const u8 paleta[16][3] = {{0, 0, 0},     {0, 128, 0},     {0, 0, 128},   {0, 128, 128},
                              {128, 0, 0},   {128, 128, 0},   {128, 0, 128}, {128, 128, 128},
                              {192, 192, 192}, {0, 255, 0},   {0, 0, 255},   {0, 255, 255},
                              {255, 0, 0},   {255, 255, 0},   {255, 0, 255}, {255, 255, 255}};
    std::vector<std::vector<u8>> todos;
    for (const auto& icono : ICONOS) {
        SCOPED_TRACE(icono.que);
        imagen_t* imagen = icono.crea();
        const std::vector<u8> b = bytes_de(imagen);
        imagen_destruye(&imagen);
        ASSERT_EQ(b.size(), 318u);
        // Directory and its one entry.
        EXPECT_EQ(le16(b, 0), 0u);
        EXPECT_EQ(le16(b, 2), 1u);
        EXPECT_EQ(le16(b, 4), 1u);
        EXPECT_EQ(b[6], 16);
        EXPECT_EQ(b[7], 16);
        EXPECT_EQ(b[8], 16);
        EXPECT_EQ(b[9], 0);
        EXPECT_EQ(le16(b, 10), icono.planos);
        EXPECT_EQ(le16(b, 12), icono.bits);
        EXPECT_EQ(le32(b, 14), 296u);
        EXPECT_EQ(le32(b, 18), 22u);
        // Bitmap header: twice the height for colours and mask.
        EXPECT_EQ(le32(b, 22), 40u);
        EXPECT_EQ(le32(b, 26), 16u);
        EXPECT_EQ(le32(b, 30), 32u);
        EXPECT_EQ(le16(b, 34), 1u);
        EXPECT_EQ(le16(b, 36), 4u);
        EXPECT_EQ(le32(b, 38), 0u);
        EXPECT_EQ(le32(b, 42), icono.tam_imagen);
        for (size_t i = 46; i < 62; ++i)
            EXPECT_EQ(b[i], 0) << i;
        // The palette, stored blue, green, red, 0.
        for (size_t c = 0; c < 16; ++c) {
            const size_t i = 62 + 4 * c;
            EXPECT_EQ(b[i], paleta[c][2]) << c;
            EXPECT_EQ(b[i + 1], paleta[c][1]) << c;
            EXPECT_EQ(b[i + 2], paleta[c][0]) << c;
            EXPECT_EQ(b[i + 3], 0) << c;
        }
        // Transparent pixels (mask bit 1) are colour 0; the mask rows' padding is 0;
        // something is drawn and something is transparent.
        const size_t colores = 126, mascara = 254;
        size_t transparentes = 0;
        for (size_t fila = 0; fila < 16; ++fila) {
            EXPECT_EQ(b[mascara + 4 * fila + 2], 0);
            EXPECT_EQ(b[mascara + 4 * fila + 3], 0);
            for (size_t x = 0; x < 16; ++x) {
                const bool transparente = (b[mascara + 4 * fila + x / 8] >> (7 - x % 8)) & 1;
                const u8 par = b[colores + 8 * fila + x / 2];
                const u8 color = x % 2 == 0 ? par >> 4 : par & 15;
                if (transparente) {
                    ++transparentes;
                    EXPECT_EQ(color, 0) << fila << "," << x;
                }
            }
        }
        EXPECT_GT(transparentes, 0u);
        EXPECT_LT(transparentes, 256u);
        todos.push_back(b);
    }
    EXPECT_NE(todos[0], todos[1]);
    EXPECT_NE(todos[1], todos[2]);
    EXPECT_NE(todos[0], todos[2]);
}

// A few pixels of the program icon, as seen from the top-left corner: the
// colour rows run bottom first and the left pixel is the high nibble.
TEST(IconosIncorporados, PixelesDelIconoDelPrograma)
{
    imagen_t* imagen = tricobas_programa();
    const std::vector<u8> b = bytes_de(imagen);
    imagen_destruye(&imagen);
    ASSERT_EQ(b.size(), 318u);
    struct Pixel {
        size_t fila, x;
        u8 color;
        bool transparente;
    } pixeles[] = {
        {0, 0, 0, true}, {1, 0, 0, false}, {2, 1, 2, false}, {2, 12, 15, false}, {2, 13, 0, false},
        {4, 1, 8, false}, {5, 14, 7, false}, {15, 15, 0, true},
    };
    for (const auto& p : pixeles) {
        const size_t fila_fichero = 15 - p.fila;
        const u8 par = b[126 + 8 * fila_fichero + p.x / 2];
        EXPECT_EQ(p.x % 2 == 0 ? par >> 4 : par & 15, p.color) << p.fila << "," << p.x;
        EXPECT_EQ(((b[254 + 4 * fila_fichero + p.x / 8] >> (7 - p.x % 8)) & 1) == 1, p.transparente)
            << p.fila << "," << p.x;
    }
}

}  // namespace
