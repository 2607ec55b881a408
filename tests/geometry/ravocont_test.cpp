/*
 * Checks the contour geometry from the bottom up and then the layers under it. Vertex lists feed
 * the point-in-polygon kernel directly through a callback, or fill a Contorno, whose box and
 * orientation lp_calcula_minimax must set before the point, relation and intersection functions
 * read them. Relations notice a crossing only at shared vertices, so lp_intersecta_dos_contornos
 * has to insert the mutual cuts first. Reports go to a capture object that lives for one case, and
 * the tests compare their conditions as exact texts. The sink, the crash-report attachment, TMPDIR
 * and the last recorded failure are process-wide, so whoever changes them puts them back.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "captura.h"
#include "directorio_prueba.h"
#include "ravocont.h"
#include "../../geometry/ravocont_int.h"
#include "ravomath.h"
#include "ravomem.h"
#include "rvassert.h"

namespace {

// The label that reports from the contour module must carry, compared literally with the captured
// one.
const char* const ETIQUETA = "ravocont.c (TOLVANO2.DLL)";
// The tables use 0.0000005 and 0.000002 to stand on either side of this tolerance; changing it
// means changing those rows too.
constexpr double TOL = 1e-6;
const double NaN = std::numeric_limits<double>::quiet_NaN();

using Vertices = std::vector<std::pair<double, double>>;

// A polygon reached through the kernel's callback.
void dame_vertice(const void* poligono, u32 i, double* x, double* y)
{
    // The opaque pointer must be the address of a Vertices, and the index is not checked, so the
    // kernel may ask only for indices below the count it was given.
    const auto* v = static_cast<const Vertices*>(poligono);
    *x = (*v)[i].first;
    *y = (*v)[i].second;
}

// The answer is 0 for inside, 1 for outside and 2 for the border. With borde_es_interior the
// border answers 0 and the other two stay as they are.
i32 posicion(const Vertices& v, double x, double y, bool_t borde_es_interior = FALSO, double tolerancia = TOL)
{
    return lp_calcular_posicion_punto_en_poligono(x, y, &v, static_cast<u32>(v.size()), borde_es_interior,
                                                  tolerancia, dame_vertice);
}

// Same outline, opposite direction: a counter-clockwise list becomes a clockwise one.
Vertices invertidos(Vertices v)
{
    return Vertices(v.rbegin(), v.rend());
}

// A contour whose vertex array comes from the memory layer, as the
// intersection reallocates it; box and orientation computed unless asked not to.
class Contorno {
public:
    // Without calcula the box and orientation stay zero, as needed for an empty contour, which
    // lp_calcula_minimax would report. Vertices beyond the end of marcas get the mark 0.
    explicit Contorno(const Vertices& v, bool calcula = true, const std::vector<u8>& marcas = {})
    {
        c_.numPuntos = static_cast<i32>(v.size());
        // At least one record is allocated even for an empty list, so a contour without vertices
        // still has an array and is told apart from one whose array is missing.
        c_.puntos = static_cast<punto_contorno_t*>(
            ravospy_nousar_calloc(static_cast<u32>(v.empty() ? 1 : v.size()), sizeof(punto_contorno_t)));
        for (size_t i = 0; i < v.size(); ++i) {
            c_.puntos[i].x = v[i].first;
            c_.puntos[i].y = v[i].second;
            c_.puntos[i].atributo = i < marcas.size() ? marcas[i] : 0;
            // This value, the numbering from 1000 and the pointer to the contour itself mark the
            // vertices the test put in. comprueba_vertices uses them to tell originals from
            // inserted cuts and to see that they moved intact.
            c_.puntos[i].atributo_extra = 0x5A;
            c_.puntos[i].valor = 1000 + static_cast<i32>(i);
            c_.puntos[i].dato = &c_;
        }
        if (calcula)
            lp_calcula_minimax(&c_);
    }
    // Frees whatever c_.puntos holds at the end. A test that sets the field to null must put the
    // array back first, or the array is never released; a changed numPuntos does no harm here.
    ~Contorno()
    {
        void* p = c_.puntos;
        ravospy_nousar_free_pp(&p, sizeof(punto_contorno_t));
    }
    // A copy would share the vertex array and free it a second time.
    Contorno(const Contorno&) = delete;
    Contorno& operator=(const Contorno&) = delete;

    // Overloaded so that &k passes straight to the library as a contorno_t pointer. It does not
    // yield the address of the Contorno object.
    contorno_t* operator&() { return &c_; }
    contorno_t& c() { return c_; }
    Vertices vertices() const
    {
        Vertices v;
        // Reads numPuntos as it stands now, so vertices inserted by the intersection are included.
        // The unary plus copies each coordinate, so no reference is bound to a field of the
        // record.
        for (i32 i = 0; i < c_.numPuntos; ++i)
            v.push_back({+c_.puntos[i].x, +c_.puntos[i].y});
        return v;
    }

private:
    contorno_t c_{};
};

// Listed counter-clockwise, which gives the orientation 'P'; the tests get a hole, 'H', by
// reversing it.
const Vertices CUADRADO = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
const Vertices ROMBO = {{5, 0}, {10, 5}, {5, 10}, {0, 5}};
// The boundary crosses the vertical line x = 2 at the vertex (2, 1).
const Vertices MUESCA_CRUZA = {{0, 0}, {2, 1}, {4, 0}, {4, 8}, {0, 8}};
// The boundary only touches the vertical line x = 2 at the vertex (2, 4).
const Vertices MUESCA_TOCA = {{0, 0}, {4, 0}, {4, 8}, {0, 8}, {0, 5}, {2, 4}, {0, 3}};
// A step whose vertical edge (2, 0)-(2, 2) lies on the probe of x = 2.
const Vertices ESCALON = {{0, 0}, {2, 0}, {2, 2}, {4, 2}, {4, 6}, {0, 6}};
// Crosses itself at (5, 5); its vertices add up to no orientation.
const Vertices LAZO = {{0, 0}, {10, 10}, {10, 0}, {0, 10}};
// Crosses itself with a small counter-clockwise lobe at the left and a larger
// clockwise one at the right.
const Vertices LAZO_DESIGUAL = {{0, 0}, {10, 10}, {10, 0}, {0, 4}};

std::string texto_de(const Vertices& v)
{
    std::string s;
    for (const auto& p : v)
        s += "(" + std::to_string(p.first) + "," + std::to_string(p.second) + ")";
    return s;
}

}  // namespace

/* ==== The kernel ==== */

TEST(ContornosNucleo, PositionsOfThePolygonsOfReferenceInBothOrientations)
{
    struct Caso {
        const char* nombre;
        const Vertices* poligono;
        double x, y;
        i32 esperado;
    };
    // The kernel counts what the boundary does below the point on the vertical line through it. An
    // edge that runs right across the line counts +2 and one to the left -2, while an edge that
    // ends on the line counts half. For MUESCA_TOCA at (2, 6) the two edges at (2, 4) give +1 and
    // -1 and cancel, so only the bottom edge counts and the point is inside.
    const Caso casos[] = {
        {"square centre", &CUADRADO, 5, 5, 0},
        {"square, right of the box", &CUADRADO, 15, 5, 1},
        {"square, right edge", &CUADRADO, 10, 5, 2},
        {"square, corner", &CUADRADO, 0, 0, 2},
        {"square, bottom edge within the tolerance", &CUADRADO, 5, 0.0000005, 2},
        {"square, just below the bottom edge within the tolerance", &CUADRADO, 5, -0.0000005, 2},
        {"square, just inside beyond the tolerance", &CUADRADO, 5, 0.000002, 0},
        {"square, just outside beyond the tolerance", &CUADRADO, 10.000002, 5, 1},
        {"diamond centre, probe through two vertices", &ROMBO, 5, 5, 0},
        {"diamond, above", &ROMBO, 5, 12, 1},
        {"diamond, below", &ROMBO, 5, -0.5, 1},
        {"diamond, inside the box but outside", &ROMBO, 1, 1, 1},
        {"diamond, top vertex", &ROMBO, 5, 10, 2},
        {"crossing vertex above the point", &MUESCA_CRUZA, 2, 5, 0},
        {"crossing vertex, point below it", &MUESCA_CRUZA, 2, 0.5, 1},
        {"crossing vertex, the vertex itself", &MUESCA_CRUZA, 2, 1, 2},
        {"touching vertex below the point", &MUESCA_TOCA, 2, 6, 0},
        {"touching vertex, point left of the notch", &MUESCA_TOCA, 0.5, 4, 1},
        {"touching vertex, point just below it", &MUESCA_TOCA, 2, 3, 0},
        {"vertical edge on the probe below the point", &ESCALON, 2, 4, 0},
        {"point on the vertical edge", &ESCALON, 2, 1, 2},
        {"under the step", &ESCALON, 3, 1, 1},
    };
    for (const auto& c : casos) {
        // Reversing the polygon flips the sign of the counts and of the orientation together, so
        // the position must not change.
        for (const bool al_reves : {false, true}) {
            const Vertices v = al_reves ? invertidos(*c.poligono) : *c.poligono;
            CapturaInformes captura;
            EXPECT_EQ(posicion(v, c.x, c.y), c.esperado) << c.nombre << (al_reves ? " (reversed)" : "");
            EXPECT_EQ(posicion(v, c.x, c.y, CIERTO), c.esperado == 2 ? 0 : c.esperado)
                << c.nombre << (al_reves ? " (reversed)" : "") << ", border as interior";
            EXPECT_TRUE(captura.vacia()) << c.nombre << ": " << captura.resumen();
        }
    }
}

