// Listing formatter: line primitives, the page engine, the markup reader and
// the conversions of the finished lines for printers and the OEM code page.
#include "formlist.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "formlist_int.h"
#include "formlist_msg.h"
#include "formtabl_int.h"
#include "ravomem.h"
#include "ravomsgs.h"
#include "ravostr.h"
#include "rvassert.h"
#include "wideconv.h"
#include "widgetry.h"

// Turns a list of marked-up strings into finished listing lines, paged or not. Formateador walks
// the input by index and hands each command to a reader, which wraps its text with the line
// primitives and passes whole lines to the page engine. The engine keeps its position in one
// elementos_listado_t, where the count of lines on the page decides when headers, blank filler and
// footers are written. That count must advance with every line put on a page. Byte conversion
// comes last, since separator and border handling compares characters before they are translated.
#define ETIQUETA_MODULO "formlist.c (TOLVANO2.DLL)"

namespace {

constexpr char ESC = '\x1B';
// Upper bound that formlist_FormateaTexto accepts for the number of columns; wider requests are
// reported and produce no output.
constexpr u32 ANCHO_MAXIMO = 65535;

// Reports a failed condition and hands it back, so the caller decides whether to stop or carry on.
// Many calls ignore the result on purpose: the report is made and the work continues with what is
// there. Conditions are joined with & where each failure should be reported, and with || or &&
// where a later one would read through a pointer that an earlier one has just tested.
bool comprueba(bool condicion, const char* texto, int linea)
{
    if (!condicion)
        error_interno(texto, ETIQUETA_MODULO, linea, 0);
    return condicion;
}
// A macro rather than a direct call, so that __LINE__ gives the line of the check and not that of
// the helper.
#define COMPRUEBA(condicion, texto) comprueba((condicion), (texto), __LINE__)

// Used for switch values that no case accepts; the report carries an empty text, so only the
// module label and the line locate it.
void informa_vacio(int linea)
{
    error_interno("", ETIQUETA_MODULO, linea, 0);
}

// Turns a null element into an empty text, so callers can read the first character or take the
// length without a test of their own.
const char* texto_de(CADENA cadenas, u32 i)
{
    const char* s = arr_GetCADENA(cadenas, i);
    return s != nullptr ? s : "";
}

void anade(CADENA destino, const std::string& linea)
{
    arr_AppendCADENA(destino, linea.c_str());
}

// ASCII only: the test must not change with the process locale.
bool es_alfanumerico(unsigned char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

// ==== Line primitives ====

void i_justifica_linea(const char* linea, CADENA parrafo, u32 num_columnas, u32 justif)
{
    // Nothing is appended when either pointer is null, and a null line hides the report for a null
    // paragraph because || stops at the first failure.
    if (!COMPRUEBA(linea != nullptr, "linea") || !COMPRUEBA(parrafo != nullptr, "parrafo"))
        return;
    char* s = nullptr;
    switch (justif) {
        // Left-justified and unchanged lines go in without padding, so their trailing width is not
        // filled; only centred and right-justified lines are brought to num_columnas.
        case RAVOLIST_IZQUIERDA:
        case RAVOLIST_SIN_CAMBIO: arr_AppendCADENA(parrafo, linea); return;
        case RAVOLIST_CENTRADO: s = cad_pad_cadena_centrada(linea, num_columnas, 0); break;
        case RAVOLIST_DERECHA: s = cad_pad_cadena_izq(linea, num_columnas); break;
        // Any other justification is reported and the line is dropped.
        default: informa_vacio(__LINE__); return;
    }
    // The padded text is a new string; passing its address hands it over to the array instead of
    // adding another copy that would have to be freed here.
    arr_AppendOriginalCADENA(parrafo, &s);
}

// Greedy word wrap: a word joins the current line while the line, one blank and the word fit in
// num_columnas; otherwise the line is emitted and the word starts the next. With width 10, "uno
// dos tres" gives "uno dos" (7 characters, and 7 + 1 + 4 = 12 does not fit) and then "tres". An
// empty text is one empty word and gives one empty line.
void i_parte_en_lineas(const char* cadena, CADENA parrafo, u32 num_columnas, u32 justif)
{
    bool ok = COMPRUEBA(cadena != nullptr, "cadena") & COMPRUEBA(parrafo != nullptr, "parrafo") &
              COMPRUEBA(num_columnas > 0, "num_columnas > 0") &
              COMPRUEBA(justif != RAVOLIST_PUNTO, "justif != RAVOLIST_PUNTO");
    if (!ok)
        return;
    // Words are split at every blank, so a run of blanks gives empty words
    // and survives while its words stay on one line.
    std::string_view texto(cadena);
    std::string linea;
    // Tells "no line yet" from "an empty line is pending". Without it, a text whose first word is
    // too long would emit a spurious empty line before that word.
    bool hay_linea = false;
    size_t desde = 0;
    for (bool primera = true;; primera = false) {
        size_t hasta = texto.find(' ', desde);
        std::string_view palabra =
            texto.substr(desde, hasta == std::string_view::npos ? std::string_view::npos : hasta - desde);
        if (palabra.size() <= num_columnas) {
            if (primera) {
                linea.assign(palabra);
                hay_linea = true;
            } else if (linea.size() + 1 + palabra.size() <= num_columnas) {
                linea.push_back(' ');
                linea.append(palabra);
            } else {
                i_justifica_linea(linea.c_str(), parrafo, num_columnas, justif);
                linea.assign(palabra);
            }
        } else {
            // Longer than a line: cut to the width, the rest of the word is lost.
            if (hay_linea)
                i_justifica_linea(linea.c_str(), parrafo, num_columnas, justif);
            // The cut word fills the line exactly, so whatever follows starts a new line, even an
            // empty word: with width 10, 10 + 1 + 0 is already too much.
            linea.assign(palabra.substr(0, num_columnas));
            hay_linea = true;
        }
        if (hasta == std::string_view::npos)
            break;
        desde = hasta + 1;
    }
    // The loop emits a line only when the next word displaces it, so the last one is still pending
    // here.
    if (hay_linea)
        i_justifica_linea(linea.c_str(), parrafo, num_columnas, justif);
}

// The caller measures longitud. A line that fits, including one of exactly num_columnas, goes in
// verbatim; only a longer one is wrapped and may have a word cut.
void i_formatea_linea(u32 longitud, u32 num_columnas, const char* cadena, CADENA parrafo)
{
    if (!COMPRUEBA(cadena != nullptr, "cadena") || !COMPRUEBA(parrafo != nullptr, "parrafo"))
        return;
    if (longitud > num_columnas)
        i_parte_en_lineas(cadena, parrafo, num_columnas, RAVOLIST_IZQUIERDA);
    else
        i_justifica_linea(cadena, parrafo, num_columnas, RAVOLIST_IZQUIERDA);
}

// Reads the string at *indice as a number and moves the index past it. The index moves before the
// value is judged, so a negative or too large number is still consumed, while an index beyond the
// end is left alone; callers work out the last string consumed from it. Reading stops at the first
// non-digit: "12ab" gives 12, and a text with no digits gives 0 and CIERTO.
bool_t i_lee_numero(u32* indice, CADENA cadenas, u32* valor)
{
    bool ok = COMPRUEBA(indice != nullptr, "indice") & COMPRUEBA(cadenas != nullptr, "cadenas_sin_formatear") &
              COMPRUEBA(valor != nullptr, "valor");
    if (!ok)
        return FALSO;
    *valor = 0;
    if (!COMPRUEBA(*indice < arr_NumElemsCADENA(cadenas), "*indice<num_cadenas_sin_formato"))
        return FALSO;
    const char* s = texto_de(cadenas, (*indice)++);
    COMPRUEBA(s[0] != '\0', "strlen(cadena) > 0");
    // As atoi reads it, but without its undefined overflow.
    while (*s == ' ' || (*s >= '\t' && *s <= '\r'))
        ++s;
    bool negativo = *s == '-';
    if (*s == '-' || *s == '+')
        ++s;
    i64 v = 0;
    // The cap at 2^40 keeps the next step, at most 2^40 * 10 + 9, well inside i64 however many
    // digits follow, while the value stays large enough to fail the range check below.
    for (; *s >= '0' && *s <= '9'; ++s)
        v = std::min<i64>(v * 10 + (*s - '0'), i64{1} << 40);
    // "-0" is accepted as 0; other negative values are reported and refused.
    if (negativo && v != 0) {
        COMPRUEBA(false, "valor >= 0");
        return FALSO;
    }
    if (!COMPRUEBA(v <= RV_LONG_MAX, "valor <= LONG_MAX"))
        return FALSO;
    *valor = static_cast<u32>(v);
    return CIERTO;
}

// Leading blanks followed by a rule up to the full width: anchura 80 and espacios 5 give 5 blanks
// and 75 rule characters. The check on espacios also keeps the unsigned subtraction from wrapping
// round.
void i_mete_linea_horizontal(CADENA destino, u32 anchura, u32 espacios)
{
    if (!COMPRUEBA(destino != nullptr, "destino") || !COMPRUEBA(espacios <= anchura, "numEspacios <= anchura"))
        return;
    std::string linea(espacios, ' ');
    linea.append(anchura - espacios, RAVOLIST_HORIZONTAL);
    anade(destino, linea);
}

// A separator holds at least one horizontal rule character and no ASCII letter or digit. Blanks,
// corners and crossings are allowed, but a line made only of them is no separator. The table code
// relies on this to drop a separator under a heading or turn it into a bottom border.
bool_t i_es_linea_separadora(const char* linea)
{
    if (!COMPRUEBA(linea != nullptr, "linea"))
        return FALSO;
    bool raya = false;
    for (const char* p = linea; *p != '\0'; ++p) {
        if (es_alfanumerico(static_cast<unsigned char>(*p)))
            return FALSO;
        raya |= *p == RAVOLIST_HORIZONTAL;
    }
    return raya ? CIERTO : FALSO;
}

// ==== Page engine ====

namespace {

using Lineas = std::vector<const char*>;

// Collects borrowed pointers, not copies: the vector is good only while the source array lives and
// its strings stay where they are. So a source must not be emptied or destroyed while its lines
// are being placed.
void anade_lineas(Lineas& destino, CADENA origen)
{
    for (u32 i = 0, n = arr_NumElemsCADENA(origen); i < n; ++i)
        destino.push_back(texto_de(origen, i));
}

Lineas lineas_de(CADENA origen)
{
    Lineas l;
    anade_lineas(l, origen);
    return l;
}

// Counterpart of every append to a page: lines added to the output without passing their number
// here would make the free rows, the filler and the footer position wrong.
void cuenta(elementos_listado_t* elem, u32 n)
{
    elem->num_filas_que_llevo += n;
    // A forced page is already reported; it is longer than the page by design.
    if (elem->pagina_forzada == 0)
        COMPRUEBA(elem->num_filas_que_llevo <= elem->num_filas,
                  "elementos_listado->num_filas_que_llevo <= elementos_listado->num_filas");
}

// Places the half-open range [desde, hasta); an empty range changes nothing, which coloca_partido
// uses when a page is already full.
void mete(CADENA salida, elementos_listado_t* elem, const Lineas& lineas, size_t desde, size_t hasta)
{
    for (size_t i = desde; i < hasta; ++i)
        arr_AppendCADENA(salida, lineas[i]);
    cuenta(elem, static_cast<u32>(hasta - desde));
}

void mete_cadena(CADENA salida, elementos_listado_t* elem, CADENA lineas)
{
    u32 n = arr_NumElemsCADENA(lineas);
    for (u32 i = 0; i < n; ++i)
        arr_AppendCADENA(salida, texto_de(lineas, i));
    cuenta(elem, n);
}

u32 num_lineas(CADENA c)
{
    return arr_NumElemsCADENA(c);
}

// The signed result is clamped at zero, so the cast cannot turn a negative number into a huge
// amount of free room.
u32 disponibles(elementos_listado_t* elem)
{
    return static_cast<u32>(i_num_filas_disponibles(elem));
}

bool caben(u32 n, elementos_listado_t* elem)
{
    COMPRUEBA(n > 0, "num_nuevas_filas > 0");
    return n <= disponibles(elem);
}

void mete_lineas_en_blanco(CADENA salida, u32 n, elementos_listado_t* elem)
{
    for (u32 i = 0; i < n; ++i)
        arr_AppendCADENA(salida, "");
    cuenta(elem, n);
}

// Writes the header only while the page is still empty, so it can be called before any placement
// without printing it twice. A header set in the middle of a page therefore first appears on the
// next one.
void mete_cabecera(CADENA salida, elementos_listado_t* elem)
{
    if (elem->cabecera == nullptr || elem->num_filas_que_llevo != 0)
        return;
    mete_cadena(salida, elem, elem->cabecera);
    // A one-time header is released once printed, so later pages start without it and have that
    // many more rows free.
    if (elem->cabecera_una_vez != 0) {
        CADENA c = elem->cabecera;
        arr_DestruyeCADENA(&c);
        elem->cabecera = nullptr;
        elem->cabecera_una_vez = FALSO;
    }
}

void mete_pie(CADENA salida, elementos_listado_t* elem)
{
    if (elem->pie != nullptr)
        mete_cadena(salida, elem, elem->pie);
}

// Places lines split freely: the page is filled, broken, and the rest goes on
// over as many pages as needed. When a fresh page has no room at all (the
// header and footer fill it) one line is placed anyway, so the placement
// always ends.
void coloca_partido(CADENA salida, elementos_listado_t* elem, const Lineas& lineas)
{
    // For pages of 20 rows with a one-line footer and no header, 50 lines starting on an empty
    // page are placed as 19, 19 and 12, and the last page stays open for more text.
    size_t n = lineas.size();
    if (n == 0)
        return;
    // Taken before the header is written, since the header raises the count and an untouched page
    // would no longer be recognised as one.
    bool fresca = elem->num_filas_que_llevo == 0;
    mete_cabecera(salida, elem);
    size_t pos = 0;
    while (pos < n) {
        size_t k = disponibles(elem);
        if (n - pos <= k) {
            mete(salida, elem, lineas, pos, n);
            return;
        }
        // A page that was already in use may simply be full, and then a page break is enough. Only
        // when a fresh page has no room would breaking again repeat for ever, so one line is
        // forced and pagina_forzada silences the row count checks for that page.
        if (k == 0 && fresca) {
            COMPRUEBA(false, "num_filas_disponibles > 0");
            elem->pagina_forzada = 1;
            k = 1;
        }
        mete(salida, elem, lineas, pos, pos + k);
        pos += k;
        if (pos == n)
            return;  // the page stays open for what comes next
        i_salto_pagina(salida, elem);
        fresca = true;
        mete_cabecera(salida, elem);
    }
}

// ---- Tables ----

u32 num_filas_particion(const tabla_listado_t* p)
{
    return arr_NumElemsPuntero(p->filas_tabla);
}

CADENA fila_particion(const tabla_listado_t* p, u32 i)
{
    return static_cast<CADENA>(arr_GetPunteroConTipo(p->filas_tabla, i));
}

// The row groups of a partition by their first row: the first valid one of
// each (a group reaching past the rows or running backwards is reported and
// passed over). Indexed once, as every row of a tall table asks for its own.
class Grupos {
public:
    // Groups are kept by first row. With 10 rows and a group from 2 to 4, row 2 maps to 4 and the
    // others map to themselves. An invalid group is not stored, so a later valid one with the same
    // first row can still take its place.
    Grupos(PunteroConTipo agrupaciones, u32 num_filas)
    {
        for (u32 i = 0, n = arr_NumElemsPuntero(agrupaciones); i < n; ++i) {
            const auto* g = static_cast<const agrupacion_filas_t*>(arr_GetPunteroConTipo(agrupaciones, i));
            if (g == nullptr || g->fila_inicial >= num_filas || ultima_.count(g->fila_inicial) != 0)
                continue;
            if (COMPRUEBA(g->fila_inicial <= g->fila_final && g->fila_final < num_filas,
                          "agrupacion->fila_final < num_filas_tabla"))
                ultima_.emplace(g->fila_inicial, g->fila_final);
        }
    }

    // The last row of the group that begins at f, or f.
    u32 ultima_fila(u32 f) const
    {
        auto it = ultima_.find(f);
        return it != ultima_.end() ? it->second : f;
    }

private:
    std::unordered_map<u32, u32> ultima_;
};

// A row, or the row group that begins at it, placed as one unit.
struct Unidad {
    Lineas lineas;
    u32 ultima_fila = 0;
    // Room to be able to close the page below this unit, even if the next unit turns out not to
    // fit.
    u32 despues = 0;  // lines that must stay free after it
};

// Skips rows without lines, and gives nullptr when the whole unit is empty.
const char* primera_linea_unidad(const tabla_listado_t* p, const Grupos& agrupaciones, u32 f)
{
    for (u32 r = f, u = agrupaciones.ultima_fila(f); r <= u; ++r)
        if (num_lineas(fila_particion(p, r)) > 0)
            return texto_de(fila_particion(p, r), 0);
    return nullptr;
}

// Works out the rows to keep free below a unit: one for the closing line or, without one, one if
// the next unit opens with a separator that may become the bottom border; after the last row, the
// table footer as well. A last row with a closing line and a two-line footer needs 1 + 2 = 3.
u32 lineas_despues(const tabla_listado_t* p, const Grupos& agrupaciones, u32 ultima)
{
    u32 n = num_filas_particion(p);
    u32 d = 0;
    if (p->linea_cierre != nullptr) {
        d = 1;
    } else if (ultima + 1 < n) {
        // The next unit's separator may have to close the page as a bottom border.
        const char* siguiente = primera_linea_unidad(p, agrupaciones, ultima + 1);
        if (siguiente != nullptr && i_es_linea_separadora(siguiente) != FALSO)
            d = 1;
    }
    if (ultima + 1 == n)
        d += num_lineas(p->pie_tabla);
    return d;
}

// Refills the caller's Unidad, whose vector is reused from one unit to the next.
void junta_unidad(const tabla_listado_t* p, const Grupos& agrupaciones, u32 f, bool primera_en_pagina, Unidad& u)
{
    u.lineas.clear();
    u.ultima_fila = agrupaciones.ultima_fila(f);
    // Every row of a group counts, even when its first row is empty here.
    for (u32 r = f; r <= u.ultima_fila; ++r)
        anade_lineas(u.lineas, fila_particion(p, r));
    // The first unit on a page stands directly below the heading, so its leading separator is left
    // out there; without a heading it is kept.
    if (primera_en_pagina && !u.lineas.empty() && i_es_linea_separadora(u.lineas[0]) != FALSO &&
        num_lineas(p->cabecera_tabla) > 0)
        u.lineas.erase(u.lineas.begin());
    u.despues = lineas_despues(p, agrupaciones, u.ultima_fila);
}

// The separator under which a page part ends, turned into a bottom border.
std::string separador_a_borde_inferior(const char* linea)
{
    // Only the junctions change: their downward branches would point to a row that is now on
    // another page. The rule characters stay, so the width is the same.
    std::string s(linea);
    for (char& c : s) {
        if (c == RAVOLIST_T_IZQ)
            c = RAVOLIST_ESQ_INF_IZQ;
        else if (c == RAVOLIST_CRUZ)
            c = RAVOLIST_T_INF;
        else if (c == RAVOLIST_T_DCHA)
            c = RAVOLIST_ESQ_INF_DCHA;
    }
    return s;
}

// The lines in their final order, used both to place the partition in one piece and, by their
// number, to tell whether it fits.
Lineas particion_entera(const tabla_listado_t* p)
{
    Lineas l;
    anade_lineas(l, p->titulo);
    anade_lineas(l, p->cabecera_tabla);
    for (u32 f = 0, n = num_filas_particion(p); f < n; ++f)
        anade_lineas(l, fila_particion(p, f));
    anade_lineas(l, p->pie_tabla);
    if (p->linea_cierre != nullptr)
        l.push_back(p->linea_cierre);
    return l;
}

// partir: lines the page cannot hold go on over the next pages (reported all
// the same), so that every page keeps its height.
void mete_titulo_y_cabecera(CADENA salida, elementos_listado_t* elem, const tabla_listado_t* p, bool partir = false)
{
    // The checks only report a lack of room; the lines are placed anyway, in one run or, with
    // partir, over several pages.
    COMPRUEBA(disponibles(elem) >= num_lineas(p->titulo),
              "num_filas_disponibles >= arr_NumElemsCADENA(particion->titulo)");
    if (partir)
        coloca_partido(salida, elem, lineas_de(p->titulo));
    else
        mete_cadena(salida, elem, p->titulo);
    COMPRUEBA(disponibles(elem) >= num_lineas(p->cabecera_tabla),
              "num_filas_disponibles >= arr_NumElemsCADENA(particion->cabecera_tabla)");
    if (partir)
        coloca_partido(salida, elem, lineas_de(p->cabecera_tabla));
    else
        mete_cadena(salida, elem, p->cabecera_tabla);
}

// Ends the partition after its last row. The room was reserved by lineas_despues when that row was
// placed, so the checks fail only if that reserve was not respected.
void mete_pie_y_cierre(CADENA salida, elementos_listado_t* elem, const tabla_listado_t* p)
{
    COMPRUEBA(disponibles(elem) >= num_lineas(p->pie_tabla),
              "num_filas_disponibles >= arr_NumElemsCADENA(particion->pie_tabla)");
    mete_cadena(salida, elem, p->pie_tabla);
    if (p->linea_cierre != nullptr) {
        COMPRUEBA(disponibles(elem) >= 1, "num_filas_disponibles >= 1");
        arr_AppendCADENA(salida, p->linea_cierre);
        cuenta(elem, 1);
    }
}

void avisa_tabla_cortada(dialogo_t* padre)
{
    dlgavis_aviso(padre, nousar_msglocal_original(formlist_msg_tabla_una_fila_cortada));
}

// Row by row: the title and heading head every page the partition reaches,
// and a page part ends at a row boundary with the closing line or with the
// next row's separator turned into a bottom border. A unit that does not fit
// even on a fresh page is cut across pages after the warning, instead of
// moving it to a new page again and again.
void mete_tabla_por_filas(dialogo_t* padre, u32 primera_fila, CADENA salida, elementos_listado_t* elem,
                          const tabla_listado_t* p, const Grupos& agrupaciones, bool pagina_nueva)
{
    // Each pass places one unit, ends the page, or retries on a fresh one. With 10 free rows, a
    // heading of 3, units of 3 lines and a closing line, 7 rows remain after the heading; the
    // first unit needs 3 + 1 and leaves 4, the second needs 4 and leaves 1, and the third does not
    // fit, so the closing line takes the last row and the page breaks. The loop ends because every
    // retry sets pagina_nueva, after which a unit that does not fit is cut instead.
    const u32 n = num_filas_particion(p);
    u32 j = primera_fila;
    bool encabezar = true;
    // Units placed below the heading of the current page: zero means that the page shows only the
    // heading so far, which decides between closing the part, taking the heading back and cutting
    // the unit.
    u32 colocadas = 0;
    u32 marca_salida = 0, marca_llevo = 0;
    Unidad u;
    for (;;) {
        if (encabezar) {
            // Marks taken before the heading, so that it can be removed if no unit fits below it.
            marca_salida = arr_NumElemsCADENA(salida);
            marca_llevo = elem->num_filas_que_llevo;
            mete_titulo_y_cabecera(salida, elem, p);
            colocadas = 0;
            encabezar = false;
        }
        if (j >= n) {
            mete_pie_y_cierre(salida, elem, p);
            return;
        }
        junta_unidad(p, agrupaciones, j, colocadas == 0, u);
        if (u.lineas.size() + u.despues <= disponibles(elem)) {
            mete(salida, elem, u.lineas, 0, u.lineas.size());
            j = u.ultima_fila + 1;
            ++colocadas;
            continue;
        }
        // At least one unit stands on this page, so the part is closed in the row that
        // lineas_despues kept free. With neither a closing line nor a separator to convert, the
        // page ends without a border.
        if (colocadas > 0) {
            if (p->linea_cierre != nullptr) {
                arr_AppendCADENA(salida, p->linea_cierre);
                cuenta(elem, 1);
            } else if (!u.lineas.empty() && i_es_linea_separadora(u.lineas[0]) != FALSO) {
                anade(salida, separador_a_borde_inferior(u.lineas[0]));
                cuenta(elem, 1);
            }
        } else if (!pagina_nueva) {
            // Nothing fits below the heading on this page: the heading goes
            // with the first unit to the next one.
            arr_ReduceTamanyoCADENA(salida, marca_salida);
            // The count must go back together with the output. If the page was empty before the
            // heading, the count returns to 0, the page break below does nothing, and the heading
            // is tried again on the same page, this time treated as new.
            elem->num_filas_que_llevo = marca_llevo;
        } else {
            avisa_tabla_cortada(padre);
            coloca_partido(salida, elem, u.lineas);
            j = u.ultima_fila + 1;
            // The cut unit counts as placed, so the next one keeps its separator and can continue
            // below it if the reserved rows are still free. Otherwise the page is broken first,
            // and the heading is repeated even if only the footer is left to place.
            colocadas = 1;
            if (disponibles(elem) >= u.despues)
                continue;
        }
        i_salto_pagina(salida, elem);
        mete_cabecera(salida, elem);
        encabezar = true;
        pagina_nueva = true;
    }
}

// Line by line, for a partition that does not even start on a fresh page;
// title and heading are not repeated, and are split when taller than a page.
void mete_tabla_partida(u32 primera_fila, CADENA salida, elementos_listado_t* elem, const tabla_listado_t* p)
{
    // Last resort of i_mete_tabla: every row is split freely, without groups or repeated headings.
    // Only the first row that has lines loses its leading separator, since it alone follows the
    // heading.
    mete_titulo_y_cabecera(salida, elem, p, true);
    bool primera = true;
    for (u32 f = primera_fila, n = num_filas_particion(p); f < n; ++f) {
        Lineas l = lineas_de(fila_particion(p, f));
        if (l.empty())
            continue;
        if (primera && i_es_linea_separadora(l[0]) != FALSO && num_lineas(p->cabecera_tabla) > 0)
            l.erase(l.begin());
        primera = false;
        coloca_partido(salida, elem, l);
    }
    u32 pie = num_lineas(p->pie_tabla);
    // A footer that does not fit in the rest of the page moves to the next one whole; it is split
    // only when a fresh page cannot hold it either.
    if (pie > 0 && !caben(pie, elem)) {
        i_salto_pagina(salida, elem);
        mete_cabecera(salida, elem);
    }
    coloca_partido(salida, elem, lineas_de(p->pie_tabla));
    if (p->linea_cierre != nullptr)
        coloca_partido(salida, elem, Lineas{p->linea_cierre});
}

}  // namespace

// Starts on page 1 with nothing placed and neither header nor footer; the header and footer arrays
// set later belong to the structure.
void i_inicializa_elementos_listado(elementos_listado_t* elem, u32 num_filas, u32 num_columnas)
{
    elem->cabecera = nullptr;
    elem->pie = nullptr;
    elem->num_filas = num_filas;
    elem->num_columnas = num_columnas;
    elem->num_filas_que_llevo = 0;
    elem->num_pagina = 1;
    elem->cabecera_una_vez = FALSO;
    elem->pagina_forzada = 0;
}

// The pointers are cleared so that the structure does not keep references to released arrays.
void i_libera_elementos_listado(elementos_listado_t* elem)
{
    CADENA c = elem->cabecera, p = elem->pie;
    arr_DestruyeCADENA(&c);
    arr_DestruyeCADENA(&p);
    elem->cabecera = nullptr;
    elem->pie = nullptr;
}

// Rows still usable for content, with the footer's already set aside: 60 rows, 12 used and a
// footer of 3 leave 45. The subtraction is done in i64 because in u32 an overfull page would look
// almost endless. An overfull page gives 0 and is reported unless it was forced.
i32 i_num_filas_disponibles(elementos_listado_t* elem)
{
    i64 d = static_cast<i64>(elem->num_filas) - elem->num_filas_que_llevo -
            (elem->pie != nullptr ? num_lineas(elem->pie) : 0);
    if (d < 0) {
        if (elem->pagina_forzada == 0)
            COMPRUEBA(false, "num_filas_disponibles >= 0");
        return 0;
    }
    return static_cast<i32>(std::min<i64>(d, RV_LONG_MAX));
}

// Completes the page and opens the next. A page with no lines is not ended, so two breaks in a row
// do not produce a blank page. With 60 rows, 12 used and a footer of 3, 45 blanks and the footer
// bring the count to exactly 60. Without paging there is no filler, but the footer is still
// written.
void i_salto_pagina(CADENA salida, elementos_listado_t* elem)
{
    if (elem->num_filas_que_llevo == 0)
        return;
    bool paginado = elem->num_filas != FORMLIST_SIN_PAGINAR;
    if (paginado)
        mete_lineas_en_blanco(salida, disponibles(elem), elem);
    mete_pie(salida, elem);
    if (paginado && elem->pagina_forzada == 0)
        COMPRUEBA(elem->num_filas_que_llevo == elem->num_filas,
                  "elementos_listado->num_filas_que_llevo == elementos_listado->num_filas");
    elem->num_filas_que_llevo = 0;
    elem->pagina_forzada = 0;
    // Raised before the footer is rebuilt, because i_actualiza_pie prints this number for the page
    // about to start.
    ++elem->num_pagina;
    i_actualiza_pie(elem, FALSO);
}

// Keeps the page number as the last line of the footer. For a new footer the line is added, below
// a rule if the footer was empty; later calls remove the old number and add the current one, so
// the height stays constant and the free rows computed from it remain right. Without a footer no
// page number is printed.
void i_actualiza_pie(elementos_listado_t* elem, bool_t nuevo)
{
    CADENA pie = elem->pie;
    if (pie == nullptr)
        return;
    if (nuevo != FALSO) {
        if (num_lineas(pie) == 0)
            i_mete_linea_horizontal(pie, elem->num_columnas, 0);
    } else if (num_lineas(pie) > 0) {
        arr_BorrarCADENA(pie, num_lineas(pie) - 1);
    }
    // Large enough for the 10 digits of the biggest u32. No terminator is written, so the text is
    // appended by its end pointer.
    char cifras[16];
    auto fin = std::to_chars(cifras, cifras + sizeof cifras, elem->num_pagina).ptr;
    std::string linea = nousar_msglocal_original(formlist_msg_pagina);
    linea.push_back(' ');
    linea.append(cifras, fin);
    if (linea.size() > elem->num_columnas)
        linea.resize(elem->num_columnas);
    char* alineada = cad_pad_cadena_izq(linea.c_str(), elem->num_columnas);
    arr_AppendOriginalCADENA(pie, &alineada);
}

void i_mete_filas(CADENA salida, elementos_listado_t* elem, CADENA nuevas)
{
    if (!COMPRUEBA(num_lineas(nuevas) > 0, "num_nuevas_filas > 0"))
        return;
    coloca_partido(salida, elem, lineas_de(nuevas));
}

// Keeps the lines together: first on the current page, then on a new one, and only if that is too
// short does it warn and split them. With 20 rows, 5 of them used and no footer, a block of 16
// does not fit in 15 and moves to the next page.
void i_mete_bloque(CADENA salida, elementos_listado_t* elem, CADENA nuevas)
{
    u32 n = num_lineas(nuevas);
    if (!COMPRUEBA(n > 0, "num_nuevas_filas > 0"))
        return;
    mete_cabecera(salida, elem);
    if (n <= disponibles(elem)) {
        mete_cadena(salida, elem, nuevas);
        return;
    }
    // Also when the page holds only its header: that page stays.
    i_salto_pagina(salida, elem);
    mete_cabecera(salida, elem);
    if (n <= disponibles(elem)) {
        mete_cadena(salida, elem, nuevas);
        return;
    }
    aviso_interno_como_error(nousar_msglocal_original(formlist_msg_bloque_partido));
    coloca_partido(salida, elem, lineas_de(nuevas));
}

// Smallest part of a table worth starting on a page. Besides title, heading and closing line, it
// asks for the first group if that begins at row 0, or else a first row of four lines or more, or
// else the first three rows. Ten one-line rows with a title of 1, a heading of 2 and a closing
// line need 1 + 2 + 3 + 1 = 7. A table of four rows counts all four, so no single row is left
// over.
u32 i_filas_minimas_comienzo(const tabla_listado_t* p, PunteroConTipo agrupaciones)
{
    u32 m = num_lineas(p->titulo) + num_lineas(p->cabecera_tabla);
    u32 n = num_filas_particion(p);
    if (n > 0) {
        const auto* g0 = arr_NumElemsPuntero(agrupaciones) > 0
                             ? static_cast<const agrupacion_filas_t*>(arr_GetPunteroConTipo(agrupaciones, 0))
                             : nullptr;
        if (g0 != nullptr && g0->fila_inicial == 0 && g0->fila_final < n) {
            for (u32 f = 0; f <= g0->fila_final; ++f)
                m += num_lineas(fila_particion(p, f));
        } else if (num_lineas(fila_particion(p, 0)) >= 4) {
            m += num_lineas(fila_particion(p, 0)) + lineas_despues(p, Grupos(agrupaciones, n), 0);
        } else {
            for (u32 f = 0, k = n <= 4 ? n : 3; f < k; ++f)
                m += num_lineas(fila_particion(p, f));
        }
    }
    if (p->linea_cierre != nullptr)
        ++m;
    return m;
}

void i_mete_tabla(dialogo_t* padre, CADENA salida, elementos_listado_t* elem, PunteroConTipo particiones,
                  PunteroConTipo agrupaciones, u16 en_bloque)
{
    for (u32 i = 0, np = arr_NumElemsPuntero(particiones); i < np; ++i) {
        const auto* p = static_cast<const tabla_listado_t*>(arr_GetPunteroConTipo(particiones, i));
        if (p == nullptr)
            continue;
        Lineas entera = particion_entera(p);
        // Inside a complete block the lines are only collected, without touching the page count;
        // i_mete_bloque pages them when the block ends.
        if (en_bloque != 0) {
            for (const char* l : entera)
                arr_AppendCADENA(salida, l);
            continue;
        }
        bool reintentar = false;
        // Tries the gentlest layout first: whole, then by rows if a reasonable start fits, then
        // the same again on a new page, and finally cut line by line after a warning. reintentar
        // limits this to two passes.
        for (;;) {
            mete_cabecera(salida, elem);
            if (entera.empty())
                break;
            if (entera.size() <= disponibles(elem)) {
                mete(salida, elem, entera, 0, entera.size());
                break;
            }
            // For a single row the minimum is the entire partition, which has just been found not
            // to fit, so it goes to a new page instead of being started here.
            u32 minimo = num_filas_particion(p) == 1 ? static_cast<u32>(entera.size())
                                                     : i_filas_minimas_comienzo(p, agrupaciones);
            if (minimo <= disponibles(elem)) {
                mete_tabla_por_filas(padre, 0, salida, elem, p, Grupos(agrupaciones, num_filas_particion(p)),
                                     reintentar);
                break;
            }
            if (reintentar) {
                avisa_tabla_cortada(padre);
                mete_tabla_partida(0, salida, elem, p);
                break;
            }
            i_salto_pagina(salida, elem);
            mete_cabecera(salida, elem);
            reintentar = true;
        }
    }
}

// ==== Markup reader ====

namespace {

bool es_escape(const char* s)
{
    return s[0] == ESC;
}

void destruye_particion(void** p)
{
    auto* t = static_cast<tabla_listado_t*>(*p);
    formtabl_DestruyeTablaListado(&t);
    *p = nullptr;
}

void destruye_grupo_filas(void** p)
{
    ravospy_nousar_free_pp(p, sizeof(agrupacion_filas_t));
}

// Reads the markup and keeps the state shared by the commands. Every reader takes the index of its
// opening string and returns the index of the last string it consumed, so the main loop goes on
// with the one after. The object owns its scratch array, the open block, the header and the
// footer; input, output, width and parent window are the caller's and must outlive it.
class Formateador {
public:
    Formateador(CADENA entrada, u32 num, CADENA salida, u32 num_filas, u32 num_columnas, u32 modo, u32* ancho,
                dialogo_t* padre)
        : entrada_(entrada), num_(num), salida_(salida), modo_(modo), ancho_(ancho), padre_(padre)
    {
        i_inicializa_elementos_listado(&elem_, num_filas, num_columnas);
        lineas_ = arr_CreaCADENA(0);
    }

    ~Formateador()
    {
        arr_DestruyeCADENA(&lineas_);
        arr_DestruyeCADENA(&bloque_);
        i_libera_elementos_listado(&elem_);
    }

    Formateador(const Formateador&) = delete;
    Formateador& operator=(const Formateador&) = delete;

    void formatea(u32 desde)
    {
        // The reader's return value replaces i before the increment. A reader must not return less
        // than the index it was given, or the loop would read the same strings again.
        for (u32 i = desde; i < num_; ++i)
            i = cadena(i);
        if (!COMPRUEBA(bloque_ == nullptr, "bloque_de_cadenas == NULL")) {
            // A complete block left open: its lines are not lost.
            if (num_lineas(bloque_) > 0)
                i_mete_bloque(salida_, &elem_, bloque_);
            arr_DestruyeCADENA(&bloque_);
        }
        // Fills up the last page and adds its footer; nothing is written if the page is still
        // empty.
        i_salto_pagina(salida_, &elem_);
    }

private:
    const char* cad(u32 i) const
    {
        return i < num_ ? texto_de(entrada_, i) : "";
    }

    CADENA lineas_nuevas()
    {
        // Empties the array shared by all commands, so a reader must place its lines before asking
        // again. Readers that need a second list at the same time create their own.
        arr_ReduceTamanyoCADENA(lineas_, 0);
        return lineas_;
    }

    // Places a command's lines: collected inside a complete block, otherwise
    // split freely or kept together.
    void coloca(CADENA lineas, bool juntas)
    {
        if (num_lineas(lineas) == 0)
            return;
        if (bloque_completo_ && bloque_ != nullptr)
            arr_ConcatenaCADENA(bloque_, lineas);
        else if (juntas)
            i_mete_bloque(salida_, &elem_, lineas);
        else
            i_mete_filas(salida_, &elem_, lineas);
    }

    // Checks the end string ESC F letra of a command at j (titles and
    // underlined paragraphs name it cadena_final). Only the right end string
    // is consumed: another one is left to whoever reads on. Returns the index
    // of the last string consumed.
    u32 cierra(u32 j, char letra, bool con_cadena_final)
    {
        // A missing end string is reported and taken as the end of the input. A wrong one gives j
        // - 1, so the main loop dispatches it as a command of its own.
        if (j >= num_) {
            COMPRUEBA(false, "encontre_final");
            return num_ - 1;
        }
        const char* s = cad(j);
        size_t n = std::strlen(s);
        std::string nombre = con_cadena_final ? "cadena_final" : "cadena";
        std::string tercero = nombre + "[2] == '" + letra + "'";
        bool bien;
        if (con_cadena_final)
            bien = COMPRUEBA(s[0] == ESC, "cadena_final[0] == '\\x1B'") &
                   COMPRUEBA(n >= 2 && s[1] == 'F', "cadena_final[1] == 'F'") &
                   COMPRUEBA(n >= 3 && s[2] == letra, tercero.c_str()) &
                   COMPRUEBA(n == 3, "cadena_final[3] == '\\0'");
        else
            bien = COMPRUEBA(n == 3, "long_cadena == 3") & COMPRUEBA(n >= 2 && s[1] == 'F', "cadena[1] == 'F'") &
                   COMPRUEBA(n >= 3 && s[2] == letra, tercero.c_str());
        return bien ? j : j - 1;
    }

    // Reads a paragraph group whose ESC C J is at k into destino; returns the
    // index of the last string consumed.
    u32 grupo_parrafos(u32 k, CADENA destino, u32 ancho)
    {
        // Strings come in pairs, a justification mark and then its text, until an escape string
        // ends the group. Only the first character of the mark is used; an unknown one is reported
        // and the previous justification stays in force.
        u32 justif = RAVOLIST_PUNTO;  // refused by the word wrap until a valid justification is read
        bool leer_cadena = false;
        u32 j = k + 1;
        for (; j < num_ && !es_escape(cad(j)); ++j) {
            const char* s = cad(j);
            if (leer_cadena) {
                i_parte_en_lineas(s, destino, ancho, justif);
                leer_cadena = false;
                continue;
            }
            COMPRUEBA(std::strlen(s) == 1 + 1, "long_cadena == 1+1");
            switch (s[0]) {
                case 'I': justif = RAVOLIST_IZQUIERDA; break;
                case 'C': justif = RAVOLIST_CENTRADO; break;
                case 'D': justif = RAVOLIST_DERECHA; break;
                default: informa_vacio(__LINE__); break;
            }
            leer_cadena = true;
        }
        // Fails when the group ends right after a mark, before its text.
        COMPRUEBA(!leer_cadena, "!leer_cadena");
        return cierra(j, 'J', false);
    }

    // Two-column line whose ESC C 2 is at k, into destino.
    u32 dos_columnas(u32 k, CADENA destino, u32 ancho)
    {
        const char* a[4] = {nullptr, nullptr, nullptr, nullptr};
        u32 j = k + 1;
        // The four places are the mark I, the left text, the mark D and the right text; an escape
        // string ends the reading early and leaves the rest null, each reported below.
        for (u32 n = 0; n < 4 && j < num_ && !es_escape(cad(j)); ++n, ++j)
            a[n] = cad(j);
        COMPRUEBA(a[0] != nullptr && std::strlen(a[0]) == 1 + 1, "strlen(cadena) == 1+1");
        COMPRUEBA(a[0] != nullptr && a[0][0] == 'I', "cadena[0] == 'I'");
        COMPRUEBA(a[1] != nullptr, "*texto_izda != NULL");
        COMPRUEBA(a[1] != nullptr && a[1][0] != '\0', "strlen(*texto_izda) > 0");
        COMPRUEBA(a[2] != nullptr && std::strlen(a[2]) == 1 + 1, "strlen(cadena) == 1+1");
        COMPRUEBA(a[2] != nullptr && a[2][0] == 'D', "cadena[0] == 'D'");
        COMPRUEBA(a[3] != nullptr, "*texto_dcha != NULL");
        COMPRUEBA(a[3] != nullptr && a[3][0] != '\0', "strlen(*texto_dcha) > 0");
        if (j < num_ && !es_escape(cad(j))) {
            COMPRUEBA(false, "cadena[0] == '\\x1B'");
            while (j < num_ && !es_escape(cad(j)))
                ++j;
        }
        u32 ultima = j;
        if (j >= num_) {
            COMPRUEBA(false, "encontre_final");
            ultima = num_ - 1;
        } else {
            const char* s = cad(j);
            size_t n = std::strlen(s);
            bool bien = COMPRUEBA(n == 3, "strlen(cadena) == 3") &
                        COMPRUEBA(n >= 2 && s[1] == 'F', "cadena[1] == 'F'") &
                        COMPRUEBA(n >= 3 && s[2] == '2', "cadena[2] == '2'");
            if (!bien)
                ultima = j - 1;
        }
        std::string izda = a[1] != nullptr ? a[1] : "";
        std::string dcha = a[3] != nullptr ? a[3] : "";
        // The sum must be smaller than the width, so that at least one blank separates the texts:
        // with width 20, texts of 8 and 5 get 7 blanks between them. Otherwise they go on separate
        // lines, the left text first and the right one aligned right. The joined line passes
        // through the wrap unchanged, as it is exactly as wide as the page and runs of blanks
        // survive.
        if (izda.size() + dcha.size() < ancho) {
            std::string linea = izda;
            linea.append(ancho - izda.size() - dcha.size(), ' ');
            linea += dcha;
            COMPRUEBA(linea.size() == ancho, "strlen(cadena) == num_columnas");
            i_parte_en_lineas(linea.c_str(), destino, ancho, RAVOLIST_IZQUIERDA);
        } else {
            i_parte_en_lineas(izda.c_str(), destino, ancho, RAVOLIST_IZQUIERDA);
            i_parte_en_lineas(dcha.c_str(), destino, ancho, RAVOLIST_DERECHA);
        }
        return ultima;
    }

    // Items of a page header or footer from j up to its end string ESC F letra.
    u32 elementos_cabecera(u32 j, CADENA destino, char letra)
    {
        // Plain strings are text lines, and paragraph groups and two-column lines may be nested.
        // Any other escape string of three or more characters that is not a command ends the list:
        // the matching end string is consumed, another one is left to the main loop.
        u32 ancho = elem_.num_columnas;
        for (; j < num_; ++j) {
            const char* s = cad(j);
            if (!es_escape(s)) {
                i_formatea_linea(static_cast<u32>(std::strlen(s)), ancho, s, destino);
                continue;
            }
            size_t n = std::strlen(s);
            if (n < 3) {
                COMPRUEBA(false, "long_cadena == 3");
                continue;
            }
            if (s[1] == 'C') {
                if (s[2] == 'J')
                    j = grupo_parrafos(j, destino, ancho);
                else if (s[2] == '2')
                    j = dos_columnas(j, destino, ancho);
                else
                    informa_vacio(__LINE__);
                continue;
            }
            char condicion[] = "cadena[2] == 'X'";
            // Puts the expected letter in place of the X. sizeof counts the terminator, so the X,
            // followed by a quote and the terminator, is at size minus 3.
            condicion[sizeof condicion - 3] = letra;
            bool bien = COMPRUEBA(s[2] == letra, condicion) & COMPRUEBA(n == 3, "long_cadena == 3");
            return bien && s[1] == 'F' ? j : j - 1;
        }
        COMPRUEBA(false, "encontre_final");
        return num_ - 1;
    }

    u32 cabecera(u32 k)
    {
        bool una_vez = false;
        u32 j = k + 1;
        // "CIERTO" asks for a header that is printed once; any other text gives one repeated on
        // each page.
        if (COMPRUEBA(j < num_, "*indice<num_cadenas_sin_formato"))
            una_vez = std::strcmp(cad(j++), "CIERTO") == 0;
        CADENA nueva = arr_CreaCADENA(0);
        u32 ultima = elementos_cabecera(j, nueva, 'C');
        CADENA vieja = elem_.cabecera;
        arr_DestruyeCADENA(&vieja);
        if (num_lineas(nueva) > 0) {
            i_mete_linea_horizontal(nueva, elem_.num_columnas, 0);
            arr_AppendCADENA(nueva, " ");
        } else {
            // A header without lines removes the previous one. The destroy call gets the address
            // of nueva and must leave it null here, since the field takes it next and
            // mete_cabecera tests for null.
            arr_DestruyeCADENA(&nueva);
        }
        elem_.cabecera = nueva;
        elem_.cabecera_una_vez = una_vez ? CIERTO : FALSO;
        return ultima;
    }

    u32 pie(u32 k)
    {
        CADENA nueva = arr_CreaCADENA(0);
        u32 ultima = elementos_cabecera(k + 1, nueva, 'P');
        CADENA viejo = elem_.pie;
        arr_DestruyeCADENA(&viejo);
        elem_.pie = nueva;
        // Adds the page number before any line is placed with the new footer. From now on its rows
        // are set aside on the current page too.
        i_actualiza_pie(&elem_, CIERTO);
        return ultima;
    }

    // A command whose reader writes lines (paragraph group, two columns), placed split freely.
    u32 lineas_de_lector(u32 k, u32 (Formateador::*lector)(u32, CADENA, u32))
    {
        CADENA l = lineas_nuevas();
        u32 ultima = (this->*lector)(k, l, elem_.num_columnas);
        coloca(l, false);
        return ultima;
    }

    u32 titulo(u32 k)
    {
        u32 j = k + 1;
        const char* t1 = nullptr;
        const char* t2 = nullptr;
        if (j < num_ && !es_escape(cad(j)))
            t1 = cad(j++);
        COMPRUEBA(t1 != nullptr, "cadena");
        if (t1 != nullptr)
            COMPRUEBA(t1[0] != '\0', "long_cadena > 0");
        if (j < num_ && !es_escape(cad(j)))
            t2 = cad(j++);
        // Further texts before the end string are reported and left out.
        if (j < num_ && !es_escape(cad(j))) {
            COMPRUEBA(false, "cadena_final[0] == '\\x1B'");
            while (j < num_ && !es_escape(cad(j)))
                ++j;
        }
        u32 ultima = cierra(j, 'L', true);
        std::string a = t1 != nullptr ? t1 : "";
        u32 ancho = elem_.num_columnas;
        CADENA l = lineas_nuevas();
        size_t len2 = t2 != nullptr ? std::strlen(t2) : 0;
        // Two texts that fit together become one centred title, joined without a blank: with width
        // 40, 25 + 10 characters make one line, while 25 + 20 are wrapped and centred separately
        // and kept on the same page.
        if (a.size() + len2 <= ancho) {
            if (t2 != nullptr)
                a += t2;
            i_parte_en_lineas(a.c_str(), l, ancho, RAVOLIST_CENTRADO);
            coloca(l, false);
        } else {
            i_parte_en_lineas(a.c_str(), l, ancho, RAVOLIST_CENTRADO);
            if (t2 != nullptr)
                i_parte_en_lineas(t2, l, ancho, RAVOLIST_CENTRADO);
            coloca(l, true);
        }
        return ultima;
    }

    // Each item is wrapped at the width less the indent; the first line
    // carries the bullet, the others the indent. (Wrapping the remaining
    // lines again, one after another, gives the very same lines: the greedy
    // wrap restarts alike at every line start.)
    u32 lista(u32 k)
    {
        const u32 tabulador = 4;
        // The indent and the bullet take 6 columns, so a width of 40 leaves 34 for the text. The
        // minimum of 15 columns checked at the entry point keeps this above zero.
        u32 ancho = elem_.num_columnas - (tabulador + 2);
        CADENA l = lineas_nuevas();
        CADENA partes = arr_CreaCADENA(0);
        u32 j = k + 1;
        for (; j < num_ && !es_escape(cad(j)); ++j) {
            const char* item = cad(j);
            size_t n = std::strlen(item);
            COMPRUEBA(n > 0, "long_cadena > 0");
            COMPRUEBA(n + tabulador + 2 < 1024, "(unsigned long)(long_cadena + tabulador + 2) < 1024");
            arr_ReduceTamanyoCADENA(partes, 0);
            i_parte_en_lineas(item, partes, ancho, RAVOLIST_IZQUIERDA);
            for (u32 p = 0, np = num_lineas(partes); p < np; ++p)
                anade(l, std::string(p == 0 ? "    - " : "      ") + texto_de(partes, p));
        }
        arr_DestruyeCADENA(&partes);
        u32 ultima = cierra(j, 'I', false);
        coloca(l, false);
        return ultima;
    }

    u32 subrayado(u32 k)
    {
        // The string after the command is not examined: it stands where a paragraph group begins.
        if (!COMPRUEBA(k + 1 < num_, "*indice<num_cadenas_sin_formato"))
            return num_ - 1;
        CADENA parrafo = arr_CreaCADENA(0);
        u32 j = grupo_parrafos(k + 1, parrafo, elem_.num_columnas);
        // The group's own end string is consumed by then, so the end of the underlined command is
        // expected right after it; cierra reports it if the input stops there.
        u32 ultima = j + 1 < num_ ? cierra(j + 1, '_', true) : cierra(num_, '_', true);
        CADENA l = lineas_nuevas();
        // Each line is followed by its own underline, and all of them are placed together so that
        // a page break cannot separate them.
        for (u32 i = 0, n = num_lineas(parrafo); i < n; ++i) {
            arr_AppendCADENA(l, texto_de(parrafo, i));
            char* raya = cad_genera_subrayado(texto_de(parrafo, i));
            arr_AppendOriginalCADENA(l, &raya);
        }
        arr_DestruyeCADENA(&parrafo);
        coloca(l, true);
        return ultima;
    }

    // Frames the text in a box as wide as its longest line, or as the page when the first string
    // is "CIERTO". w is the inner width, without the two side borders. At width 80 and a longest
    // line of 30, the box takes 32 columns, or the full 80 with w = 78.
    u32 recuadro(u32 k)
    {
        u32 W = elem_.num_columnas;
        u32 j = k + 1;
        bool ancho_pagina = false;
        if (COMPRUEBA(j < num_, "cadena"))
            ancho_pagina = std::strcmp(cad(j++), "CIERTO") == 0;
        std::vector<const char*> texto;
        u32 m = 0;
        bool descartado = false;
        for (; j < num_ && !es_escape(cad(j)); ++j) {
            if (descartado)
                continue;
            const char* s = cad(j);
            texto.push_back(s);
            m = std::max<u32>(m, static_cast<u32>(std::strlen(s)));
            if (modo_ == FORMLIST_IMPRESORA) {
                // For the printer, a box wider than the page is left out after one warning. The
                // loop still runs to the end string, so the remaining texts are not printed as
                // ordinary lines. The sum is done in 64 bits so that it cannot wrap.
                if (static_cast<u64>(m) + 2 > W) {
                    aviso_interno_como_error(nousar_msglocal_original(formlist_msg_recuadro_muy_grande));
                    descartado = true;
                }
            } else if (ancho_ != nullptr) {
                *ancho_ = std::max<u32>(*ancho_, m + 2);
            }
        }
        u32 ultima = cierra(j, 'R', false);
        if (descartado)
            return ultima;
        COMPRUEBA(!texto.empty(), "num_cadenas_recuadro > 0");
        u32 w = m;
        if (ancho_pagina) {
            if (modo_ == FORMLIST_IMPRESORA)
                w = W - 2;
            else if (ancho_ == nullptr)
                w = std::max<u32>(W, m + 2) - 2;
            else
                w = m + 2 <= W ? W - 2 : *ancho_ - 2;
        }
        COMPRUEBA(w < 1022, "ancho_del_recuadro < 1022");
        CADENA l = lineas_nuevas();
        std::string linea(1, RAVOLIST_ESQ_SUP_IZQ);
        linea.append(w, RAVOLIST_HORIZONTAL);
        linea.push_back(RAVOLIST_ESQ_SUP_DCHA);
        anade(l, linea);
        for (const char* s : texto) {
            linea.assign(1, RAVOLIST_VERTICAL);
            linea.append(s);
            // Taking the smaller value keeps the unsigned subtraction from wrapping if a text were
            // longer than the inner width.
            linea.append(w - std::min<size_t>(w, std::strlen(s)), ' ');
            linea.push_back(RAVOLIST_VERTICAL);
            anade(l, linea);
        }
        linea.assign(1, RAVOLIST_ESQ_INF_IZQ);
        linea.append(w, RAVOLIST_HORIZONTAL);
        linea.push_back(RAVOLIST_ESQ_INF_DCHA);
        anade(l, linea);
        coloca(l, true);
        return ultima;
    }

    u32 raya(u32 k)
    {
        u32 j = k + 1;
        u32 espacios = 0;
        // A number that was read but refused has been consumed, one missing at the end has not;
        // the index left by i_lee_numero covers both cases.
        if (i_lee_numero(&j, entrada_, &espacios) == FALSO)
            return std::min(j, num_) - 1;
        CADENA l = lineas_nuevas();
        i_mete_linea_horizontal(l, elem_.num_columnas, espacios);
        coloca(l, false);
        return j - 1;
    }

    u32 misma_linea(u32 k)
    {
        // Set even when the text is missing, so that a later end string for this command is still
        // matched.
        misma_linea_ = true;
        if (!COMPRUEBA(k + 1 < num_, "cadena"))
            return num_ - 1;
        const char* s = cad(k + 1);
        size_t n = std::strlen(s);
        COMPRUEBA(n > 0, "long_cadena > 0");
        CADENA l = lineas_nuevas();
        i_formatea_linea(static_cast<u32>(n), elem_.num_columnas, s, l);
        coloca(l, false);
        return k + 1;
    }

    // The number selects the kind of block. Zero opens a complete block whose lines are collected
    // until its end; another value only asks for that many free rows now, and the text then flows
    // as usual. With 3 rows free and a request of 5, the page is broken first.
    u32 bloque(u32 k)
    {
        u32 j = k + 1;
        u32 n = 0;
        if (i_lee_numero(&j, entrada_, &n) == FALSO)
            return std::min(j, num_) - 1;
        if (n == 0) {
            bloque_completo_ = true;
            if (bloque_ == nullptr)
                bloque_ = arr_CreaCADENA(0);
        } else {
            bloque_minimo_ = true;
            if (!caben(n, &elem_)) {
                i_salto_pagina(salida_, &elem_);
                mete_cabecera(salida_, &elem_);
            }
        }
        COMPRUEBA((bloque_completo_ && !bloque_minimo_) || (!bloque_completo_ && bloque_minimo_),
                  "(procesando_bloque_completo && !procesando_bloque_minimo) || "
                  "(!procesando_bloque_completo && procesando_bloque_minimo)");
        return j - 1;
    }

    void fin_bloque()
    {
        if (bloque_completo_) {
            if (COMPRUEBA(bloque_ != nullptr, "bloque_de_cadenas != NULL")) {
                // The array is detached from the object before it is placed, so the block already
                // counts as closed and the local variable is what gets released.
                CADENA b = bloque_;
                bloque_ = nullptr;
                bloque_completo_ = false;
                if (num_lineas(b) > 0)
                    i_mete_bloque(salida_, &elem_, b);
                else
                    mete_cabecera(salida_, &elem_);  // an empty block still takes the pending header
                arr_DestruyeCADENA(&b);
            }
        } else {
            COMPRUEBA(bloque_minimo_, "procesando_bloque_minimo");
            COMPRUEBA(bloque_ == nullptr, "bloque_de_cadenas == NULL");
        }
        bloque_completo_ = false;
        bloque_minimo_ = false;
    }

    u32 tabla(u32 k)
    {
        PunteroConTipo particiones = arr_CreaPunteroConTipo(0);
        PunteroConTipo grupos = arr_CreaPunteroConTipo(0);
        u32 indice = k;
        // Outside printer mode the table reader is told that it may resize, and it gets the width
        // output along with the flag.
        u16 redim = modo_ != FORMLIST_IMPRESORA ? 1 : 0;
        if (formtabl_FormateaTabla(&indice, elem_.num_columnas, entrada_, particiones, grupos, redim, ancho_) != 0) {
            bool en_bloque = bloque_completo_ && bloque_ != nullptr;
            i_mete_tabla(padre_, en_bloque ? bloque_ : salida_, &elem_, particiones, grupos, en_bloque ? 1 : 0);
        }
        arr_DestruyeEstructurasConTipo(&particiones, destruye_particion);
        arr_DestruyeEstructurasConTipo(&grupos, destruye_grupo_filas);
        // The table reader moves indice, and its final value is taken as the last string consumed,
        // limited to the end of the input.
        return std::min(indice, num_ - 1);
    }

    // Dispatches the string at i; returns the index of the last string consumed.
    u32 cadena(u32 i)
    {
        const char* s = cad(i);
        size_t n = std::strlen(s);
        if (!es_escape(s)) {
            CADENA l = lineas_nuevas();
            i_formatea_linea(static_cast<u32>(n), elem_.num_columnas, s, l);
            coloca(l, false);
            return i;
        }
        // A short escape cannot be read as a command: nothing past its terminator is looked at.
        if (!COMPRUEBA(n == 3, "long_cadena == 3") && n < 3)
            return i;
        char tipo = s[1], letra = s[2];
        if (tipo != 'C') {
            // An escape that is neither C nor F is reported and then treated as an end string.
            // Only B, M and H are expected here, since the other end strings are consumed by their
            // readers; H has nothing to close.
            COMPRUEBA(tipo == 'F', "cadena[1] == 'F'");
            switch (letra) {
                case 'B': fin_bloque(); break;
                case 'M': COMPRUEBA(misma_linea_, "procesando_texto_misma_linea"); misma_linea_ = false; break;
                case 'H': break;
                default: informa_vacio(__LINE__); break;
            }
            return i;
        }
        // Nesting that is not allowed is reported, yet the command still runs. letra cannot be the
        // terminator, which strchr would find in any list, because the length was checked above.
        if (misma_linea_ && std::strchr("CPJL2R_TS", letra) != nullptr)
            COMPRUEBA(false, "!procesando_texto_misma_linea");
        if ((bloque_completo_ || bloque_minimo_) && std::strchr("CPSB", letra) != nullptr)
            COMPRUEBA(false, "!procesando_bloque_completo && !procesando_bloque_minimo");
        switch (letra) {
            case 'C': return cabecera(i);
            case 'P': return pie(i);
            case 'J': return lineas_de_lector(i, &Formateador::grupo_parrafos);
            case 'L': return titulo(i);
            case '2': return lineas_de_lector(i, &Formateador::dos_columnas);
            case 'I': return lista(i);
            case '_': return subrayado(i);
            case 'R': return recuadro(i);
            case 'H': return raya(i);
            case 'M': return misma_linea(i);
            case 'S': i_salto_pagina(salida_, &elem_); return i;
            case 'B': return bloque(i);
            case 'T': return tabla(i);
            default: informa_vacio(__LINE__); return i;
        }
    }

    CADENA entrada_;
    // Number of strings to read, with the empty ones at the end of the input already left out.
    u32 num_;
    CADENA salida_;
    u32 modo_;
    // May be null. Holds the width needed so far, which boxes and tables can raise above the page
    // width.
    u32* ancho_;
    dialogo_t* padre_;
    elementos_listado_t elem_{};
    CADENA lineas_ = nullptr;  // scratch for the lines of one command
    CADENA bloque_ = nullptr;  // the collecting array of a complete block
    // Open between the same-line command and its end string; it serves only to report commands
    // that may not appear inside.
    bool misma_linea_ = false;
    bool bloque_completo_ = false;
    // Marks a block that only asked for free rows; its lines are not collected.
    bool bloque_minimo_ = false;
};

// ---- Conversions ----

struct Tabla256 {
    unsigned char b[256];
};

using Pares = std::initializer_list<std::pair<unsigned char, unsigned char>>;

// Every byte through a Windows conversion one character at a time (a string
// of the byte and a NUL, converted in place), or unchanged.
Tabla256 tabla_base(bool_t (*convierte)(const char*, char*))
{
    Tabla256 t;
    for (int i = 0; i < 256; ++i) {
        char c[2] = {static_cast<char>(i), '\0'};
        // Byte 0 is left alone, as it would be an empty string for the conversion; it therefore
        // maps to itself.
        if (convierte != nullptr && i != 0)
            convierte(c, c);
        t.b[i] = static_cast<unsigned char>(c[0]);
    }
    return t;
}

void pon(Tabla256& t, Pares pares)
{
    // Later pairs overwrite earlier values, so the base table must be complete before the
    // exceptions are applied.
    for (const auto& p : pares)
        t.b[p.first] = p.second;
}

Tabla256 tabla_ascii(u32 salida)
{
    if (salida != FORMLIST_OEM) {
        Tabla256 t = tabla_base(nullptr);
        pon(t, {{0x7F, 0x15}, {0x80, 0x19}, {0x81, 0x16}, {0x8D, 0x1C}, {0x8E, 0x1F}, {0x8F, 0x1D},
                {0x90, 0x17}, {0x97, 0x97}, {0x9D, 0x1E}, {0x9E, 0x18}, {0xA6, 0xA6}});
        return t;
    }
    Tabla256 t = tabla_base(CharToOemA);
    pon(t, {{0xC0, 0xB7}, {0xC1, 0xB5}, {0xC2, 0xB6}, {0xC3, 0x8E}, {0xC8, 0xD4}, {0xC9, 0x90}, {0xCA, 0xD2},
            {0xCC, 0xDE}, {0xCD, 0xD6}, {0xCE, 0xD7}, {0xD2, 0xE3}, {0xD3, 0xE0}, {0xD4, 0xE2}, {0xD5, 0x99},
            {0xD8, 0x9D}, {0xD9, 0xEB}, {0xDA, 0xE9}, {0xDB, 0xEA}, {0xE3, 0x84}, {0xF5, 0x94}, {0xF8, 0x9D}});
    pon(t, {{0x7F, 0xDA}, {0x80, 0xC2}, {0x81, 0xBF}, {0x8D, 0xC3}, {0x8E, 0xC5}, {0x8F, 0xB4},
            {0x90, 0xC0}, {0x97, 0xC4}, {0x9D, 0xC1}, {0x9E, 0xD9}, {0xA6, 0xB3}});
    return t;
}

Tabla256 tabla_ansi(u32 salida)
{
    Tabla256 t = tabla_base(salida == FORMLIST_OEM ? OemToCharA : nullptr);
    if (salida == FORMLIST_OEM)
        pon(t, {{0x84, 0xE3}, {0x8E, 0xC3}, {0x94, 0xF5}, {0x99, 0xD5}, {0x9D, 0xD8}});
    // Applied after the base for both outputs. Pairs that map a byte to itself are not idle: with
    // the OEM base they undo what the Windows conversion put there.
    pon(t, {{0x15, 0x7F}, {0x16, 0x81}, {0x17, 0x90}, {0x18, 0x9E}, {0x19, 0x80}, {0x1C, 0x8D},
            {0x1D, 0x8F}, {0x1E, 0x9D}, {0x1F, 0x8E}, {0x97, 0x97}, {0xA6, 0xA6}});
    return t;
}

struct Conversion {
    const Tabla256* tabla;
    u32 desde;
    // Strings seen so far, counting null ones too, so that desde refers to positions in the array.
    u32 visto;
};

void convierte_linea(char** casilla, void* dato)
{
    auto* c = static_cast<Conversion*>(dato);
    if (c->visto++ < c->desde || *casilla == nullptr)
        return;
    // Converts in place, byte for byte. The cast to unsigned char matters because a plain char may
    // be signed, and bytes from 0x80 up would then index before the table.
    for (char* p = *casilla; *p != '\0'; ++p)
        *p = static_cast<char>(c->tabla->b[static_cast<unsigned char>(*p)]);
}

bool modo_de_conversion(CADENA lineas, u32 salida)
{
    if (!COMPRUEBA(lineas != nullptr, "lineas"))
        return false;
    // Only printer and OEM have a conversion table; screen output is refused here, and
    // formlist_FormateaTexto does not convert it either.
    if (salida != FORMLIST_IMPRESORA && salida != FORMLIST_OEM) {
        error_interno_default_error(0, 0, ETIQUETA_MODULO, __LINE__, 0);
        return false;
    }
    return true;
}

void convierte(CADENA lineas, const Tabla256& tabla, u32 desde)
{
    Conversion c{&tabla, desde, 0};
    RecorreCADENA(lineas, convierte_linea, &c);
}

}  // namespace

// ==== Exported ====

void formlist_FormateaTexto(CADENA cadenas_sin_formato, CADENA cadenas_formateadas, u32 num_filas, u32 num_columnas,
                            u32 salida, u32* ancho_opc, dialogo_t* padre_opc)
{
    // Tested before anything else, so an area below 20 rows or 15 columns gives only the warning
    // and leaves the arrays and the width output untouched.
    if (num_filas < 20 || num_columnas < 15) {
        aviso_interno_como_error(nousar_msglocal_original(formlist_msg_area_insuficiente));
        return;
    }
    bool ok = COMPRUEBA(cadenas_sin_formato != nullptr, "cadenas_sin_formato != NULL") &
              COMPRUEBA(cadenas_formateadas != nullptr, "cadenas_formateadas != NULL");
    // Bounds of a page that can be built at all.
    ok &= COMPRUEBA(num_filas <= FORMLIST_SIN_PAGINAR, "num_filas <= FORMLIST_SIN_PAGINAR") &
          COMPRUEBA(num_columnas <= ANCHO_MAXIMO, "num_columnas <= 65535");
    if (salida > FORMLIST_OEM) {
        error_interno_default_error(0, 0, ETIQUETA_MODULO, __LINE__, 0);
        ok = false;
    }
    if (!ok)
        return;
    // The width starts at the page width and can only grow while formatting.
    if (ancho_opc != nullptr) {
        COMPRUEBA(salida == FORMLIST_PANTALLA, "salida == FORMLIST_PANTALLA");
        *ancho_opc = num_columnas;
    }
    u32 ultima = arr_NumElemsCADENA(cadenas_sin_formato);
    if (!COMPRUEBA(ultima > 0, "ultima_linea > 0"))
        return;
    // Empty strings at the end would become blank lines and could open another page; if nothing
    // else is left, the call ends without output.
    while (ultima > 0 && texto_de(cadenas_sin_formato, ultima - 1)[0] == '\0')
        --ultima;
    if (!COMPRUEBA(ultima > 0, "num_cadenas_sin_formato > 0"))
        return;
    // Lines already in the output stay as they are; only the new ones are converted.
    u32 marca = arr_NumElemsCADENA(cadenas_formateadas);
    COMPRUEBA(marca == 0, "arr_NumElemsCADENA(cadenas_formateadas) == 0");
    // A compression mark in the first string is an instruction, not text, so reading starts after
    // it.
    u32 desde = 0;
    const char* primera = texto_de(cadenas_sin_formato, 0);
    if (std::strcmp(primera, "NO COMPRIMIDO") == 0 || std::strcmp(primera, "COMPRIMIDO") == 0 ||
        std::strcmp(primera, "COMPRIMIDO SEGUN ANCHO") == 0)
        desde = 1;
    {
        Formateador f(cadenas_sin_formato, ultima, cadenas_formateadas, num_filas, num_columnas, salida, ancho_opc,
                      padre_opc);
        f.formatea(desde);
    }
    // Conversion has to wait until formatting is finished, because separator detection and the
    // bottom borders compare with the RAVOLIST_ characters, which the table may replace.
    if (salida != FORMLIST_PANTALLA)
        convierte(cadenas_formateadas, tabla_ascii(salida), marca);
    // Tabs are only reported; the lines are delivered as they are.
    for (u32 i = marca, n = arr_NumElemsCADENA(cadenas_formateadas); i < n; ++i)
        COMPRUEBA(std::strchr(texto_de(cadenas_formateadas, i), '\t') == nullptr, "strchr(*it1, '\\t') == NULL");
}

void formlist_convertir_fichero_listado_ascii(CADENA lineas, u32 salida)
{
    if (modo_de_conversion(lineas, salida))
        convierte(lineas, tabla_ascii(salida), 0);
}

void formlist_convertir_fichero_listado_ansi(CADENA lineas, u32 salida)
{
    if (modo_de_conversion(lineas, salida))
        convierte(lineas, tabla_ansi(salida), 0);
}

// Splits every string at its line feeds into a new array that the caller receives. "a\n\nb" gives
// "a", "" and "b", and a line feed at the end adds an empty string. The output pointer must be
// null on entry and is set only when the array is complete.
void formlist_sacar_cadenas_con_barra_n(CADENA cadenas_sin_formato, CADENA* nuevas_cadenas_sin_formato)
{
    if (!COMPRUEBA(nuevas_cadenas_sin_formato != nullptr, "nuevas_cadenas_sin_formato != NULL") ||
        !COMPRUEBA(*nuevas_cadenas_sin_formato == nullptr, "*nuevas_cadenas_sin_formato == NULL") ||
        !COMPRUEBA(cadenas_sin_formato != nullptr, "cadenas_sin_formato != NULL"))
        return;
    CADENA nuevas = arr_CreaCADENA(0);
    for (u32 i = 0, n = arr_NumElemsCADENA(cadenas_sin_formato); i < n; ++i) {
        std::string_view s(texto_de(cadenas_sin_formato, i));
        // Strings of 4096 bytes or more are reported, and still split whole.
        COMPRUEBA(s.size() < 4096, "strlen(cadena) < sizeof(buffer)");
        for (;;) {
            size_t salto = s.find('\n');
            // The copy into a std::string supplies the terminator that a piece of a string_view
            // lacks. With no line feed left, the piece is the whole remainder.
            arr_AppendCADENA(nuevas, std::string(s.substr(0, salto)).c_str());
            if (salto == std::string_view::npos)
                break;
            s.remove_prefix(salto + 1);
        }
    }
    *nuevas_cadenas_sin_formato = nuevas;
}
