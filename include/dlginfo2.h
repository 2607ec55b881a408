/* Standard modal dialogs: notices and Yes/No questions the user may ask not
 * to see again, dialogs with one or several check boxes, menus of buttons,
 * configurable buttons, radio groups, text and number editors and the
 * selection of one entry of a list.
 *
 * Each call builds its dialog from components of the component library
 * (widgetry.h), runs it modally over the parent and destroys it before
 * returning. The parent dialog is required: pass the application's main
 * dialog (dialogo_crea_u makes one); a NULL parent is a caller error, reported
 * ("(dlgPadre) != NULL" or "(dialogoPadre) != NULL"). No function takes over or frees a caller's string or array.
 * Values chosen in a dialog go into the caller's variables bound to the
 * components. A dialog is accepted when it is closed with OK.
 *
 * Automated test runs: with the environment variable "RAVOTEST" set and
 * neither "PARARTEST" nor "SESIONES", the notices, questions and one-check
 * dialogs record their 8-bit message (msg_guarda_aviso) and answer 1
 * without being shown. */
#ifndef DLGINFO2_H
#define DLGINFO2_H

#include "listvec.h"
#include "ravotipos.h"
#include "widgetry.h"

RV_EXTERN_C_BEGIN

#pragma pack(push, 1)
/* One check box of the multiple-check dialogs: its UTF-16 text and the caller's variable. */
typedef struct di2_check_t {
    const char16_t* texto;
    u16* valor;
} di2_check_t;

/* One check box with a default value; dato goes unchanged to the component library. */
typedef struct di2_check_con_defecto_t {
    const char16_t* texto;
    u16* valor;
    u16 valor_defecto;
    void* dato;
} di2_check_con_defecto_t;

/* One option of di2_dialogoMenuVisibles_u: caption, shown when visible is non-zero, help text or NULL. */
typedef struct di2_opcion_menu_t {
    const char16_t* texto;
    u16 visible;
    const char16_t* ayuda;
} di2_opcion_menu_t;
#pragma pack(pop)

#ifdef __cplusplus
static_assert(sizeof(di2_check_t) == 16, "di2_check_t layout");
static_assert(sizeof(di2_check_con_defecto_t) == 26, "di2_check_con_defecto_t layout");
#else
_Static_assert(sizeof(di2_check_t) == 16, "di2_check_t layout");
_Static_assert(sizeof(di2_check_con_defecto_t) == 26, "di2_check_con_defecto_t layout");
#endif
#ifdef __cplusplus
static_assert(sizeof(di2_opcion_menu_t) == 18, "di2_opcion_menu_t layout");
#else
_Static_assert(sizeof(di2_opcion_menu_t) == 18, "di2_opcion_menu_t layout");
#endif

/* ---- Notices and questions with "do not show again" ----
 * The 8-bit key holds the do-not-show-again value (non-zero: the user ticked
 * the box and the dialog is no longer shown); "KEY_respuesta" holds the last
 * answer of the keep-answer question. A key the persistent store cannot use
 * shows the dialog without the check box and stores nothing. */

/* 1 when the notice was shown (or passed in a test run), 0 when a stored setting suppressed it. */
TOLVANO2_API u16 di2_aviso_y_no_volver_a_mostrar_u(const char* clave, dialogo_t* dlgPadre, const char16_t* mensaje);
TOLVANO2_API u16 di2_aviso_y_no_volver_a_mostrar_y_titulo_u(const char* clave, dialogo_t* dlgPadre,
                                                            const char16_t* titulo, const char16_t* mensaje);
/* Yes/No question (UTF-16 message): 1 Yes, 0 No or closed without a choice; 0 when suppressed. */
TOLVANO2_API u16 di2_preguntar_y_no_volver_a_mostrar(const char* clave, dialogo_t* dlgPadre, const char16_t* mensaje);
TOLVANO2_API u16 di2_preguntar_y_no_volver_a_mostrar_con_titulo(const char* clave, dialogo_t* dlgPadre,
                                                                const char16_t* titulo, const char16_t* mensaje);
/* As above; when suppressed, the answer stored for the key. */
TOLVANO2_API u16 di2_preguntar_y_no_volver_a_mostrar_guarda_respuesta_con_titulo(const char* clave,
                                                                                 dialogo_t* dlgPadre,
                                                                                 const char16_t* titulo,
                                                                                 const char16_t* mensaje);

/* ---- One-check dialogs ---- */

/* Yes/No question carrying one check box bound to *resultado: the answer (1 Yes, 0 No). 8-bit texts. */
TOLVANO2_API u16 di2_dialogoCheck(dialogo_t* dlgPadre, const char* titulo, const char* mensaje, const char* txtCheck,
                                  u16* resultado);
