// Magnitudes: rounding to the precision of the current unit system, decimals,
// texts, unit texts and the magnitude editor.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "captura.h"
#include "conductor_prueba.h"
#include "magnites.h"
#include "ravostr.h"
#include "tolvano.h"
#include "widgetry.h"

namespace {

// An address that points at no dialog. It serves as a non-null parent argument and must not be
// read through.
dialogo_t* const PADRE = reinterpret_cast<dialogo_t*>(0x1);

// Code 13 is centimetres (systems 1, 2) or inches (system 3) over metres;
// code 82 kilonewtons or kips.
class Magnitudes : public ::testing::Test {
protected:
    // The unit system is global state and each test of this fixture sets it, so it goes back to 0
    // here, also when an ASSERT ends a test early. Without that the last system chosen would reach
    // the tests that follow.
    void TearDown() override { ravoconf_pon_sistema_unidades(0); }
    static void sistema(u16 s) { ravoconf_pon_sistema_unidades(s); }
};

TEST_F(Magnitudes, RoundingFollowsTheKindOfEachMagnitude)
{
    sistema(1);
    struct Caso {
        u32 magnitud;
        double externo;   // the value as the user sees it before rounding
        double esperado;  // after rounding, external unit
    };
    const Caso casos[] = {
        {0, 7.74, 7.5},   // down to 0.5
        {0, 7.99, 7.5},
        {1, 7.99, 7.0},   // down to 1
        {2, 7.5, 8.0},    // nearest
        {2, 7.49, 7.0},
        {3, 1.234, 1.23},  // metres to 0.01
        {5, 2.46, 2.5},
        {6, 2.46, 2.0},
    };
    for (const Caso& c : casos) {
        // Magnitude 3 is a length in metres or feet (code 18), 5 and 6 are forces (82), and the
        // others in the table are lengths in centimetres or inches (13).
        const u32 codigo = c.magnitud == 3 ? 18 : c.magnitud >= 5 ? 82 : 13;
        // The 0 converts from the external to the internal unit: 7.74 cm becomes 0.0774.
        const double interno = cnv_convierte(c.externo, codigo, 0);
        EXPECT_NEAR(magnites_valor_externo(c.magnitud, interno), c.esperado, 1e-9) << c.magnitud << " " << c.externo;
        // The same rounding read in internal units: 7.74 cm must give 0.075 here where the call
        // above gives 7.5.
        EXPECT_NEAR(magnites_valor_interno_con_precision(c.magnitud, interno), cnv_convierte(c.esperado, codigo, 0),
                    1e-12);
    }
    // One value, 7.74 cm, under the other roundings: up to the next 0.5 is 8.0, nearest 0.5 is
    // 7.5. For magnitude 1 the nearest whole is 8, although its own kind rounds down and would
    // give 7.
    EXPECT_NEAR(magnites_valor_interno_redondeado_por_exceso(0, 0.0774), 0.08, 1e-12);
    EXPECT_NEAR(magnites_valor_interno_redondeado(0, 0.0774), 0.075, 1e-12);
    EXPECT_NEAR(magnites_valor_interno_redondeado(1, 0.0774), 0.08, 1e-12) << "nearest whatever the kind";
    // -7.74 lies between -8.0 and -7.5. Cutting towards zero would give -7.5, so this tells a
    // floor from a truncation.
    EXPECT_NEAR(magnites_valor_externo(0, -0.0774), -8.0, 1e-9) << "down means towards minus infinity";

    sistema(3);
    EXPECT_NEAR(magnites_valor_externo(0, 7.74 * 0.0254), 7.0, 1e-9) << "inches to 1";
    // 1.30 ft are 15.6 twelfths, and the nearest whole count, 16, is 1 ft and 4 twelfths.
    EXPECT_NEAR(magnites_valor_externo(3, 1.30 * 0.3048), 1.0 + 4.0 / 12.0, 1e-9) << "feet to one twelfth";
}

// A value that lies on a step stays there, though its quotient by the step
// comes out of binary arithmetic a hair off the whole number, in every unit
// system and for every rounding; a value a little farther off still moves.
TEST_F(Magnitudes, ValuesOnAStepKeepThatStep)
{
    using Redondeo = double (*)(u32, double);
    const Redondeo externo = magnites_valor_externo;
    const Redondeo cercano = magnites_valor_interno_redondeado;
    const Redondeo exceso = magnites_valor_interno_redondeado_por_exceso;
    struct Caso {
        u16 sistema;
        u32 magnitud;
        Redondeo funcion;
        double interno;
        double esperado;  // external unit
    };
    // 14.5 cm is 29 steps of 0.5; should the quotient come out just below 29, a plain floor would
    // give 14.0. The last two rows limit the slack from the other side: 3e-9 relative moves the
    // quotient about 9e-8 below 29 and 2e-8 above 7, and both values must still go to the next
    // step.
    const Caso casos[] = {
        {1, 0, externo, 0.145, 14.5},  // cm, down to 0.5
        {1, 0, externo, 0.57, 57.0},
        {1, 0, cercano, 0.1425, 14.5},  // half a step goes up
        {1, 2, externo, 0.145, 15.0},
        {1, 3, exceso, 0.07, 0.07},  // m, up to 0.01
        {1, 5, externo, 0.15, 0.2},  // kN, nearest 0.1
        {2, 1, externo, 0.29, 29.0},
        {2, 3, exceso, 0.14, 0.14},
        {3, 0, exceso, 0.0762, 3.0},  // in, up to 1
        {3, 1, externo, 3 * 0.0254, 3.0},
        {3, 3, exceso, 0.1778, 7.0 / 12.0},  // ft, up to one twelfth
        {3, 5, externo, 15.5 * 4.4482216152605, 16.0},  // kip, nearest 1
        {1, 0, externo, 0.145 * (1 - 3e-9), 14.0},
        {1, 3, exceso, 0.07 * (1 + 3e-9), 0.08},
    };
    for (const Caso& c : casos) {
        sistema(c.sistema);
        const u32 codigo = c.magnitud == 3 ? 18 : c.magnitud >= 5 ? 82 : 13;
        CapturaInformes captura;
        const double r = c.funcion(c.magnitud, c.interno);
        // Only magnites_valor_externo answers in the external unit. The other two answer in the
        // internal one, so their expected value is converted first and compared with a tighter
        // tolerance.
        if (c.funcion == externo)
            EXPECT_NEAR(r, c.esperado, 1e-9) << c.sistema << " " << c.magnitud << " " << c.interno;
        else
            EXPECT_NEAR(r, cnv_convierte(c.esperado, codigo, 0), 1e-12) << c.sistema << " " << c.magnitud << " "
                                                                         << c.interno;
        EXPECT_TRUE(captura.vacia()) << captura.resumen();
    }
}

// Magnitudes without limits keep values beyond 32-bit steps of their precision;
// what is no number is reported and gives the neutral 0.
TEST_F(Magnitudes, HugeValuesKeepTheirSizeAndNonNumbersGiveZero)
{
    sistema(1);
    struct Caso {
        u32 magnitud;
        double externo;
        double esperado;
    };
    // 1e8 m is 1e10 steps of 0.01 and 5e9 kN is 5e9 steps of 1, both beyond 32 bits. The odd
    // fractions show that rounding still happens at that size: 1e12 + 0.46 goes to the nearest
    // 0.1.
    const Caso casos[] = {
        {3, 1e8, 1e8},   {3, -1e8, -1e8},    {3, 123456789.126, 123456789.13},
        {6, 5e9, 5e9},   {6, -5e9 - 0.4, -5e9}, {5, 1e12 + 0.46, 1e12 + 0.5},
    };
    for (const Caso& c : casos) {
        const u32 codigo = c.magnitud == 3 ? 18 : 82;
        CapturaInformes captura;
        const double interno = cnv_convierte(c.externo, codigo, 0);
        // The tolerance grows with the value, because neighbouring doubles near 1e12 are already
        // about 1e-4 apart and a fixed 1e-9 could not be met.
        EXPECT_NEAR(magnites_valor_externo(c.magnitud, interno), c.esperado, std::abs(c.esperado) * 1e-12)
            << c.magnitud << " " << c.externo;
        EXPECT_NEAR(magnites_valor_interno_con_precision(c.magnitud, interno), cnv_convierte(c.esperado, codigo, 0),
                    std::abs(interno) * 1e-12);
        EXPECT_TRUE(captura.vacia()) << captura.resumen();
    }
    // Only the nine digits of the whole part are compared; the decimals that follow are left out.
    char16_t* texto = magnites_texto_u(3, cnv_convierte(1e8, 18, 0));
    ASSERT_NE(texto, nullptr);
    EXPECT_EQ(std::u16string(texto).substr(0, 9), u"100000000");
    widestr_nousar_destruye(&texto, "magnites_test", __LINE__);
    // 1e308 is itself finite, but counted in steps of 0.01 it overflows to infinity, so it belongs
    // with the values that are no number.
    for (const double raro : {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e308}) {
        CapturaInformes captura;
        EXPECT_EQ(magnites_valor_externo(3, raro), 0.0) << raro;
        EXPECT_EQ(magnites_valor_interno_redondeado_por_exceso(3, raro), 0.0) << raro;
        // The capture is new for each value, so 2 means one report from each of the two calls.
        EXPECT_EQ(captura.cuenta("isfinite(valor)"), 2u) << raro << captura.resumen();
    }
}

TEST_F(Magnitudes, UnitSystemsOneAndTwoAgreeOnEveryMagnitude)
{
    // Compared with exact equality: the two systems must give the same bits, not merely close
    // values.
    for (u32 m = 0; m < MAGNITES_NUMERO_MAGNITUDES; ++m)
        for (double v : {0.0123, 0.4567, 3.21, 77.7}) {
            sistema(1);
            const double uno = magnites_valor_externo(m, v);
            const u32 d1 = magnites_num_decimales_precision(m);
            sistema(2);
            EXPECT_EQ(magnites_valor_externo(m, v), uno) << m;
            EXPECT_EQ(magnites_num_decimales_precision(m), d1) << m;
        }
}

TEST_F(Magnitudes, DecimalsOfThePrecision)
{
    struct Caso {
        u16 sistema;
        u32 magnitud;
        u32 decimales;
    };
    // A step of 0.5 or 0.1 needs one decimal, 0.01 two and 1 none. One twelfth has no finite
    // decimal form and gives 0.
    const Caso casos[] = {
        {1, 0, 1}, {2, 0, 1}, {1, 1, 0}, {1, 3, 2}, {2, 3, 2}, {1, 5, 1}, {2, 5, 1}, {1, 6, 0},
        {3, 0, 0},  // inches: an imperial length
        {3, 3, 0},  // feet, with the precision 1/12
        {3, 5, 0},
    };
    for (const Caso& c : casos) {
        sistema(c.sistema);
        EXPECT_EQ(magnites_num_decimales_precision(c.magnitud), c.decimales) << c.sistema << " " << c.magnitud;
    }
}

TEST_F(Magnitudes, TextsUseTheDecimalsOfThePrecision)
{
    struct Caso {
        u16 sistema;
        u32 magnitud;
        double interno;
        std::u16string texto;
    };
    // The value is rounded by its kind before it is written, so 7.74 cm reads 7.5 and not 7.7. In
    // the last row -0.001 m rounds to zero and must lose its sign as well.
    const Caso casos[] = {
        {1, 0, 0.0774, u"7.5"},
        {1, 3, 1.2345, u"1.23"},
        {1, 5, 12.345, u"12.3"},
        {3, 5, 12.345 * 4.4482216152605, u"12"},
        {1, 2, 0.0, u"0"},
        {1, 3, -0.001, u"0.00"},
    };
    for (const Caso& c : casos) {
        sistema(c.sistema);
        char16_t* t = magnites_texto_u(c.magnitud, c.interno);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(std::u16string(t), c.texto) << c.magnitud;
        widestr_nousar_destruye(&t, "test", __LINE__);
    }
}

TEST_F(Magnitudes, UnitTextsAreRefusedAfterImperialLengths)
{
    struct Caso {
        u16 sistema;
        u32 magnitud;
        u16 correcto;
        std::u16string unidad;
    };
    const Caso casos[] = {
        {1, 0, CIERTO, u"cm"}, {1, 3, CIERTO, u"m"}, {2, 5, CIERTO, u"kN"},
        {3, 5, CIERTO, u"kip"}, {3, 0, FALSO, u"in"}, {3, 3, FALSO, u"ft"},
    };
    for (const Caso& c : casos) {
        sistema(c.sistema);
        CapturaInformes captura;
        EXPECT_EQ(magnites_es_correcto_texto_de_unidades_despues_de_valor(c.magnitud), c.correcto);
        const char16_t* u = magnites_texto_de_unidades(c.magnitud);
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(std::u16string(u), c.unidad);
        // The report and the answer go together: a refusal is reported and an acceptance is
        // silent. The unit text itself is returned in both cases.
        EXPECT_EQ(captura.contiene("i_es_correcto_texto_de_unidades_despues_de_valor(datos_magnitud->tipo_conversion)"),
                  c.correcto == FALSO)
            << captura.resumen();
    }
}

TEST_F(Magnitudes, EditorOffersTheLimitsOfTheCurrentSystemAsInternalValues)
{
    sistema(3);
    double valor = 0.0254;
    int programa = 0;
    // The lambda plays the user, so it is handed over before the call below that opens the dialog.
    ConductorPrueba conductor({[&](dialogo_t* d) {
        comp_t* c = dialogo_buscaComponente(d, "edicion de double");
        ASSERT_NE(c, nullptr);
        double mn = -1, mx = -1, paso = 0;
        u16 codigo = 0;
        editdoub_getRango(editdoub_getEditDouble(c), &mn, &mx, &paso, &codigo);
        EXPECT_NEAR(mn, 0.0, 1e-12);
        // The limits come back in the internal unit, 100 inches as 2.54, while the step stays in
        // the external unit, 1 inch.
        EXPECT_NEAR(mx, 100 * 0.0254, 1e-12);
        EXPECT_EQ(paso, 1.0);
        EXPECT_EQ(codigo, 13);
        EXPECT_EQ(std::u16string(comp_getTexto_u(c)), u"Recubrimiento");
        EXPECT_EQ(comp_getDatoDefecto(c), &programa);
        // The default button must act before the accept button: it puts 0.05 in place of the
        // initial 0.0254, and accepting then stores it in valor.
        comp_lanzaAccion(dialogo_buscaComponente(d, "defecto"));
        comp_lanzaAccion(dialogo_buscaComponente(d, "aceptar"));
    }});
    EXPECT_EQ(magnites_dialogoEditDoubleOpciones(1, PADRE, u"T", u"Recubrimiento", &valor, 0.05, &programa), 1);
    EXPECT_EQ(valor, 0.05);
    // An ASSERT, since the next line indexes the first dialog seen.
    ASSERT_EQ(conductor.num_vistos(), 1u);
    EXPECT_EQ(conductor.vistos()[0].nombre, "Edit de texto");
}

TEST_F(Magnitudes, ShownOnlyMagnitudesAreNotForTheEditor)
{
    sistema(1);
    CapturaInformes captura;
    ConductorPrueba conductor;
    double valor = 0;
    int programa = 0;
    magnites_dialogoEditDoubleOpciones(5, PADRE, u"T", u"M", &valor, 0, &programa);
    EXPECT_TRUE(captura.contiene("datos_magnitud->entrada_salida == i_ENTRADA_SALIDA")) << captura.resumen();
}

TEST_F(Magnitudes, BadIndexOrUnitSystemIsReportedWithNeutralResults)
{
    sistema(1);
    {
        CapturaInformes captura;
        EXPECT_EQ(magnites_valor_externo(7, 1.0), 0.0);
        EXPECT_EQ(magnites_num_decimales_precision(7), 0u);
        EXPECT_EQ(magnites_texto_u(7, 1.0), nullptr);
        EXPECT_EQ(magnites_texto_de_unidades(7), nullptr);
        EXPECT_EQ(magnites_es_correcto_texto_de_unidades_despues_de_valor(RV_ULONG_MAX), FALSO);
        // Five calls with an index outside the table give five reports, one each, and the neutral
        // value of their type.
        EXPECT_EQ(captura.cuenta("(datos_magnitud) != NULL"), 5u) << captura.resumen();
    }
    // Index 0 is valid, so what fails now is the lookup of the unit system. The capture of the
    // block above has ended and counts none of this.
    sistema(4);
    CapturaInformes captura;
    EXPECT_EQ(magnites_valor_interno_con_precision(0, 1.0), 0.0);
    EXPECT_EQ(magnites_num_decimales_precision(0), 0u);
    EXPECT_TRUE(captura.contiene("(datos_sistema) != NULL")) << captura.resumen();
    bool por_defecto = false;
    for (const auto& i : captura.informes())
        por_defecto = por_defecto || i.tipo == RVASSERT_DEFAULT;
    EXPECT_TRUE(por_defecto) << "an unknown unit system is unreachable";
}

}  // namespace
