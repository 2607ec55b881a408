/*
 * Defines the title of the use and maintenance manual, in Spanish only.
 */
#include "usoymant_msg.h"

CATMSG_MENSAJE(usoymant_msg_manual_de_uso_y_mantenimiento, "usoymant.msg", 1, 168785,
               u"Manual de Uso y Mantenimiento", nullptr);
