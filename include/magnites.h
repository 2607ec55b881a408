/* Magnitudes: a closed table of seven physical quantities (index 0..6), each
 * with a unit-conversion code, a rounding kind and, for each of the three
 * unit systems of the installation, its limits and precision in the external
 * unit. Internal values are in the unit the application keeps; external ones
 * in the unit shown in the current unit system, asked on every call.
 *
 * An index outside 0..6 is reported ("(datos_magnitud) != NULL") and gives
 * 0, 0.0 or NULL. */
#ifndef MAGNITES_H
#define MAGNITES_H

#include "ravotipos.h"
#include "widgetry.h"

RV_EXTERN_C_BEGIN

#define MAGNITES_NUMERO_MAGNITUDES 7u

/* The internal value in the external unit, rounded to the precision with the magnitude's rounding kind. */
TOLVANO2_API double magnites_valor_externo(u32 magnitud, double valor);
/* The same converted back to the internal unit. */
TOLVANO2_API double magnites_valor_interno_con_precision(u32 magnitud, double valor);
/* The same rounding to nearest, whatever the magnitude's kind. */
TOLVANO2_API double magnites_valor_interno_redondeado(u32 magnitud, double valor);
/* The same rounding up. */
TOLVANO2_API double magnites_valor_interno_redondeado_por_exceso(u32 magnitud, double valor);
/* The decimals the precision of the current unit system needs (0 for an imperial length). */
TOLVANO2_API u32 magnites_num_decimales_precision(u32 magnitud);
/* new (free through the string layer): the rounded value in the external unit with those decimals. */
TOLVANO2_API char16_t* magnites_texto_u(u32 magnitud, double valor);
/* CIERTO when a unit text may follow the value: the external unit is not an imperial length. */
TOLVANO2_API u16 magnites_es_correcto_texto_de_unidades_despues_de_valor(u32 magnitud);
/* lent: the text of the external unit; asserts that a unit text may follow the value. */
TOLVANO2_API const char16_t* magnites_texto_de_unidades(u32 magnitud);
/* The double editor with default value over the magnitude's limits and precision
 * in the current unit system; 1 when accepted. valor and the default are internal. */
TOLVANO2_API u16 magnites_dialogoEditDoubleOpciones(u32 magnitud, dialogo_t* dlgPadre, const char16_t* titulo,
                                                    const char16_t* mensaje, double* valor, double valor_defecto,
                                                    void* valorPrograma);

RV_EXTERN_C_END

#endif /* MAGNITES_H */
