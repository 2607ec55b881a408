// The measures a Windows drawing context gives for a text, worked out here from
// the font file itself with FreeType: what the drawing context's measures are
// checked against. A face is the one fontconfig gives for the family.
#ifndef TESTS_FUENTES_ORACULO_H
#define TESTS_FUENTES_ORACULO_H

#include <string>
#include <vector>

#include "ravotipos.h"

class OraculoFuente {
public:
    // family: the name asked for; esperada: the family the face found must have.
    OraculoFuente(const std::string& familia, const std::string& esperada);
    ~OraculoFuente();
    OraculoFuente(const OraculoFuente&) = delete;
    OraculoFuente& operator=(const OraculoFuente&) = delete;

    // Empty when the face was found; else why not, for the failure message.
    const std::string& error() const { return error_; }
    const std::string& fichero() const { return fichero_; }

    // The advance of the character at the em height, to the nearest pixel.
    i32 avance(char32_t c, u32 alto) const;
    // The advances summed, one per character (no kerning).
    u32 ancho(const std::u16string& texto, u32 alto) const;
    // The cell: the Windows ascent and descent, each to the nearest pixel.
    u32 celda(u32 alto) const;
    // The average character width at the em height, in pixels.
    double ancho_medio(u32 alto) const;

private:
    void* lib_ = nullptr;
    void* cara_ = nullptr;
    std::string fichero_, error_;
};

// The faces of the formula typesetter.
const OraculoFuente& oraculo_times();
const OraculoFuente& oraculo_opensymbol();

#endif
