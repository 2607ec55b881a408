#include "tolvawin.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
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

std::optional<std::string> g_papelera;

std::string directorio_papelera()
{
    if (g_papelera)
        return *g_papelera;
    const char* datos = std::getenv("XDG_DATA_HOME");
    if (datos != nullptr && datos[0] == '/')
        return std::string(datos) + "/Trash";
    const char* casa = std::getenv("HOME");
    return std::string(casa != nullptr ? casa : "") + "/.local/share/Trash";
}

bool crea_dir(const std::string& ruta)
{
    if (ruta.empty())
        return false;
    struct stat st;
    if (::stat(ruta.c_str(), &st) == 0)
        return S_ISDIR(st.st_mode);
    const size_t barra = ruta.find_last_of('/');
    if (barra != std::string::npos && barra > 0 && !crea_dir(ruta.substr(0, barra)))
        return false;
    return ::mkdir(ruta.c_str(), 0700) == 0 || (::stat(ruta.c_str(), &st) == 0 && S_ISDIR(st.st_mode));
}

// The Path key of a .trashinfo is a URI path: every byte outside the
// unreserved set and '/' is percent-encoded.
std::string codifica(const std::string& ruta)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string r;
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
    char* actual = ::getcwd(nullptr, 0);
    std::string r = actual != nullptr ? std::string(actual) + "/" + ruta : ruta;
    std::free(actual);
    return r;
}

bool copia_y_borra(const std::string& origen, const std::string& destino)
{
    FILE* o = std::fopen(origen.c_str(), "rb");
    if (o == nullptr)
        return false;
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
    bien = bien && !std::ferror(o);
    std::fclose(o);
    bien = std::fclose(d) == 0 && bien;
    if (!bien || ::unlink(origen.c_str()) != 0) {
        ::unlink(destino.c_str());
        return false;
    }
    return true;
}

bool a_la_papelera(const std::string& ruta)
{
    struct stat st;
    if (ruta.empty() || ::lstat(ruta.c_str(), &st) != 0)
        return false;
    const std::string papelera = directorio_papelera();
    if (!crea_dir(papelera + "/files") || !crea_dir(papelera + "/info"))
        return false;
    std::string nombre = ruta;
    while (nombre.size() > 1 && nombre.back() == '/')
        nombre.pop_back();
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
        const std::string nombre_papelera = intento == 1 ? nombre : nombre + "." + std::to_string(intento);
        const std::string ruta_info = papelera + "/info/" + nombre_papelera + ".trashinfo";
        const int fd = ::open(ruta_info.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return false;
        }
        const bool escrito = ::write(fd, info.data(), info.size()) == static_cast<ssize_t>(info.size());
        ::close(fd);
        const std::string destino = papelera + "/files/" + nombre_papelera;
        struct stat ya;
        bool movido = false;
        if (escrito && ::lstat(destino.c_str(), &ya) != 0) {
            movido = ::rename(ruta.c_str(), destino.c_str()) == 0;
            if (!movido && errno == EXDEV && S_ISREG(st.st_mode))
                movido = copia_y_borra(ruta, destino);
        }
        if (!movido)
            ::unlink(ruta_info.c_str());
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

void shellop_pon_directorio_papelera(const char16_t* directorio_opc)
{
    if (directorio_opc == nullptr) {
        g_papelera.reset();
        return;
    }
    std::string local;
    ravoio_int::ruta_local_utf16(directorio_opc, local);
    g_papelera = local;
}
