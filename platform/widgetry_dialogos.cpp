// Component library: dialogs, how they open and close, and the launchers over them.
#include <string>
#include <vector>

#include "ravostr.h"
#include "rvassert.h"
#include "wideconv.h"
#include "widgetry_int.h"

// Opens, drives and closes dialogs, and holds the helpers for the Ext record that components
// share. dialogo_abrir marks the dialog open and hands control to the installed driver, or to the
// terminal one; buttons, escape or the window frame then end in dialogo_cierra, which sets the
// result. Accepting first asks the vetoes and then writes edited texts back, while cancelling
// skips both. The launchers wrap the whole life of a dialog: create, take the panel, open,
// destroy. A dialog must be closed before it can be destroyed, and it owns its panels and window
// receptors.
#define ETIQUETA_MODULO "widgetry"

using namespace widgetry_int;

using widgetry_dlg::Ext;

namespace widgetry_int {

// Creates the record on first use, so c must not be null. The reference stays good until
// libera_ext runs.
Ext& ext_dlg(comp_t* c)
{
    if (c->dlg == nullptr)
        c->dlg = new Ext{};
    return *c->dlg;
}

// The read-only counterpart of ext_dlg: it creates nothing and accepts null, so queries can treat
// a null component and one without a record alike.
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
    // The converter's buffer is released through the wide string layer once its content has been
    // copied. A failed conversion has already become an empty text.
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

// Keeps the narrow and wide texts in step: whichever is given, the other is derived from it. The
// narrow one wins when both are present. A null nombre is reported here before crea_comp sees it.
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
    // Set even when no text was given, so comp_getTexto_u returns the text stored here and does
    // not convert again.
    e.tiene_texto_u = true;
    return c;
}

}  // namespace widgetry_int

namespace {

// One driver serves all dialogs, nested ones included. Null means that dialogo_abrir uses
// conductor_terminal.
dialogo_conductor_t g_conductor = nullptr;
void* g_dato_conductor = nullptr;

}  // namespace

namespace widgetry_int {

// Writes through to the caller's variable when one is bound and to the record's own storage
// otherwise. The change is immediate, and cancelling the dialog does not restore the earlier
// number, unlike edited texts.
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

}  // namespace widgetry_int

namespace {

// Accepting writes the edited texts back; the caller's old text goes through the string layer.
void confirma_textos(dialogo_t* d)
{
    recorre_dialogo(d, [](comp_t* c) {
        if (c->tipo != COMP_EDIT_TEXTO || c->dlg == nullptr)
            return;
        Ext& e = *c->dlg;
        if (e.texto8 != nullptr) {
            // The caller's pointer must hold a string from the string layer, because the old text
            // is released here. The caller then owns the new copy. The address in texto8 stays the
            // same; only the pointer stored there changes.
            ravostr_destruye(e.texto8);
            *e.texto8 = cad_copia_cadena(ansi_de_u16(e.editado).c_str());
        } else if (e.texto16 != nullptr) {
            widestr_nousar_destruye(e.texto16, ETIQUETA_MODULO, __LINE__);
            *e.texto16 = widestr_nousar_copia(e.editado.c_str(), ETIQUETA_MODULO, __LINE__);
        }
    });
}

// Calls the receptors registered for one event type across the whole dialog and stops as soon as
// one of them closes it.
void lanza_receptores_comp(dialogo_t* d, u32 tipo)
{
    // The components are gathered first so that receptors run outside the traversal of the tree.
    std::vector<comp_t*> con;
    recorre_dialogo(d, [&](comp_t* c) {
        if (c->dlg != nullptr && !c->dlg->receptores_comp.empty())
            con.push_back(c);
    });
    for (comp_t* c : con) {
        // An index is used instead of an iterator because a receptor may register another one on
        // the same component, which can reallocate the vector.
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
    // Parameter 0 is the closing kind that dialogo_anadeBotonCierre_u packed for this button.
    // Anything but DIALOGO_ACEPTADO closes as cancelled.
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
        // Checks and double editors get their stored default back. Other types are left alone even
        // if they carry one.
        if (c->tipo == COMP_CHECK)
            pon_valor16(*c->dlg, c->dlg->defecto != 0.0 ? 1 : 0);
        else if (c->tipo == COMP_EDIT_DOUBLE)
            editdoub_setNumero(c->editor, c->dlg->defecto);
    });
}

}  // namespace

