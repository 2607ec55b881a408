// The drawing context: texts measured as a Windows context measures them,
// checked against the advances and cells read from the font files themselves;
// the metafile records that carry the measured text (face, height, widths),
// read back by hand and by an independent reader; and the saving of a
// metafile, which replaces a file by name without ever leaving half of one.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "../../platform/widgetry_fuentes_int.h"
#include "captura.h"
#include "directorio_prueba.h"
#include "fuentes_oraculo.h"
#include "lector_emf.h"
#include "registros_emf.h"
#include "widgetry.h"

namespace {

// A context with one font, closed and released at the end.
class ConFont {
public:
    ConFont(const char* nombre, u32 alto)
    {
        dg_ = dgrafwin_abreEnhMetaFile_con_rectangulo_cliping(-1000, -1000, 1000, 1000);
        font_ = datgraf_creaFont(dg_, nombre, alto);
    }
    // The font is released while the context is still there to be passed along. The null test
    // skips the closing when cierra has already done it.
    ~ConFont()
    {
        datgraf_destruyeFont(dg_, &font_);
        if (dg_ != nullptr) DeleteEnhMetaFile(dgrafwin_cierraEnhMetaFile(&dg_));
    }
    // Both results start at 1234, so a measure that left one unwritten could not pass for a zero.
    std::pair<u32, u32> mide(const std::u16string& t)
    {
        u32 w = 1234, h = 1234;
        datgraf_tamanyoTextoConFontW(dg_, font_, t.c_str(), &w, &h);
        return {w, h};
    }
    // Closes the recording: the metafile's bytes.
    std::vector<u8> cierra()
    {
        // Same order as in the destructor: font, recording, metafile. The bytes are copied out
        // before the handle is deleted, so the returned vector depends on neither.
        datgraf_destruyeFont(dg_, &font_);
        HENHMETAFILE mf = dgrafwin_cierraEnhMetaFile(&dg_);
        std::vector<u8> b = bytes(mf);
        DeleteEnhMetaFile(mf);
        return b;
    }
    datgraf_t* dg_ = nullptr;
    font_t* font_ = nullptr;
};

// The expected numbers come from the font file behind the accessor, the measured ones from asking
// the library for the face by name; both must mean the same font.
struct CasoMedida {
    const OraculoFuente& (*oraculo)();
    const char* cara;
    std::u16string texto;
    u32 alto;
};

TEST(ContextoMedidas, AnchosYAltoDeLaCara)
{
    // Without the font files there is nothing to compare with, so the test stops here with the
    // reader's own message.
    ASSERT_EQ(oraculo_times().error(), "");
    ASSERT_EQ(oraculo_opensymbol().error(), "");
    const CasoMedida casos[] = {
        {oraculo_times, "Times New Roman", u"i", 48},
        {oraculo_times, "Times New Roman", u"m", 48},
        {oraculo_times, "Times New Roman", u"iiiiiiii", 48},
        {oraculo_times, "Times New Roman", u"mmmmmmmm", 48},
        {oraculo_times, "Times New Roman", u"Ab 1,5 - x", 48},
        {oraculo_times, "Times New Roman", u"\u03B1\u03B2\u03C0", 48},  // Greek letters are in Times
        {oraculo_times, "Times New Roman", u"\uE122", 48},              // a character it lacks: its missing glyph
        {oraculo_times, "Times New Roman", u"x2", 29},
        {oraculo_times, "Times New Roman", u"Wq", 13},
        {oraculo_opensymbol, "OpenSymbol", u"\u2211\u221A\u2014", 48},
        {oraculo_opensymbol, "OpenSymbol", u"\uE122\uE087(", 48},
        {oraculo_opensymbol, "OpenSymbol", u"+", 17},
        {oraculo_times, "Times New Roman", u"", 48},
    };
    // The height must be the cell of the face whatever the text is; the empty text has no width
    // but still a full cell.
    for (const auto& c : casos) {
        ConFont f(c.cara, c.alto);
        auto [w, h] = f.mide(c.texto);
        EXPECT_EQ(w, c.oraculo().ancho(c.texto, c.alto)) << c.cara << " " << c.alto;
        EXPECT_EQ(h, c.oraculo().celda(c.alto)) << c.cara << " " << c.alto;
    }
    // Not the estimate: "i" and "m" differ, and the cell is not the em.
    ConFont f("Times New Roman", 48);
    // The estimate gives every character half the height, so "i" and "m" would both be 24 wide;
    // twice the "i" staying below the "m" rules that out.
    EXPECT_LT(f.mide(u"i").first * 2, f.mide(u"m").first);
    EXPECT_NE(f.mide(u"m").second, 48u);
}

TEST(ContextoMedidas, ParesSustitutosYSustitutosSueltos)
{
    ASSERT_EQ(oraculo_times().error(), "");
    const OraculoFuente& o = oraculo_times();
    ConFont f("Times New Roman", 48);
    // A character beyond the 16-bit range is one character of two units.
    EXPECT_EQ(f.mide(u"a\U0001D400").first, static_cast<u32>(o.avance(u'a', 48) + o.avance(0x1D400, 48)));
    // A lone half is a character the face lacks.
    const std::u16string suelto(1, static_cast<char16_t>(0xD800));
    EXPECT_EQ(f.mide(suelto).first, static_cast<u32>(o.avance(0, 48)));
    EXPECT_EQ(f.mide(u"x" + suelto).first, static_cast<u32>(o.avance(u'x', 48) + o.avance(0, 48)));
}

TEST(ContextoMedidas, SinCaraSeEstimaYSeAvisaUnaVez)
{
    CapturaInformes captura;
    // Each round opens and closes its own context, yet one warning is expected in all: the memory
    // of it outlives the context. The face name must therefore be one that no earlier test has
    // asked for.
    for (int i = 0; i < 2; ++i) {
        ConFont f("Tolvano Cara Que No Existe", 48);
        auto [w, h] = f.mide(u"imm");
        // The estimate: three characters of half the height, 3 * 24 = 72, with the height itself
        // as the cell.
        EXPECT_EQ(w, 3u * 24);
        EXPECT_EQ(h, 48u);
        EXPECT_EQ(f.mide(u"").first, 0u);
    }
    ASSERT_EQ(captura.cuenta(), 1u) << captura.resumen();
    EXPECT_EQ(captura.informes()[0].tipo, RVASSERT_AVISO);
    EXPECT_NE(captura.informes()[0].condicion.find("Tolvano Cara Que No Existe"), std::string::npos);
}

TEST(ContextoMedidas, LaEstimacionSePuedeImponer)
{
    ASSERT_EQ(oraculo_times().error(), "");
    // The switch affects every context, so it has to be put back before the test ends, or later
    // measures would be estimates too.
    widgetry_fnt::pon_medida_estimada(true);
    CapturaInformes captura;
    {
        // An odd height shows the rounding: half of 47 is 23.5 and each character counts 24, so
        // three give 72. The block closes this context before the switch goes back.
        ConFont f("Times New Roman", 47);
        EXPECT_EQ(f.mide(u"imm"), (std::pair<u32, u32>{3u * 24, 47u}));
    }
    widgetry_fnt::pon_medida_estimada(false);
    EXPECT_TRUE(captura.vacia()) << captura.resumen();  // forced, not missing: no warning
    // The same face and height as in the estimated case, to show that no estimate was kept for
    // them.
    ConFont f("Times New Roman", 47);
    EXPECT_EQ(f.mide(u"imm").first, oraculo_times().ancho(u"imm", 47));
}

TEST(ContextoMedidas, ArgumentosNulos)
{
    CapturaInformes captura;
    ConFont f("Times New Roman", 48);
    // Set to 9 so that the zeros below must have been written by the call that refused the null
    // font.
    u32 w = 9, h = 9;
    datgraf_tamanyoTextoConFontW(f.dg_, nullptr, u"x", &w, &h);
    EXPECT_EQ(w, 0u);
    EXPECT_EQ(h, 0u);
    datgraf_tamanyoTextoConFontW(f.dg_, f.font_, nullptr, &w, &h);
    datgraf_dibujaTextoConFontW(f.dg_, f.font_, 0, 0, nullptr);
    EXPECT_TRUE(captura.contiene("(font) != NULL"));
    // One report comes from measuring and one from drawing.
    EXPECT_EQ(captura.cuenta("(texto) != NULL"), 2u);
    EXPECT_EQ(datgraf_creaFont(f.dg_, nullptr, 10), nullptr);
    EXPECT_TRUE(captura.contiene("(nombre) != NULL"));
}

/* ---- The text records ---- */

struct TextoEscrito {
    // One drawn text as the file holds it: the font's height and average width, its face, the
    // position, the advance after each 16-bit unit and the box, whose elements 2 and 3 are its
    // right and bottom edges.
    i32 alto_font = 0, ancho_font = 0;
    std::u16string cara;
    i32 x = 0, y = 0;
    std::u16string texto;
    std::vector<i32> dx;
    i32 caja[4] = {0, 0, 0, 0};
};

// The texts drawn, each with the font selected for it.
std::vector<TextoEscrito> textos(const std::vector<u8>& b)
{
    // Replays the records in order: type 82 adds a font under its index, type 37 changes the
    // current font and type 84 yields a text. Order matters, as a text takes whichever font was
    // selected last before it.
    std::vector<TextoEscrito> v;
    std::vector<std::pair<u32, Registro>> fonts;
    Registro seleccionada{0, 0, 0};
    for (const auto& r : registros(b)) {
        if (r.tipo == 82) fonts.push_back({lee32(b, r.pos + 8), r});
        // The search does not stop at the first match, so when an index has been used again the
        // latest font under it wins. An index that belongs to no font in the list leaves the
        // current one as it was.
        if (r.tipo == 37)
            for (const auto& [ind, f] : fonts)
                if (ind == lee32(b, r.pos + 8)) seleccionada = f;
        if (r.tipo != 84) continue;
        TextoEscrito t;
        t.alto_font = static_cast<i32>(lee32(b, seleccionada.pos + 12));
        t.ancho_font = static_cast<i32>(lee32(b, seleccionada.pos + 16));
        t.cara = nombre_de_font(b, seleccionada);
        for (int i = 0; i < 4; ++i) t.caja[i] = static_cast<i32>(lee32(b, r.pos + 8 + 4 * i));
        t.x = static_cast<i32>(lee32(b, r.pos + 36));
        t.y = static_cast<i32>(lee32(b, r.pos + 40));
        // Both offsets count from the start of the record, not of the file, which is why r.pos is
        // added in the loop below.
        const u32 n = lee32(b, r.pos + 44), texto = lee32(b, r.pos + 48), dx = lee32(b, r.pos + 72);
        for (u32 i = 0; i < n; ++i) {
            // Characters take two bytes each, low byte first, while the advances take four.
            t.texto += static_cast<char16_t>(b[r.pos + texto + 2 * i] | (b[r.pos + texto + 2 * i + 1] << 8));
            t.dx.push_back(static_cast<i32>(lee32(b, r.pos + dx + 4 * i)));
        }
        v.push_back(t);
    }
    return v;
}

// The scale applied and what the font record must then hold.
struct CasoEscala {
    double sx, sy;
    i32 alto_font;  // LOGFONT height: the em, negative
    bool estirada;  // the average width given
};

TEST(ContextoRegistros, ElTextoLlevaCaraAltoYAnchosMedidos)
{
    ASSERT_EQ(oraculo_times().error(), "");
    const OraculoFuente& o = oraculo_times();
    const std::u16string texto = u"imWj";
    // The height follows the vertical scale: 48 * 0.6 = 28.8 gives -29, and 48 * 2.5 gives -120.
    // With equal scales the width stays 0; when they differ, the average width is written out,
    // scaled horizontally.
    const CasoEscala casos[] = {{1, 1, -48, false}, {0.6, 0.6, -29, false}, {3, 1, -48, true}, {1, 2.5, -120, true}};
    for (const auto& c : casos) {
        ConFont f("Times New Roman", 48);
        // Set before the scale, the offset is not multiplied by it: the text drawn at 0,0 must
        // land on 10,20 in every case.
        datgraf_setDesplazamiento(f.dg_, 10, 20);
        datgraf_setEscala(f.dg_, c.sx, c.sy);
        datgraf_dibujaTextoConFontW(f.dg_, f.font_, 0, 0, texto.c_str());
        auto t = textos(f.cierra());
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0].cara, u"Times New Roman");
        EXPECT_EQ(t[0].texto, texto);
        EXPECT_EQ(t[0].alto_font, c.alto_font) << c.sx << " " << c.sy;
        EXPECT_EQ(t[0].ancho_font, c.estirada ? static_cast<i32>(std::lround(o.ancho_medio(48) * c.sx)) : 0)
            << c.sx << " " << c.sy;
        EXPECT_EQ(t[0].x, 10);
        EXPECT_EQ(t[0].y, 20);
        // Each character where the layout put it: the scaled running sum of the advances.
        double suma = 0.0;
        i32 antes = 0;
        // Must hold before the loop below, which indexes dx by the characters of the text.
        ASSERT_EQ(t[0].dx.size(), texto.size());
        for (size_t i = 0; i < texto.size(); ++i) {
            // Rounding the running sum, and not each advance, keeps the error from building up.
            // With advances of 12 at 0.6 the sums 7.2, 14.4 and 21.6 round to 7, 14 and 22, so the
            // steps are 7, 7 and 8; rounding each alone would end at 21.
            suma += o.avance(texto[i], 48) * c.sx;
            EXPECT_EQ(t[0].dx[i], std::lround(suma) - antes) << i;
            antes = static_cast<i32>(std::lround(suma));
        }
        // The box starts at the text's position and spans its scaled width and one scaled cell.
        EXPECT_EQ(t[0].caja[2], 10 + std::lround(o.ancho(texto, 48) * c.sx));
        EXPECT_EQ(t[0].caja[3], 20 + std::lround(o.celda(48) * c.sy));
    }
}

