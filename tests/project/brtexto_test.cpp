// Texts of building elements by example: every text in Spanish and English,
// the 8-bit and UTF-16 forms of one text in every language, the formatted
// system name, and the catalog records behind them.
#include <gtest/gtest.h>

#include <string>

#include "brtexto.h"
#include "brtexto_msg.h"
#include "captura.h"
#include "ravomsgs.h"
#include "ravostr.h"
#include "texto_de_idioma.h"

namespace {

// Label handed to the release function together with the line number.
constexpr const char* ETIQUETA_PRUEBA = "brtexto_test";

// Each test begins in Spanish, and the language it leaves behind is replaced by RV_ULONG_MAX,
// which is no slot, so tests do not depend on their order. The capture is a member and so exists
// before SetUp and until after TearDown; reports made while the language changes are gathered too.
class TextosElementos : public ::testing::Test {
protected:
    void SetUp() override { ravomsgs_pon_idioma(RAVOMSGS_ESPANOL); }
    void TearDown() override { ravomsgs_pon_idioma(RV_ULONG_MAX); }
    // The module reports nothing, whatever it is asked.
    CapturaInformes captura_;
};

// The expected texts are UTF-16 although the function returns 8-bit text, because leido converts
// the result before comparing. One expected text therefore serves whatever the 8-bit encoding of
// the language is.
struct Texto8 {
    const char* nombre;
    const char* (*funcion)();
    std::u16string espanol;
    std::u16string ingles;
};

// Kept apart from Texto8 because the function returns another character type and a pointer to it
// cannot be stored in the same field.
struct TextoU {
    const char* nombre;
    const char16_t* (*funcion)();
    std::u16string espanol;
    std::u16string ingles;
};

// Where both columns are equal, as for "Capa drenante" or "Hoja interior", English shows the
// Spanish text, and the test holds it to that. The case of the first letter counts too:
// "trasdosado directo" starts in lower case.
const Texto8 TEXTOS_8[] = {
        {"AislamientoEntreMontantes", brtexto_AislamientoEntreMontantes, u"Con aislamiento entre montantes", u"With insulation between studs"},
        {"AislamientoFijadoFabrica", brtexto_AislamientoFijadoFabrica, u"Con aislamiento fijado a la fábrica", u"With insulation fixed to the masonry"},
        {"AplacadoCeramico", brtexto_AplacadoCeramico, u"Aplacado cerámico", u"Ceramic panelling"},
        {"BaldosasCeramicas", brtexto_BaldosasCeramicas, u"Baldosas cerámicas", u"Ceramic tiles"},
        {"CapaDrenante", brtexto_CapaDrenante, u"Capa drenante", u"Capa drenante"},
        {"CaraVista", brtexto_CaraVista, u"Cara vista", u"Visible"},
        {"ConAislamientoEntrePlacas", brtexto_ConAislamientoEntrePlacas, u"Con aislamiento entre placas", u"With insulation between boards"},
        {"Enfoscado", brtexto_Enfoscado, u"Enfoscado", u"Render"},
        {"EnfoscadoDeCemento", brtexto_EnfoscadoDeCemento, u"Enfoscado de cemento", u"Cement render"},
        {"GuarnecidoYEnlucidoDeYeso", brtexto_GuarnecidoYEnlucidoDeYeso, u"Guarnecido y enlucido de yeso", u"Guarnecido y enlucido de yeso"},
        {"HojaInterior", brtexto_HojaInterior, u"Hoja interior", u"Hoja interior"},
        {"ParaRevestir", brtexto_ParaRevestir, u"Para revestir", u"To be covered"},
        {"ParedFabricaUnaHoja", brtexto_ParedFabricaUnaHoja, u"Una hoja", u"Una hoja"},
        {"ParedesFabrica", brtexto_ParedesFabrica, u"Fábrica", u"Fábrica"},
        {"PlacasFijadasConAnclajes", brtexto_PlacasFijadasConAnclajes, u"Placas fijadas con anclajes mecánicos", u"Panels fixed with mechanical anchors"},
        {"PlacasYesoLaminado", brtexto_PlacasYesoLaminado, u"Placas de yeso laminado", u"Laminated plasterboards"},
        {"ProyectoEjecucion", brtexto_ProyectoEjecucion, u"Proyecto de ejecución", u"Proyecto de ejecución"},
        {"Revoco", brtexto_Revoco, u"Revoco", u"Lime mortar coating"},
        {"SistemaTrasdosado", brtexto_SistemaTrasdosado, u"Sistema", u"Sistema"},
        {"TrasdosadoAutoportante", brtexto_TrasdosadoAutoportante, u"trasdosado autoportante", u"self-supporting cladding"},
        {"TrasdosadoDirecto", brtexto_TrasdosadoDirecto, u"trasdosado directo", u"trasdosado directo"},
        {"TrasdosadoDirectoConAislamiento", brtexto_TrasdosadoDirectoConAislamiento, u"trasdosado directo con aislamiento incorporado", u"direct cladding with incorporated insulation"},
        {"YesoProyectado", brtexto_YesoProyectado, u"Yeso proyectado / Placa de yeso laminado", u"Yeso proyectado / Placa de yeso laminado"},
};

// Functions with "u_" in their name give a text that the table above also has in 8-bit form, and
// their expected texts must stay equal to those. The remaining ones appear here alone.
const TextoU TEXTOS_U[] = {
        {"u_AplacadoCeramico", brtexto_u_AplacadoCeramico, u"Aplacado cerámico", u"Ceramic panelling"},
        {"BaldosaCeramica", brtexto_BaldosaCeramica, u"Baldosa cerámica", u"Ceramic tile"},
        {"u_BaldosasCeramicas", brtexto_u_BaldosasCeramicas, u"Baldosas cerámicas", u"Ceramic tiles"},
        {"u_CaraVista", brtexto_u_CaraVista, u"Cara vista", u"Visible"},
        {"CarpinteriaExterior", brtexto_CarpinteriaExterior, u"Carpintería exterior", u"External carpentry"},
        {"u_EnfoscadoDeCemento", brtexto_u_EnfoscadoDeCemento, u"Enfoscado de cemento", u"Cement render"},
        {"EvaluacionProyecto", brtexto_EvaluacionProyecto, u"Evaluación de los datos introducidos", u"Evaluation of data entered"},
        {"u_GuarnecidoYEnlucidoDeYeso", brtexto_u_GuarnecidoYEnlucidoDeYeso, u"Guarnecido y enlucido de yeso", u"Guarnecido y enlucido de yeso"},
        {"MorteroMonocapa", brtexto_MorteroMonocapa, u"Mortero monocapa", u"Single layer mortar"},
        {"NivelCalidad", brtexto_NivelCalidad, u"Nivel de calidad general", u"General quality level"},
        {"PiedraNatural", brtexto_PiedraNatural, u"Piedra natural", u"Natural stone"},
        {"u_Revoco", brtexto_u_Revoco, u"Revoco", u"Lime mortar coating"},
        {"Terrazo", brtexto_Terrazo, u"Terrazo", u"Terrazzo"},
        {"Yeso", brtexto_Yeso, u"Yeso", u"Plaster"},
        {"u_YesoProyectado", brtexto_u_YesoProyectado, u"Yeso proyectado / Placa de yeso laminado", u"Yeso proyectado / Placa de yeso laminado"},
};

// The 8-bit text of the current language, in UTF-16.
std::u16string leido(const char* s)
{
    // The conversion uses the language current at this moment, so it must not change between
    // getting the text and reading it.
    return texto_de_idioma(ravomsgs_idioma(), s);
}

// Overload for UTF-16 results, so that the loops treat both tables alike. NULL becomes a marker,
// because building a string from it is undefined.
std::u16string leido(const char16_t* s)
{
    return s != nullptr ? std::u16string(s) : u"<NULL>";
}

// Takes over a new UTF-16 result.
std::u16string tomado(char16_t* s)
{
    // The copy must be made before the string is released on the next line. The caller's own
    // pointer is not cleared, since s is a copy of it, so it must not be used after this call.
    std::u16string r = leido(s);
    widestr_nousar_destruye(&s, ETIQUETA_PRUEBA, __LINE__);
    return r;
}

}  // namespace

