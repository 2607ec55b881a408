// Formula typesetting: the keyword language (lexer, grammar, tree, dump) and
// the layout and drawing of the tree into an enhanced metafile.
#include "matheq.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>

#include "listvec.h"
#include "matheq_int.h"
#include "ravofile.h"
#include "ravomath.h"
#include "ravostr.h"
#include "ravotxt.h"
#include "rvassert.h"
#include "wideconv.h"
#include "widgetry.h"

// Turns a one-line keyword formula into a tree and the tree into an enhanced metafile.
// matheq_se_dibuja_ecuacion cleans the text, matheq_parse builds the nodes by recursive descent
// with one token of lookahead, and a text dump of the tree is added to a debug file. Two passes
// over the tree follow: matheq_calcula_bloques stores sizes, offsets and scales in the nodes, and
// matheq_dibuja_nodo replays them. The layout must run once, before the drawing, because drawing
// refuses nodes without boxes and layout refuses nodes that already have them.
#define ETIQUETA_MODULO "matheq.c (TOLVANO2.DLL)"

// Each row holds the keyword, the class that steers the grammar and the character drawn. In the
// last column 0xFFFF means that nothing is drawn, and 0 makes i_texto report the keyword if it is
// ever asked to draw it. Codes such as 0xE122 lie in the Unicode private use area, so they have a
// shape only in a font that defines them. There must be i_NUM_LEXICO rows: with fewer, the rest
// would hold null texts that i_busca_lexico would compare.
const i_token_lexico_t i_LEXICO[i_NUM_LEXICO] = {
    {"%alpha", i_ATOMO, 0x03B1}, {"%beta", i_ATOMO, 0x03B2}, {"%gamma", i_ATOMO, 0x03B3},
    {"%delta", i_ATOMO, 0x03B4}, {"%epsilon", i_ATOMO, 0x03B5}, {"%eta", i_ATOMO, 0x03B7},
    {"%lambda", i_ATOMO, 0x03BB}, {"%pi", i_ATOMO, 0x03C0}, {"%ji", i_ATOMO, 0x03C7},
    {"forall", i_ATOMO, 0x2200}, {"leftarrow", i_ATOMO, 0xE122}, {"uparrow", i_ATOMO, 0xE123},
    {"rightarrow", i_ATOMO, 0xE124}, {"downarrow", i_ATOMO, 0xE125}, {"infinity", i_ATOMO, 0x221E},
    {"nabla", i_ATOMO, 0x2207}, {"forall", i_ATOMO, 0x2200}, {"partial", i_ATOMO, 0x2202},
    {"exists", i_ATOMO, 0x2203}, {"dotsaxis", i_ATOMO, 0x22EF}, {"dotslow", i_ATOMO, 0x2026},
    {".", i_ATOMO, 0x002E}, {",", i_ATOMO, 0x002C},
    {"+", i_SUMA_RESTA, 0x002B}, {"-", i_SUMA_RESTA, 0x2212}, {"+-", i_SUMA_RESTA, 0x00B1},
    {"-+", i_SUMA_RESTA, 0x2213},
    {"=", i_OPERADOR, 0x003D}, {"<", i_OPERADOR, 0x003C}, {"<>", i_OPERADOR, 0x2260},
    {">", i_OPERADOR, 0x003E}, {">=", i_OPERADOR, 0xE087}, {"<=", i_OPERADOR, 0xE086},
    {"sim", i_OPERADOR, 0x007E}, {"simeq", i_OPERADOR, 0x2243}, {"equiv", i_OPERADOR, 0x2261},
    {"approx", i_OPERADOR, 0x2248}, {"toward", i_OPERADOR, 0xE124}, {"union", i_OPERADOR, 0x222A},
    {"times", i_FACTOR_BINARIO, 0x00D7}, {"cdot", i_FACTOR_BINARIO, 0x22C5}, {"over", i_FRACCION, 0x2014},
    {"div", i_FACTOR_BINARIO, 0x00F7}, {"*", i_FACTOR_BINARIO, 0x2217}, {"/", i_FACTOR_BINARIO, 0x002F},
    {"_", i_INDICE, 0xFFFF}, {"lsup", i_INDICE, 0xFFFF}, {"csup", i_INDICE, 0xFFFF},
    {"^", i_INDICE, 0xFFFF}, {"lsub", i_INDICE, 0xFFFF}, {"csub", i_INDICE, 0xFFFF},
    {"in", i_FACTOR_BINARIO, 0x2208}, {"subset", i_FACTOR_BINARIO, 0x2282},
    {"subseteq", i_FACTOR_BINARIO, 0x2286}, {"nsubset", i_FACTOR_BINARIO, 0x2284},
    {"nsubseteq", i_FACTOR_BINARIO, 0x2288}, {"intersection", i_FACTOR_BINARIO, 0x2229},
    {"sum", i_ITERADOR, 0x2211}, {"prod", i_ITERADOR, 0x220F}, {"int", i_ITERADOR, 0x222B},
    {"from", i_DESDE, 0}, {"to", i_HASTA, 0},
    {"sqrt", i_FUNCION, 0x221A}, {"abs", i_FUNCION, 0x2223}, {"fact", i_FUNCION, 0x0021},
    {"bold", i_FUNCION, 0}, {"ital", i_FUNCION, 0}, {"widevec", i_FUNCION, 0xE122},
    {"vec", i_FUNCION, 0xE122}, {"nroot", i_FUNCION_BINARIA, 0x221A},
    {"left", i_ABRE_EXPRESION_GRANDE, 0}, {"right", i_CIERRA_EXPRESION_GRANDE, 0},
    {"ldbracket", i_ABRE_EXPRESION, 0x301A}, {"lline", i_ABRE_EXPRESION, 0x2223},
    {"ldline", i_ABRE_EXPRESION, 0x2225}, {"lbrace", i_ABRE_EXPRESION, 0x007B},
    {"langle", i_ABRE_EXPRESION, 0x2329}, {"(", i_ABRE_EXPRESION, 0x0028}, {"{", i_ABRE_EXPRESION, 0xFFFF},
    {"[", i_ABRE_EXPRESION, 0x005B},
    {"rdbracket", i_CIERRA_EXPRESION, 0x301B}, {"rline", i_CIERRA_EXPRESION, 0x2223},
    {"rdline", i_CIERRA_EXPRESION, 0x2225}, {"rbrace", i_CIERRA_EXPRESION, 0x007D},
    {"rangle", i_CIERRA_EXPRESION, 0x232A}, {")", i_CIERRA_EXPRESION, 0x0029}, {"}", i_CIERRA_EXPRESION, 0xFFFF},
    {"]", i_CIERRA_EXPRESION, 0x005D},
};

