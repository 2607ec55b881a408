// Inside the base layer only: the conversion tables of a code page, for the
// string layer's formatter and for tests. Not exported.
#ifndef WIDECONV_INT_H
#define WIDECONV_INT_H

#include "ravotipos.h"

// The UTF-16 unit of every byte of an 8-bit page (256 entries), and the byte
// of every UTF-16 unit (65536 entries, '?' where the page has none). An
// unknown page is reported and gives the tables of Windows-1252; UTF-8 has no
// table and gives those of 1252 too, with its report.
const char16_t* wideconv_tabla_a_utf16(u32 pagina);
const unsigned char* wideconv_tabla_de_utf16(u32 pagina);

// Length in units of a NUL-terminated UTF-16 text.
size_t wideconv_longitud_utf16(const char16_t* cadena);

#endif
