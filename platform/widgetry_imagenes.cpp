// Component library: images (imagen_), whose dimensions are read from the encoded bytes.
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "ravoio.h"
#include "rvassert.h"
#include "widgetry_int.h"

// Builds and destroys images that own their encoded bytes, and converts uncompressed BMPs to PNG.
// Each new image made from bytes goes through nueva_imagen, where decodifica picks a header reader
// by the declared type and stores the width and height; imagen_copia carries over the stored ones
// instead. The readers go through Bytes, whose checked reads turn a short header into a plain
// failure, leaving the image at 0 x 0. imagen_prepara_imagen_para_web scales the pixels with
// bmp_a_png and wraps the PNG as another image, so its dimensions are read back from the bytes
// just written.
#define ETIQUETA_MODULO "widgetry"

using namespace widgetry_int;

namespace {

// Bounded little- and big-endian reads over the encoded bytes: a read past
// the end answers false, so a truncated header never reads out of bounds.
struct Bytes {
    // Borrowed from the image's fichmem, which must outlive this view.
    const u8* p;
    u64 n;
    // `ancho` bytes from i, the least significant first unless `grande`.
    bool lee(u64 i, u32 ancho, bool grande, u32* v) const
    {
        if (i + ancho > n)
            return false;
        u32 r = 0;
        for (u32 k = 0; k < ancho; ++k)
            r |= static_cast<u32>(p[i + k]) << (8 * (grande ? ancho - 1 - k : k));
        *v = r;
        return true;
    }
    bool le16(u64 i, u32* v) const { return lee(i, 2, false, v); }
    bool le32(u64 i, u32* v) const { return lee(i, 4, false, v); }
    bool be16(u64 i, u32* v) const { return lee(i, 2, true, v); }
    bool be32(u64 i, u32* v) const { return lee(i, 4, true, v); }
    bool empieza(u64 i, std::string_view firma) const
    {
        // The size test comes first so that std::equal never runs past the end. The cast matters
        // where char is signed: signature bytes such as 0x89 would otherwise compare as negative.
        return i + firma.size() <= n && std::equal(firma.begin(), firma.end(), p + i,
                                                   [](char a, u8 b) { return static_cast<u8>(a) == b; });
    }
};

// BMP heights are signed, negative for rows stored top to bottom: 0xFFFFFFFE is -2 and gives 2.
// INT32_MIN has no positive counterpart in 32 bits and becomes 0, which bmp_a_png refuses.
u32 valor_absoluto(u32 v)
{
    const i32 s = static_cast<i32>(v);
    return s == INT32_MIN ? 0u : static_cast<u32>(s < 0 ? -s : s);
}

bool dimension_bmp(const Bytes& b, u32* w, u32* h)
{
    u32 cabecera;
    if (!b.empieza(0, "BM") || !b.le32(14, &cabecera))
        return false;
    // The 12-byte core header stores 16-bit dimensions; the later headers store 32-bit ones, with
    // the height four bytes after the width.
    if (cabecera == 12)
        return b.le16(18, w) && b.le16(20, h);
    if (!b.le32(18, w) || !b.le32(22, h))
        return false;
    *w = valor_absoluto(*w);
    *h = valor_absoluto(*h);
    return true;
}

bool dimension_png(const Bytes& b, u32* w, u32* h)
{
    // IHDR must be the first chunk: after the 8-byte signature and a 4-byte length its name falls
    // at 12, and its data, starting with width and height, at 16.
    return b.empieza(0, "\x89PNG\r\n\x1a\n") && b.empieza(12, "IHDR") && b.be32(16, w) && b.be32(20, h);
}

bool dimension_gif(const Bytes& b, u32* w, u32* h)
{
    return (b.empieza(0, "GIF87a") || b.empieza(0, "GIF89a")) && b.le16(6, w) && b.le16(8, h);
}

// Walks the segments until a frame header gives the size. One segment of length 16 at offset 2
// puts the next marker at 2 + 2 + 16 = 20.
bool dimension_jpeg(const Bytes& b, u32* w, u32* h)
{
    if (!b.empieza(0, "\xff\xd8"))
        return false;
    u64 i = 2;
    while (i + 4 <= b.n) {
        if (b.p[i] != 0xff)
            return false;
        const u8 marca = b.p[i + 1];
        if (marca == 0xff) {  // fill byte
            ++i;
            continue;
        }
        u32 longitud;
        // The length counts its own two bytes, so less than 2 is malformed.
        if (!b.be16(i + 2, &longitud) || longitud < 2)
            return false;
        // C4, C8 and CC lie within the frame header range but are not frame headers: Huffman
        // tables, a reserved code and arithmetic conditioning.
        const bool es_sof = marca >= 0xc0 && marca <= 0xcf && marca != 0xc4 && marca != 0xc8 && marca != 0xcc;
        // One byte of sample precision sits between the length and the height, and the height
        // comes before the width.
        if (es_sof)
            return b.be16(i + 5, h) && b.be16(i + 7, w);
        i += 2 + longitud;
    }
    return false;
}

// Reports the first directory entry only, whichever sizes follow. A stored 0 stands for 256, which
// does not fit in a byte. The b.n < 8 test guards the direct reads of p[6] and p[7].
bool dimension_ico(const Bytes& b, u32* w, u32* h)
{
    u32 reservado, tipo, cuenta;
    if (!b.le16(0, &reservado) || !b.le16(2, &tipo) || !b.le16(4, &cuenta) || reservado != 0 || tipo != 1 ||
        cuenta == 0 || b.n < 8)
        return false;
    *w = b.p[6] == 0 ? 256 : b.p[6];
    *h = b.p[7] == 0 ? 256 : b.p[7];
    return true;
}

bool dimension_tiff(const Bytes& b, u32* w, u32* h)
{
    // The explicit length 4 is needed because the signature contains a NUL, at which a plain
    // literal would be cut short.
    const bool le = b.empieza(0, std::string_view("II*\0", 4));
    if (!le && !b.empieza(0, std::string_view("MM\0*", 4)))
        return false;
    auto u16_de = [&](u64 i, u32* v) { return le ? b.le16(i, v) : b.be16(i, v); };
    auto u32_de = [&](u64 i, u32* v) { return le ? b.le32(i, v) : b.be32(i, v); };
    u32 ifd, entradas;
    if (!u32_de(4, &ifd) || !u16_de(ifd, &entradas))
        return false;
    bool hay_w = false, hay_h = false;
    for (u32 e = 0; e < entradas; ++e) {
        // Entries are 12 bytes each after a 2-byte count: with the directory at 8, they start at
        // 10, 22, 34. The 64-bit sum keeps a large offset from wrapping back into the buffer.
        const u64 i = static_cast<u64>(ifd) + 2 + 12 * static_cast<u64>(e);
        u32 etiqueta, tipo, valor;
        if (!u16_de(i, &etiqueta) || !u16_de(i + 2, &tipo))
            return false;
        // Type 3 is a 16-bit value and type 4 a 32-bit one. A short value occupies the first bytes
        // of its field in either byte order, so both are read at i + 8.
        const bool ok = tipo == 3 ? u16_de(i + 8, &valor) : tipo == 4 ? u32_de(i + 8, &valor) : false;
        if (!ok)
            continue;
        if (etiqueta == 256) {
            *w = valor;
            hay_w = true;
        } else if (etiqueta == 257) {
            *h = valor;
            hay_h = true;
        }
    }
    // Either tag may be missing, and one dimension alone is not enough.
    return hay_w && hay_h;
}

bool dimension_emf(const Bytes& b, u32* w, u32* h)
{
    u32 tipo, firma, l, t, r, f;
    if (!b.le32(0, &tipo) || tipo != 1 || !b.le32(40, &firma) || firma != 0x464D4520 || !b.le32(8, &l) ||
        !b.le32(12, &t) || !b.le32(16, &r) || !b.le32(20, &f))
        return false;
    // Inclusive bounds; an empty picture has right below left.
    const i64 ancho = static_cast<i64>(static_cast<i32>(r)) - static_cast<i32>(l) + 1;
    const i64 alto = static_cast<i64>(static_cast<i32>(f)) - static_cast<i32>(t) + 1;
    *w = ancho > 0 && ancho <= UINT32_MAX ? static_cast<u32>(ancho) : 0;
    *h = alto > 0 && alto <= UINT32_MAX ? static_cast<u32>(alto) : 0;
    return true;
}

// The declared type alone picks the reader; the bytes are not probed for another format. The
// readers may fill one dimension and then fail, so they write to locals that reach the image only
// on success.
void decodifica(imagen_t* imagen)
{
    imagen->ancho = imagen->alto = 0;
    if (imagen->bytes == nullptr || imagen->bytes->tam == 0)
        return;
    const Bytes b{imagen->bytes->buffer, imagen->bytes->tam};
    u32 w = 0, h = 0;
    bool ok = false;
    switch (imagen->tipo) {
    case IMAGEN_BMP: ok = dimension_bmp(b, &w, &h); break;
    case IMAGEN_JPEG: ok = dimension_jpeg(b, &w, &h); break;
    case IMAGEN_PNG: ok = dimension_png(b, &w, &h); break;
    case IMAGEN_GIF: ok = dimension_gif(b, &w, &h); break;
    case IMAGEN_ICO: ok = dimension_ico(b, &w, &h); break;
    case IMAGEN_TIFF: ok = dimension_tiff(b, &w, &h); break;
    case IMAGEN_EMF: ok = dimension_emf(b, &w, &h); break;
    default: break;
    }
    if (ok) {
        imagen->ancho = w;
        imagen->alto = h;
    }
}

}  // namespace