namespace {

// Class of a token no rule recognises: it ends a product and fails as an operand.
constexpr u32 i_TOKEN_DESCONOCIDO = 20;
// Nesting of grammar rules (and product joins) beyond which a formula is refused,
// so that the recursive passes never exhaust the stack nor reach their own limit.
constexpr u32 i_MAX_PROFUNDIDAD = 900;

// The accented letters are single bytes of a Western code page. The literal is split after \xED
// because the following "a" is a hexadecimal digit and would be read as part of the escape; the
// same holds for "deber\xED" below.
const char* const i_MSG_VACIA = "Expresi\xF3n vac\xED" "a";
const char* const i_MSG_INCOMPLETA = "Expresion incompleta";
const char* const i_MSG_FALTA_OPERADOR = "Expresi\xF3n incorrecta. Falta operador en expresion";
const char* const i_MSG_LBRACE = "Se debe utilizar lbbrace en vez de {";
const char* const i_MSG_TIPO_PARENTESIS = "Se debe indicar el tipo de par\xE9ntesis";
const char* const i_MSG_NO_CERRADO = "No se ha cerrado el par\xE9ntesis tipo '%s'";
const char* const i_MSG_NO_CASA = "Se ha encontrado '%s' y deber\xED" "a estar '%s'";
const char* const i_MSG_FUNCION = "La funci\xF3n %s est\xE1 incompleta";
const char* const i_MSG_UNARIA = "Operaci\xF3n unaria mal realizada";
const char* const i_MSG_INDICE = "Indice %s incorrecto";
const char* const i_MSG_OPERACION = "La operaci\xF3n %s est\xE1 incompleta";
const char* const i_MSG_ANIDADA = "Expresi\xF3n demasiado anidada";

// token_actual and texto_token describe a token already read but not yet consumed, and ind_car
// stands just after it. Both strings belong to the parser and are released at the end of
// matheq_parse.
struct i_parse_t {
    char* texto;
    u32 num_car;
    u32 ind_car;
    u32 token_actual;
    char* texto_token;
    char** error_opc;  // where the messages go (NULL: nowhere)
    u32 profundidad;   // rules entered and not yet left
    bool anidada;      // refused for its nesting: that message stays
};

// Case does not count, so "SUM" finds "sum", and the first matching row wins. When nothing
// matches, ind is left as it was.
bool i_busca_lexico(const char* texto, u32* ind)
{
    for (u32 i = 0; i < i_NUM_LEXICO; ++i) {
        if (cad_cadenas_iguales_may_o_min(texto, i_LEXICO[i].texto) == CIERTO) {
            *ind = i;
            return true;
        }
    }
    return false;
}

// At the end of the text it returns false without moving the index, so a caller must not push a
// character back after a failure. Tabs and line breaks are reported but still delivered;
// matheq_prepara removes them beforehand.
bool i_lee_caracter(i_parse_t* p, char* car)
{
    if (p->ind_car >= p->num_car) return false;
    *car = p->texto[p->ind_car++];
    if (*car == '\t' || *car == '\n' || *car == '\r')
        error_interno("strchr(\"\\t\\n\\r\", *car) == NULL", ETIQUETA_MODULO, __LINE__, 0);
    return true;
}

// Undoes one read. The lexer finds the end of a word or number only by reading one character too
// many, which goes back for the next token.
void i_devuelve_caracter(i_parse_t* p)
{
    if (RV_COMPRUEBA_TEXTO(p->ind_car > 0, "parse->ind_car > 0")) p->ind_car--;
}

// Explicit ranges keep this independent of the locale: accented letters are not letters here and
// cannot form part of a name.
bool i_es_letra(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool i_es_digito(char c) { return c >= '0' && c <= '9'; }

// Leaves the next token in token_actual and its spelling in texto_token, which is non-null
// afterwards in every case. It takes the longest word, number or symbol it can: "x1+-2" gives the
// variable x1, the sign +- and the atom 2.
void i_lee_token(i_parse_t* p)
{
    ravostr_destruye(&p->texto_token);
    std::string t;
    char c = 0;
    do {
        if (!i_lee_caracter(p, &c)) {
            p->token_actual = i_FIN_TEXTO;
            p->texto_token = cad_copia_cadena("");
            return;
        }
    } while (c == ' ');
    t += c;
    if (i_es_letra(c)) {
        while (i_lee_caracter(p, &c)) {
            if (!i_es_letra(c) && !i_es_digito(c)) {
                i_devuelve_caracter(p);
                break;
            }
            t += c;
        }
        u32 ind;
        p->texto_token = cad_copia_cadena(t.c_str());
        // The whole word is looked up, so "sum" is an iterator while "sum1" is an ordinary
        // variable.
        p->token_actual = i_busca_lexico(t.c_str(), &ind) ? i_LEXICO[ind].token : static_cast<u32>(i_VARIABLE);
        return;
    }
    if (i_es_digito(c)) {
        while (i_lee_caracter(p, &c)) {
            // Commas and points count as part of a number, so "1,5" is a single atom, and so is
            // the "1,2" in "f(1,2)".
            if (!i_es_digito(c) && c != ',' && c != '.') {
                i_devuelve_caracter(p);
                break;
            }
            t += c;
        }
        p->texto_token = cad_copia_cadena(t.c_str());
        p->token_actual = i_ATOMO;
        return;
    }
    // Extends a symbol by one character if it is among those given, otherwise the character goes
    // back. The test for zero is needed because strchr also finds the terminator of the list.
    auto sigue = [&](const char* posibles) {
        char s;
        if (!i_lee_caracter(p, &s)) return;
        if (std::strchr(posibles, s) != nullptr && s != '\0')
            t += s;
        else
            i_devuelve_caracter(p);
    };
    switch (c) {
    case '%':
        // Only letters are taken after the percent sign, so "%pi2" reads as %pi followed by the
        // atom 2.
        while (i_lee_caracter(p, &c)) {
            if (!i_es_letra(c)) {
                i_devuelve_caracter(p);
                break;
            }
            t += c;
        }
        break;
    case '+': sigue("-"); break;
    case '-': sigue("+"); break;
    case '<': sigue(">="); break;
    case '>': sigue("="); break;
    case '(': case ')': case '*': case ',': case '.': case '/': case '=':
    case '[': case ']': case '^': case '_': case '{': case '}':
        break;
    // The character is already in t, so the lookup below still decides the class. An exclamation
    // mark, for instance, has no row and ends as i_TOKEN_DESCONOCIDO.
    default:
        error_interno_default_error(0, 0, ETIQUETA_MODULO, __LINE__, 0);
        break;
    }
    u32 ind = 0;
    bool es_token = i_busca_lexico(t.c_str(), &ind);
    p->texto_token = cad_copia_cadena(t.c_str());
    if (!RV_COMPRUEBA_TEXTO(es_token, "es_token == CIERTO")) {
        p->token_actual = i_TOKEN_DESCONOCIDO;
        return;
    }
    p->token_actual = i_LEXICO[ind].token;
}

// Stores the message, prefixed by the position after the current token.
void i_error(i_parse_t* p, const char* formato, ...)
{
    // Once the nesting limit has been hit, the rules that fail while unwinding must not replace
    // that message with their own.
    if (p->anidada) return;
    va_list args;
    va_start(args, formato);
    char* msg = nousar_formateav(formato, args);
    va_end(args);
    if (p->error_opc != nullptr) {
        // Otherwise the last message wins, and it comes from the outermost rule that has one. For
        // "sqrt +" the complaint about the operand is replaced by the one about sqrt, and the text
        // begins with "Caracter 7", because six characters have been read.
        ravostr_destruye(p->error_opc);
        *p->error_opc = nousar_formatea("Caracter %d: %s", static_cast<i32>(p->ind_car + 1), msg);
    }
    ravostr_destruye(&msg);
}

// Takes the children over and sets the caller's pointers to null. The error paths can therefore
// destroy all their local nodes without freeing a child twice. The two boxes stay null until the
// layout.
i_nodo_t* i_crea_nodo(u32 token, const char* texto, i_nodo_t** izq, i_nodo_t** centro, i_nodo_t** der)
{
    i_nodo_t* n = new i_nodo_t;
    n->token = token;
    n->texto = cad_copia_cadena(texto != nullptr ? texto : "");
    n->bloque = nullptr;
    n->bloque_nodo_mas_hijos = nullptr;
    n->izq = izq != nullptr ? *izq : nullptr;
    n->centro = centro != nullptr ? *centro : nullptr;
    n->der = der != nullptr ? *der : nullptr;
    if (izq != nullptr) *izq = nullptr;
    if (centro != nullptr) *centro = nullptr;
    if (der != nullptr) *der = nullptr;
    return n;
}

// Makes a node of the current token and reads the next one.
i_nodo_t* i_toma(i_parse_t* p, i_nodo_t** izq = nullptr, i_nodo_t** centro = nullptr, i_nodo_t** der = nullptr)
{
    // The node copies the spelling before i_lee_token frees it, so these two steps cannot be
    // swapped.
    i_nodo_t* n = i_crea_nodo(p->token_actual, p->texto_token, izq, centro, der);
    i_lee_token(p);
    return n;
}

// Frees the whole subtree with its texts and boxes and leaves the caller's pointer null; a null
// node is accepted. The level serves only for the report and does not stop the recursion.
void i_destruye_nodo(i_nodo_t** nodo, u32 nivel)
{
    if (*nodo == nullptr) return;
    if (nivel >= 1000) error_interno("num_recursividad < 1000", ETIQUETA_MODULO, __LINE__, 0);
    i_nodo_t* n = *nodo;
    // The layout creates a node's own box before the full one, so a full box without the other
    // means a damaged tree.
    if (n->bloque == nullptr)
        RV_COMPRUEBA_TEXTO(n->bloque_nodo_mas_hijos == nullptr, "(*nodo)->bloque_nodo_mas_hijos == NULL");
    delete n->bloque;
    delete n->bloque_nodo_mas_hijos;
    ravostr_destruye(&n->texto);
    i_destruye_nodo(&n->izq, nivel + 1);
    i_destruye_nodo(&n->centro, nivel + 1);
    i_destruye_nodo(&n->der, nivel + 1);
    delete n;
    *nodo = nullptr;
}

// From loosest to tightest the rules are i_expresion (signs and relations), i_producto (operands
// side by side), i_factor (written operators and fractions), i_indexado, i_unario and i_primario,
// which returns to i_expresion inside brackets. Each rule starts on its first token and on success
// leaves the token after it current and an owned node in res. On failure it destroys its partial
// nodes and leaves res untouched.
bool i_expresion(i_parse_t* p, i_nodo_t** res);
bool i_primario(i_parse_t* p, i_nodo_t** res);

// Counts a rule entered; false (with the message) when the formula nests too deep.
struct i_nivel_t {
    i_parse_t* p;
    bool ok;
    // The count goes up before the test, so the destructor may lower it on every return, including
    // that of a refused rule.
    explicit i_nivel_t(i_parse_t* parse) : p(parse), ok(++parse->profundidad <= i_MAX_PROFUNDIDAD)
    {
        if (!ok) {
            // The message has to be stored before anidada is set, because from then on i_error
            // ignores every call.
            i_error(p, "%s", i_MSG_ANIDADA);
            p->anidada = true;
        }
    }
    ~i_nivel_t() { p->profundidad--; }
};

// Checks the current token against the partner of the opening bracket and consumes it. Brackets
// pair by spelling: "[" followed by ")" fails, and so does "lbrace" closed by "}".
bool i_cierre(i_parse_t* p, const char* apertura, i_nodo_t** res)
{
    static const char* const kPalabras[][2] = {{"ldbracket", "rdbracket"}, {"lline", "rline"},
                                               {"ldline", "rdline"},       {"lbrace", "rbrace"},
                                               {"langle", "rangle"}};
    static const char* const kSimbolos[][2] = {{"(", ")"}, {"{", "}"}, {"[", "]"}};
    if (p->token_actual != i_CIERRA_EXPRESION) {
        i_error(p, i_MSG_NO_CERRADO, apertura);
        return false;
    }
    const char* pareja = nullptr;
    for (const auto& par : kPalabras)
        if (cad_cadenas_iguales_may_o_min(apertura, par[0]) == CIERTO) pareja = par[1];
    for (const auto& par : kSimbolos)
        if (cad_cadenas_iguales(apertura, par[0]) == CIERTO) pareja = par[1];
    // Each opening keyword in i_LEXICO needs its pair in one of the two tables above; without it,
    // every formula using the new bracket would end here.
    if (!RV_COMPRUEBA_TEXTO(pareja != nullptr, "(pareja) != NULL")) {
        i_error(p, i_MSG_NO_CERRADO, apertura);
        return false;
    }
    if (cad_cadenas_iguales_may_o_min(p->texto_token, pareja) != CIERTO) {
        i_error(p, i_MSG_NO_CASA, p->texto_token, pareja);
        return false;
    }
    *res = i_toma(p);
    return true;
}

// Builds a group with the opening bracket on the left, the contents in the centre and the closing
// bracket on the right. Plain braces make the same node but draw nothing, so they group invisibly,
// as in "{a + b} over c". Empty brackets fail, since i_expresion needs an operand.
bool i_parentesis(i_parse_t* p, i_nodo_t** res)
{
    i_nivel_t nivel(p);
    if (!nivel.ok) return false;
    if (!RV_COMPRUEBA_TEXTO(p->token_actual == i_ABRE_EXPRESION, "parse->token_actual == i_ABRE_EXPRESION")) {
        i_error(p, "%s", i_MSG_FALTA_OPERADOR);
        return false;
    }
    i_nodo_t* abre = i_toma(p);
    i_nodo_t* expr = nullptr;
    i_nodo_t* cierra = nullptr;
    // cierra needs no clean-up, because i_cierre fills it only when it succeeds.
    if (!i_expresion(p, &expr) || !i_cierre(p, abre->texto, &cierra)) {
        i_destruye_nodo(&abre, 0);
        i_destruye_nodo(&expr, 0);
        return false;
    }
    *res = i_crea_nodo(i_NO_TERMINAL, "Expr", &abre, &expr, &cierra);
    return true;
}

// A bare variable is refused here, since i_unario takes variables itself. Signs, iterator limits
// and the operands of nroot come straight to this rule, so a name in those places needs braces, as
// in "from {i = 1}".
bool i_primario(i_parse_t* p, i_nodo_t** res)
{
    i_nivel_t nivel(p);
    if (!nivel.ok) return false;
    switch (p->token_actual) {
    case i_ATOMO:
        *res = i_toma(p);
        return true;
    case i_ABRE_EXPRESION:
        return i_parentesis(p, res);
    case i_ABRE_EXPRESION_GRANDE: {
        i_nodo_t* left = i_toma(p);
        // The plain brace has no character to enlarge, so it is refused after "left" even though
        // it is an opening bracket; "lbrace" is the one that is drawn.
        if (p->token_actual != i_ABRE_EXPRESION || cad_cadenas_iguales(p->texto_token, "{") == CIERTO) {
            if (p->token_actual == i_ABRE_EXPRESION)
                i_error(p, "%s", i_MSG_LBRACE);
            else
                i_error(p, "%s", i_MSG_TIPO_PARENTESIS);
            i_destruye_nodo(&left, 0);
            return false;
        }
        // The bracket hangs from the "left" node at once, so destroying that node on any later
        // failure releases both. The closing bracket will hang from the right side of the "right"
        // node in the same way.
        left->izq = i_toma(p);
        i_nodo_t* expr = nullptr;
        if (!i_expresion(p, &expr)) {
            i_destruye_nodo(&left, 0);
            return false;
        }
        if (p->token_actual != i_CIERRA_EXPRESION_GRANDE) {
            i_error(p, i_MSG_NO_CERRADO, left->texto);
            i_destruye_nodo(&left, 0);
            i_destruye_nodo(&expr, 0);
            return false;
        }
        i_nodo_t* right = i_toma(p);
        if (!i_cierre(p, left->izq->texto, &right->der)) {
            i_destruye_nodo(&left, 0);
            i_destruye_nodo(&expr, 0);
            i_destruye_nodo(&right, 0);
            return false;
        }
        *res = i_crea_nodo(i_NO_TERMINAL, "Expr Grande", &left, &expr, &right);
        return true;
    }
    default:
        i_error(p, "%s", i_MSG_FALTA_OPERADOR);
        return false;
    }
}

// The node keeps "from" on the left and "to" on the right, each with its limit in its own centre,
// and the body in the centre. Both limits are optional but must come in this order: a "from" after
// the "to" limit is taken as the start of the body and fails.
bool i_iterador(i_parse_t* p, i_nodo_t** res)
{
    if (!RV_COMPRUEBA_TEXTO(p->token_actual == i_ITERADOR, "parse->token_actual == i_ITERADOR")) {
        i_error(p, "%s", i_MSG_FALTA_OPERADOR);
        return false;
    }
    i_nodo_t* it = i_toma(p);
    bool ok = true;
    if (p->token_actual == i_DESDE) {
        it->izq = i_toma(p);
        ok = i_primario(p, &it->izq->centro);
    }
    if (ok && p->token_actual == i_HASTA) {
        RV_COMPRUEBA_TEXTO(p->token_actual == i_HASTA, "parse->token_actual == i_HASTA");
        it->der = i_toma(p);
        ok = i_primario(p, &it->der->centro);
    }
    // The body is a whole expression, so the iterator reaches as far right as it can: "sum a + b"
    // sums a + b, not just a.
    if (ok) ok = i_expresion(p, &it->centro);
    if (!ok) {
        i_destruye_nodo(&it, 0);
        return false;
    }
    *res = it;
    return true;
}

bool i_unario(i_parse_t* p, i_nodo_t** res)
{
    i_nivel_t nivel(p);
    if (!nivel.ok) return false;
    switch (p->token_actual) {
    case i_FUNCION: {
        i_nodo_t* f = i_toma(p);
        bool ok = true;
        // A function takes a single operand: in "sqrt x y" only x is under the root, and y joins
        // it later in i_producto.
        if (p->token_actual == i_VARIABLE)
            f->centro = i_toma(p);
        else
            ok = i_primario(p, &f->centro);
        if (!ok) {
            i_error(p, i_MSG_FUNCION, f->texto);
            i_destruye_nodo(&f, 0);
            return false;
        }
        *res = f;
        return true;
    }
    case i_FUNCION_BINARIA: {
        i_nodo_t* f = i_toma(p);
        if (!i_primario(p, &f->izq) || !i_primario(p, &f->der)) {
            i_error(p, i_MSG_FUNCION, f->texto);
            i_destruye_nodo(&f, 0);
            return false;
        }
        *res = f;
        return true;
    }
    case i_VARIABLE: {
        i_nodo_t* v = i_toma(p);
        // A name followed by a bracket becomes a function with the group as its argument. Spaces
        // make no difference, because the lexer drops them: "x (a + b)" is read as x applied to a
        // + b.
        if (p->token_actual == i_ABRE_EXPRESION) {
            if (!i_parentesis(p, &v->centro)) {
                i_error(p, i_MSG_FUNCION, v->texto);
                i_destruye_nodo(&v, 0);
                return false;
            }
            v->token = i_FUNCION;
        }
        *res = v;
        return true;
    }
    case i_SUMA_RESTA: {
        // A unary sign keeps its operand in the centre and leaves the sides null. That is how the
        // dump and i_tipo tell it from a binary one.
        i_nodo_t* s = i_toma(p);
        if (!i_primario(p, &s->centro)) {
            i_error(p, "%s", i_MSG_UNARIA);
            i_destruye_nodo(&s, 0);
            return false;
        }
        *res = s;
        return true;
    }
    case i_ITERADOR:
        return i_iterador(p, res);
    default:
        return i_primario(p, res);
    }
}

bool i_indexado(i_parse_t* p, i_nodo_t** res)
{
    i_nivel_t nivel(p);
    if (!nivel.ok) return false;
    i_nodo_t* base = nullptr;
    if (!i_unario(p, &base)) return false;
    // Only one index fits on a base. After "x_1" the "^" of "x_1^2" finds no base and fails, so
    // braces are needed: "{x_1}^2". The index itself is a unary rule, which lets "x^-1" through.
    if (p->token_actual == i_INDICE) {
        i_nodo_t* op = i_toma(p, &base);
        if (!i_unario(p, &op->der)) {
            i_error(p, i_MSG_INDICE, op->texto);
            i_destruye_nodo(&op, 0);
            return false;
        }
        base = op;
    }
    *res = base;
    return true;
}

bool i_factor(i_parse_t* p, i_nodo_t** res)
{
    i_nivel_t nivel(p);
    if (!nivel.ok) return false;
    i_nodo_t* izq = nullptr;
    if (!i_indexado(p, &izq)) return false;
    // The right side calls this same rule, so operators nest to the right. "a * b over c" puts
    // only b over c, whereas "a over b * c" has the whole b * c as denominator.
    if (p->token_actual == i_FACTOR_BINARIO || p->token_actual == i_FRACCION) {
        i_nodo_t* op = i_toma(p, &izq);
        if (!i_factor(p, &op->der)) {
            i_error(p, i_MSG_OPERACION, op->texto);
            i_destruye_nodo(&op, 0);
            return false;
        }
        izq = op;
    }
    *res = izq;
    return true;
}

// Joins operands written side by side, going on while the current token can begin one. Unlike the
// other rules it nests to the left: "a b c" becomes (a b) c. Each operand is a full factor, so in
// "a b over c" only b is in the numerator.
bool i_producto(i_parse_t* p, i_nodo_t** res)
{
    i_nivel_t nivel(p);
    if (!nivel.ok) return false;
    i_nodo_t* prod = nullptr;
    if (!i_factor(p, &prod)) return false;
    u32 uniones = 0;
    bool ok = true;
    for (bool sigue = true; sigue && ok;) {
        switch (p->token_actual) {
        // An index token cannot begin an operand, but it is sent to i_factor all the same, so the
        // formula fails at this point with a message.
        case i_INDICE: case i_ITERADOR: case i_ABRE_EXPRESION: case i_ABRE_EXPRESION_GRANDE:
        case i_FUNCION: case i_FUNCION_BINARIA: case i_VARIABLE: case i_ATOMO: {
            // Each join deepens the tree by one level, like a nested rule.
            p->profundidad++;
            uniones++;
            i_nodo_t* der = nullptr;
            if (p->profundidad > i_MAX_PROFUNDIDAD) {
                i_error(p, "%s", i_MSG_ANIDADA);
                p->anidada = true;
                ok = false;
            } else if (!i_factor(p, &der)) {
                ok = false;
            } else {
                // The product so far becomes the left child of the new node, which then takes its
                // place as the product.
                prod = i_crea_nodo(i_PRODUCTO_SIN_SIMBOLO, "", &prod, nullptr, &der);
            }
            break;
        }
        case i_SUMA_RESTA: case i_OPERADOR: case i_FACTOR_BINARIO: case i_FRACCION: case i_DESDE:
        case i_HASTA: case i_CIERRA_EXPRESION: case i_CIERRA_EXPRESION_GRANDE: case i_FIN_TEXTO:
        case i_TOKEN_DESCONOCIDO:
            sigue = false;
            break;
        default:
            error_interno_default_error(0, 0, ETIQUETA_MODULO, __LINE__, 0);
            sigue = false;
            break;
        }
    }
    // The joins count towards the depth only while this product is being read. Taking them off
    // again keeps a long product from using up the allowance of what follows it.
    p->profundidad -= uniones;
    if (!ok) {
        i_destruye_nodo(&prod, 0);
        return false;
    }
    *res = prod;
    return true;
}

bool i_expresion(i_parse_t* p, i_nodo_t** res)
{
    i_nivel_t nivel(p);
    if (!nivel.ok) return false;
    i_nodo_t* izq = nullptr;
    if (!i_producto(p, &izq)) return false;
    // Signs and relations share one level and nest to the right, so "a + b = c" becomes a + (b =
    // c). The tree serves for drawing, not for computing a value.
    if (p->token_actual == i_SUMA_RESTA || p->token_actual == i_OPERADOR) {
        i_nodo_t* op = i_toma(p, &izq);
        if (!i_expresion(p, &op->der)) {
            i_destruye_nodo(&op, 0);
            return false;
        }
        izq = op;
    }
    *res = izq;
    return true;
}

// Indexed by the token number, so the names must keep the order of the token enumeration. A number
// past the end, such as i_TOKEN_DESCONOCIDO, gives an empty name.
const char* i_nombre_volcado(u32 token)
{
    static const char* const kNombres[] = {"SUMA_RESTA", "OPERADOR", "FACTOR", "FACTOR BINARIO", "FACTOR",
                                           "ITERADOR", "DESDE", "HASTA", "ABRE_EXPRESION",
                                           "ABRE_EXPRESION_GRANDE", "CIERRA_EXPRESION",
                                           "CIERRA_EXPRESION_GRANDE", "FUNCION", "FUNCION", "VARIABLE",
                                           "NUMERO", "NO TERMINAL", "PRODUCTO_SIN_SIMBOLO"};
    return token < sizeof kNombres / sizeof kNombres[0] ? kNombres[token] : "";
}

void i_linea(CADENA lineas, u32 nivel, const char* texto)
{
    // Four spaces per level, so level 3 starts at column 12; the cap bounds the line length for a
    // very deep tree.
    std::string l(static_cast<size_t>(std::min<u32>(nivel, 1000)) * 4, ' ');
    l += texto;
    arr_AppendCADENA(lineas, l.c_str());
}

void i_linea_nodo(CADENA lineas, u32 nivel, const i_nodo_t* n)
{
    char* l = nousar_formatea("| %s -> %s", i_nombre_volcado(n->token), n->texto);
    i_linea(lineas, nivel, l);
    ravostr_destruye(&l);
}

}  // namespace

// The control characters vanish without leaving a space, so two names separated only by a line
// break become one. The result is a new string that the caller frees, empty for a null formula.
char* matheq_prepara(const char* formula)
{
    if (!RV_COMPRUEBA_TEXTO(formula != nullptr, "(formula) != NULL")) return cad_copia_cadena("");
    std::string s;
    for (const char* c = formula; *c != '\0'; ++c)
        if (*c != '\t' && *c != '\r' && *c != '\n') s += *c;
    return cad_copia_cadena(s.c_str());
}

// On success the caller owns the tree and frees it with matheq_destruye_arbol; on failure
// nodo_inicial is not written. A message replaces the string already in error_opc and frees it, so
// that pointer must start as null or as a string of this library.
bool_t matheq_parse(const char* texto, i_nodo_t** nodo_inicial, char** error_opc)
{
    if (!RV_COMPRUEBA_TEXTO(nodo_inicial != nullptr, "(nodo_inicial) != NULL")) return FALSO;
    i_parse_t p;
    p.texto = cad_copia_cadena(texto != nullptr ? texto : "");
    p.num_car = cad_longitud_cadena(p.texto);
    RV_COMPRUEBA_TEXTO(p.num_car > 0, "num_car > 0");
    p.ind_car = 0;
    p.token_actual = i_SIN_TOKEN;
    p.texto_token = cad_copia_cadena("");
    p.error_opc = error_opc;
    p.profundidad = 0;
    p.anidada = false;

    bool_t resultado = FALSO;
    i_lee_token(&p);
    // The first token is read here because every rule expects one to be current. A text of spaces
    // alone also ends in this branch.
    if (p.token_actual == i_FIN_TEXTO) {
        if (error_opc != nullptr) {
            ravostr_destruye(error_opc);
            *error_opc = cad_copia_cadena(i_MSG_VACIA);
        }
    } else {
        i_nodo_t* raiz = nullptr;
        if (i_expresion(&p, &raiz)) {
            // A rule stops at the first token it cannot use, so success alone does not mean that
            // the whole text was read. In "a )" the expression is just a, and the bracket left
            // over makes the formula fail.
            if (p.token_actual != i_FIN_TEXTO) {
                i_destruye_nodo(&raiz, 0);
                i_error(&p, "%s", i_MSG_INCOMPLETA);
            } else {
                *nodo_inicial = raiz;
                resultado = CIERTO;
            }
        }
    }
    ravostr_destruye(&p.texto);
    ravostr_destruye(&p.texto_token);
    return resultado;
}

void matheq_destruye_arbol(i_nodo_t** nodo)
{
    if (RV_COMPRUEBA_TEXTO(nodo != nullptr, "(nodo) != NULL")) i_destruye_nodo(nodo, 0);
}

// Writes the tree as indented lines. Binary nodes appear as left side, operator and right side, so
// the dump reads in the order of the formula, while functions and brackets come before their
// contents.
void matheq_vuelca_arbol(const i_nodo_t* nodo, u32 nivel, CADENA lineas)
{
    if (!RV_COMPRUEBA_TEXTO(nodo != nullptr, "(nodo) != NULL") ||
        !RV_COMPRUEBA_TEXTO(lineas != nullptr, "(lineas) != NULL"))
        return;
    if (nivel >= 1000) error_interno("num_nivel < 1000", ETIQUETA_MODULO, __LINE__, 0);
    auto hijo = [&](const char* etiqueta, const i_nodo_t* h) {
        if (h == nullptr) return;
        i_linea(lineas, nivel, etiqueta);
        matheq_vuelca_arbol(h, nivel + 1, lineas);
    };
    switch (nodo->token) {
    case i_SUMA_RESTA:
        // Only the unary form has a centre; a sign without one falls through to the checks and
        // output of the binary operators.
        if (nodo->centro != nullptr) {
            i_linea_nodo(lineas, nivel, nodo);
            hijo("| CEN:", nodo->centro);
            break;
        }
        [[fallthrough]];
    case i_OPERADOR: case i_INDICE: case i_FACTOR_BINARIO: case i_FRACCION: case i_FUNCION_BINARIA:
    case i_PRODUCTO_SIN_SIMBOLO:
        RV_COMPRUEBA_TEXTO(nodo->izq != nullptr, "(nodo->izq) != NULL");
        RV_COMPRUEBA_TEXTO(nodo->der != nullptr, "(nodo->der) != NULL");
        RV_COMPRUEBA_TEXTO(nodo->centro == nullptr, "nodo->centro == NULL");
        hijo("| IZQ:", nodo->izq);
        i_linea_nodo(lineas, nivel, nodo);
        hijo("| DER:", nodo->der);
        break;
    case i_ITERADOR:
        if (nodo->izq != nullptr) {
            RV_COMPRUEBA_TEXTO(nodo->izq->token == i_DESDE, "nodo->izq->token == i_DESDE");
            hijo("| DESDE:", nodo->izq);
        }
        hijo("| HASTA:", nodo->der);
        hijo("| EXPRESION:", nodo->centro);
        break;
    case i_DESDE: case i_HASTA:
        if (nodo->centro != nullptr) matheq_vuelca_arbol(nodo->centro, nivel + 1, lineas);
        break;
    case i_ABRE_EXPRESION: case i_CIERRA_EXPRESION: case i_ATOMO:
        i_linea_nodo(lineas, nivel, nodo);
        break;
    case i_ABRE_EXPRESION_GRANDE:
        i_linea_nodo(lineas, nivel, nodo);
        // These checks mirror the shape i_primario builds: the bracket hangs on the outer side of
        // its "left" or "right" node and the inner side stays empty.
        RV_COMPRUEBA_TEXTO(nodo->izq != nullptr && nodo->izq->token == i_ABRE_EXPRESION,
                           "nodo->izq->token == i_ABRE_EXPRESION");
        RV_COMPRUEBA_TEXTO(nodo->der == nullptr, "nodo->der == NULL");
        hijo("| IZQ:", nodo->izq);
        break;
    case i_CIERRA_EXPRESION_GRANDE:
        i_linea_nodo(lineas, nivel, nodo);
        RV_COMPRUEBA_TEXTO(nodo->der != nullptr && nodo->der->token == i_CIERRA_EXPRESION,
                           "nodo->der->token == i_CIERRA_EXPRESION");
        RV_COMPRUEBA_TEXTO(nodo->izq == nullptr, "nodo->izq == NULL");
        hijo("| DER:", nodo->der);
        break;
    case i_FUNCION:
        i_linea_nodo(lineas, nivel, nodo);
        RV_COMPRUEBA_TEXTO(nodo->centro != nullptr, "(nodo->centro) != NULL");
        hijo("| CEN:", nodo->centro);
        break;
    case i_VARIABLE:
        i_linea_nodo(lineas, nivel, nodo);
        if (nodo->centro != nullptr) {
            RV_COMPRUEBA_TEXTO(nodo->centro->token == i_ATOMO, "nodo->centro->token == i_ATOMO");
            i_linea_nodo(lineas, nivel + 1, nodo->centro);
        }
        break;
    case i_NO_TERMINAL:
        i_linea_nodo(lineas, nivel, nodo);
        hijo("| IZQ:", nodo->izq);
        hijo("| CEN:", nodo->centro);
        hijo("| DER:", nodo->der);
        break;
    default:
        error_interno_default_error(0, 0, ETIQUETA_MODULO, __LINE__, 0);
        break;
    }
}

/* ---- Layout and drawing ---- */

namespace {

// Layout kinds, coarser than the tokens. Both passes choose their case through i_tipo, so a node
// is drawn with the same arrangement it was measured with; a new kind needs a case in each pass.
enum {
    i_TIPO_TEXTO = 0,
    i_TIPO_UNARIO = 1,
    i_TIPO_BINARIO = 2,
    i_TIPO_PRODUCTO = 3,
    i_TIPO_FRACCION = 4,
    i_TIPO_AGRUPACION = 5,
    i_TIPO_INDICE = 6,
    i_TIPO_ITERADOR = 7,
    i_TIPO_RAIZ = 8,
    i_TIPO_FUNCION_BINARIA = 9,  // "nroot": laid out as degree, sign and radicand side by side
    i_TIPO_NINGUNO = 10
};

// A box starts at offset 0 with scale 1. ySize is the height of the body alone, and sup and inf
// are what sticks out above and below it, such as indices, so the full height is the sum of the
// three.
i_bloque_t* i_crea_bloque(u32 xSize, u32 ySize, u32 sup, u32 inf)
{
    return new i_bloque_t{0.0, 0.0, 1.0, 1.0, xSize, ySize, sup, inf};
}

// A negative size becomes 0 instead of wrapping round to a huge unsigned number.
u32 i_a_u32(double v)
{
    i32 f = FLOOR(v);
    return f < 0 ? 0u : static_cast<u32>(f);
}

// "from" and "to" nodes have no kind: the iterator cases of both passes step over them to the
// limit in their centre, so they should never arrive here.
u32 i_tipo(const i_nodo_t* n)
{
    switch (n->token) {
    case i_ABRE_EXPRESION: case i_ABRE_EXPRESION_GRANDE: case i_CIERRA_EXPRESION:
    case i_CIERRA_EXPRESION_GRANDE: case i_VARIABLE: case i_ATOMO:
        return i_TIPO_TEXTO;
    case i_SUMA_RESTA:
        return n->centro != nullptr ? i_TIPO_UNARIO : i_TIPO_BINARIO;
    case i_OPERADOR: case i_FACTOR_BINARIO:
        return i_TIPO_BINARIO;
    case i_PRODUCTO_SIN_SIMBOLO:
        return i_TIPO_PRODUCTO;
    case i_FRACCION:
        return i_TIPO_FRACCION;
    case i_NO_TERMINAL:
        return i_TIPO_AGRUPACION;
    case i_INDICE:
        return i_TIPO_INDICE;
    case i_ITERADOR:
        return i_TIPO_ITERADOR;
    case i_FUNCION:
        if (cad_cadenas_iguales_may_o_min(n->texto, "sqrt") == CIERTO) return i_TIPO_RAIZ;
        error_interno("", ETIQUETA_MODULO, __LINE__, 0);
        return i_TIPO_TEXTO;
    case i_FUNCION_BINARIA:
        error_interno_default_error(0, 0, ETIQUETA_MODULO, __LINE__, 0);
        return i_TIPO_FUNCION_BINARIA;
    default:
        error_interno_default_error(0, 0, ETIQUETA_MODULO, __LINE__, 0);
        return i_TIPO_NINGUNO;
    }
}

// The UTF-16 text drawn for a node and its font.
std::u16string i_texto(const i_nodo_t* n, const i_render_t* r, font_t** font)
{
    u32 ind;
    // The choice goes by spelling, not by token class. Names with a percent sign use the formula
    // font, other keywords the symbol font, and text outside the table, such as variables and
    // numbers, is drawn as written.
    if (i_busca_lexico(n->texto, &ind)) {
        *font = i_LEXICO[ind].texto[0] == '%' ? r->font_formula : r->font_simbolos;
        u16 c = i_LEXICO[ind].car_unicode;
        if (!RV_COMPRUEBA_TEXTO(c != 0, "i_LEXICO[ind_token].car_unicode != 0")) return u"";
        // An invisible keyword gives an empty string with the font already set, so it can be
        // measured and drawn like any other.
        return c == 0xFFFF ? std::u16string() : std::u16string(1, static_cast<char16_t>(c));
    }
    *font = r->font_formula;
    char16_t* u = wideconv_a_utf16(wideconv_pagina_ansi(), n->texto);
    std::u16string t = u != nullptr ? std::u16string(u) : std::u16string();
    widestr_nousar_destruye(&u, ETIQUETA_MODULO, __LINE__);
    return t;
}

i_bloque_t* i_bloque_texto(const i_nodo_t* n, const i_render_t* r)
{
    font_t* font = nullptr;
    std::u16string t = i_texto(n, r, &font);
    u32 w = 0, h = 0;
    datgraf_tamanyoTextoConFontW(r->datgraf, font, t.c_str(), &w, &h);
    return i_crea_bloque(w, h, 0, 0);
}

// Sets boxes side by side, each centred on the tallest body. Boxes of 10 by 20 and 30 by 40 give
// one of 40 by 40, with the first at 0, 10 and the second at 10, 0. Parts above and below the
// bodies do not affect the centring; the largest of each is carried to the result.
i_bloque_t* i_une(i_bloque_t* const* miembros, u32 num)
{
    i_bloque_t* b = i_crea_bloque(0, 0, 0, 0);
    for (u32 i = 0; i < num; ++i) {
        b->xSize += miembros[i]->xSize;
        b->ySize = std::max(b->ySize, miembros[i]->ySize);
        b->yParteSuperior = std::max(b->yParteSuperior, miembros[i]->yParteSuperior);
        b->yParteInferior = std::max(b->yParteInferior, miembros[i]->yParteInferior);
    }
    double ancho = 0.0;
    for (u32 i = 0; i < num; ++i) {
        miembros[i]->x += ancho;
        miembros[i]->y += b->ySize / 2.0 - miembros[i]->ySize / 2.0;
        ancho += miembros[i]->xSize;
    }
    return b;
}

// Stacks numerator, bar and denominator, centred on the widest. With no parts sticking out, 30 by
// 20 over a bar of 40 by 4 over 40 by 20 gives a box of 40 by 44: the numerator at x 5, the bar at
// y 20 and the denominator at y 24.
i_bloque_t* i_apila(i_bloque_t* num, i_bloque_t* barra, i_bloque_t* den)
{
    RV_COMPRUEBA_TEXTO(barra->yParteInferior == 0, "bloque_centro->yParteInferior == 0");
    RV_COMPRUEBA_TEXTO(barra->yParteSuperior == 0, "bloque_centro->yParteSuperior == 0");
    u32 alto = num->ySize + num->yParteInferior + barra->ySize + barra->yParteSuperior + barra->yParteInferior +
               den->ySize + den->yParteSuperior;
    i_bloque_t* b = i_crea_bloque(std::max({num->xSize, barra->xSize, den->xSize}), alto, num->yParteSuperior,
                                  den->yParteInferior);
    double mitad = b->xSize / 2.0;
    for (i_bloque_t* m : {num, barra, den}) m->x += mitad - m->xSize / 2.0;
    // Each offset builds on the one before, so the bar has to be placed before the denominator.
    barra->y += num->y + num->ySize + num->yParteInferior;
    den->y += barra->y + barra->ySize;
    return b;
}

// Enlarges a sign to the full height of its expression plus a fifth, and never shrinks it. A sign
// of 20 by 40 beside an expression 50 high gets 50 / 40 * 1.2 = 1.5 and becomes 30 by 60. The
// sizes stored afterwards are the scaled ones, which the placing functions rely on.
void i_escala_simbolo(i_bloque_t* s, const i_bloque_t* e)
{
    double h = static_cast<double>(e->ySize) + e->yParteSuperior + e->yParteInferior;
    if (h > s->ySize && s->ySize > 0) s->escala_x = s->escala_y = h / s->ySize;
    s->escala_x *= 1.2;
    s->escala_y *= 1.2;
    s->xSize = i_a_u32(s->xSize * s->escala_x);
    s->ySize = i_a_u32(s->ySize * s->escala_y);
}

// The numbers follow a numeric keypad: 1, 2 and 3 are below the base from left to right, and 7, 8
// and 9 above it.
u32 i_justificacion(const char* texto)
{
    static const struct { const char* texto; u32 j; } kJust[] = {{"lsub", 1}, {"csub", 2}, {"_", 3},
                                                                 {"lsup", 7}, {"csup", 8}, {"^", 9}};
    for (const auto& j : kJust)
        if (cad_cadenas_iguales_may_o_min(texto, j.texto) == CIERTO) return j.j;
    error_interno("", ETIQUETA_MODULO, __LINE__, 0);
    return 0;
}

i_bloque_t* i_coloca_indice(i_bloque_t* B, i_bloque_t* I, double s, u32 j)
{
    double w = I->xSize * s;
    double H = (static_cast<double>(I->ySize) + I->yParteSuperior + I->yParteInferior) * s;
    double D = (static_cast<double>(I->ySize) + I->yParteInferior) * s;
    switch (j) {
    case 1: B->x += w; I->y += B->ySize; break;
    case 2: I->x += (B->xSize - w) / 2.0; I->y += B->ySize; break;
    case 3: I->x += B->xSize; I->y += B->ySize; break;
    case 7: B->x += w; I->y -= D; break;
    case 8: I->x += (B->xSize - w) / 2.0; I->y -= D; break;
    case 9: I->x += B->xSize; I->y -= D; break;
    default:
        error_interno_default_error(0, 0, ETIQUETA_MODULO, __LINE__, 0);
        return i_crea_bloque(B->xSize, B->ySize, 0, 0);
    }
    u32 ancho;
    if (j == 1 || j == 3 || j == 7 || j == 9) {
        ancho = i_a_u32(B->xSize + w);
    } else {
        RV_COMPRUEBA_TEXTO(j == 2 || j == 8, "justificacion == 2 || justificacion == 8");
        // A centred index does not widen the box, so one wider than its base overhangs on both
        // sides.
        ancho = i_a_u32(B->xSize);
    }
    // The height of the index is recorded outside the body, which stays that of the base. i_une
    // therefore lines up x and its neighbours as if the index were not there.
    if (j <= 3) return i_crea_bloque(ancho, B->ySize, 0, i_a_u32(H));
    RV_COMPRUEBA_TEXTO(j == 7 || j == 8 || j == 9,
                       "justificacion == 7 || justificacion == 8 || justificacion == 9");
    return i_crea_bloque(ancho, B->ySize, i_a_u32(H), 0);
}

// Places the upper limit U, the body E and the lower limit L around the sign S, which
// i_escala_simbolo must already have enlarged. Either limit may be null. They are centred on the
// sign after scaling: a limit 50 wide at 0.6 measures 30, so over a sign 60 wide it starts at x
// 15.
i_bloque_t* i_coloca_iterador(i_bloque_t* S, double s, i_bloque_t* U, i_bloque_t* E, i_bloque_t* L)
{
    RV_COMPRUEBA_TEXTO(E->ySize + E->yParteSuperior + E->yParteInferior < S->ySize,
                       "tamanyo_total_y < bloque_iterador->ySize");
    double alto_sup = 0.0, alto_inf = 0.0;
    if (U != nullptr) {
        U->x += (S->xSize - U->xSize * s) / 2.0;
        U->y -= (static_cast<double>(U->ySize) + U->yParteInferior) * s;
        alto_sup = U->ySize * s;
    }
    if (L != nullptr) {
        L->x += (S->xSize - L->xSize * s) / 2.0;
        L->y += S->ySize;
        alto_inf = L->ySize * s;
    }
    E->x += S->xSize;
    E->y += (static_cast<double>(S->ySize) - E->ySize) / 2.0;
    E->y += E->yParteSuperior / 2.0;
    return i_crea_bloque(i_a_u32(static_cast<double>(S->xSize) + E->xSize), i_a_u32(S->ySize),
                         i_a_u32(alto_sup), i_a_u32(alto_inf));
}

// The radicand begins where the sign ends. The result has the height of the sign and nothing above
// or below, because the sign was scaled to the full height of the radicand.
i_bloque_t* i_coloca_raiz(const i_bloque_t* R, i_bloque_t* E)
{
    E->x += R->xSize;
    E->y += (static_cast<double>(R->ySize) - E->ySize) / 2.0;
    E->y += E->yParteSuperior / 2.0;
    return i_crea_bloque(i_a_u32(static_cast<double>(R->xSize) + E->xSize), i_a_u32(R->ySize), 0, 0);
}

// Lays out a child that must be there: its full box, or NULL (reported) when missing.
i_bloque_t* i_hijo(i_nodo_t* h, i_render_t* r, u32 nivel, const char* condicion)
{
    if (!RV_COMPRUEBA_TEXTO(h != nullptr, condicion)) return nullptr;
    matheq_calcula_bloques(h, r, nivel + 1);
    // The box still belongs to the child. The parent places the child by writing the offset and
    // scale into it, and the drawing pass reads them from there.
    return h->bloque_nodo_mas_hijos;
}

void i_dibuja_texto(const i_nodo_t* n, i_render_t* r)
{
    font_t* font = nullptr;
    std::u16string t = i_texto(n, r, &font);
    datgraf_dibujaTextoConFontW(r->datgraf, font, 0, 0, t.c_str());
}

// Draws the own text at the box: offset and scale, in the order asked.
void i_dibuja_texto_en(const i_nodo_t* n, const i_bloque_t* b, i_render_t* r, bool escala_antes)
{
    if (n == nullptr || b == nullptr) return;
    datgraf_pushMatriz(r->datgraf);
    if (escala_antes) datgraf_setEscala(r->datgraf, b->escala_x, b->escala_y);
    datgraf_setDesplazamiento(r->datgraf, b->x, b->y);
    if (!escala_antes) datgraf_setEscala(r->datgraf, b->escala_x, b->escala_y);
    i_dibuja_texto(n, r);
    datgraf_popMatriz(r->datgraf);
}

// Draws the node at its full box: offset, then the scale when asked.
void i_dibuja_en(const i_nodo_t* n, i_render_t* r, u32 nivel, bool con_escala)
{
    // A child without a box is passed over in silence, since the layout has already reported it.
    if (n == nullptr || n->bloque_nodo_mas_hijos == nullptr) return;
    const i_bloque_t* b = n->bloque_nodo_mas_hijos;
    // Offsets are relative to the parent, so the matrix has to be restored before the next sibling
    // is drawn.
    datgraf_pushMatriz(r->datgraf);
    datgraf_setDesplazamiento(r->datgraf, b->x, b->y);
    if (con_escala) datgraf_setEscala(r->datgraf, b->escala_x, b->escala_y);
    matheq_dibuja_nodo(n, r, nivel + 1);
    datgraf_popMatriz(r->datgraf);
}

// The two brackets of a group, and whether they are the large ones.
bool i_corchetes(i_nodo_t* n, i_nodo_t** abre, i_nodo_t** cierra)
{
    // In a large group the side nodes are the words "left" and "right", and the brackets to be
    // drawn hang one level below them.
    bool grande_izq = n->izq != nullptr && n->izq->token == i_ABRE_EXPRESION_GRANDE;
    bool grande_der = n->der != nullptr && n->der->token == i_CIERRA_EXPRESION_GRANDE;
    RV_COMPRUEBA_TEXTO(grande_izq == grande_der, "son_parentesis_grandes_izq == son_parentesis_grandes_der");
    *abre = grande_izq ? n->izq->izq : n->izq;
    *cierra = grande_der ? n->der->der : n->der;
    return grande_izq && grande_der;
}

}  // namespace

// Works from the leaves up: the children are laid out first and their full boxes then combined.
// Each node ends with two boxes of its own, bloque for its own text or sign and
// bloque_nodo_mas_hijos for the whole subtree.
void matheq_calcula_bloques(i_nodo_t* nodo, i_render_t* r, u32 nivel)
{
    if (!RV_COMPRUEBA_TEXTO(nodo != nullptr, "(nodo) != NULL") ||
        !RV_COMPRUEBA_TEXTO(r != nullptr, "(render) != NULL"))
        return;
    // A second run over the same tree is refused: it would lose the boxes already there, and the
    // placing functions add to the offsets instead of setting them.
    if (!RV_COMPRUEBA_TEXTO(nodo->bloque == nullptr, "nodo->bloque == NULL") ||
        !RV_COMPRUEBA_TEXTO(nodo->bloque_nodo_mas_hijos == nullptr, "nodo->bloque_nodo_mas_hijos == NULL"))
        return;
    RV_COMPRUEBA_TEXTO(nivel < 1000, "num_recursividad < 1000");
    // Products and groups get this box too, although their own text is not drawn, because
    // matheq_dibuja_nodo refuses a node without it.
    nodo->bloque = i_bloque_texto(nodo, r);
    i_bloque_t* completo = nullptr;
    switch (i_tipo(nodo)) {
    case i_TIPO_TEXTO:
        RV_COMPRUEBA_TEXTO(nodo->centro == nullptr, "nodo->centro == NULL");
        RV_COMPRUEBA_TEXTO(nodo->izq == nullptr, "nodo->izq == NULL");
        RV_COMPRUEBA_TEXTO(nodo->der == nullptr, "nodo->der == NULL");
        // Measured again instead of sharing nodo->bloque, because i_destruye_nodo deletes both
        // boxes.
        completo = i_bloque_texto(nodo, r);
        break;
    case i_TIPO_UNARIO: {
        i_bloque_t* op = i_hijo(nodo->centro, r, nivel, "(nodo->centro) != NULL");
        if (op == nullptr) break;
        i_bloque_t* m[] = {nodo->bloque, op};
        completo = i_une(m, 2);
        break;
    }
    case i_TIPO_BINARIO:
    case i_TIPO_FUNCION_BINARIA: {
        i_bloque_t* a = i_hijo(nodo->izq, r, nivel, "(nodo->izq) != NULL");
        i_bloque_t* b = i_hijo(nodo->der, r, nivel, "(nodo->der) != NULL");
        if (a == nullptr || b == nullptr) break;
        i_bloque_t* m[] = {a, nodo->bloque, b};
        completo = i_une(m, 3);
        break;
    }
    case i_TIPO_PRODUCTO: {
        i_bloque_t* a = i_hijo(nodo->izq, r, nivel, "(nodo->izq) != NULL");
        i_bloque_t* b = i_hijo(nodo->der, r, nivel, "(nodo->der) != NULL");
        if (a == nullptr || b == nullptr) break;
        i_bloque_t* m[] = {a, b};
        completo = i_une(m, 2);
        break;
    }
    case i_TIPO_FRACCION: {
        i_bloque_t* num = i_hijo(nodo->izq, r, nivel, "(nodo->izq) != NULL");
        i_bloque_t* den = i_hijo(nodo->der, r, nivel, "(nodo->der) != NULL");
        if (num == nullptr || den == nullptr) break;
        u32 w = std::max(num->xSize, den->xSize);
        i_bloque_t* barra = nodo->bloque;
        // The bar is only stretched, and only in width: one of 40 under a numerator of 100 gets
        // escala_x 2.5 and a width of 100. The test for zero protects the division.
        if (barra->xSize < w && RV_COMPRUEBA_TEXTO(barra->xSize > 0, "nodo->bloque->xSize > 0")) {
            barra->escala_x = static_cast<double>(w) / barra->xSize;
            barra->xSize = w;
        }
        completo = i_apila(num, barra, den);
        break;
    }
    case i_TIPO_AGRUPACION: {
        if (!RV_COMPRUEBA_TEXTO(nodo->centro != nullptr, "(nodo->centro) != NULL") ||
            !RV_COMPRUEBA_TEXTO(nodo->izq != nullptr, "(nodo->izq) != NULL") ||
            !RV_COMPRUEBA_TEXTO(nodo->der != nullptr, "(nodo->der) != NULL"))
            break;
        i_nodo_t *abre, *cierra;
        bool grande = i_corchetes(nodo, &abre, &cierra);
        i_bloque_t* ba = i_hijo(abre, r, nivel, "(bloque_abre) != NULL");
        i_bloque_t* bc = i_hijo(nodo->centro, r, nivel, "(nodo->centro) != NULL");
        i_bloque_t* bz = i_hijo(cierra, r, nivel, "(bloque_cierra) != NULL");
        if (ba == nullptr || bc == nullptr || bz == nullptr || abre->bloque == nullptr || cierra->bloque == nullptr)
            break;
        // From here on the brackets' own boxes are used, not their full ones: they are stretched
        // and placed here, and the drawing of a group reads these same boxes.
        i_bloque_t* oa = abre->bloque;
        i_bloque_t* oz = cierra->bloque;
        if (grande && oa->ySize < bc->ySize && oa->ySize > 0) {
            // Large brackets grow in height only: 40 beside contents of 100 gives a scale of 2.5.
            // The closing bracket copies the values of the opening one, so both come out equally
            // tall.
            oa->escala_y = static_cast<double>(bc->ySize) / oa->ySize;
            oa->ySize = i_a_u32(oa->ySize * oa->escala_y);
            oz->escala_y = oa->escala_y;
            oz->ySize = oa->ySize;
        }
        i_bloque_t* m[] = {oa, bc, oz};
        completo = i_une(m, 3);
        break;
    }
    case i_TIPO_INDICE: {
        i_bloque_t* base = i_hijo(nodo->izq, r, nivel, "(nodo->izq) != NULL");
        i_bloque_t* ind = i_hijo(nodo->der, r, nivel, "(nodo->der) != NULL");
        if (base == nullptr || ind == nullptr) break;
        // The scale is stored for the drawing pass, while the sizes in the box stay unscaled; this
        // is why i_coloca_indice receives the factor separately.
        ind->escala_x = ind->escala_y = r->escala_indice;
        completo = i_coloca_indice(base, ind, r->escala_indice, i_justificacion(nodo->texto));
        break;
    }
    case i_TIPO_ITERADOR: {
        i_bloque_t* inf = nullptr;
        i_bloque_t* sup = nullptr;
        if (nodo->izq != nullptr) {
            // The limit lies two levels below the iterator, under the "from" node, hence the extra
            // level in the count.
            inf = i_hijo(nodo->izq->centro, r, nivel + 1, "(desde->centro) != NULL");
            if (inf != nullptr) inf->escala_x = inf->escala_y = r->escala_indice;
        }
        i_bloque_t* e = i_hijo(nodo->centro, r, nivel, "(nodo->centro) != NULL");
        if (nodo->der != nullptr) {
            sup = i_hijo(nodo->der->centro, r, nivel + 1, "(hasta->centro) != NULL");
            if (sup != nullptr) sup->escala_x = sup->escala_y = r->escala_indice;
        }
        if (e == nullptr) break;
        // The sign has to grow before anything is placed, since the limits and the body are
        // positioned from its enlarged size.
        i_escala_simbolo(nodo->bloque, e);
        completo = i_coloca_iterador(nodo->bloque, r->escala_indice, sup, e, inf);
        break;
    }
    case i_TIPO_RAIZ: {
        i_bloque_t* e = i_hijo(nodo->centro, r, nivel, "(nodo->centro) != NULL");
        if (e == nullptr) break;
        i_escala_simbolo(nodo->bloque, e);
        completo = i_coloca_raiz(nodo->bloque, e);
        break;
    }
    default:
        break;
    }
    // A node that could not be laid out still gets a full box, so its parent can be.
    nodo->bloque_nodo_mas_hijos = completo != nullptr ? completo : i_bloque_texto(nodo, r);
}

// Repeats the layout case by case, drawing each node with the origin at the top left of its body.
// The boxes are only read, so the same tree could be drawn again.
void matheq_dibuja_nodo(const i_nodo_t* nodo, i_render_t* r, u32 nivel)
{
    if (!RV_COMPRUEBA_TEXTO(nodo != nullptr, "(nodo) != NULL") ||
        !RV_COMPRUEBA_TEXTO(r != nullptr, "(render) != NULL") ||
        !RV_COMPRUEBA_TEXTO(nodo->bloque != nullptr, "(nodo->bloque) != NULL"))
        return;
    RV_COMPRUEBA_TEXTO(nivel < 1000, "num_recursividad < 1000");
    switch (i_tipo(nodo)) {
    case i_TIPO_TEXTO:
        i_dibuja_texto(nodo, r);
        break;
    case i_TIPO_UNARIO:
        i_dibuja_texto_en(nodo, nodo->bloque, r, true);
        i_dibuja_en(nodo->centro, r, nivel, false);
        break;
    case i_TIPO_BINARIO:
    case i_TIPO_FRACCION:
    case i_TIPO_FUNCION_BINARIA:
        i_dibuja_en(nodo->izq, r, nivel, false);
        // Scaling before moving changes nothing for these kinds. A stretched bar is as wide as the
        // whole fraction, so its x is 0, and its vertical scale stays 1; the other operators are
        // not scaled at all.
        i_dibuja_texto_en(nodo, nodo->bloque, r, true);
        i_dibuja_en(nodo->der, r, nivel, false);
        break;
    case i_TIPO_PRODUCTO:
        i_dibuja_en(nodo->izq, r, nivel, false);
        i_dibuja_en(nodo->der, r, nivel, false);
        break;
    case i_TIPO_AGRUPACION: {
        if (nodo->izq == nullptr || nodo->der == nullptr) break;
        i_nodo_t *abre, *cierra;
        // i_corchetes only reads the node; the cast is there because it takes and hands out
        // non-const pointers.
        i_corchetes(const_cast<i_nodo_t*>(nodo), &abre, &cierra);
        if (abre != nullptr) i_dibuja_texto_en(abre, abre->bloque, r, false);
        i_dibuja_en(nodo->centro, r, nivel, false);
        if (cierra != nullptr) i_dibuja_texto_en(cierra, cierra->bloque, r, false);
        break;
    }
    case i_TIPO_INDICE:
        i_dibuja_en(nodo->izq, r, nivel, false);
        i_dibuja_en(nodo->der, r, nivel, true);
        break;
    case i_TIPO_ITERADOR:
        if (nodo->der != nullptr) i_dibuja_en(nodo->der->centro, r, nivel + 1, true);
        if (nodo->izq != nullptr) i_dibuja_en(nodo->izq->centro, r, nivel + 1, true);
        i_dibuja_en(nodo->centro, r, nivel, true);
        i_dibuja_texto_en(nodo, nodo->bloque, r, false);
        break;
    case i_TIPO_RAIZ: {
        i_dibuja_texto_en(nodo, nodo->bloque, r, false);
        // The line over the radicand runs from the end of the sign to the full width: with a sign
        // 30 wide in a box of 130, from 30 to 130.
        u32 completo = nodo->bloque_nodo_mas_hijos != nullptr ? nodo->bloque_nodo_mas_hijos->xSize : 0;
        datgraf_setAnchoPlumaPixels(r->datgraf, 2);
        datgraf_dibujaLinea(r->datgraf, static_cast<i32>(nodo->bloque->xSize), static_cast<i32>(r->y_raya_raiz),
                            static_cast<i32>(completo), static_cast<i32>(r->y_raya_raiz));
        // The pen returns to width 1 before the radicand is drawn, so the thicker line stays
        // limited to this root.
        datgraf_setAnchoPlumaPixels(r->datgraf, 1);
        i_dibuja_en(nodo->centro, r, nivel, true);
        break;
    }
    default:
        break;
    }
}

namespace {

// Deletes only the struct. The context and both fonts must have been released through its fields
// beforehand, which leaves those null and satisfies the checks.
void i_destruye_render(i_render_t** render)
{
    RV_COMPRUEBA_TEXTO((*render)->datgraf == nullptr, "(*render)->datgraf == NULL");
    RV_COMPRUEBA_TEXTO((*render)->font_formula == nullptr, "(*render)->font_formula == NULL");
    RV_COMPRUEBA_TEXTO((*render)->font_simbolos == nullptr, "(*render)->font_simbolos == NULL");
    delete *render;
    *render = nullptr;
}

HENHMETAFILE i_dibuja_imagen(i_nodo_t* raiz)
{
    datgraf_t* dg = dgrafwin_abreEnhMetaFile_con_rectangulo_cliping(-1000, -1000, 1000, 1000);
    datgraf_setTintaRGB(dg, 0);
    datgraf_setFondoRGB(dg, 0);
    // The letter size is fixed in points and converted with the resolution of this context, so it
    // follows the device the metafile refers to.
    u32 alto = cnvresol_convierte_puntos_a_pixels(36, datgraf_resolucion_ppp(dg));
    font_t* formula = datgraf_creaFont(dg, "Times New Roman", alto);
    font_t* simbolos = datgraf_creaFont(dg, "OpenSymbol", alto);
    // Indices and limits are drawn at 0.6 of the surrounding size. The matrices nest, so an index
    // on an index ends at 0.36.
    i_render_t* r = new i_render_t{dg, formula, simbolos, 7, 0.6};
    matheq_calcula_bloques(raiz, r, 0);
    matheq_dibuja_nodo(raiz, r, 0);
    datgraf_setTintaRGB(dg, 0xFF);
    datgraf_setFondoRGB(dg, 0xFF);
    // This circle stays in the finished picture, at the point from which the root node is laid
    // out.
    datgraf_dibujaCirculo(dg, 0, 0, 6, CIERTO);
    // The fonts are released through the context, so they must go before the metafile is closed;
    // closing it then yields the handle that is returned.
    datgraf_destruyeFont(dg, &r->font_formula);
    datgraf_destruyeFont(dg, &r->font_simbolos);
    HENHMETAFILE mf = dgrafwin_cierraEnhMetaFile(&r->datgraf);
    i_destruye_render(&r);
    return mf;
}

void i_anade_volcado(const char* formula, const i_nodo_t* raiz)
{
    CADENA lineas = arr_CreaCADENA(0);
    arr_AppendCADENA(lineas, "Expresion:");
    arr_AppendCADENA(lineas, formula);
    matheq_vuelca_arbol(raiz, 0, lineas);
    arr_AppendCADENA(lineas, "FIN EXPRESION ------------------------");
    char16_t* ruta = fichconf_ruta_fichero_en_dir_temporal(u"c:\\debug_arbol.txt");
    // Without a path the dump is dropped, and the lines are still released below.
    if (ruta != nullptr) lc_Anade_Array_FicheroTxt_u(lineas, ruta);
    widestr_nousar_destruye(&ruta, ETIQUETA_MODULO, __LINE__);
    arr_DestruyeCADENA(&lineas);
}

}  // namespace

// Writes imagen only on success. When the formula cannot be read it returns FALSO and leaves the
// reason in error_opc, if one was given. A null formula is treated as an empty one and fails with
// the message for an empty expression.
extern "C" u16 matheq_se_dibuja_ecuacion(const char* formula, HENHMETAFILE* imagen, char** error_opc)
{
    if (!RV_COMPRUEBA_TEXTO(imagen != nullptr, "(imagen) != NULL")) return FALSO;
    char* preparada = matheq_prepara(formula);
    i_nodo_t* raiz = nullptr;
    if (matheq_parse(preparada, &raiz, error_opc) != CIERTO) {
        ravostr_destruye(&preparada);
        return FALSO;
    }
    i_anade_volcado(formula != nullptr ? formula : "", raiz);
    *imagen = i_dibuja_imagen(raiz);
    // The tree holds the boxes that the drawing reads, so it is freed only once the metafile is
    // finished.
    matheq_destruye_arbol(&raiz);
    ravostr_destruye(&preparada);
    return CIERTO;
}
