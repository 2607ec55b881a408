#include "listas.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "envflags.h"
#include "listas_int.h"
#include "pointlib.h"
#include "ravomem.h"
#include "ravostr.h"
#include "rvassert.h"
#include "tolvano.h"

#define ETIQUETA_MODULO "listas.c (TOLVANO2.DLL)"

// Reports the condition text when the condition fails; evaluates to its truth.
#define COMPRUEBA(cond, texto) RV_COMPRUEBA_TEXTO(cond, texto)
#define INFORMA(texto) error_interno((texto), ETIQUETA_MODULO, __LINE__, 0)

namespace {

constexpr const char* TIPO_PUNTO = "struct punto_t";
constexpr u32 MAX_GUARDADOS = 65535;

// ---- Type-check switch ----

// -1 undecided, then 0 or 1 for the life of the process.
i8 g_comprobar_tipo = -1;

inline bool comprobar_tipo()
{
    if (g_comprobar_tipo < 0)
        g_comprobar_tipo = env_esta_definida("COMPROBAR_TIPO_PUNTERO_LISTA") ? 1 : 0;
    return g_comprobar_tipo == 1;
}

// A list may have been made without a type text; two missing texts agree.
bool tipos_iguales(const char* a, const char* b)
{
    if (a == nullptr || b == nullptr)
        return a == b;
    return cad_cadenas_iguales(a, b) != 0;
}

// The macros report at the caller's line; `lista` must not be NULL.
#define COMPRUEBA_TIPO(lista, tipo)                                            \
    do {                                                                       \
        if (comprobar_tipo() && !tipos_iguales((lista)->tipo_lista, (tipo)))   \
            INFORMA("cad_cadenas_iguales(lista->tipo_lista, tipo)");           \
    } while (0)

#define COMPRUEBA_TIPOS(a, b, texto)                                           \
    do {                                                                       \
        if (comprobar_tipo() && !tipos_iguales((a)->tipo_lista, (b)->tipo_lista)) \
            INFORMA(texto);                                                    \
    } while (0)

// ---- Nodes ----

nodo_t* nuevo_nodo(void* dato, nodo_t* anterior, nodo_t* siguiente)
{
    auto* n = static_cast<nodo_t*>(ravospy_nousar_malloc(sizeof(nodo_t)));
    n->dato = dato;
    n->anterior = anterior;
    n->siguiente = siguiente;
    return n;
}

void libera_nodo(nodo_t* nodo)
{
    void* p = nodo;
    ravospy_nousar_free_pp(&p, sizeof(nodo_t));
}

// The real end of a list whose `ultimo` is missing or stale (the list was
// spoilt from outside): reported, then found from the nodes, so an append
// cuts nothing off. The walk is bounded by the count; false when the nodes
// run on past it (a cycle), and nothing may be linked.
bool busca_final(lista_t* lista, nodo_t** ultimo)
{
    if (*ultimo == nullptr) {
        INFORMA("(lista->ultimo) != NULL");
        *ultimo = lista->primero;
    } else {
        INFORMA("lista->ultimo->siguiente == NULL");
    }
    for (u32 i = 0; i < lista->longitud && (*ultimo)->siguiente != nullptr; ++i)
        *ultimo = (*ultimo)->siguiente;
    return (*ultimo)->siguiente == nullptr;
}

void anade_cola(lista_t* lista, void* dato)
{
    nodo_t* ultimo = lista->ultimo;
    if (ultimo != nullptr ? ultimo->siguiente != nullptr : lista->primero != nullptr) {
        if (!busca_final(lista, &ultimo))
            return;
    }
    nodo_t* n = nuevo_nodo(dato, ultimo, nullptr);
    if (ultimo == nullptr)
        lista->primero = n;
    else
        ultimo->siguiente = n;
    lista->ultimo = n;
    lista->longitud++;
}

void anade_cabeza(lista_t* lista, void* dato)
{
    nodo_t* primero = lista->primero;
    nodo_t* n = nuevo_nodo(dato, nullptr, primero);
    if (primero == nullptr)
        lista->ultimo = n;
    else
        primero->anterior = n;
    lista->primero = n;
    lista->longitud++;
}

void enlaza_antes(lista_t* lista, nodo_t* pos, void* dato)
{
    nodo_t* n = nuevo_nodo(dato, pos->anterior, pos);
    if (pos->anterior == nullptr)
        lista->primero = n;
    else
        pos->anterior->siguiente = n;
    pos->anterior = n;
    lista->longitud++;
}

void enlaza_despues(lista_t* lista, nodo_t* pos, void* dato)
{
    nodo_t* n = nuevo_nodo(dato, pos, pos->siguiente);
    if (pos->siguiente == nullptr)
        lista->ultimo = n;
    else
        pos->siguiente->anterior = n;
    pos->siguiente = n;
    lista->longitud++;
}

// Unlinks and frees the node, which the caller knows to be in the list.
void desenlaza(lista_t* lista, nodo_t* nodo)
{
    if (nodo->anterior == nullptr)
        lista->primero = nodo->siguiente;
    else
        nodo->anterior->siguiente = nodo->siguiente;
    if (nodo->siguiente == nullptr)
        lista->ultimo = nodo->anterior;
    else
        nodo->siguiente->anterior = nodo->anterior;
    lista->longitud--;
    libera_nodo(nodo);
}

// What can be seen of membership in constant time: an end node must be the
// list's end, and the neighbours must point back. Catches a node of another
// list at either end, which would otherwise re-point this list's ends.
bool nodo_enlazado_en(const lista_t* lista, const nodo_t* nodo)
{
    bool izquierda = nodo->anterior != nullptr ? nodo->anterior->siguiente == nodo : lista->primero == nodo;
    bool derecha = nodo->siguiente != nullptr ? nodo->siguiente->anterior == nodo : lista->ultimo == nodo;
    return izquierda && derecha && lista->longitud > 0;
}

// Unlinks *pos after the checks shared by the removal operations; the element
// it held goes to *dato_out. False (and nothing changed) when it cannot be done.
bool quita_nodo(nodo_t** pos, lista_t* lista, void** dato_out)
{
    *dato_out = nullptr;
    if (!COMPRUEBA(pos != nullptr, "(pos) != NULL"))
        return false;
    if (!COMPRUEBA(*pos != nullptr, "(*pos) != NULL"))
        return false;
    if (!COMPRUEBA(lista != nullptr, "(lista) != NULL"))
        return false;
    if (!COMPRUEBA(lista->longitud, "lista->longitud"))
        return false;
    if (!COMPRUEBA(nodo_enlazado_en(lista, *pos), "l_esta_nodo_en_lista(*pos, lista)"))
        return false;
    *dato_out = (*pos)->dato;
    desenlaza(lista, *pos);
    *pos = nullptr;
    return true;
}

void libera_nodos(lista_t* lista)
{
    nodo_t* n = lista->primero;
    while (n != nullptr) {
        nodo_t* siguiente = n->siguiente;
        libera_nodo(n);
        n = siguiente;
    }
    lista->primero = lista->ultimo = nullptr;
    lista->longitud = 0;
}

// The header and its copy of the type text are one block (the text right
// after the record): one allocation per list, and no small block of the
// nodes' size class mixed in among the nodes.
char* texto_en_bloque(lista_t* lista)
{
    return reinterpret_cast<char*>(lista) + sizeof(lista_t);
}

void libera_cabecera(lista_t** lista)
{
    char* tipo = (*lista)->tipo_lista;  // a packed member: never by its address
    if (tipo != nullptr && tipo != texto_en_bloque(*lista))
        ravostr_destruye(&tipo);  // a text a caller put in its place
    void* p = *lista;
    ravospy_nousar_free_pp(&p, sizeof(lista_t));
    *lista = nullptr;
}

// ---- Pointer-identity table ----

// Open addressing with linear probing over element pointers (NULL is a valid
// key: lists may hold NULL elements). It gives the pointer-identity operations
// O(n + m) time with the results of comparing every pair.
class TablaPunteros {
public:
    static constexpr u32 VACIA = 0xFFFFFFFFu;

