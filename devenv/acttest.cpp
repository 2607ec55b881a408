/*
 * Records the errors of an automatic test as a text report and files a copy for each test
 * directory, or removes those copies again. Each report goes first to one fixed local path, is
 * closed, copied to the error directories on the network share, and deleted only when every copy
 * has arrived. The test number comes from the environment and selects the description, the owners
 * and the target directory; the last number read is remembered between calls. Windows paths in the
 * constants and arguments pass through a mapping of drives to environment settings before they are
 * opened.
 */
#include "acttest.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "envflags.h"
#include "listvec.h"
#include "ravodir.h"
#include "ravofile.h"
#include "ravoio.h"
#include "ravostr.h"
#include "ravotxt.h"
#include "rutasegura_int.h"
#include "rvassert.h"
#include "subred.h"
#include "tolvano.h"
#include "wideconv.h"

#define ETIQUETA_MODULO "acttest.c (TOLVANO2.DLL)"

namespace {

constexpr const char* kListaTests = "\\RAVOTEST\\TEST_RAP.IDO";
constexpr const char* kDescripciones = "E:\\RAVOTEST\\TESTDESC.TXT";
// Both kinds of report use this one path, so a report left behind after a failed filing is
// overwritten by the next error.
constexpr const char* kInforme = "\\RAVOTEST\\BOMBILLA.ERR";
constexpr const char* kCondicionRutaSegura = "ruta dentro del directorio de errores";

// Holds 65535 until a number has been read, and then the last one read, which is returned whenever
// the environment gives none.
u16 s_num_test = 65535;

// RAII owners of the C strings and arrays of the base layer.
struct Texto {
    // Owns the string and frees it on leaving scope, which covers the early returns. Copying is
    // disabled because two owners would free the same string.
    char* p = nullptr;
    Texto() = default;
    explicit Texto(char* q) : p(q) {}
    ~Texto() { ravostr_destruye(&p); }
    Texto(const Texto&) = delete;
    Texto& operator=(const Texto&) = delete;
};

struct TextoU {
    char16_t* p = nullptr;
    explicit TextoU(char16_t* q) : p(q) {}
    ~TextoU() { widestr_nousar_destruye(&p, ETIQUETA_MODULO, __LINE__); }
    TextoU(const TextoU&) = delete;
    TextoU& operator=(const TextoU&) = delete;
};

struct Cadenas {
    // The array exists from construction, so it can be handed at once to the functions that append
    // to it.
    CADENA a = arr_CreaCADENA(0);
    ~Cadenas() { arr_DestruyeCADENA(&a); }
};

// Copies the converted text before the temporary owner frees it; a failed conversion gives an
// empty string.
std::u16string i_utf16(const char* ansi)
{
    TextoU u(unicode_convierte_ANSI_a_UNICODE(ansi));
    return u.p != nullptr ? std::u16string(u.p) : std::u16string();
}

std::u16string i_de_entorno(const char* valor)
{
    // Environment values are taken as UTF-8, unlike the paths in the code, which go through the
    // ANSI conversion.
    TextoU u(wideconv_a_utf16(WIDECONV_CP_UTF8, valor));
    return std::u16string(u.p);
}

// The place on this machine of a Windows path: the current drive and the
// lettered drives are installation settings.
std::u16string i_ruta_local(const char* ruta_windows)
{
    const std::u16string r = i_utf16(ruta_windows);
    if (r.size() >= 2 && r[1] == u':' && ((r[0] >= u'A' && r[0] <= u'Z') || (r[0] >= u'a' && r[0] <= u'z'))) {
        // Lower-case letters are raised so that e: and E: consult the same variable,
        // TOLVANO2_UNIDAD_E. If that holds D:\datos, then E:\RAVOTEST\TESTDESC.TXT becomes
        // D:\datos\RAVOTEST\TESTDESC.TXT; substr(2) drops the original drive and its colon.
        const char letra = static_cast<char>(r[0] >= u'a' ? r[0] - u'a' + u'A' : r[0]);
        const std::string variable = std::string("TOLVANO2_UNIDAD_") + letra;
        if (const char* v = env_valor(variable.c_str()))
            return i_de_entorno(v) + r.substr(2);
        return r;
    }
    // A single leading backslash means the root of the current drive, so the setting is put in
    // front. Two of them start a network path, which has its own root and stays unchanged.
    if (!r.empty() && r[0] == u'\\' && (r.size() < 2 || r[1] != u'\\'))
        if (const char* v = env_valor("TOLVANO2_UNIDAD_ACTUAL"))
            return i_de_entorno(v) + r;
    return r;
}

FILE* i_abre(const char* ruta_windows, const char16_t* modo)
{
    const std::u16string r = i_ruta_local(ruta_windows);
    return f_lc_fopen_u(r.c_str(), modo, ETIQUETA_MODULO, __LINE__);
}

// Filing and erasing both take the owner from here, so the setting must be the same in both runs,
// or the erasure looks in another directory.
const char* i_propietario_fijo()
{
    const char* v = env_valor("TOLVANO2_ACTTEST_PROPIETARIO");
    return v != nullptr ? v : "RAVOTEST";
}

std::string i_texto_num_test(u16 num)
{
    Texto t(nousar_formatea("%hu", num));
    return t.p;
}

// The callers' texts as views: no root, no drive, no "..".
bool i_ruta_relativa_segura(std::string_view ruta, bool un_solo_nombre)
{
    return devenv_ruta_relativa_segura(ruta, un_solo_nombre);
}

// new: the test directories of the test list, in file order.
void i_lee_directorios_test(CADENA directorios)
{
    FILE* f = i_abre(kListaTests, u"r");
    if (f == nullptr) {
        error_interno("(fichero) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    const u32 n = rtxt_lee_ulong_y_salta(f);
    char un_directorio[256];
    // Stops at the announced count or at the first failed read, whichever comes first. Empty names
    // are reported and left out, so they do not count as directories awaiting a copy.
    for (u32 i = 0; i < n && rtxt_lee_string(f, un_directorio, sizeof un_directorio) == CIERTO; ++i) {
        if (RV_COMPRUEBA_TEXTO(cad_longitud_cadena(un_directorio) > 0, "cad_longitud_cadena(un_directorio) > 0"))
            arr_AppendCADENA(directorios, un_directorio);
    }
    lc_fclose(f);
}

bool i_lee_propietarios(u16 num, CADENA propietarios)
{
    // Test 12 reads E:\RAVOTEST\TEST12\BOMBILLA.12: one line that is skipped, the number of
    // owners, and then their names.
    Texto ruta(nousar_formatea("E:\\RAVOTEST\\TEST%hu\\BOMBILLA.%hu", num, num));
    const std::u16string local = i_ruta_local(ruta.p);
    const bool existe_fich_bombilla = rdir_existe_fichero_UNICODE(local.c_str()) == CIERTO;
    if (!RV_COMPRUEBA_TEXTO(existe_fich_bombilla, "existe_fich_bombilla"))
        return false;
    FILE* f = f_lc_fopen_u(local.c_str(), u"r", ETIQUETA_MODULO, __LINE__);
    if (f == nullptr)
        return false;
    rtxt_salta_linea(f);
    const u32 num_de_propietarios = rtxt_lee_ulong_y_salta(f);
    // A count of zero is reported, but the file still counts as read and the list stays empty.
    RV_COMPRUEBA_TEXTO(num_de_propietarios > 0, "num_de_propietarios > 0");
    char propietario[512];
    for (u32 i = 0; i < num_de_propietarios && rtxt_lee_string(f, propietario, sizeof propietario) == CIERTO; ++i)
        arr_AppendCADENA(propietarios, propietario);
    lc_fclose(f);
    return true;
}

// "" when the network has no error share (the build-network layer reports
// it): without its base the directory would be relative to the current one.
std::u16string i_directorio_errores_test(const char* directorio, const char* NombrePropietario, const char* tipo_test)
{
    const char* base = subred_path_base_errores();
    if (base == nullptr || *base == '\0')
        return {};
    // The format puts no separator between the base and the owner, so the base has to end in one.
    // Owner RAVOTEST, directory D1 and test 12 give the base followed by
    // RAVOTEST\ERRORES\D1\TEST12.
    Texto d(nousar_formatea("%s%s\\ERRORES\\%s\\TEST%s", base, NombrePropietario, directorio, tipo_test));
    return i_utf16(d.p);
}

bool i_rutas_de_copia_seguras(const char* directorio, const char* NombrePropietario, const char* identificador_de_obra)
{
    // The directory and the owner are checked as relative paths, but the identifier as a single
    // name because it becomes the file name of the copy. None may be NULL here: they turn into
    // string views, which cannot be built from a null pointer.
    const bool seguras = i_ruta_relativa_segura(directorio, false) && i_ruta_relativa_segura(NombrePropietario, false) &&
                         i_ruta_relativa_segura(identificador_de_obra, true);
    return RV_COMPRUEBA_TEXTO(seguras, kCondicionRutaSegura);
}

// Whether the report's copy is filed in the directory.
bool i_copia_informe_a_directorio(const std::u16string& informe, const char* directorio, const char* NombrePropietario,
                                  const char* tipo_test, const char* identificador_de_obra)
{
    // The single & evaluates both checks, so two missing arguments give two reports; && would stop
    // at the first.
    const bool dado = RV_COMPRUEBA_TEXTO(directorio != nullptr, "(directorio) != NULL") &
                      RV_COMPRUEBA_TEXTO(NombrePropietario != nullptr, "(NombrePropietario) != NULL");
    const bool id = RV_COMPRUEBA_TEXTO(cad_es_cadena_vacia(identificador_de_obra) == FALSO,
                                       "cad_es_cadena_vacia(identificador_de_obra) == FALSO");
    // The order matters: the path check runs only after the NULL checks have passed.
    if (!dado || !id || !i_rutas_de_copia_seguras(directorio, NombrePropietario, identificador_de_obra))
        return false;
    const std::u16string dir = i_directorio_errores_test(directorio, NombrePropietario, tipo_test);
    // An empty directory means there is no share; it has to be ruled out before anything is
    // created.
    if (dir.empty() || rdir_crea_directorios_UNICODE(dir.c_str(), CIERTO) != CIERTO)
        return false;
    const std::u16string nombre = i_utf16(identificador_de_obra);
    TextoU copia(rdir_makepath_UNICODE(nullptr, dir.c_str(), nombre.c_str(), u"err"));
    return rf_copyfile_u(informe.c_str(), copia.p) == CIERTO;
}

void i_escribe(FILE* f, const char* formato, const char* valor)
{
    // The format must contain exactly one %s, since only one value is passed; a NULL value is
    // written as empty text.
    Texto t(nousar_formatea(formato, valor != nullptr ? valor : ""));
    rtxt_escr_string(t.p, f);
}

// The lines both reports open with.
void i_escribe_cabecera(FILE* f, const char* descripcion, const char* nombre_obra)
{
    rtxt_escr_string(descripcion != nullptr ? descripcion : "", f);
    Texto fecha(ravotime_fecha_hora_actual());
    i_escribe(f, "FECHA: %s", fecha.p);
    i_escribe(f, "OBRA: %s", nombre_obra);
}

void i_escribe_maquina(FILE* f)
{
    const char* maquina = env_valor("TESTUSER");
    if (maquina != nullptr)
        i_escribe(f, "MAQUINA: %s", maquina);
    else
        rtxt_escr_string("MAQUINA: DESCONOCIDA !!", f);
}

// Files the written report for every test directory, then deletes it. The
// report is the only record of the error until it is filed: it stays when
// any copy is missing (no share, a refused or failed copy, no directory).
void i_reparte_y_borra_informe(const std::u16string& informe, const std::string& tipo_test,
                               const char* identificador_de_obra)
{
    Cadenas directorios;
    i_lee_directorios_test(directorios.a);
    const u32 n = arr_NumElemsCADENA(directorios.a);
    u32 archivadas = 0;
    for (u32 i = 0; i < n; ++i)
        archivadas += i_copia_informe_a_directorio(informe, arr_GetCADENA(directorios.a, i), i_propietario_fijo(),
                                                   tipo_test.c_str(), identificador_de_obra)
                          ? 1
                          : 0;
    // Requiring n > 0 keeps the report when the test list is missing or empty, a case in which 0
    // copies out of 0 would otherwise look complete.
    if (n > 0 && archivadas == n)
        rdir_borra_fichero_UNICODE(informe.c_str());
    else
        error_interno("informe archivado en cada directorio de test", ETIQUETA_MODULO, __LINE__, 0);
}

// The report, created with the lines both kinds open with: the test's description, the date and the work.
FILE* i_crea_informe(const std::string& tipo_test, const char* nombre_obra, std::u16string* ruta)
{
    // May be NULL when the test has no description; the header then writes an empty text in its
    // place and the report goes on.
    Texto descripcion(ravoact_obtener_nombre_del_test(tipo_test.c_str()));
    *ruta = i_ruta_local(kInforme);
    // The path is fixed and known: a link planted there must not lead the write elsewhere.
    FILE* f = f_lc_fopen_u_sin_enlaces(ruta->c_str(), u"w+", ETIQUETA_MODULO, __LINE__);
    // On success the caller receives the open file and must close it before filing the report.
    if (!RV_COMPRUEBA_TEXTO(f != nullptr, "(informe_bombilla) != NULL"))
        return nullptr;
    i_escribe_cabecera(f, descripcion.p, nombre_obra);
    return f;
}

}  // namespace

extern "C" {

// Reads the number afresh on each call while RAVOTEST is defined. Without that variable, or
// without a number variable, it returns the remembered value. Text that does not begin with a
// number reads as 0.
u16 act_numero_de_test_ejecutandose(void)
{
    if (env_esta_definida("RAVOTEST") == CIERTO) {
        const char* txt_NUM_TEST_EJECUTANDOSE = env_valor("NUM_TEST_EJECUTANDOSE");
        if (RV_COMPRUEBA_TEXTO(txt_NUM_TEST_EJECUTANDOSE != nullptr, "txt_NUM_TEST_EJECUTANDOSE != NULL")) {
            // atoi's reading, held to 32 bits (atoi itself is undefined beyond them), then its low 16 bits.
            long long v = std::strtoll(txt_NUM_TEST_EJECUTANDOSE, nullptr, 10);
            if (v > 2147483647LL)
                v = 2147483647LL;
            if (v < -2147483647LL - 1)
                v = -2147483647LL - 1;
            // Only the low 16 bits remain: 70000 becomes 4464, and -1 becomes 65535, the same
            // value as the initial one.
            s_num_test = static_cast<u16>(static_cast<u32>(static_cast<i32>(v)));
        }
    }
    return s_num_test;
}

char* ravoact_obtener_nombre_del_test(const char* tipo_test)
{
    if (!RV_COMPRUEBA_TEXTO(tipo_test != nullptr, "(tipo_test) != NULL"))
        return nullptr;
    // The colon closes the number, so that looking for test 1 does not stop at the line of test
    // 12.
    Texto prefijo(nousar_formatea("TEST %s:", tipo_test));
    FILE* f = i_abre(kDescripciones, u"r");
    char* descripcion = nullptr;
    if (f != nullptr) {
        while (descripcion == nullptr) {
            char* linea = rtxt_lee_cadena(f);
            if (linea == nullptr)
                break;
            // The matching line is returned whole, prefix included, and passes to the caller to
            // free; the others are freed as they are read.
            if (cad_es_subcadena_inicial(linea, prefijo.p) == CIERTO)
                descripcion = linea;
            else
                ravostr_destruye(&linea);
        }
        lc_fclose(f);
    }
    // Reached also when the file could not be opened, so both cases give this report and a NULL
    // result.
    RV_COMPRUEBA_TEXTO(descripcion != nullptr, "i < num_descripciones");
    return descripcion;
}

char* act_leer_nombre_obra_test(void)
{
    FILE* f = i_abre(kListaTests, u"r");
    if (!RV_COMPRUEBA_TEXTO(f != nullptr, "(fichero) != NULL"))
        return nullptr;
    const u32 n = rtxt_lee_ulong_y_salta(f);
    bool completo = true;
    // The name of the work follows the directory lines, so exactly n lines are skipped. If the
    // file ends before that, the result is NULL and no directory is mistaken for the name.
    for (u32 i = 0; i < n && completo; ++i)
        completo = rtxt_salta_linea(f) == CIERTO;
    char* obra = completo ? rtxt_lee_cadena(f) : nullptr;
    lc_fclose(f);
    return obra;
}

void act_graba_error_test_en_bombilla(const char* identificador_de_obra, const char* linea_error1,
                                      const char* linea_error2, const char* fichero_consultar_opc,
                                      CADENA lineas_extra_opc, const char* nombre_obra)
{
    const u16 num_test = act_numero_de_test_ejecutandose();
    const std::string tipo_test = i_texto_num_test(num_test);
    Cadenas propietarios;
    // The result is not needed: without the owners' file the list stays empty and the error is
    // still recorded, with no names after the heading.
    i_lee_propietarios(num_test, propietarios.a);
    std::u16string informe;
    FILE* f = i_crea_informe(tipo_test, nombre_obra, &informe);
    if (f == nullptr)
        return;
    rtxt_escr_string("ERROR:", f);
    rtxt_escr_string(linea_error1 != nullptr ? linea_error1 : "", f);
    rtxt_escr_string(linea_error2 != nullptr ? linea_error2 : "", f);
    if (fichero_consultar_opc != nullptr)
        i_escribe(f, "CONSULTE EL FICHERO: %s", fichero_consultar_opc);
    i_escribe_maquina(f);
    // Builds a single line, with a space before each name, as in PROPIETARIOS: ANA LUIS.
    Texto linea_propietarios(cad_copia_cadena("PROPIETARIOS:"));
    for (u32 i = 0; i < arr_NumElemsCADENA(propietarios.a); ++i) {
        cad_concatena_caracter(&linea_propietarios.p, ' ');
        cad_concatena(&linea_propietarios.p, arr_GetCADENA(propietarios.a, i));
    }
    rtxt_escr_string(linea_propietarios.p, f);
    if (lineas_extra_opc != nullptr)
        for (u32 i = 0; i < arr_NumElemsCADENA(lineas_extra_opc); ++i)
            rtxt_escr_string(arr_GetCADENA(lineas_extra_opc, i), f);
    // Closing comes before filing because the copies are made from the file on disk, and text
    // still held in the stream would be missing from them.
    lc_fclose(f);
    i_reparte_y_borra_informe(informe, tipo_test, identificador_de_obra);
}

// Same report as above, but with the contents of a file in place of the error lines, and without
// owners. If that file is missing, the problem is reported and the header with the error text is
// filed anyway.
void act_graba_fichero_error_test_en_bombilla(const char* identificador_de_obra, const char* texto_error,
                                              const char* nombre_obra, const char* path_fichero)
{
    const std::string tipo_test = i_texto_num_test(act_numero_de_test_ejecutandose());
    std::u16string informe;
    FILE* f = i_crea_informe(tipo_test, nombre_obra, &informe);
    if (f == nullptr)
        return;
    i_escribe(f, "ERROR: %s", texto_error);
    i_escribe_maquina(f);
    FILE* origen = nullptr;
    if (RV_COMPRUEBA_TEXTO(path_fichero != nullptr, "(path_fichero) != NULL")) {
        const std::u16string ruta = i_ruta_local(path_fichero);
        origen = f_lc_fopen_u(ruta.c_str(), u"r", ETIQUETA_MODULO, __LINE__);
        RV_COMPRUEBA_TEXTO(origen != nullptr, "(fichero) != NULL");
    }
    if (origen != nullptr) {
        // Each line is a string of its own and is freed once written; NULL marks the end of the
        // data.
        for (char* linea = rtxt_lee_cadena(origen); linea != nullptr; linea = rtxt_lee_cadena(origen)) {
            rtxt_escr_string(linea, f);
            ravostr_destruye(&linea);
        }
        lc_fclose(origen);
    }
    lc_fclose(f);
    i_reparte_y_borra_informe(informe, tipo_test, identificador_de_obra);
}

// Undoes the filing for the current test by visiting the same directories, with the same owner and
// test number that were used to build the paths of the copies.
void act_borra_error_test_en_bombilla(const char* identificador_de_obra)
{
    const std::string tipo_test = i_texto_num_test(act_numero_de_test_ejecutandose());
    Cadenas directorios;
    i_lee_directorios_test(directorios.a);
    for (u32 i = 0; i < arr_NumElemsCADENA(directorios.a); ++i)
        act_borrar_fich_err_en_bombilla(arr_GetCADENA(directorios.a, i), i_propietario_fijo(), tipo_test.c_str(),
                                        identificador_de_obra);
}

void act_borrar_fich_err_en_bombilla(const char* directorio, const char* NombrePropietario, const char* tipo_test,
                                     const char* identificador_de_obra)
{
    const bool dado = RV_COMPRUEBA_TEXTO(directorio != nullptr, "(directorio) != NULL") &
                      RV_COMPRUEBA_TEXTO(NombrePropietario != nullptr, "(NombrePropietario) != NULL") &
                      RV_COMPRUEBA_TEXTO(tipo_test != nullptr, "(tipo_test) != NULL") &
                      RV_COMPRUEBA_TEXTO(cad_es_cadena_vacia(identificador_de_obra) == FALSO,
                                         "cad_es_cadena_vacia(identificador_de_obra) == FALSO");
    // The test type is checked here as well because it arrives from the caller and becomes part of
    // a directory name; when filing, it is a number formatted in this module.
    if (!dado || !i_rutas_de_copia_seguras(directorio, NombrePropietario, identificador_de_obra) ||
        !RV_COMPRUEBA_TEXTO(i_ruta_relativa_segura(tipo_test, true), kCondicionRutaSegura))
        return;
    const std::u16string dir = i_directorio_errores_test(directorio, NombrePropietario, tipo_test);
    if (dir.empty())
        return;
    const std::u16string nombre = i_utf16(identificador_de_obra);
    TextoU copia(rdir_makepath_UNICODE(nullptr, dir.c_str(), nombre.c_str(), u"err"));
    if (rdir_existe_fichero_UNICODE(copia.p) == CIERTO)
        rdir_borra_fichero_UNICODE(copia.p);
    // Only .err files are counted: a report of another work in the same directory keeps it from
    // being removed.
    lista_ficheros_dir* quedan = rdir_lista_de_ficheros_UNICODE(dir.c_str(), u"*.err");
    const bool vacio = quedan == nullptr || quedan->num_ficheros == 0;
    // Whether the list was empty has been noted above, since it can no longer be consulted after
    // this call.
    rdir_libera_lista_de_ficheros_UNICODE(&quedan);
    // No empty report directory is left behind.
    if (vacio && rdir_existe_directorio_UNICODE(dir.c_str()) == CIERTO)
        rdir_borra_directorio_UNICODE(dir.c_str());
}

}  // extern "C"
