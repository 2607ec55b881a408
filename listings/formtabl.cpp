// Table engine of the listing formatter: reads a table written in the listing
// markup, measures it, cuts it into partitions that fit the paper width and
// renders them with the formatter's box characters.
#include "formtabl_int.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "formlist_int.h"
#include "formtabl_msg.h"
#include "ravomem.h"
#include "ravomsgs.h"
#include "ravostr.h"
#include "rvassert.h"
#include "tolvano.h"

// Module label that goes with the source line in the reports raised here through comprueba and
// informa_vacio.
#define ETIQUETA_MODULO "formtabl.c (TOLVANO2.DLL)"

namespace {

// First byte of the control strings. ESC C U opens a title block, ESC F U closes it and ESC F T
// ends the table; strings in command position that start otherwise are read as commands.
constexpr char ESC = '\x1B';

// Reports a failed condition and hands the condition back, so a caller can report and decide in
// one expression. Callers join related checks with & instead of && so that each one that fails
// gets its own report.
bool comprueba(bool condicion, const char* texto, int linea)
{
    if (!condicion)
        error_interno(texto, ETIQUETA_MODULO, linea, 0);
    return condicion;
}
// A macro because __LINE__ must expand where the check is written; expanded inside comprueba it
// would give one line for all reports.
#define COMPRUEBA(condicion, texto) comprueba((condicion), (texto), __LINE__)

// By value: the records are packed, and std::max would bind references to their fields.
u32 mayor(u32 a, u32 b)
{
    return a > b ? a : b;
}

// The line comes from the caller, so the report points at the case that raised it and not at this
// function.
void informa_vacio(int linea)
{
    error_interno("", ETIQUETA_MODULO, linea, 0);
}

// The markup strings; a NULL element reads as an empty string.
struct Marcado {
    CADENA cadenas;
    // Count taken when the view is built. Reads are tested against it, so the array must not
    // shrink while a reader is at work.
    u32 num;

    const char* cad(u32 i) const
    {
        // An index past the end reads like a NULL element, so looking ahead in a truncated table
        // never leaves the array.
        const char* s = i < num ? arr_GetCADENA(cadenas, i) : nullptr;
        return s != nullptr ? s : "";
    }
};

// Callers count on the record coming back filled with zeros: Dibujo::particion sets titulo and
// linea_cierre only when there is one, and a new cell starts with no lines.
template <class T>
T* nuevo_registro()
{
    return static_cast<T*>(ravospy_nousar_calloc(1, sizeof(T)));
}

// T must be the type the record was made with, since its size is handed over when it is freed. The
// pointer goes through a local void* because a T** does not convert to void**.
template <class T>
void libera_registro(T** registro)
{
    void* p = *registro;
    ravospy_nousar_free_pp(&p, sizeof(T));
    *registro = nullptr;
}

// Replaces an owned string of a packed record (its address cannot be taken).
// The new string is made before the old one is freed: it is often made from it.
#define PON_CADENA(registro, campo, nueva)      \
    do {                                        \
        char* nueva_ = (nueva);                 \
        char* vieja_ = (registro)->campo;       \
        ravostr_destruye(&vieja_);              \
        (registro)->campo = nueva_;             \
    } while (0)

// ---- Justification letters ----

u32 lee_justificacion(const char* s)
{
    // Only the first letter counts. An empty string or an unknown letter is reported and read as
    // left, so the caller gets one of the four codes I, C, D or P stand for.
    if (!COMPRUEBA(s[0] != '\0', "strlen(cadena) > 0")) {
        informa_vacio(__LINE__);
        return RAVOLIST_IZQUIERDA;
    }
    switch (s[0]) {
        case 'I': return RAVOLIST_IZQUIERDA;
        case 'C': return RAVOLIST_CENTRADO;
        case 'D': return RAVOLIST_DERECHA;
        case 'P': return RAVOLIST_PUNTO;
        default: informa_vacio(__LINE__); return RAVOLIST_IZQUIERDA;
    }
}

// new: the text filled to ancho by its justification (a longer one is copied).
char* rellena(const char* texto, u32 ancho, u32 justif)
{
    // Left, no change and the number code share the default. The number code is not aligned on the
    // point here; alinea_numero does that, since it needs the measures of the whole column.
    switch (justif) {
        case RAVOLIST_CENTRADO: return cad_pad_cadena_centrada(texto, ancho, 1);
        case RAVOLIST_DERECHA: return cad_pad_cadena_izq(texto, ancho);
        default: return cad_pad_cadena(texto, ancho);
    }
}

// ---- Labels and cells ----

rotulo_t* nuevo_rotulo(const char* texto, u16 es_texto, u32 justif, u32 posicion, u16 es_agrupacion,
                       u16 es_texto_partido)
{
    auto* r = nuevo_registro<rotulo_t>();
    r->es_texto = es_texto;
    r->justif = justif;
    // A NULL text stays NULL with length 0: it marks a column that lies under a grouping's text.
    // The text is copied, so the label does not depend on the markup strings.
    r->cadena = texto != nullptr ? cad_copia_cadena(texto) : nullptr;
    r->longitud = texto != nullptr ? static_cast<u32>(std::strlen(texto)) : 0;
    r->posicion = posicion;
    r->es_agrupacion = es_agrupacion;
    r->es_texto_partido = es_texto_partido;
    return r;
}

// Destructor handed to arr_DestruyeEstructurasConTipo, which is why it takes a void**. Before
// freeing it checks that text and length agree: a NULL text must have length 0 and a text must
// have a length above 0.
void destruye_rotulo(void** p)
{
    auto* r = static_cast<rotulo_t*>(*p);
    if (r->cadena != nullptr)
        COMPRUEBA(r->longitud > 0, "(*lineaCelda)->longitud > 0");
    else
        COMPRUEBA(r->longitud == 0, "(*lineaCelda)->longitud == 0");
    PON_CADENA(r, cadena, nullptr);
    libera_registro(&r);
    *p = nullptr;
}

// Takes ownership of nuevo and frees the old text. The argument is complete before the call, so it
// may be built from r->cadena. Texts must be changed through here, or longitud, which the
// measuring relies on, would no longer match.
void rotulo_pon_texto(rotulo_t* r, char* nuevo)
{
    PON_CADENA(r, cadena, nuevo);
    r->longitud = nuevo != nullptr ? static_cast<u32>(std::strlen(nuevo)) : 0;
}

// The labels go before the cell, because the cell holds the array through which they are reached.
void destruye_celda(void** p)
{
    auto* c = static_cast<celda_t*>(*p);
    PunteroConTipo rotulos = c->rotulos;
    arr_DestruyeEstructurasConTipo(&rotulos, destruye_rotulo);
    libera_registro(&c);
    *p = nullptr;
}

// Cells are stored row by row. With 4 columns, row 2 and column 3 give 2 * 4 + 3 = 11, and 11 % 4
// gives the column back, which is how mide_columnas finds it.
u32 indice_celda(const tabla_t* t, u32 fila, u32 columna)
{
    return fila * t->total_columnas + columna;
}

// NULL means that nothing was ever written to the cell. Row and column are not tested here;
// callers must have checked them against the table's totals.
celda_t* celda_de(const tabla_t* t, u32 fila, u32 columna)
{
    return static_cast<celda_t*>(arr_GetPunteroConTipo(t->celdas, indice_celda(t, fila, columna)));
}

// The cell, made on first use: an absent cell is an empty one.
celda_t* celda_para_escribir(tabla_t* t, u32 fila, u32 columna)
{
    celda_t* c = celda_de(t, fila, columna);
    if (c == nullptr) {
        c = nuevo_registro<celda_t>();
        c->rotulos = arr_CreaPunteroConTipo(0);
        // From here on the table owns the cell and formtabl_destruye_tabla frees it.
        arr_SetPunteroConTipo(t->celdas, indice_celda(t, fila, columna), c);
    }
    return c;
}

u32 num_rotulos(const celda_t* c)
{
    return arr_NumElemsPuntero(c->rotulos);
}

// i counts labels in the order they are stored, which need not be the order of their lines. The
// line is in posicion; i_buscaRotulo searches by it.
rotulo_t* rotulo(const celda_t* c, u32 i)
{
    return static_cast<rotulo_t*>(arr_GetPunteroConTipo(c->rotulos, i));
}

// ocupadas_opc: the lines of every cell that hold a label, kept by the body
// reader, where labels may come in any order (a search per label would walk
// the cell each time); without it the cell is searched.
void pon_rotulo(tabla_t* t, u32 fila, u32 columna, u32 posicion, const char* texto, u16 es_texto, u32 justif,
                u16 es_agrupacion, u16 es_texto_partido, std::unordered_set<u64>* ocupadas_opc = nullptr)
{
    celda_t* celda = celda_para_escribir(t, fila, columna);
    if (ocupadas_opc != nullptr) {
        u64 clave = (static_cast<u64>(indice_celda(t, fila, columna)) << 32) | posicion;
        // A second label on the same line is reported and still stored; when the line is drawn,
        // the label stored first is the one found.
        COMPRUEBA(ocupadas_opc->insert(clave).second, "i_buscaRotulo(celda, posicion) == NULL");
    } else if (posicion < celda->numRotulosCelda) {
        // A line below every label so far cannot hold one yet.
        COMPRUEBA(i_buscaRotulo(celda, posicion) == nullptr, "i_buscaRotulo(celda, posicion) == NULL");
    }
    // solo_agrupacion is raised only if the cell's first label belongs to a grouping, and any
    // label of the column's own lowers it for good. mide_columnas skips cells where it is set, as
    // their text spans several columns.
    if (es_agrupacion == 0)
        celda->solo_agrupacion = 0;
    else if (celda->numRotulosCelda == 0)
        celda->solo_agrupacion = 1;
    celda->numRotulosCelda = mayor(celda->numRotulosCelda, posicion + 1);
    arr_AppendPunteroConTipo(celda->rotulos,
                             nuevo_rotulo(texto, es_texto, justif, posicion, es_agrupacion, es_texto_partido));
}

// ---- Groupings ----

u32 num_agrupaciones(const tabla_t* t)
{
    // Counts the NULL slots of refused groupings too, because B and G commands name a grouping by
    // its position in this array.
    return arr_NumElemsPuntero(t->col_agrup);
}

// May be NULL for a grouping refused while reading, so callers must test the result.
ColumnasAgrupadas_t* agrupacion(const tabla_t* t, u32 i)
{
    return static_cast<ColumnasAgrupadas_t*>(arr_GetPunteroConTipo(t->col_agrup, i));
}

// A grouping without a title must not have gained one on the way; the check reports it before the
// title, if any, is freed.
void destruye_agrupacion(void** p)
{
    auto* g = static_cast<ColumnasAgrupadas_t*>(*p);
    if (g->tipo_agrup == AGRUP_SIN_TITULO)
        COMPRUEBA(g->titulo_columnas == nullptr, "(*ptr_agrup)->titulo_columnas == NULL");
    PON_CADENA(g, titulo_columnas, nullptr);
    libera_registro(&g);
    *p = nullptr;
}

// Meaningful only after mide_columnas has stored the widths. It is 0 for a column without text of
// its own, and the column's separator is never included.
u32 ancho_columna(const tabla_t* t, u32 c)
{
    return arr_GetULong(t->ancho_columnas, c);
}

// Sum over the grouping's columns of width plus one; the inner width is one less.
u32 ancho_agrupacion(const tabla_t* t, const ColumnasAgrupadas_t* g)
{
    // The added one is the separator drawn to the left of each column. Widths 5, 3 and 4 give 6 +
    // 4 + 5 = 15.
    u32 suma = 0;
    for (u32 c = g->columna_inicial; c <= g->columna_final; ++c)
        suma += ancho_columna(t, c) + 1;
    return suma;
}

u32 ancho_interior(const tabla_t* t, const ColumnasAgrupadas_t* g)
{
    // Only the first separator stays outside the text; the inner ones are overwritten by it.
    // Widths 5, 3 and 4 leave 5 + 1 + 3 + 1 + 4 = 14 characters, one less than the full 15.
    return ancho_agrupacion(t, g) - 1;
}

// Skips refused slots, and the lowest index wins when several groupings start at c. particiona
// asks this at each position, so a grouping is recognised by its first column.
const ColumnasAgrupadas_t* primera_que_empieza(const tabla_t* t, u32 c)
{
    for (u32 i = 0, n = num_agrupaciones(t); i < n; ++i) {
        const ColumnasAgrupadas_t* g = agrupacion(t, i);
        if (g != nullptr && g->columna_inicial == c)
            return g;
    }
    return nullptr;
}

// After parte_agrupacion the first part ends earlier and the rest is a grouping of its own, so
// this search gives each column the part it now belongs to.
ColumnasAgrupadas_t* primera_que_contiene(const tabla_t* t, u32 c)
{
    for (u32 i = 0, n = num_agrupaciones(t); i < n; ++i) {
        ColumnasAgrupadas_t* g = agrupacion(t, i);
        if (g != nullptr && g->columna_inicial <= c && c <= g->columna_final)
            return g;
    }
    return nullptr;
}

void rellena_titulo(const tabla_t* t, ColumnasAgrupadas_t* g)
{
    // Needs a title and final column widths. It lengthens the stored title up to the inner width,
    // so a grouping that may still be split must not come here: parte_agrupacion compares the
    // title's length.
    PON_CADENA(g, titulo_columnas, rellena(g->titulo_columnas, ancho_interior(t, g), g->justif));
}

// ---- Border lines ----

void nuevo_recuadro(tabla_t* t, bool horizontal, u32 fila_o_col, u32 comienzo, u32 final)
{
    // fila_o_col numbers boundaries, not rows or columns: 3 rows have horizontal boundaries 0 to
    // 3, hence <= in the check. comienzo and final are half open, so 1 to 3 covers columns 1 and
    // 2, and an empty span is refused.
    bool valido;
    if (horizontal)
        valido = COMPRUEBA(fila_o_col <= t->total_filas, "fila_o_col<=tabla->total_filas") &
                 COMPRUEBA(comienzo < final && final <= t->total_columnas,
                           "comienzo<final && final<=tabla->total_columnas");
    else
        valido = COMPRUEBA(fila_o_col <= t->total_columnas, "fila_o_col<=tabla->total_columnas") &
                 COMPRUEBA(comienzo < final && final <= t->total_filas, "comienzo<final && final<=tabla->total_filas");
    // A line outside the table would be drawn nowhere and indexed out of range.
    if (!valido)
        return;
    auto* r = nuevo_registro<recuadro_t>();
    r->horizontal = horizontal ? 1 : 0;
    r->fila_o_col = fila_o_col;
    r->comienzo = comienzo;
    r->final = final;
    arr_AppendPunteroConTipo(t->recuadros, r);
}

void destruye_recuadro(void** p)
{
    auto* r = static_cast<recuadro_t*>(*p);
    libera_registro(&r);
    *p = nullptr;
}

// ---- Reading the body ----

struct LectorCuerpo {
    // The table being filled belongs to the caller; the reader only adds to it.
    tabla_t* t;  // NULL: the commands are passed over
    Marcado m;
    // Index of the next string to read. When the end string is found, i stays on it and does not
    // move past it.
    u32 i;
    // The caller's array of row groupings, or NULL when it wants none; a D command is then
    // reported and left out.
    PunteroConTipo agrupaciones_filas;
    bool informa = true;    // FALSO: only finds the end, reporting nothing
    unsigned rejillas = 0;  // grids already made, by direction and start: a repeated one would only double them
    u32 rotulos = 0;        // labels put so far
    std::unordered_set<u64> ocupadas;  // cell and line of each of them

