// Persistent answers: u16 values by 8-bit key in a key/value file that is
// replaced whole on every write.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "captura.h"
#include "directorio_prueba.h"
#include "entorno_prueba.h"
#include "tolvawin.h"

namespace {

// Points the store at a file in a test folder. The file's own folder, conf, does not exist at
// first, so the first write has to create it.
class Gesaviso : public ::testing::Test {
protected:
    void SetUp() override { pon(dir_.fichero("conf/avisos.txt")); }
    // The place is process-wide; null puts the default back so that later tests do not write to
    // this fixture's path.
    void TearDown() override { gesaviso_pon_fichero(nullptr); }
    void pon(const std::string& ruta)
    {
        ruta_ = ruta;
        const std::u16string u = DirectorioPrueba::u16(ruta);
        gesaviso_pon_fichero(u.c_str());
    }
    // Returns the stored value, or 0 when there is none. Since 0 can also be a stored value,
    // usable is what tells an absent answer from a key or place that cannot work.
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
    // The literal is split because "a" is a hexadecimal digit and would otherwise be taken into
    // the \xF1 escape.
    EXPECT_EQ(gesaviso_graba_valor_de_no_volver_a_mostrar("Se\xF1" "al", 7), CIERTO);
    EXPECT_EQ(lee("aviso"), 1);
    EXPECT_EQ(lee("aviso_respuesta"), 65535);
    EXPECT_EQ(lee("Se\xF1" "al"), 7);
    EXPECT_EQ(gesaviso_graba_valor_de_no_volver_a_mostrar("aviso", 0), CIERTO);
    EXPECT_EQ(lee("aviso"), 0);
    EXPECT_EQ(lee("AVISO"), 0) << "keys keep their case";
    // Lines are ordered by the bytes of their keys, so the capital S comes before "aviso" although
    // it was written later. The second write of "aviso" replaced its line instead of adding
    // another, and the \xF1 byte is stored as it came.
    EXPECT_EQ(DirectorioPrueba::lee_texto(ruta_), "Se\xF1" "al=7\naviso=0\naviso_respuesta=65535\n");
    // Only the file itself is left in its folder: the replacement went through a renamed new file.
    size_t n = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir_.fichero("conf")))
        n += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(n, 1u);
}

TEST_F(Gesaviso, DamagedLinesAreDroppedAndTheRestKept)
{
    std::filesystem::create_directories(dir_.fichero("conf"));
    // Between the good lines are one without "=", one with an empty key, one that is not a number,
    // one above the u16 maximum of 65535 and one with no value. The first line ends in CR LF and
    // the last has no line end; both must still be read.
    std::ofstream(ruta_, std::ios::binary) << "bueno=3\r\nsin igual\n=5\nmalo=abc\ngrande=70000\nvacio=\notro=2";
    EXPECT_EQ(lee("bueno"), 3);
    EXPECT_EQ(lee("otro"), 2);
    EXPECT_EQ(lee("malo"), 0);
    EXPECT_EQ(lee("grande"), 0);
    EXPECT_EQ(gesaviso_graba_valor_de_no_volver_a_mostrar("nuevo", 1), CIERTO);
    // Reading leaves damaged lines alone, but a write saves just what could be read, so they are
    // gone from the file afterwards and line ends become plain LF.
    EXPECT_EQ(DirectorioPrueba::lee_texto(ruta_), "bueno=3\nnuevo=1\notro=2\n");
}

TEST_F(Gesaviso, UnusableKeysAndPlacesAreRefusedWithoutTouchingTheFile)
{
    ASSERT_EQ(gesaviso_graba_valor_de_no_volver_a_mostrar("a", 1), CIERTO);
    const std::string antes = DirectorioPrueba::lee_texto(ruta_);
    const std::string larga(256, 'k');
    // An "=" or a line break inside a key would split its line wrongly when read back. The empty
    // key and the one of 256 characters are refused as well.
    for (const char* clave : {"", "con=igual", "con\rretorno", "con\nsalto", larga.c_str()}) {
        // Starts true so that the check below proves the call cleared it.
        u16 usable = CIERTO;
        EXPECT_EQ(lee(clave, &usable), 0);
        EXPECT_EQ(usable, FALSO) << clave;
        EXPECT_EQ(gesaviso_graba_valor_de_no_volver_a_mostrar(clave, 1), FALSO);
    }
    EXPECT_EQ(DirectorioPrueba::lee_texto(ruta_), antes);

    CapturaInformes captura;
    u16 usable = CIERTO;
    EXPECT_EQ(lee(nullptr, &usable), 0);
    EXPECT_EQ(usable, FALSO);
    EXPECT_EQ(gesaviso_graba_valor_de_no_volver_a_mostrar(nullptr, 1), FALSO);
    // One report from the read and one from the write.
    EXPECT_EQ(captura.cuenta("(clave) != NULL"), 2u);

    // A place that is a directory cannot be read: every key is unusable there.
    pon(dir_.fichero("conf"));
    EXPECT_EQ(lee("a", &usable), 0);
    EXPECT_EQ(usable, FALSO);
    EXPECT_EQ(gesaviso_graba_valor_de_no_volver_a_mostrar("a", 1), FALSO);
}

TEST(GesavisoLugar, DefaultPlaceIsUnderTheUsersConfigurationDirectory)
{
    DirectorioPrueba dir;
    EntornoPrueba entorno;
    entorno.pon("XDG_CONFIG_HOME", dir.ruta().c_str());
    // Null selects the default place, which is worked out again at each use: the write after the
    // environment changes goes to the HOME folder without another call here. XDG_CONFIG_HOME is
    // used directly, while HOME gets .config added.
    gesaviso_pon_fichero(nullptr);
    ASSERT_EQ(gesaviso_graba_valor_de_no_volver_a_mostrar("k", 4), CIERTO);
    EXPECT_EQ(DirectorioPrueba::lee_texto(dir.fichero("tolvano2/avisos.txt")), "k=4\n");
    entorno.quita("XDG_CONFIG_HOME");
    entorno.pon("HOME", dir.ruta().c_str());
    ASSERT_EQ(gesaviso_graba_valor_de_no_volver_a_mostrar("h", 5), CIERTO);
    EXPECT_EQ(DirectorioPrueba::lee_texto(dir.fichero(".config/tolvano2/avisos.txt")), "h=5\n");
}

}  // namespace
