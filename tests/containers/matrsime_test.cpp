/*
 * Exercises a symmetric boolean matrix stored as one packed triangle: cell lookup, its text form,
 * copying, comparison and destruction. A Matriz is built from row text, which travels through a
 * temporary file into matrsime_cargar, and is read back cell by cell with celdas() or as text with
 * texto(). A CapturaInformes must exist before the calls whose reports matter; the test then
 * expects it to be empty or looks in it for the text of a failed condition. The wrappers release
 * their file or matrix in their destructors, also when an ASSERT ends a test early.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "captura.h"
#include "matrsime.h"
#include "ravotxt.h"

namespace {

// A scratch file holding the given text, positioned at its start.
struct Fichero {
    // std::tmpfile opens in binary update mode, so the \r\n line ends under test are not
    // translated.
    FILE* f = std::tmpfile();
    explicit Fichero(const std::string& texto = "")
    {
        std::fwrite(texto.data(), 1, texto.size(), f);
        std::rewind(f);
    }
    ~Fichero() { std::fclose(f); }
    Fichero(const Fichero&) = delete;
    Fichero& operator=(const Fichero&) = delete;
    std::string todo()
    {
        std::rewind(f);
        std::string s;
        // c is an int so that the byte 0xFF stays distinct from EOF.
        for (int c; (c = std::fgetc(f)) != EOF;)
            s += static_cast<char>(c);
        return s;
    }
};

// Owns one matrix. Copying is deleted because two wrappers would destroy the same pointer.
struct Matriz {
    matrsime_t* m = matrsime_crear();
    ~Matriz() { matrsime_destruir(&m); }
    Matriz(const Matriz&) = delete;
    Matriz& operator=(const Matriz&) = delete;
    Matriz() = default;
    // Loaded from the rows of its text form (the dimension line left out).
    Matriz(u16 dimension, const std::string& filas)
    {
        Fichero f(filas);
        matrsime_cargar(m, dimension, f.f);
    }
    // The full matrix, one string of '0'/'1' per row, diagonal included.
    std::vector<std::string> celdas() const
    {
        std::vector<std::string> filas;
        const u16 n = matrsime_dimension_matriz(m);
        for (u32 i = 0; i < n; ++i) {
            std::string fila;
            // Visits (i, j) and (j, i) alike, so the expected rows also check symmetry; a result
            // other than CIERTO shows as '0'.
            for (u32 j = 0; j < n; ++j)
                fila += matrsime_sacar(m, i, j) == CIERTO ? '1' : '0';
            filas.push_back(fila);
        }
        return filas;
    }
    std::string texto() const
    {
        Fichero f;
        matrsime_grabar(m, f.f);
        return f.todo();
    }
};

using Filas = std::vector<std::string>;

// Packed fields are read by value: a reference to one would be misaligned.
u32 celdas_guardadas(const matrsime_t* m)
{
    return m->dim_total;
}

}  // namespace

TEST(MatrsimeCeldas, NewMatrixIsEmptyAndTheDiagonalIsAlwaysTrue)
{
    CapturaInformes captura;
    Matriz vacia;
    EXPECT_EQ(matrsime_dimension_matriz(vacia.m), 0);
    ArrayBIT bits = vacia.m->bits;
    EXPECT_EQ(bits, nullptr);
    EXPECT_EQ(celdas_guardadas(vacia.m), 0u);
    EXPECT_EQ(matrsime_sacar(vacia.m, 0, 0), CIERTO);
    // Index 7 lies outside a matrix of dimension 0, yet no report is expected: i == j must be
    // answered before the range check.
    EXPECT_EQ(matrsime_sacar(vacia.m, 7, 7), CIERTO);
    Matriz tres(3, "00\n0\n");
    for (u32 i = 0; i < 3; ++i)
        EXPECT_EQ(matrsime_sacar(tres.m, i, i), CIERTO);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(MatrsimeCeldas, EachCellIsStoredOnceAtItsTriangleIndex)
{
    CapturaInformes captura;
    struct Caso {
        u16 n;
        u32 i, j;
        u32 indice;
    };
    // With a < b the index is a * n - a * (a + 1) / 2 + (b - a - 1). For n = 5, (1, 4) gives 5 - 1
    // + 2 = 6. Swapped pairs such as (2, 1) and (1, 2) share an index.
    const Caso casos[] = {
        {3, 0, 1, 0}, {3, 0, 2, 1}, {3, 1, 2, 2}, {3, 2, 1, 2}, {3, 2, 0, 1},
        {5, 0, 4, 3}, {5, 1, 2, 4}, {5, 1, 4, 6}, {5, 2, 3, 7}, {5, 3, 4, 9}, {2, 1, 0, 0},
    };
    for (const auto& c : casos) {
        // One true cell, set through the text form.
        std::string filas;
        const u32 a = c.i < c.j ? c.i : c.j;
        const u32 b = c.i < c.j ? c.j : c.i;
        // The last row has no cell right of the diagonal, so it gets no line. Case {3, 2, 1}
        // becomes a = 1, b = 2 and the lines "00" and "1".
        for (u32 f = 0; f + 1 < c.n; ++f) {
            for (u32 k = f + 1; k < c.n; ++k)
                filas += (f == a && k == b) ? '1' : '0';
            filas += "\r\n";
        }
        Matriz m(c.n, filas);
        ASSERT_EQ(celdas_guardadas(m.m), static_cast<u32>(c.n * (c.n - 1) / 2));
        ArrayBIT bits = m.m->bits;
        for (u32 k = 0; k < celdas_guardadas(m.m); ++k)
            EXPECT_EQ(arr_GetBIT(bits, k), k == c.indice ? 1 : 0) << c.n << ": " << c.i << "," << c.j;
        EXPECT_EQ(matrsime_sacar(m.m, c.i, c.j), CIERTO);
        EXPECT_EQ(matrsime_sacar(m.m, c.j, c.i), CIERTO);
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(MatrsimeCeldas, CellsOutsideTheMatrixAreReported)
{
    Matriz m(3, "11\n1\n");
    struct Caso {
        u32 i, j;
        const char* informe;
    };
    // An index equal to the dimension is the first invalid one; 4294967295 is the largest u32,
    // which would turn into -1 in a signed check.
    const Caso casos[] = {{3, 0, "i < matr->dimension"}, {0, 3, "j < matr->dimension"},
                          {4294967295u, 1, "i < matr->dimension"}};
    for (const auto& c : casos) {
        CapturaInformes captura;
        EXPECT_EQ(matrsime_sacar(m.m, c.i, c.j), FALSO);
        EXPECT_TRUE(captura.contiene(c.informe)) << captura.resumen();
    }
    CapturaInformes captura;
    EXPECT_EQ(matrsime_sacar(nullptr, 0, 0), FALSO);
    EXPECT_EQ(matrsime_dimension_matriz(nullptr), 0);
    EXPECT_EQ(captura.cuenta("(matr) != NULL"), 2u);
}

TEST(MatrsimeTexto, WrittenFormHasOneLinePerRowAfterTheDimension)
{
    CapturaInformes captura;
    struct Caso {
        u16 n;
        std::string filas;
        std::string escrito;
    };
    const Caso casos[] = {
        {3, "01\n0\n", "3\r\n01\r\n0\r\n"},
        {1, "", "1\r\n"},
        {2, "1\n", "2\r\n1\r\n"},
        {4, "101\n01\n1\n", "4\r\n101\r\n01\r\n1\r\n"},
    };
    for (const auto& c : casos) {
        Matriz m(c.n, c.filas);
        EXPECT_EQ(m.texto(), c.escrito);
    }
    Matriz vacia;
    EXPECT_EQ(vacia.texto(), "0\r\n");
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(MatrsimeTexto, SavedMatricesReadBackEqual)
{
    CapturaInformes captura;
    const struct {
        u16 n;
        std::string filas;
    } casos[] = {{1, ""}, {2, "0\n"}, {3, "10\r\n1\r\n"}, {6, "10011\n0110\n111\n00\n1\n"}};
    for (const auto& c : casos) {
        Matriz original(c.n, c.filas);
        Fichero f;
        matrsime_grabar(original.m, f.f);
        std::rewind(f.f);
        // Consumes the dimension line first, because matrsime_cargar takes the dimension as an
        // argument and expects the stream at the first row.
        const u32 dimension = rtxt_lee_ulong_y_salta(f.f);
        ASSERT_EQ(dimension, c.n);
        Matriz leida;
        matrsime_cargar(leida.m, static_cast<u16>(dimension), f.f);
        EXPECT_EQ(matrsime_compara_con(original.m, leida.m), CIERTO) << c.n;
        EXPECT_EQ(leida.celdas(), original.celdas());
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(MatrsimeTexto, LoadingTakesOnlyOnesAndSkipsTheRestOfEachLine)
{
    CapturaInformes captura;
    struct Caso {
        u16 n;
        std::string filas;
        Filas celdas;
    };
    // In "1x tail" the first row takes two characters: '1' sets (0, 1), 'x' leaves (0, 2) false,
    // and the rest is skipped. The next line then sets (1, 2).
    const Caso casos[] = {
        {3, "1x tail\n1\n", {"110", "111", "011"}},
        {3, "01abc\r\nY\r\n", {"101", "010", "101"}},
        {3, "01\n1", {"101", "011", "111"}},  // the last line without its line end
    };
    for (const auto& c : casos) {
        Matriz m(c.n, c.filas);
        EXPECT_EQ(m.celdas(), c.celdas) << c.filas;
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();

    // Loading again replaces the earlier contents.
    Matriz m(3, "11\n1\n");
    Fichero f("00\n0\n");
    matrsime_cargar(m.m, 2, f.f);
    EXPECT_EQ(m.celdas(), (Filas{"10", "01"}));
}

TEST(MatrsimeTexto, ShortOrMissingRowsAreReportedAndLeftFalse)
{
    struct Caso {
        u16 n;
        std::string filas;
        Filas celdas;
        const char* informe;
    };
    // Dimension 3 wants two cells in row 0. "1" supplies only (0, 1), so (0, 2) stays false and
    // the second "1" still lands in (1, 2). When the text ends early, the remaining rows stay
    // false under a single report.
    const Caso casos[] = {
        // A short first row must not swallow the second.
        {3, "1\n1\n", {"110", "111", "011"}, "fila completa"},
        {3, "1\r\n1\r\n", {"110", "111", "011"}, "fila completa"},
        {4, "111\n", {"1111", "1100", "1010", "1001"}, "lectura completa"},
        {3, "", {"100", "010", "001"}, "lectura completa"},
    };
    for (const auto& c : casos) {
        CapturaInformes captura;
        Matriz m(c.n, c.filas);
        EXPECT_EQ(m.celdas(), c.celdas) << c.informe;
        ASSERT_EQ(captura.cuenta(), 1u) << captura.resumen();
        EXPECT_EQ(captura.informes()[0].condicion, c.informe);
    }
}

TEST(MatrsimeTexto, DimensionZeroAndMissingFilesAreReported)
{
    CapturaInformes captura;
    Matriz m(3, "11\n1\n");
    Fichero f("1\n");
    // The rejected dimension still discards the earlier contents, leaving the matrix as empty as a
    // new one.
    matrsime_cargar(m.m, 0, f.f);
    EXPECT_TRUE(captura.contiene("dim>0"));
    EXPECT_EQ(matrsime_dimension_matriz(m.m), 0);
    EXPECT_EQ(celdas_guardadas(m.m), 0u);
    EXPECT_EQ(m.texto(), "0\r\n");

    captura.limpia();
    Matriz guardada(3, "11\n1\n");
    matrsime_cargar(guardada.m, 3, nullptr);
    matrsime_grabar(guardada.m, nullptr);
    EXPECT_EQ(captura.cuenta("(fichero) != NULL"), 2u);
    EXPECT_EQ(guardada.celdas(), (Filas{"111", "111", "111"}));  // not lost

    captura.limpia();
    matrsime_cargar(nullptr, 2, f.f);
    matrsime_grabar(nullptr, f.f);
    EXPECT_EQ(captura.cuenta("(matr) != NULL"), 2u);
}

TEST(MatrsimeCopia, CopiesCompareEqualAndACopyOntoItselfChangesNothing)
{
    CapturaInformes captura;
    Matriz a(4, "101\n01\n1\n");
    // Starts with a different dimension, so the copy has to resize the destination from 1 stored
    // cell to 6.
    Matriz b(2, "1\n");
    EXPECT_EQ(matrsime_compara_con(a.m, b.m), FALSO);
    EXPECT_EQ(matrsime_hacer_copia(b.m, a.m), b.m);
    EXPECT_EQ(matrsime_compara_con(a.m, b.m), CIERTO);
    EXPECT_EQ(b.celdas(), a.celdas());
    ArrayBIT bits_a = a.m->bits;
    ArrayBIT bits_b = b.m->bits;
    EXPECT_NE(bits_a, bits_b);  // its own bits

    const Filas antes = a.celdas();
    // Releasing the destination's bits before reading the source would lose them here, as both are
    // the same matrix.
    EXPECT_EQ(matrsime_hacer_copia(a.m, a.m), a.m);
    EXPECT_EQ(a.celdas(), antes);

    // Differs from a only in (2, 3), the last stored cell, so a comparison that stops short would
    // miss it.
    Matriz distinta(4, "101\n01\n0\n");
    EXPECT_EQ(matrsime_compara_con(a.m, distinta.m), FALSO);
    Matriz vacia1, vacia2;
    EXPECT_EQ(matrsime_compara_con(vacia1.m, vacia2.m), CIERTO);
    matrsime_hacer_copia(b.m, vacia1.m);
    EXPECT_EQ(matrsime_dimension_matriz(b.m), 0);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();

    EXPECT_EQ(matrsime_hacer_copia(nullptr, a.m), nullptr);
    EXPECT_EQ(matrsime_hacer_copia(a.m, nullptr), a.m);
    EXPECT_EQ(matrsime_compara_con(a.m, nullptr), FALSO);
    EXPECT_TRUE(captura.contiene("(destino) != NULL"));
    EXPECT_TRUE(captura.contiene("(origen) != NULL"));
    EXPECT_TRUE(captura.contiene("(b) != NULL"));
}

TEST(MatrsimeCopia, DestroyClearsAndReports)
{
    CapturaInformes captura;
    matrsime_t* m = matrsime_crear();
    matrsime_destruir(&m);
    EXPECT_EQ(m, nullptr);
    // m is null by now, so this reports the pointed-to value, while the nullptr call reports the
    // argument itself.
    matrsime_destruir(&m);
    matrsime_destruir(nullptr);
    EXPECT_TRUE(captura.contiene("(*matr) != NULL"));
    EXPECT_TRUE(captura.contiene("(matr) != NULL"));
}
