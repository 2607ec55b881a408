/*
 * Checks that notices go through one replaceable sink, along with their kind, parent and text. The
 * first test installs a sink that copies each notice into a vector, sends valid and NULL texts,
 * then puts the former sink back before it looks at the vector. The second uses the default sink
 * and compares what it writes on standard error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "captura.h"
#include "widgetry.h"

namespace {

struct Visto {
    dlgavis_tipo_t tipo;
    dialogo_t* padre;
    std::string texto;
    std::u16string texto_u;
};

void guarda(const dlgavis_notificacion_t* n, void* dato)
{
    // The texts are copied during the call, and a NULL one becomes an empty string, since a
    // std::string cannot be built from NULL.
    static_cast<std::vector<Visto>*>(dato)->push_back(
        {n->tipo, n->padre, n->texto != nullptr ? n->texto : "", n->texto_u != nullptr ? n->texto_u : u""});
}

TEST(Avisos, EachNoticeReachesTheSinkWithItsKindParentAndText)
{
    std::vector<Visto> vistos;
    dlgavis_sumidero_t anterior = nullptr;
    void* dato_anterior = nullptr;
    dlgavis_pon_sumidero(guarda, &vistos, &anterior, &dato_anterior);
    // A made-up address that is passed along and compared.
    auto* padre = reinterpret_cast<dialogo_t*>(0x10);
    dlgavis_aviso(padre, "Atenci\xF3n");
    dlgavis_aviso_u(nullptr, u"Aviso");
    dlgavis_fallo_u(padre, u"Fallo");
    {
        CapturaInformes captura;
        dlgavis_aviso(padre, nullptr);
        dlgavis_aviso_u(padre, nullptr);
        dlgavis_fallo_u(padre, nullptr);
        EXPECT_EQ(captura.cuenta("(texto) != NULL"), 3u);
    }
    dlgavis_pon_sumidero(anterior, dato_anterior, nullptr, nullptr);
    ASSERT_EQ(vistos.size(), 3u) << "a NULL text shows nothing";
    EXPECT_EQ(vistos[0].tipo, DLGAVIS_AVISO);
    EXPECT_EQ(vistos[0].padre, padre);
    EXPECT_EQ(vistos[0].texto, "Atenci\xF3n");
    EXPECT_EQ(vistos[1].tipo, DLGAVIS_AVISO_U);
    EXPECT_EQ(vistos[1].padre, nullptr);
    EXPECT_EQ(vistos[1].texto_u, u"Aviso");
    EXPECT_EQ(vistos[2].tipo, DLGAVIS_FALLO_U);
    EXPECT_EQ(vistos[2].texto_u, u"Fallo");
}

TEST(Avisos, TheDefaultSinkWritesOneUtf8LineOnStandardError)
{
    testing::internal::CaptureStderr();
    dlgavis_aviso(nullptr, "Atenci\xF3n");
    dlgavis_fallo_u(nullptr, u"Error \u20AC");
    // The 8-bit F3 and the UTF-16 20AC both come out as UTF-8, as C3 B3 and E2 82 AC.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "aviso: Atenci\xC3\xB3n\nfallo: Error \xE2\x82\xAC\n");
}

}  // namespace
