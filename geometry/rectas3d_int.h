// Snapping helpers of rectas3d, reached by its tests; not exported.
#ifndef GEOMETRY_RECTAS3D_INT_H
#define GEOMETRY_RECTAS3D_INT_H

namespace rectas3d_int {

// Sets *valor to 0, else to 1, else to -1 when it lies within the tolerance
// of that value (strictly); otherwise leaves it. NULL: "(valor) != NULL".
void i_ajusta_componente_unitaria(double* valor, double tolerancia);
// Sets *valor to the target when it lies within the tolerance (strictly).
void i_ajusta_a_valor(double* valor, double objetivo, double tolerancia);

}  // namespace rectas3d_int

#endif
