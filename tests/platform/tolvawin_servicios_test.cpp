// The service registry of the Windows helper layer by example: the life of a
// service, the rights each change needs, names that cannot leave the state
// folder; and the installation values services are named from (the
// application's version, the running program's path and directory).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <string>

#include "captura.h"
#include "directorio_prueba.h"
#include "entorno_prueba.h"
#include "ravodir.h"
#include "ravostr.h"
#include "rutas_prueba.h"
#include "rvassert.h"
#include "tolvawin.h"

namespace {

// Gives each test an empty state folder, full rights and two files that differ in their execute
// permission, since the registry starts a service only if its file can be run. Folder and rights
// are process-wide settings, so TearDown puts both back even when a test has narrowed them.
class Registro : public ::testing::Test {
protected:
    void SetUp() override
    {
        rvservic_pon_directorio_estado(DirectorioPrueba::u16(dir_.fichero("estado")).c_str());
        rvservic_pon_permisos(RVSERVIC_PERMISOS_TODOS);
        DirectorioPrueba::escribe_texto(dir_.fichero("exe"), "#!/bin/sh\n");
        ::chmod(dir_.fichero("exe").c_str(), 0755);
        DirectorioPrueba::escribe_texto(dir_.fichero("no_ejecutable"), "datos\n");
        ::chmod(dir_.fichero("no_ejecutable").c_str(), 0644);
        exe_ = DirectorioPrueba::u16(dir_.fichero("exe"));
    }
    void TearDown() override
    {
        rvservic_pon_permisos(RVSERVIC_PERMISOS_TODOS);
        rvservic_pon_directorio_estado(nullptr);
    }
    // Gives the raw text of a service's record, so that tests can check the stored form and see
    // whether a refused change touched it. The name must be passed in lower case, with its
    // extension, as the file is named.
    std::string registro(const std::string& nombre) { return DirectorioPrueba::lee_texto(dir_.fichero("estado/" + nombre)); }

