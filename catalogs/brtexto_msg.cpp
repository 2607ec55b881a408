/*
 * Supplies wall, cladding and finish descriptions, plus a few project and evaluation texts, as
 * pairs of catalog functions. Each text is joined to its "<number>" prefix at compile time. The
 * first call of a _u function resolves the language slots into a static object; the first call of
 * its 8-bit partner runs the _u function and converts what it gives, so both forms come from the
 * same literals. Later calls only copy stored pointers into the caller's table, so the functions
 * can be called in any order.
 */
#include "brtexto_msg.h"

// Conversion to 8 bits works word by word: in a code page without á only "fábrica" is escaped, its
// 7 characters giving "FFFF" plus 28 hex digits, low byte first ("6600e100..."); the other words
// stay readable.
CATMSG_MENSAJE(brtexto_msg_aislamiento_fijado_fabrica, "brtexto.msg", 1, 37731,
               u"Con aislamiento fijado a la fábrica",
               u"With insulation fixed to the masonry");
CATMSG_MENSAJE(brtexto_msg_aislamiento_entre_montantes, "brtexto.msg", 15, 37732,
               u"Con aislamiento entre montantes",
               u"With insulation between studs");
CATMSG_MENSAJE(brtexto_msg_aislamiento_entre_placas, "brtexto.msg", 29, 37733,
               u"Con aislamiento entre placas",
               u"With insulation between boards");
CATMSG_MENSAJE(brtexto_msg_trasdosado_directo_con_aislamiento, "brtexto.msg", 43, 37734,
               u"trasdosado directo con aislamiento incorporado",
               u"direct cladding with incorporated insulation");
CATMSG_MENSAJE(brtexto_msg_trasdosado_autoportante, "brtexto.msg", 59, 37735,
               u"trasdosado autoportante",
               u"self-supporting cladding");
CATMSG_MENSAJE(brtexto_msg_placas_yeso_laminado, "brtexto.msg", 75, 37736,
               u"Placas de yeso laminado",
               u"Laminated plasterboards");
// The number counts as part of the first word, so where á does not fit the whole of
// "<37737>Fábrica" is escaped, digits included.
CATMSG_MENSAJE(brtexto_msg_paredes_fabrica, "brtexto.msg", 91, 37737, u"Fábrica", nullptr);
CATMSG_MENSAJE(brtexto_msg_capa_drenante, "brtexto.msg", 103, 37738, u"Capa drenante", nullptr);
CATMSG_MENSAJE(brtexto_msg_trasdosado_directo, "brtexto.msg", 117, 37739, u"trasdosado directo", nullptr);
CATMSG_MENSAJE(brtexto_msg_hoja_interior, "brtexto.msg", 131, 37740, u"Hoja interior", nullptr);
CATMSG_MENSAJE(brtexto_msg_pared_fabrica_una_hoja, "brtexto.msg", 147, 37741, u"Una hoja", nullptr);
CATMSG_MENSAJE(brtexto_msg_terrazo, "brtexto.msg", 163, 37742, u"Terrazo", u"Terrazzo");
CATMSG_MENSAJE(brtexto_msg_piedra_natural, "brtexto.msg", 181, 37743, u"Piedra natural", u"Natural stone");
CATMSG_MENSAJE(brtexto_msg_placas_fijadas_con_anclajes, "brtexto.msg", 199, 37744,
               u"Placas fijadas con anclajes mecánicos",
               u"Panels fixed with mechanical anchors");
CATMSG_MENSAJE(brtexto_msg_baldosa_ceramica, "brtexto.msg", 215, 37745, u"Baldosa cerámica", u"Ceramic tile");
CATMSG_MENSAJE(brtexto_msg_baldosas_ceramicas, "brtexto.msg", 233, 37746, u"Baldosas cerámicas", u"Ceramic tiles");
CATMSG_MENSAJE(brtexto_msg_enfoscado, "brtexto.msg", 249, 37747, u"Enfoscado", u"Render");
CATMSG_MENSAJE(brtexto_msg_yeso, "brtexto.msg", 269, 37748, u"Yeso", u"Plaster");
CATMSG_MENSAJE(brtexto_msg_enfoscado_de_cemento, "brtexto.msg", 289, 37749, u"Enfoscado de cemento", u"Cement render");
// The prefix length follows the number: "<284063>" takes 8 characters, where the five-digit
// messages take 7.
CATMSG_MENSAJE(brtexto_msg_cara_vista, "brtexto.msg", 307, 284063, u"Cara vista", u"Visible");
CATMSG_MENSAJE(brtexto_msg_para_revestir, "brtexto.msg", 325, 37751, u"Para revestir", u"To be covered");
CATMSG_MENSAJE(brtexto_msg_carpinteria_exterior, "brtexto.msg", 341, 37752,
               u"Carpintería exterior",
               u"External carpentry");
CATMSG_MENSAJE(brtexto_msg_aplacado_ceramico, "brtexto.msg", 359, 37753, u"Aplacado cerámico", u"Ceramic panelling");
// Both texts keep one %s, so the same single argument suits either language. Quotes and % are
// separators that stay plain, and "s" is a word of its own, so escaping a neighbouring word leaves
// the placeholder intact.
CATMSG_MENSAJE(brtexto_msg_sistema_resinas_termoendurecibles, "brtexto.msg", 375, 37754,
               u"Sistema '%s' de panel de resinas termoendurecibles",
               u"'%s' system with thermosetting resin panel");
CATMSG_MENSAJE(brtexto_msg_mortero_monocapa, "brtexto.msg", 391, 37755, u"Mortero monocapa", u"Single layer mortar");
CATMSG_MENSAJE(brtexto_msg_revoco, "brtexto.msg", 407, 37756, u"Revoco", u"Lime mortar coating");
CATMSG_MENSAJE(brtexto_msg_sistema_trasdosado, "brtexto.msg", 427, 37757, u"Sistema", nullptr);
CATMSG_MENSAJE(brtexto_msg_nivel_calidad, "brtexto.msg", 441, 37758,
               u"Nivel de calidad general",
               u"General quality level");
CATMSG_MENSAJE(brtexto_msg_proyecto_ejecucion, "brtexto.msg", 459, 37759, u"Proyecto de ejecución", nullptr);
CATMSG_MENSAJE(brtexto_msg_evaluacion_proyecto, "brtexto.msg", 475, 37760,
               u"Evaluación de los datos introducidos",
               u"Evaluation of data entered");
CATMSG_MENSAJE(brtexto_msg_guarnecido_y_enlucido_de_yeso, "brtexto.msg", 493, 37761,
               u"Guarnecido y enlucido de yeso",
               nullptr);
// The slash and the blanks around it separate words, so they stay plain in the 8-bit text.
CATMSG_MENSAJE(brtexto_msg_yeso_proyectado, "brtexto.msg", 507, 37762,
               u"Yeso proyectado / Placa de yeso laminado",
               nullptr);
