// Component library: images from resources (imagen_nousar_carga_recurso), copied from what a supplier hands.
#include <cstdint>
#include <string>

#include "rvassert.h"
#include "widgetry_int.h"

#define ETIQUETA_MODULO "widgetry"

using namespace widgetry_int;

namespace {

std::u16string g_ultima_clave_recurso;
bool g_hay_clave_recurso = false;

}  // namespace

extern "C" {

imagen_t* imagen_nousar_carga_recurso(imagen_proveedor_recurso_t proveedor, u32 /*opciones*/, const char* etiqueta,
                                      int linea, const char16_t* clave)
{
    const char* tag = etiqueta != nullptr ? etiqueta : ETIQUETA_MODULO;
    if (proveedor == nullptr || clave == nullptr) {
        error_interno(proveedor == nullptr ? "(proveedor) != NULL" : "(clave) != NULL", tag, linea, 0);
        return imagen_dame_imagen_erronea();
    }
    imagen_peticion_recurso_t peticion = {0, nullptr};
    proveedor(&peticion);
    const imagen_recurso_t* recurso = peticion.recurso;
    if (recurso == nullptr || recurso->bytes == nullptr || recurso->num_bytes == 0 ||
        recurso->num_bytes > UINT32_MAX) {
        error_interno("(peticion.recurso) != NULL", tag, linea, 0);
        return imagen_dame_imagen_erronea();
    }
    g_ultima_clave_recurso = clave;
    g_hay_clave_recurso = true;
    return nueva_imagen(fichmem_crea(recurso->bytes, static_cast<u32>(recurso->num_bytes)), IMAGEN_ICO);
}

const char16_t* imagen_ultima_clave_recurso(void)
{
    return g_hay_clave_recurso ? g_ultima_clave_recurso.c_str() : nullptr;
}

}  // extern "C"
