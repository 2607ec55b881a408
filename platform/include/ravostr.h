/* String layer: 8-bit strings (cad_, ravostr_, creacadena, nousar_formatea)
 * and UTF-16 strings (widestr_nousar_, copiaforu_nousar_formatea).
 *
 * Rules common to every operation:
 * - "new": the caller owns the result; an 8-bit one is freed with
 *   ravostr_destruye, a UTF-16 one with widestr_nousar_destruye. Every new
 *   string comes from the memory layer (ravomem.h).
 * - 8-bit strings are in the ANSI code page (Windows-1252). Case-insensitive
 *   operations and cad_convertir_a_mayusculas know the ASCII letters and the
 *   Latin-1 letters of Windows-1252 (0xC0-0xDE <-> 0xE0-0xFE, without the
 *   signs 0xD7 and 0xF7); ß and ÿ have no upper case there and stay, and the
 *   bytes 0x80-0x9F are never changed (the listing formatter draws boxes with them).
 * - UTF-16 case folding is the simple one-unit mapping of the Latin, Greek,
 *   Cyrillic and Armenian blocks and the fullwidth ASCII letters.
 * - A NULL string is reported through the assertion layer ("(cadena) != NULL",
 *   named after the parameter) and gives a neutral result: NULL, 0, FALSO, or
 *   nothing done. Exceptions are stated at each operation.
 * - The widestr_nousar_ operations take the calling module's tag and line
 *   last; their reports carry that tag and line, so they point at the caller.
 *   The 8-bit operations report with the tag "ravostr".
 *
 * The formatter (nousar_formatea, copiaforu_nousar_formatea and their va_list
 * forms; its own source, ravostr_formato.cpp) speaks the printf dialect of the applications' Windows compiler,
 * whatever the process locale (the decimal separator is always '.'):
 * - conversions d i u o x X c s p % e E f F g G a A, with the flags - + blank
 *   # 0, a width and a precision, either of them given as '*';
 * - sizes: none, hh and h as in C; l and I32 are 32-bit (the long of
 *   Windows); ll, I64, I, z, j and t are 64-bit; L takes a long double;
 *   l on e f g is a double (%lf);
 * - %e and %g write at least two exponent digits ("1e+06");
 * - %p writes the 16 upper-case hexadecimal digits of the pointer;
 * - in an 8-bit format, %s and %hs take an 8-bit string, %ls, %ws and %S a
 *   UTF-16 string (converted to the ANSI code page, '?' for a character it
 *   cannot hold); %c and %hc take a char, %lc, %wc and %C a UTF-16 unit;
 * - in a UTF-16 format, %s, %ls and %ws take a UTF-16 string, %hs and %S an
 *   8-bit ANSI string; %c, %lc and %wc a UTF-16 unit, %hc and %C an 8-bit char;
 * - a NULL string prints "(null)" (cut by the precision like any other);
 * - %n writes nothing and is reported ("conversion %n no admitida");
 *   an unknown conversion is written as it stands and reported
 *   ("conversion de formato conocida"); a width or precision above 100000
 *   is reported ("ancho_o_precision <= 100000") and taken as 100000. */
#ifndef RAVOSTR_H
#define RAVOSTR_H

#include <stdarg.h>

#include "ravotipos.h"

RV_EXTERN_C_BEGIN

/* ---- 8-bit strings ---- */

/* Frees *cadena and sets it to NULL; *cadena NULL: nothing. NULL address: reported. */
PLATAFORMA_API void ravostr_destruye(char** cadena);
/* new: copy of cadena; NULL: reported, NULL. */
PLATAFORMA_API char* cad_copia_cadena(const char* cadena);
/* new: copy of cadena, or NULL for NULL (no report: NULL is a valid input). */
PLATAFORMA_API char* ravostr_copia_si_no_null(const char* cadena);
/* new: an empty text with room for longitud characters (longitud + 1 zero bytes). */
PLATAFORMA_API char* creacadena(u32 longitud);
/* new: n copies of caracter ('\0' gives an empty text). n = RV_ULONG_MAX: reported, NULL. */
PLATAFORMA_API char* creacadena_con_caracter(u32 n, char caracter);

/* Length in bytes; NULL: reported, 0. */
PLATAFORMA_API u32 cad_longitud_cadena(const char* cadena);
/* CIERTO when the text holds no character. NULL counts as empty (CIERTO, no report). */
PLATAFORMA_API bool_t cad_es_cadena_vacia(const char* cadena);
/* CIERTO when both texts are equal, with case / ignoring case. A NULL: reported, FALSO. */
PLATAFORMA_API bool_t cad_cadenas_iguales(const char* cadena1, const char* cadena2);
PLATAFORMA_API bool_t cad_cadenas_iguales_may_o_min(const char* cadena1, const char* cadena2);
/* CIERTO when texto begins with prefijo, with case / ignoring case (an empty
 * prefix always matches). A NULL: reported, FALSO. */
