// Helpers of the listing tests: string arrays in and out, and a readable form
// of the internal box code points.
#ifndef TESTS_LISTINGS_LISTADO_UTIL_H
#define TESTS_LISTINGS_LISTADO_UTIL_H

#include <string>
#include <vector>

#include "listvec.h"
#include "ravomsgs.h"
#include "widgetry.h"

using Textos = std::vector<std::string>;

// ESC C x and ESC F x.
inline std::string C(char letra)
{
    return std::string("\x1B" "C") + letra;
}
inline std::string F(char letra)
{
    return std::string("\x1B" "F") + letra;
}

// Owns a CADENA for the life of a test.
class Cadenas {
public:
    Cadenas() : a_(arr_CreaCADENA(0)) {}
    Cadenas(const Textos& t) : a_(arr_CreaCADENA(0))
    {
        for (const auto& s : t)
            arr_AppendCADENA(a_, s.c_str());
    }
    ~Cadenas() { arr_DestruyeCADENA(&a_); }
    Cadenas(const Cadenas&) = delete;
    Cadenas& operator=(const Cadenas&) = delete;
    CADENA get() const { return a_; }
    operator CADENA() const { return a_; }
    Textos textos() const { return textos_de(a_); }

    static Textos textos_de(CADENA c)
    {
        Textos t;
        for (u32 i = 0, n = arr_NumElemsCADENA(c); i < n; ++i) {
            const char* s = arr_GetCADENA(c, i);
            t.push_back(s != nullptr ? s : "(null)");
        }
        return t;
    }

private:
    CADENA a_;
};

// The internal box points as box-drawing characters (UTF-8), every other byte as it is.
inline std::string vis(const std::string& s)
{
    std::string r;
    for (unsigned char c : s) {
        switch (c) {
            case 0x7F: r += "┌"; break;
            case 0x80: r += "┬"; break;
            case 0x81: r += "┐"; break;
            case 0x8D: r += "├"; break;
            case 0x8E: r += "┼"; break;
            case 0x8F: r += "┤"; break;
            case 0x90: r += "└"; break;
            case 0x97: r += "─"; break;
            case 0x9D: r += "┴"; break;
            case 0x9E: r += "┘"; break;
            case 0xA6: r += "│"; break;
            default: r += static_cast<char>(c); break;
        }
    }
    return r;
}

inline Textos vis(const Textos& t)
{
    Textos r;
    for (const auto& s : t)
        r.push_back(vis(s));
    return r;
}

// Captures the notices of the component library for the life of the object.
class CapturaAvisos {
public:
    CapturaAvisos() { dlgavis_pon_sumidero(&CapturaAvisos::sumidero, this, &anterior_, &dato_anterior_); }
    ~CapturaAvisos() { dlgavis_pon_sumidero(anterior_, dato_anterior_, nullptr, nullptr); }
    CapturaAvisos(const CapturaAvisos&) = delete;
    CapturaAvisos& operator=(const CapturaAvisos&) = delete;
    const Textos& textos() const { return textos_; }
    const std::vector<dialogo_t*>& padres() const { return padres_; }

private:
    static void sumidero(const dlgavis_notificacion_t* n, void* dato)
    {
        auto* self = static_cast<CapturaAvisos*>(dato);
        self->textos_.push_back(n->texto != nullptr ? n->texto : "");
        self->padres_.push_back(n->padre);
    }
    Textos textos_;
    std::vector<dialogo_t*> padres_;
    dlgavis_sumidero_t anterior_ = nullptr;
    void* dato_anterior_ = nullptr;
};

// Sets the catalog language for the life of the object.
class Idioma {
public:
    explicit Idioma(u32 slot) { ravomsgs_pon_idioma(slot); }
    ~Idioma() { ravomsgs_pon_idioma(RV_ULONG_MAX); }
    Idioma(const Idioma&) = delete;
    Idioma& operator=(const Idioma&) = delete;
};

#endif  // TESTS_LISTINGS_LISTADO_UTIL_H
