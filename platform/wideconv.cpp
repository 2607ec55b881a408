/*
 * Converts text between 8-bit code pages, UTF-8 and UTF-16. Each 8-bit page gets a pair of lookup
 * tables, filled from iconv when the page is first used and kept from then on, so converting is
 * only array indexing. UTF-8 has no tables and goes through its own decoder and encoder, which is
 * why the allocating calls settle the page first and then branch. Those calls return memory from
 * ravospy_nousar_malloc; the counted and OEM calls write into a buffer of the caller. Calls
 * without a page argument share one global ANSI page, which the setter keeps to the 8-bit pages.
 */
#include "wideconv.h"

#include <iconv.h>

#include <cstring>
#include <memory>
#include <string>

#include "ravomem.h"
#include "rvassert.h"
#include "wideconv_int.h"

#define ETIQUETA_MODULO "wideconv"

namespace {

// Both arrays cover their whole index range, any byte and any 16-bit unit, so lookups need no
// bounds check.
struct Tablas {
    char16_t a_utf16[256];
    unsigned char de_utf16[65536];
};

// The list of 8-bit pages: es_pagina_8bit and so wideconv_pagina_soportada accept a page when it
// has a name here. A page added here needs its case in tablas as well, or it would pass as
// supported and then be reported and converted as 1252.
const char* nombre_iconv(u32 pagina)
{
    switch (pagina) {
    case WIDECONV_CP_1252: return "CP1252";
    case WIDECONV_CP_1250: return "CP1250";
    case WIDECONV_CP_1251: return "CP1251";
    case WIDECONV_CP_1254: return "CP1254";
    case WIDECONV_CP_850: return "IBM850";
    default: return nullptr;
    }
}

// Reads the page from iconv byte by byte. A byte iconv refuses (the holes of
// the Windows pages) keeps its own value as a C1 control, as Windows does, so
// that 8-bit text survives a trip through UTF-16 whatever it holds.
std::unique_ptr<Tablas> construye(u32 pagina)
{
    auto t = std::make_unique<Tablas>();
    for (int b = 0; b < 256; ++b)
        t->a_utf16[b] = static_cast<char16_t>(b);
    // Should iconv_open fail, the identity filled in above stays whole: bytes 0x80 to 0xFF read as
    // U+0080 to U+00FF. tablas_de keeps that result, so the open is not tried again for this page.
    iconv_t cd = iconv_open("UTF-16LE", nombre_iconv(pagina));
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        error_interno_msg("iconv_open(\"UTF-16LE\", pagina) != (iconv_t)-1", ETIQUETA_MODULO, __LINE__,
                          nombre_iconv(pagina), 0);
    } else {
        for (int b = 1; b < 256; ++b) {
            char entrada = static_cast<char>(b);
            unsigned char salida[8];
            char* pe = &entrada;
            char* ps = reinterpret_cast<char*>(salida);
            size_t ne = 1, ns = sizeof salida;
            // Resets the descriptor, so that a byte refused in the previous turn leaves no state
            // behind for this one.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            // Accepts only an answer of exactly one UTF-16 unit. For 1252, byte 0x80 gives AC 20,
            // low byte first, which becomes 0x20AC; any other outcome leaves the identity value.
            if (iconv(cd, &pe, &ne, &ps, &ns) != static_cast<size_t>(-1) && sizeof salida - ns == 2)
                t->a_utf16[b] = static_cast<char16_t>(salida[0] | (salida[1] << 8));
        }
        iconv_close(cd);
    }
    // Units that no byte stands for answer '?'. Surrogates are among them, and wideconv_de_utf16
    // counts on that to get a single '?' from a pair.
    std::memset(t->de_utf16, '?', sizeof t->de_utf16);
    // From the top down, so that the lowest byte wins should two share a unit.
    for (int b = 255; b >= 0; --b)
        t->de_utf16[t->a_utf16[b]] = static_cast<unsigned char>(b);
    return t;
}

// One static for each page: the language runs construye once, at the first call, even with several
// threads arriving together. The references handed out, and the raw table pointers taken from
// them, stay good while the statics live.
template <u32 P>
const Tablas& tablas_de()
{
    static const std::unique_ptr<Tablas> t = construye(P);
    return *t;
}

