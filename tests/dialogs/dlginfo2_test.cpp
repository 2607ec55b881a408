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
#include "listvec.h"
#include "ravostr.h"
#include "widgetry.h"

namespace {

// Being non-null, it passes the checks for a missing parent, and its address can be compared with
// the padre recorded by the conductor.
dialogo_t* const PADRE = reinterpret_cast<dialogo_t*>(0x1);  // never dereferenced by the library

// A private store of persistent answers, no test-run variables, Spanish texts.
class Dialogos : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The path is kept in a member so that the pointer given to gesaviso_pon_fichero stays
        // valid until TearDown has withdrawn it.
        fichero_ = dir_.fichero_u("avisos.txt");
        gesaviso_pon_fichero(fichero_.c_str());
        // With RAVOTEST set in the surrounding environment, several dialogs would answer by
        // themselves and the scripted steps would never run.
        entorno_.quita("RAVOTEST");
        entorno_.quita("PARARTEST");
        entorno_.quita("SESIONES");
        ravomsgs_pon_idioma(RAVOMSGS_ESPANOL);
        // The recorded notices are global, so leftovers from an earlier test would spoil the
        // counts of msg_num_avisos_guardados.
        msg_olvida_avisos_guardados();
    }
    void TearDown() override
    {
        // Google Test calls TearDown before it destroys the fixture, so the store lets go of the
        // file name while fichero_ and dir_ still exist.
        gesaviso_pon_fichero(nullptr);
        ravomsgs_pon_idioma(RV_ULONG_MAX);
        msg_olvida_avisos_guardados();
    }

    // Passes no flag for "usable", so a result of 0 does not tell a stored 0 from a key that was
    // never stored. Tests that need the difference call the function directly.
    static u16 valor(const char* clave)
    {
        return gesaviso_dame_valor_de_no_volver_a_mostrar(clave, nullptr);
    }

    // A step that ticks (or not) the check box "opcion" and presses a button.
    static ConductorPrueba::Paso responde(bool marca, const char* boton)
    {
        // The box is set before the button is pressed, because the button ends the dialog. If the
        // box is missing, the assertion leaves only this step: no button is pressed and the dialog
        // closes as cancelled. The name in boton is held as a pointer, so it must outlive the
        // step.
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
    // The first step leaves the box alone and closes through the button at position 0; the second
    // one, added below, ticks it and finds the button by name. Both ways of closing must answer 1.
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
    // Stops the test here if no dialog was seen, since the next lines index the list.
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
    // The count tells a suppressed notice from one that was shown and left without an answer.
    EXPECT_EQ(conductor.num_vistos(), 2u);
}

TEST_F(Dialogos, TheBoxTextIsInTheUsersLanguage)
{
    ravomsgs_pon_idioma(RAVOMSGS_INGLES);
    // The step only reads the captions and presses nothing, so the dialog closes without a choice;
    // the answer of the call is not looked at.
    ConductorPrueba conductor({[](dialogo_t* d) {
        EXPECT_EQ(std::u16string(comp_getTexto_u(dialogo_buscaComponente(d, "opcion"))),
                  u"Do not show this message again");
        EXPECT_EQ(std::u16string(comp_getTexto_u(dialogo_buscaComponente(d, "boton1"))), u"Yes");
    }});
    di2_preguntar_y_no_volver_a_mostrar("idioma", PADRE, u"?");
    EXPECT_EQ(conductor.num_vistos(), 1u);
}