TEST_F(TextosElementos, EveryTextInSpanishAndEnglish)
{
    // The language is set once for each pass and every function of both tables is called under it;
    // a text stuck in the first language used would fail in the second pass.
    for (u32 idioma : {u32{RAVOMSGS_ESPANOL}, u32{RAVOMSGS_INGLES}}) {
        ravomsgs_pon_idioma(idioma);
        const bool es = idioma == RAVOMSGS_ESPANOL;
        // The message adds the name and the slot, as the line number alone would not tell which
        // row of the table failed.
        for (const Texto8& t : TEXTOS_8)
            EXPECT_EQ(leido(t.funcion()), es ? t.espanol : t.ingles) << t.nombre << " in slot " << idioma;
        for (const TextoU& t : TEXTOS_U)
            EXPECT_EQ(leido(t.funcion()), es ? t.espanol : t.ingles) << t.nombre << " in slot " << idioma;
    }
    EXPECT_TRUE(captura_.vacia()) << captura_.resumen();
}

// The slots without a text of their own repeat Spanish or English by their fallback.
TEST_F(TextosElementos, OtherLanguagesRepeatTheirFallbackText)
{
    struct Caso {
        u32 idioma;
        std::u16string yeso;
        std::u16string aplacado;
    };
    // Italian and Portuguese repeat the Spanish text, while German, Russian and Chinese repeat the
    // English one. Two texts are enough to show it: one in UTF-16 alone, and one in both forms, so
    // that the two must fall back in the same way.
    const Caso casos[] = {
        {RAVOMSGS_ITALIANO, u"Yeso", u"Aplacado cerámico"},
        {RAVOMSGS_PORTUGUES, u"Yeso", u"Aplacado cerámico"},
        {RAVOMSGS_ALEMAN, u"Plaster", u"Ceramic panelling"},
        {RAVOMSGS_RUSO, u"Plaster", u"Ceramic panelling"},
        {RAVOMSGS_CHINO, u"Plaster", u"Ceramic panelling"},
    };
    for (const Caso& c : casos) {
        ravomsgs_pon_idioma(c.idioma);
        EXPECT_EQ(leido(brtexto_Yeso()), c.yeso) << c.idioma;
        EXPECT_EQ(leido(brtexto_AplacadoCeramico()), c.aplacado) << c.idioma;
        EXPECT_EQ(leido(brtexto_u_AplacadoCeramico()), c.aplacado) << c.idioma;
    }
}

