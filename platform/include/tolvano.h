/* Base library: the binary save context and binary streams, points, dates,
 * number texts, texts (paragraphs, references, translation masks), clip
 * rectangles, line types and drawing planes, amounts in words, the console,
 * units, and the notices of automated test runs. Each section heading names
 * the source under platform/ that implements it.
 *
 * Binary layout, shared by the save context and the streams: little-endian,
 * fixed widths, no padding, no tags between values.
 *   u8, char .............. 1 byte
 *   u16, enum, bool ....... 2 bytes (a bool is written 0 or 1; any non-zero
 *                           value read is CIERTO)
 *   u32 ................... 4 bytes
 *   double ................ 8 bytes, IEEE 754 binary64
 *   8-bit string .......... u32 length in bytes, then the bytes (no NUL)
 *   UTF-16 string ......... u32 length in code units, then the units (2 bytes
 *                           each, no NUL); a NULL text is written as ""
 *   memory file ........... u64 size, then the bytes
 *   Punto2D array ......... u32 count, then x and y (doubles) of each point
 *   pointer array ......... u32 count, then each element as its writer puts it
 *   point (streams) ....... x then y, doubles: 16 bytes
 * Records that carry a version byte write and check it themselves.
 *
 * Reading past the end of the data (a truncated file, or a read failure):
 * every such read is reported once with the condition text "lectura completa"
 * and gives a neutral value (0, 0.0, FALSO, a new empty string, an empty
 * memory file, an array of the elements read before the data ran out); the
 * context then answers CIERTO to ravosave_hubo_error_lectura, so loops can
 * stop. A write that fails is reported "escritura completa".
 * A NULL context is reported "(ravosave) != NULL", a NULL stream
 * "(fichero) != NULL"; both give the neutral value. */
#ifndef TOLVANO_H
#define TOLVANO_H

#include <stdio.h>
#include <time.h>

#include "listvec.h"
#include "pointlib.h"
#include "ravoio.h"
#include "ravotipos.h"
#include "rvassert.h"

RV_EXTERN_C_BEGIN

/* ==== Binary save context: ravosave.cpp ==== */

typedef struct ravosave_t ravosave_t;

/* Writes one element of a pointer array (element lent, may be NULL). */
typedef void (*ravosave_graba_elemento_t)(const void* elemento, ravosave_t* ravosave);
/* Reads one element: new element, owned by the array that receives it. */
typedef void* (*ravosave_lee_elemento_t)(ravosave_t* ravosave);
/* Passes over one stored element. */
typedef void (*ravosave_salta_elemento_t)(ravosave_t* ravosave);

/* new context over a file opened "rb" or "wb"; the file stays the caller's.
 * NULL file: reported ("(fichero) != NULL"), NULL. */
PLATAFORMA_API ravosave_t* ravosave_registra_bin(FILE* fichero);
/* Frees the context and sets *ravosave to NULL; the file stays open. */
PLATAFORMA_API void ravosave_libera(ravosave_t** ravosave);
/* CIERTO once a read of this context found less data than it needed. */
PLATAFORMA_API bool_t ravosave_hubo_error_lectura(const ravosave_t* ravosave);
/* CIERTO when no stored byte is left to read (or a read already failed). */
PLATAFORMA_API bool_t ravosave_fin_datos(ravosave_t* ravosave);

/* Writers: value first, then the context. */
PLATAFORMA_API void ravosave_graba_uchar(u8 valor, ravosave_t* ravosave);
PLATAFORMA_API void ravosave_graba_char(char valor, ravosave_t* ravosave);
PLATAFORMA_API void ravosave_graba_ushort(u16 valor, ravosave_t* ravosave);
PLATAFORMA_API void ravosave_graba_ulong(u32 valor, ravosave_t* ravosave);
PLATAFORMA_API void ravosave_graba_bool(bool_t valor, ravosave_t* ravosave);
PLATAFORMA_API void ravosave_graba_double(double valor, ravosave_t* ravosave);
/* 8-bit text; NULL is written as "". */
PLATAFORMA_API void ravosave_graba_cadena(const char* cadena, ravosave_t* ravosave);
/* UTF-16 text; NULL is written as "". */
PLATAFORMA_API void ravosave_graba_cadena_unicode(const char16_t* cadena, ravosave_t* ravosave);
/* NULL memory file: reported ("(fichmem) != NULL"), written as empty. */
PLATAFORMA_API void ravosave_graba_fichmem(const fichmem* fichmem, ravosave_t* ravosave);
/* NULL array: reported ("(array) != NULL"), written as empty. */
PLATAFORMA_API void ravosave_graba_arr_puntos2D(ArrayPunto2D array, ravosave_t* ravosave);
/* The count, then graba(element, context) on every element in index order.
 * NULL array: reported, written as empty; NULL writer: reported, nothing written. */
