/*
 * Checks how pen and text-size codes 0 to 4 become line widths, text heights, file keywords and
 * selection boxes. The conversions run over tables of inputs, borders included; the Claves fixture
 * writes keywords to a temporary stream, rewinds it and reads them back. Bad input goes through
 * the same calls inside a CapturaInformes, which collects the reports raised during its life, so a
 * test can check both the fallback value and the report. A capture therefore has to exist before
 * the call it watches.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "captura.h"
#include "plumytam.h"
#include "ravomsgs.h"

namespace {

TEST(Plumas, WidthsFollowTheTable)
{
    const u8 anchos[] = {1, 1, 2, 3, 4};
    for (u32 p = 0; p < 5; ++p)
        EXPECT_EQ(defpl_pluma(p), anchos[p]) << p;
}

TEST(Escalas, FactorBandsAndTheirBorders)
{
    // Each upper border belongs to its own band: 50 still gives 1.0 and 51 is the first to give
    // 0.85, just as 75 gives 0.85 and 76 gives 0.75. Divisor 1 stands alone at 75.0, and the last
    // band has no upper end.
    struct Caso {
        i32 divisor;
        double factor;
    } casos[] = {{1, 75.0},    {2, 1.0},     {50, 1.0},     {51, 0.85}, {75, 0.85},
                 {76, 0.75},   {100, 0.75},  {INT32_MAX, 0.75}};
    CapturaInformes captura;
    for (const auto& c : casos)
        EXPECT_EQ(defpl_calcula_factor_escala(c.divisor), c.factor) << c.divisor;
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
    for (i32 malo : {0, -1, INT32_MIN}) {
        // A fresh capture for each divisor, so the report of one value cannot make the check of
        // the next one pass.
        CapturaInformes c;
        EXPECT_EQ(defpl_calcula_factor_escala(malo), 1.0);
        EXPECT_TRUE(c.contiene("divEscala > 0")) << malo;
    }
}

TEST(Escalas, TextHeightIsFactorTimesBaseHeight)
{
    struct Caso {
        u32 divisor, tamanyo;
        double alto;
        u8 ancho;
    } casos[] = {
        {100, 2, 0.75 * 0.003, 2}, {1, 0, 75 * 0.0015, 1}, {50, 1, 1.0 * 0.002, 1},
        {60, 3, 0.85 * 0.004, 3},  {76, 4, 0.75 * 0.005, 4},
        {4000000000u, 4, 0.75 * 0.005, 4},  // beyond the signed range: a very small scale
    };
    for (const auto& c : casos) {
        // Starts at an impossible height, so a call that left the output untouched would fail. For
        // divisor 60 and size 3 the factor is 0.85 and the base height 0.004, giving 0.0034.
        double alto = -1;
        EXPECT_EQ(defpl_tamanyo(c.divisor, c.tamanyo, &alto), c.ancho) << c.divisor;
        EXPECT_DOUBLE_EQ(alto, c.alto) << c.divisor << " " << c.tamanyo;
    }
}

TEST(Escalas, HeightOnAPlaneUsesTheRoundedScaleOfItsFactor)
{
    // The divisor picks the band after rounding, but the height is divided by the exact factor of
    // the plane. With 1/60.4 the divisor rounds to 60, so the band factor is 0.85, and the result
    // is 0.85 * 0.002 * 60.4 = 0.10268, not a product with 60.
    struct Caso {
        double factor;
        u32 tamanyo;
        double alto;
    } casos[] = {
        {0.01, 2, 0.75 * 0.003 / 0.01},        // 1:100
        {1.0 / 60.4, 1, 0.85 * 0.002 * 60.4},  // rounds to 1:60
        {0.5, 0, 1.0 * 0.0015 / 0.5},          // 1:2
        {1.0, 4, 75.0 * 0.005},                // 1:1
    };
    for (const auto& c : casos) {
        rplan_t* plano = rplan_crea(c.factor);
        EXPECT_DOUBLE_EQ(plumytam_alto_texto_en_plano_segun_escala(c.tamanyo, plano), c.alto) << c.factor;
        rplan_destruye(&plano);
    }
    CapturaInformes captura;
    EXPECT_EQ(plumytam_alto_texto_en_plano_segun_escala(2, nullptr), 0.0);
    // A zero factor has no divisor to choose a band with; like the NULL plane it gives height 0.0
    // and one report, hence the count of two.
    rplan_t* sin_escala = rplan_crea(0.0);
    EXPECT_EQ(plumytam_alto_texto_en_plano_segun_escala(2, sin_escala), 0.0);
    rplan_destruye(&sin_escala);
    EXPECT_EQ(captura.cuenta(), 2u) << captura.resumen();
}

TEST(Escalas, VisibleHeightTakesTheMinimumOfTheTable)
{
    // These are compared exactly. The product 0.0045 * 100 lands just under 0.45 in double
    // arithmetic, so writing 0.45 here would fail; the last check pins that very value.
    const double esperado[] = {0.2, 0.25, 0.3, 0.0045 * 100, 0.6};
    for (u32 t = 0; t < 5; ++t)
        EXPECT_EQ(plumytam_tamanyo_texto_visible(t), esperado[t]) << t;
    EXPECT_EQ(plumytam_tamanyo_texto_visible(3), 0.44999999999999996);
}

TEST(ValoresFueraDeRango, AreReportedAsImpossible)
{
    for (u32 malo : {5u, 1000u, 4294967295u}) {
        CapturaInformes captura;
        // Set to a non-zero value to show that a refused size still writes 0.0 through the
        // pointer. Each pass makes three bad calls, one report apiece.
        double alto = 9;
        EXPECT_EQ(defpl_pluma(malo), 0);
        EXPECT_EQ(defpl_tamanyo(100, malo, &alto), 0);
        EXPECT_EQ(alto, 0.0);
        EXPECT_EQ(plumytam_tamanyo_texto_visible(malo), 0.0);
        ASSERT_EQ(captura.cuenta(), 3u);
        for (const auto& i : captura.informes()) {
            EXPECT_EQ(i.tipo, RVASSERT_DEFAULT);
            EXPECT_EQ(i.etiqueta, "plumytam.c (TOLVANO2.DLL)");
        }
    }
    CapturaInformes captura;
    // Without an output address the width is still returned; the missing address is reported.
    EXPECT_EQ(defpl_tamanyo(100, 2, nullptr), 2);
    EXPECT_TRUE(captura.contiene("alto"));
}

// Keywords written to a text file and read back.
class Claves : public ::testing::Test {
protected:
    // tmpfile opens the stream for binary update, so the CRLF pairs reach the checks as they were
    // written.
    void SetUp() override { f_ = std::tmpfile(); }
    void TearDown() override { std::fclose(f_); }
    std::string contenido()
    {
        std::rewind(f_);
        std::string s;
        int c;
        while ((c = std::fgetc(f_)) != EOF)
            s += static_cast<char>(c);
        // Leaves the stream at its start again, so the keywords can be read after their text was
        // checked.
        std::rewind(f_);
        return s;
    }
    void pon(const std::string& s)
    {
        std::fputs(s.c_str(), f_);
        std::rewind(f_);
    }
    FILE* f_ = nullptr;
};

TEST_F(Claves, EveryValueIsWrittenAsItsKeywordAndReadBack)
{
    for (u32 v = 0; v < 5; ++v) {
        defpl_graba_pluma(v, f_);
        defpl_graba_tamanyo(v, f_);
    }
    EXPECT_EQ(contenido(),
              "muy_fina\r\nmuy_pequenyo\r\nfina\r\npequenyo\r\nnormal\r\nnormal\r\n"
              "gruesa\r\ngrande\r\nmuy_gruesa\r\nmuy_grande\r\n");
    CapturaInformes captura;
    for (u32 v = 0; v < 5; ++v) {
        EXPECT_EQ(defpl_lee_pluma(f_), v);
        EXPECT_EQ(defpl_lee_tamanyo(f_), v);
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST_F(Claves, ReadingIgnoresCaseAndAcceptsBareLineFeeds)
{
    pon("NORMAL\nNormal\nMuy_Gruesa\nGRANDE\nnOrMaL\n");
    EXPECT_EQ(defpl_lee_pluma(f_), 2u);
    EXPECT_EQ(defpl_lee_pluma(f_), 2u);
    EXPECT_EQ(defpl_lee_pluma(f_), 4u);
    EXPECT_EQ(defpl_lee_tamanyo(f_), 3u);
    EXPECT_EQ(defpl_lee_tamanyo(f_), 2u);
}

TEST_F(Claves, LinesWithoutAKeywordAreReported)
{
    // Six reads with five failures: each failed read gives 2, the normal value, and a refused line
    // is used up whole, so the next read starts at the following keyword.
    pon("gorda\nmuy_pequenyo\n muy_fina\nuna_linea_muy_larga_que_no_cabe_en_el_buffer\nfina\n");
    CapturaInformes captura;
    EXPECT_EQ(defpl_lee_pluma(f_), 2u);      // not a pen
    EXPECT_EQ(defpl_lee_pluma(f_), 2u);      // a size, not a pen
    EXPECT_EQ(defpl_lee_tamanyo(f_), 2u);    // blanks are not ignored
    EXPECT_EQ(defpl_lee_tamanyo(f_), 2u);    // cut to the buffer
    EXPECT_EQ(defpl_lee_pluma(f_), 1u);      // the long line did not spill over
    EXPECT_EQ(defpl_lee_pluma(f_), 2u);      // end of the file
    EXPECT_EQ(captura.cuenta(""), 5u) << captura.resumen();
}

TEST_F(Claves, ValuesOutOfRangeWriteNothing)
{
    CapturaInformes captura;
    defpl_graba_pluma(5, f_);
    defpl_graba_tamanyo(9, f_);
    EXPECT_EQ(contenido(), "");
    EXPECT_EQ(captura.cuenta(""), 2u);
}

TEST(CajasDeSeleccion, OptionsAreTheLabelsInTheCurrentLanguage)
{
    struct Caso {
        u32 idioma;
        comp_t* (*crea)(const char*, u32*);
        const char16_t* etiquetas[5];
    } casos[] = {
        {RAVOMSGS_ESPANOL, defpl_cajaSelPluma, {u"Muy fina", u"Fina", u"Normal", u"Gruesa", u"Muy gruesa"}},
        {RAVOMSGS_INGLES, defpl_cajaSelPluma, {u"Very thin", u"Thin", u"Normal", u"Thick", u"Very thick"}},
        {RAVOMSGS_ESPANOL, defpl_cajaSelTamanyo,
         {u"Muy pequeño", u"Pequeño", u"Normal", u"Grande", u"Muy grande"}},
        {RAVOMSGS_INGLES, defpl_cajaSelTamanyo, {u"Very small", u"Small", u"Normal", u"Large", u"Very large"}},
    };
    // The language is shared by the whole process; it is put back after the loop so that later
    // tests find the one they expect.
    const u32 antes = ravomsgs_idioma();
    for (const auto& c : casos) {
        ravomsgs_pon_idioma(c.idioma);
        // Begins at 3 so that selecting option 1 visibly writes through the address given to the
        // box. It has to outlive the component, which is destroyed in the same pass.
        u32 variable = 3;
        comp_t* comp = c.crea("caja", &variable);
        ASSERT_NE(comp, nullptr);
        EXPECT_STREQ(comp_getNombre(comp), "caja");
        cajasel_t* caja = cajasel_getCajaSeleccion(comp);
        ASSERT_EQ(cajasel_numOpciones(caja), 5u);
        for (u32 i = 0; i < 5; ++i) {
            EXPECT_EQ(cajasel_getValorOpcion(caja, i), i);
            EXPECT_EQ(std::u16string(cajasel_getEtiquetaOpcion_u(caja, i)), c.etiquetas[i]);
        }
        EXPECT_EQ(cajasel_selecciona(caja, 1), CIERTO);
        EXPECT_EQ(variable, 1u);
        comp_destruye(&comp);
    }
    ravomsgs_pon_idioma(antes);
    CapturaInformes captura;
    EXPECT_EQ(defpl_cajaSelPluma("p", nullptr), nullptr);
    EXPECT_EQ(defpl_cajaSelTamanyo("t", nullptr), nullptr);
    EXPECT_TRUE(captura.contiene("(tamanyo_pluma) != NULL"));
    EXPECT_TRUE(captura.contiene("(tamanyo_texto) != NULL"));
}

}  // namespace
