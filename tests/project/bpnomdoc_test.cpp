// Names of construction documents by example: the fixed names, the choice of
// wording by document-variant code, unknown codes, and the agreement of the
// 8-bit and UTF-16 forms in every language.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "bpnomdoc.h"
#include "bpnomdoc_msg.h"
#include "captura.h"
#include "cte_msg.h"
#include "ravomsgs.h"
#include "ravostr.h"
#include "segsalud_msg.h"
#include "telquiv_msg.h"
#include "texto_de_idioma.h"
#include "usoymant_msg.h"

namespace {

// The label that reports about a wrong code must carry.
constexpr const char* ETIQUETA = "bpnomdoc.c (TOLVANO2.DLL)";

const std::u16string ESTUDIO = u"Estudio de seguridad y salud";
const std::u16string FICHAS_RIESGOS = u"Fichas de prevención de riesgos";
const std::u16string MANUAL = u"Manual de uso y mantenimiento";
// Differs from MANUAL in its capitals alone, so the comparisons tell the two families of functions
// apart by case.
const std::u16string MANUAL_MAY = u"Manual de Uso y Mantenimiento";
const std::u16string INSTRUCCIONES = u"Instrucciones para el uso y mantenimiento del edificio";
const std::u16string PLAN = u"Plan de Control de Calidad";
const std::u16string FICHAS_CALIDAD = u"Fichas de control de calidad de la ejecución de la obra";

// The codes that ask for the second wording; every other code up to 35 asks for the first.
const std::set<u32> SEGUNDA = {4, 5, 6, 11, 12, 13, 14, 21, 22, 23, 24, 25, 26};

// The language is shared by the whole process and the names depend on it. Each test starts in
// Spanish, and afterwards RV_ULONG_MAX, which is no language slot, takes the place of whatever the
// test chose.
class NombresDocumentos : public ::testing::Test {
protected:
    void SetUp() override { ravomsgs_pon_idioma(RAVOMSGS_ESPANOL); }
    void TearDown() override { ravomsgs_pon_idioma(RV_ULONG_MAX); }
};

// Building a string from NULL is undefined, so a missing name becomes a visible marker and shows
// up as a plain mismatch.
std::u16string texto(const char16_t* s)
{
    return s != nullptr ? std::u16string(s) : u"<NULL>";
}

}  // namespace

