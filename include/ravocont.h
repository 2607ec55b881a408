/* Contours and the tolerant point-in-polygon kernel.
 *
 * A contour is a closed polygon held as a plain vertex array that the caller
 * fills (the typed-list polygons of recintos are another thing). The kernel
 * classifies a point against any polygon reached through a vertex callback.
 *
 * Position codes of this module: 0 interior, 1 exterior (PUNTO_EXTERIOR),
 * 2 on the border; they differ from those of the polygon tests of recintos.
 * Bad arguments are reported through the assertion layer and give the
 * "outside" answer (or change nothing). */
#ifndef RAVOCONT_H
#define RAVOCONT_H

#include "ravomath.h"
#include "ravotipos.h"

RV_EXTERN_C_BEGIN

#define LP_PUNTO_INTERIOR 0
#ifndef PUNTO_EXTERIOR
#define PUNTO_EXTERIOR 1
#endif
#define LP_PUNTO_EN_BORDE 2

#pragma pack(push, 1)

/* A vertex of a contour: 30 bytes. */
typedef struct punto_contorno_t {
    double x;
    double y;
    u8 atributo;        /* the caller's mark; a cut point inserted on the edge
                           that starts here receives the same mark */
    u8 atributo_extra;  /* the caller's second mark; never read or set here */
    i32 valor;          /* the caller's value; 0 in inserted vertices */
    void* dato;         /* the caller's datum; NULL in inserted vertices */
} punto_contorno_t;

/* A contour, closed from the last vertex back to the first. `puntos` is a
 * block of the memory layer (ravomem.h): lp_intersecta_dos_contornos
 * reallocates it. The box and `sentido` are set by lp_calcula_minimax, which
 * must be called after every change of the vertices: the relations and the
 * point tests read them and never recompute them. */
typedef struct contorno_t {
    i32 numPuntos;
    double xmin;
    double xmax;
    double ymin;
    double ymax;
    punto_contorno_t* puntos;
    char sentido;  /* 'P' counter-clockwise, 'H' (hole) clockwise or of area 0 */
} contorno_t;

#pragma pack(pop)

#ifdef __cplusplus
static_assert(sizeof(punto_contorno_t) == 30, "punto_contorno_t: 30 bytes");
static_assert(sizeof(contorno_t) == 45, "contorno_t: 45 bytes");
#else
_Static_assert(sizeof(punto_contorno_t) == 30, "punto_contorno_t: 30 bytes");
_Static_assert(sizeof(contorno_t) == 45, "contorno_t: 45 bytes");
#endif

/* Writes the x and y of vertex `iPto` (0-based) of the opaque polygon. */
typedef void (*GetPunto)(const void* poligono, u32 iPto, double* x, double* y);

/* Position of (x, y) against the polygon of `numPuntos` vertices given by the
 * callback: 0 interior, 1 exterior, 2 on the border (0 instead of 2 when
 * `borde_es_interior`). On the border means within `tolerancia` of an edge.
 * Counts the crossings of a vertical probe below the point; an inconsistent
 * count (a self-crossing polygon) is reported, with a dump of the input in
 * "ravocont.deb" of the temporary directory attached to the crash reports.
 * NULL polygon or callback, or fewer than 3 vertices: reported, 1. */
TOLVANO2_API i32 lp_calcular_posicion_punto_en_poligono(double x, double y, const void* poligono, u32 numPuntos,
                                                        bool_t borde_es_interior, double tolerancia,
                                                        GetPunto get_punto);

/* Sets the box (xmin .. ymax) and `sentido` of the contour. NULL contour or
 * vertex array, or no vertex: reported, nothing changed. */
TOLVANO2_API void lp_calcula_minimax(contorno_t* contorno);

/* CIERTO when (x, y) lies in the region of the contour (tolerance 1e-6): the
 * inside of a 'P' contour, its border included; the outside of an 'H'
 * contour, whose border belongs to the hole. Reads `sentido` as stored (any
 * other value is reported and read as 'P'). NULL contour or vertex array,
 * or fewer than 3 vertices: reported, FALSO. */
TOLVANO2_API bool_t lp_punto_interior_a_contorno(double x, double y, const contorno_t* contorno);
/* As lp_punto_interior_a_contorno, but a point on the border gives FALSO
 * whatever the orientation. */
TOLVANO2_API bool_t lp_punto_interior_a_contorno_no_en_borde(double x, double y, const contorno_t* contorno);

/* How two contours A and B that share the vertex P meet there (only x and y
 * of the five vertices are read): p, A's vertices before and after P, B's
 * before and after P. Writes 'S' or 'N' into each output; o1 and o2 differ
 * when B's two edges at P leave into different sides of A there (the
 * contours cross at P). NULL vertex: reported, 'N' everywhere; NULL
 * output: reported, the others still written. */
TOLVANO2_API void lp_existe(const punto_contorno_t* p, const punto_contorno_t* a_anterior,
                            const punto_contorno_t* a_siguiente, const punto_contorno_t* b_anterior,
                            const punto_contorno_t* b_siguiente, char* o1, char* o2, char* o3, char* o4);

/* Relation of contour A to contour B (boxes and orientations up to date).
 * With `ignora_sentidos` non-zero: 0 apart (or only touching), 1 crossing at
 * a shared vertex, 2 A inside B, 3 B inside A. With 0, nested contours of
 * different orientation give 0, two 'H' contours give 2 (A inside B) and 3
 * (B inside A), two 'P' contours 3 (A inside B) and 2 (B inside A).
 * NULL: reported, 0. */
TOLVANO2_API i32 lp_relaciona_contornos(const contorno_t* contorno_a, const contorno_t* contorno_b,
                                        i32 ignora_sentidos);

/* 1 when B lies inside A and A crosses C or lies inside it; else 0.
 * NULL: reported, 0. */
TOLVANO2_API i32 lp_es_intermedio(const contorno_t* contorno_a, const contorno_t* contorno_b,
                                  const contorno_t* contorno_c);

/* Inserts into both contours, as new vertices, the points where their edges
 * cut each other, each after the vertex that starts its edge and with that
 * vertex's `atributo` (`atributo_extra` and `valor` 0, `dato` NULL). A cut within
 * 1e-6 of a vertex of a contour is that vertex, and is not inserted there
 * again. The vertex arrays are reallocated through the memory layer; boxes
 * and orientations are left as they were. NULL or unreadable contours, or
 * the same contour twice: reported, nothing changed. More than 2 * n1 * n2
 * cuts for one contour (n1, n2 the vertex counts at the call) can only come
 * from coordinates too large for the tolerance: reported ("cortes <= 2 *
 * numPuntos1 * numPuntos2"), the cuts inserted so far kept. */
TOLVANO2_API void lp_intersecta_dos_contornos(contorno_t* contorno1, contorno_t* contorno2);

RV_EXTERN_C_END

#endif /* RAVOCONT_H */
