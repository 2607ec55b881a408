/* Positions of combinations over exactly six dimensions: a position is the
 * mixed-radix number whose digits are the 0-based option indices, the last
 * dimension varying fastest. */
#ifndef POS6DIMS_H
#define POS6DIMS_H

#include "ravotipos.h"

RV_EXTERN_C_BEGIN

/* The position of the indices (fila_k below num_dim_k, each reported when
 * not). A position beyond 32 bits is reported and gives 0. */
TOLVANO2_API u32 pos6dims_posicion_valor(u32 fila1, u32 num_dim1, u32 fila2, u32 num_dim2, u32 fila3, u32 num_dim3,
                                         u32 fila4, u32 num_dim4, u32 fila5, u32 num_dim5, u32 fila6,
                                         u32 num_dim6);
/* Writes the six indices of `posicion`. A NULL address, a dimension of 0
 * options or a position not below the product of the numbers of options is
 * reported and gives 0 in every index (the NULL addresses left alone). */
TOLVANO2_API void pos6dims_indices_posicion(u32 posicion, u32* fila1, u32 num_dim1, u32* fila2, u32 num_dim2,
                                            u32* fila3, u32 num_dim3, u32* fila4, u32 num_dim4, u32* fila5,
                                            u32 num_dim5, u32* fila6, u32 num_dim6);

RV_EXTERN_C_END

#endif /* POS6DIMS_H */
