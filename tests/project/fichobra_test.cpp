// Paths of a project's data directory, on Windows-looking texts and on real temporary directories.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "captura.h"
#include "directorio_prueba.h"
#include "fichobra.h"
#include "listvec.h"
#include "ravomsgs.h"
#include "rutas_prueba.h"
#include "tolvawin.h"

namespace {

using std::u16string;

// Used for working on texts only: no such file needs to exist, so Windows paths can be checked on
// Linux too.
const char16_t* const OBRA = u"C:\\obras\\P.abc";

// The language is shared by the whole process and decides names such as Listados. It is set before
// and after each test, so a test that changes it does not affect the next one.
class IdiomaEspanol : public ::testing::Test {
protected:
    void SetUp() override { ravomsgs_pon_idioma(RAVOMSGS_ESPANOL); }
    void TearDown() override { ravomsgs_pon_idioma(RAVOMSGS_ESPANOL); }
};

using FichobraRutas = IdiomaEspanol;

TEST_F(FichobraRutas, ConstruccionDebajoDelDirectorioDeDatos)
{
    // The data directory is the project path with _dat added after its extension. A null or empty
    // subdirectory means that directory itself. A new extension replaces the old one or is added
    // when there is none, and a null one changes nothing. A project path written with '/' gets '/'
    // in the result, and the dot in obra.x1 is not taken for an extension. Blank and empty paths
    // come back unchanged.
    struct {
        const char* caso;
        u16string obtenida, esperada;
    } casos[] = {
        {"base", toma(fichobra_ruta_base(OBRA)), u"C:\\obras\\P.abc_dat"},
        {"planos", toma(fichobra_directorio_configuracion_planos(OBRA)), u"C:\\obras\\P.abc_dat"},
        {"sub", toma(fichobra_directorio(OBRA, u"planos")), u"C:\\obras\\P.abc_dat\\planos"},
        {"sub vacio", toma(fichobra_directorio(OBRA, u"")), u"C:\\obras\\P.abc_dat"},
        {"sub NULL", toma(fichobra_directorio(OBRA, nullptr)), u"C:\\obras\\P.abc_dat"},
        {"fichero", toma(fichobra_fichero(OBRA, u"a.txt")), u"C:\\obras\\P.abc_dat\\a.txt"},
        {"dir fichero", toma(fichobra_directorio_fichero(OBRA, u"d", u"a.txt")), u"C:\\obras\\P.abc_dat\\d\\a.txt"},
        {"dir NULL fichero", toma(fichobra_directorio_fichero(OBRA, nullptr, u"a.txt")), u"C:\\obras\\P.abc_dat\\a.txt"},
        {"extension", toma(fichobra_directorio_fichero_extension(OBRA, u"d", u"a.txt", u"bak")),
         u"C:\\obras\\P.abc_dat\\d\\a.bak"},
        {"extension anadida", toma(fichobra_directorio_fichero_extension(OBRA, u"d", u"a", u"bak")),
         u"C:\\obras\\P.abc_dat\\d\\a.bak"},
        {"extension NULL", toma(fichobra_directorio_fichero_extension(OBRA, u"d", u"a.txt", nullptr)),
         u"C:\\obras\\P.abc_dat\\d\\a.txt"},
        {"exportacion", toma(fichobra_fichero_exportacion(OBRA, u"ifc")), u"C:\\obras\\P.abc_dat\\P.ifc"},
        {"linux", toma(fichobra_directorio_fichero(u"/home/u/obra.x1/P.abc", u"d", u"f")),
         u"/home/u/obra.x1/P.abc_dat/d/f"},
        {"blanco", toma(fichobra_ruta_base(u"  ")), u"  "},
        {"vacio", toma(fichobra_ruta_base(u"")), u""},
    };
    // The results were computed while the table was built; the name of the case tells which row
    // failed.
    for (const auto& c : casos)
        EXPECT_EQ(c.obtenida, c.esperada) << c.caso;
    EXPECT_EQ(u16string(fichobra_nombre_directorio_modelos_gltf_obra()), u"gltf_bim_model");
    EXPECT_EQ(u16string(fichobra_nombre_directorio_docs_asociados_obra()), u"asodoc_bim_model");
}

TEST_F(FichobraRutas, ListadosEnElIdiomaActual)
{
    EXPECT_EQ(toma(fichobra_directorio_listados(OBRA)), u"C:\\obras\\P.abc_dat\\Listados");
    EXPECT_EQ(toma(fichobra_fichero_listados_pdf(OBRA, u"resumen")), u"C:\\obras\\P.abc_dat\\Listados\\resumen.pdf");
    // A name that already has an extension gets it replaced: resumen.txt becomes resumen.lst, not
    // resumen.txt.lst.
    EXPECT_EQ(toma(fichobra_fichero_listados_lst(OBRA, u"resumen.txt")),
              u"C:\\obras\\P.abc_dat\\Listados\\resumen.lst");
    // The directory's name follows the language at the time of the call, so the same project gets
    // Reports here. TearDown brings Spanish back.
    ravomsgs_pon_idioma(RAVOMSGS_INGLES);
    EXPECT_EQ(toma(fichobra_fichero_listados_pdf(OBRA, u"resumen")), u"C:\\obras\\P.abc_dat\\Reports\\resumen.pdf");
}

TEST_F(FichobraRutas, RelativasYAbsolutasContraUnSubdirectorio)
{
    EXPECT_EQ(toma(fichobra_ruta_relativa_a_absoluta(OBRA, u"planos", u"p1.dxf")),
              u"C:\\obras\\P.abc_dat\\planos\\p1.dxf");
    // An absolute path comes back as it is, without the data directory in front.
    EXPECT_EQ(toma(fichobra_ruta_relativa_a_absoluta(OBRA, nullptr, u"D:\\x.dxf")), u"D:\\x.dxf");
    // The base is the subdirectory, not the data directory, so planos is not part of the result.
    EXPECT_EQ(toma(fichobra_ruta_absoluta_a_relativa(OBRA, u"planos", u"C:\\obras\\P.abc_dat\\planos\\a\\p1.dxf")),
              u"a\\p1.dxf");
    // A file outside the base is still made relative: otra.txt lies one level above P.abc_dat,
    // hence a single "..".
    EXPECT_EQ(toma(fichobra_ruta_absoluta_a_relativa(OBRA, nullptr, u"C:\\obras\\otra.txt")), u"..\\otra.txt");

    // The conversion receives the address of the pointer and leaves the new text in it, so the
    // string is created with the library's own copy function and not taken from a literal.
    char16_t* ruta = widestr_nousar_copia(u"p1.dxf", "prueba", __LINE__);
    fichobra_convierte_ruta_relativa_a_absoluta(OBRA, u"planos", &ruta);
    EXPECT_EQ(u16string(ruta), u"C:\\obras\\P.abc_dat\\planos\\p1.dxf");
    // The way back uses the data directory as its base instead of planos. The result therefore
    // keeps the subdirectory and is not the p1.dxf that the test started with.
    fichobra_convierte_ruta_absoluta_a_relativa(OBRA, nullptr, &ruta);
    EXPECT_EQ(toma(ruta), u"planos\\p1.dxf");

    CADENA_u rutas = arr_CreaCADENA_u(0);
    // Three kinds of entry: a plain name goes below the base, an empty one gives the base itself
    // with no separator at the end, and one that starts at the root stays as it is even though it
    // has no drive.
    arr_AppendCADENA_u(rutas, u"a.txt");
    arr_AppendCADENA_u(rutas, u"");
    arr_AppendCADENA_u(rutas, u"\\raiz.txt");
    CADENA_u absolutas = fichobra_rutas_relativas_a_absolutas(OBRA, u"s", rutas);
    EXPECT_EQ(elementos(absolutas), (std::vector<u16string>{u"C:\\obras\\P.abc_dat\\s\\a.txt",
                                                             u"C:\\obras\\P.abc_dat\\s", u"\\raiz.txt"}));
    // The conversion returned a new list and left the given one in place, so both have to be
    // destroyed.
    arr_DestruyeCADENA_u(&absolutas);
    arr_DestruyeCADENA_u(&rutas);
}

TEST(FichobraErrores, ArgumentosNulosSeInformanYNoSePierdeNada)
{
    CapturaInformes captura;
    EXPECT_EQ(fichobra_ruta_base(nullptr), nullptr);
    EXPECT_EQ(fichobra_directorio_fichero(nullptr, u"a", u"b"), nullptr);
    EXPECT_EQ(fichobra_fichero_exportacion(nullptr, u"ifc"), nullptr);
    // The three functions above give the same report, one each, whatever other arguments they
    // take.
    EXPECT_EQ(captura.cuenta("(obra) != NULL"), 3u) << captura.resumen();
    fichobra_convierte_ruta_relativa_a_absoluta(OBRA, nullptr, nullptr);
    fichobra_convierte_ruta_absoluta_a_relativa(OBRA, nullptr, nullptr);
    EXPECT_EQ(captura.cuenta("(ruta_relativa_a_absoluta) != NULL"), 1u);
    EXPECT_EQ(captura.cuenta("(ruta_absoluta_a_relativa) != NULL"), 1u);
    // A conversion that cannot be made keeps the caller's string.
    char16_t* ruta = widestr_nousar_copia(u"x.txt", "prueba", __LINE__);
    // The pointer is valid but the project is null, so no path can be built and the text must
    // survive for its owner.
    fichobra_convierte_ruta_relativa_a_absoluta(nullptr, nullptr, &ruta);
    EXPECT_EQ(toma(ruta), u"x.txt");
    EXPECT_EQ(fichobra_son_rutas_equivalentes_u(nullptr, u"a"), FALSO);
    // A null list of paths gives a null list back, not an empty one.
    EXPECT_EQ(fichobra_rutas_relativas_a_absolutas(OBRA, nullptr, nullptr), nullptr);
    // The source list is the one result that must be asked for; without it the call is reported.
    fichobra_lista_ficheros_obra_u(nullptr, OBRA, nullptr, nullptr, nullptr, FALSO, FALSO);
    EXPECT_EQ(captura.cuenta("(rutas_ficheros_obra_origen) != NULL"), 1u);
    // A destination list asked without a destination project: both lists come back empty.
    CADENA_u o = nullptr, d = nullptr;
    // Both lists are created even though the request is refused, so the caller destroys them as
    // after a normal call.
    fichobra_lista_ficheros_obra_u(nullptr, OBRA, nullptr, &o, &d, FALSO, FALSO);
    EXPECT_EQ(captura.cuenta("(obra_destino) != NULL"), 1u);
    EXPECT_EQ(arr_NumElemsCADENA_u(o), 0u);
    EXPECT_EQ(arr_NumElemsCADENA_u(d), 0u);
    arr_DestruyeCADENA_u(&o);
    arr_DestruyeCADENA_u(&d);
}

TEST(FichobraEquivalencia, TablaDeRutasEquivalentes)
{
    // Case is ignored. When one path has no drive, the drive is not compared and neither is the
    // extension: \a\b.txt matches C:\a\b.dat, while C:\a\b.txt does not. An empty path matches
    // only another empty one.
    struct {
        const char16_t *a, *b;
        bool_t equivalentes;
    } casos[] = {
        {u"C:\\a\\b.txt", u"c:\\A\\B.TXT", CIERTO}, {u"C:\\a\\b.txt", u"D:\\a\\b.txt", FALSO},
        {u"\\a\\b.txt", u"C:\\a\\b.txt", CIERTO},   {u"\\a\\b.txt", u"C:\\a\\b.dat", CIERTO},
        {u"C:\\a\\b.txt", u"C:\\a\\b.dat", FALSO},  {u"C:\\a\\b.txt", u"C:\\a\\c.txt", FALSO},
        {u"\\a\\b.txt", u"C:\\x\\b.txt", FALSO},    {u"", u"", CIERTO},
        {u"", u"C:\\a", FALSO},                     {u"C:\\a", u"", FALSO},
        // A Linux path from "/" has the root for its drive: its extension counts.
        {u"/p/x.txt", u"/p/x.dat", FALSO},          {u"/p/x.txt", u"/P/X.TXT", CIERTO},
        {u"/a/b.txt", u"C:\\a\\b.txt", FALSO},      {u"a/b.txt", u"a/b.dat", CIERTO},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(fichobra_son_rutas_equivalentes_u(c.a, c.b), c.equivalentes)
            << a_utf8(c.a) << " / " << a_utf8(c.b);
        // The answer must not depend on the order of the arguments, so each row is tried both ways
        // round.
        EXPECT_EQ(fichobra_son_rutas_equivalentes_u(c.b, c.a), c.equivalentes);
    }
    // The 8-bit variant also ignores case beyond ASCII: 0xC9 and 0xE9 are É and é in Windows-1252.
    EXPECT_EQ(fichobra_son_rutas_equivalentes("C:\\a\\\xC9.txt", "c:\\A\\\xE9.TXT"), CIERTO);
    EXPECT_EQ(fichobra_son_rutas_equivalentes("C:\\a\\b.txt", "D:\\a\\b.txt"), FALSO);
}

// A project on disk: [dir]/P.abc and its data directory [dir]/P.abc_dat.
class FichobraDisco : public IdiomaEspanol {
protected:
    // Nothing is planted here: P.abc and Q.abc are just paths, and each test creates the files it
    // needs below them.
    DirectorioPrueba dir;
    u16string obra() const { return dir.fichero_u("P.abc"); }
    u16string obra2() const { return dir.fichero_u("Q.abc"); }
    // The narrow form is for touching the disk from the test, and datos_u gives the same path in
    // the form that the functions return.
    std::string datos(const std::string& r) const { return dir.fichero("P.abc_dat/" + r); }
    u16string datos_u(const std::string& r) const { return dir.fichero_u("P.abc_dat/" + r); }
};

TEST_F(FichobraDisco, OrigenADestinoYCopia)
{
    planta(dir.fichero("fuera/m.ifc"), "modelo");
    const u16string fuente = dir.fichero_u("fuera/m.ifc");
    char16_t* origen = nullptr;
    // Starts as CIERTO so that the FALSO expected below can only come from the call.
    bool_t equivalentes = CIERTO;
    // With no name given, the file keeps the source's name, m.ifc. The source path is returned as
    // well, and the two paths are reported as different. Nothing is copied by this call.
    EXPECT_EQ(toma(fichobra_nombre_fichero_origen_a_directorio_destino(obra().c_str(), fuente.c_str(), u"ifc", nullptr,
                                                                       nullptr, &origen, &equivalentes)),
              datos_u("ifc/m.ifc"));
    EXPECT_EQ(toma(origen), fuente);
    EXPECT_EQ(equivalentes, FALSO);
    // A relative source is taken from the data directory itself.
    EXPECT_EQ(toma(fichobra_nombre_fichero_origen_a_directorio_destino(obra().c_str(), u"x/a.txt", u"d", u"otro",
                                                                       u"bak", &origen, nullptr)),
              datos_u("d/otro.bak"));
    // x/a.txt was never created: the paths are worked out without the source having to exist. The
    // result d/otro.bak joins the given name and the given extension.
    EXPECT_EQ(toma(origen), datos_u("x/a.txt"));

    char16_t* destino = nullptr;
    // The destination does not exist yet, which counts as different contents and not as an error.
    EXPECT_EQ(fichobra_iguales_contenido_fichero_origen_a_directorio_destino(obra().c_str(), fuente.c_str(), u"ifc",
                                                                             nullptr, nullptr),
              FALSO);
    // The subdirectory ifc does not exist either, so the copy has to create it.
    fichobra_copia_fichero_origen_a_directorio_destino(obra().c_str(), fuente.c_str(), u"ifc", nullptr, nullptr,
                                                       &destino);
    EXPECT_EQ(toma(destino), datos_u("ifc/m.ifc"));
    EXPECT_EQ(DirectorioPrueba::lee_texto(datos("ifc/m.ifc")), "modelo");
    EXPECT_EQ(fichobra_iguales_contenido_fichero_origen_a_directorio_destino(obra().c_str(), fuente.c_str(), u"ifc",
                                                                             nullptr, nullptr),
              CIERTO);
    // The source changes after the copy, so the comparison must look at the files as they are now.
    planta(dir.fichero("fuera/m.ifc"), "cambiado");
    EXPECT_EQ(fichobra_iguales_contenido_fichero_origen_a_directorio_destino(obra().c_str(), fuente.c_str(), u"ifc",
                                                                             nullptr, nullptr),
              FALSO);
}

TEST_F(FichobraDisco, CopiaDeUnFicheroQueYaEstaEnSuDestinoOQueNoExiste)
{
    planta(datos("ifc/m.ifc"), "modelo");
    CapturaInformes captura;
    char16_t* destino = nullptr;
    // The relative source is taken from the data directory, so source and destination are the same
    // file. Opening it for writing before reading would empty it; its bytes must still be there
    // afterwards.
    fichobra_copia_fichero_origen_a_directorio_destino(obra().c_str(), u"ifc/m.ifc", u"ifc", nullptr, nullptr,
                                                       &destino);
    EXPECT_EQ(toma(destino), datos_u("ifc/m.ifc"));
    EXPECT_EQ(DirectorioPrueba::lee_texto(datos("ifc/m.ifc")), "modelo");
    EXPECT_EQ(fichobra_iguales_contenido_fichero_origen_a_directorio_destino(obra().c_str(), u"ifc/m.ifc", u"ifc",
                                                                             nullptr, nullptr),
              CIERTO);
    // A source that does not exist is passed over quietly, and the subdirectory n must not be left
    // behind as a trace of the attempt.
    fichobra_copia_fichero_origen_a_directorio_destino(obra().c_str(), dir.fichero_u("no_existe.txt").c_str(), u"n",
                                                       nullptr, nullptr, nullptr);
    EXPECT_FALSE(existe(datos("n")));
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST_F(FichobraDisco, BorradoDeUnFicheroDelDirectorioDeDatos)
{
    planta(datos("d/a.txt"));
    planta(datos("d/b.txt"));
    planta(datos("d/c.txt"));
    // Lies beside the data directory, two levels above d, exactly where the climbing name used
    // below would lead.
    planta(dir.fichero("victima.txt"));
    fichobra_borra_fichero_de_directorio_destino_si_existe(obra().c_str(), u"a.txt", u"d", FALSO);
    EXPECT_FALSE(existe(datos("d/a.txt")));
    // An absolute path names only its file inside [data]/[sub].
    fichobra_borra_fichero_de_directorio_destino_si_existe(obra().c_str(), u"C:\\otra\\b.txt", u"d", FALSO);
    EXPECT_FALSE(existe(datos("d/b.txt")));
    // A relative name cannot climb out of the data directory.
    fichobra_borra_fichero_de_directorio_destino_si_existe(obra().c_str(), u"..\\..\\victima.txt", u"d", FALSO);
    EXPECT_TRUE(existe(dir.fichero("victima.txt")));
    // No name: the directory itself is never deleted.
    fichobra_borra_fichero_de_directorio_destino_si_existe(obra().c_str(), u"", u"d", CIERTO);
    EXPECT_TRUE(existe(datos("d/c.txt")));
    // Deleting a file that is not there is accepted: the call just has to return.
    fichobra_borra_fichero_de_directorio_destino_si_existe(obra().c_str(), u"no_esta.txt", u"d", FALSO);

    // The trash is moved into the scratch directory, so the test does not touch the user's own.
    // The setting lasts beyond the call, so it is cleared straight afterwards.
    shellop_pon_directorio_papelera(dir.fichero_u("Trash").c_str());
    fichobra_borra_fichero_de_directorio_destino_si_existe(obra().c_str(), u"c.txt", u"d", CIERTO);
    shellop_pon_directorio_papelera(nullptr);
    EXPECT_FALSE(existe(datos("d/c.txt")));
    // Deleted files go into the files subdirectory of the trash, as in the usual layout on Linux
    // desktops.
    EXPECT_TRUE(existe(dir.fichero("Trash/files/c.txt")));
}

class FichobraLista : public FichobraDisco {
protected:
    void SetUp() override
    {
        // The base version sets the language; this override hides it, so it has to be called by
        // hand.
        FichobraDisco::SetUp();
        planta(datos("a.cfg"));
        // IFC and Ifc are two directories on a file system that tells case apart. ifc2 merely
        // starts the same way, which shows that names are compared whole.
        planta(datos("IFC/modelo.ifc"));
        planta(datos("Ifc/otro/x.ifc"));
        planta(datos("ifc2/x.dat"));
        planta(datos("sub/hondo/h.txt"));
    }
    std::vector<u16string> lista(bool con_destino, bool_t temporales, bool_t resultados,
                                 std::vector<u16string>* destino = nullptr)
    {
        CADENA_u o = nullptr, d = nullptr;
        // obra() and obra2() return temporary strings that live until the end of this statement.
        // Keeping their c_str() in a variable for a later call would leave a dangling pointer.
        fichobra_lista_ficheros_obra_u(nullptr, obra().c_str(), con_destino ? obra2().c_str() : nullptr, &o,
                                       con_destino ? &d : nullptr, temporales, resultados);
        // Copies of the texts, taken before the lists are destroyed below.
        auto v = elementos(o);
        if (destino != nullptr)
            *destino = elementos(d);
        arr_DestruyeCADENA_u(&o);
        arr_DestruyeCADENA_u(&d);
        return v;
    }
};

TEST_F(FichobraLista, SinDestinoFicherosYLuegoDirectoriosDelUltimoAlPrimero)
{
    // The project comes first, then the files, then the directories in reverse order: sub/hondo
    // before sub, and the data directory last. Deleting in this order empties each directory
    // before its turn comes. IFC and Ifc are missing with all they hold, while ifc2 stays.
    EXPECT_EQ(lista(false, FALSO, FALSO),
              (std::vector<u16string>{obra(), datos_u("a.cfg"), datos_u("ifc2/x.dat"), datos_u("sub/hondo/h.txt"),
                                      datos_u("sub/hondo"), datos_u("sub"), datos_u("ifc2"),
                                      dir.fichero_u("P.abc_dat")}));
}

TEST_F(FichobraLista, ConResultadosNoSeExcluyenLosDirectoriosDeExportacion)
{
    // The flag for results brings back both export directories. Files keep their order, and the
    // directories are again listed from last to first, so Ifc/otro comes before Ifc.
    EXPECT_EQ(lista(false, FALSO, CIERTO),
              (std::vector<u16string>{obra(), datos_u("a.cfg"), datos_u("IFC/modelo.ifc"), datos_u("Ifc/otro/x.ifc"),
                                      datos_u("ifc2/x.dat"), datos_u("sub/hondo/h.txt"), datos_u("sub/hondo"),
                                      datos_u("sub"), datos_u("ifc2"), datos_u("Ifc/otro"), datos_u("Ifc"),
                                      datos_u("IFC"), dir.fichero_u("P.abc_dat")}));
}

TEST_F(FichobraLista, ConDestinoListasParalelasSinDirectorios)
{
    std::vector<u16string> destino;
    const auto origen = lista(true, FALSO, FALSO, &destino);
    // Directories are left out when there is a destination: the list is then a set of files to
    // copy.
    EXPECT_EQ(origen, (std::vector<u16string>{obra(), datos_u("a.cfg"), datos_u("ifc2/x.dat"),
                                              datos_u("sub/hondo/h.txt")}));
    // Matches the source list entry by entry. Only the project part of the path changes, so the
    // same subdirectories appear below Q.abc_dat.
    EXPECT_EQ(destino, (std::vector<u16string>{obra2(), dir.fichero_u("Q.abc_dat/a.cfg"),
                                               dir.fichero_u("Q.abc_dat/ifc2/x.dat"),
                                               dir.fichero_u("Q.abc_dat/sub/hondo/h.txt")}));
}

TEST_F(FichobraLista, ConTemporalesListasVaciasSinLaObra)
{
    // Filled beforehand so that an empty result proves that the list was really replaced.
    std::vector<u16string> destino{u"basura"};
    // Asking for temporaries empties both lists, even with results also asked for, and even the
    // project file itself is gone.
    EXPECT_TRUE(lista(true, CIERTO, CIERTO, &destino).empty());
    EXPECT_TRUE(destino.empty());
    EXPECT_TRUE(lista(false, CIERTO, FALSO).empty());
}

TEST_F(FichobraDisco, ObraSinDirectorioDeDatosSoloSeListaAsiMisma)
{
    CADENA_u o = nullptr;
    fichobra_lista_ficheros_obra_u(nullptr, obra().c_str(), nullptr, &o, nullptr, FALSO, FALSO);
    // The project is listed from its path alone: neither P.abc nor its data directory exists on
    // disk in this test.
    EXPECT_EQ(elementos(o), std::vector<u16string>{obra()});
    arr_DestruyeCADENA_u(&o);
}

// Names on disk holding "..\" (a file, or a directory the listing walks
// into) would lead out of the data directory: they are left out, reported once.
TEST_F(FichobraDisco, ListaSinNombresQueSubenDeDirectorio)
{
    planta(datos("a.cfg"));
    // One single file name on Linux, since the backslash is an ordinary character there; written
    // as a Windows path, it would climb two levels.
    planta(datos("..\\..\\victima.txt"));
    planta(datos("sub/..\\..\\..\\victima.txt"));
    // A directory whose own name is "..\ajeno". Read as a path it would be the directory ajeno
    // beside the project, where z.txt is waiting to be listed by mistake.
    std::filesystem::create_directories(datos("..\\ajeno"));
    planta(dir.fichero("ajeno/z.txt"));
    // Both kinds of listing are tried, because one is used for copying and the other one also
    // returns directories.
    for (const bool con_destino : {false, true}) {
        CapturaInformes captura;
        CADENA_u o = nullptr, d = nullptr;
        fichobra_lista_ficheros_obra_u(nullptr, obra().c_str(), con_destino ? obra2().c_str() : nullptr, &o,
                                       con_destino ? &d : nullptr, FALSO, CIERTO);
        // sub itself has a normal name and is still listed as a directory, even though the one
        // file in it is left out.
        const std::vector<u16string> esperada =
            con_destino ? std::vector<u16string>{obra(), datos_u("a.cfg")}
                        : std::vector<u16string>{obra(), datos_u("a.cfg"), datos_u("sub"), dir.fichero_u("P.abc_dat")};
        EXPECT_EQ(elementos(o), esperada);
        if (con_destino) {
            EXPECT_EQ(elementos(d), (std::vector<u16string>{obra2(), dir.fichero_u("Q.abc_dat/a.cfg")}));
        }
        // The directory layer already leaves such names out of its listings.
        EXPECT_TRUE(captura.vacia()) << captura.resumen();
        // Destroyed in each round, since the next one starts again from null pointers.
        arr_DestruyeCADENA_u(&o);
        arr_DestruyeCADENA_u(&d);
    }
}


// Names from callers never reach outside the data directory: each case is
// reported and the files beside and above the project keep their bytes.
class FichobraFuera : public FichobraDisco {
protected:
    void SetUp() override
    {
        FichobraDisco::SetUp();
        // The source has its own text and the files outside hold another, so an overwritten file
        // shows up in its bytes. v.txt exists both in fuera and in d, with different contents.
        planta(dir.fichero("fuente.txt"), "fuente");
        planta(dir.fichero("fuera.txt"), "ajeno");
        planta(dir.fichero("fuera/v.txt"), "ajeno");
        planta(datos("d/v.txt"), "dato");
    }
    // Every file of the scratch directory with its bytes, the data directory left out.
    std::vector<std::pair<std::string, std::string>> fuera_de_datos() const
    {
        std::vector<std::pair<std::string, std::string>> v;
        // The iterator does not go into directories that are links, so what lies behind a link is
        // not counted twice.
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir.ruta())) {
            const std::string r = e.path().string();
            // Anything that is not a regular file is noted with empty contents: reading a FIFO
            // would wait for a writer.
            if (r.find("P.abc_dat") == std::string::npos && !e.is_directory())
                v.emplace_back(r, e.is_regular_file() ? DirectorioPrueba::lee_texto(r) : "");
        }
        // The order of a directory walk is not specified, so two snapshots can be compared only
        // once sorted.
        std::sort(v.begin(), v.end());
        return v;
    }
};

