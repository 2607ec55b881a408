/*
 * Checks the compare-and-assign functions, which store a new value in a variable and raise a
 * change flag when the value differs. One flag can therefore gather changes over several calls,
 * because equal values never clear it. Plain values run through a shared table of before and after
 * states, while strings and arrays have tests of their own for ownership and replacement. Null
 * arguments must be reported and leave both the variable and the flag untouched.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "arrays_prueba.h"
#include "captura.h"
#include "compasig.h"
#include "ravostr.h"

namespace {

// One call with the state before and after it. The flag is listed on both sides because its
// earlier value matters when the values are equal.
template <class T>
struct Caso {
    T nuevo;
    T antes;
    u16 bandera_antes;
    T despues;
    u16 bandera_despues;
};

// Callers name T themselves, since it cannot be deduced from a braced list.
template <class T, class F>
void comprueba(const std::vector<Caso<T>>& casos, F funcion)
{
    for (const auto& c : casos) {
        // Works on copies, because the function writes through both addresses and the table must
        // stay usable for the messages.
        T variable = c.antes;
        u16 bandera = c.bandera_antes;
        funcion(c.nuevo, &variable, &bandera);
        EXPECT_EQ(variable, c.despues) << c.nuevo << " over " << c.antes;
        EXPECT_EQ(bandera, c.bandera_despues) << c.nuevo << " over " << c.antes;
    }
}

ArrayBOOL bools(const std::vector<bool_t>& v)
{
    ArrayBOOL a = arr_CreaBOOL(0);
    for (bool_t b : v)
        arr_AppendBOOL(a, b);
    return a;
}

}  // namespace

TEST(CompasigValores, AssignsAndRaisesTheFlagOnlyOnAChange)
{
    CapturaInformes captura;
    // The flag is only ever raised: equal values leave it as it was, 0 or 1.
    comprueba<u16>({{1, 0, 0, 1, 1}, {1, 1, 0, 1, 0}, {1, 1, 1, 1, 1}, {0, 1, 0, 0, 1}, {65535, 65535, 0, 65535, 0}},
                   cmp_compara_y_asigna_bool);
    comprueba<u16>({{7, 3, 0, 7, 1}, {7, 7, 0, 7, 0}, {7, 7, 1, 7, 1}, {65535, 0, 1, 65535, 1}},
                   cmp_compara_y_asigna_ushort);
    comprueba<i32>({{-5, 5, 0, -5, 1}, {-5, -5, 0, -5, 0}, {2147483647, -2147483647 - 1, 0, 2147483647, 1}},
                   cmp_compara_y_asigna_int);
    comprueba<u32>({{4294967295u, 0, 0, 4294967295u, 1}, {9, 9, 1, 9, 1}, {9, 9, 0, 9, 0}},
                   cmp_compara_y_asigna_ulong);
    // Exact equality, no tolerance.
    comprueba<double>({{1.0, 1.0, 0, 1.0, 0}, {1.0, 1.0 + 1e-15, 0, 1.0, 1}, {-0.0, 0.0, 0, -0.0, 0}},
                      cmp_compara_y_asigna_double);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(CompasigValores, NaNNeverEqualsSoItIsAlwaysAssigned)
{
    // Old and new are both NaN, yet the flag rises because NaN compares unequal even to itself.
    // The same rule is why the result is checked with isnan and not by equality.
    double variable = std::nan("");
    u16 bandera = 0;
    cmp_compara_y_asigna_double(std::nan(""), &variable, &bandera);
    EXPECT_EQ(bandera, 1);
    EXPECT_TRUE(std::isnan(variable));
}

TEST(CompasigValores, MissingAddressesAreReportedForEveryForm)
{
    CapturaInformes captura;
    u16 u = 0;
    i32 i = 0;
    u32 l = 0;
    double d = 0;
    char* s = nullptr;
    // First the variable is missing in each of the six forms, and the shared flag must stay 0. In
    // the second group the flag is missing, and the variables must keep their zeros: a change that
    // cannot be signalled is not made.
    cmp_compara_y_asigna_bool(1, nullptr, &u);
    cmp_compara_y_asigna_ushort(1, nullptr, &u);
    cmp_compara_y_asigna_int(1, nullptr, &u);
    cmp_compara_y_asigna_ulong(1, nullptr, &u);
    cmp_compara_y_asigna_double(1, nullptr, &u);
    cmp_compara_y_asigna_cadena("x", nullptr, &u);
    EXPECT_EQ(captura.cuenta("(valorDef) != NULL"), 6u);
    EXPECT_EQ(u, 0);
    cmp_compara_y_asigna_bool(1, &u, nullptr);
    cmp_compara_y_asigna_ushort(1, &u, nullptr);
    cmp_compara_y_asigna_int(1, &i, nullptr);
    cmp_compara_y_asigna_ulong(1, &l, nullptr);
    cmp_compara_y_asigna_double(1, &d, nullptr);
    cmp_compara_y_asigna_cadena("x", &s, nullptr);
    EXPECT_EQ(captura.cuenta("(cambios) != NULL"), 6u);
    // A single sum covers the four numeric variables: each starts at zero and was offered 1, so a
    // stray write would show.
    EXPECT_EQ(u + i + l + d, 0);
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(captura.informes()[0].etiqueta, "compasig.c (TOLVANO2.DLL)");
}

TEST(CompasigCadenas, EqualTextKeepsTheStringOtherTextReplacesIt)
{
    CapturaInformes captura;
    char* s = cad_copia_cadena("Hormigón");
    // Remembers the address, so that the next check can tell a kept string from one replaced by an
    // equal copy.
    char* original = s;
    u16 bandera = 0;
    cmp_compara_y_asigna_cadena("Hormigón", &s, &bandera);
    EXPECT_EQ(s, original);
    EXPECT_EQ(bandera, 0);

    cmp_compara_y_asigna_cadena("hormigón", &s, &bandera);  // with case
    EXPECT_STREQ(s, "hormigón");
    EXPECT_EQ(bandera, 1);

    // NULL is a value too, on either side.
    bandera = 0;
    // Assigning null releases the held string and counts as a change. Null again is equal and
    // leaves the flag at 0, but null and the empty string are different values.
    cmp_compara_y_asigna_cadena(nullptr, &s, &bandera);
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(bandera, 1);
    bandera = 0;
    cmp_compara_y_asigna_cadena(nullptr, &s, &bandera);
    EXPECT_EQ(bandera, 0);
    cmp_compara_y_asigna_cadena("", &s, &bandera);
    EXPECT_STREQ(s, "");
    EXPECT_EQ(bandera, 1);

    // A new value taken from inside the old string survives its release.
    char* largo = cad_copia_cadena("prefijo-sufijo");
    bandera = 0;
    // Offset 8 skips "prefijo-", so the source lies in the very string being replaced. The copy
    // has to be made before the old string is released, or it would read freed memory.
    cmp_compara_y_asigna_cadena(largo + 8, &largo, &bandera);
    EXPECT_STREQ(largo, "sufijo");
    EXPECT_EQ(bandera, 1);
    ravostr_destruye(&largo);
    ravostr_destruye(&s);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(CompasigArrays, BooleanArraysAreReplacedWhenTheyDiffer)
{
    CapturaInformes captura;
    struct CasoArray {
        std::vector<bool_t> nuevo, antes;
        u16 bandera;
    };
    // Arrays differ by content or by length, and an empty one is an ordinary value: emptying a
    // filled array and filling an empty one are both changes.
    const CasoArray casos[] = {
        {{1, 0, 1}, {1, 0, 1}, 0}, {{1, 0, 1}, {1, 0}, 1}, {{}, {1}, 1}, {{0}, {}, 1}, {{}, {}, 0},
    };
    for (const auto& c : casos) {
        ArrayBOOL nuevo = bools(c.nuevo);
        ArrayBOOL def = bools(c.antes);
        u16 bandera = 0;
        // The target is passed as the array itself, not its address, so its contents are replaced
        // in place and the caller's pointer stays valid.
        cmp_compara_y_asigna_array_bools(nuevo, def, &bandera);
        EXPECT_EQ(bandera, c.bandera);
        // Holds in both outcomes: either the arrays were equal already or the target has been
        // given the new elements.
        EXPECT_EQ(arr_SonIgualesBOOL(nuevo, def), CIERTO);
        EXPECT_EQ(arr_NumElemsBOOL(nuevo), c.nuevo.size());  // the source is left as it was
        arr_DestruyeBOOL(&nuevo);
        arr_DestruyeBOOL(&def);
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(CompasigArrays, DoubleArraysCompareWithTheTolerance)
{
    CapturaInformes captura;
    struct CasoArray {
        std::vector<double> nuevo, antes;
        double tolerancia;
        u16 bandera;
        std::vector<double> despues;
    };
    // The difference is 0.0005. A tolerance of 1e-3 accepts it and the target keeps its old
    // 1.0005, not the new 1.0, while 1e-4 rejects it and the values are replaced. A different
    // length is a change however wide the tolerance.
    const CasoArray casos[] = {
        {{1.0, 2.0}, {1.0005, 2.0}, 1e-3, 0, {1.0005, 2.0}},
        {{1.0, 2.0}, {1.0005, 2.0}, 1e-4, 1, {1.0, 2.0}},
        {{1.0}, {1.0, 2.0}, 1., 1, {1.0}},
        {{}, {}, 0., 0, {}},
    };
    for (const auto& c : casos) {
        ArrayDouble nuevo = array_double(c.nuevo);
        ArrayDouble def = array_double(c.antes);
        u16 bandera = 0;
        cmp_compara_y_asigna_array_dobles(nuevo, def, c.tolerancia, &bandera);
        EXPECT_EQ(bandera, c.bandera);
        EXPECT_EQ(valores_double(def), c.despues);
        arr_DestruyeDouble(&nuevo);
        arr_DestruyeDouble(&def);
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(CompasigArrays, AnArrayAssignedToItselfIsKept)
{
    // NaN would make an element by element comparison find a difference, and refilling the target
    // would then destroy its own source. Passing the same array twice must therefore count as no
    // change.
    ArrayDouble a = array_double({std::nan(""), 1.0});
    u16 bandera = 0;
    cmp_compara_y_asigna_array_dobles(a, a, 0., &bandera);
    EXPECT_EQ(arr_NumElemsDouble(a), 2u);
    EXPECT_EQ(bandera, 0);
    arr_DestruyeDouble(&a);
}

TEST(CompasigArrays, MissingArraysAreReported)
{
    CapturaInformes captura;
    ArrayBOOL b = bools({1});
    ArrayDouble d = array_double({1.0});
    u16 bandera = 0;
    cmp_compara_y_asigna_array_bools(b, nullptr, &bandera);
    cmp_compara_y_asigna_array_dobles(d, nullptr, 0., &bandera);
    EXPECT_EQ(captura.cuenta("(arrayDef) != NULL"), 2u);
    // Source and target are valid here, so the missing flag is the one thing to report.
    cmp_compara_y_asigna_array_bools(b, b, nullptr);
    cmp_compara_y_asigna_array_dobles(d, d, 0., nullptr);
    EXPECT_EQ(captura.cuenta("(cambios) != NULL"), 2u);
    cmp_compara_y_asigna_array_bools(nullptr, b, &bandera);
    cmp_compara_y_asigna_array_dobles(nullptr, d, 0., &bandera);
    EXPECT_EQ(captura.cuenta("(array) != NULL"), 2u);
    EXPECT_EQ(bandera, 0);
    // After the six refused calls both arrays still have their element. A null source in
    // particular must not empty the target.
    EXPECT_EQ(arr_NumElemsBOOL(b), 1u);
    EXPECT_EQ(arr_NumElemsDouble(d), 1u);
    arr_DestruyeBOOL(&b);
    arr_DestruyeDouble(&d);
}
