// Persistent answers: u16 values by 8-bit key in a key/value file that is
// replaced whole on every write.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "captura.h"
#include "directorio_prueba.h"
#include "entorno_prueba.h"
#include "tolvawin.h"

namespace {

// Each test works on a file in its own directory. The place the module uses is state it keeps
// between calls, not a handle passed to them, so TearDown gives it a null to return to the default
// place; without that, the next test would start with this one's path.
class Gesaviso : public ::testing::Test {
protected:
    void SetUp() override { pon(dir_.fichero("conf/avisos.txt")); }
    void TearDown() override { gesaviso_pon_fichero(nullptr); }
    // Keeps the path in bytes for the direct reads of the file and hands the module the same path
    // as UTF-16.
    void pon(const std::string& ruta)
    {
        ruta_ = ruta;
        const std::u16string u = DirectorioPrueba::u16(ruta);
        gesaviso_pon_fichero(u.c_str());
    }
    // A value of 0 is ambiguous by itself: it is also what a missing key or a refused one gives.
    // The usable flag is what tells the last case apart.
    static u16 lee(const char* clave, u16* usable = nullptr)
    {
        return gesaviso_dame_valor_de_no_volver_a_mostrar(clave, usable);
    }
    DirectorioPrueba dir_;
    std::string ruta_;
};

TEST_F(Gesaviso, ValuesRoundTripAndLaterWritesReplaceThem)
{
    u16 usable = FALSO;
    EXPECT_EQ(lee("aviso", &usable), 0) << "a missing file holds nothing";
    EXPECT_EQ(usable, CIERTO);
    EXPECT_EQ(gesaviso_graba_valor_de_no_volver_a_mostrar("aviso", 1), CIERTO);
    EXPECT_EQ(gesaviso_graba_valor_de_no_volver_a_mostrar("aviso_respuesta", 65535), CIERTO);
    // The literal is split because a hexadecimal escape takes every hex digit that follows:
    // unsplit, the 'a' would become part of the escape.
    EXPECT_EQ(gesaviso_graba_valor_de_no_volver_a_mostrar("Se\xF1" "al", 7), CIERTO);
    EXPECT_EQ(lee("aviso"), 1);
    EXPECT_EQ(lee("aviso_respuesta"), 65535);
    EXPECT_EQ(lee("Se\xF1" "al"), 7);
    EXPECT_EQ(gesaviso_graba_valor_de_no_volver_a_mostrar("aviso", 0), CIERTO);
    EXPECT_EQ(lee("aviso"), 0);
    EXPECT_EQ(lee("AVISO"), 0) << "keys keep their case";
    // The file comes out ordered by the bytes of the keys, not by the time of writing: 'S' (0x53)
    // goes before 'a' (0x61), and "aviso" before the longer key it begins.
    EXPECT_EQ(DirectorioPrueba::lee_texto(ruta_), "Se\xF1" "al=7\naviso=0\naviso_respuesta=65535\n");
    // Only the file and its lock file are left in its folder: the replacement went through a renamed new file.
    std::vector<std::string> ficheros;
    for (const auto& e : std::filesystem::directory_iterator(dir_.fichero("conf")))
        if (e.is_regular_file())
            ficheros.push_back(e.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted before they are compared.
    std::sort(ficheros.begin(), ficheros.end());
    EXPECT_EQ(ficheros, (std::vector<std::string>{"avisos.txt", "avisos.txt.lock"}));
}

TEST_F(Gesaviso, DamagedLinesAreDroppedAndTheRestKept)
{
    // The test writes the file itself before any answer is saved, so the folder must be made here.
    std::filesystem::create_directories(dir_.fichero("conf"));
    // Two good lines stand among the bad ones: no equals sign, an empty key, letters for a value,
    // 70000 (above the 65535 a u16 holds) and an empty value. Binary mode keeps the \r\n of the
    // first line, and the last one has no line end.
    std::ofstream(ruta_, std::ios::binary) << "bueno=3\r\nsin igual\n=5\nmalo=abc\ngrande=70000\nvacio=\notro=2";
    EXPECT_EQ(lee("bueno"), 3);
    EXPECT_EQ(lee("otro"), 2);
    EXPECT_EQ(lee("malo"), 0);
    EXPECT_EQ(lee("grande"), 0);
    // Reading only skips the bad lines; it is this write that removes them from the file, since
    // the whole content is written anew, with plain \n and in key order.
    EXPECT_EQ(gesaviso_graba_valor_de_no_volver_a_mostrar("nuevo", 1), CIERTO);
    EXPECT_EQ(DirectorioPrueba::lee_texto(ruta_), "bueno=3\nnuevo=1\notro=2\n");
}

TEST_F(Gesaviso, UnusableKeysAndPlacesAreRefusedWithoutTouchingTheFile)
{
    ASSERT_EQ(gesaviso_graba_valor_de_no_volver_a_mostrar("a", 1), CIERTO);
    const std::string antes = DirectorioPrueba::lee_texto(ruta_);
    // One byte above the 255 a key may have.
    const std::string larga(256, 'k');
    const std::string larga_con_respuesta = larga + "_respuesta";
    CapturaInformes captura;
    for (const char* clave : {"", "con=igual", "con\rretorno", "con\nsalto", larga.c_str(),
                              larga_con_respuesta.c_str()}) {
        // Starts at the opposite of the expected answer, so a call that left it unwritten would
        // fail the test.
        u16 usable = CIERTO;
        EXPECT_EQ(lee(clave, &usable), 0);
        EXPECT_EQ(usable, FALSO) << clave;
        EXPECT_EQ(gesaviso_graba_valor_de_no_volver_a_mostrar(clave, 1), FALSO);
    }
    // Six keys, each one read and written, give six reports and not twelve: only one call of each
    // pair reports a malformed key. A null key, below, is reported by both.
    EXPECT_EQ(captura.cuenta("clave de aviso valida"), 6u) << captura.resumen();
    EXPECT_EQ(DirectorioPrueba::lee_texto(ruta_), antes);

    u16 usable = CIERTO;
    EXPECT_EQ(lee(nullptr, &usable), 0);
    EXPECT_EQ(usable, FALSO);
    EXPECT_EQ(gesaviso_graba_valor_de_no_volver_a_mostrar(nullptr, 1), FALSO);
    EXPECT_EQ(captura.cuenta("(clave) != NULL"), 2u);

    // A place that is a directory cannot be read: every key is unusable there.
    pon(dir_.fichero("conf"));
    // The folder exists because the first write of this test created it.
    EXPECT_EQ(lee("a", &usable), 0);
    EXPECT_EQ(usable, FALSO);
    EXPECT_EQ(gesaviso_graba_valor_de_no_volver_a_mostrar("a", 1), FALSO);
    EXPECT_EQ(captura.cuenta("fichero de avisos grabado"), 1u) << captura.resumen();
}

// A key of up to 255 bytes keeps its answer under "<key>_respuesta" like any
// other: the limit leaves room for the suffix.
TEST_F(Gesaviso, EveryUsableKeyHasAUsableAnswerKey)
{
    CapturaInformes captura;
    // The suffix has 10 bytes: 245 + 10 = 255 still fits the plain limit, while 246 + 10 = 256 is
    // the first answer key beyond it, and 255 + 10 = 265 the longest.
    for (size_t n : {1u, 245u, 246u, 250u, 255u}) {
        const std::string clave(n, 'p');
        const std::string respuesta = clave + "_respuesta";
        u16 usable = FALSO;
        EXPECT_EQ(gesaviso_graba_valor_de_no_volver_a_mostrar(clave.c_str(), 1), CIERTO) << n;
        EXPECT_EQ(gesaviso_graba_valor_de_no_volver_a_mostrar(respuesta.c_str(), 1), CIERTO) << n;
        EXPECT_EQ(lee(respuesta.c_str(), &usable), 1) << n;
        EXPECT_EQ(usable, CIERTO) << n;
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

std::string clave_de(int proceso, int k)
{
    char clave[32];
    std::snprintf(clave, sizeof clave, "p%d_k%d", proceso, k);
    return clave;
}

// No two pairs share a value while k stays below 100, so an answer stored under another's key
// would show: process 3, key 24 gives 324.
u16 valor_de(int proceso, int k) { return static_cast<u16>(proceso * 100 + k); }

// Processes answering at the same time: each read-change-write holds the
// lock, so every answer of every process is kept.
TEST_F(Gesaviso, ProcessesWritingAtOnceKeepEveryValue)
{
    constexpr int kProcesos = 4, kClaves = 25;
    std::vector<pid_t> hijos;
    for (int p = 0; p < kProcesos; ++p) {
        // The child leaves through _exit, so it never runs the fixture's teardown or destructors
        // on the directory it shares with the parent.
        const pid_t hijo = ::fork();
        if (hijo == 0) {
            bool bien = true;
            // The call stands before "&& bien" so that one failed write does not skip the ones
            // after it.
            for (int k = 0; k < kClaves; ++k)
                bien = gesaviso_graba_valor_de_no_volver_a_mostrar(clave_de(p, k).c_str(), valor_de(p, k)) && bien;
            ::_exit(bien ? 0 : 1);
        }
        hijos.push_back(hijo);
    }
    // Every child has ended before the first value is read back.
    for (pid_t hijo : hijos) {
        int estado = -1;
        ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
        EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
    }
    int guardados = 0;
    for (int p = 0; p < kProcesos; ++p)
        for (int k = 0; k < kClaves; ++k)
            guardados += lee(clave_de(p, k).c_str()) == valor_de(p, k) ? 1 : 0;
    EXPECT_EQ(guardados, kProcesos * kClaves);
}

TEST(GesavisoLugar, DefaultPlaceIsUnderTheUsersConfigurationDirectory)
{
    DirectorioPrueba dir;
    EntornoPrueba entorno;
    entorno.pon("XDG_CONFIG_HOME", dir.ruta().c_str());
    gesaviso_pon_fichero(nullptr);
    ASSERT_EQ(gesaviso_graba_valor_de_no_volver_a_mostrar("k", 4), CIERTO);
    EXPECT_EQ(DirectorioPrueba::lee_texto(dir.fichero("tolvano2/avisos.txt")), "k=4\n");
    // No new call sets the place here: the second write must land under HOME, so the default is
    // worked out again from the environment and not kept from the first write.
    entorno.quita("XDG_CONFIG_HOME");
    entorno.pon("HOME", dir.ruta().c_str());
    ASSERT_EQ(gesaviso_graba_valor_de_no_volver_a_mostrar("h", 5), CIERTO);
    EXPECT_EQ(DirectorioPrueba::lee_texto(dir.fichero(".config/tolvano2/avisos.txt")), "h=5\n");
}

}  // namespace
