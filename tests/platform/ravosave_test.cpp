// Binary save context, binary streams and points of the base library.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "captura.h"
#include "directorio_prueba.h"
#include "listvec.h"
#include "pointlib.h"
#include "ravoio.h"
#include "ravomem.h"
#include "tolvano.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Frees texts that the readers allocate. The free function wants the address of a pointer and here
// gets that of the parameter, so the caller's own variable keeps its old value and must not be
// used again.
void libera(void* p)
{
    ravospy_nousar_free_pp(&p, 1);
}

// Writer and reader of a point element, as a module's record writer would be.
void graba_punto_elemento(const void* e, ravosave_t* c)
{
    // An element is 16 bytes, x and then y. The reader and the skipper below rely on the same
    // order and width, since the file carries no field marks.
    const auto* p = static_cast<const punto_t*>(e);
    ravosave_graba_double(p_x(p), c);
    ravosave_graba_double(p_y(p), c);
}

// Gives back a new point even when the data runs out, so the array being read receives an element
// that destruye_punto can release.
void* lee_punto_elemento(ravosave_t* c)
{
    const double x = ravosave_lee_double(c);
    if (ravosave_hubo_error_lectura(c) == CIERTO)
        return creapunto(0, 0);  // a reader stops at the flag: one report per short record
    const double y = ravosave_lee_double(c);
    return creapunto(x, y);
}

// Must advance by the same two doubles that graba_punto_elemento writes; otherwise whatever
// follows the array is read out of step.
void salta_punto_elemento(ravosave_t* c)
{
    ravosave_salta_double(c);
    ravosave_salta_double(c);
}

// Adapts p_libera to the void** signature that the array destroyer calls for its elements.
void destruye_punto(void** p)
{
    p_libera(reinterpret_cast<punto_t**>(p));
}

// Gives the tests a write step and a read step that meet in one real file. Because the bytes pass
// through a vector between the two, a test can cut them, or make them up altogether, before
// reading.
class SaveContext : public ::testing::Test {
protected:
    std::string ruta() const { return dir_.fichero("datos.bin"); }

    // Writes through a fresh context; returns the bytes of the file.
    Bytes graba(const std::function<void(ravosave_t*)>& escribe)
    {
        FILE* f = f_lc_fopen(ruta().c_str(), "wb", "prueba", __LINE__);
        // An EXPECT and not an ASSERT, because an ASSERT returns without a value and this method
        // must return the bytes.
        EXPECT_NE(f, nullptr);
        ravosave_t* c = ravosave_registra_bin(f);
        escribe(c);
        // The context is released before its file is closed. Releasing it clears the pointer but
        // leaves the file open, so the close is a separate step.
        ravosave_libera(&c);
        EXPECT_EQ(c, nullptr);
        // The bytes are read back after the close, since until then some may still be in the
        // stream's buffer. The result is checked because a delayed write can fail at this point.
        EXPECT_EQ(lc_fclose(f), 0);
        return DirectorioPrueba::lee_bytes(ruta());
    }

    // Reads the given bytes through a fresh context.
    void lee(const Bytes& bytes, const std::function<void(ravosave_t*)>& lectura)
    {
        // Replaces whatever the file held before, so a test may call this repeatedly with
        // different contents.
        DirectorioPrueba::escribe_bytes(ruta(), bytes);
        FILE* f = f_lc_fopen(ruta().c_str(), "rb", "prueba", __LINE__);
        ASSERT_NE(f, nullptr);
        ravosave_t* c = ravosave_registra_bin(f);
        lectura(c);
        ravosave_libera(&c);
        lc_fclose(f);
    }

    // GoogleTest builds a new fixture object for each test, so each one has its own directory
    // object.
    DirectorioPrueba dir_;
};

// ---- Round trips ----

