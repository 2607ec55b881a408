// Component library: the terminal driver, which stands for the user over a console: it shows the open dialog
// with its components numbered and takes one command a line (the language is at conductor_terminal, below).
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <istream>
#include <ostream>
#include <streambuf>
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

namespace {

// Reads and writes straight on a descriptor. What is written waits until the
// next read (so the whole dialog shows before the answer is awaited) or the
// end; a read takes what the terminal hands over, one typed line at a time.
class BufferTerminal : public std::streambuf {
public:
    explicit BufferTerminal(int fd) : fd_(fd) { setg(entrada_, entrada_, entrada_); }
    ~BufferTerminal() override { vacia(); }
    BufferTerminal(const BufferTerminal&) = delete;
    BufferTerminal& operator=(const BufferTerminal&) = delete;

protected:
    int_type underflow() override
    {
        vacia();
        ssize_t n;
        do
            n = ::read(fd_, entrada_, sizeof entrada_);
        while (n < 0 && errno == EINTR);
        if (n <= 0)
            return traits_type::eof();
        setg(entrada_, entrada_, entrada_ + n);
        return traits_type::to_int_type(entrada_[0]);
    }
    int_type overflow(int_type c) override
    {
        if (!traits_type::eq_int_type(c, traits_type::eof()))
            salida_.push_back(traits_type::to_char_type(c));
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        salida_.append(s, static_cast<size_t>(n));
        return n;
    }
    int sync() override { return vacia() ? 0 : -1; }

private:
    bool vacia()
    {
        size_t hecho = 0;
        while (hecho < salida_.size()) {
            const ssize_t n = ::write(fd_, salida_.data() + hecho, salida_.size() - hecho);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            hecho += static_cast<size_t>(n);
        }
        const bool todo = hecho == salida_.size();
        salida_.clear();
        return todo;
    }

    int fd_;
    char entrada_[512];
    std::string salida_;
};

// One line on standard error, where the notices go, so that a program run
// without a terminal (redirected, scheduled) shows why it went on as it did.
void avisa_sin_terminal(const dialogo_t* d)
{
    std::fprintf(stderr, "dialogo \"%s\" (%s): sin terminal, cerrado como cancelado\n",
                 utf8_de_u16(d->titulo).c_str(), d->nombre.c_str());
}

}  // namespace

bool widgetry_int::conduce_en_terminal(dialogo_t* d)
{
    // The controlling terminal, not the standard streams: a program whose
    // output goes to a file, or whose input is a pipe, still has its user.
    const int fd = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    {
        BufferTerminal buffer(fd);
        std::istream entrada(&buffer);
        std::ostream salida(&buffer);
        conduce_terminal(d, entrada, salida);
    }
    ::close(fd);
    return true;
}

// The terminal driver: numbered components, one command a line ("N" toggles
// a check or presses a button, "N VALUE" sets a value or a text, "esc"
// presses Escape); an empty line or the end of input cancels. Without a
// terminal the dialog is left to close as cancelled, and standard error says so.
void widgetry_int::conductor_terminal(dialogo_t* d, void*)
{
    if (!conduce_en_terminal(d))
        avisa_sin_terminal(d);
}
