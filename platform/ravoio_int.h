// Conversions shared by the file modules of the base layer (ravoio, ravofile,
// ravotxt): not exported, built hidden inside libplatform.
#ifndef RAVOIO_INT_H
#define RAVOIO_INT_H

#include <string>
#include <string_view>

#include "ravotipos.h"

namespace ravoio_int {

// UTF-8 form of a UTF-16 text; an unpaired surrogate becomes U+FFFD.
std::string utf8_de_utf16(std::u16string_view s);
// UTF-16 form of a UTF-8 text; a malformed sequence becomes U+FFFD.
std::u16string utf16_de_utf8(std::string_view s);
// The file-system form of a caller's path (UTF-16, or 8-bit in the ANSI
// code page): UTF-8, `\` taken as `/`.
void ruta_local_utf16(const char16_t* ruta, std::string& local);
void ruta_local_ansi(const char* ruta, std::string& local);
// new NUL-terminated copy in a block of the memory layer.
char16_t* copia_utf16(std::u16string_view s);
char* copia_8bits(std::string_view s);

// Replaces the file by name: the bytes go to a new file beside it, which is
// renamed over the old one once closed, so a failed write leaves the old file
// as it was and no temporary file behind. The new file keeps the old one's
// permissions. A destination that is there but no plain file (a directory, a
// device) is not replaced. false on any failure.
bool escribe_reemplazando(const std::string& destino, const void* datos, size_t n);

}  // namespace ravoio_int

#endif
