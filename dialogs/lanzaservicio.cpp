#include "lanzaservicio.h"

#include "lanzaservicio_int.h"
#include "lanzaservicio_msg.h"
#include "ravodir.h"
#include "ravomsgs.h"
#include "ravostr.h"
#include "rvassert.h"
#include "tolvawin.h"
#include "widgetry.h"

// Origin tag passed with a line number to the error report and to the string calls.
#define ETIQUETA_MODULO "lanzaservicio.c (TOLVANO2.DLL)"

namespace {

// Turns a null check into a reported condition: the caller passes the condition's text and its own
// __LINE__, so the report points at the caller and not at this helper. It returns false after
// reporting, and the caller must then leave by itself.
bool presente(const void* valor, const char* condicion, int linea)
{
    if (valor != nullptr)
        return true;
    error_interno(condicion, ETIQUETA_MODULO, linea, 0);
    return false;
}

// Takes the address of the pointer, as the string library's destroy call requires. The __LINE__ is
// the one inside this helper, so every release made through it carries the same line number.
void libera(char16_t** texto)
{
    widestr_nousar_destruye(texto, ETIQUETA_MODULO, __LINE__);
}

// new: 114984, the service needs administrator rights.
char16_t* i_mensaje_permisos(const char16_t* nombre_servicio)
{
    return copiaforu_nousar_formatea(nousar_msglocal_original_u(lanzaservicio_msg_requiere_administrador_u),
                                     nombre_servicio);
}

// new: 114985, the service did not keep running.
char16_t* i_mensaje_no_iniciado(const char16_t* nombre_servicio, const char16_t* path)
{
    return copiaforu_nousar_formatea(nousar_msglocal_original_u(lanzaservicio_msg_no_iniciado_u), nombre_servicio,
                                     path);
}

// Shows the message over the parent and frees it.
void i_muestra_mensaje(dialogo_t* padre_opc, char16_t** mensaje_de_error)
{
    // This checks the address of the pointer; the message itself may be null, in which case no
    // dialog is opened.
    if (!presente(mensaje_de_error, "(mensaje_de_error) != NULL", __LINE__))
        return;
    if (*mensaje_de_error != nullptr)
        dlgavis_fallo_u(padre_opc, *mensaje_de_error);
    libera(mensaje_de_error);
}

// Only the exact value CIERTO counts as true; another nonzero u16 is treated as false, unlike in a
// plain C test.
bool i_es_cierto(u16 flag)
{
    return flag == CIERTO;
}

// new: the program's service name, or NULL for a NULL executable name.
char16_t* i_nombre_servicio_programa(const char16_t* nombre_exe)
{
    return lanzaservicio_dame_nombre_servicio_con_version(nombre_exe, version_versionAplicacion_u());
}

// An executable of the program is a file of its directory: a name that holds
// a separator or ".." would install a service running another program.
bool i_exe_valido(const char16_t* nombre_exe, int linea)
{
    if (!presente(nombre_exe, "(nombre_exe) != NULL", linea))
        return false;
    const bool valido = widestr_nousar_hay_texto(nombre_exe, ETIQUETA_MODULO, linea) &&
                        !widestr_nousar_es_subcadena(nombre_exe, u"/", ETIQUETA_MODULO, linea) &&
                        !widestr_nousar_es_subcadena(nombre_exe, u"\\", ETIQUETA_MODULO, linea) &&
                        !widestr_nousar_es_subcadena(nombre_exe, u"..", ETIQUETA_MODULO, linea);
    if (!valido)
        error_interno("nombre de ejecutable valido", ETIQUETA_MODULO, linea, 0);
    return valido;
}

// new: the executable's path in the running program's directory.
char16_t* i_path_programa(const char16_t* nombre_exe)
{
    char16_t* programa = ravodir_dame_path_completo_del_programa_UNICODE();
    char16_t* path = rdir_ruta_acceso_directorio_fichero_UNICODE(programa);
    // The directory is a separate string by now, so the full program path can go. The name is then
    // appended directly with no separator added here, so the directory text has to bring its own.
    libera(&programa);
    widestr_nousar_cad_concatena(&path, nombre_exe, ETIQUETA_MODULO, __LINE__);
    return path;
}

}  // namespace

