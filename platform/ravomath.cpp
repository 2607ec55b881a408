#include "ravomath.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <utility>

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

// ---- Contours: segment cuts, distances to a segment, pseudo-angle (ravocont) ----

}  // extern "C"

namespace {

struct PuntoCorte {
    double x, y;
};

constexpr double k_tol_corte = RAVOMATH_TOLERANCIA;

bool cerca(PuntoCorte p, PuntoCorte q)
{
    return std::hypot(p.x - q.x, p.y - q.y) <= k_tol_corte;
}

// Twice the signed area of a, b, c: > 0 when c lies left of a->b.
double orientacion(PuntoCorte a, PuntoCorte b, PuntoCorte c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

double distancia_a_segmento(PuntoCorte p, PuntoCorte a, PuntoCorte b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double l2 = dx * dx + dy * dy;
    double t = 0.0;
    if (l2 > 0.0)
        t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

bool opuestos(double u, double v)
{
    return (u > 0.0 && v < 0.0) || (u < 0.0 && v > 0.0);
}

// The common points of a-b and c-d (0, 1 or 2), each an input end when it
// lies within the tolerance of one, so later tests against that vertex are exact.
int puntos_comunes(PuntoCorte a, PuntoCorte b, PuntoCorte c, PuntoCorte d, PuntoCorte comunes[2])
{
    // Ends lying on the other segment; those of the first segment first.
    PuntoCorte candidatos[4];
    int n = 0;
    if (distancia_a_segmento(a, c, d) <= k_tol_corte)
        candidatos[n++] = a;
    if (distancia_a_segmento(b, c, d) <= k_tol_corte)
        candidatos[n++] = b;
    if (distancia_a_segmento(c, a, b) <= k_tol_corte)
        candidatos[n++] = c;
    if (distancia_a_segmento(d, a, b) <= k_tol_corte)
        candidatos[n++] = d;

    // Two of them apart: the segments overlap along a piece; its ends are the
    // extreme ones along the longer segment.
    if (n >= 2) {
        const bool primero_mas_largo = std::hypot(b.x - a.x, b.y - a.y) >= std::hypot(d.x - c.x, d.y - c.y);
        const PuntoCorte o = primero_mas_largo ? a : c;
        const PuntoCorte e = primero_mas_largo ? b : d;
        const double ux = e.x - o.x;
        const double uy = e.y - o.y;
        const double l = std::hypot(ux, uy);
        if (l > 0.0) {
            int imin = 0;
            int imax = 0;
            double tmin = 0.0;
            double tmax = 0.0;
            for (int i = 0; i < n; ++i) {
                const double t = ((candidatos[i].x - o.x) * ux + (candidatos[i].y - o.y) * uy) / l;
                if (i == 0 || t < tmin) {
                    tmin = t;
                    imin = i;
                }
                if (i == 0 || t > tmax) {
                    tmax = t;
                    imax = i;
                }
            }
            if (tmax - tmin > k_tol_corte) {
                comunes[0] = candidatos[imin];
                comunes[1] = candidatos[imax];
                return 2;
            }
        }
    }

    if (opuestos(orientacion(a, b, c), orientacion(a, b, d)) &&
        opuestos(orientacion(c, d, a), orientacion(c, d, b))) {
        const double oc = orientacion(a, b, c);
        const double od = orientacion(a, b, d);
        PuntoCorte p{c.x + (d.x - c.x) * (oc / (oc - od)), c.y + (d.y - c.y) * (oc / (oc - od))};
        for (const PuntoCorte& extremo : {a, b, c, d}) {
            if (cerca(p, extremo)) {
                p = extremo;
                break;
            }
        }
        comunes[0] = p;
        return 1;
    }

    if (n > 0) {
        comunes[0] = candidatos[0];
        return 1;
    }
    return 0;
}

// What the record reports: the common points off its own ends, from its first end.
void reparte_cortes(segmento_corte* s, const PuntoCorte* comunes, int n)
{
    const PuntoCorte p1{s->x1, s->y1};
    const PuntoCorte p2{s->x2, s->y2};
    PuntoCorte propios[2];
    int k = 0;
    for (int i = 0; i < n; ++i)
        if (!cerca(comunes[i], p1) && !cerca(comunes[i], p2))
            propios[k++] = comunes[i];
    if (k == 2 && std::hypot(propios[1].x - p1.x, propios[1].y - p1.y) <
                      std::hypot(propios[0].x - p1.x, propios[0].y - p1.y))
        std::swap(propios[0], propios[1]);
    s->num_cortes = k;
    s->xc1 = k > 0 ? propios[0].x : 0.0;
    s->yc1 = k > 0 ? propios[0].y : 0.0;
    s->xc2 = k > 1 ? propios[1].x : 0.0;
    s->yc2 = k > 1 ? propios[1].y : 0.0;
}

}  // namespace

extern "C" {

void mt_inter_segmentos(segmento_corte* segmento1, segmento_corte* segmento2)
{
    if (segmento1 == nullptr || segmento2 == nullptr) {
        if (segmento1 == nullptr)
            error_interno("(segmento1) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        if (segmento2 == nullptr)
            error_interno("(segmento2) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        if (segmento1 != nullptr)
            reparte_cortes(segmento1, nullptr, 0);
        if (segmento2 != nullptr)
            reparte_cortes(segmento2, nullptr, 0);
        return;
    }
    PuntoCorte comunes[2];
    const int n = puntos_comunes({segmento1->x1, segmento1->y1}, {segmento1->x2, segmento1->y2},
                                 {segmento2->x1, segmento2->y1}, {segmento2->x2, segmento2->y2}, comunes);
    reparte_cortes(segmento1, comunes, n);
    reparte_cortes(segmento2, comunes, n);
}

void mt_distancias_tangente_y_normal_a_segmento(double px, double py, double ax, double ay, double bx, double by,
                                                double* longitud_opc, double* tangente_opc, double* normal_opc,
                                                double* xpie_opc, double* ypie_opc)
{
    const double dx = bx - ax;
    const double dy = by - ay;
    const double longitud = std::hypot(dx, dy);
    double tangente = 0.0;
    double normal = std::hypot(px - ax, py - ay);
    double xpie = ax;
    double ypie = ay;
    if (longitud > 0.0) {
        const double ux = dx / longitud;
        const double uy = dy / longitud;
        tangente = (px - ax) * ux + (py - ay) * uy;
        normal = (py - ay) * ux - (px - ax) * uy;
        xpie = ax + tangente * ux;
        ypie = ay + tangente * uy;
    }
    if (longitud_opc != nullptr)
        *longitud_opc = longitud;
    if (tangente_opc != nullptr)
        *tangente_opc = tangente;
    if (normal_opc != nullptr)
        *normal_opc = normal;
    if (xpie_opc != nullptr)
        *xpie_opc = xpie;
    if (ypie_opc != nullptr)
        *ypie_opc = ypie;
}

double mt_lpDistancia(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double suma = std::fabs(dx) + std::fabs(dy);
    if (!(suma > 0.0))
        return 0.0;
    // dy / (|dx| + |dy|) runs from -1 to 1 across each half-plane: a
    // diamond-shaped angle, scaled to the period 8.
    const double t = dy / suma;
    if (dx < 0.0)
        return 2.0 * (2.0 - t);
    if (dy >= 0.0)
        return 2.0 * t;
    // Just below +x, 4 + t rounds to 4: that direction is +x itself.
    const double a = 2.0 * (4.0 + t);
    return a < 8.0 ? a : 0.0;
}

}  // extern "C"
