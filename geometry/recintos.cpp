// Plane polygons: typed lists of "struct punto_t".
//
// Sections: the polygon check and the vertex walk shared by the whole module;
// measures, texts, conversions and save. Further groups of polygon operations
// go in sections of their own below those.
#include "recintos.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "../containers/listas_int.h"
#include "listas.h"
#include "listvec.h"
#include "pointlib.h"
#include "ravomath.h"
#include "ravostr.h"
#include "rvassert.h"
#include "tolvano.h"
#include "widetools.h"

#define ETIQUETA_MODULO "recintos.c (TOLVANO2.DLL)"
#define INFORMA(texto) error_interno((texto), ETIQUETA_MODULO, __LINE__, 0)

// ==== Shared by the module: the polygon check and the vertex walk ====

namespace {

constexpr const char* TIPO_PUNTO = "struct punto_t";

// The invariant check that guards most entry points: reports and changes
// nothing; the caller goes on with what the list holds. False for NULL.
bool i_comprueba_recinto(const lista_t* rec)
{
    if (rec == nullptr) {
        INFORMA("rec != NULL");
        return false;
    }
    if (l_longitud(rec) < 3)
        INFORMA("listas_longitud(rec, punto_t) >= 3");
    return true;
}

// The typed access of the list, made once per walk rather than once per
// vertex: with the type check on, a list of another type is reported once.
void i_comprueba_tipo_puntos(const lista_t* rec)
{
    l_cabezaConTipo(rec, TIPO_PUNTO);
}

// Coordinates of a vertex. The point record is visible and read in place;
// a NULL element goes through p_x/p_y, which report it and give 0.0.
inline double vx(const void* dato)
{
    auto* p = static_cast<const punto_t*>(dato);
    return p != nullptr ? p->x : p_x(p);
}

inline double vy(const void* dato)
{
    auto* p = static_cast<const punto_t*>(dato);
    return p != nullptr ? p->y : p_y(p);
}

// Nodes and points of a polygon built in one go lie one after another in the
// heap; a long polygon does not fit in the cache, and a walk that asks for the
// memory a little ahead of the node in hand keeps the memory bus busy instead
// of waiting on each node. A hint only: any address will do, nothing is read.
inline void anticipa(const nodo_t* n)
{
    __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(n) + 2048));
}

inline const punto_t* vertice(const nodo_t* n)
{
    return static_cast<const punto_t*>(n->dato);
}

// Calls f(x, y) for each vertex in list order. NULL polygon: nothing.
template <typename F>
void para_cada_vertice(const lista_t* rec, F f)
{
    if (rec == nullptr)
        return;
    i_comprueba_tipo_puntos(rec);
    for (const nodo_t* n = rec->primero; n != nullptr; n = n->siguiente) {
        anticipa(n);
        f(vx(n->dato), vy(n->dato));
    }
}

void libera_punto(void** p)
{
    auto* q = static_cast<punto_t*>(*p);
    p_libera(&q);
    *p = q;
}

}  // namespace

// ==== Measures, texts, conversions and save ====

namespace {

struct Extremos {
    double xmin = DBL_MAX;
    double xmax = -DBL_MAX;
    double ymin = DBL_MAX;
    double ymax = -DBL_MAX;

