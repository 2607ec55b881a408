// Internals of the listing formatter shared with its table engine (line
// primitives) and reached by the tests (the page engine).
#ifndef LISTINGS_FORMLIST_INT_H
#define LISTINGS_FORMLIST_INT_H

#include "formlist.h"
#include "formtabl_int.h"
#include "listvec.h"
#include "ravotipos.h"
#include "widgetry.h"

// Internal box code points: bytes of the ANSI code page that text rarely holds.
#define RAVOLIST_ESQ_SUP_IZQ '\x7F'
#define RAVOLIST_T_SUP '\x80'
#define RAVOLIST_ESQ_SUP_DCHA '\x81'
#define RAVOLIST_T_IZQ '\x8D'
#define RAVOLIST_CRUZ '\x8E'
#define RAVOLIST_T_DCHA '\x8F'
#define RAVOLIST_ESQ_INF_IZQ '\x90'
#define RAVOLIST_HORIZONTAL '\x97'
#define RAVOLIST_T_INF '\x9D'
#define RAVOLIST_ESQ_INF_DCHA '\x9E'
#define RAVOLIST_VERTICAL '\xA6'

// Justification codes.
#define RAVOLIST_IZQUIERDA 0u
#define RAVOLIST_CENTRADO 1u
#define RAVOLIST_DERECHA 2u
#define RAVOLIST_SIN_CAMBIO 3u
#define RAVOLIST_PUNTO 4u  // numbers aligned on their decimal point (table number cells)

// ---- Line primitives ----

// Word wrap: appends to parrafo the lines of cadena broken at blanks into
// lines of at most num_columnas characters, each justified by justif. A run
// of blanks survives while its words share a line; a word longer than the
// width is cut to the width and its rest dropped.
void i_parte_en_lineas(const char* cadena, CADENA parrafo, u32 num_columnas, u32 justif);
// Appends linea justified in the width: 0 and 3 unchanged, 1 centred (odd
// blank on the right), 2 right; any other code is reported and appends nothing.
void i_justifica_linea(const char* linea, CADENA parrafo, u32 num_columnas, u32 justif);
// A text line: unchanged when it fits, else wrapped left-justified.
void i_formatea_linea(u32 longitud, u32 num_columnas, const char* cadena, CADENA parrafo);
// Reads the string at *indice as a decimal number the way atoi does and moves
// *indice one string on. A negative number or one beyond 2147483647 is
// reported ("valor >= 0", "valor <= LONG_MAX") and gives 0 and FALSO, as does
// an index past the strings ("*indice<num_cadenas_sin_formato", index left).
bool_t i_lee_numero(u32* indice, CADENA cadenas, u32* valor);
// Appends espacios blanks then 0x97 up to anchura characters; espacios above
// anchura is reported and appends nothing.
void i_mete_linea_horizontal(CADENA destino, u32 anchura, u32 espacios);
// CIERTO for a rule line: at least one 0x97 and no ASCII letter or digit.
bool_t i_es_linea_separadora(const char* linea);

// ---- Page engine ----

#pragma pack(push, 1)
// The pagination record of one formatting call.
typedef struct elementos_listado_t {
    CADENA cabecera;           // page-header lines, or NULL
    CADENA pie;                // page-footer lines, the page-number line last, or NULL
    u32 num_filas;             // page height; FORMLIST_SIN_PAGINAR: unpaged
    u32 num_columnas;          // line width
    u32 num_filas_que_llevo;   // lines on the current page, header and footer included
    u32 num_pagina;            // from 1
    u16 cabecera_una_vez;      // the header goes on one page only
    u16 pagina_forzada;        // a line was forced onto a page the header and footer fill
} elementos_listado_t;
#pragma pack(pop)
static_assert(sizeof(elementos_listado_t) == 36, "elementos_listado_t layout");

void i_inicializa_elementos_listado(elementos_listado_t* elem, u32 num_filas, u32 num_columnas);
void i_libera_elementos_listado(elementos_listado_t* elem);
i32 i_num_filas_disponibles(elementos_listado_t* elem);
// Page break: nothing on an empty page; else filler lines, footer, next number.
void i_salto_pagina(CADENA salida, elementos_listado_t* elem);
// Renews the page-number line of the footer (nuevo: the footer has just been
// set with its own lines only; a rule goes in first when it has none).
void i_actualiza_pie(elementos_listado_t* elem, bool_t nuevo);
// Places lines split freely over pages.
void i_mete_filas(CADENA salida, elementos_listado_t* elem, CADENA nuevas);
// Places lines on one page, or split after the warning when no page holds them.
void i_mete_bloque(CADENA salida, elementos_listado_t* elem, CADENA nuevas);
// Places the partitions of a table (en_bloque: appended whole, not counted).
void i_mete_tabla(dialogo_t* padre, CADENA salida, elementos_listado_t* elem, PunteroConTipo particiones,
                  PunteroConTipo agrupaciones, u16 en_bloque);
// Lines a partition needs before it may start on a page.
u32 i_filas_minimas_comienzo(const tabla_listado_t* particion, PunteroConTipo agrupaciones);

#endif  // LISTINGS_FORMLIST_INT_H
