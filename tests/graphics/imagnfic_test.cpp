/*
 * Checks an image value, which pairs a type code with a block of encoded bytes, from its creation
 * out of an image, a disk file or a generator function to its storage as binary data, JSON and C
 * source. Small byte vectors built by hand serve as images; valor turns them into values and the
 * Valor holder destroys those at the end of the scope. Storage tests write a value, read it back
 * and compare the two for equality. Failures are checked through captured reports and through the
 * error image that takes the place of bytes that could not be had. The C source tests also share
 * the global g_escrito, which a callback fills while the source is written.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "captura.h"
#include "imagnfic.h"
#include "ravostr.h"

namespace {

using Bytes = std::vector<u8>;

// Stores the low byte first whatever the byte order of the machine, so 54 becomes 54, 0, 0, 0. The
// vector must already reach i + 3, since the index is not checked.
void pon_le32(Bytes& b, size_t i, u32 v)
{
    for (int k = 0; k < 4; ++k)
        b[i + k] = static_cast<u8>(v >> (8 * k));
}

// An uncompressed 24-bit BMP of w x h pixels, bottom-up, every pixel of one colour.
Bytes bmp(u32 w, u32 h, u8 r, u8 g, u8 b)
{
    // Rows are padded to a multiple of 4 bytes. For w = 3 that is (72 + 31) / 32 = 3 words, or 12
    // bytes, of which 9 hold pixels.
    const u32 fila = (24 * w + 31) / 32 * 4;
    // The 54 bytes are the 14 of the file header plus the 40 of the info header. Filling with
    // zeros also supplies the row padding and the header fields not set below, among them the one
    // for no compression.
    Bytes s(54 + static_cast<size_t>(fila) * h, 0);
    s[0] = 'B';
    s[1] = 'M';
    pon_le32(s, 2, static_cast<u32>(s.size()));
    pon_le32(s, 10, 54);
    pon_le32(s, 14, 40);
    pon_le32(s, 18, w);
    pon_le32(s, 22, h);
    s[26] = 1;
    s[28] = 24;
    for (u32 y = 0; y < h; ++y)
        for (u32 x = 0; x < w; ++x) {
            u8* p = &s[54 + static_cast<size_t>(y) * fila + 3 * x];
            // The format stores blue first, the reverse of the parameter order.
            p[0] = b;
            p[1] = g;
            p[2] = r;
        }
    return s;
}

fichmem* fm(const Bytes& b)
{
    return fichmem_crea(b.data(), static_cast<u32>(b.size()));
}

Bytes bytes_de(const fichmem* f)
{
    // An empty block returns early, so its buffer pointer is not used and may be null.
    return f->tam == 0 ? Bytes{} : Bytes(f->buffer, f->buffer + f->tam);
}

// Goes through an image object and destroys it before returning, so the value has to live on bytes
// of its own. The caller owns the result and usually wraps it in a Valor.
imagnfic_t* valor(u32 tipo, const Bytes& b)
{
    fichmem* f = fm(b);
    imagen_t* img = imagen_construye(&f, tipo);
    imagnfic_t* v = imagnfic_crea_imagen(img);
    imagen_destruye(&img);
    return v;
}

// Packed fields are read by value: the assertion macros bind references.
fichmem* bytes_del_valor(const imagnfic_t* v) { return v->fichmem; }
u32 tipo_del_valor(const imagnfic_t* v) { return v->tipo; }

// Owns one image value and destroys it when the scope ends, also when a failed ASSERT leaves the
// test early. Copying is disabled because two holders would destroy the same value twice. Holding
// null is fine, since the destroy function accepts the address of a null pointer.
struct Valor {
    imagnfic_t* v;
    explicit Valor(imagnfic_t* x) : v(x) {}
    ~Valor() { imagnfic_destruye(&v); }
    Valor(const Valor&) = delete;
    Valor& operator=(const Valor&) = delete;
};

// Most of these samples stop soon after the header, so the size has to come from the header alone,
// without decoding pixels. A header that is cut short or belongs to another type gives 0 x 0.
TEST(Imagenes, SizesAreReadFromTheHeaderOfEveryType)
{
    // Sizes are stored high byte first: 0x0000012c is 300 and 0x64 is 100. The cut version of 20
    // bytes ends after the width, so the height is missing.
    const Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                       0,    0,   1,   0x2c, 0, 0, 0, 0x64};
    // Sizes are 16 bits, low byte first: 0x0140 is 320 and 0x00f0 is 240.
    const Bytes gif = {'G', 'I', 'F', '8', '9', 'a', 0x40, 0x01, 0xf0, 0x00};
    // The reader has to skip the first segment by its length to reach the frame. There the height
    // comes before the width: 0x01e0 is 480 and 0x0280 is 640.
    const Bytes jpeg = {0xff, 0xd8, 0xff, 0xe0, 0, 4, 0, 0,                          // APP0
                        0xff, 0xc0, 0, 11, 8, 0x01, 0xe0, 0x02, 0x80, 3, 0, 0, 0};  // SOF0 640 x 480
    // The width is a single byte, in which 0 stands for 256.
    const Bytes ico = {0, 0, 1, 0, 1, 0, 0, 48};
    // The directory starts at offset 8 with two entries of 12 bytes. One value is a short and the
    // other a long, so both widths of number must be understood.
    const Bytes tiff = {'I', 'I', 42, 0, 8, 0, 0, 0, 2, 0,
                        0,   1,   3,  0, 1, 0, 0, 0, 77, 0, 0, 0,   // width 77 (short)
                        1,   1,   4,  0, 1, 0, 0, 0, 55, 0, 0, 0};  // height 55 (long)
    // The bounds are signed and include both edges: -10 to 9 is 20 wide and 0 to 19 is 20 high. A
    // reader that just subtracted would give 19.
    Bytes emf(88, 0);
    pon_le32(emf, 0, 1);
    pon_le32(emf, 4, 88);
    pon_le32(emf, 8, static_cast<u32>(-10));
    pon_le32(emf, 12, 0);
    pon_le32(emf, 16, 9);
    pon_le32(emf, 20, 19);
    pon_le32(emf, 40, 0x464D4520);
    struct Caso {
        const char* nombre;
        u32 tipo;
        Bytes bytes;
        u32 ancho, alto;
    } casos[] = {
        {"BMP", IMAGEN_BMP, bmp(3, 2, 0, 0, 0), 3, 2},
        {"PNG", IMAGEN_PNG, png, 300, 100},
        {"GIF", IMAGEN_GIF, gif, 320, 240},
        {"JPEG", IMAGEN_JPEG, jpeg, 640, 480},
        {"ICO of 256", IMAGEN_ICO, ico, 256, 48},
        {"TIFF", IMAGEN_TIFF, tiff, 77, 55},
        {"EMF", IMAGEN_EMF, emf, 20, 20},
        {"PNG bytes as GIF", IMAGEN_GIF, png, 0, 0},
        {"truncated PNG", IMAGEN_PNG, Bytes(png.begin(), png.begin() + 20), 0, 0},
        {"JPEG without a frame", IMAGEN_JPEG, Bytes(jpeg.begin(), jpeg.begin() + 8), 0, 0},
        {"TIFF whose directory is past the end", IMAGEN_TIFF, Bytes(tiff.begin(), tiff.begin() + 12), 0, 0},
        {"nothing", IMAGEN_BMP, {}, 0, 0},
    };
    for (const auto& c : casos) {
        Valor v(valor(c.tipo, c.bytes));
        // Starting at 99 shows that the cases expecting 0 had it written, not left over.
        u32 w = 99, h = 99;
        imagnfic_dimension(v.v, &w, &h);
        EXPECT_EQ(w, c.ancho) << c.nombre;
        EXPECT_EQ(h, c.alto) << c.nombre;
        // The type is kept as given, even when the bytes belong to another format.
        EXPECT_EQ(imagnfic_tipo_imagen(v.v), c.tipo) << c.nombre;
        // The caller owns the image returned here and must destroy it. Its bytes equal those of
        // the value but sit in a separate block.
        imagen_t* img = imagnfic_imagen(v.v);
        EXPECT_EQ(bytes_de(imagen_dameFichMem(img)), c.bytes) << c.nombre;
        EXPECT_NE(imagen_dameFichMem(img), bytes_del_valor(v.v)) << c.nombre;  // decoded from the value's bytes, kept
        imagen_destruye(&img);
    }
}

// Equality needs the same type and the same bytes. One rival differs in a single colour component,
// 4 instead of 3, and the other has identical bytes under another type.
TEST(Imagenes, CopiesAssignmentsAndComparisons)
{
    Valor a(valor(IMAGEN_BMP, bmp(2, 2, 1, 2, 3)));
    Valor otra_imagen(valor(IMAGEN_BMP, bmp(2, 2, 1, 2, 4)));
    Valor otro_tipo(valor(IMAGEN_PNG, bmp(2, 2, 1, 2, 3)));
    Valor copia(imagnfic_copia(a.v));
    EXPECT_EQ(imagnfic_iguales(a.v, copia.v), CIERTO);
    EXPECT_NE(bytes_del_valor(copia.v), bytes_del_valor(a.v));
    EXPECT_EQ(imagnfic_iguales(a.v, otra_imagen.v), FALSO);
    EXPECT_EQ(imagnfic_iguales(a.v, otro_tipo.v), FALSO);
    imagnfic_asigna(copia.v, otro_tipo.v);
    EXPECT_EQ(imagnfic_iguales(copia.v, otro_tipo.v), CIERTO);
    // An assignment that released the old bytes before copying the new ones would lose them here,
    // because source and destination are the same.
    imagnfic_asigna(copia.v, copia.v);  // onto itself: kept
    EXPECT_EQ(imagnfic_iguales(copia.v, otro_tipo.v), CIERTO);
    imagen_t* img = imagnfic_imagen_copia(a.v);
    EXPECT_EQ(imagen_get_tipo(img), IMAGEN_BMP);
    EXPECT_EQ(fichmem_sonIguales(imagen_dameFichMem(img), a.v->fichmem), CIERTO);
    imagen_destruye(&img);
}

TEST(Imagenes, EmptyAndBlankImagesAreRecognised)
{
    Valor vacia(imagnfic_crea_vacia());
    Valor blanco(imagnfic_crea_vacia_en_blanco());
    // One pixel, one step away from white in blue. It has the size of the blank image but must not
    // be taken for it.
    Valor dibujo(valor(IMAGEN_BMP, bmp(1, 1, 255, 255, 254)));
    EXPECT_EQ(vacia.v->fichmem->tam, 0u);
    EXPECT_EQ(imagnfic_es_imagen_vacia_o_en_blanco(vacia.v), CIERTO);
    EXPECT_EQ(imagnfic_es_imagen_vacia_o_en_blanco(blanco.v), CIERTO);
    EXPECT_EQ(imagnfic_es_imagen_vacia_o_en_blanco(dibujo.v), FALSO);
    u32 w, h;
    imagnfic_dimension(blanco.v, &w, &h);
    EXPECT_EQ(w, 1u);
    EXPECT_EQ(h, 1u);
    // The same bytes under another type are another image.
    Valor blanco_png(imagnfic_copia(blanco.v));
    // Changed on a copy, so that blanco keeps its own type and the two differ in nothing else.
    blanco_png.v->tipo = IMAGEN_PNG;
    EXPECT_EQ(imagnfic_es_imagen_vacia_o_en_blanco(blanco_png.v), FALSO);
}

TEST(Imagenes, FromDiskHoldsTheWholeFile)
{
    // mkstemp replaces the X characters in place, so this must be a writable array and not a
    // pointer to a literal.
    char plantilla[] = "/tmp/imagnfic_test_XXXXXX";
    const int fd = mkstemp(plantilla);
    ASSERT_GE(fd, 0);
    const Bytes b = bmp(4, 3, 9, 8, 7);
    ASSERT_EQ(write(fd, b.data(), b.size()), static_cast<ssize_t>(b.size()));
    close(fd);
    const std::string ruta(plantilla);
    // Widening character by character is correct because the path is plain ASCII.
    const std::u16string u(ruta.begin(), ruta.end());
    Valor v(imagnfic_crea_imagen_de_disco(IMAGEN_BMP, u.c_str()));
    // The file goes away before the value is examined, so the bytes compared next must be in
    // memory. The second load then uses the same path as a missing file.
    std::filesystem::remove(ruta);
    EXPECT_EQ(bytes_de(v.v->fichmem), b);
    EXPECT_EQ(imagnfic_tipo_imagen(v.v), IMAGEN_BMP);

    // Started after the good load, so it holds just the reports of the failing one.
    CapturaInformes captura;
    Valor falta(imagnfic_crea_imagen_de_disco(IMAGEN_PNG, u.c_str()));  // removed by now
    EXPECT_TRUE(captura.contiene("(imagnfic->fichmem) != NULL")) << captura.resumen();
    ASSERT_NE(bytes_del_valor(falta.v), nullptr);
    // The error image, never an empty picture under the type asked for.
    Valor erronea(imagnfic_crea_vacia());
    EXPECT_EQ(imagnfic_iguales(falta.v, erronea.v), CIERTO);
    EXPECT_EQ(imagnfic_es_imagen_vacia_o_en_blanco(falta.v), CIERTO);
    EXPECT_NE(imagnfic_tipo_imagen(falta.v), IMAGEN_PNG);
    // Starts away from 0 so that the expected 0 must have been written.
    u32 w = 5, h = 5;
    imagnfic_dimension(falta.v, &w, &h);  // later uses find bytes
    EXPECT_EQ(w, 0u);
}

const Bytes kGenerado = {1, 2, 3, 4, 5};
// A global, because the generator is a plain function pointer without arguments and has no other
// way to reach the test's block.
fichmem* g_generado = nullptr;
fichmem* generado() { return g_generado; }
fichmem* no_genera() { return nullptr; }

// The generator keeps its block, so the value must copy the bytes. The inner scope destroys the
// values first, and the test then destroys the block itself.
TEST(Imagenes, GeneratedValuesCopyTheirBytes)
{
    g_generado = fm(kGenerado);
    {
        Valor v(imagnfic_crea_generado(IMAGEN_GIF, generado));
        EXPECT_EQ(imagnfic_tipo_imagen(v.v), IMAGEN_GIF);
        EXPECT_EQ(bytes_de(v.v->fichmem), kGenerado);
        EXPECT_NE(bytes_del_valor(v.v), g_generado);
        CapturaInformes captura;
        // A type outside the known ones is reported once, but the value is still made and keeps
        // its bytes.
        Valor fuera(imagnfic_crea_generado(7, generado));
        ASSERT_EQ(captura.cuenta(), 1u);
        EXPECT_EQ(captura.informes()[0].tipo, RVASSERT_DEFAULT);
        EXPECT_EQ(bytes_de(fuera.v->fichmem), kGenerado);
        // A generator that returns null is reported too, and the result equals the error image
        // instead of being null.
        Valor sin_bytes(imagnfic_crea_generado(IMAGEN_GIF, no_genera));
        EXPECT_TRUE(captura.contiene("(imagnfic->fichmem) != NULL"));
        Valor erronea(imagnfic_crea_vacia());
        EXPECT_EQ(imagnfic_iguales(sin_bytes.v, erronea.v), CIERTO);
    }
    fichmem_destruye(&g_generado);
}

// Round trip through a real file of the binary save context.
template <typename Escribe, typename Lee>
auto por_fichero(Escribe escribe, Lee lee, Bytes* bytes_out = nullptr)
{
    // Writes and reads through the same stream. Releasing a save context must leave the stream
    // open, as it is rewound and used again afterwards and closed at the end.
    FILE* f = std::tmpfile();
    ravosave_t* s = ravosave_registra_bin(f);
    escribe(s);
    ravosave_libera(&s);
    if (bytes_out != nullptr) {
        std::rewind(f);
        // An int and not a char, so that a byte of 0xff is not mistaken for the end of the file.
        int c;
        while ((c = std::fgetc(f)) != EOF)
            bytes_out->push_back(static_cast<u8>(c));
    }
    // Needed whether or not the bytes were collected, since the position is at the end after
    // either path.
    std::rewind(f);
    s = ravosave_registra_bin(f);
    auto r = lee(s);
    ravosave_libera(&s);
    std::fclose(f);
    return r;
}

TEST(FormaBinaria, ReadsBackAnEqualValue)
{
    // The unary plus turns the lambda into a function pointer, giving the list elements one common
    // type. The sample labelled JPEG holds BMP bytes, so the stored form must carry bytes without
    // judging them.
    for (auto* crea : {+[] { return valor(IMAGEN_JPEG, bmp(5, 5, 1, 1, 1)); }, imagnfic_crea_vacia,
                       imagnfic_crea_vacia_en_blanco}) {
        Valor v(crea());
        Bytes bytes;
        Valor leido(por_fichero([&](ravosave_t* s) { imagnfic_graba(v.v, s); }, imagnfic_lee, &bytes));
        EXPECT_EQ(imagnfic_iguales(v.v, leido.v), CIERTO);
        ASSERT_GE(bytes.size(), 3u);
        EXPECT_EQ(bytes[0], 0);                                   // version
        // Low byte first: a type of 3 is stored as 3, 0.
        EXPECT_EQ(bytes[1] | bytes[2] << 8, static_cast<int>(tipo_del_valor(v.v)));  // u16 type
    }
}

TEST(FormaBinaria, AnotherVersionIsReportedAndReadOn)
{
    Valor v(valor(IMAGEN_PNG, {7, 7, 7}));
    Bytes bytes;
    Valor leido(por_fichero([&](ravosave_t* s) { imagnfic_graba(v.v, s); }, imagnfic_lee, &bytes));
    // Changes the version byte alone. The rest is intact, so the value read must still equal the
    // original after the report.
    bytes[0] = 3;
    FILE* f = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::rewind(f);
    ravosave_t* s = ravosave_registra_bin(f);
    CapturaInformes captura;
    Valor otra(imagnfic_lee(s));
    ravosave_libera(&s);
    std::fclose(f);
    EXPECT_EQ(captura.cuenta("version == 0"), 1u);
    EXPECT_EQ(imagnfic_iguales(v.v, otra.v), CIERTO);
}

// The seven bytes are chosen so that their Base64 text has both special characters and padding:
// 250, 251, 252 become +vv8, and the last byte, 253, becomes /Q==.
TEST(FormaJson, ReadsBackAnEqualValueFromItsText)
{
    Valor v(valor(IMAGEN_GIF, {0, 1, 2, 250, 251, 252, 253}));
    rvjson_t* json = rvjson_crea();
    imagnfic_graba_json(v.v, json);
    char* texto = rvjson_texto(json);
    // Fixes the names, order and spacing of the members, so a change to the stored form shows up
    // here.
    EXPECT_STREQ(texto, "{\"version\":0,\"imageType\":3,\"imageBytes\":\"AAEC+vv8/Q==\"}");
    rvjson_t* releido = rvjson_crea_desde_texto(texto);
    Valor leido(imagnfic_lee_json(releido));
    EXPECT_EQ(imagnfic_iguales(v.v, leido.v), CIERTO);
    ravostr_destruye(&texto);
    rvjson_destruye(&json);
    // The value read from this object is destroyed later, at the end of the scope, so it must not
    // depend on the object's memory.
    rvjson_destruye(&releido);
}

TEST(FormaJson, MissingOrBrokenMembersAreReported)
{
    // Bytes that cannot be had give the error image (type and bytes), as
    // every other failure does; an empty but valid Base64 text is no failure.
    Valor erronea_(imagnfic_crea_vacia());
    // Taken from an error image and not written as a number, so the cases follow whatever type it
    // has.
    const u32 kErronea = tipo_del_valor(erronea_.v);
    ASSERT_EQ(erronea_.v->fichmem->tam, 0u);
    struct Caso {
        const char* texto;
        // Reports in the order expected. Unusable bytes give two, one from the reader and one from
        // making the value. A member of the wrong type is reported as such and then treated as
        // missing, so two of them add up to five. A missing type alone costs one report and gives
        // type 0 with the bytes kept.
        std::vector<std::string> informes;
        u32 tipo;
        Bytes bytes;
    } casos[] = {
        {R"({"version":0,"imageBytes":"AQI="})", {"(long)tipoImagen != (long)USHRT_MAX"}, 0, {1, 2}},
        {R"({"imageType":2})", {"image_bytes != NULL", "(imagnfic->fichmem) != NULL"}, kErronea, {}},
        {R"({"imageType":2,"imageBytes":"**"})", {"cadena base64 valida", "(imagnfic->fichmem) != NULL"}, kErronea,
         {}},
        {R"({"imageType":3,"imageBytes":"AQI=A"})", {"cadena base64 valida", "(imagnfic->fichmem) != NULL"},
         kErronea, {}},
        {R"({"imageType":"2","imageBytes":7})",
         {"miembro de tipo esperado", "(long)tipoImagen != (long)USHRT_MAX", "miembro de tipo esperado",
          "image_bytes != NULL", "(imagnfic->fichmem) != NULL"},
         kErronea,
         {}},
        {R"({"imageType":1,"imageBytes":""})", {}, 1, {}},
    };
    for (const auto& c : casos) {
        rvjson_t* json = rvjson_crea_desde_texto(c.texto);
        ASSERT_NE(json, nullptr) << c.texto;
        CapturaInformes captura;
        Valor v(imagnfic_lee_json(json));
        // Released before the value is examined, which shows that the value holds its own bytes.
        rvjson_destruye(&json);
        // Must stop the test on a mismatch, because the loop below uses this count to index the
        // captured reports.
        ASSERT_EQ(captura.cuenta(), c.informes.size()) << c.texto << "\n" << captura.resumen();
        for (size_t i = 0; i < c.informes.size(); ++i)
            EXPECT_EQ(captura.informes()[i].condicion, c.informes[i]) << c.texto;
        ASSERT_NE(v.v, nullptr);
        EXPECT_EQ(tipo_del_valor(v.v), c.tipo) << c.texto;
        EXPECT_EQ(bytes_de(v.v->fichmem), c.bytes) << c.texto;
    }
    CapturaInformes captura;
    EXPECT_EQ(imagnfic_lee_json(nullptr), nullptr);
    // Valid JSON whose top level is an array is refused like the text cut short in the next call.
    // Both give null and the same report.
    EXPECT_EQ(rvjson_crea_desde_texto("[1,2]"), nullptr);
    EXPECT_EQ(rvjson_crea_desde_texto("{\"a\":"), nullptr);
    EXPECT_EQ(captura.cuenta("texto JSON valido"), 2u);
}

// What the caller's memory-file writer was handed.
struct Escrito {
    std::string nombre;
    u16 f1 = 0;
    // Start at 9 so that the 0 and 1 expected later must have come from a call.
    u32 f2 = 9, f3 = 9;
    Bytes bytes;
    int llamadas = 0;
} g_escrito;

void escribe_fichmem(FILE* f, const char* nombre, u16 f1, const fichmem* fm_, u32 f2, u32 f3)
{
    // The right side is built in full before the assignment, so the old call count can still be
    // read there. The bytes are copied because the block belongs to the caller.
    g_escrito = {nombre, f1, f2, f3, bytes_de(fm_), g_escrito.llamadas + 1};
    // A recognisable line that shows where the writer's own output lands in the generated source.
    std::fputs("/* fichmem */\n", f);
}

