// Base library. Sections: binary save context, binary streams, points; the
// helpers of other areas (dates, units, texts...) add theirs at the end.
#include "tolvano.h"

#include <cstring>
#include <string>
#include <vector>

#include "ravoio_int.h"
#include "ravomem.h"
#include "rvassert.h"

#define ETIQUETA_MODULO "tolvano"

// ==== Binary save context and binary streams ====

struct ravosave_t {
    FILE* fichero;
    u32 lecturas_cortas;  // reads that found less data than they needed
};

namespace {

constexpr char kLecturaCompleta[] = "lectura completa";
constexpr char kEscrituraCompleta[] = "escritura completa";
constexpr size_t kTrozo = 65536;

bool hay_contexto(const ravosave_t* ravosave, int linea)
{
    if (ravosave != nullptr)
        return true;
    error_interno("(ravosave) != NULL", ETIQUETA_MODULO, linea, 0);
    return false;
}

bool hay_fichero(const FILE* fichero, int linea)
{
    if (fichero != nullptr)
        return true;
    error_interno("(fichero) != NULL", ETIQUETA_MODULO, linea, 0);
    return false;
}

// Little-endian fixed-width coding, whatever the host's byte order.
template <size_t N>
void codifica(u64 valor, u8 (&bytes)[N])
{
    for (size_t i = 0; i < N; ++i)
        bytes[i] = static_cast<u8>(valor >> (8 * i));
}

template <size_t N>
u64 decodifica(const u8 (&bytes)[N])
{
    u64 v = 0;
    for (size_t i = 0; i < N; ++i)
        v |= u64{bytes[i]} << (8 * i);
    return v;
}

u64 bits_de_double(double d)
{
    u64 v;
    std::memcpy(&v, &d, sizeof v);
    return v;
}

double double_de_bits(u64 v)
{
    double d;
    std::memcpy(&d, &v, sizeof d);
    return d;
}

bool escribe(FILE* fichero, const void* bytes, size_t n, int linea)
{
    if (n == 0 || std::fwrite(bytes, 1, n, fichero) == n)
        return true;
    error_interno(kEscrituraCompleta, ETIQUETA_MODULO, linea, 0);
    return false;
}

template <size_t N>
void escribe_entero(FILE* fichero, u64 valor, int linea)
{
    u8 b[N];
    codifica(valor, b);
    escribe(fichero, b, N, linea);
}

// Reads exactly n bytes; on a short read the buffer is zeroed (never half a
// value) and the caller reports.
bool lee_exacto(FILE* fichero, void* destino, size_t n)
{
    if (std::fread(destino, 1, n, fichero) == n)
        return true;
    std::memset(destino, 0, n);
    return false;
}

void lectura_corta(ravosave_t* ravosave, int linea)
{
    ++ravosave->lecturas_cortas;
    error_interno(kLecturaCompleta, ETIQUETA_MODULO, linea, 0);
}

// One fixed-width value of the context; 0 and a report on a short read.
template <size_t N>
u64 lee_entero(ravosave_t* ravosave, int linea)
{
    if (!hay_contexto(ravosave, linea))
        return 0;
    u8 b[N];
    if (!lee_exacto(ravosave->fichero, b, N)) {
        lectura_corta(ravosave, linea);
        return 0;
    }
    return decodifica(b);
}

// n bytes into `datos`, read piecewise so that a corrupt length costs no more
// memory than the file really holds.
bool lee_bloque(FILE* fichero, u64 n, std::vector<u8>& datos)
{
    datos.clear();
    while (n > 0) {
        const size_t trozo = n < kTrozo ? static_cast<size_t>(n) : kTrozo;
        const size_t antes = datos.size();
        datos.resize(antes + trozo);
        if (std::fread(datos.data() + antes, 1, trozo, fichero) != trozo) {
            datos.clear();
            return false;
        }
        n -= trozo;
    }
    return true;
}

// Passes over n bytes by reading them, so that the end of the data is seen
// (a seek past the end would succeed silently).
bool salta_bloque(FILE* fichero, u64 n)
{
    u8 trozo[4096];
    while (n > 0) {
        const size_t k = n < sizeof trozo ? static_cast<size_t>(n) : sizeof trozo;
        if (std::fread(trozo, 1, k, fichero) != k)
            return false;
        n -= k;
    }
    return true;
}

template <size_t N>
void salta_entero(ravosave_t* ravosave, int linea)
{
    (void)lee_entero<N>(ravosave, linea);
}

// A stored length then that many units of `ancho` bytes; "" on a short read.
bool lee_texto(ravosave_t* ravosave, size_t ancho, std::vector<u8>& datos, int linea)
{
    datos.clear();
    u8 b[4];
    if (!lee_exacto(ravosave->fichero, b, 4)) {
        lectura_corta(ravosave, linea);
        return false;
    }
    const u64 unidades = decodifica(b);
    // The copy handed out needs its terminator within a 32-bit block.
    if ((unidades + 1) * ancho > RV_ULONG_MAX || !lee_bloque(ravosave->fichero, unidades * ancho, datos)) {
        lectura_corta(ravosave, linea);
        return false;
    }
    return true;
}

void salta_texto(ravosave_t* ravosave, u64 ancho, int linea)
{
    if (!hay_contexto(ravosave, linea))
        return;
    u8 b[4];
    if (!lee_exacto(ravosave->fichero, b, 4) || !salta_bloque(ravosave->fichero, decodifica(b) * ancho))
        lectura_corta(ravosave, linea);
}

}  // namespace

