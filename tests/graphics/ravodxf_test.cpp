/*
 * Draws through the DXF writer into a throwaway directory and checks the files it leaves, in many
 * tests byte for byte against records put together from string constants. The writer keeps one
 * drawing open at a time and hands out no handle, so the tests share its state and the fixture
 * closes whatever is left open. The prefix and number given to rdxf_abre decide the file name by
 * which a test reads its drawing back. The tests built on tables of cases pair some calls with the
 * report or the contents they should produce. Expected records are written with LF and turned into
 * CRLF just before comparing.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "captura.h"
#include "ravodxf.h"
#include "ravofile.h"

namespace {

constexpr double kPi = 3.141592653589793;

// The pieces of a drawing, before the line ends become CRLF.
const std::string kTablaDeUna = "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n 70\n1\n";
// What rdxf_capa("A", 1) writes: the layer name under group code 2 and its colour number under 62.
const std::string kCapaA = "  0\nLAYER\n  2\nA\n 70\n0\n 62\n1\n";
const std::string kFinTabla = "  0\nENDTAB\n  0\nENDSEC\n";
const std::string kEntidades = "  0\nSECTION\n  2\nENTITIES\n";
// Ends the open section and then the file, so it has to follow kEntidades, with or without
// entities in between.
const std::string kFin = "  0\nENDSEC\n  0\nEOF\n";
// rdxf_linea_corta("A", 0, 0, 100, 0) and rdxf_texto("A", 0, 0, 1, 0, "t").
const std::string kLineaA = "  0\nLINE\n  8\nA\n 10\n0.500000\n 20\n0.000000\n 11\n99.500000\n 21\n0.000000\n";
// Group code 8 holds the layer, 10 and 20 the position, 40 the height, 1 the text itself and 50
// the angle in degrees.
const std::string kTextoA = "  0\nTEXT\n  8\nA\n 10\n0.000000\n 20\n0.000000\n 40\n1.000000\n  1\nt\n 50\n0.000000\n";

// rdxf_triangulo_corto("C", 0, 0, 10, 0, 0, 10).
const std::string kTrianguloC =
    "  0\nLINE\n  8\nC\n 10\n0.500000\n 20\n0.500000\n 11\n9.000000\n 21\n0.500000\n"
    "  0\nLINE\n  8\nC\n 10\n9.000000\n 20\n0.500000\n 11\n0.500000\n 21\n9.000000\n"
    "  0\nLINE\n  8\nC\n 10\n0.500000\n 20\n9.000000\n 11\n0.500000\n 21\n0.500000\n";

// Gives each test an empty drawings directory and reads back what was drawn.
class Dibujo : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char plantilla[] = "/tmp/ravodxf_test_XXXXXX";
        ASSERT_NE(mkdtemp(plantilla), nullptr);
        dir_ = plantilla;
        const std::u16string u(dir_.begin(), dir_.end());
        fichconf_pon_directorio_cad(u.c_str());
    }
    void TearDown() override
    {
        // A test stopped by an ASSERT can leave its drawing open, and the next test would then
        // start with it. With nothing open the call does nothing, so it is made after every test,
        // and before the directory is removed.
        rdxf_cierra();
        fichconf_pon_directorio_cad(nullptr);
        std::filesystem::remove_all(dir_);
    }
    std::string lee(const std::string& nombre) const
    {
        // Binary mode keeps the CR characters that the comparisons look for. A file that does not
        // exist gives an empty string, so the comparison fails instead of the read.
        std::ifstream f(dir_ + "/" + nombre, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }
    bool existe(const std::string& nombre) const { return std::filesystem::exists(dir_ + "/" + nombre); }

    // The records as they should stand on disk: every line ends in CRLF.
    static std::string crlf(const std::string& lf)
    {
        std::string s;
        for (char c : lf) {
            // Puts a CR before each LF and looks at nothing else, so the input must hold bare LF:
            // a "\r\n" would come out as "\r\r\n".
            if (c == '\n')
                s += '\r';
            s += c;
        }
        return s;
    }
    std::string dir_;
};

TEST_F(Dibujo, FileNamesPadTheNumberToFourDigits)
{
    // The number is padded to a width of four that includes the sign: 7 gives 0007, 123456 keeps
    // its six digits, and -7 gives -007, which after the prefix "-" makes "--007.DXF".
    struct Caso {
        const char16_t* prefijo;
        int numero;
        const char* nombre;
        bool con_directorio;
    } casos[] = {
        {u"PL", 7, "PL0007.DXF", false},
        {u"PL", 0, "PL0000.DXF", false},
        {u"PL", 1234, "PL1234.DXF", false},
        {u"PL", 123456, "PL123456.DXF", false},
        {u"", 42, "0042.DXF", false},
        {u"-", -7, "--007.DXF", false},
        {u"..PL", 5, "..PL0005.DXF", false},
        // A prefix never leads out of the drawings directory, and its
        // directory part is reported rather than dropped unseen.
        {u"../FUERA", 1, "FUERA0001.DXF", true},
        {u"../../PL", 8, "PL0008.DXF", true},
        {u"..\\sub\\PL", 9, "PL0009.DXF", true},
        {u"/tmp/PL", 10, "PL0010.DXF", true},
        {u"C:PL", 11, "PL0011.DXF", true},
    };
    for (const auto& c : casos) {
        // A new capture for each case, so that the count of one report belongs to this prefix
        // alone.
        CapturaInformes captura;
        rdxf_abre(c.prefijo, c.numero);
        rdxf_cierra();
        EXPECT_TRUE(existe(c.nombre)) << c.nombre;
        if (c.con_directorio) {
            ASSERT_EQ(captura.cuenta(), 1u) << c.nombre << "\n" << captura.resumen();
            EXPECT_EQ(captura.informes()[0].condicion, "prefijo sin directorio") << c.nombre;
            EXPECT_EQ(captura.informes()[0].etiqueta, "ravodxf.c (TOLVANO2.DLL)") << c.nombre;
        } else {
            EXPECT_TRUE(captura.vacia()) << c.nombre << "\n" << captura.resumen();
        }
    }
    // The fixture's directory is directly under /tmp, so this is where the "../FUERA" case would
    // land if its directory part were followed.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir_).parent_path() / "FUERA0001.DXF"));
}

TEST_F(Dibujo, LayerTableLinesAndTextsByteForByte)
{
    CapturaInformes captura;
    rdxf_abre(u"PL", 7);
    rdxf_abre_tabla_capas(2);
    rdxf_capa("MUROS", 1);
    rdxf_capa("TEXTOS", 7);
    rdxf_cierra_tabla_capas();
    // Each end is drawn in by 0.5 along the line, so 0 to 100 is written as 0.5 to 99.5.
    rdxf_linea_corta("MUROS", 0, 0, 100, 0);
    rdxf_texto("TEXTOS", 1.5, -2.25, 0.3, kPi / 2, "Planta baja");
    rdxf_cierra();
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
    const std::string esperado = crlf(
        "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n 70\n2\n"
        "  0\nLAYER\n  2\nMUROS\n 70\n0\n 62\n1\n"
        "  0\nLAYER\n  2\nTEXTOS\n 70\n0\n 62\n7\n"
        "  0\nENDTAB\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n"
        "  0\nLINE\n  8\nMUROS\n 10\n0.500000\n 20\n0.000000\n 11\n99.500000\n 21\n0.000000\n"
        "  0\nTEXT\n  8\nTEXTOS\n 10\n1.500000\n 20\n-2.250000\n 40\n0.300000\n  1\nPlanta baja\n 50\n90.000000\n"
        "  0\nENDSEC\n  0\nEOF\n");
    EXPECT_EQ(lee("PL0007.DXF"), esperado);
}

TEST_F(Dibujo, TriangleShrinksTowardItsCentroidSideBySide)
{
    rdxf_abre(u"T", 1);
    // The centroid is (10/3, 10/3) and each corner moves 15% of the way to it: (0, 0) to (0.5,
    // 0.5), (10, 0) to (9, 0.5) and (0, 10) to (0.5, 9). The sides come out as three LINE records,
    // each starting where the one before ended.
    rdxf_triangulo_corto("C", 0, 0, 10, 0, 0, 10);
    rdxf_cierra();
    // Without a layer table the first entity opens the entity section.
    const std::string esperado = crlf(kEntidades + kTrianguloC + kFin);
    EXPECT_EQ(lee("T0001.DXF"), esperado);
}

TEST_F(Dibujo, ClosedRightAfterTheLayerTableEndsWithAnEmptyEntitySection)
{
    rdxf_abre(u"V", 3);
    rdxf_abre_tabla_capas(0);
    rdxf_cierra_tabla_capas();
    // No entity has opened the entity section by now, so rdxf_cierra has to write it, empty,
    // before the end of the file.
    rdxf_cierra();
    EXPECT_EQ(lee("V0003.DXF"), crlf("  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n 70\n0\n"
                                     "  0\nENDTAB\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n"
                                     "  0\nENDSEC\n  0\nEOF\n"));
}

TEST_F(Dibujo, TextAnglesAreWrittenInDegrees)
{
    // Angles are converted but not brought into one turn: 2 * kPi stays 360 and -kPi / 4 stays
    // -45.
    struct Caso {
        double radianes;
        const char* grados;
    } casos[] = {{0.0, "0.000000"}, {kPi, "180.000000"}, {-kPi / 4, "-45.000000"}, {2 * kPi, "360.000000"}};
    for (const auto& c : casos) {
        rdxf_abre(u"A", 1);
        rdxf_texto("L", 0, 0, 1, c.radianes, "x");
        rdxf_cierra();
        const std::string s = lee("A0001.DXF");
        // The group code is part of the search, so the same digits in another field cannot match.
        EXPECT_NE(s.find(std::string(" 50\r\n") + c.grados + "\r\n"), std::string::npos) << c.grados;
    }
}

TEST_F(Dibujo, NamesAndTextsAreWrittenUnchanged)
{
    rdxf_abre(u"N", 1);
    // The percent signs would be altered if either string were used as a printf format, and the
    // byte 0x80 has to come through as that single byte.
    rdxf_texto("Capa 1%d", 0, 0, 1, 0, "100% \x80 real");
    rdxf_cierra();
    const std::string s = lee("N0001.DXF");
    EXPECT_NE(s.find("  8\r\nCapa 1%d\r\n"), std::string::npos);
    EXPECT_NE(s.find("  1\r\n100% \x80 real\r\n"), std::string::npos);
}

// A line end or other control character inside a name or a text would split its
// value and make the rest read as group codes: each one takes the caret form.
TEST_F(Dibujo, ControlCharactersInNamesAndTextsKeepEachValueOnItsLine)
{
    // The caret form is a caret and the character 0x40 higher: a line feed, 0x0A, becomes ^J, a
    // tab ^I, an escape, 0x1B, ^[ and 0x01 ^A. A caret already in the text stays as it is.
    struct Caso {
        const char* dado;
        const char* escrito;
    } casos[] = {
        {"a\nb", "a^Jb"},
        {"a\r\nb", "a^M^Jb"},
        {"\n  0\nEOF", "^J  0^JEOF"},
        {"t\tx\x1b\x01", "t^Ix^[^A"},
        {"^ 100% \x80", "^ 100% \x80"},
    };
    for (const Caso& c : casos) {
        rdxf_abre(u"C", 1);
        rdxf_abre_tabla_capas(1);
        rdxf_capa(c.dado, 1);
        rdxf_cierra_tabla_capas();
        rdxf_linea_corta(c.dado, 0, 0, 1, 0);
        rdxf_texto(c.dado, 0, 0, 1, 0, c.dado);
        rdxf_cierra();
        const std::string s = lee("C0001.DXF");
        // Each of these searches runs on into the group code that follows, so the value must end
        // exactly where expected, and not merely begin correctly.
        EXPECT_NE(s.find(std::string("  2\r\n") + c.escrito + "\r\n 70\r\n"), std::string::npos) << c.escrito;
        EXPECT_NE(s.find(std::string("LINE\r\n  8\r\n") + c.escrito + "\r\n 10\r\n"), std::string::npos) << c.escrito;
        EXPECT_NE(s.find(std::string("TEXT\r\n  8\r\n") + c.escrito + "\r\n 10\r\n"), std::string::npos) << c.escrito;
        EXPECT_NE(s.find(std::string("  1\r\n") + c.escrito + "\r\n 50\r\n"), std::string::npos) << c.escrito;
        // Group codes and values alternate to the end: an even count of lines.
        size_t lineas = 0;
        for (size_t i = s.find("\r\n"); i != std::string::npos; i = s.find("\r\n", i + 2))
            ++lineas;
        EXPECT_EQ(lineas % 2, 0u) << c.escrito;
        // The last ten characters are the real end of the file: "  0" and "EOF", each with its
        // CRLF. One of the cases carries an EOF inside its own text, which must not count as the
        // end.
        EXPECT_EQ(s.substr(s.size() - 10), "  0\r\nEOF\r\n") << c.escrito;
    }
}

TEST_F(Dibujo, NumbersDoNotFollowTheProcessLocale)
{
    // These locales write a decimal comma, which would turn 99.500000 into 99,500000. The first
    // one installed is used; if none is, the locale stays as it was.
    const char* puesto = nullptr;
    for (const char* l : {"de_DE.UTF-8", "es_ES.UTF-8", "fr_FR.UTF-8"})
        if ((puesto = std::setlocale(LC_NUMERIC, l)) != nullptr)
            break;
    rdxf_abre(u"L", 1);
    rdxf_linea_corta("A", 0, 0, 100, 0);
    rdxf_cierra();
    // Put back before the check, because the locale belongs to the whole process and later tests
    // share it.
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_NE(lee("L0001.DXF").find(" 11\r\n99.500000\r\n"), std::string::npos);
}

// Calls out of order are reported with the state they expected, and the file
// keeps its sections whole: entities go into the entity section (closing an
// open table first), table records out of their place are left out.
TEST_F(Dibujo, OutOfOrderCallsAreReportedAndKeepTheSectionsWhole)
{
    struct Caso {
        const char* nombre;
        // A plain function pointer is enough, as these lambdas capture nothing. The loop supplies
        // the rdxf_abre before the calls and the rdxf_cierra after them.
        void (*llamadas)();
        // The conditions follow the writer's state: tablacapas is 0 until a table is opened, 1
        // while it is open, and neither once it has been closed or an entity has been written.
        const char* condicion;
        std::string fichero;
    } casos[] = {
        {"layer before the table", [] { rdxf_capa("A", 1); }, "tablacapas == 1", kEntidades + kFin},
        {"close of a table never opened", [] { rdxf_cierra_tabla_capas(); }, "tablacapas == 1", kEntidades + kFin},
        {"table opened twice",
         [] {
             // The table's header repeats this count, so the file says 1 although no layer is ever
             // added.
             rdxf_abre_tabla_capas(1);
             rdxf_cierra_tabla_capas();
             rdxf_abre_tabla_capas(1);
         },
         "tablacapas == 0", kTablaDeUna + kFinTabla + kEntidades + kFin},
        {"table opened inside the table",
         [] {
             rdxf_abre_tabla_capas(1);
             // The second opening writes nothing and leaves the first table open, so the layer
             // below still goes into it.
             rdxf_abre_tabla_capas(1);
             rdxf_capa("A", 1);
             rdxf_cierra_tabla_capas();
         },
         "tablacapas == 0", kTablaDeUna + kCapaA + kFinTabla + kEntidades + kFin},
        {"layer after the table",
         [] {
             rdxf_abre_tabla_capas(1);
             rdxf_cierra_tabla_capas();
             rdxf_capa("A", 1);
         },
         "tablacapas == 1", kTablaDeUna + kFinTabla + kEntidades + kFin},
        {"table after an entity",
         [] {
             // Starts the entity section, after which the table, its layer and its close all leave
             // no trace in the file.
             rdxf_linea_corta("A", 0, 0, 100, 0);
             rdxf_abre_tabla_capas(1);
             rdxf_capa("A", 1);
             rdxf_cierra_tabla_capas();
         },
         "tablacapas == 0", kEntidades + kLineaA + kFin},
        {"line inside the table",
         [] {
             rdxf_abre_tabla_capas(1);
             rdxf_capa("A", 1);
             // Closes the table and opens the entity section. The text that follows is already in
             // its place.
             rdxf_linea_corta("A", 0, 0, 100, 0);
             rdxf_texto("A", 0, 0, 1, 0, "t");
         },
         "tablacapas != 1", kTablaDeUna + kCapaA + kFinTabla + kEntidades + kLineaA + kTextoA + kFin},
        {"text inside the table",
         [] {
             rdxf_abre_tabla_capas(1);
             rdxf_texto("A", 0, 0, 1, 0, "t");
             // The text has closed the table already, so this call is out of place as well and
             // writes no second ending.
             rdxf_cierra_tabla_capas();
         },
         "tablacapas != 1", kTablaDeUna + kFinTabla + kEntidades + kTextoA + kFin},
        {"triangle inside the table",
         [] {
             rdxf_abre_tabla_capas(1);
             rdxf_triangulo_corto("C", 0, 0, 10, 0, 0, 10);
         },
         "tablacapas != 1", kTablaDeUna + kFinTabla + kEntidades + kTrianguloC + kFin},
        {"closed inside the table",
         [] {
             rdxf_abre_tabla_capas(1);
             rdxf_capa("A", 1);
             // Finishes the file from inside the table. The rdxf_cierra in the loop then finds
             // nothing open and does nothing.
             rdxf_cierra();
         },
         "tablacapas != 1", kTablaDeUna + kCapaA + kFinTabla + kEntidades + kFin},
    };
    for (const auto& c : casos) {
        rdxf_abre(u"O", 1);
        CapturaInformes captura;
        c.llamadas();
        rdxf_cierra();
        // Looks for the condition among the reports instead of counting them, because a case may
        // make several calls out of order, each with its own report.
        EXPECT_TRUE(captura.contiene(c.condicion)) << c.nombre << "\n" << captura.resumen();
        ASSERT_FALSE(captura.vacia()) << c.nombre;
        EXPECT_EQ(captura.informes()[0].etiqueta, "ravodxf.c (TOLVANO2.DLL)") << c.nombre;
        EXPECT_EQ(lee("O0001.DXF"), crlf(c.fichero)) << c.nombre;
    }
}

// "nan" or "inf" would make the file unreadable: such an entity is reported
// and left out, and the drawing goes on.
TEST_F(Dibujo, NonFiniteValuesLeaveTheirEntityOut)
{
    const double nan = std::nan("");
    const double inf = HUGE_VAL;
    const char* kLinea = "isfinite(x1) && isfinite(y1) && isfinite(x2) && isfinite(y2)";
    const char* kTriangulo =
        "isfinite(x1) && isfinite(y1) && isfinite(x2) && isfinite(y2) && isfinite(x3) && isfinite(y3)";
    // Also expected for an angle that is finite only in radians: 1e307 * 180 / pi is about
    // 5.7e308, above the largest double, about 1.8e308.
    const char* kTexto = "isfinite(x) && isfinite(y) && isfinite(alto) && isfinite(angulo)";
    struct Caso {
        const char* nombre;
        // A std::function, because these lambdas capture nan and inf and so cannot become plain
        // function pointers.
        std::function<void()> entidad;
        // Null where no report is expected. In that case both ends are finite but their distance,
        // 2 * DBL_MAX, overflows, so the values computed from it are what must stay out of the
        // file.
        const char* condicion;
    } casos[] = {
        {"line x1 NaN", [&] { rdxf_linea_corta("A", nan, 0, 1, 0); }, kLinea},
        {"line y2 infinite", [&] { rdxf_linea_corta("A", 0, 0, 1, -inf); }, kLinea},
        {"line beyond the doubles", [&] { rdxf_linea_corta("A", DBL_MAX, 0, -DBL_MAX, 0); }, nullptr},
        {"triangle x3 NaN", [&] { rdxf_triangulo_corto("A", 0, 0, 1, 0, nan, 1); }, kTriangulo},
        {"triangle y1 infinite", [&] { rdxf_triangulo_corto("A", 0, inf, 1, 0, 0, 1); }, kTriangulo},
        {"text x infinite", [&] { rdxf_texto("A", inf, 0, 1, 0, "t"); }, kTexto},
        {"text y NaN", [&] { rdxf_texto("A", 0, nan, 1, 0, "t"); }, kTexto},
        {"text height NaN", [&] { rdxf_texto("A", 0, 0, nan, 0, "t"); }, kTexto},
        {"text angle infinite", [&] { rdxf_texto("A", 0, 0, 1, inf, "t"); }, kTexto},
        {"text angle too big for degrees", [&] { rdxf_texto("A", 0, 0, 1, 1e307, "t"); }, kTexto},
    };
    for (const auto& c : casos) {
        rdxf_abre(u"F", 1);
        CapturaInformes captura;
        c.entidad();
        // A good line after the bad entity shows that the drawing goes on, and it should be the
        // only entity in the file.
        rdxf_linea_corta("A", 0, 0, 100, 0);
        rdxf_cierra();
        const std::string s = lee("F0001.DXF");
        EXPECT_EQ(s.find("nan"), std::string::npos) << c.nombre;
        EXPECT_EQ(s.find("inf"), std::string::npos) << c.nombre;
        if (c.condicion == nullptr) {
            EXPECT_TRUE(captura.vacia()) << c.nombre << "\n" << captura.resumen();
            // Whether the very long line itself is written is left open: only its values and the
            // lack of a report are checked.
            continue;
        }
        ASSERT_EQ(captura.cuenta(), 1u) << c.nombre << "\n" << captura.resumen();
        EXPECT_EQ(captura.informes()[0].condicion, c.condicion) << c.nombre;
        EXPECT_EQ(s, crlf(kEntidades + kLineaA + kFin)) << c.nombre;
    }
}

TEST_F(Dibujo, OpeningWhileOpenFinishesTheEarlierDrawing)
{
    rdxf_abre(u"A", 1);
    rdxf_linea_corta("L", 0, 0, 100, 0);
    {
        CapturaInformes captura;
        // Opening B must first give A its ending, so the rdxf_cierra below has only B to finish.
        rdxf_abre(u"B", 2);
        EXPECT_TRUE(captura.contiene("filedxf == NULL")) << captura.resumen();
    }
    rdxf_cierra();
    const std::string a = lee("A0001.DXF");
    const std::string fin = crlf("  0\nSECTION\n  2\nENTITIES\n"
                                 "  0\nLINE\n  8\nL\n 10\n0.500000\n 20\n0.000000\n 11\n99.500000\n 21\n0.000000\n"
                                 "  0\nENDSEC\n  0\nEOF\n");
    EXPECT_EQ(a, fin);
    EXPECT_EQ(lee("B0002.DXF"), crlf("  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n  0\nEOF\n"));
}

TEST_F(Dibujo, WithoutAnOpenFileNothingIsWrittenAndNothingBreaks)
{
    CapturaInformes captura;
    rdxf_cierra();
    rdxf_linea_corta("A", 0, 0, 1, 1);
    rdxf_triangulo_corto("A", 0, 0, 1, 0, 0, 1);
    rdxf_texto("A", 0, 0, 1, 0, "t");
    rdxf_cierra();
    // Calls without an open drawing are ignored in silence, unlike calls out of order within one.
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
    EXPECT_TRUE(std::filesystem::is_empty(dir_));
}

TEST_F(Dibujo, BadArgumentsAreReported)
{
    struct Caso {
        const char* nombre;
        void (*llamadas)();
        const char* condicion;
    } casos[] = {
        {"NULL prefix", [] { rdxf_abre(nullptr, 1); }, "(prefijo) != NULL"},
        {"invalid file name", [] { rdxf_abre(u"a|b", 1); }, "rdir_path_valido_UNICODE(path, CIERTO) == CIERTO"},
        {"NULL layer name",
         [] {
             // A drawing has to be open for this case: without one, the entity calls return before
             // reporting anything.
             rdxf_abre(u"X", 1);
             rdxf_linea_corta(nullptr, 0, 0, 1, 1);
         },
         "(texto) != NULL"},
        {"NULL text",
         [] {
             rdxf_abre(u"X", 1);
             rdxf_texto("A", 0, 0, 1, 0, nullptr);
         },
         "(texto) != NULL"},
    };
    for (const auto& c : casos) {
        CapturaInformes captura;
        c.llamadas();
        // Closes the drawing if the case opened one. After a rejected prefix or name there is
        // none, and the call does nothing.
        rdxf_cierra();
        EXPECT_TRUE(captura.contiene(c.condicion)) << c.nombre << "\n" << captura.resumen();
    }
    // Linux itself accepts "|" in a file name, so the absence of the file shows that the writer's
    // own check stopped it.
    EXPECT_FALSE(existe("a|b0001.DXF"));
}

}  // namespace
