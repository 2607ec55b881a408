// Memory files stored as gzip files, checked against zlib's own reader and writer.
#include <gtest/gtest.h>

#include <zlib.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include <string>
#include <vector>

#include "captura.h"
#include "directorio_prueba.h"
#include "memcompr.h"
#include "ravoio.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Reads in pieces of 256 bytes until gzread gives 0 at the end or a negative value on error. A
// file that cannot be opened gives an empty result.
Bytes descomprime_con_zlib(const std::string& ruta)
{
    gzFile f = gzopen(ruta.c_str(), "rb");
    Bytes r;
    unsigned char buffer[256];
    int n;
    while (f != nullptr && (n = gzread(f, buffer, sizeof buffer)) > 0)
        r.insert(r.end(), buffer, buffer + n);
    if (f != nullptr)
        gzclose(f);
    return r;
}

// Writes the bytes exactly as given. The four-byte count at the front is not added here, so a test
// can store a false one.
void comprime_con_zlib(const std::string& ruta, const Bytes& contenido)
{
    gzFile f = gzopen(ruta.c_str(), "wb");
    gzwrite(f, contenido.data(), static_cast<unsigned>(contenido.size()));
    gzclose(f);
}

// A null pointer and an empty memory file both give an empty vector, so tests that care about the
// difference check the pointer first.
Bytes bytes_de(const fichmem* m) { return m != nullptr ? Bytes(m->buffer, m->buffer + m->tam) : Bytes(); }

// The compressed stream is a four-byte count, lowest byte first, followed by the data: 3 is stored
// as 3, 0, 0, 0. The zero byte in the data shows that it is not treated as text.
TEST(Memcompr, TresBytesIdaYVuelta)
{
    DirectorioPrueba dir;
    const std::string ruta = dir.fichero("m.gz");
    const Bytes datos = {0x01, 0x00, 0xFF};
    fichmem* m = fichmem_crea(datos.data(), 3);
    memcompr_comprimir(m, ruta.c_str());
    EXPECT_EQ(descomprime_con_zlib(ruta), (Bytes{3, 0, 0, 0, 0x01, 0x00, 0xFF}));
    fichmem* leido = memcompr_descomprimir(ruta.c_str());
    EXPECT_EQ(bytes_de(leido), datos);
    EXPECT_EQ(fichmem_sonIguales(m, leido), CIERTO);
    fichmem_destruye(&leido);
    fichmem_destruye(&m);
}

TEST(Memcompr, FicheroGrandeYReescritura)
{
    DirectorioPrueba dir;
    const std::string ruta = dir.fichero("g.gz");
    // 3,145,728 bytes. The multiplication scatters the values (byte 0 is 0, byte 1 is 187), so a
    // piece lost or moved between reads would show.
    Bytes datos(3 << 20);
    for (size_t i = 0; i < datos.size(); ++i)
        datos[i] = static_cast<unsigned char>((i * 2654435761u) >> 13);
    // The file already exists with other contents, which the save must replace and not extend.
    DirectorioPrueba::escribe_texto(ruta, "contenido anterior mas largo que nada");
    fichmem* m = fichmem_crea(datos.data(), static_cast<u32>(datos.size()));
    memcompr_comprimir(m, ruta.c_str());
    fichmem* leido = memcompr_descomprimir(ruta.c_str());
    EXPECT_EQ(bytes_de(leido), datos);
    fichmem_destruye(&leido);
    fichmem_destruye(&m);
}

// The count sets the size: 6 announced and 2 stored give the two bytes and four zeros.
TEST(Memcompr, CuentaMayorQueLosDatosDejaColaDeCeros)
{
    DirectorioPrueba dir;
    const std::string ruta = dir.fichero("c.gz");
    comprime_con_zlib(ruta, {6, 0, 0, 0, 'a', 'b'});
    fichmem* leido = memcompr_descomprimir(ruta.c_str());
    EXPECT_EQ(bytes_de(leido), (Bytes{'a', 'b', 0, 0, 0, 0}));
    fichmem_destruye(&leido);
}

