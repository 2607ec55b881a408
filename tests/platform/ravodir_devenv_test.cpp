// The base-layer operations of the development environment: 8-bit path
// checks, extension comparison, the Wine question, translation masks and
// the current date texts.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "captura.h"
#include "directorio_prueba.h"
#include "entorno_prueba.h"
#include "ravodir.h"
#include "ravomsgs.h"
#include "ravostr.h"
#include "rutas_prueba.h"
#include "tolvano.h"

namespace {

// The same text can be valid as a directory and not as a file: "c:\fuentes\" passes with
// directorio CIERTO and fails with FALSO, because a file path may not end in a separator. A colon
// is accepted after a drive letter alone, so "c:x:y" and "1:\x" fail.
TEST(RavodirDevenv, PathValidity)
{
    struct Caso {
        const char* ruta;
        bool_t directorio;
        bool_t valido;
    } casos[] = {
        {"c:\\fuentes\\x", FALSO, CIERTO},   {"/tmp/x", FALSO, CIERTO},       {"\\\\servidor\\recurso", FALSO, CIERTO},
        {"c:\\fuentes\\", CIERTO, CIERTO},   {"c:\\fuentes\\", FALSO, FALSO}, {"", CIERTO, FALSO},
        {"a*b", CIERTO, FALSO},              {"a?b", CIERTO, FALSO},          {"a|b", CIERTO, FALSO},
        {"a\"b", CIERTO, FALSO},             {"a<b>", CIERTO, FALSO},         {"dir\tx", CIERTO, FALSO},
        {"c:x:y", CIERTO, FALSO},            {"1:\\x", CIERTO, FALSO},        {"/", CIERTO, CIERTO},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(rdir_path_valido(c.ruta, c.directorio), c.valido) << c.ruta;
    // Both sides of the length limit: 259 characters pass and 260 do not.
    EXPECT_EQ(rdir_path_valido(std::string(259, 'a').c_str(), FALSO), CIERTO);
    EXPECT_EQ(rdir_path_valido(std::string(260, 'a').c_str(), FALSO), FALSO);
    CapturaInformes captura;
    EXPECT_EQ(rdir_path_valido(nullptr, CIERTO), FALSO);
    EXPECT_EQ(rdir_existe_directorio(nullptr), FALSO);
    EXPECT_EQ(captura.cuenta("(ruta) != NULL"), 2u);
}

// CIERTO needs a directory at that path; a plain file and a name that does not exist both give
// FALSO.
TEST(RavodirDevenv, DirectoryExistence)
{
    DirectorioPrueba dir;
    DirectorioPrueba::escribe_texto(dir.fichero("f.txt"), "x");
    EXPECT_EQ(rdir_existe_directorio(dir.ruta().c_str()), CIERTO);
    EXPECT_EQ(rdir_existe_directorio(dir.fichero("f.txt").c_str()), FALSO);
    EXPECT_EQ(rdir_existe_directorio(dir.fichero("nada").c_str()), FALSO);
}

// One leading dot is dropped on either side before comparing. "..msg" becomes ".msg", which still
// differs from "msg".
TEST(RavodirDevenv, SameExtensionIgnoresCaseAndOneDot)
{
    struct Caso {
        const char* a;
        const char* b;
        bool_t igual;
    } casos[] = {{"msg", "msg", CIERTO}, {"MSG", "msg", CIERTO}, {".msg", "msg", CIERTO}, {"msg", ".MSG", CIERTO},
                 {"dxi", "msg", FALSO},  {"", "", CIERTO},       {"..msg", "msg", FALSO}, {"ms", "msg", FALSO}};
    for (const Caso& c : casos)
        EXPECT_EQ(nomsfich_misma_extension(c.a, c.b), c.igual) << c.a << " " << c.b;
    CapturaInformes captura;
    EXPECT_EQ(nomsfich_misma_extension(nullptr, "msg"), FALSO);
    EXPECT_EQ(nomsfich_misma_extension("msg", nullptr), FALSO);
    EXPECT_TRUE(captura.contiene("(extension1) != NULL"));
    EXPECT_TRUE(captura.contiene("(extension2) != NULL"));
}

// The presence of the variable decides, not its value: set to an empty text it already means yes.
TEST(RavodirDevenv, WineIsAnInstallationSetting)
{
    EntornoPrueba entorno;
    entorno.quita("TOLVANO2_EN_WINE");
    EXPECT_EQ(wine_estamos_en_wine(), FALSO);
    entorno.pon("TOLVANO2_EN_WINE", "");
    EXPECT_EQ(wine_estamos_en_wine(), CIERTO);
}

TEST(TrMasc, BaseFormatsAndMixedKinds)
{
    // The base is the text with everything but its marks taken out, so "%d de %s" gives "%d%s".
    // ansi_c tells that a % mark was seen and dollar that a $ number was. The escapes "%%" and
    // "$$" count as plain text and set neither, and so does a '$' with no digit after it.
    struct Caso {
        const char16_t* texto;
        const char16_t* base;
        bool_t ansi_c;
        bool_t dollar;
        bool_t correcta;
    } casos[] = {
        {u"sin marcas", u"", FALSO, FALSO, CIERTO},
        {u"%d de %s", u"%d%s", CIERTO, FALSO, CIERTO},
        {u"%-08.3lf %*d %.*s %I64u %hhx %ls %%", u"%-08.3lf%*d%.*s%I64u%hhx%ls", CIERTO, FALSO, CIERTO},
        {u"50%% y $$5", u"", FALSO, FALSO, CIERTO},
        {u"$1 de $23", u"$1$23", FALSO, CIERTO, CIERTO},
        {u"precio $ 5", u"", FALSO, FALSO, CIERTO},
        {u"mal %q", u"%", CIERTO, FALSO, FALSO},
        {u"mal %5", u"%5", CIERTO, FALSO, FALSO},
        {u"mal % ", u"% ", CIERTO, FALSO, FALSO},
        {u"%l%d", u"%l%d", CIERTO, FALSO, FALSO},
        {u"%d y $1", u"%d$1", CIERTO, CIERTO, CIERTO},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(a_utf8(c.texto));
        // Starts with a value that no case expects, so an output the call leaves unwritten fails
        // the comparison.
        bool_t ansi_c = 9, dollar = 9;
        const std::u16string base = toma(trmasc_formato_base_u(c.texto, &ansi_c, &dollar));
        EXPECT_EQ(base, c.base);
        EXPECT_EQ(ansi_c, c.ansi_c);
        EXPECT_EQ(dollar, c.dollar);
        EXPECT_EQ(trmasc_mascara_correcta_u(c.texto), c.correcta);
        EXPECT_EQ(trmasc_mascara_correcta_u(base.c_str()), c.correcta);  // the base keeps what is faulty
    }
    CapturaInformes captura;
    // A null text gives a null base, and the null outputs add no report: the count of 3 below is
    // one per call.
    EXPECT_EQ(trmasc_formato_base_u(nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(trmasc_formato_base_con_FIs_u(nullptr, 0, nullptr, nullptr), nullptr);
    EXPECT_EQ(trmasc_mascara_correcta_u(nullptr), FALSO);
    EXPECT_EQ(captura.cuenta("(texto) != NULL"), 3u);
}

// "%FI" marks are counted in fis and left out of the base, so "%FI a %d %FI" gives "%d" and 2. The
// answer in posee depends on the language alone, and unknown numbers such as 999 give FALSO.
TEST(TrMasc, FiPlaceholdersAndTheLanguageCodePage)
{
    struct Caso {
        u32 idioma;
        bool_t posee;
    } casos[] = {{RAVOMSGS_ESPANOL, CIERTO}, {RAVOMSGS_RUSO, CIERTO}, {RAVOMSGS_CHINO, FALSO},
                 {RAVOMSGS_TAILANDES, FALSO}, {35, FALSO}, {999, FALSO}};
    for (const Caso& c : casos) {
        bool_t posee = 9;
        u32 fis = 9;
        EXPECT_EQ(toma(trmasc_formato_base_con_FIs_u(u"%FI a %d %FI", c.idioma, &posee, &fis)), u"%d");
        EXPECT_EQ(posee, c.posee) << c.idioma;
        EXPECT_EQ(fis, 2u);
    }
    // Both outputs are optional, and a text of nothing but "%FI" has an empty base.
    EXPECT_EQ(toma(trmasc_formato_base_con_FIs_u(u"%FI", 0, nullptr, nullptr)), u"");
}

TEST(RavotimeDevenv, CurrentDateTexts)
{
    const std::string ordenable = a_utf8(toma(ravotime_fecha_hora_actual_ordenable_u()));
    // Year, month, day, '_', hour, minute, second, all zero-padded, as in 20300131_235900, so
    // sorting these texts as strings sorts them by time.
    EXPECT_TRUE(std::regex_match(ordenable, std::regex("20[0-9]{2}(0[1-9]|1[0-2])[0-3][0-9]_[0-2][0-9][0-5][0-9][0-6][0-9]")))
        << ordenable;
    char* t = ravotime_fecha_hora_actual();
    // Copied first, because the text is the caller's to destroy on the next line.
    const std::string legible = t;
    ravostr_destruye(&t);
    // Day before month here, unlike the sortable text. The seconds pattern starts with [0-6],
    // which lets a leap second 60 through.
    EXPECT_TRUE(std::regex_match(legible, std::regex("[0-3][0-9]/(0[1-9]|1[0-2])/20[0-9]{2} [0-2][0-9]:[0-5][0-9]:[0-6][0-9]")))
        << legible;
}

}  // namespace
