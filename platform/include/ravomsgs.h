/* Message catalogs: the text of a catalog function in the current language.
 *
 * A catalog function fills a record naming its catalog file, its entry and
 * the length of the message-number prefix, with one text per language slot
 * ("<74695>Salir"), and returns the record's address. The look-ups call it on
 * a record of their own, pick the slot of the current language and return the
 * text without its prefix. Returned texts are lent for the life of the
 * process: callers show them, use them as formats or copy them; never free.
 *
 * 8-bit texts are in the code page of their slot: ravomsgs_pagina_codigos(
 * ravomsgs_idioma()) gives it (1250 for Czech, Croatian, Slovene, Hungarian,
 * Polish, Romanian and Serbian, 1251 for Bulgarian and Russian, 1254 for
 * Turkish), while wideconv_pagina_ansi() stays 1252. A word the code page cannot
 * hold is written "FFFF" + the lower-case hex digits of its UTF-16LE bytes
 * (four per code unit, low byte first); the 8-bit look-up renders it in the
 * current language's code page. Slots without a code page of ours (Chinese,
 * Japanese, Thai and the slots 34 and 40) render ASCII and give '?' for
 * every other character: their real text is the UTF-16 form of the message.
 * Slots 35 and 36 hold UTF-8 bytes and render escapes as UTF-8. */
#ifndef RAVOMSGS_H
#define RAVOMSGS_H

#include "ravotipos.h"

RV_EXTERN_C_BEGIN

#define RAVOMSGS_NUM_IDIOMAS 41

/* Language slots with a text of their own (the others repeat Spanish or English). */
enum {
    RAVOMSGS_ESPANOL = 0,
    RAVOMSGS_FRANCES = 1,
    RAVOMSGS_PORTUGUES_BRASIL = 2,
    RAVOMSGS_PORTUGUES = 3,
    RAVOMSGS_CATALAN = 4,
    RAVOMSGS_ITALIANO = 5,
    RAVOMSGS_ESPANOL_MEXICO = 7,
    RAVOMSGS_INGLES = 8,
    RAVOMSGS_GALLEGO = 9,
    RAVOMSGS_BULGARO = 10,
    RAVOMSGS_RUMANO = 11,
    RAVOMSGS_CHINO = 12,
    RAVOMSGS_ALEMAN = 13,
    RAVOMSGS_RUSO = 18,
    RAVOMSGS_TAILANDES = 25,
    RAVOMSGS_CHECO = 26,
    RAVOMSGS_CROATA = 27,
    RAVOMSGS_ESLOVENO = 29,
    RAVOMSGS_HUNGARO = 30,
    RAVOMSGS_POLACO = 31,
    RAVOMSGS_SERBIO = 32,
    RAVOMSGS_TURCO = 33,
    RAVOMSGS_JAPONES = 39
};

/* Code pages of ravomsgs_pagina_codigos besides 1252, 1250, 1251 and 1254. */
#define RAVOMSGS_SIN_PAGINA 0u    /* ASCII only: other characters are escaped */
#define RAVOMSGS_UTF8 65001u      /* the slot holds UTF-8 bytes */

#pragma pack(push, 1)
/* The record a catalog function fills, 8-bit and UTF-16 forms (same layout). */
typedef struct tabla_catalogo_msg {
    const char* fichero;                       /* catalog file, such as "formlist.msg" */
    u32 entrada;                               /* locates the message in the file */
    u32 longitud_prefijo;                      /* 7 for "<74695>", 8 for "<139010>" */
    const char* textos[RAVOMSGS_NUM_IDIOMAS];  /* "<74695>Salir", one per slot */
    const char* nulo;                          /* always NULL */
} tabla_catalogo_msg;

typedef struct tabla_catalogo_msg_u {
    const char* fichero;
    u32 entrada;
    u32 longitud_prefijo;
    const char16_t* textos[RAVOMSGS_NUM_IDIOMAS];
    const char16_t* nulo;
} tabla_catalogo_msg_u;
#pragma pack(pop)

#ifdef __cplusplus
static_assert(sizeof(tabla_catalogo_msg) == 8 + 4 + 4 + 41 * 8 + 8, "catalog record layout");
static_assert(sizeof(tabla_catalogo_msg_u) == sizeof(tabla_catalogo_msg), "catalog record layout");
#else
_Static_assert(sizeof(tabla_catalogo_msg) == 8 + 4 + 4 + 41 * 8 + 8, "catalog record layout");
_Static_assert(sizeof(tabla_catalogo_msg_u) == sizeof(tabla_catalogo_msg), "catalog record layout");
#endif

/* A catalog function: fills every field of the record and returns its address. */
typedef tabla_catalogo_msg* (*catalogo_msg_t)(tabla_catalogo_msg* tabla);
typedef tabla_catalogo_msg_u* (*catalogo_msg_u_t)(tabla_catalogo_msg_u* tabla);

/* lent: the text of an 8-bit catalog function of the module's own catalog file,
 * in the current language, without its prefix, escapes rendered. A NULL function
 * or a faulty record is reported and gives ""; an empty slot is reported and gives
 * the text of the slot it falls back to, in the current language's code page. */
PLATAFORMA_API const char* nousar_msglocal_original(catalogo_msg_t funcion);
/* lent: the same for a UTF-16 catalog function of the module's own file. */
PLATAFORMA_API const char16_t* nousar_msglocal_original_u(catalogo_msg_u_t funcion);
/* lent: the same two look-ups for the shared catalog files ("botones.msg", ...). */
PLATAFORMA_API const char* nousar_original(catalogo_msg_t funcion);
PLATAFORMA_API const char16_t* nousar_original_u(catalogo_msg_u_t funcion);

/* The current language slot (0..40): the one set by ravomsgs_pon_idioma, else the
 * slot number in the environment variable "TOLVANO2_IDIOMA" (read once), else Spanish. */
PLATAFORMA_API u32 ravomsgs_idioma(void);
/* Sets the current language slot; RV_ULONG_MAX forgets the setting, so the next
 * look-up reads the environment again. Any other slot beyond 40 is reported and ignored. */
PLATAFORMA_API void ravomsgs_pon_idioma(u32 idioma);
/* Code page of a slot's 8-bit texts: 1252, 1250, 1251, 1254, RAVOMSGS_UTF8 or
 * RAVOMSGS_SIN_PAGINA; a slot beyond 40 is reported and gives 1252. */
PLATAFORMA_API u32 ravomsgs_pagina_codigos(u32 idioma);
/* The slot whose text a slot without a translation repeats: RAVOMSGS_ESPANOL or
 * RAVOMSGS_INGLES (English itself falls back to Spanish; Spanish gives itself).
 * A slot beyond 40 is reported and gives Spanish. */
PLATAFORMA_API u32 ravomsgs_idioma_de_reserva(u32 idioma);

RV_EXTERN_C_END

#endif /* RAVOMSGS_H */
