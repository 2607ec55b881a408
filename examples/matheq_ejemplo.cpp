// Formulas typeset into enhanced metafiles: a fraction, a root with an index,
// a sum with limits and Greek letters, each written to OUT_DIR as a .emf file
// and, when emf2svg-conv (Debian emf2svg) is installed, converted beside it to
// .svg, which any browser shows.
//
// usage: matheq_ejemplo DATA_DIR OUT_DIR (DATA_DIR is not used)
#include <cstdio>
#include <cstdlib>
#include <string>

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

bool hay_conversor()
{
    return std::system("command -v emf2svg-conv >/dev/null 2>&1") == 0;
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
            const std::string orden = "emf2svg-conv -i '" + emf + "' -o '" + svg + "'";
            const bool ok = std::system(orden.c_str()) == 0;
            std::printf("          %s%s\n", svg.c_str(), ok ? "" : " NOT CONVERTED");
            fallos += ok ? 0 : 1;
        }
    }
    if (!convierte) std::printf("emf2svg-conv is not installed: no .svg written\n");
    return fallos == 0 ? 0 : 1;
}
