/*
 * Checks the formula code step by step: word table, text preparation, parsing to a tree, layout
 * into boxes, and drawing into a metafile. The parser tests go through analiza, which turns a tree
 * into text lines that are compared with literals. The layout tests share a fixture with an open
 * drawing context, two fonts and the current tree, and compare boxes with widths and cells
 * measured from the font faces by separate helpers. The entry tests call matheq_se_dibuja_ecuacion
 * with TMPDIR pointed at a fresh folder, then examine the metafile's records, an SVG made from
 * them and the dump file. Many tests hold a CapturaInformes while they work, so that internal
 * reports can be counted or shown to be absent.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "captura.h"
#include "directorio_prueba.h"
#include "fuentes_oraculo.h"
#include "lector_emf.h"
#include "registros_emf.h"
#include "listvec.h"
#include "matheq.h"
#include "../../graphics/matheq_int.h"
#include "ravostr.h"
#include "ravotxt.h"
#include "widgetry.h"

namespace {

// Outcome of one parse, copied into standard strings so that it outlives the parser's own memory.
// An empty error means that no message was given, and an empty volcado that no tree came back.
struct Resultado {
    bool ok = false;
    std::string error;
    std::vector<std::string> volcado;
};

// Parses the formula as the entry does and dumps the tree.
Resultado analiza(const char* formula)
{
    Resultado r;
    char* preparada = matheq_prepara(formula);
    i_nodo_t* raiz = nullptr;
    char* error = nullptr;
    // The verdict, the message and the tree are kept apart, because the tests compare them
    // separately: a failed parse must give FALSO and also the right text.
    r.ok = matheq_parse(preparada, &raiz, &error) == CIERTO;
    if (error != nullptr) r.error = error;
    if (raiz != nullptr) {
        // The lines are copied out before the array is destroyed, and the tree is dumped before
        // matheq_destruye_arbol releases it, so this order has to stay.
        CADENA lineas = arr_CreaCADENA(0);
        matheq_vuelca_arbol(raiz, 0, lineas);
        for (u32 i = 0; i < arr_NumElemsCADENA(lineas); ++i) r.volcado.push_back(arr_GetCADENA(lineas, i));
        arr_DestruyeCADENA(&lineas);
        matheq_destruye_arbol(&raiz);
    }
    ravostr_destruye(&error);
    ravostr_destruye(&preparada);
    return r;
}

// Puts a newline after every line, the last one included, which is why the expected dumps end in
// \n. No lines give an empty string.
std::string une(const std::vector<std::string>& v)
{
    std::string s;
    for (const auto& l : v) s += l + "\n";
    return s;
}

// Pins rows by position as well as by content: row 41 must be "over" with the dash 0x2014 as its
// character. A row inserted or moved in the table shows up here.
TEST(MatheqLexico, TablaDePalabras)
{
    u32 filas_forall = 0;
    for (u32 i = 0; i < i_NUM_LEXICO; ++i) {
        if (std::strcmp(i_LEXICO[i].texto, "forall") == 0) filas_forall++;
        // Rows 0..22 are atoms; every class is a token class.
        const u32 clase = i_LEXICO[i].token;  // copied: the rows are packed
        if (i <= 22) {
            EXPECT_EQ(clase, u32{i_ATOMO}) << i;
        }
        // i_ATOMO acts as the upper limit of the classes that a row may carry, so a class numbered
        // above it fails here.
        EXPECT_LE(clase, u32{i_ATOMO}) << i;
    }
    EXPECT_EQ(filas_forall, 2u);
    EXPECT_STREQ(i_LEXICO[0].texto, "%alpha");
    EXPECT_STREQ(i_LEXICO[41].texto, "over");
    // The expectation macros take their arguments by reference, and a reference cannot be bound to
    // a field of a packed row, so the values go through locals first.
    const u16 barra = i_LEXICO[41].car_unicode, llave = i_LEXICO[78].car_unicode, desde = i_LEXICO[60].car_unicode;
    EXPECT_EQ(barra, 0x2014);
    EXPECT_STREQ(i_LEXICO[87].texto, "]");
    EXPECT_EQ(llave, 0xFFFF);
    EXPECT_EQ(desde, 0);
}

// Tab, carriage return and line feed vanish without leaving a blank, while the real space stays:
// "a\t+\r\n b" becomes "a+ b".
TEST(MatheqPreparacion, QuitaTabuladoresYFinesDeLinea)
{
    char* p = matheq_prepara("a\t+\r\n b");
    EXPECT_STREQ(p, "a+ b");
    ravostr_destruye(&p);
}

// A formula that must be refused, with the exact bytes of its message. Accented letters are single
// bytes such as \xF3, not UTF-8.
struct CasoError {
    const char* formula;
    std::string mensaje;
};

// The number in a message is one more than the position, counted from 1, of the last character of
// the token where parsing stopped. In "(a]" the bracket is character 3 and the message says 4; in
// "(a" the text ends at character 2 and the message says 3.
TEST(MatheqGramatica, MensajesDeSintaxis)
{
    // The literal is split after \xED because a hexadecimal escape takes in as many hex digits as
    // follow. Joined up, the letter a would become part of the escape.
    const std::string vacia = "Expresi\xF3n vac\xED" "a";
    const std::string falta = "Expresi\xF3n incorrecta. Falta operador en expresion";
    const CasoError casos[] = {
        {"", vacia},
        {"   ", vacia},
        {"\t\r\n", vacia},
        {"-x", "Caracter 3: Operaci\xF3n unaria mal realizada"},
        {"x^2^3", "Caracter 5: " + falta},
        {"a b )", "Caracter 6: Expresion incompleta"},
        {"(a", "Caracter 3: No se ha cerrado el par\xE9ntesis tipo '('"},
        {"(a]", "Caracter 4: Se ha encontrado ']' y deber\xED" "a estar ')'"},
        {"left { a right }", "Caracter 7: Se debe utilizar lbbrace en vez de {"},
        {"left a right )", "Caracter 7: Se debe indicar el tipo de par\xE9ntesis"},
        {"left ( a )", "Caracter 11: No se ha cerrado el par\xE9ntesis tipo 'left'"},
        {"a +", "Caracter 4: " + falta},
        {"sum to n x", "Caracter 9: " + falta},
        {"sqrt", "Caracter 5: La funci\xF3n sqrt est\xE1 incompleta"},
        {"f(x", "Caracter 4: La funci\xF3n f est\xE1 incompleta"},
        {"nroot 3", "Caracter 8: La funci\xF3n nroot est\xE1 incompleta"},
        {"x^", "Caracter 3: Indice ^ incorrecto"},
        {"a over", "Caracter 7: La operaci\xF3n over est\xE1 incompleta"},
        {"a times (b", "Caracter 11: La operaci\xF3n times est\xE1 incompleta"},
        {"lbrace a rangle", "Caracter 16: Se ha encontrado 'rangle' y deber\xED" "a estar 'rbrace'"},
    };
    for (const auto& c : casos) {
        CapturaInformes captura;
        Resultado r = analiza(c.formula);
        EXPECT_FALSE(r.ok) << c.formula;
        EXPECT_EQ(r.error, c.mensaje) << c.formula;
        // Syntax errors are not internal errors (the empty formula reports its length).
        for (const auto& inf : captura.informes()) EXPECT_EQ(inf.condicion, "num_car > 0") << c.formula;
    }
}

TEST(MatheqGramatica, FormulaVaciaInformaLongitud)
{
    CapturaInformes captura;
    EXPECT_FALSE(analiza("").ok);
    EXPECT_EQ(captura.cuenta("num_car > 0"), 1u);
    // Three spaces fail like the empty text but have a length above zero, so no report is due. A
    // second capture is opened because the first already holds the report of the empty formula.
    CapturaInformes otra;
    EXPECT_FALSE(analiza("   ").ok);
    EXPECT_TRUE(otra.vacia()) << otra.resumen();
}

// The message address is optional. Without it the parse still returns FALSO and leaves the root
// null, so the caller has no tree to release.
TEST(MatheqGramatica, ErrorSinDireccionDeMensaje)
{
    char* p = matheq_prepara("(a");
    i_nodo_t* raiz = nullptr;
    EXPECT_EQ(matheq_parse(p, &raiz, nullptr), FALSO);
    EXPECT_EQ(raiz, nullptr);
    ravostr_destruye(&p);
}

// A formula and its whole dump. Each level is indented by four spaces, and the labels IZQ, CEN and
// DER introduce the left, centre and right child.
struct CasoArbol {
    const char* formula;
    const char* volcado;
};

// Pins how operators group. Products without a sign nest on the left, so "a b c" holds "a b" as
// its left child; sums and "over" nest on the right, so "a-b-c" holds "b-c" as its right child. It
// also fixes where words end: "sqrt2" is one variable, "1..2,,3" is one number, but ".5" splits
// into "." and "5".
TEST(MatheqGramatica, Arboles)
{
    const CasoArbol casos[] = {
        {"1+x", "| IZQ:\n    | NUMERO -> 1\n| SUMA_RESTA -> +\n| DER:\n    | VARIABLE -> x\n"},
        {"a b c",
         "| IZQ:\n    | IZQ:\n        | VARIABLE -> a\n    | PRODUCTO_SIN_SIMBOLO -> \n    | DER:\n"
         "        | VARIABLE -> b\n| PRODUCTO_SIN_SIMBOLO -> \n| DER:\n    | VARIABLE -> c\n"},
        {"a-b-c",
         "| IZQ:\n    | VARIABLE -> a\n| SUMA_RESTA -> -\n| DER:\n    | IZQ:\n        | VARIABLE -> b\n"
         "    | SUMA_RESTA -> -\n    | DER:\n        | VARIABLE -> c\n"},
        {"a=b+c",
         "| IZQ:\n    | VARIABLE -> a\n| OPERADOR -> =\n| DER:\n    | IZQ:\n        | VARIABLE -> b\n"
         "    | SUMA_RESTA -> +\n    | DER:\n        | VARIABLE -> c\n"},
        {"-2", "| SUMA_RESTA -> -\n| CEN:\n    | NUMERO -> 2\n"},
        {"-(x)",
         "| SUMA_RESTA -> -\n| CEN:\n    | NO TERMINAL -> Expr\n    | IZQ:\n        | ABRE_EXPRESION -> (\n"
         "    | CEN:\n        | VARIABLE -> x\n    | DER:\n        | CIERRA_EXPRESION -> )\n"},
        {"x^{2^3}",
         "| IZQ:\n    | VARIABLE -> x\n| FACTOR -> ^\n| DER:\n    | NO TERMINAL -> Expr\n    | IZQ:\n"
         "        | ABRE_EXPRESION -> {\n    | CEN:\n        | IZQ:\n            | NUMERO -> 2\n"
         "        | FACTOR -> ^\n        | DER:\n            | NUMERO -> 3\n    | DER:\n"
         "        | CIERRA_EXPRESION -> }\n"},
        {"SQRT x", "| FUNCION -> SQRT\n| CEN:\n    | VARIABLE -> x\n"},
        {"sqrt2", "| VARIABLE -> sqrt2\n"},
        {"%Pi", "| NUMERO -> %Pi\n"},
        {"3,5", "| NUMERO -> 3,5\n"},
        {"1.5", "| NUMERO -> 1.5\n"},
        {"1..2,,3", "| NUMERO -> 1..2,,3\n"},
        {".5", "| IZQ:\n    | NUMERO -> .\n| PRODUCTO_SIN_SIMBOLO -> \n| DER:\n    | NUMERO -> 5\n"},
        {"f(x)",
         "| FUNCION -> f\n| CEN:\n    | NO TERMINAL -> Expr\n    | IZQ:\n        | ABRE_EXPRESION -> (\n"
         "    | CEN:\n        | VARIABLE -> x\n    | DER:\n        | CIERRA_EXPRESION -> )\n"},
        {"sum x", "| EXPRESION:\n    | VARIABLE -> x\n"},
        {"sum from 1 x", "| DESDE:\n        | NUMERO -> 1\n| EXPRESION:\n    | VARIABLE -> x\n"},
        {"a over b over c",
         "| IZQ:\n    | VARIABLE -> a\n| FACTOR -> over\n| DER:\n    | IZQ:\n        | VARIABLE -> b\n"
         "    | FACTOR -> over\n    | DER:\n        | VARIABLE -> c\n"},
        {"a<=b", "| IZQ:\n    | VARIABLE -> a\n| OPERADOR -> <=\n| DER:\n    | VARIABLE -> b\n"},
        {"a+-b", "| IZQ:\n    | VARIABLE -> a\n| SUMA_RESTA -> +-\n| DER:\n    | VARIABLE -> b\n"},
        {"nroot 3 2", "| IZQ:\n    | NUMERO -> 3\n| FUNCION -> nroot\n| DER:\n    | NUMERO -> 2\n"},
        {"left ( a right )",
         "| NO TERMINAL -> Expr Grande\n| IZQ:\n    | ABRE_EXPRESION_GRANDE -> left\n    | IZQ:\n"
         "        | ABRE_EXPRESION -> (\n| CEN:\n    | VARIABLE -> a\n| DER:\n"
         "    | CIERRA_EXPRESION_GRANDE -> right\n    | DER:\n        | CIERRA_EXPRESION -> )\n"},
    };
    for (const auto& c : casos) {
        CapturaInformes captura;
        Resultado r = analiza(c.formula);
        EXPECT_TRUE(r.ok) << c.formula << ": " << r.error;
        EXPECT_EQ(une(r.volcado), c.volcado) << c.formula;
        // An accepted formula must also be silent: one internal report is enough to fail the case
        // even when the tree is right.
        EXPECT_TRUE(captura.vacia()) << c.formula << "\n" << captura.resumen();
    }
}

// Keywords match whatever their case, yet the node keeps the spelling that was typed, so "Sqrt"
// appears as such in the dump. Pairs match across cases too: "LBrace" is closed by "RBRACE".
TEST(MatheqGramatica, MayusculasYMinusculasDanElMismoArbol)
{
    Resultado a = analiza("sqrt x"), b = analiza("Sqrt x");
    ASSERT_TRUE(a.ok && b.ok);
    EXPECT_EQ(a.volcado.size(), b.volcado.size());
    EXPECT_EQ(a.volcado[0], "| FUNCION -> sqrt");
    EXPECT_EQ(b.volcado[0], "| FUNCION -> Sqrt");
    Resultado c = analiza("LBrace a RBRACE");
    EXPECT_TRUE(c.ok) << c.error;
}

TEST(MatheqGramatica, IteradorConAmbosLimites)
{
    Resultado r = analiza("sum from {i=1} to {n} x_i");
    ASSERT_TRUE(r.ok) << r.error;
    // Stops the test before volcado[0] is read from a list that is too short.
    ASSERT_GE(r.volcado.size(), 3u);
    EXPECT_EQ(r.volcado[0], "| DESDE:");
    std::string s = une(r.volcado);
    // The newline in front of the label ties the match to the outermost level, since a nested
    // label would have blanks before its bar.
    EXPECT_NE(s.find("\n| HASTA:\n"), std::string::npos);
    EXPECT_NE(s.find("\n| EXPRESION:\n"), std::string::npos);
}

// Unlike the syntax errors above, text that matches no token must raise an internal report as well
// as fail with a message. "%foo" belongs here because a percent sign followed by an unlisted name
// is no symbol.
TEST(MatheqLexico, CaracteresDesconocidosTerminanConMensaje)
{
    const char* casos[] = {"a ? b", "?", "%foo", "a \x80", "x @"};
    for (const char* f : casos) {
        CapturaInformes captura;
        Resultado r = analiza(f);
        EXPECT_FALSE(r.ok) << f;
        EXPECT_FALSE(r.error.empty()) << f;
        EXPECT_TRUE(captura.contiene("es_token == CIERTO")) << f << "\n" << captura.resumen();
    }
}

// Nesting is driven to 5000 levels in four ways: parentheses, sums that nest on the right,
// products that nest on the left, and roots inside braces. Each must end in the message about
// excessive nesting instead of exhausting the stack.
TEST(MatheqGramatica, AnidamientoExcesivoTerminaConMensaje)
{
    const std::string anidada = "Expresi\xF3n demasiado anidada";
    std::vector<std::string> casos;
    casos.push_back(std::string(5000, '(') + "x" + std::string(5000, ')'));
    std::string suma, producto, potencia;
    std::string cierres;
    // The commas join the four additions into one expression, so all of them run on each pass. A
    // brace in cierres is added for every "sqrt {" in potencia.
    for (int i = 0; i < 5000; ++i) suma += "a+", producto += "a ", potencia += "sqrt {", cierres += "}";
    casos.push_back(suma + "a");
    casos.push_back(producto);
    casos.push_back(potencia + "x" + cierres);
    for (const auto& f : casos) {
        Resultado r = analiza(f.c_str());
        EXPECT_FALSE(r.ok);
        // The failure output is cut to 80 characters.
        EXPECT_NE(r.error.find(anidada), std::string::npos) << r.error.substr(0, 80);
    }
    // Moderate nesting is accepted.
    Resultado r = analiza((std::string(50, '(') + "x" + std::string(50, ')')).c_str());
    EXPECT_TRUE(r.ok) << r.error;
}

// A left chain of products n levels deep, built by hand.
i_nodo_t* cadena(u32 n)
{
    char* p = matheq_prepara("a");
    i_nodo_t* raiz = nullptr;
    matheq_parse(p, &raiz, nullptr);
    ravostr_destruye(&p);
    // Each pass parses a separate "b" and hangs the tree built so far on the left of a new
    // product. With n = 0 the loop does not run and the result is the single node "a".
    for (u32 i = 0; i < n; ++i) {
        i_nodo_t* h = nullptr;
        char* q = matheq_prepara("b");
        matheq_parse(q, &h, nullptr);
        ravostr_destruye(&q);
        // The initialiser is positional and so depends on the field order of i_nodo_t. The node
        // gets a text of its own from matheq_prepara, as it will be released by
        // matheq_destruye_arbol like a parsed one.
        raiz = new i_nodo_t{i_PRODUCTO_SIN_SIMBOLO, matheq_prepara(""), nullptr, nullptr, raiz, nullptr, h};
    }
    return raiz;
}

// Going past the depth limit is reported but nothing is cut short: the dump is still complete, and
// the destruction still leaves the root null.
TEST(MatheqArbol, ProfundidadDeMilNivelesSeInformaYSigue)
{
    i_nodo_t* raiz = cadena(1001);
    {
        CapturaInformes captura;
        CADENA lineas = arr_CreaCADENA(0);
        matheq_vuelca_arbol(raiz, 0, lineas);
        EXPECT_GT(captura.cuenta("num_nivel < 1000"), 0u);
        // Each product adds four lines: the IZQ label, the operator, the DER label and its "b".
        // The innermost "a" adds the last one, so 1001 levels give 4005 lines.
        EXPECT_EQ(arr_NumElemsCADENA(lineas), 1001u * 4 + 1);
        arr_DestruyeCADENA(&lineas);
    }
    // A new capture is opened, so the reports counted below come from the destruction and not from
    // the dump.
    CapturaInformes captura;
    matheq_destruye_arbol(&raiz);
    EXPECT_EQ(raiz, nullptr);
    EXPECT_GT(captura.cuenta("num_recursividad < 1000"), 0u);
}

// A class that no parsed node should carry is forced into a node. The dump must add no line and
// make exactly one report, and the node must still be destroyable.
TEST(MatheqArbol, VolcadoDeClaseImposible)
{
    i_nodo_t* n = cadena(0);
    n->token = i_SIN_TOKEN;
    CapturaInformes captura;
    CADENA lineas = arr_CreaCADENA(0);
    matheq_vuelca_arbol(n, 0, lineas);
    EXPECT_EQ(arr_NumElemsCADENA(lineas), 0u);
    EXPECT_EQ(captura.cuenta(), 1u);
    arr_DestruyeCADENA(&lineas);
    matheq_destruye_arbol(&n);
}

/* ---- Layout ---- */

