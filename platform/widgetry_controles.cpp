// Component library: the components of dialogs (grid and border layouts, checks, radios, text editors, buttons,
// lists, images, separators) and their receptors.
#include <string>
#include <vector>

#include "ravostr.h"
#include "rvassert.h"
#include "wideconv.h"
#include "widgetry_int.h"

// Builds the components that dialogs show and keeps their dialog data in an Ext record hung from
// comp->dlg. A constructor creates the component and then fills that record with options, limits,
// the caller's variable and a default. Checks, radios, lists and integer editors work straight on
// the caller's variable when one is bound, while text editors work on a copy until the dialog is
// accepted, so bound variables must outlive their component. Placing a child goes through
// acoge_en, which notes its cell or border position. Receptors are stored next to the event type
// they answer to.
#define ETIQUETA_MODULO "widgetry"

using namespace widgetry_int;
using widgetry_dlg::Ext;

namespace {

// Double clicks travel as component events of a kind no caller uses.
constexpr u16 i_EVENTO_DOBLE_CLICK = 0xFFFF;

// For a grid, a and b are row and column; for a border, a is the position and b is 0. The layout
// checks report but do not return, so the child still reaches acoge. The caller passes its own
// line, so that errors point at the public function that was called.
void acoge_en(panel_t* panel, comp_t* comp, disposicion_tipo_t tipo, u32 a, u32 b, int linea)
{
    if (panel != nullptr && comp != nullptr) {
        // The type is checked first, since the limits that follow only make sense for the matching
        // layout. In a grid of 2 rows and 3 columns the last valid cell is (1, 2), and (2, 0) is
        // reported.
        if (panel->disposicion->tipo != tipo)
            error_interno(tipo == DISPOSICION_GRID ? "panel_tipoDisposicion(panel) == DISPOSICION_GRID"
                                                   : "panel_tipoDisposicion(panel) == DISPOSICION_BORDE",
                          ETIQUETA_MODULO, linea, 0);
        else if (tipo == DISPOSICION_GRID && (a >= panel->disposicion->filas || b >= panel->disposicion->columnas))
            error_interno("fila < filas && columna < columnas", ETIQUETA_MODULO, linea, 0);
        else if (tipo == DISPOSICION_BORDE && a > 4)
            error_interno("posicion <= 4", ETIQUETA_MODULO, linea, 0);
    }
    // This must be read before acoge, which is what sets the parent. Together with the check after
    // the call it tells a fresh adoption from a component that already had a parent, whose
    // recorded cell stays as it was.
    const bool libre = comp != nullptr && comp->padre == nullptr;
    acoge(panel, comp, linea);
    if (libre && panel != nullptr && comp->padre == &panel->comp) {
        Ext& e = ext_dlg(comp);
        e.con_celda = true;
        e.fila = a;
        e.columna = b;
    }
}

}  // namespace

