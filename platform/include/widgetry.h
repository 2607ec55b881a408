/* Component library: the dialogs, panels and components of the applications'
 * user interface, headless on this platform.
 *
 * Built so far: the notices and a component tree (panels, layouts, static
 * texts, number editors, action receptors). Each further area (dialogs,
 * further components and receptors, images) goes below a heading of its own. */
#ifndef WIDGETRY_H
#define WIDGETRY_H

#include "ravomem.h"
#include "ravotipos.h"

RV_EXTERN_C_BEGIN

/* ==== Handles ==== */

/* A dialog of the component library; callers hand it as the parent of what they show. */
typedef struct dialogo_t dialogo_t;

/* ==== Notices (dlgavis_) ====
 * A notice shows a text modally over its parent dialog and returns when it is
 * closed. Here it goes to the current sink: by default one line on standard
 * error ("aviso: TEXT" or "fallo: TEXT", in UTF-8); tests install a capturing
 * sink. A NULL text is reported ("(texto) != NULL") and nothing is shown. */

typedef enum dlgavis_tipo_t {
    DLGAVIS_AVISO = 0,    /* dlgavis_aviso: 8-bit ANSI text */
    DLGAVIS_AVISO_U = 1,  /* dlgavis_aviso_u: UTF-16 text */
    DLGAVIS_FALLO_U = 2   /* dlgavis_fallo_u: UTF-16 text of an error */
} dlgavis_tipo_t;

/* One notice as the sink sees it; texts and parent are lent for the call only.
 * Exactly one of texto (DLGAVIS_AVISO) and texto_u (the UTF-16 kinds) is set. */
typedef struct dlgavis_notificacion_t {
    dlgavis_tipo_t tipo;
    dialogo_t* padre;
    const char* texto;
    const char16_t* texto_u;
} dlgavis_notificacion_t;

typedef void (*dlgavis_sumidero_t)(const dlgavis_notificacion_t* notificacion, void* dato);

/* Replaces the sink of the notices (NULL restores the default one); the
 * previous sink and its data go to the optional outputs. */
PLATAFORMA_API void dlgavis_pon_sumidero(dlgavis_sumidero_t sumidero, void* dato,
                                         dlgavis_sumidero_t* anterior_out_opc, void** dato_anterior_out_opc);
/* A notice with an 8-bit ANSI text over padre_opc (NULL: no parent). */
PLATAFORMA_API void dlgavis_aviso(dialogo_t* padre_opc, const char* texto);
/* A notice with a UTF-16 text. */
PLATAFORMA_API void dlgavis_aviso_u(dialogo_t* padre_opc, const char16_t* texto);
/* An error notice with a UTF-16 text. */
PLATAFORMA_API void dlgavis_fallo_u(dialogo_t* padre_opc, const char16_t* texto);

/* ==== Panels, layouts and components (panel_, dispcaja_, comp_, sttext_, editdoub_, rcpaccion_, evento_) ====
 * A headless component tree. A panel lays its children out with the layout
 * it was made with; a component may carry action receptors, whose callbacks
 * run, in the order they were attached, when the component's action happens
 * (the user confirms an entry, a driver presses it).
 *
 * Ownership: a panel owns its layout, its components and its sub-panels; a
 * component owns its receptors; a receptor owns its parameter block. What is
 * handed over is the receiver's at once: handed to a NULL receiver it is
 * destroyed there (reported), so nothing leaks. A component or panel already
 * inside a tree, or a receptor already attached, is reported and not taken
 * twice. Destroying a panel destroys its whole tree; comp_destruye and
 * panel_destruye refuse (reported) what a panel already owns.
 * Texts are copied; the lent texts returned live as long as their component.
 * A NULL handle is reported ("(panel) != NULL", named after the argument)
 * and gives a neutral result (NULL, 0, 0.0, "", nothing done). */

typedef struct panel_t panel_t;
typedef struct comp_t comp_t;
typedef struct disposicion_t disposicion_t;
typedef struct receptor_t receptor_t;
typedef struct evento_t evento_t;
typedef struct editdoub_t editdoub_t;

typedef enum disposicion_tipo_t {
    DISPOSICION_CAJA_HORIZONTAL = 0,  /* children left to right */
    DISPOSICION_CAJA_VERTICAL = 1     /* children top to bottom */
} disposicion_tipo_t;

typedef enum comp_tipo_t {
    COMP_PANEL = 0,           /* a panel seen as a component (panel_comoComp) */
    COMP_TEXTO_ESTATICO = 1,  /* sttext_crea */
    COMP_EDIT_DOUBLE = 2      /* nousar_editdoub_crea */
} comp_tipo_t;

/* A receptor's callback: the event (lent for the call) and the receptor's
 * parameter block. It must not destroy the tree the event comes from. */
typedef void (*receptor_fnc_t)(evento_t* evento, void* dato);

