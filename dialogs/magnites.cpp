// Magnitudes: the closed table, rounding to the precision of the unit
// system, decimals, texts and the magnitude editor.
#include "magnites.h"

#include <algorithm>
#include <cmath>

#include "dlginfo2.h"
#include "exitlist.h"
#include "listvec.h"
#include "ravomath.h"
#include "ravomem.h"
#include "rvassert.h"
#include "tolvano.h"

#define ETIQUETA_MODULO "magnites.c (TOLVANO2.DLL)"

namespace {

constexpr u32 i_ENTRADA_SALIDA = 0;
constexpr u32 i_SOLO_SALIDA = 1;

// These values serve both as the rule stored in each table row and as the rule a caller may force.
// RV_ULONG_MAX lies outside them and tells i_redondea to use the stored rule.
enum i_redondeo_t : u32 { i_POR_EXCESO = 0, i_POR_DEFECTO = 1, i_AL_MAS_CERCANO = 2 };

// Limits and precision are in external units, the ones the conversion with direction 1 yields, so
// they can differ between unit systems.
struct i_sistema_t {
    double minimo;
    double maximo;
    double precision;
};

struct i_magnitud_t {
    u32 tipo_magnitud;
    u32 entrada_salida;
    u32 tipo_conversion;
    u32 redondeo;
    i_sistema_t sistemas[3];
};

PunteroConTipo g_magnitudes = nullptr;

// The size must stay equal to the one i_anade asks for when it allocates the record.
void i_destruye_magnitud(void** magnitud)
{
    ravospy_nousar_free_pp(magnitud, sizeof(i_magnitud_t));
}

// Parameter 0 is the address of g_magnitudes registered by i_tabla, hence the pointer to a
// pointer.
void i_libera_tabla(void* dato)
{
    auto** tabla = static_cast<PunteroConTipo*>(ravospy_parametro_puntero(static_cast<bloque_parametros*>(dato), 0));
    arr_DestruyeEstructurasConTipo(tabla, i_destruye_magnitud);
}

// Rows must be added in ascending order from 0, because i_datos_magnitud uses the magnitude as the
// index into the table. The check compares the current length with the new number before
// appending.
void i_anade(PunteroConTipo magnitudes, u32 tipo_magnitud, u32 entrada_salida, u32 conversion, u32 redondeo,
             i_sistema_t metrico, i_sistema_t imperial)
{
    RV_COMPRUEBA_TEXTO(arr_NumElemsPunteroST(magnitudes, i_magnitud_t) == (u32)tipo_magnitud,
                       "arr_NumElemsPunteroST(magnitudes, i_magnitud_t) == (unsigned long)tipo_magnitud");
    auto* m = static_cast<i_magnitud_t*>(ravospy_nousar_malloc(sizeof(i_magnitud_t)));
    *m = i_magnitud_t{tipo_magnitud, entrada_salida, conversion, redondeo, {metrico, metrico, imperial}};
    arr_AppendPunteroConTipo(magnitudes, m);
}

PunteroConTipo i_tabla()
{
    if (g_magnitudes != nullptr)
        return g_magnitudes;
    PunteroConTipo magnitudes = arr_CreaPunteroConTipo(0);
    // Rows for output only have no range to edit, so both ends hold DBL_MAX and just the precision
    // matters. Rounding never looks at the limits, so it does not clamp a value to them.
    const i_sistema_t sin_limites_001{DBL_MAX, DBL_MAX, 0.01};
    const i_sistema_t sin_limites_12{DBL_MAX, DBL_MAX, 1.0 / 12.0};
    const i_sistema_t sin_limites_01{DBL_MAX, DBL_MAX, 0.1};
    const i_sistema_t sin_limites_1{DBL_MAX, DBL_MAX, 1.0};
    // Reading this row: magnitude 0 can be edited, rounds down, and goes from 1 to 100 in steps of
    // 0.5 in metric units, or from 1 to 40 in steps of 1 in imperial ones.
    i_anade(magnitudes, 0, i_ENTRADA_SALIDA, 13, i_POR_DEFECTO, {1, 100, 0.5}, {1, 40, 1});
    i_anade(magnitudes, 1, i_ENTRADA_SALIDA, 13, i_POR_DEFECTO, {0, 200, 1}, {0, 100, 1});
    i_anade(magnitudes, 2, i_ENTRADA_SALIDA, 13, i_AL_MAS_CERCANO, {0, 5000, 1}, {0, 2000, 1});
    i_anade(magnitudes, 3, i_SOLO_SALIDA, 18, i_AL_MAS_CERCANO, sin_limites_001, sin_limites_12);
    i_anade(magnitudes, 4, i_ENTRADA_SALIDA, 13, i_AL_MAS_CERCANO, {1, 25, 1}, {1, 10, 1});
    i_anade(magnitudes, 5, i_SOLO_SALIDA, 82, i_AL_MAS_CERCANO, sin_limites_01, sin_limites_1);
    i_anade(magnitudes, 6, i_SOLO_SALIDA, 82, i_AL_MAS_CERCANO, sin_limites_1, sin_limites_1);
    g_magnitudes = magnitudes;
    // Registered once, since this point is reached only while g_magnitudes is null. The address of
    // the global is passed rather than its value, so the release works on the variable itself.
    atexit_anade(i_libera_tabla, ravospy_parametro(1, static_cast<u32>(8), static_cast<void*>(&g_magnitudes)));
    return g_magnitudes;
}

// The range is tested before the array is read, so an unknown magnitude is reported and gives
// null, which callers must test for.
const i_magnitud_t* i_datos_magnitud(u32 magnitud)
{
    PunteroConTipo tabla = i_tabla();
    const i_magnitud_t* datos_magnitud =
        magnitud < arr_NumElemsPunteroST(tabla, i_magnitud_t) ? arr_GetPunteroST(tabla, magnitud, i_magnitud_t) : nullptr;
    if (!RV_COMPRUEBA_TEXTO(datos_magnitud != nullptr, "(datos_magnitud) != NULL"))
        return nullptr;
    RV_COMPRUEBA_TEXTO(datos_magnitud->tipo_magnitud == magnitud, "datos_magnitud->tipo_magnitud == magnitud");
    return datos_magnitud;
}

// Systems 1 and 2 get equal figures, because i_anade stores the metric ones twice; system 3 gets
// the imperial ones. Any other setting is reported and leaves the result null.
const i_sistema_t* i_datos_sistema(const i_magnitud_t* datos_magnitud)
{
    const i_sistema_t* datos_sistema = nullptr;
    switch (ravoconf_Internacional_sistema_unidades()) {
    case 1:
        datos_sistema = &datos_magnitud->sistemas[0];
        break;
    case 2:
        datos_sistema = &datos_magnitud->sistemas[1];
        break;
    case 3:
        datos_sistema = &datos_magnitud->sistemas[2];
        break;
    default:
        error_interno_default_error(0, 0, ETIQUETA_MODULO, __LINE__, 0);
    }
    RV_COMPRUEBA_TEXTO(datos_sistema != nullptr, "(datos_sistema) != NULL");
    return datos_sistema;
}

// A value on a step whose quotient binary rounding moved off the whole number
// (0.145 m in steps of 0.5 cm gives 28.999999999999996) counts as on the step.
// The margin is relative, as that rounding is, but stays below a thousandth of
// a step: a value of billions of steps keeps its own half steps.
double i_sobre_paso(double pasos)
{
    const double entero = std::round(pasos);
    const double margen = std::min(1e-9 * std::abs(entero), 1e-3);
    return std::abs(pasos - entero) <= margen ? entero : pasos;
}

// The external value rounded to the precision; ok false when nothing could be read.
double i_redondea(u32 magnitud, double valor, u32 redondeo_opc, bool* ok, u32* conversion)
{
    *ok = false;
    const i_magnitud_t* m = i_datos_magnitud(magnitud);
    if (m == nullptr)
        return 0.0;
    const i_sistema_t* s = i_datos_sistema(m);
    if (s == nullptr)
        return 0.0;
    const double precision = s->precision;
    if (!RV_COMPRUEBA_TEXTO(precision > 0., "precision > 0."))
        return 0.0;
    *conversion = m->tipo_conversion;
    const double x = cnv_convierte(valor, m->tipo_conversion, 1);
    const u32 redondeo = redondeo_opc != RV_ULONG_MAX ? redondeo_opc : m->redondeo;
    *ok = true;
    // Rounded in doubles: a value beyond 32-bit steps of the precision (magnitudes
    // without limits) keeps its size; only what is no number becomes the neutral 0.
    const double pasos = x / precision;
    if (!RV_COMPRUEBA_TEXTO(std::isfinite(pasos), "isfinite(valor)"))
        return 0.0;
    switch (redondeo) {
    case i_POR_EXCESO:
        return std::ceil(i_sobre_paso(pasos)) * precision;
    case i_POR_DEFECTO:
        return std::floor(i_sobre_paso(pasos)) * precision;
    case i_AL_MAS_CERCANO:
        return std::floor(i_sobre_paso(pasos + 0.5)) * precision;
    default:
        error_interno_default_error(0, 0, ETIQUETA_MODULO, __LINE__, 0);
        *ok = false;
        return 0.0;
    }
}

// Goes out to external units, rounds there and converts back, so the internal result stands for a
// whole number of steps in the unit system in use. The outcome therefore changes with that
// setting.
double i_interno(u32 magnitud, double valor, u32 redondeo)
{
    bool ok;
    u32 conversion = CNV_SIN_UNIDAD;
    const double externo = i_redondea(magnitud, valor, redondeo, &ok, &conversion);
    return ok ? cnv_convierte(externo, conversion, 0) : 0.0;
}

bool i_es_correcto_texto_de_unidades_despues_de_valor(u32 tipo_conversion)
{
    return convers_es_longitud_en_sistema_imperial(tipo_conversion) != 1;
}

}  // namespace

