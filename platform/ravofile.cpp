#include "ravofile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ravoio.h"
#include "ravoio_int.h"
#include "rvassert.h"

#define ETIQUETA_MODULO "ravofile"

namespace {

using namespace ravoio_int;

std::u16string g_directorio_cad;
// Kept apart from the text so that an empty directory set on purpose differs from none being set.
bool g_directorio_cad_puesto = false;

// The last component of a caller's file name: after the last '\' or '/' and
// after a drive letter. Empty when the name has none that can be a file.
std::u16string_view nombre_final(std::u16string_view nombre)
{
    // Both "C:\x\a.txt" and "C:a.txt" give "a.txt". The returned view points into the argument.
    const size_t barra = nombre.find_last_of(u"\\/");
    if (barra != std::u16string_view::npos)
        nombre.remove_prefix(barra + 1);
    else if (nombre.size() >= 2 && nombre[1] == u':')
        nombre.remove_prefix(2);
    if (nombre == u"." || nombre == u"..")
        return {};
    return nombre;
}

// On success final points into nombre and is valid only as long as that buffer is. The caller
// passes its own line so that the report names the public function's position.
bool nombre_valido(const char16_t* nombre, std::u16string_view& final, int linea)
{
    if (nombre == nullptr) {
        error_interno("(nombre) != NULL", ETIQUETA_MODULO, linea, 0);
        return false;
    }
    final = nombre_final(nombre);
    if (final.empty()) {
        error_interno_msg("nombre de fichero valido", ETIQUETA_MODULO, linea,
                          utf8_de_utf16(nombre).c_str(), 0);
        return false;
    }
    return true;
}

// The per-user temporary directory, created when missing; empty (and
// reported) when what stands there is not a private directory of the user.
std::string directorio_temporal()
{
    const char* tmp = std::getenv("TMPDIR");
    // A relative TMPDIR would move with the current directory: only an absolute one is used.
    std::string base = tmp != nullptr && tmp[0] == '/' ? tmp : "/tmp";
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    const std::string dir = base + "/tolvano2-" + std::to_string(::geteuid());
    // An existing entry is not yet an error, since it is normally the directory from an earlier
    // run; the check below decides whether it can be used.
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
        error_interno_msg("directorio temporal seguro", ETIQUETA_MODULO, __LINE__, dir.c_str(), 0);
        return {};
    }
    struct stat st {};
    // lstat does not follow links, so a link in this place is refused even if it leads to a
    // directory. The owner must be the effective user, and no group or other bit may be set: 0700
    // passes, while 0755 leaves 055 and fails.
    if (::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() ||
        (st.st_mode & 077) != 0) {
        error_interno_msg("directorio temporal seguro", ETIQUETA_MODULO, __LINE__, dir.c_str(), 0);
        return {};
    }
    return dir;
}

// The directory set by the program wins, then a non-empty environment variable, then the current
// directory. The variable is read again on each call that gets that far.
std::u16string directorio_cad()
{
    if (g_directorio_cad_puesto)
        return g_directorio_cad;
    const char* env = std::getenv("TOLVANO2_DIR_CAD");
    if (env != nullptr && *env != '\0')
        return utf16_de_utf8(env);
    return u".";
}

// dir + name with the separator the directory already uses ('/' by default).
std::u16string une(std::u16string dir, std::u16string_view nombre)
{
    // Picks '\' only when the directory has a '\' and no '/': "C:\a" continues with '\', "a/b\c"
    // with '/'.
    const char16_t sep = dir.find(u'/') == std::u16string::npos && dir.find(u'\\') != std::u16string::npos ? u'\\'
                                                                                                          : u'/';
    // An empty directory gets no separator; one would turn the name into a path from the root.
    if (!dir.empty() && dir.back() != u'/' && dir.back() != u'\\')
        dir += sep;
    dir += nombre;
    return dir;
}

