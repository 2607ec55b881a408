// Images from the save context.
#include "comun.h"
#include "imagnfic.h"
#include "tolvano.h"

// Reads one image, then measures it, tests it for blankness and compares it with a copy of itself.
// Copy and original are destroyed separately, before the context and its stream are closed.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tam)
{
    fuzz::prepara();
    FILE* f = fuzz::flujo(datos, tam);
    ravosave_t* c = ravosave_registra_bin(f);
    imagnfic_t* im = imagnfic_lee(c);
    if (im != nullptr) {
        u32 ancho = 0, alto = 0;
        imagnfic_dimension(im, &ancho, &alto);
        imagnfic_es_imagen_vacia_o_en_blanco(im);
        imagnfic_t* copia = imagnfic_copia(im);
        imagnfic_iguales(im, copia);
        imagnfic_destruye(&copia);
    }
    imagnfic_destruye(&im);
    ravosave_libera(&c);
    fclose(f);
    return 0;
}