std::string genera(const imagnfic_t* v, const char* nombre)
{
    // Clears what an earlier test recorded, so the call count starts at 0 for each generation.
    g_escrito = {};
    FILE* f = std::tmpfile();
    imagnfic_genera_c(v, nombre, escribe_fichmem, f);
    std::rewind(f);
    std::string s;
    int c;
    while ((c = std::fgetc(f)) != EOF)
        s += static_cast<char>(c);
    std::fclose(f);
    return s;
}

TEST(FuenteGenerada, AnImageFitForTheWebIsWrittenAsItIs)
{
    const Bytes gif = {'G', 'I', 'F', '8', '9', 'a', 2, 0, 2, 0};
    Valor v(valor(IMAGEN_GIF, gif));
    // The name is put in lower case for the function that holds the bytes, while the constructor
    // keeps it as given.
    const std::string s = genera(v.v, "Icono_Abrir");
    EXPECT_EQ(g_escrito.llamadas, 1);
    EXPECT_EQ(g_escrito.nombre, "icono_abrir_fichmem");
    EXPECT_EQ(g_escrito.f1, 1);
    EXPECT_EQ(g_escrito.f2, 0u);
    EXPECT_EQ(g_escrito.f3, 1u);
    EXPECT_EQ(g_escrito.bytes, gif);
    EXPECT_EQ(s,
              "/* fichmem */\n\r\n"
              "/* ------------------------------------------------------------------------- */\r\n\r\n"
              "CONSTRUCTOR(static struct imagnfic_t *, Icono_Abrir, (void))\r\n{\r\n"
              "    return imagnfic_crea_generado(3, icono_abrir_fichmem);\r\n}\r\n");
}

