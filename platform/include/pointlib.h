/* Point layer: the plane point object `punto_t`, a heap record of two doubles.
 *
 * The record is visible (typed lists, polygons and the binary streams read it)
 * and packed: x at byte 0, y at byte 8, 16 bytes. Its element type text in
 * typed lists is "struct punto_t". Coordinates are read through the base
 * library's p_x and p_y (tolvano.h); the other p_ operations live there too. */
#ifndef POINTLIB_H
#define POINTLIB_H

#include "ravotipos.h"

RV_EXTERN_C_BEGIN

#pragma pack(push, 1)
typedef struct punto_t {
    double x;
    double y;
} punto_t;
#pragma pack(pop)

#ifdef __cplusplus
static_assert(sizeof(punto_t) == 16, "punto_t: two packed doubles");
#else
_Static_assert(sizeof(punto_t) == 16, "punto_t: two packed doubles");
#endif

/* new point (x, y); free with p_libera. */
PLATAFORMA_API punto_t* creapunto(double x, double y);
/* new copy of p; NULL p is reported ("(p) != NULL") and gives NULL. */
PLATAFORMA_API punto_t* p_copia(const punto_t* p);
/* Frees *p and sets it to NULL; a NULL address or a NULL point does nothing. */
PLATAFORMA_API void p_libera(punto_t** p);

RV_EXTERN_C_END

#endif /* POINTLIB_H */