    void anade(double x, double y)
    {
        xmin = x < xmin ? x : xmin;
        xmax = x > xmax ? x : xmax;
        ymin = y < ymin ? y : ymin;
        ymax = y > ymax ? y : ymax;
    }
};

double a_5_decimales(double v)
{
    return std::floor(v * 100000.0 + 0.5) / 100000.0;
}

void escribe_dimensiones(const Extremos& e, double* xmin, double* xmax, double* ymin, double* ymax)
{
    if (xmin == nullptr || xmax == nullptr || ymin == nullptr || ymax == nullptr)
        INFORMA("xmin && xmax && ymin && ymax");
    if (xmin != nullptr)
        *xmin = e.xmin;
    if (xmax != nullptr)
        *xmax = e.xmax;
    if (ymin != nullptr)
        *ymin = e.ymin;
    if (ymax != nullptr)
        *ymax = e.ymax;
}

constexpr u32 SIN_LIMITE = 0xFFFFFFFFu;

// The text of the vertices in a vertex format ("%s(%.2f, %.2f)", the
// separator first), cut to the limit. Built in one buffer, copied once.
char16_t* texto_de_vertices(const lista_t* rec, const char16_t* formato, u32 limite)
{
    std::u16string resultado;
    const char16_t* separador = u"";
    bool cortado = false;
    para_cada_vertice(rec, [&](double x, double y) {
        if (cortado)
            return;
        char16_t* s = copiaforu_nousar_formatea(formato, separador, x, y);
        std::u16string_view trozo = s != nullptr ? std::u16string_view(s) : std::u16string_view();
        if (limite == SIN_LIMITE || trozo.size() + resultado.size() + 6 <= limite) {
            resultado += trozo;
            separador = u", ";
        } else {
            resultado += u", ...";
            cortado = true;
        }
        widestr_nousar_destruye(&s, ETIQUETA_MODULO, __LINE__);
    });
    return widestr_nousar_copia(resultado.c_str(), ETIQUETA_MODULO, __LINE__);
}

void graba_punto(const void* p, FILE* fichero)
{
    bin_graba_punto(static_cast<const punto_t*>(p), fichero);
}

void* lee_punto(FILE* fichero)
{
    return bin_lee_punto(fichero);
}

// Whether B adds nothing between its neighbours A and C.
bool es_redundante(const punto_t* a, const punto_t* b, const punto_t* c)
{
    if (p_igual(a, c))
        return p_igual(b, a) || p_igual(b, c);
    return p_contenido_recta(b, a, c) != 0;
}

bool nodo_redundante(const nodo_t* n, const lista_t* rec)
{
    const nodo_t* a = n->anterior != nullptr ? n->anterior : rec->ultimo;
    const nodo_t* c = n->siguiente != nullptr ? n->siguiente : rec->primero;
    return es_redundante(vertice(a), vertice(n), vertice(c));
}

}  // namespace

