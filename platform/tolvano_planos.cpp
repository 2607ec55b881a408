// Base library: clip rectangles and text boxes (rec_), line types (tipolin_) and drawing planes (rplan_).
#include "tolvano.h"

#include <string>

#include "ravomem.h"
#include "rvassert.h"

// Creates and clips rectangles, computes the four corners of a justified, rotated text box, and
// holds small objects for line types and drawing planes. Rectangles come from the ravospy
// allocator while line types and planes use new, so each must go back through its own destroy
// function. Getters report a null object and return a fallback value instead of stopping.
#define ETIQUETA_MODULO "tolvano"

extern "C" {

// The caller owns the result and gives it back with rec_Destruye.
rec_t* rec_CreaDefinido(double xmin, double ymin, double xmax, double ymax)
{
    auto* rec = static_cast<rec_t*>(ravospy_nousar_malloc(sizeof(rec_t)));
    *rec = rec_t{xmin, ymin, xmax, ymax};
    return rec;
}

void rec_Destruye(rec_t** rec)
{
    // The size has to match the one rec_CreaDefinido asked for.
    if (rec != nullptr)
        ravospy_nousar_free_pp(reinterpret_cast<void**>(rec), sizeof(rec_t));
}

bool_t rec_ClipSegmento(const rec_t* rec, double x1, double y1, double x2, double y2, double* xc1_opc,
                        double* yc1_opc, double* xc2_opc, double* yc2_opc)
{
    if (rec == nullptr) {
        error_interno("(rec) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return FALSO;
    }
    return rec_ClipSegmentoEnLimites(rec->xmin, rec->ymin, rec->xmax, rec->ymax, x1, y1, x2, y2, xc1_opc, yc1_opc,
                                     xc2_opc, yc2_opc);
}

// Corners come in order around the box, starting where u and v are smallest. justificacion is
// column + 3 * row: the column puts the point at the start, middle or end of the length, and the
// row does the same with the height.
void rplan_obtener_4_esquinas_texto(double alto, double x, double y, double longitud, i32 justificacion, double seno,
                                    double coseno, double* x1, double* y1, double* x2, double* y2, double* x3,
                                    double* y3, double* x4, double* y4)
{
    if (justificacion < 0 || justificacion > 8) {
        error_interno("justificacion >= 0 && justificacion <= 8", ETIQUETA_MODULO, __LINE__, 0);
        // An invalid value is reported and then treated as 0, which puts the point on corner 1.
        justificacion = 0;
    }
    // The box in the text's frame, the point at the origin.
    const double u0 = -0.5 * (justificacion % 3) * longitud;
    // With justificacion 5, 5 % 3 = 2 gives u0 = -longitud and 5 / 3 = 1 (integer division) gives
    // v0 = -alto / 2.
    const double v0 = -0.5 * (justificacion / 3) * alto;
    const double u[4] = {u0, u0 + longitud, u0 + longitud, u0};
    const double v[4] = {v0, v0, v0 + alto, v0 + alto};
    double* xs[4] = {x1, x2, x3, x4};
    double* ys[4] = {y1, y2, y3, y4};
    static const char* const textos_x[4] = {"(x1) != NULL", "(x2) != NULL", "(x3) != NULL", "(x4) != NULL"};
    static const char* const textos_y[4] = {"(y1) != NULL", "(y2) != NULL", "(y3) != NULL", "(y4) != NULL"};
    // A null output is reported on its own, and the other coordinates are still filled in.
    for (int i = 0; i < 4; ++i) {
        // Rotates the corner and then moves it to (x, y). With seno 1 and coseno 0 the corner
        // (longitud, 0) lands at (x, y + longitud).
        if (xs[i] != nullptr)
            *xs[i] = x + u[i] * coseno - v[i] * seno;
        else
            error_interno(textos_x[i], ETIQUETA_MODULO, __LINE__, 0);
        if (ys[i] != nullptr)
            *ys[i] = y + u[i] * seno + v[i] * coseno;
        else
            error_interno(textos_y[i], ETIQUETA_MODULO, __LINE__, 0);
    }
}

}  // extern "C"

// ---- Line types (tipolin_) and drawing planes (rplan_) ----

struct tipolin_t {
    // An own copy, so the caller's text need not outlive the object.
    std::u16string nombre;
    double trazo;
    double hueco;
};

struct rplan_t {
    double factor_textos;
};

extern "C" {

tipolin_t* tipolin_crea(const char16_t* nombre, double trazo, double hueco)
{
    if (nombre == nullptr)
        error_interno("(nombre) != NULL", ETIQUETA_MODULO, __LINE__, 0);
    // A null name is reported, but an object with an empty name is still created and must be
    // destroyed as usual.
    return new tipolin_t{nombre != nullptr ? std::u16string(nombre) : std::u16string(), trazo, hueco};
}

void tipolin_destruye(tipolin_t** tipolin)
{
    if (tipolin == nullptr)
        return;
    // Deleting null does nothing, and the caller's pointer is cleared afterwards, so a second call
    // through the same variable does no harm.
    delete *tipolin;
    *tipolin = nullptr;
}

const char16_t* tipolin_nombre(const tipolin_t* tipolin)
{
    if (tipolin == nullptr) {
        error_interno("(tipolin) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return u"";
    }
    // Points into the object: valid only until tipolin_destruye.
    return tipolin->nombre.c_str();
}

double tipolin_trazo(const tipolin_t* tipolin)
{
    if (tipolin == nullptr) {
        error_interno("(tipolin) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return 0.0;
    }
    return tipolin->trazo;
}

double tipolin_hueco(const tipolin_t* tipolin)
{
    if (tipolin == nullptr) {
        error_interno("(tipolin) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return 0.0;
    }
    return tipolin->hueco;
}

// The untyped parameters hide an order that matters: the line type first, then a UTF-16 name. The
// match is exact, upper and lower case included.
bool_t tipolin_compara_nombre(const void* tipolin, const void* nombre)
{
    if (tipolin == nullptr || nombre == nullptr) {
        error_interno(tipolin == nullptr ? "(tipolin) != NULL" : "(nombre) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return FALSO;
    }
    return static_cast<const tipolin_t*>(tipolin)->nombre == static_cast<const char16_t*>(nombre) ? CIERTO : FALSO;
}

rplan_t* rplan_crea(double factor_textos)
{
    return new rplan_t{factor_textos};
}

void rplan_destruye(rplan_t** plano)
{
    if (plano == nullptr)
        return;
    delete *plano;
    *plano = nullptr;
}

double rplan_obtener_factor_escala_para_dibujar_textos_en_plano(const rplan_t* plano)
{
    if (plano == nullptr) {
        error_interno("(plano) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        // The fallback is 1.0 here, not 0.0 as in the line type getters.
        return 1.0;
    }
    return plano->factor_textos;
}

}  // extern "C"