TEST_F(FichobraFuera, DestinosQueSubenOSonAbsolutosNoSeCopian)
{
    const u16string fuente = dir.fichero_u("fuente.txt");
    const u16string absoluto = dir.fichero_u("fuera.txt");
    // Ways of leaving the data directory through the subdirectory, the name or the extension, with
    // both separators. For example, d\..\.. goes back from d to the data directory and then to its
    // parent, where fuera.txt is. In the case with just "..", the name comes from the source, so
    // the destination would be fuente.txt itself.
    struct {
        const char16_t *subdirectorio, *nombre, *extension;
    } casos[] = {
        {nullptr, u"../../fuera.txt", nullptr}, {nullptr, u"..\\..\\fuera.txt", nullptr},
        {nullptr, u"..\\fuera.txt", nullptr},   {u"..", nullptr, nullptr},
        {u"../..", u"fuera.txt", nullptr},      {u"d\\..\\..", u"fuera.txt", nullptr},
        {u"d", u"C:\\fuera.txt", nullptr},      {nullptr, absoluto.c_str(), nullptr},
        {u"/tmp", u"fuera.txt", nullptr},       {u"d", u"x", u"/../../../fuera"},
    };
    // Taken once for all cases, so damage done by one of them is not hidden by a later snapshot.
    const auto antes = fuera_de_datos();
    for (const auto& c : casos) {
        const std::string caso = a_utf8(c.subdirectorio != nullptr ? c.subdirectorio : u"-") + " | " +
                                 a_utf8(c.nombre != nullptr ? c.nombre : u"-") + " | " +
                                 a_utf8(c.extension != nullptr ? c.extension : u"-");
        CapturaInformes captura;
        // The out arguments start with values that a refusal must replace: a text that has to
        // become null and a CIERTO that has to become FALSO.
        char16_t* origen = widestr_nousar_copia(u"sin tocar", "prueba", __LINE__);
        char16_t* origen_antes = origen;
        bool_t equivalentes = CIERTO;
        EXPECT_EQ(fichobra_nombre_fichero_origen_a_directorio_destino(obra().c_str(), fuente.c_str(), c.subdirectorio,
                                                                      c.nombre, c.extension, &origen, &equivalentes),
                  nullptr)
            << caso;
        EXPECT_EQ(origen, nullptr) << caso;
        EXPECT_EQ(equivalentes, FALSO) << caso;
        // The call set origen to null without freeing what it pointed to, so this second pointer
        // is the one way left to destroy the text.
        widestr_nousar_destruye(&origen_antes, "prueba", __LINE__);
        char16_t* destino = nullptr;
        fichobra_copia_fichero_origen_a_directorio_destino(obra().c_str(), fuente.c_str(), c.subdirectorio, c.nombre,
                                                           c.extension, &destino);
        EXPECT_EQ(destino, nullptr) << caso;
        EXPECT_EQ(fichobra_iguales_contenido_fichero_origen_a_directorio_destino(obra().c_str(), fuente.c_str(),
                                                                                 c.subdirectorio, c.nombre,
                                                                                 c.extension),
                  FALSO)
            << caso;
        // One report each from asking for the name, copying and comparing: all three refuse the
        // destination by the same check.
        EXPECT_EQ(captura.cuenta("sube_de_directorio(destino) == FALSO"), 3u) << caso << "\n" << captura.resumen();
        EXPECT_EQ(fuera_de_datos(), antes) << caso;
    }
}

