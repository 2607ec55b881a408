/* Classes of the user concrete code libraries. */
#ifndef RVNORMBIBHORMUSR_H
#define RVNORMBIBHORMUSR_H

#include "ravotipos.h"

RV_EXTERN_C_BEGIN

/* CIERTO when the library code (0..32) belongs to the ACI family (8-12, 15,
 * 17-19, 21, 22, 28, 31, 32), FALSO for the other codes; a code above 32 is
 * reported as unreachable and gives FALSO. */
TOLVANO2_API bool_t rvnormbibhormusr_es_biblioteca_hormigon_usuario_tipo_aci(u32 codigo);

RV_EXTERN_C_END

#endif /* RVNORMBIBHORMUSR_H */
