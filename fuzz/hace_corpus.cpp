// Writes the seed corpora of the fuzz targets, each made by the library's own
// writers (or, for text formats, taken from the tests' examples):
// hace_corpus DIR gives DIR/<target>/<seed>.
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "cabeobra.h"
#include "comun.h"
#include "imagnfic.h"
#include "listas.h"
#include "memcompr.h"
#include "palcolor.h"
#include "plumytam.h"
#include "ravoio.h"
#include "ravostr.h"
#include "recintos.h"
#include "rkfecha.h"
#include "rvjson.h"
#include "tolvano.h"

namespace {

// Builds each seed in memory as a byte string and writes it to its own file. main sets this root
// directory and then runs the group functions, which share nothing else. They take bytes from a
// library writer, through de_contexto or de_flujo, or from literals, and hand them to guarda. Some
// seeds begin with a selector byte that is added by hand in front of the writer's output.
std::string raiz;

using Bytes = std::string;

// Overwrites a seed of the same name. The mkdir results are ignored because the directories
// usually exist by the second call; a directory that could not be made shows up as a failed fopen,
// which aborts. Only the last level of the root is created, so its parent must exist.
void guarda(const char* objetivo, const char* nombre, const Bytes& bytes)
{
    std::string dir = raiz + "/" + objetivo;
    mkdir(raiz.c_str(), 0755);
    mkdir(dir.c_str(), 0755);
    FILE* f = std::fopen((dir + "/" + nombre).c_str(), "wb");
    if (f == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size())
        std::abort();
    std::fclose(f);
}

// The bytes a writer puts on a stream.
Bytes de_flujo(const std::function<void(FILE*)>& escribe)
{
    char* buffer = nullptr;
    size_t tam = 0;
    FILE* f = open_memstream(&buffer, &tam);
    escribe(f);
    // The stream sets buffer and tam for good only when it is flushed or closed, so the copy has
    // to come after this.
    std::fclose(f);
    // Copies by length, since binary seeds contain zero bytes; the buffer itself belongs to the
    // caller and is freed next.
    Bytes b(buffer, tam);
    std::free(buffer);
    return b;
}

// The bytes a writer puts through a save context.
Bytes de_contexto(const std::function<void(ravosave_t*)>& escribe)
{
    return de_flujo([&](FILE* f) {
        ravosave_t* c = ravosave_registra_bin(f);
        escribe(c);
        // The context is released while its stream is still open; de_flujo closes the stream after
        // this lambda returns.
        ravosave_libera(&c);
    });
}

// A 10 by 5 rectangle with its corners in counter-clockwise order. The caller destroys the array.
ArrayPunto2D cuadrado()
{
    ArrayPunto2D a = arr_CreaPunto2D(0);
    arr_AppendPunto2D(a, 0, 0);
    arr_AppendPunto2D(a, 10, 0);
    arr_AppendPunto2D(a, 10, 5);
    arr_AppendPunto2D(a, 0, 5);
    return a;
}

void graba_texto(const void* e, ravosave_t* c)
{
    ravosave_graba_cadena(static_cast<const char*>(e), c);
}

void escribe_punto(const void* e, FILE* f)
{
    bin_graba_punto(static_cast<const punto_t*>(e), f);
}

// Markup lines joined by line feeds, after the byte that picks mode, paging and width.
Bytes marcado(uint8_t modo, const std::vector<std::string>& lineas)
{
    Bytes b(1, static_cast<char>(modo));
    for (size_t i = 0; i < lineas.size(); ++i)
        b += (i > 0 ? "\n" : "") + lineas[i];
    return b;
}

std::string C(char letra)
{
    // The literal is split because C is a hexadecimal digit: written together, the escape would
    // take it in as \x1BC. The same holds for F below.
    return std::string("\x1B" "C") + letra;
}
std::string F(char letra)
{
    return std::string("\x1B" "F") + letra;
}

void contexto()
{
    guarda("contexto", "valores", de_contexto([](ravosave_t* c) {
        // A number goes ahead of each value and differs by kind: 5 for the narrow string, 6 for
        // the Unicode one, 4 for the double, and so on.
        ravosave_graba_uchar(5, c);
        ravosave_graba_cadena("texto", c);
        ravosave_graba_uchar(6, c);
        ravosave_graba_cadena_unicode(u"unicode \u00f1", c);
        ravosave_graba_uchar(4, c);
        ravosave_graba_double(1.5, c);
        ravosave_graba_uchar(7, c);
        fichmem* m = fichmem_crea("abc", 3);
        ravosave_graba_fichmem(m, c);
        fichmem_destruye(&m);
        ravosave_graba_uchar(8, c);
        ArrayPunto2D a = cuadrado();
        ravosave_graba_arr_puntos2D(a, c);
        arr_DestruyePunto2D(&a);
        ravosave_graba_uchar(9, c);
        PunteroConTipo textos = arr_CreaPunteroConTipo(0);
        arr_AppendPunteroConTipo(textos, const_cast<char*>("uno"));
        arr_AppendPunteroConTipo(textos, const_cast<char*>("dos"));
        ravosave_graba_arr_punteros(textos, c, graba_texto);
        // The elements are string literals, which must not be freed, so no destructor is given for
        // them.
        arr_DestruyeEstructurasConTipo(&textos, nullptr);
        ravosave_graba_uchar(14, c);
        // Writes the eight characters one by one, without a length or a closing zero.
        for (const char* p = "TOLVANO2"; *p != '\0'; ++p)
            ravosave_graba_char(*p, c);
    }));
}

void listas()
{
    lista_t* textos = crealistaConTipo("char");
    l_ins_colaConTipo(const_cast<char*>("uno"), textos, "char");
    l_ins_colaConTipo(const_cast<char*>("dos"), textos, "char");
    // The zero byte is built by count, because a "\0" literal would convert to an empty string. It
    // marks the text list written through a context; the point list below starts with 1 and goes
    // straight to a stream.
    guarda("listas", "textos", Bytes(1, '\0') + de_contexto([&](ravosave_t* c) {
        nousar_grabar_lista_ravosave(textos, c, graba_texto, "char");
    }));
    l_borra_lista(&textos);
    ArrayPunto2D a = cuadrado();
    lista_t* rec = recintos_array_punto2D_a_recinto(a);
    guarda("listas", "puntos", "\1" + de_flujo([&](FILE* f) { fescr_listaConTipo(escribe_punto, rec, f, "struct punto_t"); }));
    guarda("recintos", "cuadrado", de_flujo([&](FILE* f) { recintos_graba(rec, f); }));
    guarda("contornos", "cuadrado", de_contexto([&](ravosave_t* c) { ravosave_graba_arr_puntos2D(a, c); }));
    // Both rec and the array stay alive until here because the seeds above are written from them.
    r_destruir(&rec);
    arr_DestruyePunto2D(&a);
}

void fechas()
{
    // Months count from zero here: 1 is February, which makes this the leap day in the seed's
    // name.
    rkfecha_t* d = rkfecha_crea(29, static_cast<mes_t>(1), 2024);
    guarda("fechas", "29_02_2024", de_contexto([&](ravosave_t* c) { rkfecha_graba(d, c); }));
    rkfecha_destruye(&d);
    // Each text is both the file name and the contents.
    for (const char* t : {"050324", "05-03-24", "310199", "00-00-00"})
        guarda("fecha_texto", t, t);
}

void graficos()
{
    palcolor_t* p = palcolor_crea_vacia();
    palcolor_anyade_color(p, 1, 0xFF0000, 0x00FF00);
    palcolor_anyade_color(p, 7, 0x0000FF, 0);
    guarda("paletas", "dos_colores", de_contexto([&](ravosave_t* c) { palcolor_graba(p, c); }));
    palcolor_destruye(&p);
    // 0x55 has bits 0, 2, 4 and 6 set. fuzz_plumas reads a pen for a set bit and a size for a
    // clear one, lowest bit first, so the byte matches the pen and size pairs written below.
    guarda("plumas", "plumas_y_tamanyos", "\x55" + de_flujo([](FILE* f) {
        for (u32 i = 0; i < 4; ++i) {
            defpl_graba_pluma(i + 1, f);
            // Gives sizes 0, 2, 4 and 1 for the four turns.
            defpl_graba_tamanyo((i * 2) % 5, f);
        }
    }));
    imagnfic_t* im = imagnfic_crea_vacia_en_blanco();
    guarda("imagenes", "en_blanco", de_contexto([&](ravosave_t* c) { imagnfic_graba(im, c); }));
    rvjson_t* json = rvjson_crea();
    imagnfic_graba_json(im, json);
    char* texto = rvjson_texto(json);
    guarda("imagen_json", "en_blanco", texto);
    ravostr_destruye(&texto);
    rvjson_destruye(&json);
    imagnfic_destruye(&im);
    json = rvjson_crea();
    rvjson2_graba_version(u"version", 3, json);
    rvjson2_graba_long(u"ancho", -12, json);
    // The last character is a single byte above the ASCII range, to take the narrow string beyond
    // plain ASCII.
    rvjson2_graba_cadena_ansi(u"tipo", "texto \xf1", json);
    texto = rvjson_texto(json);
    guarda("json", "miembros", texto);
    ravostr_destruye(&texto);
    rvjson_destruye(&json);
    guarda("json", "anidado", R"({"a":[1,2.5,{"b":null}],"c":"\u00f1","d":true})");
    // The dimension line, then the rows of a 4 x 4 symmetric matrix.
    guarda("matrices", "cuatro", "4\r\n101\r\n01\r\n1\r\n");
    guarda("matrices", "uno", "1\r\n");
    const char* formulas[] = {"sqrt {a over b} + x^2", "x^{2^3}", "sum from 1 x", "left ( a right )", "nroot 3 2",
                              "a over b over c", "%Pi", "1..2,,3"};
    for (size_t i = 0; i < sizeof formulas / sizeof *formulas; ++i)
        guarda("formula", ("f" + std::to_string(i)).c_str(), formulas[i]);
}

void ficheros()
{
    fuzz::Fichero gz("corpus.gz");
    // The text has 34 characters; the length of 35 takes in its closing zero as well.
    fichmem* m = fichmem_crea("contenido de un fichero en memoria", 35);
    // The compressor writes to a path and not to a stream, so de_flujo cannot catch its output and
    // the file is read back below.
    memcompr_comprimir(m, gz.ruta());
    FILE* f = std::fopen(gz.ruta(), "rb");
    Bytes b;
    // c is an int so that a 0xFF byte in the compressed data is not taken for EOF.
    for (int c; (c = std::fgetc(f)) != EOF;)
        b += static_cast<char>(c);
    std::fclose(f);
    guarda("gzip", "fichmem", b);
    char* b64 = fichmem_convierte_a_cadena_base64(m);
    guarda("base64", "fichmem", b64);
    ravostr_destruye(&b64);
    fichmem_destruye(&m);
    // Encodes the single byte "a", the case that needs two padding signs.
    guarda("base64", "relleno", "YQ==");
    guarda("cabecera_obra", "obra", de_contexto([](ravosave_t* c) {
        cabeobra_graba_cabecera_obra_aplicacion_pequenya(c, u"Obra de prueba");
    }));
    // fuzz_texto takes 0x2a as its generator's seed. The first step gives 51849 % 5 = 4, which
    // skips the first line. The text mixes both line endings and leaves the last line open.
    guarda("texto", "lineas", Bytes("\x2a") + "primera linea\r\n42\r\nx\nultima");
    guarda("subred", "valores",
           "# servidores\r\nSERVIDOR_FECHAS=\\\\fechas\\hora\r\n  ERRORES_DESARROLLO=\\\\e\\\r\nUSUARIOS_KESTRUM=A,B\r\n");
    // What a person types at the terminal driver's dialog: component numbers and values, then an empty line.
    guarda("terminal", "guion", "1\n2 42\n3 2\n4 -1e3\n5 hola\n\n");
    // 4294967296 is one more than a u32 holds and 1e999 is beyond a double. The last lines give a
    // component that is no number, component 0, and 9 for a radio with three options.
    guarda("terminal", "numeros_malos", "2 4294967296\n4 1e999\n4 nan\nx1 5\n0 5\n3 9\n");
    guarda("codigos", "partida", "C\nS\nA\n001\nab");
    guarda("codigos", "padre", "CS\nCSA");
    // Amounts: the currency's index, then the double.
    for (double x : {0.0, 1234.56, 1e15, -7.01}) {
        Bytes a(1, '\0');
        // The double goes in as its raw bytes, in the byte order of the machine that runs this.
        a.append(reinterpret_cast<const char*>(&x), sizeof x);
        // The cast drops the decimals, so 1234.56 gives cantidad_1234 and -7.01 gives cantidad_-7.
        // Amounts with the same whole part would overwrite each other.
        guarda("importe_letras", ("cantidad_" + std::to_string(static_cast<long long>(x))).c_str(), a);
    }
}

void listados()
{
    // One table of two rows and two columns, opened by C('T') and closed by F('T'), with a line of
    // text after it.
    const std::vector<std::string> tabla = {C('T'), "I", "0", "2", "0", "0", "2", "0", "T", "I", "0", "0", "0", "ab",
                                            "T", "I", "0", "1", "0", "c", "N", ".", "1", "0", "0", "1.5",
                                            "C", "0", "F", "0", F('T'), "despues"};
    // Every mode, paged and unpaged, narrow and wide.
    for (uint8_t modo : {0x10, 0x11, 0x12, 0x14, 0x28, 0x00})
        guarda("listado", ("tabla_" + std::to_string(modo)).c_str(), marcado(modo, tabla));
    guarda("listado", "bloques",
           marcado(0x10, {C('J'), "I ", "izq", "C ", "centro", F('J'), C('L'), "Titulo", "Dos", F('L'), C('2'), "I ",
                          "Izq", "D ", "Dcha", F('2'), C('I'), "uno dos", F('I'), C('R'), "FALSO", "ab", F('R'),
                          C('H'), "3", C('M'), "t", F('M'), "fin"}));
    // A million header rows declared over a few bytes: refused before they are walked.
    guarda("listado", "filas_declaradas",
           marcado(0x14, {C('T'), "I", "1048575", "1", "0", "0", "1", "0", "T", "I", "0", "0", "0", "x", F('T')}));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: hace_corpus DIR\n");
        return 2;
    }
    // Reports stay on standard error: a seed that a writer complains of is a bad seed.
    dialogo_pon_conductor(fuzz::sin_usuario, nullptr, nullptr, nullptr);
    // Must come before the groups, since guarda builds every path from it.
    raiz = argv[1];
    contexto();
    listas();
    fechas();
    graficos();
    ficheros();
    listados();
    return 0;
}