TEST_F(FichobraFuera, BorrarConSubdirectorioQueSubeNoBorraNada)
{
    // Steps up with both separators, one hidden behind a real directory (d/../..), absolute paths,
    // and a bare drive. Each is refused because of the subdirectory, whatever file is asked for.
    const char16_t* subdirectorios[] = {u"..", u"../..", u"..\\..", u"d/../..", u"/tmp", u"C:\\x", u"C:"};
    const auto antes = fuera_de_datos();
    for (const char16_t* sub : subdirectorios) {
        for (bool_t papelera : {FALSO, CIERTO}) {
            CapturaInformes captura;
            // This trash lies inside the scratch directory but outside the data, so a file moved
            // into it by mistake would appear in the snapshot.
            shellop_pon_directorio_papelera(dir.fichero_u("Trash").c_str());
            fichobra_borra_fichero_de_directorio_destino_si_existe(obra().c_str(), u"fuera.txt", sub, papelera);
            fichobra_borra_fichero_de_directorio_destino_si_existe(obra().c_str(), u"v.txt", sub, papelera);
            shellop_pon_directorio_papelera(nullptr);
            // The capture is new in each round, so two means one report for each of the two calls.
            EXPECT_EQ(captura.cuenta("sube_de_directorio(destino) == FALSO"), 2u) << a_utf8(sub);
            EXPECT_EQ(fuera_de_datos(), antes) << a_utf8(sub);
        }
    }
    // Inside the data there is also a v.txt, in d; a refused subdirectory must not end up as a
    // deletion there.
    EXPECT_TRUE(existe(datos("d/v.txt")));
}

