// gzip files: a memory file read back from one, and the gzip layer's stream.
#include "comun.h"
#include "gzstream.h"
#include "memcompr.h"
#include "ravoio.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tam)
{
    fuzz::prepara();
    static fuzz::Fichero fichero("gzip.gz");
    const char* ruta = fichero.escribe(datos, tam);
    fichmem* m = memcompr_descomprimir(ruta);
    fichmem_destruye(&m);
    gzio_t* gz = gzio_Open(ruta, "rb");
    static char buffer[65536];
    // A stream that inflates without end must still stop: the input bounds what a deflate block yields.
    while (gz != nullptr && gzio_Read(gz, buffer, sizeof buffer) > 0) {
    }
    gzio_Close(&gz);
    return 0;
}
