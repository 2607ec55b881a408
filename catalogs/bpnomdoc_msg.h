// Catalog file "bpnomdoc.msg": names of the construction documents of a project.
#ifndef CATALOGS_BPNOMDOC_MSG_H
#define CATALOGS_BPNOMDOC_MSG_H

#include "catmsg.h"

CATMSG_DECLARA(bpnomdoc_msg_libro_del_edificio);             // 34685 "Libro del edificio"
CATMSG_DECLARA(bpnomdoc_msg_calendario_de_mantenimiento);    // 34686 "Calendario de mantenimiento"
CATMSG_DECLARA(bpnomdoc_msg_plan_control_calidad);           // 34687 "Plan de Control de Calidad"
CATMSG_DECLARA(bpnomdoc_msg_fichas_control_calidad);         // 224467 "Fichas de control de calidad ..."

#endif  // CATALOGS_BPNOMDOC_MSG_H
