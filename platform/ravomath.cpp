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

// Squared distances throughout: no root is needed to compare with the tolerance.
double distancia2(PuntoCorte p, PuntoCorte q)
{
    return (p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y);
}

bool cerca(PuntoCorte p, PuntoCorte q)
{
    return distancia2(p, q) <= k_tol_corte * k_tol_corte;
}

// Twice the signed area of a, b, c: > 0 when c lies left of a->b.
double orientacion(PuntoCorte a, PuntoCorte b, PuntoCorte c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool cerca_de_segmento(PuntoCorte p, PuntoCorte a, PuntoCorte b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double l2 = dx * dx + dy * dy;
    double t = 0.0;
    if (l2 > 0.0)
        t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0);
    return cerca(p, {a.x + t * dx, a.y + t * dy});
}

bool opuestos(double u, double v)
{
    return (u > 0.0 && v < 0.0) || (u < 0.0 && v > 0.0);
}

// The common points of a-b and c-d (0, 1 or 2), each an input end when it
// lies within the tolerance of one, so later tests against that vertex are exact.
int puntos_comunes(PuntoCorte a, PuntoCorte b, PuntoCorte c, PuntoCorte d, PuntoCorte comunes[2])
{
    const double oc = orientacion(a, b, c);
    const double od = orientacion(a, b, d);
    const double oa = orientacion(c, d, a);
    const double ob = orientacion(c, d, b);
    const double tol1 = k_tol_corte * std::sqrt(distancia2(a, b));
    const double tol2 = k_tol_corte * std::sqrt(distancia2(c, d));
    // |orientation| / length is an end's distance from the other segment's
    // line. With every end clear of the other line, no end lies on the other
    // segment and a crossing is clear of all four ends: the common case needs
    // no more than the signs.
    if (std::fabs(oc) > tol1 && std::fabs(od) > tol1 && std::fabs(oa) > tol2 && std::fabs(ob) > tol2) {
        if (!opuestos(oc, od) || !opuestos(oa, ob))
            return 0;
        comunes[0] = {c.x + (d.x - c.x) * (oc / (oc - od)), c.y + (d.y - c.y) * (oc / (oc - od))};
        return 1;
    }

    // Ends lying on the other segment; those of the first segment first.
    PuntoCorte candidatos[4];
    int n = 0;
    if (cerca_de_segmento(a, c, d))
        candidatos[n++] = a;
    if (cerca_de_segmento(b, c, d))
        candidatos[n++] = b;
    if (cerca_de_segmento(c, a, b))
        candidatos[n++] = c;
    if (cerca_de_segmento(d, a, b))
        candidatos[n++] = d;

    // Two of them apart: the segments overlap along a piece; its ends are the
    // extreme ones along the longer segment.
    if (n >= 2) {
        const bool primero_mas_largo = distancia2(a, b) >= distancia2(c, d);
        const PuntoCorte o = primero_mas_largo ? a : c;
        const PuntoCorte e = primero_mas_largo ? b : d;
        const double ux = e.x - o.x;
        const double uy = e.y - o.y;
        const double l = std::sqrt(ux * ux + uy * uy);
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

    if (opuestos(oc, od) && opuestos(oa, ob)) {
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
    if (k == 2 && distancia2(propios[1], p1) < distancia2(propios[0], p1))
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
    const double longitud = std::sqrt(dx * dx + dy * dy);
    double tangente = 0.0;
    double normal = std::sqrt((px - ax) * (px - ax) + (py - ay) * (py - ay));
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
    // Clockwise: the y axis read downwards.
    const double dy = y1 - y2;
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
    // Just short of +x, 4 + t rounds to 4: that direction is +x itself.
    const double a = 2.0 * (4.0 + t);
    return a < 8.0 ? a : 0.0;
}

}  // extern "C"

// ---- Vectors and planes in space (rectas3d, triang) ----

namespace {

// An output the caller must give: written when it is there, reported when not.
inline void escribe_salida(double* salida, double valor, const char* texto, int linea)
{
    if (salida != nullptr)
        *salida = valor;
    else
        error_interno(texto, ETIQUETA_MODULO, linea, 0);
}

}  // namespace

extern "C" {

double mt_producto_escalar(double ux, double uy, double uz, double vx, double vy, double vz)
{
    return ux * vx + uy * vy + uz * vz;
}

void mt_producto_vectorial(double ux, double uy, double uz, double vx, double vy, double vz, double* wx, double* wy,
                           double* wz)
{
    escribe_salida(wx, uy * vz - uz * vy, "(wx) != NULL", __LINE__);
    escribe_salida(wy, uz * vx - ux * vz, "(wy) != NULL", __LINE__);
    escribe_salida(wz, ux * vy - uy * vx, "(wz) != NULL", __LINE__);
}

double mt_modulo_vector_3D(double x, double y, double z)
{
    return std::hypot(x, y, z);
}

void mt_pasar_a_unitario_3D(double* x, double* y, double* z)
{
    if (x == nullptr || y == nullptr || z == nullptr) {
        if (x == nullptr)
            error_interno("(x) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        if (y == nullptr)
            error_interno("(y) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        if (z == nullptr)
            error_interno("(z) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    const double m = std::hypot(*x, *y, *z);
    if (!(m > 0.0) || !std::isfinite(m))
        return;
    *x /= m;
    *y /= m;
    *z /= m;
}

void mt_vector_director_de_dos_puntos_3D(double x1, double y1, double z1, double x2, double y2, double z2, double* ux,
                                         double* uy, double* uz)
{
    double dx = x2 - x1;
    double dy = y2 - y1;
    double dz = z2 - z1;
    const double m = std::hypot(dx, dy, dz);
    if (m > 0.0 && std::isfinite(m)) {
        dx /= m;
        dy /= m;
        dz /= m;
    } else {
        dx = dy = dz = 0.0;
    }
    escribe_salida(ux, dx, "(ux) != NULL", __LINE__);
    escribe_salida(uy, dy, "(uy) != NULL", __LINE__);
    escribe_salida(uz, dz, "(uz) != NULL", __LINE__);
}

double mt_D_plano_posicionado_en_coordenada(double nx, double ny, double nz, double x, double y, double z)
{
    return -(nx * x + ny * y + nz * z);
}

bool_t mt_existe_interseccion_recta_con_plano(double px, double py, double pz, double vx, double vy, double vz,
                                              double nx, double ny, double nz, double d, double* x, double* y,
                                              double* z)
{
    const double nv = nx * vx + ny * vy + nz * vz;
    // Relative to both lengths, so the answer does not depend on their scale;
    // a zero vector makes the bound 0 and the test fail, as does NaN.
    if (!(std::fabs(nv) > 1e-12 * std::hypot(nx, ny, nz) * std::hypot(vx, vy, vz)))
        return FALSO;
    const double t = -(nx * px + ny * py + nz * pz + d) / nv;
    escribe_salida(x, px + t * vx, "(x) != NULL", __LINE__);
    escribe_salida(y, py + t * vy, "(y) != NULL", __LINE__);
    escribe_salida(z, pz + t * vz, "(z) != NULL", __LINE__);
    return CIERTO;
}

// ---- Plane segments, quadratics and cut lines (triang, rectclip) ----

void f_mt_parametros_segmento(double x1, double y1, double x2, double y2, double* longitud, double* ux, double* uy,
                              const char* etiqueta, int linea)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double l = std::hypot(dx, dy);
    const bool con_direccion = l > 0.0 && std::isfinite(l);
    // The reports name the caller's module: the fault is in the call.
    const double valores[3] = {l, con_direccion ? dx / l : 0.0, con_direccion ? dy / l : 0.0};
    double* salidas[3] = {longitud, ux, uy};
    const char* textos[3] = {"(longitud) != NULL", "(ux) != NULL", "(uy) != NULL"};
    for (int i = 0; i < 3; ++i) {
        if (salidas[i] != nullptr)
            *salidas[i] = valores[i];
        else
            error_interno(textos[i], etiqueta, linea, 0);
    }
}

void mt_posicion_relativa_a_segmento(double px, double py, double ax, double ay, double bx, double by, double* t_opc,
                                     double* distancia_opc, double* xpie_opc, double* ypie_opc)
{
    const double dx = bx - ax;
    const double dy = by - ay;
    const double l2 = dx * dx + dy * dy;
    double t = 0.0;
    double distancia = std::hypot(px - ax, py - ay);
    double xpie = ax;
    double ypie = ay;
    if (l2 > 0.0) {
        t = ((px - ax) * dx + (py - ay) * dy) / l2;
        distancia = ((py - ay) * dx - (px - ax) * dy) / std::sqrt(l2);
        xpie = ax + t * dx;
        ypie = ay + t * dy;
    }
    if (t_opc != nullptr)
        *t_opc = t;
    if (distancia_opc != nullptr)
        *distancia_opc = distancia;
    if (xpie_opc != nullptr)
        *xpie_opc = xpie;
    if (ypie_opc != nullptr)
        *ypie_opc = ypie;
}

i32 mt_raices_ecuacion_segundo_grado(double a, double b, double c, double* raiz1, double* raiz2)
{
    i32 n = 0;
    double r1 = 0.0;
    double r2 = 0.0;
    if (a == 0.0) {
        if (b != 0.0) {
            r1 = r2 = -c / b;
            n = 1;
        }
    } else {
        double disc = b * b - 4.0 * a * c;
        if (disc < 0.0 && disc >= -1e-12 * (b * b + 4.0 * std::fabs(a * c)))
            disc = 0.0;  // a tangent case pushed below 0 by rounding
        if (disc == 0.0) {
            r1 = r2 = -b / (2.0 * a);
            n = 1;
        } else if (disc > 0.0) {
            // The form that never subtracts two close values (|q| >= sqrt(disc) / 2 > 0).
            const double q = -0.5 * (b + std::copysign(std::sqrt(disc), b));
            const double ra = q / a;
            const double rb = c / q;
            r1 = std::max(ra, rb);
            r2 = std::min(ra, rb);
            n = 2;
        }
    }
    escribe_salida(raiz1, r1, "(raiz1) != NULL", __LINE__);
    escribe_salida(raiz2, r2, "(raiz2) != NULL", __LINE__);
    return n;
}

}  // extern "C"

namespace {

// The cut of the line (or ray) from (x, y) at `angulo` with the segment A-B.
bool_t corte_con_segmento(double x, double y, double angulo, double ax, double ay, double bx, double by, bool rayo,
                          double* xc, double* yc)
{
    const double dx = std::cos(angulo);
    const double dy = std::sin(angulo);
    const double ex = bx - ax;
    const double ey = by - ay;
    const double l = std::hypot(ex, ey);
    const double det = dx * ey - dy * ex;  // sine of the angle between them, times l
    if (!(std::fabs(det) > 1e-12 * l))
        return FALSO;
    const double wx = ax - x;
    const double wy = ay - y;
    const double t = (wx * ey - wy * ex) / det;  // along the line, a length: its direction is unit
    const double s = (wx * dy - wy * dx) / det;  // along the segment, 0 at A and 1 at B
    const double tol = RAVOMATH_TOLERANCIA / l;
    if (!(s >= -tol && s <= 1.0 + tol))
        return FALSO;
    if (rayo && !(t >= -RAVOMATH_TOLERANCIA))
        return FALSO;
    // The ends exactly, so a corner met from its two sides is one point.
    double cx = ax;
    double cy = ay;
    if (s >= 1.0) {
        cx = bx;
        cy = by;
    } else if (s > 0.0) {
        cx = ax + s * ex;
        cy = ay + s * ey;
    }
    escribe_salida(xc, cx, "(xc) != NULL", __LINE__);
    escribe_salida(yc, cy, "(yc) != NULL", __LINE__);
    return CIERTO;
}

}  // namespace

extern "C" {

bool_t mt_interseccion_linea_referencia_segmento(double x, double y, double angulo, double ax, double ay, double bx,
                                                 double by, double* xc, double* yc)
{
    return corte_con_segmento(x, y, angulo, ax, ay, bx, by, false, xc, yc);
}

bool_t mt_interseccion_rayo_segmento(double x, double y, double angulo, double ax, double ay, double bx, double by,
                                     double* xc, double* yc)
{
    return corte_con_segmento(x, y, angulo, ax, ay, bx, by, true, xc, yc);
}

}  // extern "C"