TEST(ContextoRegistros, ParSustitutoAvanzaEnSuPrimeraMitad)
{
    ASSERT_EQ(oraculo_times().error(), "");
    ConFont f("Times New Roman", 48);
    datgraf_dibujaTextoConFontW(f.dg_, f.font_, 0, 0, u"\U0001D400x");
    auto t = textos(f.cierra());
    ASSERT_EQ(t.size(), 1u);
    // There is one advance for each 16-bit unit, so three for two characters: the first half
    // carries the whole advance and the second gets 0.
    EXPECT_EQ(t[0].dx, (std::vector<i32>{oraculo_times().avance(0x1D400, 48), 0, oraculo_times().avance(u'x', 48)}));
}

TEST(ContextoRegistros, UnLectorIndependienteLeeTextosYLineas)
{
    SALTA_SIN_LECTOR_EMF();
    DirectorioPrueba dir;
    datgraf_t* dg = dgrafwin_abreEnhMetaFile_con_rectangulo_cliping(-1000, -1000, 1000, 1000);
    font_t* tnr = datgraf_creaFont(dg, "Times New Roman", 48);
    font_t* sim = datgraf_creaFont(dg, "OpenSymbol", 48);
    datgraf_dibujaTextoConFontW(dg, tnr, 0, 0, u"imm");
    datgraf_pushMatriz(dg);
    // The push and pop around this scale limit it to the symbol, whose size becomes 48 * 0.6 =
    // 28.8, read back as 29. The line drawn afterwards must keep its coordinates unscaled.
    datgraf_setEscala(dg, 0.6, 0.6);
    datgraf_dibujaTextoConFontW(dg, sim, 100, 0, u"\u2211");
    datgraf_popMatriz(dg);
    datgraf_setAnchoPlumaPixels(dg, 2);
    datgraf_dibujaLinea(dg, 0, 60, 90, 60);
    datgraf_destruyeFont(dg, &tnr);
    datgraf_destruyeFont(dg, &sim);
    HENHMETAFILE mf = dgrafwin_cierraEnhMetaFile(&dg);
    std::string svg, motivo;
    // The metafile is deleted only after the reader has turned it into SVG.
    ASSERT_TRUE(svg_de_metafichero(mf, dir.ruta(), svg, motivo)) << motivo;
    DeleteEnhMetaFile(mf);
    // Exact counts, so a text written twice would fail as much as one left out.
    EXPECT_EQ(cuenta_en(svg, "<text"), 2u) << svg;
    EXPECT_EQ(cuenta_en(svg, "<![CDATA[imm]]>"), 1u) << svg;
    EXPECT_EQ(cuenta_en(svg, "<![CDATA[\xE2\x88\x91]]>"), 1u) << svg;  // U+2211 in UTF-8
    EXPECT_EQ(cuenta_en(svg, "font-family=\"Times New Roman\""), 1u);
    EXPECT_EQ(cuenta_en(svg, "font-family=\"OpenSymbol\""), 1u);
    EXPECT_EQ(cuenta_en(svg, "font-size=\"48.0000\""), 1u);
    EXPECT_EQ(cuenta_en(svg, "font-size=\"29.0000\""), 1u);
    EXPECT_EQ(cuenta_en(svg, "d=\"M 0.0000,60.0000 L 90.0000,60.0000 \""), 1u) << svg;
}

