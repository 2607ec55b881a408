/*
 * Runs a function in a forked child on its own pseudo-terminal and lets the parent read, type and
 * collect a result. Terminal output gathers in salida_, where visto_ marks the end of the last
 * match, while the result comes back through a separate pipe. Both espera and termina turn their
 * time limit into a fixed deadline and read through lee_salida. Once termina has reaped the child,
 * pid_ is -1 and the destructor has no process left to kill.
 */
#include "terminal_prueba.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>

namespace {

using Reloj = std::chrono::steady_clock;

// Never negative, because poll takes a negative timeout as waiting for ever.
int ms_hasta(Reloj::time_point fin)
{
    const auto quedan = std::chrono::duration_cast<std::chrono::milliseconds>(fin - Reloj::now()).count();
    return quedan > 0 ? static_cast<int>(quedan) : 0;
}

void cierra(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// In the child: a new session whose controlling terminal is the slave.
[[noreturn]] void arranca_hijo(const char* nombre_esclavo, TerminalPrueba::Estandar estandar,
                               const std::function<int(int)>& cuerpo, int fd_resultado)
{
    // TIOCSCTTY needs a session leader without a controlling terminal, which setsid provides. The
    // exit codes 120 to 122 tell which step of the setup failed.
    if (::setsid() < 0)
        ::_exit(120);
    const int esclavo = ::open(nombre_esclavo, O_RDWR);
    if (esclavo < 0 || ::ioctl(esclavo, TIOCSCTTY, 0) != 0)
        ::_exit(121);
    const int estandar_fd = estandar == TerminalPrueba::Estandar::EN_TERMINAL ? esclavo : ::open("/dev/null", O_RDWR);
    if (estandar_fd < 0 || ::dup2(estandar_fd, STDIN_FILENO) < 0 || ::dup2(estandar_fd, STDOUT_FILENO) < 0)
        ::_exit(122);
    if (estandar_fd != esclavo)
        ::close(estandar_fd);
    ::close(esclavo);
    ::_exit(cuerpo(fd_resultado));
}

}  // namespace

TerminalPrueba::TerminalPrueba(std::function<int(int fd_resultado)> cuerpo, Estandar estandar)
{
    // Each early return below leaves pid_ at -1, which arrancado() reports as not started.
    maestro_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (maestro_ < 0 || ::grantpt(maestro_) != 0 || ::unlockpt(maestro_) != 0)
        return;
    const char* nombre = ::ptsname(maestro_);
    if (nombre == nullptr)
        return;
    const std::string nombre_esclavo = nombre;
    // The parent keeps its own slave descriptor so that the terminal and its mode last after the
    // child ends. O_NOCTTY keeps it from becoming the parent's controlling terminal.
    esclavo_ = ::open(nombre_esclavo.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    int tubo[2];
    if (esclavo_ < 0 || ::pipe2(tubo, O_CLOEXEC) != 0)
        return;
    ::fflush(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
        ::close(tubo[0]);
        arranca_hijo(nombre_esclavo.c_str(), estandar, cuerpo, tubo[1]);
    }
    ::close(tubo[1]);
    // With the parent's write end closed, the pipe reaches end of file once the child's side is
    // closed.
    resultado_ = tubo[0];
}

TerminalPrueba::~TerminalPrueba()
{
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    cierra(resultado_);
    cierra(esclavo_);
    cierra(maestro_);
}

bool TerminalPrueba::lee_salida(int ms)
{
    struct pollfd p = {maestro_, POLLIN, 0};
    if (::poll(&p, 1, ms) <= 0)
        return false;
    char b[1024];
    const ssize_t n = ::read(maestro_, b, sizeof b);
    if (n <= 0)
        return false;
    salida_.append(b, static_cast<size_t>(n));
    return true;
}

bool TerminalPrueba::espera(const std::string& texto, std::string* leido_opc, int ms)
{
    const auto fin = Reloj::now() + std::chrono::milliseconds(ms);
    for (;;) {
        // Text already received is searched before reading more, and always from visto_, so a
        // match split between two reads is still found. With "a> b> " in salida_, waiting twice
        // for "> " gives "a> " and then "b> ".
        const size_t en = salida_.find(texto, visto_);
        if (en != std::string::npos) {
            if (leido_opc != nullptr)
                *leido_opc = salida_.substr(visto_, en + texto.size() - visto_);
            visto_ = en + texto.size();
            return true;
        }
        if (maestro_ < 0 || !lee_salida(ms_hasta(fin)))
            return false;
    }
}

void TerminalPrueba::teclea(const std::string& texto)
{
    size_t hecho = 0;
    while (maestro_ >= 0 && hecho < texto.size()) {
        // A write may take only part of the text, so hecho keeps the place to go on from.
        const ssize_t n = ::write(maestro_, texto.data() + hecho, texto.size() - hecho);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        hecho += static_cast<size_t>(n);
    }
}

bool TerminalPrueba::en_modo_linea() const
{
    struct termios modo;
    return esclavo_ >= 0 && ::tcgetattr(esclavo_, &modo) == 0 && (modo.c_lflag & ICANON) != 0;
}

std::string TerminalPrueba::termina(int* estado, int ms)
{
    *estado = -1;
    if (pid_ <= 0)
        return {};
    const auto fin = Reloj::now() + std::chrono::milliseconds(ms);
    bool abierto = true;
    for (;;) {
        if (!abierto) {
            int st = 0;
            // The child is reaped only after the pipe ends, so its whole result has been read by
            // then.
            if (::waitpid(pid_, &st, WNOHANG) == pid_) {
                *estado = st;
                pid_ = -1;
                return leido_resultado_;
            }
        }
        if (ms_hasta(fin) == 0)
            break;
        // Keep reading the terminal as well, so that a child that still
        // writes is never held up by a full terminal.
        struct pollfd p[2] = {{abierto ? resultado_ : -1, POLLIN, 0}, {maestro_, POLLIN, 0}};
        // poll skips a descriptor of -1. Once the pipe has ended nothing there signals the child's
        // exit, so waits are cut to 20 ms and waitpid is tried again after each.
        if (::poll(p, 2, abierto ? ms_hasta(fin) : std::min(ms_hasta(fin), 20)) < 0 && errno != EINTR)
            break;
        if ((p[1].revents & POLLIN) != 0)
            lee_salida(0);
        // A closed pipe may show POLLHUP without POLLIN; the read then returns 0 and marks the
        // end.
        if ((p[0].revents & (POLLIN | POLLHUP)) != 0) {
            char b[256];
            const ssize_t n = ::read(resultado_, b, sizeof b);
            if (n > 0)
                leido_resultado_.append(b, static_cast<size_t>(n));
            else if (n == 0 || errno != EINTR)
                abierto = false;
        }
    }
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
    // Past the deadline *estado is still -1, and whatever part of the result had arrived is
    // returned.
    return leido_resultado_;
}

std::string TerminalPrueba::numero_de(const std::string& listado, const std::string& etiqueta)
{
    // The last listing shown wins: a dialog is listed again after every answer.
    const size_t en = listado.rfind(etiqueta);
    if (en == std::string::npos)
        return {};
    // The number is taken from the label's own line: in "[1] Si\n[2] No", "No" is at 11, the line
    // break at 6 and the brackets at 7 and 9, giving "2". A bracket that closes after the label
    // does not count.
    const size_t linea = listado.rfind('\n', en);
    const size_t abre = listado.find('[', linea == std::string::npos ? 0 : linea);
    const size_t cierra_en = listado.find(']', abre);
    if (abre == std::string::npos || cierra_en == std::string::npos || cierra_en > en)
        return {};
    return listado.substr(abre + 1, cierra_en - abre - 1);
}