// The image takes over `bytes`, which imagen_destruye later releases. Undecodable bytes still
// produce an image, with dimensions 0 x 0.
imagen_t* widgetry_int::nueva_imagen(fichmem* bytes, u32 tipo)
{
    if (tipo > IMAGEN_EMF)
        error_interno("tipo <= IMAGEN_EMF", ETIQUETA_MODULO, __LINE__, 0);
    auto* imagen = new imagen_t{tipo, bytes, 0, 0};
    decodifica(imagen);
    return imagen;
}

namespace {

// The caller passes its own __LINE__, so the error points at the function that received the null.
bool hay_imagen(const imagen_t* imagen, int linea)
{
    if (imagen != nullptr)
        return true;
    error_interno("(imagen) != NULL", ETIQUETA_MODULO, linea, 0);
    return false;
}

// A white 1 x 1 BMP, 24 bits per pixel: 14 + 40 header bytes and one padded row.
const u8 kBmpBlanco[58] = {'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1,
                           0, 24, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0x13, 0x0b, 0, 0, 0x13, 0x0b, 0, 0, 0, 0, 0, 0, 0, 0,
                           0, 0, 0xff, 0xff, 0xff, 0};

void anade_be32(std::vector<u8>& v, u32 x)
{
    v.push_back(static_cast<u8>(x >> 24));
    v.push_back(static_cast<u8>(x >> 16));
    v.push_back(static_cast<u8>(x >> 8));
    v.push_back(static_cast<u8>(x));
}

// `tipo` must have at least four characters, since exactly four are copied.
void anade_trozo(std::vector<u8>& png, const char* tipo, const std::vector<u8>& datos)
{
    anade_be32(png, static_cast<u32>(datos.size()));
    // Taken after the length is written, because a PNG chunk's CRC covers the type and the data
    // but not the length.
    const size_t inicio = png.size();
    png.insert(png.end(), tipo, tipo + 4);
    png.insert(png.end(), datos.begin(), datos.end());
    anade_be32(png, static_cast<u32>(crc32(0L, png.data() + inicio, static_cast<uInt>(png.size() - inicio))));
}

// The RGB pixels of an uncompressed 24- or 32-bit BMP, scaled to fit, as a
// PNG; false when the bytes are no such BMP.
bool bmp_a_png(const Bytes& b, u32 ancho_max, u32 alto_max, u32 ppp, std::vector<u8>* png)
{
    u32 cabecera, desplazamiento, w_crudo, h_crudo, planos_bits, compresion;
    if (!b.empieza(0, "BM") || !b.le32(10, &desplazamiento) || !b.le32(14, &cabecera) || cabecera < 40 ||
        !b.le32(18, &w_crudo) || !b.le32(22, &h_crudo) || !b.le16(28, &planos_bits) || !b.le32(30, &compresion))
        return false;
    const u32 bits = planos_bits;
    const u32 w = valor_absoluto(w_crudo), h = valor_absoluto(h_crudo);
    // A positive height means the last row of the picture is stored first.
    const bool de_abajo_arriba = static_cast<i32>(h_crudo) > 0;
    if ((bits != 24 && bits != 32) || compresion != 0 || w == 0 || h == 0)
        return false;
    // Rows are padded to 4 bytes: 3 pixels of 24 bits are 72 bits, and (72 + 31) / 32 * 4 = 12
    // bytes.
    const u64 fila = (static_cast<u64>(bits) * w + 31) / 32 * 4;
    // Testing the offset first keeps the subtraction from wrapping. Width and height are below
    // 2^31, so fila * h fits in 64 bits. This one check covers the unchecked pixel reads below.
    if (desplazamiento > b.n || fila * h > b.n - desplazamiento)
        return false;
    // The 1.0 prevents enlarging, and one factor for both sides keeps the proportions: 400 x 200
    // within 100 x 100 scales by 0.25 to 100 x 50. Each side is then kept at 1 pixel or more, even
    // for a limit of 0.
    const double escala = std::min({1.0, ancho_max / static_cast<double>(w), alto_max / static_cast<double>(h)});
    const u32 nw = std::max<u32>(1, static_cast<u32>(std::floor(w * escala)));
    const u32 nh = std::max<u32>(1, static_cast<u32>(std::floor(h * escala)));
    std::vector<u8> crudo;
    crudo.reserve(static_cast<size_t>(nh) * (1 + 3 * static_cast<size_t>(nw)));
    for (u32 y = 0; y < nh; ++y) {
        crudo.push_back(0);  // filter: none
        // Picks one source row per output row, without averaging. From 4 rows to 2, fy is 0 and 2,
        // which are stored rows 3 and 1 when the order is bottom to top.
        const u64 fy = static_cast<u64>(y) * h / nh;
        const u64 origen_y = de_abajo_arriba ? h - 1 - fy : fy;
        const u8* linea = b.p + desplazamiento + origen_y * fila;
        for (u32 x = 0; x < nw; ++x) {
            // The division must yield a whole pixel index before the multiplication by the pixel
            // size, or px could land inside a pixel.
            const u8* px = linea + static_cast<u64>(x) * w / nw * (bits / 8);
            // BMP stores blue, green, red, while PNG wants red first. The fourth byte of a 32-bit
            // pixel is dropped.
            crudo.push_back(px[2]);
            crudo.push_back(px[1]);
            crudo.push_back(px[0]);
        }
    }
    uLongf tam = compressBound(static_cast<uLong>(crudo.size()));
    std::vector<u8> comprimido(tam);
    if (compress2(comprimido.data(), &tam, crudo.data(), static_cast<uLong>(crudo.size()), 9) != Z_OK)
        return false;
    // compress2 has replaced the upper bound in tam with the actual size.
    comprimido.resize(tam);
    png->assign({0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'});
    std::vector<u8> ihdr;
    anade_be32(ihdr, nw);
    anade_be32(ihdr, nh);
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, deflate, no filter, no interlace
    anade_trozo(*png, "IHDR", ihdr);
    // A ppp of 0 leaves the resolution out. PNG requires pHYs before IDAT, so it is written here.
    // 96 ppp is 3779.5 per metre, stored as 3780.
    if (ppp != 0) {
        std::vector<u8> phys;
        const u32 por_metro = static_cast<u32>(std::lround(ppp / 0.0254));
        anade_be32(phys, por_metro);
        anade_be32(phys, por_metro);
        phys.push_back(1);  // unit: metre
        anade_trozo(*png, "pHYs", phys);
    }
    anade_trozo(*png, "IDAT", comprimido);
    anade_trozo(*png, "IEND", {});
    return true;
}

}  // namespace

extern "C" {

// Takes the fichmem over and clears the caller's pointer, so the caller cannot release it a second
// time. A null argument is reported and answered with the erroneous image.
imagen_t* imagen_construye(fichmem** fichmem_pp, u32 tipo)
{
    if (fichmem_pp == nullptr || *fichmem_pp == nullptr) {
        error_interno(fichmem_pp == nullptr ? "(fichmem) != NULL" : "(*fichmem) != NULL", ETIQUETA_MODULO, __LINE__,
                      0);
        return imagen_dame_imagen_erronea();
    }
    fichmem* bytes = *fichmem_pp;
    *fichmem_pp = nullptr;
    return nueva_imagen(bytes, tipo);
}

imagen_t* imagen_carga_imagen_desde_memoria(const fichmem* bytes, u32 tipo)
{
    if (bytes == nullptr) {
        error_interno("(fichmem) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return imagen_dame_imagen_erronea();
    }
    // Unlike imagen_construye, leaves the caller's fichmem with the caller and gives the image the
    // result of fichmem_copia.
    return nueva_imagen(fichmem_copia(bytes), tipo);
}

// The dimensions are carried over without decoding again. A null image gives null here, not the
// erroneous image.
imagen_t* imagen_copia(const imagen_t* imagen)
{
    if (!hay_imagen(imagen, __LINE__))
        return nullptr;
    return new imagen_t{imagen->tipo, fichmem_copia(imagen->bytes), imagen->ancho, imagen->alto};
}

void imagen_destruye(imagen_t** imagen)
{
    // Null is accepted silently, and the pointer is cleared at the end, so a second call does
    // nothing.
    if (imagen == nullptr || *imagen == nullptr)
        return;
    fichmem_destruye(&(*imagen)->bytes);
    delete *imagen;
    *imagen = nullptr;
}

u32 imagen_get_tipo(const imagen_t* imagen)
{
    return hay_imagen(imagen, __LINE__) ? imagen->tipo : 0;
}

// The result still belongs to the image and must not be used after imagen_destruye.
const fichmem* imagen_dameFichMem(const imagen_t* imagen)
{
    return hay_imagen(imagen, __LINE__) ? imagen->bytes : nullptr;
}

// Either output may be null when not wanted. With a null image the outputs given are set to 0.
void imagen_getDimension(const imagen_t* imagen, u32* ancho_opc, u32* alto_opc)
{
    const bool hay = hay_imagen(imagen, __LINE__);
    if (ancho_opc != nullptr)
        *ancho_opc = hay ? imagen->ancho : 0;
    if (alto_opc != nullptr)
        *alto_opc = hay ? imagen->alto : 0;
}

imagen_t* imagen_dame_imagen_erronea(void)
{
    // With no bytes to read, decodifica leaves the dimensions at 0 x 0. This is a new image each
    // time, for the caller to destroy.
    return nueva_imagen(fichmem_crea(nullptr, 0), IMAGEN_BMP);
}

imagen_t* imagen_dame_imagen_blanco(void)
{
    return nueva_imagen(fichmem_crea(kBmpBlanco, sizeof kBmpBlanco), IMAGEN_BMP);
}

bool_t imagen_prepara_imagen_para_web(const imagen_t* imagen, imagen_t** preparada, u32 ancho_max, u32 alto_max,
                                      u32 ppp, u32 opciones)
{
    (void)opciones;
    if (!hay_imagen(imagen, __LINE__))
        return FALSO;
    if (preparada == nullptr) {
        error_interno("(preparada) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return FALSO;
    }
    // Only BMP input is converted; for other types the answer is FALSO and *preparada keeps its
    // value, as it does on every failure.
    if (imagen->tipo != IMAGEN_BMP || imagen->bytes == nullptr)
        return FALSO;
    std::vector<u8> png;
    if (!bmp_a_png(Bytes{imagen->bytes->buffer, imagen->bytes->tam}, ancho_max, alto_max, ppp, &png))
        return FALSO;
    *preparada = nueva_imagen(fichmem_crea(png.data(), static_cast<u32>(png.size())), IMAGEN_PNG);
    return CIERTO;
}

}  // extern "C"
