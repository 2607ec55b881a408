// The date module by example: building and checking dates, their counts and
// due dates, the saved and generated forms, every text and exchange layout,
// the two-digit readers and the user check.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "../../calendar/rkfecha_int.h"
#include "captura.h"
#include "ravomem.h"
#include "ravomsgs.h"
#include "ravostr.h"
#include "ravoxml.h"
#include "rkfecha.h"
#include "rvassert.h"
#include "tolvano.h"

namespace {

// Report texts are compared character by character, so these three constants must match what the
// module emits. Rewording a condition in the module, even only its spacing, breaks the tests that
// use it.
constexpr const char* ETIQUETA = "rkfecha.c (TOLVANO2.DLL)";
constexpr const char* COND_DIA = "fecha->dia > 0 && fecha->dia < dias_del_mes + 1";
constexpr const char* COND_MES = "fecha->mes >= ENERO && fecha->mes <= DICIEMBRE";

// Owns a date of the module; frees it without checking it, so tests of
// invalid dates see only the reports they provoke.
class Fecha {
public:
    // Takes ownership of a date a module function returned, which may be null; tests that expect a
    // record then check get() before reading fields.
    explicit Fecha(rkfecha_t* f = nullptr) : f_(f) {}
    // Runs the module's own checks, so a CapturaInformes that should see the reports of an invalid
    // date has to exist before this object does.
    Fecha(u16 dia, mes_t mes, u16 anyo) : f_(rkfecha_crea(dia, mes, anyo)) {}
    // Works on the address of f_ and the size of one record, so f_ must point to a single
    // rkfecha_t from the module and not to a record on the stack or inside an array.
    ~Fecha() { ravospy_nousar_free_pp(reinterpret_cast<void**>(&f_), sizeof(rkfecha_t)); }
    // Two owners of one pointer would free the same record twice, so copying is ruled out. A
    // second date comes from rkfecha_copia.
    Fecha(const Fecha&) = delete;
    Fecha& operator=(const Fecha&) = delete;
    rkfecha_t* get() const { return f_; }
    rkfecha_t* operator->() const { return f_; }

private:
    rkfecha_t* f_;
};

// Plain expected values. The month is the zero-based enumeration value and may be cast from
// outside its range, as the tests of invalid dates do; the year has four digits.
struct Dmy {
    u16 dia;
    mes_t mes;
    u16 anyo;
};

// A date of the C++ library's calendar, the independent oracle of these tests.
Dmy dmy_de(std::chrono::year_month_day x)
{
    // The C++ calendar counts months from 1 and mes_t from 0, hence the minus one: March is 3
    // there and 2 here.
    return {static_cast<u16>(static_cast<unsigned>(x.day())), static_cast<mes_t>(static_cast<unsigned>(x.month()) - 1),
            static_cast<u16>(static_cast<int>(x.year()))};
}

::testing::AssertionResult es_fecha(const rkfecha_t* f, Dmy esperada)
{
    // Comes first because the comparison below reads through the pointer; a null date becomes a
    // failed assertion and not a crash.
    if (f == nullptr)
        return ::testing::AssertionFailure() << "NULL date";
    // Compares the raw fields and calls nothing in the module, so an invalid date can be examined
    // without adding reports to a live capture. The message shows the month plus one, so a stored
    // 2 prints as 3.
    if (f->dia != esperada.dia || f->mes != esperada.mes || f->anyo_cuatro_digitos != esperada.anyo)
        return ::testing::AssertionFailure()
               << "got " << f->dia << "/" << static_cast<int>(f->mes) + 1 << "/" << f->anyo_cuatro_digitos
               << ", expected " << esperada.dia << "/" << static_cast<int>(esperada.mes) + 1 << "/" << esperada.anyo;
    return ::testing::AssertionSuccess();
}

// The condition texts reported so far, in order.
std::vector<std::string> condiciones(const CapturaInformes& captura)
{
    // Comparing the whole list with an expected one checks the order, the number of reports and
    // the absence of extra ones, which a search for one condition would not.
    std::vector<std::string> r;
    for (const auto& i : captura.informes())
        r.push_back(i.condicion);
    return r;
}

// Takes over a text returned by the module: copies it first, then destroys the original. The
// marker for null keeps a missing text apart from an empty one when the result is compared.
std::string toma(char* s)
{
    std::string r = s != nullptr ? s : "<NULL>";
    ravostr_destruye(&s);
    return r;
}

// The UTF-16 counterpart of toma, with the same order: copy, then destroy. The string must not be
// used by the caller afterwards.
std::u16string toma_u(char16_t* s)
{
    std::u16string r = s != nullptr ? s : u"<NULL>";
    widestr_nousar_destruye(&s, "test", __LINE__);
    return r;
}

// Flushes pending output before going back to the start, then reads to the end. The position is
// left at the end of the file, so a later write through the same handle would append to what was
// read.
std::string contenido(FILE* f)
{
    std::fflush(f);
    std::rewind(f);
    std::string r;
    // An int and not a char, so that a byte 0xFF in the file stays different from EOF and does not
    // end the loop early.
    int c;
    while ((c = std::fgetc(f)) != EOF)
        r += static_cast<char>(c);
    return r;
}

// Fixture for the tests whose expected texts depend on the language. The language is set by a call
// that takes no object, so it outlives a test; setting it before and replacing it after keeps one
// test from deciding the texts of the next.
class Fechas : public ::testing::Test {
protected:
    void SetUp() override { ravomsgs_pon_idioma(RAVOMSGS_ESPANOL); }
    void TearDown() override { ravomsgs_pon_idioma(RV_ULONG_MAX); }
};

// ---------------------------------------------------------------------------
// The record and its checks

TEST(FechaRegistro, LayoutIsDayMonthYearPackedOnTwoBytes)
{
    // Two bytes of day, four of month and two of year give 8. Natural alignment would move a
    // four-byte month to offset 4 and the year to offset 8, for a size of 12, so these numbers
    // hold only while the record is packed on two bytes.
    EXPECT_EQ(sizeof(rkfecha_t), 8u);
    EXPECT_EQ(alignof(rkfecha_t), 2u);
    EXPECT_EQ(offsetof(rkfecha_t, dia), 0u);
    EXPECT_EQ(offsetof(rkfecha_t, mes), 2u);
    EXPECT_EQ(offsetof(rkfecha_t, anyo_cuatro_digitos), 6u);
}

TEST(FechaValidacion, InvalidDatesAreReportedAndStillBuiltAsGiven)
{
    // The date is both what is passed in and what must be stored, since the module keeps invalid
    // values. The reports are the complete expected list in order. Day 40 with month -1 lists only
    // the month, because without a valid month there is no length to hold the day against.
    struct Caso {
        Dmy fecha;
        std::vector<std::string> informes;
    } casos[] = {
        {{29, FEBRERO, 2024}, {}},
        {{29, FEBRERO, 2023}, {COND_DIA}},
        {{29, FEBRERO, 2000}, {}},
        {{29, FEBRERO, 2900}, {COND_DIA}},  // divisible by 100, not by 400: no leap year
        {{31, ABRIL, 2024}, {COND_DIA}},
        {{0, ENERO, 2024}, {COND_DIA}},
        {{31, DICIEMBRE, 9998}, {}},
        {{1, ENERO, 1001}, {}},
        {{1, ENERO, 1000}, {"fecha->anyo_cuatro_digitos > 1000"}},
        {{1, ENERO, 9999}, {"fecha->anyo_cuatro_digitos < 9999"}},
        {{1, ENERO, 0}, {"fecha->anyo_cuatro_digitos > 1000"}},
        // A month outside the enumeration is reported once, and never asked for its length.
        {{1, static_cast<mes_t>(12), 2024}, {COND_MES}},
        {{40, static_cast<mes_t>(-1), 2024}, {COND_MES}},
        {{1, static_cast<mes_t>(65535), 1000}, {COND_MES, "fecha->anyo_cuatro_digitos > 1000"}},
    };
    for (const auto& c : casos) {
        // Declared before the date so that it catches the reports of the constructor, and renewed
        // on each pass so that one case does not count towards the next.
        CapturaInformes captura;
        Fecha f(c.fecha.dia, c.fecha.mes, c.fecha.anyo);
        EXPECT_TRUE(es_fecha(f.get(), c.fecha));
        // Also checks the label each report carries, not just its condition.
        for (const auto& i : captura.informes())
            EXPECT_EQ(i.etiqueta, ETIQUETA);
        EXPECT_EQ(condiciones(captura), c.informes)
            << c.fecha.dia << "/" << static_cast<int>(c.fecha.mes) << "/" << c.fecha.anyo;
    }
}

TEST(FechaValidacion, CopyGeneratedAndDestroy)
{
    CapturaInformes captura;
    Fecha original(5, MARZO, 2024);
    Fecha copia(rkfecha_copia(original.get()));
    // A copy has to be a separate record. If both objects held the same pointer, each would free
    // it at the end of the test.
    EXPECT_NE(copia.get(), original.get());
    EXPECT_TRUE(es_fecha(copia.get(), {5, MARZO, 2024}));
    // The constructor that generated source calls; WritesAConstructorThatRebuildsTheDate uses it
    // again with values taken from the written text.
    Fecha generada(rkfecha_crea_generado(5, MARZO, 2024));
    EXPECT_TRUE(es_fecha(generada.get(), {5, MARZO, 2024}));
    EXPECT_TRUE(captura.vacia()) << captura.resumen();

    EXPECT_EQ(rkfecha_copia(nullptr), nullptr);
    // Counts are cumulative from here on: 1 after copying null, 2 after destroying through a null
    // address, 3 after destroying a pointer that is already null.
    EXPECT_EQ(captura.cuenta("(fecha) != NULL"), 1u);

    // A bare pointer and not a Fecha, because the test needs the address of the variable to see
    // rkfecha_destruye set it to null.
    rkfecha_t* f = rkfecha_crea(1, ENERO, 2024);
    rkfecha_destruye(&f);
    EXPECT_EQ(f, nullptr);
    rkfecha_destruye(nullptr);
    EXPECT_EQ(captura.cuenta("(fecha) != NULL"), 2u);
    rkfecha_destruye(&f);  // a cleared pointer: reported, nothing freed
    EXPECT_EQ(captura.cuenta("(fecha) != NULL"), 3u);
}

// ---------------------------------------------------------------------------
// Today, the price-database date and struct tm

TEST(FechaActual, TodayIsTheLocalDate)
{
    CapturaInformes captura;
    // The clock can pass midnight between the calls below, which would make the dates differ for
    // no fault of the module. Such a pass is dropped and repeated, up to three passes; a pass that
    // compares ends with the break.
    for (int intento = 0; intento < 3; ++intento) {
        std::time_t antes = std::time(nullptr);
        Fecha hoy(rkfecha_actual());
        // In the numeric form the value 0 asks for today's date, so it has to agree with
        // rkfecha_actual.
        Fecha cero(rkfecha_crea_desde_formato_Zantorvi(0));
        std::time_t despues = std::time(nullptr);
        struct tm local {};
        localtime_r(&despues, &local);
        if (antes / 86400 != despues / 86400)
            continue;  // midnight went by: try again
        // tm_mon is zero-based like mes_t and needs no shift, while tm_year counts from 1900: 124
        // becomes 2024.
        Dmy esperada{static_cast<u16>(local.tm_mday), static_cast<mes_t>(local.tm_mon),
                     static_cast<u16>(local.tm_year + 1900)};
        EXPECT_TRUE(es_fecha(hoy.get(), esperada));
        EXPECT_TRUE(es_fecha(cero.get(), esperada));
        break;
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(FechaActualizacion, DayOneOfTheInstalledUpdateMonth)
{
    CapturaInformes captura;
    // The installed update is a month and a UTF-16 year with no day, so the date built from it
    // takes day 1.
    version_pon_actualizacion_telquivor(ABRIL, u"2023");
    Fecha abril(rkfecha_crea_actualizacion_telquivor());
    EXPECT_TRUE(es_fecha(abril.get(), {1, ABRIL, 2023}));
    EXPECT_TRUE(captura.vacia()) << captura.resumen();

    // A month value beyond December is used as it comes and reported, never indexed.
    version_pon_actualizacion_telquivor(12, u"2023");
    // The last month is 11, so 12 is the first value outside the enumeration. The date still comes
    // back with it, and the check of the month reports it.
    Fecha mala(rkfecha_crea_actualizacion_telquivor());
    EXPECT_TRUE(es_fecha(mala.get(), {1, static_cast<mes_t>(12), 2023}));
    EXPECT_TRUE(captura.contiene(COND_MES));

    // The update month is kept outside any object, so it is replaced here; otherwise the value 12
    // would still be installed for the tests that run later.
    version_pon_actualizacion_telquivor(0, nullptr);
}

TEST(FechaTm, DateToStructTmAndBack)
{
    CapturaInformes captura;
    Fecha f(5, MARZO, 2024);
    // The caller owns the returned structure and frees it with rtm_libera_tm_arr, which also sets
    // the pointer to null, as checked further down.
    struct tm* t = rkfecha_getDatoTM(f.get());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->tm_mday, 5);
    EXPECT_EQ(t->tm_mon, 2);
    EXPECT_EQ(t->tm_year, 124);
    EXPECT_EQ(t->tm_hour + t->tm_min + t->tm_sec, 0);
    EXPECT_EQ(t->tm_wday, 2);  // a Tuesday
    // Days of the year count from 0 in struct tm: 31 of January plus 29 of February plus 5 gives
    // 65, less one is 64.
    EXPECT_EQ(t->tm_yday, 64);

    Fecha otra(1, ENERO, 2000);
    t->tm_mday = 31;
    t->tm_mon = 11;
    t->tm_year = 99;
    // Writes into an existing date: month 11 is December and year 99 is 1999, so every field of
    // the starting 1 January 2000 has to change.
    rkfecha_setDatoTM(otra.get(), t);
    EXPECT_TRUE(es_fecha(otra.get(), {31, DICIEMBRE, 1999}));
    rtm_libera_tm_arr(&t);
    EXPECT_EQ(t, nullptr);

    // The address 0x1 cannot be read, so the test gets past this call only while the extra
    // argument is not dereferenced. The setter below gets null in the same role.
    t = rkfecha_fncptr_getDatoTM(otra.get(), reinterpret_cast<void*>(0x1));
    ASSERT_NE(t, nullptr);
    t->tm_mday = 29;
    t->tm_mon = 1;
    t->tm_year = 124;
    rkfecha_fncptr_setDatoTM(f.get(), nullptr, t);
    EXPECT_TRUE(es_fecha(f.get(), {29, FEBRERO, 2024}));
    rtm_libera_tm_arr(&t);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();

    // Three calls with something missing: no date, no structure, and neither. The last reports
    // only the date, which is why the counts below are two for the date and one for the structure;
    // the date is looked at first and the call ends there.
    EXPECT_EQ(rkfecha_getDatoTM(nullptr), nullptr);
    rkfecha_setDatoTM(f.get(), nullptr);
    rkfecha_setDatoTM(nullptr, nullptr);
    EXPECT_EQ(captura.cuenta("(fecha) != NULL"), 2u);
    EXPECT_EQ(captura.cuenta("tm_fecha != NULL"), 1u);
    // The failed calls must leave the fields as the last good write set them.
    EXPECT_TRUE(es_fecha(f.get(), {29, FEBRERO, 2024}));
}

TEST(FechaTm, SetWritesWithoutCheckingAndTheNextCheckReports)
{
    CapturaInformes captura;
    Fecha f(5, MARZO, 2024);
    // All three fields are out of range, to show what is stored. The day 70000 and the year 67560
    // do not fit in 16 bits and end at 65535; plain truncation would turn the year into 67560 -
    // 65536 = 2024 and hide the error.
    struct tm t {};
    t.tm_mday = 70000;  // held to 16 bits, not wrapped into a plausible day
    t.tm_mon = 15;
    t.tm_year = 67560 - 1900;  // would wrap to 2024
    rkfecha_setDatoTM(f.get(), &t);
    // The setter has to stay silent, because the point of the test is that the report comes from
    // the next function that checks the date.
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
    EXPECT_TRUE(es_fecha(f.get(), {65535, static_cast<mes_t>(15), 65535}));
    // A month outside the enumeration is printed as 00, while day and year appear as stored.
    EXPECT_EQ(toma(rkfecha_dame_texto_de_fecha_dd_mm_aaaa(f.get())), "65535/00/65535");
    EXPECT_TRUE(captura.contiene(COND_MES));
    EXPECT_TRUE(captura.contiene("fecha->anyo_cuatro_digitos < 9999"));
    // Day 65535 is wrong as well, but with no valid month there is no length to compare it with,
    // so only month and year are reported.
    EXPECT_FALSE(captura.contiene(COND_DIA));

    struct tm* tm_malo = rkfecha_getDatoTM(f.get());
    ASSERT_NE(tm_malo, nullptr);
    EXPECT_EQ(tm_malo->tm_mon, -1);  // no month to show
    rtm_libera_tm_arr(&tm_malo);
}

TEST(FechaTm, DateFromStructTm)
{
    CapturaInformes captura;
    struct tm t {};
    t.tm_mday = 15;
    t.tm_mon = 7;
    t.tm_year = 125;
    // tm_year 125 is 2025 and tm_mon 7 is August, as January is 0.
    Fecha f(i_rkfecha_crea_desde_tm(&t));
    EXPECT_TRUE(es_fecha(f.get(), {15, AGOSTO, 2025}));
    EXPECT_TRUE(captura.vacia());

    EXPECT_EQ(i_rkfecha_crea_desde_tm(nullptr), nullptr);
    EXPECT_TRUE(captura.contiene("tm_fecha != NULL"));

    // The value 1000 fails both the limit on the structure's month and the check of the finished
    // date, so two different conditions are expected.
    t.tm_mon = 1000;
    Fecha mala(i_rkfecha_crea_desde_tm(&t));
    EXPECT_TRUE(captura.contiene("tm_fecha->tm_mon < 1000"));
    EXPECT_TRUE(captura.contiene(COND_MES));
    t.tm_mon = 2147483647;  // must not overflow on the way
    // Adding one to the largest int would be signed overflow, which is undefined behaviour. Only a
    // non-null result is required here, not any particular month.
    Fecha peor(i_rkfecha_crea_desde_tm(&t));
    ASSERT_NE(peor.get(), nullptr);
}

// ---------------------------------------------------------------------------
// The numeric form of the Zantorvi program

TEST(FechaZantorvi, ReadsTheNumericForm)
{
    // The number is (year - 1900) x 10000 + month x 100 + day: 1240305 splits into 124, 03 and 05,
    // that is 5 March 2024. A zero month or day reads as the first, so 1240000 is 1 January. A day
    // past the end is cut to the month, so 2000099 gives 31 January 2100.
    struct Caso {
        i32 valor;
        Dmy fecha;
    } casos[] = {
        {1240305, {5, MARZO, 2024}},   {1240000, {1, ENERO, 2024}},      {1240231, {29, FEBRERO, 2024}},
        {1230231, {28, FEBRERO, 2023}}, {991231, {31, DICIEMBRE, 1999}}, {1240431, {30, ABRIL, 2024}},
        {1241200, {1, DICIEMBRE, 2024}}, {1000101, {1, ENERO, 2000}},    {2000099, {31, ENERO, 2100}},
    };
    for (const auto& c : casos) {
        // The capture must stay empty for the adjusted values too: cutting 1230231 to 28 February
        // 2023 is part of reading the form and is not reported.
        CapturaInformes captura;
        Fecha f(rkfecha_crea_desde_formato_Zantorvi(c.valor));
        EXPECT_TRUE(es_fecha(f.get(), c.fecha)) << c.valor;
        EXPECT_TRUE(captura.vacia()) << c.valor << ": " << captura.resumen();
    }
}

TEST(FechaZantorvi, BadValuesAreReportedAndNeverWrapIntoAValidDate)
{
    CapturaInformes captura;
    EXPECT_EQ(rkfecha_crea_desde_formato_Zantorvi(-1), nullptr);
    // Written as a subtraction because 2147483648 does not fit in a 32-bit int, so the lowest
    // value cannot be spelled as a negated int literal.
    EXPECT_EQ(rkfecha_crea_desde_formato_Zantorvi(-2147483647 - 1), nullptr);
    EXPECT_EQ(captura.cuenta("fecha >= 0"), 2u);

    // Month field above 12: no length to cut the day to; the check reports it.
    captura.limpia();
    // 1241399 has month field 13, stored as 12, one past December. The day stays at 99, since
    // there is no month length to cut it to.
    Fecha trece(rkfecha_crea_desde_formato_Zantorvi(1241399));
    EXPECT_TRUE(es_fecha(trece.get(), {99, static_cast<mes_t>(12), 2024}));
    EXPECT_EQ(captura.cuenta(COND_MES), 1u);
    // The total is checked besides the month's own count, so a second report, for instance about
    // day 99, would fail the test.
    EXPECT_EQ(captura.cuenta(), 1u) << captura.resumen();

    // (67560 - 1900) x 10000 would give 2024 again if the year wrapped at 16 bits.
    captura.limpia();
    // 656600305 / 10000 is 65660, and 1900 more makes 67560. The year has to stop at 65535, where
    // the check sees it, and not wrap to 2024.
    Fecha lejos(rkfecha_crea_desde_formato_Zantorvi(656600305));
    EXPECT_TRUE(es_fecha(lejos.get(), {5, MARZO, 65535}));
    EXPECT_TRUE(captura.contiene("fecha->anyo_cuatro_digitos < 9999"));
    Fecha maximo(rkfecha_crea_desde_formato_Zantorvi(2147483647));
    ASSERT_NE(maximo.get(), nullptr);
}

TEST(FechaZantorvi, WritesTheNumericFormAndRoundTrips)
{
    CapturaInformes captura;
    Fecha f(5, MARZO, 2024);
    // (2024 - 1900) x 10000 + 3 x 100 + 5 = 1240305. The month goes out counted from 1 although it
    // is stored from 0.
    EXPECT_EQ(rkfecha_dame_fecha_en_formato_Zantorvi(f.get()), 1240305);
    Fecha g(31, DICIEMBRE, 1999);
    EXPECT_EQ(rkfecha_dame_fecha_en_formato_Zantorvi(g.get()), 991231);
    // Starts at 1901 because the writer reports 1900, and uses no day above 28 so that each day
    // exists in each month. With no report allowed, all 216 dates must be valid in both
    // directions.
    for (u16 anyo : {1901, 1999, 2000, 2024, 2100, 9998})
        for (int m = 0; m < 12; ++m)
            for (u16 dia : {1, 15, 28}) {
                Fecha d(dia, static_cast<mes_t>(m), anyo);
                Fecha vuelta(rkfecha_crea_desde_formato_Zantorvi(rkfecha_dame_fecha_en_formato_Zantorvi(d.get())));
                EXPECT_TRUE(es_fecha(vuelta.get(), {dia, static_cast<mes_t>(m), anyo}));
            }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();

    // The year contributes 0 x 10000, leaving 305. The value is still returned after the report.
    Fecha vieja(5, MARZO, 1900);
    EXPECT_EQ(rkfecha_dame_fecha_en_formato_Zantorvi(vieja.get()), 305);
    EXPECT_TRUE(captura.contiene("fecha->anyo_cuatro_digitos > 1900"));
    // A missing date gives 0, the same number the reader takes as a request for today, so a caller
    // that stores the result cannot tell the two apart by value.
    EXPECT_EQ(rkfecha_dame_fecha_en_formato_Zantorvi(nullptr), 0);
    EXPECT_TRUE(captura.contiene("(fecha) != NULL"));
    // A month outside the enumeration contributes 0 to the number: 124 x 10000 + 0 + 5.
    Fecha sin_mes(5, static_cast<mes_t>(40), 2024);
    EXPECT_EQ(rkfecha_dame_fecha_en_formato_Zantorvi(sin_mes.get()), 1240005);
}

// ---------------------------------------------------------------------------
// Accessors and counts

TEST(FechaAccesos, FieldsAndZeroBasedIndices)
{
    CapturaInformes captura;
    Fecha f(5, MARZO, 2024);
    u16 dia = 0, anyo = 0;
    mes_t mes = ENERO;
    rkfecha_dame_dia_mes_anyo_numerico(f.get(), &dia, &mes, &anyo);
    EXPECT_EQ(dia, 5);
    EXPECT_EQ(mes, MARZO);
    EXPECT_EQ(anyo, 2024);
    // Filled with 99 first, so a field that the call left alone would be noticed.
    u16 i_dia = 99, i_mes = 99, i_anyo = 99;
    rkfecha_dame_indice_dia_mes_anyo_numerico(f.get(), &i_dia, &i_mes, &i_anyo);
    // Indices count from 0. Day 5 becomes 4 and year 2024 becomes 2023, but March stays 2 because
    // mes_t is already zero-based.
    EXPECT_EQ(i_dia, 4);
    EXPECT_EQ(i_mes, 2);
    EXPECT_EQ(i_anyo, 2023);

    u16 solo_anyo = 0;
    // Each output is optional and a null one is skipped without a report, as the empty capture
    // below confirms.
    rkfecha_dame_dia_mes_anyo_numerico(f.get(), nullptr, nullptr, &solo_anyo);
    EXPECT_EQ(solo_anyo, 2024);
    rkfecha_dame_indice_dia_mes_anyo_numerico(f.get(), nullptr, nullptr, nullptr);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();

    // A marker value: after two calls without a date it must still be 77, so the outputs are not
    // cleared on failure.
    dia = 77;
    rkfecha_dame_dia_mes_anyo_numerico(nullptr, &dia, nullptr, nullptr);
    rkfecha_dame_indice_dia_mes_anyo_numerico(nullptr, &dia, nullptr, nullptr);
    EXPECT_EQ(dia, 77);
    EXPECT_EQ(captura.cuenta("(fecha) != NULL"), 2u);
}

TEST(FechaAccesos, DayAndHourOfTheYear)
{
    CapturaInformes captura;
    // The hour is that of the start of the day, counted from 1: (day of the year - 1) x 24 + 1.
    // For 1 March 2024 the day is 31 + 29 + 1 = 61 and the hour 60 x 24 + 1 = 1441. The year 2100
    // has 365 days, being divisible by 100 and not by 400.
    struct Caso {
        Dmy fecha;
        u16 dia;
        u32 hora;
    } casos[] = {
        {{1, ENERO, 2023}, 1, 1},          {{2, ENERO, 2023}, 2, 25},       {{31, DICIEMBRE, 2023}, 365, 8737},
        {{31, DICIEMBRE, 2024}, 366, 8761}, {{1, MARZO, 2024}, 61, 1441},    {{1, MARZO, 2023}, 60, 1417},
        {{29, FEBRERO, 2024}, 60, 1417},    {{31, DICIEMBRE, 2100}, 365, 8737},
    };
    for (const auto& c : casos) {
        Fecha f(c.fecha.dia, c.fecha.mes, c.fecha.anyo);
        EXPECT_EQ(rkfecha_dame_dias_totales_hasta_fecha(f.get()), c.dia);
        EXPECT_EQ(rkfecha_dame_hora_anual_hasta_fecha(f.get()), c.hora);
    }
    // Every day of a common and a leap year against the C++ calendar.
    for (u16 anyo : {2023, 2024}) {
        using namespace std::chrono;
        // The upper bound is 1 January of the next year and is left out, so the loop covers 365
        // days of 2023 and 366 of 2024 with no special case.
        for (sys_days d = sys_days{year{anyo} / 1 / 1}; d < sys_days{year{anyo + 1} / 1 / 1}; d += days{1}) {
            Dmy dmy = dmy_de(year_month_day{d});
            Fecha f(dmy.dia, dmy.mes, dmy.anyo);
            // The difference from 1 January is 0 on that day itself, and the module counts from 1.
            u16 esperado = static_cast<u16>((d - sys_days{year{anyo} / 1 / 1}).count() + 1);
            // ASSERT and not EXPECT, so one wrong month length stops the test at the first bad day
            // instead of printing hundreds of failures.
            ASSERT_EQ(rkfecha_dame_dias_totales_hasta_fecha(f.get()), esperado);
            ASSERT_EQ(rkfecha_dame_hora_anual_hasta_fecha(f.get()), (esperado - 1u) * 24u + 1u);
        }
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();

    Fecha sin_mes(5, static_cast<mes_t>(200), 2024);
    EXPECT_EQ(rkfecha_dame_dias_totales_hasta_fecha(sin_mes.get()), 0);
    // The hour must be 0 here and not come from the usual formula, which for day 0 would go below
    // zero in an unsigned number.
    EXPECT_EQ(rkfecha_dame_hora_anual_hasta_fecha(sin_mes.get()), 0u);
    EXPECT_EQ(rkfecha_dame_dias_totales_hasta_fecha(nullptr), 0);
    EXPECT_TRUE(captura.contiene(COND_MES));
    EXPECT_TRUE(captura.contiene("(fecha) != NULL"));
}

// ---------------------------------------------------------------------------
// Comparison

TEST(FechaComparacion, YearThenMonthThenDay)
{
    CapturaInformes captura;
    // The first number is the order of a against b. The second looks at the years alone: 1 when a
    // falls in a later year than b, 2 when in an earlier one, 0 when both share it, whatever the
    // month and day.
    struct Caso {
        Dmy a, b;
        int compara;
        i32 ejercicio;
    } casos[] = {
        {{1, ENERO, 2024}, {31, DICIEMBRE, 2023}, 1, 1},
        {{31, DICIEMBRE, 2023}, {1, ENERO, 2024}, -1, 2},
        {{31, DICIEMBRE, 2023}, {1, ENERO, 2023}, 1, 0},
        {{1, MARZO, 2024}, {29, FEBRERO, 2024}, 1, 0},
        {{5, MARZO, 2024}, {6, MARZO, 2024}, -1, 0},
        {{5, MARZO, 2024}, {5, MARZO, 2024}, 0, 0},
    };
    for (const auto& c : casos) {
        Fecha a(c.a.dia, c.a.mes, c.a.anyo), b(c.b.dia, c.b.mes, c.b.anyo);
        EXPECT_EQ(rkfecha_compara_fecha(a.get(), b.get()), c.compara);
        EXPECT_EQ(rkfecha_iguales(a.get(), b.get()), c.compara == 0 ? CIERTO : FALSO);
        // Takes the second date as three values and not as a record, yet has to agree with the
        // sign of the full comparison.
        EXPECT_EQ(rkfecha_fecha_es_menor_que(a.get(), c.b.dia, c.b.mes, c.b.anyo), c.compara < 0 ? CIERTO : FALSO);
        EXPECT_EQ(rkfecha_tipo_ejercicio_documento(a.get(), b.get()), c.ejercicio);
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(FechaComparacion, MissingDatesAreReportedAndEqualNothing)
{
    CapturaInformes captura;
    Fecha a(5, MARZO, 2024);
    // A missing date gives 0, the same result as two equal dates. That is why rkfecha_iguales is
    // tested apart: it must answer FALSO here, even when both dates are missing.
    EXPECT_EQ(rkfecha_compara_fecha(nullptr, a.get()), 0);
    EXPECT_EQ(rkfecha_compara_fecha(a.get(), nullptr), 0);
    EXPECT_EQ(rkfecha_iguales(nullptr, a.get()), FALSO);
    EXPECT_EQ(rkfecha_iguales(nullptr, nullptr), FALSO);
    // The year 9000 is later than any ordinary date, so FALSO can come only from the missing date
    // and not from the values.
    EXPECT_EQ(rkfecha_fecha_es_menor_que(nullptr, 1, ENERO, 9000), FALSO);
    // Four calls lack the first date and two the second. The call with both missing counts in each
    // total, so both pointers are reported and not just the first.
    EXPECT_EQ(captura.cuenta("(fecha1) != NULL"), 4u);
    EXPECT_EQ(captura.cuenta("(fecha2) != NULL"), 2u);
    EXPECT_EQ(rkfecha_tipo_ejercicio_documento(a.get(), nullptr), 0);
    EXPECT_EQ(captura.cuenta("(fecha) != NULL"), 1u);

    // Invalid dates compare without a check, by their stored values.
    captura.limpia();
    Fecha rara(40, static_cast<mes_t>(13), 2024);
    // Drops the report made when the date was built, so the final check sees only what the
    // comparison does.
    captura.limpia();
    // The year is the same, so month 13 against March, stored as 2, decides the order; day 40 is
    // not reached.
    EXPECT_EQ(rkfecha_compara_fecha(rara.get(), a.get()), 1);
    EXPECT_TRUE(captura.vacia());
}

// ---------------------------------------------------------------------------
// Due dates

TEST(FechaVencimiento, MonthsLaterCutToTheMonthAndPastSunday)
{
    CapturaInformes captura;
    // The rule has three steps in order: add the months, cut the day to the length of the new
    // month, then move a Sunday one day on. The last step can cross a month or a year: 31 October
    // 2023 plus 2 gives 31 December, a Sunday, so the result is 1 January 2024.
    struct Caso {
        Dmy desde;
        u16 meses;
        Dmy vence;
    } casos[] = {
        {{15, MARZO, 2024}, 1, {15, ABRIL, 2024}},
        {{31, ENERO, 2021}, 1, {1, MARZO, 2021}},       // 28 February 2021 is a Sunday
        {{31, OCTUBRE, 2023}, 2, {1, ENERO, 2024}},     // 31 December 2023 is a Sunday
        {{31, DICIEMBRE, 2020}, 1, {1, FEBRERO, 2021}}, // 31 January 2021 is a Sunday; the year stays
        {{10, DICIEMBRE, 2023}, 12, {10, DICIEMBRE, 2024}},
        {{15, DICIEMBRE, 2023}, 12, {16, DICIEMBRE, 2024}},
        {{31, ENERO, 2024}, 1, {29, FEBRERO, 2024}},
        {{30, ENERO, 2023}, 1, {28, FEBRERO, 2023}},
        {{16, FEBRERO, 2024}, 1, {16, MARZO, 2024}},    // Saturdays do not move: 16 March is one
        {{17, FEBRERO, 2024}, 1, {18, MARZO, 2024}},    // 17 March is a Sunday
    };
    for (const auto& c : casos) {
        Fecha d(c.desde.dia, c.desde.mes, c.desde.anyo);
        Fecha v(rkfecha_fecha_mas_meses_para_vencimiento(d.get(), c.meses));
        EXPECT_TRUE(es_fecha(v.get(), c.vence)) << c.desde.dia << "/" << static_cast<int>(c.desde.mes) + 1 << " + "
                                                << c.meses;
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(FechaVencimiento, EveryDayOfSixYearsAgainstTheCalendar)
{
    using namespace std::chrono;
    CapturaInformes captura;
    // Covers 2019 to 2024, with two leap years: 2192 days by 12 counts makes 26304 due dates, so
    // cuts, Sundays and year ends meet in many combinations.
    for (sys_days d = sys_days{year{2019} / 1 / 1}; d < sys_days{year{2025} / 1 / 1}; d += days{1}) {
        year_month_day x{d};
        Dmy desde = dmy_de(x);
        Fecha f(desde.dia, desde.mes, desde.anyo);
        for (u16 n = 1; n <= 12; ++n) {
            // Adds the months to day 1, which exists in each month, and brings the day back
            // afterwards. Adding them to 31 January directly could give a date such as 31
            // February.
            year_month_day mes_destino = year_month_day{x.year() / x.month() / 1} + months{n};
            year_month_day_last ultimo{mes_destino.year() / mes_destino.month() / last};
            // The day is cut before the Sunday test below. In the other order the test would look
            // at a day that the month may not have.
            day dia = x.day() > ultimo.day() ? ultimo.day() : x.day();
            sys_days vence{mes_destino.year() / mes_destino.month() / dia};
            if (weekday{vence} == Sunday)
                vence += days{1};
            Fecha v(rkfecha_fecha_mas_meses_para_vencimiento(f.get(), n));
            ASSERT_TRUE(es_fecha(v.get(), dmy_de(year_month_day{vence})))
                << static_cast<int>(x.year()) << "-" << static_cast<unsigned>(x.month()) << "-"
                << static_cast<unsigned>(x.day()) << " + " << n;
        }
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(FechaVencimiento, CountsOutsideOneToTwelveAreReportedAndStillCarryTheYear)
{
    // The start is 15 March, month 3 counted from 1. With 21 months the sum is 24 and only the
    // count is reported; with 22 it is 25, which passes the second limit too. The result is still
    // right in both cases, and 1200 months land exactly 100 years later.
    struct Caso {
        u16 meses;
        Dmy vence;
        std::vector<std::string> informes;
    } casos[] = {
        {0, {15, MARZO, 2024}, {"num_meses > 0"}},
        {13, {15, ABRIL, 2025}, {"num_meses <= 12"}},
        {21, {15, DICIEMBRE, 2025}, {"num_meses <= 12"}},
        {22, {15, ENERO, 2026}, {"num_meses <= 12", "imes_siguiente <= 24"}},
        {30, {15, SEPTIEMBRE, 2026}, {"num_meses <= 12", "imes_siguiente <= 24"}},
        {1200, {15, MARZO, 2124}, {"num_meses <= 12", "imes_siguiente <= 24"}},
    };
    // Shared by all cases and built outside the loop, as the function returns a new date and
    // leaves this one as it was.
    Fecha d(15, MARZO, 2024);
    for (const auto& c : casos) {
        CapturaInformes captura;
        Fecha v(rkfecha_fecha_mas_meses_para_vencimiento(d.get(), c.meses));
        EXPECT_TRUE(es_fecha(v.get(), c.vence)) << c.meses;
        EXPECT_EQ(condiciones(captura), c.informes) << c.meses;
    }
}

TEST(FechaVencimiento, InvalidDatesGiveTheirValuesOrNull)
{
    CapturaInformes captura;
    EXPECT_EQ(rkfecha_fecha_mas_meses_para_vencimiento(nullptr, 1), nullptr);
    EXPECT_TRUE(captura.contiene("(fecha) != NULL"));

    // No month to add to: the date comes back as it stands.
    captura.limpia();
    Fecha sin_mes(15, static_cast<mes_t>(500), 2024);
    // Removes the report of building the date, so the single one counted below belongs to the
    // due-date call.
    captura.limpia();
    Fecha v(rkfecha_fecha_mas_meses_para_vencimiento(sin_mes.get(), 1));
    EXPECT_TRUE(es_fecha(v.get(), {15, static_cast<mes_t>(500), 2024}));
    EXPECT_EQ(captura.cuenta(COND_MES), 1u);

    // Day 0: reported, and rolled to day 1 when day 0 of the month (the last of the one before) is a Sunday.
    captura.limpia();
    Fecha cero(0, DICIEMBRE, 2023);  // day 0 of January 2024 is 31 December 2023, a Sunday
    // Two reports are expected, one for the day asked for and one for the day used in the weekday
    // calculation, and the result still goes through the Sunday step.
    Fecha w(rkfecha_fecha_mas_meses_para_vencimiento(cero.get(), 1));
    EXPECT_TRUE(captura.contiene("dia_solicitado >= 1"));
    EXPECT_TRUE(captura.contiene("dia > 0"));
    EXPECT_TRUE(es_fecha(w.get(), {1, ENERO, 2024}));
    Fecha cero_febrero(0, ENERO, 2024);  // day 0 of February is a Wednesday: it stays
    // The same day 0 but not on a Sunday, so it must come back as 0: the roll to day 1 above is
    // the effect of the Sunday step and not a general correction of day 0.
    Fecha x(rkfecha_fecha_mas_meses_para_vencimiento(cero_febrero.get(), 1));
    EXPECT_TRUE(es_fecha(x.get(), {0, FEBRERO, 2024}));
}

// ---------------------------------------------------------------------------
// Saved record

class FechaGuardada : public ::testing::Test {
protected:
    // Each test gets its own temporary file, which the library deletes on closing. Spanish is set
    // because one test compares a text with the day and month.
    void SetUp() override
    {
        ravomsgs_pon_idioma(RAVOMSGS_ESPANOL);
        fichero_ = std::tmpfile();
        ASSERT_NE(fichero_, nullptr);
    }
    void TearDown() override
    {
        // The context works on the file, so it is released before the file is closed.
        ravosave_libera(&ctx_);
        if (fichero_ != nullptr)
            std::fclose(fichero_);
        ravomsgs_pon_idioma(RV_ULONG_MAX);
    }
    // Opens a context to write from the current position. It stores the new context over ctx_, so
    // it expects ctx_ to be empty, as at the start of a test.
    ravosave_t* escritor()
    {
        ctx_ = ravosave_registra_bin(fichero_);
        return ctx_;
    }
    // Turns from writing to reading. The write context goes first, then the buffered bytes are
    // flushed and the position returns to the start, as C requires between output and input on one
    // stream. It also serves when only escribe_bytes was used and there is no context to free.
    ravosave_t* lector()
    {
        ravosave_libera(&ctx_);
        std::fflush(fichero_);
        std::rewind(fichero_);
        ctx_ = ravosave_registra_bin(fichero_);
        return ctx_;
    }
    // Puts bytes straight into the file, for records that rkfecha_graba would not produce, such as
    // another version, a bad month or a cut end.
    void escribe_bytes(std::initializer_list<u8> bytes)
    {
        for (u8 b : bytes)
            std::fputc(b, fichero_);
    }
    FILE* fichero_ = nullptr;
    ravosave_t* ctx_ = nullptr;
};

TEST_F(FechaGuardada, WritesVersionDayMonthValueAndYear)
{
    CapturaInformes captura;
    Fecha f(5, MARZO, 2024);
    rkfecha_graba(f.get(), escritor());
    // The context is released before the file is read back, so whatever it still holds has been
    // dealt with by then.
    ravosave_libera(&ctx_);
    // One byte of version, then day, month and year in two bytes each, low byte first: E8 07 is
    // 0x07E8, 2024. The month is the stored value 2 and takes two bytes here against four in
    // memory. The length 7 is given because the text begins with a zero byte, which would
    // otherwise end it at once.
    EXPECT_EQ(contenido(fichero_), std::string("\x00\x05\x00\x02\x00\xE8\x07", 7));
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST_F(FechaGuardada, ReadGivesAnEqualDateAndSkipStopsWhereReadWould)
{
    CapturaInformes captura;
    Fecha a(29, FEBRERO, 2024), b(31, DICIEMBRE, 1999), c(1, ENERO, 1001);
    // Three records go one after another with nothing between them, so the reader depends on each
    // call consuming exactly its own 7 bytes.
    ravosave_t* w = escritor();
    rkfecha_graba(a.get(), w);
    rkfecha_graba(b.get(), w);
    rkfecha_graba(c.get(), w);
    ravosave_t* r = lector();
    Fecha la(rkfecha_lee(r));
    EXPECT_TRUE(es_fecha(la.get(), {29, FEBRERO, 2024}));
    EXPECT_EQ(rkfecha_iguales(la.get(), a.get()), CIERTO);
    // Steps over the second record. One byte too many or too few would shift the third, and its
    // fields or the end-of-data check below would fail.
    rkfecha_salta(r);
    Fecha lc(rkfecha_lee(r));
    EXPECT_TRUE(es_fecha(lc.get(), {1, ENERO, 1001}));
    EXPECT_EQ(ravosave_fin_datos(r), CIERTO);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST_F(FechaGuardada, OtherVersionIsReportedAndReadOn)
{
    CapturaInformes captura;
    // The same record with version 1. Its layout is read as if it were version 0 and the fields
    // come out right, with the version as the only report.
    escribe_bytes({1, 5, 0, 2, 0, 0xE8, 0x07});
    Fecha f(rkfecha_lee(lector()));
    EXPECT_TRUE(es_fecha(f.get(), {5, MARZO, 2024}));
    EXPECT_EQ(captura.cuenta("version == 0"), 1u);
    EXPECT_EQ(captura.cuenta(), 1u) << captura.resumen();
}

TEST_F(FechaGuardada, CorruptMonthIsReportedAndShownAsZeroZero)
{
    CapturaInformes captura;
    // The month bytes C8 00 give 200. The value is kept as read and not replaced, so the damage
    // stays visible to later checks.
    escribe_bytes({0, 5, 0, 200, 0, 0xE8, 0x07});
    Fecha f(rkfecha_lee(lector()));
    EXPECT_TRUE(es_fecha(f.get(), {5, static_cast<mes_t>(200), 2024}));
    // Counted before the texts below, since functions that write a bad date check it again and
    // could add reports of the same condition.
    EXPECT_EQ(captura.cuenta(COND_MES), 1u);
    EXPECT_EQ(toma(rkfecha_dame_texto_de_fecha_anyo_mes_dia(f.get())), "2024/00/05");
    EXPECT_EQ(toma(rkfecha_dame_texto_de_fecha_mm_aaaa(f.get())), "00/2024");
    EXPECT_STREQ(rkfecha_dia_semana(f.get()), "");
    // With no month name to add, the text keeps the day and the joining word and ends there.
    EXPECT_EQ(toma_u(rkfecha_texto_fecha_dia_de_mes(f.get())), u"5 de ");
}

TEST_F(FechaGuardada, TruncatedRecordIsReportedAndNeverReadPastTheData)
{
    CapturaInformes captura;
    // Four of the seven bytes: version, day and half of the month. The day was complete, so it
    // must survive; nothing is required of month and year.
    escribe_bytes({0, 5, 0, 2});
    Fecha f(rkfecha_lee(lector()));
    ASSERT_NE(f.get(), nullptr);
    EXPECT_EQ(f->dia, 5);
    EXPECT_TRUE(captura.contiene("lectura completa"));
    EXPECT_EQ(ravosave_hubo_error_lectura(ctx_), CIERTO);
}

TEST_F(FechaGuardada, MissingContextOrDateIsReportedAndNothingWritten)
{
    CapturaInformes captura;
    Fecha f(5, MARZO, 2024);
    // Writing, reading and skipping each report the missing context once, which makes the three
    // counted below.
    rkfecha_graba(f.get(), nullptr);
    EXPECT_EQ(rkfecha_lee(nullptr), nullptr);
    rkfecha_salta(nullptr);
    EXPECT_EQ(captura.cuenta("(ravosave) != NULL"), 3u);
    // The context is real this time, so only the date is missing, and the empty file at the end
    // shows that not even the version byte went out before the check.
    rkfecha_graba(nullptr, escritor());
    EXPECT_EQ(captura.cuenta("(fecha) != NULL"), 1u);
    ravosave_libera(&ctx_);
    EXPECT_EQ(contenido(fichero_), "");
}

// ---------------------------------------------------------------------------
// Generated source

TEST(FechaCodigo, WritesAConstructorThatRebuildsTheDate)
{
    CapturaInformes captura;
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    Fecha fecha(5, MARZO, 2024);
    rkfecha_escribe_c(fecha.get(), "fecha_inicio", f);
    std::string texto = contenido(f);
    // The month is written as its stored number inside a cast, so the generated source needs no
    // names of the enumeration. The mixed line ends, \n inside and \r\n after the last brace, are
    // part of the expected text.
    EXPECT_EQ(texto, "CONSTRUCTOR(static struct rkfecha_t *, fecha_inicio, (void))\n{\n"
                     "    return rkfecha_crea_generado(5, (enum mes_t)2, 2024);\n}\r\n");
    EXPECT_EQ(rkfecha_version_c(), 3);

    // What the generated call passes rebuilds the same date.
    int dia = 0, mes = 0, anyo = 0;
    // Takes the arguments out of the written text itself and feeds them back, so the test proves
    // that the text rebuilds the date and not only that it looks as expected.
    const char* llamada = std::strstr(texto.c_str(), "rkfecha_crea_generado(");
    ASSERT_NE(llamada, nullptr);
    ASSERT_EQ(std::sscanf(llamada, "rkfecha_crea_generado(%d, (enum mes_t)%d, %d);", &dia, &mes, &anyo), 3);
    Fecha vuelta(rkfecha_crea_generado(static_cast<u16>(dia), static_cast<mes_t>(mes), static_cast<u16>(anyo)));
    EXPECT_EQ(rkfecha_iguales(vuelta.get(), fecha.get()), CIERTO);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();

    // Goes back to the start before the calls that must write nothing. Any stray output would then
    // overwrite the beginning of the text and the last comparison would show it.
    std::rewind(f);
    rkfecha_escribe_c(fecha.get(), nullptr, f);
    rkfecha_escribe_c(fecha.get(), "x", nullptr);
    rkfecha_escribe_c(nullptr, "x", f);
    EXPECT_TRUE(captura.contiene("(nombre_constante) != NULL"));
    EXPECT_TRUE(captura.contiene("(file) != NULL"));
    EXPECT_TRUE(captura.contiene("(fecha) != NULL"));
    EXPECT_EQ(contenido(f), texto);  // nothing more was written
    std::fclose(f);
}

// ---------------------------------------------------------------------------
// Texts

TEST_F(Fechas, FixedTextsOfADate)
{
    // One column for each layout. The dates are chosen for leading zeros, for both centuries and
    // for 2079, the last year whose two digits are read back into the same century.
    struct Caso {
        Dmy fecha;
        const char* amd;
        const char* amd_guion;
        const char* dma;
        const char* ma;
        const char* simple;
        const char* dos;
        const char* prinex;
    } casos[] = {
        {{5, MARZO, 2024}, "2024/03/05", "2024-03-05", "05/03/2024", "03/2024", "05-03-24", "050324", "05/03/2024"},
        {{1, ENERO, 2000}, "2000/01/01", "2000-01-01", "01/01/2000", "01/2000", "01-01-00", "010100", "01/01/2000"},
        {{31, DICIEMBRE, 1999}, "1999/12/31", "1999-12-31", "31/12/1999", "12/1999", "31-12-99", "311299",
         "31/12/1999"},
        {{10, OCTUBRE, 1980}, "1980/10/10", "1980-10-10", "10/10/1980", "10/1980", "10-10-80", "101080", "10/10/1980"},
        {{9, SEPTIEMBRE, 2079}, "2079/09/09", "2079-09-09", "09/09/2079", "09/2079", "09-09-79", "090979",
         "09/09/2079"},
    };
    CapturaInformes captura;
    for (const auto& c : casos) {
        Fecha f(c.fecha.dia, c.fecha.mes, c.fecha.anyo);
        EXPECT_EQ(toma(rkfecha_dame_texto_de_fecha_anyo_mes_dia(f.get())), c.amd);
        EXPECT_EQ(toma(rkfecha_dame_texto_de_fecha_anyo_mes_dia_con_guion(f.get())), c.amd_guion);
        EXPECT_EQ(toma(rkfecha_dame_texto_de_fecha_dd_mm_aaaa(f.get())), c.dma);
        EXPECT_EQ(toma(rkfecha_dame_texto_de_fecha_mm_aaaa(f.get())), c.ma);
        EXPECT_EQ(toma(rkfecha_dame_texto_de_fecha_formato_simple(f.get())), c.simple);
        EXPECT_EQ(toma(rkfecha_texto_de_fecha_dos_digitos(f.get())), c.dos);
        EXPECT_EQ(toma(rkfecha_texto_fecha_formato_prinex(f.get())), c.prinex);
        // The UTF-16 forms say the same.
        auto u = [](const char* s) { return std::u16string(s, s + std::strlen(s)); };
        // The lambda widens each char separately, which is right only for ASCII; these texts hold
        // just digits, slashes and hyphens.
        EXPECT_EQ(toma_u(rkfecha_dame_texto_de_fecha_anyo_mes_dia_con_guion_u(f.get())), u(c.amd_guion));
        EXPECT_EQ(toma_u(rkfecha_dame_texto_de_fecha_dd_mm_aaaa_u(f.get())), u(c.dma));
        EXPECT_EQ(toma_u(rkfecha_dame_texto_de_fecha_mm_aaaa_u(f.get())), u(c.ma));
        EXPECT_EQ(toma_u(rkfecha_texto_fecha_formato_prinex_u(f.get())), u(c.prinex));
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST_F(Fechas, TwoDigitYearsOutsideTheWindowAreReportedAndStillWritten)
{
    // Two digits can stand for 1980 to 2079 only. Outside that range the text is still the year
    // modulo 100, so 2080 is written as 80, which the readers would take for 1980.
    struct Caso {
        Dmy fecha;
        const char* condicion;
        const char* simple;
        const char* dos;
    } casos[] = {
        {{1, ENERO, 2080}, "anyo_cuatro_digitos < 2080", "01-01-80", "010180"},
        {{31, DICIEMBRE, 1979}, "anyo_cuatro_digitos >= 1980", "31-12-79", "311279"},
        {{5, MARZO, 1850}, "anyo_cuatro_digitos >= 1980", "05-03-50", "050350"},
    };
    for (const auto& c : casos) {
        CapturaInformes captura;
        Fecha f(c.fecha.dia, c.fecha.mes, c.fecha.anyo);
        EXPECT_EQ(toma(rkfecha_dame_texto_de_fecha_formato_simple(f.get())), c.simple);
        EXPECT_EQ(toma(rkfecha_texto_de_fecha_dos_digitos(f.get())), c.dos);
        FILE* fichero = std::tmpfile();
        rkfecha_graba_formato_factura_golden(f.get(), fichero);
        EXPECT_EQ(contenido(fichero), c.dos);
        std::fclose(fichero);
        // Three writers of two-digit years run on each date, and each has to report the condition
        // itself; a count of 2 would mean that one of them stopped checking.
        EXPECT_EQ(captura.cuenta(c.condicion), 3u) << captura.resumen();
    }
    CapturaInformes captura;
    // The split lies between 79 and 80: up to 79 the result is 2000 plus the number, from 80 on it
    // is 1900 plus the number.
    EXPECT_EQ(i_rkfecha_anyo_cuatro_digitos(79), 2079);
    EXPECT_EQ(i_rkfecha_anyo_cuatro_digitos(80), 1980);
    EXPECT_EQ(i_rkfecha_anyo_cuatro_digitos(0), 2000);
    EXPECT_EQ(i_rkfecha_anyo_cuatro_digitos(99), 1999);
    EXPECT_EQ(i_rkfecha_anyo_dos_digitos(1980), 80);
    EXPECT_EQ(i_rkfecha_anyo_dos_digitos(2079), 79);
    EXPECT_TRUE(captura.vacia());
    i_rkfecha_anyo_cuatro_digitos(100);
    EXPECT_TRUE(captura.contiene("anyo_dos_digitos <= 99"));
}

TEST_F(Fechas, NumericFieldTexts)
{
    CapturaInformes captura;
    Fecha f(5, MARZO, 2024);
    char *d = nullptr, *m = nullptr, *a = nullptr;
    // Each output receives a new string that the caller must release, here through toma. The
    // numbers have no leading zeros and the month counts from 1, so March is "3" although it is
    // stored as 2.
    rkfecha_dame_dia_mes_anyo(f.get(), &d, &m, &a);
    EXPECT_EQ(toma(d), "5");
    EXPECT_EQ(toma(m), "3");
    EXPECT_EQ(toma(a), "2024");

    char* solo_anyo = nullptr;
    // An address used only as a mark and never read. If it is unchanged after the call without a
    // date, the outputs were not touched.
    char* intacto = reinterpret_cast<char*>(0x1);
    rkfecha_dame_dia_mes_anyo(f.get(), nullptr, nullptr, &solo_anyo);
    EXPECT_EQ(toma(solo_anyo), "2024");

    char16_t *du = nullptr, *mu = nullptr, *au = nullptr;
    rkfecha_dame_dia_mes_anyo_u(f.get(), &du, &mu, &au);
    EXPECT_EQ(toma_u(du), u"5");
    EXPECT_EQ(toma_u(mu), u"3");
    EXPECT_EQ(toma_u(au), u"2024");
    EXPECT_TRUE(captura.vacia()) << captura.resumen();

    rkfecha_dame_dia_mes_anyo(nullptr, &intacto, nullptr, nullptr);
    EXPECT_EQ(intacto, reinterpret_cast<char*>(0x1));
    EXPECT_TRUE(captura.contiene("(fecha) != NULL"));
}

TEST_F(Fechas, LocalizedDayAndMonthTexts)
{
    CapturaInformes captura;
    Fecha f(5, MARZO, 2024);
    EXPECT_EQ(toma_u(rkfecha_texto_fecha_dia_de_mes(f.get())), u"5 de marzo");
    EXPECT_EQ(toma(rkfecha_texto_fecha_dia_de_mes_de_anyo(f.get())), "5 de marzo de 2024");
    EXPECT_EQ(toma_u(rkfecha_texto_fecha_dia_de_mes_de_anyo_u(f.get())), u"5 de marzo de 2024");
    char16_t *d = nullptr, *m = nullptr, *a = nullptr;
    // Differs from rkfecha_dame_dia_mes_anyo_u in the month, which comes as a name in the current
    // language and not as a number.
    rkfecha_dame_dia_nombre_mes_anyo(f.get(), &d, &m, &a);
    EXPECT_EQ(toma_u(d), u"5");
    EXPECT_EQ(toma_u(m), u"marzo");
    EXPECT_EQ(toma_u(a), u"2024");

    // The same date gives another text as soon as the language changes. Both the month name and
    // the words between the parts depend on it: " de " in Spanish, " / " in English.
    ravomsgs_pon_idioma(RAVOMSGS_INGLES);
    EXPECT_EQ(toma_u(rkfecha_texto_fecha_dia_de_mes(f.get())), u"5 / March");
    EXPECT_EQ(toma(rkfecha_texto_fecha_dia_de_mes_de_anyo(f.get())), "5 / March / 2024");

    // The 8-bit month name is in the language's code page: Cyrillic in Windows-1251.
    ravomsgs_pon_idioma(RAVOMSGS_RUSO);
    EXPECT_EQ(toma(rkfecha_texto_fecha_dia_de_mes_de_anyo(f.get())), "5 / \xEC\xE0\xF0\xF2 / 2024");
    EXPECT_EQ(toma_u(rkfecha_texto_fecha_dia_de_mes_de_anyo_u(f.get())), u"5 / март / 2024");
    EXPECT_TRUE(captura.vacia()) << captura.resumen();

    // All three outs are required; a missing one is reported and the others filled.
    ravomsgs_pon_idioma(RAVOMSGS_ESPANOL);
    char16_t* solo_mes = nullptr;
    // Unlike the numeric accessors, where a null output is simply skipped, here it is reported;
    // the remaining output is filled all the same.
    rkfecha_dame_dia_nombre_mes_anyo(f.get(), nullptr, &solo_mes, nullptr);
    EXPECT_EQ(toma_u(solo_mes), u"marzo");
    EXPECT_TRUE(captura.contiene("(dia) != NULL"));
    EXPECT_TRUE(captura.contiene("(anyo) != NULL"));
    EXPECT_FALSE(captura.contiene("(mes) != NULL"));
}

TEST_F(Fechas, TextsOfAMissingDateAreNull)
{
    CapturaInformes captura;
    using Texto8 = char* (*)(const rkfecha_t*);
    using Texto16 = char16_t* (*)(const rkfecha_t*);
    // Function pointers let one loop cover all texts with the same signature. A new text function
    // should be added to its list, and the total below raised with it.
    for (Texto8 t : {rkfecha_dame_texto_de_fecha_anyo_mes_dia, rkfecha_dame_texto_de_fecha_anyo_mes_dia_con_guion,
                     rkfecha_dame_texto_de_fecha_dd_mm_aaaa, rkfecha_dame_texto_de_fecha_mm_aaaa,
                     rkfecha_dame_texto_de_fecha_formato_simple, rkfecha_texto_de_fecha_dos_digitos,
                     rkfecha_texto_fecha_formato_prinex, rkfecha_texto_fecha_dia_de_mes_de_anyo})
        EXPECT_EQ(t(nullptr), nullptr);
    for (Texto16 t : {rkfecha_dame_texto_de_fecha_anyo_mes_dia_con_guion_u, rkfecha_dame_texto_de_fecha_dd_mm_aaaa_u,
                      rkfecha_dame_texto_de_fecha_mm_aaaa_u, rkfecha_texto_fecha_formato_prinex_u,
                      rkfecha_texto_fecha_dia_de_mes, rkfecha_texto_fecha_dia_de_mes_de_anyo_u})
        EXPECT_EQ(t(nullptr), nullptr);
    // The weekday is the exception: it returns an empty text and not null, and the result is a
    // constant that the caller does not free.
    EXPECT_STREQ(rkfecha_dia_semana(nullptr), "");
    // Eight 8-bit texts, six UTF-16 texts and the weekday, with one report each.
    EXPECT_EQ(captura.cuenta("(fecha) != NULL"), 15u);
}

TEST_F(Fechas, WeekdayNames)
{
    CapturaInformes captura;
    // Accented letters are single bytes. The literal for Saturday is split because a hexadecimal
    // escape takes all the hex digits that follow, and the b and a of the next letters would be
    // swallowed by it.
    const char* esperados[] = {"Lunes", "Martes", "Mi\xE9rcoles", "Jueves", "Viernes", "S\xE1" "bado", "Domingo"};
    for (u16 i = 0; i < 7; ++i) {
        // The days 4 to 10 make one full week, so each name appears once and in order.
        Fecha f(static_cast<u16>(4 + i), MARZO, 2024);  // Monday 4 March 2024 onwards
        EXPECT_STREQ(rkfecha_dia_semana(f.get()), esperados[i]);
    }
    Fecha f(5, MARZO, 2024);
    EXPECT_STREQ(rkfecha_dia_semana(f.get()), "Martes");
    ravomsgs_pon_idioma(RAVOMSGS_INGLES);
    EXPECT_STREQ(rkfecha_dia_semana(f.get()), "Tuesday");
    Fecha antigua(1, ENERO, 1001);  // a Thursday in the proleptic Gregorian calendar
    EXPECT_STREQ(rkfecha_dia_semana(antigua.get()), "Thursday");
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

// ---------------------------------------------------------------------------
// Exchange layouts and XML

TEST_F(Fechas, ExchangeLayoutsGoOnTheSameLine)
{
    CapturaInformes captura;
    using Layout = void (*)(const rkfecha_t*, FILE*);
    // Layouts differ in order and in the year they carry: 20240305 puts the year first, 05032024
    // last, 050324 cuts it to two digits, and 0503 leaves it out, so that text alone cannot give
    // the date back.
    struct Caso {
        Layout graba;
        const char* marzo_2024;
        const char* enero_2000;
    } casos[] = {
        {rkfecha_graba_formato_contaplus, "20240305", "20000101"},
        {rkfecha_graba_formato_golden, "0503", "0101"},
        {rkfecha_graba_formato_factura_golden, "050324", "010100"},
        {rkfecha_graba_formato_vencimiento_golden, "05032024", "01012000"},
        {rkfecha_graba_formato_primavera, "0503", "0101"},
    };
    Fecha marzo(5, MARZO, 2024), enero(1, ENERO, 2000);
    for (const auto& c : casos) {
        FILE* f = std::tmpfile();
        ASSERT_NE(f, nullptr);
        // Writes two dates in a row. The joined result shows that the functions add no separator
        // or line end, which is left to the caller who builds the line.
        c.graba(marzo.get(), f);
        c.graba(enero.get(), f);
        EXPECT_EQ(contenido(f), std::string(c.marzo_2024) + c.enero_2000);

        // Missing file or date: reported, nothing written.
        c.graba(marzo.get(), nullptr);
        c.graba(nullptr, f);
        EXPECT_EQ(contenido(f), std::string(c.marzo_2024) + c.enero_2000);
        std::fclose(f);
    }
    // One report per layout for each missing argument, and the total of ten below leaves no room
    // for others.
    EXPECT_EQ(captura.cuenta("(file) != NULL"), 5u);
    EXPECT_EQ(captura.cuenta("(fecha) != NULL"), 5u);
    EXPECT_EQ(captura.cuenta(), 10u) << captura.resumen();
}

TEST_F(Fechas, XmlLine)
{
    CapturaInformes captura;
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    // The XML writer uses the handle but does not take it over: it is released first and the test
    // closes the file itself.
    ravofxml_t* xml = ravofxml_crea(f);
    Fecha a(5, MARZO, 2024), b(31, DICIEMBRE, 1999);
    rkfecha_graba_xml(a.get(), xml);
    rkfecha_graba_xml(b.get(), xml);
    // The missing date between valid calls must add nothing, not even an empty line, as the exact
    // content below shows.
    rkfecha_graba_xml(nullptr, xml);
    EXPECT_EQ(contenido(f), "2024-03-05\r\n1999-12-31\r\n");
    EXPECT_TRUE(captura.contiene("(fecha) != NULL"));
    // With no writer there is nowhere to put the line, so only the report is checked.
    rkfecha_graba_xml(a.get(), nullptr);
    EXPECT_TRUE(captura.contiene("(xml) != NULL"));
    ravofxml_libera(&xml);
    EXPECT_EQ(xml, nullptr);
    std::fclose(f);
}

TEST_F(Fechas, XmlLineOfAnInvalidDateIsReportedOnceAndStillWritten)
{
    struct Caso {
        Dmy fecha;
        const char* linea;
    } casos[] = {
        {{29, FEBRERO, 2023}, "2023-02-29\r\n"},
        {{31, ABRIL, 2024}, "2024-04-31\r\n"},
        {{0, MARZO, 2024}, "2024-03-00\r\n"},
    };
    CapturaInformes captura;
    for (const auto& c : casos) {
        FILE* f = std::tmpfile();
        ASSERT_NE(f, nullptr);
        ravofxml_t* xml = ravofxml_crea(f);
        Fecha fecha(c.fecha.dia, c.fecha.mes, c.fecha.anyo);
        captura.limpia();  // the constructor's own report
        rkfecha_graba_xml(fecha.get(), xml);
        // A list with a single element, so the test fails both when the report is missing and when
        // the date is checked twice on its way out.
        EXPECT_EQ(condiciones(captura), std::vector<std::string>{COND_DIA}) << c.linea;
        EXPECT_EQ(contenido(f), c.linea);
        ravofxml_libera(&xml);
        std::fclose(f);
    }
}

// ---------------------------------------------------------------------------
// Two-digit readers

TEST_F(Fechas, ReadsDdMmYyTexts)
{
    // Day, month and year are read at fixed positions 0, 3 and 6, two characters each. With
    // "05/03/24" both separators are reported and the digits still used. In "05-0a-24" the month
    // counts as 0, stored as -1. In "05-03" the year is outside the text and counts as 0, giving
    // 2000.
    struct Caso {
        const char* texto;
        Dmy fecha;
        std::vector<std::string> informes;
    } casos[] = {
        {"29-02-24", {29, FEBRERO, 2024}, {}},
        {"29-02-23", {29, FEBRERO, 2023}, {COND_DIA}},
        {"05-03-79", {5, MARZO, 2079}, {}},
        {"05-03-80", {5, MARZO, 1980}, {}},
        {"31-12-99", {31, DICIEMBRE, 1999}, {}},
        {"05-03-24 y algo", {5, MARZO, 2024}, {}},
        {"05/03/24", {5, MARZO, 2024}, {"texto[indice] == separador", "texto[indice] == separador"}},
        {"05-0a-24", {5, static_cast<mes_t>(-1), 2024},
         {"texto[i] >= 48 && texto[i] <= 57", COND_MES}},
        {"-5-03-24", {0, MARZO, 2024}, {"texto[i] >= 48 && texto[i] <= 57", "numero >= 0", COND_DIA}},
        {"05-13-24", {5, static_cast<mes_t>(12), 2024}, {COND_MES}},
        // Too short: reported, only the fields inside the text are read.
        {"05-03", {5, MARZO, 2000}, {"widestr_longitud(texto) >= 8"}},
        {"", {0, static_cast<mes_t>(-1), 2000}, {"widestr_longitud(texto) >= 8", COND_MES}},
    };
    for (const auto& c : casos) {
        CapturaInformes captura;
        Fecha f(rkfecha_dame_fecha_de_texto_formato_simple(c.texto));
        EXPECT_TRUE(es_fecha(f.get(), c.fecha)) << c.texto;
        // Compared before the UTF-16 reader runs, because that one reports into the same capture
        // and would double the list.
        EXPECT_EQ(condiciones(captura), c.informes) << c.texto;

        std::u16string u(c.texto, c.texto + std::strlen(c.texto));
        Fecha g(rkfecha_dame_fecha_de_texto_formato_simple_u(u.c_str()));
        EXPECT_TRUE(es_fecha(g.get(), c.fecha)) << c.texto;
    }
    CapturaInformes captura;
    EXPECT_EQ(rkfecha_dame_fecha_de_texto_formato_simple(nullptr), nullptr);
    EXPECT_EQ(rkfecha_dame_fecha_de_texto_formato_simple_u(nullptr), nullptr);
    EXPECT_EQ(captura.cuenta("(texto) != NULL"), 2u);
}

TEST_F(Fechas, AssignsDdMmYyTexts)
{
    // Six digits with no separators, and the length must be exact: a seventh character is reported
    // and ignored. In "05\xE9" "324" the bad byte takes the first place of the month, which
    // becomes -1. That literal is split so that the 3, 2 and 4 are not read as part of the escape.
    struct Caso {
        const char* texto;
        Dmy fecha;
        std::vector<std::string> informes;
    } casos[] = {
        {"050324", {5, MARZO, 2024}, {}},
        {"311299", {31, DICIEMBRE, 1999}, {}},
        {"290223", {29, FEBRERO, 2023}, {COND_DIA}},
        {"0503240", {5, MARZO, 2024}, {"widestr_longitud(texto) == 6"}},
        {"0503", {5, MARZO, 2000}, {"widestr_longitud(texto) == 6"}},
        {"05\xE9" "324", {5, static_cast<mes_t>(-1), 2024}, {"texto[i] >= 48 && texto[i] <= 57", COND_MES}},
    };
    for (const auto& c : casos) {
        // Starts from a valid date that no case expects, so a call that assigned nothing would be
        // seen. It is made before the capture, which then holds only the reports of the
        // assignment.
        Fecha f(1, ENERO, 2000);
        CapturaInformes captura;
        rkfecha_asigna_fecha_de_texto_dos_digitos(f.get(), c.texto);
        EXPECT_TRUE(es_fecha(f.get(), c.fecha)) << c.texto;
        EXPECT_EQ(condiciones(captura), c.informes) << c.texto;
    }
    CapturaInformes captura;
    Fecha f(1, ENERO, 2000);
    rkfecha_asigna_fecha_de_texto_dos_digitos(f.get(), nullptr);
    rkfecha_asigna_fecha_de_texto_dos_digitos(nullptr, "050324");
    EXPECT_TRUE(captura.contiene("(texto) != NULL"));
    EXPECT_TRUE(captura.contiene("(fecha) != NULL"));
    // Neither failed call may change the date: a missing text leaves the old values in place.
    EXPECT_TRUE(es_fecha(f.get(), {1, ENERO, 2000}));
}

TEST_F(Fechas, EveryTextWithAReaderRoundTripsThroughTheWindow)
{
    using namespace std::chrono;
    CapturaInformes captura;
    // The 36525 days from 1980 to 2079 are the whole range that two digits can express; one day
    // outside it would come back in another century and be reported.
    for (sys_days d = sys_days{year{1980} / 1 / 1}; d < sys_days{year{2080} / 1 / 1}; d += days{1}) {
        Dmy dmy = dmy_de(year_month_day{d});
        Fecha f(dmy.dia, dmy.mes, dmy.anyo);

        std::string simple = toma(rkfecha_dame_texto_de_fecha_formato_simple(f.get()));
        Fecha leida(rkfecha_dame_fecha_de_texto_formato_simple(simple.c_str()));
        ASSERT_TRUE(es_fecha(leida.get(), dmy)) << simple;

        std::string dos = toma(rkfecha_texto_de_fecha_dos_digitos(f.get()));
        // Ties the user check to the writer: whatever the module writes in this layout must also
        // be accepted when it is typed.
        ASSERT_EQ(rkfecha_texto_de_fecha_correcto_dos_digitos(dos.c_str(), nullptr), CIERTO) << dos;
        Fecha asignada(1, ENERO, 2000);
        rkfecha_asigna_fecha_de_texto_dos_digitos(asignada.get(), dos.c_str());
        ASSERT_TRUE(es_fecha(asignada.get(), dmy)) << dos;
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

// ---------------------------------------------------------------------------
// The check of a date a user typed

TEST_F(Fechas, UserCheckOfDdMmYy)
{
    // The expected texts are in Spanish with one byte per accented letter, so they depend on the
    // language set by the fixture.
    const char* longitud = "Error en la longitud de la fecha. El formato correcto es: DDMMAA";
    const char* no_numerica =
        "Error en la introducci\xF3n de la fecha. Todos los elementos deben ser num\xE9ricos.";
    const char* mes = "Texto del mes incorrecto.";
    const char* dia = "Texto del d\xED" "a incorrecto.";
    // Four checks in order: length, digits, month, day. "05032024" is a real date but fails on its
    // length, and "310424" passes three checks and fails because April has 30 days. The bytes E9
    // and B2 lie above 127 and must not count as digits, whatever a character function may say.
    struct Caso {
        const char* texto;
        const char* mensaje;  // NULL: correct
    } casos[] = {
        {"050324", nullptr}, {"290224", nullptr}, {"311299", nullptr}, {"010180", nullptr},
        {"05032024", longitud}, {"", longitud}, {"0503", longitud},
        {"05-324", no_numerica}, {"05 324", no_numerica}, {"05\xE9" "324", no_numerica}, {"\xB2" "50324", no_numerica},
        {"051324", mes}, {"050024", mes},
        {"310424", dia}, {"000324", dia}, {"290223", dia}, {"320124", dia},
    };
    CapturaInformes captura;
    for (const auto& c : casos) {
        // A mark that has to survive when the text is correct: the function writes the message
        // only on failure, so a caller must look at the result first.
        const char* mensaje = "sin tocar";
        bool_t correcto = rkfecha_texto_de_fecha_correcto_dos_digitos(c.texto, &mensaje);
        EXPECT_EQ(correcto, c.mensaje == nullptr ? CIERTO : FALSO) << c.texto;
        EXPECT_STREQ(mensaje, c.mensaje != nullptr ? c.mensaje : "sin tocar") << c.texto;
        // The message is optional; leaving it out must not change the verdict.
        EXPECT_EQ(rkfecha_texto_de_fecha_correcto_dos_digitos(c.texto, nullptr), correcto);
    }
    // A mistyped date is ordinary input and gives a message, not a report. The readers above
    // differ: they expect checked text and report what is wrong with it.
    EXPECT_TRUE(captura.vacia()) << captura.resumen();

    EXPECT_EQ(rkfecha_texto_de_fecha_correcto_dos_digitos(nullptr, nullptr), FALSO);
    EXPECT_TRUE(captura.contiene("(texto) != NULL"));
}

TEST_F(Fechas, UserCheckLengthMessageIsKeptOncePerLanguage)
{
    const char* primero = nullptr;
    const char* segundo = nullptr;
    rkfecha_texto_de_fecha_correcto_dos_digitos("1", &primero);
    rkfecha_texto_de_fecha_correcto_dos_digitos("1234567", &segundo);
    // Compares addresses and not characters. Two different wrong texts must yield the same stored
    // message, so the caller must not free or change it.
    EXPECT_EQ(primero, segundo);

    ravomsgs_pon_idioma(RAVOMSGS_INGLES);
    const char* ingles = nullptr;
    rkfecha_texto_de_fecha_correcto_dos_digitos("1", &ingles);
    EXPECT_STREQ(ingles, "Date length error. The correct format is: DDMMAA");
    const char* ingles_otra_vez = nullptr;
    rkfecha_texto_de_fecha_correcto_dos_digitos("12", &ingles_otra_vez);
    EXPECT_EQ(ingles, ingles_otra_vez);

    ravomsgs_pon_idioma(RAVOMSGS_ESPANOL);
    const char* de_nuevo = nullptr;
    rkfecha_texto_de_fecha_correcto_dos_digitos("1", &de_nuevo);
    // After a change to English and back, the first address returns. The English message was kept
    // beside the Spanish one and did not replace it, so pointers given out earlier still hold.
    EXPECT_EQ(de_nuevo, primero);
    // Reads the first message again after all the calls, which shows that its text was not
    // overwritten in the meantime.
    EXPECT_STREQ(primero, "Error en la longitud de la fecha. El formato correcto es: DDMMAA");
}

}  // namespace
