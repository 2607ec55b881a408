// Plane polygons: typed lists of "struct punto_t".
//
// Sections: the polygon check and the vertex walk shared by the whole module;
// measures, texts, conversions and save; relations (points, cuts,
// containment, overlap, self-intersection); glued edges, the interior point
// and distances. Further groups of polygon operations go in sections of their
// own below those.
#include "recintos.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../containers/listas_int.h"
#include "listas.h"
#include "listvec.h"
#include "pointlib.h"
#include "ravomath.h"
#include "ravomem.h"
#include "ravostr.h"
#include "recintos_int.h"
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

// ==== Relations: points, cuts, containment, overlap, self-intersection ====

namespace {

// The border mode (r_fija_en_arista): 0 at load, read by r_punto_dentro only.
u16 i_modo_en_arista = 0;

// The band above an edge crossing the point's vertical line within which the
// point counts as on the border.
constexpr double k_banda_borde = 1e-5;

// A vertex by value: a NULL element reads as (0, 0), reported by p_x/p_y.
inline punto_t coordenadas(const nodo_t* n)
{
    return {vx(n->dato), vy(n->dato)};
}

inline const nodo_t* siguiente_circular(const nodo_t* n, const lista_t* rec)
{
    return n->siguiente != nullptr ? n->siguiente : rec->primero;
}

// The vertices in list order, by value (none for NULL).
std::vector<punto_t> vertices_de(const lista_t* rec)
{
    std::vector<punto_t> v;
    if (rec != nullptr)
        v.reserve(l_longitud(rec));
    para_cada_vertice(rec, [&](double x, double y) { v.push_back({x, y}); });
    return v;
}

// Calls f(start, end) for every edge in list order, the closing edge last;
// stops early when f returns true, and then returns true.
template <typename F>
bool alguna_arista(const lista_t* rec, F f)
{
    if (rec == nullptr)
        return false;
    i_comprueba_tipo_puntos(rec);
    for (const nodo_t* n = rec->primero; n != nullptr; n = n->siguiente) {
        const punto_t a = coordenadas(n);
        const punto_t b = coordenadas(siguiente_circular(n, rec));
        if (f(a, b))
            return true;
    }
    return false;
}

// r_punto_dentro on a checked polygon and point.
i32 punto_dentro(const punto_t* p, const lista_t* rec)
{
    if (l_longitud(rec) <= 2)
        return 0;
    i_comprueba_tipo_puntos(rec);
    const double px = p->x;
    const double py = p->y;
    const bool en_arista = i_modo_en_arista != 0;
    auto en_borde = [&](const punto_t& previo, const punto_t& actual) {
        return en_arista && p_contenido(p, &actual, &previo);
    };

    // The walk starts at the first edge whose previous vertex is off the
    // point's vertical line, so that a run of vertices on the line is always
    // met from its beginning (the side marker below needs the edge entering it).
    const nodo_t* inicio = nullptr;
    const nodo_t* previo = rec->ultimo;
    for (const nodo_t* n = rec->primero; n != nullptr; previo = n, n = n->siguiente)
        if (vx(previo->dato) != px) {
            inicio = n;
            break;
        }
    if (inicio == nullptr) {
        // Every vertex lies on the vertical line: no edge crosses it.
        for (const nodo_t* n = rec->primero; n != nullptr; previo = n, n = n->siguiente) {
            const punto_t a = coordenadas(previo);
            const punto_t b = coordenadas(n);
            if (en_borde(a, b) || (std::min(a.y, b.y) <= py && py <= std::max(a.y, b.y)))
                return 2;
        }
        return 0;
    }

    u32 cruces = 0;
    int lado = 0;  // -1 / +1: the last vertex met on the line above came from the left / right
    punto_t a = coordenadas(previo);
    const nodo_t* n = inicio;
    do {
        anticipa(n);
        const punto_t b = coordenadas(n);
        if (en_borde(a, b))
            return 2;
        if ((a.x < px && px < b.x) || (b.x < px && px < a.x)) {
            if (a.y >= py || b.y >= py) {
                const double yi = (b.y - a.y) / (b.x - a.x) * (px - a.x) + a.y;
                if (yi > py)
                    ++cruces;
                else if (std::fabs(yi - py) < k_banda_borde)
                    return 2;
            }
            lado = 0;
        } else if ((a.x == px && b.x == px && (a.y - py) * (b.y - py) < 0.0) || (b.x == px && b.y == py)) {
            return 2;
        } else if (b.x == px && b.y >= py) {
            if (a.x != px) {
                ++cruces;
                lado = a.x < px ? -1 : 1;
            }
        } else if (a.x == px && a.y >= py) {
            // Leaving the line back to the side it came from: a touch, counted twice.
            if ((lado == -1 && b.x < px) || (lado == 1 && b.x > px))
                ++cruces;
            lado = 0;
        }
        a = b;
        n = siguiente_circular(n, rec);
    } while (n != inicio);
    return (cruces % 2 == 1) ? 1 : 0;
}

bool hay_dos_puntos(const punto_t* p, const punto_t* q)
{
    if (p != nullptr && q != nullptr)
        return true;
    INFORMA("p && q");
    return false;
}

// New list of the cuts of the piece p-q (a segment, or the whole line) with the edges.
lista_t* cortes(const punto_t* p, const punto_t* q, const lista_t* rec, i32 recta)
{
    lista_t* lista = crealistaConTipo(TIPO_PUNTO);
    alguna_arista(rec, [&](const punto_t& a, const punto_t& b) {
        punto_t* c = p_cortan_spec(p, q, recta, &a, &b, 0);
        if (c != nullptr)
            l_ins_colaConTipo(c, lista, TIPO_PUNTO);
        return false;
    });
    r_filtrar_lista(lista);
    return lista;
}

bool corta(const punto_t* p, const punto_t* q, const lista_t* rec)
{
    return alguna_arista(rec, [&](const punto_t& a, const punto_t& b) {
        punto_t* c = p_cortan_seguro(p, q, &a, &b);
        if (c == nullptr)
            return false;
        p_libera(&c);
        return true;
    });
}

// The cuts ordered by distance from v: each goes before the first one strictly
// farther, so equal distances keep their order. New list of the same points.
lista_t* i_ordena_por_distancia(const lista_t* lcortes, const punto_t& v)
{
    if (l_longitud(lcortes) < 2)
        return l_copia_lista(lcortes);
    std::vector<std::pair<double, void*>> orden;
    for (const nodo_t* n = lcortes->primero; n != nullptr; n = n->siguiente) {
        const double d = p_dist2(&v, static_cast<const punto_t*>(n->dato));
        auto sitio = std::upper_bound(orden.begin(), orden.end(), d,
                                      [](double x, const std::pair<double, void*>& e) { return x < e.first; });
        orden.insert(sitio, {d, n->dato});
    }
    lista_t* lista = crealistaConTipo(TIPO_PUNTO);
    for (const auto& e : orden)
        l_ins_colaConTipo(e.second, lista, TIPO_PUNTO);
    return lista;
}

// Whether the pieces of the edge v-w between consecutive cuts with A all have
// their midpoints in A.
bool tramos_dentro(const punto_t& v, const punto_t& w, const lista_t* recA)
{
    lista_t* lcortes = cortes(&v, &w, recA, 0);
    bool dentro = true;
    if (l_longitud(lcortes) != 1) {
        lista_t* orden = i_ordena_por_distancia(lcortes, v);
        for (const nodo_t* n = orden->primero; dentro && n != nullptr && n->siguiente != nullptr;
             n = n->siguiente) {
            punto_t* medio = p_centro(static_cast<const punto_t*>(n->dato),
                                      static_cast<const punto_t*>(n->siguiente->dato));
            dentro = punto_dentro(medio, recA) != 0;
            p_libera(&medio);
        }
        l_borra_lista(&orden);
    }
    r_destruir(&lcortes);
    return dentro;
}

// r_contiene_rec on checked polygons.
bool contiene(const lista_t* recA, const lista_t* recB, u16 modo)
{
    const std::vector<punto_t> v = vertices_de(recB);
    const size_t n = v.size();
    if (n == 0)
        return false;  // nothing to contain (reported by the check)
    for (size_t i = 0; i < n; ++i) {
        if (punto_dentro(&v[i], recA) == 0)
            return false;
        if (modo == 0 && corta(&v[i], &v[(i + 1) % n], recA))
            return false;
    }
    if (modo == 0)
        return true;
    for (size_t i = 0; i < n; ++i)
        if (!tramos_dentro(v[i], v[(i + 1) % n], recA))
            return false;
    return true;
}

// Edge i runs from vertex i to vertex i + 1 (the last to the first). Pairs of
// non-adjacent edges are taken from the last edge down, each against the
// edges below it; the first offending cut ends the search.
bool i_chequea_rec(const lista_t* rec, bool vertices_validos, char16_t** mensaje_opc)
{
    if (rec == nullptr)
        INFORMA("rec != NULL");
    const std::vector<punto_t> v = vertices_de(rec);
    const size_t n = v.size();
    char16_t* mensaje = nullptr;
    if (n < 3)
        mensaje = widestr_nousar_copia(u"(< 3 puntos)", ETIQUETA_MODULO, __LINE__);
    for (size_t i = n - 1; n > 3 && i >= 2 && mensaje == nullptr; --i) {
        const punto_t& a1 = v[i];
        const punto_t& a2 = v[(i + 1) % n];
        // The last edge is adjacent to edge 0 as well.
        const size_t j_min = (i == n - 1) ? 1 : 0;
        for (size_t j = i - 2; j + 1 > j_min && mensaje == nullptr; --j) {
            const punto_t& b1 = v[j];
            const punto_t& b2 = v[j + 1];
            punto_t* c = p_cortan(&a1, &a2, &b1, &b2);
            if (c == nullptr)
                continue;
            const bool en_vertice =
                vertices_validos && (p_igual(c, &a1) || p_igual(c, &a2) || p_igual(c, &b1) || p_igual(c, &b2));
            if (!en_vertice)
                mensaje = copiaforu_nousar_formatea(u"(%g, %g)", c->x, c->y);
            p_libera(&c);
        }
    }
    const bool valido = mensaje == nullptr;
    if (mensaje_opc != nullptr)
        *mensaje_opc = mensaje;
    else
        widestr_nousar_destruye(&mensaje, ETIQUETA_MODULO, __LINE__);
    return valido;
}

}  // namespace