// Device and inode together identify a file, so different spellings and links to one file are
// recognised. If either path cannot be examined the answer is false, as with a destination not yet
// made.
bool mismo_fichero(const std::string& a, const std::string& b)
{
    struct stat sa {}, sb {};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

// The process's umask, read without changing it (umask() would, for a moment,
// for every thread); the common 022 when /proc cannot tell.
mode_t mascara_del_proceso()
{
    std::ifstream f("/proc/self/status");
    std::string linea;
    while (std::getline(f, linea))
        if (linea.rfind("Umask:", 0) == 0)
            return static_cast<mode_t>(std::strtoul(linea.c_str() + 6, nullptr, 8)) & 0777;
    return 022;
}

// A copy is a new file of the destination's folder, as a Windows copy takes its
// folder's permissions: the umask applies, and of the source's mode only what
// it says of the file itself (read-only, executable) is kept. So a private
// file (a test report made 0600 in the temporary directory) is readable as
// any other once filed on a share.
mode_t modo_de_copia(mode_t origen)
{
    mode_t modo = (origen & 0111) != 0 ? 0777 : 0666;
    if ((origen & S_IWUSR) == 0)
        modo &= ~static_cast<mode_t>(0222);
    return modo & ~mascara_del_proceso();
}

bool copia_local(const std::string& origen, const std::string& destino)
{
    // Opened without blocking: a FIFO in the source's place would otherwise
    // hang the open until a writer comes; only a regular file is copied.
    const int fd_origen = ::open(origen.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_origen < 0)
        return false;
    struct stat st {};
    const int estado = ::fcntl(fd_origen, F_GETFL);
    if (::fstat(fd_origen, &st) != 0 || !S_ISREG(st.st_mode) || estado < 0 ||
        ::fcntl(fd_origen, F_SETFL, estado & ~O_NONBLOCK) != 0) {
        ::close(fd_origen);
        return false;
    }
    if (mismo_fichero(origen, destino)) {
        ::close(fd_origen);
        return true;
    }
    std::string temporal;
    const int fd_destino = ravoio_int::abre_aparte(destino, temporal);
    if (fd_destino < 0) {
        ::close(fd_origen);
        return false;
    }
    bool ok = true;
    char trozo[65536];
    for (;;) {
        const ssize_t n = ::read(fd_origen, trozo, sizeof trozo);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        for (ssize_t hecho = 0; ok && hecho < n;) {
            const ssize_t w = ::write(fd_destino, trozo + hecho, static_cast<size_t>(n - hecho));
            if (w < 0 && errno == EINTR)
                continue;
            ok = w > 0;
            hecho += w > 0 ? w : 0;
        }
        if (!ok)
            break;
    }
    ok = ok && ::fchmod(fd_destino, modo_de_copia(st.st_mode)) == 0;
    ::close(fd_origen);
    return ravoio_int::cierra_aparte(fd_destino, temporal, destino, ok);
}

bool hay_origen_y_destino(const void* origen, const void* destino, int linea)
{
    if (origen == nullptr || destino == nullptr) {
        error_interno(origen == nullptr ? "(origen) != NULL" : "(destino) != NULL", ETIQUETA_MODULO, linea, 0);
        return false;
    }
    return true;
}

}  // namespace

extern "C" {

char16_t* fichconf_ruta_fichero_en_dir_temporal(const char16_t* nombre)
{
    std::u16string_view final;
    if (!nombre_valido(nombre, final, __LINE__))
        return nullptr;
    const std::string dir = directorio_temporal();
    // The problem was already reported by directorio_temporal, so null is simply passed on.
    if (dir.empty())
        return nullptr;
    return copia_utf16(une(utf16_de_utf8(dir), final));
}

char16_t* fichconf_dame_ruta_fichero_en_directorio_cad(const char16_t* nombre)
{
    std::u16string_view final;
    if (!nombre_valido(nombre, final, __LINE__))
        return nullptr;
    return copia_utf16(une(directorio_cad(), final));
}

void fichconf_pon_directorio_cad(const char16_t* directorio_opc)
{
    // Null withdraws the setting, and later calls fall back to the environment variable or the
    // current directory.
    g_directorio_cad_puesto = directorio_opc != nullptr;
    g_directorio_cad = directorio_opc != nullptr ? std::u16string(directorio_opc) : std::u16string();
}

bool_t rf_copyfile(const char* origen, const char* destino)
{
    if (!hay_origen_y_destino(origen, destino, __LINE__))
        return FALSO;
    std::string o, d;
    ruta_local_ansi(origen, o);
    ruta_local_ansi(destino, d);
    return copia_local(o, d) ? CIERTO : FALSO;
}

bool_t rf_copyfile_u(const char16_t* origen, const char16_t* destino)
{
    if (!hay_origen_y_destino(origen, destino, __LINE__))
        return FALSO;
    std::string o, d;
    ruta_local_utf16(origen, o);
    ruta_local_utf16(destino, d);
    return copia_local(o, d) ? CIERTO : FALSO;
}

// Returns 0 for equal contents, 1 for different ones and -1 when an argument is null or a file
// cannot be opened or read.
i32 rf_compara_u(const char16_t* fichero1, const char16_t* fichero2)
{
    if (fichero1 == nullptr || fichero2 == nullptr) {
        error_interno(fichero1 == nullptr ? "(fichero1) != NULL" : "(fichero2) != NULL", ETIQUETA_MODULO,
                      __LINE__, 0);
        return -1;
    }
    FILE* a = f_lc_fopen_u(fichero1, u"rb", ETIQUETA_MODULO, __LINE__);
    FILE* b = f_lc_fopen_u(fichero2, u"rb", ETIQUETA_MODULO, __LINE__);
    i32 resultado = -1;
    if (a != nullptr && b != nullptr) {
        std::vector<char> ba(65536), bb(65536);
        char* ta = ba.data();
        char* tb = bb.data();
        resultado = 0;
        for (;;) {
            const size_t na = std::fread(ta, 1, ba.size(), a);
            const size_t nb = std::fread(tb, 1, bb.size(), b);
            // Must come before the comparison: a read cut short by an error would otherwise look
            // like a shorter file and give 1.
            if (std::ferror(a) || std::ferror(b)) {
                resultado = -1;  // a directory opens but cannot be read
                break;
            }
            // fread fills the block unless the file ends, so unequal counts mean unequal lengths.
            // Testing them first also keeps memcmp within the bytes just read.
            if (na != nb || std::memcmp(ta, tb, na) != 0) {
                resultado = 1;
                break;
            }
            // A short block is the last one. A file of exactly 65536 bytes takes a second round in
            // which both reads give 0, and that ends the loop with the files equal.
            if (na < ba.size())
                break;
        }
    }
    lc_fclose(a);
    lc_fclose(b);
    return resultado;
}

}  // extern "C"