/* The same with UTF-16 texts. */
TOLVANO2_API u16 dlginfo2_dialogoCheck(dialogo_t* dlgPadre, const char16_t* titulo, const char16_t* mensaje_u,
                                       const char16_t* txtCheck_u, u16* resultado);
/* A notice with one closing button and one check box; always 1. */
TOLVANO2_API u16 di2_dialogoCheckSinBotonCancelar_u(dialogo_t* dlgPadre, const char16_t* titulo,
                                                    const char16_t* mensaje_u, const char16_t* txtCheck_u,
                                                    u16* resultado);
/* Options dialog (OK, Cancel, defaults) with one check box with a default value; 1 when accepted. */
TOLVANO2_API u16 di2_dialogoCheckConValorDefecto_u(dialogo_t* dlgPadre, const char16_t* titulo,
                                                   const char16_t* mensaje, const char16_t* txtCheck, u16* valor,
                                                   u16 valor_defecto, void* dato);

/* ---- Multiple-check dialogs (OK/Cancel; 1 when accepted) ---- */

TOLVANO2_API u16 di2_dialogoCheckMultiple(dialogo_t* dlgPadre, const char* titulo, u32 num, di2_check_t* checks);
TOLVANO2_API u16 di2_dialogoCheckMultiple_u(dialogo_t* dlgPadre, const char16_t* titulo, u32 num,
                                            di2_check_t* checks);
TOLVANO2_API u16 di2_dialogoCheckMultipleConTexto(dialogo_t* dlgPadre, const char* titulo, const char* texto,
                                                  u32 num, di2_check_t* checks);
TOLVANO2_API u16 di2_dialogoCheckMultipleConTexto_u(dialogo_t* dlgPadre, const char16_t* titulo,
                                                    const char16_t* texto, u32 num, di2_check_t* checks);
/* The check boxes in num_columnas columns, filled down each column. */
TOLVANO2_API u16 di2_dialogoCheckMultipleNumColumnas_u(dialogo_t* dlgPadre, const char16_t* titulo, u32 num,
                                                       di2_check_t* checks, u32 num_columnas);
/* Options dialog of check boxes with default values. */
TOLVANO2_API u16 di2_dialogoCheckMultipleConTextoOpciones_u(dialogo_t* dlgPadre, const char16_t* titulo,
                                                            const char16_t* texto, u32 num,
                                                            di2_check_con_defecto_t* checks);

/* ---- Menus: 0 when nothing was chosen ("Salir", Escape, the frame), else the
 * 1-based number of the option ---- */

TOLVANO2_API u32 di2_dialogoMenu(dialogo_t* dialogoPadre, const char* titulo, u32 numopciones,
                                 const char* const* opciones);
TOLVANO2_API u32 di2_dialogoMenu_u(dialogo_t* dialogoPadre, const char16_t* titulo, u32 numopciones,
                                   const char16_t* const* opciones);
/* As di2_dialogoMenu_u, with keyboard access letters on the options. */
TOLVANO2_API u32 di2_dialogoMenuConLetraAcceso_u(dialogo_t* dialogoPadre, const char16_t* titulo, u32 numopciones,
                                                 const char16_t* const* opciones);
/* Main-application menus: Escape does not close them. */
TOLVANO2_API u32 di2_dialogoMenuPrincipalAplicacion(dialogo_t* dialogoPadre, const char* titulo, u32 numopciones,
                                                    const char* const* opciones);
TOLVANO2_API u32 di2_dialogoMenuPrincipalAplicacion_u(dialogo_t* dialogoPadre, const char16_t* titulo,
                                                      u32 numopciones, const char16_t* const* opciones);
TOLVANO2_API u32 di2_dialogoMenuArrayCadenas(dialogo_t* dialogoPadre, const char16_t* titulo, CADENA_u opciones);
/* Only the visible options are shown; the result counts in the full array. */
TOLVANO2_API u32 di2_dialogoMenuVisibles_u(dialogo_t* dialogoPadre, const char16_t* titulo, u32 numopciones,
                                           const di2_opcion_menu_t* opciones);

/* ---- Button dialogs: the 0-based index of the pressed button; RV_ULONG_MAX
 * (reported) when the window was closed by its frame ---- */

TOLVANO2_API u32 di2_dialogoBotonesConfigurables(dialogo_t* dialogoPadre, const char16_t* titulo,
                                                 const char16_t* texto, u32 numBotones,
                                                 const char16_t* const* botones);
/* With a radio group bound to *seleccion above the buttons; texto may be NULL. */
TOLVANO2_API u32 di2_dialogoRadioConBotonesConfigurables(dialogo_t* dlgPadre, const char16_t* titulo,
                                                         const char16_t* texto, u32 numBotones,
                                                         const char16_t* const* botones, u32 numRadioBotones,
                                                         const char16_t* const* radioBotones, u32* seleccion);

