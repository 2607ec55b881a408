/*
 * Defines the names of five pen thicknesses and then five text sizes, both running from the least
 * to the greatest.
 */
#include "plumytam_msg.h"

CATMSG_MENSAJE(plumytam_msg_pluma_muy_fina, "plumytam.msg", 1, 74764, u"Muy fina", u"Very thin");
CATMSG_MENSAJE(plumytam_msg_pluma_fina, "plumytam.msg", 39, 59371, u"Fina", u"Thin");
// "Normal" exists twice, here as 364772 for pens and below as 156828 for sizes, so one can be
// reworded without touching the other.
CATMSG_MENSAJE(plumytam_msg_pluma_normal, "plumytam.msg", 77, 364772, u"Normal", u"Normal");
CATMSG_MENSAJE(plumytam_msg_pluma_gruesa, "plumytam.msg", 117, 59372, u"Gruesa", u"Thick");
CATMSG_MENSAJE(plumytam_msg_pluma_muy_gruesa, "plumytam.msg", 155, 74768, u"Muy gruesa", u"Very thick");
CATMSG_MENSAJE(plumytam_msg_tamanyo_muy_pequenyo, "plumytam.msg", 193, 47117, u"Muy pequeño", u"Very small");
CATMSG_MENSAJE(plumytam_msg_tamanyo_pequenyo, "plumytam.msg", 231, 47118, u"Pequeño", u"Small");
CATMSG_MENSAJE(plumytam_msg_tamanyo_normal, "plumytam.msg", 271, 156828, u"Normal", u"Normal");
CATMSG_MENSAJE(plumytam_msg_tamanyo_grande, "plumytam.msg", 309, 47119, u"Grande", u"Large");
CATMSG_MENSAJE(plumytam_msg_tamanyo_muy_grande, "plumytam.msg", 349, 32348, u"Muy grande", u"Very large");