extern "C" {

void r_fija_en_arista(u16 modo)
{
    i_modo_en_arista = modo;
}

i32 r_punto_dentro(const punto_t* p, const lista_t* rec)
{
    if (!i_comprueba_recinto(rec))
        return 0;
    if (p == nullptr) {
        INFORMA("p != NULL");
        return 0;
    }
    return punto_dentro(p, rec);
}

i32 r_punto_dentro_contorno(const punto_t* p, i32 numRecs, lista_t* const* recs, u16 modo_agujeros)
{
    const bool hay_recs = recs != nullptr;
    if (!hay_recs)
        INFORMA("(recs) != NULL");
    if (numRecs <= 0)
        INFORMA("numRecs > 0");
    if (!hay_recs || numRecs <= 0)
        return 0;
    const i32 pos = r_punto_dentro(p, recs[0]);
    if (pos == 0)
        return 0;
    for (i32 i = 1; i < numRecs; ++i) {
        if (recs[i] == nullptr || l_longitud(recs[i]) < 3)
            continue;
        const i32 d = punto_dentro(p, recs[i]);
        if (d == 1 || (d == 2 && modo_agujeros == 0))
            return 0;
    }
    return pos;
}

bool_t r_contiene_rec(const lista_t* recA, const lista_t* recB, u16 modo)
{
    const bool hay_a = i_comprueba_recinto(recA);
    const bool hay_b = i_comprueba_recinto(recB);
    if (!hay_a || !hay_b)
        return FALSO;
    return contiene(recA, recB, modo) ? CIERTO : FALSO;
}

bool_t r_se_solapan(const lista_t* recA, const lista_t* recB)
{
    const bool hay_a = i_comprueba_recinto(recA);
    const bool hay_b = i_comprueba_recinto(recB);
    if (!hay_a || !hay_b)
        return FALSO;
    // i_bordes_se_cortan: an edge of A against the edges of B.
    const bool bordes_se_cortan = alguna_arista(
        recA, [&](const punto_t& a, const punto_t& b) { return corta(&a, &b, recB); });
    return bordes_se_cortan || contiene(recA, recB, 0) || contiene(recB, recA, 0) ? CIERTO : FALSO;
}

bool_t r_corta(const punto_t* p, const punto_t* q, const lista_t* rec)
{
    if (!i_comprueba_recinto(rec) || !hay_dos_puntos(p, q))
        return FALSO;
    return corta(p, q, rec) ? CIERTO : FALSO;
}

lista_t* r_cortes(const punto_t* p, const punto_t* q, const lista_t* rec)
{
    if (!i_comprueba_recinto(rec) || !hay_dos_puntos(p, q))
        return crealistaConTipo(TIPO_PUNTO);
    return cortes(p, q, rec, 0);
}

lista_t* r_cortes_recta(const punto_t* p, const punto_t* q, const lista_t* rec)
{
    if (!i_comprueba_recinto(rec) || !hay_dos_puntos(p, q))
        return crealistaConTipo(TIPO_PUNTO);
    return cortes(p, q, rec, 1);
}

void r_filtrar_lista(lista_t* lpuntos)
{
    if (lpuntos == nullptr)
        return;
    // Each pass of the rule removes the first point equal to the one before
    // it, looking from the head. A removal only changes the neighbour of the
    // point before the removed one, so the next pass can resume there (at the
    // last point when the head went, the last point having matched it).
    nodo_t* desde = lpuntos->primero;
    while (l_longitud(lpuntos) >= 2) {
        nodo_t* igual = nullptr;
        nodo_t* siguiente = nullptr;
        for (nodo_t* n = desde; n != nullptr; n = n->siguiente) {
            nodo_t* s = n->siguiente != nullptr ? n->siguiente : lpuntos->primero;
            if (p_igual(static_cast<const punto_t*>(n->dato), static_cast<const punto_t*>(s->dato))) {
                igual = n;
                siguiente = s;
                break;
            }
        }
        if (igual == nullptr)
            break;
        desde = igual;
        l_xdestruir_nodoConTipo(libera_punto, &siguiente, lpuntos, TIPO_PUNTO);
    }
}

lista_t* r_ordenar_lista_puntos_segun_recta(const lista_t* lpuntos, const punto_t* a, const punto_t* b)
{
    lista_t* orden = crealistaConTipo(TIPO_PUNTO);
    if (lpuntos == nullptr)
        INFORMA("(lpuntos) != NULL");
    if (a == nullptr || b == nullptr)
        INFORMA("a && b");
    if (lpuntos == nullptr || a == nullptr || b == nullptr)
        return orden;
    // A stable insertion: each point goes before the first one it comes before.
    for (const nodo_t* n = lpuntos->primero; n != nullptr; n = n->siguiente) {
        auto* p = static_cast<const punto_t*>(n->dato);
        nodo_t* e = orden->primero;
        while (e != nullptr && !p_esta_antes_en_recta(p, static_cast<const punto_t*>(e->dato), a, b))
            e = e->siguiente;
        if (e != nullptr)
            l_insertaConTipo(n->dato, e, orden, TIPO_PUNTO);
        else
            l_ins_colaConTipo(n->dato, orden, TIPO_PUNTO);
    }
    return orden;
}

bool_t r_chequea_rec(const lista_t* rec)
{
    return i_chequea_rec(rec, false, nullptr) ? CIERTO : FALSO;
}

bool_t r_chequea_rec_cortes_con_vertices_validos(const lista_t* rec, char16_t** mensaje_opc)
{
    return i_chequea_rec(rec, true, mensaje_opc) ? CIERTO : FALSO;
}

}  // extern "C"