// Halving the width from 1800 to 900 also halves the height from 2 to 1. The generated call names
// type 2, and decoding the recorded bytes as PNG confirms the size.
TEST(FuenteGenerada, ABitmapIsPreparedAsAPngScaledToTheWebWidth)
{
    Valor v(valor(IMAGEN_BMP, bmp(1800, 2, 255, 0, 0)));
    const std::string s = genera(v.v, "Plano");
    EXPECT_NE(s.find("return imagnfic_crea_generado(2, plano_fichmem);"), std::string::npos);
    fichmem* png = fm(g_escrito.bytes);
    imagen_t* img = imagen_construye(&png, IMAGEN_PNG);
    u32 w, h;
    imagen_getDimension(img, &w, &h);
    EXPECT_EQ(w, 900u);
    EXPECT_EQ(h, 1u);
    imagen_destruye(&img);
    // Guards the comparison below, which reads the first 8 bytes, the PNG signature.
    ASSERT_GT(g_escrito.bytes.size(), 8u);
    EXPECT_EQ(std::memcmp(g_escrito.bytes.data(), "\x89PNG\r\n\x1a\n", 8), 0);
}

u16 version_tres() { return 3; }

TEST(FuenteGenerada, VersionIncludesAndBadArguments)
{
    // The version is the memory-file writer's own plus one, here 3 + 1, so a change in that writer
    // also changes this number.
    EXPECT_EQ(imagnfic_version_c(version_tres), 4u);
    CADENA includes = arr_CreaCADENA(0);
    arr_AppendCADENA(includes, "stdio.h");
    imagnfic_agrega_includes(includes);
    // The entry already in the list stays first and the two new ones follow it.
    ASSERT_EQ(arr_NumElemsCADENA(includes), 3u);
    EXPECT_STREQ(arr_GetCADENA(includes, 1), "imagnfic.hge");
    EXPECT_STREQ(arr_GetCADENA(includes, 2), "fichmem.tlh");
    arr_DestruyeCADENA(&includes);

    Valor v(imagnfic_crea_vacia());
    CapturaInformes captura;
    EXPECT_EQ(imagnfic_version_c(nullptr), 0u);
    imagnfic_agrega_includes(nullptr);
    EXPECT_EQ(genera(v.v, nullptr), "");
    EXPECT_EQ(genera(nullptr, "x"), "");
    imagnfic_genera_c(v.v, "x", nullptr, stdout);
    for (const char* c : {"(fncptr_fmgenera_version_c) != NULL", "(includes) != NULL", "(nombre) != NULL",
                          "(imagnfic) != NULL", "(fncptr_fmgenera_escribe_c) != NULL"})
        EXPECT_TRUE(captura.contiene(c)) << c;
    // A missing name, value or writer has to be noticed before any bytes are handed over.
    EXPECT_EQ(g_escrito.llamadas, 0);
}

