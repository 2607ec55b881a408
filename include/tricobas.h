/* Built-in icons: three small 16 x 16 icons (Windows icon format, 16
 * colours) for the program, the user and the project, handed out as images
 * of the component library. Their resource keys are "1", "2" and "3".
 * Each call gives a new image that the caller owns (free with imagen_destruye). */
#ifndef TRICOBAS_H
#define TRICOBAS_H

#include "ravotipos.h"
#include "widgetry.h"

RV_EXTERN_C_BEGIN

/* new image of the program icon. */
TOLVANO2_API imagen_t* tricobas_programa(void);
/* new image of the user icon. */
TOLVANO2_API imagen_t* tricobas_usuario(void);
/* new image of the project icon. */
TOLVANO2_API imagen_t* tricobas_obra(void);

RV_EXTERN_C_END

#endif /* TRICOBAS_H */
