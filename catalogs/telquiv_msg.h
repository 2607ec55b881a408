// Catalog file "telquiv.msg": texts of the price database shared by the applications.
#ifndef CATALOGS_TELQUIV_MSG_H
#define CATALOGS_TELQUIV_MSG_H

#include "catmsg.h"

CATMSG_DECLARA(telquiv_msg_pliego_de_condiciones);                // 83200 "Pliego de condiciones"
CATMSG_DECLARA(telquiv_msg_manual_de_uso_y_mantenimiento);        // 56895 "Manual de uso y mantenimiento"
CATMSG_DECLARA(telquiv_msg_instrucciones_uso_y_mantenimiento);    // 224465 "Instrucciones para el uso ..."

#endif  // CATALOGS_TELQUIV_MSG_H
