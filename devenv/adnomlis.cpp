/*
 * Turns a row number into the name of a list or value file, using one constant table. The row
 * number is the array position, and callers such as the resource-file classifier hold bare numbers
 * and ranges like 4 to 41. Inserting or removing a row in the middle would therefore redirect them
 * without a build error. Rows have to keep their place, and the number beside each one helps to
 * check it.
 */
#include "adnomlis_int.h"

#include "rvassert.h"

// Each module defines its own tag under this same macro name, so it belongs in the source file and
// not in a shared header.
#define ETIQUETA_MODULO "adnomlis.c (VOSKELIB)"

namespace {

// The applications' list (.lis, .lst) and value (.val, .vpl) files.
constexpr const char* tabla_ficheros_lista[ADNOMLIS_NUM_FICHEROS_LISTA] = {
    "precios.lis", /* 0 */
    "unidades.lis", /* 1 */
    "capitulo.lst", /* 2 */
    "mirkolda.lis", /* 3 */
    "norma04.val", /* 4 */
    "norma05.val", /* 5 */
    "norma06.val", /* 6 */
    "norma07.val", /* 7 */
    "norma08.val", /* 8 */
    "norma09.val", /* 9 */
    "norma10.val", /* 10 */
    "norma11.val", /* 11 */
    "norma12.val", /* 12 */
    "norma13.val", /* 13 */
    "norma14.val", /* 14 */
    "norma15.val", /* 15 */
    "norma16.val", /* 16 */
    "norma17.val", /* 17 */
    "norma18.val", /* 18 */
    "norma19.val", /* 19 */
    "norma20.val", /* 20 */
    "norma21.val", /* 21 */
    "norma22.val", /* 22 */
    "norma23.val", /* 23 */
    "norma24.val", /* 24 */
    "norma25.val", /* 25 */
    "norma26.val", /* 26 */
    "norma27.val", /* 27 */
    "norma28.val", /* 28 */
    "norma29.val", /* 29 */
    "norma30.val", /* 30 */
    "norma31.val", /* 31 */
    "norma32.val", /* 32 */
    "norma33.val", /* 33 */
    "norma34.val", /* 34 */
    "norma35.val", /* 35 */
    "norma36.val", /* 36 */
    "norma37.val", /* 37 */
    "norma38.val", /* 38 */
    "norma39.val", /* 39 */
    "norma40.val", /* 40 */
    "norma41.val", /* 41 */
    "listad42.lst", /* 42 */
    "listad43.lst", /* 43 */
    "listad44.lst", /* 44 */
    "listad45.lst", /* 45 */
    "listad46.lst", /* 46 */
    "listad47.lst", /* 47 */
    "listad48.lst", /* 48 */
    "listad49.lst", /* 49 */
    "listad50.lst", /* 50 */
    "listad51.lst", /* 51 */
    "listad52.lst", /* 52 */
    "listad53.lst", /* 53 */
    "listad54.lst", /* 54 */
    "listad55.lst", /* 55 */
    "listad56.lst", /* 56 */
    "listad57.lst", /* 57 */
    "listad58.lst", /* 58 */
    "listad59.lst", /* 59 */
    "listad60.lst", /* 60 */
    "listad61.lst", /* 61 */
    "listad62.lst", /* 62 */
    "listad63.lst", /* 63 */
    "listad64.lst", /* 64 */
    "listad65.lst", /* 65 */
    "listad66.lst", /* 66 */
    "listad67.lst", /* 67 */
    "listad68.lst", /* 68 */
    "listad69.lst", /* 69 */
    "listad70.lst", /* 70 */
    "listad71.lst", /* 71 */
    "listad72.lst", /* 72 */
    "listad73.lst", /* 73 */
    "listad74.lst", /* 74 */
    "listad75.lst", /* 75 */
    "listad76.lst", /* 76 */
    "listad77.lst", /* 77 */
    "", /* 78 */
    "valpl079.vpl", /* 79 */
    "valpl080.vpl", /* 80 */
    "valpl081.vpl", /* 81 */
    "valpl082.vpl", /* 82 */
    "valpl083.vpl", /* 83 */
    "valpl084.vpl", /* 84 */
    "valpl085.vpl", /* 85 */
    "valpl086.vpl", /* 86 */
    "valpl087.vpl", /* 87 */
    "valpl088.vpl", /* 88 */
    "valpl089.vpl", /* 89 */
    "valpl090.vpl", /* 90 */
    "valpl091.vpl", /* 91 */
    "valpl092.vpl", /* 92 */
    "valpl093.vpl", /* 93 */
    "valpl094.vpl", /* 94 */
    "valpl095.vpl", /* 95 */
    "valpl096.vpl", /* 96 */
    "valpl097.vpl", /* 97 */
    "valpl098.vpl", /* 98 */
    "valpl099.vpl", /* 99 */
    "valpl100.vpl", /* 100 */
    "valpl101.vpl", /* 101 */
    "valpl102.vpl", /* 102 */
    "valpl103.vpl", /* 103 */
    "valpl104.vpl", /* 104 */
    "valpl105.vpl", /* 105 */
    "valpl106.vpl", /* 106 */
    "valpl107.vpl", /* 107 */
    "valpl108.vpl", /* 108 */
    "valpl109.vpl", /* 109 */
    "valpl110.vpl", /* 110 */
    "valpl111.vpl", /* 111 */
    "valpl112.vpl", /* 112 */
    "valpl113.vpl", /* 113 */
    "valpl114.vpl", /* 114 */
    "valpl115.vpl", /* 115 */
    "valpl116.vpl", /* 116 */
};

}  // namespace

// The result points to a literal that lasts for the whole run, so callers compare or copy it and
// must not release it.
const char* adnomlis_nombre_fichero_lista(u32 indice)
{
    // The index is unsigned, so a negative value converted on the way in becomes huge and fails
    // the same test. The row reserved as empty is refused too, although it lies within the table.
    if (indice >= ADNOMLIS_NUM_FICHEROS_LISTA || indice == ADNOMLIS_FILA_VACIA) {
        // The reports carry this function's line, not the caller's. If they return, the caller
        // receives null and has to be ready for it.
        error_interno_default_error(0, 0, ETIQUETA_MODULO, __LINE__, 0);
        error_interno("", ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
    // Reached only with an index inside the array, so no further check is needed: 0 gives
    // "precios.lis" and 116 gives "valpl116.vpl".
    return tabla_ficheros_lista[indice];
}
