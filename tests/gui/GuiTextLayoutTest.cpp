// The layout of the shown texts on real fonts: each drawn line where its glyphs are, and an overlap
// only between two boxes' texts, never a box and one inside it, nor a hidden window's.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GuiEngineFixture.h"
#include "gui/CTextLayout.h"
#include "gui/richtext/CHtmlBox.h"
#include "gui/core/CFontManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CDynamicOutline.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/widgets/CMDStaticBox.h"
#include "gui/widgets/COutputBox.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/widgets/CToolTip.h"
#include "gui/core/CComponentManager.h"
#include "gui/core/CComponentOptions.h"
#include "gui/core/CGlobalComponent.h"
#include "gui/core/CMouse.h"
#include "gui/core/CResourceManager.h"
#include "gui/core/CSurfaceManager.h"
#include "tests/gui/GuiTestSupport.h"
#include "tools/guiscript/GuiScriptWriter.h"
#include "tools/guiscript/HtmlMarkupWriter.h"
#include "tests/gui/GuiFontFixture.h"
#include "tests/support/SkipUnlessInstalled.h"

namespace {
class GuiTextLayout : public GuiEngineFixture
{
protected:
    void SetUp() override
    {
        VYR_SKIP_UNLESS_INSTALLED(gui_test::GameFontsPresent(), "font packages not installed");
        GuiEngineFixture::SetUp();
        vyr_guiscript::GuiFontTableWriter table;
        gui_test::AddGameFonts(table);
        gui_test::LayOutGameFonts(table);
        gui::g_FontMgr.Terminate();
        ASSERT_TRUE(gui::g_FontMgr.Initialize("gui/Font/GuiFont.def"));
    }
    void TearDown() override
    {
        root.reset();
        gui::g_FontMgr.Terminate();
        GuiEngineFixture::TearDown();
    }
    gui::CComponent* Window(const std::string& name, const CRectangle& rect)
    {
        auto* window = new gui::CComponent(rect, root.get(), nullptr);
        window->SetID(name);
        return window;
    }
    static gui::CStaticBox* Box(gui::CComponent* parent, const std::string& name, const CRectangle& rect,
                                const char* text, unsigned style = gui::CStaticBox::TEXT_STYLE_LEFT)
    {
        auto* box = new gui::CStaticBox(rect, parent, nullptr, style | gui::CStaticBox::TEXT_STYLE_UP, 0);
        box->SetID(name);
        box->SetText(text);
        return box;
    }
    static std::vector<std::string> Pairs(const std::vector<gui::CTextLayout::SLine>& lines)
    {
        std::vector<std::string> pairs;
        for (const auto& o : gui::CTextLayout::Overlaps(lines))
            pairs.push_back(o.a.window + ":" + o.a.box + " " + o.b.window + ":" + o.b.box);
        return pairs;
    }
    std::unique_ptr<gui::CComponent> root =
        std::make_unique<gui::CComponent>(CRectangle(0, 0, 1280, 720), nullptr, nullptr);
};

// A line's rectangle is its glyphs', in screen pixels: two wide boxes on one row whose texts sit at
// their two ends do not overlap, while a window over another with a text on the same spot does.
TEST_F(GuiTextLayout, TextsOverlapWhereTheirGlyphsDoNotWhereTheirBoxesDo)
{
    gui::CComponent* chat = Window("Chat", CRectangle(0, 600, 400, 700));
    Box(chat, "Entrada", CRectangle(10, 10, 390, 40), "Escribe aqui");
    Box(chat, "Canal", CRectangle(10, 10, 390, 40), "General", gui::CStaticBox::TEXT_STYLE_RIGHT);
    gui::CComponent* party = Window("Grupo", CRectangle(0, 590, 200, 660));
    Box(party, "Nombre", CRectangle(12, 22, 190, 50), "Bea");

    const std::vector<gui::CTextLayout::SLine> lines = gui::CTextLayout::Collect(*root);
    ASSERT_EQ(lines.size(), 3u);
    const auto line = [&](const std::string& box) {
        for (const auto& l : lines)
            if (l.box == box)
                return l;
        return gui::CTextLayout::SLine{};
    };
    const gui::CTextLayout::SLine entry = line("Entrada"), channel = line("Canal");
    EXPECT_EQ(entry.window, "Chat");
    EXPECT_EQ(entry.text, "Escribe aqui");
    EXPECT_EQ(entry.rect.left, 10);
    EXPECT_GE(entry.rect.top, 610);
    EXPECT_LT(entry.rect.right, 200) << "the glyphs end long before the box";
    EXPECT_GT(channel.rect.left, 250) << "a right-aligned text starts near the box's right";
    EXPECT_LE(channel.rect.right, 390 + 7);
    EXPECT_GT(line("Nombre").order, entry.order) << "the newest window is painted last, on top";
    EXPECT_EQ(Pairs(lines), (std::vector<std::string>{"Chat:Entrada Grupo:Nombre"}));

    // Under the upper window's opaque background the chat's line is hidden, not overlapped; through a
    // translucent one it still shows.
    gui::CSurface back;
    back.m_BaseShot.rtRect = CRectangle(0, 0, 200, 70);
    back.m_DrawShot = back.m_BaseShot;
    auto* panel = new gui::CPanel(CRectangle(0, 0, 200, 70), party, nullptr, back);
    ASSERT_EQ(panel->GetSurface()->size(), 1u);
    EXPECT_TRUE(Pairs(gui::CTextLayout::Collect(*root)).empty());
    panel->GetSurface()->front().m_DrawShot.uAlpha = 120;
    EXPECT_EQ(Pairs(gui::CTextLayout::Collect(*root)).size(), 1u);
    // Painted after the chat's line inside the chat's own window, it hides it too; painted before both
    // texts, neither.
    panel->SetParent(chat, 1);
    panel->GetSurface()->front().m_DrawShot.uAlpha = 255;
    EXPECT_TRUE(Pairs(gui::CTextLayout::Collect(*root)).empty());
    panel->Lower();
    EXPECT_EQ(Pairs(gui::CTextLayout::Collect(*root)).size(), 1u);
}

// A window that fills its whole rectangle when it paints hides what lies under it there, as a picture
// would; its own texts, drawn over that fill, still meet what stands over it.
TEST_F(GuiTextLayout, AWindowPaintingItsOwnBackHidesTheWindowsUnderIt)
{
    gui::CComponent* party = Window("Grupo", CRectangle(0, 270, 150, 320));
    Box(party, "Nombre", CRectangle(58, 10, 140, 30), "Bea");
    gui::CComponent* help = Window("Ayuda", CRectangle(24, 24, 1256, 696));
    Box(help, "Tema", CRectangle(52, 250, 600, 280), "Moverse por el mundo");
    ASSERT_EQ(Pairs(gui::CTextLayout::Collect(*root)), (std::vector<std::string>{"Grupo:Nombre Ayuda:Tema"}));

    EXPECT_TRUE(Pairs(gui::CTextLayout::Collect(*root, {}, {help})).empty());
    // The back is a picture of the window that paints it: a window over that one still meets its texts.
    gui::CComponent* notice = Window("Aviso", CRectangle(24, 268, 700, 318));
    Box(notice, "Linea", CRectangle(100, 10, 660, 30), "Bo se une al grupo");
    EXPECT_EQ(Pairs(gui::CTextLayout::Collect(*root, {}, {help})),
              (std::vector<std::string>{"Ayuda:Tema Aviso:Linea"}));
    // Faded, or a window that paints no back, hides nothing.
    help->SetAlpha(120, 1);
    EXPECT_EQ(Pairs(gui::CTextLayout::Collect(*root, {}, {help})),
              (std::vector<std::string>{"Grupo:Nombre Ayuda:Tema", "Ayuda:Tema Aviso:Linea"}));
    help->SetAlpha(255, 1);
    EXPECT_EQ(Pairs(gui::CTextLayout::Collect(*root, {}, {party})).size(), 2u);
}

// A caption inside a box of its own window (a button's on its button, a tab's on its strip) is meant
// to lie over it; a hidden window or box shows nothing; lines that only touch do not overlap.
TEST_F(GuiTextLayout, ABoxInsideAnotherAHiddenWindowAndTouchingLinesAreNoOverlap)
{
    gui::CComponent* shop = Window("Tienda", CRectangle(100, 100, 500, 400));
    gui::CStaticBox* title = Box(shop, "Titulo", CRectangle(0, 0, 400, 40), "Comprar");
    Box(title, "", CRectangle(0, 0, 200, 40), "Comprar ya");
    gui::CComponent* hidden = Window("Oculta", CRectangle(100, 100, 500, 400));
    Box(hidden, "Texto", CRectangle(0, 0, 400, 40), "Comprar");
    hidden->Show(false);
    gui::CStaticBox* gone = Box(shop, "Oculto", CRectangle(0, 0, 400, 40), "Vender");
    gone->Show(false);

    std::vector<gui::CTextLayout::SLine> lines = gui::CTextLayout::Collect(*root);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].box, "Titulo/#0");
    EXPECT_TRUE(Pairs(lines).empty());

    // Two lines of another window, one under the other: their leading may meet, their glyphs not.
    gui::CTextLayout::SLine above = lines[0], below = lines[0];
    above.window = "A";
    below.window = "B";
    const int height = above.rect.bottom - above.rect.top;
    ASSERT_GE(height, 12);
    below.rect.top = above.rect.bottom - height / 4;
    below.rect.bottom = below.rect.top + height;
    EXPECT_TRUE(Pairs({above, below}).empty());
    below.rect.top -= 1;
    below.rect.bottom -= 1;
    EXPECT_EQ(Pairs({above, below}).size(), 1u);
    // On one row, two texts with no pixel between them read as one; a few pixels apart, as two.
    gui::CTextLayout::SLine next = above;
    next.window = "B";
    const int width = above.rect.right - above.rect.left;
    next.rect.left = above.rect.right;
    next.rect.right = next.rect.left + width;
    EXPECT_EQ(Pairs({above, next}).size(), 1u) << "run together";
    next.rect.left += 3;
    next.rect.right += 3;
    EXPECT_TRUE(Pairs({above, next}).empty()) << "apart";
    // A space at the start of the right one, or at the end of the left one, is the gap between them
    // ("Grul" then " : 2 / 5"); both windows' texts touching still run together.
    next.rect.left -= 3;
    next.rect.right -= 3;
    const struct {
        const char* left;
        const char* right;
        std::size_t pairs;
    } rows[] = {{"Grul", " : 2 / 5", 0}, {"Grul ", ": 2 / 5", 0}, {"Grul", ": 2 / 5", 1}, {"Grul", "\t2", 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.left) + "|" + row.right);
        above.text = row.left;
        next.text = row.right;
        EXPECT_EQ(Pairs({above, next}).size(), row.pairs);
    }
}

