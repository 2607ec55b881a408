/* Directory layer: building and splitting paths, existence tests, creating
 * and deleting files and directories, and directory listings.
 *
 * Paths are UTF-16 (char16_t). Splitting accepts both `\` and `/` as
 * separators and a leading drive letter ("C:"); a path built from another
 * keeps the separator that the other uses (the last one found in it), and a
 * path built from nothing uses `/`. Name comparisons ignore case. On disk a
 * path is taken as UTF-8 with `\` read as `/`, so the callers' Windows-looking
 * paths and real Linux paths both work.
 *
 * Every path returned is new: free it with widestr_nousar_destruye. A NULL
 * path is reported ("(ruta) != NULL", named after the parameter) and gives
 * NULL, FALSO or nothing done; optional arguments end in _opc. */
#ifndef RAVODIR_H
#define RAVODIR_H

#include "listvec.h"
#include "ravotipos.h"

RV_EXTERN_C_BEGIN

/* ==== Building and splitting paths ==== */

/* new: the extension of the path's last component without the dot ("" when it has none). */
PLATAFORMA_API char16_t* rdir_extension_fichero_UNICODE(const char16_t* ruta);
/* new: the path with the extension of its last component replaced by extension
 * (a leading dot is ignored), or completed with it when it has none; an empty
 * extension removes it. */
PLATAFORMA_API char16_t* rdir_nombre_fichero_con_ext_UNICODE(const char16_t* ruta, const char16_t* extension);
/* new: directorio and nombre joined by exactly one separator; an empty side gives a copy of the other. */
PLATAFORMA_API char16_t* rdir_concatena_directorios_UNICODE(const char16_t* directorio, const char16_t* nombre);
/* new: the last component of the path, with its extension. */
PLATAFORMA_API char16_t* rdir_nombre_de_fichero_suprimiendo_path_UNICODE(const char16_t* ruta);
/* new: the last component of the path, without its extension. */
PLATAFORMA_API char16_t* rdir_nombre_base_fichero_UNICODE(const char16_t* ruta);
/* Splits the path into the requested outs (each new, or NULL not asked):
 * drive ("C:" or ""), directory (with its trailing separator), base name
 * (without extension) and extension (without the dot). */
PLATAFORMA_API void rdir_splitpath_con_comprobacion_UNICODE(const char16_t* ruta, char16_t** unidad_opc,
                                                            char16_t** directorio_opc, char16_t** nombre_opc,
                                                            char16_t** extension_opc);
/* new: [drive][directory][separator][name][.extension], NULL or empty parts
 * left out (a separator only between a directory and a name). A name or
 * extension holding * or ? is reported ("nombre sin comodines") and kept. */
PLATAFORMA_API char16_t* rdir_makepath_UNICODE(const char16_t* unidad_opc, const char16_t* directorio_opc,
                                               const char16_t* nombre_opc, const char16_t* extension_opc);
/* The same accepting the wildcards * and ? (search patterns). */
PLATAFORMA_API char16_t* rdir_makepath_con_comodines_UNICODE(const char16_t* unidad_opc,
                                                             const char16_t* directorio_opc,
                                                             const char16_t* nombre_opc,
                                                             const char16_t* extension_opc);
/* CIERTO for a path from a root: "\x", "/x", "C:\x", "C:/x" (not "C:x"). NULL: reported, FALSO. */
PLATAFORMA_API bool_t ravodir_ruta_es_absoluta(const char16_t* ruta);
/* new: the path made absolute against base (an absolute path is kept as it
 * is); "." and ".." components of the joined path are resolved. */
PLATAFORMA_API char16_t* ravodir_ruta_relativa_a_absoluta(const char16_t* base, const char16_t* ruta);
/* new: the path relative to base ("." for base itself, ".." steps where it
 * lies outside); a relative path, or one on another drive or root, is
 * given back as it is. Components compare ignoring case. */
PLATAFORMA_API char16_t* ravodir_ruta_absoluta_a_relativa(const char16_t* base, const char16_t* ruta);

/* ==== Existence, creation and deletion ==== */

/* CIERTO when something (file or directory) exists at the path. */
PLATAFORMA_API bool_t rdir_existe_fichero_UNICODE(const char16_t* ruta);
/* CIERTO when the path is an existing directory. */
PLATAFORMA_API bool_t rdir_existe_directorio_UNICODE(const char16_t* ruta);
/* CIERTO when the directory exists and holds at least one file (sub-directories do not count). */
PLATAFORMA_API bool_t ravodir_existenFicheros_UNICODE(const char16_t* directorio);
/* Creates the directory; with todos_los_niveles CIERTO every missing level
 * too. CIERTO when the directory exists afterwards. */
PLATAFORMA_API bool_t rdir_crea_directorios_UNICODE(const char16_t* directorio, bool_t todos_los_niveles);
/* Creates every missing directory of the file's path (not the file). CIERTO when they exist afterwards. */
PLATAFORMA_API bool_t rdir_crea_directorios_fichero_UNICODE(const char16_t* ruta_fichero);
/* Deletes one file (never a directory); a missing file is no error. */
PLATAFORMA_API void rdir_borra_fichero_UNICODE(const char16_t* ruta);
/* Deletes one file (never a directory): CIERTO when a file was deleted, FALSO when nothing was. */
PLATAFORMA_API bool_t rdir_borra_fichero_con_comprobacion_UNICODE(const char16_t* ruta);
/* Removes an empty directory: CIERTO when it was removed. */
PLATAFORMA_API bool_t rdir_borra_directorio_UNICODE(const char16_t* directorio);

