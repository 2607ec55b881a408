// Header of the small applications' project files, through the binary save context.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cabeobra.h"
#include "captura.h"
#include "directorio_prueba.h"
#include "ravoio.h"
#include "rutas_prueba.h"
#include "tolvano.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Every test works on one path in its own directory. A file is made there either by graba, through
// a save context, or byte by byte with escribe_bytes; lee then reads whatever is on disk, so a
// test must write before it reads.
class Cabeobra : public ::testing::Test {
protected:
    DirectorioPrueba dir;
    // Built from dir, so it has to stay declared after dir: members are initialised in order of
    // declaration.
    const std::string ruta = dir.fichero("obra.cab");

    // Writes through a context and gives the file's bytes.
    template <typename F>
    Bytes graba(F&& escribe)
    {
        FILE* f = std::fopen(ruta.c_str(), "wb");
        ravosave_t* c = ravosave_registra_bin(f);
        escribe(c);
        // The context is released while its FILE is still open, and the FILE is closed before the
        // bytes are read back, because fclose flushes what the stream still holds.
        ravosave_libera(&c);
        std::fclose(f);
        return DirectorioPrueba::lee_bytes(ruta);
    }
    // Reads the header from the file, then one u16 that follows it (or 0).
    u16 lee(char16_t** texto, u16* siguiente = nullptr)
    {
        FILE* f = std::fopen(ruta.c_str(), "rb");
        ravosave_t* c = ravosave_registra_bin(f);
        const u16 r = cabeobra_lee_cabecera_obra_aplicacion_pequenya(c, texto);
        // Read through the same context, so the value shows where the header reader stopped. If
        // part of the text were left unread, its bytes would come back here in place of the
        // marker.
        if (siguiente != nullptr)
            *siguiente = ravosave_lee_ushort(c);
        ravosave_libera(&c);
        std::fclose(f);
        return r;
    }
    static Bytes cabecera(u16 version)
    {
        // Seven bytes: the four letters, a zero that ends them, and the version with its low byte
        // first. cabecera(2) therefore ends in 0, 2, 0.
        return {'R', 'A', 'V', 'O', 0, static_cast<unsigned char>(version), static_cast<unsigned char>(version >> 8)};
    }
    // Appends the length that precedes the text, low byte first: 4 is stored as 4, 0, 0, 0.
    static void anade_u32(Bytes& b, u32 v)
    {
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<unsigned char>(v >> (8 * i)));
    }
};

TEST_F(Cabeobra, SeGrabaMarcaCeroVersionYTexto)
{
    const Bytes b = graba([](ravosave_t* c) { cabeobra_graba_cabecera_obra_aplicacion_pequenya(c, u"Obra"); });
    // The expected bytes are put together by hand, so a change in the written format fails here
    // even if reader and writer still agree with each other.
    Bytes esperado = cabecera(2);
    // The length counts UTF-16 units, not bytes: "Obra" stores 4 and then takes 8 bytes.
    anade_u32(esperado, 4);
    for (char ch : std::string("Obra")) {
        // An ASCII letter is its own code in the low byte, followed by a zero high byte.
        esperado.push_back(static_cast<unsigned char>(ch));
        esperado.push_back(0);
    }
    EXPECT_EQ(b, esperado);
    char16_t* texto = nullptr;
    EXPECT_EQ(lee(&texto), 1);
    EXPECT_EQ(toma(texto), u"Obra");
    EXPECT_EQ(cabeobra_es_fichero_aplicacion_pequenya(DirectorioPrueba::u16(ruta).c_str()), 1);
}

TEST_F(Cabeobra, TextoLargoSeCortaA70YSinSalidaSeConsume)
{
    // 100 units, 30 over the limit, so the cut is certain to happen.
    const std::u16string largo(100, u'x');
    graba([&](ravosave_t* c) {
        cabeobra_graba_cabecera_obra_aplicacion_pequenya(c, largo.c_str());
        // A marker right behind the header; it can be read back only if the reader consumes
        // exactly the text that was stored.
        ravosave_graba_ushort(0xBEEF, c);
    });
    char16_t* texto = nullptr;
    u16 siguiente = 0;
    EXPECT_EQ(lee(&texto, &siguiente), 1);
    EXPECT_EQ(toma(texto), std::u16string(70, u'x'));
    EXPECT_EQ(siguiente, 0xBEEF);
    // With no place to put the text, the reader still has to move past it, or the marker would not
    // be the next value.
    EXPECT_EQ(lee(nullptr, &siguiente), 1);
    EXPECT_EQ(siguiente, 0xBEEF);
}

TEST_F(Cabeobra, ElCorteNoPartePares)
{
    const std::u16string cara = u"\U0001F600";  // one character, two UTF-16 units
    // Written and expected texts. The limit is 70 units, but a cut that would separate the two
    // halves of a pair drops back to 69, as in the first case.
    struct Caso {
        std::u16string escrito;
        std::u16string leido;
    } casos[] = {
        // The pair would take units 70 and 71: it goes whole.
        {std::u16string(69, u'x') + cara + u"y", std::u16string(69, u'x')},
        // The pair fits in units 69 and 70.
        {std::u16string(68, u'x') + cara + u"y", std::u16string(68, u'x') + cara},
        {std::u16string(70, u'x') + cara, std::u16string(70, u'x')},
        // Exactly 70 units are not cut at all.
        {std::u16string(68, u'x') + cara, std::u16string(68, u'x') + cara},
    };
    for (const auto& c : casos) {
        graba([&](ravosave_t* ctx) { cabeobra_graba_cabecera_obra_aplicacion_pequenya(ctx, c.escrito.c_str()); });
        char16_t* texto = nullptr;
        EXPECT_EQ(lee(&texto), 1);
        EXPECT_EQ(toma(texto), c.leido) << c.escrito.size();
    }
}

