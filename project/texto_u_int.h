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

}  // namespace proyecto_int

#endif
