// Catalog file "rkfecha.msg": messages of the date module.
#ifndef CATALOGS_RKFECHA_MSG_H
#define CATALOGS_RKFECHA_MSG_H

#include "catmsg.h"

CATMSG_DECLARA(rkfecha_msg_texto_mes_incorrecto);     // 39631 "Texto del mes incorrecto."
CATMSG_DECLARA(rkfecha_msg_texto_dia_incorrecto);     // 39632 "Texto del día incorrecto."
CATMSG_DECLARA(rkfecha_msg_longitud_fecha);           // 39633 "Error en la longitud de la fecha. ...: %s"
CATMSG_DECLARA(rkfecha_msg_fecha_no_numerica);        // 39634 "Error en la introducción de la fecha. ..."
CATMSG_DECLARA(rkfecha_msg_dia_de_mes_de_anyo);       // 39635 "%d de %s de %d"
CATMSG_DECLARA(rkfecha_msg_dia_de_mes);               // 39636 "%d de %s"

#endif  // CATALOGS_RKFECHA_MSG_H
