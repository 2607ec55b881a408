// Component library: the terminal driver, which stands for the user over a console: it shows the open dialog
// with its components numbered and takes one command a line (the language is at conductor_terminal, below).
#include <charconv>
#include <cmath>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "ravostr.h"
#include "tolvano.h"
#include "wideconv.h"
#include "widgetry_int.h"

#define ETIQUETA_MODULO "widgetry"

using namespace widgetry_int;

namespace {

// A typed value without the blanks around it (and a terminal's CR).
std::string_view sin_blancos(std::string_view t)
{
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t'))
        t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r'))
        t.remove_suffix(1);
    return t;
}

// A whole number as a person types it: decimal digits only (blanks around
// them allowed), within 32 bits; anything else is refused, never wrapped.
bool u32_tecleado(std::string_view t, u32* v)
{
    t = sin_blancos(t);
    if (t.empty() || t.front() < '0' || t.front() > '9')
        return false;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), *v);
    return r.ec == std::errc() && r.ptr == t.data() + t.size();
}

// A finite decimal number, the whole text (blanks around it allowed).
bool double_tecleado(std::string_view t, double* v)
{
    t = sin_blancos(t);
    const auto r = std::from_chars(t.data(), t.data() + t.size(), *v);
    return !t.empty() && r.ec == std::errc() && r.ptr == t.data() + t.size() && std::isfinite(*v);
}

}  // namespace

void widgetry_int::conduce_terminal(dialogo_t* d, std::istream& entrada, std::ostream& salida)
{
    while (d->abierto) {
        std::vector<comp_t*> activos;
        salida << "== " << utf8_de_u16(d->titulo) << " ==\n";
        recorre_dialogo(d, [&](comp_t* c) {
            const std::string texto = utf8_de_u16(comp_getTexto_u(c));
            switch (static_cast<int>(c->tipo)) {
            case COMP_AREA_TEXTO:
            case COMP_TEXTO_ESTATICO:
                if (!texto.empty())
                    salida << texto << "\n";
                return;
            case COMP_CHECK:
                activos.push_back(c);
                salida << "[" << activos.size() << "] [" << (comp_getValor(c) ? 'x' : ' ') << "] " << texto << "\n";
                return;
            case COMP_RADIO:
            case COMP_LISTA:
                activos.push_back(c);
                salida << "[" << activos.size() << "] " << texto << "\n";
                for (u32 i = 0; i < comp_numOpciones(c); ++i)
                    salida << "    " << i << (i == comp_getValor(c) ? " *" : "  ") << " "
                              << utf8_de_u16(comp_getOpcion_u(c, i)) << "\n";
                return;
            case COMP_EDIT_TEXTO:
                activos.push_back(c);
                salida << "[" << activos.size() << "] " << utf8_de_u16(c->dlg->editado) << "\n";
                return;
            case COMP_EDIT_ENTERO:
                activos.push_back(c);
                salida << "[" << activos.size() << "] " << texto << ": " << comp_getValor(c) << "\n";
                return;
            case COMP_EDIT_DOUBLE:
                activos.push_back(c);
                // A person sees and types the value in the external unit of the editor's code.
                salida << "[" << activos.size() << "] " << c->texto << ": "
                          << cnv_convierte(editdoub_getNumero(c->editor), c->editor->codigo_unidad, 1) << "\n";
                return;
            case COMP_EDIT_ULONG:
                activos.push_back(c);
                salida << "[" << activos.size() << "] " << utf8_de_u16(editulon_getEtiqueta_u(editulon_getEditULong(c)))
                          << ": " << editulon_getNumero(editulon_getEditULong(c)) << "\n";
                return;
            case COMP_BOTON:
                activos.push_back(c);
                salida << "[" << activos.size() << "] <" << texto << ">\n";
                return;
            default:
                return;
            }
        });
        std::string linea;
        if (!std::getline(entrada, linea) || linea.empty())
            return;
        if (linea == "esc") {
            dialogo_pulsaEscape(d);
            continue;
        }
        const size_t esp = linea.find(' ');
        u32 n = 0;
        if (!u32_tecleado(std::string_view(linea).substr(0, esp), &n) || n == 0 || n > activos.size())
            continue;
        comp_t* c = activos[n - 1];
        const std::string resto = esp == std::string::npos ? "" : linea.substr(esp + 1);
        if (c->tipo == COMP_BOTON) {
            comp_lanzaAccion(c);
        } else if (c->tipo == COMP_CHECK && resto.empty()) {
            comp_setValor(c, comp_getValor(c) ? 0 : 1);
        } else if (c->tipo == COMP_EDIT_TEXTO) {
            char16_t* u = wideconv_a_utf16(WIDECONV_CP_UTF8, resto.c_str());
            if (u != nullptr)
                edittext_introduce_u(c, u);
            widestr_nousar_destruye(&u, ETIQUETA_MODULO, __LINE__);
        } else if (c->tipo == COMP_EDIT_DOUBLE) {
            // from_chars: the number a person types never depends on the process locale.
            double numero = 0.0;
            if (double_tecleado(resto, &numero))
                editdoub_introduce(c->editor, cnv_convierte(numero, c->editor->codigo_unidad, 0));
        } else if (u32 valor = 0; !u32_tecleado(resto, &valor)) {
            continue;  // not a number of 32 bits: the value stays as it was
        } else if (c->tipo == COMP_EDIT_ULONG) {
            editulon_introduce(editulon_getEditULong(c), valor);
        } else {
            comp_setValor(c, valor);
        }
    }
}

// The terminal driver: numbered components, one command a line ("N" toggles
// a check or presses a button, "N VALUE" sets a value or a text, "esc"
// presses Escape); an empty line or the end of input cancels.
void widgetry_int::conductor_terminal(dialogo_t* d, void*)
{
    widgetry_int::conduce_terminal(d, std::cin, std::cout);
}