// ==== Glued edges, interior point and distances ====

namespace {

// Two edges are glued when nearly parallel (sin 5 degrees), overlapping over
// at least k_solape_minimo and no farther apart than the tolerance, which
// grows linearly from 0.001 at that overlap to 0.02 at k_solape_pleno.
constexpr double k_seno_paralelas = 0.0871557;
constexpr double k_solape_minimo = 0.2;
constexpr double k_solape_pleno = 0.4;
constexpr double k_tol_solape_minimo = 0.001;
constexpr double k_tol_pegadas = 0.02;
constexpr double k_pendiente_tol = (k_tol_pegadas - k_tol_solape_minimo) / (k_solape_pleno - k_solape_minimo);

struct Arista {
    punto_t p0, p1;           // edge k: vertex k - 1 to vertex k (edge 0 the closing one)
    double l, ux, uy;         // length and unit direction (f_mt_parametros_segmento)
};

// The edges of a polygon; the lengths and directions are filled by the caller.
std::vector<Arista> aristas_de(const lista_t* rec)
{
    const std::vector<punto_t> v = vertices_de(rec);
    std::vector<Arista> e(v.size());
    for (size_t k = 0; k < v.size(); ++k) {
        e[k].p0 = v[k == 0 ? v.size() - 1 : k - 1];
        e[k].p1 = v[k];
    }
    return e;
}

void parametros(Arista& a)
{
    f_mt_parametros_segmento(a.p0.x, a.p0.y, a.p1.x, a.p1.y, &a.l, &a.ux, &a.uy, ETIQUETA_MODULO, __LINE__);
}

bool i_en_extremo(double t, double l)
{
    return ES_CERO(t * l) || ES_CERO(t * l - l);
}

// The pair test of the glued-edge search.
bool par_pegado(const Arista& a, const Arista& b)
{
    if (!(std::fabs(a.uy * b.ux - a.ux * b.uy) < k_seno_paralelas))
        return false;
    int extremos = 0;
    bool proyeccion_interior = false;
    double distancia_maxima = 0.0;
    // Where an end of one edge projects on the other: t along it, d across it.
    auto mide = [&](const punto_t& p, const Arista& s) {
        const double t =
            nousar_posicion_relativa_al_segmento(&p, &s.p0, &s.p1, nullptr, ETIQUETA_MODULO, __LINE__);
        const double d = std::fabs((p.y - s.p0.y) * s.ux - (p.x - s.p0.x) * s.uy);
        if (i_en_extremo(t, s.l)) {
            ++extremos;
            distancia_maxima = std::max(distancia_maxima, d);
        } else if (t > 0.0 && t < 1.0) {
            proyeccion_interior = true;
            distancia_maxima = std::max(distancia_maxima, d);
        }
        return t;
    };
    const double t_a0 = mide(a.p0, b);
    const double t_a1 = mide(a.p1, b);
    mide(b.p0, a);
    mide(b.p1, a);
    const double solape = std::fabs((std::clamp(t_a0, 0.0, 1.0) - std::clamp(t_a1, 0.0, 1.0)) * b.l);
    if (!(solape >= k_solape_minimo) || !(proyeccion_interior || extremos == 4))
        return false;
    const double tolerancia = solape > k_solape_pleno
                                  ? k_tol_pegadas
                                  : k_tol_solape_minimo + (solape - k_solape_minimo) * k_pendiente_tol;
    return distancia_maxima <= tolerancia;
}

// ---- A packed R-tree over the boxes of the edges of one polygon ----
//
// A glued pair has an end of one edge within the largest tolerance (0.02) of
// the other edge, so the boxes of the two edges, one of them widened by a
// margin above that, overlap: searching only among the edges whose boxes meet
// finds every glued pair. Edges with a coordinate that is not finite have no
// usable box; they are candidates for every query.

struct Caja {
    double x0, y0, x1, y1;

