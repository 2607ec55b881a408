// Catalog file "trchktxt.msg": messages of the checks of translated texts.
#ifndef CATALOGS_TRCHKTXT_MSG_H
#define CATALOGS_TRCHKTXT_MSG_H

#include "catmsg.h"

CATMSG_DECLARA(trchktxt_msg_mascaras_no_coinciden);    // 190671 "No coinciden las máscaras: '%s' y '%s'"
CATMSG_DECLARA(trchktxt_msg_tabuladores);              // 190672 "El texto incluye tabuladores."
CATMSG_DECLARA(trchktxt_msg_mascara_incorrecta);       // 190673 "La máscara tiene un formato incorrecto (revisar %)."
CATMSG_DECLARA(trchktxt_msg_espacios_consecutivos);    // 190674 "El texto incluye espacios consecutivos."
CATMSG_DECLARA(trchktxt_msg_dos_tipos_de_mascara);     // 390202 "El texto usa los dos tipos de máscara (ANSI C y dollar)."

#endif  // CATALOGS_TRCHKTXT_MSG_H
