/* The four sibling directories of a project file [dir]\P.[ext]: [dir]\P.DAT
 * (data), P.RES (results), P.TMP (temporaries) and P.H6P, and the paths of
 * files in them. The builders create the directory when missing (not for a
 * blank project path, "ruta de obra no en blanco", nor on a drive letter,
 * "unidad con directorio": both reported, the path still given); the
 * existence tests create nothing. Names and extensions may hold the
 * wildcards * and ? (search patterns).
 *
 * Paths are UTF-16; every path returned is new (widestr_nousar_destruye).
 * A NULL project path is reported ("(obra) != NULL"): NULL or FALSO. A kind
 * outside 0..3 is reported as unreachable: NULL or FALSO. */
#ifndef OBRAPATH_H
#define OBRAPATH_H

#include "ravotipos.h"

RV_EXTERN_C_BEGIN

/* Kinds of sibling directory. */
#define OBRAPATH_DATOS 0u      /* "DAT" */
#define OBRAPATH_RESULTADOS 1u /* "RES" */
#define OBRAPATH_TEMPORAL 2u   /* "TMP" */
#define OBRAPATH_H6P 3u        /* "H6P" */

/* new: [dir]\P.DAT\[file] (P.RES, P.TMP); a NULL file gives the directory. */
TOLVANO2_API char16_t* obp_path_fichero_datos_u(const char16_t* obra, const char16_t* fichero_opc);
TOLVANO2_API char16_t* obp_path_fichero_resultados_u(const char16_t* obra, const char16_t* fichero_opc);
TOLVANO2_API char16_t* obp_path_fichero_temporal_u(const char16_t* obra, const char16_t* fichero_opc);
TOLVANO2_API char16_t* obp_path_fichero_tipo(const char16_t* obra, const char16_t* fichero_opc, u32 tipo);
/* new: [dir]\P.DAT\P.[extension] (P.RES, P.TMP). */
TOLVANO2_API char16_t* obp_path_extension_datos_u(const char16_t* obra, const char16_t* extension);
TOLVANO2_API char16_t* obp_path_extension_resultados_u(const char16_t* obra, const char16_t* extension);
TOLVANO2_API char16_t* obp_path_extension_temporal_u(const char16_t* obra, const char16_t* extension);
TOLVANO2_API char16_t* obp_path_extension_tipo(const char16_t* obra, const char16_t* extension, u32 tipo);
/* CIERTO when [dir]\P.DAT\[file] (P.TMP, or the kind's) exists. */
TOLVANO2_API bool_t obp_existe_fichero_datos(const char16_t* obra, const char16_t* fichero);
TOLVANO2_API bool_t obp_existe_fichero_temporal_u(const char16_t* obra, const char16_t* fichero);
TOLVANO2_API bool_t obp_existe_fichero_tipo(const char16_t* obra, const char16_t* fichero, u32 tipo);
/* CIERTO when [dir]\P.TMP\P.[extension] (or the kind's) exists. */
TOLVANO2_API bool_t obp_existe_extension_temporal(const char16_t* obra, const char16_t* extension);
TOLVANO2_API bool_t obp_existe_extension_tipo(const char16_t* obra, const char16_t* extension, u32 tipo);
/* new: [dir]\P.DAT\P.mse, the project's CTE report file. */
TOLVANO2_API char16_t* obp_path_obra_memoria_cte_zelvorin(const char16_t* obra);
/* CIERTO when P.RES is an existing directory that holds files. */
TOLVANO2_API bool_t obrapath_existen_ficheros_en_directorio_resultados(const char16_t* obra);
/* new: [dir]\P.TMP. */
TOLVANO2_API char16_t* obrapath_path_directorio_ficheros_temporales(const char16_t* obra);

RV_EXTERN_C_END

#endif /* OBRAPATH_H */
