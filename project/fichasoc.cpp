#include "fichasoc.h"

#include <initializer_list>

#include "fichobra.h"
#include "listvec.h"
#include "ravodir.h"
#include "ravostr.h"
#include "rvassert.h"
#include "texto_u_int.h"

#define ETIQUETA_MODULO "fichasoc.c (TOLVANO2.DLL)"

namespace {

using Texto = proyecto_int::TextoU;

// The sibling directories, by the extension that replaces the project's.
const char16_t* const k_datos = u"DAT";
const char16_t* const k_temporal = u"TMP";
const char16_t* const k_resultados = u"RES";
const char16_t* const k_h6p = u"H6P";

// State of one listing run. The two lists are the same handles that the caller receives, so the
// helpers fill the caller's lists and nothing here destroys them.
struct Procedimiento {
    const char16_t* origen;
    const char16_t* destino;  // NULL: no destination project
    CADENA_u lista_origen;
    CADENA_u lista_destino;  // NULL when no destination, or when its address was missing
    Texto nombre_origen;     // P
    Texto nombre_destino;    // Q
};

char16_t* base_de(const char16_t* obra)
{
    char16_t* base = nullptr;
    rdir_splitpath_con_comprobacion_UNICODE(obra, nullptr, nullptr, &base, nullptr);
    return base;
}

// new: the sibling directory of the kind, with the sub-directory when there is one.
char16_t* hermano(const char16_t* obra, const char16_t* tipo, const char16_t* subdirectorio)
{
    // For a project P, TMP gives P.TMP, and with FRONT it gives FRONT inside P.TMP. The joined
    // path is a second string, so the first is destroyed before it is replaced.
    char16_t* directorio = rdir_nombre_fichero_con_ext_UNICODE(obra, tipo);
    if (subdirectorio != nullptr) {
        char16_t* sub = rdir_concatena_directorios_UNICODE(directorio, subdirectorio);
        widestr_nousar_destruye(&directorio, ETIQUETA_MODULO, __LINE__);
        directorio = sub;
    }
    return directorio;
}

// Adds one entry when its source exists; the destination (NULL for directory entries) goes alongside.
void anade(Procedimiento& pr, const char16_t* origen, const char16_t* destino)
{
    // Paths that do not exist are dropped here, so the helpers can offer a candidate without
    // testing it first.
    if (origen == nullptr || !rdir_existe_fichero_UNICODE(origen))
        return;
    arr_AppendCADENA_u(pr.lista_origen, origen);
    if (pr.destino == nullptr)
        return;
    if (pr.lista_destino == nullptr) {
        error_interno("(listaDestino) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    // An empty text keeps the place, so that a position means the same entry in both lists.
    arr_AppendCADENA_u(pr.lista_destino, destino != nullptr ? destino : u"");
}

void anade_junto_a_obra(Procedimiento& pr, const char16_t* extension)
{
    Texto origen(rdir_nombre_fichero_con_ext_UNICODE(pr.origen, extension));
    Texto destino(pr.destino != nullptr ? rdir_nombre_fichero_con_ext_UNICODE(pr.destino, extension) : nullptr);
    anade(pr, origen.p, destino.p);
}

// A file named after the source project takes the destination's name, keeping its own extension.
void anade_fichero_en(Procedimiento& pr, const char16_t* tipo, const char16_t* subdirectorio, const char16_t* nombre)
{
    Texto directorio(hermano(pr.origen, tipo, subdirectorio));
    Texto origen(rdir_concatena_directorios_UNICODE(directorio.p, nombre));
    Texto destino;
    if (pr.destino != nullptr) {
        Texto base(rdir_nombre_base_fichero_UNICODE(nombre));
        Texto nombre_destino;
        // From P to Q, a file p.ehp in P.TMP becomes Q.ehp in Q.TMP, as the comparison ignores
        // case, while barra.pes keeps its name.
        if (widestr_nousar_cadenas_iguales_may_o_min(base.p, pr.nombre_origen.p, ETIQUETA_MODULO, __LINE__)) {
            Texto extension(rdir_extension_fichero_UNICODE(nombre));
            nombre_destino.p = rdir_makepath_UNICODE(nullptr, nullptr, pr.nombre_destino.p, extension.p);
        } else {
            nombre_destino.p = widestr_nousar_copia(nombre, ETIQUETA_MODULO, __LINE__);
        }
        Texto directorio_destino(hermano(pr.destino, tipo, subdirectorio));
        destino.p = rdir_concatena_directorios_UNICODE(directorio_destino.p, nombre_destino.p);
    }
    anade(pr, origen.p, destino.p);
}

void anade_ficheros_de(Procedimiento& pr, const char16_t* tipo, const char16_t* subdirectorio,
                       CADENA_u excluidos_opc)
{
    Texto directorio(hermano(pr.origen, tipo, subdirectorio));
    lista_ficheros_dir* lista = rdir_lista_de_ficheros_UNICODE(directorio.p, u"*");
    if (lista == nullptr)
        return;
    bool fuera = false;
    for (u32 i = 0; i < lista->num_ficheros; ++i) {
        const char16_t* nombre = lista->ficheros[i];
        // Keeps the result files that lie among the temporaries out of the list;
        // anade_resultados_de_temporal adds those of P.TMP when results are asked for.
        if (excluidos_opc != nullptr && arr_ExisteMayMinCADENA_u(excluidos_opc, nombre, nullptr))
            continue;
        // A name on disk such as "..\x" would, joined to the directory, lead
        // out of the project: copying or deleting it would reach another file.
        if (proyecto_int::sube_de_directorio(nombre)) {
            fuera = true;
            continue;
        }
        anade_fichero_en(pr, tipo, subdirectorio, nombre);
    }
    rdir_libera_lista_de_ficheros_UNICODE(&lista);
    // One report for the directory, however many names were skipped, made after the list has been
    // released.
    if (fuera)
        error_interno("sube_de_directorio(nombre) == FALSO", ETIQUETA_MODULO, __LINE__, 0);
}

// Directory entries exist only for deleting: with a destination there are none.
void anade_directorio(Procedimiento& pr, const char16_t* tipo, const char16_t* subdirectorio)
{
    if (pr.destino != nullptr)
        return;
    Texto directorio(hermano(pr.origen, tipo, subdirectorio));
    anade(pr, directorio.p, nullptr);
}

// The result files kept in P.TMP, in the order of their names; each is found
// ignoring case, as the applications name them either way ("p.ehp", "P.EHP").
void anade_resultados_de_temporal(Procedimiento& pr, CADENA_u resultados_tmp)
{
    Texto directorio(hermano(pr.origen, k_temporal, nullptr));
    lista_ficheros_dir* lista = rdir_lista_de_ficheros_UNICODE(directorio.p, u"*");
    if (lista == nullptr)
        return;
    const u32 n = arr_NumElemsCADENA_u(resultados_tmp);
    // The spelling found on disk goes into the entry, and two files that differ only in case would
    // both be added.
    for (u32 i = 0; i < n; ++i)
        for (u32 j = 0; j < lista->num_ficheros; ++j)
            if (widestr_nousar_cadenas_iguales_may_o_min(lista->ficheros[j], arr_GetCADENA_u(resultados_tmp, i),
                                                         ETIQUETA_MODULO, __LINE__))
                anade_fichero_en(pr, k_temporal, nullptr, lista->ficheros[j]);
    rdir_libera_lista_de_ficheros_UNICODE(&lista);
}

// For a project P the names are P.EHP, P.GPM and P.DEP besides ten fixed ones. The caller destroys
// the list. The same names serve to leave files out of the temporaries and to pick them as
// results, so a change here affects both groups.
CADENA_u ficheros_de_resultados(const char16_t* nombre_obra)
{
    CADENA_u nombres = arr_CreaCADENA_u(0);
    for (const char16_t* n : {u"ls.ley", u"ls.idx", u"ls.ali", u"ls.ver"})
        arr_AppendCADENA_u(nombres, n);
    for (const char16_t* extension : {u"EHP", u"GPM", u"DEP"}) {
        char16_t* nombre = rdir_makepath_UNICODE(nullptr, nullptr, nombre_obra, extension);
        arr_AppendOriginalCADENA_u(nombres, &nombre);
    }
    for (const char16_t* n :
         {u"barra.pes", u"entrebar.pes", u"atrancim.pes", u"esfbar.dat", u"esfentrebar.dat", u"esfbar.ind"})
        arr_AppendCADENA_u(nombres, n);
    return nombres;
}

void quita_los_que_contienen(Procedimiento& pr, const char16_t* parte)
{
    // Goes backwards, so that a removal does not shift the entries still to be visited. The
    // counter is one more than the index, because an unsigned value cannot drop below 0 to end the
    // loop.
    for (u32 i = arr_NumElemsCADENA_u(pr.lista_origen); i > 0; --i) {
        if (!widestr_nousar_es_subcadena(arr_GetCADENA_u(pr.lista_origen, i - 1), parte, ETIQUETA_MODULO, __LINE__))
            continue;
        arr_BorrarCADENA_u(pr.lista_origen, i - 1);
        // The pair has to go from both lists, or the later positions would no longer match.
        if (pr.lista_destino != nullptr && i - 1 < arr_NumElemsCADENA_u(pr.lista_destino))
            arr_BorrarCADENA_u(pr.lista_destino, i - 1);
    }
}

// temporales chooses between two separate sets, the project's data or its temporaries, and
// resultados adds the result files to either. Covering a whole project therefore takes two calls,
// as in fichasoc_borrar_obra_u. A null source is reported but still leaves the caller with empty
// lists.
void i_ficheros_asociados(const char16_t* nombreFicheroOrigen, const char16_t* obra_destino_opc,
                          CADENA_u* ficherosOrigen, CADENA_u* ficherosDestino_opc, bool_t temporales,
                          bool_t resultados, bool omitir_directorio_temporal, bool quitar_composic)
{
    if (nombreFicheroOrigen == nullptr)
        error_interno("(nombreFicheroOrigen) != NULL", ETIQUETA_MODULO, __LINE__, 0);
    if (ficherosOrigen == nullptr) {
        error_interno("(ficherosOrigen) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    *ficherosOrigen = arr_CreaCADENA_u(0);
    if (obra_destino_opc != nullptr && ficherosDestino_opc != nullptr)
        *ficherosDestino_opc = arr_CreaCADENA_u(0);
    if (nombreFicheroOrigen == nullptr)
        return;

    Procedimiento pr{nombreFicheroOrigen, obra_destino_opc, *ficherosOrigen,
                     obra_destino_opc != nullptr && ficherosDestino_opc != nullptr ? *ficherosDestino_opc : nullptr,
                     Texto(base_de(nombreFicheroOrigen)),
                     Texto(obra_destino_opc != nullptr ? base_de(obra_destino_opc) : nullptr)};
    CADENA_u resultados_tmp = ficheros_de_resultados(pr.nombre_origen.p);
    const char16_t* modelos = fichobra_nombre_directorio_modelos_gltf_obra();
    const char16_t* documentos = fichobra_nombre_directorio_docs_asociados_obra();

    if (temporales != CIERTO) {
        for (const char16_t* extension : {u"h6e", u"UCI", u"ARR", u"SCR"})
            anade_junto_a_obra(pr, extension);
        anade_ficheros_de(pr, k_datos, nullptr, nullptr);
        anade_ficheros_de(pr, k_datos, modelos, nullptr);
        anade_ficheros_de(pr, k_datos, documentos, nullptr);
        // The two sub-directories are listed before P.DAT, which cannot be removed while it still
        // holds them.
        if (pr.destino == nullptr) {
            anade_directorio(pr, k_datos, modelos);
            anade_directorio(pr, k_datos, documentos);
            anade_junto_a_obra(pr, u"H6$");
            anade_directorio(pr, k_datos, nullptr);
        }
    } else {
        anade_ficheros_de(pr, k_temporal, nullptr, resultados_tmp);
        anade_ficheros_de(pr, k_temporal, u"FRONT", resultados_tmp);
        anade_ficheros_de(pr, k_temporal, u"METATMP", resultados_tmp);
        // Both sub-directories precede P.TMP, since deleting follows the order of the list.
        anade_directorio(pr, k_temporal, u"FRONT");
        anade_directorio(pr, k_temporal, u"METATMP");
        if (!omitir_directorio_temporal)
            anade_directorio(pr, k_temporal, nullptr);
        anade_ficheros_de(pr, k_h6p, nullptr, nullptr);
        anade_directorio(pr, k_h6p, nullptr);
    }
    if (resultados == CIERTO) {
        anade_ficheros_de(pr, k_resultados, nullptr, nullptr);
        anade_directorio(pr, k_resultados, nullptr);
        // With temporales on, these files come after the entry for the P.TMP directory that holds
        // them. A deletion therefore needs them listed earlier as well, which
        // fichasoc_borrar_obra_u gets from the order of its two calls.
        anade_resultados_de_temporal(pr, resultados_tmp);
    }
    arr_DestruyeCADENA_u(&resultados_tmp);

    if (quitar_composic)
        quita_los_que_contienen(pr, u"COMPOSIC4.EDI");
    // These entries are left out of a copy only; when deleting they stay in the list.
    if (pr.destino != nullptr) {
        quita_los_que_contienen(pr, u"MUROS.DA$");
        quita_los_que_contienen(pr, u".PL$");
    }
}

// A sibling directory that is a link would have its target's files deleted
// through it: such an entry goes first, as a link (unlink never removes a real
// directory), so that nothing is listed through it. Parents come before their
// sub-directories.
void quita_enlaces_a_directorios(const char16_t* obra)
{
    // Repeats the sibling directories that i_ficheros_asociados goes through, so a directory added
    // there needs a row here too.
    const struct {
        const char16_t* tipo;
        const char16_t* subdirectorio;
    } directorios[] = {{k_datos, nullptr},
                       {k_datos, fichobra_nombre_directorio_modelos_gltf_obra()},
                       {k_datos, fichobra_nombre_directorio_docs_asociados_obra()},
                       {k_temporal, nullptr},
                       {k_temporal, u"FRONT"},
                       {k_temporal, u"METATMP"},
                       {k_h6p, nullptr},
                       {k_resultados, nullptr}};
    for (const auto& d : directorios) {
        Texto directorio(hermano(obra, d.tipo, d.subdirectorio));
        // A real directory also passes this test, and the call then leaves it in place. Once a
        // parent link is gone, its sub-directories no longer exist under this path and are passed
        // over.
        if (rdir_existe_directorio_UNICODE(directorio.p))
            rdir_borra_fichero_con_comprobacion_UNICODE(directorio.p);
    }
}

}  // namespace

// Leaves out COMPOSIC4.EDI and keeps the entry for the P.TMP directory, the same choice as panel
// types 3 and 4 below.
void fichasoc_ObtenerFicherosAsociados(const char16_t* obra_origen, const char16_t* obra_destino_opc,
                                       CADENA_u* ficherosOrigen, CADENA_u* ficherosDestino_opc, bool_t temporales,
                                       bool_t resultados)
{
    i_ficheros_asociados(obra_origen, obra_destino_opc, ficherosOrigen, ficherosDestino_opc, temporales, resultados,
                         false, true);
}

void fichasoc_FuncFicherosAsociadosParaPanelesDeVornesk(void* no_usado, const char16_t* obra_origen,
                                                        const char16_t* obra_destino_opc, CADENA_u* ficherosOrigen,
                                                        CADENA_u* ficherosDestino_opc, bool_t temporales,
                                                        bool_t resultados, i32 tipo_panel)
{
    (void)no_usado;
    bool omitir_directorio_temporal = false, quitar_composic = false;
    // Type 2 drops the entry for the P.TMP directory, which matters only for temporaries without a
    // destination; types 3 and 4 drop COMPOSIC4.EDI. An unknown type is reported and then treated
    // like 0 and 1.
    switch (tipo_panel) {
    case 0:
    case 1:
        break;
    case 2:
        omitir_directorio_temporal = true;
        break;
    case 3:
    case 4:
        quitar_composic = true;
        break;
    default:
        error_interno_default_error(0, 0, ETIQUETA_MODULO, __LINE__, 0);
        break;
    }
    i_ficheros_asociados(obra_origen, obra_destino_opc, ficherosOrigen, ficherosDestino_opc, temporales, resultados,
                         omitir_directorio_temporal, quitar_composic);
}

void fichasoc_borrar_obra_u(const char16_t* obra)
{
    if (obra == nullptr) {
        error_interno("(nombreFicheroOrigen) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    if (!proyecto_int::obra_en_disco(obra, ETIQUETA_MODULO, __LINE__))
        return;
    quita_enlaces_a_directorios(obra);
    CADENA_u lista = nullptr, temporales = nullptr;
    i_ficheros_asociados(obra, nullptr, &lista, nullptr, FALSO, CIERTO, false, false);
    i_ficheros_asociados(obra, nullptr, &temporales, nullptr, CIERTO, CIERTO, false, false);
    arr_ConcatenaCADENA_u(lista, temporales);
    arr_DestruyeCADENA_u(&temporales);
    const u32 n = arr_NumElemsCADENA_u(lista);
    for (u32 i = 0; i < n; ++i) {
        const char16_t* ruta = arr_GetCADENA_u(lista, i);
        if (!rdir_borra_fichero_con_comprobacion_UNICODE(ruta) && rdir_existe_directorio_UNICODE(ruta))
            rdir_borra_directorio_UNICODE(ruta);
    }
    arr_DestruyeCADENA_u(&lista);
}