    bool corta(const Caja& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
    double cx() const { return x0 + (x1 - x0) / 2.0; }
    double cy() const { return y0 + (y1 - y0) / 2.0; }
};

bool finita(const Arista& e)
{
    return std::isfinite(e.p0.x) && std::isfinite(e.p0.y) && std::isfinite(e.p1.x) && std::isfinite(e.p1.y);
}

Caja caja_de(const Arista& e, double margen)
{
    return {std::min(e.p0.x, e.p1.x) - margen, std::min(e.p0.y, e.p1.y) - margen,
            std::max(e.p0.x, e.p1.x) + margen, std::max(e.p0.y, e.p1.y) + margen};
}

class IndiceAristas {
public:
    explicit IndiceAristas(const std::vector<Arista>& aristas)
    {
        std::vector<Nodo> hojas;
        for (size_t k = 0; k < aristas.size(); ++k) {
            if (finita(aristas[k]))
                hojas.push_back({caja_de(aristas[k], 0.0), static_cast<u32>(k), static_cast<u32>(k + 1)});
            else
                sin_caja_.push_back(static_cast<u32>(k));
        }
        // Sort-tile-recursive packing: each level is tiled into vertical slices
        // by box centre, each slice sorted by height, and runs of kRamas boxes
        // become one node of the level above.
        std::vector<Nodo> nivel = std::move(hojas);
        while (true) {
            ordena_en_teselas(nivel);
            niveles_.push_back(nivel);
            if (nivel.size() <= kRamas)
                break;
            std::vector<Nodo> padres;
            for (size_t i = 0; i < nivel.size(); i += kRamas) {
                const size_t fin = std::min(nivel.size(), i + kRamas);
                Caja c = nivel[i].caja;
                for (size_t j = i + 1; j < fin; ++j)
                    c = {std::min(c.x0, nivel[j].caja.x0), std::min(c.y0, nivel[j].caja.y0),
                         std::max(c.x1, nivel[j].caja.x1), std::max(c.y1, nivel[j].caja.y1)};
                padres.push_back({c, static_cast<u32>(i), static_cast<u32>(fin)});
            }
            nivel = std::move(padres);
        }
    }

