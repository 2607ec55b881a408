/*
 * Serves the names, symbols, ISO codes, decimals and smallest steps of a fixed set of currencies
 * from one constant table, where a currency is just its row index. Column look-ups pass through
 * one checked row access, which reports a wrong index and lets the caller fall back to a neutral
 * value. Names are stored as message identifiers and turned into text at each call. The only state
 * that changes is the current currency, which two symbol functions read. The rest builds on those
 * look-ups or on the messages: a search by ISO code, amounts in words, an amount panel and a
 * family of generated getters.
 */
#include "moneda.h"

#include "moneda_msg.h"
#include "ravomath.h"
#include "ravomem.h"
#include "ravomsgs.h"
#include "ravostr.h"
#include "rvassert.h"
#include "tolvano.h"
#include "wideconv.h"
#include "widgetry.h"

// Label handed, together with __LINE__, to the error reports and the wide string calls of this
// module.
#define ETIQUETA_MODULO "moneda.c (TOLVANO2.DLL)"

namespace {

// Fractional units, by kind.
struct Fraccion {
    catalogo_msg_t singular;
    catalogo_msg_t plural;
};

// The position of each pair is the number held in the fraccion column of MONEDAS, so add new pairs
// at the end; inserting one in the middle would shift the units of other currencies.
constexpr Fraccion FRACCIONES[] = {
    {moneda_msg_centimo, moneda_msg_centimos},
    {moneda_msg_centavo, moneda_msg_centavos},
    {moneda_msg_penique, moneda_msg_peniques},
    {moneda_msg_iraimbilanja, moneda_msg_iraimbilanja},
    {moneda_msg_centesimo, moneda_msg_centesimos},
};

// One row per currency. The names are message identifiers rather than text, which lets the whole
// table be constexpr.
struct Moneda {
    const char* codigo_iso;
    const char* simbolo;          // Windows-1252
    // The same symbol in UTF-16, kept beside the narrow one so that no conversion is needed; a
    // change to one must be made in both.
    const char16_t* simbolo_u;
    catalogo_msg_t singular;
    catalogo_msg_t plural;
    u32 fraccion;                 // index in FRACCIONES
    // Decimals and smallest step are separate because one does not follow from the other: the
    // ariary shows one decimal yet moves in steps of 0.2, not 0.1.
    i32 decimales;
    double precision;
};

// The table, in index order; every column is read only through a valid index.
constexpr Moneda MONEDAS[MONEDA_NUMERO_MONEDAS] = {
    {"EUR", "\x80", u"\u20AC", moneda_msg_euro, moneda_msg_euros, 0, 2, 0.01},
    {"MAD", "Dhs", u"Dhs", moneda_msg_dirham_marroqui, moneda_msg_dirhams, 0, 2, 0.01},
    {"COP", "$", u"$", moneda_msg_peso_colombiano, moneda_msg_pesos, 1, 2, 0.01},
    {"USD", "$", u"$", moneda_msg_dolar_americano, moneda_msg_dolares, 1, 2, 0.01},
    {"PEN", "S/.", u"S/.", moneda_msg_nuevo_sol_peruano, moneda_msg_soles, 0, 2, 0.01},
    {"AOA", "Kz", u"Kz", moneda_msg_kwanza_angoleno, moneda_msg_kwanzas, 0, 2, 0.01},
    {"CVE", "$", u"$", moneda_msg_escudo_caboverdiano, moneda_msg_escudos, 0, 2, 0.01},
    {"MZN", "MT", u"MT", moneda_msg_metical_mozambiqueno, moneda_msg_meticales, 1, 2, 0.01},
    {"ARS", "$", u"$", moneda_msg_peso_argentino, moneda_msg_pesos, 1, 2, 0.01},
    {"BRL", "R$", u"R$", moneda_msg_real_brasileno, moneda_msg_reales, 1, 2, 0.01},
    {"MXN", "$", u"$", moneda_msg_peso_mexicano, moneda_msg_pesos, 1, 2, 0.01},
    // The applications have always stored the Chilean peso as "CHL" (ISO says CLP).
    {"CHL", "$", u"$", moneda_msg_peso_chileno, moneda_msg_pesos, 1, 2, 0.01},
    {"DZD", "DA", u"DA", moneda_msg_dinar_argelino, moneda_msg_dinares_argelinos, 0, 2, 0.01},
    {"XAF", "F CFA", u"F CFA", moneda_msg_franco_cfa_central, moneda_msg_francos_cfa_central, 0, 2, 0.01},
    {"XOF", "F CFA", u"F CFA", moneda_msg_franco_cfa_occidental, moneda_msg_francos_cfa_occidental, 0, 2, 0.01},
    {"HNL", "L", u"L", moneda_msg_lempira, moneda_msg_lempiras, 0, 2, 0.01},
    {"BOB", "Bs", u"Bs", moneda_msg_boliviano, moneda_msg_bolivianos, 1, 2, 0.01},
    {"PYG", "G", u"G", moneda_msg_guarani, moneda_msg_guaranies, 0, 0, 1.0},
    {"GTQ", "Q", u"Q", moneda_msg_quetzal, moneda_msg_quetzales, 1, 2, 0.01},
    {"UYU", "$u", u"$u", moneda_msg_peso_uruguayo, moneda_msg_pesos_uruguayos, 0, 2, 0.01},
    {"CNY", "RMB", u"RMB", moneda_msg_yuan, moneda_msg_yuanes, 0, 2, 0.01},
    {"PLN", "PLN", u"PLN", moneda_msg_esloti, moneda_msg_eslotis, 0, 2, 0.01},
    {"GBP", "\xA3", u"\u00A3", moneda_msg_libra_esterlina, moneda_msg_libras_esterlinas, 2, 2, 0.01},
    {"AUD", "A$", u"A$", moneda_msg_dolar_australiano, moneda_msg_dolares_australianos, 1, 2, 0.01},
    // The ariary is divided in fifths: one decimal, steps of 0.2.
    {"MGA", "Ar", u"Ar", moneda_msg_ariary_malgache, moneda_msg_ariary_malgache, 3, 1, 0.2},
    {"MUR", "Rp.", u"Rp.", moneda_msg_rupia_mauricio, moneda_msg_rupias_mauricio, 4, 2, 0.01},
};

// What a look-up gives for an index outside the table, after reporting it.
constexpr i32 DECIMALES_NEUTROS = 2;
// One hundredth, in keeping with the two neutral decimals.
constexpr double PRECISION_NEUTRA = 0.01;

// Shared by the whole module and not guarded by a lock. It affects only the two current-symbol
// functions; the panel and the amount in words use the euro whatever it holds.
moneda_t g_moneda_actual = MONEDA_EURO;

// The constant checked here also sizes MONEDAS, so raising it without adding a row would let
// through a zero-filled row with null texts.
bool i_es_divisa_correcta(moneda_t moneda)
{
    return moneda < MONEDA_NUMERO_MONEDAS;
}

// The row of a valid index, else the report and NULL. Every column look-up
// goes through here, so each one reports a wrong index by itself.
const Moneda* fila(moneda_t moneda, int linea)
{
    if (!i_es_divisa_correcta(moneda)) {
        // The line reported is the one passed in by the look-up function, so the report tells
        // which column was being read.
        error_interno_default_error(0, 0, ETIQUETA_MODULO, linea, 0);
        return nullptr;
    }
    // Points into the constant table, so the row stays valid for the whole run and nobody releases
    // it.
    return &MONEDAS[moneda];
}

// Asks for the message at each call instead of keeping the text. Callers pass the pointer on as
// const and do not release it.
const char* texto(catalogo_msg_t mensaje)
{
    return nousar_msglocal_original(mensaje);
}

// Gives a literal, not null, for a wrong index, so the result can be used without a test. For
// example, index 3 gives "USD".
const char* codigo_iso(moneda_t moneda)
{
    const Moneda* m = fila(moneda, __LINE__);
    return m != nullptr ? m->codigo_iso : "";
}

const char* nombre_singular(moneda_t moneda)
{
    const Moneda* m = fila(moneda, __LINE__);
    return m != nullptr ? texto(m->singular) : "";
}

const char* nombre_plural(moneda_t moneda)
{
    const Moneda* m = fila(moneda, __LINE__);
    return m != nullptr ? texto(m->plural) : "";
}

// The bytes are Windows-1252: the euro is the single byte 0x80. Wide text needs simbolo_u instead.
const char* simbolo(moneda_t moneda)
{
    const Moneda* m = fila(moneda, __LINE__);
    return m != nullptr ? m->simbolo : "";
}

const char16_t* simbolo_u(moneda_t moneda)
{
    const Moneda* m = fila(moneda, __LINE__);
    return m != nullptr ? m->simbolo_u : u"";
}

// Takes two steps, from the currency to its row and from there to the pair of units: index 22, the
// pound, holds 2, which leads to penique and peniques. Unlike the text look-ups it gives null for
// a wrong index, so callers must test it.
const Fraccion* fraccion(moneda_t moneda)
{
    const Moneda* m = fila(moneda, __LINE__);
    return m != nullptr ? &FRACCIONES[m->fraccion] : nullptr;
}

// ---- Amount panel ----

// The editor's action: the value it holds now goes to the caller's callback.
void i_cambio_valor(evento_t*, void* dato)
{
    // The positions 0, 1 and 2 must match the order in which moneda_nousar_panel fills the block:
    // editor, caller's data, callback.
    auto* bloque = static_cast<bloque_parametros*>(dato);
    auto* editor = static_cast<editdoub_t*>(ravospy_parametro_puntero(bloque, 0));
    void* dato_llamador = ravospy_parametro_puntero(bloque, 1);
    // The block carries the callback as a plain pointer, so it has to be cast back to exactly the
    // type it had before it is called.
    auto fnc = reinterpret_cast<moneda_fnc_cambio_valor_t>(ravospy_parametro_puntero(bloque, 2));
    fnc(editdoub_getNumero(editor), dato_llamador);
}

}  // namespace

