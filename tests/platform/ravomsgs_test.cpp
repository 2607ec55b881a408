/*
 * Exercises the look-up of catalog texts by current language, with record-filling functions
 * written by hand in place of generated ones. A look-up receives such a function, lets it fill a
 * record, takes the slot of the current language, drops the prefix and, for 8-bit texts, renders
 * the hex escapes in that language's code page. The current language is shared by the whole
 * process and comes from the setter or from TOLVANO2_IDIOMA, so the tests that depend on it run in
 * a fixture that resets both. CapturaInformes gathers the library's reports, which lets a test
 * demand silence for good records and a given condition for faulty ones.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <string>

#include "captura.h"
#include "ravomsgs.h"

// Records are written by hand here, as a catalog compiler would leave them, so
// the look-ups are tested apart from our own catalog generator.

namespace {

// The chosen language outlives a test, so it is cleared before and after. Clearing on both sides
// keeps a value exported in the developer's shell out of the first test, and a test's own choice
// out of the next.
class Idioma : public ::testing::Test {
protected:
    void SetUp() override { limpia(); }
    void TearDown() override { limpia(); }
    static void limpia()
    {
        // The variable goes first: RV_ULONG_MAX drops the setter's choice and lets the environment
        // be consulted again, and by then no old value may be left there. With neither set, the
        // language is Spanish.
        unsetenv("TOLVANO2_IDIOMA");
        ravomsgs_pon_idioma(RV_ULONG_MAX);
    }
};

// A record whose every slot names its own slot: "<12345>t0" ... "<12345>t40".
const char* const TEXTOS_POR_SLOT[RAVOMSGS_NUM_IDIOMAS] = {
    "<12345>t0",  "<12345>t1",  "<12345>t2",  "<12345>t3",  "<12345>t4",  "<12345>t5",  "<12345>t6",
    "<12345>t7",  "<12345>t8",  "<12345>t9",  "<12345>t10", "<12345>t11", "<12345>t12", "<12345>t13",
    "<12345>t14", "<12345>t15", "<12345>t16", "<12345>t17", "<12345>t18", "<12345>t19", "<12345>t20",
    "<12345>t21", "<12345>t22", "<12345>t23", "<12345>t24", "<12345>t25", "<12345>t26", "<12345>t27",
    "<12345>t28", "<12345>t29", "<12345>t30", "<12345>t31", "<12345>t32", "<12345>t33", "<12345>t34",
    "<12345>t35", "<12345>t36", "<12345>t37", "<12345>t38", "<12345>t39", "<12345>t40"};

// The prefix has one digit more than in the 8-bit table, so it is 8 code units long instead of 7
// and the two tables cover both lengths.
const char16_t* const TEXTOS_POR_SLOT_U[RAVOMSGS_NUM_IDIOMAS] = {
    u"<123456>u0",  u"<123456>u1",  u"<123456>u2",  u"<123456>u3",  u"<123456>u4",  u"<123456>u5",
    u"<123456>u6",  u"<123456>u7",  u"<123456>u8",  u"<123456>u9",  u"<123456>u10", u"<123456>u11",
    u"<123456>u12", u"<123456>u13", u"<123456>u14", u"<123456>u15", u"<123456>u16", u"<123456>u17",
    u"<123456>u18", u"<123456>u19", u"<123456>u20", u"<123456>u21", u"<123456>u22", u"<123456>u23",
    u"<123456>u24", u"<123456>u25", u"<123456>u26", u"<123456>u27", u"<123456>u28", u"<123456>u29",
    u"<123456>u30", u"<123456>u31", u"<123456>u32", u"<123456>u33", u"<123456>u34", u"<123456>u35",
    u"<123456>u36", u"<123456>u37", u"<123456>u38", u"<123456>u39", u"<123456>u40"};

// One template serves both record types because their fields have the same names. The array passed
// in must hold RAVOMSGS_NUM_IDIOMAS texts, since the loop copies that many pointers without
// looking for an end. It returns the same address it was given, which is what the look-ups check
// of a catalog function.
template <class Tabla, class Car>
Tabla* llena(Tabla* t, u32 prefijo, const Car* const* textos)
{
    t->fichero = "prueba.msg";
    t->entrada = 3;
    t->longitud_prefijo = prefijo;
    for (u32 i = 0; i < RAVOMSGS_NUM_IDIOMAS; ++i)
        t->textos[i] = textos[i];
    // A well-formed record ends in a null pointer after its last slot; msg_sin_nulo breaks this
    // rule to provoke the report.
    t->nulo = nullptr;
    return t;
}

// The 7 is the length of "<12345>": five digits and two brackets.
tabla_catalogo_msg* msg_por_slot(tabla_catalogo_msg* t)
{
    return llena(t, 7, TEXTOS_POR_SLOT);
}

// The 8 is the length of "<123456>", counted in UTF-16 code units and not in bytes.
tabla_catalogo_msg_u* msg_por_slot_u(tabla_catalogo_msg_u* t)
{
    return llena(t, 8, TEXTOS_POR_SLOT_U);
}

// One 8-bit text in every slot: how the escapes render is then the current
// language's code page alone.
const char* g_texto = nullptr;
// A catalog function receives nothing but the record to fill, so the text and its prefix length
// reach msg_texto through these two globals.
u32 g_prefijo = 7;

// The first call fills the other fields of the record, then the loop replaces the per-slot texts
// with the single shared one. The order matters, as llena writes the slots too.
tabla_catalogo_msg* msg_texto(tabla_catalogo_msg* t)
{
    llena(t, g_prefijo, TEXTOS_POR_SLOT);
    for (u32 i = 0; i < RAVOMSGS_NUM_IDIOMAS; ++i)
        t->textos[i] = g_texto;
    return t;
}

// Sets the language and both globals before the look-up, because msg_texto reads them while the
// look-up runs. The result is lent by the library: callers here compare it and do not free it.
const char* muestra(u32 idioma, const char* texto, u32 prefijo = 7)
{
    ravomsgs_pon_idioma(idioma);
    g_texto = texto;
    g_prefijo = prefijo;
    return nousar_msglocal_original(msg_texto);
}

}  // namespace

// The numbers assume 8-byte pointers: 8 + 4 + 4 puts the slots at 16, 41 slots take 328 bytes, so
// the null pointer sits at 344 and the record ends at 352. The UTF-16 record has the same size
// because its slots are pointers too.
TEST(RegistroCatalogo, FieldsInOrderThen41SlotsThenNull)
{
    EXPECT_EQ(offsetof(tabla_catalogo_msg, fichero), 0u);
    EXPECT_EQ(offsetof(tabla_catalogo_msg, entrada), 8u);
    EXPECT_EQ(offsetof(tabla_catalogo_msg, longitud_prefijo), 12u);
    EXPECT_EQ(offsetof(tabla_catalogo_msg, textos), 16u);
    EXPECT_EQ(offsetof(tabla_catalogo_msg, nulo), 16u + 41 * 8);
    EXPECT_EQ(sizeof(tabla_catalogo_msg), 352u);
    EXPECT_EQ(offsetof(tabla_catalogo_msg_u, textos), 16u);
    EXPECT_EQ(offsetof(tabla_catalogo_msg_u, nulo), 16u + 41 * 8);
    EXPECT_EQ(sizeof(tabla_catalogo_msg_u), 352u);
}

TEST_F(Idioma, EachLanguagePicksItsOwnSlotWithoutThePrefix)
{
    CapturaInformes captura;
    // For slot 12 the record holds "<12345>t12" and the look-up must give "t12", so a slot taken
    // one place off shows up at once in the text.
    for (u32 i = 0; i < RAVOMSGS_NUM_IDIOMAS; ++i) {
        ravomsgs_pon_idioma(i);
        EXPECT_EQ(ravomsgs_idioma(), i);
        const std::string esperado = "t" + std::to_string(i);
        EXPECT_STREQ(nousar_msglocal_original(msg_por_slot), esperado.c_str());
        EXPECT_STREQ(nousar_original(msg_por_slot), esperado.c_str());
        const std::u16string u = nousar_original_u(msg_por_slot_u);
        // The UTF-16 results are compared as std::u16string because EXPECT_STREQ takes char and
        // wchar_t strings, not char16_t ones.
        EXPECT_EQ(u, std::u16string(TEXTOS_POR_SLOT_U[i] + 8));
        EXPECT_EQ(std::u16string(nousar_msglocal_original_u(msg_por_slot_u)), u);
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

// Addresses are compared here, not contents: a text without escapes comes back as a pointer into
// the catalog's own string, just past the prefix. Such a result is valid for as long as that
// string is.
TEST_F(Idioma, PlainTextsAreLentFromTheCatalogItself)
{
    ravomsgs_pon_idioma(RAVOMSGS_RUSO);
    EXPECT_EQ(nousar_original(msg_por_slot), TEXTOS_POR_SLOT[RAVOMSGS_RUSO] + 7);
    EXPECT_EQ(nousar_original_u(msg_por_slot_u), TEXTOS_POR_SLOT_U[RAVOMSGS_RUSO] + 8);
}

TEST_F(Idioma, PrefixOfSevenOrEightCharactersIsDropped)
{
    CapturaInformes captura;
    EXPECT_STREQ(muestra(RAVOMSGS_ESPANOL, "<74695>Salir", 7), "Salir");
    EXPECT_STREQ(muestra(RAVOMSGS_ESPANOL, "<139010>Listados", 8), "Listados");
    // The prefix is the whole text here. A length equal to the text's 8 characters is still within
    // range and gives an empty string without a report.
    EXPECT_STREQ(muestra(RAVOMSGS_ESPANOL, "<139010>", 8), "");
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

// Escapes are "FFFF" + UTF-16LE bytes in hex; each row is rendered in the code
// page of its language.
TEST_F(Idioma, EscapesRenderInTheCodePageOfTheCurrentLanguage)
{
    struct Caso {
        u32 idioma;
        const char* texto;
        u32 prefijo;
        const char* esperado;
    };
    // In the first row the units 6d00 6900 6300 0301 are U+006D, U+0069, U+0063 and U+0103, that
    // is "mic" and ă. In the Bulgarian one the first eight units spell "<177415>", so the 8
    // characters to drop are counted after decoding, not in the raw hex. The Turkish literal is
    // split in two because the "e" after \xF0 would otherwise be read as another hex digit.
    const Caso casos[] = {
        // The Romanian example: a word escaped, the comma after it plain (ă is 0xE3 in 1250).
        {RAVOMSGS_RUMANO, "<12345>Este FFFF6d00690063000301, fie", 7, "Este mic\xE3, fie"},
        // The Bulgarian example: the prefix belongs to the first word; í has no place in 1251.
        {RAVOMSGS_BULGARO, "FFFF3c003100370037003400310035003e00470075006100720061006e00ed00", 8, "Guaran?"},
        {RAVOMSGS_RUSO, "FFFF3c003100370037003400310035003e00470075006100720061006e00ed00", 8, "Guaran?"},
        {RAVOMSGS_ESPANOL, "FFFF3c003100370037003400310035003e00470075006100720061006e00ed00", 8, "Guaran\xED"},
        {RAVOMSGS_POLACO, "FFFF3c003100370037003400310035003e00470075006100720061006e00ed00", 8, "Guaran\xED"},
        // Cyrillic in 1251: "Изход".
        {RAVOMSGS_BULGARO, "<12345>FFFF1804370445043e043404", 7, "\xC8\xE7\xF5\xEE\xE4"},
        {RAVOMSGS_FRANCES, "<12345>FFFF180437044504", 7, "???"},
        // Turkish ğ in 1254, Polish ł in 1250.
        {RAVOMSGS_TURCO, "<12345>FFFF440065001f0165007200", 7, "De\xF0" "er"},
        {RAVOMSGS_POLACO, "<12345>FFFF42014f00", 7, "\xB3O"},
        // Slots without a code page of ours: ASCII stays, the rest is '?'.
        {RAVOMSGS_CHINO, "<12345>FFFF2d4e8765 FFFF4f004b00", 7, "?? OK"},
        {RAVOMSGS_JAPONES, "<12345>FFFF3dd800de", 7, "?"},  // a surrogate pair is one character
        // Slots 35 and 36 hold UTF-8.
        {35, "<12345>FFFF470075006100720061006e00ed00", 7, "Guaran\xC3\xAD"},
        // Several escapes, punctuation around them, and the \n of a multi-line text.
        {RAVOMSGS_ESPANOL, "<12345>(FFFFe100) FFFFe900.\nFFFFf100!", 7, "(\xE1) \xE9.\n\xF1!"},
    };
    // One capture spans all the rows, since a character that the code page lacks becomes '?'
    // without any report.
    CapturaInformes captura;
    for (const Caso& c : casos)
        EXPECT_STREQ(muestra(c.idioma, c.texto, c.prefijo), c.esperado) << c.texto;
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST_F(Idioma, WhatIsNotAWellFormedEscapeStaysAsWritten)
{
    const char* const textos[] = {
        "<12345>FFFF",              // no code units
        "<12345>FFFF6d0",           // not four digits a unit
        "<12345>0xFFFF6d00",        // inside a word
        "<12345>FFFF6d00x",         // the word goes on
        "<12345>FFFF0000",          // a NUL unit
        "<12345>FFFF6D00",          // upper-case digits
        "<12345>FFFFFFFF6d00",      // "FFFF" itself is not hex of ours
    };
    CapturaInformes captura;
    // The expected text is the input itself past its 7-character prefix, so the FFFF run must come
    // back untouched, and a malformed escape counts as plain text instead of a fault.
    for (const char* t : textos)
        EXPECT_STREQ(muestra(RAVOMSGS_ESPANOL, t), t + 7);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

// The same text needs one rendering for each page: U+011F is 0xF0 in 1254 but has no place in
// 1252. A cache that ignored the page would hand the Turkish byte to Spanish.
TEST_F(Idioma, RenderedTextsAreCachedPerCodePage)
{
    const char* texto = "<12345>FFFF1f01";  // ğ
    const char* turco = muestra(RAVOMSGS_TURCO, texto);
    EXPECT_STREQ(turco, "\xF0");
    EXPECT_EQ(muestra(RAVOMSGS_TURCO, texto), turco);  // one rendering, lent again
    EXPECT_STREQ(muestra(RAVOMSGS_ESPANOL, texto), "?");
    EXPECT_STREQ(turco, "\xF0");                        // still valid after other renderings
}

// An empty slot is a faulty record: reported, and the slot it falls back to gives
// its text, converted from that slot's code page to the current one.
tabla_catalogo_msg* msg_con_huecos(tabla_catalogo_msg* t)
{
    msg_texto(t);
    for (u32 i = 0; i < RAVOMSGS_NUM_IDIOMAS; ++i)
        t->textos[i] = nullptr;
    // Both fallback texts hold í as 0xED, its byte in 1252. The " es" at the end of the English
    // one tells which of the two slots a look-up fell back to.
    t->textos[RAVOMSGS_ESPANOL] = "<12345>Guaran\xED";
    t->textos[RAVOMSGS_INGLES] = "<12345>Guaran\xED es";
    return t;
}

// Leaves the fallback slots empty as well, so a look-up has no text to turn to and must end in an
// empty string.
tabla_catalogo_msg* msg_vacio(tabla_catalogo_msg* t)
{
    msg_texto(t);
    for (u32 i = 0; i < RAVOMSGS_NUM_IDIOMAS; ++i)
        t->textos[i] = nullptr;
    return t;
}

TEST_F(Idioma, EmptySlotsFallBackAndAreReported)
{
    struct Caso {
        u32 idioma;
        const char* esperado;
    };
    const Caso casos[] = {
        {RAVOMSGS_BULGARO, "Guaran? es"},        // English, 1252 to 1251
        {RAVOMSGS_TURCO, "Guaran\xED es"},       // í is 0xED in 1254 too
        {RAVOMSGS_PORTUGUES, "Guaran\xED"},      // Spanish
        {35, "Guaran\xC3\xAD es"},              // to UTF-8
        {RAVOMSGS_CHINO, "Guaran? es"},
    };
    for (const Caso& c : casos) {
        // A new capture for each row makes the count of 1 refer to that look-up alone.
        CapturaInformes captura;
        ravomsgs_pon_idioma(c.idioma);
        EXPECT_STREQ(nousar_original(msg_con_huecos), c.esperado) << c.idioma;
        EXPECT_EQ(captura.cuenta("tabla.textos[idioma] != NULL"), 1u);
    }
    CapturaInformes captura;
    EXPECT_STREQ(nousar_original(msg_vacio), "");
    EXPECT_TRUE(captura.contiene("tabla.textos[idioma] != NULL"));
}

// Fills the record properly but returns null. The look-up reports the mismatch and still gives
// "t0", reading the record it passed in and not the returned pointer.
tabla_catalogo_msg* msg_devuelve_otra(tabla_catalogo_msg* t)
{
    msg_por_slot(t);
    return nullptr;
}

tabla_catalogo_msg* msg_sin_nulo(tabla_catalogo_msg* t)
{
    msg_por_slot(t);
    t->nulo = "<12345>resto";
    return t;
}

// "<123456>u0" has 10 code units, so a prefix of 40 would reach far past its end.
tabla_catalogo_msg_u* msg_prefijo_largo_u(tabla_catalogo_msg_u* t)
{
    msg_por_slot_u(t);
    t->longitud_prefijo = 40;
    return t;
}

TEST_F(Idioma, FaultyRecordsAreReportedAndStillGiveAText)
{
    struct Caso {
        const char* texto;
        u32 prefijo;
        const char* esperado;
        const char* informe;
    };
    // The first text has 10 characters, fewer than the 40 claimed, and gives an empty string. A
    // prefix of 0 drops nothing, and in the last row the 7 characters are dropped even though the
    // brackets are of the wrong kind.
    const Caso casos[] = {
        {"<12345>abc", 40, "", "longitud_prefijo <= longitud(texto)"},
        {"Salir", 0, "Salir", "texto[0] == '<' && texto[longitud_prefijo - 1] == '>'"},
        {"(74695)Salir", 7, "Salir", "texto[0] == '<' && texto[longitud_prefijo - 1] == '>'"},
    };
    for (const Caso& c : casos) {
        CapturaInformes captura;
        EXPECT_STREQ(muestra(RAVOMSGS_ESPANOL, c.texto, c.prefijo), c.esperado);
        EXPECT_EQ(captura.cuenta(c.informe), 1u) << captura.resumen();
    }
    {
        CapturaInformes captura;
        // Spanish is still current from the last call to muestra, and its slot is 0, hence "t0".
        EXPECT_STREQ(nousar_original(msg_devuelve_otra), "t0");
        EXPECT_TRUE(captura.contiene("funcion(&tabla) == &tabla"));
    }
    {
        CapturaInformes captura;
        EXPECT_STREQ(nousar_original(msg_sin_nulo), "t0");
        EXPECT_TRUE(captura.contiene("tabla.nulo == NULL"));
    }
    {
        CapturaInformes captura;
        EXPECT_EQ(std::u16string(nousar_original_u(msg_prefijo_largo_u)), u"");
        EXPECT_TRUE(captura.contiene("longitud_prefijo <= longitud(texto)"));
    }
}

TEST_F(Idioma, NullCatalogFunctionIsReportedAndGivesAnEmptyText)
{
    CapturaInformes captura;
    EXPECT_STREQ(nousar_msglocal_original(nullptr), "");
    EXPECT_STREQ(nousar_original(nullptr), "");
    EXPECT_EQ(std::u16string(nousar_msglocal_original_u(nullptr)), u"");
    EXPECT_EQ(std::u16string(nousar_original_u(nullptr)), u"");
    EXPECT_EQ(captura.cuenta("(funcion) != NULL"), 4u);
}

tabla_catalogo_msg_u* msg_con_ffff_u(tabla_catalogo_msg_u* t)
{
    msg_por_slot_u(t);
    // msg_por_slot_u left 8 here, but these texts carry the shorter "<12345>".
    t->longitud_prefijo = 7;
    for (u32 i = 0; i < RAVOMSGS_NUM_IDIOMAS; ++i)
        t->textos[i] = u"<12345>FFFF6d00 mică";
    return t;
}

TEST_F(Idioma, Utf16TextsHoldNoEscapes)
{
    ravomsgs_pon_idioma(RAVOMSGS_RUMANO);
    EXPECT_EQ(std::u16string(nousar_original_u(msg_con_ffff_u)), u"FFFF6d00 mică");
}

TEST_F(Idioma, SpanishByDefaultThenTheSetterThenTheEnvironment)
{
    EXPECT_EQ(ravomsgs_idioma(), RAVOMSGS_ESPANOL);
    ravomsgs_pon_idioma(RAVOMSGS_INGLES);
    EXPECT_EQ(ravomsgs_idioma(), RAVOMSGS_INGLES);

    // The value 10 is the Bulgarian slot. It stays without effect until RV_ULONG_MAX drops the
    // setter's choice below.
    setenv("TOLVANO2_IDIOMA", "10", 1);
    EXPECT_EQ(ravomsgs_idioma(), RAVOMSGS_INGLES);  // the setter wins over the environment
    ravomsgs_pon_idioma(RV_ULONG_MAX);
    EXPECT_EQ(ravomsgs_idioma(), RAVOMSGS_BULGARO);
    EXPECT_STREQ(nousar_original(msg_por_slot), "t10");

    setenv("TOLVANO2_IDIOMA", "33", 1);
    EXPECT_EQ(ravomsgs_idioma(), RAVOMSGS_BULGARO);  // read once
    ravomsgs_pon_idioma(RV_ULONG_MAX);
    EXPECT_EQ(ravomsgs_idioma(), RAVOMSGS_TURCO);
}

TEST_F(Idioma, BadLanguageValuesAreReportedAndLeaveSpanishOrTheCurrentOne)
{
    // The values cover the first number out of range, a sign, trailing and leading characters, no
    // digits at all and a number too large for 64 bits. strtoul alone would accept "-1" and " 8",
    // so the check has to be stricter than that.
    for (const char* valor : {"41", "-1", "8x", " 8", "abc", "99999999999999999999"}) {
        CapturaInformes captura;
        setenv("TOLVANO2_IDIOMA", valor, 1);
        ravomsgs_pon_idioma(RV_ULONG_MAX);
        EXPECT_EQ(ravomsgs_idioma(), RAVOMSGS_ESPANOL) << valor;
        // Has to be an ASSERT, as the next line indexes the first report.
        ASSERT_EQ(captura.cuenta("idioma < RAVOMSGS_NUM_IDIOMAS"), 1u) << valor;
        EXPECT_EQ(captura.informes()[0].detalle, valor);
    }
    {
        CapturaInformes captura;
        setenv("TOLVANO2_IDIOMA", "", 1);  // set but empty: Spanish, nothing to report
        ravomsgs_pon_idioma(RV_ULONG_MAX);
        EXPECT_EQ(ravomsgs_idioma(), RAVOMSGS_ESPANOL);
        EXPECT_TRUE(captura.vacia());
    }
    CapturaInformes captura;
    ravomsgs_pon_idioma(RAVOMSGS_ALEMAN);
    // An out-of-range value given to the setter is reported and ignored, so German stays current.
    ravomsgs_pon_idioma(41);
    EXPECT_EQ(ravomsgs_idioma(), RAVOMSGS_ALEMAN);
    EXPECT_EQ(captura.cuenta("idioma < RAVOMSGS_NUM_IDIOMAS"), 1u);
}

// One row per line of the language table, with the slots at the edges of its ranges.
TEST(TablaIdiomas, CodePageAndFallbackOfTheSlots)
{
    struct Caso {
        u32 idioma;
        u32 pagina;
        u32 reserva;
    };
    constexpr u32 ES = RAVOMSGS_ESPANOL, EN = RAVOMSGS_INGLES, NADA = RAVOMSGS_SIN_PAGINA;
    // The columns are slot, code page and fallback slot. 65001 is the Windows number for UTF-8,
    // and NADA marks slots without a page.
    const Caso casos[] = {
        {0, 1252, ES},  {1, 1252, EN},  {2, 1252, ES},     {3, 1252, ES},  {4, 1252, ES},
        {5, 1252, ES},  {6, 1252, ES},  {24, 1252, ES},    {7, 1252, ES},  {8, 1252, ES},
        {9, 1252, ES},  {10, 1251, EN}, {18, 1251, EN},    {11, 1250, EN}, {12, NADA, EN},
        {39, NADA, EN}, {13, 1252, EN}, {14, 1252, ES},    {17, 1252, ES}, {19, 1252, ES},
        {23, 1252, ES}, {25, NADA, EN}, {26, 1250, EN},    {27, 1250, EN}, {29, 1250, EN},
        {32, 1250, EN}, {33, 1254, EN}, {28, 1252, EN},    {34, NADA, EN}, {35, 65001, EN},
        {36, 65001, EN}, {37, 1252, EN}, {38, 1252, EN},   {40, NADA, EN},
    };
    CapturaInformes captura;
    for (const Caso& c : casos) {
        EXPECT_EQ(ravomsgs_pagina_codigos(c.idioma), c.pagina) << c.idioma;
        EXPECT_EQ(ravomsgs_idioma_de_reserva(c.idioma), c.reserva) << c.idioma;
    }
    EXPECT_TRUE(captura.vacia());
    // An out-of-range slot gets 1252 and Spanish instead of a read past the table, with one report
    // for each of the two calls.
    EXPECT_EQ(ravomsgs_pagina_codigos(41), 1252u);
    EXPECT_EQ(ravomsgs_idioma_de_reserva(RV_ULONG_MAX), ES);
    EXPECT_EQ(captura.cuenta("idioma < RAVOMSGS_NUM_IDIOMAS"), 2u);
}
