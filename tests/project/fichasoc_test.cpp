// Associated files of a project, listed and deleted on real temporary directories.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "captura.h"
#include "directorio_prueba.h"
#include "fichasoc.h"
#include "listvec.h"
#include "rutas_prueba.h"

namespace {

using std::u16string;
using Lista = std::vector<u16string>;

// Project a/P.abc with files of every kind; destination project b/Q.abc.
class Fichasoc : public ::testing::Test {
protected:
    // Declared first because the path members below are built from it.
    DirectorioPrueba dir;
    void SetUp() override
    {
        // A sample of each kind of name: files beside the project, its .DAT, .TMP, .H6P and .RES
        // directories, nested directories, and extensions in mixed case. otra.txt lies outside a/
        // and belongs to no project.
        for (const char* r : {"a/P.abc", "a/P.h6e", "a/P.UCI", "a/P.H6$", "a/P.DAT/P.cfg", "a/P.DAT/vigas.txt",
                              "a/P.DAT/MUROS.DA$", "a/P.DAT/x.PL$", "a/P.DAT/COMPOSIC4.EDI",
                              "a/P.DAT/gltf_bim_model/m.glb", "a/P.TMP/t.tmp", "a/P.TMP/ls.ley", "a/P.TMP/p.ehp",
                              "a/P.TMP/FRONT/f.txt", "a/P.H6P/h.txt", "a/P.RES/r.txt", "otra.txt"})
            planta(dir.fichero(r));
    }
    u16string a(const std::string& r) const { return dir.fichero_u("a/" + r); }
    u16string b(const std::string& r) const { return dir.fichero_u("b/" + r); }
    const u16string origen = dir.fichero_u("a/P.abc");
    const u16string destino = dir.fichero_u("b/Q.abc");

