#include "tolvawin.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "listvec.h"
#include "ravoio_int.h"
#include "rvassert.h"

#define ETIQUETA_MODULO "tolvawin"

/* ==== Recycle bin (shellop_) ==== */

namespace {

// The folder or file a test puts in place of the default; none brings the default back.
void pon_lugar(std::optional<std::string>& lugar, const char16_t* ruta_opc)
{
    if (ruta_opc == nullptr) {
        lugar.reset();
        return;
    }
    std::string local;
    ravoio_int::ruta_local_utf16(ruta_opc, local);
    lugar = local;
}

// Unset means the environment decides; a set value wins even if it is empty.
std::optional<std::string> g_papelera;

std::string directorio_papelera()
{
    if (g_papelera)
        return *g_papelera;
    // A relative value is ignored, not joined to the current directory. With XDG_DATA_HOME=/srv/d
    // the result is /srv/d/Trash.
    const char* datos = std::getenv("XDG_DATA_HOME");
    if (datos != nullptr && datos[0] == '/')
        return std::string(datos) + "/Trash";
    // Without an absolute home there is no Trash: never one at the root or below the current directory.
    const char* casa = std::getenv("HOME");
    if (casa == nullptr || casa[0] != '/')
        return {};
    return std::string(casa) + "/.local/share/Trash";
}

// Creates a directory with its missing parents, recursing on the part before the last slash. For
// /a/b/c with only /a present, the call for /a/b stops at the existing /a, makes b, and then c is
// made. An existing path succeeds only if it is a directory.
bool crea_dir(const std::string& ruta)
{
    if (ruta.empty())
        return false;
    struct stat st;
    if (::stat(ruta.c_str(), &st) == 0)
        return S_ISDIR(st.st_mode);
    const size_t barra = ruta.find_last_of('/');
    // A slash at position 0 means the parent is the root, and no slash means the current
    // directory; neither has to be created.
    if (barra != std::string::npos && barra > 0 && !crea_dir(ruta.substr(0, barra)))
        return false;
    // The second stat covers another process making the same directory after the first check:
    // mkdir then fails, yet the directory is there.
    return ::mkdir(ruta.c_str(), 0700) == 0 || (::stat(ruta.c_str(), &st) == 0 && S_ISDIR(st.st_mode));
}

// The Path key of a .trashinfo is a URI path: every byte outside the
// unreserved set and '/' is percent-encoded.
std::string codifica(const std::string& ruta)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string r;
    // The byte must be unsigned: a signed one from 0x80 up would shift to a negative index into
    // hex. A space (0x20) becomes %20, and the UTF-8 bytes C3 A9 become %C3%A9.
    for (unsigned char c : ruta) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
            c == '-' || c == '_' || c == '.' || c == '~') {
            r += static_cast<char>(c);
        } else {
            r += '%';
            r += hex[c >> 4];
            r += hex[c & 15];
        }
    }
    return r;
}

std::string absoluta(const std::string& ruta)
{
    if (!ruta.empty() && ruta[0] == '/')
        return ruta;
    // With a null buffer getcwd allocates the result, hence the free below, which also accepts
    // null. If the directory can't be obtained the path stays as it came.
    char* actual = ::getcwd(nullptr, 0);
    std::string r = actual != nullptr ? std::string(actual) + "/" + ruta : ruta;
    std::free(actual);
    return r;
}

// Stands in for a rename between file systems: copies the contents, then removes the source. On
// failure the new copy is deleted, so the file doesn't end up in both places.
bool copia_y_borra(const std::string& origen, const std::string& destino)
{
    FILE* o = std::fopen(origen.c_str(), "rb");
    if (o == nullptr)
        return false;
    // O_EXCL refuses a destination that already exists, so the cleanup further down only ever
    // deletes a file this call created.
    const int fd = ::open(destino.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    FILE* d = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
    if (d == nullptr) {
        if (fd >= 0)
            ::close(fd);
        std::fclose(o);
        return false;
    }
    char buffer[65536];
    bool bien = true;
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, o)) > 0)
        if (std::fwrite(buffer, 1, n, d) != n) {
            bien = false;
            break;
        }
    // fread returns 0 both at the end and on an error; ferror tells them apart before the stream
    // is closed.
    bien = bien && !std::ferror(o);
    std::fclose(o);
    // The close flushes the last buffered bytes, so a full disk may show up only here. It stands
    // first in the expression so that it runs even after an earlier failure.
    bien = std::fclose(d) == 0 && bien;
    if (!bien || ::unlink(origen.c_str()) != 0) {
        ::unlink(destino.c_str());
        return false;
    }
    return true;
}

