/*
 * Wraps a caller's FILE* in a small heap handle so that text can be sent to it through
 * rtxt_escr_string. A null stream yields no handle, and a null handle or text ends a write at its
 * check, so the handle is created first and released last.
 */
#include "ravoxml.h"

#include "ravomem.h"
#include "ravotxt.h"
#include "rvassert.h"

#define ETIQUETA_MODULO "ravoxml"

struct ravofxml_t {
    FILE* fichero;  // the caller's, never closed here
};

extern "C" {

ravofxml_t* ravofxml_crea(FILE* fichero)
{
    if (!RV_COMPRUEBA_TEXTO(fichero != nullptr, "(fichero) != NULL"))
        return nullptr;
    auto* xml = static_cast<ravofxml_t*>(ravospy_nousar_malloc(sizeof(ravofxml_t)));
    xml->fichero = fichero;
    return xml;
}

void ravofxml_libera(ravofxml_t** xml)
{
    if (xml == nullptr)
        return;
    ravospy_nousar_free_pp(reinterpret_cast<void**>(xml), sizeof(ravofxml_t));
}

void ravofxml_graba_linea_xml(ravofxml_t* xml, const char* texto)
{
    if (!RV_COMPRUEBA_TEXTO(xml != nullptr, "(xml) != NULL"))
        return;
    if (!RV_COMPRUEBA_TEXTO(texto != nullptr, "(texto) != NULL"))
        return;
    rtxt_escr_string(texto, xml->fichero);
}

}  // extern "C"
