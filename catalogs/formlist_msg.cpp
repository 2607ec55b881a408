/*
 * Defines the texts a report gives when its content does not fit the paper, plus the word for
 * page. An entry ties a symbol to its catalog file, two numbers, the Spanish text and the English
 * one.
 */
#include "formlist_msg.h"

// Adjacent literals are joined with nothing between them, so a piece that ends in mid-sentence
// must keep its trailing space. The comma after "una." ends the Spanish text and starts the
// English one.
CATMSG_MENSAJE(formlist_msg_tabla_una_fila_cortada, "formlist.msg", 1, 80492,
               u"Se ha creado una tabla con una única fila de datos que contiene muchas líneas. Como no se pueden "
               u"cortar las filas de la tabla y ésta contiene más líneas que las disponibles en el papel, la tabla "
               u"va a salir cortada. Para resolverlo se recomienda definir varias filas que contengan una línea cada "
               u"una.",
               u"You have created a table with only one row of data that has too many lines. As it is not possible "
               u"to split the rows of the table and as there are more lines than available on a page, the table "
               u"will print cutoff. To resolve this problem it is suggested that various rows, each containing one "
               u"line, be defined.");
CATMSG_MENSAJE(formlist_msg_bloque_partido, "formlist.msg", 102, 80493, u"BLOQUE PARTIDO", u"SPLIT BLOCK");
CATMSG_MENSAJE(formlist_msg_recuadro_muy_grande, "formlist.msg", 140, 80494, u"Texto con recuadro muy grande",
               u"Text with very large border");
CATMSG_MENSAJE(formlist_msg_area_insuficiente, "formlist.msg", 178, 80495,
               u"El área de impresión disponible no es lo suficientemente grande para poder sacar el listado. Esto "
               u"puede ser debido a que, o bien está usando un tamaño de hoja muy pequeño, o ha fijado en la hoja "
               u"unos márgenes muy grandes.",
               u"The area selected is not large enough for the report. The problem could be one of the following, "
               u"either the page size is too small or the margins are too large.");
// Its number, 74929, lies outside the run 80492 to 80495 of the entries above, so a number cannot
// be worked out from its position.
CATMSG_MENSAJE(formlist_msg_pagina, "formlist.msg", 250, 74929, u"Página", u"Page");
