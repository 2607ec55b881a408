/*
 * Builds a small set of combinations from lists of options instead of their full product. One way
 * keeps the chosen options apart, as a list per combination, and reuses short lists in a cycle;
 * the other two join the values into one array and pick options evenly when a maximum limits the
 * count. The options are copied before they go into a result, so the input lists stay as they
 * were.
 */
#include "combired.h"

#include <algorithm>

#include "rvassert.h"

#define ETIQUETA_MODULO "combired.c (TOLVANO2.DLL)"

namespace {

// new: copy of an option; a missing one is reported and taken as empty.
ArrayULong i_copia_opcion(ArrayULong opcion)
{
    if (!RV_COMPRUEBA_TEXTO(opcion != nullptr, "(opcion) != NULL"))
        return arr_CreaULong(0);
    return arulong_copia(opcion);
}

// new: the values of a followed by those of b.
ArrayULong i_une(ArrayULong a, ArrayULong b)
{
    // The concatenation changes its first argument, so it works on a copy and leaves a intact for
    // the next combinations.
    ArrayULong union_ab = i_copia_opcion(a);
    if (RV_COMPRUEBA_TEXTO(b != nullptr, "(opcion) != NULL"))
        arulong_concatena(union_ab, b);
    return union_ab;
}

ArrayULong i_opcion(PunteroConTipo posibilidades, u32 i)
{
    return static_cast<ArrayULong>(arr_GetPunteroConTipo(posibilidades, i));
}

// The option that combination i of k takes from a list of n: spread evenly.
u32 i_reparto(u32 i, u32 n, u32 k)
{
    // The product is taken in 64 bits so that it cannot overflow. As i is below k, the result is
    // below n. With n = 5 and k = 3 it gives 0, 1, 3; with n = 2 and k = 5 it gives 0, 0, 0, 1, 1.
    return static_cast<u32>(static_cast<u64>(i) * n / k);
}

}  // namespace

extern "C" {

// Gives as many combinations as the longest selector has options, so each option appears at least
// once. Selectors with 3 and 2 options give the index pairs (0,0), (1,1), (2,0).
PunteroConTipo combired_combinacion_reducida_separados(PunteroConTipo selectores)
{
    PunteroConTipo combinaciones = arr_CreaPunteroConTipo(0);
    const u32 num_selectores = arr_NumElemsPuntero(selectores);
    if (!RV_COMPRUEBA_TEXTO(num_selectores > 0, "num_selectores > 0"))
        return combinaciones;
    u32 m = 0;
    for (u32 s = 0; s < num_selectores; ++s) {
        const u32 num_posib_selector =
            arr_NumElemsPuntero(static_cast<PunteroConTipo>(arr_GetPunteroConTipo(selectores, s)));
        // A selector without options has nothing to give to any combination.
        if (!RV_COMPRUEBA_TEXTO(num_posib_selector > 0, "num_posib_selector > 0"))
            return combinaciones;
        m = std::max(m, num_posib_selector);
    }
    for (u32 i = 0; i < m; ++i) {
        PunteroConTipo combinacion = arr_CreaPunteroConTipo(0);
        for (u32 s = 0; s < num_selectores; ++s) {
            auto selector = static_cast<PunteroConTipo>(arr_GetPunteroConTipo(selectores, s));
            const u32 n = arr_NumElemsPuntero(selector);
            // The remainder makes a short selector start again from its first option.
            arr_AppendPunteroConTipo(combinacion, i_copia_opcion(i_opcion(selector, i % n)));
        }
        arr_AppendPunteroConTipo(combinaciones, combinacion);
    }
    return combinaciones;
}

PunteroConTipo combired_combinacion_reducida_unidos(PunteroConTipo posib1, PunteroConTipo posib2, u32 maximo)
{
    PunteroConTipo combinaciones = arr_CreaPunteroConTipo(0);
    const u32 num_posib1 = arr_NumElemsPuntero(posib1);
    const u32 num_posib2 = arr_NumElemsPuntero(posib2);
    // Both checks are made before the test, so two empty lists are both reported.
    const bool hay1 = RV_COMPRUEBA_TEXTO(num_posib1 > 0, "num_posib1 > 0");
    const bool hay2 = RV_COMPRUEBA_TEXTO(num_posib2 > 0, "num_posib2 > 0");
    if (!hay1 || !hay2)
        return combinaciones;
    // If maximo does not cut the count, every option of both lists is used. Lists of 5 and 2 with
    // maximo 3 give k = 3 and the pairs (0,0), (1,0), (3,1). A maximo of 0 gives an empty result,
    // and i_reparto is then not called with k = 0.
    const u32 k = std::min(std::max(num_posib1, num_posib2), maximo);
    for (u32 i = 0; i < k; ++i)
        arr_AppendPunteroConTipo(combinaciones, i_une(i_opcion(posib1, i_reparto(i, num_posib1, k)),
                                                      i_opcion(posib2, i_reparto(i, num_posib2, k))));
    return combinaciones;
}

// Joins base with one option at a time. If maximo is at least the number of options, each is used
// once and in order; otherwise a spread sample is taken, such as options 0, 1 and 3 of 5 for a
// maximo of 3.
PunteroConTipo combired_variaciones_posibles(ArrayULong base, PunteroConTipo posib, u32 maximo)
{
    PunteroConTipo combinaciones = arr_CreaPunteroConTipo(0);
    if (!RV_COMPRUEBA_TEXTO(base != nullptr, "(base) != NULL"))
        return combinaciones;
    const u32 num_posib2 = arr_NumElemsPuntero(posib);
    if (!RV_COMPRUEBA_TEXTO(num_posib2 > 0, "num_posib2 > 0"))
        return combinaciones;
    const u32 k = std::min(maximo, num_posib2);
    for (u32 i = 0; i < k; ++i)
        arr_AppendPunteroConTipo(combinaciones, i_une(base, i_opcion(posib, i_reparto(i, num_posib2, k))));
    return combinaciones;
}

}  // extern "C"
