// Base library: dates (rtm_, ravotime_): the proleptic Gregorian calendar, month names and the current date.
#include "tolvano.h"

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "ravomem.h"
#include "ravomsgs.h"
#include "ravostr.h"
#include "rvassert.h"
#include "wideconv.h"

#define ETIQUETA_MODULO "tolvano"

namespace {

constexpr i64 SEGUNDOS_DIA = 86400;

bool mes_en_rango(i64 mes)
{
    return mes >= ENERO && mes <= DICIEMBRE;
}

bool mes_valido_o_informa(mes_t mes, int linea)
{
    if (mes_en_rango(mes))
        return true;
    error_interno("mes >= ENERO && mes <= DICIEMBRE", ETIQUETA_MODULO, linea, 0);
    return false;
}

i32 a_i32(i64 v)
{
    return v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : static_cast<i32>(v);
}

// Division rounding towards minus infinity. The divisor is a template
// argument so that it compiles to a multiplication, never to a divide.
template <i64 B>
constexpr i64 division_por_defecto(i64 a)
{
    static_assert(B > 0);
    i64 q = a / B;
    return a % B < 0 ? q - 1 : q;
}

// 400 | y exactly when 16 | y and 25 | y; masks and a small modulus are cheaper
// than three divisions on the due-date path.
bool es_bisiesto(i64 anyo)
{
    return (anyo & 3) == 0 && (anyo % 25 != 0 || (anyo & 15) == 0);
}

u32 dias_mes(i64 mes, i64 anyo)
{
    static constexpr u8 DIAS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return mes == FEBRERO && es_bisiesto(anyo) ? 29u : DIAS[mes];
}

// Whole 400-year eras added before dividing, so every year a struct tm can
// name, with the years its months carry (|year| < 2.4e9), is positive and
// the divisions are unsigned.
constexpr i64 ERAS_DE_MARGEN = 8'000'000;

// Days from 1 January 1970 to day 1 of a month (1..12) of the proleptic
// Gregorian calendar. The year is counted from March, so February comes
// last and the leap day needs no test: 365 Y + Y/4 - Y/100 + Y/400 is
// 1461 Y / 4 - C + C / 4 with C = Y / 100, and the days from 1 March to day 1
// of month M (3..14) are (979 M - 2919) / 32 (Neri and Schneider's
// Euclidean affine forms of the public date algorithms).
i64 dias_hasta_mes(i64 anyo, i64 mes)
{
    const bool enero_o_febrero = mes <= 2;
    const u64 y = static_cast<u64>(anyo + ERAS_DE_MARGEN * 400 - (enero_o_febrero ? 1 : 0));
    const u64 m = static_cast<u64>(enero_o_febrero ? mes + 12 : mes);
    const u64 siglos = y / 100;
    const u64 dias = 1461 * y / 4 - siglos + siglos / 4 + (979 * m - 2919) / 32;
    // Day 1 of March of the year 0 is day 0 here; 1 January 1970 falls 719468
    // days later, and each era of margin adds 146097 days.
    return static_cast<i64>(dias) - (ERAS_DE_MARGEN * 146097 + 719468);
}

// The year holding a day count of dias_hasta_mes (its inverse, year part only).
i64 anyo_de_dias(i64 dias)
{
    const u64 d = static_cast<u64>(dias + ERAS_DE_MARGEN * 146097 + 719468);
    const u64 era = d / 146097;
    const u64 dia_era = d - era * 146097;
    const u64 anyo_era = (dia_era - dia_era / 1460 + dia_era / 36524 - dia_era / 146096) / 365;
    const u64 dia_anyo = dia_era - (365 * anyo_era + anyo_era / 4 - anyo_era / 100);
    const u64 mes_desplazado = (5 * dia_anyo + 2) / 153;  // 0 = March
    return static_cast<i64>(anyo_era + era * 400) - ERAS_DE_MARGEN * 400 + (mes_desplazado >= 10 ? 1 : 0);
}

i64 dias_de_tm(const struct tm& t)
{
    i64 mes = t.tm_mon;
    i64 anyo = static_cast<i64>(t.tm_year) + 1900;
    if (mes < 0 || mes > 11) {  // carry whole years
        const i64 anyos = division_por_defecto<12>(mes);
        anyo += anyos;
        mes -= anyos * 12;
    }
    return dias_hasta_mes(anyo, mes + 1) + (static_cast<i64>(t.tm_mday) - 1);
}

i64 segundos_de_tm(const struct tm& t)
{
    return dias_de_tm(t) * SEGUNDOS_DIA + static_cast<i64>(t.tm_hour) * 3600 + static_cast<i64>(t.tm_min) * 60 +
           t.tm_sec;
}

i32 dia_semana_de_dias(i64 dias)
{
    // 1 January 1970, day 0, was a Thursday. Any 64-bit count: reduce first.
    i64 resto = dias % 7;
    if (resto < 0)
        resto += 7;
    return static_cast<i32>((resto + 4) % 7);
}

i64 dias_de_segundos(i64 segundos)
{
    return segundos >= 0 ? static_cast<i64>(static_cast<u64>(segundos) / SEGUNDOS_DIA)
                         : division_por_defecto<SEGUNDOS_DIA>(segundos);
}

// Month names, UTF-16, lower case where the language writes them so. A slot
// without a list of its own takes the list of its fallback language.
struct NombresMeses {
    u32 idioma;
    const char16_t* nombres[12];
};

constexpr NombresMeses NOMBRES_MESES[] = {
    {RAVOMSGS_ESPANOL, {u"enero", u"febrero", u"marzo", u"abril", u"mayo", u"junio", u"julio", u"agosto",
                        u"septiembre", u"octubre", u"noviembre", u"diciembre"}},
    {RAVOMSGS_FRANCES, {u"janvier", u"février", u"mars", u"avril", u"mai", u"juin", u"juillet", u"août",
                        u"septembre", u"octobre", u"novembre", u"décembre"}},
    {RAVOMSGS_PORTUGUES_BRASIL, {u"janeiro", u"fevereiro", u"março", u"abril", u"maio", u"junho", u"julho",
                                 u"agosto", u"setembro", u"outubro", u"novembro", u"dezembro"}},
    {RAVOMSGS_PORTUGUES, {u"janeiro", u"fevereiro", u"março", u"abril", u"maio", u"junho", u"julho", u"agosto",
                          u"setembro", u"outubro", u"novembro", u"dezembro"}},
    {RAVOMSGS_CATALAN, {u"gener", u"febrer", u"març", u"abril", u"maig", u"juny", u"juliol", u"agost",
                        u"setembre", u"octubre", u"novembre", u"desembre"}},
    {RAVOMSGS_ITALIANO, {u"gennaio", u"febbraio", u"marzo", u"aprile", u"maggio", u"giugno", u"luglio",
                         u"agosto", u"settembre", u"ottobre", u"novembre", u"dicembre"}},
    {RAVOMSGS_INGLES, {u"January", u"February", u"March", u"April", u"May", u"June", u"July", u"August",
                       u"September", u"October", u"November", u"December"}},
    {RAVOMSGS_GALLEGO, {u"xaneiro", u"febreiro", u"marzo", u"abril", u"maio", u"xuño", u"xullo", u"agosto",
                        u"setembro", u"outubro", u"novembro", u"decembro"}},
    {RAVOMSGS_BULGARO, {u"януари", u"февруари", u"март", u"април", u"май", u"юни", u"юли", u"август",
                        u"септември", u"октомври", u"ноември", u"декември"}},
    {RAVOMSGS_RUMANO, {u"ianuarie", u"februarie", u"martie", u"aprilie", u"mai", u"iunie", u"iulie", u"august",
                       u"septembrie", u"octombrie", u"noiembrie", u"decembrie"}},
    {RAVOMSGS_ALEMAN, {u"Januar", u"Februar", u"März", u"April", u"Mai", u"Juni", u"Juli", u"August",
                       u"September", u"Oktober", u"November", u"Dezember"}},
    {RAVOMSGS_RUSO, {u"январь", u"февраль", u"март", u"апрель", u"май", u"июнь", u"июль", u"август",
                     u"сентябрь", u"октябрь", u"ноябрь", u"декабрь"}},
    {RAVOMSGS_CHECO, {u"leden", u"únor", u"březen", u"duben", u"květen", u"červen", u"červenec", u"srpen",
                      u"září", u"říjen", u"listopad", u"prosinec"}},
    {RAVOMSGS_CROATA, {u"siječanj", u"veljača", u"ožujak", u"travanj", u"svibanj", u"lipanj", u"srpanj",
                       u"kolovoz", u"rujan", u"listopad", u"studeni", u"prosinac"}},
    {RAVOMSGS_ESLOVENO, {u"januar", u"februar", u"marec", u"april", u"maj", u"junij", u"julij", u"avgust",
                         u"september", u"oktober", u"november", u"december"}},
    {RAVOMSGS_HUNGARO, {u"január", u"február", u"március", u"április", u"május", u"június", u"július",
                        u"augusztus", u"szeptember", u"október", u"november", u"december"}},
    {RAVOMSGS_POLACO, {u"styczeń", u"luty", u"marzec", u"kwiecień", u"maj", u"czerwiec", u"lipiec", u"sierpień",
                       u"wrzesień", u"październik", u"listopad", u"grudzień"}},
    {RAVOMSGS_SERBIO, {u"januar", u"februar", u"mart", u"april", u"maj", u"jun", u"jul", u"avgust", u"septembar",
                       u"oktobar", u"novembar", u"decembar"}},
    {RAVOMSGS_TURCO, {u"Ocak", u"Şubat", u"Mart", u"Nisan", u"Mayıs", u"Haziran", u"Temmuz", u"Ağustos",
                      u"Eylül", u"Ekim", u"Kasım", u"Aralık"}},
};

const NombresMeses* nombres_propios(u32 idioma)
{
    for (const auto& n : NOMBRES_MESES)
        if (n.idioma == idioma)
            return &n;
    return nullptr;
}

// The language whose list a slot shows: its own, else its fallback's.
u32 idioma_de_nombres(u32 idioma)
{
    if (nombres_propios(idioma) != nullptr)
        return idioma;
    u32 reserva = ravomsgs_idioma_de_reserva(idioma);
    return nombres_propios(reserva) != nullptr ? reserva : static_cast<u32>(RAVOMSGS_ESPANOL);
}

const char16_t* nombre_mes_u(mes_t mes)
{
    return nombres_propios(idioma_de_nombres(ravomsgs_idioma()))->nombres[mes];
}

// 8-bit names are made once per slot, in the slot's code page, and lent from here.
const char* nombre_mes_8(mes_t mes)
{
    static std::string nombres[RAVOMSGS_NUM_IDIOMAS][12];
    static bool hechos[RAVOMSGS_NUM_IDIOMAS] = {};
    u32 idioma = ravomsgs_idioma();
    if (idioma >= RAVOMSGS_NUM_IDIOMAS)
        idioma = RAVOMSGS_ESPANOL;
    if (!hechos[idioma]) {
        u32 pagina = ravomsgs_pagina_codigos(idioma);
        if (!wideconv_pagina_soportada(pagina) || pagina == WIDECONV_CP_UTF8)
            pagina = WIDECONV_CP_1252;
        const NombresMeses* lista = nombres_propios(idioma_de_nombres(idioma));
        for (int m = 0; m < 12; ++m) {
            char* texto = wideconv_de_utf16(pagina, lista->nombres[m]);
            nombres[idioma][m] = texto != nullptr ? texto : "";
            ravostr_destruye(&texto);
        }
        hechos[idioma] = true;
    }
    return nombres[idioma][mes].c_str();
}

}  // namespace

