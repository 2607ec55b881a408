#include "adfuente.h"

#include <string>
#include <string_view>

#include "adfuente_int.h"
#include "adnomlis_int.h"
#include "ravodir.h"
#include "ravostr.h"
#include "rutasegura_int.h"
#include "rvassert.h"
#include "subred.h"
#include "tolvano.h"
#include "wideconv.h"

// Tag passed with every error report and with the string helpers, so a report names this module
// along with the line.
#define ETIQUETA_MODULO "adfuente.c (TOLVANO2.DLL)"

namespace {

// Valid numbers run from 0 to 20. The switches further down spell these numbers out, so a new
// directory needs a decision in each of them as well as a table row. The value 21 itself is
// already accepted by adfuente_se_debe_actualizar.
constexpr u32 NUM_DIRS_FUENTES = 21;

// The same name in three ready-made forms, so that lookups can hand out pointers to literals
// without converting or allocating.
struct FilaDir {
    const char* nombre;
    const char16_t* nombre_u;
    const char* path;  // with a leading backslash
};

// Works by joining adjacent literals, so the argument must be a string literal or a macro that
// expands to one. FILA_DIR("bprecios") gives "bprecios", u"bprecios" and "\\bprecios".
#define FILA_DIR(n) {n, u"" n, "\\" n}

// Rows by number; the generated twins are their row's name and "_generado".
constexpr FilaDir tabla_dirs_fuente[NUM_DIRS_FUENTES] = {
    FILA_DIR("fuentes"),                      // 0  main source tree
    FILA_DIR("bprecios"),                     // 1  price base
    FILA_DIR("bprecios_generado"),            // 2  generated price base
    FILA_DIR("bprecios_mensajes"),            // 3  price-base messages
    FILA_DIR("estructuras"),                  // 4  products
    FILA_DIR("instalaciones"),                // 5
    FILA_DIR("mirkolda"),                     // 6  mirkolda family
    FILA_DIR("filkolda"),                     // 7
    FILA_DIR(NOM_DIR_BASE_MIRKOLDA_NAVES_ANSI),  // 8
    FILA_DIR("mirkolda_generado"),            // 9  generated twins of 6, 7, 8
    FILA_DIR("filkolda_generado"),            // 10
    FILA_DIR(NOM_DIR_BASE_MIRKOLDA_NAVES_ANSI "_generado"),  // 11
    FILA_DIR("mediciones"),                   // 12 products
    FILA_DIR("calculos"),                     // 13
    FILA_DIR("autotest"),                     // 14 general directories
    FILA_DIR("utilidades"),                   // 15
    FILA_DIR("basura"),                       // 16
    FILA_DIR("normativa"),                    // 17
    FILA_DIR("faq"),                          // 18
    FILA_DIR("bprecios_detalles"),            // 19 price-base details
    FILA_DIR("bprecios_detalles_generado"),   // 20
};

#undef FILA_DIR

// Names of the generated directories that go with directory 0. The 8-bit, UTF-16 and backslash
// forms are separate constants and have to be changed together.
constexpr const char* kGi = "_gi";
constexpr const char* kGf = "_gf";
constexpr const char16_t* kGiU = u"_gi";
constexpr const char16_t* kGfU = u"_gf";
constexpr const char* kPathGi = "\\_gi";
constexpr const char* kPathGf = "\\_gf";

#pragma pack(push, 1)
// Links a directory number to its SourceSafe name. The number is stored because the table has
// gaps, so a row's position is not its directory.
struct NomSSafe {
    u32 dir_fuente;
    const char* nombre;
};
#pragma pack(pop)
// Holds with 8-byte pointers: 4 + 8 = 12. Without the packing, alignment would pad the record to
// 16, and with 4-byte pointers the build stops here.
static_assert(sizeof(NomSSafe) == 12, "SourceSafe record: u32 then pointer, packed");

// Directories 2, 9, 10, 11 and 20, the generated ones, have no row: 21 - 5 = 16. A row does not
// mean the directory is stored, since 18 is named here and adfuente_se_guarda_en_ssafe answers
// FALSO for it.
constexpr NomSSafe tabla_noms_ssafe[16] = {
    {0, "MS-DOS"},  {1, "bprecios"},  {3, "bprecios_mensajes"}, {4, "estructuras"},
    {5, "instalaciones"}, {6, "mirkolda"}, {7, "filkolda"}, {8, NOM_DIR_BASE_MIRKOLDA_NAVES_ANSI},
    {12, "mediciones"}, {13, "calculos"}, {14, "autotest"}, {15, "utilidades"},
    {16, "basura"}, {17, "normativa"}, {18, "FAQ"}, {19, "bprecios_detalles"},
};

// File-name prefixes of the mirkolda projects, in the order they are tried.
constexpr const char* kPrefijosMirkolda[] = {"eam", "eag", "eac", "csl", "csz", "ccm", "ccp", "ehr", "ehu", "ehl", "ehz",
                                             "ehi", "edx", "ina", "ins", "ine", "ing", "mma", "mbh", "tel", "gas"};
// Shares no prefix with the list above. All entries are three letters long, so a file name can
// match at most one of the two lists.
constexpr const char* kPrefijosMirkoldaFil[] = {"efi", "fil", "fir", "fiu", "fix"};

// Reports a value that no case covers. The line comes from the caller so that the report points at
// the failing check, and each caller still supplies its own fallback result.
void i_no_previsto(int linea)
{
    error_interno_default_error(0, 0, ETIQUETA_MODULO, linea, 0);
}

// Gate before any indexing of tabla_dirs_fuente. The number is unsigned, so one comparison is
// enough, and a failure is reported before false comes back.
bool i_dir_valido(u32 dir_fuente, int linea)
{
    if (dir_fuente < NUM_DIRS_FUENTES)
        return true;
    i_no_previsto(linea);
    return false;
}

bool_t i_termina_en(const char16_t* texto, const char16_t* sufijo)
{
    return widestr_nousar_es_subcadena_final_may_o_min(texto, sufijo, ETIQUETA_MODULO, __LINE__);
}

// Tries directory 0 with its two generated names first, then rows 1 to 20, and the first ending
// that matches wins. For example "w:\\bprecios_generado" passes over row 1, because it does not
// end in "bprecios", and gives 2. With informa false a miss is silent, which suits callers that
// are merely asking.
u32 i_dir_fuente_de_nombre(const char16_t* nombre, bool informa)
{
    // Only the end of the text is looked at: a path ending in a directory's name names it.
    if (i_termina_en(nombre, kGiU) || i_termina_en(nombre, kGfU) || i_termina_en(nombre, tabla_dirs_fuente[0].nombre_u))
        return ADFUENTE_FUENTES;
    for (u32 d = 1; d < NUM_DIRS_FUENTES; ++d)
        if (i_termina_en(nombre, tabla_dirs_fuente[d].nombre_u))
            return d;
    if (informa)
        error_interno("", ETIQUETA_MODULO, __LINE__, 0);
    return ADFUENTE_SIN_DIR;
}

// The UTF-16 copy lives just for the search. The result is a plain number, so nothing refers to
// the copy once it is released.
u32 i_dir_fuente_de_nombre_ansi(const char* nombre, bool informa)
{
    char16_t* u = unicode_convierte_ANSI_a_UNICODE(nombre);
    const u32 d = i_dir_fuente_de_nombre(u, informa);
    widestr_nousar_destruye(&u, ETIQUETA_MODULO, __LINE__);
    return d;
}

// N is deduced from the array, so a prefix can be added to a list without touching a count.
template <size_t N>
bool i_tiene_prefijo(const char* fichero, const char* const (&prefijos)[N])
{
    for (const char* p : prefijos)
        if (cad_es_subcadena_inicial_may_o_min(fichero, p) == CIERTO)
            return true;
    return false;
}

// Chooses the family from the start of the file name: "eam01.dxi" matches the first list and
// "fix01.dxi" the second. A name in neither list is reported and still gets
// ADFUENTE_MIRKOLDA_NAVES, so that result does not prove a match.
u32 i_familia_fichero(const char* fichero)
{
    if (i_tiene_prefijo(fichero, kPrefijosMirkolda))
        return ADFUENTE_MIRKOLDA;
    if (i_tiene_prefijo(fichero, kPrefijosMirkoldaFil))
        return ADFUENTE_MIRKOLDA_FIL;
    // Directory 8 owns no prefix: a file reaching here belongs to no family.
    i_no_previsto(__LINE__);
    return ADFUENTE_MIRKOLDA_NAVES;
}

// ---- 8-bit paths through the UTF-16 directory layer ----

char* i_ansi_destruyendo(char16_t* u)
{
    // Takes over the UTF-16 string and releases it, so directory-layer results can be passed
    // straight in. Null passes through as null, and the caller must release the 8-bit result.
    if (u == nullptr)
        return nullptr;
    char* r = wideconv_de_utf16(wideconv_pagina_ansi(), u);
    widestr_nousar_destruye(&u, ETIQUETA_MODULO, __LINE__);
    return r;
}

// Copies the extension into a std::string so that both temporaries can be released here. A null
// extension comes back as an empty string, so callers can use c_str() without a test.
std::string i_extension(const char* fichero)
{
    char16_t* u = unicode_convierte_ANSI_a_UNICODE(fichero);
    char* e = i_ansi_destruyendo(rdir_extension_fichero_UNICODE(u));
    widestr_nousar_destruye(&u, ETIQUETA_MODULO, __LINE__);
    std::string r(e != nullptr ? e : "");
    ravostr_destruye(&e);
    return r;
}

// The caller owns the result, which is null when the directory layer gives null.
char* i_con_extension(const char* fichero, const char16_t* extension)
{
    char16_t* u = unicode_convierte_ANSI_a_UNICODE(fichero);
    char* r = i_ansi_destruyendo(rdir_nombre_fichero_con_ext_UNICODE(u, extension));
    widestr_nousar_destruye(&u, ETIQUETA_MODULO, __LINE__);
    return r;
}

// The result belongs to the caller and may be null; the one caller here substitutes an empty
// string before using it.
char* i_nombre_base(const char* fichero)
{
    char16_t* u = unicode_convierte_ANSI_a_UNICODE(fichero);
    char* r = i_ansi_destruyendo(rdir_nombre_base_fichero_UNICODE(u));
    widestr_nousar_destruye(&u, ETIQUETA_MODULO, __LINE__);
    return r;
}

// Reports a wrong extension but returns normally, so the caller carries on with the file it was
// given.
void i_comprueba_extension(const char* fichero, const char* extension, const char* condicion, int linea)
{
    const std::string ext = i_extension(fichero);
    if (nomsfich_misma_extension(ext.c_str(), extension) != CIERTO)
        error_interno(condicion, ETIQUETA_MODULO, linea, 0);
}

// new: the project prefix of a generated file's base name.
char* i_prefijo_proyecto(const char* nombre_base)
{
    // Four variant prefixes share one project: "edv12" gives "edx", just as "edx12" does. The "fi"
    // variants below work alike, so "fip03" gives "fix".
    static constexpr const char* kEdx[] = {"edg", "edp", "edv", "edx"};
    static constexpr const char* kFix[] = {"fig", "fip", "fiv", "fix"};
    if (i_tiene_prefijo(nombre_base, kEdx))
        return cad_copia_cadena("edx");
    if (i_tiene_prefijo(nombre_base, kFix))
        return cad_copia_cadena("fix");
    // Other names supply their own prefix, so "eam07" gives "eam". All three returns hand over a
    // fresh string, which lets the caller release the result in the same way whichever branch ran.
    return cad_subcadena_inicial(nombre_base, 3);
}

// ---- Groups of the resource-file classifier ----

constexpr const char* kGrupoAExtra[] = {"obras.lis", "clientes.lis"};
constexpr const char* kGrupoBExtra[] = {"partidas.lis", "medicion.lis", "certific.lis"};
constexpr const char* kValoresEhe[] = {"ehe01.val", "ehe02.val", "ehe03.val", "ehe04.val", "ehe05.val",
                                       "ehe06.val", "ehe07.val", "ehe08.val", "ehe09.val", "ehe10.val",
                                       "ehe11.val", "ehe12.val", "ehe13.val"};

// A member of a group: a row of the list table or a further fixed name.
struct Miembro {
    // RV_ULONG_MAX can mark a fixed name because it is far beyond the rows of the list table, so
    // it cannot clash with a real one.
    u32 fila;  // RV_ULONG_MAX: the name below
    const char* nombre;
};
// F makes a member from a table row and X one from a fixed name, which lets one array mix both
// kinds.
constexpr Miembro F(u32 fila) { return {fila, nullptr}; }
constexpr Miembro X(const char* nombre) { return {RV_ULONG_MAX, nombre}; }

// Answered with the first flag, the same as a file found in no group, so membership here settles
// the answer early without changing it.
constexpr Miembro kGrupoA[] = {F(62), F(104), F(64), F(55), F(56), X(kGrupoAExtra[0]), X(kGrupoAExtra[1]),
                               F(105), F(111)};
// Shares no row with group A or with the range 4 to 41 tested later, so the order of those tests
// does not affect the answer. Keep it so when adding rows.
constexpr Miembro kGrupoB[] = {X(kGrupoBExtra[0]), F(45), F(48), F(70), F(69), F(72), F(71), F(109), F(53), F(54),
                               F(58), F(74), F(73), F(76), F(75), F(63), F(46), F(47), F(1), F(0), F(66),
                               X(kGrupoBExtra[1]), F(59), F(61), F(57), F(77), F(60), X(kGrupoBExtra[2]), F(44),
                               F(42), F(43), F(2), F(93), F(94), F(114)};

// Compares whole names one member at a time. Row numbers are resolved through
// adnomlis_nombre_fichero_lista, which reports and returns null for a row it refuses, so a group
// must list valid rows.
template <size_t N>
bool i_en_grupo(const char* fichero, const Miembro (&grupo)[N])
{
    for (const Miembro& m : grupo) {
        const char* nombre = m.fila == RV_ULONG_MAX ? m.nombre : adnomlis_nombre_fichero_lista(m.fila);
        if (cad_cadenas_iguales_may_o_min(fichero, nombre) == CIERTO)
            return true;
    }
    return false;
}

// Returns one of the four flags unchanged. From adfuente_se_debe_generar they arrive as sources,
// bases, products and mirkolda: "precios.lis" is row 0, in group B, and gives the bases flag,
// while "norma17.val" is row 17 and gives the products flag. "listad49.lst" is in no group and
// falls back to the first flag.
bool_t i_clasifica_fichero_recursos(const char* fichero, bool_t a, bool_t b, bool_t c, bool_t d)
{
    if (i_en_grupo(fichero, kGrupoA))
        return a;
    if (i_en_grupo(fichero, kGrupoB))
        return b;
    // Both ends are included: rows 4 to 41 are norma04.val to norma41.val. Inserting a row earlier
    // in the list table would shift this range.
    for (u32 fila = 4; fila <= 41; ++fila)
        if (cad_cadenas_iguales_may_o_min(fichero, adnomlis_nombre_fichero_lista(fila)) == CIERTO)
            return c;
    for (const char* v : kValoresEhe)
        if (cad_cadenas_iguales_may_o_min(fichero, v) == CIERTO)
            return c;
    if (cad_cadenas_iguales_may_o_min(fichero, adnomlis_nombre_fichero_lista(ADNOMLIS_FILA_LISTA_MIRKOLDA)) == CIERTO)
        return d;
    return a;
}

// ---- Drive of the tree, fetched once ----

bool s_unidad_leida = false;
// Holds the pointer given by the network layer, not a copy, while the UTF-16 form below is a
// conversion made here.
const char* s_unidad_fuentes = nullptr;
char16_t* s_unidad_fuentes_u = nullptr;

// Either output may be null when the caller needs just one form. The pointers handed out belong to
// the cache and must not be released by the caller.
void i_unidad_fuentes(const char** unidad, const char16_t** unidad_u)
{
    if (!s_unidad_leida) {
        s_unidad_fuentes = subred_nombre_unidad(SUBRED_UNIDAD_BASE);
        // A missing drive becomes empty text, so the conversion and the path formats below get a
        // string. The flag is still set, so the lookup is not repeated.
        if (s_unidad_fuentes == nullptr)
            s_unidad_fuentes = "";
        s_unidad_fuentes_u = unicode_convierte_ANSI_a_UNICODE(s_unidad_fuentes);
        // Registers the conversion for release at exit, which is why the functions that use it do
        // not free it.
        alsalir_nousar_destruye_cadena_u(s_unidad_fuentes_u, ETIQUETA_MODULO, __LINE__);
        // Set last, once both forms are in place.
        s_unidad_leida = true;
    }
    if (unidad != nullptr)
        *unidad = s_unidad_fuentes;
    if (unidad_u != nullptr)
        *unidad_u = s_unidad_fuentes_u;
}

// ---- Date-stamped names ----

bool i_presente(const char16_t* t)
{
    // Null and blank text both count as absent, which lets the name builder drop a part along with
    // its separator.
    return t != nullptr && widestr_nousar_es_cadena_en_blanco(t, ETIQUETA_MODULO, __LINE__) == FALSO;
}

char16_t* i_nombre_fichero_con_fecha(const char16_t* separador, const char16_t* antes, const char16_t* despues,
                                     const char16_t* extension)
{
    // An absent separator becomes "_". With "obra" before the date and "txt" as extension the
    // result is "obra_", the date and ".txt"; without either text it is just the date and the
    // extension.
    const std::u16string sep = i_presente(separador) ? separador : u"_";
    char16_t* fecha = ravotime_fecha_hora_actual_ordenable_u();
    std::u16string r;
    if (i_presente(antes))
        r.append(antes).append(sep);
    r.append(fecha);
    if (i_presente(despues))
        r.append(sep).append(despues);
    if (i_presente(extension)) {
        // Accepts the extension with or without its dot, so "txt" and ".txt" end the name alike.
        if (extension[0] != u'.')
            r.push_back(u'.');
        r.append(extension);
    }
    // The date text has already been appended to r, so it can go. The caller gets a copy because
    // r's buffer ends with this function.
    widestr_nousar_destruye(&fecha, ETIQUETA_MODULO, __LINE__);
    return widestr_nousar_copia(r.c_str(), ETIQUETA_MODULO, __LINE__);
}

// Returns true when the pointer is missing, after reporting the condition text and the caller's
// line, so callers can report and leave in one test.
bool i_nulo(const void* p, const char* condicion, int linea)
{
    if (p != nullptr)
        return false;
    error_interno(condicion, ETIQUETA_MODULO, linea, 0);
    return true;
}

// A utility's file is named below the utilities' directory: a missing name or
// one that would leave the directory is reported (the empty name is the directory).
template <typename C>
bool i_fichero_utilidad_invalido(const C* fichero, int linea)
{
    // Null has to be ruled out first, because building the view below reads up to the terminator.
    if (i_nulo(fichero, "(fichero) != NULL", linea))
        return true;
    const std::basic_string_view<C> nombre(fichero);
    // The empty name is accepted before the path test is asked, and then yields a path ending in a
    // backslash, such as "w:\\compiler\\".
    if (nombre.empty() || devenv_ruta_relativa_segura(nombre, false))
        return false;
    error_interno("ruta dentro del directorio de utilidades", ETIQUETA_MODULO, linea, 0);
    return true;
}

}  // namespace

