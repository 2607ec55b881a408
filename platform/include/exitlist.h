/* At-exit layer: release functions run when the process ends.
 *
 * Handlers run once each, in reverse order of registration, when the process
 * exits normally (return from main or exit()); after each handler its
 * parameter block is freed with ravospy_libera_parametros. A handler may
 * register further handlers; they run too, before the older ones. */
#ifndef EXITLIST_H
#define EXITLIST_H

#include "ravomem.h"
#include "ravotipos.h"

RV_EXTERN_C_BEGIN

/* The handler receives the block registered with it (as void*). */
typedef void (*atexit_manejador_t)(void* dato);

/* Registers manejador to run at exit with dato; the layer owns dato from now
 * on (it may be NULL). The tag and line are the caller's and mark its reports:
 * a NULL handler is reported ("(manejador) != NULL") and its block freed at
 * once. Reach it through atexit_anade. */
PLATAFORMA_API void nousar_atexit_anade(atexit_manejador_t manejador, bloque_parametros* dato,
                                        const char* etiqueta, int linea);
#define atexit_anade(manejador, dato) nousar_atexit_anade((manejador), (dato), ETIQUETA_MODULO, __LINE__)

RV_EXTERN_C_END

#endif /* EXITLIST_H */
