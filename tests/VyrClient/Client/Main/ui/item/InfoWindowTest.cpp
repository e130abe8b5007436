// The information window: where it opens beside a point at every screen size,
// how the manager routes requests (desktop, touch, hidden), and the lines the
// item pages build, text and colour, for fixture items.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLItemRecords.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/game/VyrGameDialogsLink.h"
#include "VyrClient/Client/Main/ui/item/CInfoWindowGui.h"
#include "VyrClient/Client/Main/ui/item/CMovilInfoItemGui.h"
#include "VyrClient/Client/Main/ui/touch/MovilVentanas.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "gui/core/CMouse.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CMDStaticBox.h"
#include "gui/widgets/CMDStaticBox_Item.h"
#include "shared/tables/ItemTable.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tests/gui/GuiFontFixture.h"
#include "tests/support/SkipUnlessInstalled.h"
#include "tools/guiscript/GuiFontTableWriter.h"
#include "tests/support/WrittenOnce.h"

#include <cstring>
#include <list>

namespace {

// A record with no equipment data: it starts zeroed, then the fields that must read as unset get
// all bits. Tests change single fields of the fixture's copy and build the page again, so a value
// left here decides which lines a page starts without. Durability 255, for instance, gives no
// durability line.
sITEM_TBLDAT Potion()
{
    sITEM_TBLDAT record{};
    record.tblidx = 7;
    // The list holds the addresses of the fields, so one assignment writes through to the record.
    // A list of the values themselves would change nothing but copies.
    for (std::uint32_t* unset : {&record.dwName, &record.dwNote, &record.dwEquip_Slot_Type_Bit_Flag,
                                 &record.dwNeed_Class_Bit_Flag, &record.dwNeed_Gender_Bit_Flag,
                                 &record.dwSet_Item_Tblidx, &record.dwUse_Item_Tblidx, &record.dwItem_Option_Tblidx})
        *unset = 0xFFFFFFFF;
    for (std::uint16_t* unset : {&record.wPhysical_Offence, &record.wEnergy_Offence, &record.wPhysical_Defence,
                                 &record.wEnergy_Defence, &record.wAttack_Speed_Rate})
        *unset = 0xFFFF;
    record.byItem_Type = 60;
    record.byEquip_Type = 255;
    // Together with the stack count of 5 that SetUp gives the item, this makes the "5 / 20" the
    // item page test expects.
    record.byMax_Stack = 20;
    record.byRank = 1;
    record.byDurability = 255;
    record.byBattle_Attribute = 0;
    record.byNeed_Level = 0;
    record.byClass_Special = 255;
    record.byRace_Special = 255;
    record.byCommon_Point_Type = 0;
    record.abyReserved12[0] = 0;
    record.byRestrict_Type = 0;
    record.dwSell_Price = 10;
    return record;
}

// Builds the real information window and one potion to show in it. The potion is a chain of plain
// pointers: the item points at attr, and attr points at record. A test therefore edits attr or
// record in place and calls SetItemInfo again to get a new page, without making another item. The
// chain also fixes the order in TearDown, where the item must let go of attr before it is
// destroyed.
class InfoWindowTest : public dlgtest::GuiFixture
{
protected:
    // The steps depend on each other: fonts and dialog scripts come first, then the dialog manager
    // and the world, then the texts, then the information window, and last the item. An ASSERT
    // that fails returns from here at once, so the later members stay null, and TearDown has to
    // cope with that.
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        // The text boxes lay out only with real fonts.
        VYR_SKIP_UNLESS_INSTALLED(gui_test::GameFontsPresent(),
                                  "fonts-dejavu, fonts-unifont or fonts-wqy-zenhei not installed");
        vyr_guiscript::GuiFontTableWriter fonts;
        gui_test::AddGameFonts(fonts);
        gui_test::LayOutGameFonts(fonts);
        // The font manager is a global that outlives a single test, so it is shut down before it
        // is started again on the font table just laid out.
        gui::g_FontMgr.Terminate();
        ASSERT_TRUE(gui::g_FontMgr.Initialize("gui/Font/GuiFont.def"));
        // Reached only after Initialize has succeeded, because a failed ASSERT returns first.
        // TearDown reads it to know whether there are fonts to shut down.
        fontsUp = true;
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        world = std::make_unique<dlgtest::AvatarWorld>();
        strings = CDisplayStringManager::GetInstance();
        // The string manager is a singleton, so texts added by another test could still be in it.
        // It is emptied here and again in TearDown.
        strings->Clear();
        // Short English texts whose format signs make the expected lines easy to work out: the
        // cost text with 100 gives "Identification: 100 kolda". A key that is not listed has no
        // text in these tests, so its line is either left out or reads "String not found",
        // depending on the switch in CInfoWindowGui.
        for (const auto& [key, text] : std::initializer_list<std::pair<const char*, const wchar_t*>>{
                 {"DST_ITEM_UNIDENTIFIED", L"Unidentified item"},
                 {"DST_ITEM_IDENTIFY_MUST_IDENTIFY", L"Identify it to use it"},
                 {"DST_ITEM_IDENTIFY_COST", L"Identification: %d kolda"},
                 {"DST_ITEM_DURABILITY", L"Durability %d / %d"},
                 {"DST_ITEM_JUST_DURABILITY", L"Durability %d"},
                 {"DST_ITEM_PHYSICAL_OFFENCE", L"Attack %d"},
                 {"DST_ITEM_DIFF_STATUS", L"+%d"},
                 {"DST_COMMERCIAL_USE_TERM_LIMITED_ITEM_DURATION", L"Limited time item"},
                 {"DST_COMMERCIAL_USE_TERM_LIMITED_ITEM_EXPIRED_INFO", L"Expired"},
                 {"DST_ITEM_ALREADY_EQUIPPED", L"Equipped"},
                 {"DST_ITEM_CAN_EQUIP", L"Class: %s"},
                 {"DST_ITEM_EQUIP_LEVEL_TEXT", L"Level %d"}})
            strings->AddString(0, key, text);
        // The makers have to be linked before CreateInstance, since the window fetched from the
        // manager below is built through them.
        CInfoWndManager::LinkMakers(Vyr_GameInfoWndMakers());
        ASSERT_TRUE(CInfoWndManager::CreateInstance());
        manager = CInfoWndManager::GetInstance();
        // The manager hands its window out through a general type. The tests need the concrete
        // class for CalcPos, the boxes and the page builders, so a window of another type stops
        // the set-up here.
        window = dynamic_cast<CInfoWindowGui*>(manager->GetWindow());
        ASSERT_NE(window, nullptr);
        // Kept in a member, not a local, because attr stores its address and the pages read
        // through it for the whole test.
        record = Potion();
        attr.m_pItemTbl = &record;
        attr.m_uiTblidx = record.tblidx;
        attr.m_byStackCount = 5;
        // With a maximum of 255 the page writes no durability line, so the first pages stay free
        // of one until a test sets real numbers.
        attr.m_byDurability = attr.m_byMaxDurability = 255;
        owned = std::make_unique<CQelSobItem>();
        // The attributes are a member of the fixture, not an object made for the item. TearDown
        // takes them back with a null before the item is deleted.
        owned->SetSobAttr(&attr);
        owned->SetSerialID(500);
        world->sobs.AddObject(7, owned.get());
    }
    // Also runs when SetUp stopped early, so it first finds out how far SetUp came: fontsUp tells
    // whether fonts are loaded, and a null world tells that neither the texts nor the item were
    // reached.
    void TearDown() override
    {
        // The manager goes first, while the GUI, the fonts and the shown item still exist.
        CInfoWndManager::DeleteInstance();
        MovilVentanas_Destruir();
        if (fontsUp)
            gui::g_FontMgr.Terminate();
        // With no world, strings and owned are still null as well, because SetUp fills them later.
        // Going on would call Clear through a null pointer, so only the base class is torn down.
        if (!world) {
            dlgtest::GuiFixture::TearDown();
            return;
        }
        // The item leaves the world's list under the same key it was added with, then drops its
        // attributes, and only then is deleted. In another order the list or the item would hold a
        // pointer to something already gone.
        world->sobs.RemoveObject(7, owned.get());
        owned->SetSobAttr(nullptr);
        owned.reset();
        MovilVentanas_Destruir();
        world.reset();
        CDialogManager::DestoryInstance();
        strings->Clear();
        dlgtest::GuiFixture::TearDown();
    }
    // Finds a line of the main box by its name, or gives null when the page has no such line,
    // which is how the tests check that a line is absent. The pointer belongs to the page now in
    // the box, so the tests ask again after each new page.
    const gui::CMDStaticBox_Item* Line(const char* name) const { return window->GetInfoBox()->FindItem(name); }

