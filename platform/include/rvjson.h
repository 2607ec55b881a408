/* JSON library: objects of named members, written and read by key.
 *
 * An object (rvjson_t) is a JSON object held in memory; its text is UTF-8,
 * members in the order they were first written.
 * Keys are UTF-16; 8-bit values are ANSI text (the current ANSI code page),
 * stored as JSON strings. Writing a key already there replaces its value.
 * A NULL object or key is reported ("(json) != NULL", "(clave) != NULL") and
 * nothing is written (readers: the default). */
#ifndef RVJSON_H
#define RVJSON_H

#include "ravotipos.h"

RV_EXTERN_C_BEGIN

typedef struct rvjson_t rvjson_t;

/* new empty object; free with rvjson_destruye. */
PLATAFORMA_API rvjson_t* rvjson_crea(void);
/* new object parsed from UTF-8 JSON text; text that is no JSON object is
 * reported ("texto JSON valido") and gives NULL, as NULL does; so is text
 * nesting arrays and objects more than 512 levels deep. */
PLATAFORMA_API rvjson_t* rvjson_crea_desde_texto(const char* texto);
/* new UTF-8 text of the object (free with ravostr_destruye); NULL: reported, NULL. */
PLATAFORMA_API char* rvjson_texto(const rvjson_t* json);
/* Frees *json and sets it to NULL; NULL or cleared: nothing. */
PLATAFORMA_API void rvjson_destruye(rvjson_t** json);

/* Writers: the member clave with the value. */
PLATAFORMA_API void rvjson2_graba_version(const char16_t* clave, u8 version, rvjson_t* json);
PLATAFORMA_API void rvjson2_graba_long(const char16_t* clave, i32 valor, rvjson_t* json);
/* NULL value: reported ("(valor) != NULL"), nothing written. */
PLATAFORMA_API void rvjson2_graba_cadena_ansi(const char16_t* clave, const char* valor, rvjson_t* json);

/* Readers: the member's value, or the default when it is absent. A member
 * of another kind (or a number beyond 32 bits) is reported
 * ("miembro de tipo esperado") and gives the default too. */
PLATAFORMA_API i32 rvjson2_lee_long(const char16_t* clave, i32 defecto, const rvjson_t* json);
/* new ANSI text (free with ravostr_destruye), or a new copy of the default
 * (NULL when the default is NULL). */
PLATAFORMA_API char* rvjson2_lee_cadena_ansi(const char16_t* clave, const char* defecto_opc, const rvjson_t* json);

RV_EXTERN_C_END

#endif /* RVJSON_H */
