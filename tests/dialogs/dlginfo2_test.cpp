// Standard dialogs: notices and questions with "do not show again", the
// automated-test bypass, one-check and multiple-check dialogs, driven by a
// scripted user.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "captura.h"
#include "conductor_prueba.h"
#include "directorio_prueba.h"
#include "dlginfo2.h"
#include "entorno_prueba.h"
#include "ravomsgs.h"
#include "tolvano.h"
#include "tolvawin.h"
#include "widgetry.h"

namespace {

dialogo_t* const PADRE = reinterpret_cast<dialogo_t*>(0x1);  // never dereferenced by the library

// A private store of persistent answers, no test-run variables, Spanish texts.
class Dialogos : public ::testing::Test {
protected:
    void SetUp() override
    {
        fichero_ = dir_.fichero_u("avisos.txt");
        gesaviso_pon_fichero(fichero_.c_str());
        entorno_.quita("RAVOTEST");
        entorno_.quita("PARARTEST");
        entorno_.quita("SESIONES");
        ravomsgs_pon_idioma(RAVOMSGS_ESPANOL);
        msg_olvida_avisos_guardados();
    }
    void TearDown() override
    {
        gesaviso_pon_fichero(nullptr);
        ravomsgs_pon_idioma(RV_ULONG_MAX);
        msg_olvida_avisos_guardados();
    }

    static u16 valor(const char* clave)
    {
        return gesaviso_dame_valor_de_no_volver_a_mostrar(clave, nullptr);
    }

    // A step that ticks (or not) the check box "opcion" and presses a button.
    static ConductorPrueba::Paso responde(bool marca, const char* boton)
    {
        return [marca, boton](dialogo_t* d) {
            comp_t* opcion = dialogo_buscaComponente(d, "opcion");
            ASSERT_NE(opcion, nullptr);
            EXPECT_EQ(comp_getValor(opcion), 0u) << "the box opens unticked";
            EXPECT_EQ(comp_setValor(opcion, marca ? 1 : 0), CIERTO);
            comp_lanzaAccion(dialogo_buscaComponente(d, boton));
        };
    }