TEST(Imagenes, NullValuesAreReportedWithNeutralResults)
{
    CapturaInformes captura;
    u32 w = 7, h = 7;
    EXPECT_EQ(imagnfic_crea_imagen(nullptr), nullptr);
    EXPECT_EQ(imagnfic_crea_generado(0, nullptr), nullptr);
    EXPECT_EQ(imagnfic_copia(nullptr), nullptr);
    // Two null values do not count as equal: the result for a null argument is FALSO.
    EXPECT_EQ(imagnfic_iguales(nullptr, nullptr), FALSO);
    EXPECT_EQ(imagnfic_es_imagen_vacia_o_en_blanco(nullptr), FALSO);
    EXPECT_EQ(imagnfic_tipo_imagen(nullptr), 0u);
    imagnfic_dimension(nullptr, &w, &h);
    EXPECT_EQ(w, 0u);
    EXPECT_EQ(imagnfic_imagen(nullptr), nullptr);
    EXPECT_EQ(imagnfic_imagen_copia(nullptr), nullptr);
    imagnfic_asigna(nullptr, nullptr);
    imagnfic_graba(nullptr, nullptr);
    imagnfic_graba_json(nullptr, nullptr);
    // Several of the calls share a condition text, so the check asks for presence and not for a
    // count.
    for (const char* c : {"(imagen_original) != NULL", "(fncptr_crea_fichmem) != NULL", "(imagnfic) != NULL",
                          "(imagnfic1) != NULL", "(destino) != NULL"})
        EXPECT_TRUE(captura.contiene(c)) << c;

    // A destructor given the address of a cleared pointer does nothing; a
    // NULL address is a fault of the caller.
    captura.limpia();
    imagnfic_t* nulo = nullptr;
    imagnfic_destruye(&nulo);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
    imagnfic_destruye(nullptr);
    ASSERT_EQ(captura.cuenta(), 1u) << captura.resumen();
    EXPECT_EQ(captura.informes()[0].condicion, "(imagnfic) != NULL");
    EXPECT_EQ(captura.informes()[0].etiqueta, "imagnfic.c (TOLVANO2.DLL)");
}

}  // namespace
