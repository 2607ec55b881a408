// The component library's layered layout, whole-number editor, selection box,
// calendars, item-selection receptors and component-owned data, by example.
#include <gtest/gtest.h>

#include <climits>
#include <ctime>
#include <string>
#include <vector>

#include "captura.h"
#include "ravomem.h"
#include "widgetry.h"

namespace {

// Records the events a receptor sees: its mark, in order.
void apunta(evento_t* evento, void* dato)
{
    // The block must be read as marca wrote it: item 0 is the pointer to the list, item 1 the
    // 32-bit mark.
    auto* b = static_cast<bloque_parametros*>(dato);
    auto* vistos = static_cast<std::vector<u32>*>(ravospy_parametro_puntero(b, 0));
    EXPECT_NE(evento_getComp(evento), nullptr);
    vistos->push_back(ravospy_parametro_ulong(b, 1));
}

bloque_parametros* marca(std::vector<u32>* vistos, u32 m)
{
    // The arguments are the number of items and then a size and a value for each, so 8 goes with
    // the pointer and 4 with the mark. The list is only pointed to and must outlive the
    // component's events.
    return ravospy_parametro(2, 8, vistos, 4, m);
}

TEST(EditULong, LimitesVariableYEventosDeSuTipo)
{
    CapturaInformes captura;
    u32 valor = 5;
    std::vector<u32> vistos;
    comp_t* c = nousar_editulon_crea_u("n", &valor, 2, 9, 1, 145, u"Días", 5);
    // The last argument is the kind of event the receptor listens for. The one of kind 12 is
    // attached between the two of kind 0, to show that it is passed over without disturbing their
    // order.
    comp_anadeReceptorComp(c, rcpcomp_creaConDato(apunta, marca(&vistos, 100), 0));
    comp_anadeReceptorComp(c, rcpcomp_creaConDato(apunta, marca(&vistos, 112), 12));
    comp_anadeReceptorComp(c, rcpcomp_creaConDato(apunta, marca(&vistos, 101), 0));
    editulon_t* e = editulon_getEditULong(c);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(editulon_getNumero(e), 5u);

    struct Caso {
        u32 numero;
        bool tomado;
        u32 valor;
    };
    // Both limits, 2 and 9, are accepted. The refused 1, 10 and 0 leave the variable at the last
    // accepted value, 9, until 4 replaces it.
    const Caso casos[] = {{2, true, 2}, {9, true, 9}, {1, false, 9}, {10, false, 9}, {0, false, 9}, {4, true, 4}};
    size_t eventos = 0;
    for (const Caso& k : casos) {
        EXPECT_EQ(editulon_introduce(e, k.numero), k.tomado ? CIERTO : FALSO) << k.numero;
        EXPECT_EQ(valor, k.valor);
        // Two kind-0 receptors run per accepted value, so the expected total goes 2, 4, then stays
        // at 4 through the refusals, and ends at 6.
        eventos += k.tomado ? 2 : 0;
        EXPECT_EQ(vistos.size(), eventos) << "only the kind-0 receptors run, once per accepted value";
    }
    // The marks arrive in the order the receptors were attached, and 112 is not among them.
    EXPECT_EQ(vistos[0], 100u);
    EXPECT_EQ(vistos[1], 101u);
    EXPECT_EQ(std::u16string(editulon_getEtiqueta_u(e)), u"Días");
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
    comp_destruye(&c);
}

TEST(EditULong, SinVariableYOtroTipo)
{
    CapturaInformes captura;
    // The missing variable is reported, but the editor is still made and works on a value of its
    // own that starts at 0.
    comp_t* c = nousar_editulon_crea_u("n", nullptr, 0, 3, 1, 145, u"", 5);
    EXPECT_EQ(captura.cuenta("(variable) != NULL"), 1u) << captura.resumen();
    editulon_t* e = editulon_getEditULong(c);
    EXPECT_EQ(editulon_getNumero(e), 0u);
    EXPECT_EQ(editulon_introduce(e, 3), CIERTO);
    EXPECT_EQ(editulon_getNumero(e), 3u);
    comp_t* texto = sttext_crea("t", 0);
    // Drops the earlier report, so that what is counted below comes from the three mismatched
    // look-ups alone.
    captura.limpia();
    EXPECT_EQ(editulon_getEditULong(texto), nullptr);
    EXPECT_EQ(cajasel_getCajaSeleccion(texto), nullptr);
    // Here the number editor itself is asked for as a calendar; a component of another type gives
    // a report and a null, not a wrong cast.
    EXPECT_EQ(calendar_get_calendar(c), nullptr);
    EXPECT_EQ(captura.cuenta("comp_tipo(comp) == COMP_EDIT_ULONG"), 1u) << captura.resumen();
    EXPECT_EQ(captura.cuenta("comp_tipo(comp) == COMP_CAJA_SELECCION"), 1u);
    EXPECT_EQ(captura.cuenta("comp_tipo(comp) == COMP_CALENDARIO"), 1u);
    comp_destruye(&texto);
    comp_destruye(&c);
}

TEST(CajaSeleccion, OpcionesNoCorrelativasYSeleccion)
{
    CapturaInformes captura;
    // The variable already holds 30 before any option exists, and that value shows as the
    // selection once the options are in.
    u32 valor = 30;
    std::vector<u32> vistos;
    comp_t* c = nousar_cajasel_creaULongNoCorrelativo("caja", &valor);
    cajasel_t* k = cajasel_getCajaSeleccion(c);
    cajasel_anadeNoCorrelativo_u(k, 30, u"treinta");
    cajasel_anadeNoCorrelativo_u(k, 7, u"siete");
    // The value 30 is taken, so this option is reported and dropped: two options remain and the
    // first keeps its label.
    cajasel_anadeNoCorrelativo_u(k, 30, u"otra vez");
    EXPECT_EQ(captura.cuenta("!cajasel_existe_valor(caja, valor)"), 1u) << captura.resumen();
    ASSERT_EQ(cajasel_numOpciones(k), 2u);
    EXPECT_EQ(cajasel_getValorOpcion(k, 1), 7u);
    EXPECT_EQ(std::u16string(cajasel_getEtiquetaOpcion_u(k, 0)), u"treinta");
    captura.limpia();
    // Two options have indexes 0 and 1, so 2 is the first one outside; the value falls back to 0
    // and the label to an empty text, with a report each.
    EXPECT_EQ(cajasel_getValorOpcion(k, 2), 0u);
    EXPECT_EQ(std::u16string(cajasel_getEtiquetaOpcion_u(k, 2)), u"");
    EXPECT_EQ(captura.cuenta("i < cajasel_numOpciones(caja)"), 2u) << captura.resumen();
    captura.limpia();

    comp_anadeReceptorSeleccion(c, rcpitsel_creaConDato(apunta, marca(&vistos, 0), 0));
    comp_anadeReceptorSeleccion(c, rcpitsel_creaConDato(apunta, marca(&vistos, 5), 5));
    EXPECT_EQ(cajasel_getValorSeleccionadoNoCorrelativo(k), 30u);
    EXPECT_EQ(cajasel_selecciona(k, 7), CIERTO);
    EXPECT_EQ(valor, 7u);
    EXPECT_EQ(cajasel_getValorSeleccionadoNoCorrelativo(k), 7u);
    // A value that is not among the options is refused: the variable stays at 7 and no receptor
    // runs.
    EXPECT_EQ(cajasel_selecciona(k, 8), FALSO);
    EXPECT_EQ(valor, 7u);
    // One accepted selection ran the kind-0 receptor once; the one of kind 5 stayed silent.
    EXPECT_EQ(vistos, std::vector<u32>{0});

    // Only item-selection receptors are taken; another stays the caller's.
    receptor_t* accion = rcpaccion_creaConDato(apunta, marca(&vistos, 9));
    comp_anadeReceptorSeleccion(c, accion);
    EXPECT_EQ(captura.cuenta("receptor_es_de_seleccion"), 1u) << captura.resumen();
    // The refused receptor was not attached, so releasing it is still up to the caller and
    // succeeds.
    receptor_destruye(&accion);
    EXPECT_EQ(accion, nullptr);
    comp_destruye(&c);
}

TEST(Calendario, CamposQueEditaCadaModo)
{
    struct Caso {
        comp_t* (*crea)(const char*, struct tm**);
        // In struct tm terms, years count from 1900: 130 is 2030, and 99 is the starting 1999 left
        // untouched. An hour of 23 likewise means that the mode did not edit it.
        int anyo, hora;  // expected after the user picks 2/3/2030 at 04:05:06
    };
    const Caso casos[] = {
        {nousar_calendar_crea_fecha, 130, 23},
        {nousar_calendar_crea_fecha_sin_anyo, 99, 23},
        {nousar_calendar_crea_fecha_y_hora, 130, 4},
    };
    CapturaInformes captura;
    for (const Caso& k : casos) {
        // Starts at 31/12/1999, 23 h, so that each checked field differs from the value entered
        // and an unedited one can be told apart.
        struct tm t {};
        t.tm_mday = 31;
        t.tm_mon = 11;
        t.tm_year = 99;
        t.tm_hour = 23;
        struct tm* soporte = &t;
        std::vector<u32> vistos;
        comp_t* c = k.crea("cal", &soporte);
        comp_anadeReceptorComp(c, rcpcomp_creaConDato(apunta, marca(&vistos, 1), 0));
        calendar_t* cal = calendar_get_calendar(c);
        // The component edits the caller's structure in place, so t itself changes below and must
        // outlive the component.
        EXPECT_EQ(calendar_get_fecha(cal), &t);
        calendar_introduce(cal, 2, 3, 2030, 4, 5, 6);
        EXPECT_EQ(t.tm_mday, 2);
        // The month is entered as 1 to 12 but stored from 0, so March goes in as 3 and is kept as
        // 2.
        EXPECT_EQ(t.tm_mon, 2);
        EXPECT_EQ(t.tm_year, k.anyo);
        EXPECT_EQ(t.tm_hour, k.hora);
        EXPECT_EQ(vistos.size(), 1u);
        comp_destruye(&c);  // the caller's struct tm is not the component's
    }
    EXPECT_TRUE(captura.vacia()) << captura.resumen();
}

TEST(Calendario, SoporteNuloYValoresExtremos)
{
    CapturaInformes captura;
    struct tm* nulo = nullptr;
    // Two ways to have no date, a null address and the address of a null pointer, each with its
    // own condition. Both calendars then hold a structure of their own, set to 1 January 2000.
    comp_t* a = nousar_calendar_crea_fecha("a", nullptr);
    comp_t* b = nousar_calendar_crea_fecha_y_hora("b", &nulo);
    EXPECT_EQ(captura.cuenta("(fecha) != NULL"), 1u) << captura.resumen();
    EXPECT_EQ(captura.cuenta("(*fecha) != NULL"), 1u);
    for (comp_t* c : {a, b}) {
        struct tm* t = calendar_get_fecha(calendar_get_calendar(c));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->tm_mday, 1);
        EXPECT_EQ(t->tm_mon, 0);
        EXPECT_EQ(t->tm_year, 100);
        // A driver may hand any number: held, never overflowing.
        calendar_introduce(calendar_get_calendar(c), 1, INT_MIN, INT_MIN, 0, 0, 0);
        // Storing a month takes away 1 and storing a year takes away 1900, which would overflow an
        // int from INT_MIN; the results stop at INT_MIN instead.
        EXPECT_EQ(t->tm_mon, INT_MIN);
        EXPECT_EQ(t->tm_year, INT_MIN);
    }
    comp_destruye(&a);
    comp_destruye(&b);
}