class MatheqBloques : public ::testing::Test {
protected:
    void SetUp() override
    {
        dg_ = dgrafwin_abreEnhMetaFile_con_rectangulo_cliping(-1000, -1000, 1000, 1000);
        // The height is worked out with the context's own resolution, while the expected figures
        // below are measured at a fixed 48 pixels. Both agree only when the context has 96 ppp.
        u32 alto = cnvresol_convierte_puntos_a_pixels(36, datgraf_resolucion_ppp(dg_));
        // The first font is for letters and digits, the second for signs, both of the same height.
        // The closing 0.6 is the scale that the expectations for indices and limits use.
        r_ = {dg_, datgraf_creaFont(dg_, "Times New Roman", alto), datgraf_creaFont(dg_, "OpenSymbol", alto), 7,
              0.6};
    }
    // The fonts are released through dg_, so they go before the context is closed. Closing hands
    // back a metafile that belongs to the caller, and it is deleted at once.
    void TearDown() override
    {
        matheq_destruye_arbol(&raiz_);
        datgraf_destruyeFont(dg_, &r_.font_formula);
        datgraf_destruyeFont(dg_, &r_.font_simbolos);
        DeleteEnhMetaFile(dgrafwin_cierraEnhMetaFile(&dg_));
    }
    // Parses and lays out a formula, and keeps the tree in the fixture. The previous tree is
    // destroyed first, so nodes and boxes obtained from an earlier call must not be used after a
    // new one. If the parse fails the result can be null.
    i_nodo_t* coloca(const char* formula)
    {
        matheq_destruye_arbol(&raiz_);
        char* p = matheq_prepara(formula);
        EXPECT_EQ(matheq_parse(p, &raiz_, nullptr), CIERTO) << formula;
        ravostr_destruye(&p);
        if (raiz_ != nullptr) matheq_calcula_bloques(raiz_, &r_, 0);
        return raiz_;
    }
    datgraf_t* dg_ = nullptr;
    i_render_t r_{};
    i_nodo_t* raiz_ = nullptr;
};

