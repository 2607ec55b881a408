// Polygons from their stream form, then measured and checked.
#include "comun.h"
#include "listas.h"
#include "recintos.h"
#include "tolvano.h"

// Reads one polygon list from the input and runs the measuring and checking calls on it; a null
// list goes straight to the cleanup.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tam)
{
    fuzz::prepara();
    FILE* f = fuzz::flujo(datos, tam);
    lista_t* rec = recintos_lee(f);
    if (rec != nullptr) {
        punto_t centro{};
        r_area_y_centrog(rec, &centro);
        r_chequea_rec(rec);
        r_interior(rec);
    }
    r_destruir(&rec);
    fclose(f);
    return 0;
}
