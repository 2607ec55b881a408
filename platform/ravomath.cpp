#include "ravomath.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include "rvassert.h"

#define ETIQUETA_MODULO "ravomath"

namespace {

constexpr double k_dos_pi = 2.0 * std::numbers::pi;

// A double beyond i32 (or NaN) must never reach a cast: that conversion is undefined.
i32 a_i32(double entero, int linea)
{
    if (std::isnan(entero)) {
        error_interno("valor >= INT_MIN && valor <= INT_MAX", ETIQUETA_MODULO, linea, 0);
        return 0;
    }
    if (entero < static_cast<double>(INT32_MIN)) {
        error_interno("valor >= INT_MIN && valor <= INT_MAX", ETIQUETA_MODULO, linea, 0);
        return INT32_MIN;
    }
    if (entero > static_cast<double>(INT32_MAX)) {
        error_interno("valor >= INT_MIN && valor <= INT_MAX", ETIQUETA_MODULO, linea, 0);
        return INT32_MAX;
    }
    return static_cast<i32>(entero);
}

}  // namespace

extern "C" {

double RAIZ(double valor)
{
    if (valor >= 0.0)
        return std::sqrt(valor);
    // Rounding leaves squares of zero lengths slightly negative; that is a 0.
    if (valor >= -RAVOMATH_TOLERANCIA)
        return 0.0;
    error_interno("valor >= 0.", ETIQUETA_MODULO, __LINE__, 0);
    return 0.0;
}

i32 FLOOR(double valor)
{
    return a_i32(std::floor(valor), __LINE__);
}

i32 CEIL(double valor)
{
    return a_i32(std::ceil(valor), __LINE__);
}

u16 roundus(double valor)
{
    if (std::isnan(valor)) {
        error_interno("valor >= 0. && valor <= USHRT_MAX", ETIQUETA_MODULO, __LINE__, 0);
        return 0;
    }
    double r = std::round(valor);
    if (r < 0.0) {
        error_interno("valor >= 0. && valor <= USHRT_MAX", ETIQUETA_MODULO, __LINE__, 0);
        return 0;
    }
    if (r > 65535.0) {
        error_interno("valor >= 0. && valor <= USHRT_MAX", ETIQUETA_MODULO, __LINE__, 0);
        return RV_USHRT_MAX;
    }
    return static_cast<u16>(r);
}

u32 cambtipo_int_a_unsigned_long(i32 valor)
{
    if (valor < 0) {
        error_interno("valor >= 0", ETIQUETA_MODULO, __LINE__, 0);
        return 0;
    }
    return static_cast<u32>(valor);
}

u16 cambtipo_int_a_unsigned_short(i32 valor)
{
    if (valor < 0) {
        error_interno("valor >= 0", ETIQUETA_MODULO, __LINE__, 0);
        return 0;
    }
    if (valor > 65535) {
        error_interno("valor <= USHRT_MAX", ETIQUETA_MODULO, __LINE__, 0);
        return RV_USHRT_MAX;
    }
    return static_cast<u16>(valor);
}

u32 cambtipo_long_a_unsigned_long(i32 valor)
{
    return cambtipo_int_a_unsigned_long(valor);
}

u32 cambtipo_size_t_a_unsigned_long(size_t valor)
{
    return cambtipo_unsigned_long64_a_unsigned_long(static_cast<u64>(valor));
}

u32 cambtipo_unsigned_long64_a_unsigned_long(u64 valor)
{
    if (valor > RV_ULONG_MAX) {
        error_interno("valor <= ULONG_MAX", ETIQUETA_MODULO, __LINE__, 0);
        return RV_ULONG_MAX;
    }
    return static_cast<u32>(valor);
}

i32 cambtipo_unsigned_long_a_int(u32 valor)
{
    if (valor > static_cast<u32>(INT32_MAX)) {
        error_interno("valor <= INT_MAX", ETIQUETA_MODULO, __LINE__, 0);
        return INT32_MAX;
    }
    return static_cast<i32>(valor);
}

u16 cambtipo_unsigned_long_a_unsigned_short(u32 valor)
{
    if (valor > 65535u) {
        error_interno("valor <= USHRT_MAX", ETIQUETA_MODULO, __LINE__, 0);
        return RV_USHRT_MAX;
    }
    return static_cast<u16>(valor);
}

u32 cambtipo_ushort_a_ulong_max(u16 valor)
{
    return valor == RV_USHRT_MAX ? RV_ULONG_MAX : static_cast<u32>(valor);
}

double mt_distancia(double x1, double y1, double x2, double y2)
{
    return std::hypot(x2 - x1, y2 - y1);
}

double mt_distancia_3D(double x1, double y1, double z1, double x2, double y2, double z2)
{
    return std::hypot(x2 - x1, y2 - y1, z2 - z1);
}

double mt_angulo(double x1, double y1, double x2, double y2)
{
    double a = std::atan2(y2 - y1, x2 - x1);
    mt_filtra_angulo(&a);
    return a;
}

void mt_filtra_angulo(double* angulo)
{
    if (angulo == nullptr) {
        error_interno("(angulo) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    double a = std::fmod(*angulo, k_dos_pi);  // NaN for a non-finite angle, never a loop
    if (a < 0.0)
        a += k_dos_pi;
    // -tiny + 2*pi rounds to 2*pi itself, which is outside the half-open range.
    if (a >= k_dos_pi)
        a = 0.0;
    *angulo = a;
}

/* ==== Geometry primitives ====
 * Added by the modules that rely on them, each section headed by the area it
 * serves. Keep new definitions below this line. */

// ---- Polygons: rotated frames (recintos) ----

void mt_gira_xy_sentido_horario(double x, double y, double coseno, double seno, double* xr, double* yr)
{
    if (xr != nullptr)
        *xr = x * coseno + y * seno;
    else
        error_interno("(xr) != NULL", ETIQUETA_MODULO, __LINE__, 0);
    if (yr != nullptr)
        *yr = y * coseno - x * seno;
    else
        error_interno("(yr) != NULL", ETIQUETA_MODULO, __LINE__, 0);
}

}  // extern "C"