TEST_F(SaveContext, EveryWriterIsReadBackByItsReaderInOrderWithoutReports)
{
    CapturaInformes captura;
    const Bytes fichmem_bytes = {0, 1, 2, 255};
    // The order of these calls is the whole description of the record: the file stores no types or
    // names, and the reads below must follow the same sequence.
    const Bytes bytes = graba([&](ravosave_t* c) {
        ravosave_graba_uchar(0, c);
        ravosave_graba_uchar(255, c);
        ravosave_graba_char('\xF1', c);
        ravosave_graba_ushort(0xFFFF, c);
        ravosave_graba_ulong(0xFFFFFFFFu, c);
        ravosave_graba_bool(CIERTO, c);
        ravosave_graba_bool(FALSO, c);
        // These three doubles would expose a conversion through text or through a comparison:
        // negative zero, the largest finite value and a NaN.
        ravosave_graba_double(-0.0, c);
        ravosave_graba_double(DBL_MAX, c);
        ravosave_graba_double(std::nan(""), c);
        ravosave_graba_cadena("a\xF1o", c);
        ravosave_graba_cadena("", c);
        // A null text is allowed and is written like an empty one, so reading gives "" and the
        // difference is lost.
        ravosave_graba_cadena(nullptr, c);
        ravosave_graba_cadena_unicode(u"Obra \u20AC \U0001F600", c);
        ravosave_graba_cadena_unicode(nullptr, c);
        fichmem* fm = fichmem_crea(fichmem_bytes.data(), 4);
        ravosave_graba_fichmem(fm, c);
        // The memory file can be destroyed straight after the call, as its bytes have already been
        // handed over for writing.
        fichmem_destruye(&fm);
        fichmem* vacio = fichmem_crea(nullptr, 0);
        ravosave_graba_fichmem(vacio, c);
        fichmem_destruye(&vacio);
        ArrayPunto2D puntos = arr_CreaPunto2D(0);
        arr_AppendPunto2D(puntos, 1.5, -2.0);
        arr_AppendPunto2D(puntos, 1e-300, 4.0);
        ravosave_graba_arr_puntos2D(puntos, c);
        arr_DestruyePunto2D(&puntos);
        PunteroConTipo elementos = arr_CreaPunteroConTipo(0);
        // The array holds pointers to points made here, so they have to be released together with
        // it, by way of destruye_punto.
        arr_AppendPunteroConTipo(elementos, creapunto(7, 8));
        arr_AppendPunteroConTipo(elementos, creapunto(-1, 0.25));
        ravosave_graba_arr_punteros(elementos, c, graba_punto_elemento);
        arr_DestruyeEstructurasConTipo(&elementos, destruye_punto);
        // A known value at the end of the record. If a reader before it took one byte too many or
        // too few, this value would come back wrong.
        ravosave_graba_ushort(0x1234, c);
    });
    lee(bytes, [&](ravosave_t* c) {
        EXPECT_EQ(ravosave_lee_uchar(c), 0);
        EXPECT_EQ(ravosave_lee_uchar(c), 255);
        EXPECT_EQ(ravosave_lee_char(c), '\xF1');
        EXPECT_EQ(ravosave_lee_ushort(c), 0xFFFF);
        EXPECT_EQ(ravosave_lee_ulong(c), 0xFFFFFFFFu);
        EXPECT_EQ(ravosave_lee_bool(c), CIERTO);
        EXPECT_EQ(ravosave_lee_bool(c), FALSO);
        const double cero = ravosave_lee_double(c);
        EXPECT_EQ(cero, 0.0);
        // Since -0.0 == 0.0 holds, the comparison above cannot see a lost sign.
        EXPECT_TRUE(std::signbit(cero));
        EXPECT_EQ(ravosave_lee_double(c), DBL_MAX);
        // A NaN differs from itself, so an equality check would fail even on a perfect round trip.
        EXPECT_TRUE(std::isnan(ravosave_lee_double(c)));
        // Three texts are read for the three written; the last "" is the one that was written from
        // a null pointer.
        for (const char* esperado : {"a\xF1o", "", ""}) {
            char* s = ravosave_lee_cadena(c);
            EXPECT_STREQ(s, esperado);
            libera(s);
        }
        for (const char16_t* esperado : {u"Obra \u20AC \U0001F600", u""}) {
            char16_t* s = ravosave_lee_cadena_unicode(c);
            EXPECT_EQ(std::u16string(s), esperado);
            libera(s);
        }
        fichmem* fm = ravosave_lee_fichmem(c);
        ASSERT_NE(fm, nullptr);
        EXPECT_EQ(Bytes(fm->buffer, fm->buffer + fm->tam), fichmem_bytes);
        fichmem_destruye(&fm);
        fichmem* vacio = ravosave_lee_fichmem(c);
        ASSERT_NE(vacio, nullptr);
        EXPECT_EQ(vacio->tam, 0u);
        fichmem_destruye(&vacio);
        ArrayPunto2D puntos = ravosave_lee_arr_puntos2D(c);
        // An ASSERT guards the access to element 1 below. Inside a lambda it leaves the lambda
        // alone, and the context is still released by lee.
        ASSERT_EQ(arr_NumElemsPunto2D(puntos), 2u);
        double x, y;
        arr_GetPunto2D(puntos, 1, &x, &y);
        EXPECT_EQ(x, 1e-300);
        EXPECT_EQ(y, 4.0);
        arr_DestruyePunto2D(&puntos);
        PunteroConTipo elementos = ravosave_lee_arr_punteros(c, lee_punto_elemento);
        ASSERT_EQ(arr_NumElemsPuntero(elementos), 2u);
        const auto* p = static_cast<const punto_t*>(arr_GetPunteroConTipo(elementos, 1));
        EXPECT_EQ(p->x, -1.0);
        EXPECT_EQ(p->y, 0.25);
        arr_DestruyeEstructurasConTipo(&elementos, destruye_punto);
        // Asked once before and once after the last value: the end of the data is seen as soon as
        // the final byte is consumed, and reaching it does not count as a read error.
        EXPECT_EQ(ravosave_fin_datos(c), FALSO);
        EXPECT_EQ(ravosave_lee_ushort(c), 0x1234);
        EXPECT_EQ(ravosave_fin_datos(c), CIERTO);
        EXPECT_EQ(ravosave_hubo_error_lectura(c), FALSO);
    });
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST_F(SaveContext, ABooleanIsStoredAsZeroOrOneAndAnyNonZeroReadsTrue)
{
    CapturaInformes captura;
    const Bytes bytes = graba([](ravosave_t* c) { ravosave_graba_bool(static_cast<bool_t>(7), c); });
    // The argument 7 is stored as 1 in two bytes, low byte first, so files do not depend on which
    // non-zero value a caller used.
    EXPECT_EQ(bytes, (Bytes{1, 0}));
    // The bytes 2, 1 make 0x0102. Both are non-zero, and the result must still be CIERTO itself
    // and not the raw number.
    lee({2, 1}, [](ravosave_t* c) { EXPECT_EQ(ravosave_lee_bool(c), CIERTO); });
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST_F(SaveContext, VersionBytesAreTheCallersBusiness)
{
    // The context reads whatever byte is there: records check their own version.
    CapturaInformes captura;
    // Neither 1 nor 7 raises a report, so a record reader that supports certain versions has to
    // compare the byte on its own.
    lee({1, 7}, [](ravosave_t* c) {
        EXPECT_EQ(ravosave_lee_uchar(c), 1);
        EXPECT_EQ(ravosave_lee_uchar(c), 7);
    });
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

// ---- Exact byte layout ----

struct Disposicion {
    const char* nombre;
    std::function<void(ravosave_t*)> escribe;
    // The complete contents of the file, so a stray byte before or after the value fails the
    // comparison too.
    Bytes bytes;
};

// Fixes the file format byte by byte. A round trip alone would still pass if writer and reader
// changed together, while files saved earlier would no longer load.
TEST_F(SaveContext, ValuesAreLittleEndianWithFixedWidthsAndLengthPrefixedTexts)
{
    // For example, 1.0 is 0x3FF0000000000000, so its last two bytes are F0 3F. Texts start with a
    // 4-byte count and have no terminator; for UTF-16 it counts units, so "A€" stores 2 and then 4
    // bytes. A memory file uses 8 bytes for its size, where the arrays use 4 for their count.
    const std::vector<Disposicion> casos = {
        {"uchar", [](ravosave_t* c) { ravosave_graba_uchar(0xAB, c); }, {0xAB}},
        {"char", [](ravosave_t* c) { ravosave_graba_char('R', c); }, {'R'}},
        {"ushort", [](ravosave_t* c) { ravosave_graba_ushort(0x1234, c); }, {0x34, 0x12}},
        {"enum on 16 bits", [](ravosave_t* c) { ravosave_graba_ushort(11, c); }, {11, 0}},
        {"ulong", [](ravosave_t* c) { ravosave_graba_ulong(0x01020304u, c); }, {4, 3, 2, 1}},
        {"bool", [](ravosave_t* c) { ravosave_graba_bool(CIERTO, c); }, {1, 0}},
        {"double 1.0", [](ravosave_t* c) { ravosave_graba_double(1.0, c); }, {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}},
        {"8-bit text", [](ravosave_t* c) { ravosave_graba_cadena("AB", c); }, {2, 0, 0, 0, 'A', 'B'}},
        {"UTF-16 text", [](ravosave_t* c) { ravosave_graba_cadena_unicode(u"A\u20AC", c); },
         {2, 0, 0, 0, 'A', 0, 0xAC, 0x20}},
        {"empty UTF-16 text", [](ravosave_t* c) { ravosave_graba_cadena_unicode(u"", c); }, {0, 0, 0, 0}},
        {"memory file",
         [](ravosave_t* c) {
             const unsigned char b[] = {9, 8, 7};
             fichmem* fm = fichmem_crea(b, 3);
             ravosave_graba_fichmem(fm, c);
             fichmem_destruye(&fm);
         },
         {3, 0, 0, 0, 0, 0, 0, 0, 9, 8, 7}},
        {"point array",
         [](ravosave_t* c) {
             ArrayPunto2D a = arr_CreaPunto2D(0);
             arr_AppendPunto2D(a, 1.0, -2.0);
             ravosave_graba_arr_puntos2D(a, c);
             arr_DestruyePunto2D(&a);
         },
         {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0xC0}},
        {"pointer array: count, then the writer's bytes",
         [](ravosave_t* c) {
             PunteroConTipo a = arr_CreaPunteroConTipo(0);
             u16 v1 = 5, v2 = 0x0102;
             // The array holds the addresses of two local variables, which must stay alive until
             // the writer has visited them.
             arr_AppendPunteroConTipo(a, &v1);
             arr_AppendPunteroConTipo(a, &v2);
             ravosave_graba_arr_punteros(a, c, [](const void* e, ravosave_t* ctx) {
                 ravosave_graba_ushort(*static_cast<const u16*>(e), ctx);
             });
             // No destroyer is passed because the elements are locals: the array goes and they
             // stay.
             arr_DestruyeEstructurasConTipo(&a, nullptr);
         },
         {2, 0, 0, 0, 5, 0, 2, 1}},
        {"project header marker and version",
         [](ravosave_t* c) {
             // The loop covers the four letters without the string's terminator, so the zero byte
             // is written by hand after it.
             for (char ch : std::string("RAVO"))
                 ravosave_graba_char(ch, c);
             ravosave_graba_char('\0', c);
             ravosave_graba_ushort(2, c);
         },
         {'R', 'A', 'V', 'O', 0, 2, 0}},
    };
    for (const auto& caso : casos) {
        CapturaInformes captura;
        EXPECT_EQ(graba(caso.escribe), caso.bytes) << caso.nombre;
        EXPECT_TRUE(captura.vacia()) << caso.nombre << ": " << captura.resumen();
    }
}

// ---- Truncated files ----

struct Campo {
    const char* nombre;
    // Writes this one field and nothing else, as the tests measure its length in the file and also
    // use it alone.
    std::function<void(ravosave_t*)> graba;
    std::function<void(ravosave_t*)> lee_y_comprueba;  // the stored value
    std::function<void(ravosave_t*)> lee_neutro;       // what a short read gives
};

// One entry for each kind of field, with values that differ from the neutral ones, so a failed
// read cannot pass for a good one. The order of the entries matters: the skipper test pairs them
// by position with its own list.
std::vector<Campo> campos_de_un_registro()
{
    return {
        {"uchar", [](ravosave_t* c) { ravosave_graba_uchar(200, c); },
         [](ravosave_t* c) { EXPECT_EQ(ravosave_lee_uchar(c), 200); },
         [](ravosave_t* c) { EXPECT_EQ(ravosave_lee_uchar(c), 0); }},
        {"char", [](ravosave_t* c) { ravosave_graba_char('R', c); },
         [](ravosave_t* c) { EXPECT_EQ(ravosave_lee_char(c), 'R'); },
         [](ravosave_t* c) { EXPECT_EQ(ravosave_lee_char(c), '\0'); }},
        {"ushort", [](ravosave_t* c) { ravosave_graba_ushort(0xBEEF, c); },
         [](ravosave_t* c) { EXPECT_EQ(ravosave_lee_ushort(c), 0xBEEF); },
         [](ravosave_t* c) { EXPECT_EQ(ravosave_lee_ushort(c), 0); }},
        {"ulong", [](ravosave_t* c) { ravosave_graba_ulong(0xDEADBEEFu, c); },
         [](ravosave_t* c) { EXPECT_EQ(ravosave_lee_ulong(c), 0xDEADBEEFu); },
         [](ravosave_t* c) { EXPECT_EQ(ravosave_lee_ulong(c), 0u); }},
        {"bool", [](ravosave_t* c) { ravosave_graba_bool(CIERTO, c); },
         [](ravosave_t* c) { EXPECT_EQ(ravosave_lee_bool(c), CIERTO); },
         [](ravosave_t* c) { EXPECT_EQ(ravosave_lee_bool(c), FALSO); }},
        {"double", [](ravosave_t* c) { ravosave_graba_double(-2.5e300, c); },
         [](ravosave_t* c) { EXPECT_EQ(ravosave_lee_double(c), -2.5e300); },
         [](ravosave_t* c) { EXPECT_EQ(ravosave_lee_double(c), 0.0); }},
        {"8-bit text", [](ravosave_t* c) { ravosave_graba_cadena("texto", c); },
         [](ravosave_t* c) {
             char* s = ravosave_lee_cadena(c);
             EXPECT_STREQ(s, "texto");
             libera(s);
         },
         [](ravosave_t* c) {
             char* s = ravosave_lee_cadena(c);
             EXPECT_STREQ(s, "");
             libera(s);
         }},
        {"UTF-16 text", [](ravosave_t* c) { ravosave_graba_cadena_unicode(u"Obra", c); },
         [](ravosave_t* c) {
             char16_t* s = ravosave_lee_cadena_unicode(c);
             EXPECT_EQ(std::u16string(s), u"Obra");
             libera(s);
         },
         [](ravosave_t* c) {
             char16_t* s = ravosave_lee_cadena_unicode(c);
             // Guards the access to s[0]: a short read must give an empty text that can be
             // dereferenced, not a null pointer.
             ASSERT_NE(s, nullptr);
             EXPECT_EQ(s[0], u'\0');
             libera(s);
         }},
        {"memory file",
         [](ravosave_t* c) {
             fichmem* fm = fichmem_crea("xyz", 3);
             ravosave_graba_fichmem(fm, c);
             fichmem_destruye(&fm);
         },
         [](ravosave_t* c) {
             fichmem* fm = ravosave_lee_fichmem(c);
             fichmem* esperado = fichmem_crea("xyz", 3);
             EXPECT_EQ(fichmem_sonIguales(fm, esperado), CIERTO);
             fichmem_destruye(&fm);
             fichmem_destruye(&esperado);
         },
         [](ravosave_t* c) {
             fichmem* fm = ravosave_lee_fichmem(c);
             ASSERT_NE(fm, nullptr);
             EXPECT_EQ(fm->tam, 0u);
             fichmem_destruye(&fm);
         }},
        {"point array",
         [](ravosave_t* c) {
             ArrayPunto2D a = arr_CreaPunto2D(0);
             arr_AppendPunto2D(a, 1, 2);
             arr_AppendPunto2D(a, 3, 4);
             ravosave_graba_arr_puntos2D(a, c);
             arr_DestruyePunto2D(&a);
         },
         [](ravosave_t* c) {
             ArrayPunto2D a = ravosave_lee_arr_puntos2D(c);
             EXPECT_EQ(arr_NumElemsPunto2D(a), 2u);
             arr_DestruyePunto2D(&a);
         },
         [](ravosave_t* c) {
             // Only whole points read before the data ran out.
             ArrayPunto2D a = ravosave_lee_arr_puntos2D(c);
             ASSERT_NE(a, nullptr);
             // The field takes 4 + 2 * 16 = 36 bytes. Cut at its last byte, it leaves one whole
             // point and 15 bytes of the second, which must not turn into a point.
             EXPECT_LE(arr_NumElemsPunto2D(a), 1u);
             if (arr_NumElemsPunto2D(a) == 1) {
                 double x, y;
                 arr_GetPunto2D(a, 0, &x, &y);
                 EXPECT_EQ(x, 1.0);
                 EXPECT_EQ(y, 2.0);
             }
             arr_DestruyePunto2D(&a);
         }},
        {"pointer array",
         [](ravosave_t* c) {
             PunteroConTipo a = arr_CreaPunteroConTipo(0);
             arr_AppendPunteroConTipo(a, creapunto(1, 2));
             arr_AppendPunteroConTipo(a, creapunto(3, 4));
             ravosave_graba_arr_punteros(a, c, graba_punto_elemento);
             arr_DestruyeEstructurasConTipo(&a, destruye_punto);
         },
         [](ravosave_t* c) {
             PunteroConTipo a = ravosave_lee_arr_punteros(c, lee_punto_elemento);
             EXPECT_EQ(arr_NumElemsPuntero(a), 2u);
             arr_DestruyeEstructurasConTipo(&a, destruye_punto);
         },
         [](ravosave_t* c) {
             // The elements made before the data ran out stay the caller's (no leak under ASan).
             PunteroConTipo a = ravosave_lee_arr_punteros(c, lee_punto_elemento);
             ASSERT_NE(a, nullptr);
             // Up to two here, unlike the point array: lee_punto_elemento returns an element even
             // when its data is cut, so the incomplete second point can also be in the array.
             EXPECT_LE(arr_NumElemsPuntero(a), 2u);
             arr_DestruyeEstructurasConTipo(&a, destruye_punto);
         }},
    };
}

// Cuts one record at several places within each field. The fields before the cut must read
// normally, and the cut one must give its neutral value, one report and the error flag.
TEST_F(SaveContext, ATruncatedFileIsReportedOnceAtTheCutFieldWithANeutralValueAndTheFlag)
{
    const auto campos = campos_de_un_registro();
    // Field boundaries, measured while writing the whole record.
    std::vector<long> inicio;
    const Bytes completo = graba([&](ravosave_t* c) {
        for (const auto& campo : campos) {
            // Flushes every open output stream, because graba keeps its FILE to itself. Without
            // this the size on disk would lag behind what has been written and the boundaries
            // would be wrong.
            fflush(nullptr);
            inicio.push_back(static_cast<long>(DirectorioPrueba::lee_bytes(ruta()).size()));
            campo.graba(c);
        }
    });
    // One boundary more than there are fields, so that inicio[k + 1] also exists for the last
    // field.
    inicio.push_back(static_cast<long>(completo.size()));

    for (size_t k = 0; k < campos.size(); ++k) {
        const long largo = inicio[k + 1] - inicio[k];
        // The cuts leave nothing of the field, just its first byte, or all but its last. A ushort
        // that starts at byte 2 is cut at 2, 3 and 3 again.
        for (long corte : {inicio[k], inicio[k] + 1, inicio[k] + largo - 1}) {
            // In a one-byte field the second cut falls on the field's end, where nothing is
            // missing, so it is passed over.
            if (corte >= inicio[k + 1])
                continue;
            SCOPED_TRACE(std::string(campos[k].nombre) + " cut at byte " + std::to_string(corte));
            CapturaInformes captura;
            lee(Bytes(completo.begin(), completo.begin() + corte), [&](ravosave_t* c) {
                // The data is reached by reading in sequence, so the earlier fields are read
                // first, and they must cause no report or flag of their own.
                for (size_t j = 0; j < k; ++j)
                    campos[j].lee_y_comprueba(c);
                EXPECT_TRUE(captura.vacia()) << captura.resumen();
                EXPECT_EQ(ravosave_hubo_error_lectura(c), FALSO);
                campos[k].lee_neutro(c);
                // The count must be 1 for compound fields too, where a length, a count or several
                // doubles are read: after the first short read no further one may be tried.
                EXPECT_EQ(captura.cuenta(), 1u) << captura.resumen();
                EXPECT_EQ(captura.cuenta("lectura completa"), 1u);
                EXPECT_EQ(ravosave_hubo_error_lectura(c), CIERTO);
                EXPECT_EQ(ravosave_fin_datos(c), CIERTO);
            });
        }
    }
}

// The flag does not silence later reads: three reads past the end give three reports. A loop that
// ignores the flag would fill the log, which is why callers have to test it.
TEST_F(SaveContext, EveryReadPastTheEndIsReportedSoLoopsCanStopOnTheFlag)
{
    CapturaInformes captura;
    lee({1}, [&](ravosave_t* c) {
        // The available byte is 1, but the result must be 0 and not a number built from half the
        // data.
        EXPECT_EQ(ravosave_lee_ushort(c), 0);  // one byte of two: no half value
        EXPECT_EQ(ravosave_lee_ulong(c), 0u);
        ravosave_salta_uchar(c);
        EXPECT_EQ(ravosave_hubo_error_lectura(c), CIERTO);
    });
    EXPECT_EQ(captura.cuenta("lectura completa"), 3u) << captura.resumen();
}

TEST_F(SaveContext, CorruptLengthsAndCountsAreShortReadsNotHugeAllocationsOrEndlessLoops)
{
    struct Caso {
        const char* nombre;
        Bytes bytes;
        std::function<void(ravosave_t*)> lee;
    };
    // Static, so the captureless element reader below can use it.
    static int llamadas;
    // Each case declares far more data than follows it. The counts are little-endian: FE FF FF FF
    // is 0xFFFFFFFE, and a 1 in the sixth byte of the 8-byte size is 2^40. In the point array 8
    // bytes follow the count, enough for an x but not for a whole point.
    const std::vector<Caso> casos = {
        {"8-bit text of 4 GiB - 2", {0xFE, 0xFF, 0xFF, 0xFF, 'a', 'b'},
         [](ravosave_t* c) {
             char* s = ravosave_lee_cadena(c);
             EXPECT_STREQ(s, "");
             libera(s);
         }},
        {"8-bit text of the largest length", {0xFF, 0xFF, 0xFF, 0xFF, 'a'},
         [](ravosave_t* c) {
             char* s = ravosave_lee_cadena(c);
             EXPECT_STREQ(s, "");
             libera(s);
         }},
        {"UTF-16 text of 2^31 units", {0, 0, 0, 0x80, 'a', 0},
         [](ravosave_t* c) {
             char16_t* s = ravosave_lee_cadena_unicode(c);
             EXPECT_EQ(s[0], u'\0');
             libera(s);
         }},
        {"memory file of 2^40 bytes", {0, 0, 0, 0, 0, 1, 0, 0, 1, 2, 3},
         [](ravosave_t* c) {
             fichmem* fm = ravosave_lee_fichmem(c);
             EXPECT_EQ(fm->tam, 0u);
             fichmem_destruye(&fm);
         }},
        {"point array of 4 billion points", {0xFF, 0xFF, 0xFF, 0xFE, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F},
         [](ravosave_t* c) {
             ArrayPunto2D a = ravosave_lee_arr_puntos2D(c);
             EXPECT_EQ(arr_NumElemsPunto2D(a), 0u);
             arr_DestruyePunto2D(&a);
         }},
        {"pointer array of 4 billion elements", {0xFF, 0xFF, 0xFF, 0xFE, 1, 0},
         [](ravosave_t* c) {
             // Reset before the read because a static keeps its value between calls.
             llamadas = 0;
             PunteroConTipo a = ravosave_lee_arr_punteros(c, [](ravosave_t* ctx) -> void* {
                 ++llamadas;
                 // An element needs 4 bytes and 2 are left, so the first call already runs short
                 // and sets the flag.
                 return creapunto(ravosave_lee_ushort(ctx), ravosave_lee_ushort(ctx));
             });
             EXPECT_EQ(llamadas, 1);  // stops at the first short read
             // The element made by that short call stays in the array, so it has to be released
             // along with it below.
             EXPECT_EQ(arr_NumElemsPuntero(a), 1u);
             arr_DestruyeEstructurasConTipo(&a, destruye_punto);
         }},
        {"skipping a text of 4 GiB - 2", {0xFE, 0xFF, 0xFF, 0xFF, 'a'}, ravosave_salta_cadena},
        {"skipping a memory file of 2^40 bytes", {0, 0, 0, 0, 0, 1, 0, 0, 1}, ravosave_salta_fichmem},
        {"skipping 4 billion elements", {0xFF, 0xFF, 0xFF, 0xFE, 1},
         [](ravosave_t* c) { ravosave_salta_arr_punteros(c, salta_punto_elemento); }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        CapturaInformes captura;
        lee(caso.bytes, [&](ravosave_t* c) {
            caso.lee(c);
            EXPECT_EQ(ravosave_hubo_error_lectura(c), CIERTO);
        });
        // At least one and not exactly one, since the cases do not all fix how many short reads
        // occur before stopping.
        EXPECT_GE(captura.cuenta("lectura completa"), 1u) << captura.resumen();
        // The total equals the count of short reads, so nothing else was reported, such as a
        // failed request for a huge block.
        EXPECT_EQ(captura.cuenta(), captura.cuenta("lectura completa")) << captura.resumen();
    }
}

// ---- Skippers ----

TEST_F(SaveContext, EachSkipperPassesOverExactlyWhatItsWriterWrote)
{
    const auto campos = campos_de_un_registro();
    // Paired by index with campos_de_un_registro, so a field added there needs its skipper at the
    // same position here. The ASSERT below compares the sizes but cannot notice two swapped
    // entries.
    const std::vector<std::function<void(ravosave_t*)>> saltos = {
        ravosave_salta_uchar,        ravosave_salta_char,
        ravosave_salta_ushort,       ravosave_salta_ulong,
        ravosave_salta_bool,         ravosave_salta_double,
        ravosave_salta_cadena,       ravosave_salta_cadena_unicode,
        ravosave_salta_fichmem,      ravosave_salta_arr_puntos2D,
        [](ravosave_t* c) { ravosave_salta_arr_punteros(c, salta_punto_elemento); },
    };
    ASSERT_EQ(saltos.size(), campos.size());
    for (size_t k = 0; k < campos.size(); ++k) {
        SCOPED_TRACE(campos[k].nombre);
        CapturaInformes captura;
        const Bytes bytes = graba([&](ravosave_t* c) {
            campos[k].graba(c);
            // A marker behind the field: the skipper has stopped at the right byte if this value
            // reads back intact and the data ends right after it.
            ravosave_graba_ushort(0x4321, c);
        });
        lee(bytes, [&](ravosave_t* c) {
            saltos[k](c);
            EXPECT_EQ(ravosave_lee_ushort(c), 0x4321);
            EXPECT_EQ(ravosave_fin_datos(c), CIERTO);
        });
        EXPECT_TRUE(captura.vacia()) << captura.resumen();
    }
}

TEST_F(SaveContext, TheEnumSkipperPassesSixteenBitsAsADateRecordSkipperNeedsIt)
{
    CapturaInformes captura;
    // The record takes 1 + 2 + 2 + 2 + 1 = 8 bytes. The skips below must pass exactly 7 of them,
    // which holds if the enumeration skipper moves by 2, to land on 0x77.
    const Bytes bytes = graba([](ravosave_t* c) {
        ravosave_graba_uchar(0, c);
        ravosave_graba_ushort(5, c);
        ravosave_graba_ushort(2, c);  // month enumeration value
        ravosave_graba_ushort(2024, c);
        ravosave_graba_uchar(0x77, c);
    });
    lee(bytes, [](ravosave_t* c) {
        ravosave_salta_uchar(c);
        ravosave_salta_ushort(c);
        ravosave_salta_enum(c);
        ravosave_salta_ushort(c);
        EXPECT_EQ(ravosave_lee_uchar(c), 0x77);
    });
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

// ---- File marker ----

TEST_F(SaveContext, TheMarkerCheckConsumesAMatchAndLeavesAnythingElseUnread)
{
    struct Caso {
        const char* nombre;
        Bytes bytes;
        i16 respuesta;
        char siguiente;  // the character read next
    };
    // A match consumes the four letters and no more, so the zero behind them is read next. On a
    // mismatch the position goes back to the start, even when the first three letters agreed, so
    // the same file can be tried against something else.
    const std::vector<Caso> casos = {
        {"marker then its 0", {'R', 'A', 'V', 'O', 0, 2, 0}, 1, '\0'},
        {"other last character", {'R', 'A', 'V', 'X', 0}, 0, 'R'},
        {"other first character", {'r', 'A', 'V', 'O', 0}, 0, 'r'},
        {"file shorter than the marker", {'R', 'A'}, 0, 'R'},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        CapturaInformes captura;
        lee(caso.bytes, [&](ravosave_t* c) {
            EXPECT_EQ(ravosave_comprueba_marca_fichero(c, "RAVO"), caso.respuesta);
            EXPECT_EQ(ravosave_lee_char(c), caso.siguiente);
            // Looking for the marker in a file that is too short must not leave the error flag
            // set, or later reads would seem to have failed.
            EXPECT_EQ(ravosave_hubo_error_lectura(c), FALSO);
        });
        EXPECT_TRUE(captura.vacia()) << captura.resumen();
    }
    CapturaInformes captura;
    lee({}, [](ravosave_t* c) {
        // No report is expected from this call, so the single one counted below belongs to the
        // null marker.
        EXPECT_EQ(ravosave_comprueba_marca_fichero(c, "RAVO"), 0);  // empty file: not the marker, no report
        EXPECT_EQ(ravosave_comprueba_marca_fichero(c, nullptr), 0);
    });
    EXPECT_EQ(captura.cuenta(), 1u) << captura.resumen();
    EXPECT_TRUE(captura.contiene("(marca) != NULL"));
}

// ---- Bad arguments ----

TEST_F(SaveContext, ANullFileOrContextIsReportedAndGivesNeutralValues)
{
    CapturaInformes captura;
    EXPECT_EQ(ravosave_registra_bin(nullptr), nullptr);
    EXPECT_TRUE(captura.contiene("(fichero) != NULL"));
    captura.limpia();

    ravosave_t* c = nullptr;
    ravosave_graba_uchar(1, c);
    ravosave_graba_ushort(1, c);
    ravosave_graba_cadena_unicode(u"x", c);
    // Both arguments are null, yet the report is about the context: the totals below leave no room
    // for a second one about the array.
    ravosave_graba_arr_puntos2D(nullptr, c);
    EXPECT_EQ(ravosave_lee_uchar(c), 0);
    EXPECT_EQ(ravosave_lee_ushort(c), 0);
    EXPECT_EQ(ravosave_lee_ulong(c), 0u);
    EXPECT_EQ(ravosave_lee_double(c), 0.0);
    // Without a context there is no text at all, whereas a short read on a valid context gives an
    // empty one. The other readers that return pointers give null here as well.
    EXPECT_EQ(ravosave_lee_cadena(c), nullptr);
    EXPECT_EQ(ravosave_lee_cadena_unicode(c), nullptr);
    EXPECT_EQ(ravosave_lee_fichmem(c), nullptr);
    EXPECT_EQ(ravosave_lee_arr_puntos2D(c), nullptr);
    EXPECT_EQ(ravosave_lee_arr_punteros(c, lee_punto_elemento), nullptr);
    ravosave_salta_enum(c);
    EXPECT_EQ(ravosave_comprueba_marca_fichero(c, "RAVO"), 0);
    // A null context answers as if reading had failed and the data had ended, so loops that test
    // either condition stop.
    EXPECT_EQ(ravosave_hubo_error_lectura(c), CIERTO);
    EXPECT_EQ(ravosave_fin_datos(c), CIERTO);
    // Four writers, nine readers, one skipper, the marker check and the two queries make 17 calls,
    // with one report each.
    EXPECT_EQ(captura.cuenta(), 17u) << captura.resumen();
    EXPECT_EQ(captura.cuenta("(ravosave) != NULL"), 17u);
    ravosave_libera(&c);  // a cleared pointer: nothing
    ravosave_libera(nullptr);
}

// A null value still writes the empty form of its field, so the fields after it stay where a
// reader expects them.
TEST_F(SaveContext, NullValuesAreReportedAndWrittenEmptySoTheRecordStaysReadable)
{
    CapturaInformes captura;
    const Bytes bytes = graba([](ravosave_t* c) {
        ravosave_graba_fichmem(nullptr, c);
        fichmem sin_bytes = {nullptr, 5};  // a size without its bytes
        ravosave_graba_fichmem(&sin_bytes, c);
        ravosave_graba_arr_puntos2D(nullptr, c);
        ravosave_graba_arr_punteros(nullptr, c, graba_punto_elemento);
        // Without an element writer nothing is stored, not even a count, and the missing writer is
        // what gets reported. That is why the array condition is counted twice below and not three
        // times.
        ravosave_graba_arr_punteros(nullptr, c, nullptr);  // no writer: nothing at all
    });
    EXPECT_EQ(captura.cuenta("(fichmem) != NULL"), 1u);
    EXPECT_EQ(captura.cuenta("(fichmem->buffer) != NULL"), 1u);
    EXPECT_EQ(captura.cuenta("(array) != NULL"), 2u);
    EXPECT_EQ(captura.cuenta("(graba) != NULL"), 1u);
    // Two memory-file sizes of 8 bytes and two array counts of 4, all zero, make 24 bytes.
    EXPECT_EQ(bytes, Bytes(8 + 8 + 4 + 4, 0));
    captura.limpia();
    lee(bytes, [](ravosave_t* c) {
        EXPECT_EQ(ravosave_lee_arr_punteros(c, nullptr), nullptr);
    });
    EXPECT_TRUE(captura.contiene("(lee) != NULL"));
}

TEST_F(SaveContext, AFailedWriteIsReportedNotTakenForSuccess)
{
    DirectorioPrueba::escribe_texto(ruta(), "");
    // The file is created empty beforehand so that it can be opened for reading. Writes to a
    // stream opened with "rb" then fail, with no need for a full disk.
    FILE* f = f_lc_fopen(ruta().c_str(), "rb", "prueba", __LINE__);
    ASSERT_NE(f, nullptr);
    ravosave_t* c = ravosave_registra_bin(f);
    CapturaInformes captura;
    ravosave_graba_ulong(1, c);
    ravosave_graba_cadena("abc", c);
    // At least one report for each of the two calls. The count is left open above that because a
    // text consists of a length and its characters.
    EXPECT_GE(captura.cuenta("escritura completa"), 2u) << captura.resumen();
    ravosave_libera(&c);
    lc_fclose(f);
}

// ---- Binary streams ----

class Streams : public ::testing::Test {
protected:
    // The bin_ functions take the FILE directly, so these tests open and close it themselves
    // instead of going through a save context.
    std::string ruta() const { return dir_.fichero("flujo.bin"); }
    DirectorioPrueba dir_;
};

TEST_F(Streams, UshortsAndPointsRoundTripWithTheirExactBytes)
{
    CapturaInformes captura;
    FILE* f = f_lc_fopen(ruta().c_str(), "wb", "prueba", __LINE__);
    ASSERT_NE(f, nullptr);
    bin_graba_ushort(3, f);
    punto_t* p = creapunto(1.0, -2.0);
    bin_graba_punto(p, f);
    p_libera(&p);
    lc_fclose(f);
    // Two bytes for the number and 16 for the point, with no count or mark between them.
    EXPECT_EQ(DirectorioPrueba::lee_bytes(ruta()),
              (Bytes{3, 0, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0xC0}));

    f = f_lc_fopen(ruta().c_str(), "rb", "prueba", __LINE__);
    EXPECT_EQ(bin_lee_ushort(f), 3);
    punto_t* q = bin_lee_punto(f);
    EXPECT_EQ(q->x, 1.0);
    EXPECT_EQ(q->y, -2.0);
    p_libera(&q);
    EXPECT_EQ(bin_hubo_error_lectura(f), FALSO);
    lc_fclose(f);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST_F(Streams, AShortReadIsReportedGivesZeroAndANewOriginAndShowsInTheFlag)
{
    struct Caso {
        const char* nombre;
        Bytes bytes;
    };
    // "half a point" has 9 bytes, a complete x and one byte of y. The reader must discard that x
    // and give the origin, with a single report.
    for (const auto& caso : std::vector<Caso>{{"empty", {}}, {"one byte", {7}}, {"half a point", Bytes(9, 1)}}) {
        SCOPED_TRACE(caso.nombre);
        DirectorioPrueba::escribe_bytes(ruta(), caso.bytes);
        CapturaInformes captura;
        FILE* f = f_lc_fopen(ruta().c_str(), "rb", "prueba", __LINE__);
        // Files under 2 bytes are too short for a ushort and test that reader; the longer one
        // tests the point reader.
        if (caso.bytes.size() < 2) {
            EXPECT_EQ(bin_lee_ushort(f), 0);
        } else {
            punto_t* p = bin_lee_punto(f);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->x, 0.0);
            EXPECT_EQ(p->y, 0.0);
            p_libera(&p);
        }
        EXPECT_EQ(captura.cuenta("lectura completa"), 1u) << captura.resumen();
        EXPECT_EQ(bin_hubo_error_lectura(f), CIERTO);
        lc_fclose(f);
    }
}

TEST_F(Streams, NullStreamsAndPointsAreReported)
{
    CapturaInformes captura;
    bin_graba_ushort(1, nullptr);
    EXPECT_EQ(bin_lee_ushort(nullptr), 0);
    // Point and stream are both null here. The count of 4 below shows that the stream is reported
    // for this call, as it is for the other three.
    bin_graba_punto(nullptr, nullptr);
    punto_t* p = bin_lee_punto(nullptr);
    ASSERT_NE(p, nullptr);  // never NULL
    EXPECT_EQ(p->x, 0.0);
    // The point returned for a null stream belongs to the caller like any other and has to be
    // released.
    p_libera(&p);
    EXPECT_EQ(captura.cuenta("(fichero) != NULL"), 4u) << captura.resumen();
    EXPECT_EQ(bin_hubo_error_lectura(nullptr), CIERTO);
    captura.limpia();

    // A NULL point keeps the stream in step: it is written as (0, 0).
    FILE* f = f_lc_fopen(ruta().c_str(), "wb", "prueba", __LINE__);
    bin_graba_punto(nullptr, f);
    lc_fclose(f);
    EXPECT_TRUE(captura.contiene("(p) != NULL"));
    EXPECT_EQ(DirectorioPrueba::lee_bytes(ruta()), Bytes(16, 0));
}

// ---- Points ----

TEST(Points, ThePointRecordIsTwoPackedDoublesReadThroughItsAccessors)
{
    // Checked at compile time: two doubles with no padding, x at offset 0 and y at offset 8.
    static_assert(sizeof(punto_t) == 16);
    static_assert(offsetof(punto_t, x) == 0 && offsetof(punto_t, y) == 8);
    CapturaInformes captura;
    punto_t* p = creapunto(1.25, -3.5);
    EXPECT_EQ(p_x(p), 1.25);
    EXPECT_EQ(p_y(p), -3.5);
    punto_t* q = p_copia(p);
    // The copy is a separate object, so each of the two is released on its own below.
    ASSERT_NE(q, p);
    EXPECT_EQ(p_x(q), 1.25);
    EXPECT_EQ(p_y(q), -3.5);
    p_libera(&p);
    EXPECT_EQ(p, nullptr);
    // The first release cleared the pointer, so a second one finds null and does nothing, as does
    // passing no address at all. Neither is reported.
    p_libera(&p);
    p_libera(nullptr);
    p_libera(&q);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();

    // Unlike releasing, reading or copying a null point is reported: the accessors give 0.0, the
    // copy gives null, and that makes the three reports counted below.
    EXPECT_EQ(p_x(nullptr), 0.0);
    EXPECT_EQ(p_y(nullptr), 0.0);
    EXPECT_EQ(p_copia(nullptr), nullptr);
    EXPECT_EQ(captura.cuenta("(p) != NULL"), 3u) << captura.resumen();
}

}  // namespace
