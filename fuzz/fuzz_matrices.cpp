// Symmetric matrices from their text form: the dimension line, as the
// caller reads it, then the rows.
#include "comun.h"
#include "matrsime.h"
#include "ravotxt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tam)
{
    fuzz::prepara();
    FILE* f = fuzz::flujo(datos, tam);
    u32 dimension = rtxt_lee_ulong_y_salta(f);
    matrsime_t* m = matrsime_crear();
    matrsime_cargar(m, static_cast<u16>(dimension), f);
    u16 n = matrsime_dimension_matriz(m);
    for (u32 i = 0; i < n && i < 64; ++i)
        matrsime_sacar(m, i, n - 1 - i);
    matrsime_destruir(&m);
    fclose(f);
    return 0;
}
