/*
 * Implements the program's basic operations on 8-bit and UTF-16 strings behind a C interface:
 * copying, appending, comparing, padding, splitting, replacing and formatting. The exported
 * functions first check their pointers and report a null through error_interno, except where null
 * is an accepted value; then they measure the text and hand the work to templates shared by both
 * widths. Sizes are mostly checked with cabe before a block is requested. Strings returned as new
 * belong to the caller, who gives them back through ravostr_destruye or widestr_nousar_destruye.
 * No state is kept between calls.
 */
#include "ravostr.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "ravomem.h"
#include "rvassert.h"
#include "wideconv.h"
#include "wideconv_int.h"
#include "ravostr_int.h"

#define ETIQUETA_MODULO "ravostr"

using namespace ravostr_int;

namespace {

// ---- Memory: every new string is a block of the memory layer ----

// The memory layer's sizes are 32-bit; a text that would not fit is refused.
bool cabe(size_t unidades, size_t tam_unidad, const char* etiqueta, int linea)
{
    // Dividing the limit instead of multiplying unidades keeps the test itself from overflowing.
    // Callers that allocate include the terminator in unidades, so the later narrowing of the byte
    // count to u32 loses nothing.
    if (unidades < static_cast<size_t>(RV_ULONG_MAX) / tam_unidad)
        return true;
    error_interno("longitud < ULONG_MAX", etiqueta, linea, 0);
    return false;
}

// Takes the address of the caller's pointer so that it can be nulled after the release and does
// not dangle.
template <class C>
void libera(C** cadena)
{
    // The memory layer wants a void**, and a C** cannot be passed as one, hence the detour through
    // a local void*.
    void* p = *cadena;
    ravospy_nousar_free_pp(&p, sizeof(C));
    *cadena = nullptr;
}

}  // namespace

namespace ravostr_int {

// The two overloads let the templates below measure either width by the same name. The result
// counts units before the terminator, neither bytes nor characters: a surrogate pair counts as
// two.
size_t longitud(const char* s)
{
    return std::strlen(s);
}

size_t longitud(const char16_t* s)
{
    return wideconv_longitud_utf16(s);
}

}  // namespace ravostr_int

