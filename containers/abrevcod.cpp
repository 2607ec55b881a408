/*
 * Shortens a list of codes to their common start, adding a lower-case reference where neighbours
 * share that start. One pass keeps the start of the current run and the position k in it, and
 * writes a code only when the next one shows whether the run goes on. The result has one entry per
 * code, in the same order.
 */
#include "abrevcod.h"

#include "ravostr.h"
#include "rvassert.h"
#include "tolvano.h"

#define ETIQUETA_MODULO "abrevcod.c (TOLVANO2.DLL)"

namespace {

void i_anade_referenciado(CADENA cortos, const char* base, u32 k)
{
    char* referencia = ravoref_referencia_minusculas(k);
    char* corto = nousar_formatea("%s%s", base, referencia);
    arr_AppendOriginalCADENA(cortos, &corto);
    // corto is not released here, since its address was handed to the array.
    ravostr_destruye(&referencia);
}

// The last member of a run: bare when it is the only one.
void i_cierra_grupo(CADENA cortos, char** base, u32 k)
{
    if (k != 0)
        i_anade_referenciado(cortos, *base, k);
    else
        arr_AppendCADENA(cortos, *base);
    ravostr_destruye(base);
}

}  // namespace

extern "C" {

// With length 3, ABC1, ABC2, XYZ1 give ABC plus reference 0, ABC plus reference 1, and bare XYZ.
// Only neighbours are compared, so codes with the same start must stand together.
CADENA abrevcod_abrevia_codigos(const acadorde_t* codigos, u16 tam_codigo_comun)
{
    CADENA codigos_cortos = arr_CreaCADENA(0);
    if (!RV_COMPRUEBA_TEXTO(codigos != nullptr, "(codigos) != NULL"))
        return codigos_cortos;
    // A zero length is reported but does not stop the work.
    RV_COMPRUEBA_TEXTO(tam_codigo_comun > 0, "tam_codigo_comun > 0");
    const u32 num_codigos = acadorde_numelems(codigos);
    if (num_codigos == 0)
        return codigos_cortos;
    char* codigo_base_ant = cad_subcadena_inicial(acadorde_get(codigos, 0), tam_codigo_comun);
    u32 k = 0;
    for (u32 i = 1; i < num_codigos; ++i) {
        const char* codigo = acadorde_get(codigos, i);
        if (cad_es_subcadena_inicial(codigo, codigo_base_ant) == CIERTO) {
            // The previous code belongs to this run, and is not its last.
            i_anade_referenciado(codigos_cortos, codigo_base_ant, k);
            ++k;
        } else {
            i_cierra_grupo(codigos_cortos, &codigo_base_ant, k);
            codigo_base_ant = cad_subcadena_inicial(codigo, tam_codigo_comun);
            k = 0;
        }
    }
    // The loop writes the code before the current one, so the last code is still pending here.
    i_cierra_grupo(codigos_cortos, &codigo_base_ant, k);
    RV_COMPRUEBA_TEXTO(codigo_base_ant == nullptr, "codigo_base_ant == NULL");
    RV_COMPRUEBA_TEXTO(num_codigos == arr_NumElemsCADENA(codigos_cortos),
                       "num_codigos == arr_NumElemsCADENA(codigos_cortos)");
    return codigos_cortos;
}

}  // extern "C"