PLATAFORMA_API void ravosave_graba_arr_punteros(PunteroConTipo array, ravosave_t* ravosave,
                                               ravosave_graba_elemento_t graba);

/* Readers: the next value, read with the width it was written with. */
PLATAFORMA_API u8 ravosave_lee_uchar(ravosave_t* ravosave);
PLATAFORMA_API char ravosave_lee_char(ravosave_t* ravosave);
PLATAFORMA_API u16 ravosave_lee_ushort(ravosave_t* ravosave);
PLATAFORMA_API u32 ravosave_lee_ulong(ravosave_t* ravosave);
PLATAFORMA_API bool_t ravosave_lee_bool(ravosave_t* ravosave);
PLATAFORMA_API double ravosave_lee_double(ravosave_t* ravosave);
/* new 8-bit text (free with ravostr_destruye); "" on a short read. */
PLATAFORMA_API char* ravosave_lee_cadena(ravosave_t* ravosave);
/* new UTF-16 text (free with widestr_nousar_destruye); u"" on a short read. */
PLATAFORMA_API char16_t* ravosave_lee_cadena_unicode(ravosave_t* ravosave);
/* new memory file (free with fichmem_destruye); empty on a short read; NULL
 * only for a NULL context. */
PLATAFORMA_API fichmem* ravosave_lee_fichmem(ravosave_t* ravosave);
/* new point array (free with arr_DestruyePunto2D); NULL only for a NULL context. */
PLATAFORMA_API ArrayPunto2D ravosave_lee_arr_puntos2D(ravosave_t* ravosave);
/* new pointer array of lee(context) results in stored order. Reading stops
 * at the first short read: the array then holds the elements made so far,
 * which stay the caller's to destroy. NULL context or reader: reported, NULL. */
PLATAFORMA_API PunteroConTipo ravosave_lee_arr_punteros(ravosave_t* ravosave, ravosave_lee_elemento_t lee);

/* Skippers: pass over one stored value, reporting a short read as the readers do. */
PLATAFORMA_API void ravosave_salta_uchar(ravosave_t* ravosave);
PLATAFORMA_API void ravosave_salta_char(ravosave_t* ravosave);
PLATAFORMA_API void ravosave_salta_ushort(ravosave_t* ravosave);
/* An enumeration is stored on 16 bits (written with ravosave_graba_ushort). */
PLATAFORMA_API void ravosave_salta_enum(ravosave_t* ravosave);
PLATAFORMA_API void ravosave_salta_ulong(ravosave_t* ravosave);
PLATAFORMA_API void ravosave_salta_bool(ravosave_t* ravosave);
PLATAFORMA_API void ravosave_salta_double(ravosave_t* ravosave);
PLATAFORMA_API void ravosave_salta_cadena(ravosave_t* ravosave);
PLATAFORMA_API void ravosave_salta_cadena_unicode(ravosave_t* ravosave);
PLATAFORMA_API void ravosave_salta_fichmem(ravosave_t* ravosave);
PLATAFORMA_API void ravosave_salta_arr_puntos2D(ravosave_t* ravosave);
/* Reads the count and calls salta(context) that many times (stops at a short read). */
PLATAFORMA_API void ravosave_salta_arr_punteros(ravosave_t* ravosave, ravosave_salta_elemento_t salta);

/* 1 when the next stored characters (each written with ravosave_graba_char)
 * are those of the marker, its terminator not included; they are then
 * consumed. Otherwise 0 and the position is left where it was (when the
 * file can seek); fewer bytes than the marker is a plain 0, not reported. */
PLATAFORMA_API i16 ravosave_comprueba_marca_fichero(ravosave_t* ravosave, const char* marca);

/* ==== Binary streams on the caller's FILE*: ravosave.cpp ==== */

PLATAFORMA_API void bin_graba_ushort(u16 valor, FILE* fichero);
/* The next u16; 0 on a short read ("lectura completa"). */
PLATAFORMA_API u16 bin_lee_ushort(FILE* fichero);
/* Writes x then y; a NULL point is reported ("(p) != NULL") and written as (0, 0). */
PLATAFORMA_API void bin_graba_punto(const punto_t* p, FILE* fichero);
/* new point, never NULL: a short read or a NULL stream is reported and gives (0, 0). */
PLATAFORMA_API punto_t* bin_lee_punto(FILE* fichero);
/* CIERTO when a read on the stream met the end of the data or an error
 * (feof or ferror); clearerr resets it. NULL stream: CIERTO, not reported. */
PLATAFORMA_API bool_t bin_hubo_error_lectura(FILE* fichero);

/* ---- End of data, for the stream readers of typed lists ---- */
/* CIERTO when no byte is left to read (or a read already met the end or an
 * error); a byte looked at is put back. NULL stream: CIERTO, not reported. */