namespace {

// Appends n units to *destino in place; `s` may lie inside *destino.
template <class C>
void concatena(C** destino, const C* s, size_t n, const char* etiqueta, int linea)
{
    // A null *destino counts as an empty string. If the new size is refused, *destino keeps its
    // old text.
    C* viejo = *destino;
    size_t nv = viejo != nullptr ? longitud(viejo) : 0;
    if (!cabe(nv + n + 1, sizeof(C), etiqueta, linea))
        return;
    // Realloc may move the block, so a source inside it must be remembered as an offset before the
    // call. Comparing as integers avoids ordering pointers of unrelated objects. The upper bound
    // is inclusive because s may point at the terminator.
    auto ps = reinterpret_cast<uintptr_t>(s);
    auto pv = reinterpret_cast<uintptr_t>(viejo);
    bool dentro = viejo != nullptr && ps >= pv && ps <= pv + nv * sizeof(C);
    size_t desplazamiento = dentro ? (ps - pv) / sizeof(C) : 0;
    C* d = static_cast<C*>(ravospy_nousar_realloc(viejo, static_cast<u32>((nv + n + 1) * sizeof(C))));
    // With "abcd" and s at its second character, n is 3 and the offset 1. After the realloc s
    // becomes d + 1, "bcd" is written at d + 4 over the old terminator, and d[7] closes "abcdbcd".
    if (dentro)
        s = d + desplazamiento;
    std::memmove(d + nv, s, n * sizeof(C));
    d[nv + n] = 0;
    *destino = d;
}

// ---- Case ----

// ASCII and the Latin-1 letters of Windows-1252; 0x80-0x9F are left alone
// because the listing formatter keeps its box code points there.
struct TablaMayusculas {
    // One entry per byte value, filled by the constexpr constructor, so a lookup through unsigned
    // char cannot leave the table.
    unsigned char t[256];
    constexpr TablaMayusculas() : t()
    {
        for (int c = 0; c < 256; ++c)
            t[c] = static_cast<unsigned char>(c);
        for (int c = 'a'; c <= 'z'; ++c)
            t[c] = static_cast<unsigned char>(c - 32);
        // Upper case lies 0x20 below: 0xE9 becomes 0xC9. 0xF7 is the division sign, not a letter,
        // and would otherwise turn into the multiplication sign. 0xFF stays because its capital
        // does not exist in Latin-1.
        for (int c = 0xE0; c <= 0xFE; ++c)
            if (c != 0xF7)
                t[c] = static_cast<unsigned char>(c - 0x20);
    }
};
constexpr TablaMayusculas kMayusculas8;

inline unsigned char mayuscula8(char c)
{
    // Plain char may be signed; without the cast, bytes from 0x80 up would index before the table.
    return kMayusculas8.t[static_cast<unsigned char>(c)];
}

// Simple one-unit upper case of the blocks in use in the applications'
// languages: Latin (with Extended-A, the common Extended-B pairs and Extended
// Additional), Greek, Cyrillic, Armenian, Roman numerals, circled and
// fullwidth letters. Everything else stays.
char16_t mayuscula16(char16_t c)
{
    // Helpers for alternating pairs. impar_a_par serves blocks whose capitals are even (0x101
    // gives 0x100), par_a_impar those whose capitals are odd (0x13A gives 0x139). Both leave a
    // capital as it is, so choosing the wrong one would shift letters into neighbouring pairs.
    auto impar_a_par = [](char16_t x) { return (x & 1) ? static_cast<char16_t>(x - 1) : x; };
    auto par_a_impar = [](char16_t x) { return (x & 1) ? x : static_cast<char16_t>(x - 1); };
    if (c < 0x80)
        return (c >= 'a' && c <= 'z') ? static_cast<char16_t>(c - 32) : c;
    if (c < 0x100) {
        if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
            return static_cast<char16_t>(c - 0x20);
        // The capital of 0xFF lies outside Latin-1, at 0x178; the 8-bit table has no such target.
        return c == 0xFF ? char16_t{0x178} : c;
    }
    if (c < 0x180) {
        // Dotless i and long s map to ASCII letters, so they also compare equal to i and s when
        // case is ignored.
        if (c == 0x131)
            return u'I';
        if (c == 0x17F)
            return u'S';
        // The parity of the pairs changes inside this block, so the ranges must stay separate.
        // 0x130, 0x138, 0x149 and 0x178 belong to none of them and are returned unchanged.
        if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
            return impar_a_par(c);
        if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
            return par_a_impar(c);
        return c;
    }
    if (c < 0x250) {
        // Digraphs come in three forms, capital, title case and small; the last two both go to the
        // capital, for instance 0x1C5 and 0x1C6 to 0x1C4.
        switch (c) {
        case 0x1C5: case 0x1C6: return 0x1C4;
        case 0x1C8: case 0x1C9: return 0x1C7;
        case 0x1CB: case 0x1CC: return 0x1CA;
        case 0x1F2: case 0x1F3: return 0x1F1;
        case 0x1F5: return 0x1F4;
        case 0x1DD: return 0x18E;
        default: break;
        }
        if (c >= 0x1CD && c <= 0x1DC)
            return par_a_impar(c);
        if ((c >= 0x1DE && c <= 0x1EF) || (c >= 0x1F8 && c <= 0x21F) || (c >= 0x222 && c <= 0x233))
            return impar_a_par(c);
        return c;
    }
    if (c >= 0x370 && c < 0x400) {
        // Accented vowels have irregular distances to their capitals. Final sigma, 0x3C2, must be
        // caught before the range below, which would turn it into the unassigned 0x3A2; this way
        // both small sigmas give 0x3A3.
        switch (c) {
        case 0x3AC: return 0x386;
        case 0x3AD: case 0x3AE: case 0x3AF: return static_cast<char16_t>(c - 0x25);
        case 0x3C2: return 0x3A3;
        case 0x3CC: return 0x38C;
        case 0x3CD: case 0x3CE: return static_cast<char16_t>(c - 0x3F);
        default: break;
        }
        if (c >= 0x3B1 && c <= 0x3CB)
            return static_cast<char16_t>(c - 0x20);
        if (c >= 0x3D8 && c <= 0x3EF)
            return impar_a_par(c);
        return c;
    }
    if (c >= 0x400 && c < 0x530) {
        if (c >= 0x430 && c <= 0x44F)
            return static_cast<char16_t>(c - 0x20);
        if (c >= 0x450 && c <= 0x45F)
            return static_cast<char16_t>(c - 0x50);
        // The gaps between these ranges hold signs and combining marks, which must not be paired.
        // From 0x4C1 to 0x4CE the capitals are odd, and 0x4CF has its capital apart, at 0x4C0.
        if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x52F))
            return impar_a_par(c);
        if (c >= 0x4C1 && c <= 0x4CE)
            return par_a_impar(c);
        return c == 0x4CF ? char16_t{0x4C0} : c;
    }
    if (c >= 0x561 && c <= 0x586)
        return static_cast<char16_t>(c - 0x30);
    if ((c >= 0x1E00 && c <= 0x1E95) || (c >= 0x1EA0 && c <= 0x1EFF))
        return impar_a_par(c);
    if (c >= 0x2170 && c <= 0x217F)
        return static_cast<char16_t>(c - 0x10);
    if (c >= 0x24D0 && c <= 0x24E9)
        return static_cast<char16_t>(c - 0x1A);
    if (c >= 0xFF41 && c <= 0xFF5A)
        return static_cast<char16_t>(c - 0x20);
    // Surrogates reach this point unchanged, so letters outside the Basic Multilingual Plane keep
    // their case.
    return c;
}

