/*
 * Checks how a failed test's error report is written, copied to the error share and removed again,
 * against a made-up machine on disk. The ActTest fixture points the drive, network and test-number
 * variables at a private directory and fills in a test list, descriptions and owners, so a test
 * changes just the input it is about. A recording call writes BOMBILLA.ERR on the current drive,
 * files a copy for each listed directory, and deletes the original only when all copies succeeded.
 * The tests read the files back, while CapturaInformes gathers the complaints raised on bad input
 * until limpia() empties it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "acttest.h"
#include "captura.h"
#include "directorio_prueba.h"
#include "entorno_prueba.h"
#include "listvec.h"
#include "ravostr.h"

namespace fs = std::filesystem;

namespace {

// For functions that hand over a text the caller must destroy. The content is copied before
// ravostr_destruye, because the text is gone afterwards; a null result becomes "(NULL)", so a
// comparison fails with something readable.
std::string toma8(char* t)
{
    std::string r = t != nullptr ? t : "(NULL)";
    ravostr_destruye(&t);
    return r;
}

TEST(ActTestNumero, NoTestUntilOneRuns)
{
    EntornoPrueba entorno;
    entorno.quita("RAVOTEST");
    entorno.pon("NUM_TEST_EJECUTANDOSE", "12");
    // A number is waiting in NUM_TEST_EJECUTANDOSE, but without RAVOTEST it is not looked at, and
    // 65535 stands for "no test".
    EXPECT_EQ(act_numero_de_test_ejecutandose(), 65535);
    // The presence of RAVOTEST is what counts: an empty value already switches the reading on.
    entorno.pon("RAVOTEST", "");
    struct Caso {
        // The text is read as a leading integer and cut to 16 bits: "65537" gives 65537 - 65536 =
        // 1 and "-1" gives 65535. The last case is limited to an integer maximum first, whose low
        // 16 bits are all ones; plain cutting of 99999999999 would give 59391.
        const char* texto;
        u16 numero;
    } casos[] = {{"12", 12}, {" 7x", 7}, {"65537", 1}, {"-1", 65535}, {"abc", 0}, {"99999999999", 65535}};
    for (const Caso& c : casos) {
        entorno.pon("NUM_TEST_EJECUTANDOSE", c.texto);
        EXPECT_EQ(act_numero_de_test_ejecutandose(), c.numero) << c.texto;
    }
    // The last case left 65535 behind, which is also the "no test" value. Going back to 12 lets
    // the checks below tell a remembered number from a missing one.
    entorno.pon("NUM_TEST_EJECUTANDOSE", "12");
    EXPECT_EQ(act_numero_de_test_ejecutandose(), 12);
    {
        // The number stays when the test system no longer runs, or forgets to say which test.
        CapturaInformes captura;
        entorno.quita("NUM_TEST_EJECUTANDOSE");
        EXPECT_EQ(act_numero_de_test_ejecutandose(), 12);
        EXPECT_TRUE(captura.contiene("txt_NUM_TEST_EJECUTANDOSE != NULL"));
    }
    entorno.quita("RAVOTEST");
    // A different number is offered while RAVOTEST is absent, so the answer 12 proves that the
    // variable is ignored and the earlier number kept.
    entorno.pon("NUM_TEST_EJECUTANDOSE", "3");
    EXPECT_EQ(act_numero_de_test_ejecutandose(), 12);
}

// A test machine in a private directory: the current drive, drive E: and the
// build network's error share all live below it.
class ActTest : public ::testing::Test {
protected:
    // Builds the state that the expected texts and copia() rely on: test 12, machine MAQ07, owner
    // level RAVOTEST and three test directories. A test that needs something else overrides a
    // variable or file after this has run.
    void SetUp() override
    {
        entorno.pon("TOLVANO2_UNIDAD_ACTUAL", (dir.ruta() + "/c").c_str());
        entorno.pon("TOLVANO2_UNIDAD_E", (dir.ruta() + "/e").c_str());
        entorno.pon("TOLVANO2_SUBRED_ERRORES_DESARROLLO", (dir.ruta() + "/errores/").c_str());
        entorno.pon("SUBRED", "DESARROLLO");
        entorno.pon("RAVOTEST", "");
        entorno.pon("NUM_TEST_EJECUTANDOSE", "12");
        entorno.pon("TESTUSER", "MAQ07");
        // Without this setting the owner level is RAVOTEST. A value inherited from the real
        // environment would move the copies away from where copia() looks.
        entorno.quita("TOLVANO2_ACTTEST_PROPIETARIO");
        fs::create_directories(dir.ruta() + "/c/RAVOTEST");
        fs::create_directories(dir.ruta() + "/e/RAVOTEST/TEST12");
        // The first line is the number of directories, then come that many directory lines, then
        // the work name. One line ends in a bare \n and one entry has a backslash, so both line
        // endings and a two-level directory are part of the ordinary case.
        lista("3\r\nESTRUCT\r\nINSTAL\nMED\\VIGAS\r\nObra de prueba\r\n");
        // TEST 1 and TEST 120 share their beginning with TEST 12, so a search by mere prefix would
        // pick a wrong line. Test 12 is listed twice, and the first line, "doce", is the one
        // expected.
        DirectorioPrueba::escribe_texto(dir.ruta() + "/e/RAVOTEST/TESTDESC.TXT",
                                        "TEST 1: uno\r\nTEST 120: ciento veinte\r\nTEST 12: doce\r\nTEST 12: otra\r\n");
        // A heading, the number of owners and one name per line; these two names become
        // "PROPIETARIOS: ANA LUIS" in the report.
        DirectorioPrueba::escribe_texto(dir.ruta() + "/e/RAVOTEST/TEST12/BOMBILLA.12", "propietarios\r\n2\r\nANA\r\nLUIS\r\n");
    }
    void lista(const std::string& texto) { DirectorioPrueba::escribe_texto(dir.ruta() + "/c/RAVOTEST/TEST_RAP.IDO", texto); }
    // Where a filed copy is expected, for example
    // errores/RAVOTEST/ERRORES/ESTRUCT/TEST12/obra1.err. The owner level and TEST12 are fixed
    // here, so tests that change either one spell out their paths themselves.
    std::string copia(const std::string& directorio, const std::string& id = "obra1") const
    {
        return dir.ruta() + "/errores/RAVOTEST/ERRORES/" + directorio + "/TEST12/" + id + ".err";
    }
    std::string informe() const { return dir.ruta() + "/c/RAVOTEST/BOMBILLA.ERR"; }
    // The report's text with its first three variable lines checked and cut.
    static std::string sin_fecha(const std::string& texto)
    {
        // Only the value of the FECHA line is dropped, since it changes with the clock. The cut
        // stops before the \r\n, so the line end stays in the result and is still compared with
        // the expected text.
        const size_t f = texto.find("FECHA: ");
        const size_t fin = texto.find("\r\n", f);
        EXPECT_NE(f, std::string::npos);
        return texto.substr(0, f) + "FECHA" + texto.substr(fin);
    }

    EntornoPrueba entorno;
    DirectorioPrueba dir;
};

TEST_F(ActTest, DescriptionAndWorkName)
{
    CapturaInformes captura;
    EXPECT_EQ(toma8(ravoact_obtener_nombre_del_test("12")), "TEST 12: doce");
    EXPECT_EQ(toma8(ravoact_obtener_nombre_del_test("120")), "TEST 120: ciento veinte");
    EXPECT_EQ(toma8(act_leer_nombre_obra_test()), "Obra de prueba");
    // Checked before the failing calls below, as their complaints land in the same capture.
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
    // TESTDESC.TXT has no line for test 13: the result is null and the search reports that it ran
    // past the last description.
    EXPECT_EQ(ravoact_obtener_nombre_del_test("13"), nullptr);
    EXPECT_TRUE(captura.contiene("i < num_descripciones"));
    EXPECT_EQ(ravoact_obtener_nombre_del_test(nullptr), nullptr);
    EXPECT_TRUE(captura.contiene("(tipo_test) != NULL"));
    lista("5\r\nA\r\nB\r\n");  // cut short: no work name
    EXPECT_EQ(act_leer_nombre_obra_test(), nullptr);
}

TEST_F(ActTest, AReportIsFiledInEveryTestDirectoryAndDeleted)
{
    CADENA extra = arr_CreaCADENA(0);
    arr_AppendCADENA(extra, "extra 1");
    arr_AppendCADENA(extra, "extra 2");
    CapturaInformes captura;
    act_graba_error_test_en_bombilla("obra1", "primera", "segunda", "w:\\log.txt", extra, "Mi obra");
    // The list of extra lines still belongs to the caller after the report is made, so it is
    // destroyed here.
    arr_DestruyeCADENA(&extra);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
    // All three directories received their copy, so the working report on the current drive has
    // been deleted.
    EXPECT_FALSE(fs::exists(informe()));
    // The order of lines is part of the check. The log path is printed as it was given, without
    // mapping its drive, and each entry of the extra list becomes a line of its own at the end.
    const std::string esperado =
        "TEST 12: doce\r\nFECHA\r\nOBRA: Mi obra\r\nERROR:\r\nprimera\r\nsegunda\r\n"
        "CONSULTE EL FICHERO: w:\\log.txt\r\nMAQUINA: MAQ07\r\nPROPIETARIOS: ANA LUIS\r\nextra 1\r\nextra 2\r\n";
    for (const char* d : {"ESTRUCT", "INSTAL", "MED/VIGAS"}) {
        SCOPED_TRACE(d);
        ASSERT_TRUE(fs::exists(copia(d)));
        EXPECT_EQ(sin_fecha(DirectorioPrueba::lee_texto(copia(d))), esperado);
    }
    // sin_fecha() throws the date away, so its form is checked once here, on the untouched text of
    // one copy.
    const std::string texto = DirectorioPrueba::lee_texto(copia("ESTRUCT"));
    EXPECT_TRUE(std::regex_search(texto, std::regex("FECHA: [0-9]{2}/[0-9]{2}/[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}\r\n")));
}

TEST_F(ActTest, OptionalLinesOfTheReport)
{
    // Three optional inputs are absent at once. A missing TESTUSER still yields a MAQUINA line
    // with a fixed text, while a null log path and a null extra list leave their lines out
    // altogether.
    entorno.quita("TESTUSER");
    act_graba_error_test_en_bombilla("obra1", "primera", "segunda", nullptr, nullptr, "Mi obra");
    EXPECT_EQ(sin_fecha(DirectorioPrueba::lee_texto(copia("INSTAL"))),
              "TEST 12: doce\r\nFECHA\r\nOBRA: Mi obra\r\nERROR:\r\nprimera\r\nsegunda\r\n"
              "MAQUINA: DESCONOCIDA !!\r\nPROPIETARIOS: ANA LUIS\r\n");
}

TEST_F(ActTest, AFileReportCarriesTheFileLines)
{
    const std::string fichero = dir.fichero("salida.txt");
    // The first line ends in a bare \n, yet the report is expected to end both with \r\n: lines
    // are taken from the file and written anew. This kind of report also puts the error on the
    // ERROR line and names no owners.
    DirectorioPrueba::escribe_texto(fichero, "linea 1\nlinea 2\r\n");
    act_graba_fichero_error_test_en_bombilla("obra2", "fallo grave", "Mi obra", fichero.c_str());
    EXPECT_FALSE(fs::exists(informe()));
    EXPECT_EQ(sin_fecha(DirectorioPrueba::lee_texto(copia("MED/VIGAS", "obra2"))),
              "TEST 12: doce\r\nFECHA\r\nOBRA: Mi obra\r\nERROR: fallo grave\r\nMAQUINA: MAQ07\r\nlinea 1\r\nlinea 2\r\n");
}

// A drive letter is looked up in the drive settings whatever its case.
TEST_F(ActTest, LowerCaseDriveLettersAreMappedAsUpperCaseOnes)
{
    entorno.pon("TOLVANO2_UNIDAD_A", (dir.ruta() + "/a").c_str());
    fs::create_directories(dir.ruta() + "/e/datos");
    fs::create_directories(dir.ruta() + "/a");
    DirectorioPrueba::escribe_texto(dir.ruta() + "/e/datos/salida.txt", "de e\r\n");
    DirectorioPrueba::escribe_texto(dir.ruta() + "/a/salida.txt", "de a\r\n");
    struct Caso {
        const char* ruta;
        const char* linea;
    } casos[] = {
        {"e:\\datos\\salida.txt", "de e"},
        {"E:\\datos\\salida.txt", "de e"},
        {"a:\\salida.txt", "de a"},
        {"A:\\salida.txt", "de a"},
    };
    for (const Caso& c : casos) {
        CapturaInformes captura;
        // The two spellings of a drive expect the same text, so a copy left by the previous case
        // could hide a failure. On the first pass there is nothing to remove, which fs::remove
        // accepts without an error.
        fs::remove(copia("MED/VIGAS", "obra2"));
        act_graba_fichero_error_test_en_bombilla("obra2", "fallo", "Mi obra", c.ruta);
        EXPECT_EQ(sin_fecha(DirectorioPrueba::lee_texto(copia("MED/VIGAS", "obra2"))),
                  "TEST 12: doce\r\nFECHA\r\nOBRA: Mi obra\r\nERROR: fallo\r\nMAQUINA: MAQ07\r\n" +
                      std::string(c.linea) + "\r\n")
            << c.ruta;
        EXPECT_TRUE(captura.vacia()) << c.ruta << ": " << captura.resumen();
    }
}

TEST_F(ActTest, MissingOwnersAndDescriptionsAreReported)
{
    fs::remove(dir.ruta() + "/e/RAVOTEST/TEST12/BOMBILLA.12");
    // The fixture made neither a description nor an owners file for test 13. Both gaps are
    // reported, but the copies are still filed, with an empty first line and an empty PROPIETARIOS
    // line.
    entorno.pon("NUM_TEST_EJECUTANDOSE", "13");  // no description either
    CapturaInformes captura;
    act_graba_error_test_en_bombilla("obra1", "a", "b", nullptr, nullptr, "o");
    EXPECT_TRUE(captura.contiene("existe_fich_bombilla"));
    EXPECT_TRUE(captura.contiene("i < num_descripciones"));
    const std::string copia13 = dir.ruta() + "/errores/RAVOTEST/ERRORES/ESTRUCT/TEST13/obra1.err";
    ASSERT_TRUE(fs::exists(copia13));
    EXPECT_EQ(sin_fecha(DirectorioPrueba::lee_texto(copia13)),
              "\r\nFECHA\r\nOBRA: o\r\nERROR:\r\na\r\nb\r\nMAQUINA: MAQ07\r\nPROPIETARIOS:\r\n");

    entorno.pon("NUM_TEST_EJECUTANDOSE", "12");
    // The owners file exists this time but announces 0 names, which is reported by a check of its
    // own.
    DirectorioPrueba::escribe_texto(dir.ruta() + "/e/RAVOTEST/TEST12/BOMBILLA.12", "x\r\n0\r\n");
    captura.limpia();
    act_graba_error_test_en_bombilla("obra1", "a", "b", nullptr, nullptr, "o");
    EXPECT_TRUE(captura.contiene("num_de_propietarios > 0"));
}

TEST_F(ActTest, BadTestListLinesAndIdsAreReportedAndNothingLeavesTheShare)
{
    // Four entries, one usable. The empty line fails the length check; the one climbing with ".."
    // and the absolute one fail the path check, which is why that complaint is counted twice. The
    // good directory still gets its copy.
    lista("4\r\nBIEN\r\n\r\n..\\..\\fuera\r\n/abs\r\nObra\r\n");
    CapturaInformes captura;
    act_graba_error_test_en_bombilla("obra1", "a", "b", nullptr, nullptr, "o");
    EXPECT_TRUE(captura.contiene("cad_longitud_cadena(un_directorio) > 0"));
    EXPECT_EQ(captura.cuenta("ruta dentro del directorio de errores"), 2u);
    EXPECT_TRUE(fs::exists(copia("BIEN")));
    EXPECT_FALSE(fs::exists(dir.ruta() + "/fuera"));
    // Not filed in every directory of the list: the report stays, the only record of the error.
    EXPECT_TRUE(fs::exists(informe()));
    EXPECT_TRUE(captura.contiene("informe archivado en cada directorio de test"));
    captura.limpia();
    // The list is now sound, so what is refused below is due to the work identifier alone: the
    // empty one by its own check, the other two by the path check.
    lista("1\r\nBIEN\r\nObra\r\n");
    for (const char* id : {"", "..\\x", "a/b"}) {
        act_graba_error_test_en_bombilla(id, "a", "b", nullptr, nullptr, "o");
    }
    EXPECT_TRUE(captura.contiene("cad_es_cadena_vacia(identificador_de_obra) == FALSO"));
    EXPECT_EQ(captura.cuenta("ruta dentro del directorio de errores"), 2u);
    // Counts the entries of the directory: just obra1.err from the first call, so none of the
    // three bad identifiers left a file there.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.ruta() + "/errores/RAVOTEST/ERRORES/BIEN/TEST12"),
                            fs::directory_iterator()),
              1);
}

TEST_F(ActTest, RemovalTakesTheDirectoryWithTheLastReport)
{
    act_graba_error_test_en_bombilla("obra1", "a", "b", nullptr, nullptr, "o");
    // With two reports filed, removing the first must leave the TEST12 directories standing, and
    // removing the second must take them away.
    act_graba_error_test_en_bombilla("obra2", "a", "b", nullptr, nullptr, "o");
    CapturaInformes captura;
    act_borra_error_test_en_bombilla("obra1");
    for (const char* d : {"ESTRUCT", "INSTAL", "MED/VIGAS"}) {
        EXPECT_FALSE(fs::exists(copia(d, "obra1"))) << d;
        EXPECT_TRUE(fs::exists(copia(d, "obra2"))) << d;
    }
    act_borra_error_test_en_bombilla("obra2");
    for (const char* d : {"ESTRUCT", "INSTAL", "MED/VIGAS"})
        EXPECT_FALSE(fs::exists(fs::path(copia(d, "obra2")).parent_path())) << d;
    // Removing what is not there is quiet.
    act_borra_error_test_en_bombilla("obra2");
    EXPECT_TRUE(captura.vacia()) << captura.resumen();

    // The arguments are directory, owner level, test and work identifier. A null test and a null
    // directory are each reported by name.
    act_borrar_fich_err_en_bombilla("ESTRUCT", "RAVOTEST", nullptr, "obra1");
    act_borrar_fich_err_en_bombilla(nullptr, "RAVOTEST", "12", "obra1");
    EXPECT_TRUE(captura.contiene("(tipo_test) != NULL"));
    EXPECT_TRUE(captura.contiene("(directorio) != NULL"));
    captura.limpia();
    // Files a copy again, so the refused removals below have something they could wrongly delete.
    act_graba_error_test_en_bombilla("obra1", "a", "b", nullptr, nullptr, "o");
    act_borrar_fich_err_en_bombilla("ESTRUCT", "RAVOTEST", "..", "obra1");
    act_borrar_fich_err_en_bombilla("ESTRUCT", "..\\..", "12", "obra1");
    EXPECT_EQ(captura.cuenta("ruta dentro del directorio de errores"), 2u);
    EXPECT_TRUE(fs::exists(copia("ESTRUCT")));
}

TEST_F(ActTest, TheOwnerLevelIsASetting)
{
    entorno.pon("TOLVANO2_ACTTEST_PROPIETARIO", "EQUIPO");
    act_graba_error_test_en_bombilla("obra1", "a", "b", nullptr, nullptr, "o");
    // copia() has RAVOTEST built in, so the path with the other owner level is written out. The
    // removal then has to be given the same level to find the file.
    EXPECT_TRUE(fs::exists(dir.ruta() + "/errores/EQUIPO/ERRORES/INSTAL/TEST12/obra1.err"));
    act_borrar_fich_err_en_bombilla("INSTAL", "EQUIPO", "12", "obra1");
    EXPECT_FALSE(fs::exists(dir.ruta() + "/errores/EQUIPO/ERRORES/INSTAL/TEST12"));
}

// The report is deleted only once every test directory holds its copy; with
// no error share nothing is filed (not relative to the current directory).
TEST_F(ActTest, WithoutAShareNothingIsFiledAndTheReportStays)
{
    const auto antes = fs::current_path();
    // A missing share must not turn into an empty prefix. From this directory a relative path
    // would hit the planted RAVOTEST/ERRORES/ESTRUCT/TEST12/obra1.err, so overwriting or deleting
    // that file would be noticed.
    fs::current_path(dir.ruta());
    DirectorioPrueba::escribe_texto(dir.fichero("ajeno.err"), "ajeno");
    fs::create_directories(dir.ruta() + "/RAVOTEST/ERRORES/ESTRUCT/TEST12");
    DirectorioPrueba::escribe_texto(dir.ruta() + "/RAVOTEST/ERRORES/ESTRUCT/TEST12/obra1.err", "ajeno");
    // Lists every path below the private directory except the working report, which is expected to
    // appear. It is sorted because directory iteration has no fixed order. Only names are
    // compared, so the planted file's content is checked separately.
    const auto arbol = [this] {
        std::vector<std::string> v;
        for (const auto& e : fs::recursive_directory_iterator(dir.ruta()))
            if (e.path() != informe())
                v.push_back(e.path().string());
        std::sort(v.begin(), v.end());
        return v;
    };
    const std::vector<std::string> al_empezar = arbol();
    for (const char* subred : {"EDICION_EXTERNA", "VCALLE_FIRMA"}) {
        SCOPED_TRACE(subred);
        entorno.pon("SUBRED", subred);
        // Clears the report of the previous pass, so finding one later proves that this pass wrote
        // it.
        fs::remove(informe());
        CapturaInformes captura;
        act_graba_error_test_en_bombilla("obra1", "a", "b", nullptr, nullptr, "o");
        act_graba_fichero_error_test_en_bombilla("obra1", "fallo", "o", dir.fichero("ajeno.err").c_str());
        // One complaint for each of the two recording calls, although the list names three
        // directories.
        EXPECT_EQ(captura.cuenta("informe archivado en cada directorio de test"), 2u) << captura.resumen();
        EXPECT_TRUE(fs::exists(informe()));
        act_borra_error_test_en_bombilla("obra1");
        act_borrar_fich_err_en_bombilla("ESTRUCT", "RAVOTEST", "12", "obra1");
        EXPECT_EQ(DirectorioPrueba::lee_texto(dir.ruta() + "/RAVOTEST/ERRORES/ESTRUCT/TEST12/obra1.err"), "ajeno");
        EXPECT_EQ(arbol(), al_empezar);
    }
    // The current directory belongs to the whole process, so it is put back for the tests that
    // follow.
    fs::current_path(antes);
}

TEST_F(ActTest, AFailedCopyKeepsTheReport)
{
    fs::create_directories(dir.ruta() + "/errores/RAVOTEST/ERRORES");
    // A plain file takes the place of the second directory in the list, so nothing can be created
    // below it. ESTRUCT before it and MED/VIGAS after it must still get their copies: one failure
    // does not end the round.
    DirectorioPrueba::escribe_texto(dir.ruta() + "/errores/RAVOTEST/ERRORES/INSTAL", "un fichero donde va un directorio");
    CapturaInformes captura;
    act_graba_error_test_en_bombilla("obra1", "a", "b", nullptr, nullptr, "o");
    EXPECT_TRUE(fs::exists(copia("ESTRUCT")));
    EXPECT_TRUE(fs::exists(copia("MED/VIGAS")));
    EXPECT_TRUE(fs::exists(informe()));
    EXPECT_EQ(captura.cuenta("informe archivado en cada directorio de test"), 1u) << captura.resumen();
}

// A link planted at the report's fixed path is refused, never written through.
TEST_F(ActTest, ALinkAtTheReportPathIsNotFollowed)
{
    DirectorioPrueba::escribe_texto(dir.fichero("victima.txt"), "valioso");
    // The report's path now leads to another file, and a plain open for writing would empty that
    // file.
    fs::create_symlink(dir.fichero("victima.txt"), informe());
    CapturaInformes captura;
    act_graba_error_test_en_bombilla("obra1", "a", "b", nullptr, nullptr, "o");
    act_graba_fichero_error_test_en_bombilla("obra1", "fallo", "o", dir.fichero("victima.txt").c_str());
    EXPECT_EQ(DirectorioPrueba::lee_texto(dir.fichero("victima.txt")), "valioso");
    EXPECT_TRUE(fs::is_symlink(informe()));
    // Both ways of recording go through the same check, hence one refusal and one failed opening
    // per call. The link is left in place and, with no report to copy, nothing is filed.
    EXPECT_EQ(captura.cuenta("fichero sin enlaces"), 2u) << captura.resumen();
    EXPECT_EQ(captura.cuenta("(informe_bombilla) != NULL"), 2u);
    EXPECT_FALSE(fs::exists(copia("ESTRUCT")));
}

}  // namespace
