// Console input by example: lines cut to the caller's buffer, line ends and
// long lines, the end of the input, wrong arguments, and the timed read with
// its default answer. The console is a pair of pipes and the clock a test
// clock that moves one second on every reading, so the wait is counted in
// readings of the clock, never timed; at the end, the console is a
// pseudo-terminal and the test types at it as a person does.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <thread>

#include "captura.h"
#include "ravoesc.h"
#include "terminal_prueba.h"
#include "tolvano.h"

namespace {

// The test clock: 1000, 1001, 1002 ... one second per reading; at the
// reading numbered `tecla_en` (counted from 1) the text is typed.
struct Reloj {
    int lecturas = 0;
    int tecla_en = 0;
    std::string tecla;
    int fd_escritura = -1;
};
Reloj* g_reloj = nullptr;

i64 reloj_de_prueba()
{
    ++g_reloj->lecturas;
    if (g_reloj->lecturas == g_reloj->tecla_en && g_reloj->fd_escritura >= 0) {
        EXPECT_EQ(::write(g_reloj->fd_escritura, g_reloj->tecla.data(), g_reloj->tecla.size()),
                  static_cast<ssize_t>(g_reloj->tecla.size()));
    }
    return 1000 + g_reloj->lecturas - 1;
}

class Consola : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(::pipe(entrada_), 0);
        ASSERT_EQ(::pipe(salida_), 0);
        ::fcntl(salida_[0], F_SETFL, O_NONBLOCK);
        consola_pon_descriptores(entrada_[0], salida_[1]);
        reloj_.fd_escritura = entrada_[1];
        g_reloj = &reloj_;
        consola_pon_reloj(reloj_de_prueba);
    }
    void TearDown() override
    {
        consola_pon_descriptores(-1, -1);
        consola_pon_reloj(nullptr);
        g_reloj = nullptr;
        cierra(entrada_[0]);
        cierra(entrada_[1]);
        cierra(salida_[0]);
        cierra(salida_[1]);
    }
    static void cierra(int& fd)
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
    void teclea(const std::string& texto)
    {
        ASSERT_EQ(::write(entrada_[1], texto.data(), texto.size()), static_cast<ssize_t>(texto.size()));
    }
    void fin_de_entrada() { cierra(entrada_[1]); reloj_.fd_escritura = -1; }
    std::string eco()
    {
        std::string r;
        char b[256];
        ssize_t n;
        while ((n = ::read(salida_[0], b, sizeof b)) > 0)
            r.append(b, static_cast<size_t>(n));
        return r;
    }

    int entrada_[2] = {-1, -1};
    int salida_[2] = {-1, -1};
    Reloj reloj_;
};

// A buffer of 600 bytes marked beyond the caller's size, to catch any write past it.
struct Buffer {
    char b[600];
    Buffer() { std::memset(b, 'X', sizeof b); }
    bool intacto_desde(size_t i) const
    {
        for (; i < sizeof b; ++i)
            if (b[i] != 'X')
                return false;
        return true;
    }
};

// ---- esc_gets ----

TEST_F(Consola, LineaCortadaAlBufferDelLlamante)
{
    struct Caso {
        std::string tecleado;
        u16 tam;
        const char* esperado;
    } casos[] = {
        {"abcdef\n", 4, "abc"},
        {"abcdef\n", 7, "abcdef"},
        {"abcdef\n", 511, "abcdef"},
        {"hola\r\n", 10, "hola"},
        {"\n", 10, ""},
        {"abc\n", 1, ""},
        {std::string(600, 'a') + "\n", 511, nullptr},  // 510 of them
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tecleado.substr(0, 10));
        teclea(c.tecleado);
        Buffer buffer;
        esc_gets(buffer.b, c.tam);
        const std::string esperado = c.esperado != nullptr ? c.esperado : std::string(510, 'a');
        EXPECT_EQ(std::string(buffer.b), esperado);
        EXPECT_TRUE(buffer.intacto_desde(c.tam));
    }
}

TEST_F(Consola, ElRestoDeUnaLineaLargaSeDescarta)
{
    teclea(std::string(700, 'z') + "\nsiguiente\n");
    Buffer buffer;
    esc_gets(buffer.b, 100);
    EXPECT_EQ(std::string(buffer.b), std::string(99, 'z'));
    esc_gets(buffer.b, 100);
    EXPECT_EQ(std::string(buffer.b), "siguiente");
}