// Overloads by unit type, so that the comparison templates pick the mapping for their width.
inline char16_t mayuscula(char16_t c) { return mayuscula16(c); }
inline unsigned char mayuscula(char c) { return mayuscula8(c); }

// Both pointers must have n readable units; the terminator is not looked at, so callers compare
// lengths first.
template <class C>
bool iguales_may_o_min(const C* a, const C* b, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i] && mayuscula(a[i]) != mayuscula(b[i]))
            return false;
    return true;
}

template <class C>
bool cadenas_iguales_may_o_min(const C* a, const C* b)
{
    for (;; ++a, ++b) {
        // If one string ends first, its zero differs from the other's unit even after mapping and
        // the loop stops here. Hence a zero in a at the next test means that b ended too.
        if (*a != *b && mayuscula(*a) != mayuscula(*b))
            return false;
        if (*a == 0)
            return true;
    }
}

// ---- Reports of the UTF-16 operations: the caller's tag and line ----

const char* etiqueta_de(const char* etiqueta)
{
    return etiqueta != nullptr ? etiqueta : ETIQUETA_MODULO;
}

// Reports a null and returns false instead of stopping, so each caller has to choose its own
// fallback result.
template <class T>
bool presente(const T* p, const char* condicion, const char* etiqueta, int linea)
{
    if (p != nullptr)
        return true;
    error_interno(condicion, etiqueta_de(etiqueta), linea, 0);
    return false;
}

// PRESENTE reports this module's tag and the line where it is used. PRESENTE_U needs variables
// named etiqueta and linea in scope. Both put the argument's spelling into the message, so
// renaming a parameter changes the reported text.
#define PRESENTE(p) presente((p), "(" #p ") != NULL", ETIQUETA_MODULO, __LINE__)
#define PRESENTE_U(p) presente((p), "(" #p ") != NULL", etiqueta, linea)

// The view borrows s and must not outlive it or a change of its length.
std::u16string_view vista(const char16_t* s)
{
    return std::u16string_view(s, longitud(s));
}

