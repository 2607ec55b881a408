/*
 * Sorts codes 0 to 32 into two explicit lists, fourteen answering CIERTO and the rest FALSO.
 */
#include "rvnormbibhormusr.h"

#include "rvassert.h"

#define ETIQUETA_MODULO "rvnormbibhormusr.c (TOLVANO2.DLL)"

extern "C" {

bool_t rvnormbibhormusr_es_biblioteca_hormigon_usuario_tipo_aci(u32 codigo)
{
    switch (codigo) {
    case 8: case 9: case 10: case 11: case 12:
    case 15: case 17: case 18: case 19:
    case 21: case 22: case 28: case 31: case 32:
        return CIERTO;
    case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 7:
    case 13: case 14: case 16: case 20:
    case 23: case 24: case 25: case 26: case 27: case 29: case 30:
        return FALSO;
    // A code above 32 is reported and answered FALSO, so a new code needs a place in one list.
    default:
        error_interno_default_error(0, 0, ETIQUETA_MODULO, __LINE__, 0);
        return FALSO;
    }
}

}  // extern "C"
