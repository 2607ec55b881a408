/* Symmetric boolean matrices whose diagonal is always true, stored as the
 * strict upper triangle in a bit array, with a text form. */
#ifndef MATRSIME_H
#define MATRSIME_H

#include <stdio.h>

#include "listvec.h"
#include "ravotipos.h"

RV_EXTERN_C_BEGIN

#pragma pack(push, 1)
/* Cell (i, j), i != j, is cell (j, i), stored once: with a < b the smaller
 * and larger of the two, at index a*n - a(a+1)/2 + (b - a - 1), so row 0
 * holds cells 0 to n-2, row 1 the next n-2, and so on. */
typedef struct matrsime_t {
    ArrayBIT bits;  /* NULL while the dimension is below 2 */
    u16 dimension;  /* rows and columns */
    u32 dim_total;  /* stored cells: n(n-1)/2 */
} matrsime_t;
#pragma pack(pop)

#ifdef __cplusplus
static_assert(sizeof(matrsime_t) == 14, "matrsime_t layout");
#else
_Static_assert(sizeof(matrsime_t) == 14, "matrsime_t layout");
#endif

/* new: a matrix of dimension 0; free with matrsime_destruir. */
TOLVANO2_API matrsime_t* matrsime_crear(void);
/* Frees the bit array and the record and clears *matr. */
TOLVANO2_API void matrsime_destruir(matrsime_t** matr);
/* The dimension (0 for NULL, reported). */
TOLVANO2_API u16 matrsime_dimension_matriz(const matrsime_t* matr);
/* Cell (i, j): CIERTO on the diagonal, else the stored bit; outside the
 * matrix reported, FALSO. */
TOLVANO2_API bool_t matrsime_sacar(const matrsime_t* matr, u32 i, u32 j);
/* Makes destino an equal copy of origen (a copy of itself: nothing); returns destino. */
TOLVANO2_API matrsime_t* matrsime_hacer_copia(matrsime_t* destino, const matrsime_t* origen);
/* CIERTO when both have the same dimension and the same cells. */
TOLVANO2_API bool_t matrsime_compara_con(const matrsime_t* a, const matrsime_t* b);
/* Writes the text form: the dimension n on a line of its own, then for each
 * row i from 0 to n-2 one character per column j from i+1 to n-1, '1' true
 * and '0' false, and a line end (dimension 0 or 1: the dimension line alone). */
TOLVANO2_API void matrsime_grabar(const matrsime_t* matr, FILE* fichero);
/* Resizes the matrix to the dimension and reads its n-1 rows from the file,
 * positioned after the dimension line (which the caller reads): '1' sets a
 * cell, any other character clears it, and the rest of each line is skipped.
 * A short row or the end of the file is reported, its cells left false. A
 * dimension of 0 is reported and leaves the matrix empty; a NULL file is
 * reported and leaves it as it was. */
TOLVANO2_API void matrsime_cargar(matrsime_t* matr, u16 dimension, FILE* fichero);

RV_EXTERN_C_END

#endif /* MATRSIME_H */