    // CIERTO when n more labels may be put.
    bool caben_rotulos(u32 n)
    {
        // Added in 64 bits so that the sum cannot wrap before it is compared. The count rises only
        // when all n labels fit, so a refused command takes nothing from the limit.
        if (!COMPRUEBA(static_cast<u64>(rotulos) + n <= FORMTABL_MAX_ROTULOS, "num_rotulos <= FORMTABL_MAX_ROTULOS"))
            return false;
        rotulos += n;
        return true;
    }

    // With informa off the condition is only returned. fin_de_tabla walks the same code in
    // silence, and the real reading then reports each fault once.
    bool verifica(bool condicion, const char* texto, int linea)
    {
        return informa ? comprueba(condicion, texto, linea) : condicion;
    }
#define VERIFICA(condicion, texto) verifica((condicion), (texto), __LINE__)

    // CIERTO when k argument strings follow; otherwise the reading stops at the end.
    bool hay_argumentos(u32 k)
    {
        // The sum is made in 64 bits so it cannot wrap. With 12 strings, i = 8 and k = 5 the
        // arguments would reach 13, so the command is refused.
        if (static_cast<u64>(i) + k <= m.num)
            return true;
        VERIFICA(false, "i<num_cadenas_sin_formato");
        // Moving to the end makes lee stop without an end string, which its caller reports.
        i = m.num;
        return false;
    }

    bool numero(u32* valor)
    {
        // i moves on even when the number is refused, so a bad value does not shift the arguments
        // after it.
        return i_lee_numero(&i, m.cadenas, valor) != FALSO;
    }

    const char* texto()
    {
        return m.cad(i++);
    }

    void rotulo_ordinario(bool es_numero)
    {
        // Arguments are justification, row, column, line and text. The strings are all consumed
        // before anything is refused, so that lee finds the next command where it expects it.
        u32 justif = lee_justificacion(texto());
        u32 fila = 0, columna = 0, linea = 0;
        // Joined with & so that the three numbers are read even when one is bad; && would leave
        // strings behind to be taken for commands.
        bool ok = numero(&fila) & numero(&columna) & numero(&linea);
        const char* s = texto();
        if (!ok)
            return;
        // The line is limited as well because it sets the height of its whole row: one label on a
        // far line would make all the lines above it.
        bool valido = COMPRUEBA(fila < t->total_filas, "fila < tabla->total_filas") &
                      COMPRUEBA(columna < t->total_columnas, "columna < tabla->total_columnas") &
                      COMPRUEBA(linea < FORMTABL_MAX_LINEAS_CELDA, "posicion < FORMTABL_MAX_LINEAS_CELDA");
        COMPRUEBA(s[0] != '\0', "long_cadena > 0");
        // Alignment on the point needs the counts kept for number cells, so a text asking for it
        // is reported and set to the left.
        if (!es_numero && !COMPRUEBA(justif != RAVOLIST_PUNTO, "justif != RAVOLIST_PUNTO"))
            justif = RAVOLIST_IZQUIERDA;
        // caben_rotulos comes last because it raises the count; a label refused for its position
        // must not use up the limit.
        if (valido && caben_rotulos(1))
            pon_rotulo(t, fila, columna, linea, s, es_numero ? 0 : 1, justif, 0, 0, &ocupadas);
    }

    void agrupacion_columnas(u32 tipo)
    {
        const char* titulo = nullptr;
        u32 justif = RAVOLIST_PUNTO;
        // RV_ULONG_MAX stands for no title row. A grouping without a title keeps it, as it reads
        // only its first and last column.
        u32 fila = RV_ULONG_MAX, ci = 0, cf = 0;
        bool ok = true;
        if (tipo != AGRUP_SIN_TITULO) {
            titulo = texto();
            justif = lee_justificacion(texto());
            ok &= numero(&fila);
        }
        ok &= numero(&ci) & numero(&cf);
        if (!ok) {
            arr_AppendPunteroConTipo(t->col_agrup, nullptr);
            return;
        }
        bool valido = true;
        if (tipo != AGRUP_SIN_TITULO)
            valido &= COMPRUEBA(fila < t->cabecera_filas, "fila < tabla->cabecera_filas");
        else
            valido &= COMPRUEBA(fila == RV_ULONG_MAX, "fila == ULONG_MAX");
        // A grouping lies wholly in the header columns or wholly in the data columns. With 2
        // header and 5 data columns it may span 0 to 1 or within 2 to 6; it cannot cross the edge
        // or reach the footer columns. Partitions repeat the header and divide the data, so a
        // mixed one could not be placed.
        u32 hc = t->cabecera_columnas, dc = t->columnas;
        if (ci < hc) {
            valido &= COMPRUEBA(cf < hc, "col_final < tabla->cabecera_columnas");
        } else {
            valido &= COMPRUEBA(ci >= hc && ci < hc + dc,
                                "(col_inicial >= tabla->cabecera_columnas) && (col_inicial < (unsigned long) "
                                "(tabla->cabecera_columnas + tabla->columnas))");
            valido &= COMPRUEBA(cf >= hc && cf < hc + dc,
                                "(col_final >= tabla->cabecera_columnas) && (col_final < (unsigned long) "
                                "(tabla->cabecera_columnas + tabla->columnas))");
        }
        // At least two columns, so a grouping of one column is refused.
        valido &= COMPRUEBA(ci < cf, "col_inicial < col_final");
        if (tipo != AGRUP_SIN_TITULO) {
            COMPRUEBA(titulo[0] != '\0', "long_cadena > 0");
            if (!COMPRUEBA(justif != RAVOLIST_PUNTO, "justif != RAVOLIST_PUNTO"))
                justif = RAVOLIST_IZQUIERDA;
        }
        // A refused grouping keeps its number (a NULL slot), so that B and G
        // commands naming later groupings still find theirs.
        if (!valido) {
            arr_AppendPunteroConTipo(t->col_agrup, nullptr);
            return;
        }
        auto* g = nuevo_registro<ColumnasAgrupadas_t>();
        g->tipo_agrup = tipo;
        g->titulo_columnas = titulo != nullptr ? cad_copia_cadena(titulo) : nullptr;
        g->justif = justif;
        g->fila = fila;
        g->columna_inicial = ci;
        g->columna_final = cf;
        // Taken as empty until formtabl_columnas_vacias finds text in one of its data columns.
        // Groupings over header columns keep the 1, and neither the partitioning nor the drawing
        // looks at it there.
        g->vacia = 1;
        arr_AppendPunteroConTipo(t->col_agrup, g);
    }

