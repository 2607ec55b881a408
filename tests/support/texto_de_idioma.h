// Reads an 8-bit catalog text of a language slot back in UTF-16, through the
// slot's code page, so tests can compare it with the UTF-16 form of the same
// message. A slot without a code page of its own holds ASCII faithfully only:
// any other byte reads as U+FFFD.
#ifndef TESTS_TEXTO_DE_IDIOMA_H
#define TESTS_TEXTO_DE_IDIOMA_H

#include <string>

#include "ravomsgs.h"
#include "ravostr.h"
#include "wideconv.h"

inline std::u16string texto_de_idioma(u32 slot, const char* s)
{
    if (s == nullptr)
        return u"<NULL>";
    const u32 pagina = ravomsgs_pagina_codigos(slot);
    std::u16string r;
    if (pagina == RAVOMSGS_SIN_PAGINA) {
        for (const char* p = s; *p != 0; ++p)
            r += static_cast<unsigned char>(*p) < 0x80 ? static_cast<char16_t>(*p) : u'\xFFFD';
        return r;
    }
    char16_t* u = wideconv_a_utf16(pagina, s);
    r = u;
    widestr_nousar_destruye(&u, "texto_de_idioma", __LINE__);
    return r;
}

#endif  // TESTS_TEXTO_DE_IDIOMA_H
