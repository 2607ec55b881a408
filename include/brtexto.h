/* Named texts of building elements and their finishes (insulation, claddings,
 * renders, plasters, tiles, stone, masonry walls) and a few related texts, in
 * the user's language. Each function returns the catalog text lent (never free
 * it), 8-bit or UTF-16 as its type says (the brtexto_u_ forms are the UTF-16
 * ones of the 8-bit texts of the same name); brtexto_SistemaResinasTermoendurecibles
 * alone returns a new string. */
#ifndef BRTEXTO_H
#define BRTEXTO_H

#include "ravotipos.h"

RV_EXTERN_C_BEGIN

/* lent, 8-bit: "Con aislamiento entre montantes" (37732). */
TOLVANO2_API const char* brtexto_AislamientoEntreMontantes(void);
/* lent, 8-bit: "Con aislamiento fijado a la fábrica" (37731). */
TOLVANO2_API const char* brtexto_AislamientoFijadoFabrica(void);
/* lent, 8-bit: "Aplacado cerámico" (37753). */
TOLVANO2_API const char* brtexto_AplacadoCeramico(void);
/* lent: "Aplacado cerámico" (37753). */
TOLVANO2_API const char16_t* brtexto_u_AplacadoCeramico(void);
/* lent: "Baldosa cerámica" (37745). */
TOLVANO2_API const char16_t* brtexto_BaldosaCeramica(void);
/* lent, 8-bit: "Baldosas cerámicas" (37746). */
TOLVANO2_API const char* brtexto_BaldosasCeramicas(void);
/* lent: "Baldosas cerámicas" (37746). */
TOLVANO2_API const char16_t* brtexto_u_BaldosasCeramicas(void);
/* lent, 8-bit: "Capa drenante" (37738). */
TOLVANO2_API const char* brtexto_CapaDrenante(void);
/* lent, 8-bit: "Cara vista" (284063). */
TOLVANO2_API const char* brtexto_CaraVista(void);
/* lent: "Cara vista" (284063). */
TOLVANO2_API const char16_t* brtexto_u_CaraVista(void);
/* lent: "Carpintería exterior" (37752). */
TOLVANO2_API const char16_t* brtexto_CarpinteriaExterior(void);
/* lent, 8-bit: "Con aislamiento entre placas" (37733). */
TOLVANO2_API const char* brtexto_ConAislamientoEntrePlacas(void);
/* lent, 8-bit: "Enfoscado" (37747). */
TOLVANO2_API const char* brtexto_Enfoscado(void);
/* lent, 8-bit: "Enfoscado de cemento" (37749). */
TOLVANO2_API const char* brtexto_EnfoscadoDeCemento(void);
/* lent: "Enfoscado de cemento" (37749). */
TOLVANO2_API const char16_t* brtexto_u_EnfoscadoDeCemento(void);
/* lent: "Evaluación de los datos introducidos" (37760). */
TOLVANO2_API const char16_t* brtexto_EvaluacionProyecto(void);
/* lent, 8-bit: "Guarnecido y enlucido de yeso" (37761). */
TOLVANO2_API const char* brtexto_GuarnecidoYEnlucidoDeYeso(void);
/* lent: "Guarnecido y enlucido de yeso" (37761). */
TOLVANO2_API const char16_t* brtexto_u_GuarnecidoYEnlucidoDeYeso(void);
/* lent, 8-bit: "Hoja interior" (37740). */
TOLVANO2_API const char* brtexto_HojaInterior(void);
/* lent: "Mortero monocapa" (37755). */
TOLVANO2_API const char16_t* brtexto_MorteroMonocapa(void);
/* lent: "Nivel de calidad general" (37758). */
TOLVANO2_API const char16_t* brtexto_NivelCalidad(void);
/* lent, 8-bit: "Para revestir" (37751). */
TOLVANO2_API const char* brtexto_ParaRevestir(void);
/* lent, 8-bit: "Una hoja" (37741). */
TOLVANO2_API const char* brtexto_ParedFabricaUnaHoja(void);
/* lent, 8-bit: "Fábrica" (37737). */
TOLVANO2_API const char* brtexto_ParedesFabrica(void);
/* lent: "Piedra natural" (37743). */
TOLVANO2_API const char16_t* brtexto_PiedraNatural(void);
/* lent, 8-bit: "Placas fijadas con anclajes mecánicos" (37744). */
TOLVANO2_API const char* brtexto_PlacasFijadasConAnclajes(void);
/* lent, 8-bit: "Placas de yeso laminado" (37736). */
TOLVANO2_API const char* brtexto_PlacasYesoLaminado(void);
/* lent, 8-bit: "Proyecto de ejecución" (37759). */
TOLVANO2_API const char* brtexto_ProyectoEjecucion(void);
/* lent, 8-bit: "Revoco" (37756). */
TOLVANO2_API const char* brtexto_Revoco(void);
/* lent: "Revoco" (37756). */
TOLVANO2_API const char16_t* brtexto_u_Revoco(void);
/* lent, 8-bit: "Sistema" (37757). */
TOLVANO2_API const char* brtexto_SistemaTrasdosado(void);
/* lent: "Terrazo" (37742). */
TOLVANO2_API const char16_t* brtexto_Terrazo(void);
/* lent, 8-bit: "trasdosado autoportante" (37735). */
TOLVANO2_API const char* brtexto_TrasdosadoAutoportante(void);
/* lent, 8-bit: "trasdosado directo" (37739). */
TOLVANO2_API const char* brtexto_TrasdosadoDirecto(void);
/* lent, 8-bit: "trasdosado directo con aislamiento incorporado" (37734). */
TOLVANO2_API const char* brtexto_TrasdosadoDirectoConAislamiento(void);
/* lent: "Yeso" (37748). */
TOLVANO2_API const char16_t* brtexto_Yeso(void);
/* lent, 8-bit: "Yeso proyectado / Placa de yeso laminado" (37762). */
TOLVANO2_API const char* brtexto_YesoProyectado(void);
/* lent: "Yeso proyectado / Placa de yeso laminado" (37762). */
TOLVANO2_API const char16_t* brtexto_u_YesoProyectado(void);
/* new (free with widestr_nousar_destruye): "Sistema '%s' de panel de resinas
 * termoendurecibles" with the system's name in place of %s. A NULL name is
 * taken as an empty one, without a report (the module reports nothing). */
TOLVANO2_API char16_t* brtexto_SistemaResinasTermoendurecibles(const char16_t* nombre_sistema);

RV_EXTERN_C_END

#endif /* BRTEXTO_H */
