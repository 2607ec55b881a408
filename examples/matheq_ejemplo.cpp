// Formulas typeset into enhanced metafiles: a fraction, a root with an index,
// a sum with limits and Greek letters, each written to OUT_DIR as a .emf file
// and, when emf2svg-conv (Debian emf2svg) is installed, converted beside it to
// .svg, which any browser shows. ("nroot" has no layout kind of its own: the
// typesetter reports it as such and sets degree, sign and radicand side by side.)
//
// usage: matheq_ejemplo DATA_DIR OUT_DIR (DATA_DIR is not used)
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "matheq.h"
#include "ravostr.h"
#include "widgetry.h"

namespace {

struct Formula {
    const char* nombre;
    const char* texto;
};

const Formula kFormulas[] = {
    {"fraccion", "left ( {a + b} over {c - d} right ) = x"},
    {"raiz", "nroot 3 {x^2 + y^2} + sqrt {r_1}"},
    {"suma", "sum from {i=1} to {n} x_i"},
    {"griegas", "%alpha + %beta = %gamma times %pi"},
};

// Runs the program found on PATH with its arguments, no shell between, its
// output discarded: true when it exits with 0.
bool ejecuta(std::vector<const char*> argumentos)
{
    argumentos.push_back(nullptr);
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addopen(&acciones, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argumentos[0], &acciones, nullptr,
                                const_cast<char* const*>(argumentos.data()), environ);
    posix_spawn_file_actions_destroy(&acciones);
    if (rc != 0)
        return false;
    int estado = 0;
    return waitpid(pid, &estado, 0) == pid && WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
}

bool hay_conversor()
{
    return ejecuta({"emf2svg-conv", "--version"});
}

std::u16string a_utf16(const std::string& s)
{
    return std::u16string(s.begin(), s.end());  // the paths built here are ASCII
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string salida = argc > 2 ? argv[2] : ".";
    const bool convierte = hay_conversor();
    int fallos = 0;
    for (const Formula& f : kFormulas) {
        HENHMETAFILE mf = nullptr;
        char* error = nullptr;
        if (matheq_se_dibuja_ecuacion(f.texto, &mf, &error) != CIERTO) {
            std::printf("%-9s %s: %s\n", f.nombre, f.texto, error != nullptr ? error : "?");
            ravostr_destruye(&error);
            ++fallos;
            continue;
        }
        const std::string emf = salida + "/" + f.nombre + ".emf";
        bool grabado = dgrafwin_grabaEnhMetaFile_u(mf, a_utf16(emf).c_str()) == CIERTO;
        std::printf("%-9s %s\n          %s, %u bytes%s\n", f.nombre, f.texto, emf.c_str(),
                    GetEnhMetaFileBits(mf, 0, nullptr), grabado ? "" : " NOT WRITTEN");
        DeleteEnhMetaFile(mf);
        if (!grabado) {
            ++fallos;
            continue;
        }
        if (convierte) {
            const std::string svg = salida + "/" + f.nombre + ".svg";
            const bool ok = ejecuta({"emf2svg-conv", "-i", emf.c_str(), "-o", svg.c_str()});
            std::printf("          %s%s\n", svg.c_str(), ok ? "" : " NOT CONVERTED");
            fallos += ok ? 0 : 1;
        }
    }
    if (!convierte) std::printf("emf2svg-conv is not installed: no .svg written\n");
    return fallos == 0 ? 0 : 1;
}
