/* A memory file stored as a gzip file: its decompressed content is the
 * memory file's size (u32, little-endian) followed by its bytes. Paths are
 * 8-bit (ANSI). */
#ifndef MEMCOMPR_H
#define MEMCOMPR_H

#include "ravoio.h"
#include "ravotipos.h"

RV_EXTERN_C_BEGIN

/* Creates or replaces the gzip file: written beside it and renamed over it
 * once complete, so a failed write (reported "fichero comprimido grabado")
 * leaves the old file as it was. A memory file of 4 GiB or more cannot be
 * stored: reported, and the file is left as it was. */
TOLVANO2_API void memcompr_comprimir(const fichmem* fichmem, const char* nombre_fichero_comprimido);
/* new memory file (fichmem_destruye) read back from the gzip file; NULL when
 * it cannot be opened. A stored size of 0 is reported ("tam_fichero_descomprimido > 0")
 * and gives an empty memory file; data shorter than the size leave a zero tail,
 * unless that tail would pass 16 MiB: such a count is corrupt, reported
 * ("tam_fichero_descomprimido <= datos leidos"), and the data read are given.
 * A cut or corrupt stream (zlib cannot read it to its end, a wrong CRC or
 * length) is reported ("flujo gzip sin danyar") and gives the same shape. */
TOLVANO2_API fichmem* memcompr_descomprimir(const char* nombre_fichero_comprimido);

RV_EXTERN_C_END

#endif /* MEMCOMPR_H */
