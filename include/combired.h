/* Reduced sets of combinations, for when the full product of the options
 * would be too large. An option is an array of u32 values; results are new
 * pointer arrays of new option arrays (ArrayULong), owned by the caller. A
 * NULL or empty list of options (nothing to take an option from) is reported
 * and gives an empty result. */
#ifndef COMBIRED_H
#define COMBIRED_H

#include "listvec.h"
#include "ravotipos.h"

RV_EXTERN_C_BEGIN

/* selectores: pointer array of selectors, each a pointer array of options.
 * new: m combinations, m the largest number of options of a selector;
 * combination i is a pointer array holding, for each selector s in order, a
 * copy of its option i mod (its number of options). Free each combination
 * with arr_DestruyeEstructurasConTipo(&c, (arr_destructor_t)arr_DestruyeULong). */
TOLVANO2_API PunteroConTipo combired_combinacion_reducida_separados(PunteroConTipo selectores);
/* posib1, posib2: pointer arrays of p and q options. new: k = min(max(p, q),
 * maximo) options; option i joins the values of option i*p/k of the first
 * list and of option i*q/k of the second. */
TOLVANO2_API PunteroConTipo combired_combinacion_reducida_unidos(PunteroConTipo posib1, PunteroConTipo posib2,
                                                                 u32 maximo);
/* posib: pointer array of n options. new: k = min(maximo, n) options; option
 * i is the values of base followed by those of option i*n/k. A NULL base is
 * reported and gives an empty result. */
TOLVANO2_API PunteroConTipo combired_variaciones_posibles(ArrayULong base, PunteroConTipo posib, u32 maximo);

RV_EXTERN_C_END

#endif /* COMBIRED_H */
