// JSON library over nlohmann::ordered_json (members keep the order they were
// written in): keys and texts converted at the boundary.
#include "rvjson.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <string>

#include "ravostr.h"
#include "rvassert.h"
#include "wideconv.h"

#define ETIQUETA_MODULO "rvjson"

struct rvjson_t {
    // The top level is an object throughout: a new document starts as {} and a parsed one is
    // accepted only if it is an object, so access by key is valid.
    nlohmann::ordered_json valor = nlohmann::ordered_json::object();
};

namespace {

// Despite the names, pagina_origen is the page of the result: convierte also uses this to reach
// the ANSI page. A null conversion becomes an empty string, and the C buffer is released here.
std::string a_utf8(u32 pagina_origen, const char16_t* u)
{
    char* c = wideconv_de_utf16(pagina_origen, u);
    std::string s = c != nullptr ? c : "";
    ravostr_destruye(&c);
    return s;
}

std::string clave_utf8(const char16_t* clave)
{
    return a_utf8(WIDECONV_CP_UTF8, clave);
}

// Converts between the ANSI code page and UTF-8 through UTF-16.
std::string convierte(u32 de, u32 a, const char* texto)
{
    char16_t* u = wideconv_a_utf16(de, texto);
    std::string s = a_utf8(a, u);
    widestr_nousar_destruye(&u, ETIQUETA_MODULO, __LINE__);
    return s;
}

// linea comes from the public function, so the report points there and not at this helper.
bool argumentos_validos(const char16_t* clave, const rvjson_t* json, int linea)
{
    if (json == nullptr) {
        error_interno("(json) != NULL", ETIQUETA_MODULO, linea, 0);
        return false;
    }
    if (clave == nullptr) {
        error_interno("(clave) != NULL", ETIQUETA_MODULO, linea, 0);
        return false;
    }
    return true;
}

// Arrays and objects nested deeper than this are refused: writing the text
// back out recurses once per level, and the data must not choose the depth
// of the stack. Our own files nest a few levels.
constexpr size_t kProfundidadMaxima = 512;

// Deepest nesting of brackets and braces outside strings (the parser checks
// the rest of the form).
size_t profundidad(const char* texto)
{
    size_t nivel = 0, maximo = 0;
    bool en_cadena = false;
    for (const char* p = texto; *p != 0; ++p) {
        if (en_cadena) {
            // An escaped character is passed over with its backslash, so an escaped quote does not
            // end the string. The p[1] test keeps a final backslash from stepping past the
            // terminator.
            if (*p == '\\' && p[1] != 0)
                ++p;
            else if (*p == '"')
                en_cadena = false;
        } else if (*p == '"') {
            en_cadena = true;
        } else if (*p == '[' || *p == '{') {
            // {"a":[1,{"b":2}]} reaches 3.
            maximo = std::max(maximo, ++nivel);
        } else if ((*p == ']' || *p == '}') && nivel > 0) {
            --nivel;
        }
    }
    return maximo;
}

// The member of that key, or nullptr when absent.
const nlohmann::ordered_json* miembro(const char16_t* clave, const rvjson_t* json)
{
    auto it = json->valor.find(clave_utf8(clave));
    return it == json->valor.end() ? nullptr : &*it;
}

}  // namespace

extern "C" {

rvjson_t* rvjson_crea(void)
{
    return new rvjson_t;
}

rvjson_t* rvjson_crea_desde_texto(const char* texto)
{
    if (texto == nullptr) {
        error_interno("(texto) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
    nlohmann::ordered_json v;
    // Depth is measured before the parser runs. A text that is too deep leaves v as null, which
    // fails the object test below and takes the same path as bad syntax; with exceptions turned
    // off, the parser reports that through a discarded value.
    if (profundidad(texto) <= kProfundidadMaxima)
        v = nlohmann::ordered_json::parse(texto, nullptr, false);
    if (v.is_discarded() || !v.is_object()) {
        error_interno("texto JSON valido", ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
    auto* json = new rvjson_t;
    json->valor = std::move(v);
    return json;
}

char* rvjson_texto(const rvjson_t* json)
{
    if (json == nullptr) {
        error_interno("(json) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
    // Without the replace handler dump throws on bytes that are not UTF-8; with it they come out
    // as U+FFFD. The indent of -1 gives compact text on one line.
    return cad_copia_cadena(json->valor.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace).c_str());
}

void rvjson_destruye(rvjson_t** json)
{
    if (json == nullptr)
        return;
    delete *json;
    *json = nullptr;
}

void rvjson2_graba_version(const char16_t* clave, u8 version, rvjson_t* json)
{
    // An absent key is added as the last member and an existing one is overwritten in its place,
    // so the order of the members holds.
    if (argumentos_validos(clave, json, __LINE__))
        json->valor[clave_utf8(clave)] = version;
}

void rvjson2_graba_long(const char16_t* clave, i32 valor, rvjson_t* json)
{
    if (argumentos_validos(clave, json, __LINE__))
        json->valor[clave_utf8(clave)] = valor;
}

void rvjson2_graba_cadena_ansi(const char16_t* clave, const char* valor, rvjson_t* json)
{
    if (!argumentos_validos(clave, json, __LINE__))
        return;
    if (valor == nullptr) {
        error_interno("(valor) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    json->valor[clave_utf8(clave)] = convierte(wideconv_pagina_ansi(), WIDECONV_CP_UTF8, valor);
}

i32 rvjson2_lee_long(const char16_t* clave, i32 defecto, const rvjson_t* json)
{
    if (!argumentos_validos(clave, json, __LINE__))
        return defecto;
    const nlohmann::ordered_json* m = miembro(clave, json);
    if (m == nullptr)
        return defecto;
    if (m->is_number_integer()) {
        const i64 v = m->get<i64>();
        // The unsigned kind is compared as u64 because v cannot hold its upper half: 2^64 - 1
        // would read as -1 there and pass the signed test.
        if (m->is_number_unsigned() ? m->get<u64>() <= static_cast<u64>(std::numeric_limits<i32>::max())
                                    : v >= std::numeric_limits<i32>::min() && v <= std::numeric_limits<i32>::max())
            return static_cast<i32>(v);
    }
    // Reached by other types, 3.0 included since it is stored as a float, and by integers outside
    // the i32 range. An absent key returned earlier with no report.
    error_interno("miembro de tipo esperado", ETIQUETA_MODULO, __LINE__, 0);
    return defecto;
}

char* rvjson2_lee_cadena_ansi(const char16_t* clave, const char* defecto_opc, const rvjson_t* json)
{
    // resultado may later point into leido, so the copy at the end has to be made while leido is
    // alive. An absent member gives the default silently, a member of another type gives it with a
    // report.
    const char* resultado = defecto_opc;
    std::string leido;
    if (argumentos_validos(clave, json, __LINE__)) {
        const nlohmann::ordered_json* m = miembro(clave, json);
        if (m != nullptr && m->is_string()) {
            leido = convierte(WIDECONV_CP_UTF8, wideconv_pagina_ansi(), m->get_ref<const std::string&>().c_str());
            resultado = leido.c_str();
        } else if (m != nullptr) {
            error_interno("miembro de tipo esperado", ETIQUETA_MODULO, __LINE__, 0);
        }
    }
    return ravostr_copia_si_no_null(resultado);
}

}  // extern "C"
