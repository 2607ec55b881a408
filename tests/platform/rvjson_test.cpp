// JSON objects read from text: what is refused, and what reads back.
#include <gtest/gtest.h>

#include <string>

#include "captura.h"
#include "ravostr.h"
#include "rvjson.h"

namespace {

std::string anidado(size_t niveles)
{
    return "{\"a\":" + std::string(niveles, '[') + std::string(niveles, ']') + "}";
}

// The text the object writes back, or "(null)" when the text was refused.
std::string lee_y_escribe(const std::string& texto)
{
    rvjson_t* json = rvjson_crea_desde_texto(texto.c_str());
    if (json == nullptr)
        return "(null)";
    char* salida = rvjson_texto(json);
    std::string s = salida != nullptr ? salida : "";
    ravostr_destruye(&salida);
    rvjson_destruye(&json);
    return s;
}

TEST(JsonFromText, RefusesNestingDeeperThanTheStackCanWriteBack)
{
    // Writing a deep text back recursed once per level: a million brackets overflowed the stack.
    for (size_t niveles : {513u, 100000u, 1000000u}) {
        CapturaInformes captura;
        EXPECT_EQ(lee_y_escribe(anidado(niveles)), "(null)") << niveles;
        EXPECT_EQ(captura.cuenta("texto JSON valido"), 1u) << niveles;
    }
}

TEST(JsonFromText, ReadsNestingUpToTheLimitAndBracketsInsideStrings)
{
    struct Caso {
        std::string texto;
        std::string escrito;
    };
    const Caso casos[] = {
        {anidado(511), anidado(511)},  // with the object's own brace, 512 levels
        {"{\"a\":\"" + std::string(2000, '[') + "\"}", "{\"a\":\"" + std::string(2000, '[') + "\"}"},
        {"{\"a\":\"\\\"[[[\",\"b\":[1]}", "{\"a\":\"\\\"[[[\",\"b\":[1]}"},
    };
    for (const Caso& c : casos) {
        CapturaInformes captura;
        EXPECT_EQ(lee_y_escribe(c.texto), c.escrito);
        EXPECT_TRUE(captura.vacia()) << captura.resumen();
    }
}

TEST(JsonFromText, RefusedTextsAreReportedAndGiveNull)
{
    for (const char* texto : {"", "[1,2]", "{\"a\":", "{\"a\":1}}", "{\"a\":[1,2}"}) {
        CapturaInformes captura;
        EXPECT_EQ(lee_y_escribe(texto), "(null)") << texto;
        EXPECT_EQ(captura.cuenta("texto JSON valido"), 1u) << texto;
    }
}

}  // namespace
