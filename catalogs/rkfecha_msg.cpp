#include "rkfecha_msg.h"

CATMSG_MENSAJE(rkfecha_msg_texto_mes_incorrecto, "rkfecha.msg", 1, 39631, u"Texto del mes incorrecto.",
               u"Month text incorrect.");
CATMSG_MENSAJE(rkfecha_msg_texto_dia_incorrecto, "rkfecha.msg", 39, 39632, u"Texto del día incorrecto.",
               u"Day text incorrect.");
CATMSG_MENSAJE(rkfecha_msg_longitud_fecha, "rkfecha.msg", 77, 39633,
               u"Error en la longitud de la fecha. El formato correcto es: %s",
               u"Date length error. The correct format is: %s");
CATMSG_MENSAJE(rkfecha_msg_fecha_no_numerica, "rkfecha.msg", 116, 39634,
               u"Error en la introducción de la fecha. Todos los elementos deben ser numéricos.",
               u"Error entering the date. All elements must be numeric.");
CATMSG_MENSAJE(rkfecha_msg_dia_de_mes_de_anyo, "rkfecha.msg", 155, 39635, u"%d de %s de %d", u"%d / %s / %d");
CATMSG_MENSAJE(rkfecha_msg_dia_de_mes, "rkfecha.msg", 193, 39636, u"%d de %s", u"%d / %s");
