/* Paths of a project's data directory: the directory [dir]\P.[ext]_dat beside
 * the project file [dir]\P.[ext], its named sub-directories, conversions
 * between absolute paths and paths relative to it, a tolerant equivalence of
 * two paths, single-file copy, compare and delete between a source and the
 * data directory, and the list of a project's files for copying.
 *
 * Paths are UTF-16 (except fichobra_son_rutas_equivalentes). A sub-directory,
 * file name or extension that holds no text (NULL included) is left out.
 * Every path returned is new: free it with widestr_nousar_destruye; arrays
 * are new CADENA_u arrays (arr_DestruyeCADENA_u). A NULL project path is
 * reported ("(obra) != NULL") and gives NULL or nothing done.
 *
 * On disk the copy and the deletion stay below the data directory: a
 * destination sub-directory, name or extension that climbs with "..", starts
 * at a root or holds a drive is reported ("sube_de_directorio(destino) ==
 * FALSO") and nothing is copied or deleted; each level below the data
 * directory is walked without following links, and a link met is reported
 * ("ruta sin enlaces") and not gone through. A blank project path ("ruta de
 * obra no en blanco") and a project on a drive letter ("unidad con
 * directorio": no drive has a folder here) are reported and touch nothing. */
#ifndef FICHOBRA_H
#define FICHOBRA_H

#include "listvec.h"
#include "ravotipos.h"

RV_EXTERN_C_BEGIN

/* new: the data directory [dir]\P.[ext]_dat; a blank project path gives a copy of it. */
TOLVANO2_API char16_t* fichobra_ruta_base(const char16_t* obra);
/* new: the directory of drawing configurations, the data directory itself. */
TOLVANO2_API char16_t* fichobra_directorio_configuracion_planos(const char16_t* obra);
/* new: [data]\[sub]. */
TOLVANO2_API char16_t* fichobra_directorio(const char16_t* obra, const char16_t* subdirectorio_opc);
/* new: [data]\[file]. */
TOLVANO2_API char16_t* fichobra_fichero(const char16_t* obra, const char16_t* fichero_opc);
/* new: [data]\[sub]\[file]. */
TOLVANO2_API char16_t* fichobra_directorio_fichero(const char16_t* obra, const char16_t* subdirectorio_opc,
                                                   const char16_t* fichero_opc);
/* new: [data]\[sub]\[file], its extension then replaced by (or completed
 * with) extension when that is not NULL. */
TOLVANO2_API char16_t* fichobra_directorio_fichero_extension(const char16_t* obra,
                                                             const char16_t* subdirectorio_opc,
                                                             const char16_t* fichero_opc,
                                                             const char16_t* extension_opc);
/* new: [data]\[listings], the listings name in the current language ("Listados", "Reports"). */
TOLVANO2_API char16_t* fichobra_directorio_listados(const char16_t* obra);
/* new: [data]\[listings]\[file].lst and [file].pdf. */
TOLVANO2_API char16_t* fichobra_fichero_listados_lst(const char16_t* obra, const char16_t* fichero_opc);
TOLVANO2_API char16_t* fichobra_fichero_listados_pdf(const char16_t* obra, const char16_t* fichero_opc);
/* new: [data]\P.[extension], P the base name of the project file. */
TOLVANO2_API char16_t* fichobra_fichero_exportacion(const char16_t* obra, const char16_t* extension_opc);
/* lent: the constant names of the building-model and associated-document sub-directories. */
TOLVANO2_API const char16_t* fichobra_nombre_directorio_modelos_gltf_obra(void);
TOLVANO2_API const char16_t* fichobra_nombre_directorio_docs_asociados_obra(void);

/* new: the path made absolute against [data]\[sub] (an absolute path stays). NULL path: reported, NULL. */
TOLVANO2_API char16_t* fichobra_ruta_relativa_a_absoluta(const char16_t* obra, const char16_t* subdirectorio_opc,
                                                         const char16_t* ruta);
/* new: the path relative to [data]\[sub]. NULL path: reported, NULL. */
TOLVANO2_API char16_t* fichobra_ruta_absoluta_a_relativa(const char16_t* obra, const char16_t* subdirectorio_opc,
                                                         const char16_t* ruta);
/* Replaces *ruta (freed) by its absolute / relative form. A NULL address is
 * reported ("(ruta_relativa_a_absoluta) != NULL", "(ruta_absoluta_a_relativa) != NULL"). */