    // Runs one listing and returns the source list. A negative tipo_panel picks the general
    // function, and 0 or more the one for panels, which receives the type as its last argument.
    Lista lista(bool con_destino, bool_t temporales, bool_t resultados, Lista* lista_destino = nullptr,
                i32 tipo_panel = -1)
    {
        CADENA_u o = nullptr, d = nullptr;
        if (tipo_panel < 0)
            fichasoc_ObtenerFicherosAsociados(origen.c_str(), con_destino ? destino.c_str() : nullptr, &o, &d,
                                              temporales, resultados);
        else
            fichasoc_FuncFicherosAsociadosParaPanelesDeVornesk(nullptr, origen.c_str(),
                                                               con_destino ? destino.c_str() : nullptr, &o, &d,
                                                               temporales, resultados, tipo_panel);
        // The address of d is always passed, so it is the destination path that decides whether a
        // destination list is created.
        EXPECT_EQ(d != nullptr, con_destino);
        if (lista_destino != nullptr)
            *lista_destino = elementos(d);
        // The texts are copied into the vector before the lists are destroyed, so the result
        // outlives them.
        Lista v = elementos(o);
        arr_DestruyeCADENA_u(&o);
        arr_DestruyeCADENA_u(&d);
        return v;
    }
};

TEST_F(Fichasoc, GuardarComoDaListasParalelasSinDirectoriosNiFicherosExcluidos)
{
    Lista d;
    // Saving under another name leaves out P.H6$, MUROS.DA$, x.PL$ and COMPOSIC4.EDI, and lists no
    // directories.
    EXPECT_EQ(lista(true, FALSO, FALSO, &d),
              (Lista{a("P.h6e"), a("P.UCI"), a("P.DAT/P.cfg"), a("P.DAT/vigas.txt"), a("P.DAT/gltf_bim_model/m.glb")}));
    // Entry i is where entry i of the source list goes. The project's name changes in directories
    // and in files that bear it, so P.DAT/P.cfg becomes Q.DAT/Q.cfg, while vigas.txt keeps its
    // name.
    EXPECT_EQ(d, (Lista{b("Q.h6e"), b("Q.UCI"), b("Q.DAT/Q.cfg"), b("Q.DAT/vigas.txt"),
                        b("Q.DAT/gltf_bim_model/m.glb")}));
}

TEST_F(Fichasoc, SinDestinoSeListanDirectoriosYElFicheroH6Dolar)
{
    // Without a destination, each directory comes after its contents: m.glb, then gltf_bim_model,
    // and P.DAT last. Someone deleting in list order thus finds a directory's listed files already
    // gone. COMPOSIC4.EDI is still left out.
    EXPECT_EQ(lista(false, FALSO, FALSO),
              (Lista{a("P.h6e"), a("P.UCI"), a("P.DAT/MUROS.DA$"), a("P.DAT/P.cfg"), a("P.DAT/vigas.txt"),
                     a("P.DAT/x.PL$"), a("P.DAT/gltf_bim_model/m.glb"), a("P.DAT/gltf_bim_model"), a("P.H6$"),
                     a("P.DAT")}));
}

TEST_F(Fichasoc, TemporalesSinLosFicherosDeResultados)
{
    // Asking for temporaries replaces the normal list instead of adding to it: nothing from P.DAT
    // appears. ls.ley and p.ehp lie in P.TMP but count as results, so they are missing here.
    EXPECT_EQ(lista(false, CIERTO, FALSO), (Lista{a("P.TMP/t.tmp"), a("P.TMP/FRONT/f.txt"), a("P.TMP/FRONT"),
                                                  a("P.TMP"), a("P.H6P/h.txt"), a("P.H6P")}));
    // The result files of P.TMP come after P.RES, whatever the case of their names.
    EXPECT_EQ(lista(false, CIERTO, CIERTO),
              (Lista{a("P.TMP/t.tmp"), a("P.TMP/FRONT/f.txt"), a("P.TMP/FRONT"), a("P.TMP"), a("P.H6P/h.txt"),
                     a("P.H6P"), a("P.RES/r.txt"), a("P.RES"), a("P.TMP/ls.ley"), a("P.TMP/p.ehp")}));
    Lista d;
    EXPECT_EQ(lista(true, CIERTO, CIERTO, &d),
              (Lista{a("P.TMP/t.tmp"), a("P.TMP/FRONT/f.txt"), a("P.H6P/h.txt"), a("P.RES/r.txt"), a("P.TMP/ls.ley"),
                     a("P.TMP/p.ehp")}));
    // p.ehp becomes Q.ehp although the project is called P: the project's name is recognised
    // inside file names whatever its case.
    EXPECT_EQ(d, (Lista{b("Q.TMP/t.tmp"), b("Q.TMP/FRONT/f.txt"), b("Q.H6P/h.txt"), b("Q.RES/r.txt"),
                        b("Q.TMP/ls.ley"), b("Q.TMP/Q.ehp")}));
}

TEST_F(Fichasoc, TiposDePanel)
{
    const auto contiene = [](const Lista& l, const u16string& s) {
        return std::find(l.begin(), l.end(), s) != l.end();
    };
    // For each panel type, whether P.TMP and COMPOSIC4.EDI are listed. Type 2 leaves out the
    // temporary directory, types 3 and 4 leave out COMPOSIC4.EDI, and 0 and 1 keep both.
    struct {
        i32 tipo;
        bool directorio_temporal, composic;
    } casos[] = {{0, true, true}, {1, true, true}, {2, false, true}, {3, true, false}, {4, true, false}};
    for (const auto& c : casos) {
        // The two flags need separate listings, because one with temporaries does not hold the
        // files of P.DAT.
        EXPECT_EQ(contiene(lista(false, CIERTO, FALSO, nullptr, c.tipo), a("P.TMP")), c.directorio_temporal) << c.tipo;
        EXPECT_EQ(contiene(lista(false, FALSO, FALSO, nullptr, c.tipo), a("P.DAT/COMPOSIC4.EDI")), c.composic)
            << c.tipo;
    }
    CapturaInformes captura;
    // 5 lies just past the known types: it is reported once as an unexpected case, and the listing
    // goes on and includes P.TMP.
    const Lista fuera = lista(false, CIERTO, FALSO, nullptr, 5);
    EXPECT_TRUE(contiene(fuera, a("P.TMP")));
    EXPECT_EQ(captura.cuenta(), 1u);
    EXPECT_EQ(captura.informes()[0].tipo, RVASSERT_DEFAULT);
    EXPECT_EQ(captura.informes()[0].etiqueta, "fichasoc.c (TOLVANO2.DLL)");
}

TEST_F(Fichasoc, ProyectoSinFicherosAsociados)
{
    const u16string sola = dir.fichero_u("solo/S.abc");
    planta(dir.fichero("solo/S.abc"));
    CADENA_u o = nullptr, d = nullptr;
    // Only the project file exists. Both lists are created and empty, so a caller can tell
    // "nothing to copy" from a null list.
    fichasoc_ObtenerFicherosAsociados(sola.c_str(), destino.c_str(), &o, &d, FALSO, CIERTO);
    EXPECT_EQ(arr_NumElemsCADENA_u(o), 0u);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(arr_NumElemsCADENA_u(d), 0u);
    arr_DestruyeCADENA_u(&o);
    arr_DestruyeCADENA_u(&d);
}

TEST_F(Fichasoc, ErroresSeInforman)
{
    CapturaInformes captura;
    CADENA_u o = nullptr, d = nullptr;
    // With no source path, the source list is still created, empty, and has to be destroyed; with
    // no destination path either, d stays null.
    fichasoc_ObtenerFicherosAsociados(nullptr, nullptr, &o, &d, FALSO, FALSO);
    EXPECT_EQ(captura.cuenta("(nombreFicheroOrigen) != NULL"), 1u);
    EXPECT_EQ(arr_NumElemsCADENA_u(o), 0u);
    EXPECT_EQ(d, nullptr);
    arr_DestruyeCADENA_u(&o);
    // With nowhere to return the source list, the call is reported and gives nothing back.
    fichasoc_ObtenerFicherosAsociados(origen.c_str(), nullptr, nullptr, nullptr, FALSO, FALSO);
    EXPECT_EQ(captura.cuenta("(ficherosOrigen) != NULL"), 1u);
    // A destination without its list: each destination path is reported, the source list is still made.
    fichasoc_ObtenerFicherosAsociados(origen.c_str(), destino.c_str(), &o, nullptr, FALSO, FALSO);
    EXPECT_EQ(elementos(o).size(), 5u);
    // There are more reports than the five files listed, so this number cannot be worked out from
    // the size of the source list.
    EXPECT_EQ(captura.cuenta("(listaDestino) != NULL"), 8u) << captura.resumen();
    arr_DestruyeCADENA_u(&o);
    fichasoc_borrar_obra_u(nullptr);
    // Two in total: the capture has not been cleared since the first call of this test, which gave
    // the same report.
    EXPECT_EQ(captura.cuenta("(nombreFicheroOrigen) != NULL"), 2u);
}

TEST_F(Fichasoc, BorrarObraDejaSoloElFicheroDeObra)
{
    fichasoc_borrar_obra_u(origen.c_str());
    std::vector<std::string> quedan;
    // The walk is recursive and takes in directories too, so an empty directory left behind would
    // fail the comparison as much as a file.
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir.fichero("a")))
        quedan.push_back(std::filesystem::relative(e.path(), dir.fichero("a")).string());
    EXPECT_EQ(quedan, std::vector<std::string>{"P.abc"});
    // Deleting the project must not reach its parent directory.
    EXPECT_TRUE(existe(dir.fichero("otra.txt")));
}

