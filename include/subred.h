/* Build-network configuration: which build network (environment) is active,
 * who is logged on for SourceSafe, and the drives, shares, files and servers
 * of that environment.
 *
 * The environment comes from the variable "SUBRED", read afresh on every call.
 * The user ("SSUSER", upper-cased) and the code-generator answer are read once
 * per process. Machine names, shares and user lists are installation values:
 * each is taken from the environment variable "TOLVANO2_SUBRED_<KEY>", else
 * from the line "<KEY>=<value>" of the configuration file named by
 * "TOLVANO2_SUBRED_CONFIG" (UTF-8, '#' starts a comment; read once per
 * process, on first use), else from the built-in default; a value set to the
 * empty text counts as unset. Lists are separated by commas. The keys:
 *   machines and roots: MAQUINA_GOSTREL (release build server, also its build
 *     account), MAQUINA_DEMBRIK (release-test server), RAIZ_GOSTREL,
 *     RAIZ_DEMBRIK, RAIZ_FECHAS (development date server);
 *   shares of the release build / release-test servers (_GOSTREL / _DEMBRIK):
 *     UNIDAD_, SHADOW_, SHADOW_MOBILE_GOSTREL, TESTS_, ERRORES_ and MENSAJES_
 *     (ending with a backslash), ERRORES_COMPILADOR_, CDS_, ACALLE_,
 *     CESCLAVO_ (file);
 *   development network: SHADOW_DESARROLLO, SHADOW_MOBILE_DESARROLLO,
 *     ERRORES_DESARROLLO (ending with a backslash), ERRORES_COMPILADOR_DESARROLLO,
 *     ACALLE_DESARROLLO, CESCLAVO_DESARROLLO (file); SHADOW_ANTIGUO (former
 *     release server), SERVIDOR_CODIGO, ERRORES_FENDREL;
 *   room machine: CDS_SALA, UNIDAD_SALA, USUARIO_SALA;
 *   users: USUARIO_HULVATRO (CD-image generator), USUARIO_OSKELDA,
 *     USUARIO_ZAVELT, USUARIO_FENDREL, USUARIOS_KESTRUM (list),
 *     USUARIOS_GENERADORES (the code-generator users, list).
 *
 * Texts returned as const char* / const char16_t* belong to the library and
 * stay valid for the life of the process; "new" texts are the caller's (8-bit:
 * ravostr_destruye, UTF-16: widestr_nousar_destruye). A function whose table
 * has no entry for the current environment reports an unexpected case and
 * returns NULL (predicates: FALSO). */
#ifndef SUBRED_H
#define SUBRED_H

#include "ravotipos.h"

RV_EXTERN_C_BEGIN

/* The build networks, as the texts of "SUBRED" name them. */
typedef enum subred_t {
    SUBRED_DESARROLLO = 0,       /* "DESARROLLO": development network */
    SUBRED_VCALLE = 1,           /* "VCALLE": public-release build */
    SUBRED_ESCLAVO_LOCAL = 2,    /* "ESCLAVO_LOCAL": local build slave */
    SUBRED_EDICION_EXTERNA = 3,  /* "EDICION_EXTERNA": external edition */
    SUBRED_PRUEBAS_CALLE = 4,    /* "PRUEBAS_CALLE": release tests */
    SUBRED_VCALLE_FIRMA = 5      /* "VCALLE_FIRMA": signing of the public release */
} subred_t;

/* The development build account. */
#define NOM_USUARIO_COMPILADOR_DESARROLLO "COMPILADOR"

/* Drive kinds of subred_nombre_unidad. */
#define SUBRED_UNIDAD_BASE 0u
#define SUBRED_UNIDAD_SHADOW 1u
#define SUBRED_UNIDAD_SHADOW_DESARROLLO 2u
#define SUBRED_UNIDAD_SHADOW_ANTIGUA 3u
#define SUBRED_UNIDAD_SERVIDOR_CODIGO 4u
#define SUBRED_UNIDAD_RECUPERAR_SSAFE 5u

/* ---- Drives ---- */
/* lent: drive or share of that kind (0..5) in the current environment; NULL where none (reported). */
TOLVANO2_API const char* subred_nombre_unidad(u32 tipo_unidad);
/* new UTF-16 copy of subred_nombre_unidad, or NULL where that gives NULL. */
TOLVANO2_API char16_t* subred_nombre_unidad_u(u32 tipo_unidad);
/* CIERTO and the kind when the name is (ignoring case) that of kind 0 or "c:"
 * (kind 0), else of kind 1, 2 or 3; FALSO and 0 otherwise. NULL out: reported. */
TOLVANO2_API bool_t subred_unidad_por_nombre_seg(const char* nombre, u32* unidad);
/* The kind of the name; an unknown name is reported ("ok == CIERTO", the name as detail) and gives 0. */
TOLVANO2_API u32 subred_unidad_por_nombre(const char* nombre);

