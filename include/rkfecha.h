/* Calendar dates without a time of day: the date record, its checks,
 * comparisons and counts, due dates, its saved and generated-source forms,
 * its texts and the date fields of accounting exchange files and XML;
 * deadlines in days, weeks, months or years, and the components that edit
 * deadlines, dates and time_t values in the caller's dialogs.
 *
 * Records are the caller's: every function that returns one returns a new
 * record, freed with rkfecha_destruye. Functions that take a record check it
 * first (a NULL record, a day outside its month, a month outside January ..
 * December, a year outside 1001..9998 are reported) and go on with the values
 * at hand; nothing is read through a NULL record, which gives 0, NULL or no
 * effect. New strings are the caller's (8-bit: ravostr_destruye, UTF-16:
 * widestr_nousar_destruye); catalog texts and month names are lent. */
#ifndef RKFECHA_H
#define RKFECHA_H

#include <stdio.h>

#include "ravotipos.h"
#include "ravoxml.h"
#include "tolvano.h"
#include "widgetry.h"

RV_EXTERN_C_BEGIN

#pragma pack(push, 2)
/* A valid date: 1 <= dia <= days of mes in anyo_cuatro_digitos, and
 * 1000 < anyo_cuatro_digitos < 9999. */
typedef struct rkfecha_t {
    u16 dia;                  /* day of the month, 1 .. */
    enum mes_t mes;           /* 0 = January .. 11 = December, held on 32 bits */
    u16 anyo_cuatro_digitos;  /* year with four digits */
} rkfecha_t;
#pragma pack(pop)

#ifdef __cplusplus
static_assert(sizeof(enum mes_t) == 4, "mes_t held on 32 bits");
static_assert(sizeof(rkfecha_t) == 8 && alignof(rkfecha_t) == 2, "rkfecha_t layout");
#else
_Static_assert(sizeof(enum mes_t) == 4, "mes_t held on 32 bits");
_Static_assert(sizeof(rkfecha_t) == 8 && _Alignof(rkfecha_t) == 2, "rkfecha_t layout");
#endif

/* ---- Construction, copy and destruction ---- */

/* new date of those three values, checked (an invalid one is reported and still returned). */
TOLVANO2_API rkfecha_t* rkfecha_crea(u16 dia, enum mes_t mes, u16 anyo_cuatro_digitos);
/* The same; the name that generated source (rkfecha_escribe_c) calls. */
TOLVANO2_API rkfecha_t* rkfecha_crea_generado(u16 dia, enum mes_t mes, u16 anyo_cuatro_digitos);
/* new copy; NULL gives NULL. */
TOLVANO2_API rkfecha_t* rkfecha_copia(const rkfecha_t* fecha);
/* Checks and frees *fecha and sets it to NULL; a NULL address is reported. */
TOLVANO2_API void rkfecha_destruye(rkfecha_t** fecha);
/* new: today, by the local clock. */
TOLVANO2_API rkfecha_t* rkfecha_actual(void);
/* new: day 1 of the month and year of the installed price-database update. */
TOLVANO2_API rkfecha_t* rkfecha_crea_actualizacion_telquivor(void);
/* new, from (year - 1900) x 10000 + month x 100 + day (1240305 is 5 March
 * 2024); 0 is today; a month or day field of 0 is 1 and a day beyond its
 * month is the month's last. A negative value is reported and gives NULL. */
TOLVANO2_API rkfecha_t* rkfecha_crea_desde_formato_Zantorvi(i32 fecha);
/* The numeric form above; a year up to 1900 is reported (and still computed),
 * a month outside the enumeration counts as 0. */
TOLVANO2_API i32 rkfecha_dame_fecha_en_formato_Zantorvi(const rkfecha_t* fecha);
/* new struct tm of the date at 00:00:00 (free with rtm_libera_tm_arr); NULL
 * record: NULL. A month outside the enumeration gives tm_mon -1. */
TOLVANO2_API struct tm* rkfecha_getDatoTM(const rkfecha_t* fecha);
/* Overwrites the date with the day, month and year of tm (day and year held to
 * 0..65535); the new content is not checked here. A NULL tm is reported. */
TOLVANO2_API void rkfecha_setDatoTM(rkfecha_t* fecha, const struct tm* tm_fecha);
/* rkfecha_getDatoTM and rkfecha_setDatoTM in the shape of generic datum callbacks (dato ignored). */
TOLVANO2_API struct tm* rkfecha_fncptr_getDatoTM(const rkfecha_t* fecha, void* dato);
TOLVANO2_API void rkfecha_fncptr_setDatoTM(rkfecha_t* fecha, void* dato, const struct tm* tm_fecha);

