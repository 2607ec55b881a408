// Table engine of the listing formatter: the table model read from the
// markup, its measuring, and the partitions it hands back. Internal to the
// listings (the formatter calls it; tests reach it through the static core).
#ifndef LISTINGS_FORMTABL_INT_H
#define LISTINGS_FORMTABL_INT_H

#include "listvec.h"
#include "ravotipos.h"

// Kinds of column grouping.
#define AGRUP_NORMAL 0u      // titled, kept whole in one partition
#define AGRUP_PARTIBLE 1u    // titled, may be split over partitions
#define AGRUP_SIN_TITULO 2u  // untitled: only keeps its columns together

// Parts of a table as they are rendered.
#define PARTE_CABECERA 0u
#define PARTE_FILAS 1u
#define PARTE_PIE 2u

// Bounds of what a table may ask for: the markup is outside input, and a
// header of huge sizes or a line far down a cell must not exhaust memory.
#define FORMTABL_MAX_CELDAS (1u << 22)
#define FORMTABL_MAX_FILAS (1u << 20)
#define FORMTABL_MAX_COLUMNAS 65535u  // every header and trailing column takes a character of the line
#define FORMTABL_MAX_LINEAS_CELDA 65535u
// Labels one table may hold: a grouping text puts one in every column it spans.
#define FORMTABL_MAX_ROTULOS (1u << 20)
// What a table may render: its partitions repeat the header rows and
// columns, and a grid over a large empty table costs the markup a few bytes;
// beyond this many characters per byte of its markup (or the floor) it is refused.
#define FORMTABL_CARACTERES_POR_BYTE 1024u
#define FORMTABL_MIN_CARACTERES (1u << 20)

#pragma pack(push, 1)

// One line of text in a cell.
typedef struct rotulo_t {
    u16 es_texto;          // 1 text (T, B, G and fillers), 0 number (N)
    u32 justif;            // justification code
    char* cadena;          // owned; NULL only for the fillers of a grouping text
    u32 longitud;          // characters of cadena, 0 when NULL
    u32 posicion;          // line of the cell, from 0
    u16 es_agrupacion;     // 1 for a grouping text and its fillers
    u16 es_texto_partido;  // 1 when the grouping text may be broken (B)
} rotulo_t;

typedef struct celda_t {
    PunteroConTipo rotulos;  // rotulo_t*, in the order they were put
    u16 solo_agrupacion;     // 1: only grouping labels; the column measuring skips it
    u32 numRotulosCelda;     // lines of the cell: highest label position + 1
} celda_t;

// A border line: covers columns (rows) comienzo to final - 1 on a boundary.
typedef struct recuadro_t {
    u16 horizontal;  // 1 horizontal (on a row boundary), 0 vertical
    u32 fila_o_col;  // the boundary
    u32 comienzo;
    u32 final;
} recuadro_t;

typedef struct ColumnasAgrupadas_t {
    u32 tipo_agrup;         // AGRUP_NORMAL, AGRUP_PARTIBLE or AGRUP_SIN_TITULO
    char* titulo_columnas;  // owned; NULL for AGRUP_SIN_TITULO
    u32 justif;             // of the title (RAVOLIST_PUNTO for the untitled kind)
    u32 fila;               // header row of the title; RV_ULONG_MAX untitled
    u32 columna_inicial;
    u32 columna_final;      // inclusive
    u16 vacia;              // 1 until text is found in one of its data columns
} ColumnasAgrupadas_t;

// Working record of one column while it is measured.
typedef struct datos_columna_t {
    u32 max_longit;
    u32 num_cars_antes_del_punto;
    u32 num_cars_despues_del_punto;
    u16 punto;
    u32 ancho_columna;
    u32 margen_izquierdo;
    u32 margen_derecho;
} datos_columna_t;

// Data rows (counted from the first data row) kept together on one page.
typedef struct agrupacion_filas_t {
    u32 fila_inicial;
    u32 fila_final;  // inclusive
} agrupacion_filas_t;

