/*
 * Defines the errors shown for dates that cannot be read, the patterns for writing a date and the
 * words for lengths of time. Several texts are format strings, so the caller's arguments must
 * agree with them in type and order in both languages.
 */
#include "rkfecha_msg.h"

CATMSG_MENSAJE(rkfecha_msg_texto_mes_incorrecto, "rkfecha.msg", 1, 39631, u"Texto del mes incorrecto.",
               u"Month text incorrect.");
CATMSG_MENSAJE(rkfecha_msg_texto_dia_incorrecto, "rkfecha.msg", 39, 39632, u"Texto del día incorrecto.",
               u"Day text incorrect.");
// The %s receives the expected date format as text.
CATMSG_MENSAJE(rkfecha_msg_longitud_fecha, "rkfecha.msg", 77, 39633,
               u"Error en la longitud de la fecha. El formato correcto es: %s",
               u"Date length error. The correct format is: %s");
CATMSG_MENSAJE(rkfecha_msg_fecha_no_numerica, "rkfecha.msg", 116, 39634,
               u"Error en la introducción de la fecha. Todos los elementos deben ser numéricos.",
               u"Error entering the date. All elements must be numeric.");
// Takes day, month name and year as integer, string, integer: 5, "mayo", 2024 gives "5 de mayo de
// 2024". The English text keeps that order, so the same arguments serve both.
CATMSG_MENSAJE(rkfecha_msg_dia_de_mes_de_anyo, "rkfecha.msg", 155, 39635, u"%d de %s de %d", u"%d / %s / %d");
CATMSG_MENSAJE(rkfecha_msg_dia_de_mes, "rkfecha.msg", 193, 39636, u"%d de %s", u"%d / %s");
CATMSG_MENSAJE(rkfecha_msg_anyo_incorrecto, "rkfecha.msg", 231, 39637, u"El año es incorrecto.",
               u"The year is incorrect.");
// These four are bare unit names; the later entries for the same units include the quantity.
CATMSG_MENSAJE(rkfecha_msg_dias, "rkfecha.msg", 275, 59066, u"días", u"days");
CATMSG_MENSAJE(rkfecha_msg_semanas, "rkfecha.msg", 315, 38087, u"semanas", u"weeks");
CATMSG_MENSAJE(rkfecha_msg_meses, "rkfecha.msg", 353, 38088, u"meses", u"months");
CATMSG_MENSAJE(rkfecha_msg_anyos, "rkfecha.msg", 393, 39669, u"años", u"years");
// The quantity is a %s, so it must be passed as text already formatted, not as an integer.
CATMSG_MENSAJE(rkfecha_msg_n_dias, "rkfecha.msg", 433, 318772, u"%s días", u"%s days");
CATMSG_MENSAJE(rkfecha_msg_n_semanas, "rkfecha.msg", 469, 42213, u"%s semanas", u"%s weeks");
CATMSG_MENSAJE(rkfecha_msg_n_meses, "rkfecha.msg", 505, 34594, u"%s meses", u"%s months");
CATMSG_MENSAJE(rkfecha_msg_n_anyos, "rkfecha.msg", 543, 318775, u"%s años", u"%s years");
// The singular keeps the %s as well: the caller passes "1" and chooses between this form and the
// plural.
CATMSG_MENSAJE(rkfecha_msg_un_dia, "rkfecha.msg", 579, 318776, u"%s día", u"%s day");
CATMSG_MENSAJE(rkfecha_msg_una_semana, "rkfecha.msg", 617, 318777, u"%s semana", u"%s week");
CATMSG_MENSAJE(rkfecha_msg_un_mes, "rkfecha.msg", 655, 318778, u"%s mes", u"%s month");
CATMSG_MENSAJE(rkfecha_msg_un_anyo, "rkfecha.msg", 693, 318779, u"%s año", u"%s year");