/* new layouts; a panel made with one takes it over (disposicion_destruye frees one never handed over). */
PLATAFORMA_API disposicion_t* dispcaja_creaCajaHorizontal(void);
PLATAFORMA_API disposicion_t* dispcaja_creaCajaVertical(void);
PLATAFORMA_API void disposicion_destruye(disposicion_t** disposicion);

/* new panel named nombre that takes the layout over; free with panel_destruye
 * unless handed to a panel or a dialog. NULL name: reported, "". NULL layout:
 * reported, a horizontal box. */
PLATAFORMA_API panel_t* panel_creaConDisposicion(const char* nombre, disposicion_t* disposicion);
/* Appends the component in layout order; the panel owns it. */
PLATAFORMA_API void panel_anade(panel_t* panel, comp_t* comp);
/* Appends a sub-panel the same way (a panel cannot hold itself or an ancestor: reported, nothing done). */
PLATAFORMA_API void panel_anadePanel(panel_t* panel, panel_t* hijo);
/* Destroys the panel's whole tree and sets *panel to NULL. */
PLATAFORMA_API void panel_destruye(panel_t** panel);
/* The panel's layout kind (its name: comp_getNombre of panel_comoComp). */
PLATAFORMA_API disposicion_tipo_t panel_tipoDisposicion(const panel_t* panel);
/* Children in layout order: their number, and the i-th (lent; i out of range: reported, NULL). */
PLATAFORMA_API u32 panel_numComponentes(const panel_t* panel);
PLATAFORMA_API comp_t* panel_getComponente(const panel_t* panel, u32 i);
/* lent: the first component named nombre below the panel, depth first in
 * layout order, or NULL (not reported). */
PLATAFORMA_API comp_t* panel_buscaComponente(const panel_t* panel, const char* nombre);
/* A panel as a component and back (NULL, not reported, for a component that is not a panel). */
PLATAFORMA_API comp_t* panel_comoComp(panel_t* panel);
PLATAFORMA_API panel_t* comp_comoPanel(comp_t* comp);

/* Destroys a component never handed to a panel (with its receptors; a panel
 * with its tree) and sets *comp to NULL. */
PLATAFORMA_API void comp_destruye(comp_t** comp);
PLATAFORMA_API comp_tipo_t comp_tipo(const comp_t* comp);
/* lent: the component's name ("" for a static text) and its text (the static
 * text, the editor's label; "" for a panel). */
PLATAFORMA_API const char* comp_getNombre(const comp_t* comp);
PLATAFORMA_API const char* comp_getTexto(const comp_t* comp);
/* Attaches the receptor to the component's action; the component owns it. */
PLATAFORMA_API void comp_anadeReceptorAccion(comp_t* comp, receptor_t* receptor);
/* The component's action, as the user or a driver makes it: runs its action receptors. */
PLATAFORMA_API void comp_lanzaAccion(comp_t* comp);

/* new static text showing texto; the appearance flags have no effect here. */
PLATAFORMA_API comp_t* sttext_crea(const char* texto, u16 opciones);

/* new number editor named nombre, bound to the caller's *variable, which it
 * reads now and writes whenever its value changes; the variable must outlive
 * the editor. Values lie in minimo .. maximo, paso is the step of the arrows;
 * codigo_unidad is the unit code of the value (145: none; values are held
 * and shown as given, without conversion); etiqueta its label, ancho its
 * width in characters. NULL variable: reported, the editor holds a value of
 * its own from 0.0. */
PLATAFORMA_API comp_t* nousar_editdoub_crea(const char* nombre, double* variable, double minimo, double maximo,
                                            double paso, u16 codigo_unidad, const char* etiqueta, u16 ancho);
/* lent: the number editor of a component made by nousar_editdoub_crea; another
 * kind of component is reported ("comp_tipo(comp) == COMP_EDIT_DOUBLE") and gives NULL. */
PLATAFORMA_API editdoub_t* editdoub_getEditDouble(comp_t* comp);
/* The value the editor holds now. */
PLATAFORMA_API double editdoub_getNumero(const editdoub_t* editor);
/* Sets the value (and the bound variable) from the program: no action runs, no range check. */
PLATAFORMA_API void editdoub_setNumero(editdoub_t* editor, double numero);
/* The user enters a number and confirms it: a number within minimo .. maximo
 * becomes the value (and the variable's), then the component's action runs;
 * CIERTO. Outside the range or not a number: refused, nothing changes, FALSO. */
PLATAFORMA_API bool_t editdoub_introduce(editdoub_t* editor, double numero);

/* new action receptor calling fnc(event, dato) with the block, which it takes
 * over (NULL: none). NULL fnc: reported, the block freed, NULL. */
PLATAFORMA_API receptor_t* rcpaccion_creaConDato(receptor_fnc_t fnc, bloque_parametros* dato_opc);
/* Frees a receptor never attached, with its block, and sets *receptor to NULL. */
PLATAFORMA_API void receptor_destruye(receptor_t** receptor);
/* lent: the component whose action the event is. */
PLATAFORMA_API comp_t* evento_getComp(const evento_t* evento);

RV_EXTERN_C_END

#endif /* WIDGETRY_H */