TEST(ContornosNucleo, TheBoxDecidesBeforeABorderFoundNearAnOuterCorner)
{
    // (-0.9e-6, 0.9e-6) along and across the edge (0,0)-(10,10), so within
    // the tolerance of it, but 1.27e-6 left of the corner (0, 0). That edge
    // is the first one visited in both polygons.
    const double px = -1.8e-6 / std::sqrt(2.0);
    // The leftmost vertex is (0, 0), so with the tolerance the box reaches only to -1e-6 and the
    // point at -1.27e-6 falls outside it.
    const Vertices sin_nada_a_la_izquierda = {{10, 10}, {10, -10}, {0, 0}};
    // The vertex that widens the box is the one right after the edge.
    const Vertices con_mas_a_la_izquierda = {{10, 10}, {-5, -10}, {0, 0}};
    CapturaInformes captura;
    // Outside wins with the border counted as interior too, although the point is within 1e-6 of
    // the line of the first edge.
    EXPECT_EQ(posicion(sin_nada_a_la_izquierda, px, 0), 1);
    EXPECT_EQ(posicion(sin_nada_a_la_izquierda, px, 0, CIERTO), 1);
    // The vertex at x = -5 widens the box past the point, so the border found at the first edge
    // now stands: 2, or 0 when it counts as interior.
    EXPECT_EQ(posicion(con_mas_a_la_izquierda, px, 0), 2);
    EXPECT_EQ(posicion(con_mas_a_la_izquierda, px, 0, CIERTO), 0);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(ContornosNucleo, TheToleranceArgumentWidensTheBorder)
{
    CapturaInformes captura;
    EXPECT_EQ(posicion(CUADRADO, 5, 0.05, FALSO, 0.1), 2);
    EXPECT_EQ(posicion(CUADRADO, 5, 0.05, CIERTO, 0.1), 0);
    // The box widens with the tolerance as well: 0.05 beyond the right edge is still border at
    // 0.1, while 0.2 beyond it is outside.
    EXPECT_EQ(posicion(CUADRADO, 10.05, 5, FALSO, 0.1), 2);
    EXPECT_EQ(posicion(CUADRADO, 10.2, 5, FALSO, 0.1), 1);
    EXPECT_EQ(posicion(CUADRADO, 5, 0.5, FALSO, 0.1), 0);
    // Tolerance 0: only what lies exactly on an edge.
    EXPECT_EQ(posicion(CUADRADO, 5, 1e-9, FALSO, 0.0), 0);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

namespace {

// Star-shaped polygon around (0, 0) with random radii: any vertical line
// meets it in many places, and its vertices fall at arbitrary abscissae.
Vertices estrella(std::mt19937_64& gen, int n)
{
    // The angles grow evenly, so the vertices run counter-clockwise, and radii of at least 3 keep
    // the outline clear of the centre. It never crosses itself, so the kernel's orientation check
    // stays quiet.
    std::uniform_real_distribution<double> radio(3.0, 10.0);
    Vertices v;
    for (int i = 0; i < n; ++i) {
        const double a = 2.0 * M_PI * i / n;
        const double r = radio(gen);
        v.emplace_back(r * std::cos(a), r * std::sin(a));
    }
    return v;
}

// Plain even-odd crossing test, for points clear of the boundary.
bool dentro_referencia(const Vertices& v, double x, double y)
{
    bool dentro = false;
    // j starts at the last vertex, so the closing edge is tested too.
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        const auto [xi, yi] = v[i];
        const auto [xj, yj] = v[j];
        // An end exactly at height y counts as below, so a vertex shared by two edges is not
        // counted twice. Horizontal edges fail the first comparison, which also keeps the division
        // from ever having a zero divisor. The probe is horizontal, unlike the kernel's vertical
        // one, so the two methods do not share their special cases.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
            dentro = !dentro;
    }
    return dentro;
}

double distancia_al_borde(const Vertices& v, double x, double y)
{
    double d = std::numeric_limits<double>::max();
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        const double ax = v[j].first, ay = v[j].second, bx = v[i].first, by = v[i].second;
        const double dx = bx - ax, dy = by - ay;
        // The foot of the perpendicular as a fraction of the edge. Clamping to 0 and 1 makes the
        // nearer end count when the foot falls outside the edge. The edge must have a length above
        // 0, as its square is the divisor.
        double t = ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy);
        t = std::clamp(t, 0.0, 1.0);
        d = std::min(d, std::hypot(x - ax - t * dx, y - ay - t * dy));
    }
    return d;
}

}  // namespace