// new: texto with its occurrences of buscada replaced, the first one only or all.
char16_t* reemplaza(const char16_t* texto, const char16_t* buscada, const char16_t* nueva, bool todas,
                    const char* etiqueta, int linea)
{
    bool ok = PRESENTE_U(texto);
    // The check stands before && ok so that it runs even after an earlier failure and every null
    // argument gets its own report. The same pattern recurs in the functions below.
    ok = PRESENTE_U(buscada) && ok;
    ok = PRESENTE_U(nueva) && ok;
    if (texto == nullptr)
        return nullptr;
    std::u16string_view t = vista(texto);
    // An empty buscada would match at desde without moving it forward, and the loop replacing all
    // would not end. This case, like a null buscada or nueva, yields a plain copy of texto.
    if (ok && buscada[0] == 0) {
        error_interno("cadena_vacia(buscada) == FALSO", etiqueta_de(etiqueta), linea, 0);
        ok = false;
    }
    if (!ok)
        return copia(texto, t.size());
    std::u16string_view b = vista(buscada), r = vista(nueva);
    std::u16string salida;
    size_t desde = 0;
    // The search runs over the original text and resumes behind the match, so inserted text is not
    // searched again. Replacing "aa" by "b" in "aaa" matches at 0, continues at 2 and gives "ba".
    for (size_t pos; (pos = t.find(b, desde)) != std::u16string_view::npos;) {
        salida.append(t.substr(desde, pos - desde)).append(r);
        desde = pos + b.size();
        if (!todas)
            break;
    }
    salida.append(t.substr(desde));
    if (!cabe(salida.size() + 1, sizeof(char16_t), etiqueta_de(etiqueta), linea))
        return nullptr;
    return copia(salida.data(), salida.size());
}

}  // namespace

