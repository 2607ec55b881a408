// Services by example: the service name of an executable, the install-and-
// start procedure in every state a service can be in, the variant with
// restart on error, system services, stopping and removing, and names that
// try to leave the registry's folder. The registry is the base layer's,
// kept in a private folder; a service keeps running when its executable can
// be run, so a missing executable is a service that stops at once.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../../dialogs/lanzaservicio_int.h"
#include "captura.h"
#include "directorio_prueba.h"
#include "lanzaservicio.h"
#include "ravodir.h"
#include "ravomsgs.h"
#include "ravostr.h"
#include "rutas_prueba.h"
#include "rvassert.h"
#include "tolvawin.h"
#include "widgetry.h"

namespace {

// Handed with __LINE__ to widestr_nousar_destruye when directorio_programa releases its string.
constexpr const char* TAG = "test";

// The full expected text, compared for equality with what the module gives; a change of wording in
// the Spanish messages has to be repeated here.
std::u16string msg_permisos(const std::u16string& servicio)
{
    return u"Es necesario realizar cambios en la instalación del servicio " + servicio +
           u". Para ello debe ejecutar el programa con privilegios de administrador.";
}

// Takes the path the service was meant to run as well as its name, so a wrong path in the message
// fails the comparison just as a wrong name does.
std::u16string msg_no_iniciado(const std::u16string& servicio, const std::u16string& path)
{
    return u"El servicio " + servicio + u" (" + path + u") no ha podido ser iniciado.";
}

// A notice as the sink received it. The text is held as a string of its own, so it can still be
// compared once the callback has returned.
struct Aviso {
    dlgavis_tipo_t tipo;
    dialogo_t* padre;
    std::u16string texto;
};

// Each test gets its own registry folder, every right, the version 2024.a,
// Spanish texts and a sink that keeps the notices shown.
class Servicios : public ::testing::Test {
protected:
    // The state set here is global to the libraries, not to the fixture, so TearDown has to undo
    // it. The registry folder is redirected before any service is touched, which keeps the entries
    // inside dir_.
    void SetUp() override
    {
        rvservic_pon_directorio_estado(DirectorioPrueba::u16(dir_.fichero("registro")).c_str());
        rvservic_pon_permisos(RVSERVIC_PERMISOS_TODOS);
        version_pon_versionAplicacion_u(u"2024.a");
        ravomsgs_pon_idioma(RAVOMSGS_ESPANOL);
        // The fixture itself is the sink's user datum; sumidero casts it back to reach avisos_.
        dlgavis_pon_sumidero(&Servicios::sumidero, this, nullptr, nullptr);
        ejecutable_ = DirectorioPrueba::u16(dir_.fichero("servidor"));
        // The content hardly matters, the execute bit set next does: without it the service would
        // count as one that stops at once, and the cases that expect it to run would fail.
        DirectorioPrueba::escribe_texto(dir_.fichero("servidor"), "#!/bin/sh\n");
        ::chmod(dir_.fichero("servidor").c_str(), 0755);
        // A second runnable file, for services installed with a path other than the wanted one.
        DirectorioPrueba::escribe_texto(dir_.fichero("otro"), "#!/bin/sh\n");
        ::chmod(dir_.fichero("otro").c_str(), 0755);
        otro_ = DirectorioPrueba::u16(dir_.fichero("otro"));
        // The same executable named with other capitals (a Linux file of its own).
        DirectorioPrueba::escribe_texto(dir_.fichero("SERVIDOR"), "#!/bin/sh\n");
        ::chmod(dir_.fichero("SERVIDOR").c_str(), 0755);
        // Differs from ejecutable_ in capitals alone. The row with other capitals relies on this:
        // the paths must count as equal, while the file must exist on a case-sensitive file system
        // for the service to run.
        otra_caja_ = DirectorioPrueba::u16(dir_.fichero("SERVIDOR"));
        // Just a path: no file is written there, and that absence is what makes a service start
        // and stop at once.
        falta_ = DirectorioPrueba::u16(dir_.fichero("no_existe"));
    }
    // Googletest runs this even after a fatal assertion in the body. The sink goes first because
    // it holds a pointer to this fixture, and the registry folder is let go before dir_ is
    // destroyed.
    void TearDown() override
    {
        dlgavis_pon_sumidero(nullptr, nullptr, nullptr, nullptr);
        rvservic_pon_permisos(RVSERVIC_PERMISOS_TODOS);
        rvservic_pon_directorio_estado(nullptr);
        version_pon_versionAplicacion_u(nullptr);
        ravomsgs_pon_idioma(RV_ULONG_MAX);
    }
    // Static so that it fits a plain function pointer; the fixture arrives through dato. A notice
    // with no text is kept as an empty string, since building a u16string from a null pointer is
    // undefined.
    static void sumidero(const dlgavis_notificacion_t* n, void* dato)
    {
        static_cast<Servicios*>(dato)->avisos_.push_back(
            {n->tipo, n->padre, n->texto_u != nullptr ? std::u16string(n->texto_u) : u""});
    }

