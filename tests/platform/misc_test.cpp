// At-exit registrations, environment flags and the sorted code array.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "captura.h"
#include "envflags.h"
#include "exitlist.h"
#include "ravomem.h"
#include "sortvec.h"

namespace {

// ---- At exit ----

// Prints the text held in slot 0 of its block, so the parent sees the order.
void imprime(void* dato)
{
    // The cast holds only for a block made by ravospy_parametro with a char pointer in slot 0, so
    // imprime must not be registered with other data.
    auto* bloque = static_cast<bloque_parametros*>(dato);
    std::fprintf(stderr, "[%s]", static_cast<const char*>(ravospy_parametro_puntero(bloque, 0)));
}

// Registered with a null block, to show that the null reaches the handler unchanged; a block made
// on the way would print "con dato" and break the match.
void imprime_sin_dato(void* dato)
{
    std::fprintf(stderr, "[%s]", dato == nullptr ? "sin dato" : "con dato");
}

// Runs while the exit handlers are already being called and adds one more, which must still be
// run.
void registra_otro(void*)
{
    std::fprintf(stderr, "[registra]");
    nousar_atexit_anade(imprime, ravospy_parametro(1, (u32)8, (void*)"tardio"), "prueba.c", 3);
}

// The callers pass string literals, which live until the process ends, so the text is still there
// when the handlers run at exit.
bloque_parametros* con_texto(const char* texto)
{
    return ravospy_parametro(1, (u32)8, (void*)texto);
}

TEST(AtExitDeathTest, HandlersRunInReverseOrderWithTheirBlocks)
{
    // EXPECT_EXIT runs the block in a child process, so std::exit ends the child alone. The
    // pattern is matched against the child's stderr, which is why the handlers print there.
    EXPECT_EXIT(
        {
            nousar_atexit_anade(imprime, con_texto("primero"), "prueba.c", 1);
            nousar_atexit_anade(imprime_sin_dato, nullptr, "prueba.c", 2);
            nousar_atexit_anade(imprime, con_texto("tercero"), "prueba.c", 3);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "\\[tercero\\]\\[sin dato\\]\\[primero\\]");
}

// The older handler "viejo" is still waiting when registra_otro adds "tardio", and the newest goes
// first. The exit code 3 also shows that running handlers does not change the status.
TEST(AtExitDeathTest, AHandlerRegisteredDuringExitRunsBeforeOlderOnes)
{
    EXPECT_EXIT(
        {
            nousar_atexit_anade(imprime, con_texto("viejo"), "prueba.c", 1);
            nousar_atexit_anade(registra_otro, nullptr, "prueba.c", 2);
            std::exit(3);
        },
        ::testing::ExitedWithCode(3), "\\[registra\\]\\[tardio\\]\\[viejo\\]");
}

TEST(AtExit, ANullHandlerIsReportedWithTheCallersTagAndItsBlockFreed)
{
    CapturaInformes captura;
    nousar_atexit_anade(nullptr, con_texto("huerfano"), "magnites.c (TOLVANO2.DLL)", 77);  // ASan: no leak
    // An ASSERT, because informes()[0] below needs at least one report.
    ASSERT_EQ(captura.cuenta(), 1u);
    EXPECT_EQ(captura.informes()[0].condicion, "(manejador) != NULL");
    EXPECT_EQ(captura.informes()[0].etiqueta, "magnites.c (TOLVANO2.DLL)");
    EXPECT_EQ(captura.informes()[0].linea, 77);
}

// ---- Environment ----

class Entorno : public ::testing::Test {
protected:
    // The environment belongs to the whole process; without this, a value set here would leak into
    // the tests that run later.
    void TearDown() override
    {
        for (const char* v : {"RV_PRUEBA_FLAG", "DEPURAR_CREACDS"})
            unsetenv(v);
    }
};

TEST_F(Entorno, SetButEmptyCountsAsSet)
{
    struct Caso {
        const char* valor;  // NULL: unset
        bool_t definida;
    };
    for (const Caso& c : {Caso{nullptr, FALSO}, Caso{"", CIERTO}, Caso{"0", CIERTO}, Caso{"si", CIERTO}}) {
        if (c.valor != nullptr) {
            // The last argument 1 overwrites the value left by the previous case.
            setenv("RV_PRUEBA_FLAG", c.valor, 1);
            setenv("DEPURAR_CREACDS", c.valor, 1);
        } else {
            unsetenv("RV_PRUEBA_FLAG");
            unsetenv("DEPURAR_CREACDS");
        }
        // The quotes tell an empty value from an unset one in a failure message.
        std::string nombre = c.valor != nullptr ? std::string("\"") + c.valor + "\"" : "unset";
        EXPECT_EQ(env_esta_definida("RV_PRUEBA_FLAG"), c.definida) << nombre;
        EXPECT_EQ(env_esta_definido_DEPURAR_CREACDS(), c.definida) << nombre;
        const char* v = env_valor("RV_PRUEBA_FLAG");
        // An unset variable gives null while one set to nothing gives "", so callers can tell the
        // two apart.
        if (c.valor == nullptr)
            EXPECT_EQ(v, nullptr);
        else
            EXPECT_STREQ(v, c.valor);
    }
}

TEST_F(Entorno, BadNamesAreReported)
{
    CapturaInformes captura;
    EXPECT_EQ(env_esta_definida(nullptr), FALSO);
    EXPECT_EQ(env_valor(""), nullptr);
    // One report for each bad call, in call order: first the null name, then the empty one.
    ASSERT_EQ(captura.cuenta(), 2u);
    EXPECT_EQ(captura.informes()[0].condicion, "(nombre) != NULL");
    EXPECT_EQ(captura.informes()[1].condicion, "nombre[0] != '\\0'");
}

// "A=B" is no variable: it never answers with the value of A.
TEST_F(Entorno, NamesHoldingAnEqualSignAreRefused)
{
    // The environment entry now reads "RV_PRUEBA_FLAG=B=valor". A lookup that just matched
    // "RV_PRUEBA_FLAG=B" followed by '=' would answer "valor".
    setenv("RV_PRUEBA_FLAG", "B=valor", 1);
    CapturaInformes captura;
    EXPECT_EQ(env_esta_definida("RV_PRUEBA_FLAG=B"), FALSO);
    EXPECT_EQ(env_valor("RV_PRUEBA_FLAG=B"), nullptr);
    EXPECT_EQ(env_valor("="), nullptr);
    EXPECT_EQ(captura.cuenta("strchr(nombre, '=') == NULL"), 3u) << captura.resumen();
    // The rule is for names: an '=' inside the value comes back untouched.
    EXPECT_STREQ(env_valor("RV_PRUEBA_FLAG"), "B=valor");
}

// ---- Sorted codes ----

std::vector<std::string> codigos(const acadorde_t* a)
{
    // Copies the codes into strings, so the comparison is by content and in array order.
    std::vector<std::string> v;
    for (u32 i = 0; i < acadorde_numelems(a); ++i)
        v.push_back(acadorde_get(a, i));
    return v;
}

TEST(SortedCodes, KeptInByteOrderWithDuplicates)
{
    struct Caso {
        std::vector<const char*> entrada;
        std::vector<std::string> ordenados;
    };
    const Caso casos[] = {
        {{}, {}},
        {{"B", "A", "C"}, {"A", "B", "C"}},
        {{"AB", "A", "ABC", ""}, {"", "A", "AB", "ABC"}},  // a prefix sorts first
        {{"b", "B", "a", "A"}, {"A", "B", "a", "b"}},      // with case: capitals first
        {{"E05", "E01", "E05", "E03"}, {"E01", "E03", "E05", "E05"}},
        {{"\x80uro", "zeta"}, {"zeta", "\x80uro"}},  // bytes compare unsigned
    };
    for (const auto& c : casos) {
        acadorde_t* a = acadorde_crea();
        for (const char* e : c.entrada)
            acadorde_anade(a, e);
        EXPECT_EQ(codigos(a), c.ordenados);
        acadorde_destruye(&a);
        EXPECT_EQ(a, nullptr);
    }
}

TEST(SortedCodes, StoredCodesAreCopiesAndBadInputIsReported)
{
    acadorde_t* a = acadorde_crea();
    char codigo[] = "X1";
    acadorde_anade(a, codigo);
    // Changes the caller's buffer after the insertion; an array that kept the pointer would now
    // show "Y1".
    codigo[0] = 'Y';
    EXPECT_EQ(codigos(a), (std::vector<std::string>{"X1"}));

    CapturaInformes captura;
    // With one element stored, index 1 is the first one out of range.
    EXPECT_EQ(acadorde_get(a, 1), nullptr);
    acadorde_anade(a, nullptr);
    acadorde_anade(nullptr, "Z");
    EXPECT_EQ(acadorde_get(nullptr, 0), nullptr);
    EXPECT_EQ(acadorde_numelems(nullptr), 0u);
    std::vector<std::string> condiciones;
    for (const auto& i : captura.informes())
        condiciones.push_back(i.condicion);
    // Five bad calls but four reports: asking a null array for its element count gives 0 quietly.
    EXPECT_EQ(condiciones, (std::vector<std::string>{"indice < num_elems", "(codigo) != NULL", "(array) != NULL",
                                                     "(array) != NULL"}));
    EXPECT_EQ(acadorde_numelems(a), 1u);
    acadorde_destruye(&a);
    // The first call set the pointer to null, so the second has nothing to free.
    acadorde_destruye(&a);
}

}  // namespace
