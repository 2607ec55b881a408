// Images from their JSON form.
#include "comun.h"
#include "imagnfic.h"
#include "rvjson.h"

// Parses the text as JSON, builds an image from the tree and asks for its dimensions; a null at
// either step skips what follows but not the destroy calls.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tam)
{
    fuzz::prepara();
    std::string texto = fuzz::texto(datos, tam);
    rvjson_t* json = rvjson_crea_desde_texto(texto.c_str());
    if (json != nullptr) {
        imagnfic_t* im = imagnfic_lee_json(json);
        if (im != nullptr) {
            u32 ancho = 0, alto = 0;
            imagnfic_dimension(im, &ancho, &alto);
        }
        imagnfic_destruye(&im);
    }
    rvjson_destruye(&json);
    return 0;
}