// Moves one entry to the bin: it checks the entry, prepares the folders, reserves a free name with
// the info file and then moves the data. The info file is removed again if the move fails, so no
// record describes an entry that isn't there.
bool a_la_papelera(const std::string& ruta)
{
    struct stat st;
    // lstat looks at a symbolic link itself, so a link is binned rather than its target, even when
    // the target is gone.
    if (ruta.empty() || ::lstat(ruta.c_str(), &st) != 0)
        return false;
    const std::string papelera = directorio_papelera();
    if (papelera.empty() || !crea_dir(papelera + "/files") || !crea_dir(papelera + "/info"))
        return false;
    std::string nombre = ruta;
    // Trailing slashes go first, or the last component would be empty: /tmp/dir/ gives dir. The
    // root keeps its single slash, yields an empty name and is refused below.
    while (nombre.size() > 1 && nombre.back() == '/')
        nombre.pop_back();
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole
    // name.
    nombre = nombre.substr(nombre.find_last_of('/') + 1);
    if (nombre.empty() || nombre == "." || nombre == "..")
        return false;

    char fecha[32];
    const std::time_t ahora = std::time(nullptr);
    struct tm local_tm;
    ::localtime_r(&ahora, &local_tm);
    std::strftime(fecha, sizeof fecha, "%Y-%m-%dT%H:%M:%S", &local_tm);
    const std::string info = "[Trash Info]\nPath=" + codifica(absoluta(ruta)) + "\nDeletionDate=" + fecha + "\n";

    // The info file is created exclusively first: it reserves the name, as the
    // freedesktop.org Trash asks, so two deletions never share one.
    for (unsigned intento = 1; intento < 10000; ++intento) {
        // The first try uses the plain name and later ones add the number: datos.txt, datos.txt.2,
        // datos.txt.3.
        const std::string nombre_papelera = intento == 1 ? nombre : nombre + "." + std::to_string(intento);
        const std::string ruta_info = papelera + "/info/" + nombre_papelera + ".trashinfo";
        const int fd = ::open(ruta_info.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (fd < 0) {
            // A taken name leads to the next number; any other error, such as a folder that can't
            // be written, would repeat for every name, so it ends the search.
            if (errno == EEXIST)
                continue;
            return false;
        }
        const bool escrito = ::write(fd, info.data(), info.size()) == static_cast<ssize_t>(info.size());
        ::close(fd);
        const std::string destino = papelera + "/files/" + nombre_papelera;
        struct stat ya;
        bool movido = false;
        // rename would silently replace a file already at the destination, and files/ can hold an
        // entry that has no info file, so the name is checked here too.
        if (escrito && ::lstat(destino.c_str(), &ya) != 0) {
            movido = ::rename(ruta.c_str(), destino.c_str()) == 0;
            // errno has to be read right after the failed rename. EXDEV means the bin is on
            // another file system; only regular files are then copied, so a folder or link stays
            // where it was.
            if (!movido && errno == EXDEV && S_ISREG(st.st_mode))
                movido = copia_y_borra(ruta, destino);
        }
        if (!movido)
            ::unlink(ruta_info.c_str());
        // Success ends the loop, and so does an info file that couldn't be written. Otherwise the
        // reservation has been released and the next number is tried.
        if (movido || !escrito)
            return movido;
    }
    return false;
}

}  // namespace