PLATAFORMA_API bool_t bin_fin_datos(FILE* fichero);

/* ==== Points: tolvano_puntos.cpp ==== */

/* Coordinates; a NULL point is reported ("(p) != NULL") and gives 0.0. */
PLATAFORMA_API double p_x(const punto_t* p);
PLATAFORMA_API double p_y(const punto_t* p);

/* ---- Point operations of the polygon modules (p_igual, p_contenido, ...) ---- */

/* -- Polygon measures (recintos) -- The tolerance is ravomath's fixed 1e-6. */
/* Sets the coordinates of an existing point; a NULL point is reported ("(p) != NULL"). */
PLATAFORMA_API void p_cambiaxy(double x, double y, punto_t* p);
/* CIERTO when both coordinates agree within 1e-6. NULL: reported ("(a) != NULL", "(b) != NULL"), FALSO. */
PLATAFORMA_API bool_t p_igual(const punto_t* a, const punto_t* b);
/* CIERTO when p lies on the line through a and b, between them or not: its
 * distance to the line is at most 1e-6. When a and b are equal within the
 * tolerance there is no line and the answer is p_igual(p, a). NULL: reported, FALSO. */
PLATAFORMA_API bool_t p_contenido_recta(const punto_t* p, const punto_t* a, const punto_t* b);

/* -- Polygon relations (recintos) --
 * One tolerance for all of them, TOL = RAVOMATH_TOLERANCIA (1e-6), a plane
 * distance: two pieces (segments or lines) meet where a point lies within TOL
 * of both, and a common point within TOL of an end of either piece is that end
 * exactly, so the cuts found at one vertex from its two edges are the same
 * point. Points within TOL of each other (p_igual) make no segment or line: a
 * piece through them is the point. A NULL point is reported ("(p) != NULL",
 * named after the argument) and gives the neutral result (FALSO, NULL, 0.0).
 * New points are freed with p_libera. */

/* CIERTO when p lies within TOL of the segment a-b, its ends included. */
PLATAFORMA_API bool_t p_contenido(const punto_t* p, const punto_t* a, const punto_t* b);
/* new point where the segment a1-a2 meets the segment b1-b2 (a touch at an
 * end included), or NULL. Segments lying along each other give the first
 * common point going from a1 to a2 (a1 itself when it lies on b1-b2). */
PLATAFORMA_API punto_t* p_cortan(const punto_t* a1, const punto_t* a2, const punto_t* b1, const punto_t* b2);
/* The same answer as p_cortan. */
PLATAFORMA_API punto_t* p_cortan_seguro(const punto_t* a1, const punto_t* a2, const punto_t* b1,
                                        const punto_t* b2);
/* p_cortan with each piece the segment between its points (recta 0) or the
 * whole line through them (recta non-zero): (a1, a2, 1, b1, b2, 0) cuts the
 * line through a1 and a2 with the segment b1-b2. Along each other, the
 * common point that comes first from a1 towards a2 (a1 for two lines). */
PLATAFORMA_API punto_t* p_cortan_spec(const punto_t* a1, const punto_t* a2, i32 recta_a, const punto_t* b1,
                                      const punto_t* b2, i32 recta_b);
/* new midpoint of a and b. */
PLATAFORMA_API punto_t* p_centro(const punto_t* a, const punto_t* b);
/* new point a + t (b - a): t 0 gives a, 1 gives b. */
PLATAFORMA_API punto_t* p_porcion(const punto_t* a, const punto_t* b, double t);
/* Copies the coordinates of origen into destino. */
PLATAFORMA_API void p_asignar(punto_t* destino, const punto_t* origen);
/* The square of the distance between a and b. NULL: reported, 0.0. */
PLATAFORMA_API double p_dist2(const punto_t* a, const punto_t* b);
/* CIERTO when p comes before q along the line from a to b by more than TOL:
 * (q - p)·(b - a) > TOL |b - a|. Points nearer than that keep their order;
 * a and b equal (p_igual) give no direction and FALSO. */
PLATAFORMA_API bool_t p_esta_antes_en_recta(const punto_t* p, const punto_t* q, const punto_t* a,
                                            const punto_t* b);
/* The parameter of the projection of p on the line a-b: 0 at a, 1 at b
 * (exact, no tolerance); the optional output gets the signed distance across
 * the line, positive on the left of a->b. A segment of length 0 gives 0 and
 * the distance from a. NULL points are reported with the caller's tag and
 * line, 0.0. */
PLATAFORMA_API double nousar_posicion_relativa_al_segmento(const punto_t* p, const punto_t* a, const punto_t* b,
                                                           double* distancia_opc, const char* etiqueta,
                                                           int linea);

