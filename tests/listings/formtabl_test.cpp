/*
 * Runs tables written as lists of command strings through the table formatter and compares the
 * text, sizes and reports that come out. Two routes lead in: formatea drives the public entry
 * point and copies the finished partitions and row groups into plain values, while Modelo calls
 * the reading and measuring steps one by one and leaves the internal table open to inspection.
 * Small builders put the strings together in the order the parser takes them, so a test reads as
 * header, body commands and end string. A CapturaInformes object alive around a call collects the
 * reports raised during it, and its condition texts are matched literally. The tests go from
 * header to body commands, measuring, drawing and finally the entry point's own arguments.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../listings/formlist_int.h"
#include "../../listings/formtabl_int.h"
#include "captura.h"
#include "listado_util.h"
#include "ravomem.h"

namespace {

// A field of a packed record, by value (the checks take references).
template <class T>
T val(T x)
{
    return x;
}

// The text is matched byte for byte against the captured report. \xE1 is the single Latin-1 byte
// for an accented a, and the hexadecimal escape ends there because the next character, a blank or
// an s, is not a hexadecimal digit. An edit that puts a letter from a to f or a digit after it
// would be swallowed by the escape.
const char* const TABLA_NO_CABE =
    "La tabla no cabe en el papel y no aparecer\xE1 en el listado. Imprima en un papel m\xE1s ancho.";

// A partition read back as text (box points shown as box-drawing characters).
struct Parte {
    // Kept apart from the title lines, so that a partition without a title can be told from one
    // whose title has no lines.
    bool con_titulo = false;
    Textos titulo, cabecera;
    std::vector<Textos> filas;
    Textos pie;
    // Without a closing line cierre stays an empty string, so checks that care about the
    // difference look at this flag.
    bool con_cierre = false;
    std::string cierre;
    u32 num_lineas = 0;
};

// Holds what one call of the formatter hands back: return value, final position in the input,
// partitions and row groups. All of it is copied, so it can be checked after the formatter's own
// structures are destroyed.
struct Resultado {
    u16 r = 0;
    u32 indice = 0;
    std::vector<Parte> partes;
    std::vector<std::pair<u32, u32>> grupos;
};

Parte lee_parte(const tabla_listado_t* t)
{
    Parte p;
    p.con_titulo = t->titulo != nullptr;
    p.titulo = vis(Cadenas::textos_de(t->titulo));
    p.cabecera = vis(Cadenas::textos_de(t->cabecera_tabla));
    // A row that prints nothing in this partition still takes its place here as an empty list, so
    // filas[i] is data row i in each partition.
    for (u32 i = 0, n = arr_NumElemsPuntero(t->filas_tabla); i < n; ++i)
        p.filas.push_back(vis(Cadenas::textos_de(static_cast<CADENA>(arr_GetPunteroConTipo(t->filas_tabla, i)))));
    p.pie = vis(Cadenas::textos_de(t->pie_tabla));
    p.con_cierre = t->linea_cierre != nullptr;
    if (p.con_cierre)
        p.cierre = vis(t->linea_cierre);
    p.num_lineas = t->num_lineas;
    return p;
}

// Element destructor for the partition array. The typed copy is needed because the formatter's
// function takes the address of a tabla_listado_t pointer, not of a void pointer; the slot itself
// is then cleared by hand.
void destruye_parte(void** p)
{
    auto* t = static_cast<tabla_listado_t*>(*p);
    formtabl_DestruyeTablaListado(&t);
    *p = nullptr;
}

void destruye_grupo(void** p)
{
    // The size passed must be that of the record the array holds, so this callback fits only the
    // row group array.
    ravospy_nousar_free_pp(p, sizeof(agrupacion_filas_t));
}

// The table strings after ESC C T, up to and with ESC F T.
Resultado formatea(const Textos& cuerpo, u32 papel = 40, u16 redim = 0, u32* ancho = nullptr)
{
    // The leading "antes" puts the table at position 1 rather than 0, so a position counted from
    // the start of the table would show up as wrong. The body begins at position 2, hence an end
    // string that closes a body of n strings stands at n + 1.
    Textos marcado{"antes", C('T')};
    marcado.insert(marcado.end(), cuerpo.begin(), cuerpo.end());
    Cadenas entrada(marcado);
    PunteroConTipo partes = arr_CreaPunteroConTipo(0);
    PunteroConTipo grupos = arr_CreaPunteroConTipo(0);
    Resultado res;
    res.indice = 1;
    // The formatter appends to the two arrays created here, moves indice along the input and may
    // write the grown paper width through ancho. The caller owns both arrays, which is why they
    // are emptied below through the element destructors.
    res.r = formtabl_FormateaTabla(&res.indice, papel, entrada, partes, grupos, redim, ancho);
    for (u32 i = 0; i < arr_NumElemsPuntero(partes); ++i)
        res.partes.push_back(lee_parte(static_cast<tabla_listado_t*>(arr_GetPunteroConTipo(partes, i))));
    for (u32 i = 0; i < arr_NumElemsPuntero(grupos); ++i) {
        auto* g = static_cast<agrupacion_filas_t*>(arr_GetPunteroConTipo(grupos, i));
        res.grupos.emplace_back(g->fila_inicial, g->fila_final);
    }
    // Only after the loops above have copied the text may the partitions go, as lee_parte reads
    // straight from them.
    arr_DestruyeEstructurasConTipo(&partes, destruye_parte);
    arr_DestruyeEstructurasConTipo(&grupos, destruye_grupo);
    return res;
}

// Header strings: justification and the six sizes.
Textos cabecera(const char* justif, u32 hf, u32 f, u32 pf, u32 hc, u32 c, u32 pc)
{
    // The order is the one the parser expects: header, data and trailing rows, then header, data
    // and trailing columns. Row and column numbers in the body commands count over all three kinds
    // together, so with one header row the first data row is row 1.
    return {justif,        std::to_string(hf), std::to_string(f), std::to_string(pf),
            std::to_string(hc), std::to_string(c), std::to_string(pc)};
}

Textos operator+(Textos a, const Textos& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Builds one label command: letter, justification, row, column, line within the cell, text. The
// letter "T" gives a text label and "N" a number. The order of the strings matters, since the
// parser knows them by position alone.
Textos T(const char* j, u32 f, u32 c, u32 l, const char* s, const char* letra = "T")
{
    return {letra, j, std::to_string(f), std::to_string(c), std::to_string(l), s};
}

// The 2 x 2 table of ab, c, d, ef with every border line.
Textos dos_por_dos(const char* justif)
{
    // The body ends with its own ESC F T, so nothing may be appended to it. It has 7 + 4 * 6 + 5 =
    // 36 strings. Both columns are 2 wide, which gives a drawn width of 1 + 2 + 1 + 2 + 1 = 7.
    return cabecera(justif, 0, 2, 0, 0, 2, 0) + T("I", 0, 0, 0, "ab") + T("I", 0, 1, 0, "c") + T("I", 1, 0, 0, "d") +
           T("I", 1, 1, 0, "ef") + Textos{"C", "0", "F", "0", F('T')};
}

// Reads a table up to the measuring, for tests of the model.
class Modelo {
public:
    // Unlike formatea, the body starts directly at the header, without ESC C T, so positions count
    // from 0. The steps must run in this order: header, body, measuring. After a refused header t_
    // is null; the body is still read, to move past it, but there is nothing to measure. The
    // default redim of 1 lets the paper grow, so a wide column does not end the measuring.
    explicit Modelo(const Textos& cuerpo, u32 papel = 80, u16 redim = 1) : entrada_(cuerpo)
    {
        u32 i = 0;
        t_ = formtabl_lee_cabecera(&i, entrada_);
        fin_ = formtabl_lee_cuerpo(t_, &i, entrada_, grupos_) != FALSO;
        indice_ = i;
        if (t_ != nullptr)
            medida_ = formtabl_mide(t_, papel, redim) != FALSO;
    }
    // The object owns both the table and the row groups, which is why copying is deleted below: a
    // copy would destroy them twice.
    ~Modelo()
    {
        formtabl_destruye_tabla(&t_);
        arr_DestruyeEstructurasConTipo(&grupos_, destruye_grupo);
    }
    Modelo(const Modelo&) = delete;
    Modelo& operator=(const Modelo&) = delete;

    tabla_t* t() const { return t_; }
    bool medida() const { return medida_; }
    bool fin() const { return fin_; }
    u32 indice() const { return indice_; }
    u32 ancho(u32 c) const { return arr_GetULong(t_->ancho_columnas, c); }
    u32 altura(u32 f) const { return arr_GetULong(t_->altura_filas, f); }
    u32 num_recuadros() const { return arr_NumElemsPuntero(t_->recuadros); }
    const recuadro_t* recuadro(u32 i) const
    {
        return static_cast<const recuadro_t*>(arr_GetPunteroConTipo(t_->recuadros, i));
    }
    const ColumnasAgrupadas_t* agrup(u32 i) const
    {
        return static_cast<const ColumnasAgrupadas_t*>(arr_GetPunteroConTipo(t_->col_agrup, i));
    }
    u32 num_agrup() const { return arr_NumElemsPuntero(t_->col_agrup); }
    // Text of the label on a line of a cell ("-" when none, "(filler)" for a grouping filler).
    std::string texto(u32 f, u32 c, u32 linea) const
    {
        // Three answers are kept apart: no label on that line, a label with text, and a label with
        // a null string, which stands in the further columns that a grouping text covers.
        const rotulo_t* r = i_buscaRotulo(formtabl_celda(t_, f, c), linea);
        if (r == nullptr)
            return "-";
        return r->cadena != nullptr ? std::string(r->cadena) : "(filler)";
    }
    u32 lineas(u32 f, u32 c) const
    {
        const celda_t* celda = formtabl_celda(t_, f, c);
        return celda != nullptr ? celda->numRotulosCelda : 0;
    }
    std::vector<std::pair<u32, u32>> grupos() const
    {
        std::vector<std::pair<u32, u32>> g;
        for (u32 i = 0; i < arr_NumElemsPuntero(grupos_); ++i) {
            auto* a = static_cast<agrupacion_filas_t*>(arr_GetPunteroConTipo(grupos_, i));
            g.emplace_back(a->fila_inicial, a->fila_final);
        }
        return g;
    }

private:
    Cadenas entrada_;
    PunteroConTipo grupos_ = arr_CreaPunteroConTipo(0);
    tabla_t* t_ = nullptr;
    bool fin_ = false;
    bool medida_ = false;
    u32 indice_ = 0;
};

// ---- The header ----

TEST(CabeceraTabla, SizesGiveTotalsAndEmptyStorage)
{
    CapturaInformes captura;
    // Rows are 1 + 2 + 1 = 4 and columns 1 + 3 + 1 = 5, so 20 cells. The seven header strings take
    // positions 0 to 6, which leaves the reader on ESC F T at 7.
    Modelo m(cabecera("C", 1, 2, 1, 1, 3, 1) + Textos{F('T')});
    ASSERT_NE(m.t(), nullptr);
    EXPECT_EQ(val(m.t()->justif), RAVOLIST_CENTRADO);
    EXPECT_EQ(val(m.t()->total_filas), 4u);
    EXPECT_EQ(val(m.t()->total_columnas), 5u);
    EXPECT_EQ(val(m.t()->total), 20u);
    EXPECT_EQ(arr_NumElemsULong(m.t()->altura_filas), 4u);
    EXPECT_EQ(arr_NumElemsULong(m.t()->ancho_columnas), 5u);
    EXPECT_EQ(arr_NumElemsPuntero(m.t()->celdas), 20u);
    EXPECT_EQ(val(m.t()->titulo), nullptr);
    EXPECT_TRUE(m.fin());
    EXPECT_EQ(m.indice(), 7u) << "left on the end string";
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(CabeceraTabla, RefusedHeadersAreReportedAndTheTableIsPassedOver)
{
    struct Caso {
        Textos cabecera;
        const char* informe;
    };
    // The cases fail at different checks. 3000 by 3000 passes both single bounds and fails on the
    // product of 9000000 cells. Three times 2000000000 is 6000000000, which does not fit in 32
    // bits, so the sum has to be refused and not wrapped. 1 + 3 + 65532 = 65536 columns is one
    // more than the 65535 accepted further down, and 1048577 rows one more than the 1048576 that
    // pass this check there. The last two fail while a number is read, before any size is
    // compared.
    const std::vector<Caso> casos = {
        {cabecera("I", 0, 3000, 0, 0, 3000, 0), "tabla->total <= FORMTABL_MAX_CELDAS"},
        {cabecera("I", 0, 2000000000, 0, 0, 2000000000, 0), "tabla->total_filas <= FORMTABL_MAX_FILAS"},
        {cabecera("I", 2000000000, 2000000000, 2000000000, 0, 1, 0), "tabla->total_filas <= FORMTABL_MAX_FILAS"},
        {cabecera("I", 0, 1, 0, 0, 40000000, 0), "tabla->total_columnas <= FORMTABL_MAX_COLUMNAS"},
        // A line wider than any paper, or more rows than a listing holds, from a few bytes.
        {cabecera("I", 1, 3, 1, 1, 3, 65532), "tabla->total_columnas <= FORMTABL_MAX_COLUMNAS"},
        {cabecera("I", 1048576, 1, 0, 0, 1, 0), "tabla->total_filas <= FORMTABL_MAX_FILAS"},
        {Textos{"I", "0", "-2", "0", "0", "1", "0"}, "valor >= 0"},
        {Textos{"I", "0", "99999999999", "0", "0", "1", "0"}, "valor <= LONG_MAX"},
    };
    for (const auto& c : casos) {
        CapturaInformes captura;
        // The body's commands are read without effect, so the listing goes on after the table.
        Resultado r = formatea(c.cabecera + T("I", 0, 0, 0, "x") + Textos{"R", F('T'), "despues"});
        EXPECT_EQ(r.r, 0) << c.informe;
        EXPECT_TRUE(r.partes.empty());
        // "antes" and ESC C T take 0 and 1, the header 2 to 8, the label 9 to 14 and "R" 15, so
        // the end string stands at 16. The text after it must stay unread.
        EXPECT_EQ(r.indice, 16u) << "left on ESC F T: " << c.informe;
        EXPECT_TRUE(captura.contiene(c.informe)) << captura.resumen();
        // One report in all: the commands of a refused table are passed over silently, even though
        // they have no table to act on.
        EXPECT_EQ(captura.cuenta(), 1u) << captura.resumen();
    }
}

TEST(CabeceraTabla, JustificationLetters)
{
    struct Caso {
        const char* letra;
        u32 justif;
        std::vector<std::string> informes;
    };
    // Only the first letter counts, as "Dx" shows. P is reported but stays in the header as it is,
    // while an unknown letter or an empty string falls back to left. An empty string gives two
    // reports, one for its length and one for the letter that matches nothing.
    const std::vector<Caso> casos = {
        {"I", RAVOLIST_IZQUIERDA, {}},
        {"C", RAVOLIST_CENTRADO, {}},
        {"Dx", RAVOLIST_DERECHA, {}},
        {"P", RAVOLIST_PUNTO, {"tabla->justif != RAVOLIST_PUNTO"}},
        {"X", RAVOLIST_IZQUIERDA, {""}},
        {"", RAVOLIST_IZQUIERDA, {"strlen(cadena) > 0", ""}},
    };
    for (const auto& c : casos) {
        CapturaInformes captura;
        Modelo m(cabecera(c.letra, 0, 1, 0, 0, 1, 0) + Textos{F('T')});
        ASSERT_NE(m.t(), nullptr);
        EXPECT_EQ(val(m.t()->justif), c.justif) << c.letra;
        std::vector<std::string> vistos;
        for (const auto& i : captura.informes())
            vistos.push_back(i.condicion);
        // The whole list is compared, so an extra report or a different order fails as well.
        EXPECT_EQ(vistos, c.informes) << c.letra;
    }
}

TEST(CabeceraTabla, ATableWithoutCellsIsReportedAndGivesNoPartition)
{
    CapturaInformes captura;
    Resultado r = formatea(cabecera("I", 0, 0, 0, 0, 0, 0) + Textos{F('T')});
    // The call still returns 1 here, so a caller cannot take that value to mean that a partition
    // exists.
    EXPECT_EQ(r.r, 1);
    EXPECT_TRUE(r.partes.empty());
    EXPECT_TRUE(captura.contiene("tabla->total > 0"));
    EXPECT_TRUE(captura.contiene("*num_particiones > 0"));
}

// ---- Body commands ----

TEST(ComandosTabla, TextAndNumberLabelsGoToTheirCellsAndLines)
{
    CapturaInformes captura;
    Modelo m(cabecera("I", 0, 2, 0, 0, 2, 0) + T("I", 0, 0, 0, "uno") + T("D", 0, 0, 2, "tres") +
             T("P", 1, 1, 0, "4.5", "N") + Textos{F('T')});
    EXPECT_EQ(m.texto(0, 0, 0), "uno ");
    EXPECT_EQ(m.texto(0, 0, 1), "-");
    EXPECT_EQ(m.texto(0, 0, 2), "tres");
    EXPECT_EQ(m.lineas(0, 0), 3u) << "highest position plus one";
    EXPECT_EQ(m.altura(0), 3u);
    EXPECT_EQ(m.texto(1, 1, 0), "4.5");
    EXPECT_EQ(m.lineas(0, 1), 0u);
    const rotulo_t* n = i_buscaRotulo(formtabl_celda(m.t(), 1, 1), 0);
    EXPECT_EQ(val(n->es_texto), 0);
    EXPECT_EQ(val(n->justif), RAVOLIST_PUNTO);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(ComandosTabla, BadLabelsAreReportedAndNothingOutsideTheTableIsTouched)
{
    struct Caso {
        Textos comando;
        std::string informe;
        bool puesto;  // the label still goes into cell (0, 0)
    };
    // Two kinds of fault are told apart. A bad row, column, line or number leaves the label out,
    // since there is no place to put it; a bad justification or an empty text is reported and the
    // label is stored all the same. Rows and columns run from 0 to 1 here, so 2 is the first value
    // outside.
    const std::vector<Caso> casos = {
        {T("I", 2, 0, 0, "x"), "fila < tabla->total_filas", false},
        {T("I", 0, 2, 0, "x"), "columna < tabla->total_columnas", false},
        {T("I", 0, 0, 70000, "x"), "posicion < FORMTABL_MAX_LINEAS_CELDA", false},
        {Textos{"T", "I", "-1", "0", "0", "x"}, "valor >= 0", false},
        {T("P", 0, 0, 0, "x"), "justif != RAVOLIST_PUNTO", true},
        {T("I", 0, 0, 0, ""), "long_cadena > 0", true},
    };
    for (const auto& c : casos) {
        CapturaInformes captura;
        // The sound label in cell (1, 1) shows that the reader stays in step. A refused command
        // must still use up its strings, or the rest of its arguments would be taken for commands.
        Modelo m(cabecera("I", 0, 2, 0, 0, 2, 0) + c.comando + T("I", 1, 1, 0, "z") + Textos{F('T')});
        EXPECT_TRUE(captura.contiene(c.informe)) << c.informe << "\n" << captura.resumen();
        EXPECT_EQ(m.lineas(0, 0) > 0, c.puesto) << c.informe;
        EXPECT_EQ(m.texto(1, 1, 0), "z") << "the next command is read: " << c.informe;
    }
}

TEST(ComandosTabla, TwoLabelsOnOneLineAreReportedAndBothKept)
{
    CapturaInformes captura;
    Modelo m(cabecera("I", 0, 1, 0, 0, 1, 0) + T("I", 0, 0, 0, "a") + T("I", 0, 0, 0, "b") + Textos{F('T')});
    EXPECT_EQ(captura.cuenta("i_buscaRotulo(celda, posicion) == NULL"), 1u);
    // The search returns the first match, so the later label stays in the array without being
    // found by its line.
    EXPECT_EQ(arr_NumElemsPuntero(formtabl_celda(m.t(), 0, 0)->rotulos), 2u);
    EXPECT_EQ(m.texto(0, 0, 0), "a") << "the first one is found";
}

TEST(ComandosTabla, BorderLinesOfEachCommand)
{
    // A border line as the table stores it: b is the row or column edge it lies on, and it runs
    // from com up to fin. Edges are counted between cells, so 2 rows have horizontal edges 0 to 2
    // and 3 columns have vertical edges 0 to 3.
    struct Linea {
        u16 horizontal;
        u32 b, com, fin;
        bool operator==(const Linea&) const = default;
    };
    struct Caso {
        Textos comando;
        std::vector<Linea> lineas;
    };
    // A 2-row, 3-column table.
    const std::vector<Caso> casos = {
        {{"H", "1", "0", "2"}, {{1, 1, 0, 2}}},
        {{"V", "3", "1", "2"}, {{0, 3, 1, 2}}},
        {{"HC", "2"}, {{1, 2, 0, 3}}},
        {{"VC", "1"}, {{0, 1, 0, 2}}},
        {{"C", "0"}, {{0, 0, 0, 2}, {0, 1, 0, 2}, {0, 2, 0, 2}, {0, 3, 0, 2}}},
        {{"C", "1"}, {{0, 0, 1, 2}, {0, 1, 0, 2}, {0, 2, 0, 2}, {0, 3, 0, 2}}},
        {{"F", "0"}, {{1, 0, 0, 3}, {1, 1, 0, 3}, {1, 2, 0, 3}}},
        {{"F", "1"}, {{1, 0, 1, 3}, {1, 1, 0, 3}, {1, 2, 0, 3}}},
        {{"R"}, {{1, 0, 0, 3}, {1, 2, 0, 3}, {0, 0, 0, 2}, {0, 3, 0, 2}}},
        // A repeated grid adds nothing; one with the other start is kept.
        {{"F", "0", "F", "0"}, {{1, 0, 0, 3}, {1, 1, 0, 3}, {1, 2, 0, 3}}},
        {{"C", "0", "C", "1", "C", "0", "C", "1"},
         {{0, 0, 0, 2}, {0, 1, 0, 2}, {0, 2, 0, 2}, {0, 3, 0, 2}, {0, 0, 1, 2}, {0, 1, 0, 2}, {0, 2, 0, 2}, {0, 3, 0, 2}}},
    };
    for (const auto& c : casos) {
        CapturaInformes captura;
        Modelo m(cabecera("I", 0, 2, 0, 0, 3, 0) + c.comando + Textos{F('T')});
        std::vector<Linea> vistas;
        for (u32 i = 0; i < m.num_recuadros(); ++i) {
            const recuadro_t* r = m.recuadro(i);
            vistas.push_back({r->horizontal, r->fila_o_col, r->comienzo, r->final});
        }
        EXPECT_EQ(vistas, c.lineas) << c.comando[0];
        EXPECT_TRUE(captura.vacia()) << captura.resumen();
    }
}

TEST(ComandosTabla, RepeatedBorderLinesDrawAsOnce)
{
    const Textos celdas = cabecera("I", 1, 2, 0, 1, 2, 0) + T("I", 0, 1, 0, "a") + T("I", 1, 1, 0, "b") +
                          T("I", 2, 2, 0, "c") + T("I", 1, 0, 0, "h");
    // Serves as the reference: the table of 3 by 3 cells with its box and one inner line in each
    // direction, given once.
    Resultado una = formatea(celdas + Textos{"R", "HC", "1", "VC", "1", F('T')});
    Textos doble = celdas;
    // H 1 0 3 describes the same line as HC 1 in a table of three columns, so edge 1 arrives four
    // times through two different commands. The comparison is on the drawn text and not on the
    // stored lines.
    for (int k = 0; k < 2; ++k)
        doble = doble + Textos{"R", "HC", "1", "VC", "1", "H", "1", "0", "3"};
    CapturaInformes captura;
    Resultado dos = formatea(doble + Textos{F('T')});
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
    ASSERT_EQ(una.r, 1);
    ASSERT_EQ(dos.r, 1);
    ASSERT_EQ(una.partes.size(), 1u);
    ASSERT_EQ(dos.partes.size(), 1u);
    EXPECT_EQ(dos.partes[0].cabecera, una.partes[0].cabecera);
    EXPECT_EQ(dos.partes[0].filas, una.partes[0].filas);
    EXPECT_EQ(dos.partes[0].cierre, una.partes[0].cierre);
}

TEST(ComandosTabla, ATableFarLargerThanItsMarkupIsRefused)
{
    // A grid over many empty header rows: a border line for each, from a few bytes.
    CapturaInformes captura;
    // The sizes pass the row and column bounds, and the label in the last row is valid. What
    // refuses the table is the number of characters it would draw set against the bytes of markup
    // that ask for it.
    Resultado r = formatea(cabecera("I", 100000, 1, 0, 0, 1, 0) + T("I", 100000, 0, 0, "x") + Textos{"F", "0", F('T')});
    EXPECT_EQ(r.r, 0);
    EXPECT_TRUE(r.partes.empty());
    EXPECT_TRUE(captura.contiene("caracteres_tabla <= FORMTABL_CARACTERES_POR_BYTE * bytes_marcado"))
        << captura.resumen();
    EXPECT_EQ(captura.cuenta(), 1u) << captura.resumen();
    // The same grid over a few rows is laid out.
    CapturaInformes otra;
    // Same commands with 51 rows instead of 100001. The amount of markup is nearly equal, so the
    // size of the result alone decides between this table and the one above.
    Resultado bien = formatea(cabecera("I", 50, 1, 0, 0, 1, 0) + T("I", 50, 0, 0, "x") + Textos{"F", "0", F('T')});
    EXPECT_EQ(bien.r, 1);
    // Lines justified within a wide paper count at the table's own width.
    Resultado ancha = formatea(dos_por_dos("D"), 65535);
    EXPECT_EQ(ancha.r, 1);
    EXPECT_TRUE(otra.vacia()) << otra.resumen();
}

TEST(ComandosTabla, DeclaredSizesBeyondTheBudgetAreRefusedBeforeAnythingIsSetAside)
{
    // A few bytes declaring a million rows, or four million empty cells: the
    // engine must not spend on them what the markup does not hold.
    const std::vector<Textos> casos = {
        cabecera("I", 1048575, 1, 0, 0, 1, 0) + T("I", 0, 0, 0, "x"),
        cabecera("I", 1, 62, 1, 0, 65535, 0) + T("I", 0, 0, 0, "x"),
        cabecera("I", 70000, 1, 0, 0, 1, 0) + T("I", 0, 0, 0, "x") + Textos{"F", "0"},
    };
    for (const Textos& c : casos) {
        CapturaInformes captura;
        // The counter runs on across tables, so only the difference between two readings means
        // something. An unchanged value shows that the refusal came before the storage was taken,
        // not after.
        u64 antes = formtabl_trabajo_reservado();
        Resultado r = formatea(c + Textos{F('T'), "despues"});
        EXPECT_EQ(formtabl_trabajo_reservado(), antes) << c[1];
        EXPECT_EQ(r.r, 0);
        EXPECT_TRUE(r.partes.empty());
        // The strings of c begin at position 2, behind "antes" and ESC C T, and the end string was
        // added right after them.
        EXPECT_EQ(r.indice, c.size() + 2) << "left on ESC F T";
        EXPECT_TRUE(captura.contiene("caracteres_tabla <= FORMTABL_CARACTERES_POR_BYTE * bytes_marcado"))
            << captura.resumen();
        EXPECT_EQ(captura.cuenta(), 1u) << captura.resumen();
    }
    // Within the budget the table is set aside and laid out.
    CapturaInformes captura;
    u64 antes = formtabl_trabajo_reservado();
    Resultado r = formatea(cabecera("I", 1000, 1, 0, 0, 1, 0) + T("I", 0, 0, 0, "x") + Textos{F('T')});
    // The figure is exact for 1000 rows by one column. A change in what is set aside for a table,
    // even a harmless one, shows here.
    EXPECT_EQ(formtabl_trabajo_reservado() - antes, 2002u);
    EXPECT_EQ(r.r, 1);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(ComandosTabla, GroupingTextsStopAtTheLabelBound)
{
    // Each text over a grouping of every column puts a label in each of them.
    Textos t = cabecera("I", 0, 1, 0, 0, 65535, 0) + Textos{"S", "0", "65534"};
    for (u32 linea = 0; linea < 17; ++linea)
        t = t + Textos{"G", "x", "I", "0", std::to_string(linea), "0"};
    CapturaInformes captura;
    Modelo m(t + T("I", 0, 5, 20, "y") + Textos{F('T')});
    ASSERT_NE(m.t(), nullptr);
    // The seventeenth text is refused; the labels already put are kept, and a single one still fits.
    EXPECT_EQ(captura.cuenta(), 1u) << captura.resumen();
    EXPECT_TRUE(captura.contiene("num_rotulos <= FORMTABL_MAX_ROTULOS")) << captura.resumen();
    EXPECT_EQ(m.altura(0), 21u);
    EXPECT_EQ(i_buscaRotulo(formtabl_celda(m.t(), 0, 1), 16), nullptr);
    EXPECT_NE(i_buscaRotulo(formtabl_celda(m.t(), 0, 1), 15), nullptr);
}

TEST(DibujoTabla, ACellOfManyLinesShowsTheFirstLabelOfEachLine)
{
    Textos t = cabecera("I", 0, 1, 0, 0, 1, 0);
    // The labels go in from the last line to the first, so the order in the cell's array is the
    // reverse of the printed one. Drawing has to go by line number and not by array order.
    for (int linea = 9; linea >= 0; --linea) {
        std::string texto(1, 'l');
        texto += std::to_string(linea);
        t = t + T("I", 0, 0, linea, texto.c_str());
        if (linea == 3)
            t = t + T("I", 0, 0, 3, "dup");
    }
    CapturaInformes captura;
    Resultado r = formatea(t + Textos{F('T')});
    ASSERT_EQ(r.partes.size(), 1u);
    Textos esperadas;
    for (int linea = 0; linea < 10; ++linea)
        esperadas.push_back(" l" + std::to_string(linea) + "  ");
    ASSERT_EQ(r.partes[0].filas.size(), 1u);
    EXPECT_EQ(r.partes[0].filas[0], esperadas);
    EXPECT_EQ(captura.cuenta(), 1u) << captura.resumen();
    EXPECT_TRUE(captura.contiene("i_buscaRotulo(celda, posicion) == NULL")) << captura.resumen();
}

TEST(ComandosTabla, BorderLinesOutsideTheTableAreReportedAndDropped)
{
    struct Caso {
        Textos comando;
        std::string informe;
    };
    // In this table of 2 by 3 cells the horizontal edges end at 2 and the vertical ones at 3, so H
    // 3 and V 4 are the first outside. A line from 2 to 2 has no length and is refused too. C 2 is
    // dropped whole, without drawing the other columns at the usual start.
    const std::vector<Caso> casos = {
        {{"H", "3", "0", "1"}, "fila_o_col<=tabla->total_filas"},
        {{"H", "0", "2", "2"}, "comienzo<final && final<=tabla->total_columnas"},
        {{"H", "0", "0", "4"}, "comienzo<final && final<=tabla->total_columnas"},
        {{"V", "4", "0", "1"}, "fila_o_col<=tabla->total_columnas"},
        {{"V", "0", "1", "3"}, "comienzo<final && final<=tabla->total_filas"},
        {{"HC", "9"}, "fila_o_col<=tabla->total_filas"},
        {{"C", "2"}, "(comienzo==0) || (comienzo==1)"},
    };
    for (const auto& c : casos) {
        CapturaInformes captura;
        Modelo m(cabecera("I", 0, 2, 0, 0, 3, 0) + c.comando + Textos{F('T')});
        EXPECT_EQ(m.num_recuadros(), 0u) << c.informe;
        EXPECT_TRUE(captura.contiene(c.informe)) << captura.resumen();
    }
}

TEST(ComandosTabla, ColumnGroupingsOfEachKind)
{
    CapturaInformes captura;
    // Data columns are 1 to 4, between header column 0 and trailing column 5. A and P take title,
    // justification, header row, first and last column; S takes only the two columns. No cell has
    // text, so two columns of width 0 leave just the separator between them, and that is why the
    // titles are cut to one letter.
    Modelo m(cabecera("I", 1, 1, 0, 1, 4, 1) + Textos{"A", "Tit", "C", "0", "1", "2"} +
             Textos{"P", "Otro", "D", "0", "3", "4"} + Textos{"S", "1", "2"} + Textos{F('T')});
    ASSERT_EQ(m.num_agrup(), 3u);
    const ColumnasAgrupadas_t* a = m.agrup(0);
    EXPECT_EQ(val(a->tipo_agrup), AGRUP_NORMAL);
    EXPECT_STREQ(a->titulo_columnas, "T") << "cut to the inner width of two empty columns (1)";
    EXPECT_EQ(val(a->justif), RAVOLIST_CENTRADO);
    EXPECT_EQ(val(a->fila), 0u);
    EXPECT_EQ(val(a->columna_inicial), 1u);
    EXPECT_EQ(val(a->columna_final), 2u);
    EXPECT_EQ(val(m.agrup(1)->tipo_agrup), AGRUP_PARTIBLE);
    EXPECT_STREQ(m.agrup(1)->titulo_columnas, "O") << "cut to the inner width too; padded when partitioned";
    const ColumnasAgrupadas_t* s = m.agrup(2);
    EXPECT_EQ(val(s->tipo_agrup), AGRUP_SIN_TITULO);
    EXPECT_EQ(val(s->titulo_columnas), nullptr);
    // A grouping without a title has no justification or row of its own. These two values stand in
    // their place, so code that reads the row has to look at the kind of grouping first.
    EXPECT_EQ(val(s->justif), RAVOLIST_PUNTO);
    EXPECT_EQ(val(s->fila), RV_ULONG_MAX);
    EXPECT_EQ(val(s->vacia), 1);
    EXPECT_EQ(m.altura(0), 1u) << "a row that carries only a grouping title";
    EXPECT_EQ(m.altura(1), 0u) << "a row without any text";
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(ComandosTabla, GroupingsThatBreakTheInvariantsAreRefusedButKeepTheirNumber)
{
    struct Caso {
        Textos comando;
        std::string informe;
    };
    // 1 header row, 1 data row; 1 header column, 3 data columns, 1 trailing column.
    const std::vector<Caso> casos = {
        {{"A", "t", "I", "1", "1", "2"}, "fila < tabla->cabecera_filas"},
        {{"A", "t", "I", "0", "0", "1"}, "col_final < tabla->cabecera_columnas"},
        {{"S", "2", "4"},
         "(col_final >= tabla->cabecera_columnas) && (col_final < (unsigned long) (tabla->cabecera_columnas + "
         "tabla->columnas))"},
        {{"S", "4", "4"},
         "(col_inicial >= tabla->cabecera_columnas) && (col_inicial < (unsigned long) (tabla->cabecera_columnas + "
         "tabla->columnas))"},
        {{"S", "3", "2"}, "col_inicial < col_final"},
        {{"S", "2", "-1"}, "valor >= 0"},
    };
    for (const auto& c : casos) {
        CapturaInformes captura;
        // The G names grouping 1, which must stay the grouping after the refused one.
        Modelo m(cabecera("I", 1, 1, 0, 1, 3, 1) + c.comando + Textos{"S", "2", "3"} +
                 Textos{"G", "g", "I", "1", "0", "1"} + Textos{F('T')});
        // The refused grouping leaves a null entry. Texts refer to groupings by number, so leaving
        // the entry out would move the later ones down and G 1 would point at nothing. Code that
        // walks the list must therefore expect null.
        ASSERT_EQ(m.num_agrup(), 2u) << c.informe;
        EXPECT_EQ(m.agrup(0), nullptr) << c.informe;
        EXPECT_TRUE(captura.contiene(c.informe)) << captura.resumen();
        EXPECT_EQ(m.texto(1, 2, 0), "g") << "two empty columns: inner width 1; " << c.informe;
        EXPECT_EQ(m.texto(1, 3, 0), "(filler)") << c.informe;
    }
}

TEST(ComandosTabla, GroupingTextsFillTheGroupingsColumns)
{
    CapturaInformes captura;
    // Data columns 0..2 of widths 3, 2, 3 from their texts.
    Modelo m(cabecera("I", 0, 2, 0, 0, 3, 0) + T("I", 1, 0, 0, "aaa") + T("I", 1, 1, 0, "bb") +
             T("I", 1, 2, 0, "ccc") + Textos{"S", "0", "2"} + Textos{"G", "uno", "C", "0", "0", "0"});
    EXPECT_EQ(m.texto(0, 0, 0), "    uno   ") << "centred in the inner width 3 + 1 + 2 + 1 + 3, odd blank left";
    EXPECT_EQ(m.texto(0, 1, 0), "(filler)");
    EXPECT_EQ(m.texto(0, 2, 0), "(filler)");
    // The flag marks a cell whose content comes only from a grouping text.
    EXPECT_EQ(val(formtabl_celda(m.t(), 0, 0)->solo_agrupacion), 1);
    EXPECT_EQ(m.ancho(0), 3u) << "grouping texts take no part in the column widths";
    EXPECT_TRUE(captura.contiene("encontre_el_final")) << "the input ended without ESC F T";
}

TEST(ComandosTabla, BrokenGroupingTextFillsTheFollowingLinesAndTheRowGrows)
{
    CapturaInformes captura;
    Modelo m(cabecera("I", 0, 2, 0, 0, 2, 0) + T("I", 1, 0, 0, "abcd") + T("I", 1, 1, 0, "efgh") +
             Textos{"S", "0", "1"} + Textos{"B", "uno dos tres cuatro", "I", "0", "0", "0"} + Textos{F('T')});
    // Inner width 4 + 1 + 4 = 9.
    EXPECT_EQ(m.texto(0, 0, 0), "uno dos  ");
    EXPECT_EQ(m.texto(0, 0, 1), "tres     ");
    EXPECT_EQ(m.texto(0, 0, 2), "cuatro   ");
    EXPECT_EQ(m.texto(0, 1, 2), "(filler)");
    EXPECT_EQ(m.lineas(0, 0), 3u);
    EXPECT_EQ(m.altura(0), 3u);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();

    CapturaInformes otra;
    // G does not break its text. The inner width is 2 + 1 + 2 = 5 and the text has 15 characters,
    // so it is reported; later steps have to cope with a label longer than its room.
    Modelo g(cabecera("I", 0, 2, 0, 0, 2, 0) + T("I", 1, 0, 0, "ab") + T("I", 1, 1, 0, "cd") +
             Textos{"S", "0", "1"} + Textos{"G", "demasiado largo", "I", "0", "0", "0"} + Textos{F('T')});
    EXPECT_TRUE(otra.contiene("rotulo->longitud <= ancho_agrupacion"));
    EXPECT_EQ(g.texto(0, 0, 0), "demasiado largo") << "kept whole after the report";
}

TEST(ComandosTabla, BadGroupingTextsAreReported)
{
    struct Caso {
        Textos comando;
        std::string informe;
    };
    // The three cases name a row past the last, a grouping that was not declared and a line beyond
    // the bound of a cell. There is one grouping, so 0 is the only valid number.
    const std::vector<Caso> casos = {
        {{"G", "x", "I", "2", "0", "0"}, "fila<tabla->total_filas"},
        {{"G", "x", "I", "0", "0", "5"}, "indice_agrup < arr_NumElemsPunteroST(tabla->col_agrup, ColumnasAgrupadas_t)"},
        {{"B", "x", "I", "0", "99999", "0"}, "posicion < FORMTABL_MAX_LINEAS_CELDA"},
    };
    for (const auto& c : casos) {
        CapturaInformes captura;
        Modelo m(cabecera("I", 0, 2, 0, 0, 2, 0) + Textos{"S", "0", "1"} + c.comando + Textos{F('T')});
        EXPECT_TRUE(captura.contiene(c.informe)) << captura.resumen();
        // None of the cases may leave a label behind, in either row.
        EXPECT_EQ(m.lineas(0, 0) + m.lineas(1, 0), 0u) << c.informe;
    }
}

TEST(ComandosTabla, RowGroupsAreCountedFromTheFirstDataRowAndBoundedByIt)
{
    struct Caso {
        Textos comando;
        std::vector<std::pair<u32, u32>> grupos;
        std::string informe;
    };
    // 1 header row, 3 data rows, 1 trailing row.
    const std::vector<Caso> casos = {
        {{"D", "1", "2"}, {{0, 1}}, ""},
        {{"D", "3", "3"}, {{2, 2}}, ""},
        {{"D", "0", "2"}, {}, "fila_inicial >= tabla->cabecera_filas"},
        {{"D", "3", "2"}, {}, "fila_inicial <= fila_final"},
        {{"D", "2", "4"}, {}, "fila_final < tabla->cabecera_filas + tabla->filas"},
        {{"D", "9", "9"}, {}, "fila_final < tabla->cabecera_filas + tabla->filas"},
    };
    for (const auto& c : casos) {
        CapturaInformes captura;
        Modelo m(cabecera("I", 1, 3, 1, 0, 1, 0) + c.comando + Textos{F('T')});
        EXPECT_EQ(m.grupos(), c.grupos) << c.comando[1] << " " << c.comando[2];
        if (!c.informe.empty())
            EXPECT_TRUE(captura.contiene(c.informe)) << captura.resumen();
        else
            EXPECT_TRUE(captura.vacia()) << captura.resumen();
    }
}

TEST(ComandosTabla, UnknownLettersSkipOneArgumentAndTitleBlocksTakeEveryLine)
{
    CapturaInformes captura;
    // After the unknown X, "arg1" is dropped as its argument and R is a command again. Inside the
    // title block "T" is a line of the title and not a label command. The empty string near the
    // end behaves like an unknown letter and takes "ignorado" with it, which leaves ESC F T to
    // close the table.
    Modelo m(cabecera("I", 0, 1, 0, 0, 1, 0) + Textos{"X", "arg1", "R"} + Textos{C('U'), "T", "Linea dos", F('U')} +
             Textos{C('U'), "Nuevo"} + Textos{F('U'), "", "ignorado", F('T')});
    EXPECT_EQ(captura.cuenta(""), 2u) << "the letter X, then the empty string" << captura.resumen();
    EXPECT_EQ(captura.cuenta("long_cadena > 0"), 1u);
    EXPECT_EQ(m.num_recuadros(), 4u) << "the string after X's argument is read as a command";
    EXPECT_EQ(Cadenas::textos_de(m.t()->titulo), Textos{"Nuevo"}) << "a later title block replaces the earlier";
    EXPECT_TRUE(m.fin());
}

TEST(ComandosTabla, MalformedEscapesAndTruncatedInput)
{
    struct Caso {
        Textos cuerpo;
        std::vector<std::string> informes;
        bool fin;
    };
    const Textos cab = cabecera("I", 0, 1, 0, 0, 1, 0);
    // The literal "\x1B" "C" is split because the C would otherwise be read as part of the
    // hexadecimal escape. An ESC F with the wrong letter is reported yet still closes what is
    // open, as ESC F X does for the table, and an ESC string that is not 3 long is reported and
    // skipped. ESC F T inside a title block ends the block and the table together. When the input
    // runs out among the arguments there are two reports, one for the read past the end and one
    // for the missing end string.
    const std::vector<Caso> casos = {
        {cab + Textos{F('X')}, {"cadena[2] == 'T'"}, true},
        {cab + Textos{"\x1B"}, {"long_cadena == 3", "encontre_el_final"}, false},
        {cab + Textos{"\x1B" "C", F('T')}, {"long_cadena == 3"}, true},
        {cab + Textos{C('Q'), "linea", F('U'), F('T')}, {"cadena[2] == 'U'"}, true},
        {cab + Textos{C('U'), "linea", F('T')}, {"cadena[2] == 'U'"}, true},
        {cab + Textos{C('U'), "linea"}, {"encontre_el_final"}, false},
        {cab + Textos{"T", "I", "0"}, {"i<num_cadenas_sin_formato", "encontre_el_final"}, false},
        {cab + Textos{"R"}, {"i<num_cadenas_sin_formato", "encontre_el_final"}, false},
        {Textos{"I", "1"}, {"i<num_cadenas_sin_formato", "encontre_el_final"}, false},
    };
    for (const auto& c : casos) {
        CapturaInformes captura;
        Modelo m(c.cuerpo);
        std::vector<std::string> vistos;
        for (const auto& i : captura.informes())
            vistos.push_back(i.condicion);
        EXPECT_EQ(vistos, c.informes) << captura.resumen();
        // The return of the body reader tells whether the table was closed, not whether it was
        // free of faults: several cases with reports still give true.
        EXPECT_EQ(m.fin(), c.fin);
        // Even for input that breaks off, the position may reach the end but not pass it, since
        // the caller goes on reading from there.
        EXPECT_LE(m.indice(), c.cuerpo.size());
    }
}

// ---- Measuring ----

TEST(MedidaTabla, NumbersAlignOnTheirDecimalPoint)
{
    CapturaInformes captura;
    // The column needs the longest part before the point, 3 from "100.25", the point, and the
    // longest part after it, 2, so 6. A number without a point keeps that place and the decimals
    // blank: "3" becomes two blanks, the digit and three blanks.
    Modelo m(cabecera("I", 0, 3, 0, 0, 1, 0) + T("P", 0, 0, 0, "12.5", "N") + T("P", 1, 0, 0, "3", "N") +
             T("P", 2, 0, 0, "100.25", "N") + Textos{F('T')});
    EXPECT_EQ(m.ancho(0), 6u);
    EXPECT_EQ(m.texto(0, 0, 0), " 12.5 ");
    EXPECT_EQ(m.texto(1, 0, 0), "  3   ");
    EXPECT_EQ(m.texto(2, 0, 0), "100.25");
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(MedidaTabla, NumberBlockInAWiderColumnTakesEqualMargins)
{
    Modelo m(cabecera("I", 0, 3, 0, 0, 1, 0) + T("P", 0, 0, 0, "1.5", "N") + T("P", 1, 0, 0, "22", "N") +
             T("I", 2, 0, 0, "Total.....") + Textos{F('T')});
    // Block: 2 before, point, 1 after = 4 wide, in a column of 10: margins 3 and 3.
    EXPECT_EQ(m.ancho(0), 10u);
    // The 4 blanks on the left are the margin of 3 plus one place for the digit that "22" has and
    // "1.5" lacks.
    EXPECT_EQ(m.texto(0, 0, 0), "    1.5   ");
    EXPECT_EQ(m.texto(1, 0, 0), "   22     ");
}

TEST(DibujoTabla, AnOddSpareOfANumberColumnGoesToTheRightOfTheNumbers)
{
    CapturaInformes captura;
    // Block: 2 before, point, 1 after = 4 wide, in a column of 9: margins 2 and 3.
    Resultado r = formatea(cabecera("I", 0, 3, 0, 0, 1, 0) + T("P", 0, 0, 0, "1.5", "N") + T("P", 1, 0, 0, "22", "N") +
                           T("I", 2, 0, 0, "Total....") + Textos{"R", F('T')});
    // This goes through the drawing and not the measuring alone, so it shows where the spare blank
    // ends up in the printed line. In "1.5" the 3 blanks on the left are the margin of 2 and the
    // missing digit; on the right they are the margin itself.
    ASSERT_EQ(r.partes.size(), 1u);
    const Parte& p = r.partes[0];
    ASSERT_EQ(p.filas.size(), 3u);
    EXPECT_EQ(p.filas[0], (Textos{"┌─────────┐", "│   1.5   │"}));
    EXPECT_EQ(p.filas[1], Textos{"│  22     │"});
    EXPECT_EQ(p.filas[2], Textos{"│Total....│"});
    EXPECT_EQ(p.cierre, "└─────────┘");
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(MedidaTabla, LabelsArePaddedByTheirJustification)
{
    struct Caso {
        const char* justif;
        const char* esperado;
    };
    const std::vector<Caso> casos = {{"I", "ab    "}, {"C", "  ab  "}, {"D", "    ab"}};
    for (const auto& c : casos) {
        // The second row sets the column to 6, leaving 4 blanks to place around "ab".
        Modelo m(cabecera("I", 0, 2, 0, 0, 1, 0) + T(c.justif, 0, 0, 0, "ab") + T("I", 1, 0, 0, "abcdef") +
                 Textos{F('T')});
        EXPECT_EQ(m.texto(0, 0, 0), c.esperado);
        EXPECT_EQ(m.texto(1, 0, 0), "abcdef") << "as long as the column: unchanged";
    }
    // With a column of 5 there are 3 blanks to share: 2 go left and 1 right. Title lines do it the
    // other way round, as the title test below shows.
    Modelo impar(cabecera("I", 0, 2, 0, 0, 1, 0) + T("C", 0, 0, 0, "ab") + T("I", 1, 0, 0, "abcde") + Textos{F('T')});
    EXPECT_EQ(impar.texto(0, 0, 0), "  ab ") << "the odd blank of a centred cell goes left";
}

TEST(MedidaTabla, EmptyColumnsHaveWidthZero)
{
    // An empty column has no text to measure, but it keeps its place, so the numbers of the
    // columns after it do not move.
    Modelo m(cabecera("I", 0, 1, 0, 0, 3, 0) + T("I", 0, 1, 0, "x") + Textos{F('T')});
    EXPECT_EQ(m.ancho(0), 0u);
    EXPECT_EQ(m.ancho(1), 1u);
    EXPECT_EQ(m.ancho(2), 0u);
}

TEST(MedidaTabla, AColumnAsWideAsThePaperDropsTheTableUnlessThePaperMayGrow)
{
    // The column takes 10 characters and its separator, and the right edge adds one, so the
    // partition needs 12. Papers of 10 and 11 lie just below that and 12 is the exact fit.
    const Textos t = cabecera("I", 0, 1, 0, 0, 1, 0) + T("I", 0, 0, 0, "0123456789") + Textos{F('T')};
    {
        CapturaInformes captura;
        Resultado r = formatea(t, 10, 0);
        EXPECT_EQ(r.r, 0);
        EXPECT_TRUE(r.partes.empty());
        ASSERT_EQ(captura.cuenta(), 1u) << captura.resumen();
        // This is a notice for the user and not a broken condition, so its text arrives in the
        // field that otherwise holds the condition.
        EXPECT_EQ(captura.informes()[0].tipo, RVASSERT_AVISO_USUARIO);
        EXPECT_EQ(captura.informes()[0].condicion, TABLA_NO_CABE);
    }
    {
        CapturaInformes captura;
        Resultado r = formatea(t, 11, 0);
        EXPECT_EQ(r.r, 0) << "the fixed part (the right edge) and the column do not fit 11 either";
    }
    {
        CapturaInformes captura;
        Resultado r = formatea(t, 12, 0);
        EXPECT_EQ(r.r, 1);
        EXPECT_TRUE(captura.vacia()) << captura.resumen();
    }
    {
        CapturaInformes captura;
        u32 ancho = 10;
        // The same width is passed by value as the paper and by address as the result. The second
        // is only written back because redim is set.
        Resultado r = formatea(t, 10, 1, &ancho);
        EXPECT_EQ(r.r, 1);
        EXPECT_EQ(ancho, 12u) << "the paper grows to the partition of the column alone";
        ASSERT_EQ(r.partes.size(), 1u);
        EXPECT_EQ(r.partes[0].filas[0], Textos{" 0123456789 "});
        EXPECT_TRUE(captura.vacia()) << captura.resumen();
    }
}

// ---- Rendering ----

TEST(DibujoTabla, TheTwoByTwoTableWithEveryBorder)
{
    struct Caso {
        const char* justif;
        u32 desplazamiento;
    };
    // The table is 7 wide on a paper of 40, which leaves 33: all of it goes before the table when
    // it stands right, and 33 / 2 = 16 when it is centred. The offset applies to border lines as
    // well as text.
    for (const Caso& c : std::vector<Caso>{{"I", 0}, {"D", 33}, {"C", 16}}) {
        CapturaInformes captura;
        Resultado r = formatea(dos_por_dos(c.justif));
        ASSERT_EQ(r.r, 1);
        ASSERT_EQ(r.partes.size(), 1u);
        const Parte& p = r.partes[0];
        std::string m(c.desplazamiento, ' ');
        EXPECT_FALSE(p.con_titulo);
        EXPECT_TRUE(p.cabecera.empty());
        ASSERT_EQ(p.filas.size(), 2u);
        EXPECT_EQ(p.filas[0], (Textos{m + "┌──┬──┐", m + "│ab│c │"})) << c.justif;
        EXPECT_EQ(p.filas[1], (Textos{m + "├──┼──┤", m + "│d │ef│"})) << c.justif;
        EXPECT_TRUE(p.pie.empty());
        EXPECT_EQ(p.cierre, m + "└──┴──┘");
        // Two lines for each row, the border above it and the text, plus the closing line.
        EXPECT_EQ(p.num_lineas, 5u);
        EXPECT_EQ(r.indice, 1u + dos_por_dos(c.justif).size()) << "left on ESC F T";
        EXPECT_TRUE(captura.vacia()) << captura.resumen();
    }
}

TEST(DibujoTabla, WithoutBordersLinesAreBlanksAndThereIsNoClosingLine)
{
    Resultado r = formatea(cabecera("I", 0, 2, 0, 0, 2, 0) + T("I", 0, 0, 0, "ab") + T("I", 0, 1, 0, "c") +
                           T("I", 1, 0, 0, "d") + T("I", 1, 1, 0, "ef") + Textos{F('T')});
    ASSERT_EQ(r.partes.size(), 1u);
    // The places of the vertical lines stay in the row as blanks, so the width is 7 here as well,
    // the same as with borders.
    EXPECT_EQ(r.partes[0].filas[0], Textos{" ab c  "});
    EXPECT_EQ(r.partes[0].filas[1], Textos{" d  ef "});
    EXPECT_FALSE(r.partes[0].con_cierre);
    EXPECT_EQ(r.partes[0].num_lineas, 2u);
}

TEST(DibujoTabla, OuterBoxOnly)
{
    Resultado r = formatea(cabecera("I", 0, 2, 0, 0, 2, 0) + T("I", 0, 0, 0, "ab") + T("I", 0, 1, 0, "c") +
                           T("I", 1, 0, 0, "d") + T("I", 1, 1, 0, "ef") + Textos{"R", F('T')});
    ASSERT_EQ(r.partes.size(), 1u);
    // Only row 0 has a border line above it. The inner vertical edge is not drawn but keeps its
    // blank between the columns.
    EXPECT_EQ(r.partes[0].filas[0], (Textos{"┌─────┐", "│ab c │"}));
    EXPECT_EQ(r.partes[0].filas[1], Textos{"│d  ef│"});
    EXPECT_EQ(r.partes[0].cierre, "└─────┘");
}

TEST(DibujoTabla, HeaderRowsEndWithTheirBottomLineAndTheFirstDataRowHasNone)
{
    CapturaInformes captura;
    Resultado r = formatea(cabecera("I", 1, 2, 1, 0, 2, 0) + T("I", 0, 0, 0, "A") + T("I", 0, 1, 0, "B") +
                           T("I", 1, 0, 0, "a") + T("I", 1, 1, 0, "b") + T("I", 2, 0, 0, "c") + T("I", 2, 1, 0, "d") +
                           T("I", 3, 0, 0, "s") + Textos{"C", "0", "F", "0", F('T')});
    ASSERT_EQ(r.partes.size(), 1u);
    const Parte& p = r.partes[0];
    // The line between header and data belongs to the header block, which is why the first data
    // row is just its text. In a table without header rows that row carries its own top line
    // instead. The trailing row keeps the line above it, and the closing line stands apart from
    // all the rows.
    EXPECT_EQ(p.cabecera, (Textos{"┌─┬─┐", "│A│B│", "├─┼─┤"}));
    EXPECT_EQ(p.filas[0], Textos{"│a│b│"});
    EXPECT_EQ(p.filas[1], (Textos{"├─┼─┤", "│c│d│"}));
    EXPECT_EQ(p.pie, (Textos{"├─┼─┤", "│s│ │"}));
    EXPECT_EQ(p.cierre, "└─┴─┘");
    EXPECT_EQ(p.num_lineas, 3u + 1 + 2 + 2 + 1);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(DibujoTabla, DataColumnsAreSharedOutAndHeaderAndTrailingColumnsRepeat)
{
    CapturaInformes captura;
    // Header column "Nombre"; data columns of 10 characters; trailing column "Fin"; paper 40.
    Textos t = cabecera("I", 0, 1, 0, 1, 5, 1) + T("I", 0, 0, 0, "Nombre");
    for (u32 c = 1; c <= 5; ++c)
        t = t + T("I", 0, c, 0, ("columna" + std::to_string(c) + "..").c_str());
    t = t + T("I", 0, 6, 0, "Fin") + Textos{"C", "0", F('T')};
    Resultado r = formatea(t, 40);
    ASSERT_EQ(r.r, 1);
    // Fixed part 7 + 4 + 1 = 12; each data column 11: two fit in 40 (34), three do not (45).
    ASSERT_EQ(r.partes.size(), 3u);
    EXPECT_EQ(r.partes[0].filas[0], Textos{"│Nombre│columna1..│columna2..│Fin│"});
    EXPECT_EQ(r.partes[1].filas[0], Textos{"│Nombre│columna3..│columna4..│Fin│"});
    // A partition is as wide as what it holds: the last one, with a single data column, is not
    // stretched to match the others.
    EXPECT_EQ(r.partes[2].filas[0], Textos{"│Nombre│columna5..│Fin│"});
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(DibujoTabla, ARowEmptyInAPartitionHasNoLinesThereAndKeepsThemElsewhere)
{
    // The fixed part is 2 + 1 + 1 = 4 and a data column takes 16, so one fits in 25 and two would
    // need 36. Cell (1, 1) has no text, which leaves row 1 without data in the first partition.
    Textos t = cabecera("I", 0, 2, 0, 1, 2, 0) + T("I", 0, 0, 0, "r0") + T("I", 1, 0, 0, "r1") +
               T("I", 0, 1, 0, "aaaaaaaaaaaaaaa") + T("I", 0, 2, 0, "bbbbbbbbbbbbbbb") +
               T("I", 1, 2, 0, "ccccccccccccccc") + Textos{"VC", "0", "VC", "3", F('T')};
    Resultado r = formatea(t, 25);
    ASSERT_EQ(r.partes.size(), 2u);
    EXPECT_EQ(r.partes[0].filas[0], Textos{"│r0 aaaaaaaaaaaaaaa│"});
    EXPECT_TRUE(r.partes[0].filas[1].empty()) << "header-column text included";
    // The empty row adds nothing to the line count, although it keeps its entry in the list.
    EXPECT_EQ(r.partes[0].num_lineas, 1u);
    EXPECT_EQ(r.partes[1].filas[0], Textos{"│r0 bbbbbbbbbbbbbbb│"});
    EXPECT_EQ(r.partes[1].filas[1], Textos{"│r1 ccccccccccccccc│"});
}

TEST(DibujoTabla, AContinuedPartitionStartsItsDataWithTheFirstPartitionsSeparator)
{
    // Vertical lines only on the outer edges and after the header column.
    Textos t = cabecera("I", 0, 1, 0, 1, 2, 0) + T("I", 0, 0, 0, "h") + T("I", 0, 1, 0, "aaaaaaaaaa") +
               T("I", 0, 2, 0, "bbbbbbbbbb") + Textos{"R", "VC", "1", F('T')};
    Resultado r = formatea(t, 20);
    ASSERT_EQ(r.partes.size(), 2u);
    EXPECT_EQ(r.partes[0].filas[0], (Textos{"┌─┬──────────┐", "│h│aaaaaaaaaa│"}));
    // No line was asked for on the edge between the two data columns, which is where the second
    // partition's data begins. It shows a vertical line all the same, because it takes the
    // separator of edge 1, where the first partition's data begins.
    EXPECT_EQ(r.partes[1].filas[0], (Textos{"┌─┬──────────┐", "│h│bbbbbbbbbb│"}));
    EXPECT_EQ(r.partes[0].cierre, "└─┴──────────┘");
    EXPECT_EQ(r.partes[1].cierre, "└─┴──────────┘");
}

TEST(DibujoTabla, AllEmptyDataGivesNoPartitionAndNoTitle)
{
    CapturaInformes captura;
    Resultado r = formatea(cabecera("I", 1, 2, 0, 0, 2, 0) + T("I", 0, 0, 0, "cab") +
                           Textos{C('U'), "Titulo", F('U'), "R", F('T')});
    // Text in the header and a title are not enough to print a table. The call still succeeds and
    // nothing is reported, unlike a table declared with no cells at all.
    EXPECT_EQ(r.r, 1);
    EXPECT_TRUE(r.partes.empty());
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(DibujoTabla, TitleLinesAreWrappedToTheOutputWidthAndJustifiedLikeTheTable)
{
    Resultado r = formatea(cabecera("C", 0, 1, 0, 0, 1, 0) + T("I", 0, 0, 0, "x") +
                           Textos{C('U'), "Resultados del calculo de la estructura", "T", F('U'), F('T')},
                           20);
    ASSERT_EQ(r.partes.size(), 1u);
    EXPECT_TRUE(r.partes[0].con_titulo);
    // "Resultados del" is 14 long and "calculo" would make it 22. The second line has 13
    // characters and so 7 blanks, 3 before it and 4 after. The "T" is a title line of its own and
    // not a command.
    EXPECT_EQ(r.partes[0].titulo,
              (Textos{"   Resultados del   ", "   calculo de la    ", "     estructura     ", "         T          "}))
        << "wrapped at 20 and centred: the odd blank on the right";
    EXPECT_EQ(r.partes[0].filas[0], Textos{"         x "}) << "partition of width 3 at (20 - 3) / 2";
    // Four title lines and one row, so the title counts in the height of its partition.
    EXPECT_EQ(r.partes[0].num_lineas, 5u);
}

TEST(DibujoTabla, ATableJustifiedOnThePointStandsLeftWithValidTitleLines)
{
    CapturaInformes captura;
    Resultado r = formatea(cabecera("P", 0, 1, 0, 0, 1, 0) + T("I", 0, 0, 0, "x") +
                           Textos{C('U'), "Titulo", F('U'), F('T')});
    ASSERT_EQ(r.partes.size(), 1u);
    EXPECT_EQ(r.partes[0].titulo, Textos{"Titulo"});
    EXPECT_EQ(r.partes[0].filas[0], Textos{" x "});
    std::vector<std::string> vistos;
    for (const auto& i : captura.informes())
        vistos.push_back(i.condicion);
    // The justification stays as given and is met again after the header, so three reports come in
    // this order, and the output is laid out as if it were on the left.
    EXPECT_EQ(vistos, (std::vector<std::string>{"tabla->justif != RAVOLIST_PUNTO", "", ""}));
}

TEST(DibujoTabla, TheTitleOfADroppedLeadingPartitionGoesToTheFirstRenderedOne)
{
    CapturaInformes captura;
    // Data column 0 is empty and counted into the first partition; the grouping
    // over columns 1..2 does not fit with it, so that partition holds only the
    // empty column and is dropped.
    Textos t = cabecera("I", 1, 1, 0, 0, 3, 0) + Textos{"A", "Grupo", "I", "0", "1", "2"} +
               T("I", 1, 1, 0, "aaaaaaaa") + T("I", 1, 2, 0, "bbbbbbbb") + Textos{C('U'), "Titulo", F('U'), F('T')};
    // The two grouped columns need 1 + 8 + 1 + 8 + 1 = 19 characters, more than the 15 given, so
    // the paper has to grow for the grouping to be placed at all.
    Resultado r = formatea(t, 15, 1);
    ASSERT_EQ(r.partes.size(), 1u);
    EXPECT_TRUE(r.partes[0].con_titulo);
    EXPECT_EQ(r.partes[0].titulo, Textos{"Titulo"});
    EXPECT_EQ(r.partes[0].cabecera, Textos{" Grupo             "});
    EXPECT_EQ(r.partes[0].filas[0], Textos{" aaaaaaaa bbbbbbbb "});
}

TEST(DibujoTabla, GroupingTitlesSpanTheirColumns)
{
    CapturaInformes captura;
    // V 2 1 3 draws the edge between the two data columns only from row 1 down. VC 2 would also
    // run through row 0, where the title spans both columns. The title has 5 + 1 + 4 = 10 places
    // for 7 characters, so 2 blanks go left and 1 right.
    Textos t = cabecera("I", 2, 1, 0, 1, 2, 0) + Textos{"A", "Medidas", "C", "0", "1", "2"} + T("I", 1, 0, 0, "id") +
               T("I", 1, 1, 0, "ancho") + T("I", 1, 2, 0, "alto") + T("I", 2, 0, 0, "p1") + T("I", 2, 1, 0, "3") +
               T("I", 2, 2, 0, "4") + Textos{"VC", "0", "VC", "1", "VC", "3", "V", "2", "1", "3", "F", "0", F('T')};
    Resultado r = formatea(t, 40);
    ASSERT_EQ(r.partes.size(), 1u);
    EXPECT_EQ(r.partes[0].cabecera, (Textos{"┌──┬──────────┐", "│  │  Medidas │", "├──┼─────┬────┤",
                                             "│id│ancho│alto│", "├──┼─────┼────┤"}));
    EXPECT_EQ(r.partes[0].filas[0], Textos{"│p1│3    │4   │"});
    EXPECT_EQ(r.partes[0].cierre, "└──┴─────┴────┘");
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(DibujoTabla, ASplittableGroupingThatDoesNotFitIsSplitWhereBothPartsHoldItsTitle)
{
    CapturaInformes captura;
    // Six data columns of width 4 (5 with the separator) under one splittable title "Cargas".
    Textos t = cabecera("I", 1, 1, 0, 0, 6, 0) + Textos{"P", "Cargas", "I", "0", "0", "5"};
    for (u32 c = 0; c < 6; ++c)
        t = t + T("I", 1, c, 0, ("c" + std::to_string(c) + "..").c_str());
    t = t + Textos{F('T')};
    Resultado r = formatea(t, 22);
    ASSERT_EQ(r.r, 1);
    // Fixed part 1: three columns take 16, four 21; the best split leaves at least two columns.
    ASSERT_EQ(r.partes.size(), 2u);
    EXPECT_EQ(r.partes[0].cabecera, Textos{" Cargas              "});
    EXPECT_EQ(r.partes[0].filas[0], Textos{" c0.. c1.. c2.. c3.. "});
    EXPECT_EQ(r.partes[1].cabecera, Textos{" Cargas    "});
    EXPECT_EQ(r.partes[1].filas[0], Textos{" c4.. c5.. "});
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(DibujoTabla, AGroupingThatDoesNotFitAloneDropsTheTableOrGrowsThePaper)
{
    // A single column would fit in 15, but a grouping of kind A may not be split, so both must go
    // together and need 1 + 8 + 1 + 8 + 1 = 19.
    Textos t = cabecera("I", 1, 1, 0, 0, 2, 0) + Textos{"A", "G", "I", "0", "0", "1"} + T("I", 1, 0, 0, "aaaaaaaa") +
               T("I", 1, 1, 0, "bbbbbbbb") + Textos{F('T')};
    {
        CapturaInformes captura;
        EXPECT_EQ(formatea(t, 15, 0).r, 0);
        EXPECT_TRUE(captura.contiene(TABLA_NO_CABE));
    }
    {
        CapturaInformes captura;
        u32 ancho = 15;
        Resultado r = formatea(t, 15, 1, &ancho);
        EXPECT_EQ(r.r, 1);
        EXPECT_EQ(ancho, 19u);
        ASSERT_EQ(r.partes.size(), 1u);
        EXPECT_EQ(r.partes[0].filas[0], Textos{" aaaaaaaa bbbbbbbb "});
    }
}

TEST(DibujoTabla, HeaderAndTrailingColumnsAsWideAsThePaper)
{
    // The repeated header column alone takes 9 + 1 + 1 = 11, the whole paper, and leaves no room
    // for data. The column of "x" needs 2 more with its separator, hence the growth to 13.
    Textos t = cabecera("I", 0, 1, 0, 1, 1, 0) + T("I", 0, 0, 0, "cabecera.") + T("I", 0, 1, 0, "x") + Textos{F('T')};
    {
        CapturaInformes captura;
        EXPECT_EQ(formatea(t, 11, 0).r, 0);
        EXPECT_TRUE(captura.contiene(TABLA_NO_CABE));
    }
    {
        u32 ancho = 11;
        Resultado r = formatea(t, 11, 1, &ancho);
        EXPECT_EQ(r.r, 1);
        EXPECT_EQ(ancho, 13u);
    }
}

// Junctions of the borders, one fixture per case.
TEST(DibujoTabla, JunctionsFollowTheLinesThatMeetThere)
{
    struct Caso {
        const char* nombre;
        Textos bordes;
        Textos fila0, fila1;
        std::string cierre;
    };
    // All cells are one character wide, so a drawn line has 5 places and the junctions fall on the
    // first, third and fifth.
    const Textos celdas = T("I", 0, 0, 0, "a") + T("I", 0, 1, 0, "b") + T("I", 1, 0, 0, "c") + T("I", 1, 1, 0, "d");
    // A junction shows just the arms that are really drawn from that point. With the top edge
    // starting at column 1, the left corner is a plain vertical. A middle line from 0 to 1 gives
    // no arm at the right edge, which stays vertical after a blank. An inner vertical that exists
    // only in row 1 leaves the top edge whole and joins the closing line. Where no horizontal line
    // lies on an edge, no border line is printed there, which is what an empty closing text means.
    const std::vector<Caso> casos = {
        {"horizontal lines only", {"F", "0"}, {"─────", " a b "}, {"─────", " c d "}, "─────"},
        {"vertical lines only", {"C", "0"}, {"│a│b│"}, {"│c│d│"}, ""},
        {"top edge from column 1", {"F", "1", "C", "0"}, {"│ ┌─┐", "│a│b│"}, {"├─┼─┤", "│c│d│"}, "└─┴─┘"},
        {"left edge from row 1", {"C", "1", "F", "0"}, {"──┬─┐", " a│b│"}, {"┌─┼─┤", "│c│d│"}, "└─┴─┘"},
        {"middle line stops", {"R", "H", "1", "0", "1"}, {"┌───┐", "│a b│"}, {"├── │", "│c d│"}, "└───┘"},
        {"inner vertical in row 1", {"R", "V", "1", "1", "2"}, {"┌───┐", "│a b│"}, {"│c│d│"}, "└─┴─┘"},
        {"inner cross only", {"HC", "1", "VC", "1"}, {" a│b "}, {"──┼──", " c│d "}, ""},
    };
    for (const auto& c : casos) {
        CapturaInformes captura;
        Resultado r = formatea(cabecera("I", 0, 2, 0, 0, 2, 0) + celdas + c.bordes + Textos{F('T')});
        ASSERT_EQ(r.partes.size(), 1u) << c.nombre;
        EXPECT_EQ(r.partes[0].filas[0], c.fila0) << c.nombre;
        EXPECT_EQ(r.partes[0].filas[1], c.fila1) << c.nombre;
        EXPECT_EQ(r.partes[0].cierre, c.cierre) << c.nombre;
        EXPECT_TRUE(captura.vacia()) << c.nombre << "\n" << captura.resumen();
    }
}

TEST(DibujoTabla, RowGroupsAreHandedBack)
{
    Resultado r = formatea(cabecera("I", 0, 3, 0, 0, 1, 0) + T("I", 0, 0, 0, "a") + T("I", 1, 0, 0, "b") +
                           T("I", 2, 0, 0, "c") + Textos{"D", "1", "2", F('T')});
    // There are no header rows, so the stored numbers equal those in the command.
    EXPECT_EQ(r.grupos, (std::vector<std::pair<u32, u32>>{{1, 2}}));
}

TEST(EntradaTabla, BadArgumentsAreReported)
{
    // The input here starts with ESC C T itself, so the position to pass is 0 and not 1 as in
    // formatea. The arrays are shared by all the calls below, and the last check relies on that.
    Cadenas entrada(Textos{C('T')} + dos_por_dos("I"));
    PunteroConTipo partes = arr_CreaPunteroConTipo(0);
    PunteroConTipo grupos = arr_CreaPunteroConTipo(0);
    u32 i = 0;
    {
        CapturaInformes captura;
        // With a null position nothing can be moved, so i is still 0 for the next call.
        EXPECT_EQ(formtabl_FormateaTabla(nullptr, 40, entrada, partes, grupos, 0, nullptr), 0);
        EXPECT_TRUE(captura.contiene("linea"));
    }
    {
        CapturaInformes captura;
        EXPECT_EQ(formtabl_FormateaTabla(&i, 40, entrada, nullptr, grupos, 0, nullptr), 0);
        EXPECT_TRUE(captura.contiene("tabla_formateada"));
        // A missing output array does not stop the reading: the position ends on ESC F T, so a
        // caller could go on with what follows the table.
        EXPECT_EQ(i, arr_NumElemsCADENA(entrada) - 1) << "still read to its end";
    }
    {
        CapturaInformes captura;
        i = 0;
        EXPECT_EQ(formtabl_FormateaTabla(&i, 0, entrada, partes, grupos, 0, nullptr), 0);
        EXPECT_TRUE(captura.contiene("num_columnas > 0"));
    }
    {
        CapturaInformes captura;
        i = 0;
        u32 ancho = 40;
        // A place for the grown width makes no sense without leave to grow. It is reported, but
        // the table is formatted as usual and the first partition enters partes.
        EXPECT_EQ(formtabl_FormateaTabla(&i, 40, entrada, partes, grupos, 0, &ancho), 1);
        EXPECT_TRUE(captura.contiene("redim_al_ancho_de_la_tabla"));
        // Forgets the reports of the call before, so that the next check can only be met by a new
        // one.
        captura.limpia();
        i = 0;
        EXPECT_EQ(formtabl_FormateaTabla(&i, 40, entrada, partes, grupos, 0, nullptr), 1);
        EXPECT_TRUE(captura.contiene("arr_NumElemsPunteroST(tabla_formateada, tabla_listado_t) == 0"));
        // The array was not empty on this call. That is reported, and the new partition is added
        // after the old one instead of replacing it.
        EXPECT_EQ(arr_NumElemsPuntero(partes), 2u);
    }
    arr_DestruyeEstructurasConTipo(&partes, destruye_parte);
    arr_DestruyeEstructurasConTipo(&grupos, destruye_grupo);
    tabla_listado_t* nada = nullptr;
    // Destroying a null partition has to be harmless; the test passes simply by getting through
    // the call.
    formtabl_DestruyeTablaListado(&nada);
}

}  // namespace