TEST_F(FichobraFuera, UnEnlaceDentroDeLosDatosNoSeSigue)
{
    std::filesystem::create_directory_symlink(dir.fichero("fuera"), datos("enlace"));
    std::filesystem::create_symlink(dir.fichero("fuera.txt"), datos("d/enlace.txt"));
    // Taken after the links are made and before the first call, so it describes the outside files
    // as they must remain.
    const auto antes = fuera_de_datos();
    const u16string fuente = dir.fichero_u("fuente.txt");
    CapturaInformes captura;
    for (bool_t papelera : {FALSO, CIERTO}) {
        shellop_pon_directorio_papelera(dir.fichero_u("Trash").c_str());
        fichobra_borra_fichero_de_directorio_destino_si_existe(obra().c_str(), u"v.txt", u"enlace", papelera);
        fichobra_borra_fichero_de_directorio_destino_si_existe(obra().c_str(), u"enlace.txt", u"d", papelera);
        shellop_pon_directorio_papelera(nullptr);
    }
    fichobra_copia_fichero_origen_a_directorio_destino(obra().c_str(), fuente.c_str(), u"enlace", u"v.txt", nullptr,
                                                       nullptr);
    // The subdirectory nuevo does not exist yet. Creating it would already write through the link,
    // so the refusal has to come before any directory is made.
    fichobra_copia_fichero_origen_a_directorio_destino(obra().c_str(), fuente.c_str(), u"enlace/nuevo", u"n.txt",
                                                       nullptr, nullptr);
    // Two deletions in each of the two rounds make 4, and the two copies bring it to 6.
    EXPECT_EQ(captura.cuenta("ruta sin enlaces"), 6u) << captura.resumen();
    EXPECT_EQ(fuera_de_datos(), antes);
    EXPECT_FALSE(existe(dir.fichero("fuera/nuevo")));
    // The same names through real directories are copied and deleted.
    fichobra_copia_fichero_origen_a_directorio_destino(obra().c_str(), fuente.c_str(), u"d", u"v.txt", nullptr,
                                                       nullptr);
    // The file held "dato", so this also shows that a copy replaces an existing destination.
    EXPECT_EQ(DirectorioPrueba::lee_texto(datos("d/v.txt")), "fuente");
    fichobra_borra_fichero_de_directorio_destino_si_existe(obra().c_str(), u"v.txt", u"d", FALSO);
    EXPECT_FALSE(existe(datos("d/v.txt")));
}

