/* The enhanced-metafile format as the drawing context writes it: record types, stock objects and the
 * little-endian encoders of record fields (widgetry_metafile.cpp). Not exported. */
#ifndef WIDGETRY_METAFILE_INT_H
#define WIDGETRY_METAFILE_INT_H

#include <string>
#include <vector>

#include "widgetry.h"

// A finished metafile: header, records and end record, as a file holds them.
struct HENHMETAFILE__ {
    std::vector<u8> bytes;
};

namespace widgetry_emf {

// Record types and constants of the enhanced-metafile format.
constexpr u32 kEmrHeader = 1, kEmrEof = 14, kEmrSetBkMode = 18, kEmrSetTextAlign = 22, kEmrSetTextColor = 24,
              kEmrMoveToEx = 27, kEmrIntersectClipRect = 30, kEmrSelectObject = 37, kEmrCreatePen = 38,
              kEmrCreateBrushIndirect = 39, kEmrDeleteObject = 40, kEmrEllipse = 42, kEmrLineTo = 54,
              kEmrExtCreateFontIndirectW = 82, kEmrExtTextOutW = 84;
constexpr u32 kFirmaEmf = 0x464D4520u;  // " EMF"
constexpr u32 kTransparente = 1;  // EMR_SETBKMODE: TRANSPARENT

// Stock objects selected before one of ours is deleted, so no live selection is deleted.
constexpr u32 kStockBrochaBlanca = 0x80000000u, kStockPlumaNegra = 0x80000007u, kStockFontSistema = 0x8000000Du;

void i_pon_u32(std::vector<u8>& b, u32 v);
void i_pon_i32(std::vector<u8>& b, i32 v);
void i_pon_f32(std::vector<u8>& b, float f);
// A RECTL: left, top, right, bottom.
void i_pon_rect(std::vector<u8>& d, const i32* r);
// A LOGFONTW (92 bytes) of that height and average width (0: the face's own).
void i_pon_logfont(std::vector<u8>& d, const std::u16string& nombre, i32 alto, i32 ancho);

// new: the header, then the records written (the end record last; num_registros counts them, not the header).
// limites: the bounds drawn in device pixels; marco: the frame in 0.01 mm; num_objetos counts index 0.
HENHMETAFILE__* i_metafile(const std::vector<u8>& registros, u32 num_registros, u32 num_objetos, const i32* limites,
                           const i32* marco);

}  // namespace widgetry_emf

#endif /* WIDGETRY_METAFILE_INT_H */