/* ==== Dates (rtm_, ravotime_): ravotime.cpp ====
 * Calendar arithmetic of our own on the proleptic Gregorian calendar: no time
 * zone, no daylight saving, no mktime. A second count is the number of seconds
 * from 1 January 1970 00:00:00 of the date and time as written (not of an
 * instant in some zone). `struct tm` is the C runtime's (tm_mon 0..11, tm_year
 * counted from 1900); the ones made here come from the memory layer. */

struct tm;

/* The month enumeration, 0 = January .. 11 = December. A stored month is a
 * 32-bit value, and a corrupt file or a caller may put any value in it: the
 * two bounds make every 32-bit value a value of the type, so holding one is
 * well defined and the date checks can report it. */
typedef enum mes_t {
    ENERO = 0, FEBRERO, MARZO, ABRIL, MAYO, JUNIO,
    JULIO, AGOSTO, SEPTIEMBRE, OCTUBRE, NOVIEMBRE, DICIEMBRE,
    MES_T_LIMITE_INFERIOR = -2147483647 - 1,
    MES_T_LIMITE_SUPERIOR = 2147483647
} mes_t;

/* Month number 1..12 to the enumeration. Any other number is passed on as
 * number - 1, outside ENERO..DICIEMBRE, for the caller's checks to report. */
PLATAFORMA_API mes_t ravotime_obtener_mes(i32 numero_mes);
/* The enumeration to the month number 1..12 (a value outside gives value + 1, not reported). */
PLATAFORMA_API i32 ravotime_obtener_numero_mes(mes_t mes);
/* Days of that month in that year, 28..31 (February follows the leap years).
 * A month outside ENERO..DICIEMBRE is reported ("mes >= ENERO && mes <= DICIEMBRE") and gives 0. */
PLATAFORMA_API u32 ravotime_num_dias_mes(mes_t mes, i32 anyo);
/* Splits a struct tm: day tm_mday, month tm_mon as it is, year tm_year + 1900
 * (held to the 32-bit range). NULL tm reported ("(tm) != NULL"); NULL outs are skipped. */
PLATAFORMA_API void ravotime_obtener_dia_mes_anyo(const struct tm* tm, i32* dia_out_opc, mes_t* mes_out_opc,
                                                  i32* anyo_out_opc);
/* lent: the month's name in the current language of the catalogs (lower case
 * where the language writes it so: "marzo", "March"), 8-bit in that language's
 * code page. A month outside the enumeration is reported as ravotime_num_dias_mes does and gives "". */
PLATAFORMA_API const char* ravotime_obtener_nombre_mes(mes_t mes);
/* lent: the same as UTF-16. */
PLATAFORMA_API const char16_t* ravotime_obtener_nombre_mes_u(mes_t mes);

/* new struct tm of that time and date, fields stored as given (tm_mon =
 * numero_mes - 1, tm_year = anyo - 1900, tm_isdst 0); tm_wday and tm_yday are
 * those of the date once carried as rtm_convierte_fecha_a_segundos does.
 * Free with rtm_libera_tm_arr (or ravospy_nousar_free_pp by sizeof(struct tm)). */
PLATAFORMA_API struct tm* rtm_crea(i32 hora, i32 minuto, i32 segundo, i32 dia, i32 numero_mes, i32 anyo);
/* Frees *tm (made by rtm_crea) and sets it to NULL; NULL or cleared: nothing. */
PLATAFORMA_API void rtm_libera_tm_arr(struct tm** tm);
/* The second count of the date and time in tm. Fields beyond their ranges
 * carry as they would on a clock (tm_mon 12 is January of the next year,
 * tm_mday 0 the last day of the month before). NULL tm reported ("(tm) != NULL"), 0. */
PLATAFORMA_API i64 rtm_convierte_fecha_a_segundos(const struct tm* tm);
/* Weekday of a second count: 0 = Sunday .. 6 = Saturday (1 January 1970 was a Thursday, 4). */
PLATAFORMA_API i32 rtm_dia_de_la_semana_segundos(i64 segundos);
/* Length of the month in seconds, days x 86400; a month outside the enumeration
 * is reported as ravotime_num_dias_mes does and gives 0. */
PLATAFORMA_API u32 rtm_segundos_en_un_mes(mes_t mes, i32 anyo);
/* Fills tm with the date and time of a time_t read as a second count above
 * (tm_isdst 0, tm_wday and tm_yday set). Counts beyond the years a struct tm
 * can name are held to them. NULL tm reported ("(tm) != NULL"). */
PLATAFORMA_API void rtm_convierte_timet_a_fecha(time_t tiempo, struct tm* tm);
/* The time_t of the date and time in tm: its second count (fields beyond
 * their ranges carry). NULL tm reported ("(tm) != NULL"), 0. */
PLATAFORMA_API time_t rtm_convierte_fecha_a_time_t(const struct tm* tm);

/* ==== Number texts (num_): tolvano_num.cpp ==== */