void adfuente_pruebas_olvida_unidad(void)
{
    // The cached copy stays registered for release at exit.
    s_unidad_leida = false;
    // The pointers are dropped without releasing the string; freeing it here would release it a
    // second time at exit.
    s_unidad_fuentes = nullptr;
    s_unidad_fuentes_u = nullptr;
}

extern "C" {

u32 adfuente_num_dirs_fuentes(void)
{
    return NUM_DIRS_FUENTES;
}

// Lets a caller check a number in passing: a valid one comes back unchanged, and any other is
// reported and becomes ADFUENTE_SIN_DIR.
u32 adfuente_dir_fuente(u32 dir_fuente)
{
    return i_dir_valido(dir_fuente, __LINE__) ? dir_fuente : ADFUENTE_SIN_DIR;
}

// Points into the constant table, so the text lasts for the whole run and must not be released. An
// invalid number gives null.
const char* adfuente_nom_dir_base(u32 dir_fuente)
{
    return i_dir_valido(dir_fuente, __LINE__) ? tabla_dirs_fuente[dir_fuente].nombre : nullptr;
}

const char16_t* adfuente_nom_dir_base_u(u32 dir_fuente)
{
    return i_dir_valido(dir_fuente, __LINE__) ? tabla_dirs_fuente[dir_fuente].nombre_u : nullptr;
}

// Directory 0 alone has generated companions, "_gi" and "_gf"; for other numbers both outputs are
// set to null. They are written before the number is validated, so a bad number also leaves them
// null.
const char* adfuente_noms_dir_base(u32 dir_fuente, const char** nom_generados_iniciales_out_opc,
                                   const char** nom_generados_finales_out_opc)
{
    RV_COMPRUEBA_TEXTO(nom_generados_iniciales_out_opc != nullptr, "(nom_generados_iniciales_out_opc) != NULL");
    RV_COMPRUEBA_TEXTO(nom_generados_finales_out_opc != nullptr, "(nom_generados_finales_out_opc) != NULL");
    const bool es_fuentes = dir_fuente == ADFUENTE_FUENTES;
    // Tested again so that nothing is written through null if the check above returns.
    if (nom_generados_iniciales_out_opc != nullptr)
        *nom_generados_iniciales_out_opc = es_fuentes ? kGi : nullptr;
    if (nom_generados_finales_out_opc != nullptr)
        *nom_generados_finales_out_opc = es_fuentes ? kGf : nullptr;
    return adfuente_nom_dir_base(dir_fuente);
}

const char16_t* adfuente_noms_dir_base_u(u32 dir_fuente, const char16_t** nom_generados_iniciales_out_opc,
                                         const char16_t** nom_generados_finales_out_opc)
{
    RV_COMPRUEBA_TEXTO(nom_generados_iniciales_out_opc != nullptr, "(nom_generados_iniciales_out_opc) != NULL");
    RV_COMPRUEBA_TEXTO(nom_generados_finales_out_opc != nullptr, "(nom_generados_finales_out_opc) != NULL");
    const bool es_fuentes = dir_fuente == ADFUENTE_FUENTES;
    if (nom_generados_iniciales_out_opc != nullptr)
        *nom_generados_iniciales_out_opc = es_fuentes ? kGiU : nullptr;
    if (nom_generados_finales_out_opc != nullptr)
        *nom_generados_finales_out_opc = es_fuentes ? kGfU : nullptr;
    return adfuente_nom_dir_base_u(dir_fuente);
}

const char* adfuente_nom_dir_base_generados_finales(void)
{
    return kGf;
}

// Begins with a backslash and has no drive, so a drive can be put directly in front: "w:" and row
// 1 give "w:\\bprecios".
const char* adfuente_path_base_sin_unidad(u32 dir_fuente)
{
    return i_dir_valido(dir_fuente, __LINE__) ? tabla_dirs_fuente[dir_fuente].path : nullptr;
}

// Path counterpart of adfuente_noms_dir_base, with the companions as "\\_gi" and "\\_gf" for
// directory 0 and null for the rest.
const char* adfuente_paths_base_sin_unidad(u32 dir_fuente, const char** path_base_generados_iniciales_out_opc,
                                           const char** path_base_generados_finales_out_opc)
{
    RV_COMPRUEBA_TEXTO(path_base_generados_iniciales_out_opc != nullptr,
                       "(path_base_generados_iniciales_out_opc) != NULL");
    RV_COMPRUEBA_TEXTO(path_base_generados_finales_out_opc != nullptr, "(path_base_generados_finales_out_opc) != NULL");
    const bool es_fuentes = dir_fuente == ADFUENTE_FUENTES;
    if (path_base_generados_iniciales_out_opc != nullptr)
        *path_base_generados_iniciales_out_opc = es_fuentes ? kPathGi : nullptr;
    if (path_base_generados_finales_out_opc != nullptr)
        *path_base_generados_finales_out_opc = es_fuentes ? kPathGf : nullptr;
    return adfuente_path_base_sin_unidad(dir_fuente);
}

// For callers that expect a known name: a miss is reported. Use adfuente_es_dir_fuente to ask
// without a report.
u32 adfuente_dir_fuente_de_nom_dir_base(const char* nombre)
{
    if (i_nulo(nombre, "(nombre) != NULL", __LINE__))
        return ADFUENTE_SIN_DIR;
    return i_dir_fuente_de_nombre_ansi(nombre, true);
}

u32 adfuente_dir_fuente_de_nom_dir_base_u(const char16_t* nombre)
{
    if (i_nulo(nombre, "(nombre) != NULL", __LINE__))
        return ADFUENTE_SIN_DIR;
    return i_dir_fuente_de_nombre(nombre, true);
}

bool_t adfuente_es_dir_fuente(const char* nombre, u32* dir_fuente_out)
{
    // Checked before the name, so that the output can be set to ADFUENTE_SIN_DIR first and hold a
    // defined value on each later exit.
    if (i_nulo(dir_fuente_out, "(dir_fuente_out) != NULL", __LINE__))
        return FALSO;
    *dir_fuente_out = ADFUENTE_SIN_DIR;
    if (i_nulo(nombre, "(nombre) != NULL", __LINE__))
        return FALSO;
    *dir_fuente_out = i_dir_fuente_de_nombre_ansi(nombre, false);
    return *dir_fuente_out != ADFUENTE_SIN_DIR ? CIERTO : FALSO;
}

const char* adfuente_nom_dir_ssafe(u32 dir_fuente)
{
    // Searches by stored number because the table has gaps. Directory 2, for instance, has no row
    // and ends in the report and null below.
    for (const NomSSafe& n : tabla_noms_ssafe)
        if (n.dir_fuente == dir_fuente)
            return n.nombre;
    i_no_previsto(__LINE__);
    return nullptr;
}

bool_t adfuente_dir_fuente_de_nom_dir_ssafe(const char* nom_dir_ssafe, u32* dir_fuente)
{
    if (i_nulo(dir_fuente, "(dir_fuente) != NULL", __LINE__))
        return FALSO;
    *dir_fuente = ADFUENTE_SIN_DIR;
    if (i_nulo(nom_dir_ssafe, "(nom_dir_ssafe) != NULL", __LINE__))
        return FALSO;
    // Matches on the ending, in table order, so a longer path that ends in a SourceSafe name is
    // recognised. A miss is not reported, unlike the search in the other direction.
    for (const NomSSafe& n : tabla_noms_ssafe)
        if (cad_es_subcadena_final_may_o_min(nom_dir_ssafe, n.nombre) == CIERTO) {
            *dir_fuente = n.dir_fuente;
            return CIERTO;
        }
    return FALSO;
}

bool_t adfuente_es_dir_fuente_a_actualizar_todos(u32 dir_fuente)
{
    // ADFUENTE_SIN_DIR itself passes and gets FALSO quietly; larger numbers are reported.
    if (dir_fuente > ADFUENTE_SIN_DIR) {
        i_no_previsto(__LINE__);
        return FALSO;
    }
    return (dir_fuente == 14 || dir_fuente == 15 || dir_fuente == 16) ? CIERTO : FALSO;
}

bool_t adfuente_se_guarda_en_ssafe(u32 dir_fuente)
{
    // The listed numbers are the generated directories and 18. The rest go through the range
    // check, so a bad number is reported and gives FALSO.
    switch (dir_fuente) {
    case 2: case 9: case 10: case 11: case 18: case 20:
        return FALSO;
    default:
        return i_dir_valido(dir_fuente, __LINE__) ? CIERTO : FALSO;
    }
}

bool_t adfuente_se_debe_actualizar(u32 dir_fuente, const void* no_usado1, const void* no_usado2,
                                   bool_t actualizar_fuentes, bool_t actualizar_bases, bool_t actualizar_mensajes)
{
    (void)no_usado1;
    (void)no_usado2;
    // Groups differ from those in adfuente_se_debe_generar: the generated twins 9 to 11 follow the
    // sources flag here and the mirkolda flag there. The value 21, one past the last row, is
    // answered CIERTO without a report.
    switch (dir_fuente) {
    case 0: case 4: case 5: case 6: case 7: case 8: case 9: case 10: case 11: case 12: case 13:
        return actualizar_fuentes;
    case 1: case 2: case 17: case 19: case 20:
        return actualizar_bases;
    case 3:
        return actualizar_mensajes;
    case 14: case 15: case 16: case 18: case 21:
        return CIERTO;
    default:
        i_no_previsto(__LINE__);
        return FALSO;
    }
}

bool_t adfuente_se_debe_generar(u32 dir_fuente, const char* proyecto, const char* fichero, bool_t generar_fuentes,
                                bool_t generar_bases, bool_t generar_productos, bool_t generar_mirkolda)
{
    switch (dir_fuente) {
    case 0:
        if (i_nulo(proyecto, "(proyecto) != NULL", __LINE__))
            return generar_fuentes;
        if (cad_cadenas_iguales_may_o_min(proyecto, "recursos") == CIERTO) {
            if (i_nulo(fichero, "(fichero) != NULL", __LINE__))
                return generar_fuentes;
            return i_clasifica_fichero_recursos(fichero, generar_fuentes, generar_bases, generar_productos,
                                                generar_mirkolda);
        }
        return generar_fuentes;
    case 1: case 2: case 3: case 17: case 19: case 20:
        return generar_bases;
    case 4: case 5: case 12: case 13:
        return generar_productos;
    case 6: case 7: case 8: case 9: case 10: case 11:
        return generar_mirkolda;
    case 14: case 15: case 16:
        return CIERTO;
    case 18:
        return FALSO;
    default:
        i_no_previsto(__LINE__);
        return FALSO;
    }
}

bool_t adfuente_es_fuente_generado_gi_gf(const char* fichero,
                                         fncptr_adgenera_es_fichero_generado_t fncptr_adgenera_es_fichero_generado,
                                         fncptr_proy_es_fichero_fuente_t fncptr_proy_es_fichero_fuente)
{
    // The casts serve only to pass function pointers to the shared null check. The file name goes
    // to the callbacks as it came.
    if (i_nulo(reinterpret_cast<const void*>(fncptr_adgenera_es_fichero_generado),
               "(fncptr_adgenera_es_fichero_generado) != NULL", __LINE__) ||
        i_nulo(reinterpret_cast<const void*>(fncptr_proy_es_fichero_fuente), "(fncptr_proy_es_fichero_fuente) != NULL",
               __LINE__))
        return FALSO;
    // The project callback is asked only after the file is known to be generated, and its answer
    // is reduced to CIERTO or FALSO.
    if (fncptr_adgenera_es_fichero_generado(fichero) == FALSO)
        return FALSO;
    return fncptr_proy_es_fichero_fuente(fichero) != FALSO ? CIERTO : FALSO;
}

u32 adfuente_dir_fuente_generado_mirkolda(void)
{
    return ADFUENTE_FUENTES;
}

// A null file name is reported and gives the same fallback as a name without a known prefix.
u32 adfuente_dir_fuente_para_generacion_mirkolda(u32 dir_fuente_generado, const char* fichero)
{
    RV_COMPRUEBA_TEXTO(dir_fuente_generado == ADFUENTE_FUENTES, "dir_fuente_generado == ADFUENTE_FUENTES");
    if (i_nulo(fichero, "(fichero) != NULL", __LINE__))
        return ADFUENTE_MIRKOLDA_NAVES;
    return i_familia_fichero(fichero);
}

// Compares whole names with the rows from ADFUENTE_MIRKOLDA to ADFUENTE_MIRKOLDA_NAVES, which
// relies on those constants being consecutive. A null or unknown project is reported and falls
// back to the last of them.
u32 adfuente_dir_fuente_para_generacion_textos_mirkolda(const char* proyecto_generado)
{
    if (proyecto_generado != nullptr)
        for (u32 d = ADFUENTE_MIRKOLDA; d <= ADFUENTE_MIRKOLDA_NAVES; ++d)
            if (cad_cadenas_iguales_may_o_min(proyecto_generado, tabla_dirs_fuente[d].nombre) == CIERTO)
                return d;
    error_interno("cad_cadenas_iguales_may_o_min(proyecto_generado, NOM_DIR_BASE_MIRKOLDA_NAVES_ANSI) == CIERTO",
                  ETIQUETA_MODULO, __LINE__, 0);
    return ADFUENTE_MIRKOLDA_NAVES;
}

// Reverse of the function above over the same range: the directory's own name serves as the
// generated project's name.
const char* adfuente_proyecto_generado_textos_mirkolda(u32 dir_fuente)
{
    if (dir_fuente < ADFUENTE_MIRKOLDA || dir_fuente > ADFUENTE_MIRKOLDA_NAVES) {
        i_no_previsto(__LINE__);
        return nullptr;
    }
    return tabla_dirs_fuente[dir_fuente].nombre;
}

bool_t adfuente_es_fichero_generado_mirkolda(u32 dir_fuente, const char* fichero)
{
    if (i_nulo(fichero, "(fichero) != NULL", __LINE__))
        return FALSO;
    // Tests the prefixes directly because i_familia_fichero would report an error for every
    // ordinary file.
    return (dir_fuente == ADFUENTE_FUENTES &&
            (i_tiene_prefijo(fichero, kPrefijosMirkolda) || i_tiene_prefijo(fichero, kPrefijosMirkoldaFil)))
               ? CIERTO
               : FALSO;
}

bool_t adfuente_es_ext_de_textos_locales_mirkolda_generado(const char* fichero)
{
    if (i_nulo(fichero, "(fichero) != NULL", __LINE__))
        return FALSO;
    // The temporary string lives until the full expression ends, so its c_str() is valid during
    // the call.
    return nomsfich_misma_extension(i_extension(fichero).c_str(), "dxi");
}

// From "eam01.msg" and directory 6 it gives directory ADFUENTE_FUENTES, project "mirkolda" and
// file "eam01.dxi". The caller must release both strings.
void adfuente_fichero_generado_textos_locales_mirkolda(u32 dir_fuente_para_generacion, const char* proyecto,
                                                       const char* fichero, u32* dir_fuente_generado,
                                                       char** proyecto_generado, char** fichero_generado)
{
    (void)proyecto;
    // The single | makes all three checks run, so each missing output gets its own report instead
    // of just the first.
    const bool falta = i_nulo(dir_fuente_generado, "(dir_fuente_generado) != NULL", __LINE__) |
                       i_nulo(proyecto_generado, "(proyecto_generado) != NULL", __LINE__) |
                       i_nulo(fichero_generado, "(fichero_generado) != NULL", __LINE__);
    if (falta || i_nulo(fichero, "(fichero) != NULL", __LINE__))
        return;
    i_comprueba_extension(fichero, "msg", "nomsfich_misma_extension(ext, \"msg\") == CIERTO", __LINE__);
    *dir_fuente_generado = ADFUENTE_FUENTES;
    *fichero_generado = i_con_extension(fichero, u"dxi");
    // An invalid directory leaves the project null although the other outputs are set. The name is
    // copied because the caller releases it and the table's literal cannot be released.
    const char* nombre = adfuente_proyecto_generado_textos_mirkolda(dir_fuente_para_generacion);
    *proyecto_generado = nombre != nullptr ? cad_copia_cadena(nombre) : nullptr;
}

// Opposite direction: "eam01.dxi" with generated project "mirkolda" gives that directory, project
// "eam" and file "eam01.msg". The project comes from the file's prefix, because the generated
// project names just the family.
void adfuente_fichero_para_generacion_textos_locales_mirkolda(u32 dir_fuente_generado, const char* proyecto_generado,
                                                              const char* fichero, u32* dir_fuente_para_generacion,
                                                              char** proyecto_para_generacion,
                                                              char** fichero_para_generacion)
{
    const bool falta = i_nulo(dir_fuente_para_generacion, "(dir_fuente_para_generacion) != NULL", __LINE__) |
                       i_nulo(proyecto_para_generacion, "(proyecto_para_generacion) != NULL", __LINE__) |
                       i_nulo(fichero_para_generacion, "(fichero_para_generacion) != NULL", __LINE__);
    RV_COMPRUEBA_TEXTO(dir_fuente_generado == ADFUENTE_FUENTES, "dir_fuente_generado == ADFUENTE_FUENTES");
    if (falta || i_nulo(fichero, "(fichero) != NULL", __LINE__))
        return;
    i_comprueba_extension(fichero, "dxi", "nomsfich_misma_extension(ext, \"dxi\") == CIERTO", __LINE__);
    *dir_fuente_para_generacion = adfuente_dir_fuente_para_generacion_textos_mirkolda(proyecto_generado);
    char* base = i_nombre_base(fichero);
    *proyecto_para_generacion = i_prefijo_proyecto(base != nullptr ? base : "");
    // The prefix is already a separate string, so the base name is no longer needed.
    ravostr_destruye(&base);
    *fichero_para_generacion = i_con_extension(fichero, u"msg");
}

const char* adfuente_nom_dir_traducciones_por_defecto(void) { return "trad_defecto"; }
const char16_t* adfuente_nom_dir_traducciones_por_defecto_u(void) { return u"trad_defecto"; }
const char* adfuente_nom_dir_traducciones_por_defecto_reales(void) { return "trad_defecto_reales"; }
const char16_t* adfuente_nom_dir_traducciones_por_defecto_reales_u(void) { return u"trad_defecto_reales"; }
// Same text as the directory name above, but a separate literal; extensions here carry no dot,
// apart from the variant with "pto" in its name.
const char* adfuente_ext_fichero_traducciones_por_defecto(void) { return "trad_defecto"; }
const char16_t* adfuente_ext_fichero_traducciones_por_defecto_u(void) { return u"trad_defecto"; }
const char* adfuente_extension_ficheros_a_traducir(void) { return "a_traducir"; }
const char* adfuente_extension_ficheros_traduccion(void) { return "traduccion"; }
const char16_t* adfuente_extension_ficheros_traduccion_u(void) { return u"traduccion"; }
const char* adfuente_extension_ficheros_pto_traduccion(void) { return ".traduccion"; }
// The path builders below spell this name out themselves, so a change here has to be made in them
// too.
const char* adfuente_nombre_directorio_ficheros_utilidades(void) { return "compiler"; }
const char16_t* adfuente_nombre_directorio_ficheros_utilidades_u(void) { return u"compiler"; }

char* adfuente_ruta_fichero_utilidad_fuentes(const char* fichero)
{
    if (i_fichero_utilidad_invalido(fichero, __LINE__))
        return nullptr;
    const char* unidad = nullptr;
    i_unidad_fuentes(&unidad, nullptr);
    // If no drive was found the first part is empty, and "x.exe" gives "\\compiler\\x.exe".
    return nousar_formatea("%s\\%s\\%s", unidad, "compiler", fichero);
}

char16_t* adfuente_ruta_fichero_utilidad_fuentes_u(const char16_t* fichero)
{
    if (i_fichero_utilidad_invalido(fichero, __LINE__))
        return nullptr;
    const char16_t* unidad = nullptr;
    i_unidad_fuentes(nullptr, &unidad);
    return copiaforu_nousar_formatea(u"%s\\%s\\%s", unidad, u"compiler", fichero);
}

// Uses the fixed drive w: and so does not touch the cached drive, unlike
// adfuente_ruta_fichero_utilidad_fuentes.
char* adfuente_ruta_fichero_utilidades(const char* fichero)
{
    if (i_fichero_utilidad_invalido(fichero, __LINE__))
        return nullptr;
    return nousar_formatea("w:\\%s\\%s", "compiler", fichero);
}

char16_t* adfuente_ruta_fichero_utilidades_u(const char16_t* fichero)
{
    if (i_fichero_utilidad_invalido(fichero, __LINE__))
        return nullptr;
    return copiaforu_nousar_formatea(u"w:\\%s\\%s", u"compiler", fichero);
}

// Leaves the drive to the caller; the result begins with a backslash.
char* adfuente_ruta_fichero_utilidades_sin_unidad(const char* fichero)
{
    if (i_fichero_utilidad_invalido(fichero, __LINE__))
        return nullptr;
    return nousar_formatea("\\%s\\%s", "compiler", fichero);
}

char16_t* adfuente_nomfich_fecha_actual(const char16_t* extension)
{
    return i_nombre_fichero_con_fecha(nullptr, nullptr, nullptr, extension);
}

// The date is the prefix here: it comes first, then "_" and the text. A blank text leaves the date
// alone, with no trailing separator.
char16_t* adfuente_nomfich_con_prefijo_fecha_actual(const char16_t* texto, const char16_t* extension)
{
    return i_nombre_fichero_con_fecha(nullptr, nullptr, texto, extension);
}

// The text comes first and the date follows it, so names with the same text share their beginning.
char16_t* adfuente_nomfich_con_sufijo_fecha_actual(const char16_t* texto, const char16_t* extension)
{
    return i_nombre_fichero_con_fecha(nullptr, texto, nullptr, extension);
}

// A null or blank separator falls back to "_", which gives the same name as the function above.
char16_t* adfuente_nomfich_con_sufijo_fecha_actual_sep(const char16_t* separador, const char16_t* texto,
                                                      const char16_t* extension)
{
    return i_nombre_fichero_con_fecha(separador, texto, nullptr, extension);
}

}  // extern "C"
