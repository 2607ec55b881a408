/* Clipping predicates: whether a drawing primitive has anything inside an
 * axis-parallel clip rectangle.
 *
 * The rectclip_esta_en_limites_ functions take the rectangle as the four
 * doubles xmin, ymin, xmax, ymax; the rectclip_hay_clipping_ functions take
 * the base library's rectangle object (tolvano.h), which they only read. A
 * NULL rectangle object is reported ("(rec) != NULL") and gives FALSO.
 * Answers are CIERTO when something of the primitive lies in the rectangle,
 * its border included. Points compare exactly; segments are clipped exactly
 * (rec_ClipSegmento) and then refined with the fixed tolerance 1e-6 of
 * ravomath. Stateless; no function allocates memory. */
#ifndef RECTCLIP_H
#define RECTCLIP_H

#include "ravotipos.h"
#include "tolvano.h"

RV_EXTERN_C_BEGIN

/* ==== Rectangle given by its limits ==== */

/* Some part of the segment (x1, y1)-(x2, y2) lies in the rectangle. */
TOLVANO2_API bool_t rectclip_esta_en_limites_linea(double xmin, double ymin, double xmax, double ymax, double x1,
                                                   double y1, double x2, double y2);
/* The axis-parallel rectangle of corners (x1, y1) and (x2, y2) has something
 * in the clip rectangle: one of its sides passes, or it holds the whole clip
 * rectangle, which is found only when (x1, y1) is its LOWER-LEFT corner. */
TOLVANO2_API bool_t rectclip_esta_en_limites_rectangulo(double xmin, double ymin, double xmax, double ymax,
                                                        double x1, double y1, double x2, double y2);
/* The quadrilateral V1 V2 V3 V4 (in order) has something in the clip
 * rectangle: one of its sides passes, or the clip corner (xmin, ymin) lies in
 * the box whose lower-left corner is V1 and whose upper-right corner is V3. */
TOLVANO2_API bool_t rectclip_esta_en_limites_solido(double xmin, double ymin, double xmax, double ymax, double x1,
                                                    double y1, double x2, double y2, double x3, double y3,
                                                    double x4, double y4);
/* The square (xc ± r, yc ± r), r the larger semi-axis, which holds the
 * ellipse whatever its rotation, has something in the clip rectangle. */
TOLVANO2_API bool_t rectclip_esta_en_limites_elipse(double xmin, double ymin, double xmax, double ymax, double xc,
                                                    double yc, double a, double b);
/* The same for an arc of that ellipse (its angles take no part). */
TOLVANO2_API bool_t rectclip_esta_en_limites_arco_elipse(double xmin, double ymin, double xmax, double ymax,
                                                         double xc, double yc, double a, double b);

/* ==== Rectangle object ==== */

/* xmin <= x <= xmax and ymin <= y <= ymax, exactly. */
TOLVANO2_API bool_t rectclip_hay_clipping_punto(const rec_t* rec, double x, double y);
/* The segment has something inside, but not when it lies wholly beyond one
 * border with an end strictly beyond it (within 1e-6): a segment that only
 * touches the rectangle from outside at one end gives FALSO, one lying along
 * a border CIERTO. */
TOLVANO2_API bool_t rectclip_hay_clipping_linea(const rec_t* rec, double x1, double y1, double x2, double y2);
/* The reference line through (x, y) with direction angle `angulo` (radians,
 * as mt_angulo) meets the rectangle; the visible piece goes to (xi, yi)-(xf,
 * yf): with one cut point, from (x, y) to it; with two, the first two cut
 * points in the order of the sides bottom, right, top, left (not along the
 * line). Nothing is written when it misses. A NULL output is reported
 * ("(xi) != NULL" ...) and skipped; a piece holding the undefined marker
 * DBL_MAX is reported ("ES_DBL_MAX(*xi) == FALSO" ...). */
TOLVANO2_API bool_t rectclip_hay_clipping_linea_referencia(const rec_t* rec, double x, double y, double angulo,
                                                           double* xi, double* yi, double* xf, double* yf);
/* The same for the ray from (x, y) at `angulo`: a ray starting inside gives
 * the piece from its start to its exit. */
TOLVANO2_API bool_t rectclip_hay_clipping_rayo(const rec_t* rec, double x, double y, double angulo, double* xi,
                                               double* yi, double* xf, double* yf);
/* rectclip_esta_en_limites_elipse on the object's limits. */
TOLVANO2_API bool_t rectclip_hay_clipping_elipse(const rec_t* rec, double xc, double yc, double a, double b);
TOLVANO2_API bool_t rectclip_hay_clipping_arco_elipse(const rec_t* rec, double xc, double yc, double a, double b);
/* The box of a text at (x, y), with the justification code, `longitud` long
 * and `alto` high at `angulo` radians (rplan_obtener_4_esquinas_texto), has
 * something inside: the axis box of its four corners, lower-left first, is
 * tested as rectclip_esta_en_limites_rectangulo (for a text not turned, the
 * box of its first and third corners). */
TOLVANO2_API bool_t rectclip_hay_clipping_texto_con_longit(const rec_t* rec, double x, double y, u16 justificacion,
                                                           double longitud, double alto, double angulo);
/* The text's box lies wholly inside: the axis box of its four corners from
 * (xmin, ymin) to (xmax, ymax), within 1e-6. */
TOLVANO2_API bool_t rectclip_hay_clipping_texto_con_longit_completamente_incluido(const rec_t* rec, double x,
                                                                                  double y, u16 justificacion,
                                                                                  double longitud, double alto,
                                                                                  double angulo);

RV_EXTERN_C_END

#endif /* RECTCLIP_H */