// A message is made only when it is wanted (shown, or handed back through
// mensaje_de_error_opc).
u16 i_arranca(dialogo_t* padre_opc, const char16_t* nombre_servicio, const char16_t* path_servicio, u16 instalar,
              u16 mostrar_mensajes, char16_t** mensaje_de_error_opc)
{
    // Cleared before anything else, so that the early return below and every successful run leave
    // the caller with NULL and not an old pointer.
    if (mensaje_de_error_opc != nullptr)
        *mensaje_de_error_opc = nullptr;
    // With mostrar_mensajes at FALSO and no output pointer, failures are reported by the return
    // value alone and no message is formatted.
    const bool quiere_mensaje = i_es_cierto(mostrar_mensajes) || mensaje_de_error_opc != nullptr;
    char16_t* mensaje = nullptr;
    u16 resultado = 0;

    char16_t* path_instalado = nullptr;
    if (!rvservic_esta_instalado_servicio(nombre_servicio, &path_instalado)) {
        // A service that is absent and may not be installed gives 0 with no message, even when
        // messages were asked for.
        if (!i_es_cierto(instalar))
            return 0;
        if (rvservic_instala_servicio_si_hay_permisos(nombre_servicio, path_servicio, 0))
            resultado = 1;
        else if (quiere_mensaje)
            mensaje = i_mensaje_permisos(nombre_servicio);
    } else {
        resultado = 1;
        // A registration pointing to another executable is corrected only when instalar is CIERTO.
        // For example, if the service is registered with path A and path B is requested, CIERTO
        // changes it to B before the start, while FALSO leaves A in place and starts that. If the
        // change is refused, resultado drops to 0 and the start below is skipped.
        if (i_es_cierto(instalar) && path_instalado != nullptr &&
            !widestr_nousar_cadenas_iguales_may_o_min(path_instalado, path_servicio, ETIQUETA_MODULO, __LINE__) &&
            !rvservic_modifica_servicio_instalado_si_hay_permisos(nombre_servicio, path_servicio, 0)) {
            resultado = 0;
            if (quiere_mensaje)
                mensaje = i_mensaje_permisos(nombre_servicio);
        }
        libera(&path_instalado);
    }

    // Reached with 1 only when the registration step succeeded. A service that is already running
    // skips the block and keeps the 1, even if its path was changed just above.
    if (resultado == 1 && mensaje == nullptr && !rvservic_servicio_arrancado(nombre_servicio)) {
        // The start has two separate outcomes: the call's return value says whether it could be
        // carried out, and arrancado says whether the service was up afterwards. Each has its own
        // message, so both must be tested.
        u16 arrancado = 0;
        if (!rvservic_arranca_servicio_si_hay_permisos(nombre_servicio, &arrancado)) {
            resultado = 0;
            if (quiere_mensaje)
                mensaje = i_mensaje_permisos(nombre_servicio);
        } else if (!i_es_cierto(arrancado)) {
            resultado = 0;
            // When installing was allowed, a service that does not stay up is unregistered again,
            // including one that was registered before this call. The result of the removal is not
            // used, since the outcome is already 0.
            if (i_es_cierto(instalar))
                rvservic_desinstala_servicio_si_hay_permisos(nombre_servicio);
            if (quiere_mensaje)
                mensaje = i_mensaje_no_iniciado(nombre_servicio, path_servicio);
        }
    }

    if (mensaje != nullptr) {
        // The message has one owner at a time: it is either shown and freed here, or handed to the
        // caller, who must then free it. Asking for both is reported as an internal error; the
        // dialog wins and the output pointer stays NULL.
        if (i_es_cierto(mostrar_mensajes)) {
            if (mensaje_de_error_opc != nullptr)
                error_interno("mensaje_de_error_opc == NULL", ETIQUETA_MODULO, __LINE__, 0);
            i_muestra_mensaje(padre_opc, &mensaje);
        } else if (mensaje_de_error_opc != nullptr) {
            *mensaje_de_error_opc = mensaje;
        } else {
            libera(&mensaje);
        }
    }
    return resultado;
}

