// The dialog base, the GUI bridge's registry and counted lists, and the surface widgets.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "VyrClient/Client/Main/ui/framework/CWindowby3.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CInputBox.h"
#include "gui/core/CGUIManager.h"
#include "presentation/core/QelPLGuiProperty.h"
#include "shared/xml/QelXMLDoc.h"
#include "tests/gui/GuiEngineFixture.h"
#include "gui/core/CGuiRenderer.h"
#include "gui/core/CSurface.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/core/CTexture.h"
#include "gui/core/CTextureManager.h"
#include "shared/io/QelSerializer.h"

#include <cstring>

namespace {

using dlgtest::GuiFixture;
using dlgtest::PlainDialog;

// The tests drive the shared CQelPLGuiManager with small dialogs: registering them under unique
// names, calling them through counted update lists, and deleting them singly, in the middle of a
// pass or all at once. Further tests cover pointer focus, dialog geometry with its saved record,
// and the lifetime of surface pages shared between dialogs. The rest needs no dialog: placing and
// drawing surfaces, the window stretched from three parts, and reading a GUI element from XML. A
// dialog taken down by hand goes through RemoveGui, Destroy and delete, in that order. A test that
// destroys the manager creates it again before it ends.
class GuiBridgeTest : public GuiFixture
{};

TEST_F(GuiBridgeTest, NamesAreMadeUniqueByTheCounterRule)
{
    auto* m = CQelPLGuiManager::GetInstance();
    PlainDialog* a = MakeDialog(nullptr);
    PlainDialog* b = MakeDialog(nullptr);
    PlainDialog* c = MakeDialog(nullptr);
    // The first dialog without a name keeps the plain "BLANK"; the counter is added from the
    // second one on and starts at 0.
    EXPECT_EQ(a->GetName(), "BLANK");
    EXPECT_EQ(b->GetName(), "BLANK_0");
    EXPECT_EQ(c->GetName(), "BLANK_1");
    EXPECT_EQ(m->FindPLGui("BLANK_1"), c);
    // RemoveGui takes the dialog off the registry but does not delete it, so Destroy and delete
    // remain with the caller.
    m->RemoveGui(b);
    EXPECT_EQ(m->FindPLGui("BLANK_0"), nullptr);
    b->Destroy();
    delete b;
    // Destroy deletes what an owner forgot to remove.
    m->Destroy();
    // a and c were still registered, so the manager has deleted them and neither pointer may be
    // used from here on.
    EXPECT_EQ(m->FindPLGui("BLANK"), nullptr);
    // The manager is shared, so it is set up again for whatever runs after this body.
    m->Create(1024, 768);
}

TEST_F(GuiBridgeTest, CountedUpdateListAndDeferredRemoval)
{
    auto* m = CQelPLGuiManager::GetInstance();
    PlainDialog* d = MakeDialog("Counted");
    m->AddUpdateFunc(d);
    m->AddUpdateFunc(d);
    m->RemoveUpdateFunc(d);
    // Two adds and one removal leave a count of 1. The count says how many users want the updates,
    // not how often Update is called: the pass below calls it once.
    EXPECT_EQ(m->GetUpdateCount(d), 1);
    m->Update(0.1f);
    EXPECT_EQ(d->updates, 1);
    m->RemoveUpdateFunc(d);
    m->Update(0.1f);
    EXPECT_EQ(d->updates, 1);
    // At a count of 0 the dialog is no longer called, and the pass drops its entry. -1 means that
    // it is not on the list, as opposed to an entry waiting at 0.
    EXPECT_EQ(m->GetUpdateCount(d), -1);
    // Revived before the next pass: count 1 and called.
    m->AddUpdateFunc(d);
    // The count goes 1, 0, 1 with no pass in between, so the entry is still there at 0 and is
    // counted up again.
    m->RemoveUpdateFunc(d);
    m->AddUpdateFunc(d);
    EXPECT_EQ(m->GetUpdateCount(d), 1);
    m->Update(0.1f);
    EXPECT_EQ(d->updates, 2);
    for (int i = 0; i < 4; ++i)
        m->AddUpdateFunc(d);
    // The count stands at 5 here. This call ignores it, so a single removal is enough to stop the
    // updates.
    m->RemoveUpdateFuncWithoutRefCheck(d);
    m->Update(0.1f);
    EXPECT_EQ(d->updates, 2);
    // The before-camera list is separate.
    m->AddUpdateBeforeFunc(d);
    m->RemoveUpdateBeforeFunc(d);
    m->AddUpdateBeforeFunc(d);
    // The dialog is on the before-camera list at this point, yet the answer is -1: GetUpdateCount
    // looks at the ordinary list alone.
    EXPECT_EQ(m->GetUpdateCount(d), -1);
}

// A dialog whose update deletes the next one on the list, as an answered box does.
class KillerDialog : public PlainDialog
{
public:
    KillerDialog() : PlainDialog("Killer") {}
    // Removes and deletes the victim while the manager is still walking its update list. Clearing
    // the pointer keeps the second pass from deleting it again.
    void Update(float) override
    {
        ++updates;
        if (victim) {
            CQelPLGuiManager::GetInstance()->RemoveGui(victim);
            victim->Destroy();
            delete victim;
            victim = nullptr;
        }
    }
    PlainDialog* victim = nullptr;
};

TEST_F(GuiBridgeTest, ADialogDeletedDuringAPassIsNotCalled)
{
    auto* m = CQelPLGuiManager::GetInstance();
    // Both orders of address: whichever comes later must not be reached.
    for (int round = 0; round < 2; ++round) {
        auto* killer = new KillerDialog();
        killer->Create();
        m->AddGui(killer);
        PlainDialog* victim = MakeDialog("Victim");
        killer->victim = victim;
        // The victim is on the update list when it dies, and the test makes no RemoveUpdateFunc
        // call for it. The pass has to cope with an entry whose dialog is gone.
        m->AddUpdateFunc(victim);
        m->AddUpdateFunc(killer);
        m->Update(0.1f); // under the sanitizers a call on the deleted victim fails here
        EXPECT_EQ(killer->updates, 1);
        m->Update(0.1f);
        m->RemoveGui(killer);
        killer->Destroy();
        delete killer;
    }
}

// A window whose Destroy takes down the window it opened, as the guild page
// does its emblem maker; its name sorts before the child's, as "Community" does.
class OwnerDialog : public PlainDialog
{
public:
    OwnerDialog() : PlainDialog("Community") {}
    // Takes the child off the registry before deleting it, so that the manager, which may be in
    // the middle of its own Destroy, does not meet it a second time. The base's Destroy comes
    // last.
    void Destroy() override
    {
        if (child) {
            CQelPLGuiManager::GetInstance()->RemoveGui(child);
            child->Destroy();
            delete child;
            child = nullptr;
        }
        PlainDialog::Destroy();
    }
    PlainDialog* child = nullptr;
};

TEST_F(GuiBridgeTest, DestroyDeletesAWindowAnOwnerTookDownOnce)
{
    auto* m = CQelPLGuiManager::GetInstance();
    auto* owner = new OwnerDialog();
    ASSERT_EQ(owner->Create(), 1);
    m->AddGui(owner);
    owner->child = MakeDialog("GuildEmblemMakerGui");
    // This name sorts after the child's, so it shows that the manager goes on past the entry that
    // vanished and still takes down the rest.
    PlainDialog* other = MakeDialog("HpGui");
    ASSERT_NE(other, nullptr);
    // Under the sanitizers a second Destroy or delete of the child fails here.
    m->Destroy();
    EXPECT_EQ(m->FindPLGui("Community"), nullptr);
    EXPECT_EQ(m->FindPLGui("GuildEmblemMakerGui"), nullptr);
    EXPECT_EQ(m->FindPLGui("HpGui"), nullptr);
    m->Create(1024, 768);
}

TEST_F(GuiBridgeTest, RenderSwitchAndOverlays)
{
    // Static, because the lambdas below capture nothing and can still reach it. It is reset by
    // hand since it keeps its value if the test is repeated in one process.
    static int overlays = 0;
    overlays = 0;
    auto* m = CQelPLGuiManager::GetInstance();
    CQelPLGuiManager::s_pfnOverlay = [] { ++overlays; };
    CQelPLGuiManager::s_pfnOverlayFinal = [] { ++overlays; };
    // With rendering switched off neither hook may run. Switched on, one Render calls each of them
    // once, which makes 2.
    m->RenderEnable(0);
    m->Render();
    EXPECT_EQ(overlays, 0);
    m->RenderEnable(1);
    m->Render();
    EXPECT_EQ(overlays, 2);
    // The hooks are static members and would otherwise stay set for later tests.
    CQelPLGuiManager::s_pfnOverlay = nullptr;
    CQelPLGuiManager::s_pfnOverlayFinal = nullptr;
    EXPECT_FALSE(m->IsGuiFocus());
}

// A click leaves its window the focus, but only a focused input box keeps the
// pointer off the world: once the pointer leaves a clicked window the world
// takes it again, while a typing box holds it wherever the pointer goes.
TEST_F(GuiBridgeTest, OnlyATypingFocusKeepsThePointerFromTheWorld)
{
    auto* m = CQelPLGuiManager::GetInstance();
    gui::CGUIManager* g = m->GetGuiManager();
    PlainDialog* d = MakeDialog("Focus");
    // The window is 300 by 200, so it covers 100 to 400 across and 100 to 300 down. The point 150,
    // 150 lies inside and 900, 700 well outside.
    d->GetRoot()->SetPosition(100, 100);
    g->OnMouseMove(0, 150, 150);
    EXPECT_TRUE(m->IsGuiFocus()) << "the pointer over the window";
    g->OnMouseDown(0, 150, 150, 0, false);
    g->OnMouseUp(0, 150, 150, 0);
    ASSERT_EQ(g->GetFocus(), d->GetRoot()) << "the click gave the window the focus";
    g->OnMouseMove(0, 900, 700);
    EXPECT_FALSE(m->IsGuiFocus()) << "the clicked window does not hold the world's pointer";

    auto* typing = new gui::CInputBox(CRectangle(8, 8, 120, 28), d->GetRoot(), nullptr, 0);
    // The pointer still rests at 900, 700, outside the window, so the result below can come from
    // the input box's focus alone.
    g->SetFocus(typing);
    EXPECT_TRUE(m->IsGuiFocus()) << "an input box with the focus holds it";
    g->OnMouseDown(0, 900, 700, 0, false);
    g->OnMouseUp(0, 900, 700, 0);
    EXPECT_FALSE(m->IsGuiFocus()) << "a click in the world takes the focus from it";
}

TEST_F(GuiBridgeTest, DialogBaseGeometryLinksAndPositionRecord)
{
    PlainDialog* d = MakeDialog("Geometry");
    d->CenterAlign(1024, 768);
    // The page is 300 by 200: (1024 - 300) / 2 = 362 and (768 - 200) / 2 = 284.
    EXPECT_EQ(d->GetPosition(), CRectangle(362, 284, 662, 484));
    dlgtest::WriteDialogPage("gui/Wide.frm", 1100, 100);
    PlainDialog* wide = MakeDialog("Wide", "gui\\Wide.frm");
    wide->CenterAlign(1024, 768);
    // A window wider than the screen is centred all the same and not pushed back to 0: (1024 -
    // 1100) / 2 = -38.
    EXPECT_EQ(wide->GetPosition().left, -38);

    PlainDialog* other = MakeDialog("Linked");
    auto* linked = static_cast<gui::CDialog*>(other->GetRoot());
    other->SetPosition(10, 10);
    // With nothing linked the area is the dialog's own rectangle.
    EXPECT_EQ(d->GetLinkedArea(), CRectangle(362, 284, 662, 484));
    d->Link(linked);
    // Linking the same window twice keeps one entry; otherwise a move would shift it twice.
    d->Link(linked);
    EXPECT_EQ(d->GetLinked().size(), 1u);
    d->UnLink(nullptr);
    EXPECT_EQ(d->GetLinked().size(), 1u);
    // Moves the linked window by the given distance and leaves d itself in place: 10, 10 becomes
    // 20, 5.
    d->MoveLinkedPLGui(10, -5);
    EXPECT_EQ(other->GetPosition(), CRectangle(20, 5, 320, 205));
    // The smallest rectangle around both: left and top come from the linked window, right and
    // bottom from d.
    EXPECT_EQ(d->GetLinkedArea(), CRectangle(20, 5, 662, 484));

    d->SetPosition(120, 80);
    CQelSerializer out(64, 64);
    d->SaveUserOption(out);
    ASSERT_EQ(out.GetDataSize(), 11);
    unsigned char bytes[11];
    out.Out(bytes, 11);
    // Tag 0x00 with the left edge 120 (0x78), tag 0x01 with the top edge 80 (0x50), then the end
    // tag 0xFF. The numbers take four bytes each, low byte first: 1 + 4 + 1 + 4 + 1 = 11. Saved
    // options depend on this layout.
    const unsigned char expected[11] = {0x00, 0x78, 0, 0, 0, 0x01, 0x50, 0, 0, 0, 0xFF};
    EXPECT_EQ(std::memcmp(bytes, expected, 11), 0);
    // Moved away first, so that the position checked below must come from the record.
    d->SetPosition(0, 0);
    CQelSerializer in(64, 64);
    in.In(expected, 11);
    d->LoadUserOption(in);
    EXPECT_EQ(d->GetPosition().left, 120);
    EXPECT_EQ(d->GetPosition().top, 80);
    // An end tag alone, and an empty or cut buffer, leave it where it is.
    for (int size : {1, 0, 3}) {
        CQelSerializer cut(64, 64);
        const unsigned char endOnly[1] = {0xFF};
        // Size 1 gives the end tag alone, 0 gives nothing, and 3 stops inside the left value. A
        // partly read number must not reach the position.
        cut.In(size == 1 ? endOnly : expected, size);
        d->LoadUserOption(cut);
        EXPECT_EQ(d->GetPosition().left, 120);
    }
    // A dialog without a root writes the end tag alone.
    PlainDialog rootless("Rootless");
    CQelSerializer alone(8, 8);
    rootless.SaveUserOption(alone);
    EXPECT_EQ(alone.GetDataSize(), 1);
    EXPECT_FALSE(rootless.IsShow());
    EXPECT_EQ(rootless.GetPosition(), CRectangle(0, 0, 0, 0));
}

TEST_F(GuiBridgeTest, SharedSurfacePageOutlivesOneOfItsDialogs)
{
    vyr_guiscript::GuiScriptWriter surfaces;
    // Rect takes left, top, width and height, so 5, 5, 10, 10 is read back below as the rectangle
    // 5, 5, 15, 15.
    surfaces.Block("surface", "srfBox").Rect(5, 5, 10, 10);
    ASSERT_TRUE(surfaces.Write("gui/Shared.srf"));
    class SurfaceDialog : public PlainDialog
    {
    public:
        SurfaceDialog() : PlainDialog("Surfaces") {}
        int Create()
        {
            CQelPLGui::Create("", "gui\\Shared.srf", "gui\\Plain.frm");
            // The components have to be created before GetComponent can find "dlgMain" to serve as
            // the root.
            CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
            m_pRoot = GetComponent("dlgMain");
            return 1;
        }
    };
    auto* a = new SurfaceDialog();
    auto* b = new SurfaceDialog();
    a->Create();
    b->Create();
    auto* m = CQelPLGuiManager::GetInstance();
    // Both dialogs use Shared.srf. Destroying the first gives up its own reference only, so the
    // surface must still be found for the second.
    a->Destroy();
    delete a;
    EXPECT_EQ(m->GetSurfaceManager()->GetSurface("Shared.srf", "srfBox").m_BaseShot.rtRect, CRectangle(5, 5, 15, 15));
    b->Destroy();
    delete b;
}

// A window that adds its own surface pages before the base's Create (some add
// the base's page a second time) leaves none of them behind when it goes.
TEST_F(GuiBridgeTest, SurfacePagesAddedBeforeCreateGoWithTheDialog)
{
    for (const char* page : {"gui/Early.srf", "gui/Base.srf"}) {
        vyr_guiscript::GuiScriptWriter surfaces;
        surfaces.Block("surface", "srfBox").Rect(1, 2, 3, 4);
        ASSERT_TRUE(surfaces.Write(page));
    }
    class EarlyPagesDialog : public PlainDialog
    {
    public:
        EarlyPagesDialog() : PlainDialog("EarlyPages") {}
        int Create()
        {
            // Base.srf is added here and once more by the base's Create, so the dialog holds two
            // references to it and Destroy has to give back both.
            for (const char* page : {"gui\\Early.srf", "gui\\Base.srf"})
                AddSurPage(page);
            CQelPLGui::Create("", "gui\\Base.srf", "gui\\Plain.frm");
            CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
            m_pRoot = GetComponent("dlgMain");
            return 1;
        }
    };
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    // Looks the surface up anew at each call. A page that is gone yields the empty rectangle,
    // which is how the checks after Destroy tell.
    const auto rect = [&](const char* page) { return surfaces->GetSurface(page, "srfBox").m_BaseShot.rtRect; };
    // The second round shows that the pages load again after they were fully released.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        auto* dialog = new EarlyPagesDialog();
        dialog->Create();
        EXPECT_EQ(rect("Early.srf"), CRectangle(1, 2, 4, 6));
        EXPECT_EQ(rect("Base.srf"), CRectangle(1, 2, 4, 6));
        dialog->Destroy();
        delete dialog;
        EXPECT_EQ(rect("Early.srf"), CRectangle()) << "the page added before Create";
        EXPECT_EQ(rect("Base.srf"), CRectangle()) << "both references of the page added twice";
    }
}

