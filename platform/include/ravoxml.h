/* XML layer: an XML output written line by line over an open text file.
 *
 * The writer adds nothing of its own: each line is the caller's text (its
 * markup and escapes included) followed by the text-file line end (CRLF, as
 * ravotxt writes). The file stays the caller's: it is opened before the
 * output is made and closed after the output is freed. */
#ifndef RAVOXML_H
#define RAVOXML_H

#include <stdio.h>

#include "ravotipos.h"

RV_EXTERN_C_BEGIN

typedef struct ravofxml_t ravofxml_t;

/* new: an XML output over a file opened for writing; free with ravofxml_libera.
 * A NULL file is reported ("(fichero) != NULL") and gives NULL. */
PLATAFORMA_API ravofxml_t* ravofxml_crea(FILE* fichero);
/* Frees the output (not its file) and clears *xml; NULL or an already cleared pointer: nothing. */
PLATAFORMA_API void ravofxml_libera(ravofxml_t** xml);
/* Writes one line: the text and a line end. A NULL output or text is reported
 * ("(xml) != NULL", "(texto) != NULL") and nothing is written. */
PLATAFORMA_API void ravofxml_graba_linea_xml(ravofxml_t* xml, const char* texto);

RV_EXTERN_C_END

#endif /* RAVOXML_H */
