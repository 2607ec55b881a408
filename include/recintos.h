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
#include "ravostr.h" /* ravostr_destruye, widestr_nousar_destruye: texts handed out */
#include "ravotipos.h"
#include "tolvano.h" /* p_x, p_y: the coordinates of a vertex */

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

/* ==== Relations: points, cuts, containment, overlap, self-intersection ====
 *
 * Position codes: 0 outside, 1 inside, 2 on the border. A polygon with holes
 * is an array of `numRecs` polygons: element 0 the outer one, the others its
 * holes. Point tests compare x coordinates exactly; the only band of their own
 * is 1e-5: a point less than that above an edge that crosses its vertical
 * line is on the border. The point operations (p_igual, p_contenido, p_cortan
 * ...) use the base library's 1e-6 (tolvano.h). A NULL polygon, point or
 * argument is reported and gives 0, FALSO or a new empty list; a NULL element
 * of a polygon is reported and read as (0, 0). */

/* Border mode, the module's only state: 0 when the library is loaded and until
 * set again. While it is not 0, r_punto_dentro answers 2 for a point that
 * p_contenido finds on an edge (within 1e-6). Process-wide, unguarded. */
TOLVANO2_API void r_fija_en_arista(u16 modo);
/* Where p lies against the polygon: 0, 1 or 2 (a polygon of 2 or fewer
 * vertices gives 0). Counts the crossings of the vertical ray upwards from p;
 * a vertex where the border only touches the ray counts twice, one it passes
 * through once. A polygon whose every vertex has p's x gives 2 when p lies on
 * one of its edges, else 0. */
TOLVANO2_API i32 r_punto_dentro(const punto_t* p, const lista_t* rec);
/* Where p lies against a polygon with holes: r_punto_dentro of the outer one,
 * 0 when p is inside a hole, or on a hole's border with modo_agujeros 0 (with
 * another mode that border keeps the outer answer). Holes of fewer than 3
 * vertices are passed over. Missing array or numRecs < 1: reported
 * ("(recs) != NULL", "numRecs > 0"), 0. */
TOLVANO2_API i32 r_punto_dentro_contorno(const punto_t* p, i32 numRecs, lista_t* const* recs, u16 modo_agujeros);
/* CIERTO when A contains B. Mode 0: every vertex of B lies in A (border
 * included) and no edge of B touches A's border. Other modes: B may touch A's
 * border and run along it; the pieces of B's edges between consecutive cuts
 * with A's edges must have their midpoints in A. */
TOLVANO2_API bool_t r_contiene_rec(const lista_t* recA, const lista_t* recB, u16 modo);
/* CIERTO when an edge of A cuts an edge of B or either contains the other (mode 0). */
TOLVANO2_API bool_t r_se_solapan(const lista_t* recA, const lista_t* recB);
/* CIERTO when the segment p-q meets an edge (p_cortan_seguro), a touch included. */
TOLVANO2_API bool_t r_corta(const punto_t* p, const punto_t* q, const lista_t* rec);
/* new list ("struct punto_t", free with r_destruir) of the points where the
 * segment p-q meets the edges, edge by edge in list order (the closing edge
 * last), equal neighbours merged (r_filtrar_lista). */
TOLVANO2_API lista_t* r_cortes(const punto_t* p, const punto_t* q, const lista_t* rec);
/* The same for the whole line through p and q. */
TOLVANO2_API lista_t* r_cortes_recta(const punto_t* p, const punto_t* q, const lista_t* rec);
/* Removes in place, and frees, each point equal (p_igual) to the one before
 * it, the first point counting as after the last: two equal points end as
 * one, and a list that ends with its first point loses its first element.
 * NULL: nothing, not reported. */
TOLVANO2_API void r_filtrar_lista(lista_t* lpuntos);
/* new list of the same point objects, in the order they come along the line
 * from a to b (p_esta_antes_en_recta; points level with each other keep their
 * order). Free its nodes only (l_borra_lista): the points stay lpuntos'.
 * Missing list or point: reported, an empty list. */
TOLVANO2_API lista_t* r_ordenar_lista_puntos_segun_recta(const lista_t* lpuntos, const punto_t* a,
                                                         const punto_t* b);
