/* Code-generation library: helpers of the programs that write C source
 * (constants embedded in an application). */
#ifndef GENVEC_H
#define GENVEC_H

#include <stdio.h>

#include "ravotipos.h"

RV_EXTERN_C_BEGIN

/* A line writer: writes the text and a line end to the file (rtxt_escr_string). */
typedef void (*genvec_escritor_linea_t)(const char* texto, FILE* fichero);

/* new identifier (free with ravostr_destruye): nombre, '_' and sufijo, in
 * ASCII lower case ("Icono_Abrir", "fichmem": "icono_abrir_fichmem"). An empty
 * suffix gives the name alone. NULL: reported ("(nombre) != NULL",
 * "(sufijo) != NULL"), NULL. */
PLATAFORMA_API char* utilagco_nombre_compuesto_en_minusculas(const char* nombre, const char* sufijo);
/* Writes, through the line writer, the separation between two generated
 * functions: an empty line, a rule comment and an empty line. NULL file or
 * writer: reported, nothing written. */
PLATAFORMA_API void utilagco_escribe_separacion_funciones(FILE* fichero, genvec_escritor_linea_t escritor);

RV_EXTERN_C_END

#endif /* GENVEC_H */