TEST(Capas, SoloMuestraUnaCapaExistente)
{
    CapturaInformes captura;
    panel_t* capas = panel_creaConDisposicion("capas", dispcapa_creaDisposicionEnCapasAceptandoSoloCapaVisible());
    EXPECT_EQ(panel_tipoDisposicion(capas), DISPOSICION_EN_CAPAS);
    panel_anade(capas, sttext_crea("0", 0));
    panel_anade(capas, sttext_crea("1", 0));
    EXPECT_EQ(dispcapa_capaVisible(capas), 0u);
    dispcapa_muestraCapa(capas, 1);
    EXPECT_EQ(dispcapa_capaVisible(capas), 1u);
    // With two layers the valid indexes are 0 and 1. The refused 2 leaves layer 1 showing.
    dispcapa_muestraCapa(capas, 2);
    EXPECT_EQ(captura.cuenta("capa < panel_numComponentes(panel)"), 1u) << captura.resumen();
    EXPECT_EQ(dispcapa_capaVisible(capas), 1u);

    panel_t* caja = panel_creaConDisposicion("caja", dispcaja_creaCajaVertical());
    panel_anade(caja, sttext_crea("0", 0));
    // Index 0 does exist in this panel; it is refused because a vertical box has no layers to
    // choose from.
    dispcapa_muestraCapa(caja, 0);
    EXPECT_EQ(captura.cuenta("panel_tipoDisposicion(panel) == DISPOSICION_EN_CAPAS"), 1u) << captura.resumen();
    EXPECT_EQ(dispcapa_capaVisible(caja), 0u);
    panel_destruye(&caja);
    panel_destruye(&capas);
}

