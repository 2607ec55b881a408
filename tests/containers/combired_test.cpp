/*
 * Checks reduced combinations, which pair options so that they take turns instead of forming the
 * full product. Lists of numbers are turned into pointer arrays of options, passed to the
 * functions, and read back into vectors while the results are freed. Inputs stay owned by the test
 * and results are owned by whoever receives them, so the two are released by different paths.
 * Empty or null input is expected to give an empty result and a report, except for a null option
 * inside a list, which counts as empty.
 */
#include <gtest/gtest.h>

#include <vector>

#include "arrays_prueba.h"
#include "captura.h"
#include "combired.h"

namespace {

using Opcion = std::vector<u32>;
using Lista = std::vector<Opcion>;

// Adapts the typed release to the callback form the pointer array needs, which passes the address
// of each element.
void destruye_opcion(void** p)
{
    arr_DestruyeULong(reinterpret_cast<ArrayULong*>(p));
}

// A pointer array of new options, freed with them.
struct Opciones {
    // Owns both the pointer array and the options in it. Tests lend it to the functions and must
    // keep this object alive for as long as another array points at it.
    PunteroConTipo a;
    explicit Opciones(const Lista& l) : a(arr_CreaPunteroConTipo(0))
    {
        for (const auto& o : l)
            arr_AppendPunteroConTipo(a, array_ulong(o));
    }
    ~Opciones() { arr_DestruyeEstructurasConTipo(&a, destruye_opcion); }
    // A copy would hold the same array, and both destructors would free it.
    Opciones(const Opciones&) = delete;
    Opciones& operator=(const Opciones&) = delete;
};

// Reads a result of options and frees it.
Lista toma(PunteroConTipo r)
{
    Lista l;
    for (u32 i = 0; i < arr_NumElemsPuntero(r); ++i)
        l.push_back(valores_ulong(static_cast<ArrayULong>(arr_GetPunteroConTipo(r, i))));
    // The values are already copied into vectors, so the options can go together with the array
    // that holds them.
    arr_DestruyeEstructurasConTipo(&r, destruye_opcion);
    return l;
}

// A combination is itself a pointer array, so its options are freed first through the nested
// callback, then the array.
void destruye_combinacion(void** p)
{
    arr_DestruyeEstructurasConTipo(reinterpret_cast<PunteroConTipo*>(p), destruye_opcion);
}

// Reads a result of combinations (each a list of options) and frees it.
std::vector<Lista> toma_combinaciones(PunteroConTipo r)
{
    std::vector<Lista> c;
    for (u32 i = 0; i < arr_NumElemsPuntero(r); ++i) {
        auto comb = static_cast<PunteroConTipo>(arr_GetPunteroConTipo(r, i));
        Lista l;
        for (u32 s = 0; s < arr_NumElemsPuntero(comb); ++s)
            l.push_back(valores_ulong(static_cast<ArrayULong>(arr_GetPunteroConTipo(comb, s))));
        c.push_back(l);
    }
    arr_DestruyeEstructurasConTipo(&r, destruye_combinacion);
    return c;
}

}  // namespace

