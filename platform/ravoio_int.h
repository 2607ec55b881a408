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

// Replacing a file by name, for writers that stream: abre_aparte opens a new
// file beside destino, with the old file's permissions when there is one, and
// names it in temporal; -1 when destino is there but is no plain file or link
// (a directory, a device), or the new file cannot be made. cierra_aparte
// closes it and, when ok, flushes it to disk and renames it over destino, so
// the old file is replaced only by a complete one; on any failure the new file
// goes and destino stays as it was. true when destino was replaced.
int abre_aparte(const std::string& destino, std::string& temporal);
bool cierra_aparte(int fd, const std::string& temporal, const std::string& destino, bool ok);
// The same for bytes in memory.
bool escribe_reemplazando(const std::string& destino, const void* datos, size_t n);

}  // namespace ravoio_int

#endif
