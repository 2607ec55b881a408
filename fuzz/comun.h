// What every fuzz target shares: a silent assertion sink (a report is a correct
// answer to bad input; only a crash, leak, time-out or sanitizer report is a
// fault), no dialog driver, and the input as the stream or file a reader takes.
#ifndef FUZZ_COMUN_H
#define FUZZ_COMUN_H

#include <fcntl.h>
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "ravostr.h"
#include "rvassert.h"
#include "tolvano.h"
#include "widgetry.h"

namespace fuzz {

inline void silencio(const rvassert_informe_t*, void*) {}

// A dialog a reader opens closes as cancelled, as with no terminal.
inline void sin_usuario(dialogo_t*, void*) {}

inline void prepara()
{
    static const bool hecho = [] {
        rvassert_pon_sumidero(silencio, nullptr, nullptr, nullptr);
        dialogo_pon_conductor(sin_usuario, nullptr, nullptr, nullptr);
        return true;
    }();
    (void)hecho;
}

// Elements of the pointer arrays and lists the targets read: 8-bit texts.
inline void* lee_texto(ravosave_t* c)
{
    return ravosave_lee_cadena(c);
}

inline void destruye_texto(void** p)
{
    char* s = static_cast<char*>(*p);
    ravostr_destruye(&s);
    *p = nullptr;
}

// The input as a read-only stream; close with fclose.
inline FILE* flujo(const uint8_t* datos, size_t tam)
{
    // fmemopen refuses a zero size; an empty stream is a stream at its end.
    static const char vacio = 0;
    FILE* f = tam > 0 ? fmemopen(const_cast<uint8_t*>(datos), tam, "rb")
                      : fmemopen(const_cast<char*>(&vacio), 1, "rb");
    if (f != nullptr && tam == 0)
        fgetc(f);
    return f;
}

// The input as the text it holds, cut at its first NUL.
inline std::string texto(const uint8_t* datos, size_t tam)
{
    std::string s(reinterpret_cast<const char*>(datos), tam);
    return s.substr(0, s.find('\0'));
}

// A file of this process in the temporary directory, rewritten by each input:
// its name is made unique by mkstemp, and a link put in its place is refused.
class Fichero {
public:
    explicit Fichero(const char* nombre)
    {
        const char* tmp = getenv("TMPDIR");
        ruta_ = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/tolvano2_fuzz_" + nombre + "_XXXXXX";
        const int fd = mkstemp(ruta_.data());
        if (fd < 0)
            abort();
        close(fd);
    }
    ~Fichero() { unlink(ruta_.c_str()); }
    Fichero(const Fichero&) = delete;
    Fichero& operator=(const Fichero&) = delete;

    const char* escribe(const uint8_t* datos, size_t tam)
    {
        const int fd = open(ruta_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0)
            abort();
        for (size_t hecho = 0; hecho < tam;) {
            const ssize_t n = write(fd, datos + hecho, tam - hecho);
            if (n <= 0)
                abort();
            hecho += static_cast<size_t>(n);
        }
        if (close(fd) != 0)
            abort();
        return ruta_.c_str();
    }
    const char* ruta() const { return ruta_.c_str(); }

private:
    std::string ruta_;
};

}  // namespace fuzz

#endif  // FUZZ_COMUN_H
