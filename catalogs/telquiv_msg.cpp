/*
 * Defines three document titles; the first has an English text and the other two do not.
 */
#include "telquiv_msg.h"

CATMSG_MENSAJE(telquiv_msg_pliego_de_condiciones, "telquiv.msg", 8346, 83200, u"Pliego de condiciones",
               u"Specifications");
// The entry of "usoymant.msg" for this title differs in its capitals.
CATMSG_MENSAJE(telquiv_msg_manual_de_uso_y_mantenimiento, "telquiv.msg", 9086, 56895,
               u"Manual de uso y mantenimiento", nullptr);
CATMSG_MENSAJE(telquiv_msg_instrucciones_uso_y_mantenimiento, "telquiv.msg", 9104, 224465,
               u"Instrucciones para el uso y mantenimiento del edificio", nullptr);