// A box's path names each component from its window down: its own name, or "#n", its place among its
// parent's children (hidden ones counted), where it has none or a sibling shares it; a name given for a
// component stands for it. One window read alone is named as in the whole layout.
TEST_F(GuiTextLayout, ABoxIsNamedByItsPathOfNamesOrPlaces)
{
    gui::CComponent* twin = Window("Lista", CRectangle(0, 0, 300, 300));
    gui::CComponent* list = Window("Lista", CRectangle(400, 0, 700, 300));
    gui::CComponent* hidden = Window("Oculta", CRectangle(0, 400, 300, 600));
    hidden->Show(false);
    gui::CComponent* own = Window("Propia", CRectangle(400, 400, 700, 600));
    Box(twin, "Fila", CRectangle(0, 0, 300, 30), "Cero");
    Box(list, "Fila", CRectangle(0, 0, 300, 30), "Uno");
    gui::CStaticBox* gone = Box(list, "", CRectangle(0, 30, 300, 60), "Oculto");
    gone->Show(false);
    Box(list, "Fila", CRectangle(0, 60, 300, 90), "Dos");
    gui::CStaticBox* cell = Box(list, "Celda", CRectangle(0, 90, 300, 120), "Tres");
    Box(cell, "", CRectangle(0, 0, 100, 30), "Cuatro");
    Box(cell, "Nota", CRectangle(100, 0, 200, 30), "Cinco");
    Box(own, "Fila", CRectangle(0, 0, 300, 30), "Seis");

    const std::map<const gui::CComponent*, std::string> names{{own, "CPropiaGui"}};
    std::map<std::string, std::string> found;
    for (const auto& l : gui::CTextLayout::Collect(*root, names))
        found[l.text] = l.window + ":" + l.box;
    // The newest child stands first in its parent's list.
    EXPECT_EQ(found, (std::map<std::string, std::string>{{"Cero", "Lista#3:Fila"},
                                                         {"Uno", "Lista#2:Fila#3"},
                                                         {"Dos", "Lista#2:Fila#1"},
                                                         {"Tres", "Lista#2:Celda"},
                                                         {"Cuatro", "Lista#2:Celda/#1"},
                                                         {"Cinco", "Lista#2:Celda/Nota"},
                                                         {"Seis", "CPropiaGui:Fila"}}));
    for (const gui::CComponent* window : {twin, list, own})
        for (const auto& l : gui::CTextLayout::Window(*root, *window, names))
            EXPECT_EQ(found[l.text], l.window + ":" + l.box);
}

// A captioned button's face is its caption's place: a title running under a close button overlaps it,
// a label its window lays on a button's face does not, nor the caption itself.
TEST_F(GuiTextLayout, ATitleUnderItsCloseButtonOverlapsALabelOnAButtonDoesNot)
{
    gui::CComponent* info = Window("Info", CRectangle(20, 200, 480, 500));
    Box(info, "Titulo", CRectangle(24, 18, 480, 64), "Informaci\xC3\xB3n del objeto de la tienda");
    gui::CSurface face;
    face.m_BaseShot.rtRect = CRectangle(0, 0, 64, 56);
    face.m_DrawShot = face.m_BaseShot;
    auto* close = new gui::CButton(CRectangle(200, 14, 264, 70), info, nullptr, false);
    close->SetID("Cerrar");
    close->AddSurfaceUp(face);
    close->SetText(L"X");
    auto* row = new gui::CButton(CRectangle(24, 100, 444, 140), info, nullptr, false);
    row->SetID("Fila");
    row->AddSurfaceUp(face);
    row->SetText(L"Lia");
    Box(info, "Nivel", CRectangle(300, 110, 340, 130), "14");

    const std::vector<std::string> pairs = Pairs(gui::CTextLayout::Collect(*root));
    EXPECT_EQ(pairs, (std::vector<std::string>{"Info:Titulo Info:Cerrar"}));

    // Another window's text over the button is no label of it: a panel standing over a chat's tab.
    gui::CComponent* party = Window("Grupo", CRectangle(100, 300, 200, 340));
    Box(party, "Nombre", CRectangle(10, 10, 90, 30), "Bo");
    EXPECT_EQ(Pairs(gui::CTextLayout::Collect(*root)).size(), 2u);
}

