/*
 * Defines the text that offers to stop showing a message, in both languages.
 */
#include "dlginfo2_msg.h"

CATMSG_MENSAJE(dlginfo2_msg_no_mostrar_otra_vez, "dlginfo2.msg", 4, 182104, u"No mostrar este mensaje otra vez",
               u"Do not show this message again");