    DirectorioPrueba dir_;
    std::u16string exe_;
};

TEST_F(Registro, VidaDeUnServicio)
{
    // A non-null starting value that is never followed; it proves that a failed lookup sets the
    // path to null.
    char16_t* ruta = reinterpret_cast<char16_t*>(this);
    EXPECT_FALSE(rvservic_esta_instalado_servicio(u"Serv", &ruta));
    EXPECT_EQ(ruta, nullptr);
    // Changing, starting, stopping and removing a service that was not installed all fail.
    EXPECT_FALSE(rvservic_modifica_servicio_instalado_si_hay_permisos(u"Serv", exe_.c_str(), 0));
    EXPECT_FALSE(rvservic_arranca_servicio_si_hay_permisos(u"Serv", nullptr));
    EXPECT_FALSE(rvservic_deten_servicio_si_hay_permisos(u"Serv"));
    EXPECT_FALSE(rvservic_desinstala_servicio_si_hay_permisos(u"Serv"));

    EXPECT_TRUE(rvservic_instala_servicio_si_hay_permisos(u"Serv", u"C:\\prog\\a.exe", 1));
    // The file name is the service name in lower case, which is what makes lookups ignore case.
    // The path is stored as given, backslashes included, and a new service starts out stopped.
    EXPECT_EQ(registro("serv.servicio"), "ruta=C:\\prog\\a.exe\nreinicio=1\narrancado=0\n");
    EXPECT_FALSE(rvservic_instala_servicio_si_hay_permisos(u"SERV", exe_.c_str(), 0));  // exists already
    EXPECT_TRUE(rvservic_esta_instalado_servicio(u"sErV", &ruta));
    // Still the first path: the refused second install changed nothing. The path returned is an
    // allocated text that the caller has to release.
    EXPECT_EQ(toma(ruta), u"C:\\prog\\a.exe");
    EXPECT_FALSE(rvservic_servicio_arrancado(u"Serv"));

    // A missing executable starts and stops at once.
    u16 corre = 7;
    // The call succeeds because the start was made; whether the service stayed up is told by corre
    // alone. Callers that need a running service must look at both.
    EXPECT_TRUE(rvservic_arranca_servicio_si_hay_permisos(u"Serv", &corre));
    EXPECT_EQ(corre, FALSO);
    EXPECT_FALSE(rvservic_servicio_arrancado(u"Serv"));

    // The new path names a file that exists and can be run, so this time the start lasts.
    EXPECT_TRUE(rvservic_modifica_servicio_instalado_si_hay_permisos(u"Serv", exe_.c_str(), 0));
    EXPECT_TRUE(rvservic_arranca_servicio_si_hay_permisos(u"Serv", &corre));
    EXPECT_EQ(corre, CIERTO);
    EXPECT_TRUE(rvservic_servicio_arrancado(u"Serv"));
    // An update keeps the running state.
    EXPECT_TRUE(rvservic_modifica_servicio_instalado_si_hay_permisos(u"Serv", exe_.c_str(), 1));
    EXPECT_TRUE(rvservic_servicio_arrancado(u"Serv"));

    EXPECT_TRUE(rvservic_deten_servicio_si_hay_permisos(u"Serv"));
    EXPECT_FALSE(rvservic_servicio_arrancado(u"Serv"));
    EXPECT_TRUE(rvservic_deten_servicio_si_hay_permisos(u"Serv"));  // stopped stays stopped
    EXPECT_TRUE(rvservic_desinstala_servicio_si_hay_permisos(u"Serv"));
    // The path argument may be null when just the answer is wanted.
    EXPECT_FALSE(rvservic_esta_instalado_servicio(u"Serv", nullptr));
    EXPECT_FALSE(std::filesystem::exists(dir_.fichero("estado/serv.servicio")));

    // A file that cannot be run does not keep a service running.
    const std::u16string datos = DirectorioPrueba::u16(dir_.fichero("no_ejecutable"));
    EXPECT_TRUE(rvservic_instala_servicio_si_hay_permisos(u"Datos", datos.c_str(), 0));
    // The file exists but has mode 0644, so the result is the same as for a missing one: started,
    // then not running.
    EXPECT_TRUE(rvservic_arranca_servicio_si_hay_permisos(u"Datos", &corre));
    EXPECT_EQ(corre, FALSO);
}

TEST_F(Registro, CadaCambioNecesitaSuDerecho)
{
    // Pairs a right with the one change that needs it. The lambdas capture nothing, so they
    // convert to plain function pointers, and each returns whether its change was made.
    struct Caso {
        u32 permiso;
        bool (*haz)(const std::u16string& exe);
    } casos[] = {
        {RVSERVIC_PERMISO_INSTALAR,
         [](const std::u16string& exe) {
             // Makes sure the name is free, because installing an existing service fails whatever
             // the rights. In the second round this removal is itself refused for lack of its
             // right, which does no harm as the service is not there.
             rvservic_desinstala_servicio_si_hay_permisos(u"S");
             return rvservic_instala_servicio_si_hay_permisos(u"S", exe.c_str(), 0) == CIERTO;
         }},
        {RVSERVIC_PERMISO_MODIFICAR,
         [](const std::u16string&) {
             return rvservic_modifica_servicio_instalado_si_hay_permisos(u"S", u"otro", 0) == CIERTO;
         }},
        {RVSERVIC_PERMISO_ARRANCAR,
         [](const std::u16string&) { return rvservic_arranca_servicio_si_hay_permisos(u"S", nullptr) == CIERTO; }},
        {RVSERVIC_PERMISO_DETENER,
         [](const std::u16string&) { return rvservic_deten_servicio_si_hay_permisos(u"S") == CIERTO; }},
        {RVSERVIC_PERMISO_DESINSTALAR,
         [](const std::u16string&) { return rvservic_desinstala_servicio_si_hay_permisos(u"S") == CIERTO; }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.permiso);
        // The previous round left a single right in force; the preparation below needs all of
        // them.
        rvservic_pon_permisos(RVSERVIC_PERMISOS_TODOS);
        if (c.permiso != RVSERVIC_PERMISO_INSTALAR) {
            rvservic_desinstala_servicio_si_hay_permisos(u"S");
            ASSERT_TRUE(rvservic_instala_servicio_si_hay_permisos(u"S", exe_.c_str(), 0));
            // Stopping an already stopped service succeeds without changing the record. Starting
            // it first means that a stop made without the right would show up as a changed file.
            if (c.permiso == RVSERVIC_PERMISO_DETENER) {
                ASSERT_TRUE(rvservic_arranca_servicio_si_hay_permisos(u"S", nullptr));
            }
        } else {
            rvservic_desinstala_servicio_si_hay_permisos(u"S");
        }
        const std::string antes = registro("s.servicio");
        // All rights but the one under test: the change must be refused and the record must stay
        // the same byte for byte.
        rvservic_pon_permisos(RVSERVIC_PERMISOS_TODOS & ~c.permiso);
        EXPECT_FALSE(c.haz(exe_));
        EXPECT_EQ(registro("s.servicio"), antes);
        // Then that right alone: the change must go through, which proves that it depends on no
        // other right.
        rvservic_pon_permisos(c.permiso);
        EXPECT_TRUE(c.haz(exe_));
    }
}

TEST_F(Registro, NombresYRutasInservibles)
{
    // A service name becomes a file name, so the list covers the empty name, the two dot names,
    // both path separators, a drive colon and control characters such as tab and DEL.
    const char16_t* nombres[] = {u"", u".", u"..", u"../fuera", u"a/b", u"a\\b", u"C:x", u"a\tb", u"a\x7f"};
    for (const char16_t* nombre : nombres) {
        CapturaInformes captura;
        EXPECT_FALSE(rvservic_instala_servicio_si_hay_permisos(nombre, exe_.c_str(), 0));
        EXPECT_FALSE(rvservic_esta_instalado_servicio(nombre, nullptr));
        EXPECT_FALSE(rvservic_desinstala_servicio_si_hay_permisos(nombre));
        // One report from each of the three calls; reading and removing check the name just as
        // installing does.
        EXPECT_EQ(captura.cuenta("nombre de servicio valido"), 3u) << captura.resumen();
    }
    // The ending ".servicio" has 9 characters: 247 + 9 = 256, one above the 255 bytes a file name
    // may have on common file systems. Dropping one letter gives exactly 255, which is accepted.
    const std::u16string largo(247, u'a');  // NAME.servicio would not fit a file name
    CapturaInformes captura;
    EXPECT_FALSE(rvservic_instala_servicio_si_hay_permisos(largo.c_str(), exe_.c_str(), 0));
    EXPECT_TRUE(rvservic_instala_servicio_si_hay_permisos(largo.substr(1).c_str(), exe_.c_str(), 0));
    // Spaces, accented letters and dots inside the name are allowed.
    EXPECT_TRUE(rvservic_instala_servicio_si_hay_permisos(u"Ñandú 2024.a", exe_.c_str(), 0));
    // The record holds one value per line, so a line break in the path would add a second "ruta"
    // line to it. The install is refused and leaves no record.
    EXPECT_FALSE(rvservic_instala_servicio_si_hay_permisos(u"Salto", u"a\nruta=b", 0));
    EXPECT_FALSE(rvservic_esta_instalado_servicio(u"Salto", nullptr));
    EXPECT_FALSE(rvservic_instala_servicio_si_hay_permisos(nullptr, exe_.c_str(), 0));
    EXPECT_FALSE(rvservic_instala_servicio_si_hay_permisos(u"Nulo", nullptr, 0));
    EXPECT_FALSE(rvservic_modifica_servicio_instalado_si_hay_permisos(u"Nulo", nullptr, 0));
    EXPECT_FALSE(rvservic_servicio_arrancado(nullptr));
    // The counts follow from the calls above: the long name gives one report; the null name is
    // passed to the install and to the running check; the null path is passed to the install and
    // to the update.
    EXPECT_EQ(captura.cuenta("nombre de servicio valido"), 1u) << captura.resumen();
    EXPECT_EQ(captura.cuenta("(nombre) != NULL"), 2u) << captura.resumen();
    EXPECT_EQ(captura.cuenta("(ruta) != NULL"), 2u) << captura.resumen();
    // Only the records of the usable names are in the folder, nothing outside it.
    size_t n = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir_.fichero("estado")))
        n += e.path().extension() == ".servicio";
    // The 246-letter name and the accented one.
    EXPECT_EQ(n, 2u);
    // This is where "../fuera" would have landed if the name had been joined to the folder
    // unchecked.
    EXPECT_FALSE(std::filesystem::exists(dir_.fichero("fuera.servicio")));
}

