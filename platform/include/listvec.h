/* Array layer: growable 0-based arrays behind opaque handles, one family per
 * element kind.
 *
 * Rules common to every family:
 * - Crea(n) gives a new array of n elements (0 = empty): NULL strings and
 *   pointers, zero values. Destruye(&array) frees it (and the strings it owns)
 *   and sets the caller's pointer to NULL; a pointer to NULL does nothing.
 * - Every index is checked: an index out of range is reported (condition
 *   "indice < num_elems", or "indice <= num_elems" for Insertar) and nothing
 *   outside the array is read or written; Get then gives a neutral value
 *   (NULL, 0, FALSO, points 0). A NULL array is reported ("(array) != NULL")
 *   with the same neutral result, except NumElems, which gives 0 silently
 *   (callers count optional arrays).
 * - Insertar(i) inserts before i; i = count appends. Borrar(i) removes and
 *   moves later ones down. Append is amortised O(1).
 * - Strings (CADENA, CADENA_u) are owned by the array: Set/Append/Insertar
 *   store a copy; the Original forms take the caller's string itself through
 *   the address of its pointer and set that pointer to NULL; Get lends (valid
 *   until the element changes); GetCopia gives a new copy, freed with
 *   ravostr_destruye / widestr_nousar_destruye. A NULL string is a valid
 *   element.
 * - Pointers (PunteroConTipo) are never owned: Set/Append/Insertar store the
 *   pointer, Borrar forgets it (the caller destroys a replaced or removed
 *   element first); only the EstructurasConTipo forms call a destructor.
 * - Counts are 32-bit: an array never holds more than 4294967294 elements
 *   ("num_elems < ULONG_MAX"), so RV_ULONG_MAX stays free to mean no index. */
#ifndef LISTVEC_H
#define LISTVEC_H

#include "ravotipos.h"

RV_EXTERN_C_BEGIN

typedef struct ArrCADENA* CADENA;          /* owned 8-bit strings */
typedef struct ArrCADENA_u* CADENA_u;      /* owned UTF-16 strings */
typedef struct ArrPunteros* PunteroConTipo; /* untyped pointers, not owned */
typedef struct ArrBOOL* ArrayBOOL;         /* u16 booleans */
typedef struct ArrChar* ArrayChar;         /* 8-bit characters */
typedef struct ArrULong* ArrayULong;       /* u32 values */
typedef struct ArrDouble* ArrayDouble;     /* doubles */
typedef struct ArrBIT* ArrayBIT;           /* bits, read and written as u16 0 or 1 */
typedef struct ArrPunto2D* ArrayPunto2D;   /* (x, y) doubles by value */
typedef struct ArrPunto3D* ArrayPunto3D;   /* (x, y, z) doubles by value */

/* Element callbacks. A destructor receives the address of the element pointer
 * (it frees and may clear it); `arr_DestruyeCADENA` and the like serve as
 * destructors through a cast to arr_destructor_t. */
typedef void (*arr_destructor_t)(void** elemento);
/* Non-zero when the element matches the key. */
typedef bool_t (*arr_comparador_t)(const void* elemento, const void* clave);
/* new copy of an element. */
typedef void* (*arr_copiador_t)(const void* elemento);
/* Visits one string slot: may read it, or free it and store another in it. */
typedef void (*arr_visitante_cadena_t)(char** casilla, void* dato);
/* CIERTO when two points are to be taken as equal. */
typedef bool_t (*arr_iguales_punto2D_t)(double x1, double y1, double x2, double y2);

/* ---- CADENA: owned 8-bit strings ---- */

/* new: n NULL strings. */
PLATAFORMA_API CADENA arr_CreaCADENA(u32 n);
/* Frees every string and the array; *array becomes NULL. Also a destructor
 * for pointer arrays of CADENA ((arr_destructor_t)arr_DestruyeCADENA). */
PLATAFORMA_API void arr_DestruyeCADENA(CADENA* array);
/* Count; 0 for NULL. */
PLATAFORMA_API u32 arr_NumElemsCADENA(CADENA array);
/* lent: the string at i (NULL when out of range). */
PLATAFORMA_API const char* arr_GetCADENA(CADENA array, u32 i);
/* new: copy of the string at i (NULL when out of range or NULL). */
PLATAFORMA_API char* arr_GetCopiaCADENA(CADENA array, u32 i);
/* Replaces the string at i with a copy of s (the old one is freed). */
PLATAFORMA_API void arr_SetCADENA(CADENA array, u32 i, const char* s);
/* Replaces the string at i with *s itself; *s becomes NULL. Out of range: the
 * string stays with the caller. */
