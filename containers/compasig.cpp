/*
 * Overwrites a stored value when the new one differs and then sets the flag cambios to 1. The flag
 * is not cleared here, so a caller can zero it, run a series of calls on the same flag and learn
 * at the end whether something changed. A missing address is reported and the call then does
 * nothing.
 */
#include "compasig.h"

#include "ravostr.h"
#include "rvassert.h"

#define ETIQUETA_MODULO "compasig.c (TOLVANO2.DLL)"

namespace {

bool i_direcciones(const void* valorDef, const u16* cambios)
{
    // Two separate results, so that the second check runs even if the first fails.
    const bool hay_valor = RV_COMPRUEBA_TEXTO(valorDef != nullptr, "(valorDef) != NULL");
    const bool hay_cambios = RV_COMPRUEBA_TEXTO(cambios != nullptr, "(cambios) != NULL");
    return hay_valor && hay_cambios;
}

// T is the stored type and C the type in which the values are compared; the value stored is the
// one received, without the cast to C.
template <class T, class C>
void i_compara_y_asigna(T valor, T* valorDef, u16* cambios)
{
    if (!i_direcciones(valorDef, cambios))
        return;
    if (static_cast<C>(valor) != static_cast<C>(*valorDef)) {
        *valorDef = valor;
        *cambios = 1;
    }
}

// False also for an array compared with itself: emptying arrayDef would then
// empty the source too (a NaN or a negative tolerance makes it differ).
bool i_arrays(const void* array, const void* arrayDef, const u16* cambios)
{
    const bool hay_array = RV_COMPRUEBA_TEXTO(array != nullptr, "(array) != NULL");
    const bool hay_def = RV_COMPRUEBA_TEXTO(arrayDef != nullptr, "(arrayDef) != NULL");
    const bool hay_cambios = RV_COMPRUEBA_TEXTO(cambios != nullptr, "(cambios) != NULL");
    return hay_array && hay_def && hay_cambios && array != arrayDef;
}

bool i_cadenas_iguales(const char* a, const char* b)
{
    // Null equals only null, so going from null to an empty string counts as a change.
    if (a == nullptr || b == nullptr)
        return a == b;
    return cad_cadenas_iguales(a, b) == CIERTO;
}

}  // namespace

extern "C" {

void cmp_compara_y_asigna_bool(u16 valor, u16* valorDef, u16* cambios)
{
    // Compares the numbers and not their truth: 1 and 2 count as different.
    i_compara_y_asigna<u16, i16>(valor, valorDef, cambios);
}

void cmp_compara_y_asigna_ushort(u16 valor, u16* valorDef, u16* cambios)
{
    i_compara_y_asigna<u16, u16>(valor, valorDef, cambios);
}

void cmp_compara_y_asigna_int(i32 valor, i32* valorDef, u16* cambios)
{
    i_compara_y_asigna<i32, i32>(valor, valorDef, cambios);
}

void cmp_compara_y_asigna_ulong(u32 valor, u32* valorDef, u16* cambios)
{
    i_compara_y_asigna<u32, u32>(valor, valorDef, cambios);
}

void cmp_compara_y_asigna_double(double valor, double* valorDef, u16* cambios)
{
    // An exact comparison without tolerance. A NaN differs even from itself, so it sets the flag
    // on each call, while 0.0 and -0.0 are equal and leave the stored sign as it was.
    i_compara_y_asigna<double, double>(valor, valorDef, cambios);
}

// A null valor is accepted here, unlike a null array in the functions below; only the two
// addresses are required.
void cmp_compara_y_asigna_cadena(const char* valor, char** valorDef, u16* cambios)
{
    if (!i_direcciones(valorDef, cambios))
        return;
    if (i_cadenas_iguales(valor, *valorDef))
        return;
    // Copied before the old one goes: valor may point into it.
    char* copia = ravostr_copia_si_no_null(valor);
    ravostr_destruye(valorDef);
    *valorDef = copia;
    *cambios = 1;
}

void cmp_compara_y_asigna_array_bools(ArrayBOOL array, ArrayBOOL arrayDef, u16* cambios)
{
    if (!i_arrays(array, arrayDef, cambios))
        return;
    if (arr_SonIgualesBOOL(array, arrayDef) == CIERTO)
        return;
    // The array is emptied and refilled in place, so the caller's arrayDef goes on naming the same
    // array.
    arr_ReduceTamanyoBOOL(arrayDef, 0);
    arr_ConcatenaBOOL(arrayDef, array);
    *cambios = 1;
}

void cmp_compara_y_asigna_array_dobles(ArrayDouble array, ArrayDouble arrayDef, double tolerancia, u16* cambios)
{
    if (!i_arrays(array, arrayDef, cambios))
        return;
    // Within the tolerance arrayDef keeps its old numbers, so later calls compare with the last
    // values stored and not with the last ones received.
    if (arr_SonIgualesDoubleConTolerancia(array, arrayDef, tolerancia) == CIERTO)
        return;
    arr_ReduceTamanyoDouble(arrayDef, 0);
    arr_ConcatenaDouble(arrayDef, array);
    *cambios = 1;
}

}  // extern "C"
