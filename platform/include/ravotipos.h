/* Shared types of the library and of its base layer.
 *
 * Widths are those of 64-bit Windows, which the stored files and the callers
 * were written for: `long` there is 32 bits, so no signature here uses it.
 * UTF-16 text is char16_t (wchar_t is 32 bits on Linux). */
#ifndef RAVOTIPOS_H
#define RAVOTIPOS_H

#include <stddef.h>
#include <stdint.h>
#include <float.h>

#include <uchar.h>

typedef uint8_t u8;
typedef uint16_t u16;
typedef uint32_t u32;
typedef uint64_t u64;
typedef int8_t i8;
typedef int16_t i16;
typedef int32_t i32;
typedef int64_t i64;

/* The 16-bit boolean: every predicate answers exactly CIERTO or FALSO. */
typedef uint16_t bool_t;
#define CIERTO ((bool_t)1)
#define FALSO ((bool_t)0)

/* "No index": the 32-bit ULONG_MAX of the original platform, not Linux's. */
#define RV_ULONG_MAX ((u32)4294967295u)
#define RV_USHRT_MAX ((u16)65535u)
#define RV_LONG_MAX ((i32)2147483647)

/* Exports: the system's functions and the base layer's interface are the
 * only names a shared object shows (everything else is built hidden). */
#define TOLVANO2_API __attribute__((visibility("default")))
#define PLATAFORMA_API __attribute__((visibility("default")))
/* A Windows call the library needs from its base layer but a program does not:
 * its symbol is tolvano2_interno_NAME, so the shared objects show no Windows
 * name that another library or a program could take for its own (or lend us
 * its own). The C and C++ name stays the Windows one. */
#define PLATAFORMA_NOMBRE_INTERNO(nombre) __asm__("tolvano2_interno_" #nombre)

#ifdef __cplusplus
#define RV_EXTERN_C_BEGIN extern "C" {
#define RV_EXTERN_C_END }
#else
#define RV_EXTERN_C_BEGIN
#define RV_EXTERN_C_END
#endif

#ifdef __cplusplus
static_assert(sizeof(bool_t) == 2, "16-bit boolean");
static_assert(sizeof(u32) == 4 && sizeof(i32) == 4, "32-bit long of Windows");
static_assert(sizeof(char16_t) == 2, "UTF-16 code unit");
static_assert(sizeof(double) == 8, "IEEE double");
static_assert(sizeof(void*) == 8, "64-bit target");
#else
_Static_assert(sizeof(bool_t) == 2, "16-bit boolean");
_Static_assert(sizeof(u32) == 4 && sizeof(i32) == 4, "32-bit long of Windows");
_Static_assert(sizeof(char16_t) == 2, "UTF-16 code unit");
_Static_assert(sizeof(double) == 8, "IEEE double");
_Static_assert(sizeof(void*) == 8, "64-bit target");
#endif

#endif /* RAVOTIPOS_H */
