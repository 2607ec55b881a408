/* Mathematics layer: tolerant comparisons, rounding, narrowing conversions
 * and plane and space primitives.
 *
 * The comparisons without a precision argument use ONE fixed ABSOLUTE
 * tolerance, RAVOMATH_TOLERANCIA = 1e-6, inclusive: two values are equal when
 * they differ by at most 1e-6, whatever their magnitude. A NaN is equal to,
 * smaller than and greater than nothing (every comparison gives FALSO).
 * Angles are in radians. */
#ifndef RAVOMATH_H
#define RAVOMATH_H

#include <math.h>

#include "ravotipos.h"

RV_EXTERN_C_BEGIN

#define RAVOMATH_TOLERANCIA 1e-6

/* ---- Tolerant comparisons (pure, no reports) ---- */

/* |v| <= 1e-6. */
static inline bool_t ES_CERO(double v) { return fabs(v) <= RAVOMATH_TOLERANCIA ? CIERTO : FALSO; }
/* |a - b| <= 1e-6. */
static inline bool_t SON_IGUALES(double a, double b)
{
    return fabs(a - b) <= RAVOMATH_TOLERANCIA ? CIERTO : FALSO;
}
/* a < b and not equal within the tolerance. */
static inline bool_t ES_MENOR(double a, double b) { return a < b - RAVOMATH_TOLERANCIA ? CIERTO : FALSO; }
/* a < b or equal within the tolerance. */
static inline bool_t ES_MENOR_IGUAL(double a, double b)
{
    return a <= b + RAVOMATH_TOLERANCIA ? CIERTO : FALSO;
}
/* a > b and not equal within the tolerance. */
static inline bool_t ES_MAYOR(double a, double b) { return a > b + RAVOMATH_TOLERANCIA ? CIERTO : FALSO; }
/* a > b or equal within the tolerance. */
static inline bool_t ES_MAYOR_IGUAL(double a, double b)
{
    return a >= b - RAVOMATH_TOLERANCIA ? CIERTO : FALSO;
}
/* a > b + precision: a exceeds b by more than the given precision. */
static inline bool_t ES_MAYOR_PREC(double a, double b, double precision)
{
    return a > b + precision ? CIERTO : FALSO;
}
/* |a - b| <= precision. */
static inline bool_t SON_IGUALES_PREC(double a, double b, double precision)
{
    return fabs(a - b) <= precision ? CIERTO : FALSO;
}
/* The value is exactly DBL_MAX, the marker of an undefined value. */
static inline bool_t ES_DBL_MAX(double v) { return v == DBL_MAX ? CIERTO : FALSO; }
/* The square. */
static inline double CUAD(double v) { return v * v; }

/* ---- Roots and rounding (reported, with a clamped result, when out of range) ---- */

/* Square root. A negative value within the tolerance of 0 gives 0; below
 * that, or NaN, it is reported ("valor >= 0.") and gives 0. */
PLATAFORMA_API double RAIZ(double valor);
/* Largest integer not above the value, as a 32-bit signed integer. A result
 * outside i32 is reported ("valor >= INT_MIN && valor <= INT_MAX") and clamped;
 * NaN is reported and gives 0. */
PLATAFORMA_API i32 FLOOR(double valor);
/* Smallest integer not below the value, as FLOOR for the range. */
PLATAFORMA_API i32 CEIL(double valor);
/* Nearest u16 (halves away from zero). Outside 0 .. 65535 it is reported
 * ("valor >= 0. && valor <= USHRT_MAX") and clamped; NaN gives 0. */
PLATAFORMA_API u16 roundus(double valor);

/* ---- Same-value narrowing: a value that does not fit is reported and
 * clamped to the nearest representable one ---- */

/* Negative: "valor >= 0", 0. */
PLATAFORMA_API u32 cambtipo_int_a_unsigned_long(i32 valor);
/* Negative: "valor >= 0", 0; above 65535: "valor <= USHRT_MAX", 65535. */
PLATAFORMA_API u16 cambtipo_int_a_unsigned_short(i32 valor);
/* The 32-bit long of the stored files: as cambtipo_int_a_unsigned_long. */
PLATAFORMA_API u32 cambtipo_long_a_unsigned_long(i32 valor);
/* Above 4294967295: "valor <= ULONG_MAX", 4294967295. */
PLATAFORMA_API u32 cambtipo_size_t_a_unsigned_long(size_t valor);
/* Above 4294967295: "valor <= ULONG_MAX", 4294967295. */
PLATAFORMA_API u32 cambtipo_unsigned_long64_a_unsigned_long(u64 valor);
/* Above 2147483647: "valor <= INT_MAX", 2147483647. */
PLATAFORMA_API i32 cambtipo_unsigned_long_a_int(u32 valor);
/* Above 65535: "valor <= USHRT_MAX", 65535. */
PLATAFORMA_API u16 cambtipo_unsigned_long_a_unsigned_short(u32 valor);
/* The 16-bit "none" 65535 becomes the 32-bit RV_ULONG_MAX; any other value is kept. */
PLATAFORMA_API u32 cambtipo_ushort_a_ulong_max(u16 valor);

