// Authoring of message catalogs: one entry per message gives its number, its
// entry in the catalog file and its Spanish and English texts (optionally a few
// more languages); the other slots repeat Spanish or English as the language's
// fallback says. See catalogs/README.md.
//
//   CATMSG_MENSAJE(botones_msg_salir, "botones.msg", 101, 74695, u"Salir", u"Exit")
//
// defines two catalog functions: botones_msg_salir (8-bit, for nousar_original)
// and botones_msg_salir_u (UTF-16, for nousar_original_u). Texts are written once,
// as UTF-16 literals; the 8-bit texts are made from them on the first call, in
// each slot's code page, with the words the code page cannot hold escaped.
#ifndef CATALOGS_CATMSG_H
#define CATALOGS_CATMSG_H

#include <cstddef>
#include <string>

#include "ravomsgs.h"

namespace catmsg {

constexpr u32 NUM_IDIOMAS = RAVOMSGS_NUM_IDIOMAS;

// A text of its own for a further language slot: catmsg::idioma(RAVOMSGS_FRANCES, u"Quitter").
template <size_t N>
struct Traduccion {
    u32 idioma;
    const char16_t* texto;
};

template <size_t N>
consteval Traduccion<N> idioma(u32 slot, const char16_t (&texto)[N])
{
    return {slot, texto};
}

// The texts of one message with their "<number>" prefix, laid end to end at
// compile time; `desde` is the offset of each slot's own text (-1: none).
template <size_t Total>
struct Datos {
    char16_t car[Total]{};
    i32 desde[NUM_IDIOMAS]{};
    u32 longitud_prefijo = 0;
};

consteval u32 digitos(u32 n)
{
    u32 d = 1;
    for (; n >= 10; n /= 10)
        ++d;
    return d;
}

namespace detalle {

// Failing checks stop the compilation: a throw is not a constant expression.
consteval void exige(bool condicion, const char* /*motivo*/)
{
    if (!condicion)
        throw "catalog message rejected";
}

template <u32 Numero, size_t Total>
struct Escritor {
    Datos<Total> d{};
    size_t pos = 0;

    consteval Escritor()
    {
        exige(Numero > 0, "message number");
        for (i32& x : d.desde)
            x = -1;
        d.longitud_prefijo = digitos(Numero) + 2;
    }

    consteval void pon(u32 slot, const char16_t* texto, size_t n)
    {
        exige(slot < NUM_IDIOMAS, "language slot beyond 40");
        exige(d.desde[slot] < 0, "two texts for one slot");
        d.desde[slot] = static_cast<i32>(pos);
        d.car[pos++] = u'<';
        char16_t cifras[10]{};
        u32 k = 0;
        for (u32 v = Numero; v != 0; v /= 10)
            cifras[k++] = static_cast<char16_t>(u'0' + v % 10);
        while (k > 0)
            d.car[pos++] = cifras[--k];
        d.car[pos++] = u'>';
        for (size_t i = 0; i < n && texto[i] != 0; ++i)
            d.car[pos++] = texto[i];
        d.car[pos++] = 0;
    }
};

}  // namespace detalle

// Spanish and English texts, then any number of catmsg::idioma(slot, text).
template <u32 Numero, size_t NE, size_t NI, size_t... NX>
consteval auto textos(const char16_t (&es)[NE], const char16_t (&en)[NI], Traduccion<NX>... otros)
{
    constexpr size_t P = digitos(Numero) + 2;
    detalle::Escritor<Numero, (NE + P) + (NI + P) + (0 + ... + (NX + P))> e;
    e.pon(RAVOMSGS_ESPANOL, es, NE - 1);
    e.pon(RAVOMSGS_INGLES, en, NI - 1);
    (e.pon(otros.idioma, otros.texto, NX - 1), ...);
    return e.d;
}

// A message without English text (nullptr in its place): English repeats Spanish.
template <u32 Numero, size_t NE, size_t... NX>
consteval auto textos(const char16_t (&es)[NE], decltype(nullptr), Traduccion<NX>... otros)
{
    constexpr size_t P = digitos(Numero) + 2;
    detalle::Escritor<Numero, (NE + P) + (0 + ... + (NX + P))> e;
    e.pon(RAVOMSGS_ESPANOL, es, NE - 1);
    (e.pon(otros.idioma, otros.texto, NX - 1), ...);
    return e.d;
}

// The 41 UTF-16 slots of a message, fallbacks resolved once.
class TextosU {
public:
    template <size_t Total>
    TextosU(const Datos<Total>& d, const char* fichero, u32 entrada)
        : TextosU(d.car, d.desde, d.longitud_prefijo, fichero, entrada)
    {
    }
    tabla_catalogo_msg_u* llena(tabla_catalogo_msg_u* tabla) const;

private:
    TextosU(const char16_t* car, const i32* desde, u32 longitud_prefijo, const char* fichero, u32 entrada);
    const char16_t* slots_[NUM_IDIOMAS];
    const char* fichero_;
    u32 entrada_;
    u32 longitud_prefijo_;
};

// The 41 8-bit slots of a message, made from its UTF-16 catalog function.
class Textos8 {
public:
    explicit Textos8(catalogo_msg_u_t funcion_u);
    tabla_catalogo_msg* llena(tabla_catalogo_msg* tabla) const;

private:
    const char* slots_[NUM_IDIOMAS];
    const char* fichero_;
    u32 entrada_;
    u32 longitud_prefijo_;
};

// The 8-bit form of a UTF-16 catalog text in a slot's code page: words the code
// page cannot hold (and words that would read as an escape) become "FFFF" + hex.
// The message number in angle brackets belongs to the first word.
std::string texto_8bits(const char16_t* texto, u32 pagina);

}  // namespace catmsg

// Declares the two catalog functions of a message (in the catalog's header).
#define CATMSG_DECLARA(nombre)                                  \
    tabla_catalogo_msg* nombre(tabla_catalogo_msg* tabla);      \
    tabla_catalogo_msg_u* nombre##_u(tabla_catalogo_msg_u* tabla)

// Defines them (in the catalog's source, at file scope). The arguments after the
// message number are those of catmsg::textos.
#define CATMSG_MENSAJE(nombre, fichero, entrada, numero, ...)                                   \
    namespace {                                                                                 \
    constexpr auto nombre##_datos = ::catmsg::textos<numero>(__VA_ARGS__);                      \
    }                                                                                           \
    tabla_catalogo_msg_u* nombre##_u(tabla_catalogo_msg_u* tabla)                                \
    {                                                                                           \
        static const ::catmsg::TextosU textos(nombre##_datos, fichero, entrada);                \
        return textos.llena(tabla);                                                             \
    }                                                                                           \
    tabla_catalogo_msg* nombre(tabla_catalogo_msg* tabla)                                        \
    {                                                                                           \
        static const ::catmsg::Textos8 textos(&nombre##_u);                                     \
        return textos.llena(tabla);                                                             \
    }                                                                                           \
    static_assert(true, "")

#endif  // CATALOGS_CATMSG_H