PLATAFORMA_API bool_t cad_es_subcadena_inicial(const char* texto, const char* prefijo);
PLATAFORMA_API bool_t cad_es_subcadena_inicial_may_o_min(const char* texto, const char* prefijo);
/* CIERTO when texto ends with sufijo, ignoring case. A NULL: reported, FALSO. */
PLATAFORMA_API bool_t cad_es_subcadena_final_may_o_min(const char* texto, const char* sufijo);

/* Appends cadena to *destino in place, reallocating it (*destino NULL starts
 * from an empty text; cadena may lie inside *destino). NULL destino or cadena:
 * reported, *destino unchanged. */
PLATAFORMA_API void cad_concatena(char** destino, const char* cadena);
/* Appends one character to *destino the same way ('\0' appends nothing). */
PLATAFORMA_API void cad_concatena_caracter(char** destino, char caracter);
/* Turns the text to upper case in place. NULL: reported. */
PLATAFORMA_API void cad_convertir_a_mayusculas(char* cadena);
/* new: the first n characters (the whole text when it is shorter). NULL: reported, NULL. */
PLATAFORMA_API char* cad_subcadena_inicial(const char* cadena, u16 n);
/* new: the text filled with blanks on the left to ancho characters; a text
 * already as long or longer is copied unchanged (never cut). NULL: reported, NULL. */
PLATAFORMA_API char* cad_pad_cadena_izq(const char* cadena, u32 ancho);

/* Padding and word lists of the listing formatter. */

/* new: the text filled with blanks on the right to ancho characters; a text
 * already as long or longer is copied unchanged (never cut). NULL: reported, NULL. */
PLATAFORMA_API char* cad_pad_cadena(const char* cadena, u32 ancho);
/* new: the text centred in ancho characters, blanks on both sides; when the
 * blanks are odd in number the odd one goes on the left with
 * impar_a_la_izquierda 1, on the right with 0 ("ab" in 5: "  ab " with 1,
 * " ab  " with 0). A text already as long or longer is copied unchanged.
 * NULL: reported, NULL. */
PLATAFORMA_API char* cad_pad_cadena_centrada(const char* cadena, u32 ancho, u16 impar_a_la_izquierda);
/* new: the underline of a line: blanks under its leading blanks, then '-'
 * from its first to its last non-blank character; nothing under trailing
 * blanks ("  ab c " gives "  ----"); a blank or empty line gives "".
 * NULL: reported, NULL. */
PLATAFORMA_API char* cad_genera_subrayado(const char* linea);
/* Splits texto at every separador into words, in order: two separators in a
 * row give an empty word, so n separators give n + 1 words ("" is one empty
 * word). *lista receives a new array of the new words followed by a NULL
 * entry; the result is the number of words plus one. Free with
 * ravostr_destruyeListaCadenas(lista, result - 1). NULL texto or lista:
 * reported, 0 (and *lista NULL when lista is given). */
PLATAFORMA_API u32 cad_lista_de_subcadenas_para_parametros(const char* texto, char separador, char*** lista);
/* Frees the first num_cadenas strings of *lista and the list; *lista becomes
 * NULL (NULL *lista: nothing). NULL lista: reported. */
PLATAFORMA_API void ravostr_destruyeListaCadenas(char*** lista, u32 num_cadenas);

/* new: the text of the printf-style format and its values (dialect above).
 * NULL format: reported ("(formato) != NULL"), NULL. */
PLATAFORMA_API char* nousar_formatea(const char* formato, ...);
/* The same with a va_list (read from a copy: the caller's list is left as it was). */
PLATAFORMA_API char* nousar_formateav(const char* formato, va_list argumentos);

/* ---- UTF-16 strings (tag and line of the caller last) ---- */

/* Frees *cadena and sets it to NULL; *cadena NULL: nothing. NULL address: reported. */
PLATAFORMA_API void widestr_nousar_destruye(char16_t** cadena, const char* etiqueta, int linea);
/* new: copy; NULL: reported, NULL. */
PLATAFORMA_API char16_t* widestr_nousar_copia(const char16_t* cadena, const char* etiqueta, int linea);
/* Length in UTF-16 code units; NULL: reported, 0. */
PLATAFORMA_API u32 widestr_nousar_longitud(const char16_t* cadena, const char* etiqueta, int linea);
/* CIERTO when both texts are equal, with case / ignoring case. A NULL: reported, FALSO. */
PLATAFORMA_API bool_t widestr_nousar_cadenas_iguales(const char16_t* cadena1, const char16_t* cadena2,
                                                     const char* etiqueta, int linea);
