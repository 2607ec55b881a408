// The base layer's date helpers (rtm_, ravotime_, month names), the
// price-database update setting and the XML line writer.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>

#include "captura.h"
#include "ravomsgs.h"
#include "ravoxml.h"
#include "rvassert.h"
#include "tolvano.h"

namespace {

// Reports are counted by this text, so it has to stay identical to the condition the library
// reports for a month outside its enumeration.
constexpr const char* COND_MES = "mes >= ENERO && mes <= DICIEMBRE";

// The expected second counts come from std::chrono, which knows no time zone, so they do not
// depend on the functions under test. For 2024-03-05 12:34:56 it finds day 19787, giving 19787 *
// 86400 + 45296 = 1709642096. The date has to be a real one, since year/month/day does not carry
// an excess day into the next month the way rtm_crea does.
i64 segundos_de(int anyo, unsigned mes, unsigned dia, int h = 0, int m = 0, int s = 0)
{
    using namespace std::chrono;
    sys_days d{year{anyo} / month{mes} / day{dia}};
    // The cast comes before the multiplication: the dates near year 9998 give second counts far
    // beyond 32 bits.
    return static_cast<i64>(d.time_since_epoch().count()) * 86400 + h * 3600 + m * 60 + s;
}

TEST(RavotimeMeses, NumbersAndEnumerationValues)
{
    CapturaInformes captura;
    // The enumeration counts from 0 and the month number from 1, so ENERO is 0 and DICIEMBRE,
    // month 12, is 11.
    for (i32 n = 1; n <= 12; ++n) {
        EXPECT_EQ(ravotime_obtener_mes(n), static_cast<mes_t>(n - 1));
        EXPECT_EQ(ravotime_obtener_numero_mes(static_cast<mes_t>(n - 1)), n);
    }
    // Outside 1..12 the value passes on for the caller's checks, without overflow.
    EXPECT_EQ(ravotime_obtener_mes(13), static_cast<mes_t>(12));
    EXPECT_EQ(ravotime_obtener_mes(0), static_cast<mes_t>(-1));
    // At the lowest and highest 32-bit values the shift by one would overflow, so the value comes
    // back as it went in.
    EXPECT_EQ(ravotime_obtener_mes(-2147483647 - 1), static_cast<mes_t>(-2147483647 - 1));
    EXPECT_EQ(ravotime_obtener_numero_mes(static_cast<mes_t>(2147483647)), 2147483647);
    EXPECT_TRUE(captura.vacia());
}

TEST(RavotimeMeses, LengthsFollowTheGregorianLeapYears)
{
    CapturaInformes captura;
    // FEBRERO covers the whole leap rule: 2024 divides by 4, 1900 and 2100 divide by 100 but not
    // by 400, 1600 and 2000 divide by 400. Year -4 shows that the rule also holds for negative
    // years.
    struct Caso {
        mes_t mes;
        i32 anyo;
        u32 dias;
    } casos[] = {
        {ENERO, 2023, 31},   {FEBRERO, 2023, 28}, {FEBRERO, 2024, 29}, {FEBRERO, 1900, 28},
        {FEBRERO, 2000, 29}, {FEBRERO, 2100, 28}, {FEBRERO, 1600, 29}, {ABRIL, 2024, 30},
        {JUNIO, 2024, 30},   {SEPTIEMBRE, 1, 30}, {NOVIEMBRE, 9998, 30}, {DICIEMBRE, -1, 31},
        {FEBRERO, -4, 29},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(ravotime_num_dias_mes(c.mes, c.anyo), c.dias) << c.mes << " " << c.anyo;
        // FEBRERO 2024 must give 29 * 86400 = 2505600 seconds.
        EXPECT_EQ(rtm_segundos_en_un_mes(c.mes, c.anyo), c.dias * 86400u);
    }
    // Nothing may have been reported so far, or the count of 8 below would not belong to the bad
    // months alone.
    EXPECT_TRUE(captura.vacia());

    for (i32 malo : {12, -1, 1000, 2147483647}) {
        EXPECT_EQ(ravotime_num_dias_mes(static_cast<mes_t>(malo), 2024), 0u);
        EXPECT_EQ(rtm_segundos_en_un_mes(static_cast<mes_t>(malo), 2024), 0u);
    }
    // Four bad months through two functions make 8, so rtm_segundos_en_un_mes must report once and
    // not a second time through the day count.
    EXPECT_EQ(captura.cuenta(COND_MES), 8u);
}

TEST(RavotimeTm, SecondCountsAndWeekdaysOfOurOwnCalendar)
{
    CapturaInformes captura;
    // Weekdays run from 0 for Sunday to 6 for Saturday: 1970-01-01, a Thursday, is 4 and
    // 2023-12-31, a Sunday, is 0.
    struct Caso {
        i32 anyo, mes, dia, h, m, s;
        i32 dia_semana;
    } casos[] = {
        {1970, 1, 1, 0, 0, 0, 4},      {2024, 3, 5, 12, 34, 56, 2}, {2000, 2, 29, 23, 59, 59, 2},
        {1969, 12, 31, 23, 59, 59, 3}, {1001, 1, 1, 0, 0, 0, 4},    {9998, 12, 31, 0, 0, 0, 4},
        {2023, 12, 31, 0, 0, 0, 0},    {1, 1, 1, 0, 0, 0, 1},
    };
    for (const auto& c : casos) {
        struct tm* t = rtm_crea(c.h, c.m, c.s, c.dia, c.mes, c.anyo);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->tm_mon, c.mes - 1);
        EXPECT_EQ(t->tm_year, c.anyo - 1900);
        // rtm_crea fills in the weekday itself; no later call to mktime or the like is needed.
        EXPECT_EQ(t->tm_wday, c.dia_semana);
        i64 s = rtm_convierte_fecha_a_segundos(t);
        EXPECT_EQ(s, segundos_de(c.anyo, static_cast<unsigned>(c.mes), static_cast<unsigned>(c.dia), c.h, c.m, c.s))
            << c.anyo << "-" << c.mes << "-" << c.dia;
        // The weekday is worked out a second time from the seconds alone, so both routes have to
        // agree on every date.
        EXPECT_EQ(rtm_dia_de_la_semana_segundos(s), c.dia_semana);
        // The function takes the address of the pointer so that it can set it to null after
        // freeing.
        rtm_libera_tm_arr(&t);
        EXPECT_EQ(t, nullptr);
    }
    // Any 64-bit second count has a weekday, before 1970 too.
    EXPECT_EQ(rtm_dia_de_la_semana_segundos(-1), 3);
    // Days before 1970 need a division that rounds down. Second -86400 opens Wednesday 1969-12-31
    // and -1 closes it, so both give 3, while -86401 already belongs to Tuesday. Plain C++
    // division would turn -1 into day 0, a Thursday.
    EXPECT_EQ(rtm_dia_de_la_semana_segundos(-86400), 3);
    EXPECT_EQ(rtm_dia_de_la_semana_segundos(-86401), 2);
    EXPECT_EQ(rtm_dia_de_la_semana_segundos(-7 * 86400), 4);
    for (i64 extremo : {INT64_MIN, INT64_MIN + 1, INT64_MAX, INT64_MAX - 86400}) {
        // Only the range is checked here. An offset added to the seconds before dividing would
        // overflow at these limits, and a plain remainder could come out negative.
        i32 d = rtm_dia_de_la_semana_segundos(extremo);
        EXPECT_TRUE(d >= 0 && d <= 6) << extremo;
    }
    EXPECT_TRUE(captura.vacia());
}