/* ---- Accessors, comparison and calendar arithmetic ---- */

/* Each non-NULL out receives the field as stored. */
TOLVANO2_API void rkfecha_dame_dia_mes_anyo_numerico(const rkfecha_t* fecha, u16* dia_out_opc,
                                                     enum mes_t* mes_out_opc, u16* anyo_out_opc);
/* Zero-based indices: dia - 1, month number - 1 (0..11) and year - 1. */
TOLVANO2_API void rkfecha_dame_indice_dia_mes_anyo_numerico(const rkfecha_t* fecha, u16* dia_out_opc,
                                                            u16* mes_out_opc, u16* anyo_out_opc);
/* Day of the year, 1 for 1 January .. 366; 0 for a month outside the enumeration. */
TOLVANO2_API u16 rkfecha_dame_dias_totales_hasta_fecha(const rkfecha_t* fecha);
/* One-based number of the first hour of the date in its year: (day of the year - 1) x 24 + 1;
 * 0 for a month outside the enumeration. */
TOLVANO2_API u32 rkfecha_dame_hora_anual_hasta_fecha(const rkfecha_t* fecha);
/* 1 when fecha1 is later, -1 when earlier, 0 when equal (year, then month, then day);
 * not checked. A NULL date is reported and gives 0. */
TOLVANO2_API int rkfecha_compara_fecha(const rkfecha_t* fecha1, const rkfecha_t* fecha2);
/* CIERTO when rkfecha_compara_fecha gives 0. */
TOLVANO2_API bool_t rkfecha_iguales(const rkfecha_t* fecha1, const rkfecha_t* fecha2);
/* CIERTO when the date is strictly earlier than the given one; not checked. */
TOLVANO2_API bool_t rkfecha_fecha_es_menor_que(const rkfecha_t* fecha, u16 dia, enum mes_t mes,
                                               u16 anyo_cuatro_digitos);
/* By the years only: 0 the same year, 1 the first is later, 2 the first is earlier. */
TOLVANO2_API i32 rkfecha_tipo_ejercicio_documento(const rkfecha_t* fecha1, const rkfecha_t* fecha2);
/* new: the due date num_meses (1..12) months later on the same day, cut to the
 * end of a shorter month and moved to Monday when it falls on a Sunday. A count
 * of 0 or above 12 is reported and still carries the years right. */
TOLVANO2_API rkfecha_t* rkfecha_fecha_mas_meses_para_vencimiento(const rkfecha_t* fecha, u16 num_meses);

/* ---- Saved record and generated source ---- */

/* Writes version 0 (u8), then dia, the month's enumeration value and the year (u16 each). */
TOLVANO2_API void rkfecha_graba(const rkfecha_t* fecha, ravosave_t* ravosave);
/* new date read from what rkfecha_graba wrote; another version is reported and read on. */
TOLVANO2_API rkfecha_t* rkfecha_lee(ravosave_t* ravosave);
/* Passes over one saved date. */
TOLVANO2_API void rkfecha_salta(ravosave_t* ravosave);
/* Writes, as one line of the open text file, C source whose constant
 * `nombre_constante` rebuilds the date through rkfecha_crea_generado. A NULL
 * name or file is reported and nothing is written. */
TOLVANO2_API void rkfecha_escribe_c(const rkfecha_t* fecha, const char* nombre_constante, FILE* file);
/* Version of the generated source form: 3. */
TOLVANO2_API i32 rkfecha_version_c(void);

/* ---- Texts of a date ----
 * Two-digit pieces: day and year "05", "24"; the month "01".."12" ("00" for a
 * month outside the enumeration). A two-digit year exists for 1980..2079
 * (00..79 are 2000..2079, 80..99 are 1980..1999); other years are reported
 * and still give a text. */

/* new 8-bit "%d" texts of the day, month number and year into each non-NULL out. */
TOLVANO2_API void rkfecha_dame_dia_mes_anyo(const rkfecha_t* fecha, char** dia_out_opc, char** mes_out_opc,
                                            char** anyo_out_opc);
/* The same as new UTF-16 texts. */
TOLVANO2_API void rkfecha_dame_dia_mes_anyo_u(const rkfecha_t* fecha, char16_t** dia_out_opc,
                                              char16_t** mes_out_opc, char16_t** anyo_out_opc);
/* new UTF-16 day, month name (current language) and year; all three outs are
 * required: a NULL one is reported and the others are still filled. */
TOLVANO2_API void rkfecha_dame_dia_nombre_mes_anyo(const rkfecha_t* fecha, char16_t** dia, char16_t** mes,
                                                   char16_t** anyo);
