// Component library: the drawing context (datgraf_, dgrafwin_, cnvresol_), recorded as an enhanced metafile.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "ravoio_int.h"
#include "ravostr.h"
#include "rvassert.h"
#include "wideconv.h"
#include "widgetry.h"
#include "widgetry_fuentes_int.h"
#include "widgetry_metafile_int.h"

// Records drawing calls as enhanced-metafile records and turns them into a metafile when the
// context is closed. A datgraf_t starts with the background mode, text alignment and clip
// rectangle; a drawing function then maps its local coordinates through the current matrix, makes
// what pens, brushes or scaled fonts it needs, appends its shape and releases them again. Colours,
// pen width and matrix are state read when something is drawn, so they must be set beforehand.
// Along the way limites grows to enclose what was drawn inside the clip, and closing uses it as
// the bounds.
#define ETIQUETA_MODULO "widgetry"

using namespace widgetry_emf;

namespace {

constexpr u32 kPpp = 96;

struct Matriz {
    double ex = 1.0, ey = 1.0, dx = 0.0, dy = 0.0;  // device = d + e * local
};

// Halves go away from zero, 2.5 to 3 and -2.5 to -3. NaN gives 0 and values outside the i32 range
// stop at its ends, because converting them directly has no defined result.
i32 i_redondea(double v)
{
    if (!(v == v)) return 0;
    if (v > 2147483647.0) return 2147483647;
    if (v < -2147483648.0) return static_cast<i32>(-2147483647 - 1);
    return static_cast<i32>(std::lround(v));
}

}  // namespace

struct font_t {
    std::u16string nombre;
    u32 alto;    // the em height in pixels
    u32 objeto;  // its handle index in the metafile
    widgetry_fnt::Metrica metrica;
};

struct datgraf_t {
    std::vector<u8> registros;  // the records after the header
    u32 num_registros = 0;
    u32 max_objetos = 1;        // index 0 is reserved
    std::vector<u32> libres;    // object indices free for reuse
    i32 clip[4] = {0, 0, 0, 0};
    i32 limites[4] = {0, 0, -1, -1};  // bounds of what was drawn (empty while right < left)
    Matriz matriz;
    std::vector<Matriz> pila;
    u32 tinta = 0, fondo = 0;
    u16 ancho_pluma = 1;
};

namespace {

// Freed indices are reused before new ones are made, which keeps the handle table small: ten lines
// in a row on a fresh context all use pen index 1, and max_objetos stays at 2.
u32 i_nuevo_objeto(datgraf_t* dg)
{
    if (!dg->libres.empty()) {
        u32 ind = dg->libres.back();
        dg->libres.pop_back();
        return ind;
    }
    return dg->max_objetos++;
}

// A record is type, size and data, and the size counts those first 8 bytes: one u32 of data gives
// 12. The format wants sizes in multiples of four, so datos must come padded.
void i_registro(datgraf_t* dg, u32 tipo, const std::vector<u8>& datos)
{
    i_pon_u32(dg->registros, tipo);
    i_pon_u32(dg->registros, static_cast<u32>(8 + datos.size()));
    dg->registros.insert(dg->registros.end(), datos.begin(), datos.end());
    dg->num_registros++;
}

void i_registro_u32(datgraf_t* dg, u32 tipo, u32 valor)
{
    std::vector<u8> d;
    i_pon_u32(d, valor);
    i_registro(dg, tipo, d);
}

void i_amplia_limites(datgraf_t* dg, i32 x1, i32 y1, i32 x2, i32 y2)
{
    // min and max put the corners in order first, as a line may run right to left, and then cut
    // them to the clip: with a clip of 0 to 100, a line from 50 to -20 counts as 0 to 50.
    i32 l = std::max(std::min(x1, x2), dg->clip[0]), t = std::max(std::min(y1, y2), dg->clip[1]);
    i32 r = std::min(std::max(x1, x2), dg->clip[2]), b = std::min(std::max(y1, y2), dg->clip[3]);
    if (r < l || b < t) return;
    if (dg->limites[2] < dg->limites[0]) {
        dg->limites[0] = l, dg->limites[1] = t, dg->limites[2] = r, dg->limites[3] = b;
        return;
    }
    dg->limites[0] = std::min(dg->limites[0], l), dg->limites[1] = std::min(dg->limites[1], t);
    dg->limites[2] = std::max(dg->limites[2], r), dg->limites[3] = std::max(dg->limites[3], b);
}

u32 i_crea_font_emf(datgraf_t* dg, const std::u16string& nombre, i32 alto, i32 ancho)
{
    u32 ind = i_nuevo_objeto(dg);
    std::vector<u8> d;
    i_pon_u32(d, ind);
    i_pon_logfont(d, nombre, alto, ancho);
    i_registro(dg, kEmrExtCreateFontIndirectW, d);
    return ind;
}

void i_borra_objeto(datgraf_t* dg, u32 ind, u32 stock)
{
    // The stock object is selected first because GDI does not delete an object that is still
    // selected. The index is free for reuse once the delete record is written.
    i_registro_u32(dg, kEmrSelectObject, stock);
    i_registro_u32(dg, kEmrDeleteObject, ind);
    dg->libres.push_back(ind);
}

u32 i_longitud(const char16_t* texto)
{
    u32 n = 0;
    while (texto[n] != u'\0') n++;
    return n;
}

}  // namespace