TEST(Memcompr, CuentaCorruptaNoReservaMasQueLosDatos)
{
    DirectorioPrueba dir;
    const std::string ruta = dir.fichero("c.gz");
    // Counts far beyond the two stored bytes: 4 GiB, 1 GiB, and just past the tail bound.
    for (const Bytes& cuenta : {Bytes{0xFF, 0xFF, 0xFF, 0xFF}, Bytes{0xFF, 0xFF, 0xFF, 0x3F}, Bytes{3, 0, 0, 1}}) {
        // With the lowest byte first, {3, 0, 0, 1} is 16,777,219, which is 16 MiB plus 1 beyond
        // the two stored bytes.
        Bytes contenido = cuenta;
        contenido.insert(contenido.end(), {'a', 'b'});
        comprime_con_zlib(ruta, contenido);
        // A new capture in each round, so that exactly one report is expected per count.
        CapturaInformes captura;
        fichmem* leido = memcompr_descomprimir(ruta.c_str());
        ASSERT_NE(leido, nullptr);
        // Stops the test before bytes_de copies a huge buffer. The highest byte of the count (255,
        // 63 or 1) tells the rounds apart.
        ASSERT_EQ(leido->tam, 2u) << int(cuenta[3]);
        EXPECT_EQ(bytes_de(leido), (Bytes{'a', 'b'}));
        EXPECT_EQ(captura.cuenta("tam_fichero_descomprimido <= datos leidos"), 1u) << captura.resumen();
        fichmem_destruye(&leido);
    }
}

// An empty memory file is saved as a bare count of 0. Reading it back is reported, yet still gives
// a valid, empty memory file and not null.
TEST(Memcompr, CuentaCeroSeInformaYDaFicheroVacio)
{
    DirectorioPrueba dir;
    const std::string ruta = dir.fichero("z.gz");
    fichmem* vacio = fichmem_crea(nullptr, 0);
    memcompr_comprimir(vacio, ruta.c_str());
    fichmem_destruye(&vacio);
    EXPECT_EQ(descomprime_con_zlib(ruta), (Bytes{0, 0, 0, 0}));
    CapturaInformes captura;
    fichmem* leido = memcompr_descomprimir(ruta.c_str());
    ASSERT_NE(leido, nullptr);
    EXPECT_EQ(leido->tam, 0u);
    EXPECT_EQ(captura.cuenta("tam_fichero_descomprimido > 0"), 1u);
    fichmem_destruye(&leido);
    // A stream shorter than the count itself reads as a count of 0.
    comprime_con_zlib(ruta, {7});
    leido = memcompr_descomprimir(ruta.c_str());
    EXPECT_EQ(leido->tam, 0u);
    // The same capture is still active, so this total includes the earlier report.
    EXPECT_EQ(captura.cuenta("tam_fichero_descomprimido > 0"), 2u);
    fichmem_destruye(&leido);
}

TEST(Memcompr, ErroresSeInformanSinRomper)
{
    DirectorioPrueba dir;
    CapturaInformes captura;
    EXPECT_EQ(memcompr_descomprimir(dir.fichero("no_existe.gz").c_str()), nullptr);
    // Checked before the faulty calls: a file that does not exist gives null without any report,
    // unlike a null name.
    EXPECT_TRUE(captura.vacia());
    EXPECT_EQ(memcompr_descomprimir(nullptr), nullptr);
    fichmem* m = fichmem_crea("abc", 3);
    memcompr_comprimir(m, nullptr);
    memcompr_comprimir(nullptr, dir.fichero("x.gz").c_str());
    memcompr_comprimir(m, dir.fichero("no/dir/x.gz").c_str());
    // One from reading and one from writing with a null name.
    EXPECT_EQ(captura.cuenta("(nombre_fichero_comprimido) != NULL"), 2u);
    EXPECT_EQ(captura.cuenta("(fichmem) != NULL"), 1u);
    EXPECT_EQ(captura.informes()[0].etiqueta, "memcompr.c (TOLVANO2.DLL)");
    fichmem_destruye(&m);
}

TEST(Memcompr, UnFicheroDeCuatroGigasNoSeGuardaNiPisaElAnterior)
{
    DirectorioPrueba dir;
    const std::string ruta = dir.fichero("grande.gz");
    DirectorioPrueba::escribe_texto(ruta, "anterior");
    // The size alone is enough: the bytes must not be read at all.
    unsigned char poco[1] = {0};
    // The size is 4,294,967,296, one more than a four-byte count can hold, over a buffer of a
    // single byte. The object lives on the stack, so it is not passed to fichmem_destruye.
    fichmem enorme{poco, 1ull << 32};
    CapturaInformes captura;
    memcompr_comprimir(&enorme, ruta.c_str());
    EXPECT_EQ(captura.cuenta("valor <= ULONG_MAX"), 1u) << captura.resumen();
    // The size must be checked before the file is opened for writing, since opening it would
    // already have emptied it.
    EXPECT_EQ(DirectorioPrueba::lee_texto(ruta), "anterior");
}

