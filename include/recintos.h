/* Plane polygons (`recinto`): typed lists of points, type text "struct punto_t".
 *
 * A polygon owns its points and is freed with r_destruir (listas.h). A valid
 * polygon has at least 3 vertices and is implicitly closed: the last vertex
 * joins the first, which is never repeated at the end. Its signed area is
 * positive for clockwise vertices (y axis upwards), negative otherwise.
 *
 * Most functions first check the polygon and report "rec != NULL" or
 * "listas_longitud(rec, punto_t) >= 3"; they then go on with what the list
 * holds. A NULL polygon is treated as empty: extremes keep their start values
 * (-DBL_MAX for the largest, DBL_MAX for the smallest), areas are 0 and the
 * functions that make something new give NULL. Nothing is read through it.
 *
 * Saved form (recintos_graba / recintos_lee): the vertex count as a u16, then
 * each vertex as x and y doubles (tolvano.h); no version byte, no marker. */
#ifndef RECINTOS_H
#define RECINTOS_H

#include <stdio.h>

#include "listas.h"
#include "listvec.h"
#include "pointlib.h"
#include "ravotipos.h"

RV_EXTERN_C_BEGIN

/* ==== Measures, texts, conversions and save ==== */

/* ---- Navigation (positions lent) ---- */

/* The node after `nodo`; after the last, the first. */
TOLVANO2_API nodo_t* r_siguiente(nodo_t* nodo, lista_t* rec);
/* The node before `nodo`; before the first, the last. */
TOLVANO2_API nodo_t* r_anterior(nodo_t* nodo, lista_t* rec);

/* ---- Extremes ---- */

/* Largest y / smallest y / largest x / smallest x of the vertices. */
TOLVANO2_API double r_alto(const lista_t* rec);
TOLVANO2_API double r_bajo(const lista_t* rec);
TOLVANO2_API double r_derecha(const lista_t* rec);
TOLVANO2_API double r_izquierda(const lista_t* rec);
/* new point (largest x, largest y): the upper-right corner of the box; free
 * with p_libera. NULL polygon: NULL. */
TOLVANO2_API punto_t* r_esquina(const lista_t* rec);
/* new point (smallest x, smallest y): the lower-left corner of the box. */
TOLVANO2_API punto_t* r_origen(const lista_t* rec);
/* Writes the extremes of the coordinates, each brought to 5 decimals
 * (floor(v * 100000 + 0.5) / 100000). A NULL output is reported and skipped. */
TOLVANO2_API void r_dimensiones(double* xmin, double* xmax, double* ymin, double* ymax, const lista_t* rec);
/* The same with the coordinates as they are. */
TOLVANO2_API void r_dimensiones_sin_redondear(double* xmin, double* xmax, double* ymin, double* ymax,
                                              const lista_t* rec);

/* ---- Area, centroid and orientation ---- */

/* Signed area (positive clockwise). With a centroid point given, it receives
 * the centroid; a polygon of |area| <= 1e-8 is degenerate: its centroid is its
 * last vertex and 0.0 is returned (an empty one leaves the point as it was). */
TOLVANO2_API double r_area_y_centrog(const lista_t* rec, punto_t* centroide_opc);
/* CIERTO when the signed area is above 0.0 (clockwise vertices). */
TOLVANO2_API bool_t r_interior(const lista_t* rec);
/* The bounding rectangle in the frame turned by the angle of cosine `coseno`
 * and sine `seno`: esquinasRectangulo (four points, filled in place) gets its
 * corners, counter-clockwise in that frame from its lower-left one; ladoX the
 * side along the direction, ladoY the side across it. Either the corners or
 * both sides must be asked for ("esquinasRectangulo || (ladoX && ladoY)"); a
 * first side without the second is reported ("ladoY") and written alone. */
TOLVANO2_API void r_rectangulo_envolvente_de_recinto(const lista_t* rec, double coseno, double seno,
                                                     punto_t* esquinasRectangulo_opc, double* ladoX_opc,
                                                     double* ladoY_opc);

/* ---- Texts ---- */

/* new UTF-16 text "(x, y), (x, y), ..." with 2 decimals, ending in ", ..."
 * where the next vertex would not fit: with ncars above 20 it is never longer
 * than ncars - 1 (ncars of 20 or less is reported, "ncars > 20"). Free with
 * widestr_nousar_destruye. */
TOLVANO2_API char16_t* r_texto_u_de_recinto(const lista_t* rec, u16 ncars);
/* new 8-bit (ANSI) form of the same text; free with ravostr_destruye. */
TOLVANO2_API char* r_texto_de_recinto(const lista_t* rec, u16 ncars);
/* new UTF-16 text of every vertex with 8 decimals, without a limit. */
TOLVANO2_API char16_t* recintos_debug_texto_de_recinto(const lista_t* rec);

/* ---- Conversions and copies ---- */

/* new polygon with one new point per element, in index order (fewer than 3
 * is not checked). NULL array: reported ("(array) != NULL"), NULL. */
TOLVANO2_API lista_t* recintos_array_punto2D_a_recinto(ArrayPunto2D array);
/* new Punto2D array (free with arr_DestruyePunto2D) of the vertices in order. */
TOLVANO2_API ArrayPunto2D recintos_recinto_a_array_punto2D(const lista_t* rec);
/* new polygon with copies of the points; NULL for NULL (not reported). */
TOLVANO2_API lista_t* r_copia(const lista_t* rec);
/* new segment list P1, P2, P2, P3, ..., Pn, P1 (2n distinct new points, read
 * in pairs: the edges); free with r_destruir. */
TOLVANO2_API lista_t* r_rec_a_lseg(const lista_t* rec);
/* Removes in place the vertices that lie on the line through their two
 * neighbours (or repeat a neighbour when both neighbours are equal), until
 * none is left or fewer than 3 vertices remain; `liberar` CIERTO frees the
 * removed points, FALSO leaves them to the caller. */
TOLVANO2_API void r_eliminar_contenidos(lista_t* rec, bool_t liberar);

/* ---- Save ---- */

/* Writes the polygon to the caller's binary stream (a NULL polygon is
 * reported and written as an empty one). */
TOLVANO2_API void recintos_graba(const lista_t* rec, FILE* fichero);
/* new polygon read from the stream; a stream that ends early is reported and
 * gives the vertices read so far. */
TOLVANO2_API lista_t* recintos_lee(FILE* fichero);

RV_EXTERN_C_END

#endif /* RECINTOS_H */