TEST(RavotimeTm, FieldsBeyondTheirRangesCarry)
{
    // Each row pairs a date with fields out of range and the real date it stands for. Day 0 of
    // March 2024 is 29 February, day 59 of the year counted from 0. Month 0 of 2024 is December
    // 2023, so month -11 is January 2023.
    struct Caso {
        i32 dia, mes, anyo;
        i32 dia_n, mes_n, anyo_n;  // the date they carry to
        i32 yday;
    } casos[] = {
        {1, 13, 2023, 1, 1, 2024, 0},    {0, 3, 2024, 29, 2, 2024, 59},    {0, 1, 2024, 31, 12, 2023, 364},
        {32, 12, 2024, 1, 1, 2025, 0},   {1, 0, 2024, 1, 12, 2023, 334},   {1, -11, 2024, 1, 1, 2023, 0},
        {366, 1, 2024, 31, 12, 2024, 365},
    };
    for (const auto& c : casos) {
        struct tm* t = rtm_crea(0, 0, 0, c.dia, c.mes, c.anyo);
        struct tm* n = rtm_crea(0, 0, 0, c.dia_n, c.mes_n, c.anyo_n);
        // Unlike mktime, rtm_crea does not rewrite the fields it was given; only the weekday, the
        // day of the year and the second count follow the carried date. Code that reads tm_mday
        // directly therefore still sees the 0 or the 32.
        EXPECT_EQ(t->tm_mday, c.dia);  // stored as given
        EXPECT_EQ(rtm_convierte_fecha_a_segundos(t), rtm_convierte_fecha_a_segundos(n)) << c.dia << "/" << c.mes;
        EXPECT_EQ(t->tm_yday, c.yday) << c.dia << "/" << c.mes;
        EXPECT_EQ(t->tm_wday, n->tm_wday);
        rtm_libera_tm_arr(&t);
        rtm_libera_tm_arr(&n);
    }
    // Extreme fields stay in 64-bit arithmetic.
    struct tm* t = rtm_crea(2147483647, 2147483647, 2147483647, 2147483647, 2147483647, 2147483647);
    // Only the sign is tested, because std::chrono::year ends at 32767 and cannot supply a
    // reference for these years.
    EXPECT_GT(rtm_convierte_fecha_a_segundos(t), 0);
    rtm_libera_tm_arr(&t);
    t = rtm_crea(0, 0, 0, -2147483647 - 1, -2147483647 - 1, -2147483647 - 1);
    EXPECT_LT(rtm_convierte_fecha_a_segundos(t), 0);
    rtm_libera_tm_arr(&t);
}

