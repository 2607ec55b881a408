/*
 * Runs the text checks of trchktxt against tables of texts and compares the verdict, the message
 * and, where two texts are compared, the base formats handed back. Calls that need their message
 * go through comprueba, which supplies the message pointer, takes the result over and packs it
 * into a Veredicto. The message language is global state, so the fixture sets Spanish before each
 * test and puts RV_ULONG_MAX in its place afterwards. The last test leaves arguments out and reads
 * the reports gathered by a CapturaInformes, clearing them between stages so that each query sees
 * only its own calls.
 */
#include <gtest/gtest.h>

#include <string>

#include "captura.h"
#include "ravomsgs.h"
#include "rutas_prueba.h"
#include "trchktxt.h"

namespace {

// The expected messages are spelled out in full, so any change of wording in the checks fails
// these tests.
const std::u16string kTabuladores = u"El texto incluye tabuladores.";
const std::u16string kEspacios = u"El texto incluye espacios consecutivos.";
const std::u16string kMascaraIncorrecta = u"La máscara tiene un formato incorrecto (revisar %).";
const std::u16string kDosTipos = u"El texto usa los dos tipos de máscara (ANSI C y dollar).";

// Result and message of one check; the message is taken over.
struct Veredicto {
    bool_t cumple;
    std::u16string mensaje;
    // Kept apart from mensaje because a null message also ends up as an empty string there; only
    // this flag tells "no message" from "empty message".
    bool hay_mensaje;
};

// Runs f with the address of a message pointer and returns verdict and message together. The
// pointer starts as the invalid address 1, so a check that returns without writing it shows up as
// hay_mensaje true and gives toma an unusable string.
template <typename F>
Veredicto comprueba(F&& f)
{
    char16_t* msg = reinterpret_cast<char16_t*>(1);  // must be overwritten on both paths
    Veredicto v{};
    v.cumple = f(&msg);
    // Must come before toma, which takes the message over; afterwards the pointer is no longer
    // ours to look at.
    v.hay_mensaje = msg != nullptr;
    v.mensaje = toma(msg);
    return v;
}

class TrChkTxt : public ::testing::Test {
protected:
    void SetUp() override { ravomsgs_pon_idioma(RAVOMSGS_ESPANOL); }
    void TearDown() override { ravomsgs_pon_idioma(RV_ULONG_MAX); }
};

TEST_F(TrChkTxt, TabsFailAnywhere)
{
    // The tab is tried at the start, in the middle and at the end, so a scan that skips the first
    // or last character is caught. The empty text counts as valid.
    struct Caso {
        const char16_t* texto;
        bool_t cumple;
    } casos[] = {{u"", CIERTO}, {u"sin tabuladores", CIERTO}, {u"\tal principio", FALSO},
                 {u"en\tmedio", FALSO}, {u"al final\t", FALSO}};
    for (const Caso& c : casos) {
        const Veredicto v = comprueba([&](char16_t** m) { return trchktxt_cumple_tabulados(c.texto, m); });
        EXPECT_EQ(v.cumple, c.cumple);
        // On success the pointer itself must be null, not just point to an empty string.
        EXPECT_EQ(v.hay_mensaje, c.cumple == FALSO);
        EXPECT_EQ(v.mensaje, c.cumple ? u"" : kTabuladores);
    }
}

TEST_F(TrChkTxt, RunsOfBlanksFailUnlessAllowedByTheOriginal)
{
    // The flag permitir only helps when the original has an inner run too: "dos  blancos" passes
    // with "otros  dos" and CIERTO, but fails with FALSO or against "un blanco". Blanks at the end
    // of the text are accepted even without permission, so "   " passes, while blanks at the start
    // count as a run.
    struct Caso {
        const char16_t* texto;
        const char16_t* original;
        bool_t permitir;
        bool_t cumple;
    } casos[] = {
        {u"dos  blancos", u"un blanco", FALSO, FALSO},
        {u"dos  blancos", u"un blanco", CIERTO, FALSO},
        {u"dos  blancos", u"otros  dos", FALSO, FALSO},
        {u"dos  blancos", u"otros  dos", CIERTO, CIERTO},
        {u"blancos al final   ", u"x", FALSO, CIERTO},
        {u"  al principio", u"x", FALSO, FALSO},
        {u"", u"", FALSO, CIERTO},
        {u"   ", u"", FALSO, CIERTO},
        {u"a b c", u"final  ", CIERTO, CIERTO},  // the original's trailing run is no run
        {u"a  b ", u"final  ", CIERTO, FALSO},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(a_utf8(c.texto) + " / " + a_utf8(c.original));
        const Veredicto v = comprueba(
            [&](char16_t** m) { return trchktxt_cumple_espacios_consecutivos(c.texto, c.original, c.permitir, m); });
        EXPECT_EQ(v.cumple, c.cumple);
        EXPECT_EQ(v.mensaje, c.cumple ? u"" : kEspacios);
        EXPECT_EQ(v.hay_mensaje, c.cumple == FALSO);
    }
}

TEST_F(TrChkTxt, MaskOfOneText)
{
    // "%%", "$$" and a "$" without a number are plain text. Width, precision, sign and the
    // prefixes I64 and l belong to a valid mask, whereas "%q" or a "%" with nothing after it makes
    // the mask faulty.
    struct Caso {
        const char16_t* texto;
        bool_t cumple;
        // Null when the text is valid; the checks below derive from it both whether a message
        // exists and what it says.
        const std::u16string* mensaje;
    } casos[] = {
        {u"sin marcas", CIERTO, nullptr},
        {u"100%% seguro, $$ libre, $ suelto", CIERTO, nullptr},
        {u"valor %d de %-8.3lf en %s", CIERTO, nullptr},
        {u"%I64d y %ls", CIERTO, nullptr},
        {u"dollar $1 y $2", CIERTO, nullptr},
        {u"mal %q formada", FALSO, &kMascaraIncorrecta},
        {u"termina en %", FALSO, &kMascaraIncorrecta},
        {u"mezcla %d y $1", FALSO, &kDosTipos},
        {u"mezcla %q y $1", FALSO, &kDosTipos},  // mixing wins over a faulty mask
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(a_utf8(c.texto));
        const Veredicto v = comprueba([&](char16_t** m) { return trchktxt_cumple_formato_base_un_texto(c.texto, m); });
        EXPECT_EQ(v.cumple, c.cumple);
        EXPECT_EQ(v.hay_mensaje, c.mensaje != nullptr);
        EXPECT_EQ(v.mensaje, c.mensaje != nullptr ? *c.mensaje : u"");
    }
}

TEST_F(TrChkTxt, TwoTextsCompareTheirBaseFormats)
{
    // The base format is the list of placeholders in order of appearance, without the text around
    // them: "Hay %d ficheros en %s" gives "%d%s". "In %s there are %d files" gives "%s%d" and
    // fails, because order counts. "100%%" adds nothing, so it matches a text with no placeholder
    // at all.
    struct Caso {
        const char16_t* texto1;
        const char16_t* texto2;
        const char16_t* fmt1;
        const char16_t* fmt2;
        bool_t cumple;
    } casos[] = {
        {u"Hay %d ficheros en %s", u"There are %d files in %s", u"%d%s", u"%d%s", CIERTO},
        {u"Hay %d ficheros en %s", u"In %s there are %d files", u"%d%s", u"%s%d", FALSO},
        {u"Pieza $1 de $2", u"Part $1 of $2", u"$1$2", u"$1$2", CIERTO},
        {u"sin nada", u"nothing 100%%", u"", u"", CIERTO},
        {u"%5.2f", u"%5.2F", u"%5.2f", u"%5.2F", FALSO},  // compared with case
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(a_utf8(c.texto1) + " / " + a_utf8(c.texto2));
        char16_t* fmt1 = nullptr;
        char16_t* fmt2 = nullptr;
        const Veredicto v = comprueba([&](char16_t** m) {
            // All four FI outputs are left out together, so verdict and message have to equal
            // those of the _sin_FIs variant called further down.
            return trchktxt_cumple_formato_base_dos_textos(c.texto1, 0, &fmt1, nullptr, nullptr, c.texto2, 8, &fmt2,
                                                           nullptr, nullptr, m);
        });
        EXPECT_EQ(v.cumple, c.cumple);
        EXPECT_EQ(toma(fmt1), c.fmt1);
        EXPECT_EQ(toma(fmt2), c.fmt2);
        // The message quotes both formats, first text first, for example '%d%s' y '%s%d'.
        const std::u16string esperado =
            c.cumple ? u"" : u"No coinciden las máscaras: '" + std::u16string(c.fmt1) + u"' y '" + c.fmt2 + u"'";
        EXPECT_EQ(v.mensaje, esperado);
        const Veredicto sin = comprueba(
            [&](char16_t** m) { return trchktxt_cumple_formato_base_dos_textos_sin_FIs(c.texto1, c.texto2, m); });
        EXPECT_EQ(sin.cumple, c.cumple);
        EXPECT_EQ(sin.mensaje, esperado);
    }
}

TEST_F(TrChkTxt, FiPlaceholdersAreCountedAndLeftOutWithFiHandling)
{
    char16_t* fmt1 = nullptr;
    char16_t* fmt2 = nullptr;
    // Each output starts with a value other than the expected one, so an output that is never
    // written fails the test.
    bool_t ansi1 = FALSO, ansi2 = CIERTO;
    u32 fis1 = 99, fis2 = 99;
    const Veredicto v = comprueba([&](char16_t** m) {
        // In Spanish the "%FI" is counted once and dropped, which leaves "%d" on both sides. The
        // Chinese text has none, and its flag must come back as FALSO.
        return trchktxt_cumple_formato_base_dos_textos(u"%FI Total %d", RAVOMSGS_ESPANOL, &fmt1, &ansi1, &fis1,
                                                       u"Total %d", RAVOMSGS_CHINO, &fmt2, &ansi2, &fis2, m);
    });
    EXPECT_EQ(v.cumple, CIERTO);
    EXPECT_EQ(toma(fmt1), u"%d");
    EXPECT_EQ(toma(fmt2), u"%d");
    EXPECT_EQ(fis1, 1u);
    EXPECT_EQ(fis2, 0u);
    EXPECT_EQ(ansi1, CIERTO);
    EXPECT_EQ(ansi2, FALSO);
    // Without FI handling "%FI" is an ANSI C placeholder like any other (%F, then the letter I).
    const Veredicto sin = comprueba([&](char16_t** m) {
        return trchktxt_cumple_formato_base_dos_textos_sin_FIs(u"%FI Total %d", u"Total %d", m);
    });
    EXPECT_EQ(sin.cumple, FALSO);
    EXPECT_EQ(sin.mensaje, u"No coinciden las máscaras: '%F%d' y '%d'");
}

TEST_F(TrChkTxt, MessagesFollowTheLanguage)
{
    // Replaces the Spanish set by the fixture; TearDown runs after this test as well, so the
    // change does not reach the next one.
    ravomsgs_pon_idioma(RAVOMSGS_INGLES);
    EXPECT_EQ(comprueba([](char16_t** m) { return trchktxt_cumple_tabulados(u"\t", m); }).mensaje,
              u"The text includes tabs.");
    EXPECT_EQ(comprueba([](char16_t** m) { return trchktxt_cumple_espacios_consecutivos(u"a  b", u"", FALSO, m); })
                  .mensaje,
              u"The text includes consecutive spaces.");
    EXPECT_EQ(comprueba([](char16_t** m) { return trchktxt_cumple_formato_base_un_texto(u"%q", m); }).mensaje,
              u"The mask has an incorrect format (check %).");
    EXPECT_EQ(comprueba([](char16_t** m) { return trchktxt_cumple_formato_base_un_texto(u"%d $1", m); }).mensaje,
              kDosTipos);  // one text in every language
    EXPECT_EQ(comprueba([](char16_t** m) { return trchktxt_cumple_formato_base_dos_textos_sin_FIs(u"%d", u"%s", m); })
                  .mensaje,
              u"Masks '%d' and '%s' do not coincide");
}

TEST_F(TrChkTxt, MissingArgumentsAreReportedAndNeverCrash)
{
    CapturaInformes captura;
    EXPECT_EQ(trchktxt_cumple_tabulados(u"x", nullptr), FALSO);
    EXPECT_EQ(trchktxt_cumple_espacios_consecutivos(u"x", u"y", FALSO, nullptr), FALSO);
    EXPECT_EQ(trchktxt_cumple_formato_base_un_texto(u"x", nullptr), FALSO);
    EXPECT_EQ(trchktxt_cumple_formato_base_dos_textos_sin_FIs(u"x", u"y", nullptr), FALSO);
    // One report for each of the four calls: a missing message pointer is reported once and the
    // verdict is FALSO, although the texts themselves are valid.
    EXPECT_EQ(captura.cuenta("(msg_error) != NULL"), 4u);
    captura.limpia();

    // No place for the base formats: they are compared and released.
    const Veredicto v = comprueba([](char16_t** m) {
        return trchktxt_cumple_formato_base_dos_textos(u"%d", 0, nullptr, nullptr, nullptr, u"%d", 0, nullptr, nullptr,
                                                       nullptr, m);
    });
    EXPECT_EQ(v.cumple, CIERTO);
    EXPECT_TRUE(captura.contiene("(fmt1) != NULL"));
    EXPECT_TRUE(captura.contiene("(fmt2) != NULL"));
    captura.limpia();

    // An incomplete FI set is reported; the check still runs with what it has.
    bool_t ansi1 = FALSO;
    char16_t* fmt1 = nullptr;
    char16_t* fmt2 = nullptr;
    const Veredicto fi = comprueba([&](char16_t** m) {
        // The first text brings its flag but no counter, and the second brings neither, which
        // gives the three reports expected below. The verdict can only be CIERTO if "%FI" was
        // still left out of the first format.
        return trchktxt_cumple_formato_base_dos_textos(u"%FI%d", 0, &fmt1, &ansi1, nullptr, u"%d", 0, &fmt2, nullptr,
                                                       nullptr, m);
    });
    EXPECT_EQ(fi.cumple, CIERTO);
    // The formats are taken over only to release them; their content is not compared here.
    toma(fmt1);
    toma(fmt2);
    EXPECT_TRUE(captura.contiene("(num_FIs1_opc) != NULL"));
    EXPECT_TRUE(captura.contiene("(idioma_posee_caracter_ANSI_FI2_opc) != NULL"));
    EXPECT_TRUE(captura.contiene("(num_FIs2_opc) != NULL"));
    captura.limpia();

    // A null text fails, and comprueba also demands that the message pointer was written on that
    // path. A null original is only reported: "a b" has no run, so it passes without needing the
    // comparison.
    EXPECT_EQ(comprueba([](char16_t** m) { return trchktxt_cumple_tabulados(nullptr, m); }).cumple, FALSO);
    EXPECT_EQ(comprueba([](char16_t** m) { return trchktxt_cumple_formato_base_un_texto(nullptr, m); }).cumple, FALSO);
    EXPECT_EQ(comprueba([](char16_t** m) { return trchktxt_cumple_formato_base_dos_textos_sin_FIs(nullptr, u"", m); })
                  .cumple,
              FALSO);
    EXPECT_EQ(comprueba([](char16_t** m) { return trchktxt_cumple_espacios_consecutivos(u"a b", nullptr, CIERTO, m); })
                  .cumple,
              CIERTO);
    EXPECT_TRUE(captura.contiene("(texto) != NULL"));
    EXPECT_TRUE(captura.contiene("(texto1) != NULL"));
    EXPECT_TRUE(captura.contiene("(texto_original) != NULL"));
}

}  // namespace
