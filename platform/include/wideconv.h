/* Text conversions between 8-bit code pages and UTF-16.
 *
 * Code pages: Windows-1252 (the ANSI code page of the library's own
 * literals, euro 0x80), 1250, 1251, 1254, the OEM code page 850, and 65001
 * (UTF-8, string forms only). Each 8-bit page is read from glibc's iconv once,
 * on first use, into a table; a conversion is then a table lookup.
 * - 8-bit to UTF-16 is lossless: a byte the page leaves undefined (0x81 in
 *   1252, 0x98 in 1251...) becomes the C1 control of the same value, so it
 *   comes back unchanged.
 * - UTF-16 to 8-bit: a character the page cannot hold becomes '?' (a
 *   surrogate pair is one character, one '?'). In UTF-8, a lone surrogate
 *   becomes U+FFFD; invalid UTF-8 bytes become U+FFFD too.
 * - An unknown code page is reported ("wideconv_pagina_soportada(pagina)")
 *   and Windows-1252 is used in its place.
 * - New strings come from the memory layer: UTF-16 ones are freed with
 *   widestr_nousar_destruye, 8-bit ones with ravostr_destruye (ravostr.h).
 *   A NULL text is reported ("(cadena) != NULL") and gives NULL. */
#ifndef WIDECONV_H
#define WIDECONV_H

#include "ravotipos.h"

RV_EXTERN_C_BEGIN

#define WIDECONV_CP_1252 1252u  /* Western European, the default ANSI page */
#define WIDECONV_CP_1250 1250u  /* Central European */
#define WIDECONV_CP_1251 1251u  /* Cyrillic */
#define WIDECONV_CP_1254 1254u  /* Turkish */
#define WIDECONV_CP_850 850u    /* OEM Multilingual Latin 1 (listings on printers) */
#define WIDECONV_CP_UTF8 65001u /* UTF-8 */

/* CIERTO for the pages above. */
PLATAFORMA_API bool_t wideconv_pagina_soportada(u32 pagina);
/* The ANSI code page of the process: 1252 unless set, whatever the language.
 * The 8-bit catalog texts of the Central European, Cyrillic and Turkish
 * languages are in their language's page (1250, 1251, 1254), not in this
 * one: convert a catalog text with wideconv_a_utf16(ravomsgs_pagina_codigos(
 * ravomsgs_idioma()), texto) (ravomsgs.h). */
PLATAFORMA_API u32 wideconv_pagina_ansi(void);
/* Sets the ANSI code page (an 8-bit page above; UTF-8 and unknown pages are reported and ignored). */
PLATAFORMA_API void wideconv_pon_pagina_ansi(u32 pagina);

/* new: the UTF-16 text of an 8-bit text in that page. */
PLATAFORMA_API char16_t* wideconv_a_utf16(u32 pagina, const char* cadena);
/* new: the 8-bit text in that page of a UTF-16 text. */
PLATAFORMA_API char* wideconv_de_utf16(u32 pagina, const char16_t* cadena);
/* Converts n bytes (NULs included) into n UTF-16 units at destino; UTF-8 is
 * not accepted here (reported, nothing written). */
PLATAFORMA_API void wideconv_a_utf16_n(u32 pagina, const char* origen, u32 n, char16_t* destino);
/* Converts n UTF-16 units into n bytes at destino, unit by unit (each
 * surrogate gives '?'); UTF-8 is not accepted here. */
PLATAFORMA_API void wideconv_de_utf16_n(u32 pagina, const char16_t* origen, u32 n, char* destino);
/* The UTF-16 unit of one 8-bit character of the page (UTF-8: only ASCII, else U+FFFD). */
PLATAFORMA_API char16_t wideconv_caracter_a_utf16(u32 pagina, char caracter);
/* The 8-bit character of the page for one UTF-16 unit, '?' when it has none. */
PLATAFORMA_API char wideconv_caracter_de_utf16(u32 pagina, char16_t caracter);

/* new: UTF-16 copy of an ANSI text (the page of wideconv_pagina_ansi, so not
 * a catalog text of a 1250, 1251 or 1254 language); freed with
 * widestr_nousar_destruye. NULL: reported, NULL. */
PLATAFORMA_API char16_t* unicode_convierte_ANSI_a_UNICODE(const char* cadena);
/* The UTF-16 unit of one ANSI character (0x80 gives the euro sign U+20AC). */
PLATAFORMA_API char16_t unicode_caracter_ANSI_a_UNICODE(char caracter);

/* ==== OEM conversions (stand-ins for the Windows calls) ====
 * Every character of origen goes from the ANSI code page to the OEM code page
 * 850 (CharToOemA) or back (OemToCharA), through UTF-16, into destino, which
 * may be origen and must hold strlen(origen) + 1 bytes. A character the other
 * page cannot hold becomes '?': the bytes 1252 leaves undefined (0x81, 0x8D,
 * 0x8F, 0x90, 0x9D) and the 850 box-drawing and block glyphs among them.
 * Returns CIERTO; a NULL origen or destino is reported and gives FALSO. */
PLATAFORMA_API bool_t CharToOemA(const char* origen, char* destino) PLATAFORMA_NOMBRE_INTERNO(CharToOemA);
PLATAFORMA_API bool_t OemToCharA(const char* origen, char* destino) PLATAFORMA_NOMBRE_INTERNO(OemToCharA);

RV_EXTERN_C_END

#endif /* WIDECONV_H */
