/* Formula typesetting: a formula written in the plain-text keyword language
 * drawn into an enhanced metafile.
 *
 * The language (8-bit text; tabs and line ends are dropped, spaces separate):
 * - Words of letters and digits that are not keywords are variables; numbers
 *   are digits with ',' or '.' inside; keywords ignore case.
 * - Symbols: %alpha %beta %gamma %delta %epsilon %eta %lambda %pi %ji,
 *   forall exists partial nabla infinity dotsaxis dotslow leftarrow uparrow
 *   rightarrow downarrow, and '.' ','.
 * - Signs and relations, all of one precedence, grouping to the right
 *   (a - b - c is a - (b - c)): + - +- -+ = < > <> >= <= sim simeq equiv
 *   approx toward union. A leading sign takes a number, a symbol or a bracket.
 * - Binary factors, binding tighter, grouping to the right: times cdot div *
 *   / in subset subseteq nsubset nsubseteq intersection, and "over" for a
 *   fraction (a over b over c is a over (b over c)). Factors side by side are
 *   a product without a sign (a b).
 * - Scripts, one per factor: x^2 or x lsup 2 (superscript), x_i or x lsub i
 *   (subscript), csup and csub (above and below, centred); x^{2^3} for more.
 * - Grouping: ( ) [ ] lbrace rbrace langle rangle lline rline ldline rdline
 *   ldbracket rdbracket, each closed by its partner; { } group without being
 *   drawn; "left ( ... right )" brackets stretched to their content (any
 *   bracket pair but { }).
 * - Functions of one argument: sqrt abs fact bold ital vec widevec (sqrt x,
 *   sqrt {x+1}); nroot takes two, each a number, symbol or bracket
 *   (nroot 3 {x}); a variable before a bracket is a function call: f(x).
 * - Iterators: sum prod int, each with optional "from" and "to" limits, each
 *   limit a single number, symbol or bracket: sum from {i=1} to {n} x_i.
 * A syntax error gives a Spanish message with the character position
 * ("Caracter 5: ..."). */
#ifndef MATHEQ_H
#define MATHEQ_H

#include "ravostr.h" /* ravostr_destruye, for the error message */
#include "ravotipos.h"
#include "widgetry.h" /* HENHMETAFILE, GetEnhMetaFileBits, DeleteEnhMetaFile */

RV_EXTERN_C_BEGIN

/* Parses and draws the formula: CIERTO with a new metafile in *imagen (the
 * caller frees it with DeleteEnhMetaFile), the tree appended to the dump file
 * "c:\debug_arbol.txt" of the temporary directory; FALSO on a syntax error,
 * *imagen untouched and, when error_opc is not NULL, a new message there
 * (free with ravostr_destruye). */
TOLVANO2_API u16 matheq_se_dibuja_ecuacion(const char* formula, HENHMETAFILE* imagen, char** error_opc);

RV_EXTERN_C_END

#endif /* MATHEQ_H */
