// Dates from the save context.
#include "comun.h"
#include "rkfecha.h"
#include "tolvano.h"

// Reads dates one after another until the context reports the end of its data; a null date skips
// only the day count.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tam)
{
    fuzz::prepara();
    FILE* f = fuzz::flujo(datos, tam);
    ravosave_t* c = ravosave_registra_bin(f);
    while (ravosave_fin_datos(c) == FALSO) {
        rkfecha_t* d = rkfecha_lee(c);
        if (d != nullptr)
            rkfecha_dame_dias_totales_hasta_fecha(d);
        rkfecha_destruye(&d);
    }
    ravosave_libera(&c);
    fclose(f);
    return 0;
}
