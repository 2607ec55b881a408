/*
 * Turns an enhanced metafile into SVG text by running an external converter on a scratch file, and
 * counts texts in the result. The converter's path is fixed at build time, and an empty path means
 * there is none.
 */
#include "lector_emf.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#ifndef TOLVANO2_EMF2SVG
#define TOLVANO2_EMF2SVG ""
#endif

std::string lector_emf_ausente()
{
    if (std::string(TOLVANO2_EMF2SVG).empty())
        return "emf2svg-conv was not found when the build was configured (scripts/deps.sh installs emf2svg)";
    return "";
}

bool svg_de_metafichero(HENHMETAFILE mf, const std::string& dir, std::string& svg, std::string& motivo)
{
    if (!lector_emf_ausente().empty()) {
        motivo = lector_emf_ausente();
        return false;
    }
    const std::string emf = dir + "/lector.emf", salida = dir + "/lector.svg";
    {
        // The first call only asks for the size. The stream closes with this block, so the file is
        // complete before the command reads it.
        std::string bytes(GetEnhMetaFileBits(mf, 0, nullptr), '\0');
        GetEnhMetaFileBits(mf, static_cast<u32>(bytes.size()), reinterpret_cast<u8*>(bytes.data()));
        std::ofstream f(emf, std::ios::binary);
        f << bytes;
    }
    const std::string orden = std::string(TOLVANO2_EMF2SVG) + " -i '" + emf + "' -o '" + salida + "' 2>&1";
    const int rc = std::system(orden.c_str());
    std::ifstream f(salida, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    svg = s.str();
    std::remove(emf.c_str());
    std::remove(salida.c_str());
    // An exit code of zero is not enough: the output must also hold an svg element.
    if (rc != 0 || svg.find("<svg") == std::string::npos) {
        motivo = "emf2svg-conv failed (" + std::to_string(rc) + ")";
        return false;
    }
    return true;
}

size_t cuenta_en(const std::string& svg, const std::string& texto)
{
    size_t n = 0;
    // Matches do not overlap, and texto must not be empty or p would never advance.
    for (size_t p = svg.find(texto); p != std::string::npos; p = svg.find(texto, p + texto.size())) ++n;
    return n;
}
