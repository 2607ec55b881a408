/*
 * Defines the names of currencies and of their fractions, in Spanish and English. Singular and
 * plural are separate entries with their own symbol and numbers, so the code that shows one must
 * pick the form that suits the amount. Some currencies have a full name with the country in the
 * singular and a short plural without it, others have both forms in full. The entries stand in
 * rising order of their third argument, and every one has a text for both languages.
 */
#include "moneda_msg.h"

// Both languages use the same word here, yet both places are filled; an equal translation is not
// replaced by nullptr.
CATMSG_MENSAJE(moneda_msg_euros, "moneda.msg", 39, 124309, u"Euros", u"Euros");
CATMSG_MENSAJE(moneda_msg_euro, "moneda.msg", 75, 124310, u"Euro", u"Euro");
CATMSG_MENSAJE(moneda_msg_centimo, "moneda.msg", 111, 124311, u"céntimo", u"cent");
// Shares its English text, "cents", with centavos below, so an entry cannot be recognised by its
// English text. Refer to it by symbol.
CATMSG_MENSAJE(moneda_msg_centimos, "moneda.msg", 149, 124312, u"céntimos", u"cents");
CATMSG_MENSAJE(moneda_msg_centavo, "moneda.msg", 187, 124313, u"centavo", u"cents");
CATMSG_MENSAJE(moneda_msg_centavos, "moneda.msg", 225, 124314, u"centavos", u"cents");
// Case is part of the text: this short form starts in lower case, while the full name of the same
// currency, two entries below, starts with a capital.
CATMSG_MENSAJE(moneda_msg_dirham, "moneda.msg", 263, 124315, u"dirham", u"dirham");
CATMSG_MENSAJE(moneda_msg_dirhams, "moneda.msg", 297, 124316, u"dirhams", u"dirhams");
CATMSG_MENSAJE(moneda_msg_dirham_marroqui, "moneda.msg", 331, 124317, u"Dirham marroquí", u"Moroccan dirham");
CATMSG_MENSAJE(moneda_msg_dinar_argelino, "moneda.msg", 363, 124318, u"Dinar argelino", u"Algerian dinar");
CATMSG_MENSAJE(moneda_msg_dinares_argelinos, "moneda.msg", 397, 124319, u"dínares argelinos", u"algerian dinars");
// A plural without a country. The Colombian, Argentine, Mexican and Chilean pesos have a full
// singular but no plural of their own in this list; the Uruguayan peso has both.
CATMSG_MENSAJE(moneda_msg_pesos, "moneda.msg", 431, 124320, u"Pesos", u"Pesos");
CATMSG_MENSAJE(moneda_msg_peso_colombiano, "moneda.msg", 467, 124321, u"Peso colombiano", u"Colombian peso");
// Names no country either, whereas the Australian dollar further down has its own full plural.
CATMSG_MENSAJE(moneda_msg_dolares, "moneda.msg", 503, 124322, u"Dólares", u"Dollars");
CATMSG_MENSAJE(moneda_msg_dolar_americano, "moneda.msg", 535, 124323, u"Dólar americano", u"US dollar");
CATMSG_MENSAJE(moneda_msg_soles, "moneda.msg", 569, 124324, u"Soles", u"Soles");
CATMSG_MENSAJE(moneda_msg_nuevo_sol_peruano, "moneda.msg", 597, 124325, u"Nuevo Sol peruano", u"Peruvian Nuevo Sol");
CATMSG_MENSAJE(moneda_msg_kwanzas, "moneda.msg", 627, 124326, u"Kwanzas", u"Kwanzas");
CATMSG_MENSAJE(moneda_msg_kwanza_angoleno, "moneda.msg", 655, 124327, u"Kwanza angoleño", u"Angolan kwanza");
CATMSG_MENSAJE(moneda_msg_escudos, "moneda.msg", 685, 124328, u"Escudos", u"Escudos");
CATMSG_MENSAJE(moneda_msg_escudo_caboverdiano, "moneda.msg", 713, 124329, u"Escudo caboverdiano",
               u"Cape verdean escudo");
CATMSG_MENSAJE(moneda_msg_meticales, "moneda.msg", 747, 124330, u"Meticales", u"Meticais");
CATMSG_MENSAJE(moneda_msg_metical_mozambiqueno, "moneda.msg", 775, 124331, u"Metical mozambiqueño",
               u"Mozambican metical");
CATMSG_MENSAJE(moneda_msg_peso_argentino, "moneda.msg", 805, 124332, u"Peso argentino", u"Argentinean peso");
CATMSG_MENSAJE(moneda_msg_reales, "moneda.msg", 841, 124333, u"Reales", u"Reales");
CATMSG_MENSAJE(moneda_msg_real_brasileno, "moneda.msg", 869, 124334, u"Real brasileño", u"Brazilian real");
CATMSG_MENSAJE(moneda_msg_peso_mexicano, "moneda.msg", 899, 124335, u"Peso mexicano", u"Mexican peso");
CATMSG_MENSAJE(moneda_msg_peso_chileno, "moneda.msg", 935, 124336, u"Peso chileno", u"Chilean peso");
// The Central and West African CFA francs are two different currencies, so singular and plural
// exist for both. Merging them would lose which one an amount is in.
CATMSG_MENSAJE(moneda_msg_franco_cfa_central, "moneda.msg", 971, 124337, u"Franco CFA África Central",
               u"Central African CFA franc");
