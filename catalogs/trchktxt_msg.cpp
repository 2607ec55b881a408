/*
 * Defines the findings reported when a translated text is checked: masks that differ or are
 * malformed, tabs and repeated spaces.
 */
#include "trchktxt_msg.h"

// Takes both masks as strings, in the same order in either language.
CATMSG_MENSAJE(trchktxt_msg_mascaras_no_coinciden, "trchktxt.msg", 4, 190671, u"No coinciden las máscaras: '%s' y '%s'",
               u"Masks '%s' and '%s' do not coincide");
CATMSG_MENSAJE(trchktxt_msg_tabuladores, "trchktxt.msg", 30, 190672, u"El texto incluye tabuladores.",
               u"The text includes tabs.");
// Its % is literal and is followed by a parenthesis, so this text is not a valid printf format.
CATMSG_MENSAJE(trchktxt_msg_mascara_incorrecta, "trchktxt.msg", 56, 190673,
               u"La máscara tiene un formato incorrecto (revisar %).", u"The mask has an incorrect format (check %).");
CATMSG_MENSAJE(trchktxt_msg_espacios_consecutivos, "trchktxt.msg", 83, 190674,
               u"El texto incluye espacios consecutivos.", u"The text includes consecutive spaces.");
// One text for every language.
CATMSG_MENSAJE(trchktxt_msg_dos_tipos_de_mascara, "trchktxt.msg", 109, 390202,
               u"El texto usa los dos tipos de máscara (ANSI C y dollar).", nullptr);
