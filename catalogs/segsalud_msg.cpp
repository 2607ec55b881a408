/*
 * Defines the title of the risk prevention sheets, in Spanish only.
 */
#include "segsalud_msg.h"

CATMSG_MENSAJE(segsalud_msg_fichas_prevencion_riesgos, "segsalud.msg", 1, 151436, u"Fichas de prevención de riesgos",
               nullptr);
