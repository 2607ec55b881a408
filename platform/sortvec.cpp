/*
 * Keeps a list of strings in strcmp order by finding the place of a new string before inserting
 * it. An index therefore names a position in sorted order and can shift after an insertion. The
 * handle owns the string array, which is destroyed before the handle is freed.
 */
#include "sortvec.h"

#include <cstring>

#include "listvec.h"
#include "ravomem.h"
#include "rvassert.h"

#define ETIQUETA_MODULO "sortvec"

// The codes live in a string array of the array layer, kept sorted on insertion.
struct acadorde_t {
    CADENA codigos;
};

extern "C" {

acadorde_t* acadorde_crea(void)
{
    auto* a = static_cast<acadorde_t*>(ravospy_nousar_malloc(sizeof(acadorde_t)));
    a->codigos = arr_CreaCADENA(0);
    return a;
}

void acadorde_destruye(acadorde_t** array)
{
    if (array == nullptr) {
        error_interno("(array) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    if (*array == nullptr)
        return;
    arr_DestruyeCADENA(&(*array)->codigos);
    void* p = *array;
    ravospy_nousar_free_pp(&p, sizeof(acadorde_t));
    *array = nullptr;
}

void acadorde_anade(acadorde_t* array, const char* codigo)
{
    if (array == nullptr) {
        error_interno("(array) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    if (codigo == nullptr) {
        error_interno("(codigo) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    // Upper bound: the first code strictly greater, so equal codes keep their order.
    u32 lo = 0;
    u32 hi = arr_NumElemsCADENA(array->codigos);
    // Codes before lo are <= codigo and codes from hi on are greater. Adding "B" to A, B, C: mid 1
    // moves lo to 2, mid 2 moves hi to 2, and the new B goes in at 2, after the old one.
    while (lo < hi) {
        u32 mid = lo + (hi - lo) / 2;
        if (std::strcmp(arr_GetCADENA(array->codigos, mid), codigo) <= 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    arr_InsertarCADENA(array->codigos, lo, codigo);
}

u32 acadorde_numelems(const acadorde_t* array)
{
    return array != nullptr ? arr_NumElemsCADENA(array->codigos) : 0;
}

const char* acadorde_get(const acadorde_t* array, u32 i)
{
    if (array == nullptr) {
        error_interno("(array) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
    if (i >= arr_NumElemsCADENA(array->codigos)) {
        error_interno("indice < num_elems", ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
    return arr_GetCADENA(array->codigos, i);
}

}  // extern "C"