TEST(RavotimeTm, NoTimeZoneTakesPart)
{
    const char* antes = std::getenv("TZ");
    // The value is copied because setenv may invalidate the text getenv returned. The pointer
    // itself is kept to tell an unset variable from an empty one.
    std::string guardada = antes != nullptr ? antes : "";
    struct tm* t = rtm_crea(0, 30, 0, 31, 3, 2024);  // the night summer time begins in Europe
    i64 sin_zona = rtm_convierte_fecha_a_segundos(t);
    for (const char* zona : {"America/New_York", "Europe/Madrid", "Asia/Kolkata", "UTC"}) {
        setenv("TZ", zona, 1);
        // The C library has to take up the new TZ, otherwise any function that uses local time
        // could go on with the previous zone and the check would prove nothing.
        tzset();
        EXPECT_EQ(rtm_convierte_fecha_a_segundos(t), sin_zona) << zona;
    }
    EXPECT_EQ(sin_zona, segundos_de(2024, 3, 31, 0, 30));
    if (antes != nullptr)
        setenv("TZ", guardada.c_str(), 1);
    else
        unsetenv("TZ");
    // Needed once more after restoring the variable, so that later tests in this process run in
    // the original zone.
    tzset();
    rtm_libera_tm_arr(&t);
}

TEST(RavotimeTm, SplitAndMissingStructs)
{
    CapturaInformes captura;
    struct tm* t = rtm_crea(0, 0, 0, 5, 3, 2024);
    i32 dia = 0, anyo = 0;
    mes_t mes = ENERO;
    ravotime_obtener_dia_mes_anyo(t, &dia, &mes, &anyo);
    EXPECT_EQ(dia, 5);
    EXPECT_EQ(mes, MARZO);
    EXPECT_EQ(anyo, 2024);
    i32 solo_anyo = 0;
    // Each output may be null when the caller does not want it, and this is not reported.
    ravotime_obtener_dia_mes_anyo(t, nullptr, nullptr, &solo_anyo);
    EXPECT_EQ(solo_anyo, 2024);
    // Adding 1900 to this value does not fit in an i32; the result has to stop at 2147483647 and
    // not wrap to a negative year.
    t->tm_year = 2147483647;  // the year is held to 32 bits
    ravotime_obtener_dia_mes_anyo(t, nullptr, nullptr, &solo_anyo);
    EXPECT_EQ(solo_anyo, 2147483647);
    rtm_libera_tm_arr(&t);
    EXPECT_TRUE(captura.vacia());

    ravotime_obtener_dia_mes_anyo(nullptr, &dia, &mes, &anyo);
    EXPECT_EQ(rtm_convierte_fecha_a_segundos(nullptr), 0);
    // One report from each of the two calls above.
    EXPECT_EQ(captura.cuenta("(tm) != NULL"), 2u);
    rtm_libera_tm_arr(nullptr);
    // The pointer has been null since it was freed above. Freeing it again, or passing no address
    // at all, is allowed and adds no report, so the total stays at 2.
    rtm_libera_tm_arr(&t);
    EXPECT_EQ(captura.cuenta(), 2u);
}

// ---------------------------------------------------------------------------
// Month names

class RavotimeNombres : public ::testing::Test {
protected:
    // The language outlives the test that sets it, so it is put back after each one, even when an
    // assertion has ended the test early.
    void TearDown() override { ravomsgs_pon_idioma(RV_ULONG_MAX); }
};

