// Text files: lines written with CRLF, read with LF or CRLF; characters and numbers.
#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "captura.h"
#include "directorio_prueba.h"
#include "ravoio.h"
#include "ravomem.h"
#include "ravotxt.h"

namespace {

// Each test works on one file in its own DirectorioPrueba. Writers are checked through escribe,
// which returns the raw bytes, and readers through abre, which starts from raw bytes, so that
// neither side can hide an error of the other.
class TextFiles : public ::testing::Test {
protected:
    std::string ruta() const { return dir_.fichero("texto.txt"); }

    // The bytes a sequence of writes leaves in a file opened "w".
    std::string escribe(const std::function<void(FILE*)>& escritura)
    {
        FILE* f = f_lc_fopen(ruta().c_str(), "w", "prueba", __LINE__);
        // EXPECT and not ASSERT, because ASSERT can only be used in functions that return void.
        EXPECT_NE(f, nullptr);
        escritura(f);
        // The file has to be closed before it is read back, or buffered bytes might still be
        // missing from it.
        lc_fclose(f);
        return DirectorioPrueba::lee_texto(ruta());
    }

    // Opens a file holding `contenido` for reading ("r").
    FILE* abre(const std::string& contenido)
    {
        DirectorioPrueba::escribe_texto(ruta(), contenido);
        // The caller owns the open file and closes it with lc_fclose.
        FILE* f = f_lc_fopen(ruta().c_str(), "r", "prueba", __LINE__);
        EXPECT_NE(f, nullptr);
        return f;
    }