TEST(SurfaceGuiTest, PlacementRules)
{
    gui::CSurface surface;
    surface.m_BaseShot.rtRect = CRectangle(5, 5, 37, 37);
    surface.m_DrawShot.rtRect = CRectangle(5, 5, 37, 37);
    CSurfaceGui s;
    s.SetSurface(surface);
    s.SetPosition(100, 200);
    // SetPosition keeps the surface's own offset of 5: 100 + 5 = 105 and 200 + 5 = 205. SetRectWH
    // below takes its corner as given, without that offset.
    EXPECT_EQ(s.GetRect(), CRectangle(105, 205, 137, 237));
    s.SetRectWH(100, 200, 32, 32);
    EXPECT_EQ(s.GetRect(), CRectangle(100, 200, 132, 232));
    // The right and bottom edges still count as inside, so 132 hits and 133 misses.
    EXPECT_EQ(s.PtInRect(132, 232), 1);
    EXPECT_EQ(s.PtInRect(133, 232), 0);

    CSurfaceGui c;
    c.SetRectWH(0, 0, 33, 21);
    c.SetCenterPosition(100, 100);
    // Half the size is cut to a whole number: 33 / 2 = 16 gives 84, and 21 / 2 = 10 gives 90.
    EXPECT_EQ(c.GetRect().left, 84);
    EXPECT_EQ(c.GetRect().top, 90);
    // Stores the offset from the parent, which the next call adds to the parent's position: 10 + 4
    // = 14 and 20 + 6 = 26. The size of 33 by 21 stays.
    c.SetPositionfromParent(4, 6);
    c.SetPositionbyParent(10, 20);
    EXPECT_EQ(c.GetRect(), CRectangle(14, 26, 47, 47));
}

