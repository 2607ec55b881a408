// Contours made from a point array of the save context.
#include "comun.h"
#include "listas.h"
#include "recintos.h"
#include "tolvano.h"

// Turns the points read into a contour, checks it and converts it back to points. The input array,
// the contour and the returned array are each destroyed separately, and a null contour skips the
// checks.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tam)
{
    fuzz::prepara();
    FILE* f = fuzz::flujo(datos, tam);
    ravosave_t* c = ravosave_registra_bin(f);
    ArrayPunto2D puntos = ravosave_lee_arr_puntos2D(c);
    lista_t* rec = recintos_array_punto2D_a_recinto(puntos);
    if (rec != nullptr) {
        r_chequea_rec(rec);
        ArrayPunto2D vuelta = recintos_recinto_a_array_punto2D(rec);
        arr_DestruyePunto2D(&vuelta);
    }
    r_destruir(&rec);
    arr_DestruyePunto2D(&puntos);
    ravosave_libera(&c);
    fclose(f);
    return 0;
}
