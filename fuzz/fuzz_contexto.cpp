// The binary save context: a sequence of reads of every kind, each picked by
// the byte before it, as a reader that trusts the file would make them.
#include "comun.h"
#include "ravostr.h"
#include "tolvano.h"

namespace {

// Skips one element, the counterpart of fuzz::lee_texto for the array that case 10 passes over
// without building it.
void salta_texto(ravosave_t* c)
{
    ravosave_salta_cadena(c);
}

}  // namespace

// Treats the input as a script for one context: a byte picks a read, the read consumes its own
// bytes, and the next byte picks again. Whatever a read allocates is freed within its own case, so
// no case depends on an earlier one.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tam)
{
    fuzz::prepara();
    FILE* f = fuzz::flujo(datos, tam);
    ravosave_t* c = ravosave_registra_bin(f);
    // The cap of 64 reads bounds the work for one input, however long it is.
    for (int k = 0; k < 64 && ravosave_fin_datos(c) == FALSO; ++k) {
        // A byte of 37 gives 5, an 8-bit string; only remainder 15 reaches the default.
        switch (ravosave_lee_uchar(c) % 16) {
            case 0: ravosave_lee_char(c); break;
            case 1: ravosave_lee_ushort(c); break;
            case 2: ravosave_lee_ulong(c); break;
            case 3: ravosave_lee_bool(c); break;
            case 4: ravosave_lee_double(c); break;
            case 5: {
                char* s = ravosave_lee_cadena(c);
                ravostr_destruye(&s);
                break;
            }
            case 6: {
                char16_t* s = ravosave_lee_cadena_unicode(c);
                widestr_nousar_destruye(&s, "fuzz", __LINE__);
                break;
            }
            case 7: {
                fichmem* m = ravosave_lee_fichmem(c);
                fichmem_destruye(&m);
                break;
            }
            case 8: {
                ArrayPunto2D a = ravosave_lee_arr_puntos2D(c);
                arr_DestruyePunto2D(&a);
                break;
            }
            case 9: {
                // The elements come from fuzz::lee_texto, so they must be freed by the matching
                // fuzz::destruye_texto.
                PunteroConTipo textos = ravosave_lee_arr_punteros(c, fuzz::lee_texto);
                arr_DestruyeEstructurasConTipo(&textos, fuzz::destruye_texto);
                break;
            }
            case 10: ravosave_salta_arr_punteros(c, salta_texto); break;
            case 11: ravosave_salta_fichmem(c); break;
            case 12: ravosave_salta_arr_puntos2D(c); break;
            case 13: ravosave_salta_cadena_unicode(c); break;
            case 14: ravosave_comprueba_marca_fichero(c, "TOLVANO2"); break;
            default: ravosave_salta_enum(c); break;
        }
    }
    ravosave_hubo_error_lectura(c);
    ravosave_libera(&c);
    fclose(f);
    return 0;
}
