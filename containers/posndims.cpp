/*
 * Converts between a tuple of indices, one for each dimension, and a single position in mixed
 * radix, with the first dimension varying slowest and the last fastest. The fixed entry points
 * pack their eleven pairs into arrays for two shared routines; the generic ones take a dimension
 * array and leave the indices in the buffer owned by a posndims_t. That buffer starts empty, grows
 * on demand and is rewritten from its start by each conversion, so results must be used or copied
 * before the next one. Two further helpers name variants by letter and split dimensions into
 * groups under a maximum product.
 */
#include "posndims.h"

#include <string>

#include "posndims_int.h"
#include "ravomem.h"
#include "rvassert.h"

#define ETIQUETA_MODULO "posndims.c (TOLVANO2.DLL)"

namespace {

constexpr u32 NUMERO_MAXIMO_VARIANTES = 52;
// Slots are u32 and the memory layer counts bytes in 32 bits.
constexpr u64 CASILLAS_MAXIMAS = RV_ULONG_MAX / sizeof(u32) - 20;

// "fila3 < num_dim3" and the like, numbered from 1 as the arguments are.
std::string i_texto(const char* antes, u32 k, const char* entre, u32 k2, const char* despues)
{
    std::string s = antes;
    s += std::to_string(k);
    s += entre;
    // Zero stands for no second number; it cannot clash with a real one because the dimensions are
    // numbered from 1.
    if (k2 != 0)
        s += std::to_string(k2);
    s += despues;
    return s;
}

void i_informa(const std::string& condicion, const char* etiqueta, int linea)
{
    error_interno(condicion.c_str(), etiqueta, linea, 0);
}

// Product of the numbers of options in 64 bits, no longer multiplied once it
// passes 32 bits (the exact value no longer matters then: every u32 position
// is below it). A dimension of no options, even past that point, makes it 0.
u64 i_producto(const u32* num_dims, u32 desde, u32 n)
{
    u64 total = 1;
    for (u32 k = 0; k < n; ++k) {
        const u32 v = num_dims[desde + k];
        if (v == 0)
            return 0;
        // While total fits in 32 bits, its product with another u32 fits in 64, so it never wraps.
        // Counts 65536, 65536 and 5 stop at 4294967296, which already tells the caller that the
        // product is too large.
        if (total <= RV_ULONG_MAX)
            total *= v;
    }
    return total;
}

// Ensures room for `casillas` slots and returns false, leaving the buffer as it was, when the
// request is refused. It never shrinks the buffer. Growth may move it, so a pointer taken from
// posndims->buffer earlier must not be used after this call.
bool i_haz_sitio(posndims_t* posndims, u64 casillas)
{
    if (!RV_COMPRUEBA_TEXTO(posndims != nullptr, "(posndims) != NULL"))
        return false;
    // The limit leaves space for the 20 spare slots added below: at most 1073741803 slots are
    // asked for, 1073741823 allocated, and their 4294967292 bytes still fit in the u32 passed to
    // the reallocation.
    if (!RV_COMPRUEBA_TEXTO(casillas <= CASILLAS_MAXIMAS, "casillas <= ULONG_MAX"))
        return false;
    if (casillas <= posndims->capacidad)
        return true;
    u32 capacidad;
    // Small sizes go up in steps so that repeated calls seldom reallocate: 33 slots give 64, and
    // 257 give 277.
    if (casillas <= 32)
        capacidad = 32;
    else if (casillas <= 64)
        capacidad = 64;
    else if (casillas <= 128)
        capacidad = 128;
    else if (casillas <= 256)
        capacidad = 256;
    else
        capacidad = static_cast<u32>(casillas + 20);
    if (posndims->buffer == nullptr)
        posndims->buffer = static_cast<u32*>(ravospy_nousar_calloc(capacidad, sizeof(u32)));
    else
        posndims->buffer = static_cast<u32*>(
            ravospy_nousar_realloc(posndims->buffer, static_cast<u32>(capacidad * sizeof(u32))));
    posndims->capacidad = capacidad;
    return true;
}

// Appends to the buffer, after the *num_filas entries it already counts, the
// indices of `posicion` over the n dimensions of num_dims from `primera` on.
// The callers keep those dimensions inside the array and have made room.
void i_descompone(u32* filas, u32* num_filas, u32 posicion, const u32* num_dims, u32 primera, u32 n)
{
    if (!RV_COMPRUEBA_TEXTO(n > 0, "dimensiones_considerar > 0"))
        return;
    // The count goes up before the checks, so after a failed one the caller still sees n entries,
    // which is why they are filled with zeros below.
    u32* destino = filas + *num_filas;
    *num_filas += n;
    const u64 total = i_producto(num_dims, primera, n);
    bool valida = RV_COMPRUEBA_TEXTO(total > 0, "posiciones > 0");
    // Too large a product is reported but does not invalidate the result: the digits are taken one
    // dimension at a time, and each needs only its own count.
    RV_COMPRUEBA_TEXTO(total <= RV_ULONG_MAX, "num_valores <= ULONG_MAX");
    if (valida)
        valida = RV_COMPRUEBA_TEXTO(posicion < total, "posicion < num_valores");
    if (!valida) {
        for (u32 k = 0; k < n; ++k)
            destino[k] = 0;
        return;
    }
    // Digits from the fastest dimension up: no product beyond 64 bits is ever
    // needed, and the leading digit comes out below its count since posicion < total.
    for (u32 k = n - 1; k > 0; --k) {
        // With counts 2, 3, 4 and position 17: 17 % 4 = 1 leaves 4, then 4 % 3 = 1 leaves 1, so
        // the indices are 1, 1, 1. The remainder has to be taken before the division overwrites
        // posicion.
        destino[k] = posicion % num_dims[primera + k];
        posicion /= num_dims[primera + k];
    }
    destino[0] = posicion;
}

}  // namespace

