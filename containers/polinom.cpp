/*
 * Builds, combines and evaluates polynomials in one variable, with coefs[i] holding the
 * coefficient of x^i and grado + 1 entries allocated. Functions that return a polynomial hand over
 * a new one, to be released with polinom_destruye, while the in-place ones may replace the
 * coefficient array of their argument. Sums, powers and the Taylor expansion are composed from
 * copy, product and polinom_incrementa. The root finder and the definite integral build a
 * temporary polynomial and free it before returning. The degree is an upper bound: leading zeros
 * stay until polinom_minimiza_grado removes them.
 */
#include "polinom.h"

#include <cmath>
#include <cstdint>

#include "ravomath.h"
#include "ravomem.h"
#include "rvassert.h"

#define ETIQUETA_MODULO "polinom.c (TOLVANO2.DLL)"

namespace {

constexpr u32 GRADO_MAXIMO = 0xFFFFu;

polinomio_t* i_crea(u16 grado)
{
    auto* pol = static_cast<polinomio_t*>(ravospy_nousar_malloc(sizeof(polinomio_t)));
    pol->grado = grado;
    // Zeroed memory is relied on: products accumulate into it, and i_pon_coeficiente expects an
    // untouched term to be 0.
    pol->coefs = static_cast<double*>(ravospy_nousar_calloc(static_cast<u32>(grado) + 1u, sizeof(double)));
    return pol;
}

// A polynomial whose degree would not fit in the 16-bit field cannot be
// made; the callers hand back NULL instead of a truncated degree.
bool i_grado_cabe(u64 grado, const char* condicion, int linea)
{
    // The degree arrives in 64 bits so that it is judged before any narrowing: 40000 + 30000 is
    // seen as 70000, where a cast to u16 would have left 4464.
    if (grado <= GRADO_MAXIMO)
        return true;
    error_interno(condicion, ETIQUETA_MODULO, linea, 0);
    return false;
}

void i_pon_coeficiente(polinomio_t* pol, u16 termino, double valor)
{
    if (!RV_COMPRUEBA_TEXTO(termino <= pol->grado, "termino <= pol->grado"))
        return;
    // These two checks only report: a NaN, or a term that was already set, is still stored. Only
    // the range check above prevents the write.
    RV_COMPRUEBA_TEXTO(!std::isnan(valor), "!_isnan(valor)");
    RV_COMPRUEBA_TEXTO(pol->coefs[termino] == 0., "pol->coefs[termino] == 0.");
    pol->coefs[termino] = valor;
}

// Coefficients arrive highest power first, as the constructors take them.
polinomio_t* i_crea_con(u16 grado, const double* desde_el_mayor)
{
    polinomio_t* pol = polinom_crea_nulo(grado);
    // The array must hold grado + 1 values. {1, -3, 2} with degree 2 stores coefs[2] = 1, coefs[1]
    // = -3 and coefs[0] = 2, that is x^2 - 3x + 2. The 32-bit counter lets the loop end even at
    // degree 65535.
    for (u32 k = 0; k <= grado; ++k)
        i_pon_coeficiente(pol, static_cast<u16>(grado - k), desde_el_mayor[k]);
    return pol;
}

bool i_valido(const polinomio_t* pol)
{
    if (!RV_COMPRUEBA_TEXTO(pol != nullptr, "(pol) != NULL"))
        return false;
    return RV_COMPRUEBA_TEXTO(pol->coefs != nullptr, "(pol->coefs) != NULL");
}

double i_valor(const polinomio_t* pol, double x)
{
    // Does no checking, so callers validate pol first. The running power spares a pow per term:
    // coefficients {2, -3, 1} at x = 2 add up as 2 - 6 + 4 = 0.
    const double* c = pol->coefs;
    double valor = c[0];
    double potencia = 1.;
    for (u32 i = 1; i <= pol->grado; ++i) {
        potencia *= x;
        valor += potencia * c[i];
    }
    return valor;
}

// k-th central difference at x: order k samples the function 2^k times.
double i_diferencia_central(polinom_valor_funcion_t f, void* dato, u16 k, double x, double h)
{
    if (k == 0)
        return f(dato, x);
    // Each level halves the difference over h, so h must not be 0, and order k reaches out to x -
    // k*h and x + k*h. For f = x^2, k = 2, x = 1, h = 0.5 the samples 4, 1, 1 and 0 give slopes 3
    // and 1, and then (3 - 1) * 0.5 / 0.5 = 2.
    return (i_diferencia_central(f, dato, static_cast<u16>(k - 1), x + h, h) -
            i_diferencia_central(f, dato, static_cast<u16>(k - 1), x - h, h)) *
           0.5 / h;
}

}  // namespace

