// Internals of the date module that its tests reach; not exported.
#ifndef CALENDAR_RKFECHA_INT_H
#define CALENDAR_RKFECHA_INT_H

#include "rkfecha.h"

// new date from a C runtime struct tm (day tm_mday, month tm_mon + 1, year
// tm_year + 1900); NULL tm: reported ("tm_fecha != NULL"), NULL.
rkfecha_t* i_rkfecha_crea_desde_tm(const struct tm* tm_fecha);

// Two-digit year window: 00..79 are 2000..2079, 80..99 are 1980..1999.
// A value above 99 is reported ("anyo_dos_digitos <= 99").
u16 i_rkfecha_anyo_cuatro_digitos(u16 anyo_dos_digitos);
// The reverse, 0..99; a year outside 1980..2079 is reported and gives its last two digits.
u16 i_rkfecha_anyo_dos_digitos(u16 anyo_cuatro_digitos);

// Reads a UTF-16 "DDMMYY" (separador 0) or "DD-MM-YY" (separador '-') text into
// day, month and year; every fault is reported and a field not read is 0.
void i_rkfecha_lee_texto_dos_digitos(const char16_t* texto, char16_t separador, u16* dia, mes_t* mes,
                                     u16* anyo_cuatro_digitos);

#endif  // CALENDAR_RKFECHA_INT_H