    std::unique_ptr<dlgtest::AvatarWorld> world;
    CDisplayStringManager* strings = nullptr;
    CInfoWndManager* manager = nullptr;
    CInfoWindowGui* window = nullptr;
    // Declared before owned, as attr is: members are destroyed in reverse order, so the item would
    // go before the data it points to.
    sITEM_TBLDAT record{};
    CQelSobItemAttr attr;
    std::unique_ptr<CQelSobItem> owned;
    bool fontsUp = false;
};

// The rules for one axis: the window starts 37 past the point; if it would cross the far edge it
// goes to the other side, ending 5 before the point; if that would start off the screen it lies at
// 5. For x 900 and width 200, 900 + 37 + 200 = 1137 is past 1024, so left is 900 - 200 - 5 = 695.
// For y 120 and height 740, below ends at 897 and above starts at -625, so top is 5.
TEST_F(InfoWindowTest, OpensBesideThePointFlippedOrClampedAndNeverCut)
{
    struct Case {
        int screenW, screenH, x, y, w, h;
        int left, top; // expected
    };
    const Case cases[] = {
        {1024, 768, 100, 100, 200, 150, 137, 137},           // right of and below the point
        {1024, 768, 900, 100, 200, 150, 900 - 200 - 5, 137}, // crosses the right edge: left of it
        {1024, 768, 150, 100, 300, 150, 187, 137},
        {1024, 768, 100, 700, 200, 150, 137, 700 - 150 - 5}, // no room below: above it
        {1024, 768, 100, 120, 200, 740, 137, 5},             // taller than the room above: top 5
        {1024, 768, 200, 100, 1000, 150, 5, 137},            // wider than either side: left 5
        {1920, 1080, 1800, 1000, 300, 200, 1800 - 300 - 5, 1000 - 200 - 5},
        {1920, 1080, 10, 10, 300, 200, 47, 47},
    };
    for (const Case& c : cases) {
        // The screen size and the box size are set before CalcPos, because the place depends on
        // both.
        CQelPLGuiManager::GetInstance()->GetGuiManager()->SetSize(c.screenW, c.screenH);
        window->GetInfoBox()->SetSize(c.w, c.h);
        window->CalcPos(c.x, c.y);
        const CRectangle r = window->GetMain()->GetScreenRect();
        EXPECT_EQ(r.left, c.left) << c.x << "," << c.y;
        EXPECT_EQ(r.top, c.top) << c.x << "," << c.y;
        EXPECT_EQ(r.GetWidth(), c.w);
        // The bounds are checked where the box leaves room for a margin of 5 on both sides. A
        // larger box could not lie inside the screen wherever it was put. The rows here meet the
        // condition: the widest is 1000 against 1014 and the tallest 740 against 758.
        if (c.w <= c.screenW - 10 && c.h <= c.screenH - 10) {
            EXPECT_GE(r.left, 0);
            EXPECT_GE(r.top, 0);
            EXPECT_LE(r.right, c.screenW) << "never cut at the right";
            EXPECT_LE(r.bottom, c.screenH) << "never cut at the bottom";
        }
    }
}