    void texto_agrupacion(u16 partido)
    {
        // Arguments are text, justification, row, line and the grouping's number. partido marks a
        // text that may be broken into further lines when it is too wide.
        const char* s = texto();
        u32 justif = lee_justificacion(texto());
        u32 fila = 0, linea = 0, indice = 0;
        bool ok = numero(&fila) & numero(&linea) & numero(&indice);
        if (!ok)
            return;
        bool valido = COMPRUEBA(fila < t->total_filas, "fila<tabla->total_filas") &
                      COMPRUEBA(indice < num_agrupaciones(t),
                                "indice_agrup < arr_NumElemsPunteroST(tabla->col_agrup, ColumnasAgrupadas_t)") &
                      COMPRUEBA(linea < FORMTABL_MAX_LINEAS_CELDA, "posicion < FORMTABL_MAX_LINEAS_CELDA");
        if (!COMPRUEBA(justif != RAVOLIST_PUNTO, "justif != RAVOLIST_PUNTO"))
            justif = RAVOLIST_IZQUIERDA;
        if (!valido)
            return;
        // A refused grouping was reported when it was read.
        const ColumnasAgrupadas_t* g = agrupacion(t, indice);
        // One label is counted per column covered: a grouping over columns 2 to 5 uses 4.
        if (g == nullptr || !caben_rotulos(g->columna_final - g->columna_inicial + 1))
            return;
        // The other columns get labels without text on the same line. They hold the place, so that
        // a second text there is reported, and they tell linea_contenido that the columns lie
        // under the grouping's text.
        for (u32 k = g->columna_inicial + 1; k <= g->columna_final; ++k)
            pon_rotulo(t, fila, k, linea, nullptr, 1, justif, 1, partido, &ocupadas);
        pon_rotulo(t, fila, g->columna_inicial, linea, s, 1, justif, 1, partido, &ocupadas);
    }

    void agrupacion_filas()
    {
        u32 ini = 0, fin = 0;
        bool ok = numero(&ini) & numero(&fin);
        if (!ok)
            return;
        if (!COMPRUEBA(agrupaciones_filas != nullptr, "agrupacion_filas"))
            return;
        // The page engine reads these rows without further checks.
        u32 hf = t->cabecera_filas;
        bool valido = COMPRUEBA(ini >= hf, "fila_inicial >= tabla->cabecera_filas") &
                      COMPRUEBA(ini <= fin, "fila_inicial <= fila_final") &
                      COMPRUEBA(fin < hf + t->filas, "fila_final < tabla->cabecera_filas + tabla->filas");
        if (!valido)
            return;
        auto* a = nuevo_registro<agrupacion_filas_t>();
        // Stored relative to the first data row: with 2 header rows, table rows 3 to 5 become 1 to
        // 3. That is also how filas_tabla is indexed, which has one element per data row.
        a->fila_inicial = ini - hf;
        a->fila_final = fin - hf;
        arr_AppendPunteroConTipo(agrupaciones_filas, a);
    }

    void linea_borde(bool horizontal, bool completa)
    {
        // The short form gives only the boundary and runs across the whole table; the long form
        // adds start and end. nuevo_recuadro checks the range in both cases.
        u32 b = 0, ini = 0, fin = 0;
        bool ok = numero(&b);
        if (completa) {
            fin = horizontal ? t->total_columnas : t->total_filas;
        } else {
            ok &= numero(&ini);
            ok &= numero(&fin);
        }
        if (ok)
            nuevo_recuadro(t, horizontal, b, ini, fin);
    }

    void rejilla(bool horizontal)
    {
        u32 comienzo = 0;
        if (!numero(&comienzo))
            return;
        if (!COMPRUEBA(comienzo == 0 || comienzo == 1, "(comienzo==0) || (comienzo==1)"))
            return;
        // One bit per direction and start: vertical from 0 is 1, vertical from 1 is 2, horizontal
        // from 0 is 4, horizontal from 1 is 8. A grid asked for again is skipped without a report.
        unsigned bit = 1u << ((horizontal ? 2u : 0u) + comienzo);
        if ((rejillas & bit) != 0)
            return;
        rejillas |= bit;
        u32 lineas = horizontal ? t->total_filas : t->total_columnas;
        u32 largo = horizontal ? t->total_columnas : t->total_filas;
        // Only the line on boundary 0 starts at comienzo; with 1 it leaves out the first row or
        // column, which opens the table's corner.
        nuevo_recuadro(t, horizontal, 0, comienzo, largo);
        // The loop runs up to lineas itself, because that many rows or columns have one more
        // boundary than their number.
        for (u32 k = 1; k <= lineas; ++k)
            nuevo_recuadro(t, horizontal, k, 0, largo);
    }

    // The four outer edges. Boundaries 0 and total_filas, 0 and total_columnas lie outside the
    // first and last row and column.
    void caja()
    {
        nuevo_recuadro(t, true, 0, 0, t->total_columnas);
        nuevo_recuadro(t, true, t->total_filas, 0, t->total_columnas);
        nuevo_recuadro(t, false, 0, 0, t->total_filas);
        nuevo_recuadro(t, false, t->total_columnas, 0, t->total_filas);
    }

    // Argument strings of each command (a letter outside the table skips one).
    static u32 num_argumentos(char letra, char segunda)
    {
        // These counts must equal what the method of each command consumes. Without a table
        // comando skips by the count alone, so a difference would make fin_de_tabla find another
        // end than the real reading.
        switch (letra) {
            case 'T': case 'N': case 'A': case 'P': case 'B': case 'G': return 5;
            case 'S': case 'D': return 2;
            case 'H': case 'V': return segunda == 'C' ? 1 : 3;
            case 'C': case 'F': return 1;
            case 'R': return 0;
            default: return 1;
        }
    }

    // i stands on the first argument of the command.
    void comando(char letra, char segunda)
    {
        u32 k = num_argumentos(letra, segunda);
        if (!hay_argumentos(k))
            return;
        // Without a table there is nothing to fill, but the arguments must still be passed over to
        // reach the end string.
        if (t == nullptr) {
            i += k;
            return;
        }
        switch (letra) {
            case 'T': rotulo_ordinario(false); break;
            case 'N': rotulo_ordinario(true); break;
            case 'A': agrupacion_columnas(AGRUP_NORMAL); break;
            case 'P': agrupacion_columnas(AGRUP_PARTIBLE); break;
            case 'S': agrupacion_columnas(AGRUP_SIN_TITULO); break;
            case 'B': texto_agrupacion(1); break;
            case 'G': texto_agrupacion(0); break;
            case 'D': agrupacion_filas(); break;
            case 'H': linea_borde(true, segunda == 'C'); break;
            case 'V': linea_borde(false, segunda == 'C'); break;
            case 'C': rejilla(false); break;
            case 'F': rejilla(true); break;
            case 'R': caja(); break;
            // No reader has consumed the argument of an unknown letter, so i is moved on here.
            default: informa_vacio(__LINE__); i += k; break;
        }
    }

    // i on the escape string that opens a title block; leaves i on the next string to read.
    void bloque_titulo()
    {
        u32 j = i + 1;
        CADENA lineas = arr_CreaCADENA(0);
        // Only an escape string stops the collection, so empty strings are kept as blank title
        // lines instead of being treated as faults.
        while (j < m.num && m.cad(j)[0] != ESC)
            arr_AppendCADENA(lineas, m.cad(j++));
        // A later title block replaces an earlier one; the old lines are freed through a local
        // copy because the field of the packed record cannot be passed by address.
        if (t != nullptr) {
            CADENA vieja = t->titulo;
            arr_DestruyeCADENA(&vieja);
            t->titulo = lineas;
        } else {
            arr_DestruyeCADENA(&lineas);
        }
        // The title ran to the end of the strings, so lee will stop without having found the
        // table's end.
        if (j >= m.num) {
            i = m.num;
            return;
        }
        const char* s = m.cad(j);
        size_t n = std::strlen(s);
        VERIFICA(n == 3, "long_cadena == 3");
        // A closing string too short to examine is skipped and still closes the title.
        if (n < 3) {
            i = j + 1;
            return;
        }
        // After ESC F U reading goes on behind it. After ESC F T i stays on the string, so an
        // unclosed title still lets lee see the end of the table. Any other letter also leaves i
        // there, and lee then takes the string as the start of a new title.
        VERIFICA(s[1] == 'F', "cadena[1] == 'F'");
        VERIFICA(s[2] == 'U', "cadena[2] == 'U'");
        // A wrong closing string is taken as the title's end only when it is
        // an end string that does not end the table.
        i = (s[1] == 'F' && s[2] != 'T') ? j + 1 : j;
    }