const Tablas& tablas(u32 pagina)
{
    switch (pagina) {
    case WIDECONV_CP_1250: return tablas_de<WIDECONV_CP_1250>();
    case WIDECONV_CP_1251: return tablas_de<WIDECONV_CP_1251>();
    case WIDECONV_CP_1254: return tablas_de<WIDECONV_CP_1254>();
    case WIDECONV_CP_850: return tablas_de<WIDECONV_CP_850>();
    case WIDECONV_CP_1252: return tablas_de<WIDECONV_CP_1252>();
    default:
        error_interno("wideconv_pagina_soportada(pagina)", ETIQUETA_MODULO, __LINE__, 0);
        return tablas_de<WIDECONV_CP_1252>();
    }
}

bool es_pagina_8bit(u32 pagina)
{
    return nombre_iconv(pagina) != nullptr;
}

// An unknown page is reported once here and is 1252 from then on.
u32 pagina_valida(u32 pagina)
{
    if (wideconv_pagina_soportada(pagina))
        return pagina;
    error_interno("wideconv_pagina_soportada(pagina)", ETIQUETA_MODULO, __LINE__, 0);
    return WIDECONV_CP_1252;
}

u32 g_pagina_ansi = WIDECONV_CP_1252;

// Sizes of the memory layer are 32-bit: a text whose copy would not fit is refused.
bool cabe(size_t unidades, size_t tam_unidad)
{
    if (unidades < (static_cast<size_t>(RV_ULONG_MAX) / tam_unidad))
        return true;
    error_interno("longitud < ULONG_MAX", ETIQUETA_MODULO, __LINE__, 0);
    return false;
}