// The back grows with the page: a longer page shown at the same corner as a shorter one before it is
// drawn on a back as large as its text, not on the shorter page's.
TEST_F(InfoWindowTest, TheBackFollowsALongerPageAtTheSameCorner)
{
    auto* dialog = dynamic_cast<gui::CDialog*>(window->GetMain());
    ASSERT_NE(dialog, nullptr);
    // An empty list of surfaces would let the loop at the end of this test pass without comparing
    // anything.
    ASSERT_FALSE(dialog->GetSurface()->empty()) << "the back is a picture of the window";
    // Both texts are shown at the same point, so the window keeps its corner and changes only in
    // size. A back refitted only when the window moves would keep the size of "Short".
    for (const wchar_t* text : {L"Short", L"A much longer first line of text\nand a second\nand a third"}) {
        SQelEventToolTip tip{1, 100, 100, text};
        RWS::CMsg msg(g_EventToolTip, &tip);
        RWS::_SendMsg(msg);
        const CRectangle shown = window->GetMain()->GetScreenRect();
        // The window is as large as its text box, so the box's size stands for the page's size
        // here.
        EXPECT_EQ(shown.GetWidth(), window->GetInfoBox()->GetWidth());
        EXPECT_EQ(shown.GetHeight(), window->GetInfoBox()->GetHeight());
        // The first five characters name the page in a failure: "Short" or "A muc". Both texts are
        // at least that long.
        for (const gui::CSurface& back : *dialog->GetSurface())
            EXPECT_EQ(back.m_DrawShot.rtRect, shown) << "the back of \"" << std::string(text, text + 5) << "\"";
    }
}

