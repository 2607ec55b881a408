// Positions over a fixed number of dimensions, shared by the six- and
// eleven-dimension entry points. Not exported; each reports with the tag of
// the module that calls it.
#ifndef POSNDIMS_INT_H
#define POSNDIMS_INT_H

#include "ravotipos.h"

// The position of n indices (filas[k] below num_dims[k]); 0 after a report
// when it does not fit in 32 bits.
u32 posndims_posicion_fija(const char* etiqueta, const u32* filas, const u32* num_dims, u32 n);
// Writes the n indices of `posicion` through filas[k]; 0 in every non-NULL
// one after a report when an address is NULL, a dimension has no options or
// the position is beyond their product.
void posndims_indices_fijos(const char* etiqueta, u32 posicion, u32* const* filas, const u32* num_dims, u32 n);

#endif