namespace {

// Stops the service and, when asked, removes it; a service not installed counts as done.
u16 i_detiene(const char16_t* nombre_servicio, bool desinstalar)
{
    if (!rvservic_esta_instalado_servicio(nombre_servicio, nullptr))
        return 1;
    u16 resultado = 1;
    // The stop is tried only on a running service. A refused stop does not end the function:
    // removal is still attempted, and either failure makes the result 0.
    if (rvservic_servicio_arrancado(nombre_servicio) && !rvservic_deten_servicio_si_hay_permisos(nombre_servicio))
        resultado = 0;
    if (desinstalar && !rvservic_desinstala_servicio_si_hay_permisos(nombre_servicio))
        resultado = 0;
    return resultado;
}

// Same as i_detiene but starting from an executable name, from which the versioned service name is
// built and freed here.
u16 i_detiene_programa(const char16_t* nombre_exe, bool desinstalar)
{
    if (!presente(nombre_exe, "(nombre_exe) != NULL", __LINE__))
        return 0;
    char16_t* nombre_servicio = i_nombre_servicio_programa(nombre_exe);
    const u16 resultado = i_detiene(nombre_servicio, desinstalar);
    libera(&nombre_servicio);
    return resultado;
}

// Returns whether the service is registered and reports through arrancado whether it is running.
// When it is not registered, arrancado is left untouched, so callers must not read it after a 0. A
// null arrancado is reported as an error but does not change the result.
u16 i_esta_instalado(const char16_t* nombre_servicio, u16* arrancado)
{
    if (!rvservic_esta_instalado_servicio(nombre_servicio, nullptr))
        return 0;
    if (presente(arrancado, "(arrancado) != NULL", __LINE__))
        *arrancado = rvservic_servicio_arrancado(nombre_servicio) ? CIERTO : FALSO;
    return 1;
}

}  // namespace

// Builds the name under which a program's service is registered, so that different versions get
// different services. The caller owns the returned string; a null argument is reported and gives
// NULL.
char16_t* lanzaservicio_dame_nombre_servicio_con_version(const char16_t* nombre_exe, const char16_t* version)
{
    if (!presente(nombre_exe, "(nombre_exe) != NULL", __LINE__) || !presente(version, "(version) != NULL", __LINE__))
        return nullptr;
    // For "abc.exe" and "7" the joined text is "abc.exe_7". The replacement runs after joining, so
    // an ".exe" inside the version part would be replaced too. Changing this format would stop the
    // code from finding services registered under the old names.
    char16_t* con_version = copiaforu_nousar_formatea(u"%s_%s", nombre_exe, version);
    char16_t* nombre = widestr_nousar_reemplaza_todas_cadenas(con_version, u".exe", u"", ETIQUETA_MODULO, __LINE__);
    libera(&con_version);
    return nombre;
}

// Takes name and path as given, without adding the version. No output pointer is passed on, so a
// failure message is either shown or not made at all.
u16 lanzaservicio_arranca_un_servicio_con_nombre(dialogo_t* padre_opc, const char16_t* nombre_servicio,
                                                 const char16_t* path_servicio, u16 instalar, u16 mostrar_mensajes)
{
    if (!presente(nombre_servicio, "(nombre_servicio) != NULL", __LINE__) ||
        !presente(path_servicio, "(path_servicio) != NULL", __LINE__))
        return 0;
    return i_arranca(padre_opc, nombre_servicio, path_servicio, instalar, mostrar_mensajes, nullptr);
}