PLATAFORMA_API void arr_SetOriginalCADENA(CADENA array, u32 i, char** s);
/* Appends a copy of s. */
PLATAFORMA_API void arr_AppendCADENA(CADENA array, const char* s);
/* Appends *s itself; *s becomes NULL. */
PLATAFORMA_API void arr_AppendOriginalCADENA(CADENA array, char** s);
/* Inserts a copy of s before i (i = count appends). */
PLATAFORMA_API void arr_InsertarCADENA(CADENA array, u32 i, const char* s);
/* Inserts *s itself before i; *s becomes NULL. */
PLATAFORMA_API void arr_InsertarOriginalCADENA(CADENA array, u32 i, char** s);
/* Removes and frees the string at i. */
PLATAFORMA_API void arr_BorrarCADENA(CADENA array, u32 i);
/* Keeps the first n strings, freeing the rest (n above the count: reported,
 * "n <= num_elems"). */
PLATAFORMA_API void arr_ReduceTamanyoCADENA(CADENA array, u32 n);
/* Appends copies of the strings of origen (origen may be destino). */
PLATAFORMA_API void arr_ConcatenaCADENA(CADENA destino, CADENA origen);
/* new: deep copy (NULL for NULL, reported). */
PLATAFORMA_API CADENA arr_CopiaCADENA(CADENA array);
/* CIERTO when both hold the same strings in the same order (with case). */
PLATAFORMA_API bool_t arr_SonIgualesCADENA(CADENA a, CADENA b);
/* Calls visitante(&slot, dato) on every slot in index order; the tag and line
 * are the caller's and mark its reports. Reach it through RecorreCADENA. */
PLATAFORMA_API void nousar_RecorreCADENA(CADENA array, arr_visitante_cadena_t visitante, void* dato,
                                         const char* etiqueta, int linea);
#define RecorreCADENA(array, visitante, dato) \
    nousar_RecorreCADENA((array), (visitante), (dato), ETIQUETA_MODULO, __LINE__)

/* ---- CADENA_u: owned UTF-16 strings (same rules as CADENA) ---- */

PLATAFORMA_API CADENA_u arr_CreaCADENA_u(u32 n);
PLATAFORMA_API void arr_DestruyeCADENA_u(CADENA_u* array);
PLATAFORMA_API u32 arr_NumElemsCADENA_u(CADENA_u array);
/* lent. */
PLATAFORMA_API const char16_t* arr_GetCADENA_u(CADENA_u array, u32 i);
/* new (free with widestr_nousar_destruye). */
PLATAFORMA_API char16_t* arr_GetCopiaCADENA_u(CADENA_u array, u32 i);
PLATAFORMA_API void arr_SetCADENA_u(CADENA_u array, u32 i, const char16_t* s);
PLATAFORMA_API void arr_SetOriginalCADENA_u(CADENA_u array, u32 i, char16_t** s);
PLATAFORMA_API void arr_AppendCADENA_u(CADENA_u array, const char16_t* s);
PLATAFORMA_API void arr_AppendOriginalCADENA_u(CADENA_u array, char16_t** s);
PLATAFORMA_API void arr_InsertarCADENA_u(CADENA_u array, u32 i, const char16_t* s);
PLATAFORMA_API void arr_InsertarOriginalCADENA_u(CADENA_u array, u32 i, char16_t** s);
PLATAFORMA_API void arr_BorrarCADENA_u(CADENA_u array, u32 i);
PLATAFORMA_API void arr_ReduceTamanyoCADENA_u(CADENA_u array, u32 n);
PLATAFORMA_API void arr_ConcatenaCADENA_u(CADENA_u destino, CADENA_u origen);
PLATAFORMA_API CADENA_u arr_CopiaCADENA_u(CADENA_u array);
PLATAFORMA_API bool_t arr_SonIgualesCADENA_u(CADENA_u a, CADENA_u b);
/* CIERTO when a string equal to texto ignoring case (as
 * widestr_nousar_cadenas_iguales_may_o_min folds it) is there; the first such
 * index goes to indice_opc (RV_ULONG_MAX when none). */
PLATAFORMA_API bool_t arr_ExisteMayMinCADENA_u(CADENA_u array, const char16_t* texto, u32* indice_opc);

/* ---- PunteroConTipo: untyped pointers, never owned ---- */

