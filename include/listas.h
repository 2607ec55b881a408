/* Typed lists: doubly linked lists of untyped element pointers that carry the
 * text naming their element type (such as "struct punto_t").
 *
 * Ownership: the header and the nodes belong to the list; the elements never
 * do. An element may stand several times in one list or in several lists; it
 * is released only by the destroy operations given a destructor (each distinct
 * element pointer once) and by r_destruir for points. A position (`nodo_t*`) is
 * lent and stays valid until its node is removed.
 *
 * Type check: when the environment variable "COMPROBAR_TIPO_PUNTERO_LISTA" is
 * present at the first use (read once per process), every operation given a
 * type text compares it, with case, with the list's own and reports
 * "cad_cadenas_iguales(lista->tipo_lista, tipo)" on a mismatch; operations on
 * two lists compare their two type texts. The operation goes on either way.
 *
 * Bad input: a NULL list, position or callback is reported through the
 * assertion layer ("(lista) != NULL", "(pos) != NULL", ...) and the function
 * gives a neutral result (0, NULL, FALSO, nothing changed) without touching
 * anything through the missing pointer. A list whose last node was spoilt from
 * outside is reported when appended to ("(lista->ultimo) != NULL",
 * "lista->ultimo->siguiente == NULL"); nothing it holds is cut off.
 *
 * Saved form (stream and save context alike): the element count as a u16,
 * then each element as the writer writes it; no version byte, no type text.
 * A list of more than 65535 elements is reported ("l_longitud(lista) <=
 * USHRT_MAX") and saved as its first 65535 elements, so the file stays
 * readable. A reader meeting the end of the data before the count stops there
 * and gives the elements read so far. */
#ifndef LISTAS_H
#define LISTAS_H

#include <stdio.h>

#include "listvec.h"
#include "ravotipos.h"
#include "tolvano.h"

RV_EXTERN_C_BEGIN

#pragma pack(push, 1)
typedef struct nodo_t {
    void* dato;                /* the element */
    struct nodo_t* siguiente;  /* NULL at the last node */
    struct nodo_t* anterior;   /* NULL at the first node */
} nodo_t;

typedef struct lista_t {
    u32 longitud;              /* number of nodes */
    nodo_t* primero;           /* NULL when empty */
    nodo_t* ultimo;            /* NULL when empty */
    char* tipo_lista;          /* the list's own copy of the type text */
} lista_t;
#pragma pack(pop)

#ifdef __cplusplus
static_assert(sizeof(nodo_t) == 24, "nodo_t: three packed pointers");
static_assert(sizeof(lista_t) == 28, "lista_t: u32 count and three packed pointers");
#else
_Static_assert(sizeof(nodo_t) == 24, "nodo_t: three packed pointers");
_Static_assert(sizeof(lista_t) == 28, "lista_t: u32 count and three packed pointers");
#endif

/* Callbacks. */
/* Non-zero when the element matches the key. */
typedef bool_t (*l_condicion_t)(const void* elemento, const void* clave);
/* Non-zero when a is greater than or equal to b. */
typedef bool_t (*l_mayor_igual_t)(const void* a, const void* b);
typedef void (*l_tratamiento_t)(void* elemento);
/* new copy of an element. */
typedef void* (*l_copia_dato_t)(const void* elemento);
/* The element module's destroy form: frees *elemento and may clear it. */
typedef void (*l_destructor_t)(void** elemento);
typedef void (*l_escribe_t)(const void* elemento, FILE* fichero);
/* new element read from the stream. */
typedef void* (*l_lee_t)(FILE* fichero);
typedef void (*l_graba_ravosave_t)(const void* elemento, ravosave_t* contexto);
typedef void* (*l_lee_ravosave_t)(ravosave_t* contexto);
typedef void* (*l_lee_ravosave_extra_t)(ravosave_t* contexto, void* extra);

/* ---- Creation and destruction ---- */

/* new empty list holding its own copy of tipo; a NULL tipo is accepted, not
 * reported: a list without type text. Free with l_borra_lista or
 * l_xdestruir_listaConTipo. */
TOLVANO2_API lista_t* crealistaConTipo(const char* tipo);
/* Removes every node (elements untouched), frees the type text and the header;
 * *lista becomes NULL. */
TOLVANO2_API void l_borra_lista(lista_t** lista);
/* As l_borra_lista, calling destructor(&element) once for each distinct
 * non-NULL element pointer when the destructor is not NULL. */
TOLVANO2_API void l_xdestruir_listaConTipo(l_destructor_t destructor_opc, lista_t** lista, const char* tipo);
/* Destroys a list of points and its points (p_libera, "struct punto_t"). */
TOLVANO2_API void r_destruir(lista_t** lista);
/* The same as r_destruir. */
TOLVANO2_API void listas_destruirPuntos(lista_t** lista);

/* ---- Size and positions (positions are lent) ---- */

