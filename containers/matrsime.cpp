/*
 * Keeps a symmetric boolean matrix as one bit array holding just the cells above the diagonal; the
 * diagonal is not stored and reads as true. A new matrix has no cells: it takes its size from
 * matrsime_cargar or from matrsime_hacer_copia. Reads and writes of a cell go through i_indice,
 * which maps (i, j) and (j, i) to the same bit, while comparison walks the bits directly. The text
 * form written by matrsime_grabar starts with the dimension, which matrsime_cargar does not read
 * but takes as a parameter.
 */
#include "matrsime.h"

#include "ravomem.h"
#include "ravotxt.h"
#include "rvassert.h"

#define ETIQUETA_MODULO "matrsime.c (TOLVANO2.DLL)"

namespace {

void i_libera_bits(matrsime_t* matr)
{
    // Through a local: the field of a packed record has no address of its own.
    ArrayBIT bits = matr->bits;
    arr_DestruyeBIT(&bits);
    matr->bits = nullptr;
}

// Index of cell (i, j), i != j, in the bit array; 64 bits, as a*n may not fit in 32.
u64 i_indice(u32 n, u32 i, u32 j)
{
    // Ordering the pair first makes the result symmetric. Row a starts after the a shorter rows
    // above it: with n = 4, cell (2, 1) becomes a = 1, b = 2 and gives 4 - 1 + 0 = 3, just after
    // the three bits of row 0.
    const u64 a = i < j ? i : j;
    const u64 b = i < j ? j : i;
    return a * n - a * (a + 1) / 2 + (b - a - 1);
}

void i_redimensiona(matrsime_t* matr, u16 dim)
{
    RV_COMPRUEBA_TEXTO(dim > 0, "dim>0");
    i_libera_bits(matr);
    matr->dimension = dim;
    // Number of cells above the diagonal: 4 gives 6, while 0 and 1 give 0 and leave bits null. The
    // largest u16 dimension gives 2147385345, which fits in the 32-bit field.
    matr->dim_total = static_cast<u32>(static_cast<u64>(dim) * (dim > 0 ? dim - 1u : 0u) / 2);
    if (dim >= 2) {
        RV_COMPRUEBA_TEXTO(matr->dim_total > 0, "matr->dim_total>0");
        ArrayBIT bits = arr_CreaBIT(matr->dim_total);
        arr_InicializaBIT(bits, 0);
        matr->bits = bits;
    }
}

void i_pon(matrsime_t* matr, u32 i, u32 j, bool valor)
{
    if (matr->dimension < 2)
        return;
    // Both checks run before either result is used, so a call with two bad indices reports both.
    const bool i_dentro = RV_COMPRUEBA_TEXTO(i < matr->dimension, "i < matr->dimension");
    const bool j_dentro = RV_COMPRUEBA_TEXTO(j < matr->dimension, "j < matr->dimension");
    if (!i_dentro || !j_dentro || !RV_COMPRUEBA_TEXTO(i != j, "i != j"))
        return;
    arr_SetBIT(matr->bits, static_cast<u32>(i_indice(matr->dimension, i, j)), valor ? 1 : 0);
}

}  // namespace

