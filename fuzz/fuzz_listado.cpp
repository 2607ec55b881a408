// Listing markup: the input's strings (cut at line feeds) formatted in every
// output mode, paged and unpaged, on narrow and very wide pages.
#include "comun.h"
#include "formlist.h"
#include "listvec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tam)
{
    fuzz::prepara();
    if (tam < 1)
        return 0;
    // The first byte picks the mode, the paging and the width.
    const uint8_t modo = datos[0];
    const u32 salida = modo % 3;
    const u32 filas = (modo & 4) != 0 ? FORMLIST_SIN_PAGINAR : 20 + (modo >> 5);
    static const u32 anchos[] = {15, 40, 80, 132, 400, 65535};
    const u32 columnas = anchos[(modo >> 3) % 6];
    CADENA entrada = arr_CreaCADENA(0);
    std::string s(reinterpret_cast<const char*>(datos + 1), tam - 1);
    for (size_t i = 0;;) {
        size_t j = s.find('\n', i);
        std::string linea = s.substr(i, j == std::string::npos ? std::string::npos : j - i);
        arr_AppendCADENA(entrada, linea.c_str());
        if (j == std::string::npos)
            break;
        i = j + 1;
    }
    CADENA salidas = arr_CreaCADENA(0);
    u32 ancho = 0;
    formlist_FormateaTexto(entrada, salidas, filas, columnas, salida, salida == FORMLIST_PANTALLA ? &ancho : nullptr,
                           nullptr);
    if (salida != FORMLIST_PANTALLA)
        formlist_convertir_fichero_listado_ansi(salidas, salida);
    arr_DestruyeCADENA(&salidas);
    arr_DestruyeCADENA(&entrada);
    return 0;
}
