// Triangles: measures, angles and sides, and the position of a point.
#include "triang.h"

#include <cmath>

#include "ravomath.h"
#include "rvassert.h"

#define ETIQUETA_MODULO "triang.c (TOLVANO2.DLL)"
#define INFORMA(texto) error_interno((texto), ETIQUETA_MODULO, __LINE__, 0)

namespace {

constexpr double k_pi = 3.141592653589793;
constexpr double k_dos_pi = 6.283185307179586;
constexpr double k_holgura_area = 1.0000001;  // relative excess of the three areas still accepted
constexpr double k_tol_lado = 1e-6;
constexpr double k_tol_extremo = 1.4142 * 1e-6;  // the side tolerance along the diagonal of a corner
constexpr double k_tol_caja = 1e-10;

// The angle at V between the directions to A and to B, 0..π.
double i_angulo_en_vertice(double xv, double yv, double xa, double ya, double xb, double yb)
{
    double d = mt_angulo(xv, yv, xa, ya) - mt_angulo(xv, yv, xb, yb);
    mt_filtra_angulo(&d);
    return d > k_pi ? k_dos_pi - d : d;
}

// Whether the side A->B decides where P stands, and the code it gives:
// 1 beyond the side, 2 on its line (near enough to the side itself), 0 on
// its inner (left) side, which leaves the decision to the others.
bool_t i_posicion_relativa_a_lado(double px, double py, double xa, double ya, double xb, double yb, i32* codigo)
{
    double t = 0.0;
    double d = 0.0;
    mt_posicion_relativa_a_segmento(px, py, xa, ya, xb, yb, &t, &d, nullptr, nullptr);
    if (!(d >= -k_tol_lado)) {  // a NaN falls here too: never inside
        *codigo = 1;
        return CIERTO;
    }
    if (d < k_tol_lado) {
        *codigo = 2;
        if (t >= 0.0 && t <= 1.0)
            return CIERTO;
        const double al_extremo = t < 0.0 ? mt_distancia(px, py, xa, ya) : mt_distancia(px, py, xb, yb);
        return al_extremo < k_tol_extremo ? CIERTO : FALSO;
    }
    *codigo = 0;
    return FALSO;
}

// A result that is not a finite number is never handed on.
inline double finito_o_cero(double v)
{
    return std::isfinite(v) ? v : 0.0;
}

}  // namespace

