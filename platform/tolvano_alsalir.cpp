// Base library: strings cached by modules, released at exit (alsalir_).
#include "tolvano.h"

#include "exitlist.h"
#include "ravostr.h"
#include "rvassert.h"
#include "wideconv.h"

// Registers strings to be released at exit: each exported function wraps the pointer in a
// one-value parameter block and hands it to nousar_atexit_anade with the callback for its
// character type, which unpacks and releases it.
#define ETIQUETA_MODULO "tolvano"

namespace {

void destruye_cadena_al_salir(void* dato)
{
    auto* bloque = static_cast<bloque_parametros*>(dato);
    // Index 0 is the only value the block was built with.
    auto* cadena = static_cast<char*>(ravospy_parametro_puntero(bloque, 0));
    ravostr_destruye(&cadena);
}

void destruye_cadena_u_al_salir(void* dato)
{
    auto* bloque = static_cast<bloque_parametros*>(dato);
    auto* cadena = static_cast<char16_t*>(ravospy_parametro_puntero(bloque, 0));
    // The label and line passed are those of this callback, not of the code that registered the
    // string.
    widestr_nousar_destruye(&cadena, ETIQUETA_MODULO, __LINE__);
}

}  // namespace

extern "C" {

void alsalir_nousar_destruye_cadena(char* cadena, const char* etiqueta, int linea)
{
    if (cadena == nullptr) {
        error_interno("(cadena) != NULL", etiqueta, linea, 0);
        return;
    }
    bloque_parametros* dato = ravospy_parametro(1, static_cast<u32>(8), static_cast<void*>(cadena));
    // From here the callback releases the string, so the caller must not release it as well.
    nousar_atexit_anade(destruye_cadena_al_salir, dato, etiqueta, linea);
}

void alsalir_nousar_destruye_cadena_u(char16_t* cadena, const char* etiqueta, int linea)
{
    if (cadena == nullptr) {
        error_interno("(cadena) != NULL", etiqueta, linea, 0);
        return;
    }
    bloque_parametros* dato = ravospy_parametro(1, static_cast<u32>(8), static_cast<void*>(cadena));
    nousar_atexit_anade(destruye_cadena_u_al_salir, dato, etiqueta, linea);
}

}  // extern "C"
