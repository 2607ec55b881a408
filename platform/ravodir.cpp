/*
 * Splits, joins and converts UTF-16 path texts, and creates, deletes and lists files through POSIX
 * calls. The text functions work on views: small helpers find the drive, the last component and
 * the dot, and each result is a new copy that its receiver must release. The disk functions first
 * turn the path into a local byte string with local(). Listings read one directory into plain name
 * vectors, filter them against an upper-case pattern and pack the matches into records that have
 * their own release functions. The link-refusing functions walk from one open directory descriptor
 * to the next, so the last step acts on the directory that was checked.
 */
#include "ravodir.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "listvec.h"
#include "ravoio_int.h"
#include "ravomem.h"
#include "ravostr.h"
#include "rvassert.h"

#define ETIQUETA_MODULO "ravodir"

namespace {

using std::u16string;
using std::u16string_view;

/* ---- Path text ---- */

inline bool es_separador(char16_t c) { return c == u'\\' || c == u'/'; }

// The separator a path built from this one keeps: the last one it uses, `/` when none.
char16_t separador_de(u16string_view ruta)
{
    // The index runs one above the unit it reads, because an unsigned counter could not go below
    // zero to end the loop.
    for (size_t i = ruta.size(); i > 0; --i)
        if (es_separador(ruta[i - 1]))
            return ruta[i - 1];
    return u'/';
}

// Gives 2 for an ASCII letter followed by a colon and 0 otherwise, so "C:x" has a drive and "1:x"
// has none.
size_t longitud_unidad(u16string_view ruta)
{
    if (ruta.size() >= 2 && ruta[1] == u':' &&
        ((ruta[0] >= u'a' && ruta[0] <= u'z') || (ruta[0] >= u'A' && ruta[0] <= u'Z')))
        return 2;
    return 0;
}

// Start of the last component.
size_t inicio_nombre(u16string_view ruta)
{
    // "C:\dir\a.txt" gives 7, just after the last separator. A path that ends in a separator gives
    // its own size, which means an empty name.
    for (size_t i = ruta.size(); i > 0; --i)
        if (es_separador(ruta[i - 1]))
            return i;
    // With no separator the name starts after the drive: "C:a.txt" gives 2.
    return longitud_unidad(ruta);
}

// Position of the extension's dot in the last component, npos when none.
size_t punto_extension(u16string_view ruta)
{
    const size_t inicio = inicio_nombre(ruta);
    const size_t punto = ruta.rfind(u'.');
    // A dot before the last component belongs to a directory: in "a.b/c" the dot is at 1 and the
    // name starts at 4, so there is no extension. A leading dot does count, so ".profile" is all
    // extension.
    if (punto == u16string_view::npos || punto < inicio)
        return u16string_view::npos;
    return punto;
}

// Guard for the public functions: it reports the failed condition and returns true, so that the
// caller can leave with its neutral value. The condition text tells the reports apart, since the
// line number passed is the one in here.
bool nulo(const void* p, const char* condicion)
{
    if (p == nullptr) {
        error_interno(condicion, ETIQUETA_MODULO, __LINE__, 0);
        return true;
    }
    return false;
}

// The result belongs to the caller; copies kept in a listing are released with
// widestr_nousar_destruye.
char16_t* nueva(u16string_view s) { return ravoio_int::copia_utf16(s); }

u16string mayusculas(u16string_view s)
{
    u16string r(s);
    // The conversion works in place on the buffer of the copy, so the text passed in stays
    // untouched.
    if (!r.empty())
        widestr_nousar_convertir_a_mayusculas(r.data(), ETIQUETA_MODULO, __LINE__);
    return r;
}

// Sizes are compared first, which saves two upper-case copies when the texts cannot be equal.
bool iguales_may_o_min(u16string_view a, u16string_view b)
{
    return a.size() == b.size() && mayusculas(a) == mayusculas(b);
}

bool tiene_comodines(const char16_t* s)
{
    return s != nullptr && u16string_view(s).find_first_of(u"*?") != u16string_view::npos;
}

// Joins the pieces that are present: "C:", "\dir", "a" and "txt" give "C:\dir\a.txt". A null or
// empty piece adds nothing, not even its separator or dot.
char16_t* construye(const char16_t* unidad, const char16_t* directorio, const char16_t* nombre,
                    const char16_t* extension)
{
    u16string r;
    if (unidad != nullptr)
        r += unidad;
    const bool hay_dir = directorio != nullptr && directorio[0] != 0;
    const bool hay_nombre = nombre != nullptr && nombre[0] != 0;
    if (hay_dir) {
        r += directorio;
        // back() is valid here because a non-empty directory has just been added. The separator
        // follows the style of the directory text.
        if (hay_nombre && !es_separador(r.back()))
            r += separador_de(directorio);
    }
    if (hay_nombre)
        r += nombre;
    if (extension != nullptr && extension[0] != 0) {
        // The extension may come with or without its dot; one is added only when it is missing.
        if (extension[0] != u'.')
            r += u'.';
        r += extension;
    }
    return nueva(r);
}

/* ---- Components for the relative and absolute conversions ---- */

struct Ruta {
    // Keeps its separator so that compone can put the first component straight after it. A path
    // such as "C:a" leaves just "C:" here.
    u16string raiz;  // drive and root separator ("C:\", "/", "" for a relative path)
    std::vector<u16string> partes;
};

// Resolves "." and ".." by text alone, without looking at the disk: "C:\a\.\b\..\c" becomes the
// root "C:\" with the parts "a" and "c". A relative "../../a" keeps both ".." steps, since there
// is nothing to take them from.
Ruta descompone(u16string_view ruta)
{
    Ruta r;
    size_t i = longitud_unidad(ruta);
    r.raiz = u16string(ruta.substr(0, i));
    if (i < ruta.size() && es_separador(ruta[i]))
        r.raiz += ruta[i++];
    while (i < ruta.size()) {
        size_t fin = i;
        while (fin < ruta.size() && !es_separador(ruta[fin]))
            ++fin;
        // Two separators in a row give an empty part here, which is dropped further down like ".".
        u16string parte(ruta.substr(i, fin - i));
        if (parte == u"..") {
            // Above the root there is nothing: ".." there stays the root.
            if (!r.partes.empty() && r.partes.back() != u"..")
                r.partes.pop_back();
            else if (r.raiz.empty())
                r.partes.push_back(parte);
        } else if (!parte.empty() && parte != u".") {
            r.partes.push_back(std::move(parte));
        }
        i = fin + 1;
    }
    return r;
}

// No separator goes before the first part, because the root already brings its own. A separator at
// the end of the original path is not restored.
u16string compone(const Ruta& r, char16_t separador)
{
    u16string s = r.raiz;
    for (size_t i = 0; i < r.partes.size(); ++i) {
        if (i > 0)
            s += separador;
        s += r.partes[i];
    }
    return s;
}

// Needs a separator right after the optional drive: "C:\x" and "/x" are absolute, "C:x" is not.
bool es_absoluta(u16string_view ruta)
{
    const size_t u = longitud_unidad(ruta);
    return u < ruta.size() && es_separador(ruta[u]);
}

/* ---- Disk ---- */

std::string local(const char16_t* ruta)
{
    std::string s;
    ravoio_int::ruta_local_utf16(ruta, s);
    return s;
}

// stat follows links, so a link to a directory counts as one. A path that cannot be examined
// counts as not being a directory.
bool es_directorio(const std::string& ruta)
{
    struct stat st;
    return ::stat(ruta.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Makes every missing level of the path, the shallowest first. Walked in a
// loop over one buffer: a path of many levels costs neither a stack frame
// nor a copy of the path per level.
bool crea_niveles(const std::string& ruta)
{
    std::string camino = ruta;
    // Tests the first n bytes by putting a terminator in the shared buffer for a moment. The byte
    // is put back before returning, because later steps read the longer path again.
    auto es_directorio_hasta = [&camino](size_t n) {
        if (n >= PATH_MAX)
            return false;  // no such path can be named: spare the system call
        const char c = camino[n];
        camino[n] = '\0';
        struct stat st;
        const bool si = ::stat(camino.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
        camino[n] = c;
        return si;
    };
    std::vector<size_t> por_crear;  // lengths of the missing levels, deepest first
    // Climbs from the full path until a level exists. For "a/b/c" with only "a" present it stores
    // 5 and 3, and the loop below makes "a/b" and then "a/b/c".
    for (size_t n = camino.size(); n > 0 && !es_directorio_hasta(n);) {
        por_crear.push_back(n);
        const size_t barra = camino.find_last_of('/', n - 1);
        // Without a slash, or with only the one of the root, no parent is left to look for.
        if (barra == std::string::npos || barra == 0)
            break;
        n = barra;
    }
    for (auto it = por_crear.rbegin(); it != por_crear.rend(); ++it) {
        const char c = camino[*it];
        camino[*it] = '\0';
        const bool hecho = ::mkdir(camino.c_str(), 0777) == 0;
        camino[*it] = c;
        // A failed mkdir is accepted when the directory is there anyway: another process may have
        // made it meanwhile, or a doubled slash may name the same level twice.
        if (!hecho && !es_directorio_hasta(*it))
            return false;
    }
    return true;
}

// `*` any run, `?` one unit; both texts already in upper case.
bool coincide(u16string_view nombre, u16string_view patron)
{
    // `estrella` is the last `*` met and `marca` the place in the name up to which it reaches.
    // With "ABAC" against "*AC", the first "A" matches but "B" is not "C", so the star grows until
    // the final "AC" fits.
    size_t n = 0, p = 0, estrella = u16string_view::npos, marca = 0;
    while (n < nombre.size()) {
        if (p < patron.size() && (patron[p] == u'?' || patron[p] == nombre[n])) {
            ++n;
            ++p;
        } else if (p < patron.size() && patron[p] == u'*') {
            estrella = p++;
            marca = n;
        } else if (estrella != u16string_view::npos) {
            // Mismatch: the last star takes one more unit and the rest of the pattern is tried
            // again from there. Going back to an earlier star is not needed.
            p = estrella + 1;
            n = ++marca;
        } else {
            return false;
        }
    }
    // Stars left at the end match an empty run. A dot in the pattern still needs a dot in the
    // name, so "*.*" does not match "README".
    while (p < patron.size() && patron[p] == u'*')
        ++p;
    return p == patron.size();
}

// Bare names as bytes read from the disk, without the directory in front.
struct Entradas {
    std::vector<std::string> ficheros;
    std::vector<std::string> directorios;
};

// Names sorted so that listings are the same on every run and file system.
Entradas lee_directorio(const std::string& ruta)
{
    // A directory that cannot be opened gives the same empty result as one with no entries;
    // callers cannot tell the two apart.
    Entradas e;
    DIR* d = ::opendir(ruta.empty() ? "." : ruta.c_str());
    if (d == nullptr)
        return e;
    while (const dirent* ent = ::readdir(d)) {
        const std::string nombre = ent->d_name;
        // A backslash separates in this layer's paths, so such a name would
        // name another file (or climb out of the directory): left out.
        if (nombre == "." || nombre == ".." || nombre.find('\\') != std::string::npos)
            continue;
        // lstat looks at the link itself. A link to a directory goes in neither list, which keeps
        // a recursive walk from looping; a link to a file, or a broken one, is listed as a file.
        // FIFOs, sockets and devices are left out.
        struct stat st;
        const std::string completa = ruta + "/" + nombre;
        if (::lstat(completa.c_str(), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode))
            e.directorios.push_back(nombre);
        else if (S_ISREG(st.st_mode) || (S_ISLNK(st.st_mode) && !es_directorio(completa)))
            e.ficheros.push_back(nombre);
    }
    ::closedir(d);
    // The order is by byte value of the names, so "B" comes before "a".
    std::sort(e.ficheros.begin(), e.ficheros.end());
    std::sort(e.directorios.begin(), e.directorios.end());
    return e;
}

// `patron` must already be in upper case. Only a copy of each name is raised for the comparison;
// the list keeps the case found on disk.
lista_ficheros_dir* crea_lista(u16string_view directorio, const std::vector<std::string>& ficheros,
                               const u16string& patron)
{
    std::vector<u16string> nombres;
    for (const auto& f : ficheros) {
        u16string n = ravoio_int::utf16_de_utf8(f);
        if (coincide(mayusculas(n), patron))
            nombres.push_back(std::move(n));
    }
    // The zeroed record leaves the array pointer null when nothing matches, and libera_lista
    // relies on that.
    auto* lista = static_cast<lista_ficheros_dir*>(ravospy_nousar_calloc(1, sizeof(lista_ficheros_dir)));
    lista->directorio = nueva(directorio);
    lista->num_ficheros = static_cast<u32>(nombres.size());
    if (!nombres.empty()) {
        lista->ficheros =
            static_cast<char16_t**>(ravospy_nousar_calloc(lista->num_ficheros, sizeof(char16_t*)));
        for (u32 i = 0; i < lista->num_ficheros; ++i)
            lista->ficheros[i] = nueva(nombres[i]);
    }
    return lista;
}

// Releases the names, then their array, the directory text and last the record, since each step
// reads its pointer from the one released later. A null record is accepted.
void libera_lista(lista_ficheros_dir** lista)
{
    if (*lista == nullptr)
        return;
    // The record is packed: its members are taken out before their addresses are.
    char16_t** ficheros = (*lista)->ficheros;
    for (u32 i = 0; i < (*lista)->num_ficheros; ++i)
        widestr_nousar_destruye(&ficheros[i], ETIQUETA_MODULO, __LINE__);
    if (ficheros != nullptr)
        ravospy_nousar_free_pp(reinterpret_cast<void**>(&ficheros), sizeof(char16_t*));
    char16_t* directorio = (*lista)->directorio;
    widestr_nousar_destruye(&directorio, ETIQUETA_MODULO, __LINE__);
    ravospy_nousar_free_pp(reinterpret_cast<void**>(lista), sizeof(lista_ficheros_dir));
}

// No pattern, or an empty one, means every name. The rest goes to upper case because coincide
// compares units exactly.
u16string patron_de(const char16_t* patron)
{
    if (patron == nullptr || patron[0] == 0)
        return u"*";
    return mayusculas(patron);
}

// Adds one record per directory, parents before their children, even when no file matches. The
// pattern filters files only, so subdirectories are entered whatever their name.
void lista_arbol(u16string_view directorio, const u16string& patron, PunteroConTipo listas)
{
    // The whole directory is read and closed before going down, so a deep tree does not hold one
    // open descriptor per level.
    const Entradas e = lee_directorio(local(u16string(directorio).c_str()));
    arr_AppendPunteroConTipo(listas, crea_lista(directorio, e.ficheros, patron));
    const char16_t sep = separador_de(directorio);
    for (const auto& d : e.directorios) {
        u16string sub(directorio);
        if (!sub.empty() && !es_separador(sub.back()))
            sub += sep;
        sub += ravoio_int::utf16_de_utf8(d);
        lista_arbol(sub, patron, listas);
    }
}

}  // namespace

/* ==== Building and splitting paths ==== */

char16_t* rdir_extension_fichero_UNICODE(const char16_t* ruta)
{
    if (nulo(ruta, "(ruta) != NULL"))
        return nullptr;
    const u16string_view r(ruta);
    const size_t punto = punto_extension(r);
    // The dot is left out of the result, so "a" and "a." both give empty text.
    return nueva(punto == u16string_view::npos ? u16string_view() : r.substr(punto + 1));
}

char16_t* rdir_nombre_fichero_con_ext_UNICODE(const char16_t* ruta, const char16_t* extension)
{
    if (nulo(ruta, "(ruta) != NULL") || nulo(extension, "(extension) != NULL"))
        return nullptr;
    const u16string_view r(ruta);
    // npos is the largest size_t, so the minimum keeps the whole path when there is no extension.
    // "a/b.txt" with ".obj" gives "a/b.obj", and with an empty extension "a/b".
    u16string s(r.substr(0, std::min(punto_extension(r), r.size())));
    u16string_view ext(extension);
    if (!ext.empty() && ext[0] == u'.')
        ext.remove_prefix(1);
    if (!ext.empty()) {
        s += u'.';
        s += ext;
    }
    return nueva(s);
}

char16_t* rdir_concatena_directorios_UNICODE(const char16_t* directorio, const char16_t* nombre)
{
    if (nulo(directorio, "(directorio) != NULL") || nulo(nombre, "(nombre) != NULL"))
        return nullptr;
    u16string_view d(directorio), n(nombre);
    if (d.empty())
        return nueva(n);
    if (n.empty())
        return nueva(d);
    // Taken before trimming, because trimming may remove the only separator: "dir\" joined with
    // "a" must stay "dir\a".
    const char16_t sep = separador_de(d);
    // Stops at the root: "C:\" has 3 units, which is the drive plus one, so its separator stays,
    // while "a//" shrinks to "a".
    while (!d.empty() && es_separador(d.back()) && d.size() > longitud_unidad(d) + 1)
        d.remove_suffix(1);
    // Leading separators of the name are dropped, so "/b" is placed below the directory and does
    // not replace it.
    while (!n.empty() && es_separador(n.front()))
        n.remove_prefix(1);
    u16string s(d);
    if (!es_separador(s.back()))
        s += sep;
    s += n;
    return nueva(s);
}

char16_t* rdir_nombre_de_fichero_suprimiendo_path_UNICODE(const char16_t* ruta)
{
    if (nulo(ruta, "(ruta) != NULL"))
        return nullptr;
    const u16string_view r(ruta);
    return nueva(r.substr(inicio_nombre(r)));
}

char16_t* rdir_nombre_base_fichero_UNICODE(const char16_t* ruta)
{
    if (nulo(ruta, "(ruta) != NULL"))
        return nullptr;
    const u16string_view r(ruta);
    const size_t inicio = inicio_nombre(r);
    const size_t punto = punto_extension(r);
    // Only the last dot ends the base: "dir/a.tar.gz" gives "a.tar".
    return nueva(r.substr(inicio, (punto == u16string_view::npos ? r.size() : punto) - inicio));
}

// "C:\d\a.txt" splits into "C:", "\d\", "a" and "txt". Each output may be null to skip it, and the
// others receive new texts to release. On a null path the outputs are not written.
void rdir_splitpath_con_comprobacion_UNICODE(const char16_t* ruta, char16_t** unidad_opc,
                                             char16_t** directorio_opc, char16_t** nombre_opc,
                                             char16_t** extension_opc)
{
    if (nulo(ruta, "(ruta) != NULL"))
        return;
    const u16string_view r(ruta);
    const size_t unidad = longitud_unidad(r);
    const size_t inicio = inicio_nombre(r);
    const size_t punto = punto_extension(r);
    const size_t fin_base = punto == u16string_view::npos ? r.size() : punto;
    if (unidad_opc != nullptr)
        *unidad_opc = nueva(r.substr(0, unidad));
    if (directorio_opc != nullptr)
        *directorio_opc = nueva(r.substr(unidad, inicio - unidad));
    if (nombre_opc != nullptr)
        *nombre_opc = nueva(r.substr(inicio, fin_base - inicio));
    if (extension_opc != nullptr)
        *extension_opc = nueva(punto == u16string_view::npos ? u16string_view() : r.substr(punto + 1));
}

char16_t* rdir_makepath_UNICODE(const char16_t* unidad_opc, const char16_t* directorio_opc,
                                const char16_t* nombre_opc, const char16_t* extension_opc)
{
    // Wildcards are reported, but the path is still built if the report returns. The variant below
    // takes them without a report.
    if (tiene_comodines(nombre_opc) || tiene_comodines(extension_opc))
        error_interno("nombre sin comodines", ETIQUETA_MODULO, __LINE__, 0);
    return construye(unidad_opc, directorio_opc, nombre_opc, extension_opc);
}

char16_t* rdir_makepath_con_comodines_UNICODE(const char16_t* unidad_opc, const char16_t* directorio_opc,
                                              const char16_t* nombre_opc, const char16_t* extension_opc)
{
    return construye(unidad_opc, directorio_opc, nombre_opc, extension_opc);
}

bool_t ravodir_ruta_es_absoluta(const char16_t* ruta)
{
    if (nulo(ruta, "(ruta) != NULL"))
        return FALSO;
    return es_absoluta(ruta) ? CIERTO : FALSO;
}

char16_t* ravodir_ruta_relativa_a_absoluta(const char16_t* base, const char16_t* ruta)
{
    if (nulo(base, "(base) != NULL") || nulo(ruta, "(ruta) != NULL"))
        return nullptr;
    // An absolute path is copied as it stands, with its "." and ".." steps unresolved.
    if (es_absoluta(ruta))
        return nueva(ruta);
    const u16string_view b(base);
    u16string unida(b);
    if (!unida.empty() && !es_separador(unida.back()) && ruta[0] != 0)
        unida += separador_de(b);
    unida += ruta;
    // Base "C:\a\b" with "..\c" gives "C:\a\c". Components are rejoined with the separator of the
    // base, whichever one the relative part used.
    return nueva(compone(descompone(unida), separador_de(b)));
}

// The base is taken as a directory, so each of its components not shared costs one "..": from
// "C:\a\b" to "C:\a\c\d.txt" gives "..\c\d.txt".
char16_t* ravodir_ruta_absoluta_a_relativa(const char16_t* base, const char16_t* ruta)
{
    if (nulo(base, "(base) != NULL") || nulo(ruta, "(ruta) != NULL"))
        return nullptr;
    if (!es_absoluta(ruta) || !es_absoluta(base))
        return nueva(ruta);
    // Both paths passed es_absoluta, so each root ends in a separator and the size minus one below
    // cannot wrap round.
    const Ruta b = descompone(base), r = descompone(ruta);
    // The roots compare without their separators: "C:\" and "c:/" are one root.
    if (!iguales_may_o_min(u16string_view(b.raiz).substr(0, b.raiz.size() - 1),
                           u16string_view(r.raiz).substr(0, r.raiz.size() - 1)))
        return nueva(ruta);
    // Shared leading components are compared without regard to case; those that reach the result
    // keep the case of `ruta`.
    size_t comun = 0;
    while (comun < b.partes.size() && comun < r.partes.size() &&
           iguales_may_o_min(b.partes[comun], r.partes[comun]))
        ++comun;
    Ruta rel;
    for (size_t i = comun; i < b.partes.size(); ++i)
        rel.partes.push_back(u"..");
    for (size_t i = comun; i < r.partes.size(); ++i)
        rel.partes.push_back(r.partes[i]);
    // Both name the same directory; an empty text would not be a usable path.
    if (rel.partes.empty())
        return nueva(u".");
    return nueva(compone(rel, separador_de(ruta)));
}

/* ==== Existence, creation and deletion ==== */

bool_t rdir_existe_fichero_UNICODE(const char16_t* ruta)
{
    if (nulo(ruta, "(ruta) != NULL"))
        return FALSO;
    struct stat st;
    // Whatever stat finds counts, directories included. A broken link does not, because stat
    // follows it.
    return ruta[0] != 0 && ::stat(local(ruta).c_str(), &st) == 0 ? CIERTO : FALSO;
}

bool_t rdir_existe_directorio_UNICODE(const char16_t* ruta)
{
    if (nulo(ruta, "(ruta) != NULL"))
        return FALSO;
    return ruta[0] != 0 && es_directorio(local(ruta)) ? CIERTO : FALSO;
}

bool_t ravodir_existenFicheros_UNICODE(const char16_t* directorio)
{
    if (nulo(directorio, "(directorio) != NULL"))
        return FALSO;
    if (directorio[0] == 0)
        return FALSO;
    // Looks only at the directory itself: one that holds nothing but subdirectories gives FALSO.
    return lee_directorio(local(directorio)).ficheros.empty() ? FALSO : CIERTO;
}

bool_t rdir_crea_directorios_UNICODE(const char16_t* directorio, bool_t todos_los_niveles)
{
    if (nulo(directorio, "(directorio) != NULL"))
        return FALSO;
    std::string ruta = local(directorio);
    // Trailing slashes would count as one more level; the size test keeps "/" itself.
    while (ruta.size() > 1 && ruta.back() == '/')
        ruta.pop_back();
    if (ruta.empty())
        return FALSO;
    if (todos_los_niveles)
        return crea_niveles(ruta) ? CIERTO : FALSO;
    // A directory already there is a success, but a file of that name or a missing parent is a
    // failure.
    return ::mkdir(ruta.c_str(), 0777) == 0 || es_directorio(ruta) ? CIERTO : FALSO;
}

bool_t rdir_crea_directorios_fichero_UNICODE(const char16_t* ruta_fichero)
{
    if (nulo(ruta_fichero, "(ruta_fichero) != NULL"))
        return FALSO;
    const std::string ruta = local(ruta_fichero);
    const size_t barra = ruta.find_last_of('/');
    // A path with no directory part, or one directly under the root, has nothing to create.
    if (barra == std::string::npos || barra == 0)
        return CIERTO;
    return crea_niveles(ruta.substr(0, barra)) ? CIERTO : FALSO;
}

void rdir_borra_fichero_UNICODE(const char16_t* ruta)
{
    if (nulo(ruta, "(ruta) != NULL"))
        return;
    rdir_borra_fichero_con_comprobacion_UNICODE(ruta);
}

bool_t rdir_borra_fichero_con_comprobacion_UNICODE(const char16_t* ruta)
{
    if (nulo(ruta, "(ruta) != NULL"))
        return FALSO;
    if (ruta[0] == 0)
        return FALSO;
    // unlink never removes a directory, so a directory path deletes nothing.
    return ::unlink(local(ruta).c_str()) == 0 ? CIERTO : FALSO;
}

bool_t rdir_borra_directorio_UNICODE(const char16_t* directorio)
{
    if (nulo(directorio, "(directorio) != NULL"))
        return FALSO;
    if (directorio[0] == 0)
        return FALSO;
    // rmdir removes only an empty directory, so contents are not lost here.
    return ::rmdir(local(directorio).c_str()) == 0 ? CIERTO : FALSO;
}

/* ==== Below a directory, without following links ==== */

namespace {

// `falta` and `otra_cosa` are ordinary outcomes; only `rechazado` is reported as an internal error
// by the callers.
enum class Camino { hay_fichero, otra_cosa, falta, rechazado };

// The components of a relative path, empty when it may not be walked below a
// directory (no text, a root, a drive, a ".." step).
std::vector<std::string> componentes_relativos(const char16_t* ruta)
{
    const u16string_view r(ruta);
    std::vector<std::string> partes;
    // A colon is refused at any position, not just after a drive letter.
    if (r.empty() || es_separador(r[0]) || r.find(u':') != u16string_view::npos)
        return partes;
    size_t i = 0;
    // The bound includes the size itself: a path ending in a separator gives one last empty part,
    // which is dropped. "a/./b" gives "a" and "b".
    while (i <= r.size()) {
        size_t fin = i;
        while (fin < r.size() && !es_separador(r[fin]))
            ++fin;
        const u16string_view parte = r.substr(i, fin - i);
        // One ".." discards the components gathered so far, because an empty list is the sign of
        // refusal. It is not resolved by text as descompone does.
        if (parte == u"..")
            return {};
        if (!parte.empty() && parte != u".")
            partes.push_back(ravoio_int::utf8_de_utf16(parte));
        i = fin + 1;
    }
    return partes;
}

// Descriptor of one directory level, closed when it goes.
struct Nivel {
    // -1 means nothing is open. The object is passed by reference; a copy would close the same
    // descriptor twice.
    int fd = -1;
    ~Nivel()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Walks base/ruta down to the directory of its last component, each level
// below the base opened without following links; `nivel` is left on that
// directory. falta: a level is not there; otra_cosa: the last is a
// directory, a FIFO...; rechazado: the path may not be walked, or a level or
// the last component is a link.
Camino recorre_sin_enlaces(const char16_t* base, const char16_t* ruta, Nivel& nivel, std::string& ultimo)
{
    const std::vector<std::string> partes = componentes_relativos(ruta);
    if (partes.empty())
        return Camino::rechazado;
    const std::string raiz = local(base);
    // Links in the base itself are followed; the ban on links starts with the first component
    // below it.
    nivel.fd = ::open(raiz.empty() ? "." : raiz.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (nivel.fd < 0)
        return errno == ENOENT ? Camino::falta : Camino::rechazado;
    for (size_t i = 0; i + 1 < partes.size(); ++i) {
        // Opened relative to the level already held, so renaming a parent meanwhile does not move
        // the walk elsewhere. A link or a plain file in the middle fails with an error other than
        // ENOENT and is refused.
        const int fd = ::openat(nivel.fd, partes[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            return errno == ENOENT ? Camino::falta : Camino::rechazado;
        ::close(nivel.fd);
        // The old level is closed only once the new one is open, since openat needs it. On an
        // early return `nivel` still owns one descriptor and closes it.
        nivel.fd = fd;
    }
    ultimo = partes.back();
    struct stat st;
    // Examines the last component without following it, so that a link shows up as a link.
    if (::fstatat(nivel.fd, ultimo.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? Camino::falta : Camino::rechazado;
    if (S_ISLNK(st.st_mode))
        return Camino::rechazado;
    return S_ISREG(st.st_mode) ? Camino::hay_fichero : Camino::otra_cosa;
}

// Takes the line from the caller so that the report shows which function refused. It returns FALSO
// to fit in a return statement.
bool_t rechaza(const char16_t* base, const char16_t* ruta, int linea)
{
    const std::string detalle = local(base) + " : " + ravoio_int::utf8_de_utf16(ruta);
    error_interno_msg("ruta sin enlaces", ETIQUETA_MODULO, linea, detalle.c_str(), 0);
    return FALSO;
}

}  // namespace

// A missing file, or a last component that is a directory, still gives CIERTO: only a link, a
// failed step or a path that may not be walked is refused.
bool_t ravodir_ruta_sin_enlaces_UNICODE(const char16_t* base, const char16_t* ruta)
{
    if (nulo(base, "(base) != NULL") || nulo(ruta, "(ruta) != NULL"))
        return FALSO;
    Nivel nivel;
    std::string ultimo;
    return recorre_sin_enlaces(base, ruta, nivel, ultimo) == Camino::rechazado ? rechaza(base, ruta, __LINE__)
                                                                               : CIERTO;
}

bool_t ravodir_borra_fichero_sin_enlaces_UNICODE(const char16_t* base, const char16_t* ruta)
{
    if (nulo(base, "(base) != NULL") || nulo(ruta, "(ruta) != NULL"))
        return FALSO;
    Nivel nivel;
    std::string ultimo;
    switch (recorre_sin_enlaces(base, ruta, nivel, ultimo)) {
    case Camino::falta:
    case Camino::otra_cosa:
        return FALSO;
    case Camino::rechazado:
        return rechaza(base, ruta, __LINE__);
    case Camino::hay_fichero:
        break;
    }
    // Deletes by name inside the directory held open by `nivel`, without resolving the full path
    // again. With flags 0 a directory is not removed.
    return ::unlinkat(nivel.fd, ultimo.c_str(), 0) == 0 ? CIERTO : FALSO;
}

/* ==== Listings ==== */

lista_ficheros_dir* rdir_lista_de_ficheros_UNICODE(const char16_t* directorio, const char16_t* patron_opc)
{
    if (nulo(directorio, "(directorio) != NULL"))
        return nullptr;
    // An empty, missing or unreadable directory gives a record with zero files, not a null
    // pointer.
    const Entradas e = directorio[0] != 0 ? lee_directorio(local(directorio)) : Entradas();
    return crea_lista(directorio, e.ficheros, patron_de(patron_opc));
}

void rdir_libera_lista_de_ficheros_UNICODE(lista_ficheros_dir** lista)
{
    if (nulo(lista, "(lista) != NULL"))
        return;
    libera_lista(lista);
}

PunteroConTipo ravodir_lista_de_ficheros_y_directorios_recursivamente_UNICODE(const char16_t* directorio,
                                                                              const char16_t* patron_opc)
{
    if (nulo(directorio, "(directorio) != NULL"))
        return nullptr;
    // Made before the directory is checked, so a missing one returns a container without records,
    // which the caller still has to release.
    PunteroConTipo listas = arr_CreaPunteroConTipo(0);
    if (directorio[0] != 0 && es_directorio(local(directorio)))
        lista_arbol(directorio, patron_de(patron_opc), listas);
    return listas;
}

void ravodir_libera_lista_de_ficheros_en_directorio_y_subdirectorios_UNICODE(PunteroConTipo* listas)
{
    if (nulo(listas, "(listas) != NULL"))
        return;
    // The callback releases what each element points to, while the container's own storage is left
    // to arr_DestruyeEstructurasConTipo.
    arr_DestruyeEstructurasConTipo(listas, [](void** elemento) {
        libera_lista(reinterpret_cast<lista_ficheros_dir**>(elemento));
    });
}

// ==== Source tree and build network (nomsfich_, rdir_ 8-bit, wine_) ====

#include "envflags.h"
#include "wideconv.h"

namespace {

// The view points into the caller's text and must not outlive it. Just one dot is removed.
std::string_view sin_punto(const char* extension)
{
    std::string_view e(extension);
    if (!e.empty() && e.front() == '.')
        e.remove_prefix(1);
    return e;
}

// Both widths share one check; code units compare unsigned, so 8-bit characters above 0x7F pass as letters do.
template <class C>
bool_t path_valido(std::basic_string_view<C> r, bool_t es_directorio)
{
    // The longest accepted path has 259 units, which leaves room for a terminator in 260.
    if (r.empty() || r.size() >= 260)
        return FALSO;
    auto unidad = [&r](size_t i) { return static_cast<u32>(static_cast<std::make_unsigned_t<C>>(r[i])); };
    for (size_t i = 0; i < r.size(); ++i) {
        const u32 c = unidad(i);
        // The test against 128 must come before the narrowing to char: 0x013C would turn into
        // 0x3C, which is "<", and be refused by mistake.
        if (c < 32 || (c < 128 && std::string_view("<>\"|?*").find(static_cast<char>(c)) != std::string_view::npos))
            return FALSO;
        // A colon is accepted only at index 1 after an ASCII letter, so "a:b" passes while "1:x"
        // and "ab:c" do not.
        if (c == ':') {
            const u32 d = unidad(0);
            const bool es_unidad = i == 1 && ((d >= 'a' && d <= 'z') || (d >= 'A' && d <= 'Z'));
            if (!es_unidad)
                return FALSO;
        }
    }
    // A final separator needs `es_directorio` equal to CIERTO. A lone "/" passes either way, but
    // "C:\" does not.
    const u32 ultimo = unidad(r.size() - 1);
    if ((ultimo == '\\' || ultimo == '/') && es_directorio != CIERTO && r.size() > 1)
        return FALSO;
    return CIERTO;
}

}  // namespace

extern "C" {

bool_t nomsfich_misma_extension(const char* extension1, const char* extension2)
{
    if (extension1 == nullptr || extension2 == nullptr) {
        error_interno(extension1 == nullptr ? "(extension1) != NULL" : "(extension2) != NULL", ETIQUETA_MODULO,
                      __LINE__, 0);
        return FALSO;
    }
    // Ignores one leading dot and the case, so ".TXT" and "txt" are equal. The copies give c_str()
    // a terminated text, which a view does not promise.
    std::string e1(sin_punto(extension1)), e2(sin_punto(extension2));
    return cad_cadenas_iguales_may_o_min(e1.c_str(), e2.c_str());
}

bool_t rdir_path_valido(const char* ruta, bool_t es_directorio)
{
    if (ruta == nullptr) {
        error_interno("(ruta) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return FALSO;
    }
    return path_valido(std::string_view(ruta), es_directorio);
}

bool_t rdir_path_valido_UNICODE(const char16_t* ruta, bool_t es_directorio)
{
    if (ruta == nullptr) {
        error_interno("(ruta) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return FALSO;
    }
    return path_valido(std::u16string_view(ruta), es_directorio);
}

bool_t rdir_existe_directorio(const char* ruta)
{
    if (ruta == nullptr) {
        error_interno("(ruta) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return FALSO;
    }
    char16_t* u = wideconv_a_utf16(wideconv_pagina_ansi(), ruta);
    // The answer is kept in a variable because the converted path must be released before
    // returning.
    const bool_t existe = rdir_existe_directorio_UNICODE(u);
    widestr_nousar_destruye(&u, ETIQUETA_MODULO, __LINE__);
    return existe;
}

bool_t wine_estamos_en_wine(void)
{
    return env_esta_definida("TOLVANO2_EN_WINE");
}

}  // extern "C"

/* ==== The running program and its directory (services) ==== */

#include <climits>

extern "C" {

char16_t* ravodir_dame_path_completo_del_programa_UNICODE(void)
{
    std::string ruta(PATH_MAX, '\0');
    // readlink adds no terminator and cuts a long path without an error. A count equal to the
    // buffer size may therefore be a cut path, and it is treated like a failure: the result is
    // empty text.
    const ssize_t n = ::readlink("/proc/self/exe", ruta.data(), ruta.size());
    ruta.resize(n > 0 && static_cast<size_t>(n) < ruta.size() ? static_cast<size_t>(n) : 0);
    return ravoio_int::copia_utf16(ravoio_int::utf16_de_utf8(ruta));
}

// Keeps the drive and the final separator: "C:\d\a.txt" gives "C:\d\", "C:a" gives "C:" and "a"
// gives empty text. The directory output of the split function differs in leaving the drive out.
char16_t* rdir_ruta_acceso_directorio_fichero_UNICODE(const char16_t* ruta)
{
    if (ruta == nullptr) {
        error_interno("(ruta) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
    const std::u16string_view r(ruta);
    const size_t barra = r.find_last_of(u"\\/");
    if (barra != std::u16string_view::npos)
        return ravoio_int::copia_utf16(r.substr(0, barra + 1));
    const bool unidad = r.size() >= 2 && r[1] == u':' &&
                        ((r[0] >= u'a' && r[0] <= u'z') || (r[0] >= u'A' && r[0] <= u'Z'));
    return ravoio_int::copia_utf16(unidad ? r.substr(0, 2) : std::u16string_view());
}

}  // extern "C"
