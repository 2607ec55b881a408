// The formula language: parsed and, when it parses, drawn.
#include "comun.h"
#include "matheq.h"
#include "ravofile.h"
#include "ravostr.h"
#include "wideconv.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tam)
{
    fuzz::prepara();
    std::string formula = fuzz::texto(datos, tam);
    HENHMETAFILE imagen = nullptr;
    char* error = nullptr;
    if (matheq_se_dibuja_ecuacion(formula.c_str(), &imagen, &error) != FALSO) {
        DeleteEnhMetaFile(imagen);
        // The tree dump grows with every formula drawn; a run of millions must not fill the disk.
        char16_t* volcado = fichconf_ruta_fichero_en_dir_temporal(u"c:\\debug_arbol.txt");
        if (volcado != nullptr) {
            char* ruta = wideconv_de_utf16(WIDECONV_CP_UTF8, volcado);
            unlink(ruta);
            ravostr_destruye(&ruta);
        }
        widestr_nousar_destruye(&volcado, "fuzz", __LINE__);
    }
    ravostr_destruye(&error);
    return 0;
}
