// Catalog file "usoymant.msg": texts of the use and maintenance manual shared by the applications.
#ifndef CATALOGS_USOYMANT_MSG_H
#define CATALOGS_USOYMANT_MSG_H

#include "catmsg.h"

CATMSG_DECLARA(usoymant_msg_manual_de_uso_y_mantenimiento);  // 168785 "Manual de Uso y Mantenimiento"

#endif  // CATALOGS_USOYMANT_MSG_H
