// Base library: amounts in words (rvnumlet_), in Spanish.
#include "tolvano.h"

#include <string>
#include <string_view>

#include "ravostr.h"
#include "rvassert.h"

// Turns an amount written in digits, such as "-1234.56", into Spanish words with the names of its
// unit and fraction. lee_cifras splits the text into sign, whole digits and hundredths.
// parte_entera then cuts the whole digits into groups of six, and menos_de_millon, menos_de_mil
// and menos_de_cien word each group, every one leaning on the next smaller. The exported function
// joins the pieces through junta and hands back a copy from cad_copia_cadena. The texts are
// Windows-1252 bytes, not UTF-8.
#define ETIQUETA_MODULO "tolvano"

namespace {

// Eleven groups of six digits, one for each row of RVNUMLET_ESCALA. Raising this without adding
// rows would make parte_entera index past the table.
constexpr size_t RVNUMLET_MAX_CIFRAS = 66;  // up to decillones (10^60 .. 10^66 - 1)

// Units 1..29 as written alone, masculine; 1 and 21 have their short and
// feminine forms below. Windows-1252: é 0xE9, ó 0xF3, ú 0xFA.
constexpr const char* RVNUMLET_UNIDADES[30] = {
    "",           "uno",          "dos",         "tres",         "cuatro",      "cinco",
    "seis",       "siete",        "ocho",        "nueve",        "diez",        "once",
    "doce",       "trece",        "catorce",     "quince",       "diecis\xE9is", "diecisiete",
    "dieciocho",  "diecinueve",   "veinte",      "veintiuno",    "veintid\xF3s", "veintitr\xE9s",
    "veinticuatro", "veinticinco", "veintis\xE9is", "veintisiete", "veintiocho", "veintinueve"};
// The first three entries stay empty because menos_de_cien takes everything below 30 from
// RVNUMLET_UNIDADES.
constexpr const char* RVNUMLET_DECENAS[10] = {"",        "",        "",          "treinta", "cuarenta",
                                              "cincuenta", "sesenta", "setenta", "ochenta", "noventa"};
// From 200 up these are stems that menos_de_mil completes with "os" or "as"; "ciento" is already
// whole.
constexpr const char* RVNUMLET_CENTENAS[10] = {"",          "ciento",      "doscient", "trescient", "cuatrocient",
                                               "quinient",  "seiscient",   "setecient", "ochocient", "novecient"};
// Row k names 10^(6k), singular first and plural second. Row 0 is blank since the lowest group has
// no scale word.
constexpr const char* RVNUMLET_ESCALA[11][2] = {
    {"", ""},
    {"mill\xF3n", "millones"},
    {"bill\xF3n", "billones"},
    {"trill\xF3n", "trillones"},
    {"cuatrill\xF3n", "cuatrillones"},
    {"quintill\xF3n", "quintillones"},
    {"sextill\xF3n", "sextillones"},
    {"septill\xF3n", "septillones"},
    {"octill\xF3n", "octillones"},
    {"nonill\xF3n", "nonillones"},
    {"decill\xF3n", "decillones"}};

// How a number that ends in "uno" is written: before a masculine noun it is
// shortened ("un", "veintiún"), before a feminine one it is "una".
enum class Genero { masculino, femenino };

void junta(std::string& s, std::string_view palabra)
{
    // An empty word leaves no stray space, so callers can pass a missing unit name or a zero
    // remainder straight in.
    if (palabra.empty())
        return;
    if (!s.empty())
        s += ' ';
    s += palabra;
}

std::string menos_de_cien(u32 n, Genero g)
{
    if (n == 1)
        return g == Genero::femenino ? "una" : "un";
    if (n == 21)
        return g == Genero::femenino ? "veintiuna" : "veinti\xFAn";
    // 1 and 21 have already returned, so the "uno" and "veintiuno" entries are not reached from
    // here; 0 gives "".
    if (n < 30)
        return RVNUMLET_UNIDADES[n];
    std::string s = RVNUMLET_DECENAS[n / 10];
    if (n % 10 != 0) {
        s += " y ";
        // The remainder is 1 to 9, so this recurses once and picks up the gender: 31 gives
        // "treinta y un" or "treinta y una".
        s += menos_de_cien(n % 10, g);
    }
    return s;
}

std::string menos_de_mil(u32 n, Genero g)
{
    // Only the exact hundred is "cien"; 101 goes on to "ciento un".
    if (n == 100)
        return "cien";
    std::string s;
    if (n >= 100) {
        s = RVNUMLET_CENTENAS[n / 100];
        // The hundreds agree in gender from 200 up: 521 is "quinientos veintiún" or "quinientas
        // veintiuna".
        if (n >= 200)
            s += g == Genero::femenino ? "as" : "os";
    }
    if (n % 100 != 0)
        junta(s, menos_de_cien(n % 100, g));
    return s;
}

// 1 .. 999999, with "mil" for the thousands ("mil", not "un mil").
std::string menos_de_millon(u32 n, Genero g)
{
    std::string s;
    // The gender reaches the thousands as well: 201001 in feminine has miles = 201 and gives
    // "doscientas una mil una".
    const u32 miles = n / 1000;
    if (miles == 1)
        s = "mil";
    else if (miles > 1)
        s = menos_de_mil(miles, g) + " mil";
    if (n % 1000 != 0)
        junta(s, menos_de_mil(n % 1000, g));
    return s;
}

struct ImporteEnCifras {
    bool negativo = false;
    std::string entera;  // no leading zeros; "" for 0
    // 0 to 99, already scaled: "12.5" is stored as 50.
    u32 centesimas = 0;
};

// Accepts an optional '-', at least one digit, and optionally '.' with up to two digits. "12."
// passes with no hundredths; ".5", "+5" and "12.345" fail. After a false result importe may be
// half filled and must not be used.
bool lee_cifras(const char* cifras, ImporteEnCifras& importe)
{
    const char* p = cifras;
    if (*p == '-') {
        importe.negativo = true;
        ++p;
    }
    const char* inicio = p;
    while (*p >= '0' && *p <= '9')
        ++p;
    if (p == inicio)
        return false;
    std::string_view entera(inicio, static_cast<size_t>(p - inicio));
    // For a text of zeros the search gives npos, and the min turns that into the full length, so
    // "000" becomes "". The length limit is checked after this, so leading zeros don't count
    // towards it.
    entera.remove_prefix(std::min(entera.find_first_not_of('0'), entera.size()));
    if (entera.size() > RVNUMLET_MAX_CIFRAS)
        return false;
    importe.entera = std::string(entera);
    if (*p == '.') {
        ++p;
        u32 n = 0;
        for (; n < 2 && *p >= '0' && *p <= '9'; ++n, ++p)
            importe.centesimas = importe.centesimas * 10 + static_cast<u32>(*p - '0');
        // A single decimal is tenths, so ".5" means 50 hundredths.
        if (n == 1)
            importe.centesimas *= 10;
    }
    // Whatever is left over, a third decimal included, makes the whole text invalid.
    return *p == '\0';
}

// Words of the whole part (not 0), group by group of six digits from the top.
std::string parte_entera(const std::string& entera, Genero g)
{
    std::string s;
    // Rounded up, so the top group may be short: 7 digits make 2 groups.
    const size_t grupos = (entera.size() + 5) / 6;
    size_t desde = 0;
    for (size_t k = grupos; k-- > 0;) {
        // All digits not yet used, less the k full groups below. For "1234567" this is 1 at k = 1
        // and 6 at k = 0, giving 1 and 234567.
        const size_t largo = entera.size() - desde - 6 * k;
        const u32 valor = static_cast<u32>(std::stoul(entera.substr(desde, largo)));
        desde += largo;
        // An empty group drops its scale word too: 10^12 + 1 reads "un billón un", with no
        // "millones".
        if (valor == 0)
            continue;
        if (k == 0) {
            junta(s, menos_de_millon(valor, g));
        } else {
            // "millón" and its kin are masculine whatever the unit is, so only the lowest group
            // takes the gender g.
            junta(s, menos_de_millon(valor, Genero::masculino));
            junta(s, RVNUMLET_ESCALA[k][valor == 1 ? 0 : 1]);
        }
    }
    return s;
}

// Reports a null name at the caller's line and carries on with "", which junta then skips; the
// amount is still written.
const char* nombre_o_vacio(const char* nombre, const char* condicion, int linea)
{
    if (nombre == nullptr) {
        error_interno(condicion, ETIQUETA_MODULO, linea, 0);
        return "";
    }
    return nombre;
}

}  // namespace

