// Paths and directories of the directory layer, on real temporary directories.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "captura.h"
#include "directorio_prueba.h"
#include "ravodir.h"
#include "rutas_prueba.h"

namespace {

using std::u16string;

// A path and the four parts expected from it. The colon stays with the drive and the separators
// stay with the directory, while the dot before the extension belongs to neither side: "P.abc"
// gives "P" and "abc".
struct CasoSplit {
    u16string ruta, unidad, directorio, nombre, extension;
};

TEST(RavodirPartes, SplitpathSeparaUnidadDirectorioNombreYExtension)
{
    // Only the last dot of the last component starts an extension: "nombre.tar.gz" splits into
    // "nombre.tar" and "gz", and the dot in "/tmp/x.y/fichero" is part of the directory.
    // "C:nombre.txt" has a drive but no directory, since no separator follows the colon.
    const CasoSplit casos[] = {
        {u"C:\\obras\\P.abc", u"C:", u"\\obras\\", u"P", u"abc"},
        {u"c:/obras/P.abc", u"c:", u"/obras/", u"P", u"abc"},
        {u"\\a\\b.txt", u"", u"\\a\\", u"b", u"txt"},
        {u"/tmp/x.y/fichero", u"", u"/tmp/x.y/", u"fichero", u""},
        {u"nombre.tar.gz", u"", u"", u"nombre.tar", u"gz"},
        {u"C:nombre.txt", u"C:", u"", u"nombre", u"txt"},
        {u"", u"", u"", u"", u""},
    };
    for (const auto& c : casos) {
        char16_t *u = nullptr, *d = nullptr, *n = nullptr, *e = nullptr;
        rdir_splitpath_con_comprobacion_UNICODE(c.ruta.c_str(), &u, &d, &n, &e);
        EXPECT_EQ(toma(u), c.unidad) << a_utf8(c.ruta);
        EXPECT_EQ(toma(d), c.directorio) << a_utf8(c.ruta);
        EXPECT_EQ(toma(n), c.nombre) << a_utf8(c.ruta);
        EXPECT_EQ(toma(e), c.extension) << a_utf8(c.ruta);
        // The single-part functions must agree with the full split on the same path.
        EXPECT_EQ(toma(rdir_extension_fichero_UNICODE(c.ruta.c_str())), c.extension);
        EXPECT_EQ(toma(rdir_nombre_base_fichero_UNICODE(c.ruta.c_str())), c.nombre);
    }
    EXPECT_EQ(toma(rdir_nombre_de_fichero_suprimiendo_path_UNICODE(u"C:\\a.b\\c.d")), u"c.d");
    // A path that ends in a separator has an empty last component; the directory name before it is
    // not taken as the file name.
    EXPECT_EQ(toma(rdir_nombre_de_fichero_suprimiendo_path_UNICODE(u"/a/")), u"");
}

TEST(RavodirPartes, CambioDeExtensionSoloEnElUltimoComponente)
{
    // The new extension may come with or without its dot: "lst" and ".pdf" both end up with
    // exactly one. An empty extension removes the old one together with its dot, and a path
    // without extension gains one even when a directory above it has a dot.
    struct {
        u16string ruta, extension, esperada;
    } casos[] = {
        {u"C:\\obras\\P.abc", u"abc_dat", u"C:\\obras\\P.abc_dat"},
        {u"C:\\obras\\P.abc", u"DAT", u"C:\\obras\\P.DAT"},
        {u"/tmp/d.x/P", u"lst", u"/tmp/d.x/P.lst"},
        {u"/tmp/P.abc", u".pdf", u"/tmp/P.pdf"},
        {u"/tmp/P.abc", u"", u"/tmp/P"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(toma(rdir_nombre_fichero_con_ext_UNICODE(c.ruta.c_str(), c.extension.c_str())), c.esperada);
}

TEST(RavodirPartes, UnionConservaElSeparadorDelDirectorio)
{
    // Exactly one separator joins the parts, of the kind the directory already uses: "C:\\obras\\"
    // with "\\x.txt" keeps one of the two, and "relativo", which has none, gets a slash. When
    // either side is empty the other comes back without an added separator.
    struct {
        u16string directorio, nombre, esperada;
    } casos[] = {
        {u"C:\\obras", u"Listados", u"C:\\obras\\Listados"},
        {u"C:\\obras\\", u"\\x.txt", u"C:\\obras\\x.txt"},
        {u"/tmp/a", u"b", u"/tmp/a/b"},
        {u"relativo", u"b", u"relativo/b"},
        {u"", u"b", u"b"},
        {u"/tmp/a", u"", u"/tmp/a"},
        {u"/", u"b", u"/b"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(toma(rdir_concatena_directorios_UNICODE(c.directorio.c_str(), c.nombre.c_str())), c.esperada);
}

TEST(RavodirPartes, MakepathYComodines)
{
    // The separator after the directory and the dot before the extension are added where missing.
    // Null parts are left out along with their punctuation, as the next two calls show.
    EXPECT_EQ(toma(rdir_makepath_UNICODE(u"C:", u"\\obras", u"P", u"DAT")), u"C:\\obras\\P.DAT");
    EXPECT_EQ(toma(rdir_makepath_UNICODE(nullptr, nullptr, u"P", u"EHP")), u"P.EHP");
    EXPECT_EQ(toma(rdir_makepath_UNICODE(nullptr, u"/d/", u"P", nullptr)), u"/d/P");
    {
        // The scope ends this capture before the next one begins, so the silence of the wildcard
        // variant and the report of the plain one are checked apart.
        CapturaInformes captura;
        EXPECT_EQ(toma(rdir_makepath_con_comodines_UNICODE(nullptr, u"/d", u"P", u"*")), u"/d/P.*");
        EXPECT_TRUE(captura.vacia()) << captura.resumen();
    }
    CapturaInformes captura;
    // A wildcard given to the plain variant is reported, but the path is still built.
    EXPECT_EQ(toma(rdir_makepath_UNICODE(nullptr, u"/d", u"*", nullptr)), u"/d/*");
    EXPECT_EQ(captura.cuenta("nombre sin comodines"), 1u);
}

TEST(RavodirRelativas, AbsolutaYRelativaContraUnaBase)
{
    // A drive alone does not make a path absolute: "C:a" lacks the separator after the colon and
    // counts as relative.
    struct {
        u16string ruta;
        bool absoluta;
    } absolutas[] = {{u"\\a", true}, {u"/a", true}, {u"C:\\a", true}, {u"c:/a", true},
                     {u"C:a", false}, {u"a\\b", false}, {u"", false}};
    for (const auto& c : absolutas)
        EXPECT_EQ(ravodir_ruta_es_absoluta(c.ruta.c_str()), c.absoluta ? CIERTO : FALSO) << a_utf8(c.ruta);

    // The base is taken as a directory even when its name looks like a file, so "..\\otro.txt"
    // against "C:\\obras\\P.abc_dat" drops "P.abc_dat" and gives "C:\\obras\\otro.txt". Steps
    // above the root stop there: three of them from "C:\\obras" still give "C:\\x". A path that is
    // already absolute ignores the base.
    struct {
        u16string base, ruta, absoluta;
    } a_absoluta[] = {
        {u"C:\\obras\\P.abc_dat", u"planos\\p1.dxf", u"C:\\obras\\P.abc_dat\\planos\\p1.dxf"},
        {u"C:\\obras\\P.abc_dat", u"..\\otro.txt", u"C:\\obras\\otro.txt"},
        {u"C:\\obras\\P.abc_dat", u".\\a\\.\\b", u"C:\\obras\\P.abc_dat\\a\\b"},
        {u"C:\\obras", u"..\\..\\..\\x", u"C:\\x"},
        {u"C:\\obras", u"D:\\otra\\x", u"D:\\otra\\x"},
        {u"/tmp/base", u"sub/f", u"/tmp/base/sub/f"},
    };
    for (const auto& c : a_absoluta)
        EXPECT_EQ(toma(ravodir_ruta_relativa_a_absoluta(c.base.c_str(), c.ruta.c_str())), c.absoluta)
            << a_utf8(c.ruta);

    // The way back. Drive paths are compared without regard to case, and what remains keeps its
    // own spelling. A target beside the base needs one step up, and a base compared with itself
    // gives ".". A path on another drive cannot be expressed from the base, so it comes back
    // unchanged, like one that is already relative.
    struct {
        u16string base, ruta, relativa;
    } a_relativa[] = {
        {u"C:\\obras\\P.abc_dat", u"C:\\obras\\P.abc_dat\\planos\\p1.dxf", u"planos\\p1.dxf"},
        {u"C:\\obras\\P.abc_dat", u"c:\\OBRAS\\p.ABC_DAT\\x", u"x"},
        {u"C:\\obras\\P.abc_dat", u"C:\\obras\\otro.txt", u"..\\otro.txt"},
        {u"C:\\obras\\P.abc_dat", u"D:\\obras\\x", u"D:\\obras\\x"},
        {u"C:\\obras\\P.abc_dat", u"ya\\relativa", u"ya\\relativa"},
        {u"C:\\obras", u"C:\\obras", u"."},
        {u"/tmp/base", u"/tmp/base/sub/f", u"sub/f"},
    };
    for (const auto& c : a_relativa)
        EXPECT_EQ(toma(ravodir_ruta_absoluta_a_relativa(c.base.c_str(), c.ruta.c_str())), c.relativa)
            << a_utf8(c.ruta);
}

TEST(RavodirErrores, NulosSeInformanYDanResultadoNeutro)
{
    CapturaInformes captura;
    EXPECT_EQ(rdir_extension_fichero_UNICODE(nullptr), nullptr);
    EXPECT_EQ(rdir_concatena_directorios_UNICODE(u"a", nullptr), nullptr);
    EXPECT_EQ(ravodir_ruta_es_absoluta(nullptr), FALSO);
    EXPECT_EQ(rdir_existe_fichero_UNICODE(nullptr), FALSO);
    EXPECT_EQ(rdir_lista_de_ficheros_UNICODE(nullptr, u"*"), nullptr);
    rdir_splitpath_con_comprobacion_UNICODE(nullptr, nullptr, nullptr, nullptr, nullptr);
    // The four come from the extension, the absolute test, the existence test and the split. The
    // join reports its null name and the listing its null directory, counted below.
    EXPECT_EQ(captura.cuenta("(ruta) != NULL"), 4u) << captura.resumen();
    EXPECT_EQ(captura.cuenta("(nombre) != NULL"), 1u);
    EXPECT_EQ(captura.cuenta("(directorio) != NULL"), 1u);
}

// The test framework builds a new fixture for each test, so the files one test plants are not seen
// by the next.
class RavodirDisco : public ::testing::Test {
protected:
    DirectorioPrueba dir;
    u16string u(const std::string& nombre) const { return dir.fichero_u(nombre); }
};

// The listing crosses the library boundary as the callers lay it out:
// directory, count, names, with no padding.
TEST(RavodirListados, ElRegistroDeListadoVaEmpaquetado)
{
    // With 8-byte pointers and a 4-byte count, 8 + 4 + 8 gives 20. Natural alignment would move
    // the names to offset 16 and make the record 24 bytes, and a caller built on the packed layout
    // would read the wrong pointer.
    EXPECT_EQ(sizeof(lista_ficheros_dir), 20u);
    EXPECT_EQ(offsetof(lista_ficheros_dir, directorio), 0u);
    EXPECT_EQ(offsetof(lista_ficheros_dir, num_ficheros), 8u);
    EXPECT_EQ(offsetof(lista_ficheros_dir, ficheros), 12u);
}

TEST_F(RavodirDisco, CreaPruebaYBorra)
{
    const u16string hondo = u("a/b/c");
    EXPECT_EQ(rdir_existe_directorio_UNICODE(hondo.c_str()), FALSO);
    // "x" does not exist yet, so "x/y" needs two levels and the call without the recursive flag
    // must fail.
    EXPECT_EQ(rdir_crea_directorios_UNICODE(u("x/y").c_str(), FALSO), FALSO);  // one level only
    EXPECT_EQ(rdir_crea_directorios_UNICODE(hondo.c_str(), CIERTO), CIERTO);
    EXPECT_EQ(rdir_existe_directorio_UNICODE(hondo.c_str()), CIERTO);
    EXPECT_EQ(rdir_existe_fichero_UNICODE(hondo.c_str()), CIERTO);  // directories count as existing
    // This asks whether the directory holds files, not whether it exists: the answer changes below
    // once "f.txt" is planted in it.
    EXPECT_EQ(ravodir_existenFicheros_UNICODE(hondo.c_str()), FALSO);

    // The last component is taken as a file name: the directories above it are made, the file is
    // not. Backslashes separate levels here as well.
    EXPECT_EQ(rdir_crea_directorios_fichero_UNICODE(u("p\\q\\f.txt").c_str()), CIERTO);
    EXPECT_TRUE(existe(dir.fichero("p/q")));
    EXPECT_FALSE(existe(dir.fichero("p/q/f.txt")));

    planta(dir.fichero("a/b/c/f.txt"));
    EXPECT_EQ(ravodir_existenFicheros_UNICODE(hondo.c_str()), CIERTO);
    EXPECT_EQ(rdir_existe_directorio_UNICODE(u("a/b/c/f.txt").c_str()), FALSO);
    // A directory is never deleted as a file; a full one is not removed.
    EXPECT_EQ(rdir_borra_fichero_con_comprobacion_UNICODE(hondo.c_str()), FALSO);
    EXPECT_EQ(rdir_borra_directorio_UNICODE(hondo.c_str()), FALSO);
    EXPECT_EQ(rdir_borra_fichero_con_comprobacion_UNICODE(u("a\\b\\c\\f.txt").c_str()), CIERTO);
    // The same file in its slash spelling: it is already gone, and deleting a missing file counts
    // as failure.
    EXPECT_EQ(rdir_borra_fichero_con_comprobacion_UNICODE(u("a/b/c/f.txt").c_str()), FALSO);
    // The directory refused above can go now that its only file has been deleted.
    EXPECT_EQ(rdir_borra_directorio_UNICODE(hondo.c_str()), CIERTO);
    EXPECT_FALSE(existe(dir.fichero("a/b/c")));
}

// Making the levels of a path of very many levels once took a stack frame and
// a copy of the path per level: 100000 levels overflowed the stack.
TEST_F(RavodirDisco, CreaRutasDeMuchisimosNivelesSinDesbordar)
{
    std::string niveles;
    for (int i = 0; i < 100000; ++i)
        niveles += "/a";
    // Linux limits a name to 255 bytes, so the first level already fails and the 100000 below it
    // are not attempted on disk. What is exercised is how the long path itself is handled.
    const std::string largo(300, 'n');  // longer than any file name: fails at once
    EXPECT_EQ(rdir_crea_directorios_UNICODE(u(largo + niveles).c_str(), CIERTO), FALSO);
    EXPECT_EQ(rdir_crea_directorios_fichero_UNICODE(u(largo + niveles + "/f.txt").c_str()), FALSO);
    EXPECT_EQ(rdir_existe_directorio_UNICODE(u(largo).c_str()), FALSO);

    // Beyond the length the system takes, the levels within it are made, then it stops.
    const std::string b = "/" + std::string(200, 'b');
    std::string hondo;
    for (int i = 0; i < 40; ++i)
        hondo += b;
    // 40 levels of 201 characters make 8040, well over the 4096 that Linux takes for one path. The
    // call fails, yet the levels made on the way stay: the next check looks three levels down,
    // about 600 characters, which is within the limit.
    EXPECT_EQ(rdir_crea_directorios_UNICODE(u("m" + hondo).c_str(), CIERTO), FALSO);
    EXPECT_TRUE(existe(dir.fichero("m" + b + b + b)));

    // A doubled separator and one at the end do not count as levels with an empty name.
    EXPECT_EQ(rdir_crea_directorios_UNICODE(u("t//u/").c_str(), CIERTO), CIERTO);
    EXPECT_TRUE(existe(dir.fichero("t/u")));
}

TEST_F(RavodirDisco, ListadoDeUnDirectorioOrdenadoYFiltrado)
{
    planta(dir.fichero("d/b.txt"));
    planta(dir.fichero("d/A.TXT"));
    planta(dir.fichero("d/c.dat"));
    // Neither "sub" nor the file inside it may show up: the plain listing gives the files of one
    // level only.
    planta(dir.fichero("d/sub/no.txt"));
    // A null pattern lists the same as "*". Matching ignores case, so "*.txt" also finds "A.TXT",
    // and a pattern that matches nothing gives a record with no names instead of null.
    struct {
        const char16_t* patron;
        std::vector<u16string> nombres;
    } casos[] = {
        {u"*", {u"A.TXT", u"b.txt", u"c.dat"}},
        {nullptr, {u"A.TXT", u"b.txt", u"c.dat"}},
        {u"*.txt", {u"A.TXT", u"b.txt"}},
        {u"?.dat", {u"c.dat"}},
        {u"z*", {}},
    };
    for (const auto& c : casos) {
        lista_ficheros_dir* l = rdir_lista_de_ficheros_UNICODE(u("d").c_str(), c.patron);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(u16string(l->directorio), u("d"));
        std::vector<u16string> nombres(l->ficheros, l->ficheros + l->num_ficheros);
        EXPECT_EQ(nombres, c.nombres);
        rdir_libera_lista_de_ficheros_UNICODE(&l);
        EXPECT_EQ(l, nullptr);
    }
    // A directory that does not exist also gives an empty record, so callers can read the count
    // without a null check, but must still free it.
    lista_ficheros_dir* vacia = rdir_lista_de_ficheros_UNICODE(u("no_existe").c_str(), u"*");
    ASSERT_NE(vacia, nullptr);
    EXPECT_EQ(vacia->num_ficheros, 0u);
    rdir_libera_lista_de_ficheros_UNICODE(&vacia);
}

TEST_F(RavodirDisco, ListadoRecursivoDirectorioAntesQueSusSubdirectorios)
{
    planta(dir.fichero("r/raiz.txt"));
    planta(dir.fichero("r/b/f2.txt"));
    planta(dir.fichero("r/a/x/f3.txt"));
    // An empty directory must get a record of its own, which is how callers can learn of
    // directories without files.
    std::filesystem::create_directories(dir.fichero("r/a/vacio"));
    PunteroConTipo listas = ravodir_lista_de_ficheros_y_directorios_recursivamente_UNICODE(u("r").c_str(), u"*");
    std::vector<std::pair<u16string, std::vector<u16string>>> visto;
    for (u32 i = 0; i < arr_NumElemsPuntero(listas); ++i) {
        const auto* l = arr_GetPunteroST(listas, i, lista_ficheros_dir);
        visto.emplace_back(l->directorio, std::vector<u16string>(l->ficheros, l->ficheros + l->num_ficheros));
    }
    // Each directory comes before those below it, and siblings go by name: all of "r/a" is
    // finished before "r/b" starts. "r/a" has no files directly inside, yet its record is there
    // with a count of 0.
    const std::vector<std::pair<u16string, std::vector<u16string>>> esperado = {
        {u("r"), {u"raiz.txt"}}, {u("r/a"), {}}, {u("r/a/vacio"), {}},
        {u("r/a/x"), {u"f3.txt"}}, {u("r/b"), {u"f2.txt"}}};
    EXPECT_EQ(visto, esperado);
    ravodir_libera_lista_de_ficheros_en_directorio_y_subdirectorios_UNICODE(&listas);
    EXPECT_EQ(listas, nullptr);

    // Unlike the plain listing, a missing starting directory gives no records at all, not one
    // empty record.
    PunteroConTipo ninguna = ravodir_lista_de_ficheros_y_directorios_recursivamente_UNICODE(u("nada").c_str(), u"*");
    EXPECT_EQ(arr_NumElemsPuntero(ninguna), 0u);
    ravodir_libera_lista_de_ficheros_en_directorio_y_subdirectorios_UNICODE(&ninguna);
}

TEST_F(RavodirDisco, ElListadoRecursivoNoSigueEnlacesADirectorios)
{
    planta(dir.fichero("r/f.txt"));
    // The link points back to the directory that holds it, so a walk that followed it would find
    // "r/bucle/bucle" and so on. The count of one below also shows that the link gets no record of
    // its own.
    std::filesystem::create_directory_symlink(dir.fichero("r"), dir.fichero("r/bucle"));
    PunteroConTipo listas = ravodir_lista_de_ficheros_y_directorios_recursivamente_UNICODE(u("r").c_str(), nullptr);
    EXPECT_EQ(arr_NumElemsPuntero(listas), 1u);
    ravodir_libera_lista_de_ficheros_en_directorio_y_subdirectorios_UNICODE(&listas);
}

TEST_F(RavodirDisco, ElListadoRecursivoDejaFueraLosNombresConBarraInvertida)
{
    // On Linux "\\" is a plain character of a name, but here it separates:
    // "d/\\" would walk "d" again (without end with "d/.\\" beside it) and
    // "..\\..\\usr" would walk out of the tree.
    planta(dir.fichero("r/f.txt"));
    planta(dir.fichero("r/..\\fuera.txt"));
    std::filesystem::create_directories(dir.fichero("r/\\"));
    std::filesystem::create_directories(dir.fichero("r/.\\"));
    std::filesystem::create_directories(dir.fichero("r/..\\..\\usr"));
    // An ordinary directory beside the odd ones: the walk must leave those out and still go down
    // into this one.
    std::filesystem::create_directories(dir.fichero("r/s"));
    PunteroConTipo listas = ravodir_lista_de_ficheros_y_directorios_recursivamente_UNICODE(u("r").c_str(), nullptr);
    std::vector<std::pair<u16string, std::vector<u16string>>> visto;
    for (u32 i = 0; i < arr_NumElemsPuntero(listas); ++i) {
        const auto* l = arr_GetPunteroST(listas, i, lista_ficheros_dir);
        visto.emplace_back(l->directorio, std::vector<u16string>(l->ficheros, l->ficheros + l->num_ficheros));
    }
    // The names with a backslash are missing both as files of "r" and as directories with records.
    const std::vector<std::pair<u16string, std::vector<u16string>>> esperado = {{u("r"), {u"f.txt"}},
                                                                              {u("r/s"), {}}};
    EXPECT_EQ(visto, esperado);
    ravodir_libera_lista_de_ficheros_en_directorio_y_subdirectorios_UNICODE(&listas);
}

// Below a base directory, each level is walked without following links:
// what a path may reach, and what a deletion through it removes.
TEST_F(RavodirDisco, DebajoDeUnaBaseSinSeguirEnlaces)
{
    planta(dir.fichero("base/d/f.txt"));
    planta(dir.fichero("fuera/v.txt"), "ajeno");
    // A fifo is neither a link nor a regular file: the path check lets it through, but the
    // deletion must refuse it.
    ASSERT_EQ(::mkfifo(dir.fichero("base/d/fifo").c_str(), 0600), 0);
    std::filesystem::create_directory_symlink(dir.fichero("fuera"), dir.fichero("base/enlace"));
    std::filesystem::create_symlink(dir.fichero("fuera/v.txt"), dir.fichero("base/d/enlace.txt"));
    const u16string base = dir.fichero_u("base");
    // Two kinds of refusal are told apart. A path that passes through or ends in a link, climbs
    // with "..", is absolute, has a drive or is empty is refused by both functions with a report.
    // A missing file, a directory or the fifo only makes the deletion return FALSO, silently.
    // Missing levels are no obstacle to the path check: "nuevo/x.txt" passes although "nuevo" does
    // not exist.
    struct {
        const char16_t* ruta;
        bool_t escribible;  // ravodir_ruta_sin_enlaces_UNICODE
        bool_t borrado;     // ravodir_borra_fichero_sin_enlaces_UNICODE
        bool informado;
    } casos[] = {
        {u"nuevo/x.txt", CIERTO, FALSO, false}, {u"d\\nuevo.txt", CIERTO, FALSO, false},
        {u"d/fifo", CIERTO, FALSO, false},      {u"d", CIERTO, FALSO, false},
        {u"enlace/v.txt", FALSO, FALSO, true},  {u"enlace/nuevo/x", FALSO, FALSO, true},
        {u"d/enlace.txt", FALSO, FALSO, true},  {u"../fuera/v.txt", FALSO, FALSO, true},
        {u"d/../../fuera/v.txt", FALSO, FALSO, true}, {u"/tmp/x", FALSO, FALSO, true},
        {u"C:x", FALSO, FALSO, true},           {u"", FALSO, FALSO, true},
        {u"d/./f.txt", CIERTO, CIERTO, false},
    };
    for (const auto& c : casos) {
        // A new capture for each case keeps the reports of one path out of the count of the next.
        CapturaInformes captura;
        EXPECT_EQ(ravodir_ruta_sin_enlaces_UNICODE(base.c_str(), c.ruta), c.escribible) << a_utf8(c.ruta);
        EXPECT_EQ(ravodir_borra_fichero_sin_enlaces_UNICODE(base.c_str(), c.ruta), c.borrado) << a_utf8(c.ruta);
        // Two, because the path check and the deletion each report the same bad path once.
        EXPECT_EQ(captura.cuenta("ruta sin enlaces"), c.informado ? 2u : 0u) << a_utf8(c.ruta) << captura.resumen();
    }
    EXPECT_FALSE(existe(dir.fichero("base/d/f.txt")));
    // Several of the refused paths lead to this file, through the directory link, the file link or
    // "..", so its text shows that none of them reached it.
    EXPECT_EQ(DirectorioPrueba::lee_texto(dir.fichero("fuera/v.txt")), "ajeno");
    // The link itself stays as well: the deletion refuses it instead of removing the link and
    // sparing its target.
    EXPECT_TRUE(std::filesystem::is_symlink(dir.fichero("base/d/enlace.txt")));
    EXPECT_TRUE(std::filesystem::is_fifo(dir.fichero("base/d/fifo")));
}

}  // namespace