// A clipped list's rows are drawn only inside it: a row wholly past the list's foot shows neither its
// face nor its caption, so the window's buttons standing there meet nothing of it.
TEST_F(GuiTextLayout, AClippedRowIsOnlyWhereItIsDrawn)
{
    gui::CComponent* options = Window("Opciones", CRectangle(20, 20, 420, 520));
    auto* page = new gui::CComponent(CRectangle(10, 10, 330, 310), options, nullptr);
    page->SetID("Pagina");
    auto* list = new gui::CComponent(CRectangle(0, 0, 316, 522), page, nullptr);
    list->SetID("Lista");
    gui::CSurface face;
    face.m_BaseShot.rtRect = CRectangle(0, 0, 200, 22);
    face.m_DrawShot = face.m_BaseShot;
    const auto button = [&](gui::CComponent* parent, const char* name, const CRectangle& rect, const wchar_t* text) {
        auto* b = new gui::CButton(rect, parent, nullptr, false);
        b->SetID(name);
        b->AddSurfaceUp(face);
        b->SetText(text);
        return b;
    };
    gui::CButton* first = button(list, "Sombras", CRectangle(0, 0, 200, 22), L"Sombras del terreno");
    gui::CButton* last = button(list, "Personajes", CRectangle(0, 310, 200, 332), L"Sombras de personajes");
    button(options, "Aceptar", CRectangle(100, 315, 196, 337), L"Aceptar");
    ASSERT_FALSE(Pairs(gui::CTextLayout::Collect(*root)).empty()) << "unclipped, the last row lies under it";

    for (gui::CComponent* c : {static_cast<gui::CComponent*>(page), static_cast<gui::CComponent*>(list),
                               static_cast<gui::CComponent*>(first), static_cast<gui::CComponent*>(last)})
        c->SetClippingMode(true);
    const std::vector<gui::CTextLayout::SLine> lines = gui::CTextLayout::Collect(*root);
    EXPECT_TRUE(Pairs(lines).empty());
    EXPECT_FALSE(std::any_of(lines.begin(), lines.end(),
                             [](const auto& l) { return l.box.find("Personajes") != std::string::npos; }));
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& l) { return l.text == "Sombras del terreno"; }))
        << "a row inside the list still shows";
}

// The tooltip stands at the pointer over what it names, drawn over every window: its frame hides the
// texts under it; a frame too faint to hide them, or none, leaves them meeting its text.
TEST_F(GuiTextLayout, ATooltipsFrameHidesTheTextsItStandsOver)
{
    ScopedComponentTypes types;
    struct Case {
        bool framed;
        int alpha;
        std::size_t pairs;
    } const cases[] = {{true, 235, 0}, {true, 120, 1}, {false, 255, 1}};
    for (const Case& c : cases) {
        vyr_guiscript::GuiScriptWriter frm, pieces;
        auto& tip = frm.Block("tooltipbox", "tooltipcomponent")
                        .Rect(0, 0, 400, 60)
                        .Number("priority", 65535)
                        .Number("mousemargin_x", 10)
                        .Number("mousemargin_y", 20)
                        .Number("margin_x", 6)
                        .Number("margin_y", 4)
                        .Bool("dynamic", true)
                        .Number("max_cx", 400)
                        .Number("max_cy", 60)
                        .Text("font_name", "Default")
                        .Number("font_height", 90);
        if (c.framed) {
            tip.Text("surface_file", "GlobalGui.srf");
            for (const char* piece : {"surface_corner_lefttop", "surface_corner_righttop", "surface_corner_leftbottom",
                                      "surface_corner_rightbottom", "surface_line_left", "surface_line_top",
                                      "surface_line_right", "surface_line_bottom", "surface_center"}) {
                pieces.ColourSurface(std::string("srf_") + piece, 4, 4, 14, 18, 26, c.alpha);
                tip.Text(piece, std::string("srf_") + piece);
            }
        }
        ASSERT_TRUE(frm.Write("gui/GlobalGui.frm"));
        ASSERT_TRUE(vyr_guiscript::GuiScriptWriter().Write("gui/GlobalGui.rsr"));
        ASSERT_TRUE(pieces.Write("gui/GlobalGui.srf"));
        gui::CResourceManager resources;
        gui::CSurfaceManager surfaces{&resources};
        gui::CComponentManager components;
        gui::CComponent* window = Window("Opciones", CRectangle(0, 0, 600, 400));
        Box(window, "No", CRectangle(130, 120, 200, 150), "No");
        gui::CGlobalComponent::GetInstance()->CreateComponent("gui\\GlobalGui.rsr", "gui\\GlobalGui.srf",
                                                              "gui\\GlobalGui.frm", &resources, &surfaces, &components,
                                                              root.get());
        gui::CGlobalComponent::GetInstance()->SetToolTip("tooltipcomponent");
        auto* shown = dynamic_cast<gui::CToolTip*>(gui::CGlobalComponent::GetInstance()->GetToolTip());
        ASSERT_NE(shown, nullptr);
        CMouse::m_nX = 100;
        CMouse::m_nY = 95;
        shown->ShowToolTip(L"Ventanas, c\u00E1mara y atajos", window, 0);
        ASSERT_TRUE(shown->IsVisible());
        EXPECT_EQ(Pairs(gui::CTextLayout::Collect(*root)).size(), c.pairs) << c.framed << " " << c.alpha;
        gui::CGlobalComponent::GetInstance()->DeleteComponent();
        delete window;
    }
}

// A menu's frame of pieces, fitted to its entries, hides what lies under it as a window's own picture
// does; faded, or with no pieces, it hides nothing.
TEST_F(GuiTextLayout, AFrameOfPiecesHidesTheTextsUnderIt)
{
    struct Case {
        bool framed;
        unsigned char alpha;
        std::size_t pairs;
    } const cases[] = {{true, 255, 0}, {true, 120, 1}, {false, 255, 1}};
    for (const Case& c : cases) {
        gui::CComponent* party = Window("Grupo", CRectangle(0, 270, 150, 320));
        Box(party, "Nombre", CRectangle(58, 10, 140, 30), "Bea");
        auto* menu = new gui::CDialog(CRectangle(40, 260, 227, 371), root.get(), nullptr, c.framed);
        menu->SetID("Menu");
        Box(menu, "Entrada", CRectangle(10, 20, 177, 42), "Invitar al grupo");
        if (c.framed) {
            gui::CSurface piece;
            piece.m_BaseShot.rtRect = CRectangle(0, 0, 4, 4);
            piece.m_BaseShot.uAlpha = piece.m_DrawShot.uAlpha = c.alpha;
            menu->GetOutline()->AddSurfaces(piece, piece, piece, piece, piece, piece, piece, piece, piece, piece);
            CRectangle outer = menu->GetScreenRect();
            menu->GetOutline()->SetOutScreenRect(outer, 0);
        }
        EXPECT_EQ(Pairs(gui::CTextLayout::Collect(*root)).size(), c.pairs) << c.framed << " " << int(c.alpha);
        delete menu;
        delete party;
    }
}

