/*
 * Checks the text functions for 8-bit Windows-1252 strings and their UTF-16 counterparts: copying,
 * comparing, joining, cutting, number parsing and printf-style formatting in the Windows dialect.
 * Most tests walk a table of inputs with the exact result expected for both families, and hand
 * each newly made string to toma, which copies it into a standard string and releases it. Misuse
 * is observed through CapturaInformes, whose collected reports are compared by condition, tag,
 * line and order, so the order of calls in those tests is part of the expectation. The formatter
 * is also compared with the C library over many numbers, and under a process-wide locale with a
 * decimal comma that has to be undone afterwards.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "captura.h"
#include "ravostr.h"
#include "wideconv.h"

// Stands for the caller's module in the UTF-16 calls. The tests look for this exact text in the
// reports, which shows that the tag travels from the call to the report.
#define TAG "prueba.c (TOLVANO2.DLL)"

namespace {

// Takes a new 8-bit result over and frees it.
std::string toma(char* s)
{
    // A std::string cannot be built from a null pointer, so NULL becomes a visible marker and a
    // failed expectation prints it instead of crashing. A result that really reads <NULL> could
    // not be told apart from it.
    if (s == nullptr)
        return "<NULL>";
    std::string r(s);
    // The copy in r must exist before this release. It clears the local parameter, not the
    // caller's variable, so after toma(s) the caller's pointer is dangling and must be neither
    // read nor released again.
    ravostr_destruye(&s);
    return r;
}

std::u16string toma(char16_t* s)
{
    if (s == nullptr)
        return u"<NULL>";
    std::u16string r(s);
    // The tag and line given here belong to this helper, so a report raised by the release would
    // show this place and not the test that called toma.
    widestr_nousar_destruye(&s, TAG, __LINE__);
    return r;
}

}  // namespace

// ---- Copies, lengths and releases ----

TEST(Copias, CopiesAreNewAndEqualAndReleasesClearTheOwner)
{
    // Created before the first call under test, so that an unexpected report from any of the
    // copies or releases below is seen by the vacia checks.
    CapturaInformes captura;
    const char* original = "Ma\x80z";  // the euro sign of Windows-1252 passes as it is
    char* c = cad_copia_cadena(original);
    ASSERT_NE(c, nullptr);
    // On char pointers this compares addresses, while the STREQ below it compares contents. Both
    // are needed to tell a new copy from the same pointer handed back.
    EXPECT_NE(c, original);
    EXPECT_STREQ(c, original);
    EXPECT_EQ(cad_longitud_cadena(c), 4u);
    ravostr_destruye(&c);
    EXPECT_EQ(c, nullptr);
    // The address is valid and the pointer in it is already null, which must pass without a
    // report. Passing a null address instead is reported, as the tests of NULL handling check.
    ravostr_destruye(&c);  // a cleared owner: nothing

    char16_t* u = widestr_nousar_copia(u"Año€", TAG, 1);
    EXPECT_EQ(std::u16string(u), u"Año€");
    // The length counts UTF-16 units without the terminator: A, ñ, o and € take one unit each, so
    // 4, although the same text needs more bytes in UTF-8.
    EXPECT_EQ(widestr_nousar_longitud(u, TAG, 2), 4u);
    widestr_nousar_destruye(&u, TAG, 3);
    EXPECT_EQ(u, nullptr);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();

    EXPECT_EQ(toma(ravostr_copia_si_no_null("x")), "x");
    // Unlike cad_copia_cadena, which reports NULL, this variant gives NULL back silently; the
    // check after it tells the two apart.
    EXPECT_EQ(ravostr_copia_si_no_null(nullptr), nullptr);
    EXPECT_TRUE(captura.vacia()) << "NULL is a valid input of ravostr_copia_si_no_null";
}

TEST(Copias, BuiltTexts)
{
    EXPECT_EQ(toma(creacadena_con_caracter(4, '-')), "----");
    EXPECT_EQ(toma(creacadena_con_caracter(0, '-')), "");
    // The byte 0x97 is negative where char is signed, so the fill has to carry it unchanged for
    // values above 0x7F too.
    std::string rule = toma(creacadena_con_caracter(3, '\x97'));
    EXPECT_EQ(rule, "\x97\x97\x97");
    char* buffer = creacadena(5);
    ASSERT_NE(buffer, nullptr);
    EXPECT_STREQ(buffer, "");
    // Six turns for a size of five: indexes 0 to 4 are the usable characters and index 5 is the
    // terminator.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(buffer[i], 0) << "room for five characters and the terminator, all zero";
    ravostr_destruye(&buffer);
}

// ---- Comparisons, prefixes, suffixes ----

struct CasoComparacion {
    const char* a;
    const char* b;
    // Exact equality implies equality without case, so a row with true here must also have true in
    // the next field.
    bool iguales;
    bool iguales_may_o_min;
};

TEST(Comparaciones, EqualityWithAndWithoutCase)
{
    // Case folding knows ASCII and the Latin-1 letters of Windows-1252; ß, ÿ
    // and the 0x80-0x9F range (box code points of the listings) stay apart.
    const CasoComparacion casos[] = {
        {"", "", true, true},
        {"abc", "abc", true, true},
        {"abc", "ABC", false, true},
        {"abc", "abd", false, false},
        {"abc", "ab", false, false},
        {"ab", "abc", false, false},
        {"A\xF1o", "A\xD1O", false, true},       // año / AÑO
        {"\xE9t\xE9", "\xC9T\xC9", false, true},  // été / ÉTÉ
        {"\xF7", "\xD7", false, false},           // ÷ and × are not letters
        {"\xDF", "SS", false, false},             // ß has no one-letter upper case
        {"\x9A", "\x8A", false, false},           // š / Š keep their bytes (box code points)
        {"a[", "A{", false, false},               // punctuation is not folded
    };
    for (const auto& c : casos) {
        // The result is compared with CIERTO or FALSO themselves, so a function that returned some
        // other nonzero value for a match would fail.
        EXPECT_EQ(cad_cadenas_iguales(c.a, c.b), c.iguales ? CIERTO : FALSO) << c.a << " / " << c.b;
        EXPECT_EQ(cad_cadenas_iguales_may_o_min(c.a, c.b), c.iguales_may_o_min ? CIERTO : FALSO)
            << c.a << " / " << c.b;
    }
}

struct CasoComparacionU {
    const char16_t* a;
    const char16_t* b;
    bool iguales;
    bool iguales_may_o_min;
};

TEST(Comparaciones, Utf16EqualityWithAndWithoutCase)
{
    // These rows need folding well beyond Latin-1: Latin Extended, Greek and Cyrillic letters each
    // pair with their own capital. An implementation that shifted only the ASCII and Latin-1
    // ranges would pass the first rows and fail from łódź on.
    const CasoComparacionU casos[] = {
        {u"", u"", true, true},
        {u"Madrid", u"MADRID", false, true},
        {u"añoé", u"AÑOÉ", false, true},
        {u"łódź", u"ŁÓDŹ", false, true},      // Polish, Latin Extended-A
        {u"ğüşı", u"ĞÜŞI", false, true},      // Turkish dotless i folds to I
        {u"москва", u"МОСКВА", false, true},  // Cyrillic
        {u"ёж", u"ЁЖ", false, true},
        {u"σοφία", u"ΣΟΦΊΑ", false, true},    // Greek with tonos
        {u"ș", u"Ș", false, true},            // Romanian, Latin Extended-B
        {u"abc", u"abcd", false, false},
        {u"€", u"€", true, true},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(widestr_nousar_cadenas_iguales(c.a, c.b, TAG, 1), c.iguales ? CIERTO : FALSO);
        // The message holds only the first unit, narrowed to one byte. For the empty text the
        // range covers the terminator, so it still stays inside the array.
        EXPECT_EQ(widestr_nousar_cadenas_iguales_may_o_min(c.a, c.b, TAG, 1), c.iguales_may_o_min ? CIERTO : FALSO)
            << std::string(c.a, c.a + 1);
    }
}

struct CasoPrefijo {
    const char* texto;
    const char* parte;
    bool inicial;
    bool inicial_may_o_min;
    // Suffixes are tested without regard to case only, so a row such as PROYECTO.DAT with .dat
    // expects true here and false in both prefix fields.
    bool final_may_o_min;
};

TEST(Comparaciones, PrefixesAndSuffixes)
{
    const CasoPrefijo casos[] = {
        {"PROYECTO.DAT", "PROY", true, true, false},
        {"PROYECTO.DAT", "proy", false, true, false},
        {"PROYECTO.DAT", ".dat", false, false, true},
        {"PROYECTO.DAT", "", true, true, true},
        {"", "", true, true, true},
        {"AB", "ABC", false, false, false},  // a part longer than the text
        {"ABC", "ABC", true, true, true},
        {"\xC1rbol", "\xE1R", false, true, false},  // Árbol / áR
    };
    for (const auto& c : casos) {
        EXPECT_EQ(cad_es_subcadena_inicial(c.texto, c.parte), c.inicial ? CIERTO : FALSO) << c.texto << "|" << c.parte;
        EXPECT_EQ(cad_es_subcadena_inicial_may_o_min(c.texto, c.parte), c.inicial_may_o_min ? CIERTO : FALSO)
            << c.texto << "|" << c.parte;
        // The lengths must be compared before the suffix position is worked out: for AB and ABC it
        // would be 2 - 3, a place before the start of the text. An empty part has the suffix
        // position at the terminator and matches every text.
        EXPECT_EQ(cad_es_subcadena_final_may_o_min(c.texto, c.parte), c.final_may_o_min ? CIERTO : FALSO)
            << c.texto << "|" << c.parte;
    }
}

struct CasoSubcadenaU {
    const char16_t* texto;
    const char16_t* parte;
    // This field and the next one keep case, the last one ignores it. That is why Прага with АГА
    // expects false, false, true.
    bool contiene;
    bool inicial;
    bool final_may_o_min;
};

TEST(Comparaciones, Utf16SubstringsPrefixesSuffixes)
{
    const CasoSubcadenaU casos[] = {
        {u"C:/obra/MUROS.DA$", u"MUROS.DA$", true, false, true},
        {u"C:/obra/muros.da$", u"MUROS.DA$", false, false, true},  // the plain test keeps case
        {u"COMPOSIC4.EDI", u"COMPOSIC4", true, true, false},
        {u"abc", u"", true, true, true},
        {u"", u"a", false, false, false},
        {u"ab", u"abc", false, false, false},
        {u"Прага", u"ага", true, false, true},
        {u"Прага", u"АГА", false, false, true},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(widestr_nousar_es_subcadena(c.texto, c.parte, TAG, 1), c.contiene ? CIERTO : FALSO);
        EXPECT_EQ(widestr_nousar_es_subcadena_inicial(c.texto, c.parte, TAG, 1), c.inicial ? CIERTO : FALSO);
        EXPECT_EQ(widestr_nousar_es_subcadena_final_may_o_min(c.texto, c.parte, TAG, 1),
                  c.final_may_o_min ? CIERTO : FALSO);
    }
}

TEST(Comparaciones, EmptyBlankAndHasText)
{
    struct Caso {
        const char16_t* s;
        // hay_texto is the opposite of vacia, not of en_blanco: three spaces are blank and still
        // count as text. Use en_blanco when a text of spaces should be treated as missing.
        bool vacia, en_blanco, hay_texto;
    } casos[] = {
        {nullptr, true, true, false},  // NULL holds nothing: these predicates accept it
        {u"", true, true, false},
        {u"   ", false, true, true},
        {u" \t\r\n\u00A0\u3000", false, true, true},
        {u"  x ", false, false, true},
        {u"0", false, false, true},
    };
    CapturaInformes captura;
    for (const auto& c : casos) {
        EXPECT_EQ(widestr_nousar_es_cadena_vacia(c.s, TAG, 1), c.vacia ? CIERTO : FALSO);
        // Blank covers more than ASCII spaces: the table includes the no-break space U+00A0 and
        // the ideographic space U+3000 next to tab, return and line feed.
        EXPECT_EQ(widestr_nousar_es_cadena_en_blanco(c.s, TAG, 1), c.en_blanco ? CIERTO : FALSO);
        EXPECT_EQ(widestr_nousar_hay_texto(c.s, TAG, 1), c.hay_texto ? CIERTO : FALSO);
    }
    EXPECT_EQ(cad_es_cadena_vacia(nullptr), CIERTO);
    EXPECT_EQ(cad_es_cadena_vacia(""), CIERTO);
    EXPECT_EQ(cad_es_cadena_vacia(" "), FALSO);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

// ---- Concatenation ----

TEST(Concatenacion, AppendsInPlaceFromNullAndFromItself)
{
    char* s = nullptr;
    cad_concatena(&s, "obra");  // a NULL destination starts empty
    cad_concatena(&s, "");
    cad_concatena_caracter(&s, '_');
    cad_concatena(&s, "dat");
    // Adding a zero byte must leave the length as it was; if it were stored as a character, the
    // text would end there for every later append.
    cad_concatena_caracter(&s, '\0');  // appends nothing
    EXPECT_STREQ(s, "obra_dat");
    // The appended text may be the destination itself or a part of it: it
    // must be read before the destination moves.
    cad_concatena(&s, s);
    EXPECT_STREQ(s, "obra_datobra_dat");
    // The text is two runs of the eight characters obra_dat, so offset 13 is 8 + 5 and points at
    // the last dat. The source lies inside the buffer that is about to grow, and its end is the
    // very terminator that the append overwrites.
    cad_concatena(&s, s + 13);
    EXPECT_STREQ(s, "obra_datobra_datdat");
    ravostr_destruye(&s);

    char16_t* u = widestr_nousar_copia(u"Ñ", TAG, 1);
    widestr_nousar_cad_concatena(&u, u"€", TAG, 2);
    // After the previous line u holds Ñ€, so appending it to itself gives the four units expected
    // below. A copy that ran until it met the terminator would chase its own output.
    widestr_nousar_cad_concatena(&u, u, TAG, 3);
    EXPECT_EQ(toma(u), u"Ñ€Ñ€");
    char16_t* v = nullptr;
    widestr_nousar_cad_concatena(&v, u"x", TAG, 4);
    EXPECT_EQ(toma(v), u"x");
}

TEST(Concatenacion, ManyAppendsKeepEveryByte)
{
    char* s = nullptr;
    std::string esperado;
    for (int i = 0; i < 2000; ++i) {
        // The letters repeat with period 26, so a byte lost, doubled or moved while the buffer
        // grows shifts everything after it and shows in the final comparison.
        char c = static_cast<char>('a' + i % 26);
        cad_concatena_caracter(&s, c);
        esperado += c;
    }
    EXPECT_EQ(toma(s), esperado);
}

// ---- Sub-strings, padding, upper case ----

TEST(Subcadenas, FirstCharactersNeverReadPastTheText)
{
    struct Caso {
        const char* s;
        // A 16-bit count, so 60000 fits while being far longer than the two characters of AB. The
        // count is a maximum, and the copy has to end at the terminator.
        u16 n;
        const char* esperado;
    } casos[] = {
        {"PALABRA", 3, "PAL"}, {"PALABRA", 0, ""}, {"PALABRA", 7, "PALABRA"}, {"AB", 60000, "AB"}, {"", 5, ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(toma(cad_subcadena_inicial(c.s, c.n)), c.esperado);
}

TEST(Subcadenas, LeftPaddingToTheWidth)
{
    struct Caso {
        const char* s;
        // The total width wanted, not the number of blanks: 12 in width 5 gets 5 - 2 = 3 blanks.
        // When the text is longer than the width that subtraction must not be made, and the text
        // comes back whole.
        u32 ancho;
        const char* esperado;
    } casos[] = {
        {"12", 5, "   12"}, {"", 3, "   "}, {"12345", 5, "12345"}, {"123456", 4, "123456"},  // never cut
        {"x", 0, "x"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(toma(cad_pad_cadena_izq(c.s, c.ancho)), c.esperado) << c.s << " " << c.ancho;
}

TEST(Subcadenas, UpperCaseInPlace)
{
    // An array and not a pointer to a literal, because the function writes into it. The literal is
    // split after \xF1 because the a of "and" is a hexadecimal digit and would otherwise be read
    // as part of the escape.
    char s[] = "cero \xE1rbol \xF1" "and\xFA \xDF\xFF \x9A 9";
    cad_convertir_a_mayusculas(s);
    EXPECT_STREQ(s, "CERO \xC1RBOL \xD1" "AND\xDA \xDF\xFF \x9A 9");

    // Each letter is replaced by one unit, so the text keeps its length and the array is large
    // enough. Both σ and ς become Σ, which means the change cannot be reversed, while ß and µ stay
    // as they are.
    char16_t u[] = u"año łódź ğı москва ёж σοφία ς ß µ ｚ";
    widestr_nousar_convertir_a_mayusculas(u, TAG, 1);
    EXPECT_EQ(std::u16string(u), u"AÑO ŁÓDŹ ĞI МОСКВА ЁЖ ΣΟΦΊΑ Σ ß µ Ｚ");
}

TEST(Subcadenas, ReplacementAndPartBefore)
{
    struct Caso {
        const char16_t* texto;
        const char16_t* buscada;
        const char16_t* nueva;
        // The expected result of replacing every match; primera is the result of replacing the
        // first one only. For aaaa with aa changed to b, the first match gives baa, and going on
        // after it gives bb.
        const char16_t* todas;
        const char16_t* primera;
    } casos[] = {
        {u"a.exe_b.exe", u".exe", u"", u"a_b", u"a_b.exe"},
        {u"aaaa", u"aa", u"b", u"bb", u"baa"},  // left to right, not overlapping
        {u"abc", u"x", u"y", u"abc", u"abc"},
        {u"%s_%s", u"%s", u"%ls", u"%ls_%ls", u"%ls_%s"},
        {u"", u"a", u"b", u"", u""},
        {u"x", u"x", u"xx", u"xx", u"xx"},  // the replacement is not searched again
    };
    CapturaInformes captura;
    for (const auto& c : casos) {
        EXPECT_EQ(toma(widestr_nousar_reemplaza_todas_cadenas(c.texto, c.buscada, c.nueva, TAG, 1)),
                  std::u16string(c.todas));
        EXPECT_EQ(toma(widestr_nousar_sustituye_subcadena(c.texto, c.buscada, c.nueva, TAG, 1)),
                  std::u16string(c.primera));
    }
    EXPECT_EQ(toma(widestr_nousar_subcadena_anterior(u"nombre.ext.bak", u".", TAG, 1)), u"nombre");
    // A separator at the very start gives a new empty string, while a text without the separator
    // gives NULL. Callers have to tell the two apart, and the missing separator is not reported as
    // an error.
    EXPECT_EQ(toma(widestr_nousar_subcadena_anterior(u".ext", u".", TAG, 1)), u"");
    EXPECT_EQ(widestr_nousar_subcadena_anterior(u"sin", u".", TAG, 1), nullptr);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();

    // An empty searched text cannot be replaced: reported, the text comes back unchanged.
    EXPECT_EQ(toma(widestr_nousar_reemplaza_todas_cadenas(u"abc", u"", u"x", TAG, 77)), u"abc");
    // An ASSERT, because the lines below index the first report and would read outside the list if
    // there were none.
    ASSERT_EQ(captura.cuenta(), 1u);
    EXPECT_EQ(captura.informes()[0].condicion, "cadena_vacia(buscada) == FALSO");
    EXPECT_EQ(captura.informes()[0].etiqueta, TAG);
    EXPECT_EQ(captura.informes()[0].linea, 77);
}

TEST(Subcadenas, DecimalNumbersOfUtf16Texts)
{
    struct Caso {
        const char16_t* s;
        // Leading blanks are skipped, one sign may follow, and digits are read up to the first
        // other character: "  -17x" gives -17. In "- 5" the blank after the sign ends the number
        // before any digit, so it gives 0.
        i32 v;
    } casos[] = {
        {u"0", 0},
        {u"2024", 2024},
        {u"  -17x", -17},
        {u"+8", 8},
        {u"07", 7},
        {u"", 0},
        {u"abc", 0},
        {u"- 5", 0},
        {u"2147483647", 2147483647},
        {u"2147483648", 2147483647},    // saturates
        {u"-2147483648", -2147483647 - 1},
        {u"-99999999999999999999", -2147483647 - 1},
        {u"\t\n42", 42},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(widestr_nousar_atoi(c.s, TAG, 1), c.v);
        // Both functions must agree on every row, including the two limits, since the long of this
        // dialect has 32 bits even where the platform's own long has 64.
        EXPECT_EQ(widestr_nousar_atol(c.s, TAG, 1), c.v);
    }
}

// ---- The formatter ----

struct CasoFormato {
    // Both texts are ready when the table is built. Each row passes its own number and types of
    // arguments, which a loop over plain data could not do, so the formatting happens inside the
    // table and the loop only compares.
    std::string esperado;
    std::string obtenido;
};

// Every conversion, flag, width and precision of the Windows dialect, against
// the exact text it must give.
TEST(Formato, EightBitConversionsGiveTheExpectedTexts)
{
    const char16_t* u = u"Año€";
    // Declared with 64 bits because variable arguments carry no type: %I64d takes 64 bits from the
    // list, and a value passed with another size could be read wrongly and disturb the ones after
    // it.
    i64 grande = 1234567890123LL;
    // The width counts the sign and the precision counts digits only: %05d of -42 gives -0042, and
    // %5.3d of 7 gives 007 after two blanks. The short conversions cut the promoted int, so 65535
    // is 65535 with %hu and -1 with %hd.
    const CasoFormato casos[] = {
        {"", toma(nousar_formatea(""))},
        {"texto sin valores", toma(nousar_formatea("texto sin valores"))},
        {"42|-42|  42|42  |0042|+42| 42|-0042", toma(nousar_formatea("%d|%i|%4d|%-4d|%04d|%+d|% d|%05d", 42, -42, 42, 42, 42, 42, 42, -42))},
        {"007|  007||", toma(nousar_formatea("%.3d|%5.3d|%.0d|", 7, 7, 0))},
        {"-2147483648|4294967295", toma(nousar_formatea("%d|%u", INT32_MIN, UINT32_MAX))},
        // l is 32-bit, as the long of Windows; I64 and ll are 64-bit
        {"-5|4000000000|ffffffff", toma(nousar_formatea("%ld|%lu|%lx", (i32)-5, (u32)4000000000u, (u32)0xFFFFFFFFu))},
        {"1234567890123|-1234567890123|18446744073709551615",
         toma(nousar_formatea("%I64d|%lld|%I64u", grande, -grande, UINT64_MAX))},
        {"9223372036854775807|-9223372036854775808", toma(nousar_formatea("%llu|%I64d", (u64)INT64_MAX, INT64_MIN))},
        {"65535|-1|255|-1", toma(nousar_formatea("%hu|%hd|%hhu|%hhd", 65535, 65535, 255, 255))},
        {"ff|FF|0xff|0XFF|377|0377|0|0", toma(nousar_formatea("%x|%X|%#x|%#X|%o|%#o|%#x|%#o", 255, 255, 255, 255, 255, 255, 0, 0))},
        {"0x00ff|000ff", toma(nousar_formatea("%#06x|%.5x", 255, 255))},
        {"A|  A|A  |%", toma(nousar_formatea("%c|%3c|%-3c|%%", 'A', 'A', 'A'))},
        {"abc|  abc|abc  |ab|(null)|(nu", toma(nousar_formatea("%s|%5s|%-5s|%.2s|%s|%.3s", "abc", "abc", "abc", "abc", (char*)nullptr, (char*)nullptr))},
        {"  ab", toma(nousar_formatea("%*.*s", 4, 2, "abcdef"))},
        {"ab  |7", toma(nousar_formatea("%*s|%.*d", -4, "ab", -1, 7))},  // negative width: left; negative precision: none
        // a UTF-16 string in an 8-bit format goes through the ANSI code page
        {"A\xF1o\x80|A\xF1o\x80|A\xF1o\x80|A\xF1", toma(nousar_formatea("%ls|%S|%ws|%.2ls", u, u, u, u))},
        {"\xF1|\x80|?", toma(nousar_formatea("%lc|%C|%wc", (int)u'ñ', (int)u'€', (int)u'ж'))},
        {"0000000000001234", toma(nousar_formatea("%p", (void*)0x1234))},
        {"1.500000|-1.500000|1.50|2|  3.14|3.14  |003.14|+3.14| 3.14",
         toma(nousar_formatea("%f|%f|%.2f|%.0f|%6.2f|%-6.2f|%06.2f|%+.2f|% .2f", 1.5, -1.5, 1.5, 1.5, 3.14159, 3.14159, 3.14159, 3.14159, 3.14159))},
        {"2.|1e+06|1.e+00", toma(nousar_formatea("%#.0f|%.0e|%#.0e", 2.0, 1e6, 1.0))},
        {" 20\n10.500000", toma(nousar_formatea(" 20\n%.6lf", 10.5))},
        {"1.234560e+02|1.234560E+02|1.2e-05|1.000000e+100", toma(nousar_formatea("%e|%E|%.1e|%e", 123.456, 123.456, 1.2e-5, 1e100))},
        // %g and %e: two exponent digits, not three
        {"1e+06|1e-05|100000|0.0001|1.5|1.23457e+08|1E+06", toma(nousar_formatea("%g|%g|%g|%g|%g|%g|%G", 1e6, 1e-5, 1e5, 1e-4, 1.5, 123456789.0, 1e6))},
        {"(1.5, -2)|(0, 0)", toma(nousar_formatea("(%g, %g)|(%g, %g)", 1.5, -2.0, 0.0, -0.0 + 0.0))},
        {"1.00000|100.000|0.000100000", toma(nousar_formatea("%#g|%#g|%#g", 1.0, 100.0, 1e-4))},
        // rounding that carries into a new exponent (glibc writes "1.e+06" for the second)
        {"1e+06|1.00000e+06|10.0000", toma(nousar_formatea("%g|%#g|%#g", 999999.5, 999999.5, 9.9999995))},
        {"-0.000000|-0", toma(nousar_formatea("%f|%g", -0.0, -0.0))},
        {"inf|-inf|INF|nan|     inf", toma(nousar_formatea("%f|%g|%F|%f|%08f", HUGE_VAL, -HUGE_VAL, HUGE_VAL, std::nan(""), HUGE_VAL))},
        {"0x1.8p+0|0X1.8P+0", toma(nousar_formatea("%a|%A", 1.5, 1.5))},
        {"3.141593", toma(nousar_formatea("%Lf", (long double)3.14159265358979L))},
        {"E:\\RAVOTEST\\TEST7\\BOMBILLA.12", toma(nousar_formatea("E:\\RAVOTEST\\TEST%hu\\BOMBILLA.%hu", 7, 12))},
        {"plano0007.DXF", toma(nousar_formatea("%s%04d.DXF", "plano", 7))},
        // with a precision the zero flag pads with blanks
        {"  042|-042 |   2a", toma(nousar_formatea("%05.3d|%-05.3d|%05.2x", 42, -42, 42))},
    };
    for (const auto& c : casos)
        EXPECT_EQ(c.obtenido, c.esperado);
}

TEST(Formato, Utf16ConversionsGiveTheExpectedTexts)
{
    const struct {
        std::u16string esperado;
        std::u16string obtenido;
    } casos[] = {
        {u"", toma(copiaforu_nousar_formatea(u""))},
        {u"(1.5, -2.25)", toma(copiaforu_nousar_formatea(u"(%g, %g)", 1.5, -2.25))},
        // %s takes a UTF-16 string; %hs and %S an 8-bit ANSI one
        {u"Sistema 'Año€' de panel", toma(copiaforu_nousar_formatea(u"Sistema '%s' de panel", u"Año€"))},
        {u"Año€|Año€|Año€", toma(copiaforu_nousar_formatea(u"%hs|%S|%ls", "A\xF1o\x80", "A\xF1o\x80", u"Año€"))},
        {u"ж|€|ñ", toma(copiaforu_nousar_formatea(u"%c|%hc|%C", (int)u'ж', (int)'\x80', (int)'\xF1'))},
        {u"  Ñ|(null)|(null)", toma(copiaforu_nousar_formatea(u"%3s|%s|%hs", u"Ñ", (char16_t*)nullptr, (char*)nullptr))},
        {u"-7|4294967295|1234567890123|0x1f", toma(copiaforu_nousar_formatea(u"%ld|%lu|%I64d|%#x", -7, UINT32_MAX, 1234567890123LL, 31))},
        {u"1e+06|001.50|1.000000e-10", toma(copiaforu_nousar_formatea(u"%g|%06.2f|%e", 1e6, 1.5, 1e-10))},
        {u"El servicio x_2 (5) no ha podido ser iniciado.", toma(copiaforu_nousar_formatea(u"El servicio %s_%s (%d) no ha podido ser iniciado.", u"x", u"2", 5))},
        {u"100%", toma(copiaforu_nousar_formatea(u"%d%%", 100))},
    };
    for (const auto& c : casos)
        EXPECT_EQ(c.obtenido, c.esperado);
}

// Where the two dialects agree, our numbers must match glibc's byte for byte
// over many values and every floating conversion (rounding, cut-over points of %g).
TEST(Formato, NumbersMatchTheCLibraryWhereTheDialectsAgree)
{
    // Ties and inexact values are included on purpose of rounding: 2.5 with %.0f is an exact tie
    // and gives 2, while 0.15 is stored slightly below its decimal value, so %.1f gives 0.1. For
    // %g, 0.0001 stays in plain notation and 0.00009999 becomes 9.999e-05.
    const double valores[] = {0.0, 1.0, -1.0, 0.5, 0.05, 0.15, 2.5, 1e-300, 4.9e-324, 123456.789, 999999.4, 9.9999995,
                              1e15, 1e16, 1e21, 1.7976931348623157e308, 0.1 + 0.2, 1.0 / 3.0, -2.0 / 3.0, 99999.95,
                              0.00009999, 0.0001, 1234567.0, 5e-5, 3.0e10};
    const char* formatos[] = {"%f", "%.0f", "%.1f", "%.3f", "%.10f", "%e", "%.0e", "%.3e", "%.15e", "%g", "%.0g",
                              "%.1g", "%.3g", "%.10g", "%.17g", "%#g", "%#.3g", "%+g", "%12.4f", "%-12.3e|", "%012.3f",
                              "% .2e", "%E", "%G", "%a", "%.3a"};
    int fallos = 0;
    for (const char* f : formatos) {
        for (double v : valores) {
            // The longest text comes from the largest double with %.10f: 309 digits, the point and
            // 10 decimals, 320 characters. A format that needs more than 511 would be cut by
            // snprintf and fail the comparison.
            char esperado[512];
            std::snprintf(esperado, sizeof esperado, f, v);
            std::string obtenido = toma(nousar_formatea(f, v));
            // The counter moves only on a mismatch, because && does not evaluate its right side
            // otherwise. The first 19 mismatches are printed and later ones are silent, though the
            // test has failed by then; the integer loop shares the same counter.
            if (obtenido != esperado && ++fallos < 20)
                ADD_FAILURE() << f << " of " << v << ": " << obtenido << " instead of " << esperado;
        }
    }
    // INT64_MIN has no positive counterpart in 64 bits, so a formatter cannot simply negate it.
    // Zero matters for the precisions of 0: %.0lld prints no digit, while %#.0llo still prints one
    // 0.
    const long long enteros[] = {0, 1, -1, 9, 10, 255, -255, 65536, INT32_MAX, INT32_MIN, INT64_MAX, INT64_MIN};
    // A precision switches the zero flag off: 9 with %05.3lld is 009 after two blanks, and with
    // %+08.3lld it is +009 after four.
    const char* formatos_enteros[] = {"%lld", "%5lld", "%-5lld|", "%05lld", "%+lld", "% lld", "%.3lld", "%llx",
                                      "%#llX", "%llo", "%#llo", "%.0lld", "%#.0llo", "%05.3lld",
                                      "%+08.3lld", "%08.0lld", "%#08.3llx"};
    for (const char* f : formatos_enteros) {
        for (long long v : enteros) {
            char esperado[128];
            std::snprintf(esperado, sizeof esperado, f, v);
            // ll is 64-bit in both dialects
            std::string obtenido = toma(nousar_formatea(f, v));
            if (obtenido != esperado && ++fallos < 20)
                ADD_FAILURE() << f << " of " << v << ": " << obtenido << " instead of " << esperado;
        }
    }
}

// Puts a locale whose decimal separator is a comma in LC_NUMERIC: an
// installed one, or one made for the test with localedef in a temporary directory.
class LocaleConComa {
public:
    // No failure is raised here when every attempt fails, so the user of the object must ask
    // tiene_coma before relying on the comma.
    LocaleConComa()
    {
        // A locale is accepted by the separator it really gives, not by its name, so one that
        // loads but uses a point is passed over.
        for (const char* l : {"es_ES.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "es_ES", "de_DE"})
            if (std::setlocale(LC_NUMERIC, l) != nullptr && tiene_coma())
                return;
        // mkdtemp writes the chosen name over the six X characters, which is why the string must
        // be modifiable and is copied to dir_ only after success.
        std::string plantilla = ::testing::TempDir() + "locale_comaXXXXXX";
        if (::mkdtemp(plantilla.data()) == nullptr)
            return;
        dir_ = plantilla;
        // The stream is a temporary destroyed at the end of this statement, which writes out and
        // closes the file before localedef reads it.
        std::ofstream(dir_ + "/coma") << "LC_NUMERIC\ndecimal_point \"<U002C>\"\nthousands_sep \"<U002E>\"\n"
                                          "grouping 3;3\nEND LC_NUMERIC\n";
        // -c: the other categories are missing on purpose (localedef warns and still writes).
        std::string orden = "localedef -c --no-archive -i '" + dir_ + "/coma' -f UTF-8 '" + dir_ +
                            "/coma.UTF-8' >/dev/null 2>&1";
        (void)std::system(orden.c_str());
        ::setenv("LOCPATH", dir_.c_str(), 1);
        // LOCPATH has to be set before this call, since the C library looks there for the
        // directory named coma.UTF-8. If localedef is missing or fails, the call changes nothing
        // and the test ends up skipped.
        std::setlocale(LC_NUMERIC, "coma.UTF-8");
    }
    ~LocaleConComa()
    {
        // The locale belongs to the whole process. Left with a comma, it would change what
        // snprintf gives in the comparison with the C library, so it returns to C before the
        // directory with its data is removed.
        std::setlocale(LC_NUMERIC, "C");
        if (!dir_.empty()) {
            ::unsetenv("LOCPATH");
            std::filesystem::remove_all(dir_);
        }
    }
    static bool tiene_coma() { return std::localeconv()->decimal_point[0] == ','; }

private:
    // Empty unless the temporary directory was created, so the destructor removes only a directory
    // made by this object and leaves LOCPATH alone when an installed locale was used.
    std::string dir_;
};

TEST(Formato, ADecimalCommaLocaleChangesNoByte)
{
    // A local object, so the locale is restored on every way out of the test, including the early
    // returns of the skip and of the ASSERT.
    LocaleConComa coma;
    if (!LocaleConComa::tiene_coma())
        GTEST_SKIP() << "no decimal-comma locale could be set";
    char referencia[32];
    // A control: without proof that the C library itself now writes a comma, the expectations
    // below could pass with no such locale in force.
    std::snprintf(referencia, sizeof referencia, "%.2f", 1.5);
    ASSERT_STREQ(referencia, "1,50") << "the C library itself follows the locale";
    EXPECT_EQ(toma(nousar_formatea("%.2f|%g|%e|%d|%a", 1234.5, 0.25, 1.5, 1234567, 1.5)),
              "1234.50|0.25|1.500000e+00|1234567|0x1.8p+0");
    EXPECT_EQ(toma(copiaforu_nousar_formatea(u"%.2f|%g|%#.0f", 1234.5, 0.25, 3.0)), u"1234.50|0.25|3.");
}

TEST(Formato, LongResultsAndVaListForms)
{
    std::string largo(5000, 'x');
    std::string s = toma(nousar_formatea("[%s|%s]", largo.c_str(), largo.c_str()));
    EXPECT_EQ(s, "[" + largo + "|" + largo + "]");
    EXPECT_EQ(toma(nousar_formatea("%3000d", 1)).size(), 3000u);
    std::string ceros = toma(nousar_formatea("%.400f", 1.0));
    // One digit, the point and 400 decimals make 402 characters, which also takes the number far
    // past the digits that a double can hold.
    EXPECT_EQ(ceros.size(), 402u);
    EXPECT_EQ(ceros.substr(0, 4), "1.00");

    // The same list is used for two calls with no new va_start, so the formatter has to read from
    // its own copy. If the results differ, both are returned joined by <>, and the expectation
    // fails showing the two.
    auto v8 = [](const char* f, ...) {
        va_list ap;
        va_start(ap, f);
        char* r = nousar_formateav(f, ap);
        // The caller's list is left as it was: read it again here.
        char* r2 = nousar_formateav(f, ap);
        va_end(ap);
        std::string a = toma(r), b = toma(r2);
        return a == b ? a : a + "<>" + b;
    };
    auto v16 = [](const char16_t* f, ...) {
        va_list ap;
        va_start(ap, f);
        char16_t* r = copiaforu_nousar_formateav(f, ap);
        va_end(ap);
        return toma(r);
    };
    EXPECT_EQ(v8("%s=%ld", "n", 12), "n=12");
    // 2.25 is exact in binary, so one decimal is a true tie and goes to the even digit: 2.2, not
    // 2.3.
    EXPECT_EQ(v16(u"%s=%.1f", u"x", 2.25), u"x=2.2");
}

TEST(Formato, BadFormatsAreReportedAndNeverCrash)
{
    CapturaInformes captura;
    EXPECT_EQ(nousar_formatea(nullptr), nullptr);
    EXPECT_EQ(copiaforu_nousar_formatea(nullptr), nullptr);
    EXPECT_EQ(captura.cuenta("(formato) != NULL"), 2u);

    // Emptied between groups so that each count below refers only to the calls just above it.
    captura.limpia();
    int objetivo = 5;
    EXPECT_EQ(toma(nousar_formatea("a%nb", &objetivo)), "ab");
    EXPECT_EQ(objetivo, 5) << "%n must write nothing";
    EXPECT_TRUE(captura.contiene("conversion %n no admitida"));

    captura.limpia();
    // An unknown conversion stands as written; the values after it are still read in order.
    EXPECT_EQ(toma(nousar_formatea("(revisar %)|%y|%d", 3)), "(revisar %)|%y|3");
    // One report for "%)" and one for %y. Neither takes a value from the list, so the 3 is still
    // there for %d.
    EXPECT_EQ(captura.cuenta("conversion de formato conocida"), 2u);
    captura.limpia();
    // The format ends in the middle of a conversion, here right after the percent sign and below
    // after a flag. The reader has to stop at the terminator and give back what was written.
    EXPECT_EQ(toma(nousar_formatea("fin%")), "fin%");
    EXPECT_EQ(toma(copiaforu_nousar_formatea(u"fin%-")), u"fin%-");
    EXPECT_EQ(captura.cuenta("conversion de formato conocida"), 2u);

    captura.limpia();
    // A width beyond any sane listing is bounded, not allocated blindly.
    EXPECT_EQ(toma(nousar_formatea("%999999999d", 1)).size(), 100000u);
    // A width taken from the arguments has the same limit as one written in the format: 99999
    // blanks and one digit.
    EXPECT_EQ(toma(nousar_formatea("%*d", 2000000000, 1)).size(), 100000u);
    EXPECT_EQ(captura.cuenta("ancho_o_precision <= 100000"), 2u);
}

// ---- NULL handling ----

TEST(Nulos, EightBitOperationsReportAndGiveNeutralResults)
{
    CapturaInformes captura;
    char* d = cad_copia_cadena("ab");
    EXPECT_EQ(cad_copia_cadena(nullptr), nullptr);
    EXPECT_EQ(cad_longitud_cadena(nullptr), 0u);
    EXPECT_EQ(cad_cadenas_iguales(nullptr, "a"), FALSO);
    // Both arguments are checked even when the first one fails, so this call gives two reports,
    // and 16 faulty calls produce 17 entries in the list below.
    EXPECT_EQ(cad_cadenas_iguales(nullptr, nullptr), FALSO);
    EXPECT_EQ(cad_cadenas_iguales_may_o_min("a", nullptr), FALSO);
    EXPECT_EQ(cad_es_subcadena_inicial(nullptr, "a"), FALSO);
    EXPECT_EQ(cad_es_subcadena_inicial_may_o_min("a", nullptr), FALSO);
    EXPECT_EQ(cad_es_subcadena_final_may_o_min(nullptr, "a"), FALSO);
    cad_concatena(&d, nullptr);
    cad_concatena(nullptr, "x");
    cad_concatena_caracter(nullptr, 'x');
    cad_convertir_a_mayusculas(nullptr);
    EXPECT_EQ(cad_subcadena_inicial(nullptr, 2), nullptr);
    EXPECT_EQ(cad_pad_cadena_izq(nullptr, 2), nullptr);
    ravostr_destruye(nullptr);
    // Space is needed for n characters and a terminator, and at the largest value n + 1 would wrap
    // to zero, so the request is refused before that.
    EXPECT_EQ(creacadena_con_caracter(RV_ULONG_MAX, 'x'), nullptr);
    EXPECT_STREQ(d, "ab") << "nothing already stored is lost";
    ravostr_destruye(&d);

    // One entry per report in the order of the calls above, so adding or moving a call means
    // changing this list at the same place.
    const std::vector<std::string> esperados = {
        "(cadena) != NULL",  "(cadena) != NULL",  "(cadena1) != NULL", "(cadena1) != NULL", "(cadena2) != NULL",
        "(cadena2) != NULL", "(texto) != NULL",   "(prefijo) != NULL", "(texto) != NULL",   "(cadena) != NULL",
        "(destino) != NULL", "(destino) != NULL", "(cadena) != NULL",  "(cadena) != NULL",  "(cadena) != NULL",
        "(cadena) != NULL",  "n < ULONG_MAX"};
    std::vector<std::string> obtenidos;
    for (const auto& i : captura.informes()) {
        obtenidos.push_back(i.condicion);
        // The 8-bit functions receive no tag from their callers, so their reports all carry this
        // fixed one.
        EXPECT_EQ(i.etiqueta, "ravostr");
    }
    EXPECT_EQ(obtenidos, esperados);
}

TEST(Nulos, Utf16OperationsReportWithTheCallersTagAndLine)
{
    CapturaInformes captura;
    char16_t* d = widestr_nousar_copia(u"ab", TAG, 1);
    // From here the faulty calls are numbered 101 to 114 without gaps, and the loop at the end
    // computes the expected line from the position. A call added in between needs the later ones
    // renumbered.
    EXPECT_EQ(widestr_nousar_copia(nullptr, TAG, 101), nullptr);
    EXPECT_EQ(widestr_nousar_longitud(nullptr, TAG, 102), 0u);
    EXPECT_EQ(widestr_nousar_cadenas_iguales(nullptr, u"a", TAG, 103), FALSO);
    EXPECT_EQ(widestr_nousar_cadenas_iguales_may_o_min(u"a", nullptr, TAG, 104), FALSO);
    EXPECT_EQ(widestr_nousar_es_subcadena(nullptr, u"a", TAG, 105), FALSO);
    EXPECT_EQ(widestr_nousar_es_subcadena_inicial(u"a", nullptr, TAG, 106), FALSO);
    EXPECT_EQ(widestr_nousar_es_subcadena_final_may_o_min(nullptr, u"a", TAG, 107), FALSO);
    widestr_nousar_cad_concatena(&d, nullptr, TAG, 108);
    EXPECT_EQ(widestr_nousar_atoi(nullptr, TAG, 109), 0);
    widestr_nousar_convertir_a_mayusculas(nullptr, TAG, 110);
    EXPECT_EQ(widestr_nousar_reemplaza_todas_cadenas(nullptr, u"a", u"b", TAG, 111), nullptr);
    // With a valid text and a NULL replacement the caller still gets a new copy of the text, while
    // a NULL text in the call before gives NULL.
    EXPECT_EQ(toma(widestr_nousar_sustituye_subcadena(u"xa", u"a", nullptr, TAG, 112)), u"xa");
    EXPECT_EQ(widestr_nousar_subcadena_anterior(u"a.b", nullptr, TAG, 113), nullptr);
    widestr_nousar_destruye(nullptr, TAG, 114);
    EXPECT_EQ(toma(d), u"ab");

    const std::vector<std::string> esperados = {
        "(cadena) != NULL", "(cadena) != NULL", "(cadena1) != NULL", "(cadena2) != NULL", "(texto) != NULL",
        "(prefijo) != NULL", "(texto) != NULL", "(cadena) != NULL", "(cadena) != NULL", "(cadena) != NULL",
        "(texto) != NULL", "(nueva) != NULL", "(separador) != NULL", "(cadena) != NULL"};
    // Stops the test when the number of reports is wrong, because the loop below would otherwise
    // index past the end or compare shifted entries.
    ASSERT_EQ(captura.cuenta(), esperados.size()) << captura.resumen();
    for (size_t i = 0; i < esperados.size(); ++i) {
        EXPECT_EQ(captura.informes()[i].condicion, esperados[i]);
        EXPECT_EQ(captura.informes()[i].etiqueta, TAG);
        EXPECT_EQ(captura.informes()[i].linea, static_cast<int>(101 + i));
    }
}
