/*
 * Checks text conversion between 8-bit code pages, UTF-8 and UTF-16, both through calls that name
 * the page and through ANSI wrappers that follow one settable page. Converted texts belong to the
 * caller, so most checks pass them through toma, which copies the text and releases it. The ANSI
 * page is shared by the whole process, so the test that changes it holds a RestauraAnsi. Bad
 * arguments are checked through CapturaInformes, which collects the failed conditions so that they
 * can be counted or compared in order.
 */
#include <gtest/gtest.h>

#include <iconv.h>

#include <string>
#include <vector>

#include "captura.h"
#include "ravostr.h"
#include "wideconv.h"
#include "widetools.h"

#define TAG "prueba.c (TOLVANO2.DLL)"

namespace {

// Takes over the text and releases it after copying. A null becomes a visible marker, so a failed
// conversion shows up as a mismatch instead of crashing the comparison.
std::string toma(char* s)
{
    if (s == nullptr)
        return "<NULL>";
    std::string r(s);
    ravostr_destruye(&s);
    return r;
}

// UTF-16 texts have their own release call, which also wants a tag and a line; handing one to the
// 8-bit overload's release would mix the two.
std::u16string toma(char16_t* s)
{
    if (s == nullptr)
        return u"<NULL>";
    std::u16string r(s);
    widestr_nousar_destruye(&s, TAG, __LINE__);
    return r;
}

// The order matters: TablesAgreeWithIconv pairs these by index with its list of iconv names.
const u32 kPaginas[] = {WIDECONV_CP_1252, WIDECONV_CP_1250, WIDECONV_CP_1251, WIDECONV_CP_1254, WIDECONV_CP_850};

// Puts the ANSI page back however a test ends.
struct RestauraAnsi {
    ~RestauraAnsi() { wideconv_pon_pagina_ansi(WIDECONV_CP_1252); }
};

}  // namespace

// ---- Code pages ----

struct CasoPagina {
    u32 pagina;
    const char* bytes;
    const char16_t* texto;
};

