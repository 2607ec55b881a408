/* Assertion layer: reports of internal errors and warnings.
 *
 * A report never stops the program: it goes to the current sink and the
 * caller carries on with a neutral result. The default sink writes one line
 * on standard error; tests install a capturing sink. */
#ifndef RVASSERT_H
#define RVASSERT_H

#include "ravotipos.h"

RV_EXTERN_C_BEGIN

typedef enum rvassert_tipo_t {
    RVASSERT_ERROR_INTERNO = 0,   /* error_interno, error_interno_msg */
    RVASSERT_DEFAULT = 1,         /* error_interno_default_error */
    RVASSERT_ERROR_U = 2,         /* error_interno_u */
    RVASSERT_AVISO = 3,           /* assert_aviso (developer warning) */
    RVASSERT_AVISO_USUARIO = 4    /* aviso_interno_como_error (catalog text) */
} rvassert_tipo_t;

/* One report as the sink sees it. Texts are lent for the call only.
 * `condicion` is the 8-bit text (the failed C expression, a catalog text for
 * user warnings, or the UTF-8 form of a UTF-16 message); `condicion_u` is set
 * for the UTF-16 reports. `etiqueta` may be NULL (warnings carry no tag). */
typedef struct rvassert_informe_t {
    rvassert_tipo_t tipo;
    const char* condicion;
    const char16_t* condicion_u;
    const char* etiqueta;
    int linea;
    const char* detalle;
    u16 flag;
} rvassert_informe_t;

typedef void (*rvassert_sumidero_t)(const rvassert_informe_t* informe, void* dato);

/* Replaces the sink (NULL restores the default one); returns the previous sink
 * and its data through the optional outputs. */
PLATAFORMA_API void rvassert_pon_sumidero(rvassert_sumidero_t sumidero, void* dato,
                                          rvassert_sumidero_t* anterior_out_opc,
                                          void** dato_anterior_out_opc);

/* The condition failed: text of the C expression ("" for an impossible state). */
PLATAFORMA_API void error_interno(const char* condicion, const char* etiqueta, int linea, int cero);
/* An impossible value in a switch. */
PLATAFORMA_API void error_interno_default_error(int cero1, int cero2, const char* etiqueta, int linea,
                                                u16 cero3);
/* As error_interno, with a detail text (the offending value). */
PLATAFORMA_API void error_interno_msg(const char* condicion, const char* etiqueta, int linea,
                                      const char* detalle, u16 cero);
/* A UTF-16 report; flag 1 where the caller then recovers by replacing an entry. */
PLATAFORMA_API void error_interno_u(const char16_t* mensaje, const char* etiqueta, int linea, u16 flag);
/* Developer warning. */
PLATAFORMA_API void assert_aviso(const char16_t* texto);
/* A catalog text shown to the user as a warning on the internal-error channel. */
PLATAFORMA_API void aviso_interno_como_error(const char* texto);

/* ---- Installation settings: month and year of the price-database update ----
 * Set by the environment variable "TOLVANO2_ACTUALIZACION_TELQUIVOR" as "AAAA-MM"
 * (year digits, a hyphen, the month number 1..12), read anew on every call, or
 * by version_pon_actualizacion_telquivor; default January 2024. A malformed
 * variable is reported ("AAAA-MM") and the default is used. */

/* The update's month as a month enumeration value (0 = January), as the setting
 * gives it: a setter's value outside 0..11 is passed on unchecked. */
PLATAFORMA_API i32 version_mes_actualizacion_telquivor(void);
/* lent: the update's year as UTF-16 text ("2024"), valid until the next call. */
PLATAFORMA_API const char16_t* version_anyo_actualizacion_telquivor(void);
/* For tests: fixes the month value and the year text (copied); a NULL year
 * forgets the setting, so the environment is read again. */
PLATAFORMA_API void version_pon_actualizacion_telquivor(i32 mes, const char16_t* anyo_opc);

/* ---- Protected sections and the crash-report attachment (ravocont) ----
 * A protected section brackets steps whose failure must not reach the caller.
 * It is plain C++: no signal or fault is caught. The code inside tests the
 * result of every step; a failed step is handed to the section as its
 * failure, the filter gives the verdict, the handler records it, and the
 * section is closed on both paths:
 *     i32 estado; trapable_t* h = trapable_nousar_try_catch_INI(0, &estado);
 *     ... if a step fails: trapable_fallo_t f = {"step"};
 *         if (trapable_nousar_ChequeaExcepcion(h, &f)) trapable_nousar_try_catch_ERROR(h);
 *     trapable_nousar_try_catch_END(&h, 0, estado);
 * Handled failures are recorded, not reported. */

