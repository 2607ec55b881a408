// Component library: notices and a headless component tree; each further area gets its own section.
#include "widgetry.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "ravoio.h"
#include "ravostr.h"
#include "rvassert.h"
#include "wideconv.h"

#define ETIQUETA_MODULO "widgetry"

// ==== Notices (dlgavis_) ====

namespace {

void sumidero_por_defecto(const dlgavis_notificacion_t* n, void*)
{
    char16_t* u = n->texto != nullptr ? wideconv_a_utf16(wideconv_pagina_ansi(), n->texto) : nullptr;
    const char16_t* texto_u = n->texto != nullptr ? u : n->texto_u;
    char* utf8 = wideconv_de_utf16(WIDECONV_CP_UTF8, texto_u);
    std::fprintf(stderr, "%s: %s\n", n->tipo == DLGAVIS_FALLO_U ? "fallo" : "aviso", utf8 != nullptr ? utf8 : "");
    ravostr_destruye(&utf8);
    widestr_nousar_destruye(&u, ETIQUETA_MODULO, __LINE__);
}

dlgavis_sumidero_t g_sumidero = sumidero_por_defecto;
void* g_dato = nullptr;

// Exactly one of the two texts is given; a notice without it is refused unseen.
void notifica(dlgavis_tipo_t tipo, dialogo_t* padre, const char* texto, const char16_t* texto_u, int linea)
{
    if (texto == nullptr && texto_u == nullptr) {
        error_interno("(texto) != NULL", ETIQUETA_MODULO, linea, 0);
        return;
    }
    dlgavis_notificacion_t n{tipo, padre, texto, texto_u};
    g_sumidero(&n, g_dato);
}

}  // namespace

extern "C" {

void dlgavis_pon_sumidero(dlgavis_sumidero_t sumidero, void* dato, dlgavis_sumidero_t* anterior_out_opc,
                          void** dato_anterior_out_opc)
{
    if (anterior_out_opc != nullptr)
        *anterior_out_opc = g_sumidero == sumidero_por_defecto ? nullptr : g_sumidero;
    if (dato_anterior_out_opc != nullptr)
        *dato_anterior_out_opc = g_dato;
    g_sumidero = sumidero != nullptr ? sumidero : sumidero_por_defecto;
    g_dato = sumidero != nullptr ? dato : nullptr;
}

void dlgavis_aviso(dialogo_t* padre_opc, const char* texto)
{
    notifica(DLGAVIS_AVISO, padre_opc, texto, nullptr, __LINE__);
}

void dlgavis_aviso_u(dialogo_t* padre_opc, const char16_t* texto)
{
    notifica(DLGAVIS_AVISO_U, padre_opc, nullptr, texto, __LINE__);
}

void dlgavis_fallo_u(dialogo_t* padre_opc, const char16_t* texto)
{
    notifica(DLGAVIS_FALLO_U, padre_opc, nullptr, texto, __LINE__);
}

}  // extern "C"

// ==== Panels, layouts and components ====

// Dialog components keep their data here (section "Dialogs and their components").
namespace widgetry_dlg {
struct Ext;
void libera_ext(comp_t* c);
}  // namespace widgetry_dlg

// Deadline and calendar components keep their data here (their section).
namespace widgetry_fch {
struct Ext;
void libera_ext(comp_t* c);
}  // namespace widgetry_fch

struct disposicion_t {
    disposicion_tipo_t tipo;
    u32 filas = 0, columnas = 0;  // DISPOSICION_GRID
    bool columnas_iguales = false;
};

struct receptor_t {
    receptor_fnc_t fnc;
    bloque_parametros* dato;
    bool enganchado;  // owned by a component from now on
    u32 tipo_evento = 0;  // kind of a component receptor (rcpcomp_creaConDato)
    u32 tipo_seleccion = 0;     // item-selection receptors: the kind they answer
    bool de_seleccion = false;  // made by rcpitsel_creaConDato
};

struct evento_t {
    comp_t* origen;
};

struct editdoub_t {
    comp_t* comp;
    double propio;      // the value when no caller variable is bound
    double* variable;   // the caller's, or &propio
    double minimo, maximo, paso;
    u16 codigo_unidad;
    u16 ancho;
};

struct comp_t {
    comp_tipo_t tipo;
    std::string nombre;
    std::string texto;
    comp_t* padre = nullptr;
    std::vector<receptor_t*> receptores;
    panel_t* panel = nullptr;       // COMP_PANEL
    editdoub_t* editor = nullptr;   // COMP_EDIT_DOUBLE
    widgetry_dlg::Ext* dlg = nullptr;  // dialog components, cells, vetoes
    widgetry_fch::Ext* fch = nullptr;  // editors, boxes, calendars, layers, owned data
};

struct panel_t {
    comp_t comp;
    disposicion_t* disposicion;
    std::vector<comp_t*> hijos;
};

namespace {

disposicion_t* crea_disposicion(disposicion_tipo_t tipo)
{
    return new disposicion_t{tipo};
}

void libera_receptor(receptor_t* r)
{
    ravospy_libera_parametros(&r->dato);
    delete r;
}

// Frees a component and everything below it; the caller has unhooked it.
void libera(comp_t* c)
{
    for (receptor_t* r : c->receptores)
        libera_receptor(r);
    widgetry_dlg::libera_ext(c);
    widgetry_fch::libera_ext(c);
    if (c->tipo == COMP_PANEL) {
        panel_t* p = c->panel;
        for (comp_t* h : p->hijos)
            libera(h);
        delete p->disposicion;
        delete p;
        return;
    }
    delete c->editor;
    delete c;
}

comp_t* crea_comp(comp_tipo_t tipo, const char* nombre, const char* texto)
{
    auto* c = new comp_t{};
    c->tipo = tipo;
    c->nombre = nombre != nullptr ? nombre : "";
    c->texto = texto != nullptr ? texto : "";
    return c;
}

// Whether c is the panel itself or a panel above it: taking it in would make a cycle.
bool es_antecesor(const comp_t* c, const panel_t* panel)
{
    for (const comp_t* a = &panel->comp; a != nullptr; a = a->padre)
        if (a == c)
            return true;
    return false;
}

// Takes a child into a panel, or destroys it when it cannot be taken, so
// that a handed-over child never leaks. Children already in a tree stay where they are.
void acoge(panel_t* panel, comp_t* hijo, int linea)
{
    if (hijo == nullptr) {
        error_interno("(comp) != NULL", ETIQUETA_MODULO, linea, 0);
        return;
    }
    if (hijo->padre != nullptr) {
        error_interno("comp->padre == NULL", ETIQUETA_MODULO, linea, 0);
        return;
    }
    if (panel == nullptr) {
        error_interno("(panel) != NULL", ETIQUETA_MODULO, linea, 0);
        libera(hijo);
        return;
    }
    if (es_antecesor(hijo, panel)) {
        error_interno("!es_antecesor(hijo, panel)", ETIQUETA_MODULO, linea, 0);
        return;
    }
    hijo->padre = &panel->comp;
    panel->hijos.push_back(hijo);
}

// A number editor reports each missing argument and is still made, over neutral stand-ins.
void comprueba_editor(const void* nombre, const void* variable, const void* etiqueta, int linea)
{
    if (nombre == nullptr)
        error_interno("(nombre) != NULL", ETIQUETA_MODULO, linea, 0);
    if (variable == nullptr)
        error_interno("(variable) != NULL", ETIQUETA_MODULO, linea, 0);
    if (etiqueta == nullptr)
        error_interno("(etiqueta) != NULL", ETIQUETA_MODULO, linea, 0);
}

bool es_de_tipo(const comp_t* comp, comp_tipo_t tipo, const char* condicion, int linea)
{
    if (comp == nullptr) {
        error_interno("(comp) != NULL", ETIQUETA_MODULO, linea, 0);
        return false;
    }
    if (comp->tipo != tipo) {
        error_interno(condicion, ETIQUETA_MODULO, linea, 0);
        return false;
    }
    return true;
}

// Hands a receptor over to its owner: one already owned is refused and left alone; one offered to no owner is
// freed, as ownership passed with the call. True when the caller may keep it.
bool acepta_receptor(receptor_t* receptor, bool hay_dueno, const char* cond_dueno, int linea,
                     bool exige_seleccion = false)
{
    if (receptor == nullptr) {
        error_interno("(receptor) != NULL", ETIQUETA_MODULO, linea, 0);
        return false;
    }
    if (receptor->enganchado) {
        error_interno("!receptor->enganchado", ETIQUETA_MODULO, linea, 0);
        return false;
    }
    if (exige_seleccion && !receptor->de_seleccion) {
        error_interno("receptor_es_de_seleccion", ETIQUETA_MODULO, linea, 0);
        return false;
    }
    if (!hay_dueno) {
        error_interno(cond_dueno, ETIQUETA_MODULO, linea, 0);
        libera_receptor(receptor);
        return false;
    }
    receptor->enganchado = true;
    return true;
}

const comp_t* busca(const panel_t* panel, std::string_view nombre)
{
    for (const comp_t* h : panel->hijos) {
        if (h->nombre == nombre)
            return h;
        if (h->tipo == COMP_PANEL)
            if (const comp_t* r = busca(h->panel, nombre))
                return r;
    }
    return nullptr;
}

}  // namespace

