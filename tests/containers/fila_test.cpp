/*
 * Checks a row of untyped pointers through the fil_ calls: positions counted from 1, insertion and
 * removal, the two searches, copying, emptying and freeing, and the check for null elements. Most
 * tests build their row through the Fila guard and compare its whole content as a vector of
 * addresses, so identity is what counts. A CapturaInformes in scope collects the reports made
 * meanwhile, and tests look there for the text of the failed condition.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "captura.h"
#include "fila.h"

namespace {

int A = 1, B = 2, C = 3, D = 4;

// A row of the given pointers, freed at the end of the test.
struct Fila {
    PunteroConTipo f = fil_nuevafilacontipo();
    explicit Fila(std::vector<void*> elementos = {})
    {
        for (void* e : elementos)
            fil_setfilaelemcontipo(f, e);
    }
    // Releases the row alone; elements a test allocated have to be destroyed separately.
    ~Fila() { fil_liberafilacontipo(&f); }
    // Copying is off because two guards holding the same f would both free it.
    Fila(const Fila&) = delete;
    Fila& operator=(const Fila&) = delete;
    std::vector<void*> elementos() const
    {
        std::vector<void*> v;
        for (i32 n = 1; n <= fil_componentes(f); ++n)
            v.push_back(fil_getfilaelemcontipo(f, n));
        return v;
    }
};

// Reads both pointers unchecked. In the search test, reaching the 3 at position 3 means passing
// the null at position 2, so it relies on the search not handing null elements to this condition.
bool_t es_igual(const void* elemento, const void* clave)
{
    return *static_cast<const int*>(elemento) == *static_cast<const int*>(clave) ? CIERTO : FALSO;
}

// Keeps its value between tests, so a test that reads it sets it to 0 first.
int destruidos = 0;
void destruye_int(void** p)
{
    ++destruidos;
    delete static_cast<int*>(*p);
    *p = nullptr;
}

// Each copy is a separate allocation that the holder must delete; destruye_int is its counterpart.
void* copia_int(const void* p)
{
    return new int(*static_cast<const int*>(p));
}

}  // namespace

TEST(FilaPosiciones, PositionsCountFromOne)
{
    CapturaInformes captura;
    Fila fila({&A, &B, &C});
    EXPECT_EQ(fil_componentes(fila.f), 3);
    EXPECT_EQ(fil_getfilaelemcontipo(fila.f, 1), &A);
    EXPECT_EQ(fil_getfilaelemcontipo(fila.f, 3), &C);

    fil_setelemcontipo(fila.f, 2, &D);
    EXPECT_EQ(fila.elementos(), (std::vector<void*>{&A, &D, &C}));
    fil_insertaelemcontipo(fila.f, 1, &B);
    EXPECT_EQ(fila.elementos(), (std::vector<void*>{&B, &A, &D, &C}));
    fil_insertaelemcontipo(fila.f, 5, &B);  // after the last: appends
    EXPECT_EQ(fila.elementos(), (std::vector<void*>{&B, &A, &D, &C, &B}));
    fil_eliminaelem(fila.f, 1);
    // The first removal has already moved the rest down, so the trailing B of the five-element row
    // is now at 4.
    fil_eliminaelem(fila.f, 4);
    EXPECT_EQ(fila.elementos(), (std::vector<void*>{&A, &D, &C}));
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(FilaPosiciones, PositionsOutsideTheRowAreReportedAndTouchNothing)
{
    Fila fila({&A, &B});
    struct Caso {
        std::function<void()> operacion;
        const char* informe;
    };
    void* leido = &D;
    // With 2 elements, position 3 is refused for reading, setting and removing, but inserting
    // accepts it as the place after the last and refuses from 4.
    const Caso casos[] = {
        {[&] { leido = fil_getfilaelemcontipo(fila.f, 0); }, "n > 0"},
        {[&] { leido = fil_getfilaelemcontipo(fila.f, -1); }, "n > 0"},
        {[&] { leido = fil_getfilaelemcontipo(fila.f, 3); }, "n <= fil_componentes(fila)"},
        {[&] { leido = fil_getfilaelemcontipo(fila.f, 2147483647); }, "n <= fil_componentes(fila)"},
        {[&] { fil_setelemcontipo(fila.f, 0, &C); }, "n > 0"},
        {[&] { fil_setelemcontipo(fila.f, 3, &C); }, "n <= fil_componentes(fila)"},
        {[&] { fil_insertaelemcontipo(fila.f, 0, &C); }, "n > 0"},
        {[&] { fil_insertaelemcontipo(fila.f, 4, &C); }, "n <= fil_componentes(fila) + 1"},
        {[&] { fil_eliminaelem(fila.f, 0); }, "n > 0"},
        {[&] { fil_eliminaelem(fila.f, 3); }, "n <= fil_componentes(fila)"},
        {[&] { leido = fil_getfilaelemcontipo(nullptr, 1); }, "(fila) != NULL"},
        {[&] { fil_setelemcontipo(nullptr, 1, &C); }, "(fila) != NULL"},
        {[&] { fil_setfilaelemcontipo(nullptr, &C); }, "(fila) != NULL"},
        {[&] { fil_vaciafilacontipo(nullptr, nullptr); }, "(fila) != NULL"},
    };
    for (const auto& c : casos) {
        CapturaInformes captura;
        // D isn't in the row, so a refused read that handed back A or B would be noticed below.
        leido = &D;
        c.operacion();
        // Stops the test on a wrong count, because informes()[0] needs an entry to exist.
        ASSERT_EQ(captura.cuenta(), 1u) << c.informe << "\n" << captura.resumen();
        EXPECT_EQ(captura.informes()[0].condicion, c.informe);
        EXPECT_EQ(captura.informes()[0].etiqueta, "fila.c (TOLVANO2.DLL)");
        EXPECT_TRUE(leido == &D || leido == nullptr);
        EXPECT_EQ(fila.elementos(), (std::vector<void*>{&A, &B}));
    }
}

TEST(FilaBusqueda, SearchesGivePositionsOrZero)
{
    CapturaInformes captura;
    int uno = 1, tres = 3, siete = 7;
    // A stands at 1 and 4, so an answer of 1 shows that the first match wins.
    Fila fila({&A, nullptr, &C, &A});
    EXPECT_EQ(fil_buscaelemcontipo(fila.f, es_igual, &uno), 1);
    EXPECT_EQ(fil_buscaelemcontipo(fila.f, es_igual, &tres), 3);
    EXPECT_EQ(fil_buscaelemcontipo(fila.f, es_igual, &siete), 0);
    EXPECT_EQ(fil_buscapunterocontipo(fila.f, &A), 1);
    EXPECT_EQ(fil_buscapunterocontipo(fila.f, &C), 3);
    EXPECT_EQ(fil_buscapunterocontipo(fila.f, nullptr), 2);
    EXPECT_EQ(fil_buscapunterocontipo(fila.f, &D), 0);
    EXPECT_EQ(fil_buscaelemcontipo(nullptr, es_igual, &uno), 0);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();

    EXPECT_EQ(fil_buscaelemcontipo(fila.f, nullptr, &uno), 0);
    EXPECT_TRUE(captura.contiene("(condicion) != NULL"));
    captura.limpia();
    // The search by pointer reports a null row, while the search by condition above answers 0
    // silently.
    EXPECT_EQ(fil_buscapunterocontipo(nullptr, &D), 0);
    ASSERT_EQ(captura.cuenta(), 1u) << captura.resumen();
    EXPECT_EQ(captura.informes()[0].condicion, "(fila) != NULL");
}

TEST(FilaConjunto, NullRowsAreEmptyWithoutReport)
{
    CapturaInformes captura;
    EXPECT_EQ(fil_componentes(nullptr), 0);
    EXPECT_EQ(fil_copiafiladatoscontipo(nullptr, copia_int), nullptr);
    PunteroConTipo nula = nullptr;
    fil_liberafilacontipo(&nula);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
    fil_liberafilacontipo(nullptr);
    EXPECT_TRUE(captura.contiene("(fila) != NULL"));
}

TEST(FilaConjunto, CopyEmptyAndFreeLeaveElementsToTheirOwners)
{
    CapturaInformes captura;
    // The guard won't free these two ints; destruye_int does so further down.
    Fila fila({new int(5), new int(6)});
    PunteroConTipo copia = fil_copiafiladatoscontipo(fila.f, copia_int);
    ASSERT_EQ(fil_componentes(copia), 2);
    EXPECT_NE(fil_getfilaelemcontipo(copia, 1), fil_getfilaelemcontipo(fila.f, 1));
    EXPECT_EQ(*static_cast<int*>(fil_getfilaelemcontipo(copia, 2)), 6);

    destruidos = 0;
    fil_vaciafilacontipo(copia, destruye_int);
    EXPECT_EQ(destruidos, 2);
    EXPECT_EQ(fil_componentes(copia), 0);
    fil_liberafilacontipo(&copia);
    EXPECT_EQ(copia, nullptr);

    // Freeing a row leaves its elements alone: they are still readable here.
    PunteroConTipo vista = fil_nuevafilacontipo();
    fil_setfilaelemcontipo(vista, fil_getfilaelemcontipo(fila.f, 1));
    fil_liberafilacontipo(&vista);
    EXPECT_EQ(*static_cast<int*>(fil_getfilaelemcontipo(fila.f, 1)), 5);
    fil_vaciafilacontipo(fila.f, destruye_int);
    // The counter still holds the 2 from the copy, so the two originals bring it to 4.
    EXPECT_EQ(destruidos, 4);
    EXPECT_EQ(fil_copiafiladatoscontipo(fila.f, nullptr), nullptr);
    EXPECT_TRUE(captura.contiene("(copiador) != NULL"));
}

TEST(FilaConjunto, VerifyReportsEachNullPosition)
{
    Fila fila({&A, nullptr, &B, nullptr});
    struct Caso {
        i32 n;
        size_t nulos;
        bool demasiados;
    };
    // The nulls are at 2 and 4, and n says how many positions are checked: 2 meets one null, 4
    // meets both, and 9 reports the excess yet still finds both. 0 and -3 check nothing.
    const Caso casos[] = {{0, 0, false}, {1, 0, false}, {2, 1, false}, {4, 2, false}, {9, 2, true}, {-3, 0, false}};
    for (const auto& c : casos) {
        CapturaInformes captura;
        fil_verificaElemsNoNullConTipo(fila.f, c.n);
        EXPECT_EQ(captura.cuenta("fil_getfilaelemcontipo(fila, i) != NULL"), c.nulos) << c.n;
        EXPECT_EQ(captura.contiene("n <= fil_componentes(fila)"), c.demasiados) << c.n;
    }
    CapturaInformes captura;
    fil_verificaElemsNoNullConTipo(nullptr, 1);
    EXPECT_TRUE(captura.contiene("fila != NULL"));
}
