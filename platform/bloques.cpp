#include "bloques_int.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <mutex>

#include "ravotipos.h"

namespace bloques {
namespace {

// Size classes of 8 bytes: 8, 16, ..., BLOQUE_MAXIMO.
constexpr size_t PASO = 8;
constexpr size_t NUM_CLASES = BLOQUE_MAXIMO / PASO;
// A slab (LOSA bytes) holds blocks of one class; its class is found from its number.
// Addresses reserved once; a slab is opened to reading and writing when it is
// handed out, and its pages are only backed when first written. Smaller
// reservations are tried when the system refuses this one.
constexpr size_t RESERVA_MAXIMA = size_t{4} << 30;
constexpr size_t RESERVA_MINIMA = size_t{64} << 20;
constexpr size_t MAX_LOSAS = RESERVA_MAXIMA / LOSA;
// Free blocks a thread keeps per class; beyond it they go to the shared depot,
// so a thread that only frees what others make does not hoard them.
constexpr u32 LIMITE_LOCAL = 4096;
// What a thread keeps when it hands its surplus on (and the most a refill takes
// from runs it must walk): half the limit, so a thread that frees a little more
// than it takes is far from both the next handover and the next refill.
constexpr u32 RELLENO = LIMITE_LOCAL / 2;

struct Libre {
    Libre* siguiente;
};

// The region: base and size are set once, before any block exists, and only
// read afterwards (a block reaches another thread only through the caller's
// own synchronisation, which orders these reads after the writes).
std::atomic<char*> g_base{nullptr};
std::atomic<size_t> g_tamano{0};
std::atomic<size_t> g_siguiente_losa{0};
std::atomic<size_t> g_rellenos{0};
std::once_flag g_reserva;
u8 g_clase_de_losa[MAX_LOSAS];

// A run of free blocks handed over whole, with its last block and its count,
// so that taking it back costs no walk through blocks long gone from the cache.
struct Lote {
    Libre* cabeza;
    Libre* ultimo;
    u32 cuantos;
};
constexpr u32 MAX_LOTES = 1024;

struct Deposito {
    std::mutex cerrojo;
    Lote lotes[MAX_LOTES];
    u32 num_lotes = 0;
    Libre* resto = nullptr;  // runs beyond MAX_LOTES, chained; taken back by walking
};
Deposito g_deposito[NUM_CLASES];

// What one thread holds of each class: a free list and the unused end of its
// current slab. Plain data, so reaching it costs no initialisation test.
struct Clase {
    Libre* libres;
    Libre* ultimo;  // the list's last block, for handing the whole list on
    u32 cuantos;
    char* cursor;
    char* fin;
};
struct Cache {
    Clase clases[NUM_CLASES];
    bool registrada;
};
thread_local Cache t_cache;

pthread_key_t g_clave_hilo;
bool g_clave_valida = false;
std::once_flag g_clave_creada;

constexpr size_t tamano_de_clase(size_t c)
{
    return (c + 1) * PASO;
}

// Under a limit on the address space, the largest reservation that fits
// would leave the heap next to nothing: take at most a quarter of what is left.
size_t reserva_permitida()
{
    rlimit limite{};
    if (getrlimit(RLIMIT_AS, &limite) != 0 || limite.rlim_cur == RLIM_INFINITY)
        return RESERVA_MAXIMA;
    size_t usado = 0;  // pages mapped, the first figure of statm
    const int fd = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        char texto[64];
        const ssize_t n = ::read(fd, texto, sizeof texto);
        ::close(fd);
        for (ssize_t i = 0; i < n && texto[i] >= '0' && texto[i] <= '9'; ++i)
            usado = usado * 10 + static_cast<size_t>(texto[i] - '0');
        usado *= static_cast<size_t>(::sysconf(_SC_PAGESIZE));
    }
    const size_t libre = limite.rlim_cur > usado ? limite.rlim_cur - usado : 0;
    return libre / 4 < RESERVA_MAXIMA ? libre / 4 : RESERVA_MAXIMA;
}

void reserva()
{
    const size_t permitida = reserva_permitida();
    size_t primera = RESERVA_MAXIMA;
    while (primera > permitida)
        primera /= 2;
    for (size_t tam = primera; tam >= RESERVA_MINIMA; tam /= 2) {
        // No access until a slab is handed out: under strict overcommit only
        // the slabs in use count against the system's commit limit.
        void* p = ::mmap(nullptr, tam, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (p != MAP_FAILED) {
            g_base.store(static_cast<char*>(p), std::memory_order_release);
            g_tamano.store(tam, std::memory_order_release);
            return;
        }
    }
}

void deposita(size_t c, const Lote& lote)
{
    Deposito& d = g_deposito[c];
    std::lock_guard<std::mutex> cierre(d.cerrojo);
    if (d.num_lotes < MAX_LOTES) {
        d.lotes[d.num_lotes++] = lote;
    } else {
        lote.ultimo->siguiente = d.resto;
        d.resto = lote.cabeza;
    }
}

// Hands the thread's whole list to the depot.
void vacia_lista(size_t c, Clase& k)
{
    if (k.libres != nullptr)
        deposita(c, Lote{k.libres, k.ultimo, k.cuantos});
    k.libres = k.ultimo = nullptr;
    k.cuantos = 0;
}

// Past the limit: the thread keeps the RELLENO blocks it freed last (still in
// the cache) and hands the older rest on, so that one that frees a little
// more than it takes is far from both the next handover and the next refill.
[[gnu::noinline]] void cede_exceso(size_t c, Clase& k)
{
    Libre* corte = k.libres;
    for (u32 i = 1; i < RELLENO; ++i)
        corte = corte->siguiente;
    deposita(c, Lote{corte->siguiente, k.ultimo, k.cuantos - RELLENO});
    corte->siguiente = nullptr;
    k.ultimo = corte;
    k.cuantos = RELLENO;
}

// At a thread's end everything it holds goes to the depot, its unused slab
// ends too (as free blocks), so no block is lost with the thread.
void al_terminar_hilo(void*)
{
    Cache& cache = t_cache;
    for (size_t c = 0; c < NUM_CLASES; ++c) {
        Clase& k = cache.clases[c];
        const size_t tam = tamano_de_clase(c);
        for (; k.fin - k.cursor >= static_cast<std::ptrdiff_t>(tam); k.cursor += tam) {
            auto* l = reinterpret_cast<Libre*>(k.cursor);
            l->siguiente = k.libres;
            if (k.libres == nullptr)
                k.ultimo = l;
            k.libres = l;
            ++k.cuantos;
        }
        k.cursor = k.fin = nullptr;
        vacia_lista(c, k);
    }
    cache.registrada = false;
}

// A fork copies the depots as they stand; one locked by another thread would
// stay locked in the child for good. So a fork waits until it holds them all.
void cierra_depositos()
{
    for (Deposito& d : g_deposito)
        d.cerrojo.lock();
}

void abre_depositos()
{
    for (Deposito& d : g_deposito)
        d.cerrojo.unlock();
}

[[gnu::noinline]] void registra_hilo()
{
    // Every use of a depot comes after this, so no fork can find one held first.
    std::call_once(g_clave_creada, [] {
        // Without a key (all taken) a thread's blocks stay with it at its end;
        // setting an uncreated key would clobber another library's.
        g_clave_valida = pthread_key_create(&g_clave_hilo, al_terminar_hilo) == 0;
        pthread_atfork(cierra_depositos, abre_depositos, abre_depositos);
    });
    // Any non-NULL value makes the key's destructor run at the thread's end.
    if (g_clave_valida)
        pthread_setspecific(g_clave_hilo, &t_cache);
    t_cache.registrada = true;
}

// The slow path of toma: blocks from the depot, else a new slab.
[[gnu::noinline]] void* rellena(size_t c)
{
    Clase& k = t_cache.clases[c];
    if (!t_cache.registrada)
        registra_hilo();
    {
        Deposito& d = g_deposito[c];
        std::lock_guard<std::mutex> cierre(d.cerrojo);
        Lote lote{nullptr, nullptr, 0};
        if (d.num_lotes > 0) {
            lote = d.lotes[--d.num_lotes];
        } else if (d.resto != nullptr) {
            lote.cabeza = lote.ultimo = d.resto;
            lote.cuantos = 1;
            while (lote.cuantos < RELLENO && lote.ultimo->siguiente != nullptr) {
                lote.ultimo = lote.ultimo->siguiente;
                ++lote.cuantos;
            }
            d.resto = lote.ultimo->siguiente;
            lote.ultimo->siguiente = nullptr;
        }
        if (lote.cabeza != nullptr) {
            Libre* primero = lote.cabeza;
            k.libres = primero->siguiente;
            k.ultimo = k.libres != nullptr ? lote.ultimo : nullptr;
            k.cuantos = lote.cuantos - 1;
            g_rellenos.fetch_add(1, std::memory_order_relaxed);
            return primero;
        }
    }
    std::call_once(g_reserva, reserva);
    const size_t tam_region = g_tamano.load(std::memory_order_acquire);
    const size_t i = g_siguiente_losa.fetch_add(1, std::memory_order_relaxed);
    if (i >= tam_region / LOSA)
        return nullptr;  // range used up (or never had): the heap serves
    char* losa = g_base.load(std::memory_order_acquire) + i * LOSA;
    if (::mprotect(losa, LOSA, PROT_READ | PROT_WRITE) != 0)
        return nullptr;  // the system refuses the memory: the heap serves
    g_clase_de_losa[i] = static_cast<u8>(c);
    const size_t tam = tamano_de_clase(c);
    k.cursor = losa + tam;
    k.fin = losa + (LOSA / tam) * tam;
    return losa;
}

// Whether p lies in the pool's range, and then its size class.
inline bool clase_de(const void* p, size_t* c)
{
    // The size first: once it is set, the base is.
    const size_t tam_region = g_tamano.load(std::memory_order_acquire);
    const auto desplazamiento = reinterpret_cast<uintptr_t>(p) -
                                reinterpret_cast<uintptr_t>(g_base.load(std::memory_order_relaxed));
    if (tam_region == 0 || desplazamiento >= tam_region)
        return false;
    *c = g_clase_de_losa[desplazamiento / LOSA];
    return true;
}

}  // namespace

void* toma(size_t bytes)
{
    const size_t c = (bytes - 1) / PASO;
    Clase& k = t_cache.clases[c];
    if (Libre* l = k.libres) {
        k.libres = l->siguiente;
        --k.cuantos;
        return l;
    }
    const size_t tam = tamano_de_clase(c);
    if (k.fin - k.cursor >= static_cast<std::ptrdiff_t>(tam)) {
        char* p = k.cursor;
        k.cursor += tam;
        return p;
    }
    return rellena(c);
}

size_t capacidad(const void* p)
{
    size_t c;
    return clase_de(p, &c) ? tamano_de_clase(c) : 0;
}

bool devuelve(void* p)
{
    size_t c;
    if (!clase_de(p, &c))
        return false;
    Cache& cache = t_cache;
    if (!cache.registrada)
        registra_hilo();
    Clase& k = cache.clases[c];
    auto* l = static_cast<Libre*>(p);
    l->siguiente = k.libres;
    if (k.libres == nullptr)
        k.ultimo = l;
    k.libres = l;
    if (++k.cuantos > LIMITE_LOCAL)
        cede_exceso(c, k);
    return true;
}

size_t losas_repartidas()
{
    const size_t n = g_siguiente_losa.load(std::memory_order_relaxed);
    const size_t maximo = g_tamano.load(std::memory_order_acquire) / LOSA;
    return n < maximo ? n : maximo;
}

size_t rellenos_del_deposito()
{
    return g_rellenos.load(std::memory_order_relaxed);
}

}  // namespace bloques
