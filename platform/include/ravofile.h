/* File layer: copying and comparing files, and the configured directories
 * (per-user temporary directory, drawings directory) where files are placed.
 *
 * The temporary directory is $TMPDIR/tolvano2-<uid>/ (TMPDIR unset, empty or
 * not absolute: /tmp), created with mode 0700 and used only while it is a real directory
 * (not a link) owned by the user and closed to everybody else; otherwise it is
 * refused ("directorio temporal seguro") and no path is given. The drawings
 * directory is an installation setting: fichconf_pon_directorio_cad, else the
 * environment variable TOLVANO2_DIR_CAD, else the current directory.
 * A file name given for either directory keeps only its last component: a
 * Windows-looking "c:\debug_arbol.txt" or "..\x.txt" lands inside it. A name
 * without a last component ("", "dir\", "..") is reported ("nombre de fichero
 * valido") and gives NULL. Paths given are UTF-16, "/"-separated, new: free
 * with widestr_nousar_destruye. */
#ifndef RAVOFILE_H
#define RAVOFILE_H

#include "ravotipos.h"

RV_EXTERN_C_BEGIN

/* new path of the file in the per-user temporary directory (created when
 * missing), or NULL when the directory cannot be used safely (reported). */
PLATAFORMA_API char16_t* fichconf_ruta_fichero_en_dir_temporal(const char16_t* nombre);
/* new path of the file in the drawings directory (not created). */
PLATAFORMA_API char16_t* fichconf_dame_ruta_fichero_en_directorio_cad(const char16_t* nombre);
/* Sets the drawings directory for this process (copied); NULL goes back to
 * TOLVANO2_DIR_CAD or the current directory. */
PLATAFORMA_API void fichconf_pon_directorio_cad(const char16_t* directorio_opc);

/* Copies the source file's bytes to the destination, replacing it: the copy
 * is written beside the destination and then renamed over it, so a failed
 * copy never leaves half a file, and copying a file onto itself keeps it. The
 * copy is a new file of its folder: the umask applies, and of the source's
 * mode only read-only and executable are kept.
 * CIERTO when the destination holds the source's bytes. NULL paths reported. */
PLATAFORMA_API bool_t rf_copyfile(const char* origen, const char* destino);
PLATAFORMA_API bool_t rf_copyfile_u(const char16_t* origen, const char16_t* destino);
/* 0 when both files hold the same bytes, 1 when they differ, -1 when one of
 * them cannot be read (NULL paths reported, -1). */
PLATAFORMA_API i32 rf_compara_u(const char16_t* fichero1, const char16_t* fichero2);

RV_EXTERN_C_END

#endif /* RAVOFILE_H */
