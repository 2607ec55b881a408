/*
 * Checks the line-type list kept in a pointer array: entries are added by name, looked up by name
 * and read back by index to confirm order and replacement. Each test builds its own array holder,
 * which frees the array and its elements on leaving scope. Rejected calls are observed through a
 * capture object, whose reports are counted and compared with the expected condition text.
 */
#include <gtest/gtest.h>

#include <string>

#include "captura.h"
#include "dxfutil.h"

namespace {

// Adapts the typed destructor to the void** callback that the array's destroy function takes.
void destruye_tipo(void** tipo)
{
    tipolin_destruye(reinterpret_cast<tipolin_t**>(tipo));
}

struct Tipos {
    PunteroConTipo arr = arr_CreaPunteroConTipo(0);
    ~Tipos() { arr_DestruyeEstructurasConTipo(&arr, destruye_tipo); }
    // Expects i below the element count, so the tests assert the count before reading names.
    std::u16string nombre(u32 i) const { return tipolin_nombre(arr_GetPunteroST(arr, i, tipolin_t)); }
};

TEST(TiposDeLinea, NewNamesAreAppendedInOrder)
{
    Tipos t;
    dxfutil_anade_tipo_linea_u(t.arr, u"CONTINUA", 0, 0);
    dxfutil_anade_tipo_linea_u(t.arr, u"TRAZOS", 1.0, 0.5);
    dxfutil_anade_tipo_linea_u(t.arr, u"trazos", 2.0, 1.0);  // names keep their case
    ASSERT_EQ(arr_NumElemsPuntero(t.arr), 3u);
    EXPECT_EQ(t.nombre(0), u"CONTINUA");
    EXPECT_EQ(t.nombre(1), u"TRAZOS");
    EXPECT_EQ(t.nombre(2), u"trazos");
    const tipolin_t* trazos = dxfutil_dame_tipo_linea_const_u(t.arr, u"TRAZOS");
    ASSERT_NE(trazos, nullptr);
    EXPECT_EQ(tipolin_trazo(trazos), 1.0);
    EXPECT_EQ(tipolin_hueco(trazos), 0.5);
}

// The replaced element is destroyed (ASan would show it leak) and the new one
// takes its index.
TEST(TiposDeLinea, ANameAlreadyThereIsReplacedInPlace)
{
    Tipos t;
    dxfutil_anade_tipo_linea_u(t.arr, u"A", 1, 1);
    dxfutil_anade_tipo_linea_u(t.arr, u"B", 2, 2);
    dxfutil_anade_tipo_linea_u(t.arr, u"C", 3, 3);
    dxfutil_anade_tipo_linea_u(t.arr, u"B", 5, 6);
    ASSERT_EQ(arr_NumElemsPuntero(t.arr), 3u);
    EXPECT_EQ(t.nombre(1), u"B");
    // Taken by index, so the lookup on the next line must return this very element and not just
    // one with equal values.
    const tipolin_t* b = arr_GetPunteroST(t.arr, 1, tipolin_t);
    EXPECT_EQ(dxfutil_dame_tipo_linea_const_u(t.arr, u"B"), b);
    EXPECT_EQ(tipolin_trazo(b), 5.0);
    EXPECT_EQ(tipolin_hueco(b), 6.0);
}

TEST(TiposDeLinea, MissingNamesAndBadArgumentsAreReported)
{
    Tipos t;
    dxfutil_anade_tipo_linea_u(t.arr, u"A", 1, 1);
    struct Caso {
        const char* nombre;
        PunteroConTipo arr;
        const char16_t* tipo;
        const char* condicion;
    } casos[] = {
        {"missing name", t.arr, u"Z", "posicion != ULONG_MAX"},
        {"other case", t.arr, u"a", "posicion != ULONG_MAX"},
        {"NULL array", nullptr, u"A", "(tipos) != NULL"},
        {"NULL name", t.arr, nullptr, "(nombre) != NULL"},
    };
    for (const auto& c : casos) {
        // A new capture for each case restarts the count, so exactly one report belongs to each
        // lookup.
        CapturaInformes captura;
        EXPECT_EQ(dxfutil_dame_tipo_linea_const_u(c.arr, c.tipo), nullptr) << c.nombre;
        ASSERT_EQ(captura.cuenta(), 1u) << c.nombre;
        EXPECT_EQ(captura.informes()[0].condicion, c.condicion) << c.nombre;
        EXPECT_EQ(captura.informes()[0].etiqueta, "dxfutil.c (TOLVANO2.DLL)");
    }
    CapturaInformes captura;
    dxfutil_anade_tipo_linea_u(nullptr, u"A", 0, 0);
    dxfutil_anade_tipo_linea_u(t.arr, nullptr, 0, 0);
    EXPECT_EQ(captura.cuenta(), 2u);
    // Still the single "A": neither rejected call added an element.
    EXPECT_EQ(arr_NumElemsPuntero(t.arr), 1u);
}

}  // namespace
