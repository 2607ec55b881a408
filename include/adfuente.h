/* Source-tree directories of the applications' makers: numbers and names of
 * the 21 base directories (in the tree and in SourceSafe), whether their files
 * are updated, generated or kept in SourceSafe, the local texts of the
 * mirkolda family, the names of translation files and utilities, and
 * date-stamped file names.
 *
 * Texts returned as const char* / const char16_t* belong to the library;
 * "new" texts are the caller's (8-bit: ravostr_destruye, UTF-16:
 * widestr_nousar_destruye). A directory number outside its table is reported
 * as an unexpected case and gives NULL, FALSO or ADFUENTE_SIN_DIR. The drive of
 * the tree is the build network's base drive (subred.h, kind 0), read once
 * per process. */
#ifndef ADFUENTE_H
#define ADFUENTE_H

#include "ravotipos.h"

RV_EXTERN_C_BEGIN

/* Directory numbers: 0 .. 20; ADFUENTE_SIN_DIR for none. */
#define ADFUENTE_FUENTES 0u
#define ADFUENTE_MIRKOLDA 6u
#define ADFUENTE_MIRKOLDA_FIL 7u
#define ADFUENTE_MIRKOLDA_NAVES 8u
#define ADFUENTE_AUTOTEST 14u
#define ADFUENTE_FAQ 18u
#define ADFUENTE_SIN_DIR 21u
/* 8-bit name of directory 8. */
#define NOM_DIR_BASE_MIRKOLDA_NAVES_ANSI "navkolda"

/* Answers of the build tools' callbacks: non-zero for yes. */
typedef bool_t (*fncptr_adgenera_es_fichero_generado_t)(const char* fichero);
typedef bool_t (*fncptr_proy_es_fichero_fuente_t)(const char* fichero);

/* ---- Numbers and names ---- */
/* 21. */
TOLVANO2_API u32 adfuente_num_dirs_fuentes(void);
/* The number itself when it is 0 .. 20; others reported, ADFUENTE_SIN_DIR. */
TOLVANO2_API u32 adfuente_dir_fuente(u32 dir_fuente);
TOLVANO2_API const char* adfuente_nom_dir_base(u32 dir_fuente);
TOLVANO2_API const char16_t* adfuente_nom_dir_base_u(u32 dir_fuente);
/* The name; the outs (asserted) receive "_gi" and "_gf" for directory 0, NULL for the others. */
TOLVANO2_API const char* adfuente_noms_dir_base(u32 dir_fuente, const char** nom_generados_iniciales_out_opc,
                                                const char** nom_generados_finales_out_opc);
TOLVANO2_API const char16_t* adfuente_noms_dir_base_u(u32 dir_fuente,
                                                      const char16_t** nom_generados_iniciales_out_opc,
                                                      const char16_t** nom_generados_finales_out_opc);
/* "_gf" */
TOLVANO2_API const char* adfuente_nom_dir_base_generados_finales(void);
/* The name with a leading backslash. */
TOLVANO2_API const char* adfuente_path_base_sin_unidad(u32 dir_fuente);
/* As above; the outs (asserted) receive "\_gi" and "\_gf" for directory 0, NULL for the others. */
TOLVANO2_API const char* adfuente_paths_base_sin_unidad(u32 dir_fuente,
                                                        const char** path_base_generados_iniciales_out_opc,
                                                        const char** path_base_generados_finales_out_opc);
/* The directory whose name ends the text (ignoring case); ADFUENTE_SIN_DIR (reported) when none. */
TOLVANO2_API u32 adfuente_dir_fuente_de_nom_dir_base(const char* nombre);
TOLVANO2_API u32 adfuente_dir_fuente_de_nom_dir_base_u(const char16_t* nombre);
/* The same as a question: CIERTO and the number, or FALSO and ADFUENTE_SIN_DIR, without report. */
TOLVANO2_API bool_t adfuente_es_dir_fuente(const char* nombre, u32* dir_fuente_out);
/* SourceSafe project name; the generated directories have none (reported, NULL). */
TOLVANO2_API const char* adfuente_nom_dir_ssafe(u32 dir_fuente);
/* CIERTO and the directory whose SourceSafe name ends the text (ignoring case); FALSO and ADFUENTE_SIN_DIR. */
TOLVANO2_API bool_t adfuente_dir_fuente_de_nom_dir_ssafe(const char* nom_dir_ssafe, u32* dir_fuente);