// The world's texts lie under every window: two name plates meet each other and a window's text over
// them, but an opaque window hides them. A text a window paints itself (a balloon no window holds, a
// countdown's digits) counts where that window paints, in its pixels.
TEST_F(GuiTextLayout, WorldTextsLieUnderTheWindowsAndPaintedTextsCountWhereTheirWindowPaints)
{
    using Line = gui::CTextLayout::SLine;
    const std::vector<Line> plates = {{"placas", 0, "0x10", 0, CRectangle(100, 100, 180, 116), "Aldo"},
                                      {"placas", 0, "0x11", 0, CRectangle(150, 104, 230, 120), "Grul"}};
    gui::CComponent* banner = Window("Aviso", CRectangle(90, 96, 400, 130));
    Box(banner, "Linea", CRectangle(10, 4, 300, 30), "Has entrado en la llanura");
    EXPECT_EQ(
        Pairs(gui::CTextLayout::Collect(*root, {}, {}, plates)),
        (std::vector<std::string>{"placas:0x10 placas:0x11", "placas:0x10 Aviso:Linea", "placas:0x11 Aviso:Linea"}));
    EXPECT_EQ(Pairs(gui::CTextLayout::Collect(*root, {}, {banner}, plates)),
              (std::vector<std::string>{"placas:0x10 placas:0x11"}))
        << "a window that paints its back hides the plates under it";
    for (const Line& l : gui::CTextLayout::Collect(*root, {}, {}, plates))
        if (l.window == "placas") {
            EXPECT_LT(l.order, 0) << "before every window";
        }

    banner->Show(false);
    gui::CComponent* balloons = Window("Globos", CRectangle(0, 0, 1280, 720));
    gui::CComponent* counter = Window("Cuenta", CRectangle(600, 40, 680, 80));
    gui::CPanel balloon(CRectangle(300, 300, 420, 340), nullptr, nullptr);
    Box(&balloon, "Texto", CRectangle(6, 6, 114, 30), "Te vigilo");
    const std::vector<Line> own = gui::CTextLayout::Lines(balloon, "globo 0x12");
    ASSERT_FALSE(own.empty());
    EXPECT_EQ(own.back().box, "globo 0x12/Texto");
    EXPECT_GE(own.back().rect.left, 306) << "in the balloon's own pixels";
    const std::map<const gui::CComponent*, std::vector<Line>> painted = {
        {balloons, own}, {counter, {{"", 0, "cifras", 0, CRectangle(310, 306, 350, 330), "9"}}}};
    const std::vector<Line> lines = gui::CTextLayout::Collect(*root, {}, {}, {}, painted);
    EXPECT_EQ(Pairs(lines), (std::vector<std::string>{"Globos:globo 0x12/Texto Cuenta:cifras"}));
}

// The file beside a picture gives back what was written, accented texts and all.
TEST_F(GuiTextLayout, ALayoutReadBackIsTheOneWritten)
{
    gui::CComponent* window = Window("Equipo", CRectangle(10, 20, 300, 300));
    Box(window, "Ranura", CRectangle(5, 5, 200, 30),
        "A\xC3\xB1"
        "adir accesorio");
    const std::vector<gui::CTextLayout::SLine> lines = gui::CTextLayout::Collect(*root);
    ASSERT_EQ(lines.size(), 1u);
    const std::string path = (m_folder.Path() / "shot_equipment.png").string();
    EXPECT_EQ(gui::CTextLayout::PathBeside(path), (m_folder.Path() / "shot_equipment.txt").string());
    ASSERT_TRUE(gui::CTextLayout::Write(gui::CTextLayout::PathBeside(path), lines));
    const std::vector<gui::CTextLayout::SLine> back = gui::CTextLayout::Read(gui::CTextLayout::PathBeside(path));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].window, "Equipo");
    EXPECT_EQ(back[0].order, lines[0].order);
    EXPECT_EQ(back[0].box, "Ranura");
    EXPECT_EQ(back[0].text, "A\xC3\xB1"
                            "adir accesorio");
    EXPECT_EQ(back[0].rect, lines[0].rect);
}

// A small picture of a later window laid over part of a text cuts it: the text over that picture reads over a
// cut word. Counted as cut, that pair overlaps; a window's back over the whole text, or two pictures that
// together cover it, hide it; a tooltip's frame, standing at the pointer to name what is under it, hides the
// place it covers; a pair the known list lets meet is let be. The road checks keep a text hidden under any
// later picture that holds the place shared.
TEST(GuiTextLayoutCut, ATextALaterPictureCoversInPartIsCutUnderTheTextOverIt)
{
    const std::string tab = "Warehouse\t1\t#81/#0\t-2\t868\t121\t959\t143\tEn espera\n";
    const std::string x = "Confirm\t5\t#0\t-1\t866\t100\t938\t172\t\n"
                          "Confirm\t6\t#0\t-2\t866\t100\t938\t172\tX\n";
    struct Case {
        const char* what;
        std::string layout;
        std::size_t plain, cut;
    };
    const Case cases[] = {
        {"a close button over part of a tab", tab + x, 0, 1},
        {"a window's back over the whole tab",
         tab + "Confirm\t4\t\t-1\t800\t90\t1000\t200\t\n" + x, 0, 0},
        {"two pictures over the whole tab together", tab + x + "Confirm\t7\t#1\t-1\t930\t110\t970\t150\t\n",
         0, 0},
        {"a tooltip over part of the tab",
         tab + "tooltipcomponent\t9\t\t-1\t900\t110\t1100\t160\t\ntooltipcomponent\t10\t#0\t0\t910\t120\t1050\t140\t"
               "Bodega\n",
         0, 0},
        {"the gift confirmation's close button over the warehouse's tab, as their layouts place them",
         "CVelmorWarehouseGui\t1\t#81/#0\t-2\t868\t121\t959\t143\tEn espera\n"
         "CQMXShopGiftConfirmGui\t5\t#0\t-1\t866\t100\t938\t172\t\n"
         "CQMXShopGiftConfirmGui\t6\t#0\t-2\t866\t100\t938\t172\tX\n",
         0, 0},
        {"texts that meet with no picture between", tab + "Confirm\t6\t#2\t0\t900\t125\t990\t140\tRegalo\n",
         1, 1},
    };
    for (const Case& c : cases) {
        const std::vector<gui::CTextLayout::SLine> lines = gui::CTextLayout::Parse(c.layout);
        EXPECT_EQ(gui::CTextLayout::Overlaps(lines).size(), c.plain) << c.what;
        const std::vector<gui::CTextLayout::SOverlap> cut = gui::CTextLayout::Overlaps(lines, 2, true);
        ASSERT_EQ(cut.size(), c.cut) << c.what;
        if (c.cut == 1) {
            EXPECT_EQ(cut[0].a.text, "En espera") << c.what;
        }
    }
}

