// Component library: deadline and calendar components (layered layouts, whole-number editors, selection boxes,
// calendars, item-selection receptors, data owned by a component) and the component events they raise.
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "rvassert.h"
#include "widgetry_int.h"

// Builds whole-number editors, selection boxes and calendars over a caller's variable, and
// delivers the events they raise. What these components need beyond the base comp_t hangs from its
// fch pointer in an Ext, made by ext() at first need and freed by libera_ext with the component.
// The introduce and selecciona functions store the value first and call the receptors afterwards,
// so a callback reads the new value. Editors and calendars notify the receptors of their dialog
// through comp_lanzaEventoComp, whereas a selection box calls those attached to the box itself.
#define ETIQUETA_MODULO "widgetry"

using namespace widgetry_int;

struct editulon_t {
    comp_t* comp;
    u32 propio = 0;     // the value when no caller variable is bound
    u32* variable;      // the caller's, or &propio
    u32 minimo, maximo, paso;
    u16 codigo_unidad, ancho;
    std::u16string etiqueta;
};

// The chosen value lives in *variable, not as an index into opciones. It can hold a number that no
// option has until cajasel_selecciona puts one there.
struct cajasel_t {
    comp_t* comp;
    u32 propio = 0;
    u32* variable;
    std::vector<std::pair<u32, std::u16string>> opciones;
};

// The mode decides which struct tm fields calendar_introduce writes: the year is left alone in
// fecha_sin_anyo, the time in all but fecha_y_hora.
enum class modo_calendario { fecha, fecha_sin_anyo, fecha_y_hora };

struct calendar_t {
    comp_t* comp;
    modo_calendario modo;
    struct tm propio {};  // shown when the caller gave no struct tm
    struct tm* fecha;     // the caller's, or &propio
};

namespace widgetry_fch {

struct Dato {
    std::string tipo;
    void* dato;
    void (*destruye)(void**);
};

struct Ext {
    editulon_t* editor = nullptr;
    cajasel_t* caja = nullptr;
    calendar_t* calendario = nullptr;
    std::vector<receptor_t*> seleccion;  // item-selection receptors
    std::vector<Dato> datos;             // handed with comp_destruyeDato
    u32 capa_visible = 0;                // panels with a layered layout
    u16 alineacion_h = 0, alineacion_v = 0;
};

// Creates the Ext on first use, so it is for code about to write. Readers with a const component
// test fch themselves and treat null as all defaults.
Ext& ext(comp_t* c)
{
    if (c->fch == nullptr)
        c->fch = new Ext{};
    return *c->fch;
}

void libera_ext(comp_t* c)
{
    Ext* e = c->fch;
    if (e == nullptr)
        return;
    // Once unhooked, a comp_getDato made from a destroy callback finds nothing instead of a datum
    // already released. The editor, box and calendar are deleted after the loop, so pointers to
    // them still hold during it.
    c->fch = nullptr;
    // Data first: a destroy callback may still look at the component's values.
    for (Dato& d : e->datos)
        d.destruye(&d.dato);
    for (receptor_t* r : e->seleccion)
        libera_receptor(r);
    delete e->editor;
    delete e->caja;
    delete e->calendario;
    delete e;
}

}  // namespace widgetry_fch

namespace {

using widgetry_fch::ext;

comp_t* crea_calendario(const char* nombre, struct tm** fecha, modo_calendario modo, int linea)
{
    if (nombre == nullptr)
        error_interno("(nombre) != NULL", ETIQUETA_MODULO, linea, 0);
    comp_t* c = crea_comp(COMP_CALENDARIO, nombre, "");
    auto* cal = new calendar_t{};
    cal->comp = c;
    cal->modo = modo;
    cal->propio.tm_mday = 1;
    // tm_year counts from 1900 and tm_mon is zero from the initialiser, so the own date starts at
    // 1 January 2000.
    cal->propio.tm_year = 100;
    cal->fecha = &cal->propio;
    // Two levels can be missing, the pointer and what it points to. *fecha is read here once:
    // pointing the caller's variable at another struct later has no effect, and the struct must
    // outlive the calendar.
    if (fecha == nullptr)
        error_interno("(fecha) != NULL", ETIQUETA_MODULO, linea, 0);
    else if (*fecha == nullptr)
        error_interno("(*fecha) != NULL", ETIQUETA_MODULO, linea, 0);
    else
        cal->fecha = *fecha;
    ext(c).calendario = cal;
    return c;
}

}  // namespace

