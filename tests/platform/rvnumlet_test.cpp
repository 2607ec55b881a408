// Amounts in words: the Spanish wording of whole parts, scales, genders and
// fractions, and what malformed digit texts get.
#include <gtest/gtest.h>

#include <string>

#include "captura.h"
#include "ravostr.h"
#include "tolvano.h"

namespace {

// The nouns an amount is worded with. The two flags give the gender of each noun pair separately,
// because "un" or "una" and "doscientos" or "doscientas" must agree with the noun being counted.
struct Nombres {
    const char *unidad, *unidades;
    u16 unidad_femenina;
    const char *fraccion, *fracciones;
    u16 fraccion_femenina;
};

// The texts are single-byte, so \xE9 is one byte for the accented e; a UTF-8 literal here would
// not match the output.
const Nombres EURO = {"euro", "euros", 0, "c\xE9ntimo", "c\xE9ntimos", 0};
const Nombres LIBRA = {"libra", "libras", 1, "cent\xE9sima", "cent\xE9simas", 1};

// The returned text belongs to the caller, so it is copied and then destroyed. A null result
// becomes "(null)", which makes the comparison fail with a readable message instead of building a
// string from a null pointer.
std::string en_letra(const char* cifras, const Nombres& n = EURO, u16 fraccion_en_cifras = 0)
{
    char* t = rvnumlet_moneda_en_cifras_a_letra(cifras, fraccion_en_cifras, n.unidad, n.unidades, n.unidad_femenina,
                                                n.fraccion, n.fracciones, n.fraccion_femenina);
    std::string s = t != nullptr ? t : "(null)";
    ravostr_destruye(&t);
    return s;
}

struct Caso {
    const char* cifras;
    const char* esperado;
};

// One capture spans the whole table: a well-formed amount must give the right words and also raise
// no report. The digits are printed on failure to tell which row broke.
void comprueba(const Caso* casos, size_t n, const Nombres& nombres = EURO)
{
    CapturaInformes captura;
    for (size_t i = 0; i < n; ++i)
        EXPECT_EQ(en_letra(casos[i].cifras, nombres), casos[i].esperado) << casos[i].cifras;
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(ImporteEnLetra, UnitsTensAndHundreds)
{
    // The rows sit where the wording changes: 16 to 29 are one word, some with an accent, while 31
    // takes three words with "y". 100 alone is "cien" but 101 starts with "ciento", and 500 and
    // 700 have irregular stems.
    const Caso casos[] = {
        {"0", "cero euros"},
        {"1", "un euro"},
        {"2", "dos euros"},
        {"15", "quince euros"},
        {"16", "diecis\xE9is euros"},
        {"20", "veinte euros"},
        {"21", "veinti\xFAn euros"},
        {"22", "veintid\xF3s euros"},
        {"23", "veintitr\xE9s euros"},
        {"26", "veintis\xE9is euros"},
        {"30", "treinta euros"},
        {"31", "treinta y un euros"},
        {"99", "noventa y nueve euros"},
        {"100", "cien euros"},
        {"101", "ciento un euros"},
        {"115", "ciento quince euros"},
        {"200", "doscientos euros"},
        {"555", "quinientos cincuenta y cinco euros"},
        {"777", "setecientos setenta y siete euros"},
        {"999", "novecientos noventa y nueve euros"},
    };
    comprueba(casos, std::size(casos));
}

TEST(ImporteEnLetra, ThousandsAndTheLongScale)
{
    // A new scale name comes every six digits, so 10000000000 is ten thousand millions. One
    // thousand is plain "mil", without "un". "de" goes before the noun only when the last six
    // digits are zero: 1000000 gives "un millón de euros", 1000001 gives "un millón un euros".
    // Groups of zeros are skipped, as in the trillion row that has no billions, and leading zeros
    // add nothing.
    const Caso casos[] = {
        {"1000", "mil euros"},
        {"1001", "mil un euros"},
        {"2000", "dos mil euros"},
        {"21000", "veinti\xFAn mil euros"},
        {"100000", "cien mil euros"},
        {"101000", "ciento un mil euros"},
        {"999999", "novecientos noventa y nueve mil novecientos noventa y nueve euros"},
        {"1000000", "un mill\xF3n de euros"},
        {"1000001", "un mill\xF3n un euros"},
        {"2500000", "dos millones quinientos mil euros"},
        {"21000000", "veinti\xFAn millones de euros"},
        {"10000000000", "diez mil millones de euros"},
        {"1000000000000", "un bill\xF3n de euros"},
        {"1000000000001000000", "un trill\xF3n un mill\xF3n de euros"},
        {"1000000000000000000000000000000000000000000000000000000000000", "un decill\xF3n de euros"},
        {"000000000000000000000000000000000000000000000000000000000000000000000000001", "un euro"},
    };
    comprueba(casos, std::size(casos));
    // 66 digits are the most the scale names.
    EXPECT_EQ(en_letra(std::string(66, '9').c_str()).rfind("novecientos noventa y nueve mil novecientos noventa y "
                                                           "nueve decillones novecientos",
                                                           0),
              0u);
}

TEST(ImporteEnLetra, FractionsSignsAndDigitForms)
{
    // A single decimal counts tenths, so 0.5 is fifty cents and not five. A fraction that is empty
    // or zero is left out with its "con". The sign is kept whenever some digit is not zero: -0.01
    // still says "menos cero", while -0.00 loses the minus.
    const Caso casos[] = {
        {"1234.50", "mil doscientos treinta y cuatro euros con cincuenta c\xE9ntimos"},
        {"0.00", "cero euros"},
        {"0.01", "cero euros con un c\xE9ntimo"},
        {"0.5", "cero euros con cincuenta c\xE9ntimos"},
        {"3.21", "tres euros con veinti\xFAn c\xE9ntimos"},
        {"1.", "un euro"},
        {"007.10", "siete euros con diez c\xE9ntimos"},
        {"-7.05", "menos siete euros con cinco c\xE9ntimos"},
        {"-0.00", "cero euros"},
        {"-0.01", "menos cero euros con un c\xE9ntimo"},
    };
    comprueba(casos, std::size(casos));
    // With the flag set, the fraction is written as a number instead of words, and without its
    // leading zero: 05 becomes 5.
    EXPECT_EQ(en_letra("12.50", EURO, 1), "doce euros con 50 c\xE9ntimos");
    EXPECT_EQ(en_letra("12.05", EURO, 1), "doce euros con 5 c\xE9ntimos");
}

TEST(ImporteEnLetra, FeminineNounsAgreeButMillionsStayMasculine)
{
    // Thousands agree with the noun, since they count pounds: 201000 is "doscientas una mil". In
    // 200000000 the 200 counts "millones", a masculine word, so it stays "doscientos" even though
    // the unit is feminine.
    const Caso casos[] = {
        {"1", "una libra"},
        {"21", "veintiuna libras"},
        {"200", "doscientas libras"},
        {"201000", "doscientas una mil libras"},
        {"1000000", "un mill\xF3n de libras"},
        {"200000000", "doscientos millones de libras"},
        {"0.01", "cero libras con una cent\xE9sima"},
        {"2.21", "dos libras con veintiuna cent\xE9simas"},
    };
    comprueba(casos, std::size(casos), LIBRA);
}

TEST(ImporteEnLetra, MalformedDigitsAreReportedAndGivenBack)
{
    // The accepted form is an optional minus, at least one whole digit and, after a dot, up to two
    // decimals. So "1.234" fails for its third decimal and ".5" for its missing whole part, while
    // "1." is valid in the table of fractions. Spaces, a plus sign and a decimal comma are refused
    // too.
    const char* malas[] = {"", "-", "12,50", "1.234", "abc", "nan", "-inf", " 12", "12 ", "+3", "1.2.3", ".5"};
    for (const char* m : malas) {
        CapturaInformes captura;
        // Refused text comes back unchanged, so a caller that ignores the report still shows the
        // amount it was given.
        EXPECT_EQ(en_letra(m), m);
        EXPECT_EQ(captura.cuenta("rvnumlet_cifras_validas(cifras)"), 1u) << m;
    }
    CapturaInformes captura;
    // 67 digits, one more than the scale can name.
    const std::string demasiadas = "1" + std::string(66, '0');
    EXPECT_EQ(en_letra(demasiadas.c_str()), demasiadas);
    EXPECT_EQ(captura.cuenta("rvnumlet_cifras_validas(cifras)"), 1u);
}

TEST(ImporteEnLetra, NullArgumentsAreReported)
{
    CapturaInformes captura;
    // Null digits still give an allocated empty text, which has to be destroyed like a normal
    // result.
    char* t = rvnumlet_moneda_en_cifras_a_letra(nullptr, 0, "euro", "euros", 0, "c", "cs", 0);
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(t, "");
    ravostr_destruye(&t);
    EXPECT_EQ(captura.cuenta("(cifras) != NULL"), 1u);
    // A null noun drops out together with its space, leaving "dos con dos". All four names are
    // reported, including the singular ones that an amount of 2.02 would not use.
    t = rvnumlet_moneda_en_cifras_a_letra("2.02", 0, nullptr, nullptr, 0, nullptr, nullptr, 0);
    EXPECT_STREQ(t, "dos con dos");
    ravostr_destruye(&t);
    for (const char* c : {"(unidad_singular) != NULL", "(unidad_plural) != NULL", "(fraccion_singular) != NULL",
                          "(fraccion_plural) != NULL"})
        EXPECT_EQ(captura.cuenta(c), 1u) << c;
}

}  // namespace
