// Clipping predicates of drawing primitives against an axis-parallel rectangle.
//
// These run once per drawn primitive, so nothing here allocates: segments are
// clipped on the limits as numbers (no rectangle object is made for them) and
// the cut points of reference lines and rays are gathered on the stack.
#include "rectclip.h"

#include <cmath>

#include "ravomath.h"
#include "rvassert.h"
#include "tolvano.h"

#define ETIQUETA_MODULO "rectclip.c (TOLVANO2.DLL)"
#define INFORMA(texto) error_interno((texto), ETIQUETA_MODULO, __LINE__, 0)

namespace {

struct Limites {
    double xmin, ymin, xmax, ymax;
};

// The limits of the caller's rectangle; false (reported) when there is none.
inline bool lee_limites(const rec_t* rec, Limites& l)
{
    if (rec == nullptr) {
        INFORMA("(rec) != NULL");
        return false;
    }
    rec_Get(rec, &l.xmin, &l.ymin, &l.xmax, &l.ymax);
    return true;
}

inline bool_t i_esta_en_limites_punto(double xmin, double ymin, double xmax, double ymax, double x, double y)
{
    return xmin <= x && x <= xmax && ymin <= y && y <= ymax ? CIERTO : FALSO;
}

inline bool_t i_esta_en_limites_linea(const Limites& l, double x1, double y1, double x2, double y2)
{
    return rec_ClipSegmentoEnLimites(l.xmin, l.ymin, l.xmax, l.ymax, x1, y1, x2, y2, nullptr, nullptr, nullptr,
                                     nullptr);
}

// Wholly beyond one border, an end strictly so (tolerant comparisons): a
// segment that at most touches the rectangle from outside.
inline bool i_solo_toca_desde_fuera(const Limites& l, double x1, double y1, double x2, double y2)
{
    const bool izquierda = (ES_MENOR(x1, l.xmin) && ES_MENOR_IGUAL(x2, l.xmin)) ||
                           (ES_MENOR(x2, l.xmin) && ES_MENOR_IGUAL(x1, l.xmin));
    const bool derecha = (ES_MAYOR_IGUAL(x1, l.xmax) && ES_MAYOR(x2, l.xmax)) ||
                         (ES_MAYOR_IGUAL(x2, l.xmax) && ES_MAYOR(x1, l.xmax));
    const bool abajo = (ES_MENOR(y1, l.ymin) && ES_MENOR_IGUAL(y2, l.ymin)) ||
                       (ES_MENOR(y2, l.ymin) && ES_MENOR_IGUAL(y1, l.ymin));
    const bool arriba = (ES_MAYOR_IGUAL(y1, l.ymax) && ES_MAYOR(y2, l.ymax)) ||
                        (ES_MAYOR_IGUAL(y2, l.ymax) && ES_MAYOR(y1, l.ymax));
    return izquierda || derecha || abajo || arriba;
}

bool_t i_esta_en_limites_solido(const Limites& l, double x1, double y1, double x2, double y2, double x3, double y3,
                                double x4, double y4)
{
    if (i_esta_en_limites_linea(l, x1, y1, x2, y2) == CIERTO || i_esta_en_limites_linea(l, x2, y2, x3, y3) == CIERTO ||
        i_esta_en_limites_linea(l, x3, y3, x4, y4) == CIERTO || i_esta_en_limites_linea(l, x4, y4, x1, y1) == CIERTO)
        return CIERTO;
    // No side passes: the solid holds the whole clip rectangle or misses it.
    return i_esta_en_limites_punto(x1, y1, x3, y3, l.xmin, l.ymin);
}

inline bool_t i_esta_en_limites_rectangulo(const Limites& l, double x1, double y1, double x2, double y2)
{
    return i_esta_en_limites_solido(l, x1, y1, x2, y1, x2, y2, x1, y2);
}

bool_t i_esta_en_limites_elipse(const Limites& l, double xc, double yc, double a, double b)
{
    // Semi-axes are lengths: a negative one draws the same curve.
    const double r = std::fabs(a) < std::fabs(b) ? std::fabs(b) : std::fabs(a);
    return i_esta_en_limites_rectangulo(l, xc - r, yc - r, xc + r, yc + r);
}

bool_t i_son_iguales_puntos(double x1, double y1, double x2, double y2)
{
    return SON_IGUALES(x1, x2) == CIERTO && SON_IGUALES(y1, y2) == CIERTO ? CIERTO : FALSO;
}

typedef bool_t (*corte_t)(double x, double y, double angulo, double ax, double ay, double bx, double by, double* xc,
                          double* yc);

// Reference lines and rays: the cut points with the four sides, counter-
// clockwise from (xmin, ymin), a corner met by two sides counted once.
bool_t i_hay_clipping_linea_o_rayo(const rec_t* rec, double x, double y, double angulo, double* xi, double* yi,
                                   double* xf, double* yf, corte_t corta)
{
    Limites l{};
    if (!lee_limites(rec, l))
        return FALSO;
    if (xi == nullptr)
        INFORMA("(xi) != NULL");
    if (yi == nullptr)
        INFORMA("(yi) != NULL");
    if (xf == nullptr)
        INFORMA("(xf) != NULL");
    if (yf == nullptr)
        INFORMA("(yf) != NULL");

    const double lados[4][4] = {{l.xmin, l.ymin, l.xmax, l.ymin},
                                {l.xmax, l.ymin, l.xmax, l.ymax},
                                {l.xmax, l.ymax, l.xmin, l.ymax},
                                {l.xmin, l.ymax, l.xmin, l.ymin}};
    double cx[4];
    double cy[4];
    int n = 0;
    for (const auto& lado : lados) {
        double px = 0.0;
        double py = 0.0;
        if (corta(x, y, angulo, lado[0], lado[1], lado[2], lado[3], &px, &py) != CIERTO)
            continue;
        bool repetido = false;
        for (int i = 0; i < n && !repetido; ++i)
            repetido = i_son_iguales_puntos(cx[i], cy[i], px, py) == CIERTO;
        if (!repetido) {
            cx[n] = px;
            cy[n] = py;
            ++n;
        }
    }
    if (n == 0)
        return FALSO;

    // One cut: the line starts (or passes) at the given point; two or more: the first two found.
    const double pieza[4] = {n == 1 ? x : cx[0], n == 1 ? y : cy[0], n == 1 ? cx[0] : cx[1], n == 1 ? cy[0] : cy[1]};
    if (xi != nullptr)
        *xi = pieza[0];
    if (yi != nullptr)
        *yi = pieza[1];
    if (xf != nullptr)
        *xf = pieza[2];
    if (yf != nullptr)
        *yf = pieza[3];
    if (ES_DBL_MAX(pieza[0]) != FALSO)
        INFORMA("ES_DBL_MAX(*xi) == FALSO");
    if (ES_DBL_MAX(pieza[2]) != FALSO)
        INFORMA("ES_DBL_MAX(*xf) == FALSO");
    if (ES_DBL_MAX(pieza[1]) != FALSO)
        INFORMA("ES_DBL_MAX(*yi) == FALSO");
    if (ES_DBL_MAX(pieza[3]) != FALSO)
        INFORMA("ES_DBL_MAX(*yf) == FALSO");
    return CIERTO;
}

bool_t i_hay_clipping_texto(const rec_t* rec, double x, double y, u16 justificacion, double longitud, double alto,
                            double angulo, bool_t completamente_incluido)
{
    double ex[4];
    double ey[4];
    rplan_obtener_4_esquinas_texto(alto, x, y, longitud, static_cast<i32>(justificacion), std::sin(angulo),
                                   std::cos(angulo), &ex[0], &ey[0], &ex[1], &ey[1], &ex[2], &ey[2], &ex[3], &ey[3]);
    Limites l{};
    if (!lee_limites(rec, l))
        return FALSO;
    // The axis box of all four corners, lower-left first. For a text that is
    // not turned it is the box of the first and third corners; for a turned
    // one those two alone leave parts of the text out, or put the upper-right
    // corner first.
    double x0 = ex[0], y0 = ey[0], x1 = ex[0], y1 = ey[0];
    for (int i = 1; i < 4; ++i) {
        x0 = ex[i] < x0 ? ex[i] : x0;
        y0 = ey[i] < y0 ? ey[i] : y0;
        x1 = ex[i] > x1 ? ex[i] : x1;
        y1 = ey[i] > y1 ? ey[i] : y1;
    }
    if (completamente_incluido != CIERTO)
        return i_esta_en_limites_rectangulo(l, x0, y0, x1, y1);
    return ES_MAYOR_IGUAL(x0, l.xmin) == CIERTO && ES_MAYOR_IGUAL(y0, l.ymin) == CIERTO &&
                   ES_MENOR_IGUAL(x1, l.xmax) == CIERTO && ES_MENOR_IGUAL(y1, l.ymax) == CIERTO
               ? CIERTO
               : FALSO;
}

}  // namespace

