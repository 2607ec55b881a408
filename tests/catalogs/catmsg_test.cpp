/*
 * Checks message catalogs end to end: catalog functions fill a table record with prefixed texts
 * for the languages, and look-ups then give the text of the current language without its prefix.
 * Each message is used through a UTF-16 function and an 8-bit one, and the 8-bit slots escape
 * words that a language's code page cannot hold. The current language is shared state, so the
 * fixture sets it before a test and resets it afterwards, while loops inside tests change it
 * before each look-up. Expected 8-bit results come from literal bytes or from a direct conversion
 * of the UTF-16 text.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "botones_msg.h"
#include "captura.h"
#include "catmsg.h"
#include "ravostr.h"
#include "wideconv.h"

// Catalogs of this test: the Guaraní message of "moneda.msg", which its module
// will carry, and messages that show the optional parts of an entry.
CATMSG_MENSAJE(prueba_msg_guarani, "moneda.msg", 1203, 177415, u"Guaraní", u"Guaraní");
// A null English text makes the Spanish one stand in for it, also in languages that would
// otherwise fall back to English.
CATMSG_MENSAJE(prueba_msg_solo_es, "prueba.msg", 4, 34685, u"Libro del edificio", nullptr);
// Four languages bring their own text here. Those left out take Exit or Salir according to their
// fallback language, so Bulgarian reads Exit although Russian has its own word.
CATMSG_MENSAJE(prueba_msg_salir, "prueba.msg", 7, 74695, u"Salir", u"Exit",
               catmsg::idioma(RAVOMSGS_FRANCES, u"Quitter"), catmsg::idioma(RAVOMSGS_RUSO, u"Выход"),
               catmsg::idioma(RAVOMSGS_RUMANO, u"Ieșire mică, fie"), catmsg::idioma(RAVOMSGS_CHINO, u"退出"));

namespace {

// The current language outlives a test, so each one starts from Spanish and may change it freely
// without restoring it.
class Catalogo : public ::testing::Test {
protected:
    void SetUp() override { ravomsgs_pon_idioma(RAVOMSGS_ESPANOL); }
    void TearDown() override { ravomsgs_pon_idioma(RV_ULONG_MAX); }
};

// Gives the bytes expected when UTF-16 text is converted straight to a code page, without passing
// through the escaped slots. The result is an independent value to hold the catalog look-up
// against.
std::string en_pagina(u32 pagina, const char16_t* u)
{
    // Without a code page the conversion is done by hand: ASCII is kept and other characters
    // become '?'. Low surrogates are skipped so that a pair counts once: an emoji stored as D83D
    // DE00 gives a single '?', from its first half.
    if (pagina == RAVOMSGS_SIN_PAGINA) {
        std::string s;
        for (const char16_t* p = u; *p != 0; ++p)
            if (!(*p >= 0xDC00 && *p <= 0xDFFF))
                s += *p < 0x80 ? static_cast<char>(*p) : '?';
        return s;
    }
    // The converted buffer belongs to the caller, so it is copied into the string before being
    // released.
    char* c = wideconv_de_utf16(pagina, u);
    std::string s = c;
    ravostr_destruye(&c);
    return s;
}

}  // namespace

TEST_F(Catalogo, WorkedExampleFillsBothRecordsAsLaidOut)
{
    tabla_catalogo_msg_u u{};
    ASSERT_EQ(botones_msg_salir_u(&u), &u);
    EXPECT_STREQ(u.fichero, "botones.msg");
    EXPECT_EQ(u.entrada, 101u);
    // The prefix is the message number in angle brackets: "<74695>" is five digits and two
    // brackets, hence 7.
    EXPECT_EQ(u.longitud_prefijo, 7u);
    EXPECT_EQ(std::u16string(u.textos[RAVOMSGS_ESPANOL]), u"<74695>Salir");
    EXPECT_EQ(std::u16string(u.textos[RAVOMSGS_INGLES]), u"<74695>Exit");
    EXPECT_EQ(u.nulo, nullptr);

    tabla_catalogo_msg t{};
    // A value other than null is planted first, so that the check below proves the function writes
    // this field rather than leaving it alone.
    t.nulo = "sin tocar";
    ASSERT_EQ(botones_msg_salir(&t), &t);
    EXPECT_STREQ(t.fichero, "botones.msg");
    EXPECT_EQ(t.entrada, 101u);
    EXPECT_EQ(t.longitud_prefijo, 7u);
    EXPECT_EQ(t.nulo, nullptr);
    // Every slot holds Spanish or English, as its fallback says.
    for (u32 i = 0; i < RAVOMSGS_NUM_IDIOMAS; ++i) {
        // English is tested by its own index too, because its slot holds its own text whatever its
        // fallback language is.
        const bool ingles = ravomsgs_idioma_de_reserva(i) == RAVOMSGS_INGLES || i == RAVOMSGS_INGLES;
        EXPECT_STREQ(t.textos[i], ingles ? "<74695>Exit" : "<74695>Salir") << i;
        EXPECT_EQ(std::u16string(u.textos[i]), ingles ? u"<74695>Exit" : u"<74695>Salir") << i;
    }
}

// The UTF-16 text of a message in each language of a table.
struct CasoU {
    u32 idioma;
    const char16_t* esperado;
};

// Reads the message in each listed language and expects no report along the way. The array is
// taken by reference so that its size is deduced. The language of the last case stays set on
// return, so a caller that depends on the language must set it again.
template <size_t N>
void comprueba_u(catalogo_msg_u_t funcion, const CasoU (&casos)[N])
{
    CapturaInformes captura;
    for (const CasoU& c : casos) {
        ravomsgs_pon_idioma(c.idioma);
        EXPECT_EQ(std::u16string(nousar_original_u(funcion)), c.esperado) << c.idioma;
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST_F(Catalogo, WorkedExampleReadsInTheCurrentLanguage)
{
    // None of these languages has its own text in the message, so apart from Spanish and English
    // the result shows which of the two each one falls back to. The prefix seen in the records is
    // gone here.
    const CasoU casos[] = {
        {RAVOMSGS_ESPANOL, u"Salir"}, {RAVOMSGS_INGLES, u"Exit"},    {RAVOMSGS_FRANCES, u"Exit"},
        {RAVOMSGS_PORTUGUES, u"Salir"}, {RAVOMSGS_CATALAN, u"Salir"}, {RAVOMSGS_BULGARO, u"Exit"},
        {RAVOMSGS_JAPONES, u"Exit"},  {RAVOMSGS_GALLEGO, u"Salir"},  {40, u"Exit"},
    };
    comprueba_u(botones_msg_salir_u, casos);
}

TEST_F(Catalogo, PrefixLengthFollowsTheMessageNumber)
{
    tabla_catalogo_msg t{};
    prueba_msg_salir(&t);
    EXPECT_EQ(t.longitud_prefijo, 7u);
    prueba_msg_guarani(&t);
    // Six digits and two brackets: "<177415>" has length 8, against 7 for a five-digit number.
    EXPECT_EQ(t.longitud_prefijo, 8u);
    EXPECT_STREQ(t.textos[RAVOMSGS_ESPANOL], "<177415>Guaran\xED");
    // The length is also a compile-time constant of the message data, so a wrong value stops the
    // build before the test can run.
    static_assert(prueba_msg_guarani_datos.longitud_prefijo == 8);
    static_assert(prueba_msg_salir_datos.longitud_prefijo == 7);
}

// The Bulgarian example: English is the fallback, í has no place in 1251, and the
// prefix belongs to the escaped first word.
TEST_F(Catalogo, GuaraniInBulgarianIsTheEscapedFirstWord)
{
    tabla_catalogo_msg t{};
    prueba_msg_guarani(&t);
    // An escape is "FFFF" followed by four lower-case hex digits per UTF-16 unit, low byte first.
    // '<' is U+003C and gives 3c00, í is U+00ED and gives ed00. The 15 units of prefix and word
    // make 60 digits after the mark.
    const char* escapado = "FFFF3c003100370037003400310035003e00470075006100720061006e00ed00";
    EXPECT_STREQ(t.textos[RAVOMSGS_BULGARO], escapado);
    EXPECT_STREQ(t.textos[RAVOMSGS_RUSO], escapado);
    EXPECT_STREQ(t.textos[RAVOMSGS_CHINO], escapado);
    // The Turkish and Czech pages have í at byte ED, so nothing is escaped there.
    EXPECT_STREQ(t.textos[RAVOMSGS_TURCO], "<177415>Guaran\xED");
    EXPECT_STREQ(t.textos[RAVOMSGS_CHECO], "<177415>Guaran\xED");

    struct Caso {
        u32 idioma;
        const char* esperado;
    };
    // The look-up undoes the escape and drops the prefix, then converts to the current page. The
    // letter without a place becomes '?' while the rest of the word returns intact. Language 35
    // gives UTF-8, where í takes the two bytes C3 AD.
    const Caso casos[] = {
        {RAVOMSGS_ESPANOL, "Guaran\xED"}, {RAVOMSGS_BULGARO, "Guaran?"}, {RAVOMSGS_RUSO, "Guaran?"},
        {RAVOMSGS_CHECO, "Guaran\xED"},   {35, "Guaran\xC3\xAD"},       {RAVOMSGS_TAILANDES, "Guaran?"},
    };
    for (const Caso& c : casos) {
        ravomsgs_pon_idioma(c.idioma);
        EXPECT_STREQ(nousar_msglocal_original(prueba_msg_guarani), c.esperado) << c.idioma;
        // The UTF-16 look-up needs no code page, and the Spanish and English texts are equal, so
        // the language makes no difference.
        EXPECT_EQ(std::u16string(nousar_msglocal_original_u(prueba_msg_guarani_u)), u"Guaraní");
    }
}

TEST_F(Catalogo, OwnTextsOfFurtherLanguagesAndTheirFallbacks)
{
    const CasoU casos[] = {
        {RAVOMSGS_FRANCES, u"Quitter"},  {RAVOMSGS_RUSO, u"Выход"},  {RAVOMSGS_BULGARO, u"Exit"},
        {RAVOMSGS_RUMANO, u"Ieșire mică, fie"}, {RAVOMSGS_CHINO, u"退出"}, {RAVOMSGS_ALEMAN, u"Exit"},
        {RAVOMSGS_ITALIANO, u"Salir"},
    };
    comprueba_u(prueba_msg_salir_u, casos);
    tabla_catalogo_msg t{};
    prueba_msg_salir(&t);
    EXPECT_STREQ(t.textos[RAVOMSGS_RUSO], "<74695>\xC2\xFB\xF5\xEE\xE4");  // plain 1251
    // ș (U+0219) is not in 1250 although ă is: only the word that does not fit is
    // escaped, here the first one, which carries the prefix.
    EXPECT_STREQ(t.textos[RAVOMSGS_RUMANO], "FFFF3c00370034003600390035003e00490065001902690072006500 mic\xE3, fie");
    // The prefix and both characters form one word, so the whole slot is escaped: U+9000 is
    // written 0090 and U+51FA is written fa51.
    EXPECT_STREQ(t.textos[RAVOMSGS_CHINO], "FFFF3c00370034003600390035003e000090fa51");
    ravomsgs_pon_idioma(RAVOMSGS_RUMANO);
    // Only ș is lost. The ă of the second word was stored plain as byte E3 and passes through
    // unchanged.
    EXPECT_STREQ(nousar_msglocal_original(prueba_msg_salir), "Ie?ire mic\xE3, fie");
    ravomsgs_pon_idioma(RAVOMSGS_CHINO);
    EXPECT_STREQ(nousar_msglocal_original(prueba_msg_salir), "??");
}

TEST_F(Catalogo, WithoutEnglishEverySlotRepeatsSpanish)
{
    tabla_catalogo_msg_u u{};
    prueba_msg_solo_es_u(&u);
    EXPECT_EQ(u.longitud_prefijo, 7u);
    // The loop covers the English slot and those that fall back to it, which would show a null or
    // empty text if the missing English were not replaced.
    for (u32 i = 0; i < RAVOMSGS_NUM_IDIOMAS; ++i)
        EXPECT_EQ(std::u16string(u.textos[i]), u"<34685>Libro del edificio") << i;
    ravomsgs_pon_idioma(RAVOMSGS_ALEMAN);
    EXPECT_STREQ(nousar_msglocal_original(prueba_msg_solo_es), "Libro del edificio");
}

TEST_F(Catalogo, EightBitTextsAreMadeOnceAndLent)
{
    tabla_catalogo_msg a{}, b{};
    prueba_msg_guarani(&a);
    prueba_msg_guarani(&b);
    // These compare addresses, not characters. Two fills of different records must lend the same
    // strings, so a caller must not free or alter them.
    for (u32 i = 0; i < RAVOMSGS_NUM_IDIOMAS; ++i)
        EXPECT_EQ(a.textos[i], b.textos[i]);
    EXPECT_EQ(a.textos[RAVOMSGS_BULGARO], a.textos[RAVOMSGS_RUSO]);  // same text, same page: shared
    ravomsgs_pon_idioma(RAVOMSGS_BULGARO);
    // The look-up result is kept as well: asking twice in one language gives the same address.
    EXPECT_EQ(nousar_msglocal_original(prueba_msg_guarani), nousar_msglocal_original(prueba_msg_guarani));
}

TEST_F(Catalogo, NullRecordIsReported)
{
    CapturaInformes captura;
    EXPECT_EQ(botones_msg_salir(nullptr), nullptr);
    EXPECT_EQ(botones_msg_salir_u(nullptr), nullptr);
    // Each of the two forms reports its own null record once and returns null.
    EXPECT_EQ(captura.cuenta("(tabla) != NULL"), 2u);
}

// How a word is written in an 8-bit slot.
TEST(TextoOchoBits, WordsThatDoNotFitAreEscaped)
{
    struct Caso {
        const char16_t* texto;
        u32 pagina;
        const char* esperado;
    };
    // A word is escaped whole or not at all, and punctuation bounds it: in "(mică)" the brackets
    // stay plain. The prefix joins a word that directly follows it, so "Değer" in page 1250 takes
    // "<12345>" into its escape, whereas an opening bracket after the prefix keeps the two apart.
    // The same character may differ by page: € is byte 80 in 1252 and 88 in 1251.
    const Caso casos[] = {
        {u"<177415>Guaraní", 1251, "FFFF3c003100370037003400310035003e00470075006100720061006e00ed00"},
        {u"<177415>Guaraní", 1252, "<177415>Guaran\xED"},
        // The Romanian example's word, in a page without ă; the comma stays plain.
        {u"<12345>Este mică, fie", 1252, "<12345>Este FFFF6d00690063000301, fie"},
        {u"<12345>Este mică, fie", 1250, "<12345>Este mic\xE3, fie"},
        {u"<12345>(mică) și", RAVOMSGS_SIN_PAGINA, "<12345>(FFFF6d00690063000301) FFFF19026900"},
        {u"<12345>Değer: %s", 1254, "<12345>De\xF0" "er: %s"},
        {u"<12345>Değer: %s", 1250, "FFFF3c00310032003300340035003e00440065001f0165007200: %s"},
        {u"<12345>€ 5", 1252, "<12345>\x80 5"},
        {u"<12345>€ 5", 1251, "<12345>\x88 5"},
        {u"<12345>¿Qué?", 1252, "<12345>\xBFQu\xE9?"},
        {u"<12345>Guaraní", RAVOMSGS_UTF8, "<12345>Guaran\xC3\xAD"},
        // A plain word holding "FFFF" could read as an escape: it is escaped itself.
        {u"<12345>Color FFFF00", 1252, "<12345>Color FFFF460046004600460030003000"},
        {u"<12345>Color FFFF00", RAVOMSGS_UTF8, "<12345>Color FFFF460046004600460030003000"},
        {u"<12345>Ver 0xFFFF ok", 1252, "<12345>Ver FFFF300078004600460046004600 ok"},
        {u"<12345>FFFF", 1252, "FFFF3c00310032003300340035003e004600460046004600"},
        {u"Sin prefijo é", RAVOMSGS_SIN_PAGINA, "Sin prefijo FFFFe900"},
        {u"", 1252, ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(catmsg::texto_8bits(c.texto, c.pagina), c.esperado);
}

// Whatever a catalog holds, its 8-bit look-up in a language equals its text
// converted straight to that language's code page.
CATMSG_MENSAJE(prueba_msg_mezcla, "prueba.msg", 9, 100001, u"Año: %d € «FFFF» ŞŢ-ğ 日本 Ωmega, ok!", u"Year",
               catmsg::idioma(RAVOMSGS_TURCO, u"Yıl: %d ğüş"), catmsg::idioma(RAVOMSGS_CHECO, u"Rok: čř (ž)"),
               catmsg::idioma(RAVOMSGS_RUMANO, u"Anul: %d 😀 ăâîșț"), catmsg::idioma(RAVOMSGS_BULGARO, u"Година."),
               catmsg::idioma(RAVOMSGS_JAPONES, u"年 (toshi)"), catmsg::idioma(35, u"Ünï ćödé"),
               catmsg::idioma(RAVOMSGS_ESPANOL_MEXICO, u"FFFF1234 FFFF"));

// The message gathers awkward content: literal "FFFF" words, letters of several alphabets, a
// surrogate pair and a Mexican Spanish text that looks like an escape. If a slot were read back
// wrongly, the two routes to the 8-bit text would differ.
TEST_F(Catalogo, EightBitLookUpEqualsTheUtf16TextInTheLanguagesCodePage)
{
    CapturaInformes captura;
    for (u32 i = 0; i < RAVOMSGS_NUM_IDIOMAS; ++i) {
        // Both look-ups below depend on this language, and the page used for the expected text
        // must belong to the same index.
        ravomsgs_pon_idioma(i);
        const char16_t* u = nousar_msglocal_original_u(prueba_msg_mezcla_u);
        EXPECT_EQ(std::string(nousar_msglocal_original(prueba_msg_mezcla)),
                  en_pagina(ravomsgs_pagina_codigos(i), u))
            << i;
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}