TEST_F(Registro, CarpetaPorDefectoDelEntorno)
{
    EntornoPrueba entorno;
    entorno.pon("XDG_STATE_HOME", dir_.fichero("xdg").c_str());
    // Null drops the fixture's folder, and the default is then worked out from the environment on
    // each call.
    rvservic_pon_directorio_estado(nullptr);
    EXPECT_TRUE(rvservic_instala_servicio_si_hay_permisos(u"Def", exe_.c_str(), 0));
    EXPECT_TRUE(std::filesystem::exists(dir_.fichero("xdg/tolvano2/servicios/def.servicio")));
    // A relative XDG_STATE_HOME is ignored and HOME is used, with .local/state added. The second
    // install of the same name can succeed because it goes to another folder; in the same one it
    // would be refused as a duplicate.
    entorno.pon("XDG_STATE_HOME", "relativo");
    entorno.pon("HOME", dir_.fichero("casa").c_str());
    EXPECT_TRUE(rvservic_instala_servicio_si_hay_permisos(u"Def", exe_.c_str(), 0));
    EXPECT_TRUE(std::filesystem::exists(dir_.fichero("casa/.local/state/tolvano2/servicios/def.servicio")));
}

// Without an absolute home there is no registry: nothing lands at the root or below the current directory.
TEST_F(Registro, SinCasaAbsolutaNoHayRegistro)
{
    EntornoPrueba entorno;
    entorno.quita("XDG_STATE_HOME");
    rvservic_pon_directorio_estado(nullptr);
    // The current directory belongs to the whole process, so it is saved here and put back after
    // the loop. An empty one is used meanwhile, where a folder created from a relative path would
    // be noticed.
    const auto actual = std::filesystem::current_path();
    std::filesystem::create_directories(dir_.fichero("cwd"));
    std::filesystem::current_path(dir_.fichero("cwd"));
    // The element type is spelled out because a list mixing string literals with nullptr has none
    // that can be deduced. The null entry stands for HOME not being set.
    for (const char* casa : std::initializer_list<const char*>{"", "relativa", nullptr}) {
        if (casa != nullptr)
            entorno.pon("HOME", casa);
        else
            entorno.quita("HOME");
        EXPECT_FALSE(rvservic_instala_servicio_si_hay_permisos(u"SinCasa", exe_.c_str(), 0)) << (casa ? casa : "-");
        EXPECT_FALSE(rvservic_esta_instalado_servicio(u"SinCasa", nullptr));
    }
    std::filesystem::current_path(actual);
    EXPECT_TRUE(std::filesystem::is_empty(dir_.fichero("cwd")));
    // An empty HOME joined to the usual subfolder would give this path at the root.
    EXPECT_FALSE(std::filesystem::exists("/.local/state/tolvano2/servicios/sincasa.servicio"));
}

