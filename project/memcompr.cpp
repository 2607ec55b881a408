#include "memcompr.h"

#include <algorithm>
#include <vector>

#include "gzstream.h"
#include "ravomath.h"
#include "ravomem.h"
#include "rvassert.h"

#define ETIQUETA_MODULO "memcompr.c (TOLVANO2.DLL)"

namespace {

// A stored size is untrusted: data are read in slices, so memory follows what
// the file really holds, and a zero tail is only added up to this bound (a
// few bytes of a corrupt count must not hand the caller a gigabyte buffer).
const u32 k_trozo = 1u << 20;
const u64 k_max_relleno = 16ull << 20;

}  // namespace

void memcompr_comprimir(const fichmem* fichmem, const char* nombre_fichero_comprimido)
{
    if (fichmem == nullptr) {
        error_interno("(fichmem) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    if (nombre_fichero_comprimido == nullptr) {
        error_interno("(nombre_fichero_comprimido) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    const u64 tam64 = fichmem->tam;
    const u8* buffer = fichmem->buffer;
    const u32 tam = cambtipo_unsigned_long64_a_unsigned_long(tam64);
    // A size that does not fit was reported by the narrowing; writing it
    // would store a count that disagrees with the bytes, so the file is kept.
    if (tam != tam64)
        return;
    if (tam > 0 && buffer == nullptr) {
        error_interno("(fichmem->buffer) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    // The gzip layer writes aside and replaces the old file only when the
    // new one is complete: a full disk leaves the old file as it was.
    gzio_t* gz = gzio_Open(nombre_fichero_comprimido, "wb");
    if (gz == nullptr) {
        error_interno_msg("fichero comprimido grabado", ETIQUETA_MODULO, __LINE__, nombre_fichero_comprimido, 0);
        return;
    }
    const u8 cuenta[4] = {static_cast<u8>(tam), static_cast<u8>(tam >> 8), static_cast<u8>(tam >> 16),
                          static_cast<u8>(tam >> 24)};
    bool escrito = gzio_Write(gz, cuenta, 4) == 4;
    if (escrito && tam > 0)
        escrito = gzio_Write(gz, buffer, tam) == tam;
    if (gzio_Close(&gz) != 0 || !escrito)
        error_interno_msg("fichero comprimido grabado", ETIQUETA_MODULO, __LINE__, nombre_fichero_comprimido, 0);
}

fichmem* memcompr_descomprimir(const char* nombre_fichero_comprimido)
{
    if (nombre_fichero_comprimido == nullptr) {
        error_interno("(nombre_fichero_comprimido) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
    gzio_t* gz = gzio_Open(nombre_fichero_comprimido, "rb");
    if (gz == nullptr)
        return nullptr;
    u8 cuenta[4] = {0, 0, 0, 0};
    // A stream too short to hold the whole count holds nothing: its count is 0.
    const bool cuenta_completa = gzio_Read(gz, cuenta, 4) == 4;
    const u32 tam_fichero_descomprimido = !cuenta_completa ? 0 : static_cast<u32>(cuenta[0]) | static_cast<u32>(cuenta[1]) << 8 |
                                          static_cast<u32>(cuenta[2]) << 16 | static_cast<u32>(cuenta[3]) << 24;
    if (tam_fichero_descomprimido == 0) {
        // A stream that zlib could not read to its end is damaged, whatever count it seemed to hold.
        if (gzio_Close(&gz) != 0)
            error_interno_msg("flujo gzip sin danyar", ETIQUETA_MODULO, __LINE__, nombre_fichero_comprimido, 0);
        else
            error_interno("tam_fichero_descomprimido > 0", ETIQUETA_MODULO, __LINE__, 0);
        void* vacio = nullptr;
        return fichmem_crea_original32(&vacio, 0);
    }
    std::vector<u8> datos;
    while (datos.size() < tam_fichero_descomprimido) {
        const size_t antes = datos.size();
        const u32 pedir = std::min<u32>(k_trozo, tam_fichero_descomprimido - static_cast<u32>(antes));
        datos.resize(antes + pedir);
        const u32 leidos = gzio_Read(gz, datos.data() + antes, pedir);
        datos.resize(antes + leidos);
        if (leidos < pedir)
            break;
    }
    // The CRC and length of a gzip member are checked at its end: read on to it.
    u8 resto[256];
    while (datos.size() == tam_fichero_descomprimido && gzio_Read(gz, resto, sizeof resto) == sizeof resto) {
    }
    if (gzio_Close(&gz) != 0)
        error_interno_msg("flujo gzip sin danyar", ETIQUETA_MODULO, __LINE__, nombre_fichero_comprimido, 0);
    u32 tam = tam_fichero_descomprimido;
    if (datos.size() < tam && tam - datos.size() > k_max_relleno) {
        // A count far beyond the data is a corrupt file, not a short one: give what is there.
        error_interno("tam_fichero_descomprimido <= datos leidos", ETIQUETA_MODULO, __LINE__, 0);
        tam = static_cast<u32>(datos.size());
    }
    void* buffer = ravospy_nousar_calloc(tam, 1);
    std::copy(datos.begin(), datos.end(), static_cast<u8*>(buffer));
    return fichmem_crea_original32(&buffer, tam);
}