// The boxes are worked out from the faces' own advances and cells (F: Times
// New Roman, S: OpenSymbol) at the 48 pixels of 36 points at 96 ppp.
u32 wF(const std::u16string& t) { return oraculo_times().ancho(t, 48); }
u32 wS(const std::u16string& t) { return oraculo_opensymbol().ancho(t, 48); }
u32 hF() { return oraculo_times().celda(48); }
u32 hS() { return oraculo_opensymbol().celda(48); }

// Checks that both faces load, since every expected box is computed from them. The other tests
// repeat the check with ASSERT so as to stop before comparing meaningless numbers.
TEST_F(MatheqBloques, LasCarasSonLasDelSistema)
{
    ASSERT_EQ(oraculo_times().error(), "");
    ASSERT_EQ(oraculo_opensymbol().error(), "");
    EXPECT_EQ(cnvresol_convierte_puntos_a_pixels(36, 96), 48u);
    // Real widths: an "i" is narrower than an "m", and the cell is taller than the em.
    EXPECT_LT(wF(u"i"), wF(u"m"));
    EXPECT_GT(hF(), 48u);
}

// A product has no sign of its own, so the widths simply add up and the right part starts where
// the left one ends. "ab" is a single variable, and %alpha is measured as the one character that
// it stands for.
TEST_F(MatheqBloques, TextoYProducto)
{
    ASSERT_EQ(oraculo_times().error(), "");
    struct Caso {
        const char* formula;
        std::u16string izq, der;
    };
    const Caso casos[] = {{"ab c", u"ab", u"c"}, {"ii mm", u"ii", u"mm"}, {"x1 %alpha", u"x1", u"\u03B1"}};
    for (const auto& c : casos) {
        i_nodo_t* n = coloca(c.formula);
        const i_bloque_t* b = n->bloque_nodo_mas_hijos;
        EXPECT_EQ(b->xSize, wF(c.izq) + wF(c.der)) << c.formula;
        EXPECT_EQ(b->ySize, hF()) << c.formula;
        EXPECT_DOUBLE_EQ(n->der->bloque_nodo_mas_hijos->x, wF(c.izq)) << c.formula;
        EXPECT_DOUBLE_EQ(b->x, 0.0);
    }
}

