/*
 * Creates, checks, compares, formats, parses, saves and edits calendar dates kept as small records
 * of day, month enumeration value and four-digit year, and converts and edits deadlines in days,
 * weeks, months or years. The constructors end in crea, which stores the fields, reports what is
 * wrong and still returns the record, so code that reads a date checks it again through valida.
 * That check refuses only a missing record, and whatever indexes by month tests the month itself.
 * The edit components keep pointers to the caller's variables and write to them from listeners, so
 * those variables must outlive the components.
 */
#include "rkfecha.h"

#include <cstring>
#include <ctime>

#include "calendario_msg.h"
#include "ravomem.h"
#include "ravomsgs.h"
#include "ravostr.h"
#include "ravotxt.h"
#include "rkfecha_int.h"
#include "rkfecha_msg.h"
#include "rvassert.h"
#include "tolvano.h"
#include "wideconv.h"

#define ETIQUETA_MODULO "rkfecha.c (TOLVANO2.DLL)"

namespace {

constexpr i32 SEGUNDOS_DIA = 86400;
// Length of the shortest month. Up to this day the quick check and the due-date sum skip the
// month-length lookup, so a larger value here would let 30 February through unreported.
constexpr u16 DIAS_EN_TODO_MES = 28;

// ---- Record, checks and the month as a number ----

bool mes_valido(mes_t mes)
{
    // The enumeration value runs from 0 to 11 and indexes the tables of twelve below directly;
    // this test is what keeps those reads in bounds.
    return mes >= ENERO && mes <= DICIEMBRE;
}

// Narrowing that holds to the range: a wrapped value could pass for a valid
// day or year (67560 would read as 2024).
u16 a_u16(i64 v)
{
    // Negative input becomes 0 and input beyond 16 bits becomes the largest value. As a day or as
    // a year both ends fail the range checks, so the fault is still reported.
    return v < 0 ? 0 : v > RV_USHRT_MAX ? RV_USHRT_MAX : static_cast<u16>(v);
}

// Reports what is wrong with a date and answers whether there is a record to
// read. The month is checked before its length is asked for, so a corrupt
// month never reaches a month table.
bool valida_con_informes(const rkfecha_t* fecha)
{
    // A missing record is the one fault that answers false. A wrong day, month or year is reported
    // and the answer is still true, so callers go on with the faulty date.
    if (!RV_COMPRUEBA_TEXTO(fecha != nullptr, "(fecha) != NULL"))
        return false;
    if (RV_COMPRUEBA_TEXTO(mes_valido(fecha->mes), "fecha->mes >= ENERO && fecha->mes <= DICIEMBRE")) {
        u32 dias_del_mes = ravotime_num_dias_mes(fecha->mes, fecha->anyo_cuatro_digitos);
        // The length is widened before the 1 is added, so the sum cannot wrap. For 29 February
        // 2023 the test is 29 < 29 and fails; for 2024 it is 29 < 30 and passes.
        RV_COMPRUEBA_TEXTO(fecha->dia > 0 && fecha->dia < static_cast<i64>(dias_del_mes) + 1,
                           "fecha->dia > 0 && fecha->dia < dias_del_mes + 1");
    }
    // Both year limits are strict: 1001 to 9998 pass without a report.
    RV_COMPRUEBA_TEXTO(fecha->anyo_cuatro_digitos > 1000, "fecha->anyo_cuatro_digitos > 1000");
    RV_COMPRUEBA_TEXTO(fecha->anyo_cuatro_digitos < 9999, "fecha->anyo_cuatro_digitos < 9999");
    return true;
}

// Days 1..28 exist in every month, so most dates pass without the month's
// length; any other date takes the full check.
inline bool valida(const rkfecha_t* fecha)
{
    // Whatever passes here must also pass the full check, or a report would be lost. A null
    // pointer fails the first test and is left for the full check to report.
    if (fecha != nullptr && mes_valido(fecha->mes) && fecha->dia >= 1 && fecha->dia <= DIAS_EN_TODO_MES &&
        fecha->anyo_cuatro_digitos > 1000 && fecha->anyo_cuatro_digitos < 9999)
        return true;
    return valida_con_informes(fecha);
}

// Allocates and fills without checking, which also suits a date whose fault was already reported.
// The size must match the one rkfecha_destruye gives back.
rkfecha_t* nueva(u16 dia, mes_t mes, u16 anyo_cuatro_digitos)
{
    auto* fecha = static_cast<rkfecha_t*>(ravospy_nousar_malloc(sizeof(rkfecha_t)));
    fecha->dia = dia;
    fecha->mes = mes;
    fecha->anyo_cuatro_digitos = anyo_cuatro_digitos;
    return fecha;
}

// The common constructor: store, check, return (an invalid date too).
rkfecha_t* crea(u16 dia, mes_t mes, u16 anyo_cuatro_digitos)
{
    rkfecha_t* fecha = nueva(dia, mes, anyo_cuatro_digitos);
    valida(fecha);
    return fecha;
}

// Month number 1..12, or 0 for a month outside the enumeration (already
// reported by the check): texts then show "00" and counts use no month table.
i32 numero_mes(const rkfecha_t* fecha)
{
    return mes_valido(fecha->mes) ? static_cast<i32>(fecha->mes) + 1 : 0;
}

// Takes a month number from 1 to 12, not the enumeration value. January and February are counted
// with the year before, which puts the leap day at the very end of a counted year.
bool es_domingo(i32 dia, i32 mes, i32 anyo)
{
    // The weekday the base layer's seconds count would give, computed from the
    // civil day number directly: this test runs on every due date. Days are
    // counted from 1970-01-01, a Thursday.
    const i64 y = static_cast<i64>(anyo) - (mes <= 2 ? 1 : 0);
    // Number of the 400-year cycle, rounded down for negative years as well, so that the year
    // within the cycle stays between 0 and 399.
    const i64 era = (y >= 0 ? y : y - 399) / 400;
    const i64 yoe = y - era * 400;
    // Months counted from March: March is 0, December 9, February 11.
    const i64 mp = (mes + 9) % 12;
    // The integer division yields the days before each month counted from 1 March: April gives 155
    // / 5 = 31, May gives 308 / 5 = 61.
    const i64 doy = (153 * mp + 2) / 5 + dia - 1;
    const i64 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // A cycle has 146097 days, and the last constant moves day 0 to 1970-01-01. For 3 March 2024:
    // cycle 5, year 24 in it, day 8768 of the cycle, so 730485 + 8768 - 719468 = 19785.
    const i64 dias = era * 146097 + doe - 719468;
    // Adding 4 makes Sunday 0, since day 0 was a Thursday; 19785 + 4 is a multiple of 7, so 3
    // March 2024 is a Sunday. The second remainder keeps days before 1970 from going negative.
    const i64 dia_semana = ((dias + 4) % 7 + 7) % 7;
    return dia_semana == 0;
}

// Day of the year of (dia, month, year): the months before, plus the day.
u16 dias_hasta(u16 dia, mes_t mes, u16 anyo)
{
    // Days before each month in a common year, indexed by the raw enumeration value. The caller
    // must have checked the month.
    static constexpr u16 DIAS_ANTES_DEL_MES[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    // The leap day counts from March on, and the length of February tells whether there is one. 1
    // March 2024 gives 59 + 1 + 1 = 61.
    u16 bisiesto = mes > FEBRERO && ravotime_num_dias_mes(FEBRERO, anyo) == 29 ? 1 : 0;
    return static_cast<u16>(DIAS_ANTES_DEL_MES[mes] + bisiesto + dia);
}

// Adds num_meses to a month number, carrying whole years, however many.
void suma_meses(i32* mes, i32* anyo, u16 num_meses)
{
    // These two checks only report; a count of 0 or above 12 is still added.
    RV_COMPRUEBA_TEXTO(num_meses > 0, "num_meses > 0");
    RV_COMPRUEBA_TEXTO(num_meses <= 12, "num_meses <= 12");
    // With a month up to 12 and a count up to 12 the sum stays within 24, so at most one year
    // turns: November plus 3 is 14, which becomes month 2 of the next year.
    i32 imes_siguiente = *mes + num_meses;
    if (imes_siguiente <= 24) {
        // Without a branch: whether the year turns is as likely as not.
        i32 cambia_anyo = imes_siguiente > 12 ? 1 : 0;
        *mes = imes_siguiente - 12 * cambia_anyo;
        *anyo += cambia_anyo;
    } else {
        // Reached by a count above 12 that passes 24. The sum is reported and still carried
        // correctly: December plus 30 is 42, so 41 / 12 = 3 years and 41 % 12 + 1 = month 6.
        error_interno("imes_siguiente <= 24", ETIQUETA_MODULO, __LINE__, 0);
        *anyo += (imes_siguiente - 1) / 12;
        *mes = (imes_siguiente - 1) % 12 + 1;
    }
}

// ---- Text pieces ----

// Frees a new string of the string layer when it goes out of scope.
struct Texto {
    // Owned by the holder and freed by its destructor. A copy of the holder would free the same
    // string twice, so holders stay local and are not passed by value.
    char* p;
    ~Texto() { ravostr_destruye(&p); }
};
// Counterpart of Texto for 16-bit strings, which go back through a different release call; the two
// holders are not interchangeable.
struct TextoU {
    char16_t* p;
    ~TextoU() { widestr_nousar_destruye(&p, ETIQUETA_MODULO, __LINE__); }
};

// Constant texts, so a month needs no allocation and no release, unlike the day and year texts
// built by dos_digitos.
constexpr const char* MES_DOS_DIGITOS[12] = {"01", "02", "03", "04", "05", "06",
                                             "07", "08", "09", "10", "11", "12"};
constexpr const char16_t* MES_DOS_DIGITOS_U[12] = {u"01", u"02", u"03", u"04", u"05", u"06",
                                                   u"07", u"08", u"09", u"10", u"11", u"12"};

const char* mes_dos_digitos(const rkfecha_t* fecha)
{
    return mes_valido(fecha->mes) ? MES_DOS_DIGITOS[fecha->mes] : "00";
}

const char16_t* mes_dos_digitos_u(const rkfecha_t* fecha)
{
    return mes_valido(fecha->mes) ? MES_DOS_DIGITOS_U[fecha->mes] : u"00";
}

// Returns a new string the caller must free. Below 10 a literal zero is put in front, so 5 gives
// 05; a value above 99 is not cut, so a faulty day of 120 prints as 120.
char* dos_digitos(u32 valor)
{
    return nousar_formatea(valor < 10 ? "0%1d" : "%2d", static_cast<int>(valor));
}

char16_t* dos_digitos_u(u32 valor)
{
    return copiaforu_nousar_formatea(valor < 10 ? u"0%1d" : u"%2d", static_cast<int>(valor));
}

const char* nombre_mes(const rkfecha_t* fecha)
{
    return mes_valido(fecha->mes) ? ravotime_obtener_nombre_mes(fecha->mes) : "";
}

const char16_t* nombre_mes_u(const rkfecha_t* fecha)
{
    return mes_valido(fecha->mes) ? ravotime_obtener_nombre_mes_u(fecha->mes) : u"";
}

// "2024-03-05" of a date already validated: the XML writer validates once and
// must not have the text's builder report the same fault again.
char* texto_con_guion(const rkfecha_t* fecha)
{
    Texto dia{dos_digitos(fecha->dia)};
    // The result is built before dia goes out of scope, so its string is still alive while it is
    // being formatted in.
    return nousar_formatea("%d-%s-%s", static_cast<int>(fecha->anyo_cuatro_digitos), mes_dos_digitos(fecha), dia.p);
}

// An exchange layout: the text, without a line end, into the caller's file.
void graba_campo(const rkfecha_t* fecha, FILE* file, char* (*texto_de)(const rkfecha_t*))
{
    // Checking first guarantees that texto_de receives a record. A date with wrong fields is
    // reported here and its text is written all the same.
    if (!valida(fecha))
        return;
    if (!RV_COMPRUEBA_TEXTO(file != nullptr, "(file) != NULL"))
        return;
    // The builder must return a new string, because the holder frees it once it is written.
    Texto texto{texto_de(fecha)};
    rtxt_escr_string_sin_salto_de_linea(texto.p, file);
}

// ---- Two-digit check messages ----

// The length message is formatted once per language and kept until exit, so
// repeated failures do not pile up strings.
const char* mensaje_longitud()
{
    static char* mensajes[RAVOMSGS_NUM_IDIOMAS] = {};
    u32 idioma = ravomsgs_idioma();
    // A language number outside the table falls back to the Spanish slot, which keeps the array
    // access in bounds.
    if (idioma >= RAVOMSGS_NUM_IDIOMAS)
        idioma = RAVOMSGS_ESPANOL;
    if (mensajes[idioma] == nullptr) {
        mensajes[idioma] = nousar_formatea(nousar_msglocal_original(rkfecha_msg_longitud_fecha), "DDMMAA");
        // The pointer stays in the table and is handed out again on later calls, so callers must
        // not free it; its release is registered for program exit.
        alsalir_nousar_destruye_cadena(mensajes[idioma], ETIQUETA_MODULO, __LINE__);
    }
    return mensajes[idioma];
}

bool es_cifra(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

}  // namespace

// ---- Internals shared with the tests ----

rkfecha_t* i_rkfecha_crea_desde_tm(const struct tm* tm_fecha)
{
    if (!RV_COMPRUEBA_TEXTO(tm_fecha != nullptr, "tm_fecha != NULL"))
        return nullptr;
    // A month number of 1000 or more skips the month lookup and is stored as it came, and crea
    // then reports it as outside the enumeration.
    bool mes_leible = RV_COMPRUEBA_TEXTO(tm_fecha->tm_mon < 1000, "tm_fecha->tm_mon < 1000");
    mes_t mes = mes_leible ? ravotime_obtener_mes(tm_fecha->tm_mon + 1) : static_cast<mes_t>(tm_fecha->tm_mon);
    // A struct tm counts months from 0 and years from 1900: tm_mon 2 with tm_year 124 is March
    // 2024. The year is widened before 1900 is added, so an extreme value cannot overflow and is
    // clamped instead.
    return crea(a_u16(tm_fecha->tm_mday), mes, a_u16(static_cast<i64>(tm_fecha->tm_year) + 1900));
}

u16 i_rkfecha_anyo_cuatro_digitos(u16 anyo_dos_digitos)
{
    // The two digits fall in a window from 1980 to 2079: 79 gives 2079 and 80 gives 1980. A value
    // above 99 is reported and still added to 1900.
    RV_COMPRUEBA_TEXTO(anyo_dos_digitos <= 99, "anyo_dos_digitos <= 99");
    return static_cast<u16>(anyo_dos_digitos < 80 ? 2000 + anyo_dos_digitos : 1900 + anyo_dos_digitos);
}

u16 i_rkfecha_anyo_dos_digitos(u16 anyo_cuatro_digitos)
{
    // Inverse of the function above for 1980 to 2079. Each check stands to the left of its &&, so
    // it runs and reports whatever the other one answered.
    bool en_ventana = RV_COMPRUEBA_TEXTO(anyo_cuatro_digitos >= 1980, "anyo_cuatro_digitos >= 1980");
    en_ventana = RV_COMPRUEBA_TEXTO(anyo_cuatro_digitos < 2080, "anyo_cuatro_digitos < 2080") && en_ventana;
    // Outside the window the century is lost: 1975 gives 75, which reads back as 2075.
    if (!en_ventana)
        return static_cast<u16>(anyo_cuatro_digitos % 100);
    return static_cast<u16>(anyo_cuatro_digitos < 2000 ? anyo_cuatro_digitos - 1900 : anyo_cuatro_digitos - 2000);
}

// Reads day, month and year by position. Faults in length, separators or digits are reported but
// not returned, and the outputs are written anyway, so the caller has to check the resulting date.
void i_rkfecha_lee_texto_dos_digitos(const char16_t* texto, char16_t separador, u16* dia, mes_t* mes,
                                     u16* anyo_cuatro_digitos)
{
    // All three outputs are tested before leaving, so each missing one gets its own report; if one
    // is missing, none is written.
    bool outs = RV_COMPRUEBA_TEXTO(dia != nullptr, "(dia) != NULL");
    outs = RV_COMPRUEBA_TEXTO(mes != nullptr, "(mes) != NULL") && outs;
    outs = RV_COMPRUEBA_TEXTO(anyo_cuatro_digitos != nullptr, "(anyo_cuatro_digitos) != NULL") && outs;
    if (!RV_COMPRUEBA_TEXTO(texto != nullptr, "(texto) != NULL") || !outs)
        return;

    u32 longitud = widestr_nousar_longitud(texto, ETIQUETA_MODULO, __LINE__);
    // Separator 0 stands for a text without separators, which must have exactly six characters.
    // With a separator eight or more are accepted, and what follows the eighth is ignored.
    if (separador == 0)
        RV_COMPRUEBA_TEXTO(longitud == 6, "widestr_longitud(texto) == 6");
    else
        RV_COMPRUEBA_TEXTO(longitud >= 8, "widestr_longitud(texto) >= 8");

    // Fixed places: DDMMYY, or DD-MM-YY with the separator at 2 and 5.
    const u32 paso = separador == 0 ? 2 : 3;
    if (separador != 0) {
        for (u32 indice : {2u, 5u})
            if (indice < longitud)
                RV_COMPRUEBA_TEXTO(texto[indice] == separador, "texto[indice] == separador");
    }
    // Fields start at 0, 2 and 4, or at 0, 3 and 6 with separators. 05-03-24 gives 5, 3 and 24,
    // which become day 5, March and 2024.
    auto campo = [&](u32 desde) -> u16 {
        if (desde + 2 > longitud)
            return 0;  // beyond the text: reported by the length check
        for (u32 i = desde; i < desde + 2; ++i)
            RV_COMPRUEBA_TEXTO(es_cifra(texto[i]), "texto[i] >= 48 && texto[i] <= 57");
        // The two characters are copied out with a terminator because the text runs on after the
        // field; converting in place would take 050324 as one number.
        const char16_t cifras[3] = {texto[desde], texto[desde + 1], 0};
        i32 numero = widestr_nousar_atoi(cifras, ETIQUETA_MODULO, __LINE__);
        // A field outside 0 to 99 is reported and read as 0, which as a day or a month is then
        // refused by the date check.
        bool en_rango = RV_COMPRUEBA_TEXTO(numero >= 0, "numero >= 0");
        en_rango = RV_COMPRUEBA_TEXTO(numero <= 99, "numero <= 99") && en_rango;
        return en_rango ? static_cast<u16>(numero) : 0;
    };
    *dia = campo(0);
    *mes = ravotime_obtener_mes(campo(paso));
    *anyo_cuatro_digitos = i_rkfecha_anyo_cuatro_digitos(campo(2 * paso));
}

extern "C" {

// ---- Construction, copy and destruction ----

rkfecha_t* rkfecha_crea(u16 dia, mes_t mes, u16 anyo_cuatro_digitos)
{
    return crea(dia, mes, anyo_cuatro_digitos);
}

// Called by the source text that rkfecha_escribe_c writes, so the name and the argument order must
// stay in step with that text.
rkfecha_t* rkfecha_crea_generado(u16 dia, mes_t mes, u16 anyo_cuatro_digitos)
{
    return crea(dia, mes, anyo_cuatro_digitos);
}

rkfecha_t* rkfecha_copia(const rkfecha_t* fecha)
{
    // Tested here because the fields are read before crea gets to check anything. A faulty date is
    // reported once more and copied as it is.
    if (!RV_COMPRUEBA_TEXTO(fecha != nullptr, "(fecha) != NULL"))
        return nullptr;
    return crea(fecha->dia, fecha->mes, fecha->anyo_cuatro_digitos);
}

void rkfecha_destruye(rkfecha_t** fecha)
{
    if (!RV_COMPRUEBA_TEXTO(fecha != nullptr, "(fecha) != NULL"))
        return;
    // Reports a damaged date but still frees it; only a missing record stops the release.
    if (!valida(*fecha))
        return;
    ravospy_nousar_free_pp(reinterpret_cast<void**>(fecha), sizeof(rkfecha_t));
}

rkfecha_t* rkfecha_actual(void)
{
    std::time_t ahora = std::time(nullptr);
    struct tm local {};
    // localtime_r returns null when it cannot convert the time; the constructor reports that and
    // this function then returns null.
    return i_rkfecha_crea_desde_tm(localtime_r(&ahora, &local));
}

rkfecha_t* rkfecha_crea_actualizacion_telquivor(void)
{
    mes_t mes = static_cast<mes_t>(version_mes_actualizacion_telquivor());
    i32 anyo = widestr_nousar_atol(version_anyo_actualizacion_telquivor(), ETIQUETA_MODULO, __LINE__);
    // Only a month and a year are available, so the day is fixed at 1. The month is taken as an
    // enumeration value without shifting, and crea reports it if it is out of range.
    return crea(1, mes, a_u16(anyo));
}

rkfecha_t* rkfecha_crea_desde_formato_Zantorvi(i32 fecha)
{
    if (!RV_COMPRUEBA_TEXTO(fecha >= 0, "fecha >= 0"))
        return nullptr;
    // Zero stands for the current date, not for an empty one.
    if (fecha == 0)
        return rkfecha_actual();
    // The number is (year - 1900) * 10000 + month * 100 + day: 1240305 gives year 2024, remainder
    // 305, month 3, day 5.
    i32 anyo = fecha / 10000 + 1900;
    i32 resto = fecha % 10000;
    i32 mes = resto / 100;
    i32 dia = resto % 100;
    // A zero month or day means that part is absent and reads as 1: 1240000 is 1 January 2024.
    if (mes == 0)
        mes = 1;
    if (dia == 0)
        dia = 1;
    // A month field above 12 has no length to cut to; the check reports it.
    if (mes <= 12) {
        // A day past the end of the month is cut without a report: 1240231 becomes 29 February
        // 2024.
        i32 dias_del_mes = static_cast<i32>(ravotime_num_dias_mes(ravotime_obtener_mes(mes), anyo));
        if (dia > dias_del_mes)
            dia = dias_del_mes;
    }
    // The largest input gives year 216648, beyond 16 bits; clamping keeps it out of range so that
    // the check reports it.
    return crea(static_cast<u16>(dia), ravotime_obtener_mes(mes), a_u16(anyo));
}

i32 rkfecha_dame_fecha_en_formato_Zantorvi(const rkfecha_t* fecha)
{
    // The 0 returned for a missing record reads back as the current date in
    // rkfecha_crea_desde_formato_Zantorvi, so callers should not store it unnoticed.
    if (!valida(fecha))
        return 0;
    // Earlier years are reported and still encoded. 5 March 1899 gives -10000 + 305 = -9695, which
    // the reader refuses as negative.
    RV_COMPRUEBA_TEXTO(fecha->anyo_cuatro_digitos > 1900, "fecha->anyo_cuatro_digitos > 1900");
    return (static_cast<i32>(fecha->anyo_cuatro_digitos) - 1900) * 10000 + numero_mes(fecha) * 100 + fecha->dia;
}

struct tm* rkfecha_getDatoTM(const rkfecha_t* fecha)
{
    if (!valida(fecha))
        return nullptr;
    // Gives the caller a new struct tm with the time fields at zero. It takes the month as 1 to
    // 12, and a broken month goes in as 0.
    return rtm_crea(0, 0, 0, fecha->dia, numero_mes(fecha), fecha->anyo_cuatro_digitos);
}

void rkfecha_setDatoTM(rkfecha_t* fecha, const struct tm* tm_fecha)
{
    // This checks the old contents, and a fault there does not stop the change. The new fields are
    // not checked here; the next function that validates the record reports them.
    if (!valida(fecha))
        return;
    if (!RV_COMPRUEBA_TEXTO(tm_fecha != nullptr, "tm_fecha != NULL"))
        return;
    i32 dia = 0;
    mes_t mes = ENERO;
    i32 anyo = 0;
    ravotime_obtener_dia_mes_anyo(tm_fecha, &dia, &mes, &anyo);
    fecha->dia = a_u16(dia);
    fecha->mes = mes;
    fecha->anyo_cuatro_digitos = a_u16(anyo);
}

struct tm* rkfecha_fncptr_getDatoTM(const rkfecha_t* fecha, void*)
{
    // The extra pointer is ignored; the result, and who frees it, are as in the direct getter.
    return rkfecha_getDatoTM(fecha);
}

void rkfecha_fncptr_setDatoTM(rkfecha_t* fecha, void*, const struct tm* tm_fecha)
{
    rkfecha_setDatoTM(fecha, tm_fecha);
}

// ---- Accessors, comparison and calendar arithmetic ----

void rkfecha_dame_dia_mes_anyo_numerico(const rkfecha_t* fecha, u16* dia_out_opc, mes_t* mes_out_opc,
                                        u16* anyo_out_opc)
{
    // With no record the outputs keep their previous values, so callers should initialise them.
    if (!valida(fecha))
        return;
    if (dia_out_opc != nullptr)
        *dia_out_opc = fecha->dia;
    if (mes_out_opc != nullptr)
        *mes_out_opc = fecha->mes;
    if (anyo_out_opc != nullptr)
        *anyo_out_opc = fecha->anyo_cuatro_digitos;
}

void rkfecha_dame_indice_dia_mes_anyo_numerico(const rkfecha_t* fecha, u16* dia_out_opc, u16* mes_out_opc,
                                               u16* anyo_out_opc)
{
    if (!valida(fecha))
        return;
    if (dia_out_opc != nullptr)
        *dia_out_opc = static_cast<u16>(fecha->dia - 1);
    // Indices count from 0, so 5 March 2024 gives 4, 2 and 2023. The enumeration value is already
    // such an index, and a broken month gives the 16-bit maximum, which is no valid index.
    if (mes_out_opc != nullptr)
        *mes_out_opc = mes_valido(fecha->mes) ? static_cast<u16>(fecha->mes) : RV_USHRT_MAX;
    if (anyo_out_opc != nullptr)
        *anyo_out_opc = static_cast<u16>(fecha->anyo_cuatro_digitos - 1);
}

u16 rkfecha_dame_dias_totales_hasta_fecha(const rkfecha_t* fecha)
{
    // valida answers true for a broken month as well, so the month is tested again before it
    // indexes the table of twelve.
    if (!valida(fecha) || !mes_valido(fecha->mes))
        return 0;
    return dias_hasta(fecha->dia, fecha->mes, fecha->anyo_cuatro_digitos);
}

u32 rkfecha_dame_hora_anual_hasta_fecha(const rkfecha_t* fecha)
{
    if (!valida(fecha) || !mes_valido(fecha->mes))
        return 0;
    // Takes the day before, so the result is the number of the date's first hour, counted from 1.
    // 1 January gives 1; 5 March 2024 has 64 days before it and gives 64 * 24 + 1 = 1537.
    u16 dias_antes = dias_hasta(static_cast<u16>(fecha->dia - 1), fecha->mes, fecha->anyo_cuatro_digitos);
    return static_cast<u32>(dias_antes) * 24 + 1;
}

int rkfecha_compara_fecha(const rkfecha_t* fecha1, const rkfecha_t* fecha2)
{
    // Both pointers are tested before leaving, so two missing dates give two reports. The fields
    // themselves are not checked: the order is by year, month and day as stored.
    bool hay1 = RV_COMPRUEBA_TEXTO(fecha1 != nullptr, "(fecha1) != NULL");
    bool hay2 = RV_COMPRUEBA_TEXTO(fecha2 != nullptr, "(fecha2) != NULL");
    if (!hay1 || !hay2)
        return 0;
    if (fecha1->anyo_cuatro_digitos != fecha2->anyo_cuatro_digitos)
        return fecha1->anyo_cuatro_digitos > fecha2->anyo_cuatro_digitos ? 1 : -1;
    // Month numbers order as the enumeration values do.
    i32 mes1 = fecha1->mes;
    i32 mes2 = fecha2->mes;
    if (mes1 != mes2)
        return mes1 > mes2 ? 1 : -1;
    if (fecha1->dia != fecha2->dia)
        return fecha1->dia > fecha2->dia ? 1 : -1;
    return 0;
}

bool_t rkfecha_iguales(const rkfecha_t* fecha1, const rkfecha_t* fecha2)
{
    // A missing date equals nothing, though the comparison answers 0 for it.
    int comparacion = rkfecha_compara_fecha(fecha1, fecha2);
    return fecha1 != nullptr && fecha2 != nullptr && comparacion == 0 ? CIERTO : FALSO;
}

bool_t rkfecha_fecha_es_menor_que(const rkfecha_t* fecha, u16 dia, mes_t mes, u16 anyo_cuatro_digitos)
{
    // The other date lives on the stack and needs no release. With no record to compare the
    // comparison gives 0, so the answer is FALSO.
    const rkfecha_t otra{dia, mes, anyo_cuatro_digitos};
    return rkfecha_compara_fecha(fecha, &otra) < 0 ? CIERTO : FALSO;
}

i32 rkfecha_tipo_ejercicio_documento(const rkfecha_t* fecha1, const rkfecha_t* fecha2)
{
    bool hay1 = valida(fecha1);
    bool hay2 = valida(fecha2);
    if (!hay1 || !hay2 || fecha1->anyo_cuatro_digitos == fecha2->anyo_cuatro_digitos)
        return 0;
    // 1 means the first date falls in a later year, 2 that the second one does; 0 stands both for
    // equal years and for a missing date.
    return fecha1->anyo_cuatro_digitos > fecha2->anyo_cuatro_digitos ? 1 : 2;
}

// Returns a new record the caller frees, or null without a source date. The order matters: the
// months are added, the day is cut to the new month, and only then is the weekday tested, so it is
// the weekday of a real date.
rkfecha_t* rkfecha_fecha_mas_meses_para_vencimiento(const rkfecha_t* fecha, u16 num_meses)
{
    if (!valida(fecha))
        return nullptr;
    // Without a month there is nothing to add to: the date as it stands.
    if (!mes_valido(fecha->mes))
        return nueva(fecha->dia, fecha->mes, fecha->anyo_cuatro_digitos);

    i32 mes = numero_mes(fecha);
    i32 anyo = fecha->anyo_cuatro_digitos;
    suma_meses(&mes, &anyo, num_meses);

    i32 dia = fecha->dia;
    RV_COMPRUEBA_TEXTO(dia >= 1, "dia_solicitado >= 1");
    RV_COMPRUEBA_TEXTO(dia <= 31, "dia_solicitado <= 31");
    // Days up to 28 fit in any month and need no lookup. 31 January 2024 plus one month is cut to
    // 29 February.
    if (dia > DIAS_EN_TODO_MES) {
        i32 dias_del_mes = static_cast<i32>(ravotime_num_dias_mes(ravotime_obtener_mes(mes), anyo));
        if (dia > dias_del_mes)
            dia = dias_del_mes;
    }

    // Only Sundays move the date; from day 1 on each step is one day, so
    // the loop ends on the next Monday at the latest.
    while (es_domingo(dia, mes, anyo)) {
        i32 dias_mes = static_cast<i32>(rtm_segundos_en_un_mes(ravotime_obtener_mes(mes), anyo) / SEGUNDOS_DIA);
        RV_COMPRUEBA_TEXTO(dia > 0, "dia > 0");
        RV_COMPRUEBA_TEXTO(dia <= dias_mes, "dia <= dias_mes");
        ++dia;
        // 31 January 2024 plus two months lands on Sunday 31 March; day 32 exceeds the 31 of
        // March, so the date becomes 1 April. In December the same step also turns the year.
        if (dia > dias_mes) {
            dia = 1;
            suma_meses(&mes, &anyo, 1);
        }
    }
    return crea(a_u16(dia), static_cast<mes_t>(mes - 1), a_u16(anyo));  // mes is 1..12 here
}

// ---- Saved record and generated source ----

void rkfecha_graba(const rkfecha_t* fecha, ravosave_t* ravosave)
{
    if (!valida(fecha))
        return;
    if (!RV_COMPRUEBA_TEXTO(ravosave != nullptr, "(ravosave) != NULL"))
        return;
    // Version number of the saved layout. The version byte, day, month and year must keep this
    // order in rkfecha_lee and rkfecha_salta too, or whatever is saved after the date would be
    // read from the wrong place.
    ravosave_graba_uchar(0, ravosave);
    ravosave_graba_ushort(fecha->dia, ravosave);
    // The low half of the 32-bit field: the enumeration value, not the month number.
    ravosave_graba_ushort(static_cast<u16>(static_cast<u32>(fecha->mes) & 0xFFFFu), ravosave);
    ravosave_graba_ushort(fecha->anyo_cuatro_digitos, ravosave);
}

rkfecha_t* rkfecha_lee(ravosave_t* ravosave)
{
    if (!RV_COMPRUEBA_TEXTO(ravosave != nullptr, "(ravosave) != NULL"))
        return nullptr;
    u8 version = ravosave_lee_uchar(ravosave);
    // Another version is reported, but the fields are still read in the same layout.
    RV_COMPRUEBA_TEXTO(version == 0, "version == 0");
    u16 dia = ravosave_lee_ushort(ravosave);
    u16 mes = ravosave_lee_ushort(ravosave);
    u16 anyo = ravosave_lee_ushort(ravosave);
    // The saved month is the enumeration value, so it is cast without subtracting 1; crea reports
    // a value outside the range.
    return crea(dia, static_cast<mes_t>(mes), anyo);
}

void rkfecha_salta(ravosave_t* ravosave)
{
    if (!RV_COMPRUEBA_TEXTO(ravosave != nullptr, "(ravosave) != NULL"))
        return;
    ravosave_salta_uchar(ravosave);
    ravosave_salta_ushort(ravosave);
    ravosave_salta_enum(ravosave);
    ravosave_salta_ushort(ravosave);
}

void rkfecha_escribe_c(const rkfecha_t* fecha, const char* nombre_constante, FILE* file)
{
    if (!valida(fecha))
        return;
    if (!RV_COMPRUEBA_TEXTO(nombre_constante != nullptr, "(nombre_constante) != NULL"))
        return;
    if (!RV_COMPRUEBA_TEXTO(file != nullptr, "(file) != NULL"))
        return;
    // Writes the definition of a function that rebuilds this date. The month goes out as its
    // enumeration value: 5 March 2024 becomes rkfecha_crea_generado(5, (enum mes_t)2, 2024).
    Texto codigo{nousar_formatea("CONSTRUCTOR(static struct rkfecha_t *, %s, (void))\n{\n"
                                 "    return rkfecha_crea_generado(%d, (enum mes_t)%d, %d);\n}",
                                 nombre_constante, static_cast<int>(fecha->dia), static_cast<int>(fecha->mes),
                                 static_cast<int>(fecha->anyo_cuatro_digitos))};
    rtxt_escr_string(codigo.p, file);
}

i32 rkfecha_version_c(void)
{
    return 3;
}

// ---- Texts of a date ----

void rkfecha_dame_dia_mes_anyo(const rkfecha_t* fecha, char** dia_out_opc, char** mes_out_opc,
                               char** anyo_out_opc)
{
    // Each output asked for receives a new string the caller frees, without padding: 5 March gives
    // 5 and 3. A broken month gives 0, and a missing record leaves the outputs untouched.
    if (!valida(fecha))
        return;
    if (dia_out_opc != nullptr)
        *dia_out_opc = nousar_formatea("%d", static_cast<int>(fecha->dia));
    if (mes_out_opc != nullptr)
        *mes_out_opc = nousar_formatea("%d", numero_mes(fecha));
    if (anyo_out_opc != nullptr)
        *anyo_out_opc = nousar_formatea("%d", static_cast<int>(fecha->anyo_cuatro_digitos));
}

void rkfecha_dame_dia_mes_anyo_u(const rkfecha_t* fecha, char16_t** dia_out_opc, char16_t** mes_out_opc,
                                 char16_t** anyo_out_opc)
{
    if (!valida(fecha))
        return;
    if (dia_out_opc != nullptr)
        *dia_out_opc = copiaforu_nousar_formatea(u"%d", static_cast<int>(fecha->dia));
    if (mes_out_opc != nullptr)
        *mes_out_opc = copiaforu_nousar_formatea(u"%d", numero_mes(fecha));
    if (anyo_out_opc != nullptr)
        *anyo_out_opc = copiaforu_nousar_formatea(u"%d", static_cast<int>(fecha->anyo_cuatro_digitos));
}

void rkfecha_dame_dia_nombre_mes_anyo(const rkfecha_t* fecha, char16_t** dia, char16_t** mes, char16_t** anyo)
{
    if (!valida(fecha))
        return;
    // The outputs are required here, but each is tested on its own, so one missing pointer is
    // reported and the other two are still filled.
    if (RV_COMPRUEBA_TEXTO(dia != nullptr, "(dia) != NULL"))
        *dia = copiaforu_nousar_formatea(u"%d", static_cast<int>(fecha->dia));
    // The name is copied so that the caller owns all three texts and can free them alike.
    if (RV_COMPRUEBA_TEXTO(mes != nullptr, "(mes) != NULL"))
        *mes = widestr_nousar_copia(nombre_mes_u(fecha), ETIQUETA_MODULO, __LINE__);
    if (RV_COMPRUEBA_TEXTO(anyo != nullptr, "(anyo) != NULL"))
        *anyo = copiaforu_nousar_formatea(u"%d", static_cast<int>(fecha->anyo_cuatro_digitos));
}

// Gives 2024/03/05. Like the other builders of whole-date texts below, it returns a new string the
// caller frees and null only for a missing record; a faulty date is reported and printed as it
// stands.
char* rkfecha_dame_texto_de_fecha_anyo_mes_dia(const rkfecha_t* fecha)
{
    if (!valida(fecha))
        return nullptr;
    Texto dia{dos_digitos(fecha->dia)};
    return nousar_formatea("%d/%s/%s", static_cast<int>(fecha->anyo_cuatro_digitos), mes_dos_digitos(fecha), dia.p);
}

char* rkfecha_dame_texto_de_fecha_anyo_mes_dia_con_guion(const rkfecha_t* fecha)
{
    if (!valida(fecha))
        return nullptr;
    return texto_con_guion(fecha);
}

char16_t* rkfecha_dame_texto_de_fecha_anyo_mes_dia_con_guion_u(const rkfecha_t* fecha)
{
    if (!valida(fecha))
        return nullptr;
    TextoU dia{dos_digitos_u(fecha->dia)};
    return copiaforu_nousar_formatea(u"%d-%s-%s", static_cast<int>(fecha->anyo_cuatro_digitos),
                                     mes_dos_digitos_u(fecha), dia.p);
}

char* rkfecha_dame_texto_de_fecha_dd_mm_aaaa(const rkfecha_t* fecha)
{
    if (!valida(fecha))
        return nullptr;
    Texto dia{dos_digitos(fecha->dia)};
    return nousar_formatea("%s/%s/%u", dia.p, mes_dos_digitos(fecha),
                           static_cast<unsigned>(fecha->anyo_cuatro_digitos));
}

char16_t* rkfecha_dame_texto_de_fecha_dd_mm_aaaa_u(const rkfecha_t* fecha)
{
    if (!valida(fecha))
        return nullptr;
    TextoU dia{dos_digitos_u(fecha->dia)};
    return copiaforu_nousar_formatea(u"%s/%s/%u", dia.p, mes_dos_digitos_u(fecha),
                                     static_cast<unsigned>(fecha->anyo_cuatro_digitos));
}

char* rkfecha_dame_texto_de_fecha_mm_aaaa(const rkfecha_t* fecha)
{
    if (!valida(fecha))
        return nullptr;
    return nousar_formatea("%s/%u", mes_dos_digitos(fecha), static_cast<unsigned>(fecha->anyo_cuatro_digitos));
}

char16_t* rkfecha_dame_texto_de_fecha_mm_aaaa_u(const rkfecha_t* fecha)
{
    if (!valida(fecha))
        return nullptr;
    return copiaforu_nousar_formatea(u"%s/%u", mes_dos_digitos_u(fecha),
                                     static_cast<unsigned>(fecha->anyo_cuatro_digitos));
}

// Gives 05-03-24, the layout that rkfecha_dame_fecha_de_texto_formato_simple reads. The round trip
// holds for years 1980 to 2079; outside them the year is reported and its century lost.
char* rkfecha_dame_texto_de_fecha_formato_simple(const rkfecha_t* fecha)
{
    if (!valida(fecha))
        return nullptr;
    Texto dia{dos_digitos(fecha->dia)};
    Texto anyo{dos_digitos(i_rkfecha_anyo_dos_digitos(fecha->anyo_cuatro_digitos))};
    return nousar_formatea("%s%c%s%c%s", dia.p, '-', mes_dos_digitos(fecha), '-', anyo.p);
}

// Gives 050324, the six digits that rkfecha_asigna_fecha_de_texto_dos_digitos reads back, with the
// same window of years.
char* rkfecha_texto_de_fecha_dos_digitos(const rkfecha_t* fecha)
{
    if (!valida(fecha))
        return nullptr;
    Texto dia{dos_digitos(fecha->dia)};
    Texto anyo{dos_digitos(i_rkfecha_anyo_dos_digitos(fecha->anyo_cuatro_digitos))};
    return nousar_formatea("%s%s%s", dia.p, mes_dos_digitos(fecha), anyo.p);
}

char* rkfecha_texto_fecha_formato_prinex(const rkfecha_t* fecha)
{
    if (!valida(fecha))
        return nullptr;
    // The format pads the day itself, so no temporary string is needed; the text equals that of
    // rkfecha_dame_texto_de_fecha_dd_mm_aaaa.
    return nousar_formatea("%02d/%s/%d", static_cast<int>(fecha->dia), mes_dos_digitos(fecha),
                           static_cast<int>(fecha->anyo_cuatro_digitos));
}

char16_t* rkfecha_texto_fecha_formato_prinex_u(const rkfecha_t* fecha)
{
    if (!valida(fecha))
        return nullptr;
    return copiaforu_nousar_formatea(u"%02d/%s/%d", static_cast<int>(fecha->dia), mes_dos_digitos_u(fecha),
                                     static_cast<int>(fecha->anyo_cuatro_digitos));
}

char16_t* rkfecha_texto_fecha_dia_de_mes(const rkfecha_t* fecha)
{
    if (!valida(fecha))
        return nullptr;
    // The format comes from the message catalogue, so its text in each language must take the day
    // as an int and then the month name, in that order.
    return copiaforu_nousar_formatea(nousar_msglocal_original_u(rkfecha_msg_dia_de_mes_u),
                                     static_cast<int>(fecha->dia), nombre_mes_u(fecha));
}

char* rkfecha_texto_fecha_dia_de_mes_de_anyo(const rkfecha_t* fecha)
{
    if (!valida(fecha))
        return nullptr;
    return nousar_formatea(nousar_msglocal_original(rkfecha_msg_dia_de_mes_de_anyo), static_cast<int>(fecha->dia),
                           nombre_mes(fecha), static_cast<int>(fecha->anyo_cuatro_digitos));
}

char16_t* rkfecha_texto_fecha_dia_de_mes_de_anyo_u(const rkfecha_t* fecha)
{
    if (!valida(fecha))
        return nullptr;
    return copiaforu_nousar_formatea(nousar_msglocal_original_u(rkfecha_msg_dia_de_mes_de_anyo_u),
                                     static_cast<int>(fecha->dia), nombre_mes_u(fecha),
                                     static_cast<int>(fecha->anyo_cuatro_digitos));
}

const char* rkfecha_dia_semana(const rkfecha_t* fecha)
{
    // Starts on Sunday because the weekday number used as index counts from 0 on Sunday.
    static constexpr catalogo_msg_t DIAS[7] = {calendario_msg_domingo, calendario_msg_lunes,
                                               calendario_msg_martes,  calendario_msg_miercoles,
                                               calendario_msg_jueves,  calendario_msg_viernes,
                                               calendario_msg_sabado};
    // The empty result is a literal, so callers must not free what this function returns.
    if (!valida(fecha) || !mes_valido(fecha->mes))
        return "";
    struct tm* t = rtm_crea(0, 0, 0, fecha->dia, numero_mes(fecha), fecha->anyo_cuatro_digitos);
    i64 segundos = rtm_convierte_fecha_a_segundos(t);
    // The struct tm was needed only for the seconds count; it goes back with its full size before
    // the early return below can skip it.
    ravospy_nousar_free_pp(reinterpret_cast<void**>(&t), sizeof(struct tm));
    i32 dia_semana = rtm_dia_de_la_semana_segundos(segundos);
    if (!RV_COMPRUEBA_TEXTO(dia_semana >= 0 && dia_semana <= 6, "dia_semana >= 0 && dia_semana <= 6"))
        return "";
    return nousar_original(DIAS[dia_semana]);
}

// ---- Exchange layouts ----

void rkfecha_graba_formato_contaplus(const rkfecha_t* fecha, FILE* file)
{
    graba_campo(fecha, file, [](const rkfecha_t* f) {
        // The precision pads each number with zeros, giving 20240305 for 5 March 2024. The lambda
        // captures nothing, which lets it convert to the plain function pointer graba_campo takes.
        return nousar_formatea("%4.4hu%2.2hu%2.2hu", static_cast<unsigned>(f->anyo_cuatro_digitos),
                               static_cast<unsigned>(numero_mes(f)), static_cast<unsigned>(f->dia));
    });
}

void rkfecha_graba_formato_golden(const rkfecha_t* fecha, FILE* file)
{
    graba_campo(fecha, file, [](const rkfecha_t* f) {
        Texto dia{dos_digitos(f->dia)};
        // Day and month without a year: 0503 for 5 March.
        return nousar_formatea("%s%s", dia.p, mes_dos_digitos(f));
    });
}

void rkfecha_graba_formato_factura_golden(const rkfecha_t* fecha, FILE* file)
{
    graba_campo(fecha, file, [](const rkfecha_t* f) {
        Texto dia{dos_digitos(f->dia)};
        // Two-digit year, so this layout gives 050324 and years outside 1980 to 2079 are reported.
        Texto anyo{dos_digitos(i_rkfecha_anyo_dos_digitos(f->anyo_cuatro_digitos))};
        return nousar_formatea("%s%s%s", dia.p, mes_dos_digitos(f), anyo.p);
    });
}

void rkfecha_graba_formato_vencimiento_golden(const rkfecha_t* fecha, FILE* file)
{
    graba_campo(fecha, file, [](const rkfecha_t* f) {
        Texto dia{dos_digitos(f->dia)};
        // The same order with the full year: 05032024.
        return nousar_formatea("%s%s%hu", dia.p, mes_dos_digitos(f), static_cast<unsigned>(f->anyo_cuatro_digitos));
    });
}

void rkfecha_graba_formato_primavera(const rkfecha_t* fecha, FILE* file)
{
    graba_campo(fecha, file, [](const rkfecha_t* f) {
        // The digits match the day and month layout above, 0503, but are padded by the format
        // instead of through temporary strings.
        return nousar_formatea("%2.2hu%2.2hu", static_cast<unsigned>(f->dia), static_cast<unsigned>(numero_mes(f)));
    });
}

void rkfecha_graba_xml(const rkfecha_t* fecha, ravofxml_t* xml)
{
    if (!valida(fecha))
        return;
    Texto texto{texto_con_guion(fecha)};
    ravofxml_graba_linea_xml(xml, texto.p);
}

// ---- Two-digit date texts ----

void rkfecha_asigna_fecha_de_texto_dos_digitos(rkfecha_t* fecha, const char* texto)
{
    // Changes an existing record in place. Its old contents are checked first, and a fault in them
    // does not prevent the change.
    if (!valida(fecha))
        return;
    if (!RV_COMPRUEBA_TEXTO(texto != nullptr, "(texto) != NULL"))
        return;
    TextoU texto_u{unicode_convierte_ANSI_a_UNICODE(texto)};
    u16 dia = 0;
    mes_t mes = ENERO;
    u16 anyo = 0;
    // The null character is the separator value that selects the six-digit layout.
    i_rkfecha_lee_texto_dos_digitos(texto_u.p, unicode_caracter_ANSI_a_UNICODE('\0'), &dia, &mes, &anyo);
    fecha->dia = dia;
    fecha->mes = mes;
    fecha->anyo_cuatro_digitos = anyo;
    // Only reports. By now the old date is gone, even if the text was unreadable, so doubtful text
    // should first go through rkfecha_texto_de_fecha_correcto_dos_digitos.
    valida(fecha);
}

rkfecha_t* rkfecha_dame_fecha_de_texto_formato_simple_u(const char16_t* texto)
{
    if (!RV_COMPRUEBA_TEXTO(texto != nullptr, "(texto) != NULL"))
        return nullptr;
    u16 dia = 0;
    mes_t mes = ENERO;
    u16 anyo = 0;
    i_rkfecha_lee_texto_dos_digitos(texto, unicode_caracter_ANSI_a_UNICODE('-'), &dia, &mes, &anyo);
    return crea(dia, mes, anyo);
}

rkfecha_t* rkfecha_dame_fecha_de_texto_formato_simple(const char* texto)
{
    if (!RV_COMPRUEBA_TEXTO(texto != nullptr, "(texto) != NULL"))
        return nullptr;
    // The converted copy can go at the end of this function, since the date built from it holds
    // numbers and no pointer into the text.
    TextoU texto_u{unicode_convierte_ANSI_a_UNICODE(texto)};
    return rkfecha_dame_fecha_de_texto_formato_simple_u(texto_u.p);
}

// Judges six digits typed as DDMMYY and answers with a message for the user instead of internal
// reports. On success the message variable is left untouched.
bool_t rkfecha_texto_de_fecha_correcto_dos_digitos(const char* texto, const char** mensaje_out_opc)
{
    if (!RV_COMPRUEBA_TEXTO(texto != nullptr, "(texto) != NULL"))
        return FALSO;
    // Takes a function rather than a text, so a message is looked up or formatted only when the
    // caller asked for one.
    auto falla = [mensaje_out_opc](const char* (*mensaje)()) {
        if (mensaje_out_opc != nullptr)
            *mensaje_out_opc = mensaje();
        return FALSO;
    };
    // Must come first: the tests below read positions 0 to 5 directly.
    if (std::strlen(texto) != 6)
        return falla(mensaje_longitud);
    // By range: a byte above 0x7F is negative as a char and no digit.
    for (int i = 0; i < 6; ++i)
        if (texto[i] < '0' || texto[i] > '9')
            return falla([] { return nousar_msglocal_original(rkfecha_msg_fecha_no_numerica); });
    // Pairs start at 0, 2 and 4. For 310224 they are 31, 2 and 24: month 2 passes, the year is
    // 2024, February has 29 days and the text fails on its day.
    auto numero = [texto](int desde) { return (texto[desde] - '0') * 10 + (texto[desde + 1] - '0'); };
    i32 mes = numero(2);
    if (mes < 1 || mes > 12)
        return falla([] { return nousar_msglocal_original(rkfecha_msg_texto_mes_incorrecto); });
    // The year is needed before the day can be judged, because it decides the length of February.
    u16 anyo = i_rkfecha_anyo_cuatro_digitos(static_cast<u16>(numero(4)));
    i32 dia = numero(0);
    if (dia < 1 || dia > static_cast<i32>(ravotime_num_dias_mes(ravotime_obtener_mes(mes), anyo)))
        return falla([] { return nousar_msglocal_original(rkfecha_msg_texto_dia_incorrecto); });
    return CIERTO;
}

}  // extern "C"

// ---- Deadlines ----

namespace {

// Units 0 to 3 are days, weeks, months and years. The conversion table, the message lists and the
// editor names all follow this order.
constexpr u32 NUM_UNIDADES_PLAZO = 4;

// Conversion between deadline units: a value multiplies or divides by the
// factor of its row (from) and column (to). The table keeps its divisions:
// 10 days are 10 / 7 weeks, not 10 x (1 / 7).
struct Conversion {
    double factor;
    bool divide;
};
// The lengths are round figures and do not chain: 4 weeks make a month and a month is 30 days, yet
// 4 weeks are 28 days. A value must go from its own unit to the target in one step.
constexpr Conversion CONVERSIONES[NUM_UNIDADES_PLAZO][NUM_UNIDADES_PLAZO] = {
    {{1, false}, {7, true}, {30, true}, {365, true}},
    {{7, false}, {1, false}, {4, true}, {52, true}},
    {{30, false}, {4, false}, {1, false}, {12, true}},
    {{365, false}, {52, false}, {12, false}, {1, false}},
};

bool unidad_valida(u32 unidad, int linea)
{
    if (unidad < NUM_UNIDADES_PLAZO)
        return true;
    // The line is passed in by the caller, so the report points at the function that received the
    // bad unit.
    error_interno_default_error(0, 0, ETIQUETA_MODULO, linea, 0);
    return false;
}

// Both units already checked.
double convierte(double plazo, u32 desde, u32 hasta)
{
    const Conversion& c = CONVERSIONES[desde][hasta];
    return c.divide ? plazo / c.factor : plazo * c.factor;
}

// Truncation toward zero into the editor's range; a converted maximum may
// exceed 32 bits (4294967295 years in days), which a plain cast could not hold.
u32 trunca(double v)
{
    return v <= 0.0 ? 0u : v >= 4294967295.0 ? RV_ULONG_MAX : static_cast<u32>(v);
}

}  // namespace

extern "C" {

double rkfecha_plazo_de_tiempo_en_meses(u32 plazo_tiempo, u32 unidad_plazo_tiempo)
{
    if (!unidad_valida(unidad_plazo_tiempo, __LINE__))
        return 1.0;
    const double meses = convierte(plazo_tiempo, unidad_plazo_tiempo, RKFECHA_PLAZO_MESES);
    // The answer is at least one month: 10 days would be 0.33 and give 1, while 45 days give 1.5.
    // An unknown unit also gives 1.
    return meses < 1.0 ? 1.0 : meses;
}

bool_t rkfecha_plazo_de_tiempo_iguales(u32 plazo_tiempo1, u32 unidad_plazo_tiempo1, u32 plazo_tiempo2,
                                       u32 unidad_plazo_tiempo2)
{
    // A single & evaluates both sides, so two bad units give two reports.
    const bool validas = unidad_valida(unidad_plazo_tiempo1, __LINE__) & unidad_valida(unidad_plazo_tiempo2, __LINE__);
    if (!validas)
        return FALSO;
    // Converting to days only multiplies, by 365 at most, and a double holds such products
    // exactly, so == is reliable. One month equals 30 days, but 12 months are 360 days and differ
    // from one year.
    return convierte(plazo_tiempo1, unidad_plazo_tiempo1, RKFECHA_PLAZO_DIAS) ==
                   convierte(plazo_tiempo2, unidad_plazo_tiempo2, RKFECHA_PLAZO_DIAS)
               ? CIERTO
               : FALSO;
}

char16_t* rkfecha_cadena_duracion_plazo_tiempo(u32 plazo_tiempo, u32 unidad_plazo_tiempo)
{
    static constexpr catalogo_msg_u_t SINGULARES[NUM_UNIDADES_PLAZO] = {
        rkfecha_msg_un_dia_u, rkfecha_msg_una_semana_u, rkfecha_msg_un_mes_u, rkfecha_msg_un_anyo_u};
    static constexpr catalogo_msg_u_t PLURALES[NUM_UNIDADES_PLAZO] = {
        rkfecha_msg_n_dias_u, rkfecha_msg_n_semanas_u, rkfecha_msg_n_meses_u, rkfecha_msg_n_anyos_u};
    if (!unidad_valida(unidad_plazo_tiempo, __LINE__))
        return nullptr;
    // Only 1 takes the singular; 0 goes to the plural. The singular messages receive their number
    // as a text, as the plural ones do.
    if (plazo_tiempo == 1)
        return copiaforu_nousar_formatea(nousar_msglocal_original_u(SINGULARES[unidad_plazo_tiempo]), u"1");
    char16_t* numero = num_ulong_a_string_u(plazo_tiempo, u'.');
    char16_t* texto = copiaforu_nousar_formatea(nousar_msglocal_original_u(PLURALES[unidad_plazo_tiempo]), numero);
    // The number text has been copied into the result by now; the caller frees only the result.
    widestr_nousar_destruye(&numero, ETIQUETA_MODULO, __LINE__);
    return texto;
}

}  // extern "C"

// ---- Date and deadline edit components ----

namespace {

constexpr const char* NOMBRES_EDITORES_PLAZO[NUM_UNIDADES_PLAZO] = {"plazo_tiempo_dias", "plazo_tiempo_semanas",
                                                                    "plazo_tiempo_meses", "plazo_tiempo_anyos"};
constexpr u16 CODIGO_SIN_UNIDAD = 145;
constexpr i32 PRIMER_ANYO_EDITABLE = 1970;
constexpr i32 ULTIMO_ANYO_EDITABLE = 2500;
constexpr u16 EVENTO_VALOR_CAMBIADO = 0;
constexpr u16 EVENTO_OPCION_ELEGIDA = 0;

void destruye_bloque_plazo(void** bloque)
{
    ravospy_nousar_free_pp(bloque, sizeof(u32));
}

// An editor changed: its value, in its unit, becomes the caller's deadline.
void al_cambiar_plazo(evento_t*, void* dato)
{
    // The positions follow the order in which crea_editor_plazo packs the pointers: 0 is the
    // caller's deadline, 1 the editor's own value.
    auto* bloque = static_cast<bloque_parametros*>(dato);
    auto* plazo_tiempo = static_cast<u32*>(ravospy_parametro_puntero(bloque, 0));
    auto* plazo_tiempo_ptr = static_cast<const u32*>(ravospy_parametro_puntero(bloque, 1));
    if (!RV_COMPRUEBA_TEXTO(plazo_tiempo != nullptr, "(plazo_tiempo) != NULL"))
        return;
    if (!RV_COMPRUEBA_TEXTO(plazo_tiempo_ptr != nullptr, "(plazo_tiempo_ptr) != NULL"))
        return;
    *plazo_tiempo = *plazo_tiempo_ptr;
}

// Another unit chosen: its editor comes to the front, and the caller's
// deadline takes the value that editor shows, since the unit variable
// already follows the box and a deadline kept in the old unit would be a
// value the user never saw.
void al_elegir_unidad(evento_t* evento, void* dato)
{
    // Packed by crea_paneles_plazo: 0 is the panel of editors, 1 the caller's deadline.
    auto* bloque = static_cast<bloque_parametros*>(dato);
    auto* panel_valores = static_cast<panel_t*>(ravospy_parametro_puntero(bloque, 0));
    auto* plazo_tiempo = static_cast<u32*>(ravospy_parametro_puntero(bloque, 1));
    cajasel_t* caja = cajasel_getCajaSeleccion(evtitsel_getComponente(evento));
    const u32 unidad = cajasel_getValorSeleccionadoNoCorrelativo(caja);
    dispcapa_muestraCapa(panel_valores, unidad);
    if (!RV_COMPRUEBA_TEXTO(plazo_tiempo != nullptr, "(plazo_tiempo) != NULL"))
        return;
    // The unit doubles as the position of its editor in the panel, so a value beyond the last
    // editor has nothing to read.
    if (unidad >= panel_numComponentes(panel_valores))
        return;
    comp_t* editor = panel_getComponente(panel_valores, unidad);
    // The type name must be the same text under which crea_editor_plazo attached the value.
    const auto* valor = static_cast<const u32*>(comp_getDato(editor, "unsigned long *"));
    if (valor != nullptr)
        *plazo_tiempo = *valor;
}

// Builds the editor for one unit. The current deadline and both limits arrive in units of their
// own and are converted to this one first; the three units must already be checked, because they
// index the conversion table.
comp_t* crea_editor_plazo(u32 unidad, u32* plazo_tiempo, u32 unidad_plazo_tiempo, const char16_t* texto_editor,
                          u32 minimo, u32 unidad_minimo, u32 maximo, u32 unidad_maximo)
{
    const double valor = convierte(*plazo_tiempo, unidad_plazo_tiempo, unidad);
    double bajo = convierte(minimo, unidad_minimo, unidad);
    // An entry below one whole unit makes no sense in a coarser unit: a minimum of 1 day would be
    // 0.03 months and is raised to 1.
    if (bajo < 1.0)
        bajo = 1.0;
    double alto = convierte(maximo, unidad_maximo, unidad);
    // A small maximum in a coarser unit (10 days in months) would fall below
    // the raised minimum and leave an empty range that refuses every entry.
    if (alto < bajo)
        alto = bajo;
    // Each editor gets its own value, limited to its range, so building the panel does not alter
    // the caller's deadline; only the listeners write to it.
    auto* bloque = static_cast<u32*>(ravospy_nousar_malloc(sizeof(u32)));
    *bloque = trunca(bajo > valor ? bajo : valor > alto ? alto : valor);
    // The limits lose their fraction: a maximum of 45 days is 6.4 weeks and becomes 6.
    comp_t* editor = nousar_editulon_crea_u(NOMBRES_EDITORES_PLAZO[unidad], bloque, trunca(bajo), trunca(alto), 1,
                                            CODIGO_SIN_UNIDAD, texto_editor, 5);
    comp_anadeReceptorComp(editor, rcpcomp_creaConDato(al_cambiar_plazo, ravospy_parametro(2, 8, plazo_tiempo, 8, bloque),
                                                       EVENTO_VALOR_CAMBIADO));
    // Ties the value to the component, which frees it through destruye_bloque_plazo; the listener
    // above keeps reading it until then.
    comp_destruyeDato(editor, "unsigned long *", bloque, destruye_bloque_plazo);
    return editor;
}

struct PanelesPlazo {
    panel_t* valores;
    panel_t* unidad;
};

// The two panels of a deadline editor, or both NULL after reporting a missing variable.
PanelesPlazo crea_paneles_plazo(u32* plazo_tiempo, u32* unidad_plazo_tiempo, const char16_t* texto_editor,
                                u32 minimo, u32 unidad_minimo, u32 maximo, u32 unidad_maximo)
{
    const bool hay_unidad = RV_COMPRUEBA_TEXTO(unidad_plazo_tiempo != nullptr, "(unidad_plazo_tiempo) != NULL");
    const bool hay_plazo = RV_COMPRUEBA_TEXTO(plazo_tiempo != nullptr, "(plazo_tiempo) != NULL");
    if (!hay_unidad || !hay_plazo)
        return {nullptr, nullptr};
    // A unit the conversions cannot take is reported once and read as days,
    // so that every editor still gets a value and a range.
    const u32 unidad = unidad_valida(*unidad_plazo_tiempo, __LINE__) ? *unidad_plazo_tiempo : RKFECHA_PLAZO_DIAS;
    const u32 unidad_min = unidad_valida(unidad_minimo, __LINE__) ? unidad_minimo : RKFECHA_PLAZO_DIAS;
    const u32 unidad_max = unidad_valida(unidad_maximo, __LINE__) ? unidad_maximo : RKFECHA_PLAZO_DIAS;

    panel_t* valores = panel_creaConDisposicion("plazo_tiempo_valores",
                                                dispcapa_creaDisposicionEnCapasAceptandoSoloCapaVisible());
    // Editors are added in unit order, because al_elegir_unidad uses the chosen unit both as the
    // layer to show and as the component to fetch.
    for (u32 u = 0; u < NUM_UNIDADES_PLAZO; ++u)
        panel_anade(valores, crea_editor_plazo(u, plazo_tiempo, unidad, texto_editor, minimo, unidad_min, maximo,
                                               unidad_max));
    dispcapa_muestraCapa(valores, unidad);
    panel_alinear(valores, 4, 7);

    static constexpr catalogo_msg_u_t NOMBRES_UNIDADES[NUM_UNIDADES_PLAZO] = {
        rkfecha_msg_dias_u, rkfecha_msg_semanas_u, rkfecha_msg_meses_u, rkfecha_msg_anyos_u};
    // The box writes the chosen unit straight into the caller's variable, which is why its
    // listener updates only the deadline.
    comp_t* caja = nousar_cajasel_creaULongNoCorrelativo("unidad_plazo_tiempo", unidad_plazo_tiempo);
    for (u32 u = 0; u < NUM_UNIDADES_PLAZO; ++u)
        cajasel_anadeNoCorrelativo_u(cajasel_getCajaSeleccion(caja), u, nousar_msglocal_original_u(NOMBRES_UNIDADES[u]));
    comp_anadeReceptorSeleccion(
        caja, rcpitsel_creaConDato(al_elegir_unidad, ravospy_parametro(2, 8, valores, 8, plazo_tiempo),
                                   EVENTO_OPCION_ELEGIDA));
    panel_t* panel_unidad = panel_creaConDisposicion("unidad_plazo_tiempo", dispcaja_creaCajaHorizontal());
    panel_anade(panel_unidad, caja);
    panel_alinear(panel_unidad, 6, 7);
    return {valores, panel_unidad};
}

// Holder of the struct tm a calendar shows: the pointer and the struct tm
// both come from the memory layer and go with the component.
struct tm** crea_soporte(struct tm* tm_fecha)
{
    auto** soporte = static_cast<struct tm**>(ravospy_nousar_malloc(sizeof(struct tm*)));
    *soporte = tm_fecha;
    return soporte;
}

void destruye_soporte(void** dato)
{
    if (!RV_COMPRUEBA_TEXTO(dato != nullptr, "(fecha) != NULL"))
        return;
    auto** fecha = reinterpret_cast<struct tm***>(dato);
    if (!RV_COMPRUEBA_TEXTO(*fecha != nullptr, "(*fecha) != NULL"))
        return;
    // The inner struct goes before the pointer that leads to it. If it is missing, that is
    // reported and the holder is still freed.
    if (RV_COMPRUEBA_TEXTO(**fecha != nullptr, "(**fecha) != NULL"))
        rtm_libera_tm_arr(*fecha);
    ravospy_nousar_free_pp(dato, sizeof(struct tm*));
}

// The can-finish veto of a calendar: the year shown must be an editable one.
u16 comprueba_anyo(void* dato)
{
    auto* comp = static_cast<comp_t*>(ravospy_parametro_puntero(static_cast<bloque_parametros*>(dato), 0));
    const struct tm* tm_fecha = calendar_get_fecha(calendar_get_calendar(comp));
    if (tm_fecha == nullptr)
        return CIERTO;
    // Both limits are accepted: 1970 and 2500 pass, while 1969 shows the warning and keeps the
    // dialog from finishing. A calendar without a date passes.
    const i64 anyo = static_cast<i64>(tm_fecha->tm_year) + 1900;
    if (anyo >= PRIMER_ANYO_EDITABLE && anyo <= ULTIMO_ANYO_EDITABLE)
        return CIERTO;
    dlgavis_aviso_u(dialogo_getDialogoPadre(comp), nousar_msglocal_original_u(rkfecha_msg_anyo_incorrecto_u));
    return FALSO;
}

void instala_comprobacion_anyo(comp_t* comp)
{
    comp_setFuncionSePuedeFinalizar(comp, comprueba_anyo, ravospy_parametro(1, 8, comp));
}

// A date calendar changed: the caller's record is replaced by the date shown.
void al_cambiar_fecha(evento_t*, void* dato)
{
    auto* bloque = static_cast<bloque_parametros*>(dato);
    auto** soporte = static_cast<struct tm**>(ravospy_parametro_puntero(bloque, 0));
    auto** fecha = static_cast<rkfecha_t**>(ravospy_parametro_puntero(bloque, 1));
    if (!RV_COMPRUEBA_TEXTO(soporte != nullptr, "(tm_fecha) != NULL") ||
        !RV_COMPRUEBA_TEXTO(fecha != nullptr, "(fecha) != NULL"))
        return;
    // The old record is freed and a new one takes its place, so the caller must reach the date
    // through its variable and not keep the record's address.
    if (*fecha != nullptr)
        rkfecha_destruye(fecha);
    *fecha = i_rkfecha_crea_desde_tm(*soporte);
}

// A time_t calendar changed: the caller's variable takes the time shown.
void al_cambiar_timet(evento_t*, void* dato)
{
    auto* bloque = static_cast<bloque_parametros*>(dato);
    auto** soporte = static_cast<struct tm**>(ravospy_parametro_puntero(bloque, 0));
    auto* timet = static_cast<time_t*>(ravospy_parametro_puntero(bloque, 1));
    if (!RV_COMPRUEBA_TEXTO(timet != nullptr, "(timet) != NULL"))
        return;
    if (!RV_COMPRUEBA_TEXTO(soporte != nullptr && *soporte != nullptr, "(tm_fecha) != NULL"))
        return;
    *timet = rtm_convierte_fecha_a_time_t(*soporte);
}

comp_t* crea_editor_fecha(const char* nombre, rkfecha_t** fecha, bool con_anyo)
{
    if (!RV_COMPRUEBA_TEXTO(fecha != nullptr, "(fecha) != NULL"))
        return nullptr;
    const rkfecha_t* f = *fecha;
    // An unset date is reported and the calendar opens on 1 January 2000; the caller's variable
    // stays unset until the calendar changes.
    struct tm** soporte = crea_soporte(valida(f) ? rtm_crea(0, 0, 0, f->dia, numero_mes(f), f->anyo_cuatro_digitos)
                                                 : rtm_crea(0, 0, 0, 1, 1, 2000));
    comp_t* comp = con_anyo ? nousar_calendar_crea_fecha(nombre, soporte)
                            : nousar_calendar_crea_fecha_sin_anyo(nombre, soporte);
    comp_destruyeDato(comp, "struct tm **", soporte, destruye_soporte);
    // Without a year on display there is nothing for the user to correct, so the year check is
    // left out.
    if (con_anyo)
        instala_comprobacion_anyo(comp);
    // The listener gets the address of the caller's variable, not the record, since each change
    // replaces the record.
    comp_anadeReceptorComp(comp, rcpcomp_creaConDato(al_cambiar_fecha, ravospy_parametro(2, 8, soporte, 8, fecha),
                                                     EVENTO_VALOR_CAMBIADO));
    return comp;
}

comp_t* crea_editor_timet(const char* nombre, time_t* tiempo, bool con_hora)
{
    if (!RV_COMPRUEBA_TEXTO(tiempo != nullptr, "(timet) != NULL"))
        return nullptr;
    struct tm** soporte = crea_soporte(rtm_crea(0, 0, 0, 1, 1, 2000));
    // Overwrites the placeholder date of 1 January 2000, which served only to obtain a struct tm
    // to fill.
    rtm_convierte_timet_a_fecha(*tiempo, *soporte);
    comp_t* comp = con_hora ? nousar_calendar_crea_fecha_y_hora(nombre, soporte)
                            : nousar_calendar_crea_fecha(nombre, soporte);
    instala_comprobacion_anyo(comp);
    comp_anadeReceptorComp(comp, rcpcomp_creaConDato(al_cambiar_timet, ravospy_parametro(2, 8, soporte, 8, tiempo),
                                                     EVENTO_VALOR_CAMBIADO));
    comp_destruyeDato(comp, "struct tm **", soporte, destruye_soporte);
    return comp;
}

}  // namespace

extern "C" {

panel_t* rkfecha_panel_edicion_plazo_de_tiempo(u32* plazo_tiempo, u32* unidad_plazo_tiempo,
                                               const char16_t* texto_editor, u32 minimo, u32 unidad_minimo,
                                               u32 maximo, u32 unidad_maximo)
{
    PanelesPlazo p = crea_paneles_plazo(plazo_tiempo, unidad_plazo_tiempo, texto_editor, minimo, unidad_minimo,
                                        maximo, unidad_maximo);
    // Both panels are null together, so testing one is enough; the missing variable has already
    // been reported.
    if (p.valores == nullptr)
        return nullptr;
    panel_t* panel = panel_creaConDisposicion("plazo_tiempo", dispborde_crea());
    panel_anadePanelEnBorde(panel, p.valores, 0);
    panel_anadePanelEnBorde(panel, p.unidad, 3);
    return panel;
}

void rkfecha_panel_set_en_grid_edicion_plazo_de_tiempo(panel_t* panel_grid, u32 fila, u32 columna,
                                                       u32* plazo_tiempo, u32* unidad_plazo_tiempo,
                                                       const char16_t* texto_editor, u32 minimo, u32 unidad_minimo,
                                                       u32 maximo, u32 unidad_maximo)
{
    PanelesPlazo p = crea_paneles_plazo(plazo_tiempo, unidad_plazo_tiempo, texto_editor, minimo, unidad_minimo,
                                        maximo, unidad_maximo);
    if (p.valores == nullptr)
        return;
    panel_setEnGrid(panel_grid, p.valores, fila, columna);
    // The unit box takes the next column, so the grid needs two adjacent free cells in this row.
    panel_setEnGrid(panel_grid, p.unidad, fila, columna + 1);
}

comp_t* rkfecha_edita(const char* nombre, rkfecha_t** fecha)
{
    return crea_editor_fecha(nombre, fecha, true);
}

comp_t* rkfecha_edita_sin_anyo(const char* nombre, rkfecha_t** fecha)
{
    return crea_editor_fecha(nombre, fecha, false);
}

comp_t* rkfecha_edita_timet_fecha_y_hora(const char* nombre, time_t* tiempo)
{
    return crea_editor_timet(nombre, tiempo, true);
}

comp_t* rkfecha_edita_timet_solo_fecha(const char* nombre, time_t* tiempo)
{
    return crea_editor_timet(nombre, tiempo, false);
}

}  // extern "C"