TEST_F(Consola, FinDeEntradaInformadoYLineaVacia)
{
    teclea("ultima");  // a last line without its line end still counts
    fin_de_entrada();
    Buffer buffer;
    CapturaInformes captura;
    esc_gets(buffer.b, 20);
    EXPECT_EQ(std::string(buffer.b), "ultima");
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
    esc_gets(buffer.b, 20);
    EXPECT_EQ(std::string(buffer.b), "");
    EXPECT_EQ(captura.cuenta("(retorno) != NULL"), 1u) << captura.resumen();
}

TEST_F(Consola, ArgumentosErroneos)
{
    teclea("conservada\n");
    {
        CapturaInformes captura;
        esc_gets(nullptr, 10);
        EXPECT_EQ(captura.cuenta("(buffer) != NULL"), 1u) << captura.resumen();
    }
    {
        CapturaInformes captura;
        Buffer buffer;
        esc_gets(buffer.b, 0);
        EXPECT_EQ(captura.cuenta("tam_buffer > 0"), 1u) << captura.resumen();
        EXPECT_TRUE(buffer.intacto_desde(0));
    }
    // Nothing was read by the refused calls.
    Buffer buffer;
    esc_gets(buffer.b, 20);
    EXPECT_EQ(std::string(buffer.b), "conservada");

    // Too large a size is reported; the line still fits the module's buffer.
    teclea(std::string(520, 'q') + "\n");
    CapturaInformes captura;
    esc_gets(buffer.b, 600);
    EXPECT_EQ(captura.cuenta("tam_buffer < 512"), 1u) << captura.resumen();
    EXPECT_EQ(std::string(buffer.b), std::string(511, 'q'));
}

// ---- esc_getsConTiempo ----

