// Catalog file "plumytam.msg": pen thicknesses and text sizes of the plans.
#ifndef CATALOGS_PLUMYTAM_MSG_H
#define CATALOGS_PLUMYTAM_MSG_H

#include "catmsg.h"

CATMSG_DECLARA(plumytam_msg_pluma_muy_fina);        // 74764 "Muy fina"
CATMSG_DECLARA(plumytam_msg_pluma_fina);            // 59371 "Fina"
CATMSG_DECLARA(plumytam_msg_pluma_normal);          // 364772 "Normal"
CATMSG_DECLARA(plumytam_msg_pluma_gruesa);          // 59372 "Gruesa"
CATMSG_DECLARA(plumytam_msg_pluma_muy_gruesa);      // 74768 "Muy gruesa"
CATMSG_DECLARA(plumytam_msg_tamanyo_muy_pequenyo);  // 47117 "Muy pequeño"
CATMSG_DECLARA(plumytam_msg_tamanyo_pequenyo);      // 47118 "Pequeño"
CATMSG_DECLARA(plumytam_msg_tamanyo_normal);        // 156828 "Normal"
CATMSG_DECLARA(plumytam_msg_tamanyo_grande);        // 47119 "Grande"
CATMSG_DECLARA(plumytam_msg_tamanyo_muy_grande);    // 32348 "Muy grande"

#endif  // CATALOGS_PLUMYTAM_MSG_H
