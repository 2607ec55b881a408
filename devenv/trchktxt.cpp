/*
 * Checks UTF-16 texts for tabs, for doubled spaces, for one well-formed format mask, or for two
 * masks that agree. A check makes sure it can report, judges the text, and lets verdict and
 * message leave together: a null message for a pass, a text for a failure. Masks are first reduced
 * by the trmasc functions to a base format, and that base is what gets validated or compared.
 * Messages and base formats handed out are the caller's to release; a base that is not handed out
 * is released here.
 */
#include "trchktxt.h"

#include <string_view>

#include "ravomsgs.h"
#include "ravostr.h"
#include "rvassert.h"
#include "tolvano.h"
#include "trchktxt_msg.h"

#define ETIQUETA_MODULO "trchktxt.c (TOLVANO2.DLL)"

namespace {

char16_t* i_mensaje(catalogo_msg_u_t mensaje)
{
    return widestr_nousar_copia(nousar_msglocal_original_u(mensaje), ETIQUETA_MODULO, __LINE__);
}

// Writes *msg_error in both cases, so a message from an earlier call cannot be taken for a new
// one. It dereferences msg_error unchecked, which is why the callers test it first.
bool_t i_resultado(bool cumple, catalogo_msg_u_t mensaje, char16_t** msg_error)
{
    *msg_error = cumple ? nullptr : i_mensaje(mensaje);
    return cumple ? CIERTO : FALSO;
}

void i_libera(char16_t** texto)
{
    widestr_nousar_destruye(texto, ETIQUETA_MODULO, __LINE__);
}

bool i_tiene_espacios_consecutivos(const char16_t* texto)
{
    // Needs a non-null text, which the callers check. For example "a  b" has a run and gives true,
    // while "a b" followed by three blanks is cut back to "a b" and gives false. A text of blanks
    // alone ends up empty and gives false too.
    std::u16string_view t(texto);
    // Blanks at the end are the layout's, not the translator's: only a run before them counts.
    while (!t.empty() && t.back() == u' ')
        t.remove_suffix(1);
    return t.find(u"  ") != std::u16string_view::npos;
}

}  // namespace

