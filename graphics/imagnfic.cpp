// Image values: a type number and the encoded bytes, with their saved forms.
#include "imagnfic.h"

#include <initializer_list>

#include "genvec.h"
#include "ravomem.h"
#include "ravostr.h"
#include "ravotxt.h"
#include "rvassert.h"

// Keeps a picture as a type number plus a memory file of encoded bytes that the value owns, and
// moves it between image objects, disk, a binary save stream, JSON and generated C source.
// Constructors and readers end in crea, which takes the memory file over, so bytes that belong to
// someone else are copied first. Decoding is left to the image layer: a temporary or returned
// image is built from the bytes when dimensions or pixels are wanted. Null arguments are reported
// through error_interno and answered with a neutral result.
#define ETIQUETA_MODULO "imagnfic.c (TOLVANO2.DLL)"

namespace {

// Highest type number that imagnfic_crea_generado accepts without a report.
constexpr u32 kTipoMaximo = 6;
// Default handed to the JSON reader to detect a missing type; a stored 65535 is therefore treated
// as missing too.
constexpr i32 kSinTipo = 65535;

// The caller passes its own __LINE__ and the text of the condition, so the report points at the
// public function and not at this helper.
bool hay_valor(const imagnfic_t* imagnfic, const char* condicion, int linea)
{
    if (imagnfic != nullptr)
        return true;
    error_interno(condicion, ETIQUETA_MODULO, linea, 0);
    return false;
}

// Every value is made here: it takes the memory file over. A missing one is
// reported and the value becomes the error image, type and bytes, as every
// other failure of the image layer gives: no bytes under the caller's type
// would be an empty picture of a real type, drawn as if it were one.
imagnfic_t* crea(u32 tipo, fichmem* bytes)
{
    if (bytes == nullptr) {
        error_interno("(imagnfic->fichmem) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        imagen_t* erronea = imagen_dame_imagen_erronea();
        tipo = imagen_get_tipo(erronea);
        // The bytes are copied because the error image is destroyed on the next line, while the
        // value must own a memory file of its own.
        bytes = fichmem_copia(imagen_dameFichMem(erronea));
        imagen_destruye(&erronea);
    }
    auto* imagnfic = static_cast<imagnfic_t*>(ravospy_nousar_malloc(sizeof(imagnfic_t)));
    imagnfic->tipo = tipo;
    imagnfic->fichmem = bytes;
    return imagnfic;
}

// Consumes the image: its type and a copy of its bytes go into the new value before the image is
// destroyed, so callers must not use it afterwards.
imagnfic_t* crea_desde_imagen(imagen_t* imagen)
{
    imagnfic_t* imagnfic = crea(imagen_get_tipo(imagen), fichmem_copia(imagen_dameFichMem(imagen)));
    imagen_destruye(&imagen);
    return imagnfic;
}

// Compares the type first, so values with different types differ even when their bytes match, and
// the byte comparison is then skipped.
bool iguales(const imagnfic_t* a, const imagnfic_t* b)
{
    return a->tipo == b->tipo && fichmem_sonIguales(a->fichmem, b->fichmem) == CIERTO;
}

// Builds a reference value with the given constructor just for the comparison and destroys it
// before returning; the caller's value is left untouched.
bool igual_a(const imagnfic_t* imagnfic, imagnfic_t* (*constructor)())
{
    imagnfic_t* otra = constructor();
    const bool igual = iguales(imagnfic, otra);
    imagnfic_destruye(&otra);
    return igual;
}

}  // namespace

extern "C" {

// The caller keeps the original image, since the value gets a copy of its bytes. Unlike a null
// path in imagnfic_crea_imagen_de_disco, a null image gives no value at all.
imagnfic_t* imagnfic_crea_imagen(const imagen_t* imagen_original)
{
    if (imagen_original == nullptr) {
        error_interno("(imagen_original) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
    return crea(imagen_get_tipo(imagen_original), fichmem_copia(imagen_dameFichMem(imagen_original)));
}

imagnfic_t* imagnfic_crea_imagen_de_disco(u32 tipo, const char16_t* path)
{
    if (path == nullptr) {
        error_interno("(path) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        // A null path still yields a value: crea swaps the absent bytes for the error image, so
        // the type asked for is dropped. A null result from reading the file ends the same way.
        return crea(tipo, nullptr);
    }
    return crea(tipo, fichmem_lee_unicode(path));
}

imagnfic_t* imagnfic_crea_vacia(void)
{
    return crea_desde_imagen(imagen_dame_imagen_erronea());
}

imagnfic_t* imagnfic_crea_vacia_en_blanco(void)
{
    return crea_desde_imagen(imagen_dame_imagen_blanco());
}

// Counterpart of the source text written by imagnfic_genera_c: the emitted function returns a call
// to this one, with the type and the name under which the bytes were written.
imagnfic_t* imagnfic_crea_generado(u32 tipo, imagnfic_crea_fichmem_t fncptr_crea_fichmem)
{
    if (fncptr_crea_fichmem == nullptr) {
        error_interno("(fncptr_crea_fichmem) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
    // A type above the maximum is reported but not replaced, so the value is still built with the
    // number given.
    if (tipo > kTipoMaximo)
        error_interno_default_error(0, 0, ETIQUETA_MODULO, __LINE__, 0);
    const fichmem* generado = fncptr_crea_fichmem();
    // The generator returns a const memory file, which this value may not take over, so it is
    // copied. A null one is passed on for crea to turn into the error image.
    return crea(tipo, generado != nullptr ? fichmem_copia(generado) : nullptr);
}

imagnfic_t* imagnfic_copia(const imagnfic_t* imagnfic)
{
    if (!hay_valor(imagnfic, "(imagnfic) != NULL", __LINE__))
        return nullptr;
    return crea(imagnfic->tipo, fichmem_copia(imagnfic->fichmem));
}

// Replaces the content of an existing value in place, so pointers to destino stay valid while its
// old bytes are freed.
void imagnfic_asigna(imagnfic_t* destino, const imagnfic_t* origen)
{
    if (!hay_valor(destino, "(destino) != NULL", __LINE__) || !hay_valor(origen, "(origen) != NULL", __LINE__))
        return;
    // Assigning a value to itself has nothing to change and stops here, before any bytes are
    // copied or freed.
    if (destino == origen)
        return;
    // The copy is made before the old bytes are released, so the new content is ready when destino
    // loses its own.
    fichmem* copia = fichmem_copia(origen->fichmem);
    fichmem* anterior = destino->fichmem;
    fichmem_destruye(&anterior);
    destino->tipo = origen->tipo;
    // If the copy came back null, an empty memory file takes its place, so destino never keeps a
    // null or freed pointer. The type is still that of origen, unlike in crea.
    destino->fichmem = copia != nullptr ? copia : fichmem_crea(nullptr, 0);
}

void imagnfic_destruye(imagnfic_t** imagnfic)
{
    if (imagnfic == nullptr) {
        error_interno("(imagnfic) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    // The address of a pointer already cleared: nothing to free.
    if (*imagnfic == nullptr)
        return;
    fichmem* bytes = (*imagnfic)->fichmem;
    fichmem_destruye(&bytes);
    // The bytes were freed above because the record holds the only pointer to them; the record
    // goes last.
    ravospy_nousar_free_pp(reinterpret_cast<void**>(imagnfic), sizeof(imagnfic_t));
}

bool_t imagnfic_iguales(const imagnfic_t* imagnfic1, const imagnfic_t* imagnfic2)
{
    if (!hay_valor(imagnfic1, "(imagnfic1) != NULL", __LINE__) ||
        !hay_valor(imagnfic2, "(imagnfic2) != NULL", __LINE__))
        return FALSO;
    return iguales(imagnfic1, imagnfic2) ? CIERTO : FALSO;
}

bool_t imagnfic_es_imagen_vacia_o_en_blanco(const imagnfic_t* imagnfic)
{
    if (!hay_valor(imagnfic, "(imagnfic) != NULL", __LINE__))
        return FALSO;
    // The blank reference is built only when the value differs from the error image, because the
    // second test is skipped once the first succeeds.
    return igual_a(imagnfic, imagnfic_crea_vacia) || igual_a(imagnfic, imagnfic_crea_vacia_en_blanco) ? CIERTO
                                                                                                      : FALSO;
}

u32 imagnfic_tipo_imagen(const imagnfic_t* imagnfic)
{
    // A null value answers 0, which a caller cannot tell from a stored type 0.
    return hay_valor(imagnfic, "(imagnfic) != NULL", __LINE__) ? imagnfic->tipo : 0;
}

// Gets the size by loading a temporary image from the bytes on each call, as the value does not
// store its dimensions; callers needing them often should keep the result.
void imagnfic_dimension(const imagnfic_t* imagnfic, u32* ancho, u32* alto)
{
    if (!hay_valor(imagnfic, "(imagnfic) != NULL", __LINE__)) {
        // The outputs are zeroed on a null value so that the caller does not read uninitialised
        // sizes; either pointer may be null on this path.
        if (ancho != nullptr)
            *ancho = 0;
        if (alto != nullptr)
            *alto = 0;
        return;
    }
    imagen_t* imagen = imagen_carga_imagen_desde_memoria(imagnfic->fichmem, imagnfic->tipo);
    imagen_getDimension(imagen, ancho, alto);
    imagen_destruye(&imagen);
}

// Builds the image from the value's own memory file, without copying it first;
// imagnfic_imagen_copia makes a separate copy for its image.
imagen_t* imagnfic_imagen(const imagnfic_t* imagnfic)
{
    if (!hay_valor(imagnfic, "(imagnfic) != NULL", __LINE__))
        return nullptr;
    return imagen_carga_imagen_desde_memoria(imagnfic->fichmem, imagnfic->tipo);
}

imagen_t* imagnfic_imagen_copia(const imagnfic_t* imagnfic)
{
    if (!hay_valor(imagnfic, "(imagnfic) != NULL", __LINE__))
        return nullptr;
    fichmem* copia = fichmem_copia(imagnfic->fichmem);
    // The copy is handed over by address and is not freed here; the value's own bytes are not
    // involved.
    return imagen_construye(&copia, imagnfic->tipo);
}

// Writes a version byte 0, then the type in 16 bits, then the bytes. imagnfic_lee reads them in
// this same order, so a change here needs the matching change there.
void imagnfic_graba(const imagnfic_t* imagnfic, ravosave_t* ravosave)
{
    if (!hay_valor(imagnfic, "(imagnfic) != NULL", __LINE__))
        return;
    ravosave_graba_uchar(0, ravosave);
    ravosave_graba_ushort(static_cast<u16>(imagnfic->tipo), ravosave);
    ravosave_graba_fichmem(imagnfic->fichmem, ravosave);
}

imagnfic_t* imagnfic_lee(ravosave_t* ravosave)
{
    if (ravosave_lee_uchar(ravosave) != 0)
        error_interno("version == 0", ETIQUETA_MODULO, __LINE__, 0);
    // A version other than 0 is reported, but reading goes on with the same layout.
    const u32 tipo = ravosave_lee_ushort(ravosave);
    return crea(tipo, ravosave_lee_fichmem(ravosave));
}

// The same content as the binary form, with the bytes as base64 text; the temporary string is
// freed once it has been written.
void imagnfic_graba_json(const imagnfic_t* imagnfic, rvjson_t* json)
{
    if (!hay_valor(imagnfic, "(imagnfic) != NULL", __LINE__))
        return;
    char* base64 = fichmem_convierte_a_cadena_base64(imagnfic->fichmem);
    rvjson2_graba_version(u"version", 0, json);
    rvjson2_graba_long(u"imageType", static_cast<i32>(imagnfic->tipo), json);
    rvjson2_graba_cadena_ansi(u"imageBytes", base64, json);
    ravostr_destruye(&base64);
}

imagnfic_t* imagnfic_lee_json(const rvjson_t* json)
{
    if (json == nullptr) {
        error_interno("(json) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return nullptr;
    }
    i32 tipoImagen = rvjson2_lee_long(u"imageType", kSinTipo, json);
    if (tipoImagen == kSinTipo) {
        error_interno("(long)tipoImagen != (long)USHRT_MAX", ETIQUETA_MODULO, __LINE__, 0);
        // A missing type is reported and becomes 0, so reading can continue with whatever bytes
        // are present.
        tipoImagen = 0;
    }
    char* image_bytes = rvjson2_lee_cadena_ansi(u"imageBytes", nullptr, json);
    fichmem* bytes = nullptr;
    if (image_bytes == nullptr)
        error_interno("image_bytes != NULL", ETIQUETA_MODULO, __LINE__, 0);
    else
        bytes = fichmem_crea_desde_cadena_base64(image_bytes);
    ravostr_destruye(&image_bytes);
    // With no imageBytes the pointer is still null here, so crea discards the type just read and
    // returns the error image.
    return crea(static_cast<u32>(tipoImagen), bytes);
}

// Writes two pieces of C source: the encoded bytes, through the callback, and then a function that
// rebuilds the value from them. The bytes come first and both pieces share nombre_fichmem, which
// is how the function finds them.
void imagnfic_genera_c(const imagnfic_t* imagnfic, const char* nombre,
                       imagnfic_fmgenera_escribe_c_t fncptr_fmgenera_escribe_c, FILE* fichero)
{
    if (!hay_valor(imagnfic, "(imagnfic) != NULL", __LINE__))
        return;
    if (fncptr_fmgenera_escribe_c == nullptr) {
        error_interno("(fncptr_fmgenera_escribe_c) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    if (nombre == nullptr) {
        error_interno("(nombre) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    char* nombre_fichmem = utilagco_nombre_compuesto_en_minusculas(nombre, "fichmem");

    fichmem* copia = fichmem_copia(imagnfic->fichmem);
    imagen_t* imagen = imagen_construye(&copia, imagnfic->tipo);
    imagen_t* preparada = nullptr;
    const imagen_t* usada = imagen;
    // The prepared image is used only when the call reports CIERTO; otherwise usada keeps pointing
    // at the original.
    if (imagen_prepara_imagen_para_web(imagen, &preparada, 900, 4294967295u, 150, 0) == CIERTO)
        usada = preparada;
    // Type and bytes are both taken from usada, since a prepared image may not have the type of
    // the original. They must be read before the images are destroyed below.
    const u32 tipo = imagen_get_tipo(usada);
    fncptr_fmgenera_escribe_c(fichero, nombre_fichmem, 1, imagen_dameFichMem(usada), 0, 1);
    imagen_destruye(&preparada);
    imagen_destruye(&imagen);

    // Line by line, so that each one ends as every line of the file does.
    utilagco_escribe_separacion_funciones(fichero, rtxt_escr_string);
    // For nombre "foo" and type 2 the lines are CONSTRUCTOR(static struct imagnfic_t *, foo,
    // (void)), an opening brace, a return of imagnfic_crea_generado with 2 and the bytes' name,
    // and a closing brace.
    char* cabecera = nousar_formatea("CONSTRUCTOR(static struct imagnfic_t *, %s, (void))", nombre);
    char* cuerpo = nousar_formatea("    return imagnfic_crea_generado(%u, %s);", tipo, nombre_fichmem);
    for (const char* linea : {static_cast<const char*>(cabecera), "{", static_cast<const char*>(cuerpo), "}"})
        rtxt_escr_string(linea, fichero);
    ravostr_destruye(&cuerpo);
    ravostr_destruye(&cabecera);
    ravostr_destruye(&nombre_fichmem);
}

u32 imagnfic_version_c(imagnfic_fmgenera_version_c_t fncptr_fmgenera_version_c)
{
    if (fncptr_fmgenera_version_c == nullptr) {
        error_interno("(fncptr_fmgenera_version_c) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return 0;
    }
    // One is added to the byte writer's version, so a writer at 4 gives 5 here, and a change in
    // that writer also changes this number.
    return static_cast<u32>(fncptr_fmgenera_version_c()) + 1;
}

// Adds the headers for generated source that uses the output of imagnfic_genera_c.
void imagnfic_agrega_includes(CADENA includes)
{
    if (includes == nullptr) {
        error_interno("(includes) != NULL", ETIQUETA_MODULO, __LINE__, 0);
        return;
    }
    arr_AppendCADENA(includes, "imagnfic.hge");
    arr_AppendCADENA(includes, "fichmem.tlh");
}

}  // extern "C"
