/*
 * Gives each weekday its own pair of catalog functions, so a caller picks the day by function.
 */
#include "calendario_msg.h"

// ---- Weekdays ----
CATMSG_MENSAJE(calendario_msg_lunes, "calendario.msg", 561, 38115, u"Lunes", u"Monday");
CATMSG_MENSAJE(calendario_msg_martes, "calendario.msg", 601, 38116, u"Martes", u"Tuesday");
CATMSG_MENSAJE(calendario_msg_miercoles, "calendario.msg", 641, 38117, u"Miércoles", u"Wednesday");
CATMSG_MENSAJE(calendario_msg_jueves, "calendario.msg", 681, 38118, u"Jueves", u"Thursday");
CATMSG_MENSAJE(calendario_msg_viernes, "calendario.msg", 721, 38119, u"Viernes", u"Friday");
// Saturday and Sunday are numbered 33467 and 33468, outside the 38115 to 38119 run, so numbers
// cannot be computed from a weekday index.
CATMSG_MENSAJE(calendario_msg_sabado, "calendario.msg", 761, 33467, u"Sábado", u"Saturday");
CATMSG_MENSAJE(calendario_msg_domingo, "calendario.msg", 803, 33468, u"Domingo", u"Sunday");
