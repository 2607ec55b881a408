// Scope owner of one new UTF-16 string of the string layer, shared by the
// project-file modules (fichobra, obrapath, fichasoc); not exported.
#ifndef PROJECT_TEXTO_U_INT_H
#define PROJECT_TEXTO_U_INT_H

#include "ravostr.h"
#include "rvassert.h"

namespace proyecto_int {

struct TextoU {
    char16_t* p = nullptr;
    TextoU() = default;
    explicit TextoU(char16_t* q) : p(q) {}
    // Freeing through the address of an owned member never reports: any tag serves.
    ~TextoU() { widestr_nousar_destruye(&p, "project", __LINE__); }
    TextoU(const TextoU&) = delete;
    TextoU& operator=(const TextoU&) = delete;
    // Hands the string over and forgets it.
    char16_t* suelta()
    {
        char16_t* q = p;
        p = nullptr;
        return q;
    }
};

// Whether a relative path climbs with a ".." component. A name listed from a
// directory may hold separators too (a Linux file named "..\x"), so names
// read from disk are checked as paths before they are joined to one.
inline bool sube_de_directorio(const char16_t* ruta)
{
    const char16_t* p = ruta;
    while (*p != 0) {
        const char16_t* fin = p;
        while (*fin != 0 && *fin != u'\\' && *fin != u'/')
            ++fin;
        if (fin - p == 2 && p[0] == u'.' && p[1] == u'.')
            return true;
        p = *fin != 0 ? fin + 1 : fin;
    }
    return false;
}

// Whether a path starts with a drive letter ("C:").
inline bool tiene_unidad(const char16_t* ruta)
{
    const char16_t c = ruta[0];
    return ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) && ruta[1] == u':';
}

// Whether files of the project may be created or deleted on disk. A blank
// path would put them in the current directory, and no drive letter has a
// folder on this platform, so "C:\obras" would become a relative "C:/obras":
// both are reported and nothing is touched.
inline bool obra_en_disco(const char16_t* obra, const char* etiqueta, int linea)
{
    if (widestr_nousar_es_cadena_en_blanco(obra, etiqueta, linea)) {
        error_interno("ruta de obra no en blanco", etiqueta, linea, 0);
        return false;
    }
    if (tiene_unidad(obra)) {
        error_interno("unidad con directorio", etiqueta, linea, 0);
        return false;
    }
    return true;
}

}  // namespace proyecto_int

#endif