/* Number of nodes; 0 for NULL. */
TOLVANO2_API u32 l_longitud(const lista_t* lista);
/* CIERTO when empty; a NULL list is reported and counts as empty. */
TOLVANO2_API bool_t l_vacia(const lista_t* lista);
/* First position, NULL when empty. */
TOLVANO2_API nodo_t* l_primero(lista_t* lista);
TOLVANO2_API const nodo_t* l_primero_const(const lista_t* lista);
/* Last position, NULL when empty. */
TOLVANO2_API nodo_t* l_ultimo(lista_t* lista);
/* Next position, NULL after the last. */
TOLVANO2_API nodo_t* l_siguiente(nodo_t* pos, lista_t* lista);
TOLVANO2_API const nodo_t* l_siguiente_const(const nodo_t* pos, const lista_t* lista);
/* Previous position, NULL before the first. */
TOLVANO2_API nodo_t* l_anterior(nodo_t* pos, lista_t* lista);
/* Next position; the first after the last. */
TOLVANO2_API nodo_t* l_siguiente_circular(nodo_t* pos, lista_t* lista);
/* Previous position; the last before the first. */
TOLVANO2_API nodo_t* l_anterior_circular(nodo_t* pos, lista_t* lista);
/* The n-th position counting from 1. n = 0 is reported and gives the first;
 * n beyond the count is reported and gives NULL. */
TOLVANO2_API nodo_t* l_nodo_num(u32 n, lista_t* lista);
TOLVANO2_API const nodo_t* l_nodo_num_const(u32 n, const lista_t* lista);
/* Number of the position counting from 1; a position that is not in the list
 * is reported ("(wnodo) != NULL") and gives the count plus 1. */
TOLVANO2_API u32 l_num_nodo(const nodo_t* pos, const lista_t* lista);
/* CIERTO when the position is a node of the list. */
TOLVANO2_API bool_t l_esta_nodo_en_lista(const nodo_t* pos, const lista_t* lista);

/* ---- Elements (lent: the caller owns them) ---- */

/* The element at the position; NULL position: reported, NULL. */
TOLVANO2_API void* l_obtenerConTipo(const nodo_t* pos, const lista_t* lista, const char* tipo);
TOLVANO2_API const void* l_obtenerConTipo_const(const nodo_t* pos, const lista_t* lista, const char* tipo);
/* First / last element, NULL for an empty list (not reported). */
TOLVANO2_API void* l_cabezaConTipo(const lista_t* lista, const char* tipo);
TOLVANO2_API void* l_colaConTipo(const lista_t* lista, const char* tipo);
/* The element at the n-th position (from 1); as l_nodo_num for a bad n. */
TOLVANO2_API void* l_obtener_elemento_numConTipo(u32 n, lista_t* lista, const char* tipo);
/* Stores dato at the position and returns the position; the element it held
 * is left to the caller. */
TOLVANO2_API nodo_t* l_cambiadatoConTipo(void* dato, nodo_t* pos, lista_t* lista, const char* tipo);
/* First position from the head whose element satisfies condicion(element,
 * clave); NULL when none. */
TOLVANO2_API nodo_t* l_buscarConTipo(l_condicion_t condicion, const void* clave, lista_t* lista,
                                     const char* tipo);
/* CIERTO when the two pointers are the same; either may be NULL (a list may
 * hold NULL elements), not reported. */
TOLVANO2_API bool_t l_condicion_igual(const void* a, const void* b);
/* Number (from 1) of the first node holding exactly dato; an element not held
 * is reported and gives the count plus 1. */
TOLVANO2_API u32 l_num_de_elementoConTipo(const void* dato, const lista_t* lista, const char* tipo);
/* The element of correspondencia at the position (from 1) at which dato first
 * stands in base; both lists must have the same length. An element absent
 * from base is reported and gives the first element of correspondencia. */
TOLVANO2_API void* l_obtener_elemento_de_correspondenciaConTipo(const void* dato, const lista_t* base,
                                                                const lista_t* correspondencia,
                                                                const char* tipo);

/* ---- Insertion (one node each; nothing is copied) ---- */

TOLVANO2_API void l_ins_cabezaConTipo(void* dato, lista_t* lista, const char* tipo);
TOLVANO2_API void l_ins_colaConTipo(void* dato, lista_t* lista, const char* tipo);
/* Appends unless a node already holds exactly dato. */
TOLVANO2_API void l_ins_cola_si_no_estaConTipo(void* dato, lista_t* lista, const char* tipo);
/* New node before the position. A NULL position is reported and the element
 * appended at the tail (on an empty list: the only node). A position seen to
 * belong to another list (an end of it, or any node when this list is empty)
 * is reported ("l_esta_nodo_en_lista(pos, lista)") and nothing is inserted;
 * the same holds after the position below. */
TOLVANO2_API void l_insertaConTipo(void* dato, nodo_t* pos, lista_t* lista, const char* tipo);
/* New node after the position. On an empty list a NULL position makes the only
 * node without a report; on another list it is reported and the element
 * becomes the first. */
TOLVANO2_API void l_inserta_despuesConTipo(void* dato, nodo_t* pos, lista_t* lista, const char* tipo);

/* ---- Removal (the node is freed; its element is not, unless destroyed) ---- */