TEST_F(Dialogos, QuestionsAnswerYesNoAndCarryTheBox)
{
    struct Caso {
        const char* boton;  // nullptr: closed without a choice
        bool marca;
        u16 respuesta;
    };
    // The stored tick must follow the box and the answer must follow the button. Closing without a
    // choice answers 0, the same as "No".
    const Caso casos[] = {
        {"boton1", false, 1},
        {"boton2", false, 0},
        {nullptr, false, 0},
        {"boton1", true, 1},
    };
    int n = 0;
    for (const Caso& caso : casos) {
        // Each case gets its own key, "pregunta.0" to "pregunta.3", because a ticked key would
        // keep later dialogs from showing. Only the last one is ticked, and it is used again after
        // the loop.
        const std::string clave = "pregunta." + std::to_string(n++);
        ConductorPrueba conductor;
        conductor.anade([&](dialogo_t* d) {
            EXPECT_EQ(comp_setValor(dialogo_buscaComponente(d, "opcion"), caso.marca), CIERTO);
            // The box has been set by now, so the case without a button closes the dialog with the
            // box in a known state.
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
    // The user had answered 1 under this key, yet the call gives 0: this variant remembers that
    // the question is hidden, not what was answered.
    EXPECT_EQ(di2_preguntar_y_no_volver_a_mostrar("pregunta.3", PADRE, u"¿Borrar?"), 0);
    EXPECT_EQ(conductor.num_vistos(), 0u);
}

TEST_F(Dialogos, KeepAnswerQuestionReturnsTheStoredAnswerOnceTicked)
{
    struct Caso {
        const char* boton;
        u16 respuesta;
    };
    // Both buttons are tried with the box ticked, each under its own key, so that the stored
    // answer of one cannot serve the other.
    for (const Caso& caso : {Caso{"boton1", 1}, Caso{"boton2", 0}}) {
        const std::string clave = std::string("guarda.") + caso.boton;
        ConductorPrueba conductor({responde(true, caso.boton)});
        EXPECT_EQ(di2_preguntar_y_no_volver_a_mostrar_guarda_respuesta_con_titulo(clave.c_str(), PADRE, u"T", u"¿?"),
                  caso.respuesta);
        EXPECT_EQ(valor(clave.c_str()), 1);
        EXPECT_EQ(valor((clave + "_respuesta").c_str()), caso.respuesta);
        EXPECT_EQ(di2_preguntar_y_no_volver_a_mostrar_guarda_respuesta_con_titulo(clave.c_str(), PADRE, u"T", u"¿?"),
                  caso.respuesta);
        // For "boton2" both calls give 0, which a dialog left open would give too. The count is
        // what shows that the second answer came from the store.
        EXPECT_EQ(conductor.num_vistos(), 1u) << "the second call shows nothing";
    }
}

TEST_F(Dialogos, KeepAnswerQuestionClosedWithoutChoiceStoresNo)
{
    ConductorPrueba conductor;  // the dialog is left open: it closes as cancelled
    EXPECT_EQ(di2_preguntar_y_no_volver_a_mostrar_guarda_respuesta_con_titulo("sin.eleccion", PADRE, u"T", u"¿?"), 0);
    EXPECT_EQ(conductor.num_vistos(), 1u);
    u16 usable = FALSO;
    // The value 0 alone would also fit a missing entry; the flag usable proves that the "No" was
    // really written.
    EXPECT_EQ(gesaviso_dame_valor_de_no_volver_a_mostrar("sin.eleccion_respuesta", &usable), 0);
    EXPECT_EQ(usable, CIERTO);
}

TEST_F(Dialogos, UnusableKeyShowsTheNoticeWithoutBoxAndStoresNothing)
{
    // With a key that cannot be stored the question still works: "boton1" answers 1. The panel for
    // the box exists but stays empty, so code that looks for "opcion" must expect null.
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
    // The file is read directly, because asking for the value would give 0 whether or not
    // something had been written.
    EXPECT_TRUE(DirectorioPrueba::lee_bytes(dir_.fichero("avisos.txt")).empty()) << "nothing stored";
}

TEST_F(Dialogos, NullKeyOrParentIsReportedAndTheNoticeStillShows)
{
    CapturaInformes captura;
    // One step for each call. Both notices must appear and be closed, since a missing key or
    // parent is reported but does not stop the dialog.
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
    // RAVOTEST alone suppresses the dialogs; adding either PARARTEST or SESIONES shows them again.
    for (const Caso& caso : {Caso{nullptr, false}, Caso{"PARARTEST", true}, Caso{"SESIONES", true}}) {
        EntornoPrueba entorno;
        // An empty value is enough: what counts is that the variable is set, not its content.
        entorno.pon("RAVOTEST", "");
        if (caso.otra != nullptr)
            entorno.pon(caso.otra, "1");
        msg_olvida_avisos_guardados();
        // The steps press "boton2", so a shown dialog answers 0 while a bypassed one answers 1,
        // and the two paths cannot be confused. In the bypassed round both steps stay unused.
        ConductorPrueba conductor({ConductorPrueba::pulsa("boton2"), ConductorPrueba::pulsa("boton2")});
        u16 marca = 0;

        const u16 r1 = di2_dialogoCheck(PADRE, "T", "Mensaje de 8 bits", "Marca", &marca);
        const u16 r2 = di2_preguntar_y_no_volver_a_mostrar_guarda_respuesta_con_titulo("bypass", PADRE, u"T", u"¿?");
        EXPECT_EQ(conductor.num_vistos(), caso.mostrado ? 2u : 0u);
        EXPECT_EQ(r1, caso.mostrado ? 0 : 1) << "bypassed questions answer Yes";
        EXPECT_EQ(r2, caso.mostrado ? 0 : 1);
        // The key serves all three rounds, which works only because the box is never ticked. The
        // answer is stored in each round, so the bypassed one writes 1 under "bypass_respuesta".
        EXPECT_EQ(valor("bypass"), 0);
        EXPECT_EQ(valor("bypass_respuesta"), r2);
        // Both calls leave a record whether or not their dialog was shown. The assertion protects
        // the two indexed reads that follow.
        ASSERT_EQ(msg_num_avisos_guardados(), 2u);
        EXPECT_STREQ(msg_aviso_guardado(0), "Mensaje de 8 bits");
        EXPECT_EQ(msg_aviso_guardado(1), nullptr) << "UTF-16 notices record no 8-bit text";
    }
}

TEST_F(Dialogos, DialogsWithoutBypassAreShownInTestRuns)
{
    EntornoPrueba entorno;
    entorno.pon("RAVOTEST", "1");
    // Without steps each dialog is left open and answers 0, so the count of 2 is the proof that
    // RAVOTEST did not suppress them.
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
    // One step per call, in the order of the calls: "boton2" answers 0, "boton1" answers 1, and
    // the single button of the last dialog answers 1.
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
    // The 8-bit texts use one byte for each accented letter. The literals are split after \xF1
    // where an "a" follows, because the compiler would read that letter as another hex digit;
    // "A\xF1os" needs no split.
    EXPECT_EQ(di2_dialogoCheck(PADRE, "Ma\xF1" "ana", "Se\xF1" "al", "A\xF1os", &resultado), 0);
    // The box is written to the result even though the question was answered with "No": the return
    // value is 0 while the box gives 1.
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
    // A missing result variable stops the dialog, but a missing message does not. The 0 here comes
    // from the dialog being left open, as the conductor has no steps.
    EXPECT_EQ(di2_dialogoCheck(PADRE, "T", nullptr, "C", &r), 0);
    EXPECT_TRUE(captura.contiene("mensaje != NULL || mensaje_u != NULL")) << captura.resumen();
    EXPECT_EQ(conductor.num_vistos(), 1u) << "the dialog still runs, without message";
}

TEST_F(Dialogos, CheckWithDefaultRunsTheOptionsDialogAndPassesItsData)
{
    // Starts at 0 while the default is 1, so pressing the defaults button has a visible effect.
    u16 valor_check = 0;
    int dato = 7;
    ConductorPrueba conductor({[&](dialogo_t* d) {
        comp_t* opcion = dialogo_buscaComponente(d, "opcion");
        ASSERT_NE(opcion, nullptr);
        // The caller's data is compared by address: it must reach the component as the same
        // pointer.
        EXPECT_EQ(comp_getDatoDefecto(opcion), &dato);
        double defecto = 0;
        EXPECT_EQ(comp_getValorDefecto(opcion, &defecto), CIERTO);
        EXPECT_EQ(defecto, 1.0);
        comp_lanzaAccion(dialogo_buscaComponente(d, "defecto"));
        // Checked before "aceptar" is pressed, so the defaults button must write to the bound
        // variable at once and not wait for acceptance.
        EXPECT_EQ(valor_check, 1) << "the defaults button puts the default back";
        comp_lanzaAccion(dialogo_buscaComponente(d, "aceptar"));
    }});
    EXPECT_EQ(di2_dialogoCheckConValorDefecto_u(nullptr, u"T", u"M", u"C", &valor_check, 1, &dato), 1);
    EXPECT_EQ(conductor.vistos()[0].nombre, "Dialogo con un solo check");
}

// ---- Multiple checks ----

TEST_F(Dialogos, MultipleChecksWithoutTextShowOnlyTheBoxes)
{
    // The second box starts ticked and the first unticked; the step inverts both, so a value that
    // is not written back is noticed in either direction.
    u16 v[3] = {0, 1, 0};
    di2_check_t checks[] = {{u"A", &v[0]}, {u"B", &v[1]}, {u"C", &v[2]}};
    ConductorPrueba conductor({[](dialogo_t* d) {
                                   EXPECT_EQ(dialogo_buscaComponente(d, "dialogo informacion"), nullptr);
                                   EXPECT_EQ(dialogo_buscaComponente(d, "icono"), nullptr);
                                   panel_t* p = dialogo_getPanel(d);
                                   // Without a text, the panel with the boxes is itself the main
                                   // panel of the dialog; with a text it sits inside "dialogo
                                   // informacion".
                                   EXPECT_STREQ(comp_getNombre(panel_comoComp(p)), "panel principal de multiple checks");
                                   ASSERT_EQ(panel_numComponentes(p), 3u);
                                   EXPECT_EQ(std::u16string(comp_getTexto_u(panel_getComponente(p, 2))), u"C");
                                   comp_setValor(panel_getComponente(p, 0), 1);
                                   comp_setValor(panel_getComponente(p, 1), 0);
                                   comp_lanzaAccion(dialogo_buscaComponente(d, "aceptar"));
                               },
                               ConductorPrueba::pulsa("cancelar")});
    // Only the title is 8-bit in this variant; the captions in checks are UTF-16 for both calls.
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
        // The main panel is a grid of 2 by 2 cells: the icon at row 0, column 0, the text beside
        // it, and the boxes at row 1, column 1, so that they line up under the text.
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
            // 9 lies outside the grid, so a cell that is not filled in fails the comparison.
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
    // The number of rows is num / columnas + 1 in whole numbers: 7 boxes in 3 columns give 3 rows,
    // and 4 in 2 also give 3, one more than an even split would need. Box i then sits in row i %
    // filas and column i / filas, so with 4 boxes the last one, i = 3, lands in row 0 of column 1.
    const Caso casos[] = {
        {7, 3, 3, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}}},
        {4, 2, 3, {{0, 0}, {1, 0}, {2, 0}, {0, 1}}},
        {6, 2, 4, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}}},
    };
    for (const Caso& caso : casos) {
        // Created at full size and not resized later, because each check keeps a pointer to its
        // element.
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
        // The step presses nothing, so the dialog ends as cancelled; only the layout seen inside
        // the step matters.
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
        // Tells a problem that is merely reported from one that also stops the dialog. A null
        // parent or zero columns still show it, while a missing title, text or list of checks does
        // not.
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
        // A new capture for each case, since "(texto) != NULL" appears several times and a report
        // left from an earlier case would satisfy a later one.
        CapturaInformes captura;
        ConductorPrueba conductor;
        // Holds for both kinds of case: a stopped call gives 0, and a dialog that is shown has no
        // step to accept it.
        EXPECT_EQ(caso.llamada(), 0);
        EXPECT_TRUE(captura.contiene(caso.condicion)) << caso.condicion << "\n" << captura.resumen();
        EXPECT_EQ(conductor.num_vistos(), caso.muestra ? 1u : 0u) << caso.condicion;
    }
}

