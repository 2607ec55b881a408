// Internal interface of the formula typesetter, reached by its tests.
#ifndef MATHEQ_INT_H
#define MATHEQ_INT_H

#include "listvec.h"
#include "ravotipos.h"

enum {
    i_SUMA_RESTA = 0,
    i_OPERADOR = 1,
    i_INDICE = 2,
    i_FACTOR_BINARIO = 3,
    i_FRACCION = 4,
    i_ITERADOR = 5,
    i_DESDE = 6,
    i_HASTA = 7,
    i_ABRE_EXPRESION = 8,
    i_ABRE_EXPRESION_GRANDE = 9,
    i_CIERRA_EXPRESION = 10,
    i_CIERRA_EXPRESION_GRANDE = 11,
    i_FUNCION = 12,
    i_FUNCION_BINARIA = 13,
    i_VARIABLE = 14,
    i_ATOMO = 15,
    i_NO_TERMINAL = 16,
    i_PRODUCTO_SIN_SIMBOLO = 17,
    i_SIN_TOKEN = 18,
    i_FIN_TEXTO = 19
};

#pragma pack(push, 1)
struct i_token_lexico_t {
    const char* texto;
    u32 token;
    u16 car_unicode;
};
static_assert(sizeof(i_token_lexico_t) == 14, "keyword row");
#pragma pack(pop)

// Boxes and nodes live only during one call and are never stored: not packed,
// so the passes can hand out their members' addresses.

struct i_bloque_t {
    double x, y;
    double escala_x, escala_y;
    u32 xSize, ySize;
    u32 yParteSuperior, yParteInferior;
};

struct i_nodo_t {
    u32 token;
    char* texto;
    i_bloque_t* bloque;
    i_bloque_t* bloque_nodo_mas_hijos;
    i_nodo_t* izq;
    i_nodo_t* centro;
    i_nodo_t* der;
};

constexpr u32 i_NUM_LEXICO = 88;
extern const i_token_lexico_t i_LEXICO[i_NUM_LEXICO];

// new copy without tabs, carriage returns and line feeds (free with ravostr_destruye).
char* matheq_prepara(const char* formula);
// CIERTO with the tree in *nodo_inicial; FALSO with a new message in *error_opc.
bool_t matheq_parse(const char* texto, i_nodo_t** nodo_inicial, char** error_opc);
void matheq_destruye_arbol(i_nodo_t** nodo);
void matheq_vuelca_arbol(const i_nodo_t* nodo, u32 nivel, CADENA lineas);

// Drawing passes, for tests of the boxes.
struct datgraf_t;
struct font_t;
struct i_render_t {
    datgraf_t* datgraf;
    font_t* font_formula;
    font_t* font_simbolos;
    u32 y_raya_raiz;
    double escala_indice;
};
void matheq_calcula_bloques(i_nodo_t* nodo, i_render_t* render, u32 nivel);
void matheq_dibuja_nodo(const i_nodo_t* nodo, i_render_t* render, u32 nivel);

#endif
