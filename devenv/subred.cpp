#include "subred.h"

#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "envflags.h"
#include "ravodir.h"
#include "ravoio.h"
#include "ravotxt.h"
#include "ravostr.h"
#include "rutasegura_int.h"
#include "rvassert.h"
#include "subred_int.h"
#include "tolvano.h"
#include "wideconv.h"

#define ETIQUETA_MODULO "subred.c (TOLVANO2.DLL)"

constexpr const char* kCondicionRutaBajoRaiz = "ruta dentro de la raiz del servidor";

namespace {

// ---- Installation values ----
// Each value has a key; "TOLVANO2_SUBRED_<key>" overrides the configuration
// file, which overrides the default. The defaults describe the makers' own
// network and hold no secret.
enum Clave {
    // The position of each key is its row in kValores, so a key added, moved or removed here needs
    // the same change there. NUM_CLAVES sizes that table and also fills the key of cells that hold
    // no installation value.
    V1_MAQUINA_GOSTREL, V2_MAQUINA_DEMBRIK, V3_RAIZ_GOSTREL, V4_RAIZ_DEMBRIK, V5_RAIZ_FECHAS,
    V6_UNIDAD_GOSTREL, V7_UNIDAD_DEMBRIK, V8_SHADOW_GOSTREL, V9_SHADOW_DEMBRIK, V10_SHADOW_ANTIGUO,
    V11_SHADOW_DESARROLLO, V12_SHADOW_MOBILE_GOSTREL, V13_SHADOW_MOBILE_DESARROLLO, V14_TESTS_GOSTREL,
    V15_TESTS_DEMBRIK, V16_ERRORES_GOSTREL, V17_ERRORES_DEMBRIK, V18_ERRORES_DESARROLLO,
    V19_MENSAJES_GOSTREL, V20_MENSAJES_DEMBRIK, V21_ERRCOMP_GOSTREL, V22_ERRCOMP_DEMBRIK,
    V23_ERRCOMP_DESARROLLO, V24_CDS_GOSTREL, V25_CDS_DEMBRIK, V26_CDS_SALA, V27_UNIDAD_SALA,
    V28_ACALLE_GOSTREL, V29_ACALLE_DEMBRIK, V30_ACALLE_DESARROLLO, V31_CESCLAVO_GOSTREL,
    V32_CESCLAVO_DEMBRIK, V33_CESCLAVO_DESARROLLO, V34_SERVIDOR_CODIGO, V35_ERRORES_FENDREL,
    U1_USUARIO_SALA, U2_USUARIO_HULVATRO, U3_USUARIO_OSKELDA, U4_USUARIO_ZAVELT, U5_USUARIOS_KESTRUM,
    U6_USUARIO_FENDREL, U7_USUARIOS_GENERADORES, NUM_CLAVES
};

struct Valor {
    // Shared by both lookups: it is appended to the variable prefix and also stands before the '='
    // in the configuration file. It can differ from the enum name: V21_ERRCOMP_GOSTREL is read as
    // ERRORES_COMPILADOR_GOSTREL.
    const char* clave;
    // Handed out as it stands, without the UTF-8 to ANSI conversion that overrides go through, so
    // it should stay plain ASCII.
    const char* defecto;
};

// Rows are matched to Clave by position alone. A row too few still compiles, because the array is
// sized by NUM_CLAVES, and would leave NULL texts in the last row.
constexpr Valor kValores[NUM_CLAVES] = {
    {"MAQUINA_GOSTREL", "GOSTREL"},
    {"MAQUINA_DEMBRIK", "DEMBRIK"},
    {"RAIZ_GOSTREL", "\\\\gostrel"},
    {"RAIZ_DEMBRIK", "\\\\dembrik"},
    {"RAIZ_FECHAS", "\\\\servfechas"},
    {"UNIDAD_GOSTREL", "\\\\gostrel\\w"},
    {"UNIDAD_DEMBRIK", "\\\\dembrik\\w"},
    {"SHADOW_GOSTREL", "\\\\gostrel\\shadow"},
    {"SHADOW_DEMBRIK", "\\\\dembrik\\shadow"},
    {"SHADOW_ANTIGUO", "\\\\velmor\\shadow"},
    {"SHADOW_DESARROLLO", "\\\\shadowdes\\shadow"},
    {"SHADOW_MOBILE_GOSTREL", "\\\\gostrel\\shadow_mobile"},
    {"SHADOW_MOBILE_DESARROLLO", "\\\\shadowdes\\shadow_mobile"},
    {"TESTS_GOSTREL", "\\\\gostrel\\autotest"},
    {"TESTS_DEMBRIK", "\\\\dembrik\\autotest"},
    {"ERRORES_GOSTREL", "\\\\gostrel\\errores\\"},
    {"ERRORES_DEMBRIK", "\\\\dembrik\\errores\\"},
    {"ERRORES_DESARROLLO", "\\\\serverrores\\errores\\"},
    {"MENSAJES_GOSTREL", "\\\\gostrel\\mensajes\\"},
    {"MENSAJES_DEMBRIK", "\\\\dembrik\\mensajes\\"},
    {"ERRORES_COMPILADOR_GOSTREL", "\\\\gostrel\\errores_compilador"},
    {"ERRORES_COMPILADOR_DEMBRIK", "\\\\dembrik\\errores_compilador"},
    {"ERRORES_COMPILADOR_DESARROLLO", "\\\\serverrores\\errores_compilador"},
    {"CDS_GOSTREL", "\\\\gostrel\\cds"},
    {"CDS_DEMBRIK", "\\\\dembrik\\cds"},
    {"CDS_SALA", "\\\\sala\\cds"},
    {"UNIDAD_SALA", "\\\\sala\\w"},
    {"ACALLE_GOSTREL", "\\\\gostrel\\acalle"},
    {"ACALLE_DEMBRIK", "\\\\dembrik\\acalle"},
    {"ACALLE_DESARROLLO", "\\\\shadowdes\\acalle"},
    {"CESCLAVO_GOSTREL", "\\\\gostrel\\w\\util\\cesclavo.txt"},
    {"CESCLAVO_DEMBRIK", "\\\\dembrik\\w\\util\\cesclavo.txt"},
    {"CESCLAVO_DESARROLLO", "\\\\shadowdes\\shadow\\util\\cesclavo.txt"},
    {"SERVIDOR_CODIGO", "\\\\servcodigo\\codigo"},
    {"ERRORES_FENDREL", "\\\\fendrel\\errores"},
    {"USUARIO_SALA", "SALA"},
    {"USUARIO_HULVATRO", "HULVATRO"},
    {"USUARIO_OSKELDA", "OSKELDA"},
    {"USUARIO_ZAVELT", "ZAVELT"},
    {"USUARIOS_KESTRUM", "KESTRUM,JKESTRUM,KESTRUM2"},
    {"USUARIO_FENDREL", "FENDREL"},
    {"USUARIOS_GENERADORES", "COMPILADOR,GOSTREL,SALA,HULVATRO,OSKELDA,ZAVELT,KESTRUM,FENDREL,BIMCOMPILA"},
};

// Texts handed out stay valid for the life of the process: each distinct
// text is kept once, and the node-based sets never move their elements.
const char* i_guarda(std::string texto)
{
    // Inserting a text that is already there returns the stored element, so asking for the same
    // value again gives the same pointer and the set grows only with new texts.
    static std::set<std::string> textos;
    return textos.insert(std::move(texto)).first->c_str();
}

// Takes ANSI text. The converted string is only a temporary; the pointer returned belongs to the
// copy in the set, which is why the temporary can be released first.
const char16_t* i_guarda_u(const char* texto)
{
    static std::set<std::u16string> textos;
    char16_t* u = wideconv_a_utf16(wideconv_pagina_ansi(), texto);
    const char16_t* r = textos.insert(std::u16string(u)).first->c_str();
    widestr_nousar_destruye(&u, ETIQUETA_MODULO, __LINE__);
    return r;
}

// The environment and the file are UTF-8; the 8-bit interface is ANSI.
std::string i_ansi_de_utf8(const char* utf8)
{
    // The conversion goes through UTF-16, and both intermediate strings are released here once the
    // result has been copied into r.
    char16_t* u = wideconv_a_utf16(WIDECONV_CP_UTF8, utf8);
    char* a = wideconv_de_utf16(wideconv_pagina_ansi(), u);
    std::string r(a);
    ravostr_destruye(&a);
    widestr_nousar_destruye(&u, ETIQUETA_MODULO, __LINE__);
    return r;
}

// lent: the value of an environment variable in ANSI, NULL when unset.
const char* i_entorno(const char* variable)
{
    const char* v = env_valor(variable);
    return v != nullptr ? i_guarda(i_ansi_de_utf8(v)) : nullptr;
}

// The settings file, read once per process on first use: a look-up is then
// a table look-up, and one run sees one version of the file however it is
// edited meanwhile. Static storage: released at exit.
struct Configuracion {
    std::mutex cerrojo;
    bool leida = false;
    std::map<std::string, std::string> valores;  // key -> UTF-8 value, the first line of a key
};

Configuracion& i_configuracion()
{
    static Configuracion c;
    return c;
}

void i_lee_configuracion(const char* ruta_utf8, std::map<std::string, std::string>& valores)
{
    char16_t* ruta = wideconv_a_utf16(WIDECONV_CP_UTF8, ruta_utf8);
    FILE* f = f_lc_fopen_u(ruta, u"r", ETIQUETA_MODULO, __LINE__);
    widestr_nousar_destruye(&ruta, ETIQUETA_MODULO, __LINE__);
    if (f == nullptr)
        return;
    for (char* linea = nullptr; (linea = rtxt_lee_cadena(f)) != nullptr; ravostr_destruye(&linea)) {
        std::string_view l(linea);
        while (!l.empty() && (l.front() == ' ' || l.front() == '\t'))
            l.remove_prefix(1);
        const size_t igual = l.find('=');
        if (l.empty() || l.front() == '#' || igual == 0 || igual == std::string_view::npos)
            continue;
        valores.emplace(std::string(l.substr(0, igual)), std::string(l.substr(igual + 1)));
    }
    lc_fclose(f);
}

bool i_valor_de_fichero(const char* clave, std::string* valor)
{
    Configuracion& c = i_configuracion();
    std::lock_guard<std::mutex> guarda(c.cerrojo);
    if (!c.leida) {
        c.leida = true;
        if (const char* fichero = env_valor("TOLVANO2_SUBRED_CONFIG"))
            i_lee_configuracion(fichero, c.valores);
    }
    const auto it = c.valores.find(clave);
    if (it == c.valores.end())
        return false;
    *valor = it->second;
    return true;
}

// lent: an installation value (ANSI). A value set to the empty text counts as
// unset: an empty machine or user name would match every name.
const char* i_valor(Clave c)
{
    const Valor& v = kValores[c];
    const std::string variable = std::string("TOLVANO2_SUBRED_") + v.clave;
    if (const char* e = env_valor(variable.c_str()); e != nullptr && *e != '\0')
        return i_guarda(i_ansi_de_utf8(e));
    std::string leido;
    if (i_valor_de_fichero(v.clave, &leido) && !leido.empty())
        return i_guarda(i_ansi_de_utf8(leido.c_str()));
    return v.defecto;
}

const char16_t* i_valor_u(Clave c)
{
    return i_guarda_u(i_valor(c));
}

// ---- Environment ----

subred_t i_subred_actual()
{
    // The index found is cast straight to subred_t, and the six-cell tables of this module are
    // indexed with it, so this order must match both the enum and those tables. The comparison is
    // exact, so "desarrollo" in lower case is not recognised.
    static constexpr const char* kNombres[] = {"DESARROLLO", "VCALLE", "ESCLAVO_LOCAL",
                                               "EDICION_EXTERNA", "PRUEBAS_CALLE", "VCALLE_FIRMA"};
    const char* cadena = env_valor("SUBRED");
    if (cadena == nullptr) {
        assert_aviso(u"Es necesario definir la variable de entorno \"SUBRED\" a \"DESARROLLO\" o \"EDICION_EXTERNA\"");
    } else {
        for (u32 i = 0; i < 6; ++i)
            if (std::strcmp(cadena, kNombres[i]) == 0)
                return static_cast<subred_t>(i);
    }
    // Reached both when SUBRED is unset and when its text is unknown. If the reports return,
    // DESARROLLO is used, so the result is a valid index from 0 to 5 in either case.
    error_interno("cad_cadenas_iguales(cadena, \"DESARROLLO\") == CIERTO || cad_cadenas_iguales(cadena, "
                  "\"VCALLE\") == CIERTO || cad_cadenas_iguales(cadena, \"ESCLAVO_LOCAL\") == CIERTO || "
                  "cad_cadenas_iguales(cadena, \"EDICION_EXTERNA\") == CIERTO || cad_cadenas_iguales(cadena, "
                  "\"PRUEBAS_CALLE\") == CIERTO || cad_cadenas_iguales(cadena, \"VCALLE_FIRMA\") == CIERTO",
                  ETIQUETA_MODULO, __LINE__, 0);
    error_interno("", ETIQUETA_MODULO, __LINE__, 0);
    return SUBRED_DESARROLLO;
}

// Takes the line from its caller, so that the report points at the public function that lacked the
// entry and not at this helper.
void i_no_previsto(int linea)
{
    error_interno_default_error(0, 0, ETIQUETA_MODULO, linea, 0);
}

// One cell of a by-environment table: a fixed text, an installation value, or no entry.
struct Celda {
    // Decides which of the other two members is read: literal for LITERAL, clave for VALOR,
    // neither for NINGUNA. L, C and N build the three kinds and put fillers in the unused members.
    enum Tipo { NINGUNA, LITERAL, VALOR } tipo;
    const char* literal;
    Clave clave;
};
constexpr Celda L(const char* t) { return {Celda::LITERAL, t, NUM_CLAVES}; }
constexpr Celda C(Clave c) { return {Celda::VALOR, nullptr, c}; }
constexpr Celda N = {Celda::NINGUNA, nullptr, NUM_CLAVES};

// The result is lent: either a literal or a text from i_valor, neither of which the caller may
// release. A cell without entry is reported with the caller's line and gives NULL.
const char* i_celda(const Celda& c, int linea)
{
    switch (c.tipo) {
    case Celda::LITERAL:
        return c.literal;
    case Celda::VALOR:
        return i_valor(c.clave);
    case Celda::NINGUNA:
        break;
    }
    i_no_previsto(linea);
    return nullptr;
}

const char* i_por_subred(const Celda (&tabla)[6], int linea)
{
    return i_celda(tabla[i_subred_actual()], linea);
}

// Lets NULL through without a second report, since i_celda has already reported the missing entry.
const char16_t* i_u(const char* texto)
{
    return texto != nullptr ? i_guarda_u(texto) : nullptr;
}

// ---- User ----

char16_t* static_cadena_SSUSER_MAY = nullptr;
// Goes together with static_cadena_SSUSER_MAY: while this is false the pointer has to be NULL, or
// i_usuario_ssuser reports it.
bool s_usuario_leido = false;
bool s_generador_calculado = false;
bool_t s_generador = FALSO;
// NULL until a directory is registered; subred_recuperando_ssafe takes its answer from that alone.
char* s_path_base_recuperar_ssafe = nullptr;

// Reads SSUSER once and keeps it in upper case; later changes of the variable are not seen until
// the caches are forgotten. An unset variable gives an empty text, never NULL from the variable
// itself, and i_usuario_es treats that as no user. The string is registered for release at exit,
// so callers only borrow it.
const char16_t* i_usuario_ssuser()
{
    if (!s_usuario_leido) {
        if (static_cadena_SSUSER_MAY != nullptr)
            error_interno("static_cadena_SSUSER_MAY == NULL", ETIQUETA_MODULO, __LINE__, 0);
        const char* v = env_valor("SSUSER");
        static_cadena_SSUSER_MAY = wideconv_a_utf16(WIDECONV_CP_UTF8, v != nullptr ? v : "");
        widestr_nousar_convertir_a_mayusculas(static_cadena_SSUSER_MAY, ETIQUETA_MODULO, __LINE__);
        alsalir_nousar_destruye_cadena_u(static_cadena_SSUSER_MAY, ETIQUETA_MODULO, __LINE__);
        s_usuario_leido = true;
    }
    return static_cadena_SSUSER_MAY;
}

// The user is already in upper case, so with con_caso only a name written wholly in upper case can
// match: SSUSER=sala equals "SALA" but not a configured "Sala". An empty user matches nothing, not
// even an empty installation value.
bool i_usuario_es(const char* nombre, bool con_caso)
{
    const char16_t* usuario = i_usuario_ssuser();
    if (usuario[0] == 0)
        return false;
    char16_t* n = wideconv_a_utf16(wideconv_pagina_ansi(), nombre);
    const bool_t igual = con_caso ? widestr_nousar_cadenas_iguales(usuario, n, ETIQUETA_MODULO, __LINE__)
                                  : widestr_nousar_cadenas_iguales_may_o_min(usuario, n, ETIQUETA_MODULO, __LINE__);
    widestr_nousar_destruye(&n, ETIQUETA_MODULO, __LINE__);
    return igual == CIERTO;
}

bool i_usuario_es(Clave c, bool con_caso)
{
    return i_usuario_es(i_valor(c), con_caso);
}

// The user is one of the comma-separated names of a list value, ignoring case.
bool i_usuario_en_lista(Clave c)
{
    std::string_view lista(i_valor(c));
    // For "KESTRUM,JKESTRUM,KESTRUM2" the first comma is at 7, so the name is the first 7
    // characters and 8 are removed before the next turn. Without a comma, substr takes the whole
    // rest and the loop ends. Empty names are skipped, but blanks around a name are kept and would
    // stop it from matching.
    while (!lista.empty()) {
        const size_t coma = lista.find(',');
        const std::string nombre(lista.substr(0, coma));
        if (!nombre.empty() && i_usuario_es(nombre.c_str(), false))
            return true;
        if (coma == std::string_view::npos)
            break;
        lista.remove_prefix(coma + 1);
    }
    return false;
}

// The ZAVELT user also needs ZAVELT_PERMITE_CDS defined, whereas DEPURAR_CREACDS grants it to
// whoever the user is. i_selector_cds and i_compilador_desarrollo build on this answer, so
// widening it changes CD paths and the compiler role too.
bool i_permite_crear_cds()
{
    return i_usuario_es(U3_USUARIO_OSKELDA, false) || i_usuario_es("BIMCOMPILA", false) ||
           i_usuario_es(U2_USUARIO_HULVATRO, false) ||
           (i_usuario_es(U4_USUARIO_ZAVELT, false) && env_esta_definida("ZAVELT_PERMITE_CDS") == CIERTO) ||
           env_esta_definido_DEPURAR_CREACDS() == CIERTO;
}

bool i_compilador_desarrollo()
{
    return i_usuario_es(NOM_USUARIO_COMPILADOR_DESARROLLO, true) || i_permite_crear_cds() ||
           i_usuario_es(U1_USUARIO_SALA, true);
}

// CD texts: by user in development, by table in the release environments.
struct SelectorCds {
    // The first three cells serve DESARROLLO, chosen by user; the last three serve one release
    // environment each. ESCLAVO_LOCAL and EDICION_EXTERNA have no cell.
    Celda creador, sala, compilador, vcalle, pruebas, firma;
};

const char* i_selector_cds(const SelectorCds& s, int linea)
{
    switch (i_subred_actual()) {
    case SUBRED_DESARROLLO:
        // Tested before the SALA user, so SALA with DEPURAR_CREACDS defined gets the creador cell
        // and not its own. For kCdsGrabados that is w:\cds in place of the CDS_SALA value.
        if (i_permite_crear_cds())
            return i_celda(s.creador, linea);
        if (i_usuario_es(U1_USUARIO_SALA, false))
            return i_celda(s.sala, linea);
        // A user who is none of the three kinds is reported, but if the report returns, the
        // compilador cell is still used.
        if (!i_usuario_es(NOM_USUARIO_COMPILADOR_DESARROLLO, false))
            error_interno("widestr_cadenas_iguales_may_o_min(usuario, NOM_USUARIO_COMPILADOR_DESARROLLO) == CIERTO",
                          ETIQUETA_MODULO, linea, 0);
        return i_celda(s.compilador, linea);
    case SUBRED_VCALLE:
        return i_celda(s.vcalle, linea);
    case SUBRED_PRUEBAS_CALLE:
        return i_celda(s.pruebas, linea);
    case SUBRED_VCALLE_FIRMA:
        return i_celda(s.firma, linea);
    default:
        break;
    }
    i_no_previsto(linea);
    return nullptr;
}

constexpr SelectorCds kCdsGrabados = {L("w:\\cds"), C(V26_CDS_SALA), L("d:\\cds"),
                                      C(V24_CDS_GOSTREL), C(V25_CDS_DEMBRIK), L("d:\\cds")};
constexpr SelectorCds kOrigenEjecutablesCds = {L("w:"), C(V27_UNIDAD_SALA), L("w:"), L("w:"), L("w:"), L("d:")};

// ---- Drives ----

const char* i_shadow_desarrollo()
{
    // This variable has its own name, outside the TOLVANO2_SUBRED_ prefix, and comes before the
    // whole i_valor lookup, so it beats an override of SHADOW_DESARROLLO.
    const char* d = i_entorno("SUBRED_PATH_BASE_SHADOW_DESARROLLO");
    return d != nullptr ? d : i_valor(V11_SHADOW_DESARROLLO);
}

// The drive of a kind, NULL where the environment has none (no report: the caller decides).
const char* i_nombre_unidad(u32 tipo, subred_t subred, bool* sin_entrada)
{
    *sin_entrada = false;
    // A break out of either switch ends in the lines that set sin_entrada; the kinds that have a
    // value return directly. The inner switch needs the extra break after it, or an environment
    // without shadow drive would run on into the next kind.
    switch (tipo) {
    case SUBRED_UNIDAD_BASE:
        if (subred == SUBRED_DESARROLLO) {
            const char* local = i_entorno("SUBRED_PATH_BASE_UNIDAD_LOCAL");
            return local != nullptr ? local : "w:";
        }
        return subred == SUBRED_VCALLE_FIRMA ? "d:" : "w:";
    case SUBRED_UNIDAD_SHADOW:
        switch (subred) {
        case SUBRED_DESARROLLO:
        case SUBRED_ESCLAVO_LOCAL:
            return i_shadow_desarrollo();
        case SUBRED_VCALLE:
            return i_valor(V8_SHADOW_GOSTREL);
        case SUBRED_PRUEBAS_CALLE:
            return i_valor(V9_SHADOW_DEMBRIK);
        case SUBRED_VCALLE_FIRMA:
            return "d:\\shadow";
        default:
            break;
        }
        break;
    case SUBRED_UNIDAD_SHADOW_DESARROLLO:
        if (subred != SUBRED_ESCLAVO_LOCAL && subred != SUBRED_EDICION_EXTERNA)
            return i_shadow_desarrollo();
        break;
    case SUBRED_UNIDAD_SHADOW_ANTIGUA:
        if (subred == SUBRED_DESARROLLO || subred == SUBRED_VCALLE || subred == SUBRED_PRUEBAS_CALLE)
            return i_valor(V10_SHADOW_ANTIGUO);
        break;
    // The same for every environment: the SERVIDOR_CODIGO variable if set, otherwise the
    // installation value.
    case SUBRED_UNIDAD_SERVIDOR_CODIGO: {
        const char* s = i_entorno("SERVIDOR_CODIGO");
        return s != nullptr ? s : i_valor(V34_SERVIDOR_CODIGO);
    }
    case SUBRED_UNIDAD_RECUPERAR_SSAFE:
        // An unregistered directory is reported here and returned as NULL with sin_entrada still
        // false, so subred_nombre_unidad doesn't report it a second time.
        if (s_path_base_recuperar_ssafe == nullptr)
            error_interno("No se ha registrado el directorio base para recuperar SourceSafe.", ETIQUETA_MODULO,
                          __LINE__, 0);
        return s_path_base_recuperar_ssafe;
    default:
        break;
    }
    *sin_entrada = true;
    return nullptr;
}

// With reportado_en, the environment given in reportado counts as unexpected: it is reported and
// answers FALSO without looking at its table entry.
bool_t i_predicado(const bool (&tabla)[6], int linea, bool reportado_en = false, subred_t reportado = SUBRED_DESARROLLO)
{
    const subred_t s = i_subred_actual();
    if (reportado_en && s == reportado) {
        i_no_previsto(linea);
        return FALSO;
    }
    return tabla[s] ? CIERTO : FALSO;
}

// A path placed under the release server's root stays below it; the empty
// path names the root itself.
template <typename C>
bool i_ruta_bajo_raiz(std::basic_string_view<C> ruta, int linea)
{
    // The empty path is accepted first because the shared check refuses it. "util\a.txt" passes;
    // "\a", "c:a" and "a\..\b" are refused, the last one even though it would end up below the
    // root, since no ".." step is allowed.
    if (ruta.empty() || devenv_ruta_relativa_segura(ruta, false))
        return true;
    error_interno(kCondicionRutaBajoRaiz, ETIQUETA_MODULO, linea, 0);
    return false;
}

}  // namespace