// A text that another window's picture, painted after it, covers in part is cut: the player reads only
// what sticks out, so it counts with the picture over it. One covered wholly is behind that window; a
// picture of its own window, one painted before it, a sliver at its edge or the world's texts under a
// window are no cut; nor a standing panel's text behind a window the player opened, nor what a tooltip,
// an item's information or a question stands over.
TEST(GuiTextLayoutCovered, ATextAnotherWindowsLaterPictureCoversInPartIsCut)
{
    const std::string chat = "CChatGui\t62\tdlgManager/#1\t0\t178\t318\t381\t342\tEnviando a: General\n";
    const std::string member = "CPartyMemberGui\t73\t\t-1\t0\t274\t225\t346\t\n";
    struct Case {
        const char* what;
        std::string layout;
        bool cut;
    };
    const Case cases[] = {
        {"a party member's panel over the chat's first letters", chat + member, true},
        {"the panel clear of the text", chat + "CPartyMemberGui\t73\t\t-1\t0\t274\t170\t346\t\n", false},
        {"a sliver of it over the text's first pixel", chat + "CPartyMemberGui\t73\t\t-1\t0\t274\t180\t346\t\n",
         false},
        {"a panel over the whole text", chat + "CPartyMemberGui\t73\t\t-1\t0\t274\t400\t346\t\n", false},
        {"the same panel painted before the text", "CPartyMemberGui\t3\t\t-1\t0\t274\t225\t346\t\n" + chat,
         false},
        {"a picture of the text's own window", chat + "CChatGui\t73\t#0\t-1\t0\t274\t225\t346\t\n", false},
        {"a name plate under the panel", "CQelPLPlayerName\t-1\t0x42\t0\t178\t318\t381\t342\tKael\n" + member,
         false},
        {"the chat's lines under a party member's panel, both standing",
         "CChatDisplayGui\t63\toutputDisplay\t0\t186\t416\t466\t440\tGolpeas a Grul\n"
         "CPartyMemberGui\t77\t\t-1\t0\t352\t225\t424\t\n",
         true},
        {"the chat's lines behind a shop the player opened",
         "CChatDisplayGui\t63\toutputDisplay\t0\t186\t416\t466\t440\tGolpeas a Grul\n"
         "CNPCShop\t90\t#97\t-1\t200\t12\t1264\t708\t\n",
         false},
        {"a tooltip over it", chat + "tooltipcomponent\t90\t\t-1\t0\t300\t225\t346\t\n", false},
        {"a question over it", chat + "CMsgBoxGui\t90\t\t-1\t0\t300\t225\t346\t\n", false},
        {"a tooltip and a party member's panel over it", chat + "tooltipcomponent\t95\t\t-1\t300\t300\t400\t346\t\n" + member,
         true},
    };
    for (const Case& c : cases) {
        const std::vector<gui::CTextLayout::SOverlap> found =
            gui::CTextLayout::Overlaps(gui::CTextLayout::Parse(c.layout));
        ASSERT_EQ(found.size(), c.cut ? 1u : 0u) << c.what;
        if (c.cut) {
            EXPECT_TRUE(found[0].a.line >= 0 && !found[0].a.text.empty()) << c.what << ": the cut text first";
            EXPECT_EQ(found[0].b.window, "CPartyMemberGui") << c.what;
            EXPECT_TRUE(found[0].b.Cover()) << c.what;
            EXPECT_GT(found[0].width, 2) << c.what;
        }
    }
    // Each cut text and picture once, however many pictures it took.
    EXPECT_EQ(gui::CTextLayout::Overlaps(gui::CTextLayout::Parse(chat + member + member)).size(), 1u);
}

// A side icon over the target panel's life numbers cuts them, whichever icon it is; one beside the panel
// does not.
TEST(GuiTextLayoutCovered, ASideIconOverTheTargetPanelCutsItsText)
{
    const std::string life = "CTargetHpGui\t20\tpnlTargetLpBack/sttTargetLp\t0\t416\t37\t608\t61\t100 / 100  (100%)\n";
    const struct {
        const char* what;
        std::string icon;
        bool cut;
    } cases[] = {
        {"the rank battle's icon over the numbers", "CRBSideIconGui\t30\tbtnIcon\t-1\t568\t15\t600\t47\t\n", true},
        {"the cash shop's icon over their end", "CQMXSideIconGui\t30\tbtnQMXSideIcon\t-1\t580\t15\t612\t47\t\n", true},
        {"the cash shop's icon right of the panel", "CQMXSideIconGui\t30\tbtnQMXSideIcon\t-1\t721\t15\t753\t47\t\n",
         false},
    };
    for (const auto& c : cases) {
        const std::vector<gui::CTextLayout::SOverlap> found =
            gui::CTextLayout::Overlaps(gui::CTextLayout::Parse(life + c.icon));
        ASSERT_EQ(found.size(), c.cut ? 1u : 0u) << c.what;
        if (c.cut) {
            EXPECT_EQ(found[0].a.window, "CTargetHpGui") << c.what;
            EXPECT_TRUE(found[0].b.window.ends_with("SideIconGui")) << c.what;
        }
    }
}

