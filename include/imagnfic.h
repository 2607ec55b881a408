/* Image values: an encoded picture of a numbered image type of the component
 * library (0 to 6), held in a memory file, with copies, comparisons, binary
 * and JSON forms and a generated-source form that embeds a picture in an
 * application as a constant.
 *
 * Binary form (binary save context): u8 version 0, u16 tipo, the memory file.
 * JSON form: "version" 0, "imageType" tipo, "imageBytes" the Base64 text of
 * the bytes.
 *
 * A value always holds a memory file: one that cannot be had (a file that
 * cannot be read, a missing "imageBytes" or bad Base64, a generator or a
 * binary file that gives none) is reported ("(imagnfic->fichmem) != NULL")
 * and the value is the error image instead, its type and bytes (those of
 * imagnfic_crea_vacia, the empty image), never no bytes under the type asked
 * for. A NULL value is reported ("(imagnfic) != NULL", named after the
 * argument) and gives the neutral result (NULL, 0, FALSO). */
#ifndef IMAGNFIC_H
#define IMAGNFIC_H

#include <stdio.h>

#include "listvec.h"
#include "ravoio.h"
#include "ravotipos.h"
#include "rvjson.h"
#include "tolvano.h"
#include "widgetry.h"

RV_EXTERN_C_BEGIN

#pragma pack(push, 1)
typedef struct imagnfic_t {
    u32 tipo;        /* image type of the component library */
    struct fichmem* fichmem; /* the encoded picture, owned, never NULL */
} imagnfic_t;
#pragma pack(pop)

#ifdef __cplusplus
static_assert(sizeof(imagnfic_t) == 12, "imagnfic_t layout");
#else
_Static_assert(sizeof(imagnfic_t) == 12, "imagnfic_t layout");
#endif

/* The function of generated source that gives a picture's bytes (lent). */
typedef fichmem* (*imagnfic_crea_fichmem_t)(void);
/* Writer of a memory file's generated source: (output file, variable name,
 * 1, the bytes, 0, 1); the flags belong to the memory-file source form. */
typedef void (*imagnfic_fmgenera_escribe_c_t)(FILE* fichero, const char* nombre, u16 flag1, const fichmem* fichmem,
                                              u32 flag2, u32 flag3);
/* Version of the memory-file source form. */
typedef u16 (*imagnfic_fmgenera_version_c_t)(void);

/* new value of the image's type and a copy of its bytes; free with imagnfic_destruye. */
TOLVANO2_API imagnfic_t* imagnfic_crea_imagen(const imagen_t* imagen_original);
/* new value holding the whole file's bytes with the given type; a file that
 * cannot be read gives the error image (reported). */
TOLVANO2_API imagnfic_t* imagnfic_crea_imagen_de_disco(u32 tipo, const char16_t* path);
/* new value of the error image (the empty image) / of the blank image. */
TOLVANO2_API imagnfic_t* imagnfic_crea_vacia(void);
TOLVANO2_API imagnfic_t* imagnfic_crea_vacia_en_blanco(void);
/* new value of that type and a copy of the bytes the function gives; a type
 * above 6 is reported as impossible and kept. */
TOLVANO2_API imagnfic_t* imagnfic_crea_generado(u32 tipo, imagnfic_crea_fichmem_t fncptr_crea_fichmem);
/* new deep copy. */
TOLVANO2_API imagnfic_t* imagnfic_copia(const imagnfic_t* imagnfic);
/* The destination takes the source's type and a copy of its bytes. */
TOLVANO2_API void imagnfic_asigna(imagnfic_t* destino, const imagnfic_t* origen);
/* Frees the bytes and the value; *imagnfic becomes NULL. A NULL address is
 * reported ("(imagnfic) != NULL"); the address of a NULL pointer is accepted
 * and does nothing, so destroying a value twice is harmless. */
TOLVANO2_API void imagnfic_destruye(imagnfic_t** imagnfic);
/* CIERTO when types and bytes are equal. */
TOLVANO2_API bool_t imagnfic_iguales(const imagnfic_t* imagnfic1, const imagnfic_t* imagnfic2);
/* CIERTO when the value equals the error image or the blank image. */
TOLVANO2_API bool_t imagnfic_es_imagen_vacia_o_en_blanco(const imagnfic_t* imagnfic);
TOLVANO2_API u32 imagnfic_tipo_imagen(const imagnfic_t* imagnfic);
/* The picture's size in pixels (0 x 0 for bytes that are no picture); NULL outputs skipped. */
TOLVANO2_API void imagnfic_dimension(const imagnfic_t* imagnfic, u32* ancho, u32* alto);
/* new image decoded from the bytes (the value keeps them). */
TOLVANO2_API imagen_t* imagnfic_imagen(const imagnfic_t* imagnfic);
/* new image built over a copy of the bytes. */
TOLVANO2_API imagen_t* imagnfic_imagen_copia(const imagnfic_t* imagnfic);
/* Binary form through the save context; the reader gives a new value
 * (another version byte: reported "version == 0", read on). */
TOLVANO2_API void imagnfic_graba(const imagnfic_t* imagnfic, ravosave_t* ravosave);
TOLVANO2_API imagnfic_t* imagnfic_lee(ravosave_t* ravosave);
/* JSON form: writes the three members; the reader gives a new value (a
 * missing "imageType" is reported "(long)tipoImagen != (long)USHRT_MAX" and
 * taken as 0, a missing "imageBytes" "image_bytes != NULL"). NULL object:
 * reported, NULL. */
TOLVANO2_API void imagnfic_graba_json(const imagnfic_t* imagnfic, rvjson_t* json);
TOLVANO2_API imagnfic_t* imagnfic_lee_json(const rvjson_t* json);
/* Writes the generated source that embeds the picture under the name
 * nombre: the memory-file source (by the caller's writer, for the variable
 * nombre + "_fichmem" in lower case) of the picture prepared for the web when
 * the component library prepares one, the separation between functions, and
 * the constructor of the value, every line of it ending CRLF. */
TOLVANO2_API void imagnfic_genera_c(const imagnfic_t* imagnfic, const char* nombre,
                                    imagnfic_fmgenera_escribe_c_t fncptr_fmgenera_escribe_c, FILE* fichero);
/* The version of the generated source: the memory-file form's + 1 (NULL: reported, 0). */
TOLVANO2_API u32 imagnfic_version_c(imagnfic_fmgenera_version_c_t fncptr_fmgenera_version_c);
/* Appends the headers that generated source needs: "imagnfic.hge", "fichmem.tlh". */
TOLVANO2_API void imagnfic_agrega_includes(CADENA includes);

RV_EXTERN_C_END

#endif /* IMAGNFIC_H */
