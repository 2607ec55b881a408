/*
 * Implements growable arrays of strings, pointers, numbers, points and packed bits behind a C
 * interface. The exported functions are thin: they pass their line number to the shared templates,
 * Textos for owned strings and Valores for plain values and points, while pointers and bits are
 * handled in their own functions. A call first checks handle, index and count, reports a refusal
 * through error_interno, and only then touches the storage. Storage grows in Vec::reserva, which
 * may move the buffer, so addresses of elements do not outlive a call that adds elements. Handles
 * come from ravospy memory, buffers from realloc.
 */
#include "listvec.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>

#include "ravomem.h"
#include "ravostr.h"
#include "rvassert.h"

// Label given to error_interno and to the wide string calls, so that their reports name this
// module.
#define ETIQUETA_MODULO "listvec"

namespace {

// The largest count: RV_ULONG_MAX itself stays free to mean "no index".
constexpr u32 k_max_elems = RV_ULONG_MAX - 1;

// Ends the process instead of returning an error, which is why no caller of reserva tests for a
// failed growth.
[[noreturn]] void sin_memoria(size_t bytes)
{
    std::fprintf(stderr, "listvec: out of memory (%zu bytes)\n", bytes);
    std::abort();
}

// Storage of every family but BIT: a plain buffer of trivially copyable
// elements grown geometrically, so appends are amortised O(1).
template <class T>
struct Vec {
    // realloc moves elements as raw bytes and the gap helpers use memmove, so a type with its own
    // copy or destructor logic could not live here.
    static_assert(std::is_trivially_copyable_v<T>);
    T* d = nullptr;
    u32 n = 0;       // elements (points count once, whatever their width)
    // For points this counts doubles, not points: a 2D array with n = 3 needs cap of at least 6.
    size_t cap = 0;  // slots of T

    // Makes room for at least minimo slots without changing n. The new slots are uninitialised, so
    // the caller fills them before or just after raising n. Pointers into d taken earlier may be
    // stale afterwards.
    void reserva(size_t minimo)
    {
        if (minimo <= cap)
            return;
        // Doubling from a floor of 4 gives 4, 8, 16 for single appends. A larger request wins:
        // with cap 4 and minimo 10, doubling gives 8, so nueva becomes 10.
        size_t nueva = cap < 4 ? 4 : cap * 2;
        if (nueva < minimo)
            nueva = minimo;
        size_t bytes = nueva * sizeof(T);
        void* p = std::realloc(d, bytes);
        // bytes is never 0 here, since nueva is at least 4, so a NULL result can only mean that
        // memory ran out.
        if (p == nullptr)
            sin_memoria(bytes);
        d = static_cast<T*>(p);
        cap = nueva;
    }
    // Frees the buffer only. Strings or structures that the elements point to must be released
    // before this, while d and n still describe them.
    void libera()
    {
        std::free(d);
        d = nullptr;
        n = cap = 0;
    }
};

}  // namespace

// Each family is a type of its own, not an alias, so the compiler rejects a handle of one passed
// as another even when the storage matches, as with ArrDouble and ArrPunto2D, whose n and d relate
// differently.
struct ArrCADENA : Vec<char*> {};
struct ArrCADENA_u : Vec<char16_t*> {};
struct ArrPunteros : Vec<void*> {};
struct ArrBOOL : Vec<bool_t> {};
struct ArrChar : Vec<char> {};
struct ArrULong : Vec<u32> {};
struct ArrDouble : Vec<double> {};
struct ArrPunto2D : Vec<double> {};  // two doubles per element: n counts points, storage is 2n
// Three doubles per element: n counts points and storage is 3n.
struct ArrPunto3D : Vec<double> {};

// Bits packed 64 to a word; bits past n in the last word are always 0, so
// whole words can be compared.
struct ArrBIT {
    // palabras.n counts words and is kept equal to palabras_para(n); redimensiona_bits is where
    // both counts change together.
    Vec<u64> palabras;
    u32 n = 0;
};

