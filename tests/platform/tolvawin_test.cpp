// Services of the Windows helper layer stood in for on Linux.
#include <gtest/gtest.h>

#include <string>

#include "captura.h"
#include "directorio_prueba.h"
#include "entorno_prueba.h"
#include "listvec.h"
#include "rutas_prueba.h"
#include "tolvawin.h"

namespace {

// The trash directory is a setting of the helper layer itself, not of the fixture, so TearDown
// sets it back to null and the next test does not inherit a path under this test's dir.
class Papelera : public ::testing::Test {
protected:
    DirectorioPrueba dir;
    void SetUp() override { shellop_pon_directorio_papelera(dir.fichero_u("Trash").c_str()); }
    void TearDown() override { shellop_pon_directorio_papelera(nullptr); }
    // The answer is kept in a local so that the path list can be destroyed before returning; the
    // null first argument is the same in each call made here.
    bool_t envia(const std::vector<std::string>& rutas)
    {
        CADENA_u a = arr_CreaCADENA_u(0);
        for (const auto& r : rutas)
            arr_AppendCADENA_u(a, DirectorioPrueba::u16(r).c_str());
        const bool_t r = shellop_enviar_ficheros_a_papelera_reciclaje(nullptr, a);
        arr_DestruyeCADENA_u(&a);
        return r;
    }
};

TEST_F(Papelera, ElFicheroPasaAFilesConSuRegistroEnInfo)
{
    planta(dir.fichero("obra/un fichero%.txt"), "contenido");
    EXPECT_EQ(envia({dir.fichero("obra/un fichero%.txt")}), CIERTO);
    EXPECT_FALSE(existe(dir.fichero("obra/un fichero%.txt")));
    EXPECT_EQ(DirectorioPrueba::lee_texto(dir.fichero("Trash/files/un fichero%.txt")), "contenido");
    const std::string info = DirectorioPrueba::lee_texto(dir.fichero("Trash/info/un fichero%.txt.trashinfo"));
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // check.
    EXPECT_EQ(info.rfind("[Trash Info]\nPath=", 0), 0u) << info;
    // The record holds the path percent-encoded, a space as %20 and the percent sign itself as
    // %25, while the file under files/ keeps its plain name.
    EXPECT_NE(info.find("/obra/un%20fichero%25.txt\n"), std::string::npos) << info;
    EXPECT_NE(info.find("\nDeletionDate="), std::string::npos) << info;
}

TEST_F(Papelera, UnNombreYaUsadoTomaOtroSinPisarElAnterior)
{
    planta(dir.fichero("a/f.txt"), "uno");
    planta(dir.fichero("b/f.txt"), "dos");
    // The second path is written with a backslash and must still reach b/f.txt.
    EXPECT_EQ(envia({dir.fichero("a/f.txt"), dir.fichero("b\\f.txt")}), CIERTO);
    EXPECT_EQ(DirectorioPrueba::lee_texto(dir.fichero("Trash/files/f.txt")), "uno");
    // The number goes after the whole name, extension included, and the record takes the same new
    // name: f.txt.2 pairs with f.txt.2.trashinfo.
    EXPECT_EQ(DirectorioPrueba::lee_texto(dir.fichero("Trash/files/f.txt.2")), "dos");
    EXPECT_TRUE(existe(dir.fichero("Trash/info/f.txt.2.trashinfo")));
}

// Without an absolute home there is no Trash: the file stays where it was.
TEST_F(Papelera, SinCasaAbsolutaNoHayPapelera)
{
    EntornoPrueba entorno;
    entorno.quita("XDG_DATA_HOME");
    // Drops the directory that SetUp set, so that the search falls back on the environment, where
    // only HOME is left to vary.
    shellop_pon_directorio_papelera(nullptr);
    planta(dir.fichero("f.txt"), "sigue");
    for (const char* casa : std::initializer_list<const char*>{"", "relativa", nullptr}) {
        if (casa != nullptr)
            entorno.pon("HOME", casa);
        else
            entorno.quita("HOME");
        EXPECT_EQ(envia({dir.fichero("f.txt")}), FALSO) << (casa ? casa : "-");
        EXPECT_EQ(DirectorioPrueba::lee_texto(dir.fichero("f.txt")), "sigue");
    }
    // A relative home must not leave a directory behind in the working directory.
    EXPECT_FALSE(existe("relativa"));
}

TEST_F(Papelera, LoQueNoExisteSeSaltaYSeContestaFalso)
{
    planta(dir.fichero("f.txt"));
    CapturaInformes captura;
    // The missing path comes first to show that it does not stop the one after it: f.txt is moved,
    // yet the answer for the whole list is FALSO.
    EXPECT_EQ(envia({dir.fichero("no_existe"), dir.fichero("f.txt")}), FALSO);
    EXPECT_FALSE(existe(dir.fichero("f.txt")));
    EXPECT_FALSE(existe(dir.fichero("Trash/info/no_existe.trashinfo")));
    EXPECT_TRUE(captura.vacia());
    EXPECT_EQ(shellop_enviar_ficheros_a_papelera_reciclaje(nullptr, nullptr), FALSO);
    // A null list is reported as a caller's error, unlike a missing file, which changes only the
    // answer.
    EXPECT_EQ(captura.cuenta("(rutas) != NULL"), 1u);
}

}  // namespace