/* new UTF-16 decimal text of n with the separator between groups of three
 * digits (0: none): 1500 and '.' give "1.500". Free with widestr_nousar_destruye. */
PLATAFORMA_API char16_t* num_ulong_a_string_u(u32 n, char16_t separador_miles);
/* The same as a new 8-bit text (free with ravostr_destruye): 1500 and '.' give "1.500". */
PLATAFORMA_API char* num_ulong_a_string(u32 n, char separador_miles);

/* ==== At-exit release of strings cached by modules (alsalir_): tolvano_alsalir.cpp ==== */

/* Takes over a new 8-bit string (ravostr_destruye frees it) that a module
 * keeps until the process ends, and frees it at exit (exitlist.h). The tag
 * and line are the caller's; a NULL string is reported ("(cadena) != NULL"). */
PLATAFORMA_API void alsalir_nousar_destruye_cadena(char* cadena, const char* etiqueta, int linea);
/* The same for a new UTF-16 string (widestr_nousar_destruye frees it). */
PLATAFORMA_API void alsalir_nousar_destruye_cadena_u(char16_t* cadena, const char* etiqueta, int linea);

/* ==== Texts (cad_formatear_parrafo): tolvano_textos.cpp ==== */

/* new array (free with arr_DestruyeCADENA) of the lines of texto broken into
 * lines of at most ancho characters at the separator character: the words are
 * the runs between separators (a run of separators counts as one, and no line
 * begins or ends with one), filled greedily one separator apart; a word longer
 * than ancho is cut into pieces of ancho characters, nothing dropped. A text
 * without words gives no line. NULL texto or ancho 0: reported, an empty array. */
PLATAFORMA_API CADENA cad_formatear_parrafo(const char* texto, char separador, u32 ancho);

/* ==== Lower-case references (ravoref_): tolvano_textos.cpp ==== */

/* new text (free with ravostr_destruye): the lower-case reference of index
 * indice, counting a ... z, then aa, ab ... az, ba ... zz, then aaa ...
 * (0 gives "a", 25 "z", 26 "aa", 701 "zz", 702 "aaa"). */
PLATAFORMA_API char* ravoref_referencia_minusculas(u32 indice);

/* ==== Clip rectangles and text boxes (rec_, rplan_): tolvano_planos.cpp ==== */

/* An axis-parallel rectangle. Its limits are kept as given: one whose xmin
 * exceeds its xmax (or ymin its ymax) holds no point. The fields are shown
 * only so that rec_Get can be inline (the clipping predicates read them once
 * per drawn primitive, where a call costs as much as the test); callers read
 * them through rec_Get and never write them. */
struct rec_t {
    double xmin, ymin, xmax, ymax;
};
typedef struct rec_t rec_t;

/* new rectangle of those limits; free with rec_Destruye. */
PLATAFORMA_API rec_t* rec_CreaDefinido(double xmin, double ymin, double xmax, double ymax);
/* Frees *rec and sets it to NULL; NULL or cleared: nothing. */
PLATAFORMA_API void rec_Destruye(rec_t** rec);
/* The limits. NULL rectangle: reported ("(rec) != NULL"), outputs 0.0. A NULL
 * output is skipped. */
static inline void rec_Get(const rec_t* rec, double* xmin, double* ymin, double* xmax, double* ymax)
{
    static const rec_t cero = {0.0, 0.0, 0.0, 0.0};
    if (rec == NULL) {
        error_interno("(rec) != NULL", "tolvano", __LINE__, 0);
        rec = &cero;
    }
    if (xmin != NULL)
        *xmin = rec->xmin;
    if (ymin != NULL)
        *ymin = rec->ymin;
    if (xmax != NULL)
        *xmax = rec->xmax;
    if (ymax != NULL)
        *ymax = rec->ymax;
}
/* Liang-Barsky clip of the segment (x1, y1)-(x2, y2), compared exactly, border
 * included: CIERTO when some part of it (a single point too) lies in the
 * rectangle, and the optional outputs then receive the ends of that part, in
 * the segment's direction; FALSO otherwise, outputs not written. A coordinate
 * that is not a number gives FALSO. NULL rectangle: reported, FALSO. */
PLATAFORMA_API bool_t rec_ClipSegmento(const rec_t* rec, double x1, double y1, double x2, double y2, double* xc1_opc,
                                       double* yc1_opc, double* xc2_opc, double* yc2_opc);

/* One axis of the clip: narrows [*t0, *t1] to the parameters t of x1 + t·d
 * between the borders lo and hi, from the exact quotients (lo - x1) / d and
 * (hi - x1) / d; 0 when nothing is left. A NaN anywhere gives 0. */