extern "C" {

ravosave_t* ravosave_registra_bin(FILE* fichero)
{
    if (!hay_fichero(fichero, __LINE__))
        return nullptr;
    auto* r = static_cast<ravosave_t*>(ravospy_nousar_malloc(sizeof(ravosave_t)));
    r->fichero = fichero;
    r->lecturas_cortas = 0;
    return r;
}

void ravosave_libera(ravosave_t** ravosave)
{
    if (ravosave == nullptr)
        return;
    ravospy_nousar_free_pp(reinterpret_cast<void**>(ravosave), sizeof(ravosave_t));
}

bool_t ravosave_hubo_error_lectura(const ravosave_t* ravosave)
{
    if (!hay_contexto(ravosave, __LINE__))
        return CIERTO;
    return ravosave->lecturas_cortas != 0 ? CIERTO : FALSO;
}

bool_t ravosave_fin_datos(ravosave_t* ravosave)
{
    if (!hay_contexto(ravosave, __LINE__))
        return CIERTO;
    if (ravosave->lecturas_cortas != 0)
        return CIERTO;
    const int c = std::getc(ravosave->fichero);
    if (c == EOF)
        return CIERTO;
    std::ungetc(c, ravosave->fichero);
    return FALSO;
}

void ravosave_graba_uchar(u8 valor, ravosave_t* ravosave)
{
    if (hay_contexto(ravosave, __LINE__))
        escribe_entero<1>(ravosave->fichero, valor, __LINE__);
}

void ravosave_graba_char(char valor, ravosave_t* ravosave)
{
    if (hay_contexto(ravosave, __LINE__))
        escribe_entero<1>(ravosave->fichero, static_cast<u8>(valor), __LINE__);
}

void ravosave_graba_ushort(u16 valor, ravosave_t* ravosave)
{
    if (hay_contexto(ravosave, __LINE__))
        escribe_entero<2>(ravosave->fichero, valor, __LINE__);
}

void ravosave_graba_ulong(u32 valor, ravosave_t* ravosave)
{
    if (hay_contexto(ravosave, __LINE__))
        escribe_entero<4>(ravosave->fichero, valor, __LINE__);
}

void ravosave_graba_bool(bool_t valor, ravosave_t* ravosave)
{
    if (hay_contexto(ravosave, __LINE__))
        escribe_entero<2>(ravosave->fichero, valor != 0 ? 1u : 0u, __LINE__);
}

void ravosave_graba_double(double valor, ravosave_t* ravosave)
{
    if (hay_contexto(ravosave, __LINE__))
        escribe_entero<8>(ravosave->fichero, bits_de_double(valor), __LINE__);
}

void ravosave_graba_cadena(const char* cadena, ravosave_t* ravosave)
{
    if (!hay_contexto(ravosave, __LINE__))
        return;
    const size_t n = cadena != nullptr ? std::strlen(cadena) : 0;
    escribe_entero<4>(ravosave->fichero, n, __LINE__);
    escribe(ravosave->fichero, cadena, n, __LINE__);
}

void ravosave_graba_cadena_unicode(const char16_t* cadena, ravosave_t* ravosave)
{
    if (!hay_contexto(ravosave, __LINE__))
        return;
    const std::u16string_view t = cadena != nullptr ? std::u16string_view(cadena) : std::u16string_view();
    escribe_entero<4>(ravosave->fichero, t.size(), __LINE__);
    std::vector<u8> bytes(t.size() * 2);
    for (size_t i = 0; i < t.size(); ++i) {
        bytes[2 * i] = static_cast<u8>(t[i] & 0xFF);
        bytes[2 * i + 1] = static_cast<u8>(t[i] >> 8);
    }
    escribe(ravosave->fichero, bytes.data(), bytes.size(), __LINE__);
}

void ravosave_graba_fichmem(const fichmem* fichmem, ravosave_t* ravosave)
{
    if (!hay_contexto(ravosave, __LINE__))
        return;
    if (fichmem == nullptr)
        error_interno("(fichmem) != NULL", ETIQUETA_MODULO, __LINE__, 0);
    else if (fichmem->buffer == nullptr && fichmem->tam != 0)
        error_interno("(fichmem->buffer) != NULL", ETIQUETA_MODULO, __LINE__, 0);
    const u64 tam = fichmem != nullptr && fichmem->buffer != nullptr ? fichmem->tam : 0;
    escribe_entero<8>(ravosave->fichero, tam, __LINE__);
    if (tam != 0)
        escribe(ravosave->fichero, fichmem->buffer, tam, __LINE__);
}

void ravosave_graba_arr_puntos2D(ArrayPunto2D array, ravosave_t* ravosave)
{
    if (!hay_contexto(ravosave, __LINE__))
        return;
    if (array == nullptr)
        error_interno("(array) != NULL", ETIQUETA_MODULO, __LINE__, 0);
    const u32 n = arr_NumElemsPunto2D(array);
    escribe_entero<4>(ravosave->fichero, n, __LINE__);
    for (u32 i = 0; i < n; ++i) {
        double x = 0.0, y = 0.0;
        arr_GetPunto2D(array, i, &x, &y);
        escribe_entero<8>(ravosave->fichero, bits_de_double(x), __LINE__);
        escribe_entero<8>(ravosave->fichero, bits_de_double(y), __LINE__);
    }
}

void ravosave_graba_arr_punteros(PunteroConTipo array, ravosave_t* ravosave, ravosave_graba_elemento_t graba)
{
    if (!hay_contexto(ravosave, __LINE__))
        return;
    if (graba == nullptr) {
        error_interno("(graba) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    if (array == nullptr)
        error_interno("(array) != NULL", ETIQUETA_MODULO, __LINE__, 0);
    const u32 n = arr_NumElemsPuntero(array);
    escribe_entero<4>(ravosave->fichero, n, __LINE__);
    for (u32 i = 0; i < n; ++i)
        graba(arr_GetPunteroConTipo(array, i), ravosave);
}

u8 ravosave_lee_uchar(ravosave_t* ravosave)
{
    return static_cast<u8>(lee_entero<1>(ravosave, __LINE__));
}

char ravosave_lee_char(ravosave_t* ravosave)
{
    return static_cast<char>(lee_entero<1>(ravosave, __LINE__));
}

u16 ravosave_lee_ushort(ravosave_t* ravosave)
{
    return static_cast<u16>(lee_entero<2>(ravosave, __LINE__));
}

u32 ravosave_lee_ulong(ravosave_t* ravosave)
{
    return static_cast<u32>(lee_entero<4>(ravosave, __LINE__));
}

bool_t ravosave_lee_bool(ravosave_t* ravosave)
{
    return lee_entero<2>(ravosave, __LINE__) != 0 ? CIERTO : FALSO;
}

double ravosave_lee_double(ravosave_t* ravosave)
{
    return double_de_bits(lee_entero<8>(ravosave, __LINE__));
}

char* ravosave_lee_cadena(ravosave_t* ravosave)
{
    if (!hay_contexto(ravosave, __LINE__))
        return nullptr;
    std::vector<u8> datos;
    lee_texto(ravosave, 1, datos, __LINE__);
    return ravoio_int::copia_8bits(std::string_view(reinterpret_cast<const char*>(datos.data()), datos.size()));
}

char16_t* ravosave_lee_cadena_unicode(ravosave_t* ravosave)
{
    if (!hay_contexto(ravosave, __LINE__))
        return nullptr;
    std::vector<u8> datos;
    lee_texto(ravosave, 2, datos, __LINE__);
    std::u16string t(datos.size() / 2, u'\0');
    for (size_t i = 0; i < t.size(); ++i)
        t[i] = static_cast<char16_t>(datos[2 * i] | (datos[2 * i + 1] << 8));
    return ravoio_int::copia_utf16(t);
}

fichmem* ravosave_lee_fichmem(ravosave_t* ravosave)
{
    if (!hay_contexto(ravosave, __LINE__))
        return nullptr;
    u8 b[8];
    std::vector<u8> datos;
    if (!lee_exacto(ravosave->fichero, b, 8) || decodifica(b) > RV_ULONG_MAX ||
        !lee_bloque(ravosave->fichero, decodifica(b), datos)) {
        lectura_corta(ravosave, __LINE__);
        datos.clear();
    }
    return fichmem_crea(datos.data(), static_cast<u32>(datos.size()));
}

ArrayPunto2D ravosave_lee_arr_puntos2D(ravosave_t* ravosave)
{
    if (!hay_contexto(ravosave, __LINE__))
        return nullptr;
    ArrayPunto2D array = arr_CreaPunto2D(0);
    u8 b[4];
    if (!lee_exacto(ravosave->fichero, b, 4)) {
        lectura_corta(ravosave, __LINE__);
        return array;
    }
    // Points are appended one by one: a corrupt count allocates nothing.
    const u32 n = static_cast<u32>(decodifica(b));
    for (u32 i = 0; i < n; ++i) {
        u8 xy[16];
        if (!lee_exacto(ravosave->fichero, xy, sizeof xy)) {
            lectura_corta(ravosave, __LINE__);
            break;
        }
        u8 x[8], y[8];
        std::memcpy(x, xy, 8);
        std::memcpy(y, xy + 8, 8);
        arr_AppendPunto2D(array, double_de_bits(decodifica(x)), double_de_bits(decodifica(y)));
    }
    return array;
}

PunteroConTipo ravosave_lee_arr_punteros(ravosave_t* ravosave, ravosave_lee_elemento_t lee)
{
    if (!hay_contexto(ravosave, __LINE__))
        return nullptr;
    if (lee == nullptr) {
        error_interno("(lee) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
    const u32 cortas = ravosave->lecturas_cortas;
    const u32 n = static_cast<u32>(lee_entero<4>(ravosave, __LINE__));
    PunteroConTipo array = arr_CreaPunteroConTipo(0);
    for (u32 i = 0; i < n && ravosave->lecturas_cortas == cortas; ++i)
        arr_AppendPunteroConTipo(array, lee(ravosave));
    return array;
}

void ravosave_salta_uchar(ravosave_t* ravosave)
{
    salta_entero<1>(ravosave, __LINE__);
}

void ravosave_salta_char(ravosave_t* ravosave)
{
    salta_entero<1>(ravosave, __LINE__);
}

void ravosave_salta_ushort(ravosave_t* ravosave)
{
    salta_entero<2>(ravosave, __LINE__);
}

void ravosave_salta_enum(ravosave_t* ravosave)
{
    salta_entero<2>(ravosave, __LINE__);
}

void ravosave_salta_ulong(ravosave_t* ravosave)
{
    salta_entero<4>(ravosave, __LINE__);
}

void ravosave_salta_bool(ravosave_t* ravosave)
{
    salta_entero<2>(ravosave, __LINE__);
}

void ravosave_salta_double(ravosave_t* ravosave)
{
    salta_entero<8>(ravosave, __LINE__);
}

void ravosave_salta_cadena(ravosave_t* ravosave)
{
    salta_texto(ravosave, 1, __LINE__);
}

void ravosave_salta_cadena_unicode(ravosave_t* ravosave)
{
    salta_texto(ravosave, 2, __LINE__);
}

void ravosave_salta_fichmem(ravosave_t* ravosave)
{
    if (!hay_contexto(ravosave, __LINE__))
        return;
    u8 b[8];
    if (!lee_exacto(ravosave->fichero, b, 8) || !salta_bloque(ravosave->fichero, decodifica(b)))
        lectura_corta(ravosave, __LINE__);
}

void ravosave_salta_arr_puntos2D(ravosave_t* ravosave)
{
    if (!hay_contexto(ravosave, __LINE__))
        return;
    u8 b[4];
    if (!lee_exacto(ravosave->fichero, b, 4) || !salta_bloque(ravosave->fichero, decodifica(b) * 16))
        lectura_corta(ravosave, __LINE__);
}

void ravosave_salta_arr_punteros(ravosave_t* ravosave, ravosave_salta_elemento_t salta)
{
    if (!hay_contexto(ravosave, __LINE__))
        return;
    if (salta == nullptr) {
        error_interno("(salta) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    const u32 cortas = ravosave->lecturas_cortas;
    const u32 n = static_cast<u32>(lee_entero<4>(ravosave, __LINE__));
    for (u32 i = 0; i < n && ravosave->lecturas_cortas == cortas; ++i)
        salta(ravosave);
}

i16 ravosave_comprueba_marca_fichero(ravosave_t* ravosave, const char* marca)
{
    if (!hay_contexto(ravosave, __LINE__))
        return 0;
    if (marca == nullptr) {
        error_interno("(marca) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return 0;
    }
    const size_t n = std::strlen(marca);
    const long posicion = std::ftell(ravosave->fichero);
    std::string leido(n, '\0');
    if (std::fread(leido.data(), 1, n, ravosave->fichero) == n && leido == marca)
        return 1;
    if (posicion >= 0)
        std::fseek(ravosave->fichero, posicion, SEEK_SET);  // also clears the end-of-file state
    return 0;
}

void bin_graba_ushort(u16 valor, FILE* fichero)
{
    if (hay_fichero(fichero, __LINE__))
        escribe_entero<2>(fichero, valor, __LINE__);
}

u16 bin_lee_ushort(FILE* fichero)
{
    if (!hay_fichero(fichero, __LINE__))
        return 0;
    u8 b[2];
    if (!lee_exacto(fichero, b, 2)) {
        error_interno(kLecturaCompleta, ETIQUETA_MODULO, __LINE__, 0);
        return 0;
    }
    return static_cast<u16>(decodifica(b));
}

void bin_graba_punto(const punto_t* p, FILE* fichero)
{
    if (!hay_fichero(fichero, __LINE__))
        return;
    if (p == nullptr)
        error_interno("(p) != NULL", ETIQUETA_MODULO, __LINE__, 0);
    escribe_entero<8>(fichero, bits_de_double(p != nullptr ? p->x : 0.0), __LINE__);
    escribe_entero<8>(fichero, bits_de_double(p != nullptr ? p->y : 0.0), __LINE__);
}

punto_t* bin_lee_punto(FILE* fichero)
{
    if (!hay_fichero(fichero, __LINE__))
        return creapunto(0.0, 0.0);
    u8 xy[16];
    if (!lee_exacto(fichero, xy, sizeof xy)) {
        error_interno(kLecturaCompleta, ETIQUETA_MODULO, __LINE__, 0);
        return creapunto(0.0, 0.0);
    }
    u8 x[8], y[8];
    std::memcpy(x, xy, 8);
    std::memcpy(y, xy + 8, 8);
    return creapunto(double_de_bits(decodifica(x)), double_de_bits(decodifica(y)));
}

bool_t bin_hubo_error_lectura(FILE* fichero)
{
    if (fichero == nullptr)
        return CIERTO;
    return std::feof(fichero) != 0 || std::ferror(fichero) != 0 ? CIERTO : FALSO;
}

// ---- End of data, for the stream readers of typed lists ----

bool_t bin_fin_datos(FILE* fichero)
{
    if (fichero == nullptr || std::feof(fichero) != 0 || std::ferror(fichero) != 0)
        return CIERTO;
    const int c = std::getc(fichero);
    if (c == EOF)
        return CIERTO;
    std::ungetc(c, fichero);
    return FALSO;
}

}  // extern "C"

// ==== Points ====

extern "C" {

double p_x(const punto_t* p)
{
    if (p == nullptr) {
        error_interno("(p) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return 0.0;
    }
    return p->x;
}

double p_y(const punto_t* p)
{
    if (p == nullptr) {
        error_interno("(p) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return 0.0;
    }
    return p->y;
}

}  // extern "C"

// ---- Point operations of the polygon modules (p_igual, p_contenido, ...) ----

// -- Polygon measures (recintos) --

#include <cmath>

#include "ravomath.h"

extern "C" {

void p_cambiaxy(double x, double y, punto_t* p)
{
    if (p == nullptr) {
        error_interno("(p) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    p->x = x;
    p->y = y;
}

bool_t p_igual(const punto_t* a, const punto_t* b)
{
    if (a == nullptr || b == nullptr) {
        error_interno(a == nullptr ? "(a) != NULL" : "(b) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return FALSO;
    }
    return SON_IGUALES(a->x, b->x) && SON_IGUALES(a->y, b->y) ? CIERTO : FALSO;
}

bool_t p_contenido_recta(const punto_t* p, const punto_t* a, const punto_t* b)
{
    if (p == nullptr || a == nullptr || b == nullptr) {
        error_interno(p == nullptr ? "(p) != NULL" : a == nullptr ? "(a) != NULL" : "(b) != NULL",
                      ETIQUETA_MODULO, __LINE__, 0);
        return FALSO;
    }
    if (p_igual(a, b))
        return p_igual(p, a);
    const double dx = b->x - a->x;
    const double dy = b->y - a->y;
    // Distance to the line: |cross product| over the length of a-b.
    const double cruz = dx * (p->y - a->y) - dy * (p->x - a->x);
    return std::fabs(cruz) <= RAVOMATH_TOLERANCIA * std::hypot(dx, dy) ? CIERTO : FALSO;
}

}  // extern "C"

// -- Polygon relations (recintos) --

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

constexpr double k_tol_punto = RAVOMATH_TOLERANCIA;

struct Pieza {
    punto_t a, b;
    bool recta;     // the whole line through a and b
    bool es_punto;  // a and b coincide (p_igual): the piece is the point a
};

Pieza pieza(const punto_t* a, const punto_t* b, bool recta)
{
    const bool punto = SON_IGUALES(a->x, b->x) && SON_IGUALES(a->y, b->y);
    return {*a, *b, recta && !punto, punto};
}

// Twice the signed area of a, b, c: > 0 when c lies left of a->b.
double orientacion(const punto_t& a, const punto_t& b, const punto_t& c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

double distancia_a_pieza(const punto_t& p, const Pieza& s)
{
    if (s.es_punto)
        return std::hypot(p.x - s.a.x, p.y - s.a.y);
    const double dx = s.b.x - s.a.x;
    const double dy = s.b.y - s.a.y;
    const double l2 = dx * dx + dy * dy;
    double t = ((p.x - s.a.x) * dx + (p.y - s.a.y) * dy) / l2;
    if (!s.recta)
        t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (s.a.x + t * dx), p.y - (s.a.y + t * dy));
}

// The ends of a segment piece lie on the other side of the other piece's line
// (a line reaches every side).
bool atraviesa(const Pieza& linea, const Pieza& s)
{
    if (s.recta)
        return true;
    const double o1 = orientacion(linea.a, linea.b, s.a);
    const double o2 = orientacion(linea.a, linea.b, s.b);
    return (o1 > 0.0 && o2 < 0.0) || (o1 < 0.0 && o2 > 0.0);
}

// The first common point of the two pieces going from a.a towards a.b.
bool punto_comun(const Pieza& a, const Pieza& b, punto_t* comun)
{
    if (a.es_punto || b.es_punto) {
        const Pieza& punto = a.es_punto ? a : b;
        const Pieza& otra = a.es_punto ? b : a;
        if (!(distancia_a_pieza(punto.a, otra) <= k_tol_punto))
            return false;
        *comun = punto.a;
        return true;
    }
    // The ends of segments lying on the other piece, those of a first: a
    // touch, or the ends of the stretch where the pieces run along each other.
    punto_t extremos[4];
    int n = 0;
    for (const auto& [s, otra] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
        if (s->recta)
            continue;
        for (const punto_t* e : {&s->a, &s->b})
            if (distancia_a_pieza(*e, *otra) <= k_tol_punto)
                extremos[n++] = *e;
    }
    const double dx = a.b.x - a.a.x;
    const double dy = a.b.y - a.a.y;
    auto avance = [&](const punto_t& p) { return (p.x - a.a.x) * dx + (p.y - a.a.y) * dy; };
    if (n >= 2) {
        int primero = 0;
        for (int i = 1; i < n; ++i)
            if (avance(extremos[i]) < avance(extremos[primero]))
                primero = i;
        *comun = extremos[primero];
        return true;
    }
    if (atraviesa(a, b) && atraviesa(b, a)) {
        const double denominador = dx * (b.b.y - b.a.y) - dy * (b.b.x - b.a.x);
        if (denominador == 0.0) {
            // Two parallel lines: one and the same, or apart.
            if (!(distancia_a_pieza(b.a, a) <= k_tol_punto))
                return false;
            *comun = a.a;
            return true;
        }
        const double t = ((b.a.x - a.a.x) * (b.b.y - b.a.y) - (b.a.y - a.a.y) * (b.b.x - b.a.x)) / denominador;
        punto_t p{a.a.x + t * dx, a.a.y + t * dy};
        for (const Pieza* s : {&a, &b}) {
            if (s->recta)
                continue;
            for (const punto_t* e : {&s->a, &s->b})
                if (std::hypot(p.x - e->x, p.y - e->y) <= k_tol_punto) {
                    *comun = *e;
                    return true;
                }
        }
        *comun = p;
        return true;
    }
    if (n == 1) {
        *comun = extremos[0];
        return true;
    }
    return false;
}

bool hay_puntos(std::initializer_list<std::pair<const punto_t*, const char*>> puntos, const char* etiqueta,
                int linea)
{
    bool todos = true;
    for (const auto& [p, texto] : puntos)
        if (p == nullptr) {
            error_interno(texto, etiqueta, linea, 0);
            todos = false;
        }
    return todos;
}

}  // namespace

extern "C" {

bool_t p_contenido(const punto_t* p, const punto_t* a, const punto_t* b)
{
    if (!hay_puntos({{p, "(p) != NULL"}, {a, "(a) != NULL"}, {b, "(b) != NULL"}}, ETIQUETA_MODULO, __LINE__))
        return FALSO;
    return distancia_a_pieza(*p, pieza(a, b, false)) <= k_tol_punto ? CIERTO : FALSO;
}

punto_t* p_cortan_spec(const punto_t* a1, const punto_t* a2, i32 recta_a, const punto_t* b1, const punto_t* b2,
                       i32 recta_b)
{
    if (!hay_puntos({{a1, "(a1) != NULL"}, {a2, "(a2) != NULL"}, {b1, "(b1) != NULL"}, {b2, "(b2) != NULL"}},
                    ETIQUETA_MODULO, __LINE__))
        return nullptr;
    punto_t comun;
    if (!punto_comun(pieza(a1, a2, recta_a != 0), pieza(b1, b2, recta_b != 0), &comun))
        return nullptr;
    return creapunto(comun.x, comun.y);
}

punto_t* p_cortan(const punto_t* a1, const punto_t* a2, const punto_t* b1, const punto_t* b2)
{
    return p_cortan_spec(a1, a2, 0, b1, b2, 0);
}

punto_t* p_cortan_seguro(const punto_t* a1, const punto_t* a2, const punto_t* b1, const punto_t* b2)
{
    return p_cortan_spec(a1, a2, 0, b1, b2, 0);
}

punto_t* p_centro(const punto_t* a, const punto_t* b)
{
    if (!hay_puntos({{a, "(a) != NULL"}, {b, "(b) != NULL"}}, ETIQUETA_MODULO, __LINE__))
        return nullptr;
    // (a + b) / 2 rather than a + (b - a) / 2: the same point whichever end comes first.
    return creapunto((a->x + b->x) / 2.0, (a->y + b->y) / 2.0);
}

punto_t* p_porcion(const punto_t* a, const punto_t* b, double t)
{
    if (!hay_puntos({{a, "(a) != NULL"}, {b, "(b) != NULL"}}, ETIQUETA_MODULO, __LINE__))
        return nullptr;
    return creapunto(a->x + t * (b->x - a->x), a->y + t * (b->y - a->y));
}

void p_asignar(punto_t* destino, const punto_t* origen)
{
    if (!hay_puntos({{destino, "(destino) != NULL"}, {origen, "(origen) != NULL"}}, ETIQUETA_MODULO, __LINE__))
        return;
    *destino = *origen;
}

double p_dist2(const punto_t* a, const punto_t* b)
{
    if (!hay_puntos({{a, "(a) != NULL"}, {b, "(b) != NULL"}}, ETIQUETA_MODULO, __LINE__))
        return 0.0;
    const double dx = b->x - a->x;
    const double dy = b->y - a->y;
    return dx * dx + dy * dy;
}

bool_t p_esta_antes_en_recta(const punto_t* p, const punto_t* q, const punto_t* a, const punto_t* b)
{
    if (!hay_puntos({{p, "(p) != NULL"}, {q, "(q) != NULL"}, {a, "(a) != NULL"}, {b, "(b) != NULL"}},
                    ETIQUETA_MODULO, __LINE__))
        return FALSO;
    if (p_igual(a, b))
        return FALSO;
    const double dx = b->x - a->x;
    const double dy = b->y - a->y;
    const double avance = (q->x - p->x) * dx + (q->y - p->y) * dy;
    return avance > k_tol_punto * std::hypot(dx, dy) ? CIERTO : FALSO;
}

double nousar_posicion_relativa_al_segmento(const punto_t* p, const punto_t* a, const punto_t* b,
                                            double* distancia_opc, const char* etiqueta, int linea)
{
    if (!hay_puntos({{p, "(p) != NULL"}, {a, "(a) != NULL"}, {b, "(b) != NULL"}}, etiqueta, linea)) {
        if (distancia_opc != nullptr)
            *distancia_opc = 0.0;
        return 0.0;
    }
    double t;
    mt_posicion_relativa_a_segmento(p->x, p->y, a->x, a->y, b->x, b->y, &t, distancia_opc, nullptr, nullptr);
    return t;
}

}  // extern "C"

// ==== Further sections (dates, units, texts, environment...) go below ====

// ==== Dates (rtm_, ravotime_) ====

#include <ctime>

#include "ravomsgs.h"
#include "ravostr.h"
#include "wideconv.h"

namespace {

constexpr i64 SEGUNDOS_DIA = 86400;

bool mes_en_rango(i64 mes)
{
    return mes >= ENERO && mes <= DICIEMBRE;
}

bool mes_valido_o_informa(mes_t mes, int linea)
{
    if (mes_en_rango(mes))
        return true;
    error_interno("mes >= ENERO && mes <= DICIEMBRE", ETIQUETA_MODULO, linea, 0);
    return false;
}

i32 a_i32(i64 v)
{
    return v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : static_cast<i32>(v);
}

// Division rounding towards minus infinity. The divisor is a template
// argument so that it compiles to a multiplication, never to a divide.
template <i64 B>
constexpr i64 division_por_defecto(i64 a)
{
    static_assert(B > 0);
    i64 q = a / B;
    return a % B < 0 ? q - 1 : q;
}

// 400 | y exactly when 16 | y and 25 | y; masks and a small modulus are cheaper
// than three divisions on the due-date path.
bool es_bisiesto(i64 anyo)
{
    return (anyo & 3) == 0 && (anyo % 25 != 0 || (anyo & 15) == 0);
}

u32 dias_mes(i64 mes, i64 anyo)
{
    static constexpr u8 DIAS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return mes == FEBRERO && es_bisiesto(anyo) ? 29u : DIAS[mes];
}

// Whole 400-year eras added before dividing, so every year a struct tm can
// name, with the years its months carry (|year| < 2.4e9), is positive and
// the divisions are unsigned.
constexpr i64 ERAS_DE_MARGEN = 8'000'000;

// Days from 1 January 1970 to day 1 of a month (1..12) of the proleptic
// Gregorian calendar. The year is counted from March, so February comes
// last and the leap day needs no test: 365 Y + Y/4 - Y/100 + Y/400 is
// 1461 Y / 4 - C + C / 4 with C = Y / 100, and the days from 1 March to day 1
// of month M (3..14) are (979 M - 2919) / 32 (Neri and Schneider's
// Euclidean affine forms of the public date algorithms).
i64 dias_hasta_mes(i64 anyo, i64 mes)
{
    const bool enero_o_febrero = mes <= 2;
    const u64 y = static_cast<u64>(anyo + ERAS_DE_MARGEN * 400 - (enero_o_febrero ? 1 : 0));
    const u64 m = static_cast<u64>(enero_o_febrero ? mes + 12 : mes);
    const u64 siglos = y / 100;
    const u64 dias = 1461 * y / 4 - siglos + siglos / 4 + (979 * m - 2919) / 32;
    // Day 1 of March of the year 0 is day 0 here; 1 January 1970 falls 719468
    // days later, and each era of margin adds 146097 days.
    return static_cast<i64>(dias) - (ERAS_DE_MARGEN * 146097 + 719468);
}

// The year holding a day count of dias_hasta_mes (its inverse, year part only).
i64 anyo_de_dias(i64 dias)
{
    const u64 d = static_cast<u64>(dias + ERAS_DE_MARGEN * 146097 + 719468);
    const u64 era = d / 146097;
    const u64 dia_era = d - era * 146097;
    const u64 anyo_era = (dia_era - dia_era / 1460 + dia_era / 36524 - dia_era / 146096) / 365;
    const u64 dia_anyo = dia_era - (365 * anyo_era + anyo_era / 4 - anyo_era / 100);
    const u64 mes_desplazado = (5 * dia_anyo + 2) / 153;  // 0 = March
    return static_cast<i64>(anyo_era + era * 400) - ERAS_DE_MARGEN * 400 + (mes_desplazado >= 10 ? 1 : 0);
}

i64 dias_de_tm(const struct tm& t)
{
    i64 mes = t.tm_mon;
    i64 anyo = static_cast<i64>(t.tm_year) + 1900;
    if (mes < 0 || mes > 11) {  // carry whole years
        const i64 anyos = division_por_defecto<12>(mes);
        anyo += anyos;
        mes -= anyos * 12;
    }
    return dias_hasta_mes(anyo, mes + 1) + (static_cast<i64>(t.tm_mday) - 1);
}

i64 segundos_de_tm(const struct tm& t)
{
    return dias_de_tm(t) * SEGUNDOS_DIA + static_cast<i64>(t.tm_hour) * 3600 + static_cast<i64>(t.tm_min) * 60 +
           t.tm_sec;
}

i32 dia_semana_de_dias(i64 dias)
{
    // 1 January 1970, day 0, was a Thursday. Any 64-bit count: reduce first.
    i64 resto = dias % 7;
    if (resto < 0)
        resto += 7;
    return static_cast<i32>((resto + 4) % 7);
}

i64 dias_de_segundos(i64 segundos)
{
    return segundos >= 0 ? static_cast<i64>(static_cast<u64>(segundos) / SEGUNDOS_DIA)
                         : division_por_defecto<SEGUNDOS_DIA>(segundos);
}

// Month names, UTF-16, lower case where the language writes them so. A slot
// without a list of its own takes the list of its fallback language.
struct NombresMeses {
    u32 idioma;
    const char16_t* nombres[12];
};

constexpr NombresMeses NOMBRES_MESES[] = {
    {RAVOMSGS_ESPANOL, {u"enero", u"febrero", u"marzo", u"abril", u"mayo", u"junio", u"julio", u"agosto",
                        u"septiembre", u"octubre", u"noviembre", u"diciembre"}},
    {RAVOMSGS_FRANCES, {u"janvier", u"février", u"mars", u"avril", u"mai", u"juin", u"juillet", u"août",
                        u"septembre", u"octobre", u"novembre", u"décembre"}},
    {RAVOMSGS_PORTUGUES_BRASIL, {u"janeiro", u"fevereiro", u"março", u"abril", u"maio", u"junho", u"julho",
                                 u"agosto", u"setembro", u"outubro", u"novembro", u"dezembro"}},
    {RAVOMSGS_PORTUGUES, {u"janeiro", u"fevereiro", u"março", u"abril", u"maio", u"junho", u"julho", u"agosto",
                          u"setembro", u"outubro", u"novembro", u"dezembro"}},
    {RAVOMSGS_CATALAN, {u"gener", u"febrer", u"març", u"abril", u"maig", u"juny", u"juliol", u"agost",
                        u"setembre", u"octubre", u"novembre", u"desembre"}},
    {RAVOMSGS_ITALIANO, {u"gennaio", u"febbraio", u"marzo", u"aprile", u"maggio", u"giugno", u"luglio",
                         u"agosto", u"settembre", u"ottobre", u"novembre", u"dicembre"}},
    {RAVOMSGS_INGLES, {u"January", u"February", u"March", u"April", u"May", u"June", u"July", u"August",
                       u"September", u"October", u"November", u"December"}},
    {RAVOMSGS_GALLEGO, {u"xaneiro", u"febreiro", u"marzo", u"abril", u"maio", u"xuño", u"xullo", u"agosto",
                        u"setembro", u"outubro", u"novembro", u"decembro"}},
    {RAVOMSGS_BULGARO, {u"януари", u"февруари", u"март", u"април", u"май", u"юни", u"юли", u"август",
                        u"септември", u"октомври", u"ноември", u"декември"}},
    {RAVOMSGS_RUMANO, {u"ianuarie", u"februarie", u"martie", u"aprilie", u"mai", u"iunie", u"iulie", u"august",
                       u"septembrie", u"octombrie", u"noiembrie", u"decembrie"}},
    {RAVOMSGS_ALEMAN, {u"Januar", u"Februar", u"März", u"April", u"Mai", u"Juni", u"Juli", u"August",
                       u"September", u"Oktober", u"November", u"Dezember"}},
    {RAVOMSGS_RUSO, {u"январь", u"февраль", u"март", u"апрель", u"май", u"июнь", u"июль", u"август",
                     u"сентябрь", u"октябрь", u"ноябрь", u"декабрь"}},
    {RAVOMSGS_CHECO, {u"leden", u"únor", u"březen", u"duben", u"květen", u"červen", u"červenec", u"srpen",
                      u"září", u"říjen", u"listopad", u"prosinec"}},
    {RAVOMSGS_CROATA, {u"siječanj", u"veljača", u"ožujak", u"travanj", u"svibanj", u"lipanj", u"srpanj",
                       u"kolovoz", u"rujan", u"listopad", u"studeni", u"prosinac"}},
    {RAVOMSGS_ESLOVENO, {u"januar", u"februar", u"marec", u"april", u"maj", u"junij", u"julij", u"avgust",
                         u"september", u"oktober", u"november", u"december"}},
    {RAVOMSGS_HUNGARO, {u"január", u"február", u"március", u"április", u"május", u"június", u"július",
                        u"augusztus", u"szeptember", u"október", u"november", u"december"}},
    {RAVOMSGS_POLACO, {u"styczeń", u"luty", u"marzec", u"kwiecień", u"maj", u"czerwiec", u"lipiec", u"sierpień",
                       u"wrzesień", u"październik", u"listopad", u"grudzień"}},
    {RAVOMSGS_SERBIO, {u"januar", u"februar", u"mart", u"april", u"maj", u"jun", u"jul", u"avgust", u"septembar",
                       u"oktobar", u"novembar", u"decembar"}},
    {RAVOMSGS_TURCO, {u"Ocak", u"Şubat", u"Mart", u"Nisan", u"Mayıs", u"Haziran", u"Temmuz", u"Ağustos",
                      u"Eylül", u"Ekim", u"Kasım", u"Aralık"}},
};

const NombresMeses* nombres_propios(u32 idioma)
{
    for (const auto& n : NOMBRES_MESES)
        if (n.idioma == idioma)
            return &n;
    return nullptr;
}

// The language whose list a slot shows: its own, else its fallback's.
u32 idioma_de_nombres(u32 idioma)
{
    if (nombres_propios(idioma) != nullptr)
        return idioma;
    u32 reserva = ravomsgs_idioma_de_reserva(idioma);
    return nombres_propios(reserva) != nullptr ? reserva : static_cast<u32>(RAVOMSGS_ESPANOL);
}

const char16_t* nombre_mes_u(mes_t mes)
{
    return nombres_propios(idioma_de_nombres(ravomsgs_idioma()))->nombres[mes];
}

// 8-bit names are made once per slot, in the slot's code page, and lent from here.
const char* nombre_mes_8(mes_t mes)
{
    static std::string nombres[RAVOMSGS_NUM_IDIOMAS][12];
    static bool hechos[RAVOMSGS_NUM_IDIOMAS] = {};
    u32 idioma = ravomsgs_idioma();
    if (idioma >= RAVOMSGS_NUM_IDIOMAS)
        idioma = RAVOMSGS_ESPANOL;
    if (!hechos[idioma]) {
        u32 pagina = ravomsgs_pagina_codigos(idioma);
        if (!wideconv_pagina_soportada(pagina) || pagina == WIDECONV_CP_UTF8)
            pagina = WIDECONV_CP_1252;
        const NombresMeses* lista = nombres_propios(idioma_de_nombres(idioma));
        for (int m = 0; m < 12; ++m) {
            char* texto = wideconv_de_utf16(pagina, lista->nombres[m]);
            nombres[idioma][m] = texto != nullptr ? texto : "";
            ravostr_destruye(&texto);
        }
        hechos[idioma] = true;
    }
    return nombres[idioma][mes].c_str();
}

}  // namespace

extern "C" {

mes_t ravotime_obtener_mes(i32 numero_mes)
{
    return static_cast<mes_t>(a_i32(static_cast<i64>(numero_mes) - 1));
}

i32 ravotime_obtener_numero_mes(mes_t mes)
{
    return a_i32(static_cast<i64>(mes) + 1);
}

u32 ravotime_num_dias_mes(mes_t mes, i32 anyo)
{
    if (!mes_valido_o_informa(mes, __LINE__))
        return 0;
    return dias_mes(mes, anyo);
}

void ravotime_obtener_dia_mes_anyo(const struct tm* tm, i32* dia_out_opc, mes_t* mes_out_opc, i32* anyo_out_opc)
{
    if (tm == nullptr) {
        error_interno("(tm) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    if (dia_out_opc != nullptr)
        *dia_out_opc = tm->tm_mday;
    if (mes_out_opc != nullptr)
        *mes_out_opc = static_cast<mes_t>(tm->tm_mon);
    if (anyo_out_opc != nullptr)
        *anyo_out_opc = a_i32(static_cast<i64>(tm->tm_year) + 1900);
}

const char* ravotime_obtener_nombre_mes(mes_t mes)
{
    if (!mes_valido_o_informa(mes, __LINE__))
        return "";
    return nombre_mes_8(mes);
}

const char16_t* ravotime_obtener_nombre_mes_u(mes_t mes)
{
    if (!mes_valido_o_informa(mes, __LINE__))
        return u"";
    return nombre_mes_u(mes);
}

struct tm* rtm_crea(i32 hora, i32 minuto, i32 segundo, i32 dia, i32 numero_mes, i32 anyo)
{
    auto* t = static_cast<struct tm*>(ravospy_nousar_calloc(1, sizeof(struct tm)));
    t->tm_hour = hora;
    t->tm_min = minuto;
    t->tm_sec = segundo;
    t->tm_mday = dia;
    t->tm_mon = a_i32(static_cast<i64>(numero_mes) - 1);
    t->tm_year = a_i32(static_cast<i64>(anyo) - 1900);
    t->tm_isdst = 0;
    const i64 dias = dias_de_segundos(segundos_de_tm(*t));
    t->tm_wday = dia_semana_de_dias(dias);
    t->tm_yday = a_i32(dias - dias_hasta_mes(anyo_de_dias(dias), 1));
    return t;
}

void rtm_libera_tm_arr(struct tm** tm)
{
    if (tm == nullptr)
        return;
    ravospy_nousar_free_pp(reinterpret_cast<void**>(tm), sizeof(struct tm));
}

i64 rtm_convierte_fecha_a_segundos(const struct tm* tm)
{
    if (tm == nullptr) {
        error_interno("(tm) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return 0;
    }
    return segundos_de_tm(*tm);
}

i32 rtm_dia_de_la_semana_segundos(i64 segundos)
{
    return dia_semana_de_dias(dias_de_segundos(segundos));
}

u32 rtm_segundos_en_un_mes(mes_t mes, i32 anyo)
{
    if (!mes_valido_o_informa(mes, __LINE__))
        return 0;
    return dias_mes(mes, anyo) * static_cast<u32>(SEGUNDOS_DIA);
}

void rtm_convierte_timet_a_fecha(time_t tiempo, struct tm* tm)
{
    if (tm == nullptr) {
        error_interno("(tm) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    // About 1.9e9 years either way: tm_year and the eras of margin both hold them.
    constexpr i64 LIMITE = 60'000'000'000'000'000;
    const i64 segundos = std::clamp<i64>(tiempo, -LIMITE, LIMITE);
    const i64 dias = dias_de_segundos(segundos);
    const i64 resto = segundos - dias * SEGUNDOS_DIA;
    const i64 anyo = anyo_de_dias(dias);
    i64 mes = 12;
    while (mes > 1 && dias_hasta_mes(anyo, mes) > dias)
        --mes;
    *tm = {};
    tm->tm_mday = a_i32(dias - dias_hasta_mes(anyo, mes) + 1);
    tm->tm_mon = a_i32(mes - 1);
    tm->tm_year = a_i32(anyo - 1900);
    tm->tm_hour = a_i32(resto / 3600);
    tm->tm_min = a_i32(resto / 60 % 60);
    tm->tm_sec = a_i32(resto % 60);
    tm->tm_wday = dia_semana_de_dias(dias);
    tm->tm_yday = a_i32(dias - dias_hasta_mes(anyo, 1));
    tm->tm_isdst = 0;
}

time_t rtm_convierte_fecha_a_time_t(const struct tm* tm)
{
    if (tm == nullptr) {
        error_interno("(tm) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return 0;
    }
    return static_cast<time_t>(segundos_de_tm(*tm));
}

}  // extern "C"

// ==== At-exit release of strings cached by modules (alsalir_) ====

#include "exitlist.h"

namespace {

void destruye_cadena_al_salir(void* dato)
{
    auto* bloque = static_cast<bloque_parametros*>(dato);
    auto* cadena = static_cast<char*>(ravospy_parametro_puntero(bloque, 0));
    ravostr_destruye(&cadena);
}

void destruye_cadena_u_al_salir(void* dato)
{
    auto* bloque = static_cast<bloque_parametros*>(dato);
    auto* cadena = static_cast<char16_t*>(ravospy_parametro_puntero(bloque, 0));
    widestr_nousar_destruye(&cadena, ETIQUETA_MODULO, __LINE__);
}

}  // namespace

extern "C" {

void alsalir_nousar_destruye_cadena(char* cadena, const char* etiqueta, int linea)
{
    if (cadena == nullptr) {
        error_interno("(cadena) != NULL", etiqueta, linea, 0);
        return;
    }
    bloque_parametros* dato = ravospy_parametro(1, static_cast<u32>(8), static_cast<void*>(cadena));
    nousar_atexit_anade(destruye_cadena_al_salir, dato, etiqueta, linea);
}

void alsalir_nousar_destruye_cadena_u(char16_t* cadena, const char* etiqueta, int linea)
{
    if (cadena == nullptr) {
        error_interno("(cadena) != NULL", etiqueta, linea, 0);
        return;
    }
    bloque_parametros* dato = ravospy_parametro(1, static_cast<u32>(8), static_cast<void*>(cadena));
    nousar_atexit_anade(destruye_cadena_u_al_salir, dato, etiqueta, linea);
}

}  // extern "C"

// ==== Lower-case references (ravoref_) ====

extern "C" {

char* ravoref_referencia_minusculas(u32 indice)
{
    // Bijective base 26: after the single letters come all pairs, then all triples.
    char letras[8];
    u32 n = 0;
    u64 resto = static_cast<u64>(indice) + 1;
    while (resto > 0) {
        --resto;
        letras[n++] = static_cast<char>('a' + resto % 26);
        resto /= 26;
    }
    char* referencia = creacadena(n);
    for (u32 k = 0; k < n; ++k)
        referencia[k] = letras[n - 1 - k];
    return referencia;
}

}  // extern "C"

// ==== Texts (cad_formatear_parrafo) ====

#include <string_view>

#include "listvec.h"

extern "C" {

CADENA cad_formatear_parrafo(const char* texto, char separador, u32 ancho)
{
    CADENA lineas = arr_CreaCADENA(0);
    if (texto == nullptr) {
        error_interno("(texto) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return lineas;
    }
    if (ancho == 0) {
        error_interno("ancho > 0", ETIQUETA_MODULO, __LINE__, 0);
        return lineas;
    }
    std::string_view v(texto);
    std::string linea;
    size_t i = 0;
    while (i < v.size()) {
        if (v[i] == separador) {
            ++i;
            continue;
        }
        size_t fin = v.find(separador, i);
        if (fin == std::string_view::npos)
            fin = v.size();
        std::string_view palabra = v.substr(i, fin - i);
        i = fin;
        // A word longer than a line is cut into pieces of the width; nothing is dropped.
        while (palabra.size() > ancho) {
            if (!linea.empty()) {
                arr_AppendCADENA(lineas, linea.c_str());
                linea.clear();
            }
            arr_AppendCADENA(lineas, std::string(palabra.substr(0, ancho)).c_str());
            palabra.remove_prefix(ancho);
        }
        if (palabra.empty())
            continue;
        if (!linea.empty() && linea.size() + 1 + palabra.size() > ancho) {
            arr_AppendCADENA(lineas, linea.c_str());
            linea.clear();
        }
        if (!linea.empty())
            linea.push_back(separador);
        linea.append(palabra);
    }
    if (!linea.empty())
        arr_AppendCADENA(lineas, linea.c_str());
    return lineas;
}

}  // extern "C"

// ==== Clip rectangles and text boxes (rec_, rplan_) ====

extern "C" {

rec_t* rec_CreaDefinido(double xmin, double ymin, double xmax, double ymax)
{
    auto* rec = static_cast<rec_t*>(ravospy_nousar_malloc(sizeof(rec_t)));
    *rec = rec_t{xmin, ymin, xmax, ymax};
    return rec;
}

void rec_Destruye(rec_t** rec)
{
    if (rec != nullptr)
        ravospy_nousar_free_pp(reinterpret_cast<void**>(rec), sizeof(rec_t));
}

bool_t rec_ClipSegmento(const rec_t* rec, double x1, double y1, double x2, double y2, double* xc1_opc,
                        double* yc1_opc, double* xc2_opc, double* yc2_opc)
{
    if (rec == nullptr) {
        error_interno("(rec) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return FALSO;
    }
    return rec_ClipSegmentoEnLimites(rec->xmin, rec->ymin, rec->xmax, rec->ymax, x1, y1, x2, y2, xc1_opc, yc1_opc,
                                     xc2_opc, yc2_opc);
}

void rplan_obtener_4_esquinas_texto(double alto, double x, double y, double longitud, i32 justificacion, double seno,
                                    double coseno, double* x1, double* y1, double* x2, double* y2, double* x3,
                                    double* y3, double* x4, double* y4)
{
    if (justificacion < 0 || justificacion > 8) {
        error_interno("justificacion >= 0 && justificacion <= 8", ETIQUETA_MODULO, __LINE__, 0);
        justificacion = 0;
    }
    // The box in the text's frame, the point at the origin.
    const double u0 = -0.5 * (justificacion % 3) * longitud;
    const double v0 = -0.5 * (justificacion / 3) * alto;
    const double u[4] = {u0, u0 + longitud, u0 + longitud, u0};
    const double v[4] = {v0, v0, v0 + alto, v0 + alto};
    double* xs[4] = {x1, x2, x3, x4};
    double* ys[4] = {y1, y2, y3, y4};
    static const char* const textos_x[4] = {"(x1) != NULL", "(x2) != NULL", "(x3) != NULL", "(x4) != NULL"};
    static const char* const textos_y[4] = {"(y1) != NULL", "(y2) != NULL", "(y3) != NULL", "(y4) != NULL"};
    for (int i = 0; i < 4; ++i) {
        if (xs[i] != nullptr)
            *xs[i] = x + u[i] * coseno - v[i] * seno;
        else
            error_interno(textos_x[i], ETIQUETA_MODULO, __LINE__, 0);
        if (ys[i] != nullptr)
            *ys[i] = y + u[i] * seno + v[i] * coseno;
        else
            error_interno(textos_y[i], ETIQUETA_MODULO, __LINE__, 0);
    }
}

}  // extern "C"

// ==== Development environment: current date texts (ravotime_) ====

#include <ctime>

namespace {

bool hora_local(struct tm* t)
{
    const std::time_t ahora = std::time(nullptr);
    return localtime_r(&ahora, t) != nullptr;
}

}  // namespace

extern "C" {

char16_t* ravotime_fecha_hora_actual_ordenable_u(void)
{
    struct tm t {};
    hora_local(&t);
    return copiaforu_nousar_formatea(u"%04d%02d%02d_%02d%02d%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                                     t.tm_hour, t.tm_min, t.tm_sec);
}

char* ravotime_fecha_hora_actual(void)
{
    struct tm t {};
    hora_local(&t);
    return nousar_formatea("%02d/%02d/%04d %02d:%02d:%02d", t.tm_mday, t.tm_mon + 1, t.tm_year + 1900, t.tm_hour,
                           t.tm_min, t.tm_sec);
}

}  // extern "C"

// ==== Translation masks (trmasc_) ====

#include "ravomsgs.h"

namespace {

bool es_de(char16_t c, std::u16string_view conjunto)
{
    return c != 0 && conjunto.find(c) != std::u16string_view::npos;
}

bool es_digito(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Reads the ANSI C placeholder that begins at texto[i] == '%'. Returns its
// length and whether it is well formed; "%%" gives length 2 and `literal`.
size_t lee_ansi_c(std::u16string_view texto, size_t i, bool* correcta, bool* literal)
{
    size_t j = i + 1;
    *literal = false;
    if (j < texto.size() && texto[j] == u'%') {
        *literal = true;
        *correcta = true;
        return 2;
    }
    // A width or a precision: '*' or a run of digits.
    auto salta_cuenta = [&] {
        if (j < texto.size() && texto[j] == u'*')
            ++j;
        else
            while (j < texto.size() && es_digito(texto[j]))
                ++j;
    };
    while (j < texto.size() && es_de(texto[j], u"-+ #0"))
        ++j;
    salta_cuenta();
    if (j < texto.size() && texto[j] == u'.') {
        ++j;
        salta_cuenta();
    }
    static constexpr std::u16string_view kTamanos[] = {u"I64", u"I32", u"hh", u"ll", u"h", u"l", u"L",
                                                       u"I", u"w", u"z", u"j", u"t"};
    for (std::u16string_view t : kTamanos)
        if (texto.substr(j, t.size()) == t) {
            j += t.size();
            break;
        }
    *correcta = j < texto.size() && es_de(texto[j], u"diouxXcCsSeEfFgGaAp");
    return (*correcta ? j + 1 : j) - i;
}

char16_t* formato_base(const char16_t* texto, bool con_FIs, bool_t* usa_ansi_c_opc, bool_t* usa_dollar_opc,
                       u32* num_FIs_opc)
{
    const std::u16string_view t(texto);
    std::u16string base;
    bool ansi_c = false, dollar = false;
    u32 fis = 0;
    for (size_t i = 0; i < t.size();) {
        if (t[i] == u'%') {
            if (con_FIs && t.substr(i, 3) == u"%FI") {
                ++fis;
                ansi_c = true;
                i += 3;
                continue;
            }
            bool correcta = false, literal = false;
            const size_t n = lee_ansi_c(t, i, &correcta, &literal);
            if (!literal) {
                ansi_c = true;
                base.append(t.substr(i, n));
            }
            i += n;
        } else if (t[i] == u'$' && i + 1 < t.size() && t[i + 1] == u'$') {
            i += 2;
        } else if (t[i] == u'$' && i + 1 < t.size() && es_digito(t[i + 1])) {
            size_t j = i + 1;
            while (j < t.size() && es_digito(t[j]))
                ++j;
            dollar = true;
            base.append(t.substr(i, j - i));
            i = j;
        } else {
            ++i;
        }
    }
    if (usa_ansi_c_opc != nullptr)
        *usa_ansi_c_opc = ansi_c ? CIERTO : FALSO;
    if (usa_dollar_opc != nullptr)
        *usa_dollar_opc = dollar ? CIERTO : FALSO;
    if (num_FIs_opc != nullptr)
        *num_FIs_opc = fis;
    return widestr_nousar_copia(base.c_str(), ETIQUETA_MODULO, __LINE__);
}

}  // namespace

extern "C" {

char16_t* trmasc_formato_base_u(const char16_t* texto, bool_t* usa_ansi_c_opc, bool_t* usa_dollar_opc)
{
    if (texto == nullptr) {
        error_interno("(texto) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
    return formato_base(texto, false, usa_ansi_c_opc, usa_dollar_opc, nullptr);
}

char16_t* trmasc_formato_base_con_FIs_u(const char16_t* texto, u32 idioma, bool_t* idioma_posee_caracter_ANSI_FI_opc,
                                       u32* num_FIs_opc)
{
    if (texto == nullptr) {
        error_interno("(texto) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
    if (idioma_posee_caracter_ANSI_FI_opc != nullptr) {
        const u32 pagina = idioma < RAVOMSGS_NUM_IDIOMAS ? ravomsgs_pagina_codigos(idioma) : RAVOMSGS_SIN_PAGINA;
        *idioma_posee_caracter_ANSI_FI_opc = (pagina != RAVOMSGS_SIN_PAGINA && pagina != RAVOMSGS_UTF8) ? CIERTO : FALSO;
    }
    return formato_base(texto, true, nullptr, nullptr, num_FIs_opc);
}

bool_t trmasc_mascara_correcta_u(const char16_t* texto)
{
    if (texto == nullptr) {
        error_interno("(texto) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return FALSO;
    }
    const std::u16string_view t(texto);
    for (size_t i = 0; i < t.size();) {
        if (t[i] != u'%') {
            ++i;
            continue;
        }
        bool correcta = false, literal = false;
        i += lee_ansi_c(t, i, &correcta, &literal);
        if (!correcta)
            return FALSO;
    }
    return CIERTO;
}

}  // extern "C"

// ==== Amounts in words (rvnumlet_) ====

namespace {

constexpr size_t RVNUMLET_MAX_CIFRAS = 66;  // up to decillones (10^60 .. 10^66 - 1)

// Units 1..29 as written alone, masculine; 1 and 21 have their short and
// feminine forms below. Windows-1252: é 0xE9, ó 0xF3, ú 0xFA.
constexpr const char* RVNUMLET_UNIDADES[30] = {
    "",           "uno",          "dos",         "tres",         "cuatro",      "cinco",
    "seis",       "siete",        "ocho",        "nueve",        "diez",        "once",
    "doce",       "trece",        "catorce",     "quince",       "diecis\xE9is", "diecisiete",
    "dieciocho",  "diecinueve",   "veinte",      "veintiuno",    "veintid\xF3s", "veintitr\xE9s",
    "veinticuatro", "veinticinco", "veintis\xE9is", "veintisiete", "veintiocho", "veintinueve"};
constexpr const char* RVNUMLET_DECENAS[10] = {"",        "",        "",          "treinta", "cuarenta",
                                              "cincuenta", "sesenta", "setenta", "ochenta", "noventa"};
constexpr const char* RVNUMLET_CENTENAS[10] = {"",          "ciento",      "doscient", "trescient", "cuatrocient",
                                               "quinient",  "seiscient",   "setecient", "ochocient", "novecient"};
constexpr const char* RVNUMLET_ESCALA[11][2] = {
    {"", ""},
    {"mill\xF3n", "millones"},
    {"bill\xF3n", "billones"},
    {"trill\xF3n", "trillones"},
    {"cuatrill\xF3n", "cuatrillones"},
    {"quintill\xF3n", "quintillones"},
    {"sextill\xF3n", "sextillones"},
    {"septill\xF3n", "septillones"},
    {"octill\xF3n", "octillones"},
    {"nonill\xF3n", "nonillones"},
    {"decill\xF3n", "decillones"}};

// How a number that ends in "uno" is written: before a masculine noun it is
// shortened ("un", "veintiún"), before a feminine one it is "una".
enum class Genero { masculino, femenino };

void junta(std::string& s, std::string_view palabra)
{
    if (palabra.empty())
        return;
    if (!s.empty())
        s += ' ';
    s += palabra;
}

std::string menos_de_cien(u32 n, Genero g)
{
    if (n == 1)
        return g == Genero::femenino ? "una" : "un";
    if (n == 21)
        return g == Genero::femenino ? "veintiuna" : "veinti\xFAn";
    if (n < 30)
        return RVNUMLET_UNIDADES[n];
    std::string s = RVNUMLET_DECENAS[n / 10];
    if (n % 10 != 0) {
        s += " y ";
        s += menos_de_cien(n % 10, g);
    }
    return s;
}

std::string menos_de_mil(u32 n, Genero g)
{
    if (n == 100)
        return "cien";
    std::string s;
    if (n >= 100) {
        s = RVNUMLET_CENTENAS[n / 100];
        if (n >= 200)
            s += g == Genero::femenino ? "as" : "os";
    }
    if (n % 100 != 0)
        junta(s, menos_de_cien(n % 100, g));
    return s;
}

// 1 .. 999999, with "mil" for the thousands ("mil", not "un mil").
std::string menos_de_millon(u32 n, Genero g)
{
    std::string s;
    const u32 miles = n / 1000;
    if (miles == 1)
        s = "mil";
    else if (miles > 1)
        s = menos_de_mil(miles, g) + " mil";
    if (n % 1000 != 0)
        junta(s, menos_de_mil(n % 1000, g));
    return s;
}

struct ImporteEnCifras {
    bool negativo = false;
    std::string entera;  // no leading zeros; "" for 0
    u32 centesimas = 0;
};

bool lee_cifras(const char* cifras, ImporteEnCifras& importe)
{
    const char* p = cifras;
    if (*p == '-') {
        importe.negativo = true;
        ++p;
    }
    const char* inicio = p;
    while (*p >= '0' && *p <= '9')
        ++p;
    if (p == inicio)
        return false;
    std::string_view entera(inicio, static_cast<size_t>(p - inicio));
    entera.remove_prefix(std::min(entera.find_first_not_of('0'), entera.size()));
    if (entera.size() > RVNUMLET_MAX_CIFRAS)
        return false;
    importe.entera = std::string(entera);
    if (*p == '.') {
        ++p;
        u32 n = 0;
        for (; n < 2 && *p >= '0' && *p <= '9'; ++n, ++p)
            importe.centesimas = importe.centesimas * 10 + static_cast<u32>(*p - '0');
        if (n == 1)
            importe.centesimas *= 10;
    }
    return *p == '\0';
}

// Words of the whole part (not 0), group by group of six digits from the top.
std::string parte_entera(const std::string& entera, Genero g)
{
    std::string s;
    const size_t grupos = (entera.size() + 5) / 6;
    size_t desde = 0;
    for (size_t k = grupos; k-- > 0;) {
        const size_t largo = entera.size() - desde - 6 * k;
        const u32 valor = static_cast<u32>(std::stoul(entera.substr(desde, largo)));
        desde += largo;
        if (valor == 0)
            continue;
        if (k == 0) {
            junta(s, menos_de_millon(valor, g));
        } else {
            junta(s, menos_de_millon(valor, Genero::masculino));
            junta(s, RVNUMLET_ESCALA[k][valor == 1 ? 0 : 1]);
        }
    }
    return s;
}

const char* nombre_o_vacio(const char* nombre, const char* condicion, int linea)
{
    if (nombre == nullptr) {
        error_interno(condicion, ETIQUETA_MODULO, linea, 0);
        return "";
    }
    return nombre;
}

}  // namespace

extern "C" {

char* rvnumlet_moneda_en_cifras_a_letra(const char* cifras, u16 fraccion_en_cifras, const char* unidad_singular,
                                        const char* unidad_plural, u16 unidad_femenina,
                                        const char* fraccion_singular, const char* fraccion_plural,
                                        u16 fraccion_femenina)
{
    unidad_singular = nombre_o_vacio(unidad_singular, "(unidad_singular) != NULL", __LINE__);
    unidad_plural = nombre_o_vacio(unidad_plural, "(unidad_plural) != NULL", __LINE__);
    fraccion_singular = nombre_o_vacio(fraccion_singular, "(fraccion_singular) != NULL", __LINE__);
    fraccion_plural = nombre_o_vacio(fraccion_plural, "(fraccion_plural) != NULL", __LINE__);
    if (cifras == nullptr) {
        error_interno("(cifras) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return cad_copia_cadena("");
    }
    ImporteEnCifras importe;
    if (!lee_cifras(cifras, importe)) {
        error_interno_msg("rvnumlet_cifras_validas(cifras)", ETIQUETA_MODULO, __LINE__, cifras, 0);
        return cad_copia_cadena(cifras);
    }
    const Genero g_unidad = unidad_femenina != 0 ? Genero::femenino : Genero::masculino;
    const Genero g_fraccion = fraccion_femenina != 0 ? Genero::femenino : Genero::masculino;

    std::string s;
    if (importe.negativo && (!importe.entera.empty() || importe.centesimas != 0))
        s = "menos";
    if (importe.entera.empty()) {
        junta(s, "cero");
    } else {
        junta(s, parte_entera(importe.entera, g_unidad));
        // Exact millions (or more) name the unit with "de": "un millón de euros".
        if (importe.entera.size() > 6 && importe.entera.compare(importe.entera.size() - 6, 6, "000000") == 0)
            junta(s, "de");
    }
    junta(s, importe.entera == "1" ? unidad_singular : unidad_plural);
    if (importe.centesimas != 0) {
        junta(s, "con");
        junta(s, fraccion_en_cifras != 0 ? std::to_string(importe.centesimas)
                                         : menos_de_cien(importe.centesimas, g_fraccion));
        junta(s, importe.centesimas == 1 ? fraccion_singular : fraccion_plural);
    }
    return cad_copia_cadena(s.c_str());
}

}  // extern "C"

// ==== Line types (tipolin_) and drawing planes (rplan_) ====

struct tipolin_t {
    std::u16string nombre;
    double trazo;
    double hueco;
};

struct rplan_t {
    double factor_textos;
};

extern "C" {

tipolin_t* tipolin_crea(const char16_t* nombre, double trazo, double hueco)
{
    if (nombre == nullptr)
        error_interno("(nombre) != NULL", ETIQUETA_MODULO, __LINE__, 0);
    return new tipolin_t{nombre != nullptr ? std::u16string(nombre) : std::u16string(), trazo, hueco};
}

void tipolin_destruye(tipolin_t** tipolin)
{
    if (tipolin == nullptr)
        return;
    delete *tipolin;
    *tipolin = nullptr;
}

const char16_t* tipolin_nombre(const tipolin_t* tipolin)
{
    if (tipolin == nullptr) {
        error_interno("(tipolin) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return u"";
    }
    return tipolin->nombre.c_str();
}

double tipolin_trazo(const tipolin_t* tipolin)
{
    if (tipolin == nullptr) {
        error_interno("(tipolin) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return 0.0;
    }
    return tipolin->trazo;
}

double tipolin_hueco(const tipolin_t* tipolin)
{
    if (tipolin == nullptr) {
        error_interno("(tipolin) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return 0.0;
    }
    return tipolin->hueco;
}

bool_t tipolin_compara_nombre(const void* tipolin, const void* nombre)
{
    if (tipolin == nullptr || nombre == nullptr) {
        error_interno(tipolin == nullptr ? "(tipolin) != NULL" : "(nombre) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return FALSO;
    }
    return static_cast<const tipolin_t*>(tipolin)->nombre == static_cast<const char16_t*>(nombre) ? CIERTO : FALSO;
}

rplan_t* rplan_crea(double factor_textos)
{
    return new rplan_t{factor_textos};
}

void rplan_destruye(rplan_t** plano)
{
    if (plano == nullptr)
        return;
    delete *plano;
    *plano = nullptr;
}

double rplan_obtener_factor_escala_para_dibujar_textos_en_plano(const rplan_t* plano)
{
    if (plano == nullptr) {
        error_interno("(plano) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return 1.0;
    }
    return plano->factor_textos;
}

}  // extern "C"

// ==== Number texts (num_) ====

#include "widetools.h"

extern "C" {

char16_t* num_ulong_a_string_u(u32 n, char16_t separador_miles)
{
    char digitos[16];
    const int largo = std::snprintf(digitos, sizeof digitos, "%u", static_cast<unsigned>(n));
    std::u16string texto;
    for (int i = 0; i < largo; ++i) {
        if (separador_miles != 0 && i > 0 && (largo - i) % 3 == 0)
            texto.push_back(separador_miles);
        texto.push_back(static_cast<char16_t>(digitos[i]));
    }
    return widestr_nousar_copia(texto.c_str(), ETIQUETA_MODULO, __LINE__);
}

// Digits and an ANSI separator go to UTF-16 and back unchanged.
char* num_ulong_a_string(u32 n, char separador_miles)
{
    const char16_t separador = separador_miles != 0 ? unicode_caracter_ANSI_a_UNICODE(separador_miles) : u'\0';
    char16_t* texto = num_ulong_a_string_u(n, separador);
    return utunicode_UNICODE_a_ANSI_destruyendo(&texto);
}

}  // extern "C"

/* ==== Notices of automated test runs (msg_guarda_aviso) ==== */

#include <optional>

namespace {

std::vector<std::optional<std::string>> g_avisos_guardados;

}  // namespace

void msg_guarda_aviso(const char* mensaje_opc)
{
    g_avisos_guardados.push_back(mensaje_opc != nullptr ? std::optional<std::string>(mensaje_opc) : std::nullopt);
}

u32 msg_num_avisos_guardados(void)
{
    return static_cast<u32>(g_avisos_guardados.size());
}

const char* msg_aviso_guardado(u32 i)
{
    if (i >= g_avisos_guardados.size()) {
        error_interno("i < msg_num_avisos_guardados()", "tolvano", __LINE__, 0);
        return nullptr;
    }
    return g_avisos_guardados[i] ? g_avisos_guardados[i]->c_str() : nullptr;
}

void msg_olvida_avisos_guardados(void)
{
    g_avisos_guardados.clear();
}

/* ==== Console (consola_): line input with a time-out ==== */

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>

namespace {

int g_consola_entrada = -1;
int g_consola_salida = -1;
i64 (*g_consola_reloj)(void) = nullptr;

int fd_entrada()
{
    return g_consola_entrada >= 0 ? g_consola_entrada : STDIN_FILENO;
}

int fd_salida()
{
    return g_consola_salida >= 0 ? g_consola_salida : STDOUT_FILENO;
}

// One byte of input: 1 read, 0 end of input, retrying interrupted reads.
int lee_byte(char* c)
{
    for (;;) {
        const ssize_t n = ::read(fd_entrada(), c, 1);
        if (n >= 0)
            return static_cast<int>(n);
        if (errno != EINTR)
            return 0;
    }
}

}  // namespace

bool_t consola_hay_tecla(i32 espera_ms)
{
    struct pollfd p = {fd_entrada(), POLLIN, 0};
    const int n = ::poll(&p, 1, espera_ms < 0 ? 0 : espera_ms);
    if (n <= 0)
        return FALSO;
    // poll also wakes at the end of the input; only bytes that wait count,
    // and an ended input waits out its time rather than spinning.
    int pendientes = 0;
    if (::ioctl(fd_entrada(), FIONREAD, &pendientes) == 0 && pendientes > 0)
        return CIERTO;
    if (espera_ms > 0) {
        struct timespec t = {espera_ms / 1000, static_cast<long>(espera_ms % 1000) * 1000000L};
        ::nanosleep(&t, nullptr);
    }
    return FALSO;
}

bool_t consola_lee_linea(char* buffer, u32 tam)
{
    if (buffer == nullptr || tam == 0) {
        error_interno(buffer == nullptr ? "(buffer) != NULL" : "tam > 0", ETIQUETA_MODULO, __LINE__, 0);
        return FALSO;
    }
    u32 n = 0;
    bool algo = false;
    char c;
    while (lee_byte(&c) == 1) {
        algo = true;
        if (c == '\n')
            break;
        if (n + 1 < tam)
            buffer[n++] = c;
    }
    if (n > 0 && buffer[n - 1] == '\r')
        --n;
    buffer[n] = '\0';
    return algo ? CIERTO : FALSO;
}

i64 consola_segundos(void)
{
    return g_consola_reloj != nullptr ? g_consola_reloj() : static_cast<i64>(std::time(nullptr));
}

void consola_escribe(const char* texto)
{
    if (texto == nullptr) {
        error_interno("(texto) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    size_t hecho = 0;
    const size_t total = std::strlen(texto);
    while (hecho < total) {
        const ssize_t n = ::write(fd_salida(), texto + hecho, total - hecho);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        hecho += static_cast<size_t>(n);
    }
}

void consola_pon_descriptores(i32 entrada, i32 salida)
{
    g_consola_entrada = entrada;
    g_consola_salida = salida;
}

void consola_pon_reloj(i64 (*reloj)(void))
{
    g_consola_reloj = reloj;
}

/* ==== Units (cnv_, convers_, ravoconf_) ==== */

#include <charconv>
#include <cstdlib>

#include "ravostr.h"

namespace {

u16 g_sistema_unidades = 0;  // 0: from the environment

struct Unidad {
    u32 codigo;
    double factor_metrico;    // external units in one internal unit, systems 1 and 2
    double factor_imperial;   // the same in system 3
    const char16_t* texto_metrico;
    const char16_t* texto_imperial;
    bool longitud;
};

const Unidad i_UNIDADES[] = {
    {13, 100.0, 1.0 / 0.0254, u"cm", u"in", true},
    {18, 1.0, 1.0 / 0.3048, u"m", u"ft", true},
    {82, 1.0, 1.0 / 4.4482216152605, u"kN", u"kip", false},
    {CNV_SIN_UNIDAD, 1.0, 1.0, u"", u"", false},
};

const Unidad& unidad(u32 codigo)
{
    for (const Unidad& u : i_UNIDADES)
        if (u.codigo == codigo)
            return u;
    error_interno("cnv_es_codigo_conocido(codigo)", "tolvano", __LINE__, 0);
    return i_UNIDADES[3];
}

bool es_imperial()
{
    return ravoconf_Internacional_sistema_unidades() == 3;
}

}  // namespace

u16 ravoconf_Internacional_sistema_unidades(void)
{
    if (g_sistema_unidades != 0)
        return g_sistema_unidades;
    const char* v = std::getenv("TOLVANO2_SISTEMA_UNIDADES");
    if (v != nullptr && (v[0] == '1' || v[0] == '2' || v[0] == '3') && v[1] == '\0')
        return static_cast<u16>(v[0] - '0');
    return 1;
}

void ravoconf_pon_sistema_unidades(u16 sistema)
{
    g_sistema_unidades = sistema;
}

double cnv_convierte(double valor, u32 codigo, u16 sentido)
{
    const Unidad& u = unidad(codigo);
    const double factor = es_imperial() ? u.factor_imperial : u.factor_metrico;
    return sentido == 1 ? valor * factor : valor / factor;
}

const char16_t* cnv_strextunids(u32 codigo)
{
    const Unidad& u = unidad(codigo);
    return es_imperial() ? u.texto_imperial : u.texto_metrico;
}

bool_t convers_es_longitud_en_sistema_imperial(u32 codigo)
{
    return unidad(codigo).longitud && es_imperial() ? CIERTO : FALSO;
}

char16_t* convers_texto_n_decimales_u(double valor, u32 decimales)
{
    if (decimales > 15)
        decimales = 15;
    char buffer[400];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, valor, std::chars_format::fixed,
                                 static_cast<int>(decimales));
    std::string texto = r.ec == std::errc() ? std::string(buffer, r.ptr) : std::string("0");
    // No "-0.00": a value that rounds to zero has no sign.
    if (texto[0] == '-' && texto.find_first_not_of("-0.") == std::string::npos)
        texto.erase(0, 1);
    std::u16string u(texto.begin(), texto.end());
    return widestr_nousar_copia(u.c_str(), "tolvano", __LINE__);
}