// The main window stays next to the point on either side, and the comparison window lies beyond it
// with a gap of 2. At x 900 the pair is 200 + 2 + 180 = 382 wide and does not fit on the right, so
// it starts at 900 - 382 - 5 = 513. The main window then lies at 513 + 182 = 695, the same place
// it takes when it is alone.
TEST_F(InfoWindowTest, ComparisonWindowsLieOnTheFarSideFromThePoint)
{
    window->GetInfoBox()->SetSize(200, 150);
    window->GetInfoBox2()->SetSize(180, 120);
    // Shown by hand, since this test sets only the sizes of the boxes and builds no page that
    // would bring up a comparison.
    window->GetMain2()->Show(true);
    window->CalcPos(100, 100);
    EXPECT_EQ(window->GetMain()->GetScreenRect().left, 137);
    EXPECT_EQ(window->GetMain2()->GetScreenRect().left, 137 + 200 + 2);
    window->CalcPos(900, 100);
    // 182 is the comparison window's width of 180 plus the gap of 2.
    const int x = 900 - 182 - 200 - 5;
    EXPECT_EQ(window->GetMain()->GetScreenRect().left, x + 182);
    EXPECT_EQ(window->GetMain2()->GetScreenRect().left, x);
}

// In ShowInfoWindow the first argument shows (1) or hides (0), and the last one names the dialog
// that asks, with 255 for none. That last value picks the route: 255 goes to the touch window
// while the touch routes are on, and a dialog's own number, 5 here, goes to the desktop window.
// The steps build on each other, because the manager keeps its state and owner between requests.
TEST_F(InfoWindowTest, TheManagerRoutesItemStatesAndKeepsADialogsOwnWindow)
{
    // An item nobody asked for goes to the touch window; the desktop window stays hidden.
    manager->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_ITEM, 10, 10, owned.get(), 255);
    ASSERT_NE(CMovilInfoItemGui::Existing(), nullptr);
    EXPECT_TRUE(CMovilInfoItemGui::Existing()->EstaAbierta());
    EXPECT_EQ(CMovilInfoItemGui::Existing()->GetMode(), 1);
    EXPECT_FALSE(window->IsShow());
    manager->ShowInfoWindow(0, 0, 0, 0, nullptr, 255);
    EXPECT_FALSE(CMovilInfoItemGui::Existing()->EstaAbierta()) << "a hide closes it";
    // With no item nothing opens at all; the unidentified state needs none.
    manager->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_ITEM, 10, 10, nullptr, 255);
    EXPECT_FALSE(CMovilInfoItemGui::Existing()->EstaAbierta());
    EXPECT_FALSE(window->IsShow());
    manager->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_UNIDENTIFIED_ITEM, 10, 10, nullptr, 255);
    // Mode 4 marks the unidentified page, where the item page above gave mode 1.
    EXPECT_EQ(CMovilInfoItemGui::Existing()->GetMode(), 4);
    // The touch window has a box for each level, so the line is looked up in the box of the level
    // it is showing now.
    const gui::CMDStaticBox_Item* cost =
        CMovilInfoItemGui::Existing()->GetBox(CMovilInfoItemGui::Existing()->GetLevel())->FindItem("identifycost");
    ASSERT_NE(cost, nullptr);
    EXPECT_EQ(cost->strText, L"Identification: 100 kolda");

    // With the touch routes off, and for a dialog's own request, the desktop window answers.
    manager->ShowInfoWindow(0, 0, 0, 0, nullptr, 255);
    CDialogManager::GetInstance()->SetTouchRoutesOn(false);
    // The same request as the first one, still with 255. Only the switch differs, so the switch
    // alone must have moved it to the desktop window.
    manager->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_ITEM, 10, 10, owned.get(), 255);
    EXPECT_TRUE(window->IsShow());
    EXPECT_FALSE(CMovilInfoItemGui::Existing()->EstaAbierta());
    ASSERT_NE(Line("ItemName"), nullptr);
    CDialogManager::GetInstance()->SetTouchRoutesOn(true);
    // The routes are on again, and this time it is the owner 5 that keeps the request on the
    // desktop window.
    manager->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_ITEM, 10, 10, owned.get(), 5);
    EXPECT_TRUE(window->IsShow());
    EXPECT_EQ(manager->GetRequestGui(), 5);
    // A world tooltip ending leaves a dialog's window; the world concept ending hides it.
    RWS::CMsg tip(g_EventToolTip, nullptr);
    RWS::_SendMsg(tip);
    EXPECT_TRUE(window->IsShow());
    SQelEventChangeWorldConceptState ended{};
    ended.uiState = 3;
    // Unlike the tooltip's end, this one also takes the window from the dialog that owns it: state
    // and owner go back to 0 and 255.
    RWS::CMsg conceptEnd(g_EventChangeWorldConceptState, &ended);
    RWS::_SendMsg(conceptEnd);
    EXPECT_FALSE(window->IsShow());
    EXPECT_EQ(manager->GetInfoWndState(), 0);
    EXPECT_EQ(manager->GetRequestGui(), 255);
    // A state outside the list shows nothing but is stored.
    manager->ShowInfoWindow(1, 40, 10, 10, owned.get(), 5);
    EXPECT_FALSE(window->IsShow());
    EXPECT_EQ(manager->GetInfoWndState(), 40);
}

