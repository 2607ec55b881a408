/*
 * Converts C strings between the current ANSI page and UTF-16 on top of wideconv, with variants
 * that also consume their input. Plain conversions leave the source alone; the destroying ones
 * convert, then free it and set the caller's pointer to null. Each converted text is a new block
 * that belongs to the caller.
 */
#include "widetools.h"

#include "ravomem.h"
#include "ravostr.h"
#include "rvassert.h"
#include "wideconv.h"

#define ETIQUETA_MODULO "widetools"

namespace {

// The block goes through a void* of its own because the freeing call takes a void**, whatever the
// character type.
template <class C>
void libera(C** cadena)
{
    void* p = *cadena;
    ravospy_nousar_free_pp(&p, sizeof(C));
    *cadena = nullptr;
}

template <class C>
bool hay_cadena(C** cadena)
{
    if (cadena == nullptr) {
        error_interno("(cadena) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return false;
    }
    if (*cadena == nullptr) {
        error_interno("(*cadena) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return false;
    }
    return true;
}

}  // namespace

extern "C" {

char16_t* utunicode_ANSI_a_UNICODE(const char* cadena)
{
    if (cadena == nullptr) {
        error_interno("(cadena) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
    return wideconv_a_utf16(wideconv_pagina_ansi(), cadena);
}

char* utunicode_UNICODE_a_ANSI(const char16_t* cadena)
{
    if (cadena == nullptr) {
        error_interno("(cadena) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
    return wideconv_de_utf16(wideconv_pagina_ansi(), cadena);
}

void utunicode_destruye_UNICODE(char16_t** cadena)
{
    if (cadena == nullptr) {
        error_interno("(cadena) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    libera(cadena);
}

char* utunicode_UNICODE_a_ANSI_destruyendo(char16_t** cadena)
{
    if (!hay_cadena(cadena))
        return nullptr;
    char* ansi = wideconv_de_utf16(wideconv_pagina_ansi(), *cadena);
    // The source is freed even when the conversion returned null, so from here on the caller no
    // longer has the original text.
    libera(cadena);
    return ansi;
}

char16_t* utunicode_ANSI_a_UNICODE_destruyendo(char** cadena)
{
    if (!hay_cadena(cadena))
        return nullptr;
    char16_t* u = wideconv_a_utf16(wideconv_pagina_ansi(), *cadena);
    libera(cadena);
    return u;
}

}  // extern "C"