// Receives the address of the data pointer, as a destroyer must in order to clear it. Nothing is
// freed: the data is a counter on the test's stack, and adding one to it records the call.
void cuenta_destruccion(void** dato)
{
    ++**reinterpret_cast<int**>(dato);
    *dato = nullptr;
}

TEST(DatoDelComponente, SeDestruyeConElYNuncaSePierde)
{
    CapturaInformes captura;
    int destruidos = 0;
    comp_t* c = sttext_crea("t", 0);
    // Hands the data over together with the call that will destroy it. The type text doubles as
    // the key, so asking with another text finds nothing.
    comp_destruyeDato(c, "int *", &destruidos, cuenta_destruccion);
    EXPECT_EQ(comp_getDato(c, "int *"), &destruidos);
    EXPECT_EQ(comp_getDato(c, "otro"), nullptr);
    EXPECT_EQ(destruidos, 0);
    comp_destruye(&c);
    EXPECT_EQ(destruidos, 1);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();

    // Handed to nobody: reported and destroyed at once.
    comp_destruyeDato(nullptr, "int *", &destruidos, cuenta_destruccion);
    EXPECT_EQ(destruidos, 2);
    EXPECT_EQ(captura.cuenta("(comp) != NULL"), 1u) << captura.resumen();
    c = sttext_crea("t", 0);
    // Data without a type could not be looked up, so it is destroyed at once, as with a null
    // component.
    comp_destruyeDato(c, nullptr, &destruidos, cuenta_destruccion);
    EXPECT_EQ(destruidos, 3);
    EXPECT_EQ(captura.cuenta("(tipo) != NULL"), 1u) << captura.resumen();
    // Without a destroyer the data is neither stored nor destroyed, so the count stays at 3 even
    // after the component goes.
    comp_destruyeDato(c, "int *", &destruidos, nullptr);
    EXPECT_EQ(captura.cuenta("(destruye) != NULL"), 1u) << captura.resumen();
    EXPECT_EQ(comp_getDato(c, "int *"), nullptr);
    comp_destruye(&c);
    EXPECT_EQ(destruidos, 3);
}

}  // namespace
