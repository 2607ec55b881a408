// Catalog file "segsalud.msg": texts of health and safety shared by the applications.
#ifndef CATALOGS_SEGSALUD_MSG_H
#define CATALOGS_SEGSALUD_MSG_H

#include "catmsg.h"

CATMSG_DECLARA(segsalud_msg_fichas_prevencion_riesgos);  // 151436 "Fichas de prevención de riesgos"

#endif  // CATALOGS_SEGSALUD_MSG_H
