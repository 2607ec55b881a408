// Standard modal dialogs: notices, questions, check boxes (and, further down,
// menus, buttons, radio groups and editors).
#include "dlginfo2.h"

#include <string>

#include "dlginfo2_msg.h"
#include "envflags.h"
#include "ravomsgs.h"
#include "ravostr.h"
#include "rvassert.h"
#include "tolvano.h"
#include "tolvawin.h"
#include "wideconv.h"
#include "widgetry.h"

#define ETIQUETA_MODULO "dlginfo2.c (TOLVANO2.DLL)"

namespace {

const char* const i_NOMBRE_DIALOGO_UN_CHECK = "Dialogo con un solo check";
const char* const i_NOMBRE_DIALOGO_MULTIPLES_CHECKS = "Dialogo multiples checks";

// A UTF-16 copy of an 8-bit text, released with the object.
class TextoU {
public:
    // A null text stays null instead of becoming an empty string, so the null checks of the UTF-16
    // functions still notice an argument that was missing in the 8-bit call.
    explicit TextoU(const char* texto)
        : u_(texto != nullptr ? wideconv_a_utf16(wideconv_pagina_ansi(), texto) : nullptr)
    {
    }
    ~TextoU() { widestr_nousar_destruye(&u_, ETIQUETA_MODULO, __LINE__); }
    // The object owns its buffer; a copy would release the same pointer a second time.
    TextoU(const TextoU&) = delete;
    TextoU& operator=(const TextoU&) = delete;
    // The pointer is borrowed and dies with the object. Callers keep the object in a named local
    // so that it outlasts the modal dialog that uses the text.
    const char16_t* get() const { return u_; }

private:
    char16_t* u_;
};

// The icon, the read-only message and, below it, the content; the content
// alone when there is no message.
panel_t* i_panel_informacion(const char* mensaje, const char16_t* mensaje_u, panel_t* contenido)
{
    // The result is the single panel to hand to a launcher, whether it is a new one holding
    // contenido or contenido itself. Callers therefore stop using the panel they passed in and go
    // on with the returned one.
    if (mensaje == nullptr && mensaje_u == nullptr)
        return contenido;
    panel_t* panel = panel_creaConDisposicion("dialogo informacion", dispgrid_crea(2, 2, FALSO));

    panel_t* icono = panel_creaConDisposicion("icono", dispcaja_creaCajaHorizontal());
    panel_anade(icono, stimagen_creaPredefinida(3, 0, 0));
    panel_anadePanelEnGrid(panel, icono, 0, 0);
    panel_setEspaciadoFila(panel, 0, 1, 2);

    // Just one of the two message arguments is filled: the 8-bit text wins and the UTF-16 one is
    // then passed as null.
    comp_t* texto = areatexto_crea("mensaje texto", mensaje, mensaje != nullptr ? nullptr : mensaje_u, 2, 70, 0);
    areatexto_setSinBorde(texto);
    panel_anadeEnGrid(panel, texto, 0, 1);

    // An empty label takes the cell under the icon, so that the content at row 1, column 1 lines
    // up with the message above it.
    panel_anadeEnGrid(panel, sttext_crea("", 1), 1, 0);
    panel_anadePanelEnGrid(panel, contenido, 1, 1);
    panel_setEspaciadoColumna(panel, 0, 1, 2);
    panel_setEspaciadoColumna(panel, 1, 2, 2);
    return panel;
}

// Answers whether a test run should skip the dialog, and records the message on the way. With
// RAVOTEST alone the answer is true. With RAVOTEST and PARARTEST, or RAVOTEST and SESIONES, the
// message is still recorded but the dialog is shown. Without RAVOTEST nothing is recorded.
bool i_hay_bypass_de_test(const char* mensaje)
{
    if (!env_esta_definida("RAVOTEST"))
        return false;
    msg_guarda_aviso(mensaje);
    return !env_esta_definida("PARARTEST") && !env_esta_definida("SESIONES");
}

// Shows the one-check dialog around the check panel (taken over), or lets a
// test run pass it: question 1 answers Yes (1) or No (0), question 0 gives 1.
u16 i_lanza_dialogo_un_check(dialogo_t* dlgPadre, const char16_t* titulo, const char* mensaje,
                             const char16_t* mensaje_u, panel_t* panel_check, bool pregunta)
{
    // This has to come before the information panel is built, because on this path the check panel
    // is destroyed on its own. The answer is 1 for notices and questions alike, and the variable
    // behind the check is not touched here.
    if (i_hay_bypass_de_test(mensaje)) {
        // No dialog owns the panel yet.
        comp_t* comp = panel_comoComp(panel_check);
        comp_destruye(&comp);
        return 1;
    }
    RV_COMPRUEBA_TEXTO(dlgPadre != nullptr, "(dlgPadre) != NULL");
    panel_t* contenido = i_panel_informacion(mensaje, mensaje_u, panel_check);
    // Just the first button, Yes, counts as 1. Whatever other code the launcher returns is folded
    // into 0, so callers can rely on a plain 0 or 1.
    if (pregunta)
        return dlgokcan_lanza3Botones_u(i_NOMBRE_DIALOGO_UN_CHECK, dlgPadre, titulo, contenido, dlginfobu_Si(),
                                        dlginfobu_No(), nullptr) == 1
                   ? 1
                   : 0;
    // A notice has nothing to decide, so the launcher's answer is dropped and the result is fixed
    // at 1.
    dlgokcan_lanza_u(i_NOMBRE_DIALOGO_UN_CHECK, dlgPadre, titulo, contenido);
    return 1;
}

panel_t* i_panel_vacio_check()
{
    return panel_creaConDisposicion("Panel check", dispcaja_creaCajaVertical());
}

// The 8-bit check text wins over the UTF-16 one.
u16 i_dialogo_check(dialogo_t* dlgPadre, const char16_t* titulo, const char* mensaje, const char16_t* mensaje_u,
                    const char* txtCheck, const char16_t* txtCheck_u, u16* resultado, bool pregunta)
{
    panel_t* panel = i_panel_vacio_check();
    if (txtCheck != nullptr) {
        // Giving both texts is reported but not refused: the 8-bit one is shown and the other
        // ignored.
        RV_COMPRUEBA_TEXTO(txtCheck_u == nullptr, "txtCheck_u==NULL");
        panel_anade(panel, check_crea("opcion", txtCheck, resultado));
    } else {
        panel_anade(panel, check_crea_u("opcion", txtCheck_u, resultado, 80));
    }
    panel_setMargenes(panel, 20, 20);
    return i_lanza_dialogo_un_check(dlgPadre, titulo, mensaje, mensaje_u, panel, pregunta);
}

// Shows a notice or question that the user can silence under clave, and gives back its answer.
// Three paths exist: no usable stored value shows the dialog without a check and stores nothing; a
// nonzero stored value shows nothing; a zero one shows the dialog with the check and stores what
// came out of it.
u16 i_aviso_no_volver_a_mostrar(const char* clave, dialogo_t* dlgPadre, const char* mensaje,
                                const char16_t* mensaje_u, const char16_t* titulo, bool pregunta, bool guarda_respuesta)
{
    u16 usable = FALSO;
    u16 no_mostrar = gesaviso_dame_valor_de_no_volver_a_mostrar(clave, &usable);
    if (usable != CIERTO)
        return i_lanza_dialogo_un_check(dlgPadre, titulo, mensaje, mensaje_u, i_panel_vacio_check(), pregunta);

    // The answer is kept beside the flag under a derived key: for clave "borrar" the flag is
    // stored as "borrar" and the answer as "borrar_respuesta". A caller's own key should not
    // collide with that second name.
    char* clave_respuesta = nousar_formatea("%s_respuesta", clave);
    u16 resultado;
    if (no_mostrar != 0) {
        // A silenced dialog gives the stored answer if answers are kept, and otherwise 0. For a
        // question without a kept answer this 0 cannot be told apart from a No.
        resultado = guarda_respuesta ? gesaviso_dame_valor_de_no_volver_a_mostrar(clave_respuesta, nullptr) : 0;
    } else {
        // The check writes straight into no_mostrar while the dialog runs, so the flag must be
        // stored after this call. Example with answers kept: the user ticks the check and presses
        // No, which stores a nonzero flag and a 0; the next call finds the flag and returns 0
        // without a dialog.
        resultado = i_dialogo_check(dlgPadre, titulo, mensaje, mensaje_u, nullptr,
                                    nousar_msglocal_original_u(dlginfo2_msg_no_mostrar_otra_vez_u), &no_mostrar,
                                    pregunta);
        gesaviso_graba_valor_de_no_volver_a_mostrar(clave, no_mostrar);
        if (guarda_respuesta)
            gesaviso_graba_valor_de_no_volver_a_mostrar(clave_respuesta, resultado);
    }
    // Both branches above use the derived key, so it is released here, after them.
    ravostr_destruye(&clave_respuesta);
    return resultado;
}

u16 i_aviso(const char* clave, dialogo_t* dlgPadre, const char16_t* titulo, const char16_t* mensaje)
{
    // The title and the message change places between the two parameter lists. The result is 1
    // when the notice was shown, or passed by a test run, and 0 when it was silenced.
    const u16 respuesta = i_aviso_no_volver_a_mostrar(clave, dlgPadre, nullptr, mensaje, titulo, false, false);
    RV_COMPRUEBA_TEXTO(respuesta == CIERTO || respuesta == FALSO, "respuesta == CIERTO || respuesta == FALSO");
    return respuesta;
}

u16 i_dialogo_un_check_comprobado(dialogo_t* dlgPadre, const char16_t* titulo, const char* mensaje,
                                  const char16_t* mensaje_u, const char* txtCheck, const char16_t* txtCheck_u,
                                  u16* resultado, bool pregunta)
{
    // A missing message is reported but the dialog still opens, with the check panel as its whole
    // content. A null resultado does stop the call, because the check needs a variable to write
    // to.
    RV_COMPRUEBA_TEXTO(mensaje != nullptr || mensaje_u != nullptr, "mensaje != NULL || mensaje_u != NULL");
    if (!RV_COMPRUEBA_TEXTO(resultado != nullptr, "(resultado) != NULL"))
        return 0;
    return i_dialogo_check(dlgPadre, titulo, mensaje, mensaje_u, txtCheck, txtCheck_u, resultado, pregunta);
}

// One column: a vertical box. N columns: R = (num + 1) / N + 1 rows, filled
// down each column (item i at row i mod R, column i div R).
panel_t* i_panel_checks(u32 num, const di2_check_t* checks, u32 num_columnas)
{
    // Zero columns would divide by zero in the row count below, so it is reported and treated as
    // one column.
    if (num_columnas != 1 && !RV_COMPRUEBA_TEXTO(num_columnas > 0, "num_columnas > 0"))
        num_columnas = 1;
    panel_t* panel;
    if (num_columnas == 1) {
        panel = panel_creaConDisposicion("panel principal de multiple checks", dispcaja_creaCajaVertical());
        for (u32 i = 0; i < num; ++i)
            panel_anade(panel, check_crea_u("check", checks[i].texto, checks[i].valor, 0));
    } else {
        // Example: 7 checks in 3 columns give (7 + 1) / 3 + 1 = 3 rows, and check 6 lands at row
        // 0, column 2. The final + 1 makes up for the integer division, so rows times columns is
        // above num and the column index stays below num_columnas. The price is a possible spare
        // row or an empty last column: 3 checks in 2 columns give 3 rows and all of them fall in
        // column 0.
        const u32 filas = (num + 1) / num_columnas + 1;
        panel = panel_creaConDisposicion("panel principal de multiple checks",
                                         dispgrid_crea(filas, num_columnas, CIERTO));
        for (u32 i = 0; i < num; ++i)
            panel_anadeEnGrid(panel, check_crea_u("check", checks[i].texto, checks[i].valor, 0), i % filas,
                              i / filas);
    }
    panel_setMargenes(panel, 20, 20);
    return panel;
}

// Common checks of the multiple-check dialogs; false when nothing can be built.
bool i_comprueba_multiple(dialogo_t* dlgPadre, const void* titulo, u32 num, const void* checks)
{
    // The parent is only reported, while the title and the checks decide the result. Both are
    // taken as void pointers so that the 8-bit and UTF-16 titles and the two kinds of check array
    // share this function.
    RV_COMPRUEBA_TEXTO(dlgPadre != nullptr, "(dlgPadre) != NULL");
    const bool con_titulo = RV_COMPRUEBA_TEXTO(titulo != nullptr, "(titulo) != NULL");
    // With num at 0 a null array is accepted, because no element is read; the dialog then has an
    // empty check panel.
    const bool con_checks = num == 0 || RV_COMPRUEBA_TEXTO(checks != nullptr, "(checks) != NULL");
    return con_titulo && con_checks;
}

// Builds the content once and lets the title choose the launcher: a non-null 8-bit title goes to
// the 8-bit one, otherwise titulo_u is used. Callers fill one title and at most one text and pass
// null for the rest.
u16 i_dialogo_check_multiple(dialogo_t* dlgPadre, const char* titulo, const char16_t* titulo_u, const char* texto,
                             const char16_t* texto_u, u32 num, const di2_check_t* checks, u32 num_columnas)
{
    panel_t* contenido = i_panel_informacion(texto, texto_u, i_panel_checks(num, checks, num_columnas));
    if (titulo != nullptr)
        return dlgokcan_lanzaDialogoAceptado(i_NOMBRE_DIALOGO_MULTIPLES_CHECKS, dlgPadre, titulo, contenido);
    return dlgokcan_lanzaDialogoAceptado_u(i_NOMBRE_DIALOGO_MULTIPLES_CHECKS, dlgPadre, titulo_u, contenido);
}

}  // namespace