extern "C" {

char* rvnumlet_moneda_en_cifras_a_letra(const char* cifras, u16 fraccion_en_cifras, const char* unidad_singular,
                                        const char* unidad_plural, u16 unidad_femenina,
                                        const char* fraccion_singular, const char* fraccion_plural,
                                        u16 fraccion_femenina)
{
    unidad_singular = nombre_o_vacio(unidad_singular, "(unidad_singular) != NULL", __LINE__);
    unidad_plural = nombre_o_vacio(unidad_plural, "(unidad_plural) != NULL", __LINE__);
    fraccion_singular = nombre_o_vacio(fraccion_singular, "(fraccion_singular) != NULL", __LINE__);
    fraccion_plural = nombre_o_vacio(fraccion_plural, "(fraccion_plural) != NULL", __LINE__);
    if (cifras == nullptr) {
        error_interno("(cifras) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return cad_copia_cadena("");
    }
    ImporteEnCifras importe;
    if (!lee_cifras(cifras, importe)) {
        error_interno_msg("rvnumlet_cifras_validas(cifras)", ETIQUETA_MODULO, __LINE__, cifras, 0);
        // Text that can't be read as an amount is reported and returned unchanged instead of in
        // words.
        return cad_copia_cadena(cifras);
    }
    const Genero g_unidad = unidad_femenina != 0 ? Genero::femenino : Genero::masculino;
    const Genero g_fraccion = fraccion_femenina != 0 ? Genero::femenino : Genero::masculino;

    std::string s;
    // A negative zero such as "-0.00" gets no "menos".
    if (importe.negativo && (!importe.entera.empty() || importe.centesimas != 0))
        s = "menos";
    if (importe.entera.empty()) {
        junta(s, "cero");
    } else {
        junta(s, parte_entera(importe.entera, g_unidad));
        // Exact millions (or more) name the unit with "de": "un millón de euros".
        if (importe.entera.size() > 6 && importe.entera.compare(importe.entera.size() - 6, 6, "000000") == 0)
            junta(s, "de");
    }
    // Comparing with "1" works because leading zeros are gone. Zero takes the plural, and so does
    // 21; 1.50 keeps the singular, as the hundredths don't count.
    junta(s, importe.entera == "1" ? unidad_singular : unidad_plural);
    if (importe.centesimas != 0) {
        junta(s, "con");
        // In digits the hundredths have no padding: 1.05 gives "con 5", not "con 05".
        junta(s, fraccion_en_cifras != 0 ? std::to_string(importe.centesimas)
                                         : menos_de_cien(importe.centesimas, g_fraccion));
        junta(s, importe.centesimas == 1 ? fraccion_singular : fraccion_plural);
    }
    return cad_copia_cadena(s.c_str());
}

}  // extern "C"
