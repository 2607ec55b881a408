/* Grammar of the hierarchical codes of a construction budget.
 *
 * A code is made of, in this order: the chapter (one character, '0' or
 * 'A'-'Z'), the subchapter and the section (one letter 'A'-'Z' each), the item
 * number (three digits) and the combination (any number of lower-case
 * letters, also none). Full codes: chapter "C", subchapter "CS", section
 * "CSA", item "CSANNN", item with combination "CSANNN" + combination.
 *
 * Every check reports each broken rule through the assertion layer and lets
 * execution go on: a builder still builds its code from the parts it was
 * given. A NULL text is reported ("(codigo) != NULL", named after the
 * parameter); a builder then takes it as an empty part. Built codes are new
 * 8-bit strings: free them with ravostr_destruye. */
#ifndef EXCODIGO_H
#define EXCODIGO_H

#include "ravotipos.h"

RV_EXTERN_C_BEGIN

/* The same character, after checking the chapter rule ('0' or 'A'-'Z'). */
TOLVANO2_API char excodigo_capitulo(char letra);
/* The same character, after checking the letter rule ('A'-'Z'); the
 * subchapter and the section obey the same rule. */
TOLVANO2_API char excodigo_subcapitulo(char letra);
TOLVANO2_API char excodigo_apartado(char letra);

/* The first character of a chapter code, after checking that the code is one
 * character long and obeys the chapter rule. NULL: reported, '\0'. */
TOLVANO2_API char excodigo_get_LetraCapitulo(const char* codigo);
/* The first character of a one-letter code, after checking that it is one
 * character long and obeys the letter rule. NULL: reported, '\0'. */
TOLVANO2_API char excodigo_get_LetraSubcapitulo(const char* codigo);
TOLVANO2_API char excodigo_get_LetraApartado(const char* codigo);

/* new: the code of those characters ("C", "CS", "CSA"); nothing is checked. */
TOLVANO2_API char* excodigo_codigoCapitulo(char capitulo);
TOLVANO2_API char* excodigo_codigoSubcapitulo(char capitulo, char subcapitulo);
TOLVANO2_API char* excodigo_codigoApartado(char capitulo, char subcapitulo, char apartado);

/* new: the full code of each level, the parts laid end to end, after checking
 * each part in argument order: the chapter code (one character, chapter rule),
 * the subchapter and section codes (one character, letter rule), the item
 * number (three characters, digits) and the combination (lower-case letters). */
TOLVANO2_API char* excodigo_codigo_completo_capitulo(const char* codigo_capitulo);
TOLVANO2_API char* excodigo_codigo_completo_subcapitulo(const char* codigo_capitulo, const char* codigo_subcapitulo);
TOLVANO2_API char* excodigo_codigo_completo_apartado(const char* codigo_capitulo, const char* codigo_subcapitulo,
                                                     const char* codigo_apartado);
TOLVANO2_API char* excodigo_codigo_completo_partida(const char* codigo_capitulo, const char* codigo_subcapitulo,
                                                    const char* codigo_apartado, const char* NumerosPartida);
TOLVANO2_API char* excodigo_codigo_completo_combinacion_partida(const char* codigo_capitulo,
                                                                const char* codigo_subcapitulo,
                                                                const char* codigo_apartado,
                                                                const char* NumerosPartida,
                                                                const char* combinacion);

/* Checks a full subchapter code: not NULL, two characters long, and each of
 * them obeying the chapter rule ('0' or 'A'-'Z', also in second place). */
TOLVANO2_API void excodigo_comprueba_codigo_completo_subcapitulo(const char* codigo_completo_subcapitulo);
/* Checks a full section code: not NULL, three characters, each obeying the chapter rule. */
TOLVANO2_API void excodigo_comprueba_codigo_completo_apartado(const char* codigo_completo_apartado);
/* Checks that the child code is one level below the parent code: a parent of
 * length 1 wants a child of length 2, one of length 2 a child of length 3,
 * any other parent must be of length 3 with a child of at least 6; and the
 * child must begin with the parent. NULL codes: reported, nothing more checked. */
TOLVANO2_API void excodigo_comprueba_es_padre(const char* codigo_padre, const char* codigo_hijo);

RV_EXTERN_C_END

#endif /* EXCODIGO_H */
