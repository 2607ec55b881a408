/*
 * Hands out, resizes and frees memory for the rest of the program, taking small blocks from the
 * bloques pool and the others from the C heap. A block must come back through these functions,
 * which ask the pool whether it owns it. Running out of memory ends the process, so allocation
 * gives its callers no null. On top of this sit ownership transfer through pointers to pointers
 * and a bounds-checked array of 64-bit parameter slots.
 */
#include "ravomem.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bloques_int.h"
#include "rvassert.h"

#define ETIQUETA_MODULO "ravomem"

namespace {

[[noreturn]] void sin_memoria(size_t bytes)
{
    std::fprintf(stderr, "ravomem: out of memory (%zu bytes)\n", bytes);
    std::abort();
}

// Small records come from the block pool; the rest, and every record when the
// pool is off or used up, from the heap.
inline void* nuevo_bloque(size_t bytes)
{
    if (bloques::EN_USO && bytes <= bloques::BLOQUE_MAXIMO) {
        if (void* p = bloques::toma(bytes != 0 ? bytes : 1))
            return p;
    }
    void* p = std::malloc(bytes != 0 ? bytes : 1);
    if (p == nullptr)
        sin_memoria(bytes);
    return p;
}

inline void libera_bloque(void* p)
{
    if (!bloques::devuelve(p))
        std::free(p);
}

}  // namespace

extern "C" {

void* ravospy_nousar_malloc(u32 size)
{
    return nuevo_bloque(size);
}

void* ravospy_nousar_calloc(u32 count, u32 size)
{
    // Widened before multiplying: with a 64-bit size_t, 65536 times 65536 gives 4294967296 instead
    // of wrapping to 0.
    const size_t bytes = static_cast<size_t>(count) * size;
    if (bloques::EN_USO && bytes <= bloques::BLOQUE_MAXIMO) {
        void* p = nuevo_bloque(bytes);
        // nuevo_bloque promises no cleared memory, so this path clears it; std::calloc below does
        // so itself.
        std::memset(p, 0, bytes);
        return p;
    }
    void* p = std::calloc(bytes != 0 ? bytes : 1, 1);
    if (p == nullptr)
        sin_memoria(bytes);
    return p;
}

void* ravospy_nousar_realloc(void* block, u32 bytes)
{
    if (block == nullptr)
        return nuevo_bloque(bytes);
    const size_t capacidad = bloques::capacidad(block);
    // Capacity 0 marks a block the pool does not own, which has to stay with the heap's realloc.
    if (capacidad == 0) {
        void* p = std::realloc(block, bytes != 0 ? bytes : 1);
        if (p == nullptr)
            sin_memoria(bytes);
        return p;
    }
    if (bytes <= capacidad)
        return block;
    void* p = nuevo_bloque(bytes);
    // The request exceeds the old capacity here, so the whole old block fits into the new one.
    std::memcpy(p, block, capacidad);
    libera_bloque(block);
    return p;
}

void ravospy_nousar_free_pp(void** owner, u32)
{
    if (owner == nullptr)
        return;
    libera_bloque(*owner);
    *owner = nullptr;
}

void* ravospy_nousar_asigna_doble_puntero(void** owner)
{
    if (owner == nullptr) {
        error_interno("(owner) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
    // Ownership moves to the caller; the emptied owner can no longer free the block.
    void* p = *owner;
    *owner = nullptr;
    return p;
}

void* ravospy_nousar_asigna_doble_puntero_no_null(void** owner)
{
    if (owner == nullptr || *owner == nullptr) {
        error_interno("(*owner) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
    void* p = *owner;
    *owner = nullptr;
    return p;
}

// Arguments come as pairs of size and value: (2, 4, 7, 8, v) stores 2, 7, v and returns the
// address of the 7. Slots left unfilled stay zero.
bloque_parametros* ravospy_parametro(u32 n, ...)
{
    // The count sits in one slot before slot 0, so reads can be checked.
    auto* base = static_cast<u64*>(ravospy_nousar_calloc(n + 1, sizeof(u64)));
    base[0] = n;
    u64* slots = base + 1;
    va_list ap;
    va_start(ap, n);
    for (u32 i = 0; i < n; ++i) {
        u32 size = va_arg(ap, u32);
        if (size == 8) {
            slots[i] = va_arg(ap, u64);
        } else if (size == 4) {
            slots[i] = va_arg(ap, u32);
        } else {
            error_interno("size == 8 || size == 4", ETIQUETA_MODULO, __LINE__, 0);
            break;  // the rest of the list cannot be walked safely
        }
    }
    va_end(ap);
    return reinterpret_cast<bloque_parametros*>(slots);
}

static const u64* slot(const bloque_parametros* bloque, u32 i)
{
    if (bloque == nullptr) {
        error_interno("(bloque) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
    const u64* slots = reinterpret_cast<const u64*>(bloque);
    // The count lies just below slot 0, where ravospy_parametro put it, so only blocks built there
    // may be passed.
    if (i >= slots[-1]) {
        error_interno("i < n", ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
    return slots + i;
}

void* ravospy_parametro_puntero(const bloque_parametros* bloque, u32 i)
{
    const u64* s = slot(bloque, i);
    return s != nullptr ? reinterpret_cast<void*>(static_cast<uintptr_t>(*s)) : nullptr;
}

u64 ravospy_parametro_u64(const bloque_parametros* bloque, u32 i)
{
    const u64* s = slot(bloque, i);
    return s != nullptr ? *s : 0;
}

u32 ravospy_parametro_ulong(const bloque_parametros* bloque, u32 i)
{
    const u64* s = slot(bloque, i);
    return s != nullptr ? static_cast<u32>(*s) : 0;
}

void ravospy_libera_parametros(bloque_parametros** bloque)
{
    if (bloque == nullptr || *bloque == nullptr)
        return;
    // Step back over the count to the address that was allocated.
    libera_bloque(reinterpret_cast<u64*>(*bloque) - 1);
    *bloque = nullptr;
}

}  // extern "C"
