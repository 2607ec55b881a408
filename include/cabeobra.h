/* The header of the small applications' project files, written through the
 * binary save context: the characters "RAVO", a 0 character, the u16 version
 * (2) and a UTF-16 text (versions 0 and 1 held an 8-bit text). A text read
 * back is cut to its first 70 characters (UTF-16 units; a surrogate pair that
 * would not fit whole is left out, so the text may keep 69). */
#ifndef CABEOBRA_H
#define CABEOBRA_H

#include "ravotipos.h"
#include "tolvano.h"

RV_EXTERN_C_BEGIN

/* Writes the header at the context's position. A NULL text is reported
 * ("(texto) != NULL") and written as "". */
TOLVANO2_API void cabeobra_graba_cabecera_obra_aplicacion_pequenya(ravosave_t* ravosave, const char16_t* texto);
/* 1 when the header is there and was read (its text, new, to texto_out_opc,
 * else read and freed); otherwise another value, nothing more is read and
 * the out is not written. */
TOLVANO2_API u16 cabeobra_lee_cabecera_obra_aplicacion_pequenya(ravosave_t* ravosave, char16_t** texto_out_opc);
/* 1 when the file begins with the header's marker; 0 otherwise and for a file that cannot be opened. */
TOLVANO2_API u16 cabeobra_es_fichero_aplicacion_pequenya(const char16_t* ruta);

RV_EXTERN_C_END

#endif /* CABEOBRA_H */
