/* DXF writer: simple two-dimensional drawings, one file at a time, with an
 * optional layer table followed by line and text entities.
 *
 * Calling order: rdxf_abre; optionally rdxf_abre_tabla_capas, any number of
 * rdxf_capa and rdxf_cierra_tabla_capas; any number of lines and texts;
 * rdxf_cierra. Every drawing is a DXF file that readers take: the entity
 * section is opened by rdxf_cierra_tabla_capas or, without a layer table, by
 * the first entity or the closing, so a drawing with nothing in it still has
 * its (empty) entity section. A call out of that order is reported; an entity
 * written while the layer table is open closes the table first, a file closed
 * then closes it too, and a table record out of its place (a layer outside
 * the table, a second table) is left out. An entity with a NaN or infinite
 * coordinate, height or angle is reported and left out. With no file open
 * nothing is written. Texts and layer names are written as given (8-bit) but
 * for control characters, which take the caret form ("^J" for a line feed) so
 * that every value stays on its line; reals with six decimals whatever the
 * process locale. The file is a text file of the applications (CRLF line
 * ends). */
#ifndef RAVODXF_H
#define RAVODXF_H

#include "ravotipos.h"

RV_EXTERN_C_BEGIN

/* Opens the drawing prefijo + numero (at least four digits) + ".DXF" in the
 * configured drawings directory ("PL", 7: PL0007.DXF). A prefix with a
 * directory part ("../PL") is reported ("prefijo sin directorio") and the
 * drawing still goes into the drawings directory under the last component.
 * A drawing already open is reported ("filedxf == NULL") and closed with
 * its end records first; an invalid path is reported and no file is opened.
 * NULL prefix: reported, nothing opened. */
TOLVANO2_API void rdxf_abre(const char16_t* prefijo, i32 numero);
/* Opens the layer table, writing the count as given. */
TOLVANO2_API void rdxf_abre_tabla_capas(i32 num_capas);
/* One layer record (name and colour number). */
TOLVANO2_API void rdxf_capa(const char* capa, i32 color);
/* Closes the layer table and opens the entity section. */
TOLVANO2_API void rdxf_cierra_tabla_capas(void);
/* A line shortened at both ends by 0.5 % of its length. */
TOLVANO2_API void rdxf_linea_corta(const char* capa, double x1, double y1, double x2, double y2);
/* The three sides of the triangle shrunk 15 % toward its centroid. */
TOLVANO2_API void rdxf_triangulo_corto(const char* capa, double x1, double y1, double x2, double y2, double x3,
                                       double y3);
/* A text entity at (x, y); angulo in radians (written in degrees). */
TOLVANO2_API void rdxf_texto(const char* capa, double x, double y, double alto, double angulo, const char* texto);
/* Writes the end records and closes the open drawing; none open: nothing. */
TOLVANO2_API void rdxf_cierra(void);

RV_EXTERN_C_END

#endif /* RAVODXF_H */
