/*
 * Checks and assembles the codes of a hierarchy: chapter, subchapter, section, item and
 * combination. The first three levels take one character each, the item three digits and the
 * combination lower-case letters, so chapter 0, subchapter A, section B, item 012 and combination
 * ab give 0AB012ab. The checks only report: a code that breaks a rule is still built, and the
 * result does not show it. Functions that take the parts as texts check them before joining; those
 * that take single characters join them unchecked.
 */
#include "excodigo.h"

#include <algorithm>

#include "ravostr.h"
#include "rvassert.h"

#define ETIQUETA_MODULO "excodigo.c (TOLVANO2.DLL)"

namespace {

void i_regla_digito(char numero)
{
    RV_COMPRUEBA_TEXTO(numero >= '0' && numero <= '9', "numero >= '0' && numero <= '9'");
}

// Only the characters the text has are checked against a rule: a short text
// is already reported by its length check, and reading past its end would
// look at memory that is not the caller's.
u32 i_caracteres_a_comprobar(const char* texto, u32 maximo)
{
    return std::min(cad_longitud_cadena(texto), maximo);
}

// Shared by the letter getters, which pass the rule for their level. A null code gives '\0' at
// once. A wrong length is reported but the first character is still tested, so an empty text is
// reported twice: for its length and for the terminating 0 that the rule then sees.
char i_letra_de_codigo(const char* codigo, char (*regla)(char))
{
    if (!RV_COMPRUEBA_TEXTO(codigo != nullptr, "(codigo) != NULL"))
        return '\0';
    RV_COMPRUEBA_TEXTO(cad_longitud_cadena(codigo) == 1, "cad_longitud_cadena(codigo) == 1");
    return regla(codigo[0]);
}

void i_comprueba_numeros_partida(const char* NumerosPartida)
{
    if (!RV_COMPRUEBA_TEXTO(NumerosPartida != nullptr, "(NumerosPartida) != NULL"))
        return;
    // The text 12 is reported for its length while its two digits pass; in 1234 the fourth
    // character is not looked at.
    RV_COMPRUEBA_TEXTO(cad_longitud_cadena(NumerosPartida) == 3, "cad_longitud_cadena(NumerosPartida) == 3");
    const u32 n = i_caracteres_a_comprobar(NumerosPartida, 3);
    for (u32 i = 0; i < n; ++i)
        i_regla_digito(NumerosPartida[i]);
}

// Every character is checked, so an empty combination passes.
void i_comprueba_combinacion(const char* combinacion)
{
    if (!RV_COMPRUEBA_TEXTO(combinacion != nullptr, "(combinacion) != NULL"))
        return;
    // Each wrong character makes its own report, with the whole text in it: aB1 makes two.
    for (u32 i = 0; combinacion[i] != '\0'; ++i)
        if (!(combinacion[i] >= 'a' && combinacion[i] <= 'z'))
            error_interno_msg("combinacion[i] >= 'a' && combinacion[i] <= 'z'", ETIQUETA_MODULO, __LINE__,
                              combinacion, 0);
}

// A full code whose every character obeys the chapter rule.
void i_comprueba_codigo_completo(const char* codigo, u32 longitud, const char* condicion_longitud)
{
    // The chapter rule lets '0' through in each position, so 0A and A0 both pass with length 2.
    RV_COMPRUEBA_TEXTO(cad_longitud_cadena(codigo) == longitud, condicion_longitud);
    const u32 n = i_caracteres_a_comprobar(codigo, longitud);
    for (u32 i = 0; i < n; ++i)
        excodigo_capitulo(codigo[i]);
}

// A missing part has already been reported by its check; it adds nothing to the code.
const char* i_parte(const char* parte)
{
    return parte != nullptr ? parte : "";
}

}  // namespace

