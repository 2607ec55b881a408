/*
 * Turns callers' UTF-16 or ANSI paths and stdio modes into Linux opens, replaces files through a
 * temporary neighbour, and holds file contents in memory as fichmem blocks that convert to and
 * from Base64. The opening calls check their arguments, make the path local, reduce the mode to a
 * ModoApertura and end in flujo_de, which turns the checked descriptor into a stream. Writers that
 * replace a file must pair abre_aparte with cierra_aparte, as escribe_reemplazando does. Strings
 * and fichmem blocks handed to callers come from the ravospy memory layer, so they are released
 * through it too.
 */
#include "ravoio.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ravoio_int.h"
#include "ravomem.h"
#include "rvassert.h"
#include "wideconv.h"

#define ETIQUETA_MODULO "ravoio"

namespace ravoio_int {

// Both directions go through the code-page layer, whose UTF-8 form turns a
// lone surrogate or a malformed byte into U+FFFD.
std::string utf8_de_utf16(std::u16string_view s)
{
    // A view need not end in NUL, and the converter receives only a pointer, so the text is first
    // copied into a string that does.
    const std::u16string t(s);
    char* c = wideconv_de_utf16(WIDECONV_CP_UTF8, t.c_str());
    std::string out(c != nullptr ? c : "");
    // The converter's block is released only after its text has been copied into out.
    ravospy_nousar_free_pp(reinterpret_cast<void**>(&c), 1);
    return out;
}

std::u16string utf16_de_utf8(std::string_view s)
{
    const std::string t(s);
    char16_t* c = wideconv_a_utf16(WIDECONV_CP_UTF8, t.c_str());
    std::u16string out(c != nullptr ? c : u"");
    ravospy_nousar_free_pp(reinterpret_cast<void**>(&c), 2);
    return out;
}

namespace {

// Runs on the UTF-8 form, where the byte of '\' never occurs inside a multi-byte character. In
// some ANSI code pages it can be the second byte of one, so replacing before the conversion could
// damage a name.
void separadores_locales(std::string& ruta)
{
    for (char& c : ruta)
        if (c == '\\')
            c = '/';
}

}  // namespace

// The path must not be null: the callers in this module check it first. Only the separators
// change, so "C:\a\b" becomes "C:/a/b" with its drive letter kept.
void ruta_local_utf16(const char16_t* ruta, std::string& local)
{
    local = utf8_de_utf16(ruta);
    separadores_locales(local);
}

void ruta_local_ansi(const char* ruta, std::string& local)
{
    char16_t* u = unicode_convierte_ANSI_a_UNICODE(ruta);
    local = utf8_de_utf16(u != nullptr ? u : u"");
    ravospy_nousar_free_pp(reinterpret_cast<void**>(&u), 2);
    separadores_locales(local);
}

char16_t* copia_utf16(std::u16string_view s)
{
    // One extra unit is reserved for the terminator: a text of 3 units takes (3 + 1) * 2 = 8
    // bytes.
    auto* r = static_cast<char16_t*>(ravospy_nousar_malloc(static_cast<u32>((s.size() + 1) * sizeof(char16_t))));
    if (!s.empty())
        std::memcpy(r, s.data(), s.size() * sizeof(char16_t));
    r[s.size()] = 0;
    return r;
}

// On success the caller owns the descriptor and must hand it to cierra_aparte together with
// temporal. The new file sits in destino's own directory because rename cannot move a file across
// file systems.
int abre_aparte(const std::string& destino, std::string& temporal)
{
    // With an empty destino the name built below would be just the suffix, a stray file in the
    // current directory.
    if (destino.empty())
        return -1;
    struct stat previo {};
    // lstat describes a link itself, not its target. A link is accepted, but the final rename
    // replaces the link and leaves its target untouched.
    const bool existe = ::lstat(destino.c_str(), &previo) == 0;
    if (existe && !S_ISREG(previo.st_mode) && !S_ISLNK(previo.st_mode))
        return -1;
    // The name is ours alone (O_EXCL), and a new file gets the process's umask as any other.
    int fd = -1;
    // A name left behind by an earlier run gives EEXIST and the next number is tried, up to 100
    // names; another error ends the search at once.
    for (int intento = 0; fd < 0 && intento < 100; ++intento) {
        temporal = destino + ".nuevo" + std::to_string(::getpid()) + "_" + std::to_string(intento);
        fd = ::open(temporal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return -1;
    }
    // The mode given to open is cut by the umask, so the old permissions need an explicit fchmod.
    // They are copied only from a regular file; when a link is replaced, the new file keeps its
    // default mode.
    if (fd >= 0 && existe && S_ISREG(previo.st_mode) && ::fchmod(fd, previo.st_mode & 07777) != 0) {
        ::close(fd);
        ::unlink(temporal.c_str());
        return -1;
    }
    return fd;
}

// Consumes the descriptor in every case. Pass ok as false when writing failed: the new file is
// then closed and removed, and destino is not touched.
bool cierra_aparte(int fd, const std::string& temporal, const std::string& destino, bool ok)
{
    // The old file is replaced only by a new one known to be complete on disk.
    ok = ok && ::fsync(fd) == 0;
    // close stands before the && so that it runs even when ok is already false; the other order
    // would leak the descriptor.
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporal.c_str(), destino.c_str()) == 0;
    if (!ok)
        ::unlink(temporal.c_str());
    return ok;
}

// With n equal to 0 the loop does not run and destino is replaced by an empty file.
bool escribe_reemplazando(const std::string& destino, const void* datos, size_t n)
{
    std::string temporal;
    const int fd = abre_aparte(destino, temporal);
    if (fd < 0)
        return false;
    bool ok = true;
    const auto* p = static_cast<const char*>(datos);
    // write may take less than it is given: if it accepts 4096 of 10000 bytes, the next turn
    // offers the remaining 5904 from p + 4096.
    for (size_t hecho = 0; ok && hecho < n;) {
        const ssize_t w = ::write(fd, p + hecho, n - hecho);
        if (w < 0 && errno == EINTR)
            continue;
        // A write of 0 bytes counts as a failure, otherwise the loop could repeat without
        // advancing.
        ok = w > 0;
        hecho += w > 0 ? static_cast<size_t>(w) : 0;
    }
    return cierra_aparte(fd, temporal, destino, ok);
}

char* copia_8bits(std::string_view s)
{
    auto* r = static_cast<char*>(ravospy_nousar_malloc(static_cast<u32>(s.size() + 1)));
    if (!s.empty())
        std::memcpy(r, s.data(), s.size());
    r[s.size()] = 0;
    return r;
}

}  // namespace ravoio_int

