// Base library: the notices recorded in automated test runs (msg_guarda_aviso).
#include "tolvano.h"

#include <optional>
#include <string>
#include <vector>

namespace {

// Keeps notices in order of arrival for later reading by index; a notice recorded without text is
// stored as nullopt, so it stays distinct from an empty one.
std::vector<std::optional<std::string>> g_avisos_guardados;

}  // namespace

void msg_guarda_aviso(const char* mensaje_opc)
{
    g_avisos_guardados.push_back(mensaje_opc != nullptr ? std::optional<std::string>(mensaje_opc) : std::nullopt);
}

u32 msg_num_avisos_guardados(void)
{
    return static_cast<u32>(g_avisos_guardados.size());
}

const char* msg_aviso_guardado(u32 i)
{
    if (i >= g_avisos_guardados.size()) {
        error_interno("i < msg_num_avisos_guardados()", "tolvano", __LINE__, 0);
        return nullptr;
    }
    // The pointer is into the stored string, so recording or forgetting notices can invalidate it.
    return g_avisos_guardados[i] ? g_avisos_guardados[i]->c_str() : nullptr;
}

void msg_olvida_avisos_guardados(void)
{
    g_avisos_guardados.clear();
}
