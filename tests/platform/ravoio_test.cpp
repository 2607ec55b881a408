// Opening files, memory files and Base64 of the I/O layer; the configured
// directories, copies and comparisons of the file layer.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "captura.h"
#include "directorio_prueba.h"
#include "gzstream.h"
#include "ravofile.h"
#include "ravoio.h"
#include "ravomem.h"

namespace {

using Bytes = std::vector<unsigned char>;
namespace fs = std::filesystem;

// Frees a string handed out by the library. ravospy_nousar_free_pp takes a void**, and a T** does
// not convert to that, so the pointer goes through a local void*. The caller's own variable keeps
// its old value and must not be used afterwards.
template <typename T>
void libera(T* p)
{
    void* v = p;
    ravospy_nousar_free_pp(&v, 1);
}

// Turns an owned UTF-16 result into a value and releases it, so an EXPECT can use the call
// directly without leaking. The copy has to be made before the release. A NULL result becomes the
// text "(NULL)", which makes the comparison fail with a readable message instead of building a
// string from a null pointer.
std::u16string toma_u16(char16_t* s)
{
    std::u16string r = s != nullptr ? std::u16string(s) : std::u16string(u"(NULL)");
    libera(s);
    return r;
}

// NULL and an empty memory file both give an empty vector here, so tests that must tell them apart
// check the pointer itself.
Bytes bytes_de(const fichmem* f)
{
    return f == nullptr ? Bytes{} : Bytes(f->buffer, f->buffer + f->tam);
}

// Sets an environment variable for the life of the object.
class VariableEntorno {
public:
    // A null valor_opc removes the variable, while "" sets it to an empty value. The two are
    // distinct cases for the tests below.
    VariableEntorno(const char* nombre, const char* valor_opc) : nombre_(nombre)
    {
        // The text getenv returns may be overwritten or freed by a later setenv or unsetenv, so it
        // is copied into antes_ before the environment is changed.
        const char* antes = std::getenv(nombre);
        habia_ = antes != nullptr;
        if (habia_)
            antes_ = antes;
        if (valor_opc != nullptr)
            ::setenv(nombre, valor_opc, 1);
        else
            ::unsetenv(nombre);
    }
    // Objects may be nested for the same variable, as happens with TMPDIR below: each puts back
    // what it found, and scopes end in reverse order.
    ~VariableEntorno()
    {
        if (habia_)
            ::setenv(nombre_.c_str(), antes_.c_str(), 1);
        else
            ::unsetenv(nombre_.c_str());
    }

private:
    // The name is held as a copy because the destructor needs it again, when the constructor's
    // argument may be gone.
    std::string nombre_, antes_;
    // Tells a variable that was unset from one that was set to "". antes_ is empty in both cases.
    bool habia_ = false;
};

// ---- Opening files ----

TEST(OpenFiles, PathsInEitherFormAndWithBackslashesReachTheSameFile)
{
    DirectorioPrueba dir;
    fs::create_directory(dir.fichero("sub"));
    // Declared before the calls under test, so that the final check covers every report they
    // raise.
    CapturaInformes captura;
    // UTF-16 path with a Windows separator and a non-ASCII name.
    FILE* f = f_lc_fopen_u((DirectorioPrueba::u16(dir.ruta()) + u"\\sub\\a\u00F1o.txt").c_str(), u"wb", "prueba",
                           __LINE__);
    ASSERT_NE(f, nullptr);
    fputs("hola", f);
    EXPECT_EQ(lc_fclose(f), 0);
    EXPECT_EQ(DirectorioPrueba::lee_texto(dir.fichero("sub/a\xC3\xB1o.txt")), "hola");  // UTF-8 on disk

    // The same name as an 8-bit ANSI (Windows-1252) path.
    f = f_lc_fopen((dir.ruta() + "\\sub\\a\xF1o.txt").c_str(), "rt", "prueba", __LINE__);
    ASSERT_NE(f, nullptr);
    char buf[8] = {};
    // The read asks for 8 bytes and gets the 4 of "hola". The zeros left in buf end the string for
    // the comparison below.
    EXPECT_EQ(fread(buf, 1, sizeof buf, f), 4u);
    EXPECT_STREQ(buf, "hola");
    lc_fclose(f);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(OpenFiles, ModesBehaveAsTheCRuntimesWhateverWindowsLettersTheyCarry)
{
    DirectorioPrueba dir;
    const std::string ruta = dir.fichero("m.txt");
    CapturaInformes captura;
    // One opening in a sequence: the mode, the text written through it, and the whole content
    // expected on disk afterwards.
    struct Paso {
        const char* modo;
        const char* escribe;
        const char* queda;
    };
    // The steps share one file, so their order matters. "wb" leaves "ab", "a" and "at" add to it
    // up to "abcde", and "r+b" overwrites just the first byte, giving "Xbcde". The last mode
    // truncates, and its ccs suffix must add no byte order mark: the file holds exactly "z".
    for (const auto& paso : std::vector<Paso>{{"wb", "ab", "ab"},
                                              {"a", "cd", "abcd"},
                                              {"at", "e", "abcde"},
                                              {"r+b", "X", "Xbcde"},
                                              {"w, ccs=UTF-8", "z", "z"}}) {
        SCOPED_TRACE(paso.modo);
        FILE* f = f_lc_fopen(ruta.c_str(), paso.modo, "prueba", __LINE__);
        ASSERT_NE(f, nullptr);
        fputs(paso.escribe, f);
        lc_fclose(f);
        EXPECT_EQ(DirectorioPrueba::lee_texto(ruta), paso.queda);
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
    // "x" refuses an existing file.
    EXPECT_EQ(f_lc_fopen(ruta.c_str(), "wx", "prueba", __LINE__), nullptr);
}

// Opening a FIFO for reading normally blocks until some process opens it for writing. With "r+"
// Linux opens it at once, so that case checks the refusal itself rather than the wait.
TEST(OpenFiles, AFifoInTheFilesPlaceIsRefusedWithoutWaiting)
{
    DirectorioPrueba dir;
    const std::string fifo = dir.fichero("tuberia");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::u16string fifo_u = dir.fichero_u("tuberia");
    // The openings are stored as functions so that each can run on its own thread. They capture
    // the paths by reference, which is sound because no future outlives an iteration of the loop
    // below.
    const std::vector<std::pair<const char*, std::function<bool()>>> aperturas = {
        {"f_lc_fopen rb", [&] { return f_lc_fopen(fifo.c_str(), "rb", "prueba", 1) == nullptr; }},
        {"f_lc_fopen_u r", [&] { return f_lc_fopen_u(fifo_u.c_str(), u"r", "prueba", 1) == nullptr; }},
        {"f_lc_fopen_u r+", [&] { return f_lc_fopen_u(fifo_u.c_str(), u"r+", "prueba", 1) == nullptr; }},
        {"gzio_Open rb", [&] { return gzio_Open(fifo.c_str(), "rb") == nullptr; }},
    };
    for (const auto& [nombre, abre] : aperturas) {
        // A direct call that blocked would hang the whole test program. On another thread the wait
        // can be limited to five seconds.
        auto resultado = std::async(std::launch::async, abre);
        if (resultado.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            // Blocked waiting for a writer: give it one so the test can end.
            const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            ADD_FAILURE() << nombre << " waited on the FIFO";
            // The writing end stays open until the blocked call has returned. The wait also has to
            // succeed before the iteration ends, because the destructor of a future from
            // std::async waits for its thread.
            resultado.wait();
            // A non-blocking open for writing fails with -1 if no reader is waiting on the FIFO at
            // that moment.
            if (fd >= 0)
                ::close(fd);
            continue;
        }
        EXPECT_TRUE(resultado.get()) << nombre;
    }
    // Plain files still open in every mode, and truncation still happens.
    const std::string f = dir.fichero("normal.txt");
    FILE* w = f_lc_fopen(f.c_str(), "wb", "prueba", 1);
    ASSERT_NE(w, nullptr);
    std::fputs("abc", w);
    lc_fclose(w);
    FILE* r = f_lc_fopen(f.c_str(), "r+b", "prueba", 1);
    ASSERT_NE(r, nullptr);
    char leido[4] = {};
    EXPECT_EQ(std::fread(leido, 1, 3, r), 3u);
    lc_fclose(r);
    EXPECT_STREQ(leido, "abc");
    // Nothing is written through this stream, so a size of 0 afterwards can come only from the
    // truncation of "abc" at opening.
    w = f_lc_fopen(f.c_str(), "w", "prueba", 1);
    ASSERT_NE(w, nullptr);
    lc_fclose(w);
    EXPECT_EQ(std::filesystem::file_size(f), 0u);
    EXPECT_EQ(f_lc_fopen(f.c_str(), "wx", "prueba", 1), nullptr);  // exclusive on an existing file
}

TEST(OpenFiles, AMissingFileGivesNullQuietlyAndBadArgumentsAreReported)
{
    DirectorioPrueba dir;
    CapturaInformes captura;
    // A missing file is an ordinary outcome, told by the null result alone. These two calls are
    // checked for silence before the table below starts to raise reports.
    EXPECT_EQ(f_lc_fopen(dir.fichero("no_esta").c_str(), "rb", "prueba", __LINE__), nullptr);
    EXPECT_EQ(f_lc_fopen_u(dir.fichero_u("no_esta").c_str(), u"rb", "prueba", __LINE__), nullptr);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();

    // Holds the result of a call already made while the table was being built, together with the
    // condition text its report must carry.
    struct Caso {
        const char* nombre;
        FILE* resultado;
        const char* informe;
    };
    const std::string ruta = dir.fichero("x");
    const std::u16string ruta_u = dir.fichero_u("x");
    // The elements of a braced list are evaluated from left to right, so the calls run in table
    // order and report i belongs to case i. The loop below relies on that.
    const std::vector<Caso> casos = {
        {"8-bit NULL path", f_lc_fopen(nullptr, "rb", "prueba", 1), "(ruta) != NULL"},
        {"8-bit NULL mode", f_lc_fopen(ruta.c_str(), nullptr, "prueba", 1), "(modo) != NULL"},
        {"8-bit bad mode", f_lc_fopen(ruta.c_str(), "q", "prueba", 1), "modo valido"},
        {"8-bit empty mode", f_lc_fopen(ruta.c_str(), "", "prueba", 1), "modo valido"},
        {"UTF-16 NULL path", f_lc_fopen_u(nullptr, u"rb", "prueba", 1), "(ruta) != NULL"},
        {"UTF-16 NULL mode", f_lc_fopen_u(ruta_u.c_str(), nullptr, "prueba", 1), "(modo) != NULL"},
        {"UTF-16 bad mode", f_lc_fopen_u(ruta_u.c_str(), u"+w", "prueba", 1), "modo valido"},
        {"no-follow NULL path", f_lc_fopen_u_sin_enlaces(nullptr, u"wb", "prueba", 1), "(ruta) != NULL"},
        {"no-follow bad mode", f_lc_fopen_u_sin_enlaces(ruta_u.c_str(), u"z", "prueba", 1), "modo valido"},
    };
    // This has to stop the test on a mismatch, because the loop uses the same index for the cases
    // and for the captured reports.
    ASSERT_EQ(captura.cuenta(), casos.size()) << captura.resumen();
    for (size_t i = 0; i < casos.size(); ++i) {
        EXPECT_EQ(casos[i].resultado, nullptr) << casos[i].nombre;
        EXPECT_EQ(captura.informes()[i].condicion, casos[i].informe) << casos[i].nombre;
    }
    EXPECT_FALSE(fs::exists(ruta));  // a refused mode creates nothing
    // Closing a null stream is accepted and returns 0, where the standard fclose gives no such
    // guarantee.
    EXPECT_EQ(lc_fclose(nullptr), 0);
}

// Callers hand a directory's path on as if it were a file's; it must come
// back as a file that cannot be opened, never as a stream that fails later.
TEST(OpenFiles, ADirectoryCannotBeOpenedAsAFileInAnyMode)
{
    DirectorioPrueba dir;
    fs::create_directory(dir.fichero("carpeta"));
    const std::string ruta = dir.fichero("carpeta");
    const std::u16string ruta_u = dir.fichero_u("carpeta");
    CapturaInformes captura;
    // On Linux a plain fopen of a directory succeeds for reading and fails at the first read,
    // while the writing modes fail at once. The reading modes are therefore the ones that depend
    // on an explicit check.
    for (const char* modo : {"rb", "r", "rt", "r+b", "wb", "a"}) {
        SCOPED_TRACE(modo);
        EXPECT_EQ(f_lc_fopen(ruta.c_str(), modo, "prueba", __LINE__), nullptr);
        // Widening char by char is enough, as the modes are plain ASCII.
        std::u16string modo_u(modo, modo + std::strlen(modo));
        EXPECT_EQ(f_lc_fopen_u(ruta_u.c_str(), modo_u.c_str(), "prueba", __LINE__), nullptr);
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
    EXPECT_EQ(fichmem_lee_unicode(ruta_u.c_str()), nullptr);
    EXPECT_TRUE(fs::is_directory(ruta));
}

// The tag and line an opening call receives are the caller's: its reports
// point at the call, not at the I/O layer.
TEST(OpenFiles, ReportsOfTheOpeningCallsCarryTheCallersTagAndLine)
{
    DirectorioPrueba dir;
    const std::string ruta = dir.fichero("x");
    const std::u16string ruta_u = dir.fichero_u("x");
    // The call is kept as a function, not as a result, so that it runs inside the loop under its
    // own capture and its report can be looked at alone.
    struct Caso {
        const char* nombre;
        std::function<FILE*()> abre;
        int linea;
    };
    // Each case passes a different line number, so a report with a fixed or mixed-up line cannot
    // match by accident.
    const std::vector<Caso> casos = {
        {"8-bit NULL path", [] { return f_lc_fopen(nullptr, "rb", "llamador.c (X.DLL)", 11); }, 11},
        {"8-bit bad mode", [&] { return f_lc_fopen(ruta.c_str(), "q", "llamador.c (X.DLL)", 12); }, 12},
        {"UTF-16 NULL mode", [&] { return f_lc_fopen_u(ruta_u.c_str(), nullptr, "llamador.c (X.DLL)", 13); }, 13},
        {"UTF-16 bad mode", [&] { return f_lc_fopen_u(ruta_u.c_str(), u"+w", "llamador.c (X.DLL)", 14); }, 14},
        {"no-follow NULL path", [] { return f_lc_fopen_u_sin_enlaces(nullptr, u"wb", "llamador.c (X.DLL)", 15); }, 15},
        {"no-follow bad mode",
         [&] { return f_lc_fopen_u_sin_enlaces(ruta_u.c_str(), u"z", "llamador.c (X.DLL)", 16); }, 16},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // A fresh capture for each case makes the expected count exactly one and index 0 the
        // report of this call.
        CapturaInformes captura;
        EXPECT_EQ(caso.abre(), nullptr);
        ASSERT_EQ(captura.cuenta(), 1u) << captura.resumen();
        EXPECT_EQ(captura.informes()[0].etiqueta, "llamador.c (X.DLL)");
        EXPECT_EQ(captura.informes()[0].linea, caso.linea);
    }

    // The target "destino" is never created, so the link dangles. An ordinary "wb" would create
    // the file at the far end of it, and the no-follow opening must refuse even so.
    fs::create_symlink(dir.fichero("destino"), dir.fichero("enlace"));
    CapturaInformes captura;
    EXPECT_EQ(f_lc_fopen_u_sin_enlaces(dir.fichero_u("enlace").c_str(), u"wb", "llamador.c (X.DLL)", 17), nullptr);
    ASSERT_EQ(captura.cuenta("fichero sin enlaces"), 1u) << captura.resumen();
    EXPECT_EQ(captura.informes()[0].etiqueta, "llamador.c (X.DLL)");
    EXPECT_EQ(captura.informes()[0].linea, 17);
}

// ---- Opening without following links ----

TEST(OpenWithoutLinks, APlantedSymlinkOrSpecialFileIsRefusedAndItsTargetLeftAlone)
{
    DirectorioPrueba dir;
    const std::string victima = dir.fichero("victima.txt");
    DirectorioPrueba::escribe_texto(victima, "no tocar");
    fs::create_symlink(victima, dir.fichero("enlace.txt"));
    ASSERT_EQ(::mkfifo(dir.fichero("fifo").c_str(), 0600), 0);
    fs::create_directory(dir.fichero("carpeta"));

    // Nine combinations in all. Following the link with "wb" would empty victima.txt, and "a"
    // would open it for appending. The FIFO is opened here without a helper thread, so an opening
    // that waited for the other end would hang the test.
    for (const char* nombre : {"enlace.txt", "fifo", "carpeta"}) {
        for (const char16_t* modo : {u"wb", u"rb", u"a"}) {
            SCOPED_TRACE(std::string(nombre));
            CapturaInformes captura;
            EXPECT_EQ(f_lc_fopen_u_sin_enlaces(dir.fichero_u(nombre).c_str(), modo, "prueba", __LINE__), nullptr);
            // Here the refusal is reported, whereas f_lc_fopen_u gives null for a directory
            // without a report.
            EXPECT_EQ(captura.cuenta("fichero sin enlaces"), 1u) << captura.resumen();
        }
    }
    EXPECT_EQ(DirectorioPrueba::lee_texto(victima), "no tocar");
}

TEST(OpenWithoutLinks, AFileIsCreatedPrivateAndAnExistingOneOfTheUserIsTruncated)
{
    DirectorioPrueba dir;
    const std::string ruta = dir.fichero("diag.deb");
    CapturaInformes captura;
    // A missing file opened for reading gives null without a report and without being created. The
    // refusals reported in the previous test concern things that exist but are not regular files.
    EXPECT_EQ(f_lc_fopen_u_sin_enlaces(dir.fichero_u("diag.deb").c_str(), u"rb", "prueba", __LINE__), nullptr);
    EXPECT_FALSE(fs::exists(ruta));

    FILE* f = f_lc_fopen_u_sin_enlaces(dir.fichero_u("diag.deb").c_str(), u"wb", "prueba", __LINE__);
    ASSERT_NE(f, nullptr);
    fputs("largo contenido", f);
    lc_fclose(f);
    struct stat st {};
    ASSERT_EQ(::stat(ruta.c_str(), &st), 0);
    // The mode is checked exactly. With a common umask of 022 an ordinary creation would give 0644
    // and let other users read the file.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // The new text is shorter than the old one on purpose: without truncation the file would read
    // "corto contenido".
    f = f_lc_fopen_u_sin_enlaces(dir.fichero_u("diag.deb").c_str(), u"wb", "prueba", __LINE__);
    ASSERT_NE(f, nullptr);
    fputs("corto", f);
    lc_fclose(f);
    EXPECT_EQ(DirectorioPrueba::lee_texto(ruta), "corto");

    // Appending goes through the same checks and must keep what is there: 5 bytes of "corto" plus
    // "+" make the 6 read below.
    f = f_lc_fopen_u_sin_enlaces(dir.fichero_u("diag.deb").c_str(), u"ab", "prueba", __LINE__);
    ASSERT_NE(f, nullptr);
    fputs("+", f);
    lc_fclose(f);
    f = f_lc_fopen_u_sin_enlaces(dir.fichero_u("diag.deb").c_str(), u"rb", "prueba", __LINE__);
    ASSERT_NE(f, nullptr);
    char buf[16] = {};
    EXPECT_EQ(fread(buf, 1, sizeof buf, f), 6u);
    EXPECT_STREQ(buf, "corto+");
    lc_fclose(f);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

// ---- Memory files ----

TEST(MemoryFiles, CopiesOwnTheirBytesAndEqualityComparesBytes)
{
    CapturaInformes captura;
    // The zeros at both ends show that sizes, not terminators, decide how much is copied and
    // compared.
    const unsigned char datos[] = {0, 1, 2, 0};
    fichmem* a = fichmem_crea(datos, 4);
    fichmem* b = fichmem_copia(a);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b->buffer, a->buffer);
    EXPECT_EQ(fichmem_sonIguales(a, b), CIERTO);
    // Changing the copy must make the two differ. If both shared one buffer, they would still
    // compare equal.
    b->buffer[3] = 9;
    EXPECT_EQ(fichmem_sonIguales(a, b), FALSO);
    // The three bytes match the start of a, so only the size tells them apart.
    fichmem* corto = fichmem_crea(datos, 3);
    EXPECT_EQ(fichmem_sonIguales(a, corto), FALSO);
    // A null pointer is valid when the size is 0 and gives a real, empty memory file. With a size
    // above 0 it is reported, as the next test checks.
    fichmem* vacio1 = fichmem_crea(nullptr, 0);
    fichmem* vacio2 = fichmem_copia(vacio1);
    EXPECT_EQ(fichmem_sonIguales(vacio1, vacio2), CIERTO);
    // Two nulls count as equal, and a null differs from an existing file. Neither comparison is
    // reported as a bad argument.
    EXPECT_EQ(fichmem_sonIguales(nullptr, nullptr), CIERTO);
    EXPECT_EQ(fichmem_sonIguales(a, nullptr), FALSO);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
    // Destroying takes the address of the pointer and sets it to null, so a second call on the
    // same variable, as with a below, does nothing.
    for (fichmem** f : {&a, &b, &corto, &vacio1, &vacio2}) {
        fichmem_destruye(f);
        EXPECT_EQ(*f, nullptr);
    }
    fichmem_destruye(&a);
    fichmem_destruye(nullptr);
}

TEST(MemoryFiles, TheOriginalFormTakesTheBufferOverAndClearsTheCallersPointer)
{
    CapturaInformes captura;
    // The buffer comes from the library's own allocator because the memory file takes it over and
    // fichmem_destruye releases it.
    void* buffer = ravospy_nousar_malloc(3);
    static_cast<unsigned char*>(buffer)[0] = 'a';
    // Keeps the address, since the call clears buffer. Finding it again in f->buffer shows that
    // the bytes were taken over and not copied.
    void* guardado = buffer;
    fichmem* f = fichmem_crea_original32(&buffer, 3);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(buffer, nullptr);
    EXPECT_EQ(static_cast<void*>(f->buffer), guardado);
    EXPECT_EQ(f->tam, 3u);
    fichmem_destruye(&f);  // frees the buffer once (ASan checks)

    void* nada = nullptr;
    fichmem* vacio = fichmem_crea_original32(&nada, 0);
    ASSERT_NE(vacio, nullptr);
    EXPECT_EQ(vacio->tam, 0u);
    fichmem_destruye(&vacio);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();

    // A null address and the address of a null pointer with a size of 5 fail the same condition,
    // which is why "(buffer) != NULL" is counted twice below.
    EXPECT_EQ(fichmem_crea_original32(nullptr, 1), nullptr);
    EXPECT_EQ(fichmem_crea_original32(&nada, 5), nullptr);
    EXPECT_EQ(fichmem_crea(nullptr, 2), nullptr);
    EXPECT_EQ(fichmem_copia(nullptr), nullptr);
    EXPECT_EQ(captura.cuenta("(buffer) != NULL"), 2u) << captura.resumen();
    EXPECT_EQ(captura.cuenta("(bytes) != NULL"), 1u);
    EXPECT_EQ(captura.cuenta("(fichmem) != NULL"), 1u);
}

TEST(MemoryFiles, ReadingAFileTakesAllItsBytesAndAFileThatCannotBeReadGivesNull)
{
    DirectorioPrueba dir;
    // The pattern i * 7 modulo 256 goes through all 256 byte values, because 7 is odd. Zeros, line
    // ends and control characters are therefore all in the content and must come back unchanged.
    Bytes grande(200000);
    for (size_t i = 0; i < grande.size(); ++i)
        grande[i] = static_cast<unsigned char>(i * 7);
    DirectorioPrueba::escribe_bytes(dir.fichero("grande.bin"), grande);
    DirectorioPrueba::escribe_bytes(dir.fichero("vacio.bin"), {});
    fs::create_directory(dir.fichero("carpeta"));
    CapturaInformes captura;

    fichmem* f = fichmem_lee_unicode(dir.fichero_u("grande.bin").c_str());
    EXPECT_EQ(bytes_de(f), grande);
    fichmem_destruye(&f);
    // An empty file gives a memory file of size 0, not null, so that callers can tell it from a
    // file that cannot be read.
    f = fichmem_lee_unicode(dir.fichero_u("vacio.bin").c_str());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->tam, 0u);
    fichmem_destruye(&f);
    EXPECT_EQ(fichmem_lee_unicode(dir.fichero_u("no_esta.bin").c_str()), nullptr);
    EXPECT_EQ(fichmem_lee_unicode(dir.fichero_u("carpeta").c_str()), nullptr);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
    EXPECT_EQ(fichmem_lee_unicode(nullptr), nullptr);
    EXPECT_TRUE(captura.contiene("(ruta) != NULL"));
}

// ---- Base64 ----

TEST(Base64, StandardVectorsEncodeAndDecode)
{
    struct Caso {
        const char* bytes;
        const char* base64;
    };
    // RFC 4648, section 10.
    const std::vector<Caso> casos = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},
                                     {"foo", "Zm9v"},  {"foob", "Zm9vYg=="},  {"fooba", "Zm9vYmE="},
                                     {"foobar", "Zm9vYmFy"}};
    CapturaInformes captura;
    for (const auto& caso : casos) {
        // The size excludes the terminator. For "fo" the 16 bits fill two groups of 6 and 4 bits
        // of a third, completed with zeros: Z, m, 8, and one "=" to reach four characters.
        fichmem* f = fichmem_crea(caso.bytes, static_cast<u32>(std::strlen(caso.bytes)));
        char* t = fichmem_convierte_a_cadena_base64(f);
        EXPECT_STREQ(t, caso.base64);
        fichmem* d = fichmem_crea_desde_cadena_base64(caso.base64);
        EXPECT_EQ(fichmem_sonIguales(d, f), CIERTO) << caso.base64;
        libera(t);
        fichmem_destruye(&f);
        fichmem_destruye(&d);
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(Base64, EveryByteValueRoundTripsAndPaddingMayBeLeftOut)
{
    CapturaInformes captura;
    // 769 bytes are 256 groups of three and one byte over, so the text ends in "==". As 256 leaves
    // a remainder of 1 when divided by 3, the three runs place each value once in every position
    // of a group.
    Bytes todos(256 * 3 + 1);
    for (size_t i = 0; i < todos.size(); ++i)
        todos[i] = static_cast<unsigned char>(255 - i % 256);
    fichmem* f = fichmem_crea(todos.data(), static_cast<u32>(todos.size()));
    char* t = fichmem_convierte_a_cadena_base64(f);
    fichmem* d = fichmem_crea_desde_cadena_base64(t);
    EXPECT_EQ(bytes_de(d), todos);
    fichmem_destruye(&d);
    for (const char* sin_relleno : {"Zg", "Zm8"}) {
        d = fichmem_crea_desde_cadena_base64(sin_relleno);
        ASSERT_NE(d, nullptr) << sin_relleno;
        // Two characters carry 12 bits, enough for one byte, and three carry 18, enough for two.
        // The spare bits are dropped.
        EXPECT_EQ(d->tam, std::strlen(sin_relleno) == 2 ? 1u : 2u);
        fichmem_destruye(&d);
    }
    libera(t);
    fichmem_destruye(&f);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(Base64, BadTextIsReportedAndGivesNoMemoryFile)
{
    const std::vector<const char*> malas = {
        "Z",         // a lone final character carries no byte
        "Zg=",       // padding that does not complete a group
        "Zg===",     // three '='
        "=",         //
        "====",      //
        "Zm9=v",     // '=' inside
        "Zm9v!",     // outside the alphabet
        "Zm 9v",     // blank
        "Zm9v\n",    // line break
        "Zm-_",      // the URL alphabet is not this one
        "Zg==Zg==",  // padding in the middle
        "\xC3\xB1",  // non-ASCII
    };
    // Each text must give exactly one report, so the capture is renewed for every one of them.
    for (const char* mala : malas) {
        CapturaInformes captura;
        EXPECT_EQ(fichmem_crea_desde_cadena_base64(mala), nullptr) << mala;
        EXPECT_EQ(captura.cuenta("cadena base64 valida"), 1u) << mala;
    }
    CapturaInformes captura;
    EXPECT_EQ(fichmem_crea_desde_cadena_base64(nullptr), nullptr);
    EXPECT_EQ(fichmem_convierte_a_cadena_base64(nullptr), nullptr);
    EXPECT_EQ(captura.cuenta("(cadena_base64) != NULL"), 1u);
    EXPECT_EQ(captura.cuenta("(fichmem) != NULL"), 1u);
}

// ---- The per-user temporary directory ----

class TemporaryDirectory : public ::testing::Test {
protected:
    TemporaryDirectory() : tmpdir_("TMPDIR", base_.ruta().c_str()) {}
    // The path the library is expected to build: for user id 1000 it is the base directory
    // followed by "/tolvano2-1000".
    std::string privado() const { return base_.ruta() + "/tolvano2-" + std::to_string(::geteuid()); }

    // The order of these two members matters. base_ must exist before tmpdir_ takes its path, and
    // on destruction TMPDIR is restored before the directory object goes away.
    DirectorioPrueba base_;
    VariableEntorno tmpdir_;
};

TEST_F(TemporaryDirectory, NamesMapToTheirLastComponentInsideAPrivateDirectory)
{
    struct Caso {
        const char16_t* nombre;
        const char* fichero;
    };
    // Slash, backslash and the drive's colon all end a component, so neither an absolute path nor
    // ".." can lead out of the private directory. Names come back in UTF-16, whatever their
    // characters.
    const std::vector<Caso> casos = {
        {u"c:\\debug_arbol.txt", "debug_arbol.txt"},
        {u"ravocont.deb", "ravocont.deb"},
        {u"..\\..\\fuera.txt", "fuera.txt"},
        {u"/etc/passwd", "passwd"},
        {u"c:fichero.txt", "fichero.txt"},
        {u"a\u00F1o.deb", "a\xC3\xB1o.deb"},
    };
    CapturaInformes captura;
    for (const auto& caso : casos) {
        EXPECT_EQ(toma_u16(fichconf_ruta_fichero_en_dir_temporal(caso.nombre)),
                  DirectorioPrueba::u16(privado() + "/" + caso.fichero));
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
    struct stat st {};
    // The test never creates the directory, so the calls above must have done it. lstat looks at
    // the entry itself, so a symlink to a directory would not pass.
    ASSERT_EQ(::lstat(privado().c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(TemporaryDirectory, ANameWithoutAFileIsReported)
{
    // What remains after the last separator is empty, "." or "..", none of which names a file. The
    // temporary and the drawings functions both refuse each name, hence two reports.
    for (const char16_t* nombre : {u"", u"dir\\", u"..", u"c:\\dir\\.", u"c:"}) {
        CapturaInformes captura;
        EXPECT_EQ(fichconf_ruta_fichero_en_dir_temporal(nombre), nullptr);
        EXPECT_EQ(fichconf_dame_ruta_fichero_en_directorio_cad(nombre), nullptr);
        EXPECT_EQ(captura.cuenta("nombre de fichero valido"), 2u) << captura.resumen();
    }
    CapturaInformes captura;
    EXPECT_EQ(fichconf_ruta_fichero_en_dir_temporal(nullptr), nullptr);
    EXPECT_EQ(captura.cuenta("(nombre) != NULL"), 1u);
}

TEST_F(TemporaryDirectory, APlantedSymlinkOrForeignlyOpenDirectoryIsRefused)
{
    DirectorioPrueba otro;
    struct Trampa {
        const char* nombre;
        std::function<void()> planta;
    };
    // Each function plants its trap at the private path when the loop calls it. The last one needs
    // chmod after mkdir, because the umask would otherwise remove permissions from 0777.
    const std::vector<Trampa> trampas = {
        {"symlink to another directory", [&] { fs::create_symlink(otro.ruta(), privado()); }},
        {"dangling symlink", [&] { fs::create_symlink(otro.ruta() + "/nada", privado()); }},
        {"regular file", [&] { DirectorioPrueba::escribe_texto(privado(), ""); }},
        {"directory open to others", [&] { ::mkdir(privado().c_str(), 0777), ::chmod(privado().c_str(), 0777); }},
    };
    for (const auto& trampa : trampas) {
        SCOPED_TRACE(trampa.nombre);
        std::error_code ec;
        // Clears the trap of the previous round. remove_all deletes a symlink itself and does not
        // follow it, so otro is left in place.
        fs::remove_all(privado(), ec);
        trampa.planta();
        CapturaInformes captura;
        EXPECT_EQ(fichconf_ruta_fichero_en_dir_temporal(u"debug.txt"), nullptr);
        EXPECT_EQ(captura.cuenta("directorio temporal seguro"), 1u) << captura.resumen();
        // Nothing may have been created through either link, including the missing "nada" that the
        // dangling one points to.
        EXPECT_TRUE(fs::is_empty(otro.ruta()));
    }
}

TEST_F(TemporaryDirectory, WithoutTmpdirTheSystemTemporaryDirectoryIsUsed)
{
    // A relative TMPDIR counts as none: the path never depends on the current directory.
    for (const char* valor : {"", "relativo", "./t"}) {
        // Overrides the fixture's TMPDIR for one round, then puts the fixture's value back.
        VariableEntorno sin("TMPDIR", valor);
        CapturaInformes captura;
        const std::u16string ruta = toma_u16(fichconf_ruta_fichero_en_dir_temporal(u"x.deb"));
        // This path lies in the real /tmp. If the user's directory is already there, it must meet
        // the conditions of the previous test, or the call is refused.
        EXPECT_EQ(ruta, DirectorioPrueba::u16("/tmp/tolvano2-" + std::to_string(::geteuid()) + "/x.deb")) << valor;
        EXPECT_TRUE(captura.vacia()) << captura.resumen();
    }
}

// ---- The drawings directory ----

TEST(DrawingsDirectory, TheSetterThenTheEnvironmentThenTheCurrentDirectoryDecide)
{
    // One combination of the two sources of the directory and the path that must result.
    struct Caso {
        const char* nombre;
        const char16_t* puesto;  // NULL: not set
        const char* entorno;     // NULL: unset
        const char16_t* esperado;
    };
    // The setter goes first, then a non-empty variable, then "./". A separator is added only where
    // one is missing, and "C:\dibujos" is joined with a backslash, not with "/".
    const std::vector<Caso> casos = {
        {"default", nullptr, nullptr, u"./PL0007.DXF"},
        {"empty variable", nullptr, "", u"./PL0007.DXF"},
        {"variable", nullptr, "/srv/cad", u"/srv/cad/PL0007.DXF"},
        {"variable with a trailing /", nullptr, "/srv/cad/", u"/srv/cad/PL0007.DXF"},
        {"setter wins", u"/home/u/dibujos", "/srv/cad", u"/home/u/dibujos/PL0007.DXF"},
        {"a Windows directory keeps its separator", u"C:\\dibujos", nullptr, u"C:\\dibujos\\PL0007.DXF"},
    };
    CapturaInformes captura;
    for (const auto& caso : casos) {
        VariableEntorno entorno("TOLVANO2_DIR_CAD", caso.entorno);
        fichconf_pon_directorio_cad(caso.puesto);
        EXPECT_EQ(toma_u16(fichconf_dame_ruta_fichero_en_directorio_cad(u"PL0007.DXF")), caso.esperado)
            << caso.nombre;
        fichconf_pon_directorio_cad(nullptr);
    }
    // A name cannot climb out of the directory.
    fichconf_pon_directorio_cad(u"/srv/cad");
    EXPECT_EQ(toma_u16(fichconf_dame_ruta_fichero_en_directorio_cad(u"..\\..\\PL.DXF")), u"/srv/cad/PL.DXF");
    // The directory set here lasts beyond the call and takes precedence over the environment, so
    // it is cleared to keep it out of later tests.
    fichconf_pon_directorio_cad(nullptr);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

// ---- Copying and comparing files ----

// A copy takes the permissions of a new file of its folder (the umask), keeping
// only the source's read-only and executable bits: a private source filed on a
// share must be readable there.
TEST(CopyAndCompare, ACopyIsANewFileOfItsFolderKeepingOnlyReadOnlyAndExecutable)
{
    DirectorioPrueba dir;
    // The umask belongs to the whole process. It is fixed at 022 so that the expected modes do not
    // depend on who runs the test, and is put back at the end.
    const mode_t antes = ::umask(022);
    struct Caso {
        mode_t origen;
        mode_t copia;
    };
    // A new file starts from 0666 and the umask leaves 0644. An executable source starts from 0777
    // and gives 0755, and a read-only one loses the write bits: 0444.
    const Caso casos[] = {
        {0600, 0644},  // private report: readable on the share
        {0644, 0644},
        {0400, 0444},  // read-only stays read-only
        {0700, 0755},  // an executable stays executable
        {0666, 0644},  // the umask applies
    };
    for (const Caso& c : casos) {
        // This rewrite needs a writable source. The end of each round sets it back to 0600,
        // without which the round after the 0400 case could fail for an ordinary user.
        DirectorioPrueba::escribe_texto(dir.fichero("origen.txt"), "informe");
        ::chmod(dir.fichero("origen.txt").c_str(), c.origen);
        // Removes the previous copy, so that the mode checked is that of a newly created file and
        // not one left over from the last case.
        std::remove(dir.fichero("copia.txt").c_str());
        EXPECT_EQ(rf_copyfile_u(dir.fichero_u("origen.txt").c_str(), dir.fichero_u("copia.txt").c_str()), CIERTO);
        struct stat st {};
        ASSERT_EQ(::stat(dir.fichero("copia.txt").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, c.copia) << std::oct << c.origen;
        ::chmod(dir.fichero("origen.txt").c_str(), 0600);
        ::chmod(dir.fichero("copia.txt").c_str(), 0600);
    }
    ::umask(antes);
}

TEST(CopyAndCompare, ACopyReplacesTheDestinationWholeAndNeverDestroysTheSource)
{
    DirectorioPrueba dir;
    Bytes contenido(150000);
    // The period of 251 does not divide the usual power-of-two block sizes, so a block that is
    // repeated, lost or out of place changes the comparison.
    for (size_t i = 0; i < contenido.size(); ++i)
        contenido[i] = static_cast<unsigned char>(i % 251);
    DirectorioPrueba::escribe_bytes(dir.fichero("origen.bin"), contenido);
    DirectorioPrueba::escribe_texto(dir.fichero("destino.bin"), "antiguo y mas largo que nada");
    CapturaInformes captura;

    EXPECT_EQ(rf_copyfile_u(dir.fichero_u("origen.bin").c_str(), dir.fichero_u("destino.bin").c_str()), CIERTO);
    EXPECT_EQ(DirectorioPrueba::lee_bytes(dir.fichero("destino.bin")), contenido);
    EXPECT_EQ(rf_copyfile((dir.ruta() + "\\origen.bin").c_str(), (dir.ruta() + "\\nuevo.bin").c_str()), CIERTO);
    EXPECT_EQ(DirectorioPrueba::lee_bytes(dir.fichero("nuevo.bin")), contenido);

    // Onto itself, directly or through another spelling of the path: kept.
    EXPECT_EQ(rf_copyfile_u(dir.fichero_u("origen.bin").c_str(), dir.fichero_u("./origen.bin").c_str()), CIERTO);
    // Opening the destination for writing first would have emptied the source, since both paths
    // name one file.
    EXPECT_EQ(DirectorioPrueba::lee_bytes(dir.fichero("origen.bin")), contenido);

    // A missing source: FALSO, the destination untouched, no stray file left.
    DirectorioPrueba::escribe_texto(dir.fichero("queda.txt"), "queda");
    EXPECT_EQ(rf_copyfile_u(dir.fichero_u("no_esta").c_str(), dir.fichero_u("queda.txt").c_str()), FALSO);
    EXPECT_EQ(DirectorioPrueba::lee_texto(dir.fichero("queda.txt")), "queda");
    // A destination directory that does not exist: FALSO.
    EXPECT_EQ(rf_copyfile_u(dir.fichero_u("origen.bin").c_str(), dir.fichero_u("no/esta.bin").c_str()), FALSO);
    // Counting the entries reveals any partial or temporary file left by the successful copies or
    // by the two that failed.
    size_t ficheros = 0;
    for (const auto& e : fs::directory_iterator(dir.ruta())) {
        (void)e;
        ++ficheros;
    }
    EXPECT_EQ(ficheros, 4u);  // origen, destino, nuevo, queda
    EXPECT_TRUE(captura.vacia()) << captura.resumen();

    EXPECT_EQ(rf_copyfile(nullptr, "x"), FALSO);
    EXPECT_EQ(rf_copyfile_u(u"x", nullptr), FALSO);
    EXPECT_TRUE(captura.contiene("(origen) != NULL"));
    EXPECT_TRUE(captura.contiene("(destino) != NULL"));
}

TEST(CopyAndCompare, ComparingTellsSameDifferentAndUnreadable)
{
    DirectorioPrueba dir;
    // The content is long and uniform, and the difference made below lies in the very last byte,
    // so stopping after a first block would wrongly report the files as equal.
    Bytes largo(70000, 'a');
    DirectorioPrueba::escribe_bytes(dir.fichero("a"), largo);
    DirectorioPrueba::escribe_bytes(dir.fichero("igual"), largo);
    largo.back() = 'b';
    DirectorioPrueba::escribe_bytes(dir.fichero("ultimo_distinto"), largo);
    // Dropping the final 'b' leaves 69999 letters 'a', a true prefix of "a". It is compared in
    // both orders, as the end of either file may come first.
    largo.pop_back();
    DirectorioPrueba::escribe_bytes(dir.fichero("prefijo"), largo);
    DirectorioPrueba::escribe_bytes(dir.fichero("vacio1"), {});
    DirectorioPrueba::escribe_bytes(dir.fichero("vacio2"), {});
    fs::create_directory(dir.fichero("carpeta"));
    struct Caso {
        const char* uno;
        const char* otro;
        // 0 for the same content, 1 for different and -1 when either side cannot be read. The 1
        // implies no order: swapping "a" and "prefijo" gives 1 again.
        i32 esperado;
    };
    const std::vector<Caso> casos = {
        {"a", "igual", 0},         {"a", "a", 0},        {"vacio1", "vacio2", 0},
        {"a", "ultimo_distinto", 1}, {"a", "prefijo", 1}, {"prefijo", "a", 1},
        {"a", "vacio1", 1},        {"a", "no_esta", -1}, {"no_esta", "a", -1},
        {"carpeta", "a", -1},
    };
    CapturaInformes captura;
    for (const auto& caso : casos) {
        EXPECT_EQ(rf_compara_u(dir.fichero_u(caso.uno).c_str(), dir.fichero_u(caso.otro).c_str()), caso.esperado)
            << caso.uno << " / " << caso.otro;
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
    // A null path gives the same -1 as an unreadable file, but it is also reported, so it comes
    // after the check that nothing was.
    EXPECT_EQ(rf_compara_u(nullptr, u"a"), -1);
    EXPECT_TRUE(captura.contiene("(fichero1) != NULL"));
}

}  // namespace
