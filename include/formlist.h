/* Listing formatter: turns an array of 8-bit strings carrying an in-band
 * escape markup into the lines of a paginated listing of fixed page height
 * and width, with headers, footers, page numbers, boxes, blocks and tables
 * partitioned to the paper width; then converts the lines for a printer or
 * for the OEM code page when asked.
 *
 * Markup: a string of exactly three bytes ESC (0x1B), 'C' or 'F' and a
 * command letter begins or ends a command; its arguments are the strings
 * that follow it; any other string is a line of text (an empty one is an
 * empty line). Bad input (NULL arrays, malformed markup, numbers out of
 * range) is reported through the assertion layer (rvassert.h) and the
 * formatter goes on with what it could read; it never reads past the input.
 *
 * Box drawing in the internal form (mode 0): 0x7F top-left, 0x80 top tee,
 * 0x81 top-right, 0x8D left tee, 0x8E cross, 0x8F right tee, 0x90
 * bottom-left, 0x97 horizontal, 0x9D bottom tee, 0x9E bottom-right, 0xA6
 * vertical.
 *
 * OEM form (mode 2): the box points and 21 accented letters take fixed OEM
 * values; every other byte goes through CharToOemA (wideconv.h, code page
 * 850), which gives '?' for a character code page 850 cannot hold. */
#ifndef FORMLIST_H
#define FORMLIST_H

#include "listvec.h"
#include "ravotipos.h"
#include "widgetry.h"

RV_EXTERN_C_BEGIN

/* Output modes. */
#define FORMLIST_PANTALLA 0u  /* screen: internal box points; boxes and tables may widen the listing */
#define FORMLIST_IMPRESORA 1u /* printer: box points become printer control codes; nothing wider than the page */
#define FORMLIST_OEM 2u       /* OEM code page 850: box glyphs and OEM text; boxes and tables may be wider */

/* A page height of this many lines is an unpaged listing (no filler lines). */
#define FORMLIST_SIN_PAGINAR 100000u

/* Formats cadenas_sin_formato into cadenas_formateadas, one string per line,
 * page after page; every page of a paged listing has exactly num_filas lines.
 * A page below 20 lines or 15 columns gives the localized warning of the
 * catalog and no line. num_filas above 100000 or num_columnas above 65535
 * are reported ("num_filas <= FORMLIST_SIN_PAGINAR", "num_columnas <= 65535")
 * and give no line. ancho_opc (mode 0 only) receives the width the listing
 * needs, at least num_columnas. padre_opc is the parent of the modal warning
 * about a table row taller than a page. The input is not changed; lines are
 * appended to the output (which should be empty) and only they are converted.
 * NULL arrays: reported, nothing done. */
TOLVANO2_API void formlist_FormateaTexto(CADENA cadenas_sin_formato, CADENA cadenas_formateadas, u32 num_filas,
                                         u32 num_columnas, u32 salida, u32* ancho_opc, dialogo_t* padre_opc);

/* Converts the lines in place from the internal form to the printer form
 * (salida 1) or the OEM form (salida 2). Another mode or a NULL array:
 * reported, nothing changed. */
TOLVANO2_API void formlist_convertir_fichero_listado_ascii(CADENA lineas, u32 salida);

/* Converts printer (salida 1) or OEM (salida 2) lines in place back towards
 * the internal form: the printer control codes give the box points back; in
 * mode 2 the other bytes go through OemToCharA, so OEM box glyphs become '?'.
 * Another mode or a NULL array: reported, nothing changed. */
TOLVANO2_API void formlist_convertir_fichero_listado_ansi(CADENA lineas, u32 salida);

/* Stores in *nuevas_cadenas_sin_formato a new array (free with
 * arr_DestruyeCADENA) of the strings of cadenas_sin_formato cut at every line
 * feed, which is dropped: "a\nb" gives "a" and "b", "a\n" gives "a" and "".
 * A NULL input, a NULL address or an address that does not hold NULL is
 * reported and nothing is stored. */
TOLVANO2_API void formlist_sacar_cadenas_con_barra_n(CADENA cadenas_sin_formato, CADENA* nuevas_cadenas_sin_formato);

RV_EXTERN_C_END

#endif /* FORMLIST_H */
