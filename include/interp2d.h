/* Bilinear interpolation in a table given at the nodes of a rectangular grid,
 * without extrapolation. */
#ifndef INTERP2D_H
#define INTERP2D_H

#include "listvec.h"
#include "ravotipos.h"

RV_EXTERN_C_BEGIN

/* The bilinearly interpolated value at (x, y). valores_x (nx values) and
 * valores_y (ny values) are the ascending node values of each axis; in tabla
 * the value at node (i, j) stands at index i + nx * j. All three are lent.
 * A value within 1e-6 of a node is taken at that node, an inner node falling
 * in the interval that ends there. A value beyond the first or last node is
 * reported and held at that node; an axis with one node is reported and
 * taken as constant along it; an axis without nodes, a table of fewer than
 * nx * ny values or a NULL array is reported and gives 0.0. */
TOLVANO2_API double interp2d_interpola(double x, double y, ArrayDouble valores_x, ArrayDouble valores_y,
                                       ArrayDouble tabla);

RV_EXTERN_C_END

#endif /* INTERP2D_H */
