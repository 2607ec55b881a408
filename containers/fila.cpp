#include "fila.h"

#include "rvassert.h"

#define ETIQUETA_MODULO "fila.c (TOLVANO2.DLL)"

namespace {

constexpr u32 INT_MAX_32 = 2147483647u;

// The row's count as a position type; a row too long for one is reported.
i32 i_componentes(PunteroConTipo fila)
{
    const u32 n = arr_NumElemsPuntero(fila);
    // A count above 2147483647 does not fit the signed result, so it is held at that maximum.
    if (!RV_COMPRUEBA_TEXTO(n <= INT_MAX_32, "n <= INT_MAX"))
        return static_cast<i32>(INT_MAX_32);
    return static_cast<i32>(n);
}

// 0-based index of position n when 1 <= n <= count + extra (extra 1: the
// inserter's position after the last), else a report and false.
bool i_indice(PunteroConTipo fila, i32 n, u32 extra, u32* indice)
{
    if (!RV_COMPRUEBA_TEXTO(fila != nullptr, "(fila) != NULL"))
        return false;
    if (!RV_COMPRUEBA_TEXTO(n > 0, "n > 0"))
        return false;
    // Added in 64 bits: a count of 4294967295 plus 1 would wrap to 0 in 32 bits and refuse every
    // position. With 3 elements the limit is 3, or 4 for an insertion, where n = 4 gives index 3.
    const u64 limite = static_cast<u64>(arr_NumElemsPuntero(fila)) + extra;
    if (static_cast<u64>(n) > limite) {
        error_interno(extra == 0 ? "n <= fil_componentes(fila)" : "n <= fil_componentes(fila) + 1",
                      ETIQUETA_MODULO, __LINE__, 0);
        return false;
    }
    *indice = static_cast<u32>(n - 1);
    return true;
}

i32 i_posicion(u32 indice)
{
    // Tested before the range check, so this index becomes 0 without a report.
    if (indice == RV_ULONG_MAX)
        return 0;
    // The comparison is strict because 1 is added below: index 2147483646 is the last that still
    // fits.
    if (!RV_COMPRUEBA_TEXTO(INT_MAX_32 > indice, "INT_MAX > pos"))
        return 0;
    return static_cast<i32>(indice + 1);
}

}  // namespace

extern "C" {

PunteroConTipo fil_nuevafilacontipo(void)
{
    return arr_CreaPunteroConTipo(0);
}

void fil_liberafilacontipo(PunteroConTipo* fila)
{
    if (!RV_COMPRUEBA_TEXTO(fila != nullptr, "(fila) != NULL"))
        return;
    if (*fila != nullptr)
        arr_DestruyeEstructurasConTipo(fila, nullptr);
}

i32 fil_componentes(PunteroConTipo fila)
{
    return fila != nullptr ? i_componentes(fila) : 0;
}

// A null result is ambiguous: either the position was refused or the element stored there is
// itself null.
void* fil_getfilaelemcontipo(PunteroConTipo fila, i32 n)
{
    u32 i;
    if (!i_indice(fila, n, 0, &i))
        return nullptr;
    return arr_GetPunteroConTipo(fila, i);
}

void fil_setelemcontipo(PunteroConTipo fila, i32 n, void* elemento)
{
    u32 i;
    if (i_indice(fila, n, 0, &i))
        arr_SetPunteroConTipo(fila, i, elemento);
}

// Position 1 is valid on an empty row, since the limit is then 0 + 1.
void fil_insertaelemcontipo(PunteroConTipo fila, i32 n, void* elemento)
{
    u32 i;
    if (i_indice(fila, n, 1, &i))
        arr_InsertarPunteroConTipo(fila, i, elemento);
}

void fil_setfilaelemcontipo(PunteroConTipo fila, void* elemento)
{
    if (RV_COMPRUEBA_TEXTO(fila != nullptr, "(fila) != NULL"))
        arr_AppendPunteroConTipo(fila, elemento);
}

void fil_eliminaelem(PunteroConTipo fila, i32 n)
{
    u32 i;
    if (i_indice(fila, n, 0, &i))
        arr_BorrarPunteroConTipo(fila, i);
}

void fil_vaciafilacontipo(PunteroConTipo fila, arr_destructor_t destructor_opc)
{
    if (RV_COMPRUEBA_TEXTO(fila != nullptr, "(fila) != NULL"))
        arr_ReduceTamanyoEstructurasConTipo(fila, 0, destructor_opc);
}

PunteroConTipo fil_copiafiladatoscontipo(PunteroConTipo fila, arr_copiador_t copiador)
{
    // Comes before the check of the copier, so a null row gives null without a report whatever the
    // copier is.
    if (fila == nullptr)
        return nullptr;
    if (!RV_COMPRUEBA_TEXTO(copiador != nullptr, "(copiador) != NULL"))
        return nullptr;
    return arr_CopiaEstructurasConTipo(fila, copiador);
}

i32 fil_buscaelemcontipo(PunteroConTipo fila, arr_comparador_t condicion, const void* clave)
{
    // Checked before the row, so a missing condition is reported even when the row is null.
    if (!RV_COMPRUEBA_TEXTO(condicion != nullptr, "(condicion) != NULL"))
        return 0;
    if (fila == nullptr)
        return 0;
    return i_posicion(arr_BuscarEstructuraConTipo(fila, clave, condicion));
}

i32 fil_buscapunterocontipo(PunteroConTipo fila, const void* puntero)
{
    if (!RV_COMPRUEBA_TEXTO(fila != nullptr, "(fila) != NULL"))
        return 0;
    return i_posicion(arr_BuscarPunteroConTipo(fila, puntero));
}

// Reports each null element among the first n and carries on; with n of 0 or less it examines
// none.
void fil_verificaElemsNoNullConTipo(PunteroConTipo fila, i32 n)
{
    if (!RV_COMPRUEBA_TEXTO(fila != nullptr, "fila != NULL"))
        return;
    const i32 componentes = i_componentes(fila);
    if (n > componentes) {
        error_interno("n <= fil_componentes(fila)", ETIQUETA_MODULO, __LINE__, 0);
        // Keeps the loop within the row: with n = 5 and 3 elements, one report is made and
        // positions 1 to 3 are still examined.
        n = componentes;
    }
    for (i32 i = 1; i <= n; ++i)
        if (arr_GetPunteroConTipo(fila, static_cast<u32>(i - 1)) == nullptr)
            error_interno("fil_getfilaelemcontipo(fila, i) != NULL", ETIQUETA_MODULO, __LINE__, 0);
}

}  // extern "C"
