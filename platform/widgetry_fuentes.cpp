// Component library: the font metrics of the drawing context, read with FreeType from the faces fontconfig finds.
#include "widgetry_fuentes_int.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H

#include "ravoio_int.h"
#include "ravostr.h"
#include "rvassert.h"

namespace widgetry_fnt {

// Measures text in pixels from font faces that fontconfig locates and FreeType reads. cara_de
// turns a family name into a Cara and keeps the result, found or not, in a cache under a lock.
// metrica pairs that pointer with an em height, and avances and ancho then scale the stored
// advances without going back to either library. A null Cara selects the estimate in all three, so
// callers need no separate path. Advances stay in design units until a_pixels rounds each one, so
// with a face ancho adds the same whole pixels that avances reports.
struct Cara {
    // Above 0 in each Cara that lee_cara returns; a_pixels and metrica divide by it.
    u32 unidades_em = 0;
    u32 ascenso = 0, descenso = 0;  // the Windows ascent and descent
    u32 ancho_medio = 0;
    u16 avance_sin_glifo = 0;       // what a character the face lacks advances (its missing glyph)
    std::vector<u16> avance_bmp;    // by UTF-16 unit outside the surrogates
    std::map<char32_t, u16> avance_resto;
};

namespace {

// Relaxed access is enough, since the flag publishes no other data. It is read in cara_de only, so
// a Metrica already made keeps its face.
std::atomic<bool> g_estimada{false};

// The faces the Liberation fonts stand in for, with the same advance widths.
const std::pair<const char*, const char*> kGemelas[] = {
    {"times new roman", "liberation serif"}, {"arial", "liberation sans"}, {"courier new", "liberation mono"}};

bool iguales(const std::string& a, const char* b)
{
    return cad_cadenas_iguales_may_o_min(a.c_str(), b) == CIERTO;
}

// The twin table works one way: "arial" accepts "liberation sans", but a request for "liberation
// sans" does not accept Arial.
bool familia_aceptada(const std::string& pedida, const std::string& hallada)
{
    if (iguales(pedida, hallada.c_str())) return true;
    for (const auto& [nombre, gemela] : kGemelas)
        if (iguales(pedida, nombre) && iguales(hallada, gemela)) return true;
    return false;
}

// The file and index of the face fontconfig gives for the family, when the
// family it gives is the one asked for (fontconfig always answers with some face).
bool busca_fichero(const std::string& nombre, std::string& fichero, int& indice)
{
    FcConfig* conf = FcInitLoadConfigAndFonts();
    if (conf == nullptr) return false;
    FcPattern* patron = FcPatternCreate();
    FcPatternAddString(patron, FC_FAMILY, reinterpret_cast<const FcChar8*>(nombre.c_str()));
    // FcFontMatch expects a pattern that has been through both substitutions, the configured rules
    // first and then the defaults.
    FcConfigSubstitute(conf, patron, FcMatchPattern);
    FcDefaultSubstitute(patron);
    FcResult res = FcResultNoMatch;
    FcPattern* hallado = FcFontMatch(conf, patron, &res);
    bool ok = false;
    if (hallado != nullptr) {
        FcChar8* familia = nullptr;
        // A face can carry several family names, and one accepted name is enough.
        for (int i = 0; !ok && FcPatternGetString(hallado, FC_FAMILY, i, &familia) == FcResultMatch; ++i)
            ok = familia_aceptada(nombre, reinterpret_cast<const char*>(familia));
        FcChar8* f = nullptr;
        ok = ok && FcPatternGetString(hallado, FC_FILE, 0, &f) == FcResultMatch;
        // The string belongs to the pattern, so it is copied before the pattern is destroyed.
        if (ok) fichero = reinterpret_cast<const char*>(f);
        if (FcPatternGetInteger(hallado, FC_INDEX, 0, &indice) != FcResultMatch) indice = 0;
        FcPatternDestroy(hallado);
    }
    FcPatternDestroy(patron);
    FcConfigDestroy(conf);
    return ok;
}

// Everything the measures need is copied out, so no FreeType object outlives the reading.
std::unique_ptr<Cara> lee_cara(const std::string& fichero, int indice)
{
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) return nullptr;
    FT_Face face = nullptr;
    std::unique_ptr<Cara> c;
    // Bitmap-only faces are refused: they have no design units to scale from.
    if (FT_New_Face(lib, fichero.c_str(), indice, &face) == 0 && FT_IS_SCALABLE(face) && face->units_per_EM > 0) {
        c = std::make_unique<Cara>();
        c->unidades_em = face->units_per_EM;
        const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
        // FreeType marks an absent OS/2 table with version 0xFFFF; the face's own ascender and
        // descender then take its place.
        if (os2 != nullptr && os2->version != 0xFFFF) {
            c->ascenso = os2->usWinAscent, c->descenso = os2->usWinDescent;
            c->ancho_medio = static_cast<u32>(std::max<FT_Short>(os2->xAvgCharWidth, 0));
        } else {
            c->ascenso = static_cast<u32>(std::max<FT_Short>(face->ascender, 0));
            // FreeType's descender is normally negative, below the baseline, while descenso holds
            // a positive depth.
            c->descenso = static_cast<u32>(std::max<FT_Short>(static_cast<FT_Short>(-face->descender), 0));
        }
        // FT_LOAD_NO_SCALE yields design units, so no pixel size has to be set. A failed call
        // leaves the advance at 0.
        auto avance = [&](FT_UInt glifo) {
            FT_Fixed a = 0;
            FT_Get_Advance(face, glifo, FT_LOAD_NO_SCALE, &a);
            return static_cast<u16>(std::clamp<FT_Fixed>(a, 0, 0xFFFF));
        };
        c->avance_sin_glifo = avance(0);
        if (c->ancho_medio == 0) c->ancho_medio = c->avance_sin_glifo;
        // One entry for each 16-bit value keeps lookups by UTF-16 unit in bounds, and the prefill
        // covers characters the charmap loop never visits.
        c->avance_bmp.assign(0x10000, c->avance_sin_glifo);
        FT_Select_Charmap(face, FT_ENCODING_UNICODE);
        FT_UInt glifo = 0;
        // Glyph index 0 marks the end of the charmap, not a character.
        for (FT_ULong cp = FT_Get_First_Char(face, &glifo); glifo != 0; cp = FT_Get_Next_Char(face, cp, &glifo)) {
            if (cp < 0x10000)
                c->avance_bmp[cp] = avance(glifo);
            else
                c->avance_resto[static_cast<char32_t>(cp)] = avance(glifo);
        }
    }
    // The face goes before the library that owns it.
    if (face != nullptr) FT_Done_Face(face);
    FT_Done_FreeType(lib);
    return c;
}

u16 avance_de(const Cara& c, char32_t cp)
{
    if (cp < 0x10000) return c.avance_bmp[cp];
    auto it = c.avance_resto.find(cp);
    return it != c.avance_resto.end() ? it->second : c.avance_sin_glifo;
}

// Design units to pixels at the em height, to the nearest pixel.
u32 a_pixels(u64 unidades, u32 alto, u32 unidades_em)
{
    return static_cast<u32>((2 * unidades * alto + unidades_em) / (2 * static_cast<u64>(unidades_em)));
}

}  // namespace

