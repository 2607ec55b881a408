/*
 * Defines two titles of health and safety studies, in Spanish with no English text.
 */
#include "cte_msg.h"

CATMSG_MENSAJE(cte_msg_estudio_basico_seguridad_salud, "cte.msg", 1331, 50907,
               u"Estudio Básico de Seguridad y Salud", nullptr);
CATMSG_MENSAJE(cte_msg_estudio_seguridad_salud, "cte.msg", 1347, 50909, u"Estudio de seguridad y salud", nullptr);