    // Returns true with i on the end string, or false with i at the number of strings. Each turn
    // consumes at least one string, so the loop ends on any input.
    bool lee()
    {
        while (i < m.num) {
            const char* s = m.cad(i);
            size_t n = std::strlen(s);
            if (n == 0) {
                if (informa) {
                    COMPRUEBA(false, "long_cadena > 0");
                    informa_vacio(__LINE__);
                }
                // The empty string is dropped together with the one after it, taken as its
                // argument. The sum is made in 64 bits and limited to the count, so i cannot pass
                // the end.
                i = std::min<u64>(static_cast<u64>(i) + 2, m.num);
                continue;
            }
            if (s[0] == ESC) {
                // Any length other than 3 is reported, but only a shorter string is skipped; in a
                // longer one the first three characters are used.
                VERIFICA(n == 3, "long_cadena == 3");
                if (n < 3) {
                    ++i;
                    continue;
                }
                // The letter F alone ends the table. A wrong third letter is reported and does not
                // keep the reader going into the text that follows.
                if (s[1] == 'F') {
                    VERIFICA(s[2] == 'T', "cadena[2] == 'T'");
                    return true;
                }
                VERIFICA(s[1] == 'C', "cadena[1] == 'C'");
                VERIFICA(s[2] == 'U', "cadena[2] == 'U'");
                bloque_titulo();
                continue;
            }
            // Even a command without arguments must have a string after it, since the end string
            // is still to come.
            if (!VERIFICA(i + 1 < m.num, "i<num_cadenas_sin_formato")) {
                i = m.num;
                break;
            }
            ++i;
            // The string is not empty here, so s[1] is at least its terminator and may be read for
            // a one-letter command.
            comando(s[0], s[1]);
        }
        return false;
    }
};
#undef VERIFICA

// Index of the string that ends the table whose body starts at i (the number
// of strings when none does), found as the reader would find it.
u32 fin_de_tabla(CADENA cadenas, u32 i)
{
    // Runs the real reader without a table and without reports. It changes nothing, and its idea
    // of where the table ends cannot drift from that of formtabl_lee_cuerpo.
    LectorCuerpo lector{nullptr, Marcado{cadenas, arr_NumElemsCADENA(cadenas)}, i, nullptr, false, 0, 0, {}};
    return lector.lee() ? lector.i : lector.m.num;
}

// ---- Measuring ----

// Splits a number at its first '.': characters before and after it.
void partes_numero(const char* s, u32 longitud, u32* antes, u32* despues, bool* punto)
{
    // "12.50" gives 2 before and 2 after with a point; "120" gives 3 and 0 without one; "5." gives
    // 1 and 0 with one. The point itself is in neither count.
    const char* p = std::strchr(s, '.');
    *punto = p != nullptr;
    *antes = p != nullptr ? static_cast<u32>(p - s) : longitud;
    *despues = p != nullptr ? longitud - *antes - 1 : 0;
}

// new: the number aligned on its point within the column.
char* alinea_numero(const rotulo_t* r, const datos_columna_t& d)
{
    // Take a column holding "120", "12.50" and "7.125": at most 3 before and 3 after, plus the
    // point, make 7. "12.50" gets one blank on each side. The subtractions below cannot go under
    // zero, as d holds the maxima of the same labels.
    u32 antes, despues;
    bool punto;
    partes_numero(r->cadena, r->longitud, &antes, &despues, &punto);
    std::string s(d.margen_izquierdo + (d.num_cars_antes_del_punto - antes), ' ');
    s.append(r->cadena, r->longitud);
    // A number without a point gets a blank where the others have theirs: "120" in a column 7 wide
    // becomes "120", this blank and three more.
    if (!punto && d.punto != 0)
        s.push_back(' ');
    s.append(d.margen_derecho + (d.num_cars_despues_del_punto - despues), ' ');
    COMPRUEBA(s.size() == d.ancho_columna, "cont_cars == datos_columna->ancho_columna");
    return cad_copia_cadena(s.c_str());
}

// Every cell in row order, once: the steps below visit the cells many times.
std::vector<celda_t*> vista_celdas(const tabla_t* t)
{
    // A snapshot of pointers that the table still owns, NULL for cells never written. Cells made
    // later do not show in it, so the steps that run after the grouping texts have been broken
    // take a new one.
    std::vector<celda_t*> v(t->total);
    for (u32 i = 0; i < t->total; ++i)
        v[i] = static_cast<celda_t*>(arr_GetPunteroConTipo(t->celdas, i));
    return v;
}

// The columns are measured in one pass over the rows (a pass per column
// would walk a tall table once per column, against its row order).
bool mide_columnas(tabla_t* t, u32 num_columnas, u16 redim)
{
    // First the maxima of each column are gathered, then they become widths, and only then are the
    // texts filled. Filling earlier would change the lengths being measured.
    const u32 tc = t->total_columnas;
    const std::vector<celda_t*> celdas = vista_celdas(t);
    std::vector<datos_columna_t> datos(tc, datos_columna_t{});
    // A table without columns has total 0, so the loop does not start and i % tc never divides by
    // zero.
    for (u32 i = 0; i < t->total; ++i) {
        const celda_t* celda = celdas[i];
        if (celda == nullptr || celda->solo_agrupacion != 0)
            continue;
        datos_columna_t& d = datos[i % tc];
        for (u32 k = 0, n = num_rotulos(celda); k < n; ++k) {
            const rotulo_t* r = rotulo(celda, k);
            // A cell may mix its own texts with grouping texts; the latter must not widen this one
            // column, as they have the width of the whole grouping.
            if (r->es_agrupacion != 0)
                continue;
            d.max_longit = mayor(d.max_longit, r->longitud);
            if (r->justif == RAVOLIST_PUNTO) {
                u32 antes, despues;
                bool punto;
                partes_numero(r->cadena, r->longitud, &antes, &despues, &punto);
                d.num_cars_antes_del_punto = mayor(d.num_cars_antes_del_punto, antes);
                d.num_cars_despues_del_punto = mayor(d.num_cars_despues_del_punto, despues);
                if (punto)
                    d.punto = 1;
            }
        }
    }
    for (u32 c = 0; c < tc; ++c) {
        datos_columna_t& d = datos[c];
        // The widest number part on each side, which may come from different numbers: "120" and
        // "7.125" need 3 + 1 + 3 = 7 although neither is longer than 5.
        u32 bloque = d.num_cars_antes_del_punto + (d.punto != 0 ? 1 : 0) + d.num_cars_despues_del_punto;
        d.ancho_columna = mayor(d.max_longit, bloque);
        // When a text is wider than the numbers, the block of numbers is centred under it. A width
        // of 10 and a block of 7 leave 3: 1 on the left and 2 on the right.
        d.margen_izquierdo = (d.ancho_columna - bloque) / 2;
        d.margen_derecho = d.ancho_columna - bloque - d.margen_izquierdo;
        COMPRUEBA(d.max_longit <= d.ancho_columna, "datos_columna->max_longit <= datos_columna->ancho_columna");
        // The first column that does not fit drops the table; the others need no measure.
        if (d.ancho_columna != 0 && d.ancho_columna >= num_columnas && redim == 0) {
            aviso_interno_como_error(nousar_msglocal_original(formtabl_msg_tabla_no_cabe));
            return false;
        }
        arr_SetULong(t->ancho_columnas, c, d.ancho_columna);
    }
    for (u32 i = 0; i < t->total; ++i) {
        const celda_t* celda = celdas[i];
        const datos_columna_t& d = datos[i % tc];
        if (celda == nullptr || celda->solo_agrupacion != 0 || d.ancho_columna == 0)
            continue;
        for (u32 k = 0, n = num_rotulos(celda); k < n; ++k) {
            rotulo_t* r = rotulo(celda, k);
            // A text as wide as its column needs no filling. A number that long has the largest
            // count on both sides of the point and is therefore aligned already.
            if (r->es_agrupacion != 0 || r->longitud >= d.ancho_columna)
                continue;
            if (r->justif == RAVOLIST_PUNTO)
                rotulo_pon_texto(r, alinea_numero(r, d));
            else
                rotulo_pon_texto(r, rellena(r->cadena, d.ancho_columna, r->justif));
            COMPRUEBA(d.ancho_columna >= r->longitud, "datos_columna->ancho_columna >= rotulo->longitud");
        }
    }
    return true;
}

// Needs the column widths. Titles wider than their grouping are cut in both titled types, but only
// type 0 is padded at this stage.
void titulos_agrupaciones(tabla_t* t)
{
    for (u32 i = 0, n = num_agrupaciones(t); i < n; ++i) {
        ColumnasAgrupadas_t* g = agrupacion(t, i);
        if (g == nullptr || g->tipo_agrup == AGRUP_SIN_TITULO)
            continue;
        u32 w = ancho_interior(t, g);
        if (std::strlen(g->titulo_columnas) > w)
            PON_CADENA(g, titulo_columnas, cad_copia_cadena(std::string(g->titulo_columnas, w).c_str()));
        // A type-1 grouping may still be split by particiona, and its title must keep its own
        // length until that is settled.
        if (g->tipo_agrup != AGRUP_NORMAL)
            continue;
        rellena_titulo(t, g);
        for (u32 c = g->columna_inicial; c <= g->columna_final; ++c) {
            // A title takes its row across all columns of the grouping, so cells with lines of
            // their own there are reported.
            const celda_t* celda = celda_de(t, g->fila, c);
            COMPRUEBA(celda == nullptr || celda->numRotulosCelda == 0, "celda->numRotulosCelda == 0");
        }
    }
}

// Breaks a B text wider than its grouping into lines that fill the following lines of its cell.
void parte_texto_agrupacion(tabla_t* t, celda_t* celda, u32 indice, u32 fila, const ColumnasAgrupadas_t* g, u32 w)
{
    // r stays valid while lines are inserted: the array holds pointers, so moving its elements
    // leaves the records where they are.
    rotulo_t* r = rotulo(celda, indice);
    CADENA partes = cad_formatear_parrafo(r->cadena, ' ', w);
    u32 n = arr_NumElemsCADENA(partes);
    COMPRUEBA(n > 1, "num_textos_partidos > 1");
    // Nothing came back from the wrapping, so the line is kept as blanks at full width.
    if (n == 0) {
        arr_DestruyeCADENA(&partes);
        rotulo_pon_texto(r, rellena("", w, r->justif));
        return;
    }
    u32 posicion = r->posicion;
    rotulo_pon_texto(r, rellena(arr_GetCADENA(partes, 0), w, r->justif));
    for (u32 j = 1; j < n; ++j) {
        // The lines follow the text's own line (the cell's lines are numbered by position).
        rotulo_t* nuevo = nuevo_rotulo(nullptr, r->es_texto, r->justif, posicion + j, r->es_agrupacion,
                                       r->es_texto_partido);
        rotulo_pon_texto(nuevo, rellena(arr_GetCADENA(partes, j), w, r->justif));
        arr_InsertarPunteroConTipo(celda->rotulos, std::min(indice + j, num_rotulos(celda)), nuevo);
        celda->numRotulosCelda = mayor(celda->numRotulosCelda, posicion + j + 1);
        // Each added line needs its placeholders in the other columns, as texto_agrupacion made
        // them for the first one; without them those columns would be drawn beside the text and
        // lengthen the line.
        for (u32 k = g->columna_inicial + 1; k <= g->columna_final; ++k)
            pon_rotulo(t, fila, k, posicion + j, nullptr, r->es_texto, r->justif, 1, r->es_texto_partido);
    }
    arr_DestruyeCADENA(&partes);
}

void textos_agrupaciones(tabla_t* t)
{
    for (u32 c = 0; c < t->total_columnas; ++c) {
        const ColumnasAgrupadas_t* g = primera_que_empieza(t, c);
        // The width of a type-1 grouping is not final before the partitioning, so its texts are
        // left as they are and fitted by ajusta when drawn.
        if (g == nullptr || g->tipo_agrup == AGRUP_PARTIBLE)
            continue;
        u32 w = ancho_interior(t, g);
        for (u32 f = 0; f < t->total_filas; ++f) {
            celda_t* celda = celda_de(t, f, c);
            if (celda == nullptr)
                continue;
            // The number of labels is read again in each turn because breaking a text inserts new
            // ones.
            for (u32 k = 0; k < num_rotulos(celda); ++k) {
                rotulo_t* r = rotulo(celda, k);
                if (r->es_agrupacion == 0 || r->cadena == nullptr)
                    continue;
                if (r->es_texto_partido != 0) {
                    u32 n = num_rotulos(celda);
                    // The broken text spills into the lines below it, so it is expected to be the
                    // last label of its cell.
                    COMPRUEBA(k == n - 1, "linea == numLineas-1");
                    if (r->longitud > w) {
                        u32 antes = num_rotulos(celda);
                        parte_texto_agrupacion(t, celda, k, f, g, w);
                        // Steps over the labels just inserted, which are filled already. With 3
                        // labels, k = 2 and a text broken into three, the count goes from 3 to 5,
                        // k becomes 4 and the loop ends.
                        k += num_rotulos(celda) - antes;
                        continue;
                    }
                } else {
                    // A G text cannot be broken. One that is too wide is reported here and cut to
                    // the grouping's width when drawn.
                    COMPRUEBA(r->longitud <= w, "rotulo->longitud <= ancho_agrupacion");
                }
                rotulo_pon_texto(r, rellena(r->cadena, w, r->justif));
            }
        }
    }
}

// Must follow textos_agrupaciones, whose broken texts add lines to cells and may create new cells.
void mide_filas(tabla_t* t)
{
    const std::vector<celda_t*> celdas = vista_celdas(t);
    std::vector<bool> con_titulo(t->total_filas, false);
    for (u32 i = 0, n = num_agrupaciones(t); i < n; ++i) {
        const ColumnasAgrupadas_t* g = agrupacion(t, i);
        if (g != nullptr && g->tipo_agrup != AGRUP_SIN_TITULO && g->fila < t->total_filas)
            con_titulo[g->fila] = true;
    }
    for (u32 f = 0; f < t->total_filas; ++f) {
        // A grouping title takes one line although no cell holds it. Without a title and without
        // labels the row has height 0 and contributes no content line.
        u32 h = con_titulo[f] ? 1 : 0;
        for (u32 c = 0; c < t->total_columnas; ++c) {
            const celda_t* celda = celdas[f * t->total_columnas + c];
            if (celda != nullptr)
                h = mayor(h, celda->numRotulosCelda);
        }
        arr_SetULong(t->altura_filas, f, h);
    }
}

// ---- Partitioning ----

struct Particion {
    u32 num_columnas_datos;  // data columns it spans, empty ones included
    u32 ancho;               // its width in characters
};

// Searches the best split of a type-1 grouping that does not fit (columns i
// to f): the widest first part over which its title fits and that fits the
// paper, leaving at least two columns, over which the title fits too.
bool parte_agrupacion(tabla_t* t, ColumnasAgrupadas_t* g, u32 w, u32 num_columnas)
{
    // Example: w 10, paper 40, columns 2 to 6 of width 7 (8 with separator), title of 12. Ending
    // at 3 gives s = 16 and r = 24; ending at 4 gives s = 24, r = 16 and 34 <= 40. So mejor is 4
    // and columns 5 and 6 form the rest.
    u32 i = g->columna_inicial, f = g->columna_final;
    u32 l = static_cast<u32>(std::strlen(g->titulo_columnas));
    u32 s = ancho_columna(t, i) + 1;
    u32 mejor = RV_ULONG_MAX;
    // Starting at i + 1 gives the first part two columns at least, and k + 2 <= f leaves two for
    // the second.
    for (u32 k = i + 1; k + 2 <= f; ++k) {
        s += ancho_columna(t, k) + 1;
        if (l < s) {
            u32 r = 0;
            for (u32 j = k + 1; j <= f; ++j)
                r += ancho_columna(t, j) + 1;
            // As k grows the first part gets wider and the rest narrower, so once either test
            // fails no later k can pass it and the search may stop.
            if (l >= r || w + s > num_columnas)
                break;
            mejor = k;
        }
    }
    if (mejor == RV_ULONG_MAX)
        return false;
    // The rest goes to the end of the array, which leaves the numbers of the other groupings
    // unchanged. It keeps type 1 and an unpadded title, so the next partition can split it again.
    auto* resto = nuevo_registro<ColumnasAgrupadas_t>();
    resto->tipo_agrup = AGRUP_PARTIBLE;
    resto->titulo_columnas = cad_copia_cadena(g->titulo_columnas);
    resto->justif = g->justif;
    resto->fila = g->fila;
    resto->columna_inicial = mejor + 1;
    resto->columna_final = f;
    resto->vacia = 0;
    arr_AppendPunteroConTipo(t->col_agrup, resto);
    // The first part is now settled. Its last column must be set before the title is padded,
    // because the width is computed from it.
    g->tipo_agrup = AGRUP_NORMAL;
    g->columna_final = mejor;
    rellena_titulo(t, g);
    return true;
}

u32 ancho_fijo(const tabla_t* t)
{
    // Starts at 1 for the border character that closes each line on the right. A header column of
    // 8 and a footer column of 6 give 1 + 9 + 7 = 17, which each partition spends before its first
    // data column.
    u32 w = 1;
    for (u32 c = 0; c < t->cabecera_columnas; ++c)
        w += ancho_columna(t, c) + 1;
    for (u32 c = t->cabecera_columnas + t->columnas; c < t->total_columnas; ++c)
        w += ancho_columna(t, c) + 1;
    return w;
}

// Shares the data columns out among partitions; FALSO after the warning when
// something does not fit alone and the paper may not grow.
bool particiona(tabla_t* t, const ArrayBOOL vacias, u32 num_columnas, u16 redim, u32 fijo, u32* ancho_salida,
                std::vector<Particion>& particiones)
{
    // c is the next data column, w the width of the open partition and n the data columns in it.
    // Columns are taken from left to right, and each partition gets as many as fit.
    u32 c = t->cabecera_columnas;
    const u32 fin = t->cabecera_columnas + t->columnas;
    u32 w = fijo, n = 0;
    // Closes the open partition and starts the next one, which again holds the fixed columns.
    auto cierra = [&]() {
        particiones.push_back({n, w});
        w = fijo;
        n = 0;
    };
    // Something of width g that does not fit: alone it is placed all the
    // same when the paper may grow; else the next partition starts with it.
    auto no_cabe = [&](u32 g, u32 columnas) -> int {
        // Returns 0 after closing, with c unmoved, so the same item is tried again in a new
        // partition. As n is 0 by then, a second failure is final and the loop cannot go round for
        // ever.
        if (n > 0) {
            cierra();
            return 0;
        }
        if (redim == 0) {
            aviso_interno_como_error(nousar_msglocal_original(formtabl_msg_tabla_no_cabe));
            return -1;
        }
        w += g;
        n += columnas;
        c += columnas;
        *ancho_salida = std::max(*ancho_salida, w);
        // The item stays alone, and the output width has grown to hold it.
        cierra();
        return 1;
    };
    while (c < fin) {
        // The cast lifts only the const added by the search; the table is not const here, and a
        // grouping may be split or have its title padded below.
        ColumnasAgrupadas_t* g = const_cast<ColumnasAgrupadas_t*>(primera_que_empieza(t, c));
        if (g != nullptr) {
            u32 columnas = g->columna_final - g->columna_inicial + 1;
            if (g->vacia != 0) {
                // Empty columns add to n but not to the width: they are not drawn, yet the caller
                // moves along the table by this count.
                n += columnas;
                c += columnas;
                continue;
            }
            u32 ancho_g = ancho_agrupacion(t, g);
            bool cabe = w + ancho_g <= num_columnas;
            // A split leaves the first part as a type-0 grouping with its title padded.
            if (!cabe && g->tipo_agrup == AGRUP_PARTIBLE && parte_agrupacion(t, g, w, num_columnas)) {
                // The split has shortened g, so its columns and width are computed again; the next
                // turn meets the rest as a grouping of its own.
                columnas = g->columna_final - g->columna_inicial + 1;
                ancho_g = ancho_agrupacion(t, g);
                cabe = true;
            }
            // A type-1 grouping placed whole (fitting, or alone beyond a paper
            // that grows) gets its title padded only then: while it may still
            // be split in the next partition its title must keep its length.
            if (g->tipo_agrup == AGRUP_PARTIBLE && (cabe || (n == 0 && redim != 0)))
                rellena_titulo(t, g);
            if (cabe) {
                w += ancho_g;
                n += columnas;
                c += columnas;
                continue;
            }
            if (no_cabe(ancho_g, columnas) < 0)
                return false;
            continue;
        }
        if (arr_GetBOOL(vacias, c) != 0) {
            ++n;
            ++c;
            continue;
        }
        u32 ancho_c = ancho_columna(t, c) + 1;
        // With paper 30, fixed width 10 and columns taking 9 each, the first two reach 28. The
        // third would make 37, so {2, 28} is closed and the third starts a partition that stands
        // at 19.
        if (w + ancho_c <= num_columnas) {
            w += ancho_c;
            ++n;
            ++c;
            continue;
        }
        if (no_cabe(ancho_c, 1) < 0)
            return false;
    }
    // The last partition is still open when the columns run out.
    if (n > 0)
        cierra();
    return true;
}

// ---- Rendering ----

struct Tramo {
    // Covers from comienzo up to, but not including, final.
    u32 comienzo;
    u32 final;
};

// Prepares what all partitions share once and then renders them one at a time. It must be built
// after the partitioning, which changes groupings, and the table must stay alive and unchanged
// while it is used.
class Dibujo {
public:
    Dibujo(const tabla_t* t, u32 ancho_salida, const ArrayBOOL vacias)
        : t_(t), tf_(t->total_filas), tc_(t->total_columnas), hc_(t->cabecera_columnas), hf_(t->cabecera_filas),
          ancho_salida_(ancho_salida), hor_(tf_ + 1), ver_(tc_ + 1), ancho_(tc_), grupo_(tc_), vacia_(tc_),
          celdas_(vista_celdas(t))
    {
        // The borders indexed by boundary: a junction looks only at the lines of its own boundaries.
        for (u32 i = 0, n = arr_NumElemsPuntero(t->recuadros); i < n; ++i) {
            // nuevo_recuadro accepted only boundaries within the table, so the index fits vectors
            // that have one element more than the rows or columns.
            const auto* r = static_cast<const recuadro_t*>(arr_GetPunteroConTipo(t->recuadros, i));
            (r->horizontal != 0 ? hor_ : ver_)[r->fila_o_col].push_back({r->comienzo, r->final});
        }
        // A line given twice draws nothing more, but every junction on its boundary would look at it again.
        for (auto* lineas : {&hor_, &ver_})
            for (std::vector<Tramo>& v : *lineas) {
                // std::unique removes only neighbours, so equal lines must first be brought
                // together.
                std::sort(v.begin(), v.end(), [](const Tramo& a, const Tramo& b) {
                    return a.comienzo != b.comienzo ? a.comienzo < b.comienzo : a.final < b.final;
                });
                v.erase(std::unique(v.begin(), v.end(),
                                    [](const Tramo& a, const Tramo& b) {
                                        return a.comienzo == b.comienzo && a.final == b.final;
                                    }),
                        v.end());
            }
        for (u32 c = 0; c < tc_; ++c) {
            ancho_[c] = ancho_columna(t, c);
            // NULL for a column outside any grouping. A split has already taken place, so a column
            // in the rest gets that rest.
            grupo_[c] = primera_que_contiene(t, c);
            vacia_[c] = arr_GetBOOL(vacias, c) != 0;
        }
    }

