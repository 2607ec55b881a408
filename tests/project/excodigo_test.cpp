// Budget-code grammar by example: the character rules, the one-character
// codes, the builders and the order of their reports, the full-code checks and
// the parent-child check, each with the exact texts it reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "captura.h"
#include "excodigo.h"
#include "ravostr.h"

namespace {

constexpr const char* ETIQUETA = "excodigo.c (TOLVANO2.DLL)";

// Reports are compared with these texts character by character. LONGITUD_CODIGO is the same for
// chapter, subchapter and section, so only its place in the list tells which part failed.
const std::string LETRA = "letra >= 'A' && letra <= 'Z'";
const std::string DIGITO = "numero >= '0' && numero <= '9'";
const std::string LONGITUD_CODIGO = "cad_longitud_cadena(codigo) == 1";
const std::string LONGITUD_PARTIDA = "cad_longitud_cadena(NumerosPartida) == 3";
const std::string COMBINACION = "combinacion[i] >= 'a' && combinacion[i] <= 'z'";
const std::string PREFIJO = "cad_es_subcadena_inicial(codigo_hijo, codigo_padre) == CIERTO";

using Informes = std::vector<std::string>;

// The condition texts reported, in order; each report must carry the module's tag.
Informes condiciones(const CapturaInformes& captura)
{
    // Repeats are kept, so two wrong letters in one code give two entries. The checks on tag and
    // kind use EXPECT, which lets the full list come back even when one fails.
    Informes r;
    for (const InformeCapturado& i : captura.informes()) {
        EXPECT_EQ(i.etiqueta, ETIQUETA) << i.condicion;
        EXPECT_EQ(i.tipo, RVASSERT_ERROR_INTERNO) << i.condicion;
        r.push_back(i.condicion);
    }
    return r;
}

// Takes over a built code.
std::string tomado(char* s)
{
    // Copies the text before the string is destroyed. A null result becomes "<NULL>", which keeps
    // it apart from an empty code and avoids building a std::string from null.
    std::string r = s != nullptr ? s : "<NULL>";
    ravostr_destruye(&s);
    return r;
}

}  // namespace

TEST(CodigosCaracteres, ChapterAndLetterRules)
{
    // The chapter rule takes '0' besides A to Z; the rule shared by subchapter and section takes
    // the letters only.
    struct Caso {
        char c;
        bool capitulo_valido;
        bool letra_valida;
    };
    // '@' and '[' are the ASCII neighbours of 'A' and 'Z' and catch a range that is one too wide;
    // '1' and '9' show that accepting '0' does not open the rule to other digits. '\xC1' is
    // negative where char is signed and must fail too.
    const Caso casos[] = {
        {'0', true, false}, {'A', true, true},   {'M', true, true},    {'Z', true, true},
        {'a', false, false}, {'z', false, false}, {'1', false, false},  {'9', false, false},
        {'@', false, false}, {'[', false, false}, {'\0', false, false}, {' ', false, false},
        {'\xC1', false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string("char code ") + std::to_string(static_cast<unsigned char>(c.c)));
        {
            CapturaInformes captura;
            // The character comes back unchanged even when it breaks the rule: the function
            // reports, it does not correct.
            EXPECT_EQ(excodigo_capitulo(c.c), c.c);
            EXPECT_EQ(condiciones(captura), c.capitulo_valido ? Informes{} : Informes{LETRA});
        }
        for (char (*regla)(char) : {excodigo_subcapitulo, excodigo_apartado}) {
            CapturaInformes captura;
            EXPECT_EQ(regla(c.c), c.c);
            EXPECT_EQ(condiciones(captura), c.letra_valida ? Informes{} : Informes{LETRA});
        }
    }
}