extern "C" {

// Each output is optional and a null pointer skips its column. The texts handed out are not copies
// made for the caller, so they must not be released.
void moneda_datos_moneda(moneda_t moneda, const char** codigo_iso_out_opc, const char** nombre_singular_out_opc,
                         const char** nombre_plural_out_opc, const char** simbolo_out_opc,
                         const char** fraccion_singular_out_opc, const char** fraccion_plural_out_opc)
{
    if (codigo_iso_out_opc != nullptr)
        *codigo_iso_out_opc = codigo_iso(moneda);
    if (nombre_singular_out_opc != nullptr)
        *nombre_singular_out_opc = nombre_singular(moneda);
    if (nombre_plural_out_opc != nullptr)
        *nombre_plural_out_opc = nombre_plural(moneda);
    if (simbolo_out_opc != nullptr)
        *simbolo_out_opc = simbolo(moneda);
    // The pair is looked up once for both outputs, so a wrong index is reported once here even
    // when both are asked for.
    if (fraccion_singular_out_opc != nullptr || fraccion_plural_out_opc != nullptr) {
        const Fraccion* f = fraccion(moneda);
        if (fraccion_singular_out_opc != nullptr)
            *fraccion_singular_out_opc = f != nullptr ? texto(f->singular) : "";
        if (fraccion_plural_out_opc != nullptr)
            *fraccion_plural_out_opc = f != nullptr ? texto(f->plural) : "";
    }
}

i32 moneda_numero_decimales_moneda(moneda_t moneda)
{
    const Moneda* m = fila(moneda, __LINE__);
    return m != nullptr ? m->decimales : DECIMALES_NEUTROS;
}

// Gives the smallest step of the currency: 0.01 for the euro, 1.0 for the guarani and 0.2 for the
// ariary. Rounding to the number of decimals alone would allow ariary amounts such as 0.1.
double moneda_precision_moneda(moneda_t moneda)
{
    const Moneda* m = fila(moneda, __LINE__);
    return m != nullptr ? m->precision : PRECISION_NEUTRA;
}

void moneda_establece_moneda_actual(moneda_t moneda)
{
    if (!i_es_divisa_correcta(moneda))
        error_interno_default_error(0, 0, ETIQUETA_MODULO, __LINE__, 0);
    g_moneda_actual = moneda;
}

const char* moneda_simbolo_de_moneda(void)
{
    return simbolo(g_moneda_actual);
}

const char16_t* moneda_simbolo_u_de_moneda(void)
{
    return simbolo_u(g_moneda_actual);
}

// Goes through the table in index order and stops at the first equal code, so u"USD" sets the
// output to 3. When nothing matches, or there is no text, the output keeps its earlier value. The
// Chilean peso is found by the stored "CHL".
bool_t moneda_esta_contemplada_en_telquivor(const char16_t* codigo_iso_texto, moneda_t* moneda_out_opc)
{
    if (!widestr_nousar_hay_texto(codigo_iso_texto, ETIQUETA_MODULO, __LINE__))
        return FALSO;
    // Using the validity check as the end of the loop means codigo_iso never gets a wrong index
    // here, so a failed search reports no error.
    for (moneda_t m = 0; i_es_divisa_correcta(m); ++m) {
        char16_t* codigo_u = unicode_convierte_ANSI_a_UNICODE(codigo_iso(m));
        const bool_t iguales = widestr_nousar_cadenas_iguales(codigo_u, codigo_iso_texto, ETIQUETA_MODULO, __LINE__);
        // Released before the result is tested, so the early return on a match does not leak the
        // converted code.
        widestr_nousar_destruye(&codigo_u, ETIQUETA_MODULO, __LINE__);
        if (iguales) {
            if (moneda_out_opc != nullptr)
                *moneda_out_opc = m;
            return CIERTO;
        }
    }
    return FALSO;
}

// Writes the amount with two decimals first and then spells out those digits, so 12.5 goes in as
// 12.50. The unit names are those of the euro, not of the current currency. The result is not
// released here: it passes to the caller.
char* moneda_texto_de_cantidad_en_letra(double cantidad)
{
    char* cifras = nousar_formatea("%.2f", cantidad);
    char* letra = rvnumlet_moneda_en_cifras_a_letra(cifras, 0, texto(moneda_msg_euro), texto(moneda_msg_euros), 0,
                                                    texto(moneda_msg_centimo), texto(moneda_msg_centimos), 0);
    ravostr_destruye(&cifras);
    // Changes the string in place, so the pointer returned is the one the conversion gave.
    cad_convertir_a_mayusculas(letra);
    return letra;
}

// Uses the singular only when the amount equals 1 to within 0.01; 0 and 2 both give the plural.
const char* moneda_texto_de_moneda_dirham(double cantidad)
{
    return texto(SON_IGUALES_PREC(cantidad, 1.0, 0.01) ? moneda_msg_dirham : moneda_msg_dirhams);
}

panel_t* moneda_nousar_panel(const char* nombre, const char* texto_etiqueta, double* cantidad, void* dato,
                             moneda_fnc_cambio_valor_t fnc_cambio_valor_opc)
{
    // The same name goes to the editor and to the panel that holds it.
    comp_t* editor = nousar_editdoub_crea(nombre, cantidad, 0.0, 1e10, 0.01, 145, texto_etiqueta, 10);
    panel_t* panel = panel_creaConDisposicion(nombre, dispcaja_creaCajaHorizontal());
    panel_anade(panel, sttext_crea(texto_etiqueta, 0));
    panel_anade(panel, editor);
    // The symbol shown is that of the euro, even when another currency is the current one.
    panel_anade(panel, sttext_crea(simbolo(MONEDA_EURO), 0));
    // Without a callback neither the block nor the receiver is created, so i_cambio_valor can call
    // the function without testing it for null.
    if (fnc_cambio_valor_opc != nullptr) {
        // Holds three pointers in the order i_cambio_valor reads them. The caller's data goes
        // through untouched, so it must remain valid as long as the editor can fire its action.
        bloque_parametros* bloque =
            ravospy_parametro(3, static_cast<u32>(8), static_cast<void*>(editdoub_getEditDouble(editor)),
                              static_cast<u32>(8), dato, static_cast<u32>(8),
                              reinterpret_cast<void*>(fnc_cambio_valor_opc));
        comp_anadeReceptorAccion(editor, rcpaccion_creaConDato(i_cambio_valor, bloque));
    }
    return panel;
}

// ---- Fractional units ----

const char* moneda_nombre_centimo(void) { return texto(moneda_msg_centimo); }
const char* moneda_nombre_centimos(void) { return texto(moneda_msg_centimos); }
const char* moneda_nombre_centavo(void) { return texto(moneda_msg_centavo); }
const char* moneda_nombre_centavos(void) { return texto(moneda_msg_centavos); }
const char* moneda_nombre_penique(void) { return texto(moneda_msg_penique); }
const char* moneda_nombre_peniques(void) { return texto(moneda_msg_peniques); }
// Has no plural partner, since its pair in FRACCIONES uses the same message for both forms.
const char* moneda_nombre_iraimbilanja(void) { return texto(moneda_msg_iraimbilanja); }
const char* moneda_nombre_centesimo(void) { return texto(moneda_msg_centesimo); }
const char* moneda_nombre_centesimos(void) { return texto(moneda_msg_centesimos); }

// ---- One getter per currency and column ----

#define MONEDA_GETTERS(indice, sufijo, sufijo_plural)                                              \
    const char* moneda_codigo_iso_##sufijo(void) { return codigo_iso(indice); }                     \
    const char* moneda_nombre_##sufijo(void) { return nombre_singular(indice); }                    \
    const char* moneda_simbolo_de_moneda_##sufijo(void) { return simbolo(indice); }                 \
    const char16_t* moneda_simbolo_u_de_moneda_##sufijo(void) { return simbolo_u(indice); }         \
    const char* moneda_texto_de_moneda_##sufijo_plural(void) { return nombre_plural(indice); }

// Each line below defines five exported functions. The number must be the currency's row in
// MONEDAS, and nothing checks that it matches the suffix.
#define X MONEDA_GETTERS
// For example, this gives moneda_codigo_iso_euro and moneda_texto_de_moneda_Euros, both reading
// row 0. The suffixes become part of the exported names, so respelling one breaks its callers.
X(0, euro, Euros)
X(1, dirham_marroqui, Dirhams_marroquies)
X(2, peso_colombiano, Pesos_colombianos)
X(3, dolar_EEUU, Dolares_EEUU)
X(4, nuevo_sol_peruano, Nuevos_soles_peruanos)
X(5, kwanza_angola, Kwanzas_angola)
X(6, escudo_cabo_verde, Escudos_caboverdianos)
X(7, metical_mozambique, Meticales_mozambique)
X(8, peso_argentino, Pesos_argentinos)
X(9, real_brasilenyo, Reales_basileiros)
X(10, peso_mexicano, Pesos_mexicanos)
X(11, peso_chileno, Pesos_chilenos)
X(12, dinar_argelino, Dinares_argelinos)
X(13, franco_africa_central, Francos_Africa_Central)
X(14, franco_africa_occidental, Francos_Africa_Occidental)
X(15, lempira_honduras, Lempiras)
X(16, boliviano, Boliviano)
X(17, guarani_paraguay, Guarani_Paraguay)
X(18, quetzal_guatemalteco, Quetzal_Guatemalteco)
X(19, peso_uruguayo, Peso_Uruguayo)
X(20, yuan_chino, Yuan_Chino)
X(21, zloty_polaco, Zloty_Polaco)
X(22, libra_esterlina, Libras_Esterlinas)
X(23, dolar_australiano, Dolares_Australianos)
X(24, ariari_malgache, Ariari_Malgache)
X(25, rupia_mauricio, Rupias_Mauricio)
#undef X
#undef MONEDA_GETTERS

}  // extern "C"