    explicit TablaPunteros(size_t n)
    {
        size_t capacidad = 16;
        while (capacidad < 2 * n)
            capacidad <<= 1;
        casillas_.assign(capacidad, Casilla{nullptr, VACIA});
        mascara_ = capacidad - 1;
    }

    // The value stored for the key, or nullptr.
    u32* busca(const void* clave)
    {
        for (size_t i = indice(clave);; i = (i + 1) & mascara_) {
            Casilla& c = casillas_[i];
            if (c.valor == VACIA)
                return nullptr;
            if (c.clave == clave)
                return &c.valor;
        }
    }

    // The value stored for the key; absent, `valor` is stored and *nueva set.
    u32& inserta(const void* clave, u32 valor, bool* nueva)
    {
        for (size_t i = indice(clave);; i = (i + 1) & mascara_) {
            Casilla& c = casillas_[i];
            if (c.valor == VACIA) {
                c.clave = clave;
                c.valor = valor;
                *nueva = true;
                return c.valor;
            }
            if (c.clave == clave) {
                *nueva = false;
                return c.valor;
            }
        }
    }

    // Asks for the key's slot ahead of its lookup (a hint: nothing is read).
    void anticipa(const void* clave) const { __builtin_prefetch(&casillas_[indice(clave)]); }

private:
    struct Casilla {
        const void* clave;
        u32 valor;
    };

    size_t indice(const void* clave) const
    {
        u64 h = static_cast<u64>(reinterpret_cast<uintptr_t>(clave));
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdull;
        h ^= h >> 33;
        return static_cast<size_t>(h) & mascara_;
    }

    std::vector<Casilla> casillas_;
    size_t mascara_ = 0;
};

// Calls f(node) for each node of the list, asking the table for the slot of
// the element a few nodes ahead: once the table outgrows the cache, each
// lookup would otherwise wait for memory in turn.
template <typename F>
void recorre_anticipando(const lista_t* lista, const TablaPunteros& tabla, F f)
{
    constexpr int DISTANCIA = 8;
    const nodo_t* delante = lista->primero;
    for (int i = 0; i < DISTANCIA && delante != nullptr; ++i, delante = delante->siguiente)
        tabla.anticipa(delante->dato);
    for (nodo_t* n = lista->primero; n != nullptr; n = n->siguiente) {
        if (delante != nullptr) {
            tabla.anticipa(delante->dato);
            delante = delante->siguiente;
        }
        f(n);
    }
}

std::vector<void*> elementos_de(const lista_t* lista)
{
    std::vector<void*> v;
    v.reserve(lista->longitud);
    for (const nodo_t* n = lista->primero; n != nullptr; n = n->siguiente)
        v.push_back(n->dato);
    return v;
}

// ---- Sorting ----

// Stable ascending merge sort by mayor_igual; every access is bounded by the
// indexes, so a comparator that is not a consistent order gives some order,
// never a read outside the vector.
class OrdenMezcla {
public:
    explicit OrdenMezcla(l_mayor_igual_t mayor_igual) : mayor_igual_(mayor_igual) {}

