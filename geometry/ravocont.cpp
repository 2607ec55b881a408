#include "ravocont.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "listvec.h"
#include "ravocont_int.h"
#include "ravofile.h"
#include "ravoio.h"
#include "ravomath.h"
#include "ravomem.h"
#include "ravostr.h"
#include "rvassert.h"
#include "tolvano.h"

#define ETIQUETA_MODULO "ravocont.c (TOLVANO2.DLL)"

namespace {

constexpr double TOLERANCIA_CONTORNO = 1e-6;
// A probe at a vertex of A passes through no vertex of B when it keeps this far from all of them.
constexpr double TOLERANCIA_SONDA_LIBRE = 0.01;
constexpr double TOLERANCIA_COINCIDENCIA = 1e-5;

const char16_t* const NOMBRE_VOLCADO = u"ravocont.deb";

/* ---- Vertex access ----
 * The kernel is written once over how vertex i is read: through the caller's
 * callback, or straight from a contour's array once the contour has been
 * checked (the point tests on a contour take the same steps without an
 * indirect call per vertex). Either way the dump reads through a callback. */

struct VerticesPorCallback {
    const void* poligono;
    GetPunto get_punto;
    void operator()(u32 i, double& x, double& y) const
    {
        // A callback that writes nothing leaves a defined vertex.
        x = 0.0;
        y = 0.0;
        get_punto(poligono, i, &x, &y);
    }
};

struct VerticesDeContorno {
    const punto_contorno_t* puntos;
    void operator()(u32 i, double& x, double& y) const
    {
        x = puntos[i].x;
        y = puntos[i].y;
    }
};

/* ---- Dump of the kernel's input ---- */

// The dump's steps, each tested: nothing here relies on a fault being caught.
// new path of the dump once it is written and attached to the crash reports
// (*anterior then holds the previous attachment), else NULL.
char16_t* i_graba_depuracion_contorno(double x, double y, const void* poligono, u32 numPuntos,
                                      bool_t borde_es_interior, double tolerancia, GetPunto get_punto,
                                      const char16_t** anterior)
{
    *anterior = nullptr;
    i32 estado = 0;
    trapable_t* seccion = trapable_nousar_try_catch_INI(0, &estado);

    const char* fallo = nullptr;
    ArrayPunto2D vertices = arr_CreaPunto2D(numPuntos);
    for (u32 i = 0; i < numPuntos; ++i) {
        double vx = 0.0;
        double vy = 0.0;
        get_punto(poligono, i, &vx, &vy);
        arr_SetPunto2D(vertices, i, vx, vy);
    }
    char16_t* ruta = fichconf_ruta_fichero_en_dir_temporal(NOMBRE_VOLCADO);
    FILE* fichero = nullptr;
    if (ruta == nullptr)
        fallo = "ruta del volcado";
    else if ((fichero = f_lc_fopen_u_sin_enlaces(ruta, u"wb", ETIQUETA_MODULO, __LINE__)) == nullptr)
        fallo = "apertura del volcado";
    if (fichero != nullptr) {
        ravosave_t* ravosave = ravosave_registra_bin(fichero);
        if (ravosave == nullptr) {
            fallo = "contexto del volcado";
        } else {
            ravosave_graba_ushort(0, ravosave);
            ravosave_graba_double(x, ravosave);
            ravosave_graba_double(y, ravosave);
            ravosave_graba_bool(borde_es_interior, ravosave);
            ravosave_graba_double(tolerancia, ravosave);
            ravosave_graba_arr_puntos2D(vertices, ravosave);
            ravosave_libera(&ravosave);
        }
        // A full disk shows at the latest when the buffered bytes are flushed.
        if (std::ferror(fichero) != 0 && fallo == nullptr)
            fallo = "escritura del volcado";
        if (lc_fclose(fichero) != 0 && fallo == nullptr)
            fallo = "cierre del volcado";
    }
    arr_DestruyePunto2D(&vertices);

    if (fallo == nullptr) {
        rvassert_set_path_fichero_adicional_debug_crashreporter(ruta, anterior);
    } else {
        const trapable_fallo_t descripcion{fallo};
        if (trapable_nousar_ChequeaExcepcion(seccion, &descripcion) == TRAPABLE_EJECUTA_MANEJADOR)
            trapable_nousar_try_catch_ERROR(seccion);
        widestr_nousar_destruye(&ruta, ETIQUETA_MODULO, __LINE__);
    }
    trapable_nousar_try_catch_END(&seccion, 0, estado);
    return ruta;
}

// An inconsistent crossing count: the report goes out with the dump attached,
// and the attachment that stood before is put back afterwards.
void i_informa_con_volcado(const char* condicion, int linea, double x, double y, const void* poligono,
                           u32 numPuntos, bool_t borde_es_interior, double tolerancia, GetPunto get_punto)
{
    const char16_t* anterior = nullptr;
    char16_t* ruta = i_graba_depuracion_contorno(x, y, poligono, numPuntos, borde_es_interior, tolerancia,
                                                 get_punto, &anterior);
    error_interno(condicion, ETIQUETA_MODULO, linea, 0);
    // Without a dump nothing was attached, and whatever stood before stays.
    if (ruta != nullptr) {
        rvassert_set_path_fichero_adicional_debug_crashreporter(anterior, nullptr);
        widestr_nousar_destruye(&ruta, ETIQUETA_MODULO, __LINE__);
    }
}

/* ---- The kernel ---- */

// What one end of an edge adds to the count of crossings below the point:
// a crossing from left to right adds 2, split between its two ends, and an
// end on the probe adds nothing, so touching the probe without crossing adds 0.
int i_aporte(double x_anterior, double x_actual, double x)
{
    int aporte = 0;
    if (x_anterior < x)
        ++aporte;
    else if (x_anterior > x)
        --aporte;
    if (x_actual > x)
        ++aporte;
    else if (x_actual < x)
        --aporte;
    return aporte;
}

// An edge that reaches the probe: whether the point lies on its border, and
// what it adds to the count of crossings below the point. The probe spans the
// edge's heights and more: a full-height probe would meet the edge alike.
bool i_examina_arista(double x, double y, double x_ant, double y_ant, double x_act, double y_act,
                      double tolerancia, double margen, i64& numcortes_abajo)
{
    const double y_bajo = std::min(y_ant, y_act);
    const double y_alto = std::max(y_ant, y_act);
    if (y >= y_bajo - margen && y <= y_alto + margen) {
        double longitud = 0.0;
        double tangente = 0.0;
        double normal = 0.0;
        mt_distancias_tangente_y_normal_a_segmento(x, y, x_ant, y_ant, x_act, y_act, &longitud, &tangente, &normal,
                                                   nullptr, nullptr);
        if (-tolerancia <= tangente && tangente <= longitud + tolerancia && std::fabs(normal) < tolerancia)
            return true;
    }
    segmento_corte sonda{};
    sonda.x1 = x;
    sonda.y1 = y_bajo - 1.0;
    sonda.x2 = x;
    sonda.y2 = y_alto + 1.0;
    segmento_corte arista{};
    arista.x1 = x_ant;
    arista.y1 = y_ant;
    arista.x2 = x_act;
    arista.y2 = y_act;
    mt_inter_segmentos(&sonda, &arista);
    if (sonda.num_cortes == 1) {
        if (std::fabs(sonda.yc1 - y) < tolerancia)
            return true;
        if (sonda.yc1 < y)
            numcortes_abajo += i_aporte(x_ant, x_act, x);
    } else if (sonda.num_cortes == 2) {
        if (sonda.yc1 < y && sonda.yc2 < y)
            numcortes_abajo += i_aporte(x_ant, x_act, x);
        else if (!(sonda.yc1 > y && sonda.yc2 > y))
            return true;  // the point lies between the ends of an edge along the probe
    }
    return false;
}

// One pass over the vertices gathers the box, the orientation and the
// crossings together. The box test still decides first: a border found
// while the point may yet fall outside the final box waits for it (the box
// only grows, so a point inside the box so far is inside the final one);
// the crossings of later edges do not matter then.
template <class Vertices>
i32 i_posicion_punto(double x, double y, u32 numPuntos, bool_t borde_es_interior, double tolerancia,
                     const Vertices& vertice, const void* poligono, GetPunto get_punto)
{
    double x_act = 0.0;
    double y_act = 0.0;
    vertice(numPuntos - 1, x_act, y_act);
    // Two sets of partial results, for even and odd vertices, so that the
    // minima, maxima and sums of one vertex do not wait on the previous one.
    // Plain locals, to stay in registers.
    double xmin0 = x_act, xmax0 = x_act, ymin0 = y_act, ymax0 = y_act, orientacion0 = 0.0;
    double xmin1 = x_act, xmax1 = x_act, ymin1 = y_act, ymax1 = y_act, orientacion1 = 0.0;
    const auto fuera_de_caja = [&] {
        return x < std::min(xmin0, xmin1) - tolerancia || x > std::max(xmax0, xmax1) + tolerancia ||
               y < std::min(ymin0, ymin1) - tolerancia || y > std::max(ymax0, ymax1) + tolerancia;
    };
    const i32 en_borde = borde_es_interior ? LP_PUNTO_INTERIOR : LP_PUNTO_EN_BORDE;
    // An edge whose both ends stand farther than this on one side of the
    // probe can neither touch it (the cut tolerance) nor hold the point on
    // its border (within tolerancia along and across lies within
    // sqrt(2) tolerancia of its box); such edges only add to the orientation.
    const double margen = 2.0 * std::max(tolerancia, RAVOMATH_TOLERANCIA);
    const double izquierda = x - margen;
    const double derecha = x + margen;

    i64 numcortes_abajo = 0;
    // The edge from the previous vertex to vertex i. Most edges only add to
    // the box and the orientation (an edge of equal ends adds 0 to it).
    enum class Arista { sigue, borde, borde_si_en_caja };
    const auto arista = [&](u32 i, double& xmin, double& xmax, double& ymin, double& ymax, double& orientacion) {
        const double x_ant = x_act;
        const double y_ant = y_act;
        vertice(i, x_act, y_act);
        xmin = std::min(xmin, x_act);
        xmax = std::max(xmax, x_act);
        ymin = std::min(ymin, y_act);
        ymax = std::max(ymax, y_act);
        orientacion += (x_ant - x_act) * (y_ant + y_act);
        // Without short-circuits: one well-predicted branch per edge.
        const bool lejos = ((x_ant < izquierda) & (x_act < izquierda)) | ((x_ant > derecha) & (x_act > derecha));
        if (lejos || (x_ant == x_act && y_ant == y_act) ||
            !i_examina_arista(x, y, x_ant, y_ant, x_act, y_act, tolerancia, margen, numcortes_abajo))
            return Arista::sigue;
        return fuera_de_caja() ? Arista::borde_si_en_caja : Arista::borde;
    };
    Arista estado = Arista::sigue;
    u32 i = 0;
    while (estado == Arista::sigue && i < numPuntos) {
        estado = arista(i++, xmin0, xmax0, ymin0, ymax0, orientacion0);
        if (estado == Arista::sigue && i < numPuntos)
            estado = arista(i++, xmin1, xmax1, ymin1, ymax1, orientacion1);
    }
    if (estado == Arista::borde)
        return en_borde;
    if (estado == Arista::borde_si_en_caja) {
        // Only the rest of the box matters now.
        for (; i < numPuntos; ++i) {
            double xv = 0.0;
            double yv = 0.0;
            vertice(i, xv, yv);
            xmin0 = std::min(xmin0, xv);
            xmax0 = std::max(xmax0, xv);
            ymin0 = std::min(ymin0, yv);
            ymax0 = std::max(ymax0, yv);
        }
        return fuera_de_caja() ? PUNTO_EXTERIOR : en_borde;
    }
    if (fuera_de_caja())
        return PUNTO_EXTERIOR;
    const double orientacion = orientacion0 + orientacion1;

    // Consistent totals: 0 or 2 for counter-clockwise vertices, 0 or -2 for
    // clockwise ones; anything else comes of a polygon that crosses itself.
    if (numcortes_abajo != 0) {
        if (orientacion > 0.0) {
            if (numcortes_abajo != 2)
                i_informa_con_volcado("numcortes_abajo == 2", __LINE__, x, y, poligono, numPuntos,
                                      borde_es_interior, tolerancia, get_punto);
        } else if (numcortes_abajo != -2) {
            i_informa_con_volcado("numcortes_abajo == -2", __LINE__, x, y, poligono, numPuntos,
                                  borde_es_interior, tolerancia, get_punto);
        }
    }
    // Adding 4 as often as the count is negative, in one step.
    if (numcortes_abajo < 0)
        numcortes_abajo += 4 * ((-numcortes_abajo + 3) / 4);
    if (numcortes_abajo % 2 != 0)
        i_informa_con_volcado("numcortes_abajo % 2 == 0", __LINE__, x, y, poligono, numPuntos, borde_es_interior,
                              tolerancia, get_punto);
    return (numcortes_abajo / 2) % 2 != 0 ? LP_PUNTO_INTERIOR : PUNTO_EXTERIOR;
}

/* ---- Contours ---- */

// The contour can be read: not NULL, a non-negative count, and an array for
// its vertices. Reported otherwise.
bool i_contorno_legible(const contorno_t* contorno, const char* condicion_nula, int linea)
{
    if (contorno == nullptr) {
        error_interno(condicion_nula, ETIQUETA_MODULO, linea, 0);
        return false;
    }
    if (contorno->numPuntos < 0) {
        error_interno("contorno->numPuntos >= 0", ETIQUETA_MODULO, linea, 0);
        return false;
    }
    if (contorno->numPuntos > 0 && contorno->puntos == nullptr) {
        error_interno("(contorno->puntos) != NULL", ETIQUETA_MODULO, linea, 0);
        return false;
    }
    return true;
}

// A contour that encloses a region: readable and of 3 vertices or more
// (else reported: a broken hole must not hold every point).
bool i_contorno_con_region(const contorno_t* contorno, int linea)
{
    if (!i_contorno_legible(contorno, "(contorno) != NULL", linea))
        return false;
    if (contorno->numPuntos < 3) {
        error_interno("numPuntos >= 3", ETIQUETA_MODULO, linea, 0);
        return false;
    }
    return true;
}

// The kernel on a contour that i_contorno_legible accepted; fewer than 3
// vertices is reported and exterior, as the kernel itself does.
i32 i_posicion_en_contorno(double x, double y, const contorno_t* contorno, bool_t borde_es_interior)
{
    const u32 numPuntos = static_cast<u32>(contorno->numPuntos);
    if (numPuntos < 3) {
        error_interno("numPuntos >= 3", ETIQUETA_MODULO, __LINE__, 0);
        return PUNTO_EXTERIOR;
    }
    return i_posicion_punto(x, y, numPuntos, borde_es_interior, TOLERANCIA_CONTORNO,
                            VerticesDeContorno{contorno->puntos}, contorno, i_dame_punto_contorno);
}

// A hole reads the kernel's answer inside out.
bool_t i_en_region(i32 posicion, const contorno_t* contorno)
{
    const char sentido = contorno->sentido;
    if (sentido != 'P' && sentido != 'H') {
        const char detalle[] = {sentido, '\0'};
        error_interno_msg("contorno->sentido == 'P' || contorno->sentido == 'H'", ETIQUETA_MODULO, __LINE__,
                          detalle, 0);
    }
    const bool interior = posicion == LP_PUNTO_INTERIOR;
    return (sentido == 'H' ? !interior : interior) ? CIERTO : FALSO;
}

bool i_coinciden(const punto_contorno_t& p, const punto_contorno_t& q)
{
    return std::fabs(p.x - q.x) < TOLERANCIA_COINCIDENCIA && std::fabs(p.y - q.y) < TOLERANCIA_COINCIDENCIA;
}

// Index of the first vertex of `de` that coincides with no vertex of `con`, or -1.
i32 i_primer_vertice_sin_pareja(const contorno_t* de, const contorno_t* con)
{
    for (i32 i = 0; i < de->numPuntos; ++i) {
        bool emparejado = false;
        for (i32 j = 0; j < con->numPuntos && !emparejado; ++j)
            emparejado = i_coinciden(de->puntos[i], con->puntos[j]);
        if (!emparejado)
            return i;
    }
    return -1;
}

double i_pseudoangulo(const punto_contorno_t* desde, const punto_contorno_t* hasta)
{
    return mt_lpDistancia(desde->x, desde->y, hasta->x, hasta->y);
}

// The difference of two pseudo-angles brought into [0, 8).
double i_diferencia_angular(double a, double b)
{
    double d = a - b;
    if (d < 0.0) {
        d += 8.0;
        if (d == 8.0)
            d = 0.0;
    }
    return d;
}

void i_escribe_salida(char* salida, char valor)
{
    if (salida != nullptr)
        *salida = valor;
}

// Makes room for k vertices after vertex `tras` and writes the cut points of
// the record there. The count may not outgrow the 32-bit sizes of the memory layer.
void i_inserta_cortes(contorno_t* contorno, i32 tras, const segmento_corte& corte)
{
    const i32 k = corte.num_cortes;
    if (k < 1 || k > 2) {
        error_interno("num_cortes == 1 || num_cortes == 2", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    const i64 nuevos = static_cast<i64>(contorno->numPuntos) + k;
    if (nuevos * static_cast<i64>(sizeof(punto_contorno_t)) > static_cast<i64>(RV_ULONG_MAX) ||
        nuevos > RV_LONG_MAX) {
        error_interno("(numPuntos + k) * sizeof(punto_contorno_t) <= ULONG_MAX", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    const i32 n = contorno->numPuntos;
    auto* puntos = static_cast<punto_contorno_t*>(
        ravospy_nousar_realloc(contorno->puntos, static_cast<u32>(nuevos * sizeof(punto_contorno_t))));
    contorno->puntos = puntos;
    std::memmove(puntos + tras + 1 + k, puntos + tras + 1, static_cast<size_t>(n - tras - 1) * sizeof(punto_contorno_t));
    const double xs[2] = {corte.xc1, corte.xc2};
    const double ys[2] = {corte.yc1, corte.yc2};
    for (i32 m = 0; m < k; ++m) {
        punto_contorno_t nuevo{};
        nuevo.x = xs[m];
        nuevo.y = ys[m];
        nuevo.atributo = corte.atributo;
        nuevo.atributo_extra = 0;
        nuevo.valor = 0;
        nuevo.dato = nullptr;
        puntos[tras + 1 + m] = nuevo;
    }
    contorno->numPuntos = static_cast<i32>(nuevos);
}

segmento_corte i_arista(const contorno_t* contorno, i32 i)
{
    const punto_contorno_t& desde = contorno->puntos[i];
    const punto_contorno_t& hasta = contorno->puntos[i + 1 < contorno->numPuntos ? i + 1 : 0];
    segmento_corte s{};
    s.x1 = desde.x;
    s.y1 = desde.y;
    s.x2 = hasta.x;
    s.y2 = hasta.y;
    s.atributo = desde.atributo;
    return s;
}

// 1 when contour A lies inside contour B (boxes up to date), else 0. One
// vertex of A decides, picked where possible so that no vertex of B sits on
// its probe, else so that it is no vertex of B.
i32 i_contorno_dentro(const contorno_t* a, const contorno_t* b)
{
    if (a->xmax > b->xmax || a->xmin < b->xmin || a->ymax > b->ymax || a->ymin < b->ymin)
        return 0;

    // A vertex of A whose vertical probe keeps clear of every vertex of B.
    i32 elegido = -1;
    for (i32 i = 0; i < a->numPuntos && elegido < 0; ++i) {
        bool libre = true;
        for (i32 j = 0; j < b->numPuntos && libre; ++j)
            libre = std::fabs(a->puntos[i].x - b->puntos[j].x) >= TOLERANCIA_SONDA_LIBRE;
        if (libre)
            elegido = i;
    }
    if (elegido < 0)
        elegido = i_primer_vertice_sin_pareja(a, b);
    if (elegido < 0) {
        // Every vertex of A is one of B.
        if (a->numPuntos == b->numPuntos)
            return 1;
        const i32 de_b = i_primer_vertice_sin_pareja(b, a);
        if (de_b < 0)
            return 1;
        const punto_contorno_t& v = b->puntos[de_b];
        return i_posicion_en_contorno(v.x, v.y, a, CIERTO) == LP_PUNTO_INTERIOR ? 0 : 1;
    }
    const punto_contorno_t& v = a->puntos[elegido];
    return i_posicion_en_contorno(v.x, v.y, b, CIERTO) == LP_PUNTO_INTERIOR ? 1 : 0;
}

}  // namespace

void i_dame_punto_contorno(const void* poligono, u32 iPto, double* x, double* y)
{
    const auto* contorno = static_cast<const contorno_t*>(poligono);
    if (contorno == nullptr) {
        error_interno("(contorno) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    if (x == nullptr)
        error_interno("(x) != NULL", ETIQUETA_MODULO, __LINE__, 0);
    if (y == nullptr)
        error_interno("(y) != NULL", ETIQUETA_MODULO, __LINE__, 0);
    if (static_cast<i64>(iPto) >= static_cast<i64>(contorno->numPuntos)) {
        error_interno("(int)iPto < contorno->numPuntos", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    if (contorno->puntos == nullptr) {
        error_interno("(contorno->puntos) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    if (x != nullptr)
        *x = contorno->puntos[iPto].x;
    if (y != nullptr)
        *y = contorno->puntos[iPto].y;
}

extern "C" {

i32 lp_calcular_posicion_punto_en_poligono(double x, double y, const void* poligono, u32 numPuntos,
                                           bool_t borde_es_interior, double tolerancia, GetPunto get_punto)
{
    bool valido = true;
    if (poligono == nullptr) {
        error_interno("(poligono) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        valido = false;
    }
    if (numPuntos < 3) {
        error_interno("numPuntos >= 3", ETIQUETA_MODULO, __LINE__, 0);
        valido = false;
    }
    if (get_punto == nullptr) {
        error_interno("(GetPunto) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        valido = false;
    }
    if (!valido)
        return PUNTO_EXTERIOR;
    return i_posicion_punto(x, y, numPuntos, borde_es_interior, tolerancia, VerticesPorCallback{poligono, get_punto},
                            poligono, get_punto);
}

void lp_calcula_minimax(contorno_t* contorno)
{
    if (!i_contorno_legible(contorno, "(contorno) != NULL", __LINE__))
        return;
    const i32 n = contorno->numPuntos;
    if (n < 1) {
        error_interno("contorno->numPuntos > 0", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    const punto_contorno_t* p = contorno->puntos;
    double xmin = p[0].x;
    double xmax = p[0].x;
    double ymin = p[0].y;
    double ymax = p[0].y;
    double area = 0.0;
    for (i32 i = 0; i < n; ++i) {
        // By value: the packed members may not be bound to references.
        const double x = p[i].x;
        const double y = p[i].y;
        const double x_sig = p[i + 1 < n ? i + 1 : 0].x;
        const double y_sig = p[i + 1 < n ? i + 1 : 0].y;
        xmin = std::min(xmin, x);
        xmax = std::max(xmax, x);
        ymin = std::min(ymin, y);
        ymax = std::max(ymax, y);
        area += (x_sig - x) * (y_sig + y);
    }
    contorno->xmin = xmin;
    contorno->xmax = xmax;
    contorno->ymin = ymin;
    contorno->ymax = ymax;
    contorno->sentido = area < 0.0 ? 'P' : 'H';
}

bool_t lp_punto_interior_a_contorno(double x, double y, const contorno_t* contorno)
{
    if (!i_contorno_con_region(contorno, __LINE__))
        return FALSO;
    return i_en_region(i_posicion_en_contorno(x, y, contorno, CIERTO), contorno);
}

bool_t lp_punto_interior_a_contorno_no_en_borde(double x, double y, const contorno_t* contorno)
{
    if (!i_contorno_con_region(contorno, __LINE__))
        return FALSO;
    const i32 posicion = i_posicion_en_contorno(x, y, contorno, FALSO);
    if (posicion == LP_PUNTO_EN_BORDE)
        return FALSO;
    return i_en_region(posicion, contorno);
}

void lp_existe(const punto_contorno_t* p, const punto_contorno_t* a_anterior, const punto_contorno_t* a_siguiente,
               const punto_contorno_t* b_anterior, const punto_contorno_t* b_siguiente, char* o1, char* o2, char* o3,
               char* o4)
{
    if (o1 == nullptr)
        error_interno("(o1) != NULL", ETIQUETA_MODULO, __LINE__, 0);
    if (o2 == nullptr)
        error_interno("(o2) != NULL", ETIQUETA_MODULO, __LINE__, 0);
    if (o3 == nullptr)
        error_interno("(o3) != NULL", ETIQUETA_MODULO, __LINE__, 0);
    if (o4 == nullptr)
        error_interno("(o4) != NULL", ETIQUETA_MODULO, __LINE__, 0);
    const char* salida = "NNNN";
    bool legibles = true;
    const struct {
        const punto_contorno_t* punto;
        const char* condicion;
    } vertices[] = {{p, "(p) != NULL"},
                    {a_anterior, "(a_anterior) != NULL"},
                    {a_siguiente, "(a_siguiente) != NULL"},
                    {b_anterior, "(b_anterior) != NULL"},
                    {b_siguiente, "(b_siguiente) != NULL"}};
    for (const auto& v : vertices) {
        if (v.punto == nullptr) {
            error_interno(v.condicion, ETIQUETA_MODULO, __LINE__, 0);
            legibles = false;
        }
    }
    if (legibles) {
        const double base = i_pseudoangulo(p, a_anterior);
        const double d1 = i_diferencia_angular(i_pseudoangulo(p, a_siguiente), base);
        const double d2 = i_diferencia_angular(i_pseudoangulo(p, b_anterior), base);
        const double d3 = i_diferencia_angular(i_pseudoangulo(p, b_siguiente), base);
        if (d2 == 0.0) {
            salida = d1 > d3 ? "SSSN" : d3 == d1 ? "SSSS" : "SNSS";
        } else if (d1 > d2) {
            if (d3 == 0.0)
                salida = "NNNN";
            else if (d2 > d3)
                salida = "SSSS";
            else if (d1 > d3)
                salida = "SSNN";
            else if (d3 == d1)
                salida = "SSNS";
            else
                salida = "SNNS";
        } else if (d2 == d1) {
            salida = d3 == 0.0 || d1 > d3 ? "NNNN" : "SNNS";
        } else if (d3 == 0.0 || d1 > d3) {
            salida = "NSSN";
        } else if (d3 == d1) {
            salida = "NSSS";
        } else if (d2 > d3) {
            salida = "NNSS";
        } else {
            salida = "SSSS";
        }
    }
    i_escribe_salida(o1, salida[0]);
    i_escribe_salida(o2, salida[1]);
    i_escribe_salida(o3, salida[2]);
    i_escribe_salida(o4, salida[3]);
}

i32 lp_relaciona_contornos(const contorno_t* contorno_a, const contorno_t* contorno_b, i32 ignora_sentidos)
{
    if (!i_contorno_legible(contorno_a, "(contorno_a) != NULL", __LINE__) ||
        !i_contorno_legible(contorno_b, "(contorno_b) != NULL", __LINE__))
        return 0;
    const contorno_t* a = contorno_a;
    const contorno_t* b = contorno_b;
    if (b->xmin > a->xmax || b->ymin > a->ymax || a->xmin > b->xmax || a->ymin > b->ymax)
        return 0;

    const i32 na = a->numPuntos;
    const i32 nb = b->numPuntos;
    for (i32 i = 0; i < na; ++i) {
        const punto_contorno_t& pa = a->puntos[i];
        for (i32 j = 0; j < nb; ++j) {
            const punto_contorno_t& pb = b->puntos[j];
            if (pa.x != pb.x || pa.y != pb.y)
                continue;
            char o1 = 'N';
            char o2 = 'N';
            char o3 = 'N';
            char o4 = 'N';
            lp_existe(&pa, &a->puntos[i > 0 ? i - 1 : na - 1], &a->puntos[i + 1 < na ? i + 1 : 0],
                      &b->puntos[j > 0 ? j - 1 : nb - 1], &b->puntos[j + 1 < nb ? j + 1 : 0], &o1, &o2, &o3, &o4);
            if (o1 != o2)
                return 1;
        }
    }

    const bool mismos_sentidos = a->sentido == b->sentido;
    if (i_contorno_dentro(a, b) != 0) {
        if (ignora_sentidos != 0)
            return 2;
        return !mismos_sentidos ? 0 : a->sentido == 'H' ? 2 : 3;
    }
    if (i_contorno_dentro(b, a) != 0) {
        if (ignora_sentidos != 0)
            return 3;
        return !mismos_sentidos ? 0 : a->sentido == 'H' ? 3 : 2;
    }
    return 0;
}

i32 lp_es_intermedio(const contorno_t* contorno_a, const contorno_t* contorno_b, const contorno_t* contorno_c)
{
    if (contorno_a == nullptr || contorno_b == nullptr || contorno_c == nullptr) {
        if (contorno_a == nullptr)
            error_interno("(contorno_a) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        if (contorno_b == nullptr)
            error_interno("(contorno_b) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        if (contorno_c == nullptr)
            error_interno("(contorno_c) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return 0;
    }
    if (lp_relaciona_contornos(contorno_a, contorno_b, 1) != 3)
        return 0;
    const i32 con_c = lp_relaciona_contornos(contorno_a, contorno_c, 1);
    return con_c == 1 || con_c == 2 ? 1 : 0;
}

void lp_intersecta_dos_contornos(contorno_t* contorno1, contorno_t* contorno2)
{
    if (!i_contorno_legible(contorno1, "(contorno1) != NULL", __LINE__) ||
        !i_contorno_legible(contorno2, "(contorno2) != NULL", __LINE__))
        return;
    // Inserting into one contour while walking it as the other would shift
    // the edge being walked.
    if (contorno1 == contorno2) {
        error_interno("contorno1 != contorno2", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    // Two edges share at most two points, so no contour can take more than
    // 2 * n1 * n2 cuts. Past that the cuts are rounding noise (coordinates so
    // large that 1e-6 is below their precision): each split edge would be cut
    // anew for ever.
    const u64 maximo = 2 * static_cast<u64>(contorno1->numPuntos) * static_cast<u64>(contorno2->numPuntos);
    u64 insertados1 = 0;
    u64 insertados2 = 0;
    // Both counts are read afresh: the inserted vertices are walked too, and
    // edge i of contour 1 ends at its first cut from then on.
    for (i32 i = 0; i < contorno1->numPuntos; ++i) {
        for (i32 j = 0; j < contorno2->numPuntos; ++j) {
            segmento_corte corte1 = i_arista(contorno1, i);
            segmento_corte corte2 = i_arista(contorno2, j);
            mt_inter_segmentos(&corte1, &corte2);
            // By value: the fields of the packed record have no address of their own.
            const i32 cortes1 = corte1.num_cortes;
            const i32 cortes2 = corte2.num_cortes;
            insertados1 += cortes1 > 0 ? static_cast<u64>(cortes1) : 0;
            insertados2 += cortes2 > 0 ? static_cast<u64>(cortes2) : 0;
            if (insertados1 > maximo || insertados2 > maximo) {
                error_interno("cortes <= 2 * numPuntos1 * numPuntos2", ETIQUETA_MODULO, __LINE__, 0);
                return;
            }
            if (corte1.num_cortes > 0)
                i_inserta_cortes(contorno1, i, corte1);
            if (corte2.num_cortes > 0)
                i_inserta_cortes(contorno2, j, corte2);
        }
    }
}

}  // extern "C"