TEST_F(RavotimeNombres, NamesInTheCurrentLanguageAndItsCodePage)
{
    CapturaInformes captura;
    struct Caso {
        u32 idioma;
        mes_t mes;
        // The bytes are those of the language's own code page, so the same byte can mean different
        // letters: F1 ends the Polish name as ń, but would be ñ in the Western European page.
        const char* nombre8;
        const char16_t* nombre;
    } casos[] = {
        {RAVOMSGS_ESPANOL, MARZO, "marzo", u"marzo"},
        {RAVOMSGS_ESPANOL, SEPTIEMBRE, "septiembre", u"septiembre"},
        {RAVOMSGS_INGLES, MARZO, "March", u"March"},
        {RAVOMSGS_ALEMAN, MARZO, "M\xE4rz", u"März"},
        {RAVOMSGS_PORTUGUES, MARZO, "mar\xE7o", u"março"},
        {RAVOMSGS_FRANCES, FEBRERO, "f\xE9vrier", u"février"},
        {RAVOMSGS_RUSO, MARZO, "\xEC\xE0\xF0\xF2", u"март"},
        {RAVOMSGS_POLACO, ENERO, "stycze\xF1", u"styczeń"},
        {RAVOMSGS_CHECO, ENERO, "leden", u"leden"},
        {RAVOMSGS_TURCO, FEBRERO, "\xDE" "ubat", u"Şubat"},
        // Slots without names of their own take their fallback's.
        {RAVOMSGS_ESPANOL_MEXICO, MARZO, "marzo", u"marzo"},
        {RAVOMSGS_JAPONES, MARZO, "March", u"March"},
        {RAVOMSGS_TAILANDES, DICIEMBRE, "December", u"December"},
        {35, MAYO, "May", u"May"},
    };
    for (const auto& c : casos) {
        ravomsgs_pon_idioma(c.idioma);
        EXPECT_STREQ(ravotime_obtener_nombre_mes(c.mes), c.nombre8) << c.idioma;
        // EXPECT_STREQ has no form for char16_t texts, hence the comparison as std::u16string.
        EXPECT_EQ(std::u16string(ravotime_obtener_nombre_mes_u(c.mes)), c.nombre) << c.idioma;
        // Lent and kept: the same text on every call.
        EXPECT_EQ(ravotime_obtener_nombre_mes(c.mes), ravotime_obtener_nombre_mes(c.mes));
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();

    // A month out of range gives an empty text and one report, not a null pointer, so callers can
    // print the result unchecked.
    EXPECT_STREQ(ravotime_obtener_nombre_mes(static_cast<mes_t>(12)), "");
    EXPECT_EQ(std::u16string(ravotime_obtener_nombre_mes_u(static_cast<mes_t>(-1))), u"");
    EXPECT_EQ(captura.cuenta(COND_MES), 2u);
}

// ---------------------------------------------------------------------------
// Month and year of the price-database update

class ActualizacionTelquivor : public ::testing::Test {
protected:
    // Both sources of the setting, the variable and the value kept by the setter, outlive a test.
    // They are cleared here so that each test starts from the built-in default.
    void SetUp() override
    {
        const char* v = std::getenv(VARIABLE);
        // Kept apart from the text, because a variable that is set but empty must be restored as
        // empty and not removed.
        tenia_ = v != nullptr;
        if (tenia_)
            valor_ = v;
        unsetenv(VARIABLE);
        // A null year withdraws the setter's value; one left over would hide whatever the tests
        // put in the environment.
        version_pon_actualizacion_telquivor(0, nullptr);
    }
    void TearDown() override
    {
        version_pon_actualizacion_telquivor(0, nullptr);
        if (tenia_)
            setenv(VARIABLE, valor_.c_str(), 1);
        else
            unsetenv(VARIABLE);
    }
    static constexpr const char* VARIABLE = "TOLVANO2_ACTUALIZACION_TELQUIVOR";
    bool tenia_ = false;
    std::string valor_;
};

TEST_F(ActualizacionTelquivor, DefaultEnvironmentAndSetter)
{
    CapturaInformes captura;
    EXPECT_EQ(version_mes_actualizacion_telquivor(), 0);
    EXPECT_EQ(std::u16string(version_anyo_actualizacion_telquivor()), u"2024");

    setenv(VARIABLE, "2019-07", 1);  // read anew on every call
    // The variable holds months from 1 and the function returns them from 0, so 07 becomes 6.
    EXPECT_EQ(version_mes_actualizacion_telquivor(), 6);
    EXPECT_EQ(std::u16string(version_anyo_actualizacion_telquivor()), u"2019");
    setenv(VARIABLE, "2031-12", 1);
    EXPECT_EQ(version_mes_actualizacion_telquivor(), 11);
    // A month of one digit is accepted. Its result equals the default of 0, so it is the empty
    // capture below that shows the value was not refused.
    setenv(VARIABLE, "2031-1", 1);
    EXPECT_EQ(version_mes_actualizacion_telquivor(), 0);
    EXPECT_TRUE(captura.vacia());

    // The setter wins over the environment and passes any month value on.
    version_pon_actualizacion_telquivor(14, u"1999");
    EXPECT_EQ(version_mes_actualizacion_telquivor(), 14);
    EXPECT_EQ(std::u16string(version_anyo_actualizacion_telquivor()), u"1999");
    version_pon_actualizacion_telquivor(0, nullptr);
    EXPECT_EQ(version_mes_actualizacion_telquivor(), 0);
    // With the setter withdrawn the environment counts again, and it still holds 2031-1.
    EXPECT_EQ(std::u16string(version_anyo_actualizacion_telquivor()), u"2031");
}

TEST_F(ActualizacionTelquivor, MalformedVariableIsReportedAndTheDefaultUsed)
{
    // The values cover a wrong separator, months 13 and 0, a missing year or month, stray letters,
    // an empty text and a month of three digits.
    for (const char* malo : {"2019/07", "2019-13", "2019-00", "-07", "2019-", "20a9-07", "2019-7x", "", "2019-123"}) {
        // Created anew for each value, so the count of 2 below starts from zero.
        CapturaInformes captura;
        setenv(VARIABLE, malo, 1);
        EXPECT_EQ(version_mes_actualizacion_telquivor(), 0) << malo;
        EXPECT_EQ(std::u16string(version_anyo_actualizacion_telquivor()), u"2024") << malo;
        // The month and the year are separate calls, and each one parses the variable and reports
        // it.
        EXPECT_EQ(captura.cuenta("AAAA-MM"), 2u) << malo;
        // Stops the test before informes()[0] is read from an empty list.
        ASSERT_FALSE(captura.vacia());
        EXPECT_EQ(captura.informes()[0].detalle, malo);
    }
}

// ---------------------------------------------------------------------------
// XML lines

TEST(Ravoxml, LinesAreTheCallersTextWithALineEnd)
{
    CapturaInformes captura;
    // tmpfile opens in binary mode, so the line ends are read back exactly as they were written.
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    ravofxml_t* xml = ravofxml_crea(f);
    ASSERT_NE(xml, nullptr);
    ravofxml_graba_linea_xml(xml, "<fecha>");
    ravofxml_graba_linea_xml(xml, "2024-03-05");
    ravofxml_graba_linea_xml(xml, "</fecha>");
    // A null text must not leave even a line end behind; the bytes compared below hold just the
    // three lines.
    ravofxml_graba_linea_xml(xml, nullptr);
    ravofxml_graba_linea_xml(nullptr, "x");
    ravofxml_libera(&xml);
    EXPECT_EQ(xml, nullptr);
    // Freeing an output that is already null, or passing no address, is silent and adds nothing to
    // the count of 3.
    ravofxml_libera(&xml);
    ravofxml_libera(nullptr);
    EXPECT_EQ(ravofxml_crea(nullptr), nullptr);

    // A stream that was written to has to be repositioned before it can be read.
    std::rewind(f);
    char buffer[64] = {};
    // The three lines take 9 + 12 + 10 = 31 bytes, well within the 63 that can be read; longer
    // text here would be cut.
    size_t n = std::fread(buffer, 1, sizeof buffer - 1, f);
    EXPECT_EQ(std::string(buffer, n), "<fecha>\r\n2024-03-05\r\n</fecha>\r\n");
    std::fclose(f);  // the file stayed open after the output was freed
    EXPECT_TRUE(captura.contiene("(texto) != NULL"));
    EXPECT_TRUE(captura.contiene("(xml) != NULL"));
    EXPECT_TRUE(captura.contiene("(fichero) != NULL"));
    EXPECT_EQ(captura.cuenta(), 3u);
}

TEST(AlSalir, MissingStringIsReported)
{
    CapturaInformes captura;
    alsalir_nousar_destruye_cadena(nullptr, "mi_modulo", 12);
    ASSERT_EQ(captura.cuenta("(cadena) != NULL"), 1u);
    // The report carries the module and line the caller passed in, so it points to the place of
    // the call.
    EXPECT_EQ(captura.informes()[0].etiqueta, "mi_modulo");
    EXPECT_EQ(captura.informes()[0].linea, 12);
}

}  // namespace