/* ---- Plane and space basics ---- */

/* Plane distance between (x1, y1) and (x2, y2). */
PLATAFORMA_API double mt_distancia(double x1, double y1, double x2, double y2);
/* Space distance between (x1, y1, z1) and (x2, y2, z2). */
PLATAFORMA_API double mt_distancia_3D(double x1, double y1, double z1, double x2, double y2, double z2);
/* Direction angle from the first point to the second, in [0, 2*pi); 0 for
 * coincident points. */
PLATAFORMA_API double mt_angulo(double x1, double y1, double x2, double y2);
/* Brings *angulo into [0, 2*pi) in place (NULL: reported, "(angulo) != NULL";
 * a non-finite angle becomes NaN). */
PLATAFORMA_API void mt_filtra_angulo(double* angulo);

/* ==== Geometry primitives ====
 * Added by the modules that rely on them, each section headed by the area it
 * serves. Keep new declarations below this line. */

/* ---- Polygons: rotated frames (recintos) ---- */
/* (x, y) rotated clockwise by the angle of cosine `coseno` and sine `seno`:
 * xr = x*coseno + y*seno, yr = y*coseno - x*seno. A NULL output is reported
 * ("(xr) != NULL", "(yr) != NULL") and the other one still written. */
PLATAFORMA_API void mt_gira_xy_sentido_horario(double x, double y, double coseno, double seno, double* xr,
                                               double* yr);

/* ---- Contours: segment cuts, distances to a segment, pseudo-angle (ravocont) ---- */

/* A segment and its common points with another, filled by mt_inter_segmentos. */
#pragma pack(push, 1)
typedef struct segmento_corte {
    double x1, y1;        /* first end */
    double x2, y2;        /* second end */
    u8 atributo;          /* the caller's mark; mt_inter_segmentos leaves it alone */
    u8 atributo_extra;    /* likewise */
    i32 num_cortes;       /* common points reported in this record: 0, 1 or 2 */
    double xc1, yc1;      /* first common point (the nearer to the first end) */
    double xc2, yc2;      /* second common point */
} segmento_corte;
#pragma pack(pop)
#ifdef __cplusplus
static_assert(sizeof(segmento_corte) == 70, "segmento_corte: 70 bytes");
static_assert(offsetof(segmento_corte, num_cortes) == 34, "segmento_corte: count at byte 34");
#else
_Static_assert(sizeof(segmento_corte) == 70, "segmento_corte: 70 bytes");
_Static_assert(offsetof(segmento_corte, num_cortes) == 34, "segmento_corte: count at byte 34");
#endif

/* The common points of the two segments, within the fixed tolerance 1e-6
 * (distances). Segments that cross give one point, ends that touch the other
 * segment give that end, collinear overlapping segments give the two ends of
 * the common piece (one when it is no longer than the tolerance). A common
 * point within the tolerance of an end of either segment is that end exactly.
 * Each record then receives only the points that are not within the
 * tolerance of its own ends, in order from its first end (unused points 0.0),
 * so a point already made a vertex is not found again on the split edges.
 * The marks are not touched. NULL: reported ("(segmento1) != NULL",
 * "(segmento2) != NULL"); the other record gets no points. */
PLATAFORMA_API void mt_inter_segmentos(segmento_corte* segmento1, segmento_corte* segmento2);
/* Where the point (px, py) stands against the segment A-B: its length, the
 * distance along it of the point's projection measured from A (negative
 * before A), the signed distance across it (positive on the left of A->B)
 * and the foot of the perpendicular on the segment's line. A segment of
 * length 0 gives along 0, across the distance from A and foot A. Every
 * output may be NULL. */
PLATAFORMA_API void mt_distancias_tangente_y_normal_a_segmento(double px, double py, double ax, double ay,
                                                               double bx, double by, double* longitud_opc,
                                                               double* tangente_opc, double* normal_opc,
                                                               double* xpie_opc, double* ypie_opc);
/* Pseudo-angle of the direction from (x1, y1) to (x2, y2): a value in [0, 8)
 * growing CLOCKWISE with the angle (0 along +x, 2 along -y, 4 along -x, 6
 * along +y), monotonic, with no trigonometry. Equal difference vectors give
 * equal values. Coincident points give 0. Clockwise, so that at a vertex of
 * a counter-clockwise contour the sweep from the previous edge to the next
 * one covers the contour's inside. */
PLATAFORMA_API double mt_lpDistancia(double x1, double y1, double x2, double y2);