// Folds the indices from the slowest dimension to the fastest. An index out of range is reported,
// yet the sum goes on with it, so the result is then not a position that converts back to the same
// indices. n must be at least 1, since filas[0] is read unconditionally.
u32 posndims_posicion_fija(const char* etiqueta, const u32* filas, const u32* num_dims, u32 n)
{
    for (u32 k = 0; k < n; ++k)
        if (filas[k] >= num_dims[k])
            i_informa(i_texto("fila", k + 1, " < num_dim", k + 1, ""), etiqueta, __LINE__);
    // The first count enters only the check above.
    u64 posicion = filas[0];
    for (u32 k = 1; k < n; ++k) {
        // Indices 1, 2, 3 over counts 2, 3, 4 give 1, then 1 * 3 + 2 = 5, then 5 * 4 + 3 = 23.
        // Checking after each step keeps posicion within 32 bits before the next product, which
        // therefore cannot wrap in 64.
        posicion = posicion * num_dims[k] + filas[k];
        if (posicion > RV_ULONG_MAX) {
            error_interno("posicion <= ULONG_MAX", etiqueta, __LINE__, 0);
            return 0;
        }
    }
    return static_cast<u32>(posicion);
}

// Checks every address and every count before writing, so that one call reports all the bad
// arguments, and the product is only formed once they are good. n must be at least 1.
void posndims_indices_fijos(const char* etiqueta, u32 posicion, u32* const* filas, const u32* num_dims, u32 n)
{
    bool valida = true;
    for (u32 k = 0; k < n; ++k)
        if (filas[k] == nullptr) {
            i_informa(i_texto("(fila", k + 1, ") != NULL", 0, ""), etiqueta, __LINE__);
            valida = false;
        }
    for (u32 k = 0; k < n; ++k)
        if (num_dims[k] == 0) {
            i_informa(i_texto("num_dim", k + 1, " > 0", 0, ""), etiqueta, __LINE__);
            valida = false;
        }
    if (valida) {
        const u64 total = i_producto(num_dims, 0, n);
        // This report alone does not stop the conversion, because any u32 position lies below such
        // a product and still has its indices.
        if (total > RV_ULONG_MAX)
            error_interno("num_valores <= ULONG_MAX", etiqueta, __LINE__, 0);
        if (posicion >= total) {
            error_interno("posicion < num_valores", etiqueta, __LINE__, 0);
            valida = false;
        }
    }
    if (!valida) {
        for (u32 k = 0; k < n; ++k)
            if (filas[k] != nullptr)
                *filas[k] = 0;
        return;
    }
    for (u32 k = n - 1; k > 0; --k) {
        *filas[k] = posicion % num_dims[k];
        posicion /= num_dims[k];
    }
    *filas[0] = posicion;
}

