// Component library: the headless component tree (panels, layouts, static texts, number editors, action
// receptors and events).
#include <string>
#include <string_view>
#include <vector>

#include "ravostr.h"
#include "rvassert.h"
#include "widgetry_int.h"

// Keeps the component tree in memory: a panel owns its children and its layout, and a component
// owns its receptors and number editor. acoge links child and panel both ways, and the destroy
// functions refuse whatever has a parent, so freeing starts at a root and libera walks down from
// it. A value entered through editdoub_introduce is stored in the bound variable and then
// announced by comp_lanzaAccion to the receptors in order of attachment. Handing over an object
// can release it on failure, so the order of the checks in acoge and acepta_receptor follows who
// owns it.
#define ETIQUETA_MODULO "widgetry"

using namespace widgetry_int;

namespace widgetry_int {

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
    // The extensions go before the component itself, because destroy callbacks run in there and
    // the component's name and text must still exist.
    widgetry_dlg::libera_ext(c);
    widgetry_fch::libera_ext(c);
    if (c->tipo == COMP_PANEL) {
        panel_t* p = c->panel;
        for (comp_t* h : p->hijos)
            libera(h);
        delete p->disposicion;
        delete p;
        // A panel's comp_t is a member of its panel_t, so deleting p has already freed c; going on
        // to delete c would free it twice.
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
    // The walk starts at the panel itself, so adding a panel to itself is caught as well. If A
    // holds B, adding A to B goes from B up to A and returns true.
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
    // Tested before the null panel: a child that has a parent is still listed there, and freeing
    // it below would leave that list with a dead pointer.
    if (hijo->padre != nullptr) {
        error_interno("comp->padre == NULL", ETIQUETA_MODULO, linea, 0);
        return;
    }
    if (panel == nullptr) {
        error_interno("(panel) != NULL", ETIQUETA_MODULO, linea, 0);
        libera(hijo);
        return;
    }
    // The child is a root at this point, so here it is the top of the very tree that holds the
    // panel. It is reported but not freed, since libera would take the panel along.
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
                     bool exige_seleccion)
{
    if (receptor == nullptr) {
        error_interno("(receptor) != NULL", ETIQUETA_MODULO, linea, 0);
        return false;
    }
    // Comes before the owner test, which frees: a receptor already attached belongs to another
    // list, and freeing it here would leave that list with a dead pointer.
    if (receptor->enganchado) {
        error_interno("!receptor->enganchado", ETIQUETA_MODULO, linea, 0);
        return false;
    }
    // A receptor of the wrong kind is turned down before ownership passes, so it stays with the
    // caller.
    if (exige_seleccion && !receptor->de_seleccion) {
        error_interno("receptor_es_de_seleccion", ETIQUETA_MODULO, linea, 0);
        return false;
    }
    if (!hay_dueno) {
        error_interno(cond_dueno, ETIQUETA_MODULO, linea, 0);
        libera_receptor(receptor);
        return false;
    }
    // From here on receptor_destruye refuses it and a second attachment fails, so a single owner
    // frees it.
    receptor->enganchado = true;
    return true;
}

// Depth first, in order of adding, and the first match wins: with children P and x, where P holds
// another x, the one inside P is returned. The panel's own name is not compared.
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

}  // namespace widgetry_int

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

// Ownership passes with the call. With a null panel an unplaced comp is destroyed, so the caller
// must not use it again after that report; one that already has a parent is left as it was.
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

// A name not found gives null without a report. Static texts have an empty name, so an empty
// search text finds the first nameless component.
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
    // The event lives in this stack frame, so a callback must not keep its pointer. comp is read
    // again after each callback, so a callback must not destroy it.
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

// Reports what is missing, then builds the editor anyway; without a caller variable it works on
// propio, starting at 0.0. The starting value is not compared with the range.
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

// Unlike editdoub_introduce, this applies no limits and raises no action: with a range of 0 to 10
// it stores 50 as it is.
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
    // Written as a negated inside test because an ordered comparison with NaN is false: NaN is
    // refused here, where numero < minimo || numero > maximo would let it through.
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
        // The block was handed over with the call, so it is released even though no receptor comes
        // of it.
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