bool_t shellop_enviar_ficheros_a_papelera_reciclaje(void* ventana_opc, CADENA_u rutas)
{
    (void)ventana_opc;
    if (rutas == nullptr) {
        error_interno("(rutas) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return FALSO;
    }
    // One failure doesn't stop the rest: every path is tried and the result is CIERTO only if all
    // were moved. An empty list therefore gives CIERTO.
    bool todos = true;
    const u32 n = arr_NumElemsCADENA_u(rutas);
    for (u32 i = 0; i < n; ++i) {
        std::string local;
        ravoio_int::ruta_local_utf16(arr_GetCADENA_u(rutas, i), local);
        if (!a_la_papelera(local))
            todos = false;
    }
    return todos ? CIERTO : FALSO;
}

// Null returns to the location taken from the environment.
void shellop_pon_directorio_papelera(const char16_t* directorio_opc)
{
    pon_lugar(g_papelera, directorio_opc);
}

/* ==== Persistent answers (gesaviso_) ==== */

#include <fstream>
#include <string_view>
#include <map>

namespace {

// Override for the answers file itself, not for its folder.
std::optional<std::string> g_fichero_avisos;

std::string fichero_avisos()
{
    if (g_fichero_avisos)
        return *g_fichero_avisos;
    const char* conf = std::getenv("XDG_CONFIG_HOME");
    if (conf != nullptr && conf[0] == '/')
        return std::string(conf) + "/tolvano2/avisos.txt";
    const char* casa = std::getenv("HOME");
    if (casa == nullptr || casa[0] != '/')
        return {};
    return std::string(casa) + "/.config/tolvano2/avisos.txt";
}

// A question's answer is kept under its key followed by "_respuesta": the
// length limit is on the key without those suffixes, so every key taken has
// its answer key taken too.
bool clave_valida(std::string_view clave)
{
    constexpr std::string_view sufijo = "_respuesta";
    std::string_view base = clave;
    while (base.size() > sufijo.size() && base.substr(base.size() - sufijo.size()) == sufijo)
        base.remove_suffix(sufijo.size());
    return !clave.empty() && base.size() <= 255 && clave.find_first_of("=\r\n") == std::string_view::npos;
}

// An exclusive lock on the file beside the store ("<store>.lock") for one
// read-change-write: two processes answering at once each keep their answer.
// The store itself cannot carry the lock, being replaced by a rename.
class CerrojoAvisos {
public:
    explicit CerrojoAvisos(const std::string& ruta)
    {
        fd_ = ::open((ruta + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        while (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0) {
            if (errno != EINTR) {
                ::close(fd_);
                fd_ = -1;
            }
        }
    }
    ~CerrojoAvisos()
    {
        if (fd_ >= 0)
            ::close(fd_);  // closing releases the lock
    }
    CerrojoAvisos(const CerrojoAvisos&) = delete;
    CerrojoAvisos& operator=(const CerrojoAvisos&) = delete;
    bool tomado() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// Reads every pair of the file; false when it exists but cannot be read.
bool lee_avisos(const std::string& ruta, std::map<std::string, u16>& pares)
{
    // An empty path means no location could be found, which is a failure, unlike a file that
    // hasn't been created yet.
    if (ruta.empty())
        return false;
    std::ifstream f(ruta, std::ios::binary);
    if (!f) {
        struct stat st;
        // A missing file counts as success with no pairs, so the first answer can be saved. Other
        // failures, such as denied access, return false, which keeps the save from replacing
        // answers it couldn't read.
        return ::stat(ruta.c_str(), &st) != 0 && errno == ENOENT;
    }
    std::string linea;
    while (std::getline(f, linea)) {
        if (!linea.empty() && linea.back() == '\r')
            linea.pop_back();
        const size_t igual = linea.rfind('=');
        if (igual == std::string::npos || igual == 0)
            continue;
        const std::string valor = linea.substr(igual + 1);
        char* fin = nullptr;
        const unsigned long v = std::strtoul(valor.c_str(), &fin, 10);
        // strtoul leaves fin at the first character it can't use, so 12x is rejected at the x.
        // 70000 is rejected because it doesn't fit in a u16.
        if (valor.empty() || *fin != '\0' || v > 65535)
            continue;  // a damaged line is dropped, the others stay
        // If a key appears twice, the later line wins.
        pares[linea.substr(0, igual)] = static_cast<u16>(v);
    }
    return !f.bad();
}

// Replaces the store, whose folder the caller has made, with these pairs.
bool escribe_avisos(const std::string& ruta, const std::map<std::string, u16>& pares)
{
    std::string texto;
    for (const auto& [clave, valor] : pares)
        texto += clave + "=" + std::to_string(valor) + "\n";
    return ravoio_int::escribe_reemplazando(ruta, texto.data(), texto.size());
}

}  // namespace

// Returns the stored value, or 0 when there is none. The optional output separates the two
// meanings of 0: it is CIERTO when the file could be consulted, even if the key is absent, and
// FALSO when the key is invalid or reading failed.
u16 gesaviso_dame_valor_de_no_volver_a_mostrar(const char* clave, u16* usable_out_opc)
{
    if (usable_out_opc != nullptr)
        *usable_out_opc = FALSO;
    if (clave == nullptr) {
        error_interno("(clave) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return 0;
    }
    std::map<std::string, u16> pares;
    if (!clave_valida(clave) || !lee_avisos(fichero_avisos(), pares))
        return 0;
    if (usable_out_opc != nullptr)
        *usable_out_opc = CIERTO;
    const auto it = pares.find(clave);
    return it != pares.end() ? it->second : 0;
}

bool_t gesaviso_graba_valor_de_no_volver_a_mostrar(const char* clave, u16 valor)
{
    if (clave == nullptr) {
        error_interno("(clave) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return FALSO;
    }
    if (!clave_valida(clave)) {
        error_interno_msg("clave de aviso valida", ETIQUETA_MODULO, __LINE__, clave, 0);
        return FALSO;
    }
    const std::string ruta = fichero_avisos();
    std::map<std::string, u16> pares;
    const size_t barra = ruta.find_last_of('/');
    const bool hay_carpeta = barra != std::string::npos && crea_dir(ruta.substr(0, barra));
    std::optional<CerrojoAvisos> cerrojo;
    if (hay_carpeta)
        cerrojo.emplace(ruta);
    if (!hay_carpeta || !cerrojo->tomado() || !lee_avisos(ruta, pares)) {
        error_interno_msg("fichero de avisos grabado", ETIQUETA_MODULO, __LINE__, ruta.c_str(), 0);
        return FALSO;
    }
    pares[clave] = valor;
    if (!escribe_avisos(ruta, pares)) {
        error_interno_msg("fichero de avisos grabado", ETIQUETA_MODULO, __LINE__, ruta.c_str(), 0);
        return FALSO;
    }
    return CIERTO;
}

void gesaviso_pon_fichero(const char16_t* ruta_opc)
{
    pon_lugar(g_fichero_avisos, ruta_opc);
}

/* ==== Windows services (rvservic_) ==== */

namespace {

std::optional<std::string> g_dir_servicios;
// Bit mask consulted by the operations that change a service; the two queries don't look at it.
u32 g_permisos_servicios = RVSERVIC_PERMISOS_TODOS;

std::string directorio_servicios()
{
    if (g_dir_servicios)
        return *g_dir_servicios;
    const char* estado = std::getenv("XDG_STATE_HOME");
    if (estado != nullptr && estado[0] == '/')
        return std::string(estado) + "/tolvano2/servicios";
    // Without an absolute home there is no registry: never one at the root or below the current directory.
    const char* casa = std::getenv("HOME");
    if (casa == nullptr || casa[0] != '/')
        return {};
    return std::string(casa) + "/.local/state/tolvano2/servicios";
}

// Contents of one record file. A freshly installed service keeps the default arrancado, so it
// begins stopped.
struct Servicio {
    std::string ruta;
    bool reinicio = false;
    bool arrancado = false;
};

// The record's file, or "" for an unusable name: the name becomes one path
// component and nothing in it may climb out of the folder.
std::string fichero_servicio(const char16_t* nombre, int linea)
{
    // linea is the caller's line, so the reported error points at the public function that
    // received the bad argument.
    if (nombre == nullptr) {
        error_interno("(nombre) != NULL", ETIQUETA_MODULO, linea, 0);
        return {};
    }
    std::string n = ravoio_int::utf8_de_utf16(nombre);
    // NAME.servicio must fit one file-name component (255 bytes).
    bool valido = !n.empty() && n.size() <= 246 && n != "." && n != "..";
    for (char& c : n) {
        const unsigned char b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F || c == '/' || c == '\\' || c == ':')
            valido = false;
        // Only ASCII letters are folded, so Spooler and SPOOLER share the record spooler.servicio
        // while accented capitals remain distinct.
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    if (!valido) {
        error_interno("nombre de servicio valido", ETIQUETA_MODULO, linea, 0);
        return {};
    }
    const std::string carpeta = directorio_servicios();
    return carpeta.empty() ? std::string() : carpeta + "/" + n + ".servicio";
}

// Succeeds only if the record has a ruta line; a file without one counts as not installed. Unknown
// lines are skipped, and flags other than 1 read as false.
bool lee_servicio(const std::string& fichero, Servicio& servicio)
{
    if (fichero.empty())
        return false;
    std::ifstream f(fichero, std::ios::binary);
    if (!f)
        return false;
    bool hay_ruta = false;
    std::string linea;
    while (std::getline(f, linea)) {
        if (!linea.empty() && linea.back() == '\r')
            linea.pop_back();
        if (linea.rfind("ruta=", 0) == 0) {
            servicio.ruta = linea.substr(5);
            hay_ruta = true;
        } else if (linea.rfind("reinicio=", 0) == 0) {
            servicio.reinicio = linea.substr(9) == "1";
        } else if (linea.rfind("arrancado=", 0) == 0) {
            servicio.arrancado = linea.substr(10) == "1";
        }
    }
    return hay_ruta && !f.bad();
}

// Writes the record through a new file of the folder. Installing links it in
// place only when no record exists (link fails on an existing name), so two
// installs never overwrite each other; an update renames it over the old one.
bool escribe_servicio(const std::string& fichero, const Servicio& servicio, bool nuevo)
{
    // The empty path returned for a bad name or a missing location ends here, before any folder is
    // created.
    if (fichero.empty() || !crea_dir(directorio_servicios()))
        return false;
    // Record names end in .servicio and this one doesn't, so the temporary file can't be taken for
    // a service.
    std::string plantilla = directorio_servicios() + "/.nuevo.XXXXXX";
    const int fd = ::mkstemp(plantilla.data());
    if (fd < 0)
        return false;
    const std::string texto = "ruta=" + servicio.ruta + "\nreinicio=" + (servicio.reinicio ? "1" : "0") +
                              "\narrancado=" + (servicio.arrancado ? "1" : "0") + "\n";
    bool bien = ::write(fd, texto.data(), texto.size()) == static_cast<ssize_t>(texto.size());
    bien = ::close(fd) == 0 && bien;
    if (bien)
        bien = nuevo ? ::link(plantilla.c_str(), fichero.c_str()) == 0
                     : ::rename(plantilla.c_str(), fichero.c_str()) == 0;
    ::unlink(plantilla.c_str());
    return bien;
}

bool hay_permiso(u32 permiso)
{
    return (g_permisos_servicios & permiso) != 0;
}

// A line break would split the record's line: such a path is refused.
bool ruta_valida(const char16_t* ruta, int linea)
{
    if (ruta == nullptr) {
        error_interno("(ruta) != NULL", ETIQUETA_MODULO, linea, 0);
        return false;
    }
    return std::u16string_view(ruta).find_first_of(u"\r\n") == std::u16string_view::npos;
}

// A started service keeps running while its executable can be run.
bool ejecutable_existe(const std::string& ruta_windows)
{
    std::string local;
    const std::u16string u = ravoio_int::utf16_de_utf8(ruta_windows);
    ravoio_int::ruta_local_utf16(u.c_str(), local);
    struct stat st;
    return !local.empty() && ::stat(local.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           (st.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0;
}

}  // namespace

// The output is cleared first, so the caller sees null whenever the result is FALSO.
bool_t rvservic_esta_instalado_servicio(const char16_t* nombre, char16_t** ruta_out_opc)
{
    if (ruta_out_opc != nullptr)
        *ruta_out_opc = nullptr;
    Servicio servicio;
    if (!lee_servicio(fichero_servicio(nombre, __LINE__), servicio))
        return FALSO;
    if (ruta_out_opc != nullptr)
        *ruta_out_opc = ravoio_int::copia_utf16(ravoio_int::utf16_de_utf8(servicio.ruta));
    return CIERTO;
}

bool_t rvservic_servicio_arrancado(const char16_t* nombre)
{
    Servicio servicio;
    return lee_servicio(fichero_servicio(nombre, __LINE__), servicio) && servicio.arrancado ? CIERTO : FALSO;
}

// Fails if the service already has a record; changing one is left to
// rvservic_modifica_servicio_instalado_si_hay_permisos.
bool_t rvservic_instala_servicio_si_hay_permisos(const char16_t* nombre, const char16_t* ruta, u16 reinicio)
{
    const std::string fichero = fichero_servicio(nombre, __LINE__);
    if (!ruta_valida(ruta, __LINE__) || fichero.empty() || !hay_permiso(RVSERVIC_PERMISO_INSTALAR))
        return FALSO;
    Servicio servicio;
    servicio.ruta = ravoio_int::utf8_de_utf16(ruta);
    // Only the exact value 1 asks for a restart; any other number is stored as 0.
    servicio.reinicio = reinicio == 1;
    return escribe_servicio(fichero, servicio, true) ? CIERTO : FALSO;
}

bool_t rvservic_modifica_servicio_instalado_si_hay_permisos(const char16_t* nombre, const char16_t* ruta,
                                                            u16 reinicio)
{
    const std::string fichero = fichero_servicio(nombre, __LINE__);
    Servicio servicio;
    // Reading the record first proves the service is installed and loads arrancado, so the update
    // doesn't alter whether it is started.
    if (!ruta_valida(ruta, __LINE__) || !lee_servicio(fichero, servicio) || !hay_permiso(RVSERVIC_PERMISO_MODIFICAR))
        return FALSO;
    servicio.ruta = ravoio_int::utf8_de_utf16(ruta);
    servicio.reinicio = reinicio == 1;
    return escribe_servicio(fichero, servicio, false) ? CIERTO : FALSO;
}

// The return value tells whether the request was carried out, and the output tells whether the
// service is started. If the executable is missing the call still returns CIERTO with the output
// at FALSO.
bool_t rvservic_arranca_servicio_si_hay_permisos(const char16_t* nombre, u16* arrancado_out_opc)
{
    if (arrancado_out_opc != nullptr)
        *arrancado_out_opc = FALSO;
    const std::string fichero = fichero_servicio(nombre, __LINE__);
    Servicio servicio;
    if (!lee_servicio(fichero, servicio) || !hay_permiso(RVSERVIC_PERMISO_ARRANCAR))
        return FALSO;
    // A service already marked as started is left alone: its executable isn't checked again and
    // the record isn't rewritten.
    if (!servicio.arrancado) {
        servicio.arrancado = ejecutable_existe(servicio.ruta);
        if (!escribe_servicio(fichero, servicio, false))
            return FALSO;
    }
    if (arrancado_out_opc != nullptr)
        *arrancado_out_opc = servicio.arrancado ? CIERTO : FALSO;
    return CIERTO;
}

bool_t rvservic_deten_servicio_si_hay_permisos(const char16_t* nombre)
{
    const std::string fichero = fichero_servicio(nombre, __LINE__);
    Servicio servicio;
    if (!lee_servicio(fichero, servicio) || !hay_permiso(RVSERVIC_PERMISO_DETENER))
        return FALSO;
    // Stopping a stopped service succeeds without touching the record, but only after the
    // permission check.
    if (!servicio.arrancado)
        return CIERTO;
    servicio.arrancado = false;
    return escribe_servicio(fichero, servicio, false) ? CIERTO : FALSO;
}

bool_t rvservic_desinstala_servicio_si_hay_permisos(const char16_t* nombre)
{
    const std::string fichero = fichero_servicio(nombre, __LINE__);
    Servicio servicio;
    // The record must be readable before it is deleted, so an unknown service gives FALSO. Its
    // started flag isn't considered.
    if (!lee_servicio(fichero, servicio) || !hay_permiso(RVSERVIC_PERMISO_DESINSTALAR))
        return FALSO;
    return ::unlink(fichero.c_str()) == 0 ? CIERTO : FALSO;
}

void rvservic_pon_directorio_estado(const char16_t* directorio_opc)
{
    pon_lugar(g_dir_servicios, directorio_opc);
}

// Replaces the whole mask, so permissions left out of the new value are withdrawn from the next
// call on.
void rvservic_pon_permisos(u32 permisos)
{
    g_permisos_servicios = permisos;
}