// A world tooltip takes the window with its text beside its point, or beside
// the pointer when the point is (0, 0); its end hides only a window no dialog owns.
TEST_F(InfoWindowTest, AWorldTooltipShowsItsTextBesideItsPointAndItsEndHidesOnlyItsOwn)
{
    // The pointer stands apart from the points in the table, so the row at (0, 0) can be told from
    // the rest: 200 + 37 = 237 and 300 + 37 = 337.
    CMouse::m_nX = 200;
    CMouse::m_nY = 300;
    // The last row shows that both coordinates must be 0 for the pointer to count: (0, 50) is a
    // real point and gives 37 and 87. Its empty text still makes a line. The second text has
    // format signs that would read missing arguments if it were used as a format.
    const struct {
        int x, y;
        const wchar_t* text;
        int left, top;
    } shows[] = {{100, 100, L"Una puerta", 137, 137}, {0, 0, L"100%s de %n", 237, 337}, {0, 50, L"", 37, 87}};
    for (const auto& c : shows) {
        // Before each tooltip, dialog 5 owns the window with an item page in it, so the tooltip
        // has to take over the owner, the state and the lines, not just open a hidden window.
        manager->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_ITEM, 10, 10, owned.get(), 5);
        CQelSLEventGenerator::ShowToolTip(1, c.x, c.y, c.text);
        EXPECT_TRUE(window->IsShow()) << c.x << "," << c.y;
        EXPECT_EQ(manager->GetInfoWndState(), CInfoWndManager::INFOWND_STATE_JUST_WTEXT);
        EXPECT_EQ(manager->GetRequestGui(), 255) << "the world owns it now";
        ASSERT_NE(Line("justwtext"), nullptr);
        EXPECT_EQ(Line("justwtext")->strText, c.text) << "the text stands as it is, never a format";
        EXPECT_EQ(Line("ItemName"), nullptr) << "the item's lines are gone";
        EXPECT_EQ(window->GetMain()->GetScreenRect().left, c.left) << c.x << "," << c.y;
        EXPECT_EQ(window->GetMain()->GetScreenRect().top, c.top) << c.x << "," << c.y;
    }
    // The first argument 0 ends the tooltip. The last tooltip left the owner at 255, so this end
    // may hide the window.
    CQelSLEventGenerator::ShowToolTip(0, 0, 0, nullptr);
    EXPECT_FALSE(window->IsShow());
    EXPECT_EQ(manager->GetInfoWndState(), 0);
    // A dialog's own window stays through a tooltip's end, with or without a payload.
    manager->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_ITEM, 10, 10, owned.get(), 5);
    CQelSLEventGenerator::ShowToolTip(0, 0, 0, L"fin");
    EXPECT_TRUE(window->IsShow());
    EXPECT_EQ(manager->GetRequestGui(), 5);
    ASSERT_NE(Line("ItemName"), nullptr);
}

