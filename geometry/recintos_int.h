// Module-internal entry points of the polygons that the tests and benchmarks
// reach; not exported.
#ifndef GEOMETRY_RECINTOS_INT_H
#define GEOMETRY_RECINTOS_INT_H

#include "recintos.h"

// r_recintos_tienen_segmentos_pegados trying every pair of edges in order,
// without the box index: the same answer and output, in O(n m).
bool_t recintos_segmentos_pegados_exhaustiva(const lista_t* rec1, const lista_t* rec2_opc, punto_t* segmentos_opc);

#endif  // GEOMETRY_RECINTOS_INT_H
