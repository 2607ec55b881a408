// The build-network settings file ("CLAVE=valor" lines), read through the
// values it sets.
#include <stdlib.h>

#include "comun.h"
#include "devenv/subred_int.h"
#include "subred.h"

// Puts each input into one settings file, which the environment names once per process, and then
// calls the getters that depend on it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tam)
{
    fuzz::prepara();
    static fuzz::Fichero fichero("subred.txt");
    static const bool entorno = [] {
        setenv("TOLVANO2_SUBRED_CONFIG", fichero.ruta(), 1);
        setenv("SUBRED", "DESARROLLO", 1);
        return true;
    }();
    (void)entorno;
    fichero.escribe(datos, tam);
    // Without this the getters could answer from the previous input's file.
    subred_pruebas_olvida_caches();
    subred_servidor_fechas();
    subred_path_base_errores_u();
    subred_nombre_unidad(0);
    subred_es_usuario_generador_codigo_servidor();
    subred_usuario_es_kestrum();
    return 0;
}