static inline int rec_recorta_eje(double x1, double d, double lo, double hi, double* t0, double* t1)
{
    double ra, rb, entra, sale;
    if (d == 0.0)
        return lo <= x1 && x1 <= hi; /* parallel to both borders: wholly between them or not */
    ra = (lo - x1) / d;
    rb = (hi - x1) / d;
    entra = d > 0.0 ? ra : rb;
    sale = d > 0.0 ? rb : ra;
    if (!(entra <= sale))
        return 0; /* an empty rectangle, or not a number */
    *t0 = entra > *t0 ? entra : *t0;
    *t1 = sale < *t1 ? sale : *t1;
    return 1;
}

/* The same clip on limits given as numbers, without a rectangle object: for
 * callers that clip once per drawn primitive, inline and allocation-free. */
static inline bool_t rec_ClipSegmentoEnLimites(double xmin, double ymin, double xmax, double ymax, double x1,
                                               double y1, double x2, double y2, double* xc1_opc, double* yc1_opc,
                                               double* xc2_opc, double* yc2_opc)
{
    double t0 = 0.0, t1 = 1.0;
    /* Both ends beyond one border: out, without a division (and without the
     * rounding of a quotient, which could let such a segment touch). */
    if (((x1 < xmin) & (x2 < xmin)) | ((x1 > xmax) & (x2 > xmax)) | ((y1 < ymin) & (y2 < ymin)) |
        ((y1 > ymax) & (y2 > ymax)))
        return FALSO;
    if (!rec_recorta_eje(x1, x2 - x1, xmin, xmax, &t0, &t1) || !rec_recorta_eje(y1, y2 - y1, ymin, ymax, &t0, &t1) ||
        !(t0 <= t1))
        return FALSO;
    /* Untouched ends are written exactly as given. */
    if (xc1_opc != NULL)
        *xc1_opc = t0 > 0.0 ? x1 + t0 * (x2 - x1) : x1;
    if (yc1_opc != NULL)
        *yc1_opc = t0 > 0.0 ? y1 + t0 * (y2 - y1) : y1;
    if (xc2_opc != NULL)
        *xc2_opc = t1 < 1.0 ? x1 + t1 * (x2 - x1) : x2;
    if (yc2_opc != NULL)
        *yc2_opc = t1 < 1.0 ? y1 + t1 * (y2 - y1) : y2;
    return CIERTO;
}

/* The four corners of a text's box, COUNTER-CLOCKWISE FROM THE LOWER-LEFT
 * CORNER in the text's own frame: lower-left, lower-right, upper-right,
 * upper-left, so the first and the third are opposite. The box is `longitud`
 * long along the text's direction (the sine and cosine of its angle) and
 * `alto` high across it. `justificacion` tells where the point (x, y) lies on
 * the box: 3 * vertical + horizontal, horizontal 0 left, 1 centre, 2 right,
 * vertical 0 bottom, 1 middle, 2 top (0: the point is the lower-left corner).
 * Another value is reported ("justificacion >= 0 && justificacion <= 8") and
 * taken as 0. A NULL output is reported ("(x1) != NULL" ...) and skipped. */
PLATAFORMA_API void rplan_obtener_4_esquinas_texto(double alto, double x, double y, double longitud,
                                                   i32 justificacion, double seno, double coseno, double* x1,
                                                   double* y1, double* x2, double* y2, double* x3, double* y3,
                                                   double* x4, double* y4);

/* ==== Development environment: current date texts (ravotime_): ravotime.cpp ==== */

/* new UTF-16 text of the current local date and time that sorts as it reads:
 * "AAAAMMDD_hhmmss" ("20261227_143507"). Free with widestr_nousar_destruye. */
PLATAFORMA_API char16_t* ravotime_fecha_hora_actual_ordenable_u(void);
/* new 8-bit text of the current local date and time, "DD/MM/AAAA hh:mm:ss".
 * Free with ravostr_destruye. */
PLATAFORMA_API char* ravotime_fecha_hora_actual(void);

/* ==== Translation masks (trmasc_): tolvano_textos.cpp ====
 * A text may hold ANSI C placeholders ("%" [flags -+ #0] [width] [.precision]
 * [size hh h l ll L I I32 I64 w z j t] conversion diouxXcCsSeEfFgGaAp; "%%" is
 * a plain percent sign) and dollar placeholders ("$" and decimal digits,
 * "$1"; "$$" is a plain dollar sign, and a "$" before anything else is plain
 * text). A "%" that starts no well-formed ANSI C placeholder is a faulty
 * placeholder: it counts as ANSI C and stands in the base format as "%" and
 * whatever flags, width, precision and size follow it. The base format of a
 * text is the new UTF-16 text of its placeholders, as written, in order.
 * With FI handling, "%FI" (a placeholder the translator may leave out where
 * the language cannot write it) is counted and left out of the base format. */