/* Removes the first / last node; an empty list is reported ("lista->longitud"). */
TOLVANO2_API void l_borra_cabeza(lista_t* lista);
TOLVANO2_API void l_borra_cola(lista_t* lista);
/* Removes the node *pos and sets *pos to NULL. */
TOLVANO2_API void l_borra_nodo(nodo_t** pos, lista_t* lista);
/* Removes the node *pos, sets *pos to NULL and returns its element (lent to
 * the caller, who owns it). */
TOLVANO2_API void* l_dame_y_borra_nodoConTipo(nodo_t** pos, lista_t* lista, const char* tipo);
/* As l_dame_y_borra_nodoConTipo, then destructor(&element) when both are not NULL. */
TOLVANO2_API void l_xdestruir_nodoConTipo(l_destructor_t destructor_opc, nodo_t** pos, lista_t* lista,
                                          const char* tipo);
/* For every element of lista_resta, in order, removes the first node of
 * lista_base holding exactly that element, if any. */
TOLVANO2_API void l_eliminar_elementos(lista_t* lista_base, const lista_t* lista_resta);

/* ---- Whole lists ---- */

/* Appends the elements of subl, in order, at the tail of lista (subl
 * unchanged). A list with itself is reported ("lista != subl") and left as it is. */
TOLVANO2_API void l_anade_lista(lista_t* lista, const lista_t* subl);
/* Moves every node of *subl to the tail of lista, frees the header of *subl
 * and sets *subl to NULL. A list with itself is reported ("lista != *subl")
 * and left whole. */
TOLVANO2_API void l_unir_listas(lista_t* lista, lista_t** subl);
/* Appends each element of *aanadir that l does not hold yet (once), then
 * l_borra_lista(aanadir). A list with itself is reported ("l != *aanadir")
 * and left whole. */
TOLVANO2_API void l_condensar_listas(lista_t* l, lista_t** aanadir);
/* new list of lista1's type holding, in lista1's order and with its
 * repetitions, the elements of lista1 that lista2 holds. */
TOLVANO2_API lista_t* l_interseccion_listas(const lista_t* lista1, const lista_t* lista2);
/* new list of the same type with the same element pointers. */
TOLVANO2_API lista_t* l_copia_lista(const lista_t* lista);
/* new list of type tipo holding copia_dato(element) for each element in order;
 * NULL for a NULL list, not reported. */
TOLVANO2_API lista_t* l_copia_lista_datosConTipo(const lista_t* lista, l_copia_dato_t copia_dato,
                                                 const char* tipo);
/* new list of the same type with the same pointers in reverse order. */
TOLVANO2_API lista_t* l_invertir(const lista_t* lista);
/* new list of type tipo with the same pointers in ascending order by
 * mayor_igual; elements that compare equal end in the reverse of their order
 * in the given list, which is unchanged. O(n log n). */
TOLVANO2_API lista_t* l_ordenar_listaConTipo(l_mayor_igual_t mayor_igual, const lista_t* lista,
                                             const char* tipo);
/* Calls tratamiento(element) for each element from the head / from the tail. */
TOLVANO2_API void l_recorre_dirConTipo(l_tratamiento_t tratamiento, const lista_t* lista, const char* tipo);
TOLVANO2_API void l_recorre_invConTipo(l_tratamiento_t tratamiento, const lista_t* lista, const char* tipo);
/* new list of type tipo with the elements of the array in index order. */
TOLVANO2_API lista_t* l_array_a_listaConTipo(PunteroConTipo array, const char* tipo);
/* new pointer array (free with arr_DestruyeEstructurasConTipo(&a, NULL)) with
 * the elements in list order. */
TOLVANO2_API PunteroConTipo l_lista_a_arrayConTipo(const lista_t* lista);

/* ---- Saving and reading ---- */

/* Writes the stream form of the list (u16 count, then escribir(element, f)). */
TOLVANO2_API void fescr_listaConTipo(l_escribe_t escribir, const lista_t* lista, FILE* fichero,
                                     const char* tipo);
/* new list of type tipo read from the stream form; NULL reader: reported, NULL.
 * Data that ends early is reported and stops the reading; an element the
 * reader made from a cut read is appended as it came, for the caller to free. */
TOLVANO2_API lista_t* flee_listaConTipo(l_lee_t funcion, FILE* fichero, const char* tipo);
/* Writes the save-context form of the list. */
TOLVANO2_API void nousar_grabar_lista_ravosave(const lista_t* lista, ravosave_t* contexto,
                                               l_graba_ravosave_t graba_datos, const char* tipo);
/* new list of type tipo read from the save-context form; data that ends early
 * is handled as by flee_listaConTipo. */
TOLVANO2_API lista_t* nousar_lee_lista(ravosave_t* contexto, l_lee_ravosave_t lee_datos, const char* tipo);
/* As nousar_lee_lista, calling lee_datos(contexto, extra) for each element. */
TOLVANO2_API lista_t* nousar_lee_lista_con_dato_extra(ravosave_t* contexto, l_lee_ravosave_extra_t lee_datos,
                                                      const char* tipo, void* extra);

RV_EXTERN_C_END

#endif /* LISTAS_H */
