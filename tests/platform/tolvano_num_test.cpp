// Number texts of the base library: a u32 in decimal with a thousands
// separator, as 8-bit and as UTF-16 text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "captura.h"
#include "ravostr.h"
#include "tolvano.h"

namespace {

std::string toma(char* s)
{
    std::string r = s != nullptr ? s : "(NULL)";
    ravostr_destruye(&s);
    return r;
}

std::u16string toma_u(char16_t* s)
{
    std::u16string r = s != nullptr ? s : u"(NULL)";
    widestr_nousar_destruye(&s, "prueba", __LINE__);
    return r;
}

struct Caso {
    u32 n;
    char separador;
    const char* texto;
};

// Groups of three counted from the right; no separator before a short first group.
const std::vector<Caso> kCasos = {
    {0, '.', "0"},
    {999, '.', "999"},
    {1000, '.', "1.000"},
    {1500, '.', "1.500"},
    {12345, ',', "12,345"},
    {123456, '.', "123.456"},
    {1234567, '.', "1.234.567"},
    {4294967295u, '.', "4.294.967.295"},
    {4294967295u, 0, "4294967295"},
    {1000000, ' ', "1 000 000"},
    {2500, '\xA0', "2\xA0" "500"},  // a non-ASCII ANSI separator keeps its byte
};

TEST(NumberTexts, BothFormsGroupTheDigitsWithTheSeparator)
{
    CapturaInformes captura;
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(toma(num_ulong_a_string(c.n, c.separador)), c.texto);
        const std::string esperado(c.texto);
        std::u16string esperado_u;
        for (unsigned char b : esperado)
            esperado_u.push_back(static_cast<char16_t>(b));  // ASCII and Latin-1 map one to one
        EXPECT_EQ(toma_u(num_ulong_a_string_u(c.n, static_cast<unsigned char>(c.separador))), esperado_u);
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

}  // namespace