/* ==== Below a directory, without following links ==== */

/* `ruta` is relative to `base` ("sub\\name.txt", either separator). The base
 * itself is taken as the caller names it; every level below it is opened
 * with openat and O_NOFOLLOW, so a symbolic link planted inside the base
 * never leads a write or a deletion out of it. A ruta that is empty, absolute,
 * holds a drive or a ".." component, and a level or last component that
 * is a link, are refused: reported ("ruta sin enlaces", with the path), FALSO. */

/* CIERTO when base/ruta may be written or deleted by its path: every existing
 * level is a real directory and the last component is not a link (levels
 * not there yet pass: creating them makes real directories). */
PLATAFORMA_API bool_t ravodir_ruta_sin_enlaces_UNICODE(const char16_t* base, const char16_t* ruta);
/* Deletes the regular file base/ruta through the walked levels: CIERTO when
 * a file was deleted; FALSO when there is none (a directory or FIFO there is
 * no file; not reported) or the path was refused. */
PLATAFORMA_API bool_t ravodir_borra_fichero_sin_enlaces_UNICODE(const char16_t* base, const char16_t* ruta);

/* ==== Listings ==== */

/* One directory's listing: its path and the names (last components) it holds. */
#pragma pack(push, 1)
typedef struct lista_ficheros_dir {
    char16_t* directorio;
    u32 num_ficheros;
    char16_t** ficheros;
} lista_ficheros_dir;
#pragma pack(pop)

#ifdef __cplusplus
static_assert(sizeof(lista_ficheros_dir) == 20, "lista_ficheros_dir layout");
#else
_Static_assert(sizeof(lista_ficheros_dir) == 20, "lista_ficheros_dir layout");
#endif

/* new: the regular files of one directory whose names match the pattern
 * (* and ?, ignoring case; NULL or "" is "*"), sorted by name; a missing
 * directory gives an empty listing. Free with rdir_libera_lista_de_ficheros_UNICODE. */
PLATAFORMA_API lista_ficheros_dir* rdir_lista_de_ficheros_UNICODE(const char16_t* directorio,
                                                                 const char16_t* patron_opc);
/* Frees the listing and sets *lista to NULL. */
PLATAFORMA_API void rdir_libera_lista_de_ficheros_UNICODE(lista_ficheros_dir** lista);
/* new: one listing (lista_ficheros_dir*) per directory of the tree below and
 * including directorio, each holding its files that match the pattern; a
 * directory comes before its sub-directories, siblings sorted by name.
 * Links to directories are not followed. A missing directory gives an empty
 * array. Free with ravodir_libera_lista_de_ficheros_en_directorio_y_subdirectorios_UNICODE. */
PLATAFORMA_API PunteroConTipo ravodir_lista_de_ficheros_y_directorios_recursivamente_UNICODE(
    const char16_t* directorio, const char16_t* patron_opc);
/* Frees every listing and the array, and sets *listas to NULL. */
PLATAFORMA_API void ravodir_libera_lista_de_ficheros_en_directorio_y_subdirectorios_UNICODE(
    PunteroConTipo* listas);

/* ==== Source tree and build network (nomsfich_, rdir_ 8-bit, wine_) ==== */

/* CIERTO when both extensions are equal ignoring case; a leading dot on
 * either is ignored ("MSG" and ".msg" are the same). NULL: reported, FALSO. */
PLATAFORMA_API bool_t nomsfich_misma_extension(const char* extension1, const char* extension2);
/* CIERTO when the 8-bit (ANSI) path can name a file or, with es_directorio
 * CIERTO, a directory: not empty, shorter than 260 characters, no control
 * character and none of < > " | ? *; ':' only after a leading drive letter;
 * a trailing separator only for a directory. NULL: reported, FALSO. */
PLATAFORMA_API bool_t rdir_path_valido(const char* ruta, bool_t es_directorio);
/* The same rules for a UTF-16 path (260 code units). NULL: reported, FALSO. */
PLATAFORMA_API bool_t rdir_path_valido_UNICODE(const char16_t* ruta, bool_t es_directorio);
/* CIERTO when the 8-bit (ANSI) path is an existing directory. NULL: reported, FALSO. */
PLATAFORMA_API bool_t rdir_existe_directorio(const char* ruta);
/* CIERTO when the program runs under Wine. A native process never does: the
 * stand-in answers the installation setting "TOLVANO2_EN_WINE": set, with
 * any value ("0" and the empty one too), gives CIERTO. */
PLATAFORMA_API bool_t wine_estamos_en_wine(void);

/* ==== The running program and its directory (services) ==== */

/* new: the full path of the running program's executable (/proc/self/exe);
 * "" when the system cannot tell it. */
PLATAFORMA_API char16_t* ravodir_dame_path_completo_del_programa_UNICODE(void);
/* new: the directory part of the path with its trailing separator and drive
 * ("C:\prog\app.exe" gives "C:\prog\"); a bare name gives its drive or "". */
PLATAFORMA_API char16_t* rdir_ruta_acceso_directorio_fichero_UNICODE(const char16_t* ruta);

RV_EXTERN_C_END

#endif /* RAVODIR_H */
