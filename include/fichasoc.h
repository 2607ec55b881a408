/* The files and directories associated with a project file [dir]\P.[ext]:
 * P.h6e, P.UCI, P.ARR, P.SCR and P.H6$ beside it, and the contents of its
 * sibling directories P.DAT, P.TMP (with FRONT and METATMP), P.H6P and P.RES,
 * listed in an order fit for copying or deleting (every file before the
 * directory that holds it), with their paths in a destination project Q.
 *
 * Paths are UTF-16. The lists are new CADENA_u arrays (arr_DestruyeCADENA_u);
 * element i of the destination list is where element i of the source list goes.
 * A name on disk that climbs with ".." ("..\x") leads out of the project: it
 * is left out. */
#ifndef FICHASOC_H
#define FICHASOC_H

#include "listvec.h"
#include "ravotipos.h"

RV_EXTERN_C_BEGIN

/* Stores a new source list at *ficherosOrigen and, when obra_destino_opc is
 * given, a new destination list at *ficherosDestino_opc (required then:
 * reported "(listaDestino) != NULL"). temporales CIERTO lists the temporary
 * files instead of the data; resultados CIERTO adds the results. Entries
 * holding "COMPOSIC4.EDI" are dropped; with a destination, so are those
 * holding "MUROS.DA$" or ".PL$". A NULL source path or list address is
 * reported ("(nombreFicheroOrigen) != NULL", "(ficherosOrigen) != NULL"). */
TOLVANO2_API void fichasoc_ObtenerFicherosAsociados(const char16_t* obra_origen, const char16_t* obra_destino_opc,
                                                    CADENA_u* ficherosOrigen, CADENA_u* ficherosDestino_opc,
                                                    bool_t temporales, bool_t resultados);
/* The same for the panels: kind 2 leaves out the P.TMP directory entry,
 * kinds 3 and 4 drop entries holding "COMPOSIC4.EDI", 0 and 1 neither; a
 * kind outside 0..4 is reported as unreachable and does neither. The first
 * argument is not read. */
TOLVANO2_API void fichasoc_FuncFicherosAsociadosParaPanelesDeVornesk(void* no_usado, const char16_t* obra_origen,
                                                                     const char16_t* obra_destino_opc,
                                                                     CADENA_u* ficherosOrigen,
                                                                     CADENA_u* ficherosDestino_opc,
                                                                     bool_t temporales, bool_t resultados,
                                                                     i32 tipo_panel);
/* Deletes every associated file and directory of the project (for good, not
 * to the recycle bin); the project file stays. A sibling directory that is a
 * link is removed as a link: what it points to stays. NULL: reported. A
 * blank project path ("ruta de obra no en blanco") or one on a drive letter
 * ("unidad con directorio") is reported and nothing is deleted. */
TOLVANO2_API void fichasoc_borrar_obra_u(const char16_t* obra);

RV_EXTERN_C_END

#endif /* FICHASOC_H */
