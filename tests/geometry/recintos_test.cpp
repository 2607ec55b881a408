/*
 * Checks polygon functions over lists of points against fixed tables, slower reference
 * calculations and round trips. Coordinates go into a typed list through recinto, the function
 * under test runs on it, and vertices or elementos reads the result back as values or as pointers.
 * A CapturaInformes opened before the call gathers the reported conditions, so a test can demand a
 * certain report or demand silence. The tests own the lists, points and texts they create or
 * receive and must release them, because some checks on ownership are left to ASan.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "../../containers/listas_int.h"
#include "captura.h"
#include "listas.h"
#include "listvec.h"
#include "pointlib.h"
#include "ravostr.h"
#include "recintos.h"
#include "ravomath.h"
#include "tolvano.h"

namespace {

// The list keeps this string as its type. The array conversion and the file reader must create
// their lists with the same text, which the tests compare through tipo_o_nada.
const char* const PUNTO = "struct punto_t";
const char* const ETIQUETA = "recintos.c (TOLVANO2.DLL)";
// Reports are looked up by the text of their condition, so this must match the condition letter by
// letter, spaces included.
const char* const CORTO = "listas_longitud(rec, punto_t) >= 3";

using Vertices = std::vector<std::pair<double, double>>;

// Appends at the tail, so the list order is the order of v. The points are newly created here and
// belong to the list; the caller ends both with r_destruir, which takes the address of the list
// pointer.
lista_t* recinto(const Vertices& v)
{
    lista_t* r = crealistaConTipo(PUNTO);
    for (const auto& [x, y] : v)
        l_ins_colaConTipo(creapunto(x, y), r, PUNTO);
    return r;
}

// Copies the coordinates out, so the result stays usable after the list changes or is destroyed.
Vertices vertices(const lista_t* r)
{
    Vertices v;
    for (const nodo_t* n = l_primero_const(r); n != nullptr; n = l_siguiente_const(n, r)) {
        auto* p = static_cast<const punto_t*>(l_obtenerConTipo_const(n, r, PUNTO));
        v.emplace_back(p_x(p), p_y(p));
    }
    return v;
}

// Returns the identity of the points, not their values: it tells apart two vertices with equal
// coordinates. The const is cast away because the removal test must later free points that it
// first collected here. The pointers still belong to whoever owned them.
std::vector<void*> elementos(const lista_t* r)
{
    std::vector<void*> v;
    for (const nodo_t* n = l_primero_const(r); n != nullptr; n = l_siguiente_const(n, r))
        v.push_back(const_cast<void*>(l_obtenerConTipo_const(n, r, PUNTO)));
    return v;
}

// gtest binds references: the packed member is read into a value first.
const char* tipo_o_nada(const lista_t* r)
{
    const char* t = r->tipo_lista;
    return t;
}

// A null text gives the same empty string as an empty one, so a comparison through this helper
// cannot tell them apart.
std::string utf8(const char16_t* s)
{
    std::string r;
    for (; s != nullptr && *s != 0; ++s)
        r += static_cast<char>(*s);  // the texts here are ASCII
    return r;
}

// The names give the turning direction with y pointing up. The usual formula gives +1 for this
// square, while r_area_y_centrog gives -1.
const Vertices CUADRADO_ANTIHORARIO = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
const Vertices CUADRADO_HORARIO = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
const Vertices TRIANGULO = {{0, 0}, {1, 0}, {0, 1}};

// ---------------------------------------------------------- navigation

TEST(Recintos, NavigationIsCircularAndShortPolygonsAreReportedButWalked)
{
    struct Caso {
        Vertices v;
        size_t informes;
    };
    // Short polygons expect two reports because r_siguiente and r_anterior are called once each
    // and both report. With a single vertex the first and last nodes are the same, so both calls
    // must come back to that node.
    for (const Caso& c : {Caso{TRIANGULO, 0}, Caso{{{5, 5}, {6, 6}}, 2}, Caso{{{5, 5}}, 2}}) {
        SCOPED_TRACE(c.v.size());
        lista_t* r = recinto(c.v);
        CapturaInformes captura;
        nodo_t* primero = l_primero(r);
        nodo_t* ultimo = l_ultimo(r);
        EXPECT_EQ(r_siguiente(ultimo, r), primero);
        EXPECT_EQ(r_anterior(primero, r), ultimo);
        EXPECT_EQ(captura.cuenta(CORTO), c.informes) << captura.resumen();
        // The triangle makes no report, so there is no first element to look at in its case.
        if (!captura.vacia()) {
            EXPECT_EQ(captura.informes()[0].etiqueta, ETIQUETA);
        }
        r_destruir(&r);
    }
    lista_t* r = recinto(TRIANGULO);
    // Positions count from 1: node 2 of three is the middle one, where neither direction wraps
    // round.
    nodo_t* medio = l_nodo_num(2, r);
    EXPECT_EQ(r_siguiente(medio, r), l_ultimo(r));
    EXPECT_EQ(r_anterior(medio, r), l_primero(r));
    r_destruir(&r);
}

// ------------------------------------------------------------ extremes

TEST(Recintos, ExtremesAndCornersOfTheAxisBox)
{
    struct Caso {
        const char* nombre;
        Vertices v;
        double alto, bajo, derecha, izquierda;
    };
    // With the negative coordinates a maximum that started from 0 would give 0 instead of -1 or
    // -2. The repeated vertices check that ties do not disturb the extremes.
    const Caso casos[] = {
        {"cuadrado", CUADRADO_ANTIHORARIO, 1, 0, 1, 0},
        {"negativos", {{-3, -1}, {-2, -7}, {-5, -2}}, -1, -7, -2, -5},
        {"repetidos", {{2, 2}, {2, 2}, {4, -1}, {2, 2}}, 2, -1, 4, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        lista_t* r = recinto(c.v);
        CapturaInformes captura;
        EXPECT_EQ(r_alto(r), c.alto);
        EXPECT_EQ(r_bajo(r), c.bajo);
        EXPECT_EQ(r_derecha(r), c.derecha);
        EXPECT_EQ(r_izquierda(r), c.izquierda);
        // Both calls return new points that the test frees: the corner joins the greatest x and y,
        // the origin the least x and y. Neither has to be a vertex; in the second case the corner
        // is (-2, -1).
        punto_t* esquina = r_esquina(r);
        punto_t* origen = r_origen(r);
        EXPECT_EQ(p_x(esquina), c.derecha);
        EXPECT_EQ(p_y(esquina), c.alto);
        EXPECT_EQ(p_x(origen), c.izquierda);
        EXPECT_EQ(p_y(origen), c.bajo);
        EXPECT_TRUE(captura.vacia()) << captura.resumen();
        p_libera(&esquina);
        p_libera(&origen);
        r_destruir(&r);
    }
}

TEST(Recintos, DimensionsRoundToFiveDecimalsOnlyWhenAskedTo)
{
    lista_t* r = recinto({{0.123456, -0.000004}, {2.000004, 1.5}, {-1.0000051, 0.7}});
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    CapturaInformes captura;
    r_dimensiones(&xmin, &xmax, &ymin, &ymax, r);
    // In units of the fifth decimal the value is -100000.51; adding 0.5 gives -100000.01, which
    // floors to -100001, so the result is -1.00001. By the same steps 2.000004 gives 200000.9 and
    // then 2.0, and -0.000004 gives 0.1 and then 0.
    EXPECT_EQ(xmin, std::floor(-1.0000051 * 100000 + 0.5) / 100000);
    EXPECT_EQ(xmax, 2.0);
    EXPECT_EQ(ymin, 0.0);
    EXPECT_EQ(ymax, 1.5);
    r_dimensiones_sin_redondear(&xmin, &xmax, &ymin, &ymax, r);
    EXPECT_EQ(xmin, -1.0000051);
    EXPECT_EQ(xmax, 2.000004);
    EXPECT_EQ(ymin, -0.000004);
    EXPECT_EQ(ymax, 1.5);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
    r_destruir(&r);

    // The example vertex alone: (0.12346, 0.0) rounded, as it is otherwise.
    r = recinto({{0.123456, -0.000004}, {0.123456, -0.000004}, {0.123456, -0.000004}});
    r_dimensiones(&xmin, &xmax, &ymin, &ymax, r);
    EXPECT_EQ(xmin, 0.12346);
    EXPECT_EQ(xmax, 0.12346);
    EXPECT_EQ(ymin, 0.0);
    EXPECT_EQ(ymax, 0.0);
    // A half at the fifth decimal goes up, on either side of zero: neither
    // rounding away from zero nor to even.
    struct Caso {
        double v, redondeado;
    };
    // In units of the fifth decimal, -1.5 goes to -1, 2.5 to 3 and -0.5 to 0. Rounding away from
    // zero would send the first to -2, and rounding to even would send the second to 2. Using the
    // same number for x and y puts all four outputs through the same rule.
    for (const Caso c : {Caso{-1.5e-5, -1e-5}, Caso{2.5e-5, 3e-5}, Caso{-5e-6, 0.0}}) {
        SCOPED_TRACE(c.v);
        lista_t* m = recinto({{c.v, c.v}, {c.v, c.v}, {c.v, c.v}});
        r_dimensiones(&xmin, &xmax, &ymin, &ymax, m);
        EXPECT_EQ(xmin, c.redondeado);
        EXPECT_EQ(xmax, c.redondeado);
        EXPECT_EQ(ymin, c.redondeado);
        EXPECT_EQ(ymax, c.redondeado);
        r_destruir(&m);
    }
    // A missing output is reported; the others are still written.
    double nuevo = 9;
    // One condition covers the four pointers together, so three missing outputs make a single
    // report.
    r_dimensiones_sin_redondear(&nuevo, nullptr, nullptr, nullptr, r);
    EXPECT_EQ(nuevo, 0.123456);
    EXPECT_EQ(captura.cuenta("xmin && xmax && ymin && ymax"), 1u);
    r_destruir(&r);
}

// ------------------------------------------------- area and orientation

struct AreaCentroide {
    // Result of the reference calculation. Its area has the opposite sign to the one
    // r_area_y_centrog returns, so comparisons must negate it.
    double area, cx, cy;
};

// The usual shoelace formulas (positive counter-clockwise), to hold ours to.
AreaCentroide por_la_formula_usual(const Vertices& v)
{
    double a = 0, cx = 0, cy = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        const auto& [x0, y0] = v[i];
        // The modulo joins the last vertex to the first, which supplies the closing edge.
        const auto& [x1, y1] = v[(i + 1) % v.size()];
        // For the counter-clockwise unit square these terms are 0, 1, 1, 0, so the area is 2 / 2 =
        // 1. The x sums weighted by them are 2 and 1, and 3 / (6 * 1) = 0.5 is the centroid.
        const double c = x0 * y1 - x1 * y0;
        a += c;
        cx += (x0 + x1) * c;
        cy += (y0 + y1) * c;
    }
    a /= 2;
    // The division needs a nonzero area. The star polygons passed in have radii of at least 1 and
    // so enclose one; degenerate polygons have a test of their own with fixed answers.
    return {a, cx / (6 * a), cy / (6 * a)};
}

TEST(Recintos, AreaIsPositiveClockwiseAndTheCentroidIsTheUsualOne)
{
    struct Caso {
        const char* nombre;
        Vertices v;
        double area, cx, cy;
        bool_t interior;
    };
    // Clockwise polygons have positive area and r_interior answers CIERTO for them; the
    // counter-clockwise ones get the negative sign and FALSO. The L is a 2 by 1 block centred at
    // (1, 0.5) plus a unit block centred at (0.5, 1.5), so its centroid is (2 * 1 + 0.5) / 3 = 5/6
    // in x, and likewise in y. The last case, a 2 by 4 box, is away from the origin, so the
    // centroid must include that offset.
    const Caso casos[] = {
        {"cuadrado antihorario", CUADRADO_ANTIHORARIO, -1, 0.5, 0.5, FALSO},
        {"cuadrado horario", CUADRADO_HORARIO, 1, 0.5, 0.5, CIERTO},
        {"triangulo", {{0, 0}, {3, 0}, {0, 3}}, -4.5, 1, 1, FALSO},
        {"ele", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, -3, 5.0 / 6, 5.0 / 6, FALSO},
        {"lejos del origen", {{100, 200}, {100, 204}, {102, 204}, {102, 200}}, 8, 101, 202, CIERTO},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        lista_t* r = recinto(c.v);
        // The starting value lies outside the polygons of the table, so a centroid left unwritten
        // would show.
        punto_t* g = creapunto(-7, -7);
        CapturaInformes captura;
        EXPECT_NEAR(r_area_y_centrog(r, g), c.area, 1e-12);
        EXPECT_NEAR(p_x(g), c.cx, 1e-12);
        EXPECT_NEAR(p_y(g), c.cy, 1e-12);
        // The centroid is optional: with nullptr the same area must come back and nothing may be
        // reported.
        EXPECT_NEAR(r_area_y_centrog(r, nullptr), c.area, 1e-12);
        EXPECT_EQ(r_interior(r), c.interior);
        EXPECT_TRUE(captura.vacia()) << captura.resumen();
        p_libera(&g);
        r_destruir(&r);
    }
}

TEST(Recintos, AreaAndCentroidAgreeWithTheUsualFormulasOnRandomPolygons)
{
    // The fixed seed repeats the same polygons in each run, so the round number in the trace is
    // enough to reproduce a failure.
    std::mt19937 azar(11);
    std::uniform_real_distribution<double> coord(-50, 50);
    for (int ronda = 0; ronda < 200; ++ronda) {
        // A star around a random centre: a simple polygon, either orientation.
        const size_t n = 3 + azar() % 30;
        const double cx = coord(azar), cy = coord(azar);
        Vertices v;
        for (size_t i = 0; i < n; ++i) {
            // The angle grows with i, so the vertices run counter-clockwise round the centre.
            // Radii lie between 1 and 51 and the angles are distinct, so the edges do not cross.
            const double ang = 2 * M_PI * static_cast<double>(i) / static_cast<double>(n);
            const double radio = 1 + std::abs(coord(azar));
            v.emplace_back(cx + radio * std::cos(ang), cy + radio * std::sin(ang));
        }
        // Reversing the order on odd rounds keeps the shape and turns it clockwise, which flips
        // the sign of the area and the answer of r_interior but leaves the centroid alone.
        if (ronda % 2 == 1)
            std::reverse(v.begin(), v.end());
        SCOPED_TRACE(ronda);
        const AreaCentroide esperado = por_la_formula_usual(v);
        lista_t* r = recinto(v);
        punto_t* g = creapunto(0, 0);
        const double area = r_area_y_centrog(r, g);
        // The allowed error grows with the area, since rounding errors grow with the size of the
        // terms added. The centroid tolerances add 1 so that they do not shrink to nothing for a
        // centre near zero.
        const double escala = std::abs(esperado.area);
        EXPECT_NEAR(area, -esperado.area, 1e-9 * escala);
        EXPECT_NEAR(p_x(g), esperado.cx, 1e-9 * (1 + std::abs(esperado.cx)));
        EXPECT_NEAR(p_y(g), esperado.cy, 1e-9 * (1 + std::abs(esperado.cy)));
        EXPECT_EQ(r_interior(r), esperado.area < 0 ? CIERTO : FALSO);
        p_libera(&g);
        r_destruir(&r);
    }
}

TEST(Recintos, DegeneratePolygonsTakeTheirLastVertexAsCentroid)
{
    struct Caso {
        const char* nombre;
        Vertices v;
        double cx, cy;
    };
    // When a centroid is asked for and the area is too small to divide by, the returned area is
    // exactly 0 and the centroid is the last vertex. The last case has a size of 1 * 2e-8 / 2 =
    // 1e-8 and still counts as degenerate, so the threshold value itself belongs to the small
    // side.
    const Caso casos[] = {
        {"colineales", {{0, 0}, {1, 1}, {3, 3}}, 3, 3},
        {"casi nula", {{0, 0}, {1, 0}, {2, 1e-9}}, 2, 1e-9},
        {"repetido", {{4, 4}, {4, 4}, {4, 4}}, 4, 4},
        {"area justo en el umbral", {{0, 0}, {1, 0}, {0, 2e-8}}, 0, 2e-8},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        lista_t* r = recinto(c.v);
        punto_t* g = creapunto(-7, -7);
        EXPECT_EQ(r_area_y_centrog(r, g), 0.0);
        EXPECT_EQ(p_x(g), c.cx);
        EXPECT_EQ(p_y(g), c.cy);
        p_libera(&g);
        r_destruir(&r);
    }
    // Without a centroid the area comes as computed, however small.
    lista_t* r = recinto({{0, 0}, {1, 0}, {2, 1e-9}});
    // The same polygon as the near-null case above: half of 1 * 1e-9, negative because it turns
    // counter-clockwise. Passing nullptr skips the centroid, so no division calls for cutting the
    // area to 0.
    EXPECT_NEAR(r_area_y_centrog(r, nullptr), -0.5e-9, 1e-18);
    EXPECT_NE(r_area_y_centrog(r, nullptr), 0.0);
    r_destruir(&r);

    // Empty, NULL: reported, area 0, the caller's point untouched.
    lista_t* vacio = crealistaConTipo(PUNTO);
    for (lista_t* x : {vacio, static_cast<lista_t*>(nullptr)}) {
        punto_t* g = creapunto(-7, -8);
        CapturaInformes captura;
        EXPECT_EQ(r_area_y_centrog(x, g), 0.0);
        EXPECT_EQ(r_interior(x), FALSO);
        EXPECT_EQ(p_x(g), -7);
        EXPECT_EQ(p_y(g), -8);
        // One report comes from r_area_y_centrog and the other from r_interior.
        EXPECT_EQ(captura.cuenta(), 2u) << captura.resumen();
        EXPECT_TRUE(captura.contiene(x == nullptr ? "rec != NULL" : CORTO));
        p_libera(&g);
    }
    r_destruir(&vacio);
}

// ------------------------------------------------- the rotated rectangle

Vertices puntos(const punto_t* p, int n)
{
    // Reads p[0] up to p[n - 1], so p must hold at least n points.
    Vertices v;
    for (int i = 0; i < n; ++i)
        v.emplace_back(p[i].x, p[i].y);
    return v;
}

void espera_cerca(const Vertices& a, const Vertices& b)
{
    // A fatal failure leaves this helper before the loop can index past the end of b, but the
    // calling test carries on.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_NEAR(a[i].first, b[i].first, 1e-12) << "punto " << i;
        EXPECT_NEAR(a[i].second, b[i].second, 1e-12) << "punto " << i;
    }
}

TEST(Recintos, TheRotatedRectangleFollowsTheFrameOfTheAngle)
{
    // Both the cosine and the sine of 45 degrees.
    const double r2 = std::sqrt(0.5);
    struct Caso {
        const char* nombre;
        Vertices v;
        double c, s;
        Vertices esquinas;
        double lado_x, lado_y;
    };
    // Corners start at the least position along both rotated axes and go counter-clockwise. At
    // ninety degrees the first axis is (0, 1) and the second (-1, 0): (4, 1) lies at 1 and -4, the
    // least of both, so it comes first. The sides are measured along those axes, which is why 3 by
    // 2 becomes 2 by 3. For the rhombus both sides are the square root of 2.
    const Caso casos[] = {
        {"sin giro", {{1, 1}, {4, 1}, {4, 3}, {1, 3}}, 1, 0, {{1, 1}, {4, 1}, {4, 3}, {1, 3}}, 3, 2},
        {"noventa grados", {{1, 1}, {4, 1}, {4, 3}, {1, 3}}, 0, 1, {{4, 1}, {4, 3}, {1, 3}, {1, 1}}, 2, 3},
        {"rombo a 45", {{1, 0}, {0, 1}, {-1, 0}, {0, -1}}, r2, r2,
         {{0, -1}, {1, 0}, {0, 1}, {-1, 0}}, 2 * r2, 2 * r2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        lista_t* r = recinto(c.v);
        punto_t esquinas[4] = {};
        double lx = -1, ly = -1;
        CapturaInformes captura;
        r_rectangulo_envolvente_de_recinto(r, c.c, c.s, esquinas, &lx, &ly);
        espera_cerca(puntos(esquinas, 4), c.esquinas);
        EXPECT_NEAR(lx, c.lado_x, 1e-12);
        EXPECT_NEAR(ly, c.lado_y, 1e-12);
        EXPECT_TRUE(captura.vacia()) << captura.resumen();
        r_destruir(&r);
    }
}

TEST(Recintos, TheRotatedRectangleWritesOnlyTheOutputsGiven)
{
    lista_t* r = recinto({{1, 1}, {4, 1}, {4, 3}, {1, 3}});
    struct Caso {
        const char* nombre;
        bool esquinas, x, y;
        std::vector<std::string> informes;
        double lx, ly;  // -1: left as it was
    };
    // The corners alone or the two sides together are a complete request. With ladoX alone, the
    // missing ladoY is reported but the first side is still written. With ladoY alone, the sides
    // are not written at all, so ly keeps its -1.
    const Caso casos[] = {
        {"solo esquinas", true, false, false, {}, -1, -1},
        {"solo lados", false, true, true, {}, 3, 2},
        {"primer lado solo", false, true, false, {"esquinasRectangulo || (ladoX && ladoY)", "ladoY"}, 3, -1},
        {"esquinas y primer lado", true, true, false, {"ladoY"}, 3, -1},
        {"segundo lado solo", false, false, true, {"esquinasRectangulo || (ladoX && ladoY)"}, -1, -1},
        {"nada", false, false, false, {"esquinasRectangulo || (ladoX && ladoY)"}, -1, -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        punto_t esquinas[4] = {{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}};
        double lx = -1, ly = -1;
        CapturaInformes captura;
        r_rectangulo_envolvente_de_recinto(r, 1, 0, c.esquinas ? esquinas : nullptr, c.x ? &lx : nullptr,
                                           c.y ? &ly : nullptr);
        // Comparing the whole sequence of conditions checks their order as well as their number.
        std::vector<std::string> informes;
        for (const auto& i : captura.informes())
            informes.push_back(i.condicion);
        EXPECT_EQ(informes, c.informes);
        EXPECT_EQ(lx, c.lx);
        EXPECT_EQ(ly, c.ly);
        // Corner 2 is opposite the first one, (4, 3) here; without the corners argument the local
        // array must keep its -1.
        EXPECT_EQ(esquinas[2].x, c.esquinas ? 4.0 : -1.0);
    }
    r_destruir(&r);
}

// ---------------------------------------------------------------- texts

TEST(Recintos, TheTextListsTheVerticesUntilTheLimit)
{
    struct Caso {
        Vertices v;
        u16 ncars;
        const char* texto;
        size_t informes;
    };
    // A vertex goes in if room remains for ", ..." and the terminator after it. The whole triangle
    // takes 12 + 2 + 12 + 2 + 12 = 40 characters, and 40 + 5 + 1 = 46, so 46 shows it all and 45
    // drops the last vertex. One vertex needs 12 + 5 + 1 = 18, hence the bare ", ..." at 17.
    // Limits of 20 or less are reported but still give a text. An empty polygon gives an empty
    // text without dots.
    const Caso casos[] = {
        {TRIANGULO, 200, "(0.00, 0.00), (1.00, 0.00), (0.00, 1.00)", 0},
        {TRIANGULO, 21, "(0.00, 0.00), ...", 0},
        {TRIANGULO, 40, "(0.00, 0.00), (1.00, 0.00), ...", 0},
        {TRIANGULO, 46, "(0.00, 0.00), (1.00, 0.00), (0.00, 1.00)", 0},
        {TRIANGULO, 45, "(0.00, 0.00), (1.00, 0.00), ...", 0},
        {CUADRADO_ANTIHORARIO, 21, "(0.00, 0.00), ...", 0},
        {{{-1.005, 2.5}, {1234.5678, -0.004}, {1e6, 3}}, 200,
         "(-1.00, 2.50), (1234.57, -0.00), (1000000.00, 3.00)", 0},
        {TRIANGULO, 20, "(0.00, 0.00), ...", 1},
        {TRIANGULO, 17, ", ...", 1},
        {TRIANGULO, 0, ", ...", 1},
        {{}, 50, "", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.ncars) + " " + c.texto);
        lista_t* r = recinto(c.v);
        CapturaInformes captura;
        char16_t* u = r_texto_u_de_recinto(r, c.ncars);
        char* a = r_texto_de_recinto(r, c.ncars);
        EXPECT_EQ(utf8(u), c.texto);
        EXPECT_STREQ(a, c.texto);
        // The wide and the narrow version both run with the same limit, and each makes its own
        // report.
        EXPECT_EQ(captura.cuenta("ncars > 20"), 2 * c.informes) << captura.resumen();
        widestr_nousar_destruye(&u, "test", __LINE__);
        ravostr_destruye(&a);
        r_destruir(&r);
    }
}

TEST(Recintos, TheTextNeverReachesItsLimitAboveTwentyCharacters)
{
    Vertices v;
    // The last vertex, i = 39, is (39 * 37.25 - 400, 39 * 39 * 0.5) = (1052.75, 760.50). Its x is
    // not repeated, so finding its text below means that the whole polygon was written.
    for (int i = 0; i < 40; ++i)
        v.emplace_back(i * 37.25 - 400, i * i * 0.5);
    lista_t* r = recinto(v);
    // A vertex and its separator take at most 19 characters, so the full text stays under 40 * 19
    // = 760. The limits therefore run from far too short to more than enough, and both outcomes
    // are met.
    for (u16 ncars = 21; ncars < 1200; ncars += 7) {
        SCOPED_TRACE(ncars);
        char16_t* u = r_texto_u_de_recinto(r, ncars);
        std::string t = utf8(u);
        // One of the ncars places is for the terminator.
        EXPECT_LE(t.size(), static_cast<size_t>(ncars - 1));
        const bool cortado = t.size() >= 5 && t.compare(t.size() - 5, 5, ", ...") == 0;
        // The dots must appear exactly when the last vertex is missing: a complete text with dots
        // fails, and so does a cut text without them.
        EXPECT_EQ(cortado, t.find("(1052.75, 760.50)") == std::string::npos);
        widestr_nousar_destruye(&u, "test", __LINE__);
    }
    r_destruir(&r);
}

TEST(Recintos, TheDebugTextHasEveryVertexWithEightDecimals)
{
    Vertices v;
    // The y value is negated as an int, so the first vertex has a plain 0 and prints without a
    // minus sign. Five hundred vertices check that this text is not cut as the limited ones are.
    for (int i = 0; i < 500; ++i)
        v.emplace_back(i + 0.123456789, -i);
    lista_t* r = recinto(v);
    CapturaInformes captura;
    char16_t* u = recintos_debug_texto_de_recinto(r);
    std::string t = utf8(u);
    // A backward search from position 0 can match only at the start, so this is a test of the
    // prefix.
    EXPECT_EQ(t.rfind("(0.12345679, 0.00000000), (1.12345679, -1.00000000), ", 0), 0u);
    // The last vertex takes 29 characters: 12 for x, 13 for y and 4 for the parentheses, the comma
    // and the space.
    EXPECT_EQ(t.substr(t.size() - 29), "(499.12345679, -499.00000000)");
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
    widestr_nousar_destruye(&u, "test", __LINE__);
    r_destruir(&r);
}

// ---------------------------------------------------- conversions, copies

TEST(Recintos, ConversionsToAndFromPlanePointArraysKeepTheOrder)
{
    // Sizes 4, 1 and 0. The conversions must stay silent for all three, so they do not demand
    // three vertices as the navigation does.
    for (const Vertices& v : {CUADRADO_HORARIO, Vertices{{1.5, -2}}, Vertices{}}) {
        SCOPED_TRACE(v.size());
        ArrayPunto2D a = arr_CreaPunto2D(0);
        for (const auto& [x, y] : v)
            arr_AppendPunto2D(a, x, y);
        CapturaInformes captura;
        lista_t* r = recintos_array_punto2D_a_recinto(a);
        EXPECT_EQ(vertices(r), v);
        EXPECT_STREQ(r != nullptr ? tipo_o_nada(r) : "", PUNTO);
        ArrayPunto2D b = recintos_recinto_a_array_punto2D(r);
        // Stops the test on a wrong count, before the loop reads elements that might not be there.
        ASSERT_EQ(arr_NumElemsPunto2D(b), v.size());
        for (u32 i = 0; i < v.size(); ++i) {
            double x, y;
            arr_GetPunto2D(b, i, &x, &y);
            EXPECT_EQ(std::make_pair(x, y), v[i]);
        }
        EXPECT_TRUE(captura.vacia()) << captura.resumen();
        arr_DestruyePunto2D(&a);
        arr_DestruyePunto2D(&b);
        r_destruir(&r);
    }
}

TEST(Recintos, CopiesAndSegmentListsHoldDistinctNewPoints)
{
    lista_t* r = recinto(TRIANGULO);
    CapturaInformes captura;
    lista_t* copia = r_copia(r);
    EXPECT_EQ(vertices(copia), TRIANGULO);
    // Equal coordinates are not enough: a point shared by the copy and the original would be freed
    // twice when both lists are destroyed.
    for (void* p : elementos(copia))
        for (void* q : elementos(r))
            EXPECT_NE(p, q);

    lista_t* segmentos = r_rec_a_lseg(r);
    // Each edge gives its start and its end, so three vertices become six points, the last pair
    // being the closing edge from (0, 1) back to (0, 0).
    EXPECT_EQ(vertices(segmentos), (Vertices{{0, 0}, {1, 0}, {1, 0}, {0, 1}, {0, 1}, {0, 0}}));
    std::vector<void*> e = elementos(segmentos);
    // Sorting the addresses brings equal ones together, so finding no equal neighbours proves the
    // six points distinct.
    std::sort(e.begin(), e.end());
    EXPECT_EQ(std::adjacent_find(e.begin(), e.end()), e.end());
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
    // Copying a null polygon is allowed and gives null without a report, unlike the calls tested
    // with null further down.
    EXPECT_EQ(r_copia(nullptr), nullptr);
    EXPECT_TRUE(captura.vacia());
    r_destruir(&copia);
    r_destruir(&segmentos);  // ASan: each of the six points freed once
    r_destruir(&r);
}

// ------------------------------------------------ redundant vertex removal

// The removal as it has always been described: after each removal a new pass
// from the head, which is O(n * r).
std::vector<void*> elimina_pasada_a_pasada(std::vector<void*> v)
{
    bool quitado = true;
    // Nothing is removed below three vertices, so a fully collinear polygon ends with two.
    while (quitado && v.size() >= 3) {
        quitado = false;
        const size_t n = v.size();
        for (size_t i = 0; i < n; ++i) {
            // Adding n before subtracting keeps the unsigned index from wrapping below zero when i
            // is 0; the head's predecessor is the last vertex.
            auto* a = static_cast<const punto_t*>(v[(i + n - 1) % n]);
            auto* b = static_cast<const punto_t*>(v[i]);
            auto* c = static_cast<const punto_t*>(v[(i + 1) % n]);
            // Equal neighbours define no line, so then the middle vertex goes only if it repeats
            // one of them. This keeps a spike: in (4,4), (6,5), (4,4) the tip stays.
            const bool redundante = p_igual(a, c) ? (p_igual(b, a) || p_igual(b, c)) : p_contenido_recta(b, a, c) != 0;
            if (redundante) {
                // Only the pointer leaves the vector; the point itself is not freed, so the caller
                // can still compare and release it.
                v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
                quitado = true;
                // After the erase, n and the positions are out of date, so the scan must start
                // again.
                break;
            }
        }
    }
    return v;
}

TEST(Recintos, RedundantVerticesAreRemovedAsTheExamplesShow)
{
    struct Caso {
        const char* nombre;
        Vertices v;
        Vertices queda;
    };
    // In the predecessor case, (3,3) survives while it stands between two equal (1,3). Once the
    // second (1,3) goes, its neighbours are (1,3) and (0,3), all on y = 3, and it goes too. In the
    // head case, (2,2) has (1,1) on both sides until the last (1,1) is removed; then it lies on
    // the line through (0,0) and (1,1).
    const Caso casos[] = {
        {"colineal en un lado", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, {{0, 0}, {2, 0}, {2, 2}, {0, 2}}},
        {"repetido", {{0, 0}, {0, 0}, {1, 0}, {1, 1}}, {{0, 0}, {1, 0}, {1, 1}}},
        // The head lies on the line through its neighbours (closing edge first).
        {"tres colineales quedan dos", {{0, 0}, {1, 1}, {2, 2}}, {{1, 1}, {2, 2}}},
        {"pico sin quitar", {{0, 0}, {4, 0}, {4, 4}, {6, 5}, {4, 4}, {0, 4}},
         {{0, 0}, {4, 0}, {4, 4}, {6, 5}, {4, 4}, {0, 4}}},
        // A vertex equal to a neighbour lies on any line through it.
        {"pico de tres", {{0, 0}, {5, 3}, {0, 0}}, {{5, 3}, {0, 0}}},
        {"nada que quitar", TRIANGULO, TRIANGULO},
        {"el ultimo sobre el cierre", {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 2}}, {{0, 0}, {4, 0}, {4, 4}, {0, 4}}},
        {"el primero sobre el cierre", {{0, 2}, {0, 0}, {4, 0}, {4, 4}, {0, 4}}, {{0, 0}, {4, 0}, {4, 4}, {0, 4}}},
        // Removing a middle vertex can make its predecessor redundant.
        {"el anterior se vuelve redundante", {{1, 0}, {0, 2}, {2, 0}, {1, 0}, {1, 3}, {3, 3}, {3, 3}, {1, 3}, {0, 3}},
         {{1, 0}, {0, 2}, {2, 0}, {1, 0}, {1, 3}, {0, 3}}},
        // Removing the last vertex changes the head's predecessor.
        {"la cabeza se vuelve redundante", {{2, 2}, {2, 2}, {1, 1}, {0, 2}, {0, 2}, {0, 0}, {0, 0}, {1, 1}},
         {{1, 1}, {0, 2}, {0, 0}}},
        {"dentro de la tolerancia", {{0, 0}, {1, 1e-7}, {2, 0}, {1, 5}}, {{0, 0}, {2, 0}, {1, 5}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        lista_t* r = recinto(c.v);
        CapturaInformes captura;
        r_eliminar_contenidos(r, CIERTO);  // ASan: the removed points are freed
        EXPECT_EQ(vertices(r), c.queda);
        EXPECT_TRUE(captura.vacia()) << captura.resumen();
        r_destruir(&r);
    }
}

TEST(Recintos, RedundantVertexRemovalMatchesThePassByPassMethod)
{
    std::mt19937 azar(99);
    for (int ronda = 0; ronda < 3000; ++ronda) {
        // A small grid makes collinear runs, repeats and spikes common.
        const int lado = 2 + static_cast<int>(azar() % 3);
        const size_t n = 3 + azar() % 25;
        Vertices v;
        for (size_t i = 0; i < n; ++i) {
            // About one vertex in four copies the previous one, which gives runs of repeats beyond
            // those the grid makes by chance.
            if (!v.empty() && azar() % 4 == 0)
                v.push_back(v.back());
            else
                v.emplace_back(static_cast<double>(azar() % lado), static_cast<double>(azar() % lado));
        }
        SCOPED_TRACE(ronda);
        lista_t* r = recinto(v);
        // Taken before the removal, since afterwards the list no longer leads to the points it
        // dropped and they could not be freed.
        std::vector<void*> antes = elementos(r);
        const std::vector<void*> esperado = elimina_pasada_a_pasada(antes);
        r_eliminar_contenidos(r, FALSO);
        const std::vector<void*> quedan = elementos(r);
        // Pointers are compared, not coordinates: of two equal vertices, the same one as in the
        // reference method must remain.
        EXPECT_EQ(quedan, esperado);
        // FALSO leaves the removed points to the caller.
        for (void* p : antes) {
            if (std::find(quedan.begin(), quedan.end(), p) == quedan.end()) {
                auto* q = static_cast<punto_t*>(p);
                p_libera(&q);
            }
        }
        r_destruir(&r);
    }
}

// ------------------------------------------------------------------ save

class RecintosGuardados : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A temporary file per test, opened for binary reading and writing and deleted when
        // TearDown closes it.
        f_ = std::tmpfile();
        ASSERT_NE(f_, nullptr);
    }
    void TearDown() override { std::fclose(f_); }

    // Reads the whole file from the start and leaves the position at its end, so a test must
    // rewind before calling recintos_lee.
    std::vector<u8> bytes()
    {
        std::vector<u8> v;
        std::rewind(f_);
        // The result stays an int until it has been compared with EOF; as a char, a byte of 0xFF
        // could be taken for the end.
        for (int c; (c = std::fgetc(f_)) != EOF;)
            v.push_back(static_cast<u8>(c));
        return v;
    }
    FILE* f_ = nullptr;
};

TEST_F(RecintosGuardados, APolygonReadsBackWithTheSameVerticesInOrder)
{
    // The -0.0 compares equal to 0.0, so the comparison of vertices does not show whether its sign
    // survives.
    const Vertices v = {{0.5, -1}, {1e10, 3}, {-0.0, 7.25}, {2, 2}};
    lista_t* r = recinto(v);
    lista_t* vacio = crealistaConTipo(PUNTO);
    CapturaInformes captura;
    recintos_graba(r, f_);
    recintos_graba(vacio, f_);
    recintos_graba(r, f_);
    std::vector<u8> b = bytes();
    // A polygon is a two-byte count followed by two eight-byte doubles per vertex: 2 + 4 * 16 =
    // 66. The empty one is just its count.
    ASSERT_EQ(b.size(), 2u + 64u + 2u + 2u + 64u);
    EXPECT_EQ(b[0], 4);
    EXPECT_EQ(b[1], 0);
    // The low byte comes first: 0.5 is 0x3FE0000000000000 as a double, so the file ends that
    // number with E0 3F.
    EXPECT_EQ(std::vector<u8>(b.begin() + 2, b.begin() + 10), (std::vector<u8>{0, 0, 0, 0, 0, 0, 0xE0, 0x3F}));
    std::rewind(f_);
    lista_t* a = recintos_lee(f_);
    lista_t* e = recintos_lee(f_);
    lista_t* c = recintos_lee(f_);
    EXPECT_EQ(vertices(a), v);
    EXPECT_EQ(l_longitud(e), 0u);
    EXPECT_EQ(vertices(c), v);
    EXPECT_STREQ(tipo_o_nada(a), PUNTO);
    // Polygons lie one after another with no separator, so each read must consume exactly its own
    // bytes; here the third must end at the end of the file.
    EXPECT_EQ(std::fgetc(f_), EOF);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
    for (lista_t** x : {&r, &vacio, &a, &e, &c})
        r_destruir(x);
}

TEST_F(RecintosGuardados, ATruncatedFileGivesTheVerticesReadSoFar)
{
    lista_t* r = recinto({{1, 1}, {2, 2}, {3, 3}});
    recintos_graba(r, f_);
    const std::vector<u8> completo = bytes();
    // The count takes 2 bytes and the vertices 3 * 16 = 48. A cut at 34 leaves two whole points,
    // at 26 one and a half, and at 10 the x of the first without its y.
    ASSERT_EQ(completo.size(), 50u);
    struct Caso {
        size_t bytes;
        Vertices leidos;
    };
    // Inside a point, at a point boundary, inside the count.
    const Caso casos[] = {{49, {{1, 1}, {2, 2}}}, {34, {{1, 1}, {2, 2}}}, {26, {{1, 1}}}, {10, {}}, {2, {}}, {1, {}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.bytes);
        FILE* f = std::tmpfile();
        std::fwrite(completo.data(), 1, c.bytes, f);
        std::rewind(f);
        CapturaInformes captura;
        lista_t* leido = recintos_lee(f);  // ASan: a point cut short is freed, not leaked
        EXPECT_EQ(vertices(leido), c.leidos);
        EXPECT_FALSE(captura.vacia());
        // The missing data is reported, but no null point may reach the point operations on the
        // way.
        EXPECT_EQ(captura.cuenta("(p) != NULL"), 0u);
        r_destruir(&leido);
        std::fclose(f);
    }
    r_destruir(&r);
}

TEST_F(RecintosGuardados, ANullPolygonIsSavedAsAnEmptyOne)
{
    CapturaInformes captura;
    recintos_graba(nullptr, f_);
    EXPECT_EQ(captura.cuenta("rec != NULL"), 1u);
    // A count of zero is still written, so what follows in the file can be read as usual.
    EXPECT_EQ(bytes(), (std::vector<u8>{0, 0}));
    std::rewind(f_);
    lista_t* r = recintos_lee(f_);
    EXPECT_EQ(l_longitud(r), 0u);
    r_destruir(&r);
}

TEST_F(RecintosGuardados, PolygonsBeyondSixteenBitsAreReportedAndCut)
{
    Vertices v;
    // One vertex more than a 16-bit count can hold; a count that simply wrapped would be 0 and
    // lose them all.
    for (int i = 0; i < 65536; ++i)
        v.emplace_back(i, -i);
    lista_t* r = recinto(v);
    CapturaInformes captura;
    recintos_graba(r, f_);
    EXPECT_EQ(captura.cuenta("l_longitud(lista) <= USHRT_MAX"), 1u);
    std::rewind(f_);
    lista_t* leido = recintos_lee(f_);
    // The save keeps the first 65535 vertices and drops the last one.
    v.pop_back();
    EXPECT_EQ(vertices(leido), v);
    // The single report is the one made while saving; reading back the cut polygon is silent.
    EXPECT_EQ(captura.cuenta(), 1u) << captura.resumen();
    r_destruir(&r);
    r_destruir(&leido);
}

// ------------------------------------------------------------ bad input

TEST(Recintos, ANullPolygonIsReportedAndTreatedAsEmpty)
{
    // The starting values differ from the expected empty extremes, so the first call that takes
    // these outputs must really write them.
    double d[4] = {1, 2, 3, 4};
    struct Caso {
        const char* nombre;
        std::function<bool()> op;  // true when the result is the empty one
    };
    const Caso casos[] = {
        {"siguiente", [] { return r_siguiente(nullptr, nullptr) == nullptr; }},
        {"anterior", [] { return r_anterior(nullptr, nullptr) == nullptr; }},
        {"alto", [] { return r_alto(nullptr) == -DBL_MAX; }},
        {"bajo", [] { return r_bajo(nullptr) == DBL_MAX; }},
        {"derecha", [] { return r_derecha(nullptr) == -DBL_MAX; }},
        {"izquierda", [] { return r_izquierda(nullptr) == DBL_MAX; }},
        {"esquina", [] { return r_esquina(nullptr) == nullptr; }},
        {"origen", [] { return r_origen(nullptr) == nullptr; }},
        {"dimensiones",
         [&] {
             r_dimensiones(&d[0], &d[1], &d[2], &d[3], nullptr);
             // Multiplying DBL_MAX by 100000 would overflow to infinity, so the rounding version
             // must return the empty extremes unscaled.
             return d[0] == DBL_MAX && d[1] == -DBL_MAX && d[2] == DBL_MAX && d[3] == -DBL_MAX;
         }},
        {"dimensiones sin redondear",
         [&] {
             r_dimensiones_sin_redondear(&d[0], &d[1], &d[2], &d[3], nullptr);
             return d[0] == DBL_MAX && d[3] == -DBL_MAX;
         }},
        {"area", [] { return r_area_y_centrog(nullptr, nullptr) == 0.0; }},
        {"interior", [] { return r_interior(nullptr) == FALSO; }},
        {"rectangulo",
         [&] {
             r_rectangulo_envolvente_de_recinto(nullptr, 1, 0, nullptr, &d[0], &d[1]);
             // The side is the maximum minus the minimum, and with both at their empty values the
             // subtraction overflows to minus infinity.
             return d[0] == -DBL_MAX - DBL_MAX;
         }},
        {"texto u", [] { return r_texto_u_de_recinto(nullptr, 100) == nullptr; }},
        {"texto", [] { return r_texto_de_recinto(nullptr, 100) == nullptr; }},
        {"texto debug", [] { return recintos_debug_texto_de_recinto(nullptr) == nullptr; }},
        {"a array", [] { return recintos_recinto_a_array_punto2D(nullptr) == nullptr; }},
        {"segmentos", [] { return r_rec_a_lseg(nullptr) == nullptr; }},
        {"eliminar", [] { r_eliminar_contenidos(nullptr, CIERTO); return true; }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CapturaInformes captura;
        EXPECT_TRUE(c.op());
        EXPECT_EQ(captura.cuenta("rec != NULL"), 1u) << captura.resumen();
        // Exactly one report in total: a function built on several steps, such as r_esquina, must
        // not report the same null again at each of them.
        EXPECT_EQ(captura.cuenta(), 1u) << captura.resumen();
    }
    CapturaInformes captura;
    // Kept out of the table because the condition it reports names the array and not rec.
    EXPECT_EQ(recintos_array_punto2D_a_recinto(nullptr), nullptr);
    EXPECT_TRUE(captura.contiene("(array) != NULL"));
}

TEST(Recintos, NullVerticesAreReportedNeverRead)
{
    lista_t* r = recinto({{0, 0}, {2, 0}});
    // The null element counts as a vertex: it is reported and stands for (0, 0) in the results
    // below.
    l_ins_colaConTipo(nullptr, r, PUNTO);
    CapturaInformes captura;
    EXPECT_EQ(r_alto(r), 0.0);
    EXPECT_EQ(r_area_y_centrog(r, nullptr), 0.0);
    r_eliminar_contenidos(r, CIERTO);
    char16_t* t = r_texto_u_de_recinto(r, 100);
    // The text is taken after the removal and still has three vertices, so the null one was
    // neither dropped nor the cause of dropping another.
    EXPECT_EQ(utf8(t), "(0.00, 0.00), (2.00, 0.00), (0.00, 0.00)");
    widestr_nousar_destruye(&t, "test", __LINE__);
    EXPECT_TRUE(captura.contiene("(p) != NULL"));
    r_destruir(&r);
}

TEST(Recintos, AListOfAnotherTypeIsReportedOncePerCallWithTheSwitchOn)
{
    // The environment belongs to the whole process, so the variable is cleared at the end and the
    // check reset after each change; otherwise the setting would reach later tests.
    setenv("COMPROBAR_TIPO_PUNTERO_LISTA", "1", 1);
    listas_reinicia_comprobacion_tipo();
    lista_t* r = crealistaConTipo("struct otro_t");
    for (int i = 0; i < 10; ++i)
        l_ins_colaConTipo(creapunto(i, i * i), r, "struct otro_t");
    CapturaInformes captura;
    // The wrong type is reported but the elements are still read as points: the highest y is 9 * 9
    // = 81. Ten vertices are walked and one report is made.
    EXPECT_EQ(r_alto(r), 81.0);
    EXPECT_EQ(captura.cuenta("cad_cadenas_iguales(lista->tipo_lista, tipo)"), 1u);
    // Without this the count for the next call would include the report of r_alto.
    captura.limpia();
    punto_t* g = creapunto(0, 0);
    r_area_y_centrog(r, g);
    EXPECT_EQ(captura.cuenta("cad_cadenas_iguales(lista->tipo_lista, tipo)"), 1u);
    p_libera(&g);
    unsetenv("COMPROBAR_TIPO_PUNTERO_LISTA");
    listas_reinicia_comprobacion_tipo();
    // The list is destroyed under its own type name, with a function that frees each point through
    // a pointer of the right type.
    l_xdestruir_listaConTipo(
        [](void** p) {
            auto* q = static_cast<punto_t*>(*p);
            p_libera(&q);
        },
        &r, "struct otro_t");
}

// ------------------------------------- base operations the module relies on

TEST(Recintos, ThePointOperationsUnderTheModuleUseTheFixedTolerance)
{
    // casi is off by 0.9e-6 in both coordinates and still counts as equal; fuera is off by 2e-6 in
    // x alone and does not, so the tolerance lies between the two.
    punto_t a{0, 0}, b{4, 0}, casi{4 + 0.9e-6, -0.9e-6}, fuera{4 + 2e-6, 0};
    EXPECT_EQ(p_igual(&b, &casi), CIERTO);
    EXPECT_EQ(p_igual(&b, &fuera), FALSO);
    struct Caso {
        punto_t p, a, b;
        bool_t en_recta;
    };
    // The entries copy a and b, so the later change to a does not touch them.
    const Caso casos[] = {
        {{2, 0}, a, b, CIERTO},          // between the two
        {{-7, 0}, a, b, CIERTO},         // beyond them: a line, not a segment
        {{2, 0.9e-6}, a, b, CIERTO},     // within the tolerance of the line
        {{2, 2e-6}, a, b, FALSO},
        {{3, 3}, {0, 0}, {1, 1}, CIERTO},
        {{1000, 1000.01}, {0, 0}, {1, 1}, FALSO},
        {{5, 5}, {5, 5}, {5, 5.0000005}, CIERTO},  // no line: equality with a
        {{5, 6}, {5, 5}, {5, 5}, FALSO},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.p.x) + " " + std::to_string(c.p.y));
        EXPECT_EQ(p_contenido_recta(&c.p, &c.a, &c.b), c.en_recta);
    }
    CapturaInformes captura;
    EXPECT_EQ(p_igual(nullptr, &a), FALSO);
    EXPECT_EQ(p_contenido_recta(&a, &b, nullptr), FALSO);
    p_cambiaxy(1, 2, nullptr);
    // One report for each of the three calls with a null argument.
    EXPECT_EQ(captura.cuenta(), 3u) << captura.resumen();
    p_cambiaxy(1, 2, &a);
    EXPECT_EQ(a.x, 1);
    EXPECT_EQ(a.y, 2);

    double xr = 0, yr = 0;
    // The arguments are x, y, the cosine and the sine. Clockwise, x becomes 1 * 0 + 0 * 1 = 0 and
    // y becomes 0 * 0 - 1 * 1 = -1.
    mt_gira_xy_sentido_horario(1, 0, 0, 1, &xr, &yr);  // 90 degrees clockwise
    EXPECT_EQ(xr, 0);
    EXPECT_EQ(yr, -1);
    // A missing output is reported and the other one is still written: 2 * 1 + 3 * 0 = 2.
    mt_gira_xy_sentido_horario(2, 3, 1, 0, &xr, nullptr);
    EXPECT_EQ(xr, 2);
    EXPECT_TRUE(captura.contiene("(yr) != NULL"));
}

TEST(Recintos, TheEndOfDataTestOfStreamsLooksWithoutConsuming)
{
    FILE* f = std::tmpfile();
    // The answer must already be CIERTO before any read; feof turns true only after a read has met
    // the end.
    EXPECT_EQ(bin_fin_datos(f), CIERTO);
    bin_graba_ushort(0x1234, f);
    std::rewind(f);
    EXPECT_EQ(bin_fin_datos(f), FALSO);
    // Reading the complete number back shows that the test before it left both bytes in the
    // stream.
    EXPECT_EQ(bin_lee_ushort(f), 0x1234);
    EXPECT_EQ(bin_fin_datos(f), CIERTO);
    std::fclose(f);
    // A null stream counts as having no data left, so a loop that reads until the end stops at
    // once.
    EXPECT_EQ(bin_fin_datos(nullptr), CIERTO);
}

}  // namespace
