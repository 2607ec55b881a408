// Value arrays of the array layer built from and read back into vectors, so
// tests can state inputs and expectations as plain lists.
#ifndef TESTS_ARRAYS_PRUEBA_H
#define TESTS_ARRAYS_PRUEBA_H

#include <vector>

#include "listvec.h"

// new: free with arr_DestruyeULong.
inline ArrayULong array_ulong(const std::vector<u32>& v)
{
    ArrayULong a = arr_CreaULong(0);
    for (u32 x : v)
        arr_AppendULong(a, x);
    return a;
}

inline std::vector<u32> valores_ulong(ArrayULong a)
{
    std::vector<u32> v;
    for (u32 i = 0; i < arr_NumElemsULong(a); ++i)
        v.push_back(arr_GetULong(a, i));
    return v;
}

// new: free with arr_DestruyeDouble.
inline ArrayDouble array_double(const std::vector<double>& v)
{
    ArrayDouble a = arr_CreaDouble(0);
    for (double x : v)
        arr_AppendDouble(a, x);
    return a;
}

inline std::vector<double> valores_double(ArrayDouble a)
{
    std::vector<double> v;
    for (u32 i = 0; i < arr_NumElemsDouble(a); ++i)
        v.push_back(arr_GetDouble(a, i));
    return v;
}

#endif
