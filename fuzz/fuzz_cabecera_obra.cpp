// The header of a project file of the small application.
#include "cabeobra.h"
#include "comun.h"
#include "ravostr.h"
#include "tolvano.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tam)
{
    fuzz::prepara();
    FILE* f = fuzz::flujo(datos, tam);
    ravosave_t* c = ravosave_registra_bin(f);
    char16_t* texto = nullptr;
    cabeobra_lee_cabecera_obra_aplicacion_pequenya(c, &texto);
    widestr_nousar_destruye(&texto, "fuzz", __LINE__);
    ravosave_libera(&c);
    fclose(f);
    return 0;
}
