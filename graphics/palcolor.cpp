// Colour palettes: items found by identifier, brushes made on first request.
#include "palcolor.h"

#include "ravomem.h"
#include "rvassert.h"

// Maps identifiers to pairs of colours, each with a GDI brush created the first time it is asked
// for and kept in the item. The palette owns its array, the array's items and their brushes;
// changing a colour replaces the whole item, which deletes its brushes, so a cached brush never
// outlives its colour. Lookups go through posicion_de, and RV_ULONG_MAX means the identifier is
// absent. Copies and saved forms carry identifiers and colours but no brushes.
#define ETIQUETA_MODULO "palcolor.c (TOLVANO2.DLL)"

namespace {

// Brushes start null, which is the mark palcolor_get_brush uses to know that one has still to be
// created.
item_color_t* crea_item(u32 id, u32 color, u32 color2)
{
    auto* item = static_cast<item_color_t*>(ravospy_nousar_malloc(sizeof(item_color_t)));
    item->id = id;
    item->color = color;
    item->color2 = color2;
    item->brush = nullptr;
    item->brush2 = nullptr;
    return item;
}

// Has the signature the array's destroy call expects and is also used by reemplaza. The brushes
// are deleted before the record, as it holds their handles.
void destruye_item(void** elemento)
{
    auto* item = static_cast<item_color_t*>(*elemento);
    if (item == nullptr)
        return;
    if (item->brush != nullptr)
        DeleteObject(item->brush);
    if (item->brush2 != nullptr)
        DeleteObject(item->brush2);
    ravospy_nousar_free_pp(elemento, sizeof(item_color_t));
}

// The new item starts without brushes: if two palettes shared a handle, destroying one would leave
// the other with a deleted brush and delete it twice in the end.
void* copia_item(const void* elemento)
{
    const auto* item = static_cast<const item_color_t*>(elemento);
    return crea_item(item->id, item->color, item->color2);
}

// The key is the address of a u32 identifier, as posicion_de passes it.
bool_t tiene_id(const void* elemento, const void* clave)
{
    return static_cast<const item_color_t*>(elemento)->id == *static_cast<const u32*>(clave) ? CIERTO : FALSO;
}

// Each item carries its own version byte, apart from the palette's. Brush handles are left out, as
// they mean nothing outside the running process.
void graba_item(const void* elemento, ravosave_t* ravosave)
{
    const auto* item = static_cast<const item_color_t*>(elemento);
    ravosave_graba_uchar(0, ravosave);
    ravosave_graba_ulong(item->id, ravosave);
    ravosave_graba_ulong(item->color, ravosave);
    ravosave_graba_ulong(item->color2, ravosave);
}

void* lee_item(ravosave_t* ravosave)
{
    if (ravosave_lee_uchar(ravosave) != 0)
        error_interno("version == 0", ETIQUETA_MODULO, __LINE__, 0);
    // The three values are read into locals in the order graba_item wrote them; reading them
    // inside the call's argument list would leave that order unspecified.
    const u32 id = ravosave_lee_ulong(ravosave);
    const u32 color = ravosave_lee_ulong(ravosave);
    const u32 color2 = ravosave_lee_ulong(ravosave);
    return crea_item(id, color, color2);
}

// Checks the record and then its array, so callers can use items without further tests. The line
// passed in makes the report point at the caller.
bool hay_paleta(const palcolor_t* palcolor, int linea)
{
    if (palcolor == nullptr) {
        error_interno("(palcolor) != NULL", ETIQUETA_MODULO, linea, 0);
        return false;
    }
    if (palcolor->items == nullptr) {
        error_interno("(palcolor->items) != NULL", ETIQUETA_MODULO, linea, 0);
        return false;
    }
    return true;
}

u32 posicion_de(const palcolor_t* palcolor, u32 id)
{
    return arr_BuscarEstructuraConTipo(palcolor->items, &id, tiene_id);
}

// The item at posicion is destroyed and a new one of those colours takes its place.
void reemplaza(palcolor_t* palcolor, u32 posicion, u32 id, u32 color, u32 color2)
{
    void* anterior = arr_GetPunteroConTipo(palcolor->items, posicion);
    destruye_item(&anterior);
    // The slot still holds the freed item's address until this call, so nothing may read the array
    // in between. Position and identifier stay the same.
    arr_SetPunteroConTipo(palcolor->items, posicion, crea_item(id, color, color2));
}

// Takes the array over; palcolor_destruye later frees it together with its items.
palcolor_t* crea_con_items(PunteroConTipo items)
{
    auto* palcolor = static_cast<palcolor_t*>(ravospy_nousar_malloc(sizeof(palcolor_t)));
    palcolor->items = items;
    return palcolor;
}

}  // namespace