// The box is as high as the taller cell, and each part is moved down by half of what it lacks. If
// the cells were 54 and 64, the letters would start at 32 - 27 = 5 and the sign at 0.
TEST_F(MatheqBloques, SignosDeLaCaraDeSimbolosSeCentranConLasLetras)
{
    ASSERT_EQ(oraculo_opensymbol().error(), "");
    // "+" is drawn in OpenSymbol, whose cell differs from Times': both centred on one axis.
    i_nodo_t* n = coloca("a+b");
    const i_bloque_t* b = n->bloque_nodo_mas_hijos;
    EXPECT_EQ(b->xSize, wF(u"a") + wS(u"+") + wF(u"b"));
    const u32 alto = std::max(hF(), hS());
    EXPECT_EQ(b->ySize, alto);
    EXPECT_DOUBLE_EQ(n->bloque->x, wF(u"a"));
    EXPECT_DOUBLE_EQ(n->bloque->y, alto / 2.0 - hS() / 2.0);
    EXPECT_DOUBLE_EQ(n->izq->bloque_nodo_mas_hijos->y, alto / 2.0 - hF() / 2.0);
}

// The bar is widened to the widest part, and only its width changes: the denominator still starts
// one full symbol cell below the numerator. With a natural bar of 48, a denominator of 120 and a
// numerator of 20, escala_x is 2.5 and the numerator starts at 60 - 10 = 50.
TEST_F(MatheqBloques, FraccionEstiraLaBarraYCentra)
{
    ASSERT_EQ(oraculo_times().error(), "");
    i_nodo_t* n = coloca("a over bcdmm");
    const u32 barra_natural = wS(u"\u2014"), den = wF(u"bcdmm");
    ASSERT_GT(den, barra_natural);
    const i_bloque_t* barra = n->bloque;
    EXPECT_EQ(barra->xSize, den);
    EXPECT_DOUBLE_EQ(barra->escala_x, static_cast<double>(den) / barra_natural);
    const i_bloque_t* num = n->izq->bloque_nodo_mas_hijos;
    EXPECT_DOUBLE_EQ(num->x, den / 2.0 - wF(u"a") / 2.0);  // centred on the widest
    EXPECT_DOUBLE_EQ(barra->y, hF());
    EXPECT_DOUBLE_EQ(n->der->bloque_nodo_mas_hijos->y, hF() + hS());
    EXPECT_EQ(n->bloque_nodo_mas_hijos->ySize, hF() + hS() + hF());
    // A narrow denominator keeps the bar's own width.
    n = coloca("a over i");
    EXPECT_EQ(n->bloque->xSize, barra_natural);
    EXPECT_DOUBLE_EQ(n->bloque->escala_x, 1.0);
    EXPECT_DOUBLE_EQ(n->der->bloque_nodo_mas_hijos->x, barra_natural / 2.0 - wF(u"i") / 2.0);
}

