/*
 * Checks the table of source directories: how a directory number turns into names and paths and
 * back, and which flags decide whether its files are updated or generated. It also covers the
 * mapping between generated files and their sources for the mirkolda families, and the names built
 * for utilities and date-stamped files. Directories are numbers from 0 to 20, and ADFUENTE_SIN_DIR
 * is the answer when nothing matches. Names are read through s(), which leaves the text alone, and
 * built texts through toma8(), which destroys them. Most tests pair a result with what
 * CapturaInformes gathered.
 */
#include <gtest/gtest.h>

#include <cstring>

#include <regex>
#include <string>

#include "../../devenv/adfuente_int.h"
#include "../../devenv/adnomlis_int.h"
#include "adfuente.h"
#include "captura.h"
#include "entorno_prueba.h"
#include "ravostr.h"
#include "rutas_prueba.h"

namespace {

// Makes a text printable and comparable: building a std::string from a null pointer is undefined,
// so null becomes "(NULL)". It frees nothing, which suits names that stay with the function that
// returned them.
std::string s(const char* t)
{
    return t != nullptr ? t : "(NULL)";
}

// The counterpart of s() for texts that the caller has to destroy. The pointer comes by value, so
// the caller's own variable keeps the old address afterwards and must not be used again.
std::string toma8(char* t)
{
    std::string r = s(t);
    ravostr_destruye(&t);
    return r;
}

const char* kGenerados[] = {"_generado"};

TEST(AdFuenteNombres, EveryDirectoryHasItsNameInThreeFormsAndResolvesBack)
{
    // Stops the test if the table has changed size, because the loop below and the fixed numbers
    // in the other tests are written for 21 entries.
    ASSERT_EQ(adfuente_num_dirs_fuentes(), 21u);
    CapturaInformes captura;
    for (u32 d = 0; d < 21; ++d) {
        SCOPED_TRACE(d);
        const std::string nombre = s(adfuente_nom_dir_base(d));
        EXPECT_EQ(adfuente_dir_fuente(d), d);
        EXPECT_EQ(a_utf8(adfuente_nom_dir_base_u(d)), nombre);
        EXPECT_EQ(s(adfuente_path_base_sin_unidad(d)), "\\" + nombre);
        // Names are matched by their end, so a name that ends like another one could resolve to
        // the wrong entry. The round trip shows that each of the 21 gives its own number back.
        EXPECT_EQ(adfuente_dir_fuente_de_nom_dir_base(nombre.c_str()), d);
        const std::u16string u = adfuente_nom_dir_base_u(d);
        EXPECT_EQ(adfuente_dir_fuente_de_nom_dir_base_u(u.c_str()), d);
        // A value outside the table, so a call that leaves the output untouched is noticed.
        u32 n = 99;
        EXPECT_EQ(adfuente_es_dir_fuente(("w:\\trabajo\\" + nombre).c_str(), &n), CIERTO);
        EXPECT_EQ(n, d);
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
    // The fixed names and the generated twins.
    EXPECT_EQ(s(adfuente_nom_dir_base(14)), "autotest");
    EXPECT_EQ(s(adfuente_nom_dir_base(15)), "utilidades");
    EXPECT_EQ(s(adfuente_nom_dir_base(16)), "basura");
    EXPECT_EQ(s(adfuente_nom_dir_base(17)), "normativa");
    EXPECT_EQ(s(adfuente_nom_dir_base(18)), "faq");
    EXPECT_EQ(s(adfuente_nom_dir_base(8)), NOM_DIR_BASE_MIRKOLDA_NAVES_ANSI);
    // Pairs of a directory and its generated twin. The twin's name is the base name plus
    // "_generado": 1 is "bprecios", so 2 must be "bprecios_generado".
    const std::pair<u32, u32> gemelos[] = {{1, 2}, {19, 20}, {6, 9}, {7, 10}, {8, 11}};
    for (auto [base, generado] : gemelos)
        EXPECT_EQ(s(adfuente_nom_dir_base(generado)), s(adfuente_nom_dir_base(base)) + kGenerados[0]);
}

TEST(AdFuenteNombres, NamesResolveByTheirEnd)
{
    // What stands before the name does not matter, nor do the case or the kind of slash. Endings
    // in _gi and _gf, the generated siblings of the main tree, count as directory 0, while a
    // "_generado" twin keeps a number of its own.
    struct Caso {
        const char* nombre;
        u32 dir;
    } casos[] = {
        {"w:\\fuentes\\autotest", 14}, {"/home/x/AUTOTEST", 14}, {"proyecto_GF", 0}, {"w:\\algo_gi", 0},
        {"FAQ", 18},                   {"mifaq", 18},           // any longer name that ends in one
        {"w:\\bprecios_generado", 2},  {"bprecios_detalles_generado", 20},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CapturaInformes captura;
        EXPECT_EQ(adfuente_dir_fuente_de_nom_dir_base(c.nombre), c.dir);
        EXPECT_TRUE(captura.vacia());
    }
    CapturaInformes captura;
    u32 d = 0;
    // This function asks a question, so "no" is a normal answer: it raises no report and sets the
    // output to ADFUENTE_SIN_DIR. The two below are expected to find a directory and do report.
    EXPECT_EQ(adfuente_es_dir_fuente("w:\\otra\\cosa", &d), FALSO);
    EXPECT_EQ(d, ADFUENTE_SIN_DIR);
    EXPECT_TRUE(captura.vacia());
    EXPECT_EQ(adfuente_dir_fuente_de_nom_dir_base("w:\\otra\\cosa"), ADFUENTE_SIN_DIR);
    // "autotest" is in the text but not at its end, so it does not count.
    EXPECT_EQ(adfuente_dir_fuente_de_nom_dir_base_u(u"autotest\\x"), ADFUENTE_SIN_DIR);
    EXPECT_EQ(captura.cuenta(""), 2u);
    EXPECT_EQ(captura.informes()[0].etiqueta, "adfuente.c (TOLVANO2.DLL)");
}

TEST(AdFuenteNombres, GeneratedSiblingsOfTheMainTree)
{
    CapturaInformes captura;
    // Both outputs start with a text that is no valid answer, so each expected name must have been
    // written by the call.
    const char* gi = "x";
    const char* gf = "x";
    EXPECT_EQ(s(adfuente_noms_dir_base(0, &gi, &gf)), s(adfuente_nom_dir_base(0)));
    EXPECT_EQ(s(gi), "_gi");
    EXPECT_EQ(s(gf), "_gf");
    EXPECT_EQ(s(adfuente_nom_dir_base_generados_finales()), "_gf");
    const char16_t* giu = u"x";
    const char16_t* gfu = u"x";
    adfuente_noms_dir_base_u(0, &giu, &gfu);
    EXPECT_EQ(std::u16string(giu), u"_gi");
    EXPECT_EQ(std::u16string(gfu), u"_gf");
    adfuente_paths_base_sin_unidad(0, &gi, &gf);
    EXPECT_EQ(s(gi), "\\_gi");
    EXPECT_EQ(s(gf), "\\_gf");
    EXPECT_EQ(s(adfuente_paths_base_sin_unidad(14, &gi, &gf)), "\\autotest");
    // Only the main tree has generated siblings. For another directory the outputs are set to
    // null, not left with the values of the previous call.
    EXPECT_EQ(gi, nullptr);
    EXPECT_EQ(gf, nullptr);
    adfuente_noms_dir_base_u(5, &giu, &gfu);
    EXPECT_EQ(giu, nullptr);
    EXPECT_TRUE(captura.vacia());
    adfuente_noms_dir_base(0, nullptr, nullptr);
    // Just the first output is null here, which shows that each one is checked separately.
    adfuente_paths_base_sin_unidad(0, nullptr, &gf);
    EXPECT_TRUE(captura.contiene("(nom_generados_iniciales_out_opc) != NULL"));
    EXPECT_TRUE(captura.contiene("(nom_generados_finales_out_opc) != NULL"));
    EXPECT_TRUE(captura.contiene("(path_base_generados_iniciales_out_opc) != NULL"));
}

TEST(AdFuenteNombres, NumbersOutsideTheTableAreReported)
{
    CapturaInformes captura;
    // 21 is the first number past the table. The function returning a number answers
    // ADFUENTE_SIN_DIR and those returning texts answer null, with one report per call.
    EXPECT_EQ(adfuente_dir_fuente(21), ADFUENTE_SIN_DIR);
    EXPECT_EQ(adfuente_nom_dir_base(21), nullptr);
    // Larger than a signed 32-bit integer can hold: a signed comparison would see a negative
    // number and let it through as below 21.
    EXPECT_EQ(adfuente_nom_dir_base_u(4000000000u), nullptr);
    EXPECT_EQ(adfuente_path_base_sin_unidad(99), nullptr);
    EXPECT_EQ(captura.cuenta(), 4u);
    for (const auto& i : captura.informes())
        EXPECT_EQ(i.tipo, RVASSERT_DEFAULT);
}

TEST(AdFuenteSSafe, SourceSafeNames)
{
    // SourceSafe names are separate from the directory names: the main tree is "MS-DOS" there, and
    // 18 is "FAQ" where the directory is "faq". The way back again looks only at the end of the
    // path.
    struct Caso {
        u32 dir;
        const char* nombre;
    } casos[] = {{0, "MS-DOS"}, {18, "FAQ"}, {14, "autotest"}, {1, "bprecios"}, {19, "bprecios_detalles"}};
    for (const Caso& c : casos) {
        EXPECT_EQ(s(adfuente_nom_dir_ssafe(c.dir)), c.nombre);
        u32 d = 99;
        EXPECT_EQ(adfuente_dir_fuente_de_nom_dir_ssafe((std::string("$/proyectos/") + c.nombre).c_str(), &d), CIERTO);
        EXPECT_EQ(d, c.dir);
    }
    CapturaInformes captura;
    // The five generated twins have no SourceSafe name, and 21 lies outside the table; all six are
    // reported alike.
    for (u32 generado : {2u, 9u, 10u, 11u, 20u, 21u})
        EXPECT_EQ(adfuente_nom_dir_ssafe(generado), nullptr) << generado;
    EXPECT_EQ(captura.cuenta(), 6u);
    u32 d = 0;
    EXPECT_EQ(adfuente_dir_fuente_de_nom_dir_ssafe("$/nada", &d), FALSO);
    EXPECT_EQ(d, ADFUENTE_SIN_DIR);
    EXPECT_EQ(adfuente_dir_fuente_de_nom_dir_ssafe("$/ms-dos", nullptr), FALSO);
    EXPECT_TRUE(captura.contiene("(dir_fuente) != NULL"));
}

TEST(AdFuenteDecisiones, KeptInSourceSafeAndUpdatedForEverybody)
{
    // Goes one past the table on purpose, since 21 is still a valid number for the question about
    // updating for everybody.
    for (u32 d = 0; d <= 21; ++d) {
        CapturaInformes captura;
        // The generated twins are not kept, and neither is 18, although it does have a SourceSafe
        // name.
        const bool no_guardado = d == 2 || d == 9 || d == 10 || d == 11 || d == 18 || d == 20 || d == 21;
        EXPECT_EQ(adfuente_se_guarda_en_ssafe(d), no_guardado ? FALSO : CIERTO) << d;
        EXPECT_EQ(adfuente_es_dir_fuente_a_actualizar_todos(d), (d >= 14 && d <= 16) ? CIERTO : FALSO) << d;
        EXPECT_EQ(captura.cuenta(), d == 21 ? 1u : 0u) << d;  // 21 is beyond the SourceSafe question only
    }
    CapturaInformes captura;
    EXPECT_EQ(adfuente_es_dir_fuente_a_actualizar_todos(22), FALSO);
    EXPECT_EQ(captura.cuenta(), 1u);
}

TEST(AdFuenteDecisiones, UpdateAndGenerateByDirectoryGroup)
{
    // Which flag answers for each directory: 'A'..'D', or the fixed answer '1' / '0'.
    const char* actualizar = "ABBCAAAAAAAAAA111B1BB1";
    // One character per directory, read by position: directory 4 has 'C', so it follows the third
    // flag, and 18 has '0', so it is not generated whatever the flags say. This string ends at 20,
    // while the one for updating reaches 21.
    const char* generar = "ABBBCCDDDDDDCC111B0BB";
    for (u32 d = 0; d <= 21; ++d) {
        SCOPED_TRACE(d);
        for (int flag = 0; flag < 4; ++flag) {
            // Exactly one flag set: the answer tells which one the directory follows.
            const bool_t f[4] = {flag == 0 ? CIERTO : FALSO, flag == 1 ? CIERTO : FALSO, flag == 2 ? CIERTO : FALSO,
                                 flag == 3 ? CIERTO : FALSO};
            const char a = actualizar[d];
            // With 'C', the difference 'C' - 'A' is 2, so the expected answer is CIERTO only in
            // the pass that sets flag 2. A '1' expects CIERTO in all passes.
            const bool_t esperado_act = a == '1' ? CIERTO : (a - 'A' == flag ? CIERTO : FALSO);
            // Updating takes three flags and generating four, so the last pass is for generating
            // only.
            if (flag < 3) {
                EXPECT_EQ(adfuente_se_debe_actualizar(d, nullptr, nullptr, f[0], f[1], f[2]), esperado_act);
            }
            if (d <= 20) {
                const char g = generar[d];
                const bool_t esperado_gen = g == '1' ? CIERTO : g == '0' ? FALSO : (g - 'A' == flag ? CIERTO : FALSO);
                EXPECT_EQ(adfuente_se_debe_generar(d, "proyecto", "f.cpp", f[0], f[1], f[2], f[3]), esperado_gen);
            }
        }
    }
    CapturaInformes captura;
    // The first number beyond each range: 22 for updating and 21 for generating. With every flag
    // set, FALSO can only come from the range check.
    EXPECT_EQ(adfuente_se_debe_actualizar(22, nullptr, nullptr, CIERTO, CIERTO, CIERTO), FALSO);
    EXPECT_EQ(adfuente_se_debe_generar(21, "p", "f", CIERTO, CIERTO, CIERTO, CIERTO), FALSO);
    EXPECT_EQ(captura.cuenta(), 2u);
}

TEST(AdFuenteDecisiones, ResourceFilesAreClassifiedByTheListTable)
{
    // In the RECURSOS project the file decides which of the four flags answers. Names come from
    // the list table by number or are written out in either case, to show that case is ignored.
    // "ningun.lis" is expected to follow 'A', the flag that the other projects of directory 0 use.
    struct Caso {
        const char* fichero;
        char respuesta;
    } casos[] = {
        {adnomlis_nombre_fichero_lista(62), 'A'}, {adnomlis_nombre_fichero_lista(111), 'A'},
        {"CLIENTES.LIS", 'A'},                     {adnomlis_nombre_fichero_lista(45), 'B'},
        {adnomlis_nombre_fichero_lista(0), 'B'},   {adnomlis_nombre_fichero_lista(114), 'B'},
        {"certific.lis", 'B'},                     {adnomlis_nombre_fichero_lista(4), 'C'},
        {adnomlis_nombre_fichero_lista(41), 'C'},  {"EHE13.VAL", 'C'},
        {"MIRKOLDA.LIS", 'D'},                     {adnomlis_nombre_fichero_lista(100), 'A'},
        {"ningun.lis", 'A'},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fichero);
        for (int flag = 0; flag < 4; ++flag) {
            // Exactly one flag is set in each pass, so the passes together show that the file
            // follows its own flag and none of the other three.
            const bool_t r = adfuente_se_debe_generar(0, "RECURSOS", c.fichero, flag == 0, flag == 1, flag == 2,
                                                      flag == 3);
            EXPECT_EQ(r, c.respuesta - 'A' == flag ? CIERTO : FALSO);
        }
    }
    // Another project of the main tree does not look at the file.
    EXPECT_EQ(adfuente_se_debe_generar(0, "otro", "mirkolda.lis", CIERTO, FALSO, FALSO, FALSO), CIERTO);
}

TEST(AdFuenteDecisiones, MissingProjectOrFileIsReportedOnlyWhereItIsRead)
{
    // The project matters only in directory 0, and the file only if that project is "recursos". A
    // null there is reported once and the first flag answers. Directory 1 gives FALSO without a
    // report because it follows the second flag, and 14 is CIERTO regardless.
    struct Caso {
        u32 dir;
        const char* proyecto;
        const char* fichero;
        bool_t esperado;
        const char* informe;  // nullptr: none
    } casos[] = {
        {0, nullptr, "mirkolda.lis", CIERTO, "(proyecto) != NULL"},
        {0, "recursos", nullptr, CIERTO, "(fichero) != NULL"},
        {0, "otro", nullptr, CIERTO, nullptr},
        {1, nullptr, nullptr, FALSO, nullptr},
        {14, nullptr, nullptr, CIERTO, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.dir);
        CapturaInformes captura;
        EXPECT_EQ(adfuente_se_debe_generar(c.dir, c.proyecto, c.fichero, CIERTO, FALSO, FALSO, FALSO), c.esperado);
        if (c.informe == nullptr) {
            EXPECT_TRUE(captura.vacia()) << captura.resumen();
        } else {
            EXPECT_EQ(captura.cuenta(), 1u) << captura.resumen();
            EXPECT_TRUE(captura.contiene(c.informe));
        }
    }
    CapturaInformes captura;
    // Updating never needs the project or the file, so nulls pass without a report even for
    // directory 0.
    EXPECT_EQ(adfuente_se_debe_actualizar(0, nullptr, nullptr, CIERTO, FALSO, FALSO), CIERTO);
    EXPECT_TRUE(captura.vacia());
}

// The callbacks are plain function pointers with no room for context, so they log their calls
// here. The log must be cleared before each case, or the calls of the previous one would be
// compared too.
std::string g_llamadas;
bool_t generado_si(const char* f) { g_llamadas += std::string("g:") + f + ";"; return CIERTO; }
bool_t generado_no(const char* f) { g_llamadas += std::string("g:") + f + ";"; return FALSO; }
// Answers 7, a non-zero value that is not CIERTO. As the test expects exactly CIERTO, the function
// has to turn any true answer into it and not pass the callback's value on.
bool_t fuente_si(const char* f) { g_llamadas += std::string("f:") + f + ";"; return 7; }
bool_t fuente_no(const char* f) { g_llamadas += std::string("f:") + f + ";"; return FALSO; }

TEST(AdFuenteDecisiones, GeneratedSourceAsksBothCallbacksInOrder)
{
    struct Caso {
        fncptr_adgenera_es_fichero_generado_t g;
        fncptr_proy_es_fichero_fuente_t f;
        bool_t esperado;
        const char* llamadas;
    } casos[] = {{generado_si, fuente_si, CIERTO, "g:a.c;f:a.c;"},
                 {generado_si, fuente_no, FALSO, "g:a.c;f:a.c;"},
                 {generado_no, fuente_si, FALSO, "g:a.c;"}};
    for (const Caso& c : casos) {
        g_llamadas.clear();
        EXPECT_EQ(adfuente_es_fuente_generado_gi_gf("a.c", c.g, c.f), c.esperado);
        EXPECT_EQ(g_llamadas, c.llamadas);
    }
    CapturaInformes captura;
    // A missing callback is reported by name and the answer is FALSO, whichever of the two it is.
    EXPECT_EQ(adfuente_es_fuente_generado_gi_gf("a.c", nullptr, fuente_si), FALSO);
    EXPECT_EQ(adfuente_es_fuente_generado_gi_gf("a.c", generado_si, nullptr), FALSO);
    EXPECT_TRUE(captura.contiene("(fncptr_adgenera_es_fichero_generado) != NULL"));
    EXPECT_TRUE(captura.contiene("(fncptr_proy_es_fichero_fuente) != NULL"));
}

TEST(AdFuenteMirkolda, PrefixFamilies)
{
    // The first letters of the file name choose the family, in any case: 6 or 7. A file with no
    // known prefix falls back to 8 and is reported, so the fallback is not mistaken for a match.
    struct Caso {
        const char* fichero;
        u32 familia;
        bool generado;
    } casos[] = {{"eam_vigas.c", 6, true}, {"GAS_red.cpp", 6, true}, {"EHZ.h", 6, true},
                 {"efi01.c", 7, true},     {"FIX_algo.c", 7, true},  {"otro.c", 8, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fichero);
        CapturaInformes captura;
        EXPECT_EQ(adfuente_dir_fuente_para_generacion_mirkolda(ADFUENTE_FUENTES, c.fichero), c.familia);
        EXPECT_EQ(captura.cuenta(), c.generado ? 0u : 1u);
        EXPECT_EQ(adfuente_es_fichero_generado_mirkolda(0, c.fichero), c.generado ? CIERTO : FALSO);
        // The same names are not generated files when they are looked for in directory 6: the
        // question holds only for the main tree, directory 0.
        EXPECT_EQ(adfuente_es_fichero_generado_mirkolda(6, c.fichero), FALSO);
    }
    CapturaInformes captura;
    adfuente_dir_fuente_para_generacion_mirkolda(6, "eam.c");
    EXPECT_TRUE(captura.contiene("dir_fuente_generado == ADFUENTE_FUENTES"));
    EXPECT_EQ(adfuente_dir_fuente_generado_mirkolda(), ADFUENTE_FUENTES);
}

TEST(AdFuenteMirkolda, ProjectsOfTheLocalTexts)
{
    for (u32 d = 6; d <= 8; ++d) {
        const std::string nombre = s(adfuente_proyecto_generado_textos_mirkolda(d));
        EXPECT_EQ(nombre, s(adfuente_nom_dir_base(d)));
        std::string mayusculas = nombre;
        // The cast to unsigned char is needed because std::toupper is undefined for negative
        // values, which a plain char can hold.
        for (char& c : mayusculas)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(adfuente_dir_fuente_para_generacion_textos_mirkolda(mayusculas.c_str()), d);
    }
    CapturaInformes captura;
    // An unknown project is reported and still answered with 8, the last of the three families.
    EXPECT_EQ(adfuente_dir_fuente_para_generacion_textos_mirkolda("otro"), 8u);
    EXPECT_TRUE(captura.contiene(
        "cad_cadenas_iguales_may_o_min(proyecto_generado, NOM_DIR_BASE_MIRKOLDA_NAVES_ANSI) == CIERTO"));
    // 5 lies just below the families 6 to 8, so there is no project name to return.
    EXPECT_EQ(adfuente_proyecto_generado_textos_mirkolda(5), nullptr);
    EXPECT_EQ(adfuente_es_ext_de_textos_locales_mirkolda_generado("w:\\f\\eam.DXI"), CIERTO);
    EXPECT_EQ(adfuente_es_ext_de_textos_locales_mirkolda_generado("eam.msg"), FALSO);
}

TEST(AdFuenteMirkolda, LocalTextsGoToTheMainTreeAndBack)
{
    CapturaInformes captura;
    u32 dir = 99;
    char* proyecto = nullptr;
    char* fichero = nullptr;
    // From source to generated: the directory becomes the main tree, the project is the name of
    // directory 7 whatever project was passed, and the file keeps its path and name while "msg"
    // turns into "dxi".
    adfuente_fichero_generado_textos_locales_mirkolda(7, "no usado", "w:\\filkolda\\efi_textos.msg", &dir, &proyecto,
                                                      &fichero);
    EXPECT_EQ(dir, ADFUENTE_FUENTES);
    EXPECT_EQ(toma8(proyecto), s(adfuente_nom_dir_base(7)));
    EXPECT_EQ(toma8(fichero), "w:\\filkolda\\efi_textos.dxi");
    EXPECT_TRUE(captura.vacia()) << captura.resumen();

    struct Caso {
        const char* fichero;
        // The project is the first three letters in lower case, with some prefixes replaced: "FIP"
        // gives "fix", and "edg" and "EDV" both give "edx". A name shorter than that is taken
        // whole, so "ab.dxi" gives "ab" and not a piece of the extension.
        const char* prefijo;
    } casos[] = {{"FIPmensajes.dxi", "fix"}, {"edg_x.dxi", "edx"}, {"EDVabc.dxi", "edx"},
                 {"abcdef.dxi", "abc"},      {"ab.dxi", "ab"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fichero);
        adfuente_fichero_para_generacion_textos_locales_mirkolda(ADFUENTE_FUENTES, "MIRKOLDA", c.fichero, &dir,
                                                                 &proyecto, &fichero);
        // The directory is 6 for all of these, also for "fix", which the prefix families above
        // place in 7.
        EXPECT_EQ(dir, 6u);
        EXPECT_EQ(toma8(proyecto), c.prefijo);
        std::string esperado = c.fichero;
        // Both extensions have three letters, so the expected name swaps the last three characters
        // and keeps the case of the rest.
        esperado.replace(esperado.size() - 3, 3, "msg");
        EXPECT_EQ(toma8(fichero), esperado);
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();

    // Wrong extensions and directories are reported; the answer is still made.
    adfuente_fichero_generado_textos_locales_mirkolda(6, "p", "eam.txt", &dir, &proyecto, &fichero);
    EXPECT_TRUE(captura.contiene("nomsfich_misma_extension(ext, \"msg\") == CIERTO"));
    EXPECT_EQ(toma8(fichero), "eam.dxi");
    toma8(proyecto);
    // Two faults at once, the extension and the directory number, and each gets its own report.
    // Project and file are still produced, so both have to be destroyed below.
    adfuente_fichero_para_generacion_textos_locales_mirkolda(3, "mirkolda", "eam.msg", &dir, &proyecto, &fichero);
    EXPECT_TRUE(captura.contiene("nomsfich_misma_extension(ext, \"dxi\") == CIERTO"));
    EXPECT_TRUE(captura.contiene("dir_fuente_generado == ADFUENTE_FUENTES"));
    toma8(proyecto);
    toma8(fichero);
    captura.limpia();
    // toma8() destroyed the text but this variable still holds its address. It is set to null so
    // the last check can tell that the call did not write to it.
    proyecto = nullptr;
    adfuente_fichero_generado_textos_locales_mirkolda(6, "p", "eam.msg", nullptr, nullptr, nullptr);
    // Only the project output is given. The other two are reported as missing, and the project
    // stays null: nothing is handed out that the caller would have to destroy.
    adfuente_fichero_para_generacion_textos_locales_mirkolda(0, "mirkolda", "eam.dxi", nullptr, &proyecto, nullptr);
    for (const char* c : {"(dir_fuente_generado) != NULL", "(proyecto_generado) != NULL", "(fichero_generado) != NULL",
                          "(dir_fuente_para_generacion) != NULL", "(fichero_para_generacion) != NULL"})
        EXPECT_TRUE(captura.contiene(c)) << c;
    EXPECT_EQ(proyecto, nullptr);
}

TEST(AdFuenteUtilidades, TranslationAndUtilityNames)
{
    EXPECT_EQ(s(adfuente_nom_dir_traducciones_por_defecto()), "trad_defecto");
    EXPECT_EQ(std::u16string(adfuente_nom_dir_traducciones_por_defecto_u()), u"trad_defecto");
    EXPECT_EQ(s(adfuente_nom_dir_traducciones_por_defecto_reales()), "trad_defecto_reales");
    EXPECT_EQ(std::u16string(adfuente_nom_dir_traducciones_por_defecto_reales_u()), u"trad_defecto_reales");
    EXPECT_EQ(s(adfuente_ext_fichero_traducciones_por_defecto()), "trad_defecto");
    EXPECT_EQ(std::u16string(adfuente_ext_fichero_traducciones_por_defecto_u()), u"trad_defecto");
    EXPECT_EQ(s(adfuente_extension_ficheros_a_traducir()), "a_traducir");
    EXPECT_EQ(s(adfuente_extension_ficheros_traduccion()), "traduccion");
    EXPECT_EQ(std::u16string(adfuente_extension_ficheros_traduccion_u()), u"traduccion");
    EXPECT_EQ(s(adfuente_extension_ficheros_pto_traduccion()), ".traduccion");
    EXPECT_EQ(s(adfuente_nombre_directorio_ficheros_utilidades()), "compiler");
    EXPECT_EQ(std::u16string(adfuente_nombre_directorio_ficheros_utilidades_u()), u"compiler");
    // The names above are read in place, but a path is built for each call and belongs to the
    // caller, hence toma8().
    EXPECT_EQ(toma8(adfuente_ruta_fichero_utilidades("mk.exe")), "w:\\compiler\\mk.exe");
    EXPECT_EQ(toma(adfuente_ruta_fichero_utilidades_u(u"mk.exe")), u"w:\\compiler\\mk.exe");
    EXPECT_EQ(toma8(adfuente_ruta_fichero_utilidades_sin_unidad("mk.exe")), "\\compiler\\mk.exe");
}

TEST(AdFuenteUtilidades, TheTreeDriveIsReadOnceFromTheBuildNetwork)
{
    EntornoPrueba entorno;
    entorno.pon("SUBRED", "DESARROLLO");
    entorno.pon("SUBRED_PATH_BASE_UNIDAD_LOCAL", "x:");
    // The drive is remembered after its first use. Without forgetting it here, a drive read by an
    // earlier test would be used in place of "x:".
    adfuente_pruebas_olvida_unidad();
    EXPECT_EQ(toma8(adfuente_ruta_fichero_utilidad_fuentes("mk.exe")), "x:\\compiler\\mk.exe");
    entorno.pon("SUBRED_PATH_BASE_UNIDAD_LOCAL", "y:");  // not seen any more
    // Still x:, and through the UTF-16 function this time: both variants share the one remembered
    // drive.
    EXPECT_EQ(toma(adfuente_ruta_fichero_utilidad_fuentes_u(u"mk.exe")), u"x:\\compiler\\mk.exe");
    adfuente_pruebas_olvida_unidad();
    entorno.pon("SUBRED", "VCALLE_FIRMA");
    EXPECT_EQ(toma(adfuente_ruta_fichero_utilidad_fuentes_u(u"mk.exe")), u"d:\\compiler\\mk.exe");
    // Forgets the drive of this test's network, so later tests do not inherit "d:".
    adfuente_pruebas_olvida_unidad();
    CapturaInformes captura;
    EXPECT_EQ(adfuente_ruta_fichero_utilidad_fuentes(nullptr), nullptr);
    EXPECT_EQ(adfuente_ruta_fichero_utilidades_u(nullptr), nullptr);
    EXPECT_EQ(captura.cuenta("(fichero) != NULL"), 2u);
}

TEST(AdFuenteUtilidades, AUtilityNameNeverLeavesTheUtilitiesDirectory)
{
    // A step below the directory is still inside it.
    EXPECT_EQ(toma8(adfuente_ruta_fichero_utilidades("bin\\mk.exe")), "w:\\compiler\\bin\\mk.exe");
    // Each name would step out of the directory or start somewhere else: a step up at the start,
    // in the middle or at the end, a root with either slash, and a drive letter. "a/.." is refused
    // too, though it only leads back to the directory itself.
    for (const char* malo : {"..\\mk.exe", "bin\\..\\..\\mk.exe", "a/..", "\\mk.exe", "/etc/mk", "c:mk.exe"}) {
        SCOPED_TRACE(malo);
        CapturaInformes captura;
        // Widens character by character, which is correct because these names are plain ASCII.
        const std::u16string malo_u(malo, malo + std::strlen(malo));
        EXPECT_EQ(adfuente_ruta_fichero_utilidad_fuentes(malo), nullptr);
        EXPECT_EQ(adfuente_ruta_fichero_utilidad_fuentes_u(malo_u.c_str()), nullptr);
        EXPECT_EQ(adfuente_ruta_fichero_utilidades(malo), nullptr);
        EXPECT_EQ(adfuente_ruta_fichero_utilidades_u(malo_u.c_str()), nullptr);
        EXPECT_EQ(adfuente_ruta_fichero_utilidades_sin_unidad(malo), nullptr);
        // One report from each of the five functions called above, so none of them skips the
        // check.
        EXPECT_EQ(captura.cuenta("ruta dentro del directorio de utilidades"), 5u);
    }
}

TEST(AdFuenteUtilidades, DateStampedNames)
{
    // Eight digits, an underscore and six digits. The value depends on the clock, so the tests
    // compare the form and not the text.
    const std::string fecha = "[0-9]{8}_[0-9]{6}";
    CapturaInformes captura;  // every argument is optional: NULL is absent
    // The dot of an extension is optional in the input and appears once in the result. A blank
    // name or extension counts as absent together with its separator, so "  " with "txt" gives
    // just the date and ".txt". A missing or empty separator becomes "_".
    struct Caso {
        std::u16string nombre;
        std::string forma;
    } casos[] = {
        {toma(adfuente_nomfich_fecha_actual(u"log")), fecha + "\\.log"},
        {toma(adfuente_nomfich_fecha_actual(u".log")), fecha + "\\.log"},
        {toma(adfuente_nomfich_fecha_actual(nullptr)), fecha},
        {toma(adfuente_nomfich_con_sufijo_fecha_actual(u"informe", u"txt")), "informe_" + fecha + "\\.txt"},
        {toma(adfuente_nomfich_con_sufijo_fecha_actual(u"  ", u"txt")), fecha + "\\.txt"},
        {toma(adfuente_nomfich_con_prefijo_fecha_actual(u"informe", u" ")), fecha + "_informe"},
        {toma(adfuente_nomfich_con_sufijo_fecha_actual_sep(u"-", u"informe", u".txt")), "informe-" + fecha + "\\.txt"},
        {toma(adfuente_nomfich_con_sufijo_fecha_actual_sep(u"", u"informe", u"txt")), "informe_" + fecha + "\\.txt"},
        {toma(adfuente_nomfich_con_prefijo_fecha_actual(nullptr, nullptr)), fecha},
        {toma(adfuente_nomfich_con_sufijo_fecha_actual_sep(nullptr, u"informe", nullptr)), "informe_" + fecha},
    };
    // regex_match must cover the whole name, so a leftover separator or a trailing dot makes the
    // case fail.
    for (const Caso& c : casos)
        EXPECT_TRUE(std::regex_match(a_utf8(c.nombre), std::regex(c.forma))) << a_utf8(c.nombre) << " ~ " << c.forma;
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

}  // namespace
