// The currency module by example: the table in both languages, the getters of
// each column, wrong indexes, the current currency, the ISO look-up, amounts in
// words and the amount panel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "captura.h"
#include "moneda.h"
#include "moneda_msg.h"
#include "ravomsgs.h"
#include "ravostr.h"
#include "widgetry.h"

namespace {

// Reports are counted below only when they carry this tag.
constexpr const char* ETIQUETA = "moneda.c (TOLVANO2.DLL)";

// Every test starts in Spanish with the euro as the current currency.
class Moneda : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Language and current currency are process-wide, and the Spanish texts of TABLA hold only
        // under this setting, whatever ran before.
        ravomsgs_pon_idioma(RAVOMSGS_ESPANOL);
        moneda_establece_moneda_actual(MONEDA_EURO);
    }
    void TearDown() override
    {
        // Undoes what a test may have changed, since several leave the language in English or
        // another currency selected. The language goes to RV_ULONG_MAX, not to Spanish, so tests
        // outside the fixture do not inherit this choice.
        moneda_establece_moneda_actual(MONEDA_EURO);
        ravomsgs_pon_idioma(RV_ULONG_MAX);
    }
};

// Impossible-value reports of this module.
size_t informes_de_valor_imposible(const CapturaInformes& captura)
{
    size_t n = 0;
    // Type and tag must both match. Reports of other kinds are not seen here, which is why some
    // tests also check the total count or that the capture is empty.
    for (const InformeCapturado& i : captura.informes())
        if (i.tipo == RVASSERT_DEFAULT && i.etiqueta == ETIQUETA)
            ++n;
    return n;
}

// One expected row. moneda must equal the row's position in TABLA, because
// EachGetterReadsItsOwnCurrency uses it directly as an index.
struct Fila {
    moneda_t moneda;
    const char* iso;
    // Held as Windows-1252 bytes, so the euro is the single byte 80 hex here and U+20AC in
    // simbolo_u. The two are checked separately.
    const char* simbolo;
    const char16_t* simbolo_u;
    const char* singular;
    const char* plural;
    const char* fraccion_singular;
    const char* fraccion_plural;
    i32 decimales;
    // Cannot be computed from decimales: row 24 has one decimal but a step of 0.2, and row 17 has
    // none and a step of 1.0.
    double precision;
};

// The whole table in Spanish (Windows-1252 texts).
const Fila TABLA[] = {
    {0, "EUR", "\x80", u"\u20AC", "Euro", "Euros", "c\xE9ntimo", "c\xE9ntimos", 2, 0.01},
    {1, "MAD", "Dhs", u"Dhs", "Dirham marroqu\xED", "dirhams", "c\xE9ntimo", "c\xE9ntimos", 2, 0.01},
    {2, "COP", "$", u"$", "Peso colombiano", "Pesos", "centavo", "centavos", 2, 0.01},
    {3, "USD", "$", u"$", "D\xF3lar americano", "D\xF3lares", "centavo", "centavos", 2, 0.01},
    {4, "PEN", "S/.", u"S/.", "Nuevo Sol peruano", "Soles", "c\xE9ntimo", "c\xE9ntimos", 2, 0.01},
    {5, "AOA", "Kz", u"Kz", "Kwanza angole\xF1o", "Kwanzas", "c\xE9ntimo", "c\xE9ntimos", 2, 0.01},
    {6, "CVE", "$", u"$", "Escudo caboverdiano", "Escudos", "c\xE9ntimo", "c\xE9ntimos", 2, 0.01},
    {7, "MZN", "MT", u"MT", "Metical mozambique\xF1o", "Meticales", "centavo", "centavos", 2, 0.01},
    {8, "ARS", "$", u"$", "Peso argentino", "Pesos", "centavo", "centavos", 2, 0.01},
    {9, "BRL", "R$", u"R$", "Real brasile\xF1o", "Reales", "centavo", "centavos", 2, 0.01},
    {10, "MXN", "$", u"$", "Peso mexicano", "Pesos", "centavo", "centavos", 2, 0.01},
    {11, "CHL", "$", u"$", "Peso chileno", "Pesos", "centavo", "centavos", 2, 0.01},
    {12, "DZD", "DA", u"DA", "Dinar argelino", "d\xEDnares argelinos", "c\xE9ntimo", "c\xE9ntimos", 2, 0.01},
    {13, "XAF", "F CFA", u"F CFA", "Franco CFA \xC1" "frica Central", "Francos CFA \xC1" "frica Central",
     "c\xE9ntimo", "c\xE9ntimos", 2, 0.01},
    {14, "XOF", "F CFA", u"F CFA", "Franco CFA \xC1" "frica Occidental", "Francos CFA \xC1" "frica Occidental",
     "c\xE9ntimo", "c\xE9ntimos", 2, 0.01},
    {15, "HNL", "L", u"L", "Lempira", "Lempiras", "c\xE9ntimo", "c\xE9ntimos", 2, 0.01},
    {16, "BOB", "Bs", u"Bs", "Boliviano", "Bolivianos", "centavo", "centavos", 2, 0.01},
    {17, "PYG", "G", u"G", "Guaran\xED", "Guaran\xED" "es", "c\xE9ntimo", "c\xE9ntimos", 0, 1.0},
    {18, "GTQ", "Q", u"Q", "Quetzal", "Quetzales", "centavo", "centavos", 2, 0.01},
    {19, "UYU", "$u", u"$u", "Peso Uruguayo", "Pesos Uruguayos", "c\xE9ntimo", "c\xE9ntimos", 2, 0.01},
    {20, "CNY", "RMB", u"RMB", "Yuan", "Yuanes", "c\xE9ntimo", "c\xE9ntimos", 2, 0.01},
    {21, "PLN", "PLN", u"PLN", "Esloti", "Eslotis", "c\xE9ntimo", "c\xE9ntimos", 2, 0.01},
    {22, "GBP", "\xA3", u"\u00A3", "Libra esterlina", "Libras esterlinas", "penique", "peniques", 2, 0.01},
    {23, "AUD", "A$", u"A$", "D\xF3lar australiano", "D\xF3lares australianos", "centavo", "centavos", 2, 0.01},
    {24, "MGA", "Ar", u"Ar", "Ariary malgache", "Ariary malgache", "Iraimbilanja", "Iraimbilanja", 1, 0.2},
    {25, "MUR", "Rp.", u"Rp.", "Rupia de Mauricio", "Rupias de Mauricio", "Cent\xE9simo", "Cent\xE9simos", 2,
     0.01},
};
// Ties the expected rows to the module's own count, so adding a currency stops the build until its
// row is written.
static_assert(std::size(TABLA) == MONEDA_NUMERO_MONEDAS);

