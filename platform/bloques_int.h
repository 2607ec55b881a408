// Small blocks of the memory layer: records of up to BLOQUE_MAXIMO bytes come
// from slabs of one size each, so a run of records made one after another lies
// packed in address order (a polygon's points, its list nodes) and taking or
// giving one back costs a few instructions. Internal to the base layer.
#ifndef BLOQUES_INT_H
#define BLOQUES_INT_H

#include <cstddef>

namespace bloques {

constexpr size_t BLOQUE_MAXIMO = 64;

// A block of at least `bytes` (1..BLOQUE_MAXIMO) bytes, aligned to the largest
// power of two up to 16 that divides its size class; NULL when the pool's
// address range is used up or could not be reserved (the caller then uses the
// heap).
void* toma(size_t bytes);

// The size class of `p` when it is one of the pool's blocks, else 0.
size_t capacidad(const void* p);

// Gives `p` back when it is one of the pool's blocks; false (nothing done) when
// it is not, for the heap to free.
bool devuelve(void* p);

// Slabs handed out since the process began (each LOSA bytes), for tests that
// check freed blocks are used again rather than new slabs taken.
size_t losas_repartidas();

constexpr size_t LOSA = 64 * 1024;

// Times a thread's cache was refilled from the shared depot, for tests that
// check a thread does not take back, over and over, what it just handed on.
size_t rellenos_del_deposito();

// Whether the memory layer takes small blocks from the pool. Under the
// address sanitizer it does not, so every block keeps the sanitizer's checks.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool EN_USO = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool EN_USO = false;
#else
constexpr bool EN_USO = true;
#endif
#else
constexpr bool EN_USO = true;
#endif

}  // namespace bloques

#endif
