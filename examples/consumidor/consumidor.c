/* A plain C11 program using the library as an application does, through the
 * installed headers (<tolvano2/...>) and the two shared objects:
 *
 *   - the polygons of DATA/recintos/recintos.txt, their signed area and centroid;
 *   - a listing with a title and a table, written to OUT/listado_tabla.txt;
 *   - the due date three months after 31 January 2024 (a shorter month);
 *   - an amount in words;
 *   - a DXF drawing of the polygons, OUT/PL0001.DXF.
 *
 * usage: consumidor DATA OUT */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <tolvano2/formlist.h>
#include <tolvano2/listas.h>
#include <tolvano2/listvec.h>
#include <tolvano2/moneda.h>
#include <tolvano2/ravodxf.h>
#include <tolvano2/ravofile.h>
#include <tolvano2/ravostr.h>
#include <tolvano2/recintos.h>
#include <tolvano2/rkfecha.h>
#include <tolvano2/tolvano.h>
#include <tolvano2/wideconv.h>

#define MAX_RECINTOS 16

/* One polygon per line: a name, then "x y" pairs; '#' starts a comment line. */
static u32 lee_recintos(const char* ruta, lista_t** recintos, char nombres[][32])
{
    FILE* f = fopen(ruta, "r");
    if (f == NULL) {
        fprintf(stderr, "cannot open %s\n", ruta);
        return 0;
    }
    char linea[4096];
    u32 n = 0;
    while (n < MAX_RECINTOS && fgets(linea, sizeof linea, f) != NULL) {
        if (linea[0] == '#' || linea[0] == '\n' || linea[0] == '\r')
            continue;
        int usados = 0;
        if (sscanf(linea, "%31s%n", nombres[n], &usados) != 1)
            continue;
        ArrayPunto2D vertices = arr_CreaPunto2D(0);
        const char* p = linea + usados;
        double x, y;
        while (sscanf(p, "%lf %lf%n", &x, &y, &usados) == 2) {
            arr_AppendPunto2D(vertices, x, y);
            p += usados;
        }
        recintos[n++] = recintos_array_punto2D_a_recinto(vertices);
        arr_DestruyePunto2D(&vertices);
    }
    fclose(f);
    return n;
}

static void anade(CADENA marcado, const char* const* cadenas, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        arr_AppendCADENA(marcado, cadenas[i]);
}

/* A title, then a table of one header row and a row per polygon, boxed. */
static int escribe_listado(const char* ruta, lista_t* const* recintos, char nombres[][32], u32 n)
{
    static const char* const titulo[] = {"\x1b" "CL", "POLYGONS", "\x1b" "FL", ""};
    CADENA marcado = arr_CreaCADENA(0);
    anade(marcado, titulo, sizeof titulo / sizeof titulo[0]);

    char filas[16];
    snprintf(filas, sizeof filas, "%u", (unsigned)n);
    /* ESC C T, the table's justification, then the header, data and trailing
     * rows and the header, data and trailing columns. */
    const char* const cabecera[] = {"\x1b" "CT", "C", "1", filas, "0", "1", "2", "0",
                                    "T", "I", "0", "0", "0", "Polygon",
                                    "T", "C", "0", "1", "0", "Area",
                                    "T", "C", "0", "2", "0", "Vertices"};
    anade(marcado, cabecera, sizeof cabecera / sizeof cabecera[0]);
    for (u32 i = 0; i < n; ++i) {
        char fila[16], area[32], vertices[16];
        snprintf(fila, sizeof fila, "%u", (unsigned)(i + 1));
        snprintf(area, sizeof area, "%.2f", r_area_y_centrog(recintos[i], NULL));
        snprintf(vertices, sizeof vertices, "%u", (unsigned)l_longitud(recintos[i]));
        const char* const celdas[] = {"T", "I", fila, "0", "0", nombres[i],
                                      "N", "P", fila, "1", "0", area,
                                      "N", "D", fila, "2", "0", vertices};
        anade(marcado, celdas, sizeof celdas / sizeof celdas[0]);
    }
    static const char* const fin[] = {"C", "0", "F", "0", "\x1b" "FT"};
    anade(marcado, fin, sizeof fin / sizeof fin[0]);

    CADENA lineas = arr_CreaCADENA(0);
    formlist_FormateaTexto(marcado, lineas, FORMLIST_SIN_PAGINAR, 60, FORMLIST_OEM, NULL, NULL);
    int correcto = 0;
    FILE* f = fopen(ruta, "wb");
    if (f != NULL) {
        for (u32 i = 0; i < arr_NumElemsCADENA(lineas); ++i)
            fprintf(f, "%s\r\n", arr_GetCADENA(lineas, i));
        correcto = fclose(f) == 0;
    }
    printf("listing: %u lines (OEM code page 850) in %s\n", (unsigned)arr_NumElemsCADENA(lineas), ruta);
    arr_DestruyeCADENA(&lineas);
    arr_DestruyeCADENA(&marcado);
    return correcto;
}

