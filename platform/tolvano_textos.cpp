// Base library: texts: lower-case references (ravoref_), paragraphs (cad_formatear_parrafo) and
// translation masks (trmasc_).
#include "tolvano.h"

#include <string>
#include <string_view>

#include "listvec.h"
#include "ravomem.h"
#include "ravomsgs.h"
#include "ravostr.h"
#include "rvassert.h"
#include "wideconv.h"

#define ETIQUETA_MODULO "tolvano"

// ---- Lower-case references (ravoref_) ----

extern "C" {

char* ravoref_referencia_minusculas(u32 indice)
{
    // Bijective base 26: after the single letters come all pairs, then all triples.
    char letras[8];
    u32 n = 0;
    u64 resto = static_cast<u64>(indice) + 1;
    while (resto > 0) {
        --resto;
        letras[n++] = static_cast<char>('a' + resto % 26);
        resto /= 26;
    }
    char* referencia = creacadena(n);
    for (u32 k = 0; k < n; ++k)
        referencia[k] = letras[n - 1 - k];
    return referencia;
}

}  // extern "C"

// ---- Paragraphs (cad_formatear_parrafo) ----

extern "C" {

CADENA cad_formatear_parrafo(const char* texto, char separador, u32 ancho)
{
    CADENA lineas = arr_CreaCADENA(0);
    if (texto == nullptr) {
        error_interno("(texto) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return lineas;
    }
    if (ancho == 0) {
        error_interno("ancho > 0", ETIQUETA_MODULO, __LINE__, 0);
        return lineas;
    }
    std::string_view v(texto);
    std::string linea;
    size_t i = 0;
    while (i < v.size()) {
        if (v[i] == separador) {
            ++i;
            continue;
        }
        size_t fin = v.find(separador, i);
        if (fin == std::string_view::npos)
            fin = v.size();
        std::string_view palabra = v.substr(i, fin - i);
        i = fin;
        // A word longer than a line is cut into pieces of the width; nothing is dropped.
        while (palabra.size() > ancho) {
            if (!linea.empty()) {
                arr_AppendCADENA(lineas, linea.c_str());
                linea.clear();
            }
            arr_AppendCADENA(lineas, std::string(palabra.substr(0, ancho)).c_str());
            palabra.remove_prefix(ancho);
        }
        if (palabra.empty())
            continue;
        if (!linea.empty() && linea.size() + 1 + palabra.size() > ancho) {
            arr_AppendCADENA(lineas, linea.c_str());
            linea.clear();
        }
        if (!linea.empty())
            linea.push_back(separador);
        linea.append(palabra);
    }
    if (!linea.empty())
        arr_AppendCADENA(lineas, linea.c_str());
    return lineas;
}

}  // extern "C"

// ---- Translation masks (trmasc_) ----

namespace {

bool es_de(char16_t c, std::u16string_view conjunto)
{
    return c != 0 && conjunto.find(c) != std::u16string_view::npos;
}

bool es_digito(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Reads the ANSI C placeholder that begins at texto[i] == '%'. Returns its
// length and whether it is well formed; "%%" gives length 2 and `literal`.
size_t lee_ansi_c(std::u16string_view texto, size_t i, bool* correcta, bool* literal)
{
    size_t j = i + 1;
    *literal = false;
    if (j < texto.size() && texto[j] == u'%') {
        *literal = true;
        *correcta = true;
        return 2;
    }
    // A width or a precision: '*' or a run of digits.
    auto salta_cuenta = [&] {
        if (j < texto.size() && texto[j] == u'*')
            ++j;
        else
            while (j < texto.size() && es_digito(texto[j]))
                ++j;
    };
    while (j < texto.size() && es_de(texto[j], u"-+ #0"))
        ++j;
    salta_cuenta();
    if (j < texto.size() && texto[j] == u'.') {
        ++j;
        salta_cuenta();
    }
    static constexpr std::u16string_view kTamanos[] = {u"I64", u"I32", u"hh", u"ll", u"h", u"l", u"L",
                                                       u"I", u"w", u"z", u"j", u"t"};
    for (std::u16string_view t : kTamanos)
        if (texto.substr(j, t.size()) == t) {
            j += t.size();
            break;
        }
    *correcta = j < texto.size() && es_de(texto[j], u"diouxXcCsSeEfFgGaAp");
    return (*correcta ? j + 1 : j) - i;
}

char16_t* formato_base(const char16_t* texto, bool con_FIs, bool_t* usa_ansi_c_opc, bool_t* usa_dollar_opc,
                       u32* num_FIs_opc)
{
    const std::u16string_view t(texto);
    std::u16string base;
    bool ansi_c = false, dollar = false;
    u32 fis = 0;
    for (size_t i = 0; i < t.size();) {
        if (t[i] == u'%') {
            if (con_FIs && t.substr(i, 3) == u"%FI") {
                ++fis;
                ansi_c = true;
                i += 3;
                continue;
            }
            bool correcta = false, literal = false;
            const size_t n = lee_ansi_c(t, i, &correcta, &literal);
            if (!literal) {
                ansi_c = true;
                base.append(t.substr(i, n));
            }
            i += n;
        } else if (t[i] == u'$' && i + 1 < t.size() && t[i + 1] == u'$') {
            i += 2;
        } else if (t[i] == u'$' && i + 1 < t.size() && es_digito(t[i + 1])) {
            size_t j = i + 1;
            while (j < t.size() && es_digito(t[j]))
                ++j;
            dollar = true;
            base.append(t.substr(i, j - i));
            i = j;
        } else {
            ++i;
        }
    }
    if (usa_ansi_c_opc != nullptr)
        *usa_ansi_c_opc = ansi_c ? CIERTO : FALSO;
    if (usa_dollar_opc != nullptr)
        *usa_dollar_opc = dollar ? CIERTO : FALSO;
    if (num_FIs_opc != nullptr)
        *num_FIs_opc = fis;
    return widestr_nousar_copia(base.c_str(), ETIQUETA_MODULO, __LINE__);
}

}  // namespace

extern "C" {

char16_t* trmasc_formato_base_u(const char16_t* texto, bool_t* usa_ansi_c_opc, bool_t* usa_dollar_opc)
{
    if (texto == nullptr) {
        error_interno("(texto) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
    return formato_base(texto, false, usa_ansi_c_opc, usa_dollar_opc, nullptr);
}

char16_t* trmasc_formato_base_con_FIs_u(const char16_t* texto, u32 idioma, bool_t* idioma_posee_caracter_ANSI_FI_opc,
                                       u32* num_FIs_opc)
{
    if (texto == nullptr) {
        error_interno("(texto) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
    if (idioma_posee_caracter_ANSI_FI_opc != nullptr) {
        const u32 pagina = idioma < RAVOMSGS_NUM_IDIOMAS ? ravomsgs_pagina_codigos(idioma) : RAVOMSGS_SIN_PAGINA;
        *idioma_posee_caracter_ANSI_FI_opc = (pagina != RAVOMSGS_SIN_PAGINA && pagina != RAVOMSGS_UTF8) ? CIERTO : FALSO;
    }
    return formato_base(texto, true, nullptr, nullptr, num_FIs_opc);
}

bool_t trmasc_mascara_correcta_u(const char16_t* texto)
{
    if (texto == nullptr) {
        error_interno("(texto) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return FALSO;
    }
    const std::u16string_view t(texto);
    for (size_t i = 0; i < t.size();) {
        if (t[i] != u'%') {
            ++i;
            continue;
        }
        bool correcta = false, literal = false;
        i += lee_ansi_c(t, i, &correcta, &literal);
        if (!correcta)
            return FALSO;
    }
    return CIERTO;
}

}  // extern "C"
