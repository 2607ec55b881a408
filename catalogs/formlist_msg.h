// Catalog file "formlist.msg": messages of the listing formatter.
#ifndef CATALOGS_FORMLIST_MSG_H
#define CATALOGS_FORMLIST_MSG_H

#include "catmsg.h"

CATMSG_DECLARA(formlist_msg_tabla_una_fila_cortada);  // 80492 "Se ha creado una tabla con una única fila..."
CATMSG_DECLARA(formlist_msg_bloque_partido);          // 80493 "BLOQUE PARTIDO" / "SPLIT BLOCK"
CATMSG_DECLARA(formlist_msg_recuadro_muy_grande);     // 80494 "Texto con recuadro muy grande"
CATMSG_DECLARA(formlist_msg_area_insuficiente);       // 80495 "El área de impresión disponible no es..."
CATMSG_DECLARA(formlist_msg_pagina);                  // 74929 "Página" / "Page"

#endif  // CATALOGS_FORMLIST_MSG_H