typedef struct trapable_t trapable_t;
/* What failed inside a section: the step's text (lent for the call). */
typedef struct trapable_fallo_t {
    const char* paso;
} trapable_fallo_t;

/* The filter's verdicts. */
#define TRAPABLE_CONTINUA_BUSQUEDA 0
#define TRAPABLE_EJECUTA_MANEJADOR 1

/* new section; *estado_out receives the nesting depth to restore at the end
 * (NULL: reported, "(estado) != NULL", the section still opens). */
PLATAFORMA_API trapable_t* trapable_nousar_try_catch_INI(i32 opciones, i32* estado_out);
/* The filter: TRAPABLE_EJECUTA_MANEJADOR for a failure of an open section,
 * which it keeps; a NULL section or failure is reported and gives
 * TRAPABLE_CONTINUA_BUSQUEDA. */
PLATAFORMA_API i32 trapable_nousar_ChequeaExcepcion(trapable_t* seccion, const trapable_fallo_t* fallo);
/* The handler: records the section's failure as the last one handled
 * (trapable_ultimo_fallo). NULL: reported, nothing. */
PLATAFORMA_API void trapable_nousar_try_catch_ERROR(trapable_t* seccion);
/* Closes the section, frees it, sets *seccion to NULL and puts the nesting
 * depth back to `estado`. NULL or already closed: reported, nothing freed. */
PLATAFORMA_API void trapable_nousar_try_catch_END(trapable_t** seccion, i32 opciones, i32 estado);
/* Sections open now (0 outside any). */
PLATAFORMA_API i32 trapable_secciones_abiertas(void);
/* lent: the step of the last failure a handler recorded in this process, or
 * NULL when none; trapable_olvida_fallos forgets it (tests). */
PLATAFORMA_API const char* trapable_ultimo_fallo(void);
PLATAFORMA_API void trapable_olvida_fallos(void);

/* Attaches a file to the crash reports from now on (NULL: none) and hands
 * the previous attachment back through the optional output. The path is lent:
 * the caller keeps it alive until it restores the previous one. */
PLATAFORMA_API void rvassert_set_path_fichero_adicional_debug_crashreporter(const char16_t* ruta_opc,
                                                                           const char16_t** anterior_out_opc);
/* lent: the file attached to the crash reports now, or NULL. */
PLATAFORMA_API const char16_t* rvassert_path_fichero_adicional_debug_crashreporter(void);

/* ---- Captions of the Yes and No buttons (dlginfobu_) ----
 * lent: the caption in the current language of the message catalogs
 * (ravomsgs_idioma): "Sí"/"No" in Spanish and the languages that repeat it,
 * "Yes"/"No" in English and the languages that repeat it, and the own words
 * of French, Portuguese, Catalan, Italian, Galician and German. */
PLATAFORMA_API const char16_t* dlginfobu_Si(void);
PLATAFORMA_API const char16_t* dlginfobu_No(void);

/* ---- Installation settings: the application's version (version_) ----
 * The version text of the running application ("2024.a"): the one set by
 * version_pon_versionAplicacion_u, else the environment variable
 * "TOLVANO2_VERSION_APLICACION" (UTF-8, read anew on every call), else "1.0". */

/* lent: the version, valid until the next call or setting. */
PLATAFORMA_API const char16_t* version_versionAplicacion_u(void);
/* For tests: fixes the version (copied); NULL forgets it, so the environment is read again. */
PLATAFORMA_API void version_pon_versionAplicacion_u(const char16_t* version_opc);

RV_EXTERN_C_END

/* Checks a condition; on failure reports its text with the module's tag.
 * Evaluates to the condition's truth so callers can bail out:
 *   if (!RV_COMPRUEBA(lista != NULL)) return 0;
 * Modules define ETIQUETA_MODULO before using it. */
#define RV_COMPRUEBA_TEXTO(cond, texto) \
    ((cond) ? 1 : (error_interno((texto), ETIQUETA_MODULO, __LINE__, 0), 0))

#endif /* RVASSERT_H */
