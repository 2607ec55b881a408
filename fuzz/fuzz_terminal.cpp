// The terminal driver's answers: the input as what a person types at a
// dialog of every kind of editor, through the stream entry the driver reads.
#include <sstream>

#include "comun.h"
#include "platform/widgetry_int.h"
#include "ravostr.h"

namespace {

void conduce(dialogo_t* d, void* dato)
{
    std::ostringstream salida;
    widgetry_int::conduce_terminal(d, *static_cast<std::istringstream*>(dato), salida);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tam)
{
    fuzz::prepara();
    std::istringstream guion(std::string(reinterpret_cast<const char*>(datos), tam));
    u16 marca = 0;
    u32 entero = 7, opcion = 1;
    double numero = 0.5;
    char* texto = cad_copia_cadena("texto");
    const char16_t* opciones[] = {u"a", u"b", u"c"};
    panel_t* p = panel_creaConDisposicion("p", dispcaja_creaCajaVertical());
    panel_anade(p, check_crea("c", "marca", &marca));
    panel_anade(p, nousar_editulon_crea_u("e", &entero, 0, RV_ULONG_MAX, 1, 145, u"E", 5));
    panel_anade(p, radio_crea_u("r", 3, opciones, &opcion));
    panel_anade(p, nousar_editdoub_crea("d", &numero, -1e300, 1e300, 0.1, 145, "D", 8));
    panel_anade(p, edittext_crea("t", &texto, 20));
    dialogo_pon_conductor(conduce, &guion, nullptr, nullptr);
    dlgokcan_lanzaDialogoAceptado_u("n", nullptr, u"T", p);
    dialogo_pon_conductor(fuzz::sin_usuario, nullptr, nullptr, nullptr);
    ravostr_destruye(&texto);
    return 0;
}
