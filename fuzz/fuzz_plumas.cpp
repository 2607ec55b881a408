// Pens and text sizes from their stream form, as a drawing file lists them.
#include "comun.h"
#include "plumytam.h"
#include "tolvano.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tam)
{
    fuzz::prepara();
    if (tam < 1)
        return 0;
    FILE* f = fuzz::flujo(datos + 1, tam - 1);
    // The first byte's bits say which of the two comes next.
    for (int k = 0; k < 64 && bin_fin_datos(f) == FALSO; ++k) {
        if (((datos[0] >> (k % 8)) & 1) != 0)
            defpl_lee_pluma(f);
        else
            plumytam_tamanyo_texto_visible(defpl_lee_tamanyo(f));
    }
    fclose(f);
    return 0;
}