extern "C" {

// A dimension the caller does not need takes index 0 and count 1: it multiplies the position by 1
// and adds 0. A count of 0 would be reported, as no index lies below it.
u32 posndims_posicion_valor(u32 fila1, u32 num_dim1, u32 fila2, u32 num_dim2, u32 fila3, u32 num_dim3, u32 fila4,
                            u32 num_dim4, u32 fila5, u32 num_dim5, u32 fila6, u32 num_dim6, u32 fila7,
                            u32 num_dim7, u32 fila8, u32 num_dim8, u32 fila9, u32 num_dim9, u32 fila10,
                            u32 num_dim10, u32 fila11, u32 num_dim11)
{
    const u32 filas[] = {fila1, fila2, fila3, fila4, fila5, fila6, fila7, fila8, fila9, fila10, fila11};
    const u32 dims[] = {num_dim1, num_dim2, num_dim3, num_dim4,  num_dim5, num_dim6,
                        num_dim7, num_dim8, num_dim9, num_dim10, num_dim11};
    return posndims_posicion_fija(ETIQUETA_MODULO, filas, dims, 11);
}

// All eleven addresses are required, even for unneeded dimensions; with a count of 1 these receive
// 0. One NULL makes the whole conversion fail and the other indices become 0.
void posndims_indices_posicion(u32 posicion, u32* fila1, u32 num_dim1, u32* fila2, u32 num_dim2, u32* fila3,
                               u32 num_dim3, u32* fila4, u32 num_dim4, u32* fila5, u32 num_dim5, u32* fila6,
                               u32 num_dim6, u32* fila7, u32 num_dim7, u32* fila8, u32 num_dim8, u32* fila9,
                               u32 num_dim9, u32* fila10, u32 num_dim10, u32* fila11, u32 num_dim11)
{
    u32* const filas[] = {fila1, fila2, fila3, fila4, fila5, fila6, fila7, fila8, fila9, fila10, fila11};
    const u32 dims[] = {num_dim1, num_dim2, num_dim3, num_dim4,  num_dim5, num_dim6,
                        num_dim7, num_dim8, num_dim9, num_dim10, num_dim11};
    posndims_indices_fijos(ETIQUETA_MODULO, posicion, filas, dims, 11);
}

posndims_t* posndims_crea(void)
{
    // The zeroed structure is the empty state the other functions expect: capacidad 0 and a NULL
    // buffer, which makes i_haz_sitio allocate on first use.
    return static_cast<posndims_t*>(ravospy_nousar_calloc(1, sizeof(posndims_t)));
}

void posndims_destruye(posndims_t** posndims)
{
    if (!RV_COMPRUEBA_TEXTO(posndims != nullptr, "(posndims) != NULL"))
        return;
    if (!RV_COMPRUEBA_TEXTO(*posndims != nullptr, "(*posndims) != NULL"))
        return;
    // The buffer goes before the structure that holds its address. With capacidad 0 nothing was
    // ever allocated, so a buffer that is not NULL is reported and not freed.
    if ((*posndims)->capacidad != 0) {
        void* buffer = (*posndims)->buffer;
        ravospy_nousar_free_pp(&buffer, sizeof(u32));
    } else {
        RV_COMPRUEBA_TEXTO((*posndims)->buffer == nullptr, "(*posndims)->buffer == NULL");
    }
    ravospy_nousar_free_pp(reinterpret_cast<void**>(posndims), sizeof(posndims_t));
}

u32 posndims_num_posiciones(const u32* num_dims, u32 numelems_num_dims, u32 dimensiones_considerar)
{
    if (!RV_COMPRUEBA_TEXTO(num_dims != nullptr, "(num_dims) != NULL"))
        return 0;
    // The empty product is 1: with no dimensions there is exactly one position. A return of 0
    // means either a reported failure or a dimension without options.
    if (dimensiones_considerar == 0)
        return 1;
    if (!RV_COMPRUEBA_TEXTO(dimensiones_considerar <= numelems_num_dims,
                            "dimensiones_considerar <= numelems_num_dims"))
        return 0;
    const u64 total = i_producto(num_dims, 0, dimensiones_considerar);
    if (!RV_COMPRUEBA_TEXTO(total <= RV_ULONG_MAX, "num_valores <= ULONG_MAX"))
        return 0;
    return static_cast<u32>(total);
}

// Counts the ways to complete a tuple whose first numelems_filas indices are already fixed, which
// is the product of the remaining counts. With counts 2, 3, 4 and one fixed index there are 3 * 4
// = 12; with all of them fixed there is 1.
u32 posndims_num_variantes(const u32* num_dims, u32 numelems_num_dims, u32 numelems_filas)
{
    if (!RV_COMPRUEBA_TEXTO(num_dims != nullptr, "(num_dims) != NULL"))
        return 0;
    if (!RV_COMPRUEBA_TEXTO(numelems_filas <= numelems_num_dims, "numelems_filas <= numelems_num_dims"))
        return 0;
    if (numelems_filas == numelems_num_dims)
        return 1;
    const u64 total = i_producto(num_dims, numelems_filas, numelems_num_dims - numelems_filas);
    if (!RV_COMPRUEBA_TEXTO(total <= RV_ULONG_MAX, "num_valores <= ULONG_MAX"))
        return 0;
    return static_cast<u32>(total);
}

void posndims_indices_posicion_generico(posndims_t* posndims, u32 posicion, const u32* num_dims,
                                        u32 numelems_num_dims, u32 dimensiones_considerar,
                                        u32* numelems_indices_posicion)
{
    if (!RV_COMPRUEBA_TEXTO(posndims != nullptr, "(posndims) != NULL"))
        return;
    if (!RV_COMPRUEBA_TEXTO(numelems_indices_posicion != nullptr, "(numelems_indices_posicion) != NULL"))
        return;
    *numelems_indices_posicion = 0;
    if (!RV_COMPRUEBA_TEXTO(dimensiones_considerar <= numelems_num_dims,
                            "dimensiones_considerar <= numelems_num_dims"))
        return;
    if (dimensiones_considerar > 0 && !RV_COMPRUEBA_TEXTO(num_dims != nullptr, "(num_dims) != NULL"))
        return;
    // Room is made before i_descompone, which writes without checking the capacity. The sum is
    // done in 64 bits so that the extra slot cannot wrap the request to 0.
    if (!i_haz_sitio(posndims, static_cast<u64>(dimensiones_considerar) + 1))
        return;
    i_descompone(posndims->buffer, numelems_indices_posicion, posicion, num_dims, 0, dimensiones_considerar);
    RV_COMPRUEBA_TEXTO(dimensiones_considerar == *numelems_indices_posicion,
                       "dimensiones_considerar == *numelems_indices_posicion");
}

// Builds a full tuple in the buffer: the given indices first, copied without comparing them with
// their counts, then those of `posicion` over the remaining dimensions. With counts 2, 3, 4, a
// fixed index 1 and position 7, the result is 1, 1, 3.
void posndims_indices_variante(posndims_t* posndims, const u32* filas, u32 numelems_filas, u32 posicion,
                               const u32* num_dims, u32 numelems_num_dims, u32* numelems_filas_variante)
{
    if (!RV_COMPRUEBA_TEXTO(posndims != nullptr, "(posndims) != NULL"))
        return;
    if (!RV_COMPRUEBA_TEXTO(numelems_filas_variante != nullptr, "(numelems_filas_variante) != NULL"))
        return;
    *numelems_filas_variante = 0;
    // At least one dimension has to remain free, unlike in posndims_num_variantes, which accepts a
    // complete tuple and returns 1 for it.
    if (!RV_COMPRUEBA_TEXTO(numelems_filas < numelems_num_dims, "numelems_filas < numelems_num_dims"))
        return;
    if (!RV_COMPRUEBA_TEXTO(num_dims != nullptr, "(num_dims) != NULL"))
        return;
    if (numelems_filas > 0 && !RV_COMPRUEBA_TEXTO(filas != nullptr, "(filas) != NULL"))
        return;
    if (!i_haz_sitio(posndims, static_cast<u64>(numelems_filas) + numelems_num_dims + 1))
        return;
    for (u32 k = 0; k < numelems_filas; ++k)
        posndims->buffer[k] = filas[k];
    *numelems_filas_variante = numelems_filas;
    i_descompone(posndims->buffer, numelems_filas_variante, posicion, num_dims, numelems_filas,
                 numelems_num_dims - numelems_filas);
}

void posndims_destruye_indices_posicion(u32** indices)
{
    if (!RV_COMPRUEBA_TEXTO(indices != nullptr, "(indices) != NULL"))
        return;
    ravospy_nousar_free_pp(reinterpret_cast<void**>(indices), sizeof(u32));
}

u32 posndims_letra_num_max_variantes(void)
{
    return NUMERO_MAXIMO_VARIANTES;
}

char posndims_letra_variante(u32 variante)
{
    const bool hay_letra = RV_COMPRUEBA_TEXTO(variante < NUMERO_MAXIMO_VARIANTES, "variante < numero_maximo_variantes");
    if (variante < 26)
        return static_cast<char>('a' + variante);
    // Past 'Z' the character runs on ('[' for 52), reported for the caller to see.
    if (!hay_letra)
        error_interno("letra <= 'Z'", ETIQUETA_MODULO, __LINE__, 0);
    // Variant 26 gives 65, 'A', and variant 51 gives 90, 'Z'.
    return static_cast<char>(variante + 39);
}

// Groups consecutive dimensions greedily, keeping their order, and returns the size of each group
// in a new array that the caller receives even after a report. With 2, 3, 4, 5 and maximum 10 the
// groups are 2, 1, 1: 2 * 3 stays below 10, but 6 * 4 and 4 * 5 do not.
ArrayULong posndims_agrupa_dimensiones_variantes(ArrayULong num_variantes, u32 maximo)
{
    ArrayULong grupos = arr_CreaULong(0);
    if (!RV_COMPRUEBA_TEXTO(num_variantes != nullptr, "(num_variantes) != NULL"))
        return grupos;
    const u32 num_variantes_aux = arr_NumElemsULong(num_variantes);
    // 64 bits: product and maximum both fit in 32, their comparison never wraps.
    u64 producto = 1;
    u32 tamanyo = 0;
    u64 sumatorio = 0;
    auto cierra = [&]() {
        arr_AppendULong(grupos, tamanyo);
        sumatorio += tamanyo;
        producto = 1;
        tamanyo = 0;
    };
    u32 i = 0;
    while (i < num_variantes_aux) {
        const u32 v = arr_GetULong(num_variantes, i);
        // The comparison is strict, so a product equal to the maximum closes the group. When v
        // does not fit, i stays put and v is tried again against a product of 1, where it is
        // always consumed; that is what guarantees the loop ends.
        if (producto * v < maximo) {
            ++tamanyo;
            producto *= v;
            ++i;
            // The last group has no following element to close it, so it is closed here.
            if (i == num_variantes_aux)
                cierra();
        } else {
            // A group of one-option dimensions takes v even past the maximum:
            // otherwise v would open a group that it could never join.
            if (producto == 1) {
                ++tamanyo;
                ++i;
            }
            cierra();
        }
    }
    RV_COMPRUEBA_TEXTO(sumatorio == num_variantes_aux, "sumatorio == num_variantes_aux");
    return grupos;
}

}  // extern "C"
