/* Gzip layer: files in the gzip format (RFC 1952) written and read as byte
 * streams, over zlib.
 *
 * Paths are 8-bit, in the ANSI code page, with `\` taken as `/` on disk.
 * Handles are new: close with gzio_Close. A NULL handle, buffer or path is
 * reported ("(gzio) != NULL", "(buffer) != NULL", "(ruta) != NULL") and gives
 * 0 or NULL. */
#ifndef GZSTREAM_H
#define GZSTREAM_H

#include "ravotipos.h"

RV_EXTERN_C_BEGIN

typedef struct gzio_t gzio_t;

/* new handle over the file opened with mode "wb" (created or replaced) or
 * "rb"; NULL when it cannot be opened (not reported) or the mode is another
 * one (reported "modo valido"). A file read that is not gzip is read as it stands.
 * "wb" writes a new file beside the old one (same name plus ".gz" and six
 * characters), which gzio_Close renames over it once it is complete: until
 * then, and whenever writing fails, the old file stays as it was and the new
 * one is removed. A link at the path is replaced, never followed; a directory
 * or FIFO there is not written (NULL). */
PLATAFORMA_API gzio_t* gzio_Open(const char* ruta, const char* modo);
/* Writes count bytes: the number written (count unless writing failed). */
PLATAFORMA_API u32 gzio_Write(gzio_t* gzio, const void* bytes, u32 count);
/* Reads up to count decompressed bytes into buffer: the number read (fewer
 * at the end of the data, 0 on a corrupt stream). */
PLATAFORMA_API u32 gzio_Read(gzio_t* gzio, void* buffer, u32 count);
/* Closes the file and frees the handle; *gzio becomes NULL. 0, or -1 when
 * the data could not be completed (a failed write, the new file not saved
 * in place, or a cut or corrupt stream read). */
PLATAFORMA_API i32 gzio_Close(gzio_t** gzio);

RV_EXTERN_C_END

#endif /* GZSTREAM_H */
