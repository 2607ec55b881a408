/* Conversions between ANSI (the ANSI code page of wideconv.h, Windows-1252
 * by default) and UTF-16 texts for the 8-bit entry points that wrap UTF-16
 * ones: convert, call, release. A character the ANSI page cannot hold becomes
 * '?'. A NULL text or address is reported ("(cadena) != NULL", and
 * "(*cadena) != NULL" for the text of a _destruyendo form) and gives NULL. */
#ifndef WIDETOOLS_H
#define WIDETOOLS_H

#include "ravotipos.h"

RV_EXTERN_C_BEGIN

/* new: UTF-16 copy of an ANSI text; freed with utunicode_destruye_UNICODE. */
PLATAFORMA_API char16_t* utunicode_ANSI_a_UNICODE(const char* cadena);
/* new: ANSI copy of a UTF-16 text; freed with ravostr_destruye. */
PLATAFORMA_API char* utunicode_UNICODE_a_ANSI(const char16_t* cadena);
/* Frees *cadena and sets it to NULL; *cadena NULL: nothing. NULL address: reported. */
PLATAFORMA_API void utunicode_destruye_UNICODE(char16_t** cadena);
/* new: ANSI copy of *cadena, which is freed and set to NULL. *cadena NULL: reported, NULL. */
PLATAFORMA_API char* utunicode_UNICODE_a_ANSI_destruyendo(char16_t** cadena);
/* new: UTF-16 copy of *cadena, which is freed and set to NULL. *cadena NULL: reported, NULL. */
PLATAFORMA_API char16_t* utunicode_ANSI_a_UNICODE_destruyendo(char** cadena);

RV_EXTERN_C_END

#endif /* WIDETOOLS_H */
