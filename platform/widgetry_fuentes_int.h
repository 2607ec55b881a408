/* Font metrics of the drawing context (widgetry_fuentes.cpp). Not exported.
 *
 * Text is measured as a Windows drawing context measures it: each character's
 * advance width at the font's size, rounded to the pixel and summed, with no
 * kerning; the height is the font's cell (ascent plus descent, each rounded to
 * the pixel, from the face's Windows ascent and descent). The height a font is
 * made with is its em height: a font of 36 points is asked for as 48 pixels at
 * 96 ppp, and Windows takes a point size as the em (a negative LOGFONT height),
 * so the cell of such a font is taller than 48 (53 pixels for Times New Roman).
 *
 * Faces are found through fontconfig and read with FreeType once per name;
 * "Times New Roman", "Arial" and "Courier New" are also taken as the Liberation
 * face with their advance widths. A name with no such face is measured with the
 * estimate (every UTF-16 unit half the height wide, the height as the cell),
 * and a developer warning says so once per name. */
#ifndef WIDGETRY_FUENTES_INT_H
#define WIDGETRY_FUENTES_INT_H

#include <string>
#include <vector>

#include "ravotipos.h"

namespace widgetry_fnt {

// A face's advances and cell in its design units; lent, alive until the process ends.
struct Cara;

// The face found for the name (UTF-8), or NULL when there is none or the estimate is forced.
const Cara* cara_de(const std::string& nombre);

// Metrics of one face at one em height in pixels (cara NULL: the estimate).
struct Metrica {
    const Cara* cara = nullptr;
    u32 alto = 0;
    u32 celda = 0;        // the cell: what a text measures in height
    double ancho_medio = 0.0;  // the face's average character width, in pixels
};
Metrica metrica(const Cara* cara, u32 alto);

// The advance of each UTF-16 unit of the text, in pixels (the low half of a
// surrogate pair advances 0: the pair's character is on the high half).
void avances(const Metrica& m, const char16_t* texto, u32 n, std::vector<i32>& out);
// The sum of the advances.
u32 ancho(const Metrica& m, const char16_t* texto, u32 n);

// true: fonts made from now on are measured with the estimate, whatever the
// face (the benchmark's peer, and what runs where no face is found).
void pon_medida_estimada(bool estimada);

}  // namespace widgetry_fnt

#endif /* WIDGETRY_FUENTES_INT_H */