extern "C" {

// ==== Rectangle given by its limits ====

bool_t rectclip_esta_en_limites_linea(double xmin, double ymin, double xmax, double ymax, double x1, double y1,
                                      double x2, double y2)
{
    return i_esta_en_limites_linea({xmin, ymin, xmax, ymax}, x1, y1, x2, y2);
}

bool_t rectclip_esta_en_limites_rectangulo(double xmin, double ymin, double xmax, double ymax, double x1, double y1,
                                           double x2, double y2)
{
    return i_esta_en_limites_rectangulo({xmin, ymin, xmax, ymax}, x1, y1, x2, y2);
}

bool_t rectclip_esta_en_limites_solido(double xmin, double ymin, double xmax, double ymax, double x1, double y1,
                                       double x2, double y2, double x3, double y3, double x4, double y4)
{
    return i_esta_en_limites_solido({xmin, ymin, xmax, ymax}, x1, y1, x2, y2, x3, y3, x4, y4);
}

bool_t rectclip_esta_en_limites_elipse(double xmin, double ymin, double xmax, double ymax, double xc, double yc,
                                       double a, double b)
{
    return i_esta_en_limites_elipse({xmin, ymin, xmax, ymax}, xc, yc, a, b);
}

bool_t rectclip_esta_en_limites_arco_elipse(double xmin, double ymin, double xmax, double ymax, double xc, double yc,
                                            double a, double b)
{
    return rectclip_esta_en_limites_elipse(xmin, ymin, xmax, ymax, xc, yc, a, b);
}

// ==== Rectangle object ====

bool_t rectclip_hay_clipping_punto(const rec_t* rec, double x, double y)
{
    Limites l{};
    if (!lee_limites(rec, l))
        return FALSO;
    return i_esta_en_limites_punto(l.xmin, l.ymin, l.xmax, l.ymax, x, y);
}

bool_t rectclip_hay_clipping_linea(const rec_t* rec, double x1, double y1, double x2, double y2)
{
    Limites l{};
    if (!lee_limites(rec, l))
        return FALSO;
    const bool_t dentro = i_esta_en_limites_linea(l, x1, y1, x2, y2);
    if (dentro != CIERTO)
        return dentro;
    return i_solo_toca_desde_fuera(l, x1, y1, x2, y2) ? FALSO : CIERTO;
}

bool_t rectclip_hay_clipping_linea_referencia(const rec_t* rec, double x, double y, double angulo, double* xi,
                                              double* yi, double* xf, double* yf)
{
    return i_hay_clipping_linea_o_rayo(rec, x, y, angulo, xi, yi, xf, yf, mt_interseccion_linea_referencia_segmento);
}

bool_t rectclip_hay_clipping_rayo(const rec_t* rec, double x, double y, double angulo, double* xi, double* yi,
                                  double* xf, double* yf)
{
    return i_hay_clipping_linea_o_rayo(rec, x, y, angulo, xi, yi, xf, yf, mt_interseccion_rayo_segmento);
}

bool_t rectclip_hay_clipping_elipse(const rec_t* rec, double xc, double yc, double a, double b)
{
    Limites l{};
    if (!lee_limites(rec, l))
        return FALSO;
    return i_esta_en_limites_elipse(l, xc, yc, a, b);
}

bool_t rectclip_hay_clipping_arco_elipse(const rec_t* rec, double xc, double yc, double a, double b)
{
    return rectclip_hay_clipping_elipse(rec, xc, yc, a, b);
}

bool_t rectclip_hay_clipping_texto_con_longit(const rec_t* rec, double x, double y, u16 justificacion,
                                              double longitud, double alto, double angulo)
{
    return i_hay_clipping_texto(rec, x, y, justificacion, longitud, alto, angulo, FALSO);
}

bool_t rectclip_hay_clipping_texto_con_longit_completamente_incluido(const rec_t* rec, double x, double y,
                                                                     u16 justificacion, double longitud, double alto,
                                                                     double angulo)
{
    return i_hay_clipping_texto(rec, x, y, justificacion, longitud, alto, angulo, CIERTO);
}

}  // extern "C"
