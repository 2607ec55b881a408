/* Colour palettes: colour items looked up by identifier, each with two
 * colours and the two solid brushes of those colours, made on first request.
 *
 * Binary form (binary save context): u8 version 0, then the items as the
 * context's pointer array (its count, then each item as u8 version 0, u32 id,
 * u32 color, u32 color2). Brushes are not saved.
 *
 * Every function but palcolor_crea_vacia and palcolor_lee reports a NULL
 * palette ("(palcolor) != NULL", "(palcolor->items) != NULL") and then does
 * nothing or gives the neutral result (0, NULL). */
#ifndef PALCOLOR_H
#define PALCOLOR_H

#include "listvec.h"
#include "ravotipos.h"
#include "tolvano.h"
#include "wingdi.h"

RV_EXTERN_C_BEGIN

#pragma pack(push, 1)
/* One colour; the item owns its brushes (NULL until first requested). */
typedef struct item_color_t {
    u32 id;
    u32 color;  /* COLORREF */
    u32 color2; /* COLORREF */
    HBRUSH brush;
    HBRUSH brush2;
} item_color_t;

/* The items (item_color_t*) in insertion order, owned by the palette. */
typedef struct palcolor_t {
    PunteroConTipo items;
} palcolor_t;
#pragma pack(pop)

#ifdef __cplusplus
static_assert(sizeof(item_color_t) == 28, "item_color_t layout");
static_assert(sizeof(palcolor_t) == 8, "palcolor_t layout");
#else
_Static_assert(sizeof(item_color_t) == 28, "item_color_t layout");
_Static_assert(sizeof(palcolor_t) == 8, "palcolor_t layout");
#endif

/* new empty palette; free with palcolor_destruye. */
TOLVANO2_API palcolor_t* palcolor_crea_vacia(void);
/* new palette with copies of the items' identifiers and colours (brushes are
 * made again on request); NULL palette: reported, NULL. */
TOLVANO2_API palcolor_t* palcolor_copia(const palcolor_t* palcolor);
/* Destroys the items (deleting their brushes) and the palette; *palcolor
 * becomes NULL. A cleared pointer (*palcolor NULL) is accepted: nothing is
 * done. A NULL address is reported. */
TOLVANO2_API void palcolor_destruye(palcolor_t** palcolor);
/* Adds an item at the end; an item of that id already there is reported
 * (UTF-16, flag 1) and replaced in its place. */
TOLVANO2_API void palcolor_anyade_color(palcolor_t* palcolor, u32 id, u32 color, u32 color2);
/* Replaces the item of that id when either colour differs (its brushes go);
 * equal colours or no such item: nothing, nothing reported. */
TOLVANO2_API void palcolor_set_color(palcolor_t* palcolor, u32 id, u32 color, u32 color2);
/* color (segundo 0) or color2 of the item; no such item: reported, 0. */
TOLVANO2_API u32 palcolor_get_color(const palcolor_t* palcolor, u32 id, u16 segundo);
/* lent: the brush of color (segundo 0) or color2, made on the first request;
 * valid until the item is replaced or the palette destroyed. No such item:
 * reported, NULL. */
TOLVANO2_API HBRUSH palcolor_get_brush(palcolor_t* palcolor, u32 id, u16 segundo);
/* Writes the binary form. */
TOLVANO2_API void palcolor_graba(const palcolor_t* palcolor, ravosave_t* ravosave);
/* new palette read from the binary form (another version byte: reported
 * "version == 0", read on). */
TOLVANO2_API palcolor_t* palcolor_lee(ravosave_t* ravosave);

RV_EXTERN_C_END

#endif /* PALCOLOR_H */