    DirectorioPrueba dir_;
    std::u16string fichero_;
    EntornoPrueba entorno_;
};

// ---- Do not show again ----

TEST_F(Dialogos, FirstNoticeShowsTheUntickedBoxAndStoresWhatTheUserLeft)
{
    ConductorPrueba conductor;
    conductor.anade([](dialogo_t* d) {
        comp_t* opcion = dialogo_buscaComponente(d, "opcion");
        ASSERT_NE(opcion, nullptr);
        EXPECT_EQ(comp_tipo(opcion), COMP_CHECK);
        EXPECT_EQ(std::u16string(comp_getTexto_u(opcion)), u"No mostrar este mensaje otra vez");
        EXPECT_EQ(comp_getValor(opcion), 0u);
        comp_t* texto = dialogo_buscaComponente(d, "mensaje texto");
        ASSERT_NE(texto, nullptr);
        EXPECT_EQ(std::u16string(comp_getTexto_u(texto)), u"Obra guardada");
        comp_lanzaAccion(dialogo_getBoton(d, 0));
    });
    conductor.anade(responde(true, "cerrar"));

    EXPECT_EQ(di2_aviso_y_no_volver_a_mostrar_y_titulo_u("aviso.guardado", PADRE, u"Guardar", u"Obra guardada"), 1);
    ASSERT_EQ(conductor.num_vistos(), 1u);
    EXPECT_EQ(conductor.vistos()[0].nombre, "Dialogo con un solo check");
    EXPECT_EQ(conductor.vistos()[0].titulo, u"Guardar");
    EXPECT_EQ(conductor.vistos()[0].padre, PADRE);
    EXPECT_EQ(conductor.vistos()[0].botones.size(), 1u) << "a notice has one closing button";
    EXPECT_EQ(valor("aviso.guardado"), 0) << "left unticked: shown again next time";

    EXPECT_EQ(di2_aviso_y_no_volver_a_mostrar_u("aviso.guardado", PADRE, u"Obra guardada"), 1);
    EXPECT_EQ(conductor.num_vistos(), 2u);
    EXPECT_EQ(conductor.vistos()[1].titulo, u"") << "the notice without title has an empty one";
    EXPECT_NE(valor("aviso.guardado"), 0);

    // Ticked: no dialog any more, and the notice answers 0.
    EXPECT_EQ(di2_aviso_y_no_volver_a_mostrar_u("aviso.guardado", PADRE, u"Obra guardada"), 0);
    EXPECT_EQ(conductor.num_vistos(), 2u);
}

TEST_F(Dialogos, QuestionsAnswerYesNoAndCarryTheBox)
{
    struct Caso {
        const char* boton;  // nullptr: closed without a choice
        bool marca;
        u16 respuesta;
    };
    const Caso casos[] = {
        {"boton1", false, 1},
        {"boton2", false, 0},
        {nullptr, false, 0},
        {"boton1", true, 1},
    };
    int n = 0;
    for (const Caso& caso : casos) {
        const std::string clave = "pregunta." + std::to_string(n++);
        ConductorPrueba conductor;
        conductor.anade([&](dialogo_t* d) {
            EXPECT_EQ(comp_setValor(dialogo_buscaComponente(d, "opcion"), caso.marca), CIERTO);
            if (caso.boton != nullptr)
                comp_lanzaAccion(dialogo_buscaComponente(d, caso.boton));
        });
        EXPECT_EQ(di2_preguntar_y_no_volver_a_mostrar_con_titulo(clave.c_str(), PADRE, u"T", u"¿Borrar?"),
                  caso.respuesta)
            << clave;
        ASSERT_EQ(conductor.num_vistos(), 1u);
        EXPECT_EQ(conductor.vistos()[0].textos_botones, (std::vector<std::u16string>{u"Sí", u"No"}));
        EXPECT_EQ(valor(clave.c_str()), caso.marca ? 1 : 0);
        u16 usable = FALSO;
        EXPECT_EQ(gesaviso_dame_valor_de_no_volver_a_mostrar((clave + "_respuesta").c_str(), &usable), 0)
            << "only the keep-answer variant stores the answer";
    }
    // A question under a ticked key answers 0 without a dialog.
    ConductorPrueba conductor;
    EXPECT_EQ(di2_preguntar_y_no_volver_a_mostrar("pregunta.3", PADRE, u"¿Borrar?"), 0);
    EXPECT_EQ(conductor.num_vistos(), 0u);
}

TEST_F(Dialogos, KeepAnswerQuestionReturnsTheStoredAnswerOnceTicked)
{
    struct Caso {
        const char* boton;
        u16 respuesta;
    };
    for (const Caso& caso : {Caso{"boton1", 1}, Caso{"boton2", 0}}) {
        const std::string clave = std::string("guarda.") + caso.boton;
        ConductorPrueba conductor({responde(true, caso.boton)});
        EXPECT_EQ(di2_preguntar_y_no_volver_a_mostrar_guarda_respuesta_con_titulo(clave.c_str(), PADRE, u"T", u"¿?"),
                  caso.respuesta);
        EXPECT_EQ(valor(clave.c_str()), 1);
        EXPECT_EQ(valor((clave + "_respuesta").c_str()), caso.respuesta);
        EXPECT_EQ(di2_preguntar_y_no_volver_a_mostrar_guarda_respuesta_con_titulo(clave.c_str(), PADRE, u"T", u"¿?"),
                  caso.respuesta);
        EXPECT_EQ(conductor.num_vistos(), 1u) << "the second call shows nothing";
    }
}

TEST_F(Dialogos, KeepAnswerQuestionClosedWithoutChoiceStoresNo)
{
    ConductorPrueba conductor;  // the dialog is left open: it closes as cancelled
    EXPECT_EQ(di2_preguntar_y_no_volver_a_mostrar_guarda_respuesta_con_titulo("sin.eleccion", PADRE, u"T", u"¿?"), 0);
    EXPECT_EQ(conductor.num_vistos(), 1u);
    u16 usable = FALSO;
    EXPECT_EQ(gesaviso_dame_valor_de_no_volver_a_mostrar("sin.eleccion_respuesta", &usable), 0);
    EXPECT_EQ(usable, CIERTO);
}

TEST_F(Dialogos, UnusableKeyShowsTheNoticeWithoutBoxAndStoresNothing)
{
    for (const char* clave : {"", "con=igual", "con\nsalto"}) {
        ConductorPrueba conductor({[](dialogo_t* d) {
            EXPECT_EQ(dialogo_buscaComponente(d, "opcion"), nullptr);
            comp_t* panel = dialogo_buscaComponente(d, "Panel check");
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(panel_numComponentes(comp_comoPanel(panel)), 0u);
            comp_lanzaAccion(dialogo_buscaComponente(d, "boton1"));
        }});
        EXPECT_EQ(di2_preguntar_y_no_volver_a_mostrar_guarda_respuesta_con_titulo(clave, PADRE, u"T", u"¿?"), 1);
        EXPECT_EQ(conductor.num_vistos(), 1u);
    }
    EXPECT_TRUE(DirectorioPrueba::lee_bytes(dir_.fichero("avisos.txt")).empty()) << "nothing stored";
}

TEST_F(Dialogos, NullKeyOrParentIsReportedAndTheNoticeStillShows)
{
    CapturaInformes captura;
    ConductorPrueba conductor({ConductorPrueba::pulsa("cerrar"), ConductorPrueba::pulsa("cerrar")});
    EXPECT_EQ(di2_aviso_y_no_volver_a_mostrar_u(nullptr, PADRE, u"Hola"), 1);
    EXPECT_TRUE(captura.contiene("(clave) != NULL")) << captura.resumen();
    EXPECT_EQ(di2_aviso_y_no_volver_a_mostrar_u("sin.padre", nullptr, u"Hola"), 1);
    EXPECT_TRUE(captura.contiene("(dlgPadre) != NULL")) << captura.resumen();
    EXPECT_EQ(conductor.num_vistos(), 2u);
}

// ---- Automated test runs ----

TEST_F(Dialogos, TestRunBypassDependsOnTheThreeVariables)
{
    struct Caso {
        const char* otra;  // set together with RAVOTEST
        bool mostrado;
    };
    for (const Caso& caso : {Caso{nullptr, false}, Caso{"PARARTEST", true}, Caso{"SESIONES", true}}) {
        EntornoPrueba entorno;
        entorno.pon("RAVOTEST", "");
        if (caso.otra != nullptr)
            entorno.pon(caso.otra, "1");
        msg_olvida_avisos_guardados();
        ConductorPrueba conductor({ConductorPrueba::pulsa("boton2"), ConductorPrueba::pulsa("boton2")});
        u16 marca = 0;

        const u16 r1 = di2_dialogoCheck(PADRE, "T", "Mensaje de 8 bits", "Marca", &marca);
        const u16 r2 = di2_preguntar_y_no_volver_a_mostrar_guarda_respuesta_con_titulo("bypass", PADRE, u"T", u"¿?");
        EXPECT_EQ(conductor.num_vistos(), caso.mostrado ? 2u : 0u);
        EXPECT_EQ(r1, caso.mostrado ? 0 : 1) << "bypassed questions answer Yes";
        EXPECT_EQ(r2, caso.mostrado ? 0 : 1);
        EXPECT_EQ(valor("bypass"), 0);
        EXPECT_EQ(valor("bypass_respuesta"), r2);
        ASSERT_EQ(msg_num_avisos_guardados(), 2u);
        EXPECT_STREQ(msg_aviso_guardado(0), "Mensaje de 8 bits");
        EXPECT_EQ(msg_aviso_guardado(1), nullptr) << "UTF-16 notices record no 8-bit text";
    }
}

TEST_F(Dialogos, DialogsWithoutBypassAreShownInTestRuns)
{
    EntornoPrueba entorno;
    entorno.pon("RAVOTEST", "1");
    ConductorPrueba conductor;
    u16 a = 0;
    di2_check_t checks[] = {{u"A", &a}};
    EXPECT_EQ(di2_dialogoCheckMultiple_u(PADRE, u"T", 1, checks), 0);
    EXPECT_EQ(di2_dialogoCheckConValorDefecto_u(PADRE, u"T", u"M", u"C", &a, 1, nullptr), 0);
    EXPECT_EQ(conductor.num_vistos(), 2u);
    EXPECT_EQ(msg_num_avisos_guardados(), 0u);
}

// ---- One-check dialogs ----

TEST_F(Dialogos, OneCheckDialogsBindTheirBoxAndAnswer)
{
    u16 resultado = 0;
    ConductorPrueba conductor({[](dialogo_t* d) {
                                   comp_t* opcion = dialogo_buscaComponente(d, "opcion");
                                   EXPECT_EQ(std::u16string(comp_getTexto_u(opcion)), u"Años");
                                   EXPECT_EQ(std::u16string(comp_getTexto_u(dialogo_buscaComponente(d, "mensaje texto"))),
                                             u"Señal");
                                   comp_setValor(opcion, 1);
                                   comp_lanzaAccion(dialogo_buscaComponente(d, "boton2"));
                               },
                               [](dialogo_t* d) {
                                   comp_setValor(dialogo_buscaComponente(d, "opcion"), 0);
                                   comp_lanzaAccion(dialogo_buscaComponente(d, "boton1"));
                               },
                               [](dialogo_t* d) {
                                   comp_setValor(dialogo_buscaComponente(d, "opcion"), 1);
                                   comp_lanzaAccion(dialogo_getBoton(d, 0));
                               }});
    EXPECT_EQ(di2_dialogoCheck(PADRE, "Ma\xF1" "ana", "Se\xF1" "al", "A\xF1os", &resultado), 0);
    EXPECT_EQ(resultado, 1);
    EXPECT_EQ(conductor.vistos()[0].titulo, u"Mañana") << "the 8-bit title is shown converted";
    EXPECT_EQ(dlginfo2_dialogoCheck(PADRE, u"T", u"M", u"C", &resultado), 1);
    EXPECT_EQ(resultado, 0);
    EXPECT_EQ(di2_dialogoCheckSinBotonCancelar_u(PADRE, u"T", u"M", u"C", &resultado), 1);
    EXPECT_EQ(resultado, 1);
    EXPECT_EQ(conductor.vistos()[2].botones.size(), 1u);
}

TEST_F(Dialogos, OneCheckDialogArgumentsAreReported)
{
    CapturaInformes captura;
    ConductorPrueba conductor;
    u16 r = 0;
    EXPECT_EQ(dlginfo2_dialogoCheck(PADRE, u"T", u"M", u"C", nullptr), 0);
    EXPECT_TRUE(captura.contiene("(resultado) != NULL")) << captura.resumen();
    EXPECT_EQ(conductor.num_vistos(), 0u);
    captura.limpia();
    EXPECT_EQ(di2_dialogoCheck(PADRE, "T", nullptr, "C", &r), 0);
    EXPECT_TRUE(captura.contiene("mensaje != NULL || mensaje_u != NULL")) << captura.resumen();
    EXPECT_EQ(conductor.num_vistos(), 1u) << "the dialog still runs, without message";
}

TEST_F(Dialogos, CheckWithDefaultRunsTheOptionsDialogAndPassesItsData)
{
    u16 valor_check = 0;
    int dato = 7;
    ConductorPrueba conductor({[&](dialogo_t* d) {
        comp_t* opcion = dialogo_buscaComponente(d, "opcion");
        ASSERT_NE(opcion, nullptr);
        EXPECT_EQ(comp_getDatoDefecto(opcion), &dato);
        double defecto = 0;
        EXPECT_EQ(comp_getValorDefecto(opcion, &defecto), CIERTO);
        EXPECT_EQ(defecto, 1.0);
        comp_lanzaAccion(dialogo_buscaComponente(d, "defecto"));
        EXPECT_EQ(valor_check, 1) << "the defaults button puts the default back";
        comp_lanzaAccion(dialogo_buscaComponente(d, "aceptar"));
    }});
    EXPECT_EQ(di2_dialogoCheckConValorDefecto_u(nullptr, u"T", u"M", u"C", &valor_check, 1, &dato), 1);
    EXPECT_EQ(conductor.vistos()[0].nombre, "Dialogo con un solo check");
}

// ---- Multiple checks ----

TEST_F(Dialogos, MultipleChecksWithoutTextShowOnlyTheBoxes)
{
    u16 v[3] = {0, 1, 0};
    di2_check_t checks[] = {{u"A", &v[0]}, {u"B", &v[1]}, {u"C", &v[2]}};
    ConductorPrueba conductor({[](dialogo_t* d) {
                                   EXPECT_EQ(dialogo_buscaComponente(d, "dialogo informacion"), nullptr);
                                   EXPECT_EQ(dialogo_buscaComponente(d, "icono"), nullptr);
                                   panel_t* p = dialogo_getPanel(d);
                                   EXPECT_STREQ(comp_getNombre(panel_comoComp(p)), "panel principal de multiple checks");
                                   ASSERT_EQ(panel_numComponentes(p), 3u);
                                   EXPECT_EQ(std::u16string(comp_getTexto_u(panel_getComponente(p, 2))), u"C");
                                   comp_setValor(panel_getComponente(p, 0), 1);
                                   comp_setValor(panel_getComponente(p, 1), 0);
                                   comp_lanzaAccion(dialogo_buscaComponente(d, "aceptar"));
                               },
                               ConductorPrueba::pulsa("cancelar")});
    EXPECT_EQ(di2_dialogoCheckMultiple(PADRE, "T", 3, checks), 1);
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[1], 0);
    EXPECT_EQ(conductor.vistos()[0].nombre, "Dialogo multiples checks");
    EXPECT_EQ(di2_dialogoCheckMultiple_u(PADRE, u"T", 3, checks), 0);
}

