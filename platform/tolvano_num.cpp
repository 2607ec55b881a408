// Base library: number texts (num_).
#include "tolvano.h"

#include <cstdio>
#include <string>

#include "ravostr.h"
#include "rvassert.h"
#include "wideconv.h"
#include "widetools.h"

// Writes an unsigned number in decimal with an optional thousands separator, built in UTF-16 and
// converted for the ANSI variant.
#define ETIQUETA_MODULO "tolvano"

extern "C" {

char16_t* num_ulong_a_string_u(u32 n, char16_t separador_miles)
{
    // A u32 has at most ten digits, so the text fits.
    char digitos[16];
    const int largo = std::snprintf(digitos, sizeof digitos, "%u", static_cast<unsigned>(n));
    std::u16string texto;
    for (int i = 0; i < largo; ++i) {
        // Separates wherever a multiple of three digits remains: 1234567 has 6 left at i = 1 and 3
        // at i = 4, giving 1.234.567 with '.'.
        if (separador_miles != 0 && i > 0 && (largo - i) % 3 == 0)
            texto.push_back(separador_miles);
        texto.push_back(static_cast<char16_t>(digitos[i]));
    }
    return widestr_nousar_copia(texto.c_str(), ETIQUETA_MODULO, __LINE__);
}

// Digits and an ANSI separator go to UTF-16 and back unchanged.
char* num_ulong_a_string(u32 n, char separador_miles)
{
    const char16_t separador = separador_miles != 0 ? unicode_caracter_ANSI_a_UNICODE(separador_miles) : u'\0';
    char16_t* texto = num_ulong_a_string_u(n, separador);
    return utunicode_UNICODE_a_ANSI_destruyendo(&texto);
}

}  // extern "C"