class SurfaceTextureTest : public GuiEngineFixture
{};

TEST_F(SurfaceTextureTest, HiddenAndClippedAwaySurfacesDrawNothingAndOnlyOwnedTexturesAreReleased)
{
    gui::g_GuiRenderer.ResetRender();
    const int before = gui::g_GuiRenderer.m_nDrawCalls;
    {
        CSurfaceGui hidden;
        hidden.SetRectWH(0, 0, 10, 10);
        hidden.Show(false);
        hidden.Render(false);
        CSurfaceGui clipped;
        clipped.SetRectWH(0, 0, 10, 10);
        clipped.SetClippingMode(1);
        // The clipping rectangle does not touch the surface's 0 to 10, so nothing is left to draw.
        clipped.SetClippingRect(CRectangle(50, 50, 60, 60));
        clipped.Render(false);
    }
    EXPECT_EQ(gui::g_GuiRenderer.m_nDrawCalls, before);
    WritePng("one.png", 4, 4);
    WritePng("two.png", 4, 4);
    auto* lent = gui::g_TextureMgr.CreateTexture(8, 8);
    ASSERT_NE(lent, nullptr);
    // Counted after the lent texture was made, so later differences come from the two file
    // textures alone.
    const std::size_t cached = gui::g_TextureMgr.GetCacheSize();
    {
        CSurfaceGui s;
        s.SetTexture(lent, 0);
        // The lent texture is not released by the file texture that replaces it.
        EXPECT_EQ(s.SetTexture("one.png"), 1);
        EXPECT_EQ(s.SetTexture("two.png"), 1);
        EXPECT_EQ(gui::g_TextureMgr.GetCacheSize(), cached + 1) << "the first file texture went first";
    }
    // The surface's destructor has released "two.png". The lent texture must still be alive, and
    // deleting it is up to this test.
    EXPECT_EQ(gui::g_TextureMgr.GetCacheSize(), cached);
    EXPECT_EQ(lent->GetWidth(), 8);
    gui::g_TextureMgr.DeleteTexture(lent);
}