/* ---- Vectors and planes in space (rectas3d, triang) ----
 * A NULL output of these is reported ("(wx) != NULL" with its name) and the
 * other outputs are still written. */

/* The dot product u·v. */
PLATAFORMA_API double mt_producto_escalar(double ux, double uy, double uz, double vx, double vy, double vz);
/* The cross product u × v (first by second). */
PLATAFORMA_API void mt_producto_vectorial(double ux, double uy, double uz, double vx, double vy, double vz,
                                          double* wx, double* wy, double* wz);
/* The length of the vector. */
PLATAFORMA_API double mt_modulo_vector_3D(double x, double y, double z);
/* Scales the vector to unit length in place; a zero (or not finite) length
 * leaves it as it is, never NaN. */
PLATAFORMA_API void mt_pasar_a_unitario_3D(double* x, double* y, double* z);
/* The unit direction from the first point to the second; (0, 0, 0) for
 * coincident points. */
PLATAFORMA_API void mt_vector_director_de_dos_puntos_3D(double x1, double y1, double z1, double x2, double y2,
                                                        double z2, double* ux, double* uy, double* uz);
/* Planes are n·X + D = 0. The constant D = -(n·P) of the plane of normal n
 * through the point P. */
PLATAFORMA_API double mt_D_plano_posicionado_en_coordenada(double nx, double ny, double nz, double x, double y,
                                                           double z);
/* CIERTO, and the cut point written, when the line through P with direction
 * V cuts the plane n·X + D = 0 in one point; FALSO and nothing written when
 * the line runs parallel to it (|n·V| <= 1e-12·|n|·|V|, a zero V or n too). */
PLATAFORMA_API bool_t mt_existe_interseccion_recta_con_plano(double px, double py, double pz, double vx, double vy,
                                                             double vz, double nx, double ny, double nz, double d,
                                                             double* x, double* y, double* z);

/* ---- Plane segments, quadratics and cut lines (triang, rectclip) ---- */

/* The length of the segment from (x1, y1) to (x2, y2) and its unit direction
 * from the first point to the second; length 0 gives the direction (0, 0).
 * A NULL output is reported with the caller's tag and line ("(longitud) !=
 * NULL", "(ux) != NULL", "(uy) != NULL") and the others still written. */
PLATAFORMA_API void f_mt_parametros_segmento(double x1, double y1, double x2, double y2, double* longitud,
                                             double* ux, double* uy, const char* etiqueta, int linea);
/* Where the point (px, py) stands against the segment A-B: the parameter t
 * of its projection on the segment's line (0 at A, 1 at B), the signed
 * distance across the line, POSITIVE ON THE LEFT of A->B (so a point inside a
 * counter-clockwise triangle is on the positive side of its three sides), and
 * the foot. A segment of length 0 gives t 0, the distance from A, foot A.
 * Every output may be NULL. */
PLATAFORMA_API void mt_posicion_relativa_a_segmento(double px, double py, double ax, double ay, double bx,
                                                    double by, double* t_opc, double* distancia_opc,
                                                    double* xpie_opc, double* ypie_opc);
/* The real roots of a·t² + b·t + c = 0; returns how many distinct ones (0, 1
 * or 2). The first output gets the larger root and the second the smaller; a
 * double root, or the root of a linear equation (a = 0), goes to both. No real
 * root: both 0.0. A discriminant negative only by rounding (within 1e-12 of
 * b² + 4|a·c|) counts as 0. A NULL output is reported ("(raiz1) != NULL",
 * "(raiz2) != NULL") and skipped. */
PLATAFORMA_API i32 mt_raices_ecuacion_segundo_grado(double a, double b, double c, double* raiz1, double* raiz2);
/* The reference line (infinite) through (x, y) with the DIRECTION ANGLE
 * `angulo`, in radians as mt_angulo (0 along +x, growing counter-clockwise),
 * against the segment A-B: CIERTO and the cut point when they meet on the
 * segment, its ends included (a cut within 1e-6 beyond an end is that end);
 * FALSO, nothing written, when they miss or run parallel: a line lying along
 * the segment does not cut it (its ends are found on the neighbouring sides).
 * A NULL output is reported ("(xc) != NULL", "(yc) != NULL") and skipped. */
PLATAFORMA_API bool_t mt_interseccion_linea_referencia_segmento(double x, double y, double angulo, double ax,
                                                                double ay, double bx, double by, double* xc,
                                                                double* yc);
/* The same for the ray from (x, y) in the direction `angulo`: the cut must
 * lie ahead of the start, the start itself included (within 1e-6). */
PLATAFORMA_API bool_t mt_interseccion_rayo_segmento(double x, double y, double angulo, double ax, double ay,
                                                    double bx, double by, double* xc, double* yc);

RV_EXTERN_C_END

#endif /* RAVOMATH_H */
