/* I/O layer: opening and closing files, and memory files.
 *
 * Paths: 8-bit paths are in the ANSI code page (Windows-1252), UTF-16 paths
 * are char16_t; both are converted to UTF-8 for the file system, and a `\`
 * separator is taken as `/`, so the Windows-looking paths of the callers and
 * real Linux paths both work. Modes are the C runtime's ("rb", "wb", "r",
 * "w", "a", "r+b", ...; a `t` is accepted and means nothing here). The tag and
 * line name the caller and mark its reports.
 *
 * Condition texts reported (for tests): "(ruta) != NULL", "(modo) != NULL",
 * "modo valido" (a mode that does not start with r, w or a), "(fichmem) != NULL",
 * "(buffer) != NULL", "(cadena_base64) != NULL", "cadena base64 valida",
 * "fichero sin enlaces" (the no-follow open met a link or a file that is not a
 * regular file of the user). */
#ifndef RAVOIO_H
#define RAVOIO_H

#include <stdio.h>

#include "ravotipos.h"

RV_EXTERN_C_BEGIN

/* ---- Opening and closing ---- */

/* The open file, or NULL when it cannot be opened, a directory included (not
 * reported: callers test, or hand NULL on to the readers and writers, which report it). NULL
 * path or mode, or a bad mode: reported, NULL. Close with lc_fclose. */
PLATAFORMA_API FILE* f_lc_fopen(const char* ruta, const char* modo, const char* etiqueta, int linea);
/* The same with a UTF-16 path and mode. */
PLATAFORMA_API FILE* f_lc_fopen_u(const char16_t* ruta, const char16_t* modo, const char* etiqueta, int linea);
/* For diagnostic and temporary files: as f_lc_fopen_u, but a symbolic link in
 * the last component is never followed and only a regular file owned by the
 * user is opened (else reported "fichero sin enlaces", NULL); a file created
 * gets mode 0600. */
PLATAFORMA_API FILE* f_lc_fopen_u_sin_enlaces(const char16_t* ruta, const char16_t* modo, const char* etiqueta,
                                              int linea);
/* Closes the file: 0, or EOF when pending data could not be written. NULL: nothing, 0. */
PLATAFORMA_API i32 lc_fclose(FILE* fichero);

/* ---- Memory files ---- */

/* An owned byte buffer and its size. `buffer` is a block of the memory layer
 * (NULL only when `tam` is 0); the record owns it. */
#pragma pack(push, 1)
typedef struct fichmem {
    u8* buffer;
    u64 tam;
} fichmem;
#pragma pack(pop)

#ifdef __cplusplus
static_assert(sizeof(fichmem) == 16, "fichmem: pointer then u64 size, packed");
#else
_Static_assert(sizeof(fichmem) == 16, "fichmem: pointer then u64 size, packed");
#endif

/* new memory file holding a copy of `tam` bytes (bytes may be NULL only when
 * tam is 0; else reported "(bytes) != NULL", NULL). Free with fichmem_destruye. */
PLATAFORMA_API fichmem* fichmem_crea(const void* bytes, u32 tam);
/* new memory file that takes *buffer over (a block of the memory layer of at
 * least `tam` bytes) and sets *buffer to NULL. NULL address: reported, NULL;
 * a NULL *buffer is taken as empty when tam is 0, else reported, NULL. */
PLATAFORMA_API fichmem* fichmem_crea_original32(void** buffer, u32 tam);
/* new copy; NULL reported ("(fichmem) != NULL"), NULL. */
PLATAFORMA_API fichmem* fichmem_copia(const fichmem* fichmem);
/* Frees the memory file and its bytes and sets *fichmem to NULL. NULL address
 * or NULL file: nothing. */
PLATAFORMA_API void fichmem_destruye(fichmem** fichmem);
/* CIERTO when both hold the same bytes; two NULLs are equal, one NULL is not
 * equal to anything (not reported). */
PLATAFORMA_API bool_t fichmem_sonIguales(const fichmem* a, const fichmem* b);
/* new memory file with the whole file's bytes, or NULL when it cannot be read
 * (not reported; a NULL path is). */
PLATAFORMA_API fichmem* fichmem_lee_unicode(const char16_t* ruta);
/* new 8-bit Base64 text of the bytes (RFC 4648 alphabet, '=' padding, no line
 * breaks; "" for no bytes). Free with ravostr_destruye. NULL: reported, NULL. */
PLATAFORMA_API char* fichmem_convierte_a_cadena_base64(const fichmem* fichmem);
/* new memory file decoded from Base64 text (padding optional, no blanks). A
 * text with another character, a misplaced '=' or a length that cannot be
 * Base64 is reported ("cadena base64 valida") and gives NULL; so does NULL. */
PLATAFORMA_API fichmem* fichmem_crea_desde_cadena_base64(const char* cadena_base64);

RV_EXTERN_C_END

#endif /* RAVOIO_H */