// Decodes without a sizing pass: no sequence gives more units than it has bytes (four bytes give
// two), so n + 1 units are enough. A malformed sequence costs one byte and gives one U+FFFD, then
// decoding resumes at the next byte; a text cut after E2 82 therefore ends in two U+FFFD.
char16_t* utf8_a_utf16(const char* s)
{
    size_t n = std::strlen(s);
    if (!cabe(n + 1, sizeof(char16_t)))
        return nullptr;
    auto* d = static_cast<char16_t*>(ravospy_nousar_malloc(static_cast<u32>((n + 1) * sizeof(char16_t))));
    const auto* u = reinterpret_cast<const unsigned char*>(s);
    size_t i = 0, k = 0;
    while (i < n) {
        unsigned c = u[i];
        unsigned cp;
        size_t largo;
        // The lead byte fixes the length and the first bits. E2 82 AC starts with cp = 2, which
        // then becomes 0x82 and 0x20AC. C0 and C1 could only start overlong forms and F5 to FF
        // pass U+10FFFF, so they fall to the last branch with the stray continuation bytes.
        if (c < 0x80) {
            cp = c;
            largo = 1;
        } else if (c >= 0xC2 && c <= 0xDF) {
            cp = c & 0x1F;
            largo = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            cp = c & 0x0F;
            largo = 3;
        } else if (c >= 0xF0 && c <= 0xF4) {
            cp = c & 0x07;
            largo = 4;
        } else {
            d[k++] = 0xFFFD;
            ++i;
            continue;
        }
        bool bien = i + largo <= n;
        for (size_t j = 1; bien && j < largo; ++j) {
            if ((u[i + j] & 0xC0) != 0x80)
                bien = false;
            else
                cp = (cp << 6) | (u[i + j] & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        if (bien && ((largo == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
                     (largo == 4 && (cp < 0x10000 || cp > 0x10FFFF))))
            bien = false;
        if (!bien) {
            d[k++] = 0xFFFD;
            ++i;
            continue;
        }
        if (cp >= 0x10000) {
            // For U+1F600 the rest is 0xF600: its upper bits, 0x3D, give D83D and its lower ten,
            // 0x200, give DE00.
            cp -= 0x10000;
            d[k++] = static_cast<char16_t>(0xD800 + (cp >> 10));
            d[k++] = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            d[k++] = static_cast<char16_t>(cp);
        }
        i += largo;
    }
    d[k] = 0;
    return d;
}

// Calls emite(code point) for every character; a lone surrogate is U+FFFD.
template <class F>
void recorre_utf16(const char16_t* s, size_t n, F&& emite)
{
    for (size_t i = 0; i < n; ++i) {
        u32 c = s[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<u32>(s[i + 1]) - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        emite(c);
    }
}

// Walks the text twice with the same recorre_utf16, first to add up the bytes and then to write
// them. Both lambdas must split the ranges alike, or the writes would not match the block
// allocated.
char* utf16_a_utf8(const char16_t* s)
{
    size_t n = wideconv_longitud_utf16(s);
    size_t bytes = 0;
    recorre_utf16(s, n, [&](u32 c) { bytes += c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; });
    if (!cabe(bytes + 1, 1))
        return nullptr;
    auto* d = static_cast<char*>(ravospy_nousar_malloc(static_cast<u32>(bytes + 1)));
    size_t k = 0;
    recorre_utf16(s, n, [&](u32 c) {
        if (c < 0x80) {
            d[k++] = static_cast<char>(c);
        } else if (c < 0x800) {
            d[k++] = static_cast<char>(0xC0 | (c >> 6));
            d[k++] = static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            d[k++] = static_cast<char>(0xE0 | (c >> 12));
            d[k++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            d[k++] = static_cast<char>(0x80 | (c & 0x3F));
        } else {
            d[k++] = static_cast<char>(0xF0 | (c >> 18));
            d[k++] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            d[k++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            d[k++] = static_cast<char>(0x80 | (c & 0x3F));
        }
    });
    d[k] = 0;
    return d;
}

}  // namespace

const char16_t* wideconv_tabla_a_utf16(u32 pagina)
{
    return tablas(pagina).a_utf16;
}

const unsigned char* wideconv_tabla_de_utf16(u32 pagina)
{
    return tablas(pagina).de_utf16;
}

size_t wideconv_longitud_utf16(const char16_t* cadena)
{
    return std::char_traits<char16_t>::length(cadena);
}

extern "C" {

bool_t wideconv_pagina_soportada(u32 pagina)
{
    return es_pagina_8bit(pagina) || pagina == WIDECONV_CP_UTF8 ? CIERTO : FALSO;
}

u32 wideconv_pagina_ansi(void)
{
    return g_pagina_ansi;
}

// UTF-8 is refused along with unknown pages, and the old page stays. tablas would answer UTF-8
// with a report and the 1252 tables, and callers such as convierte_pagina look g_pagina_ansi up
// there directly.
void wideconv_pon_pagina_ansi(u32 pagina)
{
    if (!es_pagina_8bit(pagina)) {
        error_interno("pagina != CP_UTF8 && wideconv_pagina_soportada(pagina)", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    g_pagina_ansi = pagina;
}

char16_t* wideconv_a_utf16(u32 pagina, const char* cadena)
{
    if (cadena == nullptr) {
        error_interno("(cadena) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
    pagina = pagina_valida(pagina);
    if (pagina == WIDECONV_CP_UTF8)
        return utf8_a_utf16(cadena);
    size_t n = std::strlen(cadena);
    if (!cabe(n + 1, sizeof(char16_t)))
        return nullptr;
    const char16_t* t = tablas(pagina).a_utf16;
    auto* d = static_cast<char16_t*>(ravospy_nousar_malloc(static_cast<u32>((n + 1) * sizeof(char16_t))));
    const auto* u = reinterpret_cast<const unsigned char*>(cadena);
    for (size_t i = 0; i < n; ++i)
        d[i] = t[u[i]];
    d[n] = 0;
    return d;
}

char* wideconv_de_utf16(u32 pagina, const char16_t* cadena)
{
    if (cadena == nullptr) {
        error_interno("(cadena) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
    pagina = pagina_valida(pagina);
    if (pagina == WIDECONV_CP_UTF8)
        return utf16_a_utf8(cadena);
    size_t n = wideconv_longitud_utf16(cadena);
    if (!cabe(n + 1, 1))
        return nullptr;
    const unsigned char* t = tablas(pagina).de_utf16;
    auto* d = static_cast<char*>(ravospy_nousar_malloc(static_cast<u32>(n + 1)));
    // Byte stores alias everything: work on restricted locals so the loop
    // does not reload its inputs after every store.
    const char16_t* __restrict o = cadena;
    unsigned char* __restrict q = reinterpret_cast<unsigned char*>(d);
    size_t k = 0;
    for (size_t i = 0; i < n; ++i) {
        char16_t c = o[i];
        if ((c & 0xFC00) == 0xD800 && i + 1 < n && (o[i + 1] & 0xFC00) == 0xDC00)
            ++i;  // one character outside the page: one '?'
        q[k++] = t[c];
    }
    q[k] = 0;
    return d;
}

// Converts exactly n bytes, NULs included, and adds no terminator, so destino needs room for n
// units. UTF-8 is refused because its characters do not map one byte to one unit.
void wideconv_a_utf16_n(u32 pagina, const char* origen, u32 n, char16_t* destino)
{
    if (origen == nullptr || destino == nullptr) {
        error_interno("(origen) != NULL && (destino) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    if (pagina == WIDECONV_CP_UTF8) {
        error_interno("pagina != CP_UTF8", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    const char16_t* t = tablas(pagina).a_utf16;
    const auto* u = reinterpret_cast<const unsigned char*>(origen);
    for (u32 i = 0; i < n; ++i)
        destino[i] = t[u[i]];
}

void wideconv_de_utf16_n(u32 pagina, const char16_t* origen, u32 n, char* destino)
{
    if (origen == nullptr || destino == nullptr) {
        error_interno("(origen) != NULL && (destino) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    if (pagina == WIDECONV_CP_UTF8) {
        error_interno("pagina != CP_UTF8", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    const unsigned char* t = tablas(pagina).de_utf16;
    // One byte out for each unit in, so that the caller can count on n bytes: a surrogate pair
    // gives two '?' here, unlike in wideconv_de_utf16.
    for (u32 i = 0; i < n; ++i)
        destino[i] = static_cast<char>(t[origen[i]]);
}

char16_t wideconv_caracter_a_utf16(u32 pagina, char caracter)
{
    pagina = pagina_valida(pagina);
    auto b = static_cast<unsigned char>(caracter);
    if (pagina == WIDECONV_CP_UTF8)
        return b < 0x80 ? static_cast<char16_t>(b) : static_cast<char16_t>(0xFFFD);
    return tablas(pagina).a_utf16[b];
}

char wideconv_caracter_de_utf16(u32 pagina, char16_t caracter)
{
    pagina = pagina_valida(pagina);
    if (pagina == WIDECONV_CP_UTF8)
        return caracter < 0x80 ? static_cast<char>(caracter) : '?';
    return static_cast<char>(tablas(pagina).de_utf16[caracter]);
}

char16_t* unicode_convierte_ANSI_a_UNICODE(const char* cadena)
{
    return wideconv_a_utf16(g_pagina_ansi, cadena);
}

char16_t unicode_caracter_ANSI_a_UNICODE(char caracter)
{
    return tablas(g_pagina_ansi).a_utf16[static_cast<unsigned char>(caracter)];
}

// ---- OEM conversions ----

static bool_t convierte_pagina(const char* origen, char* destino, u32 de, u32 a, int linea)
{
    if (origen == nullptr || destino == nullptr) {
        error_interno(origen == nullptr ? "(origen) != NULL" : "(destino) != NULL", ETIQUETA_MODULO, linea, 0);
        return FALSO;
    }
    const char16_t* a_utf16 = tablas(de).a_utf16;
    const unsigned char* de_utf16 = tablas(a).de_utf16;
    // Two lookups through UTF-16: n with tilde is F1 in 1252, U+00F1 in between and A4 in 850.
    // Each byte is read before its place is written, so origen and destino may be the same buffer;
    // otherwise destino needs the length of origen plus one.
    for (; *origen != '\0'; ++origen, ++destino)
        *destino = static_cast<char>(de_utf16[a_utf16[static_cast<unsigned char>(*origen)]]);
    *destino = '\0';
    return CIERTO;
}

bool_t CharToOemA(const char* origen, char* destino)
{
    return convierte_pagina(origen, destino, g_pagina_ansi, WIDECONV_CP_850, __LINE__);
}

bool_t OemToCharA(const char* origen, char* destino)
{
    return convierte_pagina(origen, destino, WIDECONV_CP_850, g_pagina_ansi, __LINE__);
}

}  // extern "C"
