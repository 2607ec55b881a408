/*
 * Hands out the names of a project's documents, looked up in the message catalogs at each call.
 * Some names are fixed; the others depend on a variant code that picks one of two wordings. Those
 * functions look up both wordings first and pass them to i_elige, which asks
 * i_es_segunda_redaccion which one to return. Nothing is kept between calls. A new variant code
 * has to be added to the switch, or the names that depend on it will report it each time they are
 * asked for.
 */
#include "bpnomdoc.h"

#include "bpnomdoc_msg.h"
#include "cte_msg.h"
#include "ravomsgs.h"
#include "rvassert.h"
#include "segsalud_msg.h"
#include "telquiv_msg.h"
#include "usoymant_msg.h"

#define ETIQUETA_MODULO "bpnomdoc.c (TOLVANO2.DLL)"

namespace {

// Which wording a document-variant code asks for. An unknown code is reported
// and falls back to the first wording, the one most codes use.
bool i_es_segunda_redaccion(u32 variante)
{
    // Codes 0 to 35 are all listed, so 12 gives the second wording and 30 the first, while 36 ends
    // in the default branch.
    switch (variante) {
    case 0: case 1: case 2: case 3:
    case 7: case 8: case 9: case 10:
    case 15: case 16: case 17: case 18: case 19: case 20:
    case 27: case 28: case 29: case 30: case 31: case 32: case 33: case 34: case 35:
        return false;
    case 4: case 5: case 6:
    case 11: case 12: case 13: case 14:
    case 21: case 22: case 23: case 24: case 25: case 26:
        return true;
    default:
        error_interno_default_error(0, 0, ETIQUETA_MODULO, __LINE__, 0);
        return false;
    }
}

// Serves narrow and wide texts alike, as long as both wordings have the same type. Both come in as
// arguments, so both catalog lookups have run before the code is examined.
template <typename Texto>
Texto i_elige(u32 variante, Texto primera, Texto segunda)
{
    return i_es_segunda_redaccion(variante) ? segunda : primera;
}

// The use and maintenance document: its plain and capitalised names differ in
// the first wording only; the second is always the building's instructions.
const char* i_memoria_uso_y_mantenimiento(u32 variante, catalogo_msg_t primera)
{
    return i_elige(variante, nousar_original(primera), nousar_original(telquiv_msg_instrucciones_uso_y_mantenimiento));
}

const char16_t* i_memoria_uso_y_mantenimiento_u(u32 variante, catalogo_msg_u_t primera)
{
    return i_elige(variante, nousar_original_u(primera),
                   nousar_original_u(telquiv_msg_instrucciones_uso_y_mantenimiento_u));
}

}  // namespace

extern "C" {

// Messages with this module's own prefix go through the msglocal lookup; those of other catalogs,
// such as cte_msg, use the plain one.
const char16_t* bpnomdoc_nombre_calendario_de_mantenimiento(void)
{
    return nousar_msglocal_original_u(bpnomdoc_msg_calendario_de_mantenimiento_u);
}

const char16_t* bpnomdoc_nombre_libro_del_edificio(void)
{
    return nousar_msglocal_original_u(bpnomdoc_msg_libro_del_edificio_u);
}

const char16_t* bpnomdoc_nombre_estudio_basico_seguridad_salud(void)
{
    return nousar_original_u(cte_msg_estudio_basico_seguridad_salud_u);
}

const char16_t* bpnomdoc_nombre_pliego_de_condiciones(void)
{
    return nousar_original_u(telquiv_msg_pliego_de_condiciones_u);
}

const char16_t* bpnomdoc_nombre_estudio_seguridad_salud(u32 variante)
{
    const char16_t* primera = nousar_original_u(cte_msg_estudio_seguridad_salud_u);
    const char16_t* segunda = nousar_original_u(segsalud_msg_fichas_prevencion_riesgos_u);
    // Code 2 has risk-prevention files although its other documents keep the first wording.
    if (variante == 2)
        return segunda;
    // For code 2 this call would give the first wording, so the test for it has to come before.
    return i_elige(variante, primera, segunda);
}

const char* bpnomdoc_nombre_memoria_de_uso_y_mantenimiento(u32 variante)
{
    return i_memoria_uso_y_mantenimiento(variante, telquiv_msg_manual_de_uso_y_mantenimiento);
}

const char16_t* bpnomdoc_nombre_memoria_de_uso_y_mantenimiento_u(u32 variante)
{
    return i_memoria_uso_y_mantenimiento_u(variante, telquiv_msg_manual_de_uso_y_mantenimiento_u);
}

const char* bpnomdoc_nombre_memoria_de_uso_y_mantenimiento_may(u32 variante)
{
    return i_memoria_uso_y_mantenimiento(variante, usoymant_msg_manual_de_uso_y_mantenimiento);
}

const char16_t* bpnomdoc_nombre_memoria_de_uso_y_mantenimiento_may_u(u32 variante)
{
    return i_memoria_uso_y_mantenimiento_u(variante, usoymant_msg_manual_de_uso_y_mantenimiento_u);
}

const char16_t* bpnomdoc_nombre_plan_control_calidad(u32 variante)
{
    return i_elige(variante, nousar_msglocal_original_u(bpnomdoc_msg_plan_control_calidad_u),
                   nousar_msglocal_original_u(bpnomdoc_msg_fichas_control_calidad_u));
}

}  // extern "C"