extern "C" {

mes_t ravotime_obtener_mes(i32 numero_mes)
{
    return static_cast<mes_t>(a_i32(static_cast<i64>(numero_mes) - 1));
}

i32 ravotime_obtener_numero_mes(mes_t mes)
{
    return a_i32(static_cast<i64>(mes) + 1);
}

u32 ravotime_num_dias_mes(mes_t mes, i32 anyo)
{
    if (!mes_valido_o_informa(mes, __LINE__))
        return 0;
    return dias_mes(mes, anyo);
}

void ravotime_obtener_dia_mes_anyo(const struct tm* tm, i32* dia_out_opc, mes_t* mes_out_opc, i32* anyo_out_opc)
{
    if (tm == nullptr) {
        error_interno("(tm) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    if (dia_out_opc != nullptr)
        *dia_out_opc = tm->tm_mday;
    if (mes_out_opc != nullptr)
        *mes_out_opc = static_cast<mes_t>(tm->tm_mon);
    if (anyo_out_opc != nullptr)
        *anyo_out_opc = a_i32(static_cast<i64>(tm->tm_year) + 1900);
}

const char* ravotime_obtener_nombre_mes(mes_t mes)
{
    if (!mes_valido_o_informa(mes, __LINE__))
        return "";
    return nombre_mes_8(mes);
}

const char16_t* ravotime_obtener_nombre_mes_u(mes_t mes)
{
    if (!mes_valido_o_informa(mes, __LINE__))
        return u"";
    return nombre_mes_u(mes);
}

struct tm* rtm_crea(i32 hora, i32 minuto, i32 segundo, i32 dia, i32 numero_mes, i32 anyo)
{
    auto* t = static_cast<struct tm*>(ravospy_nousar_calloc(1, sizeof(struct tm)));
    t->tm_hour = hora;
    t->tm_min = minuto;
    t->tm_sec = segundo;
    t->tm_mday = dia;
    t->tm_mon = a_i32(static_cast<i64>(numero_mes) - 1);
    t->tm_year = a_i32(static_cast<i64>(anyo) - 1900);
    t->tm_isdst = 0;
    const i64 dias = dias_de_segundos(segundos_de_tm(*t));
    t->tm_wday = dia_semana_de_dias(dias);
    t->tm_yday = a_i32(dias - dias_hasta_mes(anyo_de_dias(dias), 1));
    return t;
}

void rtm_libera_tm_arr(struct tm** tm)
{
    if (tm == nullptr)
        return;
    ravospy_nousar_free_pp(reinterpret_cast<void**>(tm), sizeof(struct tm));
}

i64 rtm_convierte_fecha_a_segundos(const struct tm* tm)
{
    if (tm == nullptr) {
        error_interno("(tm) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return 0;
    }
    return segundos_de_tm(*tm);
}

i32 rtm_dia_de_la_semana_segundos(i64 segundos)
{
    return dia_semana_de_dias(dias_de_segundos(segundos));
}

u32 rtm_segundos_en_un_mes(mes_t mes, i32 anyo)
{
    if (!mes_valido_o_informa(mes, __LINE__))
        return 0;
    return dias_mes(mes, anyo) * static_cast<u32>(SEGUNDOS_DIA);
}

void rtm_convierte_timet_a_fecha(time_t tiempo, struct tm* tm)
{
    if (tm == nullptr) {
        error_interno("(tm) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    // About 1.9e9 years either way: tm_year and the eras of margin both hold them.
    constexpr i64 LIMITE = 60'000'000'000'000'000;
    const i64 segundos = std::clamp<i64>(tiempo, -LIMITE, LIMITE);
    const i64 dias = dias_de_segundos(segundos);
    const i64 resto = segundos - dias * SEGUNDOS_DIA;
    const i64 anyo = anyo_de_dias(dias);
    i64 mes = 12;
    while (mes > 1 && dias_hasta_mes(anyo, mes) > dias)
        --mes;
    *tm = {};
    tm->tm_mday = a_i32(dias - dias_hasta_mes(anyo, mes) + 1);
    tm->tm_mon = a_i32(mes - 1);
    tm->tm_year = a_i32(anyo - 1900);
    tm->tm_hour = a_i32(resto / 3600);
    tm->tm_min = a_i32(resto / 60 % 60);
    tm->tm_sec = a_i32(resto % 60);
    tm->tm_wday = dia_semana_de_dias(dias);
    tm->tm_yday = a_i32(dias - dias_hasta_mes(anyo, 1));
    tm->tm_isdst = 0;
}

time_t rtm_convierte_fecha_a_time_t(const struct tm* tm)
{
    if (tm == nullptr) {
        error_interno("(tm) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return 0;
    }
    return static_cast<time_t>(segundos_de_tm(*tm));
}

}  // extern "C"

// ---- Current date texts, for the development environment ----

namespace {

bool hora_local(struct tm* t)
{
    const std::time_t ahora = std::time(nullptr);
    return localtime_r(&ahora, t) != nullptr;
}

}  // namespace

extern "C" {

char16_t* ravotime_fecha_hora_actual_ordenable_u(void)
{
    struct tm t {};
    hora_local(&t);
    return copiaforu_nousar_formatea(u"%04d%02d%02d_%02d%02d%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                                     t.tm_hour, t.tm_min, t.tm_sec);
}

char* ravotime_fecha_hora_actual(void)
{
    struct tm t {};
    hora_local(&t);
    return nousar_formatea("%02d/%02d/%04d %02d:%02d:%02d", t.tm_mday, t.tm_mon + 1, t.tm_year + 1900, t.tm_hour,
                           t.tm_min, t.tm_sec);
}

}  // extern "C"
