// Helpers for tests of paths and files: taking over UTF-16 results of the
// string layer, reading CADENA_u arrays, and planting files in a tree.
#ifndef TESTS_RUTAS_PRUEBA_H
#define TESTS_RUTAS_PRUEBA_H

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "listvec.h"
#include "ravostr.h"

// Takes over a new UTF-16 string: its text (empty for NULL), the string freed.
inline std::u16string toma(char16_t* s)
{
    std::u16string r = s != nullptr ? std::u16string(s) : std::u16string();
    widestr_nousar_destruye(&s, "prueba", __LINE__);
    return r;
}

// UTF-8 form of a UTF-16 text of the Latin-1 range (for file-system calls and messages).
inline std::string a_utf8(const std::u16string& s)
{
    std::string r;
    for (char16_t c : s) {
        if (c < 0x80) {
            r += static_cast<char>(c);
        } else {
            r += static_cast<char>(0xC0 | (c >> 6));
            r += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return r;
}

inline std::vector<std::u16string> elementos(CADENA_u a)
{
    std::vector<std::u16string> v;
    for (u32 i = 0; i < arr_NumElemsCADENA_u(a); ++i)
        v.emplace_back(arr_GetCADENA_u(a, i));
    return v;
}

// Creates the file (and its missing directories) with the given contents.
inline void planta(const std::string& ruta, const std::string& contenido = "x")
{
    std::filesystem::create_directories(std::filesystem::path(ruta).parent_path());
    std::ofstream(ruta, std::ios::binary) << contenido;
}

inline bool existe(const std::string& ruta) { return std::filesystem::exists(ruta); }

// Project paths that may not be used on disk, with the report each gets: a
// blank one names the current directory, and no drive letter has a folder.
struct ObraSinDisco {
    const char16_t* obra;
    const char* informe;
};
inline constexpr ObraSinDisco k_obras_sin_disco[] = {{u"", "ruta de obra no en blanco"},
                                                      {u"  ", "ruta de obra no en blanco"},
                                                      {u"C:\\obras\\P.abc", "unidad con directorio"},
                                                      {u"c:/obras/P.abc", "unidad con directorio"}};

#endif
