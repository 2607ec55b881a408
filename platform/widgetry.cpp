// Component library: notices and a headless component tree; each further area gets its own section.
#include "widgetry.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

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

void notifica(dlgavis_tipo_t tipo, dialogo_t* padre, const char* texto, const char16_t* texto_u)
{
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
    if (texto == nullptr) {
        error_interno("(texto) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    notifica(DLGAVIS_AVISO, padre_opc, texto, nullptr);
}

void dlgavis_aviso_u(dialogo_t* padre_opc, const char16_t* texto)
{
    if (texto == nullptr) {
        error_interno("(texto) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    notifica(DLGAVIS_AVISO_U, padre_opc, nullptr, texto);
}

void dlgavis_fallo_u(dialogo_t* padre_opc, const char16_t* texto)
{
    if (texto == nullptr) {
        error_interno("(texto) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    notifica(DLGAVIS_FALLO_U, padre_opc, nullptr, texto);
}

}  // extern "C"

// ==== Panels, layouts and components ====

struct disposicion_t {
    disposicion_tipo_t tipo;
};

struct receptor_t {
    receptor_fnc_t fnc;
    bloque_parametros* dato;
    bool enganchado;  // owned by a component from now on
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
    if (!RV_COMPRUEBA_TEXTO(receptor != nullptr, "(receptor) != NULL"))
        return;
    if (receptor->enganchado) {
        error_interno("!receptor->enganchado", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    if (comp == nullptr) {
        error_interno("(comp) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        libera_receptor(receptor);
        return;
    }
    receptor->enganchado = true;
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
    if (nombre == nullptr)
        error_interno("(nombre) != NULL", ETIQUETA_MODULO, __LINE__, 0);
    if (variable == nullptr)
        error_interno("(variable) != NULL", ETIQUETA_MODULO, __LINE__, 0);
    if (etiqueta == nullptr)
        error_interno("(etiqueta) != NULL", ETIQUETA_MODULO, __LINE__, 0);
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
    if (!RV_COMPRUEBA_TEXTO(comp != nullptr, "(comp) != NULL"))
        return nullptr;
    if (comp->tipo != COMP_EDIT_DOUBLE) {
        error_interno("comp_tipo(comp) == COMP_EDIT_DOUBLE", ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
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
