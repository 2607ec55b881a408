/* Environment-flag layer: the library's switches come only from environment
 * variables. Nothing is cached: every call reads the environment afresh. */
#ifndef ENVFLAGS_H
#define ENVFLAGS_H

#include "ravotipos.h"

RV_EXTERN_C_BEGIN

/* CIERTO when the debugging flag "DEPURAR_CREACDS" is set (any value, also empty). */
PLATAFORMA_API bool_t env_esta_definido_DEPURAR_CREACDS(void);
/* CIERTO when the variable is set; a variable set to the empty text counts as
 * set. NULL or empty name, or one holding '=': reported ("(nombre) != NULL",
 * "nombre[0] != '\0'", "strchr(nombre, '=') == NULL"), FALSO. */
PLATAFORMA_API bool_t env_esta_definida(const char* nombre);
/* lent: the value of the variable (valid until the environment changes), NULL
 * when it is not set; a NULL or empty name is reported as above and gives NULL. */
PLATAFORMA_API const char* env_valor(const char* nombre);

RV_EXTERN_C_END

#endif /* ENVFLAGS_H */