    bool instalado(const std::u16string& nombre) { return rvservic_esta_instalado_servicio(nombre.c_str(), nullptr); }
    // Starts from null so that toma gets a defined pointer even if the call leaves the out
    // untouched, as it may for a service that is not installed.
    std::u16string path_instalado(const std::u16string& nombre)
    {
        char16_t* path = nullptr;
        rvservic_esta_instalado_servicio(nombre.c_str(), &path);
        return toma(path);
    }
    bool arrancado(const std::u16string& nombre) { return rvservic_servicio_arrancado(nombre.c_str()); }
    // Prepares the starting state through the base layer, not through the lanzaservicio functions
    // under test. It needs the install right, and the start right when arrancar is set, so call it
    // before cutting permissions. A failed ASSERT here leaves this helper, not the calling test.
    void instala(const std::u16string& nombre, const std::u16string& path, bool arrancar = false)
    {
        ASSERT_TRUE(rvservic_instala_servicio_si_hay_permisos(nombre.c_str(), path.c_str(), 0));
        if (arrancar) {
            ASSERT_TRUE(rvservic_arranca_servicio_si_hay_permisos(nombre.c_str(), nullptr));
        }
    }
    // Reads a registry entry as raw text, for properties checked as stored, such as the restart
    // flag.
    std::string registro(const std::string& nombre_fichero)
    {
        return DirectorioPrueba::lee_texto(dir_.fichero("registro/" + nombre_fichero));
    }

