/* Component library: the dialogs, panels and components of the applications'
 * user interface, headless on this platform: notices, a component tree
 * (panels, layouts, static texts, number editors, receptors), dialogs and
 * their components with the drivers that stand for the user, deadline and
 * calendar components, images, and a drawing context that records enhanced
 * metafiles. Each section heading names the source under platform/ that
 * implements it. */
#ifndef WIDGETRY_H
#define WIDGETRY_H

#include "listvec.h"
#include "ravomem.h"
#include "ravotipos.h"

RV_EXTERN_C_BEGIN

/* ==== Handles ==== */

/* A dialog of the component library; callers hand it as the parent of what they show. */
typedef struct dialogo_t dialogo_t;

/* ==== Notices (dlgavis_): widgetry.cpp ====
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

/* ==== Panels, layouts and components (panel_, dispcaja_, comp_, sttext_, editdoub_, rcpaccion_, evento_):
 *      widgetry_componentes.cpp ====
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
    DISPOSICION_CAJA_VERTICAL = 1,    /* children top to bottom */
    /* Sections below define further layouts as numbers: the bound makes every one a value of the type. */
    DISPOSICION_TIPO_LIMITE = 0x7fffffff
} disposicion_tipo_t;

typedef enum comp_tipo_t {
    COMP_PANEL = 0,           /* a panel seen as a component (panel_comoComp) */
    COMP_TEXTO_ESTATICO = 1,  /* sttext_crea */
    COMP_EDIT_DOUBLE = 2,     /* nousar_editdoub_crea */
    /* Sections below define further kinds as numbers: the bound makes every one a value of the type. */
    COMP_TIPO_LIMITE = 0x7fffffff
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

/* ==== Dialogs and their components (dialogo_, dlgokcan_, check_, radio_, edittext_, areatexto_, boton_,
 *      editnum_, stimagen_, separador_, dispgrid_, dispborde_, lista_): the dialogs and launchers in
 *      widgetry_dialogos.cpp, the components in widgetry_controles.cpp, the terminal driver in
 *      widgetry_terminal.cpp ====
 * A dialog holds a content panel (which it owns) and a row of closing buttons
 * that its launcher gives it. dialogo_abrir hands the open dialog to the
 * current driver and returns when the dialog is closed: a scripted driver
 * (tests install one with dialogo_pon_conductor: it finds components by name,
 * sets their values as the user would, presses buttons), else the terminal
 * driver on the process's controlling terminal (/dev/tty, whatever standard
 * input and output are), and with neither the dialog closes as cancelled and
 * one line on standard error names it. A dialog the driver leaves open closes
 * as cancelled.
 * Components bound to a caller variable read it when made and write it
 * whenever the user changes the value; text editors write the caller's text
 * only when the dialog is accepted. Texts are copied. */

typedef enum dialogo_cierre_t {
    DIALOGO_ABIERTO = 0,    /* not closed yet */
    DIALOGO_ACEPTADO = 1,   /* closed with OK or by a closing action with flag 1 */
    DIALOGO_CANCELADO = 2   /* Cancel, Escape, the window frame, or no driver */
} dialogo_cierre_t;

/* Further component kinds (comp_tipo) and layouts (panel_tipoDisposicion) of this
 * section, numbered from 60 (the deadline and calendar section uses 40..59). */
#define COMP_CHECK ((comp_tipo_t)60)
#define COMP_RADIO ((comp_tipo_t)61)
#define COMP_EDIT_TEXTO ((comp_tipo_t)62)
#define COMP_AREA_TEXTO ((comp_tipo_t)63)
#define COMP_BOTON ((comp_tipo_t)64)
#define COMP_IMAGEN_PREDEFINIDA ((comp_tipo_t)65)
#define COMP_SEPARADOR ((comp_tipo_t)66)
#define COMP_EDIT_ENTERO ((comp_tipo_t)67)
#define COMP_LISTA ((comp_tipo_t)68)
#define DISPOSICION_GRID ((disposicion_tipo_t)60)
#define DISPOSICION_BORDE ((disposicion_tipo_t)61)

/* The scripted driver: called with each dialog opened, while it is open. */
typedef void (*dialogo_conductor_t)(dialogo_t* dialogo, void* dato);
/* Replaces the driver (NULL: the terminal driver, or none without a terminal);
 * the previous one and its data go to the optional outputs. */
PLATAFORMA_API void dialogo_pon_conductor(dialogo_conductor_t conductor, void* dato,
                                          dialogo_conductor_t* anterior_out_opc, void** dato_anterior_out_opc);

/* new dialog named nombre over padre_opc with a UTF-16 title (NULL: ""); the
 * flag has no effect here. Free with dialogo_destruye. */
PLATAFORMA_API dialogo_t* dialogo_crea_u(const char* nombre, dialogo_t* padre_opc, const char16_t* titulo_opc,
                                         u16 opciones);
PLATAFORMA_API void dialogo_setRedimensionable(dialogo_t* dialogo, bool_t redimensionable);
/* Whether Escape closes the dialog as cancelled (default CIERTO). */
PLATAFORMA_API void dialogo_setEscapeCancela(dialogo_t* dialogo, bool_t cancela);
/* The dialog takes the panel over (a previous one is destroyed). */
PLATAFORMA_API void dialogo_setPanel(dialogo_t* dialogo, panel_t* panel);
/* Attaches a window receptor: it runs when the window is closed by its frame. */
PLATAFORMA_API void dialogo_anadeReceptorVentana(dialogo_t* dialogo, receptor_t* receptor);
/* Adds a closing button named nombre with a UTF-16 caption to the dialog's button row:
 * pressing it closes the dialog with the given way (accepting asks the vetoes first). */
PLATAFORMA_API comp_t* dialogo_anadeBotonCierre_u(dialogo_t* dialogo, const char* nombre, const char16_t* texto,
                                                  dialogo_cierre_t cierre);
/* Shows the dialog modally; returns how it was closed. */
PLATAFORMA_API dialogo_cierre_t dialogo_abrir(dialogo_t* dialogo);
/* Closes the open dialog: flag 1 accepts it (CIERTO when closed; FALSO when a
 * veto kept it open), flag 0 cancels it. */
PLATAFORMA_API bool_t dialogo_cierra(dialogo_t* dialogo, u16 acepta);
/* The dialog that holds a component, or NULL. */
PLATAFORMA_API dialogo_t* comp_getDialogo(const comp_t* comp);
/* Destroys the dialog with its panel, buttons and receptors; sets *dialogo to NULL. */
PLATAFORMA_API void dialogo_destruye(dialogo_t** dialogo);

/* What drivers and tests see of a dialog (all lent). */
PLATAFORMA_API const char* dialogo_getNombre(const dialogo_t* dialogo);
PLATAFORMA_API const char16_t* dialogo_getTitulo_u(const dialogo_t* dialogo);
PLATAFORMA_API dialogo_t* dialogo_getPadre(const dialogo_t* dialogo);
PLATAFORMA_API panel_t* dialogo_getPanel(const dialogo_t* dialogo);
PLATAFORMA_API bool_t dialogo_getEscapeCancela(const dialogo_t* dialogo);
PLATAFORMA_API dialogo_cierre_t dialogo_getCierre(const dialogo_t* dialogo);
/* Closing buttons in order, and the i-th (out of range: reported, NULL). */
PLATAFORMA_API u32 dialogo_numBotones(const dialogo_t* dialogo);
PLATAFORMA_API comp_t* dialogo_getBoton(const dialogo_t* dialogo, u32 i);
/* The first component named nombre in the content panel, then among the buttons; NULL when none. */
PLATAFORMA_API comp_t* dialogo_buscaComponente(const dialogo_t* dialogo, const char* nombre);
/* The user presses Escape (closes as cancelled where Escape cancels) or closes
 * the window by its frame (window receptors run, then the close receptors of
 * the panels (kind 12); a dialog still open then closes as cancelled). */
PLATAFORMA_API void dialogo_pulsaEscape(dialogo_t* dialogo);
PLATAFORMA_API void dialogo_cierraVentana(dialogo_t* dialogo);

/* Launchers: build a dialog named nombre around the panel (taken over), run it
 * and destroy it. OK/Cancel: 1 when accepted. Options: OK, Cancel and a
 * "defaults" button ("defecto") that puts every component with a default
 * value back to it; 1 when accepted. lanza_u: one closing button; 1.
 * lanza3Botones_u: the buttons "boton1", "boton2" and, when given, "boton3";
 * answers 1, 0 and 2 for them, 0 when closed without a choice. */
PLATAFORMA_API u16 dlgokcan_lanzaDialogoAceptado(const char* nombre, dialogo_t* padre_opc, const char* titulo,
                                                 panel_t* panel);
PLATAFORMA_API u16 dlgokcan_lanzaDialogoAceptado_u(const char* nombre, dialogo_t* padre_opc,
                                                   const char16_t* titulo, panel_t* panel);
PLATAFORMA_API u16 dlgokcan_lanzaDialogoOpciones_u(const char* nombre, dialogo_t* padre_opc,
                                                   const char16_t* titulo, panel_t* panel);
PLATAFORMA_API u16 dlgokcan_lanza_u(const char* nombre, dialogo_t* padre_opc, const char16_t* titulo,
                                    panel_t* panel);
PLATAFORMA_API u16 dlgokcan_lanza3Botones_u(const char* nombre, dialogo_t* padre_opc, const char16_t* titulo,
                                            panel_t* panel, const char16_t* boton1, const char16_t* boton2,
                                            const char16_t* boton3_opc);

/* Layouts: a grid of filas x columnas cells (equal column widths when asked)
 * and a border layout (positions 0 centre, 1 north, 2 south, 3 east, 4 west). */
PLATAFORMA_API disposicion_t* dispgrid_crea(u32 filas, u32 columnas, bool_t columnas_iguales);
PLATAFORMA_API disposicion_t* dispborde_crea(void);
PLATAFORMA_API void panel_anadeEnGrid(panel_t* panel, comp_t* comp, u32 fila, u32 columna);
PLATAFORMA_API void panel_anadePanelEnGrid(panel_t* panel, panel_t* hijo, u32 fila, u32 columna);
PLATAFORMA_API void panel_anadeEnBorde(panel_t* panel, comp_t* comp, u32 posicion);
PLATAFORMA_API void panel_anadePanelEnBorde(panel_t* panel, panel_t* hijo, u32 posicion);
/* Grid rows and columns of a grid layout (0 for others); a child's cell or border position
 * (CIERTO when it has one). */
PLATAFORMA_API u32 panel_filasGrid(const panel_t* panel);
PLATAFORMA_API u32 panel_columnasGrid(const panel_t* panel);
PLATAFORMA_API bool_t comp_getCelda(const comp_t* comp, u32* fila_out, u32* columna_out);
/* Spacing of a row or a column (two values), margins, frame: kept for drivers; "what" is 'f' for
 * rows, 'c' for columns, 'm' for margins (index 0), 'r' for the frame (index 0, second value 0).
 * panel_getEspaciado: CIERTO and the values when one was set. */
PLATAFORMA_API void panel_setEspaciadoFila(panel_t* panel, u32 fila, u16 antes, u16 despues);
PLATAFORMA_API void panel_setEspaciadoColumna(panel_t* panel, u32 columna, u16 antes, u16 despues);
PLATAFORMA_API void panel_setMargenes(panel_t* panel, u16 horizontal, u16 vertical);
PLATAFORMA_API void panel_setMarco(panel_t* panel, u16 marco);
PLATAFORMA_API bool_t panel_getEspaciado(const panel_t* panel, char que, u32 indice, u16* a_out, u16* b_out);

/* Components. Texts: lent UTF-16 form of any component's text (8-bit texts converted from the ANSI code page). */
PLATAFORMA_API const char16_t* comp_getTexto_u(const comp_t* comp);
/* A check box bound to *valor (u16, 0 or 1); 8-bit or UTF-16 text (ancho_maximo: wrap width, 0 none). */
PLATAFORMA_API comp_t* check_crea(const char* nombre, const char* texto, u16* valor);
PLATAFORMA_API comp_t* check_crea_u(const char* nombre, const char16_t* texto, u16* valor, u16 ancho_maximo);
/* A check box with a default value; dato is kept for the caller (comp_getDatoDefecto). */
PLATAFORMA_API comp_t* check_creaConDefecto_u(const char* nombre, const char16_t* texto, u16* valor, u16 defecto,
                                              void* dato);
/* A radio group over copies of the texts, bound to *seleccion (the selected index). */
PLATAFORMA_API comp_t* radio_crea(const char* nombre, u32 num, const char* const* opciones, u32* seleccion);
PLATAFORMA_API comp_t* radio_crea_u(const char* nombre, u32 num, const char16_t* const* opciones, u32* seleccion);
/* Options of a radio group or a list: their number and the i-th text (lent). */
PLATAFORMA_API u32 comp_numOpciones(const comp_t* comp);
PLATAFORMA_API const char16_t* comp_getOpcion_u(const comp_t* comp, u32 i);
/* The value as the user sets it: a check's 0/1, a radio group's or a list's index,
 * an integer editor's number (within its range). CIERTO when taken. */
PLATAFORMA_API bool_t comp_setValor(comp_t* comp, u32 valor);
PLATAFORMA_API u32 comp_getValor(const comp_t* comp);
/* The default value and data of a component with a default (CIERTO when it has one). */
PLATAFORMA_API bool_t comp_getValorDefecto(const comp_t* comp, double* defecto_out);
PLATAFORMA_API void* comp_getDatoDefecto(const comp_t* comp);
/* Text editors bound to the caller's *texto (8-bit or UTF-16, may hold NULL),
 * at most max_caracteres long; the caller's text is replaced (freed and copied
 * through the string layer) when the dialog is accepted. */
PLATAFORMA_API comp_t* edittext_crea(const char* nombre, char** texto, u32 max_caracteres);
PLATAFORMA_API comp_t* edittext_crea_u(const char* nombre, char16_t** texto, u32 max_caracteres);
PLATAFORMA_API void edittext_setLimite(comp_t* comp, u16 limite);
PLATAFORMA_API u32 edittext_getLimite(const comp_t* comp);
/* The user types a text: CIERTO when it fits the limit. */
PLATAFORMA_API bool_t edittext_introduce_u(comp_t* comp, const char16_t* texto);
/* A text area with the 8-bit text, else the UTF-16 one; read-only unless editable. */
PLATAFORMA_API comp_t* areatexto_crea(const char* nombre, const char* texto_opc, const char16_t* texto_u_opc,
                                      u16 filas, u16 columnas, u16 editable);
PLATAFORMA_API void areatexto_setSinBorde(comp_t* comp);
/* A button with a UTF-16 caption (pequenyo: small); access letter and help text. */
PLATAFORMA_API comp_t* boton_crea_u(const char* nombre, const char16_t* texto, bool_t pequenyo);
PLATAFORMA_API void boton_setLetraAcceso(comp_t* comp, bool_t activa);
PLATAFORMA_API bool_t boton_getLetraAcceso(const comp_t* comp);
PLATAFORMA_API void comp_setAyuda_u(comp_t* comp, const char16_t* ayuda);
/* lent: the help text, NULL when none. */
PLATAFORMA_API const char16_t* comp_getAyuda_u(const comp_t* comp);
/* A static image of the predefined image num (0 x 0: its own size). */
PLATAFORMA_API comp_t* stimagen_creaPredefinida(u32 num, u16 ancho, u16 alto);
PLATAFORMA_API u32 stimagen_getNumero(const comp_t* comp);
/* A horizontal separator line. */
PLATAFORMA_API comp_t* separador_creaHorizontal(void);
/* A u16 editor bound to *valor within minimo .. maximo; label in UTF-16 (u32: nousar_editulon_crea_u). */
PLATAFORMA_API comp_t* editnum_creaUShort_u(const char* nombre, u16* valor, u16 minimo, u16 maximo,
                                            const char16_t* etiqueta);
/* The range of an integer editor. */
PLATAFORMA_API void editnum_getRango(const comp_t* comp, u32* minimo_out, u32* maximo_out);
/* Lists: one entry per text of the array (copied), bound to *seleccion (the
 * selected index); dato is kept for the caller (comp_getDatoDefecto). The
 * numbers and the further pointers have no effect here. */
PLATAFORMA_API comp_t* lista_crea(const char* nombre, CADENA entradas, void* dato, u32 opciones, void* reservado,
                                  u16 ancho, u16 alto, u16 flag, u32* seleccion);
PLATAFORMA_API comp_t* lista_crea_u(const char* nombre, CADENA_u entradas, void* dato, u32 opciones,
                                    void* reservado, u16 ancho, u16 alto, u16 flag, u32* seleccion,
                                    void* reservado2);
/* Attaches a double-click receptor; the list owns it. */
PLATAFORMA_API void lista_anadeReceptorDobleClick(comp_t* lista, receptor_t* receptor);
/* The user double-clicks entry i: it is selected, then the double-click receptors run (CIERTO); no such entry: FALSO. */
PLATAFORMA_API bool_t lista_dobleClick(comp_t* lista, u32 i);
/* new panel named nombre holding an editable text area "texto" bound to *texto
 * (UTF-16, replaced when the dialog is accepted); the other arguments have no effect here. */
PLATAFORMA_API panel_t* panelareatexto_crea_u(const char* nombre, const char16_t* texto1, const char16_t* texto2,
                                              char16_t** texto, u32 valor1, u32 valor2, void* reservado, u16 flag);
/* A number editor for doubles with a default value (defaults button of the options
 * dialog) and the caller's data: a COMP_EDIT_DOUBLE (editdoub_getEditDouble). */
PLATAFORMA_API comp_t* editdoub_creaConDefecto_u(const char* nombre, double* valor, double defecto, double minimo,
                                                 double maximo, double precision, u16 codigo_unidad,
                                                 const char16_t* etiqueta, void* dato);
/* The range and step of a double editor. */
PLATAFORMA_API void editdoub_getRango(const editdoub_t* editor, double* minimo_out, double* maximo_out,
                                      double* paso_out, u16* codigo_unidad_out);
/* Vetoes (comp_setFuncionSePuedeFinalizar) and component receptors (rcpcomp_creaConDato, kind 12: its dialog
 * is closing without a choice) are declared once, in the calendar components' section below: every receptor
 * maker takes (callback, block, kind). */
/* A window receptor: kind 1 only, closed by the frame; another kind is reported. */
PLATAFORMA_API receptor_t* rcpvent_creaConDato(receptor_fnc_t fnc, bloque_parametros* dato_opc, u16 tipo_evento);
/* The event's dialog (NULL when none). */
PLATAFORMA_API dialogo_t* evento_getDialogo(const evento_t* evento);

/* ==== Deadline and calendar components (dispcapa_, editulon_, cajasel_, calendar_, rcpitsel_,
 *      comp_destruyeDato): widgetry_calendario.cpp ====
 * A layered layout; a whole-number editor, a selection box and calendars
 * bound to a caller's struct tm; item-selection receptors; data owned by a
 * component. Ownership and reports follow the rules of the tree above; the
 * editors and calendars raise the component event of kind 0 (the value
 * changed) on the receptors of rcpcomp_creaConDato. Kinds and layouts of this
 * section are numbered from 40. */

struct tm;
typedef struct editulon_t editulon_t;
typedef struct cajasel_t cajasel_t;
typedef struct calendar_t calendar_t;

#define DISPOSICION_EN_CAPAS ((disposicion_tipo_t)40) /* one child (layer) shown at a time */
#define COMP_EDIT_ULONG ((comp_tipo_t)40)             /* nousar_editulon_crea_u */
#define COMP_CAJA_SELECCION ((comp_tipo_t)41)         /* nousar_cajasel_creaULongNoCorrelativo */
#define COMP_CALENDARIO ((comp_tipo_t)42)             /* nousar_calendar_crea_* */

/* new layered layout: each child added is one layer, in order from 0, and
 * one layer shows at a time (layer 0 first). The name keeps the original's
 * "accepting only the visible layer"; the dialogs here ask every component. */
PLATAFORMA_API disposicion_t* dispcapa_creaDisposicionEnCapasAceptandoSoloCapaVisible(void);
/* Shows layer capa of a panel with a layered layout. Another layout is
 * reported ("panel_tipoDisposicion(panel) == DISPOSICION_EN_CAPAS"), a layer
 * beyond the children ("capa < panel_numComponentes(panel)"); nothing changes. */
PLATAFORMA_API void dispcapa_muestraCapa(panel_t* panel, u32 capa);
/* The layer shown (0 for another layout, not reported). */
PLATAFORMA_API u32 dispcapa_capaVisible(const panel_t* panel);
/* Puts the sub-panel into the cell (row, column) of a grid panel, as panel_anadePanelEnGrid does. */
PLATAFORMA_API void panel_setEnGrid(panel_t* panel, panel_t* hijo, u32 fila, u32 columna);
/* Alignment codes of the panel within its place, kept as given (0, 0 until set). */
PLATAFORMA_API void panel_alinear(panel_t* panel, u16 horizontal, u16 vertical);
PLATAFORMA_API void panel_getAlineacion(const panel_t* panel, u16* horizontal_out_opc, u16* vertical_out_opc);
/* new receptor calling fnc(event, dato) for the component events of kind
 * tipo_evento (kind 0: the value changed); attach it with
 * comp_anadeReceptorComp, the component then owns it. It takes the block
 * over; NULL fnc: reported, the block freed, NULL. */
PLATAFORMA_API receptor_t* rcpcomp_creaConDato(receptor_fnc_t fnc, bloque_parametros* dato_opc, u16 tipo_evento);
PLATAFORMA_API void comp_anadeReceptorComp(comp_t* comp, receptor_t* receptor);
/* Raises the component event of that kind: the component receptors of that
 * kind run in the order they were attached. */
PLATAFORMA_API void comp_lanzaEventoComp(comp_t* comp, u16 tipo_evento);
/* Installs the can-finish veto of the component (a second replaces the
 * first): veto(dato) answers whether the dialog holding it may close with
 * acceptance (0 keeps it open). The component owns the block. */
PLATAFORMA_API void comp_setFuncionSePuedeFinalizar(comp_t* comp, u16 (*veto)(void* dato),
                                                    bloque_parametros* dato_opc);
/* lent: the dialog that holds the component, as comp_getDialogo gives it. */
PLATAFORMA_API dialogo_t* dialogo_getDialogoPadre(const comp_t* comp);

/* new receptor calling fnc(event, dato) for the item selections of kind
 * tipo_evento (kind 0: an option was chosen); it takes the block over. NULL
 * fnc: reported, the block freed, NULL. */
PLATAFORMA_API receptor_t* rcpitsel_creaConDato(receptor_fnc_t fnc, bloque_parametros* dato_opc, u16 tipo_evento);
/* Attaches an item-selection receptor; the component owns it. A receptor not
 * made by rcpitsel_creaConDato is reported ("receptor_es_de_seleccion") and not taken. */
PLATAFORMA_API void comp_anadeReceptorSeleccion(comp_t* comp, receptor_t* receptor);
/* lent: the component whose item was selected. */
PLATAFORMA_API comp_t* evtitsel_getComponente(const evento_t* evento);

/* Hands data to the component, which destroys it with itself: destruye
 * receives the address of the data pointer. tipo names the data ("unsigned
 * long *"); comp_getDato gives the first data handed with that type text, or
 * NULL. A NULL component or type is reported and the data destroyed at once,
 * so it never leaks; a NULL callback is reported and the data is not taken. */
PLATAFORMA_API void comp_destruyeDato(comp_t* comp, const char* tipo, void* dato, void (*destruye)(void** dato));
PLATAFORMA_API void* comp_getDato(const comp_t* comp, const char* tipo);

/* new whole-number editor named nombre bound to the caller's *variable (read
 * now, written whenever the value changes; it must outlive the editor), with
 * the limits minimo .. maximo, the step of the arrows, a unit code (145:
 * none), a UTF-16 label and a width. NULL variable: reported, the editor
 * holds a value of its own from 0. */
PLATAFORMA_API comp_t* nousar_editulon_crea_u(const char* nombre, u32* variable, u32 minimo, u32 maximo, u32 paso,
                                              u16 codigo_unidad, const char16_t* etiqueta, u16 ancho);
/* lent: the editor of such a component; another kind is reported
 * ("comp_tipo(comp) == COMP_EDIT_ULONG") and gives NULL. */
PLATAFORMA_API editulon_t* editulon_getEditULong(comp_t* comp);
PLATAFORMA_API u32 editulon_getNumero(const editulon_t* editor);
PLATAFORMA_API void editulon_getRango(const editulon_t* editor, u32* minimo_out_opc, u32* maximo_out_opc);
/* lent: the label. */
PLATAFORMA_API const char16_t* editulon_getEtiqueta_u(const editulon_t* editor);
/* The user types a number: within the limits it becomes the value (and the
 * variable's), then the component event of kind 0 is raised; CIERTO. Outside: refused, FALSO. */
PLATAFORMA_API bool_t editulon_introduce(editulon_t* editor, u32 numero);

/* new selection box named nombre bound to the caller's *variable; its options
 * carry values of their own, not necessarily 0, 1, 2... (the variable must
 * outlive it). NULL variable: reported, the box holds a value of its own from 0. */
PLATAFORMA_API comp_t* nousar_cajasel_creaULongNoCorrelativo(const char* nombre, u32* variable);
/* lent: the box of such a component; another kind is reported
 * ("comp_tipo(comp) == COMP_CAJA_SELECCION") and gives NULL. */
PLATAFORMA_API cajasel_t* cajasel_getCajaSeleccion(comp_t* comp);
/* Adds an option (value, UTF-16 label) in display order; a value already
 * there is reported ("!cajasel_existe_valor(caja, valor)") and not added. */
PLATAFORMA_API void cajasel_anadeNoCorrelativo_u(cajasel_t* caja, u32 valor, const char16_t* etiqueta);
/* The value of the bound variable. */
PLATAFORMA_API u32 cajasel_getValorSeleccionadoNoCorrelativo(const cajasel_t* caja);
/* The options: their number, the i-th value and label (lent; i out of range: reported, 0 and u""). */
PLATAFORMA_API u32 cajasel_numOpciones(const cajasel_t* caja);
PLATAFORMA_API u32 cajasel_getValorOpcion(const cajasel_t* caja, u32 i);
PLATAFORMA_API const char16_t* cajasel_getEtiquetaOpcion_u(const cajasel_t* caja, u32 i);
/* The user chooses the option of that value: the value goes into the
 * variable, then the item-selection receptors of kind 0 run; CIERTO. No such option: FALSO. */
PLATAFORMA_API bool_t cajasel_selecciona(cajasel_t* caja, u32 valor);

/* new calendar components named nombre over the caller's holder, whose
 * struct tm they show and write in place (holder and struct tm must outlive
 * the component, which does not free them): the date; the day and month
 * only; the date and the time of day. NULL holder or struct tm: reported
 * ("(fecha) != NULL", "(*fecha) != NULL"); the calendar then holds a struct
 * tm of its own, 1 January 2000. */
PLATAFORMA_API comp_t* nousar_calendar_crea_fecha(const char* nombre, struct tm** fecha);
PLATAFORMA_API comp_t* nousar_calendar_crea_fecha_sin_anyo(const char* nombre, struct tm** fecha);
PLATAFORMA_API comp_t* nousar_calendar_crea_fecha_y_hora(const char* nombre, struct tm** fecha);
/* lent: the calendar of such a component; another kind is reported
 * ("comp_tipo(comp) == COMP_CALENDARIO") and gives NULL. */
PLATAFORMA_API calendar_t* calendar_get_calendar(comp_t* comp);
/* lent: the struct tm shown (tm_year counted from 1900). */
PLATAFORMA_API struct tm* calendar_get_fecha(const calendar_t* calendario);
/* The user picks a date and, in a date-and-time calendar, a time: the fields
 * the calendar edits go into its struct tm (the year stays in a calendar
 * without year; the time stays in a date calendar), then the component event
 * of kind 0 is raised. */
PLATAFORMA_API void calendar_introduce(calendar_t* calendario, i32 dia, i32 numero_mes, i32 anyo, i32 hora,
                                       i32 minuto, i32 segundo);

/* ==== Images (imagen_): widgetry_imagenes.cpp ====
 * An image holds its encoded bytes (a memory file) and the number of its
 * type: IMAGEN_BMP 0, IMAGEN_JPEG 1, IMAGEN_PNG 2, IMAGEN_GIF 3, IMAGEN_ICO 4,
 * IMAGEN_TIFF 5, IMAGEN_EMF 6. Its size is read from the header of those
 * bytes when it is made; bytes that are not a picture of their type give
 * an image of size 0 x 0, shown as the error image. The error image is the
 * empty image (a BMP without bytes); the blank image is one white BMP pixel.
 * A NULL image is reported ("(imagen) != NULL") and gives the neutral result. */

typedef struct imagen_t imagen_t;
struct fichmem;

#define IMAGEN_BMP 0u
#define IMAGEN_JPEG 1u
#define IMAGEN_PNG 2u
#define IMAGEN_GIF 3u
#define IMAGEN_ICO 4u
#define IMAGEN_TIFF 5u
#define IMAGEN_EMF 6u

/* new image over the memory file *fichmem, taken over (*fichmem becomes NULL).
 * NULL address or file: reported, the error image. A type above 6: reported,
 * kept as given. */
PLATAFORMA_API imagen_t* imagen_construye(struct fichmem** fichmem, u32 tipo);
/* new image over a copy of the bytes (the memory file stays the caller's). */
PLATAFORMA_API imagen_t* imagen_carga_imagen_desde_memoria(const struct fichmem* fichmem, u32 tipo);
/* new copy; free with imagen_destruye. */
PLATAFORMA_API imagen_t* imagen_copia(const imagen_t* imagen);
/* Frees *imagen and sets it to NULL; NULL or cleared: nothing. */
PLATAFORMA_API void imagen_destruye(imagen_t** imagen);
PLATAFORMA_API u32 imagen_get_tipo(const imagen_t* imagen);
/* lent: the encoded bytes, valid while the image lives. */
PLATAFORMA_API const struct fichmem* imagen_dameFichMem(const imagen_t* imagen);
/* The size in pixels (0 x 0 for bytes that are no picture); NULL outputs skipped. */
PLATAFORMA_API void imagen_getDimension(const imagen_t* imagen, u32* ancho_opc, u32* alto_opc);
/* new copies of the error image and of the blank image. */
PLATAFORMA_API imagen_t* imagen_dame_imagen_erronea(void);
PLATAFORMA_API imagen_t* imagen_dame_imagen_blanco(void);
/* Prepares the image for a web page: a BMP (uncompressed, 24 or 32 bits) is
 * encoded again as a PNG, scaled down (nearest pixel) to fit ancho_max x
 * alto_max; *preparada receives the new image and the answer is CIERTO. Any
 * other image, already fit for the web, is left alone: FALSO, *preparada
 * untouched. ppp (pixels per inch, written into the PNG) and opciones (0)
 * are kept for the caller's purposes. NULL image or output: reported, FALSO. */
PLATAFORMA_API bool_t imagen_prepara_imagen_para_web(const imagen_t* imagen, imagen_t** preparada, u32 ancho_max,
                                                     u32 alto_max, u32 ppp, u32 opciones);

/* ==== Drawing context and enhanced metafiles (datgraf_, dgrafwin_, cnvresol_): the context in
 *      widgetry_contexto.cpp, the metafile handle and its format in widgetry_metafile.cpp ====
 * A drawing context records a real enhanced metafile (MS-EMF records:
 * header, fonts, pens, brushes, text, lines, ellipses, clip, EOF) in memory.
 * Coordinates are pixels at 96 dots per inch, x to the right, y downward; the
 * current transformation (offset and scale, with a save stack) is applied by
 * the context, so the records hold device coordinates and scaled fonts.
 * Text is measured as a Windows context measures it, from the face itself
 * (found through fontconfig, read with FreeType; "Times New Roman" is taken as
 * Liberation Serif, which has its advance widths): a text is as wide as the
 * advances of its characters at the font's size, each rounded to the pixel,
 * summed without kerning, and as high as the font's cell (the face's Windows
 * ascent plus descent, each rounded to the pixel). The height a font is made
 * with is its em height, not its cell: it comes from a point size (36 points,
 * 48 pixels at 96 ppp), and Windows makes a font of a point size with that
 * em (a negative LOGFONT height), so the cell is taller (53 pixels for Times
 * New Roman at 48). A face name with no face found is measured with an
 * estimate (every UTF-16 unit half the height wide, the height as the cell),
 * said once per name through a developer warning (assert_aviso). The text
 * records carry the face name, the em height and each character's measured
 * advance, so a reader draws the text where it was laid out. NULL arguments
 * are reported ("(datgraf) != NULL", ...) and do nothing. */
typedef struct datgraf_t datgraf_t;
typedef struct font_t font_t;
/* An enhanced metafile, owned by the caller: free with DeleteEnhMetaFile. */
typedef struct HENHMETAFILE__* HENHMETAFILE;

/* new context recording into a new metafile, clipped to the rectangle (x1, y1) - (x2, y2). */
PLATAFORMA_API datgraf_t* dgrafwin_abreEnhMetaFile_con_rectangulo_cliping(i32 x1, i32 y1, i32 x2, i32 y2);
/* Ends the recording, frees the context and clears *datgraf; new metafile (NULL context: reported, NULL). */
PLATAFORMA_API HENHMETAFILE dgrafwin_cierraEnhMetaFile(datgraf_t** datgraf);
/* The context's resolution in dots per inch (96). */
PLATAFORMA_API u32 datgraf_resolucion_ppp(const datgraf_t* datgraf);
/* Points (1/72 inch) to pixels at ppp dots per inch, rounded to the nearest. */
PLATAFORMA_API u32 cnvresol_convierte_puntos_a_pixels(u32 puntos, u32 ppp);
/* new font of the context with that face name (ANSI code page) and em height in pixels; free with
 * datgraf_destruyeFont. */
PLATAFORMA_API font_t* datgraf_creaFont(datgraf_t* datgraf, const char* nombre, u32 alto_pixels);
/* Frees the font and clears *font. */
PLATAFORMA_API void datgraf_destruyeFont(datgraf_t* datgraf, font_t** font);
/* Extent of the text as drawn with the font (unscaled pixels): the advances summed, the cell's height. */
PLATAFORMA_API void datgraf_tamanyoTextoConFontW(datgraf_t* datgraf, const font_t* font, const char16_t* texto,
                                                 u32* ancho, u32* alto);
/* Draws the text with its box's top-left corner at (x, y) of the current transformation. */
PLATAFORMA_API void datgraf_dibujaTextoConFontW(datgraf_t* datgraf, const font_t* font, double x, double y,
                                                const char16_t* texto);
/* Saves and restores the current transformation (a pop without push is reported). */
PLATAFORMA_API void datgraf_pushMatriz(datgraf_t* datgraf);
PLATAFORMA_API void datgraf_popMatriz(datgraf_t* datgraf);
/* Moves the origin of the current transformation by (dx, dy) of its own units. */
PLATAFORMA_API void datgraf_setDesplazamiento(datgraf_t* datgraf, double dx, double dy);
/* Scales the current transformation by (sx, sy). */
PLATAFORMA_API void datgraf_setEscala(datgraf_t* datgraf, double sx, double sy);
PLATAFORMA_API void datgraf_setAnchoPlumaPixels(datgraf_t* datgraf, u16 ancho);
/* Ink (lines, text) and fill colour, COLORREF 0x00BBGGRR. */
PLATAFORMA_API void datgraf_setTintaRGB(datgraf_t* datgraf, u32 color);
PLATAFORMA_API void datgraf_setFondoRGB(datgraf_t* datgraf, u32 color);
PLATAFORMA_API void datgraf_dibujaLinea(datgraf_t* datgraf, i32 x1, i32 y1, i32 x2, i32 y2);
/* A circle of centre (x, y), filled with the fill colour when relleno is CIERTO. */
PLATAFORMA_API void datgraf_dibujaCirculo(datgraf_t* datgraf, i32 x, i32 y, i32 radio, bool_t relleno);
/* The metafile's bytes: copies up to tam bytes into buffer_opc (NULL: none) and gives the whole size. */
PLATAFORMA_API u32 GetEnhMetaFileBits(HENHMETAFILE metafile, u32 tam, u8* buffer_opc);
/* Writes the metafile to a .emf file (UTF-16 path), replacing it: the bytes go to a new file beside it,
 * renamed over it once closed. CIERTO when written whole; FALSO leaves the old file as it was. */
PLATAFORMA_API bool_t dgrafwin_grabaEnhMetaFile_u(HENHMETAFILE metafile, const char16_t* ruta);
/* Frees the metafile: 1; NULL: 0. */
PLATAFORMA_API i32 DeleteEnhMetaFile(HENHMETAFILE metafile);

/* ==== Images from resources (imagen_nousar_carga_recurso): widgetry_recursos.cpp ====
 * A module's built-in picture is a resource: constant encoded bytes that a
 * supplier function of the module describes when the loader asks for them.
 * The supplier fills the loader's record with a u32 0 and the address of the
 * resource's descriptor (its bytes, their count, a u64 0). */

#pragma pack(push, 1)
typedef struct imagen_recurso_t {
    const void* bytes;
    u64 num_bytes;
    u64 reservado;
} imagen_recurso_t;

typedef struct imagen_peticion_recurso_t {
    u32 reservado;
    const imagen_recurso_t* recurso;
} imagen_peticion_recurso_t;
#pragma pack(pop)

#ifdef __cplusplus
static_assert(sizeof(imagen_recurso_t) == 24, "resource descriptor layout");
static_assert(sizeof(imagen_peticion_recurso_t) == 12, "resource request layout");
#else
_Static_assert(sizeof(imagen_recurso_t) == 24, "resource descriptor layout");
_Static_assert(sizeof(imagen_peticion_recurso_t) == 12, "resource request layout");
#endif

typedef void (*imagen_proveedor_recurso_t)(imagen_peticion_recurso_t* peticion);

/* new image of type ICO over a copy of the resource's bytes, which the
 * supplier describes; clave names the resource (UTF-16, copied) and etiqueta
 * and linea the calling module. A NULL supplier or key, or a supplier that
 * leaves no bytes, is reported ("(proveedor) != NULL", "(clave) != NULL",
 * "(peticion.recurso) != NULL") and gives the error image. */
PLATAFORMA_API imagen_t* imagen_nousar_carga_recurso(imagen_proveedor_recurso_t proveedor, u32 opciones,
                                                     const char* etiqueta, int linea, const char16_t* clave);
/* lent: the key of the last resource loaded in the process, or NULL (tests). */
PLATAFORMA_API const char16_t* imagen_ultima_clave_recurso(void);

RV_EXTERN_C_END

#endif /* WIDGETRY_H */