/* new: n NULL slots. */
PLATAFORMA_API PunteroConTipo arr_CreaPunteroConTipo(u32 n);
/* Count; 0 for NULL. */
PLATAFORMA_API u32 arr_NumElemsPuntero(PunteroConTipo array);
/* The count, naming the element type for the reader (no check is made). */
#define arr_NumElemsPunteroST(array, tipo) arr_NumElemsPuntero(array)
/* lent: the pointer at i (NULL when out of range). */
PLATAFORMA_API void* arr_GetPunteroConTipo(PunteroConTipo array, u32 i);
#define arr_GetPunteroST(array, i, tipo) ((tipo*)arr_GetPunteroConTipo((array), (i)))
/* Stores p at i; the replaced pointer is the caller's to destroy first. */
PLATAFORMA_API void arr_SetPunteroConTipo(PunteroConTipo array, u32 i, void* p);
PLATAFORMA_API void arr_AppendPunteroConTipo(PunteroConTipo array, void* p);
PLATAFORMA_API void arr_InsertarPunteroConTipo(PunteroConTipo array, u32 i, void* p);
/* Removes the slot at i; the element itself is not destroyed. */
PLATAFORMA_API void arr_BorrarPunteroConTipo(PunteroConTipo array, u32 i);
/* Keeps the first n slots, calling destructor_opc on each non-NULL element
 * removed ("n <= num_elems" when n is above the count). */
PLATAFORMA_API void arr_ReduceTamanyoEstructurasConTipo(PunteroConTipo array, u32 n,
                                                        arr_destructor_t destructor_opc);
/* Grows to n slots, the new ones NULL ("n >= num_elems" when n is below the count). */
PLATAFORMA_API void arr_AumentaTamanyoEstructurasConTipo(PunteroConTipo array, u32 n);
/* Calls destructor_opc once on the address of every non-NULL element (none
 * when NULL), then frees the array; *array becomes NULL. */
PLATAFORMA_API void arr_DestruyeEstructurasConTipo(PunteroConTipo* array, arr_destructor_t destructor_opc);
/* Index of the first element for which comparador(element, clave) is
 * non-zero, else RV_ULONG_MAX. NULL slots never match (the comparator is not
 * called on them). */
PLATAFORMA_API u32 arr_BuscarEstructuraConTipo(PunteroConTipo array, const void* clave,
                                               arr_comparador_t comparador);
/* CIERTO and that index in indice_opc (RV_ULONG_MAX when none). */
PLATAFORMA_API bool_t arr_ExisteEstructuraConTipo(PunteroConTipo array, const void* clave,
                                                  arr_comparador_t comparador, u32* indice_opc);
/* Index of the first slot holding p, else RV_ULONG_MAX. */
PLATAFORMA_API u32 arr_BuscarPunteroConTipo(PunteroConTipo array, const void* p);
/* new: array of copiador(element) of every element (NULL slots stay NULL). */
PLATAFORMA_API PunteroConTipo arr_CopiaEstructurasConTipo(PunteroConTipo array, arr_copiador_t copiador);

/* ---- Value families: BOOL, Char, ULong, Double, BIT ----
 * Inicializa sets every element to v; Copia gives a new copy; SonIguales is
 * CIERTO when both hold the same values in the same order. */

PLATAFORMA_API ArrayBOOL arr_CreaBOOL(u32 n);
PLATAFORMA_API void arr_DestruyeBOOL(ArrayBOOL* array);
PLATAFORMA_API u32 arr_NumElemsBOOL(ArrayBOOL array);
PLATAFORMA_API bool_t arr_GetBOOL(ArrayBOOL array, u32 i);
PLATAFORMA_API void arr_SetBOOL(ArrayBOOL array, u32 i, bool_t v);
PLATAFORMA_API void arr_AppendBOOL(ArrayBOOL array, bool_t v);
PLATAFORMA_API void arr_InsertarBOOL(ArrayBOOL array, u32 i, bool_t v);
PLATAFORMA_API void arr_BorrarBOOL(ArrayBOOL array, u32 i);
PLATAFORMA_API void arr_ReduceTamanyoBOOL(ArrayBOOL array, u32 n);
PLATAFORMA_API void arr_ConcatenaBOOL(ArrayBOOL destino, ArrayBOOL origen);
PLATAFORMA_API ArrayBOOL arr_CopiaBOOL(ArrayBOOL array);
PLATAFORMA_API void arr_InicializaBOOL(ArrayBOOL array, bool_t v);
PLATAFORMA_API bool_t arr_SonIgualesBOOL(ArrayBOOL a, ArrayBOOL b);