// A button showing one colour and no caption says nothing of what it does; a caption on it, a mark drawn
// on it, a later window over it (over what the picture shows of it), a slot (no button) or a speck too small to
// be one are no flat face.
TEST(GuiFlatFaces, AFaceOfOneColourWithoutCaptionIsFlat)
{
    constexpr int w = 64, h = 32;
    std::vector<unsigned char> pixels(w * h * 3, 10);
    const auto fill = [&](int x0, int y0, int x1, int y1, unsigned char r) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                pixels[(y * w + x) * 3] = r;
    };
    for (const CRectangle& r : {CRectangle(0, 0, 16, 16), CRectangle(20, 0, 36, 16), CRectangle(40, 0, 56, 16),
                                CRectangle(0, 16, 16, 32), CRectangle(20, 16, 36, 32), CRectangle(40, 16, 46, 22)})
        fill(r.left, r.top, r.right, r.bottom, 200);
    for (int i = 0; i < 16; ++i)
        fill(40 + i, i, 41 + i, std::min(16, i + 3), 90); // the arrow's stroke across the third
    const std::vector<gui::CTextLayout::SLine> lines = gui::CTextLayout::Parse(
        "W\t1\tbtnClose\t-1\t0\t0\t16\t16\t\n"
        "W\t2\tbtnHelp\t-1\t20\t0\t36\t16\t\n"
        "W\t3\tbtnHelp/#0\t0\t24\t2\t32\t14\t?\n"
        "W\t4\tbtnLeftArrow\t-1\t40\t0\t56\t16\t\n"
        "W\t5\tpnlSlot\t-1\t0\t16\t16\t32\t\n"
        "W\t6\tExitButton\t-1\t20\t16\t36\t32\t\n"
        "W\t7\tbtnTiny\t-1\t40\t16\t46\t22\t\n"
        "V\t9\t\t-1\t18\t16\t40\t32\t\n"
        // A bar's button half below the picture's foot, under a window over the picture's lower right.
        "W\t10\tbtnFoot\t-1\t50\t24\t62\t40\t\n"
        "U\t11\t\t-1\t48\t17\t64\t32\t\n");
    ASSERT_EQ(lines.size(), 10u);
    const std::vector<gui::CTextLayout::SLine> flat = gui::CTextLayout::FlatFaces(lines, pixels.data(), w, h, 3);
    ASSERT_EQ(flat.size(), 1u);
    EXPECT_EQ(flat[0].box, "btnClose");
}
// A speaker's portrait or a world sprite of one colour shows no face: a drawn face, a later window over
// it, a sprite the world hides (its box the colour around it) or a speck too small to tell are no flat
// picture; a portrait is no text for the overlap check.
TEST(GuiFlatFaces, APortraitOrSpriteOfOneColourIsFlat)
{
    constexpr int w = 200, h = 100;
    struct Case {
        const char* name;
        const char* layout;
        bool face; // a face drawn inside 20..120 x 10..90
        bool flat;
        unsigned char block = 40; // the box's one colour where no face is drawn; 40 is the ground's
    };
    const Case cases[] = {
        {"a flat portrait", "CBroadCastGui\t3\tpnlIllust\t-7\t20\t10\t120\t90\t\n", false, true},
        {"a portrait with a face", "CBroadCastGui\t3\tpnlIllust\t-7\t20\t10\t120\t90\t\n", true, false},
        {"a flat sprite in the world", "CQelPLPlayerName\t-2\t0x10\t-8\t20\t10\t120\t90\t\n", false, true, 200},
        {"a sprite behind a wall", "CQelPLPlayerName\t-2\t0x10\t-8\t20\t10\t120\t90\t\n", false, false},
        {"a flat portrait under a later window",
         "CBroadCastGui\t3\tpnlIllust\t-7\t20\t10\t120\t90\t\nCMsgBoxGui\t7\t\t-1\t0\t0\t200\t100\t\n", false,
         false},
        {"a speck of a sprite", "CQelPLPlayerName\t-2\t0x10\t-8\t20\t10\t23\t13\t\n", false, false},
    };
    for (const Case& c : cases) {
        std::vector<unsigned char> pixels(w * h * 3, 40);
        for (int y = 10; y < 90; ++y)
            for (int x = 20; x < 120; ++x)
                pixels[(y * w + x) * 3] = c.block;
        if (c.face)
            for (int y = 10; y < 90; ++y)
                for (int x = 20; x < 120; ++x) {
                    const int dx = x - 70, dy = y - 50;
                    unsigned char* p = &pixels[(y * w + x) * 3];
                    if (dx * dx + dy * dy < 35 * 35)
                        p[0] = 224, p[1] = 180, p[2] = 140; // skin
                    if ((dx + 12) * (dx + 12) + (dy + 8) * (dy + 8) < 25 || (dx - 12) * (dx - 12) + (dy + 8) * (dy + 8) < 25)
                        p[0] = p[1] = p[2] = 250; // the eyes
                }
        const std::vector<gui::CTextLayout::SLine> lines = gui::CTextLayout::Parse(c.layout);
        const std::vector<gui::CTextLayout::SLine> flat = gui::CTextLayout::FlatFaces(lines, pixels.data(), w, h, 3);
        EXPECT_EQ(flat.size(), c.flat ? 1u : 0u) << c.name;
        EXPECT_TRUE(gui::CTextLayout::Overlaps(lines).empty()) << c.name << ": a picture is no text";
    }
}
// A component that renders on top is drawn after every window, wherever its window stands in the
// list; a window over it in the list lies under it on the screen.
TEST_F(GuiTextLayout, WhatRendersOnTopComesAfterEveryWindow)
{
    gui::CComponent* info = Window("Info", CRectangle(30, 30, 300, 110));
    gui::CStaticBox* name = Box(info, "Nombre", CRectangle(10, 10, 260, 40), "Té verde");
    gui::CComponent* shop = Window("Tienda", CRectangle(220, 10, 1000, 700));
    Box(shop, "Titulo", CRectangle(30, 20, 300, 60), "Nilo");
    shop->Raise();
    const auto orderOf = [](const std::vector<gui::CTextLayout::SLine>& lines, const std::string& window) {
        for (const auto& l : lines)
            if (l.window == window)
                return l.order;
        return -1;
    };
    std::vector<gui::CTextLayout::SLine> lines = gui::CTextLayout::Collect(*root);
    ASSERT_LT(orderOf(lines, "Info"), orderOf(lines, "Tienda")) << "by the list, the shop is over it";
    info->SetRenderTop(true);
    name->SetRenderTop(true);
    lines = gui::CTextLayout::Collect(*root);
    EXPECT_GT(orderOf(lines, "Info"), orderOf(lines, "Tienda"));
    EXPECT_EQ(lines.back().window, "Info");
    EXPECT_EQ(lines.back().text, "Té verde");
}

// A multi-item box gives one line a drawn row: the items attached on one row read as one text.
TEST_F(GuiTextLayout, AMultiItemBoxGivesOneLineARow)
{
    gui::CComponent* info = Window("Info", CRectangle(100, 100, 600, 400));
    auto* chart = new gui::CMDStaticBox(CRectangle(0, 0, 10, 10), info, nullptr);
    chart->SetID("mdbInfo");
    ASSERT_EQ(chart->AddFont("Default", 90, 0), 0);
    chart->SetMarginX(6);
    chart->SetMarginY(6);
    chart->SetItem(L"Fuego: ", "Info1", 0, 0, 0xFFFFFF, 0, 0);
    chart->SetItem(L"Bloqueo +5%", "Info7", 0, 0, 0xFFFFFF, 0, 1);
    chart->SetItem(L"Agua: ", "Info2", 0, 0, 0xFFFFFF, 0, 0);
    chart->DrawItem();
    std::vector<gui::CTextLayout::SLine> rows;
    for (const auto& l : gui::CTextLayout::Collect(*root))
        if (l.box == "mdbInfo")
            rows.push_back(l);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].text, "Fuego: Bloqueo +5%");
    EXPECT_EQ(rows[1].text, "Agua: ");
    EXPECT_EQ(rows[0].rect.left, 100 + 6);
    EXPECT_EQ(rows[0].rect.top, 100 + 6);
    EXPECT_LE(rows[0].rect.bottom, rows[1].rect.top);
    EXPECT_TRUE(rows[0].Row());
}