const Cara* cara_de(const std::string& nombre)
{
    // Tested before the cache, so forcing the estimate neither records a name as missing nor
    // raises the warning.
    if (g_estimada.load(std::memory_order_relaxed)) return nullptr;
    // Read once per name; a name without a face is remembered as such, and warned of once.
    static std::mutex cerrojo;
    static std::map<std::string, std::unique_ptr<Cara>> caras;
    // Held during the reading too, so two threads asking for the same new name read the face once.
    // Entries are never erased, which keeps the returned pointers valid.
    std::lock_guard<std::mutex> l(cerrojo);
    auto it = caras.find(nombre);
    if (it != caras.end()) return it->second.get();
    std::string fichero;
    int indice = 0;
    std::unique_ptr<Cara> c;
    if (busca_fichero(nombre, fichero, indice)) c = lee_cara(fichero, indice);
    if (c == nullptr) {
        std::u16string aviso = u"widgetry: cara de letra no encontrada, anchos de texto estimados: \"" +
                               ravoio_int::utf16_de_utf8(nombre) + u"\"";
        assert_aviso(aviso.c_str());
    }
    return caras.emplace(nombre, std::move(c)).first->second.get();
}

Metrica metrica(const Cara* cara, u32 alto)
{
    Metrica m;
    m.cara = cara;
    m.alto = alto;
    if (cara == nullptr) {
        m.celda = alto;
        m.ancho_medio = (alto + 1) / 2;
        return m;
    }
    // Rounded separately, so the cell can differ from the rounded sum: two halves of 10.5 pixels
    // give 22, not 21.
    m.celda = a_pixels(cara->ascenso, alto, cara->unidades_em) + a_pixels(cara->descenso, alto, cara->unidades_em);
    m.ancho_medio = static_cast<double>(cara->ancho_medio) * alto / cara->unidades_em;
    return m;
}

void avances(const Metrica& m, const char16_t* texto, u32 n, std::vector<i32>& out)
{
    out.resize(n);
    for (u32 i = 0; i < n; ++i) {
        if (m.cara == nullptr) {
            out[i] = static_cast<i32>((m.alto + 1) / 2);
            continue;
        }
        char32_t cp = texto[i];
        // The bound on i + 1 keeps a high half at the end of the text from reading past it; it
        // counts as unpaired.
        bool par = cp >= 0xD800 && cp < 0xDC00 && i + 1 < n && texto[i + 1] >= 0xDC00 && texto[i + 1] < 0xE000;
        // For example, D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        if (par) cp = 0x10000 + ((cp - 0xD800) << 10) + (texto[i + 1] - 0xDC00);
        bool suelto = !par && cp >= 0xD800 && cp < 0xE000;
        u16 a = suelto ? m.cara->avance_sin_glifo : avance_de(*m.cara, cp);
        out[i] = static_cast<i32>(a_pixels(a, m.alto, m.cara->unidades_em));
        // Steps over the low half, so that it is not measured again as an unpaired surrogate.
        if (par) out[++i] = 0;
    }
}

u32 ancho(const Metrica& m, const char16_t* texto, u32 n)
{
    if (m.cara == nullptr) return n * ((m.alto + 1) / 2);
    u64 suma = 0;
    for (u32 i = 0; i < n; ++i) {
        char16_t u = texto[i];
        if (u < 0xD800 || u >= 0xE000) {
            suma += a_pixels(m.cara->avance_bmp[u], m.alto, m.cara->unidades_em);
            continue;
        }
        // The first surrogate met cannot be the second half of a pair already begun, so avances
        // can start here. It covers the rest of the text, hence the break.
        std::vector<i32> av;  // surrogates are rare: the general walk
        avances(m, texto + i, n - i, av);
        for (i32 a : av) suma += static_cast<u32>(a);
        break;
    }
    // The 64-bit sum saturates here instead of wrapping.
    return static_cast<u32>(std::min<u64>(suma, 0xFFFFFFFFu));
}

void pon_medida_estimada(bool estimada)
{
    g_estimada.store(estimada, std::memory_order_relaxed);
}

}  // namespace widgetry_fnt
