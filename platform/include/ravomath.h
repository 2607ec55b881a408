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

RV_EXTERN_C_END

#endif /* RAVOMATH_H */
