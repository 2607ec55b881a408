/*
 * Exercises a text listing formatter from its line primitives up to whole marked-up documents,
 * comparing the exact lines produced and the condition strings reported on bad input. Small
 * helpers build the expected pages from rules, blanks, numbered lines and filler, so a page of 20
 * lines is written as its content padded to 20. Paginas drives the page engine directly through
 * one pagination record and one output array, and TablaManual feeds it hand-made table partitions
 * and row groups. formatea runs the complete path from markup to output. CapturaInformes and
 * CapturaAvisos objects live in narrow scopes, so what one case reports is checked on its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../listings/formlist_int.h"
#include "../../listings/formtabl_int.h"
#include "captura.h"
#include "formlist.h"
#include "listado_util.h"
#include "ravomem.h"
#include "ravostr.h"
#include "tolvano.h"
#include "wideconv.h"

namespace {

// A field of a packed record, by value (the checks take references).
template <class T>
T val(T x)
{
    // Returning by value makes a temporary copy. A reference cannot be bound to a field of a
    // packed record, and the EXPECT macros take their operands by reference, so such fields go
    // through here first.
    return x;
}

// This text and the next are compared with the condition string of a report, so they must match
// what the formatter emits byte for byte.
const std::string BLOQUE_PARTIDO = "BLOQUE PARTIDO";
const std::string RECUADRO_GRANDE = "Texto con recuadro muy grande";
// Only the beginning of the warning is held here, and the table test compares it as a prefix; text
// after it may change without breaking the test.
const char* const FILA_CORTADA_INICIO = "Se ha creado una tabla con una \xFAnica fila de datos";

std::string raya(u32 n)
{
    // One byte per column: \x97 is the horizontal rule of the internal encoding, before any
    // conversion for the printer or OEM output.
    return std::string(n, '\x97');
}

std::string blancos(u32 n)
{
    return std::string(n, ' ');
}

// The page-number line of the Spanish catalog, right-aligned in the width.
std::string numero_pagina(u32 n, u32 ancho)
{
    // The bytes are Windows-1252, one per character, so size() equals the printed width:
    // "P\xE1gina 1" counts 8.
    std::string s = "P\xE1gina " + std::to_string(n);
    // The width must be at least the length of the text, since the subtraction is unsigned and
    // would wrap around. With width 20 and page 1 it gives 20 - 8 = 12 blanks before the text.
    return blancos(ancho - static_cast<u32>(s.size())) + s;
}

// The left operand is taken by value and extended, so named pieces such as a header can be reused
// in several sums. A bare braced list cannot be an operand, which is why the sums spell out
// Textos{...}.
Textos operator+(Textos a, const Textos& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Lines followed by empty lines up to n.
Textos relleno(Textos t, size_t n)
{
    // resize also cuts, so n must not be below the number of lines given, or expected content
    // would silently vanish. relleno({"a"}, 18) yields "a" and 17 empty lines.
    t.resize(n, "");
    return t;
}

// Runs the whole formatter on a fresh output array and returns the resulting lines by value,
// because both arrays die with this call. Pass ancho to read back the width the output needed.
Textos formatea(const Textos& entrada, u32 filas, u32 columnas, u32 modo = FORMLIST_PANTALLA, u32* ancho = nullptr,
                dialogo_t* padre = nullptr)
{
    Cadenas in(entrada), out;
    formlist_FormateaTexto(in, out, filas, columnas, modo, ancho, padre);
    return out.textos();
}

// Keeps the order of the reports, so comparing the result with a list checks their number, their
// text and their sequence at once.
std::vector<std::string> condiciones(const CapturaInformes& c)
{
    std::vector<std::string> v;
    for (const auto& i : c.informes())
        v.push_back(i.condicion);
    return v;
}

// ==== Line primitives ====

TEST(PrimitivasLinea, WordWrapAndJustification)
{
    // Each row gives a text, a width, a justification and the exact lines expected.
    struct Caso {
        std::string texto;
        u32 ancho;
        u32 justif;
        Textos lineas;
    };
    // Lengths around 65535 check the upper end of the width range. The word of 70000 letters is
    // cut to 65535 and its other 4465 letters are dropped, yet "fin" after the blank still gets
    // its own line.
    const std::string w70000(70000, 'w');
    const std::string x65535(65535, 'x');
    // A break consumes one blank, so "abc  def" at width 3 gives "abc", an empty line and "def". A
    // word longer than the width loses its tail: "abcdefgh ij" at 4 gives "abcd" and "ij". Left
    // justification adds no blanks, right and centred fill the width, and an odd blank goes to the
    // right when centring: "ab" in 5 becomes " ab  ".
    const std::vector<Caso> casos = {
        {"abc def", 3, RAVOLIST_DERECHA, {"abc", "def"}},
        {"abc def", 5, RAVOLIST_DERECHA, {"  abc", "  def"}},
        {"abc def", 7, RAVOLIST_DERECHA, {"abc def"}},
        {"abc def", 6, RAVOLIST_IZQUIERDA, {"abc", "def"}},
        {"ab  cd", 10, RAVOLIST_IZQUIERDA, {"ab  cd"}},
        {"ab  cd", 10, RAVOLIST_SIN_CAMBIO, {"ab  cd"}},
        {"abc  def", 3, RAVOLIST_IZQUIERDA, {"abc", "", "def"}},
        {"abcdefgh ij", 4, RAVOLIST_IZQUIERDA, {"abcd", "ij"}},
        {"ab abcdefgh ij", 4, RAVOLIST_IZQUIERDA, {"ab", "abcd", "ij"}},
        {" lead", 10, RAVOLIST_IZQUIERDA, {" lead"}},
        {"", 5, RAVOLIST_IZQUIERDA, {""}},
        {"  ", 5, RAVOLIST_IZQUIERDA, {"  "}},
        {"", 5, RAVOLIST_CENTRADO, {"     "}},
        {"ab", 5, RAVOLIST_CENTRADO, {" ab  "}},
        {"ab", 6, RAVOLIST_CENTRADO, {"  ab  "}},
        {"a b", 1, RAVOLIST_IZQUIERDA, {"a", "b"}},
        {"ab", 1, RAVOLIST_DERECHA, {"a"}},
        {w70000 + " fin", 65535, RAVOLIST_IZQUIERDA, {std::string(65535, 'w'), "fin"}},
        {x65535, 65535, RAVOLIST_IZQUIERDA, {x65535}},
        {"x", 65535, RAVOLIST_DERECHA, {std::string(65534, ' ') + "x"}},
    };
    for (const auto& c : casos) {
        CapturaInformes captura;
        Cadenas parrafo;
        i_parte_en_lineas(c.texto.c_str(), parrafo, c.ancho, c.justif);
        // The text is shortened in the message because some cases hold tens of thousands of
        // characters.
        EXPECT_EQ(parrafo.textos(), c.lineas) << "'" << c.texto.substr(0, 20) << "' at " << c.ancho;
        EXPECT_TRUE(captura.vacia()) << captura.resumen();
    }
}

TEST(PrimitivasLinea, RefusedJustificationsAndMissingArguments)
{
    // con_parrafo set to false passes a null output array instead of a real one.
    struct Caso {
        const char* texto;
        bool con_parrafo;
        u32 ancho, justif;
        std::vector<std::string> informes;
    };
    // RAVOLIST_PUNTO is refused under a named condition, while the unknown code 7 gives two
    // reports whose condition is empty. A null text, a null array and a zero width are each caught
    // by a check of their own.
    const std::vector<Caso> casos = {
        {"uno dos", true, 3, RAVOLIST_PUNTO, {"justif != RAVOLIST_PUNTO"}},
        {"uno dos", true, 3, 7, {"", ""}},
        {nullptr, true, 3, RAVOLIST_IZQUIERDA, {"cadena"}},
        {"uno", false, 3, RAVOLIST_IZQUIERDA, {"parrafo"}},
        {"uno", true, 0, RAVOLIST_IZQUIERDA, {"num_columnas > 0"}},
    };
    for (const auto& c : casos) {
        CapturaInformes captura;
        Cadenas parrafo;
        i_parte_en_lineas(c.texto, c.con_parrafo ? parrafo.get() : nullptr, c.ancho, c.justif);
        // Whatever the refusal, no partial line may reach the output.
        EXPECT_TRUE(parrafo.textos().empty());
        EXPECT_EQ(condiciones(captura), c.informes);
    }
    CapturaInformes captura;
    Cadenas parrafo;
    // The same justification given straight to the line routine passes by the check of the
    // paragraph splitter, so the report here is the one with the empty condition.
    i_justifica_linea("abc", parrafo, 10, RAVOLIST_PUNTO);
    EXPECT_TRUE(parrafo.textos().empty());
    EXPECT_EQ(condiciones(captura), std::vector<std::string>{""});
}

TEST(PrimitivasLinea, ATextLineOfExactlyTheWidthStaysUnchanged)
{
    Cadenas a, b;
    // The first argument is the length of the text and the second the width. At 6 and 6 no
    // wrapping takes place, so the blanks at both ends survive.
    i_formatea_linea(6, 6, "  ab  ", a);
    EXPECT_EQ(a.textos(), Textos{"  ab  "});
    // One character more forces a wrap at the last blank that fits, index 5. That blank is
    // consumed, so "  ab  c" leaves "  ab " with one trailing blank, then "c".
    i_formatea_linea(7, 6, "  ab  c", b);
    EXPECT_EQ(b.textos(), (Textos{"  ab ", "c"}));
}

TEST(PrimitivasLinea, NumberReader)
{
    // valido is the expected return value, and valor is what must be stored even when the number
    // is refused.
    struct Caso {
        const char* texto;
        bool valido;
        u32 valor;
        std::vector<std::string> informes;
    };
    // Leading blanks, a tab and a plus sign are skipped and reading stops at the first character
    // that is not a digit, so "  7x" gives 7. Text without digits counts as a valid 0. An empty
    // string is also a valid 0 but is reported. The largest value accepted is 2147483647; one more
    // is refused.
    const std::vector<Caso> casos = {
        {"12", true, 12, {}},
        {"  7x", true, 7, {}},
        {"\t+5", true, 5, {}},
        {"abc", true, 0, {}},
        {"-0", true, 0, {}},
        {"2147483647", true, 2147483647u, {}},
        {"", true, 0, {"strlen(cadena) > 0"}},
        {"-3", false, 0, {"valor >= 0"}},
        {"2147483648", false, 0, {"valor <= LONG_MAX"}},
        {"99999999999999999999999", false, 0, {"valor <= LONG_MAX"}},
    };
    for (const auto& c : casos) {
        CapturaInformes captura;
        // "antes" fills position 0, so reading has to start from the index received.
        Cadenas cadenas(Textos{"antes", c.texto});
        // valor starts at 99 so that an expected 0 proves the routine wrote it.
        u32 indice = 1, valor = 99;
        EXPECT_EQ(i_lee_numero(&indice, cadenas, &valor) != FALSO, c.valido) << c.texto;
        EXPECT_EQ(valor, c.valor) << c.texto;
        // The index moves on even after a refused number, otherwise the caller would meet the same
        // bad string again as its next argument.
        EXPECT_EQ(indice, 2u) << "the string is consumed: " << c.texto;
        EXPECT_EQ(condiciones(captura), c.informes) << c.texto;
    }
    CapturaInformes captura;
    Cadenas cadenas(Textos{"1"});
    u32 indice = 1, valor = 5;
    // The index equals the number of strings, so there is nothing to read: the call fails, leaves
    // the index alone and still sets the value to 0.
    EXPECT_EQ(i_lee_numero(&indice, cadenas, &valor), FALSO);
    EXPECT_EQ(indice, 1u) << "nothing past the strings is read";
    EXPECT_EQ(valor, 0u);
    EXPECT_TRUE(captura.contiene("*indice<num_cadenas_sin_formato"));
    EXPECT_EQ(i_lee_numero(nullptr, cadenas, &valor), FALSO);
    EXPECT_TRUE(captura.contiene("indice"));
}

TEST(PrimitivasLinea, RuleLinesAndTheSeparatorTest)
{
    {
        CapturaInformes captura;
        Cadenas l;
        // The width comes before the indent. With 10 and 3 the line is 3 blanks and 7 rule
        // characters; an indent of 10 leaves a line of blanks only; 11 exceeds the width, so it is
        // reported and adds no line.
        i_mete_linea_horizontal(l, 10, 3);
        i_mete_linea_horizontal(l, 10, 10);
        i_mete_linea_horizontal(l, 10, 11);
        EXPECT_EQ(l.textos(), (Textos{"   " + raya(7), blancos(10)}));
        EXPECT_EQ(condiciones(captura), std::vector<std::string>{"numEspacios <= anchura"});
    }
    struct Caso {
        std::string linea;
        bool_t separadora;
    };
    // Blanks alone, or an empty line, are no separator. Rule and junction characters are, with or
    // without blanks around them, and a single ASCII letter among them is enough to refuse the
    // line. The literal before "a" is split because a hex escape would otherwise swallow that
    // letter as another digit.
    const std::vector<Caso> casos = {
        {"   ", FALSO},
        {"", FALSO},
        {" " + raya(3) + " ", CIERTO},
        {"\x8D\x97\x97\x8E\x97\x8F", CIERTO},
        {"\x8D\x97" "a\x8F", FALSO},
        {"\xA6 12 \xA6", FALSO},
        {"\x97\xE9", CIERTO},  // accented letters are not ASCII letters: no locale decides
        {"\x97-+=", CIERTO},
    };
    for (const auto& c : casos)
        EXPECT_EQ(i_es_linea_separadora(c.linea.c_str()), c.separadora) << vis(c.linea);
}

// ==== String operations of the base layer used by the listings ====

TEST(BaseDelListado, PaddingCentringAndUnderline)
{
    // resultado is a string newly made by the function under test and has to be released after the
    // comparison.
    struct Caso {
        char* resultado;
        const char* esperado;
    };
    // Padding never cuts: "abcdef" padded to 3 stays whole. When centring leaves an odd blank, the
    // last argument decides its side: 1 puts it on the left, 0 on the right. The underline keeps
    // leading blanks, drops trailing ones and runs through inner ones, so "  ab c " gives 2 blanks
    // and 4 dashes.
    std::vector<Caso> casos = {
        {cad_pad_cadena("ab", 5), "ab   "},
        {cad_pad_cadena("abcdef", 3), "abcdef"},
        {cad_pad_cadena_centrada("ab", 5, 1), "  ab "},
        {cad_pad_cadena_centrada("ab", 5, 0), " ab  "},
        {cad_pad_cadena_centrada("ab", 6, 1), "  ab  "},
        {cad_pad_cadena_centrada("abc", 2, 0), "abc"},
        {cad_genera_subrayado("  ab c "), "  ----"},
        {cad_genera_subrayado("Hola"), "----"},
        {cad_genera_subrayado("   "), ""},
    };
    for (auto& c : casos) {
        EXPECT_STREQ(c.resultado, c.esperado);
        // The loop takes its element by non-const reference because the release needs the address
        // of the pointer.
        ravostr_destruye(&c.resultado);
    }
    CapturaInformes captura;
    EXPECT_EQ(cad_pad_cadena(nullptr, 3), nullptr);
    EXPECT_EQ(cad_genera_subrayado(nullptr), nullptr);
    // One report for each of the two null arguments.
    EXPECT_EQ(captura.cuenta(), 2u);
}

TEST(BaseDelListado, WordListKeepsEmptyWords)
{
    // Words are cut at every blank, so two blanks in a row enclose an empty word and blanks at the
    // ends produce empty words there.
    struct Caso {
        const char* texto;
        Textos palabras;
    };
    const std::vector<Caso> casos = {
        {"uno dos", {"uno", "dos"}}, {"a  b", {"a", "", "b"}}, {"", {""}}, {" x ", {"", "x", ""}}};
    for (const auto& c : casos) {
        char** lista = nullptr;
        u32 n = cad_lista_de_subcadenas_para_parametros(c.texto, ' ', &lista);
        // The count includes the closing null entry: "uno dos" gives 3. This has to be an ASSERT,
        // since the lines after it index the list by n.
        ASSERT_EQ(n, c.palabras.size() + 1) << c.texto;
        Textos vistas(lista, lista + n - 1);
        EXPECT_EQ(vistas, c.palabras);
        EXPECT_EQ(lista[n - 1], nullptr);
        // The release takes the number of words without the null entry, and leaves the pointer
        // null.
        ravostr_destruyeListaCadenas(&lista, n - 1);
        EXPECT_EQ(lista, nullptr);
    }
}

TEST(BaseDelListado, ParagraphFormatterBreaksAtTheSeparator)
{
    struct Caso {
        const char* texto;
        u32 ancho;
        Textos lineas;
    };
    // Unlike i_parte_en_lineas, this formatter collapses runs of blanks and carries the rest of a
    // long word over: "abcdefghij" at width 4 becomes "abcd", "efgh", "ij". "uno dos tres" has 12
    // characters, more than 9, so the first line ends after "dos". An empty text gives no line at
    // all.
    const std::vector<Caso> casos = {
        {"uno dos tres cuatro", 9, {"uno dos", "tres", "cuatro"}},
        {"  uno   dos  ", 20, {"uno dos"}},
        {"abcdefghij kl", 4, {"abcd", "efgh", "ij", "kl"}},
        {"", 5, {}},
    };
    for (const auto& c : casos) {
        CADENA l = cad_formatear_parrafo(c.texto, ' ', c.ancho);
        EXPECT_EQ(Cadenas::textos_de(l), c.lineas) << c.texto;
        // The array returned belongs to the caller.
        arr_DestruyeCADENA(&l);
    }
}

TEST(BaseDelListado, OemConversionsOfTheWindowsStandIns)
{
    // A writable array is needed, not a pointer to a literal, because source and destination of
    // the conversion are the same buffer. One byte maps to one byte, so the length does not
    // change.
    char s[] = "\xC1rbol \xF1 \x80";
    EXPECT_EQ(CharToOemA(s, s), CIERTO);
    EXPECT_STREQ(s, "\xB5rbol \xA4 ?") << "the euro sign has no place in code page 850";
    char o[] = "\xB5\xA4\xB3";
    EXPECT_EQ(OemToCharA(o, o), CIERTO);
    EXPECT_STREQ(o, "\xC1\xF1?") << "a box glyph has none in Windows-1252";
    CapturaInformes captura;
    // A null source is reported and the call returns FALSO.
    EXPECT_EQ(CharToOemA(nullptr, o), FALSO);
    EXPECT_TRUE(captura.contiene("(origen) != NULL"));
}

// ==== Page engine ====

// A pagination record for the life of a test.
class Paginas {
public:
    // Page height and width are fixed here for the life of the object. The destructor makes the
    // matching release, the only one in this class, including for the header and footer arrays
    // stored in the record.
    Paginas(u32 filas, u32 columnas) { i_inicializa_elementos_listado(&elem_, filas, columnas); }
    ~Paginas() { i_libera_elementos_listado(&elem_); }
    // Copying is disabled because two objects would release the same record.
    Paginas(const Paginas&) = delete;
    Paginas& operator=(const Paginas&) = delete;
    elementos_listado_t* elem() { return &elem_; }
    CADENA salida() const { return salida_; }
    // The lines pass through vis, which turns box and rule bytes into readable glyphs. Expected
    // lines that contain a rule must go through vis as well, while plain text can be compared
    // directly.
    Textos textos() const { return vis(salida_.textos()); }

    // Stores the array straight into the record and replaces the pointer that was there, so the
    // tests call it at most once per object. una_vez marks a header that is dropped after the
    // first page that uses it.
    void cabecera(const Textos& t, bool una_vez = false)
    {
        CADENA c = arr_CreaCADENA(0);
        for (const auto& s : t)
            arr_AppendCADENA(c, s.c_str());
        elem_.cabecera = c;
        elem_.cabecera_una_vez = una_vez ? CIERTO : FALSO;
    }
    void pie(const Textos& t)
    {
        CADENA c = arr_CreaCADENA(0);
        for (const auto& s : t)
            arr_AppendCADENA(c, s.c_str());
        elem_.pie = c;
        // Must follow the assignment of the footer, because this call completes that array with
        // the page-number line. The page number is read now, so a test that wants another one sets
        // it beforehand. An empty footer also gets a rule above the number and so takes 2 lines.
        i_actualiza_pie(&elem_, CIERTO);
    }
    void filas(const Textos& t)
    {
        Cadenas c(t);
        // Loose lines may be divided between pages at any point, in contrast with bloque(), whose
        // lines are kept together while a page can hold them.
        i_mete_filas(salida_, &elem_, c);
    }
    void bloque(const Textos& t)
    {
        Cadenas c(t);
        i_mete_bloque(salida_, &elem_, c);
    }
    void salto() { i_salto_pagina(salida_, &elem_); }

private:
    // The braces zero the record before the constructor hands it to the engine.
    elementos_listado_t elem_{};
    Cadenas salida_;
};

// The second argument is a count, not an end: numeradas("l", 17, 17) runs from l17 to l33.
Textos numeradas(const std::string& prefijo, u32 n, u32 desde = 0)
{
    Textos t;
    for (u32 i = desde; i < desde + n; ++i)
        t.push_back(prefijo + std::to_string(i));
    return t;
}

TEST(MotorPaginas, BreakingAnEmptyPageDoesNothing)
{
    CapturaInformes captura;
    Paginas p(20, 30);
    p.pie({"pie"});
    // With no content the break writes nothing, not even the footer, and the page number stays at
    // 1.
    p.salto();
    EXPECT_TRUE(p.textos().empty());
    EXPECT_EQ(val(p.elem()->num_pagina), 1u);
    p.filas({"a"});
    p.salto();
    // The second break meets a fresh page and is ignored, so there is one page of 18 body lines
    // and 2 footer lines, and the number stops at 2.
    p.salto();
    EXPECT_EQ(p.textos(), (relleno({"a"}, 18) + Textos{"pie", numero_pagina(1, 30)}));
    EXPECT_EQ(val(p.elem()->num_pagina), 2u);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(MotorPaginas, SplitLinesGoOnOverPagesBelowHeaderAndFooter)
{
    CapturaInformes captura;
    Paginas p(20, 20);
    p.cabecera({"CAB"});
    p.pie({});
    // The 40 lines are divided as 17, 17 and 6. The last page is filled with empty lines up to 17,
    // so its footer stays at the bottom.
    p.filas(numeradas("l", 40));
    p.salto();
    // 17 lines of body per page (20 - header - rule - page number).
    Textos esperado = Textos{"CAB"} + numeradas("l", 17) + Textos{raya(20), numero_pagina(1, 20)} + Textos{"CAB"} +
                      numeradas("l", 17, 17) + Textos{raya(20), numero_pagina(2, 20)} + Textos{"CAB"} +
                      relleno(numeradas("l", 6, 34), 17) + Textos{raya(20), numero_pagina(3, 20)};
    // vis is applied to the expected lines too, because they contain rules.
    EXPECT_EQ(p.textos(), vis(esperado));
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(MotorPaginas, AOnePageHeaderIsUsedByTheFirstPageThatGetsContent)
{
    Paginas p(20, 20);
    p.cabecera({"UNA VEZ"}, true);
    // This break on an empty page must not use up the header; it is still there when "a" arrives.
    p.salto();
    p.filas({"a"});
    p.salto();
    p.filas({"b"});
    p.salto();
    EXPECT_EQ(p.textos(), relleno({"UNA VEZ", "a"}, 20) + relleno({"b"}, 20));
    // Once used, the header pointer in the record is null, which is why the second page starts
    // directly with "b".
    EXPECT_EQ(val(p.elem()->cabecera), nullptr);
}

TEST(MotorPaginas, FooterKeepsItsOwnLinesAndRenewsOnlyThePageNumber)
{
    Paginas p(20, 20);
    // Two lines plus the page number take 3 of the 20, leaving 17 for the body. A footer with
    // lines of its own gets no rule.
    p.pie({"pie uno", "pie dos"});
    p.filas(numeradas("l", 30));
    p.salto();
    EXPECT_EQ(p.textos(), (numeradas("l", 17) + Textos{"pie uno", "pie dos", numero_pagina(1, 20)} +
                           relleno(numeradas("l", 13, 17), 17) + Textos{"pie uno", "pie dos", numero_pagina(2, 20)}));
    EXPECT_EQ(arr_NumElemsCADENA(p.elem()->pie), 3u) << "the footer never grows";
}

TEST(MotorPaginas, PageNumberLineIsLocalizedAndCutToTheWidth)
{
    {
        // The language holds for this inner scope, so the second half of the test sees the Spanish
        // text again.
        Idioma ingles(RAVOMSGS_INGLES);
        Paginas p(20, 15);
        p.pie({});
        // Position 0 of an empty footer is the rule and position 1 the number. "Page 1" has 6
        // characters, hence 9 blanks in a width of 15.
        EXPECT_EQ(arr_GetCADENA(p.elem()->pie, 1), blancos(9) + "Page 1");
    }
    Paginas p(20, 15);
    // Has to be set before the footer is built. The text would be 7 + 10 = 17 characters long, so
    // the last two digits are lost in a width of 15.
    p.elem()->num_pagina = 1234567890;
    p.pie({});
    EXPECT_EQ(arr_GetCADENA(p.elem()->pie, 1), std::string("P\xE1gina 12345678")) << "cut to the width";
}

TEST(MotorPaginas, UnpagedListingsHaveNoFillerLines)
{
    // In this mode a break writes the footer directly below the content instead of at a fixed
    // height, though pages are still numbered.
    Paginas p(FORMLIST_SIN_PAGINAR, 20);
    p.pie({"pie"});
    p.filas({"a", "b"});
    p.salto();
    p.filas({"c"});
    p.salto();
    EXPECT_EQ(p.textos(), (Textos{"a", "b", "pie", numero_pagina(1, 20), "c", "pie", numero_pagina(2, 20)}));
}

TEST(MotorPaginas, BlocksMoveToTheNextPageOrAreSplitAfterTheWarning)
{
    {
        CapturaInformes captura;
        Paginas p(20, 20);
        p.filas(numeradas("a", 15));
        // 15 + 10 lines exceed 20, but the block fits a page of its own, so the current page is
        // filled up and the block moves whole, without a warning.
        p.bloque(numeradas("b", 10));
        p.salto();
        EXPECT_EQ(p.textos(), relleno(numeradas("a", 15), 20) + relleno(numeradas("b", 10), 20));
        EXPECT_TRUE(captura.vacia()) << captura.resumen();
    }
    {
        CapturaInformes captura;
        Paginas p(20, 20);
        p.cabecera({"CAB"});
        p.filas({"a"});
        // A page offers 19 lines below the header, fewer than the 25 of the block. The page with
        // "a" is closed first, then the block is cut into b0 to b18 and b19 to b24, with the
        // header on both pages.
        p.bloque(numeradas("b", 25));
        p.salto();
        // The block does not fit beside "a", nor on a page of its own: split after the warning.
        EXPECT_EQ(p.textos(), relleno({"CAB", "a"}, 20) + Textos{"CAB"} + numeradas("b", 19) +
                                  relleno(Textos{"CAB"} + numeradas("b", 6, 19), 20));
        ASSERT_EQ(captura.cuenta(), 1u);
        EXPECT_EQ(captura.informes()[0].tipo, RVASSERT_AVISO_USUARIO);
        EXPECT_EQ(captura.informes()[0].condicion, BLOQUE_PARTIDO);
    }
    {
        // The page holds only its header: the block still breaks it, and that page stays.
        CapturaInformes captura;
        Paginas p(20, 20);
        p.cabecera({"CAB"});
        p.filas({"x"});
        p.salto();
        p.elem()->num_filas_que_llevo = 0;
        Cadenas solo;
        // A block without lines is reported rather than placed. The temporary array lives until
        // the end of this statement, so the pointer taken from it is valid during the call.
        i_mete_bloque(solo, p.elem(), Cadenas(Textos{}).get());
        EXPECT_TRUE(captura.contiene("num_nuevas_filas > 0"));
    }
}

TEST(MotorPaginas, HeaderAndFooterFillingThePageStillPlaceOneLinePerPage)
{
    CapturaInformes captura;
    Paginas p(20, 20);
    // 18 header lines and 2 footer lines leave no room in a page of 20. The engine still places
    // one line per page, so output goes on and ends, at the price of pages 21 lines tall.
    p.cabecera(numeradas("cab", 18));
    p.pie({});
    p.filas({"uno", "dos"});
    p.salto();
    Textos cab = numeradas("cab", 18);
    EXPECT_EQ(p.textos(), vis(cab + Textos{"uno", raya(20), numero_pagina(1, 20)} + cab +
                               Textos{"dos", raya(20), numero_pagina(2, 20)}));
    EXPECT_EQ(captura.cuenta("num_filas_disponibles > 0"), 2u) << captura.resumen();
    // One report for each of the two lines, and no report of another kind.
    EXPECT_EQ(captura.cuenta(), 2u) << captura.resumen();
}

// ---- Placing table partitions ----

struct ParticionManual {
    Textos titulo, cabecera;
    // A row is a list of lines and may be empty, in which case it adds nothing to the output.
    std::vector<Textos> filas;
    Textos pie;
    // Null means that the partition has no closing line.
    const char* cierre = nullptr;
};

// The new array belongs to the caller; TablaManual passes it on to the partition that will release
// it.
CADENA cadena_de(const Textos& t)
{
    CADENA c = arr_CreaCADENA(0);
    for (const auto& s : t)
        arr_AppendCADENA(c, s.c_str());
    return c;
}

// Owns a table handed to the page engine: its partitions and row groups.
class TablaManual {
public:
    // Converts the readable description into the records the engine works on. Row groups are
    // stored without any check, which lets tests pass ranges that are reversed or run past the
    // last row.
    TablaManual(const std::vector<ParticionManual>& partes, const std::vector<std::pair<u32, u32>>& grupos = {})
    {
        for (const auto& m : partes) {
            // Memory comes zeroed, so a title or closing line that is not set below stays null,
            // the mark of its absence.
            auto* t = static_cast<tabla_listado_t*>(ravospy_nousar_calloc(1, sizeof(tabla_listado_t)));
            u32 n = 0;
            if (!m.titulo.empty()) {
                t->titulo = cadena_de(m.titulo);
                n += static_cast<u32>(m.titulo.size());
            }
            t->cabecera_tabla = cadena_de(m.cabecera);
            t->filas_tabla = arr_CreaPunteroConTipo(0);
            for (const auto& f : m.filas) {
                arr_AppendPunteroConTipo(t->filas_tabla, cadena_de(f));
                n += static_cast<u32>(f.size());
            }
            t->pie_tabla = cadena_de(m.pie);
            if (m.cierre != nullptr) {
                t->linea_cierre = cad_copia_cadena(m.cierre);
                ++n;
            }
            // The count must include title, heading, rows, trailer and closing line. A partition
            // with title, heading, rows of 1, 0 and 1 lines, trailer and closing line totals 1 + 1
            // + 2 + 1 + 1 = 6.
            t->num_lineas = n + static_cast<u32>(m.cabecera.size() + m.pie.size());
            arr_AppendPunteroConTipo(partes_, t);
        }
        for (const auto& g : grupos) {
            auto* a = static_cast<agrupacion_filas_t*>(ravospy_nousar_calloc(1, sizeof(agrupacion_filas_t)));
            // Both ends are row indexes and belong to the group: {3, 9} covers seven rows.
            a->fila_inicial = g.first;
            a->fila_final = g.second;
            arr_AppendPunteroConTipo(grupos_, a);
        }
    }
    ~TablaManual()
    {
        // The arrays hold bare pointers, so each kind of element needs its own release function.
        arr_DestruyeEstructurasConTipo(&partes_, destruye_parte);
        arr_DestruyeEstructurasConTipo(&grupos_, destruye_grupo);
    }
    TablaManual(const TablaManual&) = delete;
    TablaManual& operator=(const TablaManual&) = delete;
    PunteroConTipo partes() const { return partes_; }
    PunteroConTipo grupos() const { return grupos_; }
    const tabla_listado_t* parte(u32 i) const
    {
        return static_cast<const tabla_listado_t*>(arr_GetPunteroConTipo(partes_, i));
    }
    // A non-zero en_bloque collects the partitions in the output without counting page lines;
    // padre is the dialog handed on to the warnings.
    void mete(Paginas& p, dialogo_t* padre = nullptr, u16 en_bloque = 0)
    {
        i_mete_tabla(padre, p.salida(), p.elem(), partes_, grupos_, en_bloque);
    }

private:
    static void destruye_parte(void** p)
    {
        auto* t = static_cast<tabla_listado_t*>(*p);
        // Only the local copy of the pointer is passed, so the array's own slot is cleared
        // separately in the next step.
        formtabl_DestruyeTablaListado(&t);
        *p = nullptr;
    }
    // The size must be the same as in the allocation.
    static void destruye_grupo(void** p) { ravospy_nousar_free_pp(p, sizeof(agrupacion_filas_t)); }
    // Both arrays exist before the constructor body runs, which appends to them.
    PunteroConTipo partes_ = arr_CreaPunteroConTipo(0);
    PunteroConTipo grupos_ = arr_CreaPunteroConTipo(0);
};

// Rows of one line are named "f0", "f1"; with several lines each name gets the line index, as in
// "f0.1".
std::vector<Textos> filas_de(const std::string& prefijo, u32 n, u32 lineas)
{
    std::vector<Textos> f;
    for (u32 i = 0; i < n; ++i) {
        Textos t;
        for (u32 l = 0; l < lineas; ++l)
            t.push_back(prefijo + std::to_string(i) + (lineas > 1 ? "." + std::to_string(l) : ""));
        f.push_back(t);
    }
    return f;
}

TEST(MotorPaginasTablas, MinimumStartOfAPartition)
{
    // minimo is the number of lines that must be free for the partition to begin on the current
    // page. The expected sums start with 1 for the single heading line.
    struct Caso {
        u32 filas, lineas;
        bool cierre;
        std::vector<std::pair<u32, u32>> grupos;
        u32 minimo;
    };
    // The group {0, 4} raises the minimum to its five rows because it begins at row 0. The group
    // {2, 4} begins later, so the usual first three rows apply. In the fourth case a first row of
    // 4 lines is enough by itself: 1 + 4 + 1 + 1 = 7 instead of the 14 that three such rows would
    // take.
    const std::vector<Caso> casos = {
        {4, 2, false, {}, 1 + 8},       // up to 4 rows: all four
        {5, 2, false, {}, 1 + 6},       // 5 or more: the first three
        {5, 2, true, {}, 1 + 6 + 1},    // and the closing line
        {5, 4, true, {}, 1 + 4 + 1 + 1},  // a first row of 4 lines: it, the room after it, the closing line
        {6, 1, false, {{0, 4}}, 1 + 5},   // the first row group begins at row 0: all of it
        {6, 1, false, {{2, 4}}, 1 + 3},
    };
    for (const auto& c : casos) {
        ParticionManual m;
        m.cabecera = {"cab"};
        m.filas = filas_de("f", c.filas, c.lineas);
        m.cierre = c.cierre ? "fin" : nullptr;
        TablaManual t({m}, c.grupos);
        EXPECT_EQ(i_filas_minimas_comienzo(t.parte(0), t.grupos()), c.minimo) << c.filas << " x " << c.lineas;
    }
}

TEST(MotorPaginasTablas, APartitionThatFitsIsPlacedWhole)
{
    Paginas p(20, 20);
    // The empty middle row must leave no blank line between "a" and "b".
    ParticionManual m{{"Titulo"}, {"cab"}, {{"a"}, {}, {"b"}}, {"pie"}, "fin"};
    TablaManual t({m});
    t.mete(p);
    p.salto();
    EXPECT_EQ(p.textos(), relleno({"Titulo", "cab", "a", "b", "pie", "fin"}, 20));
}

TEST(MotorPaginasTablas, FourRowsStartOnlyWhereAllFourFitFiveWhereThreeDo)
{
    // The larger table is the one that starts sooner: five rows may be divided after the third,
    // while four rows have to stay together.
    for (u32 filas : {4u, 5u}) {
        Paginas p(20, 20);
        // Text fills positions 0 to 11, so position 12 is either the table's heading or filler.
        p.filas(numeradas("t", 12));
        ParticionManual m;
        m.cabecera = {"cab"};
        m.filas = filas_de("f", filas, 2);
        TablaManual t({m});
        t.mete(p);
        p.salto();
        Textos salida = p.textos();
        // 8 lines are left: 4 rows need 1 + 8 (the table moves), 5 rows need 1 + 6 (it starts here).
        if (filas == 4)
            EXPECT_EQ(salida[12], "") << "moved to the next page";
        else
            EXPECT_EQ(salida[12], "cab") << "started below the text";
    }
}

TEST(MotorPaginasTablas, RowByRowRepeatsTitleAndHeadingAndClosesEachPagePart)
{
    CapturaInformes captura;
    Paginas p(20, 20);
    p.filas(numeradas("t", 5));
    // 30 rows on pages of 20: the first has 5 + 2 + 12 + 1 lines, the second 2 + 17 + 1, and the
    // last takes the remaining row f29. Without room reserved for the closing line, a 13th row
    // would push "fin" off the first page.
    ParticionManual m{{"Titulo"}, {"cab"}, filas_de("f", 30, 1), {}, "fin"};
    TablaManual t({m});
    t.mete(p);
    p.salto();
    // Page 1: 5 lines of text, title, heading, rows while each leaves room for the closing line.
    Textos esperado = numeradas("t", 5) + Textos{"Titulo", "cab"} + numeradas("f", 12) + Textos{"fin"} +
                      Textos{"Titulo", "cab"} + numeradas("f", 17, 12) + Textos{"fin"} +
                      relleno(Textos{"Titulo", "cab"} + numeradas("f", 1, 29) + Textos{"fin"}, 20);
    EXPECT_EQ(p.textos(), esperado);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(MotorPaginasTablas, WithoutClosingLineTheNextSeparatorBecomesTheBottomBorder)
{
    CapturaInformes captura;
    Paginas p(20, 20);
    p.filas(numeradas("t", 12));
    ParticionManual m;
    m.cabecera = {"\x7F\x97\x80\x97\x81", "\xA6h\xA6h\xA6"};
    // Every row carries the separator above it as its first line. That line is dropped directly
    // below a heading, which already ends where the row begins, and it supplies the junction
    // positions for the border at a page end.
    for (u32 i = 0; i < 6; ++i)
        m.filas.push_back({"\x8D\x97\x8E\x97\x8F", "\xA6" + std::to_string(i) + "\xA6x\xA6"});
    TablaManual t({m});
    t.mete(p);
    p.salto();
    Textos salida = p.textos();
    // Must hold before the iterators below are formed, since they reach position 27.
    ASSERT_EQ(salida.size(), 40u);
    // Heading (2), row 0 without its separator (1), rows 1 and 2 (4): 19 lines, then the bottom border.
    EXPECT_EQ(Textos(salida.begin() + 12, salida.begin() + 20),
              (Textos{"┌─┬─┐", "│h│h│", "│0│x│", "├─┼─┤", "│1│x│", "├─┼─┤", "│2│x│", "└─┴─┘"}));
    EXPECT_EQ(Textos(salida.begin() + 20, salida.begin() + 27),
              (Textos{"┌─┬─┐", "│h│h│", "│3│x│", "├─┼─┤", "│4│x│", "├─┼─┤", "│5│x│"}))
        << "the heading is repeated and the first row again loses its separator";
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(MotorPaginasTablas, RowGroupsStayTogetherAndATallFirstGroupGoesLineByLine)
{
    {
        CapturaInformes captura;
        Paginas p(20, 20);
        p.filas(numeradas("t", 10));
        // The table needs 13 lines and 10 are left, so it is placed row by row; the group decides
        // where the page ends.
        ParticionManual m{{}, {"cab"}, filas_de("f", 12, 1), {}, nullptr};
        TablaManual t({m}, {{3, 9}});
        t.mete(p);
        p.salto();
        // Rows 0..2 fit below the text (10 + 1 + 3); rows 3..9 (7 lines) do not: they open the next page.
        EXPECT_EQ(p.textos(), relleno(numeradas("t", 10) + Textos{"cab"} + numeradas("f", 3), 20) +
                                  relleno(Textos{"cab"} + numeradas("f", 9, 3), 20));
        EXPECT_TRUE(captura.vacia()) << captura.resumen();
    }
    {
        CapturaInformes captura;
        CapturaAvisos avisos;
        Paginas p(20, 20);
        ParticionManual m{{}, {"cab"}, filas_de("f", 25, 1), {}, "fin"};
        // The group takes all 25 rows, more than a page can hold, so keeping it together is
        // impossible and it is cut after a warning to the user.
        TablaManual t({m}, {{0, 24}});
        // An arbitrary address that this test does not dereference; it is compared below to show
        // that the warning received the same dialog.
        auto* padre = reinterpret_cast<dialogo_t*>(0x1234);
        t.mete(p, padre);
        p.salto();
        ASSERT_EQ(avisos.textos().size(), 1u);
        // rfind with start position 0 can match only at the beginning, so this is a prefix test.
        EXPECT_EQ(avisos.textos()[0].rfind(FILA_CORTADA_INICIO, 0), 0u);
        EXPECT_EQ(avisos.padres()[0], padre);
        EXPECT_EQ(p.textos(), Textos{"cab"} + numeradas("f", 19) + relleno(numeradas("f", 6, 19) + Textos{"fin"}, 20))
            << "cut line by line, the heading not repeated";
    }
}

TEST(MotorPaginasTablas, AFinalGroupNeedsRoomForTheTrailerAndTheClosingLineToo)
{
    CapturaInformes captura;
    Paginas p(20, 20);
    p.filas(numeradas("t", 12));
    ParticionManual m{{}, {"cab"}, filas_de("f", 6, 1), {"pie"}, "fin"};
    // After text, heading and four rows 17 lines are used. The group with the closing line alone
    // would end exactly at 20; the trailer makes it one line too many.
    TablaManual t({m}, {{4, 5}});
    t.mete(p);
    p.salto();
    // Rows 0..3 fit; the group 4..5 with the trailer and the closing line (4 lines) does not fit in 3.
    EXPECT_EQ(p.textos(), (relleno(numeradas("t", 12) + Textos{"cab"} + numeradas("f", 4) + Textos{"fin"}, 20) +
                           relleno({"cab", "f4", "f5", "pie", "fin"}, 20)));
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(MotorPaginasTablas, AGroupWhoseFirstRowIsEmptyStillPlacesItsOtherRows)
{
    Paginas p(20, 20);
    // Row 1 has no lines although the group begins there, and row 2 has to appear all the same.
    // The total is 15 + 1 + 1 + 2 + 1 = 20, a full page.
    ParticionManual m{{}, {"cab"}, {{"a"}, {}, {"c1", "c2"}, {"d"}}, {}, nullptr};
    TablaManual t({m}, {{1, 2}});
    p.filas(numeradas("t", 15));
    t.mete(p);
    p.salto();
    EXPECT_EQ(p.textos(), relleno(numeradas("t", 15) + Textos{"cab", "a", "c1", "c2", "d"}, 20));
}

TEST(MotorPaginasTablas, ALaterRowTallerThanAPageIsCutInsteadOfMovedForever)
{
    CapturaInformes captura;
    CapturaAvisos avisos;
    Paginas p(20, 20);
    Textos alta = numeradas("alta", 25);
    // The tall row comes sixth, after rows that are placed normally. Moving it to a new page
    // cannot help, as 25 lines do not fit there either, so the engine has to cut it or it would
    // break pages forever.
    ParticionManual m{{}, {"cab"}, {{"a"}, {"b"}, {"c"}, {"d"}, {"e"}, alta, {"g"}}, {}, "fin"};
    TablaManual t({m});
    t.mete(p);
    p.salto();
    Textos salida = p.textos();
    // Pages must keep their height even where a row is cut. The second page is the heading and
    // alta0 to alta18; the third begins with alta19, without a heading, and ends the table with
    // alta24, "g" and "fin".
    ASSERT_EQ(salida.size() % 20, 0u);
    EXPECT_EQ(Textos(salida.begin(), salida.begin() + 7), (Textos{"cab", "a", "b", "c", "d", "e", "fin"}));
    EXPECT_EQ(salida[20], "cab");
    EXPECT_EQ(salida[21], "alta0");
    EXPECT_EQ(salida[39], "alta18");
    EXPECT_EQ(salida[40], "alta19");
    EXPECT_EQ(Textos(salida.begin() + 45, salida.begin() + 48), (Textos{"alta24", "g", "fin"}));
    EXPECT_EQ(avisos.textos().size(), 1u);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(MotorPaginasTablas, TitleAndHeadingTallerThanAPageAreSplitAndEveryPageKeepsItsHeight)
{
    struct Caso {
        Textos titulo, cabecera;
        Textos esperado;
        std::string informe;
    };
    // The part that is too tall is cut at 20 lines and the table goes on right below the rest. The
    // condition reported tells which of the two, title or heading, did not fit.
    const std::vector<Caso> casos = {
        {{}, numeradas("cab", 25),
         numeradas("cab", 20) + relleno(numeradas("cab", 5, 20) + Textos{"f0", "f1", "fin"}, 20),
         "num_filas_disponibles >= arr_NumElemsCADENA(particion->cabecera_tabla)"},
        {numeradas("tit", 22), {"cab"},
         numeradas("tit", 20) + relleno(Textos{"tit20", "tit21", "cab", "f0", "f1", "fin"}, 20),
         "num_filas_disponibles >= arr_NumElemsCADENA(particion->titulo)"},
    };
    for (const auto& c : casos) {
        CapturaInformes captura;
        CapturaAvisos avisos;
        Paginas p(20, 20);
        ParticionManual m{c.titulo, c.cabecera, filas_de("f", 2, 1), {}, "fin"};
        TablaManual t({m});
        t.mete(p);
        p.salto();
        EXPECT_EQ(p.textos(), c.esperado) << c.informe;
        // A list of one: the other part must not be reported too.
        EXPECT_EQ(condiciones(captura), std::vector<std::string>{c.informe});
        EXPECT_EQ(avisos.textos().size(), 1u);
    }
}

TEST(MotorPaginasTablas, InsideACompleteBlockPartitionsAreCollectedWhole)
{
    Paginas p(20, 20);
    ParticionManual m{{"Titulo"}, {"cab"}, {{"a"}, {}, {"b"}}, {"pie"}, "fin"};
    TablaManual t({m, m});
    // Both partitions follow one another with no filler, and no page break is needed to see them
    // in the output.
    t.mete(p, nullptr, 1);
    EXPECT_EQ(p.textos(), (Textos{"Titulo", "cab", "a", "b", "pie", "fin", "Titulo", "cab", "a", "b", "pie", "fin"}));
    EXPECT_EQ(val(p.elem()->num_filas_que_llevo), 0u) << "not counted";
}

TEST(MotorPaginasTablas, RowGroupsOutsideTheRowsAreReportedAndIgnored)
{
    CapturaInformes captura;
    Paginas p(20, 20);
    ParticionManual m{{}, {"cab"}, {{"a"}, {"b"}, {"c"}, {"d"}, {"e"}}, {}, nullptr};
    // The first range ends after the last row, index 4, and the second ends before it begins. Five
    // lines are left for a table of six, so rows are placed one at a time and "e" goes to the next
    // page.
    TablaManual t({m}, {{1, 7}, {1, 0}});
    p.filas(numeradas("t", 15));
    t.mete(p);
    p.salto();
    // Row 1 is placed as a row of its own: neither group is read.
    EXPECT_EQ(p.textos(), (numeradas("t", 15) + Textos{"cab", "a", "b", "c", "d"} + relleno({"cab", "e"}, 20)));
    EXPECT_TRUE(captura.contiene("agrupacion->fila_final < num_filas_tabla")) << captura.resumen();
}

TEST(MotorPaginasTablas, RowGroupsAreReadOncePerPartition)
{
    // Every row asks for the group that begins at it: a bad group is reported
    // once, and only the first good group of a row counts.
    CapturaInformes captura;
    Paginas p(20, 20);
    ParticionManual m{{}, {"cab"}, {{"a"}, {"b"}, {"c"}, {"d"}, {"e"}}, {}, nullptr};
    // For row 3 the group {3, 4} comes first and wins over {3, 3}. Heading and three rows bring
    // the page to 19 lines, one short of what rows 3 and 4 need together, so a blank line closes
    // it.
    TablaManual t({m}, {{1, 7}, {3, 4}, {1, 0}, {3, 3}, {3, 4}});
    p.filas(numeradas("t", 15));
    t.mete(p);
    p.salto();
    // Rows 3 and 4 go together to the next page.
    EXPECT_EQ(p.textos(), (numeradas("t", 15) + Textos{"cab", "a", "b", "c", ""} + relleno({"cab", "d", "e"}, 20)));
    // Two bad groups give two reports, however many rows look for a group.
    EXPECT_EQ(captura.cuenta(), 2u) << captura.resumen();
}

// ==== Markup, end to end ====

TEST(Marcado, PageSizeLimits)
{
    struct Caso {
        u32 filas, columnas;
        bool sale;
    };
    // The limits are 20 lines and 15 columns: one below either of them yields no output and a
    // single warning to the user, and both exactly at the limit work.
    for (const Caso& c : std::vector<Caso>{{19, 80, false}, {66, 14, false}, {20, 15, true}}) {
        CapturaInformes captura;
        Textos t = formatea({"hola"}, c.filas, c.columnas);
        EXPECT_EQ(t.empty(), !c.sale) << c.filas << " x " << c.columnas;
        if (!c.sale) {
            ASSERT_EQ(captura.cuenta(), 1u);
            EXPECT_EQ(captura.informes()[0].tipo, RVASSERT_AVISO_USUARIO);
            EXPECT_EQ(captura.informes()[0].condicion.rfind("El \xE1rea de impresi\xF3n disponible", 0), 0u);
        } else {
            EXPECT_EQ(t, relleno({"hola"}, 20));
        }
    }
    CapturaInformes captura;
    // Values above the upper limits are also refused with no output, but through named conditions
    // instead of the warning.
    EXPECT_TRUE(formatea({"x"}, 100001, 80).empty());
    EXPECT_TRUE(formatea({"x"}, 66, 65536).empty());
    EXPECT_TRUE(captura.contiene("num_filas <= FORMLIST_SIN_PAGINAR"));
    EXPECT_TRUE(captura.contiene("num_columnas <= 65535"));
}

TEST(Marcado, NullArraysAndEmptyInput)
{
    CapturaInformes captura;
    Cadenas out;
    formlist_FormateaTexto(nullptr, out, 66, 80, 0, nullptr, nullptr);
    EXPECT_TRUE(captura.contiene("cadenas_sin_formato != NULL"));
    Cadenas in(Textos{"x"});
    formlist_FormateaTexto(in, nullptr, 66, 80, 0, nullptr, nullptr);
    EXPECT_TRUE(captura.contiene("cadenas_formateadas != NULL"));
    EXPECT_TRUE(out.textos().empty());
    // Clears the reports of the null arguments, so the list below belongs to the two empty inputs
    // alone.
    captura.limpia();
    EXPECT_TRUE(formatea({}, 66, 80).empty());
    EXPECT_TRUE(formatea({"", ""}, 66, 80).empty());
    EXPECT_EQ(condiciones(captura), (std::vector<std::string>{"ultima_linea > 0", "num_cadenas_sin_formato > 0"}));
}

TEST(Marcado, TextLinesAndPrintSettings)
{
    struct Caso {
        Textos entrada;
        Textos cuerpo;
    };
    // A print setting counts only as the first line and in capitals; the second "COMPRIMIDO" is
    // ordinary text. "  exactamente veinte" has exactly 20 characters and stays unchanged, while
    // one more makes it wrap. A word of 26 letters is cut at 20.
    const std::vector<Caso> casos = {
        {{"a", "", "b", "", ""}, {"a", "", "b"}},
        {{"COMPRIMIDO", "a", "COMPRIMIDO"}, {"a", "COMPRIMIDO"}},
        {{"NO COMPRIMIDO", "a"}, {"a"}},
        {{"COMPRIMIDO SEGUN ANCHO", "a"}, {"a"}},
        {{"comprimido", "a"}, {"comprimido", "a"}},
        {{"  exactamente veinte"}, {"  exactamente veinte"}},
        {{"  exactamente veinte!"}, {"  exactamente", "veinte!"}},
        {{"abcdefghijklmnopqrstuvwxyz dos"}, {"abcdefghijklmnopqrst", "dos"}},
    };
    for (const auto& c : casos) {
        CapturaInformes captura;
        EXPECT_EQ(formatea(c.entrada, 20, 20), relleno(c.cuerpo, 20)) << c.entrada[0];
        EXPECT_TRUE(captura.vacia()) << captura.resumen();
    }
}

TEST(Marcado, CommandsAndTheLinesTheyMake)
{
    struct Caso {
        const char* nombre;
        Textos entrada;
        Textos cuerpo;
    };
    // Widths decide several results on this page of 20 columns. Two title texts share a line while
    // their sum is at most 20 (13 + 7), and get a line each at 21. Two column texts of 10 + 10
    // leave no gap, so they go on separate lines. List items lose 6 columns to the indent and
    // dash, so their text wraps at 14. A box takes its longest line plus 2, or the full page.
    const std::vector<Caso> casos = {
        {"paragraphs", {C('J'), "I ", "izq", "C ", "centro", "Dx", "dcha", "I ", "uno dos tres cuatro cinco seis", F('J')},
         {"izq", "       centro       ", "                dcha", "uno dos tres cuatro", "cinco seis"}},
        {"title on one line", {C('L'), "Titulo", "Dos", F('L')}, {"     TituloDos      "}},
        {"title of one text", {C('L'), "Titulo", F('L')}, {"       Titulo       "}},
        {"title on one line when both texts fill it", {C('L'), "Primera parte", "Segunda", F('L')}, {"Primera parteSegunda"}},
        {"title on two lines", {C('L'), "Primera parte", "Segunda!", F('L')}, {"   Primera parte    ", "      Segunda!      "}},
        {"two columns", {C('2'), "I ", "Izq", "D ", "Dcha", F('2')}, {"Izq             Dcha"}},
        {"two columns as wide as the page",
         {C('2'), "I ", "aaaaaaaaaa", "D ", "bbbbbbbbbb", F('2')},
         {"aaaaaaaaaa", "          bbbbbbbbbb"}},
        {"list", {C('I'), "uno dos tres cuatro cinco", "seis", F('I')},
         {"    - uno dos tres", "      cuatro cinco", "    - seis"}},
        {"underlined paragraphs",
         {C('_'), C('J'), "C ", "Hola mundo", F('J'), F('_')},
         {"     Hola mundo     ", "     ----------"}},
        {"box", {C('R'), "FALSO", "ab", "abcd", F('R')}, {"┌────┐", "│ab  │", "│abcd│", "└────┘"}},
        {"box as wide as the page", {C('R'), "CIERTO", "ab", F('R')},
         {"┌" + vis(raya(18)) + "┐", "│ab" + blancos(16) + "│", "└" + vis(raya(18)) + "┘"}},
        {"rule", {C('H'), "3"}, {"   " + vis(raya(17))}},
        {"same-line text", {C('M'), "\x1B" "CJ", F('M'), "x"}, {"\x1B" "CJ", "x"}},
        {"end of H ignored", {"a", F('H'), "b"}, {"a", "b"}},
    };
    for (const auto& c : casos) {
        CapturaInformes captura;
        // Output passes through vis because the expected boxes are written as glyphs.
        EXPECT_EQ(vis(formatea(c.entrada, 20, 20)), relleno(c.cuerpo, 20)) << c.nombre;
        EXPECT_TRUE(captura.vacia()) << c.nombre << "\n" << captura.resumen();
    }
}

TEST(Marcado, MalformedMarkupIsReportedAndFormattingGoesOn)
{
    struct Caso {
        const char* nombre;
        Textos entrada;
        Textos cuerpo;
        std::vector<std::string> informes;
    };
    // Every case shows what survives as well as what is reported. Text under a bad justification
    // is dropped, but "fin" after it is printed; a third title text is ignored; a column without
    // its right text still fills the line with 17 blanks; a block opened inside another keeps the
    // line "a".
    const std::vector<Caso> casos = {
        {"bad justification letter", {C('J'), "X ", "texto", F('J'), "fin"}, {"fin"}, {"", "justif != RAVOLIST_PUNTO"}},
        {"justification without text", {C('J'), "I ", "a", "C ", F('J')}, {"a"}, {"!leer_cadena"}},
        {"long justification string", {C('J'), "Izq", "a", F('J')}, {"a"}, {"long_cadena == 1+1"}},
        {"missing end", {C('J'), "I ", "a"}, {"a"}, {"encontre_final"}},
        {"wrong end is left to the loop", {C('J'), "I ", "a", F('L'), "b"}, {"a", "b"}, {"cadena[2] == 'J'", ""}},
        {"short escape", {"\x1B", "a", "\x1B" "C"}, {"a"}, {"long_cadena == 3", "long_cadena == 3"}},
        {"second byte", {"\x1BXB", "a"}, {"a"}, {"cadena[1] == 'F'", "procesando_bloque_minimo"}},
        {"unknown letter", {C('Z'), "a"}, {"a"}, {""}},
        {"end of M without M", {F('M'), "a"}, {"a"}, {"procesando_texto_misma_linea"}},
        {"block in a block", {C('B'), "2", C('B'), "0", "a", F('B')}, {"a"},
         {"!procesando_bloque_completo && !procesando_bloque_minimo",
          "(procesando_bloque_completo && !procesando_bloque_minimo) || (!procesando_bloque_completo && "
          "procesando_bloque_minimo)"}},
        {"end of a block never begun", {F('B'), "a"}, {"a"}, {"procesando_bloque_minimo"}},
        {"negative rule", {C('H'), "-2", "a"}, {"a"}, {"valor >= 0"}},
        {"rule wider than the page", {C('H'), "30", "a"}, {"a"}, {"numEspacios <= anchura"}},
        {"empty list item", {C('I'), "", F('I')}, {"    - "}, {"long_cadena > 0"}},
        {"two columns with a text missing", {C('2'), "I ", "Izq", "D ", F('2')}, {"Izq" + blancos(17)},
         {"*texto_dcha != NULL", "strlen(*texto_dcha) > 0"}},
        {"title with a third text", {C('L'), "a", "b", "c", F('L')}, {"         ab         "},
         {"cadena_final[0] == '\\x1B'"}},
        {"title without text", {C('L'), F('L')}, {blancos(20)}, {"cadena"}},
    };
    for (const auto& c : casos) {
        CapturaInformes captura;
        EXPECT_EQ(vis(formatea(c.entrada, 20, 20)), relleno(c.cuerpo, 20)) << c.nombre;
        // Compares the full list, so an extra report, or the same ones in another order, fails the
        // case.
        EXPECT_EQ(condiciones(captura), c.informes) << c.nombre;
    }
}

TEST(Marcado, APageBreakInsideASameLineTextIsStillCarriedOut)
{
    CapturaInformes captura;
    // The break is reported as out of place but is obeyed: "t" and "u" end up on different pages.
    EXPECT_EQ(formatea({C('M'), "t", C('S'), F('M'), "u"}, 20, 20), relleno({"t"}, 20) + relleno({"u"}, 20));
    EXPECT_EQ(condiciones(captura), std::vector<std::string>{"!procesando_texto_misma_linea"});
}

TEST(Marcado, HeadersAndFooters)
{
    CapturaInformes captura;
    Textos entrada = {C('C'), "FALSO", "Informe", C('2'), "I ", "Obra", "D ", "Fecha", F('2'), F('C'),
                      C('P'), "Pie", F('P'), "a", C('S'), C('C'), "FALSO", F('C'), "b"};
    // The formatter adds a rule and a line with one blank below the header's own lines, so two
    // header lines take four of the page.
    Textos cab = {"Informe", "Obra           Fecha", raya(20), " "};
    Textos pie = {"Pie", numero_pagina(1, 20)};
    Textos pie2 = {"Pie", numero_pagina(2, 20)};
    // Body and filler reach 18 lines and the footer takes the other 2. The second header
    // definition arrives empty, so page 2 begins with "b", while the footer continues with its new
    // number.
    EXPECT_EQ(formatea(entrada, 20, 20), relleno(cab + Textos{"a"}, 18) + pie + relleno({"b"}, 18) + pie2)
        << "a header without lines removes the header";
    EXPECT_TRUE(captura.vacia()) << captura.resumen();

    // A footer with no text of its own gets a rule above the page number.
    EXPECT_EQ(formatea({C('P'), F('P'), "a"}, 20, 20), (relleno({"a"}, 18) + Textos{raya(20), numero_pagina(1, 20)}));
    // With "CIERTO" the header is printed on the first page and not repeated on the second.
    EXPECT_EQ(formatea({C('C'), "CIERTO", "Solo una", F('C'), "a", C('S'), "b"}, 20, 20),
              relleno({"Solo una", raya(20), " ", "a"}, 20) + relleno({"b"}, 20));
}

TEST(Marcado, BoxesInEachMode)
{
    {
        CapturaInformes captura;
        // 19 characters plus two sides make 21, one more than the page. The printer cannot widen,
        // so the box is omitted with one report and the text after it follows.
        std::string largo(19, 'x');
        Textos t = formatea({C('R'), "FALSO", largo, F('R'), "sigue"}, 20, 20, FORMLIST_IMPRESORA);
        EXPECT_EQ(t, relleno({"sigue"}, 20)) << "the box is left out";
        ASSERT_EQ(captura.cuenta(), 1u);
        EXPECT_EQ(captura.informes()[0].condicion, RECUADRO_GRANDE);
    }
    {
        u32 ancho = 0;
        Textos t = vis(formatea({C('R'), "FALSO", std::string(25, 'x'), F('R')}, 20, 20, 0, &ancho));
        // On screen the same situation widens the result instead: 25 + 2 = 27, returned through
        // ancho.
        EXPECT_EQ(ancho, 27u) << "ancho grows to the box's width";
        EXPECT_EQ(t[1], "│" + std::string(25, 'x') + "│");
    }
    struct Caso {
        u32 longitud;
        size_t ancho_caja;
    };
    // A full-width box measures the larger of the page width and the text plus 2: 19 gives 21, 18
    // gives exactly 20, and 5 is stretched to 20 with 13 blanks after the text.
    for (const Caso& c : std::vector<Caso>{{19, 21}, {18, 20}, {5, 20}}) {
        u32 ancho = 0;
        std::string linea(c.longitud, 'y');
        Textos t = formatea({C('R'), "CIERTO", linea, F('R')}, 20, 20, 0, &ancho);
        EXPECT_EQ(t[0].size(), c.ancho_caja) << c.longitud;
        EXPECT_EQ(t[1], "\xA6" + linea + blancos(static_cast<u32>(c.ancho_caja) - 2 - c.longitud) + "\xA6");
    }
    Textos impresora = formatea({C('R'), "CIERTO", "abc", F('R')}, 20, 20, FORMLIST_IMPRESORA);
    // For the printer the corners have codes of their own, while the rule and the sides keep their
    // internal bytes. In the next check the literal is split because "abc" would be read as part
    // of the hex escape.
    EXPECT_EQ(impresora[0], "\x15" + raya(18) + "\x16");
    EXPECT_EQ(impresora[1], "\xA6" "abc" + blancos(15) + "\xA6");
    EXPECT_EQ(impresora[2], "\x17" + raya(18) + "\x18");
}

TEST(Marcado, BlocksKeepTheirContentTogether)
{
    CapturaInformes captura;
    // Leaves 5 lines on the page, the figure the blocks below are measured against.
    Textos texto = numeradas("t", 15);
    Textos bloque = numeradas("b", 8);
    // The count "0" means that the whole block stays together: 8 lines do not fit in 5.
    EXPECT_EQ(formatea(texto + Textos{C('B'), "0"} + bloque + Textos{F('B')}, 20, 20),
              relleno(texto, 20) + relleno(bloque, 20))
        << "a complete block moves whole";
    EXPECT_EQ(formatea(texto + Textos{C('B'), "6", "x", "y", F('B')}, 20, 20), relleno(texto, 20) + relleno({"x", "y"}, 20))
        << "a minimum block of 6 breaks the page when fewer lines are left";
    // A minimum of 5 equals the space left, so no break takes place.
    EXPECT_EQ(formatea(texto + Textos{C('B'), "5", "x", F('B')}, 20, 20), relleno(texto + Textos{"x"}, 20));
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
    // The end of the block is missing and its 25 lines exceed a page. Both facts are reported, and
    // the lines are still printed, 20 and then 5.
    EXPECT_EQ(formatea(Textos{C('B'), "0"} + numeradas("b", 25), 20, 20), numeradas("b", 20) + relleno(numeradas("b", 5, 20), 20))
        << "a block left open is not lost";
    EXPECT_TRUE(captura.contiene("bloque_de_cadenas == NULL"));
    EXPECT_TRUE(captura.contiene(BLOQUE_PARTIDO));
}

TEST(Marcado, AnEmptyCompleteBlockStillTakesThePendingHeader)
{
    struct Caso {
        const char* nombre;
        Textos entrada;
        Textos salida;
        std::vector<std::string> informes;
    };
    const Textos cabecera = {C('C'), "FALSO", "h", F('C')};
    // One header line becomes three with the rule and the blank line below it.
    const Textos cab = {"h", raya(20), " "};
    const Textos vacio = {C('B'), "0", F('B')};
    const Textos solo_salto = {C('B'), "0", C('S'), F('B')};
    // The first case yields a page with nothing but its header, filled up to 20 lines. In the
    // second the break inside the block is reported and still obeyed, which is why three pages
    // come out. With no header pending, the empty block leaves no trace between "a" and "b".
    const std::vector<Caso> casos = {
        {"alone", cabecera + vacio, relleno(cab, 20), {}},
        // The break inside the block closes the first page; the block's end
        // opens the second with the header, and that page stays.
        {"between pages", cabecera + Textos{"a"} + solo_salto + Textos{C('S'), "b"},
         relleno(cab + Textos{"a"}, 20) + relleno(cab, 20) + relleno(cab + Textos{"b"}, 20),
         {"!procesando_bloque_completo && !procesando_bloque_minimo"}},
        {"without a header", Textos{"a"} + vacio + Textos{"b"}, relleno({"a", "b"}, 20), {}},
    };
    for (const auto& c : casos) {
        CapturaInformes captura;
        EXPECT_EQ(formatea(c.entrada, 20, 20), c.salida) << c.nombre;
        EXPECT_EQ(condiciones(captura), c.informes) << c.nombre;
    }
}

TEST(Marcado, TablesArePlacedWithTheirPartitions)
{
    CapturaInformes captura;
    Textos tabla = {C('T'), "I", "0", "2", "0", "0", "2", "0", "T", "I", "0", "0", "0", "ab", "T", "I", "0", "1", "0",
                    "c", "T", "I", "1", "0", "0", "d", "T", "I", "1", "1", "0", "ef", "C", "0", "F", "0", F('T')};
    // Cells are padded to the widest text of their column, so "c" and "d" get a blank to match
    // "ef" and "ab". Text before and after the table shares the page with it.
    EXPECT_EQ(vis(formatea(Textos{"antes"} + tabla + Textos{"despues"}, 20, 40)),
              relleno({"antes", "┌──┬──┐", "│ab│c │", "├──┼──┤", "│d │ef│", "└──┴──┘", "despues"}, 20));
    // The same table in printer mode has the same shape; corners and junctions change code, the
    // sides and the rule do not.
    EXPECT_EQ(formatea(tabla, 20, 40, FORMLIST_IMPRESORA),
              relleno({"\x15\x97\x97\x19\x97\x97\x16", "\xA6" "ab\xA6" "c \xA6", "\x1C\x97\x97\x1F\x97\x97\x1D",
                       "\xA6" "d \xA6" "ef\xA6", "\x17\x97\x97\x1E\x97\x97\x18"},
                      20));
    // Inside a complete block the table is collected along with the line "x" and placed with it.
    EXPECT_EQ(vis(formatea(Textos{C('B'), "0", "x"} + tabla + Textos{F('B')}, 20, 40)),
              relleno({"x", "┌──┬──┐", "│ab│c │", "├──┼──┤", "│d │ef│", "└──┴──┘"}, 20));
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(Marcado, ATableTooWideForThePrinterIsLeftOut)
{
    CapturaInformes captura;
    u32 ancho = 0;
    Textos tabla = {C('T'), "I", "0", "1", "0", "0", "1", "0", "T", "I", "0", "0", "0", std::string(30, 'x'), F('T')};
    // 30 characters plus two sides need 32 columns. In printer mode the table is dropped with one
    // report and the text after it is printed.
    EXPECT_EQ(formatea(tabla + Textos{"sigue"}, 20, 20, FORMLIST_IMPRESORA), relleno({"sigue"}, 20));
    EXPECT_EQ(captura.cuenta(), 1u);
    Textos pantalla = formatea(tabla, 20, 20, FORMLIST_PANTALLA, &ancho);
    // On screen the table is kept and the needed width is returned. Its sides are blanks here and
    // no border line comes before the text.
    EXPECT_EQ(ancho, 32u);
    EXPECT_EQ(pantalla[0], " " + std::string(30, 'x') + " ");
}

TEST(Marcado, ExportedOutputHasNoTabsAndKeepsCallerLines)
{
    CapturaInformes captura;
    // The output array already has a line, which is reported but not removed: the new page is
    // added after it, 1 + 20 = 21 lines.
    Cadenas in(Textos{"a\tb"}), out(Textos{"previa"});
    formlist_FormateaTexto(in, out, 20, 20, FORMLIST_IMPRESORA, nullptr, nullptr);
    EXPECT_EQ(out.textos().size(), 21u);
    EXPECT_EQ(out.textos()[0], "previa");
    // The tab is reported and the line goes out unchanged.
    EXPECT_EQ(out.textos()[1], "a\tb");
    EXPECT_TRUE(captura.contiene("strchr(*it1, '\\t') == NULL"));
    EXPECT_TRUE(captura.contiene("arr_NumElemsCADENA(cadenas_formateadas) == 0"));
}

// ==== Conversions and splitter ====

TEST(Conversiones, PrinterCodesAndBack)
{
    // Holds the ten box characters and the rule, plus bytes that must pass untouched: the side
    // \xA6, the blank, an accented letter and "x".
    const std::string interno = "\x7F\x80\x81\x8D\x8E\x8F\x90\x97\x9D\x9E\xA6 \xC3x";
    Cadenas l(Textos{interno});
    formlist_convertir_fichero_listado_ascii(l, FORMLIST_IMPRESORA);
    EXPECT_EQ(l.textos()[0], "\x15\x19\x16\x1C\x1F\x1D\x17\x97\x1E\x18\xA6 \xC3x");
    // The printer mapping gives each box byte a code of its own, so converting back restores the
    // text exactly.
    formlist_convertir_fichero_listado_ansi(l, FORMLIST_IMPRESORA);
    EXPECT_EQ(l.textos()[0], interno);
}

TEST(Conversiones, OemGlyphsLettersAndBack)
{
    Cadenas l(Textos{"\x7F\x97\x81 \xC3\xF8\xE9\xF1 \xA6"});
    formlist_convertir_fichero_listado_ascii(l, FORMLIST_OEM);
    EXPECT_EQ(l.textos()[0], "\xDA\xC4\xBF \x8E\x9D\x82\xA4 \xB3");
    // The OEM way back is not exact: box glyphs become "?", and \xF8, sent as \x9D, returns as
    // \xD8. Text needed later has to be kept from before the conversion.
    formlist_convertir_fichero_listado_ansi(l, FORMLIST_OEM);
    EXPECT_EQ(l.textos()[0], "??? \xC3\xD8\xE9\xF1 ?") << "box glyphs stay OEM glyphs, which ANSI cannot show";
    Cadenas c(Textos{"\x15\x97\xA6"});
    // Printer box codes are also recognized in this mode, so \x15 returns to the internal corner
    // \x7F.
    formlist_convertir_fichero_listado_ansi(c, FORMLIST_OEM);
    EXPECT_EQ(c.textos()[0], "\x7F\x97\xA6");
    CapturaInformes captura;
    // An unknown mode and a null array give one report each.
    formlist_convertir_fichero_listado_ascii(l, 0);
    formlist_convertir_fichero_listado_ansi(nullptr, 1);
    EXPECT_EQ(captura.cuenta(), 2u);
}

TEST(Conversiones, FormattingInEachMode)
{
    Textos entrada = {C('R'), "FALSO", "\xC3rbol", F('R')};
    EXPECT_EQ(formatea(entrada, 20, 20, FORMLIST_IMPRESORA)[0], "\x15" + raya(5) + "\x16");
    Textos oem = formatea(entrada, 20, 20, FORMLIST_OEM);
    // In OEM output the rule and the sides change as well, unlike in printer mode. The box has 5 +
    // 2 = 7 columns.
    EXPECT_EQ(oem[0], "\xDA\xC4\xC4\xC4\xC4\xC4\xBF");
    EXPECT_EQ(oem[1], "\xB3\x8Erbol\xB3");
}

TEST(Separador, LineFeedsSplitStrings)
{
    struct Caso {
        Textos entrada;
        Textos salida;
    };
    // Every line feed ends a string, so one at the end leaves an empty string after it and two
    // alone give three. A carriage return is kept as part of the text, and a string of 5000
    // characters comes through whole.
    const std::vector<Caso> casos = {
        {{"a\nb"}, {"a", "b"}},
        {{"a\n"}, {"a", ""}},
        {{""}, {""}},
        {{"\n\n"}, {"", "", ""}},
        {{"uno", "dos\r\ntres"}, {"uno", "dos\r", "tres"}},
        {{std::string(5000, 'z')}, {std::string(5000, 'z')}},
    };
    for (const auto& c : casos) {
        CapturaInformes captura;
        Cadenas in(c.entrada);
        // The pointer must be null on entry; the function creates the array, and the caller
        // releases it.
        CADENA out = nullptr;
        formlist_sacar_cadenas_con_barra_n(in, &out);
        EXPECT_EQ(Cadenas::textos_de(out), c.salida);
        arr_DestruyeCADENA(&out);
    }
    CapturaInformes captura;
    Cadenas in(Textos{"x"}), previa;
    // Borrows the array owned by previa, so it must not be destroyed here. The call has to refuse
    // it, because overwriting the pointer would lose an array in use.
    CADENA ocupada = previa.get();
    formlist_sacar_cadenas_con_barra_n(in, &ocupada);
    EXPECT_EQ(ocupada, previa.get()) << "an address that does not hold NULL is left alone";
    formlist_sacar_cadenas_con_barra_n(in, nullptr);
    CADENA nada = nullptr;
    formlist_sacar_cadenas_con_barra_n(nullptr, &nada);
    // A refused call leaves the caller's pointer null, so there is nothing to release.
    EXPECT_EQ(nada, nullptr);
    EXPECT_EQ(condiciones(captura), (std::vector<std::string>{"*nuevas_cadenas_sin_formato == NULL",
                                                              "nuevas_cadenas_sin_formato != NULL",
                                                              "cadenas_sin_formato != NULL"}));
}

}  // namespace