TEST_F(Moneda, TableGivesEveryColumnOfEveryCurrency)
{
    // Catches the reports made during the loop. The last line requires that none was made for a
    // valid index.
    CapturaInformes captura;
    for (const Fila& f : TABLA) {
        const char *iso = nullptr, *singular = nullptr, *plural = nullptr, *simbolo = nullptr, *fs = nullptr,
                   *fp = nullptr;
        moneda_datos_moneda(f.moneda, &iso, &singular, &plural, &simbolo, &fs, &fp);
        EXPECT_STREQ(iso, f.iso) << f.moneda;
        EXPECT_STREQ(singular, f.singular) << f.moneda;
        EXPECT_STREQ(plural, f.plural) << f.moneda;
        EXPECT_STREQ(simbolo, f.simbolo) << f.moneda;
        EXPECT_STREQ(fs, f.fraccion_singular) << f.moneda;
        EXPECT_STREQ(fp, f.fraccion_plural) << f.moneda;
        EXPECT_EQ(moneda_numero_decimales_moneda(f.moneda), f.decimales) << f.moneda;
        // Exact equality on doubles works because a stored constant is expected back, not a
        // computed value.
        EXPECT_EQ(moneda_precision_moneda(f.moneda), f.precision) << f.moneda;
        // The two symbol getters that follow take no argument and read the current currency, so it
        // must be changed for each row.
        moneda_establece_moneda_actual(f.moneda);
        EXPECT_STREQ(moneda_simbolo_de_moneda(), f.simbolo) << f.moneda;
        // Compared as strings because EXPECT_STREQ has no form for char16_t, and comparing the raw
        // pointers would test addresses.
        EXPECT_EQ(std::u16string(moneda_simbolo_u_de_moneda()), f.simbolo_u) << f.moneda;
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST_F(Moneda, NamesFollowTheCurrentLanguage)
{
    struct Caso {
        moneda_t moneda;
        const char *singular, *plural, *fraccion_singular, *fraccion_plural;
    };
    // A sample of rows, not the full table. Row 3 expects "cents" for the singular as well, unlike
    // row 0 with "cent", because centavo and céntimo have separate English texts.
    const Caso casos[] = {
        {0, "Euro", "Euros", "cent", "cents"},
        {3, "US dollar", "Dollars", "cents", "cents"},
        {7, "Mozambican metical", "Meticais", "cents", "cents"},
        {12, "Algerian dinar", "algerian dinars", "cent", "cents"},
        {17, "Guaran\xED", "Guaran\xEDs", "cent", "cents"},
        {20, "Yuan", "Yuan", "cent", "cents"},
        {22, "Pound", "Pounds sterling", "penny", "pence"},
        {24, "Malagasy Ariary", "Malagasy Ariary", "Iraimbilanja", "Iraimbilanja"},
        {25, "Mauritian Rupee", "Mauritian Rupees", "Cent", "Cents"},
    };
    // The switch alone must be enough: nothing is reloaded between this call and the look-ups.
    // TearDown resets the language afterwards.
    ravomsgs_pon_idioma(RAVOMSGS_INGLES);
    for (const Caso& c : casos) {
        const char *singular, *plural, *fs, *fp;
        // ISO code and symbol are left out because only the names are compared between languages.
        moneda_datos_moneda(c.moneda, nullptr, &singular, &plural, nullptr, &fs, &fp);
        EXPECT_STREQ(singular, c.singular) << c.moneda;
        EXPECT_STREQ(plural, c.plural) << c.moneda;
        EXPECT_STREQ(fs, c.fraccion_singular) << c.moneda;
        EXPECT_STREQ(fp, c.fraccion_plural) << c.moneda;
    }
    // These two helpers do not go through moneda_datos_moneda, so their use of the language is
    // checked apart.
    EXPECT_STREQ(moneda_texto_de_moneda_dirham(1.0), "dirham");
    EXPECT_STREQ(moneda_nombre_peniques(), "pence");
}

TEST_F(Moneda, OutsLeftNullAreNotWritten)
{
    // The marker text shows whether the call wrote the output: it must be replaced by the plural
    // and the fraction plural of the pound.
    const char* plural = "sin tocar";
    const char* fraccion_plural = "sin tocar";
    moneda_datos_moneda(22, nullptr, nullptr, &plural, nullptr, nullptr, &fraccion_plural);
    EXPECT_STREQ(plural, "Libras esterlinas");
    EXPECT_STREQ(fraccion_plural, "peniques");
    // With all outputs null the call has nothing to write and only has to return.
    moneda_datos_moneda(22, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

// ---- The getters of each column ----

struct Getters {
    // One row of argument-free getters, with the index of the currency they should describe.
    moneda_t moneda;
    const char* (*codigo_iso)();
    const char* (*nombre)();
    const char* (*simbolo)();
    const char16_t* (*simbolo_u)();
    const char* (*plural)();
};

// Pastes s onto four getter prefixes and p onto the plural one. Two suffixes are needed because
// the functions spell them differently: row 22 uses libra_esterlina for code, name and symbols,
// but Libras_Esterlinas for the plural.
#define GETTERS(indice, s, p)                                                                       \
    {                                                                                               \
        indice, moneda_codigo_iso_##s, moneda_nombre_##s, moneda_simbolo_de_moneda_##s,             \
            moneda_simbolo_u_de_moneda_##s, moneda_texto_de_moneda_##p                              \
    }

const Getters GETTERS_POR_MONEDA[] = {
    GETTERS(0, euro, Euros),
    GETTERS(1, dirham_marroqui, Dirhams_marroquies),
    GETTERS(2, peso_colombiano, Pesos_colombianos),
    GETTERS(3, dolar_EEUU, Dolares_EEUU),
    GETTERS(4, nuevo_sol_peruano, Nuevos_soles_peruanos),
    GETTERS(5, kwanza_angola, Kwanzas_angola),
    GETTERS(6, escudo_cabo_verde, Escudos_caboverdianos),
    GETTERS(7, metical_mozambique, Meticales_mozambique),
    GETTERS(8, peso_argentino, Pesos_argentinos),
    GETTERS(9, real_brasilenyo, Reales_basileiros),
    GETTERS(10, peso_mexicano, Pesos_mexicanos),
    GETTERS(11, peso_chileno, Pesos_chilenos),
    GETTERS(12, dinar_argelino, Dinares_argelinos),
    GETTERS(13, franco_africa_central, Francos_Africa_Central),
    GETTERS(14, franco_africa_occidental, Francos_Africa_Occidental),
    GETTERS(15, lempira_honduras, Lempiras),
    GETTERS(16, boliviano, Boliviano),
    GETTERS(17, guarani_paraguay, Guarani_Paraguay),
    GETTERS(18, quetzal_guatemalteco, Quetzal_Guatemalteco),
    GETTERS(19, peso_uruguayo, Peso_Uruguayo),
    GETTERS(20, yuan_chino, Yuan_Chino),
    GETTERS(21, zloty_polaco, Zloty_Polaco),
    GETTERS(22, libra_esterlina, Libras_Esterlinas),
    GETTERS(23, dolar_australiano, Dolares_Australianos),
    GETTERS(24, ariari_malgache, Ariari_Malgache),
    GETTERS(25, rupia_mauricio, Rupias_Mauricio),
};
#undef GETTERS

TEST_F(Moneda, EachGetterReadsItsOwnCurrency)
{
    for (const Getters& g : GETTERS_POR_MONEDA) {
        // Expected values come from TABLA through the index, so a getter wired to a neighbouring
        // currency fails here.
        const Fila& f = TABLA[g.moneda];
        EXPECT_STREQ(g.codigo_iso(), f.iso) << g.moneda;
        // The name getter gives the singular; the plural has its own getter, checked last.
        EXPECT_STREQ(g.nombre(), f.singular) << g.moneda;
        EXPECT_STREQ(g.simbolo(), f.simbolo) << g.moneda;
        EXPECT_EQ(std::u16string(g.simbolo_u()), f.simbolo_u) << g.moneda;
        EXPECT_STREQ(g.plural(), f.plural) << g.moneda;
    }
    // The worked examples.
    EXPECT_STREQ(moneda_codigo_iso_peso_chileno(), "CHL");
    // Written out as literals, so these few cases do not depend on the rows of TABLA being right.
    EXPECT_EQ(std::u16string(moneda_simbolo_u_de_moneda_libra_esterlina()), u"\u00A3");
    EXPECT_STREQ(moneda_texto_de_moneda_Reales_basileiros(), "Reales");
    EXPECT_STREQ(moneda_texto_de_moneda_Boliviano(), "Bolivianos");
    // Singular and plural of this currency share the same text, as row 24 shows.
    EXPECT_STREQ(moneda_texto_de_moneda_Ariari_Malgache(), moneda_nombre_ariari_malgache());
}

TEST_F(Moneda, FractionNameGettersGiveTheirCatalogTexts)
{
    struct Caso {
        const char* (*getter)();
        const char* es;
        const char* en;
    };
    // centavo and centavos both read "cents" in English, while céntimo and penique keep a separate
    // singular.
    const Caso casos[] = {
        {moneda_nombre_centimo, "c\xE9ntimo", "cent"},     {moneda_nombre_centimos, "c\xE9ntimos", "cents"},
        {moneda_nombre_centavo, "centavo", "cents"},        {moneda_nombre_centavos, "centavos", "cents"},
        {moneda_nombre_penique, "penique", "penny"},        {moneda_nombre_peniques, "peniques", "pence"},
        {moneda_nombre_iraimbilanja, "Iraimbilanja", "Iraimbilanja"},
        {moneda_nombre_centesimo, "Cent\xE9simo", "Cent"}, {moneda_nombre_centesimos, "Cent\xE9simos", "Cents"},
    };
    for (const Caso& c : casos) {
        // Set again on each pass because the previous one ended in English.
        ravomsgs_pon_idioma(RAVOMSGS_ESPANOL);
        EXPECT_STREQ(c.getter(), c.es);
        ravomsgs_pon_idioma(RAVOMSGS_INGLES);
        EXPECT_STREQ(c.getter(), c.en);
    }
}

// ---- Indexes outside the table ----

TEST_F(Moneda, WrongIndexIsReportedByEveryLookUpAndGivesSafeValues)
{
    // The first index past the table (26), one well beyond it, and the largest value, where index
    // arithmetic would wrap.
    for (moneda_t malo : {MONEDA_NUMERO_MONEDAS, 1000u, RV_ULONG_MAX}) {
        CapturaInformes captura;
        // Starting from "x" proves that the empty strings found below were written by the call and
        // not left over.
        const char *iso = "x", *singular = "x", *plural = "x", *simbolo = "x", *fs = "x", *fp = "x";
        moneda_datos_moneda(malo, &iso, &singular, &plural, &simbolo, &fs, &fp);
        // ISO code, names, symbol and the fraction kind: one report each.
        EXPECT_EQ(informes_de_valor_imposible(captura), 5u) << malo;
        for (const char* t : {iso, singular, plural, simbolo, fs, fp})
            EXPECT_STREQ(t, "") << malo;
        captura.limpia();
        // The fallback is two decimals and a step of 0.01, the pair most rows of TABLA have.
        EXPECT_EQ(moneda_numero_decimales_moneda(malo), 2);
        EXPECT_EQ(moneda_precision_moneda(malo), 0.01);
        EXPECT_EQ(informes_de_valor_imposible(captura), 2u);
        // The total equals the filtered count, so no report of another type came along with the
        // two expected ones.
        EXPECT_EQ(captura.cuenta(), 2u) << captura.resumen();
    }
}

TEST_F(Moneda, FractionKindIsLookedUpOnlyWhenAFractionOutIsGiven)
{
    CapturaInformes captura;
    const char* iso = nullptr;
    // Only the ISO code is asked for, so its look-up gives the single report. A second one would
    // mean that the fraction kind was looked up needlessly.
    moneda_datos_moneda(26, &iso, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(informes_de_valor_imposible(captura), 1u);
    captura.limpia();
    const char* fp = nullptr;
    // One fraction output is enough to cause the look-up, and it is still reported just once.
    moneda_datos_moneda(26, nullptr, nullptr, nullptr, nullptr, nullptr, &fp);
    EXPECT_EQ(informes_de_valor_imposible(captura), 1u);
    captura.limpia();
    // With nothing requested even a wrong index passes unreported: it is checked by the look-ups,
    // not on entry.
    moneda_datos_moneda(26, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(captura.vacia());
}

// ---- The current currency ----

TEST(MonedaActual, IsTheEuroUntilSetAndThenStaysAsSet)
{
    // A fresh process: nothing has set the current currency yet.
    EXPECT_STREQ(moneda_simbolo_de_moneda(), "\x80");
    // This test does not use the Moneda fixture, because its SetUp would select the euro and hide
    // a wrong starting value.
    EXPECT_EQ(std::u16string(moneda_simbolo_u_de_moneda()), u"\u20AC");
    // Sets the pound, then reads its symbol more than once to show that reading does not change
    // the selection.
    moneda_establece_moneda_actual(22);
    EXPECT_STREQ(moneda_simbolo_de_moneda(), "\xA3");
    EXPECT_EQ(std::u16string(moneda_simbolo_u_de_moneda()), u"\u00A3");
    EXPECT_STREQ(moneda_simbolo_de_moneda(), "\xA3");
    // Put back by hand, as no TearDown runs for this test and the setting outlives it.
    moneda_establece_moneda_actual(MONEDA_EURO);
    EXPECT_STREQ(moneda_simbolo_de_moneda(), "\x80");
}

TEST_F(Moneda, WrongCurrentCurrencyIsReportedWhenSetAndOnEveryRead)
{
    CapturaInformes captura;
    // The wrong index is reported and yet stored, since the reads below fail on it too. The setter
    // does not fall back to the previous currency.
    moneda_establece_moneda_actual(26);
    EXPECT_EQ(informes_de_valor_imposible(captura), 1u);
    // Two rounds show that the report comes on later reads as well as on the first.
    for (int i = 0; i < 2; ++i) {
        captura.limpia();
        EXPECT_STREQ(moneda_simbolo_de_moneda(), "");
        EXPECT_EQ(std::u16string(moneda_simbolo_u_de_moneda()), u"");
        // One report from each of the two symbol getters.
        EXPECT_EQ(informes_de_valor_imposible(captura), 2u);
    }
    captura.limpia();
    // A valid index ends the error state: the symbol is right at once and nothing more is
    // reported.
    moneda_establece_moneda_actual(5);
    EXPECT_STREQ(moneda_simbolo_de_moneda(), "Kz");
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

// ---- ISO codes of the price database ----

TEST_F(Moneda, IsoLookUpFindsExactlyTheStoredCodes)
{
    struct Caso {
        const char16_t* codigo;
        bool_t esperado;
        moneda_t moneda;  // when found
    };
    // The match is exact: lower case, a space on either side, a shorter "EU" and a longer "EURO"
    // all fail. For the Chilean peso the table holds CHL, so CLP is not found.
    const Caso casos[] = {
        {u"EUR", CIERTO, 0},   {u"XOF", CIERTO, 14},  {u"PLN", CIERTO, 21}, {u"CHL", CIERTO, 11},
        {u"MUR", CIERTO, 25},  {u"PYG", CIERTO, 17},  {u"XAF", CIERTO, 13}, {u"CLP", FALSO, 0},
        {u"eur", FALSO, 0},    {u" EUR", FALSO, 0},   {u"EUR ", FALSO, 0},  {u"EU", FALSO, 0},
        {u"EURO", FALSO, 0},   {u"", FALSO, 0},       {nullptr, FALSO, 0},  {u"\u20AC", FALSO, 0},
    };
    CapturaInformes captura;
    for (const Caso& c : casos) {
        // 999 lies outside the table, so it can only survive if the call left the output alone.
        moneda_t encontrada = 999;
        EXPECT_EQ(moneda_esta_contemplada_en_telquivor(c.codigo, &encontrada), c.esperado);
        EXPECT_EQ(encontrada, c.esperado == CIERTO ? c.moneda : 999u) << "the out is written only when found";
        // The output is optional; without it the answer must be the same.
        EXPECT_EQ(moneda_esta_contemplada_en_telquivor(c.codigo, nullptr), c.esperado);
    }
    // An unknown or null code is an ordinary negative answer and must not be reported.
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST_F(Moneda, EveryCodeOfTheTableIsFoundAtItsOwnIndex)
{
    for (const Fila& f : TABLA) {
        // Widening byte by byte is correct because the codes are plain ASCII letters.
        std::u16string codigo(f.iso, f.iso + std::strlen(f.iso));
        moneda_t encontrada = RV_ULONG_MAX;
        EXPECT_EQ(moneda_esta_contemplada_en_telquivor(codigo.c_str(), &encontrada), CIERTO) << f.iso;
        // Also shows that no two rows share a code, since one of them would then come back with
        // the other's index.
        EXPECT_EQ(encontrada, f.moneda) << f.iso;
    }
}

// ---- Amounts ----

TEST_F(Moneda, DirhamIsSingularForOneWithinACent)
{
    struct Caso {
        double cantidad;
        const char* esperado;
    };
    // The first row is singular: 1.0099 is 0.0099 away from one. 1.02 is 0.02 away and takes the
    // plural, as do zero and -1.0, so the sign counts.
    const Caso casos[] = {
        {1.0, "dirham"},  {0.995, "dirham"}, {1.005, "dirham"}, {1.0099, "dirham"},
        {0.0, "dirhams"}, {2.0, "dirhams"},  {1.02, "dirhams"}, {-1.0, "dirhams"},
    };
    for (const Caso& c : casos)
        EXPECT_STREQ(moneda_texto_de_moneda_dirham(c.cantidad), c.esperado) << c.cantidad;
}

// An amount and its expected words, in Windows-1252.
struct Letra {
    double cantidad;
    const char* esperado;
};

// Compares one amount and frees its text. It returns void because ASSERT_NE leaves the function
// with a bare return; the calling test goes on after such a failure.
void comprueba_letra(const Letra& c)
{
    char* texto = moneda_texto_de_cantidad_en_letra(c.cantidad);
    ASSERT_NE(texto, nullptr);
    EXPECT_STREQ(texto, c.esperado) << c.cantidad;
    // The text is new on each call and belongs to the caller.
    ravostr_destruye(&texto);
}

TEST_F(Moneda, AmountInWordsIsTheEuroAmountOfTwoDecimalsInUpperCase)
{
    // Amounts are rounded to cents first: 0.004 becomes zero and 0.005 one cent. -0.001 rounds to
    // zero and so loses its MENOS, while -5.0 keeps it. Cents are left out when zero, one takes
    // the singular, and round millions put DE before EUROS.
    const Letra casos[] = {
        {1234.5, "MIL DOSCIENTOS TREINTA Y CUATRO EUROS CON CINCUENTA C\xC9NTIMOS"},
        {0.004, "CERO EUROS"},
        {0.005, "CERO EUROS CON UN C\xC9NTIMO"},
        {1.0, "UN EURO"},
        {21.21, "VEINTI\xDAN EUROS CON VEINTI\xDAN C\xC9NTIMOS"},
        {16.99, "DIECIS\xC9IS EUROS CON NOVENTA Y NUEVE C\xC9NTIMOS"},
        {1e6, "UN MILL\xD3N DE EUROS"},
        {1e10, "DIEZ MIL MILLONES DE EUROS"},
        {-5.0, "MENOS CINCO EUROS"},
        {-0.001, "CERO EUROS"},
    };
    for (const Letra& c : casos)
        comprueba_letra(c);
}

TEST_F(Moneda, AmountInWordsNamesTheEuroWhateverTheCurrentCurrency)
{
    // With the pound selected the words must still say euros, so the function does not read the
    // current currency.
    moneda_establece_moneda_actual(22);
    comprueba_letra({2.01, "DOS EUROS CON UN C\xC9NTIMO"});
    ravomsgs_pon_idioma(RAVOMSGS_INGLES);
    // In English only the fraction name changes, to CENTS; the number words and EUROS stay as they
    // were.
    comprueba_letra({2.5, "DOS EUROS CON CINCUENTA CENTS"});
}

TEST_F(Moneda, AmountThatIsNotANumberIsReportedNotWritten)
{
    CapturaInformes captura;
    // The result is still a string that has to be freed, so a caller need not treat this case
    // apart.
    char* texto = moneda_texto_de_cantidad_en_letra(std::nan(""));
    ASSERT_NE(texto, nullptr);
    // Counted by the text of the failed condition, which pins the report to the digit check.
    EXPECT_EQ(captura.cuenta("rvnumlet_cifras_validas(cifras)"), 1u) << captura.resumen();
    ravostr_destruye(&texto);
}

// ---- The catalog "moneda.msg" ----

TEST_F(Moneda, CatalogRecordsNameTheirFileEntryAndMessageNumber)
{
    // entrada and prefijo are the entry number and message number expected in the record that
    // funcion fills.
    struct Caso {
        catalogo_msg_t funcion;
        u32 entrada;
        const char* prefijo;
    };
    const Caso casos[] = {
        {moneda_msg_euros, 39, "<124309>"},
        {moneda_msg_euro, 75, "<124310>"},
        {moneda_msg_centimo, 111, "<124311>"},
        {moneda_msg_centimos, 149, "<124312>"},
        {moneda_msg_centavo, 187, "<124313>"},
        {moneda_msg_centavos, 225, "<124314>"},
        {moneda_msg_dirham, 263, "<124315>"},
        {moneda_msg_dirhams, 297, "<124316>"},
        {moneda_msg_dirham_marroqui, 331, "<124317>"},
        {moneda_msg_dinar_argelino, 363, "<124318>"},
        {moneda_msg_dinares_argelinos, 397, "<124319>"},
        {moneda_msg_pesos, 431, "<124320>"},
        {moneda_msg_peso_colombiano, 467, "<124321>"},
        {moneda_msg_dolares, 503, "<124322>"},
        {moneda_msg_dolar_americano, 535, "<124323>"},
        {moneda_msg_soles, 569, "<124324>"},
        {moneda_msg_nuevo_sol_peruano, 597, "<124325>"},
        {moneda_msg_kwanzas, 627, "<124326>"},
        {moneda_msg_kwanza_angoleno, 655, "<124327>"},
        {moneda_msg_escudos, 685, "<124328>"},
        {moneda_msg_escudo_caboverdiano, 713, "<124329>"},
        {moneda_msg_meticales, 747, "<124330>"},
        {moneda_msg_metical_mozambiqueno, 775, "<124331>"},
        {moneda_msg_peso_argentino, 805, "<124332>"},
        {moneda_msg_reales, 841, "<124333>"},
        {moneda_msg_real_brasileno, 869, "<124334>"},
        {moneda_msg_peso_mexicano, 899, "<124335>"},
        {moneda_msg_peso_chileno, 935, "<124336>"},
        {moneda_msg_franco_cfa_central, 971, "<124337>"},
        {moneda_msg_francos_cfa_central, 1001, "<124338>"},
        {moneda_msg_franco_cfa_occidental, 1031, "<124339>"},
        {moneda_msg_francos_cfa_occidental, 1061, "<124340>"},
        {moneda_msg_lempira, 1091, "<124341>"},
        {moneda_msg_lempiras, 1119, "<124342>"},
        {moneda_msg_boliviano, 1147, "<124343>"},
        {moneda_msg_bolivianos, 1175, "<124344>"},
        {moneda_msg_guarani, 1203, "<177415>"},
        {moneda_msg_guaranies, 1231, "<177416>"},
        {moneda_msg_quetzal, 1259, "<177417>"},
        {moneda_msg_quetzales, 1287, "<177418>"},
        {moneda_msg_peso_uruguayo, 1315, "<177419>"},
        {moneda_msg_pesos_uruguayos, 1343, "<177420>"},
        {moneda_msg_yuan, 1371, "<370530>"},
        {moneda_msg_yuanes, 1399, "<370531>"},
        {moneda_msg_esloti, 1427, "<370579>"},
        {moneda_msg_eslotis, 1455, "<370580>"},
        {moneda_msg_libra_esterlina, 1483, "<371790>"},
        {moneda_msg_libras_esterlinas, 1517, "<371791>"},
        {moneda_msg_dolar_australiano, 1545, "<371792>"},
        {moneda_msg_dolares_australianos, 1573, "<371793>"},
        {moneda_msg_penique, 1601, "<371794>"},
        {moneda_msg_peniques, 1637, "<371795>"},
        {moneda_msg_ariary_malgache, 1673, "<391903>"},
        {moneda_msg_iraimbilanja, 1701, "<391904>"},
        {moneda_msg_rupia_mauricio, 1729, "<391905>"},
        {moneda_msg_rupias_mauricio, 1757, "<391906>"},
        {moneda_msg_centesimo, 1785, "<391907>"},
        {moneda_msg_centesimos, 1813, "<391908>"},
    };
    for (const Caso& c : casos) {
        // Cleared for each case, so no field can pass with a value left by the record before.
        tabla_catalogo_msg t{};
        // The function fills the caller's record and returns that same address. ASSERT stops here
        // because the checks below read the record.
        ASSERT_EQ(c.funcion(&t), &t);
        EXPECT_STREQ(t.fichero, "moneda.msg") << c.prefijo;
        EXPECT_EQ(t.entrada, c.entrada) << c.prefijo;
        // Eight is the length of the number with its angle brackets, as in <124309>: six digits
        // and two signs.
        EXPECT_EQ(t.longitud_prefijo, 8u) << c.prefijo;
        // rfind with position 0 can only match at the start, so this tests that the Spanish text
        // begins with the message number.
        EXPECT_EQ(std::string(t.textos[RAVOMSGS_ESPANOL]).rfind(c.prefijo, 0), 0u) << c.prefijo;
        EXPECT_EQ(t.nulo, nullptr);
    }
    // Bulgarian falls back to English, and the í of Guaraní has no place in 1251.
    tabla_catalogo_msg t{};
    moneda_msg_guarani(&t);
    EXPECT_STREQ(t.textos[RAVOMSGS_BULGARO], "FFFF3c003100370037003400310035003e00470075006100720061006e00ed00");
}

// ---- The amount panel ----

struct Llamadas {
    std::vector<double> valores;
    std::vector<void*> datos;
};

// Callback given to the panel. dato is the caller's array of pointers, whose first element leads
// to the Llamadas record.
void anota(double cantidad, void* dato)
{
    auto* ll = static_cast<Llamadas*>(static_cast<void**>(dato)[0]);
    ll->valores.push_back(cantidad);
    // The array address itself is kept, so a test can check that the panel passed on the caller's
    // pointer unchanged.
    ll->datos.push_back(dato);
}

TEST_F(Moneda, PanelHoldsLabelEditorAndEuroSignLeftToRight)
{
    moneda_establece_moneda_actual(22);  // the panel shows the euro all the same
    double cantidad = 12.5;
    // The last two arguments, datum and callback, are null here: the panel has to work without
    // them.
    panel_t* panel = moneda_nousar_panel("importe", "Importe:", &cantidad, nullptr, nullptr);
    ASSERT_NE(panel, nullptr);
    EXPECT_STREQ(comp_getNombre(panel_comoComp(panel)), "importe");
    EXPECT_EQ(panel_tipoDisposicion(panel), DISPOSICION_CAJA_HORIZONTAL);
    // ASSERT, because the three components are fetched by position right after.
    ASSERT_EQ(panel_numComponentes(panel), 3u);
    comp_t* etiqueta = panel_getComponente(panel, 0);
    comp_t* editor = panel_getComponente(panel, 1);
    comp_t* signo = panel_getComponente(panel, 2);
    EXPECT_EQ(comp_tipo(etiqueta), COMP_TEXTO_ESTATICO);
    EXPECT_STREQ(comp_getTexto(etiqueta), "Importe:");
    EXPECT_EQ(comp_tipo(editor), COMP_EDIT_DOUBLE);
    EXPECT_STREQ(comp_getNombre(editor), "importe");
    EXPECT_STREQ(comp_getTexto(editor), "Importe:");
    // Panel and editor carry the same name, and the search by that name must give the editor. The
    // next test relies on it.
    EXPECT_EQ(panel_buscaComponente(panel, "importe"), editor);
    EXPECT_EQ(comp_tipo(signo), COMP_TEXTO_ESTATICO);
    // Still the euro sign, although the pound is the current currency.
    EXPECT_STREQ(comp_getTexto(signo), "\x80");

    // Bound to the caller's variable, with no callback to call.
    editdoub_t* ed = editdoub_getEditDouble(editor);
    // The editor starts with the value the variable had when the panel was made.
    EXPECT_EQ(editdoub_getNumero(ed), 12.5);
    EXPECT_EQ(editdoub_introduce(ed, 99.99), CIERTO);
    // An accepted entry goes straight into the caller's variable, which must therefore outlive the
    // panel.
    EXPECT_EQ(cantidad, 99.99);
    panel_destruye(&panel);
    // Destroying through the address also clears the caller's pointer.
    EXPECT_EQ(panel, nullptr);
}

TEST_F(Moneda, PanelCallsBackWithEachConfirmedAmountAndTheCallersDatum)
{
    Llamadas llamadas;
    // Both the record and this array are locals that live until after the panel is destroyed, as
    // the callback reads through them.
    void* dato[1] = {&llamadas};
    double cantidad = 0.0;
    panel_t* panel = moneda_nousar_panel("precio", "Precio", &cantidad, dato, anota);
    editdoub_t* ed = editdoub_getEditDouble(panel_buscaComponente(panel, "precio"));
    ASSERT_NE(ed, nullptr);

    struct Caso {
        double entrada;
        bool_t aceptada;
        double cantidad_despues;
    };
    // Zero and 1e10 are both accepted, while -0.01, 2e10 and NaN are refused and leave the
    // variable at 1e10. The last case shows that a valid entry works again after refusals.
    const Caso casos[] = {
        {10.25, CIERTO, 10.25}, {0.0, CIERTO, 0.0},   {1e10, CIERTO, 1e10},
        {-0.01, FALSO, 1e10},   {2e10, FALSO, 1e10},  {std::nan(""), FALSO, 1e10},
        {3.5, CIERTO, 3.5},
    };
    // Collects the accepted amounts only, which is what the callback should have seen: one call
    // for each, in order, and none for a refused entry.
    std::vector<double> esperadas;
    for (const Caso& c : casos) {
        EXPECT_EQ(editdoub_introduce(ed, c.entrada), c.aceptada) << c.entrada;
        EXPECT_EQ(cantidad, c.cantidad_despues) << c.entrada;
        if (c.aceptada)
            esperadas.push_back(c.entrada);
    }
    EXPECT_EQ(llamadas.valores, esperadas);
    for (void* d : llamadas.datos)
        EXPECT_EQ(d, static_cast<void*>(dato));

    // A value set by the program is what the next action reports.
    editdoub_setNumero(ed, 7.0);
    // Setting the number from the program updates the bound variable but does not run the
    // callback, so the count checked next is unchanged.
    EXPECT_EQ(cantidad, 7.0);
    EXPECT_EQ(llamadas.valores.size(), esperadas.size()) << "setting from the program runs no action";
    // Launching the action by hand runs the callback with the value now in the editor.
    comp_lanzaAccion(panel_buscaComponente(panel, "precio"));
    EXPECT_EQ(llamadas.valores.back(), 7.0);
    panel_destruye(&panel);
}

TEST_F(Moneda, PanelWithMissingArgumentsIsReportedAndStillSafe)
{
    CapturaInformes captura;
    Llamadas llamadas;
    void* dato[1] = {&llamadas};
    // Name, text and variable are missing. Each gets its own report, and the panel is built all
    // the same.
    panel_t* panel = moneda_nousar_panel(nullptr, nullptr, nullptr, dato, anota);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(captura.contiene("(nombre) != NULL"));
    EXPECT_TRUE(captura.contiene("(variable) != NULL"));
    EXPECT_TRUE(captura.contiene("(texto) != NULL"));
    ASSERT_EQ(panel_numComponentes(panel), 3u);
    // The missing label text becomes an empty string; the component itself is still there, so the
    // positions do not shift.
    EXPECT_STREQ(comp_getTexto(panel_getComponente(panel, 0)), "");
    // Without a caller variable the editor keeps the amount itself.
    editdoub_t* ed = editdoub_getEditDouble(panel_getComponente(panel, 1));
    EXPECT_EQ(editdoub_introduce(ed, 8.0), CIERTO);
    // The callback works without a bound variable, and it received the entered amount.
    EXPECT_EQ(llamadas.valores, std::vector<double>{8.0});
    panel_destruye(&panel);
}

}  // namespace