/* new base format of texto (free with widestr_nousar_destruye); the optional
 * outs receive whether it holds ANSI C / dollar placeholders. NULL: reported, NULL. */
PLATAFORMA_API char16_t* trmasc_formato_base_u(const char16_t* texto, bool_t* usa_ansi_c_opc, bool_t* usa_dollar_opc);
/* The same with FI handling: *num_FIs_opc receives the number of "%FI" in the
 * text, *idioma_posee_caracter_ANSI_FI_opc whether the language slot idioma
 * (ravomsgs.h) has an 8-bit code page of its own to write them in. */
PLATAFORMA_API char16_t* trmasc_formato_base_con_FIs_u(const char16_t* texto, u32 idioma,
                                                      bool_t* idioma_posee_caracter_ANSI_FI_opc, u32* num_FIs_opc);
/* CIERTO when every "%" of the text starts a well-formed ANSI C placeholder or
 * a "%%" (dollar placeholders are always well formed). NULL: reported, FALSO. */
PLATAFORMA_API bool_t trmasc_mascara_correcta_u(const char16_t* texto);

/* ==== Amounts in words (rvnumlet_): rvnumlet.cpp ====
 * The Spanish words of an amount of money, in lower case, as a cheque writes
 * it: "mil doscientos treinta y cuatro euros con cincuenta céntimos" (8-bit,
 * Windows-1252). The names of the unit and of its fraction are the caller's,
 * written as given. Counts follow the Spanish long scale (millón 10^6, billón
 * 10^12 ... decillón 10^60); "uno" is shortened before the noun ("veintiún
 * euros") and takes the feminine where the noun asks for it ("una libra",
 * "doscientas mil libras"), while millón and its kind stay masculine; exact
 * millions take "de" ("un millón de euros"). The singular name goes with
 * exactly 1 only; 0 is "cero euros"; a fraction of 0 is left out; a negative
 * amount begins with "menos". */

/* new text (free with ravostr_destruye) of the amount cifras in words.
 * cifras: an optional '-', decimal digits, then optionally '.' and one or two
 * digits of hundredths ("1234.50", "7", "-0.5" for 50 hundredths), as "%.2f"
 * writes it. fraccion_en_cifras 1 writes the hundredths as digits ("con 50
 * céntimos"), 0 in words; unidad_femenina and fraccion_femenina are 1 for a
 * feminine noun. A NULL name is reported ("(unidad_singular) != NULL" ...)
 * and taken as ""; a NULL cifras is reported and gives ""; a text of another
 * form, or whose whole part needs more than 66 digits, is reported
 * ("rvnumlet_cifras_validas(cifras)")
 * and given back as a copy. */
PLATAFORMA_API char* rvnumlet_moneda_en_cifras_a_letra(const char* cifras, u16 fraccion_en_cifras,
                                                       const char* unidad_singular, const char* unidad_plural,
                                                       u16 unidad_femenina, const char* fraccion_singular,
                                                       const char* fraccion_plural, u16 fraccion_femenina);

/* ==== Line types (tipolin_): tolvano_planos.cpp ====
 * A named DXF line type: a dash of trazo drawing units followed by a gap of
 * hueco units, repeated (trazo 0: a continuous line). The name is UTF-16 and
 * copied. A NULL name is reported ("(nombre) != NULL") and taken as "". */

typedef struct tipolin_t tipolin_t;

/* new line type; free with tipolin_destruye. */
PLATAFORMA_API tipolin_t* tipolin_crea(const char16_t* nombre, double trazo, double hueco);
/* Frees *tipolin and sets it to NULL; NULL or cleared: nothing. */
PLATAFORMA_API void tipolin_destruye(tipolin_t** tipolin);
/* lent: the name (u"" for a NULL line type, reported). */
PLATAFORMA_API const char16_t* tipolin_nombre(const tipolin_t* tipolin);
/* The dash and gap lengths (0.0 for a NULL line type, reported). */
PLATAFORMA_API double tipolin_trazo(const tipolin_t* tipolin);
PLATAFORMA_API double tipolin_hueco(const tipolin_t* tipolin);
/* Array comparator: CIERTO when the line type (const tipolin_t*) has the
 * name (const char16_t*), with case. NULL either: reported, FALSO. */
PLATAFORMA_API bool_t tipolin_compara_nombre(const void* tipolin, const void* nombre);

/* ==== Drawing planes (rplan_): tolvano_planos.cpp ====
 * A drawing plane knows the factor by which texts drawn on it are scaled
 * (1 / N for a plan drawn at 1:N). */

typedef struct rplan_t rplan_t;

/* new plane whose texts are scaled by factor_textos; free with rplan_destruye. */
PLATAFORMA_API rplan_t* rplan_crea(double factor_textos);
/* Frees *plano and sets it to NULL; NULL or cleared: nothing. */
PLATAFORMA_API void rplan_destruye(rplan_t** plano);
/* The text scale factor of the plane (NULL: reported, 1.0). */
PLATAFORMA_API double rplan_obtener_factor_escala_para_dibujar_textos_en_plano(const rplan_t* plano);