/* new texts, 5 March 2024 as the example: */
TOLVANO2_API char* rkfecha_dame_texto_de_fecha_anyo_mes_dia(const rkfecha_t* fecha);               /* 2024/03/05 */
TOLVANO2_API char* rkfecha_dame_texto_de_fecha_anyo_mes_dia_con_guion(const rkfecha_t* fecha);     /* 2024-03-05 */
TOLVANO2_API char16_t* rkfecha_dame_texto_de_fecha_anyo_mes_dia_con_guion_u(const rkfecha_t* fecha);
TOLVANO2_API char* rkfecha_dame_texto_de_fecha_dd_mm_aaaa(const rkfecha_t* fecha);                 /* 05/03/2024 */
TOLVANO2_API char16_t* rkfecha_dame_texto_de_fecha_dd_mm_aaaa_u(const rkfecha_t* fecha);
TOLVANO2_API char* rkfecha_dame_texto_de_fecha_mm_aaaa(const rkfecha_t* fecha);                    /* 03/2024 */
TOLVANO2_API char16_t* rkfecha_dame_texto_de_fecha_mm_aaaa_u(const rkfecha_t* fecha);
TOLVANO2_API char* rkfecha_dame_texto_de_fecha_formato_simple(const rkfecha_t* fecha);             /* 05-03-24 */
TOLVANO2_API char* rkfecha_texto_de_fecha_dos_digitos(const rkfecha_t* fecha);                     /* 050324 */
TOLVANO2_API char* rkfecha_texto_fecha_formato_prinex(const rkfecha_t* fecha);                     /* 05/03/2024 */
TOLVANO2_API char16_t* rkfecha_texto_fecha_formato_prinex_u(const rkfecha_t* fecha);
/* new UTF-16 "5 de marzo" in the current language. */
TOLVANO2_API char16_t* rkfecha_texto_fecha_dia_de_mes(const rkfecha_t* fecha);
/* new "5 de marzo de 2024" in the current language, 8-bit and UTF-16. */
TOLVANO2_API char* rkfecha_texto_fecha_dia_de_mes_de_anyo(const rkfecha_t* fecha);
TOLVANO2_API char16_t* rkfecha_texto_fecha_dia_de_mes_de_anyo_u(const rkfecha_t* fecha);
/* lent: the weekday's name in the current language ("Martes"). */
TOLVANO2_API const char* rkfecha_dia_semana(const rkfecha_t* fecha);

/* ---- Exchange layouts ----
 * Written into an open text file without a line end, so the caller goes on
 * with the record's next field; a NULL file is reported and nothing is written. */

TOLVANO2_API void rkfecha_graba_formato_contaplus(const rkfecha_t* fecha, FILE* file);          /* 20240305 */
TOLVANO2_API void rkfecha_graba_formato_golden(const rkfecha_t* fecha, FILE* file);             /* 0503 */
TOLVANO2_API void rkfecha_graba_formato_factura_golden(const rkfecha_t* fecha, FILE* file);     /* 050324 */
TOLVANO2_API void rkfecha_graba_formato_vencimiento_golden(const rkfecha_t* fecha, FILE* file); /* 05032024 */
TOLVANO2_API void rkfecha_graba_formato_primavera(const rkfecha_t* fecha, FILE* file);          /* 0503 */
/* Writes "2024-03-05" as one line of the XML output. */
TOLVANO2_API void rkfecha_graba_xml(const rkfecha_t* fecha, ravofxml_t* xml);

/* ---- Two-digit date texts ----
 * The readers report a text of the wrong length, a misplaced separator or a
 * non-digit and go on with the fields as read (a field not read is 0); the
 * date they fill or build is then checked. */

/* Reads "DDMMYY" into the date, which is checked before and after. */
TOLVANO2_API void rkfecha_asigna_fecha_de_texto_dos_digitos(rkfecha_t* fecha, const char* texto);
/* new date read from "DD-MM-YY"; a NULL text is reported and gives NULL. */
TOLVANO2_API rkfecha_t* rkfecha_dame_fecha_de_texto_formato_simple(const char* texto);
TOLVANO2_API rkfecha_t* rkfecha_dame_fecha_de_texto_formato_simple_u(const char16_t* texto);
/* CIERTO when the text a user typed is a date "DDMMYY"; otherwise FALSO and,
 * when mensaje_out_opc is given, the reason in the current language, lent by
 * the library (never freed by the caller). A NULL text is reported and gives FALSO. */
TOLVANO2_API bool_t rkfecha_texto_de_fecha_correcto_dos_digitos(const char* texto, const char** mensaje_out_opc);