// The sign grows with the radicand but never drops below its natural size, and 1.2 is applied on
// top. With a sign of 64 and a fraction of 162, the scale is 162 / 64 * 1.2 = 3.0375 and the
// height is floor(194.4) = 194.
TEST_F(MatheqBloques, RaizEscalaElSigno)
{
    ASSERT_EQ(oraculo_opensymbol().error(), "");
    const u32 w = wS(u"\u221A"), h = hS();
    i_nodo_t* n = coloca("sqrt x");
    ASSERT_LT(hF(), h);  // a short radicand: the sign at its natural size x 1.2
    EXPECT_DOUBLE_EQ(n->bloque->escala_y, 1.2);
    EXPECT_DOUBLE_EQ(n->bloque->escala_x, 1.2);
    EXPECT_EQ(n->bloque->ySize, static_cast<u32>(std::floor(h * 1.2)));
    EXPECT_EQ(n->bloque->xSize, static_cast<u32>(std::floor(w * 1.2)));
    EXPECT_DOUBLE_EQ(n->centro->bloque_nodo_mas_hijos->x, n->bloque->xSize);
    n = coloca("sqrt {a over b}");
    const double alto = hF() + hS() + hF();  // the fraction, inside invisible braces
    EXPECT_DOUBLE_EQ(n->bloque->escala_y, alto / h * 1.2);
    // The product keeps the grouping of the scale above. Simplified to alto * 1.2 it could round
    // differently, and the floor would turn that into a difference of one pixel.
    EXPECT_EQ(n->bloque->ySize, static_cast<u32>(std::floor(h * (alto / h * 1.2))));
    EXPECT_EQ(n->bloque_nodo_mas_hijos->xSize, n->bloque->xSize + n->centro->bloque_nodo_mas_hijos->xSize);
}

TEST_F(MatheqBloques, ParentesisGrandesSeEstiran)
{
    ASSERT_EQ(oraculo_opensymbol().error(), "");
    i_nodo_t* n = coloca("left ( a over b right )");
    // With left and right the sign sits one level lower: the outer child is the word "left" or
    // "right", and its own left or right child is the bracket.
    const i_bloque_t* abre = n->izq->izq->bloque;
    const i_bloque_t* cierra = n->der->der->bloque;
    const double alto = hF() + hS() + hF();
    EXPECT_DOUBLE_EQ(abre->escala_y, alto / hS());
    // Dividing and multiplying back may land just under alto, and the floor then loses a pixel, so
    // the expectation repeats the calculation instead of using alto itself.
    EXPECT_EQ(abre->ySize, static_cast<u32>(std::floor(hS() * (alto / hS()))));
    EXPECT_EQ(cierra->ySize, abre->ySize);
    const u32 fraccion = std::max({wF(u"a"), wS(u"\u2014"), wF(u"b")});
    // The brackets are stretched in height only, so they enter the total with their natural width.
    EXPECT_EQ(n->bloque_nodo_mas_hijos->xSize, wS(u"(") + fraccion + wS(u")"));
    // Plain parentheses do not stretch, whatever they enclose. Here the bracket is the direct left
    // child, with no "left" node in between.
    n = coloca("(a over b)");
    EXPECT_EQ(n->izq->bloque->ySize, hS());
    n = coloca("{a}");
    EXPECT_EQ(n->izq->bloque->xSize, 0u);  // the invisible brace takes no room
    EXPECT_EQ(n->bloque_nodo_mas_hijos->xSize, wF(u"a"));
}

// Sizes are whole pixels rounded down, while positions keep their fraction. With a cell of 54 an
// index is 32 high but starts at -32.4, above the top of its base. The room it takes above or
// below is recorded in yParteSuperior or yParteInferior.
TEST_F(MatheqBloques, Indices)
{
    ASSERT_EQ(oraculo_times().error(), "");
    const u32 alto_indice = static_cast<u32>(std::floor(hF() * 0.6));
    i_nodo_t* n = coloca("x^2");
    EXPECT_EQ(n->bloque_nodo_mas_hijos->yParteSuperior, alto_indice);
    EXPECT_EQ(n->bloque_nodo_mas_hijos->yParteInferior, 0u);
    EXPECT_DOUBLE_EQ(n->der->bloque_nodo_mas_hijos->escala_x, 0.6);
    EXPECT_DOUBLE_EQ(n->der->bloque_nodo_mas_hijos->x, wF(u"x"));
    EXPECT_DOUBLE_EQ(n->der->bloque_nodo_mas_hijos->y, -(hF() * 0.6));
    n = coloca("x_2");
    EXPECT_EQ(n->bloque_nodo_mas_hijos->yParteInferior, alto_indice);
    EXPECT_DOUBLE_EQ(n->der->bloque_nodo_mas_hijos->y, hF());
    n = coloca("x lsub 2");
    // The base stays the left child of the tree although the index is drawn before it, so it is
    // the base that moves right, by the scaled width of the index.
    EXPECT_DOUBLE_EQ(n->izq->bloque_nodo_mas_hijos->x, wF(u"2") * 0.6);
    EXPECT_EQ(n->bloque_nodo_mas_hijos->xSize, static_cast<u32>(std::floor(wF(u"x") + wF(u"2") * 0.6)));
    n = coloca("m csup i");
    EXPECT_EQ(n->bloque_nodo_mas_hijos->xSize, wF(u"m"));
    // A centred index narrower than its base leaves the width alone and is placed in the middle.
    // With a base of 38 and an index of 13 * 0.6 = 7.8, it starts at 15.1.
    EXPECT_DOUBLE_EQ(n->der->bloque_nodo_mas_hijos->x, (wF(u"m") - wF(u"i") * 0.6) / 2.0);
}

