// A child process whose controlling terminal is a pseudo-terminal of its own,
// for tests of what a person at a terminal sees and types. The test plays the
// person on the other side. Every wait is bounded, so a program that hangs
// fails its test instead of blocking the run; a child still running at the
// end is killed.
#ifndef TESTS_TERMINAL_PRUEBA_H
#define TESTS_TERMINAL_PRUEBA_H

#include <sys/types.h>

#include <functional>
#include <string>

class TerminalPrueba {
public:
    // Where the child's standard input and output go: the terminal, or
    // /dev/null (a program run with its streams redirected).
    enum class Estandar { EN_TERMINAL, REDIRIGIDA };

    // Runs cuerpo in the child; what it writes on the descriptor it is given
    // comes back from termina(); the child ends with the code cuerpo returns.
    TerminalPrueba(std::function<int(int fd_resultado)> cuerpo, Estandar estandar);
    ~TerminalPrueba();
    TerminalPrueba(const TerminalPrueba&) = delete;
    TerminalPrueba& operator=(const TerminalPrueba&) = delete;

    bool arrancado() const { return pid_ > 0; }

    // Reads what the terminal shows until texto appears after the previous
    // match; the text read up to the match end goes to leido_opc. false when
    // it does not come within ms milliseconds or the child closes its end.
    bool espera(const std::string& texto, std::string* leido_opc = nullptr, int ms = 10000);
    // Types the text as a person would (a line ends with "\r", the Enter key).
    void teclea(const std::string& texto);
    // All the terminal showed so far.
    const std::string& salida() const { return salida_; }
    // Whether the terminal is in its line mode (ICANON); the test keeps the
    // terminal open, so its mode outlives the child.
    bool en_modo_linea() const;
    pid_t pid() const { return pid_; }

    // Waits for the child to end (killing it after ms milliseconds) and gives
    // what it wrote on its result descriptor; *estado gets waitpid's status,
    // or -1 when the child had to be killed.
    std::string termina(int* estado, int ms = 10000);

    // [N] of the component that shows `etiqueta` in a dialog listing of the
    // terminal driver, as text; "" when no line shows it.
    static std::string numero_de(const std::string& listado, const std::string& etiqueta);

private:
    bool lee_salida(int ms);

    pid_t pid_ = -1;
    int maestro_ = -1;
    int esclavo_ = -1;
    int resultado_ = -1;
    std::string salida_;
    size_t visto_ = 0;
    std::string leido_resultado_;
};

#endif