extern "C" {

palcolor_t* palcolor_crea_vacia(void)
{
    return crea_con_items(arr_CreaPunteroConTipo(0));
}

palcolor_t* palcolor_copia(const palcolor_t* palcolor)
{
    if (!hay_paleta(palcolor, __LINE__))
        return nullptr;
    return crea_con_items(arr_CopiaEstructurasConTipo(palcolor->items, copia_item));
}

// Does not use hay_paleta, because a record whose array is null must still be freed here. A
// pointer that is already null is accepted silently.
void palcolor_destruye(palcolor_t** palcolor)
{
    if (palcolor == nullptr) {
        error_interno("(palcolor) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    if (*palcolor == nullptr)
        return;
    PunteroConTipo items = (*palcolor)->items;
    // A palette without its array is reported, and its record still freed.
    if (items == nullptr)
        error_interno("(palcolor->items) != NULL", ETIQUETA_MODULO, __LINE__, 0);
    else
        arr_DestruyeEstructurasConTipo(&items, destruye_item);
    ravospy_nousar_free_pp(reinterpret_cast<void**>(palcolor), sizeof(palcolor_t));
}

// Keeps identifiers unique: adding one that exists is reported and then overwrites its colours, so
// adding 5 twice leaves a single item 5 with the second pair.
void palcolor_anyade_color(palcolor_t* palcolor, u32 id, u32 color, u32 color2)
{
    if (!hay_paleta(palcolor, __LINE__))
        return;
    const u32 posicion = posicion_de(palcolor, id);
    if (posicion == RV_ULONG_MAX) {
        arr_AppendPunteroConTipo(palcolor->items, crea_item(id, color, color2));
        return;
    }
    error_interno_u(u"Intento añadir color con 'id' existente", ETIQUETA_MODULO, __LINE__, 1);
    reemplaza(palcolor, posicion, id, color, color2);
}

// Changes an existing item only; an unknown identifier is ignored without a report, unlike in
// palcolor_get_color.
void palcolor_set_color(palcolor_t* palcolor, u32 id, u32 color, u32 color2)
{
    if (!hay_paleta(palcolor, __LINE__))
        return;
    const u32 posicion = posicion_de(palcolor, id);
    if (posicion == RV_ULONG_MAX)
        return;
    const auto* item = arr_GetPunteroST(palcolor->items, posicion, item_color_t);
    // Equal colours leave the item alone, so its brushes survive. If either colour differs both
    // brushes are deleted, and handles obtained earlier from palcolor_get_brush must no longer be
    // used.
    if (item->color != color || item->color2 != color2)
        reemplaza(palcolor, posicion, id, color, color2);
}

u32 palcolor_get_color(const palcolor_t* palcolor, u32 id, u16 segundo)
{
    if (!hay_paleta(palcolor, __LINE__))
        return 0;
    const u32 posicion = posicion_de(palcolor, id);
    if (posicion == RV_ULONG_MAX) {
        error_interno_u(u"No encontrado color con 'id'", ETIQUETA_MODULO, __LINE__, 0);
        // 0 is also the value of black, so the result alone does not tell a missing identifier
        // from a black item.
        return 0;
    }
    const auto* item = arr_GetPunteroST(palcolor->items, posicion, item_color_t);
    // Any non-zero segundo selects the second colour, so 1 and 7 give the same answer.
    return segundo == 0 ? item->color : item->color2;
}

// The handle stays owned by the palette: callers must not delete it, and it lasts until the item's
// colours change or the palette is destroyed. The palette is not const here because the new brush
// is stored in the item.
HBRUSH palcolor_get_brush(palcolor_t* palcolor, u32 id, u16 segundo)
{
    if (!hay_paleta(palcolor, __LINE__))
        return nullptr;
    const u32 posicion = posicion_de(palcolor, id);
    if (posicion == RV_ULONG_MAX) {
        error_interno_u(u"No encontrado color con 'id' para Brush", ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
    auto* item = arr_GetPunteroST(palcolor->items, posicion, item_color_t);
    if (segundo == 0) {
        // If creation fails the field stays null, so the caller receives null and the next request
        // tries again.
        if (item->brush == nullptr)
            item->brush = CreateSolidBrush(item->color);
        return item->brush;
    }
    if (item->brush2 == nullptr)
        item->brush2 = CreateSolidBrush(item->color2);
    return item->brush2;
}

// Writes the palette's version byte and then the array, item by item through graba_item;
// palcolor_lee follows the same order.
void palcolor_graba(const palcolor_t* palcolor, ravosave_t* ravosave)
{
    if (!hay_paleta(palcolor, __LINE__))
        return;
    ravosave_graba_uchar(0, ravosave);
    ravosave_graba_arr_punteros(palcolor->items, ravosave, graba_item);
}

palcolor_t* palcolor_lee(ravosave_t* ravosave)
{
    if (ravosave_lee_uchar(ravosave) != 0)
        error_interno("version == 0", ETIQUETA_MODULO, __LINE__, 0);
    PunteroConTipo items = ravosave_lee_arr_punteros(ravosave, lee_item);
    // An empty array replaces a null one, so the palette returned passes hay_paleta and can be
    // filled as usual.
    if (items == nullptr)
        items = arr_CreaPunteroConTipo(0);
    return crea_con_items(items);
}

}  // extern "C"
