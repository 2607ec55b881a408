/* Enhanced metafiles (the public MS-EMF format): the encoders of record fields and the finished handle.
 *
 * Layout, all little-endian:
 *   EMR_HEADER (88 bytes): type 1, size 88, bounds RECTL (device pixels drawn, inclusive; empty as
 *     0,0,-1,-1), frame RECTL (the clip rectangle in 0.01 mm at 96 ppp), signature " EMF" (0x464D4520),
 *     version 0x10000, total bytes, number of records (the header included), number of handles (u16,
 *     index 0 reserved), u16 0, no description (count and offset 0), no palette, reference device
 *     1920 x 1080 pixels and 508 x 286 mm.
 *   Records: type u32, size u32 (8 + payload), payload. Object handles are indices the
 *     writer reuses once deleted; stock objects (0x80000000 | n) are selected before one is deleted.
 *   EMR_EOF (type 14, 20 bytes): no palette entries, palette offset 16, its own size 20.
 * A short buffer given to GetEnhMetaFileBits gets the first bytes; the answer is always the whole size. */
#include <algorithm>
#include <cstring>

#include "ravoio_int.h"
#include "rvassert.h"
#include "widgetry_metafile_int.h"

#define ETIQUETA_MODULO "widgetry"

namespace widgetry_emf {

void i_pon_u32(std::vector<u8>& b, u32 v)
{
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<u8>(v >> (8 * i)));
}
void i_pon_i32(std::vector<u8>& b, i32 v) { i_pon_u32(b, static_cast<u32>(v)); }
void i_pon_f32(std::vector<u8>& b, float f)
{
    u32 v;
    std::memcpy(&v, &f, 4);
    i_pon_u32(b, v);
}

void i_pon_rect(std::vector<u8>& d, const i32* r)
{
    for (int i = 0; i < 4; ++i) i_pon_i32(d, r[i]);
}

void i_pon_logfont(std::vector<u8>& d, const std::u16string& nombre, i32 alto, i32 ancho)
{
    i_pon_i32(d, -alto);  // negative: character height, not cell height
    i_pon_i32(d, ancho);
    i_pon_i32(d, 0);
    i_pon_i32(d, 0);
    i_pon_i32(d, 400);  // normal weight
    for (int i = 0; i < 8; ++i) d.push_back(i == 3 ? 1 : 0);  // DEFAULT_CHARSET
    for (size_t i = 0; i < 32; ++i) {
        char16_t c = i < 31 && i < nombre.size() ? nombre[i] : u'\0';
        d.push_back(static_cast<u8>(c & 0xFF));
        d.push_back(static_cast<u8>(c >> 8));
    }
}

HENHMETAFILE__* i_metafile(const std::vector<u8>& registros, u32 num_registros, u32 num_objetos, const i32* limites,
                           const i32* marco)
{
    const u32 tam_cabecera = 88;
    auto* mf = new HENHMETAFILE__;
    std::vector<u8>& b = mf->bytes;
    i_pon_u32(b, kEmrHeader);
    i_pon_u32(b, tam_cabecera);
    i_pon_rect(b, limites);
    i_pon_rect(b, marco);
    i_pon_u32(b, kFirmaEmf);
    i_pon_u32(b, 0x10000);
    i_pon_u32(b, static_cast<u32>(tam_cabecera + registros.size()));
    i_pon_u32(b, num_registros + 1);
    b.push_back(static_cast<u8>(num_objetos & 0xFF));
    b.push_back(static_cast<u8>((num_objetos >> 8) & 0xFF));
    b.push_back(0), b.push_back(0);
    i_pon_u32(b, 0);  // no description
    i_pon_u32(b, 0);
    i_pon_u32(b, 0);  // no palette
    i_pon_i32(b, 1920), i_pon_i32(b, 1080);  // reference device in pixels
    i_pon_i32(b, 508), i_pon_i32(b, 286);    // and in millimetres (96 ppp)
    b.insert(b.end(), registros.begin(), registros.end());
    return mf;
}

}  // namespace widgetry_emf

extern "C" {

u32 GetEnhMetaFileBits(HENHMETAFILE metafile, u32 tam, u8* buffer_opc)
{
    if (!RV_COMPRUEBA_TEXTO(metafile != nullptr, "(metafile) != NULL")) return 0;
    u32 total = static_cast<u32>(metafile->bytes.size());
    if (buffer_opc != nullptr) std::memcpy(buffer_opc, metafile->bytes.data(), std::min(tam, total));
    return total;
}

bool_t dgrafwin_grabaEnhMetaFile_u(HENHMETAFILE metafile, const char16_t* ruta)
{
    if (!RV_COMPRUEBA_TEXTO(metafile != nullptr, "(metafile) != NULL") ||
        !RV_COMPRUEBA_TEXTO(ruta != nullptr, "(ruta) != NULL"))
        return FALSO;
    std::string local;
    ravoio_int::ruta_local_utf16(ruta, local);
    return ravoio_int::escribe_reemplazando(local, metafile->bytes.data(), metafile->bytes.size()) ? CIERTO : FALSO;
}

i32 DeleteEnhMetaFile(HENHMETAFILE metafile)
{
    if (metafile == nullptr) return 0;
    delete metafile;
    return 1;
}

}  // extern "C"
