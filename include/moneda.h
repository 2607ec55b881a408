/* Currencies: the closed table of the 26 currencies of budgets and prices
 * (ISO code, symbols, names and fractional units in the user's language,
 * decimals and precision of amounts), the current currency, the look-up by
 * the ISO code of the price database, amounts in words and the amount panel.
 *
 * Texts returned are lent (constant texts of the module, or catalog texts of
 * "moneda.msg" in the current language) and never freed, except the amount in
 * words, which is new. An index outside 0 .. 25 (MONEDA_NUMERO_MONEDAS) is
 * reported as an impossible value on every look-up; the look-up then gives ""
 * (u"" for a UTF-16 symbol), 2 decimals and a precision of 0.01, values
 * that are safe to show or to round with. */
#ifndef MONEDA_H
#define MONEDA_H

#include "ravotipos.h"
#include "widgetry.h"

RV_EXTERN_C_BEGIN

/* Index of a currency in the table, 0 .. 25. */
typedef u32 moneda_t;

#define MONEDA_NUMERO_MONEDAS 26u
enum {
    MONEDA_EURO = 0,
    MONEDA_DIRHAM_MARROQUI = 1,
    MONEDA_PESO_COLOMBIANO = 2,
    MONEDA_DOLAR_EEUU = 3,
    MONEDA_NUEVO_SOL_PERUANO = 4,
    MONEDA_KWANZA_ANGOLA = 5,
    MONEDA_ESCUDO_CABO_VERDE = 6,
    MONEDA_METICAL_MOZAMBIQUE = 7,
    MONEDA_PESO_ARGENTINO = 8,
    MONEDA_REAL_BRASILENYO = 9,
    MONEDA_PESO_MEXICANO = 10,
    MONEDA_PESO_CHILENO = 11,
    MONEDA_DINAR_ARGELINO = 12,
    MONEDA_FRANCO_AFRICA_CENTRAL = 13,
    MONEDA_FRANCO_AFRICA_OCCIDENTAL = 14,
    MONEDA_LEMPIRA_HONDURAS = 15,
    MONEDA_BOLIVIANO = 16,
    MONEDA_GUARANI_PARAGUAY = 17,
    MONEDA_QUETZAL_GUATEMALTECO = 18,
    MONEDA_PESO_URUGUAYO = 19,
    MONEDA_YUAN_CHINO = 20,
    MONEDA_ZLOTY_POLACO = 21,
    MONEDA_LIBRA_ESTERLINA = 22,
    MONEDA_DOLAR_AUSTRALIANO = 23,
    MONEDA_ARIARI_MALGACHE = 24,
    MONEDA_RUPIA_MAURICIO = 25
};

/* ---- The table ---- */

/* Each non-NULL out receives the currency's text: ISO code (the Chilean peso is
 * "CHL"), singular and plural names, 8-bit symbol (Windows-1252: the euro is
 * 0x80, the pound 0xA3), singular and plural names of its fractional unit. */
TOLVANO2_API void moneda_datos_moneda(moneda_t moneda, const char** codigo_iso_out_opc,
                                      const char** nombre_singular_out_opc, const char** nombre_plural_out_opc,
                                      const char** simbolo_out_opc, const char** fraccion_singular_out_opc,
                                      const char** fraccion_plural_out_opc);
/* Digits after the decimal point of an amount: 2, 1 (Malagasy ariary) or 0 (guaraní). */
TOLVANO2_API i32 moneda_numero_decimales_moneda(moneda_t moneda);
/* Smallest step of an amount: 0.01, 0.2 (Malagasy ariary) or 1.0 (guaraní). */
TOLVANO2_API double moneda_precision_moneda(moneda_t moneda);

/* ---- The current currency (EUR at every load) ---- */

/* Sets the current currency; an index outside the table is reported and kept,
 * so that each later read of the current symbol reports it again. */
TOLVANO2_API void moneda_establece_moneda_actual(moneda_t moneda);
/* The 8-bit and the UTF-16 symbol of the current currency. */
TOLVANO2_API const char* moneda_simbolo_de_moneda(void);
TOLVANO2_API const char16_t* moneda_simbolo_u_de_moneda(void);

/* ---- ISO codes of the price database ---- */

/* CIERTO when a currency of the table has exactly that code (case counts, no
 * blanks allowed): its index goes to the optional out. NULL or empty text
 * (accepted, not reported), or a code not in the table: FALSO, the out
 * untouched. */
TOLVANO2_API bool_t moneda_esta_contemplada_en_telquivor(const char16_t* codigo_iso, moneda_t* moneda_out_opc);

/* ---- Amounts ---- */

/* new (free with ravostr_destruye): the amount, rounded to two decimals, in
 * words and in upper case, with the euro and its cents as names whatever the
 * current currency ("MIL DOSCIENTOS TREINTA Y CUATRO EUROS CON CINCUENTA CÉNTIMOS"). */
