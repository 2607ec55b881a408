// Images from resources: the loader asks the supplier for its descriptor and
// copies the bytes; a faulty supplier or argument gives the error image.
#include <gtest/gtest.h>

#include <string>

#include "captura.h"
#include "ravoio.h"
#include "widgetry.h"

namespace {

// Passed to the loader as the caller's label and expected back unchanged in the reports.
constexpr const char* TAG = "prueba.c (TOLVANO2.DLL)";

const u8 BYTES[6] = {0, 0, 1, 0, 0, 0};
// Suppliers hand over its address, so it must outlive their return; a local variable would not.
// They share it, and each one that uses it fills it again.
imagen_recurso_t g_descriptor;

void proveedor_bueno(imagen_peticion_recurso_t* p)
{
    g_descriptor = {BYTES, sizeof BYTES, 0};
    p->reservado = 0;
    p->recurso = &g_descriptor;
}

// Leaves the request as it came, and the loader reports the descriptor as NULL.
void proveedor_vacio(imagen_peticion_recurso_t*) {}

// Gives a descriptor that is present but has size 0, which the loader reports under the same
// condition as a NULL one.
void proveedor_sin_bytes(imagen_peticion_recurso_t* p)
{
    g_descriptor = {BYTES, 0, 0};
    p->recurso = &g_descriptor;
}

TEST(RecursosDeImagen, CopiaLosBytesDelDescriptor)
{
    CapturaInformes captura;
    imagen_t* imagen = imagen_nousar_carga_recurso(proveedor_bueno, 0, TAG, 10, u"7");
    ASSERT_NE(imagen, nullptr);
    EXPECT_EQ(imagen_get_tipo(imagen), IMAGEN_ICO);
    const fichmem* f = imagen_dameFichMem(imagen);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->tam, sizeof BYTES);
    // A different address shows that the image holds its own copy and does not point into the
    // supplier's bytes.
    EXPECT_NE(static_cast<const void*>(f->buffer), static_cast<const void*>(BYTES));
    EXPECT_EQ(std::u16string(imagen_ultima_clave_recurso()), u"7");
    imagen_destruye(&imagen);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(RecursosDeImagen, ProveedorOArgumentosErroneos)
{
    struct Caso {
        imagen_proveedor_recurso_t proveedor;
        const char16_t* clave;
        const char* condicion;
    } casos[] = {
        {nullptr, u"1", "(proveedor) != NULL"},
        {proveedor_bueno, nullptr, "(clave) != NULL"},
        {proveedor_vacio, u"1", "(peticion.recurso) != NULL"},
        {proveedor_sin_bytes, u"1", "(peticion.recurso) != NULL"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.condicion);
        CapturaInformes captura;
        imagen_t* imagen = imagen_nousar_carga_recurso(c.proveedor, 0, TAG, 20, c.clave);
        // Failure still gives an image that must be destroyed, not NULL.
        ASSERT_NE(imagen, nullptr);
        // Starting from 9 shows that the zeros are written by the call.
        u32 ancho = 9, alto = 9;
        imagen_getDimension(imagen, &ancho, &alto);
        EXPECT_EQ(ancho, 0u);
        EXPECT_EQ(alto, 0u);
        imagen_destruye(&imagen);
        ASSERT_EQ(captura.cuenta(), 1u) << captura.resumen();
        EXPECT_EQ(captura.informes()[0].condicion, c.condicion);
        EXPECT_EQ(captura.informes()[0].etiqueta, TAG);
        // The line is the argument given to the loader, 20, not a position in the loader's own
        // source.
        EXPECT_EQ(captura.informes()[0].linea, 20);
    }
}

}  // namespace
