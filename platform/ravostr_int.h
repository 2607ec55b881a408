// Inside the string layer only: what its sources share. Not exported.
#ifndef RAVOSTR_INT_H
#define RAVOSTR_INT_H

#include <cstdarg>
#include <cstddef>
#include <cstring>

#include "ravomem.h"
#include "ravotipos.h"

namespace ravostr_int {

// ---- Memory: every new string is a block of the memory layer ----

template <class C>
C* nueva_cadena(size_t longitud)
{
    auto* s = static_cast<C*>(ravospy_nousar_malloc(static_cast<u32>((longitud + 1) * sizeof(C))));
    s[longitud] = 0;
    return s;
}

template <class C>
C* copia(const C* s, size_t n)
{
    C* d = nueva_cadena<C>(n);
    std::memcpy(d, s, n * sizeof(C));
    return d;
}

size_t longitud(const char* s);
size_t longitud(const char16_t* s);

// The formatter (ravostr_formato.cpp): new string, the printf-style format of
// its own width with the arguments; defined for char and char16_t.
template <class C>
C* formatea(const C* formato, va_list ap);

}  // namespace ravostr_int

#endif /* RAVOSTR_INT_H */
