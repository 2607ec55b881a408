// Dialogs of the component library: launchers, how dialogs close, vetoes,
// bound values and the drivers that stand for the user.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "captura.h"
#include "conductor_prueba.h"
#include "ravomem.h"
#include "ravostr.h"
#include "widgetry.h"
#include "../../platform/widgetry_int.h"

namespace {

// The check is bound to the caller's variable, which must outlive the dialog. The callers here
// hand the panel to a launcher or to a dialog and do not destroy it themselves.
panel_t* panel_con_check(u16* valor)
{
    panel_t* p = panel_creaConDisposicion("p", dispcaja_creaCajaVertical());
    panel_anade(p, check_crea_u("c", u"Marca", valor, 0));
    return p;
}

TEST(DialogosWidgetry, LaunchersAnswerByTheButtonThatClosedThem)
{
    struct Caso {
        const char* boton;  // nullptr: left open by the driver
        u16 aceptado;
        u16 tres_botones;
    };
    for (const Caso& c : {Caso{"aceptar", 1, 0}, Caso{"cancelar", 0, 0}, Caso{nullptr, 0, 0}}) {
        u16 v = 0;
        // The driver runs in place of the user while the dialog is open. With a null button it
        // returns without pressing anything.
        ConductorPrueba conductor({[&](dialogo_t* d) {
            if (c.boton != nullptr)
                comp_lanzaAccion(dialogo_buscaComponente(d, c.boton));
        }});
        EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("n", nullptr, u"T", panel_con_check(&v)), c.aceptado);
        // A dialog the driver leaves open is recorded as still open, yet the launcher answers 0
        // for it, the same as for a cancelled one.
        EXPECT_EQ(conductor.vistos()[0].cierre, c.boton == nullptr ? DIALOGO_ABIERTO
                                                 : c.aceptado      ? DIALOGO_ACEPTADO
                                                                   : DIALOGO_CANCELADO);
    }
    // The answers do not follow the order of the buttons: the first gives 1, the second 0 and the
    // third 2.
    for (const auto& [boton, respuesta] : {std::pair{"boton1", 1}, std::pair{"boton2", 0}, std::pair{"boton3", 2}}) {
        u16 v = 0;
        ConductorPrueba conductor({ConductorPrueba::pulsa(boton)});
        EXPECT_EQ(dlgokcan_lanza3Botones_u("n", nullptr, u"T", panel_con_check(&v), u"Sí", u"No", u"Otro"), respuesta);
        EXPECT_EQ(conductor.vistos()[0].textos_botones, (std::vector<std::u16string>{u"Sí", u"No", u"Otro"}));
    }
    u16 v = 0;
    ConductorPrueba conductor({ConductorPrueba::pulsa("cerrar")});
    EXPECT_EQ(dlgokcan_lanza_u("n", nullptr, u"T", panel_con_check(&v)), 1);
    EXPECT_EQ(conductor.vistos()[0].botones, (std::vector<std::string>{"cerrar"}));
}

// Answers with the current value of the variable whose address is the first parameter of the
// block, so the test can change its mind while the dialog is open.
u16 veto(void* dato)
{
    return *static_cast<u16*>(ravospy_parametro_puntero(static_cast<bloque_parametros*>(dato), 0));
}

TEST(DialogosWidgetry, AVetoKeepsTheDialogOpenUntilItAgrees)
{
    u16 permitido = 0, v = 0;
    panel_t* p = panel_con_check(&v);
    comp_setFuncionSePuedeFinalizar(panel_getComponente(p, 0), veto,
                                    ravospy_parametro(1, static_cast<u32>(8), static_cast<void*>(&permitido)));
    // The first press is refused and leaves the dialog open and usable. Once the variable is 1,
    // the same button closes it.
    ConductorPrueba conductor({[&](dialogo_t* d) {
        comp_lanzaAccion(dialogo_buscaComponente(d, "aceptar"));
        EXPECT_EQ(dialogo_getCierre(d), DIALOGO_ABIERTO);
        permitido = 1;
        comp_lanzaAccion(dialogo_buscaComponente(d, "aceptar"));
        EXPECT_EQ(dialogo_getCierre(d), DIALOGO_ACEPTADO);
    }});
    EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("n", nullptr, u"T", p), 1);
}