extern "C" {

u16 di2_aviso_y_no_volver_a_mostrar_u(const char* clave, dialogo_t* dlgPadre, const char16_t* mensaje)
{
    return i_aviso(clave, dlgPadre, u"", mensaje);
}

u16 di2_aviso_y_no_volver_a_mostrar_y_titulo_u(const char* clave, dialogo_t* dlgPadre, const char16_t* titulo,
                                               const char16_t* mensaje)
{
    return i_aviso(clave, dlgPadre, titulo, mensaje);
}

// The answer is not kept, so once the user has silenced the question later calls return 0, the
// same value as No. Use the variant that keeps the answer where a silenced Yes must stay a Yes.
u16 di2_preguntar_y_no_volver_a_mostrar(const char* clave, dialogo_t* dlgPadre, const char16_t* mensaje)
{
    return i_aviso_no_volver_a_mostrar(clave, dlgPadre, nullptr, mensaje, u"", true, false);
}

u16 di2_preguntar_y_no_volver_a_mostrar_con_titulo(const char* clave, dialogo_t* dlgPadre, const char16_t* titulo,
                                                   const char16_t* mensaje)
{
    return i_aviso_no_volver_a_mostrar(clave, dlgPadre, nullptr, mensaje, titulo, true, false);
}

// Once silenced, the question repeats the last answer given instead of falling back to 0.
u16 di2_preguntar_y_no_volver_a_mostrar_guarda_respuesta_con_titulo(const char* clave, dialogo_t* dlgPadre,
                                                                    const char16_t* titulo, const char16_t* mensaje)
{
    return i_aviso_no_volver_a_mostrar(clave, dlgPadre, nullptr, mensaje, titulo, true, true);
}

u16 di2_dialogoCheck(dialogo_t* dlgPadre, const char* titulo, const char* mensaje, const char* txtCheck,
                     u16* resultado)
{
    // Just the title is converted, since the shared path takes titles in UTF-16; the message and
    // the check text travel as 8-bit.
    const TextoU titulo_u(titulo);
    return i_dialogo_un_check_comprobado(dlgPadre, titulo_u.get(), mensaje, nullptr, txtCheck, nullptr, resultado,
                                         true);
}

u16 dlginfo2_dialogoCheck(dialogo_t* dlgPadre, const char16_t* titulo, const char16_t* mensaje_u,
                          const char16_t* txtCheck_u, u16* resultado)
{
    return i_dialogo_un_check_comprobado(dlgPadre, titulo, nullptr, mensaje_u, nullptr, txtCheck_u, resultado, true);
}

// The return value is fixed at 1 and carries no information; what the user chose is in *resultado.
u16 di2_dialogoCheckSinBotonCancelar_u(dialogo_t* dlgPadre, const char16_t* titulo, const char16_t* mensaje_u,
                                       const char16_t* txtCheck_u, u16* resultado)
{
    i_dialogo_un_check_comprobado(dlgPadre, titulo, nullptr, mensaje_u, nullptr, txtCheck_u, resultado, false);
    return 1;
}

u16 di2_dialogoCheckConValorDefecto_u(dialogo_t* dlgPadre, const char16_t* titulo, const char16_t* mensaje,
                                      const char16_t* txtCheck, u16* valor, u16 valor_defecto, void* dato)
{
    // This dialog goes straight to the options launcher, so the RAVOTEST shortcut of
    // i_lanza_dialogo_un_check does not apply and neither do the null checks of the other
    // one-check dialogs.
    panel_t* panel = i_panel_vacio_check();
    panel_anade(panel, check_creaConDefecto_u("opcion", txtCheck, valor, valor_defecto, dato));
    panel_setMargenes(panel, 20, 20);
    return dlgokcan_lanzaDialogoOpciones_u(i_NOMBRE_DIALOGO_UN_CHECK, dlgPadre, titulo,
                                           i_panel_informacion(nullptr, mensaje, panel));
}

u16 di2_dialogoCheckMultiple(dialogo_t* dlgPadre, const char* titulo, u32 num, di2_check_t* checks)
{
    // The check comes before any panel is built, so returning 0 leaves nothing to release.
    if (!i_comprueba_multiple(dlgPadre, titulo, num, checks))
        return 0;
    return i_dialogo_check_multiple(dlgPadre, titulo, nullptr, nullptr, nullptr, num, checks, 1);
}

u16 di2_dialogoCheckMultiple_u(dialogo_t* dlgPadre, const char16_t* titulo, u32 num, di2_check_t* checks)
{
    if (!i_comprueba_multiple(dlgPadre, titulo, num, checks))
        return 0;
    return i_dialogo_check_multiple(dlgPadre, nullptr, titulo, nullptr, nullptr, num, checks, 1);
}

u16 di2_dialogoCheckMultipleConTexto(dialogo_t* dlgPadre, const char* titulo, const char* texto, u32 num,
                                     di2_check_t* checks)
{
    // The result is kept instead of returning at once, so that a null text is reported in the same
    // call as a bad title or array.
    const bool bien = i_comprueba_multiple(dlgPadre, titulo, num, checks);
    if (!RV_COMPRUEBA_TEXTO(texto != nullptr, "(texto) != NULL") || !bien)
        return 0;
    return i_dialogo_check_multiple(dlgPadre, titulo, nullptr, texto, nullptr, num, checks, 1);
}

u16 di2_dialogoCheckMultipleConTexto_u(dialogo_t* dlgPadre, const char16_t* titulo, const char16_t* texto, u32 num,
                                       di2_check_t* checks)
{
    const bool bien = i_comprueba_multiple(dlgPadre, titulo, num, checks);
    if (!RV_COMPRUEBA_TEXTO(texto != nullptr, "(texto) != NULL") || !bien)
        return 0;
    return i_dialogo_check_multiple(dlgPadre, nullptr, titulo, nullptr, texto, num, checks, 1);
}

// The one entry point that passes a column count of its own; the other lists built through
// i_dialogo_check_multiple ask for one column.
u16 di2_dialogoCheckMultipleNumColumnas_u(dialogo_t* dlgPadre, const char16_t* titulo, u32 num, di2_check_t* checks,
                                          u32 num_columnas)
{
    if (!i_comprueba_multiple(dlgPadre, titulo, num, checks))
        return 0;
    return i_dialogo_check_multiple(dlgPadre, nullptr, titulo, nullptr, nullptr, num, checks, num_columnas);
}

u16 di2_dialogoCheckMultipleConTextoOpciones_u(dialogo_t* dlgPadre, const char16_t* titulo, const char16_t* texto,
                                               u32 num, di2_check_con_defecto_t* checks)
{
    const bool bien = i_comprueba_multiple(dlgPadre, titulo, num, checks);
    if (!RV_COMPRUEBA_TEXTO(texto != nullptr, "(texto) != NULL") || !bien)
        return 0;
    // The elements also carry a default value and a datum, a type i_panel_checks does not accept,
    // so the panel is filled here. It is a single column, and the options launcher is used instead
    // of the accept one.
    panel_t* panel = panel_creaConDisposicion("panel principal de multiple checks", dispcaja_creaCajaVertical());
    for (u32 i = 0; i < num; ++i)
        panel_anade(panel, check_creaConDefecto_u("check", checks[i].texto, checks[i].valor, checks[i].valor_defecto,
                                                  checks[i].dato));
    panel_setMargenes(panel, 20, 20);
    return dlgokcan_lanzaDialogoOpciones_u(i_NOMBRE_DIALOGO_MULTIPLES_CHECKS, dlgPadre, titulo,
                                           i_panel_informacion(nullptr, texto, panel));
}

}  // extern "C"

