// The table of list and value file names that the resource-file classifier
// of the source-tree module compares against (a module of the static library).
#ifndef DEVENV_ADNOMLIS_INT_H
#define DEVENV_ADNOMLIS_INT_H

#include "ravotipos.h"

// Rows of the table: 0 .. ADNOMLIS_NUM_FICHEROS_LISTA - 1; one row is empty.
constexpr u32 ADNOMLIS_NUM_FICHEROS_LISTA = 117;
constexpr u32 ADNOMLIS_FILA_VACIA = 78;
// The mirkolda family's list.
constexpr u32 ADNOMLIS_FILA_LISTA_MIRKOLDA = 3;

// lent: the file name of a row; the empty row and rows beyond the table are
// reported twice (unexpected case, then an empty text) and give NULL.
const char* adnomlis_nombre_fichero_lista(u32 indice);

#endif