namespace {

// ---- Strings: copies, releases and comparisons of the string layer, so
// what the array hands out is freed and compared as every other string. A
// NULL string is a valid element here, so it is screened before the calls
// (which would report it). ----

char* copia_texto(const char* s, int) { return ravostr_copia_si_no_null(s); }
// Has the same shape as the char overload, so Textos can serve both widths. Only this one uses
// linea, which it hands on for the string layer's reports.
char16_t* copia_texto(const char16_t* s, int linea)
{
    return s != nullptr ? widestr_nousar_copia(s, ETIQUETA_MODULO, linea) : nullptr;
}

void libera_texto(char*& s) { ravostr_destruye(&s); }
void libera_texto(char16_t*& s)
{
    if (s != nullptr)
        widestr_nousar_destruye(&s, ETIQUETA_MODULO, __LINE__);
}

// Two NULL strings are equal, and a NULL differs from every real string, even one with no
// characters. Only two real strings reach the string layer.
bool textos_iguales(const char* a, const char* b)
{
    return a == nullptr || b == nullptr ? a == b : cad_cadenas_iguales(a, b) != FALSO;
}
bool textos_iguales(const char16_t* a, const char16_t* b)
{
    return a == nullptr || b == nullptr ? a == b
                                        : widestr_nousar_cadenas_iguales(a, b, ETIQUETA_MODULO, __LINE__) != FALSO;
}

// ---- Checks shared by every family. `linea` is the line of the exported
// function, so a report points at the operation that refused. ----

bool hay_array(const void* a, int linea)
{
    if (a != nullptr)
        return true;
    // The condition is passed as text, so the report shows which rule was broken; the caller then
    // gives up its operation on the false result.
    error_interno("(array) != NULL", ETIQUETA_MODULO, linea, 0);
    return false;
}

// With n = 0 every index is refused, so an array without a buffer is never read through this
// check.
bool indice_dentro(u32 i, u32 n, int linea)
{
    if (i < n)
        return true;
    error_interno("indice < num_elems", ETIQUETA_MODULO, linea, 0);
    return false;
}

// Keeps the count at k_max_elems or below after the addition. This is also what lets callers
// compute n + 1 in 32 bits without wrapping.
bool cabe_uno_mas(u32 n, int linea)
{
    if (n < k_max_elems)
        return true;
    error_interno("num_elems < ULONG_MAX", ETIQUETA_MODULO, linea, 0);
    return false;
}

// An insertion may also go right after the last element.
bool posicion_dentro(u32 i, u32 n, int linea)
{
    if (i <= n)
        return true;
    error_interno("indice <= num_elems", ETIQUETA_MODULO, linea, 0);
    return false;
}

// Accepts the current count as well, in which case the reduction changes nothing. Growing through
// a reduction is refused.
bool reduccion_valida(u32 nuevo, u32 n, int linea)
{
    if (nuevo <= n)
        return true;
    error_interno("n <= num_elems", ETIQUETA_MODULO, linea, 0);
    return false;
}

bool caben(u32 cuantos, u32 n, int linea)
{
    // Written as a subtraction because cuantos + n could wrap in 32 bits. It relies on n never
    // exceeding k_max_elems. With n = k_max_elems - 2, adding 2 is accepted and adding 3 is
    // refused.
    if (cuantos <= k_max_elems - n)
        return true;
    error_interno("num_elems < ULONG_MAX", ETIQUETA_MODULO, linea, 0);
    return false;
}

// Builds a handle with n zeroed elements of por_elemento slots each: NULL for strings and
// pointers, 0 for numbers. A count that is too large is reported and yields an empty array rather
// than NULL.
template <class A>
A* crea(u32 n, u32 por_elemento = 1)
{
    // Placement new runs the constructor on ravospy memory, so the object must be torn down by an
    // explicit destructor call and ravospy_nousar_free_pp, never by delete.
    auto* a = new (ravospy_nousar_malloc(sizeof(A))) A();
    if (n > k_max_elems) {
        error_interno("num_elems < ULONG_MAX", ETIQUETA_MODULO, __LINE__, 0);
        n = 0;
    }
    // An empty array gets no buffer at all: d stays NULL until the first growth, which is why
    // other functions treat zero lengths apart.
    if (n > 0) {
        a->reserva(static_cast<size_t>(n) * por_elemento);
        std::memset(static_cast<void*>(a->d), 0, static_cast<size_t>(n) * por_elemento * sizeof(a->d[0]));
        a->n = n;
    }
    return a;
}

// Frees buffer and handle and sets the caller's variable to NULL. What the elements point to is
// not released here; the callers that own it do so first.
template <class A>
void destruye_handle(A** pa)
{
    (*pa)->libera();
    (*pa)->~A();
    void* p = *pa;
    // The size matches the one crea asked for. The call takes the address of a void pointer, hence
    // the local copy p instead of pa itself.
    ravospy_nousar_free_pp(&p, sizeof(A));
    *pa = nullptr;
}

// Opens room for one element of `ancho` slots before element i.
template <class A>
void abre_hueco(A* a, u32 i, u32 ancho)
{
    // Reserves before any address is computed, because growth may move the buffer. The caller has
    // already checked that i is at most n and that one more element fits.
    a->reserva((static_cast<size_t>(a->n) + 1) * ancho);
    // The ranges overlap, so memmove is required. With ancho 2, n = 3 and i = 1, four doubles move
    // from d[2] to d[4], leaving d[2] and d[3] for the new point. The old contents remain in the
    // gap until the caller overwrites them.
    std::memmove(a->d + (static_cast<size_t>(i) + 1) * ancho, a->d + static_cast<size_t>(i) * ancho,
                 static_cast<size_t>(a->n - i) * ancho * sizeof(a->d[0]));
    ++a->n;
}

// Removes element i by sliding the later ones down one place; capacity is kept. Whatever the
// element owned must be released first, since its slot is overwritten. With ancho 3, n = 3 and i =
// 0, six doubles move from d[3] to d[0].
template <class A>
void cierra_hueco(A* a, u32 i, u32 ancho)
{
    std::memmove(a->d + static_cast<size_t>(i) * ancho, a->d + (static_cast<size_t>(i) + 1) * ancho,
                 static_cast<size_t>(a->n - i - 1) * ancho * sizeof(a->d[0]));
    --a->n;
}

// ---- Owned strings (CADENA, CADENA_u) ----

template <class A, class C>
struct Textos {
    static A* crea_(u32 n) { return crea<A>(n); }

    // A NULL pa is a reported error, while a handle that is already NULL is accepted in silence,
    // so destroying the same variable twice does nothing the second time.
    static void destruye(A** pa, int linea)
    {
        if (pa == nullptr) {
            error_interno("(array) != NULL", ETIQUETA_MODULO, linea, 0);
            return;
        }
        if (*pa == nullptr)
            return;
        // The strings go first, because destruye_handle frees the buffer that holds their
        // addresses.
        for (u32 i = 0; i < (*pa)->n; ++i)
            libera_texto((*pa)->d[i]);
        destruye_handle(pa);
    }

    // Lends the stored string: the array still owns it, and it lasts only until that element is
    // replaced or removed. NULL can mean a refused call or a NULL element.
    static const C* get(A* a, u32 i, int linea)
    {
        if (!hay_array(a, linea) || !indice_dentro(i, a->n, linea))
            return nullptr;
        return a->d[i];
    }

    // The copy belongs to the caller. After a refusal get gives NULL, and copying NULL gives NULL,
    // so no second check is needed.
    static C* get_copia(A* a, u32 i, int linea)
    {
        const C* s = get(a, i, linea);
        return copia_texto(s, linea);
    }

    // Stores s (already owned) at i, or frees it when it cannot be stored.
    static void set_propio(A* a, u32 i, C* s, int linea)
    {
        if (!hay_array(a, linea) || !indice_dentro(i, a->n, linea)) {
            libera_texto(s);
            return;
        }
        // The old string is freed only once the checks have passed, so a refused call leaves the
        // element as it was.
        libera_texto(a->d[i]);
        a->d[i] = s;
    }

    // Takes ownership of s whatever happens: it is either stored or freed, so the caller must not
    // use it as its own afterwards.
    static void inserta_propio(A* a, u32 i, C* s, int linea)
    {
        if (!hay_array(a, linea) || !posicion_dentro(i, a->n, linea) || !cabe_uno_mas(a->n, linea)) {
            libera_texto(s);
            return;
        }
        // Appending needs no shifting, only room for one more slot. The sum cannot wrap because
        // cabe_uno_mas has passed.
        if (i == a->n) {
            a->reserva(a->n + 1);
            a->d[a->n++] = s;
            return;
        }
        abre_hueco(a, i, 1);
        a->d[i] = s;
    }