TEST_F(NombresDocumentos, FixedNamesInSpanishAndEnglish)
{
    struct Caso {
        const char* nombre;
        const char16_t* (*funcion)();
        std::u16string espanol;
        std::u16string ingles;
    };
    // The building book and the basic study have the same name in both languages; the calendar and
    // the specifications are translated.
    const Caso casos[] = {
        {"calendario", bpnomdoc_nombre_calendario_de_mantenimiento, u"Calendario de mantenimiento",
         u"Maintenance calendar"},
        {"libro", bpnomdoc_nombre_libro_del_edificio, u"Libro del edificio", u"Libro del edificio"},
        {"estudio basico", bpnomdoc_nombre_estudio_basico_seguridad_salud, u"Estudio Básico de Seguridad y Salud",
         u"Estudio Básico de Seguridad y Salud"},
        {"pliego", bpnomdoc_nombre_pliego_de_condiciones, u"Pliego de condiciones", u"Specifications"},
    };
    CapturaInformes captura;
    // The language is set before each call because the functions take no language and answer in
    // the current one. The text is copied at once, before the language changes again.
    for (const Caso& c : casos) {
        ravomsgs_pon_idioma(RAVOMSGS_ESPANOL);
        EXPECT_EQ(texto(c.funcion()), c.espanol) << c.nombre;
        ravomsgs_pon_idioma(RAVOMSGS_INGLES);
        EXPECT_EQ(texto(c.funcion()), c.ingles) << c.nombre;
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST_F(NombresDocumentos, VariantCodeChoosesTheWording)
{
    CapturaInformes captura;
    // Goes through the whole range of known codes, 0 to 35, so a code moved from one wording to
    // the other is noticed.
    for (u32 codigo = 0; codigo <= 35; ++codigo) {
        // Code 4 is in the set and takes the second wording everywhere. Code 3 is not and takes
        // the first everywhere. Code 2 is not in the set either, but the safety study treats it
        // apart.
        const bool segunda = SEGUNDA.count(codigo) != 0;
        SCOPED_TRACE("code " + std::to_string(codigo));
        EXPECT_EQ(texto(bpnomdoc_nombre_plan_control_calidad(codigo)), segunda ? FICHAS_CALIDAD : PLAN);
        EXPECT_EQ(texto(bpnomdoc_nombre_memoria_de_uso_y_mantenimiento_u(codigo)), segunda ? INSTRUCCIONES : MANUAL);
        EXPECT_EQ(texto(bpnomdoc_nombre_memoria_de_uso_y_mantenimiento_may_u(codigo)),
                  segunda ? INSTRUCCIONES : MANUAL_MAY);
        // The 8-bit result is read as text of the Spanish slot and turned into UTF-16, so both
        // forms are held to the same expected strings.
        EXPECT_EQ(texto_de_idioma(RAVOMSGS_ESPANOL, bpnomdoc_nombre_memoria_de_uso_y_mantenimiento(codigo)),
                  segunda ? INSTRUCCIONES : MANUAL);
        EXPECT_EQ(texto_de_idioma(RAVOMSGS_ESPANOL, bpnomdoc_nombre_memoria_de_uso_y_mantenimiento_may(codigo)),
                  segunda ? INSTRUCCIONES : MANUAL_MAY);
        // Code 2 has the risk-prevention files although its other documents keep the first wording.
        EXPECT_EQ(texto(bpnomdoc_nombre_estudio_seguridad_salud(codigo)),
                  segunda || codigo == 2 ? FICHAS_RIESGOS : ESTUDIO);
    }
    // None of the codes from 0 to 35 may cause a report.
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

// These codes are written out and do not go through SEGUNDA, so they still hold the functions to
// known answers if that set is edited.
TEST_F(NombresDocumentos, WorkedExamplesOfTheVariantNames)
{
    EXPECT_EQ(texto(bpnomdoc_nombre_plan_control_calidad(0)), PLAN);
    EXPECT_EQ(texto(bpnomdoc_nombre_plan_control_calidad(14)), FICHAS_CALIDAD);
    for (u32 codigo : {2u, 4u, 21u})
        EXPECT_EQ(texto(bpnomdoc_nombre_estudio_seguridad_salud(codigo)), FICHAS_RIESGOS) << codigo;
    for (u32 codigo : {0u, 3u, 35u})
        EXPECT_EQ(texto(bpnomdoc_nombre_estudio_seguridad_salud(codigo)), ESTUDIO) << codigo;
}

TEST_F(NombresDocumentos, CodeAboveTheTableIsReportedAndGivesTheFirstWording)
{
    // 36 is the first code past the table, and RV_ULONG_MAX the largest value the type can hold.
    for (u32 codigo : {36u, 100u, RV_ULONG_MAX}) {
        SCOPED_TRACE("code " + std::to_string(codigo));
        struct Caso {
            const char* nombre;
            std::u16string obtenido;
            std::u16string esperado;
        };
        // Must come before the table below, because the functions are called while that table is
        // being built. A new capture for each code also starts the count from zero.
        CapturaInformes captura;
        const Caso casos[] = {
            {"plan", texto(bpnomdoc_nombre_plan_control_calidad(codigo)), PLAN},
            {"estudio", texto(bpnomdoc_nombre_estudio_seguridad_salud(codigo)), ESTUDIO},
            {"memoria", texto_de_idioma(0, bpnomdoc_nombre_memoria_de_uso_y_mantenimiento(codigo)), MANUAL},
            {"memoria_u", texto(bpnomdoc_nombre_memoria_de_uso_y_mantenimiento_u(codigo)), MANUAL},
            {"memoria_may", texto_de_idioma(0, bpnomdoc_nombre_memoria_de_uso_y_mantenimiento_may(codigo)), MANUAL_MAY},
            {"memoria_may_u", texto(bpnomdoc_nombre_memoria_de_uso_y_mantenimiento_may_u(codigo)), MANUAL_MAY},
        };
        for (const Caso& c : casos)
            EXPECT_EQ(c.obtenido, c.esperado) << c.nombre;
        // One report for each call: six functions give exactly six, so none stays silent and none
        // reports twice.
        ASSERT_EQ(captura.cuenta(), std::size(casos)) << captura.resumen();
        for (const InformeCapturado& i : captura.informes()) {
            EXPECT_EQ(i.tipo, RVASSERT_DEFAULT);
            EXPECT_EQ(i.etiqueta, ETIQUETA);
        }
    }
}

TEST_F(NombresDocumentos, EightBitAndUtf16FormsAgreeInEveryLanguage)
{
    for (u32 slot = 0; slot < RAVOMSGS_NUM_IDIOMAS; ++slot) {
        ravomsgs_pon_idioma(slot);
        // One code for each wording: 0 for the first and 4 for the second.
        for (u32 codigo : {0u, 4u}) {
            SCOPED_TRACE("slot " + std::to_string(slot) + ", code " + std::to_string(codigo));
            // The 8-bit text has to be read with the same slot that was current when it was
            // produced, which is why slot is used both to set the language and to convert.
            EXPECT_EQ(texto_de_idioma(slot, bpnomdoc_nombre_memoria_de_uso_y_mantenimiento(codigo)),
                      texto(bpnomdoc_nombre_memoria_de_uso_y_mantenimiento_u(codigo)));
            EXPECT_EQ(texto_de_idioma(slot, bpnomdoc_nombre_memoria_de_uso_y_mantenimiento_may(codigo)),
                      texto(bpnomdoc_nombre_memoria_de_uso_y_mantenimiento_may_u(codigo)));
        }
    }
}

TEST_F(NombresDocumentos, EnglishKeepsTheNamesThatHaveNoTranslation)
{
    // In English just the quality control names change here; the manual, the instructions and the
    // safety documents keep their Spanish wording, and the choice by code works as before.
    ravomsgs_pon_idioma(RAVOMSGS_INGLES);
    EXPECT_EQ(texto(bpnomdoc_nombre_libro_del_edificio()), u"Libro del edificio");
    EXPECT_EQ(texto(bpnomdoc_nombre_estudio_seguridad_salud(0)), ESTUDIO);
    EXPECT_EQ(texto(bpnomdoc_nombre_estudio_seguridad_salud(2)), FICHAS_RIESGOS);
    EXPECT_EQ(texto(bpnomdoc_nombre_memoria_de_uso_y_mantenimiento_u(0)), MANUAL);
    EXPECT_EQ(texto(bpnomdoc_nombre_memoria_de_uso_y_mantenimiento_may_u(0)), MANUAL_MAY);
    EXPECT_EQ(texto(bpnomdoc_nombre_memoria_de_uso_y_mantenimiento_u(4)), INSTRUCCIONES);
    EXPECT_EQ(texto(bpnomdoc_nombre_plan_control_calidad(0)), u"Quality control plan");
    EXPECT_EQ(texto(bpnomdoc_nombre_plan_control_calidad(4)), u"Quality control files of the execution of the project");
}

// The records name the catalog file, the entry and the prefix the applications' catalogs use.
TEST_F(NombresDocumentos, CatalogRecordsNameTheirFileAndEntry)
{
    struct Caso {
        catalogo_msg_u_t funcion;
        const char* fichero;
        u32 entrada;
        std::u16string espanol;
    };
    // The record keeps the numbered prefix in its text, while the name functions give the text
    // without it: "<34686>Calendario de mantenimiento" here against "Calendario de mantenimiento"
    // above. The wordings come from several catalogs, so the entry number has to be read together
    // with its file.
    const Caso casos[] = {
        {bpnomdoc_msg_calendario_de_mantenimiento_u, "bpnomdoc.msg", 22, u"<34686>Calendario de mantenimiento"},
        {bpnomdoc_msg_libro_del_edificio_u, "bpnomdoc.msg", 4, u"<34685>Libro del edificio"},
        {bpnomdoc_msg_plan_control_calidad_u, "bpnomdoc.msg", 52, u"<34687>Plan de Control de Calidad"},
        {bpnomdoc_msg_fichas_control_calidad_u, "bpnomdoc.msg", 82,
         u"<224467>Fichas de control de calidad de la ejecución de la obra"},
        {cte_msg_estudio_basico_seguridad_salud_u, "cte.msg", 1331, u"<50907>Estudio Básico de Seguridad y Salud"},
        {cte_msg_estudio_seguridad_salud_u, "cte.msg", 1347, u"<50909>Estudio de seguridad y salud"},
        {segsalud_msg_fichas_prevencion_riesgos_u, "segsalud.msg", 1, u"<151436>Fichas de prevención de riesgos"},
        {telquiv_msg_manual_de_uso_y_mantenimiento_u, "telquiv.msg", 9086, u"<56895>Manual de uso y mantenimiento"},
        {telquiv_msg_instrucciones_uso_y_mantenimiento_u, "telquiv.msg", 9104,
         u"<224465>Instrucciones para el uso y mantenimiento del edificio"},
        {telquiv_msg_pliego_de_condiciones_u, "telquiv.msg", 8346, u"<83200>Pliego de condiciones"},
        {usoymant_msg_manual_de_uso_y_mantenimiento_u, "usoymant.msg", 1, u"<168785>Manual de Uso y Mantenimiento"},
    };
    for (const Caso& c : casos) {
        // Starts zeroed, so a field the function does not fill shows up in the comparisons.
        tabla_catalogo_msg_u t{};
        // The function fills the caller's record and returns that same address. Should it not, the
        // assertion stops the test before the fields are read.
        ASSERT_EQ(c.funcion(&t), &t);
        SCOPED_TRACE(std::string(c.fichero) + " " + std::to_string(c.entrada));
        EXPECT_STREQ(t.fichero, c.fichero);
        EXPECT_EQ(t.entrada, c.entrada);
        EXPECT_EQ(std::u16string(t.textos[RAVOMSGS_ESPANOL]), c.espanol);
        // The length counts both brackets: in "<34686>" the closing one is at index 6, so the
        // prefix is 7 long and the visible text starts there.
        EXPECT_EQ(t.longitud_prefijo, c.espanol.find(u'>') + 1);
    }
}
