/*
 * Builds the paths of a project's files, which live by kind in directories named after the project
 * with the extension DAT, RES, TMP or H6P. i_directorio resolves the directory; i_path_fichero
 * adds a given file name to it, and i_path_extension adds the project's own base name with another
 * extension. The exported functions choose the kind and whether a missing directory is created:
 * those that return a path create it, while the queries leave the disk as it was. A returned path
 * is a new string that the caller frees, or NULL for a bad project or kind.
 */
#include "obrapath.h"

#include "ravodir.h"
#include "ravostr.h"
#include "rvassert.h"
#include "texto_u_int.h"

#define ETIQUETA_MODULO "obrapath.c (TOLVANO2.DLL)"

namespace {

using Texto = proyecto_int::TextoU;

// The names are literals, so the result is not to be freed. A kind outside the four is reported
// and gives NULL, which the callers pass on as their own result.
const char16_t* nombre_tipo(u32 tipo)
{
    switch (tipo) {
    case OBRAPATH_DATOS:
        return u"DAT";
    case OBRAPATH_RESULTADOS:
        return u"RES";
    case OBRAPATH_TEMPORAL:
        return u"TMP";
    case OBRAPATH_H6P:
        return u"H6P";
    default:
        error_interno_default_error(0, 0, ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
}

// new: [dir]\P.[kind], created when asked and missing; NULL for a bad input.
char16_t* i_directorio(const char16_t* obra, u32 tipo, bool crear)
{
    if (obra == nullptr) {
        error_interno("(obra) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
    // The kind is resolved before anything touches the disk, so an unknown kind cannot leave a
    // directory behind.
    const char16_t* nombre = nombre_tipo(tipo);
    if (nombre == nullptr)
        return nullptr;
    char16_t* directorio = rdir_nombre_fichero_con_ext_UNICODE(obra, nombre);
    // The path is still given: only the disk is spared a blank or drive-letter project.
    if (crear && proyecto_int::obra_en_disco(obra, ETIQUETA_MODULO, __LINE__) && !rdir_existe_fichero_UNICODE(directorio))
        rdir_crea_directorios_UNICODE(directorio, CIERTO);
    return directorio;
}

// With a project dir\P.x, the data kind and the file a.txt, the result is dir\P.DAT\a.txt. Without
// a file name the result is the directory itself.
char16_t* i_path_fichero(const char16_t* obra, const char16_t* fichero, u32 tipo, bool crear)
{
    Texto directorio(i_directorio(obra, tipo, crear));
    if (directorio.p == nullptr)
        return nullptr;
    // Texto frees its string on return, so the caller must get a copy and not directorio.p.
    if (fichero == nullptr)
        return widestr_nousar_copia(directorio.p, ETIQUETA_MODULO, __LINE__);
    return rdir_makepath_con_comodines_UNICODE(nullptr, directorio.p, fichero, nullptr);
}

char16_t* i_path_extension(const char16_t* obra, const char16_t* extension, u32 tipo, bool crear)
{
    Texto directorio(i_directorio(obra, tipo, crear));
    if (directorio.p == nullptr)
        return nullptr;
    // obra is not NULL from here on: i_directorio has already refused a NULL project. The split
    // writes a new string into base.p, which the scope owner frees.
    Texto base;
    rdir_splitpath_con_comprobacion_UNICODE(obra, nullptr, nullptr, &base.p, nullptr);
    return rdir_makepath_con_comodines_UNICODE(nullptr, directorio.p, base.p, extension);
}

// Takes ownership of the path and frees it, so a query can pass the builder's result straight in.
// A NULL path, from a bad project or kind, counts as not existing.
bool_t existe(char16_t* ruta)
{
    Texto t(ruta);
    return t.p != nullptr && rdir_existe_fichero_UNICODE(t.p) ? CIERTO : FALSO;
}

}  // namespace

char16_t* obp_path_fichero_datos_u(const char16_t* obra, const char16_t* fichero_opc)
{
    return i_path_fichero(obra, fichero_opc, OBRAPATH_DATOS, true);
}

char16_t* obp_path_fichero_resultados_u(const char16_t* obra, const char16_t* fichero_opc)
{
    return i_path_fichero(obra, fichero_opc, OBRAPATH_RESULTADOS, true);
}

char16_t* obp_path_fichero_temporal_u(const char16_t* obra, const char16_t* fichero_opc)
{
    return i_path_fichero(obra, fichero_opc, OBRAPATH_TEMPORAL, true);
}

char16_t* obp_path_fichero_tipo(const char16_t* obra, const char16_t* fichero_opc, u32 tipo)
{
    return i_path_fichero(obra, fichero_opc, tipo, true);
}

char16_t* obp_path_extension_datos_u(const char16_t* obra, const char16_t* extension)
{
    return i_path_extension(obra, extension, OBRAPATH_DATOS, true);
}

char16_t* obp_path_extension_resultados_u(const char16_t* obra, const char16_t* extension)
{
    return i_path_extension(obra, extension, OBRAPATH_RESULTADOS, true);
}

char16_t* obp_path_extension_temporal_u(const char16_t* obra, const char16_t* extension)
{
    return i_path_extension(obra, extension, OBRAPATH_TEMPORAL, true);
}

char16_t* obp_path_extension_tipo(const char16_t* obra, const char16_t* extension, u32 tipo)
{
    return i_path_extension(obra, extension, tipo, true);
}

bool_t obp_existe_fichero_datos(const char16_t* obra, const char16_t* fichero)
{
    // A NULL file name asks about the directory itself, since i_path_fichero then returns just
    // that.
    return existe(i_path_fichero(obra, fichero, OBRAPATH_DATOS, false));
}

bool_t obp_existe_fichero_temporal_u(const char16_t* obra, const char16_t* fichero)
{
    return existe(i_path_fichero(obra, fichero, OBRAPATH_TEMPORAL, false));
}

bool_t obp_existe_fichero_tipo(const char16_t* obra, const char16_t* fichero, u32 tipo)
{
    return existe(i_path_fichero(obra, fichero, tipo, false));
}

bool_t obp_existe_extension_temporal(const char16_t* obra, const char16_t* extension)
{
    return existe(i_path_extension(obra, extension, OBRAPATH_TEMPORAL, false));
}

bool_t obp_existe_extension_tipo(const char16_t* obra, const char16_t* extension, u32 tipo)
{
    return existe(i_path_extension(obra, extension, tipo, false));
}

char16_t* obp_path_obra_memoria_cte_zelvorin(const char16_t* obra)
{
    // Checked here because the split below reads obra before obp_path_fichero_datos_u would check
    // it.
    if (obra == nullptr) {
        error_interno("(obra) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
    Texto base;
    rdir_splitpath_con_comprobacion_UNICODE(obra, nullptr, nullptr, &base.p, nullptr);
    // For a project dir\P.x the base P becomes P.mse, and the result is dir\P.DAT\P.mse.
    widestr_nousar_cad_concatena(&base.p, u".mse", ETIQUETA_MODULO, __LINE__);
    return obp_path_fichero_datos_u(obra, base.p);
}

bool_t obrapath_existen_ficheros_en_directorio_resultados(const char16_t* obra)
{
    Texto directorio(i_directorio(obra, OBRAPATH_RESULTADOS, false));
    // A project that has no results directory yet has no results: FALSO, without listing or
    // creating anything.
    if (directorio.p == nullptr || !rdir_existe_directorio_UNICODE(directorio.p))
        return FALSO;
    return ravodir_existenFicheros_UNICODE(directorio.p);
}

char16_t* obrapath_path_directorio_ficheros_temporales(const char16_t* obra)
{
    return i_directorio(obra, OBRAPATH_TEMPORAL, true);
}
