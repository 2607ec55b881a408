#include "catmsg.h"

#include <deque>
#include <mutex>

#include "ravostr.h"
#include "rvassert.h"
#include "wideconv.h"

#define ETIQUETA_MODULO "catmsg.c (TOLVANO2.DLL)"

namespace catmsg {

namespace {

// A word ends at a blank or before ASCII punctuation; both stay plain.
bool es_separador(char16_t c)
{
    if (c == u' ' || c == u'\t' || c == u'\r' || c == u'\n')
        return true;
    return (c >= u'!' && c <= u'/') || (c >= u':' && c <= u'@') || (c >= u'[' && c <= u'`') ||
           (c >= u'{' && c <= u'~');
}

// Length of a leading "<digits>" prefix, 0 when there is none.
size_t longitud_prefijo(const char16_t* s)
{
    if (s[0] != u'<')
        return 0;
    size_t i = 1;
    while (s[i] >= u'0' && s[i] <= u'9')
        ++i;
    return i > 1 && s[i] == u'>' ? i + 1 : 0;
}

// The 8-bit form of one word in the page, or false when a character does not fit.
bool palabra_en_pagina(const char16_t* p, size_t n, u32 pagina, std::string& out)
{
    if (pagina == RAVOMSGS_UTF8) {
        const std::u16string palabra(p, n);
        char* c = wideconv_de_utf16(WIDECONV_CP_UTF8, palabra.c_str());
        if (c != nullptr)
            out += c;
        ravostr_destruye(&c);
        return true;
    }
    for (size_t i = 0; i < n; ++i) {
        const char c = pagina == RAVOMSGS_SIN_PAGINA ? (p[i] < 0x80 ? static_cast<char>(p[i]) : '?')
                                                     : wideconv_caracter_de_utf16(pagina, p[i]);
        if (c == '?' && p[i] != u'?')
            return false;
        out += c;
    }
    return true;
}

void escapa(const char16_t* p, size_t n, std::string& out)
{
    static constexpr char hex[] = "0123456789abcdef";
    out += "FFFF";
    for (size_t i = 0; i < n; ++i) {
        const unsigned u = p[i];
        for (unsigned byte : {u & 0xFFu, u >> 8}) {
            out += hex[byte >> 4];
            out += hex[byte & 0xF];
        }
    }
}

// Generated 8-bit texts live as long as the process, as catalog texts do.
const char* guarda(std::string texto)
{
    static std::mutex cerrojo;
    static auto* almacen = new std::deque<std::string>;
    std::lock_guard<std::mutex> guardia(cerrojo);
    almacen->push_back(std::move(texto));
    return almacen->back().c_str();
}

template <class Tabla, class Car>
Tabla* llena_tabla(Tabla* tabla, const char* fichero, u32 entrada, u32 prefijo, const Car* const* slots)
{
    if (!RV_COMPRUEBA_TEXTO(tabla != nullptr, "(tabla) != NULL"))
        return tabla;
    tabla->fichero = fichero;
    tabla->entrada = entrada;
    tabla->longitud_prefijo = prefijo;
    for (u32 i = 0; i < NUM_IDIOMAS; ++i)
        tabla->textos[i] = slots[i];
    tabla->nulo = nullptr;
    return tabla;
}

}  // namespace

std::string texto_8bits(const char16_t* texto, u32 pagina)
{
    std::string out;
    if (texto == nullptr)
        return out;
    // The message number in angle brackets belongs to the first word.
    const size_t prefijo = longitud_prefijo(texto);
    size_t i = 0;
    while (texto[i] != 0) {
        if (es_separador(texto[i]) && !(i == 0 && prefijo > 0)) {
            out += static_cast<char>(texto[i++]);
            continue;
        }
        size_t fin = i == 0 ? prefijo : i;
        while (texto[fin] != 0 && !es_separador(texto[fin]))
            ++fin;
        const size_t n = fin - i;
        // A plain word holding "FFFF" could read back as an escape: it is escaped too.
        const bool parece_escape = std::u16string_view(texto + i, n).find(u"FFFF") != std::u16string_view::npos;
        const size_t antes = out.size();
        if (parece_escape || !palabra_en_pagina(texto + i, n, pagina, out)) {
            out.resize(antes);
            escapa(texto + i, n, out);
        }
        i = fin;
    }
    return out;
}

TextosU::TextosU(const char16_t* car, const i32* desde, u32 longitud_prefijo, const char* fichero,
                 u32 entrada)
    : fichero_(fichero), entrada_(entrada), longitud_prefijo_(longitud_prefijo)
{
    for (u32 i = 0; i < NUM_IDIOMAS; ++i)
        slots_[i] = desde[i] >= 0 ? car + desde[i] : nullptr;
    // English first: the slots that fall back to it take its text, Spanish when it has none.
    if (slots_[RAVOMSGS_INGLES] == nullptr)
        slots_[RAVOMSGS_INGLES] = slots_[RAVOMSGS_ESPANOL];
    for (u32 i = 0; i < NUM_IDIOMAS; ++i)
        if (slots_[i] == nullptr)
            slots_[i] = slots_[ravomsgs_idioma_de_reserva(i)];
}

tabla_catalogo_msg_u* TextosU::llena(tabla_catalogo_msg_u* tabla) const
{
    return llena_tabla(tabla, fichero_, entrada_, longitud_prefijo_, slots_);
}

Textos8::Textos8(catalogo_msg_u_t funcion_u)
{
    tabla_catalogo_msg_u u{};
    funcion_u(&u);
    fichero_ = u.fichero;
    entrada_ = u.entrada;
    longitud_prefijo_ = u.longitud_prefijo;
    for (u32 i = 0; i < NUM_IDIOMAS; ++i) {
        const u32 pagina = ravomsgs_pagina_codigos(i);
        slots_[i] = nullptr;
        // Slots sharing a text and a code page share its 8-bit form.
        for (u32 j = 0; j < i && slots_[i] == nullptr; ++j)
            if (u.textos[j] == u.textos[i] && ravomsgs_pagina_codigos(j) == pagina)
                slots_[i] = slots_[j];
        if (slots_[i] == nullptr)
            slots_[i] = guarda(texto_8bits(u.textos[i], pagina));
    }
}

tabla_catalogo_msg* Textos8::llena(tabla_catalogo_msg* tabla) const
{
    return llena_tabla(tabla, fichero_, entrada_, longitud_prefijo_, slots_);
}

}  // namespace catmsg