// ==== Menus, buttons, radio groups, editors and list selection ====

#include <climits>
#include <vector>

#include "botones_msg.h"
#include "ravomath.h"
#include "ravomem.h"

namespace {

const char* const i_NOMBRE_RADIO = "Opciones de radio bot\xF3n";
const char* const i_NOMBRE_EDIT_TEXTO = "Edit de texto";

// A u32 result variable with the value a button writes into it.
bloque_parametros* i_bloque_resultado(u32* resultado, u32 valor)
{
    // The list is a count followed by a size and a value for each item: two items, an 8-byte
    // pointer and a 4-byte u32. The handlers read them back by position, pointer at 0 and value at
    // 1, so the order here and there must change together. The block holds just the address, so
    // the variable must live until the dialog is gone.
    return ravospy_parametro(2, static_cast<u32>(8), static_cast<void*>(resultado), static_cast<u32>(4), valor);
}

void i_escribe_y_cierra(evento_t* evento, void* dato, u16 cierre)
{
    // The value is written before the dialog is looked up and closed, so the choice is already in
    // place for whatever runs on closing, such as i_cierra_menu.
    auto* bloque = static_cast<bloque_parametros*>(dato);
    *static_cast<u32*>(ravospy_parametro_puntero(bloque, 0)) = ravospy_parametro_ulong(bloque, 1);
    dialogo_t* dialogo = comp_getDialogo(evento_getComp(evento));
    if (RV_COMPRUEBA_TEXTO(dialogo != nullptr, "(dialogo) != NULL"))
        dialogo_cierra(dialogo, cierre);
}

// A receptor gets just the event and its datum, and the datum carries the result, so each closing
// code needs a function of its own.
void i_escribe_y_cierra_0(evento_t* evento, void* dato)
{
    i_escribe_y_cierra(evento, dato, 0);
}

void i_escribe_y_cierra_1(evento_t* evento, void* dato)
{
    i_escribe_y_cierra(evento, dato, 1);
}

// Closing a menu without a choice leaves it unset: that counts as no option.
void i_cierra_menu(evento_t* evento, void* dato)
{
    auto* resultado = static_cast<u32*>(ravospy_parametro_puntero(static_cast<bloque_parametros*>(dato), 0));
    // After a button press the variable already holds 0 or the option number and is left alone.
    // Just the initial RV_ULONG_MAX is turned into 0, which is what lets i_dialogo_menu insist on
    // a real value afterwards.
    if (*resultado == RV_ULONG_MAX)
        *resultado = 0;
    dialogo_t* dialogo = comp_getDialogo(evento_getComp(evento));
    // A button closes the dialog itself before this runs, so the state is tested to avoid closing
    // it again.
    if (dialogo != nullptr && dialogo_getCierre(dialogo) == DIALOGO_ABIERTO)
        dialogo_cierra(dialogo, 0);
}

// Closing the buttons dialog by its frame chooses nothing.
void i_nada_ventana(evento_t*, void* datosQQ)
{
    // The result variable keeps its initial RV_ULONG_MAX in this case, and i_lanza_dialogo_botones
    // passes that value on.
    RV_COMPRUEBA_TEXTO(datosQQ == nullptr, "datosQQ==NULL");
}

void i_doble_click_lista(evento_t* evento, void* dato)
{
    // The event's component is the list itself, so its current value is the entry just clicked. It
    // is stored before closing with 1, the code that marks the dialog as accepted.
    comp_t* lista = evento_getComp(evento);
    *static_cast<u32*>(ravospy_parametro_puntero(static_cast<bloque_parametros*>(dato), 0)) = comp_getValor(lista);
    dialogo_t* dialogo = comp_getDialogo(lista);
    if (dialogo != nullptr)
        dialogo_cierra(dialogo, 1);
}

// The selection list in its panel: a double click on an entry chooses it and accepts the dialog.
panel_t* i_con_lista_seleccion(panel_t* panel, comp_t* lista, u32* seleccion)
{
    // The block carries a single pointer, the same variable the caller gave to the list on
    // creation. A double click and an ordinary selection thus end in the same place.
    bloque_parametros* dato = ravospy_parametro(1, static_cast<u32>(8), static_cast<void*>(seleccion));
    lista_anadeReceptorDobleClick(lista, rcpcomp_creaConDato(i_doble_click_lista, dato, 0));
    panel_anadeEnBorde(panel, lista, 0);
    return panel;
}

// Owned UTF-16 string arrays released with the object.
class Cadenas {
public:
    Cadenas() : a_(arr_CreaCADENA_u(0)) {}
    ~Cadenas() { arr_DestruyeCADENA_u(&a_); }
    // The array is released in the destructor, so two objects must not share one.
    Cadenas(const Cadenas&) = delete;
    Cadenas& operator=(const Cadenas&) = delete;
    // The handle is still owned by the object; callers may add to the array through it but must
    // not destroy it.
    CADENA_u get() const { return a_; }
    // A null text is stored as an entry too instead of being skipped. Positions therefore go on
    // matching those of the caller's array, and the option numbers depend on that.
    void anade(const char16_t* s) { arr_AppendCADENA_u(a_, s != nullptr ? s : u""); }
    void anade_ansi(const char* s)
    {
        const TextoU u(s != nullptr ? s : "");
        anade(u.get());
    }

private:
    CADENA_u a_;
};

// Builds an outer panel with the option buttons on top and the exit button in a panel below.
// Buttons and closing handler all work on the same resultado, which must start at RV_ULONG_MAX and
// outlive the dialog.
panel_t* i_panel_menu(u32* resultado, CADENA_u opciones, CADENA_u ayudas, bool letras)
{
    panel_t* exterior = panel_creaConDisposicion("menuOpciones", dispcaja_creaCajaVertical());
    panel_t* interior = panel_creaConDisposicion("menuOpcionesInterior", dispcaja_creaCajaVertical());
    panel_t* salida = panel_creaConDisposicion("menuOpcionesCancelar", dispcaja_creaCajaVertical());
    const u32 num = arr_NumElemsCADENA_u(opciones);
    RV_COMPRUEBA_TEXTO(num > 0, "numOpciones > 0");
    for (u32 i = 0; i < num; ++i) {
        comp_t* boton = boton_crea_u("botonMenu", arr_GetCADENA_u(opciones, i), CIERTO);
        // Options count from 1 because 0 is taken by the exit button: pressing the first one
        // writes 1, the third one 3.
        comp_anadeReceptorAccion(boton, rcpaccion_creaConDato(i_escribe_y_cierra_0, i_bloque_resultado(resultado, i + 1)));
        if (letras)
            boton_setLetraAcceso(boton, CIERTO);
        // The help array is optional and may be shorter than the options; the length is tested
        // before the entry is read. Blank entries give the button no help.
        if (ayudas != nullptr && i < arr_NumElemsCADENA_u(ayudas) &&
            !widestr_nousar_es_cadena_en_blanco(arr_GetCADENA_u(ayudas, i), ETIQUETA_MODULO, __LINE__))
            comp_setAyuda_u(boton, arr_GetCADENA_u(ayudas, i));
        panel_anade(interior, boton);
        panel_setEspaciadoFila(interior, i, 0, 0);
    }
    panel_anade(interior, separador_creaHorizontal());
    panel_setMarco(interior, 10);
    panel_setEspaciadoColumna(interior, 0, 1, 1);
    panel_anadePanel(exterior, interior);

    comp_t* salir = boton_crea_u("botonCancelar", nousar_original_u(botones_msg_salir_u), FALSO);
    comp_anadeReceptorAccion(salir, rcpaccion_creaConDato(i_escribe_y_cierra_0, i_bloque_resultado(resultado, 0)));
    panel_anade(salida, salir);
    panel_anadePanel(exterior, salida);
    panel_setEspaciadoColumna(exterior, 0, 1, 1);
    // This handler covers the ways of closing in which no button wrote a result. It hangs from the
    // outermost panel and gets a block with just the result pointer, the one item i_cierra_menu
    // reads.
    comp_anadeReceptorComp(panel_comoComp(exterior),
                           rcpcomp_creaConDato(i_cierra_menu,
                                               ravospy_parametro(1, static_cast<u32>(8), static_cast<void*>(resultado)),
                                               12));
    return exterior;
}

u32 i_dialogo_menu(dialogo_t* padre, const char16_t* titulo, CADENA_u opciones, CADENA_u ayudas, bool escape,
                   bool letras)
{
    // RV_ULONG_MAX means no answer yet and differs from 0, which means leaving without an option.
    // The buttons keep the address of this local, so the dialog has to be destroyed before the
    // function returns.
    u32 resultado = RV_ULONG_MAX;
    panel_t* panel = i_panel_menu(&resultado, opciones, ayudas, letras);
    dialogo_t* dialogo = dialogo_crea_u("menuOpciones", padre, titulo, 0);
    dialogo_setEscapeCancela(dialogo, escape ? CIERTO : FALSO);
    dialogo_setPanel(dialogo, panel);
    dialogo_abrir(dialogo);
    dialogo_destruye(&dialogo);
    // By now a button or i_cierra_menu must have replaced the initial value; if it is still there,
    // the closing handler did not run.
    RV_COMPRUEBA_TEXTO(resultado != RV_ULONG_MAX, "indiceSeleccionado != ULONG_MAX");
    return resultado;
}

bool i_comprueba_menu(dialogo_t* padre, const void* titulo, u32 num, const void* opciones)
{
    RV_COMPRUEBA_TEXTO(padre != nullptr, "(dialogoPadre) != NULL");
    RV_COMPRUEBA_TEXTO(titulo != nullptr, "(titulo) != NULL");
    // The count is tested first and kept, so that a null array is reported as well. Just these two
    // stop the menu; a missing parent or title is reported and the dialog goes on.
    const bool hay = RV_COMPRUEBA_TEXTO(num > 0, "numopciones > 0");
    return RV_COMPRUEBA_TEXTO(opciones != nullptr, "(opciones) != NULL") && hay;
}

u32 i_menu_ansi(dialogo_t* padre, const char* titulo, u32 num, const char* const* opciones, bool escape)
{
    if (!i_comprueba_menu(padre, titulo, num, opciones))
        return 0;
    // The converted title and options are locals that live until the dialog has closed.
    // i_dialogo_menu works in UTF-16 alone, so this is where the 8-bit menus join the others.
    const TextoU titulo_u(titulo);
    Cadenas textos;
    for (u32 i = 0; i < num; ++i)
        textos.anade_ansi(opciones[i]);
    return i_dialogo_menu(padre, titulo_u.get(), textos.get(), nullptr, escape, false);
}

u32 i_menu_u(dialogo_t* padre, const char16_t* titulo, u32 num, const char16_t* const* opciones, bool escape,
             bool letras)
{
    if (!i_comprueba_menu(padre, titulo, num, opciones))
        return 0;
    // The plain pointer array is gathered into a CADENA_u, the form i_panel_menu counts and
    // indexes.
    Cadenas textos;
    for (u32 i = 0; i < num; ++i)
        textos.anade(opciones[i]);
    return i_dialogo_menu(padre, titulo, textos.get(), nullptr, escape, letras);
}

panel_t* i_panel_texto(const char16_t* texto)
{
    // A null text is reported and the area is still created, with a substitute, so the dialog
    // keeps its layout.
    RV_COMPRUEBA_TEXTO(texto != nullptr, "(texto) != NULL");
    panel_t* panel = panel_creaConDisposicion("dlgavis_panelTexto", dispcaja_creaCajaVertical());
    comp_t* area = areatexto_crea("dlgavis_editTexto", nullptr, texto != nullptr ? texto : u"", 5, 90, 0);
    areatexto_setSinBorde(area);
    panel_anade(panel, area);
    panel_alinear(panel, 4, 0);
    return panel;
}

// Makes a row of buttons that write their own index and close the dialog. Indexes start at 0 here,
// unlike in the menus, since RV_ULONG_MAX already stands for no choice. cierra_aceptando picks the
// closing code, 1 or 0, and does not affect the value written.
panel_t* i_panel_botones(u32* resultado, u32 num, const char16_t* const* botones, bool cierra_aceptando)
{
    panel_t* fila = panel_creaConDisposicion("i_panelBotones", dispcaja_creaCajaHorizontal());
    for (u32 i = 0; i < num; ++i) {
        comp_t* boton = boton_crea_u("boton", botones[i], FALSO);
        comp_anadeReceptorAccion(boton, rcpaccion_creaConDato(cierra_aceptando ? i_escribe_y_cierra_1 : i_escribe_y_cierra_0,
                                                              i_bloque_resultado(resultado, i)));
        panel_anade(fila, boton);
    }
    // The outer columns get their own spacing: with 3 buttons these are columns 0 and 2. A single
    // button is both first and last and is left as it is, and the test also keeps num - 1 from
    // wrapping round when num is 0.
    if (num >= 2) {
        panel_setEspaciadoColumna(fila, 0, 1, 2);
        panel_setEspaciadoColumna(fila, num - 1, 2, 1);
    }
    return fila;
}

bool i_comprueba_botones(u32 num, const void* botones)
{
    const bool hay = RV_COMPRUEBA_TEXTO(num > 0, "numBotones > 0");
    return RV_COMPRUEBA_TEXTO(botones != nullptr, "(botones) != NULL") && hay;
}

// Takes over the dialog, runs it and destroys it. The result can still be read afterwards because
// it lives in the caller's variable, not in the dialog. Without a choice it reports the fact and
// returns RV_ULONG_MAX.
u32 i_lanza_dialogo_botones(dialogo_t* dialogo, u32* resultado)
{
    dialogo_anadeReceptorVentana(dialogo, rcpvent_creaConDato(i_nada_ventana, nullptr, 1));
    dialogo_abrir(dialogo);
    dialogo_destruye(&dialogo);
    RV_COMPRUEBA_TEXTO(*resultado != RV_ULONG_MAX, "indiceSeleccionado != ULONG_MAX");
    return *resultado;
}

panel_t* i_panel_radio(comp_t* radio)
{
    panel_t* panel = panel_creaConDisposicion("Radio botones y mensaje", dispcaja_creaCajaVertical());
    panel_anade(panel, radio);
    panel_setMargenes(panel, 20, 20);
    return panel;
}

bool i_comprueba_radio(dialogo_t* padre, const void* titulo, u32 num, const void* opciones, const u32* seleccion)
{
    RV_COMPRUEBA_TEXTO(padre != nullptr, "(dlgPadre) != NULL");
    // The results go into separate variables because joining the checks with && would stop at the
    // first failure and leave the others unreported. The parent is reported but does not count.
    const bool t = RV_COMPRUEBA_TEXTO(titulo != nullptr, "(titulo) != NULL");
    const bool n = RV_COMPRUEBA_TEXTO(num > 0, "numOpciones > 0");
    const bool o = RV_COMPRUEBA_TEXTO(opciones != nullptr, "(opciones) != NULL");
    const bool s = RV_COMPRUEBA_TEXTO(seleccion != nullptr, "(seleccion) != NULL");
    return t && n && o && s;
}

// Editor dialogs share their checks: false when nothing can be edited.
bool i_comprueba_editor(dialogo_t* padre, const void* titulo, const void* mensaje, const void* valor,
                        const char* texto_valor)
{
    RV_COMPRUEBA_TEXTO(padre != nullptr, "(dlgPadre) != NULL");
    RV_COMPRUEBA_TEXTO(titulo != nullptr, "(titulo) != NULL");
    RV_COMPRUEBA_TEXTO(mensaje != nullptr, "(mensaje) != NULL");
    // The result depends on the value pointer alone, since the editor writes through it; missing
    // texts are just reported. The caller passes the wording of this check so that the report
    // names its own parameter.
    return RV_COMPRUEBA_TEXTO(valor != nullptr, texto_valor);
}

panel_t* i_panel_editor_texto(comp_t* editor, u32 num_max)
{
    // The limit is a u16, so a larger count is reported and held at USHRT_MAX. Without this branch
    // the cast would wrap: 70000 would become 70000 - 65536 = 4464. A count of exactly 65535 is
    // reported too, though the limit comes out the same.
    if (RV_COMPRUEBA_TEXTO(num_max < USHRT_MAX, "numMaxCaracteres < USHRT_MAX"))
        edittext_setLimite(editor, static_cast<u16>(num_max));
    else
        edittext_setLimite(editor, USHRT_MAX);
    panel_t* panel = panel_creaConDisposicion("principal", dispcaja_creaCajaVertical());
    panel_anade(panel, editor);
    panel_alinear(panel, 5, 5);
    return panel;
}

u16 i_edita_texto_u(dialogo_t* padre, const char16_t* titulo, const char16_t* mensaje, char16_t** texto, u32 num_max,
                    const char16_t* txtCheck, u16* valorCheck)
{
    if (!i_comprueba_editor(padre, titulo, mensaje, texto, "(texto) != NULL"))
        return 0;
    // A null string behind a valid pointer is reported but does not stop the editor from being
    // created. The editor gets the address of the caller's pointer, not just the string.
    RV_COMPRUEBA_TEXTO(*texto != nullptr, "(*texto) != NULL");
    panel_t* panel = i_panel_editor_texto(edittext_crea_u("texto", texto, num_max), num_max);
    // The check appears if both its text and its variable are given; with one of them missing the
    // dialog is the plain text editor.
    if (txtCheck != nullptr && valorCheck != nullptr)
        panel_anade(panel, check_crea_u("opcion", txtCheck, valorCheck, 0));
    return dlgokcan_lanzaDialogoAceptado_u(i_NOMBRE_EDIT_TEXTO, padre, titulo,
                                           i_panel_informacion(nullptr, mensaje, panel));
}

panel_t* i_panel_numero(comp_t* editor, u32 codigo)
{
    panel_t* panel = panel_creaConDisposicion("panel de numero", dispcaja_creaCajaHorizontal());
    panel_anade(panel, editor);
    // The label takes 8-bit text while the unit name comes in UTF-16, so it is converted and the
    // conversion released here. If no conversion comes back the label is still created. Editors
    // without a unit skip all this.
    if (codigo != CNV_SIN_UNIDAD) {
        char* unidad = wideconv_de_utf16(wideconv_pagina_ansi(), cnv_strextunids(codigo));
        panel_anade(panel, sttext_crea(unidad != nullptr ? unidad : "", 0));
        ravostr_destruye(&unidad);
    }
    panel_alinear(panel, 5, 5);
    return panel;
}

// Common end of the two integer editors: no unit label, the message above the editor, and the
// launcher's answer returned as it is.
u16 i_edita_entero(dialogo_t* padre, const char16_t* titulo, const char16_t* mensaje, comp_t* editor)
{
    return dlgokcan_lanzaDialogoAceptado_u(i_NOMBRE_EDIT_TEXTO, padre, titulo,
                                           i_panel_informacion(nullptr, mensaje, i_panel_numero(editor, CNV_SIN_UNIDAD)));
}

// Checks of the double editors; the range must exceed the precision in the internal unit.
bool i_comprueba_double(dialogo_t* padre, const char16_t* titulo, const char16_t* mensaje, const double* valor,
                        double precision, double minimo, double maximo, u32 codigo)
{
    if (!i_comprueba_editor(padre, titulo, mensaje, valor, "(valor) != NULL"))
        return false;
    // Just the precision is converted from the unit of codigo, so minimo and maximo are expected
    // in the internal unit already. A range that is too narrow is reported but the function still
    // returns true; a null valor is what stops the editor.
    const double precisionInterna = cnv_convierte(precision, codigo, 0);
    RV_COMPRUEBA_TEXTO(ES_MAYOR_PREC(maximo, minimo, precisionInterna),
                       "ES_MAYOR_PREC(rangoMaximo, rangoMinimo, precisionInterna)");
    return true;
}

// Returns a std::string so that callers have nothing to release. Null input and a failed
// conversion both give a string that can be passed on.
std::string i_ansi(const char16_t* texto)
{
    char* a = texto != nullptr ? wideconv_de_utf16(wideconv_pagina_ansi(), texto) : nullptr;
    std::string r = a != nullptr ? a : "";
    ravostr_destruye(&a);
    return r;
}

}  // namespace

