#include "interp2d.h"

#include "rvassert.h"

#define ETIQUETA_MODULO "interp2d.c (TOLVANO2.DLL)"

namespace {

constexpr double Eps = 1e-6;
// Largest step taken from the guessed node before bisecting the rest.
constexpr u64 PASO_MAXIMO = 4;

// True when the value lies beyond node k by more than Eps. Along ascending
// nodes it holds for a leading run of k and then never again.
bool i_pasa(ArrayDouble nodos, u32 k, double valor)
{
    return valor > arr_GetDouble(nodos, k) + Eps;
}

// Where `valor` falls among the n >= 2 ascending nodes: the start node of the
// first interval whose end the value does not pass by more than Eps, which
// is where the run of i_pasa ends among the ends 1 .. n-1. Past the last
// node: n - 1 (reported when its fraction is taken).
//
// A binary search, started where an evenly spaced axis would hold the value:
// steps of 1 and 4 nodes from there bracket it on a nearly even axis, as
// tables are, in one or two probes; beyond them the rest of the axis on that
// side is bisected, so an uneven axis costs at most five probes more than a
// plain bisection. Each probe is a call into the array layer, and the
// fewer there are, the more of the table reads of successive calls the
// processor overlaps.
u32 i_busca_nodo(ArrayDouble nodos, u32 n, double valor)
{
    const double primero = arr_GetDouble(nodos, 0);
    const double ultimo = arr_GetDouble(nodos, n - 1);
    const double guia = (valor - primero) / (ultimo - primero) * (n - 1);
    u32 k = 1;  // also for a NaN guide
    if (guia >= n - 1)
        k = n - 1;
    else if (guia > 1.)
        k = static_cast<u32>(guia);
    // The end sought (n: none) lies in [lo, hi].
    u32 lo;
    u32 hi;
    if (i_pasa(nodos, k, valor)) {
        lo = k + 1;
        hi = n;
        for (u64 paso = 1; lo < n && paso <= PASO_MAXIMO; paso *= 4) {
            const u64 p = lo + paso - 1;
            if (p > n - 1)
                break;
            if (!i_pasa(nodos, static_cast<u32>(p), valor)) {
                hi = static_cast<u32>(p);
                break;
            }
            lo = static_cast<u32>(p) + 1;
        }
    } else {
        lo = 1;
        hi = k;
        for (u64 paso = 1; paso < hi && paso <= PASO_MAXIMO; paso *= 4) {
            const u32 p = hi - static_cast<u32>(paso);
            if (i_pasa(nodos, p, valor)) {
                lo = p + 1;
                break;
            }
            hi = p;
        }
    }
    // Bisection of [lo, lo + len], halving by a select rather than a branch:
    // queries that jump about the table would mispredict every step.
    u32 len = hi - lo;
    while (len > 1) {
        const u32 mitad = len / 2;
        lo = i_pasa(nodos, lo + mitad - 1, valor) ? lo + mitad : lo;
        len -= mitad;
    }
    if (len == 1 && i_pasa(nodos, lo, valor))
        ++lo;
    return lo - 1;
}

// Fraction of the way from node i to node i + 1 (i = n - 1: past the end).
double i_fraccion(ArrayDouble nodos, u32 n, u32 i, double valor)
{
    if (i == n - 1) {
        // Held at the last node, as a value below the first is held at the first.
        error_interno("", ETIQUETA_MODULO, __LINE__, 0);
        return 1.;
    }
    const double valor_inf = arr_GetDouble(nodos, i);
    RV_COMPRUEBA_TEXTO(valor >= valor_inf - Eps, "valor >= valor_inf - Eps");
    if (valor <= valor_inf + Eps)
        return 0.;
    const double valor_sup = arr_GetDouble(nodos, i + 1);
    if (valor >= valor_sup - Eps)
        return 1.;
    RV_COMPRUEBA_TEXTO(valor_sup > valor_inf, "valor_sup > valor_inf");
    return (valor - valor_inf) / (valor_sup - valor_inf);
}

double i_mezcla(double p, double q, double alfa)
{
    RV_COMPRUEBA_TEXTO(alfa >= 0. && alfa <= 1., "alfa >= 0. && alfa <= 1.");
    return (1. - alfa) * p + alfa * q;
}

}  // namespace

extern "C" {

double interp2d_interpola(double x, double y, ArrayDouble valores_x, ArrayDouble valores_y, ArrayDouble tabla)
{
    if (!RV_COMPRUEBA_TEXTO(valores_x != nullptr, "(valores_x) != NULL"))
        return 0.;
    if (!RV_COMPRUEBA_TEXTO(valores_y != nullptr, "(valores_y) != NULL"))
        return 0.;
    if (!RV_COMPRUEBA_TEXTO(tabla != nullptr, "(tabla) != NULL"))
        return 0.;
    const u32 nx = arr_NumElemsDouble(valores_x);
    const u32 ny = arr_NumElemsDouble(valores_y);
    // An axis of one node is constant along it; one without nodes gives nothing.
    const bool varia_x = RV_COMPRUEBA_TEXTO(nx >= 2, "num_valores >= 2");
    const bool varia_y = RV_COMPRUEBA_TEXTO(ny >= 2, "num_valores >= 2");
    if (nx == 0 || ny == 0)
        return 0.;
    // 64 bits: nx * ny itself may not fit in 32.
    if (!RV_COMPRUEBA_TEXTO(static_cast<u64>(arr_NumElemsDouble(tabla)) >= static_cast<u64>(nx) * ny,
                            "arr_NumElemsDouble(tabla) >= num_x * num_y"))
        return 0.;
    const u32 i = varia_x ? i_busca_nodo(valores_x, nx, x) : 0;
    const u32 j = varia_y ? i_busca_nodo(valores_y, ny, y) : 0;
    // The corners first: their reads are the ones that miss the cache.
    const u32 i_sup = i + 1 < nx ? i + 1 : i;
    const u32 j_sup = j + 1 < ny ? j + 1 : j;
    const u64 fila_inf = static_cast<u64>(nx) * j;
    const u64 fila_sup = static_cast<u64>(nx) * j_sup;
    const double p00 = arr_GetDouble(tabla, static_cast<u32>(i + fila_inf));
    const double p10 = arr_GetDouble(tabla, static_cast<u32>(i_sup + fila_inf));
    const double p01 = arr_GetDouble(tabla, static_cast<u32>(i + fila_sup));
    const double p11 = arr_GetDouble(tabla, static_cast<u32>(i_sup + fila_sup));
    const double fx = varia_x ? i_fraccion(valores_x, nx, i, x) : 0.;
    const double fy = varia_y ? i_fraccion(valores_y, ny, j, y) : 0.;
    const double abajo = i_mezcla(p00, p10, fx);
    const double arriba = i_mezcla(p01, p11, fx);
    return i_mezcla(abajo, arriba, fy);
}

}  // extern "C"