TEST(SurfaceGuiTest, WindowBy3StretchesOnlyItsMiddle)
{
    CWindowby3 w;
    w.SetType(CWindowby3::WT_HORIZONTAL);
    w.Part(0).SetRectWH(0, 0, 10, 30);
    w.Part(2).SetRectWH(0, 0, 10, 30);
    w.SetPosition(50, 60);
    w.SetSize(100, 30);
    // The end parts keep their width of 10. From 50 to 150 that leaves 60 to 140 for the middle,
    // and the last part begins at 140.
    EXPECT_EQ(w.Part(1).GetRect(), CRectangle(60, 60, 140, 90));
    EXPECT_EQ(w.Part(2).GetRect().left, 140);
    EXPECT_EQ(w.GetWidth(), 100);
    EXPECT_EQ(w.PtInRect(150, 90), 1);

    CWindowby3 v;
    v.SetType(CWindowby3::WT_VERTICAL);
    v.Part(0).SetRectWH(0, 0, 20, 5);
    v.Part(2).SetRectWH(0, 0, 20, 5);
    rwstest::ReportCapture reports;
    // No size has been set on this window yet, and the call has to report that.
    v.SetPositionfromParent(0, 0);
    EXPECT_NE(reports.Text().find("CWindowby3::SetPositionfromParent, Not excute CWindowby3::SetSize"),
              std::string::npos);
    v.SetRectWH(10, 10, 20, 50);
    // The same rule downwards: 50 high less two ends of 5 leaves 40, from 15 to 55. SetRectWH sets
    // the size itself, so no SetSize is needed before it.
    EXPECT_EQ(v.Part(1).GetRect(), CRectangle(10, 15, 30, 55));
    EXPECT_EQ(v.GetHeight(), 50);
}

} // namespace

