/* Straight lines and segments in space.
 *
 * Every coordinate travels as a separate double, x, y, z in that order; an
 * output point is three double* in the same order. Most functions take a line
 * (or a segment) as two points A and B; its direction is B - A and a point of
 * it is A + t (B - A): t = 0 at A, t = 1 at B. The free point P comes last in
 * the functions that write points, and right after the line in those that
 * return a value: mind the argument order of each.
 *
 * Outputs marked _opc may be NULL and are then not written. A missing
 * mandatory output is reported ("(x) != NULL" with that output's name) and
 * the others are still written.
 *
 * A line or segment whose two points coincide has no direction: it is
 * reported ("m > 0.", or "m1 > 0." / "m2 > 0." for the first / second line
 * of a pair) and taken as its point A (t = 0); nothing not a number comes out
 * of it. Stateless; no function allocates memory. */
#ifndef RECTAS3D_H
#define RECTAS3D_H

#include "listvec.h"
#include "ravotipos.h"

RV_EXTERN_C_BEGIN

/* ==== A point against a line or a segment ==== */

/* The foot of the perpendicular from P on the line AB, its parameter t and
 * the distance between A and B. */
TOLVANO2_API void recta3D_punto_cercano_recta_punto(double x1, double y1, double z1, double x2, double y2, double z2,
                                                    double* x, double* y, double* z, double* t_opc,
                                                    double* distancia_ab_opc, double px, double py, double pz);
/* The point of the segment AB nearest to P: the foot, or the end A (t < 0)
 * or B (t > 1) beyond which it falls. */
TOLVANO2_API void recta3D_punto_cercano_segmento_punto(double x1, double y1, double z1, double x2, double y2,
                                                       double z2, double* x, double* y, double* z, double px,
                                                       double py, double pz);
/* The parameter t of the foot of P on the line AB, not limited to 0..1. */
TOLVANO2_API double recta3D_posicion_relativa_punto_a_segmento(double x1, double y1, double z1, double x2, double y2,
                                                               double z2, double px, double py, double pz);
/* The parameter t of the foot of P on the line AB, the distance from P to
 * that (infinite) line, and the foot. xr, yr and zr go together: all three
 * or none ("(yr) != NULL", "(zr) != NULL" when xr is given; "yr == NULL",
 * "zr == NULL" when it is not); in a mix, each given one is still written. */
TOLVANO2_API void recta3D_posicion_relativa_a_segmento(double x1, double y1, double z1, double x2, double y2, double z2,
                                                       double* t_opc, double* distancia_opc, double* xr_opc,
                                                       double* yr_opc, double* zr_opc, double px, double py,
                                                       double pz);
/* The length L of AB, the tangential distance t·L of the foot of P from A
 * along AB (negative before A), the normal distance from P to the line, and
 * the foot. */
TOLVANO2_API void recta3D_distancias_tangente_y_normal_a_segmento(double x1, double y1, double z1, double x2,
                                                                  double y2, double z2, double* longitud_opc,
                                                                  double* tangente_opc, double* normal_opc,
                                                                  double* x_opc, double* y_opc, double* z_opc,
                                                                  double px, double py, double pz);
/* Distance from P to the line through Q with direction V (a point and a
 * vector, not two points); the optional outputs receive the foot. */
TOLVANO2_API double recta3D_distancia_punto_a_recta(double qx, double qy, double qz, double vx, double vy, double vz,
                                                    double px, double py, double pz, double* x_opc, double* y_opc,
                                                    double* z_opc);
/* Distance from P to the segment AB; the optional outputs receive the
 * point of the segment nearest to P. */
TOLVANO2_API double recta3D_distancia_punto_a_segmento(double x1, double y1, double z1, double x2, double y2,
                                                       double z2, double px, double py, double pz, double* x_opc,
                                                       double* y_opc, double* z_opc);

/* ==== Two lines or segments ==== */

/* The nearest points of the lines AB and CD: (x1r, y1r, z1r) on AB and
 * (x2r, y2r, z2r) on CD. Lines whose 1 - cos² of their angle is below 1e-8
 * are parallel: the first point is then the midpoint of A and B and the
 * second its foot on CD, and *paralelas_opc receives CIERTO (else FALSO;
 * also FALSO for a line without direction). */
TOLVANO2_API void recta3D_puntos_cercanos_recta_recta(double x1, double y1, double z1, double x2, double y2,
                                                      double z2, double* x1r, double* y1r, double* z1r, double x3,
                                                      double y3, double z3, double x4, double y4, double z4,
                                                      double* x2r, double* y2r, double* z2r,
                                                      bool_t* paralelas_opc);
/* The nearest points of the line AB and the segment CD. */
TOLVANO2_API void recta3D_puntos_cercanos_recta_segmento(double x1, double y1, double z1, double x2, double y2,
                                                         double z2, double* x1r, double* y1r, double* z1r, double x3,
                                                         double y3, double z3, double x4, double y4, double z4,
                                                         double* x2r, double* y2r, double* z2r);
/* The nearest points of the segments AB and CD. */
TOLVANO2_API void recta3D_puntos_cercanos_segmento_segmento(double x1, double y1, double z1, double x2, double y2,
                                                            double z2, double* x1r, double* y1r, double* z1r,
                                                            double x3, double y3, double z3, double x4, double y4,
                                                            double z4, double* x2r, double* y2r, double* z2r);
/* Distance between the nearest points of the line AB and the segment CD. */
TOLVANO2_API double recta3D_distancia_recta_segmento(double x1, double y1, double z1, double x2, double y2, double z2,
                                                     double x3, double y3, double z3, double x4, double y4,
                                                     double z4);

/* ==== Lines given by a point and a direction ==== */

/* CIERTO when the line through P1 with direction V1 and the line through
 * P2 with direction V2 meet within the tolerance (the distance from the
 * point of the second line nearest to the first is smaller than it); that
 * point is written, also when the answer is FALSO. Equal base points (within
 * 1e-10 per coordinate): CIERTO and P1, whatever the tolerance. Parallel
 * directions (cross product within 1e-10), coincident lines included: FALSO
 * and nothing written. */
TOLVANO2_API bool_t rectas3d_existe_interseccion_entre_rectas3D(double p1x, double p1y, double p1z, double v1x,
                                                               double v1y, double v1z, double p2x, double p2y,
                                                               double p2z, double v2x, double v2y, double v2z,
                                                               double tolerancia, double* x_punto_de_corte,
                                                               double* y_punto_de_corte, double* z_punto_de_corte);
/* Of the candidate directions (the caller's array, only read), the one along
 * which a line through P comes nearest to the target line through Q with
 * direction V (ties keep the earlier one). The coord outputs receive the
 * point of that line nearest to the target (each coordinate snapped within
 * 1e-4 to Q's, then to P's), the U outputs the candidate turned towards the
 * target, components snapped within 1e-8 to 0, 1 or -1, made unit length.
 * P within 1e-5 of Q: Q and the first candidate exactly as stored. An empty
 * (or NULL) array is reported ("con_distancia_menor == CIERTO") and nothing
 * is written. */
TOLVANO2_API void rectas3d_parametros_ortogonalidad(ArrayPunto3D direcciones, double px, double py, double pz,
                                                    double qx, double qy, double qz, double vx, double vy,
                                                    double vz, double* coord_x_ortogonalidad,
                                                    double* coord_y_ortogonalidad, double* coord_z_ortogonalidad,
                                                    double* Ux_ortogonalidad, double* Uy_ortogonalidad,
                                                    double* Uz_ortogonalidad);

RV_EXTERN_C_END

#endif /* RECTAS3D_H */
