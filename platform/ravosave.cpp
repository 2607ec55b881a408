// Base library: the binary save context (ravosave_) and the binary streams (bin_).
#include "tolvano.h"

#include <cstring>
#include <string>
#include <vector>

#include "ravoio_int.h"
#include "ravomem.h"
#include "rvassert.h"

#define ETIQUETA_MODULO "tolvano"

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
