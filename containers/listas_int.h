// Module-internal entry points of the typed lists, for the polygon module and
// the tests; not exported.
#ifndef LISTAS_INT_H
#define LISTAS_INT_H

#include "listas.h"

// The stream reader of flee_listaConTipo, given the destructor of the
// element type: an element whose read ran into the end of the data is then
// freed instead of being appended for the caller to free.
lista_t* listas_lee_flujo_con_destructor(l_lee_t funcion, FILE* fichero, const char* tipo,
                                         l_destructor_t destructor_opc);

// Forgets the decided type-check switch, so the next operation reads
// "COMPROBAR_TIPO_PUNTERO_LISTA" again (tests switch it within one process).
void listas_reinicia_comprobacion_tipo();

#endif