TEST_F(Dialogos, MultipleChecksWithTextSitInTheInformationPanel)
{
    u16 v = 0;
    di2_check_t checks[] = {{u"A", &v}};
    ConductorPrueba conductor({[](dialogo_t* d) {
        panel_t* info = dialogo_getPanel(d);
        EXPECT_STREQ(comp_getNombre(panel_comoComp(info)), "dialogo informacion");
        EXPECT_EQ(panel_tipoDisposicion(info), DISPOSICION_GRID);
        EXPECT_EQ(panel_filasGrid(info), 2u);
        EXPECT_EQ(panel_columnasGrid(info), 2u);
        struct Celda {
            const char* nombre;
            u32 fila, columna;
        };
        for (const Celda& c : {Celda{"icono", 0, 0}, Celda{"mensaje texto", 0, 1},
                               Celda{"panel principal de multiple checks", 1, 1}}) {
            u32 f = 9, col = 9;
            EXPECT_EQ(comp_getCelda(dialogo_buscaComponente(d, c.nombre), &f, &col), CIERTO) << c.nombre;
            EXPECT_EQ(f, c.fila) << c.nombre;
            EXPECT_EQ(col, c.columna) << c.nombre;
        }
        panel_t* icono = comp_comoPanel(dialogo_buscaComponente(d, "icono"));
        ASSERT_EQ(panel_numComponentes(icono), 1u);
        EXPECT_EQ(stimagen_getNumero(panel_getComponente(icono, 0)), 3u);
        EXPECT_EQ(std::u16string(comp_getTexto_u(dialogo_buscaComponente(d, "mensaje texto"))), u"Elija");
    }});
    EXPECT_EQ(di2_dialogoCheckMultipleConTexto_u(PADRE, u"T", u"Elija", 1, checks), 0);
    EXPECT_EQ(conductor.num_vistos(), 1u);
}

