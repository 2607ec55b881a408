/* Compare-and-assign: stores a new value into the caller's variable and sets
 * the caller's change flag to 1 only when the value differs, so an editor can
 * tell whether anything changed. The flag is never cleared, so one flag
 * collects the changes of many fields. Arguments: the new value, the address
 * of the variable, the address of the flag; a NULL address is reported and
 * nothing is touched. */
#ifndef COMPASIG_H
#define COMPASIG_H

#include "listvec.h"
#include "ravotipos.h"

RV_EXTERN_C_BEGIN

TOLVANO2_API void cmp_compara_y_asigna_bool(u16 valor, u16* valorDef, u16* cambios);
TOLVANO2_API void cmp_compara_y_asigna_ushort(u16 valor, u16* valorDef, u16* cambios);
TOLVANO2_API void cmp_compara_y_asigna_int(i32 valor, i32* valorDef, u16* cambios);
TOLVANO2_API void cmp_compara_y_asigna_ulong(u32 valor, u32* valorDef, u16* cambios);
/* Exact equality: a NaN never equals, so it is always assigned. */
TOLVANO2_API void cmp_compara_y_asigna_double(double valor, double* valorDef, u16* cambios);
/* Compared with case; when different the old string is freed and *valorDef
 * receives a new copy (NULL is a valid value on either side). */
TOLVANO2_API void cmp_compara_y_asigna_cadena(const char* valor, char** valorDef, u16* cambios);
/* When the arrays differ, arrayDef is emptied and receives the values of array. */
TOLVANO2_API void cmp_compara_y_asigna_array_bools(ArrayBOOL array, ArrayBOOL arrayDef, u16* cambios);
/* The same for doubles, equal when the counts match and every pair differs by
 * at most the tolerance. */
TOLVANO2_API void cmp_compara_y_asigna_array_dobles(ArrayDouble array, ArrayDouble arrayDef, double tolerancia,
                                                    u16* cambios);

RV_EXTERN_C_END

#endif /* COMPASIG_H */
