/* Rows: a view of the array layer's pointer array (PunteroConTipo) with
 * positions counted from 1, 0 meaning no position. A row never destroys its
 * elements unless a destructor is passed. A position outside 1 .. the count
 * is reported and nothing outside the row is read or written. */
#ifndef FILA_H
#define FILA_H

#include "listvec.h"
#include "ravotipos.h"

RV_EXTERN_C_BEGIN

/* new: an empty row; free with fil_liberafilacontipo. */
TOLVANO2_API PunteroConTipo fil_nuevafilacontipo(void);
/* Frees the row *fila when it is not NULL (its elements stay with their
 * owners) and clears *fila. */
TOLVANO2_API void fil_liberafilacontipo(PunteroConTipo* fila);
/* Number of elements; 0 for a NULL row (not reported: a row not yet made is empty). */
TOLVANO2_API i32 fil_componentes(PunteroConTipo fila);
/* lent: the element at position n (NULL after a report when out of range). */
TOLVANO2_API void* fil_getfilaelemcontipo(PunteroConTipo fila, i32 n);
/* Stores the element at position n: the row takes it over, the caller
 * destroys the one it replaces first. Out of range: the element stays with
 * the caller. */
TOLVANO2_API void fil_setelemcontipo(PunteroConTipo fila, i32 n, void* elemento);
/* Inserts the element before position n (count + 1 appends). */
TOLVANO2_API void fil_insertaelemcontipo(PunteroConTipo fila, i32 n, void* elemento);
/* Appends the element. */
TOLVANO2_API void fil_setfilaelemcontipo(PunteroConTipo fila, void* elemento);
/* Removes position n (the element is not destroyed); later elements move down. */
TOLVANO2_API void fil_eliminaelem(PunteroConTipo fila, i32 n);
/* Empties the row, calling destructor_opc on each removed element (none when NULL). */
TOLVANO2_API void fil_vaciafilacontipo(PunteroConTipo fila, arr_destructor_t destructor_opc);
/* new: a row of copiador(element) in order (NULL slots stay NULL); NULL for a
 * NULL row, not reported. */
TOLVANO2_API PunteroConTipo fil_copiafiladatoscontipo(PunteroConTipo fila, arr_copiador_t copiador);
/* Position of the first element for which condicion(element, clave) is
 * non-zero (NULL slots never match); 0 when none or for a NULL row. */
TOLVANO2_API i32 fil_buscaelemcontipo(PunteroConTipo fila, arr_comparador_t condicion, const void* clave);
/* Position of the first slot holding that very pointer (NULL finds the first
 * empty slot); 0 when none, or for a NULL row (reported). */
TOLVANO2_API i32 fil_buscapunterocontipo(PunteroConTipo fila, const void* puntero);
/* Reports each position from 1 to n whose element is NULL (n beyond the
 * count is reported and the check stops at the end of the row). */
TOLVANO2_API void fil_verificaElemsNoNullConTipo(PunteroConTipo fila, i32 n);

RV_EXTERN_C_END

#endif /* FILA_H */
