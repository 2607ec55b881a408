/*
 * Checks a doubly linked list of untyped pointers: creation and destruction, navigation, insertion
 * and removal, search, whole-list operations, sorting, saving and reading, and the optional
 * comparison of type texts. A typical test builds lists from addresses in g_pool, runs an
 * operation, then compares the result through contenido and bien_enlazada, which read the node
 * fields directly. A CapturaInformes is usually opened after the set-up, so it holds the reports
 * of the operation alone. The pointer-identity operations and the sort are also held to slow
 * reference versions written here over standard containers. The Listas fixture restores the shared
 * globals before each test, and ListasGuardadas adds a temporary file for the two saved forms.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <list>
#include <random>
#include <string>
#include <vector>

#include "captura.h"
#include "listas.h"
#include "../../containers/listas_int.h"
#include "listvec.h"
#include "pointlib.h"
#include "ravomem.h"
#include "ravostr.h"
#include "tolvano.h"

namespace {

// Lists are normally made and used with TIPO; passing OTRO to a call on such a list is how a type
// mismatch is provoked.
const char* const TIPO = "struct dato_t";
const char* const OTRO = "struct otro_t";
// Name of the environment variable that switches the type comparison on; the tests set and unset
// it in their own process.
const char* const VARIABLE = "COMPROBAR_TIPO_PUNTERO_LISTA";

// Elements are addresses in a pool the test owns: identity is what lists keep.
int g_pool[64];
// Valid for i from 0 to 63. The pool is static, so the addresses stay good after any list holding
// them is gone.
void* el(int i) { return &g_pool[i]; }
int valor(const void* p) { return *static_cast<const int*>(p); }

// gtest binds references: a packed member is read into a value first.
const char* tipo_de(const lista_t* l)
{
    const char* t = l->tipo_lista;
    return t;
}

// Follows siguiente from primero and looks at nothing else, so it still gives the elements when
// ultimo, longitud or the backward links are wrong. The list itself must not be null.
std::vector<void*> contenido(const lista_t* l)
{
    std::vector<void*> v;
    for (const nodo_t* n = l->primero; n != nullptr; n = n->siguiente)
        v.push_back(n->dato);
    return v;
}

// The invariants every operation keeps: both directions agree with the count
// and the ends.
::testing::AssertionResult bien_enlazada(const lista_t* l)
{
    u32 n = 0;
    // Starts as null because the first node must have no predecessor. After the walk it holds the
    // last node seen, or null for an empty list, which is exactly what ultimo has to equal.
    const nodo_t* anterior = nullptr;
    for (const nodo_t* nodo = l->primero; nodo != nullptr; nodo = nodo->siguiente, ++n) {
        if (nodo->anterior != anterior)
            return ::testing::AssertionFailure() << "anterior roto en el nodo " << n + 1;
        anterior = nodo;
    }
    if (l->ultimo != anterior)
        return ::testing::AssertionFailure() << "ultimo no es el final";
    // Compares the stored count with the nodes actually walked, so an operation that relinks
    // correctly but forgets longitud is caught too.
    if (n != l->longitud)
        return ::testing::AssertionFailure() << "longitud " << l->longitud << " con " << n << " nodos";
    return ::testing::AssertionSuccess();
}

// Appends in the order given, so lista_de({1, 2}) holds el(1) and then el(2). The caller releases
// the list; its elements belong to the pool and need no freeing.
lista_t* lista_de(std::initializer_list<int> indices, const char* tipo = TIPO)
{
    lista_t* l = crealistaConTipo(tipo);
    for (int i : indices)
        l_ins_colaConTipo(el(i), l, tipo);
    return l;
}

// Builds an expectation in the form contenido returns, so that == compares the two address by
// address and in order.
std::vector<void*> els(std::initializer_list<int> indices)
{
    std::vector<void*> v;
    for (int i : indices)
        v.push_back(el(i));
    return v;
}

// Sets or clears the type-check variable and makes the module read it again.
void pon_comprobacion(bool activa)
{
    if (activa)
        setenv(VARIABLE, "", 1);  // present with any value, even empty
    else
        unsetenv(VARIABLE);
    // The module remembers its first reading of the variable, so a change to the environment alone
    // would have no effect.
    listas_reinicia_comprobacion_tipo();
}

// Counts the destructor calls per element address.
std::vector<void*> g_destruidos;
// Only records the address, since pool elements were never allocated. The log keeps the order of
// the calls, which lets tests check the sequence as well as the set.
void destructor_cuenta(void** p)
{
    g_destruidos.push_back(*p);
    *p = nullptr;
}

// Puts the state shared by the tests back to a known start, because g_pool, g_destruidos and the
// environment all outlive a single test.
class Listas : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With g_pool[i] equal to i, valor(el(i)) is i until a test overwrites an entry; some
        // expectations use a value as a pool index on the strength of this.
        for (int i = 0; i < 64; ++i)
            g_pool[i] = i;
        g_destruidos.clear();
        pon_comprobacion(false);
    }
    // Runs even after a failed assertion, so a test that switched the comparison on doesn't pass
    // it to the next one.
    void TearDown() override { pon_comprobacion(false); }
};

// ---------------------------------------------------------------- creation

TEST_F(Listas, ANewListIsEmptyAndKeepsItsOwnTypeText)
{
    CapturaInformes captura;
    std::string tipo = "struct punto_t";
    lista_t* l = crealistaConTipo(tipo.c_str());
    // Altering the caller's buffer shows that the list holds its own copy of the text and not the
    // pointer it was given.
    tipo[0] = 'X';
    EXPECT_STREQ(tipo_de(l), "struct punto_t");
    EXPECT_EQ(l_longitud(l), 0u);
    EXPECT_EQ(l_vacia(l), CIERTO);
    EXPECT_EQ(l_primero(l), nullptr);
    EXPECT_EQ(l_ultimo(l), nullptr);
    EXPECT_EQ(l_cabezaConTipo(l, "struct punto_t"), nullptr);
    EXPECT_EQ(l_colaConTipo(l, "struct punto_t"), nullptr);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
    l_borra_lista(&l);
    EXPECT_EQ(l, nullptr);
}

TEST_F(Listas, ATypeTextPutInPlaceOfTheListsOwnIsFreedWithTheList)
{
    // Under AddressSanitizer a leak or a bad free of either text fails here.
    lista_t* l = crealistaConTipo(TIPO);
    // The replacement comes from cad_copia_cadena, so l_borra_lista has to release it as well as
    // the text made at creation.
    l->tipo_lista = cad_copia_cadena(OTRO);
    EXPECT_STREQ(tipo_de(l), OTRO);
    l_borra_lista(&l);
    CapturaInformes captura;
    // A list can be made without a type text: the field stays null, and a call that also passes a
    // null type goes through without a report.
    lista_t* sin_tipo = crealistaConTipo(nullptr);
    EXPECT_EQ(tipo_de(sin_tipo), nullptr);
    l_ins_colaConTipo(el(1), sin_tipo, nullptr);
    l_borra_lista(&sin_tipo);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST_F(Listas, DestroyingCallsTheDestructorOncePerDistinctElement)
{
    struct Caso {
        const char* nombre;
        std::vector<int> elementos;  // -1 stands for a NULL element
        // Expected calls in order of first appearance: 1, 2, 3, 1, 2 must give 1, 2, 3, and null
        // elements give no call.
        std::vector<int> destruidos;
    };
    const Caso casos[] = {
        {"distintos", {1, 2, 3}, {1, 2, 3}},
        {"repetido seguido", {1, 1, 2}, {1, 2}},
        {"repetido lejos", {1, 2, 3, 1, 2}, {1, 2, 3}},
        {"nulos saltados", {-1, 4, -1}, {4}},
        {"vacia", {}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        g_destruidos.clear();
        lista_t* l = crealistaConTipo(TIPO);
        for (int i : c.elementos)
            l_ins_colaConTipo(i < 0 ? nullptr : el(i), l, TIPO);
        CapturaInformes captura;
        // The list goes in by address so that the caller's pointer can be nulled once the list is
        // freed.
        l_xdestruir_listaConTipo(destructor_cuenta, &l, TIPO);
        EXPECT_EQ(l, nullptr);
        std::vector<void*> esperados;
        for (int i : c.destruidos)
            esperados.push_back(el(i));
        EXPECT_EQ(g_destruidos, esperados);
        EXPECT_TRUE(captura.vacia()) << captura.resumen();
    }
}

TEST_F(Listas, PointListsAreFreedWithTheirPointsEvenWhenAPointStandsTwice)
{
    // Under AddressSanitizer a double free or a leak of a point fails here.
    for (auto destruye : {r_destruir, listas_destruirPuntos}) {
        lista_t* l = crealistaConTipo("struct punto_t");
        punto_t* a = creapunto(1, 2);
        punto_t* b = creapunto(3, 4);
        l_ins_colaConTipo(a, l, "struct punto_t");
        l_ins_colaConTipo(b, l, "struct punto_t");
        // The same point goes in again, making the list a, b, a; freeing once per node would
        // release a twice.
        l_ins_colaConTipo(a, l, "struct punto_t");
        CapturaInformes captura;
        destruye(&l);
        EXPECT_EQ(l, nullptr);
        EXPECT_TRUE(captura.vacia()) << captura.resumen();
    }
}

TEST_F(Listas, EmptyingAListLeavesItsElementsAlone)
{
    lista_t* l = lista_de({1, 2, 3});
    l_borra_lista(&l);
    EXPECT_EQ(l, nullptr);
    l = lista_de({4});
    // A null destructor is accepted here: the nodes and the list go, and the elements stay
    // untouched.
    l_xdestruir_listaConTipo(nullptr, &l, TIPO);
    EXPECT_EQ(l, nullptr);
    EXPECT_TRUE(g_destruidos.empty());
    EXPECT_EQ(g_pool[1], 1);
}

// -------------------------------------------------------------- navigation

TEST_F(Listas, NavigationWalksBothWaysAndWrapsAroundOnlyWhenCircular)
{
    // Length 1 is the edge case: first and last are the same node, so both circular calls must
    // lead from that node back to itself.
    for (int n : {1, 2, 5}) {
        SCOPED_TRACE(n);
        lista_t* l = crealistaConTipo(TIPO);
        for (int i = 0; i < n; ++i)
            l_ins_colaConTipo(el(i), l, TIPO);
        CapturaInformes captura;
        nodo_t* primero = l_primero(l);
        nodo_t* ultimo = l_ultimo(l);
        EXPECT_EQ(l_primero_const(l), primero);
        EXPECT_EQ(l_siguiente(ultimo, l), nullptr);
        EXPECT_EQ(l_anterior(primero, l), nullptr);
        EXPECT_EQ(l_siguiente_circular(ultimo, l), primero);
        EXPECT_EQ(l_anterior_circular(primero, l), ultimo);
        nodo_t* pos = primero;
        for (int i = 1; i <= n; ++i) {
            // List positions start at 1 and pool indices at 0, hence position i against el(i - 1).
            EXPECT_EQ(l_obtenerConTipo(pos, l, TIPO), el(i - 1));
            EXPECT_EQ(l_nodo_num(static_cast<u32>(i), l), pos);
            EXPECT_EQ(l_nodo_num_const(static_cast<u32>(i), l), pos);
            EXPECT_EQ(l_num_nodo(pos, l), static_cast<u32>(i));
            EXPECT_EQ(l_obtener_elemento_numConTipo(static_cast<u32>(i), l, TIPO), el(i - 1));
            EXPECT_EQ(l_esta_nodo_en_lista(pos, l), CIERTO);
            nodo_t* siguiente = l_siguiente(pos, l);
            EXPECT_EQ(l_siguiente_const(pos, l), siguiente);
            if (siguiente != nullptr) {
                EXPECT_EQ(l_anterior(siguiente, l), pos);
            }
            pos = siguiente;
        }
        // After n steps the walk must have run off the end, which confirms that there are no nodes
        // beyond the n inserted.
        EXPECT_EQ(pos, nullptr);
        EXPECT_TRUE(captura.vacia()) << captura.resumen();
        l_borra_lista(&l);
    }
}

TEST_F(Listas, BadPositionNumbersAreReportedWithTheFirstForZero)
{
    lista_t* l = lista_de({1, 2, 3});
    lista_t* otra = lista_de({1});
    struct Caso {
        u32 n;
        const nodo_t* esperado;
    };
    // Position 0 is reported but still answers with the first node. Position 4 in a list of three,
    // and the largest unsigned value, are reported and answer null.
    const Caso casos[] = {{0, l->primero}, {4, nullptr}, {RV_ULONG_MAX, nullptr}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.n);
        CapturaInformes captura;
        EXPECT_EQ(l_nodo_num(c.n, l), c.esperado);
        EXPECT_EQ(captura.cuenta("n > 0 && n <= lista->longitud"), 1u) << captura.resumen();
    }
    CapturaInformes captura;
    // Membership is decided by node and not by element: this node holds el(1), just as the first
    // node of l does, and is foreign all the same.
    EXPECT_EQ(l_esta_nodo_en_lista(otra->primero, l), FALSO);
    EXPECT_EQ(l_esta_nodo_en_lista(nullptr, l), FALSO);
    EXPECT_TRUE(captura.vacia());
    // A node that isn't found gives one more than the length, here 4 for three nodes, together
    // with a report. The caller can't take the result for a valid position without checking.
    EXPECT_EQ(l_num_nodo(otra->primero, l), 4u);
    EXPECT_TRUE(captura.contiene("(wnodo) != NULL"));
    l_borra_lista(&l);
    l_borra_lista(&otra);
}

// -------------------------------------------------- insertion and removal

// An operation on a list made of `inicial`, with the contents it must leave,
// without a report and with the links whole.
struct CasoOperacion {
    const char* nombre;
    // An initializer_list doesn't own its numbers; they last as long as the braces they were
    // written in. A case must therefore be used within the call that builds it and not be stored
    // for later.
    std::initializer_list<int> inicial;
    std::function<void(lista_t*)> op;
    std::vector<void*> esperado;
};

// Gives each case a fresh list and an empty destructor log. The capture opens after the list is
// built and before the operation runs, so any report belongs to the operation.
void comprueba_operaciones(std::initializer_list<CasoOperacion> casos)
{
    for (const CasoOperacion& c : casos) {
        SCOPED_TRACE(c.nombre);
        g_destruidos.clear();
        lista_t* l = lista_de(c.inicial);
        CapturaInformes captura;
        c.op(l);
        EXPECT_TRUE(captura.vacia()) << captura.resumen();
        EXPECT_TRUE(bien_enlazada(l));
        EXPECT_EQ(contenido(l), c.esperado);
        l_borra_lista(&l);
    }
}

TEST_F(Listas, InsertionsAtEveryPlaceKeepTheLinksAndTheEnds)
{
    // The positions are looked up inside the lambdas because the list doesn't exist until
    // comprueba_operaciones makes it. Inserting after a null position is silent only because that
    // list is empty; with elements present it is reported, as the next test shows, and inserting
    // before a null position is reported even on an empty list.
    comprueba_operaciones({
        {"cabeza", {1, 2}, [](lista_t* l) { l_ins_cabezaConTipo(el(9), l, TIPO); }, els({9, 1, 2})},
        {"cola", {1, 2}, [](lista_t* l) { l_ins_colaConTipo(el(9), l, TIPO); }, els({1, 2, 9})},
        {"cabeza de vacia", {}, [](lista_t* l) { l_ins_cabezaConTipo(el(9), l, TIPO); }, els({9})},
        {"antes del primero", {1, 2},
         [](lista_t* l) { l_insertaConTipo(el(9), l_primero(l), l, TIPO); }, els({9, 1, 2})},
        {"antes del segundo", {1, 2},
         [](lista_t* l) { l_insertaConTipo(el(9), l_ultimo(l), l, TIPO); }, els({1, 9, 2})},
        {"despues del ultimo", {1, 2},
         [](lista_t* l) { l_inserta_despuesConTipo(el(9), l_ultimo(l), l, TIPO); }, els({1, 2, 9})},
        {"despues del primero", {1, 2},
         [](lista_t* l) { l_inserta_despuesConTipo(el(9), l_primero(l), l, TIPO); }, els({1, 9, 2})},
        {"despues de nada en vacia", {},
         [](lista_t* l) { l_inserta_despuesConTipo(el(9), nullptr, l, TIPO); }, els({9})},
        {"si no esta, nuevo", {1, 2},
         [](lista_t* l) { l_ins_cola_si_no_estaConTipo(el(9), l, TIPO); }, els({1, 2, 9})},
        {"si no esta, ya esta", {1, 2},
         [](lista_t* l) { l_ins_cola_si_no_estaConTipo(el(1), l, TIPO); }, els({1, 2})},
        {"nulo como elemento", {1}, [](lista_t* l) { l_ins_colaConTipo(nullptr, l, TIPO); },
         std::vector<void*>{el(1), nullptr}},
    });
}

// A missing position is reported and the element still inserted; a node of
// another list is reported and neither list changes.
TEST_F(Listas, InsertingAtAMissingOrForeignPositionIsReported)
{
    enum Posicion { NULA, PRIMERO_DE_OTRA, ULTIMO_DE_OTRA };
    struct Caso {
        const char* nombre;
        std::initializer_list<int> inicial;
        bool despues;
        Posicion pos;
        std::vector<void*> esperado;
    };
    // A null position falls back to one end: inserting before nothing appends, giving 1, 2, 9, and
    // inserting after nothing prepends, giving 9, 1, 2. Both ends of the other list are tried
    // because an end node has a null neighbour and takes a different path when links are changed.
    const Caso casos[] = {
        {"antes, vacia", {}, false, NULA, els({9})},
        {"antes, con elementos", {1, 2}, false, NULA, els({1, 2, 9})},
        {"despues, con elementos", {1, 2}, true, NULA, els({9, 1, 2})},
        {"antes del primero de otra", {1, 2}, false, PRIMERO_DE_OTRA, els({1, 2})},
        {"antes del ultimo de otra", {1, 2}, false, ULTIMO_DE_OTRA, els({1, 2})},
        {"despues del primero de otra", {1, 2}, true, PRIMERO_DE_OTRA, els({1, 2})},
        {"despues del ultimo de otra", {1, 2}, true, ULTIMO_DE_OTRA, els({1, 2})},
        {"antes en una vacia, de otra", {}, false, PRIMERO_DE_OTRA, els({})},
        {"despues en una vacia, de otra", {}, true, ULTIMO_DE_OTRA, els({})},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        lista_t* l = lista_de(c.inicial);
        lista_t* otra = lista_de({7, 8});
        nodo_t* pos = c.pos == NULA ? nullptr : c.pos == PRIMERO_DE_OTRA ? otra->primero : otra->ultimo;
        const char* informe = c.pos == NULA ? "(pos) != NULL" : "l_esta_nodo_en_lista(pos, lista)";
        CapturaInformes captura;
        if (c.despues)
            l_inserta_despuesConTipo(el(9), pos, l, TIPO);
        else
            l_insertaConTipo(el(9), pos, l, TIPO);
        EXPECT_EQ(captura.cuenta(informe), 1u) << captura.resumen();
        // The total must be 1 as well, so a null position can't also be reported as a foreign one.
        EXPECT_EQ(captura.cuenta(), 1u) << captura.resumen();
        EXPECT_TRUE(bien_enlazada(l));
        EXPECT_TRUE(bien_enlazada(otra));
        EXPECT_EQ(contenido(l), c.esperado);
        EXPECT_EQ(contenido(otra), els({7, 8}));
        l_borra_lista(&l);
        l_borra_lista(&otra);
    }
}

TEST_F(Listas, RemovalsUnlinkOneNodeAndLeaveTheElementToTheCaller)
{
    comprueba_operaciones({
        {"cabeza", {1, 2, 3}, [](lista_t* l) { l_borra_cabeza(l); }, els({2, 3})},
        {"cola", {1, 2, 3}, [](lista_t* l) { l_borra_cola(l); }, els({1, 2})},
        {"unico por la cabeza", {1}, [](lista_t* l) { l_borra_cabeza(l); }, {}},
        {"unico por la cola", {1}, [](lista_t* l) { l_borra_cola(l); }, {}},
        {"nodo central",
         {1, 2, 3},
         [](lista_t* l) {
             nodo_t* p = l_nodo_num(2, l);
             // The position goes in by address: the node is freed by the call, and nulling p keeps
             // the caller from holding on to it.
             l_borra_nodo(&p, l);
             EXPECT_EQ(p, nullptr);
         },
         els({1, 3})},
        {"dame y borra el ultimo",
         {1, 2, 3},
         [](lista_t* l) {
             nodo_t* p = l_ultimo(l);
             // The call hands back the element of the node it removes; the node is gone
             // afterwards, the element isn't.
             EXPECT_EQ(l_dame_y_borra_nodoConTipo(&p, l, TIPO), el(3));
             EXPECT_EQ(p, nullptr);
         },
         els({1, 2})},
        {"destruir el primero",
         {1, 2},
         [](lista_t* l) {
             nodo_t* p = l_primero(l);
             l_xdestruir_nodoConTipo(destructor_cuenta, &p, l, TIPO);
             EXPECT_EQ(p, nullptr);
             // comprueba_operaciones cleared the log before this case, so it must hold exactly the
             // one destroyed element.
             EXPECT_EQ(g_destruidos, els({1}));
         },
         els({2})},
    });
}

TEST_F(Listas, RemovingFromAnEmptyListOrANodeOfAnotherListChangesNothing)
{
    lista_t* vacia = crealistaConTipo(TIPO);
    lista_t* l = lista_de({1, 2});
    lista_t* otra = lista_de({7, 8});
    struct Caso {
        const char* nombre;
        std::function<void()> op;
        const char* informe;
    };
    // Emptiness is tested before membership: a foreign node offered to the empty list must report
    // lista->longitud and nothing about the node.
    const Caso casos[] = {
        {"cabeza de vacia", [&] { l_borra_cabeza(vacia); }, "lista->longitud"},
        {"cola de vacia", [&] { l_borra_cola(vacia); }, "lista->longitud"},
        {"nodo en vacia",
         [&] {
             nodo_t* p = otra->primero;
             l_borra_nodo(&p, vacia);
         },
         "lista->longitud"},
        {"primero de otra",
         [&] {
             nodo_t* p = otra->primero;
             l_borra_nodo(&p, l);
             // A refused removal leaves the caller's pointer as it was, since the node is still
             // alive in the other list.
             EXPECT_NE(p, nullptr);
         },
         "l_esta_nodo_en_lista(*pos, lista)"},
        {"ultimo de otra",
         [&] {
             nodo_t* p = otra->ultimo;
             EXPECT_EQ(l_dame_y_borra_nodoConTipo(&p, l, TIPO), nullptr);
         },
         "l_esta_nodo_en_lista(*pos, lista)"},
        {"posicion nula",
         [&] {
             nodo_t* p = nullptr;
             l_borra_nodo(&p, l);
         },
         "(*pos) != NULL"},
        {"direccion nula", [&] { l_borra_nodo(nullptr, l); }, "(pos) != NULL"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CapturaInformes captura;
        c.op();
        EXPECT_EQ(captura.cuenta(c.informe), 1u) << captura.resumen();
        EXPECT_EQ(captura.cuenta(), 1u) << captura.resumen();
    }
    // One look after the loop is enough, because no case is allowed to change any of the three
    // lists.
    EXPECT_TRUE(bien_enlazada(vacia));
    EXPECT_TRUE(bien_enlazada(l));
    EXPECT_TRUE(bien_enlazada(otra));
    EXPECT_EQ(contenido(l), els({1, 2}));
    EXPECT_EQ(contenido(otra), els({7, 8}));
    l_borra_lista(&vacia);
    l_borra_lista(&l);
    l_borra_lista(&otra);
}

// A list whose ends were spoilt from outside: the checks report it, and no
// node the list still reaches is cut off or freed twice.
TEST_F(Listas, AListWithASpoiltEndIsReportedAndLosesNothing)
{
    // The ways an end gets spoilt: primero cleared, ultimo cleared, or ultimo set back to the
    // first node, which still has a successor.
    enum Dano { SIN_PRIMERO, SIN_ULTIMO, ULTIMO_ATRASADO };
    struct Caso {
        const char* nombre;
        Dano dano;
        std::function<void(lista_t*)> op;
        const char* informe;
        std::vector<void*> esperado;
    };
    // Two cases share this list. Adding it to another list leaves it intact, so both can expect 7,
    // 8 at the end.
    lista_t* otra = lista_de({7, 8});
    // The two kinds of append differ when ultimo is null. Adding one element gives up and leaves
    // 1, 2, 3, while adding a whole list finds the real end and yields 1, 2, 3, 7, 8. When ultimo
    // merely lags behind, both go on to the real end, so 9 lands after 3 and not after 1.
    const Caso casos[] = {
        {"cabeza sin primero", SIN_PRIMERO, [](lista_t* l) { l_borra_cabeza(l); }, "(lista->primero) != NULL",
         els({1, 2, 3})},
        {"cola sin ultimo", SIN_ULTIMO, [](lista_t* l) { l_borra_cola(l); }, "(lista->ultimo) != NULL",
         els({1, 2, 3})},
        {"cola anadida sin ultimo", SIN_ULTIMO, [](lista_t* l) { l_ins_colaConTipo(el(9), l, TIPO); },
         "(lista->ultimo) != NULL", els({1, 2, 3})},
        {"lista anadida sin ultimo", SIN_ULTIMO, [&](lista_t* l) { l_anade_lista(l, otra); },
         "(lista->ultimo) != NULL", els({1, 2, 3, 7, 8})},
        {"cola anadida tras un ultimo atrasado", ULTIMO_ATRASADO,
         [](lista_t* l) { l_ins_colaConTipo(el(9), l, TIPO); }, "lista->ultimo->siguiente == NULL",
         els({1, 2, 3, 9})},
        {"lista anadida tras un ultimo atrasado", ULTIMO_ATRASADO, [&](lista_t* l) { l_anade_lista(l, otra); },
         "lista->ultimo->siguiente == NULL", els({1, 2, 3, 7, 8})},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        lista_t* l = lista_de({1, 2, 3});
        // Both ends are remembered before the damage, so that a missing one can be put back before
        // the list is inspected and freed; without primero, contenido would see no nodes at all.
        nodo_t* primero = l->primero;
        nodo_t* ultimo = l->ultimo;
        if (c.dano == SIN_PRIMERO)
            l->primero = nullptr;
        else
            l->ultimo = c.dano == SIN_ULTIMO ? nullptr : primero;
        CapturaInformes captura;
        c.op(l);
        EXPECT_EQ(captura.cuenta(c.informe), 1u) << captura.resumen();
        EXPECT_EQ(captura.cuenta(), 1u) << captura.resumen();
        // Where the operation could not mend the end, it left it as it was.
        if (l->primero == nullptr)
            l->primero = primero;
        // An end that the operation mended is not overwritten, so bien_enlazada judges the
        // operation's own value. With 7 and 8 added, the check passes only if ultimo already
        // points at the node of 8.
        if (l->ultimo == nullptr)
            l->ultimo = ultimo;
        EXPECT_TRUE(bien_enlazada(l));
        EXPECT_EQ(contenido(l), c.esperado);
        l_borra_lista(&l);
    }
    l_borra_lista(&otra);
}

// ------------------------------------------------------------------ search

bool_t valor_igual(const void* elemento, const void* clave)
{
    // Compares the ints pointed at, so different addresses can match. Neither pointer may be null.
    return valor(elemento) == *static_cast<const int*>(clave) ? CIERTO : FALSO;
}

TEST_F(Listas, SearchFindsTheFirstMatchFromTheHead)
{
    g_pool[5] = 2;  // an element equal in value to el(2), not the same pointer
    // By value this list matches 2 at positions 2, 3 and 4, so the answer must be the node at 2.
    lista_t* l = lista_de({1, 2, 5, 2});
    CapturaInformes captura;
    int clave = 2;
    EXPECT_EQ(l_buscarConTipo(valor_igual, &clave, l, TIPO), l_nodo_num(2, l));
    clave = 42;
    EXPECT_EQ(l_buscarConTipo(valor_igual, &clave, l, TIPO), nullptr);
    // By identity the same list answers differently: el(5) is found at 3, although an element of
    // equal value stands before it.
    EXPECT_EQ(l_buscarConTipo(l_condicion_igual, el(5), l, TIPO), l_nodo_num(3, l));
    EXPECT_EQ(l_num_de_elementoConTipo(el(2), l, TIPO), 2u);
    EXPECT_EQ(l_num_de_elementoConTipo(el(5), l, TIPO), 3u);
    EXPECT_EQ(l_condicion_igual(el(1), el(1)), CIERTO);
    EXPECT_EQ(l_condicion_igual(el(1), el(2)), FALSO);
    // NULL is an element like any other.
    EXPECT_EQ(l_condicion_igual(nullptr, nullptr), CIERTO);
    EXPECT_EQ(l_condicion_igual(nullptr, el(1)), FALSO);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();

    // An absent element gives the length plus one, 5 for four elements, and two reports: one for
    // the failed search and one for the node that then can't be numbered.
    EXPECT_EQ(l_num_de_elementoConTipo(el(9), l, TIPO), 5u);
    EXPECT_EQ(captura.cuenta("(nodo) != NULL"), 1u);
    EXPECT_EQ(captura.cuenta("(wnodo) != NULL"), 1u);
    l_borra_lista(&l);
}

TEST_F(Listas, CorrespondenceTakesTheElementAtTheSamePosition)
{
    lista_t* base = lista_de({1, 2, 3, 2});
    lista_t* corr = lista_de({11, 12, 13, 14});
    lista_t* corta = lista_de({11});
    lista_t* vacia = crealistaConTipo(TIPO);
    lista_t* vacia2 = crealistaConTipo(TIPO);
    struct Caso {
        const char* nombre;
        void* dato;
        const lista_t* base;
        const lista_t* corr;
        void* esperado;
        // Conditions in the order in which they must be reported.
        std::vector<std::string> informes;
    };
    const std::string longitudes = "base && correspondencia && l_longitud(base) == l_longitud(correspondencia)";
    // el(2) stands at 2 and 4 in base; the first standing counts, so the answer is el(12). An
    // absent element is reported twice and answered with the first of the other list, el(11).
    // Unequal lengths are reported but the lookup goes on: el(1) still finds el(11) in the short
    // list, while el(3) asks it for position 3 and gets null.
    const Caso casos[] = {
        {"primera aparicion", el(2), base, corr, el(12), {}},
        {"ultima", el(3), base, corr, el(13), {}},
        {"ausente da la primera", el(9), base, corr, el(11), {"nbase && pos", "n > 0 && n <= lista->longitud"}},
        {"longitudes distintas", el(1), base, corta, el(11), {longitudes}},
        {"fuera de la corta", el(3), base, corta, nullptr, {longitudes, "n > 0 && n <= lista->longitud"}},
        {"vacias", el(1), vacia, vacia2, nullptr, {"nbase && pos", "n > 0 && n <= lista->longitud"}},
        {"sin base", el(1), nullptr, corr, nullptr, {longitudes}},
        {"sin correspondencia", el(1), base, nullptr, nullptr, {longitudes}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CapturaInformes captura;
        EXPECT_EQ(l_obtener_elemento_de_correspondenciaConTipo(c.dato, c.base, c.corr, TIPO), c.esperado);
        std::vector<std::string> informes;
        for (const auto& i : captura.informes())
            informes.push_back(i.condicion);
        // The whole sequence is compared, so a missing report, an extra one or a change of order
        // fails.
        EXPECT_EQ(informes, c.informes);
    }
    for (lista_t** l : {&base, &corr, &corta, &vacia, &vacia2})
        l_borra_lista(l);
}

// ---------------------------------------------------------- set operations

TEST_F(Listas, WholeListOperationsGiveTheDocumentedResults)
{
    struct Caso {
        const char* nombre;
        std::initializer_list<int> a;
        std::initializer_list<int> b;
        // anade is the result expected from both l_anade_lista and l_unir_listas; the others
        // belong to l_condensar_listas, l_interseccion_listas and l_eliminar_elementos.
        std::vector<void*> anade, condensa, interseca, elimina;
    };
    // Take 1, 2, 1, 2, 1 with 1, 1. Condensing adds nothing, as 1 is there already. The
    // intersection keeps each element of the first list that occurs in the second, repeats
    // included: 1, 1, 1. Subtracting removes one standing from the front for each element of the
    // second list, leaving 2, 2, 1.
    const Caso casos[] = {
        {"ejemplo de condensar", {1, 2}, {2, 3, 3}, els({1, 2, 2, 3, 3}), els({1, 2, 3}), els({2}), els({1})},
        {"repeticiones en la base", {1, 2, 1, 2, 1}, {1, 1}, els({1, 2, 1, 2, 1, 1, 1}), els({1, 2, 1, 2, 1}),
         els({1, 1, 1}), els({2, 2, 1})},
        {"vacia la primera", {}, {4, 5}, els({4, 5}), els({4, 5}), {}, {}},
        {"vacia la segunda", {4, 5}, {}, els({4, 5}), els({4, 5}), {}, els({4, 5})},
        {"disjuntas", {1}, {2}, els({1, 2}), els({1, 2}), {}, els({1})},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CapturaInformes captura;

        lista_t* a = lista_de(c.a);
        lista_t* b = lista_de(c.b);
        // Leaves b whole, which the next checks confirm. l_unir_listas gives the same contents but
        // uses b up and nulls the pointer, which is why b needs no freeing after it.
        l_anade_lista(a, b);
        EXPECT_EQ(contenido(a), c.anade);
        EXPECT_EQ(contenido(b), std::vector<void*>(els(c.b)));
        EXPECT_TRUE(bien_enlazada(a));
        l_borra_lista(&a);

        a = lista_de(c.a);
        l_unir_listas(a, &b);
        EXPECT_EQ(b, nullptr);
        EXPECT_EQ(contenido(a), c.anade);
        EXPECT_TRUE(bien_enlazada(a));
        l_borra_lista(&a);

        a = lista_de(c.a);
        b = lista_de(c.b);
        l_condensar_listas(a, &b);
        EXPECT_EQ(b, nullptr);
        EXPECT_EQ(contenido(a), c.condensa);
        EXPECT_TRUE(bien_enlazada(a));
        l_borra_lista(&a);

        a = lista_de(c.a);
        b = lista_de(c.b);
        // Neither operand may change here: the same a and b go straight on to the subtraction
        // below.
        lista_t* i = l_interseccion_listas(a, b);
        EXPECT_EQ(contenido(i), c.interseca);
        EXPECT_STREQ(tipo_de(i), TIPO);
        l_borra_lista(&i);

        l_eliminar_elementos(a, b);
        EXPECT_EQ(contenido(a), c.elimina);
        EXPECT_TRUE(bien_enlazada(a));
        l_borra_lista(&a);
        l_borra_lista(&b);
        EXPECT_TRUE(captura.vacia()) << captura.resumen();
    }
}

TEST_F(Listas, AListWithItselfIsReportedAndLeftWhole)
{
    lista_t* l = lista_de({1, 2, 1});
    struct Caso {
        const char* nombre;
        std::function<void()> op;
        const char* informe;
    };
    const Caso casos[] = {
        {"anade", [&] { l_anade_lista(l, l); }, "lista != subl"},
        {"unir", [&] { l_unir_listas(l, &l); }, "lista != *subl"},
        {"condensar", [&] { l_condensar_listas(l, &l); }, "l != *aanadir"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CapturaInformes captura;
        c.op();
        EXPECT_EQ(captura.cuenta(c.informe), 1u) << captura.resumen();
        // The joining and condensing calls null their second argument when they use it up. Here
        // that argument is l itself, so the refusal has to come before anything is freed.
        ASSERT_NE(l, nullptr);
        EXPECT_TRUE(bien_enlazada(l));
        EXPECT_EQ(contenido(l), els({1, 2, 1}));
    }
    // Subtracting a list from itself takes every element once per standing.
    l_eliminar_elementos(l, l);
    EXPECT_TRUE(bien_enlazada(l));
    EXPECT_EQ(l_longitud(l), 0u);
    l_borra_lista(&l);
}

// Straight transcriptions of the pairwise methods, to hold the fast ones to.
std::vector<void*> condensa_por_pares(std::vector<void*> a, const std::vector<void*>& b)
{
    for (void* e : b) {
        bool esta = false;
        // Looks through a as it grows, so a repeat inside b is found among the elements just
        // added: 1, 2 with 2, 3, 3 gives 1, 2, 3.
        for (void* x : a)
            esta = esta || x == e;
        if (!esta)
            a.push_back(e);
    }
    return a;
}

// Order and repeats come from a; b only answers whether an element is present. The break makes a
// hit count once however often it stands in b, so 1, 2 with 2, 2 gives a single 2.
std::vector<void*> interseca_por_pares(const std::vector<void*>& a, const std::vector<void*>& b)
{
    std::vector<void*> r;
    for (void* e : a) {
        for (void* x : b) {
            if (x == e) {
                r.push_back(e);
                break;
            }
        }
    }
    return r;
}

// Each element of resta takes away at most one match, the nearest to the front. Leaving the inner
// loop right after erase also means that the shifted indices are not used.
std::vector<void*> elimina_por_pares(std::vector<void*> base, const std::vector<void*>& resta)
{
    for (void* e : resta) {
        for (size_t i = 0; i < base.size(); ++i) {
            if (base[i] == e) {
                base.erase(base.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
    }
    return base;
}

TEST_F(Listas, PointerIdentityOperationsAgreeWithThePairwiseMethodOnRandomLists)
{
    // The fixed seed makes the rounds repeatable, and SCOPED_TRACE gives the number of one that
    // fails.
    std::mt19937 azar(20240611);
    for (int ronda = 0; ronda < 300; ++ronda) {
        // A small pool of pointers (NULL among them) makes repetitions common.
        const int distintos = 1 + static_cast<int>(azar() % 12);
        // k runs from 0 to distintos - 1, at most 11, and 0 stands for null. When distintos is 1
        // the list is made of nulls alone.
        auto aleatoria = [&](size_t n) {
            std::vector<void*> v;
            for (size_t i = 0; i < n; ++i) {
                int k = static_cast<int>(azar() % static_cast<unsigned>(distintos));
                v.push_back(k == 0 ? nullptr : el(k));
            }
            return v;
        };
        // Lengths range from 0 to 39, so an empty operand is among the possible inputs.
        std::vector<void*> va = aleatoria(azar() % 40), vb = aleatoria(azar() % 40);
        auto construye = [](const std::vector<void*>& v) {
            lista_t* l = crealistaConTipo(TIPO);
            for (void* p : v)
                l_ins_colaConTipo(p, l, TIPO);
            return l;
        };
        SCOPED_TRACE(ronda);
        lista_t* a = construye(va);
        lista_t* b = construye(vb);
        lista_t* i = l_interseccion_listas(a, b);
        EXPECT_EQ(contenido(i), interseca_por_pares(va, vb));
        l_borra_lista(&i);
        l_eliminar_elementos(a, b);
        EXPECT_EQ(contenido(a), elimina_por_pares(va, vb));
        EXPECT_TRUE(bien_enlazada(a));
        l_borra_lista(&a);
        // The subtraction changed a, so it is rebuilt from va. b is still whole, and the
        // condensing uses it up, so it isn't freed here.
        a = construye(va);
        l_condensar_listas(a, &b);
        EXPECT_EQ(contenido(a), condensa_por_pares(va, vb));
        EXPECT_TRUE(bien_enlazada(a));
        l_borra_lista(&a);
    }
}

// ---------------------------------------------------------------- copies

void* copia_entero(const void* p)
{
    // Memory from this allocator goes back through ravospy_nousar_free_pp with the same size,
    // which is what libera_entero does; plain free or delete would not match.
    auto* q = static_cast<int*>(ravospy_nousar_malloc(sizeof(int)));
    *q = valor(p);
    return q;
}

void libera_entero(void** p)
{
    ravospy_nousar_free_pp(p, sizeof(int));
}

// Records the order in which trata is called; it is cleared before each walk so that the two
// directions don't mix.
std::vector<void*> g_tratados;
void trata(void* p)
{
    g_tratados.push_back(p);
}

TEST_F(Listas, CopiesReversalsWalksAndArraysKeepOrderAndPointers)
{
    lista_t* l = lista_de({3, 1, 2});
    CapturaInformes captura;

    lista_t* copia = l_copia_lista(l);
    EXPECT_EQ(contenido(copia), els({3, 1, 2}));
    EXPECT_STREQ(tipo_de(copia), TIPO);
    // The texts must be equal but separate, since each list frees its own. The casts turn the
    // packed fields into values, as gtest would otherwise bind references to them.
    EXPECT_NE(static_cast<const char*>(copia->tipo_lista), static_cast<const char*>(l->tipo_lista));
    l_borra_lista(&copia);

    lista_t* inversa = l_invertir(l);
    EXPECT_EQ(contenido(inversa), els({2, 1, 3}));
    EXPECT_TRUE(bien_enlazada(inversa));
    l_borra_lista(&inversa);

    // The copy carries the type text of the call, OTRO, and not that of its source. The mismatch
    // goes unreported because the comparison is off.
    lista_t* datos = l_copia_lista_datosConTipo(l, copia_entero, OTRO);
    EXPECT_STREQ(tipo_de(datos), OTRO);
    std::vector<int> valores;
    for (void* p : contenido(datos)) {
        // g_pool[i] is i, so valor(p) is also the index of the original; this shows that p is a
        // new address and not the pool entry.
        EXPECT_NE(p, el(valor(p)));
        valores.push_back(valor(p));
    }
    EXPECT_EQ(valores, (std::vector<int>{3, 1, 2}));
    l_xdestruir_listaConTipo(libera_entero, &datos, OTRO);
    {
        // This capture hides the outer one within the block. A null list is copied to null
        // silently here, whereas l_copia_lista reports it.
        CapturaInformes captura;
        EXPECT_EQ(l_copia_lista_datosConTipo(nullptr, copia_entero, TIPO), nullptr);
        EXPECT_TRUE(captura.vacia()) << captura.resumen();
    }

    g_tratados.clear();
    l_recorre_dirConTipo(trata, l, TIPO);
    EXPECT_EQ(g_tratados, els({3, 1, 2}));
    g_tratados.clear();
    l_recorre_invConTipo(trata, l, TIPO);
    EXPECT_EQ(g_tratados, els({2, 1, 3}));

    PunteroConTipo array = l_lista_a_arrayConTipo(l);
    ASSERT_EQ(arr_NumElemsPuntero(array), 3u);
    // The array counts from 0, unlike the list positions.
    for (u32 i = 0; i < 3; ++i)
        EXPECT_EQ(arr_GetPunteroConTipo(array, i), contenido(l)[i]);
    lista_t* vuelta = l_array_a_listaConTipo(array, OTRO);
    EXPECT_EQ(contenido(vuelta), contenido(l));
    EXPECT_STREQ(tipo_de(vuelta), OTRO);
    l_borra_lista(&vuelta);
    // No element destructor is given, because the pointers in the array are pool addresses.
    arr_DestruyeEstructurasConTipo(&array, nullptr);

    EXPECT_TRUE(captura.vacia()) << captura.resumen();
    l_borra_lista(&l);
}

// ---------------------------------------------------------------- sorting

bool_t mayor_igual_valor(const void* a, const void* b)
{
    // The answer is true for equal values as well, and it is this equality that makes ties come
    // out reversed.
    return valor(a) >= valor(b) ? CIERTO : FALSO;
}

// The insertion algorithm as the module has always described it.
std::vector<void*> ordena_por_insercion(const std::vector<void*>& entrada, l_mayor_igual_t mayor_igual)
{
    std::list<void*> salida;
    for (void* e : entrada) {
        auto it = salida.begin();
        // Stops at the first placed element that is greater than or equal to e and inserts in
        // front of it. A tie therefore goes ahead of the equal elements that came before it in the
        // input.
        while (it != salida.end() && !mayor_igual(*it, e))
            ++it;
        salida.insert(it, e);
    }
    return {salida.begin(), salida.end()};
}

TEST_F(Listas, SortingPutsEqualElementsInReverseOfTheirInputOrder)
{
    // 3, 1 (first), 2, 1 (second) gives 1 (second), 1 (first), 2, 3.
    g_pool[10] = 3;
    g_pool[11] = 1;
    g_pool[12] = 2;
    g_pool[13] = 1;
    lista_t* l = lista_de({10, 11, 12, 13});
    CapturaInformes captura;
    lista_t* o = l_ordenar_listaConTipo(mayor_igual_valor, l, TIPO);
    // Step by step: 10; then 11, 10; then 11, 12, 10; and the second 1, index 13, stops at index
    // 11 because 1 >= 1 and goes before it.
    EXPECT_EQ(contenido(o), els({13, 11, 12, 10}));
    // The sort returns a new list, and the one passed in keeps its order.
    EXPECT_EQ(contenido(l), els({10, 11, 12, 13}));
    EXPECT_TRUE(bien_enlazada(o));
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
    l_borra_lista(&o);
    l_borra_lista(&l);
}

TEST_F(Listas, SortingMatchesTheInsertionAlgorithmOnRandomInputsWithTies)
{
    std::mt19937 azar(7);
    // Sized once and not resized afterwards: the lists hold addresses of its entries, which a
    // reallocation would leave dangling. n stays below 1500, so every index fits.
    std::vector<int> valores(1500);
    for (int ronda = 0; ronda < 60; ++ronda) {
        SCOPED_TRACE(ronda);
        const size_t n = azar() % 1500;
        // Every third round draws from at most 4 different values, which fills the input with
        // ties; the others draw from up to 200.
        const unsigned distintos = 1 + azar() % (ronda % 3 == 0 ? 4 : 200);
        std::vector<void*> entrada;
        lista_t* l = crealistaConTipo(TIPO);
        for (size_t i = 0; i < n; ++i) {
            valores[i] = static_cast<int>(azar() % distintos);
            entrada.push_back(&valores[i]);
            l_ins_colaConTipo(&valores[i], l, TIPO);
        }
        lista_t* o = l_ordenar_listaConTipo(mayor_igual_valor, l, TIPO);
        // Addresses are compared, not values, so the order among equal elements is checked as
        // well.
        EXPECT_EQ(contenido(o), ordena_por_insercion(entrada, mayor_igual_valor));
        EXPECT_TRUE(bien_enlazada(o));
        l_borra_lista(&o);
        l_borra_lista(&l);
    }
}

// The comparator is a plain function with no room for state, so its generator is kept outside it.
std::mt19937 g_azar_comparador(3);
// Answers at random without looking at its arguments, so it can contradict itself for the same
// pair. A sort that relied on consistent answers for its bounds could lose elements or run past
// the end.
bool_t mayor_igual_caprichoso(const void*, const void*)
{
    return (g_azar_comparador() & 1) != 0 ? CIERTO : FALSO;
}

TEST_F(Listas, SortingWithAnInconsistentComparatorStillGivesEveryElementOnce)
{
    std::vector<int> valores(500);
    lista_t* l = crealistaConTipo(TIPO);
    for (int& v : valores)
        l_ins_colaConTipo(&v, l, TIPO);
    lista_t* o = l_ordenar_listaConTipo(mayor_igual_caprichoso, l, TIPO);
    std::vector<void*> a = contenido(l), b = contenido(o);
    // No particular order can be expected, so both sides are sorted by address and only the
    // elements are compared, each as often as it occurs.
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b);
    EXPECT_TRUE(bien_enlazada(o));
    l_borra_lista(&o);
    l_borra_lista(&l);
}

// ------------------------------------------------------ saving and reading

// Stream elements: a pool index as one u16; read back as the pool address.
u16 g_grandes[70000];
// Counts writer calls, to show that saving an empty list makes none.
int g_escrituras = 0;
// The pointer difference recovers the index. It fits u16 only up to 65535; the large lists stay
// within that because no more than their first 65535 elements are saved.
void escribe_indice(const void* p, FILE* f)
{
    ++g_escrituras;
    bin_graba_ushort(static_cast<u16>(static_cast<const u16*>(p) - g_grandes), f);
}
void* lee_indice(FILE* f)
{
    // The result is an address inside the array and so can't be null. When the file has run out,
    // the tests expect index 0 from the short read, and therefore the first entry.
    return &g_grandes[bin_lee_ushort(f)];
}
void* lee_nulo(FILE* f)
{
    // The two bytes are consumed all the same, so that the next element starts at the right place.
    bin_lee_ushort(f);
    return nullptr;
}
// Two u16 per element, so a file can end inside one.
void escribe_doble(const void* p, FILE* f)
{
    escribe_indice(p, f);
    escribe_indice(p, f);
}
void* lee_doble(FILE* f)
{
    // The first index is read and dropped; the element is the one that follows. If the file ends
    // between the two, the second read is the short one and the result is the entry at index 0.
    lee_indice(f);
    return lee_indice(f);
}

std::vector<u8> bytes_de(FILE* f)
{
    std::vector<u8> v;
    // A stream open for both writing and reading needs a repositioning between the two, which
    // rewind provides. The read leaves the position at the end, so a test must rewind again before
    // handing the file to a reader.
    std::rewind(f);
    // c is an int so that EOF stays distinct from a byte of 0xFF.
    for (int c; (c = std::fgetc(f)) != EOF;)
        v.push_back(static_cast<u8>(c));
    return v;
}

// Beyond 70000 elements the addresses start over: with n = 70001 the last one is the first entry
// again.
lista_t* lista_grande(u32 n)
{
    lista_t* l = crealistaConTipo(TIPO);
    for (u32 i = 0; i < n; ++i)
        l_ins_colaConTipo(&g_grandes[i % 70000], l, TIPO);
    return l;
}

// Gives each test an empty binary file, open for writing and reading, and a write count of 0, on
// top of what the base fixture restores.
class ListasGuardadas : public Listas {
protected:
    void SetUp() override
    {
        Listas::SetUp();
        g_escrituras = 0;
        f_ = std::tmpfile();
        ASSERT_NE(f_, nullptr);
    }
    void TearDown() override
    {
        // A file from tmpfile is removed when it is closed, so nothing is left on disk.
        std::fclose(f_);
        Listas::TearDown();
    }
    FILE* f_ = nullptr;
};

TEST_F(ListasGuardadas, TheStreamFormIsTheCountThenTheElements)
{
    lista_t* l = crealistaConTipo(TIPO);
    for (u32 i : {5u, 0u, 300u})
        l_ins_colaConTipo(&g_grandes[i], l, TIPO);
    CapturaInformes captura;
    fescr_listaConTipo(escribe_indice, l, f_, TIPO);
    // The count 3 takes two bytes, low byte first, and then come 5, 0 and 300; 300 is 0x012C and
    // is stored as 0x2C, 0x01.
    EXPECT_EQ(bytes_de(f_), (std::vector<u8>{3, 0, 5, 0, 0, 0, 0x2C, 0x01}));
    std::rewind(f_);
    lista_t* leida = flee_listaConTipo(lee_indice, f_, OTRO);
    EXPECT_EQ(contenido(leida), contenido(l));
    EXPECT_STREQ(tipo_de(leida), OTRO);
    // The reader must have consumed exactly what was written, with no byte left over.
    EXPECT_EQ(std::fgetc(f_), EOF);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
    l_borra_lista(&leida);
    l_borra_lista(&l);
}

TEST_F(ListasGuardadas, AnEmptyListIsItsCountAloneAndCallsNoWriter)
{
    lista_t* l = crealistaConTipo(TIPO);
    CapturaInformes captura;
    fescr_listaConTipo(nullptr, l, f_, TIPO);  // no writer needed for nothing
    fescr_listaConTipo(escribe_indice, l, f_, TIPO);
    EXPECT_EQ(g_escrituras, 0);
    // The list was saved twice, so the file holds two counts of 0, two bytes each. The read below
    // takes only the first.
    EXPECT_EQ(bytes_de(f_), (std::vector<u8>{0, 0, 0, 0}));
    std::rewind(f_);
    lista_t* leida = flee_listaConTipo(lee_indice, f_, TIPO);
    EXPECT_EQ(l_longitud(leida), 0u);
    EXPECT_STREQ(tipo_de(leida), TIPO);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
    l_borra_lista(&leida);
    l_borra_lista(&l);
}

TEST_F(ListasGuardadas, ListsBeyondSixteenBitsSaveTheirFirst65535ElementsReadably)
{
    struct Caso {
        u32 n;
        u32 guardados;
        size_t informes;
    };
    // 65535 is the largest count that fits in two bytes. For 65536 the count alone would wrap to
    // 0, so longer lists are cut to 65535 elements with one report, and the stored count agrees
    // with the elements that follow.
    for (const Caso c : {Caso{65535, 65535, 0}, Caso{65536, 65535, 1}, Caso{70001, 65535, 1}}) {
        SCOPED_TRACE(c.n);
        // A new file for each size, so that the lengths and the end-of-file check below aren't
        // disturbed by an earlier round.
        FILE* f = std::tmpfile();
        lista_t* l = lista_grande(c.n);
        CapturaInformes captura;
        fescr_listaConTipo(escribe_indice, l, f, TIPO);
        EXPECT_EQ(captura.cuenta("l_longitud(lista) <= USHRT_MAX"), c.informes);
        EXPECT_EQ(captura.cuenta(), c.informes);
        // Two bytes of count and two per element: for 65535 elements, 2 + 131070 = 131072.
        EXPECT_EQ(std::ftell(f), 2 + 2 * static_cast<long>(c.guardados));
        std::rewind(f);
        lista_t* leida = flee_listaConTipo(lee_indice, f, TIPO);
        ASSERT_EQ(l_longitud(leida), c.guardados);
        std::vector<void*> todos = contenido(l);
        todos.resize(c.guardados);
        EXPECT_EQ(contenido(leida), todos);
        EXPECT_EQ(std::fgetc(f), EOF);
        // The total hasn't moved since the save, so reading the cut form back adds no report.
        EXPECT_EQ(captura.cuenta(), c.informes) << captura.resumen();
        l_borra_lista(&leida);
        l_borra_lista(&l);
        std::fclose(f);
    }
}

TEST_F(ListasGuardadas, ATruncatedStreamGivesTheElementsReadSoFar)
{
    lista_t* l = crealistaConTipo(TIPO);
    for (u32 i : {1u, 2u, 3u})
        l_ins_colaConTipo(&g_grandes[i], l, TIPO);
    fescr_listaConTipo(escribe_doble, l, f_, TIPO);
    const std::vector<u8> completo = bytes_de(f_);
    // Two bytes of count plus three elements of two u16 each: 2 + 3 * 4.
    ASSERT_EQ(completo.size(), 14u);
    // leidos counts the whole elements. Ten bytes are the count and two elements; 8, 12 and 4
    // break off halfway through the second, third and first; 1 byte is half a count.
    struct Caso {
        size_t bytes;
        u32 leidos;
        bool cortado;  // the element cut in two comes as its reader gave it
    };
    // At an element boundary, inside an element, inside the count, nothing.
    for (const Caso c : {Caso{10, 2, false}, Caso{8, 1, true}, Caso{12, 2, true}, Caso{4, 0, true},
                         Caso{1, 0, false}, Caso{0, 0, false}}) {
        SCOPED_TRACE(c.bytes);
        FILE* f = std::tmpfile();
        std::fwrite(completo.data(), 1, c.bytes, f);
        std::rewind(f);
        CapturaInformes captura;
        lista_t* leida = flee_listaConTipo(lee_doble, f, TIPO);
        ASSERT_NE(leida, nullptr);
        std::vector<void*> esperado = contenido(l);
        esperado.resize(c.leidos);
        if (c.cortado)
            esperado.push_back(&g_grandes[0]);  // the short read gave index 0
        EXPECT_EQ(contenido(leida), esperado);
        // Each cut is reported, even the one at 10 bytes: it falls between two elements, but the
        // count had promised three.
        EXPECT_FALSE(captura.vacia());
        // A short read must not be confused with a reader that returned null, which has a report
        // of its own.
        EXPECT_EQ(captura.cuenta("(p) != NULL"), 0u) << captura.resumen();
        l_borra_lista(&leida);
        std::fclose(f);
    }
    l_borra_lista(&l);
}

TEST_F(ListasGuardadas, AReaderThatGivesNullIsReportedAndItsNullKept)
{
    lista_t* l = lista_grande(2);
    fescr_listaConTipo(escribe_indice, l, f_, TIPO);
    std::rewind(f_);
    CapturaInformes captura;
    lista_t* leida = flee_listaConTipo(lee_nulo, f_, TIPO);
    EXPECT_EQ(contenido(leida), (std::vector<void*>{nullptr, nullptr}));
    // One report for each null. The nulls stay in the list, so its length still agrees with the
    // stored count.
    EXPECT_EQ(captura.cuenta("(p) != NULL"), 2u);
    EXPECT_EQ(captura.cuenta(), 2u) << captura.resumen();
    l_borra_lista(&leida);
    l_borra_lista(&l);
}

TEST_F(ListasGuardadas, AMissingWriterOrReaderIsReportedAndTheFileStaysReadable)
{
    lista_t* l = lista_grande(3);
    CapturaInformes captura;
    fescr_listaConTipo(nullptr, l, f_, TIPO);
    EXPECT_EQ(captura.cuenta("(escribir) != NULL"), 1u);
    // Without a writer the count goes out as 0 and not 3, so whoever reads the file finds an empty
    // list and not a count with nothing behind it.
    EXPECT_EQ(bytes_de(f_), (std::vector<u8>{0, 0}));
    std::rewind(f_);
    EXPECT_EQ(flee_listaConTipo(nullptr, f_, TIPO), nullptr);
    EXPECT_EQ(captura.cuenta("(funcion) != NULL"), 1u);
    // The missing reader is refused before the count is read, so the position hasn't moved.
    EXPECT_EQ(std::ftell(f_), 0);

    ravosave_t* r = ravosave_registra_bin(f_);
    nousar_grabar_lista_ravosave(l, r, nullptr, TIPO);
    EXPECT_EQ(captura.cuenta("(graba_datos) != NULL"), 1u);
    ravosave_libera(&r);
    l_borra_lista(&l);
}

// Save-context elements: points, written as two doubles.
void graba_punto(const void* p, ravosave_t* r)
{
    ravosave_graba_double(p_x(static_cast<const punto_t*>(p)), r);
    ravosave_graba_double(p_y(static_cast<const punto_t*>(p)), r);
}
void* lee_punto(ravosave_t* r)
{
    // x is read in a statement of its own because the order in which function arguments are
    // evaluated isn't fixed, and the file holds x before y.
    double x = ravosave_lee_double(r);
    return creapunto(x, ravosave_lee_double(r));
}
void* lee_punto_desplazado(ravosave_t* r, void* extra)
{
    auto* p = static_cast<punto_t*>(lee_punto(r));
    // extra points at a double that is added to x, so 1.5 read with 10 gives 11.5. It must not be
    // null.
    p->x += *static_cast<double*>(extra);
    return p;
}
void* lee_punto_nulo(ravosave_t* r)
{
    punto_t* p = static_cast<punto_t*>(lee_punto(r));
    // Nobody else receives the address of this point, so it is freed here. Its bytes were consumed
    // as usual and the next element is read from the right place.
    p_libera(&p);
    return nullptr;
}

// Points read back are new allocations, so they have to be compared by their values and not by
// address.
std::vector<std::pair<double, double>> coordenadas(const lista_t* l)
{
    std::vector<std::pair<double, double>> v;
    for (void* p : contenido(l))
        v.emplace_back(p_x(static_cast<punto_t*>(p)), p_y(static_cast<punto_t*>(p)));
    return v;
}

TEST_F(ListasGuardadas, TheSaveContextFormReadsBackWithAndWithoutExtraData)
{
    lista_t* l = crealistaConTipo("struct punto_t");
    l_ins_colaConTipo(creapunto(1.5, -2), l, "struct punto_t");
    l_ins_colaConTipo(creapunto(3, 4.25), l, "struct punto_t");
    lista_t* vacia = crealistaConTipo("struct punto_t");
    CapturaInformes captura;
    ravosave_t* r = ravosave_registra_bin(f_);
    nousar_grabar_lista_ravosave(l, r, graba_punto, "struct punto_t");
    // As in the stream form, an empty list needs no writer. It stands between two full lists so
    // that a reader that took too much or too little would spoil the third.
    nousar_grabar_lista_ravosave(vacia, r, nullptr, "struct punto_t");
    nousar_grabar_lista_ravosave(l, r, graba_punto, "struct punto_t");
    // Releasing the context leaves the file open: its bytes are read next, and TearDown closes it.
    ravosave_libera(&r);
    // Each full list is a 2-byte count and two points of two 8-byte doubles, 34 bytes; the empty
    // one adds its count, for 70 in all.
    EXPECT_EQ(bytes_de(f_).size(), 2u + 32u + 2u + 2u + 32u);
    std::vector<u8> inicio = bytes_de(f_);
    EXPECT_EQ(inicio[0], 2u);
    EXPECT_EQ(inicio[1], 0u);

    std::rewind(f_);
    r = ravosave_registra_bin(f_);
    // The three reads share one context and follow the order of saving. Each must stop right after
    // its own elements, or the next count would be taken from the wrong bytes.
    lista_t* a = nousar_lee_lista(r, lee_punto, "struct punto_t");
    lista_t* b = nousar_lee_lista(r, lee_punto, "struct punto_t");
    double dx = 10;
    lista_t* c = nousar_lee_lista_con_dato_extra(r, lee_punto_desplazado, "struct punto_t", &dx);
    EXPECT_EQ(ravosave_fin_datos(r), CIERTO);
    ravosave_libera(&r);
    using V = std::vector<std::pair<double, double>>;
    EXPECT_EQ(coordenadas(a), (V{{1.5, -2}, {3, 4.25}}));
    EXPECT_EQ(l_longitud(b), 0u);
    EXPECT_EQ(coordenadas(c), (V{{11.5, -2}, {13, 4.25}}));
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
    // Each list read back owns points of its own, so r_destruir can free them list by list without
    // touching another's.
    for (lista_t** x : {&l, &vacia, &a, &b, &c})
        r_destruir(x);
}

void* lee_texto(ravosave_t* r)
{
    // The text is an allocation that passes to the list's owner; libera_texto releases it.
    return ravosave_lee_cadena(r);
}
void* lee_texto_extra(ravosave_t* r, void* extra)
{
    // Counts its calls through extra, which shows that the pointer reaches the reader once for
    // each element.
    ++*static_cast<int*>(extra);
    return ravosave_lee_cadena(r);
}
void libera_texto(void** p)
{
    // A char* variable is needed because ravostr_destruye takes the address of a char*, which a
    // void** is not. The caller's pointer is then nulled separately.
    char* t = static_cast<char*>(*p);
    ravostr_destruye(&t);
    *p = nullptr;
}

TEST_F(ListasGuardadas, ATextCutShortInASaveContextIsKeptForTheCallerToFree)
{
    // Count 2; "ab" whole; then a length of 5 with 1 byte, or a length cut in two.
    const std::vector<u8> entradas[] = {
        {2, 0, 2, 0, 0, 0, 'a', 'b', 5, 0, 0, 0, 'c'},
        {2, 0, 2, 0, 0, 0, 'a', 'b', 5, 0},
    };
    // A text is stored as a four-byte length, low byte first, and its characters. Both inputs
    // promise two texts and break off in the second, so 13 and 10 bytes identify them in the
    // trace.
    for (const std::vector<u8>& bytes : entradas) {
        for (bool con_extra : {false, true}) {
            SCOPED_TRACE(testing::Message() << bytes.size() << (con_extra ? " extra" : ""));
            FILE* f = std::tmpfile();
            std::fwrite(bytes.data(), 1, bytes.size(), f);
            std::rewind(f);
            ravosave_t* r = ravosave_registra_bin(f);
            CapturaInformes captura;
            int llamadas = 0;
            lista_t* leida = con_extra ? nousar_lee_lista_con_dato_extra(r, lee_texto_extra, "char", &llamadas)
                                       : nousar_lee_lista(r, lee_texto, "char");
            ASSERT_EQ(l_longitud(leida), 2u);
            EXPECT_STREQ(static_cast<char*>(l_primero(leida)->dato), "ab");
            EXPECT_STREQ(static_cast<char*>(l_ultimo(leida)->dato), "");
            EXPECT_EQ(llamadas, con_extra ? 2 : 0);
            // The broken text comes back as a text and not as null, so it is kept as the second
            // element and libera_texto has to free it along with the first.
            EXPECT_EQ(captura.cuenta("(p) != NULL"), 0u);
            EXPECT_FALSE(captura.vacia());
            l_xdestruir_listaConTipo(libera_texto, &leida, "char");
            ravosave_libera(&r);
            std::fclose(f);
        }
    }
}

TEST_F(ListasGuardadas, ATruncatedSaveContextGivesThePointsReadSoFar)
{
    lista_t* l = crealistaConTipo("struct punto_t");
    for (int i = 0; i < 3; ++i)
        l_ins_colaConTipo(creapunto(i, -i), l, "struct punto_t");
    ravosave_t* r = ravosave_registra_bin(f_);
    nousar_grabar_lista_ravosave(l, r, graba_punto, "struct punto_t");
    ravosave_libera(&r);
    const std::vector<u8> completo = bytes_de(f_);
    // Two bytes of count and three points of 16 bytes: 2 + 48.
    ASSERT_EQ(completo.size(), 50u);
    // leidos counts the whole points: 34 bytes hold two and 18 hold one. At 26 the file ends
    // between the x and y of the second point, at 12 inside the y of the first, and at 1 inside
    // the count.
    struct Caso {
        size_t bytes;
        size_t leidos;
    };
    // A point cut in two is kept with the neutral 0.0 its reader got, so
    // r_destruir frees it with the others.
    for (const Caso c : {Caso{34, 2}, Caso{18, 1}, Caso{2, 0}, Caso{1, 0}, Caso{26, 1}, Caso{12, 0}}) {
        SCOPED_TRACE(c.bytes);
        FILE* f = std::tmpfile();
        std::fwrite(completo.data(), 1, c.bytes, f);
        std::rewind(f);
        r = ravosave_registra_bin(f);
        CapturaInformes captura;
        lista_t* leida = nousar_lee_lista(r, lee_punto, "struct punto_t");
        auto esperado = coordenadas(l);
        esperado.resize(c.leidos);
        // The saved points are (0, 0), (1, -1) and (2, -2). With 26 bytes the x of the second is
        // complete, so it reads as (1, 0) and not (1, -1).
        if (c.bytes == 26)
            esperado.push_back({1, 0});
        if (c.bytes == 12)
            esperado.push_back({0, 0});
        EXPECT_EQ(coordenadas(leida), esperado);
        EXPECT_FALSE(captura.vacia());
        r_destruir(&leida);
        ravosave_libera(&r);
        std::fclose(f);
    }
    // A reader that gives NULL: reported, and the NULL kept.
    std::rewind(f_);
    r = ravosave_registra_bin(f_);
    CapturaInformes captura;
    lista_t* nulos = nousar_lee_lista(r, lee_punto_nulo, "struct punto_t");
    EXPECT_EQ(contenido(nulos), (std::vector<void*>(3, nullptr)));
    EXPECT_EQ(captura.cuenta("(p) != NULL"), 3u);
    // Freeing the list alone is enough: it holds nothing but nulls, and lee_punto_nulo has already
    // freed the points.
    l_borra_lista(&nulos);
    ravosave_libera(&r);
    r_destruir(&l);
}

// ------------------------------------------------------------ the type check

TEST_F(Listas, TypeMismatchesAreReportedOnlyWithTheSwitchAndTheCallsStillWork)
{
    struct Caso {
        const char* nombre;
        std::function<void(lista_t* l, lista_t* otra)> op;
        const char* informe;
    };
    // Must outlive casos, because the cases keep only the pointer from c_str().
    const std::string uno = "cad_cadenas_iguales(lista->tipo_lista, tipo)";
    // The expectations inside the operations run with the switch on and off, so they also show
    // that a mismatch is reported without changing the result. l is made with TIPO and otra with
    // OTRO, which is enough for the two-list calls to disagree.
    const Caso casos[] = {
        {"obtener", [](lista_t* l, lista_t*) { EXPECT_EQ(l_obtenerConTipo(l->primero, l, OTRO), el(1)); },
         uno.c_str()},
        {"cabeza", [](lista_t* l, lista_t*) { EXPECT_EQ(l_cabezaConTipo(l, OTRO), el(1)); }, uno.c_str()},
        {"cola", [](lista_t* l, lista_t*) { EXPECT_EQ(l_colaConTipo(l, OTRO), el(2)); }, uno.c_str()},
        {"insertar", [](lista_t* l, lista_t*) { l_ins_colaConTipo(el(3), l, OTRO); EXPECT_EQ(l_longitud(l), 3u); },
         uno.c_str()},
        {"buscar",
         [](lista_t* l, lista_t*) { EXPECT_EQ(l_buscarConTipo(l_condicion_igual, el(2), l, OTRO), l_ultimo(l)); },
         uno.c_str()},
        {"numero", [](lista_t* l, lista_t*) { EXPECT_EQ(l_num_de_elementoConTipo(el(2), l, OTRO), 2u); },
         uno.c_str()},
        {"anade", [](lista_t* l, lista_t* o) { l_anade_lista(l, o); EXPECT_EQ(l_longitud(l), 3u); },
         "cad_cadenas_iguales(lista->tipo_lista, subl->tipo_lista)"},
        {"unir",
         [](lista_t* l, lista_t* o) {
             // The call uses up its second list, so it gets a copy and otra remains for the common
             // clean-up. l_copia_lista keeps the type text, so the copy still disagrees with l.
             lista_t* copia = l_copia_lista(o);
             l_unir_listas(l, &copia);
             EXPECT_EQ(l_longitud(l), 3u);
         },
         "cad_cadenas_iguales(lista->tipo_lista, (*subl)->tipo_lista)"},
        {"condensar",
         [](lista_t* l, lista_t* o) {
             lista_t* copia = l_copia_lista(o);
             l_condensar_listas(l, &copia);
             EXPECT_EQ(l_longitud(l), 3u);
         },
         "cad_cadenas_iguales(l->tipo_lista, (*aanadir)->tipo_lista)"},
        {"eliminar", [](lista_t* l, lista_t* o) { l_eliminar_elementos(l, o); },
         "cad_cadenas_iguales(lista_base->tipo_lista, lista_resta->tipo_lista)"},
        {"interseccion",
         [](lista_t* l, lista_t* o) {
             lista_t* i = l_interseccion_listas(l, o);
             l_borra_lista(&i);
         },
         "cad_cadenas_iguales(lista1->tipo_lista, lista2->tipo_lista)"},
        {"destruir",
         [](lista_t*, lista_t*) {
             // Works on a list of its own, since the call destroys it and l is freed after the
             // loop.
             lista_t* x = lista_de({1});
             l_xdestruir_listaConTipo(nullptr, &x, OTRO);
         },
         uno.c_str()},
    };
    for (bool activa : {false, true}) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.nombre) + (activa ? " con" : " sin"));
            pon_comprobacion(activa);
            lista_t* l = lista_de({1, 2});
            lista_t* otra = lista_de({9}, OTRO);
            CapturaInformes captura;
            c.op(l, otra);
            // One report and no more: the operations here that go through several elements must
            // compare the type texts once, not once per element.
            EXPECT_EQ(captura.cuenta(c.informe), activa ? 1u : 0u) << captura.resumen();
            EXPECT_EQ(captura.cuenta(), activa ? 1u : 0u) << captura.resumen();
            l_borra_lista(&l);
            l_borra_lista(&otra);
        }
    }
}

TEST_F(Listas, TheSwitchIsReadOnceAndAnyValueTurnsItOn)
{
    setenv(VARIABLE, "0", 1);
    // SetUp left the module with the answer "off"; without this reset the new value would not be
    // looked at.
    listas_reinicia_comprobacion_tipo();
    lista_t* l = lista_de({1});
    CapturaInformes captura;
    l_cabezaConTipo(l, OTRO);
    EXPECT_EQ(captura.cuenta(), 1u);
    unsetenv(VARIABLE);  // decided already: stays on
    l_cabezaConTipo(l, OTRO);
    EXPECT_EQ(captura.cuenta(), 2u);
    // A matching text adds nothing to the count, so the switch compares the texts and doesn't
    // report blindly.
    l_cabezaConTipo(l, TIPO);
    EXPECT_EQ(captura.cuenta(), 2u);
    l_borra_lista(&l);
}

TEST_F(Listas, SavedFormsCheckTheTypeBeforeCountingOrAtEachElement)
{
    pon_comprobacion(true);
    lista_t* l = lista_grande(3);
    FILE* f = std::tmpfile();
    CapturaInformes captura;
    fescr_listaConTipo(escribe_indice, l, f, OTRO);
    EXPECT_EQ(captura.cuenta("cad_cadenas_iguales(lista->tipo_lista, tipo)"), 1u);
    // Forgets the report of the first form, so the next count covers the second alone.
    captura.limpia();
    ravosave_t* r = ravosave_registra_bin(f);
    // The byte written doesn't matter, as nothing reads the file back; the lambda is only there
    // because a writer is required.
    nousar_grabar_lista_ravosave(l, r, [](const void*, ravosave_t* c) { ravosave_graba_uchar(0, c); }, OTRO);
    // With three elements the stream form reported once and this form three times: the first
    // compares the type before it writes the count, the second at each element.
    EXPECT_EQ(captura.cuenta("cad_cadenas_iguales(lista->tipo_lista, tipo)"), 3u);
    ravosave_libera(&r);
    std::fclose(f);
    l_borra_lista(&l);
}

// --------------------------------------------------------- missing arguments

TEST_F(Listas, MissingArgumentsAreReportedWithANeutralResult)
{
    lista_t* l = lista_de({1, 2});
    // Its address stands for "a pointer to no list", which is a different mistake from a null
    // address and reports a different condition. No case may change it, since later ones use it
    // again.
    lista_t* nula = nullptr;
    // Nothing is written to it before the cases run, so a position of 0 shows that saving a
    // missing list put out no count.
    FILE* f = std::tmpfile();
    struct Caso {
        const char* nombre;
        std::function<bool()> op;  // true when the result is the neutral one
        const char* informe;
    };
    // Some cases leave out two arguments at once and so fix the order of the checks: joining with
    // neither list reports lista alone, and saving with neither list nor context also reports
    // lista. A null list counts as empty, so l_vacia answers CIERTO. Where there is no result to
    // look at, the operation returns true and the reports decide.
    const Caso casos[] = {
        {"longitud", [] { return l_longitud(nullptr) == 0; }, "(lista) != NULL"},
        {"vacia", [] { return l_vacia(nullptr) == CIERTO; }, "(lista) != NULL"},
        {"primero", [] { return l_primero(nullptr) == nullptr; }, "(lista) != NULL"},
        {"primero const", [] { return l_primero_const(nullptr) == nullptr; }, "(lista) != NULL"},
        {"ultimo", [] { return l_ultimo(nullptr) == nullptr; }, "(lista) != NULL"},
        {"siguiente", [&] { return l_siguiente(nullptr, l) == nullptr; }, "(pos) != NULL"},
        {"siguiente sin lista", [&] { return l_siguiente(l->primero, nullptr) == nullptr; }, "(lista) != NULL"},
        {"siguiente const", [&] { return l_siguiente_const(nullptr, l) == nullptr; }, "(pos) != NULL"},
        {"anterior", [&] { return l_anterior(nullptr, l) == nullptr; }, "(pos) != NULL"},
        {"circular", [&] { return l_siguiente_circular(nullptr, l) == nullptr; }, "(pos) != NULL"},
        {"circular sin lista", [&] { return l_anterior_circular(l->primero, nullptr) == nullptr; },
         "(lista) != NULL"},
        {"anterior circular", [&] { return l_anterior_circular(nullptr, l) == nullptr; }, "(pos) != NULL"},
        {"nodo num", [] { return l_nodo_num(1, nullptr) == nullptr; }, "(lista) != NULL"},
        {"num nodo", [&] { return l_num_nodo(l->primero, nullptr) == 0; }, "(lista) != NULL"},
        {"esta nodo", [&] { return l_esta_nodo_en_lista(l->primero, nullptr) == FALSO; }, "(lista) != NULL"},
        {"obtener", [&] { return l_obtenerConTipo(nullptr, l, TIPO) == nullptr; }, "(pos) != NULL"},
        {"obtener const", [&] { return l_obtenerConTipo_const(l->primero, nullptr, TIPO) == nullptr; },
         "(lista) != NULL"},
        {"cabeza", [] { return l_cabezaConTipo(nullptr, TIPO) == nullptr; }, "(lista) != NULL"},
        {"cola", [] { return l_colaConTipo(nullptr, TIPO) == nullptr; }, "(lista) != NULL"},
        {"elemento num", [] { return l_obtener_elemento_numConTipo(1, nullptr, TIPO) == nullptr; },
         "(lista) != NULL"},
        {"cambiadato", [&] { return l_cambiadatoConTipo(el(5), nullptr, l, TIPO) == nullptr; }, "(pos) != NULL"},
        {"cambiadato sin lista", [&] { return l_cambiadatoConTipo(el(5), l->primero, nullptr, TIPO) == nullptr; },
         "(lista) != NULL"},
        {"buscar", [&] { return l_buscarConTipo(nullptr, el(1), l, TIPO) == nullptr; }, "(condicion) != NULL"},
        {"buscar sin lista", [] { return l_buscarConTipo(l_condicion_igual, el(1), nullptr, TIPO) == nullptr; },
         "(lista) != NULL"},
        {"num elemento", [] { return l_num_de_elementoConTipo(el(1), nullptr, TIPO) == 0; }, "(lista) != NULL"},
        {"ins cabeza", [] { l_ins_cabezaConTipo(el(1), nullptr, TIPO); return true; }, "(lista) != NULL"},
        {"ins cola", [] { l_ins_colaConTipo(el(1), nullptr, TIPO); return true; }, "(lista) != NULL"},
        {"ins si no esta", [] { l_ins_cola_si_no_estaConTipo(el(1), nullptr, TIPO); return true; },
         "(lista) != NULL"},
        {"inserta", [&] { l_insertaConTipo(el(1), l->primero, nullptr, TIPO); return true; }, "(lista) != NULL"},
        {"inserta despues", [&] { l_inserta_despuesConTipo(el(1), l->primero, nullptr, TIPO); return true; },
         "(lista) != NULL"},
        {"borra cabeza", [] { l_borra_cabeza(nullptr); return true; }, "(lista) != NULL"},
        {"borra cola", [] { l_borra_cola(nullptr); return true; }, "(lista) != NULL"},
        {"borra nodo sin lista",
         [&] {
             nodo_t* p = l->primero;
             l_borra_nodo(&p, nullptr);
             // The node wasn't removed, so the caller's pointer must not have been nulled.
             return p == l->primero;
         },
         "(lista) != NULL"},
        {"dame y borra", [&] { return l_dame_y_borra_nodoConTipo(nullptr, l, TIPO) == nullptr; },
         "(pos) != NULL"},
        {"xdestruir nodo", [&] { l_xdestruir_nodoConTipo(destructor_cuenta, nullptr, l, TIPO); return g_destruidos.empty(); },
         "(pos) != NULL"},
        {"borra lista", [] { l_borra_lista(nullptr); return true; }, "(lista) != NULL"},
        {"borra lista nula", [&] { l_borra_lista(&nula); return true; }, "(*lista) != NULL"},
        {"xdestruir", [] { l_xdestruir_listaConTipo(destructor_cuenta, nullptr, TIPO); return true; },
         "(lista) != NULL"},
        {"xdestruir nula", [&] { l_xdestruir_listaConTipo(destructor_cuenta, &nula, TIPO); return true; },
         "(*lista) != NULL"},
        {"r_destruir nula", [&] { r_destruir(&nula); return true; }, "(*lista) != NULL"},
        {"eliminar base", [&] { l_eliminar_elementos(nullptr, l); return true; }, "(lista_base) != NULL"},
        {"eliminar resta", [&] { l_eliminar_elementos(l, nullptr); return true; }, "(lista_resta) != NULL"},
        {"anade", [&] { l_anade_lista(nullptr, l); return true; }, "(lista) != NULL"},
        {"anade subl", [&] { l_anade_lista(l, nullptr); return true; }, "(subl) != NULL"},
        {"unir", [&] { l_unir_listas(l, nullptr); return true; }, "(subl) != NULL"},
        {"unir nula", [&] { l_unir_listas(l, &nula); return true; }, "(*subl) != NULL"},
        {"unir sin lista", [&] { l_unir_listas(nullptr, &nula); return true; }, "(lista) != NULL"},
        {"condensar", [&] { l_condensar_listas(nullptr, &nula); return true; }, "(l) != NULL"},
        {"condensar direccion", [&] { l_condensar_listas(l, nullptr); return true; }, "(aanadir) != NULL"},
        {"condensar nula", [&] { l_condensar_listas(l, &nula); return true; }, "(*aanadir) != NULL"},
        {"interseccion 1", [&] { return l_interseccion_listas(nullptr, l) == nullptr; }, "(lista1) != NULL"},
        {"interseccion 2", [&] { return l_interseccion_listas(l, nullptr) == nullptr; }, "(lista2) != NULL"},
        {"copia", [] { return l_copia_lista(nullptr) == nullptr; }, "(lista) != NULL"},
        {"copia datos", [&] { return l_copia_lista_datosConTipo(l, nullptr, TIPO) == nullptr; },
         "(copia_dato) != NULL"},
        {"invertir", [] { return l_invertir(nullptr) == nullptr; }, "(lista) != NULL"},
        {"ordenar", [&] { return l_ordenar_listaConTipo(nullptr, l, TIPO) == nullptr; }, "(mayor_igual) != NULL"},
        {"ordenar sin lista", [] { return l_ordenar_listaConTipo(mayor_igual_valor, nullptr, TIPO) == nullptr; },
         "(lista) != NULL"},
        {"recorre", [&] { l_recorre_dirConTipo(nullptr, l, TIPO); return true; }, "(tratamiento) != NULL"},
        {"recorre inv", [&] { l_recorre_invConTipo(nullptr, l, TIPO); return true; }, "(tratamiento) != NULL"},
        {"recorre sin lista", [] { l_recorre_dirConTipo(trata, nullptr, TIPO); return true; }, "(lista) != NULL"},
        {"array a lista", [] { return l_array_a_listaConTipo(nullptr, TIPO) == nullptr; }, "(array) != NULL"},
        {"lista a array", [] { return l_lista_a_arrayConTipo(nullptr) == nullptr; }, "(lista) != NULL"},
        {"escribir sin lista", [&] { fescr_listaConTipo(escribe_indice, nullptr, f, TIPO); return std::ftell(f) == 0; },
         "(lista) != NULL"},
        {"escribir sin fichero", [&] { fescr_listaConTipo(escribe_indice, l, nullptr, TIPO); return true; },
         "(fichero) != NULL"},
        {"grabar sin lista", [] { nousar_grabar_lista_ravosave(nullptr, nullptr, graba_punto, TIPO); return true; },
         "(lista) != NULL"},
        {"grabar sin contexto", [&] { nousar_grabar_lista_ravosave(l, nullptr, graba_punto, TIPO); return true; },
         "(contexto) != NULL"},
        {"leer sin contexto", [] { return nousar_lee_lista(nullptr, lee_punto, TIPO) == nullptr; },
         "(contexto) != NULL"},
        {"leer extra sin contexto",
         [] { return nousar_lee_lista_con_dato_extra(nullptr, lee_punto_desplazado, TIPO, nullptr) == nullptr; },
         "(contexto) != NULL"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The case that destroys a node expects an empty log, so nothing may remain from an
        // earlier one.
        g_destruidos.clear();
        CapturaInformes captura;
        EXPECT_TRUE(c.op());
        EXPECT_EQ(captura.cuenta(c.informe), 1u) << captura.resumen();
        EXPECT_EQ(captura.cuenta(), 1u) << captura.resumen();
        // The cases share l, so it is checked after each; otherwise damage done by one would only
        // show up in a later one.
        EXPECT_TRUE(bien_enlazada(l));
        EXPECT_EQ(contenido(l), els({1, 2}));
    }
    // Readers given a missing reader read nothing.
    ravosave_t* r = ravosave_registra_bin(f);
    CapturaInformes captura;
    EXPECT_EQ(nousar_lee_lista(r, nullptr, TIPO), nullptr);
    EXPECT_EQ(nousar_lee_lista_con_dato_extra(r, nullptr, TIPO, nullptr), nullptr);
    EXPECT_EQ(captura.cuenta("(lee_datos) != NULL"), 2u);
    ravosave_libera(&r);
    std::fclose(f);
    l_borra_lista(&l);
}

}  // namespace
