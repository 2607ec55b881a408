// Catalog file "cte.msg": texts of the building code shared by the applications.
#ifndef CATALOGS_CTE_MSG_H
#define CATALOGS_CTE_MSG_H

#include "catmsg.h"

CATMSG_DECLARA(cte_msg_estudio_basico_seguridad_salud);  // 50907 "Estudio Básico de Seguridad y Salud"
CATMSG_DECLARA(cte_msg_estudio_seguridad_salud);         // 50909 "Estudio de seguridad y salud"

#endif  // CATALOGS_CTE_MSG_H
