// Catalog file "calendario.msg", shared by the calendar modules: names of
// weekdays (and further calendar texts as modules add them).
#ifndef CATALOGS_CALENDARIO_MSG_H
#define CATALOGS_CALENDARIO_MSG_H

#include "catmsg.h"

// ---- Weekdays ----
CATMSG_DECLARA(calendario_msg_domingo);    // 33468 "Domingo" / "Sunday"
CATMSG_DECLARA(calendario_msg_lunes);      // 38115 "Lunes" / "Monday"
CATMSG_DECLARA(calendario_msg_martes);     // 38116 "Martes" / "Tuesday"
CATMSG_DECLARA(calendario_msg_miercoles);  // 38117 "Miércoles" / "Wednesday"
CATMSG_DECLARA(calendario_msg_jueves);     // 38118 "Jueves" / "Thursday"
CATMSG_DECLARA(calendario_msg_viernes);    // 38119 "Viernes" / "Friday"
CATMSG_DECLARA(calendario_msg_sabado);     // 33467 "Sábado" / "Saturday"

#endif  // CATALOGS_CALENDARIO_MSG_H