    DirectorioPrueba dir_;
};

// Takes over a text the reader allocated: copies it, frees it and returns the copy. A null pointer
// becomes "(NULL)", so a missing line fails the comparison and does not crash the test.
std::string toma(char* s)
{
    std::string r = s != nullptr ? s : "(NULL)";
    // The freeing function takes the address of a void*, and a char** does not convert to that,
    // hence the extra variable.
    void* v = s;
    ravospy_nousar_free_pp(&v, 1);
    return r;
}

// ---- Writing ----

TEST_F(TextFiles, WritersPutCrlfLineEndsAndTextsByteForByte)
{
    struct Caso {
        const char* nombre;
        std::function<void(FILE*)> escritura;
        std::string bytes;
    };
    const std::vector<Caso> casos = {
        {"line", [](FILE* f) { rtxt_escr_string("  0\nSECTION", f); }, "  0\nSECTION\r\n"},
        {"empty line", [](FILE* f) { rtxt_escr_string("", f); }, "\r\n"},
        {"8-bit text unchanged", [](FILE* f) { rtxt_escr_string("\x80 a\xF1o", f); }, "\x80 a\xF1o\r\n"},
        {"fields of one record",
         [](FILE* f) {
             // A record is put together from calls that add no line end; only the last one writes
             // the CRLF.
             rtxt_escr_string_sin_salto_de_linea("05032024", f);
             rtxt_escr_char(';', f);
             rtxt_escr_string_sin_salto_de_linea("X", f);
             rtxt_escr_fin_linea(f);
         },
         "05032024;X\r\n"},
        {"numbers on lines of their own",
         [](FILE* f) {
             // 0 and 65535 are the limits of an unsigned 16-bit number.
             rtxt_escr_ushrt_y_salta(0, f);
             rtxt_escr_ushrt_y_salta(65535, f);
         },
         "0\r\n65535\r\n"},
    };
    CapturaInformes captura;
    for (const auto& caso : casos)
        EXPECT_EQ(escribe(caso.escritura), caso.bytes) << caso.nombre;
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST_F(TextFiles, NumbersDoNotDependOnTheLocale)
{
    // With a null second argument setlocale only returns the current name. The next call may
    // overwrite that text, so it is copied before the loop.
    const char* antes = std::setlocale(LC_ALL, nullptr);
    const std::string guardado = antes != nullptr ? antes : "C";
    for (const char* local : {"de_DE.UTF-8", "es_ES.UTF-8", "C.UTF-8"}) {
        // Locales that are not installed are passed over; on a machine with none of them the loop
        // checks nothing.
        if (std::setlocale(LC_ALL, local) == nullptr)
            continue;
        // German and Spanish rules can group thousands, which would turn 12345 into 12.345 and
        // make the file unreadable elsewhere.
        EXPECT_EQ(escribe([](FILE* f) { rtxt_escr_ushrt_y_salta(12345, f); }), "12345\r\n") << local;
        FILE* f = abre("4294967295\r\n");
        EXPECT_EQ(rtxt_lee_ulong_y_salta(f), 4294967295u) << local;
        lc_fclose(f);
    }
    std::setlocale(LC_ALL, guardado.c_str());
}

// ---- Reading lines ----

TEST_F(TextFiles, LinesEndInLfOrCrlfAndTheLastMayHaveNoEnd)
{
    // Both kinds of line end are mixed, with two empty lines in a row. The CR inside the fifth
    // line has no LF after it, so it is part of the text.
    const std::string contenido = "uno\r\ndos\n\r\n\ncinco\rsigue\r\nfinal";
    const std::vector<std::string> lineas = {"uno", "dos", "", "", "cinco\rsigue", "final"};
    CapturaInformes captura;

    FILE* f = abre(contenido);
    char buf[32];
    for (const auto& linea : lineas) {
        EXPECT_EQ(rtxt_lee_string(f, buf, sizeof buf), CIERTO);
        EXPECT_EQ(std::string(buf), linea);
    }
    // The buffer is filled first so that the check for an empty text proves the reader cleared it
    // at the end of the file.
    std::strcpy(buf, "resto");
    EXPECT_EQ(rtxt_lee_string(f, buf, sizeof buf), FALSO);
    EXPECT_STREQ(buf, "");
    lc_fclose(f);

    // The same content goes through the allocating reader, which marks the end of the file with a
    // null pointer, again without a report.
    f = abre(contenido);
    for (const auto& linea : lineas)
        EXPECT_EQ(toma(rtxt_lee_cadena(f)), linea);
    EXPECT_EQ(rtxt_lee_cadena(f), nullptr);
    lc_fclose(f);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST_F(TextFiles, WhatTheWritersWriteTheReadersReadBack)
{
    // The returned bytes are not used; the call serves to leave the file in place for reading.
    escribe([](FILE* f) {
        rtxt_escr_string("primera", f);
        rtxt_escr_ushrt_y_salta(321, f);
        rtxt_escr_string_sin_salto_de_linea("01", f);
        rtxt_escr_char('1', f);
        rtxt_escr_fin_linea(f);
        rtxt_escr_string("ultima", f);
    });
    CapturaInformes captura;
    FILE* f = f_lc_fopen(ruta().c_str(), "r", "prueba", __LINE__);
    EXPECT_EQ(toma(rtxt_lee_cadena(f)), "primera");
    EXPECT_EQ(rtxt_lee_ulong_y_salta(f), 321u);
    // The number line was consumed with its CRLF, so the next character is already the first of
    // the following line.
    EXPECT_EQ(rtxt_lee_char(f), '0');
    EXPECT_EQ(rtxt_lee_char(f), '1');
    EXPECT_EQ(rtxt_salta_linea(f), CIERTO);  // the rest: "1\r\n"
    char buf[8];
    EXPECT_EQ(rtxt_lee_string(f, buf, sizeof buf), CIERTO);
    EXPECT_STREQ(buf, "ultima");
    // At the end of the file there is no line to skip; that gives FALSO but is not an error.
    EXPECT_EQ(rtxt_salta_linea(f), FALSO);
    lc_fclose(f);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST_F(TextFiles, ALineLongerThanTheBufferIsCutReportedAndNeverOverrunsIt)
{
    // The size counts the terminating null: the six letters fit in 7 bytes, while a size of 6
    // leaves room for "abcde" and a size of 1 for the empty text alone.
    struct Caso {
        const char* linea;
        u32 tam;
        const char* leido;
        bool cortada;
    };
    const std::vector<Caso> casos = {
        {"abcdef\r\n", 7, "abcdef", false},  // fits exactly, CR not counted
        {"abcdef\n", 7, "abcdef", false},
        {"abcdef\r\n", 6, "abcde", true},
        {"abcdef\r\n", 2, "a", true},
        {"abcdef\r\n", 1, "", true},
        {"\r\n", 1, "", false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.linea) + " in " + std::to_string(caso.tam));
        CapturaInformes captura;
        FILE* f = abre(std::string(caso.linea) + "siguiente\r\n");
        // Four extra bytes behind the announced size act as a guard; a write past the end would
        // change one of the '#' marks.
        std::vector<char> buf(caso.tam + 4, '#');
        // A cut line still counts as read, so a caller learns of the loss from the report and not
        // from the result.
        EXPECT_EQ(rtxt_lee_string(f, buf.data(), caso.tam), CIERTO);
        EXPECT_STREQ(buf.data(), caso.leido);
        for (size_t i = caso.tam; i < buf.size(); ++i)
            EXPECT_EQ(buf[i], '#') << "byte " << i << " written past the size";
        EXPECT_EQ(captura.cuenta("longitud_linea < tam_buffer"), caso.cortada ? 1u : 0u) << captura.resumen();
        // The rest of a cut line is skipped: the next read gets the next line.
        EXPECT_EQ(toma(rtxt_lee_cadena(f)), "siguiente");
        lc_fclose(f);
    }
}

TEST_F(TextFiles, AZeroSizeOrNullBufferIsReportedAndNothingIsWrittenOrRead)
{
    CapturaInformes captura;
    FILE* f = abre("uno\r\n");
    // Filled with a mark and without a terminator, so that even a single null written for size 0
    // would show.
    char buf[2] = {'#', '#'};
    EXPECT_EQ(rtxt_lee_string(f, buf, 0), FALSO);
    EXPECT_EQ(buf[0], '#');
    EXPECT_EQ(rtxt_lee_string(f, nullptr, 10), FALSO);
    EXPECT_TRUE(captura.contiene("tam_buffer > 0"));
    EXPECT_TRUE(captura.contiene("(buffer) != NULL"));
    EXPECT_EQ(toma(rtxt_lee_cadena(f)), "uno");  // the line is still there
    lc_fclose(f);
}

// ---- Numbers and characters ----

TEST_F(TextFiles, ANumberLineIsAU32DecimalAndAnythingElseIsReportedAsZero)
{
    struct Caso {
        const char* linea;
        u32 valor;
        const char* informe;  // NULL: none
    };
    // 4294967295 is the largest u32, so the next number must be refused and not wrap to 0
    // unnoticed. The longer one exceeds 64 bits as well. Blanks around the digits are accepted; a
    // sign, a letter, a second number or an empty line is not.
    const std::vector<Caso> casos = {
        {"42", 42, nullptr},
        {" 7 \t", 7, nullptr},
        {"0", 0, nullptr},
        {"4294967295", 4294967295u, nullptr},
        {"4294967296", 0, "numero decimal valido"},
        {"99999999999999999999999", 0, "numero decimal valido"},
        {"-1", 0, "numero decimal valido"},
        {"+1", 0, "numero decimal valido"},
        {"12a", 0, "numero decimal valido"},
        {"1 2", 0, "numero decimal valido"},
        {"", 0, "numero decimal valido"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.linea);
        CapturaInformes captura;
        FILE* f = abre(std::string(caso.linea) + "\r\nsiguiente\n");
        EXPECT_EQ(rtxt_lee_ulong_y_salta(f), caso.valor);
        // A valid 0 and a refused line return the same value, so only the report tells them apart.
        EXPECT_EQ(captura.cuenta(), caso.informe != nullptr ? 1u : 0u) << captura.resumen();
        if (caso.informe != nullptr) {
            EXPECT_TRUE(captura.contiene(caso.informe));
        }
        EXPECT_EQ(toma(rtxt_lee_cadena(f)), "siguiente");  // the number line is consumed
        lc_fclose(f);
    }
}

TEST_F(TextFiles, CharactersComeAsTheyStandAndTheEndOfTheDataIsReported)
{
    // The shape of a symmetric matrix: the reader takes characters, then skips the line end.
    CapturaInformes captura;
    FILE* f = abre("01\r\n1\n");
    EXPECT_EQ(rtxt_lee_char(f), '0');
    EXPECT_EQ(rtxt_lee_char(f), '1');
    // Reading by character does not join CR and LF: the CR arrives as a character of its own, and
    // the skip that follows has just the LF left to take.
    EXPECT_EQ(rtxt_lee_char(f), '\r');
    EXPECT_EQ(rtxt_salta_linea(f), CIERTO);
    EXPECT_EQ(rtxt_lee_char(f), '1');
    EXPECT_EQ(rtxt_salta_linea(f), CIERTO);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
    EXPECT_EQ(rtxt_lee_char(f), '\0');
    EXPECT_EQ(rtxt_lee_ulong_y_salta(f), 0u);
    EXPECT_EQ(rtxt_salta_linea(f), FALSO);
    // The character and the number each report the end of the data, while rtxt_salta_linea just
    // returns FALSO, which makes 2 reports from three calls.
    EXPECT_EQ(captura.cuenta("lectura completa"), 2u) << captura.resumen();
    EXPECT_EQ(captura.cuenta(), 2u);
    lc_fclose(f);
}

// ---- Bad arguments ----

TEST_F(TextFiles, ANullFileIsReportedByEveryCallAndGivesTheNeutralValue)
{
    CapturaInformes captura;
    rtxt_escr_string("x", nullptr);
    rtxt_escr_string_sin_salto_de_linea("x", nullptr);
    rtxt_escr_char('x', nullptr);
    rtxt_escr_fin_linea(nullptr);
    rtxt_escr_ushrt_y_salta(1, nullptr);
    // Holds a text beforehand to show that the reader empties the buffer even when there is no
    // file.
    char buf[4] = "abc";
    EXPECT_EQ(rtxt_lee_string(nullptr, buf, sizeof buf), FALSO);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(rtxt_lee_cadena(nullptr), nullptr);
    EXPECT_EQ(rtxt_lee_ulong_y_salta(nullptr), 0u);
    EXPECT_EQ(rtxt_lee_char(nullptr), '\0');
    EXPECT_EQ(rtxt_salta_linea(nullptr), FALSO);
    // Five writers and five readers, one report each.
    EXPECT_EQ(captura.cuenta(), 10u) << captura.resumen();
    EXPECT_EQ(captura.cuenta("(fichero) != NULL"), 10u);
}

TEST_F(TextFiles, ANullTextIsReportedAndWritesNothing)
{
    CapturaInformes captura;
    // Not even the line end may be written for a null text, so the file stays empty.
    EXPECT_EQ(escribe([](FILE* f) {
                  rtxt_escr_string(nullptr, f);
                  rtxt_escr_string_sin_salto_de_linea(nullptr, f);
              }),
              "");
    EXPECT_EQ(captura.cuenta("(texto) != NULL"), 2u) << captura.resumen();
}

TEST_F(TextFiles, AFailedWriteIsReported)
{
    // Mode "r" does not create a file, so an empty one has to exist first.
    DirectorioPrueba::escribe_texto(ruta(), "");
    FILE* f = f_lc_fopen(ruta().c_str(), "r", "prueba", __LINE__);
    CapturaInformes captura;
    // The stream is open for reading only, so the write is bound to fail.
    rtxt_escr_string("x", f);
    // At least one and not exactly one, because the text and its line end may fail and be reported
    // separately.
    EXPECT_GE(captura.cuenta("escritura completa"), 1u) << captura.resumen();
    lc_fclose(f);
}

}  // namespace