TEST_F(Cabeobra, VersionesAntiguasConTexto8Bits)
{
    // Versions 0 and 1 store one byte per character. Byte 0xF3 must come back as ó and 0x80 as the
    // euro sign, as in Windows-1252, and 90 characters are cut to 70 on reading.
    struct {
        u16 version;
        std::string texto;
        std::u16string esperado;
    } casos[] = {
        {0, "Obra", u"Obra"},
        {1, "Edificaci\xF3n \x80", u"Edificación €"},
        {1, std::string(90, 'y'), std::u16string(70, u'y')},
    };
    for (const auto& c : casos) {
        Bytes b = cabecera(c.version);
        // Here the length is a number of bytes, which for 8-bit text is also the number of
        // characters.
        anade_u32(b, static_cast<u32>(c.texto.size()));
        b.insert(b.end(), c.texto.begin(), c.texto.end());
        DirectorioPrueba::escribe_bytes(ruta, b);
        char16_t* texto = nullptr;
        // Old versions are normal input: the capture has to stay empty after the read.
        CapturaInformes captura;
        EXPECT_EQ(lee(&texto), 1) << c.version;
        EXPECT_EQ(toma(texto), c.esperado) << c.version;
        EXPECT_TRUE(captura.vacia()) << captura.resumen();
    }
}

TEST_F(Cabeobra, SinMarcaNoSeLeeNadaMas)
{
    // The fourth letter is wrong while the zero and the version are right, so the mark alone
    // decides the refusal.
    DirectorioPrueba::escribe_bytes(ruta, {'R', 'A', 'V', 'X', 0, 2, 0});
    char16_t* texto = reinterpret_cast<char16_t*>(&texto);  // a sentinel the reader must not touch
    char16_t* const centinela = texto;
    CapturaInformes captura;
    EXPECT_NE(lee(&texto), 1);
    EXPECT_EQ(texto, centinela);
    EXPECT_NE(cabeobra_es_fichero_aplicacion_pequenya(DirectorioPrueba::u16(ruta).c_str()), 1);
    // Shorter than the mark itself: the check has to cope with the end of the file and say no
    // without a report.
    DirectorioPrueba::escribe_bytes(ruta, {'R', 'A'});
    EXPECT_NE(cabeobra_es_fichero_aplicacion_pequenya(DirectorioPrueba::u16(ruta).c_str()), 1);
    // A file that does not exist gives exactly 0, also without a report.
    EXPECT_EQ(cabeobra_es_fichero_aplicacion_pequenya(dir.fichero_u("no_existe").c_str()), 0);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST_F(Cabeobra, MarcaSinCeroYVersionFuturaSeInformanYSeAceptan)
{
    // Two oddities at once: '!' where the zero should be, and version 3 when the writer stores 2.
    // Each is reported once, and the text is still read in the 16-bit format.
    Bytes b = {'R', 'A', 'V', 'O', '!', 3, 0};
    anade_u32(b, 2);
    b.insert(b.end(), {'o', 0, 'k', 0});
    DirectorioPrueba::escribe_bytes(ruta, b);
    CapturaInformes captura;
    char16_t* texto = nullptr;
    EXPECT_EQ(lee(&texto), 1);
    EXPECT_EQ(toma(texto), u"ok");
    EXPECT_EQ(captura.cuenta("fin_cadena == '\\0'"), 1u) << captura.resumen();
    EXPECT_EQ(captura.cuenta("version_fichero <= VERSION_FICHERO"), 1u);
    EXPECT_EQ(captura.informes()[0].etiqueta, "cabeobra.c (TOLVANO2.DLL)");
    // Emptied so that the next count belongs to the file check alone and not to the read above.
    captura.limpia();
    EXPECT_EQ(cabeobra_es_fichero_aplicacion_pequenya(DirectorioPrueba::u16(ruta).c_str()), 1);
    EXPECT_EQ(captura.cuenta("fin_cadena == '\\0'"), 1u);
}

TEST_F(Cabeobra, CabeceraCortadaYNulos)
{
    // The file ends after the version. The read still returns 1, with an empty text, and the
    // missing data shows up as a report.
    DirectorioPrueba::escribe_bytes(ruta, cabecera(2));  // no text follows
    CapturaInformes captura;
    char16_t* texto = nullptr;
    EXPECT_EQ(lee(&texto), 1);
    EXPECT_EQ(toma(texto), u"");
    EXPECT_TRUE(captura.contiene("lectura completa")) << captura.resumen();
    captura.limpia();
    EXPECT_EQ(cabeobra_lee_cabecera_obra_aplicacion_pequenya(nullptr, &texto), 0);
    cabeobra_graba_cabecera_obra_aplicacion_pequenya(nullptr, u"x");
    // One report from the read and one from the write, both with the same text.
    EXPECT_EQ(captura.cuenta("(ravosave) != NULL"), 2u);
    EXPECT_EQ(cabeobra_es_fichero_aplicacion_pequenya(nullptr), 0);
    EXPECT_EQ(captura.cuenta("(ruta) != NULL"), 1u);
    // A null text is reported, yet a complete header is written: it reads back as an empty text.
    const Bytes b = graba([](ravosave_t* c) { cabeobra_graba_cabecera_obra_aplicacion_pequenya(c, nullptr); });
    EXPECT_EQ(captura.cuenta("(texto) != NULL"), 1u);
    EXPECT_EQ(lee(&texto), 1);
    EXPECT_EQ(toma(texto), u"");
}

}  // namespace