extern "C" {

polinomio_t* polinom_crea_nulo(u16 grado)
{
    // Reports a high degree but still creates the polynomial. polinom_copia calls i_crea directly
    // and so does not repeat this report.
    RV_COMPRUEBA_TEXTO(grado < 100, "grado < 100");
    return i_crea(grado);
}

polinomio_t* polinom_crea_0(double a0)
{
    const double c[] = {a0};
    return i_crea_con(0, c);
}

polinomio_t* polinom_crea_1(double a1, double a0)
{
    const double c[] = {a1, a0};
    return i_crea_con(1, c);
}

polinomio_t* polinom_crea_2(double a2, double a1, double a0)
{
    const double c[] = {a2, a1, a0};
    return i_crea_con(2, c);
}

polinomio_t* polinom_crea_3(double a3, double a2, double a1, double a0)
{
    const double c[] = {a3, a2, a1, a0};
    return i_crea_con(3, c);
}

polinomio_t* polinom_crea_4(double a4, double a3, double a2, double a1, double a0)
{
    const double c[] = {a4, a3, a2, a1, a0};
    return i_crea_con(4, c);
}

polinomio_t* polinom_crea_5(double a5, double a4, double a3, double a2, double a1, double a0)
{
    const double c[] = {a5, a4, a3, a2, a1, a0};
    return i_crea_con(5, c);
}

polinomio_t* polinom_copia(const polinomio_t* pol)
{
    if (!i_valido(pol))
        return nullptr;
    polinomio_t* copia = i_crea(pol->grado);
    for (u32 i = 0; i <= pol->grado; ++i)
        copia->coefs[i] = pol->coefs[i];
    return copia;
}

void polinom_destruye(polinomio_t** pol)
{
    if (!RV_COMPRUEBA_TEXTO(pol != nullptr, "(pol) != NULL"))
        return;
    if (!RV_COMPRUEBA_TEXTO(*pol != nullptr, "(*pol) != NULL"))
        return;
    // The coefficients are released before the structure that holds their pointer.
    void* coefs = (*pol)->coefs;
    ravospy_nousar_free_pp(&coefs, sizeof(double));
    ravospy_nousar_free_pp(reinterpret_cast<void**>(pol), sizeof(polinomio_t));
}

u16 polinom_grado(const polinomio_t* pol)
{
    if (!RV_COMPRUEBA_TEXTO(pol != nullptr, "(pol) != NULL"))
        return 0;
    return pol->grado;
}

double polinom_coeficiente(const polinomio_t* pol, u16 grado)
{
    if (!i_valido(pol))
        return 0.;
    if (!RV_COMPRUEBA_TEXTO(grado <= pol->grado, "grado <= pol->grado"))
        return 0.;
    return pol->coefs[grado];
}

double polinom_valor(const polinomio_t* pol, double x)
{
    if (!i_valido(pol))
        return 0.;
    return i_valor(pol, x);
}

double polinom_valor_derivada(const polinomio_t* pol, u16 grado_derivada, double x)
{
    if (!i_valido(pol))
        return 0.;
    if (grado_derivada == 0)
        return i_valor(pol, x);
    if (grado_derivada > pol->grado)
        return 0.;
    const u32 k = grado_derivada;
    double valor = 0.;
    // Terms below x^k vanish when derived k times, so the sum starts at k. For x^3 with k = 2 at x
    // = 2, factor is 3 * 2 = 6 and the power is 2, giving 12. At x = 0 the term i = k still
    // counts, because pow(0, 0) is 1.
    for (u32 i = k; i <= pol->grado; ++i) {
        double factor = 1.;  // i (i-1) ... (i-k+1)
        for (u32 m = 0; m < k; ++m)
            factor *= static_cast<double>(i - m);
        valor += pol->coefs[i] * factor * std::pow(x, static_cast<double>(i - k));
    }
    return valor;
}

polinomio_t* polinom_derivada(const polinomio_t* pol)
{
    if (!i_valido(pol))
        return nullptr;
    // A constant derives to the zero polynomial of degree 0; grado - 1 would otherwise wrap to
    // 65535 in the cast.
    if (pol->grado == 0)
        return polinom_crea_nulo(0);
    polinomio_t* d = polinom_crea_nulo(static_cast<u16>(pol->grado - 1));
    for (u32 i = 0; i < pol->grado; ++i)
        d->coefs[i] = static_cast<double>(i + 1) * pol->coefs[i + 1];
    return d;
}

polinomio_t* polinom_integral(const polinomio_t* pol, double constante)
{
    if (!i_valido(pol))
        return nullptr;
    if (!i_grado_cabe(static_cast<u64>(pol->grado) + 1u, "pol->grado < USHRT_MAX", __LINE__))
        return nullptr;
    polinomio_t* p = polinom_crea_nulo(static_cast<u16>(pol->grado + 1));
    p->coefs[0] = constante;
    // Each term moves up one power: {-3, 2} with constante 2 becomes {2, -3, 1}. This undoes
    // polinom_derivada, apart from rounding.
    for (u32 i = 0; i <= pol->grado; ++i)
        p->coefs[i + 1] = pol->coefs[i] / static_cast<double>(i + 1);
    return p;
}

double polinom_integral_definida(const polinomio_t* pol, double x1, double x2)
{
    if (!i_valido(pol))
        return 0.;
    // Only reported: with the limits reversed the calculation goes on and yields the integral with
    // its sign changed. The constant passed below is irrelevant, as it cancels in the subtraction.
    RV_COMPRUEBA_TEXTO(x1 < x2, "x1 < x2");
    polinomio_t* primitiva = polinom_integral(pol, 0.);
    if (primitiva == nullptr)
        return 0.;
    const double valor = i_valor(primitiva, x2) - i_valor(primitiva, x1);
    polinom_destruye(&primitiva);
    return valor;
}

polinomio_t* polinom_suma(const polinomio_t* pol1, const polinomio_t* pol2)
{
    // Working on a copy leaves pol1 untouched. If pol2 is rejected inside polinom_incrementa, the
    // result is just the copy of pol1.
    polinomio_t* suma = polinom_copia(pol1);
    if (suma != nullptr)
        polinom_incrementa(suma, pol2, 1.0);
    return suma;
}

polinomio_t* polinom_producto(const polinomio_t* pol1, const polinomio_t* pol2)
{
    if (!RV_COMPRUEBA_TEXTO(pol1 != nullptr, "(pol1) != NULL"))
        return nullptr;
    if (!RV_COMPRUEBA_TEXTO(pol2 != nullptr, "(pol2) != NULL"))
        return nullptr;
    if (!i_valido(pol1) || !i_valido(pol2))
        return nullptr;
    if (!i_grado_cabe(static_cast<u64>(pol1->grado) + pol2->grado, "pol1->grado + pol2->grado <= USHRT_MAX",
                      __LINE__))
        return nullptr;
    polinomio_t* p = polinom_crea_nulo(static_cast<u16>(pol1->grado + pol2->grado));
    // Every pair of terms adds into power i + j: {-1, 1} times {-2, 1} gives {2, -1 - 2, 1} = {2,
    // -3, 1}. The result is not trimmed, so multiplying by a zero polynomial keeps the summed
    // degree.
    for (u32 i = 0; i <= pol1->grado; ++i)
        for (u32 j = 0; j <= pol2->grado; ++j)
            p->coefs[i + j] += pol1->coefs[i] * pol2->coefs[j];
    return p;
}

polinomio_t* polinom_potencia_entera(const polinomio_t* pol, u16 n)
{
    if (!i_valido(pol))
        return nullptr;
    if (n == 0)
        return polinom_crea_0(1.0);
    // The untrimmed intermediate products reach degree n * grado.
    if (!i_grado_cabe(static_cast<u64>(pol->grado) * n, "pol->grado * n <= USHRT_MAX", __LINE__))
        return nullptr;
    polinomio_t* potencia = polinom_copia(pol);
    // Makes n - 1 products, freeing each previous power once the next exists. The check above
    // covers them all, so none is refused for its degree: a quadratic with n = 3 goes through
    // degrees 2, 4 and 6.
    for (u32 k = 1; k < n; ++k) {
        polinomio_t* siguiente = polinom_producto(potencia, pol);
        polinom_destruye(&potencia);
        potencia = siguiente;
    }
    polinom_minimiza_grado(potencia);
    return potencia;
}

void polinom_incrementa(polinomio_t* base, const polinomio_t* pol, double factor)
{
    if (!RV_COMPRUEBA_TEXTO(base != nullptr, "(base) != NULL"))
        return;
    if (!RV_COMPRUEBA_TEXTO(pol != nullptr, "(pol) != NULL"))
        return;
    // A zero factor is reported as an error rather than taken as nothing to add, so callers with a
    // computed factor must test it first.
    if (!RV_COMPRUEBA_TEXTO(factor != 0., "factor != 0."))
        return;
    if (!i_valido(base) || !i_valido(pol))
        return;
    // A shorter base gets a larger zeroed array, so its new upper terms start at 0. The old values
    // must be copied before the old array is freed. The degree never shrinks here, even when
    // leading terms cancel.
    if (base->grado < pol->grado) {
        auto* coefs = static_cast<double*>(ravospy_nousar_calloc(static_cast<u32>(pol->grado) + 1u, sizeof(double)));
        for (u32 i = 0; i <= base->grado; ++i)
            coefs[i] = base->coefs[i];
        void* viejos = base->coefs;
        ravospy_nousar_free_pp(&viejos, sizeof(double));
        base->coefs = coefs;
        base->grado = pol->grado;
    }
    for (u32 i = 0; i <= pol->grado; ++i)
        base->coefs[i] += factor * pol->coefs[i];
}

void polinom_suma_escalar(polinomio_t* pol, double valor)
{
    if (!i_valido(pol))
        return;
    pol->coefs[0] += valor;
}

void polinom_multiplica_por_escalar(polinomio_t* pol, double factor)
{
    if (!i_valido(pol))
        return;
    for (u32 i = 0; i <= pol->grado; ++i)
        pol->coefs[i] *= factor;
}

void polinom_pasa_coeficientes_a_unitarios(polinomio_t* pol)
{
    if (!i_valido(pol))
        return;
    double modulo = 0.;
    for (u32 i = 0; i <= pol->grado; ++i)
        modulo += pol->coefs[i] * pol->coefs[i];
    // A polynomial with no nonzero coefficient cannot be scaled to unit length and is left as it
    // was. With RAIZ as the square root, {3, 4} gives modulo 25 and becomes {0.6, 0.8}.
    if (!RV_COMPRUEBA_TEXTO(modulo > 0., "modulo > 0."))
        return;
    const double raiz = RAIZ(modulo);
    for (u32 i = 0; i <= pol->grado; ++i)
        pol->coefs[i] /= raiz;
}

void polinom_minimiza_grado(polinomio_t* pol)
{
    if (!i_valido(pol))
        return;
    if (pol->grado == 0)
        return;
    u32 mayor = pol->grado;
    // Only exact zeros are dropped; a tiny rounding residue keeps its degree. The search stops at
    // 0, so the zero polynomial retains its constant term: {5, 0, 0} shrinks to {5} and {0, 0} to
    // {0}.
    while (mayor > 0 && pol->coefs[mayor] == 0.)
        --mayor;
    if (mayor < pol->grado) {
        pol->grado = static_cast<u16>(mayor);
        // The block may move when resized, so the returned pointer must replace the old one.
        pol->coefs = static_cast<double*>(
            ravospy_nousar_realloc(pol->coefs, static_cast<u32>((mayor + 1) * sizeof(double))));
    }
}

double polinom_cero_metodo_newton(const polinomio_t* pol, double x_start, double tolerancia)
{
    if (!i_valido(pol))
        return 0.;
    // A straight line is solved directly, ignoring x_start unless the slope is too small to divide
    // by.
    if (pol->grado == 1) {
        if (!RV_COMPRUEBA_TEXTO(std::fabs(pol->coefs[1]) > 1e-20, "fabs(pol->coefs[1]) > 1e-20"))
            return x_start;
        return -pol->coefs[0] / pol->coefs[1];
    }
    double x = x_start;
    double y = i_valor(pol, x);
    if (std::fabs(y) < tolerancia)
        return x;  // already a root: a step from it could only move away (or divide by 0)
    polinomio_t* derivada = polinom_derivada(pol);
    double yp = i_valor(derivada, x);
    // At most 101 steps. The exits inside the loop are breaks, not returns, so that derivada is
    // freed below.
    for (int paso = 0; paso < 101; ++paso) {
        const double xo = x;
        const double yo = y;
        const double ypo = yp;
        // A flat point gives no step: stay at the last x rather than produce NaN.
        if (!RV_COMPRUEBA_TEXTO(std::fabs(yp) > 0., "fabs(yp) > 0."))
            break;
        x = x - y / yp;
        y = i_valor(pol, x);
        if (std::fabs(y) < tolerancia)
            break;
        bool secante = false;
        // A sign change means the root lies between xo and x, so the line through both points
        // refines the step; opposite signs also keep yo - y from being 0. For x^2 - 2 from 1,
        // Newton gives 1.5 with y = 0.25, and the secant then moves to 1.5 - 0.1 = 1.4.
        if (y * yo < 0.) {
            x = x - y * (xo - x) / (yo - y);
            y = i_valor(pol, x);
            secante = true;
        }
        yp = i_valor(derivada, x);
        // Reports a step that neither reduced the residual nor kept the sign of the slope, a hint
        // of divergence, but the iteration continues.
        if (!secante && !(std::fabs(y) < std::fabs(yo) || yp * ypo > 0.))
            error_interno("fabs(y) < fabs(yo) || yp * ypo > 0.", ETIQUETA_MODULO, __LINE__, 0);
    }
    // Failure to converge is only reported; the caller still receives the last x.
    RV_COMPRUEBA_TEXTO(std::fabs(y) < tolerancia, "fabs(y) < tolerancia");
    polinom_destruye(&derivada);
    return x;
}

polinomio_t* polinom_desarrollo_serie_taylor(polinom_valor_funcion_t valor_funcion, void* dato, double x0, double h,
                                             u16 grado_polinomio)
{
    if (!RV_COMPRUEBA_TEXTO(valor_funcion != nullptr, "(valor_funcion) != NULL"))
        return nullptr;
    // Order k costs 2^k calls: the degree is bounded so the cost stays bounded.
    if (!RV_COMPRUEBA_TEXTO(grado_polinomio < 10, "grado_polinomio < 10"))
        grado_polinomio = 9;
    polinomio_t* resultado = polinom_crea_0(valor_funcion(dato, x0));
    // NaN and negative steps alike: no difference can be taken.
    if (!RV_COMPRUEBA_TEXTO(h > 0., "h > 0."))
        return resultado;
    polinomio_t* potencia = polinom_crea_0(1.0);
    polinomio_t* lineal = polinom_crea_1(1.0, -x0);
    double factorial = 1.;
    // On each pass potencia becomes (x - x0)^k and is added with weight d / k!, so the result is
    // in powers of x, not of x - x0. For f = x^2, x0 = 1, h = 0.5: {1}, plus 2 * {-1, 1}, gives
    // {-1, 2}; adding 2 / 2 * {1, -2, 1} gives {0, 0, 1}.
    for (u16 k = 1; k <= grado_polinomio; ++k) {
        factorial *= k;
        const double d = i_diferencia_central(valor_funcion, dato, k, x0, h);
        polinomio_t* siguiente = polinom_producto(potencia, lineal);
        polinom_destruye(&potencia);
        potencia = siguiente;
        // polinom_incrementa rejects a zero factor, so vanishing orders are skipped; the result
        // may then have a lower degree than requested.
        if (d != 0.)
            polinom_incrementa(resultado, potencia, d / factorial);
    }
    polinom_destruye(&potencia);
    polinom_destruye(&lineal);
    return resultado;
}

}  // extern "C"
