/*
 * Checks the shortening of codes to a common length, where codes that share the same base receive
 * lower-case letter references to tell them apart. The helper sorts the codes, calls the
 * shortening and copies the result out, so cases can be written as plain string lists. The
 * reference sequence itself is tested first, since the shortened codes are built on it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abrevcod.h"
#include "captura.h"
#include "ravostr.h"
#include "tolvano.h"

namespace {

using Textos = std::vector<std::string>;

// The result follows the sorted order of the codes, not the order given. Strings are copied out
// before both arrays are freed.
Textos abrevia(const Textos& codigos, u16 tam)
{
    acadorde_t* ordenados = acadorde_crea();
    for (const auto& c : codigos)
        acadorde_anade(ordenados, c.c_str());
    CADENA cortos = abrevcod_abrevia_codigos(ordenados, tam);
    Textos r;
    for (u32 i = 0; i < arr_NumElemsCADENA(cortos); ++i)
        r.push_back(arr_GetCADENA(cortos, i));
    arr_DestruyeCADENA(&cortos);
    acadorde_destruye(&ordenados);
    return r;
}

}  // namespace

TEST(AbrevcodReferencias, LowerCaseReferencesCountLikeColumnNames)
{
    // There is no zero digit, so lengths fill up in turn: 26 one-letter references take 0 to 25,
    // 676 two-letter ones take 26 to 701, and 702 starts "aaa". The last case is the largest u32.
    const struct {
        u32 indice;
        const char* texto;
    } casos[] = {{0, "a"},     {1, "b"},      {25, "z"},      {26, "aa"},       {27, "ab"},
                 {51, "az"},   {52, "ba"},    {701, "zz"},    {702, "aaa"},     {18277, "zzz"},
                 {18278, "aaaa"}, {4294967295u, "mwlqkwv"}};
    for (const auto& c : casos) {
        char* r = ravoref_referencia_minusculas(c.indice);
        EXPECT_STREQ(r, c.texto) << c.indice;
        ravostr_destruye(&r);
    }
}

TEST(AbrevcodCodigos, RunsSharingABaseGetReferences)
{
    CapturaInformes captura;
    struct Caso {
        Textos codigos;
        u16 tam;
        Textos cortos;
    };
    // A base that occurs once gets no reference. With length 3, EHA010 and EHA020 share EHA and
    // become EHAa and EHAb, while EHL010 is alone and becomes plain EHL. Equal codes still get
    // different references.
    const Caso casos[] = {
        {{"A1", "A2", "B7"}, 1, {"Aa", "Ab", "B"}},
        {{"B7", "A2", "A1"}, 1, {"Aa", "Ab", "B"}},  // taken in sorted order
        {{"A1", "B2", "C3"}, 1, {"A", "B", "C"}},
        {{"X"}, 3, {"X"}},
        {{"EHA010", "EHA020", "EHL010", "EHU", "EHU010"}, 3, {"EHAa", "EHAb", "EHL", "EHUa", "EHUb"}},
        {{"AB", "AB", "AC"}, 2, {"ABa", "ABb", "AC"}},
        {{"abc", "abd", "abe"}, 9, {"abc", "abd", "abe"}},
        {{"A", "AB"}, 2, {"Aa", "Ab"}},  // a code shorter than the length is its own base
    };
    for (const auto& c : casos)
        EXPECT_EQ(abrevia(c.codigos, c.tam), c.cortos) << c.codigos.front() << " / " << c.tam;
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(AbrevcodCodigos, LongRunsGoOnToTwoLetterReferences)
{
    Textos codigos;
    // K100 to K127 share the base K. The first 26 use up a to z, so the 27th continues with aa.
    for (int i = 0; i < 28; ++i)
        codigos.push_back("K" + std::to_string(100 + i));
    const Textos cortos = abrevia(codigos, 1);
    ASSERT_EQ(cortos.size(), 28u);
    EXPECT_EQ(cortos[0], "Ka");
    EXPECT_EQ(cortos[25], "Kz");
    EXPECT_EQ(cortos[26], "Kaa");
    EXPECT_EQ(cortos[27], "Kab");
}

TEST(AbrevcodCodigos, EmptyOrMissingArraysGiveAnEmptyResult)
{
    CapturaInformes captura;
    EXPECT_TRUE(abrevia({}, 2).empty());
    EXPECT_TRUE(captura.vacia());
    CADENA r = abrevcod_abrevia_codigos(nullptr, 2);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(arr_NumElemsCADENA(r), 0u);
    EXPECT_TRUE(captura.contiene("(codigos) != NULL"));
    arr_DestruyeCADENA(&r);

    captura.limpia();
    // A zero length is reported but still yields a result: bare references with no base before
    // them.
    EXPECT_EQ(abrevia({"A1", "B2"}, 0), (Textos{"a", "b"}));  // every code shares the empty base
    EXPECT_TRUE(captura.contiene("tam_codigo_comun > 0"));
}
