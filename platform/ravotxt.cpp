/*
 * Writes and reads text line by line over C streams that the caller opens, and appends whole
 * arrays of lines to a file named by path. The writing calls pass through escribe, which reports a
 * short write but returns nothing, so their callers get no failure status. Line reads share
 * lee_linea, which accepts LF or CRLF, while output ends lines with CRLF. The stream position is
 * the only state carried between calls, so reads must follow the order in which the fields were
 * written.
 */
#include "ravotxt.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "ravoio_int.h"
#include "rvassert.h"

#define ETIQUETA_MODULO "ravotxt"

namespace {

constexpr char kFinLinea[] = "\r\n";

// The line number comes from the calling function, so a report points there and not at this
// helper.
bool hay_fichero(const FILE* fichero, int linea)
{
    if (fichero != nullptr)
        return true;
    error_interno("(fichero) != NULL", ETIQUETA_MODULO, linea, 0);
    return false;
}

void escribe(std::string_view texto, FILE* fichero, int linea)
{
    if (!texto.empty() && std::fwrite(texto.data(), 1, texto.size(), fichero) != texto.size())
        error_interno("escritura completa", ETIQUETA_MODULO, linea, 0);
}

// The caller's text; false when there was no file or no text to write.
bool escribe_texto(const char* texto, FILE* fichero, int linea)
{
    if (!hay_fichero(fichero, linea))
        return false;
    if (texto == nullptr) {
        error_interno("(texto) != NULL", ETIQUETA_MODULO, linea, 0);
        return false;
    }
    escribe(texto, fichero, linea);
    // True means the arguments were usable; a short write has been reported but still gives true,
    // so the line end is attempted after it.
    return true;
}

// The next line without its end (LF or CRLF); false at the end of the file.
bool lee_linea(FILE* fichero, std::string& linea)
{
    linea.clear();
    // Kept as int so that a 0xFF byte stays distinct from EOF.
    int c = std::getc(fichero);
    if (c == EOF)
        return false;
    while (c != EOF && c != '\n') {
        linea += static_cast<char>(c);
        c = std::getc(fichero);
    }
    // A CR before the LF, or left alone by a file cut inside its CRLF.
    if (!linea.empty() && linea.back() == '\r')
        linea.pop_back();
    // An empty line also gives true, as does a last line with no line end.
    return true;
}

}  // namespace

