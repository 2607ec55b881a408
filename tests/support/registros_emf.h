// The records of an enhanced metafile as a test reads them back: type, place and size.
#ifndef TESTS_REGISTROS_EMF_H
#define TESTS_REGISTROS_EMF_H

#include <string>
#include <vector>

#include "widgetry.h"

inline u32 lee32(const std::vector<u8>& b, size_t o)
{
    return b[o] | (b[o + 1] << 8) | (b[o + 2] << 16) | (static_cast<u32>(b[o + 3]) << 24);
}

struct Registro {
    u32 tipo;
    size_t pos;
    u32 tam;
};

inline std::vector<Registro> registros(const std::vector<u8>& b)
{
    std::vector<Registro> v;
    for (size_t o = 0; o + 8 <= b.size();) {
        u32 tam = lee32(b, o + 4);
        v.push_back({lee32(b, o), o, tam});
        if (tam < 8 || tam % 4 != 0) break;
        o += tam;
    }
    return v;
}

inline std::vector<u8> bytes(HENHMETAFILE mf)
{
    std::vector<u8> b(GetEnhMetaFileBits(mf, 0, nullptr));
    GetEnhMetaFileBits(mf, static_cast<u32>(b.size()), b.data());
    return b;
}

// The face name of an EMR_EXTCREATEFONTINDIRECTW record (its LOGFONTW's).
inline std::u16string nombre_de_font(const std::vector<u8>& b, const Registro& r)
{
    std::u16string s;
    for (size_t o = r.pos + 40; o + 1 < r.pos + 104; o += 2) {
        char16_t c = static_cast<char16_t>(b[o] | (b[o + 1] << 8));
        if (c == 0) break;
        s += c;
    }
    return s;
}

#endif