// A few characters that make each page what it is, both ways.
TEST(Paginas, CharacteristicCharactersRoundTrip)
{
    const CasoPagina casos[] = {
        {WIDECONV_CP_1252, "\x80 \xF1\xD1 \xE7 \x8A\x9A \x9F \xDF", u"€ ñÑ ç Šš Ÿ ß"},
        {WIDECONV_CP_1251, "\xCC\xEE\xF1\xEA\xE2\xE0 \xA8\xB8 \xC0\xFF", u"Москва Ёё Ая"},
        {WIDECONV_CP_1254, "\xF0\xD0 \xFD\xDD \xFE\xDE", u"ğĞ ıİ şŞ"},
        {WIDECONV_CP_1250, "\xB3\xA3 \xB9\xA5 \xE6 \x9F\x8F", u"łŁ ąĄ ć źŹ"},
        {WIDECONV_CP_850, "\xDA\xC4\xC2\xBF \xB3 \xC9\xCD\xBB \x80\xA4\xA5", u"┌─┬┐ │ ╔═╗ ÇñÑ"},
        {WIDECONV_CP_UTF8, "A\xC3\xB1o \xE2\x82\xAC \xF0\x9F\x98\x80", u"Año € 😀"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(toma(wideconv_a_utf16(c.pagina, c.bytes)), std::u16string(c.texto)) << c.pagina;
        EXPECT_EQ(toma(wideconv_de_utf16(c.pagina, c.texto)), std::string(c.bytes)) << c.pagina;
    }
}

// Every byte of every 8-bit page survives a trip through UTF-16, the holes of
// the Windows pages (0x81 in 1252, 0x98 in 1251) included.
TEST(Paginas, EveryByteSurvivesTheRoundTrip)
{
    // Zero is left out because it would end the text, so byte b sits at index b - 1 here and in
    // the converted text.
    std::string todos;
    for (int b = 1; b < 256; ++b)
        todos += static_cast<char>(b);
    for (u32 p : kPaginas) {
        std::u16string u = toma(wideconv_a_utf16(p, todos.c_str()));
        // One unit per byte is required before going on, since the loop below indexes u up to 254.
        ASSERT_EQ(u.size(), todos.size()) << p;
        EXPECT_EQ(toma(wideconv_de_utf16(p, u.c_str())), todos) << p;
        for (int b = 1; b < 256; ++b) {
            EXPECT_EQ(wideconv_caracter_a_utf16(p, static_cast<char>(b)), u[b - 1]) << p << " " << b;
            EXPECT_EQ(wideconv_caracter_de_utf16(p, u[b - 1]), static_cast<char>(b)) << p << " " << b;
        }
    }
    // A hole maps to the control character of the same number, which is what lets it come back
    // unchanged.
    EXPECT_EQ(wideconv_caracter_a_utf16(WIDECONV_CP_1252, '\x81'), u'\u0081');
}

// The tables are iconv's: a whole-text iconv call gives the same units for
// every byte iconv knows.
TEST(Paginas, TablesAgreeWithIconv)
{
    // Same order as kPaginas; a page added there needs its iconv name here.
    const char* nombres[] = {"CP1252", "CP1250", "CP1251", "CP1254", "IBM850"};
    for (size_t i = 0; i < std::size(kPaginas); ++i) {
        iconv_t cd = iconv_open("UTF-16LE", nombres[i]);
        ASSERT_NE(cd, (iconv_t)-1);
        for (int b = 1; b < 256; ++b) {
            char entrada = static_cast<char>(b);
            unsigned char salida[4];
            char* pe = &entrada;
            char* ps = reinterpret_cast<char*>(salida);
            size_t ne = 1, ns = sizeof salida;
            // The descriptor is reused for each byte, so its state is reset in case the previous
            // byte failed.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            if (iconv(cd, &pe, &ne, &ps, &ns) == static_cast<size_t>(-1))
                continue;  // a hole of the page
            // The output is little-endian, low byte first: the euro arrives as AC 20 and becomes
            // 0x20AC.
            char16_t esperado = static_cast<char16_t>(salida[0] | (salida[1] << 8));
            EXPECT_EQ(wideconv_caracter_a_utf16(kPaginas[i], entrada), esperado) << nombres[i] << " " << b;
        }
        iconv_close(cd);
    }
}

// An unmappable character costs exactly one mark, even when it takes two UTF-16 units. UTF-8 can
// hold any valid character, so there only a lone surrogate fails, and it becomes U+FFFD, written
// EF BF BD.
TEST(Paginas, CharactersOutsideThePageBecomeAQuestionMark)
{
    struct Caso {
        u32 pagina;
        const char16_t* texto;
        const char* esperado;
    } casos[] = {
        {WIDECONV_CP_1252, u"жł", "??"},
        {WIDECONV_CP_1251, u"ñ€", "?\x88"},  // 1251 has the euro at 0x88
        {WIDECONV_CP_850, u"€ł", "??"},
        {WIDECONV_CP_1254, u"ž", "?"},
        {WIDECONV_CP_1252, u"a😀b", "a?b"},          // a surrogate pair is one character
        {WIDECONV_CP_1252, u"a\xD800" u"b", "a?b"},  // a lone surrogate too
        {WIDECONV_CP_UTF8, u"a\xDC00", "a\xEF\xBF\xBD"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(toma(wideconv_de_utf16(c.pagina, c.texto)), std::string(c.esperado)) << c.pagina;
    EXPECT_EQ(wideconv_caracter_de_utf16(WIDECONV_CP_1252, u'ж'), '?');
    // The terminator is a character of the page like the others and must not turn into a question
    // mark.
    EXPECT_EQ(wideconv_caracter_de_utf16(WIDECONV_CP_1252, u'\0'), '\0');
}

// Each rejected byte gives its own U+FFFD, so F4 90 80 80 yields four. Decoding resumes right
// after them: in E2 82 x the cut sequence gives two marks and the x survives.
TEST(Paginas, BadUtf8BecomesReplacementCharacters)
{
    struct Caso {
        const char* bytes;
        const char16_t* esperado;
    } casos[] = {
        {"a\x80" "b", u"a\uFFFDb"},              // a continuation byte alone
        {"\xC3", u"\uFFFD"},                     // cut short at the end
        {"\xC0\xAF", u"\uFFFD\uFFFD"},           // overlong
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // an encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
        {"\xE2\x82" "x", u"\uFFFD\uFFFDx"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(toma(wideconv_a_utf16(WIDECONV_CP_UTF8, c.bytes)), std::u16string(c.esperado));
}

TEST(Paginas, CountedFormsConvertEmbeddedNuls)
{
    // There is no terminator here and a zero sits in the middle, so only the count of 4 says where
    // the text ends.
    const char origen[] = {'a', '\0', '\x80', '\xF1'};
    // Filled with ones so that a unit left unwritten, above all the embedded zero, would show in
    // the comparison.
    char16_t u[4] = {1, 1, 1, 1};
    wideconv_a_utf16_n(WIDECONV_CP_1252, origen, 4, u);
    EXPECT_EQ(std::u16string(u, 4), std::u16string(u"a\0€ñ", 4));
    char atras[4] = {1, 1, 1, 1};
    wideconv_de_utf16_n(WIDECONV_CP_1252, u, 4, atras);
    EXPECT_EQ(std::string(atras, 4), std::string(origen, 4));
}

// ---- ANSI ----

TEST(Ansi, Windows1252ByDefaultAndSettable)
{
    RestauraAnsi restaura;
    EXPECT_EQ(wideconv_pagina_ansi(), WIDECONV_CP_1252);
    EXPECT_EQ(unicode_caracter_ANSI_a_UNICODE('\x80'), u'€');
    EXPECT_EQ(unicode_caracter_ANSI_a_UNICODE('A'), u'A');
    EXPECT_EQ(toma(unicode_convierte_ANSI_a_UNICODE("Guaran\xED")), u"Guaraní");

    wideconv_pon_pagina_ansi(WIDECONV_CP_1251);
    EXPECT_EQ(toma(unicode_convierte_ANSI_a_UNICODE("\xC0\xFF")), u"Ая");
    EXPECT_EQ(toma(utunicode_UNICODE_a_ANSI(u"Ая")), "\xC0\xFF");
    EXPECT_EQ(toma(nousar_formatea("%ls", u"Ая")), "\xC0\xFF") << "the formatter follows the ANSI page";
    // The 8-bit argument of %hs is read with the ANSI page, so C0 gives the Cyrillic letter only
    // while 1251 is set.
    EXPECT_EQ(toma(copiaforu_nousar_formatea(u"%hs", "\xC0")), u"А");

    CapturaInformes captura;
    // UTF-8 converts fine when named explicitly but is refused as the ANSI page; 437 is refused
    // because it is not supported at all. Both fail the same condition, hence the count of 2.
    wideconv_pon_pagina_ansi(WIDECONV_CP_UTF8);
    wideconv_pon_pagina_ansi(437);
    EXPECT_EQ(captura.cuenta("pagina != CP_UTF8 && wideconv_pagina_soportada(pagina)"), 2u);
    EXPECT_EQ(wideconv_pagina_ansi(), WIDECONV_CP_1251) << "a refused page changes nothing";
}

TEST(Ansi, WrappersConvertAndRelease)
{
    // The literal is split because a hex escape takes in every hex digit that follows, and the
    // next letter, a, is one.
    char16_t* u = utunicode_ANSI_a_UNICODE("Ma\xF1" "ana \x80");
    EXPECT_EQ(std::u16string(u), u"Mañana €");
    // The converting-and-releasing calls take the address of the owner, so that they can clear it
    // once the text is gone.
    char* a = utunicode_UNICODE_a_ANSI_destruyendo(&u);
    EXPECT_EQ(u, nullptr) << "the UTF-16 text is released";
    EXPECT_STREQ(a, "Ma\xF1" "ana \x80");
    char16_t* v = utunicode_ANSI_a_UNICODE_destruyendo(&a);
    EXPECT_EQ(a, nullptr) << "the 8-bit text is released";
    EXPECT_EQ(std::u16string(v), u"Mañana €");
    utunicode_destruye_UNICODE(&v);
    EXPECT_EQ(v, nullptr);
    utunicode_destruye_UNICODE(&v);  // a cleared owner: nothing

    char16_t* ruso = utunicode_ANSI_a_UNICODE("x");
    widestr_nousar_cad_concatena(&ruso, u" ж", TAG, 1);
    // This relies on the ANSI page being 1252, which lacks the Cyrillic letter; the wrapper then
    // substitutes as the plain conversion does.
    EXPECT_EQ(toma(utunicode_UNICODE_a_ANSI_destruyendo(&ruso)), "x ?");
}

// ---- Bad input ----

TEST(Errores, NullTextsAndUnknownPagesAreReported)
{
    CapturaInformes captura;
    char16_t* nulo16 = nullptr;
    char* nulo8 = nullptr;
    EXPECT_EQ(wideconv_a_utf16(WIDECONV_CP_1252, nullptr), nullptr);
    EXPECT_EQ(wideconv_de_utf16(WIDECONV_CP_850, nullptr), nullptr);
    EXPECT_EQ(unicode_convierte_ANSI_a_UNICODE(nullptr), nullptr);
    EXPECT_EQ(utunicode_ANSI_a_UNICODE(nullptr), nullptr);
    EXPECT_EQ(utunicode_UNICODE_a_ANSI(nullptr), nullptr);
    utunicode_destruye_UNICODE(nullptr);
    EXPECT_EQ(utunicode_UNICODE_a_ANSI_destruyendo(nullptr), nullptr);
    EXPECT_EQ(utunicode_UNICODE_a_ANSI_destruyendo(&nulo16), nullptr);
    EXPECT_EQ(utunicode_ANSI_a_UNICODE_destruyendo(&nulo8), nullptr);
    wideconv_a_utf16_n(WIDECONV_CP_1252, nullptr, 3, nullptr);
    // One entry per bad call, in call order: seven null arguments, two valid addresses holding a
    // null text, and the counted form, which names both its pointers in one condition.
    const std::vector<std::string> esperados = {
        "(cadena) != NULL", "(cadena) != NULL", "(cadena) != NULL", "(cadena) != NULL",  "(cadena) != NULL",
        "(cadena) != NULL", "(cadena) != NULL", "(*cadena) != NULL", "(*cadena) != NULL",
        "(origen) != NULL && (destino) != NULL"};
    std::vector<std::string> obtenidos;
    for (const auto& i : captura.informes())
        obtenidos.push_back(i.condicion);
    EXPECT_EQ(obtenidos, esperados);

    // Forgets the ten reports above so that the counts below start from zero.
    captura.limpia();
    // An unknown page is reported and read as Windows-1252: no text is lost.
    EXPECT_EQ(toma(wideconv_a_utf16(437, "\x80")), u"€");
    EXPECT_EQ(toma(wideconv_de_utf16(0, u"€")), "\x80");
    EXPECT_EQ(wideconv_caracter_a_utf16(12345, '\x80'), u'€');
    EXPECT_EQ(captura.cuenta("wideconv_pagina_soportada(pagina)"), 3u);
    EXPECT_EQ(wideconv_pagina_soportada(437), FALSO);
    EXPECT_EQ(wideconv_pagina_soportada(WIDECONV_CP_UTF8), CIERTO);
    EXPECT_EQ(wideconv_pagina_soportada(WIDECONV_CP_850), CIERTO);

    captura.limpia();
    char16_t d[2];
    // The counted form writes one unit per byte, which UTF-8 cannot promise: the euro is three
    // bytes but one unit.
    wideconv_a_utf16_n(WIDECONV_CP_UTF8, "ab", 2, d);
    EXPECT_EQ(captura.cuenta("pagina != CP_UTF8"), 1u);
}
