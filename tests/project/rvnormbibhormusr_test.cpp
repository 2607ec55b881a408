// Classes of user concrete libraries: the ACI family against every code, and
// the codes beyond the table.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "captura.h"
#include "rvnormbibhormusr.h"

TEST(BibliotecasHormigon, AciFamilyOverEveryCode)
{
    // The 14 codes of the family are written out, and every code from 0 to 32 is compared with
    // this set, so a wrong yes fails just like a wrong no.
    const std::set<u32> aci = {8, 9, 10, 11, 12, 15, 17, 18, 19, 21, 22, 28, 31, 32};
    CapturaInformes captura;
    for (u32 codigo = 0; codigo <= 32; ++codigo)
        EXPECT_EQ(rvnormbibhormusr_es_biblioteca_hormigon_usuario_tipo_aci(codigo), aci.count(codigo) ? CIERTO : FALSO)
            << "code " << codigo;
    // Codes outside the family are still known codes: they answer no without a report.
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(BibliotecasHormigon, WorkedExamples)
{
    EXPECT_EQ(rvnormbibhormusr_es_biblioteca_hormigon_usuario_tipo_aci(8), CIERTO);
    EXPECT_EQ(rvnormbibhormusr_es_biblioteca_hormigon_usuario_tipo_aci(32), CIERTO);
    // 0 is the lowest code, while 13 and 30 fall in gaps between members of the family.
    for (u32 codigo : {0u, 13u, 30u})
        EXPECT_EQ(rvnormbibhormusr_es_biblioteca_hormigon_usuario_tipo_aci(codigo), FALSO) << codigo;
}

TEST(BibliotecasHormigon, CodeBeyondTheTableIsReportedAndAnswersNo)
{
    // 33 is the first code past the table. Each round has its own capture, so exactly one report
    // is expected per code.
    for (u32 codigo : {33u, 1000u, RV_ULONG_MAX}) {
        CapturaInformes captura;
        EXPECT_EQ(rvnormbibhormusr_es_biblioteca_hormigon_usuario_tipo_aci(codigo), FALSO) << codigo;
        ASSERT_EQ(captura.cuenta(), 1u) << captura.resumen();
        EXPECT_EQ(captura.informes()[0].tipo, RVASSERT_DEFAULT);
        EXPECT_EQ(captura.informes()[0].etiqueta, "rvnormbibhormusr.c (TOLVANO2.DLL)");
    }
}