extern "C" {

double magnites_valor_externo(u32 magnitud, double valor)
{
    bool ok;
    u32 conversion;
    const double externo = i_redondea(magnitud, valor, RV_ULONG_MAX, &ok, &conversion);
    return ok ? externo : 0.0;
}

double magnites_valor_interno_con_precision(u32 magnitud, double valor)
{
    return i_interno(magnitud, valor, RV_ULONG_MAX);
}

double magnites_valor_interno_redondeado(u32 magnitud, double valor)
{
    return i_interno(magnitud, valor, i_AL_MAS_CERCANO);
}

// With a precision of 0.5, an external 2.1 is 4.2 steps and goes up to 2.5, where a rule that
// rounds down would give 2.0. The result is returned in internal units.
double magnites_valor_interno_redondeado_por_exceso(u32 magnitud, double valor)
{
    return i_interno(magnitud, valor, i_POR_EXCESO);
}

// Imperial lengths answer 0 before the loop, as does a magnitude or unit system that cannot be
// found.
u32 magnites_num_decimales_precision(u32 magnitud)
{
    const i_magnitud_t* m = i_datos_magnitud(magnitud);
    const i_sistema_t* s = m != nullptr ? i_datos_sistema(m) : nullptr;
    if (s == nullptr || convers_es_longitud_en_sistema_imperial(m->tipo_conversion) == 1)
        return 0;
    // A precision without a finite decimal form (1/12) would never end the
    // loop: 15 decimals are all a double can show.
    double p = s->precision;
    u32 n = 0;
    // Counts the multiplications by 10 needed until the precision is at least 1 and whole: 0.5
    // becomes 5 after one, 0.01 becomes 1 after two, and 1 needs none. The small margins absorb
    // rounding noise in the products.
    while ((p < 0.99999 || p - FLOOR(p) > 0.00001) && n < 15) {
        p *= 10.;
        ++n;
    }
    return n;
}

char16_t* magnites_texto_u(u32 magnitud, double valor)
{
    bool ok;
    u32 conversion;
    const double externo = i_redondea(magnitud, valor, RV_ULONG_MAX, &ok, &conversion);
    if (!ok)
        return nullptr;
    return convers_texto_n_decimales_u(externo, magnites_num_decimales_precision(magnitud));
}

u16 magnites_es_correcto_texto_de_unidades_despues_de_valor(u32 magnitud)
{
    const i_magnitud_t* m = i_datos_magnitud(magnitud);
    return m != nullptr && i_es_correcto_texto_de_unidades_despues_de_valor(m->tipo_conversion) ? CIERTO : FALSO;
}

// Meant for magnitudes whose unit may follow the value, which
// magnites_es_correcto_texto_de_unidades_despues_de_valor tells beforehand; imperial lengths fail
// the check.
const char16_t* magnites_texto_de_unidades(u32 magnitud)
{
    const i_magnitud_t* datos_magnitud = i_datos_magnitud(magnitud);
    if (datos_magnitud == nullptr)
        return nullptr;
    RV_COMPRUEBA_TEXTO(i_es_correcto_texto_de_unidades_despues_de_valor(datos_magnitud->tipo_conversion),
                       "i_es_correcto_texto_de_unidades_despues_de_valor(datos_magnitud->tipo_conversion)");
    return cnv_strextunids(datos_magnitud->tipo_conversion);
}

u16 magnites_dialogoEditDoubleOpciones(u32 magnitud, dialogo_t* dlgPadre, const char16_t* titulo,
                                       const char16_t* mensaje, double* valor, double valor_defecto,
                                       void* valorPrograma)
{
    const i_magnitud_t* datos_magnitud = i_datos_magnitud(magnitud);
    if (datos_magnitud == nullptr)
        return 0;
    RV_COMPRUEBA_TEXTO(datos_magnitud->entrada_salida == i_ENTRADA_SALIDA,
                       "datos_magnitud->entrada_salida == i_ENTRADA_SALIDA");
    const i_sistema_t* s = i_datos_sistema(datos_magnitud);
    if (s == nullptr)
        return 0;
    const u32 c = datos_magnitud->tipo_conversion;
    // The limits are converted to internal units, while the precision stays in external ones; the
    // conversion type goes along as the last argument.
    return di2_dialogoEditDoubleOpciones_u(dlgPadre, titulo, mensaje, mensaje, valor, valor_defecto, valorPrograma,
                                           s->precision, cnv_convierte(s->minimo, c, 0), cnv_convierte(s->maximo, c, 0),
                                           c);
}

}  // extern "C"
