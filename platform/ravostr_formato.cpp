// String layer: the printf-style formatter of 8-bit and UTF-16 strings (nousar_formatea, copiaforu_nousar_formatea).
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "ravostr.h"
#include "ravostr_int.h"
#include "rvassert.h"
#include "wideconv.h"
#include "wideconv_int.h"

// Expands a printf-style format and its argument list into a newly allocated string, in 8-bit or
// UTF-16 units from one set of templates. The main loop copies literal text up to a percent sign,
// parses flags, width, precision and size into a specification, then takes the matching argument
// and passes both to a helper for integers, reals, characters or strings. The helpers append to
// one output object, which holds the text in a growing working buffer until the end, when it is
// copied into a block of the memory layer. Arguments must be read in format order: a starred
// width, then a starred precision, then the value. Unknown conversions, oversized numbers and cut
// texts are reported through error_interno, and formatting then carries on with a fallback.
#define ETIQUETA_MODULO "ravostr"

namespace ravostr_int {

namespace {

// Bounds both numbers so that the int arithmetic and the buffer sizes derived from them stay
// small; acota applies it to literal and starred values alike.
constexpr int kMaxAnchoOPrecision = 100000;

// Output of one formatting call: a local buffer first, the heap beyond it.
template <class C>
class Salida {
public:
    Salida() = default;
    Salida(const Salida&) = delete;
    Salida& operator=(const Salida&) = delete;
    ~Salida()
    {
        // datos_ differs from local_ only after sitio has moved the text to the heap, so the
        // embedded array is never passed to free.
        if (datos_ != local_)
            std::free(datos_);
    }

    void pon(C c)
    {
        if (sitio(1) == 1)
            datos_[n_++] = c;
    }
    void pon(const C* s, size_t n)
    {
        // sitio may grant fewer units than asked for, so n must be replaced by its answer before
        // the copy; using the requested length would write past the buffer.
        n = sitio(n);
        std::memcpy(datos_ + n_, s, n * sizeof(C));
        n_ += n;
    }
    // Narrow ASCII text (digits, signs, exponents) widened to the output's units.
    void pon_ascii(const char* s, size_t n)
    {
        if constexpr (sizeof(C) == 1) {
            pon(reinterpret_cast<const C*>(s), n);
        } else {
            n = sitio(n);
            // Going through unsigned char keeps a char with its high bit set from being
            // sign-extended into the wider unit.
            for (size_t i = 0; i < n; ++i)
                datos_[n_ + i] = static_cast<unsigned char>(s[i]);
            n_ += n;
        }
    }
    void relleno(C c, size_t n)
    {
        n = sitio(n);
        for (size_t i = 0; i < n; ++i)
            datos_[n_ + i] = c;
        n_ += n;
    }
    // new: the text, from the memory layer.
    C* resultado()
    {
        if (desbordada_)
            error_interno("longitud < ULONG_MAX", ETIQUETA_MODULO, __LINE__, 0);
        return copia(datos_, n_);
    }

private:
    // The memory layer's 32-bit sizes bound a text; past that it is cut.
    static constexpr size_t kMax = static_cast<size_t>(RV_ULONG_MAX) / sizeof(C) - 1;

    // How many of n more units fit, growing the buffer first when needed.
    size_t sitio(size_t n)
    {
        if (cap_ - n_ >= n)
            return n;
        if (kMax - n_ < n)
            desbordada_ = true;
        // At least doubling keeps repeated small appends cheap, while a large request gets its
        // exact size. With 470 of 480 units used, 20 more grow the buffer to 960, but 1000 more
        // grow it to 1470.
        size_t quiere = n_ + (kMax - n_ < n ? kMax - n_ : n);
        size_t cap = cap_ * 2 > quiere ? cap_ * 2 : quiere;
        if (cap > kMax)
            cap = kMax;
        if (cap > cap_) {
            C* d = static_cast<C*>(datos_ == local_ ? std::malloc(cap * sizeof(C))
                                                    : std::realloc(datos_, cap * sizeof(C)));
            // A failed realloc leaves the old block valid, so datos_ and cap_ stay as they were
            // and the text is cut at the old capacity.
            if (d == nullptr) {
                desbordada_ = true;
            } else {
                // Only the first move needs this copy, because realloc carries over the contents
                // of an existing heap block.
                if (datos_ == local_)
                    std::memcpy(d, local_, n_ * sizeof(C));
                datos_ = d;
                cap_ = cap;
            }
        }
        return cap_ - n_ < n ? cap_ - n_ : n;
    }