TEST_F(Fichasoc, BorrarObraNoQuitaDirectoriosQueGuardanFicherosAjenos)
{
    // A directory that the project does not know, inside its own P.DAT. It keeps P.DAT alive,
    // while the project's files around it still go, and so does P.TMP.
    planta(dir.fichero("a/P.DAT/propio/x.txt"));
    fichasoc_borrar_obra_u(origen.c_str());
    EXPECT_TRUE(existe(dir.fichero("a/P.DAT/propio/x.txt")));
    EXPECT_FALSE(existe(dir.fichero("a/P.DAT/P.cfg")));
    EXPECT_FALSE(existe(dir.fichero("a/P.TMP")));
}

// On Linux a file may be named "..\..\x": joined to its directory it would lead
// out of the project, so it is neither copied nor deleted.
TEST_F(Fichasoc, NombresQueSubenDeDirectorioNoSeListanNiSeBorran)
{
    // The file that the planted names would reach if their backslashes were taken as separators.
    planta(dir.fichero("victima.txt"));
    // From a/P.DAT or a/P.TMP, two steps up lead to the directory that holds victima.txt. The
    // third name starts with x, so it needs three steps.
    for (const char* r : {"a/P.DAT/..\\..\\victima.txt", "a/P.TMP/..\\..\\victima.txt",
                          "a/P.RES/x\\..\\..\\..\\victima.txt"})
        planta(dir.fichero(r));
    const auto sube = [](const Lista& l) {
        return std::any_of(l.begin(), l.end(), [](const u16string& s) { return s.find(u"..") != u16string::npos; });
    };
    CapturaInformes captura;
    Lista d;
    // The same five files as in a plain listing for saving: the odd name in P.DAT neither appears
    // nor pushes another one out.
    EXPECT_EQ(lista(true, FALSO, FALSO, &d).size(), 5u);
    EXPECT_FALSE(sube(d));
    EXPECT_FALSE(sube(lista(false, CIERTO, CIERTO)));
    // The directory layer already leaves such names out of its listings.
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
    // Deletion is tried as well, since it would do the real harm; the project's own P.cfg still
    // has to go.
    fichasoc_borrar_obra_u(origen.c_str());
    EXPECT_TRUE(existe(dir.fichero("victima.txt")));
    EXPECT_FALSE(existe(dir.fichero("a/P.DAT/P.cfg")));
}

