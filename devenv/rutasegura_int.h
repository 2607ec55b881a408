// Paths of the build tools joined below a directory of theirs; shared by the
// devenv modules, not exported.
#ifndef DEVENV_RUTASEGURA_INT_H
#define DEVENV_RUTASEGURA_INT_H

#include <string_view>

// A relative path that stays below where it is joined: not empty, no root, no
// drive, no ".." step; with un_solo_nombre, no separator at all.
template <typename C>
bool devenv_ruta_relativa_segura(std::basic_string_view<C> ruta, bool un_solo_nombre)
{
    constexpr C separadores[] = {C('\\'), C('/'), C(0)};
    if (ruta.empty() || ruta[0] == C('\\') || ruta[0] == C('/') || ruta.find(C(':')) != ruta.npos)
        return false;
    size_t inicio = 0;
    while (inicio <= ruta.size()) {
        size_t fin = ruta.find_first_of(separadores, inicio);
        if (fin == ruta.npos)
            fin = ruta.size();
        else if (un_solo_nombre)
            return false;
        const std::basic_string_view<C> paso = ruta.substr(inicio, fin - inicio);
        if (paso.size() == 2 && paso[0] == C('.') && paso[1] == C('.'))
            return false;
        inicio = fin + 1;
    }
    return true;
}

#endif  // DEVENV_RUTASEGURA_INT_H
