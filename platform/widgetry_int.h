/* Internals the sources of the component library share, and that the tests reach (not exported). */
#ifndef WIDGETRY_INT_H
#define WIDGETRY_INT_H

#include <istream>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "ravoio.h"
#include "widgetry.h"

/* ==== The component tree (widgetry_componentes.cpp) ==== */

// Dialog components keep their data here (defined below, freed in widgetry_dialogos.cpp).
namespace widgetry_dlg {
struct Ext;
void libera_ext(comp_t* c);
}  // namespace widgetry_dlg

// Deadline and calendar components keep their data here (widgetry_calendario.cpp).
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

/* ==== Dialogs and their components (widgetry_dialogos.cpp, widgetry_controles.cpp) ==== */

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

/* ==== Images (widgetry_imagenes.cpp) ==== */

struct imagen_t {
    u32 tipo;
    fichmem* bytes;
    u32 ancho;
    u32 alto;
};

namespace widgetry_int {

// The component tree (widgetry_componentes.cpp).
disposicion_t* crea_disposicion(disposicion_tipo_t tipo);
void libera_receptor(receptor_t* r);
comp_t* crea_comp(comp_tipo_t tipo, const char* nombre, const char* texto);
void acoge(panel_t* panel, comp_t* hijo, int linea);
void comprueba_editor(const void* nombre, const void* variable, const void* etiqueta, int linea);
bool es_de_tipo(const comp_t* comp, comp_tipo_t tipo, const char* condicion, int linea);
bool acepta_receptor(receptor_t* receptor, bool hay_dueno, const char* cond_dueno, int linea,
                     bool exige_seleccion = false);

// Dialogs and their components (widgetry_dialogos.cpp).
widgetry_dlg::Ext& ext_dlg(comp_t* c);
const widgetry_dlg::Ext* ext_si(const comp_t* c);
std::u16string u16_de_ansi(const char* s);
std::string ansi_de_u16(const std::u16string& s);
std::string utf8_de_u16(const std::u16string& s);
comp_t* crea_comp_u(comp_tipo_t tipo, const char* nombre, const char* texto8, const char16_t* texto_u);
void pon_valor16(widgetry_dlg::Ext& e, u16 v);
u16 valor16(const widgetry_dlg::Ext& e);
void pon_valor32(widgetry_dlg::Ext& e, u32 v);
u32 valor32(const widgetry_dlg::Ext& e);
dialogo_t* dialogo_de(const comp_t* c);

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

// The terminal driver (widgetry_terminal.cpp): it shows the open dialog on the given streams and
// takes one command a line until the dialog closes or the input ends.
void conduce_terminal(dialogo_t* dialogo, std::istream& entrada, std::ostream& salida);
// The same over the process's controlling terminal (/dev/tty), whatever the standard streams are;
// false, with nothing done, when the process has none.
bool conduce_en_terminal(dialogo_t* dialogo);
// The driver of a dialog when the caller set none: the controlling terminal, or, without one, a line
// on standard error naming the dialog, which then closes as cancelled.
void conductor_terminal(dialogo_t* d, void*);

// Images (widgetry_imagenes.cpp): one over the given bytes, which it takes.
imagen_t* nueva_imagen(fichmem* bytes, u32 tipo);

}  // namespace widgetry_int

#endif /* WIDGETRY_INT_H */