extern "C" {

datgraf_t* dgrafwin_abreEnhMetaFile_con_rectangulo_cliping(i32 x1, i32 y1, i32 x2, i32 y2)
{
    datgraf_t* dg = new datgraf_t;
    dg->clip[0] = std::min(x1, x2), dg->clip[1] = std::min(y1, y2);
    dg->clip[2] = std::max(x1, x2), dg->clip[3] = std::max(y1, y2);
    i_registro_u32(dg, kEmrSetBkMode, kTransparente);
    i_registro_u32(dg, kEmrSetTextAlign, 0);  // TA_LEFT | TA_TOP
    std::vector<u8> d;
    i_pon_rect(d, dg->clip);
    i_registro(dg, kEmrIntersectClipRect, d);
    return dg;
}

HENHMETAFILE dgrafwin_cierraEnhMetaFile(datgraf_t** datgraf)
{
    if (!RV_COMPRUEBA_TEXTO(datgraf != nullptr && *datgraf != nullptr, "(datgraf) != NULL")) return nullptr;
    datgraf_t* dg = *datgraf;
    std::vector<u8> eof;
    i_pon_u32(eof, 0);   // no palette
    i_pon_u32(eof, 16);  // offset of the (empty) palette
    i_pon_u32(eof, 20);  // size of this record
    i_registro(dg, kEmrEof, eof);

    i32 lim[4];
    if (dg->limites[2] < dg->limites[0]) {
        lim[0] = lim[1] = 0, lim[2] = lim[3] = -1;  // nothing drawn
    } else {
        std::memcpy(lim, dg->limites, sizeof lim);
    }
    // The frame is in hundredths of a millimetre and comes from the clip rectangle, not from what
    // was drawn: 96 pixels are one inch, or 2540.
    auto centesimas = [](i32 px) { return i_redondea(px * 2540.0 / kPpp); };
    i32 marco[4] = {centesimas(dg->clip[0]), centesimas(dg->clip[1]), centesimas(dg->clip[2]),
                    centesimas(dg->clip[3])};
    HENHMETAFILE mf = i_metafile(dg->registros, dg->num_registros, dg->max_objetos, lim, marco);
    delete dg;
    *datgraf = nullptr;
    return mf;
}

u32 datgraf_resolucion_ppp(const datgraf_t* datgraf)
{
    RV_COMPRUEBA_TEXTO(datgraf != nullptr, "(datgraf) != NULL");
    return kPpp;
}

u32 cnvresol_convierte_puntos_a_pixels(u32 puntos, u32 ppp)
{
    // A point is 1/72 inch, and adding 36 rounds to the nearest pixel: 11 points at 96 give 1092 /
    // 72 = 15, where 14.67 would be cut to 14. The product is taken in 64 bits as it can exceed
    // 32.
    return static_cast<u32>((static_cast<u64>(puntos) * ppp + 36) / 72);
}

font_t* datgraf_creaFont(datgraf_t* datgraf, const char* nombre, u32 alto_pixels)
{
    if (!RV_COMPRUEBA_TEXTO(datgraf != nullptr, "(datgraf) != NULL")) return nullptr;
    if (!RV_COMPRUEBA_TEXTO(nombre != nullptr, "(nombre) != NULL")) return nullptr;
    font_t* f = new font_t;
    char16_t* u = wideconv_a_utf16(wideconv_pagina_ansi(), nombre);
    if (u != nullptr) f->nombre = u;
    widestr_nousar_destruye(&u, ETIQUETA_MODULO, __LINE__);
    f->alto = std::min<u32>(alto_pixels, 1000000);
    f->metrica = widgetry_fnt::metrica(widgetry_fnt::cara_de(ravoio_int::utf8_de_utf16(f->nombre)), f->alto);
    f->objeto = i_crea_font_emf(datgraf, f->nombre, static_cast<i32>(f->alto), 0);
    return f;
}

void datgraf_destruyeFont(datgraf_t* datgraf, font_t** font)
{
    if (!RV_COMPRUEBA_TEXTO(font != nullptr, "(font) != NULL") || *font == nullptr) return;
    // With a null datgraf, as after closing, no record is written and the font_t alone is freed.
    if (datgraf != nullptr) i_borra_objeto(datgraf, (*font)->objeto, kStockFontSistema);
    delete *font;
    *font = nullptr;
}

void datgraf_tamanyoTextoConFontW(datgraf_t* datgraf, const font_t* font, const char16_t* texto, u32* ancho,
                                  u32* alto)
{
    // Both results start at 0 and are written even when an argument is refused, so the caller gets
    // no stale numbers. The size is in unscaled font pixels; the matrix is not applied.
    u32 w = 0, h = 0;
    if (RV_COMPRUEBA_TEXTO(datgraf != nullptr, "(datgraf) != NULL") &&
        RV_COMPRUEBA_TEXTO(font != nullptr, "(font) != NULL") &&
        RV_COMPRUEBA_TEXTO(texto != nullptr, "(texto) != NULL")) {
        w = widgetry_fnt::ancho(font->metrica, texto, i_longitud(texto));
        h = font->metrica.celda;
    }
    if (ancho != nullptr) *ancho = w;
    if (alto != nullptr) *alto = h;
}

void datgraf_dibujaTextoConFontW(datgraf_t* datgraf, const font_t* font, double x, double y,
                                 const char16_t* texto)
{
    if (!RV_COMPRUEBA_TEXTO(datgraf != nullptr, "(datgraf) != NULL") ||
        !RV_COMPRUEBA_TEXTO(font != nullptr, "(font) != NULL") ||
        !RV_COMPRUEBA_TEXTO(texto != nullptr, "(texto) != NULL"))
        return;
    u32 n = i_longitud(texto);
    if (n == 0) return;
    const Matriz& m = datgraf->matriz;
    // The scale goes into a font of its own for this text: its em height, and
    // its average width when the two scales differ (the font stretched).
    i32 alto = i_redondea(font->alto * std::fabs(m.ey));
    bool estirada = std::fabs(std::fabs(m.ex) - std::fabs(m.ey)) > 1e-9;
    // Held to at least 1, because a width of 0 in the font record asks for the natural width.
    i32 ancho = estirada ? std::max(1, i_redondea(font->metrica.ancho_medio * std::fabs(m.ex))) : 0;
    bool propia = alto != static_cast<i32>(font->alto) || ancho != 0;
    u32 obj = propia ? i_crea_font_emf(datgraf, font->nombre, alto, ancho) : font->objeto;
    i_registro_u32(datgraf, kEmrSelectObject, obj);
    i_registro_u32(datgraf, kEmrSetTextColor, datgraf->tinta);

    // Each character goes where the layout measured it: the advances scaled,
    // rounded at their running sum so that no rounding accumulates.
    std::vector<i32> avances;
    widgetry_fnt::avances(font->metrica, texto, n, avances);
    std::vector<i32> dx(n);
    // Advances of 7, 7 and 7 at scale 1.25 run to 8.75, 17.5 and 26.25, rounded 9, 18 and 26, so
    // dx is 9, 9 and 8; rounding each by itself would end at 27.
    double suma = 0.0;
    i32 antes = 0;
    for (u32 i = 0; i < n; ++i) {
        suma += avances[i] * m.ex;
        i32 ahora = i_redondea(suma);
        dx[i] = ahora - antes;
        antes = ahora;
    }
    i32 px = i_redondea(m.dx + m.ex * x), py = i_redondea(m.dy + m.ey * y);
    i32 caja[4] = {std::min(px, px + antes), std::min(py, py + i_redondea(font->metrica.celda * m.ey)),
                   std::max(px, px + antes), std::max(py, py + i_redondea(font->metrica.celda * m.ey))};
    std::vector<u8> d;
    i_pon_rect(d, caja);
    i_pon_u32(d, 1);  // GM_COMPATIBLE
    i_pon_f32(d, 0.0f), i_pon_f32(d, 0.0f);
    i_pon_i32(d, px), i_pon_i32(d, py);
    i_pon_u32(d, n);
    // Bytes of text rounded up to a multiple of four: 3 units take 6 bytes and become 8, 4 units
    // take 8 and stay.
    u32 tam_texto = (2 * n + 3) / 4 * 4;
    // Offsets count from the start of the record: 8 bytes of type and size plus the 68 of fixed
    // fields.
    i_pon_u32(d, 76);  // the string follows this fixed part
    i_pon_u32(d, 0);   // no options
    i32 vacio[4] = {0, 0, -1, -1};
    i_pon_rect(d, vacio);
    i_pon_u32(d, 76 + tam_texto);
    // Low byte first. d lacks the 8 bytes that i_registro puts in front, which is why the padding
    // below runs to 68 + tam_texto and the advances then fall at the offset just written.
    for (u32 i = 0; i < n; ++i) d.push_back(static_cast<u8>(texto[i] & 0xFF)), d.push_back(static_cast<u8>(texto[i] >> 8));
    while (d.size() < 68 + tam_texto) d.push_back(0);
    for (i32 a : dx) i_pon_i32(d, a);
    i_registro(datgraf, kEmrExtTextOutW, d);
    i_amplia_limites(datgraf, caja[0], caja[1], caja[2], caja[3]);
    if (propia) i_borra_objeto(datgraf, obj, kStockFontSistema);
}

void datgraf_pushMatriz(datgraf_t* datgraf)
{
    if (RV_COMPRUEBA_TEXTO(datgraf != nullptr, "(datgraf) != NULL")) datgraf->pila.push_back(datgraf->matriz);
}

void datgraf_popMatriz(datgraf_t* datgraf)
{
    if (!RV_COMPRUEBA_TEXTO(datgraf != nullptr, "(datgraf) != NULL")) return;
    // An unmatched pop is reported and leaves the matrix as it is. The stack holds the matrix
    // alone, so colours and pen width are not restored.
    if (!RV_COMPRUEBA_TEXTO(!datgraf->pila.empty(), "pila de matrices no vacia")) return;
    datgraf->matriz = datgraf->pila.back();
    datgraf->pila.pop_back();
}

void datgraf_setDesplazamiento(datgraf_t* datgraf, double dx, double dy)
{
    if (!RV_COMPRUEBA_TEXTO(datgraf != nullptr, "(datgraf) != NULL")) return;
    // The shift is in local units, scaled by the current scale and added to the offset: after a
    // scale of 2, a shift of 10 moves 20 pixels; made before the scale it moves 10.
    datgraf->matriz.dx += datgraf->matriz.ex * dx;
    datgraf->matriz.dy += datgraf->matriz.ey * dy;
}

void datgraf_setEscala(datgraf_t* datgraf, double sx, double sy)
{
    if (!RV_COMPRUEBA_TEXTO(datgraf != nullptr, "(datgraf) != NULL")) return;
    datgraf->matriz.ex *= sx;
    datgraf->matriz.ey *= sy;
}

void datgraf_setAnchoPlumaPixels(datgraf_t* datgraf, u16 ancho)
{
    if (RV_COMPRUEBA_TEXTO(datgraf != nullptr, "(datgraf) != NULL")) datgraf->ancho_pluma = ancho;
}

void datgraf_setTintaRGB(datgraf_t* datgraf, u32 color)
{
    if (RV_COMPRUEBA_TEXTO(datgraf != nullptr, "(datgraf) != NULL")) datgraf->tinta = color;
}

void datgraf_setFondoRGB(datgraf_t* datgraf, u32 color)
{
    if (RV_COMPRUEBA_TEXTO(datgraf != nullptr, "(datgraf) != NULL")) datgraf->fondo = color;
}

static u32 i_crea_pluma(datgraf_t* dg)
{
    u32 ind = i_nuevo_objeto(dg);
    std::vector<u8> d;
    i_pon_u32(d, ind);
    i_pon_u32(d, 0);  // PS_SOLID
    i_pon_i32(d, dg->ancho_pluma), i_pon_i32(d, 0);
    i_pon_u32(d, dg->tinta);
    i_registro(dg, kEmrCreatePen, d);
    i_registro_u32(dg, kEmrSelectObject, ind);
    return ind;
}

void datgraf_dibujaLinea(datgraf_t* datgraf, i32 x1, i32 y1, i32 x2, i32 y2)
{
    if (!RV_COMPRUEBA_TEXTO(datgraf != nullptr, "(datgraf) != NULL")) return;
    const Matriz& m = datgraf->matriz;
    i32 ax = i_redondea(m.dx + m.ex * x1), ay = i_redondea(m.dy + m.ey * y1);
    i32 bx = i_redondea(m.dx + m.ex * x2), by = i_redondea(m.dy + m.ey * y2);
    u32 pluma = i_crea_pluma(datgraf);
    std::vector<u8> d;
    i_pon_i32(d, ax), i_pon_i32(d, ay);
    i_registro(datgraf, kEmrMoveToEx, d);
    d.clear();
    i_pon_i32(d, bx), i_pon_i32(d, by);
    i_registro(datgraf, kEmrLineTo, d);
    i_borra_objeto(datgraf, pluma, kStockPlumaNegra);
    i_amplia_limites(datgraf, ax, ay, bx, by);
}

void datgraf_dibujaCirculo(datgraf_t* datgraf, i32 x, i32 y, i32 radio, bool_t relleno)
{
    if (!RV_COMPRUEBA_TEXTO(datgraf != nullptr, "(datgraf) != NULL")) return;
    const Matriz& m = datgraf->matriz;
    double cx = m.dx + m.ex * x, cy = m.dy + m.ey * y;
    // fabs keeps the box ordered under negative scales. Centre 50, 50 with radius 10 and scales 2
    // and 1 gives 80 to 120 across and 40 to 60 down, an ellipse.
    double rx = std::fabs(m.ex * radio), ry = std::fabs(m.ey * radio);
    i32 caja[4] = {i_redondea(cx - rx), i_redondea(cy - ry), i_redondea(cx + rx), i_redondea(cy + ry)};
    u32 pluma = i_crea_pluma(datgraf);
    u32 brocha = i_nuevo_objeto(datgraf);
    std::vector<u8> d;
    i_pon_u32(d, brocha);
    i_pon_u32(d, relleno != FALSO ? 0 : 1);  // BS_SOLID or BS_NULL
    i_pon_u32(d, datgraf->fondo);
    i_pon_u32(d, 0);
    i_registro(datgraf, kEmrCreateBrushIndirect, d);
    i_registro_u32(datgraf, kEmrSelectObject, brocha);
    d.clear();
    i_pon_rect(d, caja);
    i_registro(datgraf, kEmrEllipse, d);
    // Brush and pen are selected independently of each other, so each is replaced by a stock
    // object of its own kind before it is deleted.
    i_borra_objeto(datgraf, brocha, kStockBrochaBlanca);
    i_borra_objeto(datgraf, pluma, kStockPlumaNegra);
    i_amplia_limites(datgraf, caja[0], caja[1], caja[2], caja[3]);
}

}  // extern "C"