TEST_F(TextosElementos, EightBitAndUtf16FormsAgreeInEveryLanguage)
{
    struct Par {
        const char* nombre;
        const char* (*ocho)();
        const char16_t* (*u)();
    };
    // The seven texts that exist in both forms. A text that gains a second form belongs here as
    // well as in the two tables above.
    const Par pares[] = {
        {"AplacadoCeramico", brtexto_AplacadoCeramico, brtexto_u_AplacadoCeramico},
        {"BaldosasCeramicas", brtexto_BaldosasCeramicas, brtexto_u_BaldosasCeramicas},
        {"CaraVista", brtexto_CaraVista, brtexto_u_CaraVista},
        {"EnfoscadoDeCemento", brtexto_EnfoscadoDeCemento, brtexto_u_EnfoscadoDeCemento},
        {"GuarnecidoYEnlucidoDeYeso", brtexto_GuarnecidoYEnlucidoDeYeso, brtexto_u_GuarnecidoYEnlucidoDeYeso},
        {"Revoco", brtexto_Revoco, brtexto_u_Revoco},
        {"YesoProyectado", brtexto_YesoProyectado, brtexto_u_YesoProyectado},
    };
    // Runs through every slot, including those that repeat another language. No expected text is
    // needed because the two forms are compared with each other; that the text itself is right is
    // checked in the tests above.
    for (u32 slot = 0; slot < RAVOMSGS_NUM_IDIOMAS; ++slot) {
        ravomsgs_pon_idioma(slot);
        for (const Par& p : pares)
            EXPECT_EQ(leido(p.ocho()), leido(p.u())) << p.nombre << " in slot " << slot;
    }
}

TEST_F(TextosElementos, SystemNameGoesIntoTheFormattedText)
{
    struct Caso {
        u32 idioma;
        const char16_t* nombre;
        std::u16string esperado;
    };
    // The place of the name depends on the language: it follows "Sistema" in Spanish and comes
    // first in English, and German uses the English pattern. An empty name and a NULL one both
    // leave '' in the text, so NULL gives a full sentence and no report.
    const Caso casos[] = {
        {RAVOMSGS_ESPANOL, u"Alfa", u"Sistema 'Alfa' de panel de resinas termoendurecibles"},
        {RAVOMSGS_INGLES, u"Alfa", u"'Alfa' system with thermosetting resin panel"},
        {RAVOMSGS_ESPANOL, u"Ñandú 100%", u"Sistema 'Ñandú 100%' de panel de resinas termoendurecibles"},
        // A name that looks like a format is printed as it stands.
        {RAVOMSGS_ESPANOL, u"%s%d%n", u"Sistema '%s%d%n' de panel de resinas termoendurecibles"},
        {RAVOMSGS_ESPANOL, u"", u"Sistema '' de panel de resinas termoendurecibles"},
        {RAVOMSGS_ESPANOL, nullptr, u"Sistema '' de panel de resinas termoendurecibles"},
        {RAVOMSGS_ALEMAN, u"Beta", u"'Beta' system with thermosetting resin panel"},
    };
    for (const Caso& c : casos) {
        ravomsgs_pon_idioma(c.idioma);
        // Each result is a new string, and tomado releases it after copying.
        EXPECT_EQ(tomado(brtexto_SistemaResinasTermoendurecibles(c.nombre)), c.esperado) << c.idioma;
    }
    EXPECT_TRUE(captura_.vacia()) << captura_.resumen();
}

