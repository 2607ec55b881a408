// Catalog file "entorno.msg": texts of the applications' working environment.
#ifndef CATALOGS_ENTORNO_MSG_H
#define CATALOGS_ENTORNO_MSG_H

#include "catmsg.h"

CATMSG_DECLARA(entorno_msg_listados);  // 139010 "Listados" / "Reports"

#endif  // CATALOGS_ENTORNO_MSG_H
