/* Windows helper layer: the services of the Windows shell and of the
 * installation that the system calls, stood in for on Linux. */
#ifndef TOLVAWIN_H
#define TOLVAWIN_H

#include "listvec.h"
#include "ravotipos.h"

RV_EXTERN_C_BEGIN

/* ==== Recycle bin (shellop_) ====
 * The freedesktop.org Trash of the user: $XDG_DATA_HOME/Trash (XDG_DATA_HOME
 * unset or empty: $HOME/.local/share/Trash; HOME unset or not absolute: no
 * Trash, every move fails), created with mode 0700. Each
 * file goes to files/NAME with its record info/NAME.trashinfo (original
 * absolute path, percent-encoded, and the deletion date); NAME is the file's
 * own name, or NAME.2, NAME.3 ... when taken. */

/* Moves every path of the array to the recycle bin (the owner window is not
 * used). CIERTO when all of them were moved; a missing path is skipped and
 * counts as a failure. NULL array: reported ("(rutas) != NULL"), FALSO. */
PLATAFORMA_API bool_t shellop_enviar_ficheros_a_papelera_reciclaje(void* ventana_opc, CADENA_u rutas);
/* For tests: the Trash directory to use (copied); NULL goes back to the default. */
PLATAFORMA_API void shellop_pon_directorio_papelera(const char16_t* directorio_opc);

/* ==== Persistent answers (gesaviso_) ====
 * u16 values under 8-bit keys (do-not-show-again settings and stored answers)
 * in a key/value file, one "KEY=VALUE" line each: $XDG_CONFIG_HOME/tolvano2/avisos.txt
 * ($HOME/.config/tolvano2/avisos.txt when unset or not absolute). A write
 * rewrites the whole file into a new file of the same folder and renames it
 * over the old one, so a failed write never leaves half a file; the whole
 * read-change-write holds an exclusive lock (flock) on "<file>.lock" beside
 * it, so processes writing at once all keep their values. A key is usable
 * when it holds no '=', CR or LF, is not empty, and has at most 255 bytes
 * once any trailing "_respuesta" suffixes are set aside (so the answer key of
 * every usable key is usable too), and the file can be read or does not
 * exist yet. */

/* The value under the key (0 when none); *usable_out (optional) gets CIERTO
 * for a usable key. NULL key: reported ("(clave) != NULL"), 0 and not usable. */
PLATAFORMA_API u16 gesaviso_dame_valor_de_no_volver_a_mostrar(const char* clave, u16* usable_out_opc);
/* Stores the value under a usable key; CIERTO when written. An unusable key
 * (reported "clave de aviso valida") or a failed write (reported "fichero de
 * avisos grabado") gives FALSO and leaves the file as it was. */
PLATAFORMA_API bool_t gesaviso_graba_valor_de_no_volver_a_mostrar(const char* clave, u16 valor);
/* For tests: the file to use (copied); NULL goes back to the default place. */
PLATAFORMA_API void gesaviso_pon_fichero(const char16_t* ruta_opc);

/* ==== Windows services (rvservic_) ====
 * A service registry kept in a state folder: $XDG_STATE_HOME/tolvano2/servicios
 * ($HOME/.local/state/tolvano2/servicios when unset or not absolute; HOME
 * unset or not absolute too: no registry, nothing is installed). Each
 * installed service is one file NAME.servicio (the name's ASCII letters in
 * lower case: names ignore case) holding "ruta=PATH", "reinicio=0|1" and
 * "arrancado=0|1" lines, rewritten whole through a new file and a rename. No
 * system service is touched: starting one runs nothing; the service keeps
 * running when its executable is an existing executable file, otherwise it
 * stops at once. A path holding a line break is refused. A usable service
 * name is 1..246 bytes of UTF-8 without control characters, '/', '\' or ':'
 * and is not "." or "..", so it never names a file outside the folder;
 * another name is reported ("nombre de servicio valido") and treated as not
 * installed. A NULL name or path is reported ("(nombre) != NULL",
 * "(ruta) != NULL"). The operations that change a service need the right
 * named for them (rvservic_pon_permisos); without it, or when the registry
 * cannot be written, they answer FALSO and change nothing. */

#define RVSERVIC_PERMISO_INSTALAR 1u
#define RVSERVIC_PERMISO_MODIFICAR 2u
#define RVSERVIC_PERMISO_ARRANCAR 4u
#define RVSERVIC_PERMISO_DETENER 8u
#define RVSERVIC_PERMISO_DESINSTALAR 16u
#define RVSERVIC_PERMISOS_TODOS 31u

/* CIERTO when the service is installed; then *ruta_out_opc (optional) gets a
 * new copy of its executable path (free with widestr_nousar_destruye), else NULL. */
PLATAFORMA_API bool_t rvservic_esta_instalado_servicio(const char16_t* nombre, char16_t** ruta_out_opc);
/* CIERTO when the service is installed and running. */
PLATAFORMA_API bool_t rvservic_servicio_arrancado(const char16_t* nombre);
/* Installs a service not installed yet, stopped, running the executable path
 * (restart on error when reinicio is 1). FALSO when it exists already. */
PLATAFORMA_API bool_t rvservic_instala_servicio_si_hay_permisos(const char16_t* nombre, const char16_t* ruta,
                                                                u16 reinicio);
/* Changes the executable path and restart flag of an installed service (its running state stays). */
PLATAFORMA_API bool_t rvservic_modifica_servicio_instalado_si_hay_permisos(const char16_t* nombre,
                                                                          const char16_t* ruta, u16 reinicio);
/* Starts an installed service: CIERTO when the start was made (also for one
 * running already); *arrancado_out_opc gets whether it runs afterwards. */
PLATAFORMA_API bool_t rvservic_arranca_servicio_si_hay_permisos(const char16_t* nombre, u16* arrancado_out_opc);
/* Stops an installed service (one already stopped stays so): CIERTO. */
PLATAFORMA_API bool_t rvservic_deten_servicio_si_hay_permisos(const char16_t* nombre);
/* Removes an installed service: CIERTO when it was removed. */
PLATAFORMA_API bool_t rvservic_desinstala_servicio_si_hay_permisos(const char16_t* nombre);
/* For tests: the state folder to use (copied); NULL goes back to the default. */
PLATAFORMA_API void rvservic_pon_directorio_estado(const char16_t* directorio_opc);
/* The rights the process holds (RVSERVIC_PERMISO_ bits; RVSERVIC_PERMISOS_TODOS by default). */
PLATAFORMA_API void rvservic_pon_permisos(u32 permisos);

RV_EXTERN_C_END

#endif /* TOLVAWIN_H */