    void ordena(std::vector<void*>& v)
    {
        const size_t n = v.size();
        constexpr size_t TRAMO = 24;
        for (size_t lo = 0; lo < n; lo += TRAMO)
            insercion(v, lo, std::min(n, lo + TRAMO));
        if (n <= TRAMO)
            return;
        std::vector<void*> aux(n);
        std::vector<void*>* origen = &v;
        std::vector<void*>* destino = &aux;
        for (size_t ancho = TRAMO; ancho < n; ancho *= 2) {
            for (size_t lo = 0; lo < n; lo += 2 * ancho)
                mezcla(*origen, *destino, lo, std::min(n, lo + ancho), std::min(n, lo + 2 * ancho));
            std::swap(origen, destino);
        }
        if (origen != &v)
            v.swap(aux);
    }

private:
    // b goes before a only when it is strictly smaller: not b >= a... read as
    // "a stays first while b >= a".
    bool antes(void* a, void* b) const { return mayor_igual_(b, a) != 0; }

    void insercion(std::vector<void*>& v, size_t lo, size_t hi) const
    {
        for (size_t i = lo + 1; i < hi; ++i) {
            void* x = v[i];
            size_t j = i;
            while (j > lo && !antes(v[j - 1], x)) {
                v[j] = v[j - 1];
                --j;
            }
            v[j] = x;
        }
    }

    void mezcla(const std::vector<void*>& o, std::vector<void*>& d, size_t lo, size_t mid, size_t hi) const
    {
        size_t i = lo, j = mid, k = lo;
        while (i < mid && j < hi)
            d[k++] = antes(o[i], o[j]) ? o[i++] : o[j++];
        while (i < mid)
            d[k++] = o[i++];
        while (j < hi)
            d[k++] = o[j++];
    }

    l_mayor_igual_t mayor_igual_;
};

// ---- Saved forms ----

// The count actually written: the stored field holds 16 bits, so a longer
// list is reported and saved as its first 65535 elements.
u16 cuenta_a_grabar(const lista_t* lista)
{
    if (!COMPRUEBA(lista->longitud <= MAX_GUARDADOS, "l_longitud(lista) <= USHRT_MAX"))
        return static_cast<u16>(MAX_GUARDADOS);
    return static_cast<u16>(lista->longitud);
}

void libera_elemento(l_destructor_t destructor_opc, void* dato)
{
    if (destructor_opc != nullptr && dato != nullptr)
        destructor_opc(&dato);
}

void libera_punto(void** p)
{
    auto* q = static_cast<punto_t*>(*p);
    p_libera(&q);
    *p = q;
}

}  // namespace

// ---- Internal entry points ----

void listas_reinicia_comprobacion_tipo()
{
    g_comprobar_tipo = -1;
}

lista_t* listas_lee_flujo_con_destructor(l_lee_t funcion, FILE* fichero, const char* tipo,
                                         l_destructor_t destructor_opc)
{
    if (!COMPRUEBA(funcion != nullptr, "(funcion) != NULL"))
        return nullptr;
    lista_t* lista = crealistaConTipo(tipo);
    u32 n = bin_lee_ushort(fichero);
    for (u32 i = 0; i < n; ++i) {
        // A stream cut at an element boundary is seen before the reader runs;
        // one cut inside an element shows in the stream's error state after it.
        if (!COMPRUEBA(!bin_fin_datos(fichero), "!bin_fin_datos(fichero)"))
            break;
        void* p = funcion(fichero);
        if (bin_hubo_error_lectura(fichero)) {
            // Without a destructor only the caller can free what its reader
            // made: it is kept (with the neutral values of the missing part).
            if (destructor_opc != nullptr)
                libera_elemento(destructor_opc, p);
            else if (p != nullptr)
                anade_cola(lista, p);
            break;
        }
        if (p == nullptr)
            INFORMA("(p) != NULL");
        anade_cola(lista, p);
    }
    return lista;
}

