// Lists of DXF line types by name over the base library's line types.
#include "dxfutil.h"

#include "rvassert.h"

// Keeps a list of line types searched by name: adding under a name already present replaces that
// entry in place, and a lookup hands back the stored element itself, not a copy. A failed lookup
// is reported and gives null, while for an addition it is the normal path that appends.
#define ETIQUETA_MODULO "dxfutil.c (TOLVANO2.DLL)"

extern "C" {

void dxfutil_anade_tipo_linea_u(PunteroConTipo tipos, const char16_t* nombre, double trazo, double hueco)
{
    if (tipos == nullptr || nombre == nullptr) {
        error_interno(tipos == nullptr ? "(tipos) != NULL" : "(nombre) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    tipolin_t* tipo = tipolin_crea(nombre, trazo, hueco);
    const u32 posicion = arr_BuscarEstructuraConTipo(tipos, nombre, tipolin_compara_nombre);
    if (posicion == RV_ULONG_MAX) {
        arr_AppendPunteroConTipo(tipos, tipo);
        return;
    }
    tipolin_t* anterior = arr_GetPunteroST(tipos, posicion, tipolin_t);
    // The old line type is destroyed before its slot is overwritten, so pointers obtained earlier
    // for this name end here.
    tipolin_destruye(&anterior);
    arr_SetPunteroConTipo(tipos, posicion, tipo);
}

const tipolin_t* dxfutil_dame_tipo_linea_const_u(PunteroConTipo tipos, const char16_t* nombre)
{
    if (tipos == nullptr || nombre == nullptr) {
        error_interno(tipos == nullptr ? "(tipos) != NULL" : "(nombre) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
    const u32 posicion = arr_BuscarEstructuraConTipo(tipos, nombre, tipolin_compara_nombre);
    if (posicion == RV_ULONG_MAX) {
        error_interno("posicion != ULONG_MAX", ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
    return arr_GetPunteroST(tipos, posicion, tipolin_t);
}

}  // extern "C"
