/* Lists of DXF line types by name: a pointer array (PunteroConTipo) whose
 * elements are line types of the base library (tipolin_t) owned by the array;
 * free it with arr_DestruyeEstructurasConTipo and tipolin_destruye as the
 * destructor. Names are UTF-16 and compared with case. */
#ifndef DXFUTIL_H
#define DXFUTIL_H

#include "listvec.h"
#include "ravotipos.h"
#include "tolvano.h"

RV_EXTERN_C_BEGIN

/* Adds the line type nombre (trazo and hueco as tipolin_crea takes them): one
 * of that name already there is destroyed and the new one takes its index;
 * otherwise it is appended. NULL array or name: reported, nothing added. */
TOLVANO2_API void dxfutil_anade_tipo_linea_u(PunteroConTipo tipos, const char16_t* nombre, double trazo,
                                             double hueco);
/* lent: the line type of that name (the array keeps it); none: reported
 * ("posicion != ULONG_MAX"), NULL. */
TOLVANO2_API const tipolin_t* dxfutil_dame_tipo_linea_const_u(PunteroConTipo tipos, const char16_t* nombre);

RV_EXTERN_C_END

#endif /* DXFUTIL_H */
