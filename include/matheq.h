/* Formula typesetting: a formula written in the plain-text keyword language
 * drawn into an enhanced metafile. */
#ifndef MATHEQ_H
#define MATHEQ_H

#include "ravotipos.h"
#include "widgetry.h"

RV_EXTERN_C_BEGIN

/* Parses and draws the formula: CIERTO with a new metafile in *imagen (the
 * caller frees it with DeleteEnhMetaFile), the tree appended to the dump file
 * "c:\debug_arbol.txt" of the temporary directory; FALSO on a syntax error,
 * *imagen untouched and, when error_opc is not NULL, a new message there
 * (free with ravostr_destruye). */
TOLVANO2_API u16 matheq_se_dibuja_ecuacion(const char* formula, HENHMETAFILE* imagen, char** error_opc);

RV_EXTERN_C_END

#endif /* MATHEQ_H */