// A banner's rows are texts like any other: a name plate drawn in the world under one is covered by it,
// and the window's own layout gives them where asked.
TEST_F(GuiTextLayout, AMultiItemBoxsRowOverANamePlateOverlapsIt)
{
    gui::CComponent* banner = Window("CTerritoryNotifyGui", CRectangle(540, 248, 740, 310));
    auto* text = new gui::CMDStaticBox(CRectangle(0, 0, 200, 60), banner, nullptr);
    text->SetID("mdbText");
    ASSERT_EQ(text->AddFont("Default", 90, 0), 0);
    text->SetItem(L"Llanura de Vyr", "ZoneName", 0, 0, 0xFFFFFF, 0, 0);
    text->DrawItem();
    const std::vector<gui::CTextLayout::SLine> plate = {
        {"CQelPLPlayerName", 0, "0x42", 0, CRectangle(618, 240, 662, 260), "Kael"}};
    EXPECT_EQ(Pairs(gui::CTextLayout::Collect(*root, {}, {}, plate)),
              (std::vector<std::string>{"CQelPLPlayerName:0x42 CTerritoryNotifyGui:mdbText"}));
    const std::vector<gui::CTextLayout::SLine> apart = {
        {"CQelPLPlayerName", 0, "0x42", 0, CRectangle(618, 210, 662, 230), "Kael"}};
    EXPECT_TRUE(Pairs(gui::CTextLayout::Collect(*root, {}, {}, apart)).empty());
    // Read back from the file the road writes, the overlap is still there.
    EXPECT_EQ(Pairs(gui::CTextLayout::Parse(gui::CTextLayout::Format(gui::CTextLayout::Collect(*root, {}, {}, plate))))
                  .size(),
              1u);
    EXPECT_TRUE(gui::CTextLayout::Window(*root, *banner).empty());
    ASSERT_EQ(gui::CTextLayout::Window(*root, *banner, {}, {}, true).size(), 1u);
    EXPECT_TRUE(gui::CTextLayout::Window(*root, *banner, {}, {}, true)[0].Row());
}

// An html box's rows are texts of the layout (a page's, a broadcast's words), where they show on the screen:
// one over a name plate covers it.
TEST_F(GuiTextLayout, AnHtmlBoxGivesOneLineAShownRow)
{
    gui::CComponent* speech = Window("Pagina", CRectangle(480, 270, 760, 330));
    auto* html = new gui::CHtmlBox(CRectangle(10, 6, 270, 56), speech, nullptr, 16);
    html->SetID("htmlText");
    vyr_guiscript::HtmlMarkupWriter page;
    page.Text("¡Atención, campamento!").Br().Text("Se acerca una tormenta.");
    const std::wstring text = page.Wide();
    html->SetHtmlFromMemory(text.c_str(), static_cast<int>(text.size()));
    std::vector<gui::CTextLayout::SLine> rows;
    for (const auto& l : gui::CTextLayout::Collect(*root))
        if (l.box == "htmlText")
            rows.push_back(l);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].text, "¡Atención, campamento!");
    EXPECT_EQ(rows[1].text, "Se acerca una tormenta.");
    EXPECT_GE(rows[0].rect.left, 490);
    EXPECT_GE(rows[0].rect.top, 276);
    EXPECT_LE(rows[1].rect.bottom, 326);
    EXPECT_LE(rows[0].rect.bottom, rows[1].rect.top + 2);
    const std::vector<gui::CTextLayout::SLine> plate = {
        {"CQelPLPlayerName", 0, "0x42", 0, CRectangle(rows[0].rect.left, rows[0].rect.top, rows[0].rect.left + 40,
                                                       rows[0].rect.bottom), "Kael"}};
    EXPECT_EQ(Pairs(gui::CTextLayout::Collect(*root, {}, {}, plate)),
              (std::vector<std::string>{"CQelPLPlayerName:0x42 Pagina:htmlText"}));
}

// An output box's drawn lines (the notices' at the screen's foot) are texts of the layout, each where its
// glyphs lie.
TEST_F(GuiTextLayout, AnOutputBoxGivesOneLineADrawnLine)
{
    gui::CComponent* notices = Window("Avisos", CRectangle(10, 560, 410, 700));
    auto* output = new gui::COutputBox(notices, nullptr, 0);
    output->SetID("outNotices");
    gui::CComponentOptions options;
    options.AddOption("width", 400);
    options.AddOption("height", 140);
    output->SigSetOptions().Call(options);
    output->AddText(L"Recoges 250 de kolda");
    output->AddText(L"Bo se une al grupo");
    output->Paint();
    std::vector<gui::CTextLayout::SLine> lines;
    for (const auto& l : gui::CTextLayout::Collect(*root))
        if (l.box == "outNotices")
            lines.push_back(l);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "Recoges 250 de kolda");
    EXPECT_EQ(lines[1].text, "Bo se une al grupo");
    EXPECT_GE(lines[0].rect.left, 10);
    EXPECT_GE(lines[0].rect.top, 560);
    EXPECT_LT(lines[0].rect.right, 300) << "the glyphs end long before the box";
    EXPECT_LE(lines[0].rect.bottom, lines[1].rect.top);
    EXPECT_LE(lines[1].rect.bottom, 700);
}

// The one pair the check lets meet: a broadcast's words over a name plate; the same words over a window's
// text, or a zone banner over the plate, still overlap.
TEST_F(GuiTextLayout, ABroadcastsWordsOverANamePlateAreLetBe)
{
    const auto pairs = [](const std::string& layout) { return Pairs(gui::CTextLayout::Parse(layout)); };
    const std::string plate = "CQelPLPlayerName\t-1\t0x42\t0\t494\t281\t530\t303\tKael\n";
    EXPECT_TRUE(pairs(plate + "CBroadCastGui\t5\thtmlText\t0\t330\t290\t549\t304\t¡Alerta!\n").empty());
    EXPECT_EQ(pairs(plate + "CTerritoryNotifyGui\t5\tmdbText\t-4\t420\t285\t600\t310\tLlanura de Vyr\n"),
              (std::vector<std::string>{"CQelPLPlayerName:0x42 CTerritoryNotifyGui:mdbText"}));
    EXPECT_EQ(pairs("CHpGui\t1\tsttNickName\t0\t494\t281\t530\t303\tKael\n"
                    "CBroadCastGui\t5\thtmlText\t0\t330\t290\t549\t304\t¡Alerta!\n"),
              (std::vector<std::string>{"CHpGui:sttNickName CBroadCastGui:htmlText"}));
}

// A battle's countdown stands over the chat's last lines where the battles put it: that meeting is let be;
// the countdown over another window's text, or the chat's lines painted over it, still overlap.
TEST_F(GuiTextLayout, ABattlesCountdownOverTheChatsLinesIsLetBe)
{
    const auto pairs = [](const std::string& layout) { return Pairs(gui::CTextLayout::Parse(layout)); };
    const std::string chat = "CChatDisplayGui\t24\toutputDisplay\t1\t12\t598\t310\t622\tRecoges 1 Esfera\n";
    const std::string movie = "CCounterGui\t65\tpelicula\t0\t5\t596\t405\t675\tVUR_result_limit_time.swf\n";
    const std::string digits = "CCounterGui\t66\tcifras\t0\t49\t613\t81\t653\t6\n";
    EXPECT_TRUE(pairs(chat + movie).empty());
    EXPECT_TRUE(pairs(chat + digits).empty());
    EXPECT_EQ(pairs("CQuickSlotGui\t30\tstbNum\t0\t60\t620\t70\t640\t1\n" + digits),
              (std::vector<std::string>{"CQuickSlotGui:stbNum CCounterGui:cifras"}));
    EXPECT_EQ(pairs("CChatDisplayGui\t70\toutputDisplay\t1\t12\t598\t310\t622\tRecoges 1 Esfera\n" + digits),
              (std::vector<std::string>{"CChatDisplayGui:outputDisplay CCounterGui:cifras"}));
}