u16 lanzaservicio_arranca_un_servicio_con_version(dialogo_t* padre_opc, const char16_t* nombre_exe, u16 instalar,
                                                  u16 mostrar_mensajes)
{
    if (!i_exe_valido(nombre_exe, __LINE__))
        return 0;
    char16_t* nombre_servicio = i_nombre_servicio_programa(nombre_exe);
    char16_t* path = i_path_programa(nombre_exe);
    const u16 resultado = i_arranca(padre_opc, nombre_servicio, path, instalar, mostrar_mensajes, nullptr);
    libera(&path);
    libera(&nombre_servicio);
    return resultado;
}

u16 lanzaservicio_arranca_un_servicio_sin_dialogo_con_version(const char16_t* nombre_exe, u16 instalar,
                                                              char16_t** mensaje_de_error_opc)
{
    if (mensaje_de_error_opc != nullptr)
        *mensaje_de_error_opc = nullptr;
    if (!i_exe_valido(nombre_exe, __LINE__))
        return 0;
    char16_t* nombre_servicio = i_nombre_servicio_programa(nombre_exe);
    char16_t* path = i_path_programa(nombre_exe);
    const u16 resultado = i_arranca(nullptr, nombre_servicio, path, instalar, FALSO, mensaje_de_error_opc);
    libera(&path);
    libera(&nombre_servicio);
    return resultado;
}

u16 lanzaservicio_instala_y_arranca_servicio(dialogo_t* padre_opc, const char16_t* nombre_exe,
                                             const char16_t* nombre_servicio, u16 mostrar_mensajes)
{
    if (!i_exe_valido(nombre_exe, __LINE__))
        return 0;
    char16_t* path = i_path_programa(nombre_exe);
    const u16 resultado =
        lanzaservicio_arranca_un_servicio_con_nombre(padre_opc, nombre_servicio, path, CIERTO, mostrar_mensajes);
    libera(&path);
    return resultado;
}

// Follows the same steps as i_arranca but always installs or corrects the registration, takes a
// full path, and passes 1 where i_arranca passes 0 in the install and modify calls. Changes to the
// shared steps have to be made in both places.
u16 lanzaservicio_instala_path_y_arranca_servicio_con_reinicio_si_hay_error(dialogo_t* padre_opc,
                                                                            const char16_t* path_exe,
                                                                            const char16_t* nombre_servicio,
                                                                            u16 mostrar_mensajes)
{
    if (!presente(path_exe, "(path_exe) != NULL", __LINE__) ||
        !presente(nombre_servicio, "(nombre_servicio) != NULL", __LINE__))
        return 0;
    const bool mostrar = i_es_cierto(mostrar_mensajes);
    char16_t* mensaje = nullptr;
    u16 resultado = 0;

    char16_t* path_instalado = nullptr;
    if (!rvservic_esta_instalado_servicio(nombre_servicio, &path_instalado)) {
        if (rvservic_instala_servicio_si_hay_permisos(nombre_servicio, path_exe, 1))
            resultado = 1;
        else if (mostrar)
            mensaje = i_mensaje_permisos(nombre_servicio);
    } else {
        resultado = 1;
        if (path_instalado != nullptr &&
            !widestr_nousar_cadenas_iguales_may_o_min(path_instalado, path_exe, ETIQUETA_MODULO, __LINE__) &&
            !rvservic_modifica_servicio_instalado_si_hay_permisos(nombre_servicio, path_exe, 1)) {
            resultado = 0;
            if (mostrar)
                mensaje = i_mensaje_permisos(nombre_servicio);
        }
        libera(&path_instalado);
    }
    // A message exists here only if resultado is 0, which also skips the start below, so one call
    // shows at most one message.
    if (mensaje != nullptr)
        i_muestra_mensaje(padre_opc, &mensaje);

    if (resultado == 1 && !rvservic_servicio_arrancado(nombre_servicio)) {
        u16 arrancado = 0;
        if (!rvservic_arranca_servicio_si_hay_permisos(nombre_servicio, &arrancado)) {
            resultado = 0;
            if (mostrar)
                mensaje = i_mensaje_permisos(nombre_servicio);
        } else if (!i_es_cierto(arrancado)) {
            resultado = 0;
            rvservic_desinstala_servicio_si_hay_permisos(nombre_servicio);
            if (mostrar)
                mensaje = i_mensaje_no_iniciado(nombre_servicio, path_exe);
        }
        if (mensaje != nullptr)
            i_muestra_mensaje(padre_opc, &mensaje);
    }
    return resultado;
}