TEST(CombiredSeparados, EachCombinationCyclesThroughEverySelector)
{
    CapturaInformes captura;
    struct Caso {
        std::vector<Lista> selectores;
        std::vector<Lista> esperadas;
    };
    // There are as many combinations as the longest selector has options, and shorter selectors
    // start again from their first. With two and three options the third combination pairs {10}
    // again with {22}. An option without values, as in the last case, is valid and adds an empty
    // list, unlike a selector without options.
    const Caso casos[] = {
        {{{{10}, {11}}, {{20}, {21}, {22}}},
         {{{10}, {20}}, {{11}, {21}}, {{10}, {22}}}},
        {{{{1, 2}}}, {{{1, 2}}}},
        {{{{7}}, {{8}, {9}}, {{}}}, {{{7}, {8}, {}}, {{7}, {9}, {}}}},
    };
    for (const auto& c : casos) {
        std::vector<Opciones*> sel;
        PunteroConTipo selectores = arr_CreaPunteroConTipo(0);
        for (const auto& s : c.selectores) {
            // Held by pointer because the type cannot be copied into a vector, and it must outlive
            // the call that reads its array.
            sel.push_back(new Opciones(s));
            arr_AppendPunteroConTipo(selectores, sel.back()->a);
        }
        EXPECT_EQ(toma_combinaciones(combired_combinacion_reducida_separados(selectores)), c.esperadas);
        // No callback is given, because the selectors belong to the objects deleted next. Freeing
        // them here as well would release them twice.
        arr_DestruyeEstructurasConTipo(&selectores, nullptr);
        for (auto* s : sel)
            delete s;
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(CombiredSeparados, NoSelectorsOrAnEmptySelectorGiveAnEmptyResult)
{
    CapturaInformes captura;
    PunteroConTipo vacio = arr_CreaPunteroConTipo(0);
    // An empty array and a null one are treated alike: each gives an empty result and one report.
    EXPECT_TRUE(toma_combinaciones(combired_combinacion_reducida_separados(vacio)).empty());
    EXPECT_TRUE(toma_combinaciones(combired_combinacion_reducida_separados(nullptr)).empty());
    EXPECT_EQ(captura.cuenta("num_selectores > 0"), 2u);

    Opciones con(Lista{{1}, {2}});
    Opciones sin(Lista{});
    PunteroConTipo selectores = arr_CreaPunteroConTipo(0);
    arr_AppendPunteroConTipo(selectores, con.a);
    arr_AppendPunteroConTipo(selectores, sin.a);
    // One usable selector is not enough: with an empty and a null one beside it, no combination is
    // made.
    arr_AppendPunteroConTipo(selectores, nullptr);
    EXPECT_TRUE(toma_combinaciones(combired_combinacion_reducida_separados(selectores)).empty());
    EXPECT_TRUE(captura.contiene("num_posib_selector > 0"));
    arr_DestruyeEstructurasConTipo(&selectores, nullptr);
    arr_DestruyeEstructurasConTipo(&vacio, nullptr);
}

TEST(CombiredUnidos, OptionsOfBothListsAreSpreadEvenly)
{
    CapturaInformes captura;
    struct Caso {
        Lista a, b;
        u32 maximo;
        Lista esperadas;
    };
    // The number of results is the length of the longer list, limited by the maximum. Choices are
    // spread over each list, as in position i * size / results rounded down: limited to 2 results,
    // four options give positions 0 and 2, hence 10 and 12. A maximum of 0 gives nothing and is
    // not a fault, so no report is expected.
    const Caso casos[] = {
        {{{0}, {1}}, {{10}, {11}, {12}, {13}}, 10, {{0, 10}, {0, 11}, {1, 12}, {1, 13}}},
        {{{0}, {1}}, {{10}, {11}, {12}, {13}}, 0, {}},
        {{{0}, {1}}, {{10}, {11}, {12}, {13}}, 2, {{0, 10}, {1, 12}}},
        {{{0}, {1}, {2}}, {{10, 20}}, 5, {{0, 10, 20}, {1, 10, 20}, {2, 10, 20}}},
        {{{}}, {{5}}, 1, {{5}}},
    };
    for (const auto& c : casos) {
        Opciones a(c.a), b(c.b);
        EXPECT_EQ(toma(combired_combinacion_reducida_unidos(a.a, b.a, c.maximo)), c.esperadas) << c.maximo;
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(CombiredUnidos, AnEmptyListIsReported)
{
    CapturaInformes captura;
    Opciones a(Lista{{1}}), vacia(Lista{});
    EXPECT_TRUE(toma(combired_combinacion_reducida_unidos(vacia.a, a.a, 5)).empty());
    EXPECT_TRUE(captura.contiene("num_posib1 > 0"));
    EXPECT_TRUE(toma(combired_combinacion_reducida_unidos(a.a, nullptr, 5)).empty());
    EXPECT_TRUE(captura.contiene("num_posib2 > 0"));
}

TEST(CombiredVariaciones, TheBaseIsFollowedByEachChosenOption)
{
    CapturaInformes captura;
    struct Caso {
        Opcion base;
        Lista posib;
        u32 maximo;
        Lista esperadas;
    };
    // The limit spreads choices here too: two results out of four options take positions 0 and 2,
    // giving 7 and 9 rather than the first two. An empty base leaves the option by itself.
    const Caso casos[] = {
        {{1, 2}, {{7}, {8}, {9}}, 10, {{1, 2, 7}, {1, 2, 8}, {1, 2, 9}}},
        {{1}, {{7}, {8}, {9}, {10}}, 2, {{1, 7}, {1, 9}}},
        {{}, {{7, 8}}, 3, {{7, 8}}},
        {{1}, {{7}}, 0, {}},
    };
    for (const auto& c : casos) {
        ArrayULong base = array_ulong(c.base);
        Opciones posib(c.posib);
        EXPECT_EQ(toma(combired_variaciones_posibles(base, posib.a, c.maximo)), c.esperadas);
        // The results must be built from copies, since the base is still the caller's and has to
        // keep its values.
        EXPECT_EQ(valores_ulong(base), c.base);
        arr_DestruyeULong(&base);
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();

    Opciones posib(Lista{{7}});
    // A null base is refused even though there are options to use, whereas an empty base is
    // accepted above.
    EXPECT_TRUE(toma(combired_variaciones_posibles(nullptr, posib.a, 5)).empty());
    EXPECT_TRUE(captura.contiene("(base) != NULL"));
    ArrayULong base = array_ulong({1});
    Opciones vacia(Lista{});
    EXPECT_TRUE(toma(combired_variaciones_posibles(base, vacia.a, 5)).empty());
    EXPECT_TRUE(captura.contiene("num_posib2 > 0"));
    arr_DestruyeULong(&base);
}

TEST(CombiredVariaciones, MissingOptionsInsideAListAreReportedAndTakenAsEmpty)
{
    CapturaInformes captura;
    ArrayULong base = array_ulong({1});
    // Built by hand because the helper type creates a real array for each option and so cannot
    // hold a null one.
    PunteroConTipo posib = arr_CreaPunteroConTipo(0);
    arr_AppendPunteroConTipo(posib, nullptr);
    // The null option adds no values, so the variation is the base alone, and it still counts as
    // one result.
    EXPECT_EQ(toma(combired_variaciones_posibles(base, posib, 5)), (Lista{{1}}));
    EXPECT_TRUE(captura.contiene("(opcion) != NULL"));
    arr_DestruyeEstructurasConTipo(&posib, nullptr);
    arr_DestruyeULong(&base);
}
