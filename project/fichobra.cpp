/*
 * Derives from the path of an obra the data directory that belongs to it, and builds, converts,
 * compares, copies, deletes and lists paths below that directory. Path building goes through
 * i_construye, which starts at i_ruta_base and joins whichever optional parts hold text; most
 * public builders are thin calls to it. The functions that copy or delete first check that the
 * pieces they were given stay below the base, and then act on the disk. Nothing is remembered
 * between calls. Strings and arrays handed back belong to the caller, except the fixed names
 * returned as const pointers. A null mandatory argument is reported through error_interno and ends
 * the call early.
 */
#include "fichobra.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "entorno_msg.h"
#include "listvec.h"
#include "ravodir.h"
#include "ravofile.h"
#include "ravomsgs.h"
#include "ravostr.h"
#include "rvassert.h"
#include "texto_u_int.h"
#include "tolvawin.h"
#include "wideconv.h"

#define ETIQUETA_MODULO "fichobra.c (TOLVANO2.DLL)"

namespace {

using Texto = proyecto_int::TextoU;

// Export directories of the applications: their results are not project data.
const char16_t* const k_directorios_exportacion[] = {u"FDS", u"EnergyPlus", u"EnergyPlusDS", u"Fracções",
                                                     u"IFC", u"THCE2005",   u"THCE2012"};

// __LINE__ expands to this line, so whatever the string helper reports points here and not at the
// function that called hay_texto.
bool hay_texto(const char16_t* s) { return widestr_nousar_hay_texto(s, ETIQUETA_MODULO, __LINE__) == CIERTO; }

bool iguales_may_o_min(const char16_t* a, const char16_t* b)
{
    return widestr_nousar_cadenas_iguales_may_o_min(a, b, ETIQUETA_MODULO, __LINE__) == CIERTO;
}

// Reports a null obra and lets the caller stop. i_ruta_base does not repeat this test, so it has
// to run before any call to it.
bool obra_valida(const char16_t* obra)
{
    if (obra == nullptr) {
        error_interno("(obra) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return false;
    }
    return true;
}

// Precondition: obra is not null. The result is a new string in both branches, so callers release
// it the same way whether or not obra was blank.
char16_t* i_ruta_base(const char16_t* obra)
{
    if (widestr_nousar_es_cadena_en_blanco(obra, ETIQUETA_MODULO, __LINE__))
        return widestr_nousar_copia(obra, ETIQUETA_MODULO, __LINE__);
    // The data directory sits beside the obra and differs from it in the extension alone:
    // C:\obras\casa.abc has extension abc, which becomes abc_dat, giving C:\obras\casa.abc_dat.
    Texto extension(rdir_extension_fichero_UNICODE(obra));
    Texto extension_datos(copiaforu_nousar_formatea(u"%s_%s", extension.p, u"dat"));
    return rdir_nombre_fichero_con_ext_UNICODE(obra, extension_datos.p);
}

// Appends one component to *ruta when it holds text.
void i_anade(char16_t** ruta, const char16_t* parte)
{
    if (ruta == nullptr) {
        error_interno("(ruta) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    // A missing part leaves the path as it was, which is what makes the optional arguments of the
    // public builders optional. A null *ruta stays null, so a failure in an earlier step passes
    // through.
    if (!hay_texto(parte) || *ruta == nullptr)
        return;
    // The joined string is made before the old one is released, because the join still reads the
    // old one.
    char16_t* unida = rdir_concatena_directorios_UNICODE(*ruta, parte);
    widestr_nousar_destruye(ruta, ETIQUETA_MODULO, __LINE__);
    *ruta = unida;
}

// Builds [data]\[subdirectorio]\[fichero] and then sets the extension. It does not test whether
// the parts climb out of the data directory; callers that write or delete run destino_dentro or
// reduce the name beforehand.
char16_t* i_construye(const char16_t* obra, const char16_t* subdirectorio, const char16_t* fichero,
                      const char16_t* extension)
{
    if (!obra_valida(obra))
        return nullptr;
    char16_t* ruta = i_ruta_base(obra);
    i_anade(&ruta, subdirectorio);
    i_anade(&ruta, fichero);
    // The extension is tested against null and not for text, unlike the other parts. It applies to
    // the last component of the whole path, so without a fichero it would land on the directory
    // name.
    if (extension != nullptr && ruta != nullptr) {
        char16_t* con_extension = rdir_nombre_fichero_con_ext_UNICODE(ruta, extension);
        widestr_nousar_destruye(&ruta, ETIQUETA_MODULO, __LINE__);
        ruta = con_extension;
    }
    return ruta;
}

using Conversion = char16_t* (*)(const char16_t* base, const char16_t* ruta);

// The directory layer's conversion against [data]\[sub].
char16_t* i_convierte(const char16_t* obra, const char16_t* subdirectorio, const char16_t* ruta, Conversion convierte)
{
    // Tested before the base is built, so a null ruta costs no allocation and gives its own
    // message.
    if (ruta == nullptr) {
        error_interno("(ruta) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
    // A null base means obra was null, which i_construye has already reported, so nothing more is
    // said here.
    Texto base(i_construye(obra, subdirectorio, nullptr, nullptr));
    if (base.p == nullptr)
        return nullptr;
    return convierte(base.p, ruta);
}

// A failed conversion keeps the caller's string rather than losing it.
void i_convierte_en_sitio(const char16_t* obra, const char16_t* subdirectorio, char16_t** ruta, Conversion convierte)
{
    // *ruta is still needed as input here, so the conversion goes into a separate string and the
    // old one is released once the new one exists.
    char16_t* convertida = i_convierte(obra, subdirectorio, *ruta, convierte);
    if (convertida == nullptr)
        return;
    widestr_nousar_destruye(ruta, ETIQUETA_MODULO, __LINE__);
    *ruta = convertida;
}

// The folder name is read from a message entry on each call instead of being a literal, so the
// listing paths follow whatever text that entry holds.
const char16_t* i_nombre_listados() { return nousar_original_u(entorno_msg_listados_u); }

// A relative name that climbs out with ".." could reach outside the data
// directory: such a name keeps only its last component, like an absolute one.
using proyecto_int::sube_de_directorio;
using proyecto_int::obra_en_disco;
using proyecto_int::tiene_unidad;

// The part of a path built by i_construye below the data directory, without
// its leading separator: what is walked on disk below the base.
const char16_t* debajo_de_base(const char16_t* ruta, const char16_t* base)
{
    // Compares lengths and not contents, so ruta must really start with base. With base
    // C:\o\casa.abc_dat (17 characters) and ruta C:\o\casa.abc_dat\img\a.png, skipping 17 and then
    // the separator leaves img\a.png. The minimum keeps the pointer on the terminator if ruta is
    // the shorter one. The result points into ruta and lives no longer than it.
    const u32 longitud = widestr_nousar_longitud(ruta, ETIQUETA_MODULO, __LINE__);
    const char16_t* cola = ruta + std::min(widestr_nousar_longitud(base, ETIQUETA_MODULO, __LINE__), longitud);
    while (*cola == u'\\' || *cola == u'/')
        ++cola;
    return cola;
}

// Whether a caller's sub-directory or name, joined below the data directory,
// stays there: a ".." step climbs out, and a root or a drive names another place.
bool parte_dentro(const char16_t* parte)
{
    // A null part is simply absent and passes. The search for a colon refuses it at any position,
    // so C:a.png is turned down although it has no separator after the drive.
    return parte == nullptr || (!ravodir_ruta_es_absoluta(parte) && !sube_de_directorio(parte) &&
                                std::u16string_view(parte).find(u':') == std::u16string_view::npos);
}

// The extension is checked along with the other two because it also becomes part of the path text.
// One bad part refuses the whole destination, with a single report.
bool destino_dentro(const char16_t* subdirectorio, const char16_t* nombre, const char16_t* extension)
{
    if (parte_dentro(subdirectorio) && parte_dentro(nombre) && parte_dentro(extension))
        return true;
    error_interno("sube_de_directorio(destino) == FALSO", ETIQUETA_MODULO, __LINE__, 0);
    return false;
}

// Whether a listed directory lies in an export directory: its first component
// below the data directory ("" for the data directory itself) names one.
bool esta_excluido(const char16_t* directorio, u32 longitud_base, bool excluir_exportacion)
{
    if (!excluir_exportacion)
        return false;
    // Only the first component below the base counts: with the base cut off, \IFC\planta gives IFC
    // and is excluded, while \planos\IFC gives planos and is kept. The base itself leaves an empty
    // component, which matches no name in the table.
    const std::u16string_view d(directorio);
    // substr throws when the start lies beyond the end, hence the minimum with the size.
    std::u16string_view resto = d.substr(std::min<size_t>(longitud_base, d.size()));
    if (!resto.empty() && (resto[0] == u'\\' || resto[0] == u'/'))
        resto.remove_prefix(1);
    // Without a separator this is npos, and substr then takes all that remains. The copy into a
    // u16string supplies the terminator that the comparison needs and a view does not guarantee.
    const size_t separador = resto.find_first_of(u"\\/");
    const std::u16string primero(resto.substr(0, separador));
    for (const char16_t* nombre : k_directorios_exportacion)
        if (iguales_may_o_min(primero.c_str(), nombre))
            return true;
    return false;
}

// Whether a listed directory climbs out of the data directory below it: a
// directory named "..\x" on disk is listed as one more level, yet as a path
// it leads elsewhere, and its files are no project data.
bool sale_de_la_base(const char16_t* directorio, u32 longitud_base)
{
    const u32 longitud = widestr_nousar_longitud(directorio, ETIQUETA_MODULO, __LINE__);
    // The test starts after the base, so a ".." in the caller's own path to the obra does not
    // count against the directories listed below it.
    return sube_de_directorio(directorio + std::min(longitud_base, longitud));
}

}  // namespace

char16_t* fichobra_ruta_base(const char16_t* obra)
{
    if (!obra_valida(obra))
        return nullptr;
    return i_ruta_base(obra);
}

// The configuration of the planos has no folder of its own: it shares the data directory itself.
char16_t* fichobra_directorio_configuracion_planos(const char16_t* obra) { return fichobra_ruta_base(obra); }

char16_t* fichobra_directorio(const char16_t* obra, const char16_t* subdirectorio_opc)
{
    return i_construye(obra, subdirectorio_opc, nullptr, nullptr);
}

char16_t* fichobra_fichero(const char16_t* obra, const char16_t* fichero_opc)
{
    return i_construye(obra, nullptr, fichero_opc, nullptr);
}

char16_t* fichobra_directorio_fichero(const char16_t* obra, const char16_t* subdirectorio_opc,
                                      const char16_t* fichero_opc)
{
    return i_construye(obra, subdirectorio_opc, fichero_opc, nullptr);
}

// Null parts are skipped one by one, so passing null for the subdirectory puts the file straight
// into the data directory.
char16_t* fichobra_directorio_fichero_extension(const char16_t* obra, const char16_t* subdirectorio_opc,
                                                const char16_t* fichero_opc, const char16_t* extension_opc)
{
    return i_construye(obra, subdirectorio_opc, fichero_opc, extension_opc);
}

char16_t* fichobra_directorio_listados(const char16_t* obra)
{
    return i_construye(obra, i_nombre_listados(), nullptr, nullptr);
}

// For a fichero_opc of resumen this gives resumen.lst inside the listings folder. A null name
// would put the extension on that folder's own name, as i_construye sets it on the last component.
char16_t* fichobra_fichero_listados_lst(const char16_t* obra, const char16_t* fichero_opc)
{
    return i_construye(obra, i_nombre_listados(), fichero_opc, u"lst");
}

char16_t* fichobra_fichero_listados_pdf(const char16_t* obra, const char16_t* fichero_opc)
{
    return i_construye(obra, i_nombre_listados(), fichero_opc, u"pdf");
}

char16_t* fichobra_fichero_exportacion(const char16_t* obra, const char16_t* extension_opc)
{
    // Needed here although i_construye repeats it, because the base name is taken from obra before
    // i_construye runs.
    if (!obra_valida(obra))
        return nullptr;
    Texto nombre(rdir_nombre_base_fichero_UNICODE(obra));
    return i_construye(obra, u"", nombre.p, extension_opc);
}

// Returns a literal with static storage: callers must neither modify nor release it, unlike the
// strings the path builders return.
const char16_t* fichobra_nombre_directorio_modelos_gltf_obra(void) { return u"gltf_bim_model"; }

const char16_t* fichobra_nombre_directorio_docs_asociados_obra(void) { return u"asodoc_bim_model"; }

// The path is resolved against the data directory plus the subdirectory, not against the process's
// current directory. A null obra or ruta gives null.
char16_t* fichobra_ruta_relativa_a_absoluta(const char16_t* obra, const char16_t* subdirectorio_opc,
                                            const char16_t* ruta)
{
    return i_convierte(obra, subdirectorio_opc, ruta, ravodir_ruta_relativa_a_absoluta);
}

char16_t* fichobra_ruta_absoluta_a_relativa(const char16_t* obra, const char16_t* subdirectorio_opc,
                                            const char16_t* ruta)
{
    return i_convierte(obra, subdirectorio_opc, ruta, ravodir_ruta_absoluta_a_relativa);
}

// The string is replaced in place, so *ruta must be one that widestr_nousar_destruye may release,
// not a literal. If the conversion gives null, the pointer keeps its old value.
void fichobra_convierte_ruta_relativa_a_absoluta(const char16_t* obra, const char16_t* subdirectorio_opc,
                                                 char16_t** ruta_relativa_a_absoluta)
{
    if (ruta_relativa_a_absoluta == nullptr)
        error_interno("(ruta_relativa_a_absoluta) != NULL", ETIQUETA_MODULO, __LINE__, 0);
    else
        i_convierte_en_sitio(obra, subdirectorio_opc, ruta_relativa_a_absoluta, ravodir_ruta_relativa_a_absoluta);
}

void fichobra_convierte_ruta_absoluta_a_relativa(const char16_t* obra, const char16_t* subdirectorio_opc,
                                                 char16_t** ruta_absoluta_a_relativa)
{
    if (ruta_absoluta_a_relativa == nullptr)
        error_interno("(ruta_absoluta_a_relativa) != NULL", ETIQUETA_MODULO, __LINE__, 0);
    else
        i_convierte_en_sitio(obra, subdirectorio_opc, ruta_absoluta_a_relativa, ravodir_ruta_absoluta_a_relativa);
}

CADENA_u fichobra_rutas_relativas_a_absolutas(const char16_t* obra, const char16_t* subdirectorio_opc,
                                              CADENA_u rutas)
{
    if (rutas == nullptr) {
        error_interno("(rutas) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
    // Checked once here; otherwise the loop would report the same null obra for each entry.
    if (!obra_valida(obra))
        return nullptr;
    const u32 n = arr_NumElemsCADENA_u(rutas);
    CADENA_u absolutas = arr_CreaCADENA_u(0);
    for (u32 i = 0; i < n; ++i) {
        char16_t* absoluta = fichobra_ruta_relativa_a_absoluta(obra, subdirectorio_opc, arr_GetCADENA_u(rutas, i));
        // One result is appended per input and in the same order, so index i of the result answers
        // index i of rutas. The string is not released here, as the array takes it over.
        arr_AppendOriginalCADENA_u(absolutas, &absoluta);
    }
    return absolutas;
}

// Compares text without looking at the disk. Case is ignored, and a drive present on just one side
// is forgiven: \obras\a.txt matches C:\obras\a.txt, but D:\obras\a.txt does not.
bool_t fichobra_son_rutas_equivalentes_u(const char16_t* ruta_a, const char16_t* ruta_b)
{
    if (ruta_a == nullptr || ruta_b == nullptr) {
        error_interno(ruta_a == nullptr ? "(ruta_a) != NULL" : "(ruta_b) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return FALSO;
    }
    if (iguales_may_o_min(ruta_a, ruta_b))
        return CIERTO;
    // Two empty paths have already matched above, so here just one is empty. It is settled before
    // splitting, since an empty path has no parts to compare.
    if (ruta_a[0] == 0 || ruta_b[0] == 0)
        return FALSO;
    Texto unidad_a, dir_a, nombre_a, unidad_b, dir_b, nombre_b;
    rdir_splitpath_con_comprobacion_UNICODE(ruta_a, &unidad_a.p, &dir_a.p, &nombre_a.p, nullptr);
    rdir_splitpath_con_comprobacion_UNICODE(ruta_b, &unidad_b.p, &dir_b.p, &nombre_b.p, nullptr);
    // A path from "/" is a Linux absolute path: its root is its drive.
    const bool sin_unidad_a = widestr_nousar_es_cadena_en_blanco(unidad_a.p, ETIQUETA_MODULO, __LINE__) && ruta_a[0] != u'/';
    const bool sin_unidad_b = widestr_nousar_es_cadena_en_blanco(unidad_b.p, ETIQUETA_MODULO, __LINE__) && ruta_b[0] != u'/';
    // If both paths have a root of their own, the full comparison above has already decided. So
    // C:\x\a and D:\x\a differ here, and so do /x/a and C:\x\a, because the leading slash counts
    // as a drive.
    if (!sin_unidad_a && !sin_unidad_b)
        return FALSO;
    return iguales_may_o_min(dir_a.p, dir_b.p) && iguales_may_o_min(nombre_a.p, nombre_b.p) ? CIERTO : FALSO;
}

bool_t fichobra_son_rutas_equivalentes(const char* ruta_a, const char* ruta_b)
{
    // Checked before the conversion to UNICODE, so the report names the argument this caller
    // passed. If both are null, ruta_a is the one named.
    if (ruta_a == nullptr || ruta_b == nullptr) {
        error_interno(ruta_a == nullptr ? "(ruta_a) != NULL" : "(ruta_b) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return FALSO;
    }
    Texto a(unicode_convierte_ANSI_a_UNICODE(ruta_a));
    Texto b(unicode_convierte_ANSI_a_UNICODE(ruta_b));
    return fichobra_son_rutas_equivalentes_u(a.p, b.p);
}

// Works out where a source file would go below the data directory, without copying it. With source
// D:\fotos\a.png, subdirectory img and no name or extension, the result is [data]\img\a.png. The
// copy and the content comparison below both rely on it, so they agree on the destination.
char16_t* fichobra_nombre_fichero_origen_a_directorio_destino(const char16_t* obra, const char16_t* ruta_origen,
                                                              const char16_t* subdirectorio_destino_opc,
                                                              const char16_t* nombre_destino_opc,
                                                              const char16_t* extension_destino_opc,
                                                              char16_t** origen_out_opc, bool_t* equivalentes_out_opc)
{
    if (ruta_origen == nullptr) {
        error_interno("(ruta_origen) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
    if (!obra_valida(obra))
        return nullptr;
    // The outputs are reset only after the two argument checks: a null ruta_origen or obra leaves
    // them untouched, so callers should initialise them, as the two functions below do.
    if (equivalentes_out_opc != nullptr)
        *equivalentes_out_opc = FALSO;
    if (origen_out_opc != nullptr)
        *origen_out_opc = nullptr;
    Texto base(i_ruta_base(obra));
    // A relative source is taken from the data directory itself; the destination subdirectory
    // plays no part in it.
    Texto origen(ravodir_ruta_relativa_a_absoluta(base.p, ruta_origen));
    Texto nombre(hay_texto(nombre_destino_opc) ? widestr_nousar_copia(nombre_destino_opc, ETIQUETA_MODULO, __LINE__)
                                               : rdir_nombre_de_fichero_suprimiendo_path_UNICODE(origen.p));
    // Runs on the final name, whether given or taken from the source. A refusal returns null with
    // the outputs already at FALSO and null.
    if (!destino_dentro(subdirectorio_destino_opc, nombre.p, extension_destino_opc))
        return nullptr;
    char16_t* destino = i_construye(obra, subdirectorio_destino_opc, nombre.p, extension_destino_opc);
    // The comparison reads origen.p, so it has to come before suelta() hands that string to the
    // caller.
    if (equivalentes_out_opc != nullptr)
        *equivalentes_out_opc = fichobra_son_rutas_equivalentes_u(origen.p, destino);
    if (origen_out_opc != nullptr)
        *origen_out_opc = origen.suelta();
    return destino;
}

void fichobra_copia_fichero_origen_a_directorio_destino(const char16_t* obra, const char16_t* ruta_origen,
                                                        const char16_t* subdirectorio_destino_opc,
                                                        const char16_t* nombre_destino_opc,
                                                        const char16_t* extension_destino_opc,
                                                        char16_t** destino_out_opc)
{
    Texto origen;
    bool_t equivalentes = FALSO;
    Texto destino(fichobra_nombre_fichero_origen_a_directorio_destino(obra, ruta_origen, subdirectorio_destino_opc,
                                                                      nombre_destino_opc, extension_destino_opc,
                                                                      &origen.p, &equivalentes));
    // Cleared before the early return, so the caller finds null when no destination could be
    // formed.
    if (destino_out_opc != nullptr)
        *destino_out_opc = nullptr;
    if (destino.p == nullptr)
        return;
    // A missing source is skipped silently, without creating directories for it.
    if (!equivalentes && rdir_existe_fichero_UNICODE(origen.p) && !rdir_existe_directorio_UNICODE(origen.p) &&
        obra_en_disco(obra, ETIQUETA_MODULO, __LINE__)) {
        Texto base(i_ruta_base(obra));
        // The part below the base is checked for links before any directory is created, since
        // creating directories through a link would already write elsewhere. If that check fails,
        // nothing is copied and nothing is reported here; the error covers a failure to create the
        // directories or to copy.
        if (ravodir_ruta_sin_enlaces_UNICODE(base.p, debajo_de_base(destino.p, base.p)) &&
            (!rdir_crea_directorios_fichero_UNICODE(destino.p) || !rf_copyfile_u(origen.p, destino.p)))
            error_interno("rf_copyfile_u(origen, destino) == CIERTO", ETIQUETA_MODULO, __LINE__, 0);
    }
    // The path is handed over even if nothing was copied, for instance when source and destination
    // are equivalent or the copy failed. A non-null result therefore tells where the file belongs,
    // not that it was written.
    if (destino_out_opc != nullptr)
        *destino_out_opc = destino.suelta();
}

bool_t fichobra_iguales_contenido_fichero_origen_a_directorio_destino(const char16_t* obra,
                                                                      const char16_t* ruta_origen,
                                                                      const char16_t* subdirectorio_destino_opc,
                                                                      const char16_t* nombre_destino_opc,
                                                                      const char16_t* extension_destino_opc)
{
    Texto origen;
    bool_t equivalentes = FALSO;
    Texto destino(fichobra_nombre_fichero_origen_a_directorio_destino(obra, ruta_origen, subdirectorio_destino_opc,
                                                                      nombre_destino_opc, extension_destino_opc,
                                                                      &origen.p, &equivalentes));
    if (destino.p == nullptr)
        return FALSO;
    // Equivalent paths count as equal without opening a file, so the answer is CIERTO here even if
    // the file does not exist.
    if (equivalentes)
        return CIERTO;
    return rf_compara_u(origen.p, destino.p) == 0 ? CIERTO : FALSO;
}

void fichobra_borra_fichero_de_directorio_destino_si_existe(const char16_t* obra, const char16_t* ruta_fichero,
                                                            const char16_t* subdirectorio_opc, bool_t a_papelera)
{
    if (ruta_fichero == nullptr) {
        error_interno("(ruta_fichero) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    // Just the subdirectory is checked here; the name is not refused but cut down to its last
    // component in the next step when it points elsewhere.
    if (!obra_valida(obra) || !destino_dentro(subdirectorio_opc, nullptr, nullptr) ||
        !obra_en_disco(obra, ETIQUETA_MODULO, __LINE__))
        return;
    // A relative name keeps its folders: with subdirectory img, b\a.png targets
    // [data]\img\b\a.png. An absolute D:\x\a.png is reduced to a.png and targets [data]\img\a.png,
    // so the file at D:\x is not the one deleted.
    Texto nombre(ravodir_ruta_es_absoluta(ruta_fichero) || sube_de_directorio(ruta_fichero) || tiene_unidad(ruta_fichero)
                     ? rdir_nombre_de_fichero_suprimiendo_path_UNICODE(ruta_fichero)
                     : widestr_nousar_copia(ruta_fichero, ETIQUETA_MODULO, __LINE__));
    // Without a name the target would be the directory itself, which is never deleted here.
    if (!hay_texto(nombre.p))
        return;
    Texto destino(i_construye(obra, subdirectorio_opc, nombre.p, nullptr));
    if (destino.p == nullptr)
        return;
    Texto base(i_ruta_base(obra));
    const char16_t* debajo = debajo_de_base(destino.p, base.p);
    // Any value other than CIERTO deletes directly. The base and the rest go in separately, so the
    // link rule covers what lies below the base and not the path leading to it.
    if (a_papelera != CIERTO) {
        ravodir_borra_fichero_sin_enlaces_UNICODE(base.p, debajo);
        return;
    }
    // The recycle bin call receives a plain full path, so the tests for links, for existence and
    // for not being a directory must come first. A missing file ends quietly.
    if (!ravodir_ruta_sin_enlaces_UNICODE(base.p, debajo) || !rdir_existe_fichero_UNICODE(destino.p) ||
        rdir_existe_directorio_UNICODE(destino.p))
        return;
    CADENA_u rutas = arr_CreaCADENA_u(0);
    arr_AppendCADENA_u(rutas, destino.p);
    shellop_enviar_ficheros_a_papelera_reciclaje(nullptr, rutas);
    arr_DestruyeCADENA_u(&rutas);
}

// Fills the source list with the obra first and then the files below its data directory; without a
// destination list the directories follow, so the list can be walked in order to delete
// everything. With a destination list, entry i there is the counterpart of entry i in the source
// list. If temporales is CIERTO, both lists come back empty.
void fichobra_lista_ficheros_obra_u(void* no_usado, const char16_t* obra_origen, const char16_t* obra_destino_opc,
                                    CADENA_u* rutas_ficheros_obra_origen, CADENA_u* rutas_destino_opc,
                                    bool_t temporales, bool_t resultados)
{
    (void)no_usado;
    if (rutas_ficheros_obra_origen == nullptr) {
        error_interno("(rutas_ficheros_obra_origen) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    *rutas_ficheros_obra_origen = arr_CreaCADENA_u(0);
    // Both arrays exist before the remaining checks, so after an error about either obra the
    // caller still holds valid empty arrays to release.
    if (rutas_destino_opc != nullptr)
        *rutas_destino_opc = arr_CreaCADENA_u(0);
    if (!obra_valida(obra_origen))
        return;
    CADENA_u origen = *rutas_ficheros_obra_origen;
    const bool con_destino = rutas_destino_opc != nullptr;
    if (con_destino && obra_destino_opc == nullptr) {
        error_interno("(obra_destino) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    Texto base_origen(i_ruta_base(obra_origen));

    if (temporales != CIERTO) {
        const bool excluir = resultados != CIERTO;
        const u32 longitud_base = widestr_nousar_longitud(base_origen.p, ETIQUETA_MODULO, __LINE__);
        PunteroConTipo listas = ravodir_lista_de_ficheros_y_directorios_recursivamente_UNICODE(base_origen.p, u"*");
        const u32 num_listas = arr_NumElemsPuntero(listas);
        // Gathers the skipped entries of the whole walk into one report after the loops, instead
        // of one per entry.
        bool fuera = false;
        for (u32 i = 0; i < num_listas; ++i) {
            const auto* lista = arr_GetPunteroST(listas, i, lista_ficheros_dir);
            if (esta_excluido(lista->directorio, longitud_base, excluir))
                continue;
            if (sale_de_la_base(lista->directorio, longitud_base)) {
                fuera = true;
                continue;
            }
            for (u32 j = 0; j < lista->num_ficheros; ++j) {
                if (sube_de_directorio(lista->ficheros[j])) {
                    fuera = true;
                    continue;
                }
                char16_t* ruta = rdir_concatena_directorios_UNICODE(lista->directorio, lista->ficheros[j]);
                arr_AppendOriginalCADENA_u(origen, &ruta);
            }
        }
        // Deepest directories last listed come first, so each is emptied before its parent.
        if (!con_destino) {
            // The index is unsigned, so the loop runs from num_listas down to 1 and reads i - 1; a
            // test for i >= 0 would never end it.
            for (u32 i = num_listas; i > 0; --i) {
                const auto* lista = arr_GetPunteroST(listas, i - 1, lista_ficheros_dir);
                // The same two filters as in the file pass: a directory whose files were left out
                // must not be listed itself.
                if (!esta_excluido(lista->directorio, longitud_base, excluir) &&
                    !sale_de_la_base(lista->directorio, longitud_base))
                    arr_AppendCADENA_u(origen, lista->directorio);
            }
        }
        if (fuera)
            error_interno("sube_de_directorio(nombre) == FALSO", ETIQUETA_MODULO, __LINE__, 0);
        // The directory and file names read above belong to this listing, so it is released after
        // both passes.
        ravodir_libera_lista_de_ficheros_en_directorio_y_subdirectorios_UNICODE(&listas);
    }

    if (con_destino) {
        Texto base_destino(i_ruta_base(obra_destino_opc));
        const u32 longitud_base = widestr_nousar_longitud(base_origen.p, ETIQUETA_MODULO, __LINE__);
        const u32 n = arr_NumElemsCADENA_u(origen);
        for (u32 i = 0; i < n; ++i) {
            const char16_t* ruta = arr_GetCADENA_u(origen, i);
            // A path that does not start with the base is reported but still gets an entry, which
            // keeps the two arrays the same length.
            if (!widestr_nousar_es_subcadena_inicial(ruta, base_origen.p, ETIQUETA_MODULO, __LINE__))
                error_interno("widestr_es_subcadena_inicial(ruta_fichero_origen, directorio_base_origen) == CIERTO",
                              ETIQUETA_MODULO, __LINE__, 0);
            const u32 longitud = widestr_nousar_longitud(ruta, ETIQUETA_MODULO, __LINE__);
            Texto destino(widestr_nousar_copia(base_destino.p, ETIQUETA_MODULO, __LINE__));
            // The tail after the source base is put on the destination base:
            // C:\a\casa.abc_dat\img\x.png becomes C:\b\torre.abc_dat\img\x.png. A path no longer
            // than the base has no tail, and the test keeps the pointer from passing its end.
            if (longitud > longitud_base)
                widestr_nousar_cad_concatena(&destino.p, ruta + longitud_base, ETIQUETA_MODULO, __LINE__);
            arr_AppendOriginalCADENA_u(*rutas_destino_opc, &destino.p);
        }
    }

    // The obra files go in last, though at position 0, because they lie beside their data
    // directories and not below them. Inserted earlier, obra_origen would fail the prefix test and
    // be given a wrong destination.
    if (temporales != CIERTO) {
        arr_InsertarCADENA_u(origen, 0, obra_origen);
        if (con_destino)
            arr_InsertarCADENA_u(*rutas_destino_opc, 0, obra_destino_opc);
    }
}
