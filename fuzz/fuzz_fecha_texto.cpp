// Date texts: two-digit ("DDMMYY", "DD-MM-YY") and plain ("DD-MM-YY") forms,
// 8-bit and UTF-16.
#include "calendar/rkfecha_int.h"
#include "comun.h"
#include "rkfecha.h"

// Builds two texts from the same bytes, one 8-bit and one UTF-16, and passes them to the checker
// and the parsers.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tam)
{
    fuzz::prepara();
    std::string texto = fuzz::texto(datos, tam);
    std::u16string texto_u;
    // Pairs bytes low first, so 0x31 0x00 becomes u'1'; an odd last byte is dropped and a zero
    // unit ends the text.
    for (size_t i = 0; i + 1 < tam; i += 2) {
        char16_t c = static_cast<char16_t>(datos[i] | (datos[i + 1] << 8));
        if (c == 0)
            break;
        texto_u += c;
    }
    const char* mensaje = nullptr;
    rkfecha_texto_de_fecha_correcto_dos_digitos(texto.c_str(), &mensaje);
    rkfecha_t* d = rkfecha_crea(1, static_cast<mes_t>(0), 2000);
    rkfecha_asigna_fecha_de_texto_dos_digitos(d, texto.c_str());
    rkfecha_destruye(&d);
    d = rkfecha_dame_fecha_de_texto_formato_simple(texto.c_str());
    rkfecha_destruye(&d);
    d = rkfecha_dame_fecha_de_texto_formato_simple_u(texto_u.c_str());
    rkfecha_destruye(&d);
    u16 dia = 0, anyo = 0;
    mes_t mes{};
    // Parsed once with separator 0 and once with a dash.
    i_rkfecha_lee_texto_dos_digitos(texto_u.c_str(), 0, &dia, &mes, &anyo);
    i_rkfecha_lee_texto_dos_digitos(texto_u.c_str(), u'-', &dia, &mes, &anyo);
    return 0;
}