    static void set(A* a, u32 i, const C* s, int linea)
    {
        if (!hay_array(a, linea) || !indice_dentro(i, a->n, linea))
            return;
        // The copy is made before set_propio frees the old string, so s may be the very string
        // stored at i.
        set_propio(a, i, copia_texto(s, linea), linea);
    }

    static void inserta(A* a, u32 i, const C* s, int linea)
    {
        // Checked before copying so a refused insertion costs no copy.
        if (!hay_array(a, linea))
            return;
        // Position and count are checked in inserta_propio, which also frees the copy if it
        // refuses them.
        inserta_propio(a, i, copia_texto(s, linea), linea);
    }

    // The Original forms leave the string with the caller when it is refused.
    static void set_original(A* a, u32 i, C** s, int linea)
    {
        // s is the address of the caller's variable and must exist; the string in it may be NULL,
        // which is then stored as a NULL element.
        if (s == nullptr) {
            error_interno("(cadena) != NULL", ETIQUETA_MODULO, linea, 0);
            return;
        }
        if (!hay_array(a, linea) || !indice_dentro(i, a->n, linea))
            return;
        libera_texto(a->d[i]);
        // Ownership moves without a copy. Clearing the caller's variable keeps the string from
        // having two owners, which would end in a double free.
        a->d[i] = *s;
        *s = nullptr;
    }

    static void inserta_original(A* a, u32 i, C** s, int linea)
    {
        if (s == nullptr) {
            error_interno("(cadena) != NULL", ETIQUETA_MODULO, linea, 0);
            return;
        }
        // Repeats the checks of inserta_propio because that function frees the string on refusal,
        // and here it must stay with the caller. Once these pass, inserta_propio cannot refuse.
        if (!hay_array(a, linea) || !posicion_dentro(i, a->n, linea) || !cabe_uno_mas(a->n, linea))
            return;
        C* propio = *s;
        *s = nullptr;
        inserta_propio(a, i, propio, linea);
    }

    static void borra(A* a, u32 i, int linea)
    {
        if (!hay_array(a, linea) || !indice_dentro(i, a->n, linea))
            return;
        // Freed before the gap closes: cierra_hueco overwrites this slot, and the address would be
        // lost.
        libera_texto(a->d[i]);
        cierra_hueco(a, i, 1);
    }

    static void reduce(A* a, u32 n, int linea)
    {
        if (!hay_array(a, linea) || !reduccion_valida(n, a->n, linea))
            return;
        // Releases only the tail being cut off. With n = 2 on an array of 5, elements 2, 3 and 4
        // are freed and the first two stay in place.
        for (u32 i = n; i < a->n; ++i)
            libera_texto(a->d[i]);
        // The buffer keeps its size, and the cut slots still hold old addresses. They are out of
        // reach because reads are limited by the count and growth writes a slot before using it.
        a->n = n;
    }

    // Appends copies of the strings of origen, so both arrays own their own text and can be
    // destroyed in either order.
    static void concatena(A* destino, A* origen, int linea)
    {
        if (!hay_array(destino, linea) || !hay_array(origen, linea))
            return;
        // Counted first: origen may be destino, which grows meanwhile.
        u32 cuantos = origen->n;
        if (!caben(cuantos, destino->n, linea))
            return;
        // One reservation covers the whole loop, so the writes below need no further growth and d
        // does not move while elements are read.
        destino->reserva(static_cast<size_t>(destino->n) + cuantos);
        for (u32 i = 0; i < cuantos; ++i)
            destino->d[destino->n++] = copia_texto(origen->d[i], linea);
    }

    static A* copia(A* a, int linea)
    {
        if (!hay_array(a, linea))
            return nullptr;
        // Starts empty and lets concatena do the work, so a copied array duplicates its strings by
        // the same rules, NULL elements included.
        A* c = crea<A>(0);
        concatena(c, a, linea);
        return c;
    }

    // Compares contents in order, not addresses. A NULL array gives FALSO after a report, even
    // when both are NULL.
    static bool_t iguales(A* a, A* b, int linea)
    {
        if (!hay_array(a, linea) || !hay_array(b, linea))
            return FALSO;
        if (a->n != b->n)
            return FALSO;
        for (u32 i = 0; i < a->n; ++i)
            if (!textos_iguales(a->d[i], b->d[i]))
                return FALSO;
        return CIERTO;
    }
};

using T8 = Textos<ArrCADENA, char>;
using T16 = Textos<ArrCADENA_u, char16_t>;

// ---- Values (BOOL, Char, ULong, Double) and points (ancho doubles each) ----

template <class A, u32 ancho = 1>
struct Valores {
    using T = std::remove_pointer_t<decltype(A::d)>;

    static void destruye(A** pa, int linea)
    {
        if (pa == nullptr) {
            error_interno("(array) != NULL", ETIQUETA_MODULO, linea, 0);
            return;
        }
        // Plain values own nothing, so there is no pass over the elements before the handle goes.
        if (*pa != nullptr)
            destruye_handle(pa);
    }

    // Address of element i's first slot, or NULL after a report.
    static T* casilla(A* a, u32 i, int linea)
    {
        if (!hay_array(a, linea) || !indice_dentro(i, a->n, linea))
            return nullptr;
        // i counts elements and the result points at a slot: with ancho 3, element 3 starts at
        // d[9]. The address is valid only until the array grows.
        return a->d + static_cast<size_t>(i) * ancho;
    }

    // Reads ancho values from v after the buffer may have moved, so v must not point into the
    // array itself. The exported functions pass the address of their own parameters or locals.
    static void inserta(A* a, u32 i, const T* v, int linea)
    {
        if (!hay_array(a, linea) || !posicion_dentro(i, a->n, linea) || !cabe_uno_mas(a->n, linea))
            return;
        // At the end there is nothing to shift, only room to make. In both branches n already
        // counts the new element when its slots are filled below.
        if (i == a->n) {
            a->reserva((static_cast<size_t>(a->n) + 1) * ancho);
            ++a->n;
        } else {
            abre_hueco(a, i, ancho);
        }
        std::memcpy(a->d + static_cast<size_t>(i) * ancho, v, ancho * sizeof(T));
    }

    static void borra(A* a, u32 i, int linea)
    {
        // casilla is called for its checks alone; its NULL result means that the refusal has been
        // reported.
        if (casilla(a, i, linea) != nullptr)
            cierra_hueco(a, i, ancho);
    }