// One item serves the whole test, so most parts put back the fields they changed before the next
// part begins; otherwise their lines would turn up in later pages. The durability is the
// exception: it stays at 16 of 50 after its loop.
TEST_F(InfoWindowTest, ItemPagesBuildTheirLinesInOrderAndColour)
{
    // A stackable potion: its name first, and the count on its own line.
    window->SetItemInfo(owned.get());
    const gui::CMDStaticBox_Item* name = Line("ItemName");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->uFontIndex, 1u);
    EXPECT_EQ(name->uColor, 0xFEFEFEu);
    const gui::CMDStaticBox_Item* count = Line("StackCountInfo");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->strText, L"5 / 20");
    EXPECT_EQ(count->uColor, 0xEABF94u);
    // A larger nY is further down, so the count stands below the name.
    EXPECT_GT(count->nY, name->nY);
    EXPECT_EQ(Line("Durability"), nullptr) << "a maximum of 255 writes nothing";

    // Durability colours by the ratio, and a table record shows only the maximum.
    struct Dur {
        int current, maximum;
        unsigned int colour;
    };
    // The colour follows current divided by maximum. 0 of 50 has the limit colour, 15 of 50 (0.30)
    // the warning colour and 16 of 50 (0.32) the normal one, so the step lies between those two
    // and 0.30 still belongs to the low side.
    for (const Dur& d : {Dur{0, 50, 0x7C6AF3}, Dur{15, 50, 0x4BDAFF}, Dur{16, 50, 0xFEFEFE}}) {
        // The table record gets the maximum too, because the table page after the loop reads its
        // 50 from there.
        record.byDurability = static_cast<std::uint8_t>(d.maximum);
        attr.m_byDurability = static_cast<std::uint8_t>(d.current);
        attr.m_byMaxDurability = static_cast<std::uint8_t>(d.maximum);
        window->SetItemInfo(owned.get());
        ASSERT_NE(Line("Durability"), nullptr);
        EXPECT_EQ(Line("Durability")->uColor, d.colour) << d.current;
        EXPECT_EQ(Line("Durability")->strText,
                  L"Durability " + std::to_wstring(d.current) + L" / " + std::to_wstring(d.maximum));
    }
    // A table record describes a kind of item, not one piece, so there is no current value to
    // print and the text with a single number is used.
    window->SetTableItemInfo(&record);
    EXPECT_EQ(Line("Durability")->strText, L"Durability 50");

    // A grade-3 weapon: the base, the difference and the total on one line.
    record.wPhysical_Offence = 100;
    // The grade adds the difference and total parts and changes the colour of the base. Back at
    // grade 0, the same item loses the difference part and gets the normal colour again.
    attr.m_byGrade = 3;
    window->SetItemInfo(owned.get());
    ASSERT_NE(Line("PhysicalOffence"), nullptr);
    EXPECT_EQ(Line("PhysicalOffence")->strText, L"Attack 100");
    EXPECT_EQ(Line("PhysicalOffence")->uColor, 0xD279E7u);
    ASSERT_NE(Line("PhysicalOffenceTotal"), nullptr);
    EXPECT_EQ(Line("PhysicalOffenceTotal")->nY, Line("PhysicalOffence")->nY) << "same line";
    attr.m_byGrade = 0;
    window->SetItemInfo(owned.get());
    EXPECT_EQ(Line("PhysicalOffence")->uColor, 0xFEFEFEu);
    EXPECT_EQ(Line("PhysicalOffenceDiff"), nullptr);
    // All bits is the unset value Potion() starts from, so the attack line does not appear in the
    // pages that follow.
    record.wPhysical_Offence = 0xFFFF;

    // An expired time-limited item says so in the limit colour.
    attr.m_byDurationType = 1;
    attr.m_nRemainTime = 0;
    window->SetItemInfo(owned.get());
    ASSERT_NE(Line("TimeLimit_expired"), nullptr);
    EXPECT_EQ(Line("TimeLimit_expired")->strText, L"Expired");
    EXPECT_EQ(Line("TimeLimit_expired")->uColor, 0x7C6AF3u);
    attr.m_byDurationType = 0;

    // An unidentified item shows only the three lines, with the cost 100.
    attr.m_uiUnidentified = 1;
    window->SetItemInfo(owned.get());
    // Counting the box's contents proves that none of the usual item lines, such as the durability
    // still set above, came along.
    EXPECT_EQ(window->GetInfoBox()->GetFlowItemCount(), 4) << "the three lines and a blank";
    EXPECT_EQ(Line("identifycost")->strText, L"Identification: 100 kolda");
    EXPECT_EQ(Line("ItemName"), nullptr);
    EXPECT_FALSE(window->GetMain2()->IsVisible()) << "no comparison window";
    attr.m_uiUnidentified = 0;

    // A class flag the table does not name still gives its line, with no class in it; a level the
    // avatar lacks is in the limit colour.
    record.byEquip_Type = 1;
    record.dwNeed_Class_Bit_Flag = 3;
    record.byNeed_Level = 99;
    window->SetItemInfo(owned.get());
    ASSERT_NE(Line("NeedClass"), nullptr);
    EXPECT_EQ(Line("NeedClass")->strText, L"Class: ");
    ASSERT_NE(Line("NeedLevel"), nullptr);
    EXPECT_EQ(Line("NeedLevel")->uColor, 0x7C6AF3u);
    EXPECT_LT(Line("NeedLevel")->nY, Line("NeedClass")->nY);
    record.byEquip_Type = 255;
    record.dwNeed_Class_Bit_Flag = 0xFFFFFFFF;
    record.byNeed_Level = 0;

    // Null payloads give one clear line; a profile of an unknown item changes nothing.
    window->SetItemInfo(nullptr);
    ASSERT_NE(Line("Error"), nullptr);
    EXPECT_EQ(Line("Error")->strText, L"SetItemInfo CQelSobItem* pItem is NULL");
    // The number has no entry to be found, and the page gives up before it clears the box, so the
    // line from the null item is still there.
    sITEM_PROFILE profile{};
    profile.tblidx = 123456;
    window->SetProfileItemInfo(&profile);
    EXPECT_NE(Line("Error"), nullptr) << "the box keeps its earlier text";
}

