/* Windows drawing objects: solid brushes.
 *
 * A brush is a real handle object: CreateSolidBrush hands out a new one and
 * DeleteObject frees it, so a brush never deleted shows as a leak. A handle
 * that is not a live brush (NULL, deleted already, made up) is refused by
 * DeleteObject (0) and never touched. */
#ifndef WINGDI_H
#define WINGDI_H

#include "ravotipos.h"

RV_EXTERN_C_BEGIN

/* A colour: red in the low byte, then green and blue (0x00BBGGRR). */
typedef u32 COLORREF;
typedef struct HBRUSH__* HBRUSH;
typedef void* HGDIOBJ;

#define RGB(r, g, b) ((COLORREF)(((u32)(u8)(r)) | (((u32)(u8)(g)) << 8) | (((u32)(u8)(b)) << 16)))

/* new brush of that colour; free with DeleteObject. */
PLATAFORMA_API HBRUSH CreateSolidBrush(COLORREF color) PLATAFORMA_NOMBRE_INTERNO(CreateSolidBrush);
/* Frees a live brush: 1; any other handle: 0 and nothing done. */
PLATAFORMA_API i32 DeleteObject(HGDIOBJ objeto) PLATAFORMA_NOMBRE_INTERNO(DeleteObject);
/* The colour of a live brush through color_out_opc: CIERTO; otherwise FALSO. */
PLATAFORMA_API bool_t wingdi_color_de_brocha(HBRUSH brocha, COLORREF* color_out_opc);
/* Number of brushes made and not yet deleted in the process. */
PLATAFORMA_API u32 wingdi_num_brochas_vivas(void);

RV_EXTERN_C_END

#endif /* WINGDI_H */
