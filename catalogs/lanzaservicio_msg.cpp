/*
 * Defines two messages about services: one that needs administrator rights and one that did not
 * start.
 */
#include "lanzaservicio_msg.h"

CATMSG_MENSAJE(lanzaservicio_msg_requiere_administrador, "lanzaservicio.msg", 4, 114984,
               u"Es necesario realizar cambios en la instalación del servicio %s. Para ello debe ejecutar el "
               u"programa con privilegios de administrador.",
               u"Changes have to be carried out in the installation of the service %s. To do so, the program must "
               u"be executed with administrator privileges.");
// Has two %s where the message above has one, so the arguments of the two are not interchangeable.
CATMSG_MENSAJE(lanzaservicio_msg_no_iniciado, "lanzaservicio.msg", 59, 114985,
               u"El servicio %s (%s) no ha podido ser iniciado.",
               u"It has not been possible to initiate the service %s (%s).");