extern "C" {

// The dimensions fix which cells acoge_en accepts without an error: rows 0 to filas - 1 and
// columns 0 to columnas - 1. With 0 in either dimension every cell is out of range.
disposicion_t* dispgrid_crea(u32 filas, u32 columnas, bool_t columnas_iguales)
{
    auto* d = new disposicion_t{DISPOSICION_GRID};
    d->filas = filas;
    d->columnas = columnas;
    d->columnas_iguales = columnas_iguales != FALSO;
    return d;
}

disposicion_t* dispborde_crea(void)
{
    return new disposicion_t{DISPOSICION_BORDE};
}

void panel_anadeEnGrid(panel_t* panel, comp_t* comp, u32 fila, u32 columna)
{
    acoge_en(panel, comp, DISPOSICION_GRID, fila, columna, __LINE__);
}

void panel_anadePanelEnGrid(panel_t* panel, panel_t* hijo, u32 fila, u32 columna)
{
    // The address of the inner comp may only be taken once hijo is known not to be null, so a null
    // child ends here and does not reach the check in acoge_en.
    if (RV_COMPRUEBA_TEXTO(hijo != nullptr, "(hijo) != NULL"))
        acoge_en(panel, &hijo->comp, DISPOSICION_GRID, fila, columna, __LINE__);
}

void panel_anadeEnBorde(panel_t* panel, comp_t* comp, u32 posicion)
{
    // The position travels in the row slot, so comp_getCelda later gives it back as the row, with
    // column 0.
    acoge_en(panel, comp, DISPOSICION_BORDE, posicion, 0, __LINE__);
}

void panel_anadePanelEnBorde(panel_t* panel, panel_t* hijo, u32 posicion)
{
    if (RV_COMPRUEBA_TEXTO(hijo != nullptr, "(hijo) != NULL"))
        acoge_en(panel, &hijo->comp, DISPOSICION_BORDE, posicion, 0, __LINE__);
}

u32 panel_filasGrid(const panel_t* panel)
{
    return RV_COMPRUEBA_TEXTO(panel != nullptr, "(panel) != NULL") ? panel->disposicion->filas : 0;
}

u32 panel_columnasGrid(const panel_t* panel)
{
    return RV_COMPRUEBA_TEXTO(panel != nullptr, "(panel) != NULL") ? panel->disposicion->columnas : 0;
}

// Answers CIERTO only for components that acoge_en adopted. Otherwise the outputs are left
// untouched, so the caller must look at the result before using them. Either output may be null.
bool_t comp_getCelda(const comp_t* comp, u32* fila_out, u32* columna_out)
{
    const Ext* e = ext_si(comp);
    if (e == nullptr || !e->con_celda)
        return FALSO;
    if (fila_out != nullptr)
        *fila_out = e->fila;
    if (columna_out != nullptr)
        *columna_out = e->columna;
    return CIERTO;
}

// Row, column, margin and frame settings share one map, keyed by a letter and an index: 'f' for
// rows, 'c' for columns, 'm' for margins and 'r' for the frame. Setting the same key again
// replaces the pair. The index is not compared with the grid size.
void panel_setEspaciadoFila(panel_t* panel, u32 fila, u16 antes, u16 despues)
{
    if (RV_COMPRUEBA_TEXTO(panel != nullptr, "(panel) != NULL"))
        ext_dlg(&panel->comp).espaciados[{'f', fila}] = {antes, despues};
}

void panel_setEspaciadoColumna(panel_t* panel, u32 columna, u16 antes, u16 despues)
{
    if (RV_COMPRUEBA_TEXTO(panel != nullptr, "(panel) != NULL"))
        ext_dlg(&panel->comp).espaciados[{'c', columna}] = {antes, despues};
}

// Margins belong to the whole panel, so the index is fixed at 0. The pair holds horizontal first
// and vertical second, the order in which panel_getEspaciado hands them out.
void panel_setMargenes(panel_t* panel, u16 horizontal, u16 vertical)
{
    if (RV_COMPRUEBA_TEXTO(panel != nullptr, "(panel) != NULL"))
        ext_dlg(&panel->comp).espaciados[{'m', 0}] = {horizontal, vertical};
}

void panel_setMarco(panel_t* panel, u16 marco)
{
    // The frame is a single number, so the second half of the pair is filled with 0.
    if (RV_COMPRUEBA_TEXTO(panel != nullptr, "(panel) != NULL"))
        ext_dlg(&panel->comp).espaciados[{'r', 0}] = {marco, 0};
}

// The letter and index must be those the setters use, for example 'c' and 2 for the third column.
// FALSO means that nothing was set, which differs from a stored spacing of 0, and leaves the
// outputs untouched.
bool_t panel_getEspaciado(const panel_t* panel, char que, u32 indice, u16* a_out, u16* b_out)
{
    const Ext* e = panel != nullptr ? ext_si(&panel->comp) : nullptr;
    if (e == nullptr)
        return FALSO;
    auto it = e->espaciados.find({que, indice});
    if (it == e->espaciados.end())
        return FALSO;
    if (a_out != nullptr)
        *a_out = it->second.first;
    if (b_out != nullptr)
        *b_out = it->second.second;
    return CIERTO;
}

// Converts the narrow text on the first request and keeps the result, so later calls return the
// stored wide text without looking at comp->texto. The pointer belongs to the component and lasts
// until its wide text changes or its record is freed.
const char16_t* comp_getTexto_u(const comp_t* comp)
{
    if (!RV_COMPRUEBA_TEXTO(comp != nullptr, "(comp) != NULL"))
        return u"";
    // The const_cast is needed because the first query may have to create the record and fill the
    // cached text.
    Ext& e = ext_dlg(const_cast<comp_t*>(comp));
    if (!e.tiene_texto_u) {
        e.texto_u = u16_de_ansi(comp->texto.c_str());
        e.tiene_texto_u = true;
    }
    return e.texto_u.c_str();
}

comp_t* check_crea(const char* nombre, const char* texto, u16* valor)
{
    if (texto == nullptr)
        error_interno("(texto) != NULL", ETIQUETA_MODULO, __LINE__, 0);
    comp_t* c = crea_comp_u(COMP_CHECK, nombre, texto != nullptr ? texto : "", nullptr);
    c->dlg->valor16 = valor;
    // A check holds only 0 or 1, so a starting value such as 7 is written back to the caller's
    // variable as 1.
    if (valor != nullptr && *valor > 1)
        *valor = 1;
    return c;
}

comp_t* check_crea_u(const char* nombre, const char16_t* texto, u16* valor, u16 /*ancho_maximo*/)
{
    if (texto == nullptr)
        error_interno("(texto) != NULL", ETIQUETA_MODULO, __LINE__, 0);
    comp_t* c = crea_comp_u(COMP_CHECK, nombre, nullptr, texto != nullptr ? texto : u"");
    c->dlg->valor16 = valor;
    if (valor != nullptr && *valor > 1)
        *valor = 1;
    return c;
}

// The default is only stored here and does not alter the current value; accion_defectos applies it
// on request. It is normalised to 0.0 or 1.0 because the same double field also serves the numeric
// editor. The dato pointer is kept as given and is not freed with the component.
comp_t* check_creaConDefecto_u(const char* nombre, const char16_t* texto, u16* valor, u16 defecto, void* dato)
{
    comp_t* c = check_crea_u(nombre, texto, valor, 0);
    c->dlg->tiene_defecto = true;
    c->dlg->defecto = defecto != 0 ? 1.0 : 0.0;
    c->dlg->dato_defecto = dato;
    return c;
}

comp_t* radio_crea(const char* nombre, u32 num, const char* const* opciones, u32* seleccion)
{
    comp_t* c = crea_comp_u(COMP_RADIO, nombre, nullptr, u"");
    // A missing array is treated as having no options, which keeps the loop from reading through
    // null.
    if (num > 0 && !RV_COMPRUEBA_TEXTO(opciones != nullptr, "(opciones) != NULL"))
        num = 0;
    for (u32 i = 0; i < num; ++i)
        c->dlg->opciones.push_back(u16_de_ansi(opciones[i]));
    c->dlg->valor32 = seleccion;
    return c;
}

comp_t* radio_crea_u(const char* nombre, u32 num, const char16_t* const* opciones, u32* seleccion)
{
    comp_t* c = crea_comp_u(COMP_RADIO, nombre, nullptr, u"");
    if (num > 0 && !RV_COMPRUEBA_TEXTO(opciones != nullptr, "(opciones) != NULL"))
        num = 0;
    // A null entry becomes an empty option, since a u16string cannot be built from null. It keeps
    // its place, so the indices the caller knows do not shift.
    for (u32 i = 0; i < num; ++i)
        c->dlg->opciones.push_back(opciones[i] != nullptr ? opciones[i] : u"");
    c->dlg->valor32 = seleccion;
    return c;
}

u32 comp_numOpciones(const comp_t* comp)
{
    const Ext* e = ext_si(comp);
    return e != nullptr ? static_cast<u32>(e->opciones.size()) : 0;
}

// The returned pointer belongs to the component's option list. A bad index is reported and gives
// an empty text instead of null.
const char16_t* comp_getOpcion_u(const comp_t* comp, u32 i)
{
    const Ext* e = ext_si(comp);
    if (e == nullptr || i >= e->opciones.size()) {
        error_interno("i < comp_numOpciones(comp)", ETIQUETA_MODULO, __LINE__, 0);
        return u"";
    }
    return e->opciones[i].c_str();
}

// Rejects values the component cannot hold and leaves the old one in place, so FALSO means nothing
// changed. An accepted value lands in the caller's variable at once, or in the record's own
// storage when none is bound.
bool_t comp_setValor(comp_t* comp, u32 valor)
{
    if (!RV_COMPRUEBA_TEXTO(comp != nullptr, "(comp) != NULL") || comp->dlg == nullptr)
        return FALSO;
    Ext& e = *comp->dlg;
    switch (static_cast<int>(comp->tipo)) {
    case COMP_CHECK:
        if (valor > 1)
            return FALSO;
        pon_valor16(e, static_cast<u16>(valor));
        return CIERTO;
    case COMP_RADIO:
    case COMP_LISTA:
        // The selection is an index: with 3 options, 0 to 2 are accepted and 3 is refused. An
        // empty list refuses everything.
        if (valor >= e.opciones.size())
            return FALSO;
        pon_valor32(e, valor);
        return CIERTO;
    case COMP_EDIT_ENTERO:
        if (valor < e.minimo || valor > e.maximo)
            return FALSO;
        // The 16-bit variable wins, and it is also the fallback when neither width is bound.
        // comp_getValor repeats this same condition; if one changes without the other, reads would
        // come from a different place than writes.
        if (e.valor16 != nullptr || e.valor32 == nullptr)
            pon_valor16(e, static_cast<u16>(valor));
        else
            pon_valor32(e, valor);
        return CIERTO;
    default:
        return FALSO;
    }
}

// A result of 0 can be a real value, a component without a record or a type that holds no number,
// so callers that care must know the type beforehand.
u32 comp_getValor(const comp_t* comp)
{
    const Ext* e = ext_si(comp);
    if (e == nullptr)
        return 0;
    switch (static_cast<int>(comp->tipo)) {
    case COMP_CHECK:
        return valor16(*e);
    case COMP_RADIO:
    case COMP_LISTA:
        return valor32(*e);
    case COMP_EDIT_ENTERO:
        return e->valor16 != nullptr || e->valor32 == nullptr ? valor16(*e) : valor32(*e);
    default:
        return 0;
    }
}

bool_t comp_getValorDefecto(const comp_t* comp, double* defecto_out)
{
    const Ext* e = ext_si(comp);
    if (e == nullptr || !e->tiene_defecto)
        return FALSO;
    if (defecto_out != nullptr)
        *defecto_out = e->defecto;
    return CIERTO;
}

// Besides the defaults, this returns the data pointer given to lista_crea and lista_crea_u, which
// keep it in the same field.
void* comp_getDatoDefecto(const comp_t* comp)
{
    const Ext* e = ext_si(comp);
    return e != nullptr ? e->dato_defecto : nullptr;
}

// The editor starts with a copy of *texto and remembers the address of the caller's pointer. What
// the user types stays in editado; confirma_textos replaces *texto only when the dialog is
// accepted.
comp_t* edittext_crea(const char* nombre, char** texto, u32 max_caracteres)
{
    comp_t* c = crea_comp_u(COMP_EDIT_TEXTO, nombre, nullptr, u"");
    if (RV_COMPRUEBA_TEXTO(texto != nullptr, "(texto) != NULL")) {
        c->dlg->texto8 = texto;
        c->dlg->editado = u16_de_ansi(*texto);
    }
    // Two limits start out equal: max_caracteres keeps the constructor's value, while limite can
    // be changed through edittext_setLimite.
    c->dlg->max_caracteres = c->dlg->limite = max_caracteres;
    return c;
}

comp_t* edittext_crea_u(const char* nombre, char16_t** texto, u32 max_caracteres)
{
    comp_t* c = crea_comp_u(COMP_EDIT_TEXTO, nombre, nullptr, u"");
    if (RV_COMPRUEBA_TEXTO(texto != nullptr, "(texto) != NULL")) {
        c->dlg->texto16 = texto;
        c->dlg->editado = *texto != nullptr ? *texto : u"";
    }
    c->dlg->max_caracteres = c->dlg->limite = max_caracteres;
    return c;
}

// Affects later input only; text already in the editor is not cut. Raising it above max_caracteres
// gains nothing, because edittext_introduce_u checks both.
void edittext_setLimite(comp_t* comp, u16 limite)
{
    if (RV_COMPRUEBA_TEXTO(comp != nullptr && comp->tipo == COMP_EDIT_TEXTO, "comp_tipo(comp) == COMP_EDIT_TEXTO"))
        comp->dlg->limite = limite;
}

u32 edittext_getLimite(const comp_t* comp)
{
    return comp != nullptr && comp->tipo == COMP_EDIT_TEXTO ? comp->dlg->limite : 0;
}

bool_t edittext_introduce_u(comp_t* comp, const char16_t* texto)
{
    if (!RV_COMPRUEBA_TEXTO(comp != nullptr && comp->tipo == COMP_EDIT_TEXTO, "comp_tipo(comp) == COMP_EDIT_TEXTO") ||
        !RV_COMPRUEBA_TEXTO(texto != nullptr, "(texto) != NULL"))
        return FALSO;
    const std::u16string t = texto;
    // Both limits apply, so the smaller one decides: with a maximum of 20 and a limit of 50, a
    // text of 30 is refused. Lengths count UTF-16 units, so a character outside the basic plane
    // counts as two. A refused text leaves the previous one whole.
    if (t.size() > comp->dlg->limite || t.size() > comp->dlg->max_caracteres)
        return FALSO;
    comp->dlg->editado = t;
    return CIERTO;
}

comp_t* areatexto_crea(const char* nombre, const char* texto_opc, const char16_t* texto_u_opc, u16 /*filas*/,
                       u16 /*columnas*/, u16 /*editable*/)
{
    // The narrow text wins if both are given, as crea_comp_u looks at it first. With neither, an
    // empty wide text is used.
    return crea_comp_u(COMP_AREA_TEXTO, nombre, texto_opc, texto_opc == nullptr && texto_u_opc == nullptr ? u"" : texto_u_opc);
}

void areatexto_setSinBorde(comp_t* comp)
{
    RV_COMPRUEBA_TEXTO(comp != nullptr, "(comp) != NULL");
}

comp_t* boton_crea_u(const char* nombre, const char16_t* texto, bool_t /*pequenyo*/)
{
    if (texto == nullptr)
        error_interno("(texto) != NULL", ETIQUETA_MODULO, __LINE__, 0);
    return crea_comp_u(COMP_BOTON, nombre, nullptr, texto != nullptr ? texto : u"");
}

void boton_setLetraAcceso(comp_t* comp, bool_t activa)
{
    if (RV_COMPRUEBA_TEXTO(comp != nullptr, "(comp) != NULL"))
        ext_dlg(comp).letra_acceso = activa != FALSO;
}

bool_t boton_getLetraAcceso(const comp_t* comp)
{
    const Ext* e = ext_si(comp);
    return e != nullptr && e->letra_acceso ? CIERTO : FALSO;
}

// Null removes the help, while an empty string counts as help that exists. The separate flag lets
// comp_getAyuda_u return null in the first case and an empty text in the second.
void comp_setAyuda_u(comp_t* comp, const char16_t* ayuda)
{
    if (!RV_COMPRUEBA_TEXTO(comp != nullptr, "(comp) != NULL"))
        return;
    Ext& e = ext_dlg(comp);
    e.tiene_ayuda = ayuda != nullptr;
    e.ayuda = ayuda != nullptr ? ayuda : u"";
}

const char16_t* comp_getAyuda_u(const comp_t* comp)
{
    const Ext* e = ext_si(comp);
    return e != nullptr && e->tiene_ayuda ? e->ayuda.c_str() : nullptr;
}

comp_t* stimagen_creaPredefinida(u32 num, u16 /*ancho*/, u16 /*alto*/)
{
    comp_t* c = crea_comp_u(COMP_IMAGEN_PREDEFINIDA, "", nullptr, u"");
    c->dlg->imagen = num;
    return c;
}

u32 stimagen_getNumero(const comp_t* comp)
{
    const Ext* e = ext_si(comp);
    return e != nullptr ? e->imagen : 0;
}

comp_t* separador_creaHorizontal(void)
{
    return crea_comp_u(COMP_SEPARADOR, "", nullptr, u"");
}

comp_t* editnum_creaUShort_u(const char* nombre, u16* valor, u16 minimo, u16 maximo, const char16_t* etiqueta)
{
    comp_t* c = crea_comp_u(COMP_EDIT_ENTERO, nombre, nullptr, etiqueta != nullptr ? etiqueta : u"");
    RV_COMPRUEBA_TEXTO(valor != nullptr, "(valor) != NULL");
    // Without a caller variable the editor points at the storage inside its own record. That works
    // because the record is allocated once and stays at the same address, so an Ext must not be
    // copied or moved.
    c->dlg->valor16 = valor != nullptr ? valor : &c->dlg->propio16;
    c->dlg->minimo = minimo;
    c->dlg->maximo = maximo;
    return c;
}

void editnum_getRango(const comp_t* comp, u32* minimo_out, u32* maximo_out)
{
    const Ext* e = ext_si(comp);
    if (minimo_out != nullptr)
        *minimo_out = e != nullptr ? e->minimo : 0;
    if (maximo_out != nullptr)
        *maximo_out = e != nullptr ? e->maximo : 0;
}

comp_t* lista_crea(const char* nombre, CADENA entradas, void* dato, u32, void*, u16, u16, u16, u32* seleccion)
{
    comp_t* c = crea_comp_u(COMP_LISTA, nombre, nullptr, u"");
    // The entries are copied into the component, so it does not depend on the array afterwards,
    // and the array is not released here.
    if (RV_COMPRUEBA_TEXTO(entradas != nullptr, "(entradas) != NULL"))
        for (u32 i = 0; i < arr_NumElemsCADENA(entradas); ++i)
            c->dlg->opciones.push_back(u16_de_ansi(arr_GetCADENA(entradas, i)));
    c->dlg->valor32 = seleccion;
    c->dlg->dato_defecto = dato;
    return c;
}

comp_t* lista_crea_u(const char* nombre, CADENA_u entradas, void* dato, u32, void*, u16, u16, u16, u32* seleccion,
                     void*)
{
    comp_t* c = crea_comp_u(COMP_LISTA, nombre, nullptr, u"");
    if (RV_COMPRUEBA_TEXTO(entradas != nullptr, "(entradas) != NULL"))
        for (u32 i = 0; i < arr_NumElemsCADENA_u(entradas); ++i)
            c->dlg->opciones.push_back(arr_GetCADENA_u(entradas, i));
    c->dlg->valor32 = seleccion;
    c->dlg->dato_defecto = dato;
    return c;
}

// The type is stamped before registering because comp_anadeReceptorComp copies it next to the
// receptor. In the other order the receptor would be filed under its earlier type and miss double
// clicks.
void lista_anadeReceptorDobleClick(comp_t* lista, receptor_t* receptor)
{
    if (receptor != nullptr)
        receptor->tipo_evento = i_EVENTO_DOBLE_CLICK;
    comp_anadeReceptorComp(lista, receptor);
}

// Selects the entry first and then raises the event, so that receptors already find the new index
// in the selection. An index out of range gives FALSO and raises nothing.
bool_t lista_dobleClick(comp_t* lista, u32 i)
{
    if (!RV_COMPRUEBA_TEXTO(lista != nullptr && lista->tipo == COMP_LISTA, "comp_tipo(lista) == COMP_LISTA") ||
        !comp_setValor(lista, i))
        return FALSO;
    comp_lanzaEventoComp(lista, i_EVENTO_DOBLE_CLICK);
    return CIERTO;
}

panel_t* panelareatexto_crea_u(const char* nombre, const char16_t*, const char16_t*, char16_t** texto, u32, u32,
                               void*, u16)
{
    panel_t* p = panel_creaConDisposicion(nombre, dispcaja_creaCajaVertical());
    // The editor inside carries the fixed name "texto", by which it can be found, and the largest
    // possible maximum. It also takes over the binding to the caller's pointer, with the same
    // replacement on acceptance.
    panel_anade(p, edittext_crea_u("texto", texto, RV_ULONG_MAX));
    return p;
}

comp_t* editdoub_creaConDefecto_u(const char* nombre, double* valor, double defecto, double minimo, double maximo,
                                  double precision, u16 codigo_unidad, const char16_t* etiqueta, void* dato)
{
    // The label goes narrow to the underlying constructor, and the wide original is then stored in
    // the record. Converting back from the ANSI page could lose characters which that page does
    // not have.
    const std::u16string et = etiqueta != nullptr ? etiqueta : u"";
    comp_t* c = nousar_editdoub_crea(nombre, valor, minimo, maximo, precision, codigo_unidad,
                                     ansi_de_u16(et).c_str(), 0);
    Ext& e = ext_dlg(c);
    e.texto_u = et;
    e.tiene_texto_u = true;
    e.tiene_defecto = true;
    e.defecto = defecto;
    e.dato_defecto = dato;
    return c;
}

void editdoub_getRango(const editdoub_t* editor, double* minimo_out, double* maximo_out, double* paso_out,
                       u16* codigo_unidad_out)
{
    if (!RV_COMPRUEBA_TEXTO(editor != nullptr, "(editor) != NULL"))
        return;
    if (minimo_out != nullptr)
        *minimo_out = editor->minimo;
    if (maximo_out != nullptr)
        *maximo_out = editor->maximo;
    if (paso_out != nullptr)
        *paso_out = editor->paso;
    if (codigo_unidad_out != nullptr)
        *codigo_unidad_out = editor->codigo_unidad;
}

// Installs the function that dialogo_cierra asks before accepting; a result of 0 keeps the dialog
// open. The component takes over dato_opc, which is freed here even when comp is null. The
// previous block is released before the new one is stored, so the same block must not be passed
// again.
void comp_setFuncionSePuedeFinalizar(comp_t* comp, u16 (*veto)(void* dato), bloque_parametros* dato_opc)
{
    if (comp == nullptr) {
        error_interno("(comp) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        ravospy_libera_parametros(&dato_opc);
        return;
    }
    Ext& e = ext_dlg(comp);
    ravospy_libera_parametros(&e.dato_veto);
    e.veto = veto;
    e.dato_veto = dato_opc;
}

receptor_t* rcpcomp_creaConDato(receptor_fnc_t fnc, bloque_parametros* dato_opc, u16 tipo_evento)
{
    receptor_t* r = rcpaccion_creaConDato(fnc, dato_opc);
    if (r != nullptr)
        r->tipo_evento = tipo_evento;
    return r;
}

void comp_anadeReceptorComp(comp_t* comp, receptor_t* receptor)
{
    // The event type is copied at this moment; changing receptor->tipo_evento later does not move
    // the receptor. From here on the component owns it and libera_ext frees it.
    if (acepta_receptor(receptor, comp != nullptr, "(comp) != NULL", __LINE__))
        ext_dlg(comp).receptores_comp.push_back({receptor->tipo_evento, receptor});
}

// Only the closing by the frame (1) is a window event here.
receptor_t* rcpvent_creaConDato(receptor_fnc_t fnc, bloque_parametros* dato_opc, u16 tipo_evento)
{
    // Another type is reported, but the receptor is created all the same and the type is not
    // stored in it.
    RV_COMPRUEBA_TEXTO(tipo_evento == 1, "tipo_evento == 1");
    return rcpaccion_creaConDato(fnc, dato_opc);
}

dialogo_t* evento_getDialogo(const evento_t* evento)
{
    return RV_COMPRUEBA_TEXTO(evento != nullptr, "(evento) != NULL") ? dialogo_de(evento->origen) : nullptr;
}

}  // extern "C"
