/*
 * Gathers error and warning reports into one record and hands it to a replaceable sink, which
 * prints to stderr unless another is set. It also keeps process-wide settings and state: the
 * price-update date, the application version, the open protected sections with their last failure,
 * and a borrowed crash-report path. The date and the version follow one pattern: a value set by
 * code wins, then an environment variable, then a built-in default. Protected sections run in the
 * order open, filter, error, end. The state is held in plain globals, so callers on several
 * threads must order their own calls.
 */
#include "rvassert.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Null gives an empty string. A surrogate pair is joined into one code point, while a lone
// surrogate goes through the three-byte branch as it stands.
std::string utf8_de_utf16(const char16_t* s)
{
    std::string out;
    if (s == nullptr)
        return out;
    for (; *s != 0; ++s) {
        uint32_t c = *s;
        // s[1] can be read because *s is not the terminator; at worst it is the closing zero,
        // which fails the range test.
        if (c >= 0xD800 && c <= 0xDBFF && s[1] >= 0xDC00 && s[1] <= 0xDFFF) {
            // For D83D DE00: 0x3D << 10 is 0xF400, plus 0x200 and 0x10000 gives 0x1F600. The extra
            // step over s[1] keeps the second half from being coded again.
            c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<uint32_t>(s[1]) - 0xDC00);
            ++s;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            // Two bytes carry 11 bits: 0xE9 gives 0xC0 | 3 = 0xC3 and 0x80 | 0x29 = 0xA9.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

const char* nombre_tipo(rvassert_tipo_t tipo)
{
    switch (tipo) {
    case RVASSERT_ERROR_INTERNO: return "error interno";
    case RVASSERT_DEFAULT: return "valor imposible";
    case RVASSERT_ERROR_U: return "error interno";
    case RVASSERT_AVISO: return "aviso";
    case RVASSERT_AVISO_USUARIO: return "aviso al usuario";
    }
    // Reached by a value outside the listed kinds, so the sink still gets a printable name.
    return "error interno";
}

void sumidero_por_defecto(const rvassert_informe_t* informe, void*)
{
    std::fprintf(stderr, "[%s] %s (%s:%d)%s%s\n", nombre_tipo(informe->tipo),
                 informe->condicion != nullptr ? informe->condicion : "",
                 informe->etiqueta != nullptr ? informe->etiqueta : "-", informe->linea,
                 informe->detalle != nullptr ? ": " : "",
                 informe->detalle != nullptr ? informe->detalle : "");
}

// Not null at any time: setting a null sink puts the default one back, which lets informa call
// through it without a test.
rvassert_sumidero_t g_sumidero = sumidero_por_defecto;
void* g_dato = nullptr;

void informa(rvassert_tipo_t tipo, const char* condicion, const char16_t* condicion_u,
             const char* etiqueta, int linea, const char* detalle, u16 flag)
{
    // The record sits on the stack and borrows the caller's strings, so a sink must copy whatever
    // it wants to keep after it returns.
    rvassert_informe_t informe{tipo, condicion != nullptr ? condicion : "", condicion_u,
                               etiqueta, linea, detalle, flag};
    g_sumidero(&informe, g_dato);
}

}  // namespace

extern "C" {

void rvassert_pon_sumidero(rvassert_sumidero_t sumidero, void* dato, rvassert_sumidero_t* anterior_out_opc,
                           void** dato_anterior_out_opc)
{
    // The default sink is reported as null. Handing the returned pair back to this function
    // therefore restores the earlier state.
    if (anterior_out_opc != nullptr)
        *anterior_out_opc = g_sumidero == sumidero_por_defecto ? nullptr : g_sumidero;
    if (dato_anterior_out_opc != nullptr)
        *dato_anterior_out_opc = g_dato;
    g_sumidero = sumidero != nullptr ? sumidero : sumidero_por_defecto;
    g_dato = sumidero != nullptr ? dato : nullptr;
}

void error_interno(const char* condicion, const char* etiqueta, int linea, int)
{
    informa(RVASSERT_ERROR_INTERNO, condicion, nullptr, etiqueta, linea, nullptr, 0);
}

void error_interno_default_error(int, int, const char* etiqueta, int linea, u16)
{
    informa(RVASSERT_DEFAULT, "", nullptr, etiqueta, linea, nullptr, 0);
}

void error_interno_msg(const char* condicion, const char* etiqueta, int linea, const char* detalle, u16)
{
    // A missing detail becomes an empty text instead of null, so the report still counts as one
    // made with a detail; the default sink then prints ": " and nothing after it.
    informa(RVASSERT_ERROR_INTERNO, condicion, nullptr, etiqueta, linea,
            detalle != nullptr ? detalle : "", 0);
}

void error_interno_u(const char16_t* mensaje, const char* etiqueta, int linea, u16 flag)
{
    // The record borrows this string's buffer, so it has to live until the sink returns.
    std::string texto = utf8_de_utf16(mensaje);
    informa(RVASSERT_ERROR_U, texto.c_str(), mensaje, etiqueta, linea, nullptr, flag);
}

void assert_aviso(const char16_t* texto)
{
    std::string t = utf8_de_utf16(texto);
    informa(RVASSERT_AVISO, t.c_str(), texto, nullptr, 0, nullptr, 0);
}

void aviso_interno_como_error(const char* texto)
{
    informa(RVASSERT_AVISO_USUARIO, texto, nullptr, nullptr, 0, nullptr, 0);
}

}  // extern "C"

/* ---- Installation settings: month and year of the price-database update ---- */

namespace {

constexpr i32 MES_TELQUIVOR_POR_DEFECTO = 0;  // January
constexpr const char16_t* ANYO_TELQUIVOR_POR_DEFECTO = u"2024";
constexpr size_t MAX_CIFRAS_ANYO = 15;

struct ActualizacionTelquivor {
    i32 mes;
    char16_t anyo[MAX_CIFRAS_ANYO + 1];
};

bool g_telquivor_fijada = false;
ActualizacionTelquivor g_telquivor_fija{};
// Separate from the fixed value, so filling it from the environment leaves g_telquivor_fija alone.
ActualizacionTelquivor g_telquivor_leida{};  // what the last call handed out

// Cuts the year after 15 units and terminates it in the remaining place. origen must not be null.
void copia_anyo(char16_t* destino, const char16_t* origen)
{
    size_t i = 0;
    for (; i < MAX_CIFRAS_ANYO && origen[i] != 0; ++i)
        destino[i] = origen[i];
    destino[i] = 0;
}

// "AAAA-MM": 1 to MAX_CIFRAS_ANYO year digits, '-', a month number 1..12 of one or two digits.
bool lee_actualizacion(const char* texto, ActualizacionTelquivor* out)
{
    // The first hyphen splits the text, so a leading minus leaves zero year digits and is refused.
    const char* guion = std::strchr(texto, '-');
    if (guion == nullptr)
        return false;
    size_t cifras = static_cast<size_t>(guion - texto);
    if (cifras == 0 || cifras > MAX_CIFRAS_ANYO)
        return false;
    for (size_t i = 0; i < cifras; ++i)
        if (texto[i] < '0' || texto[i] > '9')
            return false;
    const char* mes = guion + 1;
    // Measured to the end of the string, so trailing text counts as month digits: "2024-03 " has
    // three characters here and is refused.
    size_t cifras_mes = std::strlen(mes);
    if (cifras_mes == 0 || cifras_mes > 2)
        return false;
    i32 numero = 0;
    for (size_t i = 0; i < cifras_mes; ++i) {
        if (mes[i] < '0' || mes[i] > '9')
            return false;
        numero = numero * 10 + (mes[i] - '0');
    }
    if (numero < 1 || numero > 12)
        return false;
    // Nothing is written to out before this point, so a refused text leaves it untouched.
    // "2024-03" gives mes 2, as months count from 0.
    out->mes = numero - 1;
    for (size_t i = 0; i < cifras; ++i)
        out->anyo[i] = static_cast<char16_t>(texto[i]);
    out->anyo[cifras] = 0;
    return true;
}

const ActualizacionTelquivor& actualizacion_telquivor()
{
    if (g_telquivor_fijada) {
        g_telquivor_leida = g_telquivor_fija;
        return g_telquivor_leida;
    }
    // The default goes in first, so an absent or malformed variable still leaves a complete month
    // and year.
    g_telquivor_leida.mes = MES_TELQUIVOR_POR_DEFECTO;
    copia_anyo(g_telquivor_leida.anyo, ANYO_TELQUIVOR_POR_DEFECTO);
    const char* valor = std::getenv("TOLVANO2_ACTUALIZACION_TELQUIVOR");
    if (valor != nullptr) {
        ActualizacionTelquivor leida{};
        if (lee_actualizacion(valor, &leida))
            g_telquivor_leida = leida;
        else
            informa(RVASSERT_ERROR_INTERNO, "AAAA-MM", nullptr, "rvassert", __LINE__, valor, 0);
    }
    return g_telquivor_leida;
}

}  // namespace

extern "C" {

i32 version_mes_actualizacion_telquivor(void)
{
    return actualizacion_telquivor().mes;
}

// The text returned is the shared buffer, which the next month or year query fills again; copy it
// to keep it across calls.
const char16_t* version_anyo_actualizacion_telquivor(void)
{
    return actualizacion_telquivor().anyo;
}

// A null year withdraws the fixed value and ignores mes. Otherwise mes counts from 0 and is stored
// as given, and the year is copied.
void version_pon_actualizacion_telquivor(i32 mes, const char16_t* anyo_opc)
{
    if (anyo_opc == nullptr) {
        g_telquivor_fijada = false;
        return;
    }
    g_telquivor_fija.mes = mes;
    copia_anyo(g_telquivor_fija.anyo, anyo_opc);
    g_telquivor_fijada = true;
}

}  // extern "C"

/* ---- Protected sections and the crash-report attachment ---- */

struct trapable_t {
    i32 profundidad;   // nesting depth once this section is open
    bool hay_fallo;
    std::string paso;  // the step that failed, kept by the filter
};

namespace {

constexpr const char* ETIQUETA_TRAPABLE = "rvassert";

i32 g_secciones_abiertas = 0;
bool g_hay_ultimo_fallo = false;
std::string g_ultimo_fallo;
const char16_t* g_fichero_adicional = nullptr;  // lent by whoever attached it

}  // namespace

extern "C" {

// Opens a section and hands out the depth that was current before it. The caller must give that
// number back to trapable_nousar_try_catch_END, which restores the counter from it and deletes the
// section.
trapable_t* trapable_nousar_try_catch_INI(i32, i32* estado_out)
{
    if (estado_out != nullptr)
        *estado_out = g_secciones_abiertas;
    else
        informa(RVASSERT_ERROR_INTERNO, "(estado) != NULL", nullptr, ETIQUETA_TRAPABLE, __LINE__, nullptr, 0);
    // Raised after the old depth was handed out: with no section open, the caller gets 0 and the
    // new section has profundidad 1.
    ++g_secciones_abiertas;
    return new trapable_t{g_secciones_abiertas, false, {}};
}

// Filter step: it stores the failed step in the section and asks for the handler to run. With a
// null argument it lets the search go on. It has to run before the error step, which reads what it
// stored.
i32 trapable_nousar_ChequeaExcepcion(trapable_t* seccion, const trapable_fallo_t* fallo)
{
    if (seccion == nullptr) {
        informa(RVASSERT_ERROR_INTERNO, "(seccion) != NULL", nullptr, ETIQUETA_TRAPABLE, __LINE__, nullptr, 0);
        return TRAPABLE_CONTINUA_BUSQUEDA;
    }
    if (fallo == nullptr) {
        informa(RVASSERT_ERROR_INTERNO, "(fallo) != NULL", nullptr, ETIQUETA_TRAPABLE, __LINE__, nullptr, 0);
        return TRAPABLE_CONTINUA_BUSQUEDA;
    }
    seccion->hay_fallo = true;
    seccion->paso = fallo->paso != nullptr ? fallo->paso : "";
    return TRAPABLE_EJECUTA_MANEJADOR;
}

void trapable_nousar_try_catch_ERROR(trapable_t* seccion)
{
    if (seccion == nullptr) {
        informa(RVASSERT_ERROR_INTERNO, "(seccion) != NULL", nullptr, ETIQUETA_TRAPABLE, __LINE__, nullptr, 0);
        return;
    }
    g_hay_ultimo_fallo = true;
    // Copied out because the end step deletes the section. If the filter did not run, the failure
    // is recorded with an empty step.
    g_ultimo_fallo = seccion->hay_fallo ? seccion->paso : "";
}

void trapable_nousar_try_catch_END(trapable_t** seccion, i32, i32 estado)
{
    if (seccion == nullptr || *seccion == nullptr) {
        informa(RVASSERT_ERROR_INTERNO, "(*seccion) != NULL", nullptr, ETIQUETA_TRAPABLE, __LINE__, nullptr, 0);
        return;
    }
    delete *seccion;
    *seccion = nullptr;
    // Restoring the saved depth, instead of taking one off, also puts the counter right when inner
    // sections were left without their end step.
    g_secciones_abiertas = estado;
}

i32 trapable_secciones_abiertas(void)
{
    return g_secciones_abiertas;
}

// Null means no failure, while an empty text means a failure with no step name. The pointer holds
// until another failure is recorded or the failures are forgotten.
const char* trapable_ultimo_fallo(void)
{
    return g_hay_ultimo_fallo ? g_ultimo_fallo.c_str() : nullptr;
}

void trapable_olvida_fallos(void)
{
    g_hay_ultimo_fallo = false;
    g_ultimo_fallo.clear();
}

void rvassert_set_path_fichero_adicional_debug_crashreporter(const char16_t* ruta_opc,
                                                            const char16_t** anterior_out_opc)
{
    if (anterior_out_opc != nullptr)
        *anterior_out_opc = g_fichero_adicional;
    g_fichero_adicional = ruta_opc;
}

const char16_t* rvassert_path_fichero_adicional_debug_crashreporter(void)
{
    return g_fichero_adicional;
}

}  // extern "C"

// ---- Captions of the Yes and No buttons (dlginfobu_) ----

#include "ravomsgs.h"

namespace {

struct SiNo {
    const char16_t* si;
    const char16_t* no;
};

SiNo si_no()
{
    const u32 idioma = ravomsgs_idioma();
    switch (idioma) {
    case RAVOMSGS_FRANCES:
        return {u"Oui", u"Non"};
    case RAVOMSGS_PORTUGUES_BRASIL:
    case RAVOMSGS_PORTUGUES:
        return {u"Sim", u"Não"};
    case RAVOMSGS_CATALAN:
        return {u"Sí", u"No"};
    case RAVOMSGS_ITALIANO:
        return {u"Sì", u"No"};
    case RAVOMSGS_GALLEGO:
        return {u"Si", u"Non"};
    case RAVOMSGS_ALEMAN:
        return {u"Ja", u"Nein"};
    case RAVOMSGS_INGLES:
        return {u"Yes", u"No"};
    // A language without captions of its own shows the English ones if its fallback is English,
    // and the Spanish ones otherwise.
    default:
        return ravomsgs_idioma_de_reserva(idioma) == RAVOMSGS_INGLES ? SiNo{u"Yes", u"No"} : SiNo{u"Sí", u"No"};
    }
}

}  // namespace

const char16_t* dlginfobu_Si(void)
{
    return si_no().si;
}

const char16_t* dlginfobu_No(void)
{
    return si_no().no;
}

// ---- Installation settings: the application's version (version_) ----

#include <optional>
#include <string>

#include "ravoio_int.h"

namespace {

// No value means nothing was fixed. A fixed empty text is still a value and wins over the
// environment.
std::optional<std::u16string> g_version_fijada;
std::u16string g_version_leida;

}  // namespace

const char16_t* version_versionAplicacion_u(void)
{
    if (g_version_fijada)
        return g_version_fijada->c_str();
    const char* entorno = std::getenv("TOLVANO2_VERSION_APLICACION");
    // An empty variable counts as unset. The result is rebuilt at each call that gets here, so an
    // earlier pointer should not be kept.
    g_version_leida = entorno != nullptr && entorno[0] != '\0' ? ravoio_int::utf16_de_utf8(entorno) : u"1.0";
    return g_version_leida.c_str();
}

void version_pon_versionAplicacion_u(const char16_t* version_opc)
{
    if (version_opc == nullptr)
        g_version_fijada.reset();
    else
        g_version_fijada = std::u16string(version_opc);
}
