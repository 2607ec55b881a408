// An independent reader of enhanced metafiles: emf2svg-conv (Debian emf2svg),
// found when the build was configured. A test that needs it skips, saying so,
// where it is missing.
#ifndef TESTS_LECTOR_EMF_H
#define TESTS_LECTOR_EMF_H

#include <string>

#include "widgetry.h"

// Empty when the reader is there; else the reason, for the skip message.
std::string lector_emf_ausente();
// The SVG the reader makes of the metafile, written through a scratch file in
// dir; false (with why in motivo) when the reader fails or rejects it.
bool svg_de_metafichero(HENHMETAFILE mf, const std::string& dir, std::string& svg, std::string& motivo);
// The number of times the text occurs in the SVG.
size_t cuenta_en(const std::string& svg, const std::string& texto);

#define SALTA_SIN_LECTOR_EMF()                                   \
    do {                                                         \
        const std::string ausente_ = lector_emf_ausente();       \
        if (!ausente_.empty()) GTEST_SKIP() << ausente_;         \
    } while (0)

#endif
