// DXF writer: one drawing file at a time, records handed line by line to the
// text-file layer.
#include "ravodxf.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include "ravofile.h"
#include "ravodir.h"
#include "ravoio.h"
#include "ravostr.h"
#include "ravotxt.h"
#include "rvassert.h"
#include "wideconv.h"

#define ETIQUETA_MODULO "ravodxf.c (TOLVANO2.DLL)"

namespace {

// The open drawing (NULL when none) and the state of its layer table:
// 0 not written yet, 1 open (layers may be added), 2 closed (entities open).
FILE* filedxf = nullptr;
int tablacapas = 0;

constexpr double kPi = 3.141592653589793;

// A record is a group code and its value on two lines; each line goes to the
// line writer on its own so every line end is the text file's own (CRLF), as
// the drawings have always been written.
void escribe(const char* registro)
{
    if (filedxf == nullptr || registro == nullptr)
        return;
    std::string_view resto(registro);
    for (;;) {
        const size_t salto = resto.find('\n');
        const std::string linea(resto.substr(0, salto));
        rtxt_escr_string(linea.c_str(), filedxf);
        if (salto == std::string_view::npos)
            break;
        resto.remove_prefix(salto + 1);
    }
}

// A record of a formatted value (one double, int or text).
template <typename T>
void escribe_formato(const char* formato, T valor)
{
    if (filedxf == nullptr)
        return;
    char* registro = nousar_formatea(formato, valor);
    escribe(registro);
    ravostr_destruye(&registro);
}

// A name or text value must stay on its own line: a line end inside it would
// turn the rest into group codes. Control characters go in the caret form
// drawing programs read back (line feed as "^J"); everything else as given.
std::string valor_en_una_linea(const char* texto)
{
    std::string valor;
    for (const char* c = texto; *c != '\0'; ++c) {
        const unsigned char u = static_cast<unsigned char>(*c);
        if (u < 0x20) {
            valor += '^';
            valor += static_cast<char>(u + 0x40);
        } else {
            valor += *c;
        }
    }
    return valor;
}

void escribe_texto(const char* formato, const char* texto)
{
    if (texto == nullptr) {
        error_interno("(texto) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        texto = "";
    }
    escribe_formato(formato, valor_en_una_linea(texto).c_str());
}

void comprueba_fuera_de_tabla(int linea)
{
    if (tablacapas == 1)
        error_interno("tablacapas != 1", ETIQUETA_MODULO, linea, 0);
}

// "nan" or "inf" in a group value makes the whole drawing unreadable: an
// entity with such a value is reported and left out.
bool finitos(std::initializer_list<double> valores, const char* condicion, int linea)
{
    for (const double v : valores)
        if (!std::isfinite(v)) {
            error_interno(condicion, ETIQUETA_MODULO, linea, 0);
            return false;
        }
    return true;
}

void cierra_tabla()
{
    escribe("  0\nENDTAB");
    escribe("  0\nENDSEC");
    escribe("  0\nSECTION\n  2\nENTITIES");
    tablacapas = 2;
}

// Entities stand only inside the ENTITIES section: readers drop what is
// written inside the layer table and refuse what stands outside any section.
void abre_entidades()
{
    if (tablacapas == 1)
        cierra_tabla();
    if (tablacapas == 0) {
        escribe("  0\nSECTION\n  2\nENTITIES");
        tablacapas = 2;
    }
}

void escribe_linea(const char* capa, double x1, double y1, double x2, double y2)
{
    escribe("  0\nLINE");
    escribe_texto("  8\n%s", capa);
    escribe_formato(" 10\n%.6lf", x1);
    escribe_formato(" 20\n%.6lf", y1);
    escribe_formato(" 11\n%.6lf", x2);
    escribe_formato(" 21\n%.6lf", y2);
}

// Every drawing ends with its entity section, empty when nothing was drawn,
// so that even one opened and closed at once is a DXF file.
void cierra_fichero()
{
    abre_entidades();
    escribe("  0\nENDSEC\n  0\nEOF");
    lc_fclose(filedxf);
    filedxf = nullptr;
}

// The drawing always goes into the drawings directory: a directory part of
// the prefix is dropped, which the caller should know.
void comprueba_prefijo_sin_directorio(const char16_t* prefijo, int linea)
{
    const std::u16string_view p(prefijo);
    if (p.find_first_of(u"\\/") == std::u16string_view::npos && (p.size() < 2 || p[1] != u':'))
        return;
    char* detalle = wideconv_de_utf16(wideconv_pagina_ansi(), prefijo);
    error_interno_msg("prefijo sin directorio", ETIQUETA_MODULO, linea, detalle, 0);
    ravostr_destruye(&detalle);
}

}  // namespace

extern "C" {

void rdxf_abre(const char16_t* prefijo, i32 numero)
{
    if (filedxf != nullptr) {
        error_interno("filedxf == NULL", ETIQUETA_MODULO, __LINE__, 0);
        // The earlier drawing is finished rather than left open and lost.
        cierra_fichero();
    }
    tablacapas = 0;
    if (prefijo == nullptr) {
        error_interno("(prefijo) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    comprueba_prefijo_sin_directorio(prefijo, __LINE__);
    char16_t* nombre = copiaforu_nousar_formatea(u"%s%04d.DXF", prefijo, numero);
    char16_t* path = fichconf_dame_ruta_fichero_en_directorio_cad(nombre);
    if (path != nullptr && rdir_path_valido_UNICODE(path, CIERTO) == CIERTO)
        filedxf = f_lc_fopen_u(path, u"w", ETIQUETA_MODULO, __LINE__);
    else
        error_interno("rdir_path_valido_UNICODE(path, CIERTO) == CIERTO", ETIQUETA_MODULO, __LINE__, 0);
    widestr_nousar_destruye(&path, ETIQUETA_MODULO, __LINE__);
    widestr_nousar_destruye(&nombre, ETIQUETA_MODULO, __LINE__);
}

// A table record out of its place would break the file's sections: it is
// reported and left out.
void rdxf_abre_tabla_capas(i32 num_capas)
{
    if (tablacapas != 0) {
        error_interno("tablacapas == 0", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    escribe("  0\nSECTION");
    escribe("  2\nTABLES");
    escribe("  0\nTABLE");
    escribe("  2\nLAYER");
    escribe_formato(" 70\n%d", num_capas);
    tablacapas = 1;
}

void rdxf_capa(const char* capa, i32 color)
{
    if (tablacapas != 1) {
        error_interno("tablacapas == 1", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    escribe("  0\nLAYER");
    escribe_texto("  2\n%s", capa);
    escribe(" 70\n0");
    escribe_formato(" 62\n%d", color);
}

void rdxf_cierra_tabla_capas(void)
{
    if (tablacapas != 1) {
        error_interno("tablacapas == 1", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    cierra_tabla();
}

void rdxf_linea_corta(const char* capa, double x1, double y1, double x2, double y2)
{
    comprueba_fuera_de_tabla(__LINE__);
    const double ax = 0.995 * x1 + 0.005 * x2, ay = 0.995 * y1 + 0.005 * y2;
    const double bx = 0.995 * x2 + 0.005 * x1, by = 0.995 * y2 + 0.005 * y1;
    if (!finitos({ax, ay, bx, by}, "isfinite(x1) && isfinite(y1) && isfinite(x2) && isfinite(y2)", __LINE__))
        return;
    abre_entidades();
    escribe_linea(capa, ax, ay, bx, by);
}

void rdxf_triangulo_corto(const char* capa, double x1, double y1, double x2, double y2, double x3, double y3)
{
    comprueba_fuera_de_tabla(__LINE__);
    const double ax = 0.9 * x1 + 0.05 * x2 + 0.05 * x3, ay = 0.9 * y1 + 0.05 * y2 + 0.05 * y3;
    const double bx = 0.9 * x2 + 0.05 * x1 + 0.05 * x3, by = 0.9 * y2 + 0.05 * y1 + 0.05 * y3;
    const double cx = 0.9 * x3 + 0.05 * x1 + 0.05 * x2, cy = 0.9 * y3 + 0.05 * y1 + 0.05 * y2;
    if (!finitos({ax, ay, bx, by, cx, cy},
                 "isfinite(x1) && isfinite(y1) && isfinite(x2) && isfinite(y2) && isfinite(x3) && isfinite(y3)",
                 __LINE__))
        return;
    abre_entidades();
    escribe_linea(capa, ax, ay, bx, by);
    escribe_linea(capa, bx, by, cx, cy);
    escribe_linea(capa, cx, cy, ax, ay);
}

void rdxf_texto(const char* capa, double x, double y, double alto, double angulo, const char* texto)
{
    comprueba_fuera_de_tabla(__LINE__);
    const double grados = angulo * 180.0 / kPi;
    if (!finitos({x, y, alto, grados}, "isfinite(x) && isfinite(y) && isfinite(alto) && isfinite(angulo)", __LINE__))
        return;
    abre_entidades();
    escribe("  0\nTEXT");
    escribe_texto("  8\n%s", capa);
    escribe_formato(" 10\n%.6lf", x);
    escribe_formato(" 20\n%.6lf", y);
    escribe_formato(" 40\n%.6lf", alto);
    escribe_texto("  1\n%s", texto);
    escribe_formato(" 50\n%.6lf", grados);
}

void rdxf_cierra(void)
{
    comprueba_fuera_de_tabla(__LINE__);
    if (filedxf != nullptr)
        cierra_fichero();
}

}  // extern "C"
