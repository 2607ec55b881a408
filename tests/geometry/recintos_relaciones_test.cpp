// Polygon relations (point in polygon, holes, border mode, cuts, containment,
// overlap, self-intersection), glued edges, the interior point and distances,
// with the base layer's point operations they stand on.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "../../geometry/recintos_int.h"
#include "captura.h"
#include "listas.h"
#include "pointlib.h"
#include "ravostr.h"
#include "recintos.h"
#include "tolvano.h"

namespace {

// The element type name handed to the ConTipo list calls. Rec creates its lists and appends with
// it, and vertices() and elementos() read back with it, so the creating and reading sides have to
// keep the same text.
const char* const PUNTO = "struct punto_t";
// The tag expected on reports raised by the point-in-polygon checks; it is compared for equality
// with what the capture recorded.
const char* const ETIQUETA = "recintos.c (TOLVANO2.DLL)";
// The condition text expected in the report for a polygon of fewer than three vertices. It is
// matched as text, so rewording that condition in the library also means changing it here.
const char* const CORTO = "listas_longitud(rec, punto_t) >= 3";

using Vertices = std::vector<std::pair<double, double>>;

// A polygon (or list of points) owned by the test.
struct Rec {
    // Owned by this object. It is left public so that tests can name the raw list where the
    // implicit conversion does not apply, as in `{a.l, b.l, c.l}` or beside a null pointer.
    lista_t* l;
    // Builds a list of freshly created points in the order given. That order fixes which edge is
    // first and which one closes the polygon, and many expected values below depend on it.
    explicit Rec(const Vertices& v) : l(crealistaConTipo(PUNTO))
    {
        for (const auto& [x, y] : v)
            l_ins_colaConTipo(creapunto(x, y), l, PUNTO);
    }
    // Takes over a list returned by the library, such as the result of r_cortes. The list must own
    // its points: one that shares them with another list has to be released with l_borra_lista
    // instead, or the points would be freed twice.
    explicit Rec(lista_t* propia) : l(propia) {}
    ~Rec() { r_destruir(&l); }
    // A copy would hold the same pointer, and both destructors would destroy the same list.
    Rec(const Rec&) = delete;
    Rec& operator=(const Rec&) = delete;
    // Lends the list to a call without giving it up, and also lets a Rec initialise an element of
    // a `lista_t*` array. The borrowed pointer is valid only while the Rec lives.
    operator lista_t*() const { return l; }
};

// Copies the coordinates out in list order. Comparing two results is an exact comparison of
// doubles, so the tests that use it choose inputs whose results come out without rounding.
Vertices vertices(const lista_t* r)
{
    Vertices v;
    for (const nodo_t* n = l_primero_const(r); n != nullptr; n = l_siguiente_const(n, r)) {
        auto* p = static_cast<const punto_t*>(l_obtenerConTipo_const(n, r, PUNTO));
        v.emplace_back(p_x(p), p_y(p));
    }
    return v;
}

// Collects the addresses of the points rather than their values, which tells a list that shares
// points from one that holds equal copies.
std::vector<const void*> elementos(const lista_t* r)
{
    std::vector<const void*> v;
    for (const nodo_t* n = l_primero_const(r); n != nullptr; n = l_siguiente_const(n, r))
        v.push_back(l_obtenerConTipo_const(n, r, PUNTO));
    return v;
}

// The same closed polygon with its list starting at vertex k: TRIANGULO with k = 1 becomes (10,0),
// (0,10), (0,0). An empty input skips the loop, so the modulo is not evaluated with a zero size.
Vertices rotada(const Vertices& v, size_t k)
{
    Vertices r;
    for (size_t i = 0; i < v.size(); ++i)
        r.push_back(v[(i + k) % v.size()]);
    return r;
}

// Narrows each unit with a plain cast, which is enough for the digits and punctuation of the
// expected messages. A null pointer gives an empty string, so an absent message shows up as a
// failed comparison instead of a crash.
std::string ascii(const char16_t* s)
{
    std::string r;
    for (; s != nullptr && *s != 0; ++s)
        r += static_cast<char>(*s);
    return r;
}

// Reads the node's data pointer directly, without passing the type name as l_obtenerConTipo_const
// does, so the node must come from a list of points.
const punto_t* vertice(const nodo_t* n)
{
    return static_cast<const punto_t*>(n->dato);
}

// Turns a point into a pair so that EXPECT_EQ can compare and print both coordinates at once; the
// comparison is exact.
std::pair<double, double> xy(const punto_t& p)
{
    return {p.x, p.y};
}

// Listed from the lower left corner round by the lower right, so the edges come as bottom, right,
// top, and the closing one is the left side. The expected cut orders and nearest-edge ties rely on
// this sequence.
const Vertices CUADRADO = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
// Its slanted side is x + y = 10, which puts height 5 at x = 5; the tolerance cases sit just above
// and just below that point.
const Vertices TRIANGULO = {{0, 0}, {10, 0}, {0, 10}};
// Has vertices straight above and straight below its centre (5, 5), so a vertical ray from the
// centre leaves through a vertex and not through the inside of an edge.
const Vertices ROMBO = {{5, 0}, {10, 5}, {5, 10}, {0, 5}};

// The border mode is process-wide: every test that sets it puts it back.
class ModoEnArista : public ::testing::Test {
protected:
    // Runs even when an ASSERT has ended the test early, so a failing test cannot leave the mode
    // switched on for the ones after it.
    void TearDown() override { r_fija_en_arista(0); }
};

// ================================================= base-layer point operations

TEST(PuntosBase, ContainedInASegmentWithinOneMillionth)
{
    const punto_t a{0, 0}, b{10, 0};
    // The tolerance acts across the segment and also past its ends: 0.9e-6 above it and 0.9e-6
    // beyond x = 10 are accepted, while 2e-6 in either direction is refused.
    struct Caso {
        punto_t p;
        bool_t dentro;
    } casos[] = {
        {{5, 0}, CIERTO},        {{0, 0}, CIERTO},          {{10, 0}, CIERTO},
        {{5, 0.9e-6}, CIERTO},   {{5, -0.9e-6}, CIERTO},    {{5, 2e-6}, FALSO},
        {{10.0000009, 0}, CIERTO}, {{10.000002, 0}, FALSO}, {{-0.000002, 0}, FALSO},
        {{15, 0}, FALSO},  // on the line, beyond the segment
    };
    for (const auto& c : casos)
        EXPECT_EQ(p_contenido(&c.p, &a, &b), c.dentro) << c.p.x << ", " << c.p.y;
    // A segment whose ends coincide is that point.
    const punto_t casi_a{0.0000005, 0};
    // With no direction to project on, the plain distance to the point decides: 5e-7 is within the
    // tolerance, and 1e-5 below is not.
    EXPECT_EQ(p_contenido(&casi_a, &a, &a), CIERTO);
    const punto_t lejos{0.00001, 0};
    EXPECT_EQ(p_contenido(&lejos, &a, &a), FALSO);
}

TEST(PuntosBase, SegmentCuts)
{
    // The order of the ends matters in the collinear rows. Where the segments share a stretch, the
    // answer is the first common point travelling from a1 to a2, so reversing a moves it from
    // (0,0) to (10,0) although the shared stretch is the same.
    struct Caso {
        const char* que;
        punto_t a1, a2, b1, b2;
        bool corta;
        punto_t esperado;
    } casos[] = {
        {"crossing", {0, 0}, {10, 10}, {0, 10}, {10, 0}, true, {5, 5}},
        {"touch at an end of b", {0, 0}, {10, 0}, {5, 0}, {5, 5}, true, {5, 0}},
        {"touch at an end of a", {5, 5}, {5, 0}, {0, 0}, {10, 0}, true, {5, 0}},
        {"shared end", {0, 0}, {5, 5}, {5, 5}, {10, 0}, true, {5, 5}},
        {"end within 1e-6 of the other is that end", {0, 0}, {10, 0}, {5, 0.0000004}, {5, 5}, true,
         {5, 0.0000004}},
        {"a crossing within 1e-6 of an end snaps to it", {0, -1}, {0, 1}, {-1, 0.0000003}, {0.0000004, 0.0000003},
         true, {0.0000004, 0.0000003}},
        {"just apart", {0, 0}, {10, 0}, {5, 0.00001}, {5, 5}, false, {}},
        {"parallel", {0, 0}, {10, 0}, {0, 1}, {10, 1}, false, {}},
        {"lines cross beyond the segments", {0, 0}, {1, 1}, {0, 10}, {10, 0}, false, {}},
        {"along each other: first common point from a1", {-5, 0}, {15, 0}, {10, 0}, {0, 0}, true, {0, 0}},
        {"along each other from the other end", {15, 0}, {-5, 0}, {0, 0}, {10, 0}, true, {10, 0}},
        {"along each other: a1 on b", {2, 0}, {20, 0}, {0, 0}, {10, 0}, true, {2, 0}},
        {"collinear, apart", {0, 0}, {1, 0}, {2, 0}, {3, 0}, false, {}},
        {"a is a point on b", {3, 0}, {3, 0}, {0, 0}, {10, 0}, true, {3, 0}},
        {"a is a point off b", {3, 1}, {3, 1}, {0, 0}, {10, 0}, false, {}},
    };
    for (const auto& c : casos) {
        // Both entry points have to agree on the whole table. They need the same signature for the
        // braced list to deduce one pointer type.
        for (auto* f : {p_cortan, p_cortan_seguro}) {
            // The returned point belongs to the caller. It is released below also when it is null,
            // which is what a row without a cut gives.
            punto_t* p = f(&c.a1, &c.a2, &c.b1, &c.b2);
            ASSERT_EQ(p != nullptr, c.corta) << c.que;
            if (p != nullptr) {
                // The margin is far below the 1e-6 snapping distance, so it can tell a snapped
                // result from an unsnapped one. In the crossing that snaps, the exact intersection
                // is at x = 0 and the segment's end at x = 4e-7; only the end passes.
                EXPECT_NEAR(p->x, c.esperado.x, 1e-12) << c.que;
                EXPECT_NEAR(p->y, c.esperado.y, 1e-12) << c.que;
            }
            p_libera(&p);
        }
    }
}

TEST(PuntosBase, LineAgainstSegment)
{
    struct Caso {
        const char* que;
        punto_t a1, a2;
        // Non-zero makes a the endless line through a1 and a2; zero keeps it to the stretch
        // between them. recta_b does the same for b, independently.
        i32 recta_a;
        punto_t b1, b2;
        i32 recta_b;
        bool corta;
        punto_t esperado;
    } casos[] = {
        {"line beyond its points", {0, 0}, {1, 0}, 1, {5, -1}, {5, 1}, 0, true, {5, 0}},
        {"line behind its first point", {0, 0}, {1, 0}, 1, {-5, -1}, {-5, 1}, 0, true, {-5, 0}},
        {"the segment of the same points misses", {0, 0}, {1, 0}, 0, {5, -1}, {5, 1}, 0, false, {}},
        {"line misses a parallel segment", {0, 0}, {1, 0}, 1, {0, 1}, {5, 1}, 0, false, {}},
        {"segment on the line: first one along it", {0, 0}, {1, 0}, 1, {9, 0}, {4, 0}, 0, true, {4, 0}},
        {"line against line", {0, 0}, {1, 1}, 1, {0, 4}, {1, 3}, 1, true, {2, 2}},
        {"one line twice", {0, 0}, {1, 1}, 1, {5, 5}, {7, 7}, 1, true, {0, 0}},
        {"segment against a line", {5, -1}, {5, 1}, 0, {0, 0}, {1, 0}, 1, true, {5, 0}},
    };
    // Where a segment lies along a line, the line's direction picks the point: from (0,0) towards
    // (1,0) the segment (9,0)-(4,0) is first met at (4,0), although it is listed from its far end.
    for (const auto& c : casos) {
        punto_t* p = p_cortan_spec(&c.a1, &c.a2, c.recta_a, &c.b1, &c.b2, c.recta_b);
        ASSERT_EQ(p != nullptr, c.corta) << c.que;
        if (p != nullptr) {
            EXPECT_NEAR(p->x, c.esperado.x, 1e-12) << c.que;
            EXPECT_NEAR(p->y, c.esperado.y, 1e-12) << c.que;
        }
        p_libera(&p);
    }
}

// The values are chosen to be exact in binary, which allows plain equality: a quarter of the way
// from (1,2) to (5,10) is (1 + 1, 2 + 2) = (2,4), and the squared distance is 16 + 64 = 80.
TEST(PuntosBase, MidpointsPortionsDistancesAndOrderAlongALine)
{
    const punto_t a{1, 2}, b{5, 10};
    punto_t* m = p_centro(&a, &b);
    EXPECT_EQ(xy(*m), std::make_pair(3.0, 6.0));
    p_libera(&m);
    punto_t* q = p_porcion(&a, &b, 0.25);
    EXPECT_EQ(xy(*q), std::make_pair(2.0, 4.0));
    p_libera(&q);
    q = p_porcion(&a, &b, 0.0);
    EXPECT_EQ(xy(*q), xy(a));
    p_libera(&q);
    EXPECT_EQ(p_dist2(&a, &b), 80.0);
    punto_t c{0, 0};
    // The destination comes first and the source second.
    p_asignar(&c, &b);
    EXPECT_EQ(xy(c), xy(b));

    const punto_t o{0, 0}, x{1, 0};
    // Only the position along the line counts. On the x axis p3 projects to 3 and p4 to 4, so p3
    // comes first whatever their heights of 7 and -2; p3b is 5e-7 further along than p3.
    const punto_t p3{3, 7}, p4{4, -2}, p3b{3.0000005, 0};
    EXPECT_EQ(p_esta_antes_en_recta(&p3, &p4, &o, &x), CIERTO);
    EXPECT_EQ(p_esta_antes_en_recta(&p4, &p3, &o, &x), FALSO);
    EXPECT_EQ(p_esta_antes_en_recta(&p4, &p3, &x, &o), CIERTO);  // the other direction
    // Level within 1e-6: neither comes before the other.
    EXPECT_EQ(p_esta_antes_en_recta(&p3, &p3b, &o, &x), FALSO);
    EXPECT_EQ(p_esta_antes_en_recta(&p3b, &p3, &o, &x), FALSO);
    // No direction.
    EXPECT_EQ(p_esta_antes_en_recta(&p3, &p4, &o, &o), FALSO);
}

TEST(PuntosBase, ParameterAndDistanceAlongASegment)
{
    const punto_t a{0, 0}, b{10, 0};
    struct Caso {
        punto_t p;
        // t is the fraction of the way from a to b and is not clamped: x = 25 on a segment of
        // length 10 gives 2.5. d is the distance to the line with a sign, positive to the left of
        // the direction from a to b, so (5,-2) gives -2.
        double t, d;
    } casos[] = {
        {{0, 0}, 0.0, 0.0}, {{10, 3}, 1.0, 3.0}, {{5, -2}, 0.5, -2.0}, {{-5, 1}, -0.5, 1.0}, {{25, 0}, 2.5, 0.0},
    };
    for (const auto& c : casos) {
        // A value that no row expects, so a call that left the output unwritten would be noticed.
        double d = 99;
        EXPECT_DOUBLE_EQ(nousar_posicion_relativa_al_segmento(&c.p, &a, &b, &d, "m.c", 1), c.t);
        EXPECT_DOUBLE_EQ(d, c.d);
        EXPECT_DOUBLE_EQ(nousar_posicion_relativa_al_segmento(&c.p, &a, &b, nullptr, "m.c", 1), c.t);
    }
    const punto_t p{3, 4};
    double d = 0;
    // Equal ends give no direction to measure along: the fraction is 0 and the distance is the
    // plain one to the point, 5 for the offset (3,4).
    EXPECT_EQ(nousar_posicion_relativa_al_segmento(&p, &a, &a, &d, "m.c", 1), 0.0);
    EXPECT_EQ(d, 5.0);
}

TEST(PuntosBase, MissingPointsAreReportedAndGiveNeutralResults)
{
    const punto_t a{0, 0}, b{1, 1};
    CapturaInformes captura;
    EXPECT_EQ(p_contenido(nullptr, &a, &b), FALSO);
    EXPECT_EQ(p_cortan(&a, nullptr, &a, &b), nullptr);
    EXPECT_EQ(p_cortan_seguro(&a, &b, nullptr, &b), nullptr);
    EXPECT_EQ(p_cortan_spec(&a, &b, 1, &a, nullptr, 0), nullptr);
    EXPECT_EQ(p_centro(nullptr, &b), nullptr);
    EXPECT_EQ(p_porcion(&a, nullptr, 0.5), nullptr);
    EXPECT_EQ(p_dist2(nullptr, &b), 0.0);
    p_asignar(nullptr, &a);
    EXPECT_EQ(p_esta_antes_en_recta(&a, &b, nullptr, &b), FALSO);
    // Starts at a non-zero value to prove that the output is cleared when the point is null, not
    // merely left alone.
    double d = 7;
    EXPECT_EQ(nousar_posicion_relativa_al_segmento(nullptr, &a, &b, &d, "llamante.c", 42), 0.0);
    EXPECT_EQ(d, 0.0);
    // One report for each of the ten calls above, including p_asignar, which has no result to
    // check. A second report from a nested call would break the count.
    EXPECT_EQ(captura.cuenta(), 10u) << captura.resumen();
    EXPECT_TRUE(captura.contiene("(p) != NULL"));
    EXPECT_TRUE(captura.contiene("(a2) != NULL"));
    EXPECT_TRUE(captura.contiene("(b1) != NULL"));
    EXPECT_TRUE(captura.contiene("(b2) != NULL"));
    EXPECT_TRUE(captura.contiene("(destino) != NULL"));
    // The projection names the caller.
    EXPECT_EQ(captura.informes().back().etiqueta, "llamante.c");
    EXPECT_EQ(captura.informes().back().linea, 42);
}

// ================================================= point in polygon

TEST_F(ModoEnArista, PointInPolygonTable)
{
    struct Caso {
        const char* que;
        const Vertices* rec;
        punto_t p;
        // The answer has three values: 0 outside, 1 inside and 2 on the border. Callers that only
        // test for non-zero therefore count the border as inside.
        i32 esperado;
    } casos[] = {
        {"inside", &CUADRADO, {5, 5}, 1},
        {"right of it", &CUADRADO, {15, 5}, 0},
        {"above it", &CUADRADO, {5, 15}, 0},
        {"below it", &CUADRADO, {5, -5}, 0},
        {"on the top edge", &CUADRADO, {5, 10}, 2},
        {"on the bottom edge", &CUADRADO, {5, 0}, 2},
        {"inside a vertical edge", &CUADRADO, {10, 5}, 2},
        {"inside the left edge", &CUADRADO, {0, 5}, 2},
        {"a vertex", &CUADRADO, {10, 10}, 2},
        {"the first vertex", &CUADRADO, {0, 0}, 2},
        {"on the vertical line of a vertex, below it", &CUADRADO, {10, -3}, 0},
        {"less than 1e-5 above a slanted edge", &TRIANGULO, {5, 5.000005}, 2},
        {"more than 1e-5 above it", &TRIANGULO, {5, 5.00002}, 0},
        {"just below it", &TRIANGULO, {5, 4.999995}, 1},
        {"passes through the top vertex", &ROMBO, {5, 5}, 1},
        {"above the diamond", &ROMBO, {5, 12}, 0},
        {"on the diamond's vertical line, below it", &ROMBO, {5, -1}, 0},
    };
    // With the border mode off, the tolerance works from one side. The slanted edge passes x = 5
    // at height 5: a point 5e-6 above it is taken as border, whereas one 5e-6 below it is an
    // ordinary inside point, answer 1.
    for (const auto& c : casos) {
        Rec r(*c.rec);
        EXPECT_EQ(r_punto_dentro(&c.p, r), c.esperado) << c.que;
    }
}

TEST_F(ModoEnArista, VerticesOnTheRayCountByHowTheBorderMeetsIt)
{
    // Each polygon holds (5, 5); the ray up from it meets the border at a
    // vertex (or a vertical run of vertices) that it only touches, or passes
    // through. Every rotation of the vertex list must give the same answer, the
    // walk starting wherever the list does.
    struct Caso {
        const char* que;
        Vertices rec;
    } casos[] = {
        {"vertex touched from the left",
         {{0, 0}, {10, 0}, {10, 10}, {3, 10}, {5, 12}, {3, 14}, {0, 14}}},
        {"vertex touched from the right",
         {{0, 0}, {10, 0}, {10, 14}, {7, 14}, {5, 12}, {7, 10}, {0, 10}}},
        {"vertical run passed through", {{0, 0}, {10, 0}, {10, 10}, {5, 10}, {5, 14}, {0, 14}}},
        {"vertical run touched from the right",
         {{0, 0}, {10, 0}, {10, 10}, {5, 10}, {5, 14}, {8, 14}, {8, 20}, {0, 20}}},
        {"diamond", ROMBO},
    };
    // Parity explains the expected 1. In the run touched from the right, the border reaches x = 5
    // from the right at height 10 and leaves to the right at 14, which adds no crossing; the top
    // edge at height 20 adds one. In the run passed through, it arrives from the right and leaves
    // to the left, which is itself the one crossing.
    const punto_t p{5, 5};
    for (const auto& c : casos)
        for (size_t k = 0; k < c.rec.size(); ++k) {
            Rec r(rotada(c.rec, k));
            EXPECT_EQ(r_punto_dentro(&p, r), 1) << c.que << ", rotation " << k;
        }
    // Above the touched vertex the point is outside; on the vertical run it is on the border.
    Rec toque({{0, 0}, {10, 0}, {10, 10}, {3, 10}, {5, 12}, {3, 14}, {0, 14}});
    // One unit above the touched vertex (5,12), where the border has already turned back to the
    // left and nothing is left for the ray to meet.
    const punto_t encima{5, 13};
    EXPECT_EQ(r_punto_dentro(&encima, toque), 0);
    Rec tramo({{0, 0}, {10, 0}, {10, 10}, {5, 10}, {5, 14}, {0, 14}});
    const punto_t en_tramo{5, 12};
    EXPECT_EQ(r_punto_dentro(&en_tramo, tramo), 2);
}

TEST_F(ModoEnArista, BorderModeFindsPointsOnEdgesWithinOneMillionth)
{
    Rec r(CUADRADO);
    struct Caso {
        punto_t p;
        // The expected answer with the mode off and on. With it off, (10.0000005, 5) is outside
        // because its vertical ray passes beside the square, and (5, 9.9999995) is inside because
        // it lies under the top edge; with it on, both are within 1e-6 of an edge.
        i32 sin_modo, con_modo;
    } casos[] = {
        {{5, 9.9999995}, 1, 2},    // just inside the top edge
        {{10.0000005, 5}, 0, 2},   // just right of the right edge
        {{-0.0000005, -0.0000005}, 0, 2},  // next to a vertex
        {{5, 5}, 1, 1},
        {{15, 5}, 0, 0},
        {{5, 10}, 2, 2},
    };
    for (const auto& c : casos) {
        // Set again for every point, since the previous turn of the loop leaves the mode at 7.
        r_fija_en_arista(0);
        EXPECT_EQ(r_punto_dentro(&c.p, r), c.sin_modo) << c.p.x << ", " << c.p.y;
        r_fija_en_arista(1);
        EXPECT_EQ(r_punto_dentro(&c.p, r), c.con_modo) << c.p.x << ", " << c.p.y;
        r_fija_en_arista(7);  // any non-zero mode
        EXPECT_EQ(r_punto_dentro(&c.p, r), c.con_modo) << c.p.x << ", " << c.p.y;
    }
}

TEST_F(ModoEnArista, ZeroWidthPolygonGivesBorderOnItsEdgesAndReturns)
{
    // All the vertices share x = 5, so for a point on that line the whole border lies on the ray.
    // A walk that skipped vertices on the ray until it found one to the side would go round for
    // ever; this test also checks that the call ends.
    Rec vertical({{5, 0}, {5, 10}, {5, 3}});
    struct Caso {
        punto_t p;
        i32 esperado;
    } casos[] = {{{5, 4}, 2}, {{5, 10}, 2}, {{5, 0}, 2}, {{5, 12}, 0}, {{5, -1}, 0}, {{6, 4}, 0}};
    for (const auto& c : casos)
        EXPECT_EQ(r_punto_dentro(&c.p, vertical), c.esperado) << c.p.y;
    // A point off the line is also near it in the border mode.
    r_fija_en_arista(1);
    const punto_t casi{5.0000005, 4};
    EXPECT_EQ(r_punto_dentro(&casi, vertical), 2);
}

TEST_F(ModoEnArista, MissingOrShortPolygonsAndPointsAreReported)
{
    // The three faults are told apart by the text of their reports, as the result is 0 for each of
    // them, the same as for a point outside.
    CapturaInformes captura;
    const punto_t p{5, 5};
    EXPECT_EQ(r_punto_dentro(&p, nullptr), 0);
    EXPECT_TRUE(captura.contiene("rec != NULL"));
    Rec r(CUADRADO);
    EXPECT_EQ(r_punto_dentro(nullptr, r), 0);
    EXPECT_TRUE(captura.contiene("p != NULL"));
    Rec corto({{0, 0}, {10, 10}});
    EXPECT_EQ(r_punto_dentro(&p, corto), 0);
    EXPECT_TRUE(captura.contiene(CORTO));
    for (const auto& i : captura.informes())
        EXPECT_EQ(i.etiqueta, ETIQUETA);
}

TEST_F(ModoEnArista, PolygonWithHoles)
{
    Rec exterior(CUADRADO);
    Rec agujero({{4, 4}, {6, 4}, {6, 6}, {4, 6}});
    Rec pequeno({{1, 1}, {2, 2}});  // fewer than 3 vertices: passed over
    // The first entry is the outer polygon and the rest are holes. A null hole and one of fewer
    // than three vertices are skipped without a report; the empty capture below verifies that.
    lista_t* recs[] = {exterior, agujero, pequeno, nullptr};
    struct Caso {
        punto_t p;
        // Decides what the border of a hole means and is separate from the process-wide border
        // mode. With 0 the border belongs to the hole, so (4,5) gives 0; with 1 the point keeps
        // the answer of the outer polygon, 1.
        u16 modo;
        i32 esperado;
    } casos[] = {
        {{5, 5}, 0, 0},    // in the hole
        {{5, 5}, 1, 0},
        {{4, 5}, 0, 0},    // on the hole's border
        {{4, 5}, 1, 1},    // ... keeps the outer answer
        {{2, 2}, 0, 1},    // inside, away from the hole
        {{0, 5}, 0, 2},    // on the outer border
        {{0, 5}, 1, 2},
        {{20, 5}, 0, 0},
        {{1.5, 1.5}, 0, 1},  // on the short "hole"
    };
    CapturaInformes captura;
    for (const auto& c : casos)
        EXPECT_EQ(r_punto_dentro_contorno(&c.p, 4, recs, c.modo), c.esperado) << c.p.x << ", " << c.modo;
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
    // Only the outer polygon.
    const punto_t centro{5, 5};
    EXPECT_EQ(r_punto_dentro_contorno(&centro, 1, recs, 0), 1);
    // The border mode reaches the holes too.
    r_fija_en_arista(1);
    // 5e-7 to the left of the hole's left side. The border mode moves it onto the hole's border,
    // and from there the modo argument decides: 0 rejects it and 1 keeps the outer answer.
    const punto_t junto_al_agujero{3.9999995, 5};
    EXPECT_EQ(r_punto_dentro_contorno(&junto_al_agujero, 2, recs, 0), 0);
    EXPECT_EQ(r_punto_dentro_contorno(&junto_al_agujero, 2, recs, 1), 1);
}

TEST_F(ModoEnArista, PolygonWithHolesErrors)
{
    CapturaInformes captura;
    const punto_t p{5, 5};
    EXPECT_EQ(r_punto_dentro_contorno(&p, 1, nullptr, 0), 0);
    EXPECT_TRUE(captura.contiene("(recs) != NULL"));
    Rec exterior(CUADRADO);
    lista_t* recs[] = {exterior};
    // Clears the earlier reports so that the count below covers just the two calls with a size
    // that is not positive.
    captura.limpia();
    EXPECT_EQ(r_punto_dentro_contorno(&p, 0, recs, 0), 0);
    EXPECT_EQ(r_punto_dentro_contorno(&p, -3, recs, 0), 0);
    EXPECT_EQ(captura.cuenta("numRecs > 0"), 2u);
    captura.limpia();
    EXPECT_EQ(r_punto_dentro_contorno(nullptr, 1, recs, 0), 0);
    EXPECT_TRUE(captura.contiene("p != NULL"));
    // A null outer polygon is reported, unlike a null hole, because there is no answer to start
    // from.
    lista_t* sin_exterior[] = {nullptr};
    EXPECT_EQ(r_punto_dentro_contorno(&p, 1, sin_exterior, 0), 0);
    EXPECT_TRUE(captura.contiene("rec != NULL"));
}

// ================================================= cuts

TEST(Cortes, SegmentCutsComeInEdgeOrderWithEqualNeighboursMerged)
{
    Rec r(CUADRADO);
    struct Caso {
        const char* que;
        punto_t p, q;
        // Follows the order of the edges in the polygon, not the direction of travel from p to q,
        // which is why the first two rows expect the same list.
        Vertices cortes;
        bool_t corta;
    } casos[] = {
        // Edges in list order: the right edge second, the closing (left) edge last.
        {"through two sides", {-5, 5}, {15, 5}, {{10, 5}, {0, 5}}, CIERTO},
        {"the same, the other way", {15, 5}, {-5, 5}, {{10, 5}, {0, 5}}, CIERTO},
        // Each corner is found from both of its edges: (0,0), (10,10), (10,10), (0,0).
        {"through two corners", {-5, -5}, {15, 15}, {{10, 10}, {0, 0}}, CIERTO},
        {"from inside out", {5, 5}, {5, 20}, {{5, 10}}, CIERTO},
        {"ending on the border", {5, 5}, {10, 5}, {{10, 5}}, CIERTO},
        {"inside", {2, 2}, {8, 8}, {}, FALSO},
        {"outside", {20, 0}, {20, 10}, {}, FALSO},
        // Along the bottom edge: the first common point of each edge from p.
        {"along an edge", {-5, 0}, {15, 0}, {{10, 0}, {0, 0}}, CIERTO},
    };
    for (const auto& c : casos) {
        // The list comes with its own points, so a Rec can take it. Along the bottom edge the
        // edges yield (0,0), (10,0), nothing, (0,0); the first and last are neighbours in the
        // circular sense, the head is dropped, and (10,0), (0,0) remain.
        Rec cortes(r_cortes(&c.p, &c.q, r));
        EXPECT_EQ(vertices(cortes), c.cortes) << c.que;
        EXPECT_EQ(r_corta(&c.p, &c.q, r), c.corta) << c.que;
    }
}

TEST(Cortes, LineCuts)
{
    Rec r(CUADRADO);
    // Both points are inside the square, so the segment between them meets nothing, while the line
    // through them leaves by the right and left sides.
    const punto_t p{2, 5}, q{3, 5};
    Rec segmento(r_cortes(&p, &q, r));
    EXPECT_EQ(l_longitud(segmento), 0u);
    Rec recta(r_cortes_recta(&p, &q, r));
    EXPECT_EQ(vertices(recta), (Vertices{{10, 5}, {0, 5}}));
    const punto_t d1{4, 4}, d2{5, 5};
    Rec diagonal(r_cortes_recta(&d1, &d2, r));
    EXPECT_EQ(vertices(diagonal), (Vertices{{10, 10}, {0, 0}}));
    // The line x = 20 runs parallel to two sides and to the right of the square, so prolonging it
    // does not help.
    const punto_t f1{20, 0}, f2{20, 1};
    Rec fuera(r_cortes_recta(&f1, &f2, r));
    EXPECT_EQ(l_longitud(fuera), 0u);
}

TEST(Cortes, MissingArgumentsGiveEmptyListsAndFalse)
{
    CapturaInformes captura;
    Rec r(CUADRADO);
    const punto_t p{0, 0};
    Rec a(r_cortes(&p, nullptr, r));
    Rec b(r_cortes_recta(nullptr, &p, r));
    EXPECT_EQ(r_corta(nullptr, &p, r), FALSO);
    // Two reports from the list functions and one from r_corta: a null end is reported whichever
    // of the two it is.
    EXPECT_EQ(captura.cuenta("p && q"), 3u);
    Rec c(r_cortes(&p, &p, nullptr));
    EXPECT_EQ(r_corta(&p, &p, nullptr), FALSO);
    EXPECT_EQ(captura.cuenta("rec != NULL"), 2u);
    // A failed call still returns a list that the caller can measure and must destroy, not a null
    // pointer.
    for (lista_t* l : {a.l, b.l, c.l}) {
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l_longitud(l), 0u);
    }
}