// A stream that zlib cannot read to its end (cut, or with a wrong CRC or
// length) is reported as damaged; the result keeps its usual shape.
TEST(Memcompr, FlujoCortadoOCorruptoSeInformaComoDanyado)
{
    DirectorioPrueba dir;
    const std::string ruta = dir.fichero("d.gz");
    Bytes grande(200000);
    for (size_t i = 0; i < grande.size(); ++i)
        grande[i] = static_cast<unsigned char>((i * 2654435761u) >> 11);
    Bytes con_cuenta = {0x40, 0x0D, 0x03, 0};  // 200000
    con_cuenta.insert(con_cuenta.end(), grande.begin(), grande.end());
    struct {
        const char* caso;
        Bytes contenido;
        size_t desde_el_final;  // byte of the stored file flipped, counted from its end; 0: cut in half
        u64 tam;
    } casos[] = {
        {"crc de tres bytes", {3, 0, 0, 0, 'a', 'b', 'c'}, 8, 0},
        {"longitud de tres bytes", {3, 0, 0, 0, 'a', 'b', 'c'}, 4, 0},
        {"crc de un fichero grande", con_cuenta, 8, 200000},
        {"cortado por la mitad", con_cuenta, 0, 200000},
    };
    for (const auto& c : casos) {
        comprime_con_zlib(ruta, c.contenido);
        Bytes almacenado = DirectorioPrueba::lee_bytes(ruta);
        if (c.desde_el_final == 0)
            almacenado.resize(almacenado.size() / 2);
        else
            almacenado[almacenado.size() - c.desde_el_final] ^= 0x5A;
        DirectorioPrueba::escribe_bytes(ruta, almacenado);
        CapturaInformes captura;
        fichmem* leido = memcompr_descomprimir(ruta.c_str());
        ASSERT_NE(leido, nullptr) << c.caso;
        EXPECT_EQ(leido->tam, c.tam) << c.caso;
        EXPECT_EQ(captura.cuenta("flujo gzip sin danyar"), 1u) << c.caso << "\n" << captura.resumen();
        EXPECT_EQ(captura.cuenta("tam_fichero_descomprimido > 0"), 0u) << c.caso;
        fichmem_destruye(&leido);
    }
}

// A write that fails (here the file-size limit stands for a full disk) is
// reported, and the file stored before keeps its bytes; nothing else is left.
TEST(Memcompr, GrabarSinEspacioInformaYConservaElFicheroAnterior)
{
    DirectorioPrueba dir;
    const std::string ruta = dir.fichero("m.gz");
    const Bytes anterior = {3, 0, 0, 0, 'v', 'i', 'e'};
    comprime_con_zlib(ruta, anterior);
    const Bytes almacenado = DirectorioPrueba::lee_bytes(ruta);
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limite{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limite);
        Bytes datos(300000);
        for (size_t i = 0; i < datos.size(); ++i)
            datos[i] = static_cast<unsigned char>((i * 2654435761u) >> 13);
        fichmem* m = fichmem_crea(datos.data(), static_cast<u32>(datos.size()));
        CapturaInformes captura;
        memcompr_comprimir(m, ruta.c_str());
        fichmem_destruye(&m);
        ::_exit(captura.cuenta("fichero comprimido grabado") == 1 ? 0 : 1);
    }
    int estado = -1;
    ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "the failed write was not reported";
    EXPECT_EQ(DirectorioPrueba::lee_bytes(ruta), almacenado);
    EXPECT_EQ(descomprime_con_zlib(ruta), anterior);
    size_t ficheros = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.ruta()))
        ficheros += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(ficheros, 1u);
}

// The file is replaced by a new one: a link at its place is replaced, the file it points to stays.
TEST(Memcompr, UnEnlaceEnSuLugarSeSustituyeSinSeguirlo)
{
    DirectorioPrueba dir;
    DirectorioPrueba::escribe_texto(dir.fichero("ajeno.txt"), "ajeno");
    std::filesystem::create_symlink(dir.fichero("ajeno.txt"), dir.fichero("m.gz"));
    fichmem* m = fichmem_crea("abc", 3);
    memcompr_comprimir(m, dir.fichero("m.gz").c_str());
    fichmem_destruye(&m);
    EXPECT_EQ(DirectorioPrueba::lee_texto(dir.fichero("ajeno.txt")), "ajeno");
    EXPECT_FALSE(std::filesystem::is_symlink(dir.fichero("m.gz")));
    EXPECT_EQ(descomprime_con_zlib(dir.fichero("m.gz")), (Bytes{3, 0, 0, 0, 'a', 'b', 'c'}));
}

}  // namespace