/* CIERTO when no two non-adjacent edges meet (a triangle always passes);
 * fewer than 3 vertices (or NULL, reported) fail. */
TOLVANO2_API bool_t r_chequea_rec(const lista_t* rec);
/* As r_chequea_rec, but two edges may meet at one of their ends. The optional
 * output receives NULL when the polygon passes, else a new UTF-16 text
 * (free with widestr_nousar_destruye): "(< 3 puntos)", or "(x, y)" of the first
 * offending cut ("(%g, %g)"). */
TOLVANO2_API bool_t r_chequea_rec_cortes_con_vertices_validos(const lista_t* rec, char16_t** mensaje_opc);

/* ==== Glued edges, interior point and distances ====
 * Every distance here is the square of the Euclidean one; a missing point,
 * polygon or output is reported and gives -1.0 (and NULL in a node output). */

/* Distance modes of r_dist_a_seg. */
#define P_SEGMENTO 0
#define P_RECTA 1

/* CIERTO when an edge of rec1 is glued to an edge of rec2 (rec2 NULL: to
 * another edge of rec1): nearly parallel (within 5 degrees), overlapping over
 * at least 0.2 and no more than 0.02 apart (0.001 at an overlap of 0.2, rising
 * linearly to 0.02 at 0.4). Edge k runs from vertex k-1 to vertex k, edge 0
 * being the closing one; the first glued pair in that order (rec1's edge, then
 * rec2's) is written, when segmentos_opc (four points, filled in place) is
 * given, as its ends a0, a1, b0, b1. O((n + m) log(n + m)) for edges that lie
 * apart. NULL rec1: reported ("rec1 != NULL"), FALSO. */
TOLVANO2_API bool_t r_recintos_tienen_segmentos_pegados(const lista_t* rec1, const lista_t* rec2_opc,
                                                        punto_t* segmentos_opc);
/* Writes into p_interior a point inside the outer polygon recs[0] (or on its
 * border) and outside every hole and its border: its centroid, else a point
 * near one of its corners, else the midpoint of an outer and a hole vertex.
 * *hay_error_contorno is CIERTO when none was found (p_interior then holds
 * the last candidate tried). A missing argument is reported ("(p_interior) !=
 * NULL", "(hay_error_contorno) != NULL", or as r_punto_dentro_contorno reports
 * it) and, like an outer polygon of fewer than 3 vertices, is a failure. */
TOLVANO2_API void r_obtener_un_punto_interior_del_contorno_bas(i32 numRecs, lista_t* const* recs,
                                                              punto_t* p_interior, bool_t* hay_error_contorno);
/* The same, reporting "hay_error_contorno == FALSO" when no point was found. */
TOLVANO2_API void r_obtener_un_punto_interior_del_contorno(i32 numRecs, lista_t* const* recs, punto_t* p_interior);
/* Distance from p to the line through s1 and s2 (P_RECTA), or to the segment
 * (P_SEGMENTO) when p's projection falls on it; otherwise, and for s1 equal to
 * s2 exactly, -1.0. */
TOLVANO2_API double r_dist_a_seg(const punto_t* p, const punto_t* s1, const punto_t* s2, i32 modo);
/* Distance from p to the segment s1-s2 (its nearer end when the projection
 * falls outside). */
TOLVANO2_API double r_longitud(const punto_t* p, const punto_t* s1, const punto_t* s2);
/* Distance from p to the nearest edge; the optional output gets the node
 * where that edge starts (lent). Among equal distances the closing edge wins,
 * then the later edges. */
TOLVANO2_API double r_arista_cercana_long(const punto_t* p, lista_t* rec, nodo_t** nodo_opc);
/* Distance from p to the nearest point of the list, whose node (lent) goes to
 * *nodo; the first of equal ones wins. A missing argument or an empty list is
 * reported ("nodo != NULL && lpuntos != NULL && p != NULL &&
 * listas_longitud(lpuntos, punto_t)"). */
TOLVANO2_API double r_punto_de_lista_cercano(const punto_t* p, lista_t* lpuntos, nodo_t** nodo);
/* The same on the vertices of the polygon. */
TOLVANO2_API double r_cercano_long(const punto_t* p, lista_t* rec, nodo_t** nodo);

RV_EXTERN_C_END

#endif /* RECINTOS_H */
