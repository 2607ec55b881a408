/* Shortening of sorted codes to a common length, with lower-case references
 * that keep the shortened codes apart. */
#ifndef ABREVCOD_H
#define ABREVCOD_H

#include "listvec.h"
#include "ravotipos.h"
#include "sortvec.h"

RV_EXTERN_C_BEGIN

/* new array (free with arr_DestruyeCADENA): one short code per code, in the
 * same order. A code's base is its first tam_codigo_comun characters; a run
 * is a code and the codes after it that begin with its base. The only member
 * of a run keeps the bare base; the members of a run of m get the base
 * followed by the references "a", "b" ... of 0 to m-1 (then "aa", "ab" ...).
 * An empty or NULL (reported) array gives an empty array. */
TOLVANO2_API CADENA abrevcod_abrevia_codigos(const acadorde_t* codigos, u16 tam_codigo_comun);

RV_EXTERN_C_END

#endif /* ABREVCOD_H */
