// Units of the base layer: conversions, unit texts and number texts by unit
// system; the Yes/No captions; the notices recorded in test runs.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "captura.h"
#include "entorno_prueba.h"
#include "ravomsgs.h"
#include "ravostr.h"
#include "rvassert.h"
#include "tolvano.h"

namespace {

// The unit system is a process-wide setting. Setting 0 hands the choice back to the environment,
// which the environment test relies on when it starts without calling the setter.
class Unidades : public ::testing::Test {
protected:
    void TearDown() override { ravoconf_pon_sistema_unidades(0); }
};

TEST_F(Unidades, ConversionsAndTextsFollowTheUnitSystem)
{
    struct Caso {
        u16 sistema;
        u32 codigo;
        double interno, externo;
        std::u16string texto;
        bool_t imperial;
    };
    // Each row is converted in both directions: 1 goes from internal to shown units, 0 goes back.
    // In system 1, code 13 turns 0.5 into 50 cm; in system 3 the same code turns 0.0254 into 1 in.
    // The last column is true for inches and feet but not for kip, which is imperial yet no
    // length. Code 145 has no unit text and leaves the value as it is.
    const Caso casos[] = {
        {1, 13, 0.5, 50.0, u"cm", FALSO},
        {2, 18, 2.0, 2.0, u"m", FALSO},
        {3, 13, 0.0254, 1.0, u"in", CIERTO},
        {3, 18, 0.3048, 1.0, u"ft", CIERTO},
        {1, 82, 3.0, 3.0, u"kN", FALSO},
        {3, 82, 4.4482216152605, 1.0, u"kip", FALSO},
        {3, 145, 7.0, 7.0, u"", FALSO},
    };
    for (const Caso& c : casos) {
        ravoconf_pon_sistema_unidades(c.sistema);
        EXPECT_NEAR(cnv_convierte(c.interno, c.codigo, 1), c.externo, 1e-12) << c.codigo;
        EXPECT_NEAR(cnv_convierte(c.externo, c.codigo, 0), c.interno, 1e-12) << c.codigo;
        EXPECT_EQ(std::u16string(cnv_strextunids(c.codigo)), c.texto);
        EXPECT_EQ(convers_es_longitud_en_sistema_imperial(c.codigo), c.imperial) << c.codigo;
    }
    CapturaInformes captura;
    // An unknown code gives the value back unconverted, with a report.
    EXPECT_EQ(cnv_convierte(5.0, 999, 1), 5.0);
    EXPECT_TRUE(captura.contiene("cnv_es_codigo_conocido(codigo)"));
}

TEST_F(Unidades, UnitSystemComesFromTheSetterOrTheEnvironment)
{
    EntornoPrueba entorno;
    // Values from the environment are checked: 7 and the empty text fall back to 1, as does an
    // unset variable. The setter below does no such check.
    for (const auto& [valor, sistema] : {std::pair{"3", 3}, std::pair{"2", 2}, std::pair{"7", 1}, std::pair{"", 1}}) {
        entorno.pon("TOLVANO2_SISTEMA_UNIDADES", valor);
        EXPECT_EQ(ravoconf_Internacional_sistema_unidades(), sistema) << valor;
    }
    entorno.quita("TOLVANO2_SISTEMA_UNIDADES");
    EXPECT_EQ(ravoconf_Internacional_sistema_unidades(), 1);
    ravoconf_pon_sistema_unidades(9);
    EXPECT_EQ(ravoconf_Internacional_sistema_unidades(), 9) << "passed on unchecked";
}

TEST_F(Unidades, NumberTextsHaveFixedDecimalsWhateverTheLocale)
{
    const char* antes = std::setlocale(LC_NUMERIC, nullptr);
    // A later setlocale call may overwrite the text this pointer refers to, so the name is copied
    // before the locale changes.
    const std::string guardado = antes != nullptr ? antes : "C";
    // If the locale is not installed, the call fails and leaves the current one in place; the test
    // then still passes but no longer proves anything about the comma.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // a decimal comma, when installed
    struct Caso {
        double valor;
        u32 decimales;
        std::u16string texto;
    };
    // -0.004 rounds to zero and loses its minus sign. -1.25 is an exact half in binary and goes to
    // the even digit, -1.2. Asking for 20 decimals gives fewer, stopping before the digits where
    // the binary error of 0.1 would show.
    for (const Caso& c : {Caso{7.5, 1, u"7.5"}, Caso{2.0, 2, u"2.00"}, Caso{1234.5678, 0, u"1235"},
                          Caso{-0.004, 2, u"0.00"}, Caso{-1.25, 1, u"-1.2"}, Caso{0.1, 20, u"0.100000000000000"}}) {
        char16_t* t = convers_texto_n_decimales_u(c.valor, c.decimales);
        EXPECT_EQ(std::u16string(t), c.texto) << c.valor;
        widestr_nousar_destruye(&t, "test", __LINE__);
    }
    std::setlocale(LC_NUMERIC, guardado.c_str());
}

TEST(BotonesSiNo, CaptionsInTheCurrentLanguage)
{
    struct Caso {
        u32 idioma;
        std::u16string si, no;
    };
    // Russian has no captions of its own here and gets the English ones; Mexican Spanish shares
    // those of Spanish.
    for (const Caso& c : {Caso{RAVOMSGS_ESPANOL, u"Sí", u"No"}, Caso{RAVOMSGS_INGLES, u"Yes", u"No"},
                          Caso{RAVOMSGS_FRANCES, u"Oui", u"Non"}, Caso{RAVOMSGS_ALEMAN, u"Ja", u"Nein"},
                          Caso{RAVOMSGS_RUSO, u"Yes", u"No"}, Caso{RAVOMSGS_ESPANOL_MEXICO, u"Sí", u"No"}}) {
        ravomsgs_pon_idioma(c.idioma);
        EXPECT_EQ(std::u16string(dlginfobu_Si()), c.si) << c.idioma;
        EXPECT_EQ(std::u16string(dlginfobu_No()), c.no) << c.idioma;
    }
    // The language outlives the test, so the last case's choice is replaced before other tests
    // run.
    ravomsgs_pon_idioma(RV_ULONG_MAX);
}

TEST(AvisosGuardados, NoticesAreRecordedInOrder)
{
    // The list is shared by the whole process; earlier tests may have left notices in it.
    msg_olvida_avisos_guardados();
    msg_guarda_aviso("uno");
    msg_guarda_aviso(nullptr);
    ASSERT_EQ(msg_num_avisos_guardados(), 2u);
    EXPECT_STREQ(msg_aviso_guardado(0), "uno");
    // A null notice takes a place in the list. Reading past the end also gives null, so only the
    // report below tells the two apart.
    EXPECT_EQ(msg_aviso_guardado(1), nullptr);
    CapturaInformes captura;
    EXPECT_EQ(msg_aviso_guardado(2), nullptr);
    EXPECT_TRUE(captura.contiene("i < msg_num_avisos_guardados()"));
    msg_olvida_avisos_guardados();
    EXPECT_EQ(msg_num_avisos_guardados(), 0u);
}

}  // namespace