// Runs the call in a child that an alarm ends: a call that hangs fails the test instead of the run.
bool termina(const std::function<void()>& llamada)
{
    // The child gets a copy of the scratch directory's state in memory but works on the same files
    // on disk, so the parent can check them afterwards.
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        ::alarm(20);
        // The call may end the child itself with another code to signal a failure. If it just
        // returns, the child leaves with _exit, which skips the exit handlers and buffered output
        // inherited from the parent.
        llamada();
        ::_exit(0);
    }
    int estado = 0;
    // A failed fork gives -1 and counts as a failure. A child ended by the alarm was killed by a
    // signal, so WIFEXITED is false and its exit code is not looked at.
    return hijo > 0 && ::waitpid(hijo, &estado, 0) == hijo && WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
}

TEST_F(FichobraFuera, CopiarDesdeUnaFifoNoSeQuedaEsperando)
{
    // ASSERT and not EXPECT: without the FIFO the copies below would prove nothing. Opening one
    // for reading normally waits until somebody opens it for writing, and here nobody does.
    ASSERT_EQ(::mkfifo(dir.fichero("fifo").c_str(), 0600), 0);
    // The same FIFO through a link, so the kind of file has to be checked where the link leads.
    std::filesystem::create_symlink(dir.fichero("fifo"), dir.fichero("enlace_fifo"));
    for (const char* nombre : {"fifo", "enlace_fifo"}) {
        const u16string fuente = dir.fichero_u(nombre);
        EXPECT_TRUE(termina([&] {
            // Reports are collected in the child's memory and are lost to the parent, as a failed
            // EXPECT there would be. The result therefore travels in the exit code: 1 when the
            // copy did not give its one report.
            CapturaInformes captura;
            fichobra_copia_fichero_origen_a_directorio_destino(obra().c_str(), fuente.c_str(), u"d", nullptr, nullptr,
                                                               nullptr);
            if (captura.cuenta("rf_copyfile_u(origen, destino) == CIERTO") != 1)
                ::_exit(1);
        })) << nombre;
        // The refused copy must not leave an empty file with the source's name in d.
        EXPECT_FALSE(existe(datos(std::string("d/") + nombre))) << nombre;
    }
}