extern "C" {

// ---- Creation and destruction ----

lista_t* crealistaConTipo(const char* tipo)
{
    const u32 n = tipo != nullptr ? cad_longitud_cadena(tipo) + 1 : 0;
    auto* lista = static_cast<lista_t*>(ravospy_nousar_malloc(static_cast<u32>(sizeof(lista_t)) + n));
    lista->longitud = 0;
    lista->primero = nullptr;
    lista->ultimo = nullptr;
    lista->tipo_lista = nullptr;
    if (tipo != nullptr) {
        std::memcpy(texto_en_bloque(lista), tipo, n);
        lista->tipo_lista = texto_en_bloque(lista);
    }
    return lista;
}

void l_borra_lista(lista_t** lista)
{
    if (!COMPRUEBA(lista != nullptr, "(lista) != NULL"))
        return;
    if (!COMPRUEBA(*lista != nullptr, "(*lista) != NULL"))
        return;
    libera_nodos(*lista);
    libera_cabecera(lista);
}

void l_xdestruir_listaConTipo(l_destructor_t destructor_opc, lista_t** lista, const char* tipo)
{
    if (!COMPRUEBA(lista != nullptr, "(lista) != NULL"))
        return;
    if (!COMPRUEBA(*lista != nullptr, "(*lista) != NULL"))
        return;
    lista_t* l = *lista;
    COMPRUEBA_TIPO(l, tipo);
    if (destructor_opc != nullptr) {
        // An element standing several times is destroyed at its first node only.
        TablaPunteros vistos(l->longitud);
        for (nodo_t* n = l->primero; n != nullptr; n = n->siguiente) {
            if (n->dato == nullptr)
                continue;
            bool nuevo;
            vistos.inserta(n->dato, 0, &nuevo);
            if (nuevo) {
                void* dato = n->dato;
                destructor_opc(&dato);
            }
        }
    }
    libera_nodos(l);
    libera_cabecera(lista);
}

void r_destruir(lista_t** lista)
{
    l_xdestruir_listaConTipo(libera_punto, lista, TIPO_PUNTO);
}

void listas_destruirPuntos(lista_t** lista)
{
    l_xdestruir_listaConTipo(libera_punto, lista, TIPO_PUNTO);
}

// ---- Size and positions ----

u32 l_longitud(const lista_t* lista)
{
    if (!COMPRUEBA(lista != nullptr, "(lista) != NULL"))
        return 0;
    return lista->longitud;
}

bool_t l_vacia(const lista_t* lista)
{
    // A missing list counts as empty, so a loop that empties a list ends.
    if (!COMPRUEBA(lista != nullptr, "(lista) != NULL"))
        return CIERTO;
    return lista->longitud == 0 ? CIERTO : FALSO;
}

nodo_t* l_primero(lista_t* lista)
{
    if (!COMPRUEBA(lista != nullptr, "(lista) != NULL"))
        return nullptr;
    return lista->primero;
}

const nodo_t* l_primero_const(const lista_t* lista)
{
    if (!COMPRUEBA(lista != nullptr, "(lista) != NULL"))
        return nullptr;
    return lista->primero;
}

nodo_t* l_ultimo(lista_t* lista)
{
    if (!COMPRUEBA(lista != nullptr, "(lista) != NULL"))
        return nullptr;
    return lista->ultimo;
}

nodo_t* l_siguiente(nodo_t* pos, lista_t* lista)
{
    if (!COMPRUEBA(pos != nullptr, "(pos) != NULL") || !COMPRUEBA(lista != nullptr, "(lista) != NULL"))
        return nullptr;
    return pos->siguiente;
}

const nodo_t* l_siguiente_const(const nodo_t* pos, const lista_t* lista)
{
    if (!COMPRUEBA(pos != nullptr, "(pos) != NULL") || !COMPRUEBA(lista != nullptr, "(lista) != NULL"))
        return nullptr;
    return pos->siguiente;
}

nodo_t* l_anterior(nodo_t* pos, lista_t* lista)
{
    if (!COMPRUEBA(pos != nullptr, "(pos) != NULL") || !COMPRUEBA(lista != nullptr, "(lista) != NULL"))
        return nullptr;
    return pos->anterior;
}

nodo_t* l_siguiente_circular(nodo_t* pos, lista_t* lista)
{
    if (!COMPRUEBA(pos != nullptr, "(pos) != NULL") || !COMPRUEBA(lista != nullptr, "(lista) != NULL"))
        return nullptr;
    return pos->siguiente != nullptr ? pos->siguiente : lista->primero;
}

nodo_t* l_anterior_circular(nodo_t* pos, lista_t* lista)
{
    if (!COMPRUEBA(pos != nullptr, "(pos) != NULL") || !COMPRUEBA(lista != nullptr, "(lista) != NULL"))
        return nullptr;
    return pos->anterior != nullptr ? pos->anterior : lista->ultimo;
}

const nodo_t* l_nodo_num_const(u32 n, const lista_t* lista)
{
    if (!COMPRUEBA(lista != nullptr, "(lista) != NULL"))
        return nullptr;
    if (!COMPRUEBA(n > 0 && n <= lista->longitud, "n > 0 && n <= lista->longitud"))
        return n == 0 ? lista->primero : nullptr;
    // Walk from the nearer end: the same node, half the steps at most.
    if (n <= lista->longitud / 2 + 1) {
        const nodo_t* nodo = lista->primero;
        for (u32 i = 1; i < n && nodo != nullptr; ++i)
            nodo = nodo->siguiente;
        return nodo;
    }
    const nodo_t* nodo = lista->ultimo;
    for (u32 i = lista->longitud; i > n && nodo != nullptr; --i)
        nodo = nodo->anterior;
    return nodo;
}

nodo_t* l_nodo_num(u32 n, lista_t* lista)
{
    return const_cast<nodo_t*>(l_nodo_num_const(n, lista));
}

u32 l_num_nodo(const nodo_t* pos, const lista_t* lista)
{
    if (!COMPRUEBA(lista != nullptr, "(lista) != NULL"))
        return 0;
    u32 i = 1;
    for (const nodo_t* wnodo = lista->primero; wnodo != nullptr; wnodo = wnodo->siguiente, ++i)
        if (wnodo == pos)
            return i;
    INFORMA("(wnodo) != NULL");
    return lista->longitud + 1;
}

bool_t l_esta_nodo_en_lista(const nodo_t* pos, const lista_t* lista)
{
    if (!COMPRUEBA(lista != nullptr, "(lista) != NULL"))
        return FALSO;
    if (pos == nullptr)
        return FALSO;
    for (const nodo_t* n = lista->primero; n != nullptr; n = n->siguiente)
        if (n == pos)
            return CIERTO;
    return FALSO;
}

// ---- Elements ----

void* l_obtenerConTipo(const nodo_t* pos, const lista_t* lista, const char* tipo)
{
    if (!COMPRUEBA(lista != nullptr, "(lista) != NULL"))
        return nullptr;
    COMPRUEBA_TIPO(lista, tipo);
    if (!COMPRUEBA(pos != nullptr, "(pos) != NULL"))
        return nullptr;
    return pos->dato;
}

const void* l_obtenerConTipo_const(const nodo_t* pos, const lista_t* lista, const char* tipo)
{
    return l_obtenerConTipo(pos, lista, tipo);
}

void* l_cabezaConTipo(const lista_t* lista, const char* tipo)
{
    if (!COMPRUEBA(lista != nullptr, "(lista) != NULL"))
        return nullptr;
    COMPRUEBA_TIPO(lista, tipo);
    return lista->primero != nullptr ? lista->primero->dato : nullptr;
}

void* l_colaConTipo(const lista_t* lista, const char* tipo)
{
    if (!COMPRUEBA(lista != nullptr, "(lista) != NULL"))
        return nullptr;
    COMPRUEBA_TIPO(lista, tipo);
    return lista->ultimo != nullptr ? lista->ultimo->dato : nullptr;
}

void* l_obtener_elemento_numConTipo(u32 n, lista_t* lista, const char* tipo)
{
    if (!COMPRUEBA(lista != nullptr, "(lista) != NULL"))
        return nullptr;
    COMPRUEBA_TIPO(lista, tipo);
    const nodo_t* nodo = l_nodo_num_const(n, lista);
    return nodo != nullptr ? nodo->dato : nullptr;
}

nodo_t* l_cambiadatoConTipo(void* dato, nodo_t* pos, lista_t* lista, const char* tipo)
{
    if (!COMPRUEBA(lista != nullptr, "(lista) != NULL"))
        return nullptr;
    COMPRUEBA_TIPO(lista, tipo);
    if (!COMPRUEBA(pos != nullptr, "(pos) != NULL"))
        return nullptr;
    pos->dato = dato;
    return pos;
}

nodo_t* l_buscarConTipo(l_condicion_t condicion, const void* clave, lista_t* lista, const char* tipo)
{
    if (!COMPRUEBA(lista != nullptr, "(lista) != NULL"))
        return nullptr;
    COMPRUEBA_TIPO(lista, tipo);
    if (!COMPRUEBA(condicion != nullptr, "(condicion) != NULL"))
        return nullptr;
    for (nodo_t* n = lista->primero; n != nullptr; n = n->siguiente)
        if (condicion(n->dato, clave))
            return n;
    return nullptr;
}

bool_t l_condicion_igual(const void* a, const void* b)
{
    return a == b ? CIERTO : FALSO;
}

u32 l_num_de_elementoConTipo(const void* dato, const lista_t* lista, const char* tipo)
{
    if (!COMPRUEBA(lista != nullptr, "(lista) != NULL"))
        return 0;
    COMPRUEBA_TIPO(lista, tipo);
    u32 i = 1;
    for (const nodo_t* n = lista->primero; n != nullptr; n = n->siguiente, ++i)
        if (n->dato == dato)
            return i;
    // Not held: the search found no node, and numbering no node runs off the end.
    INFORMA("(nodo) != NULL");
    INFORMA("(wnodo) != NULL");
    return lista->longitud + 1;
}

void* l_obtener_elemento_de_correspondenciaConTipo(const void* dato, const lista_t* base,
                                                   const lista_t* correspondencia, const char* tipo)
{
    if (!COMPRUEBA(base != nullptr && correspondencia != nullptr &&
                       base->longitud == correspondencia->longitud,
                   "base && correspondencia && l_longitud(base) == l_longitud(correspondencia)")) {
        if (base == nullptr || correspondencia == nullptr)
            return nullptr;
    }
    COMPRUEBA_TIPO(base, tipo);
    COMPRUEBA_TIPO(correspondencia, tipo);
    u32 pos = 0;
    u32 i = 1;
    for (const nodo_t* n = base->primero; n != nullptr; n = n->siguiente, ++i) {
        if (n->dato == dato) {
            pos = i;
            break;
        }
    }
    if (pos == 0)
        INFORMA("nbase && pos");
    // Position 0 is reported by the numbering and stands for the first.
    const nodo_t* nodo = l_nodo_num_const(pos, correspondencia);
    return nodo != nullptr ? nodo->dato : nullptr;
}

// ---- Insertion ----

void l_ins_cabezaConTipo(void* dato, lista_t* lista, const char* tipo)
{
    if (!COMPRUEBA(lista != nullptr, "(lista) != NULL"))
        return;
    COMPRUEBA_TIPO(lista, tipo);
    anade_cabeza(lista, dato);
}

void l_ins_colaConTipo(void* dato, lista_t* lista, const char* tipo)
{
    if (!COMPRUEBA(lista != nullptr, "(lista) != NULL"))
        return;
    COMPRUEBA_TIPO(lista, tipo);
    if (lista->longitud != 0 && !COMPRUEBA(lista->ultimo != nullptr, "(lista->ultimo) != NULL"))
        return;
    anade_cola(lista, dato);
}

void l_ins_cola_si_no_estaConTipo(void* dato, lista_t* lista, const char* tipo)
{
    if (!COMPRUEBA(lista != nullptr, "(lista) != NULL"))
        return;
    COMPRUEBA_TIPO(lista, tipo);
    for (const nodo_t* n = lista->primero; n != nullptr; n = n->siguiente)
        if (n->dato == dato)
            return;
    anade_cola(lista, dato);
}

void l_insertaConTipo(void* dato, nodo_t* pos, lista_t* lista, const char* tipo)
{
    if (!COMPRUEBA(lista != nullptr, "(lista) != NULL"))
        return;
    COMPRUEBA_TIPO(lista, tipo);
    if (!COMPRUEBA(pos != nullptr, "(pos) != NULL")) {
        anade_cola(lista, dato);
        return;
    }
    // A node of another list would re-point this list's ends into that one.
    if (!COMPRUEBA(nodo_enlazado_en(lista, pos), "l_esta_nodo_en_lista(pos, lista)"))
        return;
    enlaza_antes(lista, pos, dato);
}

void l_inserta_despuesConTipo(void* dato, nodo_t* pos, lista_t* lista, const char* tipo)
{
    if (!COMPRUEBA(lista != nullptr, "(lista) != NULL"))
        return;
    COMPRUEBA_TIPO(lista, tipo);
    if (pos == nullptr) {
        if (lista->longitud != 0)
            INFORMA("(pos) != NULL");
        anade_cabeza(lista, dato);
        return;
    }
    if (!COMPRUEBA(nodo_enlazado_en(lista, pos), "l_esta_nodo_en_lista(pos, lista)"))
        return;
    enlaza_despues(lista, pos, dato);
}

// ---- Removal ----

void l_borra_cabeza(lista_t* lista)
{
    if (!COMPRUEBA(lista != nullptr, "(lista) != NULL"))
        return;
    if (!COMPRUEBA(lista->longitud, "lista->longitud"))
        return;
    if (!COMPRUEBA(lista->primero != nullptr, "(lista->primero) != NULL"))
        return;
    desenlaza(lista, lista->primero);
}

void l_borra_cola(lista_t* lista)
{
    if (!COMPRUEBA(lista != nullptr, "(lista) != NULL"))
        return;
    if (!COMPRUEBA(lista->longitud, "lista->longitud"))
        return;
    if (!COMPRUEBA(lista->ultimo != nullptr, "(lista->ultimo) != NULL"))
        return;
    desenlaza(lista, lista->ultimo);
}

void l_borra_nodo(nodo_t** pos, lista_t* lista)
{
    void* dato;
    quita_nodo(pos, lista, &dato);
}

void* l_dame_y_borra_nodoConTipo(nodo_t** pos, lista_t* lista, const char* tipo)
{
    if (lista != nullptr)
        COMPRUEBA_TIPO(lista, tipo);
    void* dato;
    quita_nodo(pos, lista, &dato);
    return dato;
}

void l_xdestruir_nodoConTipo(l_destructor_t destructor_opc, nodo_t** pos, lista_t* lista, const char* tipo)
{
    void* dato = l_dame_y_borra_nodoConTipo(pos, lista, tipo);
    libera_elemento(destructor_opc, dato);
}

void l_eliminar_elementos(lista_t* lista_base, const lista_t* lista_resta)
{
    if (!COMPRUEBA(lista_base != nullptr, "(lista_base) != NULL"))
        return;
    if (!COMPRUEBA(lista_resta != nullptr, "(lista_resta) != NULL"))
        return;
    COMPRUEBA_TIPOS(lista_base, lista_resta, "cad_cadenas_iguales(lista_base->tipo_lista, lista_resta->tipo_lista)");
    // Taken before any removal, so a list subtracted from itself is walked whole.
    std::vector<void*> resta = elementos_de(lista_resta);
    if (resta.empty() || lista_base->longitud == 0)
        return;

    // For each element pointer, the chain of base nodes holding it, in list
    // order: the head of the chain is always the first node still holding it.
    constexpr u32 FIN = 0xFFFFFFFEu;
    std::vector<nodo_t*> nodos;
    nodos.reserve(lista_base->longitud);
    for (nodo_t* n = lista_base->primero; n != nullptr; n = n->siguiente)
        nodos.push_back(n);
    std::vector<u32> siguiente_igual(nodos.size(), FIN);
    TablaPunteros primero(nodos.size());
    for (size_t i = nodos.size(); i-- > 0;) {
        bool nueva;
        u32& cabeza = primero.inserta(nodos[i]->dato, static_cast<u32>(i), &nueva);
        if (!nueva) {
            siguiente_igual[i] = cabeza;
            cabeza = static_cast<u32>(i);
        }
    }
    for (void* dato : resta) {
        u32* cabeza = primero.busca(dato);
        if (cabeza == nullptr || *cabeza == FIN)
            continue;
        u32 i = *cabeza;
        *cabeza = siguiente_igual[i];
        desenlaza(lista_base, nodos[i]);
    }
}

// ---- Whole lists ----

void l_anade_lista(lista_t* lista, const lista_t* subl)
{
    if (!COMPRUEBA(lista != nullptr, "(lista) != NULL"))
        return;
    if (!COMPRUEBA(subl != nullptr, "(subl) != NULL"))
        return;
    // Appending a list to itself would walk the nodes it appends forever.
    if (!COMPRUEBA(lista != subl, "lista != subl"))
        return;
    COMPRUEBA_TIPOS(lista, subl, "cad_cadenas_iguales(lista->tipo_lista, subl->tipo_lista)");
    for (const nodo_t* n = subl->primero; n != nullptr; n = n->siguiente)
        anade_cola(lista, n->dato);
}

void l_unir_listas(lista_t* lista, lista_t** subl)
{
    if (!COMPRUEBA(lista != nullptr, "(lista) != NULL"))
        return;
    if (!COMPRUEBA(subl != nullptr, "(subl) != NULL"))
        return;
    if (!COMPRUEBA(*subl != nullptr, "(*subl) != NULL"))
        return;
    // Joining a list to itself would free the list being kept.
    if (!COMPRUEBA(lista != *subl, "lista != *subl"))
        return;
    lista_t* otra = *subl;
    COMPRUEBA_TIPOS(lista, otra, "cad_cadenas_iguales(lista->tipo_lista, (*subl)->tipo_lista)");
    if (otra->primero != nullptr) {
        if (lista->ultimo == nullptr) {
            lista->primero = otra->primero;
        } else {
            lista->ultimo->siguiente = otra->primero;
            otra->primero->anterior = lista->ultimo;
        }
        lista->ultimo = otra->ultimo;
        lista->longitud += otra->longitud;
    }
    otra->primero = otra->ultimo = nullptr;
    otra->longitud = 0;
    libera_cabecera(subl);
}

void l_condensar_listas(lista_t* l, lista_t** aanadir)
{
    if (!COMPRUEBA(l != nullptr, "(l) != NULL"))
        return;
    if (!COMPRUEBA(aanadir != nullptr, "(aanadir) != NULL"))
        return;
    if (!COMPRUEBA(*aanadir != nullptr, "(*aanadir) != NULL"))
        return;
    // The absorbed list is freed at the end: it cannot be the one kept.
    if (!COMPRUEBA(l != *aanadir, "l != *aanadir"))
        return;
    COMPRUEBA_TIPOS(l, *aanadir, "cad_cadenas_iguales(l->tipo_lista, (*aanadir)->tipo_lista)");
    TablaPunteros presentes(static_cast<size_t>(l->longitud) + (*aanadir)->longitud);
    bool nuevo;
    recorre_anticipando(l, presentes, [&](const nodo_t* n) { presentes.inserta(n->dato, 0, &nuevo); });
    recorre_anticipando(*aanadir, presentes, [&](const nodo_t* n) {
        presentes.inserta(n->dato, 0, &nuevo);
        if (nuevo)
            anade_cola(l, n->dato);
    });
    l_borra_lista(aanadir);
}

lista_t* l_interseccion_listas(const lista_t* lista1, const lista_t* lista2)
{
    if (!COMPRUEBA(lista1 != nullptr, "(lista1) != NULL"))
        return nullptr;
    if (!COMPRUEBA(lista2 != nullptr, "(lista2) != NULL"))
        return nullptr;
    COMPRUEBA_TIPOS(lista1, lista2, "cad_cadenas_iguales(lista1->tipo_lista, lista2->tipo_lista)");
    TablaPunteros en_segunda(lista2->longitud);
    bool nuevo;
    recorre_anticipando(lista2, en_segunda, [&](const nodo_t* n) { en_segunda.inserta(n->dato, 0, &nuevo); });
    lista_t* resultado = crealistaConTipo(lista1->tipo_lista);
    recorre_anticipando(lista1, en_segunda, [&](const nodo_t* n) {
        if (en_segunda.busca(n->dato) != nullptr)
            anade_cola(resultado, n->dato);
    });
    return resultado;
}

lista_t* l_copia_lista(const lista_t* lista)
{
    if (!COMPRUEBA(lista != nullptr, "(lista) != NULL"))
        return nullptr;
    lista_t* copia = crealistaConTipo(lista->tipo_lista);
    for (const nodo_t* n = lista->primero; n != nullptr; n = n->siguiente)
        anade_cola(copia, n->dato);
    return copia;
}

lista_t* l_copia_lista_datosConTipo(const lista_t* lista, l_copia_dato_t copia_dato, const char* tipo)
{
    if (lista == nullptr)
        return nullptr;
    COMPRUEBA_TIPO(lista, tipo);
    if (!COMPRUEBA(copia_dato != nullptr, "(copia_dato) != NULL"))
        return nullptr;
    lista_t* copia = crealistaConTipo(tipo);
    for (const nodo_t* n = lista->primero; n != nullptr; n = n->siguiente)
        anade_cola(copia, copia_dato(n->dato));
    return copia;
}

lista_t* l_invertir(const lista_t* lista)
{
    if (!COMPRUEBA(lista != nullptr, "(lista) != NULL"))
        return nullptr;
    lista_t* inversa = crealistaConTipo(lista->tipo_lista);
    for (const nodo_t* n = lista->ultimo; n != nullptr; n = n->anterior)
        anade_cola(inversa, n->dato);
    return inversa;
}

lista_t* l_ordenar_listaConTipo(l_mayor_igual_t mayor_igual, const lista_t* lista, const char* tipo)
{
    if (!COMPRUEBA(lista != nullptr, "(lista) != NULL"))
        return nullptr;
    COMPRUEBA_TIPO(lista, tipo);
    if (!COMPRUEBA(mayor_igual != nullptr, "(mayor_igual) != NULL"))
        return nullptr;
    // Inserting each element before the first one >= it puts equal elements
    // in the reverse of their input order: a stable sort of the reversed input.
    std::vector<void*> v = elementos_de(lista);
    std::reverse(v.begin(), v.end());
    OrdenMezcla(mayor_igual).ordena(v);
    lista_t* ordenada = crealistaConTipo(tipo);
    for (void* dato : v)
        anade_cola(ordenada, dato);
    return ordenada;
}

void l_recorre_dirConTipo(l_tratamiento_t tratamiento, const lista_t* lista, const char* tipo)
{
    if (!COMPRUEBA(lista != nullptr, "(lista) != NULL"))
        return;
    COMPRUEBA_TIPO(lista, tipo);
    if (!COMPRUEBA(tratamiento != nullptr, "(tratamiento) != NULL"))
        return;
    for (const nodo_t* n = lista->primero; n != nullptr; n = n->siguiente)
        tratamiento(n->dato);
}

void l_recorre_invConTipo(l_tratamiento_t tratamiento, const lista_t* lista, const char* tipo)
{
    if (!COMPRUEBA(lista != nullptr, "(lista) != NULL"))
        return;
    COMPRUEBA_TIPO(lista, tipo);
    if (!COMPRUEBA(tratamiento != nullptr, "(tratamiento) != NULL"))
        return;
    for (const nodo_t* n = lista->ultimo; n != nullptr; n = n->anterior)
        tratamiento(n->dato);
}

lista_t* l_array_a_listaConTipo(PunteroConTipo array, const char* tipo)
{
    if (!COMPRUEBA(array != nullptr, "(array) != NULL"))
        return nullptr;
    lista_t* lista = crealistaConTipo(tipo);
    u32 n = arr_NumElemsPuntero(array);
    for (u32 i = 0; i < n; ++i)
        anade_cola(lista, arr_GetPunteroConTipo(array, i));
    return lista;
}

PunteroConTipo l_lista_a_arrayConTipo(const lista_t* lista)
{
    if (!COMPRUEBA(lista != nullptr, "(lista) != NULL"))
        return nullptr;
    PunteroConTipo array = arr_CreaPunteroConTipo(0);
    for (const nodo_t* n = lista->primero; n != nullptr; n = n->siguiente)
        arr_AppendPunteroConTipo(array, n->dato);
    return array;
}

// ---- Saving and reading ----

void fescr_listaConTipo(l_escribe_t escribir, const lista_t* lista, FILE* fichero, const char* tipo)
{
    if (!COMPRUEBA(lista != nullptr, "(lista) != NULL"))
        return;
    if (!COMPRUEBA(fichero != nullptr, "(fichero) != NULL"))
        return;
    COMPRUEBA_TIPO(lista, tipo);
    u16 n = cuenta_a_grabar(lista);
    // Without a writer the elements cannot follow their count: an empty list
    // is saved, which reads back as what it is.
    if (n != 0 && !COMPRUEBA(escribir != nullptr, "(escribir) != NULL"))
        n = 0;
    bin_graba_ushort(n, fichero);
    const nodo_t* nodo = lista->primero;
    for (u32 i = 0; i < n && nodo != nullptr; ++i, nodo = nodo->siguiente)
        escribir(nodo->dato, fichero);
}

lista_t* flee_listaConTipo(l_lee_t funcion, FILE* fichero, const char* tipo)
{
    // A generic element has no destructor here: one cut short by the end of
    // the data is appended as the reader gave it, so the caller frees it.
    return listas_lee_flujo_con_destructor(funcion, fichero, tipo, nullptr);
}

void nousar_grabar_lista_ravosave(const lista_t* lista, ravosave_t* contexto, l_graba_ravosave_t graba_datos,
                                  const char* tipo)
{
    if (!COMPRUEBA(lista != nullptr, "(lista) != NULL"))
        return;
    if (!COMPRUEBA(contexto != nullptr, "(contexto) != NULL"))
        return;
    u16 n = cuenta_a_grabar(lista);
    if (n != 0 && !COMPRUEBA(graba_datos != nullptr, "(graba_datos) != NULL"))
        n = 0;
    ravosave_graba_ushort(n, contexto);
    const nodo_t* nodo = lista->primero;
    for (u32 i = 0; i < n && nodo != nullptr; ++i, nodo = nodo->siguiente) {
        // This form checks the type as it takes each element.
        COMPRUEBA_TIPO(lista, tipo);
        graba_datos(nodo->dato, contexto);
    }
}

}  // extern "C"