/* ---- Radio-group dialogs (OK/Cancel; 1 when accepted, the choice in *seleccion) ---- */

TOLVANO2_API u16 di2_dialogoRadioBoton(dialogo_t* dlgPadre, const char* titulo, u32 numOpciones,
                                       const char* const* opciones, u32* seleccion);
TOLVANO2_API u16 di2_dialogoRadioBoton_u(dialogo_t* dlgPadre, const char16_t* titulo, u32 numOpciones,
                                         const char16_t* const* opciones, u32* seleccion);
TOLVANO2_API u16 di2_dialogoRadioBotonConTexto(dialogo_t* dlgPadre, const char* titulo, const char* mensaje,
                                               u32 numOpciones, const char* const* opciones, u32* seleccion);
TOLVANO2_API u16 di2_dialogoRadioBotonConTexto_u(dialogo_t* dlgPadre, const char16_t* titulo,
                                                 const char16_t* mensaje, u32 numOpciones,
                                                 const char16_t* const* opciones, u32* seleccion);

/* ---- Editors (OK/Cancel; 1 when accepted) ----
 * Text editors: *texto is the caller's current text (a string of the string
 * layer); when accepted it is freed and replaced by the edited text. */

TOLVANO2_API u16 di2_dialogoEditTexto(dialogo_t* dlgPadre, const char* titulo, const char* mensaje, char** texto,
                                      u32 numMaxCaracteres);
TOLVANO2_API u16 di2_dialogoEditTexto_u(dialogo_t* dlgPadre, const char16_t* titulo, const char16_t* mensaje,
                                        char16_t** texto, u32 numMaxCaracteres);
/* With a check box below the editor when both txtCheck_opc and valorCheck_opc are given. */
TOLVANO2_API u16 di2_dialogoEditTextoYCheck_u(dialogo_t* dlgPadre, const char16_t* titulo, const char16_t* mensaje,
                                              char16_t** texto, u32 numMaxCaracteres, const char16_t* txtCheck_opc,
                                              u16* valorCheck_opc);
/* A multi-line editor; the two numbers go unchanged to the component library. */
TOLVANO2_API u16 dlginfo2_dialogoEditAreaTexto(dialogo_t* dlgPadre, const char16_t* titulo, const char16_t* mensaje,
                                               char16_t** texto, u32 valor1, u32 valor2);
TOLVANO2_API u16 di2_dialogoEditULong(dialogo_t* dlgPadre, const char* titulo, const char* mensaje, u32* valor,
                                      u32 rangoMinimo, u32 rangoMaximo);
TOLVANO2_API u16 di2_dialogoEditULong_u(dialogo_t* dlgPadre, const char16_t* titulo, const char16_t* mensaje,
                                        u32* valor, u32 rangoMinimo, u32 rangoMaximo);
TOLVANO2_API u16 di2_dialogoEditUShort_u(dialogo_t* dlgPadre, const char16_t* titulo, const char16_t* mensaje,
                                         u16* valor, u16 rangoMinimo, u16 rangoMaximo);
/* A double in the internal unit (valor and the range), edited in the external
 * unit of the conversion code with the precision given in that unit. The
 * message is UTF-16. */
TOLVANO2_API u16 di2_dialogoEditDouble(dialogo_t* dlgPadre, const char16_t* titulo, const char16_t* mensaje,
                                       double* valor, double precision, double rangoMinimo, double rangoMaximo,
                                       u32 codigo_conversion);
/* The same as an options dialog whose defaults button puts valor_defecto back;
 * valorPrograma goes unchanged to the editor. */
TOLVANO2_API u16 di2_dialogoEditDoubleOpciones_u(dialogo_t* dlgPadre, const char16_t* titulo,
                                                 const char16_t* mensaje, const char16_t* texto_editor,
                                                 double* valor, double valor_defecto, void* valorPrograma,
                                                 double precision, double rangoMinimo, double rangoMaximo,
                                                 u32 codigo_conversion);

/* ---- Selection of one entry of a list (OK/Cancel; a double click accepts) ----
 * entradas (fourth argument) is the array of entries (CADENA, or CADENA_u for
 * the UTF-16 form); dato (second) goes unchanged to the list. */

TOLVANO2_API u16 dlginfo2_selecciona_elemento_lista(dialogo_t* dlgPadre, void* dato, const char* titulo,
                                                    void* entradas, u32* seleccion);
TOLVANO2_API u16 dlginfo2_selecciona_elemento_lista_u(dialogo_t* dlgPadre, void* dato, const char16_t* titulo,
                                                      void* entradas, u32* seleccion);

RV_EXTERN_C_END

#endif /* DLGINFO2_H */