extern "C" {

// The one letter rule that takes '0' besides A to Z; it hands other characters on to the section
// rule. The character comes back unchanged, reported or not.
char excodigo_capitulo(char letra)
{
    if (letra != '0')
        excodigo_apartado(letra);
    return letra;
}

char excodigo_apartado(char letra)
{
    RV_COMPRUEBA_TEXTO(letra >= 'A' && letra <= 'Z', "letra >= 'A' && letra <= 'Z'");
    return letra;
}

char excodigo_subcapitulo(char letra)
{
    return excodigo_apartado(letra);
}

char excodigo_get_LetraCapitulo(const char* codigo)
{
    return i_letra_de_codigo(codigo, excodigo_capitulo);
}

char excodigo_get_LetraApartado(const char* codigo)
{
    return i_letra_de_codigo(codigo, excodigo_apartado);
}

char excodigo_get_LetraSubcapitulo(const char* codigo)
{
    return excodigo_get_LetraApartado(codigo);
}

char* excodigo_codigoCapitulo(char capitulo)
{
    return nousar_formatea("%c", capitulo);
}

char* excodigo_codigoSubcapitulo(char capitulo, char subcapitulo)
{
    return nousar_formatea("%c%c", capitulo, subcapitulo);
}

char* excodigo_codigoApartado(char capitulo, char subcapitulo, char apartado)
{
    return nousar_formatea("%c%c%c", capitulo, subcapitulo, apartado);
}

// The letter that the check returns is dropped, as the call is made for its reports alone. A null
// code gives an empty text.
char* excodigo_codigo_completo_capitulo(const char* codigo_capitulo)
{
    excodigo_get_LetraCapitulo(codigo_capitulo);
    return cad_copia_cadena(i_parte(codigo_capitulo));
}

char* excodigo_codigo_completo_subcapitulo(const char* codigo_capitulo, const char* codigo_subcapitulo)
{
    excodigo_get_LetraCapitulo(codigo_capitulo);
    excodigo_get_LetraSubcapitulo(codigo_subcapitulo);
    return nousar_formatea("%s%s", i_parte(codigo_capitulo), i_parte(codigo_subcapitulo));
}

char* excodigo_codigo_completo_apartado(const char* codigo_capitulo, const char* codigo_subcapitulo,
                                        const char* codigo_apartado)
{
    excodigo_get_LetraCapitulo(codigo_capitulo);
    excodigo_get_LetraSubcapitulo(codigo_subcapitulo);
    excodigo_get_LetraApartado(codigo_apartado);
    return nousar_formatea("%s%s%s", i_parte(codigo_capitulo), i_parte(codigo_subcapitulo),
                           i_parte(codigo_apartado));
}

char* excodigo_codigo_completo_partida(const char* codigo_capitulo, const char* codigo_subcapitulo,
                                       const char* codigo_apartado, const char* NumerosPartida)
{
    excodigo_get_LetraCapitulo(codigo_capitulo);
    excodigo_get_LetraSubcapitulo(codigo_subcapitulo);
    excodigo_get_LetraApartado(codigo_apartado);
    i_comprueba_numeros_partida(NumerosPartida);
    return nousar_formatea("%s%s%s%s", i_parte(codigo_capitulo), i_parte(codigo_subcapitulo),
                           i_parte(codigo_apartado), i_parte(NumerosPartida));
}

// The five parts are checked before they are joined, so one call reports each faulty part. A null
// part leaves no gap in the result: A, B, null, 012 and a give AB012a.
char* excodigo_codigo_completo_combinacion_partida(const char* codigo_capitulo, const char* codigo_subcapitulo,
                                                   const char* codigo_apartado, const char* NumerosPartida,
                                                   const char* combinacion)
{
    excodigo_get_LetraCapitulo(codigo_capitulo);
    excodigo_get_LetraSubcapitulo(codigo_subcapitulo);
    excodigo_get_LetraApartado(codigo_apartado);
    i_comprueba_numeros_partida(NumerosPartida);
    i_comprueba_combinacion(combinacion);
    return nousar_formatea("%s%s%s%s%s", i_parte(codigo_capitulo), i_parte(codigo_subcapitulo),
                           i_parte(codigo_apartado), i_parte(NumerosPartida), i_parte(combinacion));
}

void excodigo_comprueba_codigo_completo_subcapitulo(const char* codigo_completo_subcapitulo)
{
    if (!RV_COMPRUEBA_TEXTO(codigo_completo_subcapitulo != nullptr, "(codigo_completo_subcapitulo) != NULL"))
        return;
    i_comprueba_codigo_completo(codigo_completo_subcapitulo, 2, "cad_longitud_cadena(codigo_completo_subcapitulo) == 2");
}

void excodigo_comprueba_codigo_completo_apartado(const char* codigo_completo_apartado)
{
    if (!RV_COMPRUEBA_TEXTO(codigo_completo_apartado != nullptr, "(codigo_completo_apartado) != NULL"))
        return;
    i_comprueba_codigo_completo(codigo_completo_apartado, 3, "cad_longitud_cadena(codigo_completo_apartado) == 3");
}

// Parent lengths 1, 2 and 3 call for child lengths 2, 3 and at least 6: A with AB, AB with ABC,
// ABC with ABC012 or ABC012ab. The outcome shows only in the reports, as nothing is returned.
void excodigo_comprueba_es_padre(const char* codigo_padre, const char* codigo_hijo)
{
    const bool hay_padre = RV_COMPRUEBA_TEXTO(codigo_padre != nullptr, "(codigo_padre) != NULL");
    const bool hay_hijo = RV_COMPRUEBA_TEXTO(codigo_hijo != nullptr, "(codigo_hijo) != NULL");
    if (!hay_padre || !hay_hijo)
        return;
    const u32 longitud_padre = cad_longitud_cadena(codigo_padre);
    const u32 longitud_hijo = cad_longitud_cadena(codigo_hijo);
    if (longitud_padre == 1) {
        RV_COMPRUEBA_TEXTO(longitud_hijo == 2, "longitud_hijo == 2");
    } else if (longitud_padre == 2) {
        RV_COMPRUEBA_TEXTO(longitud_hijo == 3, "longitud_hijo == 3");
    } else {
        // A parent that is empty or longer than 3 characters also ends here: it is reported, and
        // the child is still held to a length of at least 6.
        RV_COMPRUEBA_TEXTO(longitud_padre == 3, "longitud_padre == 3");
        RV_COMPRUEBA_TEXTO(longitud_hijo >= 6, "longitud_hijo >= 6");
    }
    // Runs even after a length report: AB with AC is reported for the child's length of 2 and
    // again because AC does not begin with AB.
    RV_COMPRUEBA_TEXTO(cad_es_subcadena_inicial(codigo_hijo, codigo_padre) == CIERTO,
                       "cad_es_subcadena_inicial(codigo_hijo, codigo_padre) == CIERTO");
}

}  // extern "C"
