// The sibling directories P.DAT, P.RES, P.TMP and P.H6P of a project file, on real temporary directories.
#include <gtest/gtest.h>

#include <string>

#include "captura.h"
#include "directorio_prueba.h"
#include "obrapath.h"
#include "rutas_prueba.h"

namespace {

using std::u16string;

// P.abc is only a name here and is never planted. f gives narrow paths for looking at the disk, u
// the wide ones to compare with the results.
class Obrapath : public ::testing::Test {
protected:
    DirectorioPrueba dir;
    u16string obra() const { return dir.fichero_u("P.abc"); }
    std::string f(const std::string& r) const { return dir.fichero(r); }
    u16string u(const std::string& r) const { return dir.fichero_u(r); }
};

TEST_F(Obrapath, LosConstructoresCreanSuDirectorio)
{
    const u16string o = obra();
    // The project's extension is replaced, so P.abc gives P.DAT. Building the table runs every
    // call before the first check, and several rows share a directory, so a row shows that its
    // directory exists but not that its own call made it. A NULL name gives the directory alone,
    // and wildcards pass through as plain text.
    struct {
        const char* caso;
        u16string obtenida, esperada;
        const char* creado;
    } casos[] = {
        {"datos", toma(obp_path_fichero_datos_u(o.c_str(), u"a.txt")), u("P.DAT/a.txt"), "P.DAT"},
        {"resultados", toma(obp_path_fichero_resultados_u(o.c_str(), u"r.txt")), u("P.RES/r.txt"), "P.RES"},
        {"temporal", toma(obp_path_fichero_temporal_u(o.c_str(), nullptr)), u("P.TMP"), "P.TMP"},
        {"tipo 3", toma(obp_path_fichero_tipo(o.c_str(), u"h.txt", OBRAPATH_H6P)), u("P.H6P/h.txt"), "P.H6P"},
        {"extension datos", toma(obp_path_extension_datos_u(o.c_str(), u"cfg")), u("P.DAT/P.cfg"), "P.DAT"},
        {"extension resultados", toma(obp_path_extension_resultados_u(o.c_str(), u"res")), u("P.RES/P.res"), "P.RES"},
        {"extension temporal", toma(obp_path_extension_temporal_u(o.c_str(), u"*")), u("P.TMP/P.*"), "P.TMP"},
        {"extension tipo", toma(obp_path_extension_tipo(o.c_str(), u"x", OBRAPATH_H6P)), u("P.H6P/P.x"), "P.H6P"},
        {"comodin", toma(obp_path_fichero_tipo(o.c_str(), u"*.?at", OBRAPATH_DATOS)), u("P.DAT/*.?at"), "P.DAT"},
        {"cte", toma(obp_path_obra_memoria_cte_zelvorin(o.c_str())), u("P.DAT/P.mse"), "P.DAT"},
        {"dir temporales", toma(obrapath_path_directorio_ficheros_temporales(o.c_str())), u("P.TMP"), "P.TMP"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(c.obtenida, c.esperada) << c.caso;
        EXPECT_TRUE(std::filesystem::is_directory(f(c.creado))) << c.caso;
    }
}

TEST_F(Obrapath, RutasWindowsConservanSuForma)
{
    // On Linux "Q:" is a relative name: run where whatever it creates is the test's own.
    const auto antes = std::filesystem::current_path();
    std::filesystem::current_path(dir.ruta());
    CapturaInformes captura;
    EXPECT_EQ(toma(obp_path_fichero_tipo(u"Q:\\no\\obras\\P.abc", u"f.txt", OBRAPATH_H6P)),
              u"Q:\\no\\obras\\P.H6P\\f.txt");
    // No folder stands for the drive: the path is given and nothing is created.
    EXPECT_EQ(captura.cuenta("unidad con directorio"), 1u) << captura.resumen();
    EXPECT_FALSE(existe(f("Q:")));
    // Nor for a blank project, whose directory would be ".H6P" here.
    EXPECT_EQ(toma(obp_path_fichero_tipo(u"", u"f.txt", OBRAPATH_H6P)), u".H6P/f.txt");
    EXPECT_EQ(captura.cuenta("ruta de obra no en blanco"), 1u) << captura.resumen();
    EXPECT_FALSE(existe(f(".H6P")));
    std::filesystem::current_path(antes);
}

// Unlike the path builders, the questions must have no effect on the disk. The same six are asked
// twice, first with nothing there and then with each file planted.
TEST_F(Obrapath, LasPruebasDeExistenciaNoCreanNada)
{
    const u16string o = obra();
    EXPECT_EQ(obp_existe_fichero_datos(o.c_str(), u"a.txt"), FALSO);
    EXPECT_EQ(obp_existe_fichero_temporal_u(o.c_str(), u"t.txt"), FALSO);
    EXPECT_EQ(obp_existe_extension_temporal(o.c_str(), u"tmp"), FALSO);
    EXPECT_EQ(obp_existe_fichero_tipo(o.c_str(), u"h", OBRAPATH_H6P), FALSO);
    EXPECT_EQ(obp_existe_extension_tipo(o.c_str(), u"r", OBRAPATH_RESULTADOS), FALSO);
    EXPECT_EQ(obrapath_existen_ficheros_en_directorio_resultados(o.c_str()), FALSO);
    for (const char* d : {"P.DAT", "P.RES", "P.TMP", "P.H6P"})
        EXPECT_FALSE(existe(f(d))) << d;

    planta(f("P.DAT/a.txt"));
    planta(f("P.TMP/t.txt"));
    // The extension questions look for the project's base name with the given extension: P.tmp
    // here and P.r below.
    planta(f("P.TMP/P.tmp"));
    planta(f("P.H6P/h"));
    planta(f("P.RES/P.r"));
    EXPECT_EQ(obp_existe_fichero_datos(o.c_str(), u"a.txt"), CIERTO);
    EXPECT_EQ(obp_existe_fichero_temporal_u(o.c_str(), u"t.txt"), CIERTO);
    EXPECT_EQ(obp_existe_extension_temporal(o.c_str(), u"tmp"), CIERTO);
    EXPECT_EQ(obp_existe_fichero_tipo(o.c_str(), u"h", OBRAPATH_H6P), CIERTO);
    EXPECT_EQ(obp_existe_extension_tipo(o.c_str(), u"r", OBRAPATH_RESULTADOS), CIERTO);
    EXPECT_EQ(obrapath_existen_ficheros_en_directorio_resultados(o.c_str()), CIERTO);
}

// Only files directly inside P.RES count: neither a subdirectory nor a file within one changes the
// answer.
TEST_F(Obrapath, ResultadosConSoloSubdirectoriosNoTienenFicheros)
{
    std::filesystem::create_directories(f("P.RES/sub"));
    EXPECT_EQ(obrapath_existen_ficheros_en_directorio_resultados(obra().c_str()), FALSO);
    planta(f("P.RES/sub/x"));
    EXPECT_EQ(obrapath_existen_ficheros_en_directorio_resultados(obra().c_str()), FALSO);
}

TEST_F(Obrapath, TipoFueraDeRangoYNulosSeInforman)
{
    const u16string o = obra();
    CapturaInformes captura;
    // 4 is the first value past the valid types, as the table above uses 3 for P.H6P; RV_ULONG_MAX
    // tries the far end of the range.
    EXPECT_EQ(obp_path_fichero_tipo(o.c_str(), u"a", 4), nullptr);
    EXPECT_EQ(obp_path_extension_tipo(o.c_str(), u"a", RV_ULONG_MAX), nullptr);
    EXPECT_EQ(obp_existe_fichero_tipo(o.c_str(), u"a", 7), FALSO);
    EXPECT_EQ(obp_existe_extension_tipo(o.c_str(), u"a", 4), FALSO);
    // One report per bad call. All four must come from the default branch and carry the same
    // label.
    ASSERT_EQ(captura.cuenta(), 4u) << captura.resumen();
    for (const auto& i : captura.informes()) {
        EXPECT_EQ(i.tipo, RVASSERT_DEFAULT);
        EXPECT_EQ(i.etiqueta, "obrapath.c (TOLVANO2.DLL)");
    }
    // Forgets the four type reports, so that the count below belongs to the null projects alone.
    captura.limpia();
    EXPECT_EQ(obp_path_fichero_datos_u(nullptr, u"a"), nullptr);
    EXPECT_EQ(obp_existe_fichero_datos(nullptr, u"a"), FALSO);
    EXPECT_EQ(obp_path_obra_memoria_cte_zelvorin(nullptr), nullptr);
    EXPECT_EQ(obrapath_existen_ficheros_en_directorio_resultados(nullptr), FALSO);
    EXPECT_EQ(captura.cuenta("(obra) != NULL"), 4u) << captura.resumen();
    // The builders create directories, so an empty temporary directory proves that the rejected
    // calls stopped before doing so.
    EXPECT_TRUE(std::filesystem::is_empty(dir.ruta()));
}

}  // namespace