/* ---- Saving a metafile ---- */

class ContextoGrabado : public ::testing::Test {
protected:
    // Records a single line and keeps the metafile's bytes as the content every successful save
    // must produce.
    void SetUp() override
    {
        datgraf_t* dg = dgrafwin_abreEnhMetaFile_con_rectangulo_cliping(-10, -10, 10, 10);
        datgraf_dibujaLinea(dg, 0, 0, 5, 5);
        mf_ = dgrafwin_cierraEnhMetaFile(&dg);
        bytes_ = bytes(mf_);
    }
    void TearDown() override { DeleteEnhMetaFile(mf_); }
    bool graba(const std::string& ruta) { return dgrafwin_grabaEnhMetaFile_u(mf_, DirectorioPrueba::u16(ruta).c_str()) == CIERTO; }
    // Lists a folder in sorted order, as iteration has none of its own. The tests use it to see
    // that a save, done or failed, leaves no extra file behind.
    std::vector<std::string> nombres(const std::string& dir) const
    {
        std::vector<std::string> v;
        for (const auto& e : std::filesystem::directory_iterator(dir)) v.push_back(e.path().filename().string());
        std::sort(v.begin(), v.end());
        return v;
    }
    HENHMETAFILE mf_ = nullptr;
    std::vector<u8> bytes_;
    DirectorioPrueba dir_;
};

