// Base library: the console (consola_): line input with a time-out.
#include "tolvano.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <ctime>

#include "rvassert.h"

#define ETIQUETA_MODULO "tolvano"

namespace {

int g_consola_entrada = -1;
int g_consola_salida = -1;
i64 (*g_consola_reloj)(void) = nullptr;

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
    for (;;) {
        const ssize_t n = ::read(fd_entrada(), c, 1);
        if (n >= 0)
            return static_cast<int>(n);
        if (errno != EINTR)
            return 0;
    }
}

}  // namespace

bool_t consola_hay_tecla(i32 espera_ms)
{
    struct pollfd p = {fd_entrada(), POLLIN, 0};
    const int n = ::poll(&p, 1, espera_ms < 0 ? 0 : espera_ms);
    if (n <= 0)
        return FALSO;
    // poll also wakes at the end of the input; only bytes that wait count,
    // and an ended input waits out its time rather than spinning.
    int pendientes = 0;
    if (::ioctl(fd_entrada(), FIONREAD, &pendientes) == 0 && pendientes > 0)
        return CIERTO;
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