// Starts a service that must already be registered; it neither installs, changes nor removes it.
// An absent service gives 0 without a message.
u16 lanzaservicio_arranca_un_servicio_sistema(dialogo_t* padre_opc, const char16_t* nombre_servicio,
                                              u16 mostrar_mensajes)
{
    if (!presente(nombre_servicio, "(nombre_servicio) != NULL", __LINE__) ||
        !rvservic_esta_instalado_servicio(nombre_servicio, nullptr))
        return 0;
    if (rvservic_servicio_arrancado(nombre_servicio))
        return 1;
    const bool mostrar = i_es_cierto(mostrar_mensajes);
    u16 arrancado = 0;
    if (!rvservic_arranca_servicio_si_hay_permisos(nombre_servicio, &arrancado)) {
        if (mostrar) {
            char16_t* mensaje = i_mensaje_permisos(nombre_servicio);
            i_muestra_mensaje(padre_opc, &mensaje);
        }
        return 0;
    }
    if (i_es_cierto(arrancado))
        return 1;
    if (mostrar) {
        char16_t* path = nullptr;
        // The first lookup asked only whether the service exists, so the registered path is
        // fetched now, just for the message. It may still be null, and the formatter is then given
        // a literal instead.
        rvservic_esta_instalado_servicio(nombre_servicio, &path);
        char16_t* mensaje = i_mensaje_no_iniciado(nombre_servicio, path != nullptr ? path : u"");
        libera(&path);
        i_muestra_mensaje(padre_opc, &mensaje);
    }
    return 0;
}

u16 lanzaservicio_esta_instalado_servicio(const char16_t* nombre_exe, u16* arrancado)
{
    if (!presente(nombre_exe, "(nombre_exe) != NULL", __LINE__))
        return 0;
    char16_t* nombre_servicio = i_nombre_servicio_programa(nombre_exe);
    const u16 instalado = i_esta_instalado(nombre_servicio, arrancado);
    libera(&nombre_servicio);
    return instalado;
}

u16 lanzaservicio_esta_instalado_servicio_sistema(const char16_t* nombre_servicio, u16* arrancado)
{
    if (!presente(nombre_servicio, "(nombre_servicio) != NULL", __LINE__))
        return 0;
    return i_esta_instalado(nombre_servicio, arrancado);
}

// The null check on the name is made inside i_detiene_programa, which returns 0 for it.
u16 lanzaservicio_detener_y_desinstalar_servicio(const char16_t* nombre_exe)
{
    return i_detiene_programa(nombre_exe, true);
}

u16 lanzaservicio_detener_y_desinstalar_servicio_sistema(const char16_t* nombre_servicio)
{
    if (!presente(nombre_servicio, "(nombre_servicio) != NULL", __LINE__))
        return 0;
    return i_detiene(nombre_servicio, true);
}

// The result is dropped, so the caller is not told whether the stop was refused. The service stays
// registered.
void lanzaservicio_para_un_servicio(const char16_t* nombre_exe)
{
    i_detiene_programa(nombre_exe, false);
}

void lanzaservicio_para_un_servicio_sistema(const char16_t* nombre_servicio)
{
    if (presente(nombre_servicio, "(nombre_servicio) != NULL", __LINE__))
        i_detiene(nombre_servicio, false);
}