    // new partition of the data columns d to d + n - 1, or NULL when it shows none.
    tabla_listado_t* particion(u32 d, const Particion& p, CADENA titulo_opc)
    {
        // State left by the previous partition is cleared here. slots_ then receives, in drawing
        // order, the header columns, the visible data columns and the footer columns.
        slots_.clear();
        primer_dato_ = RV_ULONG_MAX;
        bool alguna = false;
        for (u32 c = 0; c < hc_; ++c)
            slots_.push_back(c);
        for (u32 c = d; c < d + p.num_columnas_datos; ++c) {
            alguna |= !vacia_[c];
            // Inside a grouping with text somewhere, even an empty column is drawn, since the
            // grouping's width counts it; outside one, a column needs text. This must agree with
            // what particiona added to the width.
            bool se_ve = grupo_[c] != nullptr ? grupo_[c]->vacia == 0 : !vacia_[c];
            if (!se_ve)
                continue;
            if (primer_dato_ == RV_ULONG_MAX)
                primer_dato_ = c;
            slots_.push_back(c);
        }
        // Header and footer columns alone make no partition. Nothing has been allocated yet, so
        // returning is enough.
        if (!alguna)
            return nullptr;
        for (u32 c = t_->cabecera_columnas + t_->columnas; c < tc_; ++c)
            slots_.push_back(c);
        // For an output width of 80 and a partition of 30, centring shifts by 25 and right
        // justification by 50. The minimum keeps the unsigned difference from wrapping.
        switch (t_->justif) {
            case RAVOLIST_IZQUIERDA: case RAVOLIST_SIN_CAMBIO: desplazamiento_ = 0; break;
            case RAVOLIST_CENTRADO: desplazamiento_ = (ancho_salida_ - std::min(ancho_salida_, p.ancho)) / 2; break;
            case RAVOLIST_DERECHA: desplazamiento_ = ancho_salida_ - std::min(ancho_salida_, p.ancho); break;
            default: informa_vacio(__LINE__); desplazamiento_ = 0; break;
        }
        // The record passes to the caller and is freed with formtabl_DestruyeTablaListado. Fields
        // not set below stay NULL.
        auto* tl = nuevo_registro<tabla_listado_t>();
        tl->cabecera_tabla = arr_CreaCADENA(0);
        tl->filas_tabla = arr_CreaPunteroConTipo(0);
        tl->pie_tabla = arr_CreaCADENA(0);
        u32 lineas = 0;
        if (titulo_opc != nullptr && arr_NumElemsCADENA(titulo_opc) > 0) {
            u32 justif = t_->justif;
            if (justif == RAVOLIST_PUNTO) {
                informa_vacio(__LINE__);
                justif = RAVOLIST_IZQUIERDA;
            }
            tl->titulo = arr_CreaCADENA(0);
            for (u32 i = 0, n = arr_NumElemsCADENA(titulo_opc); i < n; ++i) {
                const char* s = arr_GetCADENA(titulo_opc, i);
                // Wrapped to the whole output width and not to the partition's, so the title may
                // be wider than the table under it.
                i_parte_en_lineas(s != nullptr ? s : "", tl->titulo, ancho_salida_, justif);
            }
            lineas += arr_NumElemsCADENA(tl->titulo);
        }
        anterior_ = 0;
        primera_fila_ = true;
        for (u32 f = 0; f < hf_; ++f)
            fila(f, PARTE_CABECERA, tl->cabecera_tabla);
        lineas += arr_NumElemsCADENA(tl->cabecera_tabla);
        primera_fila_ = true;
        for (u32 f = hf_; f < hf_ + t_->filas; ++f) {
            CADENA lineas_fila = arr_CreaCADENA(0);
            // A row without text in these columns still adds its empty array, so element k of
            // filas_tabla is data row k in each partition.
            if (fila_con_texto(f, d, p.num_columnas_datos))
                fila(f, PARTE_FILAS, lineas_fila);
            lineas += arr_NumElemsCADENA(lineas_fila);
            arr_AppendPunteroConTipo(tl->filas_tabla, lineas_fila);
        }
        primera_fila_ = true;
        for (u32 f = hf_ + t_->filas; f < tf_; ++f)
            fila(f, PARTE_PIE, tl->pie_tabla);
        lineas += arr_NumElemsCADENA(tl->pie_tabla);
        if (!hor_[tf_].empty()) {
            // anterior_ is the last row really drawn, so the closing line joins the verticals of
            // that row even when later ones were left out.
            tl->linea_cierre = cad_copia_cadena(linea_borde(tf_, anterior_, Borde::CIERRE).c_str());
            ++lineas;
        }
        tl->num_lineas = lineas;
        return tl;
    }

private:
    // Says where the line stands. Only the rule in linea_borde for borrowing the header's
    // separator looks at it.
    enum class Borde { ENCIMA, BASE_CABECERA, CIERRE };

