// Module-internal entry point of the services that the tests reach; not exported.
#ifndef DIALOGS_LANZASERVICIO_INT_H
#define DIALOGS_LANZASERVICIO_INT_H

#include "lanzaservicio.h"

// The install-and-start procedure behind the starting functions: installs
// (or updates) the service at path_servicio when instalar is CIERTO and
// starts it; 1 when it ends up installed and running. A failure's message is
// shown over padre_opc when mostrar_mensajes is CIERTO, else handed back
// through mensaje_de_error_opc (new, the caller's) or freed; asking for both
// is reported ("mensaje_de_error_opc == NULL") and the message is only shown.
u16 i_arranca(dialogo_t* padre_opc, const char16_t* nombre_servicio, const char16_t* path_servicio, u16 instalar,
              u16 mostrar_mensajes, char16_t** mensaje_de_error_opc);

#endif  // DIALOGS_LANZASERVICIO_INT_H
