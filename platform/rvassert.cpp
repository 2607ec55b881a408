#include "rvassert.h"

#include <cstdio>
#include <string>

namespace {

std::string utf8_de_utf16(const char16_t* s)
{
    std::string out;
    if (s == nullptr)
        return out;
    for (; *s != 0; ++s) {
        uint32_t c = *s;
        if (c >= 0xD800 && c <= 0xDBFF && s[1] >= 0xDC00 && s[1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<uint32_t>(s[1]) - 0xDC00);
            ++s;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

const char* nombre_tipo(rvassert_tipo_t tipo)
{
    switch (tipo) {
    case RVASSERT_ERROR_INTERNO: return "error interno";
    case RVASSERT_DEFAULT: return "valor imposible";
    case RVASSERT_ERROR_U: return "error interno";
    case RVASSERT_AVISO: return "aviso";
    case RVASSERT_AVISO_USUARIO: return "aviso al usuario";
    }
    return "error interno";
}

void sumidero_por_defecto(const rvassert_informe_t* informe, void*)
{
    std::fprintf(stderr, "[%s] %s (%s:%d)%s%s\n", nombre_tipo(informe->tipo),
                 informe->condicion != nullptr ? informe->condicion : "",
                 informe->etiqueta != nullptr ? informe->etiqueta : "-", informe->linea,
                 informe->detalle != nullptr ? ": " : "",
                 informe->detalle != nullptr ? informe->detalle : "");
}

rvassert_sumidero_t g_sumidero = sumidero_por_defecto;
void* g_dato = nullptr;

void informa(rvassert_tipo_t tipo, const char* condicion, const char16_t* condicion_u,
             const char* etiqueta, int linea, const char* detalle, u16 flag)
{
    rvassert_informe_t informe{tipo, condicion != nullptr ? condicion : "", condicion_u,
                               etiqueta, linea, detalle, flag};
    g_sumidero(&informe, g_dato);
}

}  // namespace

extern "C" {

void rvassert_pon_sumidero(rvassert_sumidero_t sumidero, void* dato, rvassert_sumidero_t* anterior_out_opc,
                           void** dato_anterior_out_opc)
{
    if (anterior_out_opc != nullptr)
        *anterior_out_opc = g_sumidero == sumidero_por_defecto ? nullptr : g_sumidero;
    if (dato_anterior_out_opc != nullptr)
        *dato_anterior_out_opc = g_dato;
    g_sumidero = sumidero != nullptr ? sumidero : sumidero_por_defecto;
    g_dato = sumidero != nullptr ? dato : nullptr;
}

void error_interno(const char* condicion, const char* etiqueta, int linea, int)
{
    informa(RVASSERT_ERROR_INTERNO, condicion, nullptr, etiqueta, linea, nullptr, 0);
}

void error_interno_default_error(int, int, const char* etiqueta, int linea, u16)
{
    informa(RVASSERT_DEFAULT, "", nullptr, etiqueta, linea, nullptr, 0);
}

void error_interno_msg(const char* condicion, const char* etiqueta, int linea, const char* detalle, u16)
{
    informa(RVASSERT_ERROR_INTERNO, condicion, nullptr, etiqueta, linea,
            detalle != nullptr ? detalle : "", 0);
}

void error_interno_u(const char16_t* mensaje, const char* etiqueta, int linea, u16 flag)
{
    std::string texto = utf8_de_utf16(mensaje);
    informa(RVASSERT_ERROR_U, texto.c_str(), mensaje, etiqueta, linea, nullptr, flag);
}

void assert_aviso(const char16_t* texto)
{
    std::string t = utf8_de_utf16(texto);
    informa(RVASSERT_AVISO, t.c_str(), texto, nullptr, 0, nullptr, 0);
}

void aviso_interno_como_error(const char* texto)
{
    informa(RVASSERT_AVISO_USUARIO, texto, nullptr, nullptr, 0, nullptr, 0);
}

}  // extern "C"