TOLVANO2_API char* moneda_texto_de_cantidad_en_letra(double cantidad);
/* "dirham" when the amount is 1 within 0.01, else "dirhams" (catalog texts). */
TOLVANO2_API const char* moneda_texto_de_moneda_dirham(double cantidad);

/* Called with the editor's value each time the user confirms an amount. */
typedef void (*moneda_fnc_cambio_valor_t)(double cantidad, void* dato);

/* new panel named nombre (the caller places it in a dialog, which owns it, or
 * frees it with panel_destruye): left to right a static text with the label,
 * a number editor named nombre bound to *cantidad (0 .. 1e10, step 0.01, no
 * unit, width 10) and the euro sign, whatever the current currency. With a
 * callback, each confirmed entry calls fnc_cambio_valor_opc(value, dato). */
TOLVANO2_API panel_t* moneda_nousar_panel(const char* nombre, const char* texto_etiqueta, double* cantidad,
                                          void* dato, moneda_fnc_cambio_valor_t fnc_cambio_valor_opc);

/* ---- Names of the fractional units (catalog texts) ---- */

TOLVANO2_API const char* moneda_nombre_centimo(void);
TOLVANO2_API const char* moneda_nombre_centimos(void);
TOLVANO2_API const char* moneda_nombre_centavo(void);
TOLVANO2_API const char* moneda_nombre_centavos(void);
TOLVANO2_API const char* moneda_nombre_penique(void);
TOLVANO2_API const char* moneda_nombre_peniques(void);
TOLVANO2_API const char* moneda_nombre_iraimbilanja(void);
TOLVANO2_API const char* moneda_nombre_centesimo(void);
TOLVANO2_API const char* moneda_nombre_centesimos(void);

/* ---- One getter per currency and column ---- */

/* The ISO code of each currency, in table order. */
TOLVANO2_API const char* moneda_codigo_iso_euro(void);
TOLVANO2_API const char* moneda_codigo_iso_dirham_marroqui(void);
TOLVANO2_API const char* moneda_codigo_iso_peso_colombiano(void);
TOLVANO2_API const char* moneda_codigo_iso_dolar_EEUU(void);
TOLVANO2_API const char* moneda_codigo_iso_nuevo_sol_peruano(void);
TOLVANO2_API const char* moneda_codigo_iso_kwanza_angola(void);
TOLVANO2_API const char* moneda_codigo_iso_escudo_cabo_verde(void);
TOLVANO2_API const char* moneda_codigo_iso_metical_mozambique(void);
TOLVANO2_API const char* moneda_codigo_iso_peso_argentino(void);
TOLVANO2_API const char* moneda_codigo_iso_real_brasilenyo(void);
TOLVANO2_API const char* moneda_codigo_iso_peso_mexicano(void);
TOLVANO2_API const char* moneda_codigo_iso_peso_chileno(void);
TOLVANO2_API const char* moneda_codigo_iso_dinar_argelino(void);
TOLVANO2_API const char* moneda_codigo_iso_franco_africa_central(void);
TOLVANO2_API const char* moneda_codigo_iso_franco_africa_occidental(void);
TOLVANO2_API const char* moneda_codigo_iso_lempira_honduras(void);
TOLVANO2_API const char* moneda_codigo_iso_boliviano(void);
TOLVANO2_API const char* moneda_codigo_iso_guarani_paraguay(void);
TOLVANO2_API const char* moneda_codigo_iso_quetzal_guatemalteco(void);
TOLVANO2_API const char* moneda_codigo_iso_peso_uruguayo(void);
TOLVANO2_API const char* moneda_codigo_iso_yuan_chino(void);
TOLVANO2_API const char* moneda_codigo_iso_zloty_polaco(void);
TOLVANO2_API const char* moneda_codigo_iso_libra_esterlina(void);
TOLVANO2_API const char* moneda_codigo_iso_dolar_australiano(void);
TOLVANO2_API const char* moneda_codigo_iso_ariari_malgache(void);
TOLVANO2_API const char* moneda_codigo_iso_rupia_mauricio(void);