TEST(DialogosWidgetry, EscapeFrameAndCloseReceptors)
{
    int ventana = 0, cierre = 0;
    // One function serves both receptors: the block given to each says which counter to raise. It
    // also checks that the event knows its dialog.
    const auto cuenta = [](evento_t* e, void* dato) {
        ++*static_cast<int*>(ravospy_parametro_puntero(static_cast<bloque_parametros*>(dato), 0));
        EXPECT_NE(evento_getDialogo(e), nullptr);
    };
    const auto bloque = [](int* n) { return ravospy_parametro(1, static_cast<u32>(8), static_cast<void*>(n)); };
    struct Caso {
        bool escape_cancela;
        bool por_marco;
        dialogo_cierre_t cierre;
        int ventana, cierre_comp;
    };
    // The last two numbers are the expected events at the window and at the panel. Escape that
    // cancels tells only the panel; closing by the frame tells both, and so does Escape when it is
    // turned off, because the dialog then ends as if closed by the frame.
    for (const Caso& c : {Caso{true, false, DIALOGO_CANCELADO, 0, 1}, Caso{false, false, DIALOGO_CANCELADO, 1, 1},
                          Caso{true, true, DIALOGO_CANCELADO, 1, 1}}) {
        // The counters are shared by all the cases, so each starts from zero.
        ventana = cierre = 0;
        dialogo_t* d = dialogo_crea_u("d", nullptr, u"T", 0);
        dialogo_setEscapeCancela(d, c.escape_cancela ? CIERTO : FALSO);
        panel_t* p = panel_creaConDisposicion("p", dispcaja_creaCajaVertical());
        comp_anadeReceptorComp(panel_comoComp(p), rcpcomp_creaConDato(cuenta, bloque(&cierre), 12));
        dialogo_setPanel(d, p);
        dialogo_anadeReceptorVentana(d, rcpvent_creaConDato(cuenta, bloque(&ventana), 1));
        ConductorPrueba conductor({[&](dialogo_t* x) {
            if (c.por_marco)
                dialogo_cierraVentana(x);
            else
                dialogo_pulsaEscape(x);
        }});
        // Without Escape the dialog is left open: it is closed as cancelled, as by the frame.
        EXPECT_EQ(dialogo_abrir(d), c.cierre);
        EXPECT_EQ(ventana, c.ventana);
        EXPECT_EQ(cierre, c.cierre_comp);
        dialogo_destruye(&d);
        EXPECT_EQ(d, nullptr);
    }
}

TEST(DialogosWidgetry, TextEditorsWriteBackOnlyOnAcceptance)
{
    char* texto = cad_copia_cadena("antes");
    // Cancelling comes first, while the variable still holds "antes"; after an acceptance that
    // text would be gone.
    for (const char* boton : {"cancelar", "aceptar"}) {
        panel_t* p = panel_creaConDisposicion("p", dispcaja_creaCajaVertical());
        panel_anade(p, edittext_crea("t", &texto, 20));
        ConductorPrueba conductor({[&](dialogo_t* d) {
            // The editor takes the text in both rounds; what differs is whether it reaches the
            // variable when the dialog closes.
            EXPECT_EQ(edittext_introduce_u(dialogo_buscaComponente(d, "t"), u"después"), CIERTO);
            comp_lanzaAccion(dialogo_buscaComponente(d, boton));
        }});
        dlgokcan_lanzaDialogoAceptado("n", nullptr, "T", p);
        // The text was typed as UTF-16 and arrives as 8-bit, with the accented letter as the
        // single byte E9.
        EXPECT_STREQ(texto, std::string(boton) == "aceptar" ? "despu\xE9s" : "antes");
    }
    ravostr_destruye(&texto);
}

// The terminal driver over a typed script: what a person types is taken only
// when it is a whole number of the component's kind; anything else leaves the
// value as it was (never wrapped, never cut at the first bad character).
void conduce_con_guion(dialogo_t* d, void* dato)
{
    // What the driver prints is collected and dropped; only the values it leaves matter here.
    std::ostringstream salida;
    widgetry_int::conduce_terminal(d, *static_cast<std::istringstream*>(dato), salida);
}

TEST(DialogosWidgetry, TheTerminalDriverTakesOnlyWholeNumbersOfTheRightKind)
{
    struct Caso {
        const char* linea;
        u32 entero;     // editor [1], 0 .. 4294967295, from 7
        u32 opcion;     // radio group [2], from 1
        double numero;  // number editor [3], -1e300 .. 1e300, from 0.5
    };
    // The edges: 4294967296 is one above the largest u32 and would wrap to 0. As a component
    // number, 4294967297 would wrap to 1 and reach the first editor. Components count from 1, so 0
    // is none, and option 9 does not exist among three.
    const Caso casos[] = {
        {"1 42", 42, 1, 0.5},           {"1  42 ", 42, 1, 0.5},      {"1 4294967295", 4294967295u, 1, 0.5},
        {"1 4294967296", 7, 1, 0.5},    {"1 -1", 7, 1, 0.5},         {"1 12abc", 7, 1, 0.5},
        {"1 +3", 7, 1, 0.5},            {"1", 7, 1, 0.5},            {"2 2", 7, 2, 0.5},
        {"2", 7, 1, 0.5},               {"2 x", 7, 1, 0.5},          {"2 9", 7, 1, 0.5},
        {"3 2.5", 7, 1, 2.5},           {"3 -1e3", 7, 1, -1000.0},   {"3 1.5x", 7, 1, 0.5},
        {"3 inf", 7, 1, 0.5},           {"3 nan", 7, 1, 0.5},        {"3 1e999", 7, 1, 0.5},
        {"4294967297 5", 7, 1, 0.5},    {"0 5", 7, 1, 0.5},          {"x1 5", 7, 1, 0.5},
    };
    const char16_t* opciones[] = {u"a", u"b", u"c"};
    for (const Caso& c : casos) {
        u32 entero = 7, opcion = 1;
        double numero = 0.5;
        panel_t* p = panel_creaConDisposicion("p", dispcaja_creaCajaVertical());
        // The order of adding gives the numbers used in the scripts: 1, 2 and 3.
        panel_anade(p, nousar_editulon_crea_u("e", &entero, 0, RV_ULONG_MAX, 1, 145, u"E", 5));
        panel_anade(p, radio_crea_u("r", 3, opciones, &opcion));
        panel_anade(p, nousar_editdoub_crea("d", &numero, -1e300, 1e300, 0.1, 145, "D", 8));
        std::istringstream guion(std::string(c.linea) + "\n\n");
        dialogo_conductor_t anterior = nullptr;
        void* dato_anterior = nullptr;
        // The script lives only for this round, so the previous driver and its data are saved here
        // and put back right after the dialog.
        dialogo_pon_conductor(conduce_con_guion, &guion, &anterior, &dato_anterior);
        // The launcher answers 0 in every case, even where the typed value was taken: these three
        // components change their variable without an acceptance, unlike the text editor above.
        EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("n", nullptr, u"T", p), 0) << c.linea;
        dialogo_pon_conductor(anterior, dato_anterior, nullptr, nullptr);
        EXPECT_EQ(entero, c.entero) << c.linea;
        EXPECT_EQ(opcion, c.opcion) << c.linea;
        EXPECT_EQ(numero, c.numero) << c.linea;
    }
}