/* ---- Updating, generating, versioning ---- */
/* CIERTO for the general directories updated for everybody (14, 15, 16); 0 .. 21 accepted. */
TOLVANO2_API bool_t adfuente_es_dir_fuente_a_actualizar_todos(u32 dir_fuente);
/* FALSO for the directories not kept in SourceSafe (2, 9, 10, 11, 18, 20). */
TOLVANO2_API bool_t adfuente_se_guarda_en_ssafe(u32 dir_fuente);
/* Whether the directory's files are updated, from the caller's flags by
 * directory group. The two pointers are never read: NULL is fine. */
TOLVANO2_API bool_t adfuente_se_debe_actualizar(u32 dir_fuente, const void* no_usado1, const void* no_usado2,
                                                bool_t actualizar_fuentes, bool_t actualizar_bases,
                                                bool_t actualizar_mensajes);
/* Whether a file is generated, from the caller's flags by directory group; in
 * directory 0 and project "recursos" the file's own class decides. Only
 * directory 0 reads the project (and, for "recursos", the file): a NULL one
 * there is reported and answers generar_fuentes; other directories accept NULL. */
TOLVANO2_API bool_t adfuente_se_debe_generar(u32 dir_fuente, const char* proyecto, const char* fichero,
                                             bool_t generar_fuentes, bool_t generar_bases, bool_t generar_productos,
                                             bool_t generar_mirkolda);
/* CIERTO when both callbacks (asserted) answer yes, the second asked only after a yes. */
TOLVANO2_API bool_t adfuente_es_fuente_generado_gi_gf(const char* fichero,
                                                      fncptr_adgenera_es_fichero_generado_t fncptr_adgenera_es_fichero_generado,
                                                      fncptr_proy_es_fichero_fuente_t fncptr_proy_es_fichero_fuente);

/* ---- The mirkolda family ---- */
/* ADFUENTE_FUENTES */
TOLVANO2_API u32 adfuente_dir_fuente_generado_mirkolda(void);
/* 6, 7 or 8 by the file's prefix family (a file of no family is reported: 8). */
TOLVANO2_API u32 adfuente_dir_fuente_para_generacion_mirkolda(u32 dir_fuente_generado, const char* fichero);
/* 6, 7 or 8 for the name of that directory (ignoring case); other names reported: 8. */
TOLVANO2_API u32 adfuente_dir_fuente_para_generacion_textos_mirkolda(const char* proyecto_generado);
/* The name of directory 6, 7 or 8; others reported, NULL. */
TOLVANO2_API const char* adfuente_proyecto_generado_textos_mirkolda(u32 dir_fuente);
/* CIERTO when the directory is 0 and the name begins with a prefix of directories 6 or 7. */
TOLVANO2_API bool_t adfuente_es_fichero_generado_mirkolda(u32 dir_fuente, const char* fichero);
/* CIERTO when the file's extension is "dxi" (ignoring case). */
TOLVANO2_API bool_t adfuente_es_ext_de_textos_locales_mirkolda_generado(const char* fichero);
/* A ".msg" file of directory 6, 7 or 8 to its ".dxi" form in directory 0
 * (outs: the directory, a new project name, a new file name). */
TOLVANO2_API void adfuente_fichero_generado_textos_locales_mirkolda(u32 dir_fuente_para_generacion,
                                                                    const char* proyecto, const char* fichero,
                                                                    u32* dir_fuente_generado,
                                                                    char** proyecto_generado,
                                                                    char** fichero_generado);
