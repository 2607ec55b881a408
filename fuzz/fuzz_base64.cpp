// Base64 texts read into memory files, and written back.
#include "comun.h"
#include "ravoio.h"
#include "ravostr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tam)
{
    fuzz::prepara();
    std::string texto = fuzz::texto(datos, tam);
    fichmem* m = fichmem_crea_desde_cadena_base64(texto.c_str());
    if (m != nullptr) {
        char* vuelta = fichmem_convierte_a_cadena_base64(m);
        ravostr_destruye(&vuelta);
    }
    fichmem_destruye(&m);
    return 0;
}
