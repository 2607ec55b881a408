/*
 * Six-dimension entry points that turn one index per dimension into a linear position and back.
 * Each gathers its arguments into parallel arrays in dimension order and leaves checks, arithmetic
 * and reports to the shared fixed-count routines, passing this module's tag.
 */
#include "pos6dims.h"

#include "posndims_int.h"

#define ETIQUETA_MODULO "pos6dims.c (TOLVANO2.DLL)"

extern "C" {

u32 pos6dims_posicion_valor(u32 fila1, u32 num_dim1, u32 fila2, u32 num_dim2, u32 fila3, u32 num_dim3, u32 fila4,
                            u32 num_dim4, u32 fila5, u32 num_dim5, u32 fila6, u32 num_dim6)
{
    const u32 filas[] = {fila1, fila2, fila3, fila4, fila5, fila6};
    const u32 dims[] = {num_dim1, num_dim2, num_dim3, num_dim4, num_dim5, num_dim6};
    return posndims_posicion_fija(ETIQUETA_MODULO, filas, dims, 6);
}

void pos6dims_indices_posicion(u32 posicion, u32* fila1, u32 num_dim1, u32* fila2, u32 num_dim2, u32* fila3,
                               u32 num_dim3, u32* fila4, u32 num_dim4, u32* fila5, u32 num_dim5, u32* fila6,
                               u32 num_dim6)
{
    // Holds the caller's addresses, so results land directly in its variables.
    u32* const filas[] = {fila1, fila2, fila3, fila4, fila5, fila6};
    const u32 dims[] = {num_dim1, num_dim2, num_dim3, num_dim4, num_dim5, num_dim6};
    posndims_indices_fijos(ETIQUETA_MODULO, posicion, filas, dims, 6);
}

}  // extern "C"
