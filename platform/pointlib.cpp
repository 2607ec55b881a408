/*
 * Allocates, duplicates and releases heap points through the ravomem allocator; p_copia builds its
 * copy with creapunto, so original and copy are separate blocks and each needs its own p_libera
 * call.
 */
#include "pointlib.h"

#include "ravomem.h"
#include "rvassert.h"

#define ETIQUETA_MODULO "pointlib"

extern "C" {

punto_t* creapunto(double x, double y)
{
    auto* p = static_cast<punto_t*>(ravospy_nousar_malloc(sizeof(punto_t)));
    p->x = x;
    p->y = y;
    return p;
}

punto_t* p_copia(const punto_t* p)
{
    if (p == nullptr) {
        error_interno("(p) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
    return creapunto(p->x, p->y);
}

void p_libera(punto_t** p)
{
    if (p == nullptr)
        return;
    ravospy_nousar_free_pp(reinterpret_cast<void**>(p), sizeof(punto_t));
}

}  // extern "C"
