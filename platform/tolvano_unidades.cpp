// Base library: units (cnv_, convers_, ravoconf_): conversions, unit texts and number texts by unit system.
#include "tolvano.h"

#include <charconv>
#include <cstdlib>
#include <string>

#include "ravostr.h"
#include "rvassert.h"
#include "wideconv.h"

namespace {

u16 g_sistema_unidades = 0;  // 0: from the environment

struct Unidad {
    u32 codigo;
    double factor_metrico;    // external units in one internal unit, systems 1 and 2
    double factor_imperial;   // the same in system 3
    const char16_t* texto_metrico;
    const char16_t* texto_imperial;
    bool longitud;
};

const Unidad i_UNIDADES[] = {
    {13, 100.0, 1.0 / 0.0254, u"cm", u"in", true},
    {18, 1.0, 1.0 / 0.3048, u"m", u"ft", true},
    {82, 1.0, 1.0 / 4.4482216152605, u"kN", u"kip", false},
    {CNV_SIN_UNIDAD, 1.0, 1.0, u"", u"", false},
};

const Unidad& unidad(u32 codigo)
{
    for (const Unidad& u : i_UNIDADES)
        if (u.codigo == codigo)
            return u;
    error_interno("cnv_es_codigo_conocido(codigo)", "tolvano", __LINE__, 0);
    return i_UNIDADES[3];
}

bool es_imperial()
{
    return ravoconf_Internacional_sistema_unidades() == 3;
}

}  // namespace

u16 ravoconf_Internacional_sistema_unidades(void)
{
    if (g_sistema_unidades != 0)
        return g_sistema_unidades;
    const char* v = std::getenv("TOLVANO2_SISTEMA_UNIDADES");
    if (v != nullptr && (v[0] == '1' || v[0] == '2' || v[0] == '3') && v[1] == '\0')
        return static_cast<u16>(v[0] - '0');
    return 1;
}

void ravoconf_pon_sistema_unidades(u16 sistema)
{
    g_sistema_unidades = sistema;
}

double cnv_convierte(double valor, u32 codigo, u16 sentido)
{
    const Unidad& u = unidad(codigo);
    const double factor = es_imperial() ? u.factor_imperial : u.factor_metrico;
    return sentido == 1 ? valor * factor : valor / factor;
}

const char16_t* cnv_strextunids(u32 codigo)
{
    const Unidad& u = unidad(codigo);
    return es_imperial() ? u.texto_imperial : u.texto_metrico;
}

bool_t convers_es_longitud_en_sistema_imperial(u32 codigo)
{
    return unidad(codigo).longitud && es_imperial() ? CIERTO : FALSO;
}

char16_t* convers_texto_n_decimales_u(double valor, u32 decimales)
{
    if (decimales > 15)
        decimales = 15;
    char buffer[400];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, valor, std::chars_format::fixed,
                                 static_cast<int>(decimales));
    std::string texto = r.ec == std::errc() ? std::string(buffer, r.ptr) : std::string("0");
    // No "-0.00": a value that rounds to zero has no sign.
    if (texto[0] == '-' && texto.find_first_not_of("-0.") == std::string::npos)
        texto.erase(0, 1);
    std::u16string u(texto.begin(), texto.end());
    return widestr_nousar_copia(u.c_str(), "tolvano", __LINE__);
}
