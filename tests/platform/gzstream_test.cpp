// Gzip files of the gzip layer, checked against zlib's own reader.
#include <gtest/gtest.h>

#include <zlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "captura.h"
#include "directorio_prueba.h"
#include "gzstream.h"

namespace {

// Decodes through zlib alone, so a fault shared by the layer's own writer and reader cannot hide.
// A file that does not open gives an empty string, and the loop ends on 0 (end of data) as well as
// on a negative count (error), keeping what was decoded before. gzread also passes plain files
// through unchanged, so a match here does not by itself prove that the file is compressed.
std::string descomprime_con_zlib(const std::string& ruta)
{
    gzFile f = gzopen(ruta.c_str(), "rb");
    std::string r;
    char buffer[256];
    int n;
    while (f != nullptr && (n = gzread(f, buffer, sizeof buffer)) > 0)
        r.append(buffer, static_cast<size_t>(n));
    if (f != nullptr)
        gzclose(f);
    return r;
}

TEST(Gzstream, LoEscritoEsUnGzipQueSeLeeIgual)
{
    DirectorioPrueba dir;
    const std::string ruta = dir.fichero("datos.gz");
    // A run of 'a' with each seventh byte replaced: it compresses well, yet holds zero bytes
    // (offset 0) and values above 127, which text handling would spoil.
    std::string contenido(100000, 'a');
    for (size_t i = 0; i < contenido.size(); i += 7)
        contenido[i] = static_cast<char>(i % 251);
    gzio_t* w = gzio_Open(ruta.c_str(), "wb");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(gzio_Write(w, contenido.data(), static_cast<u32>(contenido.size())), contenido.size());
    EXPECT_EQ(gzio_Close(&w), 0);
    EXPECT_EQ(w, nullptr);

    const auto bytes = DirectorioPrueba::lee_bytes(ruta);
    ASSERT_GE(bytes.size(), 2u);
    // The two bytes that open a gzip stream. They rule out a plain copy, which zlib's reader would
    // accept too.
    EXPECT_EQ(bytes[0], 0x1F);
    EXPECT_EQ(bytes[1], 0x8B);
    EXPECT_LT(bytes.size(), contenido.size());
    EXPECT_EQ(descomprime_con_zlib(ruta), contenido);

    gzio_t* r = gzio_Open(ruta.c_str(), "rb");
    ASSERT_NE(r, nullptr);
    // Ten bytes more than the file holds, so the read must return the real count and not the size
    // asked for.
    std::string leido(contenido.size() + 10, '\0');
    EXPECT_EQ(gzio_Read(r, leido.data(), static_cast<u32>(leido.size())), contenido.size());
    leido.resize(contenido.size());
    EXPECT_EQ(leido, contenido);
    EXPECT_EQ(gzio_Read(r, leido.data(), 4), 0u);
    EXPECT_EQ(gzio_Close(&r), 0);
}

TEST(Gzstream, RutaConBarrasInvertidas)
{
    DirectorioPrueba dir;
    std::string ruta = dir.fichero("b.gz");
    // The directory separators change too, not just the last one. Reading back through the slash
    // path then shows that both spellings name the same file.
    for (auto& c : ruta)
        if (c == '/')
            c = '\\';
    gzio_t* w = gzio_Open(ruta.c_str(), "wb");
    ASSERT_NE(w, nullptr);
    gzio_Write(w, "hola", 4);
    gzio_Close(&w);
    EXPECT_EQ(descomprime_con_zlib(dir.fichero("b.gz")), "hola");
}

TEST(Gzstream, ErroresSeInformanSinRomper)
{
    DirectorioPrueba dir;
    CapturaInformes captura;
    EXPECT_EQ(gzio_Open(dir.fichero("no_existe.gz").c_str(), "rb"), nullptr);
    EXPECT_EQ(gzio_Open(dir.fichero("no/dir/x.gz").c_str(), "wb"), nullptr);
    // Opens that the file system refuses give null without a report; the misuses that follow are
    // reported.
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
    EXPECT_EQ(gzio_Open(dir.fichero("x.gz").c_str(), "ab"), nullptr);
    EXPECT_EQ(gzio_Open(nullptr, "rb"), nullptr);
    char b[4];
    EXPECT_EQ(gzio_Read(nullptr, b, 4), 0u);
    EXPECT_EQ(gzio_Write(nullptr, b, 4), 0u);
    gzio_t* nulo = nullptr;
    EXPECT_EQ(gzio_Close(&nulo), -1);
    EXPECT_EQ(captura.cuenta("modo valido"), 1u);
    EXPECT_EQ(captura.cuenta("(ruta) != NULL"), 1u);
    // One report each from the read, the write and the close on a null handle.
    EXPECT_EQ(captura.cuenta("(gzio) != NULL"), 3u);
}

TEST(Gzstream, UnGzipCortadoDaLoQueHayYCierraConFallo)
{
    DirectorioPrueba dir;
    const std::string ruta = dir.fichero("c.gz");
    std::string contenido(50000, 'z');
    for (size_t i = 0; i < contenido.size(); ++i)
        contenido[i] = static_cast<char>((i * 131) % 256);
    gzio_t* w = gzio_Open(ruta.c_str(), "wb");
    gzio_Write(w, contenido.data(), static_cast<u32>(contenido.size()));
    gzio_Close(&w);
    auto bytes = DirectorioPrueba::lee_bytes(ruta);
    // The cut keeps the gzip header but loses the checksum and length at the end of the stream, so
    // the reader can hand out data but cannot confirm it.
    bytes.resize(bytes.size() / 2);
    DirectorioPrueba::escribe_bytes(ruta, bytes);

    gzio_t* r = gzio_Open(ruta.c_str(), "rb");
    ASSERT_NE(r, nullptr);
    std::vector<char> leido(contenido.size());
    const u32 n = gzio_Read(r, leido.data(), static_cast<u32>(leido.size()));
    EXPECT_LT(n, contenido.size());
    EXPECT_EQ(std::string(leido.data(), n), contenido.substr(0, n));
    // The close is where the caller learns of the damage: the short read returned only a count.
    EXPECT_EQ(gzio_Close(&r), -1);
}

// "wb" writes aside: until the close the old file is whole, and the close puts the new one in its place.
TEST(Gzstream, LaEscrituraSustituyeElFicheroSoloAlCerrar)
{
    DirectorioPrueba dir;
    const std::string ruta = dir.fichero("s.gz");
    DirectorioPrueba::escribe_texto(ruta, "anterior");
    gzio_t* w = gzio_Open(ruta.c_str(), "wb");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(gzio_Write(w, "nuevo", 5), 5u);
    EXPECT_EQ(DirectorioPrueba::lee_texto(ruta), "anterior");
    EXPECT_EQ(gzio_Close(&w), 0);
    gzio_t* r = gzio_Open(ruta.c_str(), "rb");
    // Zero-filled, so the five bytes read are already terminated when the string is built from
    // them.
    char leido[16] = {};
    EXPECT_EQ(gzio_Read(r, leido, sizeof leido), 5u);
    EXPECT_EQ(std::string(leido), "nuevo");
    EXPECT_EQ(gzio_Close(&r), 0);
    size_t ficheros = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.ruta()))
        ficheros += e.is_regular_file() ? 1 : 0;
    // A second regular file would be a leftover of the write made aside.
    EXPECT_EQ(ficheros, 1u);
}

}  // namespace