TEST(ContornosNucleo, AgreesWithAPlainCrossingTestOnRandomPolygonsAndFindsTheirBorders)
{
    // A fixed seed, so a failure comes back with the same polygons on the next run.
    std::mt19937_64 gen(7);
    std::uniform_real_distribution<double> coord(-11.0, 11.0);
    std::uniform_real_distribution<double> fraccion(0.0, 1.0);
    CapturaInformes captura;
    for (int k = 0; k < 20; ++k) {
        // From 5 vertices up to 138.
        const Vertices ccw = estrella(gen, 5 + k * 7);
        for (const Vertices& v : {ccw, invertidos(ccw)}) {
            for (int q = 0; q < 300; ++q) {
                const double x = coord(gen);
                const double y = coord(gen);
                // The plain test knows no border, so points near one are left out; 1e-4 is a
                // hundred times the tolerance.
                if (distancia_al_borde(v, x, y) < 1e-4)
                    continue;
                ASSERT_EQ(posicion(v, x, y), dentro_referencia(v, x, y) ? 0 : 1)
                    << texto_de(v) << " at (" << x << ", " << y << ")";
            }
            // Points of the edges and the vertices themselves, also where a
            // probe runs through a vertex.
            for (size_t i = 0; i < v.size(); ++i) {
                const auto a = v[i];
                const auto b = v[(i + 1) % v.size()];
                // A random point of the edge is computed with rounding and may lie a little off
                // it; the tolerance must absorb that and still answer border.
                const double t = fraccion(gen);
                const double x = a.first + t * (b.first - a.first);
                const double y = a.second + t * (b.second - a.second);
                ASSERT_EQ(posicion(v, x, y), 2) << texto_de(v) << " edge " << i;
                ASSERT_EQ(posicion(v, a.first, a.second), 2) << texto_de(v) << " vertex " << i;
                // Directly under a vertex the vertical probe line runs exactly through it, a case
                // the random points above practically never hit.
                ASSERT_EQ(posicion(v, a.first, a.second - 0.01), dentro_referencia(v, a.first, a.second - 0.01) ? 0 : 1)
                    << texto_de(v) << " below vertex " << i;
            }
        }
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(ContornosNucleo, MissingPolygonFewVerticesOrMissingCallbackAreReportedAndOutside)
{
    const Vertices dos = {{0, 0}, {1, 1}};
    struct Caso {
        const char* nombre;
        const void* poligono;
        u32 n;
        GetPunto callback;
        std::vector<std::string> informes;
    };
    // The checks do not stop at the first failure: the last row must give three reports in the
    // order of the arguments. The table's callback reads through the polygon pointer, so a null
    // polygon has to be refused before any vertex is asked for.
    const Caso casos[] = {
        {"NULL polygon", nullptr, 4, dame_vertice, {"(poligono) != NULL"}},
        {"two vertices", &dos, 2, dame_vertice, {"numPuntos >= 3"}},
        {"no vertex", &dos, 0, dame_vertice, {"numPuntos >= 3"}},
        {"NULL callback", &CUADRADO, 4, nullptr, {"(GetPunto) != NULL"}},
        {"all at once", nullptr, 1, nullptr, {"(poligono) != NULL", "numPuntos >= 3", "(GetPunto) != NULL"}},
    };
    for (const auto& c : casos) {
        CapturaInformes captura;
        // The point lies on the segment of the two-vertex list and the border is asked for as
        // interior, so only the refusal explains an outside answer.
        EXPECT_EQ(lp_calcular_posicion_punto_en_poligono(0.5, 0.5, c.poligono, c.n, CIERTO, TOL, c.callback),
                  PUNTO_EXTERIOR)
            << c.nombre;
        // An ASSERT, because the loop below indexes the reports by the expected count.
        ASSERT_EQ(captura.cuenta(), c.informes.size()) << c.nombre << ": " << captura.resumen();
        for (size_t i = 0; i < c.informes.size(); ++i) {
            EXPECT_EQ(captura.informes()[i].condicion, c.informes[i]) << c.nombre;
            EXPECT_EQ(captura.informes()[i].etiqueta, ETIQUETA) << c.nombre;
        }
    }
}

TEST(ContornosNucleo, ACallbackThatWritesNothingGivesDefinedVertices)
{
    CapturaInformes captura;
    // A lambda without captures converts to the plain function pointer the kernel takes.
    const auto callado = [](const void*, u32, double*, double*) {};
    // Every vertex reads (0, 0): the box is a point, anything else lies outside it.
    EXPECT_EQ(lp_calcular_posicion_punto_en_poligono(1, 1, &CUADRADO, 4, FALSO, TOL, callado), 1);
    // Even the point on which all four vertices fall is outside: edges of length 0 give neither
    // border nor crossings.
    EXPECT_EQ(lp_calcular_posicion_punto_en_poligono(0, 0, &CUADRADO, 4, FALSO, TOL, callado), 1);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

/* ==== The dump of an inconsistent count ==== */

namespace {

// Records, for every report, the file attached to the crash reports at that moment.
class CapturaAdjuntos {
public:
    // Takes the place of the current report sink and keeps the old one for the destructor, so
    // objects of this kind must end in the reverse order of their creation.
    CapturaAdjuntos() { rvassert_pon_sumidero(&CapturaAdjuntos::sumidero, this, &anterior_, &dato_anterior_); }
    ~CapturaAdjuntos() { rvassert_pon_sumidero(anterior_, dato_anterior_, nullptr, nullptr); }
    // A copy would restore the former sink a second time, and its address is not the one
    // registered with the sink.
    CapturaAdjuntos(const CapturaAdjuntos&) = delete;
    CapturaAdjuntos& operator=(const CapturaAdjuntos&) = delete;

    struct Informe {
        std::string condicion;
        std::u16string adjunto;
        bool hay_adjunto;
    };
    std::vector<Informe> informes;

private:
    // Static, as the sink is a plain function pointer; the object arrives through dato.
    static void sumidero(const rvassert_informe_t* informe, void* dato)
    {
        auto* self = static_cast<CapturaAdjuntos*>(dato);
        // Read while the report is being handled, since the kernel puts the earlier attachment
        // back afterwards. The path may be null when nothing is attached.
        const char16_t* adjunto = rvassert_path_fichero_adicional_debug_crashreporter();
        self->informes.push_back(
            {informe->condicion, adjunto != nullptr ? std::u16string(adjunto) : std::u16string(), adjunto != nullptr});
    }
    rvassert_sumidero_t anterior_ = nullptr;
    void* dato_anterior_ = nullptr;
};

std::string utf8(const std::u16string& s)
{
    std::string r;
    for (char16_t c : s)
        r += static_cast<char>(c);  // the test paths are ASCII
    return r;
}

// Low byte first, whatever the order of the host: 0x0102 is added as 02 01. The 32-bit and double
// versions keep the same order.
void anade_u16(std::vector<unsigned char>& b, u16 v)
{
    b.push_back(static_cast<unsigned char>(v & 0xFF));
    b.push_back(static_cast<unsigned char>(v >> 8));
}

void anade_u32(std::vector<unsigned char>& b, u32 v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

void anade_double(std::vector<unsigned char>& b, double d)
{
    u64 bits;
    // The bits are copied unchanged into an integer, so the expected bytes are those of the double
    // itself and not of a conversion.
    std::memcpy(&bits, &d, sizeof bits);
    for (int i = 0; i < 8; ++i)
        b.push_back(static_cast<unsigned char>(bits >> (8 * i)));
}

// The temporary directory of the dumps points into a private test directory.
class VolcadoContorno : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* tmp = std::getenv("TMPDIR");
        // Remembered apart from the text, because an unset variable must be unset again and not
        // left as an empty one.
        habia_tmpdir_ = tmp != nullptr;
        // Copied into a string before setenv, which may invalidate the pointer that getenv
        // returned.
        if (habia_tmpdir_)
            tmpdir_anterior_ = tmp;
        ::setenv("TMPDIR", dir_.ruta().c_str(), 1);
        // The last failure outlives a test, so it is cleared for the checks that expect none.
        trapable_olvida_fallos();
    }
    void TearDown() override
    {
        if (habia_tmpdir_)
            ::setenv("TMPDIR", tmpdir_anterior_.c_str(), 1);
        else
            ::unsetenv("TMPDIR");
        // The attachment is global too. TheCrashReportAttachmentHandsBackThePreviousOne expects to
        // start with none.
        rvassert_set_path_fichero_adicional_debug_crashreporter(nullptr, nullptr);
    }
    // Must match the directory name the dump code builds: the temporary directory, then the prefix
    // with the effective user id.
    std::string directorio_volcado() const { return dir_.ruta() + "/tolvano2-" + std::to_string(::geteuid()); }
    std::string ruta_volcado() const { return directorio_volcado() + "/ravocont.deb"; }

    DirectorioPrueba dir_;

private:
    bool habia_tmpdir_ = false;
    std::string tmpdir_anterior_;
};

}  // namespace

TEST_F(VolcadoContorno, ASelfCrossingPolygonIsReportedWithItsInputDumpedAndAttached)
{
    // Later compared by address, not by text, so the very same pointer has to come back.
    const char16_t* previo = u"/previo/informe.txt";
    rvassert_set_path_fichero_adicional_debug_crashreporter(previo, nullptr);
    // This capture is needed instead of CapturaInformes, as the attachment has to be seen at the
    // moment of the report.
    CapturaAdjuntos captura;
    // Left lobe of the bow-tie: one crossing of +2 although the vertices
    // add up to no orientation, which expects -2.
    EXPECT_EQ(posicion(LAZO, 2, 5, CIERTO, 0.25), 0);
    ASSERT_EQ(captura.informes.size(), 1u);
    // At x = 2 only the edge from (0, 0) to (10, 10) lies below the point, at y = 2, and it runs
    // to the right.
    EXPECT_EQ(captura.informes[0].condicion, "numcortes_abajo == -2");
    EXPECT_EQ(utf8(captura.informes[0].adjunto), ruta_volcado());
    // The attachment that stood before is back.
    EXPECT_EQ(rvassert_path_fichero_adicional_debug_crashreporter(), previo);
    EXPECT_EQ(trapable_secciones_abiertas(), 0);
    EXPECT_EQ(trapable_ultimo_fallo(), nullptr);

    // The layout written out by hand: a 16-bit 0, the point, the border flag in 16 bits, the
    // tolerance, the vertex count in 32 bits and then the coordinate pairs. With four vertices
    // that makes 32 + 64 = 96 bytes.
    std::vector<unsigned char> esperado;
    anade_u16(esperado, 0);
    anade_double(esperado, 2.0);
    anade_double(esperado, 5.0);
    anade_u16(esperado, 1);
    anade_double(esperado, 0.25);
    anade_u32(esperado, 4);
    for (const auto& p : LAZO) {
        anade_double(esperado, p.first);
        anade_double(esperado, p.second);
    }
    EXPECT_EQ(DirectorioPrueba::lee_bytes(ruta_volcado()), esperado);

    // The next dump overwrites the file. Reversed, the larger lobe runs
    // counter-clockwise and the small one's crossing -2 is the odd one out.
    EXPECT_EQ(posicion(invertidos(LAZO_DESIGUAL), 1, 2), 0);
    // The same capture goes on, so the second report comes after the first one.
    ASSERT_EQ(captura.informes.size(), 2u);
    EXPECT_EQ(captura.informes[1].condicion, "numcortes_abajo == 2");
    const auto bytes = DirectorioPrueba::lee_bytes(ruta_volcado());
    // Again four vertices, hence the same length: the file was replaced and not appended to.
    ASSERT_EQ(bytes.size(), esperado.size());
    // Offset 18 is the low byte of the border flag, after the first 2 bytes and the two doubles of
    // the point.
    EXPECT_EQ(bytes[18], 0);  // border not as interior this time
}

TEST_F(VolcadoContorno, ACountThatAgreesWithTheOrientationIsNeitherReportedNorDumped)
{
    CapturaInformes captura;
    EXPECT_EQ(posicion(LAZO, 8, 5), 0);  // right lobe: -2, as no orientation expects
    EXPECT_EQ(posicion(LAZO, 5, 2), 1);  // below the crossing: 0
    // At x = 8 only the edge from (10, 0) to (0, 4) lies below the point, at y = 0.8. It runs left
    // and counts -2, which suits the clockwise orientation; reversed, both signs change together.
    EXPECT_EQ(posicion(LAZO_DESIGUAL, 8, 5), 0);
    EXPECT_EQ(posicion(invertidos(LAZO_DESIGUAL), 8, 5), 0);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
    // The fixture's directory is new for each test, so a dump found here could only come from the
    // calls above.
    EXPECT_FALSE(std::filesystem::exists(ruta_volcado()));
}

TEST_F(VolcadoContorno, ACountFailingOrientationAndParityGivesTwoDumpsAndTwoReports)
{
    // A vertex without a valid abscissa: the edge that reaches (5, 0) from the
    // left counts, the one that leaves it does not, so the count is odd.
    const Vertices corrupto = {{0, 0}, {5, 0}, {NaN, 0}, {10, 10}, {0, 10}};
    CapturaAdjuntos captura;
    // The count is 1, which is neither the expected -2 nor even, so both checks fail in turn and
    // the point is taken as outside.
    EXPECT_EQ(posicion(corrupto, 5, 5), 1);
    ASSERT_EQ(captura.informes.size(), 2u);
    EXPECT_EQ(captura.informes[0].condicion, "numcortes_abajo == -2");
    EXPECT_EQ(captura.informes[1].condicion, "numcortes_abajo % 2 == 0");
    // Each report has its own dump attached, though both go to the same path.
    for (const auto& i : captura.informes)
        EXPECT_EQ(utf8(i.adjunto), ruta_volcado());
    EXPECT_EQ(rvassert_path_fichero_adicional_debug_crashreporter(), nullptr);
    // 32 bytes of header and five vertices of 16, so 112: the size of one dump, although two were
    // written.
    EXPECT_EQ(DirectorioPrueba::lee_bytes(ruta_volcado()).size(), 2u + 8 + 8 + 2 + 8 + 4 + 5 * 16);
}

TEST_F(VolcadoContorno, ADumpThatCannotBeWrittenIsAbandonedWithoutTouchingTheResult)
{
    struct Caso {
        const char* nombre;
        void (*prepara)(const std::string& dir_volcado, const std::string& ruta, const std::string& fuera);
        const char* informe_base;
        const char* paso;
    };
    // Each row spoils a different step. informe_base is the report expected from the layer below,
    // and paso the name under which the protected section records the step that failed.
    const Caso casos[] = {
        {"temporary directory taken by a file",
         [](const std::string& dir, const std::string&, const std::string&) {
             // A plain file stands where the dump directory should be.
             DirectorioPrueba::escribe_texto(dir, "no soy un directorio");
         },
         "directorio temporal seguro", "ruta del volcado"},
        {"dump name planted as a link",
         [](const std::string& dir, const std::string& ruta, const std::string& fuera) {
             // The directory itself has to pass its check, hence permissions for the owner alone;
             // then the failure falls on the link at the dump's name.
             std::filesystem::create_directory(dir);
             std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
             DirectorioPrueba::escribe_texto(fuera, "ajeno");
             std::filesystem::create_symlink(fuera, ruta);
         },
         "fichero sin enlaces", "apertura del volcado"},
    };
    for (const auto& c : casos) {
        std::error_code ec;
        // The overload with an error code does not throw when there is nothing to remove, as in
        // the first round.
        std::filesystem::remove_all(directorio_volcado(), ec);
        const std::string fuera = dir_.fichero("ajeno.txt");
        c.prepara(directorio_volcado(), ruta_volcado(), fuera);
        const char16_t* previo = u"/previo/informe.txt";
        rvassert_set_path_fichero_adicional_debug_crashreporter(previo, nullptr);
        // Clears the failure of the previous row, so the step read further down belongs to this
        // one.
        trapable_olvida_fallos();
        CapturaInformes captura;
        // Same answer as with a dump that could be written: losing it must not alter the result.
        EXPECT_EQ(posicion(LAZO, 2, 5), 0) << c.nombre;
        EXPECT_TRUE(captura.contiene(c.informe_base)) << c.nombre << ": " << captura.resumen();
        EXPECT_EQ(captura.cuenta("numcortes_abajo == -2"), 1u) << c.nombre;
        // The earlier attachment must stand even though the dump was abandoned half way.
        EXPECT_EQ(rvassert_path_fichero_adicional_debug_crashreporter(), previo) << c.nombre;
        ASSERT_NE(trapable_ultimo_fallo(), nullptr) << c.nombre;
        EXPECT_STREQ(trapable_ultimo_fallo(), c.paso) << c.nombre;
        EXPECT_EQ(trapable_secciones_abiertas(), 0) << c.nombre;
        // Only the second row creates this file. Its text must be unchanged, which shows that the
        // dump did not write through the link.
        if (std::filesystem::exists(fuera)) {
            EXPECT_EQ(DirectorioPrueba::lee_texto(fuera), "ajeno") << c.nombre;
        }
        std::filesystem::remove_all(directorio_volcado(), ec);
    }
}

/* ==== Box and orientation ==== */

TEST(ContornosMinimax, BoxAndOrientationOfTheVertices)
{
    struct Caso {
        const char* nombre;
        Vertices v;
        double xmin, xmax, ymin, ymax;
        char sentido;
    };
    // Only a strictly positive area gives 'P'. Collinear vertices and a single vertex have area 0
    // and count as 'H'. The triangle off the origin has twice the area 4*5 - 1*2 = 18, so its
    // position does not disturb the sign.
    const Caso casos[] = {
        {"counter-clockwise square", CUADRADO, 0, 10, 0, 10, 'P'},
        {"clockwise square", invertidos(CUADRADO), 0, 10, 0, 10, 'H'},
        {"three collinear vertices", {{0, 0}, {1, 1}, {2, 2}}, 0, 2, 0, 2, 'H'},
        {"one vertex", {{3, -4}}, 3, 3, -4, -4, 'H'},
        {"notch, counter-clockwise", MUESCA_TOCA, 0, 4, 0, 8, 'P'},
        {"triangle off the origin", {{-5, 2}, {-1, 3}, {-3, 7}}, -5, -1, 2, 7, 'P'},
    };
    for (const auto& c : casos) {
        CapturaInformes captura;
        Contorno k(c.v);
        // Exact comparison is right here, as the limits of the box are coordinates copied from the
        // vertices.
        EXPECT_EQ(+k.c().xmin, c.xmin) << c.nombre;
        EXPECT_EQ(+k.c().xmax, c.xmax) << c.nombre;
        EXPECT_EQ(+k.c().ymin, c.ymin) << c.nombre;
        EXPECT_EQ(+k.c().ymax, c.ymax) << c.nombre;
        EXPECT_EQ(+k.c().sentido, c.sentido) << c.nombre;
        EXPECT_TRUE(captura.vacia()) << c.nombre << ": " << captura.resumen();
    }
}

TEST(ContornosMinimax, UnreadableContoursAreReportedAndLeftAsTheyWere)
{
    {
        CapturaInformes captura;
        lp_calcula_minimax(nullptr);
        ASSERT_EQ(captura.cuenta(), 1u);
        EXPECT_EQ(captura.informes()[0].condicion, "(contorno) != NULL");
    }
    struct Caso {
        const char* nombre;
        i32 numPuntos;
        bool sin_array;
        const char* informe;
    };
    // A count of zero and a negative one are refused by different conditions, so the two texts
    // differ.
    const Caso casos[] = {
        {"no vertex", 0, false, "contorno->numPuntos > 0"},
        {"negative count", -3, false, "contorno->numPuntos >= 0"},
        {"no vertex array", 4, true, "(contorno->puntos) != NULL"},
    };
    for (const auto& c : casos) {
        // Not computed on construction, so that the only call to lp_calcula_minimax is the one
        // under test.
        Contorno k(CUADRADO, false);
        k.c().numPuntos = c.numPuntos;
        punto_contorno_t* puntos = k.c().puntos;
        if (c.sin_array)
            k.c().puntos = nullptr;
        // 7 and 'X' are values the calculation would never give for this square; finding them
        // afterwards proves that nothing was written.
        k.c().xmin = 7;
        k.c().sentido = 'X';
        CapturaInformes captura;
        lp_calcula_minimax(&k);
        ASSERT_EQ(captura.cuenta(), 1u) << c.nombre << ": " << captura.resumen();
        EXPECT_EQ(captura.informes()[0].condicion, c.informe) << c.nombre;
        EXPECT_EQ(captura.informes()[0].etiqueta, ETIQUETA) << c.nombre;
        EXPECT_EQ(+k.c().xmin, 7) << c.nombre;
        EXPECT_EQ(+k.c().sentido, 'X') << c.nombre;
        // The destructor frees through this field, so the array goes back before the object ends.
        k.c().puntos = puntos;
    }
}

/* ==== Points against a contour ==== */

TEST(ContornosPunto, AnOuterContourHoldsItsInsideAndAHoleItsOutside)
{
    Contorno exterior(CUADRADO);
    Contorno hueco(invertidos(CUADRADO));
    ASSERT_EQ(+exterior.c().sentido, 'P');
    ASSERT_EQ(+hueco.c().sentido, 'H');
    struct Caso {
        const char* nombre;
        double x, y;
        bool_t exterior_con_borde, exterior_sin_borde, hueco_con_borde, hueco_sin_borde;
    };
    // On the border, a hole's region is its outside: the border belongs to the hole.
    const Caso casos[] = {
        {"inside", 5, 5, CIERTO, CIERTO, FALSO, FALSO},
        {"outside the box", 15, 5, FALSO, FALSO, CIERTO, CIERTO},
        {"on an edge", 10, 5, CIERTO, FALSO, FALSO, FALSO},
        {"on a corner", 10, 10, CIERTO, FALSO, FALSO, FALSO},
        {"within the tolerance of an edge", 5, 10.0000005, CIERTO, FALSO, FALSO, FALSO},
        {"just beyond the tolerance", 5, 10.000002, FALSO, FALSO, CIERTO, CIERTO},
    };
    CapturaInformes captura;
    for (const auto& c : casos) {
        // For 'P' the point must be inside, or on the border in the first function. For 'H' it
        // must be strictly outside in both, so the two hole columns agree in every row.
        EXPECT_EQ(lp_punto_interior_a_contorno(c.x, c.y, &exterior), c.exterior_con_borde) << c.nombre;
        EXPECT_EQ(lp_punto_interior_a_contorno_no_en_borde(c.x, c.y, &exterior), c.exterior_sin_borde) << c.nombre;
        EXPECT_EQ(lp_punto_interior_a_contorno(c.x, c.y, &hueco), c.hueco_con_borde) << c.nombre;
        EXPECT_EQ(lp_punto_interior_a_contorno_no_en_borde(c.x, c.y, &hueco), c.hueco_sin_borde) << c.nombre;
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(ContornosPunto, TheTestsReadTheStoredOrientationAndNeverRecomputeIt)
{
    Contorno k(CUADRADO);
    // The outline is still counter-clockwise; only the stored letter changes, and the answers
    // below turn round with it.
    k.c().sentido = 'H';  // stale on purpose
    CapturaInformes captura;
    EXPECT_EQ(lp_punto_interior_a_contorno(5, 5, &k), FALSO);
    EXPECT_EQ(lp_punto_interior_a_contorno(15, 5, &k), CIERTO);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
    // An orientation never computed is reported and read as 'P'.
    k.c().sentido = 0;
    EXPECT_EQ(lp_punto_interior_a_contorno(5, 5, &k), CIERTO);
    // The earlier calls left the capture empty, so this one report belongs to the unset
    // orientation.
    ASSERT_EQ(captura.cuenta(), 1u);
    EXPECT_EQ(captura.informes()[0].condicion, "contorno->sentido == 'P' || contorno->sentido == 'H'");
}

TEST(ContornosPunto, UnreadableContoursAreReportedAndHoldNoPoint)
{
    struct Caso {
        const char* nombre;
        i32 numPuntos;
        bool nulo, sin_array;
        const char* informe;
    };
    // One report per row: a count of -1 is already refused when the contour is checked and does
    // not reach the kernel's condition on three vertices.
    const Caso casos[] = {
        {"NULL contour", 4, true, false, "(contorno) != NULL"},
        {"two vertices", 2, false, false, "numPuntos >= 3"},
        {"negative count", -1, false, false, "contorno->numPuntos >= 0"},
        {"no vertex array", 4, false, true, "(contorno->puntos) != NULL"},
    };
    for (const auto& c : casos) {
        Contorno k(invertidos(CUADRADO));  // a hole: the "outside" answer must not turn into CIERTO
        punto_contorno_t* puntos = k.c().puntos;
        k.c().numPuntos = c.numPuntos;
        if (c.sin_array)
            k.c().puntos = nullptr;
        const contorno_t* argumento = c.nulo ? nullptr : &k;
        for (const bool con_borde : {true, false}) {
            CapturaInformes captura;
            // (15, 5) lies outside the square, so a readable hole would answer CIERTO; FALSO can
            // only come from the refusal.
            const bool_t r = con_borde ? lp_punto_interior_a_contorno(15, 5, argumento)
                                       : lp_punto_interior_a_contorno_no_en_borde(15, 5, argumento);
            EXPECT_EQ(r, FALSO) << c.nombre;
            ASSERT_EQ(captura.cuenta(), 1u) << c.nombre << ": " << captura.resumen();
            EXPECT_EQ(captura.informes()[0].condicion, c.informe) << c.nombre;
        }
        // Put back for the destructor. The spoilt count can stay, as freeing does not use it.
        k.c().puntos = puntos;
    }
}

TEST(ContornosPunto, TheContourCallbackWritesNothingForAVertexItDoesNotHave)
{
    Contorno k(CUADRADO);
    struct Caso {
        const char* nombre;
        const void* contorno;
        u32 indice;
        bool x_nula, y_nula;
        std::vector<std::string> informes;
        double x_esperada, y_esperada;
    };
    // Cast to int, 4000000000 is -294967296, which would pass the comparison the condition spells
    // out, so a negative result has to be refused too. A null output stops only its own
    // coordinate: vertex 1 is (10, 0), and the other value is still delivered.
    const Caso casos[] = {
        {"last vertex", &k, 3, false, false, {}, 0, 10},
        {"index past the count", &k, 4, false, false, {"(int)iPto < contorno->numPuntos"}, -1, -1},
        {"index beyond 32-bit int", &k, 4000000000u, false, false, {"(int)iPto < contorno->numPuntos"}, -1, -1},
        {"NULL contour", nullptr, 0, false, false, {"(contorno) != NULL"}, -1, -1},
        {"NULL x", &k, 1, true, false, {"(x) != NULL"}, -1, 0},
        {"NULL y", &k, 1, false, true, {"(y) != NULL"}, 10, -1},
    };
    for (const auto& c : casos) {
        CapturaInformes captura;
        // -1 is no coordinate of this square, so a variable still at -1 was not written.
        double x = -1;
        double y = -1;
        i_dame_punto_contorno(c.contorno, c.indice, c.x_nula ? nullptr : &x, c.y_nula ? nullptr : &y);
        EXPECT_EQ(x, c.x_esperada) << c.nombre;
        EXPECT_EQ(y, c.y_esperada) << c.nombre;
        ASSERT_EQ(captura.cuenta(), c.informes.size()) << c.nombre << ": " << captura.resumen();
        for (size_t i = 0; i < c.informes.size(); ++i)
            EXPECT_EQ(captura.informes()[i].condicion, c.informes[i]) << c.nombre;
    }
}

/* ==== Meeting at a shared vertex ==== */

namespace {

// The eight directions whose pseudo-angles are exactly 0 .. 7 (0 along +x,
// growing clockwise).
punto_contorno_t en_direccion(int d)
{
    static const double dx[8] = {1, 1, 0, -1, -1, -1, 0, 1};
    static const double dy[8] = {0, -1, -1, -1, 0, 1, 1, 1};
    punto_contorno_t p{};
    // The double remainder brings any integer into 0 to 7: 9 gives 1 and -1 gives 7. The rotations
    // below count on this when they pass 7. The factor 3 only keeps the vectors from having length
    // 1.
    p.x = 3.0 * dx[((d % 8) + 8) % 8];
    p.y = 3.0 * dy[((d % 8) + 8) % 8];
    return p;
}

std::string existe(const punto_contorno_t& p, const punto_contorno_t& aa, const punto_contorno_t& as,
                   const punto_contorno_t& ba, const punto_contorno_t& bs)
{
    // Each output starts as '?', so one that lp_existe does not write shows up in the returned
    // text.
    char o[4] = {'?', '?', '?', '?'};
    lp_existe(&p, &aa, &as, &ba, &bs, &o[0], &o[1], &o[2], &o[3]);
    return std::string(o, 4);
}

}  // namespace

TEST(ContornosExiste, EachConfigurationOfTheFourEdgesGivesItsRowInEveryRotation)
{
    struct Caso {
        int d1, d2, d3;  // directions of A after, B before, B after, counted from A before
        const char* esperado;
    };
    // Directions grow clockwise and A's previous vertex is at 0, so the sector runs from 0 to d1.
    // In {4, 2, 6} A passes straight through P, B arrives by 2, inside the sector, and leaves by
    // 6, outside it.
    const Caso casos[] = {
        {4, 0, 2, "SSSN"}, {4, 0, 4, "SSSS"}, {2, 0, 4, "SNSS"},                     // B arrives along A's previous edge
        {4, 2, 0, "NNNN"}, {6, 4, 2, "SSSS"}, {6, 2, 4, "SSNN"}, {6, 2, 2, "SSNN"},  // B arrives inside the sector
        {4, 2, 4, "SSNS"}, {4, 2, 6, "SNNS"},                                         //
        {4, 4, 0, "NNNN"}, {4, 4, 2, "NNNN"}, {4, 4, 6, "SNNS"}, {4, 4, 4, "SNNS"},  // B arrives along A's next edge
        {2, 4, 0, "NSSN"}, {4, 6, 2, "NSSN"}, {2, 4, 2, "NSSS"}, {2, 6, 4, "NNSS"},  // B arrives outside the sector
        {2, 4, 6, "SSSS"}, {2, 4, 4, "SSSS"},
    };
    const punto_contorno_t p{};
    CapturaInformes captura;
    for (const auto& c : casos) {
        // Adding the same turn to all four directions must change nothing. Eight turns carry each
        // configuration across the jump from 7 back to 0, where a plain comparison of angles would
        // fail.
        for (int giro = 0; giro < 8; ++giro) {
            EXPECT_EQ(existe(p, en_direccion(giro), en_direccion(giro + c.d1), en_direccion(giro + c.d2),
                             en_direccion(giro + c.d3)),
                      c.esperado)
                << "d1 " << c.d1 << " d2 " << c.d2 << " d3 " << c.d3 << " rotated by " << giro;
        }
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(ContornosExiste, MissingVerticesOrOutputsAreReported)
{
    const punto_contorno_t p{};
    const punto_contorno_t a = en_direccion(0);
    const punto_contorno_t b = en_direccion(4);
    {
        CapturaInformes captura;
        char o[4] = {'?', '?', '?', '?'};
        // Both missing vertices are reported, in the order of the arguments, and the four outputs
        // still get a defined value.
        lp_existe(&p, nullptr, &b, &a, nullptr, &o[0], &o[1], &o[2], &o[3]);
        EXPECT_EQ(std::string(o, 4), "NNNN");
        ASSERT_EQ(captura.cuenta(), 2u) << captura.resumen();
        EXPECT_EQ(captura.informes()[0].condicion, "(a_anterior) != NULL");
        EXPECT_EQ(captura.informes()[1].condicion, "(b_siguiente) != NULL");
    }
    {
        CapturaInformes captura;
        char o1 = '?', o3 = '?', o4 = '?';
        // A straight through P, B crossing it: d1 4, d2 6, d3 2, "NSSN".
        const punto_contorno_t abajo = en_direccion(6);
        const punto_contorno_t arriba = en_direccion(2);
        lp_existe(&p, &a, &b, &abajo, &arriba, &o1, nullptr, &o3, &o4);
        ASSERT_EQ(captura.cuenta(), 1u) << captura.resumen();
        EXPECT_EQ(captura.informes()[0].condicion, "(o2) != NULL");
        // The row for 4, 6, 2 is "NSSN"; without its second letter, whose output is missing, "NSN"
        // is left.
        EXPECT_EQ(std::string({o1, o3, o4}), "NSN");
    }
}

/* ==== Relations of two contours ==== */

namespace {

// Small enough for the exact corner (2, 2) to be the one vertex it shares with TOCA_ESQUINA and
// CRUZA_ESQUINA.
const Vertices CUADRADO2 = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
const Vertices TOCA_ESQUINA = {{2, 2}, {4, 2}, {4, 4}, {2, 4}};
// Shares the corner (2, 2) of CUADRADO2: arrives from (1, 1.5) inside it and leaves to (4, 2).
const Vertices CRUZA_ESQUINA = {{1, 1.5}, {2, 2}, {4, 2}, {4, 4}, {1, 4}};
const Vertices PEQUENO = {{2, 2}, {4, 2}, {4, 4}, {2, 4}};
// Inside CUADRADO, lying along part of its left edge.
const Vertices PEGADO_DENTRO = {{0, 2}, {4, 2}, {4, 4}, {0, 4}};
// Its box lies clear of the other contours', so a comparison of boxes alone can settle it.
const Vertices LEJANO = {{20, 20}, {22, 20}, {22, 22}, {20, 22}};
const Vertices GRANDE = {{-5, -5}, {15, -5}, {15, 15}, {-5, 15}};
// Half of CUADRADO, on its own vertices only.
const Vertices TRIANGULO = {{0, 0}, {10, 0}, {0, 10}};

}  // namespace

TEST(ContornosRelacion, NestedTouchingCrossingAndApartContours)
{
    struct Caso {
        const char* nombre;
        Vertices a, b;
        i32 con_sentidos, ignorando;
    };
    // With orientations, 2 means that the region of b lies within that of a, and 3 the reverse; a
    // hole's region is its outside, so two holes swap the codes. Ignoring orientations the numbers
    // are the other way round: 3 for b inside a and 2 for a inside b. 1 is a crossing and 0 the
    // rest, including overlapping contours that share no vertex. The same square twice fits both
    // directions and is read as a inside b.
    const Caso casos[] = {
        {"corners touching", CUADRADO2, TOCA_ESQUINA, 0, 0},
        {"crossing at a shared corner", CUADRADO2, CRUZA_ESQUINA, 1, 1},
        {"crossing at a shared corner, swapped", CRUZA_ESQUINA, CUADRADO2, 1, 1},
        {"small inside big, both 'P'", CUADRADO, PEQUENO, 2, 3},
        {"big around small, both 'P'", PEQUENO, CUADRADO, 3, 2},
        {"small inside big, both 'H'", invertidos(CUADRADO), invertidos(PEQUENO), 3, 3},
        {"big around small, both 'H'", invertidos(PEQUENO), invertidos(CUADRADO), 2, 2},
        {"hole inside an outer contour", CUADRADO, invertidos(PEQUENO), 0, 3},
        {"outer contour inside a hole", PEQUENO, invertidos(CUADRADO), 0, 2},
        {"inside, lying along the border", CUADRADO, PEGADO_DENTRO, 2, 3},
        {"boxes apart", CUADRADO, LEJANO, 0, 0},
        {"overlapping without a shared vertex", CUADRADO, {{5, 5}, {15, 5}, {15, 15}, {5, 15}}, 0, 0},
        {"the same square twice", CUADRADO, CUADRADO, 3, 2},
        {"inside, sharing a corner and two edges", CUADRADO, {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 2, 3},
        {"square around the triangle on its vertices", CUADRADO, TRIANGULO, 2, 3},
        // Read from the inner contour, the outer one leaves a shared edge
        // outside it: at a shared vertex that is a crossing.
        {"triangle on the vertices of the square", TRIANGULO, CUADRADO, 1, 1},
        {"side by side, sharing an edge", CUADRADO2, {{2, 0}, {4, 0}, {4, 2}, {2, 2}}, 1, 1},
        // The first on the right: its boxes' xmin meets the other's xmax.
        {"side by side, sharing an edge, the first on the right", {{2, 0}, {4, 0}, {4, 2}, {2, 2}}, CUADRADO2, 1, 1},
    };
    for (const auto& c : casos) {
        CapturaInformes captura;
        Contorno a(c.a);
        Contorno b(c.b);
        // The last argument 0 respects the stored orientations and 1 ignores them.
        EXPECT_EQ(lp_relaciona_contornos(&a, &b, 0), c.con_sentidos) << c.nombre;
        EXPECT_EQ(lp_relaciona_contornos(&a, &b, 1), c.ignorando) << c.nombre << ", ignoring orientations";
        EXPECT_TRUE(captura.vacia()) << c.nombre << ": " << captura.resumen();
    }
}

TEST(ContornosRelacion, ContoursThatCrossAreSeenOnceTheirCutPointsAreVertices)
{
    Contorno a(CUADRADO);
    Contorno b({{5, 5}, {15, 5}, {15, 15}, {5, 15}});
    CapturaInformes captura;
    // The squares overlap but have no common vertex yet, so the crossing goes unseen.
    EXPECT_EQ(lp_relaciona_contornos(&a, &b, 1), 0);
    // Gives both contours the vertices (10, 5) and (5, 10), where their edges cross.
    lp_intersecta_dos_contornos(&a, &b);
    EXPECT_EQ(lp_relaciona_contornos(&a, &b, 1), 1);
    EXPECT_EQ(lp_relaciona_contornos(&b, &a, 1), 1);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(ContornosRelacion, IntermediateContours)
{
    struct Caso {
        const char* nombre;
        Vertices a, b, c;
        i32 esperado;
    };
    // The first contour is intermediate when the second lies inside it and the third goes round it
    // or crosses it. Each row with 0 breaks just one of these two conditions.
    const Caso casos[] = {
        {"between a contour inside and one around", CUADRADO, PEQUENO, GRANDE, 1},
        {"the third crosses the first", CUADRADO2, {{0.5, 0.5}, {1, 0.5}, {1, 1}}, CRUZA_ESQUINA, 1},
        {"the third lies apart", CUADRADO, PEQUENO, LEJANO, 0},
        {"the third lies inside the first", CUADRADO, PEQUENO, PEQUENO, 0},
        {"the second is not inside", CUADRADO, GRANDE, GRANDE, 0},
    };
    for (const auto& c : casos) {
        CapturaInformes captura;
        Contorno a(c.a);
        Contorno b(c.b);
        Contorno k(c.c);
        EXPECT_EQ(lp_es_intermedio(&a, &b, &k), c.esperado) << c.nombre;
        EXPECT_TRUE(captura.vacia()) << c.nombre << ": " << captura.resumen();
    }
}

TEST(ContornosRelacion, MissingOrUnreadableContoursAreReportedAndApart)
{
    Contorno a(CUADRADO);
    Contorno roto(PEQUENO);
    punto_contorno_t* puntos = roto.c().puntos;
    // The count still says four vertices, so it is the missing array that must be noticed.
    roto.c().puntos = nullptr;
    {
        CapturaInformes captura;
        EXPECT_EQ(lp_relaciona_contornos(nullptr, &a, 1), 0);
        EXPECT_EQ(lp_relaciona_contornos(&a, nullptr, 1), 0);
        EXPECT_EQ(lp_relaciona_contornos(&a, &roto, 1), 0);
        EXPECT_EQ(lp_es_intermedio(&a, nullptr, nullptr), 0);
        EXPECT_EQ(lp_es_intermedio(&a, &roto, &a), 0);
        // Six reports from five calls: lp_es_intermedio with two null contours names both of them.
        const std::vector<std::string> esperados = {"(contorno_a) != NULL", "(contorno_b) != NULL",
                                                    "(contorno->puntos) != NULL", "(contorno_b) != NULL",
                                                    "(contorno_c) != NULL", "(contorno->puntos) != NULL"};
        ASSERT_EQ(captura.cuenta(), esperados.size()) << captura.resumen();
        for (size_t i = 0; i < esperados.size(); ++i)
            EXPECT_EQ(captura.informes()[i].condicion, esperados[i]);
    }
    roto.c().puntos = puntos;
}

/* ==== Mutual cut points ==== */

namespace {

struct VerticeEsperado {
    double x, y;
    u8 atributo;
    bool insertado;
};

void comprueba_vertices(Contorno& k, const std::vector<VerticeEsperado>& esperados, const char* nombre)
{
    // An ASSERT in a helper ends only the helper and not the test that called it.
    ASSERT_EQ(+k.c().numPuntos, static_cast<i32>(esperados.size())) << nombre << ": " << texto_de(k.vertices());
    // Counts the original vertices seen so far, since the inserted ones shift their indices.
    i32 original = 0;
    for (size_t i = 0; i < esperados.size(); ++i) {
        // A copy of the whole record, so the checks below work on a local value.
        const punto_contorno_t p = k.c().puntos[i];
        EXPECT_EQ(+p.x, esperados[i].x) << nombre << " vertex " << i;
        EXPECT_EQ(+p.y, esperados[i].y) << nombre << " vertex " << i;
        EXPECT_EQ(+p.atributo, esperados[i].atributo) << nombre << " vertex " << i;
        // An inserted cut has no data of its own, so valor is 0 and dato null. An original must
        // still carry the number, the mark and the pointer set by Contorno, in its old order.
        if (esperados[i].insertado) {
            EXPECT_EQ(+p.valor, 0) << nombre << " vertex " << i;
            EXPECT_EQ(+p.dato, nullptr) << nombre << " vertex " << i;
        } else {
            EXPECT_EQ(+p.valor, 1000 + original) << nombre << " vertex " << i;
            EXPECT_EQ(+p.atributo_extra, 0x5A) << nombre << " vertex " << i;
            EXPECT_EQ(+p.dato, static_cast<void*>(&k.c())) << nombre << " vertex " << i;
            ++original;
        }
    }
}

}  // namespace

TEST(ContornosInterseccion, TwoBarsCrossingLikeAPlusSignGetTheirFourCutsEach)
{
    Contorno horizontal({{0, 4}, {10, 4}, {10, 6}, {0, 6}}, true, {1, 2, 3, 4});
    Contorno vertical({{4, 0}, {6, 0}, {6, 10}, {4, 10}}, true, {11, 12, 13, 14});
    CapturaInformes captura;
    lp_intersecta_dos_contornos(&horizontal, &vertical);
    // A cut takes the mark of the vertex where its edge starts, and the cuts follow the direction
    // of the edge. On the top edge, which runs from x = 10 to 0, the cut at 6 therefore comes
    // before the one at 4.
    comprueba_vertices(horizontal,
                       {{0, 4, 1, false},
                        {4, 4, 1, true},
                        {6, 4, 1, true},
                        {10, 4, 2, false},
                        {10, 6, 3, false},
                        {6, 6, 3, true},
                        {4, 6, 3, true},
                        {0, 6, 4, false}},
                       "horizontal");
    comprueba_vertices(vertical,
                       {{4, 0, 11, false},
                        {6, 0, 12, false},
                        {6, 4, 12, true},
                        {6, 6, 12, true},
                        {6, 10, 13, false},
                        {4, 10, 14, false},
                        {4, 6, 14, true},
                        {4, 4, 14, true}},
                       "vertical");
    // The box and orientation were not touched, and a second pass finds nothing new.
    EXPECT_EQ(+horizontal.c().xmax, 10);
    EXPECT_EQ(+horizontal.c().sentido, 'P');
    // The cuts are now ends of the edges on both sides, and a shared end is no cut.
    lp_intersecta_dos_contornos(&horizontal, &vertical);
    EXPECT_EQ(+horizontal.c().numPuntos, 8);
    EXPECT_EQ(+vertical.c().numPuntos, 8);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(ContornosInterseccion, SharedVerticesOverlapsAndNearMissesOfAVertex)
{
    struct Caso {
        const char* nombre;
        Vertices c1, c2;
        Vertices esperado1, esperado2;
    };
    // A contour gains a vertex only where the other meets the middle of one of its edges. In the
    // overlap the long edge from (4, 0) to (4, 4) receives both ends of the short one, while the
    // short one lies between its own vertices and receives nothing.
    const Caso casos[] = {
        {"corners touching", CUADRADO2, TOCA_ESQUINA, CUADRADO2, TOCA_ESQUINA},
        {"apart", CUADRADO, LEJANO, CUADRADO, LEJANO},
        {"an edge along part of another",
         {{0, 0}, {4, 0}, {4, 4}, {0, 4}},
         {{4, 1}, {8, 1}, {8, 3}, {4, 3}},
         {{0, 0}, {4, 0}, {4, 1}, {4, 3}, {4, 4}, {0, 4}},
         {{4, 1}, {8, 1}, {8, 3}, {4, 3}}},
        {"a vertex on the other's edge",
         {{0, 0}, {4, 0}, {4, 4}, {0, 4}},
         {{4, 2}, {8, 0}, {8, 4}},
         {{0, 0}, {4, 0}, {4, 2}, {4, 4}, {0, 4}},
         {{4, 2}, {8, 0}, {8, 4}}},
        // The cutting edge passes 1e-7 off the corner (10, 10): that corner
        // itself is the cut, so the square gets no near-copy of it.
        {"an edge passing within the tolerance outside a corner",
         CUADRADO,
         {{5, 15.0000001}, {15, 5.0000001}, {15, 15}},
         CUADRADO,
         {{5, 15.0000001}, {10, 10}, {15, 5.0000001}, {15, 15}}},
        // Here both edges at the corner are properly cut, 1e-7 short of it.
        {"an edge cutting within the tolerance of a corner",
         CUADRADO,
         {{5, 14.9999999}, {15, 4.9999999}, {15, 15}},
         CUADRADO,
         {{5, 14.9999999}, {10, 10}, {15, 4.9999999}, {15, 15}}},
    };
    for (const auto& c : casos) {
        CapturaInformes captura;
        Contorno k1(c.c1);
        Contorno k2(c.c2);
        lp_intersecta_dos_contornos(&k1, &k2);
        // Compared without tolerance, so a near-copy such as (10, 9.9999999) in place of the
        // corner would fail.
        EXPECT_EQ(k1.vertices(), c.esperado1) << c.nombre << ": " << texto_de(k1.vertices());
        EXPECT_EQ(k2.vertices(), c.esperado2) << c.nombre << ": " << texto_de(k2.vertices());
        // A repeated call must leave both lists as they are; otherwise each pass would add
        // vertices.
        lp_intersecta_dos_contornos(&k1, &k2);
        EXPECT_EQ(k1.vertices(), c.esperado1) << c.nombre << ", second pass";
        EXPECT_EQ(k2.vertices(), c.esperado2) << c.nombre << ", second pass";
        EXPECT_TRUE(captura.vacia()) << c.nombre << ": " << captura.resumen();
    }
}

namespace {

// Every vertex of `original` is still there, in order.
bool es_subsecuencia(const Vertices& original, const Vertices& nuevo)
{
    // j is the number of originals already found. Taking the earliest match for each is enough to
    // decide whether all of them appear in order.
    size_t j = 0;
    for (const auto& p : nuevo)
        if (j < original.size() && p == original[j])
            ++j;
    return j == original.size();
}

}  // namespace

TEST(ContornosInterseccion, RandomContoursEndWithEveryCutOnBothAndNothingLeftToCut)
{
    std::mt19937_64 gen(11);
    std::uniform_real_distribution<double> desplaza(-6.0, 6.0);
    CapturaInformes captura;
    size_t insertados = 0;
    for (int k = 0; k < 30; ++k) {
        // 4 to 12 vertices here and 3 to 9 in the second, so the indices up to 2 used below exist
        // in both.
        const Vertices v1 = estrella(gen, 4 + k % 9);
        Vertices v2 = estrella(gen, 3 + k % 7);
        const double dx = desplaza(gen);
        const double dy = desplaza(gen);
        // A shift of up to 6 against radii of 3 to 10 leaves most room for partial overlaps.
        for (auto& p : v2)
            p = {p.first + dx, p.second + dy};
        // Some pairs share a vertex exactly, and some run along a common edge.
        if (k % 3 == 0)
            v2[0] = v1[0];
        if (k % 5 == 0) {
            // Places two vertices of v2 at one and three quarters of the edge between v1[1] and
            // v1[2], so an edge of v2 runs along it, up to rounding.
            v2[1] = {v1[1].first * 0.75 + v1[2].first * 0.25, v1[1].second * 0.75 + v1[2].second * 0.25};
            v2[2] = {v1[1].first * 0.25 + v1[2].first * 0.75, v1[1].second * 0.25 + v1[2].second * 0.75};
        }
        Contorno c1(v1);
        Contorno c2(v2);
        lp_intersecta_dos_contornos(&c1, &c2);
        const Vertices r1 = c1.vertices();
        const Vertices r2 = c2.vertices();
        insertados += r1.size() - v1.size() + r2.size() - v2.size();
        ASSERT_TRUE(es_subsecuencia(v1, r1)) << texto_de(r1);
        ASSERT_TRUE(es_subsecuencia(v2, r2)) << texto_de(r2);
        // Each contour received the cuts on its own edges: no edge pair still cuts.
        for (size_t i = 0; i < r1.size(); ++i) {
            // Tries every edge of one result against every edge of the other, independently of the
            // order in which the contours were cut.
            for (size_t j = 0; j < r2.size(); ++j) {
                segmento_corte s1{};
                s1.x1 = r1[i].first;
                s1.y1 = r1[i].second;
                s1.x2 = r1[(i + 1) % r1.size()].first;
                s1.y2 = r1[(i + 1) % r1.size()].second;
                segmento_corte s2{};
                s2.x1 = r2[j].first;
                s2.y1 = r2[j].second;
                s2.x2 = r2[(j + 1) % r2.size()].first;
                s2.y2 = r2[(j + 1) % r2.size()].second;
                mt_inter_segmentos(&s1, &s2);
                // mt_inter_segmentos does not count a shared end, so 0 on both records means that
                // wherever the contours meet there is a vertex on each.
                ASSERT_EQ(+s1.num_cortes, 0) << "pair " << k << " edges " << i << ", " << j;
                ASSERT_EQ(+s2.num_cortes, 0) << "pair " << k << " edges " << i << ", " << j;
            }
        }
        // Every inserted vertex lies on the other contour.
        for (const auto& p : r1) {
            // Exact equality finds the originals, as they are kept unchanged; whatever does not
            // match was inserted.
            if (std::find(v1.begin(), v1.end(), p) == v1.end()) {
                ASSERT_LT(distancia_al_borde(r2, p.first, p.second), 1e-6) << texto_de(r1);
            }
        }
        for (const auto& p : r2) {
            if (std::find(v2.begin(), v2.end(), p) == v2.end()) {
                ASSERT_LT(distancia_al_borde(r1, p.first, p.second), 1e-6) << texto_de(r2);
            }
        }
    }
    // Without this the test would also pass with pairs that never meet.
    EXPECT_GT(insertados, 100u);  // the pairs do cut each other
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(ContornosInterseccion, CoordinatesTooLargeForTheToleranceStopAtTheBoundOfCuts)
{
    // At 1e265 the cut of a split edge is never within 1e-6 of its ends: each
    // split would be cut again without end.
    const double H = 4.6351525177460857e+265;
    // With three and four vertices the bound named in the report is 2 * 3 * 4 = 24 cuts.
    const Vertices va = {{6, 7}, {7, 0.5}, {8, 7}};
    const Vertices vb = {{2, H}, {0.5, 0.5}, {H, 5}, {0.5, 4.5}};
    Contorno a(va);
    Contorno b(vb);
    CapturaInformes captura;
    lp_intersecta_dos_contornos(&a, &b);
    EXPECT_EQ(captura.cuenta("cortes <= 2 * numPuntos1 * numPuntos2"), 1u) << captura.resumen();
    // The bound is reported once and nothing else is.
    EXPECT_EQ(captura.cuenta(), 1u) << captura.resumen();
    // Each cut adds at most one vertex to a contour, which gives the limits 27 and 28.
    EXPECT_LE(+a.c().numPuntos, 3 + 2 * 3 * 4);
    EXPECT_LE(+b.c().numPuntos, 4 + 2 * 3 * 4);
    // Giving up half way must still leave the original vertices in place and in order.
    EXPECT_TRUE(es_subsecuencia(va, a.vertices())) << texto_de(a.vertices());
    EXPECT_TRUE(es_subsecuencia(vb, b.vertices())) << texto_de(b.vertices());
}

TEST(ContornosInterseccion, MissingUnreadableOrRepeatedContoursAreReportedAndLeftAlone)
{
    Contorno a(CUADRADO);
    Contorno b(PEQUENO);
    // Only the count is spoilt; the array keeps its four vertices.
    b.c().numPuntos = -2;
    CapturaInformes captura;
    lp_intersecta_dos_contornos(nullptr, &a);
    lp_intersecta_dos_contornos(&a, nullptr);
    // The same contour as both arguments is refused with a report of its own.
    lp_intersecta_dos_contornos(&a, &a);
    lp_intersecta_dos_contornos(&a, &b);
    const std::vector<std::string> esperados = {"(contorno1) != NULL", "(contorno2) != NULL",
                                                "contorno1 != contorno2", "contorno->numPuntos >= 0"};
    ASSERT_EQ(captura.cuenta(), esperados.size()) << captura.resumen();
    for (size_t i = 0; i < esperados.size(); ++i)
        EXPECT_EQ(captura.informes()[i].condicion, esperados[i]);
    // After four refused calls the valid contour is untouched, also in the last one, where only
    // its partner was unreadable.
    EXPECT_EQ(a.vertices(), CUADRADO);
    b.c().numPuntos = 4;
    // A contour without vertices meets nothing.
    Contorno vacio({}, false);
    lp_intersecta_dos_contornos(&a, &vacio);
    EXPECT_EQ(a.vertices(), CUADRADO);
    EXPECT_EQ(+vacio.c().numPuntos, 0);
}

/* ==== Base-layer operations the contours rely on ==== */

namespace {

// What one record says of its own segment: the number of cuts and up to two points.
struct Corte {
    i32 n;
    std::array<double, 4> puntos;  // xc1, yc1, xc2, yc2
};

// The marks 7 and 9 must survive the call, and num_cortes starts at -1 so that a result of 0 has
// really been written. The cut points start at 0, which is what the tables expect in unused
// places.
segmento_corte segmento(double x1, double y1, double x2, double y2)
{
    segmento_corte s{};
    s.x1 = x1;
    s.y1 = y1;
    s.x2 = x2;
    s.y2 = y2;
    s.atributo = 7;
    s.atributo_extra = 9;
    s.num_cortes = -1;
    return s;
}

Corte corte_de(const segmento_corte& s)
{
    return {s.num_cortes, {s.xc1, s.yc1, s.xc2, s.yc2}};
}

}  // namespace

TEST(ContornosBase, SegmentCutsAsEachRecordSeesThem)
{
    struct Caso {
        const char* nombre;
        std::array<double, 4> s1, s2;
        Corte esperado1, esperado2;
    };
    // Each record receives only the cuts in the middle of its own segment; one within the
    // tolerance of its ends is left out, hence the rows where the two sides differ. Two cuts are
    // ordered from the segment's first end. When an end of the other segment makes the cut, its
    // exact coordinates are taken: (5, 5e-7) and not the foot (5, 0).
    const Caso casos[] = {
        {"crossing", {0, 0, 10, 0}, {5, -5, 5, 5}, {1, {5, 0, 0, 0}}, {1, {5, 0, 0, 0}}},
        {"an end touching the other's middle", {0, 0, 10, 0}, {5, 0, 5, 5}, {1, {5, 0, 0, 0}}, {0, {0, 0, 0, 0}}},
        {"a shared end", {0, 0, 10, 0}, {10, 0, 10, 5}, {0, {0, 0, 0, 0}}, {0, {0, 0, 0, 0}}},
        {"one inside the other, reversed", {0, 0, 10, 0}, {8, 0, 2, 0}, {2, {2, 0, 8, 0}}, {0, {0, 0, 0, 0}}},
        {"overlapping halves", {0, 0, 10, 0}, {5, 0, 15, 0}, {1, {5, 0, 0, 0}}, {1, {10, 0, 0, 0}}},
        // From its own first end (12, 0): (10, 0) first, then (0, 0).
        {"covering the other, reversed", {0, 0, 10, 0}, {12, 0, -2, 0}, {0, {0, 0, 0, 0}}, {2, {10, 0, 0, 0}}},
        {"collinear end to end", {0, 0, 10, 0}, {10, 0, 20, 0}, {0, {0, 0, 0, 0}}, {0, {0, 0, 0, 0}}},
        {"parallel apart", {0, 0, 10, 0}, {0, 1, 10, 1}, {0, {0, 0, 0, 0}}, {0, {0, 0, 0, 0}}},
        {"lines crossing beyond the segments", {0, 0, 1, 0}, {5, -1, 5, 1}, {0, {0, 0, 0, 0}}, {0, {0, 0, 0, 0}}},
        {"an end within the tolerance off the middle",
         {0, 0, 10, 0},
         {5, 5e-7, 5, 5},
         {1, {5, 5e-7, 0, 0}},
         {0, {0, 0, 0, 0}}},
        {"crossing within the tolerance beyond an end",
         {0, 0, 10, 0},
         {10 + 5e-7, -1, 10 + 5e-7, 1},
         {0, {0, 0, 0, 0}},
         {1, {10, 0, 0, 0}}},
        {"a point segment on the other", {3, 0, 3, 0}, {0, 0, 10, 0}, {0, {0, 0, 0, 0}}, {1, {3, 0, 0, 0}}},
        {"a coordinate that is not a number", {0, 0, 10, 0}, {5, NaN, 5, 5}, {0, {0, 0, 0, 0}}, {0, {0, 0, 0, 0}}},
    };
    for (const auto& c : casos) {
        CapturaInformes captura;
        segmento_corte s1 = segmento(c.s1[0], c.s1[1], c.s1[2], c.s1[3]);
        segmento_corte s2 = segmento(c.s2[0], c.s2[1], c.s2[2], c.s2[3]);
        mt_inter_segmentos(&s1, &s2);
        const Corte r1 = corte_de(s1);
        const Corte r2 = corte_de(s2);
        EXPECT_EQ(r1.n, c.esperado1.n) << c.nombre;
        EXPECT_EQ(r2.n, c.esperado2.n) << c.nombre;
        for (int i = 0; i < 4; ++i) {
            // All four values are compared, so a point written into a place beyond the count would
            // be noticed.
            EXPECT_DOUBLE_EQ(r1.puntos[i], c.esperado1.puntos[i]) << c.nombre << " record 1, value " << i;
            EXPECT_DOUBLE_EQ(r2.puntos[i], c.esperado2.puntos[i]) << c.nombre << " record 2, value " << i;
        }
        EXPECT_EQ(+s1.atributo, 7) << c.nombre;
        EXPECT_EQ(+s2.atributo_extra, 9) << c.nombre;
        EXPECT_TRUE(captura.vacia()) << c.nombre << ": " << captura.resumen();
    }
}

TEST(ContornosBase, SegmentCutsOfAMissingRecordAreReported)
{
    CapturaInformes captura;
    segmento_corte s = segmento(0, 0, 1, 1);
    // The record that is present gets the answer 0 and does not keep its former count.
    mt_inter_segmentos(nullptr, &s);
    EXPECT_EQ(+s.num_cortes, 0);
    // Back to -1, so the second call has to write the 0 again by itself.
    s.num_cortes = -1;
    mt_inter_segmentos(&s, nullptr);
    EXPECT_EQ(+s.num_cortes, 0);
    mt_inter_segmentos(nullptr, nullptr);
    // One report from each of the first two calls and two from the last.
    ASSERT_EQ(captura.cuenta(), 4u);
    EXPECT_EQ(captura.informes()[0].condicion, "(segmento1) != NULL");
    EXPECT_EQ(captura.informes()[1].condicion, "(segmento2) != NULL");
}

TEST(ContornosBase, DistancesAlongAndAcrossASegment)
{
    struct Caso {
        const char* nombre;
        double px, py, ax, ay, bx, by;
        double longitud, tangente, normal, xpie, ypie;
    };
    // The tangent is measured from the first end and may be negative or exceed the length; the
    // normal is positive to the left. For (4, 4) against (0, 0)-(3, 4) they are (12 + 16) / 5 =
    // 5.6 and (12 - 16) / 5 = -0.8, with the foot at 5.6 * (0.6, 0.8). A segment of length 0 gives
    // the plain distance as normal and its own point as foot.
    const Caso casos[] = {
        {"left of the middle", 5, 3, 0, 0, 10, 0, 10, 5, 3, 5, 0},
        {"right, before the first end", -2, -1, 0, 0, 10, 0, 10, -2, -1, -2, 0},
        {"beyond the second end, slanted", 4, 4, 0, 0, 3, 4, 5, 5.6, -0.8, 3.36, 4.48},
        {"a segment of length 0", 4, 5, 1, 1, 1, 1, 0, 0, 5, 1, 1},
    };
    for (const auto& c : casos) {
        double l = -1, t = -1, n = -1, xp = -1, yp = -1;
        mt_distancias_tangente_y_normal_a_segmento(c.px, c.py, c.ax, c.ay, c.bx, c.by, &l, &t, &n, &xp, &yp);
        EXPECT_DOUBLE_EQ(l, c.longitud) << c.nombre;
        EXPECT_NEAR(t, c.tangente, 1e-12) << c.nombre;
        EXPECT_NEAR(n, c.normal, 1e-12) << c.nombre;
        EXPECT_NEAR(xp, c.xpie, 1e-12) << c.nombre;
        EXPECT_NEAR(yp, c.ypie, 1e-12) << c.nombre;
    }
    CapturaInformes captura;
    double t = 0;
    // Outputs that are not wanted may be null, without a report.
    mt_distancias_tangente_y_normal_a_segmento(1, 1, 0, 0, 2, 0, nullptr, &t, nullptr, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(t, 1);
    EXPECT_TRUE(captura.vacia());
}

TEST(ContornosBase, ThePseudoAngleOrdersDirectionsClockwiseWithPeriodEight)
{
    for (int d = 0; d < 8; ++d) {
        const punto_contorno_t p = en_direccion(d);
        // Exact equality holds for these eight directions, and the line below shows that neither
        // the origin nor the length matters.
        EXPECT_EQ(mt_lpDistancia(0, 0, p.x, p.y), d) << "direction " << d;
        EXPECT_EQ(mt_lpDistancia(1, 1, 1 + 4 * p.x, 1 + 4 * p.y), d) << "direction " << d << ", longer";
    }
    // Two equal points have no direction and give 0.
    EXPECT_EQ(mt_lpDistancia(2, 3, 2, 3), 0);
    // Below the first value, which is 0, so that the strict comparison holds from the first step.
    double anterior = -1;
    for (int k = 0; k < 3600; ++k) {
        const double a = 2.0 * M_PI * k / 3600;
        // The minus sign makes the angle grow clockwise, as the pseudo-angle does; one full turn
        // must then rise strictly and stay below 8.
        const double v = mt_lpDistancia(0, 0, std::cos(a), -std::sin(a));
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 8.0);
        ASSERT_GT(v, anterior) << "step " << k;
        anterior = v;
    }
    // A hair short of +x the value stays in range.
    EXPECT_LT(mt_lpDistancia(0, 0, 1, 1e-300), 8.0);
}

TEST(ContornosBase, ProtectedSectionsNestRecordTheirFailureAndRestoreTheDepth)
{
    trapable_olvida_fallos();
    i32 fuera = -1;
    trapable_t* s1 = trapable_nousar_try_catch_INI(0, &fuera);
    // Opening a section hands back the depth that stood before it, 0 here and 1 for the nested
    // one. The closing call needs that number to restore the depth.
    EXPECT_EQ(fuera, 0);
    i32 dentro = -1;
    trapable_t* s2 = trapable_nousar_try_catch_INI(0, &dentro);
    EXPECT_EQ(dentro, 1);
    EXPECT_EQ(trapable_secciones_abiertas(), 2);
    const trapable_fallo_t fallo{"paso de prueba"};
    // The filter only decides that the handler should run and keeps the failure in the section;
    // the ERROR call is what makes it the last failure.
    EXPECT_EQ(trapable_nousar_ChequeaExcepcion(s2, &fallo), TRAPABLE_EJECUTA_MANEJADOR);
    EXPECT_EQ(trapable_ultimo_fallo(), nullptr);  // recorded by the handler, not the filter
    trapable_nousar_try_catch_ERROR(s2);
    EXPECT_STREQ(trapable_ultimo_fallo(), "paso de prueba");
    // The inner section closes first and its pointer is set to null. The recorded failure stays
    // until trapable_olvida_fallos clears it.
    trapable_nousar_try_catch_END(&s2, 0, dentro);
    EXPECT_EQ(s2, nullptr);
    EXPECT_EQ(trapable_secciones_abiertas(), 1);
    trapable_nousar_try_catch_END(&s1, 0, fuera);
    EXPECT_EQ(trapable_secciones_abiertas(), 0);

    CapturaInformes captura;
    EXPECT_EQ(trapable_nousar_ChequeaExcepcion(nullptr, &fallo), TRAPABLE_CONTINUA_BUSQUEDA);
    trapable_nousar_try_catch_ERROR(nullptr);
    // s1 is null since its END above, so this second close is reported and leaves the depth alone.
    trapable_nousar_try_catch_END(&s1, 0, 0);
    // Without a place for the depth the call reports but still opens a section, which therefore
    // has to be closed below.
    trapable_t* s3 = trapable_nousar_try_catch_INI(0, nullptr);
    EXPECT_EQ(trapable_nousar_ChequeaExcepcion(s3, nullptr), TRAPABLE_CONTINUA_BUSQUEDA);
    trapable_nousar_try_catch_END(&s3, 0, 0);
    // In the order of the calls above; the final END is valid and adds nothing.
    const std::vector<std::string> esperados = {"(seccion) != NULL", "(seccion) != NULL", "(*seccion) != NULL",
                                                "(estado) != NULL", "(fallo) != NULL"};
    ASSERT_EQ(captura.cuenta(), esperados.size()) << captura.resumen();
    for (size_t i = 0; i < esperados.size(); ++i)
        EXPECT_EQ(captura.informes()[i].condicion, esperados[i]);
    // The refused calls must not have moved the depth either.
    EXPECT_EQ(trapable_secciones_abiertas(), 0);
    trapable_olvida_fallos();
    EXPECT_EQ(trapable_ultimo_fallo(), nullptr);
}

TEST(ContornosBase, TheCrashReportAttachmentHandsBackThePreviousOne)
{
    const char16_t* a = u"/tmp/a.deb";
    const char16_t* b = u"/tmp/b.deb";
    // Starts with something other than null, so that handing back null can be seen.
    const char16_t* previo = u"x";
    rvassert_set_path_fichero_adicional_debug_crashreporter(a, &previo);
    // Depends on no attachment being left over from an earlier test.
    EXPECT_EQ(previo, nullptr);
    rvassert_set_path_fichero_adicional_debug_crashreporter(b, &previo);
    EXPECT_EQ(previo, a);
    EXPECT_EQ(rvassert_path_fichero_adicional_debug_crashreporter(), b);
    // The second argument may be null when the former attachment is not wanted.
    rvassert_set_path_fichero_adicional_debug_crashreporter(previo, nullptr);
    EXPECT_EQ(rvassert_path_fichero_adicional_debug_crashreporter(), a);
    // Leaves no attachment behind for other tests.
    rvassert_set_path_fichero_adicional_debug_crashreporter(nullptr, nullptr);
    EXPECT_EQ(rvassert_path_fichero_adicional_debug_crashreporter(), nullptr);
}
