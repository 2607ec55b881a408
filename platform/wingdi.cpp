// Windows drawing objects: brushes as real heap objects, tracked so that a
// handle is only ever freed once and a stray one is refused.
#include "wingdi.h"

#include <unordered_set>

struct HBRUSH__ {
    COLORREF color;
};

namespace {

std::unordered_set<HBRUSH__*>& vivas()
{
    static std::unordered_set<HBRUSH__*> conjunto;
    return conjunto;
}

}  // namespace

extern "C" {

HBRUSH CreateSolidBrush(COLORREF color)
{
    HBRUSH__* brocha = new HBRUSH__{color};
    vivas().insert(brocha);
    return brocha;
}

i32 DeleteObject(HGDIOBJ objeto)
{
    auto it = vivas().find(static_cast<HBRUSH__*>(objeto));
    if (it == vivas().end())
        return 0;
    delete *it;
    vivas().erase(it);
    return 1;
}

bool_t wingdi_color_de_brocha(HBRUSH brocha, COLORREF* color_out_opc)
{
    if (vivas().count(brocha) == 0)
        return FALSO;
    if (color_out_opc != nullptr)
        *color_out_opc = brocha->color;
    return CIERTO;
}

u32 wingdi_num_brochas_vivas(void)
{
    return static_cast<u32>(vivas().size());
}

}  // extern "C"