extern "C" {

// ---- Navigation ----

nodo_t* r_siguiente(nodo_t* nodo, lista_t* rec)
{
    if (!i_comprueba_recinto(rec))
        return nullptr;
    return l_siguiente_circular(nodo, rec);
}

nodo_t* r_anterior(nodo_t* nodo, lista_t* rec)
{
    if (!i_comprueba_recinto(rec))
        return nullptr;
    return l_anterior_circular(nodo, rec);
}

// ---- Extremes ----

double r_alto(const lista_t* rec)
{
    i_comprueba_recinto(rec);
    double v = -DBL_MAX;
    para_cada_vertice(rec, [&](double, double y) { v = y > v ? y : v; });
    return v;
}

double r_bajo(const lista_t* rec)
{
    i_comprueba_recinto(rec);
    double v = DBL_MAX;
    para_cada_vertice(rec, [&](double, double y) { v = y < v ? y : v; });
    return v;
}

double r_derecha(const lista_t* rec)
{
    i_comprueba_recinto(rec);
    double v = -DBL_MAX;
    para_cada_vertice(rec, [&](double x, double) { v = x > v ? x : v; });
    return v;
}

double r_izquierda(const lista_t* rec)
{
    i_comprueba_recinto(rec);
    double v = DBL_MAX;
    para_cada_vertice(rec, [&](double x, double) { v = x < v ? x : v; });
    return v;
}

punto_t* r_esquina(const lista_t* rec)
{
    if (rec == nullptr) {
        INFORMA("rec != NULL");
        return nullptr;
    }
    return creapunto(r_derecha(rec), r_alto(rec));
}

punto_t* r_origen(const lista_t* rec)
{
    if (rec == nullptr) {
        INFORMA("rec != NULL");
        return nullptr;
    }
    return creapunto(r_izquierda(rec), r_bajo(rec));
}

void r_dimensiones(double* xmin, double* xmax, double* ymin, double* ymax, const lista_t* rec)
{
    i_comprueba_recinto(rec);
    Extremos e;
    para_cada_vertice(rec, [&](double x, double y) { e.anade(a_5_decimales(x), a_5_decimales(y)); });
    escribe_dimensiones(e, xmin, xmax, ymin, ymax);
}

void r_dimensiones_sin_redondear(double* xmin, double* xmax, double* ymin, double* ymax, const lista_t* rec)
{
    i_comprueba_recinto(rec);
    Extremos e;
    para_cada_vertice(rec, [&](double x, double y) { e.anade(x, y); });
    escribe_dimensiones(e, xmin, xmax, ymin, ymax);
}

// ---- Area, centroid and orientation ----

double r_area_y_centrog(const lista_t* rec, punto_t* centroide_opc)
{
    if (!i_comprueba_recinto(rec) || rec->ultimo == nullptr)
        return 0.0;  // nothing to measure; the centroid stays as the caller had it
    i_comprueba_tipo_puntos(rec);
    // Edges (P, Q) from the closing one: P the last vertex, Q the first.
    double xp = vx(rec->ultimo->dato), yp = vy(rec->ultimo->dato);
    double area = 0.0;
    // First moments of each edge: the rectangle and the triangle between the
    // edge and the x axis, Mx += (xP - xQ) yP (xP + xQ) / 2 + T (xP + 2 xQ) / 3
    // and My += (xP - xQ) yP yP / 2 + T (2 yP + yQ) / 3 with
    // T = (xP - xQ)(yQ - yP) / 2. The halves and thirds are taken once, on
    // the sums, which keeps a division out of the loop.
    double mx_rect = 0.0, mx_tri = 0.0, my_rect = 0.0, my_tri = 0.0;
    const bool con_centroide = centroide_opc != nullptr;
    for (const nodo_t* n = rec->primero; n != nullptr; n = n->siguiente) {
        anticipa(n);
        const double xq = vx(n->dato), yq = vy(n->dato);
        area += (xq - xp) * (yq + yp);
        if (con_centroide) {
            const double dx = xp - xq;
            const double t2 = dx * (yq - yp);  // 2 T
            mx_rect += dx * yp * (xp + xq);
            mx_tri += t2 * (xp + 2.0 * xq);
            my_rect += dx * yp * yp;
            my_tri += t2 * (2.0 * yp + yq);
        }
        xp = xq;
        yp = yq;
    }
    area /= 2.0;
    if (!con_centroide)
        return area;
    const double mx = mx_rect / 2.0 + mx_tri / 6.0;
    const double my = my_rect / 2.0 + my_tri / 6.0;
    if (std::fabs(area) > 1e-8) {
        p_cambiaxy(mx / -area, my / -area, centroide_opc);
        return area;
    }
    // Degenerate: the last vertex stands for the centroid.
    p_cambiaxy(xp, yp, centroide_opc);
    return 0.0;
}

bool_t r_interior(const lista_t* rec)
{
    return r_area_y_centrog(rec, nullptr) > 0.0 ? CIERTO : FALSO;
}

void r_rectangulo_envolvente_de_recinto(const lista_t* rec, double coseno, double seno,
                                        punto_t* esquinasRectangulo_opc, double* ladoX_opc, double* ladoY_opc)
{
    if (esquinasRectangulo_opc == nullptr && (ladoX_opc == nullptr || ladoY_opc == nullptr))
        INFORMA("esquinasRectangulo || (ladoX && ladoY)");
    if (rec == nullptr)
        INFORMA("rec != NULL");
    Extremos e;
    para_cada_vertice(rec, [&](double x, double y) {
        double xr, yr;
        mt_gira_xy_sentido_horario(x, y, coseno, seno, &xr, &yr);
        e.anade(xr, yr);
    });
    if (esquinasRectangulo_opc != nullptr) {
        const double esquinas[4][2] = {{e.xmin, e.ymin}, {e.xmax, e.ymin}, {e.xmax, e.ymax}, {e.xmin, e.ymax}};
        for (int i = 0; i < 4; ++i) {
            const double x = esquinas[i][0], y = esquinas[i][1];
            p_cambiaxy(x * coseno - y * seno, x * seno + y * coseno, &esquinasRectangulo_opc[i]);
        }
    }
    if (ladoX_opc != nullptr) {
        if (ladoY_opc == nullptr)
            INFORMA("ladoY");
        *ladoX_opc = e.xmax - e.xmin;
        if (ladoY_opc != nullptr)
            *ladoY_opc = e.ymax - e.ymin;
    }
}

// ---- Texts ----

char16_t* r_texto_u_de_recinto(const lista_t* rec, u16 ncars)
{
    if (ncars <= 20)
        INFORMA("ncars > 20");
    if (rec == nullptr) {
        INFORMA("rec != NULL");
        return nullptr;
    }
    return texto_de_vertices(rec, u"%s(%.2f, %.2f)", ncars);
}

char* r_texto_de_recinto(const lista_t* rec, u16 ncars)
{
    char16_t* texto = r_texto_u_de_recinto(rec, ncars);
    if (texto == nullptr)
        return nullptr;
    return utunicode_UNICODE_a_ANSI_destruyendo(&texto);
}

char16_t* recintos_debug_texto_de_recinto(const lista_t* rec)
{
    if (rec == nullptr) {
        INFORMA("rec != NULL");
        return nullptr;
    }
    return texto_de_vertices(rec, u"%s(%.8f, %.8f)", SIN_LIMITE);
}

// ---- Conversions and copies ----

lista_t* recintos_array_punto2D_a_recinto(ArrayPunto2D array)
{
    if (array == nullptr) {
        INFORMA("(array) != NULL");
        return nullptr;
    }
    lista_t* rec = crealistaConTipo(TIPO_PUNTO);
    const u32 n = arr_NumElemsPunto2D(array);
    for (u32 i = 0; i < n; ++i) {
        double x, y;
        arr_GetPunto2D(array, i, &x, &y);
        l_ins_colaConTipo(creapunto(x, y), rec, TIPO_PUNTO);
    }
    return rec;
}

ArrayPunto2D recintos_recinto_a_array_punto2D(const lista_t* rec)
{
    if (rec == nullptr) {
        INFORMA("rec != NULL");
        return nullptr;
    }
    ArrayPunto2D array = arr_CreaPunto2D(0);
    para_cada_vertice(rec, [&](double x, double y) { arr_AppendPunto2D(array, x, y); });
    return array;
}

lista_t* r_copia(const lista_t* rec)
{
    if (rec == nullptr)
        return nullptr;
    i_comprueba_recinto(rec);
    i_comprueba_tipo_puntos(rec);
    lista_t* copia = crealistaConTipo(TIPO_PUNTO);
    for (const nodo_t* n = rec->primero; n != nullptr; n = n->siguiente)
        l_ins_colaConTipo(p_copia(vertice(n)), copia, TIPO_PUNTO);
    return copia;
}

lista_t* r_rec_a_lseg(const lista_t* rec)
{
    if (!i_comprueba_recinto(rec))
        return nullptr;
    i_comprueba_tipo_puntos(rec);
    lista_t* segmentos = crealistaConTipo(TIPO_PUNTO);
    for (const nodo_t* n = rec->primero; n != nullptr; n = n->siguiente) {
        l_ins_colaConTipo(p_copia(vertice(n)), segmentos, TIPO_PUNTO);
        l_ins_colaConTipo(p_copia(vertice(n)), segmentos, TIPO_PUNTO);
    }
    // P1 P1 P2 P2 ... Pn Pn becomes P1 P2 P2 ... Pn Pn P1: pairs are the edges.
    if (l_longitud(segmentos) > 0) {
        l_ins_colaConTipo(l_cabezaConTipo(segmentos, TIPO_PUNTO), segmentos, TIPO_PUNTO);
        l_borra_cabeza(segmentos);
    }
    return segmentos;
}

void r_eliminar_contenidos(lista_t* rec, bool_t liberar)
{
    if (!i_comprueba_recinto(rec))
        return;
    i_comprueba_tipo_puntos(rec);
    // Each pass removes the first redundant vertex from the head. Whether a
    // vertex is redundant depends only on it and its two neighbours, so after
    // a removal only the neighbours of the removed vertex can change:
    // - removed in the middle: the vertices before its predecessor stay
    //   checked; the next pass's first find is at the predecessor or later;
    // - removed at the head: the next pass starts again at the (new) head;
    // - removed at the tail: everything is checked except the head (its
    //   predecessor changed) and the new tail (its successor changed); the
    //   same holds after a head removal in that state.
    // Each vertex is thus looked at O(1) times per removal next to it: O(n).
    nodo_t* cursor = rec->primero;
    bool solo_extremos = false;
    while (l_longitud(rec) >= 3) {
        nodo_t* quitar = nullptr;
        if (solo_extremos) {
            if (nodo_redundante(rec->primero, rec))
                quitar = rec->primero;
            else if (nodo_redundante(rec->ultimo, rec))
                quitar = rec->ultimo;
        } else {
            for (nodo_t* n = cursor; n != nullptr && quitar == nullptr; n = n->siguiente)
                if (nodo_redundante(n, rec))
                    quitar = n;
        }
        if (quitar == nullptr)
            break;
        if (quitar == rec->ultimo)
            solo_extremos = true;
        else if (quitar == rec->primero)
            cursor = quitar->siguiente;
        else
            cursor = quitar->anterior;
        void* dato = l_dame_y_borra_nodoConTipo(&quitar, rec, TIPO_PUNTO);
        if (liberar) {
            auto* p = static_cast<punto_t*>(dato);
            p_libera(&p);
        }
    }
}

// ---- Save ----

void recintos_graba(const lista_t* rec, FILE* fichero)
{
    if (rec == nullptr) {
        INFORMA("rec != NULL");
        // An empty polygon in its place keeps what follows in the file readable.
        bin_graba_ushort(0, fichero);
        return;
    }
    fescr_listaConTipo(graba_punto, rec, fichero, TIPO_PUNTO);
}

lista_t* recintos_lee(FILE* fichero)
{
    // The point destructor frees a point whose read ran into the end of the data.
    return listas_lee_flujo_con_destructor(lee_punto, fichero, TIPO_PUNTO, libera_punto);
}

}  // extern "C"
