// Base library: points (p_) and the point operations of the polygon modules.
#include "tolvano.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "ravomath.h"
#include "ravomem.h"
#include "rvassert.h"

// Gives access to points and answers geometric questions about them: equality, lying on a line or
// segment, intersection, interpolation and order along a direction. Intersections turn each pair
// of points into a Pieza, which is a segment, an endless line or a single point, and punto_comun
// looks for their first common point. Comparisons allow for RAVOMATH_TOLERANCIA as a distance, so
// tests on unnormalised products scale it by the length. Null points are reported through
// error_interno and give a neutral result.
#define ETIQUETA_MODULO "tolvano"

extern "C" {

double p_x(const punto_t* p)
{
    if (p == nullptr) {
        error_interno("(p) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        // A null point reads as 0.0, which the caller can't tell from a real coordinate of 0.
        return 0.0;
    }
    return p->x;
}

double p_y(const punto_t* p)
{
    if (p == nullptr) {
        error_interno("(p) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return 0.0;
    }
    return p->y;
}

}  // extern "C"

// ---- Point operations of the polygon modules: measures ----

extern "C" {

void p_cambiaxy(double x, double y, punto_t* p)
{
    if (p == nullptr) {
        error_interno("(p) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    p->x = x;
    p->y = y;
}

bool_t p_igual(const punto_t* a, const punto_t* b)
{
    if (a == nullptr || b == nullptr) {
        error_interno(a == nullptr ? "(a) != NULL" : "(b) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return FALSO;
    }
    // Each coordinate is compared by itself, not the distance between the points.
    return SON_IGUALES(a->x, b->x) && SON_IGUALES(a->y, b->y) ? CIERTO : FALSO;
}

bool_t p_contenido_recta(const punto_t* p, const punto_t* a, const punto_t* b)
{
    if (p == nullptr || a == nullptr || b == nullptr) {
        error_interno(p == nullptr ? "(p) != NULL" : a == nullptr ? "(a) != NULL" : "(b) != NULL",
                      ETIQUETA_MODULO, __LINE__, 0);
        return FALSO;
    }
    // With a and b in the same place the cross product and the length would both be 0, and every p
    // would pass the test below.
    if (p_igual(a, b))
        return p_igual(p, a);
    const double dx = b->x - a->x;
    const double dy = b->y - a->y;
    // Distance to the line: |cross product| over the length of a-b.
    const double cruz = dx * (p->y - a->y) - dy * (p->x - a->x);
    // Multiplying the tolerance by the length avoids a division. For a (0,0), b (10,0) and p
    // (3,0.5), cruz is 5 and is compared with 10 times the tolerance, which is the same as
    // comparing the distance 0.5 with it.
    return std::fabs(cruz) <= RAVOMATH_TOLERANCIA * std::hypot(dx, dy) ? CIERTO : FALSO;
}

}  // extern "C"

// ---- Point operations of the polygon modules: relations ----

namespace {

constexpr double k_tol_punto = RAVOMATH_TOLERANCIA;

// Holds copies of its ends. recta and es_punto are never both true, as pieza clears recta when the
// ends coincide.
struct Pieza {
    punto_t a, b;
    bool recta;     // the whole line through a and b
    bool es_punto;  // a and b coincide (p_igual): the piece is the point a
};

Pieza pieza(const punto_t* a, const punto_t* b, bool recta)
{
    const bool punto = SON_IGUALES(a->x, b->x) && SON_IGUALES(a->y, b->y);
    return {*a, *b, recta && !punto, punto};
}

// Twice the signed area of a, b, c: > 0 when c lies left of a->b.
double orientacion(const punto_t& a, const punto_t& b, const punto_t& c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

double distancia_a_pieza(const punto_t& p, const Pieza& s)
{
    // A point piece has no direction, and its l2 below could be 0.
    if (s.es_punto)
        return std::hypot(p.x - s.a.x, p.y - s.a.y);
    const double dx = s.b.x - s.a.x;
    const double dy = s.b.y - s.a.y;
    const double l2 = dx * dx + dy * dy;
    // Position of the projection of p along the piece, 0 at a and 1 at b. For a (0,0), b (10,0)
    // and p (13,4) it is 1.3: a line gives distance 4, while a segment clamps to 1 and gives 5.
    double t = ((p.x - s.a.x) * dx + (p.y - s.a.y) * dy) / l2;
    if (!s.recta)
        t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (s.a.x + t * dx), p.y - (s.a.y + t * dy));
}

// The ends of a segment piece lie on the other side of the other piece's line
// (a line reaches every side).
bool atraviesa(const Pieza& linea, const Pieza& s)
{
    if (s.recta)
        return true;
    const double o1 = orientacion(linea.a, linea.b, s.a);
    const double o2 = orientacion(linea.a, linea.b, s.b);
    // Strict on both sides: an end exactly on the line does not count as crossing. punto_comun
    // catches those touches through its list of ends.
    return (o1 > 0.0 && o2 < 0.0) || (o1 < 0.0 && o2 > 0.0);
}

// The first common point of the two pieces going from a.a towards a.b.
bool punto_comun(const Pieza& a, const Pieza& b, punto_t* comun)
{
    if (a.es_punto || b.es_punto) {
        const Pieza& punto = a.es_punto ? a : b;
        const Pieza& otra = a.es_punto ? b : a;
        // Written as a negated <= so that a NaN distance also counts as no contact.
        if (!(distancia_a_pieza(punto.a, otra) <= k_tol_punto))
            return false;
        *comun = punto.a;
        return true;
    }
    // The ends of segments lying on the other piece, those of a first: a
    // touch, or the ends of the stretch where the pieces run along each other.
    punto_t extremos[4];
    // Two pieces with two ends each, so never more than the 4 places of extremos.
    int n = 0;
    for (const auto& [s, otra] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
        if (s->recta)
            continue;
        for (const punto_t* e : {&s->a, &s->b})
            if (distancia_a_pieza(*e, *otra) <= k_tol_punto)
                extremos[n++] = *e;
    }
    const double dx = a.b.x - a.a.x;
    const double dy = a.b.y - a.a.y;
    // Distance along a multiplied by its length; good enough for ordering, with no root needed.
    auto avance = [&](const punto_t& p) { return (p.x - a.a.x) * dx + (p.y - a.a.y) * dy; };
    // Two ends found means a shared end or an overlap. For a (0,0)-(10,0) and b (4,0)-(15,0) the
    // ends are (10,0) and (4,0), with avance 100 and 40, so (4,0) is the answer. On a tie the
    // earlier one stays, which favours the ends of a.
    if (n >= 2) {
        int primero = 0;
        for (int i = 1; i < n; ++i)
            if (avance(extremos[i]) < avance(extremos[primero]))
                primero = i;
        *comun = extremos[primero];
        return true;
    }
    // Both tests are needed: a segment may cross the other's line well outside the other segment.
    if (atraviesa(a, b) && atraviesa(b, a)) {
        const double denominador = dx * (b.b.y - b.a.y) - dy * (b.b.x - b.a.x);
        // Checked before the division below. For one and the same line every point is common, and
        // a.a is the one given.
        if (denominador == 0.0) {
            // Two parallel lines: one and the same, or apart.
            if (!(distancia_a_pieza(b.a, a) <= k_tol_punto))
                return false;
            *comun = a.a;
            return true;
        }
        // Position of the crossing along a. For a (0,0)-(4,4) and b (0,4)-(4,0) the denominator is
        // -32 and the numerator -16, so t = 0.5 and the point is (2,2).
        const double t = ((b.a.x - a.a.x) * (b.b.y - b.a.y) - (b.a.y - a.a.y) * (b.b.x - b.a.x)) / denominador;
        punto_t p{a.a.x + t * dx, a.a.y + t * dy};
        // A crossing within tolerance of a segment's end is replaced by that end, so the caller
        // gets its exact coordinates and not a rounded neighbour.
        for (const Pieza* s : {&a, &b}) {
            if (s->recta)
                continue;
            for (const punto_t* e : {&s->a, &s->b})
                if (std::hypot(p.x - e->x, p.y - e->y) <= k_tol_punto) {
                    *comun = *e;
                    return true;
                }
        }
        *comun = p;
        return true;
    }
    // One end touches the other piece without passing through it, as in a T.
    if (n == 1) {
        *comun = extremos[0];
        return true;
    }
    return false;
}

// Goes through the whole list even after a null, so one call reports every missing point, all with
// the caller's label and line.
bool hay_puntos(std::initializer_list<std::pair<const punto_t*, const char*>> puntos, const char* etiqueta,
                int linea)
{
    bool todos = true;
    for (const auto& [p, texto] : puntos)
        if (p == nullptr) {
            error_interno(texto, etiqueta, linea, 0);
            todos = false;
        }
    return todos;
}

}  // namespace

extern "C" {

bool_t p_contenido(const punto_t* p, const punto_t* a, const punto_t* b)
{
    if (!hay_puntos({{p, "(p) != NULL"}, {a, "(a) != NULL"}, {b, "(b) != NULL"}}, ETIQUETA_MODULO, __LINE__))
        return FALSO;
    return distancia_a_pieza(*p, pieza(a, b, false)) <= k_tol_punto ? CIERTO : FALSO;
}

// A nonzero recta_a or recta_b extends that pair to an endless line. Null means no common point,
// but also a null argument, which is reported first. The order of a1 and a2 matters in an overlap,
// as the first point towards a2 is chosen.
punto_t* p_cortan_spec(const punto_t* a1, const punto_t* a2, i32 recta_a, const punto_t* b1, const punto_t* b2,
                       i32 recta_b)
{
    if (!hay_puntos({{a1, "(a1) != NULL"}, {a2, "(a2) != NULL"}, {b1, "(b1) != NULL"}, {b2, "(b2) != NULL"}},
                    ETIQUETA_MODULO, __LINE__))
        return nullptr;
    punto_t comun;
    if (!punto_comun(pieza(a1, a2, recta_a != 0), pieza(b1, b2, recta_b != 0), &comun))
        return nullptr;
    return creapunto(comun.x, comun.y);
}

punto_t* p_cortan(const punto_t* a1, const punto_t* a2, const punto_t* b1, const punto_t* b2)
{
    return p_cortan_spec(a1, a2, 0, b1, b2, 0);
}

// Gives the same result as p_cortan for the same points.
punto_t* p_cortan_seguro(const punto_t* a1, const punto_t* a2, const punto_t* b1, const punto_t* b2)
{
    return p_cortan_spec(a1, a2, 0, b1, b2, 0);
}

punto_t* p_centro(const punto_t* a, const punto_t* b)
{
    if (!hay_puntos({{a, "(a) != NULL"}, {b, "(b) != NULL"}}, ETIQUETA_MODULO, __LINE__))
        return nullptr;
    // (a + b) / 2 rather than a + (b - a) / 2: the same point whichever end comes first.
    return creapunto((a->x + b->x) / 2.0, (a->y + b->y) / 2.0);
}

punto_t* p_porcion(const punto_t* a, const punto_t* b, double t)
{
    if (!hay_puntos({{a, "(a) != NULL"}, {b, "(b) != NULL"}}, ETIQUETA_MODULO, __LINE__))
        return nullptr;
    // t is not limited to 0..1: 0 gives a, 1 gives b, and 1.5 goes half the length beyond b.
    return creapunto(a->x + t * (b->x - a->x), a->y + t * (b->y - a->y));
}

void p_asignar(punto_t* destino, const punto_t* origen)
{
    if (!hay_puntos({{destino, "(destino) != NULL"}, {origen, "(origen) != NULL"}}, ETIQUETA_MODULO, __LINE__))
        return;
    *destino = *origen;
}

double p_dist2(const punto_t* a, const punto_t* b)
{
    if (!hay_puntos({{a, "(a) != NULL"}, {b, "(b) != NULL"}}, ETIQUETA_MODULO, __LINE__))
        return 0.0;
    const double dx = b->x - a->x;
    const double dy = b->y - a->y;
    // The squared distance: compare it with squared limits.
    return dx * dx + dy * dy;
}

bool_t p_esta_antes_en_recta(const punto_t* p, const punto_t* q, const punto_t* a, const punto_t* b)
{
    if (!hay_puntos({{p, "(p) != NULL"}, {q, "(q) != NULL"}, {a, "(a) != NULL"}, {b, "(b) != NULL"}},
                    ETIQUETA_MODULO, __LINE__))
        return FALSO;
    // Without a direction from a to b there is no order, so neither point comes first.
    if (p_igual(a, b))
        return FALSO;
    const double dx = b->x - a->x;
    const double dy = b->y - a->y;
    const double avance = (q->x - p->x) * dx + (q->y - p->y) * dy;
    // avance is the distance from p to q along a-b times its length, hence the scaled tolerance.
    // For a (0,0), b (10,0), p at x = 2 and q at x = 5 it is 30, so p is before q. Points level
    // with each other give FALSO in both orders.
    return avance > k_tol_punto * std::hypot(dx, dy) ? CIERTO : FALSO;
}

// Errors carry the caller's label and line. With a null point both the result and the optional
// distance are 0, so the distance is never left unset on that path.
double nousar_posicion_relativa_al_segmento(const punto_t* p, const punto_t* a, const punto_t* b,
                                            double* distancia_opc, const char* etiqueta, int linea)
{
    if (!hay_puntos({{p, "(p) != NULL"}, {a, "(a) != NULL"}, {b, "(b) != NULL"}}, etiqueta, linea)) {
        if (distancia_opc != nullptr)
            *distancia_opc = 0.0;
        return 0.0;
    }
    double t;
    mt_posicion_relativa_a_segmento(p->x, p->y, a->x, a->y, b->x, b->y, &t, distancia_opc, nullptr, nullptr);
    return t;
}

}  // extern "C"