TOLVANO2_API void fichobra_convierte_ruta_relativa_a_absoluta(const char16_t* obra,
                                                              const char16_t* subdirectorio_opc, char16_t** ruta);
TOLVANO2_API void fichobra_convierte_ruta_absoluta_a_relativa(const char16_t* obra,
                                                              const char16_t* subdirectorio_opc, char16_t** ruta);
/* new: element i is the absolute form of element i of rutas. NULL array: reported, NULL. */
TOLVANO2_API CADENA_u fichobra_rutas_relativas_a_absolutas(const char16_t* obra, const char16_t* subdirectorio_opc,
                                                           CADENA_u rutas);

/* CIERTO when both paths name the same file: equal ignoring case, or, when at
 * least one of them has no drive, the same directory and base name ignoring
 * case (drives and extensions not compared). A path from "/" has the root for
 * its drive. A NULL: reported, FALSO. */
TOLVANO2_API bool_t fichobra_son_rutas_equivalentes_u(const char16_t* ruta_a, const char16_t* ruta_b);
/* The same for 8-bit (ANSI) paths. */
TOLVANO2_API bool_t fichobra_son_rutas_equivalentes(const char* ruta_a, const char* ruta_b);

/* new: where a source file goes in the data directory: [data]\[sub]\[name],
 * name the destination name when it holds text, else the source's file name;
 * a destination extension replaces the extension. The absolute source (made
 * absolute against the data directory) goes to origen_out_opc (new) and the
 * equivalence of both paths to equivalentes_out_opc when asked. A destination
 * outside the data directory: reported, NULL, the outs NULL and FALSO. */
TOLVANO2_API char16_t* fichobra_nombre_fichero_origen_a_directorio_destino(
    const char16_t* obra, const char16_t* ruta_origen, const char16_t* subdirectorio_destino_opc,
    const char16_t* nombre_destino_opc, const char16_t* extension_destino_opc, char16_t** origen_out_opc,
    bool_t* equivalentes_out_opc);
/* Copies the source to that destination, creating its directories, unless
 * both paths are equivalent; the destination path goes to destino_out_opc
 * (new; NULL when there is none). Only a regular file is copied; a copy that
 * fails (a FIFO, a full disk) is reported ("rf_copyfile_u(origen, destino) == CIERTO"). */
TOLVANO2_API void fichobra_copia_fichero_origen_a_directorio_destino(
    const char16_t* obra, const char16_t* ruta_origen, const char16_t* subdirectorio_destino_opc,
    const char16_t* nombre_destino_opc, const char16_t* extension_destino_opc, char16_t** destino_out_opc);
/* CIERTO when both paths are equivalent or both files hold the same bytes. */
TOLVANO2_API bool_t fichobra_iguales_contenido_fichero_origen_a_directorio_destino(
    const char16_t* obra, const char16_t* ruta_origen, const char16_t* subdirectorio_destino_opc,
    const char16_t* nombre_destino_opc, const char16_t* extension_destino_opc);
/* Deletes [data]\[sub]\[name] when it exists, to the recycle bin when
 * a_papelera is CIERTO. An absolute path, or one that climbs with "..",
 * gives only its file name; a sub-directory that climbs is reported. */
TOLVANO2_API void fichobra_borra_fichero_de_directorio_destino_si_existe(const char16_t* obra,
                                                                         const char16_t* ruta_fichero,
                                                                         const char16_t* subdirectorio_opc,
                                                                         bool_t a_papelera);
/* Fills *rutas_ficheros_obra_origen with a new list: the project file, every
 * file of the data tree (export directories "FDS", "EnergyPlus", ... left
 * out unless resultados is CIERTO), then, only without a destination list,
 * the directories of the tree from the last listed to the first; with
 * temporales CIERTO the list is empty. With rutas_destino_opc, a new list of
 * the same count: where each entry goes in the destination project. The
 * first argument is not read. Files and directories whose names on disk
 * climb with ".." are left out. */
TOLVANO2_API void fichobra_lista_ficheros_obra_u(void* no_usado, const char16_t* obra_origen,
                                                 const char16_t* obra_destino_opc,
                                                 CADENA_u* rutas_ficheros_obra_origen, CADENA_u* rutas_destino_opc,
                                                 bool_t temporales, bool_t resultados);

RV_EXTERN_C_END

#endif /* FICHOBRA_H */