/* ==== Notices of automated test runs (msg_guarda_aviso): tolvano_avisos.cpp ====
 * While a test run lets the dialogs pass without a user, the texts they would
 * have shown are recorded here, in order, for the run to inspect. */

/* Records the 8-bit text of a notice (copied; NULL is recorded as "no text"). */
PLATAFORMA_API void msg_guarda_aviso(const char* mensaje_opc);
/* Notices recorded so far, and the i-th (lent; NULL for one recorded without text,
 * and for i out of range, reported). */
PLATAFORMA_API u32 msg_num_avisos_guardados(void);
PLATAFORMA_API const char* msg_aviso_guardado(u32 i);
/* Forgets every recorded notice. */
PLATAFORMA_API void msg_olvida_avisos_guardados(void);

/* ==== Console (consola_): line input with a time-out: tolvano_consola.cpp ====
 * The console of the C runtime: its input is standard input read byte by
 * byte without a buffer of its own, so poll tells exactly whether typed
 * input waits; its output is standard output. Tests may put other
 * descriptors (a pipe) and another clock in their place. */

/* CIERTO when typed input waits to be read, waiting up to espera_ms
 * milliseconds for it (0: just a look). At a terminal a key counts without
 * Enter: for the look the terminal leaves its line mode, and gets it back
 * afterwards (also on SIGINT, SIGTERM, SIGHUP, SIGQUIT and at exit); the
 * keys taken in come first in the next line read. At the end of the input
 * nothing will ever come: FALSO after the whole wait. */
PLATAFORMA_API bool_t consola_hay_tecla(i32 espera_ms);
/* Reads one line: at most tam - 1 bytes of it into buffer with a terminating
 * 0; the rest of a longer line and the line end (LF, or CR LF) are read and
 * dropped. FALSO when the input ended before any byte (buffer ""). NULL
 * buffer or tam 0: reported ("(buffer) != NULL", "tam > 0"), FALSO. */
PLATAFORMA_API bool_t consola_lee_linea(char* buffer, u32 tam);
/* The clock in whole seconds since 1970, as _time64 gives it. */
PLATAFORMA_API i64 consola_segundos(void);
/* Writes the text on the console's output, as it stands. */
PLATAFORMA_API void consola_escribe(const char* texto);
/* For tests: the descriptors of input and output (-1: standard input or
 * output again) and the clock (NULL: the system's). */
PLATAFORMA_API void consola_pon_descriptores(i32 entrada, i32 salida);
PLATAFORMA_API void consola_pon_reloj(i64 (*reloj)(void));

/* ==== Units (cnv_, convers_, ravoconf_): tolvano_unidades.cpp ====
 * Values are kept in an internal unit and shown in the external unit of the
 * installation's unit system: 1 and 2 metric, 3 imperial. Codes:
 *   13  length, internal metre; external centimetre "cm" (1, 2), inch "in" (3)
 *   18  length, internal metre; external metre "m" (1, 2), foot "ft" (3)
 *   82  force, internal kilonewton; external "kN" (1, 2), kip "kip" (3)
 *   145 no unit: values pass unchanged, the unit text is empty.
 * Another code is reported ("cnv_es_codigo_conocido(codigo)") and treated as 145. */

#define CNV_SIN_UNIDAD 145u

/* The unit system: the one set by ravoconf_pon_sistema_unidades, else the
 * number in the environment variable "TOLVANO2_SISTEMA_UNIDADES" (read on
 * every call; missing or not 1..3: 1). */
PLATAFORMA_API u16 ravoconf_Internacional_sistema_unidades(void);
/* For tests: fixes the answer (passed on unchecked, so callers can meet a
 * value outside 1..3); 0 forgets it. */
PLATAFORMA_API void ravoconf_pon_sistema_unidades(u16 sistema);
/* Converts a value: sentido 0 from the external unit to the internal one, 1 back. */
PLATAFORMA_API double cnv_convierte(double valor, u32 codigo, u16 sentido);
/* lent: the text of the external unit of the code in the current system (u"" for 145). */
PLATAFORMA_API const char16_t* cnv_strextunids(u32 codigo);
/* CIERTO when the external unit of the code is a length of the imperial system. */
PLATAFORMA_API bool_t convers_es_longitud_en_sistema_imperial(u32 codigo);
/* new: the value with exactly `decimales` decimals (at most 15), point as
 * separator whatever the locale, "-" only before a non-zero text. */
PLATAFORMA_API char16_t* convers_texto_n_decimales_u(double valor, u32 decimales);

RV_EXTERN_C_END

#endif /* TOLVANO_H */
