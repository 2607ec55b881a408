/* Listing formatter: turns an array of 8-bit strings carrying an in-band
 * escape markup into the lines of a paginated listing of fixed page height
 * and width, with headers, footers, page numbers, boxes, blocks and tables
 * partitioned to the paper width; then converts the lines for a printer or
 * for the OEM code page when asked.
 *
 * Markup: a string of exactly three bytes ESC (0x1B), 'C' or 'F' and a
 * command letter begins or ends a command; its arguments are the strings
 * that follow it, one argument per string; any other string is a line of
 * text (an empty one is an empty line). Texts are 8-bit, in the ANSI code
 * page. Bad input (NULL arrays, malformed markup, numbers out of range) is
 * reported through the assertion layer (rvassert.h) and the formatter goes on
 * with what it could read; it never reads past the input. A first string
 * "NO COMPRIMIDO", "COMPRIMIDO" or "COMPRIMIDO SEGUN ANCHO" is the caller's
 * print setting and is skipped. Written here as ESC C x ... ESC F x:
 *
 *   ESC C J  {justification, text}...  ESC F J     paragraphs, each wrapped
 *   ESC C L  text [second text]  ESC F L           centred title
 *   ESC C 2  "I" left text "D" right text  ESC F 2 one line, texts at both ends
 *   ESC C I  item...  ESC F I                      bulleted list ("    - ")
 *   ESC C _  ESC C J {justification, text}... ESC F J  ESC F _
 *                                                  underlined paragraphs
 *   ESC C R  flag box line...  ESC F R             box; flag "CIERTO": page-wide
 *   ESC C H  n                                     rule after n blanks (no end)
 *   ESC C M  text  ESC F M                         text taken as it is
 *   ESC C S                                        page break (no end)
 *   ESC C B  n ... ESC F B                         block: 0 all on one page,
 *                                                  n > 0 at least n lines together
 *   ESC C C  flag header items...  ESC F C         page header (flag "CIERTO":
 *                                                  first page only)
 *   ESC C P  footer items...  ESC F P              page footer, with page numbers
 *   ESC C T  table  ESC F T                        table (below)
 *
 * A justification is a string whose first letter is 'I' (left), 'C' (centre)
 * or 'D' (right); header and footer items are text strings, ESC C J groups
 * and ESC C 2 lines. A command's end is required where one is shown.
 *
 * Table: after ESC C T come the table's justification ('I', 'C' or 'D': where
 * it stands on the page) and six numbers: header rows, data rows, trailing
 * rows, header columns, data columns, trailing columns. Rows and columns are
 * numbered from 0 over the whole table (header ones first); boundary k lies
 * above row k (left of column k). Then the body, one command per string, its
 * arguments in the strings after it, up to ESC F T:
 *
 *   T  justification row column line text    a text in a cell (line: 0, 1 ...)
 *   N  justification row column line number  a number; justification 'P'
 *                                            aligns the column on the point
 *   A  title justification row first last    a titled group of columns
 *                                            (kept in one part)
 *   P  title justification row first last    the same, may be split
 *   S  first last                            columns kept together, untitled
 *   B  text justification row line group     a text across a group, may wrap
 *   G  text justification row line group     the same on one line
 *   D  first last                            rows kept on one page
 *   H  boundary first end / V  boundary first end   a rule between rows /
 *                                            columns, from first to end - 1
 *   HC boundary / VC boundary                a rule across the whole table
 *   F  0|1 / C  0|1                          rules on every row / column
 *                                            boundary (1: not the first edge)
 *   R                                        the outer box
 *   ESC C U  line...  ESC F U                the table's title lines
 *
 * Groups are numbered in the order of their commands, from 0. A table wider
 * than the page is cut into parts that repeat the header columns; in printer
 * mode a column wider than the page drops the table (a warning of the catalog).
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