TEST_F(InfoWindowTest, AMissingTextIdShowsStringNotFoundOnlyInDeveloperBuilds)
{
    // The switch is static and shared by the tests in this process, so its value is kept and put
    // back after both settings have been tried.
    const bool shown = CInfoWindowGui::AreMissingTextsShown();
    CInfoWindowGui::SetMissingTextsShown(false);
    EXPECT_EQ(CInfoWindowGui::InfoText("DST_NO_SUCH_KEY"), nullptr) << "a player's build leaves the line out";
    CInfoWindowGui::SetMissingTextsShown(true);
    const wchar_t* text = CInfoWindowGui::InfoText("DST_NO_SUCH_KEY");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::wstring(text), L"String not found") << "a developer's build says so";
    CInfoWindowGui::SetMissingTextsShown(shown);
    // A table text that is itself a format never reads values it was not given.
    strings->AddString(0, "DST_ITEM_IDENTIFY_COST_BAD", L"%s%s%n");
    // The text asks for two strings and a write through a pointer, but the call gives one number
    // and an empty list of strings. The text is then shown as it stands instead of being
    // formatted.
    CInfoWindowGui::AddFormatLine(window->GetInfoBox(), "bad", "DST_ITEM_IDENTIFY_COST_BAD", {100}, {}, 0, 4, 0);
    ASSERT_NE(Line("bad"), nullptr);
    EXPECT_EQ(Line("bad")->strText, L"%s%s%n");
}