// ---- Test hooks ----

void subred_pruebas_olvida_caches(void)
{
    // The old strings stay registered for release at exit; only the caches are forgotten.
    static_cadena_SSUSER_MAY = nullptr;
    s_usuario_leido = false;
    s_generador_calculado = false;
    s_generador = FALSO;
    s_path_base_recuperar_ssafe = nullptr;
    Configuracion& c = i_configuracion();
    std::lock_guard<std::mutex> guarda(c.cerrojo);
    c.leida = false;
    c.valores.clear();
}

extern "C" {

// The result is lent and may be NULL, either for a drive the environment lacks or for a recovery
// directory not yet registered; both cases are reported.
const char* subred_nombre_unidad(u32 tipo_unidad)
{
    bool sin_entrada = false;
    const char* r = i_nombre_unidad(tipo_unidad, i_subred_actual(), &sin_entrada);
    if (sin_entrada)
        i_no_previsto(__LINE__);
    return r;
}

// Unlike the 8-bit form, this gives a new string that the caller has to release; NULL stays NULL.
char16_t* subred_nombre_unidad_u(u32 tipo_unidad)
{
    const char* r = subred_nombre_unidad(tipo_unidad);
    return r != nullptr ? wideconv_a_utf16(wideconv_pagina_ansi(), r) : nullptr;
}

// Compares the name with the whole drive text of each kind, ignoring case, and stops at the first
// match. In DESARROLLO the SHADOW and SHADOW_DESARROLLO kinds share one text, so the
// lower-numbered of them is given. On failure *unidad is left at SUBRED_UNIDAD_BASE.
bool_t subred_unidad_por_nombre_seg(const char* nombre, u32* unidad)
{
    if (unidad == nullptr) {
        error_interno("(unidad) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return FALSO;
    }
    *unidad = SUBRED_UNIDAD_BASE;
    if (nombre == nullptr) {
        error_interno("(nombre) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return FALSO;
    }
    const subred_t subred = i_subred_actual();
    for (u32 tipo = SUBRED_UNIDAD_BASE; tipo <= SUBRED_UNIDAD_SHADOW_ANTIGUA; ++tipo) {
        // Kinds the environment lacks are skipped without a report, which is why the search uses
        // i_nombre_unidad and not the public function. "c:" also counts as the base drive,
        // whatever the environment.
        bool sin_entrada = false;
        const char* n = i_nombre_unidad(tipo, subred, &sin_entrada);
        if ((n != nullptr && cad_cadenas_iguales_may_o_min(nombre, n) == CIERTO) ||
            (tipo == SUBRED_UNIDAD_BASE && cad_cadenas_iguales_may_o_min(nombre, "c:") == CIERTO)) {
            *unidad = tipo;
            return CIERTO;
        }
    }
    return FALSO;
}

// For callers that expect the name to be known: a failure is reported with the name and the base
// drive is returned, so the result alone can't tell a failure from a real base drive.
u32 subred_unidad_por_nombre(const char* nombre)
{
    u32 unidad = SUBRED_UNIDAD_BASE;
    const bool_t ok = subred_unidad_por_nombre_seg(nombre, &unidad);
    if (ok != CIERTO)
        error_interno_msg("ok == CIERTO", ETIQUETA_MODULO, __LINE__, nombre != nullptr ? nombre : "(null)", 0);
    return unidad;
}

const char* subred_cesclavo_txt(void)
{
    static constexpr Celda t[6] = {L("w:\\util\\cesclavo.txt"), C(V31_CESCLAVO_GOSTREL),
                                   L("w:\\util\\cesclavo_local.txt"), N, C(V32_CESCLAVO_DEMBRIK),
                                   L("d:\\shadow\\makes\\cesclavo_calle.txt")};
    return i_por_subred(t, __LINE__);
}

const char* subred_dir_base_ficheros_de_tests(void)
{
    static constexpr Celda t[6] = {L("w:\\autotest"), C(V14_TESTS_GOSTREL), L("w:\\autotest"), N,
                                   C(V15_TESTS_DEMBRIK), N};
    return i_por_subred(t, __LINE__);
}

// ESCLAVO_LOCAL shares the DESARROLLO values. The defaults here end in a backslash while those of
// kErroresCompilador don't, so code that appends a file name can't treat the two alike.
static constexpr Celda kErrores[6] = {C(V18_ERRORES_DESARROLLO), C(V16_ERRORES_GOSTREL), C(V18_ERRORES_DESARROLLO),
                                      N, C(V17_ERRORES_DEMBRIK), N};
static constexpr Celda kErroresCompilador[6] = {C(V23_ERRCOMP_DESARROLLO), C(V21_ERRCOMP_GOSTREL),
                                                C(V23_ERRCOMP_DESARROLLO), N, C(V22_ERRCOMP_DEMBRIK), N};

const char* subred_path_base_errores(void)
{
    return i_por_subred(kErrores, __LINE__);
}

const char16_t* subred_path_base_errores_u(void)
{
    return i_u(i_por_subred(kErrores, __LINE__));
}

const char* subred_path_base_errores_compilador(void)
{
    return i_por_subred(kErroresCompilador, __LINE__);
}

const char16_t* subred_dir_errores_compilador(void)
{
    return i_u(i_por_subred(kErroresCompilador, __LINE__));
}

// Built from the compiler-error values, not the plain error ones. It differs from
// kErroresCompilador in that DESARROLLO and ESCLAVO_LOCAL also get the GOSTREL directory.
const char16_t* subred_path_base_errores_gostrel(void)
{
    static constexpr Celda t[6] = {C(V21_ERRCOMP_GOSTREL), C(V21_ERRCOMP_GOSTREL), C(V21_ERRCOMP_GOSTREL), N,
                                   C(V22_ERRCOMP_DEMBRIK), N};
    return i_u(i_por_subred(t, __LINE__));
}

// DESARROLLO and ESCLAVO_LOCAL have no message directory of their own and use the development
// error directory.
const char* subred_path_base_mensajes(void)
{
    static constexpr Celda t[6] = {C(V18_ERRORES_DESARROLLO), C(V19_MENSAJES_GOSTREL), C(V18_ERRORES_DESARROLLO),
                                   N, C(V20_MENSAJES_DEMBRIK), N};
    return i_por_subred(t, __LINE__);
}

const char* subred_servidor_fechas(void)
{
    static constexpr Celda t[6] = {C(V5_RAIZ_FECHAS), C(V3_RAIZ_GOSTREL), C(V5_RAIZ_FECHAS), N,
                                   C(V4_RAIZ_DEMBRIK), N};
    return i_por_subred(t, __LINE__);
}

const char* subred_path_destino_acalle(void)
{
    // Decided before the table, so under Wine SUBRED is not read and no environment is reported.
    if (wine_estamos_en_wine() == CIERTO)
        return "/media/acalle";
    static constexpr Celda t[6] = {C(V30_ACALLE_DESARROLLO), C(V28_ACALLE_GOSTREL), N, N, C(V29_ACALLE_DEMBRIK), N};
    return i_por_subred(t, __LINE__);
}

const char* subred_path_origen_acalle(void)
{
    static constexpr Celda t[6] = {L("w:"), C(V6_UNIDAD_GOSTREL), N, N, C(V7_UNIDAD_DEMBRIK), L("d:")};
    return i_por_subred(t, __LINE__);
}

// Just PRUEBAS_CALLE gets the DEMBRIK name; the other environments, EDICION_EXTERNA included, get
// GOSTREL without a report.
const char* subred_nombre_maquina_gostrel(void)
{
    return i_subred_actual() == SUBRED_PRUEBAS_CALLE ? i_valor(V2_MAQUINA_DEMBRIK) : i_valor(V1_MAQUINA_GOSTREL);
}

const char* subred_path_cds_grabados(void)
{
    return i_selector_cds(kCdsGrabados, __LINE__);
}

const char16_t* subred_path_cds_grabados_u(void)
{
    return i_u(i_selector_cds(kCdsGrabados, __LINE__));
}

const char16_t* subred_path_origen_ejecutables_cds_u(void)
{
    return i_u(i_selector_cds(kOrigenEjecutablesCds, __LINE__));
}

const char* subred_cesclavo_txt_desarrollo(void) { return i_valor(V33_CESCLAVO_DESARROLLO); }
const char* subred_cesclavo_txt_gostrel(void) { return i_valor(V31_CESCLAVO_GOSTREL); }
const char* subred_path_cds_grabados_gostrel(void) { return i_valor(V24_CDS_GOSTREL); }
const char16_t* subred_path_cds_grabados_gostrel_u(void) { return i_valor_u(V24_CDS_GOSTREL); }
const char* subred_ruta_unidad_shadow_mobile_desarrollo(void) { return i_valor(V13_SHADOW_MOBILE_DESARROLLO); }
const char* subred_ruta_unidad_shadow_mobile_gostrel(void) { return i_valor(V12_SHADOW_MOBILE_GOSTREL); }
const char16_t* subred_selerror_path_base_errores_compilador(void) { return i_valor_u(V23_ERRCOMP_DESARROLLO); }
const char16_t* subred_path_base_errores_fendrel(void) { return i_valor_u(V35_ERRORES_FENDREL); }
const char* subred_path_test_dibujos(void) { return "O:\\DIBUJOS\\"; }
const char* subred_path_test_front_tezmor(void) { return "O:\\frontest\\TEZMOR\\"; }
const char* subred_path_test_front_wendolm(void) { return "O:\\frontest\\WENDOLM\\"; }
const char* subred_path_test_front_glembor(void) { return "O:\\frontest\\GLEMBOR\\"; }

char* subred_ruta_en_maquina_gostrel(const char* ruta)
{
    if (ruta == nullptr) {
        error_interno("(ruta) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
    if (!i_ruta_bajo_raiz(std::string_view(ruta), __LINE__))
        return nullptr;
    const char* raiz = nullptr;
    switch (i_subred_actual()) {
    case SUBRED_PRUEBAS_CALLE:
        raiz = i_valor(V4_RAIZ_DEMBRIK);
        break;
    case SUBRED_VCALLE_FIRMA:
        i_no_previsto(__LINE__);
        return nullptr;
    default:
        raiz = i_valor(V3_RAIZ_GOSTREL);
        break;
    }
    return nousar_formatea("%s\\%s", raiz, ruta);
}

char16_t* subred_ruta_en_maquina_gostrel_u(const char16_t* ruta)
{
    if (ruta == nullptr) {
        error_interno("(ruta) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
    // The caller's path has to be checked here, because the 8-bit function below is only given an
    // empty text and so never sees it.
    if (!i_ruta_bajo_raiz(std::u16string_view(ruta), __LINE__))
        return nullptr;
    // The root goes through the 8-bit form; the caller's path stays UTF-16 whole.
    char* raiz = subred_ruta_en_maquina_gostrel("");
    if (raiz == nullptr)
        return nullptr;
    char16_t* r = wideconv_a_utf16(wideconv_pagina_ansi(), raiz);
    ravostr_destruye(&raiz);
    // No separator is added, since the root built from the empty path already ends in one.
    widestr_nousar_cad_concatena(&r, ruta, ETIQUETA_MODULO, __LINE__);
    return r;
}

const char* subred_ruta_unidad_en_maquina_gostrel(u32 tipo_unidad)
{
    // Environments other than DESARROLLO are reported, but the switch below still runs if the
    // report returns.
    if (i_subred_actual() != SUBRED_DESARROLLO)
        error_interno("subred == SUBRED_DESARROLLO", ETIQUETA_MODULO, __LINE__, 0);
    switch (tipo_unidad) {
    case SUBRED_UNIDAD_BASE:
        return i_valor(V6_UNIDAD_GOSTREL);
    case SUBRED_UNIDAD_SHADOW:
        return i_valor(V8_SHADOW_GOSTREL);
    default:
        i_no_previsto(__LINE__);
        return nullptr;
    }
}

// The GOSTREL name is compared as an initial substring and the DEMBRIK name as a whole, both
// ignoring case. Both are tried in every environment, since SUBRED plays no part here.
bool_t subred_es_nombre_maquina_gostrel(const char* nombre)
{
    if (nombre == nullptr) {
        error_interno("(nombre) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return FALSO;
    }
    return (cad_es_subcadena_inicial_may_o_min(nombre, i_valor(V1_MAQUINA_GOSTREL)) == CIERTO ||
            cad_cadenas_iguales_may_o_min(nombre, i_valor(V2_MAQUINA_DEMBRIK)) == CIERTO)
               ? CIERTO
               : FALSO;
}

bool_t subred_es_cesclavo_local(void)
{
    static constexpr bool t[6] = {false, false, true, false, false, false};
    return i_predicado(t, __LINE__, true, SUBRED_EDICION_EXTERNA);
}

bool_t subred_es_version_de_calle(void)
{
    static constexpr bool t[6] = {false, true, false, false, true, false};
    return i_predicado(t, __LINE__);
}

bool_t subred_es_dembrik(void)
{
    static constexpr bool t[6] = {false, false, false, false, true, false};
    return i_predicado(t, __LINE__);
}

bool_t subred_es_gostrel_firma(void)
{
    static constexpr bool t[6] = {false, false, false, false, false, true};
    return i_predicado(t, __LINE__);
}

// In VCALLE and PRUEBAS_CALLE the user has to equal the GOSTREL machine name; PRUEBAS_CALLE does
// not use the DEMBRIK one. EDICION_EXTERNA is reported, whereas ESCLAVO_LOCAL and VCALLE_FIRMA
// simply answer FALSO.
bool_t subred_es_productor_acalles(void)
{
    switch (i_subred_actual()) {
    case SUBRED_DESARROLLO:
        return i_usuario_es(NOM_USUARIO_COMPILADOR_DESARROLLO, true) ? CIERTO : FALSO;
    case SUBRED_VCALLE:
    case SUBRED_PRUEBAS_CALLE:
        return i_usuario_es(V1_MAQUINA_GOSTREL, true) ? CIERTO : FALSO;
    case SUBRED_EDICION_EXTERNA:
        i_no_previsto(__LINE__);
        return FALSO;
    default:
        return FALSO;
    }
}

bool_t subred_es_el_compilador(void)
{
    // Either debugging variable gives the role to whoever is working, before SUBRED or the user is
    // looked at.
    if (env_esta_definido_DEPURAR_CREACDS() == CIERTO || env_esta_definida("DEPURAR_ADPARCHE") == CIERTO)
        return CIERTO;
    switch (i_subred_actual()) {
    case SUBRED_DESARROLLO:
    case SUBRED_ESCLAVO_LOCAL:
        return i_compilador_desarrollo() ? CIERTO : FALSO;
    case SUBRED_VCALLE:
    case SUBRED_PRUEBAS_CALLE:
        return i_usuario_es(V1_MAQUINA_GOSTREL, true) ? CIERTO : FALSO;
    // In this environment every user counts as the compiler.
    case SUBRED_VCALLE_FIRMA:
        return CIERTO;
    default:
        return FALSO;
    }
}

bool_t subred_es_compilador_oficial_desarrollo(void)
{
    return i_usuario_es(NOM_USUARIO_COMPILADOR_DESARROLLO, true) ? CIERTO : FALSO;
}

bool_t subred_es_compilador_oficial_gostrel(void)
{
    return i_usuario_es(V1_MAQUINA_GOSTREL, true) ? CIERTO : FALSO;
}

bool_t subred_es_usuario_bimcompila(void) { return i_usuario_es("BIMCOMPILA", false) ? CIERTO : FALSO; }
bool_t subred_es_usuario_oskelda(void) { return i_usuario_es(U3_USUARIO_OSKELDA, false) ? CIERTO : FALSO; }
bool_t subred_es_usuario_hulvatro(void) { return i_usuario_es(U2_USUARIO_HULVATRO, false) ? CIERTO : FALSO; }
bool_t subred_es_usuario_fendrel(void) { return i_usuario_es(U6_USUARIO_FENDREL, false) ? CIERTO : FALSO; }
bool_t subred_usuario_es_kestrum(void) { return i_usuario_en_lista(U5_USUARIOS_KESTRUM) ? CIERTO : FALSO; }
bool_t subred_usuario_permite_crear_cds(void) { return i_permite_crear_cds() ? CIERTO : FALSO; }

// Worked out once and then kept, so later changes of the variables, the user or the list have no
// effect until subred_pruebas_olvida_caches. SUBRED_GENERA_LOCAL wins if both variables are
// defined, and either one overrides the user list.
bool_t subred_es_usuario_generador_codigo_servidor(void)
{
    if (!s_generador_calculado) {
        if (env_esta_definida("SUBRED_GENERA_LOCAL") == CIERTO)
            s_generador = CIERTO;
        else if (env_esta_definida("SUBRED_NO_GENERA_LOCAL") == CIERTO)
            s_generador = FALSO;
        else
            s_generador = i_usuario_en_lista(U7_USUARIOS_GENERADORES) ? CIERTO : FALSO;
        s_generador_calculado = true;
    }
    return s_generador;
}

bool_t subred_usuario_procesa_fichero_mensajes(const char* programa)
{
    if (programa == nullptr) {
        error_interno("(programa) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return FALSO;
    }
    // Just this one program depends on SUBRED_PROCESAR_MNJPRUEBAS; other program names are
    // accepted at once.
    if (cad_cadenas_iguales_may_o_min(programa, "mnjpruebas.exe") != CIERTO)
        return CIERTO;
    return env_esta_definida("SUBRED_PROCESAR_MNJPRUEBAS");
}

// *usuario must come in as NULL and receives a new string that the caller owns. The name keeps the
// case it has in SSUSER, unlike the upper-case cached one. SUBRED is read only so that a missing
// or unknown environment gets reported.
bool_t subred_existe_usuario_para_source_safe(char16_t** usuario)
{
    if (usuario == nullptr) {
        error_interno("(usuario) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return FALSO;
    }
    if (*usuario != nullptr) {
        // Writing over it would lose the caller's string.
        error_interno("*usuario == NULL", ETIQUETA_MODULO, __LINE__, 0);
        return FALSO;
    }
    if (env_valor("SSUSER") == nullptr)
        return FALSO;
    (void)i_subred_actual();
    *usuario = wideconv_a_utf16(WIDECONV_CP_UTF8, env_valor("SSUSER"));
    return CIERTO;
}

void subred_registra_directorio_base_recuperar_ssafe(const char* path_base_recuperar_ssafe)
{
    if (path_base_recuperar_ssafe == nullptr) {
        error_interno("(path_base_recuperar_ssafe) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    // Only a sound, existing directory is kept, and only the first one.
    if (rdir_path_valido(path_base_recuperar_ssafe, CIERTO) != CIERTO) {
        error_interno("rdir_path_valido(path_base_recuperar_ssafe, CIERTO) == CIERTO", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    if (rdir_existe_directorio(path_base_recuperar_ssafe) != CIERTO) {
        error_interno("rdir_existe_directorio(path_base_recuperar_ssafe) == CIERTO", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    // A second registration is refused even for the same directory, as earlier callers may still
    // hold the lent pointer to the first.
    if (s_path_base_recuperar_ssafe != nullptr) {
        error_interno("s_path_base_recuperar_ssafe == NULL", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    // A copy is kept, so the caller may release its own text afterwards; the copy is registered
    // for release at exit.
    s_path_base_recuperar_ssafe = cad_copia_cadena(path_base_recuperar_ssafe);
    alsalir_nousar_destruye_cadena(s_path_base_recuperar_ssafe, ETIQUETA_MODULO, __LINE__);
}

// Reports when nothing has been registered and then gives NULL; subred_recuperando_ssafe asks the
// same question without a report. The text is lent.
const char* subred_directorio_base_recuperar_ssafe(void)
{
    if (s_path_base_recuperar_ssafe == nullptr)
        error_interno("s_path_base_recuperar_ssafe != NULL", ETIQUETA_MODULO, __LINE__, 0);
    return s_path_base_recuperar_ssafe;
}

bool_t subred_recuperando_ssafe(void)
{
    return s_path_base_recuperar_ssafe != nullptr ? CIERTO : FALSO;
}

void subred_comprueba_entorno_compilacion(void) {}

}  // extern "C"