    const celda_t* celda(u32 f, u32 c) const
    {
        return celdas_[f * tc_ + c];
    }

    // True when some line on row boundary b runs over the column.
    bool cubre_h(u32 b, u32 columna) const
    {
        for (const Tramo& h : hor_[b])
            if (h.comienzo <= columna && columna < h.final)
                return true;
        return false;
    }

    // True when some line on column boundary c passes beside row f.
    bool cubre_v(u32 c, u32 f) const
    {
        for (const Tramo& v : ver_[c])
            if (v.comienzo <= f && f < v.final)
                return true;
        return false;
    }

    // Junction on row boundary b at column boundary c; the vertical
    // directions are read on boundary cv (c, or the header's edge).
    char junta(u32 b, u32 c, u32 cv, bool hay_anterior, u32 c_anterior, u32 a) const
    {
        // The line leaves to the right if it covers column c. At the right edge there is no such
        // column, and the test on tc_ also keeps the lookup in range.
        bool derecha = c < tc_ && cubre_h(b, c);
        bool arriba = false, abajo = false, izquierda = false;
        for (const Tramo& v : ver_[cv]) {
            // Upwards the vertical must reach from row a, the last one drawn, down to b. Rows left
            // out between them are bridged only by a line that crosses them as well.
            arriba |= b > 0 && v.comienzo <= a && b <= v.final;
            abajo |= b < tf_ && v.comienzo <= b && b + 1 <= v.final;
        }
        // Likewise to the left: the line must run from the previous drawn column without a gap,
        // hidden columns included.
        if (c > 0 && hay_anterior)
            for (const Tramo& h : hor_[b])
                izquierda |= h.comienzo <= c_anterior && c <= h.final;
        static const char con_derecha[8] = {'\x97', '\x90', '\x97', '\x9D', '\x7F', '\x8D', '\x80', '\x8E'};
        static const char sin_derecha[8] = {' ', '\xA6', '\x97', '\x9E', '\xA6', '\xA6', '\x81', '\x8F'};
        // Index into both tables: up 1, left 2, down 4. All three give 7, which is RAVOLIST_CRUZ
        // when the line also goes right and RAVOLIST_T_DCHA when it does not.
        unsigned mascara = (arriba ? 1u : 0u) | (izquierda ? 2u : 0u) | (abajo ? 4u : 0u);
        return derecha ? con_derecha[mascara] : sin_derecha[mascara];
    }

    std::string linea_borde(u32 b, u32 a, Borde tipo) const
    {
        // Builds one junction and one stretch per drawn column, then the junction at the right
        // edge, so the line is as long as the content lines and the characters stand under each
        // other.
        std::string l(desplazamiento_, ' ');
        bool hay_anterior = false;
        u32 c_anterior = 0;
        for (u32 c : slots_) {
            char j = junta(b, c, c, hay_anterior, c_anterior, a);
            if (c == primer_dato_ && c != hc_) {
                // A partition further right starts its data block with the
                // separator of the first one.
                bool cubre = false;
                // On the bottom boundary no row follows, so the test is whether the separator runs
                // to the end of the table.
                for (const Tramo& v : ver_[hc_])
                    cubre |= b == tf_ ? v.final == tf_ : (v.comienzo <= b && b < v.final);
                // The column's own junction is kept if it already shows a vertical. It is replaced
                // when it is a plain stretch or a blank, or when the column lies in a grouping and
                // the line is not the closing one, except for a RAVOLIST_T_IZQ above a row.
                bool caso = j == '\x97' || j == ' ' ||
                            (tipo != Borde::CIERRE && grupo_[c] != nullptr && !(tipo == Borde::ENCIMA && j == '\x8D'));
                if (cubre && caso)
                    j = junta(b, c, hc_, hay_anterior, c_anterior, a);
            }
            l.push_back(j);
            l.append(ancho_[c], cubre_h(b, c) ? '\x97' : ' ');
            hay_anterior = true;
            c_anterior = c;
        }
        l.push_back(junta(b, tc_, tc_, hay_anterior, c_anterior, a));
        return l;
    }

    // Must follow the same borrowing as linea_borde: the first data column drawn also shows the
    // separator of the header's edge, or the border lines would have junctions with no vertical
    // between them.
    char separador(u32 c, u32 f) const
    {
        if (cubre_v(c, f))
            return '\xA6';
        if (c == primer_dato_ && cubre_v(hc_, f))
            return '\xA6';
        return ' ';
    }

    // Appends text fitted to exactly w characters.
    static void ajusta(std::string& l, const char* texto, u32 w)
    {
        size_t n = texto != nullptr ? std::strlen(texto) : 0;
        // Cutting as well as filling keeps the separators after this text in their columns.
        l.append(texto != nullptr ? texto : "", std::min<size_t>(n, w));
        if (n < w)
            l.append(w - n, ' ');
    }

    std::string linea_contenido(u32 f, u32 linea, u32 parte) const
    {
        std::string l(desplazamiento_, ' ');
        u32 cubierto_hasta = 0;  // a grouping title or text spans the columns below this one
        for (u32 c : slots_) {
            char sep = separador(c, f);
            const ColumnasAgrupadas_t* g = grupo_[c];
            if (parte == PARTE_CABECERA && f == 0 && linea == 0 && g != nullptr &&
                g->tipo_agrup != AGRUP_SIN_TITULO && g->fila == 0) {
                // For a grouping over columns 3 to 5 the title is written at column 3 across the
                // inner width, and 4 and 5 then add nothing, not even a separator, because that
                // width includes theirs.
                if (c == g->columna_inicial) {
                    l.push_back(sep);
                    ajusta(l, g->titulo_columnas, ancho_interior(t_, g));
                    cubierto_hasta = g->columna_final + 1;
                } else if (c >= cubierto_hasta) {
                    l.push_back(sep);
                    l.append(ancho_[c], ' ');
                }
                continue;
            }
            const celda_t* cel = celda(f, c);
            // NULL both for a cell never written and for a line of it without a label; either is
            // drawn as blanks.
            const rotulo_t* r = cel != nullptr ? rotulo_en(cel, linea) : nullptr;
            if (r != nullptr && r->es_agrupacion != 0) {
                if (g != nullptr && c == g->columna_inicial) {
                    l.push_back(sep);
                    // In the second part of a split grouping the first column held only a
                    // placeholder, so the text is NULL and ajusta fills the width with blanks.
                    ajusta(l, r->cadena, ancho_interior(t_, g));
                    cubierto_hasta = g->columna_final + 1;
                    continue;
                }
                COMPRUEBA(r->cadena == nullptr, "texto == NULL");
                // The text written at the grouping's first column already takes up this one.
                // Otherwise the column is drawn blank, so that the line keeps its length.
                if (c < cubierto_hasta)
                    continue;
                l.push_back(sep);
                l.append(ancho_[c], ' ');
                continue;
            }
            l.push_back(sep);
            if (r != nullptr)
                ajusta(l, r->cadena, ancho_[c]);
            else
                l.append(ancho_[c], ' ');
        }
        l.push_back(cubre_v(tc_, f) ? '\xA6' : ' ');
        return l;
    }