// A damage number rises from just above its character's head, a random step to the side: through the name
// plates there, another hit's number, a fall's banner and a gain's notices it is let be; over a window's text
// it still overlaps.
TEST_F(GuiTextLayout, ADamageNumberThroughTheNamePlatesIsLetBe)
{
    const auto pairs = [](const std::string& layout) { return Pairs(gui::CTextLayout::Parse(layout)); };
    const std::string plate = "CQelPLPlayerName\t-3\t0x42\t0\t618\t236\t662\t256\tKael\n";
    const std::string number = "CQelPLDamageBox\t-1\tnumero 0\t0\t610\t245\t652\t260\t40\n";
    EXPECT_TRUE(pairs(plate + number).empty());
    EXPECT_TRUE(pairs(number + "CTerritoryNotifyGui\t9\tmdbText\t-4\t548\t240\t732\t270\tGrul ha caído\n").empty());
    EXPECT_TRUE(pairs(number + "CActionNotifyGui\t9\tstbText2\t0\t565\t250\t714\t264\tSubes al nivel 13\n").empty());
    EXPECT_EQ(pairs(number + "CQuickSlotGui\t9\tstbNum\t0\t620\t246\t630\t258\t1\n"),
              (std::vector<std::string>{"CQelPLDamageBox:numero 0 CQuickSlotGui:stbNum"}));
    EXPECT_TRUE(pairs(number + "CQelPLDamageBox\t-1\tnumero 1\t0\t615\t248\t657\t263\t12\n").empty());
}

// The world is drawn before the windows, and a window's back lets it show through: a name plate under a
// window's text reads across its words, even under the window's nearly opaque panel. Under the panel beside its
// text, or under a window's picture with no text over it, the plate is under the window.
TEST_F(GuiTextLayout, ANamePlateUnderAWindowsTextShowsThroughItsBack)
{
    const std::string panel = "CTargetHpGui\t14\t\t-1\t308\t0\t716\t122\t\n"
                              "CTargetHpGui\t19\tsttJobName\t0\t338\t69\t544\t93\tGuardián del portal\n";
    struct Case {
        const char* name;
        std::string layout;
        std::vector<std::string> pairs;
    };
    const Case cases[] = {
        {"the keeper's title over the panel's",
         "CQelPLPlayerName\t-1\t0x95\t1\t437\t75\t587\t95\tGuardián del portal\n" + panel,
         {"CQelPLPlayerName:0x95 CTargetHpGui:sttJobName"}},
        {"under the panel beside its text", "CQelPLPlayerName\t-1\t0x95\t0\t600\t40\t640\t60\tTobi\n" + panel, {}},
        {"below the panel", "CQelPLPlayerName\t-1\t0x95\t0\t437\t130\t587\t150\tTobi\n" + panel, {}},
        {"under a panel with no text over it",
         "CQelPLPlayerName\t-3\t0xb00\t1\t207\t301\t337\t315\tVendedor\n"
         "CPartyMemberGui\t35\t\t-1\t0\t274\t225\t346\t\n"
         "CPartyMemberGui\t37\t#1\t0\t87\t283\t124\t305\tBea\n",
         {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Pairs(gui::CTextLayout::Parse(c.layout)), c.pairs) << c.name;
}

// A scroll bar or slider says where its value stands by a thumb that differs from its track: a bar whose
// thumb draws nothing or shows the track's colour is flat; a thumb of its own colour, or a later window over
// the bar, is not.
TEST(GuiFlatFaces, ABarWhoseThumbIsItsTracksColourOrNothingIsFlat)
{
    constexpr int w = 200, h = 20;
    struct Case {
        const char* name;
        const char* layout;
        unsigned char thumb; // the red of the thumb's pixels 20..34
        bool flat;
    };
    const Case cases[] = {
        {"no thumb drawn", "W\t1\tscbAlphaScroll\t-5\t10\t2\t190\t16\t\n", 80, true},
        {"a thumb of the track's colour", "W\t1\tscbAlphaScroll\t-5\t10\t2\t190\t16\t\nW\t2\tscbAlphaScroll\t-6\t20\t2\t34\t16\t\n",
         80, true},
        {"a thumb of its own", "W\t1\tscbAlphaScroll\t-5\t10\t2\t190\t16\t\nW\t2\tscbAlphaScroll\t-6\t20\t2\t34\t16\t\n",
         220, false},
        {"an input box's own bar", "W\t1\tipbMailContent/#0\t-5\t10\t2\t190\t16\t\n", 80, false},
        {"another window over it",
         "W\t1\tscbAlphaScroll\t-5\t10\t2\t190\t16\t\nV\t3\t\t-1\t0\t0\t200\t20\t\n", 80, false},
    };
    for (const Case& c : cases) {
        std::vector<unsigned char> pixels(w * h * 3, 80);
        for (int y = 2; y < 16; ++y)
            for (int x = 20; x < 34; ++x)
                pixels[(y * w + x) * 3] = c.thumb;
        const std::vector<gui::CTextLayout::SLine> lines = gui::CTextLayout::Parse(c.layout);
        const std::vector<gui::CTextLayout::SLine> flat = gui::CTextLayout::FlatFaces(lines, pixels.data(), w, h, 3);
        EXPECT_EQ(flat.size(), c.flat ? 1u : 0u) << c.name;
        EXPECT_TRUE(gui::CTextLayout::Overlaps(lines).empty()) << c.name << ": a bar is no text";
    }
}

// A shown scroll bar is written as its track between its buttons and, where its slider has a picture, the
// thumb as drawn; a bar whose slider has none has no thumb.
TEST_F(GuiTextLayout, AScrollBarIsItsTrackAndTheThumbItsSliderDraws)
{
    gui::CComponent* window = Window("W", CRectangle(100, 50, 400, 300));
    auto* bar = new gui::CScrollBar(CRectangle(10, 20, 150, 34), 0, 10, true, window, nullptr);
    bar->SetID("scbAlphaScroll");
    bar->SetButtonSize(14, 14);
    const auto marks = [&] {
        std::vector<int> kinds;
        for (const gui::CTextLayout::SLine& l : gui::CTextLayout::Collect(*root))
            if (l.Track() || l.Thumb()) {
                kinds.push_back(l.line);
                EXPECT_EQ(l.box, "scbAlphaScroll");
                if (l.Track()) {
                    EXPECT_EQ(l.rect, CRectangle(124, 70, 236, 84)) << "between the buttons, on the screen";
                }
            }
        return kinds;
    };
    EXPECT_EQ(marks(), std::vector<int>{-5}) << "no slider picture";
    gui::CSurface slider;
    slider.m_BaseShot.rtRect = CRectangle(0, 0, 12, 14);
    bar->AddSurfaceSlider(slider);
    bar->SetSliderSize(12, 14);
    EXPECT_EQ(marks(), (std::vector<int>{-5, -6}));
    bar->Show(false);
    EXPECT_TRUE(marks().empty()) << "hidden";
}


} // namespace
