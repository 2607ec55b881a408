// Catalog file "dlginfo2.msg": texts of the standard dialogs.
#ifndef CATALOGS_DLGINFO2_MSG_H
#define CATALOGS_DLGINFO2_MSG_H

#include "catmsg.h"

CATMSG_DECLARA(dlginfo2_msg_no_mostrar_otra_vez);  // 182104 "No mostrar este mensaje otra vez"

#endif  // CATALOGS_DLGINFO2_MSG_H