TEST_F(MatheqBloques, IteradorConLimites)
{
    ASSERT_EQ(oraculo_opensymbol().error(), "");
    i_nodo_t* n = coloca("sum from 1 to 2 x");
    const i_bloque_t* s = n->bloque;
    EXPECT_DOUBLE_EQ(s->escala_y, 1.2);
    EXPECT_EQ(s->xSize, static_cast<u32>(std::floor(wS(u"\u2211") * 1.2)));
    EXPECT_EQ(s->ySize, static_cast<u32>(std::floor(hS() * 1.2)));
    const i_bloque_t* b = n->bloque_nodo_mas_hijos;
    const u32 alto_limite = static_cast<u32>(std::floor(hF() * 0.6));
    EXPECT_EQ(b->yParteSuperior, alto_limite);
    EXPECT_EQ(b->yParteInferior, alto_limite);
    EXPECT_EQ(b->xSize, s->xSize + wF(u"x"));
    // The lower limit hangs from a node of its own, so its expression is reached through centro.
    // It starts right under the enlarged sign and is centred on the sign alone, not on the whole
    // sum.
    const i_bloque_t* desde = n->izq->centro->bloque_nodo_mas_hijos;
    EXPECT_DOUBLE_EQ(desde->y, s->ySize);
    EXPECT_DOUBLE_EQ(desde->x, (s->xSize - wF(u"1") * 0.6) / 2.0);
}

// Words that the grammar accepts but the layout does not fully support must be reported and still
// leave a box on the root, so that the rest of a formula can be placed around them. The capture is
// emptied between formulas so that an old report cannot satisfy a later check.
TEST_F(MatheqBloques, FuncionesSinRaizYNroot)
{
    CapturaInformes captura;
    i_nodo_t* n = coloca("abs x");
    EXPECT_TRUE(captura.contiene("")) << captura.resumen();
    EXPECT_TRUE(captura.contiene("nodo->centro == NULL")) << captura.resumen();
    ASSERT_NE(n->bloque_nodo_mas_hijos, nullptr);
    EXPECT_EQ(n->centro->bloque, nullptr);  // the argument is not laid out
    captura.limpia();
    n = coloca("bold x");
    EXPECT_TRUE(captura.contiene("i_LEXICO[ind_token].car_unicode != 0")) << captura.resumen();
    captura.limpia();
    n = coloca("1 + nroot 3 {x}");
    ASSERT_NE(n->bloque_nodo_mas_hijos, nullptr);
    EXPECT_GT(n->bloque_nodo_mas_hijos->xSize, 0u);
    EXPECT_FALSE(captura.vacia());
}

TEST_F(MatheqBloques, NodoSinHijosObligatoriosNoRompe)
{
    i_nodo_t* n = coloca("a+b");
    matheq_destruye_arbol(&raiz_);
    // The formula is parsed again without coloca, so the boxes are computed for the first time on
    // the damaged tree.
    char* p = matheq_prepara("a+b");
    matheq_parse(p, &raiz_, nullptr);
    ravostr_destruye(&p);
    // matheq_destruye_arbol nulls the pointer it receives, so the operator is left with der equal
    // to null and not with a dangling child.
    matheq_destruye_arbol(&raiz_->der);  // an infix node without its right operand
    CapturaInformes captura;
    matheq_calcula_bloques(raiz_, &r_, 0);
    EXPECT_TRUE(captura.contiene("(nodo->der) != NULL")) << captura.resumen();
    EXPECT_NE(raiz_->bloque_nodo_mas_hijos, nullptr);
    // There is nothing to compare here: the drawing only has to return with the child missing.
    matheq_dibuja_nodo(raiz_, &r_, 0);
    (void)n;
}

/* ---- Entry, metafile and dump file ---- */

