/*
 * Defines the 8-bit and UTF-16 catalog functions behind the exit caption.
 */
#include "botones_msg.h"

CATMSG_MENSAJE(botones_msg_salir, "botones.msg", 101, 74695, u"Salir", u"Exit");
