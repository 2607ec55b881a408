// Typed lists in both saved forms: the save context's (elements are texts)
// and the stream's (elements are points).
#include "comun.h"
#include "listas.h"
#include "ravostr.h"
#include "tolvano.h"

namespace {

void* lee_punto(FILE* f)
{
    return bin_lee_punto(f);
}

void destruye_punto(void** p)
{
    punto_t* q = static_cast<punto_t*>(*p);
    p_libera(&q);
    *p = nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tam)
{
    fuzz::prepara();
    if (tam < 1)
        return 0;
    FILE* f = fuzz::flujo(datos + 1, tam - 1);
    if ((datos[0] & 1) == 0) {
        ravosave_t* c = ravosave_registra_bin(f);
        lista_t* l = nousar_lee_lista(c, fuzz::lee_texto, "char");
        l_xdestruir_listaConTipo(fuzz::destruye_texto, &l, "char");
        ravosave_libera(&c);
    } else {
        lista_t* l = flee_listaConTipo(lee_punto, f, "struct punto_t");
        l_xdestruir_listaConTipo(destruye_punto, &l, "struct punto_t");
    }
    fclose(f);
    return 0;
}