namespace {

using namespace ravoio_int;

// A caller's mode reduced to what Linux stdio knows: the kind, '+', 'x'.
// Windows-only letters (b, t, c, n, S...) change nothing on this platform.
struct ModoApertura {
    char tipo = 0;
    bool mas = false;
    bool exclusivo = false;
    // The fdopen mode of the descriptor opened from it ('x' went to open).
    std::string texto() const
    {
        std::string m(1, tipo);
        if (mas)
            m += '+';
        m += 'e';  // close-on-exec: no child inherits the file
        return m;
    }
};

// Reports of the opening calls point at their caller: its tag and line.
const char* etiqueta_llamador(const char* etiqueta)
{
    return etiqueta != nullptr ? etiqueta : ETIQUETA_MODULO;
}

// Only the first letter is mandatory. "r+b" gives tipo 'r' with mas set, while "rb+,ccs=x" stops
// at the comma, so the x of the suffix does not set exclusivo.
bool interpreta_modo(std::string_view modo, ModoApertura& m, const char* etiqueta, int linea)
{
    if (modo.empty() || (modo[0] != 'r' && modo[0] != 'w' && modo[0] != 'a')) {
        error_interno_msg("modo valido", etiqueta_llamador(etiqueta), linea, std::string(modo).c_str(), 0);
        return false;
    }
    m.tipo = modo[0];
    for (char c : modo.substr(1)) {
        if (c == ',')
            break;  // ",ccs=..." of the Windows runtime
        if (c == '+')
            m.mas = true;
        else if (c == 'x')
            m.exclusivo = true;
    }
    return true;
}

std::string modo_de_utf16(const char16_t* modo)
{
    std::string m;
    // A non-ASCII unit becomes '?', which interpreta_modo rejects as the first letter and ignores
    // in a later place.
    for (; *modo != 0; ++modo)
        m += *modo < 0x80 ? static_cast<char>(*modo) : '?';
    return m;
}

// open(2) flags of a mode; O_NONBLOCK so that a FIFO planted where a file is
// expected cannot hang the opening (it is refused once fstat shows it).
int flags_de(const ModoApertura& m)
{
    // O_TRUNC is left out on purpose of the callers: abre adds it itself, while
    // f_lc_fopen_u_sin_enlaces empties the file after its checks.
    int flags = O_CLOEXEC | O_NONBLOCK;
    flags |= m.mas ? O_RDWR : (m.tipo == 'r' ? O_RDONLY : O_WRONLY);
    if (m.tipo != 'r')
        flags |= O_CREAT;
    if (m.tipo == 'a')
        flags |= O_APPEND;
    if (m.exclusivo)
        flags |= O_EXCL;
    return flags;
}

// The stream of an open descriptor, blocking again; the descriptor is closed
// when that fails.
FILE* flujo_de(int fd, const ModoApertura& m)
{
    const int estado = ::fcntl(fd, F_GETFL);
    FILE* f = estado >= 0 && ::fcntl(fd, F_SETFL, estado & ~O_NONBLOCK) == 0 ? ::fdopen(fd, m.texto().c_str())
                                                                             : nullptr;
    if (f == nullptr)
        ::close(fd);
    return f;
}

// Returns null without a report when the open fails, so a missing file is an ordinary result; only
// an invalid mode is reported.
FILE* abre(const std::string& local, std::string_view modo, const char* etiqueta, int linea)
{
    ModoApertura m;
    if (!interpreta_modo(modo, m, etiqueta, linea))
        return nullptr;
    int flags = flags_de(m);
    if (m.tipo == 'w')
        flags |= O_TRUNC;
    const int fd = ::open(local.c_str(), flags, 0666);
    if (fd < 0)
        return nullptr;
    // Files and devices only: Linux lets a directory be opened for reading, and
    // a FIFO or socket is no file of the applications.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode) || S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    return flujo_de(fd, m);
}

bool argumentos_validos(const void* ruta, const void* modo, const char* etiqueta, int linea)
{
    if (ruta == nullptr || modo == nullptr) {
        error_interno(ruta == nullptr ? "(ruta) != NULL" : "(modo) != NULL", etiqueta_llamador(etiqueta), linea, 0);
        return false;
    }
    return true;
}

constexpr char kAlfabeto[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverse of kAlfabeto: kAlfabeto[valor_base64(c)] is c for its 64 characters. Others give -1,
// including '=', spaces and line breaks.
int valor_base64(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

// Takes over buffer without copying it; fichmem_destruye later releases both blocks.
fichmem* nuevo_fichmem(u8* buffer, u64 tam)
{
    auto* f = static_cast<fichmem*>(ravospy_nousar_malloc(sizeof(fichmem)));
    f->buffer = buffer;
    f->tam = tam;
    return f;
}

}  // namespace

extern "C" {

FILE* f_lc_fopen(const char* ruta, const char* modo, const char* etiqueta, int linea)
{
    if (!argumentos_validos(ruta, modo, etiqueta, linea))
        return nullptr;
    std::string local;
    ruta_local_ansi(ruta, local);
    return abre(local, modo, etiqueta, linea);
}

FILE* f_lc_fopen_u(const char16_t* ruta, const char16_t* modo, const char* etiqueta, int linea)
{
    if (!argumentos_validos(ruta, modo, etiqueta, linea))
        return nullptr;
    std::string local;
    ruta_local_utf16(ruta, local);
    return abre(local, modo_de_utf16(modo), etiqueta, linea);
}

// Accepts only a regular file owned by the effective user, and creates a missing one with access
// for its owner alone. Refusals of the file's kind or owner are reported; other open errors, such
// as a missing file, just return null.
FILE* f_lc_fopen_u_sin_enlaces(const char16_t* ruta, const char16_t* modo, const char* etiqueta, int linea)
{
    if (!argumentos_validos(ruta, modo, etiqueta, linea))
        return nullptr;
    ModoApertura m;
    if (!interpreta_modo(modo_de_utf16(modo), m, etiqueta, linea))
        return nullptr;
    std::string local;
    ruta_local_utf16(ruta, local);

    // Truncation waits until the file is known to be ours.
    const int fd = ::open(local.c_str(), flags_de(m) | O_NOFOLLOW, 0600);
    if (fd < 0) {
        // A link (ELOOP), a directory, or a FIFO without a reader: not a plain file.
        if (errno == ELOOP || errno == EISDIR || errno == ENXIO)
            error_interno_msg("fichero sin enlaces", etiqueta_llamador(etiqueta), linea, local.c_str(), 0);
        return nullptr;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        error_interno_msg("fichero sin enlaces", etiqueta_llamador(etiqueta), linea, local.c_str(), 0);
        ::close(fd);
        return nullptr;
    }
    if (m.tipo == 'w' && ::ftruncate(fd, 0) != 0) {
        ::close(fd);
        return nullptr;
    }
    return flujo_de(fd, m);
}

// A null stream counts as closed, so callers can close without testing. The result matters after
// writing, since fclose flushes buffered data and that can fail.
i32 lc_fclose(FILE* fichero)
{
    if (fichero == nullptr)
        return 0;
    return std::fclose(fichero) == 0 ? 0 : EOF;
}

// Copies the bytes, so the caller keeps its own. With tam 0 the buffer stays null, which the other
// functions allow for.
fichmem* fichmem_crea(const void* bytes, u32 tam)
{
    if (bytes == nullptr && tam != 0) {
        error_interno("(bytes) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
    u8* buffer = nullptr;
    if (tam != 0) {
        buffer = static_cast<u8*>(ravospy_nousar_malloc(tam));
        std::memcpy(buffer, bytes, tam);
    }
    return nuevo_fichmem(buffer, tam);
}

// Takes the caller's block instead of copying it and clears the caller's pointer, leaving one
// owner. The block must come from the memory layer, because fichmem_destruye frees it there. On a
// rejected call the caller's pointer is unchanged.
fichmem* fichmem_crea_original32(void** buffer, u32 tam)
{
    if (buffer == nullptr || (*buffer == nullptr && tam != 0)) {
        error_interno("(buffer) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
    auto* b = static_cast<u8*>(*buffer);
    *buffer = nullptr;
    return nuevo_fichmem(b, tam);
}

fichmem* fichmem_copia(const fichmem* fichmem)
{
    if (fichmem == nullptr) {
        error_interno("(fichmem) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
    // tam is 64 bits wide but fichmem_crea takes 32, so a larger size is refused before the cast
    // could cut it.
    if (fichmem->tam > RV_ULONG_MAX) {
        error_interno("fichmem->tam <= ULONG_MAX", ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
    return fichmem_crea(fichmem->buffer, static_cast<u32>(fichmem->tam));
}

void fichmem_destruye(fichmem** fichmem)
{
    if (fichmem == nullptr || *fichmem == nullptr)
        return;
    u8* buffer = (*fichmem)->buffer;
    ravospy_nousar_free_pp(reinterpret_cast<void**>(&buffer), 1);
    // The parameter hides the type of the same name, hence the struct keyword in sizeof.
    ravospy_nousar_free_pp(reinterpret_cast<void**>(fichmem), sizeof(struct fichmem));
}

bool_t fichmem_sonIguales(const fichmem* a, const fichmem* b)
{
    // Two nulls are equal, but a null and an empty fichmem are not.
    if (a == nullptr || b == nullptr)
        return a == b ? CIERTO : FALSO;
    if (a->tam != b->tam)
        return FALSO;
    // Empty contents may have null buffers, which must not reach memcmp.
    if (a->tam == 0)
        return CIERTO;
    return std::memcmp(a->buffer, b->buffer, a->tam) == 0 ? CIERTO : FALSO;
}

fichmem* fichmem_lee_unicode(const char16_t* ruta)
{
    if (ruta == nullptr) {
        error_interno("(ruta) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
    FILE* f = f_lc_fopen_u(ruta, u"rb", ETIQUETA_MODULO, __LINE__);
    if (f == nullptr)
        return nullptr;
    std::vector<u8> datos;
    u8 trozo[65536];
    size_t n;
    while ((n = std::fread(trozo, 1, sizeof trozo, f)) > 0) {
        // Checked before appending, so the total still fits the u32 passed to fichmem_crea.
        if (datos.size() + n > RV_ULONG_MAX) {
            error_interno("tam_fichero <= ULONG_MAX", ETIQUETA_MODULO, __LINE__, 0);
            lc_fclose(f);
            return nullptr;
        }
        datos.insert(datos.end(), trozo, trozo + n);
    }
    // fread returns 0 both at the end and on an error; ferror tells them apart and must be asked
    // before the stream is closed. An empty file gives a fichmem of size 0, not null.
    const bool error = std::ferror(f) != 0;  // a directory opens but cannot be read
    lc_fclose(f);
    if (error)
        return nullptr;
    return fichmem_crea(datos.data(), static_cast<u32>(datos.size()));
}

char* fichmem_convierte_a_cadena_base64(const fichmem* fichmem)
{
    if (fichmem == nullptr) {
        error_interno("(fichmem) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
    std::string out;
    // Each started group of 3 bytes makes 4 characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    out.reserve((fichmem->tam + 2) / 3 * 4);
    const u8* b = fichmem->buffer;
    u64 i = 0;
    for (; i + 3 <= fichmem->tam; i += 3) {
        const u32 v = (u32{b[i]} << 16) | (u32{b[i + 1]} << 8) | b[i + 2];
        out += kAlfabeto[(v >> 18) & 63];
        out += kAlfabeto[(v >> 12) & 63];
        out += kAlfabeto[(v >> 6) & 63];
        out += kAlfabeto[v & 63];
    }
    const u64 resto = fichmem->tam - i;
    if (resto != 0) {
        // The missing bytes count as zero bits and '=' fills the group: 4D gives "TQ==", and 4D 61
        // gives the values 19, 22 and 4, so "TWE=".
        const u32 v = (u32{b[i]} << 16) | (resto == 2 ? u32{b[i + 1]} << 8 : 0u);
        out += kAlfabeto[(v >> 18) & 63];
        out += kAlfabeto[(v >> 12) & 63];
        out += resto == 2 ? kAlfabeto[(v >> 6) & 63] : '=';
        out += '=';
    }
    return copia_8bits(out);
}

fichmem* fichmem_crea_desde_cadena_base64(const char* cadena_base64)
{
    if (cadena_base64 == nullptr) {
        error_interno("(cadena_base64) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
    std::string_view t(cadena_base64);
    // Up to two '=' close the text; without them the length must still be
    // one that Base64 can make (a lone final character cannot be).
    size_t relleno = 0;
    while (relleno < 2 && relleno < t.size() && t[t.size() - 1 - relleno] == '=')
        ++relleno;
    const std::string_view cuerpo = t.substr(0, t.size() - relleno);
    // Padding is optional, but when present the whole length must be a multiple of 4: "TWE=" and
    // "TWE" pass, "TW=" does not. An empty text is valid and gives an empty fichmem.
    bool valida = (relleno == 0 || t.size() % 4 == 0) && cuerpo.size() % 4 != 1;
    std::vector<u8> bytes;
    bytes.reserve(cuerpo.size() / 4 * 3 + 3);
    u32 acumulado = 0;
    int bits = 0;
    for (size_t i = 0; valida && i < cuerpo.size(); ++i) {
        const int v = valor_base64(cuerpo[i]);
        if (v < 0) {
            valida = false;
            break;
        }
        acumulado = (acumulado << 6) | static_cast<u32>(v);
        bits += 6;
        // A byte leaves as soon as 8 bits are held. For "TWE", 19 and 22 make 1238 in 12 bits:
        // 1238 >> 4 is 77 and 6 remains; adding 4 makes 388 in 10 bits, and 388 >> 2 is 97. The
        // last 2 bits are dropped.
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<u8>(acumulado >> bits));
            // Clearing the bits already sent keeps acumulado within 12 bits, however long the
            // text.
            acumulado &= (1u << bits) - 1;
        }
    }
    if (!valida) {
        error_interno("cadena base64 valida", ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
    return fichmem_crea(bytes.data(), static_cast<u32>(bytes.size()));
}

}  // extern "C"
