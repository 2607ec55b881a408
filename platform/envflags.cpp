#include "envflags.h"

#include <cstdlib>
#include <cstring>

#include "rvassert.h"

#define ETIQUETA_MODULO "envflags"

namespace {

bool nombre_valido(const char* nombre, int linea)
{
    if (nombre == nullptr) {
        error_interno("(nombre) != NULL", ETIQUETA_MODULO, linea, 0);
        return false;
    }
    if (nombre[0] == '\0') {
        error_interno("nombre[0] != '\\0'", ETIQUETA_MODULO, linea, 0);
        return false;
    }
    // No variable's name holds '=': getenv would match "A=B" against the value of A.
    if (std::strchr(nombre, '=') != nullptr) {
        error_interno("strchr(nombre, '=') == NULL", ETIQUETA_MODULO, linea, 0);
        return false;
    }
    return true;
}

}  // namespace

extern "C" {

const char* env_valor(const char* nombre)
{
    if (!nombre_valido(nombre, __LINE__))
        return nullptr;
    return std::getenv(nombre);
}

bool_t env_esta_definida(const char* nombre)
{
    if (!nombre_valido(nombre, __LINE__))
        return FALSO;
    // getenv tells an empty value ("") from an absent variable (NULL).
    return std::getenv(nombre) != nullptr ? CIERTO : FALSO;
}

bool_t env_esta_definido_DEPURAR_CREACDS(void)
{
    return env_esta_definida("DEPURAR_CREACDS");
}

}  // extern "C"
