// Straight lines and segments in space.
//
// The exports take loose doubles; inside, points are small value records so
// the formulas read as vector algebra. One projection and one two-line
// computation serve every export.
#include "rectas3d.h"

#include <cmath>

#include "listvec.h"
#include "ravomath.h"
#include "rectas3d_int.h"
#include "rvassert.h"

#define ETIQUETA_MODULO "rectas3d.c (TOLVANO2.DLL)"
// A macro so that __LINE__ is that of the place that reports. Code after each use is written for a
// report that returns, so every branch still has to leave a defined result or go out by itself.
#define INFORMA(texto) error_interno((texto), ETIQUETA_MODULO, __LINE__, 0)

namespace {

// Serves for points and for directions alike. It stays an aggregate without constructors because
// the exports build it from brace lists such as {x1, y1, z1}, in x, y, z order, and V3{} has to
// start at zero.
struct V3 {
    double x, y, z;
};

inline V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
// The scalar product, in spite of the name; divided by a squared length it gives the parameters
// along the lines.
inline double punto(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// A + t·u coordinate by coordinate, as x1 + t·(x2 - x1).
inline V3 en_recta(V3 a, V3 u, double t) { return {a.x + t * u.x, a.y + t * u.y, a.z + t * u.z}; }
inline double distancia(V3 a, V3 b) { return mt_distancia_3D(a.x, a.y, a.z, b.x, b.y, b.z); }

// Compared with the squared sine of the angle, not with the angle: 1e-8 takes as parallel two
// lines less than about 1e-4 radians apart, whatever the lengths of their vectors.
constexpr double k_tol_paralelas = 1e-8;
// Absolute, used on coordinate differences, on components of a vector product and on the length of
// a normal; for the products the result therefore depends on how long the given directions are.
constexpr double k_tol_base = 1e-10;
// Distance up to which two points count as the same one, so that no direction is taken from one to
// the other.
constexpr double k_tol_coincidente = 1e-5;
constexpr double k_tol_ajuste_punto = 1e-4;
constexpr double k_tol_ajuste_direccion = 1e-8;

// A point written through three outputs. A missing mandatory one is reported
// with its own name; optional ones (NULL texts) are skipped quietly.
void escribe(V3 p, double* x, double* y, double* z, const char* tx, const char* ty, const char* tz, int linea)
{
    // Each output is tested by itself: a missing one is reported or skipped and the other two are
    // still written.
    const double v[3] = {p.x, p.y, p.z};
    double* salidas[3] = {x, y, z};
    const char* textos[3] = {tx, ty, tz};
    for (int i = 0; i < 3; ++i) {
        if (salidas[i] != nullptr)
            *salidas[i] = v[i];
        else if (textos[i] != nullptr)
            error_interno(textos[i], ETIQUETA_MODULO, linea, 0);
    }
}

// Macros because the report carries the text of the caller's own arguments and the caller's line,
// which a function could not obtain. Renaming an output parameter of an export thus changes the
// reported message.
#define ESCRIBE_OBLIGATORIO(p, x, y, z) escribe((p), (x), (y), (z), "(" #x ") != NULL", "(" #y ") != NULL", \
                                                "(" #z ") != NULL", __LINE__)
#define ESCRIBE_OPCIONAL(p, x, y, z) escribe((p), (x), (y), (z), nullptr, nullptr, nullptr, __LINE__)

// The parameter of the foot of P on the line AB. A line without direction is
// reported and gives t = 0 (its point A).
double i_parametro_proyeccion_en_recta(V3 a, V3 b, V3 p, double* distancia_ab_opc)
{
    // The parameter is (P - A)·u / |u|², a fraction of AB and not a length. It is not limited:
    // with A = (0,0,0), B = (4,0,0) and P = (6,3,0) it is 24 / 16 = 1.5, beyond B.
    const V3 u = b - a;
    const double m = u.x * u.x + u.y * u.y + u.z * u.z;
    // Written as a negation so that a NaN also comes in here instead of reaching the division.
    if (!(m > 0.0)) {
        INFORMA("m > 0.");
        if (distancia_ab_opc != nullptr)
            *distancia_ab_opc = 0.0;
        return 0.0;
    }
    if (distancia_ab_opc != nullptr)
        *distancia_ab_opc = RAIZ(m);
    return punto(p - a, u) / m;
}

inline V3 pie_en_recta(V3 a, V3 b, V3 p, double* t_opc = nullptr, double* distancia_ab_opc = nullptr)
{
    // The foot lies on the endless line, so it can fall outside AB; callers that want the segment
    // must look at t, as i_punto_cercano_segmento does.
    const double t = i_parametro_proyeccion_en_recta(a, b, p, distancia_ab_opc);
    if (t_opc != nullptr)
        *t_opc = t;
    return en_recta(a, b - a, t);
}

// The point of the segment AB nearest to P. A parameter exactly 0 or 1 keeps
// the foot itself.
V3 i_punto_cercano_segmento(V3 a, V3 b, V3 p)
{
    double t = 0.0;
    const V3 pie = pie_en_recta(a, b, p, &t);
    // The ends are returned as given rather than computed from t, so they carry no rounding. With
    // A = (0,0,0), B = (4,0,0) and P = (6,3,0), t = 1.5 gives B exactly. A line without direction
    // has t = 0 and gives A.
    if (t < 0.0)
        return a;
    if (t > 1.0)
        return b;
    return pie;
}

// What the two-line computation leaves for the exports. The parameters refer to the endless lines:
// limiting p2 to its segment, or recomputing p1, does not update t2 or t1, so after that only the
// points can be relied on.
struct Cercanos {
    V3 p1;
    double t1;
    V3 p2;
    double t2;
    // Stays FALSO when either line has no direction, even though no angle exists then.
    bool_t paralelas;
    bool degenerada1;  // AB has no direction: p1 is A, whatever the clamping does later
    bool degenerada2;
};

// The nearest points of the lines AB and CD.
Cercanos i_puntos_cercanos_rectas(V3 a, V3 b, V3 c, V3 d)
{
    const V3 u = b - a;
    const V3 v = d - c;
    const double m1 = CUAD(u.x) + CUAD(u.y) + CUAD(u.z);
    const double m2 = CUAD(v.x) + CUAD(v.y) + CUAD(v.z);
    Cercanos r{};
    r.paralelas = FALSO;
    r.degenerada1 = !(m1 > 0.0);
    r.degenerada2 = !(m2 > 0.0);
    if (r.degenerada1)
        INFORMA("m1 > 0.");
    if (r.degenerada2)
        INFORMA("m2 > 0.");
    // This must come before the general case, which divides by both m1 and m2. If both lines lack
    // direction, both parameters stay 0 and the points are A and C.
    if (r.degenerada1 || r.degenerada2) {
        // The line without direction stands for its point A (or C); the
        // other one, if it has a direction, gives that point's foot.
        r.t1 = 0.0;
        r.t2 = 0.0;
        if (!r.degenerada1)
            r.t1 = punto(c - a, u) / m1;
        if (!r.degenerada2)
            r.t2 = punto(a - c, v) / m2;
        r.p1 = en_recta(a, u, r.t1);
        r.p2 = en_recta(c, v, r.t2);
        return r;
    }
    // Both unknowns come from asking that P2 - P1 be normal to u and to v, which gives t1 = g1 -
    // f1·t2 and t2 = g2 - f2·t1. Since p uses c - d, that is -v, f1 and f2 carry the opposite sign
    // of u·v.
    const double p = punto(c - d, u);
    const double f1 = p / m1;
    const double g1 = punto(c - a, u) / m1;
    const double f2 = p / m2;
    const double g2 = punto(c - a, c - d) / m2;
    const double det = 1.0 - f1 * f2;  // the square of the sine of their angle
    // Without this exit the division by det would blow up. Parallel lines have endless nearest
    // pairs, so the midpoint of AB is chosen and its foot taken on CD. The absolute value is there
    // because rounding can leave det slightly negative.
    if (std::fabs(det) < k_tol_paralelas) {
        r.paralelas = CIERTO;
        r.t1 = 0.5;
        r.p1 = {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0, (a.z + b.z) / 2.0};
        r.t2 = punto(r.p1 - c, v) / m2;
        r.p2 = en_recta(c, v, r.t2);
        return r;
    }
    // For A = (0,0,0), B = (1,0,0), C = (0,1,1), D = (1,2,1): f1 = -1, g1 = 0, f2 = -0.5, g2 =
    // -0.5 and det = 0.5. Then t2 = -1 and t1 = -1, so the points are (-1,0,0) and (-1,0,1), one
    // unit apart. t2 has to be solved first, as t1 is derived from it.
    r.t2 = (g2 - g1 * f2) / det;
    r.t1 = g1 - f1 * r.t2;
    r.p1 = en_recta(a, u, r.t1);
    r.p2 = en_recta(c, v, r.t2);
    return r;
}

// The second point held to the segment CD, at its nearer end.
inline bool limita_a_segmento(Cercanos& r, V3 c, V3 d)
{
    // Only p2 moves, and the result tells the caller that p1 no longer matches it. A parameter of
    // exactly 0 or 1 counts as inside.
    if (r.t2 < 0.0) {
        r.p2 = c;
        return true;
    }
    if (r.t2 > 1.0) {
        r.p2 = d;
        return true;
    }
    return false;
}

Cercanos i_puntos_cercanos_recta_segmento(V3 a, V3 b, V3 c, V3 d)
{
    // Once p2 is moved to an end, the nearest point of the line is the foot of that end, so p1 is
    // taken again. When AB has no direction p1 is already A, and asking for the foot would only
    // report the same line a second time.
    Cercanos r = i_puntos_cercanos_rectas(a, b, c, d);
    if (limita_a_segmento(r, c, d) && !r.degenerada1)
        r.p1 = pie_en_recta(a, b, r.p2);
    return r;
}

}  // namespace

namespace rectas3d_int {

void i_ajusta_componente_unitaria(double* valor, double tolerancia)
{
    if (valor == nullptr) {
        INFORMA("(valor) != NULL");
        return;
    }
    // The first value that fits wins, so the order matters only for tolerances above 0.5, where
    // the ranges overlap. A NaN fails the three tests and is left as it is.
    if (std::fabs(*valor) < tolerancia)
        *valor = 0.0;
    else if (std::fabs(*valor - 1.0) < tolerancia)
        *valor = 1.0;
    else if (std::fabs(*valor + 1.0) < tolerancia)
        *valor = -1.0;
}

void i_ajusta_a_valor(double* valor, double objetivo, double tolerancia)
{
    if (valor == nullptr) {
        INFORMA("(valor) != NULL");
        return;
    }
    if (std::fabs(*valor - objetivo) < tolerancia)
        *valor = objetivo;
}

}  // namespace rectas3d_int

using rectas3d_int::i_ajusta_a_valor;
using rectas3d_int::i_ajusta_componente_unitaria;

extern "C" {

// ==== A point against a line or a segment ====

void recta3D_punto_cercano_recta_punto(double x1, double y1, double z1, double x2, double y2, double z2, double* x,
                                       double* y, double* z, double* t_opc, double* distancia_ab_opc, double px,
                                       double py, double pz)
{
    // The three coordinates are mandatory, while t and the length of AB may be NULL without a
    // report. The foot is not limited to the segment between the two points.
    const V3 pie = pie_en_recta({x1, y1, z1}, {x2, y2, z2}, {px, py, pz}, t_opc, distancia_ab_opc);
    ESCRIBE_OBLIGATORIO(pie, x, y, z);
}

void recta3D_punto_cercano_segmento_punto(double x1, double y1, double z1, double x2, double y2, double z2,
                                          double* x, double* y, double* z, double px, double py, double pz)
{
    const V3 c = i_punto_cercano_segmento({x1, y1, z1}, {x2, y2, z2}, {px, py, pz});
    ESCRIBE_OBLIGATORIO(c, x, y, z);
}

double recta3D_posicion_relativa_punto_a_segmento(double x1, double y1, double z1, double x2, double y2, double z2,
                                                  double px, double py, double pz)
{
    // Below 0 the foot lies before the first point, above 1 beyond the second; the value is
    // returned unlimited, and 0 also stands for a segment without direction.
    return i_parametro_proyeccion_en_recta({x1, y1, z1}, {x2, y2, z2}, {px, py, pz}, nullptr);
}

void recta3D_posicion_relativa_a_segmento(double x1, double y1, double z1, double x2, double y2, double z2,
                                          double* t_opc, double* distancia_opc, double* xr_opc, double* yr_opc,
                                          double* zr_opc, double px, double py, double pz)
{
    const V3 p{px, py, pz};
    // Position and distance refer to the endless line through the segment: the foot is not held to
    // its ends, unlike in recta3D_distancia_punto_a_segmento.
    const V3 pie = pie_en_recta({x1, y1, z1}, {x2, y2, z2}, p, t_opc);
    if (distancia_opc != nullptr)
        *distancia_opc = distancia(pie, p);
    // The three coordinates are meant to be asked for together or not at all, with xr_opc deciding
    // which. A mixed request is only reported; the outputs that do exist are still written below.
    if (xr_opc != nullptr) {
        if (yr_opc == nullptr)
            INFORMA("(yr) != NULL");
        if (zr_opc == nullptr)
            INFORMA("(zr) != NULL");
    } else {
        if (yr_opc != nullptr)
            INFORMA("yr == NULL");
        if (zr_opc != nullptr)
            INFORMA("zr == NULL");
    }
    ESCRIBE_OPCIONAL(pie, xr_opc, yr_opc, zr_opc);
}

void recta3D_distancias_tangente_y_normal_a_segmento(double x1, double y1, double z1, double x2, double y2,
                                                     double z2, double* longitud_opc, double* tangente_opc,
                                                     double* normal_opc, double* x_opc, double* y_opc,
                                                     double* z_opc, double px, double py, double pz)
{
    const V3 p{px, py, pz};
    double t = 0.0;
    double longitud = 0.0;
    const V3 pie = pie_en_recta({x1, y1, z1}, {x2, y2, z2}, p, &t, &longitud);
    if (longitud_opc != nullptr)
        *longitud_opc = longitud;
    // Signed distance along AB from its first point, negative before it. With A = (0,0,0), B =
    // (4,0,0) and P = (6,3,0): t = 1.5 and longitud = 4 give a tangent of 6 and a normal of 3.
    // Without direction the length and tangent are 0 and the normal is the distance to A.
    if (tangente_opc != nullptr)
        *tangente_opc = t * longitud;
    if (normal_opc != nullptr)
        *normal_opc = distancia(pie, p);
    ESCRIBE_OPCIONAL(pie, x_opc, y_opc, z_opc);
}

double recta3D_distancia_punto_a_recta(double qx, double qy, double qz, double vx, double vy, double vz, double px,
                                       double py, double pz, double* x_opc, double* y_opc, double* z_opc)
{
    const V3 q{qx, qy, qz};
    const V3 p{px, py, pz};
    // The direction need not be unitary, since the projection divides by its squared length; a
    // null one is reported and leaves the distance to Q.
    const V3 pie = pie_en_recta(q, q + V3{vx, vy, vz}, p);
    ESCRIBE_OPCIONAL(pie, x_opc, y_opc, z_opc);
    return distancia(p, pie);
}

double recta3D_distancia_punto_a_segmento(double x1, double y1, double z1, double x2, double y2, double z2,
                                          double px, double py, double pz, double* x_opc, double* y_opc,
                                          double* z_opc)
{
    const V3 p{px, py, pz};
    const V3 c = i_punto_cercano_segmento({x1, y1, z1}, {x2, y2, z2}, p);
    ESCRIBE_OPCIONAL(c, x_opc, y_opc, z_opc);
    return distancia(p, c);
}

// ==== Two lines or segments ====

void recta3D_puntos_cercanos_recta_recta(double x1, double y1, double z1, double x2, double y2, double z2,
                                         double* x1r, double* y1r, double* z1r, double x3, double y3, double z3,
                                         double x4, double y4, double z4, double* x2r, double* y2r, double* z2r,
                                         bool_t* paralelas_opc)
{
    const Cercanos r = i_puntos_cercanos_rectas({x1, y1, z1}, {x2, y2, z2}, {x3, y3, z3}, {x4, y4, z4});
    ESCRIBE_OBLIGATORIO(r.p1, x1r, y1r, z1r);
    ESCRIBE_OBLIGATORIO(r.p2, x2r, y2r, z2r);
    if (paralelas_opc != nullptr)
        *paralelas_opc = r.paralelas;
}

void recta3D_puntos_cercanos_recta_segmento(double x1, double y1, double z1, double x2, double y2, double z2,
                                            double* x1r, double* y1r, double* z1r, double x3, double y3, double z3,
                                            double x4, double y4, double z4, double* x2r, double* y2r,
                                            double* z2r)
{
    const Cercanos r = i_puntos_cercanos_recta_segmento({x1, y1, z1}, {x2, y2, z2}, {x3, y3, z3}, {x4, y4, z4});
    ESCRIBE_OBLIGATORIO(r.p1, x1r, y1r, z1r);
    ESCRIBE_OBLIGATORIO(r.p2, x2r, y2r, z2r);
}

void recta3D_puntos_cercanos_segmento_segmento(double x1, double y1, double z1, double x2, double y2, double z2,
                                               double* x1r, double* y1r, double* z1r, double x3, double y3,
                                               double z3, double x4, double y4, double z4, double* x2r,
                                               double* y2r, double* z2r)
{
    const V3 a{x1, y1, z1};
    const V3 b{x2, y2, z2};
    const V3 c{x3, y3, z3};
    const V3 d{x4, y4, z4};
    // Starting from the lines, p2 is held to CD, then p1 to AB, then p2 is corrected from the new
    // p1; the order matters. For A = (0,0,0), B = (2,0,0), C = (5,1,0), D = (9,1,0), parallel, p1
    // starts at (1,0,0) and t2 = -1 moves p2 to C; p1 then has parameter 2.5 and becomes B, and p2
    // stays at C.
    Cercanos r = i_puntos_cercanos_rectas(a, b, c, d);
    limita_a_segmento(r, c, d);
    // Each point in turn the nearest of its segment to the other; t1 plays
    // no part. A segment without direction stays at its first end.
    if (!r.degenerada1)
        r.p1 = i_punto_cercano_segmento(a, b, r.p2);
    if (!r.degenerada2)
        r.p2 = i_punto_cercano_segmento(c, d, r.p1);
    ESCRIBE_OBLIGATORIO(r.p1, x1r, y1r, z1r);
    ESCRIBE_OBLIGATORIO(r.p2, x2r, y2r, z2r);
}

double recta3D_distancia_recta_segmento(double x1, double y1, double z1, double x2, double y2, double z2, double x3,
                                        double y3, double z3, double x4, double y4, double z4)
{
    // The first pair is an endless line, only the second is limited to its ends; swapping the
    // pairs changes the answer.
    const Cercanos r = i_puntos_cercanos_recta_segmento({x1, y1, z1}, {x2, y2, z2}, {x3, y3, z3}, {x4, y4, z4});
    return distancia(r.p1, r.p2);
}

// ==== Lines given by a point and a direction ====

bool_t rectas3d_existe_interseccion_entre_rectas3D(double p1x, double p1y, double p1z, double v1x, double v1y,
                                                  double v1z, double p2x, double p2y, double p2z, double v2x,
                                                  double v2y, double v2z, double tolerancia,
                                                  double* x_punto_de_corte, double* y_punto_de_corte,
                                                  double* z_punto_de_corte)
{
    // A missing output is reported but does not stop the test: the answer is still computed and
    // the other coordinates written.
    if (x_punto_de_corte == nullptr)
        INFORMA("(x_punto_de_corte) != NULL");
    if (y_punto_de_corte == nullptr)
        INFORMA("(y_punto_de_corte) != NULL");
    if (z_punto_de_corte == nullptr)
        INFORMA("(z_punto_de_corte) != NULL");

    const V3 p1{p1x, p1y, p1z};
    // A shared base point is accepted before looking at the directions, so here parallel or null
    // directions and the tolerance play no part.
    if (std::fabs(p1x - p2x) < k_tol_base && std::fabs(p1y - p2y) < k_tol_base && std::fabs(p1z - p2z) < k_tol_base) {
        ESCRIBE_OPCIONAL(p1, x_punto_de_corte, y_punto_de_corte, z_punto_de_corte);
        return CIERTO;
    }

    V3 w{};
    mt_producto_vectorial(v1x, v1y, v1z, v2x, v2y, v2z, &w.x, &w.y, &w.z);
    // Parallel lines end here, also those that overlap, and so does a null direction. The outputs
    // are left untouched.
    if (std::fabs(w.x) < k_tol_base && std::fabs(w.y) < k_tol_base && std::fabs(w.z) < k_tol_base)
        return FALSO;

    // The plane holding the first line and the common normal w: the second
    // line cuts it at its point nearest to the first line.
    const V3 a = (p1 + V3{v1x, v1y, v1z}) - p1;
    const V3 b = (p1 + w) - p1;
    V3 n{};
    mt_producto_vectorial(a.x, a.y, a.z, b.x, b.y, b.z, &n.x, &n.y, &n.z);
    // Before the division below, rejects a normal too short to be made unitary; the negated
    // comparison sends a NaN the same way.
    const double modulo = mt_modulo_vector_3D(n.x, n.y, n.z);
    if (!(modulo >= k_tol_base))
        return FALSO;
    n = {n.x / modulo, n.y / modulo, n.z / modulo};
    const double d = mt_D_plano_posicionado_en_coordenada(n.x, n.y, n.z, p1x, p1y, p1z);
    V3 corte{};
    if (mt_existe_interseccion_recta_con_plano(p2x, p2y, p2z, v2x, v2y, v2z, n.x, n.y, n.z, d, &corte.x, &corte.y,
                                               &corte.z) != CIERTO)
        return FALSO;

    double separacion = 0.0;
    // The cut lies on the second line, so its distance to the first is the gap between both. With
    // the X axis as first line and the second through (2,-3,0.001) along Y, the cut is (2,0,0.001)
    // and the gap 0.001: a tolerance of 0.01 accepts it, 0.0001 does not.
    recta3D_posicion_relativa_a_segmento(p1x, p1y, p1z, p1x + v1x, p1y + v1y, p1z + v1z, nullptr, &separacion, nullptr,
                                         nullptr, nullptr, corte.x, corte.y, corte.z);
    // Written before the tolerance is judged, so a caller can receive a cut point together with
    // FALSO. The comparison is strict: a tolerance of 0 accepts no gap, not even a null one.
    ESCRIBE_OPCIONAL(corte, x_punto_de_corte, y_punto_de_corte, z_punto_de_corte);
    return tolerancia > separacion ? CIERTO : FALSO;
}

void rectas3d_parametros_ortogonalidad(ArrayPunto3D direcciones, double px, double py, double pz, double qx,
                                       double qy, double qz, double vx, double vy, double vz,
                                       double* coord_x_ortogonalidad, double* coord_y_ortogonalidad,
                                       double* coord_z_ortogonalidad, double* Ux_ortogonalidad,
                                       double* Uy_ortogonalidad, double* Uz_ortogonalidad)
{
    if (coord_x_ortogonalidad == nullptr)
        INFORMA("(coord_x_ortogonalidad) != NULL");
    if (coord_y_ortogonalidad == nullptr)
        INFORMA("(coord_y_ortogonalidad) != NULL");
    if (coord_z_ortogonalidad == nullptr)
        INFORMA("(coord_z_ortogonalidad) != NULL");
    if (Ux_ortogonalidad == nullptr)
        INFORMA("(Ux_ortogonalidad) != NULL");
    if (Uy_ortogonalidad == nullptr)
        INFORMA("(Uy_ortogonalidad) != NULL");
    if (Uz_ortogonalidad == nullptr)
        INFORMA("(Uz_ortogonalidad) != NULL");

    const u32 n = arr_NumElemsPunto3D(direcciones);
    if (n == 0) {
        // No candidate: there is nothing sound to write.
        INFORMA("con_distancia_menor == CIERTO");
        return;
    }

    const V3 p{px, py, pz};
    const V3 q{qx, qy, qz};
    const V3 v{vx, vy, vz};
    V3 d{};
    // With P on Q there is no way to compare candidates by where they lead, so the first is taken
    // as stored, neither adjusted nor made unitary, unlike the result of the search below.
    if (distancia(p, q) <= k_tol_coincidente) {
        arr_GetPunto3D(direcciones, 0, &d.x, &d.y, &d.z);
        ESCRIBE_OPCIONAL(q, coord_x_ortogonalidad, coord_y_ortogonalidad, coord_z_ortogonalidad);
        ESCRIBE_OPCIONAL(d, Ux_ortogonalidad, Uy_ortogonalidad, Uz_ortogonalidad);
        return;
    }

    // Each candidate makes a line through P that is measured against the line through Q along v;
    // the one passing closest is kept, with its own nearest point as the result. The index, not
    // this initial 0, marks that nothing has been kept yet.
    double mejor = 0.0;
    V3 punto_mejor{};
    V3 direccion_mejor{};
    for (u32 i = 0; i < n; ++i) {
        arr_GetPunto3D(direcciones, i, &d.x, &d.y, &d.z);
        const Cercanos r = i_puntos_cercanos_rectas(p, p + d, q, q + v);
        const double s = distancia(r.p1, r.p2);
        // The first candidate is taken unconditionally; later ones must be strictly closer, so on
        // equal distances the earlier in the array stays.
        if (i > 0 && !(s < mejor))
            continue;
        mejor = s;
        punto_mejor = r.p1;
        double orientacion = 0.0;
        // The direction is turned to look from P towards the point reached on the other line. If
        // that point is P itself there is no side to choose: the orientation stays 0 and the
        // candidate keeps its sense.
        if (distancia(p, r.p2) > k_tol_coincidente) {
            V3 hacia{};
            mt_vector_director_de_dos_puntos_3D(p.x, p.y, p.z, r.p2.x, r.p2.y, r.p2.z, &hacia.x, &hacia.y, &hacia.z);
            orientacion = mt_producto_escalar(d.x, d.y, d.z, hacia.x, hacia.y, hacia.z);
        }
        direccion_mejor = orientacion < 0.0 ? V3{-d.x, -d.y, -d.z} : d;
    }

    // Each coordinate to Q's, then what that left to P's.
    i_ajusta_a_valor(&punto_mejor.x, q.x, k_tol_ajuste_punto);
    // Measured from the value already adjusted, so P prevails when both are close and the two
    // moves can add up: 0 with Q at 0.00009 and P at 0.00017 goes first to 0.00009 and then to
    // 0.00017.
    i_ajusta_a_valor(&punto_mejor.x, p.x, k_tol_ajuste_punto);
    i_ajusta_a_valor(&punto_mejor.y, q.y, k_tol_ajuste_punto);
    i_ajusta_a_valor(&punto_mejor.y, p.y, k_tol_ajuste_punto);
    i_ajusta_a_valor(&punto_mejor.z, q.z, k_tol_ajuste_punto);
    i_ajusta_a_valor(&punto_mejor.z, p.z, k_tol_ajuste_punto);
    i_ajusta_componente_unitaria(&direccion_mejor.x, k_tol_ajuste_direccion);
    i_ajusta_componente_unitaria(&direccion_mejor.y, k_tol_ajuste_direccion);
    i_ajusta_componente_unitaria(&direccion_mejor.z, k_tol_ajuste_direccion);
    // Has to follow the adjustments, which change single components and so the length of the
    // vector.
    mt_pasar_a_unitario_3D(&direccion_mejor.x, &direccion_mejor.y, &direccion_mejor.z);

    ESCRIBE_OPCIONAL(punto_mejor, coord_x_ortogonalidad, coord_y_ortogonalidad, coord_z_ortogonalidad);
    ESCRIBE_OPCIONAL(direccion_mejor, Ux_ortogonalidad, Uy_ortogonalidad, Uz_ortogonalidad);
}

}  // extern "C"