namespace {

// Closes as cancelled what the driver left open (the user walked away).
void cierra_sin_eleccion(dialogo_t* d)
{
    // Goes through the window route first so that the receptors are heard. One of them may close
    // the dialog itself, even as accepted, and that result then stands.
    if (d->abierto)
        dialogo_cierraVentana(d);
    // Last resort, so that dialogo_abrir returns with the dialog closed, as dialogo_destruye
    // demands.
    if (d->abierto) {
        d->cierre = DIALOGO_CANCELADO;
        d->abierto = false;
    }
}

}  // namespace

namespace widgetry_int {

// Climbs to the topmost parent, since only the two root panels of a dialog, content and buttons,
// are given the pointer to it. A component not yet hung from either gives null.
dialogo_t* dialogo_de(const comp_t* c)
{
    while (c != nullptr && c->padre != nullptr)
        c = c->padre;
    return c != nullptr && c->dlg != nullptr ? c->dlg->dialogo : nullptr;
}

}  // namespace widgetry_int

namespace {

// Runs a dialog from creation to destruction and returns 1 only if it was accepted. The panel
// passes to the dialog and is destroyed with it, so the caller must take any results from the
// bound variables.
u16 lanza(const char* nombre, dialogo_t* padre, const char16_t* titulo, panel_t* panel,
          const std::vector<std::pair<const char16_t*, dialogo_cierre_t>>& botones, bool defectos)
{
    dialogo_t* d = dialogo_crea_u(nombre, padre, titulo, 0);
    dialogo_setPanel(d, panel);
    // The defaults button is added before the closing ones and does not close the dialog.
    if (defectos) {
        comp_t* b = boton_crea_u("defecto", u"Por defecto", FALSO);
        comp_anadeReceptorAccion(b, rcpaccion_creaConDato(accion_defectos, nullptr));
        panel_anade(d->botones, b);
    }
    u32 i = 0;
    for (const auto& [texto, cierre] : botones) {
        // Names depend on how many closing buttons there are: an accept and cancel pair gives
        // "aceptar" and "cancelar", a single button gives "cerrar", and otherwise they are
        // numbered from "boton1". The defaults button does not count here.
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
    // Parameter 0 is the address of the launcher's answer and parameter 1 the value of this
    // button, in the order in which dlgokcan_lanza3Botones_u packs them.
    auto* b = static_cast<bloque_parametros*>(dato);
    *static_cast<u16*>(ravospy_parametro_puntero(b, 0)) = static_cast<u16>(ravospy_parametro_ulong(b, 1));
    dialogo_t* d = comp_getDialogo(evento_getComp(evento));
    // All three buttons close as accepted, so vetoes are asked and texts are written back even for
    // the button whose answer is 0.
    if (d != nullptr)
        dialogo_cierra(d, 1);
}

}  // namespace

namespace widgetry_dlg {

// Frees what the record owns: the component receptors and the veto's parameter block. The
// default's data pointer and the bound variables belong to others and are left alone. Clearing
// c->dlg makes a second call harmless.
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

// Replaces the driver and hands back the previous pair, so that a caller can put it back
// afterwards. Passing null returns to the terminal driver and drops the data pointer too.
void dialogo_pon_conductor(dialogo_conductor_t conductor, void* dato, dialogo_conductor_t* anterior_out_opc,
                           void** dato_anterior_out_opc)
{
    // The old values must be copied out before the globals are overwritten.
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
    // The button panel exists from the start, so buttons can be added before there is a content
    // panel. Its record points to the dialog, which lets a pressed button find what it must close.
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

// The dialog becomes owner of the panel and destroys the one it had. A panel that already has a
// parent is refused and left untouched, because it belongs to that parent. With a null dialog the
// panel is destroyed, as nobody else would take it. A null panel just removes the current one.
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
    // Setting the same panel again must stop here, or the next step would destroy the panel about
    // to be kept.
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
    // The closing kind is packed as parameter 0, where accion_cierre looks for it. The returned
    // button belongs to the dialog's button panel.
    comp_anadeReceptorAccion(
        b, rcpaccion_creaConDato(accion_cierre, ravospy_parametro(1, static_cast<u32>(4), static_cast<u32>(cierre))));
    panel_anade(dialogo->botones, b);
    return b;
}

// Does not return until the driver does. Opening a dialog that is already open is reported and
// gives DIALOGO_ABIERTO, without disturbing the run in progress.
dialogo_cierre_t dialogo_abrir(dialogo_t* dialogo)
{
    if (!RV_COMPRUEBA_TEXTO(dialogo != nullptr, "(dialogo) != NULL"))
        return DIALOGO_CANCELADO;
    if (dialogo->abierto) {
        error_interno("!dialogo->abierto", ETIQUETA_MODULO, __LINE__, 0);
        return DIALOGO_ABIERTO;
    }
    // Both fields are set before the driver runs: dialogo_cierra refuses a dialog that is not
    // open, and a dialog being reopened must not show its previous result.
    dialogo->abierto = true;
    dialogo->cierre = DIALOGO_ABIERTO;
    if (g_conductor != nullptr)
        g_conductor(dialogo, g_dato_conductor);
    else
        conductor_terminal(dialogo, nullptr);
    cierra_sin_eleccion(dialogo);
    return dialogo->cierre;
}

// FALSO means the dialog was not closed by this call, either because a veto held it or because it
// was not open. Cancelling an open dialog cannot be vetoed.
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
        // Every veto must agree before any text is written, so a refusal leaves the caller's
        // strings as they were. A veto therefore still sees the old text in a bound string; the
        // new one is in the editor. After the first refusal the remaining functions are not
        // called.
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

// Takes the address of the handle and clears it, so a second call does nothing. An open dialog is
// reported and neither it nor the handle is touched. The parent dialog is not affected.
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

// Gives DIALOGO_ABIERTO while the dialog runs and the final result after it closes. A null dialog
// is reported and counts as cancelled.
dialogo_cierre_t dialogo_getCierre(const dialogo_t* dialogo)
{
    return RV_COMPRUEBA_TEXTO(dialogo != nullptr, "(dialogo) != NULL") ? dialogo->cierre : DIALOGO_CANCELADO;
}

// Counts whatever hangs from the button panel, so the options launcher gives 3: defaults, accept
// and cancel.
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
    // The content is searched before the buttons, so a component named "aceptar" in the panel
    // hides the button of that name. The root panel is compared separately, before its contents
    // are searched.
    if (dialogo->panel != nullptr) {
        if (dialogo->panel->comp.nombre == nombre)
            return &dialogo->panel->comp;
        if (comp_t* c = panel_buscaComponente(dialogo->panel, nombre))
            return c;
    }
    return panel_buscaComponente(dialogo->botones, nombre);
}

// Ignored unless the dialog is open and allows escape. Component receptors of type 12 run first,
// but window receptors are not called, unlike in dialogo_cierraVentana.
void dialogo_pulsaEscape(dialogo_t* dialogo)
{
    if (!RV_COMPRUEBA_TEXTO(dialogo != nullptr, "(dialogo) != NULL") || !dialogo->abierto ||
        !dialogo->escape_cancela)
        return;
    lanza_receptores_comp(dialogo, 12);
    // A receptor may already have closed the dialog; its result is kept, and a second closing
    // would be reported as an error.
    if (dialogo->abierto)
        dialogo_cierra(dialogo, 0);
}

// Window receptors go first, then the component receptors of type 12, and only then is the dialog
// cancelled. Any of them can settle the result by closing it earlier. The escape setting plays no
// part here.
void dialogo_cierraVentana(dialogo_t* dialogo)
{
    if (!RV_COMPRUEBA_TEXTO(dialogo != nullptr, "(dialogo) != NULL") || !dialogo->abierto)
        return;
    for (size_t i = 0; i < dialogo->receptores_ventana.size() && dialogo->abierto; ++i) {
        // The event starts at the button panel because that one is always there, so
        // evento_getDialogo works even in a dialog without content.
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
    // The converted title lives in a local that lasts for the whole call. A null title becomes an
    // empty one.
    const std::u16string t = u16_de_ansi(titulo);
    return lanza(nombre, padre_opc, t.c_str(), panel, {{u"Aceptar", DIALOGO_ACEPTADO}, {u"Cancelar", DIALOGO_CANCELADO}},
                 false);
}

u16 dlgokcan_lanzaDialogoAceptado_u(const char* nombre, dialogo_t* padre_opc, const char16_t* titulo, panel_t* panel)
{
    return lanza(nombre, padre_opc, titulo, panel, {{u"Aceptar", DIALOGO_ACEPTADO}, {u"Cancelar", DIALOGO_CANCELADO}},
                 false);
}

// Same as the plain accept and cancel launcher, plus the button that puts the stored defaults
// back.
u16 dlgokcan_lanzaDialogoOpciones_u(const char* nombre, dialogo_t* padre_opc, const char16_t* titulo, panel_t* panel)
{
    return lanza(nombre, padre_opc, titulo, panel, {{u"Aceptar", DIALOGO_ACEPTADO}, {u"Cancelar", DIALOGO_CANCELADO}},
                 true);
}

u16 dlgokcan_lanza_u(const char* nombre, dialogo_t* padre_opc, const char16_t* titulo, panel_t* panel)
{
    // The result is ignored: the answer is 1 however the dialog was closed, including by its
    // frame.
    lanza(nombre, padre_opc, titulo, panel, {{u"Aceptar", DIALOGO_ACEPTADO}}, false);
    return 1;
}

u16 dlgokcan_lanza3Botones_u(const char* nombre, dialogo_t* padre_opc, const char16_t* titulo, panel_t* panel,
                             const char16_t* boton1, const char16_t* boton2, const char16_t* boton3_opc)
{
    // Closing by the frame without pressing a button leaves this 0, the same answer as the second
    // button.
    u16 respuesta = 0;
    dialogo_t* d = dialogo_crea_u(nombre, padre_opc, titulo, 0);
    dialogo_setPanel(d, panel);
    const char16_t* textos[3] = {boton1, boton2, boton3_opc};
    // Answers by position: the first button gives 1, the second 0 and the optional third 2.
    const u32 valores[3] = {1, 0, 2};
    for (u32 i = 0; i < 3; ++i) {
        // A missing third button is normal and skipped in silence, while a missing first or second
        // is reported and then skipped. Names and answers follow the position, so the others keep
        // theirs.
        if (textos[i] == nullptr) {
            if (i < 2)
                error_interno(i == 0 ? "(boton1) != NULL" : "(boton2) != NULL", ETIQUETA_MODULO, __LINE__, 0);
            continue;
        }
        const std::string n = "boton" + std::to_string(i + 1);
        comp_t* b = boton_crea_u(n.c_str(), textos[i], FALSO);
        // The receptor holds the address of a local variable. That is valid because the dialog is
        // opened and destroyed before this function returns.
        comp_anadeReceptorAccion(b, rcpaccion_creaConDato(accion_respuesta,
                                                          ravospy_parametro(2, static_cast<u32>(8), static_cast<void*>(&respuesta),
                                                                            static_cast<u32>(4), valores[i])));
        panel_anade(d->botones, b);
    }
    dialogo_abrir(d);
    dialogo_destruye(&d);
    return respuesta;
}
}  // extern "C"