/* The singular name (catalog text) of each currency, in table order. */
TOLVANO2_API const char* moneda_nombre_euro(void);
TOLVANO2_API const char* moneda_nombre_dirham_marroqui(void);
TOLVANO2_API const char* moneda_nombre_peso_colombiano(void);
TOLVANO2_API const char* moneda_nombre_dolar_EEUU(void);
TOLVANO2_API const char* moneda_nombre_nuevo_sol_peruano(void);
TOLVANO2_API const char* moneda_nombre_kwanza_angola(void);
TOLVANO2_API const char* moneda_nombre_escudo_cabo_verde(void);
TOLVANO2_API const char* moneda_nombre_metical_mozambique(void);
TOLVANO2_API const char* moneda_nombre_peso_argentino(void);
TOLVANO2_API const char* moneda_nombre_real_brasilenyo(void);
TOLVANO2_API const char* moneda_nombre_peso_mexicano(void);
TOLVANO2_API const char* moneda_nombre_peso_chileno(void);
TOLVANO2_API const char* moneda_nombre_dinar_argelino(void);
TOLVANO2_API const char* moneda_nombre_franco_africa_central(void);
TOLVANO2_API const char* moneda_nombre_franco_africa_occidental(void);
TOLVANO2_API const char* moneda_nombre_lempira_honduras(void);
TOLVANO2_API const char* moneda_nombre_boliviano(void);
TOLVANO2_API const char* moneda_nombre_guarani_paraguay(void);
TOLVANO2_API const char* moneda_nombre_quetzal_guatemalteco(void);
TOLVANO2_API const char* moneda_nombre_peso_uruguayo(void);
TOLVANO2_API const char* moneda_nombre_yuan_chino(void);
TOLVANO2_API const char* moneda_nombre_zloty_polaco(void);
TOLVANO2_API const char* moneda_nombre_libra_esterlina(void);
TOLVANO2_API const char* moneda_nombre_dolar_australiano(void);
TOLVANO2_API const char* moneda_nombre_ariari_malgache(void);
TOLVANO2_API const char* moneda_nombre_rupia_mauricio(void);

/* The 8-bit symbol of each currency, in table order. */
TOLVANO2_API const char* moneda_simbolo_de_moneda_euro(void);
TOLVANO2_API const char* moneda_simbolo_de_moneda_dirham_marroqui(void);
TOLVANO2_API const char* moneda_simbolo_de_moneda_peso_colombiano(void);
TOLVANO2_API const char* moneda_simbolo_de_moneda_dolar_EEUU(void);
TOLVANO2_API const char* moneda_simbolo_de_moneda_nuevo_sol_peruano(void);
TOLVANO2_API const char* moneda_simbolo_de_moneda_kwanza_angola(void);
TOLVANO2_API const char* moneda_simbolo_de_moneda_escudo_cabo_verde(void);
TOLVANO2_API const char* moneda_simbolo_de_moneda_metical_mozambique(void);
TOLVANO2_API const char* moneda_simbolo_de_moneda_peso_argentino(void);
TOLVANO2_API const char* moneda_simbolo_de_moneda_real_brasilenyo(void);
TOLVANO2_API const char* moneda_simbolo_de_moneda_peso_mexicano(void);
TOLVANO2_API const char* moneda_simbolo_de_moneda_peso_chileno(void);
TOLVANO2_API const char* moneda_simbolo_de_moneda_dinar_argelino(void);
TOLVANO2_API const char* moneda_simbolo_de_moneda_franco_africa_central(void);
TOLVANO2_API const char* moneda_simbolo_de_moneda_franco_africa_occidental(void);
TOLVANO2_API const char* moneda_simbolo_de_moneda_lempira_honduras(void);
TOLVANO2_API const char* moneda_simbolo_de_moneda_boliviano(void);
TOLVANO2_API const char* moneda_simbolo_de_moneda_guarani_paraguay(void);
TOLVANO2_API const char* moneda_simbolo_de_moneda_quetzal_guatemalteco(void);
TOLVANO2_API const char* moneda_simbolo_de_moneda_peso_uruguayo(void);
TOLVANO2_API const char* moneda_simbolo_de_moneda_yuan_chino(void);
TOLVANO2_API const char* moneda_simbolo_de_moneda_zloty_polaco(void);
TOLVANO2_API const char* moneda_simbolo_de_moneda_libra_esterlina(void);
TOLVANO2_API const char* moneda_simbolo_de_moneda_dolar_australiano(void);
TOLVANO2_API const char* moneda_simbolo_de_moneda_ariari_malgache(void);
TOLVANO2_API const char* moneda_simbolo_de_moneda_rupia_mauricio(void);