    // Declared before the other members, so it is destroyed after them.
    DirectorioPrueba dir_;
    std::u16string ejecutable_, otro_, falta_, otra_caja_;
    // In order of arrival. Its address also serves the tests as a handy non-null pointer, for a
    // parent dialog that is just compared or an out value that must be overwritten.
    std::vector<Aviso> avisos_;
};

// The running program's directory and its executable's name: the test
// program itself, so the program's service can run.
std::u16string directorio_programa()
{
    // The path is a string this function must release, hence the named pointer and the explicit
    // destroy. The directory comes back with its final separator: the tests append the
    // executable's name to it directly.
    char16_t* programa = ravodir_dame_path_completo_del_programa_UNICODE();
    std::u16string r = toma(rdir_ruta_acceso_directorio_fichero_UNICODE(programa));
    widestr_nousar_destruye(&programa, TAG, __LINE__);
    return r;
}

std::u16string nombre_programa()
{
    // The inner temporary lives until the end of the full expression, so the pointer from c_str()
    // stays valid throughout the outer call. Splitting this into two statements would need a named
    // string.
    return toma(rdir_nombre_de_fichero_suprimiendo_path_UNICODE(
        toma(ravodir_dame_path_completo_del_programa_UNICODE()).c_str()));
}

// ---- The service name ----

TEST(NombreServicio, EjecutableYVersionSinExe)
{
    // Executable and version are joined by "_", and lower-case ".exe" disappears wherever it
    // stands: "app.exe" with "5.exe" gives "app_5", and "doble.exe.exe" with "1" gives "doble_1".
    // Capitals matter, so "Mayus.EXE" keeps its ending. Two empty strings still give "_", not
    // null.
    struct Caso {
        const char16_t* exe;
        const char16_t* version;
        const char16_t* nombre;
    } casos[] = {
        {u"Servidor.exe", u"2024.a", u"Servidor_2024.a"},
        {u"app.exe", u"5.exe", u"app_5"},
        {u"doble.exe.exe", u"1", u"doble_1"},
        {u"sinext", u"2024", u"sinext_2024"},
        {u"Mayus.EXE", u"1", u"Mayus.EXE_1"},
        {u"", u"", u"_"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(toma(lanzaservicio_dame_nombre_servicio_con_version(c.exe, c.version)), c.nombre);
}

TEST(NombreServicio, ArgumentosNulosInformados)
{
    // Created before the calls so that their reports are collected. A null argument yields a null
    // name plus a report quoting the condition that failed.
    CapturaInformes captura;
    EXPECT_EQ(lanzaservicio_dame_nombre_servicio_con_version(nullptr, u"1"), nullptr);
    EXPECT_EQ(lanzaservicio_dame_nombre_servicio_con_version(u"a.exe", nullptr), nullptr);
    EXPECT_TRUE(captura.contiene("(nombre_exe) != NULL")) << captura.resumen();
    EXPECT_TRUE(captura.contiene("(version) != NULL")) << captura.resumen();
}

// ---- The install-and-start procedure, state by state ----

enum class Previo { NADA, MISMO_PATH, MISMO_PATH_OTRA_CAJA, OTRO_PATH, OTRO_PATH_QUE_FALTA, ARRANCADO };
// Which notice a row expects. PERMISOS means that a needed right was missing; NO_INICIADO means
// that the start was attempted but the service did not keep running.
enum class Msg { NINGUNO, PERMISOS, NO_INICIADO };
// The path left in the registry after the call. NINGUNO normally means not installed, but in the
// MISMO_PATH_OTRA_CAJA row it stands for the path with other capitals, left as it was.
enum class Path { EJECUTABLE, OTRO, FALTA, NINGUNO };

TEST_F(Servicios, ProcedimientoEnCadaEstado)
{
    // Rows that remove a single right with "& ~" tie the failure to one step. For example,
    // OTRO_PATH with instalar 1 and no right to modify gives 0, keeps otro_ and shows the
    // permissions notice; the same state with instalar 0 needs no change, so it starts otro_ and
    // gives 1. ARRANCADO passes with no rights at all, as there is nothing to do.
    struct Caso {
        const char* que;
        Previo previo;
        bool con_falta;  // the wanted path is the missing executable
        u16 instalar;
        u32 permisos;
        u16 resultado;
        Path path_final;
        bool corre;
        Msg mensaje;
    } casos[] = {
        {"sin instalar y sin instalar", Previo::NADA, false, 0, RVSERVIC_PERMISOS_TODOS, 0, Path::NINGUNO, false,
         Msg::NINGUNO},
        {"instala y arranca", Previo::NADA, false, 1, RVSERVIC_PERMISOS_TODOS, 1, Path::EJECUTABLE, true, Msg::NINGUNO},
        {"instalar sin derechos", Previo::NADA, false, 1, RVSERVIC_PERMISOS_TODOS & ~RVSERVIC_PERMISO_INSTALAR, 0,
         Path::NINGUNO, false, Msg::PERMISOS},
        {"otro path sin instalar: solo arranca", Previo::OTRO_PATH, false, 0, RVSERVIC_PERMISOS_TODOS, 1, Path::OTRO,
         true, Msg::NINGUNO},
        {"otro path: se actualiza", Previo::OTRO_PATH, false, 1, RVSERVIC_PERMISOS_TODOS, 1, Path::EJECUTABLE, true,
         Msg::NINGUNO},
        {"otro path sin derecho a modificar", Previo::OTRO_PATH, false, 1,
         RVSERVIC_PERMISOS_TODOS & ~RVSERVIC_PERMISO_MODIFICAR, 0, Path::OTRO, false, Msg::PERMISOS},
        {"mismo path con otras mayusculas: nada que actualizar", Previo::MISMO_PATH_OTRA_CAJA, false, 1,
         RVSERVIC_PERMISOS_TODOS & ~RVSERVIC_PERMISO_MODIFICAR, 1, Path::NINGUNO, true, Msg::NINGUNO},
        {"ya arrancado: nada cambia", Previo::ARRANCADO, false, 1, 0, 1, Path::EJECUTABLE, true, Msg::NINGUNO},
        {"arrancar sin derechos", Previo::MISMO_PATH, false, 1, RVSERVIC_PERMISOS_TODOS & ~RVSERVIC_PERMISO_ARRANCAR,
         0, Path::EJECUTABLE, false, Msg::PERMISOS},
        {"arranca y se para: se desinstala", Previo::NADA, true, 1, RVSERVIC_PERMISOS_TODOS, 0, Path::NINGUNO, false,
         Msg::NO_INICIADO},
        {"se para sin instalar: se queda", Previo::OTRO_PATH_QUE_FALTA, true, 0, RVSERVIC_PERMISOS_TODOS, 0,
         Path::FALTA, false, Msg::NO_INICIADO},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        const std::u16string nombre = u"Servidor_2024.a";
        // The row before may have left fewer rights, and the uninstall that follows would then
        // fail and let its service leak into this row. The uninstall result is ignored because the
        // first row has nothing to remove.
        rvservic_pon_permisos(RVSERVIC_PERMISOS_TODOS);
        rvservic_desinstala_servicio_si_hay_permisos(nombre.c_str());
        const std::u16string otra_caja = otra_caja_;
        switch (c.previo) {
        case Previo::NADA: break;
        case Previo::MISMO_PATH: instala(nombre, ejecutable_); break;
        case Previo::MISMO_PATH_OTRA_CAJA: instala(nombre, otra_caja); break;
        case Previo::OTRO_PATH: instala(nombre, otro_); break;
        case Previo::OTRO_PATH_QUE_FALTA: instala(nombre, falta_); break;
        case Previo::ARRANCADO: instala(nombre, ejecutable_, true); break;
        }
        const std::u16string quiere = c.con_falta ? falta_ : ejecutable_;
        // After the switch on purpose: instala needs rights that the row may take away.
        rvservic_pon_permisos(c.permisos);
        avisos_.clear();
        // Not a real dialog. The pointer merely has to reach the sink unchanged, which is checked
        // below.
        dialogo_t* padre = reinterpret_cast<dialogo_t*>(&avisos_);

        EXPECT_EQ(lanzaservicio_arranca_un_servicio_con_nombre(padre, nombre.c_str(), quiere.c_str(), c.instalar, 1),
                  c.resultado);

        switch (c.path_final) {
        case Path::NINGUNO:
            // The wanted path was ejecutable_, so finding the other capitals still in place shows
            // that the entry was not rewritten. The row also lacks the right to modify, so an
            // attempted update would have failed.
            if (c.previo == Previo::MISMO_PATH_OTRA_CAJA)
                EXPECT_EQ(path_instalado(nombre), otra_caja);
            else
                EXPECT_FALSE(instalado(nombre));
            break;
        case Path::EJECUTABLE: EXPECT_EQ(path_instalado(nombre), ejecutable_); break;
        case Path::OTRO: EXPECT_EQ(path_instalado(nombre), otro_); break;
        case Path::FALTA: EXPECT_EQ(path_instalado(nombre), falta_); break;
        }
        EXPECT_EQ(arrancado(nombre), c.corre);
        if (c.mensaje == Msg::NINGUNO) {
            EXPECT_TRUE(avisos_.empty());
        } else {
            // Fatal, because the next lines index avisos_[0].
            ASSERT_EQ(avisos_.size(), 1u);
            EXPECT_EQ(avisos_[0].tipo, DLGAVIS_FALLO_U);
            EXPECT_EQ(avisos_[0].padre, padre);
            // The not-started text carries the wanted path. In both rows that use it that is
            // falta_, whether this call installed it or it was there before.
            EXPECT_EQ(avisos_[0].texto, c.mensaje == Msg::PERMISOS ? msg_permisos(nombre)
                                                                   : msg_no_iniciado(nombre, quiere));
        }
    }
}

TEST_F(Servicios, SinMostrarNoHayAvisos)
{
    // With no rights and nothing installed, both calls fail at the install step, which would give
    // a permissions notice if the last argument were 1. The value 2 shows nothing either: the flag
    // is not read as "any non-zero".
    rvservic_pon_permisos(0);
    EXPECT_EQ(lanzaservicio_arranca_un_servicio_con_nombre(nullptr, u"S", ejecutable_.c_str(), 1, 0), 0);
    EXPECT_EQ(lanzaservicio_arranca_un_servicio_con_nombre(nullptr, u"S", ejecutable_.c_str(), 1, 2), 0);
    EXPECT_TRUE(avisos_.empty());
    EXPECT_FALSE(instalado(u"S"));
}

TEST_F(Servicios, MensajesEnIngles)
{
    // The first call has every right, so it installs, starts, sees the service stop and removes
    // it. The second therefore meets "S" not installed again, now without rights, and gets the
    // other message.
    ravomsgs_pon_idioma(RAVOMSGS_INGLES);
    EXPECT_EQ(lanzaservicio_arranca_un_servicio_con_nombre(nullptr, u"S", falta_.c_str(), 1, 1), 0);
    rvservic_pon_permisos(0);
    EXPECT_EQ(lanzaservicio_arranca_un_servicio_con_nombre(nullptr, u"S", falta_.c_str(), 1, 1), 0);
    ASSERT_EQ(avisos_.size(), 2u);
    EXPECT_EQ(avisos_[0].texto, u"It has not been possible to initiate the service S (" + falta_ + u").");
    EXPECT_EQ(avisos_[1].texto, u"Changes have to be carried out in the installation of the service S. To do so, "
                                u"the program must be executed with administrator privileges.");
}

TEST_F(Servicios, ArgumentosNulosDelProcedimiento)
{
    CapturaInformes captura;
    EXPECT_EQ(lanzaservicio_arranca_un_servicio_con_nombre(nullptr, nullptr, ejecutable_.c_str(), 1, 1), 0);
    EXPECT_EQ(lanzaservicio_arranca_un_servicio_con_nombre(nullptr, u"S", nullptr, 1, 1), 0);
    EXPECT_EQ(lanzaservicio_arranca_un_servicio_sin_dialogo_con_version(nullptr, 1, nullptr), 0);
    EXPECT_EQ(lanzaservicio_arranca_un_servicio_con_version(nullptr, nullptr, 1, 1), 0);
    EXPECT_EQ(lanzaservicio_instala_y_arranca_servicio(nullptr, nullptr, u"S", 1), 0);
    EXPECT_EQ(lanzaservicio_instala_y_arranca_servicio(nullptr, u"a.exe", nullptr, 1), 0);
    // Six calls, one report apiece: the service name is null in two, the path in one and the
    // executable name in three, and 2 + 1 + 3 = 6. The total check below would catch a call that
    // reported twice.
    EXPECT_EQ(captura.cuenta("(nombre_servicio) != NULL"), 2u) << captura.resumen();
    EXPECT_EQ(captura.cuenta("(path_servicio) != NULL"), 1u) << captura.resumen();
    EXPECT_EQ(captura.cuenta("(nombre_exe) != NULL"), 3u) << captura.resumen();
    EXPECT_EQ(captura.cuenta(), 6u) << captura.resumen();
    EXPECT_FALSE(instalado(u"S"));
    EXPECT_TRUE(avisos_.empty());
}

// Showing the message and asking for it back as well: reported once, the
// message shown once and the out left NULL.
TEST_F(Servicios, MostrarYPedirElMensajeSeInformaUnaVez)
{
    // Neither row leaves "S" installed: the first cannot install it, and the second removes it
    // once it stops. That is why the loop needs no cleanup between rows.
    struct Caso {
        const char* que;
        u32 permisos;
        bool con_falta;
    } casos[] = {
        {"instalar sin derechos", RVSERVIC_PERMISOS_TODOS & ~RVSERVIC_PERMISO_INSTALAR, false},
        {"arranca y se para", RVSERVIC_PERMISOS_TODOS, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        rvservic_pon_permisos(c.permisos);
        avisos_.clear();
        const std::u16string quiere = c.con_falta ? falta_ : ejecutable_;
        dialogo_t* padre = reinterpret_cast<dialogo_t*>(&avisos_);
        // A non-null value that is no string, so that finding null afterwards proves the call
        // wrote the out.
        char16_t* mensaje = reinterpret_cast<char16_t*>(&avisos_);
        CapturaInformes captura;
        // The internal procedure is called directly because the public functions used here either
        // show the message or hand it back, so they do not reach this combination.
        EXPECT_EQ(i_arranca(padre, u"S", quiere.c_str(), CIERTO, CIERTO, &mensaje), 0);
        EXPECT_EQ(captura.cuenta("mensaje_de_error_opc == NULL"), 1u) << captura.resumen();
        EXPECT_EQ(captura.cuenta(), 1u) << captura.resumen();
        EXPECT_EQ(mensaje, nullptr);
        ASSERT_EQ(avisos_.size(), 1u);
        EXPECT_EQ(avisos_[0].padre, padre);
        EXPECT_EQ(avisos_[0].texto, c.con_falta ? msg_no_iniciado(u"S", quiere) : msg_permisos(u"S"));
    }
}

// ---- The program's services ----

TEST_F(Servicios, ServicioDelProgramaConSuVersionYSuDirectorio)
{
    // The test's own binary is used because it surely exists in the running program's directory,
    // where these functions look for the executable, and can be run.
    const std::u16string exe = nombre_programa();
    const std::u16string nombre = toma(lanzaservicio_dame_nombre_servicio_con_version(exe.c_str(), u"2024.a"));
    EXPECT_EQ(lanzaservicio_arranca_un_servicio_con_version(nullptr, exe.c_str(), 1, 1), 1);
    EXPECT_EQ(path_instalado(nombre), directorio_programa() + exe);
    EXPECT_TRUE(arrancado(nombre));
    EXPECT_TRUE(avisos_.empty());

    // 7 is neither FALSO nor CIERTO, so the check that follows cannot pass on a value the call
    // left untouched.
    u16 corre = 7;
    EXPECT_EQ(lanzaservicio_esta_instalado_servicio(exe.c_str(), &corre), 1);
    EXPECT_EQ(corre, CIERTO);

    // Another version is another service, side by side.
    version_pon_versionAplicacion_u(u"2025");
    // The name is now built from "2025", and no such service is installed, although the 2024.a one
    // still is.
    EXPECT_EQ(lanzaservicio_esta_instalado_servicio(exe.c_str(), &corre), 0);
    // Here the caller gives the service name, so the version plays no part in it; the path is
    // still the program's directory plus the executable.
    EXPECT_EQ(lanzaservicio_instala_y_arranca_servicio(nullptr, exe.c_str(), u"Propio", 1), 1);
    EXPECT_EQ(path_instalado(u"Propio"), directorio_programa() + exe);
    EXPECT_TRUE(instalado(nombre));
}

TEST_F(Servicios, SinDialogoDevuelveElMensaje)
{
    // The failure happens at the install step, so no Servidor.exe has to exist in the program's
    // directory for this part.
    rvservic_pon_permisos(RVSERVIC_PERMISOS_TODOS & ~RVSERVIC_PERMISO_INSTALAR);
    char16_t* mensaje = reinterpret_cast<char16_t*>(&avisos_);
    EXPECT_EQ(lanzaservicio_arranca_un_servicio_sin_dialogo_con_version(u"Servidor.exe", 1, &mensaje), 0);
    EXPECT_EQ(toma(mensaje), msg_permisos(u"Servidor_2024.a"));
    EXPECT_TRUE(avisos_.empty());

    // Without an out the message is dropped (the sanitizer sees no leak).
    EXPECT_EQ(lanzaservicio_arranca_un_servicio_sin_dialogo_con_version(u"Servidor.exe", 1, nullptr), 0);

    // A service that starts and stops at once: removed again, 114985 with its path.
    rvservic_pon_permisos(RVSERVIC_PERMISOS_TODOS);
    mensaje = nullptr;
    // Name and path come from the same argument: "NoEsta.exe" becomes the service NoEsta_2024.a,
    // while the path in the message keeps the ".exe".
    EXPECT_EQ(lanzaservicio_arranca_un_servicio_sin_dialogo_con_version(u"NoEsta.exe", 1, &mensaje), 0);
    EXPECT_EQ(toma(mensaje), msg_no_iniciado(u"NoEsta_2024.a", directorio_programa() + u"NoEsta.exe"));
    EXPECT_FALSE(instalado(u"NoEsta_2024.a"));

    // Success leaves the out NULL.
    const std::u16string exe = nombre_programa();
    mensaje = reinterpret_cast<char16_t*>(&avisos_);
    EXPECT_EQ(lanzaservicio_arranca_un_servicio_sin_dialogo_con_version(exe.c_str(), 1, &mensaje), 1);
    EXPECT_EQ(mensaje, nullptr);
    EXPECT_TRUE(avisos_.empty());
}

// ---- Restart on error ----

TEST_F(Servicios, ConReinicioInstalaYActualizaConReinicio)
{
    EXPECT_EQ(lanzaservicio_instala_path_y_arranca_servicio_con_reinicio_si_hay_error(nullptr, ejecutable_.c_str(),
                                                                                       u"Rein", 1),
              1);
    // The service "Rein" is stored under a lower-case file name, in keeping with lookups that
    // ignore case.
    EXPECT_NE(registro("rein.servicio").find("reinicio=1"), std::string::npos);
    EXPECT_TRUE(arrancado(u"Rein"));

    // Stops the service and points it at otro_ through the base layer, so the next call finds it
    // installed, stopped and with the wrong path. It has to update the entry, and the restart flag
    // must be there afterwards too.
    rvservic_deten_servicio_si_hay_permisos(u"Rein");
    rvservic_modifica_servicio_instalado_si_hay_permisos(u"Rein", otro_.c_str(), 0);
    EXPECT_EQ(lanzaservicio_instala_path_y_arranca_servicio_con_reinicio_si_hay_error(nullptr, ejecutable_.c_str(),
                                                                                       u"Rein", 1),
              1);
    EXPECT_EQ(path_instalado(u"Rein"), ejecutable_);
    EXPECT_NE(registro("rein.servicio").find("reinicio=1"), std::string::npos);
    EXPECT_TRUE(avisos_.empty());
}

TEST_F(Servicios, ConReinicioFallos)
{
    // An installed service that does not keep running is always removed.
    instala(u"Rein", falta_);
    // The service was already installed before the call, and it is still removed when it stops.
    // The version without restart keeps such a service when called with instalar 0; this function
    // has no such argument.
    EXPECT_EQ(lanzaservicio_instala_path_y_arranca_servicio_con_reinicio_si_hay_error(nullptr, falta_.c_str(),
                                                                                       u"Rein", 1),
              0);
    EXPECT_FALSE(instalado(u"Rein"));
    ASSERT_EQ(avisos_.size(), 1u);
    EXPECT_EQ(avisos_[0].texto, msg_no_iniciado(u"Rein", falta_));

    // Emptied so that the size check counts the notices of this step alone. The service was
    // removed above, so without rights the call cannot install it again.
    avisos_.clear();
    rvservic_pon_permisos(0);
    EXPECT_EQ(lanzaservicio_instala_path_y_arranca_servicio_con_reinicio_si_hay_error(nullptr, ejecutable_.c_str(),
                                                                                       u"Rein", 1),
              0);
    ASSERT_EQ(avisos_.size(), 1u);
    EXPECT_EQ(avisos_[0].texto, msg_permisos(u"Rein"));

    avisos_.clear();
    EXPECT_EQ(lanzaservicio_instala_path_y_arranca_servicio_con_reinicio_si_hay_error(nullptr, ejecutable_.c_str(),
                                                                                       u"Rein", 0),
              0);
    EXPECT_TRUE(avisos_.empty());
}

// ---- System services ----

TEST_F(Servicios, ServicioDelSistema)
{
    // This function takes no path, so it cannot install. A service that is not there gives 0
    // without any notice, even though showing is requested.
    EXPECT_EQ(lanzaservicio_arranca_un_servicio_sistema(nullptr, u"Sis", 1), 0);
    EXPECT_FALSE(instalado(u"Sis"));
    EXPECT_TRUE(avisos_.empty());

    instala(u"Sis", ejecutable_);
    rvservic_pon_permisos(RVSERVIC_PERMISOS_TODOS & ~RVSERVIC_PERMISO_ARRANCAR);
    EXPECT_EQ(lanzaservicio_arranca_un_servicio_sistema(nullptr, u"Sis", 1), 0);
    // Same failure with showing off; the single notice counted below comes from the call before
    // it.
    EXPECT_EQ(lanzaservicio_arranca_un_servicio_sistema(nullptr, u"Sis", 0), 0);
    ASSERT_EQ(avisos_.size(), 1u);
    EXPECT_EQ(avisos_[0].texto, msg_permisos(u"Sis"));

    rvservic_pon_permisos(RVSERVIC_PERMISOS_TODOS);
    EXPECT_EQ(lanzaservicio_arranca_un_servicio_sistema(nullptr, u"Sis", 1), 1);
    // No right is needed for a service that already runs: the call gives 1 without having to start
    // anything.
    rvservic_pon_permisos(0);
    EXPECT_EQ(lanzaservicio_arranca_un_servicio_sistema(nullptr, u"Sis", 1), 1);  // already running

    // Starts and stops at once: 114985 with its installed path; nothing removed.
    rvservic_pon_permisos(RVSERVIC_PERMISOS_TODOS);
    avisos_.clear();
    instala(u"Cae", falta_);
    EXPECT_EQ(lanzaservicio_arranca_un_servicio_sistema(nullptr, u"Cae", 1), 0);
    EXPECT_TRUE(instalado(u"Cae"));
    ASSERT_EQ(avisos_.size(), 1u);
    // The caller passed just a name, so the path in the message has to come from the registry
    // entry.
    EXPECT_EQ(avisos_[0].texto, msg_no_iniciado(u"Cae", falta_));
}

TEST_F(Servicios, EstaInstaladoSoloEscribeSiLoEsta)
{
    // The value 7 must survive the first query: the out is left alone when the service is not
    // installed, so callers must test the result before reading it.
    u16 corre = 7;
    EXPECT_EQ(lanzaservicio_esta_instalado_servicio_sistema(u"Sis", &corre), 0);
    EXPECT_EQ(corre, 7);
    instala(u"Sis", ejecutable_);
    EXPECT_EQ(lanzaservicio_esta_instalado_servicio_sistema(u"Sis", &corre), 1);
    EXPECT_EQ(corre, FALSO);
    rvservic_arranca_servicio_si_hay_permisos(u"Sis", nullptr);
    EXPECT_EQ(lanzaservicio_esta_instalado_servicio_sistema(u"sis", &corre), 1);  // names ignore case
    EXPECT_EQ(corre, CIERTO);

    CapturaInformes captura;
    // A null out is reported but the answer is still 1; a null name is reported and gives 0.
    EXPECT_EQ(lanzaservicio_esta_instalado_servicio_sistema(u"Sis", nullptr), 1);
    EXPECT_EQ(lanzaservicio_esta_instalado_servicio_sistema(nullptr, &corre), 0);
    EXPECT_EQ(lanzaservicio_esta_instalado_servicio(nullptr, &corre), 0);
    EXPECT_TRUE(captura.contiene("(arrancado) != NULL")) << captura.resumen();
    EXPECT_TRUE(captura.contiene("(nombre_servicio) != NULL")) << captura.resumen();
    EXPECT_TRUE(captura.contiene("(nombre_exe) != NULL")) << captura.resumen();
}

// ---- Stopping and removing ----

TEST_F(Servicios, DetenerYDesinstalar)
{
    // Stopping and removing are tried independently. Without the right to uninstall, the service
    // ends stopped but installed; without the right to stop, it is removed all the same, yet the
    // result is 0 because one step failed. A service that is not installed counts as done, so it
    // gives 1 even with no rights.
    struct Caso {
        const char* que;
        bool instalado_antes;
        bool corre_antes;
        u32 permisos;
        u16 resultado;
        bool instalado_despues;
        bool corre_despues;
    } casos[] = {
        {"no instalado: hecho", false, false, 0, 1, false, false},
        {"parado: se quita", true, false, RVSERVIC_PERMISOS_TODOS, 1, false, false},
        {"arrancado: se para y se quita", true, true, RVSERVIC_PERMISOS_TODOS, 1, false, false},
        {"no se puede quitar", true, true, RVSERVIC_PERMISOS_TODOS & ~RVSERVIC_PERMISO_DESINSTALAR, 0, true, false},
        {"no se puede parar", true, true, RVSERVIC_PERMISOS_TODOS & ~RVSERVIC_PERMISO_DETENER, 0, false, false},
        {"sin derechos", true, true, 0, 0, true, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        // Rows such as "no se puede quitar" leave Sis installed, so full rights are restored and
        // it is removed before the next state is built.
        rvservic_pon_permisos(RVSERVIC_PERMISOS_TODOS);
        rvservic_desinstala_servicio_si_hay_permisos(u"Sis");
        if (c.instalado_antes)
            instala(u"Sis", ejecutable_, c.corre_antes);
        rvservic_pon_permisos(c.permisos);
        EXPECT_EQ(lanzaservicio_detener_y_desinstalar_servicio_sistema(u"Sis"), c.resultado);
        EXPECT_EQ(instalado(u"Sis"), c.instalado_despues);
        EXPECT_EQ(arrancado(u"Sis"), c.corre_despues);
    }
}

TEST_F(Servicios, PararNoDesinstala)
{
    // This is the name derived from "Servidor.exe" and the version set in SetUp, so the program
    // variant, given the executable, finds it. "Sis" is passed as it stands to the system variant.
    instala(u"Servidor_2024.a", ejecutable_, true);
    instala(u"Sis", ejecutable_, true);
    lanzaservicio_para_un_servicio(u"Servidor.exe");
    lanzaservicio_para_un_servicio_sistema(u"Sis");
    EXPECT_TRUE(instalado(u"Servidor_2024.a"));
    EXPECT_TRUE(instalado(u"Sis"));
    EXPECT_FALSE(arrancado(u"Servidor_2024.a"));
    EXPECT_FALSE(arrancado(u"Sis"));
    EXPECT_EQ(lanzaservicio_detener_y_desinstalar_servicio(u"Servidor.exe"), 1);
    EXPECT_FALSE(instalado(u"Servidor_2024.a"));

    CapturaInformes captura;
    lanzaservicio_para_un_servicio(nullptr);
    lanzaservicio_para_un_servicio_sistema(nullptr);
    EXPECT_EQ(lanzaservicio_detener_y_desinstalar_servicio(nullptr), 0);
    EXPECT_EQ(lanzaservicio_detener_y_desinstalar_servicio_sistema(nullptr), 0);
    // Two stops and two removals with a null name: each call reports exactly once.
    EXPECT_EQ(captura.cuenta(), 4u) << captura.resumen();
}

// ---- Names that try to leave the registry ----

TEST_F(Servicios, NombresQueSalenDelRegistroSeRechazan)
{
    // Relative paths, both separators, a drive-like colon and a line break, each in a name of its
    // own, so that one missed pattern fails its own iteration.
    const char16_t* nombres[] = {u"../fuera", u"..", u"a/b", u"a\\b", u"C:fuera", u"con\nsalto"};
    for (const char16_t* nombre : nombres) {
        CapturaInformes captura;
        EXPECT_EQ(lanzaservicio_arranca_un_servicio_con_nombre(nullptr, nombre, ejecutable_.c_str(), 1, 0), 0);
        // The refused name was not installed, so removal answers 1, as it does for any service
        // that is not there; the report is what tells the caller about the name.
        EXPECT_EQ(lanzaservicio_detener_y_desinstalar_servicio_sistema(nombre), 1);
        EXPECT_TRUE(captura.contiene("nombre de servicio valido")) << captura.resumen();
    }
    // The executable name is part of the program's service name.
    {
        CapturaInformes captura;
        char16_t* mensaje = nullptr;
        EXPECT_EQ(lanzaservicio_arranca_un_servicio_sin_dialogo_con_version(u"../../fuera.exe", 1, &mensaje), 0);
        EXPECT_EQ(mensaje, nullptr);
        EXPECT_TRUE(captura.contiene("nombre de ejecutable valido")) << captura.resumen();
    }
    std::error_code ec;
    // With the registry in the "registro" folder, "../fuera" would land in dir_ itself, and one
    // more level up would land beside it; both places are looked at. The error_code overload keeps
    // a file system error from throwing.
    EXPECT_FALSE(std::filesystem::exists(dir_.fichero("fuera.servicio"), ec));
    EXPECT_FALSE(std::filesystem::exists(dir_.ruta() + "/../fuera.servicio", ec));
    size_t ficheros = 0;
    // The recursive walk counts folders as well as files, so three executables plus "registro"
    // make 4, and a single service file left inside would make 5.
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir_.ruta(), ec)) {
        (void)e;
        ++ficheros;
    }
    EXPECT_LE(ficheros, 4u);  // the three executables and the registry folder at most
}

// ---- Executables outside the program's directory ----

// A program's executable lies in the running program's directory: a name
// that leads elsewhere is reported, and no service is installed or started.
class ServiciosEjecutableFuera : public Servicios {};

TEST_F(ServiciosEjecutableFuera, NombresConSeparadorOPuntosNoInstalanNada)
{
    // Besides separators of both kinds and an absolute path, the list has "a..exe", where two dots
    // inside a plain name are enough for refusal, and the empty name.
    const char16_t* ejecutables[] = {u"../../../bin/sh", u"..\\..\\..\\bin\\sh", u"/bin/sh", u"sub/sh",
                                     u"..",              u"a..exe",              u""};
    for (const char16_t* exe : ejecutables) {
        CapturaInformes captura;
        char16_t* mensaje = nullptr;
        EXPECT_EQ(lanzaservicio_instala_y_arranca_servicio(nullptr, exe, u"Ajeno", 1), 0) << a_utf8(exe);
        EXPECT_EQ(lanzaservicio_arranca_un_servicio_con_version(nullptr, exe, 1, 1), 0) << a_utf8(exe);
        EXPECT_EQ(lanzaservicio_arranca_un_servicio_sin_dialogo_con_version(exe, 1, &mensaje), 0) << a_utf8(exe);
        EXPECT_EQ(mensaje, nullptr);
        // Three entry points, one report each. The notices stay empty although two of the calls
        // ask for messages to be shown: a bad executable name is reported, not told to the user.
        EXPECT_EQ(captura.cuenta("nombre de ejecutable valido"), 3u) << a_utf8(exe) << "\n" << captura.resumen();
        EXPECT_FALSE(instalado(u"Ajeno")) << a_utf8(exe);
        EXPECT_TRUE(avisos_.empty()) << a_utf8(exe);
    }
    std::error_code ec;
    size_t servicios = 0;
    // If the registry folder was not created, the iterator built with an error_code is already at
    // its end, so the count stays 0 instead of throwing.
    for (const auto& e : std::filesystem::directory_iterator(dir_.fichero("registro"), ec))
        servicios += e.path().extension() == ".servicio" ? 1 : 0;
    EXPECT_EQ(servicios, 0u);
}

}  // namespace