TEST_F(Dialogos, ColumnsAreFilledDownwardsWithTheirOwnRowCount)
{
    struct Caso {
        u32 num, columnas, filas;
        std::vector<std::pair<u32, u32>> celdas;
    };
    const Caso casos[] = {
        {7, 3, 3, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}}},
        {4, 2, 3, {{0, 0}, {1, 0}, {2, 0}, {0, 1}}},
        {6, 2, 4, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}}},
    };
    for (const Caso& caso : casos) {
        std::vector<u16> v(caso.num, 0);
        std::vector<di2_check_t> checks;
        for (u32 i = 0; i < caso.num; ++i)
            checks.push_back({u"x", &v[i]});
        ConductorPrueba conductor({[&](dialogo_t* d) {
            panel_t* p = dialogo_getPanel(d);
            EXPECT_EQ(panel_filasGrid(p), caso.filas);
            EXPECT_EQ(panel_columnasGrid(p), caso.columnas);
            ASSERT_EQ(panel_numComponentes(p), caso.num);
            for (u32 i = 0; i < caso.num; ++i) {
                u32 f = 0, c = 0;
                comp_getCelda(panel_getComponente(p, i), &f, &c);
                EXPECT_EQ(std::make_pair(f, c), caso.celdas[i]) << caso.num << " items, item " << i;
            }
        }});
        di2_dialogoCheckMultipleNumColumnas_u(PADRE, u"T", caso.num, checks.data(), caso.columnas);
    }
}