extern "C" {

disposicion_t* dispcaja_creaCajaHorizontal(void)
{
    return crea_disposicion(DISPOSICION_CAJA_HORIZONTAL);
}

disposicion_t* dispcaja_creaCajaVertical(void)
{
    return crea_disposicion(DISPOSICION_CAJA_VERTICAL);
}

void disposicion_destruye(disposicion_t** disposicion)
{
    if (!RV_COMPRUEBA_TEXTO(disposicion != nullptr, "(disposicion) != NULL"))
        return;
    delete *disposicion;
    *disposicion = nullptr;
}

panel_t* panel_creaConDisposicion(const char* nombre, disposicion_t* disposicion)
{
    if (nombre == nullptr)
        error_interno("(nombre) != NULL", ETIQUETA_MODULO, __LINE__, 0);
    if (disposicion == nullptr) {
        error_interno("(disposicion) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        disposicion = crea_disposicion(DISPOSICION_CAJA_HORIZONTAL);
    }
    auto* p = new panel_t{};
    p->comp.tipo = COMP_PANEL;
    p->comp.nombre = nombre != nullptr ? nombre : "";
    p->comp.panel = p;
    p->disposicion = disposicion;
    return p;
}

void panel_anade(panel_t* panel, comp_t* comp)
{
    acoge(panel, comp, __LINE__);
}

void panel_anadePanel(panel_t* panel, panel_t* hijo)
{
    if (!RV_COMPRUEBA_TEXTO(hijo != nullptr, "(hijo) != NULL"))
        return;
    acoge(panel, &hijo->comp, __LINE__);
}

void panel_destruye(panel_t** panel)
{
    if (!RV_COMPRUEBA_TEXTO(panel != nullptr, "(panel) != NULL"))
        return;
    if (*panel == nullptr)
        return;
    if ((*panel)->comp.padre != nullptr) {
        error_interno("panel->padre == NULL", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    libera(&(*panel)->comp);
    *panel = nullptr;
}

disposicion_tipo_t panel_tipoDisposicion(const panel_t* panel)
{
    if (!RV_COMPRUEBA_TEXTO(panel != nullptr, "(panel) != NULL"))
        return DISPOSICION_CAJA_HORIZONTAL;
    return panel->disposicion->tipo;
}

u32 panel_numComponentes(const panel_t* panel)
{
    if (!RV_COMPRUEBA_TEXTO(panel != nullptr, "(panel) != NULL"))
        return 0;
    return static_cast<u32>(panel->hijos.size());
}

comp_t* panel_getComponente(const panel_t* panel, u32 i)
{
    if (!RV_COMPRUEBA_TEXTO(panel != nullptr, "(panel) != NULL"))
        return nullptr;
    if (i >= panel->hijos.size()) {
        error_interno("i < panel_numComponentes(panel)", ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
    return panel->hijos[i];
}

comp_t* panel_buscaComponente(const panel_t* panel, const char* nombre)
{
    if (!RV_COMPRUEBA_TEXTO(panel != nullptr, "(panel) != NULL"))
        return nullptr;
    if (!RV_COMPRUEBA_TEXTO(nombre != nullptr, "(nombre) != NULL"))
        return nullptr;
    return const_cast<comp_t*>(busca(panel, nombre));
}

comp_t* panel_comoComp(panel_t* panel)
{
    if (!RV_COMPRUEBA_TEXTO(panel != nullptr, "(panel) != NULL"))
        return nullptr;
    return &panel->comp;
}

panel_t* comp_comoPanel(comp_t* comp)
{
    if (!RV_COMPRUEBA_TEXTO(comp != nullptr, "(comp) != NULL"))
        return nullptr;
    return comp->panel;
}

void comp_destruye(comp_t** comp)
{
    if (!RV_COMPRUEBA_TEXTO(comp != nullptr, "(comp) != NULL"))
        return;
    if (*comp == nullptr)
        return;
    if ((*comp)->padre != nullptr) {
        error_interno("comp->padre == NULL", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    libera(*comp);
    *comp = nullptr;
}

comp_tipo_t comp_tipo(const comp_t* comp)
{
    if (!RV_COMPRUEBA_TEXTO(comp != nullptr, "(comp) != NULL"))
        return COMP_TEXTO_ESTATICO;
    return comp->tipo;
}

const char* comp_getNombre(const comp_t* comp)
{
    if (!RV_COMPRUEBA_TEXTO(comp != nullptr, "(comp) != NULL"))
        return "";
    return comp->nombre.c_str();
}

const char* comp_getTexto(const comp_t* comp)
{
    if (!RV_COMPRUEBA_TEXTO(comp != nullptr, "(comp) != NULL"))
        return "";
    return comp->texto.c_str();
}

void comp_anadeReceptorAccion(comp_t* comp, receptor_t* receptor)
{
    if (acepta_receptor(receptor, comp != nullptr, "(comp) != NULL", __LINE__))
        comp->receptores.push_back(receptor);
}

void comp_lanzaAccion(comp_t* comp)
{
    if (!RV_COMPRUEBA_TEXTO(comp != nullptr, "(comp) != NULL"))
        return;
    evento_t evento{comp};
    // By index: a callback may attach a further receptor to the component.
    for (size_t i = 0; i < comp->receptores.size(); ++i) {
        receptor_t* r = comp->receptores[i];
        r->fnc(&evento, r->dato);
    }
}

comp_t* sttext_crea(const char* texto, u16 /*opciones*/)
{
    if (texto == nullptr)
        error_interno("(texto) != NULL", ETIQUETA_MODULO, __LINE__, 0);
    return crea_comp(COMP_TEXTO_ESTATICO, "", texto);
}

comp_t* nousar_editdoub_crea(const char* nombre, double* variable, double minimo, double maximo, double paso,
                             u16 codigo_unidad, const char* etiqueta, u16 ancho)
{
    comprueba_editor(nombre, variable, etiqueta, __LINE__);
    comp_t* c = crea_comp(COMP_EDIT_DOUBLE, nombre, etiqueta);
    auto* e = new editdoub_t{};
    e->comp = c;
    e->propio = 0.0;
    e->variable = variable != nullptr ? variable : &e->propio;
    e->minimo = minimo;
    e->maximo = maximo;
    e->paso = paso;
    e->codigo_unidad = codigo_unidad;
    e->ancho = ancho;
    c->editor = e;
    return c;
}

editdoub_t* editdoub_getEditDouble(comp_t* comp)
{
    if (!es_de_tipo(comp, COMP_EDIT_DOUBLE, "comp_tipo(comp) == COMP_EDIT_DOUBLE", __LINE__))
        return nullptr;
    return comp->editor;
}

double editdoub_getNumero(const editdoub_t* editor)
{
    if (!RV_COMPRUEBA_TEXTO(editor != nullptr, "(editor) != NULL"))
        return 0.0;
    return *editor->variable;
}

void editdoub_setNumero(editdoub_t* editor, double numero)
{
    if (!RV_COMPRUEBA_TEXTO(editor != nullptr, "(editor) != NULL"))
        return;
    *editor->variable = numero;
}

bool_t editdoub_introduce(editdoub_t* editor, double numero)
{
    if (!RV_COMPRUEBA_TEXTO(editor != nullptr, "(editor) != NULL"))
        return FALSO;
    if (!(numero >= editor->minimo && numero <= editor->maximo))
        return FALSO;
    *editor->variable = numero;
    comp_lanzaAccion(editor->comp);
    return CIERTO;
}

receptor_t* rcpaccion_creaConDato(receptor_fnc_t fnc, bloque_parametros* dato_opc)
{
    if (fnc == nullptr) {
        error_interno("(fnc) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        ravospy_libera_parametros(&dato_opc);
        return nullptr;
    }
    return new receptor_t{fnc, dato_opc, false};
}

void receptor_destruye(receptor_t** receptor)
{
    if (!RV_COMPRUEBA_TEXTO(receptor != nullptr, "(receptor) != NULL"))
        return;
    if (*receptor == nullptr)
        return;
    if ((*receptor)->enganchado) {
        error_interno("!receptor->enganchado", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    libera_receptor(*receptor);
    *receptor = nullptr;
}

comp_t* evento_getComp(const evento_t* evento)
{
    if (!RV_COMPRUEBA_TEXTO(evento != nullptr, "(evento) != NULL"))
        return nullptr;
    return evento->origen;
}

}  // extern "C"

// ==== Deadline and calendar components ====

#include <cstdint>
#include <ctime>

struct editulon_t {
    comp_t* comp;
    u32 propio = 0;     // the value when no caller variable is bound
    u32* variable;      // the caller's, or &propio
    u32 minimo, maximo, paso;
    u16 codigo_unidad, ancho;
    std::u16string etiqueta;
};

struct cajasel_t {
    comp_t* comp;
    u32 propio = 0;
    u32* variable;
    std::vector<std::pair<u32, std::u16string>> opciones;
};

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
    cal->propio.tm_year = 100;
    cal->fecha = &cal->propio;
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

void comp_destruyeDato(comp_t* comp, const char* tipo, void* dato, void (*destruye)(void** dato))
{
    if (!RV_COMPRUEBA_TEXTO(destruye != nullptr, "(destruye) != NULL"))
        return;
    if (comp == nullptr || tipo == nullptr) {
        error_interno(comp == nullptr ? "(comp) != NULL" : "(tipo) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        destruye(&dato);
        return;
    }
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

void calendar_introduce(calendar_t* calendario, i32 dia, i32 numero_mes, i32 anyo, i32 hora, i32 minuto,
                        i32 segundo)
{
    if (!RV_COMPRUEBA_TEXTO(calendario != nullptr, "(calendario) != NULL"))
        return;
    // Held to the 32-bit range: a driver may hand any number.
    auto a_i32 = [](i64 v) { return static_cast<int>(v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : v); };
    struct tm* t = calendario->fecha;
    t->tm_mday = dia;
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

}  // extern "C"

// ==== Dialogs and their components ====

#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <iostream>
#include <map>

#include "tolvano.h"
#include "widgetry_int.h"

struct dialogo_t {
    std::string nombre;
    std::u16string titulo;
    dialogo_t* padre = nullptr;
    bool redimensionable = true;
    bool escape_cancela = true;
    panel_t* panel = nullptr;
    panel_t* botones = nullptr;  // the closing buttons; also the source of window events
    std::vector<receptor_t*> receptores_ventana;
    dialogo_cierre_t cierre = DIALOGO_ABIERTO;
    bool abierto = false;
};

namespace widgetry_dlg {

struct Ext {
    std::u16string texto_u;
    bool tiene_texto_u = false;
    u16* valor16 = nullptr;
    u16 propio16 = 0;
    u32* valor32 = nullptr;
    u32 propio32 = 0;
    u32 minimo = 0, maximo = 0;
    std::vector<std::u16string> opciones;
    bool tiene_defecto = false;
    double defecto = 0.0;
    void* dato_defecto = nullptr;
    char** texto8 = nullptr;
    char16_t** texto16 = nullptr;
    std::u16string editado;
    u32 max_caracteres = 0;
    u32 limite = 0;
    bool letra_acceso = false;
    bool tiene_ayuda = false;
    std::u16string ayuda;
    u32 imagen = 0;
    bool con_celda = false;
    u32 fila = 0, columna = 0;
    u16 (*veto)(void*) = nullptr;
    bloque_parametros* dato_veto = nullptr;  // owned
    dialogo_t* dialogo = nullptr;  // on a dialog's root panels
    std::vector<std::pair<u32, receptor_t*>> receptores_comp;
    std::map<std::pair<char, u32>, std::pair<u16, u16>> espaciados;
};

}  // namespace widgetry_dlg

namespace {

using widgetry_dlg::Ext;

Ext& ext_dlg(comp_t* c)
{
    if (c->dlg == nullptr)
        c->dlg = new Ext{};
    return *c->dlg;
}

const Ext* ext_si(const comp_t* c)
{
    return c != nullptr ? c->dlg : nullptr;
}

std::u16string u16_de_ansi(const char* s)
{
    if (s == nullptr)
        return {};
    char16_t* u = wideconv_a_utf16(wideconv_pagina_ansi(), s);
    std::u16string r = u != nullptr ? u : u"";
    widestr_nousar_destruye(&u, ETIQUETA_MODULO, __LINE__);
    return r;
}

std::string ansi_de_u16(const std::u16string& s)
{
    char* a = wideconv_de_utf16(wideconv_pagina_ansi(), s.c_str());
    std::string r = a != nullptr ? a : "";
    ravostr_destruye(&a);
    return r;
}

std::string utf8_de_u16(const std::u16string& s)
{
    char* a = wideconv_de_utf16(WIDECONV_CP_UTF8, s.c_str());
    std::string r = a != nullptr ? a : "";
    ravostr_destruye(&a);
    return r;
}

comp_t* crea_comp_u(comp_tipo_t tipo, const char* nombre, const char* texto8, const char16_t* texto_u)
{
    if (nombre == nullptr)
        error_interno("(nombre) != NULL", ETIQUETA_MODULO, __LINE__, 0);
    comp_t* c = crea_comp(tipo, nombre, texto8);
    Ext& e = ext_dlg(c);
    if (texto8 != nullptr) {
        e.texto_u = u16_de_ansi(texto8);
    } else if (texto_u != nullptr) {
        e.texto_u = texto_u;
        c->texto = ansi_de_u16(e.texto_u);
    }
    e.tiene_texto_u = true;
    return c;
}

// Double clicks travel as component events of a kind no caller uses.
constexpr u16 i_EVENTO_DOBLE_CLICK = 0xFFFF;

dialogo_conductor_t g_conductor = nullptr;
void* g_dato_conductor = nullptr;

template <typename F>
void recorre(comp_t* c, F&& f)
{
    f(c);
    if (c->tipo == COMP_PANEL)
        for (size_t i = 0; i < c->panel->hijos.size(); ++i)
            recorre(c->panel->hijos[i], f);
}

template <typename F>
void recorre_dialogo(dialogo_t* d, F&& f)
{
    if (d->panel != nullptr)
        recorre(&d->panel->comp, f);
    recorre(&d->botones->comp, f);
}

void pon_valor16(Ext& e, u16 v)
{
    *(e.valor16 != nullptr ? e.valor16 : &e.propio16) = v;
}

u16 valor16(const Ext& e)
{
    return e.valor16 != nullptr ? *e.valor16 : e.propio16;
}

void pon_valor32(Ext& e, u32 v)
{
    *(e.valor32 != nullptr ? e.valor32 : &e.propio32) = v;
}

u32 valor32(const Ext& e)
{
    return e.valor32 != nullptr ? *e.valor32 : e.propio32;
}

// Accepting writes the edited texts back; the caller's old text goes through the string layer.
void confirma_textos(dialogo_t* d)
{
    recorre_dialogo(d, [](comp_t* c) {
        if (c->tipo != COMP_EDIT_TEXTO || c->dlg == nullptr)
            return;
        Ext& e = *c->dlg;
        if (e.texto8 != nullptr) {
            ravostr_destruye(e.texto8);
            *e.texto8 = cad_copia_cadena(ansi_de_u16(e.editado).c_str());
        } else if (e.texto16 != nullptr) {
            widestr_nousar_destruye(e.texto16, ETIQUETA_MODULO, __LINE__);
            *e.texto16 = widestr_nousar_copia(e.editado.c_str(), ETIQUETA_MODULO, __LINE__);
        }
    });
}

void lanza_receptores_comp(dialogo_t* d, u32 tipo)
{
    std::vector<comp_t*> con;
    recorre_dialogo(d, [&](comp_t* c) {
        if (c->dlg != nullptr && !c->dlg->receptores_comp.empty())
            con.push_back(c);
    });
    for (comp_t* c : con) {
        for (size_t i = 0; i < c->dlg->receptores_comp.size(); ++i) {
            if (!d->abierto)
                return;
            if (c->dlg->receptores_comp[i].first != tipo)
                continue;
            evento_t ev{c};
            receptor_t* r = c->dlg->receptores_comp[i].second;
            r->fnc(&ev, r->dato);
        }
    }
}

void accion_cierre(evento_t* evento, void* dato)
{
    const auto cierre = static_cast<dialogo_cierre_t>(ravospy_parametro_ulong(static_cast<bloque_parametros*>(dato), 0));
    dialogo_t* d = comp_getDialogo(evento_getComp(evento));
    if (d != nullptr)
        dialogo_cierra(d, cierre == DIALOGO_ACEPTADO ? 1 : 0);
}

void accion_defectos(evento_t* evento, void*)
{
    dialogo_t* d = comp_getDialogo(evento_getComp(evento));
    if (d == nullptr)
        return;
    recorre_dialogo(d, [](comp_t* c) {
        if (c->dlg == nullptr || !c->dlg->tiene_defecto)
            return;
        if (c->tipo == COMP_CHECK)
            pon_valor16(*c->dlg, c->dlg->defecto != 0.0 ? 1 : 0);
        else if (c->tipo == COMP_EDIT_DOUBLE)
            editdoub_setNumero(c->editor, c->dlg->defecto);
    });
}

// The terminal driver: numbered components, one command a line ("N" toggles
// a check or presses a button, "N VALUE" sets a value or a text, "esc"
// presses Escape); an empty line or the end of input cancels.
void conductor_terminal(dialogo_t* d, void*)
{
    widgetry_int::conduce_terminal(d, std::cin, std::cout);
}

// A typed value without the blanks around it (and a terminal's CR).
std::string_view sin_blancos(std::string_view t)
{
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t'))
        t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r'))
        t.remove_suffix(1);
    return t;
}

// A whole number as a person types it: decimal digits only (blanks around
// them allowed), within 32 bits; anything else is refused, never wrapped.
bool u32_tecleado(std::string_view t, u32* v)
{
    t = sin_blancos(t);
    if (t.empty() || t.front() < '0' || t.front() > '9')
        return false;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), *v);
    return r.ec == std::errc() && r.ptr == t.data() + t.size();
}

// A finite decimal number, the whole text (blanks around it allowed).
bool double_tecleado(std::string_view t, double* v)
{
    t = sin_blancos(t);
    const auto r = std::from_chars(t.data(), t.data() + t.size(), *v);
    return !t.empty() && r.ec == std::errc() && r.ptr == t.data() + t.size() && std::isfinite(*v);
}

}  // namespace

void widgetry_int::conduce_terminal(dialogo_t* d, std::istream& entrada, std::ostream& salida)
{
    while (d->abierto) {
        std::vector<comp_t*> activos;
        salida << "== " << utf8_de_u16(d->titulo) << " ==\n";
        recorre_dialogo(d, [&](comp_t* c) {
            const std::string texto = utf8_de_u16(comp_getTexto_u(c));
            switch (static_cast<int>(c->tipo)) {
            case COMP_AREA_TEXTO:
            case COMP_TEXTO_ESTATICO:
                if (!texto.empty())
                    salida << texto << "\n";
                return;
            case COMP_CHECK:
                activos.push_back(c);
                salida << "[" << activos.size() << "] [" << (comp_getValor(c) ? 'x' : ' ') << "] " << texto << "\n";
                return;
            case COMP_RADIO:
            case COMP_LISTA:
                activos.push_back(c);
                salida << "[" << activos.size() << "] " << texto << "\n";
                for (u32 i = 0; i < comp_numOpciones(c); ++i)
                    salida << "    " << i << (i == comp_getValor(c) ? " *" : "  ") << " "
                              << utf8_de_u16(comp_getOpcion_u(c, i)) << "\n";
                return;
            case COMP_EDIT_TEXTO:
                activos.push_back(c);
                salida << "[" << activos.size() << "] " << utf8_de_u16(c->dlg->editado) << "\n";
                return;
            case COMP_EDIT_ENTERO:
                activos.push_back(c);
                salida << "[" << activos.size() << "] " << texto << ": " << comp_getValor(c) << "\n";
                return;
            case COMP_EDIT_DOUBLE:
                activos.push_back(c);
                // A person sees and types the value in the external unit of the editor's code.
                salida << "[" << activos.size() << "] " << c->texto << ": "
                          << cnv_convierte(editdoub_getNumero(c->editor), c->editor->codigo_unidad, 1) << "\n";
                return;
            case COMP_EDIT_ULONG:
                activos.push_back(c);
                salida << "[" << activos.size() << "] " << utf8_de_u16(editulon_getEtiqueta_u(editulon_getEditULong(c)))
                          << ": " << editulon_getNumero(editulon_getEditULong(c)) << "\n";
                return;
            case COMP_BOTON:
                activos.push_back(c);
                salida << "[" << activos.size() << "] <" << texto << ">\n";
                return;
            default:
                return;
            }
        });
        std::string linea;
        if (!std::getline(entrada, linea) || linea.empty())
            return;
        if (linea == "esc") {
            dialogo_pulsaEscape(d);
            continue;
        }
        const size_t esp = linea.find(' ');
        u32 n = 0;
        if (!u32_tecleado(std::string_view(linea).substr(0, esp), &n) || n == 0 || n > activos.size())
            continue;
        comp_t* c = activos[n - 1];
        const std::string resto = esp == std::string::npos ? "" : linea.substr(esp + 1);
        if (c->tipo == COMP_BOTON) {
            comp_lanzaAccion(c);
        } else if (c->tipo == COMP_CHECK && resto.empty()) {
            comp_setValor(c, comp_getValor(c) ? 0 : 1);
        } else if (c->tipo == COMP_EDIT_TEXTO) {
            char16_t* u = wideconv_a_utf16(WIDECONV_CP_UTF8, resto.c_str());
            if (u != nullptr)
                edittext_introduce_u(c, u);
            widestr_nousar_destruye(&u, ETIQUETA_MODULO, __LINE__);
        } else if (c->tipo == COMP_EDIT_DOUBLE) {
            // from_chars: the number a person types never depends on the process locale.
            double numero = 0.0;
            if (double_tecleado(resto, &numero))
                editdoub_introduce(c->editor, cnv_convierte(numero, c->editor->codigo_unidad, 0));
        } else if (u32 valor = 0; !u32_tecleado(resto, &valor)) {
            continue;  // not a number of 32 bits: the value stays as it was
        } else if (c->tipo == COMP_EDIT_ULONG) {
            editulon_introduce(editulon_getEditULong(c), valor);
        } else {
            comp_setValor(c, valor);
        }
    }
}

namespace {

// Closes as cancelled what the driver left open (the user walked away).
void cierra_sin_eleccion(dialogo_t* d)
{
    if (d->abierto)
        dialogo_cierraVentana(d);
    if (d->abierto) {
        d->cierre = DIALOGO_CANCELADO;
        d->abierto = false;
    }
}

void acoge_en(panel_t* panel, comp_t* comp, disposicion_tipo_t tipo, u32 a, u32 b, int linea)
{
    if (panel != nullptr && comp != nullptr) {
        if (panel->disposicion->tipo != tipo)
            error_interno(tipo == DISPOSICION_GRID ? "panel_tipoDisposicion(panel) == DISPOSICION_GRID"
                                                   : "panel_tipoDisposicion(panel) == DISPOSICION_BORDE",
                          ETIQUETA_MODULO, linea, 0);
        else if (tipo == DISPOSICION_GRID && (a >= panel->disposicion->filas || b >= panel->disposicion->columnas))
            error_interno("fila < filas && columna < columnas", ETIQUETA_MODULO, linea, 0);
        else if (tipo == DISPOSICION_BORDE && a > 4)
            error_interno("posicion <= 4", ETIQUETA_MODULO, linea, 0);
    }
    const bool libre = comp != nullptr && comp->padre == nullptr;
    acoge(panel, comp, linea);
    if (libre && panel != nullptr && comp->padre == &panel->comp) {
        Ext& e = ext_dlg(comp);
        e.con_celda = true;
        e.fila = a;
        e.columna = b;
    }
}

dialogo_t* dialogo_de(const comp_t* c)
{
    while (c != nullptr && c->padre != nullptr)
        c = c->padre;
    return c != nullptr && c->dlg != nullptr ? c->dlg->dialogo : nullptr;
}

u16 lanza(const char* nombre, dialogo_t* padre, const char16_t* titulo, panel_t* panel,
          const std::vector<std::pair<const char16_t*, dialogo_cierre_t>>& botones, bool defectos)
{
    dialogo_t* d = dialogo_crea_u(nombre, padre, titulo, 0);
    dialogo_setPanel(d, panel);
    if (defectos) {
        comp_t* b = boton_crea_u("defecto", u"Por defecto", FALSO);
        comp_anadeReceptorAccion(b, rcpaccion_creaConDato(accion_defectos, nullptr));
        panel_anade(d->botones, b);
    }
    u32 i = 0;
    for (const auto& [texto, cierre] : botones) {
        const std::string n = botones.size() == 2 && cierre == DIALOGO_ACEPTADO   ? "aceptar"
                              : botones.size() == 2 && cierre == DIALOGO_CANCELADO ? "cancelar"
                              : botones.size() == 1                                ? "cerrar"
                                                                                   : "boton" + std::to_string(++i);
        dialogo_anadeBotonCierre_u(d, n.c_str(), texto, cierre);
    }
    const dialogo_cierre_t r = dialogo_abrir(d);
    dialogo_destruye(&d);
    return r == DIALOGO_ACEPTADO ? 1 : 0;
}

// The three-button launcher needs to know which button closed it.
void accion_respuesta(evento_t* evento, void* dato)
{
    auto* b = static_cast<bloque_parametros*>(dato);
    *static_cast<u16*>(ravospy_parametro_puntero(b, 0)) = static_cast<u16>(ravospy_parametro_ulong(b, 1));
    dialogo_t* d = comp_getDialogo(evento_getComp(evento));
    if (d != nullptr)
        dialogo_cierra(d, 1);
}

}  // namespace

namespace widgetry_dlg {

void libera_ext(comp_t* c)
{
    if (c->dlg == nullptr)
        return;
    for (auto& [tipo, r] : c->dlg->receptores_comp)
        libera_receptor(r);
    ravospy_libera_parametros(&c->dlg->dato_veto);
    delete c->dlg;
    c->dlg = nullptr;
}

}  // namespace widgetry_dlg

extern "C" {

void dialogo_pon_conductor(dialogo_conductor_t conductor, void* dato, dialogo_conductor_t* anterior_out_opc,
                           void** dato_anterior_out_opc)
{
    if (anterior_out_opc != nullptr)
        *anterior_out_opc = g_conductor;
    if (dato_anterior_out_opc != nullptr)
        *dato_anterior_out_opc = g_dato_conductor;
    g_conductor = conductor;
    g_dato_conductor = conductor != nullptr ? dato : nullptr;
}

dialogo_t* dialogo_crea_u(const char* nombre, dialogo_t* padre_opc, const char16_t* titulo_opc, u16 /*opciones*/)
{
    if (nombre == nullptr)
        error_interno("(nombre) != NULL", ETIQUETA_MODULO, __LINE__, 0);
    auto* d = new dialogo_t{};
    d->nombre = nombre != nullptr ? nombre : "";
    d->titulo = titulo_opc != nullptr ? titulo_opc : u"";
    d->padre = padre_opc;
    d->botones = panel_creaConDisposicion("botones dialogo", dispcaja_creaCajaHorizontal());
    ext_dlg(&d->botones->comp).dialogo = d;
    return d;
}

void dialogo_setRedimensionable(dialogo_t* dialogo, bool_t redimensionable)
{
    if (RV_COMPRUEBA_TEXTO(dialogo != nullptr, "(dialogo) != NULL"))
        dialogo->redimensionable = redimensionable != FALSO;
}

void dialogo_setEscapeCancela(dialogo_t* dialogo, bool_t cancela)
{
    if (RV_COMPRUEBA_TEXTO(dialogo != nullptr, "(dialogo) != NULL"))
        dialogo->escape_cancela = cancela != FALSO;
}

void dialogo_setPanel(dialogo_t* dialogo, panel_t* panel)
{
    if (panel != nullptr && panel->comp.padre != nullptr) {
        error_interno("panel->padre == NULL", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    if (dialogo == nullptr) {
        error_interno("(dialogo) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        panel_destruye(&panel);
        return;
    }
    if (dialogo->panel == panel)
        return;
    panel_destruye(&dialogo->panel);
    dialogo->panel = panel;
    if (panel != nullptr)
        ext_dlg(&panel->comp).dialogo = dialogo;
}

void dialogo_anadeReceptorVentana(dialogo_t* dialogo, receptor_t* receptor)
{
    if (acepta_receptor(receptor, dialogo != nullptr, "(dialogo) != NULL", __LINE__))
        dialogo->receptores_ventana.push_back(receptor);
}

comp_t* dialogo_anadeBotonCierre_u(dialogo_t* dialogo, const char* nombre, const char16_t* texto,
                                   dialogo_cierre_t cierre)
{
    if (!RV_COMPRUEBA_TEXTO(dialogo != nullptr, "(dialogo) != NULL"))
        return nullptr;
    comp_t* b = boton_crea_u(nombre, texto, FALSO);
    comp_anadeReceptorAccion(
        b, rcpaccion_creaConDato(accion_cierre, ravospy_parametro(1, static_cast<u32>(4), static_cast<u32>(cierre))));
    panel_anade(dialogo->botones, b);
    return b;
}

dialogo_cierre_t dialogo_abrir(dialogo_t* dialogo)
{
    if (!RV_COMPRUEBA_TEXTO(dialogo != nullptr, "(dialogo) != NULL"))
        return DIALOGO_CANCELADO;
    if (dialogo->abierto) {
        error_interno("!dialogo->abierto", ETIQUETA_MODULO, __LINE__, 0);
        return DIALOGO_ABIERTO;
    }
    dialogo->abierto = true;
    dialogo->cierre = DIALOGO_ABIERTO;
    if (g_conductor != nullptr)
        g_conductor(dialogo, g_dato_conductor);
    else if (::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO))
        conductor_terminal(dialogo, nullptr);
    cierra_sin_eleccion(dialogo);
    return dialogo->cierre;
}

bool_t dialogo_cierra(dialogo_t* dialogo, u16 acepta)
{
    if (!RV_COMPRUEBA_TEXTO(dialogo != nullptr, "(dialogo) != NULL"))
        return FALSO;
    if (!dialogo->abierto) {
        error_interno("dialogo->abierto", ETIQUETA_MODULO, __LINE__, 0);
        return FALSO;
    }
    if (acepta != 0) {
        bool vetado = false;
        recorre_dialogo(dialogo, [&](comp_t* c) {
            if (!vetado && c->dlg != nullptr && c->dlg->veto != nullptr && c->dlg->veto(c->dlg->dato_veto) == 0)
                vetado = true;
        });
        if (vetado)
            return FALSO;
        confirma_textos(dialogo);
    }
    dialogo->cierre = acepta != 0 ? DIALOGO_ACEPTADO : DIALOGO_CANCELADO;
    dialogo->abierto = false;
    return CIERTO;
}

dialogo_t* comp_getDialogo(const comp_t* comp)
{
    return dialogo_de(comp);
}

void dialogo_destruye(dialogo_t** dialogo)
{
    if (!RV_COMPRUEBA_TEXTO(dialogo != nullptr, "(dialogo) != NULL"))
        return;
    dialogo_t* d = *dialogo;
    if (d == nullptr)
        return;
    if (d->abierto) {
        error_interno("!dialogo->abierto", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    panel_destruye(&d->panel);
    panel_destruye(&d->botones);
    for (receptor_t* r : d->receptores_ventana)
        libera_receptor(r);
    delete d;
    *dialogo = nullptr;
}

const char* dialogo_getNombre(const dialogo_t* dialogo)
{
    return RV_COMPRUEBA_TEXTO(dialogo != nullptr, "(dialogo) != NULL") ? dialogo->nombre.c_str() : "";
}

const char16_t* dialogo_getTitulo_u(const dialogo_t* dialogo)
{
    return RV_COMPRUEBA_TEXTO(dialogo != nullptr, "(dialogo) != NULL") ? dialogo->titulo.c_str() : u"";
}

dialogo_t* dialogo_getPadre(const dialogo_t* dialogo)
{
    return RV_COMPRUEBA_TEXTO(dialogo != nullptr, "(dialogo) != NULL") ? dialogo->padre : nullptr;
}

panel_t* dialogo_getPanel(const dialogo_t* dialogo)
{
    return RV_COMPRUEBA_TEXTO(dialogo != nullptr, "(dialogo) != NULL") ? dialogo->panel : nullptr;
}

bool_t dialogo_getEscapeCancela(const dialogo_t* dialogo)
{
    return RV_COMPRUEBA_TEXTO(dialogo != nullptr, "(dialogo) != NULL") && dialogo->escape_cancela ? CIERTO : FALSO;
}

dialogo_cierre_t dialogo_getCierre(const dialogo_t* dialogo)
{
    return RV_COMPRUEBA_TEXTO(dialogo != nullptr, "(dialogo) != NULL") ? dialogo->cierre : DIALOGO_CANCELADO;
}

u32 dialogo_numBotones(const dialogo_t* dialogo)
{
    return RV_COMPRUEBA_TEXTO(dialogo != nullptr, "(dialogo) != NULL") ? panel_numComponentes(dialogo->botones) : 0;
}

comp_t* dialogo_getBoton(const dialogo_t* dialogo, u32 i)
{
    return RV_COMPRUEBA_TEXTO(dialogo != nullptr, "(dialogo) != NULL") ? panel_getComponente(dialogo->botones, i)
                                                                       : nullptr;
}

comp_t* dialogo_buscaComponente(const dialogo_t* dialogo, const char* nombre)
{
    if (!RV_COMPRUEBA_TEXTO(dialogo != nullptr, "(dialogo) != NULL") ||
        !RV_COMPRUEBA_TEXTO(nombre != nullptr, "(nombre) != NULL"))
        return nullptr;
    if (dialogo->panel != nullptr) {
        if (dialogo->panel->comp.nombre == nombre)
            return &dialogo->panel->comp;
        if (comp_t* c = panel_buscaComponente(dialogo->panel, nombre))
            return c;
    }
    return panel_buscaComponente(dialogo->botones, nombre);
}

void dialogo_pulsaEscape(dialogo_t* dialogo)
{
    if (!RV_COMPRUEBA_TEXTO(dialogo != nullptr, "(dialogo) != NULL") || !dialogo->abierto ||
        !dialogo->escape_cancela)
        return;
    lanza_receptores_comp(dialogo, 12);
    if (dialogo->abierto)
        dialogo_cierra(dialogo, 0);
}

void dialogo_cierraVentana(dialogo_t* dialogo)
{
    if (!RV_COMPRUEBA_TEXTO(dialogo != nullptr, "(dialogo) != NULL") || !dialogo->abierto)
        return;
    for (size_t i = 0; i < dialogo->receptores_ventana.size() && dialogo->abierto; ++i) {
        evento_t ev{&dialogo->botones->comp};
        receptor_t* r = dialogo->receptores_ventana[i];
        r->fnc(&ev, r->dato);
    }
    lanza_receptores_comp(dialogo, 12);
    if (dialogo->abierto)
        dialogo_cierra(dialogo, 0);
}

u16 dlgokcan_lanzaDialogoAceptado(const char* nombre, dialogo_t* padre_opc, const char* titulo, panel_t* panel)
{
    const std::u16string t = u16_de_ansi(titulo);
    return lanza(nombre, padre_opc, t.c_str(), panel, {{u"Aceptar", DIALOGO_ACEPTADO}, {u"Cancelar", DIALOGO_CANCELADO}},
                 false);
}

u16 dlgokcan_lanzaDialogoAceptado_u(const char* nombre, dialogo_t* padre_opc, const char16_t* titulo, panel_t* panel)
{
    return lanza(nombre, padre_opc, titulo, panel, {{u"Aceptar", DIALOGO_ACEPTADO}, {u"Cancelar", DIALOGO_CANCELADO}},
                 false);
}

u16 dlgokcan_lanzaDialogoOpciones_u(const char* nombre, dialogo_t* padre_opc, const char16_t* titulo, panel_t* panel)
{
    return lanza(nombre, padre_opc, titulo, panel, {{u"Aceptar", DIALOGO_ACEPTADO}, {u"Cancelar", DIALOGO_CANCELADO}},
                 true);
}

u16 dlgokcan_lanza_u(const char* nombre, dialogo_t* padre_opc, const char16_t* titulo, panel_t* panel)
{
    lanza(nombre, padre_opc, titulo, panel, {{u"Aceptar", DIALOGO_ACEPTADO}}, false);
    return 1;
}

u16 dlgokcan_lanza3Botones_u(const char* nombre, dialogo_t* padre_opc, const char16_t* titulo, panel_t* panel,
                             const char16_t* boton1, const char16_t* boton2, const char16_t* boton3_opc)
{
    u16 respuesta = 0;
    dialogo_t* d = dialogo_crea_u(nombre, padre_opc, titulo, 0);
    dialogo_setPanel(d, panel);
    const char16_t* textos[3] = {boton1, boton2, boton3_opc};
    const u32 valores[3] = {1, 0, 2};
    for (u32 i = 0; i < 3; ++i) {
        if (textos[i] == nullptr) {
            if (i < 2)
                error_interno(i == 0 ? "(boton1) != NULL" : "(boton2) != NULL", ETIQUETA_MODULO, __LINE__, 0);
            continue;
        }
        const std::string n = "boton" + std::to_string(i + 1);
        comp_t* b = boton_crea_u(n.c_str(), textos[i], FALSO);
        comp_anadeReceptorAccion(b, rcpaccion_creaConDato(accion_respuesta,
                                                          ravospy_parametro(2, static_cast<u32>(8), static_cast<void*>(&respuesta),
                                                                            static_cast<u32>(4), valores[i])));
        panel_anade(d->botones, b);
    }
    dialogo_abrir(d);
    dialogo_destruye(&d);
    return respuesta;
}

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
    if (RV_COMPRUEBA_TEXTO(hijo != nullptr, "(hijo) != NULL"))
        acoge_en(panel, &hijo->comp, DISPOSICION_GRID, fila, columna, __LINE__);
}

void panel_anadeEnBorde(panel_t* panel, comp_t* comp, u32 posicion)
{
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

void panel_setMargenes(panel_t* panel, u16 horizontal, u16 vertical)
{
    if (RV_COMPRUEBA_TEXTO(panel != nullptr, "(panel) != NULL"))
        ext_dlg(&panel->comp).espaciados[{'m', 0}] = {horizontal, vertical};
}

void panel_setMarco(panel_t* panel, u16 marco)
{
    if (RV_COMPRUEBA_TEXTO(panel != nullptr, "(panel) != NULL"))
        ext_dlg(&panel->comp).espaciados[{'r', 0}] = {marco, 0};
}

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

const char16_t* comp_getTexto_u(const comp_t* comp)
{
    if (!RV_COMPRUEBA_TEXTO(comp != nullptr, "(comp) != NULL"))
        return u"";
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

const char16_t* comp_getOpcion_u(const comp_t* comp, u32 i)
{
    const Ext* e = ext_si(comp);
    if (e == nullptr || i >= e->opciones.size()) {
        error_interno("i < comp_numOpciones(comp)", ETIQUETA_MODULO, __LINE__, 0);
        return u"";
    }
    return e->opciones[i].c_str();
}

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
        if (valor >= e.opciones.size())
            return FALSO;
        pon_valor32(e, valor);
        return CIERTO;
    case COMP_EDIT_ENTERO:
        if (valor < e.minimo || valor > e.maximo)
            return FALSO;
        if (e.valor16 != nullptr || e.valor32 == nullptr)
            pon_valor16(e, static_cast<u16>(valor));
        else
            pon_valor32(e, valor);
        return CIERTO;
    default:
        return FALSO;
    }
}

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

void* comp_getDatoDefecto(const comp_t* comp)
{
    const Ext* e = ext_si(comp);
    return e != nullptr ? e->dato_defecto : nullptr;
}

comp_t* edittext_crea(const char* nombre, char** texto, u32 max_caracteres)
{
    comp_t* c = crea_comp_u(COMP_EDIT_TEXTO, nombre, nullptr, u"");
    if (RV_COMPRUEBA_TEXTO(texto != nullptr, "(texto) != NULL")) {
        c->dlg->texto8 = texto;
        c->dlg->editado = u16_de_ansi(*texto);
    }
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
    if (t.size() > comp->dlg->limite || t.size() > comp->dlg->max_caracteres)
        return FALSO;
    comp->dlg->editado = t;
    return CIERTO;
}

comp_t* areatexto_crea(const char* nombre, const char* texto_opc, const char16_t* texto_u_opc, u16 /*filas*/,
                       u16 /*columnas*/, u16 /*editable*/)
{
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

void lista_anadeReceptorDobleClick(comp_t* lista, receptor_t* receptor)
{
    if (receptor != nullptr)
        receptor->tipo_evento = i_EVENTO_DOBLE_CLICK;
    comp_anadeReceptorComp(lista, receptor);
}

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
    panel_anade(p, edittext_crea_u("texto", texto, RV_ULONG_MAX));
    return p;
}

comp_t* editdoub_creaConDefecto_u(const char* nombre, double* valor, double defecto, double minimo, double maximo,
                                  double precision, u16 codigo_unidad, const char16_t* etiqueta, void* dato)
{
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
    if (acepta_receptor(receptor, comp != nullptr, "(comp) != NULL", __LINE__))
        ext_dlg(comp).receptores_comp.push_back({receptor->tipo_evento, receptor});
}

// Only the closing by the frame (1) is a window event here.
receptor_t* rcpvent_creaConDato(receptor_fnc_t fnc, bloque_parametros* dato_opc, u16 tipo_evento)
{
    RV_COMPRUEBA_TEXTO(tipo_evento == 1, "tipo_evento == 1");
    return rcpaccion_creaConDato(fnc, dato_opc);
}

dialogo_t* evento_getDialogo(const evento_t* evento)
{
    return RV_COMPRUEBA_TEXTO(evento != nullptr, "(evento) != NULL") ? dialogo_de(evento->origen) : nullptr;
}

}  // extern "C"

// ==== Deadline and calendar components: component events ====
// Here, after the dialog section that keeps the component receptors.

extern "C" {

void comp_lanzaEventoComp(comp_t* comp, u16 tipo_evento)
{
    if (!RV_COMPRUEBA_TEXTO(comp != nullptr, "(comp) != NULL"))
        return;
    evento_t evento{comp};
    // By index: a callback may attach a further receptor to the component.
    for (size_t i = 0; comp->dlg != nullptr && i < comp->dlg->receptores_comp.size(); ++i) {
        const auto [tipo, receptor] = comp->dlg->receptores_comp[i];
        if (tipo == tipo_evento)
            receptor->fnc(&evento, receptor->dato);
    }
}

}  // extern "C"

// ==== Images (imagen_) ====

struct imagen_t {
    u32 tipo;
    fichmem* bytes;
    u32 ancho;
    u32 alto;
};

namespace {

// Bounded little- and big-endian reads over the encoded bytes: a read past
// the end answers false, so a truncated header never reads out of bounds.
struct Bytes {
    const u8* p;
    u64 n;
    // `ancho` bytes from i, the least significant first unless `grande`.
    bool lee(u64 i, u32 ancho, bool grande, u32* v) const
    {
        if (i + ancho > n)
            return false;
        u32 r = 0;
        for (u32 k = 0; k < ancho; ++k)
            r |= static_cast<u32>(p[i + k]) << (8 * (grande ? ancho - 1 - k : k));
        *v = r;
        return true;
    }
    bool le16(u64 i, u32* v) const { return lee(i, 2, false, v); }
    bool le32(u64 i, u32* v) const { return lee(i, 4, false, v); }
    bool be16(u64 i, u32* v) const { return lee(i, 2, true, v); }
    bool be32(u64 i, u32* v) const { return lee(i, 4, true, v); }
    bool empieza(u64 i, std::string_view firma) const
    {
        return i + firma.size() <= n && std::equal(firma.begin(), firma.end(), p + i,
                                                   [](char a, u8 b) { return static_cast<u8>(a) == b; });
    }
};

u32 valor_absoluto(u32 v)
{
    const i32 s = static_cast<i32>(v);
    return s == INT32_MIN ? 0u : static_cast<u32>(s < 0 ? -s : s);
}

bool dimension_bmp(const Bytes& b, u32* w, u32* h)
{
    u32 cabecera;
    if (!b.empieza(0, "BM") || !b.le32(14, &cabecera))
        return false;
    if (cabecera == 12)
        return b.le16(18, w) && b.le16(20, h);
    if (!b.le32(18, w) || !b.le32(22, h))
        return false;
    *w = valor_absoluto(*w);
    *h = valor_absoluto(*h);
    return true;
}

bool dimension_png(const Bytes& b, u32* w, u32* h)
{
    return b.empieza(0, "\x89PNG\r\n\x1a\n") && b.empieza(12, "IHDR") && b.be32(16, w) && b.be32(20, h);
}

bool dimension_gif(const Bytes& b, u32* w, u32* h)
{
    return (b.empieza(0, "GIF87a") || b.empieza(0, "GIF89a")) && b.le16(6, w) && b.le16(8, h);
}

bool dimension_jpeg(const Bytes& b, u32* w, u32* h)
{
    if (!b.empieza(0, "\xff\xd8"))
        return false;
    u64 i = 2;
    while (i + 4 <= b.n) {
        if (b.p[i] != 0xff)
            return false;
        const u8 marca = b.p[i + 1];
        if (marca == 0xff) {  // fill byte
            ++i;
            continue;
        }
        u32 longitud;
        if (!b.be16(i + 2, &longitud) || longitud < 2)
            return false;
        const bool es_sof = marca >= 0xc0 && marca <= 0xcf && marca != 0xc4 && marca != 0xc8 && marca != 0xcc;
        if (es_sof)
            return b.be16(i + 5, h) && b.be16(i + 7, w);
        i += 2 + longitud;
    }
    return false;
}

bool dimension_ico(const Bytes& b, u32* w, u32* h)
{
    u32 reservado, tipo, cuenta;
    if (!b.le16(0, &reservado) || !b.le16(2, &tipo) || !b.le16(4, &cuenta) || reservado != 0 || tipo != 1 ||
        cuenta == 0 || b.n < 8)
        return false;
    *w = b.p[6] == 0 ? 256 : b.p[6];
    *h = b.p[7] == 0 ? 256 : b.p[7];
    return true;
}

bool dimension_tiff(const Bytes& b, u32* w, u32* h)
{
    const bool le = b.empieza(0, std::string_view("II*\0", 4));
    if (!le && !b.empieza(0, std::string_view("MM\0*", 4)))
        return false;
    auto u16_de = [&](u64 i, u32* v) { return le ? b.le16(i, v) : b.be16(i, v); };
    auto u32_de = [&](u64 i, u32* v) { return le ? b.le32(i, v) : b.be32(i, v); };
    u32 ifd, entradas;
    if (!u32_de(4, &ifd) || !u16_de(ifd, &entradas))
        return false;
    bool hay_w = false, hay_h = false;
    for (u32 e = 0; e < entradas; ++e) {
        const u64 i = static_cast<u64>(ifd) + 2 + 12 * static_cast<u64>(e);
        u32 etiqueta, tipo, valor;
        if (!u16_de(i, &etiqueta) || !u16_de(i + 2, &tipo))
            return false;
        const bool ok = tipo == 3 ? u16_de(i + 8, &valor) : tipo == 4 ? u32_de(i + 8, &valor) : false;
        if (!ok)
            continue;
        if (etiqueta == 256) {
            *w = valor;
            hay_w = true;
        } else if (etiqueta == 257) {
            *h = valor;
            hay_h = true;
        }
    }
    return hay_w && hay_h;
}

bool dimension_emf(const Bytes& b, u32* w, u32* h)
{
    u32 tipo, firma, l, t, r, f;
    if (!b.le32(0, &tipo) || tipo != 1 || !b.le32(40, &firma) || firma != 0x464D4520 || !b.le32(8, &l) ||
        !b.le32(12, &t) || !b.le32(16, &r) || !b.le32(20, &f))
        return false;
    // Inclusive bounds; an empty picture has right below left.
    const i64 ancho = static_cast<i64>(static_cast<i32>(r)) - static_cast<i32>(l) + 1;
    const i64 alto = static_cast<i64>(static_cast<i32>(f)) - static_cast<i32>(t) + 1;
    *w = ancho > 0 && ancho <= UINT32_MAX ? static_cast<u32>(ancho) : 0;
    *h = alto > 0 && alto <= UINT32_MAX ? static_cast<u32>(alto) : 0;
    return true;
}

void decodifica(imagen_t* imagen)
{
    imagen->ancho = imagen->alto = 0;
    if (imagen->bytes == nullptr || imagen->bytes->tam == 0)
        return;
    const Bytes b{imagen->bytes->buffer, imagen->bytes->tam};
    u32 w = 0, h = 0;
    bool ok = false;
    switch (imagen->tipo) {
    case IMAGEN_BMP: ok = dimension_bmp(b, &w, &h); break;
    case IMAGEN_JPEG: ok = dimension_jpeg(b, &w, &h); break;
    case IMAGEN_PNG: ok = dimension_png(b, &w, &h); break;
    case IMAGEN_GIF: ok = dimension_gif(b, &w, &h); break;
    case IMAGEN_ICO: ok = dimension_ico(b, &w, &h); break;
    case IMAGEN_TIFF: ok = dimension_tiff(b, &w, &h); break;
    case IMAGEN_EMF: ok = dimension_emf(b, &w, &h); break;
    default: break;
    }
    if (ok) {
        imagen->ancho = w;
        imagen->alto = h;
    }
}

imagen_t* nueva_imagen(fichmem* bytes, u32 tipo)
{
    if (tipo > IMAGEN_EMF)
        error_interno("tipo <= IMAGEN_EMF", ETIQUETA_MODULO, __LINE__, 0);
    auto* imagen = new imagen_t{tipo, bytes, 0, 0};
    decodifica(imagen);
    return imagen;
}

bool hay_imagen(const imagen_t* imagen, int linea)
{
    if (imagen != nullptr)
        return true;
    error_interno("(imagen) != NULL", ETIQUETA_MODULO, linea, 0);
    return false;
}

// A white 1 x 1 BMP, 24 bits per pixel: 14 + 40 header bytes and one padded row.
const u8 kBmpBlanco[58] = {'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1,
                           0, 24, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0x13, 0x0b, 0, 0, 0x13, 0x0b, 0, 0, 0, 0, 0, 0, 0, 0,
                           0, 0, 0xff, 0xff, 0xff, 0};

void anade_be32(std::vector<u8>& v, u32 x)
{
    v.push_back(static_cast<u8>(x >> 24));
    v.push_back(static_cast<u8>(x >> 16));
    v.push_back(static_cast<u8>(x >> 8));
    v.push_back(static_cast<u8>(x));
}

void anade_trozo(std::vector<u8>& png, const char* tipo, const std::vector<u8>& datos)
{
    anade_be32(png, static_cast<u32>(datos.size()));
    const size_t inicio = png.size();
    png.insert(png.end(), tipo, tipo + 4);
    png.insert(png.end(), datos.begin(), datos.end());
    anade_be32(png, static_cast<u32>(crc32(0L, png.data() + inicio, static_cast<uInt>(png.size() - inicio))));
}

// The RGB pixels of an uncompressed 24- or 32-bit BMP, scaled to fit, as a
// PNG; false when the bytes are no such BMP.
bool bmp_a_png(const Bytes& b, u32 ancho_max, u32 alto_max, u32 ppp, std::vector<u8>* png)
{
    u32 cabecera, desplazamiento, w_crudo, h_crudo, planos_bits, compresion;
    if (!b.empieza(0, "BM") || !b.le32(10, &desplazamiento) || !b.le32(14, &cabecera) || cabecera < 40 ||
        !b.le32(18, &w_crudo) || !b.le32(22, &h_crudo) || !b.le16(28, &planos_bits) || !b.le32(30, &compresion))
        return false;
    const u32 bits = planos_bits;
    const u32 w = valor_absoluto(w_crudo), h = valor_absoluto(h_crudo);
    const bool de_abajo_arriba = static_cast<i32>(h_crudo) > 0;
    if ((bits != 24 && bits != 32) || compresion != 0 || w == 0 || h == 0)
        return false;
    const u64 fila = (static_cast<u64>(bits) * w + 31) / 32 * 4;
    if (desplazamiento > b.n || fila * h > b.n - desplazamiento)
        return false;
    const double escala = std::min({1.0, ancho_max / static_cast<double>(w), alto_max / static_cast<double>(h)});
    const u32 nw = std::max<u32>(1, static_cast<u32>(std::floor(w * escala)));
    const u32 nh = std::max<u32>(1, static_cast<u32>(std::floor(h * escala)));
    std::vector<u8> crudo;
    crudo.reserve(static_cast<size_t>(nh) * (1 + 3 * static_cast<size_t>(nw)));
    for (u32 y = 0; y < nh; ++y) {
        crudo.push_back(0);  // filter: none
        const u64 fy = static_cast<u64>(y) * h / nh;
        const u64 origen_y = de_abajo_arriba ? h - 1 - fy : fy;
        const u8* linea = b.p + desplazamiento + origen_y * fila;
        for (u32 x = 0; x < nw; ++x) {
            const u8* px = linea + static_cast<u64>(x) * w / nw * (bits / 8);
            crudo.push_back(px[2]);
            crudo.push_back(px[1]);
            crudo.push_back(px[0]);
        }
    }
    uLongf tam = compressBound(static_cast<uLong>(crudo.size()));
    std::vector<u8> comprimido(tam);
    if (compress2(comprimido.data(), &tam, crudo.data(), static_cast<uLong>(crudo.size()), 9) != Z_OK)
        return false;
    comprimido.resize(tam);
    png->assign({0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'});
    std::vector<u8> ihdr;
    anade_be32(ihdr, nw);
    anade_be32(ihdr, nh);
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, deflate, no filter, no interlace
    anade_trozo(*png, "IHDR", ihdr);
    if (ppp != 0) {
        std::vector<u8> phys;
        const u32 por_metro = static_cast<u32>(std::lround(ppp / 0.0254));
        anade_be32(phys, por_metro);
        anade_be32(phys, por_metro);
        phys.push_back(1);  // unit: metre
        anade_trozo(*png, "pHYs", phys);
    }
    anade_trozo(*png, "IDAT", comprimido);
    anade_trozo(*png, "IEND", {});
    return true;
}

}  // namespace

extern "C" {

imagen_t* imagen_construye(fichmem** fichmem_pp, u32 tipo)
{
    if (fichmem_pp == nullptr || *fichmem_pp == nullptr) {
        error_interno(fichmem_pp == nullptr ? "(fichmem) != NULL" : "(*fichmem) != NULL", ETIQUETA_MODULO, __LINE__,
                      0);
        return imagen_dame_imagen_erronea();
    }
    fichmem* bytes = *fichmem_pp;
    *fichmem_pp = nullptr;
    return nueva_imagen(bytes, tipo);
}

imagen_t* imagen_carga_imagen_desde_memoria(const fichmem* bytes, u32 tipo)
{
    if (bytes == nullptr) {
        error_interno("(fichmem) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return imagen_dame_imagen_erronea();
    }
    return nueva_imagen(fichmem_copia(bytes), tipo);
}

imagen_t* imagen_copia(const imagen_t* imagen)
{
    if (!hay_imagen(imagen, __LINE__))
        return nullptr;
    return new imagen_t{imagen->tipo, fichmem_copia(imagen->bytes), imagen->ancho, imagen->alto};
}

void imagen_destruye(imagen_t** imagen)
{
    if (imagen == nullptr || *imagen == nullptr)
        return;
    fichmem_destruye(&(*imagen)->bytes);
    delete *imagen;
    *imagen = nullptr;
}

u32 imagen_get_tipo(const imagen_t* imagen)
{
    return hay_imagen(imagen, __LINE__) ? imagen->tipo : 0;
}

const fichmem* imagen_dameFichMem(const imagen_t* imagen)
{
    return hay_imagen(imagen, __LINE__) ? imagen->bytes : nullptr;
}

void imagen_getDimension(const imagen_t* imagen, u32* ancho_opc, u32* alto_opc)
{
    const bool hay = hay_imagen(imagen, __LINE__);
    if (ancho_opc != nullptr)
        *ancho_opc = hay ? imagen->ancho : 0;
    if (alto_opc != nullptr)
        *alto_opc = hay ? imagen->alto : 0;
}

imagen_t* imagen_dame_imagen_erronea(void)
{
    return nueva_imagen(fichmem_crea(nullptr, 0), IMAGEN_BMP);
}

imagen_t* imagen_dame_imagen_blanco(void)
{
    return nueva_imagen(fichmem_crea(kBmpBlanco, sizeof kBmpBlanco), IMAGEN_BMP);
}

bool_t imagen_prepara_imagen_para_web(const imagen_t* imagen, imagen_t** preparada, u32 ancho_max, u32 alto_max,
                                      u32 ppp, u32 opciones)
{
    (void)opciones;
    if (!hay_imagen(imagen, __LINE__))
        return FALSO;
    if (preparada == nullptr) {
        error_interno("(preparada) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return FALSO;
    }
    if (imagen->tipo != IMAGEN_BMP || imagen->bytes == nullptr)
        return FALSO;
    std::vector<u8> png;
    if (!bmp_a_png(Bytes{imagen->bytes->buffer, imagen->bytes->tam}, ancho_max, alto_max, ppp, &png))
        return FALSO;
    *preparada = nueva_imagen(fichmem_crea(png.data(), static_cast<u32>(png.size())), IMAGEN_PNG);
    return CIERTO;
}

}  // extern "C"

/* ==== Drawing context and enhanced metafiles (datgraf_, dgrafwin_, cnvresol_) ==== */
#include <cmath>
#include <cstring>

#include "ravoio.h"

namespace {

// Record types and constants of the enhanced-metafile format.
constexpr u32 kEmrHeader = 1, kEmrEof = 14, kEmrSetBkMode = 18, kEmrSetTextAlign = 22, kEmrSetTextColor = 24,
              kEmrMoveToEx = 27, kEmrIntersectClipRect = 30, kEmrSelectObject = 37, kEmrCreatePen = 38,
              kEmrCreateBrushIndirect = 39, kEmrDeleteObject = 40, kEmrEllipse = 42, kEmrLineTo = 54,
              kEmrExtCreateFontIndirectW = 82, kEmrExtTextOutW = 84;
constexpr u32 kFirmaEmf = 0x464D4520u;  // " EMF"
constexpr u32 kPpp = 96;
constexpr u32 kTransparente = 1;

struct Matriz {
    double ex = 1.0, ey = 1.0, dx = 0.0, dy = 0.0;  // device = d + e * local
};

void i_pon_u32(std::vector<u8>& b, u32 v)
{
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<u8>(v >> (8 * i)));
}
void i_pon_i32(std::vector<u8>& b, i32 v) { i_pon_u32(b, static_cast<u32>(v)); }
void i_pon_f32(std::vector<u8>& b, float f)
{
    u32 v;
    std::memcpy(&v, &f, 4);
    i_pon_u32(b, v);
}

i32 i_redondea(double v)
{
    if (!(v == v)) return 0;
    if (v > 2147483647.0) return 2147483647;
    if (v < -2147483648.0) return static_cast<i32>(-2147483647 - 1);
    return static_cast<i32>(std::lround(v));
}

}  // namespace

struct font_t {
    std::u16string nombre;
    u32 alto;
    u32 objeto;  // its handle index in the metafile
};

struct HENHMETAFILE__ {
    std::vector<u8> bytes;
};

struct datgraf_t {
    std::vector<u8> registros;  // the records after the header
    u32 num_registros = 0;
    u32 max_objetos = 1;        // index 0 is reserved
    std::vector<u32> libres;    // object indices free for reuse
    i32 clip[4] = {0, 0, 0, 0};
    i32 limites[4] = {0, 0, -1, -1};  // bounds of what was drawn (empty while right < left)
    Matriz matriz;
    std::vector<Matriz> pila;
    u32 tinta = 0, fondo = 0;
    u16 ancho_pluma = 1;
};

namespace {

u32 i_nuevo_objeto(datgraf_t* dg)
{
    if (!dg->libres.empty()) {
        u32 ind = dg->libres.back();
        dg->libres.pop_back();
        return ind;
    }
    return dg->max_objetos++;
}

void i_registro(datgraf_t* dg, u32 tipo, const std::vector<u8>& datos)
{
    i_pon_u32(dg->registros, tipo);
    i_pon_u32(dg->registros, static_cast<u32>(8 + datos.size()));
    dg->registros.insert(dg->registros.end(), datos.begin(), datos.end());
    dg->num_registros++;
}

void i_registro_u32(datgraf_t* dg, u32 tipo, u32 valor)
{
    std::vector<u8> d;
    i_pon_u32(d, valor);
    i_registro(dg, tipo, d);
}

void i_amplia_limites(datgraf_t* dg, i32 x1, i32 y1, i32 x2, i32 y2)
{
    i32 l = std::max(std::min(x1, x2), dg->clip[0]), t = std::max(std::min(y1, y2), dg->clip[1]);
    i32 r = std::min(std::max(x1, x2), dg->clip[2]), b = std::min(std::max(y1, y2), dg->clip[3]);
    if (r < l || b < t) return;
    if (dg->limites[2] < dg->limites[0]) {
        dg->limites[0] = l, dg->limites[1] = t, dg->limites[2] = r, dg->limites[3] = b;
        return;
    }
    dg->limites[0] = std::min(dg->limites[0], l), dg->limites[1] = std::min(dg->limites[1], t);
    dg->limites[2] = std::max(dg->limites[2], r), dg->limites[3] = std::max(dg->limites[3], b);
}

// A LOGFONTW (92 bytes) of that height and average width (0: the face's own).
void i_pon_logfont(std::vector<u8>& d, const std::u16string& nombre, i32 alto, i32 ancho)
{
    i_pon_i32(d, -alto);  // negative: character height, not cell height
    i_pon_i32(d, ancho);
    i_pon_i32(d, 0);
    i_pon_i32(d, 0);
    i_pon_i32(d, 400);  // normal weight
    for (int i = 0; i < 8; ++i) d.push_back(i == 3 ? 1 : 0);  // DEFAULT_CHARSET
    for (size_t i = 0; i < 32; ++i) {
        char16_t c = i < 31 && i < nombre.size() ? nombre[i] : u'\0';
        d.push_back(static_cast<u8>(c & 0xFF));
        d.push_back(static_cast<u8>(c >> 8));
    }
}

u32 i_crea_font_emf(datgraf_t* dg, const std::u16string& nombre, i32 alto, i32 ancho)
{
    u32 ind = i_nuevo_objeto(dg);
    std::vector<u8> d;
    i_pon_u32(d, ind);
    i_pon_logfont(d, nombre, alto, ancho);
    i_registro(dg, kEmrExtCreateFontIndirectW, d);
    return ind;
}

// Stock objects selected before one of ours is deleted, so no live selection is deleted.
constexpr u32 kStockBrochaBlanca = 0x80000000u, kStockPlumaNegra = 0x80000007u, kStockFontSistema = 0x8000000Du;

void i_borra_objeto(datgraf_t* dg, u32 ind, u32 stock)
{
    i_registro_u32(dg, kEmrSelectObject, stock);
    i_registro_u32(dg, kEmrDeleteObject, ind);
    dg->libres.push_back(ind);
}

u32 i_ancho_texto(const font_t* font, const char16_t* texto)
{
    u32 n = 0;
    while (texto[n] != u'\0') n++;
    return n * ((font->alto + 1) / 2);
}

void i_pon_rect(std::vector<u8>& d, const i32* r)
{
    for (int i = 0; i < 4; ++i) i_pon_i32(d, r[i]);
}

}  // namespace

extern "C" {

datgraf_t* dgrafwin_abreEnhMetaFile_con_rectangulo_cliping(i32 x1, i32 y1, i32 x2, i32 y2)
{
    datgraf_t* dg = new datgraf_t;
    dg->clip[0] = std::min(x1, x2), dg->clip[1] = std::min(y1, y2);
    dg->clip[2] = std::max(x1, x2), dg->clip[3] = std::max(y1, y2);
    i_registro_u32(dg, kEmrSetBkMode, kTransparente);
    i_registro_u32(dg, kEmrSetTextAlign, 0);  // TA_LEFT | TA_TOP
    std::vector<u8> d;
    i_pon_rect(d, dg->clip);
    i_registro(dg, kEmrIntersectClipRect, d);
    return dg;
}

HENHMETAFILE dgrafwin_cierraEnhMetaFile(datgraf_t** datgraf)
{
    if (!RV_COMPRUEBA_TEXTO(datgraf != nullptr && *datgraf != nullptr, "(datgraf) != NULL")) return nullptr;
    datgraf_t* dg = *datgraf;
    std::vector<u8> eof;
    i_pon_u32(eof, 0);   // no palette
    i_pon_u32(eof, 16);  // offset of the (empty) palette
    i_pon_u32(eof, 20);  // size of this record
    i_registro(dg, kEmrEof, eof);

    const u32 tam_cabecera = 88;
    i32 lim[4];
    if (dg->limites[2] < dg->limites[0]) {
        lim[0] = lim[1] = 0, lim[2] = lim[3] = -1;  // nothing drawn
    } else {
        std::memcpy(lim, dg->limites, sizeof lim);
    }
    auto centesimas = [](i32 px) { return i_redondea(px * 2540.0 / kPpp); };
    HENHMETAFILE mf = new HENHMETAFILE__;
    std::vector<u8>& b = mf->bytes;
    i_pon_u32(b, kEmrHeader);
    i_pon_u32(b, tam_cabecera);
    i_pon_rect(b, lim);
    i32 marco[4] = {centesimas(dg->clip[0]), centesimas(dg->clip[1]), centesimas(dg->clip[2]),
                    centesimas(dg->clip[3])};
    i_pon_rect(b, marco);
    i_pon_u32(b, kFirmaEmf);
    i_pon_u32(b, 0x10000);
    i_pon_u32(b, static_cast<u32>(tam_cabecera + dg->registros.size()));
    i_pon_u32(b, dg->num_registros + 1);
    b.push_back(static_cast<u8>(dg->max_objetos & 0xFF));
    b.push_back(static_cast<u8>((dg->max_objetos >> 8) & 0xFF));
    b.push_back(0), b.push_back(0);
    i_pon_u32(b, 0);  // no description
    i_pon_u32(b, 0);
    i_pon_u32(b, 0);  // no palette
    i_pon_i32(b, 1920), i_pon_i32(b, 1080);  // reference device in pixels
    i_pon_i32(b, 508), i_pon_i32(b, 286);    // and in millimetres (96 ppp)
    b.insert(b.end(), dg->registros.begin(), dg->registros.end());
    delete dg;
    *datgraf = nullptr;
    return mf;
}

u32 datgraf_resolucion_ppp(const datgraf_t* datgraf)
{
    RV_COMPRUEBA_TEXTO(datgraf != nullptr, "(datgraf) != NULL");
    return kPpp;
}

u32 cnvresol_convierte_puntos_a_pixels(u32 puntos, u32 ppp)
{
    return static_cast<u32>((static_cast<u64>(puntos) * ppp + 36) / 72);
}

font_t* datgraf_creaFont(datgraf_t* datgraf, const char* nombre, u32 alto_pixels)
{
    if (!RV_COMPRUEBA_TEXTO(datgraf != nullptr, "(datgraf) != NULL")) return nullptr;
    if (!RV_COMPRUEBA_TEXTO(nombre != nullptr, "(nombre) != NULL")) return nullptr;
    font_t* f = new font_t;
    for (const char* p = nombre; *p != '\0'; ++p) f->nombre.push_back(static_cast<char16_t>(static_cast<u8>(*p)));
    f->alto = alto_pixels;
    f->objeto = i_crea_font_emf(datgraf, f->nombre, static_cast<i32>(std::min<u32>(alto_pixels, 1000000)), 0);
    return f;
}

void datgraf_destruyeFont(datgraf_t* datgraf, font_t** font)
{
    if (!RV_COMPRUEBA_TEXTO(font != nullptr, "(font) != NULL") || *font == nullptr) return;
    if (datgraf != nullptr) i_borra_objeto(datgraf, (*font)->objeto, kStockFontSistema);
    delete *font;
    *font = nullptr;
}

void datgraf_tamanyoTextoConFontW(datgraf_t* datgraf, const font_t* font, const char16_t* texto, u32* ancho,
                                  u32* alto)
{
    u32 w = 0, h = 0;
    if (RV_COMPRUEBA_TEXTO(datgraf != nullptr, "(datgraf) != NULL") &&
        RV_COMPRUEBA_TEXTO(font != nullptr, "(font) != NULL") &&
        RV_COMPRUEBA_TEXTO(texto != nullptr, "(texto) != NULL")) {
        w = i_ancho_texto(font, texto);
        h = font->alto;
    }
    if (ancho != nullptr) *ancho = w;
    if (alto != nullptr) *alto = h;
}

void datgraf_dibujaTextoConFontW(datgraf_t* datgraf, const font_t* font, double x, double y,
                                 const char16_t* texto)
{
    if (!RV_COMPRUEBA_TEXTO(datgraf != nullptr, "(datgraf) != NULL") ||
        !RV_COMPRUEBA_TEXTO(font != nullptr, "(font) != NULL") ||
        !RV_COMPRUEBA_TEXTO(texto != nullptr, "(texto) != NULL"))
        return;
    u32 n = 0;
    while (texto[n] != u'\0') n++;
    if (n == 0) return;
    const Matriz& m = datgraf->matriz;
    // The scale goes into a font of its own for this text: height and average width.
    i32 alto = i_redondea(font->alto * std::fabs(m.ey));
    i32 ancho = i_redondea((font->alto + 1) / 2 * std::fabs(m.ex));
    bool propia = alto != static_cast<i32>(font->alto) || ancho != static_cast<i32>((font->alto + 1) / 2);
    u32 obj = propia ? i_crea_font_emf(datgraf, font->nombre, alto, ancho) : font->objeto;
    i_registro_u32(datgraf, kEmrSelectObject, obj);
    i_registro_u32(datgraf, kEmrSetTextColor, datgraf->tinta);

    i32 px = i_redondea(m.dx + m.ex * x), py = i_redondea(m.dy + m.ey * y);
    i32 paso = i_redondea((font->alto + 1) / 2 * m.ex);
    i32 caja[4] = {px, py, i_redondea(px + static_cast<double>(paso) * n), py + alto};
    std::vector<u8> d;
    i_pon_rect(d, caja);
    i_pon_u32(d, 1);  // GM_COMPATIBLE
    i_pon_f32(d, 0.0f), i_pon_f32(d, 0.0f);
    i_pon_i32(d, px), i_pon_i32(d, py);
    i_pon_u32(d, n);
    u32 tam_texto = (2 * n + 3) / 4 * 4;
    i_pon_u32(d, 76);  // the string follows this fixed part
    i_pon_u32(d, 0);   // no options
    i32 vacio[4] = {0, 0, -1, -1};
    i_pon_rect(d, vacio);
    i_pon_u32(d, 76 + tam_texto);
    for (u32 i = 0; i < n; ++i) d.push_back(static_cast<u8>(texto[i] & 0xFF)), d.push_back(static_cast<u8>(texto[i] >> 8));
    while (d.size() < 68 + tam_texto) d.push_back(0);
    for (u32 i = 0; i < n; ++i) i_pon_i32(d, paso);
    i_registro(datgraf, kEmrExtTextOutW, d);
    i_amplia_limites(datgraf, caja[0], caja[1], caja[2], caja[3]);
    if (propia) i_borra_objeto(datgraf, obj, kStockFontSistema);
}

void datgraf_pushMatriz(datgraf_t* datgraf)
{
    if (RV_COMPRUEBA_TEXTO(datgraf != nullptr, "(datgraf) != NULL")) datgraf->pila.push_back(datgraf->matriz);
}

void datgraf_popMatriz(datgraf_t* datgraf)
{
    if (!RV_COMPRUEBA_TEXTO(datgraf != nullptr, "(datgraf) != NULL")) return;
    if (!RV_COMPRUEBA_TEXTO(!datgraf->pila.empty(), "pila de matrices no vacia")) return;
    datgraf->matriz = datgraf->pila.back();
    datgraf->pila.pop_back();
}

void datgraf_setDesplazamiento(datgraf_t* datgraf, double dx, double dy)
{
    if (!RV_COMPRUEBA_TEXTO(datgraf != nullptr, "(datgraf) != NULL")) return;
    datgraf->matriz.dx += datgraf->matriz.ex * dx;
    datgraf->matriz.dy += datgraf->matriz.ey * dy;
}

void datgraf_setEscala(datgraf_t* datgraf, double sx, double sy)
{
    if (!RV_COMPRUEBA_TEXTO(datgraf != nullptr, "(datgraf) != NULL")) return;
    datgraf->matriz.ex *= sx;
    datgraf->matriz.ey *= sy;
}

void datgraf_setAnchoPlumaPixels(datgraf_t* datgraf, u16 ancho)
{
    if (RV_COMPRUEBA_TEXTO(datgraf != nullptr, "(datgraf) != NULL")) datgraf->ancho_pluma = ancho;
}

void datgraf_setTintaRGB(datgraf_t* datgraf, u32 color)
{
    if (RV_COMPRUEBA_TEXTO(datgraf != nullptr, "(datgraf) != NULL")) datgraf->tinta = color;
}

void datgraf_setFondoRGB(datgraf_t* datgraf, u32 color)
{
    if (RV_COMPRUEBA_TEXTO(datgraf != nullptr, "(datgraf) != NULL")) datgraf->fondo = color;
}

static u32 i_crea_pluma(datgraf_t* dg)
{
    u32 ind = i_nuevo_objeto(dg);
    std::vector<u8> d;
    i_pon_u32(d, ind);
    i_pon_u32(d, 0);  // PS_SOLID
    i_pon_i32(d, dg->ancho_pluma), i_pon_i32(d, 0);
    i_pon_u32(d, dg->tinta);
    i_registro(dg, kEmrCreatePen, d);
    i_registro_u32(dg, kEmrSelectObject, ind);
    return ind;
}

void datgraf_dibujaLinea(datgraf_t* datgraf, i32 x1, i32 y1, i32 x2, i32 y2)
{
    if (!RV_COMPRUEBA_TEXTO(datgraf != nullptr, "(datgraf) != NULL")) return;
    const Matriz& m = datgraf->matriz;
    i32 ax = i_redondea(m.dx + m.ex * x1), ay = i_redondea(m.dy + m.ey * y1);
    i32 bx = i_redondea(m.dx + m.ex * x2), by = i_redondea(m.dy + m.ey * y2);
    u32 pluma = i_crea_pluma(datgraf);
    std::vector<u8> d;
    i_pon_i32(d, ax), i_pon_i32(d, ay);
    i_registro(datgraf, kEmrMoveToEx, d);
    d.clear();
    i_pon_i32(d, bx), i_pon_i32(d, by);
    i_registro(datgraf, kEmrLineTo, d);
    i_borra_objeto(datgraf, pluma, kStockPlumaNegra);
    i_amplia_limites(datgraf, ax, ay, bx, by);
}

void datgraf_dibujaCirculo(datgraf_t* datgraf, i32 x, i32 y, i32 radio, bool_t relleno)
{
    if (!RV_COMPRUEBA_TEXTO(datgraf != nullptr, "(datgraf) != NULL")) return;
    const Matriz& m = datgraf->matriz;
    double cx = m.dx + m.ex * x, cy = m.dy + m.ey * y;
    double rx = std::fabs(m.ex * radio), ry = std::fabs(m.ey * radio);
    i32 caja[4] = {i_redondea(cx - rx), i_redondea(cy - ry), i_redondea(cx + rx), i_redondea(cy + ry)};
    u32 pluma = i_crea_pluma(datgraf);
    u32 brocha = i_nuevo_objeto(datgraf);
    std::vector<u8> d;
    i_pon_u32(d, brocha);
    i_pon_u32(d, relleno != FALSO ? 0 : 1);  // BS_SOLID or BS_NULL
    i_pon_u32(d, datgraf->fondo);
    i_pon_u32(d, 0);
    i_registro(datgraf, kEmrCreateBrushIndirect, d);
    i_registro_u32(datgraf, kEmrSelectObject, brocha);
    d.clear();
    i_pon_rect(d, caja);
    i_registro(datgraf, kEmrEllipse, d);
    i_borra_objeto(datgraf, brocha, kStockBrochaBlanca);
    i_borra_objeto(datgraf, pluma, kStockPlumaNegra);
    i_amplia_limites(datgraf, caja[0], caja[1], caja[2], caja[3]);
}

u32 GetEnhMetaFileBits(HENHMETAFILE metafile, u32 tam, u8* buffer_opc)
{
    if (!RV_COMPRUEBA_TEXTO(metafile != nullptr, "(metafile) != NULL")) return 0;
    u32 total = static_cast<u32>(metafile->bytes.size());
    if (buffer_opc != nullptr) std::memcpy(buffer_opc, metafile->bytes.data(), std::min(tam, total));
    return total;
}

bool_t dgrafwin_grabaEnhMetaFile_u(HENHMETAFILE metafile, const char16_t* ruta)
{
    if (!RV_COMPRUEBA_TEXTO(metafile != nullptr, "(metafile) != NULL") ||
        !RV_COMPRUEBA_TEXTO(ruta != nullptr, "(ruta) != NULL"))
        return FALSO;
    FILE* f = f_lc_fopen_u(ruta, u"wb", ETIQUETA_MODULO, __LINE__);
    if (f == nullptr) return FALSO;
    size_t escritos = std::fwrite(metafile->bytes.data(), 1, metafile->bytes.size(), f);
    bool ok = lc_fclose(f) == 0 && escritos == metafile->bytes.size();
    return ok ? CIERTO : FALSO;
}

i32 DeleteEnhMetaFile(HENHMETAFILE metafile)
{
    if (metafile == nullptr) return 0;
    delete metafile;
    return 1;
}

}  // extern "C"

// ==== Images from resources (imagen_nousar_carga_recurso) ====

namespace {

std::u16string g_ultima_clave_recurso;
bool g_hay_clave_recurso = false;

}  // namespace

extern "C" {

imagen_t* imagen_nousar_carga_recurso(imagen_proveedor_recurso_t proveedor, u32 /*opciones*/, const char* etiqueta,
                                      int linea, const char16_t* clave)
{
    const char* tag = etiqueta != nullptr ? etiqueta : ETIQUETA_MODULO;
    if (proveedor == nullptr || clave == nullptr) {
        error_interno(proveedor == nullptr ? "(proveedor) != NULL" : "(clave) != NULL", tag, linea, 0);
        return imagen_dame_imagen_erronea();
    }
    imagen_peticion_recurso_t peticion = {0, nullptr};
    proveedor(&peticion);
    const imagen_recurso_t* recurso = peticion.recurso;
    if (recurso == nullptr || recurso->bytes == nullptr || recurso->num_bytes == 0 ||
        recurso->num_bytes > UINT32_MAX) {
        error_interno("(peticion.recurso) != NULL", tag, linea, 0);
        return imagen_dame_imagen_erronea();
    }
    g_ultima_clave_recurso = clave;
    g_hay_clave_recurso = true;
    return nueva_imagen(fichmem_crea(recurso->bytes, static_cast<u32>(recurso->num_bytes)), IMAGEN_ICO);
}

const char16_t* imagen_ultima_clave_recurso(void)
{
    return g_hay_clave_recurso ? g_ultima_clave_recurso.c_str() : nullptr;
}

}  // extern "C"
