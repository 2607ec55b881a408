// Catalog file "botones.msg": captions of buttons shared by the applications.
#ifndef CATALOGS_BOTONES_MSG_H
#define CATALOGS_BOTONES_MSG_H

#include "catmsg.h"

CATMSG_DECLARA(botones_msg_salir);  // 74695 "Salir" / "Exit"

#endif  // CATALOGS_BOTONES_MSG_H
