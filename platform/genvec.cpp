// Code-generation library: names and layout of generated C source.
#include "genvec.h"

#include <string>

#include "ravostr.h"
#include "rvassert.h"

#define ETIQUETA_MODULO "genvec"

extern "C" {

char* utilagco_nombre_compuesto_en_minusculas(const char* nombre, const char* sufijo)
{
    // When both arguments are NULL, only nombre is reported, since it is tested first.
    if (nombre == nullptr || sufijo == nullptr) {
        error_interno(nombre == nullptr ? "(nombre) != NULL" : "(sufijo) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
    // Joined and lowered in a local string, so the caller's texts stay unchanged. Digits and other
    // bytes outside A to Z pass through: "Icono2" with "Ab" gives "icono2_ab".
    std::string s(nombre);
    if (*sufijo != '\0')
        s.append("_").append(sufijo);
    // ASCII only: identifiers of C source never hold other letters.
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return cad_copia_cadena(s.c_str());
}

void utilagco_escribe_separacion_funciones(FILE* fichero, genvec_escritor_linea_t escritor)
{
    if (fichero == nullptr || escritor == nullptr) {
        error_interno(fichero == nullptr ? "(fichero) != NULL" : "(escritor) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    // The texts carry no line end because the writer adds it, so an empty text comes out as a
    // blank line.
    escritor("", fichero);
    escritor("/* ------------------------------------------------------------------------- */", fichero);
    escritor("", fichero);
}

}  // extern "C"
