/*
 * Joins each document name to its number at compile time and fills a caller's table with it on
 * request.
 */
#include "bpnomdoc_msg.h"

// With nullptr, the English slot and any slot falling back to it take the Spanish text.
CATMSG_MENSAJE(bpnomdoc_msg_libro_del_edificio, "bpnomdoc.msg", 4, 34685, u"Libro del edificio", nullptr);
CATMSG_MENSAJE(bpnomdoc_msg_calendario_de_mantenimiento, "bpnomdoc.msg", 22, 34686, u"Calendario de mantenimiento",
               u"Maintenance calendar");
CATMSG_MENSAJE(bpnomdoc_msg_plan_control_calidad, "bpnomdoc.msg", 52, 34687, u"Plan de Control de Calidad",
               u"Quality control plan");
CATMSG_MENSAJE(bpnomdoc_msg_fichas_control_calidad, "bpnomdoc.msg", 82, 224467,
               u"Fichas de control de calidad de la ejecución de la obra",
               u"Quality control files of the execution of the project");