extern "C" {

matrsime_t* matrsime_crear(void)
{
    return static_cast<matrsime_t*>(ravospy_nousar_calloc(1, sizeof(matrsime_t)));
}

void matrsime_destruir(matrsime_t** matr)
{
    if (!RV_COMPRUEBA_TEXTO(matr != nullptr, "(matr) != NULL"))
        return;
    if (!RV_COMPRUEBA_TEXTO(*matr != nullptr, "(*matr) != NULL"))
        return;
    // The bits go first, because their pointer lives in the block freed next.
    i_libera_bits(*matr);
    ravospy_nousar_free_pp(reinterpret_cast<void**>(matr), sizeof(matrsime_t));
}

u16 matrsime_dimension_matriz(const matrsime_t* matr)
{
    if (!RV_COMPRUEBA_TEXTO(matr != nullptr, "(matr) != NULL"))
        return 0;
    return matr->dimension;
}

bool_t matrsime_sacar(const matrsime_t* matr, u32 i, u32 j)
{
    if (!RV_COMPRUEBA_TEXTO(matr != nullptr, "(matr) != NULL"))
        return FALSO;
    // Tested before the range checks, so equal indices answer true whatever the dimension;
    // i_indice is not defined for them.
    if (i == j)
        return CIERTO;
    const bool i_dentro = RV_COMPRUEBA_TEXTO(i < matr->dimension, "i < matr->dimension");
    const bool j_dentro = RV_COMPRUEBA_TEXTO(j < matr->dimension, "j < matr->dimension");
    if (!i_dentro || !j_dentro)
        return FALSO;
    const u64 result = i_indice(matr->dimension, i, j);
    if (!RV_COMPRUEBA_TEXTO(result < matr->dim_total, "result < matr->dim_total"))
        return FALSO;
    return arr_GetBIT(matr->bits, static_cast<u32>(result)) != 0 ? CIERTO : FALSO;
}

matrsime_t* matrsime_hacer_copia(matrsime_t* destino, const matrsime_t* origen)
{
    const bool hay_origen = RV_COMPRUEBA_TEXTO(origen != nullptr, "(origen) != NULL");
    const bool hay_destino = RV_COMPRUEBA_TEXTO(destino != nullptr, "(destino) != NULL");
    // A copy onto itself would free the bits it is about to copy.
    if (!hay_origen || !hay_destino || destino == origen)
        return destino;
    i_libera_bits(destino);
    destino->bits = origen->bits != nullptr ? arr_CopiaBIT(origen->bits) : nullptr;
    destino->dimension = origen->dimension;
    destino->dim_total = origen->dim_total;
    return destino;
}

bool_t matrsime_compara_con(const matrsime_t* a, const matrsime_t* b)
{
    const bool hay_a = RV_COMPRUEBA_TEXTO(a != nullptr, "(a) != NULL");
    const bool hay_b = RV_COMPRUEBA_TEXTO(b != nullptr, "(b) != NULL");
    if (!hay_a || !hay_b)
        return FALSO;
    if (a->dimension != b->dimension || a->dim_total != b->dim_total)
        return FALSO;
    // Dimensions below 2 have no bit array, and with dim_total 0 this loop never touches the null
    // pointers.
    for (u32 k = 0; k < a->dim_total; ++k)
        if (arr_GetBIT(a->bits, k) != arr_GetBIT(b->bits, k))
            return FALSO;
    return CIERTO;
}

void matrsime_grabar(const matrsime_t* matr, FILE* fichero)
{
    if (!RV_COMPRUEBA_TEXTO(matr != nullptr, "(matr) != NULL"))
        return;
    if (!RV_COMPRUEBA_TEXTO(fichero != nullptr, "(fichero) != NULL"))
        return;
    const u32 n = matr->dimension;
    rtxt_escr_ushrt_y_salta(matr->dimension, fichero);
    // Row i holds n - 1 - i characters, so dimension 4 writes rows of 3, 2 and 1. Writing the
    // bound as i + 1 < n avoids n - 1, which would wrap for an empty matrix.
    for (u32 i = 0; i + 1 < n; ++i) {
        for (u32 j = i + 1; j < n; ++j)
            rtxt_escr_char(matrsime_sacar(matr, i, j) == CIERTO ? '1' : '0', fichero);
        rtxt_escr_fin_linea(fichero);
    }
}

void matrsime_cargar(matrsime_t* matr, u16 dimension, FILE* fichero)
{
    if (!RV_COMPRUEBA_TEXTO(matr != nullptr, "(matr) != NULL"))
        return;
    // Checked before resizing: a file that failed to open must not wipe the matrix.
    if (!RV_COMPRUEBA_TEXTO(fichero != nullptr, "(fichero) != NULL"))
        return;
    i_redimensiona(matr, dimension);
    const u32 n = dimension;
    for (u32 i = 0; i + 1 < n; ++i) {
        bool fila_completa = true;
        for (u32 j = i + 1; j < n; ++j) {
            const char c = rtxt_lee_char(fichero);
            if (c == '\0')
                return;  // the file has ended (reported by the reader); the rest stays false
            // A line end inside the row: the row was short, and the next line is the next row.
            if (c == '\r' || c == '\n') {
                error_interno("fila completa", ETIQUETA_MODULO, __LINE__, 0);
                fila_completa = false;
                // After '\n' the next character already belongs to the next row, so skipping there
                // would lose a row; after '\r' the rest of the line end is still to be passed.
                if (c == '\r')
                    rtxt_salta_linea(fichero);
                break;
            }
            // Only '1' needs a write, since the resize has cleared the bits; other characters
            // leave the cell false.
            if (c == '1')
                i_pon(matr, i, j, true);
        }
        // A full row stops right after its last cell, with its line end still unread.
        if (fila_completa)
            rtxt_salta_linea(fichero);
    }
}

}  // extern "C"