    static void reduce(A* a, u32 n, int linea)
    {
        if (!hay_array(a, linea) || !reduccion_valida(n, a->n, linea))
            return;
        // Lowering the count is enough, since values need no release. Capacity stays for later
        // appends.
        a->n = n;
    }

    static void concatena(A* destino, A* origen, int linea)
    {
        if (!hay_array(destino, linea) || !hay_array(origen, linea))
            return;
        // Taken before destino changes, since both names may refer to one array. Joining an array
        // of 3 to itself copies slots 0 to 2 onto 3 to 5 and ends with 6.
        u32 cuantos = origen->n;
        if (!caben(cuantos, destino->n, linea))
            return;
        if (cuantos == 0)
            return;  // an empty source may have no buffer at all
        destino->reserva((static_cast<size_t>(destino->n) + cuantos) * ancho);
        // After the reserve: origen may be destino, whose buffer may have moved.
        std::memcpy(destino->d + static_cast<size_t>(destino->n) * ancho, origen->d,
                    static_cast<size_t>(cuantos) * ancho * sizeof(T));
        destino->n += cuantos;
    }

    static A* copia(A* a, int linea)
    {
        if (!hay_array(a, linea))
            return nullptr;
        // The copy gets its own buffer through concatena; an empty source yields an empty array,
        // not NULL.
        A* c = crea<A>(0);
        concatena(c, a, linea);
        return c;
    }

    // Writes v over every existing slot and leaves the count alone, so an empty array stays empty.
    static void inicializa(A* a, T v, int linea)
    {
        if (!hay_array(a, linea))
            return;
        for (size_t k = 0; k < static_cast<size_t>(a->n) * ancho; ++k)
            a->d[k] = v;
    }

    // Different lengths are unequal at once. Two empty arrays are equal, and their possibly NULL
    // buffers are never read because the loop does not run.
    static bool_t iguales(A* a, A* b, int linea)
    {
        if (!hay_array(a, linea) || !hay_array(b, linea))
            return FALSO;
        if (a->n != b->n)
            return FALSO;
        // Element by element, not memcmp: NaN must differ and -0. equal 0.
        for (size_t k = 0; k < static_cast<size_t>(a->n) * ancho; ++k)
            if (!(a->d[k] == b->d[k]))
                return FALSO;
        return CIERTO;
    }
};

using VBool = Valores<ArrBOOL>;
using VChar = Valores<ArrChar>;
using VULong = Valores<ArrULong>;
using VDouble = Valores<ArrDouble>;
using VP2 = Valores<ArrPunto2D, 2>;
using VP3 = Valores<ArrPunto3D, 3>;

// Reports a missing output pointer under the condition text given. The point getters ignore the
// result and test each pointer again, so one missing output does not keep the others from being
// filled.
bool salida_valida(const void* p, const char* condicion, int linea)
{
    if (p != nullptr)
        return true;
    error_interno(condicion, ETIQUETA_MODULO, linea, 0);
    return false;
}

// ---- Bits ----

u32 palabras_para(u32 n)
{
    // Rounds up: 0 bits need 0 words, 64 need 1 and 65 need 2. The sum is done in 64 bits because
    // n + 63 could wrap in 32 for very large counts.
    return static_cast<u32>((static_cast<u64>(n) + 63) / 64);
}

// No range check: callers make sure that i is below n. Bit 70 is bit 6 of word 1.
bool bit(const ArrBIT* a, u32 i)
{
    return (a->palabras.d[i / 64] >> (i % 64)) & 1u;
}

void pon_bit(ArrBIT* a, u32 i, bool v)
{
    // The constant is 64 bits wide on purpose; shifting a plain int by up to 63 would be
    // undefined.
    u64 m = u64{1} << (i % 64);
    if (v)
        a->palabras.d[i / 64] |= m;
    else
        a->palabras.d[i / 64] &= ~m;
}

// Grows or shrinks to n bits, keeping the bits past n zero.
void redimensiona_bits(ArrBIT* a, u32 n)
{
    u32 np = palabras_para(n);
    if (np > a->palabras.n) {
        a->palabras.reserva(np);
        // Only the added words need clearing. The unused bits of the old last word are already 0,
        // so bits gained within that word also read as 0.
        std::memset(a->palabras.d + a->palabras.n, 0, static_cast<size_t>(np - a->palabras.n) * sizeof(u64));
    }
    a->palabras.n = np;
    // For n = 70 there are 2 words and the mask keeps the low 6 bits of the second. A multiple of
    // 64 is skipped because its last word is full and the mask would be 0, erasing it; this also
    // covers n = 0, which has no last word.
    if (n % 64 != 0)
        a->palabras.d[np - 1] &= (u64{1} << (n % 64)) - 1;
    a->n = n;
}

}  // namespace