TEST(CodigosCaracteres, LetterOfAOneCharacterCode)
{
    struct Caso {
        const char* codigo;
        char letra;
        Informes capitulo;
        Informes letra_regla;
    };
    // The first character is judged even if the length is wrong: "0A" gives the length report
    // alone as a chapter, but length and letter at the other levels. An empty code fails both
    // checks, its first character being the terminator. Null gives one report, skips the rest and
    // returns '\0'.
    const Caso casos[] = {
        {"A", 'A', {}, {}},
        {"0", '0', {}, {LETRA}},
        {"b", 'b', {LETRA}, {LETRA}},
        {"AB", 'A', {LONGITUD_CODIGO}, {LONGITUD_CODIGO}},
        {"0A", '0', {LONGITUD_CODIGO}, {LONGITUD_CODIGO, LETRA}},
        {"", '\0', {LONGITUD_CODIGO, LETRA}, {LONGITUD_CODIGO, LETRA}},
        {nullptr, '\0', {"(codigo) != NULL"}, {"(codigo) != NULL"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo != nullptr ? c.codigo : "NULL");
        {
            CapturaInformes captura;
            EXPECT_EQ(excodigo_get_LetraCapitulo(c.codigo), c.letra);
            EXPECT_EQ(condiciones(captura), c.capitulo);
        }
        for (char (*lee)(const char*) : {excodigo_get_LetraSubcapitulo, excodigo_get_LetraApartado}) {
            CapturaInformes captura;
            EXPECT_EQ(lee(c.codigo), c.letra);
            EXPECT_EQ(condiciones(captura), c.letra_regla);
        }
    }
}

TEST(CodigosConstruccion, CharacterBuildersCheckNothing)
{
    // One capture spans all the calls. "0b" and "12#" break the letter rules tested above and
    // still pass without a report, so a caller that needs valid codes has to check the characters
    // itself.
    CapturaInformes captura;
    EXPECT_EQ(tomado(excodigo_codigoCapitulo('A')), "A");
    EXPECT_EQ(tomado(excodigo_codigoCapitulo('0')), "0");
    EXPECT_EQ(tomado(excodigo_codigoSubcapitulo('0', 'b')), "0b");
    EXPECT_EQ(tomado(excodigo_codigoApartado('A', 'B', 'C')), "ABC");
    EXPECT_EQ(tomado(excodigo_codigoApartado('1', '2', '#')), "12#");
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(CodigosConstruccion, FullCodeBuildersOfEachLevel)
{
    CapturaInformes captura;
    EXPECT_EQ(tomado(excodigo_codigo_completo_capitulo("B")), "B");
    EXPECT_EQ(tomado(excodigo_codigo_completo_capitulo("0")), "0");
    EXPECT_EQ(tomado(excodigo_codigo_completo_subcapitulo("0", "C")), "0C");
    EXPECT_EQ(tomado(excodigo_codigo_completo_apartado("B", "C", "D")), "BCD");
    EXPECT_EQ(tomado(excodigo_codigo_completo_partida("B", "C", "D", "012")), "BCD012");
    EXPECT_EQ(tomado(excodigo_codigo_completo_combinacion_partida("B", "C", "D", "012", "ab")), "BCD012ab");
    EXPECT_EQ(tomado(excodigo_codigo_completo_combinacion_partida("B", "C", "D", "012", "")), "BCD012");
    EXPECT_EQ(tomado(excodigo_codigo_completo_combinacion_partida("Z", "Z", "Z", "999", "abcxyz")), "ZZZ999abcxyz");
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

// Every part is checked in argument order; the code is built whatever the checks found.
TEST(CodigosConstruccion, FaultyPartsAreReportedInOrderAndStillBuilt)
{
    struct Caso {
        const char* nombre;
        const char* partes[5];
        std::string codigo;
        Informes informes;
    };
    // "1234a" fails on length alone: digits are checked in the first three places, so its 'a' goes
    // unreported. In "every part wrong", "a" fails the letter, "BB" the length, "" both, "x2" the
    // length and, for 'x', the digit, and "_" the combination: seven reports. Null parts give one
    // report each and add nothing to the code.
    const Caso casos[] = {
        {"subchapter 0", {"A", "0", "B", "123", "x"}, "A0B123x", {LETRA}},
        {"section 0", {"A", "B", "0", "123", "x"}, "AB0123x", {LETRA}},
        {"item 01a", {"B", "C", "D", "01a", ""}, "BCD01a", {DIGITO}},
        {"short item", {"B", "C", "D", "1", ""}, "BCD1", {LONGITUD_PARTIDA}},
        {"empty item", {"B", "C", "D", "", ""}, "BCD", {LONGITUD_PARTIDA}},
        {"long item", {"B", "C", "D", "1234a", ""}, "BCD1234a", {LONGITUD_PARTIDA}},
        {"short item with a letter", {"B", "C", "D", "x", ""}, "BCDx", {LONGITUD_PARTIDA, DIGITO}},
        {"combination", {"B", "C", "D", "012", "aB1c"}, "BCD012aB1c", {COMBINACION, COMBINACION}},
        {"every part wrong",
         {"a", "BB", "", "x2", "_"},
         "aBBx2_",
         {LETRA, LONGITUD_CODIGO, LONGITUD_CODIGO, LETRA, LONGITUD_PARTIDA, DIGITO, COMBINACION}},
        {"missing parts",
         {nullptr, "C", nullptr, nullptr, nullptr},
         "C",
         {"(codigo) != NULL", "(codigo) != NULL", "(NumerosPartida) != NULL", "(combinacion) != NULL"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CapturaInformes captura;
        const char* const* p = c.partes;
        EXPECT_EQ(tomado(excodigo_codigo_completo_combinacion_partida(p[0], p[1], p[2], p[3], p[4])), c.codigo);
        EXPECT_EQ(condiciones(captura), c.informes);
    }
}

TEST(CodigosConstruccion, CombinationReportsCarryTheCombination)
{
    CapturaInformes captura;
    tomado(excodigo_codigo_completo_combinacion_partida("A", "B", "C", "001", "aZ9"));
    // ASSERT stops the test on a wrong count, because with no reports the loop would pass without
    // checking anything. 'Z' and '9' fail one by one, and each report carries the whole
    // combination.
    ASSERT_EQ(captura.cuenta(COMBINACION), 2u) << captura.resumen();
    for (const InformeCapturado& i : captura.informes())
        EXPECT_EQ(i.detalle, "aZ9");
}

// The shorter builders run the checks of their own parts only.
TEST(CodigosConstruccion, ShorterBuildersCheckTheirOwnParts)
{
    // The builder comes in as a function pointer so that it runs once the capture exists; a code
    // built by the caller would have made its reports before that. The lambdas capture nothing, as
    // conversion to a function pointer requires.
    auto caso = [](const char* nombre, char* (*construye)(), std::string codigo, Informes informes) {
        CapturaInformes captura;
        std::string obtenido = tomado(construye());
        EXPECT_EQ(obtenido, codigo) << nombre;
        EXPECT_EQ(condiciones(captura), informes) << nombre;
    };
    caso("chapter a", [] { return excodigo_codigo_completo_capitulo("a"); }, "a", {LETRA});
    caso("chapter AB", [] { return excodigo_codigo_completo_capitulo("AB"); }, "AB", {LONGITUD_CODIGO});
    // A null chapter gives an empty code, not a null result, which tomado would have turned into
    // "<NULL>".
    caso("chapter NULL", [] { return excodigo_codigo_completo_capitulo(nullptr); }, "", {"(codigo) != NULL"});
    // '0' is valid as chapter but not as subchapter, hence one report for two equal characters.
    caso("subchapter 00", [] { return excodigo_codigo_completo_subcapitulo("0", "0"); }, "00", {LETRA});
    caso("section lower", [] { return excodigo_codigo_completo_apartado("A", "b", "c"); }, "Abc", {LETRA, LETRA});
    caso("item 12", [] { return excodigo_codigo_completo_partida("A", "B", "C", "12"); }, "ABC12",
         {LONGITUD_PARTIDA});
    caso("item 1x3", [] { return excodigo_codigo_completo_partida("A", "B", "C", "1x3"); }, "ABC1x3", {DIGITO});
}

TEST(CodigosComprobacion, FullSubchapterAndSectionCodes)
{
    const std::string LONGITUD_SUB = "cad_longitud_cadena(codigo_completo_subcapitulo) == 2";
    const std::string LONGITUD_APA = "cad_longitud_cadena(codigo_completo_apartado) == 3";
    struct Caso {
        const char* codigo;
        Informes subcapitulo;
        Informes apartado;
    };
    // These checks are looser than the builders: '0' passes in second place too, so "A0" is
    // accepted. Characters are checked up to the level's length or the end of the code: as a
    // subchapter "0#a" gives the length and the '#', and its 'a' counts only for the section. An
    // empty code fails on length alone.
    const Caso casos[] = {
        {"A0", {}, {LONGITUD_APA}},
        {"AB", {}, {LONGITUD_APA}},
        {"00", {}, {LONGITUD_APA}},
        {"a1", {LETRA, LETRA}, {LONGITUD_APA, LETRA, LETRA}},
        {"A", {LONGITUD_SUB}, {LONGITUD_APA}},
        {"", {LONGITUD_SUB}, {LONGITUD_APA}},
        {"A0Z", {LONGITUD_SUB}, {}},
        {"AbC", {LONGITUD_SUB, LETRA}, {LETRA}},
        {"ABCD", {LONGITUD_SUB}, {LONGITUD_APA}},
        {"0#a", {LONGITUD_SUB, LETRA}, {LETRA, LETRA}},
        {nullptr, {"(codigo_completo_subcapitulo) != NULL"}, {"(codigo_completo_apartado) != NULL"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo != nullptr ? c.codigo : "NULL");
        {
            CapturaInformes captura;
            excodigo_comprueba_codigo_completo_subcapitulo(c.codigo);
            EXPECT_EQ(condiciones(captura), c.subcapitulo);
        }
        {
            CapturaInformes captura;
            excodigo_comprueba_codigo_completo_apartado(c.codigo);
            EXPECT_EQ(condiciones(captura), c.apartado);
        }
    }
}

TEST(CodigosComprobacion, ParentAndChild)
{
    // The parent's length picks the rule: one character needs a child of two, two need a child of
    // three, and any other parent must have three and a child of at least six, such as three
    // letters and three digits.
    const std::string HIJO_2 = "longitud_hijo == 2";
    const std::string HIJO_3 = "longitud_hijo == 3";
    const std::string HIJO_6 = "longitud_hijo >= 6";
    const std::string PADRE_3 = "longitud_padre == 3";
    struct Caso {
        const char* padre;
        const char* hijo;
        Informes informes;
    };
    // Length and prefix are checked separately, so "AB" with "AC" fails both. "ABC012" is refused
    // as a parent although its child starts with it. An empty parent falls under the last rule and
    // gives two length reports but no prefix report, as an empty text begins every text. With a
    // null on either side, only the nulls are reported.
    const Caso casos[] = {
        {"A", "AB", {}},
        {"AB", "ABC", {}},
        {"ABC", "ABC012", {}},
        {"ABC", "ABC012a", {}},
        {"ABC", "ABC012abcd", {}},
        {"A", "ABC", {HIJO_2}},
        {"A", "A", {HIJO_2}},
        {"A", "BC", {PREFIJO}},
        {"AB", "AC", {HIJO_3, PREFIJO}},
        {"AB", "ABCD", {HIJO_3}},
        {"ABC", "ABC01", {HIJO_6}},
        {"ABC", "ABD012", {PREFIJO}},
        {"ABCD", "ABCD012", {PADRE_3}},
        {"ABC012", "ABC012a", {PADRE_3}},
        {"", "AB", {PADRE_3, HIJO_6}},
        {"ABC", "", {HIJO_6, PREFIJO}},
        {nullptr, "AB", {"(codigo_padre) != NULL"}},
        {"A", nullptr, {"(codigo_hijo) != NULL"}},
        {nullptr, nullptr, {"(codigo_padre) != NULL", "(codigo_hijo) != NULL"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.padre != nullptr ? c.padre : "NULL") + " / " +
                     (c.hijo != nullptr ? c.hijo : "NULL"));
        CapturaInformes captura;
        excodigo_comprueba_es_padre(c.padre, c.hijo);
        EXPECT_EQ(condiciones(captura), c.informes);
    }
}
