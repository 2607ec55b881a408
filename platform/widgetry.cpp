// Component library: the notices (dlgavis_), handed to a sink the caller may replace.
#include "widgetry.h"

#include <cstdio>

#include "ravostr.h"
#include "rvassert.h"
#include "wideconv.h"

// Sends notices to one shared sink. The three entry points differ in the kind and in which of the
// two texts they fill; each goes through notifica, which builds the record on the stack and calls
// g_sumidero with g_dato. Until dlgavis_pon_sumidero installs another, the sink prints to stderr.
#define ETIQUETA_MODULO "widgetry"

namespace {

void sumidero_por_defecto(const dlgavis_notificacion_t* n, void*)
{
    char16_t* u = n->texto != nullptr ? wideconv_a_utf16(wideconv_pagina_ansi(), n->texto) : nullptr;
    // texto_u merely points at the text to print: a wide one is the caller's and is left alone, so
    // u alone is released below.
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
    // The default sink is told as null, so passing the saved pair back later restores it. The old
    // values are read before the globals change.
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
