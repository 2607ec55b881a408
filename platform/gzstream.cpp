/*
 * Reads and writes gzip files through zlib behind an opaque handle. Opening yields a descriptor,
 * checks that it is a regular file and gives it to zlib; the read and write calls then loop over
 * zlib's own until the count is met or it stops. Errors met on the way are kept in the handle, and
 * closing turns them into the final result. For a written file, closing also settles whether the
 * new file takes the place of the old one, so a write is not complete until gzio_Close has
 * answered 0.
 */
#include "gzstream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "ravoio_int.h"
#include "ravomem.h"
#include "rvassert.h"

#define ETIQUETA_MODULO "gzstream"

struct gzio_t {
    gzFile fichero;
    bool escritura;
    // Once set it stays set: a later call that succeeds does not clear it, and gzio_Close reads
    // it.
    bool fallo;
    // Writing: the file is written aside (temporal), so that the file it
    // replaces stays whole until the new one is complete, and renamed over
    // destino by a close that succeeds; fd_copia keeps it open for its fsync.
    char* temporal;
    char* destino;
    int fd_copia;
};

namespace {

// The two paths go first because they are reached through the handle; a handle opened for reading
// has both NULL.
void libera(gzio_t** gzio)
{
    ravospy_nousar_free_pp(reinterpret_cast<void**>(&(*gzio)->temporal), 1);
    ravospy_nousar_free_pp(reinterpret_cast<void**>(&(*gzio)->destino), 1);
    ravospy_nousar_free_pp(reinterpret_cast<void**>(gzio), sizeof(gzio_t));
}

}  // namespace

gzio_t* gzio_Open(const char* ruta, const char* modo)
{
    if (ruta == nullptr) {
        error_interno("(ruta) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
    if (modo == nullptr || (std::strcmp(modo, "wb") != 0 && std::strcmp(modo, "rb") != 0)) {
        error_interno("modo valido", ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
    std::string local;
    ravoio_int::ruta_local_ansi(ruta, local);
    // Read: opened without blocking, so that a FIFO in the file's place is
    // refused instead of hanging the call; zlib takes the descriptor over.
    const bool escritura = modo[0] == 'w';
    std::string temporal;
    const int fd = escritura ? ravoio_int::abre_aparte(local, temporal) : ::open(local.c_str(), O_CLOEXEC | O_NONBLOCK | O_RDONLY);
    if (fd < 0)
        return nullptr;
    struct stat st {};
    const int estado = ::fcntl(fd, F_GETFL);
    // gzclose closes fd itself, so a duplicate must be taken now for the work that follows it.
    const int fd_copia = escritura ? ::dup(fd) : -1;
    gzFile f = nullptr;
    // gzdopen comes last in the chain: once it succeeds zlib owns fd, whereas after any earlier
    // failure fd is still ours to close below.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && estado >= 0 &&
        ::fcntl(fd, F_SETFL, estado & ~O_NONBLOCK) == 0 && (!escritura || fd_copia >= 0))
        f = gzdopen(fd, modo);
    if (f == nullptr) {
        ::close(fd);
        if (fd_copia >= 0)
            ::close(fd_copia);
        if (escritura)
            ::unlink(temporal.c_str());
        return nullptr;
    }
    auto* h = static_cast<gzio_t*>(ravospy_nousar_calloc(1, sizeof(gzio_t)));
    h->fichero = f;
    h->escritura = escritura;
    h->fd_copia = fd_copia;
    if (escritura) {
        h->temporal = ravoio_int::copia_8bits(temporal);
        h->destino = ravoio_int::copia_8bits(local);
    }
    return h;
}

u32 gzio_Write(gzio_t* gzio, const void* bytes, u32 count)
{
    if (gzio == nullptr) {
        error_interno("(gzio) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return 0;
    }
    if (count == 0)
        return 0;
    if (bytes == nullptr) {
        error_interno("(buffer) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return 0;
    }
    // gzwrite takes an unsigned int and answers an int: write in slices that fit both.
    const auto* p = static_cast<const unsigned char*>(bytes);
    u32 escritos = 0;
    while (escritos < count) {
        // A count of 3221225472 (3 GiB) goes out as three slices of 1073741824 bytes.
        const u32 trozo = std::min<u32>(count - escritos, 1u << 30);
        const int n = gzwrite(gzio->fichero, p + escritos, trozo);
        if (n <= 0) {
            gzio->fallo = true;
            break;
        }
        escritos += static_cast<u32>(n);
    }
    return escritos;
}

u32 gzio_Read(gzio_t* gzio, void* buffer, u32 count)
{
    if (gzio == nullptr) {
        error_interno("(gzio) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return 0;
    }
    if (count == 0)
        return 0;
    if (buffer == nullptr) {
        error_interno("(buffer) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return 0;
    }
    auto* p = static_cast<unsigned char*>(buffer);
    u32 leidos = 0;
    while (leidos < count) {
        const u32 trozo = std::min<u32>(count - leidos, 1u << 30);
        const int n = gzread(gzio->fichero, p + leidos, trozo);
        // A negative answer is an error, while 0 is just the end of the data; both end the loop,
        // and bytes from earlier slices still count.
        if (n < 0)
            gzio->fallo = true;
        if (n <= 0)
            break;
        leidos += static_cast<u32>(n);
    }
    return leidos;
}

i32 gzio_Close(gzio_t** gzio)
{
    if (gzio == nullptr || *gzio == nullptr) {
        error_interno("(gzio) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return -1;
    }
    gzio_t* h = *gzio;
    // Must precede cierra_aparte: gzclose writes out the compressed data still buffered and the
    // gzip trailer.
    const int r = gzclose(h->fichero);
    bool fallo = h->fallo || r != Z_OK;
    if (h->escritura) {
        fallo = !ravoio_int::cierra_aparte(h->fd_copia, h->temporal, h->destino, !fallo);
    }
    libera(gzio);
    return fallo ? -1 : 0;
}