    // The indexes of the edges whose boxes meet q, and those without a box,
    // in increasing order.
    void busca(const Caja& q, std::vector<u32>& salida) const
    {
        salida.assign(sin_caja_.begin(), sin_caja_.end());
        const size_t arriba = niveles_.size() - 1;
        pila_.clear();
        for (u32 i = 0; i < niveles_[arriba].size(); ++i)
            pila_.push_back({arriba, i});
        while (!pila_.empty()) {
            const auto [nivel, i] = pila_.back();
            pila_.pop_back();
            const Nodo& nodo = niveles_[nivel][i];
            if (!nodo.caja.corta(q))
                continue;
            if (nivel == 0) {
                salida.push_back(nodo.inicio);
                continue;
            }
            for (u32 j = nodo.inicio; j < nodo.fin; ++j)
                pila_.push_back({nivel - 1, j});
        }
        std::sort(salida.begin(), salida.end());
    }

private:
    static constexpr size_t kRamas = 16;

    struct Nodo {
        Caja caja;
        u32 inicio, fin;  // an edge index (leaves), or a range of the level below
    };

    static void ordena_en_teselas(std::vector<Nodo>& nivel)
    {
        const size_t nodos = (nivel.size() + kRamas - 1) / kRamas;
        const size_t franjas = static_cast<size_t>(std::ceil(std::sqrt(static_cast<double>(nodos))));
        const size_t por_franja = std::max<size_t>(1, franjas) * kRamas;
        std::sort(nivel.begin(), nivel.end(),
                  [](const Nodo& a, const Nodo& b) { return a.caja.cx() < b.caja.cx(); });
        for (size_t i = 0; i < nivel.size(); i += por_franja)
            std::sort(nivel.begin() + static_cast<std::ptrdiff_t>(i),
                      nivel.begin() + static_cast<std::ptrdiff_t>(std::min(nivel.size(), i + por_franja)),
                      [](const Nodo& a, const Nodo& b) { return a.caja.cy() < b.caja.cy(); });
    }

