/* Names of the construction documents of a building project, in the user's
 * language. Several documents have two wordings; a document-variant code
 * (0..35) chooses between them:
 *   first wording:  0-3, 7-10, 15-20, 27-35
 *   second wording: 4-6, 11-14, 21-26
 * A code above 35 is reported as unreachable and gives the first wording.
 * Every result is lent by the message catalogs: never free it. */
#ifndef BPNOMDOC_H
#define BPNOMDOC_H

#include "ravotipos.h"

RV_EXTERN_C_BEGIN

/* lent: "Calendario de mantenimiento". */
TOLVANO2_API const char16_t* bpnomdoc_nombre_calendario_de_mantenimiento(void);
/* lent: "Libro del edificio" (the same wording in English). */
TOLVANO2_API const char16_t* bpnomdoc_nombre_libro_del_edificio(void);
/* lent: "Estudio Básico de Seguridad y Salud". */
TOLVANO2_API const char16_t* bpnomdoc_nombre_estudio_basico_seguridad_salud(void);
/* lent: "Pliego de condiciones". */
TOLVANO2_API const char16_t* bpnomdoc_nombre_pliego_de_condiciones(void);
/* lent: "Estudio de seguridad y salud" (first) or "Fichas de prevención de
 * riesgos" (second); code 2 gives the second wording. */
TOLVANO2_API const char16_t* bpnomdoc_nombre_estudio_seguridad_salud(u32 variante);
/* lent, 8-bit: "Manual de uso y mantenimiento" (first) or "Instrucciones para
 * el uso y mantenimiento del edificio" (second). */
TOLVANO2_API const char* bpnomdoc_nombre_memoria_de_uso_y_mantenimiento(u32 variante);
/* lent: the UTF-16 form of bpnomdoc_nombre_memoria_de_uso_y_mantenimiento. */
TOLVANO2_API const char16_t* bpnomdoc_nombre_memoria_de_uso_y_mantenimiento_u(u32 variante);
/* lent, 8-bit: "Manual de Uso y Mantenimiento" (first, capitalised) or
 * "Instrucciones para el uso y mantenimiento del edificio" (second). */
TOLVANO2_API const char* bpnomdoc_nombre_memoria_de_uso_y_mantenimiento_may(u32 variante);
/* lent: the UTF-16 form of bpnomdoc_nombre_memoria_de_uso_y_mantenimiento_may. */
TOLVANO2_API const char16_t* bpnomdoc_nombre_memoria_de_uso_y_mantenimiento_may_u(u32 variante);
/* lent: "Plan de Control de Calidad" (first) or "Fichas de control de calidad
 * de la ejecución de la obra" (second). */
TOLVANO2_API const char16_t* bpnomdoc_nombre_plan_control_calidad(u32 variante);

RV_EXTERN_C_END

#endif /* BPNOMDOC_H */
