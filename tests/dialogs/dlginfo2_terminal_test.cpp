// The standard dialogs answered by a person at a terminal: a child process
// whose controlling terminal is a pseudo-terminal runs them through the
// terminal driver, with its standard input and output redirected, and the
// test reads each dialog and types the answers, as a person would.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "directorio_prueba.h"
#include "dlginfo2.h"
#include "ravomsgs.h"
#include "terminal_prueba.h"
#include "tolvawin.h"
#include "widgetry.h"

namespace {

dialogo_t* const PADRE = reinterpret_cast<dialogo_t*>(0x1);  // never dereferenced by the library

// Waits for a dialog to be listed whole (up to its last line, `fin`), then
// answers the component that shows `etiqueta`, with a value when given.
::testing::AssertionResult responde(TerminalPrueba& t, const std::string& fin, const std::string& etiqueta,
                                    const std::string& valor = "")
{
    std::string listado;
    if (!t.espera(fin, &listado))
        return ::testing::AssertionFailure() << "never shown: " << fin << "\n" << t.salida();
    const std::string n = TerminalPrueba::numero_de(listado, etiqueta);
    if (n.empty())
        return ::testing::AssertionFailure() << "no component shows " << etiqueta << "\n" << listado;
    t.teclea(n + (valor.empty() ? "" : " " + valor) + "\r");
    return ::testing::AssertionSuccess();
}

// The child: four dialogs in turn, then what each gave, on one line.
int cuatro_dialogos(const std::u16string& avisos, int fd_resultado)
{
    ::unsetenv("RAVOTEST");
    ravomsgs_pon_idioma(RAVOMSGS_ESPANOL);
    gesaviso_pon_fichero(avisos.c_str());

    const char16_t* opciones[] = {u"Abrir", u"Guardar", u"Salir"};
    const u32 menu = di2_dialogoMenu_u(PADRE, u"Archivo", 3, opciones);

    const u16 pregunta = di2_preguntar_y_no_volver_a_mostrar("seguir_en_terminal", PADRE, u"¿Seguir?");
    const u16 no_mostrar = gesaviso_dame_valor_de_no_volver_a_mostrar("seguir_en_terminal", nullptr);

    u16 planos = 0, listados = 1, mediciones = 0;
    di2_check_t checks[] = {{u"Planos", &planos}, {u"Listados", &listados}, {u"Mediciones", &mediciones}};
    const u16 multiple = di2_dialogoCheckMultiple_u(PADRE, u"Salidas", 3, checks);

    u32 copias = 5;
    const u16 editado = di2_dialogoEditULong_u(PADRE, u"Copias", u"Número de copias", &copias, 1, 100);

    ::dprintf(fd_resultado, "menu %u, pregunta %u guardada %u, checks %u:%u%u%u, editor %u:%u", menu, pregunta,
              no_mostrar, multiple, planos, listados, mediciones, editado, copias);
    return 0;
}

TEST(DialogosEnTerminal, UnaPersonaRespondeConLaSalidaRedirigida)
{
    DirectorioPrueba dir;
    const std::u16string avisos = dir.fichero_u("avisos.txt");
    TerminalPrueba t([&](int fd) { return cuatro_dialogos(avisos, fd); }, TerminalPrueba::Estandar::REDIRIGIDA);
    ASSERT_TRUE(t.arrancado());

    // The menu: one button per option.
    ASSERT_TRUE(responde(t, "<Salir>", "<Guardar>"));
    // The question: tick its box, then Yes.
    ASSERT_TRUE(responde(t, "<No>", "No mostrar este mensaje otra vez"));
    ASSERT_TRUE(responde(t, "<No>", "<Sí>"));
    // The multiple check: tick one, untick another, accept.
    ASSERT_TRUE(responde(t, "<Cancelar>", "Planos"));
    ASSERT_TRUE(responde(t, "<Cancelar>", "Listados"));
    ASSERT_TRUE(responde(t, "<Cancelar>", "<Aceptar>"));
    // The editor: a value out of range is refused and the old one shown again; then a good one.
    ASSERT_TRUE(responde(t, "<Cancelar>", "Número de copias", "500"));
    std::string listado;
    ASSERT_TRUE(t.espera("<Cancelar>", &listado)) << t.salida();
    EXPECT_NE(listado.find("Número de copias: 5\r\n"), std::string::npos) << listado;
    t.teclea(TerminalPrueba::numero_de(listado, "Número de copias") + " 42\r");
    ASSERT_TRUE(t.espera("<Cancelar>", &listado)) << t.salida();
    EXPECT_NE(listado.find("Número de copias: 42\r\n"), std::string::npos) << listado;
    t.teclea(TerminalPrueba::numero_de(listado, "<Aceptar>") + "\r");

    int estado = 0;
    EXPECT_EQ(t.termina(&estado), "menu 2, pregunta 1 guardada 1, checks 1:100, editor 1:42") << t.salida();
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << estado;
}

}  // namespace
