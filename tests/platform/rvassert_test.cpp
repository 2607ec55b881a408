/*
 * Raises internal errors and notices through the reporting functions, reads them back from a
 * CapturaInformes, and uses the same capture to check the memory and parameter-block helpers. A
 * capture collects the reports raised while it is the innermost one alive, so it has to be
 * declared before the calls it is to see. The reporting calls return to their caller, which lets
 * one test raise five in a row and then inspect them in order.
 */
#include <gtest/gtest.h>

#include "captura.h"
#include "ravomem.h"
#include "rvassert.h"

TEST(Asserts, ReportsReachTheSinkWithTheirTextsAndNeverStop)
{
    CapturaInformes captura;
    error_interno("(lista) != NULL", "listas.c (TOLVANO2.DLL)", 42, 0);
    error_interno_msg("version == 0", "rkfecha", 7, "3", 0);
    // A null condition is recorded as an empty text, not as a null.
    error_interno_default_error(0, 0, "formlist", 9, 0);
    error_interno_u(u"Paleta sin color", "palcolor", 11, 1);
    aviso_interno_como_error("Texto de aviso");
    ASSERT_EQ(captura.cuenta(), 5u);
    const auto& i = captura.informes();
    EXPECT_EQ(i[0].condicion, "(lista) != NULL");
    EXPECT_EQ(i[0].etiqueta, "listas.c (TOLVANO2.DLL)");
    EXPECT_EQ(i[0].linea, 42);
    EXPECT_EQ(i[1].detalle, "3");
    EXPECT_EQ(i[2].tipo, RVASSERT_DEFAULT);
    EXPECT_EQ(i[2].condicion, "");
    EXPECT_EQ(i[3].condicion_u, u"Paleta sin color");
    EXPECT_EQ(i[3].condicion, "Paleta sin color");
    EXPECT_EQ(i[3].flag, 1);
    EXPECT_EQ(i[4].tipo, RVASSERT_AVISO_USUARIO);
}

TEST(Asserts, CapturesNestAndRestore)
{
    CapturaInformes fuera;
    {
        CapturaInformes dentro;
        error_interno("a", "t", 1, 0);
        EXPECT_EQ(dentro.cuenta(), 1u);
    }
    error_interno("b", "t", 2, 0);
    ASSERT_EQ(fuera.cuenta(), 1u);
    EXPECT_EQ(fuera.informes()[0].condicion, "b");
}

TEST(Memory, TransferClearsTheOwnerAndParameterBlocksReadBack)
{
    CapturaInformes captura;
    void* p = ravospy_nousar_malloc(16);
    // p keeps the address once the transfer has cleared owner; the block is freed through it
    // below.
    void* owner = p;
    EXPECT_EQ(ravospy_nousar_asigna_doble_puntero(&owner), p);
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(ravospy_nousar_asigna_doble_puntero_no_null(&owner), nullptr);
    EXPECT_TRUE(captura.contiene("(*owner) != NULL"));
    ravospy_nousar_free_pp(&p, 16);
    EXPECT_EQ(p, nullptr);
    ravospy_nousar_free_pp(&p, 16);  // a second free of a cleared owner does nothing

    int x = 5;
    // Two values, each preceded by its size in bytes: 8 for the pointer, 4 for the u32.
    bloque_parametros* b = ravospy_parametro(2, (u32)8, (void*)&x, (u32)4, (u32)77);
    EXPECT_EQ(ravospy_parametro_puntero(b, 0), &x);
    EXPECT_EQ(ravospy_parametro_ulong(b, 1), 77u);
    EXPECT_EQ(reinterpret_cast<u64*>(b)[0], reinterpret_cast<uintptr_t>(&x));  // value i at byte 8*i
    captura.limpia();
    // Indexes 0 and 1 exist; 2 is one past the end and gives 0 plus a report.
    EXPECT_EQ(ravospy_parametro_ulong(b, 2), 0u);
    EXPECT_TRUE(captura.contiene("i < n"));
    ravospy_libera_parametros(&b);
    EXPECT_EQ(b, nullptr);
}
