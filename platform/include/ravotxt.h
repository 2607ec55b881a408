/* Text-file layer: whole lines, texts without a line end, characters and
 * numbers on a file opened with f_lc_fopen / f_lc_fopen_u.
 *
 * Lines are written with the CRLF line end of the applications' files
 * ("\r\n") and read accepting LF or CRLF (a last line without an end is a
 * line too). 8-bit texts go through byte for byte; numbers are plain ASCII
 * decimals, whatever the process locale.
 *
 * Condition texts reported (for tests): "(fichero) != NULL" for a NULL file
 * (the call then writes nothing or gives the neutral value), "(texto) != NULL",
 * "(buffer) != NULL", "tam_buffer > 0", "longitud_linea < tam_buffer" (a line
 * cut to fit the caller's buffer), "lectura completa" (the data ended where a
 * character or a number was expected), "numero decimal valido" (a number line
 * that is not a u32 decimal), "escritura completa" (a write that failed). */
#ifndef RAVOTXT_H
#define RAVOTXT_H

#include <stdio.h>

#include "listvec.h"
#include "ravotipos.h"

RV_EXTERN_C_BEGIN

/* Writes the text and a line end; also serves as a line-writer callback. */
PLATAFORMA_API void rtxt_escr_string(const char* texto, FILE* fichero);
/* Writes the text alone, so the caller goes on with the same line. */
PLATAFORMA_API void rtxt_escr_string_sin_salto_de_linea(const char* texto, FILE* fichero);
PLATAFORMA_API void rtxt_escr_char(char c, FILE* fichero);
PLATAFORMA_API void rtxt_escr_fin_linea(FILE* fichero);
/* The number in decimal on a line of its own. */
PLATAFORMA_API void rtxt_escr_ushrt_y_salta(u16 valor, FILE* fichero);

/* Reads the next line, without its line end, into buffer (size bytes, NUL
 * included): CIERTO when a line was read, FALSO at the end of the file (buffer
 * then ""; not reported). A longer line is cut to size - 1 bytes and reported;
 * the rest of it is skipped, so the next call reads the next line. Nothing is
 * ever written past size. */
PLATAFORMA_API bool_t rtxt_lee_string(FILE* fichero, char* buffer, u32 size);
/* new text of the next line without its line end (free with ravostr_destruye),
 * or NULL at the end of the file (not reported). */
PLATAFORMA_API char* rtxt_lee_cadena(FILE* fichero);
/* The u32 decimal on the next line (blanks around it allowed); the line is
 * consumed. Not a number, or beyond 32 bits: reported, 0. */
PLATAFORMA_API u32 rtxt_lee_ulong_y_salta(FILE* fichero);
/* The next character as it stands (line ends included); '\0' at the end. */
PLATAFORMA_API char rtxt_lee_char(FILE* fichero);
/* Skips the rest of the current line, its line end included: CIERTO, or FALSO
 * when the file had already ended. */
PLATAFORMA_API bool_t rtxt_salta_linea(FILE* fichero);

/* Appends each string of the array as a line to the text file at ruta (UTF-16),
 * created when missing, opened without following links (f_lc_fopen_u_sin_enlaces):
 * CIERTO when every line was written. NULL array or path: reported, FALSO. */
PLATAFORMA_API bool_t lc_Anade_Array_FicheroTxt_u(CADENA array, const char16_t* ruta);

RV_EXTERN_C_END

#endif /* RAVOTXT_H */
