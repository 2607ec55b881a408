/* Windows helper layer: the services of the Windows shell and of the
 * installation that the system calls, stood in for on Linux. */
#ifndef TOLVAWIN_H
#define TOLVAWIN_H

#include "listvec.h"
#include "ravotipos.h"

RV_EXTERN_C_BEGIN

/* ==== Recycle bin (shellop_) ====
 * The freedesktop.org Trash of the user: $XDG_DATA_HOME/Trash (XDG_DATA_HOME
 * unset or empty: $HOME/.local/share/Trash), created with mode 0700. Each
 * file goes to files/NAME with its record info/NAME.trashinfo (original
 * absolute path, percent-encoded, and the deletion date); NAME is the file's
 * own name, or NAME.2, NAME.3 ... when taken. */

/* Moves every path of the array to the recycle bin (the owner window is not
 * used). CIERTO when all of them were moved; a missing path is skipped and
 * counts as a failure. NULL array: reported ("(rutas) != NULL"), FALSO. */
PLATAFORMA_API bool_t shellop_enviar_ficheros_a_papelera_reciclaje(void* ventana_opc, CADENA_u rutas);
/* For tests: the Trash directory to use (copied); NULL goes back to the default. */
PLATAFORMA_API void shellop_pon_directorio_papelera(const char16_t* directorio_opc);

RV_EXTERN_C_END

#endif /* TOLVAWIN_H */
