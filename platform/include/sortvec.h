/* Sorted string array layer: an array of 8-bit codes kept in ascending byte
 * order (as strcmp orders them, with case); equal codes are all kept, a new
 * one after those already there. */
#ifndef SORTVEC_H
#define SORTVEC_H

#include "ravotipos.h"

RV_EXTERN_C_BEGIN

typedef struct acadorde_t acadorde_t;

/* new: an empty sorted array; free with acadorde_destruye. */
PLATAFORMA_API acadorde_t* acadorde_crea(void);
/* Frees the array and its codes; *array becomes NULL (a pointer to NULL: nothing). */
PLATAFORMA_API void acadorde_destruye(acadorde_t** array);
/* Inserts a copy of the code at its sorted place. A NULL array or code is
 * reported ("(array) != NULL", "(codigo) != NULL") and nothing is stored. */
PLATAFORMA_API void acadorde_anade(acadorde_t* array, const char* codigo);
/* Count; 0 for NULL. */
PLATAFORMA_API u32 acadorde_numelems(const acadorde_t* array);
/* lent: the code at sorted position i (valid until the array changes); out of
 * range reported ("indice < num_elems"), NULL. */
PLATAFORMA_API const char* acadorde_get(const acadorde_t* array, u32 i);

RV_EXTERN_C_END

#endif /* SORTVEC_H */
