/* Positions of combinations over any number of dimensions, variant letters
 * and grouping of dimensions. A position is the mixed-radix number whose
 * digits are the 0-based option indices, the last dimension varying fastest;
 * num_dims holds the number of options of each dimension. Products of
 * numbers of options are taken in 64 bits: one beyond 32 bits is reported. */
#ifndef POSNDIMS_H
#define POSNDIMS_H

#include "listvec.h"
#include "ravotipos.h"

RV_EXTERN_C_BEGIN

#pragma pack(push, 1)
/* Reusable index buffer: the index operations leave their result in
 * buffer[0 ...] (NULL until first needed), overwriting the previous one. */
typedef struct posndims_t {
    u32* buffer;
    u32 capacidad;
} posndims_t;
#pragma pack(pop)

#ifdef __cplusplus
static_assert(sizeof(posndims_t) == 12, "posndims_t layout");
#else
_Static_assert(sizeof(posndims_t) == 12, "posndims_t layout");
#endif

/* The position of eleven indices, as pos6dims_posicion_valor. */
TOLVANO2_API u32 posndims_posicion_valor(u32 fila1, u32 num_dim1, u32 fila2, u32 num_dim2, u32 fila3, u32 num_dim3,
                                         u32 fila4, u32 num_dim4, u32 fila5, u32 num_dim5, u32 fila6,
                                         u32 num_dim6, u32 fila7, u32 num_dim7, u32 fila8, u32 num_dim8,
                                         u32 fila9, u32 num_dim9, u32 fila10, u32 num_dim10, u32 fila11,
                                         u32 num_dim11);
/* Writes the eleven indices of `posicion`, as pos6dims_indices_posicion. */
TOLVANO2_API void posndims_indices_posicion(u32 posicion, u32* fila1, u32 num_dim1, u32* fila2, u32 num_dim2,
                                            u32* fila3, u32 num_dim3, u32* fila4, u32 num_dim4, u32* fila5,
                                            u32 num_dim5, u32* fila6, u32 num_dim6, u32* fila7, u32 num_dim7,
                                            u32* fila8, u32 num_dim8, u32* fila9, u32 num_dim9, u32* fila10,
                                            u32 num_dim10, u32* fila11, u32 num_dim11);

/* new: an empty index buffer; free with posndims_destruye. */
TOLVANO2_API posndims_t* posndims_crea(void);
/* Frees the buffer's slots and record and clears *posndims. */
TOLVANO2_API void posndims_destruye(posndims_t** posndims);

/* Product of the numbers of options of the first dimensiones_considerar
 * dimensions (1 for none). A NULL array (even with no dimension asked for),
 * more dimensions than the array holds, or a product beyond 32 bits, is
 * reported and gives 0. */
TOLVANO2_API u32 posndims_num_posiciones(const u32* num_dims, u32 numelems_num_dims, u32 dimensiones_considerar);
/* Product of the numbers of options of the dimensions from numelems_filas to
 * the end (1 for none); a NULL array (even with no dimension left),
 * numelems_filas beyond the array, or a product beyond 32 bits, is reported
 * and gives 0. */
TOLVANO2_API u32 posndims_num_variantes(const u32* num_dims, u32 numelems_num_dims, u32 numelems_filas);

/* Writes to posndims->buffer the indices of `posicion` over the first
 * dimensiones_considerar dimensions, and their count to
 * *numelems_indices_posicion. A dimension of 0 options or a position beyond
 * their product is reported and gives that many 0 indices; bad arguments
 * (NULL, more dimensions than the array holds) are reported and give none. */
TOLVANO2_API void posndims_indices_posicion_generico(posndims_t* posndims, u32 posicion, const u32* num_dims,
                                                     u32 numelems_num_dims, u32 dimensiones_considerar,
                                                     u32* numelems_indices_posicion);
/* Writes to posndims->buffer the numelems_filas given indices of the leading
 * dimensions followed by the indices of `posicion` over the remaining ones,
 * and the total count to *numelems_filas_variante; failures as for
 * posndims_indices_posicion_generico (numelems_filas must be below
 * numelems_num_dims). */
TOLVANO2_API void posndims_indices_variante(posndims_t* posndims, const u32* filas, u32 numelems_filas,
                                            u32 posicion, const u32* num_dims, u32 numelems_num_dims,
                                            u32* numelems_filas_variante);
/* Frees a block of u32 values made by the memory layer and clears *indices. */
TOLVANO2_API void posndims_destruye_indices_posicion(u32** indices);

/* The number of variant letters: 52. */
TOLVANO2_API u32 posndims_letra_num_max_variantes(void);
/* The letter of a variant: 0 to 25 give 'a' to 'z', 26 to 51 'A' to 'Z'; a
 * number of 52 or more is reported and gives the number plus 39 as a
 * character, no letter ('[' for 52). */
TOLVANO2_API char posndims_letra_variante(u32 variante);

/* new: sizes of consecutive groups of dimensions, taken greedily in order, so
 * that each group's product of numbers of options stays below `maximo` (a
 * dimension that reaches the maximum alone, with only one-option dimensions
 * before it, closes a group with them). The sizes add up to the number of
 * dimensions; an empty or NULL (reported) input gives an empty array. */
TOLVANO2_API ArrayULong posndims_agrupa_dimensiones_variantes(ArrayULong num_variantes, u32 maximo);

RV_EXTERN_C_END

#endif /* POSNDIMS_H */
