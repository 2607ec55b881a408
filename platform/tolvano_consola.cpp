// Base library: the console (consola_): line input with a time-out.
#include "tolvano.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "rvassert.h"

#define ETIQUETA_MODULO "tolvano"

namespace {

int g_consola_entrada = -1;
int g_consola_salida = -1;
i64 (*g_consola_reloj)(void) = nullptr;

// Keys taken in while looking for one, handed out before anything else is read.
char g_adelantadas[512];
size_t g_num_adelantadas = 0;
size_t g_primera_adelantada = 0;

int fd_entrada()
{
    return g_consola_entrada >= 0 ? g_consola_entrada : STDIN_FILENO;
}

int fd_salida()
{
    return g_consola_salida >= 0 ? g_consola_salida : STDOUT_FILENO;
}

// One byte of input: 1 read, 0 end of input, retrying interrupted reads.
int lee_byte(char* c)
{
    if (g_primera_adelantada < g_num_adelantadas) {
        *c = g_adelantadas[g_primera_adelantada++];
        return 1;
    }
    for (;;) {
        const ssize_t n = ::read(fd_entrada(), c, 1);
        if (n >= 0)
            return static_cast<int>(n);
        if (errno != EINTR)
            return 0;
    }
}

// ---- Key mode of a terminal ----
// A terminal in its line mode hands nothing over until Enter, so a key
// pressed alone would never be seen. While a look for a key lasts, the
// terminal goes to key mode (no line editing; echo and Ctrl-C as before),
// and its line mode is put back when the look ends, when a signal ends the
// process, and at exit. Everything a signal handler touches is set up
// before the terminal leaves its line mode.

constexpr int SENALES[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr size_t NUM_SENALES = sizeof SENALES / sizeof SENALES[0];

volatile sig_atomic_t g_en_modo_tecla = 0;
int g_fd_modo = -1;
struct termios g_modo_linea;
struct sigaction g_acciones_previas[NUM_SENALES];
bool g_instalada[NUM_SENALES] = {};

void restaura_modo_linea()
{
    if (g_en_modo_tecla != 0) {
        ::tcsetattr(g_fd_modo, TCSANOW, &g_modo_linea);
        g_en_modo_tecla = 0;
    }
}

// The line mode first, then the signal goes on to what was there before
// (by default, the end of the process).
void al_recibir_senal(int senal)
{
    const int errno_guardado = errno;
    restaura_modo_linea();
    for (size_t i = 0; i < NUM_SENALES; ++i)
        if (SENALES[i] == senal && g_instalada[i]) {
            ::sigaction(senal, &g_acciones_previas[i], nullptr);
            g_instalada[i] = false;
        }
    ::raise(senal);
    errno = errno_guardado;
}

void restaura_acciones()
{
    for (size_t i = 0; i < NUM_SENALES; ++i)
        if (g_instalada[i]) {
            ::sigaction(SENALES[i], &g_acciones_previas[i], nullptr);
            g_instalada[i] = false;
        }
}

void instala_acciones()
{
    struct sigaction accion = {};
    accion.sa_handler = al_recibir_senal;
    sigemptyset(&accion.sa_mask);
    for (size_t i = 0; i < NUM_SENALES; ++i) {
        if (::sigaction(SENALES[i], nullptr, &g_acciones_previas[i]) != 0)
            continue;
        // A signal the program ignores stays ignored.
        if (g_acciones_previas[i].sa_handler == SIG_IGN && (g_acciones_previas[i].sa_flags & SA_SIGINFO) == 0)
            continue;
        g_instalada[i] = ::sigaction(SENALES[i], &accion, nullptr) == 0;
    }
}

void al_salir()
{
    restaura_modo_linea();
}

// Only the terminal's own foreground process changes its mode: a program
// run in the background would be stopped for trying, and waits as before.
bool entra_en_modo_tecla(int fd)
{
    if (::isatty(fd) == 0 || ::tcgetpgrp(fd) != ::getpgrp())
        return false;
    struct termios modo;
    if (::tcgetattr(fd, &modo) != 0 || (modo.c_lflag & ICANON) == 0)
        return false;
    static const bool registrada = std::atexit(al_salir) == 0;
    if (!registrada)
        return false;
    g_modo_linea = modo;
    g_fd_modo = fd;
    instala_acciones();
    modo.c_lflag &= ~static_cast<tcflag_t>(ICANON);
    modo.c_cc[VMIN] = 1;
    modo.c_cc[VTIME] = 0;
    g_en_modo_tecla = 1;
    if (::tcsetattr(fd, TCSANOW, &modo) != 0) {
        g_en_modo_tecla = 0;
        restaura_acciones();
        return false;
    }
    return true;
}

void sale_de_modo_tecla()
{
    restaura_modo_linea();
    restaura_acciones();
}

// The keys waiting at the terminal, taken in while it is still in key mode.
void toma_teclas(int fd)
{
    if (g_primera_adelantada == g_num_adelantadas)
        g_primera_adelantada = g_num_adelantadas = 0;
    int pendientes = 0;
    if (::ioctl(fd, FIONREAD, &pendientes) != 0 || pendientes <= 0)
        return;
    const size_t libre = sizeof g_adelantadas - g_num_adelantadas;
    const size_t cuantas = static_cast<size_t>(pendientes) < libre ? static_cast<size_t>(pendientes) : libre;
    ssize_t n;
    do
        n = ::read(fd, g_adelantadas + g_num_adelantadas, cuantas);
    while (n < 0 && errno == EINTR);
    if (n > 0)
        g_num_adelantadas += static_cast<size_t>(n);
}

}  // namespace

bool_t consola_hay_tecla(i32 espera_ms)
{
    if (g_primera_adelantada < g_num_adelantadas)
        return CIERTO;
    const int fd = fd_entrada();
    struct pollfd p = {fd, POLLIN, 0};
    const bool modo_tecla = entra_en_modo_tecla(fd);
    const int n = ::poll(&p, 1, espera_ms < 0 ? 0 : espera_ms);
    int pendientes = 0;
    if (modo_tecla) {
        if (n > 0)
            toma_teclas(fd);
        sale_de_modo_tecla();
        pendientes = static_cast<int>(g_num_adelantadas - g_primera_adelantada);
    } else if (n > 0 && ::ioctl(fd, FIONREAD, &pendientes) != 0) {
        pendientes = 0;
    }
    if (n <= 0)
        return FALSO;
    if (pendientes > 0)
        return CIERTO;
    // poll also wakes at the end of the input (or a hung-up terminal), with
    // nothing to read: it waits out its time rather than spinning.
    if (espera_ms > 0) {
        struct timespec t = {espera_ms / 1000, static_cast<long>(espera_ms % 1000) * 1000000L};
        ::nanosleep(&t, nullptr);
    }
    return FALSO;
}

bool_t consola_lee_linea(char* buffer, u32 tam)
{
    if (buffer == nullptr || tam == 0) {
        error_interno(buffer == nullptr ? "(buffer) != NULL" : "tam > 0", ETIQUETA_MODULO, __LINE__, 0);
        return FALSO;
    }
    u32 n = 0;
    bool algo = false;
    char c;
    while (lee_byte(&c) == 1) {
        algo = true;
        if (c == '\n')
            break;
        if (n + 1 < tam)
            buffer[n++] = c;
    }
    if (n > 0 && buffer[n - 1] == '\r')
        --n;
    buffer[n] = '\0';
    return algo ? CIERTO : FALSO;
}

i64 consola_segundos(void)
{
    return g_consola_reloj != nullptr ? g_consola_reloj() : static_cast<i64>(std::time(nullptr));
}

void consola_escribe(const char* texto)
{
    if (texto == nullptr) {
        error_interno("(texto) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    size_t hecho = 0;
    const size_t total = std::strlen(texto);
    while (hecho < total) {
        const ssize_t n = ::write(fd_salida(), texto + hecho, total - hecho);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        hecho += static_cast<size_t>(n);
    }
}

void consola_pon_descriptores(i32 entrada, i32 salida)
{
    g_consola_entrada = entrada;
    g_consola_salida = salida;
}

void consola_pon_reloj(i64 (*reloj)(void))
{
    g_consola_reloj = reloj;
}
