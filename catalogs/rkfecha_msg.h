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
CATMSG_DECLARA(rkfecha_msg_anyo_incorrecto);          // 39637 "El año es incorrecto."
CATMSG_DECLARA(rkfecha_msg_dias);                     // 59066 "días" (deadline units)
CATMSG_DECLARA(rkfecha_msg_semanas);                  // 38087 "semanas"
CATMSG_DECLARA(rkfecha_msg_meses);                    // 38088 "meses"
CATMSG_DECLARA(rkfecha_msg_anyos);                    // 39669 "años"
CATMSG_DECLARA(rkfecha_msg_n_dias);                   // 318772 "%s días" (durations)
CATMSG_DECLARA(rkfecha_msg_n_semanas);                // 42213 "%s semanas"
CATMSG_DECLARA(rkfecha_msg_n_meses);                  // 34594 "%s meses"
CATMSG_DECLARA(rkfecha_msg_n_anyos);                  // 318775 "%s años"
CATMSG_DECLARA(rkfecha_msg_un_dia);                   // 318776 "%s día"
CATMSG_DECLARA(rkfecha_msg_una_semana);               // 318777 "%s semana"
CATMSG_DECLARA(rkfecha_msg_un_mes);                   // 318778 "%s mes"
CATMSG_DECLARA(rkfecha_msg_un_anyo);                  // 318779 "%s año"

#endif  // CATALOGS_RKFECHA_MSG_H