typedef struct tabla_t {
    u32 justif;
    u32 cabecera_filas;
    u32 filas;
    u32 pie_filas;
    u32 cabecera_columnas;
    u32 columnas;
    u32 pie_columnas;
    u32 total_filas;
    u32 total_columnas;
    u32 total;                 // total_filas * total_columnas
    ArrayULong altura_filas;   // lines of each row
    ArrayULong ancho_columnas; // characters of each column
    PunteroConTipo celdas;     // celda_t*, row by row; a NULL slot is an empty cell
    PunteroConTipo recuadros;  // recuadro_t*, in command order
    CADENA titulo;             // NULL until a title block is read
    PunteroConTipo col_agrup;  // ColumnasAgrupadas_t*; a NULL slot keeps the number of a refused one
} tabla_t;

// One partition of a formatted table, as the pagination engine places it.
typedef struct tabla_listado_t {
    CADENA titulo;               // title lines (first rendered partition only), or NULL
    CADENA cabecera_tabla;       // lines of the header rows
    PunteroConTipo filas_tabla;  // one CADENA per data row (empty when the row has nothing here)
    CADENA pie_tabla;            // lines of the trailing rows
    char* linea_cierre;          // bottom border, or NULL
    u32 num_lineas;              // every line above, closing line included
} tabla_listado_t;

#pragma pack(pop)

static_assert(sizeof(rotulo_t) == 26, "rotulo_t layout");
static_assert(sizeof(celda_t) == 14, "celda_t layout");
static_assert(sizeof(recuadro_t) == 14, "recuadro_t layout");
static_assert(sizeof(ColumnasAgrupadas_t) == 30, "ColumnasAgrupadas_t layout");
static_assert(sizeof(datos_columna_t) == 26, "datos_columna_t layout");
static_assert(sizeof(agrupacion_filas_t) == 8, "agrupacion_filas_t layout");
static_assert(sizeof(tabla_t) == 88, "tabla_t layout");
static_assert(sizeof(tabla_listado_t) == 44, "tabla_listado_t layout");

// Reads the table whose ESC C T stands at *indice, lays it out and appends
// its partitions (tabla_listado_t*, new) to tabla_formateada and its row
// groups (agrupacion_filas_t*, new) to agrupacion_filas. *indice is left on
// the ESC F T (or at the number of strings when there is none). Returns 1
// when laid out, 0 when dropped (too wide for a paper that may not grow, or a
// table the engine refuses).
u16 formtabl_FormateaTabla(u32* indice, u32 num_columnas, CADENA cadenas_sin_formatear,
                           PunteroConTipo tabla_formateada, PunteroConTipo agrupacion_filas,
                           u16 redim_al_ancho_de_la_tabla, u32* ancho);

// Frees a partition and everything in it; *tabla becomes NULL. Also the
// destructor of a partition array ((arr_destructor_t)formtabl_DestruyeTablaListado).
void formtabl_DestruyeTablaListado(tabla_listado_t** tabla);

// ---- Steps of the engine, for the tests ----

// new: the table record of the header strings at *indice (justification and
// six numbers; *indice moves past them), empty; NULL when the sizes are refused.
tabla_t* formtabl_lee_cabecera(u32* indice, CADENA cadenas);
// Reads body commands from *indice up to ESC F T (left on it) into tabla;
// tabla NULL reads them without effect. CIERTO when the end string was found.
bool_t formtabl_lee_cuerpo(tabla_t* tabla, u32* indice, CADENA cadenas, PunteroConTipo agrupacion_filas_opc);
// Measures columns, grouping titles and texts and rows; FALSO when a column
// does not fit the paper and the paper may not grow (after the warning).
bool_t formtabl_mide(tabla_t* tabla, u32 num_columnas, u16 redim);
// Frees the table and sets *tabla to NULL.
void formtabl_destruye_tabla(tabla_t** tabla);
// Cells and rows set aside for tables on this thread so far: what the engine
// spends on a table's declared sizes, whatever its markup holds.
u64 formtabl_trabajo_reservado(void);

// lent: cell (fila, columna), NULL when empty or outside the table.
celda_t* formtabl_celda(const tabla_t* tabla, u32 fila, u32 columna);
// lent: the cell's label on that line, NULL when it has none.
rotulo_t* i_buscaRotulo(const celda_t* celda, u32 posicion);
// new array (arr_DestruyeBOOL) of total_columnas flags: 1 for a data column
// without text in the data rows (and for every header and trailing column).
ArrayBOOL formtabl_columnas_vacias(tabla_t* tabla);

#endif  // LISTINGS_FORMTABL_INT_H
