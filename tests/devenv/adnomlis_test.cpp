/*
 * Checks the table of list-file names: a filled row gives a short lower-case file name with one of
 * four extensions, while the empty row and the first index past the end give null and two reports.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "../../devenv/adnomlis_int.h"
#include "captura.h"

namespace {

std::string s(const char* t)
{
    return t != nullptr ? t : "(NULL)";
}

TEST(AdNomLis, RowsHaveListOrValueNamesAndTheEmptyRowIsReported)
{
    EXPECT_EQ(s(adnomlis_nombre_fichero_lista(3)), "mirkolda.lis");
    const std::regex forma(R"([a-z0-9_]{1,8}\.(lis|lst|val|vpl))");
    for (u32 i = 0; i < ADNOMLIS_NUM_FICHEROS_LISTA; ++i) {
        if (i == ADNOMLIS_FILA_VACIA)
            continue;
        EXPECT_TRUE(std::regex_match(s(adnomlis_nombre_fichero_lista(i)), forma)) << i;
    }
    // ADNOMLIS_NUM_FICHEROS_LISTA is one past the last row. Each pass opens its own capture, so
    // the count of 2 belongs to one call.
    for (u32 i : {ADNOMLIS_FILA_VACIA, ADNOMLIS_NUM_FICHEROS_LISTA}) {
        CapturaInformes captura;
        EXPECT_EQ(adnomlis_nombre_fichero_lista(i), nullptr);
        ASSERT_EQ(captura.cuenta(), 2u);
        EXPECT_EQ(captura.informes()[0].tipo, RVASSERT_DEFAULT);
        EXPECT_EQ(captura.informes()[1].condicion, "");
        EXPECT_EQ(captura.informes()[1].etiqueta, "adnomlis.c (VOSKELIB)");
    }
}

}  // namespace