TEST_F(FichobraFuera, ObraEnBlancoOEnUnaUnidadNoTocaElDisco)
{
    const auto antes_cwd = std::filesystem::current_path();
    // A blank project would give paths relative to the current directory, so that directory is
    // made the scratch one, where a stray change shows in the snapshot.
    std::filesystem::current_path(dir.ruta());
    planta(dir.fichero("a.txt"), "ajeno");
    // The source is a good absolute path, so the project path is the sole reason for refusing the
    // copy.
    const u16string fuente = dir.fichero_u("fuente.txt");
    for (const auto& c : k_obras_sin_disco) {
        const auto antes = fuera_de_datos();
        CapturaInformes captura;
        // a.txt and fuente.txt both exist in the current directory, so a deletion that ignored the
        // bad project would really find them. One goes by plain deletion and the other by the
        // trash.
        fichobra_borra_fichero_de_directorio_destino_si_existe(c.obra, u"a.txt", nullptr, FALSO);
        fichobra_borra_fichero_de_directorio_destino_si_existe(c.obra, u"fuente.txt", nullptr, CIERTO);
        fichobra_copia_fichero_origen_a_directorio_destino(c.obra, fuente.c_str(), u"d", nullptr, nullptr, nullptr);
        // Two deletions and one copy, each reported once with the text that belongs to this
        // project path.
        EXPECT_EQ(captura.cuenta(c.informe), 3u) << a_utf8(c.obra) << "\n" << captura.resumen();
        EXPECT_EQ(fuera_de_datos(), antes) << a_utf8(c.obra);
        // On Linux, creating the directories for a path such as C:/obras would leave one called
        // "C:" here.
        EXPECT_FALSE(existe(dir.fichero("C:"))) << a_utf8(c.obra);
        EXPECT_FALSE(existe(dir.fichero("c:"))) << a_utf8(c.obra);
    }
    // Put back before dir is destroyed, so the process does not stay in a directory that is about
    // to go.
    std::filesystem::current_path(antes_cwd);
}

TEST_F(FichobraFuera, CambiarSoloLaExtensionDeUnaRutaLinuxCopia)
{
    // Source and destination share directory and base name, x.txt and x.dat. They must not be
    // taken for the same file, or the copy would be skipped.
    planta(datos("x.txt"), "texto");
    const u16string fuente = datos_u("x.txt");
    // x.dat does not exist yet, so the answer has to be FALSO here and CIERTO after the copy.
    EXPECT_EQ(fichobra_iguales_contenido_fichero_origen_a_directorio_destino(obra().c_str(), fuente.c_str(), nullptr,
                                                                             nullptr, u"dat"),
              FALSO);
    fichobra_copia_fichero_origen_a_directorio_destino(obra().c_str(), fuente.c_str(), nullptr, nullptr, u"dat",
                                                       nullptr);
    EXPECT_EQ(DirectorioPrueba::lee_texto(datos("x.dat")), "texto");
    EXPECT_EQ(fichobra_iguales_contenido_fichero_origen_a_directorio_destino(obra().c_str(), fuente.c_str(), nullptr,
                                                                             nullptr, u"dat"),
              CIERTO);
}

}  // namespace