/* The UTF-16 symbol of each currency, in table order. */
TOLVANO2_API const char16_t* moneda_simbolo_u_de_moneda_euro(void);
TOLVANO2_API const char16_t* moneda_simbolo_u_de_moneda_dirham_marroqui(void);
TOLVANO2_API const char16_t* moneda_simbolo_u_de_moneda_peso_colombiano(void);
TOLVANO2_API const char16_t* moneda_simbolo_u_de_moneda_dolar_EEUU(void);
TOLVANO2_API const char16_t* moneda_simbolo_u_de_moneda_nuevo_sol_peruano(void);
TOLVANO2_API const char16_t* moneda_simbolo_u_de_moneda_kwanza_angola(void);
TOLVANO2_API const char16_t* moneda_simbolo_u_de_moneda_escudo_cabo_verde(void);
TOLVANO2_API const char16_t* moneda_simbolo_u_de_moneda_metical_mozambique(void);
TOLVANO2_API const char16_t* moneda_simbolo_u_de_moneda_peso_argentino(void);
TOLVANO2_API const char16_t* moneda_simbolo_u_de_moneda_real_brasilenyo(void);
TOLVANO2_API const char16_t* moneda_simbolo_u_de_moneda_peso_mexicano(void);
TOLVANO2_API const char16_t* moneda_simbolo_u_de_moneda_peso_chileno(void);
TOLVANO2_API const char16_t* moneda_simbolo_u_de_moneda_dinar_argelino(void);
TOLVANO2_API const char16_t* moneda_simbolo_u_de_moneda_franco_africa_central(void);
TOLVANO2_API const char16_t* moneda_simbolo_u_de_moneda_franco_africa_occidental(void);
TOLVANO2_API const char16_t* moneda_simbolo_u_de_moneda_lempira_honduras(void);
TOLVANO2_API const char16_t* moneda_simbolo_u_de_moneda_boliviano(void);
TOLVANO2_API const char16_t* moneda_simbolo_u_de_moneda_guarani_paraguay(void);
TOLVANO2_API const char16_t* moneda_simbolo_u_de_moneda_quetzal_guatemalteco(void);
TOLVANO2_API const char16_t* moneda_simbolo_u_de_moneda_peso_uruguayo(void);
TOLVANO2_API const char16_t* moneda_simbolo_u_de_moneda_yuan_chino(void);
TOLVANO2_API const char16_t* moneda_simbolo_u_de_moneda_zloty_polaco(void);
TOLVANO2_API const char16_t* moneda_simbolo_u_de_moneda_libra_esterlina(void);
TOLVANO2_API const char16_t* moneda_simbolo_u_de_moneda_dolar_australiano(void);
TOLVANO2_API const char16_t* moneda_simbolo_u_de_moneda_ariari_malgache(void);
TOLVANO2_API const char16_t* moneda_simbolo_u_de_moneda_rupia_mauricio(void);

/* The plural name (catalog text; the Malagasy ariary repeats its singular) of each currency, in table order. */
TOLVANO2_API const char* moneda_texto_de_moneda_Euros(void);
TOLVANO2_API const char* moneda_texto_de_moneda_Dirhams_marroquies(void);
TOLVANO2_API const char* moneda_texto_de_moneda_Pesos_colombianos(void);
TOLVANO2_API const char* moneda_texto_de_moneda_Dolares_EEUU(void);
TOLVANO2_API const char* moneda_texto_de_moneda_Nuevos_soles_peruanos(void);
TOLVANO2_API const char* moneda_texto_de_moneda_Kwanzas_angola(void);
TOLVANO2_API const char* moneda_texto_de_moneda_Escudos_caboverdianos(void);
TOLVANO2_API const char* moneda_texto_de_moneda_Meticales_mozambique(void);
TOLVANO2_API const char* moneda_texto_de_moneda_Pesos_argentinos(void);
TOLVANO2_API const char* moneda_texto_de_moneda_Reales_basileiros(void);
TOLVANO2_API const char* moneda_texto_de_moneda_Pesos_mexicanos(void);
TOLVANO2_API const char* moneda_texto_de_moneda_Pesos_chilenos(void);
TOLVANO2_API const char* moneda_texto_de_moneda_Dinares_argelinos(void);
TOLVANO2_API const char* moneda_texto_de_moneda_Francos_Africa_Central(void);
TOLVANO2_API const char* moneda_texto_de_moneda_Francos_Africa_Occidental(void);
TOLVANO2_API const char* moneda_texto_de_moneda_Lempiras(void);
TOLVANO2_API const char* moneda_texto_de_moneda_Boliviano(void);
TOLVANO2_API const char* moneda_texto_de_moneda_Guarani_Paraguay(void);
TOLVANO2_API const char* moneda_texto_de_moneda_Quetzal_Guatemalteco(void);
TOLVANO2_API const char* moneda_texto_de_moneda_Peso_Uruguayo(void);
TOLVANO2_API const char* moneda_texto_de_moneda_Yuan_Chino(void);
TOLVANO2_API const char* moneda_texto_de_moneda_Zloty_Polaco(void);
TOLVANO2_API const char* moneda_texto_de_moneda_Libras_Esterlinas(void);
TOLVANO2_API const char* moneda_texto_de_moneda_Dolares_Australianos(void);
TOLVANO2_API const char* moneda_texto_de_moneda_Ariari_Malgache(void);
TOLVANO2_API const char* moneda_texto_de_moneda_Rupias_Mauricio(void);

RV_EXTERN_C_END

#endif /* MONEDA_H */
