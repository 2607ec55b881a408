// Budget codes: the input's lines as the parts of a code, through every
// check and builder.
#include <vector>

#include "comun.h"
#include "excodigo.h"
#include "ravostr.h"

// Cuts the text at line feeds into five parts, runs the checks on them, then the builders, from
// one part for a chapter up to all five for a combined item. The built codes are collected in an
// array so that one loop frees them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tam)
{
    fuzz::prepara();
    std::string s = fuzz::texto(datos, tam);
    std::vector<std::string> partes;
    // Stops at five parts or at the last line: "A\nB" gives "A" and "B", and resize then adds
    // three empty strings.
    for (size_t i = 0; partes.size() < 5;) {
        size_t j = s.find('\n', i);
        partes.push_back(s.substr(i, j == std::string::npos ? std::string::npos : j - i));
        if (j == std::string::npos)
            break;
        i = j + 1;
    }
    partes.resize(5);
    const char* p[5];
    for (int k = 0; k < 5; ++k)
        p[k] = partes[k].c_str();
    // An empty first part passes its terminating NUL here.
    excodigo_capitulo(p[0][0]);
    excodigo_subcapitulo(p[0][0]);
    excodigo_get_LetraCapitulo(p[0]);
    excodigo_get_LetraSubcapitulo(p[1]);
    excodigo_get_LetraApartado(p[2]);
    excodigo_comprueba_codigo_completo_subcapitulo(p[0]);
    excodigo_comprueba_codigo_completo_apartado(p[0]);
    excodigo_comprueba_es_padre(p[0], p[1]);
    char* hechos[] = {
        excodigo_codigo_completo_capitulo(p[0]),
        excodigo_codigo_completo_subcapitulo(p[0], p[1]),
        excodigo_codigo_completo_apartado(p[0], p[1], p[2]),
        excodigo_codigo_completo_partida(p[0], p[1], p[2], p[3]),
        excodigo_codigo_completo_combinacion_partida(p[0], p[1], p[2], p[3], p[4]),
    };
    for (char*& h : hechos)
        ravostr_destruye(&h);
    return 0;
}