/* ---- Deadlines ----
 * A deadline is a whole number of days, weeks, months or years. Between
 * units it converts by fixed factors (a week is 7 days, a month 30 days or
 * 4 weeks, a year 365 days, 52 weeks or 12 months), in double precision. A
 * unit outside 0..3 is reported as an impossible value. */

/* The deadline unit, held on 32 bits; also the layer and the option value of the unit in the edit panel. */
typedef u32 unidad_plazo_tiempo_t;
#define RKFECHA_PLAZO_DIAS ((unidad_plazo_tiempo_t)0)
#define RKFECHA_PLAZO_SEMANAS ((unidad_plazo_tiempo_t)1)
#define RKFECHA_PLAZO_MESES ((unidad_plazo_tiempo_t)2)
#define RKFECHA_PLAZO_ANYOS ((unidad_plazo_tiempo_t)3)

/* The deadline in months, at least 1.0 (10 days: 1.0, 45 days: 1.5); a bad unit gives 1.0. */
TOLVANO2_API double rkfecha_plazo_de_tiempo_en_meses(u32 plazo_tiempo, u32 unidad_plazo_tiempo);
/* CIERTO when both deadlines come to exactly the same days (1 month is 30
 * days, 4 weeks 28); a bad unit gives FALSO. */
TOLVANO2_API bool_t rkfecha_plazo_de_tiempo_iguales(u32 plazo_tiempo1, u32 unidad_plazo_tiempo1, u32 plazo_tiempo2,
                                                    u32 unidad_plazo_tiempo2);
/* new UTF-16 text of the duration in the current language ("1 día",
 * "1.500 días"); free with widestr_nousar_destruye. A bad unit gives NULL. */
TOLVANO2_API char16_t* rkfecha_cadena_duracion_plazo_tiempo(u32 plazo_tiempo, u32 unidad_plazo_tiempo);

/* ---- Date and deadline edit components ----
 * Components for the caller's dialogs; the panel or dialog they are put in
 * owns them. The caller's variables must outlive them. */

/* new panel "plazo_tiempo" (border layout) editing the caller's deadline and
 * unit: in the main part the layered panel "plazo_tiempo_valores" with one
 * whole-number editor per unit (layers 0..3, each starting at the deadline
 * converted to its unit and held within the converted limits, never below 1;
 * a maximum below that is raised to it), at position 3 the panel
 * "unidad_plazo_tiempo" with the unit box. An editor writes the deadline, in
 * its unit, when the user changes it; the box writes the unit, and the
 * deadline takes the value of the editor it brings to the front. A NULL
 * variable is reported and gives NULL. */
TOLVANO2_API panel_t* rkfecha_panel_edicion_plazo_de_tiempo(u32* plazo_tiempo, u32* unidad_plazo_tiempo,
                                                            const char16_t* texto_editor, u32 minimo,
                                                            u32 unidad_minimo, u32 maximo, u32 unidad_maximo);
/* The same two panels put into the grid panel, the values at (fila, columna)
 * and the unit at (fila, columna + 1). A NULL variable is reported and nothing is placed. */
TOLVANO2_API void rkfecha_panel_set_en_grid_edicion_plazo_de_tiempo(panel_t* panel_grid, u32 fila, u32 columna,
                                                                    u32* plazo_tiempo, u32* unidad_plazo_tiempo,
                                                                    const char16_t* texto_editor, u32 minimo,
                                                                    u32 unidad_minimo, u32 maximo,
                                                                    u32 unidad_maximo);
/* new calendar component named nombre editing the caller's date: on every
 * change *fecha is destroyed and replaced by a new record of the date shown.
 * The dialog holding it refuses to close with acceptance (and says why) while
 * the year lies outside 1970..2500. A NULL address is reported and gives
 * NULL; a NULL date is reported and the calendar starts on 1 January 2000. */
TOLVANO2_API comp_t* rkfecha_edita(const char* nombre, rkfecha_t** fecha);
/* The same for the day and month only, without the year check. */
TOLVANO2_API comp_t* rkfecha_edita_sin_anyo(const char* nombre, rkfecha_t** fecha);
/* new calendar components over the caller's time_t (the date and time of
 * day, or the date only), written on every change, with the year check. A
 * NULL variable is reported and gives NULL. */
TOLVANO2_API comp_t* rkfecha_edita_timet_fecha_y_hora(const char* nombre, time_t* tiempo);
TOLVANO2_API comp_t* rkfecha_edita_timet_solo_fecha(const char* nombre, time_t* tiempo);

RV_EXTERN_C_END

#endif /* RKFECHA_H */
