/*
 * Asks fontconfig which file serves a family, opens that file with FreeType and works out text
 * measures from its unscaled metrics. The constructor leaves either an open face or a reason in
 * error_, so error() must be empty before anything is measured. Values are taken in font units and
 * brought to pixels for a given em height.
 */
#include "fuentes_oraculo.h"

#include <cmath>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H

namespace {

FT_Face cara(void* c) { return static_cast<FT_Face>(c); }

// Rounds halves away from zero: 1139 units at height 20 in an em of 2048 are 11.12, so 11.
i32 a_pixels(double unidades, u32 alto, FT_Face f)
{
    return static_cast<i32>(std::lround(unidades * alto / f->units_per_EM));
}

}  // namespace

OraculoFuente::OraculoFuente(const std::string& familia, const std::string& esperada)
{
    FcConfig* conf = FcInitLoadConfigAndFonts();
    FcPattern* p = FcNameParse(reinterpret_cast<const FcChar8*>(familia.c_str()));
    FcConfigSubstitute(conf, p, FcMatchPattern);
    FcDefaultSubstitute(p);
    FcResult r;
    FcPattern* m = FcFontMatch(conf, p, &r);
    FcChar8* fam = nullptr;
    FcChar8* fich = nullptr;
    if (m == nullptr || FcPatternGetString(m, FC_FAMILY, 0, &fam) != FcResultMatch ||
        FcPatternGetString(m, FC_FILE, 0, &fich) != FcResultMatch) {
        error_ = "fontconfig finds nothing for " + familia;
    } else if (esperada != reinterpret_cast<const char*>(fam)) {
        // FcFontMatch returns the nearest face it has even when the family is not installed, so
        // the name found must be compared.
        error_ = familia + " resolves to " + reinterpret_cast<const char*>(fam) + ", not " + esperada +
                 " (scripts/deps.sh installs the fonts)";
    } else {
        fichero_ = reinterpret_cast<const char*>(fich);
    }
    // fam and fich point into m, so their text is copied above before the pattern goes.
    if (m != nullptr) FcPatternDestroy(m);
    FcPatternDestroy(p);
    FcConfigDestroy(conf);
    if (!error_.empty()) return;
    FT_Library lib = nullptr;
    FT_Face f = nullptr;
    if (FT_Init_FreeType(&lib) != 0 || FT_New_Face(lib, fichero_.c_str(), 0, &f) != 0) {
        error_ = "FreeType cannot read " + fichero_;
        return;
    }
    FT_Select_Charmap(f, FT_ENCODING_UNICODE);
    lib_ = lib, cara_ = f;
}

OraculoFuente::~OraculoFuente()
{
    // FT_Done_FreeType also releases the library's faces, so the face has to go first.
    if (cara_ != nullptr) FT_Done_Face(cara(cara_));
    if (lib_ != nullptr) FT_Done_FreeType(static_cast<FT_Library>(lib_));
}

i32 OraculoFuente::avance(char32_t c, u32 alto) const
{
    FT_Face f = cara(cara_);
    FT_Fixed a = 0;
    FT_Get_Advance(f, FT_Get_Char_Index(f, c), FT_LOAD_NO_SCALE, &a);
    return a_pixels(static_cast<double>(a), alto, f);
}

u32 OraculoFuente::ancho(const std::u16string& texto, u32 alto) const
{
    u32 w = 0;
    // Rounding comes before summing: two advances of 11.4 make 22, not 23.
    for (char16_t c : texto) w += static_cast<u32>(avance(c, alto));
    return w;
}

u32 OraculoFuente::celda(u32 alto) const
{
    FT_Face f = cara(cara_);
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(f, FT_SFNT_OS2));
    return static_cast<u32>(a_pixels(os2->usWinAscent, alto, f) + a_pixels(os2->usWinDescent, alto, f));
}

double OraculoFuente::ancho_medio(u32 alto) const
{
    FT_Face f = cara(cara_);
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(f, FT_SFNT_OS2));
    return static_cast<double>(os2->xAvgCharWidth) * alto / f->units_per_EM;
}

const OraculoFuente& oraculo_times()
{
    static const OraculoFuente o("Times New Roman", "Liberation Serif");
    return o;
}

const OraculoFuente& oraculo_opensymbol()
{
    static const OraculoFuente o("OpenSymbol", "OpenSymbol");
    return o;
}