    std::vector<std::vector<Nodo>> niveles_;
    std::vector<u32> sin_caja_;
    mutable std::vector<std::pair<size_t, u32>> pila_;
};

// The margin of the queries: above the largest tolerance, with room for the
// rounding of the distances at the polygons' scale.
double margen_busqueda(const std::vector<Arista>& a, const std::vector<Arista>& b)
{
    double escala = 0.0;
    for (const auto* v : {&a, &b})
        for (const Arista& e : *v)
            if (finita(e))
                escala = std::max({escala, std::fabs(e.p0.x), std::fabs(e.p0.y), std::fabs(e.p1.x),
                                   std::fabs(e.p1.y)});
    return 1.5 * k_tol_pegadas + 1e-9 * escala;
}

// The glued-edge search, all pairs or only those whose boxes meet: both find
// the same first pair.
bool_t segmentos_pegados(const lista_t* rec1, const lista_t* rec2_opc, punto_t* segmentos_opc, bool exhaustiva)
{
    if (rec1 == nullptr) {
        INFORMA("rec1 != NULL");
        return FALSO;
    }
    const bool consigo_mismo = rec2_opc == nullptr;
    const lista_t* rec2 = consigo_mismo ? rec1 : rec2_opc;
    std::vector<Arista> b = aristas_de(rec2);
    const u32 m = static_cast<u32>(b.size());
    // The lengths and directions of rec2's edges, computed once.
    auto* longitudes = static_cast<double*>(ravospy_nousar_calloc(m, 8));
    auto* uxs = static_cast<double*>(ravospy_nousar_calloc(m, 8));
    auto* uys = static_cast<double*>(ravospy_nousar_calloc(m, 8));
    for (u32 k = 0; k < m; ++k) {
        f_mt_parametros_segmento(b[k].p0.x, b[k].p0.y, b[k].p1.x, b[k].p1.y, &longitudes[k], &uxs[k], &uys[k],
                                 ETIQUETA_MODULO, __LINE__);
        b[k].l = longitudes[k];
        b[k].ux = uxs[k];
        b[k].uy = uys[k];
    }
    std::vector<Arista> a = consigo_mismo ? b : aristas_de(rec1);
    if (!consigo_mismo)
        for (Arista& e : a)
            parametros(e);

    std::optional<IndiceAristas> indice;
    std::vector<u32> candidatos;
    if (!exhaustiva && m > 0) {
        indice.emplace(b);
    } else {
        candidatos.resize(m);
        for (u32 k = 0; k < m; ++k)
            candidatos[k] = k;
    }
    const double margen = margen_busqueda(a, b);
    bool pegadas = false;
    for (size_t i = 0; i < a.size() && !pegadas; ++i) {
        if (indice) {
            const Caja q = finita(a[i]) ? caja_de(a[i], margen) : Caja{-INFINITY, -INFINITY, INFINITY, INFINITY};
            indice->busca(q, candidatos);
        }
        for (u32 k : candidatos) {
            if (consigo_mismo && k <= i)
                continue;
            if (par_pegado(a[i], b[k])) {
                pegadas = true;
                if (segmentos_opc != nullptr) {
                    p_asignar(&segmentos_opc[0], &a[i].p0);
                    p_asignar(&segmentos_opc[1], &a[i].p1);
                    p_asignar(&segmentos_opc[2], &b[k].p0);
                    p_asignar(&segmentos_opc[3], &b[k].p1);
                }
                break;
            }
        }
    }
    ravospy_nousar_free_pp(reinterpret_cast<void**>(&longitudes), 8);
    ravospy_nousar_free_pp(reinterpret_cast<void**>(&uxs), 8);
    ravospy_nousar_free_pp(reinterpret_cast<void**>(&uys), 8);
    return pegadas ? CIERTO : FALSO;
}

// T(a, b, c): the midpoint of the midpoint of a and b, and c (into p).
void i_punto_en_triangulo(const punto_t* a, const punto_t* b, const punto_t* c, punto_t* p)
{
    punto_t* ab = p_centro(a, b);
    punto_t* t = p_centro(ab, c);
    p_asignar(p, t);
    p_libera(&t);
    p_libera(&ab);
}

bool hay_p_y_segmento(const punto_t* p, const punto_t* s1, const punto_t* s2)
{
    if (p != nullptr && s1 != nullptr && s2 != nullptr)
        return true;
    INFORMA("p && s1 && s2");
    return false;
}

// The nearest point of a list (or the vertices of a polygon): the first of
// equal distances wins. The list is not empty.
double mas_cercano(const punto_t* p, lista_t* lista, nodo_t** nodo)
{
    i_comprueba_tipo_puntos(lista);
    double mejor = -1.0;
    for (nodo_t* n = lista->primero; n != nullptr; n = n->siguiente) {
        const punto_t v = coordenadas(n);
        const double d = p_dist2(p, &v);
        if (mejor < 0.0 || d < mejor) {
            mejor = d;
            *nodo = n;
        }
    }
    return mejor;
}

}  // namespace

bool_t recintos_segmentos_pegados_exhaustiva(const lista_t* rec1, const lista_t* rec2_opc, punto_t* segmentos_opc)
{
    return segmentos_pegados(rec1, rec2_opc, segmentos_opc, true);
}

extern "C" {

bool_t r_recintos_tienen_segmentos_pegados(const lista_t* rec1, const lista_t* rec2_opc, punto_t* segmentos_opc)
{
    return segmentos_pegados(rec1, rec2_opc, segmentos_opc, false);
}

void r_obtener_un_punto_interior_del_contorno_bas(i32 numRecs, lista_t* const* recs, punto_t* p_interior,
                                                  bool_t* hay_error_contorno)
{
    if (p_interior == nullptr)
        INFORMA("(p_interior) != NULL");
    if (hay_error_contorno == nullptr)
        INFORMA("(hay_error_contorno) != NULL");
    bool_t error_local;
    bool_t* hay_error = hay_error_contorno != nullptr ? hay_error_contorno : &error_local;
    *hay_error = FALSO;
    if (p_interior == nullptr) {
        *hay_error = CIERTO;
        return;
    }
    if (recs == nullptr || numRecs <= 0) {
        r_punto_dentro_contorno(p_interior, numRecs, recs, 0);  // reports what is missing
        *hay_error = CIERTO;
        return;
    }
    auto aceptado = [&] { return r_punto_dentro_contorno(p_interior, numRecs, recs, 0) != 0; };
    // An outer polygon of fewer than 3 vertices has no inside (r_punto_dentro 0).
    const lista_t* exterior = recs[0];
    if (!i_comprueba_recinto(exterior) || l_longitud(exterior) < 3) {
        *hay_error = CIERTO;
        return;
    }

    r_area_y_centrog(exterior, p_interior);
    if (aceptado())
        return;

    // Points near each corner, ever closer to it: a convex corner has the
    // inside next to it.
    const std::vector<punto_t> v = vertices_de(exterior);
    const size_t n = v.size();
    for (int k = 0; k < 4; ++k) {
        for (size_t i = 0; i < n; ++i) {
            const punto_t& a = v[(i + n - 1) % n];
            const punto_t& b = v[i];
            const punto_t& c = v[(i + 1) % n];
            if (p_igual(&a, &b) || p_igual(&b, &c) || p_igual(&a, &c) || p_contenido_recta(&a, &b, &c))
                continue;
            if (k == 0) {
                i_punto_en_triangulo(&a, &b, &c, p_interior);
            } else {
                punto_t* a2 = p_porcion(&b, &a, 0.5 / k);
                punto_t* c2 = p_porcion(&b, &c, 0.5 / k);
                i_punto_en_triangulo(a2, &b, c2, p_interior);
                p_libera(&c2);
                p_libera(&a2);
            }
            if (aceptado())
                return;
        }
    }

    // Midpoints between the outer polygon and each hole.
    for (i32 h = 1; h < numRecs; ++h) {
        const std::vector<punto_t> agujero = vertices_de(recs[h]);
        for (const punto_t& o : v)
            for (const punto_t& w : agujero) {
                punto_t* medio = p_centro(&o, &w);
                p_asignar(p_interior, medio);
                p_libera(&medio);
                if (aceptado())
                    return;
            }
    }
    *hay_error = CIERTO;
}

void r_obtener_un_punto_interior_del_contorno(i32 numRecs, lista_t* const* recs, punto_t* p_interior)
{
    bool_t hay_error_contorno = FALSO;
    r_obtener_un_punto_interior_del_contorno_bas(numRecs, recs, p_interior, &hay_error_contorno);
    if (hay_error_contorno != FALSO)
        INFORMA("hay_error_contorno == FALSO");
}

double r_dist_a_seg(const punto_t* p, const punto_t* s1, const punto_t* s2, i32 modo)
{
    if (!hay_p_y_segmento(p, s1, s2))
        return -1.0;
    if (modo != P_SEGMENTO && modo != P_RECTA) {
        INFORMA("modo == P_SEGMENTO || modo == P_RECTA");
        return -1.0;
    }
    const double dx = s2->x - s1->x;
    const double dy = s2->y - s1->y;
    const double l2 = dx * dx + dy * dy;
    if (l2 == 0.0)
        return -1.0;
    const double t = (dx * (p->x - s1->x) + dy * (p->y - s1->y)) / l2;
    const double u = (dy * (p->x - s1->x) - dx * (p->y - s1->y)) / l2;
    if (modo == P_RECTA || (t >= 0.0 && t <= 1.0))
        return u * u * l2;
    return -1.0;
}

double r_longitud(const punto_t* p, const punto_t* s1, const punto_t* s2)
{
    if (!hay_p_y_segmento(p, s1, s2))
        return -1.0;
    const double d = r_dist_a_seg(p, s1, s2, P_SEGMENTO);
    if (d >= 0.0)
        return d;
    return std::min(p_dist2(p, s1), p_dist2(p, s2));
}

double r_arista_cercana_long(const punto_t* p, lista_t* rec, nodo_t** nodo_opc)
{
    if (nodo_opc != nullptr)
        *nodo_opc = nullptr;
    if (!i_comprueba_recinto(rec))
        return -1.0;
    if (p == nullptr) {
        INFORMA("p != NULL");
        return -1.0;
    }
    if (rec->ultimo == nullptr)
        return -1.0;
    i_comprueba_tipo_puntos(rec);
    // The closing edge first, then back from the last node: a later edge
    // replaces the best only when strictly nearer.
    const punto_t primero = coordenadas(rec->primero);
    punto_t fin = primero;
    double mejor = -1.0;
    nodo_t* nodo_mejor = nullptr;
    for (nodo_t* n = rec->ultimo; n != nullptr; n = n->anterior) {
        const punto_t inicio = coordenadas(n);
        const double d = r_longitud(p, &inicio, &fin);
        if (nodo_mejor == nullptr || d < mejor) {
            mejor = d;
            nodo_mejor = n;
        }
        fin = inicio;
    }
    if (nodo_opc != nullptr)
        *nodo_opc = nodo_mejor;
    return mejor;
}

double r_punto_de_lista_cercano(const punto_t* p, lista_t* lpuntos, nodo_t** nodo)
{
    if (nodo != nullptr)
        *nodo = nullptr;
    if (nodo == nullptr || lpuntos == nullptr || p == nullptr || l_longitud(lpuntos) == 0) {
        INFORMA("nodo != NULL && lpuntos != NULL && p != NULL && listas_longitud(lpuntos, punto_t)");
        return -1.0;
    }
    return mas_cercano(p, lpuntos, nodo);
}

double r_cercano_long(const punto_t* p, lista_t* rec, nodo_t** nodo)
{
    if (!i_comprueba_recinto(rec)) {
        if (nodo != nullptr)
            *nodo = nullptr;
        return -1.0;
    }
    return r_punto_de_lista_cercano(p, rec, nodo);
}

}  // extern "C"
