/*
 * Exercises the subred_* functions by setting environment variables and checking both what they
 * return and which reports they raise. A shared fixture clears the variables, selects DESARROLLO
 * and drops the module's caches before each test. A change of SUBRED takes effect on the next
 * call, so table loops simply set it again, while the user and the settings file are remembered
 * and need the caches dropped before a new value is seen. A CapturaInformes in scope collects the
 * reports of the calls that follow it, so its position decides which calls a count covers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "captura.h"
#include "directorio_prueba.h"
#include "entorno_prueba.h"
#include "ravostr.h"
#include "rutas_prueba.h"
#include "subred.h"
#include "../../devenv/subred_int.h"

namespace {

// Removed before each test, so that values set on the machine running the suite cannot change the
// expected defaults. A variable that a test sets and that is missing here could already hold a
// value when another test starts.
const char* const kVariables[] = {
    "SUBRED", "SSUSER", "SUBRED_PATH_BASE_UNIDAD_LOCAL", "SUBRED_PATH_BASE_SHADOW_DESARROLLO", "SERVIDOR_CODIGO",
    "ZAVELT_PERMITE_CDS", "DEPURAR_CREACDS", "DEPURAR_ADPARCHE", "SUBRED_GENERA_LOCAL", "SUBRED_NO_GENERA_LOCAL",
    "SUBRED_PROCESAR_MNJPRUEBAS", "TOLVANO2_SUBRED_CONFIG", "TOLVANO2_EN_WINE", "TOLVANO2_SUBRED_RAIZ_DEMBRIK",
    "TOLVANO2_SUBRED_ERRORES_DESARROLLO", "TOLVANO2_SUBRED_MAQUINA_GOSTREL", "TOLVANO2_SUBRED_CDS_SALA",
};

// Condition text reported when SUBRED matches none of the six accepted names. Tests compare it
// whole, so a change in wording, spacing or order of the names in the module's condition has to be
// repeated here.
const std::string kDesconocido =
    "cad_cadenas_iguales(cadena, \"DESARROLLO\") == CIERTO || cad_cadenas_iguales(cadena, \"VCALLE\") == CIERTO || "
    "cad_cadenas_iguales(cadena, \"ESCLAVO_LOCAL\") == CIERTO || cad_cadenas_iguales(cadena, \"EDICION_EXTERNA\") == "
    "CIERTO || cad_cadenas_iguales(cadena, \"PRUEBAS_CALLE\") == CIERTO || cad_cadenas_iguales(cadena, "
    "\"VCALLE_FIRMA\") == CIERTO";

// The order matters: DriveKindsFollowTheEnvironmentTable uses the index in this array as the
// column of its expected results, so a name inserted or moved here shifts that table too.
const char* const kSubredes[] = {"DESARROLLO", "VCALLE", "ESCLAVO_LOCAL", "EDICION_EXTERNA", "PRUEBAS_CALLE",
                                 "VCALLE_FIRMA"};

// Turns a null result into a visible marker, so that tables can expect null as ordinary text and
// no std::string is built from a null pointer, which is undefined behaviour.
std::string s(const char* t)
{
    return t != nullptr ? t : "(NULL)";
}

// Uses the same marker as s(), so an expected "(NULL)" converted to UTF-16 also matches a null
// wide result.
std::u16string su(const char16_t* t)
{
    return t != nullptr ? t : u"(NULL)";
}

// Every test starts in the development network, with no user read yet and
// the installation defaults.
class Subred : public ::testing::Test {
protected:
    // The caches are dropped last, once the variables have their starting values, so the first
    // call made by the test loads its state from this environment and not from the one before.
    void SetUp() override
    {
        for (const char* v : kVariables)
            entorno.quita(v);
        entorno.pon("SUBRED", "DESARROLLO");
        subred_pruebas_olvida_caches();
    }
    // Runs before the fixture's members are destroyed, so what a test made the module remember is
    // gone before the next test begins.
    void TearDown() override { subred_pruebas_olvida_caches(); }
    // Changes the user in the two steps it takes: the variable, then the caches, because the
    // module keeps the first user it reads. UserPredicates also passes null here, meaning that no
    // user is defined.
    void usuario(const char* u)
    {
        entorno.pon("SSUSER", u);
        subred_pruebas_olvida_caches();
    }
    EntornoPrueba entorno;
};

TEST_F(Subred, EachSubredTextSelectsItsEnvironmentWithoutReports)
{
    // The flags are not exclusive. PRUEBAS_CALLE answers yes to both calle and dembrik, while
    // VCALLE_FIRMA answers no to calle in spite of its name and yes to firma alone.
    struct Caso {
        const char* subred;
        bool calle, dembrik, firma, cesclavo_local;
        const char* maquina;
        const char* cesclavo;
    } casos[] = {
        {"DESARROLLO", false, false, false, false, "GOSTREL", "w:\\util\\cesclavo.txt"},
        {"VCALLE", true, false, false, false, "GOSTREL", "\\\\gostrel\\w\\util\\cesclavo.txt"},
        {"ESCLAVO_LOCAL", false, false, false, true, "GOSTREL", "w:\\util\\cesclavo_local.txt"},
        {"PRUEBAS_CALLE", true, true, false, false, "DEMBRIK", "\\\\dembrik\\w\\util\\cesclavo.txt"},
        {"VCALLE_FIRMA", false, false, true, false, "GOSTREL", "d:\\shadow\\makes\\cesclavo_calle.txt"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.subred);
        entorno.pon("SUBRED", c.subred);
        // Created inside the loop, so the check for no reports at the end covers the calls of this
        // case and no others.
        CapturaInformes captura;
        EXPECT_EQ(subred_es_version_de_calle(), c.calle ? CIERTO : FALSO);
        EXPECT_EQ(subred_es_dembrik(), c.dembrik ? CIERTO : FALSO);
        EXPECT_EQ(subred_es_gostrel_firma(), c.firma ? CIERTO : FALSO);
        EXPECT_EQ(subred_es_cesclavo_local(), c.cesclavo_local ? CIERTO : FALSO);
        EXPECT_EQ(s(subred_nombre_maquina_gostrel()), c.maquina);
        EXPECT_EQ(s(subred_cesclavo_txt()), c.cesclavo);
        EXPECT_TRUE(captura.vacia()) << captura.resumen();
    }
}

TEST_F(Subred, UnsetOrMiswrittenSubredIsReportedAndCountsAsDevelopment)
{
    {
        // With the variable missing, a single call raises three reports in a fixed order: the
        // warning that SUBRED must be defined, the unknown name, and one with an empty condition.
        // The path of the development network is still returned.
        entorno.quita("SUBRED");
        CapturaInformes captura;
        EXPECT_EQ(s(subred_cesclavo_txt()), "w:\\util\\cesclavo.txt");
        // ASSERT and not EXPECT, because the next lines index reports 0 to 2 and must not run if
        // there are fewer.
        ASSERT_EQ(captura.cuenta(), 3u) << captura.resumen();
        EXPECT_EQ(captura.informes()[0].tipo, RVASSERT_AVISO);
        EXPECT_EQ(captura.informes()[0].condicion_u,
                  u"Es necesario definir la variable de entorno \"SUBRED\" a \"DESARROLLO\" o \"EDICION_EXTERNA\"");
        EXPECT_EQ(captura.informes()[1].condicion, kDesconocido);
        EXPECT_EQ(captura.informes()[1].etiqueta, "subred.c (TOLVANO2.DLL)");
        EXPECT_EQ(captura.informes()[2].condicion, "");
    }
    {
        entorno.pon("SUBRED", "desarrollo");  // compared with case
        CapturaInformes captura;
        EXPECT_EQ(subred_es_version_de_calle(), FALSO);
        EXPECT_EQ(s(subred_nombre_unidad(SUBRED_UNIDAD_BASE)), "w:");
        // Two calls were made and each one reports the pair again, kDesconocido and the empty
        // condition: 2 + 2 = 4. The warning about a missing variable does not appear, because
        // SUBRED is defined, although with a text that matches nothing.
        EXPECT_EQ(captura.cuenta(kDesconocido), 2u);
        EXPECT_EQ(captura.cuenta(""), 2u);
        EXPECT_EQ(captura.cuenta(), 4u) << captura.resumen();
    }
}

TEST_F(Subred, DriveKindsFollowTheEnvironmentTable)
{
    // A value that differs from the built-in names, so the table shows which cells take the
    // variable: kind 1 in VCALLE gives \\gostrel\shadow, but kind 2 in VCALLE gives \\mishadow\s.
    entorno.pon("SUBRED_PATH_BASE_SHADOW_DESARROLLO", "\\\\mishadow\\s");
    // Marks the cells that must give null and one report. It is recognised by its address, not by
    // its text, so a cell has to name R itself; the same words written as a literal might not
    // compare equal.
    const char* const R = "reported";
    struct Caso {
        u32 tipo;
        // One column for each entry of kSubredes, in that order. In the row of kind 0, "x:" is the
        // DESARROLLO column and "d:" the VCALLE_FIRMA one.
        const char* por_subred[6];
    } casos[] = {
        {0, {"x:", "w:", "w:", "w:", "w:", "d:"}},
        {1, {"\\\\mishadow\\s", "\\\\gostrel\\shadow", "\\\\mishadow\\s", R, "\\\\dembrik\\shadow", "d:\\shadow"}},
        {2, {"\\\\mishadow\\s", "\\\\mishadow\\s", R, R, "\\\\mishadow\\s", "\\\\mishadow\\s"}},
        {3, {"\\\\velmor\\shadow", "\\\\velmor\\shadow", R, R, "\\\\velmor\\shadow", R}},
        {4, {"\\\\servcodigo\\codigo", "\\\\servcodigo\\codigo", "\\\\servcodigo\\codigo", "\\\\servcodigo\\codigo",
             "\\\\servcodigo\\codigo", "\\\\servcodigo\\codigo"}},
        {6, {R, R, R, R, R, R}},
    };
    entorno.pon("SUBRED_PATH_BASE_UNIDAD_LOCAL", "x:");  // only the development network reads it
    for (const Caso& c : casos) {
        for (u32 e = 0; e < 6; ++e) {
            SCOPED_TRACE(std::to_string(c.tipo) + " in " + kSubredes[e]);
            entorno.pon("SUBRED", kSubredes[e]);
            CapturaInformes captura;
            const char* r = subred_nombre_unidad(c.tipo);
            // A pointer comparison: it asks whether the cell is the R marker. The other cells hold
            // a path that both the narrow and the UTF-16 function must return without reports.
            if (c.por_subred[e] == R) {
                EXPECT_EQ(r, nullptr);
                ASSERT_EQ(captura.cuenta(), 1u) << captura.resumen();
                EXPECT_EQ(captura.informes()[0].tipo, RVASSERT_DEFAULT);
            } else {
                EXPECT_EQ(s(r), c.por_subred[e]);
                EXPECT_EQ(toma(subred_nombre_unidad_u(c.tipo)), DirectorioPrueba::u16(c.por_subred[e]));
                EXPECT_TRUE(captura.vacia()) << captura.resumen();
            }
        }
    }
    entorno.pon("SUBRED", "DESARROLLO");
    // The server name used for kind 4 in the table is a default; this variable replaces it on the
    // next call, with no need to drop the caches.
    entorno.pon("SERVIDOR_CODIGO", "\\\\otro\\codigo");
    EXPECT_EQ(s(subred_nombre_unidad(SUBRED_UNIDAD_SERVIDOR_CODIGO)), "\\\\otro\\codigo");
}

TEST_F(Subred, DriveNamesGiveTheirKinds)
{
    // The names differ in case from the paths in the table above, as in \\GOSTREL\SHADOW against
    // \\gostrel\shadow, so these rows also require the comparison to ignore case. In DESARROLLO
    // both C: and W: give kind 0.
    struct Caso {
        const char* subred;
        const char* nombre;
        bool_t ok;
        u32 tipo;
    } casos[] = {
        {"DESARROLLO", "C:", CIERTO, 0},
        {"DESARROLLO", "W:", CIERTO, 0},
        {"VCALLE_FIRMA", "D:", CIERTO, 0},
        {"VCALLE", "\\\\GOSTREL\\SHADOW", CIERTO, 1},
        {"DESARROLLO", "\\\\shadowdes\\shadow", CIERTO, 1},  // kinds 1 and 2 agree here: 1 is tried first
        {"DESARROLLO", "\\\\velmor\\shadow", CIERTO, 3},
        {"DESARROLLO", "q:", FALSO, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.subred) + " " + c.nombre);
        entorno.pon("SUBRED", c.subred);
        CapturaInformes captura;
        // 99 is the result of no row, so the check on tipo proves that the function writes it even
        // when it fails: "q:" must leave 0 and not 99.
        u32 tipo = 99;
        EXPECT_EQ(subred_unidad_por_nombre_seg(c.nombre, &tipo), c.ok);
        EXPECT_EQ(tipo, c.tipo);
        EXPECT_TRUE(captura.vacia()) << captura.resumen();
    }
    entorno.pon("SUBRED", "DESARROLLO");
    CapturaInformes captura;
    // This variant has no way to return failure. An unknown name gives 0, which is also a valid
    // kind, so the report, with the name in its detail, is what tells the two apart.
    EXPECT_EQ(subred_unidad_por_nombre("q:"), 0u);
    ASSERT_EQ(captura.cuenta(), 1u);
    EXPECT_EQ(captura.informes()[0].condicion, "ok == CIERTO");
    EXPECT_EQ(captura.informes()[0].detalle, "q:");
    // A null output pointer is reported and answered with FALSO, even though "w:" itself is a
    // known name.
    EXPECT_EQ(subred_unidad_por_nombre_seg("w:", nullptr), FALSO);
    EXPECT_TRUE(captura.contiene("(unidad) != NULL"));
}

TEST_F(Subred, TextsByEnvironmentAndTheirGaps)
{
    // The error and message bases end in a backslash, but the date server and the release origin
    // do not, so callers that append a name have to treat them differently. In DESARROLLO messages
    // share the directory of errors.
    struct Caso {
        const char* subred;
        const char* errores;
        const char* mensajes;
        const char* fechas;
        const char* origen_acalle;
    } casos[] = {
        {"DESARROLLO", "\\\\serverrores\\errores\\", "\\\\serverrores\\errores\\", "\\\\servfechas", "w:"},
        {"VCALLE", "\\\\gostrel\\errores\\", "\\\\gostrel\\mensajes\\", "\\\\gostrel", "\\\\gostrel\\w"},
        {"PRUEBAS_CALLE", "\\\\dembrik\\errores\\", "\\\\dembrik\\mensajes\\", "\\\\dembrik", "\\\\dembrik\\w"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.subred);
        entorno.pon("SUBRED", c.subred);
        CapturaInformes captura;
        EXPECT_EQ(s(subred_path_base_errores()), c.errores);
        EXPECT_EQ(su(subred_path_base_errores_u()), DirectorioPrueba::u16(c.errores));
        EXPECT_EQ(s(subred_path_base_mensajes()), c.mensajes);
        EXPECT_EQ(s(subred_servidor_fechas()), c.fechas);
        EXPECT_EQ(s(subred_path_origen_acalle()), c.origen_acalle);
        EXPECT_TRUE(captura.vacia()) << captura.resumen();
    }
    entorno.pon("SUBRED", "EDICION_EXTERNA");
    CapturaInformes captura;
    // Four calls give four reports in EDICION_EXTERNA. The yes or no question is among them: it
    // answers FALSO but, unlike in the environments of the first test, not silently.
    EXPECT_EQ(subred_path_base_errores(), nullptr);
    EXPECT_EQ(subred_dir_errores_compilador(), nullptr);
    EXPECT_EQ(subred_path_destino_acalle(), nullptr);
    EXPECT_EQ(subred_es_cesclavo_local(), FALSO);
    EXPECT_EQ(captura.cuenta(), 4u) << captura.resumen();
    // The same capture is used again, so it is emptied first. The count of 1 below then covers the
    // two calls made in VCALLE_FIRMA, where the origin exists and the directory for test files
    // does not.
    captura.limpia();
    entorno.pon("SUBRED", "VCALLE_FIRMA");
    EXPECT_EQ(s(subred_path_origen_acalle()), "d:");
    EXPECT_EQ(subred_dir_base_ficheros_de_tests(), nullptr);
    EXPECT_EQ(captura.cuenta(), 1u);
}

TEST_F(Subred, UnderWineTheReleaseDestinationIsFixedInEveryEnvironment)
{
    entorno.pon("TOLVANO2_EN_WINE", "1");
    // The loop includes EDICION_EXTERNA, where the same call gives null outside Wine, so the Wine
    // variable has to be looked at before the environment table.
    for (const char* e : kSubredes) {
        entorno.pon("SUBRED", e);
        CapturaInformes captura;
        EXPECT_EQ(s(subred_path_destino_acalle()), "/media/acalle") << e;
        EXPECT_TRUE(captura.vacia()) << captura.resumen();
    }
}

TEST_F(Subred, InstallationValuesComeFromTheEnvironmentThenTheFileThenTheDefault)
{
    DirectorioPrueba dir;
    const std::string config = dir.fichero("subred.conf");
    // The text covers what the reader must cope with: a # line, both CRLF and LF endings, blanks
    // before a key, and a key that extends a known one. A carriage return left on a value would
    // break the comparisons below.
    DirectorioPrueba::escribe_texto(config, "# red de pruebas\r\n"
                                            "ERRORES_DESARROLLO=\\\\fichero\\errores\\\r\n"
                                            "  MAQUINA_GOSTREL=DESDEFICHERO\n"
                                            "RAIZ_DEMBRIKX=no\n");
    EXPECT_EQ(s(subred_path_base_errores()), "\\\\serverrores\\errores\\");
    // The file is read once per process: a new process, here a forgotten cache, sees it.
    entorno.pon("TOLVANO2_SUBRED_CONFIG", config.c_str());
    // Needed because the call above has already loaded the settings while no file was named.
    // Without it the new variable would go unnoticed.
    subred_pruebas_olvida_caches();
    EXPECT_EQ(s(subred_path_base_errores()), "\\\\fichero\\errores\\");
    EXPECT_EQ(s(subred_nombre_maquina_gostrel()), "DESDEFICHERO");
    // The environment wins over the file and is looked up again on each call, so here the caches
    // can stay as they are.
    entorno.pon("TOLVANO2_SUBRED_ERRORES_DESARROLLO", "\\\\entorno\\errores\\");
    EXPECT_EQ(s(subred_path_base_errores()), "\\\\entorno\\errores\\");
    // A key that merely begins like another one is not it.
    entorno.pon("SUBRED", "PRUEBAS_CALLE");
    // If RAIZ_DEMBRIKX were accepted as RAIZ_DEMBRIK, its value "no" would appear here in place of
    // the default root.
    EXPECT_EQ(s(subred_servidor_fechas()), "\\\\dembrik");
    // A missing file leaves the defaults.
    entorno.pon("TOLVANO2_SUBRED_CONFIG", dir.fichero("no_existe.conf").c_str());
    subred_pruebas_olvida_caches();
    // The default is DEMBRIK and not GOSTREL because SUBRED is still PRUEBAS_CALLE from the step
    // above. It also shows that DESDEFICHERO was forgotten with the caches.
    EXPECT_EQ(s(subred_nombre_maquina_gostrel()), "DEMBRIK");
}

TEST_F(Subred, TheSettingsFileIsReadOnceOnFirstUse)
{
    DirectorioPrueba dir;
    const std::string config = dir.fichero("subred.conf");
    DirectorioPrueba::escribe_texto(config, "MAQUINA_GOSTREL=PRIMERA\r\n");
    entorno.pon("TOLVANO2_SUBRED_CONFIG", config.c_str());
    // This call loads the file. No drop of the caches is needed after naming it, since SetUp did
    // one and nothing has read the settings in between.
    EXPECT_EQ(s(subred_nombre_maquina_gostrel()), "PRIMERA");
    // Edited or removed in the middle of a run: the run keeps what it read.
    DirectorioPrueba::escribe_texto(config, "MAQUINA_GOSTREL=SEGUNDA\r\n");
    EXPECT_EQ(s(subred_nombre_maquina_gostrel()), "PRIMERA");
    std::filesystem::remove(config);
    EXPECT_EQ(s(subred_nombre_maquina_gostrel()), "PRIMERA");
    // The machine test works from the remembered name as well, although the file is gone by now,
    // and accepts PRIMERA-01 because it begins with PRIMERA.
    EXPECT_EQ(subred_es_nombre_maquina_gostrel("PRIMERA-01"), CIERTO);
}

// An empty setting, in the environment or in the file, is no setting: the
// default stands, and an empty machine name matches no machine.
TEST_F(Subred, AnEmptySettingCountsAsUnset)
{
    DirectorioPrueba dir;
    const std::string config = dir.fichero("subred.conf");
    DirectorioPrueba::escribe_texto(config, "MAQUINA_GOSTREL=\r\nERRORES_DESARROLLO=\r\nMAQUINA_DEMBRIK=\r\n");
    entorno.pon("TOLVANO2_SUBRED_CONFIG", config.c_str());
    entorno.pon("TOLVANO2_SUBRED_CDS_SALA", "");
    subred_pruebas_olvida_caches();
    EXPECT_EQ(s(subred_nombre_maquina_gostrel()), "GOSTREL");
    EXPECT_EQ(s(subred_path_base_errores()), "\\\\serverrores\\errores\\");
    // The risk of an empty name lies in the prefix comparison: every text begins with the empty
    // one, so "PC-CUALQUIERA" would match. Falling back to GOSTREL prevents that, and GOSTREL2
    // still matches.
    EXPECT_EQ(subred_es_nombre_maquina_gostrel("PC-CUALQUIERA"), FALSO);
    EXPECT_EQ(subred_es_nombre_maquina_gostrel("GOSTREL2"), CIERTO);
    // Now the setting is empty in both places, so the lookup has to pass over the environment and
    // then the file to reach the default.
    entorno.pon("TOLVANO2_SUBRED_MAQUINA_GOSTREL", "");
    EXPECT_EQ(subred_es_nombre_maquina_gostrel("PC-CUALQUIERA"), FALSO);
    EXPECT_EQ(s(subred_nombre_maquina_gostrel()), "GOSTREL");
}

TEST_F(Subred, TheUserIsUpperCasedAndReadOncePerProcess)
{
    // Written in lower case on purpose: the predicates below must still recognise the user. The
    // later change goes through entorno.pon directly, which leaves the remembered user in place.
    usuario("compilador");
    EXPECT_EQ(subred_es_compilador_oficial_desarrollo(), CIERTO);
    EXPECT_EQ(subred_es_productor_acalles(), CIERTO);
    EXPECT_EQ(s(subred_path_cds_grabados()), "d:\\cds");
    entorno.pon("SSUSER", "oskelda");  // not seen: the user was read
    EXPECT_EQ(subred_es_usuario_oskelda(), FALSO);
    EXPECT_EQ(subred_es_compilador_oficial_desarrollo(), CIERTO);
}

TEST_F(Subred, UserPredicates)
{
    // The cds column is a separate right and does not follow from the compiler columns: COMPILADOR
    // and gostrel lack it, while bimcompila, oskelda and hulvatro have it. The last row has no
    // user at all, which must give FALSO throughout and no report.
    struct Caso {
        const char* usuario;
        bool compilador_des, compilador_gostrel, bimcompila, oskelda, hulvatro, fendrel, kestrum, cds;
    } casos[] = {
        {"COMPILADOR", true, false, false, false, false, false, false, false},
        {"gostrel", false, true, false, false, false, false, false, false},
        {"BimCompila", false, false, true, false, false, false, false, true},
        {"Oskelda", false, false, false, true, false, false, false, true},
        {"hulvatro", false, false, false, false, true, false, false, true},
        {"fendrel", false, false, false, false, false, true, false, false},
        {"jkestrum", false, false, false, false, false, false, true, false},
        {"zavelt", false, false, false, false, false, false, false, false},
        {nullptr, false, false, false, false, false, false, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(s(c.usuario));
        usuario(c.usuario);
        CapturaInformes captura;
        EXPECT_EQ(subred_es_compilador_oficial_desarrollo(), c.compilador_des ? CIERTO : FALSO);
        EXPECT_EQ(subred_es_compilador_oficial_gostrel(), c.compilador_gostrel ? CIERTO : FALSO);
        EXPECT_EQ(subred_es_usuario_bimcompila(), c.bimcompila ? CIERTO : FALSO);
        EXPECT_EQ(subred_es_usuario_oskelda(), c.oskelda ? CIERTO : FALSO);
        EXPECT_EQ(subred_es_usuario_hulvatro(), c.hulvatro ? CIERTO : FALSO);
        EXPECT_EQ(subred_es_usuario_fendrel(), c.fendrel ? CIERTO : FALSO);
        EXPECT_EQ(subred_usuario_es_kestrum(), c.kestrum ? CIERTO : FALSO);
        EXPECT_EQ(subred_usuario_permite_crear_cds(), c.cds ? CIERTO : FALSO);
        EXPECT_TRUE(captura.vacia()) << captura.resumen();
    }
    usuario("zavelt");
    // Here being defined is enough, even with an empty value. The TOLVANO2_SUBRED_ settings follow
    // the opposite rule and treat empty as unset.
    entorno.pon("ZAVELT_PERMITE_CDS", "");
    EXPECT_EQ(subred_usuario_permite_crear_cds(), CIERTO);
    usuario("nadie");
    entorno.pon("DEPURAR_CREACDS", "1");
    EXPECT_EQ(subred_usuario_permite_crear_cds(), CIERTO);
}

TEST_F(Subred, CdPathsByUserInDevelopmentAndByTableElsewhere)
{
    struct Caso {
        const char* subred;
        const char* usuario;
        const char* grabados;
        const char16_t* origen;
        // Three functions are called for a case, so 3 means that each call reported. "otro" in
        // DESARROLLO gets the same paths as "compilador" but with reports; in ESCLAVO_LOCAL there
        // is no path to return.
        size_t informes;
    } casos[] = {
        {"DESARROLLO", "bimcompila", "w:\\cds", u"w:", 0},
        {"DESARROLLO", "sala", "\\\\sala\\cds", u"\\\\sala\\w", 0},
        {"DESARROLLO", "compilador", "d:\\cds", u"w:", 0},
        {"DESARROLLO", "otro", "d:\\cds", u"w:", 3},
        {"VCALLE", "otro", "\\\\gostrel\\cds", u"w:", 0},
        {"PRUEBAS_CALLE", "otro", "\\\\dembrik\\cds", u"w:", 0},
        {"VCALLE_FIRMA", "otro", "d:\\cds", u"d:", 0},
        {"ESCLAVO_LOCAL", "compilador", "(NULL)", u"(NULL)", 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.subred) + " " + c.usuario);
        entorno.pon("SUBRED", c.subred);
        usuario(c.usuario);
        CapturaInformes captura;
        EXPECT_EQ(s(subred_path_cds_grabados()), c.grabados);
        EXPECT_EQ(su(subred_path_cds_grabados_u()), DirectorioPrueba::u16(c.grabados));
        EXPECT_EQ(su(subred_path_origen_ejecutables_cds_u()), c.origen);
        EXPECT_EQ(captura.cuenta(), c.informes) << captura.resumen();
        // Two rows expect reports. This text belongs to the development branch, which chooses by
        // user, so the ESCLAVO_LOCAL row is checked by its count alone.
        if (c.informes > 0 && std::string(c.subred) == "DESARROLLO") {
            EXPECT_EQ(captura.informes()[0].condicion,
                      "widestr_cadenas_iguales_may_o_min(usuario, NOM_USUARIO_COMPILADOR_DESARROLLO) == CIERTO");
        }
    }
    entorno.pon("SUBRED", "DESARROLLO");
    usuario("sala");
    entorno.pon("TOLVANO2_SUBRED_CDS_SALA", "\\\\sala2\\cds");
    EXPECT_EQ(s(subred_path_cds_grabados()), "\\\\sala2\\cds");
}

TEST_F(Subred, TheDevelopmentCompilerAndTheReleaseProducer)
{
    // Compiling and producing releases are different rights. sala and hulvatro compile in
    // DESARROLLO without producing, COMPILADOR loses both in VCALLE, where gostrel has them, and
    // in VCALLE_FIRMA even "otro" counts as the compiler.
    struct Caso {
        const char* subred;
        const char* usuario;
        bool compilador;
        bool productor;
    } casos[] = {
        {"DESARROLLO", "COMPILADOR", true, true},  {"DESARROLLO", "sala", true, false},
        {"DESARROLLO", "hulvatro", true, false},   {"DESARROLLO", "otro", false, false},
        {"ESCLAVO_LOCAL", "COMPILADOR", true, false}, {"VCALLE", "gostrel", true, true},
        {"VCALLE", "COMPILADOR", false, false},    {"PRUEBAS_CALLE", "GOSTREL", true, true},
        {"VCALLE_FIRMA", "otro", true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.subred) + " " + c.usuario);
        entorno.pon("SUBRED", c.subred);
        usuario(c.usuario);
        EXPECT_EQ(subred_es_el_compilador(), c.compilador ? CIERTO : FALSO);
        EXPECT_EQ(subred_es_productor_acalles(), c.productor ? CIERTO : FALSO);
    }
    entorno.pon("SUBRED", "EDICION_EXTERNA");
    {
        CapturaInformes captura;
        EXPECT_EQ(subred_es_el_compilador(), FALSO);
        EXPECT_EQ(subred_es_productor_acalles(), FALSO);
        // Both questions answer FALSO in EDICION_EXTERNA, but the two calls together raise a
        // single report.
        EXPECT_EQ(captura.cuenta(), 1u) << captura.resumen();
    }
    // Defined but empty is enough to turn the answer to CIERTO, with the user and EDICION_EXTERNA
    // unchanged from the block above.
    entorno.pon("DEPURAR_ADPARCHE", "");
    EXPECT_EQ(subred_es_el_compilador(), CIERTO);
}

TEST_F(Subred, CodeGeneratorAnswerIsDecidedOnce)
{
    // The rows give the precedence. With both variables defined SUBRED_GENERA_LOCAL wins,
    // SUBRED_NO_GENERA_LOCAL alone gives FALSO, and with neither the user decides. Null stands for
    // not defined, which differs from the empty text.
    struct Caso {
        const char* genera;
        const char* no_genera;
        const char* usuario;
        bool_t esperado;
    } casos[] = {
        {"", "", "otro", CIERTO},
        {nullptr, "", "compilador", FALSO},
        {nullptr, nullptr, "Fendrel", CIERTO},
        {nullptr, nullptr, "otro", FALSO},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.usuario);
        entorno.pon("SUBRED_GENERA_LOCAL", c.genera);
        entorno.pon("SUBRED_NO_GENERA_LOCAL", c.no_genera);
        // Drops the caches along with setting the user, so the answer of the previous row is
        // forgotten before this one is asked for.
        usuario(c.usuario);
        EXPECT_EQ(subred_es_usuario_generador_codigo_servidor(), c.esperado);
        // Sets the variables to demand the opposite answer. In the first row, which gave CIERTO,
        // only SUBRED_NO_GENERA_LOCAL remains, and a fresh decision would be FALSO; the second
        // call must still repeat the first answer.
        entorno.pon("SUBRED_GENERA_LOCAL", c.esperado ? nullptr : "");
        entorno.pon("SUBRED_NO_GENERA_LOCAL", c.esperado ? "" : nullptr);
        EXPECT_EQ(subred_es_usuario_generador_codigo_servidor(), c.esperado);
    }
}

TEST_F(Subred, MessageFileProcessing)
{
    EXPECT_EQ(subred_usuario_procesa_fichero_mensajes("programa.exe"), CIERTO);
    // This one program is left out by default. Defining SUBRED_PROCESAR_MNJPRUEBAS, even empty,
    // lets it through on the very next call.
    EXPECT_EQ(subred_usuario_procesa_fichero_mensajes("MNJPRUEBAS.EXE"), FALSO);
    entorno.pon("SUBRED_PROCESAR_MNJPRUEBAS", "");
    EXPECT_EQ(subred_usuario_procesa_fichero_mensajes("MNJPRUEBAS.EXE"), CIERTO);
    CapturaInformes captura;
    EXPECT_EQ(subred_usuario_procesa_fichero_mensajes(nullptr), FALSO);
    EXPECT_TRUE(captura.contiene("(programa) != NULL"));
}

TEST_F(Subred, SourceSafeUserIsCopiedAsWritten)
{
    char16_t* u = nullptr;
    EXPECT_EQ(subred_existe_usuario_para_source_safe(&u), FALSO);
    EXPECT_EQ(u, nullptr);
    // Mixed case and an accent show that the text is converted to UTF-16 without the upper-casing
    // seen by the user predicates. It is found although the call above had no user and the caches
    // were not dropped.
    entorno.pon("SSUSER", "jPérez");
    EXPECT_EQ(subred_existe_usuario_para_source_safe(&u), CIERTO);
    // Stops the test here on null, since the next line builds a string from the pointer.
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(std::u16string(u), u"jPérez");
    CapturaInformes captura;
    char16_t* antes = u;
    EXPECT_EQ(subred_existe_usuario_para_source_safe(&u), FALSO);  // the caller's string is kept
    EXPECT_EQ(u, antes);
    EXPECT_TRUE(captura.contiene("*usuario == NULL"));
    // Handed over after the last comparison that reads the string; u must not be used from here
    // on.
    toma(u);
    EXPECT_EQ(subred_existe_usuario_para_source_safe(nullptr), FALSO);
    EXPECT_TRUE(captura.contiene("(usuario) != NULL"));
}

TEST_F(Subred, RecoveryBaseIsRegisteredOnceAndOnlyWhenSound)
{
    DirectorioPrueba dir;
    {
        CapturaInformes captura;
        EXPECT_EQ(subred_recuperando_ssafe(), FALSO);
        EXPECT_EQ(subred_directorio_base_recuperar_ssafe(), nullptr);
        // This drive kind takes its path from the registered base, so before registration it gives
        // null and a report and not a default.
        EXPECT_EQ(subred_nombre_unidad(SUBRED_UNIDAD_RECUPERAR_SSAFE), nullptr);
        EXPECT_TRUE(captura.contiene("s_path_base_recuperar_ssafe != NULL"));
        EXPECT_TRUE(captura.contiene("No se ha registrado el directorio base para recuperar SourceSafe."));
    }
    {
        CapturaInformes captura;
        // Three bases are refused for different reasons: null, a name with a character not valid
        // in a path, and a directory that does not exist. None may leave a base behind, or the
        // good one registered below would be refused as the second.
        subred_registra_directorio_base_recuperar_ssafe(nullptr);
        subred_registra_directorio_base_recuperar_ssafe("a*b");
        subred_registra_directorio_base_recuperar_ssafe(dir.fichero("no_existe").c_str());
        EXPECT_TRUE(captura.contiene("(path_base_recuperar_ssafe) != NULL"));
        EXPECT_TRUE(captura.contiene("rdir_path_valido(path_base_recuperar_ssafe, CIERTO) == CIERTO"));
        EXPECT_TRUE(captura.contiene("rdir_existe_directorio(path_base_recuperar_ssafe) == CIERTO"));
        EXPECT_EQ(subred_recuperando_ssafe(), FALSO);
    }
    std::string otro = dir.fichero("otro");
    // The second directory has to exist, so that its refusal can come only from a base being
    // registered already and not from the check that the directory is there.
    std::filesystem::create_directory(otro);
    CapturaInformes captura;
    subred_registra_directorio_base_recuperar_ssafe(dir.ruta().c_str());
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
    EXPECT_EQ(subred_recuperando_ssafe(), CIERTO);
    EXPECT_EQ(s(subred_directorio_base_recuperar_ssafe()), dir.ruta());
    EXPECT_EQ(s(subred_nombre_unidad(SUBRED_UNIDAD_RECUPERAR_SSAFE)), dir.ruta());
    subred_registra_directorio_base_recuperar_ssafe(otro.c_str());
    EXPECT_TRUE(captura.contiene("s_path_base_recuperar_ssafe == NULL"));
    EXPECT_EQ(s(subred_directorio_base_recuperar_ssafe()), dir.ruta());  // the first one stays
}

TEST_F(Subred, PathsOnTheReleaseServer)
{
    struct Caso {
        const char* subred;
        // EDICION_EXTERNA has a path here, although other path functions report it as a gap.
        // VCALLE_FIRMA is the row without a release server.
        const char* esperado;
    } casos[] = {
        {"DESARROLLO", "\\\\gostrel\\w\\bin"}, {"EDICION_EXTERNA", "\\\\gostrel\\w\\bin"},
        {"PRUEBAS_CALLE", "\\\\dembrik\\w\\bin"}, {"VCALLE_FIRMA", "(NULL)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.subred);
        entorno.pon("SUBRED", c.subred);
        CapturaInformes captura;
        char* r = subred_ruta_en_maquina_gostrel("w\\bin");
        EXPECT_EQ(s(r), c.esperado);
        ravostr_destruye(&r);
        char16_t* ru = subred_ruta_en_maquina_gostrel_u(u"w\\bin");
        EXPECT_EQ(su(ru), DirectorioPrueba::u16(c.esperado));
        toma(ru);
        // Two reports are one from the narrow call and one from the UTF-16 call. r has already
        // been through ravostr_destruye, so the expected text is what separates the VCALLE_FIRMA
        // row from the others; && binds before the ?: operator.
        EXPECT_EQ(captura.cuenta(), r == nullptr && std::string(c.esperado) == "(NULL)" ? 2u : 0u);
    }
    entorno.pon("SUBRED", "PRUEBAS_CALLE");
    entorno.pon("TOLVANO2_SUBRED_RAIZ_DEMBRIK", "\\\\dembrik2");
    char* r = subred_ruta_en_maquina_gostrel("x");
    EXPECT_EQ(s(r), "\\\\dembrik2\\x");
    ravostr_destruye(&r);
}

TEST_F(Subred, APathOnTheReleaseServerStaysBelowItsRoot)
{
    entorno.pon("SUBRED", "DESARROLLO");
    {
        CapturaInformes captura;
        // An empty path is accepted and gives the root itself, with its trailing backslash.
        char* raiz = subred_ruta_en_maquina_gostrel("");
        EXPECT_EQ(s(raiz), "\\\\gostrel\\");
        ravostr_destruye(&raiz);
        EXPECT_TRUE(captura.vacia()) << captura.resumen();
    }
    // What counts is where the path ends up. In w\..\..\x, w goes down one level, the first ..
    // returns to the root and the second leaves it. A leading backslash or a drive letter would
    // discard the root, and forward slashes separate levels too.
    struct Caso {
        const char* ruta;
        const char16_t* ruta_u;
    } casos[] = {{"..", u".."}, {"w\\..\\..\\x", u"w\\..\\..\\x"}, {"\\otro\\w", u"\\otro\\w"},
                 {"c:\\w", u"c:\\w"}, {"w/../..", u"w/../.."}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ruta);
        CapturaInformes captura;
        EXPECT_EQ(subred_ruta_en_maquina_gostrel(c.ruta), nullptr);
        EXPECT_EQ(subred_ruta_en_maquina_gostrel_u(c.ruta_u), nullptr);
        // One report from the narrow function and one from the UTF-16 one, so both apply the same
        // rule.
        EXPECT_EQ(captura.cuenta("ruta dentro de la raiz del servidor"), 2u);
    }
}

TEST_F(Subred, DrivesOfTheReleaseServerAndItsNames)
{
    {
        CapturaInformes captura;
        EXPECT_EQ(s(subred_ruta_unidad_en_maquina_gostrel(0)), "\\\\gostrel\\w");
        EXPECT_EQ(s(subred_ruta_unidad_en_maquina_gostrel(1)), "\\\\gostrel\\shadow");
        // Checked before the third call, because that one is expected to report: drive 2 has no
        // path, while 0 and 1 do.
        EXPECT_TRUE(captura.vacia());
        EXPECT_EQ(subred_ruta_unidad_en_maquina_gostrel(2), nullptr);
        EXPECT_EQ(captura.cuenta(), 1u);
    }
    entorno.pon("SUBRED", "VCALLE");
    CapturaInformes captura;
    // The result is ignored on purpose; what matters is the report that this function is meant for
    // the development network.
    subred_ruta_unidad_en_maquina_gostrel(0);
    EXPECT_TRUE(captura.contiene("subred == SUBRED_DESARROLLO"));

    // The two names follow different rules. gostrel is a prefix, compared without case, so
    // GOSTREL07 matches and xgostrel does not; dembrik has to match whole, so DEMBRIK2 fails.
    struct Caso {
        const char* nombre;
        bool_t esperado;
    } casos[] = {{"gostrel", CIERTO}, {"GOSTREL07", CIERTO}, {"dembrik", CIERTO}, {"DEMBRIK2", FALSO},
                 {"xgostrel", FALSO}};
    for (const Caso& c : casos)
        EXPECT_EQ(subred_es_nombre_maquina_gostrel(c.nombre), c.esperado) << c.nombre;
}

TEST_F(Subred, FixedTexts)
{
    EXPECT_EQ(s(subred_path_test_dibujos()), "O:\\DIBUJOS\\");
    EXPECT_EQ(s(subred_path_test_front_tezmor()), "O:\\frontest\\TEZMOR\\");
    EXPECT_EQ(s(subred_path_test_front_wendolm()), "O:\\frontest\\WENDOLM\\");
    EXPECT_EQ(s(subred_path_test_front_glembor()), "O:\\frontest\\GLEMBOR\\");
    // Compares the two variants with each other and not with a literal, so the path may change as
    // long as both change together.
    EXPECT_EQ(su(subred_path_cds_grabados_gostrel_u()), DirectorioPrueba::u16(s(subred_path_cds_grabados_gostrel())));
}

}  // namespace
