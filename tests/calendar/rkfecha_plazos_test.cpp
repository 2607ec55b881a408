// Deadlines and the date edit components by example: unit conversions, equal
// deadlines, duration texts, the deadline edit panel, the calendars bound to a
// date record or a time_t with their year check, and the time_t converters
// and number texts of the base layer they rest on.
#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "captura.h"
#include "conductor_prueba.h"
#include "ravomem.h"
#include "ravomsgs.h"
#include "ravostr.h"
#include "rkfecha.h"
#include "rvassert.h"
#include "tolvano.h"
#include "widgetry.h"

namespace {

constexpr const char* ETIQUETA = "rkfecha.c (TOLVANO2.DLL)";

// Takes a new UTF-16 string of the library and frees it.
std::u16string toma(char16_t* s)
{
    std::u16string r = s != nullptr ? s : u"(null)";
    // Freed only after its text was copied into r, so the expectations can compare the result
    // without owning library memory.
    widestr_nousar_destruye(&s, "test", __LINE__);
    return r;
}

// Counts only the impossible-value reports that carry the tag of the date module. Reports of
// another type or tag are left out, so a test that must exclude those too also checks the total of
// the capture.
size_t informes_imposibles(const CapturaInformes& c)
{
    size_t n = 0;
    for (const InformeCapturado& i : c.informes())
        n += i.tipo == RVASSERT_DEFAULT && i.etiqueta == ETIQUETA ? 1 : 0;
    return n;
}

// Sets the message language for one scope. The old language is read in the initializer, before the
// body changes it, and the destructor puts it back even when an ASSERT leaves the test early, so
// later tests don't inherit the change.
class Idioma {
public:
    explicit Idioma(u32 idioma) : anterior_(ravomsgs_idioma()) { ravomsgs_pon_idioma(idioma); }
    ~Idioma() { ravomsgs_pon_idioma(anterior_); }

private:
    u32 anterior_;
};

// The child of the panel at that grid cell (a border position is its row), or NULL.
comp_t* en_celda(const panel_t* panel, u32 fila, u32 columna)
{
    for (u32 i = 0; i < panel_numComponentes(panel); ++i) {
        comp_t* c = panel_getComponente(panel, i);
        u32 f = 0, k = 0;
        // The result of comp_getCelda has to be tested as well: f and k start at 0, so a child
        // without a cell would otherwise pass for the one at cell 0, 0.
        if (comp_getCelda(c, &f, &k) == CIERTO && f == fila && k == columna)
            return c;
    }
    return nullptr;
}

// ---- Deadline arithmetic ----

TEST(PlazoEnMeses, ConvierteYNoBajaDeUnMes)
{
    struct Caso {
        u32 plazo, unidad;
        double meses;
    };
    // Days count 30 to a month and weeks 4 to a month: 45 days give 1.5 and 10 weeks give 2.5, not
    // 70 / 30. Anything under a month is raised to 1, as with 10 days (0.33) or 3 weeks (0.75).
    // The last case needs the product in double, because 4294967295 * 12 does not fit in 32 bits.
    const Caso casos[] = {
        {0, RKFECHA_PLAZO_DIAS, 1.0},   {10, RKFECHA_PLAZO_DIAS, 1.0},   {45, RKFECHA_PLAZO_DIAS, 1.5},
        {90, RKFECHA_PLAZO_DIAS, 3.0},  {3, RKFECHA_PLAZO_SEMANAS, 1.0}, {10, RKFECHA_PLAZO_SEMANAS, 2.5},
        {1, RKFECHA_PLAZO_MESES, 1.0},  {0, RKFECHA_PLAZO_MESES, 1.0},   {7, RKFECHA_PLAZO_MESES, 7.0},
        {2, RKFECHA_PLAZO_ANYOS, 24.0}, {6, RKFECHA_PLAZO_ANYOS, 72.0},
        {4294967295u, RKFECHA_PLAZO_ANYOS, 4294967295.0 * 12},
    };
    CapturaInformes captura;
    for (const Caso& c : casos)
        EXPECT_DOUBLE_EQ(rkfecha_plazo_de_tiempo_en_meses(c.plazo, c.unidad), c.meses)
            << c.plazo << " in unit " << c.unidad;
    // A deadline of 0 is valid input: it is raised to one month without any report.
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

// Equality compares days, with 7 to a week, 30 to a month and 365 to a year. It is stricter than
// the conversion to months, where 4 weeks make exactly one month: here 28 days and 30 days differ.
TEST(PlazoIguales, CompararEnDiasExactos)
{
    struct Caso {
        u32 p1, u1, p2, u2;
        bool iguales;
    };
    const Caso casos[] = {
        {7, RKFECHA_PLAZO_DIAS, 1, RKFECHA_PLAZO_SEMANAS, true},
        {30, RKFECHA_PLAZO_DIAS, 1, RKFECHA_PLAZO_MESES, true},
        {365, RKFECHA_PLAZO_DIAS, 1, RKFECHA_PLAZO_ANYOS, true},
        {1, RKFECHA_PLAZO_MESES, 4, RKFECHA_PLAZO_SEMANAS, false},  // 30 days against 28
        {12, RKFECHA_PLAZO_MESES, 1, RKFECHA_PLAZO_ANYOS, false},   // 360 against 365
        {52, RKFECHA_PLAZO_SEMANAS, 1, RKFECHA_PLAZO_ANYOS, false}, // 364 against 365
        {0, RKFECHA_PLAZO_DIAS, 0, RKFECHA_PLAZO_ANYOS, true},
        {3, RKFECHA_PLAZO_SEMANAS, 3, RKFECHA_PLAZO_SEMANAS, true},
        {3, RKFECHA_PLAZO_SEMANAS, 20, RKFECHA_PLAZO_DIAS, false},
    };
    CapturaInformes captura;
    for (const Caso& c : casos) {
        EXPECT_EQ(rkfecha_plazo_de_tiempo_iguales(c.p1, c.u1, c.p2, c.u2), c.iguales ? CIERTO : FALSO)
            << c.p1 << "/" << c.u1 << " vs " << c.p2 << "/" << c.u2;
        // The same pair with its sides swapped must give the same answer.
        EXPECT_EQ(rkfecha_plazo_de_tiempo_iguales(c.p2, c.u2, c.p1, c.u1), c.iguales ? CIERTO : FALSO);
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

// Valid units run from 0 to 3. For any other, the conversion falls back to 1.0, the comparison
// answers FALSO and the text is NULL, with one report for each call.
TEST(PlazoUnidad, FueraDeRangoEsValorImposible)
{
    CapturaInformes captura;
    // 4 is the first value past the last unit. As days, 10 would also give 1.0, so the report
    // counted below is what shows that the unit was refused.
    EXPECT_DOUBLE_EQ(rkfecha_plazo_de_tiempo_en_meses(10, 4), 1.0);
    EXPECT_EQ(informes_imposibles(captura), 1u);
    captura.limpia();
    // Both deadlines are 0, which are equal in any valid units, so FALSO can only come from the
    // bad unit. It stands first in one call and second in the other, to cover both arguments.
    EXPECT_EQ(rkfecha_plazo_de_tiempo_iguales(0, 4294967295u, 0, RKFECHA_PLAZO_DIAS), FALSO);
    EXPECT_EQ(rkfecha_plazo_de_tiempo_iguales(0, RKFECHA_PLAZO_DIAS, 0, 7), FALSO);
    EXPECT_EQ(informes_imposibles(captura), 2u);
    captura.limpia();
    EXPECT_EQ(rkfecha_cadena_duracion_plazo_tiempo(1, 4), nullptr);
    EXPECT_EQ(rkfecha_cadena_duracion_plazo_tiempo(5, 99), nullptr);
    EXPECT_EQ(informes_imposibles(captura), 2u);
    // The total equals the number of impossible-value reports, so the two calls reported nothing
    // else.
    EXPECT_EQ(captura.cuenta(), 2u) << captura.resumen();
}

// ---- Duration texts ----

TEST(DuracionPlazo, SingularPluralYMiles)
{
    struct Caso {
        u32 plazo, unidad;
        const char16_t* espanol;
        const char16_t* ingles;
    };
    // Only exactly 1 takes the singular, and 0 takes the plural. The thousands separator is a
    // point in both languages, so 1500 days reads 1.500 in English too.
    const Caso casos[] = {
        {1, RKFECHA_PLAZO_DIAS, u"1 día", u"1 day"},
        {0, RKFECHA_PLAZO_DIAS, u"0 días", u"0 days"},
        {2, RKFECHA_PLAZO_SEMANAS, u"2 semanas", u"2 weeks"},
        {1, RKFECHA_PLAZO_SEMANAS, u"1 semana", u"1 week"},
        {1, RKFECHA_PLAZO_MESES, u"1 mes", u"1 month"},
        {18, RKFECHA_PLAZO_MESES, u"18 meses", u"18 months"},
        {1, RKFECHA_PLAZO_ANYOS, u"1 año", u"1 year"},
        {3, RKFECHA_PLAZO_ANYOS, u"3 años", u"3 years"},
        {1500, RKFECHA_PLAZO_DIAS, u"1.500 días", u"1.500 days"},
        {4294967295u, RKFECHA_PLAZO_DIAS, u"4.294.967.295 días", u"4.294.967.295 days"},
    };
    CapturaInformes captura;
    {
        // Each language has its own block, so the first is undone before the second is set and the
        // language from before the test returns at the end.
        Idioma espanol(RAVOMSGS_ESPANOL);
        for (const Caso& c : casos)
            EXPECT_EQ(toma(rkfecha_cadena_duracion_plazo_tiempo(c.plazo, c.unidad)), c.espanol);
    }
    {
        Idioma ingles(RAVOMSGS_INGLES);
        for (const Caso& c : casos)
            EXPECT_EQ(toma(rkfecha_cadena_duracion_plazo_tiempo(c.plazo, c.unidad)), c.ingles);
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(NumeroConMiles, GruposDeTres)
{
    struct Caso {
        u32 n;
        char16_t separador;
        const char16_t* texto;
    };
    // Groups are counted from the right: 999 has no separator and 1000 is the first number with
    // one. The largest 32-bit value has ten digits and so three separators. A separator of 0 means
    // none at all, not a zero character inside the text.
    const Caso casos[] = {
        {0, u'.', u"0"},          {7, u'.', u"7"},           {999, u'.', u"999"},
        {1000, u'.', u"1.000"},   {1500, u'.', u"1.500"},    {999999, u'.', u"999.999"},
        {1000000, u'.', u"1.000.000"}, {4294967295u, u'.', u"4.294.967.295"},
        {1234567, u',', u"1,234,567"}, {1234567, 0, u"1234567"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(toma(num_ulong_a_string_u(c.n, c.separador)), c.texto) << c.n;
}

// ---- time_t converters ----

struct Civil {
    // A date as people write it, with the full year and months from 1. The last two fields follow
    // struct tm instead: dia_semana counts from Sunday as 0 and dia_anyo from 1 January as 0.
    int anyo, mes, dia, hora, minuto, segundo, dia_semana, dia_anyo;
};

::testing::AssertionResult es_civil(const struct tm& t, const Civil& c)
{
    // struct tm counts years from 1900 and months from 0, hence the additions. tm_isdst must be 0
    // as well, so a converter that leaves the field unset fails here.
    if (t.tm_year + 1900 == c.anyo && t.tm_mon + 1 == c.mes && t.tm_mday == c.dia && t.tm_hour == c.hora &&
        t.tm_min == c.minuto && t.tm_sec == c.segundo && t.tm_wday == c.dia_semana && t.tm_yday == c.dia_anyo &&
        t.tm_isdst == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << t.tm_year + 1900 << "-" << t.tm_mon + 1 << "-" << t.tm_mday << " "
                                         << t.tm_hour << ":" << t.tm_min << ":" << t.tm_sec << " wday "
                                         << t.tm_wday << " yday " << t.tm_yday;
}

TEST(TimeT, ConvierteAFechaYVuelve)
{
    struct Caso {
        time_t t;
        Civil civil;
    };
    // Negative times must round down to the day before: -1 is the last second of 1969, with day of
    // the year 364. 29 February 2000 checks the leap year of a century divisible by 400, and its
    // day of the year is 31 + 28 = 59. The last case is the first day of the year 1, a Monday.
    const Caso casos[] = {
        {0, {1970, 1, 1, 0, 0, 0, 4, 0}},
        {-1, {1969, 12, 31, 23, 59, 59, 3, 364}},
        {951782400, {2000, 2, 29, 0, 0, 0, 2, 59}},
        {1709637330, {2024, 3, 5, 11, 15, 30, 2, 64}},
        {-86400LL * 365, {1969, 1, 1, 0, 0, 0, 3, 0}},
        {16725225600LL, {2500, 1, 1, 0, 0, 0, 5, 0}},
        {-62135596800LL, {1, 1, 1, 0, 0, 0, 1, 0}},
    };
    CapturaInformes captura;
    for (const Caso& c : casos) {
        struct tm t {};
        // A value the converter would not produce: es_civil expects 0, so it passes only if the
        // converter writes the field.
        t.tm_isdst = 5;
        rtm_convierte_timet_a_fecha(c.t, &t);
        EXPECT_TRUE(es_civil(t, c.civil)) << c.t;
        // The way back starts from the struct just filled, so each case also proves that no second
        // is lost in the round trip.
        EXPECT_EQ(rtm_convierte_fecha_a_time_t(&t), c.t);
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

// Samples from about 1843 to 2603 in steps of 3,209,108 seconds, which is 37 days, 3 hours, 25
// minutes and 8 seconds. As the step is not a whole number of days, the time of day moves along
// with the date, and both sides of 1970 are covered.
TEST(TimeT, CoincideConElCalendarioDeLaBibliotecaC)
{
    // gmtime_r reads a time_t without a zone, as the base layer does.
    for (time_t t = -4'000'000'000LL; t < 20'000'000'000LL; t += 86'399LL * 37 + 12'345) {
        struct tm nuestro {};
        struct tm c {};
        rtm_convierte_timet_a_fecha(t, &nuestro);
        ASSERT_NE(gmtime_r(&t, &c), nullptr);
        // ASSERT and not EXPECT: the loop runs thousands of times, and a broken converter should
        // stop at its first wrong time instead of flooding the output.
        ASSERT_TRUE(es_civil(nuestro, {c.tm_year + 1900, c.tm_mon + 1, c.tm_mday, c.tm_hour, c.tm_min, c.tm_sec,
                                       c.tm_wday, c.tm_yday}))
            << t;
        ASSERT_EQ(rtm_convierte_fecha_a_time_t(&nuestro), t);
    }
}

// The limits of time_t lie far beyond any year an int can hold, so no exact date is expected. Only
// the shape is checked: day and month within their ranges, and a year on the proper side of 1900.
TEST(TimeT, ExtremosYNulos)
{
    CapturaInformes captura;
    // Counts beyond any struct tm are held to a year tm_year can carry, without overflow.
    for (time_t t : {static_cast<time_t>(INT64_MAX), static_cast<time_t>(INT64_MIN)}) {
        struct tm r {};
        rtm_convierte_timet_a_fecha(t, &r);
        EXPECT_GE(r.tm_mday, 1);
        EXPECT_LE(r.tm_mday, 31);
        EXPECT_GE(r.tm_mon, 0);
        EXPECT_LE(r.tm_mon, 11);
        EXPECT_EQ(t > 0, r.tm_year > 0);
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
    rtm_convierte_timet_a_fecha(0, nullptr);
    // 0 is also the valid time of 1 January 1970, so the result alone cannot tell a NULL argument
    // from a real date; the report does.
    EXPECT_EQ(rtm_convierte_fecha_a_time_t(nullptr), 0);
    EXPECT_EQ(captura.cuenta("(tm) != NULL"), 2u) << captura.resumen();
}

// ---- The deadline edit panel ----

struct Rango {
    // The number an editor shows and the inclusive limits within which it accepts entries.
    u32 valor, minimo, maximo;
};

// Indexed by unit, from RKFECHA_PLAZO_DIAS as 0 to RKFECHA_PLAZO_ANYOS as 3. The order must match
// those values, because editor_de and the layer checks use the unit as the index.
constexpr const char* EDITORES[] = {"plazo_tiempo_dias", "plazo_tiempo_semanas", "plazo_tiempo_meses",
                                    "plazo_tiempo_anyos"};

// unidad must be 0 to 3, as it indexes EDITORES unchecked. The search goes by name from any
// enclosing panel, so it serves the border panel and the grid form alike. A missing component
// gives NULL, which tiene_rango turns into a failure message.
editulon_t* editor_de(panel_t* panel, u32 unidad)
{
    comp_t* c = panel_buscaComponente(panel, EDITORES[unidad]);
    return c != nullptr ? editulon_getEditULong(c) : nullptr;
}

::testing::AssertionResult tiene_rango(editulon_t* e, Rango r)
{
    if (e == nullptr)
        return ::testing::AssertionFailure() << "no editor";
    u32 minimo = 0, maximo = 0;
    editulon_getRango(e, &minimo, &maximo);
    // Value and limits are compared together, so a failure prints all three and shows whether the
    // number or its range is wrong.
    if (editulon_getNumero(e) == r.valor && minimo == r.minimo && maximo == r.maximo)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << editulon_getNumero(e) << " in " << minimo << ".." << maximo;
}

// Holds the deadline and its unit next to the panel that edits them. The panel is given the
// addresses of plazo and unidad and writes through them, so they are members: they outlive it, and
// TearDown destroys it before they go.
class PanelPlazo : public ::testing::Test {
protected:
    void TearDown() override { panel_destruye(&panel); }
    // Builds the panel from the current plazo and unidad, so a test that wants other values sets
    // them first. It also looks up the layered panel and the unit box, which the tests drive
    // directly.
    void crea(u32 minimo, u32 unidad_minimo, u32 maximo, u32 unidad_maximo)
    {
        panel = rkfecha_panel_edicion_plazo_de_tiempo(&plazo, &unidad, u"Plazo", minimo, unidad_minimo, maximo,
                                                      unidad_maximo);
        ASSERT_NE(panel, nullptr);
        valores = comp_comoPanel(panel_buscaComponente(panel, "plazo_tiempo_valores"));
        ASSERT_NE(valores, nullptr);
        comp_t* c = panel_buscaComponente(panel, "unidad_plazo_tiempo");
        ASSERT_NE(c, nullptr);
        // The panel and the box share the name; the box is inside the panel.
        caja = cajasel_getCajaSeleccion(panel_buscaComponente(comp_comoPanel(c), "unidad_plazo_tiempo"));
        ASSERT_NE(caja, nullptr);
    }
    // The default deadline, 10 days, is more than a week and less than a month, so the conversions
    // to the larger units have something to truncate or raise.
    u32 plazo = 10;
    u32 unidad = RKFECHA_PLAZO_DIAS;
    panel_t* panel = nullptr;
    panel_t* valores = nullptr;
    cajasel_t* caja = nullptr;
};

TEST_F(PanelPlazo, EstructuraNombresYDisposiciones)
{
    CapturaInformes captura;
    crea(1, RKFECHA_PLAZO_DIAS, 2, RKFECHA_PLAZO_ANYOS);
    EXPECT_STREQ(comp_getNombre(panel_comoComp(panel)), "plazo_tiempo");
    EXPECT_EQ(panel_tipoDisposicion(panel), DISPOSICION_BORDE);
    // The border layout reports a position as a row with column 0: the editors are at position 0
    // and the unit choice at position 3.
    EXPECT_EQ(en_celda(panel, 0, 0), panel_comoComp(valores));
    comp_t* unidad_panel = en_celda(panel, 3, 0);
    ASSERT_NE(unidad_panel, nullptr);
    EXPECT_STREQ(comp_getNombre(unidad_panel), "unidad_plazo_tiempo");
    EXPECT_EQ(panel_tipoDisposicion(comp_comoPanel(unidad_panel)), DISPOSICION_CAJA_HORIZONTAL);

    // The four editors lie on top of one another with one visible at a time. The layer number is
    // the unit, which is why the tests compare dispcapa_capaVisible with a unit directly.
    EXPECT_EQ(panel_tipoDisposicion(valores), DISPOSICION_EN_CAPAS);
    ASSERT_EQ(panel_numComponentes(valores), 4u);
    for (u32 u = 0; u < 4; ++u) {
        comp_t* c = panel_getComponente(valores, u);
        EXPECT_STREQ(comp_getNombre(c), EDITORES[u]);
        EXPECT_EQ(comp_tipo(c), COMP_EDIT_ULONG);
        EXPECT_EQ(std::u16string(editulon_getEtiqueta_u(editulon_getEditULong(c))), u"Plazo");
        EXPECT_NE(comp_getDato(c, "unsigned long *"), nullptr);
    }
    u16 h = 0, v = 0;
    panel_getAlineacion(valores, &h, &v);
    EXPECT_EQ(h, 4);
    EXPECT_EQ(v, 7);
    panel_getAlineacion(comp_comoPanel(unidad_panel), &h, &v);
    EXPECT_EQ(h, 6);
    EXPECT_EQ(v, 7);

    Idioma espanol(RAVOMSGS_ESPANOL);
    const char16_t* nombres[] = {u"días", u"semanas", u"meses", u"años"};
    ASSERT_EQ(cajasel_numOpciones(caja), 4u);
    for (u32 u = 0; u < 4; ++u) {
        // The value of an option equals its index and its unit, so choosing option u both sets the
        // unit to u and names the layer to show.
        EXPECT_EQ(cajasel_getValorOpcion(caja, u), u);
        EXPECT_EQ(std::u16string(cajasel_getEtiquetaOpcion_u(caja, u)), nombres[u]);
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST_F(PanelPlazo, ValoresConvertidosYAcotados)
{
    // 10 days, at least 1 day, at most 2 years.
    crea(1, RKFECHA_PLAZO_DIAS, 2, RKFECHA_PLAZO_ANYOS);
    // The limits are converted to each unit as well: 2 years become 730 days, 104 weeks and 24
    // months. The minimum of 1 day is a fraction of the larger units and is raised to 1 there,
    // since no editor goes below 1.
    EXPECT_TRUE(tiene_rango(editor_de(panel, 0), {10, 1, 730}));
    EXPECT_TRUE(tiene_rango(editor_de(panel, 1), {1, 1, 104}));  // 1.43 truncated
    EXPECT_TRUE(tiene_rango(editor_de(panel, 2), {1, 1, 24}));   // 0.33 raised to the minimum
    EXPECT_TRUE(tiene_rango(editor_de(panel, 3), {1, 1, 2}));
    EXPECT_EQ(dispcapa_capaVisible(valores), RKFECHA_PLAZO_DIAS);
    EXPECT_EQ(plazo, 10u);  // building writes nothing back
}

TEST_F(PanelPlazo, MinimoCeroYValorFueraDeLimites)
{
    // rangos is indexed by unit: days, weeks, months, years. Each entry holds the number first
    // shown and the limits of that editor.
    struct Caso {
        u32 plazo, unidad, minimo, unidad_minimo, maximo, unidad_maximo;
        Rango rangos[4];
    };
    // Each unit is converted by its own ratio and then truncated. In the third case 10 months give
    // 300 days but 40 weeks, at 4 weeks to a month, where 300 / 7 would give 42. In the second
    // case a minimum of 1 month gives 30 days and 4 weeks.
    const Caso casos[] = {
        // A minimum of 0 still gives every editor the lower bound 1.
        {0, RKFECHA_PLAZO_SEMANAS, 0, RKFECHA_PLAZO_DIAS, 1, RKFECHA_PLAZO_ANYOS,
         {{1, 1, 365}, {1, 1, 52}, {1, 1, 12}, {1, 1, 1}}},
        // Above the maximum: held to it, in every unit.
        {5, RKFECHA_PLAZO_ANYOS, 1, RKFECHA_PLAZO_MESES, 2, RKFECHA_PLAZO_ANYOS,
         {{730, 30, 730}, {104, 4, 104}, {24, 1, 24}, {2, 1, 2}}},
        // Below the minimum: raised to it; 10 months in years (0.83) is below the
        // raised minimum of 1, so the maximum is raised with it.
        {1, RKFECHA_PLAZO_DIAS, 2, RKFECHA_PLAZO_SEMANAS, 10, RKFECHA_PLAZO_MESES,
         {{14, 14, 300}, {2, 2, 40}, {1, 1, 10}, {1, 1, 1}}},
        // A maximum of 10 days leaves weeks, months and years the one value 1.
        {5, RKFECHA_PLAZO_DIAS, 1, RKFECHA_PLAZO_DIAS, 10, RKFECHA_PLAZO_DIAS,
         {{5, 1, 10}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}}},
        // Converted limits beyond 32 bits are held to the largest count.
        {3, RKFECHA_PLAZO_ANYOS, 1, RKFECHA_PLAZO_DIAS, 4294967295u, RKFECHA_PLAZO_ANYOS,
         {{1095, 1, 4294967295u}, {156, 1, 4294967295u}, {36, 1, 4294967295u}, {3, 1, 4294967295u}}},
    };
    CapturaInformes captura;
    for (const Caso& c : casos) {
        // The panel reads the deadline and unit while it is built, so both are set before crea.
        plazo = c.plazo;
        unidad = c.unidad;
        crea(c.minimo, c.unidad_minimo, c.maximo, c.unidad_maximo);
        for (u32 u = 0; u < 4; ++u)
            EXPECT_TRUE(tiene_rango(editor_de(panel, u), c.rangos[u])) << "deadline " << c.plazo << ", unit " << u;
        // Holding the value to its limits does not change the unit: the visible editor is still
        // the one of the unit that was passed in.
        EXPECT_EQ(dispcapa_capaVisible(valores), c.unidad);
        // Every editor takes the values of its range: none is left refusing every entry.
        for (u32 u = 0; u < 4; ++u) {
            // Both ends of the range are accepted, so the limits are inclusive. Entering a number
            // changes what the editor shows, so this runs after the first values were checked.
            EXPECT_EQ(editulon_introduce(editor_de(panel, u), c.rangos[u].minimo), CIERTO) << "unit " << u;
            EXPECT_EQ(editulon_introduce(editor_de(panel, u), c.rangos[u].maximo), CIERTO) << "unit " << u;
        }
        // Each case builds a new panel and crea overwrites the pointer, so the old one is
        // destroyed here while it can still be reached.
        panel_destruye(&panel);
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST_F(PanelPlazo, EditorEscribeSuUnidadYCajaCambiaDeCapa)
{
    crea(1, RKFECHA_PLAZO_DIAS, 2, RKFECHA_PLAZO_ANYOS);
    // Choosing weeks shows their editor, and the deadline becomes what it shows
    // (10 days as 1 week), so the deadline and its unit always agree.
    EXPECT_EQ(cajasel_selecciona(caja, RKFECHA_PLAZO_SEMANAS), CIERTO);
    EXPECT_EQ(unidad, RKFECHA_PLAZO_SEMANAS);
    EXPECT_EQ(dispcapa_capaVisible(valores), RKFECHA_PLAZO_SEMANAS);
    // The 10 days were converted when the panel was built, and 10 / 7 truncates to 1, so switching
    // to weeks changes the deadline as well as its unit.
    EXPECT_EQ(plazo, 1u);

    EXPECT_EQ(editulon_introduce(editor_de(panel, RKFECHA_PLAZO_SEMANAS), 3), CIERTO);
    EXPECT_EQ(plazo, 3u);
    // The limit of 2 years is 104 weeks. An entry beyond it is refused whole, not held to the
    // limit, and the deadline keeps its last accepted value.
    EXPECT_EQ(editulon_introduce(editor_de(panel, RKFECHA_PLAZO_SEMANAS), 105), FALSO);  // beyond 104
    EXPECT_EQ(plazo, 3u);

    EXPECT_EQ(cajasel_selecciona(caja, RKFECHA_PLAZO_ANYOS), CIERTO);
    EXPECT_EQ(dispcapa_capaVisible(valores), RKFECHA_PLAZO_ANYOS);
    // The years editor still holds the 1 it was built with. The 3 weeks typed before are not
    // converted into years.
    EXPECT_EQ(plazo, 1u);
    EXPECT_EQ(editulon_introduce(editor_de(panel, RKFECHA_PLAZO_ANYOS), 2), CIERTO);
    EXPECT_EQ(plazo, 2u);
    EXPECT_EQ(unidad, RKFECHA_PLAZO_ANYOS);

    // Back to weeks: the 3 typed there, not the 2 years.
    EXPECT_EQ(cajasel_selecciona(caja, RKFECHA_PLAZO_SEMANAS), CIERTO);
    // Each editor keeps its own number while hidden, and choosing its unit copies that number into
    // the deadline. Going back and forth therefore restores what was typed in each one.
    EXPECT_EQ(plazo, 3u);
    EXPECT_EQ(cajasel_selecciona(caja, RKFECHA_PLAZO_ANYOS), CIERTO);
    EXPECT_EQ(plazo, 2u);

    // A refused choice must leave the unit and the visible layer alone, as either one changing by
    // itself would break their agreement.
    EXPECT_EQ(cajasel_selecciona(caja, 4), FALSO);  // no such option
    EXPECT_EQ(unidad, RKFECHA_PLAZO_ANYOS);
    EXPECT_EQ(dispcapa_capaVisible(valores), RKFECHA_PLAZO_ANYOS);
}

// Through a dialog, as a caller uses it: days switched to weeks and accepted
// hand back the weeks the user saw, not the days in unit weeks.
TEST(PanelPlazoEnDialogo, CambiarDeUnidadYAceptar)
{
    CapturaInformes captura;
    u32 plazo = 10, unidad = RKFECHA_PLAZO_DIAS;
    panel_t* panel = rkfecha_panel_edicion_plazo_de_tiempo(&plazo, &unidad, u"Plazo", 1, RKFECHA_PLAZO_DIAS, 2,
                                                           RKFECHA_PLAZO_ANYOS);
    // The driver plays the user: the lambda gets the dialog once it is launched, picks weeks and
    // presses the accept button.
    ConductorPrueba conductor({[](dialogo_t* d) {
        // The unit panel and the box inside it share one name. The search in the dialog yields the
        // panel, and a second search within it yields the box.
        panel_t* panel_unidad = comp_comoPanel(dialogo_buscaComponente(d, "unidad_plazo_tiempo"));
        ASSERT_NE(panel_unidad, nullptr);
        cajasel_t* caja = cajasel_getCajaSeleccion(panel_buscaComponente(panel_unidad, "unidad_plazo_tiempo"));
        ASSERT_NE(caja, nullptr);
        EXPECT_EQ(cajasel_selecciona(caja, RKFECHA_PLAZO_SEMANAS), CIERTO);
        comp_lanzaAccion(dialogo_buscaComponente(d, "aceptar"));
    }});
    // 1 means that the dialog was accepted. The variables are read after that, as a caller would
    // do.
    EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("plazo", nullptr, u"Plazo", panel), 1);
    EXPECT_EQ(unidad, RKFECHA_PLAZO_SEMANAS);
    EXPECT_EQ(plazo, 1u);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(PanelPlazoGrid, DosCeldasVecinas)
{
    CapturaInformes captura;
    u32 plazo = 2, unidad = RKFECHA_PLAZO_MESES;
    // The function places two components in a grid the caller owns: the editors at the given cell
    // and the unit choice in the next column. For row 1, column 2 the grid therefore needs a
    // column 3.
    panel_t* grid = panel_creaConDisposicion("grid", dispgrid_crea(3, 4, FALSO));
    rkfecha_panel_set_en_grid_edicion_plazo_de_tiempo(grid, 1, 2, &plazo, &unidad, u"Plazo", 1, RKFECHA_PLAZO_DIAS,
                                                      1, RKFECHA_PLAZO_ANYOS);
    comp_t* valores = en_celda(grid, 1, 2);
    comp_t* unidades = en_celda(grid, 1, 3);
    ASSERT_NE(valores, nullptr);
    ASSERT_NE(unidades, nullptr);
    EXPECT_STREQ(comp_getNombre(valores), "plazo_tiempo_valores");
    EXPECT_STREQ(comp_getNombre(unidades), "unidad_plazo_tiempo");
    EXPECT_EQ(dispcapa_capaVisible(comp_comoPanel(valores)), RKFECHA_PLAZO_MESES);
    // 2 months are 60 days, well within the 1 to 365 that the limits of 1 day and 1 year allow.
    EXPECT_EQ(editulon_getNumero(editor_de(grid, RKFECHA_PLAZO_DIAS)), 60u);
    EXPECT_EQ(panel_buscaComponente(grid, "plazo_tiempo"), nullptr);  // no border panel in this form
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
    panel_destruye(&grid);
}

TEST(PanelPlazoErrores, VariablesNulasYUnidadImposible)
{
    CapturaInformes captura;
    u32 plazo = 10, unidad = RKFECHA_PLAZO_DIAS;
    EXPECT_EQ(rkfecha_panel_edicion_plazo_de_tiempo(&plazo, nullptr, u"", 1, 0, 2, 3), nullptr);
    EXPECT_EQ(captura.cuenta("(unidad_plazo_tiempo) != NULL"), 1u) << captura.resumen();
    captura.limpia();
    EXPECT_EQ(rkfecha_panel_edicion_plazo_de_tiempo(nullptr, &unidad, u"", 1, 0, 2, 3), nullptr);
    EXPECT_EQ(captura.cuenta("(plazo_tiempo) != NULL"), 1u) << captura.resumen();
    // Only the variable that is missing is reported. The total shows that the valid one caused no
    // report.
    EXPECT_EQ(captura.cuenta(), 1u);
    captura.limpia();

    panel_t* grid = panel_creaConDisposicion("grid", dispgrid_crea(1, 2, FALSO));
    // Both variables are missing and each gets its own report. Nothing may be added to the grid,
    // so the caller's panel is not left with half of the pair.
    rkfecha_panel_set_en_grid_edicion_plazo_de_tiempo(grid, 0, 0, nullptr, nullptr, u"", 1, 0, 2, 3);
    EXPECT_EQ(captura.cuenta("(unidad_plazo_tiempo) != NULL"), 1u) << captura.resumen();
    EXPECT_EQ(captura.cuenta("(plazo_tiempo) != NULL"), 1u) << captura.resumen();
    EXPECT_EQ(panel_numComponentes(grid), 0u);
    panel_destruye(&grid);
    captura.limpia();

    // A unit beyond 0..3 is reported and read as days: the panel still works.
    unidad = 9;
    panel_t* panel = rkfecha_panel_edicion_plazo_de_tiempo(&plazo, &unidad, u"", 1, 0, 2, 3);
    ASSERT_NE(panel, nullptr);
    // One report only, although the deadline is converted for four editors: the unit is corrected
    // once, not again in each conversion.
    EXPECT_EQ(informes_imposibles(captura), 1u) << captura.resumen();
    EXPECT_EQ(editulon_getNumero(editor_de(panel, RKFECHA_PLAZO_DIAS)), 10u);
    panel_destruye(&panel);
}

// ---- Calendars over a date record ----

class Fecha {
public:
    // Owns a date record for the length of a test. A date editor replaces the record through the
    // address from direccion, so get must be called again after each change; a pointer kept from
    // before may be stale. Copying is disabled, since two owners would free the same record.
    Fecha(u16 dia, mes_t mes, u16 anyo) : f_(rkfecha_crea(dia, mes, anyo)) {}
    ~Fecha() { rkfecha_destruye(&f_); }
    Fecha(const Fecha&) = delete;
    Fecha& operator=(const Fecha&) = delete;
    rkfecha_t** direccion() { return &f_; }
    rkfecha_t* get() const { return f_; }

private:
    rkfecha_t* f_;
};

::testing::AssertionResult es_fecha(const rkfecha_t* f, u16 dia, mes_t mes, u16 anyo)
{
    if (f == nullptr)
        return ::testing::AssertionFailure() << "NULL date";
    if (f->dia == dia && f->mes == mes && f->anyo_cuatro_digitos == anyo)
        return ::testing::AssertionSuccess();
    // Months count from ENERO as 0, so 1 is added for the message.
    return ::testing::AssertionFailure() << f->dia << "/" << f->mes + 1 << "/" << f->anyo_cuatro_digitos;
}

TEST(EditaFecha, MuestraLaFechaYLaReemplazaEnCadaCambio)
{
    CapturaInformes captura;
    Fecha fecha(5, MARZO, 2024);
    // Kept only to compare addresses before the first change. It must not be read after
    // calendar_introduce, which replaces the record.
    const rkfecha_t* original = fecha.get();
    comp_t* comp = rkfecha_edita("fecha", fecha.direccion());
    ASSERT_NE(comp, nullptr);
    EXPECT_STREQ(comp_getNombre(comp), "fecha");
    EXPECT_EQ(comp_tipo(comp), COMP_CALENDARIO);
    calendar_t* cal = calendar_get_calendar(comp);
    const struct tm* t = calendar_get_fecha(cal);
    ASSERT_NE(t, nullptr);
    // The calendar holds a struct tm, so March is 2 and 2024 is 124. calendar_introduce takes the
    // month from 1 and the full year instead.
    EXPECT_EQ(t->tm_mday, 5);
    EXPECT_EQ(t->tm_mon, 2);
    EXPECT_EQ(t->tm_year, 124);
    EXPECT_EQ(fecha.get(), original);  // nothing replaced before a change
    ASSERT_NE(comp_getDato(comp, "struct tm **"), nullptr);
    // The component offers the address of the calendar's own date pointer, so following it once
    // leads to the very struct that calendar_get_fecha returned.
    EXPECT_EQ(*static_cast<struct tm**>(comp_getDato(comp, "struct tm **")), t);

    calendar_introduce(cal, 29, 2, 2028, 0, 0, 0);
    EXPECT_TRUE(es_fecha(fecha.get(), 29, FEBRERO, 2028));
    calendar_introduce(cal, 31, 12, 1999, 0, 0, 0);
    EXPECT_TRUE(es_fecha(fecha.get(), 31, DICIEMBRE, 1999));
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
    comp_destruye(&comp);
    EXPECT_TRUE(es_fecha(fecha.get(), 31, DICIEMBRE, 1999));  // the caller's record outlives the component
}

TEST(EditaFecha, SinAnyoConservaElAnyo)
{
    CapturaInformes captura;
    Fecha fecha(5, MARZO, 2024);
    comp_t* comp = rkfecha_edita_sin_anyo("dia_y_mes", fecha.direccion());
    ASSERT_NE(comp, nullptr);
    // The year entered, 1800, differs from that of the record on purpose: day and month are taken
    // over and 2024 has to stay.
    calendar_introduce(calendar_get_calendar(comp), 17, 8, 1800, 0, 0, 0);
    EXPECT_TRUE(es_fecha(fecha.get(), 17, AGOSTO, 2024));
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
    comp_destruye(&comp);
}

TEST(EditaFecha, DireccionOFechaNulas)
{
    CapturaInformes captura;
    // Without an address there is nowhere to write the date, so no component is made. An address
    // that holds a NULL record, tested further down, is reported but still gives a working
    // calendar.
    EXPECT_EQ(rkfecha_edita("f", nullptr), nullptr);
    EXPECT_EQ(rkfecha_edita_sin_anyo("f", nullptr), nullptr);
    EXPECT_EQ(captura.cuenta("(fecha) != NULL"), 2u) << captura.resumen();
    captura.limpia();

    // No record yet: reported, the calendar starts on 1 January 2000 and the first change makes one.
    rkfecha_t* fecha = nullptr;
    comp_t* comp = rkfecha_edita("f", &fecha);
    ASSERT_NE(comp, nullptr);
    EXPECT_EQ(captura.cuenta("(fecha) != NULL"), 1u) << captura.resumen();
    const struct tm* t = calendar_get_fecha(calendar_get_calendar(comp));
    EXPECT_EQ(t->tm_mday, 1);
    EXPECT_EQ(t->tm_mon, 0);
    EXPECT_EQ(t->tm_year, 100);
    calendar_introduce(calendar_get_calendar(comp), 2, 3, 2004, 0, 0, 0);
    EXPECT_TRUE(es_fecha(fecha, 2, MARZO, 2004));
    comp_destruye(&comp);
    // The record made by the first change belongs to the caller, not to the component, and is
    // freed here after the component is gone.
    rkfecha_destruye(&fecha);
}

// ---- Calendars over a time_t ----

TEST(EditaTimeT, FechaYHoraEscribeElTiempoEntero)
{
    CapturaInformes captura;
    time_t tiempo = 1709637330;  // 2024-03-05 11:15:30
    comp_t* comp = rkfecha_edita_timet_fecha_y_hora("cuando", &tiempo);
    ASSERT_NE(comp, nullptr);
    const struct tm* t = calendar_get_fecha(calendar_get_calendar(comp));
    EXPECT_TRUE(es_civil(*t, {2024, 3, 5, 11, 15, 30, 2, 64}));
    // One second past midnight on the first day of 1970, so the whole time_t becomes 1: nothing of
    // the earlier date or time survives.
    calendar_introduce(calendar_get_calendar(comp), 1, 1, 1970, 0, 0, 1);
    EXPECT_EQ(tiempo, 1);
    calendar_introduce(calendar_get_calendar(comp), 29, 2, 2000, 12, 0, 0);
    // 951782400 is midnight of 29 February 2000, and noon adds 12 * 3600 seconds.
    EXPECT_EQ(tiempo, 951782400 + 12 * 3600);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
    comp_destruye(&comp);
}

TEST(EditaTimeT, SoloFechaConservaLaHora)
{
    CapturaInformes captura;
    time_t tiempo = 1709637330;  // 2024-03-05 11:15:30
    comp_t* comp = rkfecha_edita_timet_solo_fecha("dia", &tiempo);
    ASSERT_NE(comp, nullptr);
    // The time of day entered here, 23:59:59, must be ignored. The result is the old time plus
    // exactly one day, 11:15:30 on 6 March; taking the entered time would give a larger number.
    calendar_introduce(calendar_get_calendar(comp), 6, 3, 2024, 23, 59, 59);
    EXPECT_EQ(tiempo, 1709637330 + 86400);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
    comp_destruye(&comp);

    EXPECT_EQ(rkfecha_edita_timet_solo_fecha("dia", nullptr), nullptr);
    EXPECT_EQ(rkfecha_edita_timet_fecha_y_hora("dia", nullptr), nullptr);
    EXPECT_EQ(captura.cuenta("(timet) != NULL"), 2u) << captura.resumen();
}

// ---- Year check in a dialog ----

struct Aviso {
    // The dialog is kept only to compare its address once the launch has returned; it must not be
    // used then.
    dialogo_t* padre;
    std::u16string texto;
};

// Receives each notice in place of the user. dato is the vector registered together with this
// function. The text is copied, so it can be compared after the notice is gone, and a NULL text is
// stored as an empty one.
void guarda_aviso(const dlgavis_notificacion_t* n, void* dato)
{
    static_cast<std::vector<Aviso>*>(dato)->push_back({n->padre, n->texto_u != nullptr ? n->texto_u : u""});
}

// Carries the date to enter into the driver and brings back what happened: the dialog that was
// driven and whether it agreed to close. aceptado stays false if the calendar is not found, so
// such a run cannot pass for an accepted one.
struct Guion {
    int dia, mes, anyo;
    dialogo_t* dialogo = nullptr;
    bool aceptado = false;
};

// The user picks the date in the calendar named "fecha" and presses OK once.
void conduce(dialogo_t* d, void* dato)
{
    auto* g = static_cast<Guion*>(dato);
    g->dialogo = d;
    comp_t* c = dialogo_buscaComponente(d, "fecha");
    if (c == nullptr)
        return;
    calendar_introduce(calendar_get_calendar(c), g->dia, g->mes, g->anyo, 8, 30, 0);
    // Closing with 1 asks to accept, and the answer is CIERTO only if the dialog really closed.
    // After a refusal the driver returns without another try, and the launch then reports 0.
    g->aceptado = dialogo_cierra(d, 1) == CIERTO;
}

// Names the function that builds the calendar in each case, so one loop can run the same year
// check over all four.
enum class Editor { fecha, sin_anyo, timet_fecha_y_hora, timet_solo_fecha };

TEST(ComprobacionAnyo, SoloCierraEntre1970Y2500)
{
    struct Caso {
        Editor editor;
        int dia, mes, anyo;
        bool cierra;
    };
    // Both limits are inclusive: the last day of 1969 and the first of 2501 are refused, while 1
    // January 1970 and 31 December 2500 pass.
    const Caso casos[] = {
        {Editor::fecha, 31, 12, 1969, false},
        {Editor::fecha, 1, 1, 1970, true},
        {Editor::fecha, 31, 12, 2500, true},
        {Editor::fecha, 1, 1, 2501, false},
        {Editor::timet_fecha_y_hora, 31, 12, 1969, false},
        {Editor::timet_fecha_y_hora, 1, 1, 1970, true},
        {Editor::timet_solo_fecha, 1, 1, 2501, false},
        {Editor::timet_solo_fecha, 31, 12, 2500, true},
        // Day and month only: no year check, whatever the record's year.
        {Editor::sin_anyo, 1, 1, 2501, true},
    };
    Idioma espanol(RAVOMSGS_ESPANOL);
    for (const Caso& c : casos) {
        CapturaInformes captura;
        std::vector<Aviso> avisos;
        dlgavis_sumidero_t sumidero_anterior = nullptr;
        void* dato_sumidero = nullptr;
        // The notice sink and the dialog driver are shared by the whole process. Each call hands
        // back the previous pair, which is put back after the launch.
        dlgavis_pon_sumidero(guarda_aviso, &avisos, &sumidero_anterior, &dato_sumidero);
        Guion guion{c.dia, c.mes, c.anyo};
        dialogo_conductor_t conductor_anterior = nullptr;
        void* dato_conductor = nullptr;
        dialogo_pon_conductor(conduce, &guion, &conductor_anterior, &dato_conductor);

        // For the editor without a year the record starts in 1950, outside the allowed range, and
        // the year entered is out of range too, so a check on either of them would keep the dialog
        // open.
        Fecha fecha(1, ENERO, c.editor == Editor::sin_anyo ? 1950 : 2000);
        time_t tiempo = 0;
        // Every editor gets the name fecha, since conduce looks the calendar up by that name.
        comp_t* comp = c.editor == Editor::fecha              ? rkfecha_edita("fecha", fecha.direccion())
                       : c.editor == Editor::sin_anyo         ? rkfecha_edita_sin_anyo("fecha", fecha.direccion())
                       : c.editor == Editor::timet_solo_fecha ? rkfecha_edita_timet_solo_fecha("fecha", &tiempo)
                                                              : rkfecha_edita_timet_fecha_y_hora("fecha", &tiempo);
        panel_t* panel = panel_creaConDisposicion("panel", dispcaja_creaCajaHorizontal());
        panel_anade(panel, comp);
        const u16 aceptado = dlgokcan_lanzaDialogoAceptado_u("dlg", nullptr, u"Fecha", panel);

        // Restored before any expectation: an ASSERT below may leave the test at once, and the
        // hooks would then keep pointing at avisos and guion, which die with this iteration.
        dialogo_pon_conductor(conductor_anterior, dato_conductor, nullptr, nullptr);
        dlgavis_pon_sumidero(sumidero_anterior, dato_sumidero, nullptr, nullptr);
        const std::string caso = std::to_string(c.dia) + "/" + std::to_string(c.mes) + "/" + std::to_string(c.anyo);
        EXPECT_EQ(guion.aceptado, c.cierra) << caso;
        // The launch must agree with the driver: 1 if the dialog closed as accepted and 0 if the
        // year check held it back.
        EXPECT_EQ(aceptado, c.cierra ? 1 : 0) << caso;
        if (c.cierra) {
            EXPECT_TRUE(avisos.empty()) << caso;
        } else {
            // A refused date gives exactly one notice. ASSERT is needed because the lines below
            // read avisos[0].
            ASSERT_EQ(avisos.size(), 1u) << caso;
            EXPECT_EQ(avisos[0].texto, u"El año es incorrecto.");
            EXPECT_EQ(avisos[0].padre, guion.dialogo) << "the notice goes over the dialog holding the calendar";
        }
        EXPECT_TRUE(captura.vacia()) << captura.resumen();
    }
}

}  // namespace
