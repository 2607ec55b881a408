// The headless component tree: building panels, ownership of what is handed
// over, look-ups, number editors bound to caller variables, and action receptors.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "captura.h"
#include "ravomem.h"
#include "widgetry.h"

namespace {

// Records each action: the component it came from and the first value of its block.
struct Registro {
    // Both lists grow together in registra, so the same index in each describes one action.
    std::vector<comp_t*> origenes;
    std::vector<u64> valores;
};

void registra(evento_t* evento, void* dato)
{
    // Reads the block in the layout that receptor gives it: the Registro pointer first, then a
    // 64-bit value.
    auto* bloque = static_cast<bloque_parametros*>(dato);
    auto* r = static_cast<Registro*>(ravospy_parametro_puntero(bloque, 0));
    r->origenes.push_back(evento_getComp(evento));
    r->valores.push_back(ravospy_parametro_u64(bloque, 1));
}

receptor_t* receptor(Registro* r, u64 valor)
{
    // Two items, each preceded by its size in bytes. The casts keep the type of each argument in
    // step with the size stated for it. The Registro is only pointed to, so it must still exist
    // when an action is launched.
    return rcpaccion_creaConDato(registra, ravospy_parametro(2, static_cast<u32>(8), static_cast<void*>(r),
                                                             static_cast<u32>(8), valor));
}

TEST(Componentes, PanelsKeepTheirChildrenInLayoutOrderAndAreSearchedDepthFirst)
{
    // Builds a root holding a row, an editor named valor and another named otro. The row has its
    // own editor named valor, so the look-up by name has two candidates.
    panel_t* raiz = panel_creaConDisposicion("raiz", dispcaja_creaCajaVertical());
    panel_t* fila = panel_creaConDisposicion("fila", dispcaja_creaCajaHorizontal());
    double a = 1.0, b = 2.0;
    panel_anade(fila, sttext_crea("Ancho", 0));
    panel_anade(fila, nousar_editdoub_crea("valor", &a, 0.0, 10.0, 0.1, 145, "Ancho", 8));
    // Adding the row makes the root its owner; fila remains usable as a plain view until the root
    // is destroyed.
    panel_anadePanel(raiz, fila);
    panel_anade(raiz, nousar_editdoub_crea("valor", &b, 0.0, 10.0, 0.1, 145, "Alto", 8));
    panel_anade(raiz, nousar_editdoub_crea("otro", &b, 0.0, 10.0, 0.1, 145, "Otro", 8));

    EXPECT_EQ(panel_tipoDisposicion(raiz), DISPOSICION_CAJA_VERTICAL);
    EXPECT_EQ(panel_tipoDisposicion(fila), DISPOSICION_CAJA_HORIZONTAL);
    ASSERT_EQ(panel_numComponentes(raiz), 3u);
    // A panel is listed as a component, and the two conversions lead back and forth between the
    // same pair of pointers.
    EXPECT_EQ(panel_getComponente(raiz, 0), panel_comoComp(fila));
    EXPECT_EQ(comp_tipo(panel_getComponente(raiz, 0)), COMP_PANEL);
    EXPECT_EQ(comp_comoPanel(panel_getComponente(raiz, 0)), fila);
    EXPECT_EQ(comp_comoPanel(panel_getComponente(raiz, 1)), nullptr);
    EXPECT_STREQ(comp_getNombre(panel_comoComp(fila)), "fila");
    EXPECT_STREQ(comp_getTexto(panel_comoComp(fila)), "");
    // A static text has no name: the string it is made with is its text, so it cannot be found by
    // name.
    EXPECT_STREQ(comp_getNombre(panel_getComponente(fila, 0)), "");
    EXPECT_STREQ(comp_getTexto(panel_getComponente(fila, 0)), "Ancho");

    // The first "valor" in layout order is the one inside the sub-panel.
    comp_t* hallado = panel_buscaComponente(raiz, "valor");
    ASSERT_NE(hallado, nullptr);
    // The row is child 0 of the root and is searched to the bottom before child 1, so the inner
    // editor wins over the root's own.
    EXPECT_EQ(hallado, panel_getComponente(fila, 1));
    EXPECT_EQ(panel_buscaComponente(raiz, "fila"), panel_comoComp(fila));
    EXPECT_EQ(panel_buscaComponente(raiz, "otro"), panel_getComponente(raiz, 2));
    EXPECT_EQ(panel_buscaComponente(raiz, "nada"), nullptr);
    EXPECT_EQ(panel_buscaComponente(raiz, "raiz"), nullptr) << "children only";

    // The sub-panel belongs to the tree: it is not destroyed on its own.
    {
        CapturaInformes captura;
        panel_t* f = fila;
        panel_destruye(&f);
        // A refused destruction leaves the caller's pointer as it was; a successful one clears it,
        // as the root shows below.
        EXPECT_EQ(f, fila);
        EXPECT_EQ(captura.cuenta("panel->padre == NULL"), 1u);
    }
    // Takes the row and the editors with it, after which fila no longer points to anything usable.
    panel_destruye(&raiz);
    EXPECT_EQ(raiz, nullptr);
    panel_destruye(&raiz);  // already cleared: nothing
}

TEST(Componentes, WhatCannotBeTakenIsReportedAndNeverLeaksNorIsTakenTwice)
{
    CapturaInformes captura;
    // Handed to no panel: destroyed there, with its receptor.
    Registro r;
    comp_t* suelto = sttext_crea("x", 0);
    comp_anadeReceptorAccion(suelto, receptor(&r, 1));
    panel_anade(nullptr, suelto);
    EXPECT_EQ(captura.cuenta("(panel) != NULL"), 1u);
    comp_anadeReceptorAccion(nullptr, receptor(&r, 2));
    EXPECT_EQ(captura.cuenta("(comp) != NULL"), 1u);
    // The new panel is kept in no variable, so the caller has no way to release it after the
    // refusal.
    panel_anadePanel(nullptr, panel_creaConDisposicion("p", dispcaja_creaCajaHorizontal()));
    EXPECT_EQ(captura.cuenta("(panel) != NULL"), 2u);
    captura.limpia();

    panel_t* a = panel_creaConDisposicion("a", dispcaja_creaCajaHorizontal());
    panel_t* b = panel_creaConDisposicion("b", dispcaja_creaCajaHorizontal());
    comp_t* texto = sttext_crea("t", 0);
    panel_anade(a, texto);
    // A component has one parent at most. It stays in a, and b remains empty.
    panel_anade(b, texto);  // already in a
    EXPECT_EQ(captura.cuenta("comp->padre == NULL"), 1u);
    EXPECT_EQ(panel_numComponentes(b), 0u);
    comp_t* t = texto;
    // A copy of the pointer is passed so that texto remains at hand for the checks below. The
    // refusal fails the same condition as the second adding, hence the count of 2.
    comp_destruye(&t);  // owned by a
    EXPECT_EQ(t, texto);
    EXPECT_EQ(captura.cuenta("comp->padre == NULL"), 2u);

    // A panel counts as its own ancestor, so this is refused by the same check that stops the
    // cycle two lines below.
    panel_anadePanel(a, a);
    panel_anadePanel(a, b);
    panel_anadePanel(b, a);  // b is inside a: a cannot go into b
    EXPECT_EQ(captura.cuenta("!es_antecesor(hijo, panel)"), 2u);
    // The two children are the text and b: only the middle one of the three calls succeeded.
    EXPECT_EQ(panel_numComponentes(a), 2u);
    EXPECT_EQ(panel_numComponentes(b), 0u);

    receptor_t* rec = receptor(&r, 3);
    comp_anadeReceptorAccion(texto, rec);
    // The same receptor cannot be attached twice; a second place in the list would also mean a
    // second release.
    comp_anadeReceptorAccion(texto, rec);
    EXPECT_EQ(captura.cuenta("!receptor->enganchado"), 1u);
    // Attached receptors are refused here too, so rec keeps its value and still runs in the action
    // launched next.
    receptor_destruye(&rec);  // owned by the component
    EXPECT_EQ(captura.cuenta("!receptor->enganchado"), 2u);
    comp_lanzaAccion(texto);
    EXPECT_EQ(r.valores, std::vector<u64>{3}) << "attached once, runs once";

    EXPECT_EQ(panel_getComponente(a, 2), nullptr);
    EXPECT_EQ(captura.cuenta("i < panel_numComponentes(panel)"), 1u);
    // Ends the text, its receptor and the sub-panel b along with a.
    panel_destruye(&a);

    // Never handed over: freed by their own calls.
    receptor_t* solo = receptor(&r, 4);
    receptor_destruye(&solo);
    EXPECT_EQ(solo, nullptr);
    disposicion_t* d = dispcaja_creaCajaHorizontal();
    disposicion_destruye(&d);
    EXPECT_EQ(d, nullptr);
    comp_t* c = sttext_crea("c", 0);
    comp_destruye(&c);
    EXPECT_EQ(c, nullptr);
    panel_t* p = panel_creaConDisposicion("p", dispcaja_creaCajaHorizontal());
    comp_t* vista = panel_comoComp(p);
    comp_destruye(&vista);  // a panel's whole tree through its component view
    EXPECT_EQ(vista, nullptr);
}

TEST(Componentes, NullArgumentsGetNeutralResults)
{
    CapturaInformes captura;
    // Both nulls are reported, but a usable panel comes back, with an empty name and a horizontal
    // box as its layout.
    panel_t* p = panel_creaConDisposicion(nullptr, nullptr);
    EXPECT_EQ(captura.cuenta("(nombre) != NULL"), 1u);
    EXPECT_EQ(captura.cuenta("(disposicion) != NULL"), 1u);
    EXPECT_STREQ(comp_getNombre(panel_comoComp(p)), "");
    EXPECT_EQ(panel_tipoDisposicion(p), DISPOSICION_CAJA_HORIZONTAL);
    // Neither null child is added. The reports these calls may leave are dropped by the clearing
    // below, so the later counts do not include them.
    panel_anade(p, nullptr);
    panel_anadePanel(p, nullptr);
    EXPECT_EQ(panel_numComponentes(p), 0u);
    panel_destruye(&p);
    captura.limpia();

    EXPECT_EQ(panel_numComponentes(nullptr), 0u);
    EXPECT_EQ(panel_getComponente(nullptr, 0), nullptr);
    EXPECT_EQ(panel_buscaComponente(nullptr, "x"), nullptr);
    EXPECT_EQ(panel_comoComp(nullptr), nullptr);
    EXPECT_STREQ(comp_getNombre(nullptr), "");
    EXPECT_STREQ(comp_getTexto(nullptr), "");
    EXPECT_EQ(editdoub_getEditDouble(nullptr), nullptr);
    EXPECT_EQ(editdoub_getNumero(nullptr), 0.0);
    EXPECT_EQ(editdoub_introduce(nullptr, 1.0), FALSO);
    editdoub_setNumero(nullptr, 1.0);
    comp_lanzaAccion(nullptr);
    EXPECT_EQ(evento_getComp(nullptr), nullptr);
    // The totals follow from the calls above: four on a null panel, four on a null component (two
    // texts, the editor look-up and the action), three on a null editor and one on a null event.
    EXPECT_EQ(captura.cuenta("(panel) != NULL"), 4u);
    EXPECT_EQ(captura.cuenta("(comp) != NULL"), 4u);
    EXPECT_EQ(captura.cuenta("(editor) != NULL"), 3u);
    EXPECT_EQ(captura.cuenta("(evento) != NULL"), 1u);
    captura.limpia();

    // A receptor without a callback frees the block it was given.
    EXPECT_EQ(rcpaccion_creaConDato(nullptr, ravospy_parametro(1, static_cast<u32>(8), static_cast<u64>(5))),
              nullptr);
    EXPECT_EQ(captura.cuenta("(fnc) != NULL"), 1u);
    comp_t* texto = sttext_crea(nullptr, 0);
    EXPECT_STREQ(comp_getTexto(texto), "");
    // A valid component of another type is refused like a null one, but with a condition that
    // names the expected type.
    EXPECT_EQ(editdoub_getEditDouble(texto), nullptr);
    EXPECT_EQ(captura.cuenta("comp_tipo(comp) == COMP_EDIT_DOUBLE"), 1u);
    comp_destruye(&texto);
}

TEST(Componentes, NumberEditorKeepsTheCallersVariableAndChecksWhatTheUserEnters)
{
    double variable = 4.0;
    comp_t* c = nousar_editdoub_crea("n", &variable, -1.0, 5.0, 0.5, 145, "N", 6);
    editdoub_t* e = editdoub_getEditDouble(c);
    // The editor is bound to the caller's variable, which must outlive it; each accepted value is
    // written there too.
    EXPECT_EQ(editdoub_getNumero(e), 4.0) << "reads the variable when made";
    Registro r;
    comp_anadeReceptorAccion(c, receptor(&r, 10));
    comp_anadeReceptorAccion(c, receptor(&r, 20));

    struct Caso {
        double entrada;
        bool_t aceptada;
    };
    // The limits -1 and 5 are themselves accepted. NaN is listed because each ordered comparison
    // with it is false, so a test for being below the minimum or above the maximum would let it
    // through.
    const Caso casos[] = {{-1.0, CIERTO}, {5.0, CIERTO}, {2.25, CIERTO}, {5.0001, FALSO},
                          {-1.5, FALSO},  {INFINITY, FALSO}, {NAN, FALSO}};
    double esperado = variable;
    size_t acciones = 0;
    for (const Caso& k : casos) {
        EXPECT_EQ(editdoub_introduce(e, k.entrada), k.aceptada) << k.entrada;
        if (k.aceptada) {
            esperado = k.entrada;
            // Both receptors run for each accepted value, so the count reaches 6 after the first
            // three cases and must stay there through the four refusals.
            acciones += 2;
        }
        EXPECT_EQ(variable, esperado) << k.entrada;
        EXPECT_EQ(editdoub_getNumero(e), esperado) << k.entrada;
        EXPECT_EQ(r.valores.size(), acciones) << k.entrada;
    }
    // Receptors run in the order attached, each event naming the editor.
    ASSERT_GE(r.valores.size(), 2u);
    // The first accepted entry left 10 and then 20, the order in which the two receptors were
    // attached.
    EXPECT_EQ(r.valores[0], 10u);
    EXPECT_EQ(r.valores[1], 20u);
    for (comp_t* o : r.origenes)
        EXPECT_EQ(o, c);

    editdoub_setNumero(e, 99.0);  // the program may set what the user may not
    EXPECT_EQ(variable, 99.0);
    // Setting from the program skips the limits and launches no action, so the count is still 6.
    EXPECT_EQ(r.valores.size(), acciones);
    comp_destruye(&c);
}

TEST(Componentes, EditorWithoutAVariableHoldsItsOwnValue)
{
    CapturaInformes captura;
    // With no variable to bind, the editor is still made: the null is reported, and the value
    // starts at 0 and lives inside the editor.
    comp_t* c = nousar_editdoub_crea("n", nullptr, 0.0, 1.0, 0.1, 145, "N", 6);
    EXPECT_EQ(captura.cuenta("(variable) != NULL"), 1u);
    editdoub_t* e = editdoub_getEditDouble(c);
    EXPECT_EQ(editdoub_getNumero(e), 0.0);
    // Entering works as for a bound editor, and the accepted value is read back from the editor
    // itself.
    EXPECT_EQ(editdoub_introduce(e, 0.5), CIERTO);
    EXPECT_EQ(editdoub_getNumero(e), 0.5);
    comp_destruye(&c);
}

}  // namespace
