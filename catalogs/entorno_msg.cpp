/*
 * Defines the heading for reports, in Spanish and in English.
 */
#include "entorno_msg.h"

CATMSG_MENSAJE(entorno_msg_listados, "entorno.msg", 5846, 139010, u"Listados", u"Reports");