    // The label on a line of the cell, as i_buscaRotulo finds it; a cell of
    // many lines is indexed once, as each of its lines is drawn in every partition.
    const rotulo_t* rotulo_en(const celda_t* cel, u32 linea) const
    {
        // Short cells are searched directly, which saves building an index for them.
        u32 n = num_rotulos(cel);
        if (n <= 8)
            return i_buscaRotulo(cel, linea);
        // The index is built the first time the cell is asked for; later lines and partitions find
        // it ready.
        auto [it, nuevo] = por_linea_.try_emplace(cel);
        std::vector<std::pair<u32, const rotulo_t*>>& v = it->second;
        if (nuevo) {
            for (u32 i = 0; i < n; ++i) {
                const rotulo_t* r = rotulo(cel, i);
                u32 posicion = r->posicion;  // by value: the record is packed
                v.emplace_back(posicion, r);
            }
            // The first label of a line counts, as in the search.
            std::stable_sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        }
        // The search may stop on a later line: with labels on 0, 1 and 4, asking for 2 lands on 4,
        // and the comparison turns that into NULL.
        auto p = std::lower_bound(v.begin(), v.end(), linea, [](const auto& a, u32 l) { return a.first < l; });
        return p != v.end() && p->first == linea ? p->second : nullptr;
    }

    // Looks only at the partition's data columns: text in the header columns alone does not bring
    // a row in. Placeholders under a grouping's text count as labels.
    bool fila_con_texto(u32 f, u32 d, u32 n) const
    {
        for (u32 c = d; c < d + n; ++c) {
            const celda_t* cel = celda(f, c);
            if (cel != nullptr && num_rotulos(cel) > 0)
                return true;
        }
        return false;
    }

    void fila(u32 f, u32 parte, CADENA destino)
    {
        // One horizontal line anywhere on the boundary makes a whole border line, even in a
        // partition it does not reach; there it shows blanks and verticals.
        bool encima = !hor_[f].empty();
        if (parte == PARTE_FILAS && primera_fila_ && hf_ > 0)
            encima = false;  // the header's bottom line stands there
        if (encima)
            arr_AppendCADENA(destino, linea_borde(f, anterior_, Borde::ENCIMA).c_str());
        u32 altura = arr_GetULong(t_->altura_filas, f);
        for (u32 linea = 0; linea < altura; ++linea)
            arr_AppendCADENA(destino, linea_contenido(f, linea, parte).c_str());
        // The header closes with its own line on boundary hf_. The body's first row would draw the
        // same boundary again, which is why it leaves out its upper line.
        if (parte == PARTE_CABECERA && f + 1 == hf_ && !hor_[hf_].empty())
            arr_AppendCADENA(destino, linea_borde(hf_, hf_ - 1, Borde::BASE_CABECERA).c_str());
        // Set last, because the border above this row had to join the row drawn before it. Rows
        // left out never come here.
        anterior_ = f;
        primera_fila_ = false;
    }

    const tabla_t* t_;
    // Must stay declared ahead of the vectors: members are initialised in declaration order, and
    // the constructor sizes the vectors from tf_ and tc_.
    u32 tf_, tc_, hc_, hf_;
    u32 ancho_salida_;
    std::vector<std::vector<Tramo>> hor_, ver_;
    std::vector<u32> ancho_;
    std::vector<const ColumnasAgrupadas_t*> grupo_;
    std::vector<bool> vacia_;
    std::vector<celda_t*> celdas_;
    // Filled by the const drawing methods, hence mutable. Keys and labels are pointers into the
    // table, valid because no cell changes during drawing.
    mutable std::unordered_map<const celda_t*, std::vector<std::pair<u32, const rotulo_t*>>> por_linea_;
    // Of the partition being rendered:
    std::vector<u32> slots_;
    u32 primer_dato_ = RV_ULONG_MAX;
    u32 desplazamiento_ = 0;
    u32 anterior_ = 0;
    bool primera_fila_ = true;
};

// What the empty rows cost one partition.
u64 coste_fila(u64 filas)
{
    // Also used by the entry function to weigh the declared rows before the table is made: 100
    // rows count 1600.
    return filas * 16;
}

// Each element of filas_tabla is itself an array of lines, so it is freed as one and not as a
// record.
void destruye_lineas_fila(void** p)
{
    auto lineas = static_cast<CADENA>(*p);
    arr_DestruyeCADENA(&lineas);
    *p = nullptr;
}

// Characters the partitions may render at most: every partition with every
// row line and border line at its own width, the title once; an empty row
// costs each partition its slot (counted as a few characters), and every cell
// one, for the engine walks each. The blanks that justify the lines within
// the paper are the caller's width, not the table's.
u64 caracteres_maximos(const tabla_t* t, const std::vector<Particion>& particiones)
{
    // One element more than the rows, for the boundary below the last one.
    std::vector<bool> con_linea(static_cast<size_t>(t->total_filas) + 1, false);
    for (u32 i = 0, n = arr_NumElemsPuntero(t->recuadros); i < n; ++i) {
        const auto* r = static_cast<const recuadro_t*>(arr_GetPunteroConTipo(t->recuadros, i));
        if (r->horizontal != 0)
            con_linea[r->fila_o_col] = true;
    }
    u64 lineas = 0;
    for (u32 f = 0; f < t->total_filas; ++f)
        lineas += arr_GetULong(t->altura_filas, f) + (con_linea[f] ? 1 : 0);
    lineas += con_linea[t->total_filas] ? 1 : 0;
    u64 total = t->total;
    for (u32 i = 0, n = t->titulo != nullptr ? arr_NumElemsCADENA(t->titulo) : 0; i < n; ++i) {
        const char* s = arr_GetCADENA(t->titulo, i);
        total += 2 * ((s != nullptr ? std::strlen(s) : 0) + 1);
    }
    // Three rows of one line with borders on boundaries 0 and 3 make 5 lines. With 2 columns, no
    // title and one partition 30 wide the total is 6 + 5 * 32 + 3 * 16 = 214.
    for (const Particion& p : particiones)
        total += lineas * (static_cast<u64>(p.ancho) + 2) + coste_fila(t->total_filas);
    return total;
}

u16 particiona_y_dibuja(tabla_t* t, u32 num_columnas, PunteroConTipo tabla_formateada, u16 redim, u32* ancho,
                        u64 permitidos)
{
    u32 fijo = ancho_fijo(t);
    u32 w = num_columnas;
    // If the fixed columns fill the paper, no data column could be added. Either the table is
    // given up with the warning, or the output starts at the width they need.
    if (fijo >= num_columnas) {
        if (redim == 0) {
            aviso_interno_como_error(nousar_msglocal_original(formtabl_msg_tabla_no_cabe));
            return 0;
        }
        w = fijo;
    }
    // Must run before particiona, since it also clears the empty mark of the groupings that have
    // text. The array is freed on each way out below.
    ArrayBOOL vacias = formtabl_columnas_vacias(t);
    // Type-1 groupings over header columns are never met by the partitioning,
    // which pads the others; their titles must span them as well.
    for (u32 i = 0, n = num_agrupaciones(t); i < n; ++i) {
        ColumnasAgrupadas_t* g = agrupacion(t, i);
        if (g != nullptr && g->tipo_agrup == AGRUP_PARTIBLE && g->columna_inicial < t->cabecera_columnas)
            rellena_titulo(t, g);
    }
    std::vector<Particion> particiones;
    if (!particiona(t, vacias, num_columnas, redim, fijo, &w, particiones)) {
        arr_DestruyeBOOL(&vacias);
        return 0;
    }
    COMPRUEBA(!particiones.empty(), "*num_particiones > 0");
    // Checked before any line is drawn. A small markup can ask for many wide partitions of a tall
    // table, and the output is limited in proportion to the markup's size.
    if (!COMPRUEBA(caracteres_maximos(t, particiones) <= permitidos,
                   "caracteres_tabla <= FORMTABL_CARACTERES_POR_BYTE * bytes_marcado")) {
        arr_DestruyeBOOL(&vacias);
        return 0;
    }
    // Only ever raised, so a caller passing the same variable for several tables ends with the
    // widest.
    if (ancho != nullptr)
        *ancho = std::max(*ancho, w);
    Dibujo dibujo(t, w, vacias);
    u32 d = t->cabecera_columnas;
    // The title goes with the first partition that is actually rendered, so
    // that a dropped leading partition of empty columns does not lose it.
    CADENA titulo = t->titulo;
    for (const Particion& p : particiones) {
        tabla_listado_t* tl = dibujo.particion(d, p, titulo);
        // Moved on before the NULL test: a partition that shows nothing still spans its columns,
        // and the next one must start behind them.
        d += p.num_columnas_datos;
        if (tl == nullptr)
            continue;
        titulo = nullptr;
        // The caller's array takes over the partition.
        arr_AppendPunteroConTipo(tabla_formateada, tl);
    }
    arr_DestruyeBOOL(&vacias);
    return 1;
}

// The header's justification and sizes.
struct Tamanos {
    u32 justif = 0;
    // In the order of the markup: header, data and footer rows, then header, data and footer
    // columns.
    u32 v[6] = {};
    u64 filas = 0;     // total rows
    u64 columnas = 0;  // total columns
};

// Cells and rows set aside for tables on this thread.
thread_local u64 trabajo_reservado = 0;

// Reads the header strings at *indice (*indice moves past them); FALSO, after
// the report, when a size cannot be read or is refused.
bool lee_tamanos(u32* indice, CADENA cadenas, Tamanos* tam)
{
    Marcado m{cadenas, arr_NumElemsCADENA(cadenas)};
    u32 i = *indice;
    if (!COMPRUEBA(i < m.num, "i<num_cadenas_sin_formato"))
        return false;
    // P is reported but kept. Dibujo::particion then reports it again and places the table to the
    // left.
    tam->justif = lee_justificacion(m.cad(i++));
    COMPRUEBA(tam->justif != RAVOLIST_PUNTO, "tabla->justif != RAVOLIST_PUNTO");
    bool ok = true;
    // A bad size does not end the loop, so *indice still moves past all six and the body is read
    // from the right string.
    for (u32& x : tam->v) {
        if (i >= m.num) {
            COMPRUEBA(false, "i<num_cadenas_sin_formato");
            ok = false;
            break;
        }
        ok &= i_lee_numero(&i, cadenas, &x) != FALSO;
    }
    *indice = i;
    if (!ok)
        return false;
    const u32* v = tam->v;
    // In 64 bits, because three sizes of up to 2147483647 add up to more than 32 bits hold.
    u64 tf = static_cast<u64>(v[0]) + v[1] + v[2];
    u64 tc = static_cast<u64>(v[3]) + v[4] + v[5];
    tam->filas = tf;
    tam->columnas = tc;
    // && matters here: the product is formed only after both totals are within their limits. Three
    // sizes of 2147483647 on each side would give a product that wraps even in 64 bits.
    return COMPRUEBA(tf <= FORMTABL_MAX_FILAS, "tabla->total_filas <= FORMTABL_MAX_FILAS") &&
           COMPRUEBA(tc <= FORMTABL_MAX_COLUMNAS, "tabla->total_columnas <= FORMTABL_MAX_COLUMNAS") &&
           COMPRUEBA(tf * tc <= FORMTABL_MAX_CELDAS, "tabla->total <= FORMTABL_MAX_CELDAS");
}

// new, empty table of those sizes.
tabla_t* crea_tabla(const Tamanos& tam)
{
    // The sizes must have passed lee_tamanos, whose limits make the narrowing to 32 bits below
    // lossless.
    auto* t = nuevo_registro<tabla_t>();
    t->justif = tam.justif;
    t->cabecera_filas = tam.v[0];
    t->filas = tam.v[1];
    t->pie_filas = tam.v[2];
    t->cabecera_columnas = tam.v[3];
    t->columnas = tam.v[4];
    t->pie_columnas = tam.v[5];
    t->total_filas = static_cast<u32>(tam.filas);
    t->total_columnas = static_cast<u32>(tam.columnas);
    t->total = static_cast<u32>(tam.filas * tam.columnas);
    // A table with no rows or no columns is reported and still made; the loops over its cells then
    // do nothing.
    COMPRUEBA(t->total > 0, "tabla->total > 0");
    // Only grows: freeing a table takes nothing off, so the figure is the total set aside on the
    // thread, not what is in use.
    trabajo_reservado += static_cast<u64>(t->total) + t->total_filas;
    t->altura_filas = arr_CreaULong(t->total_filas);
    t->ancho_columnas = arr_CreaULong(t->total_columnas);
    // One slot per cell and no cell yet; celda_para_escribir makes each one when something is
    // written to it.
    t->celdas = arr_CreaPunteroConTipo(t->total);
    t->recuadros = arr_CreaPunteroConTipo(0);
    t->titulo = nullptr;
    t->col_agrup = arr_CreaPunteroConTipo(0);
    return t;
}

// Bytes of the markup from string desde to hasta, both included.
u64 bytes_marcado(CADENA cadenas, u32 desde, u32 hasta)
{
    u64 bytes = 0;
    // hasta may be the number of strings when no end was found, so the array's own count limits
    // the loop too. Each string counts one byte for its terminator: "T" and "abc" make 2 + 4 = 6.
    for (u32 i = desde, n = arr_NumElemsCADENA(cadenas); i <= hasta && i < n; ++i) {
        const char* s = arr_GetCADENA(cadenas, i);
        bytes += (s != nullptr ? std::strlen(s) : 0) + 1;
    }
    return bytes;
}

u64 caracteres_permitidos(u64 bytes)
{
    // The minimum lets a table with very little markup still have a useful size; above it the
    // allowance grows with the markup.
    return std::max<u64>(FORMTABL_MIN_CARACTERES, bytes * FORMTABL_CARACTERES_POR_BYTE);
}

}  // namespace