extern "C" {

// ---- CADENA ----

CADENA arr_CreaCADENA(u32 n) { return T8::crea_(n); }
void arr_DestruyeCADENA(CADENA* array) { T8::destruye(array, __LINE__); }
// Asking a NULL array for its count is allowed and gives 0 without a report, unlike the other
// operations. The same holds for every family.
u32 arr_NumElemsCADENA(CADENA array) { return array != nullptr ? array->n : 0; }
const char* arr_GetCADENA(CADENA array, u32 i) { return T8::get(array, i, __LINE__); }
char* arr_GetCopiaCADENA(CADENA array, u32 i) { return T8::get_copia(array, i, __LINE__); }
void arr_SetCADENA(CADENA array, u32 i, const char* s) { T8::set(array, i, s, __LINE__); }
void arr_SetOriginalCADENA(CADENA array, u32 i, char** s) { T8::set_original(array, i, s, __LINE__); }
void arr_AppendCADENA(CADENA array, const char* s)
{
    // Checked here because array->n is read to form the position.
    if (hay_array(array, __LINE__))
        T8::inserta(array, array->n, s, __LINE__);
}
void arr_AppendOriginalCADENA(CADENA array, char** s)
{
    // A NULL array is passed on with position 0, so that inserta_original reports it and the
    // string stays with the caller.
    T8::inserta_original(array, array != nullptr ? array->n : 0, s, __LINE__);
}
void arr_InsertarCADENA(CADENA array, u32 i, const char* s) { T8::inserta(array, i, s, __LINE__); }
void arr_InsertarOriginalCADENA(CADENA array, u32 i, char** s) { T8::inserta_original(array, i, s, __LINE__); }
void arr_BorrarCADENA(CADENA array, u32 i) { T8::borra(array, i, __LINE__); }
void arr_ReduceTamanyoCADENA(CADENA array, u32 n) { T8::reduce(array, n, __LINE__); }
void arr_ConcatenaCADENA(CADENA destino, CADENA origen) { T8::concatena(destino, origen, __LINE__); }
CADENA arr_CopiaCADENA(CADENA array) { return T8::copia(array, __LINE__); }
bool_t arr_SonIgualesCADENA(CADENA a, CADENA b) { return T8::iguales(a, b, __LINE__); }

// Hands the visitor the address of each slot, so it can replace the string as well as read it.
// Errors are reported with the label and line given by the caller, not with this module's.
void nousar_RecorreCADENA(CADENA array, arr_visitante_cadena_t visitante, void* dato, const char* etiqueta,
                          int linea)
{
    if (array == nullptr) {
        error_interno("(array) != NULL", etiqueta, linea, 0);
        return;
    }
    if (visitante == nullptr) {
        error_interno("(visitante) != NULL", etiqueta, linea, 0);
        return;
    }
    // The slot is taken afresh each time and the count re-read: the visitor
    // may change the array it walks.
    for (u32 i = 0; i < array->n; ++i)
        visitante(&array->d[i], dato);
}

// ---- CADENA_u ----

CADENA_u arr_CreaCADENA_u(u32 n) { return T16::crea_(n); }
void arr_DestruyeCADENA_u(CADENA_u* array) { T16::destruye(array, __LINE__); }
u32 arr_NumElemsCADENA_u(CADENA_u array) { return array != nullptr ? array->n : 0; }
const char16_t* arr_GetCADENA_u(CADENA_u array, u32 i) { return T16::get(array, i, __LINE__); }
char16_t* arr_GetCopiaCADENA_u(CADENA_u array, u32 i) { return T16::get_copia(array, i, __LINE__); }
void arr_SetCADENA_u(CADENA_u array, u32 i, const char16_t* s) { T16::set(array, i, s, __LINE__); }
void arr_SetOriginalCADENA_u(CADENA_u array, u32 i, char16_t** s) { T16::set_original(array, i, s, __LINE__); }
void arr_AppendCADENA_u(CADENA_u array, const char16_t* s)
{
    if (hay_array(array, __LINE__))
        T16::inserta(array, array->n, s, __LINE__);
}
void arr_AppendOriginalCADENA_u(CADENA_u array, char16_t** s)
{
    T16::inserta_original(array, array != nullptr ? array->n : 0, s, __LINE__);
}
void arr_InsertarCADENA_u(CADENA_u array, u32 i, const char16_t* s) { T16::inserta(array, i, s, __LINE__); }
void arr_InsertarOriginalCADENA_u(CADENA_u array, u32 i, char16_t** s)
{
    T16::inserta_original(array, i, s, __LINE__);
}
void arr_BorrarCADENA_u(CADENA_u array, u32 i) { T16::borra(array, i, __LINE__); }
void arr_ReduceTamanyoCADENA_u(CADENA_u array, u32 n) { T16::reduce(array, n, __LINE__); }
void arr_ConcatenaCADENA_u(CADENA_u destino, CADENA_u origen) { T16::concatena(destino, origen, __LINE__); }
CADENA_u arr_CopiaCADENA_u(CADENA_u array) { return T16::copia(array, __LINE__); }
bool_t arr_SonIgualesCADENA_u(CADENA_u a, CADENA_u b) { return T16::iguales(a, b, __LINE__); }

bool_t arr_ExisteMayMinCADENA_u(CADENA_u array, const char16_t* texto, u32* indice_opc)
{
    // Set to the no-index value before any check, so a refused call and a failed search leave the
    // same result.
    if (indice_opc != nullptr)
        *indice_opc = RV_ULONG_MAX;
    if (!hay_array(array, __LINE__))
        return FALSO;
    if (texto == nullptr) {
        error_interno("(texto) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return FALSO;
    }
    for (u32 i = 0; i < array->n; ++i) {
        // NULL elements never match and are skipped before the comparison. The first match wins,
        // so with duplicates the lowest index is returned.
        if (array->d[i] != nullptr &&
            widestr_nousar_cadenas_iguales_may_o_min(array->d[i], texto, ETIQUETA_MODULO, __LINE__) != FALSO) {
            if (indice_opc != nullptr)
                *indice_opc = i;
            return CIERTO;
        }
    }
    return FALSO;
}

// ---- PunteroConTipo ----

PunteroConTipo arr_CreaPunteroConTipo(u32 n) { return crea<ArrPunteros>(n); }
u32 arr_NumElemsPuntero(PunteroConTipo array) { return array != nullptr ? array->n : 0; }

void* arr_GetPunteroConTipo(PunteroConTipo array, u32 i)
{
    if (!hay_array(array, __LINE__) || !indice_dentro(i, array->n, __LINE__))
        return nullptr;
    return array->d[i];
}

// The previous pointer is dropped without destroying what it points to; this function has no
// destructor to call, so that stays with the caller.
void arr_SetPunteroConTipo(PunteroConTipo array, u32 i, void* p)
{
    if (!hay_array(array, __LINE__) || !indice_dentro(i, array->n, __LINE__))
        return;
    array->d[i] = p;
}

void arr_AppendPunteroConTipo(PunteroConTipo array, void* p)
{
    if (!hay_array(array, __LINE__) || !cabe_uno_mas(array->n, __LINE__))
        return;
    array->reserva(array->n + 1);
    array->d[array->n++] = p;
}

void arr_InsertarPunteroConTipo(PunteroConTipo array, u32 i, void* p)
{
    if (!hay_array(array, __LINE__) || !posicion_dentro(i, array->n, __LINE__) || !cabe_uno_mas(array->n, __LINE__))
        return;
    // Also serves for i equal to n: the room is reserved first, and then zero elements are moved.
    abre_hueco(array, i, 1);
    array->d[i] = p;
}

// Removes the pointer only; the structure it pointed to is not freed.
void arr_BorrarPunteroConTipo(PunteroConTipo array, u32 i)
{
    if (!hay_array(array, __LINE__) || !indice_dentro(i, array->n, __LINE__))
        return;
    cierra_hueco(array, i, 1);
}

void arr_ReduceTamanyoEstructurasConTipo(PunteroConTipo array, u32 n, arr_destructor_t destructor_opc)
{
    if (!hay_array(array, __LINE__) || !reduccion_valida(n, array->n, __LINE__))
        return;
    // From the end, shrinking the count first: a destructor that looks at the
    // array never sees a freed element.
    while (array->n > n) {
        // A local copy is passed to the destructor, because the slot already lies outside the
        // count.
        void* e = array->d[--array->n];
        if (destructor_opc != nullptr && e != nullptr)
            destructor_opc(&e);
    }
}

// Only grows: the added elements start as NULL, and a smaller n is refused rather than cutting
// elements off without a destructor.
void arr_AumentaTamanyoEstructurasConTipo(PunteroConTipo array, u32 n)
{
    if (!hay_array(array, __LINE__))
        return;
    if (n < array->n) {
        error_interno("n >= num_elems", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    if (n > k_max_elems) {
        error_interno("num_elems < ULONG_MAX", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    if (n == array->n)
        return;  // also keeps a never-grown (NULL) buffer away from memset
    array->reserva(n);
    std::memset(static_cast<void*>(array->d + array->n), 0, static_cast<size_t>(n - array->n) * sizeof(void*));
    array->n = n;
}

void arr_DestruyeEstructurasConTipo(PunteroConTipo* array, arr_destructor_t destructor_opc)
{
    if (array == nullptr) {
        error_interno("(array) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    if (*array == nullptr)
        return;
    // Without a destructor only the array itself is freed and the structures live on, which suits
    // arrays that merely refer to them. NULL elements are not passed to the destructor.
    if (destructor_opc != nullptr)
        for (u32 i = 0; i < (*array)->n; ++i)
            if ((*array)->d[i] != nullptr)
                destructor_opc(&(*array)->d[i]);
    destruye_handle(array);
}

// A nonzero result of comparador means a match, unlike strcmp, where 0 does. It receives the
// element first and then clave, and never a NULL element. RV_ULONG_MAX stands for no match and
// also for a refused call.
u32 arr_BuscarEstructuraConTipo(PunteroConTipo array, const void* clave, arr_comparador_t comparador)
{
    if (!hay_array(array, __LINE__))
        return RV_ULONG_MAX;
    if (comparador == nullptr) {
        error_interno("(comparador) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return RV_ULONG_MAX;
    }
    for (u32 i = 0; i < array->n; ++i)
        if (array->d[i] != nullptr && comparador(array->d[i], clave) != 0)
            return i;
    return RV_ULONG_MAX;
}

bool_t arr_ExisteEstructuraConTipo(PunteroConTipo array, const void* clave, arr_comparador_t comparador,
                                   u32* indice_opc)
{
    u32 i = arr_BuscarEstructuraConTipo(array, clave, comparador);
    // Copies the search result as it is, so the output holds RV_ULONG_MAX whenever FALSO is
    // returned.
    if (indice_opc != nullptr)
        *indice_opc = i;
    return i != RV_ULONG_MAX ? CIERTO : FALSO;
}

// Compares addresses, not contents, so searching for NULL is valid and finds the first empty slot.
u32 arr_BuscarPunteroConTipo(PunteroConTipo array, const void* p)
{
    if (!hay_array(array, __LINE__))
        return RV_ULONG_MAX;
    for (u32 i = 0; i < array->n; ++i)
        if (array->d[i] == p)
            return i;
    return RV_ULONG_MAX;
}

PunteroConTipo arr_CopiaEstructurasConTipo(PunteroConTipo array, arr_copiador_t copiador)
{
    if (!hay_array(array, __LINE__))
        return nullptr;
    if (copiador == nullptr) {
        error_interno("(copiador) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
    // Created at full length with NULL elements, so each copy goes to the index of its source and
    // a NULL element keeps its place.
    PunteroConTipo c = crea<ArrPunteros>(array->n);
    for (u32 i = 0; i < array->n; ++i)
        c->d[i] = array->d[i] != nullptr ? copiador(array->d[i]) : nullptr;
    return c;
}

// ---- Value families ----

#define RV_FAMILIA_VALORES(SUF, A, V, T)                                                   \
    A arr_Crea##SUF(u32 n) { return crea<std::remove_pointer_t<A>>(n); }                   \
    void arr_Destruye##SUF(A* array) { V::destruye(array, __LINE__); }                     \
    u32 arr_NumElems##SUF(A array) { return array != nullptr ? array->n : 0; }             \
    T arr_Get##SUF(A array, u32 i)                                                         \
    {                                                                                      \
        const T* c = V::casilla(array, i, __LINE__);                                       \
        return c != nullptr ? *c : T{};                                                    \
    }                                                                                      \
    void arr_Set##SUF(A array, u32 i, T v)                                                 \
    {                                                                                      \
        if (T* c = V::casilla(array, i, __LINE__))                                         \
            *c = v;                                                                        \
    }                                                                                      \
    void arr_Append##SUF(A array, T v)                                                     \
    {                                                                                      \
        if (hay_array(array, __LINE__))                                                    \
            V::inserta(array, array->n, &v, __LINE__);                                     \
    }                                                                                      \
    void arr_Insertar##SUF(A array, u32 i, T v) { V::inserta(array, i, &v, __LINE__); }    \
    void arr_Borrar##SUF(A array, u32 i) { V::borra(array, i, __LINE__); }                 \
    void arr_ReduceTamanyo##SUF(A array, u32 n) { V::reduce(array, n, __LINE__); }         \
    void arr_Concatena##SUF(A destino, A origen) { V::concatena(destino, origen, __LINE__); } \
    A arr_Copia##SUF(A array) { return V::copia(array, __LINE__); }                        \
    void arr_Inicializa##SUF(A array, T v) { V::inicializa(array, v, __LINE__); }          \
    bool_t arr_SonIguales##SUF(A a, A b) { return V::iguales(a, b, __LINE__); }

// Inside the expansion __LINE__ is the line of the use below, so the functions of one family share
// a line in their reports and are told apart by the condition text. Reads that are refused return
// a zero value.
RV_FAMILIA_VALORES(BOOL, ArrayBOOL, VBool, bool_t)
RV_FAMILIA_VALORES(Char, ArrayChar, VChar, char)
RV_FAMILIA_VALORES(ULong, ArrayULong, VULong, u32)
RV_FAMILIA_VALORES(Double, ArrayDouble, VDouble, double)

#undef RV_FAMILIA_VALORES

u32 arr_SumatorioULong(ArrayULong array)
{
    if (!hay_array(array, __LINE__))
        return 0;
    // The sum is kept in 64 bits and tested after each addition, so it passes the limit by at most
    // one element before the loop stops and cannot wrap.
    u64 suma = 0;
    for (u32 i = 0; i < array->n; ++i) {
        suma += array->d[i];
        if (suma > RV_ULONG_MAX) {
            error_interno("sumatorio <= ULONG_MAX", ETIQUETA_MODULO, __LINE__, 0);
            // This value alone does not prove an overflow: a sum of exactly RV_ULONG_MAX is
            // returned too, but without a report.
            return RV_ULONG_MAX;
        }
    }
    return static_cast<u32>(suma);
}

ArrayULong arulong_copia(ArrayULong array) { return VULong::copia(array, __LINE__); }
void arulong_concatena(ArrayULong destino, ArrayULong origen) { VULong::concatena(destino, origen, __LINE__); }

bool_t arr_SonIgualesDoubleConTolerancia(ArrayDouble a, ArrayDouble b, double tolerancia)
{
    if (!hay_array(a, __LINE__) || !hay_array(b, __LINE__))
        return FALSO;
    if (a->n != b->n)
        return FALSO;
    // The difference is absolute, not relative to the size of the values: with tolerance 0.5, 10.0
    // and 10.5 match but 10.0 and 10.75 do not. A negative tolerance matches only empty arrays.
    for (u32 i = 0; i < a->n; ++i)
        if (!(std::fabs(a->d[i] - b->d[i]) <= tolerancia))  // NaN fails this test
            return FALSO;
    return CIERTO;
}

// ---- BIT ----

ArrayBIT arr_CreaBIT(u32 n)
{
    // Does by hand what crea does for the other families, since here the count and the buffer
    // belong to different objects: n counts bits and palabras holds words.
    auto* a = new (ravospy_nousar_malloc(sizeof(ArrBIT))) ArrBIT();
    if (n > k_max_elems) {
        error_interno("num_elems < ULONG_MAX", ETIQUETA_MODULO, __LINE__, 0);
        n = 0;
    }
    // Allocates the words and clears them, so all the bits start at 0.
    redimensiona_bits(a, n);
    return a;
}

void arr_DestruyeBIT(ArrayBIT* array)
{
    if (array == nullptr) {
        error_interno("(array) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    if (*array == nullptr)
        return;
    (*array)->palabras.libera();
    (*array)->~ArrBIT();
    void* p = *array;
    // Same order as destruye_handle: buffer, destructor, then the handle with the size it was
    // created with.
    ravospy_nousar_free_pp(&p, sizeof(ArrBIT));
    *array = nullptr;
}

u32 arr_NumElemsBIT(ArrayBIT array) { return array != nullptr ? array->n : 0; }

u16 arr_GetBIT(ArrayBIT array, u32 i)
{
    if (!hay_array(array, __LINE__) || !indice_dentro(i, array->n, __LINE__))
        return 0;
    return bit(array, i) ? 1 : 0;
}

void arr_SetBIT(ArrayBIT array, u32 i, u16 v)
{
    if (!hay_array(array, __LINE__) || !indice_dentro(i, array->n, __LINE__))
        return;
    // Any nonzero v counts as 1, so 2 or 256 set the bit too.
    pon_bit(array, i, v != 0);
}

void arr_InsertarBIT(ArrayBIT array, u32 i, u16 v)
{
    if (!hay_array(array, __LINE__) || !posicion_dentro(i, array->n, __LINE__) || !cabe_uno_mas(array->n, __LINE__))
        return;
    u32 n = array->n;
    redimensiona_bits(array, n + 1);
    // Runs from the end down so each bit is read before it is overwritten. Inserting 0 at position
    // 1 of 1,0,1 copies bit 2 to 3 and bit 1 to 2, then writes position 1, giving 1,0,0,1. The
    // cost grows with the bits after i.
    for (u32 k = n; k > i; --k)
        pon_bit(array, k, bit(array, k - 1));
    pon_bit(array, i, v != 0);
}

void arr_AppendBIT(ArrayBIT array, u16 v)
{
    if (hay_array(array, __LINE__))
        arr_InsertarBIT(array, array->n, v);
}

void arr_BorrarBIT(ArrayBIT array, u32 i)
{
    if (!hay_array(array, __LINE__) || !indice_dentro(i, array->n, __LINE__))
        return;
    // Runs upwards for the same reason, as each bit takes the value of the next. Writing k + 1 < n
    // avoids reading past the last bit.
    for (u32 k = i; k + 1 < array->n; ++k)
        pon_bit(array, k, bit(array, k + 1));
    // Dropping the last position also clears its bit, which still holds a copy of its neighbour's
    // value.
    redimensiona_bits(array, array->n - 1);
}

void arr_ReduceTamanyoBIT(ArrayBIT array, u32 n)
{
    if (!hay_array(array, __LINE__) || !reduccion_valida(n, array->n, __LINE__))
        return;
    redimensiona_bits(array, n);
}

void arr_ConcatenaBIT(ArrayBIT destino, ArrayBIT origen)
{
    if (!hay_array(destino, __LINE__) || !hay_array(origen, __LINE__))
        return;
    // Both counts are saved before the resize, because origen may be destino. In that case the
    // bits read lie below base and the bits written at or above it, so they never overlap.
    u32 cuantos = origen->n;
    u32 base = destino->n;
    if (!caben(cuantos, base, __LINE__))
        return;
    redimensiona_bits(destino, base + cuantos);
    for (u32 k = 0; k < cuantos; ++k)
        pon_bit(destino, base + k, bit(origen, k));
}

ArrayBIT arr_CopiaBIT(ArrayBIT array)
{
    if (!hay_array(array, __LINE__))
        return nullptr;
    ArrayBIT c = arr_CreaBIT(0);
    redimensiona_bits(c, array->n);
    // Whole words can be copied since the unused bits are 0 in the source too. The test keeps NULL
    // buffers of empty arrays away from memcpy.
    if (array->palabras.n > 0)
        std::memcpy(c->palabras.d, array->palabras.d, static_cast<size_t>(array->palabras.n) * sizeof(u64));
    return c;
}

void arr_InicializaBIT(ArrayBIT array, u16 v)
{
    if (!hay_array(array, __LINE__))
        return;
    if (array->palabras.n > 0)
        std::memset(array->palabras.d, v != 0 ? 0xFF : 0x00, static_cast<size_t>(array->palabras.n) * sizeof(u64));
    redimensiona_bits(array, array->n);  // clears the bits past the count again
}

bool_t arr_SonIgualesBIT(ArrayBIT a, ArrayBIT b)
{
    if (!hay_array(a, __LINE__) || !hay_array(b, __LINE__))
        return FALSO;
    if (a->n != b->n)
        return FALSO;
    if (a->palabras.n == 0)
        return CIERTO;
    // Equal bit counts mean equal word counts, and with the unused bits at 0 a byte comparison of
    // the words is exact.
    return std::memcmp(a->palabras.d, b->palabras.d, static_cast<size_t>(a->palabras.n) * sizeof(u64)) == 0
               ? CIERTO
               : FALSO;
}

// ---- Punto2D ----

ArrayPunto2D arr_CreaPunto2D(u32 n) { return crea<ArrPunto2D>(n, 2); }
void arr_DestruyePunto2D(ArrayPunto2D* array) { VP2::destruye(array, __LINE__); }
u32 arr_NumElemsPunto2D(ArrayPunto2D array) { return array != nullptr ? array->n : 0; }

void arr_GetPunto2D(ArrayPunto2D array, u32 i, double* x, double* y)
{
    // Reports a missing output but does not stop: the remaining outputs are still written, with
    // 0.0 when the array or the index was refused.
    salida_valida(x, "(x) != NULL", __LINE__);
    salida_valida(y, "(y) != NULL", __LINE__);
    const double* c = VP2::casilla(array, i, __LINE__);
    if (x != nullptr)
        *x = c != nullptr ? c[0] : 0.0;
    if (y != nullptr)
        *y = c != nullptr ? c[1] : 0.0;
}

void arr_SetPunto2D(ArrayPunto2D array, u32 i, double x, double y)
{
    if (double* c = VP2::casilla(array, i, __LINE__)) {
        c[0] = x;
        c[1] = y;
    }
}

void arr_AppendPunto2D(ArrayPunto2D array, double x, double y)
{
    // Packs the coordinates in storage order, x then y, because inserta copies ancho consecutive
    // doubles.
    const double v[2] = {x, y};
    if (hay_array(array, __LINE__))
        VP2::inserta(array, array->n, v, __LINE__);
}

void arr_InsertarPunto2D(ArrayPunto2D array, u32 i, double x, double y)
{
    const double v[2] = {x, y};
    VP2::inserta(array, i, v, __LINE__);
}

void arr_BorrarPunto2D(ArrayPunto2D array, u32 i) { VP2::borra(array, i, __LINE__); }
void arr_ReduceTamanyoPunto2D(ArrayPunto2D array, u32 n) { VP2::reduce(array, n, __LINE__); }
void arr_ConcatenaPunto2D(ArrayPunto2D destino, ArrayPunto2D origen) { VP2::concatena(destino, origen, __LINE__); }
ArrayPunto2D arr_CopiaPunto2D(ArrayPunto2D array) { return VP2::copia(array, __LINE__); }

bool_t arr_ExistePunto2D(ArrayPunto2D array, double x, double y, arr_iguales_punto2D_t son_iguales,
                         u32* indice_opc)
{
    if (indice_opc != nullptr)
        *indice_opc = RV_ULONG_MAX;
    if (!hay_array(array, __LINE__))
        return FALSO;
    if (son_iguales == nullptr) {
        error_interno("(son_iguales) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return FALSO;
    }
    for (u32 i = 0; i < array->n; ++i) {
        // The callback gets the stored point first and the wanted one second, and nonzero means
        // equal. Point 3 is read from d[6] and d[7]; the index is widened before doubling so that
        // it cannot wrap in 32 bits.
        if (son_iguales(array->d[2 * static_cast<size_t>(i)], array->d[2 * static_cast<size_t>(i) + 1], x, y) != 0) {
            if (indice_opc != nullptr)
                *indice_opc = i;
            return CIERTO;
        }
    }
    return FALSO;
}

// ---- Punto3D ----

ArrayPunto3D arr_CreaPunto3D(u32 n) { return crea<ArrPunto3D>(n, 3); }
void arr_DestruyePunto3D(ArrayPunto3D* array) { VP3::destruye(array, __LINE__); }
u32 arr_NumElemsPunto3D(ArrayPunto3D array) { return array != nullptr ? array->n : 0; }

void arr_GetPunto3D(ArrayPunto3D array, u32 i, double* x, double* y, double* z)
{
    salida_valida(x, "(x) != NULL", __LINE__);
    salida_valida(y, "(y) != NULL", __LINE__);
    salida_valida(z, "(z) != NULL", __LINE__);
    // Looked up once for all three coordinates, so a bad index is reported a single time.
    const double* c = VP3::casilla(array, i, __LINE__);
    if (x != nullptr)
        *x = c != nullptr ? c[0] : 0.0;
    if (y != nullptr)
        *y = c != nullptr ? c[1] : 0.0;
    if (z != nullptr)
        *z = c != nullptr ? c[2] : 0.0;
}

void arr_SetPunto3D(ArrayPunto3D array, u32 i, double x, double y, double z)
{
    if (double* c = VP3::casilla(array, i, __LINE__)) {
        c[0] = x;
        c[1] = y;
        c[2] = z;
    }
}

void arr_AppendPunto3D(ArrayPunto3D array, double x, double y, double z)
{
    // Three doubles to match the ancho of VP3; a shorter array would be read past its end by
    // inserta.
    const double v[3] = {x, y, z};
    if (hay_array(array, __LINE__))
        VP3::inserta(array, array->n, v, __LINE__);
}

void arr_InsertarPunto3D(ArrayPunto3D array, u32 i, double x, double y, double z)
{
    const double v[3] = {x, y, z};
    VP3::inserta(array, i, v, __LINE__);
}

void arr_BorrarPunto3D(ArrayPunto3D array, u32 i) { VP3::borra(array, i, __LINE__); }
void arr_ReduceTamanyoPunto3D(ArrayPunto3D array, u32 n) { VP3::reduce(array, n, __LINE__); }
void arr_ConcatenaPunto3D(ArrayPunto3D destino, ArrayPunto3D origen) { VP3::concatena(destino, origen, __LINE__); }
ArrayPunto3D arr_CopiaPunto3D(ArrayPunto3D array) { return VP3::copia(array, __LINE__); }

}  // extern "C"