TEST_F(Dialogos, MultipleCheckArgumentsAreReported)
{
    u16 v = 0;
    di2_check_t checks[] = {{u"A", &v}};
    di2_check_con_defecto_t con_defecto[] = {{u"A", &v, 1, nullptr}};
    struct Caso {
        const char* condicion;
        std::function<u16()> llamada;
        bool muestra;
    };
    const std::vector<Caso> casos = {
        {"(dlgPadre) != NULL", [&] { return di2_dialogoCheckMultiple_u(nullptr, u"T", 1, checks); }, true},
        {"(titulo) != NULL", [&] { return di2_dialogoCheckMultiple(PADRE, nullptr, 1, checks); }, false},
        {"(texto) != NULL", [&] { return di2_dialogoCheckMultipleConTexto(PADRE, "T", nullptr, 1, checks); }, false},
        {"(texto) != NULL", [&] { return di2_dialogoCheckMultipleConTexto_u(PADRE, u"T", nullptr, 1, checks); }, false},
        {"(texto) != NULL",
         [&] { return di2_dialogoCheckMultipleConTextoOpciones_u(PADRE, u"T", nullptr, 1, con_defecto); }, false},
        {"(checks) != NULL", [&] { return di2_dialogoCheckMultiple_u(PADRE, u"T", 2, nullptr); }, false},
        {"num_columnas > 0", [&] { return di2_dialogoCheckMultipleNumColumnas_u(PADRE, u"T", 1, checks, 0); }, true},
    };
    for (const Caso& caso : casos) {
        CapturaInformes captura;
        ConductorPrueba conductor;
        EXPECT_EQ(caso.llamada(), 0);
        EXPECT_TRUE(captura.contiene(caso.condicion)) << caso.condicion << "\n" << captura.resumen();
        EXPECT_EQ(conductor.num_vistos(), caso.muestra ? 1u : 0u) << caso.condicion;
    }
}

TEST_F(Dialogos, OptionsMultipleChecksResetToTheirDefaults)
{
    u16 v[2] = {0, 1};
    int dato = 0;
    di2_check_con_defecto_t checks[] = {{u"A", &v[0], 1, &dato}, {u"B", &v[1], 0, nullptr}};
    ConductorPrueba conductor({[&](dialogo_t* d) {
        comp_t* primero = dialogo_buscaComponente(d, "check");
        EXPECT_EQ(comp_getDatoDefecto(primero), &dato);
        comp_lanzaAccion(dialogo_buscaComponente(d, "defecto"));
        comp_lanzaAccion(dialogo_buscaComponente(d, "aceptar"));
    }});
    EXPECT_EQ(di2_dialogoCheckMultipleConTextoOpciones_u(PADRE, u"T", u"Texto", 2, checks), 1);
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[1], 0);
    EXPECT_EQ(conductor.vistos()[0].nombre, "Dialogo multiples checks");
}

}  // namespace