extern "C" {

// ---- 8-bit strings ----

void ravostr_destruye(char** cadena)
{
    if (PRESENTE(cadena))
        libera(cadena);
}

char* cad_copia_cadena(const char* cadena)
{
    if (!PRESENTE(cadena))
        return nullptr;
    size_t n = longitud(cadena);
    return cabe(n + 1, 1, ETIQUETA_MODULO, __LINE__) ? copia(cadena, n) : nullptr;
}

char* ravostr_copia_si_no_null(const char* cadena)
{
    return cadena != nullptr ? cad_copia_cadena(cadena) : nullptr;
}

char* creacadena(u32 longitud)
{
    // The maximum is refused because adding one for the terminator would wrap to zero.
    if (longitud == RV_ULONG_MAX) {
        error_interno("longitud < ULONG_MAX", ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
    return static_cast<char*>(ravospy_nousar_calloc(longitud + 1, 1));
}

char* creacadena_con_caracter(u32 n, char caracter)
{
    if (n == RV_ULONG_MAX) {
        error_interno("n < ULONG_MAX", ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
    char* s = nueva_cadena<char>(n);
    // Fills just the n characters; the terminator is left to nueva_cadena.
    std::memset(s, caracter, n);
    return s;
}

u32 cad_longitud_cadena(const char* cadena)
{
    if (!PRESENTE(cadena))
        return 0;
    size_t n = longitud(cadena);
    // A length too large for the result is reported and capped at RV_ULONG_MAX - 1, which is also
    // the largest length returned exactly.
    return cabe(n, 1, ETIQUETA_MODULO, __LINE__) ? static_cast<u32>(n) : RV_ULONG_MAX - 1;
}

bool_t cad_es_cadena_vacia(const char* cadena)
{
    // Null counts as empty here and is not reported.
    return cadena == nullptr || cadena[0] == 0 ? CIERTO : FALSO;
}

bool_t cad_cadenas_iguales(const char* cadena1, const char* cadena2)
{
    bool ok = PRESENTE(cadena1);
    ok = PRESENTE(cadena2) && ok;
    // A null argument makes the result FALSO, even when both are null.
    return ok && std::strcmp(cadena1, cadena2) == 0 ? CIERTO : FALSO;
}

bool_t cad_cadenas_iguales_may_o_min(const char* cadena1, const char* cadena2)
{
    bool ok = PRESENTE(cadena1);
    ok = PRESENTE(cadena2) && ok;
    return ok && cadenas_iguales_may_o_min(cadena1, cadena2) ? CIERTO : FALSO;
}

bool_t cad_es_subcadena_inicial(const char* texto, const char* prefijo)
{
    bool ok = PRESENTE(texto);
    ok = PRESENTE(prefijo) && ok;
    return ok && std::strncmp(texto, prefijo, longitud(prefijo)) == 0 ? CIERTO : FALSO;
}

bool_t cad_es_subcadena_inicial_may_o_min(const char* texto, const char* prefijo)
{
    bool ok = PRESENTE(texto);
    ok = PRESENTE(prefijo) && ok;
    if (!ok)
        return FALSO;
    // An empty prefijo matches every text, as the loop body does not run.
    for (; *prefijo != 0; ++texto, ++prefijo)
        if (*texto != *prefijo && mayuscula8(*texto) != mayuscula8(*prefijo))
            return FALSO;  // also where texto ends first: its NUL matches no letter
    return CIERTO;
}

bool_t cad_es_subcadena_final_may_o_min(const char* texto, const char* sufijo)
{
    bool ok = PRESENTE(texto);
    ok = PRESENTE(sufijo) && ok;
    if (!ok)
        return FALSO;
    size_t nt = longitud(texto), ns = longitud(sufijo);
    // ns <= nt must come first, since nt - ns would wrap otherwise. For "INFORME.TXT" and ".txt"
    // the lengths are 11 and 4, so the comparison starts at index 7.
    return ns <= nt && iguales_may_o_min(texto + nt - ns, sufijo, ns) ? CIERTO : FALSO;
}

void cad_concatena(char** destino, const char* cadena)
{
    bool ok = PRESENTE(destino);
    ok = PRESENTE(cadena) && ok;
    if (ok)
        concatena(destino, cadena, longitud(cadena), ETIQUETA_MODULO, __LINE__);
}

void cad_concatena_caracter(char** destino, char caracter)
{
    // A NUL character appends nothing, but a null *destino still becomes an allocated empty
    // string.
    if (PRESENTE(destino))
        concatena(destino, &caracter, caracter != 0 ? 1 : 0, ETIQUETA_MODULO, __LINE__);
}

void cad_convertir_a_mayusculas(char* cadena)
{
    if (!PRESENTE(cadena))
        return;
    for (; *cadena != 0; ++cadena)
        *cadena = static_cast<char>(mayuscula8(*cadena));
}

char* cad_subcadena_inicial(const char* cadena, u16 n)
{
    if (!PRESENTE(cadena))
        return nullptr;
    // strnlen looks at no more than n bytes, and a shorter text is copied whole.
    return copia(cadena, ::strnlen(cadena, n));
}

// ---- Padding and word lists of the listing formatter ----

// new: izquierda blanks, the text, then blanks up to ancho (the caller has
// checked that the text is shorter than ancho).
static char* rellena_hasta(const char* cadena, size_t n, u32 ancho, size_t izquierda)
{
    if (!cabe(static_cast<size_t>(ancho) + 1, 1, ETIQUETA_MODULO, __LINE__))
        return nullptr;
    char* s = nueva_cadena<char>(ancho);
    std::memset(s, ' ', ancho);
    // izquierda + n must not exceed ancho. The callers ensure this by passing zero, ancho - n or a
    // part of that difference.
    std::memcpy(s + izquierda, cadena, n);
    return s;
}

char* cad_pad_cadena_izq(const char* cadena, u32 ancho)
{
    if (!PRESENTE(cadena))
        return nullptr;
    size_t n = longitud(cadena);
    // A text that already fills the width is copied whole, not cut; the same holds for the other
    // two padding functions.
    if (n >= ancho)
        return cabe(n + 1, 1, ETIQUETA_MODULO, __LINE__) ? copia(cadena, n) : nullptr;
    return rellena_hasta(cadena, n, ancho, ancho - n);
}

char* cad_pad_cadena(const char* cadena, u32 ancho)
{
    if (!PRESENTE(cadena))
        return nullptr;
    size_t n = longitud(cadena);
    if (n >= ancho)
        return cabe(n + 1, 1, ETIQUETA_MODULO, __LINE__) ? copia(cadena, n) : nullptr;
    return rellena_hasta(cadena, n, ancho, 0);
}

char* cad_pad_cadena_centrada(const char* cadena, u32 ancho, u16 impar_a_la_izquierda)
{
    if (!PRESENTE(cadena))
        return nullptr;
    size_t n = longitud(cadena);
    if (n >= ancho)
        return cabe(n + 1, 1, ETIQUETA_MODULO, __LINE__) ? copia(cadena, n) : nullptr;
    size_t blancos = ancho - n;
    // The flag decides where an odd blank goes. With 3 characters in a width of 8 there are 5
    // blanks: 3 on the left if the flag is set, otherwise 2.
    size_t izquierda = blancos / 2 + ((impar_a_la_izquierda != 0) ? blancos % 2 : 0);
    return rellena_hasta(cadena, n, ancho, izquierda);
}

char* cad_genera_subrayado(const char* linea)
{
    if (!PRESENTE(linea))
        return nullptr;
    std::string_view v(linea);
    size_t primero = v.find_first_not_of(' ');
    if (primero == std::string_view::npos)
        return nueva_cadena<char>(0);
    // Leading blanks are kept, trailing ones dropped and inner ones underlined. For "  Total  "
    // primero is 2 and ultimo 6, which gives two blanks and five dashes.
    size_t ultimo = v.find_last_not_of(' ');
    char* s = nueva_cadena<char>(ultimo + 1);
    std::memset(s, ' ', primero);
    std::memset(s + primero, '-', ultimo + 1 - primero);
    return s;
}

u32 cad_lista_de_subcadenas_para_parametros(const char* texto, char separador, char*** lista)
{
    // Cleared before the checks, so a caller with a valid lista finds null there when the result
    // is 0.
    if (lista != nullptr)
        *lista = nullptr;
    if (!PRESENTE(texto) || !PRESENTE(lista))
        return 0;
    std::string_view v(texto);
    // One word more than there are separators, the same number the copying loop writes; the array
    // is sized from it, so both must split alike. "a,,b" gives "a", "" and "b", and an empty text
    // gives one empty word.
    size_t palabras = 1;
    for (char c : v)
        if (c == separador)
            ++palabras;
    if (!cabe(palabras + 1, sizeof(char*), ETIQUETA_MODULO, __LINE__))
        return 0;
    auto** l = static_cast<char**>(ravospy_nousar_malloc(static_cast<u32>((palabras + 1) * sizeof(char*))));
    size_t k = 0;
    size_t desde = 0;
    for (;;) {
        size_t hasta = v.find(separador, desde);
        std::string_view palabra = v.substr(desde, hasta == std::string_view::npos ? std::string_view::npos
                                                                                  : hasta - desde);
        l[k++] = copia(palabra.data(), palabra.size());
        if (hasta == std::string_view::npos)
            break;
        desde = hasta + 1;
    }
    l[k] = nullptr;
    *lista = l;
    // The count includes the closing null entry: three words return 4.
    return static_cast<u32>(palabras + 1);
}

void ravostr_destruyeListaCadenas(char*** lista, u32 num_cadenas)
{
    if (!PRESENTE(lista) || *lista == nullptr)
        return;
    // The words go first, because the array holds the only pointers used to reach them.
    // num_cadenas must not exceed the array's entries; the count returned by the splitting
    // function includes the closing null one.
    for (u32 i = 0; i < num_cadenas; ++i)
        libera(&(*lista)[i]);
    void* p = *lista;
    ravospy_nousar_free_pp(&p, sizeof(char*));
    *lista = nullptr;
}

char* nousar_formatea(const char* formato, ...)
{
    va_list ap;
    va_start(ap, formato);
    char* s = nousar_formateav(formato, ap);
    va_end(ap);
    return s;
}

char* nousar_formateav(const char* formato, va_list argumentos)
{
    if (!PRESENTE(formato))
        return nullptr;
    va_list ap;
    // Formatting works on a copy, so the caller's argument list is not advanced and the caller
    // still has to end it.
    va_copy(ap, argumentos);
    char* s = formatea(formato, ap);
    va_end(ap);
    return s;
}

// ---- UTF-16 strings ----

void widestr_nousar_destruye(char16_t** cadena, const char* etiqueta, int linea)
{
    if (PRESENTE_U(cadena))
        libera(cadena);
}

char16_t* widestr_nousar_copia(const char16_t* cadena, const char* etiqueta, int linea)
{
    if (!PRESENTE_U(cadena))
        return nullptr;
    size_t n = longitud(cadena);
    return cabe(n + 1, sizeof(char16_t), etiqueta_de(etiqueta), linea) ? copia(cadena, n) : nullptr;
}

u32 widestr_nousar_longitud(const char16_t* cadena, const char* etiqueta, int linea)
{
    if (!PRESENTE_U(cadena))
        return 0;
    size_t n = longitud(cadena);
    // The limit applies to the number of units, not bytes, hence the unit size of 1.
    return cabe(n, 1, etiqueta_de(etiqueta), linea) ? static_cast<u32>(n) : RV_ULONG_MAX - 1;
}

bool_t widestr_nousar_cadenas_iguales(const char16_t* cadena1, const char16_t* cadena2, const char* etiqueta,
                                      int linea)
{
    bool ok = PRESENTE_U(cadena1);
    ok = PRESENTE_U(cadena2) && ok;
    return ok && vista(cadena1) == vista(cadena2) ? CIERTO : FALSO;
}

bool_t widestr_nousar_cadenas_iguales_may_o_min(const char16_t* cadena1, const char16_t* cadena2,
                                                const char* etiqueta, int linea)
{
    bool ok = PRESENTE_U(cadena1);
    ok = PRESENTE_U(cadena2) && ok;
    return ok && cadenas_iguales_may_o_min(cadena1, cadena2) ? CIERTO : FALSO;
}

void widestr_nousar_cad_concatena(char16_t** destino, const char16_t* cadena, const char* etiqueta, int linea)
{
    bool ok = PRESENTE_U(destino);
    ok = PRESENTE_U(cadena) && ok;
    if (ok)
        concatena(destino, cadena, longitud(cadena), etiqueta_de(etiqueta), linea);
}

bool_t widestr_nousar_es_subcadena(const char16_t* texto, const char16_t* parte, const char* etiqueta, int linea)
{
    bool ok = PRESENTE_U(texto);
    ok = PRESENTE_U(parte) && ok;
    // An empty parte is found at position 0, so the answer is CIERTO.
    return ok && vista(texto).find(vista(parte)) != std::u16string_view::npos ? CIERTO : FALSO;
}

bool_t widestr_nousar_es_subcadena_inicial(const char16_t* texto, const char16_t* prefijo, const char* etiqueta,
                                           int linea)
{
    bool ok = PRESENTE_U(texto);
    ok = PRESENTE_U(prefijo) && ok;
    return ok && vista(texto).starts_with(vista(prefijo)) ? CIERTO : FALSO;
}

bool_t widestr_nousar_es_subcadena_final_may_o_min(const char16_t* texto, const char16_t* sufijo,
                                                   const char* etiqueta, int linea)
{
    bool ok = PRESENTE_U(texto);
    ok = PRESENTE_U(sufijo) && ok;
    if (!ok)
        return FALSO;
    size_t nt = longitud(texto), ns = longitud(sufijo);
    return ns <= nt && iguales_may_o_min(texto + nt - ns, sufijo, ns) ? CIERTO : FALSO;
}

bool_t widestr_nousar_es_cadena_vacia(const char16_t* cadena, const char*, int)
{
    return cadena == nullptr || cadena[0] == 0 ? CIERTO : FALSO;
}

// Opposite of widestr_nousar_es_cadena_vacia, with null counting as no text. Nothing is reported,
// so tag and line stay unnamed.
bool_t widestr_nousar_hay_texto(const char16_t* cadena, const char*, int)
{
    return cadena != nullptr && cadena[0] != 0 ? CIERTO : FALSO;
}

bool_t widestr_nousar_es_cadena_en_blanco(const char16_t* cadena, const char*, int)
{
    if (cadena == nullptr)
        return CIERTO;
    for (; *cadena != 0; ++cadena) {
        switch (*cadena) {
        // Besides the ASCII blanks this accepts the no-break space and the ideographic space. Null
        // and empty strings also count as blank.
        case u' ': case u'\t': case u'\r': case u'\n': case u'\v': case u'\f': case 0x00A0: case 0x3000:
            break;
        default:
            return FALSO;
        }
    }
    return CIERTO;
}

i32 widestr_nousar_atol(const char16_t* cadena, const char* etiqueta, int linea)
{
    if (!PRESENTE_U(cadena))
        return 0;
    const char16_t* p = cadena;
    // Skips blanks and then accepts a single sign. Parsing ends at the first non-digit, so a text
    // without digits gives 0.
    while (*p == u' ' || (*p >= u'\t' && *p <= u'\r'))
        ++p;
    bool negativo = *p == u'-';
    if (*p == u'-' || *p == u'+')
        ++p;
    // Accumulate past the 32-bit range only as far as it takes to saturate.
    i64 v = 0;
    // Once v exceeds RV_LONG_MAX + 1, further digits are passed over, which keeps the i64 from
    // overflowing. The + 1 matters for the negative limit: "-2147483648" is returned exactly,
    // while "2147483648" is clamped to RV_LONG_MAX.
    for (; *p >= u'0' && *p <= u'9'; ++p)
        if (v <= static_cast<i64>(RV_LONG_MAX) + 1)
            v = v * 10 + (*p - u'0');
    if (negativo)
        v = -v;
    if (v > RV_LONG_MAX)
        return RV_LONG_MAX;
    if (v < -static_cast<i64>(RV_LONG_MAX) - 1)
        return -RV_LONG_MAX - 1;
    return static_cast<i32>(v);
}

i32 widestr_nousar_atoi(const char16_t* cadena, const char* etiqueta, int linea)
{
    return widestr_nousar_atol(cadena, etiqueta, linea);
}

void widestr_nousar_convertir_a_mayusculas(char16_t* cadena, const char* etiqueta, int linea)
{
    if (!PRESENTE_U(cadena))
        return;
    // Each unit maps to one unit, so the text can be changed in place without growing.
    for (; *cadena != 0; ++cadena)
        *cadena = mayuscula16(*cadena);
}

char16_t* widestr_nousar_reemplaza_todas_cadenas(const char16_t* texto, const char16_t* buscada,
                                                 const char16_t* nueva, const char* etiqueta, int linea)
{
    return reemplaza(texto, buscada, nueva, true, etiqueta, linea);
}

char16_t* widestr_nousar_sustituye_subcadena(const char16_t* texto, const char16_t* buscada,
                                             const char16_t* nueva, const char* etiqueta, int linea)
{
    return reemplaza(texto, buscada, nueva, false, etiqueta, linea);
}

char16_t* widestr_nousar_subcadena_anterior(const char16_t* texto, const char16_t* separador,
                                            const char* etiqueta, int linea)
{
    bool ok = PRESENTE_U(texto);
    ok = PRESENTE_U(separador) && ok;
    if (!ok)
        return nullptr;
    // An empty separador would match at 0 and look like a real find, so it is reported and
    // refused.
    if (separador[0] == 0) {
        error_interno("cadena_vacia(separador) == FALSO", etiqueta_de(etiqueta), linea, 0);
        return nullptr;
    }
    size_t pos = vista(texto).find(vista(separador));
    // "clave=valor" with "=" matches at 5 and gives "clave". A match at 0 gives an empty string,
    // whereas null means that there was no match or an argument was refused.
    return pos != std::u16string_view::npos ? copia(texto, pos) : nullptr;
}

char16_t* copiaforu_nousar_formatea(const char16_t* formato, ...)
{
    va_list ap;
    va_start(ap, formato);
    char16_t* s = copiaforu_nousar_formateav(formato, ap);
    va_end(ap);
    return s;
}

char16_t* copiaforu_nousar_formateav(const char16_t* formato, va_list argumentos)
{
    // No tag or line is passed to the formatting functions, so a null format is reported under
    // this module's own.
    if (!PRESENTE(formato))
        return nullptr;
    va_list ap;
    va_copy(ap, argumentos);
    char16_t* s = formatea(formato, ap);
    va_end(ap);
    return s;
}

}  // extern "C"