/* A ".dxi" file of directory 0 back to its ".msg" form (outs: the directory,
 * a new project prefix, a new file name). */
TOLVANO2_API void adfuente_fichero_para_generacion_textos_locales_mirkolda(u32 dir_fuente_generado,
                                                                           const char* proyecto_generado,
                                                                           const char* fichero,
                                                                           u32* dir_fuente_para_generacion,
                                                                           char** proyecto_para_generacion,
                                                                           char** fichero_para_generacion);

/* ---- Translation and utility names ---- */
TOLVANO2_API const char* adfuente_nom_dir_traducciones_por_defecto(void);          /* "trad_defecto" */
TOLVANO2_API const char16_t* adfuente_nom_dir_traducciones_por_defecto_u(void);
TOLVANO2_API const char* adfuente_nom_dir_traducciones_por_defecto_reales(void);   /* "trad_defecto_reales" */
TOLVANO2_API const char16_t* adfuente_nom_dir_traducciones_por_defecto_reales_u(void);
TOLVANO2_API const char* adfuente_ext_fichero_traducciones_por_defecto(void);      /* "trad_defecto" */
TOLVANO2_API const char16_t* adfuente_ext_fichero_traducciones_por_defecto_u(void);
TOLVANO2_API const char* adfuente_extension_ficheros_a_traducir(void);             /* "a_traducir" */
TOLVANO2_API const char* adfuente_extension_ficheros_traduccion(void);             /* "traduccion" */
TOLVANO2_API const char16_t* adfuente_extension_ficheros_traduccion_u(void);
TOLVANO2_API const char* adfuente_extension_ficheros_pto_traduccion(void);         /* ".traduccion" */
TOLVANO2_API const char* adfuente_nombre_directorio_ficheros_utilidades(void);     /* "compiler" */
TOLVANO2_API const char16_t* adfuente_nombre_directorio_ficheros_utilidades_u(void);
/* new: "<tree drive>\compiler\<fichero>". NULL: reported, NULL. In these five
 * a fichero that would leave the directory (absolute, with a drive or a ".."
 * step) is reported ("ruta dentro del directorio de utilidades") and gives NULL. */
TOLVANO2_API char* adfuente_ruta_fichero_utilidad_fuentes(const char* fichero);
TOLVANO2_API char16_t* adfuente_ruta_fichero_utilidad_fuentes_u(const char16_t* fichero);
/* new: "w:\compiler\<fichero>". */
TOLVANO2_API char* adfuente_ruta_fichero_utilidades(const char* fichero);
TOLVANO2_API char16_t* adfuente_ruta_fichero_utilidades_u(const char16_t* fichero);
/* new: "\compiler\<fichero>". */
TOLVANO2_API char* adfuente_ruta_fichero_utilidades_sin_unidad(const char* fichero);

/* ---- Date-stamped names (new UTF-16) ----
 * The date is the current local date and time, sortable ("AAAAMMDD_hhmmss");
 * a NULL or blank text, separator or extension counts as absent (not
 * reported: every argument is optional); the
 * separator is "_" by default; the extension gets a "." unless it has one. */
TOLVANO2_API char16_t* adfuente_nomfich_fecha_actual(const char16_t* extension);
/* The date, the separator, the text. */
TOLVANO2_API char16_t* adfuente_nomfich_con_prefijo_fecha_actual(const char16_t* texto, const char16_t* extension);
/* The text, the separator, the date. */
TOLVANO2_API char16_t* adfuente_nomfich_con_sufijo_fecha_actual(const char16_t* texto, const char16_t* extension);
TOLVANO2_API char16_t* adfuente_nomfich_con_sufijo_fecha_actual_sep(const char16_t* separador, const char16_t* texto,
                                                                   const char16_t* extension);

RV_EXTERN_C_END

#endif /* ADFUENTE_H */