PLATAFORMA_API bool_t widestr_nousar_cadenas_iguales_may_o_min(const char16_t* cadena1, const char16_t* cadena2,
                                                               const char* etiqueta, int linea);
/* Appends cadena to *destino in place, reallocating it (as cad_concatena). */
PLATAFORMA_API void widestr_nousar_cad_concatena(char16_t** destino, const char16_t* cadena,
                                                 const char* etiqueta, int linea);
/* CIERTO when parte occurs in texto, with case (an empty part always does). A NULL: reported, FALSO. */
PLATAFORMA_API bool_t widestr_nousar_es_subcadena(const char16_t* texto, const char16_t* parte,
                                                  const char* etiqueta, int linea);
/* CIERTO when texto begins with prefijo, with case. A NULL: reported, FALSO. */
PLATAFORMA_API bool_t widestr_nousar_es_subcadena_inicial(const char16_t* texto, const char16_t* prefijo,
                                                          const char* etiqueta, int linea);
/* CIERTO when texto ends with sufijo, ignoring case. A NULL: reported, FALSO. */
PLATAFORMA_API bool_t widestr_nousar_es_subcadena_final_may_o_min(const char16_t* texto, const char16_t* sufijo,
                                                                  const char* etiqueta, int linea);
/* CIERTO when the text holds no unit. NULL counts as empty (CIERTO, no report). */
PLATAFORMA_API bool_t widestr_nousar_es_cadena_vacia(const char16_t* cadena, const char* etiqueta, int linea);
/* CIERTO when the text is not NULL and not empty (NULL: FALSO, no report). */
PLATAFORMA_API bool_t widestr_nousar_hay_texto(const char16_t* cadena, const char* etiqueta, int linea);
/* CIERTO when the text is empty or holds only blanks: space, tab, CR, LF,
 * vertical tab, form feed, U+00A0 and U+3000. NULL counts as blank (CIERTO, no report). */
PLATAFORMA_API bool_t widestr_nousar_es_cadena_en_blanco(const char16_t* cadena, const char* etiqueta, int linea);
/* The decimal number at the start of the text, as the C runtime's atoi/atol:
 * leading blanks, an optional sign, digits up to the first non-digit (0 when
 * none); beyond 32 bits it saturates at -2147483648 / 2147483647. NULL: reported, 0. */
PLATAFORMA_API i32 widestr_nousar_atoi(const char16_t* cadena, const char* etiqueta, int linea);
PLATAFORMA_API i32 widestr_nousar_atol(const char16_t* cadena, const char* etiqueta, int linea);
/* Turns the text to upper case in place. NULL: reported. */
PLATAFORMA_API void widestr_nousar_convertir_a_mayusculas(char16_t* cadena, const char* etiqueta, int linea);
/* new: texto with every occurrence of buscada (left to right, not
 * overlapping) replaced by nueva. A NULL or an empty buscada: reported
 * ("cadena_vacia(buscada) == FALSO" for the empty one), NULL for a NULL texto, else a plain copy. */
PLATAFORMA_API char16_t* widestr_nousar_reemplaza_todas_cadenas(const char16_t* texto, const char16_t* buscada,
                                                                const char16_t* nueva, const char* etiqueta,
                                                                int linea);
/* new: texto with its first occurrence of buscada replaced by nueva (a plain
 * copy when it does not occur). NULLs and an empty buscada as above. */
PLATAFORMA_API char16_t* widestr_nousar_sustituye_subcadena(const char16_t* texto, const char16_t* buscada,
                                                            const char16_t* nueva, const char* etiqueta, int linea);
/* new: the part of texto before the first occurrence of separador; NULL (no
 * report) when separador does not occur. A NULL or an empty separador: reported, NULL. */
PLATAFORMA_API char16_t* widestr_nousar_subcadena_anterior(const char16_t* texto, const char16_t* separador,
                                                           const char* etiqueta, int linea);

/* new: the UTF-16 text of the format and its values (dialect above), freed
 * with widestr_nousar_destruye. NULL format: reported, NULL. */
PLATAFORMA_API char16_t* copiaforu_nousar_formatea(const char16_t* formato, ...);
/* The same with a va_list. */
PLATAFORMA_API char16_t* copiaforu_nousar_formateav(const char16_t* formato, va_list argumentos);

RV_EXTERN_C_END

#endif /* RAVOSTR_H */