// ---- The application's version ----

TEST(VersionAplicacion, FijadaEntornoYDefecto)
{
    EntornoPrueba entorno;
    entorno.quita("TOLVANO2_VERSION_APLICACION");
    // Null removes a version set by the program, so the answer comes from the environment or,
    // failing that, the default. An empty variable counts as not set and gives "1.0" as well.
    version_pon_versionAplicacion_u(nullptr);
    EXPECT_EQ(std::u16string(version_versionAplicacion_u()), u"1.0");
    entorno.pon("TOLVANO2_VERSION_APLICACION", "2024.ñ");
    EXPECT_EQ(std::u16string(version_versionAplicacion_u()), u"2024.ñ");
    entorno.pon("TOLVANO2_VERSION_APLICACION", "");
    EXPECT_EQ(std::u16string(version_versionAplicacion_u()), u"1.0");
    version_pon_versionAplicacion_u(u"2025.b");
    EXPECT_EQ(std::u16string(version_versionAplicacion_u()), u"2025.b");
    version_pon_versionAplicacion_u(nullptr);
    EXPECT_EQ(std::u16string(version_versionAplicacion_u()), u"1.0");
}

// ---- The running program and its directory ----

TEST(ProgramaEnEjecucion, RutaCompletaYDirectorio)
{
    // readlink adds no terminator. The zeroed buffer and the byte held back from the size keep the
    // text terminated even if the link fills the rest.
    char real[PATH_MAX] = {};
    ASSERT_GT(::readlink("/proc/self/exe", real, sizeof real - 1), 0);
    const std::u16string programa = toma(ravodir_dame_path_completo_del_programa_UNICODE());
    EXPECT_EQ(programa, DirectorioPrueba::u16(real));

    struct Caso {
        const char16_t* ruta;
        const char16_t* directorio;
    } casos[] = {
        {u"C:\\prog\\app.exe", u"C:\\prog\\"},
        {u"/usr/bin/app", u"/usr/bin/"},
        {u"/app", u"/"},
        {u"rel/dir/app", u"rel/dir/"},
        {u"C:app.exe", u"C:"},
        {u"app.exe", u""},
        {u"", u""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(toma(rdir_ruta_acceso_directorio_fichero_UNICODE(c.ruta)), c.directorio);
    CapturaInformes captura;
    // A null path gives null, unlike the empty path in the table, which gives an empty text.
    EXPECT_EQ(rdir_ruta_acceso_directorio_fichero_UNICODE(nullptr), nullptr);
    EXPECT_TRUE(captura.contiene("(ruta) != NULL"));
}

}  // namespace
