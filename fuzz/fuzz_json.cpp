// The JSON layer: a text parsed, written back and read member by member.
#include "comun.h"
#include "ravostr.h"
#include "rvjson.h"

// Parses the text and, if a tree results, writes it back to text and looks up a fixed set of keys.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tam)
{
    fuzz::prepara();
    std::string texto = fuzz::texto(datos, tam);
    rvjson_t* json = rvjson_crea_desde_texto(texto.c_str());
    if (json != nullptr) {
        char* vuelta = rvjson_texto(json);
        ravostr_destruye(&vuelta);
        // Each key is read both as a long and as a string, whatever type the input gave it.
        for (const char16_t* clave : {u"version", u"tipo", u"ancho", u"datos", u""}) {
            rvjson2_lee_long(clave, -1, json);
            char* s = rvjson2_lee_cadena_ansi(clave, nullptr, json);
            ravostr_destruye(&s);
        }
    }
    rvjson_destruye(&json);
    return 0;
}
