/* Triangles: areas, volume, centroid, angles and sides, and the position of
 * a point.
 *
 * Points travel as separate doubles: V1 (x1, y1), V2 (x2, y2), V3 (x3, y3),
 * with z in space; P (px, py) is a free point. Angles are in radians. Areas
 * and volumes are signed with the right hand: positive for counter-clockwise
 * vertices (x to the right, y up).
 *
 * Impossible data (angles not positive, sides that make no triangle) is
 * reported with the texts named below and gives what was computed, or 0.0
 * where that would not be a finite number. Stateless. */
#ifndef TRIANG_H
#define TRIANG_H

#include "ravotipos.h"

RV_EXTERN_C_BEGIN

/* ==== Areas, volume and centroid ==== */

/* Signed area of the plane triangle: positive counter-clockwise, 0 collinear. */
TOLVANO2_API double tri_area_triangulo(double x1, double y1, double x2, double y2, double x3, double y3);
/* Area of the triangle in space, never negative. */
TOLVANO2_API double triang_area_triangulo_3d(double x1, double y1, double z1, double x2, double y2, double z2,
                                             double x3, double y3, double z3);
/* Signed volume of the tetrahedron: positive when V4 lies on the side into
 * which (V2 - V1) × (V3 - V1) points. */
TOLVANO2_API double triang_volumen_tetraedro(double x1, double y1, double z1, double x2, double y2, double z2,
                                             double x3, double y3, double z3, double x4, double y4, double z4);
/* Writes the centroid; a NULL output is reported ("(x_cdg) != NULL",
 * "(y_cdg) != NULL") and the other still written. */
TOLVANO2_API void triang_coordenadas_cdg_triangulo(double x1, double y1, double x2, double y2, double x3, double y3,
                                                   double* x_cdg, double* y_cdg);

/* ==== Angles and sides ==== */

/* The angle between the sides a and b, opposite c (law of cosines). A result
 * not greater than 0 is reported ("angulo > 0."); sides that make no
 * triangle are reported so too and give 0.0. */
TOLVANO2_API double triang_angulo_opuesto_triangulo(double a, double b, double c);
/* From a side of length L and the angles ang1 and ang2 at its two ends: the
 * length of the side from the ang1 vertex to the third vertex (opposite
 * ang2). Angles not positive are reported ("ang1 > 0.", "ang2 > 0.", "ang3 >
 * 0." for the third one, π - ang1 - ang2). */
TOLVANO2_API double tri_longitud_de_lado_opuesto(double longitud, double ang1, double ang2);
/* From an angle, the length a of one side adjacent to it and the length b of
 * the side opposite it: the longer possible length of the other adjacent
 * side. A result not greater than 0 (also when b cannot reach: no such
 * triangle, 0.0) is reported ("l > 0."). */
TOLVANO2_API double tri_maxima_longitud_de_lado_adyacente(double angulo, double a, double b);
/* When the angle at V1 is smaller than the minimum, moves V1 along the side
 * V1V2 towards V2 until the angle at V1 is the minimum, V2 and V3 fixed (the
 * angle at V2 stays). Otherwise, and when no such point exists ("ang3 > 0.",
 * a minimum too large for the angle at V2), V1 is left as it is; V1 must
 * differ from V2 and from V3. NULL x1 or y1 is reported ("(x1) != NULL",
 * "(y1) != NULL") and nothing is moved. */
TOLVANO2_API void tri_mueve_punto_1_hacia_2_si_angulo_1_es_menor_que(double angulo_minimo, double* x1, double* y1,
                                                                    double x2, double y2, double x3, double y3);

/* ==== A point and a triangle ==== */

/* CIERTO when P lies in the closed triangle: the areas of P with each side
 * add up to the triangle's area within a relative 1e-7. A degenerate
 * triangle accepts the points of its line only. */
TOLVANO2_API bool_t triang_punto_en_triangulo(double px, double py, double x1, double y1, double x2, double y2,
                                              double x3, double y3);
/* Position of P: 0 inside, 1 outside, 2 on the border (within 1e-6 of a side,
 * or within 1.4142e-6 of a vertex along a side's line). The interior is 0
 * only for COUNTER-CLOCKWISE vertices; for clockwise ones every point off the
 * border is 1. A point beyond the triangle's box by more than 1e-10 is 1. */
TOLVANO2_API i32 tri_posicion_relativa_a_triangulo(double px, double py, double x1, double y1, double x2, double y2,
                                                   double x3, double y3);

RV_EXTERN_C_END

#endif /* TRIANG_H */
