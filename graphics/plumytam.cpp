// Pen thicknesses and text sizes: one table row per value.
#include "plumytam.h"

#include <algorithm>
#include <cstdint>

#include "plumytam_msg.h"
#include "ravomath.h"
#include "ravomsgs.h"
#include "ravostr.h"
#include "ravotxt.h"
#include "rvassert.h"

// Turns a pen or text size value, 0 to 4, into a line width, a text height, a keyword in a text
// file or an option of a selection box. The value is the row index in one of two constant tables,
// and the templates serve both of them. Text heights start from a row's base height and are
// multiplied by a factor chosen from the scale divisor. For a plan, the divisor comes from the
// plan's own factor and the result is divided by that factor.
#define ETIQUETA_MODULO "plumytam.c (TOLVANO2.DLL)"

namespace {

// Both tables have this size. Surplus rows would not compile, but a forgotten row would be
// zero-filled and leave a null keyword.
constexpr u32 kNumValores = 5;

struct Pluma {
    const char* clave;
    u8 ancho;
    catalogo_msg_u_t etiqueta;
};

struct Tamanyo {
    const char* clave;
    double alto_base;
    // Lower limit used only by plumytam_tamanyo_texto_visible; heights on a plan ignore it.
    double alto_minimo_visible;
    u8 ancho;
    catalogo_msg_u_t etiqueta;
};

// Row order defines the values, so moving a row changes what numbers held by callers mean. The
// first two rows share width 1, so a width does not identify its pen.
const Pluma kPlumas[kNumValores] = {
    {"muy_fina", 1, plumytam_msg_pluma_muy_fina_u},
    {"fina", 1, plumytam_msg_pluma_fina_u},
    {"normal", 2, plumytam_msg_pluma_normal_u},
    {"gruesa", 3, plumytam_msg_pluma_gruesa_u},
    {"muy_gruesa", 4, plumytam_msg_pluma_muy_gruesa_u},
};

const Tamanyo kTamanyos[kNumValores] = {
    {"muy_pequenyo", 0.0015, 0.002, 1, plumytam_msg_tamanyo_muy_pequenyo_u},
    {"pequenyo", 0.002, 0.0025, 1, plumytam_msg_tamanyo_pequenyo_u},
    {"normal", 0.003, 0.003, 2, plumytam_msg_tamanyo_normal_u},
    {"grande", 0.004, 0.0045, 3, plumytam_msg_tamanyo_grande_u},
    {"muy_grande", 0.005, 0.006, 4, plumytam_msg_tamanyo_muy_grande_u},
};

// Value read back when a line holds no keyword: the middle of the range.
constexpr u32 kValorPorDefecto = 2;

bool valor_valido(u32 valor, int linea)
{
    if (valor < kNumValores)
        return true;
    error_interno_default_error(0, 0, ETIQUETA_MODULO, linea, 0);
    return false;
}

// Taking the table by reference keeps its length in the type, so one with another number of rows
// is rejected at compile time. An invalid value writes no line at all.
template <typename Fila>
void graba_clave(const Fila (&tabla)[kNumValores], u32 valor, FILE* fichero)
{
    if (valor >= kNumValores) {
        error_interno("", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    rtxt_escr_string(tabla[valor].clave, fichero);
}

// A failed read and an unknown keyword end alike: a report and the value 2, "normal" in both
// tables. Renaming a keyword therefore makes files that hold the old one read as normal.
template <typename Fila>
u32 lee_clave(const Fila (&tabla)[kNumValores], FILE* fichero)
{
    // The longest keyword, "muy_pequenyo", needs 13 characters with its terminator; a longer one
    // must still fit here.
    char linea[20];
    if (rtxt_lee_string(fichero, linea, sizeof linea) == CIERTO) {
        for (u32 i = 0; i < kNumValores; ++i)
            if (cad_cadenas_iguales_may_o_min(linea, tabla[i].clave) == CIERTO)
                return i;
    }
    error_interno("", ETIQUETA_MODULO, __LINE__, 0);
    return kValorPorDefecto;
}

template <typename Fila>
comp_t* caja_seleccion(const Fila (&tabla)[kNumValores], const char* nombre, u32* variable)
{
    comp_t* comp = nousar_cajasel_creaULongNoCorrelativo(nombre, variable);
    cajasel_t* caja = cajasel_getCajaSeleccion(comp);
    // Each option carries its row index, so the value tied to the box can be used directly as a
    // pen or size.
    for (u32 i = 0; i < kNumValores; ++i)
        cajasel_anadeNoCorrelativo_u(caja, i, nousar_original_u(tabla[i].etiqueta));
    return comp;
}

}  // namespace

extern "C" {

u8 defpl_pluma(u32 pluma)
{
    return valor_valido(pluma, __LINE__) ? kPlumas[pluma].ancho : 0;
}

// Steps by divisor: 1 gives 75, 2 to 50 give 1, 51 to 75 give 0.85 and larger ones 0.75. The test
// for 1 must come before the test for 50, which would also accept it.
double defpl_calcula_factor_escala(i32 divEscala)
{
    if (divEscala <= 0) {
        error_interno("divEscala > 0", ETIQUETA_MODULO, __LINE__, 0);
        return 1.0;
    }
    if (divEscala == 1)
        return 75.0;
    if (divEscala <= 50)
        return 1.0;
    if (divEscala <= 75)
        return 0.85;
    return 0.75;
}

u8 defpl_tamanyo(u32 divEscala, u32 tamanyo, double* alto)
{
    if (alto == nullptr)
        error_interno("alto", ETIQUETA_MODULO, __LINE__, 0);
    if (!valor_valido(tamanyo, __LINE__)) {
        if (alto != nullptr)
            *alto = 0.0;
        return 0;
    }
    // A divisor beyond the signed range is a very small scale, not a negative one.
    const i32 divisor = divEscala > static_cast<u32>(INT32_MAX) ? INT32_MAX : static_cast<i32>(divEscala);
    if (alto != nullptr)
        *alto = defpl_calcula_factor_escala(divisor) * kTamanyos[tamanyo].alto_base;
    return kTamanyos[tamanyo].ancho;
}

double plumytam_alto_texto_en_plano_segun_escala(u32 tamanyo, const rplan_t* plano)
{
    if (plano == nullptr) {
        error_interno("(plano) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return 0.0;
    }
    const double factor = rplan_obtener_factor_escala_para_dibujar_textos_en_plano(plano);
    // Written as a negation so that NaN is rejected too, along with zero and negatives, before the
    // divisions below.
    if (!(factor > 0.0)) {
        error_interno("factor_escala > 0.", ETIQUETA_MODULO, __LINE__, 0);
        return 0.0;
    }
    double alto = 0.0;
    // A factor of 0.01 becomes divisor 100; size 2 then gives 0.00225, and dividing by 0.01
    // returns 0.225. An invalid size leaves alto at 0, so the result is 0.
    defpl_tamanyo(roundus(1.0 / factor), tamanyo, &alto);
    return alto / factor;
}

double plumytam_tamanyo_texto_visible(u32 tamanyo)
{
    if (!valor_valido(tamanyo, __LINE__))
        return 0.0;
    double alto = 0.0;
    defpl_tamanyo(100, tamanyo, &alto);
    // The height for divisor 100 is raised to the row's minimum before scaling: size 2 has 0.00225
    // against 0.003, so the result is 0.3.
    return std::max(alto, kTamanyos[tamanyo].alto_minimo_visible) * 100.0;
}

void defpl_graba_pluma(u32 pluma, FILE* fichero)
{
    graba_clave(kPlumas, pluma, fichero);
}

void defpl_graba_tamanyo(u32 tamanyo, FILE* fichero)
{
    graba_clave(kTamanyos, tamanyo, fichero);
}

u32 defpl_lee_pluma(FILE* fichero)
{
    return lee_clave(kPlumas, fichero);
}

u32 defpl_lee_tamanyo(FILE* fichero)
{
    return lee_clave(kTamanyos, fichero);
}

comp_t* defpl_cajaSelPluma(const char* nombre, u32* tamanyo_pluma)
{
    if (tamanyo_pluma == nullptr) {
        error_interno("(tamanyo_pluma) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
    return caja_seleccion(kPlumas, nombre, tamanyo_pluma);
}

comp_t* defpl_cajaSelTamanyo(const char* nombre, u32* tamanyo_texto)
{
    if (tamanyo_texto == nullptr) {
        error_interno("(tamanyo_texto) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
    return caja_seleccion(kTamanyos, nombre, tamanyo_texto);
}

}  // extern "C"
