/*
 * Runs the array functions for strings, untyped pointers, plain values and points through edits,
 * copies, comparisons and bad calls. Families that share an interface are wrapped in a struct of
 * function pointers, so one typed test body serves them all; helpers turn an array into a
 * std::vector, and whole contents are compared after a group of edits. A CapturaInformes object
 * collects the reports raised while it is in scope, so tests create it just before the calls whose
 * reports they count. Arrays are destroyed by hand at the end of each test, since no fixture does
 * it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <deque>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "captura.h"
#include "listvec.h"
#include "ravomem.h"

namespace {

// ---- String families, one test body for both widths ----

template <class C>
C* nuevo_texto(const char* ascii)
{
    // Builds the block with the memory layer's own allocator, because the Original functions hand
    // such a block over to the array, which later frees it. The loop runs to i <= n to copy the
    // terminator as well, and the step through unsigned char keeps bytes above 127 from turning
    // negative before they are widened.
    size_t n = std::strlen(ascii);
    auto* s = static_cast<C*>(ravospy_nousar_malloc(static_cast<u32>((n + 1) * sizeof(C))));
    for (size_t i = 0; i <= n; ++i)
        s[i] = static_cast<C>(static_cast<unsigned char>(ascii[i]));
    return s;
}

template <class C>
void libera(C*& s)
{
    // The free function wants a void**, and a C** doesn't convert to one, so the pointer goes
    // through a local. That leaves s itself unchanged by the call, hence the explicit reset.
    void* p = s;
    ravospy_nousar_free_pp(&p, sizeof(C));
    s = nullptr;
}

// Gives the 8-bit functions the same member names as Textos16 gives the 16-bit ones, so a typed
// test can write F::append for either. A function used by the shared tests must be added to both
// structs.
struct Textos8 {
    using H = CADENA;
    using C = char;
    static constexpr auto crea = arr_CreaCADENA;
    static constexpr auto destruye = arr_DestruyeCADENA;
    static constexpr auto num = arr_NumElemsCADENA;
    static constexpr auto get = arr_GetCADENA;
    static constexpr auto get_copia = arr_GetCopiaCADENA;
    static constexpr auto set = arr_SetCADENA;
    static constexpr auto set_original = arr_SetOriginalCADENA;
    static constexpr auto append = arr_AppendCADENA;
    static constexpr auto append_original = arr_AppendOriginalCADENA;
    static constexpr auto insertar = arr_InsertarCADENA;
    static constexpr auto insertar_original = arr_InsertarOriginalCADENA;
    static constexpr auto borrar = arr_BorrarCADENA;
    static constexpr auto reduce = arr_ReduceTamanyoCADENA;
    static constexpr auto concatena = arr_ConcatenaCADENA;
    static constexpr auto copia = arr_CopiaCADENA;
    static constexpr auto iguales = arr_SonIgualesCADENA;
};

// The counterpart of Textos8 for char16_t strings; the member names have to match it one for one.
struct Textos16 {
    using H = CADENA_u;
    using C = char16_t;
    static constexpr auto crea = arr_CreaCADENA_u;
    static constexpr auto destruye = arr_DestruyeCADENA_u;
    static constexpr auto num = arr_NumElemsCADENA_u;
    static constexpr auto get = arr_GetCADENA_u;
    static constexpr auto get_copia = arr_GetCopiaCADENA_u;
    static constexpr auto set = arr_SetCADENA_u;
    static constexpr auto set_original = arr_SetOriginalCADENA_u;
    static constexpr auto append = arr_AppendCADENA_u;
    static constexpr auto append_original = arr_AppendOriginalCADENA_u;
    static constexpr auto insertar = arr_InsertarCADENA_u;
    static constexpr auto insertar_original = arr_InsertarOriginalCADENA_u;
    static constexpr auto borrar = arr_BorrarCADENA_u;
    static constexpr auto reduce = arr_ReduceTamanyoCADENA_u;
    static constexpr auto concatena = arr_ConcatenaCADENA_u;
    static constexpr auto copia = arr_CopiaCADENA_u;
    static constexpr auto iguales = arr_SonIgualesCADENA_u;
};

// Fixture for both string widths. Since its base depends on the template parameter, the tests must
// reach its members through this->, or the names are not found.
template <class F>
class ArrayTextos : public ::testing::Test {
protected:
    using H = typename F::H;
    using C = typename F::C;

    // Owned copies of ASCII literals in the family's width, freed with the fixture.
    const C* t(const char* ascii)
    {
        // Each char is widened by itself, which is right for ASCII only. The returned pointer
        // stays valid until the fixture goes, even after later calls: short strings may keep their
        // characters inside the string object, so a container that moved its elements would break
        // it.
        textos_.push_back(std::basic_string<C>(ascii, ascii + std::strlen(ascii)));
        return textos_.back().c_str();
    }
    // The contents as ASCII, "<null>" for a NULL element.
    static std::vector<std::string> contenido(H a)
    {
        // NULL and "" give different entries, "<null>" and an empty string, so a test can tell
        // them apart. The cast back to char loses everything but ASCII, so this is no use for
        // other texts.
        std::vector<std::string> v;
        for (u32 i = 0; i < F::num(a); ++i) {
            const C* s = F::get(a, i);
            std::string e;
            if (s == nullptr)
                e = "<null>";
            else
                for (; *s != 0; ++s)
                    e += static_cast<char>(*s);
            v.push_back(e);
        }
        return v;
    }
    // Builds an array from literals, where nullptr stands for a NULL element; it must bypass t(),
    // which takes the length of its argument. The caller destroys the result.
    H con(std::initializer_list<const char*> elems)
    {
        H a = F::crea(0);
        for (const char* e : elems)
            F::append(a, e != nullptr ? t(e) : nullptr);
        return a;
    }

private:
    std::deque<std::basic_string<C>> textos_;  // a deque: earlier texts never move
};

using FamiliasTexto = ::testing::Types<Textos8, Textos16>;
// Instantiates each TYPED_TEST of this suite once per type in the list, so a further width needs
// only its own struct and an entry there.
TYPED_TEST_SUITE(ArrayTextos, FamiliasTexto);

using V = std::vector<std::string>;

// Follows one array through all the edits, with a NULL start, insertions at the front, in the
// middle and at the end, and both kinds of shrinking. None of them may raise a report.
TYPED_TEST(ArrayTextos, EditsKeepOrderAndOwnCopies)
{
    using F = TypeParam;
    CapturaInformes captura;
    auto a = F::crea(2);
    EXPECT_EQ(this->contenido(a), (V{"<null>", "<null>"}));  // Crea(n): n NULL strings
    F::set(a, 0, this->t("uno"));
    F::set(a, 1, this->t("tres"));
    F::insertar(a, 1, this->t("dos"));
    F::insertar(a, 0, this->t("cero"));
    F::insertar(a, 4, this->t("cuatro"));  // i == count appends
    F::append(a, this->t("cinco"));
    EXPECT_EQ(this->contenido(a), (V{"cero", "uno", "dos", "tres", "cuatro", "cinco"}));
    F::borrar(a, 0);
    // The first deletion moved everything down by one, so index 4 is now "cinco", the last of
    // five.
    F::borrar(a, 4);
    EXPECT_EQ(this->contenido(a), (V{"uno", "dos", "tres", "cuatro"}));
    F::set(a, 1, this->t("DOS"));  // the replaced string is freed (ASan would see a leak)
    F::reduce(a, 2);
    EXPECT_EQ(this->contenido(a), (V{"uno", "DOS"}));
    F::reduce(a, 0);
    EXPECT_EQ(F::num(a), 0u);
    F::append(a, nullptr);  // a NULL string is an element like any other
    EXPECT_EQ(this->contenido(a), (V{"<null>"}));
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
    F::destruye(&a);
    EXPECT_EQ(a, nullptr);
    // Only the address of the handle must be valid; a handle that is already NULL passes without a
    // report, unlike the NULL address tried in BadIndexesAreReportedAndTouchNothing.
    F::destruye(&a);  // a cleared pointer: nothing
}

TYPED_TEST(ArrayTextos, StoredStringsAreCopiesAndGetCopiaIsNew)
{
    using F = TypeParam;
    using C = typename F::C;
    auto a = F::crea(0);
    C* propio = nuevo_texto<C>("valor");
    F::append(a, propio);
    propio[0] = 'X';  // the caller's text changes; the array's copy does not
    EXPECT_EQ(this->contenido(a), (V{"valor"}));
    // Equal contents are not enough here: the address must differ too, or freeing the caller's
    // block would leave the array with a dangling pointer.
    EXPECT_NE(F::get(a, 0), propio);
    libera(propio);

    // Unlike the pointer from get, which still belongs to the array, this one is the caller's to
    // free.
    C* copia = F::get_copia(a, 0);
    ASSERT_NE(copia, nullptr);
    EXPECT_NE(copia, F::get(a, 0));
    libera(copia);  // a new block of the memory layer
    F::destruye(&a);
}

// Checks the transfer of ownership: on success the caller's pointer becomes NULL, so the block has
// one owner; on refusal it stays set and the caller must still free it.
TYPED_TEST(ArrayTextos, OriginalFormsTakeTheCallersStringAndClearIt)
{
    using F = TypeParam;
    using C = typename F::C;
    CapturaInformes captura;
    auto a = F::crea(1);
    C* s = nuevo_texto<C>("b");
    C* dir = s;
    F::set_original(a, 0, &s);
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(F::get(a, 0), dir);  // the very block, not a copy
    s = nuevo_texto<C>("c");
    F::append_original(a, &s);
    EXPECT_EQ(s, nullptr);
    s = nuevo_texto<C>("a");
    F::insertar_original(a, 0, &s);
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(this->contenido(a), (V{"a", "b", "c"}));
    EXPECT_TRUE(captura.vacia()) << captura.resumen();

    // Refused: the string stays with the caller, untouched.
    s = nuevo_texto<C>("fuera");
    // The array holds three strings, so 3 is the first index refused for setting. Inserting at 3
    // would append, so the refused insertion below needs 4.
    F::set_original(a, 3, &s);
    EXPECT_NE(s, nullptr);
    F::insertar_original(a, 4, &s);
    EXPECT_NE(s, nullptr);
    EXPECT_EQ(captura.cuenta("indice < num_elems"), 1u);
    EXPECT_EQ(captura.cuenta("indice <= num_elems"), 1u);
    // Both refusals left the block with the test, so it is freed here exactly once.
    libera(s);
    F::set_original(a, 0, nullptr);
    EXPECT_TRUE(captura.contiene("(cadena) != NULL"));
    EXPECT_EQ(this->contenido(a), (V{"a", "b", "c"}));
    F::destruye(&a);
}

TYPED_TEST(ArrayTextos, BadIndexesAreReportedAndTouchNothing)
{
    using F = TypeParam;
    using H = typename F::H;
    // The lambdas capture this pointer to reach the fixture's t() for texts that need storage.
    auto* self = this;
    // One bad call per row, with the text of the condition its report must carry.
    struct Caso {
        const char* nombre;
        std::function<void(H)> op;
        const char* condicion;
    };
    // Each row works on an array of three. Setting, getting and deleting fail from index 3,
    // inserting only from 4, and reducing only above 3. RV_ULONG_MAX is tried as well, since an
    // index check that adds one to it would wrap to 0.
    const std::vector<Caso> casos = {
        {"Get past the end", [](H a) { EXPECT_EQ(F::get(a, 3), nullptr); }, "indice < num_elems"},
        {"Get of ULONG_MAX", [](H a) { EXPECT_EQ(F::get(a, RV_ULONG_MAX), nullptr); }, "indice < num_elems"},
        {"GetCopia past the end", [](H a) { EXPECT_EQ(F::get_copia(a, 3), nullptr); }, "indice < num_elems"},
        {"Set past the end", [self](H a) { F::set(a, 3, self->t("x")); }, "indice < num_elems"},
        {"Insertar beyond count", [self](H a) { F::insertar(a, 4, self->t("x")); }, "indice <= num_elems"},
        {"Borrar past the end", [](H a) { F::borrar(a, 3); }, "indice < num_elems"},
        {"ReduceTamanyo above count", [](H a) { F::reduce(a, 4); }, "n <= num_elems"},
        {"Get of a NULL array", [](H) { EXPECT_EQ(F::get(nullptr, 0), nullptr); }, "(array) != NULL"},
        {"Append to a NULL array", [self](H) { F::append(nullptr, self->t("x")); }, "(array) != NULL"},
        {"Concatena from NULL", [](H a) { F::concatena(a, nullptr); }, "(array) != NULL"},
        {"Destruye of a NULL address", [](H) { F::destruye(nullptr); }, "(array) != NULL"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        H a = this->con({"a", "b", "c"});
        // Created after the array is built, so the count covers the operation under test and
        // nothing else.
        CapturaInformes captura;
        caso.op(a);
        // An ASSERT, because the next lines index the first report and there must be one. Exactly
        // one also means that a bad call isn't reported a second time by some inner function.
        ASSERT_EQ(captura.cuenta(), 1u) << captura.resumen();
        EXPECT_EQ(captura.informes()[0].condicion, caso.condicion);
        EXPECT_EQ(captura.informes()[0].etiqueta, "listvec");
        EXPECT_EQ(this->contenido(a), (V{"a", "b", "c"}));
        F::destruye(&a);
    }
    EXPECT_EQ(F::num(nullptr), 0u);  // counting an absent optional array is no error
}

// Covers the functions that work on two arrays. NULL elements take part throughout: they must be
// carried over by concatenation and copying, and compared without being read as text.
TYPED_TEST(ArrayTextos, ConcatenaCopiaAndSonIguales)
{
    using F = TypeParam;
    auto a = this->con({"a", nullptr, "c"});
    auto b = this->con({"d"});
    F::concatena(b, a);
    EXPECT_EQ(this->contenido(b), (V{"d", "a", "<null>", "c"}));
    // Three elements become six. A loop that compared against the growing count would never end.
    F::concatena(a, a);  // onto itself: the source count is taken before it grows
    EXPECT_EQ(this->contenido(a), (V{"a", "<null>", "c", "a", "<null>", "c"}));

    auto c = F::copia(a);
    EXPECT_EQ(F::iguales(a, c), CIERTO);
    EXPECT_NE(F::get(a, 0), F::get(c, 0));  // deep
    F::set(c, 1, this->t(""));
    EXPECT_EQ(F::iguales(a, c), FALSO);  // NULL differs from ""
    // Six against five elements: the difference in count alone makes them unequal.
    F::reduce(c, 5);
    EXPECT_EQ(F::iguales(a, c), FALSO);  // counts differ
    F::destruye(&a);
    F::destruye(&b);
    F::destruye(&c);
}

// Grows one array far past its initial size, to show that growth neither loses nor mixes up
// strings. The count is asserted before the vector is indexed.
TYPED_TEST(ArrayTextos, ManyAppendsKeepEveryString)
{
    using F = TypeParam;
    auto a = F::crea(0);
    for (int i = 0; i < 20000; ++i)
        F::append(a, this->t(std::to_string(i).c_str()));
    ASSERT_EQ(F::num(a), 20000u);
    auto v = this->contenido(a);
    // A step of 997 checks 21 strings, from 0 up to 19940, spread over the whole array.
    for (int i = 0; i < 20000; i += 997)
        EXPECT_EQ(v[i], std::to_string(i));
    F::destruye(&a);
}

// ---- 8-bit walk and UTF-16 membership ----

void a_mayusculas(char** casilla, void* dato)
{
    // Counts before looking for NULL, so the total shows that empty slots are visited too.
    ++*static_cast<int*>(dato);
    if (*casilla == nullptr)
        return;
    for (char* c = *casilla; *c != 0; ++c)
        if (*c >= 'a' && *c <= 'z')
            *c = static_cast<char>(*c - 32);
}

// Visitor that swaps the string in a slot for a new one. The array frees its strings on
// destruction, so the old block must be released here and the new one must come from the same
// allocator, as nuevo_texto provides.
void reemplaza_por_corto(char** casilla, void*)
{
    void* p = *casilla;
    ravospy_nousar_free_pp(&p, 1);
    *casilla = nuevo_texto<char>("z");
}

// The visitor receives the address of the slot, not just the string, which is what lets it edit in
// place or replace the pointer. The three elements include a NULL one in the middle to cover both
// visitors on an empty slot.
TEST(RecorreCADENA, VisitsEverySlotInOrderAndMayReplaceIt)
{
    CapturaInformes captura;
    CADENA a = arr_CreaCADENA(0);
    arr_AppendCADENA(a, "ab");
    arr_AppendCADENA(a, nullptr);
    arr_AppendCADENA(a, "cd");
    int vistos = 0;
    nousar_RecorreCADENA(a, a_mayusculas, &vistos, "prueba.c", 12);
    // Three visits, although only two slots hold a string.
    EXPECT_EQ(vistos, 3);
    EXPECT_STREQ(arr_GetCADENA(a, 0), "AB");
    EXPECT_STREQ(arr_GetCADENA(a, 2), "CD");
    nousar_RecorreCADENA(a, reemplaza_por_corto, nullptr, "prueba.c", 13);
    // Slot 1 held NULL before, so the replacement reached the empty slot as well.
    EXPECT_STREQ(arr_GetCADENA(a, 1), "z");
    EXPECT_TRUE(captura.vacia());

    // Reports carry the caller's tag and line.
    nousar_RecorreCADENA(nullptr, a_mayusculas, &vistos, "prueba.c", 40);
    // A missing visitor is reported like a missing array, even though the array is valid.
    nousar_RecorreCADENA(a, nullptr, nullptr, "prueba.c", 41);
    ASSERT_EQ(captura.cuenta(), 2u);
    EXPECT_EQ(captura.informes()[0].condicion, "(array) != NULL");
    EXPECT_EQ(captura.informes()[0].etiqueta, "prueba.c");
    EXPECT_EQ(captura.informes()[0].linea, 40);
    EXPECT_EQ(captura.informes()[1].condicion, "(visitante) != NULL");
    EXPECT_EQ(captura.informes()[1].linea, 41);
    arr_DestruyeCADENA(&a);
}

// Looks up words whose case pairs lie in several alphabets. Ÿ and ÿ are there because their codes
// are not a fixed distance apart like those of a and A, so adding a constant can't match them.
TEST(ExisteMayMinCADENA_u, FindsIgnoringCaseAcrossScripts)
{
    CADENA_u a = arr_CreaCADENA_u(0);
    const char16_t* elems[] = {u"Obra.DAT", u"ÁRBOL", nullptr, u"Łódź", u"МОСКВА", u"ΑΘΗΝΑ", u"Ÿ"};
    for (const char16_t* s : elems)
        arr_AppendCADENA_u(a, s);
    struct Caso {
        const char16_t* texto;
        bool_t existe;
        u32 indice;
    };
    // The last rows must fail: a prefix isn't a match, an unaccented letter doesn't equal the
    // accented one, and an empty text doesn't match the NULL element at index 2.
    const Caso casos[] = {
        {u"obra.dat", CIERTO, 0}, {u"OBRA.DAT", CIERTO, 0}, {u"árbol", CIERTO, 1},
        {u"łÓDŹ", CIERTO, 3},     {u"москва", CIERTO, 4},   {u"αθηνα", CIERTO, 5},
        {u"ÿ", CIERTO, 6},        {u"obra.da", FALSO, RV_ULONG_MAX}, {u"arbol", FALSO, RV_ULONG_MAX},
        {u"", FALSO, RV_ULONG_MAX},
    };
    for (const auto& c : casos) {
        // 77 is no valid result, so the check below proves that the function writes the index in
        // both outcomes, with RV_ULONG_MAX for not found.
        u32 indice = 77;
        EXPECT_EQ(arr_ExisteMayMinCADENA_u(a, c.texto, &indice), c.existe);
        EXPECT_EQ(indice, c.indice);
    }
    EXPECT_EQ(arr_ExisteMayMinCADENA_u(a, u"obra.dat", nullptr), CIERTO);  // index optional

    CapturaInformes captura;
    u32 indice = 77;
    EXPECT_EQ(arr_ExisteMayMinCADENA_u(a, nullptr, &indice), FALSO);
    // The output is set even when the call is refused, so a caller never goes on with an old
    // index.
    EXPECT_EQ(indice, RV_ULONG_MAX);
    EXPECT_TRUE(captura.contiene("(texto) != NULL"));
    arr_DestruyeCADENA_u(&a);
}

// ---- Pointer arrays ----

struct Elem {
    int clave;
};

// Log of destroyed keys, in order of destruction. It is global because the destructor callback has
// no parameter for user data, and it outlives each test, so a test that checks it must clear it
// first.
std::vector<int> g_destruidos;

// Reads through *p without testing it, so it relies on the array functions to skip NULL slots.
void destruye_elem(void** p)
{
    auto* e = static_cast<Elem*>(*p);
    g_destruidos.push_back(e->clave);
    delete e;
    *p = nullptr;
}

// The element comes first and the key second, and they are of different types: an Elem and a plain
// int. Swapping them would still compile, as both are const void*.
bool_t misma_clave(const void* elemento, const void* clave)
{
    return static_cast<const Elem*>(elemento)->clave == *static_cast<const int*>(clave) ? CIERTO : FALSO;
}

// Multiplies the key by ten, so a copied element can be told from one that was merely shared: 1
// becomes 10.
void* copia_elem(const void* e)
{
    return new Elem{static_cast<const Elem*>(e)->clave * 10};
}

// A key of 0 stands for a NULL slot, and claves() maps it back the same way, so no real element
// may have key 0. The elements come from new and need destroye_elem's delete, given by the test
// when it destroys the array.
PunteroConTipo con_claves(std::initializer_list<int> claves)
{
    PunteroConTipo a = arr_CreaPunteroConTipo(0);
    for (int c : claves)
        arr_AppendPunteroConTipo(a, c != 0 ? new Elem{c} : nullptr);
    return a;
}

std::vector<int> claves(PunteroConTipo a)
{
    std::vector<int> v;
    for (u32 i = 0; i < arr_NumElemsPuntero(a); ++i) {
        auto* e = static_cast<Elem*>(arr_GetPunteroConTipo(a, i));
        v.push_back(e != nullptr ? e->clave : 0);
    }
    return v;
}

using VI = std::vector<int>;

// The elements live on the stack, so no destructor may ever run on them; the calls that take one
// get nullptr here. Comparing addresses shows that the array holds the given pointers and not
// copies.
TEST(PunteroConTipo, EditsStoreThePointersThemselves)
{
    CapturaInformes captura;
    PunteroConTipo a = arr_CreaPunteroConTipo(2);
    EXPECT_EQ(claves(a), (VI{0, 0}));
    Elem e1{1}, e2{2}, e3{3}, e4{4};
    arr_SetPunteroConTipo(a, 0, &e1);
    arr_SetPunteroConTipo(a, 1, &e3);
    arr_InsertarPunteroConTipo(a, 1, &e2);
    // Index 3 equals the count after the previous insertion, so this one appends.
    arr_InsertarPunteroConTipo(a, 3, &e4);
    EXPECT_EQ(arr_GetPunteroConTipo(a, 1), &e2);
    EXPECT_EQ(arr_GetPunteroST(a, 3, Elem)->clave, 4);
    EXPECT_EQ(claves(a), (VI{1, 2, 3, 4}));
    arr_BorrarPunteroConTipo(a, 0);  // forgotten, not destroyed
    EXPECT_EQ(claves(a), (VI{2, 3, 4}));
    // Growing from three to five fills the two new slots with NULL, which claves() shows as 0.
    arr_AumentaTamanyoEstructurasConTipo(a, 5);
    EXPECT_EQ(claves(a), (VI{2, 3, 4, 0, 0}));
    EXPECT_EQ(arr_NumElemsPunteroST(a, Elem), 5u);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();

    // Each function works in one direction only: with five elements, growing to 2 and shrinking to
    // 6 are both refused and the array stays as it was.
    arr_AumentaTamanyoEstructurasConTipo(a, 2);
    EXPECT_TRUE(captura.contiene("n >= num_elems"));
    arr_ReduceTamanyoEstructurasConTipo(a, 6, nullptr);
    EXPECT_TRUE(captura.contiene("n <= num_elems"));
    EXPECT_EQ(arr_GetPunteroConTipo(a, 5), nullptr);
    arr_SetPunteroConTipo(a, 5, &e1);
    arr_InsertarPunteroConTipo(a, 6, &e1);
    arr_BorrarPunteroConTipo(a, 5);
    // From Get, Set and Borrar at index 5. Insertar would accept 5, so it is tried with 6 and
    // reports the other condition.
    EXPECT_EQ(captura.cuenta("indice < num_elems"), 3u);
    EXPECT_EQ(captura.cuenta("indice <= num_elems"), 1u);
    EXPECT_EQ(claves(a), (VI{2, 3, 4, 0, 0}));
    arr_DestruyeEstructurasConTipo(&a, nullptr);  // elements are the caller's
    EXPECT_EQ(a, nullptr);
}

// Zero elements is a normal state: growing to 0, shrinking to 0, copying, searching and destroying
// must all work without a report.
TEST(PunteroConTipo, EmptyArraysGrowCopyAndDestroy)
{
    CapturaInformes captura;
    PunteroConTipo a = arr_CreaPunteroConTipo(0);
    arr_AumentaTamanyoEstructurasConTipo(a, 0);
    PunteroConTipo c = arr_CopiaEstructurasConTipo(a, copia_elem);
    EXPECT_EQ(arr_NumElemsPuntero(c), 0u);
    arr_ReduceTamanyoEstructurasConTipo(a, 0, destruye_elem);
    // No slots, so not even NULL is found; in an array with an empty slot the same search gives
    // that slot's index.
    EXPECT_EQ(arr_BuscarPunteroConTipo(a, nullptr), RV_ULONG_MAX);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
    arr_DestruyeEstructurasConTipo(&a, destruye_elem);
    arr_DestruyeEstructurasConTipo(&c, destruye_elem);
}

TEST(PunteroConTipo, DestructorsRunOnceForEveryElement)
{
    g_destruidos.clear();
    PunteroConTipo a = con_claves({1, 2, 0, 4, 5});
    arr_ReduceTamanyoEstructurasConTipo(a, 3, destruye_elem);
    // Shrinking from five to three destroys from the end backwards, 5 before 4.
    EXPECT_EQ(g_destruidos, (VI{5, 4}));
    EXPECT_EQ(claves(a), (VI{1, 2, 0}));
    g_destruidos.clear();
    arr_DestruyeEstructurasConTipo(&a, destruye_elem);  // NULL slots are skipped
    // Full destruction goes forwards instead, and the log has no entry for the NULL slot.
    EXPECT_EQ(g_destruidos, (VI{1, 2}));
    EXPECT_EQ(a, nullptr);

    // An array of string arrays, destroyed with the string array destructor.
    PunteroConTipo filas = arr_CreaPunteroConTipo(0);
    for (int i = 0; i < 3; ++i) {
        CADENA f = arr_CreaCADENA(0);
        arr_AppendCADENA(f, "linea");
        // The outer array stores the handle itself, so from here on the row belongs to it and the
        // local f must not be destroyed.
        arr_AppendPunteroConTipo(filas, f);
    }
    arr_DestruyeEstructurasConTipo(&filas, (arr_destructor_t)arr_DestruyeCADENA);  // leaks show under ASan
    EXPECT_EQ(filas, nullptr);
}

// Two kinds of search: by key through a comparator, and by address. The key 7 occurs at 0 and 3,
// so the expected 0 shows that the first match wins.
TEST(PunteroConTipo, SearchesGiveTheFirstMatchOrNoIndex)
{
    Elem suelto{99};
    PunteroConTipo a = con_claves({7, 0, 8, 7});
    Elem* tercero = static_cast<Elem*>(arr_GetPunteroConTipo(a, 2));
    struct Caso {
        int clave;
        u32 indice;
    };
    for (const Caso& c : {Caso{7, 0}, Caso{8, 2}, Caso{9, RV_ULONG_MAX}}) {
        EXPECT_EQ(arr_BuscarEstructuraConTipo(a, &c.clave, misma_clave), c.indice);  // NULL slot skipped
        // 55 can't be a result for four elements, so the later check shows the index was written,
        // also when nothing was found.
        u32 i = 55;
        EXPECT_EQ(arr_ExisteEstructuraConTipo(a, &c.clave, misma_clave, &i), c.indice != RV_ULONG_MAX);
        EXPECT_EQ(i, c.indice);
    }
    EXPECT_EQ(arr_BuscarPunteroConTipo(a, tercero), 2u);
    // Searching by address treats NULL as a value like any other and finds the empty slot, whereas
    // the comparator search passes over it.
    EXPECT_EQ(arr_BuscarPunteroConTipo(a, nullptr), 1u);
    EXPECT_EQ(arr_BuscarPunteroConTipo(a, &suelto), RV_ULONG_MAX);

    CapturaInformes captura;
    int siete = 7;
    EXPECT_EQ(arr_BuscarEstructuraConTipo(a, &siete, nullptr), RV_ULONG_MAX);
    EXPECT_EQ(arr_BuscarEstructuraConTipo(nullptr, &siete, misma_clave), RV_ULONG_MAX);
    EXPECT_EQ(arr_BuscarPunteroConTipo(nullptr, &suelto), RV_ULONG_MAX);
    EXPECT_EQ(captura.cuenta("(comparador) != NULL"), 1u);
    // One from the comparator search and one from the address search, both on a NULL array.
    EXPECT_EQ(captura.cuenta("(array) != NULL"), 2u);
    arr_DestruyeEstructurasConTipo(&a, destruye_elem);
}

// NULL slots stay NULL in the copy without reaching the copier, which would read through the
// pointer.
TEST(PunteroConTipo, CopiaCallsTheCopierOnEveryElement)
{
    PunteroConTipo a = con_claves({1, 0, 3});
    PunteroConTipo c = arr_CopiaEstructurasConTipo(a, copia_elem);
    EXPECT_EQ(claves(c), (VI{10, 0, 30}));
    EXPECT_NE(arr_GetPunteroConTipo(c, 0), arr_GetPunteroConTipo(a, 0));
    CapturaInformes captura;
    // Without a copier there is no partial result: the call gives NULL, so there is nothing to
    // destroy.
    EXPECT_EQ(arr_CopiaEstructurasConTipo(a, nullptr), nullptr);
    EXPECT_TRUE(captura.contiene("(copiador) != NULL"));
    arr_DestruyeEstructurasConTipo(&a, destruye_elem);
    arr_DestruyeEstructurasConTipo(&c, destruye_elem);
}

// ---- Value families ----

template <class H, class T, H (*Crea)(u32), void (*Destruye)(H*), u32 (*Num)(H), T (*Get)(H, u32),
          void (*Set)(H, u32, T), void (*Append)(H, T), void (*Insertar)(H, u32, T), void (*Borrar)(H, u32),
          void (*Reduce)(H, u32), void (*Concatena)(H, H), H (*Copia)(H), void (*Inicializa)(H, T),
          bool_t (*Iguales)(H, H)>
struct Familia {
    using Handle = H;
    using Tipo = T;
    // The functions come in as template arguments with exact signatures, so a family whose
    // function has another parameter or return type fails to compile here. Handle and Tipo let the
    // tests declare variables without knowing the family.
    static constexpr auto crea = Crea;
    static constexpr auto destruye = Destruye;
    static constexpr auto num = Num;
    static constexpr auto get = Get;
    static constexpr auto set = Set;
    static constexpr auto append = Append;
    static constexpr auto insertar = Insertar;
    static constexpr auto borrar = Borrar;
    static constexpr auto reduce = Reduce;
    static constexpr auto concatena = Concatena;
    static constexpr auto copia = Copia;
    static constexpr auto inicializa = Inicializa;
    static constexpr auto iguales = Iguales;
};

// Builds the function names by pasting the suffix, so FAMILIA(BIT, ArrayBIT, u16) picks
// arr_CreaBIT, arr_DestruyeBIT and so on. The order must follow the parameters of Familia. The
// compiler won't notice every swap: Set and Insertar share one signature, and so do Borrar and
// ReduceTamanyo.
#define FAMILIA(SUF, H, T)                                                                            \
    Familia<H, T, arr_Crea##SUF, arr_Destruye##SUF, arr_NumElems##SUF, arr_Get##SUF, arr_Set##SUF,    \
            arr_Append##SUF, arr_Insertar##SUF, arr_Borrar##SUF, arr_ReduceTamanyo##SUF,              \
            arr_Concatena##SUF, arr_Copia##SUF, arr_Inicializa##SUF, arr_SonIguales##SUF>

using FamBOOL = FAMILIA(BOOL, ArrayBOOL, bool_t);
using FamChar = FAMILIA(Char, ArrayChar, char);
using FamULong = FAMILIA(ULong, ArrayULong, u32);
using FamDouble = FAMILIA(Double, ArrayDouble, double);
using FamBIT = FAMILIA(BIT, ArrayBIT, u16);

// Values 1 .. k of each family, as it stores them (BOOL and BIT hold 0/1).
template <class F>
typename F::Tipo valor(int k)
{
    using T = typename F::Tipo;
    // Chooses by family and not by value type, so it stays right even if two of the types are
    // aliases of one another. For k = 1, 2, 3 it gives 1, 0, 1 for BOOL and BIT, 1.25, 2.25, 3.25
    // for Double, and the codes of b, c, d for the rest. Quarters are exact in binary, so doubles
    // can be compared with ==.
    if constexpr (std::is_same_v<F, FamBOOL> || std::is_same_v<F, FamBIT>)
        return static_cast<T>(k % 2);
    else if constexpr (std::is_same_v<F, FamDouble>)
        return k + 0.25;
    else
        return static_cast<T>('a' + k);
}

// Fixture for the value families; it reads arrays into vectors and builds them from vectors.
template <class F>
class ArrayValores : public ::testing::Test {
protected:
    using H = typename F::Handle;
    using T = typename F::Tipo;
    static std::vector<T> contenido(H a)
    {
        std::vector<T> v;
        for (u32 i = 0; i < F::num(a); ++i)
            v.push_back(F::get(a, i));
        return v;
    }
    // Appends one by one to an empty array, and leaves the result for the caller to destroy.
    static H de(const std::vector<T>& v)
    {
        H a = F::crea(0);
        for (T x : v)
            F::append(a, x);
        return a;
    }
};

using FamiliasValor = ::testing::Types<FamBOOL, FamChar, FamULong, FamDouble, FamBIT>;
TYPED_TEST_SUITE(ArrayValores, FamiliasValor);

// The same sequence of edits must give the same contents in each family, packed bits included.
// Expected vectors are written in terms of v1, v2 and v3, because their values depend on the
// family.
TYPED_TEST(ArrayValores, EditsBehaveAlikeInEveryFamily)
{
    using F = TypeParam;
    using T = typename F::Tipo;
    CapturaInformes captura;
    auto a = F::crea(3);
    EXPECT_EQ(this->contenido(a), std::vector<T>(3, T{}));  // Crea(n): zeros
    const T v1 = valor<F>(1), v2 = valor<F>(2), v3 = valor<F>(3);
    F::set(a, 0, v1);
    F::set(a, 2, v3);
    F::insertar(a, 1, v2);
    // Four elements at this point, so inserting at 4 puts v1 at the end.
    F::insertar(a, 4, v1);
    F::append(a, v2);
    EXPECT_EQ(this->contenido(a), (std::vector<T>{v1, v2, T{}, v3, v1, v2}));
    // Removes the one zero left over from crea(3); the next deletion then takes the first v1.
    F::borrar(a, 2);
    F::borrar(a, 0);
    EXPECT_EQ(this->contenido(a), (std::vector<T>{v2, v3, v1, v2}));
    F::reduce(a, 3);
    EXPECT_EQ(this->contenido(a), (std::vector<T>{v2, v3, v1}));
    // Doubles the array from its own contents, so the source must still be read correctly after
    // the array has grown.
    F::concatena(a, a);
    EXPECT_EQ(this->contenido(a), (std::vector<T>{v2, v3, v1, v2, v3, v1}));
    auto c = F::copia(a);
    EXPECT_EQ(F::iguales(a, c), CIERTO);
    F::set(c, 5, v2);
    // Element 5 was v1. The expectation depends on the values, so it would hold even for a family
    // where valor gave the same for 1 and 2.
    EXPECT_EQ(F::iguales(a, c), v1 == v2 ? CIERTO : FALSO);
    // Filling overwrites the values but keeps the count of six.
    F::inicializa(c, v3);
    EXPECT_EQ(this->contenido(c), std::vector<T>(6, v3));
    F::reduce(c, 0);
    EXPECT_EQ(F::num(c), 0u);
    EXPECT_EQ(F::iguales(a, c), FALSO);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
    F::destruye(&a);
    F::destruye(&c);
    EXPECT_EQ(a, nullptr);
}

// The operations on two arrays, and the fill, must accept a count of zero without a report,
// including an empty array appended to itself.
TYPED_TEST(ArrayValores, EmptyArraysCopyAndConcatenate)
{
    using F = TypeParam;
    CapturaInformes captura;
    auto a = F::crea(0);
    auto c = F::copia(a);
    F::concatena(c, a);
    F::concatena(a, a);
    EXPECT_EQ(F::num(c), 0u);
    EXPECT_EQ(F::iguales(a, c), CIERTO);
    F::inicializa(a, valor<F>(1));
    F::reduce(a, 0);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
    F::destruye(&a);
    F::destruye(&c);
}

// The counterpart for values of the test on string arrays. Here a refused Get gives T{}, that is
// zero, which looks like a stored zero, so only the report tells a caller that the index was bad.
TYPED_TEST(ArrayValores, BadIndexesAreReportedAndGiveNeutralValues)
{
    using F = TypeParam;
    using H = typename F::Handle;
    using T = typename F::Tipo;
    const T v1 = valor<F>(1);
    struct Caso {
        const char* nombre;
        std::function<void(H)> op;
        const char* condicion;
    };
    const std::vector<Caso> casos = {
        {"Get past the end", [](H a) { EXPECT_EQ(F::get(a, 2), T{}); }, "indice < num_elems"},
        {"Get of ULONG_MAX", [](H a) { EXPECT_EQ(F::get(a, RV_ULONG_MAX), T{}); }, "indice < num_elems"},
        {"Set past the end", [v1](H a) { F::set(a, 2, v1); }, "indice < num_elems"},
        {"Insertar beyond count", [v1](H a) { F::insertar(a, 3, v1); }, "indice <= num_elems"},
        {"Borrar past the end", [](H a) { F::borrar(a, 2); }, "indice < num_elems"},
        {"ReduceTamanyo above count", [](H a) { F::reduce(a, 3); }, "n <= num_elems"},
        {"Get of a NULL array", [](H) { EXPECT_EQ(F::get(nullptr, 0), T{}); }, "(array) != NULL"},
        {"Inicializa of a NULL array", [v1](H) { F::inicializa(nullptr, v1); }, "(array) != NULL"},
        {"SonIguales with NULL", [](H a) { EXPECT_EQ(F::iguales(a, nullptr), FALSO); }, "(array) != NULL"},
        {"Copia of NULL", [](H) { EXPECT_EQ(F::copia(nullptr), nullptr); }, "(array) != NULL"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Two different values, so a write to the wrong slot would show in the contents check
        // below. With a count of two, 2 is the first bad index for Set and 3 for Insertar.
        H a = this->de({v1, T{}});
        CapturaInformes captura;
        caso.op(a);
        ASSERT_EQ(captura.cuenta(), 1u) << captura.resumen();
        EXPECT_EQ(captura.informes()[0].condicion, caso.condicion);
        EXPECT_EQ(this->contenido(a), (std::vector<T>{v1, T{}}));
        F::destruye(&a);
    }
}

// Compares the packed array with a plain vector holding one number per bit, then checks that bits
// beyond the count never leak back in, neither through growth nor through comparison.
TEST(ArrayBIT, PackedBitsShiftAcrossWordsAndStayZeroPastTheCount)
{
    ArrayBIT a = arr_CreaBIT(130);
    std::vector<u16> modelo(130, 0);
    for (u32 i = 0; i < 130; i += 3) {
        // Writes 7 while the model stores 1: reading must give 1, not the value that was passed.
        arr_SetBIT(a, i, 7);  // any non-zero sets the bit
        modelo[i] = 1;
    }
    arr_InsertarBIT(a, 0, 1);
    modelo.insert(modelo.begin(), 1);
    // 64 is a boundary for words of 8, 16, 32 or 64 bits, so the shift has to carry bits from one
    // word to the next. The insertion at 0 before it moves every bit.
    arr_InsertarBIT(a, 64, 1);
    modelo.insert(modelo.begin() + 64, 1);
    arr_BorrarBIT(a, 10);
    modelo.erase(modelo.begin() + 10);
    // 130 bits, plus two insertions, less one deletion: 131 in both.
    ASSERT_EQ(arr_NumElemsBIT(a), modelo.size());
    for (u32 i = 0; i < modelo.size(); ++i)
        ASSERT_EQ(arr_GetBIT(a, i), modelo[i]) << i;

    // Shrinking then growing again must bring back zeros, not the old bits.
    ArrayBIT b = arr_CopiaBIT(a);
    // Comes after the copy into b, which must keep the old pattern. With all bits at 1, any bit
    // that survives the shrinking would show up as a 1 after the appends.
    arr_InicializaBIT(a, 1);
    arr_ReduceTamanyoBIT(a, 65);
    arr_AppendBIT(a, 0);
    arr_AppendBIT(a, 0);
    EXPECT_EQ(arr_GetBIT(a, 65), 0);
    EXPECT_EQ(arr_GetBIT(a, 66), 0);
    // Builds the same 67 bits by another route: all ones, then positions 65 and 66 cleared.
    // Equality must depend on the bits and not on the history of the array.
    ArrayBIT c = arr_CreaBIT(67);
    arr_InicializaBIT(c, 1);
    arr_SetBIT(c, 65, 0);
    arr_SetBIT(c, 66, 0);
    EXPECT_EQ(arr_SonIgualesBIT(a, c), CIERTO);
    EXPECT_EQ(arr_SonIgualesBIT(a, b), FALSO);

    // The same bits reached by a whole-array fill and one by one compare equal.
    ArrayBIT d = arr_CreaBIT(3);
    arr_InicializaBIT(d, 1);
    ArrayBIT e = arr_CreaBIT(0);
    for (int i = 0; i < 3; ++i)
        arr_AppendBIT(e, 1);
    // Three bits fill only part of a word. If the fill left ones after them and the comparison
    // took whole words, the two arrays would differ.
    EXPECT_EQ(arr_SonIgualesBIT(d, e), CIERTO);
    arr_DestruyeBIT(&d);
    arr_DestruyeBIT(&e);
    arr_DestruyeBIT(&a);
    arr_DestruyeBIT(&b);
    arr_DestruyeBIT(&c);
}

TEST(ArrayDouble, ToleranceAndNaN)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Caso {
        std::vector<double> a, b;
        double tolerancia;
        bool_t iguales;
    };
    // The tolerance applies to each pair of elements: 1.004 and 1.996 are both 0.004 away and pass
    // with 0.005, while 1.006 doesn't. Different counts are unequal whatever the tolerance, and
    // NaN is within no distance of anything, itself included.
    const Caso casos[] = {
        {{1.0, 2.0}, {1.0, 2.0}, 0.0, CIERTO},
        {{1.0, 2.0}, {1.004, 1.996}, 0.005, CIERTO},
        {{1.0, 2.0}, {1.006, 2.0}, 0.005, FALSO},
        {{1.0}, {1.0, 2.0}, 1.0, FALSO},
        {{}, {}, 0.0, CIERTO},
        {{nan}, {nan}, 1.0, FALSO},
    };
    for (const auto& c : casos) {
        ArrayDouble a = arr_CreaDouble(0), b = arr_CreaDouble(0);
        for (double x : c.a)
            arr_AppendDouble(a, x);
        for (double x : c.b)
            arr_AppendDouble(b, x);
        EXPECT_EQ(arr_SonIgualesDoubleConTolerancia(a, b, c.tolerancia), c.iguales);
        arr_DestruyeDouble(&a);
        arr_DestruyeDouble(&b);
    }
    // Exact comparison goes by value and not by bytes: -0.0 and the 0.0 left by Crea have
    // different bytes yet are equal, while two NaNs with the same bytes are not.
    ArrayDouble a = arr_CreaDouble(1), b = arr_CreaDouble(1);
    arr_SetDouble(a, 0, -0.0);
    EXPECT_EQ(arr_SonIgualesDouble(a, b), CIERTO);  // -0. equals 0.
    arr_SetDouble(a, 0, nan);
    arr_SetDouble(b, 0, nan);
    EXPECT_EQ(arr_SonIgualesDouble(a, b), FALSO);
    arr_DestruyeDouble(&a);
    arr_DestruyeDouble(&b);
}

TEST(ArrayULong, SumatorioAndOptionCopies)
{
    ArrayULong a = arr_CreaULong(0);
    EXPECT_EQ(arr_SumatorioULong(a), 0u);
    for (u32 v : {3u, 4u, 5u})
        arr_AppendULong(a, v);
    EXPECT_EQ(arr_SumatorioULong(a), 12u);

    ArrayULong c = arulong_copia(a);
    // Appends a to its copy, giving 3, 4, 5, 3, 4, 5, so index 5 holds 5 and a stays as it was.
    arulong_concatena(c, a);
    EXPECT_EQ(arr_NumElemsULong(c), 6u);
    EXPECT_EQ(arr_GetULong(c, 5), 5u);
    arr_SetULong(c, 0, 99);
    EXPECT_EQ(arr_GetULong(a, 0), 3u);  // a real copy

    CapturaInformes captura;
    // The elements 3, 4 and 5 add up to 12, so this brings the sum to exactly RV_ULONG_MAX, the
    // largest that needs no report.
    arr_AppendULong(a, RV_ULONG_MAX - 12);
    EXPECT_EQ(arr_SumatorioULong(a), RV_ULONG_MAX);  // fits exactly
    EXPECT_TRUE(captura.vacia());
    arr_AppendULong(a, 1);
    // One more would wrap round to 0; the sum stays at the maximum instead, and the report is what
    // tells it from a sum that fits.
    EXPECT_EQ(arr_SumatorioULong(a), RV_ULONG_MAX);
    EXPECT_TRUE(captura.contiene("sumatorio <= ULONG_MAX"));
    arr_DestruyeULong(&a);
    arr_DestruyeULong(&c);
}

// ---- Points ----

bool_t iguales_tolerante(double x1, double y1, double x2, double y2)
{
    // Each axis is tested by itself, so the accepted area is a square around the point, not a
    // circle.
    return std::fabs(x1 - x2) <= 1e-6 && std::fabs(y1 - y2) <= 1e-6 ? CIERTO : FALSO;
}

// Points are passed as separate coordinates and read back through output pointers, so the test
// also covers what happens to those outputs when a call is refused.
TEST(ArrayPunto2D, EditsAndLookups)
{
    CapturaInformes captura;
    ArrayPunto2D a = arr_CreaPunto2D(1);
    arr_SetPunto2D(a, 0, 1.0, 2.0);
    arr_AppendPunto2D(a, 5.0, 6.0);
    arr_InsertarPunto2D(a, 1, 3.0, 4.0);
    ASSERT_EQ(arr_NumElemsPunto2D(a), 3u);
    for (u32 i = 0; i < 3; ++i) {
        double x = 0, y = 0;
        arr_GetPunto2D(a, i, &x, &y);
        // The points are (1,2), (3,4) and (5,6), so x is 1 + 2i and y is 2 + 2i only if the
        // insertion landed in the middle.
        EXPECT_EQ(x, 1.0 + 2 * i);
        EXPECT_EQ(y, 2.0 + 2 * i);
    }
    struct Caso {
        double x, y;
        bool_t existe;
        u32 indice;
    };
    // The second point is off by 5e-7 on each axis, inside the comparator's 1e-6; the third is off
    // by 0.1 in y alone, which is enough to reject it.
    const Caso casos[] = {{3.0, 4.0, CIERTO, 1}, {3.0 + 5e-7, 4.0 - 5e-7, CIERTO, 1}, {3.0, 4.1, FALSO, RV_ULONG_MAX}};
    for (const auto& c : casos) {
        u32 i = 8;
        EXPECT_EQ(arr_ExistePunto2D(a, c.x, c.y, iguales_tolerante, &i), c.existe);
        EXPECT_EQ(i, c.indice);
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();

    ArrayPunto2D b = arr_CopiaPunto2D(a);
    arr_BorrarPunto2D(b, 0);
    arr_ConcatenaPunto2D(b, a);
    EXPECT_EQ(arr_NumElemsPunto2D(b), 5u);
    double x = 7, y = 7;
    // b kept two points after the deletion, so index 2 is the first of those appended from a, the
    // point (1,2) just deleted from b.
    arr_GetPunto2D(b, 2, &x, &y);
    EXPECT_EQ(x, 1.0);
    EXPECT_EQ(y, 2.0);

    arr_GetPunto2D(a, 3, &x, &y);
    // A bad index overwrites the outputs with zero, where the previous read had left 1 and 2.
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 0.0);
    EXPECT_TRUE(captura.contiene("indice < num_elems"));
    arr_GetPunto2D(a, 0, nullptr, &y);
    EXPECT_TRUE(captura.contiene("(x) != NULL"));
    EXPECT_EQ(y, 2.0);  // the given output is still written
    // The NULL index pointer is allowed; only the missing comparator is reported, and the answer
    // is then not found.
    EXPECT_EQ(arr_ExistePunto2D(a, 1.0, 2.0, nullptr, nullptr), FALSO);
    EXPECT_TRUE(captura.contiene("(son_iguales) != NULL"));
    arr_DestruyePunto2D(&a);
    arr_DestruyePunto2D(&b);
    EXPECT_EQ(a, nullptr);
}

// Each point has three consecutive numbers, so a shift by the wrong amount would mix coordinates
// of neighbouring points. After the insertion, deletion and overwrite, (4,5,6) and (10,11,12)
// remain.
TEST(ArrayPunto3D, EditsKeepTheThreeCoordinatesTogether)
{
    ArrayPunto3D a = arr_CreaPunto3D(0);
    arr_AppendPunto3D(a, 1, 2, 3);
    arr_AppendPunto3D(a, 7, 8, 9);
    arr_InsertarPunto3D(a, 1, 4, 5, 6);
    arr_BorrarPunto3D(a, 0);
    arr_SetPunto3D(a, 1, 10, 11, 12);
    ASSERT_EQ(arr_NumElemsPunto3D(a), 2u);
    double p[3];
    arr_GetPunto3D(a, 0, &p[0], &p[1], &p[2]);
    EXPECT_EQ(std::vector<double>(p, p + 3), (std::vector<double>{4, 5, 6}));
    arr_GetPunto3D(a, 1, &p[0], &p[1], &p[2]);
    EXPECT_EQ(std::vector<double>(p, p + 3), (std::vector<double>{10, 11, 12}));
    CapturaInformes captura;
    arr_GetPunto3D(a, 2, &p[0], &p[1], &p[2]);
    // All three outputs are cleared, although p still held 10, 11 and 12 from the last good read.
    EXPECT_EQ(std::vector<double>(p, p + 3), (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(captura.cuenta("indice < num_elems"), 1u);
    arr_DestruyePunto3D(&a);
}

}  // namespace