// Without a driver and without a controlling terminal (a child in a session
// of its own, as a scheduled program is), whatever its standard streams: the
// dialog closes as cancelled and standard error says which and why.
TEST(DialogosWidgetry, WithoutDriverOrTerminalDialogsCloseAsCancelledAndSaySo)
{
    int error[2];
    ASSERT_EQ(::pipe(error), 0);
    // Output still buffered at the fork would be copied into the child and could be written twice.
    std::fflush(nullptr);
    const pid_t hijo = ::fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        ::alarm(10);  // a dialog that waited for somebody would fail, not hang
        // A new session has no controlling terminal, and standard error goes to the pipe. The code
        // 120 tells a failed preparation from a wrong answer, which is 1.
        if (::setsid() < 0 || ::dup2(error[1], STDERR_FILENO) < 0)
            ::_exit(120);
        u16 v = 0;
        const u16 aceptado = dlgokcan_lanzaDialogoAceptado_u("Dialogo con un solo check", nullptr, u"Título",
                                                             panel_con_check(&v));
        // _exit does not flush the standard streams, so pending text would be lost.
        std::fflush(stderr);
        ::_exit(aceptado == 0 ? 0 : 1);
    }
    ::close(error[1]);
    std::string dicho;
    char b[256];
    // The loop ends when no write end of the pipe is open, which is why the parent closes its own
    // first. Reading before waiting also keeps the child from blocking on a full pipe.
    for (ssize_t n; (n = ::read(error[0], b, sizeof b)) > 0;)
        dicho.append(b, static_cast<size_t>(n));
    ::close(error[0]);
    int estado = 0;
    ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << estado;
    EXPECT_EQ(dicho, "dialogo \"Título\" (Dialogo con un solo check): sin terminal, cerrado como cancelado\n");
}

TEST(DialogosWidgetry, BadHandlesAreReportedAndNothingLeaks)
{
    CapturaInformes captura;
    u16 v = 0;
    // The panel has no dialog to go to and nobody here keeps a pointer to it, so the refused call
    // has to release it.
    dialogo_setPanel(nullptr, panel_con_check(&v));  // destroyed there
    EXPECT_EQ(dialogo_abrir(nullptr), DIALOGO_CANCELADO);
    EXPECT_EQ(dialogo_cierra(nullptr, 1), FALSO);
    dialogo_t* d = dialogo_crea_u("d", nullptr, nullptr, 0);
    EXPECT_EQ(dialogo_cierra(d, 1), FALSO) << "not open";
    EXPECT_EQ(dialogo_getBoton(d, 0), nullptr);
    panel_t* vacio = panel_creaConDisposicion("g", dispgrid_crea(1, 1, FALSO));
    // A null component is tried on a panel of its own, which is then destroyed without ever
    // belonging to a dialog.
    panel_anadeEnGrid(vacio, nullptr, 0, 0);
    panel_destruye(&vacio);
    panel_t* g = panel_creaConDisposicion("g", dispgrid_crea(1, 1, FALSO));
    // The grid has one row, numbered 0, so row 1 is the first one outside.
    panel_anadeEnGrid(g, check_crea("c", "x", &v), 1, 0);  // outside the grid: reported, still owned
    // From here the dialog holds the panel, and destroying the dialog is the only release for
    // both.
    dialogo_setPanel(d, g);
    dialogo_destruye(&d);
    for (const char* c : {"(dialogo) != NULL", "dialogo->abierto", "fila < filas && columna < columnas"})
        EXPECT_TRUE(captura.contiene(c)) << c << "\n" << captura.resumen();
}

}  // namespace