extern "C" {

bool_t trchktxt_cumple_tabulados(const char16_t* texto, char16_t** msg_error)
{
    if (!RV_COMPRUEBA_TEXTO(msg_error != nullptr, "(msg_error) != NULL"))
        return FALSO;
    if (!RV_COMPRUEBA_TEXTO(texto != nullptr, "(texto) != NULL"))
        return i_resultado(false, trchktxt_msg_tabuladores_u, msg_error);
    return i_resultado(std::u16string_view(texto).find(u'\t') == std::u16string_view::npos,
                       trchktxt_msg_tabuladores_u, msg_error);
}

bool_t trchktxt_cumple_espacios_consecutivos(const char16_t* texto, const char16_t* texto_original, bool_t permitir,
                                             char16_t** msg_error)
{
    if (!RV_COMPRUEBA_TEXTO(msg_error != nullptr, "(msg_error) != NULL"))
        return FALSO;
    *msg_error = nullptr;
    if (!RV_COMPRUEBA_TEXTO(texto != nullptr, "(texto) != NULL"))
        return i_resultado(false, trchktxt_msg_espacios_consecutivos_u, msg_error);
    bool cumple = false;
    // An original that has a run itself excuses the translation: with "a  b" as original and
    // permitir at CIERTO, the text passes without being looked at. A null original is reported and
    // excuses nothing, so the text is judged on its own.
    if (permitir == CIERTO) {
        if (RV_COMPRUEBA_TEXTO(texto_original != nullptr, "(texto_original) != NULL"))
            cumple = i_tiene_espacios_consecutivos(texto_original);
    }
    if (!cumple)
        cumple = !i_tiene_espacios_consecutivos(texto);
    return i_resultado(cumple, trchktxt_msg_espacios_consecutivos_u, msg_error);
}

bool_t trchktxt_cumple_formato_base_un_texto(const char16_t* texto, char16_t** msg_error)
{
    if (!RV_COMPRUEBA_TEXTO(msg_error != nullptr, "(msg_error) != NULL"))
        return FALSO;
    if (!RV_COMPRUEBA_TEXTO(texto != nullptr, "(texto) != NULL"))
        return i_resultado(false, trchktxt_msg_mascara_incorrecta_u, msg_error);
    bool_t ansi_c = FALSO, dollar = FALSO;
    char16_t* base = trmasc_formato_base_u(texto, &ansi_c, &dollar);
    bool_t cumple;
    // A text that mixes both kinds of mask fails with a message of its own, before its syntax is
    // examined.
    if (ansi_c == CIERTO && dollar == CIERTO) {
        cumple = i_resultado(false, trchktxt_msg_dos_tipos_de_mascara_u, msg_error);
    } else {
        const std::u16string_view b(base);
        // With no % or $ left in the base there is no mask to get wrong, so plain text passes
        // without asking trmasc_mascara_correcta_u.
        const bool sin_marcas = b.find_first_of(u"%$") == std::u16string_view::npos;
        cumple = i_resultado(sin_marcas || trmasc_mascara_correcta_u(base) == CIERTO, trchktxt_msg_mascara_incorrecta_u,
                             msg_error);
    }
    i_libera(&base);
    return cumple;
}

bool_t trchktxt_cumple_formato_base_dos_textos(const char16_t* texto1, u32 idioma1, char16_t** fmt1,
                                               bool_t* idioma_posee_caracter_ANSI_FI1_opc, u32* num_FIs1_opc,
                                               const char16_t* texto2, u32 idioma2, char16_t** fmt2,
                                               bool_t* idioma_posee_caracter_ANSI_FI2_opc, u32* num_FIs2_opc,
                                               char16_t** msg_error)
{
    RV_COMPRUEBA_TEXTO(fmt1 != nullptr, "(fmt1) != NULL");
    RV_COMPRUEBA_TEXTO(fmt2 != nullptr, "(fmt2) != NULL");
    if (!RV_COMPRUEBA_TEXTO(msg_error != nullptr, "(msg_error) != NULL"))
        return FALSO;
    if (!RV_COMPRUEBA_TEXTO(texto1 != nullptr, "(texto1) != NULL") ||
        !RV_COMPRUEBA_TEXTO(texto2 != nullptr, "(texto2) != NULL")) {
        // Null outputs let the caller release both formats without asking whether the call failed.
        if (fmt1 != nullptr)
            *fmt1 = nullptr;
        if (fmt2 != nullptr)
            *fmt2 = nullptr;
        return i_resultado(false, trchktxt_msg_mascara_incorrecta_u, msg_error);
    }
    char16_t* base1;
    char16_t* base2;
    // This pointer alone picks the mode. When it is given, the other three are expected too and
    // the languages are used; otherwise the plain base is taken and idioma1 and idioma2 play no
    // part.
    if (idioma_posee_caracter_ANSI_FI1_opc != nullptr) {
        RV_COMPRUEBA_TEXTO(num_FIs1_opc != nullptr, "(num_FIs1_opc) != NULL");
        RV_COMPRUEBA_TEXTO(idioma_posee_caracter_ANSI_FI2_opc != nullptr, "(idioma_posee_caracter_ANSI_FI2_opc) != NULL");
        RV_COMPRUEBA_TEXTO(num_FIs2_opc != nullptr, "(num_FIs2_opc) != NULL");
        base1 = trmasc_formato_base_con_FIs_u(texto1, idioma1, idioma_posee_caracter_ANSI_FI1_opc, num_FIs1_opc);
        base2 = trmasc_formato_base_con_FIs_u(texto2, idioma2, idioma_posee_caracter_ANSI_FI2_opc, num_FIs2_opc);
    } else {
        base1 = trmasc_formato_base_u(texto1, nullptr, nullptr);
        base2 = trmasc_formato_base_u(texto2, nullptr, nullptr);
    }
    bool_t cumple = CIERTO;
    *msg_error = nullptr;
    if (widestr_nousar_cadenas_iguales(base1, base2, ETIQUETA_MODULO, __LINE__) != CIERTO) {
        // The message quotes both base formats, so it has to be made before either is released.
        cumple = FALSO;
        *msg_error = copiaforu_nousar_formatea(nousar_msglocal_original_u(trchktxt_msg_mascaras_no_coinciden_u), base1,
                                               base2);
    }
    // Without somewhere to hand them, the base formats are released here.
    if (fmt1 != nullptr)
        *fmt1 = base1;
    else
        i_libera(&base1);
    if (fmt2 != nullptr)
        *fmt2 = base2;
    else
        i_libera(&base2);
    return cumple;
}

bool_t trchktxt_cumple_formato_base_dos_textos_sin_FIs(const char16_t* texto1, const char16_t* texto2,
                                                       char16_t** msg_error)
{
    // They start at null because a null msg_error makes the call return before writing them, and
    // both are released below in any case.
    char16_t* fmt1 = nullptr;
    char16_t* fmt2 = nullptr;
    const bool_t cumple = trchktxt_cumple_formato_base_dos_textos(texto1, 0, &fmt1, nullptr, nullptr, texto2, 0, &fmt2,
                                                                  nullptr, nullptr, msg_error);
    i_libera(&fmt1);
    i_libera(&fmt2);
    return cumple;
}

}  // extern "C"