CATMSG_MENSAJE(moneda_msg_francos_cfa_central, "moneda.msg", 1001, 124338, u"Francos CFA África Central",
               u"Central African CFA francs");
CATMSG_MENSAJE(moneda_msg_franco_cfa_occidental, "moneda.msg", 1031, 124339, u"Franco CFA África Occidental",
               u"West African CFA franc");
CATMSG_MENSAJE(moneda_msg_francos_cfa_occidental, "moneda.msg", 1061, 124340, u"Francos CFA África Occidental",
               u"West African CFA francs");
CATMSG_MENSAJE(moneda_msg_lempira, "moneda.msg", 1091, 124341, u"Lempira", u"Lempira");
CATMSG_MENSAJE(moneda_msg_lempiras, "moneda.msg", 1119, 124342, u"Lempiras", u"Lempiras");
CATMSG_MENSAJE(moneda_msg_boliviano, "moneda.msg", 1147, 124343, u"Boliviano", u"Bolivian");
CATMSG_MENSAJE(moneda_msg_bolivianos, "moneda.msg", 1175, 124344, u"Bolivianos", u"Bolivians");
// The fourth argument jumps here from 124344 to 177415 while the third goes on in steps of 28, so
// neither can be derived from the other.
CATMSG_MENSAJE(moneda_msg_guarani, "moneda.msg", 1203, 177415, u"Guaraní", u"Guaraní");
CATMSG_MENSAJE(moneda_msg_guaranies, "moneda.msg", 1231, 177416, u"Guaraníes", u"Guaranís");
CATMSG_MENSAJE(moneda_msg_quetzal, "moneda.msg", 1259, 177417, u"Quetzal", u"Quetzal");
CATMSG_MENSAJE(moneda_msg_quetzales, "moneda.msg", 1287, 177418, u"Quetzales", u"Quetzals");
CATMSG_MENSAJE(moneda_msg_peso_uruguayo, "moneda.msg", 1315, 177419, u"Peso Uruguayo", u"Uruguayan Peso");
CATMSG_MENSAJE(moneda_msg_pesos_uruguayos, "moneda.msg", 1343, 177420, u"Pesos Uruguayos", u"Uruguayan Pesos");
// English has one word for singular and plural and Spanish has two, so both entries are needed
// although their English texts match.
CATMSG_MENSAJE(moneda_msg_yuan, "moneda.msg", 1371, 370530, u"Yuan", u"Yuan");
CATMSG_MENSAJE(moneda_msg_yuanes, "moneda.msg", 1399, 370531, u"Yuanes", u"Yuan");
CATMSG_MENSAJE(moneda_msg_esloti, "moneda.msg", 1427, 370579, u"Esloti", u"Zloty");
CATMSG_MENSAJE(moneda_msg_eslotis, "moneda.msg", 1455, 370580, u"Eslotis", u"Zlotys");
CATMSG_MENSAJE(moneda_msg_libra_esterlina, "moneda.msg", 1483, 371790, u"Libra esterlina", u"Pound");
CATMSG_MENSAJE(moneda_msg_libras_esterlinas, "moneda.msg", 1517, 371791, u"Libras esterlinas", u"Pounds sterling");
CATMSG_MENSAJE(moneda_msg_dolar_australiano, "moneda.msg", 1545, 371792, u"Dólar australiano", u"Australian dollar");
CATMSG_MENSAJE(moneda_msg_dolares_australianos, "moneda.msg", 1573, 371793, u"Dólares australianos",
               u"Australian dollars");
// The English plural is irregular, penny and pence, so it cannot be built by adding a letter to
// the singular.
CATMSG_MENSAJE(moneda_msg_penique, "moneda.msg", 1601, 371794, u"penique", u"penny");
CATMSG_MENSAJE(moneda_msg_peniques, "moneda.msg", 1637, 371795, u"peniques", u"pence");
CATMSG_MENSAJE(moneda_msg_ariary_malgache, "moneda.msg", 1673, 391903, u"Ariary malgache", u"Malagasy Ariary");
// A fraction of the ariary, one fifth of it. It has the same single form in both languages and no
// plural entry.
CATMSG_MENSAJE(moneda_msg_iraimbilanja, "moneda.msg", 1701, 391904, u"Iraimbilanja", u"Iraimbilanja");
CATMSG_MENSAJE(moneda_msg_rupia_mauricio, "moneda.msg", 1729, 391905, u"Rupia de Mauricio", u"Mauritian Rupee");
CATMSG_MENSAJE(moneda_msg_rupias_mauricio, "moneda.msg", 1757, 391906, u"Rupias de Mauricio", u"Mauritian Rupees");
// Another Spanish word for a hundredth, beside céntimo and centavo; unlike those two it is written
// with a capital.
CATMSG_MENSAJE(moneda_msg_centesimo, "moneda.msg", 1785, 391907, u"Centésimo", u"Cent");
CATMSG_MENSAJE(moneda_msg_centesimos, "moneda.msg", 1813, 391908, u"Centésimos", u"Cents");
