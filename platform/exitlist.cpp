#include "exitlist.h"

#include <cstdlib>

#include "rvassert.h"

namespace {

// A singly linked stack: the newest registration runs first. Nodes come from
// the memory layer and are freed as they run, so nothing is left at exit.
struct Registro {
    atexit_manejador_t manejador;
    bloque_parametros* dato;
    Registro* siguiente;
};

Registro* g_pila = nullptr;
bool g_instalado = false;

void ejecuta_registros()
{
    // Popped before the call: a handler that registers another pushes onto a
    // consistent stack, and the new one runs next.
    while (g_pila != nullptr) {
        Registro* r = g_pila;
        g_pila = r->siguiente;
        r->manejador(r->dato);
        ravospy_libera_parametros(&r->dato);
        void* p = r;
        ravospy_nousar_free_pp(&p, sizeof(Registro));
    }
}

}  // namespace

extern "C" {

void nousar_atexit_anade(atexit_manejador_t manejador, bloque_parametros* dato, const char* etiqueta, int linea)
{
    if (manejador == nullptr) {
        error_interno("(manejador) != NULL", etiqueta, linea, 0);
        ravospy_libera_parametros(&dato);
        return;
    }
    if (!g_instalado) {
        g_instalado = true;
        std::atexit(ejecuta_registros);
    }
    auto* r = static_cast<Registro*>(ravospy_nousar_malloc(sizeof(Registro)));
    r->manejador = manejador;
    r->dato = dato;
    r->siguiente = g_pila;
    g_pila = r;
}

}  // extern "C"
