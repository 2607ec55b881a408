// Amounts in words, in each currency: any double, NaN and infinities too.
#include <string.h>

#include "comun.h"
#include "moneda.h"
#include "ravostr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tam)
{
    fuzz::prepara();
    if (tam < 9)
        return 0;
    double cantidad;
    memcpy(&cantidad, datos + 1, sizeof cantidad);
    moneda_establece_moneda_actual(datos[0] % 27);
    char* texto = moneda_texto_de_cantidad_en_letra(cantidad);
    ravostr_destruye(&texto);
    moneda_texto_de_moneda_dirham(cantidad);
    return 0;
}