PLATAFORMA_API ArrayChar arr_CreaChar(u32 n);
PLATAFORMA_API void arr_DestruyeChar(ArrayChar* array);
PLATAFORMA_API u32 arr_NumElemsChar(ArrayChar array);
PLATAFORMA_API char arr_GetChar(ArrayChar array, u32 i);
PLATAFORMA_API void arr_SetChar(ArrayChar array, u32 i, char v);
PLATAFORMA_API void arr_AppendChar(ArrayChar array, char v);
PLATAFORMA_API void arr_InsertarChar(ArrayChar array, u32 i, char v);
PLATAFORMA_API void arr_BorrarChar(ArrayChar array, u32 i);
PLATAFORMA_API void arr_ReduceTamanyoChar(ArrayChar array, u32 n);
PLATAFORMA_API void arr_ConcatenaChar(ArrayChar destino, ArrayChar origen);
PLATAFORMA_API ArrayChar arr_CopiaChar(ArrayChar array);
PLATAFORMA_API void arr_InicializaChar(ArrayChar array, char v);
PLATAFORMA_API bool_t arr_SonIgualesChar(ArrayChar a, ArrayChar b);

PLATAFORMA_API ArrayULong arr_CreaULong(u32 n);
PLATAFORMA_API void arr_DestruyeULong(ArrayULong* array);
PLATAFORMA_API u32 arr_NumElemsULong(ArrayULong array);
PLATAFORMA_API u32 arr_GetULong(ArrayULong array, u32 i);
PLATAFORMA_API void arr_SetULong(ArrayULong array, u32 i, u32 v);
PLATAFORMA_API void arr_AppendULong(ArrayULong array, u32 v);
PLATAFORMA_API void arr_InsertarULong(ArrayULong array, u32 i, u32 v);
PLATAFORMA_API void arr_BorrarULong(ArrayULong array, u32 i);
PLATAFORMA_API void arr_ReduceTamanyoULong(ArrayULong array, u32 n);
PLATAFORMA_API void arr_ConcatenaULong(ArrayULong destino, ArrayULong origen);
PLATAFORMA_API ArrayULong arr_CopiaULong(ArrayULong array);
PLATAFORMA_API void arr_InicializaULong(ArrayULong array, u32 v);
PLATAFORMA_API bool_t arr_SonIgualesULong(ArrayULong a, ArrayULong b);
/* Sum of the values; a sum beyond 32 bits is reported ("sumatorio <= ULONG_MAX")
 * and gives RV_ULONG_MAX. */
PLATAFORMA_API u32 arr_SumatorioULong(ArrayULong array);
/* new: copy of an option (same as arr_CopiaULong). */
PLATAFORMA_API ArrayULong arulong_copia(ArrayULong array);
/* Appends the values of origen to destino (same as arr_ConcatenaULong). */
PLATAFORMA_API void arulong_concatena(ArrayULong destino, ArrayULong origen);

PLATAFORMA_API ArrayDouble arr_CreaDouble(u32 n);
PLATAFORMA_API void arr_DestruyeDouble(ArrayDouble* array);
PLATAFORMA_API u32 arr_NumElemsDouble(ArrayDouble array);
PLATAFORMA_API double arr_GetDouble(ArrayDouble array, u32 i);
PLATAFORMA_API void arr_SetDouble(ArrayDouble array, u32 i, double v);
PLATAFORMA_API void arr_AppendDouble(ArrayDouble array, double v);
PLATAFORMA_API void arr_InsertarDouble(ArrayDouble array, u32 i, double v);
PLATAFORMA_API void arr_BorrarDouble(ArrayDouble array, u32 i);
PLATAFORMA_API void arr_ReduceTamanyoDouble(ArrayDouble array, u32 n);
PLATAFORMA_API void arr_ConcatenaDouble(ArrayDouble destino, ArrayDouble origen);
PLATAFORMA_API ArrayDouble arr_CopiaDouble(ArrayDouble array);
PLATAFORMA_API void arr_InicializaDouble(ArrayDouble array, double v);
/* Exact equality (a NaN equals nothing). */
PLATAFORMA_API bool_t arr_SonIgualesDouble(ArrayDouble a, ArrayDouble b);
/* CIERTO when both have the same count and every pair differs by at most
 * tolerancia (a NaN equals nothing). */
