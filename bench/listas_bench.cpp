// Typed lists against std::list on the same work, in one process.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdlib>
#include <list>
#include <memory_resource>
#include <random>
#include <vector>

#include "listas.h"

namespace {

const char* const TIPO = "struct dato_t";

// Freed memory stays in the process: without this glibc gives the top of the
// heap back after each round, and whichever side runs next pays the page
// faults of 10^6 nodes again (several times the work measured).
const int g_sin_recorte = mallopt(M_TRIM_THRESHOLD, 1 << 30);

// Each round starts from the same heap: the small blocks freed by the round
// before are merged back, so nodes come in address order. Otherwise the free
// lists hand blocks back in an order that drifts from round to round, and the
// walks measure that drift. A request of a large block makes glibc merge its
// small free blocks (malloc_trim would also give pages back to the system,
// and both sides would then measure page faults).
void heap_en_orden(benchmark::State& state)
{
    state.PauseTiming();
    void* grande = std::malloc(64 * 1024);
    benchmark::DoNotOptimize(grande);
    std::free(grande);
    state.ResumeTiming();
}

std::vector<int>& valores(size_t n)
{
    static std::vector<int> v;
    if (v.size() != n) {
        std::mt19937 azar(1);
        v.resize(n);
        for (int& x : v)
            x = static_cast<int>(azar() % 1000);  // many ties
    }
    return v;
}

bool_t mayor_igual(const void* a, const void* b)
{
    return *static_cast<const int*>(a) >= *static_cast<const int*>(b) ? CIERTO : FALSO;
}

// ---- Appending 10^6 elements and walking them ----

// Appends the address of every value, in order, to a new list.
lista_t* lista_de(std::vector<int>& v)
{
    lista_t* l = crealistaConTipo(TIPO);
    for (int& x : v)
        l_ins_colaConTipo(&x, l, TIPO);
    return l;
}

void BM_Lista_AnadeYRecorre(benchmark::State& state)
{
    const size_t n = static_cast<size_t>(state.range(0));
    std::vector<int>& v = valores(n);
    for (auto _ : state) {
        heap_en_orden(state);
        lista_t* l = lista_de(v);
        long suma = 0;
        for (nodo_t* p = l_primero(l); p != nullptr; p = l_siguiente(p, l))
            suma += *static_cast<int*>(l_obtenerConTipo(p, l, TIPO));
        benchmark::DoNotOptimize(suma);
        l_borra_lista(&l);
    }
}
BENCHMARK(BM_Lista_AnadeYRecorre)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The same walk through the module's own traversal: one callback per element
// instead of three calls (next, element) per step.
long g_suma = 0;
void suma(void* p)
{
    g_suma += *static_cast<int*>(p);
}

void BM_Lista_AnadeYRecorreConTratamiento(benchmark::State& state)
{
    const size_t n = static_cast<size_t>(state.range(0));
    std::vector<int>& v = valores(n);
    for (auto _ : state) {
        heap_en_orden(state);
        lista_t* l = lista_de(v);
        g_suma = 0;
        l_recorre_dirConTipo(suma, l, TIPO);
        benchmark::DoNotOptimize(g_suma);
        l_borra_lista(&l);
    }
}
BENCHMARK(BM_Lista_AnadeYRecorreConTratamiento)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_StdList_AnadeYRecorre(benchmark::State& state)
{
    const size_t n = static_cast<size_t>(state.range(0));
    std::vector<int>& v = valores(n);
    for (auto _ : state) {
        heap_en_orden(state);
        std::list<void*> l;
        for (size_t i = 0; i < n; ++i)
            l.push_back(&v[i]);
        long suma = 0;
        for (void* p : l)
            suma += *static_cast<int*>(p);
        benchmark::DoNotOptimize(suma);
    }
}
BENCHMARK(BM_StdList_AnadeYRecorre)->Arg(1000000)->Unit(benchmark::kMillisecond);

// ---- Sorting 10^5 elements with the same comparator ----

void BM_Lista_Ordena(benchmark::State& state)
{
    const size_t n = static_cast<size_t>(state.range(0));
    std::vector<int>& v = valores(n);
    lista_t* l = lista_de(v);
    for (auto _ : state) {
        // The sort gives a new list; freeing it is not part of the sort.
        lista_t* o = l_ordenar_listaConTipo(mayor_igual, l, TIPO);
        state.PauseTiming();
        l_borra_lista(&o);
        state.ResumeTiming();
    }
    l_borra_lista(&l);
}
BENCHMARK(BM_Lista_Ordena)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_StdList_Ordena(benchmark::State& state)
{
    const size_t n = static_cast<size_t>(state.range(0));
    std::vector<int>& v = valores(n);
    std::vector<void*> original;
    for (size_t i = 0; i < n; ++i)
        original.push_back(&v[i]);
    for (auto _ : state) {
        // std::list sorts in place: each round sorts a fresh unsorted copy,
        // its nodes laid out in order in an arena (the best case for it; a
        // copy over a heap of freed nodes scatters them and sorts 5x slower).
        state.PauseTiming();
        auto* arena = new std::pmr::monotonic_buffer_resource(n * 64);
        auto* l = new std::pmr::list<void*>(original.begin(), original.end(), arena);
        state.ResumeTiming();
        l->sort([](const void* a, const void* b) { return !mayor_igual(a, b); });
        benchmark::DoNotOptimize(l->front());
        state.PauseTiming();
        delete l;
        delete arena;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StdList_Ordena)->Arg(100000)->Unit(benchmark::kMillisecond);

// ---- Pointer-identity operations: linear in n + m ----

// Two lists of n elements each drawn from a pool of n/2 pointers.
struct DosListas {
    explicit DosListas(size_t n)
    {
        pool.resize(n / 2 + 1);
        std::mt19937 azar(5);
        a = crealistaConTipo(TIPO);
        b = crealistaConTipo(TIPO);
        for (size_t i = 0; i < n; ++i) {
            l_ins_colaConTipo(&pool[azar() % pool.size()], a, TIPO);
            l_ins_colaConTipo(&pool[azar() % pool.size()], b, TIPO);
        }
    }
    ~DosListas()
    {
        l_borra_lista(&a);
        l_borra_lista(&b);
    }
    std::vector<int> pool;
    lista_t* a;
    lista_t* b;
};

void BM_Lista_Condensa(benchmark::State& state)
{
    const size_t n = static_cast<size_t>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto* d = new DosListas(n);
        state.ResumeTiming();
        l_condensar_listas(d->a, &d->b);
        state.PauseTiming();
        d->b = crealistaConTipo(TIPO);
        delete d;
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Lista_Condensa)->RangeMultiplier(4)->Range(1 << 10, 1 << 18)->Complexity(benchmark::oN);

void BM_Lista_Interseccion(benchmark::State& state)
{
    DosListas d(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        lista_t* i = l_interseccion_listas(d.a, d.b);
        state.PauseTiming();
        l_borra_lista(&i);
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Lista_Interseccion)->RangeMultiplier(4)->Range(1 << 10, 1 << 18)->Complexity(benchmark::oN);

void BM_Lista_EliminaElementos(benchmark::State& state)
{
    const size_t n = static_cast<size_t>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto* d = new DosListas(n);
        state.ResumeTiming();
        l_eliminar_elementos(d->a, d->b);
        state.PauseTiming();
        delete d;
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Lista_EliminaElementos)->RangeMultiplier(4)->Range(1 << 10, 1 << 18)->Complexity(benchmark::oN);

}  // namespace
