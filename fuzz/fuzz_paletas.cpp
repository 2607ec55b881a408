// Colour palettes from the save context.
#include "comun.h"
#include "palcolor.h"
#include "tolvano.h"

// Reads a palette from the input through a save context, copies it if there is one, then releases
// copy, palette, context and stream in turn.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tam)
{
    fuzz::prepara();
    FILE* f = fuzz::flujo(datos, tam);
    ravosave_t* c = ravosave_registra_bin(f);
    palcolor_t* p = palcolor_lee(c);
    palcolor_t* copia = p != nullptr ? palcolor_copia(p) : nullptr;
    palcolor_destruye(&copia);
    palcolor_destruye(&p);
    ravosave_libera(&c);
    fclose(f);
    return 0;
}
