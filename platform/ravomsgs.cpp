#include "ravomsgs.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <tuple>

#include "ravostr.h"
#include "rvassert.h"
#include "wideconv.h"

#define ETIQUETA_MODULO "ravomsgs"

namespace {

struct Idioma {
    u32 pagina;   // code page of the slot's 8-bit texts
    u32 reserva;  // slot whose text it repeats without a translation
};

constexpr u32 ES = RAVOMSGS_ESPANOL;
constexpr u32 EN = RAVOMSGS_INGLES;
constexpr u32 NADA = RAVOMSGS_SIN_PAGINA;
constexpr u32 UTF8 = RAVOMSGS_UTF8;

// Slots 14-17, 19-23 and 28, 34-38, 40 have no texts of their own: they are
// written as Spanish and as English respectively.
constexpr Idioma IDIOMAS[RAVOMSGS_NUM_IDIOMAS] = {
    {1252, ES}, {1252, EN}, {1252, ES}, {1252, ES}, {1252, ES},   //  0 es, fr, pt-BR, pt, ca
    {1252, ES}, {1252, ES}, {1252, ES}, {1252, ES}, {1252, ES},   //  5 it, es, es-MX, en, gl
    {1251, EN}, {1250, EN}, {NADA, EN}, {1252, EN}, {1252, ES},   // 10 bg, ro, zh, de, -
    {1252, ES}, {1252, ES}, {1252, ES}, {1251, EN}, {1252, ES},   // 15 -, -, -, ru, -
    {1252, ES}, {1252, ES}, {1252, ES}, {1252, ES}, {1252, ES},   // 20 -, -, -, -, es
    {NADA, EN}, {1250, EN}, {1250, EN}, {1252, EN}, {1250, EN},   // 25 th, cs, hr, -, sl
    {1250, EN}, {1250, EN}, {1250, EN}, {1254, EN}, {NADA, EN},   // 30 hu, pl, sr, tr, -
    {UTF8, EN}, {UTF8, EN}, {1252, EN}, {1252, EN}, {NADA, EN},   // 35 -, -, -, -, ja
    {NADA, EN},                                                   // 40 -
};

constexpr const char* VARIABLE_IDIOMA = "TOLVANO2_IDIOMA";
constexpr u32 SIN_FIJAR = RV_ULONG_MAX;

u32 g_idioma = SIN_FIJAR;

u32 idioma_del_entorno()
{
    const char* valor = std::getenv(VARIABLE_IDIOMA);
    if (valor == nullptr || *valor == 0)
        return ES;
    u32 idioma = 0;
    const char* p = valor;
    for (; *p >= '0' && *p <= '9' && idioma < RAVOMSGS_NUM_IDIOMAS; ++p)
        idioma = idioma * 10 + static_cast<u32>(*p - '0');
    if (*p != 0 || idioma >= RAVOMSGS_NUM_IDIOMAS) {
        error_interno_msg("idioma < RAVOMSGS_NUM_IDIOMAS", ETIQUETA_MODULO, __LINE__, valor, 0);
        return ES;
    }
    return idioma;
}

bool es_separador(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || (c >= '!' && c <= '/') ||
           (c >= ':' && c <= '@') || (c >= '[' && c <= '`') || (c >= '{' && c <= '~');
}

int valor_hex(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Reads an escape at s[i] ("FFFF" then code units as lower-case hex, low byte
// first, up to a blank, ASCII punctuation or the end). Gives the length read,
// 0 when the text there is not a well-formed escape and stays as written.
size_t lee_escape(const char* s, size_t i, std::u16string& unidades)
{
    if (std::strncmp(s + i, "FFFF", 4) != 0 || (i > 0 && !es_separador(static_cast<unsigned char>(s[i - 1]))))
        return 0;
    size_t fin = i + 4;
    while (valor_hex(s[fin]) >= 0)
        ++fin;
    const size_t digitos = fin - i - 4;
    if (digitos == 0 || digitos % 4 != 0 || (s[fin] != 0 && !es_separador(static_cast<unsigned char>(s[fin]))))
        return 0;
    std::u16string leidas;
    for (size_t k = i + 4; k < fin; k += 4) {
        const unsigned bajo = static_cast<unsigned>(valor_hex(s[k]) * 16 + valor_hex(s[k + 1]));
        const unsigned alto = static_cast<unsigned>(valor_hex(s[k + 2]) * 16 + valor_hex(s[k + 3]));
        const char16_t c = static_cast<char16_t>(bajo | (alto << 8));
        if (c == 0)
            return 0;  // a NUL would cut the text short: not an escape of ours
        leidas += c;
    }
    unidades += leidas;
    return fin - i;
}

// UTF-16 in a slot's code page; what the page cannot hold becomes '?'.
void a_pagina(std::u16string& u, u32 pagina, std::string& out)
{
    if (u.empty())
        return;
    if (pagina == NADA) {
        for (size_t i = 0; i < u.size(); ++i) {
            // A surrogate pair is one character, so one '?'.
            if (u[i] >= 0xD800 && u[i] <= 0xDBFF && i + 1 < u.size() && u[i + 1] >= 0xDC00 && u[i + 1] <= 0xDFFF)
                ++i;
            out += u[i] < 0x80 ? static_cast<char>(u[i]) : '?';
        }
    } else {
        char* c = wideconv_de_utf16(pagina, u.c_str());
        if (c != nullptr)
            out += c;
        ravostr_destruye(&c);
    }
    u.clear();
}

// The text of a slot written in page `origen`, shown in page `destino`: escapes
// rendered, plain bytes copied (or converted when the pages differ).
std::string muestra(const char* s, u32 origen, u32 destino)
{
    std::string out;
    std::u16string pendiente;
    for (size_t i = 0; s[i] != 0;) {
        if (const size_t n = lee_escape(s, i, pendiente); n > 0) {
            i += n;
            continue;
        }
        size_t fin = i + 1;
        while (s[fin] != 0 && std::strncmp(s + fin, "FFFF", 4) != 0)
            ++fin;
        if (origen == destino) {
            a_pagina(pendiente, destino, out);
            out.append(s + i, fin - i);
        } else {
            // Only a fallback to the Spanish or English slot (Windows-1252) gets here.
            const size_t antes = pendiente.size();
            pendiente.resize(antes + (fin - i));
            wideconv_a_utf16_n(origen, s + i, static_cast<u32>(fin - i), pendiente.data() + antes);
        }
        i = fin;
    }
    a_pagina(pendiente, destino, out);
    return out;
}

// Rendered texts live as long as the process, as the catalog's own texts do.
const char* renderizado(const char* s, u32 origen, u32 destino)
{
    using Clave = std::tuple<u32, u32, std::string>;
    static std::mutex cerrojo;
    static auto* cache = new std::map<Clave, std::string>;
    std::lock_guard<std::mutex> guardia(cerrojo);
    Clave clave{origen, destino, s};
    auto it = cache->find(clave);
    if (it == cache->end())
        it = cache->emplace(std::move(clave), muestra(s, origen, destino)).first;
    return it->second.c_str();
}

template <class Car>
size_t longitud(const Car* s)
{
    size_t n = 0;
    while (s[n] != 0)
        ++n;
    return n;
}

template <class Car>
struct Eleccion {
    const Car* texto;  // NULL: the record holds no text to give
    u32 origen;        // slot the text was taken from
    u32 prefijo;
};

// Fills a record through the catalog function and picks the slot of the current
// language, or the slot it falls back to when the record leaves it empty.
template <class Tabla, class Car>
Eleccion<Car> elige(Tabla* (*funcion)(Tabla*))
{
    if (funcion == nullptr) {
        error_interno("(funcion) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return {nullptr, ES, 0};
    }
    Tabla tabla{};
    if (funcion(&tabla) != &tabla)
        error_interno("funcion(&tabla) == &tabla", ETIQUETA_MODULO, __LINE__, 0);
    if (tabla.nulo != nullptr)
        error_interno("tabla.nulo == NULL", ETIQUETA_MODULO, __LINE__, 0);
    const u32 idioma = ravomsgs_idioma();
    if (tabla.textos[idioma] != nullptr)
        return {tabla.textos[idioma], idioma, tabla.longitud_prefijo};
    error_interno("tabla.textos[idioma] != NULL", ETIQUETA_MODULO, __LINE__, 0);
    for (u32 otro : {IDIOMAS[idioma].reserva, IDIOMAS[IDIOMAS[idioma].reserva].reserva})
        if (tabla.textos[otro] != nullptr)
            return {tabla.textos[otro], otro, tabla.longitud_prefijo};
    return {nullptr, ES, 0};
}

// Drops the "<number>" prefix of a whole text.
template <class Car>
const Car* sin_prefijo(const Car* texto, u32 prefijo)
{
    const size_t n = longitud(texto);
    if (prefijo > n) {
        error_interno("longitud_prefijo <= longitud(texto)", ETIQUETA_MODULO, __LINE__, 0);
        return texto + n;
    }
    if (prefijo < 2 || texto[0] != '<' || texto[prefijo - 1] != '>')
        error_interno("texto[0] == '<' && texto[longitud_prefijo - 1] == '>'", ETIQUETA_MODULO, __LINE__, 0);
    return texto + prefijo;
}

const char* texto_8bits(catalogo_msg_t funcion)
{
    const Eleccion<char> e = elige<tabla_catalogo_msg, char>(funcion);
    if (e.texto == nullptr)
        return "";
    const u32 origen = IDIOMAS[e.origen].pagina;
    const u32 destino = IDIOMAS[ravomsgs_idioma()].pagina;
    const char* texto = e.texto;
    // Plain texts are the catalog's static data; only a rendered form needs storing.
    if (origen != destino || std::strstr(texto, "FFFF") != nullptr)
        texto = renderizado(texto, origen, destino);
    return sin_prefijo(texto, e.prefijo);
}

const char16_t* texto_utf16(catalogo_msg_u_t funcion)
{
    const Eleccion<char16_t> e = elige<tabla_catalogo_msg_u, char16_t>(funcion);
    return e.texto != nullptr ? sin_prefijo(e.texto, e.prefijo) : u"";
}

bool comprueba_idioma(u32 idioma, int linea)
{
    if (idioma < RAVOMSGS_NUM_IDIOMAS)
        return true;
    const std::string valor = std::to_string(idioma);
    error_interno_msg("idioma < RAVOMSGS_NUM_IDIOMAS", ETIQUETA_MODULO, linea, valor.c_str(), 0);
    return false;
}

}  // namespace

extern "C" {

const char* nousar_msglocal_original(catalogo_msg_t funcion)
{
    return texto_8bits(funcion);
}

const char16_t* nousar_msglocal_original_u(catalogo_msg_u_t funcion)
{
    return texto_utf16(funcion);
}

const char* nousar_original(catalogo_msg_t funcion)
{
    return texto_8bits(funcion);
}

const char16_t* nousar_original_u(catalogo_msg_u_t funcion)
{
    return texto_utf16(funcion);
}

u32 ravomsgs_idioma(void)
{
    if (g_idioma == SIN_FIJAR)
        g_idioma = idioma_del_entorno();
    return g_idioma;
}

void ravomsgs_pon_idioma(u32 idioma)
{
    if (idioma == SIN_FIJAR || comprueba_idioma(idioma, __LINE__))
        g_idioma = idioma;
}

u32 ravomsgs_pagina_codigos(u32 idioma)
{
    return comprueba_idioma(idioma, __LINE__) ? IDIOMAS[idioma].pagina : 1252;
}

u32 ravomsgs_idioma_de_reserva(u32 idioma)
{
    return comprueba_idioma(idioma, __LINE__) ? IDIOMAS[idioma].reserva : ES;
}

}  // extern "C"