    C local_[480];
    C* datos_ = local_;
    size_t n_ = 0;
    size_t cap_ = sizeof local_ / sizeof(C);
    bool desbordada_ = false;
};

enum class Tam { ninguno, hh, h, l32, l64, ld, w };

// One parsed conversion. Width 0 means no padding, and precision -1 means none was given, which
// differs from an explicit 0: integers print nothing for the value 0 at precision 0, and reals use
// 6 digits when none is given.
struct Especificacion {
    bool izquierda = false;
    bool signo = false;
    bool blanco = false;
    bool alterno = false;
    bool ceros = false;
    int ancho = 0;
    int precision = -1;  // none
    Tam tam = Tam::ninguno;
};

// The sign column of a signed conversion: '-', or what the '+' and ' ' flags ask for.
void pon_signo(char* prefijo, size_t& np, bool negativo, const Especificacion& e)
{
    if (negativo)
        prefijo[np++] = '-';
    else if (e.signo)
        prefijo[np++] = '+';
    else if (e.blanco)
        prefijo[np++] = ' ';
}

// Writes [prefijo][relleno][cuerpo] to the width: blanks on the left, zeros
// after the prefix (sign, "0x") when asked and allowed, or blanks on the right.
template <class C>
void emite(Salida<C>& out, const Especificacion& e, const char* prefijo, size_t np, const char* cuerpo,
           size_t nc, size_t ceros_extra, bool ceros_permitidos)
{
    size_t total = np + ceros_extra + nc;
    size_t hueco = static_cast<size_t>(e.ancho) > total ? static_cast<size_t>(e.ancho) - total : 0;
    // The '-' flag cancels '0', as zeros on the right would change the number. For %08d with -42
    // the total is 3 and the gap 5, giving the sign, five zeros and 42: -0000042.
    bool con_ceros = e.ceros && !e.izquierda && ceros_permitidos;
    if (!e.izquierda && !con_ceros)
        out.relleno(C(' '), hueco);
    out.pon_ascii(prefijo, np);
    out.relleno(C('0'), ceros_extra + (con_ceros ? hueco : 0));
    out.pon_ascii(cuerpo, nc);
    if (e.izquierda)
        out.relleno(C(' '), hueco);
}

template <class C>
void formatea_entero(Salida<C>& out, const Especificacion& e, bool negativo, u64 magnitud, int base, bool mayus,
                     bool con_signo)
{
    // The longest case is a 64-bit value in octal, 22 digits, so to_chars cannot run out of room
    // here.
    char digitos[24];
    size_t nd = 0;
    // An explicit precision of 0 prints no digits for the value 0, so nd stays 0 and only the sign
    // and padding can appear.
    if (!(e.precision == 0 && magnitud == 0)) {
        auto r = std::to_chars(digitos, digitos + sizeof digitos, magnitud, base);
        nd = static_cast<size_t>(r.ptr - digitos);
        if (mayus)
            for (size_t i = 0; i < nd; ++i)
                if (digitos[i] >= 'a' && digitos[i] <= 'f')
                    digitos[i] = static_cast<char>(digitos[i] - 32);
    }
    // Precision is a minimum digit count, filled with zeros that emite places between prefix and
    // digits. For %.5d with 42, nd is 2 and three zeros are added: 00042.
    size_t ceros = e.precision > 0 && static_cast<size_t>(e.precision) > nd ? e.precision - nd : 0;
    char prefijo[3];
    size_t np = 0;
    if (con_signo)
        pon_signo(prefijo, np, negativo, e);
    // The alternate octal form needs one leading zero and adds it only if neither the precision
    // nor the digits supply it: %#o gives 010 for 8 but a single 0 for 0, and %#.0o of 0 still
    // prints 0.
    if (e.alterno && base == 8 && ceros == 0 && (nd == 0 || digitos[0] != '0'))
        ceros = 1;
    if (e.alterno && base == 16 && magnitud != 0) {
        prefijo[np++] = '0';
        prefijo[np++] = mayus ? 'X' : 'x';
    }
    // A given precision switches off the zero flag for integers, so %08.3d with 42 is padded with
    // blanks before 042.
    emite(out, e, prefijo, np, digitos, nd, ceros, e.precision < 0);
}

// The text of one floating conversion: on the stack, unless a long precision
// needs more (fixed notation of DBL_MAX has 309 digits before the point).
class TextoReal {
public:
    explicit TextoReal(int precision)
    {
        // The 360 spare places cover the 309 integer digits, the point, an exponent and the place
        // for an inserted point. Up to precision 40 the sum fits the 400-byte array; from 41 on
        // the heap is used.
        size_t necesita = static_cast<size_t>(precision > 0 ? precision : 0) + 360;
        if (necesita > sizeof local_) {
            heap_ = std::make_unique<char[]>(necesita);
            p_ = heap_.get();
        }
        cap_ = necesita > sizeof local_ ? necesita : sizeof local_;
    }
    TextoReal(const TextoReal&) = delete;
    TextoReal& operator=(const TextoReal&) = delete;