class MatheqEntrada : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the chosen name over the X's, so the template must be a writable array
        // and not a pointer to a literal.
        char plantilla[] = "/tmp/matheq_test_XXXXXX";
        ASSERT_NE(mkdtemp(plantilla), nullptr);
        dir_ = plantilla;
        const char* t = std::getenv("TMPDIR");
        // The old value is copied before setenv, which may invalidate the pointer that getenv
        // returned. habia_ tells an unset variable from an empty one, so that TearDown can restore
        // either state.
        if (t != nullptr) tmpdir_ = t, habia_ = true;
        setenv("TMPDIR", dir_.c_str(), 1);
    }
    void TearDown() override
    {
        if (habia_)
            setenv("TMPDIR", tmpdir_.c_str(), 1);
        else
            unsetenv("TMPDIR");
        std::filesystem::remove_all(dir_);
    }
    std::string volcado() const
    {
        // The folder name carries the user id. A dump that does not exist reads as an empty
        // string, and binary mode keeps the \r\n endings for the comparison.
        std::ifstream f(dir_ + "/tolvano2-" + std::to_string(getuid()) + "/debug_arbol.txt", std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    std::string dir_, tmpdir_;
    bool habia_ = false;
};

TEST_F(MatheqEntrada, ImagenEsUnMetaficheroValido)
{
    HENHMETAFILE mf = nullptr;
    char* error = nullptr;
    ASSERT_EQ(matheq_se_dibuja_ecuacion("sqrt {a over b} + x^2", &mf, &error), CIERTO);
    EXPECT_EQ(error, nullptr);
    ASSERT_NE(mf, nullptr);
    std::vector<u8> b = bytes(mf);
    auto regs = registros(b);
    ASSERT_GE(regs.size(), 3u);
    EXPECT_EQ(regs.front().tipo, 1u);
    EXPECT_EQ(lee32(b, 40), 0x464D4520u);
    EXPECT_EQ(lee32(b, 48), b.size());            // nBytes
    EXPECT_EQ(lee32(b, 52), regs.size());         // nRecords
    EXPECT_EQ(regs.back().tipo, 14u);             // EOF
    // The last record has to end exactly where the data ends, with no stray bytes after it.
    EXPECT_EQ(regs.back().pos + regs.back().tam, b.size());
    // The origin mark: a brush of colour 255 and an ellipse of radius 6 around (0, 0).
    bool brocha = false, elipse = false, texto = false, linea = false;
    // Offsets count from the start of the record, whose first eight bytes are its type and size.
    // An ellipse therefore has its left edge at 8 and its right edge at 16, while a brush has its
    // handle and style before the colour at 16. The left edge is cast to a signed type because it
    // is negative.
    for (const auto& r : regs) {
        if (r.tipo == 39 && lee32(b, r.pos + 16) == 0xFF) brocha = true;
        if (r.tipo == 42 && static_cast<i32>(lee32(b, r.pos + 8)) == -6 && lee32(b, r.pos + 16) == 6) elipse = true;
        if (r.tipo == 84) texto = true;
        if (r.tipo == 54) linea = true;
    }
    EXPECT_TRUE(brocha && elipse && texto && linea);
    EXPECT_EQ(regs[regs.size() - 2].tipo, 40u);  // objects released before the end

    std::string ruta = dir_ + "/f.emf";
    // Widening byte by byte is enough because the path under /tmp is plain ASCII.
    std::u16string ruta_u(ruta.begin(), ruta.end());
    EXPECT_EQ(dgrafwin_grabaEnhMetaFile_u(mf, ruta_u.c_str()), CIERTO);
    std::ifstream f(ruta, std::ios::binary);
    std::vector<u8> leidos((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // The saved file must match the metafile in memory byte for byte.
    EXPECT_EQ(leidos, b);
    std::string svg, motivo;
    // When the reader is absent, just this part is left out; the checks on the records above have
    // already run.
    if (lector_emf_ausente().empty()) {
        EXPECT_TRUE(svg_de_metafichero(mf, dir_, svg, motivo)) << motivo;
        EXPECT_EQ(cuenta_en(svg, "<ellipse"), 1u);
    }
    EXPECT_EQ(DeleteEnhMetaFile(mf), 1);
}

// The texts come in drawing order, which need not be reading order: in the sum the upper limit is
// drawn first, then the lower one, then the body, and the sign last.
struct CasoLector {
    const char* formula;
    std::vector<std::string> textos;  // what the reader finds drawn, in order (UTF-8)
    size_t lineas;                    // overbars of roots
};

// Has a separate reader turn the metafile into SVG and compares what it found. Braces used for
// grouping leave no text, so "a over {b+c}" yields five pieces with the bar as the second.
TEST_F(MatheqEntrada, UnLectorIndependienteLeeLasFormulas)
{
    SALTA_SIN_LECTOR_EMF();
    const CasoLector casos[] = {
        {"a over {b+c}", {"a", "\xE2\x80\x94", "b", "+", "c"}, 0},                 // the bar is an em dash
        {"nroot 3 {x} + sqrt {y^2}", {"3", "\xE2\x88\x9A", "x", "+", "\xE2\x88\x9A", "y", "2"}, 1},
        {"sum from {i=1} to {n} x_i", {"n", "i", "=", "1", "x", "i", "\xE2\x88\x91"}, 0},
        {"%alpha %beta = %pi", {"\xCE\xB1", "\xCE\xB2", "=", "\xCF\x80"}, 0},
        {"left ( x right )", {"(", "x", ")"}, 0},
    };
    for (const auto& c : casos) {
        HENHMETAFILE mf = nullptr;
        CapturaInformes captura;  // nroot's layout kind is reported as it is asked for
        ASSERT_EQ(matheq_se_dibuja_ecuacion(c.formula, &mf, nullptr), CIERTO) << c.formula;
        std::string svg, motivo;
        EXPECT_TRUE(svg_de_metafichero(mf, dir_, svg, motivo)) << c.formula << ": " << motivo;
        DeleteEnhMetaFile(mf);
        std::vector<std::string> leidos;
        const std::string abre = "<![CDATA[", cierra = "]]>";
        for (size_t p = svg.find(abre); p != std::string::npos; p = svg.find(abre, p + 1)) {
            size_t q = svg.find(cierra, p);
            // The text lies between the two markers. With the opening one at 100, nine characters
            // long, and the closing one at 110, the length is 110 - 100 - 9 = 1.
            leidos.push_back(svg.substr(p + abre.size(), q - p - abre.size()));
        }
        EXPECT_EQ(leidos, c.textos) << c.formula;
        // The clip rectangle is a path too; the lines are the open ones.
        EXPECT_EQ(cuenta_en(svg, "<path") - cuenta_en(svg, "Z Z\""), c.lineas) << c.formula << "\n" << svg;
        EXPECT_EQ(cuenta_en(svg, "<ellipse"), 1u) << c.formula;
    }
}

// Each success appends one block to the dump, and a failure leaves the file as it was. The block
// shows the formula as typed, tab included, although the tab is gone from the text that is parsed.
TEST_F(MatheqEntrada, ElVolcadoSeAnadeSoloConExito)
{
    HENHMETAFILE mf = nullptr;
    ASSERT_EQ(matheq_se_dibuja_ecuacion("1+\tx", &mf, nullptr), CIERTO);
    DeleteEnhMetaFile(mf);
    const std::string bloque = "Expresion:\r\n1+\tx\r\n| IZQ:\r\n    | NUMERO -> 1\r\n| SUMA_RESTA -> +\r\n"
                               "| DER:\r\n    | VARIABLE -> x\r\nFIN EXPRESION ------------------------\r\n";
    EXPECT_EQ(volcado(), bloque);

    // A marker value that is never dereferenced. Finding it unchanged proves that a failed call
    // does not write to the image address.
    HENHMETAFILE sin_tocar = reinterpret_cast<HENHMETAFILE>(0x1);
    char* error = nullptr;
    EXPECT_EQ(matheq_se_dibuja_ecuacion("(a", &sin_tocar, &error), FALSO);
    EXPECT_EQ(sin_tocar, reinterpret_cast<HENHMETAFILE>(0x1));
    ASSERT_NE(error, nullptr);
    EXPECT_STREQ(error, "Caracter 3: No se ha cerrado el par\xE9ntesis tipo '('");
    ravostr_destruye(&error);
    EXPECT_EQ(volcado(), bloque);

    ASSERT_EQ(matheq_se_dibuja_ecuacion("y", &mf, nullptr), CIERTO);
    DeleteEnhMetaFile(mf);
    EXPECT_EQ(volcado(), bloque + "Expresion:\r\ny\r\n| VARIABLE -> y\r\nFIN EXPRESION ------------------------\r\n");
}

// A link is placed where the dump would be written, pointing at a file with known content. The
// drawing must succeed all the same and that content must stay as it was.
TEST_F(MatheqEntrada, EnlaceEnElVolcadoNoSeSigue)
{
    // Must give the same folder name as volcado(), or the link would lie where no dump is ever
    // written and the test would prove nothing.
    std::string carpeta = dir_ + "/tolvano2-" + std::to_string(getuid());
    std::filesystem::create_directory(carpeta);
    std::filesystem::permissions(carpeta, std::filesystem::perms::owner_all);
    std::string destino = dir_ + "/otro.txt";
    { std::ofstream(destino) << "intacto"; }
    std::filesystem::create_symlink(destino, carpeta + "/debug_arbol.txt");
    HENHMETAFILE mf = nullptr;
    CapturaInformes captura;
    EXPECT_EQ(matheq_se_dibuja_ecuacion("x", &mf, nullptr), CIERTO);  // the dump's fate does not change the result
    ASSERT_NE(mf, nullptr);
    DeleteEnhMetaFile(mf);
    std::ifstream f(destino);
    std::string s;
    std::getline(f, s);
    EXPECT_EQ(s, "intacto");
}

// A missing image address is reported and refused. A null formula gets the same message as an
// empty one, the image stays null, and nothing reaches the dump.
TEST_F(MatheqEntrada, ArgumentosNulos)
{
    CapturaInformes captura;
    EXPECT_EQ(matheq_se_dibuja_ecuacion("x", nullptr, nullptr), FALSO);
    EXPECT_TRUE(captura.contiene("(imagen) != NULL"));
    HENHMETAFILE mf = nullptr;
    char* error = nullptr;
    EXPECT_EQ(matheq_se_dibuja_ecuacion(nullptr, &mf, &error), FALSO);
    EXPECT_EQ(mf, nullptr);
    ASSERT_NE(error, nullptr);
    EXPECT_STREQ(error, "Expresi\xF3n vac\xED" "a");
    ravostr_destruye(&error);
    EXPECT_EQ(volcado(), "");
}

TEST_F(MatheqEntrada, EscalasYRecorteEnElMetafichero)
{
    // An index is drawn with a font of its own at 0.6 of the height; a long
    // formula reaches past the clip rectangle, which bounds the header.
    std::string larga = "x^2";
    for (int i = 0; i < 60; ++i) larga += " y";
    HENHMETAFILE mf = nullptr;
    ASSERT_EQ(matheq_se_dibuja_ecuacion(larga.c_str(), &mf, nullptr), CIERTO);
    std::vector<u8> b = bytes(mf);
    std::vector<i32> alturas;
    for (const auto& r : registros(b)) {
        EXPECT_EQ(r.tam % 4, 0u);
        // Height is the first field of the font, after the record's type, size and handle.
        // Negative heights measure the letter without its internal leading: -48 for the base, and
        // 48 * 0.6 = 28.8 rounded to -29 for the index.
        if (r.tipo == 82) alturas.push_back(static_cast<i32>(lee32(b, r.pos + 12)));
    }
    EXPECT_NE(std::find(alturas.begin(), alturas.end(), -48), alturas.end());
    EXPECT_NE(std::find(alturas.begin(), alturas.end(), -29), alturas.end());
    EXPECT_EQ(static_cast<i32>(lee32(b, 16)), 1000);  // right bound of what was drawn, clipped
    EXPECT_GE(static_cast<i32>(lee32(b, 8)), -1000);
    std::string svg, motivo;
    if (lector_emf_ausente().empty()) {
        EXPECT_TRUE(svg_de_metafichero(mf, dir_, svg, motivo)) << motivo;
        // Clipping limits the bounds in the header, not the contents: all 60 letters are still
        // recorded, including those beyond the edge.
        EXPECT_EQ(cuenta_en(svg, "<![CDATA[y]]>"), 60u);
    }
    DeleteEnhMetaFile(mf);
}

// Either null argument makes the append fail, and each leaves a report naming the argument at
// fault.
TEST(MatheqFicheroVolcado, ArgumentosNulosSeInforman)
{
    CapturaInformes captura;
    CADENA lineas = arr_CreaCADENA(0);
    EXPECT_EQ(lc_Anade_Array_FicheroTxt_u(nullptr, u"x.txt"), FALSO);
    EXPECT_EQ(lc_Anade_Array_FicheroTxt_u(lineas, nullptr), FALSO);
    EXPECT_TRUE(captura.contiene("(array) != NULL"));
    EXPECT_TRUE(captura.contiene("(ruta) != NULL"));
    arr_DestruyeCADENA(&lineas);
}

TEST(MatheqMetafichero, ContextoVacioYErrores)
{
    // The corners are given in reverse order on purpose: the clip record checked below must still
    // run from -10 to 10.
    datgraf_t* dg = dgrafwin_abreEnhMetaFile_con_rectangulo_cliping(10, 10, -10, -10);
    CapturaInformes captura;
    // Nothing has been pushed, so there is no matrix to restore. The call must make one report and
    // leave the context usable, as the closing that follows shows.
    datgraf_popMatriz(dg);
    EXPECT_EQ(captura.cuenta(), 1u);
    HENHMETAFILE mf = dgrafwin_cierraEnhMetaFile(&dg);
    EXPECT_EQ(dg, nullptr);
    std::vector<u8> b = bytes(mf);
    auto regs = registros(b);
    EXPECT_EQ(regs.front().tipo, 1u);
    EXPECT_EQ(regs.back().tipo, 14u);
    // The clip rectangle is normalised.
    bool clip = false;
    for (const auto& r : regs)
        if (r.tipo == 30 && static_cast<i32>(lee32(b, r.pos + 8)) == -10 && lee32(b, r.pos + 16) == 10) clip = true;
    EXPECT_TRUE(clip);
    if (lector_emf_ausente().empty()) {
        DirectorioPrueba dir;
        std::string svg, motivo;
        EXPECT_TRUE(svg_de_metafichero(mf, dir.ruta(), svg, motivo)) << motivo;
        EXPECT_EQ(cuenta_en(svg, "<text"), 0u);
    }
    DeleteEnhMetaFile(mf);
    // The first closing set dg to null, so this is a close without a context: it gives back a null
    // metafile, and deleting null returns 0.
    EXPECT_EQ(dgrafwin_cierraEnhMetaFile(&dg), nullptr);
    EXPECT_EQ(DeleteEnhMetaFile(nullptr), 0);
}

}  // namespace