// Each result of the formatter is a string of its own, not a shared buffer.
TEST_F(TextosElementos, FormattedTextsAreOwnedByTheCaller)
{
    // Both strings are made before either is read. With one shared buffer, the second call would
    // overwrite the first text and a would read 'B'.
    char16_t* a = brtexto_SistemaResinasTermoendurecibles(u"A");
    char16_t* b = brtexto_SistemaResinasTermoendurecibles(u"B");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    // After this line a has been released, and after the next one b; neither may be used again.
    EXPECT_EQ(tomado(a), u"Sistema 'A' de panel de resinas termoendurecibles");
    EXPECT_EQ(tomado(b), u"Sistema 'B' de panel de resinas termoendurecibles");
}

TEST_F(TextosElementos, CatalogRecordsNameTheirFileAndEntry)
{
    // entrada is the position given in the record, and numero the figure written between the
    // brackets of the text. They are independent, so each row states both.
    struct Caso {
        catalogo_msg_u_t funcion;
        u32 entrada;
        u32 numero;
    };
    // The numbers run from 37731 to 37762 in the order of the rows, except for cara vista, which
    // has 284063 where 37750 would fall. The steps between entries vary as well, 14 then 16 for
    // instance, so neither value can be worked out from its neighbour.
    const Caso casos[] = {
        {brtexto_msg_aislamiento_fijado_fabrica_u, 1, 37731},
        {brtexto_msg_aislamiento_entre_montantes_u, 15, 37732},
        {brtexto_msg_aislamiento_entre_placas_u, 29, 37733},
        {brtexto_msg_trasdosado_directo_con_aislamiento_u, 43, 37734},
        {brtexto_msg_trasdosado_autoportante_u, 59, 37735},
        {brtexto_msg_placas_yeso_laminado_u, 75, 37736},
        {brtexto_msg_paredes_fabrica_u, 91, 37737},
        {brtexto_msg_capa_drenante_u, 103, 37738},
        {brtexto_msg_trasdosado_directo_u, 117, 37739},
        {brtexto_msg_hoja_interior_u, 131, 37740},
        {brtexto_msg_pared_fabrica_una_hoja_u, 147, 37741},
        {brtexto_msg_terrazo_u, 163, 37742},
        {brtexto_msg_piedra_natural_u, 181, 37743},
        {brtexto_msg_placas_fijadas_con_anclajes_u, 199, 37744},
        {brtexto_msg_baldosa_ceramica_u, 215, 37745},
        {brtexto_msg_baldosas_ceramicas_u, 233, 37746},
        {brtexto_msg_enfoscado_u, 249, 37747},
        {brtexto_msg_yeso_u, 269, 37748},
        {brtexto_msg_enfoscado_de_cemento_u, 289, 37749},
        {brtexto_msg_cara_vista_u, 307, 284063},
        {brtexto_msg_para_revestir_u, 325, 37751},
        {brtexto_msg_carpinteria_exterior_u, 341, 37752},
        {brtexto_msg_aplacado_ceramico_u, 359, 37753},
        {brtexto_msg_sistema_resinas_termoendurecibles_u, 375, 37754},
        {brtexto_msg_mortero_monocapa_u, 391, 37755},
        {brtexto_msg_revoco_u, 407, 37756},
        {brtexto_msg_sistema_trasdosado_u, 427, 37757},
        {brtexto_msg_nivel_calidad_u, 441, 37758},
        {brtexto_msg_proyecto_ejecucion_u, 459, 37759},
        {brtexto_msg_evaluacion_proyecto_u, 475, 37760},
        {brtexto_msg_guarnecido_y_enlucido_de_yeso_u, 493, 37761},
        {brtexto_msg_yeso_proyectado_u, 507, 37762},
    };
    for (const Caso& c : casos) {
        // Zeroed first, so a field left unfilled cannot pass by keeping the value of the previous
        // row.
        tabla_catalogo_msg_u t{};
        // The same address must come back; otherwise the test stops here and does not read a
        // record that may not have been filled.
        ASSERT_EQ(c.funcion(&t), &t);
        // Builds the prefix from the number: 37731 gives "<37731>", 7 characters, and 284063 gives
        // "<284063>", 8. The stored length must follow the digits and cannot be a constant.
        std::string prefijo(1, '<');
        prefijo.append(std::to_string(c.numero)).push_back('>');
        SCOPED_TRACE(prefijo);
        EXPECT_STREQ(t.fichero, "brtexto.msg");
        EXPECT_EQ(t.entrada, c.entrada);
        EXPECT_EQ(t.longitud_prefijo, prefijo.size());
        const std::u16string espanol = t.textos[RAVOMSGS_ESPANOL];
        // The prefix holds just digits and brackets, so widening it character by character gives
        // correct UTF-16. The wording after it is left to the first test, which compares the
        // visible texts.
        EXPECT_EQ(espanol.substr(0, prefijo.size()), std::u16string(prefijo.begin(), prefijo.end()));
    }
}
