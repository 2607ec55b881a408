/* Services: installing, updating, starting, stopping and removing the
 * service that runs an executable of the application, with the messages
 * that tell the user, in the user's language, when this needs administrator
 * rights or when the service could not be started.
 *
 * The program's services are named after an executable that lies in the
 * running program's directory and after the application's version
 * ("Servidor.exe" and "2024.a" give "Servidor_2024.a"), so that two versions
 * install two services side by side; an executable name holding "/", "\\"
 * or ".." would lead out of that directory: the functions that install and
 * start report it ("nombre de ejecutable valido"), answer 0 and install
 * nothing. The _sistema functions take a service name as it is. All texts are UTF-16. Flags are u16 booleans: only 1 counts
 * as set. The starting functions answer 1 when the service ends up
 * installed as asked and running. Messages are shown as error notices over
 * the caller's dialog (NULL: no parent) or handed back as new strings (free
 * with widestr_nousar_destruye). A NULL name or path is reported and gives 0
 * (NULL for a name). */
#ifndef LANZASERVICIO_H
#define LANZASERVICIO_H

#include "ravotipos.h"
#include "widgetry.h"

RV_EXTERN_C_BEGIN

/* new: the service name of an executable for a version: "%s_%s" of both with
 * every ".exe" removed ("app.exe" and "5.exe" give "app_5"). */
TOLVANO2_API char16_t* lanzaservicio_dame_nombre_servicio_con_version(const char16_t* nombre_exe,
                                                                      const char16_t* version);

/* Makes sure the service named nombre_servicio runs path_servicio: with
 * instalar 1 it is installed, or its path updated when it differs (ignoring
 * case); then it is started when it does not run. A service that starts but
 * does not keep running is removed again when instalar is 1. With
 * mostrar_mensajes 1 a failure is shown over padre_opc. */
TOLVANO2_API u16 lanzaservicio_arranca_un_servicio_con_nombre(dialogo_t* padre_opc, const char16_t* nombre_servicio,
                                                              const char16_t* path_servicio, u16 instalar,
                                                              u16 mostrar_mensajes);
/* The same for the program's service of the executable nombre_exe. */
TOLVANO2_API u16 lanzaservicio_arranca_un_servicio_con_version(dialogo_t* padre_opc, const char16_t* nombre_exe,
                                                               u16 instalar, u16 mostrar_mensajes);
/* The same without showing anything: the message of a failure, when there
 * is one, goes to *mensaje_de_error_opc (new; NULL when none) or is dropped. */
TOLVANO2_API u16 lanzaservicio_arranca_un_servicio_sin_dialogo_con_version(const char16_t* nombre_exe, u16 instalar,
                                                                           char16_t** mensaje_de_error_opc);
/* lanzaservicio_arranca_un_servicio_con_nombre for nombre_servicio, with the
 * path of the program's executable nombre_exe and instalar 1. */
TOLVANO2_API u16 lanzaservicio_instala_y_arranca_servicio(dialogo_t* padre_opc, const char16_t* nombre_exe,
                                                          const char16_t* nombre_servicio, u16 mostrar_mensajes);
/* Installs (or updates) the service with restart on error, running path_exe,
 * and starts it; a service that does not keep running is removed. Messages
 * are shown at once with mostrar_mensajes 1. */
TOLVANO2_API u16 lanzaservicio_instala_path_y_arranca_servicio_con_reinicio_si_hay_error(
    dialogo_t* padre_opc, const char16_t* path_exe, const char16_t* nombre_servicio, u16 mostrar_mensajes);
/* Starts an installed service that does not run; nothing is installed or
 * removed. 1 when it runs at the end. */
TOLVANO2_API u16 lanzaservicio_arranca_un_servicio_sistema(dialogo_t* padre_opc, const char16_t* nombre_servicio,
                                                           u16 mostrar_mensajes);

/* 1 when the program's service of nombre_exe is installed; then *arrancado
 * gets whether it runs (not written otherwise). */
TOLVANO2_API u16 lanzaservicio_esta_instalado_servicio(const char16_t* nombre_exe, u16* arrancado);
/* The same for a service name. */
TOLVANO2_API u16 lanzaservicio_esta_instalado_servicio_sistema(const char16_t* nombre_servicio, u16* arrancado);

/* Stops the program's service and removes it: 1 when done (a service not
 * installed counts as done), 0 when stopping or removing failed. */
TOLVANO2_API u16 lanzaservicio_detener_y_desinstalar_servicio(const char16_t* nombre_exe);
TOLVANO2_API u16 lanzaservicio_detener_y_desinstalar_servicio_sistema(const char16_t* nombre_servicio);
/* Stops the service without removing it. */
TOLVANO2_API void lanzaservicio_para_un_servicio(const char16_t* nombre_exe);
TOLVANO2_API void lanzaservicio_para_un_servicio_sistema(const char16_t* nombre_servicio);

RV_EXTERN_C_END

#endif /* LANZASERVICIO_H */