namespace {

TEST(GuiPropertyTest, AnElementWithoutCompStopsAfterWhatItRead)
{
    CQelXMLDoc doc;
    ASSERT_TRUE(doc.Create());
    ASSERT_TRUE(doc.LoadXML("<gui_element><element name=\"Login\" res=\"a.rsr\" sur=\"a.srf\"/>"
                            "<element name=\"Full\" res=\"b.rsr\" sur=\"b.srf\" comp=\"b.frm\"/></gui_element>"));
    IXMLDOMNodeList* list = doc.SelectNodeList("gui_element/element");
    ASSERT_NE(list, nullptr);
    IXMLDOMNode* partial = nullptr;
    IXMLDOMNode* full = nullptr;
    // get_item hands out a reference of its own, so the nodes outlive the list released below and
    // are released one by one at the end.
    list->get_item(0, &partial);
    list->get_item(1, &full);
    list->Release();
    ASSERT_NE(full, nullptr);
    CQelPLGuiProperty a;
    // The result is 0 for want of comp, but the three values read before it stay in the object.
    EXPECT_EQ(a.Load(&doc, partial), 0);
    EXPECT_EQ(a.GetName(), "Login");
    EXPECT_EQ(a.m_strRes, "a.rsr");
    EXPECT_EQ(a.m_strSur, "a.srf");
    EXPECT_TRUE(a.m_strComp.empty());
    CQelPLGuiProperty b;
    EXPECT_EQ(b.Load(&doc, full), 1);
    EXPECT_EQ(b.m_strComp, "b.frm");
    rwstest::ReportCapture reports;
    // A null document is reported and gives 0 even though the node is valid.
    EXPECT_EQ(b.Load(nullptr, full), 0);
    EXPECT_NE(reports.Text().find("Failed PRE-condition: pDoc"), std::string::npos);
    partial->Release();
    full->Release();
}

// Only an attribute that is not there stops the element; an empty one is a
// value like any other.
TEST(GuiPropertyTest, OnlyAMissingAttributeStopsTheElement)
{
    struct Case {
        const char* element;
        int result;
        const char* name;
        const char* comp;
    };
    // Empty values still give 1. In the last row the name is missing, and comp stays empty
    // although the element has one: reading stops at the first attribute that is not there.
    const Case cases[] = {
        {"<element name=\"\" res=\"a.rsr\" sur=\"a.srf\" comp=\"a.frm\"/>", 1, "", "a.frm"},
        {"<element name=\"Chat\" res=\"\" sur=\"\" comp=\"\"/>", 1, "Chat", ""},
        {"<element res=\"a.rsr\" sur=\"a.srf\" comp=\"a.frm\"/>", 0, "unread", ""},
    };
    for (const Case& c : cases) {
        CQelXMLDoc doc;
        ASSERT_TRUE(doc.Create());
        ASSERT_TRUE(doc.LoadXML(c.element)) << c.element;
        IXMLDOMNode* node = doc.SelectSingleNode("element");
        ASSERT_NE(node, nullptr) << c.element;
        CQelPLGuiProperty property;
        // A marker set beforehand: if it is still there after Load, the name was not touched,
        // rather than read as empty.
        property.SetName("unread");
        EXPECT_EQ(property.Load(&doc, node), c.result) << c.element;
        EXPECT_EQ(property.GetName(), c.name) << c.element;
        EXPECT_EQ(property.m_strComp, c.comp) << c.element;
        node->Release();
    }
}

} // namespace