TEST_F(Dialogos, OptionsMultipleChecksResetToTheirDefaults)
{
    u16 v[2] = {0, 1};
    int dato = 0;
    // Both defaults are the opposite of the starting values, 0 against 1 and 1 against 0, so the
    // reset must change both variables.
    di2_check_con_defecto_t checks[] = {{u"A", &v[0], 1, &dato}, {u"B", &v[1], 0, nullptr}};
    ConductorPrueba conductor({[&](dialogo_t* d) {
        // The search by name must give the box of the first entry, the only one that carries the
        // address of dato.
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

// ---- Menus ----

TEST_F(Dialogos, MenusNumberTheirOptionsFromOneAndExitGivesZero)
{
    const char16_t* opciones[] = {u"Abrir", u"Guardar", u"Cerrar"};
    struct Caso {
        ConductorPrueba::Paso paso;
        u32 resultado;
    };
    // Builds a step that presses the option at position i, counted from 0. The menu answers with i
    // + 1, which keeps 0 free for "nothing chosen".
    const auto elige = [](u32 i) {
        return [i](dialogo_t* d) {
            panel_t* interior = comp_comoPanel(dialogo_buscaComponente(d, "menuOpcionesInterior"));
            comp_lanzaAccion(panel_getComponente(interior, i));
        };
    };
    // The last four rows leave the menu without choosing: the exit button, Escape, closing the
    // window, and no action at all.
    const Caso casos[] = {
        {elige(0), 1},
        {elige(1), 2},
        {elige(2), 3},
        {ConductorPrueba::pulsa("botonCancelar"), 0},
        {[](dialogo_t* d) { dialogo_pulsaEscape(d); }, 0},
        {[](dialogo_t* d) { dialogo_cierraVentana(d); }, 0},
        {ConductorPrueba::nada(), 0},
    };
    for (const Caso& caso : casos) {
        CapturaInformes captura;
        ConductorPrueba conductor({caso.paso});
        EXPECT_EQ(di2_dialogoMenu_u(PADRE, u"Archivo", 3, opciones), caso.resultado);
        // Leaving a menu without a choice is a normal end and must not be reported, unlike in the
        // dialog with configurable buttons.
        EXPECT_TRUE(captura.vacia()) << captura.resumen();
        ASSERT_EQ(conductor.num_vistos(), 1u);
        EXPECT_EQ(conductor.vistos()[0].nombre, "menuOpciones");
    }
}

TEST_F(Dialogos, MenuButtonsCarryCaptionsExitTextAndAccessLetters)
{
    // Both arrays hold the same captions, 8-bit and UTF-16, so one step can check either variant.
    const char* opciones8[] = {"A\xF1o", "Mes"};
    const char16_t* opciones[] = {u"Año", u"Mes"};
    ConductorPrueba conductor;
    // Builds the step shared by the menu variants. The argument letras says whether access letters
    // are expected, which is the case only for di2_dialogoMenuConLetraAcceso_u. It ends by
    // pressing the second option, hence the answers of 2.
    const auto mira = [](bool letras) {
        return [letras](dialogo_t* d) {
            panel_t* interior = comp_comoPanel(dialogo_buscaComponente(d, "menuOpcionesInterior"));
            comp_t* primero = panel_getComponente(interior, 0);
            EXPECT_STREQ(comp_getNombre(primero), "botonMenu");
            EXPECT_EQ(std::u16string(comp_getTexto_u(primero)), u"Año");
            EXPECT_EQ(boton_getLetraAcceso(primero), letras ? CIERTO : FALSO);
            EXPECT_EQ(comp_getAyuda_u(primero), nullptr);
            EXPECT_EQ(std::u16string(comp_getTexto_u(dialogo_buscaComponente(d, "botonCancelar"))), u"Salir");
            EXPECT_EQ(dialogo_getEscapeCancela(d), CIERTO);
            comp_lanzaAccion(panel_getComponente(interior, 1));
        };
    };
    conductor.anade(mira(false));
    conductor.anade(mira(true));
    EXPECT_EQ(di2_dialogoMenu(PADRE, "T", 2, opciones8), 2);
    EXPECT_EQ(di2_dialogoMenuConLetraAcceso_u(PADRE, u"T", 2, opciones), 2);

    // The array belongs to the test: the menu only reads it, and the test destroys it after
    // checking that its two elements are still there.
    CADENA_u array = arr_CreaCADENA_u(0);
    arr_AppendCADENA_u(array, u"Año");
    arr_AppendCADENA_u(array, u"Mes");
    conductor.anade(mira(false));
    EXPECT_EQ(di2_dialogoMenuArrayCadenas(PADRE, u"T", array), 2);
    EXPECT_EQ(arr_NumElemsCADENA_u(array), 2u) << "the caller's array is left alone";
    arr_DestruyeCADENA_u(&array);

    // Changed only after the Spanish checks, which expect "Salir". The last menu is left open and
    // therefore answers 0.
    ravomsgs_pon_idioma(RAVOMSGS_INGLES);
    conductor.anade([](dialogo_t* d) {
        EXPECT_EQ(std::u16string(comp_getTexto_u(dialogo_buscaComponente(d, "botonCancelar"))), u"Exit");
    });
    EXPECT_EQ(di2_dialogoMenu_u(PADRE, u"T", 2, opciones), 0);
}

TEST_F(Dialogos, MainApplicationMenusIgnoreEscape)
{
    const char16_t* opciones[] = {u"Uno"};
    const char* opciones8[] = {"Uno"};
    // Escape comes first on purpose: the dialog must still be open afterwards, so that choosing
    // the only option gives 1 and not the 0 of a closed menu.
    const auto escape_y_elige = [](dialogo_t* d) {
        EXPECT_EQ(dialogo_getEscapeCancela(d), FALSO);
        dialogo_pulsaEscape(d);
        EXPECT_EQ(dialogo_getCierre(d), DIALOGO_ABIERTO) << "Escape does not close it";
        comp_lanzaAccion(dialogo_buscaComponente(d, "botonMenu"));
    };
    ConductorPrueba conductor({escape_y_elige, escape_y_elige});
    EXPECT_EQ(di2_dialogoMenuPrincipalAplicacion_u(PADRE, u"T", 1, opciones), 1);
    EXPECT_EQ(di2_dialogoMenuPrincipalAplicacion(PADRE, "T", 1, opciones8), 1);
}

TEST_F(Dialogos, VisibleOptionsMenuMapsTheChoiceBackToTheFullArray)
{
    // The second field says whether the option is shown. A is hidden, so the menu offers B, C and
    // D. The last two fields of help differ on purpose: text for C and only blanks for D.
    const di2_opcion_menu_t opciones[] = {
        {u"A", 0, u"ayuda A"},
        {u"B", 1, nullptr},
        {u"C", 1, u"ayuda C"},
        {u"D", 1, u"   "},
    };
    struct Caso {
        u32 pulsada;  // among the shown options; RV_ULONG_MAX: "Salir"
        u32 resultado;
    };
    // The answer is the place in the full array, counted from 1. Pressing shown option 1, which is
    // C, gives 3 because the hidden A still counts.
    for (const Caso& caso : {Caso{0, 2}, Caso{1, 3}, Caso{2, 4}, Caso{RV_ULONG_MAX, 0}}) {
        ConductorPrueba conductor({[&](dialogo_t* d) {
            panel_t* interior = comp_comoPanel(dialogo_buscaComponente(d, "menuOpcionesInterior"));
            EXPECT_EQ(std::u16string(comp_getTexto_u(panel_getComponente(interior, 0))), u"B");
            EXPECT_EQ(comp_getAyuda_u(panel_getComponente(interior, 0)), nullptr) << "NULL help: none";
            ASSERT_NE(comp_getAyuda_u(panel_getComponente(interior, 1)), nullptr);
            EXPECT_EQ(std::u16string(comp_getAyuda_u(panel_getComponente(interior, 1))), u"ayuda C");
            EXPECT_EQ(comp_getAyuda_u(panel_getComponente(interior, 2)), nullptr) << "blank help: none";
            comp_lanzaAccion(caso.pulsada == RV_ULONG_MAX ? dialogo_buscaComponente(d, "botonCancelar")
                                                          : panel_getComponente(interior, caso.pulsada));
        }});
        EXPECT_EQ(di2_dialogoMenuVisibles_u(PADRE, u"T", 4, opciones), caso.resultado);
    }
    // With every option hidden there is nothing to choose, so the call reports it and answers 0
    // without opening a dialog.
    const di2_opcion_menu_t ocultas[] = {{u"A", 0, nullptr}, {u"B", 0, nullptr}};
    CapturaInformes captura;
    ConductorPrueba conductor;
    EXPECT_EQ(di2_dialogoMenuVisibles_u(PADRE, u"T", 2, ocultas), 0);
    EXPECT_TRUE(captura.contiene("numopcVisibles > 0")) << captura.resumen();
    EXPECT_EQ(conductor.num_vistos(), 0u);
}

TEST_F(Dialogos, MenuArgumentsAreReported)
{
    const char16_t* opciones[] = {u"A"};
    struct Caso {
        const char* condicion;
        std::function<u32()> llamada;
    };
    const std::vector<Caso> casos = {
        {"(dialogoPadre) != NULL", [&] { return di2_dialogoMenu_u(nullptr, u"T", 1, opciones); }},
        {"numopciones > 0", [&] { return di2_dialogoMenu_u(PADRE, u"T", 0, opciones); }},
        {"(opciones) != NULL", [&] { return di2_dialogoMenu(PADRE, "T", 1, nullptr); }},
        {"(titulo) != NULL", [&] { return di2_dialogoMenu_u(PADRE, nullptr, 1, opciones); }},
    };
    for (const Caso& caso : casos) {
        CapturaInformes captura;
        // This table does not say whether a dialog appears. If one does, the step leaves it
        // through the exit button, so the answer is 0 either way.
        ConductorPrueba conductor({ConductorPrueba::pulsa("botonCancelar")});
        EXPECT_EQ(caso.llamada(), 0u);
        EXPECT_TRUE(captura.contiene(caso.condicion)) << caso.condicion << "\n" << captura.resumen();
    }
}

// ---- Button dialogs ----

TEST_F(Dialogos, ButtonsDialogReturnsTheIndexOfThePressedButton)
{
    const char16_t* botones[] = {u"Sí", u"No", u"Quizá"};
    for (u32 i = 0; i < 3; ++i) {
        ConductorPrueba conductor({[i](dialogo_t* d) {
            EXPECT_EQ(std::u16string(comp_getTexto_u(dialogo_buscaComponente(d, "dlgavis_editTexto"))), u"¿Seguro?");
            panel_t* fila = comp_comoPanel(dialogo_buscaComponente(d, "i_panelBotones"));
            ASSERT_EQ(panel_numComponentes(fila), 3u);
            u16 a = 0, b = 0;
            // The outer columns mirror each other: the first has 1 and 2, the last 2 and 1.
            EXPECT_EQ(panel_getEspaciado(fila, 'c', 0, &a, &b), CIERTO);
            EXPECT_EQ(std::make_pair(a, b), std::make_pair(u16{1}, u16{2}));
            EXPECT_EQ(panel_getEspaciado(fila, 'c', 2, &a, &b), CIERTO);
            EXPECT_EQ(std::make_pair(a, b), std::make_pair(u16{2}, u16{1}));
            comp_lanzaAccion(panel_getComponente(fila, i));
        }});
        // The answer is the position counted from 0, not from 1 as in the menus, so 0 means the
        // first button.
        EXPECT_EQ(di2_dialogoBotonesConfigurables(PADRE, u"T", u"¿Seguro?", 3, botones), i);
        EXPECT_EQ(conductor.vistos()[0].nombre, "dialogoBotones");
    }
}

TEST_F(Dialogos, ButtonsDialogClosedByTheFrameAnswersNoButton)
{
    const char16_t* botones[] = {u"Único"};
    CapturaInformes captura;
    ConductorPrueba conductor({[](dialogo_t* d) {
        panel_t* fila = comp_comoPanel(dialogo_buscaComponente(d, "i_panelBotones"));
        EXPECT_EQ(panel_getEspaciado(fila, 'c', 0, nullptr, nullptr), FALSO) << "one button: no column spacing";
        dialogo_cierraVentana(d);
    }});
    // 0 already stands for the first button, so closing the window has to answer with
    // RV_ULONG_MAX.
    EXPECT_EQ(di2_dialogoBotonesConfigurables(PADRE, u"T", u"x", 1, botones), RV_ULONG_MAX);
    EXPECT_EQ(captura.cuenta("indiceSeleccionado != ULONG_MAX"), 1u) << captura.resumen();
    // Together with the line above it, this demands exactly one report: the missing choice and
    // nothing else.
    EXPECT_EQ(captura.cuenta(), 1u) << captura.resumen();
}

TEST_F(Dialogos, RadioWithButtonsGivesTheButtonAndLeavesTheChoice)
{
    const char16_t* botones[] = {u"Aplicar", u"Descartar"};
    const char16_t* radios[] = {u"Rojo", u"Verde", u"Azul"};
    u32 seleccion = 0;
    ConductorPrueba conductor({[](dialogo_t* d) {
                                   EXPECT_NE(dialogo_buscaComponente(d, "dlgavis_panelTexto"), nullptr);
                                   comp_t* radio = dialogo_buscaComponente(d, "radio botones configurables");
                                   ASSERT_EQ(comp_numOpciones(radio), 3u);
                                   // The three options are numbered 0 to 2, so 3 is refused and 2
                                   // selects the last one.
                                   EXPECT_EQ(comp_setValor(radio, 3), FALSO) << "no fourth option";
                                   EXPECT_EQ(comp_setValor(radio, 2), CIERTO);
                                   panel_t* fila = comp_comoPanel(dialogo_buscaComponente(d, "i_panelBotones"));
                                   comp_lanzaAccion(panel_getComponente(fila, 1));
                               },
                               [](dialogo_t* d) {
                                   EXPECT_EQ(dialogo_buscaComponente(d, "dlgavis_panelTexto"), nullptr);
                                   comp_lanzaAccion(dialogo_buscaComponente(d, "boton"));
                               }});
    // Button and choice travel apart: the return value is the position of the button, here 1, and
    // the radio option goes to seleccion. The second call has a null text, so it has no text
    // panel, and its step leaves the radio alone, which keeps the choice at 2.
    EXPECT_EQ(di2_dialogoRadioConBotonesConfigurables(PADRE, u"T", u"Color", 2, botones, 3, radios, &seleccion), 1u);
    EXPECT_EQ(seleccion, 2u);
    EXPECT_EQ(conductor.vistos()[0].nombre, "Check botones configurable");
    EXPECT_EQ(di2_dialogoRadioConBotonesConfigurables(PADRE, u"T", nullptr, 2, botones, 3, radios, &seleccion), 0u);
    EXPECT_EQ(seleccion, 2u);
}

// ---- Radio groups ----

TEST_F(Dialogos, RadioDialogsLeaveTheChoiceAndAnswerAcceptance)
{
    const char* opciones8[] = {"Uno", "Dos"};
    const char16_t* opciones[] = {u"Uno", u"Dos"};
    u32 seleccion = 0;
    const auto elige = [](u32 i, const char* boton, bool con_mensaje) {
        // Captures by copy, because the step runs after elige has returned and its parameters are
        // gone.
        return [=](dialogo_t* d) {
            EXPECT_EQ(dialogo_buscaComponente(d, "mensaje texto") != nullptr, con_mensaje);
            EXPECT_EQ(comp_setValor(dialogo_buscaComponente(d, "radio botones configurables"), i), CIERTO);
            comp_lanzaAccion(dialogo_buscaComponente(d, boton));
        };
    };
    ConductorPrueba conductor({elige(1, "aceptar", false), elige(0, "cancelar", false), elige(1, "aceptar", true),
                               elige(0, "aceptar", true)});
    EXPECT_EQ(di2_dialogoRadioBoton(PADRE, "T", 2, opciones8, &seleccion), 1);
    EXPECT_EQ(seleccion, 1u);
    EXPECT_EQ(conductor.vistos()[0].nombre, "Opciones de radio bot\xF3n");
    // The step picks option 0 and cancels. Only the answer is compared here; the next step sets
    // the choice again before it is read.
    EXPECT_EQ(di2_dialogoRadioBoton_u(PADRE, u"T", 2, opciones, &seleccion), 0);
    EXPECT_EQ(di2_dialogoRadioBotonConTexto(PADRE, "T", "Elija", 2, opciones8, &seleccion), 1);
    EXPECT_EQ(seleccion, 1u);
    EXPECT_EQ(di2_dialogoRadioBotonConTexto_u(PADRE, u"T", u"Elija", 2, opciones, &seleccion), 1);
    EXPECT_EQ(seleccion, 0u);
}

TEST_F(Dialogos, RadioArgumentsAreReported)
{
    const char16_t* opciones[] = {u"Uno"};
    u32 s = 0;
    struct Caso {
        const char* condicion;
        std::function<u32()> llamada;
    };
    const std::vector<Caso> casos = {
        {"numOpciones > 0", [&] { return di2_dialogoRadioBoton_u(PADRE, u"T", 0, opciones, &s); }},
        {"(opciones) != NULL", [&] { return di2_dialogoRadioBoton_u(PADRE, u"T", 1, nullptr, &s); }},
        {"(seleccion) != NULL", [&] { return di2_dialogoRadioBoton_u(PADRE, u"T", 1, opciones, nullptr); }},
        {"(mensaje) != NULL", [&] { return di2_dialogoRadioBotonConTexto_u(PADRE, u"T", nullptr, 1, opciones, &s); }},
        {"numBotones > 0",
         [&] { return di2_dialogoRadioConBotonesConfigurables(PADRE, u"T", nullptr, 0, opciones, 1, opciones, &s); }},
        {"numRadioBotones > 0",
         [&] { return di2_dialogoRadioConBotonesConfigurables(PADRE, u"T", nullptr, 1, opciones, 0, opciones, &s); }},
        {"(radioBotones) != NULL",
         [&] { return di2_dialogoRadioConBotonesConfigurables(PADRE, u"T", nullptr, 1, opciones, 1, nullptr, &s); }},
        {"(botones) != NULL", [&] { return di2_dialogoBotonesConfigurables(PADRE, u"T", u"x", 1, nullptr); }},
    };
    for (const Caso& caso : casos) {
        CapturaInformes captura;
        ConductorPrueba conductor;
        const u32 r = caso.llamada();
        // The table mixes dialogs that answer with 0 when not accepted and dialogs that answer
        // with the position of a button, where RV_ULONG_MAX means none.
        EXPECT_TRUE(r == 0 || r == RV_ULONG_MAX) << caso.condicion;
        EXPECT_TRUE(captura.contiene(caso.condicion)) << caso.condicion << "\n" << captura.resumen();
        // In contrast to the dialogs with several checks, none of these cases gets as far as
        // showing a dialog.
        EXPECT_EQ(conductor.num_vistos(), 0u) << caso.condicion;
    }
}

// ---- Editors ----

TEST_F(Dialogos, TextEditorsReplaceTheTextOnlyWhenAccepted)
{
    // The editor replaces the text, so it receives the address of the pointer. The test releases
    // whatever the variable points to at the end.
    char16_t* texto = widestr_nousar_copia(u"viejo", "test", __LINE__);
    const auto escribe = [](const char16_t* nuevo, const char* boton) {
        return [=](dialogo_t* d) {
            comp_t* editor = dialogo_buscaComponente(d, "texto");
            EXPECT_EQ(edittext_getLimite(editor), 6u);
            // The limit is 6 characters and this text has 15, so it is refused; "nada" and "nuevo"
            // fit.
            EXPECT_EQ(edittext_introduce_u(editor, u"demasiado largo"), FALSO);
            EXPECT_EQ(edittext_introduce_u(editor, nuevo), CIERTO);
            comp_lanzaAccion(dialogo_buscaComponente(d, boton));
        };
    };
    ConductorPrueba conductor({escribe(u"nada", "cancelar"), escribe(u"nuevo", "aceptar")});
    EXPECT_EQ(di2_dialogoEditTexto_u(PADRE, u"T", u"Nombre", &texto, 6), 0);
    // "nada" had been typed when the dialog was cancelled, so the text must be written only on
    // acceptance.
    EXPECT_EQ(std::u16string(texto), u"viejo");
    EXPECT_EQ(di2_dialogoEditTexto_u(PADRE, u"T", u"Nombre", &texto, 6), 1);
    EXPECT_EQ(std::u16string(texto), u"nuevo");
    EXPECT_EQ(conductor.vistos()[1].nombre, "Edit de texto");
    widestr_nousar_destruye(&texto, "test", __LINE__);

    // The 8-bit variant converts in both directions: the message is shown as UTF-16, and the typed
    // "niño" comes back with one byte for its ñ.
    char* texto8 = cad_copia_cadena("a\xF1o");
    conductor.anade([](dialogo_t* d) {
        comp_t* editor = dialogo_buscaComponente(d, "texto");
        EXPECT_EQ(std::u16string(comp_getTexto_u(dialogo_buscaComponente(d, "mensaje texto"))), u"Se\u00F1al");
        EXPECT_EQ(edittext_introduce_u(editor, u"niño"), CIERTO);
        comp_lanzaAccion(dialogo_buscaComponente(d, "aceptar"));
    });
    EXPECT_EQ(di2_dialogoEditTexto(PADRE, "T", "Se\xF1" "al", &texto8, 10), 1);
    EXPECT_STREQ(texto8, "ni\xF1o");
    ravostr_destruye(&texto8);
}

TEST_F(Dialogos, TextAndCheckEditorAddsTheBoxOnlyWithBothArguments)
{
    char16_t* texto = widestr_nousar_copia(u"x", "test", __LINE__);
    u16 marca = 0;
    // The first call has caption and variable, so the box exists and is written back. The second
    // lacks the variable: the box is left out, nothing is pressed and the call answers 0.
    ConductorPrueba conductor({[](dialogo_t* d) {
                                   comp_setValor(dialogo_buscaComponente(d, "opcion"), 1);
                                   comp_lanzaAccion(dialogo_buscaComponente(d, "aceptar"));
                               },
                               [](dialogo_t* d) { EXPECT_EQ(dialogo_buscaComponente(d, "opcion"), nullptr); }});
    EXPECT_EQ(di2_dialogoEditTextoYCheck_u(PADRE, u"T", u"M", &texto, 10, u"Marcar", &marca), 1);
    EXPECT_EQ(marca, 1);
    EXPECT_EQ(di2_dialogoEditTextoYCheck_u(PADRE, u"T", u"M", &texto, 10, u"Marcar", nullptr), 0);
    widestr_nousar_destruye(&texto, "test", __LINE__);
}

TEST_F(Dialogos, TextAreaEditorReplacesTheText)
{
    char16_t* texto = widestr_nousar_copia(u"línea", "test", __LINE__);
    ConductorPrueba conductor({[](dialogo_t* d) {
        EXPECT_NE(dialogo_buscaComponente(d, "Edit de area texto"), nullptr);
        // The area must take a line break and hand it back unchanged, as the comparison after the
        // call shows.
        EXPECT_EQ(edittext_introduce_u(dialogo_buscaComponente(d, "texto"), u"uno\ndos"), CIERTO);
        comp_lanzaAccion(dialogo_buscaComponente(d, "aceptar"));
    }});
    EXPECT_EQ(dlginfo2_dialogoEditAreaTexto(PADRE, u"T", u"M", &texto, 3, 4), 1);
    EXPECT_EQ(std::u16string(texto), u"uno\ndos");
    EXPECT_EQ(conductor.vistos()[0].nombre, "Edit de area texto");
    widestr_nousar_destruye(&texto, "test", __LINE__);
}

TEST_F(Dialogos, EditorArgumentsAreReported)
{
    char16_t* texto = widestr_nousar_copia(u"x", "test", __LINE__);
    // A null string is not the same case as a null address: the first is reported and the editor
    // still opens, the second stops the call because there is nowhere to put the result.
    char16_t* nulo = nullptr;
    u32 v32 = 5;
    u16 v16 = 5;
    double d = 1.0;
    int programa = 0;
    struct Caso {
        const char* condicion;
        std::function<u16()> llamada;
        bool muestra;
    };
    // The limits are strict: a range of 3 to 3 is already reported, and so is a length of 65535,
    // which equals USHRT_MAX. These, like a null message or parent, are only reported, and the
    // dialog still opens.
    const std::vector<Caso> casos = {
        {"numMaxCaracteres < USHRT_MAX", [&] { return di2_dialogoEditTexto_u(PADRE, u"T", u"M", &texto, 65535); }, true},
        {"(*texto) != NULL", [&] { return di2_dialogoEditTexto_u(PADRE, u"T", u"M", &nulo, 5); }, true},
        {"(texto) != NULL", [&] { return di2_dialogoEditTexto_u(PADRE, u"T", u"M", nullptr, 5); }, false},
        {"(mensaje) != NULL", [&] { return di2_dialogoEditTexto_u(PADRE, u"T", nullptr, &texto, 5); }, true},
        {"rangoMaximo > rangoMinimo", [&] { return di2_dialogoEditULong_u(PADRE, u"T", u"M", &v32, 3, 3); }, true},
        {"rangoMaximo > rangoMinimo", [&] { return di2_dialogoEditUShort_u(PADRE, u"T", u"M", &v16, 4, 3); }, true},
        {"(valor) != NULL", [&] { return di2_dialogoEditULong_u(PADRE, u"T", u"M", nullptr, 0, 3); }, false},
        {"ES_MAYOR_PREC(rangoMaximo, rangoMinimo, precisionInterna)",
         [&] { return di2_dialogoEditDouble(PADRE, u"T", u"M", &d, 1.0, 0.0, 0.005, 13); }, true},
        {"(valorPrograma) != NULL",
         [&] { return di2_dialogoEditDoubleOpciones_u(PADRE, u"T", u"M", u"E", &d, 0, nullptr, 1, 0, 10, 145); }, false},
        {"(dlgPadre) != NULL",
         [&] { return di2_dialogoEditDoubleOpciones_u(nullptr, u"T", u"M", u"E", &d, 0, &programa, 1, 0, 10, 145); },
         true},
    };
    for (const Caso& caso : casos) {
        CapturaInformes captura;
        ConductorPrueba conductor;
        EXPECT_EQ(caso.llamada(), 0) << caso.condicion;
        EXPECT_TRUE(captura.contiene(caso.condicion)) << caso.condicion << "\n" << captura.resumen();
        EXPECT_EQ(conductor.num_vistos(), caso.muestra ? 1u : 0u) << caso.condicion;
    }
    // Several of the dialogs above were opened on this text and none was accepted, so it must
    // still hold its first value.
    EXPECT_EQ(std::u16string(texto), u"x");
    widestr_nousar_destruye(&texto, "test", __LINE__);
}

TEST_F(Dialogos, UnsignedEditorsKeepTheirRange)
{
    u32 v32 = 5;
    u16 v16 = 5;
    // The upper limit itself is allowed: in the range 1 to 10, 11 is refused and 10 accepted. In
    // the second dialog, with 3 to 8, the general comp_setValor must respect the range too and
    // refuse 2.
    ConductorPrueba conductor({[](dialogo_t* d) {
                                   editulon_t* e = editulon_getEditULong(dialogo_buscaComponente(d, "edicion unsigned long"));
                                   ASSERT_NE(e, nullptr);
                                   EXPECT_EQ(editulon_introduce(e, 11), FALSO);
                                   EXPECT_EQ(editulon_introduce(e, 10), CIERTO);
                                   comp_lanzaAccion(dialogo_buscaComponente(d, "aceptar"));
                               },
                               [](dialogo_t* d) {
                                   comp_t* e = dialogo_buscaComponente(d, "edicion unsigned short");
                                   EXPECT_EQ(comp_setValor(e, 2), FALSO);
                                   EXPECT_EQ(comp_setValor(e, 7), CIERTO);
                                   EXPECT_EQ(panel_numComponentes(comp_comoPanel(dialogo_buscaComponente(d, "panel de numero"))),
                                             1u) << "no unit label";
                                   comp_lanzaAccion(dialogo_buscaComponente(d, "aceptar"));
                               }});
    EXPECT_EQ(di2_dialogoEditULong(PADRE, "T", "Copias", &v32, 1, 10), 1);
    EXPECT_EQ(v32, 10u);
    EXPECT_EQ(di2_dialogoEditUShort_u(PADRE, u"T", u"Copias", &v16, 3, 8), 1);
    EXPECT_EQ(v16, 7);
}

TEST_F(Dialogos, DoubleEditorsShowTheUnitAndKeepInternalValues)
{
    // The unit system is global and the fixture does not reset it, so the last line of this test
    // has to put 0 back. The assertions that can stop early are inside the steps, so that line is
    // still reached.
    ravoconf_pon_sistema_unidades(1);
    double valor = 0.5;  // metres
    int programa = 0;
    ConductorPrueba conductor({[](dialogo_t* d) {
                                   panel_t* numero = comp_comoPanel(dialogo_buscaComponente(d, "panel de numero"));
                                   ASSERT_EQ(panel_numComponentes(numero), 2u);
                                   EXPECT_STREQ(comp_getTexto(panel_getComponente(numero, 1)), "cm");
                                   editdoub_t* e = editdoub_getEditDouble(dialogo_buscaComponente(d, "edicion double"));
                                   double mn = 0, mx = 0, paso = 0;
                                   u16 codigo = 0;
                                   editdoub_getRango(e, &mn, &mx, &paso, &codigo);
                                   EXPECT_EQ(mn, 0.0);
                                   EXPECT_EQ(mx, 2.0);
                                   EXPECT_EQ(paso, 0.5) << "the precision stays in the external unit";
                                   EXPECT_EQ(codigo, 13);
                                   // The value goes in and comes back in metres although the label
                                   // says cm: 1.25 stays 1.25 and is not divided by 100.
                                   EXPECT_EQ(editdoub_introduce(e, 1.25), CIERTO);
                                   comp_lanzaAccion(dialogo_buscaComponente(d, "aceptar"));
                               },
                               [&](dialogo_t* d) {
                                   comp_t* c = dialogo_buscaComponente(d, "edicion de double");
                                   EXPECT_EQ(comp_getDatoDefecto(c), &programa);
                                   // Only the editor is in the panel; with a unit there would be
                                   // two components, as in the first dialog.
                                   EXPECT_EQ(panel_numComponentes(comp_comoPanel(dialogo_buscaComponente(d, "panel de numero"))),
                                             1u) << "code 145 has no unit label";
                                   comp_lanzaAccion(dialogo_buscaComponente(d, "defecto"));
                                   comp_lanzaAccion(dialogo_buscaComponente(d, "aceptar"));
                               }});
    EXPECT_EQ(di2_dialogoEditDouble(PADRE, u"T", u"Ancho", &valor, 0.5, 0.0, 2.0, 13), 1);
    EXPECT_EQ(valor, 1.25);
    // The value enters as 1.25 from the dialog before it, so 0.75 can only come from the defaults
    // button.
    EXPECT_EQ(di2_dialogoEditDoubleOpciones_u(PADRE, u"T", u"Ancho", u"Editor", &valor, 0.75, &programa, 1, 0, 10, 145), 1);
    EXPECT_EQ(valor, 0.75) << "the defaults button put the default back";
    EXPECT_EQ(conductor.vistos()[1].nombre, "Edit de texto");
    ravoconf_pon_sistema_unidades(0);
}

// ---- List selection ----

TEST_F(Dialogos, ListSelectionByDoubleClickOrOk)
{
    CADENA_u entradas = arr_CreaCADENA_u(0);
    for (const char16_t* e : {u"Norte", u"Sur", u"Este"})
        arr_AppendCADENA_u(entradas, e);
    u32 seleccion = 0;
    int dato = 0;
    // The first step chooses by double click alone, which selects entry 2 and accepts without any
    // button. The second selects entry 1 and cancels, so the call answers 0.
    ConductorPrueba conductor({[&](dialogo_t* d) {
                                   comp_t* lista = dialogo_buscaComponente(d, "dlginfo2_lista_seleccion");
                                   ASSERT_EQ(comp_numOpciones(lista), 3u);
                                   EXPECT_EQ(comp_getDatoDefecto(lista), &dato);
                                   EXPECT_EQ(lista_dobleClick(lista, 2), CIERTO);
                               },
                               [](dialogo_t* d) {
                                   comp_setValor(dialogo_buscaComponente(d, "dlginfo2_lista_seleccion"), 1);
                                   comp_lanzaAccion(dialogo_buscaComponente(d, "cancelar"));
                               }});
    EXPECT_EQ(dlginfo2_selecciona_elemento_lista_u(PADRE, &dato, u"Lado", entradas, &seleccion), 1);
    EXPECT_EQ(seleccion, 2u);
    EXPECT_EQ(conductor.vistos()[0].nombre, "dlginfo2_seleccion");
    EXPECT_EQ(dlginfo2_selecciona_elemento_lista_u(PADRE, &dato, u"Lado", entradas, &seleccion), 0);
    arr_DestruyeCADENA_u(&entradas);

    // The 8-bit list is shown converted to UTF-16. Double-clicking its only entry must write 0,
    // replacing the selection left by the earlier calls.
    CADENA entradas8 = arr_CreaCADENA(0);
    arr_AppendCADENA(entradas8, "A\xF1o");
    conductor.anade([](dialogo_t* d) {
        comp_t* lista = dialogo_buscaComponente(d, "dlginfo2_lista_seleccion");
        EXPECT_EQ(std::u16string(comp_getOpcion_u(lista, 0)), u"Año");
        lista_dobleClick(lista, 0);
    });
    EXPECT_EQ(dlginfo2_selecciona_elemento_lista(PADRE, nullptr, "T", entradas8, &seleccion), 1);
    EXPECT_EQ(seleccion, 0u);
    // The caller owns the array in both variants, so the test destroys each one itself once the
    // dialogs that use it have ended.
    arr_DestruyeCADENA(&entradas8);
}

}  // namespace
