/*
 * Gives the wording of building elements, finishes and a few project terms, looked up in this
 * module's message catalog. The getters take no argument, keep no state and return what the lookup
 * gives, in narrow or wide characters. The return type, not the name, tells which: a u_ prefix
 * marks the wide form of a text that also has a narrow one, while a text offered only in wide form
 * has no prefix. Narrow and wide messages need different lookup functions, and the identifiers of
 * the wide ones end in _u. The last function differs, as it builds its text from a format and a
 * name.
 */
#include "brtexto.h"

#include "brtexto_msg.h"
#include "ravomsgs.h"
#include "ravostr.h"

extern "C" {

const char* brtexto_AislamientoEntreMontantes(void)
{
    return nousar_msglocal_original(brtexto_msg_aislamiento_entre_montantes);
}

const char* brtexto_AislamientoFijadoFabrica(void)
{
    return nousar_msglocal_original(brtexto_msg_aislamiento_fijado_fabrica);
}

const char* brtexto_AplacadoCeramico(void)
{
    return nousar_msglocal_original(brtexto_msg_aplacado_ceramico);
}

// Wide twin of the getter above. The two read separate messages, so a change of wording has to be
// made in both.
const char16_t* brtexto_u_AplacadoCeramico(void)
{
    return nousar_msglocal_original_u(brtexto_msg_aplacado_ceramico_u);
}

// The singular is wide although its name has no prefix; the plural below is another message,
// offered in both widths.
const char16_t* brtexto_BaldosaCeramica(void)
{
    return nousar_msglocal_original_u(brtexto_msg_baldosa_ceramica_u);
}

const char* brtexto_BaldosasCeramicas(void)
{
    return nousar_msglocal_original(brtexto_msg_baldosas_ceramicas);
}

const char16_t* brtexto_u_BaldosasCeramicas(void)
{
    return nousar_msglocal_original_u(brtexto_msg_baldosas_ceramicas_u);
}

const char* brtexto_CapaDrenante(void)
{
    return nousar_msglocal_original(brtexto_msg_capa_drenante);
}

const char* brtexto_CaraVista(void)
{
    return nousar_msglocal_original(brtexto_msg_cara_vista);
}

const char16_t* brtexto_u_CaraVista(void)
{
    return nousar_msglocal_original_u(brtexto_msg_cara_vista_u);
}

const char16_t* brtexto_CarpinteriaExterior(void)
{
    return nousar_msglocal_original_u(brtexto_msg_carpinteria_exterior_u);
}

// The message identifier lacks the Con of the function name, so a search for one does not find the
// other.
const char* brtexto_ConAislamientoEntrePlacas(void)
{
    return nousar_msglocal_original(brtexto_msg_aislamiento_entre_placas);
}

const char* brtexto_Enfoscado(void)
{
    return nousar_msglocal_original(brtexto_msg_enfoscado);
}

const char* brtexto_EnfoscadoDeCemento(void)
{
    return nousar_msglocal_original(brtexto_msg_enfoscado_de_cemento);
}

const char16_t* brtexto_u_EnfoscadoDeCemento(void)
{
    return nousar_msglocal_original_u(brtexto_msg_enfoscado_de_cemento_u);
}

const char16_t* brtexto_EvaluacionProyecto(void)
{
    return nousar_msglocal_original_u(brtexto_msg_evaluacion_proyecto_u);
}

const char* brtexto_GuarnecidoYEnlucidoDeYeso(void)
{
    return nousar_msglocal_original(brtexto_msg_guarnecido_y_enlucido_de_yeso);
}

const char16_t* brtexto_u_GuarnecidoYEnlucidoDeYeso(void)
{
    return nousar_msglocal_original_u(brtexto_msg_guarnecido_y_enlucido_de_yeso_u);
}

const char* brtexto_HojaInterior(void)
{
    return nousar_msglocal_original(brtexto_msg_hoja_interior);
}

// Wide text without a prefix in the name: in a variadic format call the compiler need not notice
// that it is used as a narrow string.
const char16_t* brtexto_MorteroMonocapa(void)
{
    return nousar_msglocal_original_u(brtexto_msg_mortero_monocapa_u);
}

const char16_t* brtexto_NivelCalidad(void)
{
    return nousar_msglocal_original_u(brtexto_msg_nivel_calidad_u);
}

const char* brtexto_ParaRevestir(void)
{
    return nousar_msglocal_original(brtexto_msg_para_revestir);
}

const char* brtexto_ParedFabricaUnaHoja(void)
{
    return nousar_msglocal_original(brtexto_msg_pared_fabrica_una_hoja);
}

const char* brtexto_ParedesFabrica(void)
{
    return nousar_msglocal_original(brtexto_msg_paredes_fabrica);
}

const char16_t* brtexto_PiedraNatural(void)
{
    return nousar_msglocal_original_u(brtexto_msg_piedra_natural_u);
}

const char* brtexto_PlacasFijadasConAnclajes(void)
{
    return nousar_msglocal_original(brtexto_msg_placas_fijadas_con_anclajes);
}

const char* brtexto_PlacasYesoLaminado(void)
{
    return nousar_msglocal_original(brtexto_msg_placas_yeso_laminado);
}

const char* brtexto_ProyectoEjecucion(void)
{
    return nousar_msglocal_original(brtexto_msg_proyecto_ejecucion);
}

const char* brtexto_Revoco(void)
{
    return nousar_msglocal_original(brtexto_msg_revoco);
}

const char16_t* brtexto_u_Revoco(void)
{
    return nousar_msglocal_original_u(brtexto_msg_revoco_u);
}

const char* brtexto_SistemaTrasdosado(void)
{
    return nousar_msglocal_original(brtexto_msg_sistema_trasdosado);
}

const char16_t* brtexto_Terrazo(void)
{
    return nousar_msglocal_original_u(brtexto_msg_terrazo_u);
}

const char* brtexto_TrasdosadoAutoportante(void)
{
    return nousar_msglocal_original(brtexto_msg_trasdosado_autoportante);
}

const char* brtexto_TrasdosadoDirecto(void)
{
    return nousar_msglocal_original(brtexto_msg_trasdosado_directo);
}

const char* brtexto_TrasdosadoDirectoConAislamiento(void)
{
    return nousar_msglocal_original(brtexto_msg_trasdosado_directo_con_aislamiento);
}

// Wide, whereas brtexto_YesoProyectado just below is narrow; the similar names do not share a
// type.
const char16_t* brtexto_Yeso(void)
{
    return nousar_msglocal_original_u(brtexto_msg_yeso_u);
}

const char* brtexto_YesoProyectado(void)
{
    return nousar_msglocal_original(brtexto_msg_yeso_proyectado);
}

const char16_t* brtexto_u_YesoProyectado(void)
{
    return nousar_msglocal_original_u(brtexto_msg_yeso_proyectado_u);
}

// The one function here that takes an argument and returns non-const text. The format must use
// just one argument, a wide string, since that is all it is given, and a change to the catalog
// wording has to keep to that. A null name is replaced by an empty one, so the rest of the wording
// still comes out.
char16_t* brtexto_SistemaResinasTermoendurecibles(const char16_t* nombre_sistema)
{
    // The catalog text is the format; the name goes in as an argument, so a '%'
    // in it is printed as it stands.
    const char16_t* formato = nousar_msglocal_original_u(brtexto_msg_sistema_resinas_termoendurecibles_u);
    return copiaforu_nousar_formatea(formato, nombre_sistema != nullptr ? nombre_sistema : u"");
}

}  // extern "C"
