// Module-internal entry points of the contours that the tests reach; not exported.
#ifndef GEOMETRY_RAVOCONT_INT_H
#define GEOMETRY_RAVOCONT_INT_H

#include "ravocont.h"

// The kernel's vertex callback for a contour_t: writes vertex iPto. A NULL
// contour or output, a missing vertex array or an index past numPuntos is
// reported ("(contorno) != NULL", "(x) != NULL", "(y) != NULL",
// "(contorno->puntos) != NULL", "(int)iPto < contorno->numPuntos") and
// nothing is written for it.
void i_dame_punto_contorno(const void* contorno, u32 iPto, double* x, double* y);

#endif  // GEOMETRY_RAVOCONT_INT_H
