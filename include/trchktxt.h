/* Checks of translated texts: tabs, runs of blanks, well-formed format masks
 * and the same placeholders in a translation as in the text it translates.
 *
 * Every check returns CIERTO when the text passes, and *msg_error then
 * receives NULL; FALSO when it fails, and *msg_error receives a new UTF-16
 * message in the user's language (free with widestr_nousar_destruye). A NULL
 * msg_error is reported ("(msg_error) != NULL") and the check answers FALSO;
 * a NULL text is reported and fails. Texts are UTF-16; blank is code 32, tab 9. */
#ifndef TRCHKTXT_H
#define TRCHKTXT_H

#include "ravotipos.h"

RV_EXTERN_C_BEGIN

/* The text holds no tab. */
TOLVANO2_API bool_t trchktxt_cumple_tabulados(const char16_t* texto, char16_t** msg_error);
/* The text holds no run of two blanks before its trailing blanks; with
 * permitir CIERTO it also passes when the text it translates holds one. */
TOLVANO2_API bool_t trchktxt_cumple_espacios_consecutivos(const char16_t* texto, const char16_t* texto_original,
                                                         bool_t permitir, char16_t** msg_error);
/* The text's format mask is well formed and does not mix ANSI C and dollar placeholders. */
TOLVANO2_API bool_t trchktxt_cumple_formato_base_un_texto(const char16_t* texto, char16_t** msg_error);
/* Both texts carry the same placeholders: their base formats (new, the
 * caller's, in *fmt1 and *fmt2) are equal. With idioma_posee_caracter_ANSI_FI1_opc
 * given, both are extracted with FI handling (the other three FI pointers are
 * then required); without it, without. */
TOLVANO2_API bool_t trchktxt_cumple_formato_base_dos_textos(const char16_t* texto1, u32 idioma1, char16_t** fmt1,
                                                           bool_t* idioma_posee_caracter_ANSI_FI1_opc,
                                                           u32* num_FIs1_opc, const char16_t* texto2, u32 idioma2,
                                                           char16_t** fmt2,
                                                           bool_t* idioma_posee_caracter_ANSI_FI2_opc,
                                                           u32* num_FIs2_opc, char16_t** msg_error);
/* The same without FI handling; the base formats are not handed out. */
TOLVANO2_API bool_t trchktxt_cumple_formato_base_dos_textos_sin_FIs(const char16_t* texto1, const char16_t* texto2,
                                                                   char16_t** msg_error);

RV_EXTERN_C_END

#endif /* TRCHKTXT_H */