TEST(Cortes, FilterMergesEqualNeighboursCircularly)
{
    // A point goes when it equals the one before it, and the head counts as the one after the
    // tail. In the first row the second (1,1) goes and so does the head (0,0), equal to the tail,
    // leaving (1,1), (0,0). A list of equal points keeps one.
    struct Caso {
        Vertices entrada, salida;
    } casos[] = {
        {{{0, 0}, {1, 1}, {1, 1}, {0, 0}}, {{1, 1}, {0, 0}}},
        {{{0, 0}, {1, 1}, {2, 2}}, {{0, 0}, {1, 1}, {2, 2}}},
        {{{3, 3}, {3, 3}}, {{3, 3}}},
        {{{3, 3}, {3, 3}, {3, 3}, {3, 3}}, {{3, 3}}},
        {{{3, 3}, {3, 3}, {3, 3}, {4, 4}}, {{3, 3}, {4, 4}}},
        {{{0, 0}, {1, 0}, {0, 0}}, {{1, 0}, {0, 0}}},
        {{{1, 0}, {1.0000005, 0}, {2, 0}}, {{1, 0}, {2, 0}}},  // equal within 1e-6
        {{{1, 0}, {2, 0}, {1, 0}, {2, 0}}, {{1, 0}, {2, 0}, {1, 0}, {2, 0}}},  // only neighbours
        {{{5, 5}}, {{5, 5}}},
        {{}, {}},
        {{{0, 0}, {0, 0}, {1, 1}, {1, 1}, {2, 2}, {2, 2}, {0, 0}}, {{1, 1}, {2, 2}, {0, 0}}},
    };
    for (const auto& c : casos) {
        Rec l(c.entrada);
        r_filtrar_lista(l);  // ASan checks that each removed point is freed once
        EXPECT_EQ(vertices(l), c.salida);
    }
    // A null list is accepted as nothing to do, without a report, unlike in the cut functions.
    CapturaInformes captura;
    r_filtrar_lista(nullptr);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(Cortes, OrderAlongALineSharesThePoints)
{
    Rec l({{10, 5}, {0, 5}, {5, 9}, {5, 1}, {-3, 0}});
    const punto_t a{0, 0}, b{1, 0};
    // The result has nodes of its own but points that still belong to l. It is therefore held as a
    // raw pointer and released with l_borra_lista; wrapping it in a Rec would free the points a
    // second time.
    lista_t* orden = r_ordenar_lista_puntos_segun_recta(l, &a, &b);
    // Level points ((5, 9) and (5, 1)) keep their order.
    EXPECT_EQ(vertices(orden), (Vertices{{-3, 0}, {0, 5}, {5, 9}, {5, 1}, {10, 5}}));
    const auto originales = elementos(l);
    const auto ordenados = elementos(orden);
    // Position 0 holds the very point that was last in the input, (-3,0), and position 4 the one
    // that was first, (10,5), which shows that the points are shared and not copied.
    EXPECT_EQ(ordenados[0], originales[4]);
    EXPECT_EQ(ordenados[4], originales[0]);
    l_borra_lista(&orden);

    // Reversing the line is not the same as reversing the result: (5,9) still precedes (5,1),
    // because points at the same level keep their input order in both directions.
    lista_t* inverso = r_ordenar_lista_puntos_segun_recta(l, &b, &a);
    EXPECT_EQ(vertices(inverso), (Vertices{{10, 5}, {5, 9}, {5, 1}, {0, 5}, {-3, 0}}));
    l_borra_lista(&inverso);

    CapturaInformes captura;
    lista_t* vacia = r_ordenar_lista_puntos_segun_recta(nullptr, &a, &b);
    lista_t* sin_punto = r_ordenar_lista_puntos_segun_recta(l, &a, nullptr);
    // One report for the null list and one for the null end of the line; both calls still return
    // an empty list to release.
    EXPECT_EQ(captura.cuenta(), 2u) << captura.resumen();
    EXPECT_EQ(l_longitud(vacia), 0u);
    EXPECT_EQ(l_longitud(sin_punto), 0u);
    l_borra_lista(&vacia);
    l_borra_lista(&sin_punto);
}

// ================================================= containment and overlap

TEST_F(ModoEnArista, ContainmentAndOverlap)
{
    const Vertices dentro = {{2, 2}, {4, 2}, {4, 4}, {2, 4}};
    const Vertices sale = {{8, 8}, {12, 8}, {12, 9}, {8, 9}};
    const Vertices tocando = {{0, 0}, {5, 0}, {5, 5}, {0, 5}};
    const Vertices lejos = {{20, 20}, {30, 20}, {30, 30}};
    const Vertices grande = {{-5, -5}, {15, -5}, {15, 15}, {-5, 15}};
    const Vertices vecino = {{10, 0}, {20, 0}, {20, 10}, {10, 10}};  // shares the right side
    // A U: its notch runs from (3, 3) up between x = 3 and x = 7.
    const Vertices u = {{0, 0}, {10, 0}, {10, 10}, {7, 10}, {7, 3}, {3, 3}, {3, 10}, {0, 10}};
    // Its four vertices lie inside the arms of the U, so checking vertices alone would call it
    // contained. Its long edges cross the notch walls at x = 3 and x = 7, and that is what must
    // refuse it.
    const Vertices puente = {{1, 7}, {9, 7}, {9, 8}, {1, 8}};  // across the notch
    const Vertices en_brazo = {{0, 0}, {3, 0}, {3, 10}, {0, 10}};  // the left arm, on the border
    struct Caso {
        const char* que;
        const Vertices *a, *b;
        // modo0 expects containment with no contact at the border, and modo1 allows contact, so a
        // polygon contains itself in mode 1 alone. solapan counts contact as overlap: two squares
        // that share just a side overlap.
        bool_t modo0, modo1, solapan;
    } casos[] = {
        {"strictly inside", &CUADRADO, &dentro, CIERTO, CIERTO, CIERTO},
        {"the other way", &dentro, &CUADRADO, FALSO, FALSO, CIERTO},
        {"a vertex outside", &CUADRADO, &sale, FALSO, FALSO, CIERTO},
        {"touching the border", &CUADRADO, &tocando, FALSO, CIERTO, CIERTO},
        {"itself", &CUADRADO, &CUADRADO, FALSO, CIERTO, CIERTO},
        {"apart", &CUADRADO, &lejos, FALSO, FALSO, FALSO},
        {"inside a bigger one", &grande, &CUADRADO, CIERTO, CIERTO, CIERTO},
        {"sharing a side", &CUADRADO, &vecino, FALSO, FALSO, CIERTO},
        {"vertices inside, edges across the notch", &u, &puente, FALSO, FALSO, CIERTO},
        {"an arm of the U", &u, &en_brazo, FALSO, CIERTO, CIERTO},
    };
    for (const auto& c : casos) {
        Rec a(*c.a), b(*c.b);
        EXPECT_EQ(r_contiene_rec(a, b, 0), c.modo0) << c.que;
        EXPECT_EQ(r_contiene_rec(a, b, 1), c.modo1) << c.que;
        EXPECT_EQ(r_se_solapan(a, b), c.solapan) << c.que;
        // Overlap must not depend on the order of the arguments, whereas containment does, as the
        // first two rows show.
        EXPECT_EQ(r_se_solapan(b, a), c.solapan) << c.que;
    }
}

TEST(Contencion, MissingOrShortPolygonsAreReportedForBoth)
{
    CapturaInformes captura;
    Rec a(CUADRADO);
    Rec corto({{1, 1}, {2, 2}});
    EXPECT_EQ(r_contiene_rec(nullptr, nullptr, 0), FALSO);
    // Both arguments are checked even when the first has already failed, hence two reports from a
    // single call.
    EXPECT_EQ(captura.cuenta("rec != NULL"), 2u);
    captura.limpia();
    EXPECT_EQ(r_se_solapan(a, nullptr), FALSO);
    EXPECT_EQ(r_se_solapan(nullptr, a), FALSO);
    EXPECT_EQ(captura.cuenta("rec != NULL"), 2u);
    captura.limpia();
    // Only the report matters here, so the result is left unchecked. The count of one shows that
    // the valid polygon adds no report of its own.
    r_contiene_rec(a, corto, 1);
    EXPECT_EQ(captura.cuenta(CORTO), 1u) << captura.resumen();
    // An empty polygon is not contained: it is reported and gives FALSO.
    Rec vacio(Vertices{});
    for (u16 modo : {0, 1}) {
        EXPECT_EQ(r_contiene_rec(a, vacio, modo), FALSO);
        EXPECT_EQ(r_se_solapan(a, vacio), FALSO);
    }
}

// ================================================= self-intersection

TEST(Autointerseccion, ChecksAndMessages)
{
    struct Caso {
        const char* que;
        Vertices rec;
        // The first answer is for r_chequea_rec, which refuses contact between non-adjacent edges
        // even at a vertex; the second is for the entry point that accepts contact at a vertex but
        // not a true crossing. A triangle has no non-adjacent edges, so even a flat one passes
        // both.
        bool_t sin_vertices, con_vertices;
        const char* mensaje;  // of the entry point that allows vertices; nullptr when valid
    } casos[] = {
        {"bow-tie", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, FALSO, FALSO, "(1, 1)"},
        {"triangle", {{0, 0}, {1, 0}, {0, 1}}, CIERTO, CIERTO, nullptr},
        {"a degenerate triangle passes", {{0, 0}, {1, 0}, {2, 0}}, CIERTO, CIERTO, nullptr},
        {"square", CUADRADO, CIERTO, CIERTO, nullptr},
        {"two vertices", {{0, 0}, {1, 1}}, FALSO, FALSO, "(< 3 puntos)"},
        {"none", {}, FALSO, FALSO, "(< 3 puntos)"},
        // Non-adjacent edges meeting at a vertex they both end at.
        {"figure eight at a vertex", {{0, 0}, {2, 1}, {4, 0}, {4, 2}, {2, 1}, {0, 2}}, FALSO, CIERTO, nullptr},
        // A vertex lying inside a non-adjacent edge.
        {"vertex on an edge", {{0, 0}, {4, 0}, {4, 4}, {2, 0}, {0, 4}}, FALSO, CIERTO, nullptr},
        {"a later edge crosses the first", {{0, 0}, {4, 4}, {4, 0}, {2.5, 0}, {2.5, 6}}, FALSO, FALSO,
         "(2.5, 2.5)"},
        {"cut with decimals", {{0, 0}, {3, 1}, {3, 0}, {0, 1}}, FALSO, FALSO, "(1.5, 0.5)"},
    };
    for (const auto& c : casos) {
        Rec r(c.rec);
        CapturaInformes captura;
        EXPECT_EQ(r_chequea_rec(r), c.sin_vertices) << c.que;
        // An arbitrary non-null value that must not be dereferenced. It proves that the call
        // writes the output in all cases, storing null for a valid polygon.
        char16_t* mensaje = reinterpret_cast<char16_t*>(1);
        EXPECT_EQ(r_chequea_rec_cortes_con_vertices_validos(r, &mensaje), c.con_vertices) << c.que;
        if (c.mensaje == nullptr)
            EXPECT_EQ(mensaje, nullptr) << c.que;
        else
            EXPECT_EQ(ascii(mensaje), c.mensaje) << c.que;
        // The message belongs to the caller. It is released after the comparison, and the release
        // is also called with null for the valid rows.
        widestr_nousar_destruye(&mensaje, "prueba", __LINE__);
        // The message is optional, and leaving it out must not change the answer.
        EXPECT_EQ(r_chequea_rec_cortes_con_vertices_validos(r, nullptr), c.con_vertices) << c.que;
        // A polygon that is too short or crosses itself is a normal negative answer, delivered by
        // the result and the message and not through a report.
        EXPECT_TRUE(captura.vacia()) << c.que << ": " << captura.resumen();
    }
}

TEST(Autointerseccion, TheFirstOffendingCutNamesTheMessage)
{
    // Edge i runs from vertex i to the next. The pairs are taken from the last
    // edge down, each against the edges below it from the nearest: edge 4
    // meets edge 2 at (1, 3) before it meets edge 0 at (3, 3), and before
    // edges 2 and 0 meet at (2, 2).
    Rec dos({{0, 0}, {4, 4}, {4, 0}, {0, 4}, {0, 3}, {6, 3}, {6, 6}, {-1, 6}});
    char16_t* mensaje = nullptr;
    EXPECT_EQ(r_chequea_rec_cortes_con_vertices_validos(dos, &mensaje), FALSO);
    // Copied before the release, as the check that follows needs the text after the buffer is
    // gone.
    std::string primero = ascii(mensaje);
    widestr_nousar_destruye(&mensaje, "prueba", __LINE__);
    EXPECT_EQ(primero, "(1, 3)");

    CapturaInformes captura;
    EXPECT_EQ(r_chequea_rec(nullptr), FALSO);
    EXPECT_EQ(r_chequea_rec_cortes_con_vertices_validos(nullptr, &mensaje), FALSO);
    EXPECT_EQ(captura.cuenta("rec != NULL"), 2u);
    // A null polygon is reported like a wrong argument and, in addition, gets the same message as
    // one with too few vertices, so there is still a text to release.
    EXPECT_EQ(ascii(mensaje), "(< 3 puntos)");
    widestr_nousar_destruye(&mensaje, "prueba", __LINE__);
}

// ================================================= glued edges

TEST(Pegados, FacingSidesOfTwoSquares)
{
    const Vertices a = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    struct Caso {
        // Also the gap to the first square, whose right side is at x = 1. The distance counts in
        // either direction: at 0.99 the squares overlap by 0.01 and are still glued, while at
        // 1.021 the gap passes the limit of 0.02.
        double x;  // where the second square starts
        bool_t pegados;
    } casos[] = {{1.0, CIERTO}, {1.01, CIERTO}, {1.019, CIERTO}, {1.021, FALSO}, {1.03, FALSO}, {0.99, CIERTO}};
    for (const auto& c : casos) {
        Rec r1(a);
        Rec r2({{c.x, 0}, {2, 0}, {2, 1}, {c.x, 1}});
        // Receives the glued pair: the ends of the first polygon's edge in 0 and 1, those of the
        // second's in 2 and 3. In the numbering used below, the closing edge is 0, so edge k ends
        // at the vertex with 0-based index k.
        punto_t salida[4] = {};
        EXPECT_EQ(r_recintos_tienen_segmentos_pegados(r1, r2, salida), c.pegados) << c.x;
        EXPECT_EQ(r_recintos_tienen_segmentos_pegados(r1, r2, nullptr), c.pegados) << c.x;
        if (c.pegados) {
            // Edge 2 of the first ((1,0) to (1,1)) against edge 0 of the second (its closing edge).
            EXPECT_EQ(xy(salida[0]), std::make_pair(1.0, 0.0));
            EXPECT_EQ(xy(salida[1]), std::make_pair(1.0, 1.0));
            EXPECT_EQ(xy(salida[2]), std::make_pair(c.x, 1.0));
            EXPECT_EQ(xy(salida[3]), std::make_pair(c.x, 0.0));
        }
    }
}

TEST(Pegados, ToleranceGrowsWithTheOverlap)
{
    // The edge (0,0)-(L,0) against the edge (L,d)-(0,d): overlap L, distance d.
    struct Caso {
        // The rows trace how the permitted distance grows. It is 0.001 at an overlap of 0.2, rises
        // by 0.095 per unit to 0.02 at 0.4, and stays there: at 0.5 the slope would give 0.0295,
        // yet 0.0201 is refused. Below an overlap of 0.2 even a distance of 0 does not glue.
        double solape, distancia;
        bool_t pegados;
    } casos[] = {
        {0.3, 0.01049, CIERTO}, {0.3, 0.01051, FALSO},  // 0.001 + 0.1 * 0.095
        {0.2, 0.001, CIERTO},  {0.2, 0.0011, FALSO},
        {0.19, 0.0, FALSO},     // too short
        {0.4, 0.0199, CIERTO}, {0.5, 0.02, CIERTO}, {0.5, 0.0201, FALSO},
    };
    for (const auto& c : casos) {
        // The first polygon hangs below the line and the second stands above it, so their vertical
        // sides share an x but at most touch end to end. The facing horizontal edges are the one
        // pair that can be glued.
        Rec r1({{0, 0}, {c.solape, 0}, {c.solape, -1}, {0, -1}});
        Rec r2({{0, c.distancia}, {0, 1}, {c.solape, 1}, {c.solape, c.distancia}});
        EXPECT_EQ(r_recintos_tienen_segmentos_pegados(r1, r2, nullptr), c.pegados)
            << c.solape << " " << c.distancia;
    }
}

// A triangle whose first edge crosses (0.21, 0) at the given angle, 0.42 long.
Vertices cruzada(double grados)
{
    // 0.21 is half the length, so the ends stand 0.21 * sin(angle) off the horizontal edge: 0.0172
    // at 4.7 degrees and 0.0194 at 5.3. Both are under the 0.02 limit, which leaves the angle as
    // the rule that refuses the second.
    const double c = 0.21 * std::cos(grados * M_PI / 180), s = 0.21 * std::sin(grados * M_PI / 180);
    return {{0.21 - c, -s}, {0.21 + c, s}, {0.21, 1}};
}

TEST(Pegados, PairRules)
{
    struct Caso {
        const char* que;
        Vertices a, b;
        bool_t pegados;
    } casos[] = {
        // One edge projects inside the other: glued without all ends counted.
        {"partly overlapping", {{0, 0}, {1, 0}, {1, -1}}, {{0.5, 0.01}, {1.5, 0.01}, {1.5, 1}}, CIERTO},
        {"one inside the other", {{0, 0}, {3, 0}, {3, -1}}, {{1, 0.01}, {2, 0.01}, {2, 1}}, CIERTO},
        // Edges of 0.42 crossing at their midpoints: their ends lie within 0.02
        // of the other edge up to about 5.7 degrees, but parallel means within 5.
        {"crossing at 4.7 degrees", {{0, 0}, {0.42, 0}, {0.42, -1}}, cruzada(4.7), CIERTO},
        {"crossing at 5.3 degrees", {{0, 0}, {0.42, 0}, {0.42, -1}}, cruzada(5.3), FALSO},
        {"crossing", {{0, 0}, {1, 0}, {1, -1}}, {{0.5, -0.5}, {0.5, 0.5}, {2, 0}}, FALSO},
        // The end (1.4, 0.023) projects beyond the first edge: its distance is not measured.
        {"spreading apart beyond the overlap", {{0, 0}, {1, 0}, {1, -1}}, {{0.5, 0.005}, {1.4, 0.023}, {1.4, 1}},
         CIERTO},
        // The overlap is measured on the clamped projections: 0.1 here.
        {"overlapping by 0.1 only", {{1, 0}, {0, 0}, {0, -1}}, {{0.9, 0.001}, {2, 0.001}, {2, 1}}, FALSO},
        {"end to end", {{0, 0}, {1, 0}, {1, -1}}, {{1, 0}, {2, 0}, {2, 1}}, FALSO},
    };
    for (const auto& c : casos) {
        Rec r1(c.a), r2(c.b);
        EXPECT_EQ(r_recintos_tienen_segmentos_pegados(r1, r2, nullptr), c.pegados) << c.que;
        // The search that tries the pairs one by one serves as the reference for the indexed one,
        // so every rule is required of both.
        EXPECT_EQ(recintos_segmentos_pegados_exhaustiva(r1, r2, nullptr), c.pegados) << c.que;
    }
}

TEST(Pegados, APolygonAgainstItself)
{
    struct Caso {
        const char* que;
        Vertices rec;
        bool_t pegados;
        // The ends of the two edges in the order in which the polygon visits them; left empty when
        // nothing is glued, as it is not compared then.
        Vertices salida;
    } casos[] = {
        {"square", CUADRADO, FALSO, {}},
        // A spike: edge 2 goes out to (10, 5), edge 3 comes straight back.
        {"spike", {{0, 0}, {5, 5}, {10, 5}, {5, 5.01}, {0, 10}}, CIERTO, {{5, 5}, {10, 5}, {10, 5}, {5, 5.01}}},
        {"straight continuation", {{0, 0}, {5, 0}, {10, 0}, {10, 10}}, FALSO, {}},
        // A thin slot: its two long sides face each other 0.01 apart.
        {"slot", {{0, 0}, {10, 0}, {10, 5}, {5, 5}, {5, 5.01}, {10, 5.01}, {10, 10}, {0, 10}}, CIERTO,
         {{10, 5}, {5, 5}, {5, 5.01}, {10, 5.01}}},
    };
    for (const auto& c : casos) {
        Rec r(c.rec);
        punto_t salida[4] = {};
        // A null second polygon means the first against itself. Adjacent edges take part: the
        // spike's two edges share (10,5) and overlap by 5 at a distance of 0.01 or less. A
        // straight continuation shares just one point, so its overlap is 0.
        EXPECT_EQ(r_recintos_tienen_segmentos_pegados(r, nullptr, salida), c.pegados) << c.que;
        if (c.pegados) {
            Vertices v;
            for (const auto& p : salida)
                v.push_back(xy(p));
            EXPECT_EQ(v, c.salida) << c.que;
        }
    }
}

// Random polygons with many nearly coincident edges: the indexed search must
// find the same first pair as trying every pair in order.
TEST(Pegados, TheIndexFindsTheSamePairAsTryingThemAll)
{
    // The fixed seed repeats the same rounds from run to run with a given standard library; the
    // distribution may draw other values with another library, so no round's answer is written
    // down.
    std::mt19937 azar(7);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    auto poligono = [&](size_t n, double escala, double origen) {
        Vertices v;
        for (size_t i = 0; i < n; ++i) {
            // A zigzag on a coarse grid, so that many edges are parallel and close.
            const double x = origen + std::floor(u(azar) * 6) * escala;
            // Drawn in a statement of its own so that x is taken from the generator before y; as
            // two arguments of one call the order would be unspecified.
            const double y = origen + std::floor(u(azar) * 6) * escala;
            v.emplace_back(x, y);
        }
        return v;
    };
    // Works on its own copy and moves each coordinate by up to half of cuanto either way. With
    // 0.05 that is 0.025, just past the 0.02 limit, so nearly coincident edges fall on both sides
    // of it.
    auto sacudido = [&](Vertices v, double cuanto) {
        for (auto& [x, y] : v) {
            x += (u(azar) - 0.5) * cuanto;
            y += (u(azar) - 0.5) * cuanto;
        }
        return v;
    };
    int pegados = 0;
    for (int ronda = 0; ronda < 400; ++ronda) {
        // Gives from 3 to 42 vertices, and the rounds go through all those sizes ten times.
        const size_t n = 3 + ronda % 40;
        // The finer grid spans at most 0.5 in each direction, which yields many edges around the
        // minimum overlap of 0.2.
        const double escala = ronda % 3 == 0 ? 0.1 : 0.5;
        const double origen = ronda % 5 == 0 ? 1e6 : 0.0;  // far from the origin too
        Vertices v1 = poligono(n, escala, origen);
        // Even rounds shake the first polygon itself, so that edges nearly coincide; odd rounds
        // take a new one. The copy is made before a NaN may be put in v1, so the NaN does not
        // spread to v2.
        Vertices v2 = sacudido(ronda % 2 == 0 ? v1 : poligono(n, escala, origen), 0.05);
        if (ronda % 17 == 0)
            v2[0].first = std::numeric_limits<double>::infinity();
        if (ronda % 19 == 0)
            v1[1].second = std::numeric_limits<double>::quiet_NaN();
        Rec r1(v1), r2(v2);
        // Each round compares two polygons and then the first with itself. The cast gives both
        // elements the same type, which the braced list needs to deduce one.
        for (lista_t* otro : {r2.l, static_cast<lista_t*>(nullptr)}) {
            punto_t s1[4] = {}, s2[4] = {};
            const bool_t a = r_recintos_tienen_segmentos_pegados(r1, otro, s1);
            const bool_t b = recintos_segmentos_pegados_exhaustiva(r1, otro, s2);
            // Fatal, because the pair below is worth comparing only if both searches agree that
            // there is one.
            ASSERT_EQ(a, b) << "round " << ronda;
            pegados += a;
            for (int i = 0; i < 4 && a; ++i)
                ASSERT_EQ(xy(s1[i]), xy(s2[i])) << "round " << ronda << " point " << i;
        }
    }
    // The rounds must exercise both answers.
    EXPECT_GT(pegados, 100);
    EXPECT_LT(pegados, 700);
}

TEST(Pegados, EdgesWithAnInfiniteEndAreSearchedLikeAnyOther)
{
    // No box holds such an edge, but the pair test may still glue it to an
    // edge of the other polygon: its end (0.5, 0.01) lies over the edge
    // (0,0)-(1,0) and its other end runs off past it.
    const double inf = std::numeric_limits<double>::infinity();
    Rec normal({{0, 0}, {1, 0}, {1, -1}});
    Rec infinito({{inf, 0}, {0.5, 0.01}, {0.5, 5}});
    struct Caso {
        lista_t *r1, *r2;
        // The first two rows hold the same polygons with different answers: the pair test depends
        // on the order of its arguments. The index must reproduce that too and cannot swap them
        // for convenience.
        bool_t pegados;
    } casos[] = {{infinito, normal, CIERTO}, {normal, infinito, FALSO}, {infinito, nullptr, FALSO}};
    for (const auto& c : casos) {
        punto_t s1[4] = {}, s2[4] = {};
        EXPECT_EQ(recintos_segmentos_pegados_exhaustiva(c.r1, c.r2, s2), c.pegados);
        EXPECT_EQ(r_recintos_tienen_segmentos_pegados(c.r1, c.r2, s1), c.pegados);
        // Compared also when nothing is glued: both searches must then leave the output in the
        // same state.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(xy(s1[i]), xy(s2[i]));
    }
}

TEST(Pegados, MissingAndDegeneratePolygons)
{
    CapturaInformes captura;
    Rec r(CUADRADO);
    // Only the first polygon is compulsory; a null second one has a meaning of its own, the
    // polygon against itself.
    EXPECT_EQ(r_recintos_tienen_segmentos_pegados(nullptr, r, nullptr), FALSO);
    EXPECT_TRUE(captura.contiene("rec1 != NULL"));
    captura.limpia();
    // Not guarded: short polygons are tried as they are, without reports.
    Rec vacio(Vertices{});
    Rec uno({{0, 0}});
    // Two vertices make an edge out and the closing edge back over the same stretch: overlap 1,
    // distance 0. That is enough to glue, although there is no area.
    Rec ida_y_vuelta({{0, 0}, {1, 0}});  // its two edges run along each other
    EXPECT_EQ(r_recintos_tienen_segmentos_pegados(vacio, r, nullptr), FALSO);
    EXPECT_EQ(r_recintos_tienen_segmentos_pegados(r, vacio, nullptr), FALSO);
    EXPECT_EQ(r_recintos_tienen_segmentos_pegados(uno, uno, nullptr), FALSO);
    EXPECT_EQ(r_recintos_tienen_segmentos_pegados(ida_y_vuelta, nullptr, nullptr), CIERTO);
    // Repeated vertices make edges of length 0, which glue to nothing.
    Rec repetidos({{0, 0}, {0, 0}, {1, 0}, {1, 0}, {1, 1}});
    EXPECT_EQ(r_recintos_tienen_segmentos_pegados(repetidos, nullptr, nullptr), FALSO);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

// ================================================= interior point

TEST_F(ModoEnArista, InteriorPointOfAPolygonWithHoles)
{
    Rec cuadrado(CUADRADO);
    Rec agujero({{4, 4}, {6, 4}, {6, 6}, {4, 6}});
    Rec casi_todo({{0.1, 0.1}, {9.9, 0.1}, {9.9, 9.9}, {0.1, 9.9}});
    Rec u({{0, 0}, {10, 0}, {10, 10}, {7, 10}, {7, 1}, {3, 1}, {3, 10}, {0, 10}});
    Rec recto({{5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});  // a straight corner first
    Rec casi_rodea({{1, 1}, {9.5, 1}, {9.5, 9.5}, {1, 9.5}});
    struct Caso {
        const char* que;
        std::vector<lista_t*> recs;
        // The corner points fit corner + f * (next - corner) + f/2 * (previous - corner), with f
        // going 1/2, 1/4, 1/8. For the corner (10,0) of the U, between (0,0) and (10,10), half
        // gives (10 - 2.5, 0 + 5) = (7.5, 5).
        std::pair<double, double> esperado;
    } casos[] = {
        {"the centroid", {cuadrado}, {5, 5}},
        // The centroid lies in the hole; the first corner, (0,0) between (0,10) and (10,0), gives (5, 2.5).
        {"a corner", {cuadrado, agujero}, {5, 2.5}},
        // The centroid (5, 4.72) and the first corner's point (5, 2.5) lie in
        // the notch of the U; the second corner, (10,0), gives (7.5, 5).
        {"a corner of a U", {u}, {7.5, 5}},
        // (5, 0) lies between its neighbours: passed over for (10, 0), which gives (8.75, 5).
        {"a straight corner is passed over", {recto, agujero}, {8.75, 5}},
        // The points at half and at a quarter of the corner's edges ((2.5, 1.25) ...)
        // lie in the hole, the one at an eighth, (1.25, 0.625), does not.
        {"ever closer to a corner", {cuadrado, casi_rodea}, {1.25, 0.625}},
        // Every corner point lies in the hole: the midpoint of (0,0) and (0.1,0.1).
        {"between the outer polygon and a hole", {cuadrado, casi_todo}, {0.05, 0.05}},
    };
    for (auto& c : casos) {
        CapturaInformes captura;
        // Starts outside all the polygons, with the flag set to failure, so a call that wrote
        // neither could not pass.
        punto_t p{-1, -1};
        bool_t error = CIERTO;
        r_obtener_un_punto_interior_del_contorno_bas(static_cast<i32>(c.recs.size()), c.recs.data(), &p, &error);
        EXPECT_EQ(error, FALSO) << c.que;
        EXPECT_NEAR(p.x, c.esperado.first, 1e-12) << c.que;
        EXPECT_NEAR(p.y, c.esperado.second, 1e-12) << c.que;
        // Checks the point independently of the expected coordinates: it must be in the outer
        // polygon and away from the holes, their borders included, as the mode is 0.
        EXPECT_NE(r_punto_dentro_contorno(&p, static_cast<i32>(c.recs.size()), c.recs.data(), 0), 0) << c.que;
        punto_t q{-1, -1};
        r_obtener_un_punto_interior_del_contorno(static_cast<i32>(c.recs.size()), c.recs.data(), &q);
        EXPECT_EQ(xy(q), xy(p)) << c.que;
        EXPECT_TRUE(captura.vacia()) << c.que << ": " << captura.resumen();
    }
}

TEST_F(ModoEnArista, NoInteriorPointIsAFailure)
{
    // A hole as large as the polygon leaves no inside.
    Rec cuadrado(CUADRADO);
    // Same vertices as the outer polygon, so whatever point is inside one is inside the other, and
    // the border of the hole is refused as well.
    Rec igual(CUADRADO);
    lista_t* recs[] = {cuadrado, igual};
    punto_t p{-1, -1};
    bool_t error = FALSO;
    CapturaInformes captura;
    r_obtener_un_punto_interior_del_contorno_bas(2, recs, &p, &error);
    EXPECT_EQ(error, CIERTO);
    // This variant tells the caller of the failure through the flag alone. The one called below
    // has no flag to return, so it turns the failure into a report.
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
    // The last candidate: the midpoint of the last outer and the last hole vertex.
    EXPECT_EQ(xy(p), std::make_pair(0.0, 10.0));
    r_obtener_un_punto_interior_del_contorno(2, recs, &p);
    EXPECT_EQ(captura.cuenta("hay_error_contorno == FALSO"), 1u) << captura.resumen();
}

TEST(PuntoInterior, MissingArgumentsAreReportedAsAFailure)
{
    Rec cuadrado(CUADRADO);
    lista_t* recs[] = {cuadrado};
    CapturaInformes captura;
    // Set back to FALSO before the calls that check the flag, because a CIERTO left by the
    // previous call would hide one that did not write it.
    bool_t error = FALSO;
    r_obtener_un_punto_interior_del_contorno_bas(1, recs, nullptr, &error);
    EXPECT_EQ(error, CIERTO);
    EXPECT_TRUE(captura.contiene("(p_interior) != NULL"));
    punto_t p{0, 0};
    // A null flag is reported but does not stop the search, so the centre is still stored; a null
    // output point, in contrast, makes the call fail.
    r_obtener_un_punto_interior_del_contorno_bas(1, recs, &p, nullptr);
    EXPECT_TRUE(captura.contiene("(hay_error_contorno) != NULL"));
    EXPECT_EQ(xy(p), std::make_pair(5.0, 5.0));  // still found
    error = FALSO;
    r_obtener_un_punto_interior_del_contorno_bas(1, nullptr, &p, &error);
    EXPECT_EQ(error, CIERTO);
    EXPECT_TRUE(captura.contiene("(recs) != NULL"));
    error = FALSO;
    r_obtener_un_punto_interior_del_contorno_bas(0, recs, &p, &error);
    EXPECT_EQ(error, CIERTO);
    EXPECT_TRUE(captura.contiene("numRecs > 0"));
    lista_t* sin_exterior[] = {nullptr};
    error = FALSO;
    r_obtener_un_punto_interior_del_contorno_bas(1, sin_exterior, &p, &error);
    EXPECT_EQ(error, CIERTO);
    EXPECT_TRUE(captura.contiene("rec != NULL"));
    Rec corto({{0, 0}, {1, 1}});
    lista_t* con_corto[] = {corto};
    error = FALSO;
    r_obtener_un_punto_interior_del_contorno_bas(1, con_corto, &p, &error);
    EXPECT_EQ(error, CIERTO);
    EXPECT_TRUE(captura.contiene(CORTO));
    captura.limpia();
    r_obtener_un_punto_interior_del_contorno(1, recs, nullptr);
    // One call leaves two reports: the null output itself, and then the failure it causes in the
    // search.
    EXPECT_TRUE(captura.contiene("(p_interior) != NULL"));
    EXPECT_TRUE(captura.contiene("hay_error_contorno == FALSO"));
}

// ================================================= distances

TEST(Distancias, ToASegmentAndToItsLine)
{
    const punto_t s1{0, 0}, s2{10, 0};
    struct Caso {
        punto_t p;
        // The three results are squared distances. For (15,5), beyond the end of the segment,
        // P_SEGMENTO has no foot on the segment and gives -1, the line gives 5 * 5 = 25, and
        // r_longitud measures to the nearest end, 25 + 25 = 50.
        double segmento, recta, longitud;
    } casos[] = {
        {{5, 5}, 25, 25, 25},
        {{15, 5}, -1, 25, 50},
        {{-3, 4}, -1, 16, 25},
        {{0, 3}, 9, 9, 9},    // over an end
        {{10, -2}, 4, 4, 4},
        {{7, 0}, 0, 0, 0},
    };
    for (const auto& c : casos) {
        EXPECT_DOUBLE_EQ(r_dist_a_seg(&c.p, &s1, &s2, P_SEGMENTO), c.segmento) << c.p.x;
        EXPECT_DOUBLE_EQ(r_dist_a_seg(&c.p, &s1, &s2, P_RECTA), c.recta) << c.p.x;
        EXPECT_DOUBLE_EQ(r_longitud(&c.p, &s1, &s2), c.longitud) << c.p.x;
        // Swapping the ends must not change the distance.
        EXPECT_DOUBLE_EQ(r_longitud(&c.p, &s2, &s1), c.longitud) << c.p.x;
    }
    // A segment of length 0: -1 in both modes, and the distance to its point.
    const punto_t p{3, 4};
    EXPECT_EQ(r_dist_a_seg(&p, &s1, &s1, P_SEGMENTO), -1.0);
    EXPECT_EQ(r_dist_a_seg(&p, &s1, &s1, P_RECTA), -1.0);
    EXPECT_EQ(r_longitud(&p, &s1, &s1), 25.0);
}

TEST(Distancias, NearestEdgeAndVertexWithTheirTies)
{
    Rec r(CUADRADO);
    // l_nodo_num counts from 1, while the indices in the table count from 0; this vector
    // translates between them.
    const std::vector<const nodo_t*> nodos = {l_nodo_num(1, r), l_nodo_num(2, r), l_nodo_num(3, r),
                                              l_nodo_num(4, r)};
    struct Caso {
        punto_t p;
        // Squared, like the other distances: (12,5) is 2 from the right side, which gives 4, and
        // the nearest corner is at 4 + 25 = 29.
        double arista;
        int nodo_arista;  // 0-based vertex where the nearest edge starts
        double vertice;
        int nodo_vertice;
    } casos[] = {
        {{5, -1}, 1, 0, 26, 0},
        // (0,0) is as near the closing edge as the bottom edge: the closing edge wins.
        {{-1, -1}, 2, 3, 2, 0},
        {{9, 9}, 1, 2, 2, 2},    // the top and right edges tie: the top one, met first, wins
        {{5, 5}, 25, 3, 50, 0},  // four edges tie: the closing edge wins; the first vertex wins
        {{12, 5}, 4, 1, 29, 1},
    };
    // The ties fit an edge walk that starts at the closing edge and goes down towards the first
    // one, keeping the earlier on equality, and a vertex walk that goes from the first up.
    // Changing either direction, or the strictness of the comparison, would change the node
    // returned.
    for (const auto& c : casos) {
        nodo_t* nodo = nullptr;
        EXPECT_DOUBLE_EQ(r_arista_cercana_long(&c.p, r, &nodo), c.arista) << c.p.x << ", " << c.p.y;
        EXPECT_EQ(nodo, nodos[c.nodo_arista]) << c.p.x << ", " << c.p.y;
        // The node is optional for the nearest edge, but r_punto_de_lista_cercano requires it and
        // gives -1 without it.
        EXPECT_DOUBLE_EQ(r_arista_cercana_long(&c.p, r, nullptr), c.arista);
        nodo = nullptr;
        EXPECT_DOUBLE_EQ(r_cercano_long(&c.p, r, &nodo), c.vertice) << c.p.x << ", " << c.p.y;
        EXPECT_EQ(nodo, nodos[c.nodo_vertice]) << c.p.x << ", " << c.p.y;
        nodo = nullptr;
        EXPECT_DOUBLE_EQ(r_punto_de_lista_cercano(&c.p, r, &nodo), c.vertice);
        EXPECT_EQ(nodo, nodos[c.nodo_vertice]);
    }
    // Equal points in a list: the first wins.
    Rec l({{3, 3}, {1, 1}, {1, 1}});
    const punto_t p{0, 0};
    nodo_t* nodo = nullptr;
    // (1,1) appears twice at a squared distance of 2; the second node of the list is returned, not
    // the third.
    EXPECT_EQ(r_punto_de_lista_cercano(&p, l, &nodo), 2.0);
    EXPECT_EQ(nodo, l_nodo_num(2, l));
    EXPECT_EQ(vertice(nodo)->x, 1.0);
}

TEST(Distancias, MissingArgumentsGiveMinusOne)
{
    Rec r(CUADRADO);
    // Vertices{} is written out because a bare {} could also stand for a null list pointer.
    Rec vacia(Vertices{});
    const punto_t p{1, 1};
    // One condition covers the null node, the null list, the null point and the empty list, so
    // these faults share the same text and the test can only count them.
    const char* const LISTA = "nodo != NULL && lpuntos != NULL && p != NULL && listas_longitud(lpuntos, punto_t)";
    CapturaInformes captura;
    EXPECT_EQ(r_dist_a_seg(nullptr, &p, &p, P_RECTA), -1.0);
    EXPECT_EQ(r_longitud(&p, nullptr, &p), -1.0);
    EXPECT_EQ(captura.cuenta("p && s1 && s2"), 2u);
    // 2 is neither of the two modes, and an unknown mode fails in the same way as a null point.
    EXPECT_EQ(r_dist_a_seg(&p, &p, &p, 2), -1.0);
    EXPECT_TRUE(captura.contiene("modo == P_SEGMENTO || modo == P_RECTA"));

    // Starts at a real node to show that a failed call resets the output to null and does not
    // leave an old node that could be taken for an answer.
    nodo_t* nodo = l_primero(r);
    EXPECT_EQ(r_arista_cercana_long(nullptr, r, &nodo), -1.0);
    EXPECT_EQ(nodo, nullptr);
    EXPECT_TRUE(captura.contiene("p != NULL"));
    EXPECT_EQ(r_arista_cercana_long(&p, nullptr, nullptr), -1.0);
    EXPECT_TRUE(captura.contiene("rec != NULL"));

    captura.limpia();
    nodo = l_primero(r);
    EXPECT_EQ(r_punto_de_lista_cercano(&p, vacia, &nodo), -1.0);
    EXPECT_EQ(nodo, nullptr);
    EXPECT_EQ(r_punto_de_lista_cercano(&p, r, nullptr), -1.0);
    EXPECT_EQ(r_punto_de_lista_cercano(&p, nullptr, &nodo), -1.0);
    EXPECT_EQ(r_punto_de_lista_cercano(nullptr, r, &nodo), -1.0);
    EXPECT_EQ(r_cercano_long(nullptr, r, &nodo), -1.0);
    // Four direct calls plus the one through r_cercano_long with a null point, which reports the
    // same condition. With a null polygon, however, r_cercano_long reports its own, as checked
    // next.
    EXPECT_EQ(captura.cuenta(LISTA), 5u) << captura.resumen();
    EXPECT_EQ(r_cercano_long(&p, nullptr, &nodo), -1.0);
    EXPECT_EQ(nodo, nullptr);
    EXPECT_TRUE(captura.contiene("rec != NULL"));
}

}  // namespace