    // One place is kept free for the point pon_punto may insert.
    void escribe(double v, std::chars_format formato, int precision)
    {
        // A negative precision selects the to_chars form that yields the shortest exact text,
        // which %a without a precision relies on.
        auto r = precision < 0 ? std::to_chars(p_, p_ + cap_ - 1, v, formato)
                               : std::to_chars(p_, p_ + cap_ - 1, v, formato, precision);
        n_ = static_cast<size_t>(r.ptr - p_);
    }
    // Inserts a decimal point before the exponent (or at the end) when the text has none.
    void pon_punto(char exponente)
    {
        if (std::memchr(p_, '.', n_) != nullptr)
            return;
        const void* e = std::memchr(p_, exponente, n_);
        size_t pos = e != nullptr ? static_cast<size_t>(static_cast<const char*>(e) - p_) : n_;
        // The tail moves up one place first, so 1e+06 becomes 1.e+06. This uses the place escribe
        // left free.
        std::memmove(p_ + pos + 1, p_ + pos, n_ - pos);
        p_[pos] = '.';
        ++n_;
    }
    // The exponent of a text in scientific notation.
    int exponente() const
    {
        const void* e = std::memchr(p_, 'e', n_);
        int x = 0;
        if (e != nullptr) {
            const char* d = static_cast<const char*>(e) + 1;
            // from_chars accepts a minus sign but not a plus sign, so the plus has to be skipped.
            if (*d == '+')
                ++d;
            std::from_chars(d, p_ + n_, x);
        }
        return x;
    }
    void a_mayusculas()
    {
        for (size_t i = 0; i < n_; ++i)
            if (p_[i] >= 'a' && p_[i] <= 'z')
                p_[i] = static_cast<char>(p_[i] - 32);
    }
    const char* datos() const { return p_; }
    size_t longitud() const { return n_; }

private:
    char local_[400];
    std::unique_ptr<char[]> heap_;
    char* p_ = local_;
    size_t cap_ = 0;
    size_t n_ = 0;
};

template <class C>
void formatea_real(Salida<C>& out, const Especificacion& e, double v, char conversion)
{
    bool mayus = conversion >= 'A' && conversion <= 'Z';
    char conv = static_cast<char>(mayus ? conversion + 32 : conversion);
    // signbit is used instead of v < 0 so that negative zero and negative NaN keep their sign. The
    // magnitude is formatted on its own and the sign travels in the prefix.
    bool negativo = std::signbit(v);
    double a = std::fabs(v);
    char prefijo[4];
    size_t np = 0;
    pon_signo(prefijo, np, negativo, e);
    if (!std::isfinite(a)) {
        const char* t = std::isnan(a) ? (mayus ? "NAN" : "nan") : (mayus ? "INF" : "inf");
        // Infinity and NaN refuse zero padding: %06f of infinity gives three blanks and inf.
        emite(out, e, prefijo, np, t, 3, 0, false);
        return;
    }
    int precision = e.precision < 0 ? 6 : e.precision;
    TextoReal s(precision);
    switch (conv) {
    case 'f':
        s.escribe(a, std::chars_format::fixed, precision);
        if (e.alterno)
            s.pon_punto('e');
        break;
    case 'e':
        s.escribe(a, std::chars_format::scientific, precision);
        if (e.alterno)
            s.pon_punto('e');
        break;
    case 'g': {
        // For %g the precision counts significant digits, and 0 is treated as 1.
        int p = precision == 0 ? 1 : precision;
        if (!e.alterno) {
            s.escribe(a, std::chars_format::general, p);
            break;
        }
        // '#' keeps the trailing zeros: choose the notation as %g does, by
        // the exponent the value has once rounded to p digits.
        s.escribe(a, std::chars_format::scientific, p - 1);
        int x = s.exponente();
        if (x < p && x >= -4)
            s.escribe(a, std::chars_format::fixed, p - 1 - x);
        s.pon_punto('e');
        break;
    }
    default:  // 'a'
        s.escribe(a, std::chars_format::hex, e.precision);
        // The exponent mark here is p, since e is an ordinary hexadecimal digit and would put the
        // point in the wrong place.
        if (e.alterno)
            s.pon_punto('p');
        prefijo[np++] = '0';
        prefijo[np++] = mayus ? 'X' : 'x';
        break;
    }
    // Uppercasing comes last because exponente and pon_punto search for lower-case marks.
    if (mayus)
        s.a_mayusculas();
    emite(out, e, prefijo, np, s.datos(), s.longitud(), 0, true);
}

// Writes n units padded with blanks to the width.
template <class C>
void emite_texto(Salida<C>& out, const Especificacion& e, const C* s, size_t n)
{
    size_t hueco = static_cast<size_t>(e.ancho) > n ? static_cast<size_t>(e.ancho) - n : 0;
    if (!e.izquierda)
        out.relleno(C(' '), hueco);
    out.pon(s, n);
    if (e.izquierda)
        out.relleno(C(' '), hueco);
}

template <class C>
size_t longitud_acotada(const C* s, int precision)
{
    size_t n = 0;
    if (precision < 0) {
        return longitud(s);
    }
    // The limit is tested before the unit is read, so a string given with a precision needs no
    // terminator within that many units.
    while (n < static_cast<size_t>(precision) && s[n] != 0)
        ++n;
    return n;
}

// A string of the format's own width.
template <class C>
void formatea_cadena(Salida<C>& out, const Especificacion& e, const C* s)
{
    static constexpr C kNulo[] = {C('('), C('n'), C('u'), C('l'), C('l'), C(')'), C(0)};
    // A null pointer prints as (null), and the precision applies to that text too: %.3s gives (nu.
    if (s == nullptr)
        s = kNulo;
    emite_texto(out, e, s, longitud_acotada(s, e.precision));
}

// A string of the other width, converted through the ANSI code page a unit at a time.
template <class C, class D>
void formatea_cadena_ajena(Salida<C>& out, const Especificacion& e, const D* s)
{
    static constexpr D kNulo[] = {D('('), D('n'), D('u'), D('l'), D('l'), D(')'), D(0)};
    if (s == nullptr)
        s = kNulo;
    // The precision counts units of the source string, while the width is applied later to the
    // converted units.
    size_t n = longitud_acotada(s, e.precision);
    std::basic_string<C> t(n, C(0));
    size_t k = 0;
    if constexpr (sizeof(C) == 1) {
        const unsigned char* tabla = wideconv_tabla_de_utf16(wideconv_pagina_ansi());
        for (size_t i = 0; i < n; ++i) {
            char16_t c = s[i];
            // A surrogate pair becomes one output unit, so k can end below n and the text is
            // emitted with k. If the precision cuts a pair in half, the lone first unit is
            // converted by itself.
            if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF)
                ++i;  // one character, one '?'
            t[k++] = static_cast<C>(tabla[c]);
        }
    } else {
        const char16_t* tabla = wideconv_tabla_a_utf16(wideconv_pagina_ansi());
        for (size_t i = 0; i < n; ++i)
            t[k++] = tabla[static_cast<unsigned char>(s[i])];
    }
    emite_texto(out, e, t.data(), k);
}

// ancho tells how to read the argument: as a UTF-16 unit, or as a byte of the ANSI code page. A
// table is consulted only when that differs from the output's width; otherwise the value is just
// narrowed.
template <class C>
C caracter_ansi(int v, bool ancho)
{
    if constexpr (sizeof(C) == 1)
        return ancho ? static_cast<C>(wideconv_tabla_de_utf16(wideconv_pagina_ansi())[static_cast<char16_t>(v)])
                     : static_cast<C>(v);
    else
        return ancho ? static_cast<C>(static_cast<char16_t>(v))
                     : wideconv_tabla_a_utf16(wideconv_pagina_ansi())[static_cast<unsigned char>(v)];
}

// Returns the terminator when there is no percent sign, so the caller can copy up to the result
// and then test it for the end.
template <class C>
const C* busca_porcentaje(const C* f)
{
    if constexpr (sizeof(C) == 1) {
        const char* p = std::strchr(f, '%');
        return p != nullptr ? p : f + std::strlen(f);
    } else {
        while (*f != 0 && *f != u'%')
            ++f;
        return f;
    }
}

// Limits only the upper side; negative values pass through, so callers deal with the sign first.
int acota(int v)
{
    if (v > kMaxAnchoOPrecision) {
        error_interno("ancho_o_precision <= 100000", ETIQUETA_MODULO, __LINE__, 0);
        return kMaxAnchoOPrecision;
    }
    return v;
}

// Reads a number of the format (a width or a precision) with its bound.
template <class C>
int lee_numero(const C*& f)
{
    int v = 0;
    // Once v passes the bound it stops growing but the remaining digits are still consumed, so v
    // cannot overflow and no digit leaks into the output. With no digits at all the result is 0,
    // which makes %.f mean precision 0.
    for (; *f >= C('0') && *f <= C('9'); ++f)
        if (v <= kMaxAnchoOPrecision)
            v = v * 10 + (*f - C('0'));
    return acota(v);
}

}  // namespace

