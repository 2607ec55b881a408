/* Component library: the dialogs, panels and components of the applications'
 * user interface, headless on this platform.
 *
 * Built so far: the notices. Each further area (dialogs, panels, components,
 * receptors, images) goes below a heading of its own. */
#ifndef WIDGETRY_H
#define WIDGETRY_H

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

RV_EXTERN_C_END

#endif /* WIDGETRY_H */
