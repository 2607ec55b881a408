// Catalog file "lanzaservicio.msg": messages of the installation and start of services.
#ifndef CATALOGS_LANZASERVICIO_MSG_H
#define CATALOGS_LANZASERVICIO_MSG_H

#include "catmsg.h"

CATMSG_DECLARA(lanzaservicio_msg_requiere_administrador);  // 114984 service %s needs administrator rights
CATMSG_DECLARA(lanzaservicio_msg_no_iniciado);             // 114985 service %s (%s) could not be started

#endif
