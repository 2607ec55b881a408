// The small-block pool behind the memory layer: sizes, alignment, reuse,
// address order, and blocks that cross threads or outlive them.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "../../platform/bloques_int.h"
#include "ravomem.h"

namespace {

using bloques::BLOQUE_MAXIMO;
using bloques::LOSA;

uintptr_t dir(const void* p)
{
    return reinterpret_cast<uintptr_t>(p);
}

TEST(BloquesTamanos, EverySizeGetsAWritableAlignedBlockOfItsClass)
{
    std::vector<void*> tomados;
    for (size_t bytes = 1; bytes <= BLOQUE_MAXIMO; ++bytes) {
        void* p = bloques::toma(bytes);
        ASSERT_NE(p, nullptr) << bytes;
        const size_t clase = bloques::capacidad(p);
        EXPECT_GE(clase, bytes);
        EXPECT_LT(clase, bytes + 8);
        EXPECT_EQ(clase % 8, 0u);
        // A type's alignment divides its size: a 16-byte class is 16-aligned.
        EXPECT_EQ(dir(p) % (clase % 16 == 0 ? 16 : 8), 0u) << bytes;
        std::memset(p, 0xA5, clase);
        tomados.push_back(p);
    }
    for (void* p : tomados)
        EXPECT_TRUE(bloques::devuelve(p));
}

TEST(BloquesTamanos, HeapBlocksAndNullAreNotThePools)
{
    void* grande = std::calloc(1, 32);
    EXPECT_EQ(bloques::capacidad(grande), 0u);
    EXPECT_FALSE(bloques::devuelve(grande));
    std::free(grande);
    EXPECT_EQ(bloques::capacidad(nullptr), 0u);
    EXPECT_FALSE(bloques::devuelve(nullptr));
}

TEST(BloquesOrden, BlocksMadeOneAfterAnotherLieInAddressOrder)
{
    // What the polygon walks rely on: a run of points (16 bytes) and of list
    // nodes (24 bytes) made in turn are two packed, ascending streams.
    std::vector<void*> puntos, nodos;
    for (int i = 0; i < 10000; ++i) {
        puntos.push_back(bloques::toma(16));
        nodos.push_back(bloques::toma(24));
    }
    size_t contiguos_p = 0, contiguos_n = 0;
    for (size_t i = 1; i < puntos.size(); ++i) {
        contiguos_p += dir(puntos[i]) == dir(puntos[i - 1]) + 16;
        contiguos_n += dir(nodos[i]) == dir(nodos[i - 1]) + 24;
    }
    // Only slab changes (and blocks freed earlier by other tests) break a run.
    EXPECT_GT(contiguos_p, puntos.size() * 9 / 10);
    EXPECT_GT(contiguos_n, nodos.size() * 9 / 10);
    for (size_t i = 0; i < puntos.size(); ++i) {
        bloques::devuelve(puntos[i]);
        bloques::devuelve(nodos[i]);
    }
}

TEST(BloquesReuso, AFreedBlockIsTakenAgainBeforeANewOne)
{
    void* p = bloques::toma(40);
    ASSERT_TRUE(bloques::devuelve(p));
    EXPECT_EQ(bloques::toma(33), p);  // same class
    bloques::devuelve(p);

    const size_t antes = bloques::losas_repartidas();
    for (int ronda = 0; ronda < 50; ++ronda) {
        std::vector<void*> v(20000);
        for (auto& b : v)
            b = bloques::toma(8);
        for (void* b : v)
            bloques::devuelve(b);
    }
    // One round's worth of slabs (20000 * 8 bytes), not fifty.
    EXPECT_LE(bloques::losas_repartidas() - antes, 20000 * 8 / LOSA + 2);
}

TEST(BloquesReuso, AThreadThatFreesALittleMoreThanItTakesRefillsRarely)
{
    // Two records merged into one, step after step: once a handover has
    // emptied its cache, the thread must not take the blocks back only to
    // hand them on again two frees later.
    size_t rellenos = 0;
    std::thread hilo([&] {
        std::vector<void*> v;
        for (int i = 0; i < 20000; ++i)
            v.push_back(bloques::toma(40));
        // Use up the slab in hand, so a take after a handover must refill.
        const size_t losas = bloques::losas_repartidas();
        while (bloques::losas_repartidas() == losas)
            v.push_back(bloques::toma(40));
        for (size_t i = 1; i < LOSA / 40; ++i)
            v.push_back(bloques::toma(40));
        const size_t antes = bloques::rellenos_del_deposito();
        for (int paso = 0; paso < 9000; ++paso) {
            bloques::devuelve(v.back());
            v.pop_back();
            bloques::devuelve(v.back());
            v.pop_back();
            v.push_back(bloques::toma(40));
        }
        rellenos = bloques::rellenos_del_deposito() - antes;
        for (void* b : v)
            bloques::devuelve(b);
    });
    hilo.join();
    EXPECT_LE(rellenos, 10u);
}

TEST(BloquesHilos, BlocksFreedByAnotherThreadAreUsedAgain)
{
    // A producer makes, a consumer frees, round after round: the consumer's
    // surplus must reach the producer instead of piling up unused.
    constexpr int N = 30000;
    const size_t antes = bloques::losas_repartidas();
    for (int ronda = 0; ronda < 20; ++ronda) {
        std::vector<void*> v(N);
        std::thread productor([&] {
            for (int i = 0; i < N; ++i) {
                v[i] = bloques::toma(48);
                std::memset(v[i], ronda, 48);
            }
        });
        productor.join();
        std::thread consumidor([&] {
            for (void* b : v)
                bloques::devuelve(b);
        });
        consumidor.join();
    }
    EXPECT_LE(bloques::losas_repartidas() - antes, 2 * (N * 48 / LOSA + 2));
}

TEST(BloquesHilos, ConcurrentThreadsNeverShareABlock)
{
    constexpr int HILOS = 8, N = 20000;
    std::vector<std::vector<void*>> por_hilo(HILOS);
    std::vector<std::thread> hilos;
    for (int h = 0; h < HILOS; ++h) {
        hilos.emplace_back([&, h] {
            auto& mios = por_hilo[h];
            for (int i = 0; i < N; ++i) {
                void* b = bloques::toma(16);
                std::memset(b, h, 16);
                mios.push_back(b);
                if (i % 3 == 0) {  // churn: give some back and take again
                    bloques::devuelve(mios.back());
                    mios.pop_back();
                }
            }
            for (void* b : mios)
                for (int k = 0; k < 16; ++k)
                    ASSERT_EQ(static_cast<unsigned char*>(b)[k], h);
        });
    }
    for (auto& t : hilos)
        t.join();
    std::vector<uintptr_t> todos;
    for (auto& v : por_hilo)
        for (void* b : v)
            todos.push_back(dir(b));
    std::sort(todos.begin(), todos.end());
    EXPECT_EQ(std::adjacent_find(todos.begin(), todos.end()), todos.end());
    for (auto& v : por_hilo)
        for (void* b : v)
            bloques::devuelve(b);
}

TEST(BloquesHilos, AThreadThatOutlivesTheLibrarysUnloadEndsCleanly)
{
    // The thread's exit hook lives in the shared library: unloading it under
    // a thread that has used the pool must not leave that hook dangling.
    void* lib = dlopen(TOLVANO2_LIB_PLATAFORMA, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    auto toma = reinterpret_cast<void* (*)(u32)>(dlsym(lib, "ravospy_nousar_malloc"));
    auto libera = reinterpret_cast<void (*)(void**, u32)>(dlsym(lib, "ravospy_nousar_free_pp"));
    ASSERT_NE(toma, nullptr);
    ASSERT_NE(libera, nullptr);
    std::mutex m;
    std::condition_variable cv;
    bool usado = false, descargada = false;
    std::thread hilo([&] {
        void* p = toma(24);
        libera(&p, 24);
        std::unique_lock<std::mutex> l(m);
        usado = true;
        cv.notify_all();
        cv.wait(l, [&] { return descargada; });
    });
    {
        std::unique_lock<std::mutex> l(m);
        cv.wait(l, [&] { return usado; });
    }
    dlclose(lib);
    {
        std::lock_guard<std::mutex> l(m);
        descargada = true;
    }
    cv.notify_all();
    hilo.join();  // the thread's exit runs the library's hook
}

TEST(BloquesHilos, AChildForkedWhileOthersUseTheDepotCanUseIt)
{
    // Threads hand lists to the depot and take them back all the time; a fork
    // that copied a depot locked by one of them would leave the child stuck.
    constexpr int HILOS = 4, HIJOS = 12;
    std::atomic<bool> fin{false};
    std::atomic<int> en_marcha{0};
    std::vector<std::thread> hilos;
    for (int h = 0; h < HILOS; ++h) {
        hilos.emplace_back([&] {
            std::vector<void*> v(5000);  // more than a thread keeps
            en_marcha.fetch_add(1);
            while (!fin.load(std::memory_order_relaxed)) {
                for (auto& b : v)
                    b = bloques::toma(56);
                for (void* b : v)
                    bloques::devuelve(b);
            }
        });
    }
    // Forks only once no thread is still starting (the sanitizers' own
    // locks are taken then) or allocating: the child then needs only the pool.
    while (en_marcha.load() < HILOS)
        std::this_thread::yield();
    int bien = 0;
    for (int i = 0; i < HIJOS; ++i) {
        const pid_t hijo = fork();
        ASSERT_NE(hijo, -1);
        if (hijo == 0) {
            alarm(20);  // a stuck child must end, to be seen failing
            void* v[5000];
            for (int ronda = 0; ronda < 3; ++ronda) {
                for (auto& b : v)
                    b = bloques::toma(56);
                for (void* b : v)
                    bloques::devuelve(b);
            }
            _exit(0);
        }
        int estado = 0;
        ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
        if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0)
            break;
        ++bien;
    }
    fin = true;
    for (auto& t : hilos)
        t.join();
    EXPECT_EQ(bien, HIJOS);
}

// A private copy of the library loaded beside the one in use: its pool starts
// afresh (nothing reserved, no thread key yet) whatever ran before.
struct CopiaNueva {
    void* (*toma)(u32) = nullptr;
    void (*libera)(void**, u32) = nullptr;
    explicit CopiaNueva(const char* nombre)
    {
        namespace fs = std::filesystem;
        const fs::path copia =
            fs::temp_directory_path() / ("bloques_" + std::string(nombre) + "_" + std::to_string(getpid()) + ".so");
        fs::copy_file(TOLVANO2_LIB_PLATAFORMA, copia, fs::copy_options::overwrite_existing);
        void* lib = dlopen(copia.c_str(), RTLD_NOW | RTLD_LOCAL);  // never unloaded
        fs::remove(copia);
        if (lib == nullptr)
            return;
        toma = reinterpret_cast<void* (*)(u32)>(dlsym(lib, "ravospy_nousar_malloc"));
        libera = reinterpret_cast<void (*)(void**, u32)>(dlsym(lib, "ravospy_nousar_free_pp"));
    }
};

size_t espacio_usado()
{
    FILE* f = std::fopen("/proc/self/statm", "r");
    size_t paginas = 0;
    if (f != nullptr) {
        if (std::fscanf(f, "%zu", &paginas) != 1)
            paginas = 0;
        std::fclose(f);
    }
    return paginas * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

TEST(BloquesReserva, UnderAnAddressSpaceLimitThePoolLeavesTheHeapMostOfWhatIsLeft)
{
#if defined(__SANITIZE_THREAD__)
    constexpr bool SANEADOR = true;
#elif defined(__has_feature)
    constexpr bool SANEADOR = __has_feature(thread_sanitizer);
#else
    constexpr bool SANEADOR = false;
#endif
    if (SANEADOR || !bloques::EN_USO)
        GTEST_SKIP() << "the sanitizers map address space of their own";
    constexpr size_t MIB = size_t{1} << 20;
    rlimit antes{};
    ASSERT_EQ(getrlimit(RLIMIT_AS, &antes), 0);
    rlimit limite = antes;
    limite.rlim_cur = espacio_usado() + 1024 * MIB;
    if (antes.rlim_max != RLIM_INFINITY && limite.rlim_cur > antes.rlim_max)
        GTEST_SKIP() << "the hard limit is lower";
    ASSERT_EQ(setrlimit(RLIMIT_AS, &limite), 0);
    const CopiaNueva lib("limite");
    void* p = lib.toma != nullptr ? lib.toma(16) : nullptr;  // the pool reserves its range now
    // Half of the gigabyte must still be there for the heap.
    void* resto = mmap(nullptr, 512 * MIB, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    const bool cabe = resto != MAP_FAILED;
    if (cabe)
        munmap(resto, 512 * MIB);
    ASSERT_EQ(setrlimit(RLIMIT_AS, &antes), 0);
    ASSERT_NE(p, nullptr);
    lib.libera(&p, 16);
    EXPECT_TRUE(cabe);
}

TEST(BloquesHilos, WithEveryThreadKeyTakenThePoolLeavesOtherKeysAlone)
{
    // A fresh copy of the library, so its pool meets the keys already spent.
    const CopiaNueva lib("claves");
    ASSERT_TRUE(lib.toma != nullptr && lib.libera != nullptr);
    auto toma = lib.toma;
    auto libera = lib.libera;
    std::vector<pthread_key_t> tomadas;
    for (pthread_key_t k; pthread_key_create(&k, nullptr) == 0;)
        tomadas.push_back(k);
    std::vector<void*> antes, despues;
    std::thread hilo([&] {
        for (pthread_key_t k = 0; k < PTHREAD_KEYS_MAX; ++k)
            antes.push_back(pthread_getspecific(k));
        void* p = toma(24);
        libera(&p, 24);
        for (pthread_key_t k = 0; k < PTHREAD_KEYS_MAX; ++k)
            despues.push_back(pthread_getspecific(k));
    });
    hilo.join();
    for (pthread_key_t k : tomadas)
        pthread_key_delete(k);
    EXPECT_EQ(antes, despues);
}

// ---- Through the memory layer ----

TEST(BloquesMemoria, SmallRecordsComeFromThePoolUnlessTheSanitizerWatches)
{
    void* p = ravospy_nousar_malloc(24);
    EXPECT_EQ(bloques::capacidad(p) != 0, bloques::EN_USO);
    ravospy_nousar_free_pp(&p, 24);
    EXPECT_EQ(p, nullptr);
    void* grande = ravospy_nousar_malloc(BLOQUE_MAXIMO + 1);
    EXPECT_EQ(bloques::capacidad(grande), 0u);
    ravospy_nousar_free_pp(&grande, 0);
}

TEST(BloquesMemoria, CallocZeroesABlockUsedBefore)
{
    void* sucio = ravospy_nousar_malloc(40);
    std::memset(sucio, 0xFF, 40);
    ravospy_nousar_free_pp(&sucio, 40);
    auto* limpio = static_cast<unsigned char*>(ravospy_nousar_calloc(5, 8));
    for (int i = 0; i < 40; ++i)
        ASSERT_EQ(limpio[i], 0) << i;
    void* v = limpio;
    ravospy_nousar_free_pp(&v, 40);
}

TEST(BloquesMemoria, ReallocKeepsTheContentsAcrossClassesAndIntoTheHeap)
{
    auto* p = static_cast<char*>(ravospy_nousar_malloc(10));
    std::memcpy(p, "123456789", 10);
    // Within the class a pool block stays where it is.
    char* mismo = static_cast<char*>(ravospy_nousar_realloc(p, 16));
    if (bloques::EN_USO) {
        EXPECT_EQ(mismo, p);
    }
    p = mismo;
    for (u32 tam : {17u, 64u, 65u, 1000u, 8u}) {
        p = static_cast<char*>(ravospy_nousar_realloc(p, tam));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(std::memcmp(p, "12345678", 8), 0) << tam;
    }
    void* v = p;
    ravospy_nousar_free_pp(&v, 0);
    void* nuevo = ravospy_nousar_realloc(nullptr, 12);
    EXPECT_NE(nuevo, nullptr);
    ravospy_nousar_free_pp(&nuevo, 12);
}

}  // namespace