extern "C" {

disposicion_t* dispcapa_creaDisposicionEnCapasAceptandoSoloCapaVisible(void)
{
    return crea_disposicion(DISPOSICION_EN_CAPAS);
}

// A layer is the index of a child, so the children go in before this call: with three children 0
// to 2 are taken, and an empty panel refuses even 0. The number is kept in the panel's Ext, not in
// its layout.
void dispcapa_muestraCapa(panel_t* panel, u32 capa)
{
    if (!RV_COMPRUEBA_TEXTO(panel != nullptr, "(panel) != NULL"))
        return;
    if (!RV_COMPRUEBA_TEXTO(panel->disposicion->tipo == DISPOSICION_EN_CAPAS,
                            "panel_tipoDisposicion(panel) == DISPOSICION_EN_CAPAS"))
        return;
    if (!RV_COMPRUEBA_TEXTO(capa < panel->hijos.size(), "capa < panel_numComponentes(panel)"))
        return;
    ext(&panel->comp).capa_visible = capa;
}

u32 dispcapa_capaVisible(const panel_t* panel)
{
    if (!RV_COMPRUEBA_TEXTO(panel != nullptr, "(panel) != NULL"))
        return 0;
    if (panel->disposicion->tipo != DISPOSICION_EN_CAPAS || panel->comp.fch == nullptr)
        return 0;
    return panel->comp.fch->capa_visible;
}

void panel_setEnGrid(panel_t* panel, panel_t* hijo, u32 fila, u32 columna)
{
    panel_anadePanelEnGrid(panel, hijo, fila, columna);
}

void panel_alinear(panel_t* panel, u16 horizontal, u16 vertical)
{
    if (!RV_COMPRUEBA_TEXTO(panel != nullptr, "(panel) != NULL"))
        return;
    widgetry_fch::Ext& e = ext(&panel->comp);
    e.alineacion_h = horizontal;
    e.alineacion_v = vertical;
}

void panel_getAlineacion(const panel_t* panel, u16* horizontal_out_opc, u16* vertical_out_opc)
{
    if (!RV_COMPRUEBA_TEXTO(panel != nullptr, "(panel) != NULL"))
        return;
    const widgetry_fch::Ext* e = panel->comp.fch;
    if (horizontal_out_opc != nullptr)
        *horizontal_out_opc = e != nullptr ? e->alineacion_h : 0;
    if (vertical_out_opc != nullptr)
        *vertical_out_opc = e != nullptr ? e->alineacion_v : 0;
}

dialogo_t* dialogo_getDialogoPadre(const comp_t* comp)
{
    return comp_getDialogo(comp);
}

// Built as an action receptor and then marked, so a null fnc releases dato_opc and yields null
// there. The mark is what comp_anadeReceptorSeleccion demands, and cajasel_selecciona calls just
// those with tipo_evento 0.
receptor_t* rcpitsel_creaConDato(receptor_fnc_t fnc, bloque_parametros* dato_opc, u16 tipo_evento)
{
    receptor_t* r = rcpaccion_creaConDato(fnc, dato_opc);
    if (r != nullptr) {
        r->de_seleccion = true;
        r->tipo_seleccion = tipo_evento;
    }
    return r;
}

void comp_anadeReceptorSeleccion(comp_t* comp, receptor_t* receptor)
{
    if (acepta_receptor(receptor, comp != nullptr, "(comp) != NULL", __LINE__, true))
        ext(comp).seleccion.push_back(receptor);
}

comp_t* evtitsel_getComponente(const evento_t* evento)
{
    return evento_getComp(evento);
}

// With a valid destruye the datum belongs to this call even when it fails: a null comp or tipo
// gets it destroyed at once. With a null destruye nothing can release it, so it stays the
// caller's.
void comp_destruyeDato(comp_t* comp, const char* tipo, void* dato, void (*destruye)(void** dato))
{
    if (!RV_COMPRUEBA_TEXTO(destruye != nullptr, "(destruye) != NULL"))
        return;
    if (comp == nullptr || tipo == nullptr) {
        error_interno(comp == nullptr ? "(comp) != NULL" : "(tipo) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        destruye(&dato);
        return;
    }
    // No search for an earlier datum of the same type is made: of two stored under one type,
    // comp_getDato returns the first, and libera_ext destroys both.
    ext(comp).datos.push_back({tipo, dato, destruye});
}

void* comp_getDato(const comp_t* comp, const char* tipo)
{
    if (!RV_COMPRUEBA_TEXTO(comp != nullptr, "(comp) != NULL"))
        return nullptr;
    if (!RV_COMPRUEBA_TEXTO(tipo != nullptr, "(tipo) != NULL"))
        return nullptr;
    if (comp->fch != nullptr)
        for (const widgetry_fch::Dato& d : comp->fch->datos)
            if (d.tipo == tipo)
                return d.dato;
    return nullptr;
}

// The starting value is not held to the range, and paso and ancho are just stored; the limits
// count when editulon_introduce runs. The base text stays empty since the label is kept in UTF-16
// in the editor.
comp_t* nousar_editulon_crea_u(const char* nombre, u32* variable, u32 minimo, u32 maximo, u32 paso,
                               u16 codigo_unidad, const char16_t* etiqueta, u16 ancho)
{
    comprueba_editor(nombre, variable, etiqueta, __LINE__);
    comp_t* c = crea_comp(COMP_EDIT_ULONG, nombre, "");
    auto* e = new editulon_t{};
    e->comp = c;
    e->variable = variable != nullptr ? variable : &e->propio;
    e->minimo = minimo;
    e->maximo = maximo;
    e->paso = paso;
    e->codigo_unidad = codigo_unidad;
    e->ancho = ancho;
    e->etiqueta = etiqueta != nullptr ? etiqueta : u"";
    ext(c).editor = e;
    return c;
}

editulon_t* editulon_getEditULong(comp_t* comp)
{
    if (!es_de_tipo(comp, COMP_EDIT_ULONG, "comp_tipo(comp) == COMP_EDIT_ULONG", __LINE__))
        return nullptr;
    return comp->fch->editor;
}

u32 editulon_getNumero(const editulon_t* editor)
{
    if (!RV_COMPRUEBA_TEXTO(editor != nullptr, "(editor) != NULL"))
        return 0;
    return *editor->variable;
}

void editulon_getRango(const editulon_t* editor, u32* minimo_out_opc, u32* maximo_out_opc)
{
    if (!RV_COMPRUEBA_TEXTO(editor != nullptr, "(editor) != NULL"))
        return;
    if (minimo_out_opc != nullptr)
        *minimo_out_opc = editor->minimo;
    if (maximo_out_opc != nullptr)
        *maximo_out_opc = editor->maximo;
}

const char16_t* editulon_getEtiqueta_u(const editulon_t* editor)
{
    if (!RV_COMPRUEBA_TEXTO(editor != nullptr, "(editor) != NULL"))
        return u"";
    return editor->etiqueta.c_str();
}

// Both limits belong to the range: with 1 to 10, the values 1 and 10 are stored while 0 and 11
// give FALSO, without a report, a change or an event. paso is not looked at.
bool_t editulon_introduce(editulon_t* editor, u32 numero)
{
    if (!RV_COMPRUEBA_TEXTO(editor != nullptr, "(editor) != NULL"))
        return FALSO;
    if (numero < editor->minimo || numero > editor->maximo)
        return FALSO;
    *editor->variable = numero;
    comp_lanzaEventoComp(editor->comp, 0);
    return CIERTO;
}

comp_t* nousar_cajasel_creaULongNoCorrelativo(const char* nombre, u32* variable)
{
    if (nombre == nullptr)
        error_interno("(nombre) != NULL", ETIQUETA_MODULO, __LINE__, 0);
    if (variable == nullptr)
        error_interno("(variable) != NULL", ETIQUETA_MODULO, __LINE__, 0);
    comp_t* c = crea_comp(COMP_CAJA_SELECCION, nombre, "");
    auto* k = new cajasel_t{};
    k->comp = c;
    k->variable = variable != nullptr ? variable : &k->propio;
    ext(c).caja = k;
    return c;
}

cajasel_t* cajasel_getCajaSeleccion(comp_t* comp)
{
    if (!es_de_tipo(comp, COMP_CAJA_SELECCION, "comp_tipo(comp) == COMP_CAJA_SELECCION", __LINE__))
        return nullptr;
    return comp->fch->caja;
}

void cajasel_anadeNoCorrelativo_u(cajasel_t* caja, u32 valor, const char16_t* etiqueta)
{
    if (!RV_COMPRUEBA_TEXTO(caja != nullptr, "(caja) != NULL"))
        return;
    // Values identify options, so a second one with a value already present is reported and
    // dropped, and the first label stays.
    for (const auto& o : caja->opciones)
        if (o.first == valor) {
            error_interno("!cajasel_existe_valor(caja, valor)", ETIQUETA_MODULO, __LINE__, 0);
            return;
        }
    if (etiqueta == nullptr)
        error_interno("(etiqueta) != NULL", ETIQUETA_MODULO, __LINE__, 0);
    caja->opciones.emplace_back(valor, etiqueta != nullptr ? etiqueta : u"");
}

u32 cajasel_getValorSeleccionadoNoCorrelativo(const cajasel_t* caja)
{
    if (!RV_COMPRUEBA_TEXTO(caja != nullptr, "(caja) != NULL"))
        return 0;
    return *caja->variable;
}

u32 cajasel_numOpciones(const cajasel_t* caja)
{
    if (!RV_COMPRUEBA_TEXTO(caja != nullptr, "(caja) != NULL"))
        return 0;
    return static_cast<u32>(caja->opciones.size());
}

u32 cajasel_getValorOpcion(const cajasel_t* caja, u32 i)
{
    if (!RV_COMPRUEBA_TEXTO(caja != nullptr, "(caja) != NULL"))
        return 0;
    if (!RV_COMPRUEBA_TEXTO(i < caja->opciones.size(), "i < cajasel_numOpciones(caja)"))
        return 0;
    return caja->opciones[i].first;
}

const char16_t* cajasel_getEtiquetaOpcion_u(const cajasel_t* caja, u32 i)
{
    if (!RV_COMPRUEBA_TEXTO(caja != nullptr, "(caja) != NULL"))
        return u"";
    if (!RV_COMPRUEBA_TEXTO(i < caja->opciones.size(), "i < cajasel_numOpciones(caja)"))
        return u"";
    return caja->opciones[i].second.c_str();
}

// A value that no option has is refused without a report or an event. Choosing the current value
// again still calls the receptors.
bool_t cajasel_selecciona(cajasel_t* caja, u32 valor)
{
    if (!RV_COMPRUEBA_TEXTO(caja != nullptr, "(caja) != NULL"))
        return FALSO;
    bool existe = false;
    for (const auto& o : caja->opciones)
        existe = existe || o.first == valor;
    if (!existe)
        return FALSO;
    *caja->variable = valor;
    evento_t evento{caja->comp};
    // By index: a callback may attach a further receptor.
    const std::vector<receptor_t*>& receptores = caja->comp->fch->seleccion;
    // size() is read on every round, so a receptor attached by a callback is called for this same
    // event too if its type is 0.
    for (size_t i = 0; i < receptores.size(); ++i)
        if (receptores[i]->tipo_seleccion == 0)
            receptores[i]->fnc(&evento, receptores[i]->dato);
    return CIERTO;
}

comp_t* nousar_calendar_crea_fecha(const char* nombre, struct tm** fecha)
{
    return crea_calendario(nombre, fecha, modo_calendario::fecha, __LINE__);
}

comp_t* nousar_calendar_crea_fecha_sin_anyo(const char* nombre, struct tm** fecha)
{
    return crea_calendario(nombre, fecha, modo_calendario::fecha_sin_anyo, __LINE__);
}

comp_t* nousar_calendar_crea_fecha_y_hora(const char* nombre, struct tm** fecha)
{
    return crea_calendario(nombre, fecha, modo_calendario::fecha_y_hora, __LINE__);
}

calendar_t* calendar_get_calendar(comp_t* comp)
{
    if (!es_de_tipo(comp, COMP_CALENDARIO, "comp_tipo(comp) == COMP_CALENDARIO", __LINE__))
        return nullptr;
    return comp->fch->calendario;
}

struct tm* calendar_get_fecha(const calendar_t* calendario)
{
    if (!RV_COMPRUEBA_TEXTO(calendario != nullptr, "(calendario) != NULL"))
        return nullptr;
    return calendario->fecha;
}

// Parts are stored with no check against the calendar and no normalising: 31 February stays so.
// The weekday, day of the year and daylight fields keep their old values.
void calendar_introduce(calendar_t* calendario, i32 dia, i32 numero_mes, i32 anyo, i32 hora, i32 minuto,
                        i32 segundo)
{
    if (!RV_COMPRUEBA_TEXTO(calendario != nullptr, "(calendario) != NULL"))
        return;
    // Held to the 32-bit range: a driver may hand any number.
    auto a_i32 = [](i64 v) { return static_cast<int>(v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : v); };
    struct tm* t = calendario->fecha;
    t->tm_mday = dia;
    // struct tm counts months from 0 and years from 1900, so March 2024 is stored as 2 and 124.
    // The subtraction runs in 64 bits, since INT32_MIN - 1 would overflow before it could be
    // clamped.
    t->tm_mon = a_i32(static_cast<i64>(numero_mes) - 1);
    if (calendario->modo != modo_calendario::fecha_sin_anyo)
        t->tm_year = a_i32(static_cast<i64>(anyo) - 1900);
    if (calendario->modo == modo_calendario::fecha_y_hora) {
        t->tm_hour = hora;
        t->tm_min = minuto;
        t->tm_sec = segundo;
    }
    comp_lanzaEventoComp(calendario->comp, 0);
}

// The receptors belong to the dialog and not to comp; the event tells them which component raised
// it. Outside a dialog nothing is called.
void comp_lanzaEventoComp(comp_t* comp, u16 tipo_evento)
{
    if (!RV_COMPRUEBA_TEXTO(comp != nullptr, "(comp) != NULL"))
        return;
    evento_t evento{comp};
    // By index: a callback may attach a further receptor to the component.
    for (size_t i = 0; comp->dlg != nullptr && i < comp->dlg->receptores_comp.size(); ++i) {
        // The pair is copied, because a push_back made during the callback can move the vector's
        // storage.
        const auto [tipo, receptor] = comp->dlg->receptores_comp[i];
        if (tipo == tipo_evento)
            receptor->fnc(&evento, receptor->dato);
    }
}

}  // extern "C"