// A sibling directory that is a link goes as a link: the files it points to stay.
TEST_F(Fichasoc, BorrarObraNoBorraATravesDeEnlaces)
{
    planta(dir.fichero("ajeno/valioso.txt"));
    planta(dir.fichero("ajeno/sub/v2.txt"));
    planta(dir.fichero("ajeno/modelos/m.glb"));
    // The real directories are removed first so that links can take their names.
    std::filesystem::remove_all(dir.fichero("a/P.RES"));
    std::filesystem::remove_all(dir.fichero("a/P.DAT/gltf_bim_model"));
    std::filesystem::remove_all(dir.fichero("a/P.H6P"));
    // A relative target is resolved from the directory that holds the link. P.RES lies in a/ and
    // needs one step up, while gltf_bim_model lies in a/P.DAT and needs two.
    std::filesystem::create_directory_symlink("../ajeno/sub", dir.fichero("a/P.RES"));
    std::filesystem::create_directory_symlink("../../ajeno/modelos", dir.fichero("a/P.DAT/gltf_bim_model"));
    // This link covers the whole of ajeno, so following it would reach all three planted files.
    std::filesystem::create_directory_symlink("../ajeno", dir.fichero("a/P.H6P"));
    CapturaInformes captura;
    fichasoc_borrar_obra_u(origen.c_str());
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
    EXPECT_TRUE(existe(dir.fichero("ajeno/valioso.txt")));
    EXPECT_TRUE(existe(dir.fichero("ajeno/sub/v2.txt")));
    EXPECT_TRUE(existe(dir.fichero("ajeno/modelos/m.glb")));
    std::vector<std::string> quedan;
    // The links themselves must be gone: a link left in a/ would be listed here beside P.abc.
    for (const auto& e : std::filesystem::directory_iterator(dir.fichero("a")))
        quedan.push_back(e.path().filename().string());
    EXPECT_EQ(quedan, std::vector<std::string>{"P.abc"});
}

// A blank project path would name ".h6e", ".DAT"... in the current directory,
// and a drive letter "C:/obras" below it: both are reported and nothing goes.
TEST_F(Fichasoc, BorrarObraEnBlancoOEnUnaUnidadNoBorraNada)
{
    // The current directory belongs to the whole process, so it is kept here and put back at the
    // end. The checks in between are EXPECT, which do not leave the test early.
    const auto antes = std::filesystem::current_path();
    // Relative names now land in the scratch directory, where the files planted next stand exactly
    // where a wrong deletion would look.
    std::filesystem::current_path(dir.ruta());
    // On Linux "C:" is an ordinary directory name, so these paths can really be created and really
    // be lost.
    for (const char* r : {".h6e", ".UCI", ".DAT/d.txt", ".TMP/t.txt", ".RES/r.txt", "C:/obras/P.h6e",
                          "C:/obras/P.DAT/P.cfg"})
        planta(dir.fichero(r), "ajeno");
    // Each entry pairs a project path with the report it must cause. The files are planted once
    // for all entries, so a loss in one round also fails the later ones.
    for (const auto& c : k_obras_sin_disco) {
        CapturaInformes captura;
        fichasoc_borrar_obra_u(c.obra);
        EXPECT_EQ(captura.cuenta(c.informe), 1u) << a_utf8(c.obra) << "\n" << captura.resumen();
        for (const char* r : {".h6e", ".UCI", ".DAT/d.txt", ".TMP/t.txt", ".RES/r.txt", "C:/obras/P.h6e",
                              "C:/obras/P.DAT/P.cfg"})
            EXPECT_EQ(DirectorioPrueba::lee_texto(dir.fichero(r)), "ajeno") << a_utf8(c.obra) << " " << r;
    }
    std::filesystem::current_path(antes);
}

}  // namespace