extern "C" {

void rtxt_escr_string(const char* texto, FILE* fichero)
{
    if (escribe_texto(texto, fichero, __LINE__))
        escribe(kFinLinea, fichero, __LINE__);
}

void rtxt_escr_string_sin_salto_de_linea(const char* texto, FILE* fichero)
{
    escribe_texto(texto, fichero, __LINE__);
}

void rtxt_escr_char(char c, FILE* fichero)
{
    if (hay_fichero(fichero, __LINE__))
        escribe(std::string_view(&c, 1), fichero, __LINE__);
}

void rtxt_escr_fin_linea(FILE* fichero)
{
    if (hay_fichero(fichero, __LINE__))
        escribe(kFinLinea, fichero, __LINE__);
}

void rtxt_escr_ushrt_y_salta(u16 valor, FILE* fichero)
{
    if (!hay_fichero(fichero, __LINE__))
        return;
    escribe(std::to_string(valor) + kFinLinea, fichero, __LINE__);
}

bool_t rtxt_lee_string(FILE* fichero, char* buffer, u32 size)
{
    if (buffer == nullptr) {
        error_interno("(buffer) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return FALSO;
    }
    if (size == 0) {
        error_interno("tam_buffer > 0", ETIQUETA_MODULO, __LINE__, 0);
        return FALSO;
    }
    // Done before the file is checked, so the failures below leave an empty string in the buffer.
    buffer[0] = '\0';
    if (!hay_fichero(fichero, __LINE__))
        return FALSO;
    std::string linea;
    if (!lee_linea(fichero, linea))
        return FALSO;
    size_t n = linea.size();
    // One byte is kept for the terminator: with size 5, "abcde" is reported and cut to "abcd". The
    // call still returns CIERTO, and the cut part is lost because the whole line has already been
    // consumed.
    if (n >= size) {
        error_interno_msg("longitud_linea < tam_buffer", ETIQUETA_MODULO, __LINE__, linea.c_str(), 0);
        n = size - 1;
    }
    std::memcpy(buffer, linea.data(), n);
    buffer[n] = '\0';
    return CIERTO;
}

char* rtxt_lee_cadena(FILE* fichero)
{
    if (!hay_fichero(fichero, __LINE__))
        return nullptr;
    std::string linea;
    if (!lee_linea(fichero, linea))
        return nullptr;
    return ravoio_int::copia_8bits(linea);
}

u32 rtxt_lee_ulong_y_salta(FILE* fichero)
{
    if (!hay_fichero(fichero, __LINE__))
        return 0;
    std::string linea;
    if (!lee_linea(fichero, linea)) {
        error_interno("lectura completa", ETIQUETA_MODULO, __LINE__, 0);
        return 0;
    }
    std::string_view t(linea);
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t'))
        t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t'))
        t.remove_suffix(1);
    u64 valor = 0;
    bool valido = !t.empty();
    for (char c : t) {
        // The limit is tested after each digit, so valor is within range before the next
        // multiplication. "12a" reaches 12, then fails and yields 0; a sign is refused too.
        if (c < '0' || c > '9' || (valor = valor * 10 + static_cast<u64>(c - '0')) > RV_ULONG_MAX) {
            valido = false;
            break;
        }
    }
    if (!valido) {
        error_interno_msg("numero decimal valido", ETIQUETA_MODULO, __LINE__, linea.c_str(), 0);
        return 0;
    }
    return static_cast<u32>(valor);
}

char rtxt_lee_char(FILE* fichero)
{
    if (!hay_fichero(fichero, __LINE__))
        return '\0';
    const int c = std::getc(fichero);
    if (c == EOF) {
        error_interno("lectura completa", ETIQUETA_MODULO, __LINE__, 0);
        return '\0';
    }
    return static_cast<char>(c);
}

bool_t rtxt_salta_linea(FILE* fichero)
{
    if (!hay_fichero(fichero, __LINE__))
        return FALSO;
    int c = std::getc(fichero);
    // Only a stream already at its end gives FALSO; an unterminated last line counts as skipped.
    if (c == EOF)
        return FALSO;
    while (c != EOF && c != '\n')
        c = std::getc(fichero);
    return CIERTO;
}

}  // extern "C"

/* Appending an array of lines to a text file */
#include "ravoio.h"

extern "C" bool_t lc_Anade_Array_FicheroTxt_u(CADENA array, const char16_t* ruta)
{
    if (array == nullptr) {
        error_interno("(array) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return FALSO;
    }
    if (ruta == nullptr) {
        error_interno("(ruta) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return FALSO;
    }
    // Append mode keeps the existing content, and binary mode keeps the CRLF bytes unchanged.
    FILE* fichero = f_lc_fopen_u_sin_enlaces(ruta, u"ab", ETIQUETA_MODULO, __LINE__);
    if (fichero == nullptr) return FALSO;
    u32 num = arr_NumElemsCADENA(array);
    bool completo = true;
    for (u32 i = 0; i < num; ++i) {
        const char* linea = arr_GetCADENA(array, i);
        // A null element becomes a blank line. After a failure the loop still tries the remaining
        // lines, so FALSO can leave part of the array in the file.
        if (std::fputs(linea != nullptr ? linea : "", fichero) < 0 || std::fputs("\r\n", fichero) < 0) completo = false;
    }
    // Buffered lines may reach the disk only on closing, so a failure here also counts.
    if (lc_fclose(fichero) != 0) completo = false;
    return completo ? CIERTO : FALSO;
}
