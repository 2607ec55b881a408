#include "cabeobra.h"

#include "ravoio.h"
#include "ravostr.h"
#include "rvassert.h"
#include "tolvano.h"
#include "widetools.h"

#define ETIQUETA_MODULO "cabeobra.c (TOLVANO2.DLL)"

#define VERSION_FICHERO 2

namespace {

const char k_marca[] = "RAVO";
// Longer stored texts are cut: the applications show the text in a fixed field.
const u32 k_max_texto = 70;

// The marker and its terminating 0 character.
u16 i_comprueba_marca(ravosave_t* ravosave)
{
    // The closing 0 is consumed only after a match. A result other than 1 goes back to the caller
    // with nothing more read.
    const i16 hay_marca = ravosave_comprueba_marca_fichero(ravosave, k_marca);
    if (hay_marca == 1) {
        const char fin_cadena = ravosave_lee_char(ravosave);
        if (fin_cadena != '\0')
            error_interno("fin_cadena == '\\0'", ETIQUETA_MODULO, __LINE__, 0);
    }
    return static_cast<u16>(hay_marca);
}

// Where a text longer than the limit is cut: a surrogate pair that straddles
// the limit goes whole, so the text never ends in half a character.
u32 i_corte_utf16(const char16_t* texto)
{
    const char16_t ultima = texto[k_max_texto - 1];
    const char16_t siguiente = texto[k_max_texto];
    const bool par_partido = ultima >= 0xD800 && ultima <= 0xDBFF && siguiente >= 0xDC00 && siguiente <= 0xDFFF;
    return par_partido ? k_max_texto - 1 : k_max_texto;
}

}  // namespace

void cabeobra_graba_cabecera_obra_aplicacion_pequenya(ravosave_t* ravosave, const char16_t* texto)
{
    if (ravosave == nullptr) {
        error_interno("(ravosave) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    if (texto == nullptr)
        error_interno("(texto) != NULL", ETIQUETA_MODULO, __LINE__, 0);
    for (const char* c = k_marca; *c != '\0'; ++c)
        ravosave_graba_char(*c, ravosave);
    ravosave_graba_char('\0', ravosave);
    ravosave_graba_ushort(VERSION_FICHERO, ravosave);
    ravosave_graba_cadena_unicode(texto != nullptr ? texto : u"", ravosave);
}

u16 cabeobra_lee_cabecera_obra_aplicacion_pequenya(ravosave_t* ravosave, char16_t** texto_out_opc)
{
    if (ravosave == nullptr) {
        error_interno("(ravosave) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return 0;
    }
    const u16 hay_marca = i_comprueba_marca(ravosave);
    if (hay_marca != 1)
        return hay_marca;
    const u16 version_fichero = ravosave_lee_ushort(ravosave);
    if (version_fichero > VERSION_FICHERO)
        error_interno("version_fichero <= VERSION_FICHERO", ETIQUETA_MODULO, __LINE__, 0);
    char16_t* texto;
    if (version_fichero < 2) {
        char* texto8 = ravosave_lee_cadena(ravosave);
        if (texto8 != nullptr && cad_longitud_cadena(texto8) > k_max_texto)
            texto8[k_max_texto] = '\0';
        texto = texto8 != nullptr ? utunicode_ANSI_a_UNICODE_destruyendo(&texto8) : nullptr;
    } else {
        texto = ravosave_lee_cadena_unicode(ravosave);
        if (texto != nullptr && widestr_nousar_longitud(texto, ETIQUETA_MODULO, __LINE__) > k_max_texto)
            texto[i_corte_utf16(texto)] = u'\0';
    }
    if (texto_out_opc != nullptr)
        *texto_out_opc = texto;
    else
        widestr_nousar_destruye(&texto, ETIQUETA_MODULO, __LINE__);
    return 1;
}

u16 cabeobra_es_fichero_aplicacion_pequenya(const char16_t* ruta)
{
    if (ruta == nullptr) {
        error_interno("(ruta) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return 0;
    }
    FILE* fichero = f_lc_fopen_u(ruta, u"rb", ETIQUETA_MODULO, __LINE__);
    // A file that cannot be opened is not a small application's project file.
    if (fichero == nullptr)
        return 0;
    ravosave_t* ravosave = ravosave_registra_bin(fichero);
    const u16 respuesta = i_comprueba_marca(ravosave);
    ravosave_libera(&ravosave);
    lc_fclose(fichero);
    return respuesta;
}
