#include "ravoesc.h"

#include <algorithm>
#include <cstring>

#include "ravostr.h"
#include "rvassert.h"
#include "tolvano.h"

#define ETIQUETA_MODULO "ravoesc.c (TOLVANO2.DLL)"

namespace {

constexpr u32 TAM_LINEA = 512;
// Each look at the keyboard waits this long for a key: a key that comes is
// taken at once, and the wait does not spin the processor.
constexpr i32 ESPERA_POR_MIRADA_MS = 50;

// Reports the size checks; false when nothing can be written into the buffer.
bool i_buffer_usable(const char* buffer, u16 tam_buffer, int linea)
{
    if (buffer == nullptr)
        error_interno("(buffer) != NULL", ETIQUETA_MODULO, linea, 0);
    if (tam_buffer == 0)
        error_interno("tam_buffer > 0", ETIQUETA_MODULO, linea, 0);
    if (tam_buffer >= TAM_LINEA)
        error_interno("tam_buffer < 512", ETIQUETA_MODULO, linea, 0);
    return buffer != nullptr && tam_buffer > 0;
}

// Copies texto cut to tam_buffer - 1 characters, with its terminating 0.
void i_copia_cortada(char* buffer, u16 tam_buffer, const char* texto)
{
    const size_t longitud = std::min<size_t>(std::strlen(texto), static_cast<size_t>(tam_buffer) - 1);
    std::memcpy(buffer, texto, longitud);
    buffer[longitud] = '\0';
}

}  // namespace

void esc_gets(char* buffer, u16 tam_buffer)
{
    if (!i_buffer_usable(buffer, tam_buffer, __LINE__))
        return;
    char linea[TAM_LINEA];
    if (!consola_lee_linea(linea, TAM_LINEA)) {
        error_interno("(retorno) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        linea[0] = '\0';
    }
    i_copia_cortada(buffer, tam_buffer, linea);
}

void esc_getsConTiempo(char* buffer, u16 tam_buffer, i32 segundosDeEspera, const char* respuestaPorDefecto)
{
    if (respuestaPorDefecto == nullptr)
        error_interno("(respuestaPorDefecto) != NULL", ETIQUETA_MODULO, __LINE__, 0);
    const bool usable = i_buffer_usable(buffer, tam_buffer, __LINE__);
    if (segundosDeEspera < 5)
        error_interno("segundosDeEspera >= 5", ETIQUETA_MODULO, __LINE__, 0);
    if (!usable)
        return;
    const char* respuesta = respuestaPorDefecto != nullptr ? respuestaPorDefecto : "";

    const i64 inicio = consola_segundos();
    for (;;) {
        if (consola_hay_tecla(ESPERA_POR_MIRADA_MS)) {
            esc_gets(buffer, tam_buffer);
            return;
        }
        if (consola_segundos() - inicio >= segundosDeEspera)
            break;
    }
    const u32 longitud = cad_longitud_cadena(respuesta);
    if (longitud >= tam_buffer)
        error_interno("longitud < tam_buffer", ETIQUETA_MODULO, __LINE__, 0);
    i_copia_cortada(buffer, tam_buffer, respuesta);
    char* eco = nousar_formatea("%s\n", respuesta);
    consola_escribe(eco);
    ravostr_destruye(&eco);
}