/* ---- Texts by environment (lent) ---- */
TOLVANO2_API const char* subred_cesclavo_txt(void);
TOLVANO2_API const char* subred_dir_base_ficheros_de_tests(void);
/* Error base of the environment, ending with a backslash. */
TOLVANO2_API const char* subred_path_base_errores(void);
TOLVANO2_API const char16_t* subred_path_base_errores_u(void);
TOLVANO2_API const char* subred_path_base_errores_compilador(void);
TOLVANO2_API const char16_t* subred_dir_errores_compilador(void);
TOLVANO2_API const char16_t* subred_path_base_errores_gostrel(void);
TOLVANO2_API const char* subred_path_base_mensajes(void);
TOLVANO2_API const char* subred_servidor_fechas(void);
/* Under Wine "/media/acalle" in every environment. */
TOLVANO2_API const char* subred_path_destino_acalle(void);
TOLVANO2_API const char* subred_path_origen_acalle(void);
TOLVANO2_API const char* subred_nombre_maquina_gostrel(void);
/* CD paths, chosen by environment and, in development, by user. */
TOLVANO2_API const char* subred_path_cds_grabados(void);
TOLVANO2_API const char16_t* subred_path_cds_grabados_u(void);
TOLVANO2_API const char16_t* subred_path_origen_ejecutables_cds_u(void);

/* ---- Fixed network values (lent) ---- */
TOLVANO2_API const char* subred_cesclavo_txt_desarrollo(void);
TOLVANO2_API const char* subred_cesclavo_txt_gostrel(void);
TOLVANO2_API const char* subred_path_cds_grabados_gostrel(void);
TOLVANO2_API const char16_t* subred_path_cds_grabados_gostrel_u(void);
TOLVANO2_API const char* subred_ruta_unidad_shadow_mobile_desarrollo(void);
TOLVANO2_API const char* subred_ruta_unidad_shadow_mobile_gostrel(void);
TOLVANO2_API const char16_t* subred_selerror_path_base_errores_compilador(void);
TOLVANO2_API const char16_t* subred_path_base_errores_fendrel(void);
/* "O:\DIBUJOS\" */
TOLVANO2_API const char* subred_path_test_dibujos(void);
/* "O:\frontest\TEZMOR\", "O:\frontest\WENDOLM\", "O:\frontest\GLEMBOR\" */
TOLVANO2_API const char* subred_path_test_front_tezmor(void);
TOLVANO2_API const char* subred_path_test_front_wendolm(void);
TOLVANO2_API const char* subred_path_test_front_glembor(void);

/* ---- The release server ---- */
/* new: the root of the environment's release server, a backslash and ruta
 * (NULL ruta reported; environment 5 reported: NULL). A ruta that would leave
 * the root (absolute, with a drive or a ".." step) is reported ("ruta dentro
 * de la raiz del servidor") and gives NULL. */
TOLVANO2_API char* subred_ruta_en_maquina_gostrel(const char* ruta);
TOLVANO2_API char16_t* subred_ruta_en_maquina_gostrel_u(const char16_t* ruta);
/* lent: drive share (kind 0) or shadow share (kind 1) of the release server; development network only. */
TOLVANO2_API const char* subred_ruta_unidad_en_maquina_gostrel(u32 tipo_unidad);
/* CIERTO when the name begins with the release server's name or equals the release-test server's, ignoring case. */
TOLVANO2_API bool_t subred_es_nombre_maquina_gostrel(const char* nombre);

/* ---- Predicates by environment ---- */
TOLVANO2_API bool_t subred_es_cesclavo_local(void);
TOLVANO2_API bool_t subred_es_version_de_calle(void);
TOLVANO2_API bool_t subred_es_dembrik(void);
TOLVANO2_API bool_t subred_es_gostrel_firma(void);
TOLVANO2_API bool_t subred_es_productor_acalles(void);
TOLVANO2_API bool_t subred_es_el_compilador(void);

/* ---- Users (an unset "SSUSER" is an empty user that matches no name) ---- */
TOLVANO2_API bool_t subred_es_compilador_oficial_desarrollo(void);
TOLVANO2_API bool_t subred_es_compilador_oficial_gostrel(void);
TOLVANO2_API bool_t subred_es_usuario_bimcompila(void);
TOLVANO2_API bool_t subred_es_usuario_oskelda(void);
TOLVANO2_API bool_t subred_es_usuario_hulvatro(void);
TOLVANO2_API bool_t subred_es_usuario_fendrel(void);
TOLVANO2_API bool_t subred_usuario_es_kestrum(void);
TOLVANO2_API bool_t subred_usuario_permite_crear_cds(void);
/* Decided on the first call and kept for the process. */
TOLVANO2_API bool_t subred_es_usuario_generador_codigo_servidor(void);
/* FALSO only for "mnjpruebas.exe" (ignoring case) unless "SUBRED_PROCESAR_MNJPRUEBAS" is set. */
TOLVANO2_API bool_t subred_usuario_procesa_fichero_mensajes(const char* programa);
/* CIERTO and a new UTF-16 copy of "SSUSER" as written in *usuario (which must
 * be NULL); FALSO and *usuario untouched when the variable is unset. */
TOLVANO2_API bool_t subred_existe_usuario_para_source_safe(char16_t** usuario);

/* ---- SourceSafe recovery ---- */
/* Registers, once per process, an existing directory as the recovery base (copied). */
TOLVANO2_API void subred_registra_directorio_base_recuperar_ssafe(const char* path_base_recuperar_ssafe);
/* lent: the registered recovery base; NULL (reported) before registration. */
TOLVANO2_API const char* subred_directorio_base_recuperar_ssafe(void);
TOLVANO2_API bool_t subred_recuperando_ssafe(void);
/* Does nothing. */
TOLVANO2_API void subred_comprueba_entorno_compilacion(void);

RV_EXTERN_C_END

#endif /* SUBRED_H */