extern "C" {

// Returns the chosen option counted from 1, or 0 if the user left without choosing or the
// arguments were refused. Escape cancels this menu.
u32 di2_dialogoMenu(dialogo_t* dialogoPadre, const char* titulo, u32 numopciones, const char* const* opciones)
{
    return i_menu_ansi(dialogoPadre, titulo, numopciones, opciones, true);
}

u32 di2_dialogoMenu_u(dialogo_t* dialogoPadre, const char16_t* titulo, u32 numopciones, const char16_t* const* opciones)
{
    return i_menu_u(dialogoPadre, titulo, numopciones, opciones, true, false);
}

u32 di2_dialogoMenuConLetraAcceso_u(dialogo_t* dialogoPadre, const char16_t* titulo, u32 numopciones,
                                    const char16_t* const* opciones)
{
    return i_menu_u(dialogoPadre, titulo, numopciones, opciones, true, true);
}

// Differs from di2_dialogoMenu in that Escape does not cancel; the exit button still closes the
// menu with 0.
u32 di2_dialogoMenuPrincipalAplicacion(dialogo_t* dialogoPadre, const char* titulo, u32 numopciones,
                                       const char* const* opciones)
{
    return i_menu_ansi(dialogoPadre, titulo, numopciones, opciones, false);
}

u32 di2_dialogoMenuPrincipalAplicacion_u(dialogo_t* dialogoPadre, const char16_t* titulo, u32 numopciones,
                                         const char16_t* const* opciones)
{
    return i_menu_u(dialogoPadre, titulo, numopciones, opciones, false, false);
}

u32 di2_dialogoMenuArrayCadenas(dialogo_t* dialogoPadre, const char16_t* titulo, CADENA_u opciones)
{
    // The count is read just when the array exists. A null array becomes a count of 0, so
    // i_comprueba_menu reports both and the call returns 0.
    const u32 num = opciones != nullptr ? arr_NumElemsCADENA_u(opciones) : 0;
    if (!i_comprueba_menu(dialogoPadre, titulo, num, opciones))
        return 0;
    Cadenas textos;
    // The options are appended to an empty array of this function, and the dialog works on that
    // one and not on the caller's.
    arr_ConcatenaCADENA_u(textos.get(), opciones);
    return i_dialogo_menu(dialogoPadre, titulo, textos.get(), nullptr, true, false);
}

// Shows the visible options alone, but answers with the position in the caller's full array,
// counted from 1. Callers can thus hide options without renumbering the ones that remain.
u32 di2_dialogoMenuVisibles_u(dialogo_t* dialogoPadre, const char16_t* titulo, u32 numopciones,
                              const di2_opcion_menu_t* opciones)
{
    RV_COMPRUEBA_TEXTO(dialogoPadre != nullptr, "(dialogoPadre) != NULL");
    // A null array with a count of 0 passes here and is caught below, where no visible option is
    // found.
    if (!RV_COMPRUEBA_TEXTO(opciones != nullptr || numopciones == 0, "(opciones) != NULL"))
        return 0;
    Cadenas textos, ayudas;
    for (u32 i = 0; i < numopciones; ++i)
        if (opciones[i].visible != 0) {
            // Text and help are added in pairs under the same filter, so button i of the menu
            // finds its help at position i.
            textos.anade(opciones[i].texto);
            ayudas.anade(opciones[i].ayuda);
        }
    const u32 numopcVisibles = arr_NumElemsCADENA_u(textos.get());
    if (!RV_COMPRUEBA_TEXTO(numopcVisibles > 0, "numopcVisibles > 0"))
        return 0;
    const u32 elegida = i_dialogo_menu(dialogoPadre, titulo, textos.get(), ayudas.get(), true, false);
    // Leaving without a choice must be caught before the subtraction below, which would turn 0
    // into the largest u32.
    if (elegida == 0 || elegida == RV_ULONG_MAX)
        return 0;
    const u32 opcionSeleccionada = elegida - 1;
    if (!RV_COMPRUEBA_TEXTO(opcionSeleccionada < numopcVisibles, "opcionSeleccionada < numopcVisibles"))
        return 0;
    u32 valorADevolver = RV_ULONG_MAX;
    // Counts visible options until it reaches the chosen one. Example: of four options the second
    // is hidden and the user presses the second button, so opcionSeleccionada is 1; option 0 is
    // visible number 0, option 1 is skipped, option 2 is visible number 1, and the result is 3.
    // The visibility test must stay on the left of &&, or hidden options would advance vistas.
    for (u32 i = 0, vistas = 0; i < numopciones && valorADevolver == RV_ULONG_MAX; ++i)
        if (opciones[i].visible != 0 && vistas++ == opcionSeleccionada)
            valorADevolver = i + 1;
    RV_COMPRUEBA_TEXTO(valorADevolver != RV_ULONG_MAX, "valorADevolver != ULONG_MAX");
    return valorADevolver;
}

// Returns the index of the pressed button counted from 0. RV_ULONG_MAX means that no button was
// pressed or that the button array was refused, so callers must test for it before using the
// result as an index.
u32 di2_dialogoBotonesConfigurables(dialogo_t* dialogoPadre, const char16_t* titulo, const char16_t* texto,
                                    u32 numBotones, const char16_t* const* botones)
{
    RV_COMPRUEBA_TEXTO(dialogoPadre != nullptr, "(dialogoPadre) != NULL");
    RV_COMPRUEBA_TEXTO(titulo != nullptr, "(titulo) != NULL");
    if (!i_comprueba_botones(numBotones, botones))
        return RV_ULONG_MAX;
    Cadenas textos;
    for (u32 i = 0; i < numBotones; ++i)
        textos.anade(botones[i]);
    // The button handlers write to this local by address; i_lanza_dialogo_botones destroys the
    // dialog before the variable goes out of scope.
    u32 resultado = RV_ULONG_MAX;
    dialogo_t* dialogo = dialogo_crea_u("dialogoBotones", dialogoPadre, titulo, 1);
    dialogo_setRedimensionable(dialogo, FALSO);

    panel_t* texto_icono = panel_creaConDisposicion("dlgavis_panelTextoIcono", dispborde_crea());
    panel_t* icono = panel_creaConDisposicion("dlgavis_icono", dispcaja_creaCajaVertical());
    panel_anade(icono, stimagen_creaPredefinida(3, 32, 32));
    panel_setEspaciadoFila(icono, 0, 1, 2);
    panel_setMargenes(icono, 0, 10);
    panel_anadePanelEnBorde(texto_icono, icono, 4);
    panel_anadePanelEnBorde(texto_icono, i_panel_texto(texto), 0);
    panel_setMarco(texto_icono, 10);

    panel_t* exterior = panel_creaConDisposicion("i_panelTextoIcono", dispcaja_creaCajaVertical());
    panel_anadePanel(exterior, texto_icono);
    panel_anade(exterior, separador_creaHorizontal());
    // The captions are pointers borrowed from textos, in the plain array form that i_panel_botones
    // takes. textos must therefore stay alive and unchanged while they are in use.
    std::vector<const char16_t*> captions;
    for (u32 i = 0; i < numBotones; ++i)
        captions.push_back(arr_GetCADENA_u(textos.get(), i));
    panel_t* fila = i_panel_botones(&resultado, numBotones, captions.data(), false);
    panel_setMarco(fila, 12);
    panel_anadePanel(exterior, fila);
    panel_alinear(exterior, 2, 7);
    dialogo_setPanel(dialogo, exterior);
    return i_lanza_dialogo_botones(dialogo, &resultado);
}

// Gives two results: the return value is the index of the pressed button from 0, or RV_ULONG_MAX,
// and *seleccion belongs to the radio group. Which button was pressed does not say which radio
// option is selected.
u32 di2_dialogoRadioConBotonesConfigurables(dialogo_t* dlgPadre, const char16_t* titulo, const char16_t* texto,
                                            u32 numBotones, const char16_t* const* botones, u32 numRadioBotones,
                                            const char16_t* const* radioBotones, u32* seleccion)
{
    RV_COMPRUEBA_TEXTO(dlgPadre != nullptr, "(dlgPadre) != NULL");
    RV_COMPRUEBA_TEXTO(titulo != nullptr, "(titulo) != NULL");
    const bool con_botones = i_comprueba_botones(numBotones, botones);
    const bool hay_radios = RV_COMPRUEBA_TEXTO(numRadioBotones > 0, "numRadioBotones > 0");
    const bool con_radios = RV_COMPRUEBA_TEXTO(radioBotones != nullptr, "(radioBotones) != NULL") && hay_radios;
    // The seleccion check stands first so that it runs and reports even when the buttons or the
    // radio options have already failed. Nothing has been created yet at this point.
    if (!RV_COMPRUEBA_TEXTO(seleccion != nullptr, "(seleccion) != NULL") || !con_botones || !con_radios)
        return RV_ULONG_MAX;
    Cadenas textos;
    for (u32 i = 0; i < numBotones; ++i)
        textos.anade(botones[i]);
    std::vector<const char16_t*> captions;
    for (u32 i = 0; i < numBotones; ++i)
        captions.push_back(arr_GetCADENA_u(textos.get(), i));

    u32 resultado = RV_ULONG_MAX;
    dialogo_t* dialogo = dialogo_crea_u("Check botones configurable", dlgPadre, titulo, 1);
    dialogo_setRedimensionable(dialogo, FALSO);
    panel_t* datos = panel_creaConDisposicion("Panel vertical para datos", dispcaja_creaCajaVertical());
    // The text is optional here and its panel is left out when it is null, whereas
    // di2_dialogoBotonesConfigurables reports a null text.
    if (texto != nullptr)
        panel_anadePanel(datos, i_panel_texto(texto));
    panel_anadePanel(datos, i_panel_radio(radio_crea_u("radio botones configurables", numRadioBotones, radioBotones,
                                                       seleccion)));
    panel_anade(datos, separador_creaHorizontal());
    // These buttons close with 1, not with the 0 used by di2_dialogoBotonesConfigurables.
    panel_anadePanel(datos, i_panel_botones(&resultado, numBotones, captions.data(), true));
    dialogo_setPanel(dialogo, datos);
    return i_lanza_dialogo_botones(dialogo, &resultado);
}

u16 di2_dialogoRadioBoton(dialogo_t* dlgPadre, const char* titulo, u32 numOpciones, const char* const* opciones,
                          u32* seleccion)
{
    if (!i_comprueba_radio(dlgPadre, titulo, numOpciones, opciones, seleccion))
        return 0;
    return dlgokcan_lanzaDialogoAceptado(i_NOMBRE_RADIO, dlgPadre, titulo,
                                         i_panel_radio(radio_crea("radio botones configurables", numOpciones, opciones,
                                                                  seleccion)));
}

u16 di2_dialogoRadioBoton_u(dialogo_t* dlgPadre, const char16_t* titulo, u32 numOpciones,
                            const char16_t* const* opciones, u32* seleccion)
{
    if (!i_comprueba_radio(dlgPadre, titulo, numOpciones, opciones, seleccion))
        return 0;
    return dlgokcan_lanzaDialogoAceptado_u(i_NOMBRE_RADIO, dlgPadre, titulo,
                                           i_panel_radio(radio_crea_u("radio botones configurables", numOpciones,
                                                                      opciones, seleccion)));
}

u16 di2_dialogoRadioBotonConTexto(dialogo_t* dlgPadre, const char* titulo, const char* mensaje, u32 numOpciones,
                                  const char* const* opciones, u32* seleccion)
{
    // Checked ahead of the rest and kept, so that a missing message is reported even if the other
    // arguments fail too.
    const bool con_mensaje = RV_COMPRUEBA_TEXTO(mensaje != nullptr, "(mensaje) != NULL");
    if (!i_comprueba_radio(dlgPadre, titulo, numOpciones, opciones, seleccion) || !con_mensaje)
        return 0;
    panel_t* radio = i_panel_radio(radio_crea("radio botones configurables", numOpciones, opciones, seleccion));
    return dlgokcan_lanzaDialogoAceptado(i_NOMBRE_RADIO, dlgPadre, titulo, i_panel_informacion(mensaje, nullptr, radio));
}

u16 di2_dialogoRadioBotonConTexto_u(dialogo_t* dlgPadre, const char16_t* titulo, const char16_t* mensaje,
                                    u32 numOpciones, const char16_t* const* opciones, u32* seleccion)
{
    const bool con_mensaje = RV_COMPRUEBA_TEXTO(mensaje != nullptr, "(mensaje) != NULL");
    if (!i_comprueba_radio(dlgPadre, titulo, numOpciones, opciones, seleccion) || !con_mensaje)
        return 0;
    panel_t* radio = i_panel_radio(radio_crea_u("radio botones configurables", numOpciones, opciones, seleccion));
    return dlgokcan_lanzaDialogoAceptado_u(i_NOMBRE_RADIO, dlgPadre, titulo,
                                           i_panel_informacion(nullptr, mensaje, radio));
}

u16 di2_dialogoEditTexto(dialogo_t* dlgPadre, const char* titulo, const char* mensaje, char** texto,
                         u32 numMaxCaracteres)
{
    if (!i_comprueba_editor(dlgPadre, titulo, mensaje, texto, "(texto) != NULL"))
        return 0;
    RV_COMPRUEBA_TEXTO(*texto != nullptr, "(*texto) != NULL");
    panel_t* panel = i_panel_editor_texto(edittext_crea("texto", texto, numMaxCaracteres), numMaxCaracteres);
    return dlgokcan_lanzaDialogoAceptado(i_NOMBRE_EDIT_TEXTO, dlgPadre, titulo,
                                         i_panel_informacion(mensaje, nullptr, panel));
}

u16 di2_dialogoEditTexto_u(dialogo_t* dlgPadre, const char16_t* titulo, const char16_t* mensaje, char16_t** texto,
                           u32 numMaxCaracteres)
{
    return i_edita_texto_u(dlgPadre, titulo, mensaje, texto, numMaxCaracteres, nullptr, nullptr);
}

// With a null check text or a null check variable this behaves just like di2_dialogoEditTexto_u.
u16 di2_dialogoEditTextoYCheck_u(dialogo_t* dlgPadre, const char16_t* titulo, const char16_t* mensaje,
                                 char16_t** texto, u32 numMaxCaracteres, const char16_t* txtCheck_opc,
                                 u16* valorCheck_opc)
{
    return i_edita_texto_u(dlgPadre, titulo, mensaje, texto, numMaxCaracteres, txtCheck_opc, valorCheck_opc);
}

u16 dlginfo2_dialogoEditAreaTexto(dialogo_t* dlgPadre, const char16_t* titulo, const char16_t* mensaje,
                                  char16_t** texto, u32 valor1, u32 valor2)
{
    if (!i_comprueba_editor(dlgPadre, titulo, mensaje, texto, "(texto) != NULL"))
        return 0;
    // The multi-line editor brings its own panel, so neither the u16 limit nor the margins of
    // i_panel_editor_texto apply. The two values are passed on as they come.
    panel_t* area = panelareatexto_crea_u("Edit de area texto", u"", u"", texto, valor1, valor2, nullptr, 1);
    return dlgokcan_lanzaDialogoAceptado_u("Edit de area texto", dlgPadre, titulo,
                                           i_panel_informacion(nullptr, mensaje, area));
}

u16 di2_dialogoEditULong_u(dialogo_t* dlgPadre, const char16_t* titulo, const char16_t* mensaje, u32* valor,
                           u32 rangoMinimo, u32 rangoMaximo)
{
    if (!i_comprueba_editor(dlgPadre, titulo, mensaje, valor, "(valor) != NULL"))
        return 0;
    // An empty or reversed range is reported, but the editor is still created with the limits as
    // given.
    RV_COMPRUEBA_TEXTO(rangoMaximo > rangoMinimo, "rangoMaximo > rangoMinimo");
    return i_edita_entero(dlgPadre, titulo, mensaje,
                          nousar_editulon_crea_u("edicion unsigned long", valor, rangoMinimo, rangoMaximo, 1,
                                                 CNV_SIN_UNIDAD, mensaje, 1));
}

u16 di2_dialogoEditULong(dialogo_t* dlgPadre, const char* titulo, const char* mensaje, u32* valor, u32 rangoMinimo,
                         u32 rangoMaximo)
{
    // Both conversions live until the UTF-16 version returns, that is, until the dialog has
    // closed. A null title or message stays null and is reported there.
    const TextoU titulo_u(titulo), mensaje_u(mensaje);
    return di2_dialogoEditULong_u(dlgPadre, titulo_u.get(), mensaje_u.get(), valor, rangoMinimo, rangoMaximo);
}

u16 di2_dialogoEditUShort_u(dialogo_t* dlgPadre, const char16_t* titulo, const char16_t* mensaje, u16* valor,
                            u16 rangoMinimo, u16 rangoMaximo)
{
    if (!i_comprueba_editor(dlgPadre, titulo, mensaje, valor, "(valor) != NULL"))
        return 0;
    RV_COMPRUEBA_TEXTO(rangoMaximo > rangoMinimo, "rangoMaximo > rangoMinimo");
    return i_edita_entero(dlgPadre, titulo, mensaje,
                          editnum_creaUShort_u("edicion unsigned short", valor, rangoMinimo, rangoMaximo, mensaje));
}

u16 di2_dialogoEditDouble(dialogo_t* dlgPadre, const char16_t* titulo, const char16_t* mensaje, double* valor,
                          double precision, double rangoMinimo, double rangoMaximo, u32 codigo_conversion)
{
    if (!i_comprueba_double(dlgPadre, titulo, mensaje, valor, precision, rangoMinimo, rangoMaximo, codigo_conversion))
        return 0;
    // The 8-bit copy of the message is a temporary that lasts until this call returns, and its
    // pointer must not be kept beyond that.
    comp_t* editor = nousar_editdoub_crea("edicion double", valor, rangoMinimo, rangoMaximo, precision,
                                          static_cast<u16>(codigo_conversion), i_ansi(mensaje).c_str(), 1);
    return dlgokcan_lanzaDialogoAceptado_u(i_NOMBRE_EDIT_TEXTO, dlgPadre, titulo,
                                           i_panel_informacion(nullptr, mensaje, i_panel_numero(editor, codigo_conversion)));
}

u16 di2_dialogoEditDoubleOpciones_u(dialogo_t* dlgPadre, const char16_t* titulo, const char16_t* mensaje,
                                    const char16_t* texto_editor, double* valor, double valor_defecto,
                                    void* valorPrograma, double precision, double rangoMinimo, double rangoMaximo,
                                    u32 codigo_conversion)
{
    // Tested before the shared checks so that a null valorPrograma is reported together with their
    // findings; either failure returns 0 before an editor exists.
    const bool con_programa = RV_COMPRUEBA_TEXTO(valorPrograma != nullptr, "(valorPrograma) != NULL");
    if (!i_comprueba_double(dlgPadre, titulo, mensaje, valor, precision, rangoMinimo, rangoMaximo, codigo_conversion) ||
        !con_programa)
        return 0;
    // The editor is labelled with texto_editor, while mensaje goes to the information panel alone;
    // the plain double editor uses mensaje for both.
    comp_t* editor = editdoub_creaConDefecto_u("edicion de double", valor, valor_defecto, rangoMinimo, rangoMaximo,
                                               precision, static_cast<u16>(codigo_conversion), texto_editor,
                                               valorPrograma);
    return dlgokcan_lanzaDialogoOpciones_u(i_NOMBRE_EDIT_TEXTO, dlgPadre, titulo,
                                           i_panel_informacion(nullptr, mensaje, i_panel_numero(editor, codigo_conversion)));
}

u16 dlginfo2_selecciona_elemento_lista(dialogo_t* dlgPadre, void* dato, const char* titulo, void* entradas,
                                       u32* seleccion)
{
    RV_COMPRUEBA_TEXTO(dlgPadre != nullptr, "(dlgPadre) != NULL");
    const bool t = RV_COMPRUEBA_TEXTO(titulo != nullptr, "(titulo) != NULL");
    if (!RV_COMPRUEBA_TEXTO(seleccion != nullptr, "(seleccion) != NULL") || !t)
        return 0;
    panel_t* panel = panel_creaConDisposicion("dlginfo2_panel_seleccion", dispborde_crea());
    // The cast from void* checks nothing: entradas has to be a CADENA here and a CADENA_u in the
    // UTF-16 version, and the compiler will not notice a mix-up. seleccion goes to the list and
    // also to the double-click handler, so both ways of choosing fill the same variable.
    comp_t* lista = lista_crea("dlginfo2_lista_seleccion", static_cast<CADENA>(entradas), dato, 0, nullptr, 150, 200,
                               0, seleccion);
    return dlgokcan_lanzaDialogoAceptado("dlginfo2_seleccion", dlgPadre, titulo,
                                         i_con_lista_seleccion(panel, lista, seleccion));
}

u16 dlginfo2_selecciona_elemento_lista_u(dialogo_t* dlgPadre, void* dato, const char16_t* titulo, void* entradas,
                                         u32* seleccion)
{
    RV_COMPRUEBA_TEXTO(dlgPadre != nullptr, "(dlgPadre) != NULL");
    const bool t = RV_COMPRUEBA_TEXTO(titulo != nullptr, "(titulo) != NULL");
    if (!RV_COMPRUEBA_TEXTO(seleccion != nullptr, "(seleccion) != NULL") || !t)
        return 0;
    panel_t* panel = panel_creaConDisposicion("dlginfo2_panel_seleccion", dispborde_crea());
    comp_t* lista = lista_crea_u("dlginfo2_lista_seleccion", static_cast<CADENA_u>(entradas), dato, 0, nullptr, 150,
                                 200, 0, seleccion, nullptr);
    return dlgokcan_lanzaDialogoAceptado_u("dlginfo2_seleccion", dlgPadre, titulo,
                                           i_con_lista_seleccion(panel, lista, seleccion));
}

}  // extern "C"
