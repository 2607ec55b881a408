// Catalog file "formtabl.msg": messages of the table engine of the listings.
#ifndef CATALOGS_FORMTABL_MSG_H
#define CATALOGS_FORMTABL_MSG_H

#include "catmsg.h"

CATMSG_DECLARA(formtabl_msg_tabla_no_cabe);  // 80497 "La tabla no cabe en el papel y no aparecerá en el listado..."

#endif  // CATALOGS_FORMTABL_MSG_H