PLATAFORMA_API bool_t arr_SonIgualesDoubleConTolerancia(ArrayDouble a, ArrayDouble b, double tolerancia);

/* Bits are stored packed; any non-zero value sets a bit, Get gives 0 or 1. */
PLATAFORMA_API ArrayBIT arr_CreaBIT(u32 n);
PLATAFORMA_API void arr_DestruyeBIT(ArrayBIT* array);
PLATAFORMA_API u32 arr_NumElemsBIT(ArrayBIT array);
PLATAFORMA_API u16 arr_GetBIT(ArrayBIT array, u32 i);
PLATAFORMA_API void arr_SetBIT(ArrayBIT array, u32 i, u16 v);
PLATAFORMA_API void arr_AppendBIT(ArrayBIT array, u16 v);
PLATAFORMA_API void arr_InsertarBIT(ArrayBIT array, u32 i, u16 v);
PLATAFORMA_API void arr_BorrarBIT(ArrayBIT array, u32 i);
PLATAFORMA_API void arr_ReduceTamanyoBIT(ArrayBIT array, u32 n);
PLATAFORMA_API void arr_ConcatenaBIT(ArrayBIT destino, ArrayBIT origen);
PLATAFORMA_API ArrayBIT arr_CopiaBIT(ArrayBIT array);
PLATAFORMA_API void arr_InicializaBIT(ArrayBIT array, u16 v);
PLATAFORMA_API bool_t arr_SonIgualesBIT(ArrayBIT a, ArrayBIT b);

/* ---- Punto2D and Punto3D: points by value ----
 * Get writes the coordinates through the pointers (0 when out of range; a
 * NULL output is reported, "(x) != NULL"). */

PLATAFORMA_API ArrayPunto2D arr_CreaPunto2D(u32 n);
PLATAFORMA_API void arr_DestruyePunto2D(ArrayPunto2D* array);
PLATAFORMA_API u32 arr_NumElemsPunto2D(ArrayPunto2D array);
PLATAFORMA_API void arr_GetPunto2D(ArrayPunto2D array, u32 i, double* x, double* y);
PLATAFORMA_API void arr_SetPunto2D(ArrayPunto2D array, u32 i, double x, double y);
PLATAFORMA_API void arr_AppendPunto2D(ArrayPunto2D array, double x, double y);
PLATAFORMA_API void arr_InsertarPunto2D(ArrayPunto2D array, u32 i, double x, double y);
PLATAFORMA_API void arr_BorrarPunto2D(ArrayPunto2D array, u32 i);
PLATAFORMA_API void arr_ReduceTamanyoPunto2D(ArrayPunto2D array, u32 n);
PLATAFORMA_API void arr_ConcatenaPunto2D(ArrayPunto2D destino, ArrayPunto2D origen);
PLATAFORMA_API ArrayPunto2D arr_CopiaPunto2D(ArrayPunto2D array);
/* CIERTO when son_iguales(element, (x, y)) holds for some element; the first
 * such index goes to indice_opc (RV_ULONG_MAX when none). */
PLATAFORMA_API bool_t arr_ExistePunto2D(ArrayPunto2D array, double x, double y, arr_iguales_punto2D_t son_iguales,
                                        u32* indice_opc);

PLATAFORMA_API ArrayPunto3D arr_CreaPunto3D(u32 n);
PLATAFORMA_API void arr_DestruyePunto3D(ArrayPunto3D* array);
PLATAFORMA_API u32 arr_NumElemsPunto3D(ArrayPunto3D array);
PLATAFORMA_API void arr_GetPunto3D(ArrayPunto3D array, u32 i, double* x, double* y, double* z);
PLATAFORMA_API void arr_SetPunto3D(ArrayPunto3D array, u32 i, double x, double y, double z);
PLATAFORMA_API void arr_AppendPunto3D(ArrayPunto3D array, double x, double y, double z);
PLATAFORMA_API void arr_InsertarPunto3D(ArrayPunto3D array, u32 i, double x, double y, double z);
PLATAFORMA_API void arr_BorrarPunto3D(ArrayPunto3D array, u32 i);
PLATAFORMA_API void arr_ReduceTamanyoPunto3D(ArrayPunto3D array, u32 n);
PLATAFORMA_API void arr_ConcatenaPunto3D(ArrayPunto3D destino, ArrayPunto3D origen);
PLATAFORMA_API ArrayPunto3D arr_CopiaPunto3D(ArrayPunto3D array);

RV_EXTERN_C_END

#endif /* LISTVEC_H */
