/*
 * Defines the message that a table too wide for the paper is left out.
 */
#include "formtabl_msg.h"

CATMSG_MENSAJE(formtabl_msg_tabla_no_cabe, "formtabl.msg", 1, 80497,
               u"La tabla no cabe en el papel y no aparecerá en el listado. Imprima en un papel más ancho.",
               u"The table will not fit on the page, so it will not appear in the report. Print on wider paper.");
