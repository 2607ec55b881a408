// Scope owner of one new UTF-16 string of the string layer, shared by the
// project-file modules (fichobra, obrapath, fichasoc); not exported.
#ifndef PROJECT_TEXTO_U_INT_H
#define PROJECT_TEXTO_U_INT_H

#include "ravostr.h"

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

}  // namespace proyecto_int

#endif