// The whole formatting loop lives in one function because it alone reads
// the va_list (a va_list cannot be handed on portably once read from).
template <class C>
C* formatea(const C* formato, va_list ap)
{
    Salida<C> out;
    const C* f = formato;
    for (;;) {
        const C* p = busca_porcentaje(f);
        out.pon(f, static_cast<size_t>(p - f));
        if (*p == 0)
            break;
        const C* inicio = p++;
        Especificacion e;
        // Flags may come in any order and be repeated. A 0 is a flag only here, before the width:
        // %010d sets ceros and then reads a width of 10.
        for (bool mas = true; mas;) {
            switch (*p) {
            case C('-'): e.izquierda = true; ++p; break;
            case C('+'): e.signo = true; ++p; break;
            case C(' '): e.blanco = true; ++p; break;
            case C('#'): e.alterno = true; ++p; break;
            case C('0'): e.ceros = true; ++p; break;
            default: mas = false; break;
            }
        }
        if (*p == C('*')) {
            ++p;
            int a = va_arg(ap, int);
            if (a < 0) {
                e.izquierda = true;
                // Negating INT32_MIN would overflow, so it is mapped to INT32_MAX, which acota
                // then reduces to the bound.
                a = a == INT32_MIN ? INT32_MAX : -a;
            }
            e.ancho = acota(a);
        } else {
            e.ancho = lee_numero(p);
        }
        if (*p == C('.')) {
            ++p;
            if (*p == C('*')) {
                ++p;
                int a = va_arg(ap, int);
                // A negative starred precision counts as not given.
                e.precision = a < 0 ? -1 : acota(a);
            } else {
                e.precision = lee_numero(p);
            }
        }
        switch (*p) {
        case C('h'):
            ++p;
            e.tam = Tam::h;
            if (*p == C('h')) {
                ++p;
                e.tam = Tam::hh;
            }
            break;
        case C('l'):
            ++p;
            // A single l means 32 bits for integers, whatever the size of the platform's long;
            // 64-bit arguments need ll, L, I64, z, j, t or a bare I.
            e.tam = Tam::l32;
            if (*p == C('l')) {
                ++p;
                e.tam = Tam::l64;
            }
            break;
        case C('L'): ++p; e.tam = Tam::ld; break;
        case C('w'): ++p; e.tam = Tam::w; break;
        case C('z'): case C('j'): case C('t'): ++p; e.tam = Tam::l64; break;
        case C('I'):
            ++p;
            if (p[0] == C('6') && p[1] == C('4')) {
                p += 2;
                e.tam = Tam::l64;
            } else if (p[0] == C('3') && p[1] == C('2')) {
                p += 2;
                e.tam = Tam::l32;
            } else {
                e.tam = Tam::l64;  // pointer-sized
            }
            break;
        default: break;
        }
        const C conversion = *p;
        // A format that ends inside a conversion leaves p on the terminator, so the next turn of
        // the loop stops there.
        if (conversion != 0)
            ++p;
        f = p;
        const bool largo = e.tam == Tam::l64 || e.tam == Tam::ld;
        switch (conversion) {
        case C('d'):
        case C('i'): {
            i64 v;
            if (largo)
                v = va_arg(ap, long long);
            else if (e.tam == Tam::hh)
                v = static_cast<signed char>(va_arg(ap, int));
            else if (e.tam == Tam::h)
                v = static_cast<short>(va_arg(ap, int));
            else
                v = va_arg(ap, int);
            // Negating in unsigned arithmetic gives the right magnitude even for the lowest 64-bit
            // value, whose signed negation would overflow.
            u64 m = v < 0 ? static_cast<u64>(0) - static_cast<u64>(v) : static_cast<u64>(v);
            formatea_entero(out, e, v < 0, m, 10, false, true);
            break;
        }
        case C('u'):
        case C('o'):
        case C('x'):
        case C('X'): {
            u64 v;
            if (largo)
                v = va_arg(ap, unsigned long long);
            else if (e.tam == Tam::hh)
                v = static_cast<unsigned char>(va_arg(ap, unsigned));
            else if (e.tam == Tam::h)
                v = static_cast<unsigned short>(va_arg(ap, unsigned));
            else
                v = va_arg(ap, unsigned);
            int base = conversion == C('u') ? 10 : conversion == C('o') ? 8 : 16;
            formatea_entero(out, e, false, v, base, conversion == C('X'), false);
            break;
        }
        case C('p'): {
            // Pointers print as 16 upper-case hexadecimal digits with no 0x, whatever precision or
            // '#' was given; width and '-' still apply.
            Especificacion ep = e;
            ep.precision = 16;
            ep.alterno = false;
            formatea_entero(out, ep, false, reinterpret_cast<uintptr_t>(va_arg(ap, void*)), 16, true, false);
            break;
        }
        case C('e'): case C('E'): case C('f'): case C('F'):
        case C('g'): case C('G'): case C('a'): case C('A'): {
            // A long double must be fetched with its own type or the later arguments would be
            // misread; it is then rounded to double.
            double v = e.tam == Tam::ld ? static_cast<double>(va_arg(ap, long double)) : va_arg(ap, double);
            formatea_real(out, e, v, static_cast<char>(conversion));
            break;
        }
        case C('c'):
        case C('C'): {
            // The other width: %lc/%wc in an 8-bit format, %hc in a UTF-16
            // one, and %C, which always names the other width.
            bool otro = sizeof(C) == 1 ? (e.tam == Tam::l32 || e.tam == Tam::w) : e.tam == Tam::h;
            if (conversion == C('C'))
                otro = true;
            // Turns "other width" into "the argument is UTF-16": %c in a UTF-16 format takes a
            // UTF-16 unit, while %hc or %C there takes an ANSI byte.
            bool ancho = sizeof(C) == 1 ? otro : !otro;
            C c = caracter_ansi<C>(va_arg(ap, int), ancho);
            emite_texto(out, e, &c, 1);
            break;
        }
        case C('s'):
        case C('S'): {
            bool otro = sizeof(C) == 1 ? (e.tam == Tam::l32 || e.tam == Tam::w) : e.tam == Tam::h;
            if (conversion == C('S'))
                otro = true;
            // The pointer type follows from the format's width and the size prefix, so a caller
            // passing the wrong kind of string would have it read in the wrong units.
            if (!otro)
                formatea_cadena(out, e, va_arg(ap, const C*));
            else if constexpr (sizeof(C) == 1)
                formatea_cadena_ajena(out, e, va_arg(ap, const char16_t*));
            else
                formatea_cadena_ajena(out, e, va_arg(ap, const char*));
            break;
        }
        case C('%'):
            out.pon(C('%'));
            break;
        // The pointer is still taken from the list so that the conversions after it read their own
        // arguments.
        case C('n'):
            // Writing through a format is a classic attack; nothing is written.
            (void)va_arg(ap, void*);
            error_interno("conversion %n no admitida", ETIQUETA_MODULO, __LINE__, 0);
            break;
        default:
            // An unknown conversion is copied to the output as written, from its percent sign on.
            // No value is taken for it, though starred numbers have already been consumed.
            out.pon(inicio, static_cast<size_t>(p - inicio));
            error_interno("conversion de formato conocida", ETIQUETA_MODULO, __LINE__, 0);
            break;
        }
    }
    return out.resultado();
}

// The header only declares the template, so these two instantiations are what other sources link
// against; another unit type would need its own line here.
template char* formatea<char>(const char* formato, va_list ap);
template char16_t* formatea<char16_t>(const char16_t* formato, va_list ap);

}  // namespace ravostr_int
