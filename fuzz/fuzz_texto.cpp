// Text files: every reader of the text layer, in an order the first byte picks.
#include "comun.h"
#include "ravostr.h"
#include "ravotxt.h"

// Makes up to 256 reads on one text stream. The first byte seeds a generator that picks the reader
// at each step, so the same input replays the same sequence.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tam)
{
    fuzz::prepara();
    if (tam < 1)
        return 0;
    FILE* f = fuzz::flujo(datos + 1, tam - 1);
    u32 orden = datos[0];
    for (int k = 0; k < 256 && !feof(f); ++k) {
        orden = orden * 1103515245u + 12345u;
        // The low bits of this generator repeat after few steps, so the choice uses bits 16 and
        // up.
        switch ((orden >> 16) % 5) {
            case 0: {
                char buffer[16];
                rtxt_lee_string(f, buffer, sizeof buffer);
                break;
            }
            case 1: {
                char* s = rtxt_lee_cadena(f);
                ravostr_destruye(&s);
                break;
            }
            case 2: rtxt_lee_ulong_y_salta(f); break;
            case 3: rtxt_lee_char(f); break;
            default: rtxt_salta_linea(f); break;
        }
    }
    fclose(f);
    return 0;
}
