/* Dense polynomials in one variable with double coefficients.
 *
 * Every function that returns a polynomial returns a new one: the caller owns
 * it and frees it with polinom_destruye. A NULL polynomial argument is
 * reported and gives 0.0, NULL or no effect. */
#ifndef POLINOM_H
#define POLINOM_H

#include "ravotipos.h"

RV_EXTERN_C_BEGIN

#pragma pack(push, 1)
/* coefs[i] is the coefficient of x to the power i (ascending powers); there
 * are grado + 1 of them. Leading coefficients may be 0: only
 * polinom_minimiza_grado and polinom_potencia_entera trim them. */
typedef struct polinomio_t {
    u16 grado;
    double* coefs;
} polinomio_t;
#pragma pack(pop)

#ifdef __cplusplus
static_assert(sizeof(polinomio_t) == 10, "polinomio_t layout");
#else
_Static_assert(sizeof(polinomio_t) == 10, "polinomio_t layout");
#endif

/* Function sampled by the Taylor expansion: its value at x. */
typedef double (*polinom_valor_funcion_t)(void* dato, double x);

/* new: the zero polynomial of that degree (a degree of 100 or more is reported). */
TOLVANO2_API polinomio_t* polinom_crea_nulo(u16 grado);
/* new: polynomials of degree 0 to 5, coefficients given from the highest power
 * down (polinom_crea_2(a2, a1, a0) is a2 x^2 + a1 x + a0). */
TOLVANO2_API polinomio_t* polinom_crea_0(double a0);
TOLVANO2_API polinomio_t* polinom_crea_1(double a1, double a0);
TOLVANO2_API polinomio_t* polinom_crea_2(double a2, double a1, double a0);
TOLVANO2_API polinomio_t* polinom_crea_3(double a3, double a2, double a1, double a0);
TOLVANO2_API polinomio_t* polinom_crea_4(double a4, double a3, double a2, double a1, double a0);
TOLVANO2_API polinomio_t* polinom_crea_5(double a5, double a4, double a3, double a2, double a1, double a0);
/* new: an equal polynomial. */
TOLVANO2_API polinomio_t* polinom_copia(const polinomio_t* pol);
/* Frees coefficients and record and clears *pol. */
TOLVANO2_API void polinom_destruye(polinomio_t** pol);

/* The degree (leading zero coefficients included). */
TOLVANO2_API u16 polinom_grado(const polinomio_t* pol);
/* Coefficient of x^grado; a power above the degree is reported and gives 0.0. */
TOLVANO2_API double polinom_coeficiente(const polinomio_t* pol, u16 grado);
/* Value at x. */
TOLVANO2_API double polinom_valor(const polinomio_t* pol, double x);
/* Value at x of the derivative of order grado_derivada (0: the value itself;
 * an order above the degree gives 0.0). */
TOLVANO2_API double polinom_valor_derivada(const polinomio_t* pol, u16 grado_derivada, double x);

/* new: the first derivative (of a constant: the zero constant). */
TOLVANO2_API polinomio_t* polinom_derivada(const polinomio_t* pol);
/* new: the primitive whose constant term is `constante`; NULL (reported) when
 * its degree would not fit in 16 bits. */
TOLVANO2_API polinomio_t* polinom_integral(const polinomio_t* pol, double constante);
/* Integral from x1 to x2 (x1 not below x2 is reported; the value is still given). */
TOLVANO2_API double polinom_integral_definida(const polinomio_t* pol, double x1, double x2);

/* new: pol1 + pol2. */
TOLVANO2_API polinomio_t* polinom_suma(const polinomio_t* pol1, const polinomio_t* pol2);
/* new: pol1 * pol2, of degree the sum of both degrees; NULL (reported) when
 * that sum does not fit in 16 bits. */
TOLVANO2_API polinomio_t* polinom_producto(const polinomio_t* pol1, const polinomio_t* pol2);
/* new: pol to the n-th power, trimmed (the constant 1 for n = 0); NULL
 * (reported) when its degree would not fit in 16 bits. */
TOLVANO2_API polinomio_t* polinom_potencia_entera(const polinomio_t* pol, u16 n);

/* base += factor * pol, in place; base's degree grows to pol's when lower and
 * never decreases. A factor of 0 is reported and changes nothing. */
TOLVANO2_API void polinom_incrementa(polinomio_t* base, const polinomio_t* pol, double factor);
/* Adds the value to the constant term, in place. */
TOLVANO2_API void polinom_suma_escalar(polinomio_t* pol, double valor);
/* Multiplies every coefficient by the factor, in place. */
TOLVANO2_API void polinom_multiplica_por_escalar(polinomio_t* pol, double factor);
/* Divides every coefficient by the square root of the sum of their squares,
 * in place; the zero polynomial is reported and left unchanged. */
TOLVANO2_API void polinom_pasa_coeficientes_a_unitarios(polinomio_t* pol);
/* Lowers the degree to that of the highest non-zero coefficient, in place. */
TOLVANO2_API void polinom_minimiza_grado(polinomio_t* pol);

/* A root near x_start by Newton's method with a secant step when a sign
 * change brackets it (at most 101 steps). Returns x_start when it already
 * is a root (|value| < tolerancia); a derivative of 0 is reported and the
 * current x returned. Not converging is reported. */
TOLVANO2_API double polinom_cero_metodo_newton(const polinomio_t* pol, double x_start, double tolerancia);
/* new: the Taylor polynomial of degree grado_polinomio of the function about
 * x0, in powers of x, from central differences of step h (order k calls the
 * function 2^k times). A degree of 10 or more is reported and taken as 9; a
 * step h <= 0 is reported and gives the constant valor_funcion(dato, x0). */
TOLVANO2_API polinomio_t* polinom_desarrollo_serie_taylor(polinom_valor_funcion_t valor_funcion, void* dato,
                                                          double x0, double h, u16 grado_polinomio);

RV_EXTERN_C_END

#endif /* POLINOM_H */