TEST_F(Consola, SinTeclaLaRespuestaPorDefectoTrasLosSegundos)
{
    Buffer buffer;
    CapturaInformes captura;
    esc_getsConTiempo(buffer.b, 10, 5, "si");
    EXPECT_EQ(std::string(buffer.b), "si");
    EXPECT_EQ(eco(), "si\n");
    // The start, then one reading per look until 1005: five whole seconds.
    EXPECT_EQ(reloj_.lecturas, 6);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST_F(Consola, UnaTeclaPasaALaLecturaNormal)
{
    struct Caso {
        const char* que;
        int tecla_en;  // reading of the clock at which the line is typed (0: before the call)
        int lecturas;
    } casos[] = {
        {"tecleada antes", 0, 1},
        {"durante la espera", 3, 3},
        {"en el ultimo segundo", 5, 5},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        reloj_.lecturas = 0;
        reloj_.tecla_en = c.tecla_en;
        reloj_.tecla = "tecleado\n";
        if (c.tecla_en == 0)
            teclea("tecleado\n");
        Buffer buffer;
        esc_getsConTiempo(buffer.b, 20, 5, "defecto");
        EXPECT_EQ(std::string(buffer.b), "tecleado");
        EXPECT_EQ(reloj_.lecturas, c.lecturas);
        EXPECT_EQ(eco(), "");
    }
}

TEST_F(Consola, RespuestaPorDefectoLargaSeCorta)
{
    Buffer buffer;
    CapturaInformes captura;
    esc_getsConTiempo(buffer.b, 4, 6, "abcdef");
    EXPECT_EQ(std::string(buffer.b), "abc");
    EXPECT_TRUE(buffer.intacto_desde(4));
    EXPECT_EQ(eco(), "abcdef\n");
    EXPECT_EQ(reloj_.lecturas, 7);
    EXPECT_EQ(captura.cuenta("longitud < tam_buffer"), 1u) << captura.resumen();

    // Exactly tam_buffer - 1 characters fit.
    captura.limpia();
    esc_getsConTiempo(buffer.b, 4, 5, "abc");
    EXPECT_EQ(std::string(buffer.b), "abc");
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST_F(Consola, EntradaTerminadaEsperaSuTiempo)
{
    fin_de_entrada();
    Buffer buffer;
    CapturaInformes captura;
    esc_getsConTiempo(buffer.b, 10, 5, "no");
    EXPECT_EQ(std::string(buffer.b), "no");
    EXPECT_EQ(reloj_.lecturas, 6);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST_F(Consola, ArgumentosErroneosConTiempo)
{
    Buffer buffer;
    {
        CapturaInformes captura;
        esc_getsConTiempo(buffer.b, 10, 5, nullptr);
        EXPECT_EQ(captura.cuenta("(respuestaPorDefecto) != NULL"), 1u) << captura.resumen();
        EXPECT_EQ(std::string(buffer.b), "");
        EXPECT_EQ(eco(), "\n");
    }
    {
        CapturaInformes captura;
        reloj_.lecturas = 0;
        esc_getsConTiempo(buffer.b, 10, 2, "x");
        EXPECT_EQ(captura.cuenta("segundosDeEspera >= 5"), 1u) << captura.resumen();
        EXPECT_EQ(std::string(buffer.b), "x");
        EXPECT_EQ(reloj_.lecturas, 3);  // the given wait is still kept
        EXPECT_EQ(eco(), "x\n");
    }
    {
        CapturaInformes captura;
        reloj_.lecturas = 0;
        esc_getsConTiempo(nullptr, 10, 5, "x");
        esc_getsConTiempo(buffer.b, 0, 5, "x");
        EXPECT_EQ(captura.cuenta("(buffer) != NULL"), 1u) << captura.resumen();
        EXPECT_EQ(captura.cuenta("tam_buffer > 0"), 1u) << captura.resumen();
        EXPECT_EQ(reloj_.lecturas, 0);
        EXPECT_EQ(eco(), "");  // nothing waited, nothing echoed
    }
}

// ---- At a terminal ----

// The clocks of the child: one second per reading, or stopped for good.
i64 reloj_un_segundo_por_lectura()
{
    static i64 segundos = 1000;
    return segundos++;
}
i64 reloj_parado()
{
    return 1000;
}

// The child: with that clock, a read with a time-out of 5 seconds at the
// terminal, and what it got handed back.
std::function<int(int)> lee_con_tiempo(i64 (*reloj)(void))
{
    return [reloj](int fd_resultado) {
        consola_pon_reloj(reloj);
        char buffer[32];
        esc_getsConTiempo(buffer, sizeof buffer, 5, "defecto");
        ::dprintf(fd_resultado, "%s", buffer);
        return 0;
    };
}

constexpr auto EN_TERMINAL = TerminalPrueba::Estandar::EN_TERMINAL;

TEST(ConsolaEnTerminal, UnaTeclaSinIntroPasaALaLecturaDeLaLinea)
{
    TerminalPrueba terminal(lee_con_tiempo(reloj_un_segundo_por_lectura), EN_TERMINAL);
    ASSERT_TRUE(terminal.arrancado());
    terminal.teclea("ab");
    // By the child's clock the wait lasts a few looks; keys left unseen would
    // give the default and its echo well within this.
    terminal.espera("defecto", nullptr, 1000);
    terminal.teclea("c\r");
    int estado = 0;
    EXPECT_EQ(terminal.termina(&estado), "abc") << terminal.salida();
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << estado;
    EXPECT_EQ(terminal.salida().find("defecto"), std::string::npos) << terminal.salida();
    EXPECT_TRUE(terminal.en_modo_linea());
}

TEST(ConsolaEnTerminal, SinTeclaLaRespuestaPorDefectoYElModoLinea)
{
    TerminalPrueba terminal(lee_con_tiempo(reloj_un_segundo_por_lectura), EN_TERMINAL);
    ASSERT_TRUE(terminal.arrancado());
    int estado = 0;
    EXPECT_EQ(terminal.termina(&estado), "defecto");
    EXPECT_TRUE(terminal.espera("defecto\r\n")) << terminal.salida();
    EXPECT_TRUE(terminal.en_modo_linea());
}

// Ctrl-C at the keyboard, or a signal from elsewhere, while the terminal waits
// for a key: the process ends as the signal says, and the terminal is left in
// its line mode.
TEST(ConsolaEnTerminal, UnaSenalDuranteLaEsperaDevuelveElModoLinea)
{
    struct Caso {
        const char* que;
        int senal;
        bool tecleada;
    };
    for (const Caso& c : {Caso{"Ctrl-C", SIGINT, true}, Caso{"SIGTERM", SIGTERM, false}}) {
        SCOPED_TRACE(c.que);
        TerminalPrueba terminal(lee_con_tiempo(reloj_parado), EN_TERMINAL);
        ASSERT_TRUE(terminal.arrancado());
        bool en_modo_tecla = false;
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!en_modo_tecla && std::chrono::steady_clock::now() < limite) {
            en_modo_tecla = !terminal.en_modo_linea();
            if (!en_modo_tecla)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(en_modo_tecla) << "the wait never left the line mode";
        if (c.tecleada)
            terminal.teclea("\x03");
        else
            ::kill(terminal.pid(), c.senal);
        int estado = 0;
        EXPECT_EQ(terminal.termina(&estado), "");
        EXPECT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == c.senal) << estado;
        EXPECT_TRUE(terminal.en_modo_linea());
    }
}

}  // namespace