static void dibuja_dxf(const char* directorio, lista_t* const* recintos, char nombres[][32], u32 n)
{
    char16_t* dir = unicode_convierte_ANSI_a_UNICODE(directorio);
    fichconf_pon_directorio_cad(dir);
    widestr_nousar_destruye(&dir, "consumidor", __LINE__);

    rdxf_abre(u"PL", 1);
    rdxf_abre_tabla_capas(2);
    rdxf_capa("CONTORNOS", 1);
    rdxf_capa("NOMBRES", 3);
    rdxf_cierra_tabla_capas();
    for (u32 i = 0; i < n; ++i) {
        ArrayPunto2D v = recintos_recinto_a_array_punto2D(recintos[i]);
        const u32 nv = arr_NumElemsPunto2D(v);
        for (u32 k = 0; k < nv; ++k) {
            double x1, y1, x2, y2;
            arr_GetPunto2D(v, k, &x1, &y1);
            arr_GetPunto2D(v, (k + 1) % nv, &x2, &y2);
            rdxf_linea_corta("CONTORNOS", x1, y1, x2, y2);
        }
        punto_t* c = creapunto(0, 0);
        r_area_y_centrog(recintos[i], c);
        rdxf_texto("NOMBRES", p_x(c), p_y(c), 0.5, 0, nombres[i]);
        p_libera(&c);
        arr_DestruyePunto2D(&v);
    }
    rdxf_cierra();
    printf("drawing: %s/PL0001.DXF\n", directorio);
}

int main(int argc, char** argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: %s DATA OUT\n", argv[0]);
        return 2;
    }
    char ruta[4096];
    snprintf(ruta, sizeof ruta, "%s/recintos/recintos.txt", argv[1]);
    lista_t* recintos[MAX_RECINTOS];
    char nombres[MAX_RECINTOS][32];
    const u32 n = lee_recintos(ruta, recintos, nombres);
    if (n == 0)
        return 1;

    for (u32 i = 0; i < n; ++i) {
        punto_t* c = creapunto(0, 0);
        const double area = r_area_y_centrog(recintos[i], c);
        printf("%-12s area %10.4f (%s)  centroid (%.4f, %.4f)\n", nombres[i], area,
               r_interior(recintos[i]) ? "clockwise" : "counter-clockwise", p_x(c), p_y(c));
        p_libera(&c);
    }

    snprintf(ruta, sizeof ruta, "%s/listado_tabla.txt", argv[2]);
    int resultado = escribe_listado(ruta, recintos, nombres, n) ? 0 : 1;

    rkfecha_t* emision = rkfecha_crea(31, ENERO, 2024);
    rkfecha_t* vencimiento = rkfecha_fecha_mas_meses_para_vencimiento(emision, 3);
    char* texto = rkfecha_dame_texto_de_fecha_dd_mm_aaaa(vencimiento);
    printf("due date three months after 31/01/2024: %s\n", texto);
    ravostr_destruye(&texto);
    rkfecha_destruye(&vencimiento);
    rkfecha_destruye(&emision);

    /* The text is in the ANSI code page (1252): converted for the terminal. */
    char* letra = moneda_texto_de_cantidad_en_letra(1234.5);
    char16_t* u16 = wideconv_a_utf16(wideconv_pagina_ansi(), letra);
    char* utf8 = wideconv_de_utf16(WIDECONV_CP_UTF8, u16);
    printf("1234.50 in words: %s\n", utf8);
    ravostr_destruye(&utf8);
    widestr_nousar_destruye(&u16, "consumidor", __LINE__);
    ravostr_destruye(&letra);

    dibuja_dxf(argv[2], recintos, nombres, n);
    for (u32 i = 0; i < n; ++i)
        r_destruir(&recintos[i]);
    return resultado;
}