TEST_F(ContextoGrabado, NuevoYReemplazado)
{
    const std::string f = dir_.fichero("f.emf");
    ASSERT_TRUE(graba(f));
    EXPECT_EQ(DirectorioPrueba::lee_bytes(f), bytes_);
    // The second save finds different content and permissions, so it has both something to replace
    // and something to preserve.
    DirectorioPrueba::escribe_texto(f, "viejo");
    ::chmod(f.c_str(), 0640);
    ASSERT_TRUE(graba(f));
    EXPECT_EQ(DirectorioPrueba::lee_bytes(f), bytes_);
    struct stat st {};
    ASSERT_EQ(::stat(f.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);  // the replaced file's permissions stay
    EXPECT_EQ(nombres(dir_.ruta()), std::vector<std::string>{"f.emf"});  // no temporary left
}

TEST_F(ContextoGrabado, UnEnlaceSeReemplazaSinTocarSuDestino)
{
    const std::string destino = dir_.fichero("otro.txt"), enlace = dir_.fichero("f.emf");
    DirectorioPrueba::escribe_texto(destino, "intacto");
    std::filesystem::create_symlink(destino, enlace);
    // Writing through the link would change the file it points to. Saving replaces the name
    // itself, so the link becomes a regular file and its target keeps its text.
    ASSERT_TRUE(graba(enlace));
    EXPECT_EQ(DirectorioPrueba::lee_texto(destino), "intacto");
    EXPECT_FALSE(std::filesystem::is_symlink(enlace));
    EXPECT_EQ(DirectorioPrueba::lee_bytes(enlace), bytes_);
}

TEST_F(ContextoGrabado, UnFalloDejaElFicheroViejoYNingunTemporal)
{
    // A directory where the file should be.
    const std::string carpeta = dir_.fichero("f.emf");
    std::filesystem::create_directory(carpeta);
    // The folder is not empty, so removing it to make room would lose something.
    DirectorioPrueba::escribe_texto(carpeta + "/dentro", "x");
    EXPECT_FALSE(graba(carpeta));
    EXPECT_TRUE(std::filesystem::is_directory(carpeta));
    EXPECT_EQ(nombres(dir_.ruta()), std::vector<std::string>{"f.emf"});
    // A folder that does not exist.
    EXPECT_FALSE(graba(dir_.fichero("no/hay/f.emf")));
    EXPECT_FALSE(graba(""));
}

TEST_F(ContextoGrabado, EnCarpetaDeSoloLecturaElViejoQueda)
{
    // Permission bits do not stop root, so the save would succeed and the test would prove
    // nothing.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes in read-only folders";
    const std::string solo_lectura = dir_.fichero("ro"), viejo = solo_lectura + "/f.emf";
    // The old file has to be written before the folder is made read-only. Write permission is
    // given back at the end so that the folder can be emptied.
    std::filesystem::create_directory(solo_lectura);
    DirectorioPrueba::escribe_texto(viejo, "viejo");
    ::chmod(solo_lectura.c_str(), 0555);
    // The old file itself is still writable; it is the folder that refuses a new name. The save
    // must fail there and not fall back on overwriting the file in place.
    EXPECT_FALSE(graba(viejo));
    EXPECT_EQ(DirectorioPrueba::lee_texto(viejo), "viejo");
    EXPECT_EQ(nombres(solo_lectura), std::vector<std::string>{"f.emf"});
    ::chmod(solo_lectura.c_str(), 0755);
}

TEST_F(ContextoGrabado, UnaEscrituraQueFallaAMitadNoTocaElViejo)
{
    // A file-size limit below the metafile's size makes the write fail halfway.
    const std::string f = dir_.fichero("f.emf");
    DirectorioPrueba::escribe_texto(f, "viejo");
    // Otherwise the whole metafile would fit under the limit and the write would not fail.
    ASSERT_GT(bytes_.size(), 64u);
    struct rlimit antes {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &antes), 0);
    // By default this signal ends the process; ignored, it lets the write return an error that the
    // save can handle.
    auto senal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit corto = antes;
    // Only the soft limit is lowered. The hard one stays, so the old value can be set again
    // without privileges.
    corto.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &corto), 0);
    // The result is kept and checked later: the limit holds for every file the process writes, the
    // test's own output included, so it is lifted before anything is reported.
    const bool grabado = graba(f);
    ::setrlimit(RLIMIT_FSIZE, &antes);
    std::signal(SIGXFSZ, senal);
    EXPECT_FALSE(grabado);
    EXPECT_EQ(DirectorioPrueba::lee_texto(f), "viejo");
    EXPECT_EQ(nombres(dir_.ruta()), std::vector<std::string>{"f.emf"});
}

TEST_F(ContextoGrabado, ArgumentosNulos)
{
    CapturaInformes captura;
    EXPECT_EQ(dgrafwin_grabaEnhMetaFile_u(nullptr, u"x.emf"), FALSO);
    EXPECT_EQ(dgrafwin_grabaEnhMetaFile_u(mf_, nullptr), FALSO);
    EXPECT_TRUE(captura.contiene("(metafile) != NULL"));
    EXPECT_TRUE(captura.contiene("(ruta) != NULL"));
}

}  // namespace
