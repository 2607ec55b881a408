/* Pen thicknesses and text sizes of the plans: five of each (0 to 4), with
 * their pixel widths, text heights at a drawing scale, keywords in text files
 * and selection boxes for dialogs.
 *
 * Pens: 0 "muy_fina", 1 "fina", 2 "normal", 3 "gruesa", 4 "muy_gruesa".
 * Sizes: 0 "muy_pequenyo", 1 "pequenyo", 2 "normal", 3 "grande", 4 "muy_grande".
 * A value outside 0 to 4 is reported and gives the neutral result (0, 0.0,
 * nothing written). */
#ifndef PLUMYTAM_H
#define PLUMYTAM_H

#include <stdio.h>

#include "ravotipos.h"
#include "tolvano.h"
#include "widgetry.h"

RV_EXTERN_C_BEGIN

/* Pixel width of the pen (1, 1, 2, 3, 4). */
TOLVANO2_API u8 defpl_pluma(u32 pluma);
/* Scale factor of texts at the scale 1:divEscala: 1 gives 75.0, 2 to 50 give
 * 1.0, 51 to 75 give 0.85, 76 and above 0.75; below 1: reported
 * ("divEscala > 0"), 1.0. */
TOLVANO2_API double defpl_calcula_factor_escala(i32 divEscala);
/* *alto = factor(divEscala) x base height of the size (0.0015, 0.002, 0.003,
 * 0.004, 0.005); returns the size's width (1, 1, 2, 3, 4). NULL alto: reported
 * ("alto"), the width is still returned. */
TOLVANO2_API u8 defpl_tamanyo(u32 divEscala, u32 tamanyo, double* alto);
/* Height of texts of that size on the drawing plane, whose text scale factor
 * f gives the scale 1:round(1/f): defpl_tamanyo of that scale divided by f.
 * NULL plane or a factor that is not positive: reported, 0.0. */
TOLVANO2_API double plumytam_alto_texto_en_plano_segun_escala(u32 tamanyo, const rplan_t* plano);
/* Visible text height of the size: the larger of its height at 1:100 and its
 * minimum visible height (0.002, 0.0025, 0.003, 0.0045, 0.006), times 100. */
TOLVANO2_API double plumytam_tamanyo_texto_visible(u32 tamanyo);
/* Write the keyword as one line of the text file. */
TOLVANO2_API void defpl_graba_pluma(u32 pluma, FILE* fichero);
TOLVANO2_API void defpl_graba_tamanyo(u32 tamanyo, FILE* fichero);
/* The value of the keyword on the next line, ignoring case; a line holding
 * none of them is reported ("") and gives 2 (normal). */
TOLVANO2_API u32 defpl_lee_pluma(FILE* fichero);
TOLVANO2_API u32 defpl_lee_tamanyo(FILE* fichero);
/* new selection box named nombre bound to the caller's variable, options 0
 * to 4 labelled with the pens (sizes) in the current language. NULL variable:
 * reported ("(tamanyo_pluma) != NULL", "(tamanyo_texto) != NULL"), NULL. */
TOLVANO2_API comp_t* defpl_cajaSelPluma(const char* nombre, u32* tamanyo_pluma);
TOLVANO2_API comp_t* defpl_cajaSelTamanyo(const char* nombre, u32* tamanyo_texto);

RV_EXTERN_C_END

#endif /* PLUMYTAM_H */