TEST_F(InfoWindowTest, AnItemDataRecordIsReadAsAProfile)
{
    // Each byte holds its own index, and 132 indices fit in a byte without repeating, so a field
    // copied from a wrong offset shows up as a wrong value.
    std::uint8_t data[132];
    for (int i = 0; i < 132; ++i)
        data[i] = static_cast<std::uint8_t>(i);
    // The maker's name: "Ab", then a high surrogate with no low one after it.
    const char16_t maker[] = {u'A', u'b', 0xD800, u'c', 0};
    // The name field starts at byte 25. The five units written here take 10 bytes, and the spans
    // compared below leave the whole name area out.
    std::memcpy(data + 25, maker, sizeof maker);
    const sITEM_PROFILE profile = Vyr_ItemDataToProfile(data);
    const auto profileBytes = QelItemProfileBytes(profile);
    const std::uint8_t* out = profileBytes.data();
    const std::uint32_t handle = profile.handle;
    // The first four bytes of the record would read as 0x03020100, so this value shows that the
    // handle is set and not copied.
    EXPECT_EQ(handle, 0xFFFFFFFFu);
    struct Span {
        int to, from, count;
    };
    // The profile lies 8 bytes ahead of the record throughout: byte 8 goes to 4, and the last
    // span, 116 to 131, goes to 108 to 123. The gap from 17 to 50 in the profile is the name, 17
    // units of 2 bytes, which is checked on its own below.
    for (const Span& s : {Span{4, 8, 4}, Span{8, 16, 4}, Span{12, 20, 2}, Span{14, 22, 1}, Span{15, 23, 2},
                          Span{51, 59, 56}, Span{107, 115, 1}, Span{108, 116, 16}})
        for (int i = 0; i < s.count; ++i)
            EXPECT_EQ(out[s.to + i], data[s.from + i]) << s.to + i;
    // Copied out because the name starts at the odd offset 17, where reading char16_t through a
    // cast pointer would be misaligned.
    char16_t name[17];
    std::memcpy(name, out + 17, sizeof name);
    EXPECT_EQ(name[0], u'A');
    EXPECT_EQ(name[1], u'b');
    EXPECT_EQ(name[2], 0) << "cut at the broken surrogate";
    EXPECT_EQ(name[16], 0) << "always ended";
}

// The owner is 255 and the touch routes are on, so the request opens the touch panel. Its text
// decides its size, so the test checks least sizes and works out the centre from the real width
// and height.
TEST_F(InfoWindowTest, ThePotionsTouchPanelIsCentredWithoutALimitAndKeepsLeftOfTheInventory)
{
    manager->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_ITEM, 0, 0, owned.get(), 255);
    CMovilInfoItemGui* panel = CMovilInfoItemGui::Existing();
    ASSERT_NE(panel, nullptr);
    const CRectangle r = panel->GetPanel()->GetScreenRect();
    EXPECT_GE(r.GetWidth(), 560);
    EXPECT_GE(r.GetHeight(), 214);
    EXPECT_EQ(r.left, (1024 - r.GetWidth()) / 2) << "centred";
    EXPECT_EQ(r.top, (768 - r.GetHeight()) / 2);
    // The panel's look is drawn over its place and no further, whatever the size of its picture.
    auto* look = dynamic_cast<gui::CButton*>(panel->GetPanel());
    ASSERT_NE(look, nullptr);
    // The panel is a button, which has one set of pictures for its raised state and one for its
    // pressed state. Both must fit, or the look would jump when the panel is touched.
    for (const std::list<gui::CSurface>* surfaces : {look->GetSurfaceUp(), look->GetSurfaceDown()})
        for (const gui::CSurface& surface : *surfaces)
            EXPECT_EQ(surface.m_DrawShot.rtRect, r);
    EXPECT_EQ(panel->GetEquipped(), CMovilInfoItemGui::kNone) << "a potion is compared with nothing";
    EXPECT_FALSE(panel->GetComparison(panel->GetLevel())->IsVisible());
    ASSERT_NE(panel->GetBox(panel->GetLevel())->FindItem("ItemName"), nullptr);
    EXPECT_TRUE(panel->GetBox(panel->GetLevel())->IsVisible());
    // Beside the inventory on a narrow screen the panel goes to x 16.
    panel->SetLeftLimit(228);
    // The item is shown again after the limit is set, and the place is read from this second
    // opening.
    manager->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_ITEM, 0, 0, owned.get(), 255);
    EXPECT_EQ(panel->GetPanel()->GetScreenRect().left, 16);
    // The picture has to move along with the panel; the rectangle compared earlier was that of the
    // centred place.
    EXPECT_EQ(look->GetSurfaceUp()->front().m_DrawShot.rtRect, look->GetScreenRect());
    // The item going away closes it.
    SQelEventSobItemDelete gone{};
    RWS::CMsg msg(g_EventSobItemDelete, &gone);
    RWS::_SendMsg(msg);
    EXPECT_FALSE(panel->EstaAbierta());
}

} // namespace
