/* Memory layer: heap blocks by size. Every record of the library is taken
 * from here and given back here; running out of memory ends the process
 * (callers do not test results). Blocks of up to 64 bytes come from slabs of
 * one size each and are kept for reuse once freed (not given back to the
 * system); free them only through this layer. Safe to use from several threads. */
#ifndef RAVOMEM_H
#define RAVOMEM_H

#include "ravotipos.h"

RV_EXTERN_C_BEGIN

/* new: uninitialised block of `size` bytes (a 0 size still gives a block). */
PLATAFORMA_API void* ravospy_nousar_malloc(u32 size);
/* new: zeroed block of count * size bytes. */
PLATAFORMA_API void* ravospy_nousar_calloc(u32 count, u32 size);
/* The resized block; the caller stores it in place of the old pointer. NULL block: a new one. */
PLATAFORMA_API void* ravospy_nousar_realloc(void* block, u32 bytes);
/* Frees the block held at `owner` and sets the pointer to NULL. `size` is the
 * record's size (or one element's); it is not needed to free. NULL owner or
 * NULL block: nothing. */
PLATAFORMA_API void ravospy_nousar_free_pp(void** owner, u32 size);
/* Transfer: returns the object held at `owner` and clears the caller's
 * variable; the receiver owns it from now on. */
PLATAFORMA_API void* ravospy_nousar_asigna_doble_puntero(void** owner);
/* Same, for an owner whose object is known not to be NULL (reported if it is). */
PLATAFORMA_API void* ravospy_nousar_asigna_doble_puntero_no_null(void** owner);

/* Packed callback parameters: value i stands at byte 8*i of the block.
 * Arguments after `n` are n pairs (u32 size in bytes, value): an 8-byte value
 * is a pointer or a 64-bit integer, a 4-byte value (only ever the last) a u32.
 * new: owned by whoever receives it, freed with ravospy_libera_parametros. */
typedef struct bloque_parametros bloque_parametros;
PLATAFORMA_API bloque_parametros* ravospy_parametro(u32 n, ...);
/* Reads value i back as a pointer / 64-bit value, or as a u32. */
PLATAFORMA_API void* ravospy_parametro_puntero(const bloque_parametros* bloque, u32 i);
PLATAFORMA_API u64 ravospy_parametro_u64(const bloque_parametros* bloque, u32 i);
PLATAFORMA_API u32 ravospy_parametro_ulong(const bloque_parametros* bloque, u32 i);
PLATAFORMA_API void ravospy_libera_parametros(bloque_parametros** bloque);

RV_EXTERN_C_END

#endif /* RAVOMEM_H */