// ---- Model queries ----

celda_t* formtabl_celda(const tabla_t* tabla, u32 fila, u32 columna)
{
    // Unlike celda_de it checks its arguments. NULL is also the normal answer for a cell that
    // nothing was written to.
    if (!COMPRUEBA(tabla != nullptr, "tabla"))
        return nullptr;
    if (!COMPRUEBA(fila < tabla->total_filas && columna < tabla->total_columnas, "indice_celda < tabla->total"))
        return nullptr;
    return celda_de(tabla, fila, columna);
}

// Returns the first label stored for the line, or NULL for a line without one. rotulo_en must give
// the same answer from its index.
rotulo_t* i_buscaRotulo(const celda_t* celda, u32 posicion)
{
    if (celda == nullptr)
        return nullptr;
    for (u32 i = 0, n = num_rotulos(celda); i < n; ++i) {
        rotulo_t* r = rotulo(celda, i);
        if (r->posicion == posicion)
            return r;
    }
    return nullptr;
}

// Marks the data columns that have no label in a data row; text in header or footer rows alone
// does not make a column show. Header and footer columns keep the 1, and those who use the array
// ask only about data columns. The caller frees it.
ArrayBOOL formtabl_columnas_vacias(tabla_t* t)
{
    ArrayBOOL vacias = arr_CreaBOOL(t->total_columnas);
    arr_InicializaBOOL(vacias, 1);
    for (u32 c = t->cabecera_columnas; c < t->cabecera_columnas + t->columnas; ++c) {
        for (u32 f = t->cabecera_filas; f < t->cabecera_filas + t->filas; ++f) {
            const celda_t* celda = celda_de(t, f, c);
            if (celda == nullptr || celda->numRotulosCelda == 0)
                continue;
            arr_SetBOOL(vacias, c, 0);
            // One column with text keeps its whole grouping visible, including the grouping's
            // empty columns.
            ColumnasAgrupadas_t* g = primera_que_contiene(t, c);
            if (g != nullptr)
                g->vacia = 0;
            break;
        }
    }
    return vacias;
}

// ---- Steps ----

tabla_t* formtabl_lee_cabecera(u32* indice, CADENA cadenas)
{
    // *indice must stand on the justification string, not on the string that opens the table.
    Tamanos tam;
    return lee_tamanos(indice, cadenas, &tam) ? crea_tabla(tam) : nullptr;
}

u64 formtabl_trabajo_reservado(void)
{
    return trabajo_reservado;
}

bool_t formtabl_lee_cuerpo(tabla_t* tabla, u32* indice, CADENA cadenas, PunteroConTipo agrupacion_filas_opc)
{
    // tabla may be NULL: the commands are then passed over, and *indice still ends where the table
    // does.
    LectorCuerpo lector{tabla, Marcado{cadenas, arr_NumElemsCADENA(cadenas)}, *indice, agrupacion_filas_opc, true, 0, 0, {}};
    bool encontrado = lector.lee();
    // Without an end string the rest of the input counts as read, so the caller does not take
    // leftover commands for text.
    if (!COMPRUEBA(encontrado, "encontre_el_final"))
        lector.i = lector.m.num;
    *indice = lector.i;
    return encontrado ? CIERTO : FALSO;
}

// The order is fixed: titles and texts need the column widths, and row heights need the lines that
// broken texts add. On FALSO the table is left partly measured and must not be drawn.
bool_t formtabl_mide(tabla_t* tabla, u32 num_columnas, u16 redim)
{
    if (!mide_columnas(tabla, num_columnas, redim))
        return FALSO;
    titulos_agrupaciones(tabla);
    textos_agrupaciones(tabla);
    mide_filas(tabla);
    return CIERTO;
}

void formtabl_destruye_tabla(tabla_t** tabla)
{
    if (tabla == nullptr || *tabla == nullptr)
        return;
    tabla_t* t = *tabla;
    // Local copies, because the destructors want an address and the fields of a packed record have
    // none to give.
    ArrayULong alturas = t->altura_filas, anchos = t->ancho_columnas;
    arr_DestruyeULong(&alturas);
    arr_DestruyeULong(&anchos);
    PunteroConTipo celdas = t->celdas, recuadros = t->recuadros, agrup = t->col_agrup;
    arr_DestruyeEstructurasConTipo(&celdas, destruye_celda);
    arr_DestruyeEstructurasConTipo(&recuadros, destruye_recuadro);
    arr_DestruyeEstructurasConTipo(&agrup, destruye_agrupacion);
    CADENA titulo = t->titulo;
    arr_DestruyeCADENA(&titulo);
    libera_registro(tabla);
}

// ---- Entry and partition destructor ----

u16 formtabl_FormateaTabla(u32* indice, u32 num_columnas, CADENA cadenas_sin_formatear,
                           PunteroConTipo tabla_formateada, PunteroConTipo agrupacion_filas,
                           u16 redim_al_ancho_de_la_tabla, u32* ancho)
{
    // Control runs from the sizes to the body, the measuring, the partitions and their drawing.
    // *indice comes in on the string that opens the table and leaves on the one that ends it. The
    // result is 1 only when partitions were laid out.
    if (!COMPRUEBA(indice != nullptr, "linea") || !COMPRUEBA(cadenas_sin_formatear != nullptr, "cadenas_sin_formatear"))
        return 0;
    // A table that cannot be laid out is still read to its end, so the caller goes on after it.
    bool util = COMPRUEBA(tabla_formateada != nullptr, "tabla_formateada");
    if (util)
        COMPRUEBA(arr_NumElemsPuntero(tabla_formateada) == 0,
                  "arr_NumElemsPunteroST(tabla_formateada, tabla_listado_t) == 0");
    util &= COMPRUEBA(num_columnas > 0, "num_columnas > 0");
    if (ancho != nullptr)
        COMPRUEBA(redim_al_ancho_de_la_tabla != 0, "redim_al_ancho_de_la_tabla");
    // The opening string is kept as the start of the byte count, and *indice moves to the
    // justification.
    u32 comienzo = (*indice)++;
    Tamanos tam;
    tabla_t* tabla = nullptr;
    if (lee_tamanos(indice, cadenas_sin_formatear, &tam)) {
        // What the sizes alone cost (one partition of empty rows and cells) is
        // weighed before any of it is set aside: a few bytes may declare a
        // million rows.
        u32 fin = fin_de_tabla(cadenas_sin_formatear, *indice);
        u64 permitidos = caracteres_permitidos(bytes_marcado(cadenas_sin_formatear, comienzo, fin));
        // A million rows of one column would already cost 16,000,000 + 1,000,000 here, so the
        // markup must be long enough to earn that before the arrays are made.
        if (COMPRUEBA(coste_fila(tam.filas) + tam.filas * tam.columnas <= permitidos,
                      "caracteres_tabla <= FORMTABL_CARACTERES_POR_BYTE * bytes_marcado"))
            tabla = crea_tabla(tam);
    }
    // Runs even when tabla is NULL, because it is what moves *indice to the table's end.
    formtabl_lee_cuerpo(tabla, indice, cadenas_sin_formatear, agrupacion_filas);
    u16 resultado = 0;
    if (tabla != nullptr && util && formtabl_mide(tabla, num_columnas, redim_al_ancho_de_la_tabla) != FALSO) {
        // Counted again up to where the reading really stopped; this allowance limits the
        // characters drawn.
        u64 permitidos = caracteres_permitidos(bytes_marcado(cadenas_sin_formatear, comienzo, *indice));
        resultado =
            particiona_y_dibuja(tabla, num_columnas, tabla_formateada, redim_al_ancho_de_la_tabla, ancho, permitidos);
    }
    // Reached on success and on failure alike. The partitions hold their own copies of the text,
    // so they outlive the table.
    formtabl_destruye_tabla(&tabla);
    return resultado;
}

void formtabl_DestruyeTablaListado(tabla_listado_t** tabla)
{
    // A NULL argument is reported, while a pointer to NULL is accepted quietly, so a partition
    // already freed may be passed again.
    if (!COMPRUEBA(tabla != nullptr, "tabla") || *tabla == nullptr)
        return;
    tabla_listado_t* t = *tabla;
    CADENA titulo = t->titulo, cabecera = t->cabecera_tabla, pie = t->pie_tabla;
    arr_DestruyeCADENA(&titulo);
    arr_DestruyeCADENA(&cabecera);
    PunteroConTipo filas = t->filas_tabla;
    // Frees the lines of each row along with the array, including the empty arrays of rows without
    // text.
    arr_DestruyeEstructurasConTipo(&filas, destruye_lineas_fila);
    arr_DestruyeCADENA(&pie);
    char* cierre = t->linea_cierre;
    ravostr_destruye(&cierre);
    libera_registro(tabla);
}