extern "C" {

// ==== Areas, volume and centroid ====

double tri_area_triangulo(double x1, double y1, double x2, double y2, double x3, double y3)
{
    return ((x2 - x1) * (y3 - y1) - (y2 - y1) * (x3 - x1)) / 2.0;
}

double triang_area_triangulo_3d(double x1, double y1, double z1, double x2, double y2, double z2, double x3,
                                double y3, double z3)
{
    double cx = 0.0;
    double cy = 0.0;
    double cz = 0.0;
    mt_producto_vectorial(x2 - x1, y2 - y1, z2 - z1, x3 - x1, y3 - y1, z3 - z1, &cx, &cy, &cz);
    return mt_modulo_vector_3D(cx, cy, cz) / 2.0;
}

double triang_volumen_tetraedro(double x1, double y1, double z1, double x2, double y2, double z2, double x3,
                                double y3, double z3, double x4, double y4, double z4)
{
    double cx = 0.0;
    double cy = 0.0;
    double cz = 0.0;
    mt_producto_vectorial(x2 - x1, y2 - y1, z2 - z1, x3 - x1, y3 - y1, z3 - z1, &cx, &cy, &cz);
    return mt_producto_escalar(cx, cy, cz, x4 - x1, y4 - y1, z4 - z1) / 6.0;
}

void triang_coordenadas_cdg_triangulo(double x1, double y1, double x2, double y2, double x3, double y3,
                                      double* x_cdg, double* y_cdg)
{
    if (x_cdg == nullptr)
        INFORMA("(x_cdg) != NULL");
    if (y_cdg == nullptr)
        INFORMA("(y_cdg) != NULL");
    if (x_cdg != nullptr)
        *x_cdg = (x1 + x2 + x3) / 3.0;
    if (y_cdg != nullptr)
        *y_cdg = (y1 + y2 + y3) / 3.0;
}

// ==== Angles and sides ====

double triang_angulo_opuesto_triangulo(double a, double b, double c)
{
    double coseno = (CUAD(a) + CUAD(b) - CUAD(c)) / (2.0 * a * b);
    // A flat triangle may land a rounding step beyond -1 or 1.
    if (std::fabs(coseno) > 1.0 && std::fabs(coseno) - 1.0 <= 1e-12)
        coseno = coseno > 0.0 ? 1.0 : -1.0;
    const double angulo = std::acos(coseno);
    if (!(angulo > 0.0))
        INFORMA("angulo > 0.");
    return finito_o_cero(angulo);
}

double tri_longitud_de_lado_opuesto(double longitud, double ang1, double ang2)
{
    if (!(ang1 > 0.0))
        INFORMA("ang1 > 0.");
    if (!(ang2 > 0.0))
        INFORMA("ang2 > 0.");
    const double ang3 = k_pi - (ang1 + ang2);
    if (!(ang3 > 0.0))
        INFORMA("ang3 > 0.");
    // The foot of the height from the third vertex, plus the rest of the side.
    const double altura = longitud * std::sin(ang1);
    return finito_o_cero(longitud * std::cos(ang1) + (altura / std::sin(ang3)) * std::cos(ang3));
}

double tri_maxima_longitud_de_lado_adyacente(double angulo, double a, double b)
{
    // b² = a² + l² - 2·a·l·cos(angulo), solved for l.
    double r1 = 0.0;
    double r2 = 0.0;
    mt_raices_ecuacion_segundo_grado(1.0, -2.0 * a * std::cos(angulo), CUAD(a) - CUAD(b), &r1, &r2);
    const double l = finito_o_cero(r1 > r2 ? r1 : r2);
    if (!(l > 0.0))
        INFORMA("l > 0.");
    return l;
}

void tri_mueve_punto_1_hacia_2_si_angulo_1_es_menor_que(double angulo_minimo, double* x1, double* y1, double x2,
                                                       double y2, double x3, double y3)
{
    if (x1 == nullptr || y1 == nullptr) {
        if (x1 == nullptr)
            INFORMA("(x1) != NULL");
        if (y1 == nullptr)
            INFORMA("(y1) != NULL");
        return;
    }
    double l12 = 0.0;
    double ux = 0.0;
    double uy = 0.0;
    f_mt_parametros_segmento(*x1, *y1, x2, y2, &l12, &ux, &uy, ETIQUETA_MODULO, __LINE__);
    const double l13 = mt_distancia(*x1, *y1, x3, y3);
    const double l23 = mt_distancia(x2, y2, x3, y3);
    // Cosine of the angle at V1; coincident vertices make it NaN, which moves nothing.
    const double coseno = (CUAD(l12) + CUAD(l13) - CUAD(l23)) / (2.0 * l12 * l13);
    if (!(coseno > std::cos(angulo_minimo)))
        return;
    const double ang2 = i_angulo_en_vertice(x2, y2, x3, y3, *x1, *y1);
    const double ang3 = k_pi - ang2 - angulo_minimo;
    if (!(ang3 > 0.0)) {
        // No triangle keeps the angle at V2 and reaches the minimum at V1.
        INFORMA("ang3 > 0.");
        return;
    }
    const double l = tri_longitud_de_lado_opuesto(l23, ang2, ang3);
    *x1 = x2 - l * ux;
    *y1 = y2 - l * uy;
}

// ==== A point and a triangle ====

bool_t triang_punto_en_triangulo(double px, double py, double x1, double y1, double x2, double y2, double x3,
                                 double y3)
{
    const double area = std::fabs(tri_area_triangulo(x1, y1, x2, y2, x3, y3));
    double suma = std::fabs(tri_area_triangulo(px, py, x1, y1, x2, y2));
    suma += std::fabs(tri_area_triangulo(px, py, x2, y2, x3, y3));
    suma += std::fabs(tri_area_triangulo(px, py, x1, y1, x3, y3));
    return suma <= area * k_holgura_area ? CIERTO : FALSO;
}

i32 tri_posicion_relativa_a_triangulo(double px, double py, double x1, double y1, double x2, double y2, double x3,
                                      double y3)
{
    if ((x1 > px + k_tol_caja && x2 > px + k_tol_caja && x3 > px + k_tol_caja) ||
        (x1 < px - k_tol_caja && x2 < px - k_tol_caja && x3 < px - k_tol_caja) ||
        (y1 > py + k_tol_caja && y2 > py + k_tol_caja && y3 > py + k_tol_caja) ||
        (y1 < py - k_tol_caja && y2 < py - k_tol_caja && y3 < py - k_tol_caja))
        return 1;
    i32 codigo = 0;
    if (i_posicion_relativa_a_lado(px, py, x1, y1, x2, y2, &codigo) == CIERTO ||
        i_posicion_relativa_a_lado(px, py, x2, y2, x3, y3, &codigo) == CIERTO ||
        i_posicion_relativa_a_lado(px, py, x3, y3, x1, y1, &codigo) == CIERTO)
        return codigo;
    return 0;
}

}  // extern "C"