namespace {

// The shared loop of the two save-context readers; `lee` reads one element.
template <typename Lector>
lista_t* lee_lista_contexto(ravosave_t* contexto, const char* tipo, Lector lee)
{
    lista_t* lista = crealistaConTipo(tipo);
    u32 n = ravosave_lee_ushort(contexto);
    for (u32 i = 0; i < n; ++i) {
        if (!COMPRUEBA(!ravosave_fin_datos(contexto), "!ravosave_fin_datos(contexto)"))
            break;
        void* p = lee();
        // Cut inside an element: what the reader made is the caller's to
        // free, so it is kept, and the reading stops.
        if (ravosave_hubo_error_lectura(contexto)) {
            if (p != nullptr)
                anade_cola(lista, p);
            break;
        }
        if (p == nullptr)
            INFORMA("(p) != NULL");
        anade_cola(lista, p);
    }
    return lista;
}

}  // namespace

extern "C" {

lista_t* nousar_lee_lista(ravosave_t* contexto, l_lee_ravosave_t lee_datos, const char* tipo)
{
    if (!COMPRUEBA(contexto != nullptr, "(contexto) != NULL"))
        return nullptr;
    if (!COMPRUEBA(lee_datos != nullptr, "(lee_datos) != NULL"))
        return nullptr;
    return lee_lista_contexto(contexto, tipo, [&] { return lee_datos(contexto); });
}

lista_t* nousar_lee_lista_con_dato_extra(ravosave_t* contexto, l_lee_ravosave_extra_t lee_datos, const char* tipo,
                                         void* extra)
{
    if (!COMPRUEBA(contexto != nullptr, "(contexto) != NULL"))
        return nullptr;
    if (!COMPRUEBA(lee_datos != nullptr, "(lee_datos) != NULL"))
        return nullptr;
    return lee_lista_contexto(contexto, tipo, [&] { return lee_datos(contexto, extra); });
}

}  // extern "C"
