// The collection event's side icon and view: the season's schedule shows the
// icon, holding a whole wish-item set changes its face, the alert sounds as
// the icon appears and as a set is first completed, and the view tells the
// season's period in local months and days.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include <ctime>

#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/game/VyrGameDialogsLink.h"
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideIconGui.h"
#include "VyrClient/Client/Main/ui/hud/sideicon/CZRXSideIconGui.h"
#include "VyrClient/Client/Main/ui/hud/sideicon/CZRXSideViewGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemOptionSet.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Item.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/rules/QelBitFlagManager.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TableFileNameList.h"
#include "tools/dialogs/HudScriptWriter.h"
#include "tools/tables/TableSchema.h"
#include "tools/tables/TableWriter.h"
#include "tests/support/WrittenOnce.h"

namespace {

// The seven balls have consecutive ids, 7001 to 7007. The item table, the set table and AddSet all
// count up from kFirstBall, which keeps them in step.
constexpr std::uint32_t kBag = 1000, kFirstBall = 7001;

// The fixture gives the column a world with one bag and two small tables: the items, and one set
// of seven balls. Tests move the season through Season and the bag through AddItem and AddSet,
// then read the state, faces and texts from the icon and view that SetUp looked up.
class ZRXSideTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("hud set", &vyr_dialogs_tools::HudScriptWriter::WriteHudSet, "."));
        // Each row follows the order of the header. The bag's size of 16 leaves room for the seven
        // balls in slots 0 to 6.
        vyr_tables::TableData items{{"Tblidx", "Validity_Able", "Item_Type", "Equip_Type", "Max_Stack", "Bag_Size"},
                                    {{std::to_string(kBag), "1", "27", "255", "1", "16"}}};
        for (std::uint32_t ball = kFirstBall; ball < kFirstBall + 7; ++ball)
            items.rows.push_back({std::to_string(ball), "1", "10", "255", "1", "0"});
        // The header has ten columns, but the row starts with only three values. The loop below
        // appends the seven ball ids, and without it the row would be too short.
        vyr_tables::TableData sets{{"Tblidx", "Altar_Group", "Ball_Type", "Ball_1_Tblidx", "Ball_2_Tblidx",
                                    "Ball_3_Tblidx", "Ball_4_Tblidx", "Ball_5_Tblidx", "Ball_6_Tblidx",
                                    "Ball_7_Tblidx"},
                                   {{"1", "1", "1"}}};
        for (std::uint32_t ball = kFirstBall; ball < kFirstBall + 7; ++ball)
            sets.rows[0].push_back(std::to_string(ball));
        ASSERT_TRUE(dlgtest::WriteTable("CItemTable", "table_item_data", items));
        ASSERT_TRUE(dlgtest::WriteTable("CWishgemTable", "table_wishgem_data", sets));
        ASSERT_TRUE(dlgtest::LoadTables(tables, {{CTableContainer::TABLE_ITEM, "table_item_data"},
                                                 {CTableContainer::TABLE_WISHGEM, "table_wishgem_data"}}));
        // The global pointer is set before the world and its items are made, so that lookups by
        // item id find these tables from the start.
        g_pTableContainer = &tables;
        world = std::make_unique<dlgtest::AvatarWorld>();
        // The bag goes into the first bag slot before any ball is put into CONTAINER_TYPE_BAG1,
        // the container it opens.
        AddItem(500, kBag, CONTAINER_TYPE_BAGSLOT, 0);
        CSideIconGui::LinkMakers(Vyr_GameSideIconMakers());
        ASSERT_EQ(column.Create(), 1);
        // Both pointers are borrowed from the column. They hold until it is destroyed, and the
        // asserts below let the tests use them unchecked.
        icon = dynamic_cast<CZRXSideIconGui*>(column.GetSideIcon(SIDEICON_ZRX));
        view = dynamic_cast<CZRXSideViewGui*>(column.GetSideView(SIDEVIEW_ZRX));
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override
    {
        // The column goes first, while the world and the tables still exist. The table pointer is
        // cleared only after the world is gone.
        column.Destroy();
        CSideIconGui::LinkMakers({});
        world.reset();
        g_pTableContainer = nullptr;
        dlgtest::GuiFixture::TearDown();
    }
    // Raises the same event as an item's arrival, for the avatar's handle 70. The 1 after the slot
    // is the stack count. The option set is a local, so its address is good only during the call.
    static void AddItem(std::uint32_t serial, std::uint32_t tblidx, std::uint8_t place, std::uint8_t slot)
    {
        sITEM_OPTION_SET options = CQelSobItemAttr::AllBitsOptionSet();
        CQelSLEventGenerator::SobItemAdd(70, serial, tblidx, &options, place, slot, 1, 0, 0, 9, 9, 0, 0, 0, nullptr, 0,
                                         0, 0);
    }
    // Ball i gets serial 600 + i and slot i, so AddSet(6) makes serials 600 to 605 and leaves 606
    // in slot 6 as the missing seventh. One check event follows the whole batch, and tests that
    // add or delete a single item must raise it themselves.
    static void AddSet(int count)
    {
        for (int i = 0; i < count; ++i)
            AddItem(600 + i, kFirstBall + i, CONTAINER_TYPE_BAG1, static_cast<std::uint8_t>(i));
        CQelSLEventGenerator::SobCheckItemInOut();
    }
    // The season is written to the global schedule first and then announced with the same values,
    // so a listener finds the same season in either place. The times are seconds as mktime gives
    // them, and tests that don't read the period leave them at 0.
    void Season(bool on, std::int64_t start = 0, std::int64_t end = 0)
    {
        global->m_sZRXSchedule.wSeason = on ? 1 : 0;
        global->m_sZRXSchedule.tmStart = start;
        global->m_sZRXSchedule.tmEnd = end;
        CQelSLEventGenerator::ZRXSchedule_Info(on ? 1 : 0, 0, start, end, 0, 0, 0);
    }
    // Looks at the face component itself, so a test can tell the picture on display from the state
    // the icon reports.
    bool Face(CZRXSideIconGui::eZRXSideIconType state) const { return icon->GetFace(state)->IsVisible(); }

    // Declared before the world and the column, so it is destroyed after them.
    CTableContainer tables;
    std::unique_ptr<dlgtest::AvatarWorld> world;
    CSideIconGui column{"SideIconGui"};
    CZRXSideIconGui* icon = nullptr;
    CZRXSideViewGui* view = nullptr;
};

TEST_F(ZRXSideTest, TheSeasonShowsTheIconAndAWholeSetChangesItsFace)
{
    EXPECT_FALSE(icon->IsShow()) << "no season yet";
    Season(true);
    EXPECT_TRUE(icon->IsShow());
    EXPECT_EQ(icon->GetState(), CZRXSideIconGui::ZRX_SIDEICON_SEASON);
    EXPECT_TRUE(Face(CZRXSideIconGui::ZRX_SIDEICON_SEASON));

    AddSet(6);
    EXPECT_EQ(icon->GetState(), CZRXSideIconGui::ZRX_SIDEICON_SEASON) << "six of seven";
    AddItem(606, kFirstBall + 6, CONTAINER_TYPE_BAG1, 6);
    CQelSLEventGenerator::SobCheckItemInOut();
    EXPECT_EQ(icon->GetState(), CZRXSideIconGui::ZRX_SIDEICON_COLLECT);
    EXPECT_TRUE(Face(CZRXSideIconGui::ZRX_SIDEICON_COLLECT));
    EXPECT_FALSE(Face(CZRXSideIconGui::ZRX_SIDEICON_SEASON));

    // Serial 603 is the ball in slot 3. Any missing ball breaks the set, not just the last one
    // added.
    CQelSLEventGenerator::SobItemDelete(70, 603, CONTAINER_TYPE_BAG1, 3);
    CQelSLEventGenerator::SobCheckItemInOut();
    EXPECT_EQ(icon->GetState(), CZRXSideIconGui::ZRX_SIDEICON_SEASON) << "one item lost";
    EXPECT_TRUE(icon->IsShow());

    // The season ends while the set is broken, and the set is then made whole again. This shows
    // that the state follows the bag even when the icon is hidden, and that a whole set alone does
    // not show it.
    Season(false);
    EXPECT_FALSE(icon->IsShow());
    AddItem(603, kFirstBall + 3, CONTAINER_TYPE_BAG1, 3);
    CQelSLEventGenerator::SobCheckItemInOut();
    EXPECT_EQ(icon->GetState(), CZRXSideIconGui::ZRX_SIDEICON_COLLECT) << "the face changes";
    EXPECT_FALSE(icon->IsShow()) << "but without a season the icon stays hidden";
}

// The alert sounds when a season makes the icon appear and when a set is
// first completed; further changes that keep the set whole, and a lost item
// while the icon is shown, stay silent.
TEST_F(ZRXSideTest, TheAlertSoundsWhenTheIconAppearsAndOnceWhenASetIsCompleted)
{
    const std::string alert = "System\\SYSTEM_WINDOW_ALART.wav";
    // Reads the last sound and then overwrites it with an empty name, so each call tells only what
    // was played since the one before. The name must be copied first, or the overwrite would be
    // returned.
    const auto heard = [] {
        const std::string sound = Logic_GetLastGUISound();
        Logic_PlayGUISound("");
        return sound;
    };
    // Drops whatever sound was left from before, so that the first check hears only the season's
    // alert.
    heard();
    Season(true);
    EXPECT_EQ(heard(), alert) << "the icon appears";
    // The same schedule is announced again. The icon is already visible, so the event alone must
    // not sound.
    Season(true);
    EXPECT_EQ(heard(), "") << "already shown";
    AddSet(7);
    EXPECT_EQ(heard(), alert) << "the set is whole";
    // The check event comes again with all seven balls still in place, so the state stays the same
    // and nothing sounds.
    CQelSLEventGenerator::SobCheckItemInOut();
    EXPECT_EQ(heard(), "") << "still whole";
    CQelSLEventGenerator::SobItemDelete(70, 603, CONTAINER_TYPE_BAG1, 3);
    CQelSLEventGenerator::SobCheckItemInOut();
    // The state does go back to the season face, so the silence checked next is not due to an
    // event that was missed.
    EXPECT_EQ(icon->GetState(), CZRXSideIconGui::ZRX_SIDEICON_SEASON);
    EXPECT_EQ(heard(), "") << "the icon was shown";
}

TEST_F(ZRXSideTest, TheViewTellsThePeriodOrTheCompleteSetAndStandsAboveTheIcon)
{
    // The string manager is shared beyond this test, so the strings added here are cleared at its
    // end.
    CDisplayStringManager* strings = CDisplayStringManager::GetInstance();
    strings->AddString(0, "DST_TERM", L"Periodo");
    strings->AddString(0, "DST_TIME_MONTH", L"/");
    strings->AddString(0, "DST_TIME_DAY", L"");
    strings->AddString(0, "DST_ZRX_SEASON", L"Temporada de deseos");
    strings->AddString(0, "DST_ZRX_COLLECT_COMPLETE", L"Colecci\u00F3n completa");
    strings->AddString(0, "DST_ZRX_REWARD_COMMENT", L"Ll\u00E9vala al altar");
    // The 3rd of March to the 9th of April, at noon local time.
    const auto local = [](int month, int day) {
        std::tm t{};
        // tm_year counts from 1900, so 126 is 2026. tm_mon counts from 0, so March is passed as 3
        // and stored as 2.
        t.tm_year = 126;
        t.tm_mon = month - 1;
        t.tm_mday = day;
        // Noon is far from midnight on both sides, so an hour's shift for summer time cannot move
        // the date to another day.
        t.tm_hour = 12;
        // A negative value lets mktime work out whether summer time applies. The two dates may
        // well differ in that.
        t.tm_isdst = -1;
        return static_cast<std::int64_t>(std::mktime(&t));
    };
    Season(true, local(3, 3), local(4, 9));
    // Fires the click signal of the face itself, so the path from the button through the icon to
    // the column's open view is tested too.
    icon->GetFace(CZRXSideIconGui::ZRX_SIDEICON_SEASON)->SigClicked().Call(nullptr);
    ASSERT_EQ(column.GetCurrentViewType(), SIDEVIEW_ZRX);
    EXPECT_TRUE(view->IsShow());
    EXPECT_EQ(view->GetHeadline()->GetText(), L"Temporada de deseos");
    // The text is put together from the strings above: the term, then each date as month, "/", day
    // and the empty day string. The one-digit days come out with a space before them.
    EXPECT_EQ(view->GetDetail()->GetText(), L"Periodo : 3/ 3 ~ 4/ 9");
    EXPECT_EQ(view->GetHeight(), 100);

    // The state is set on the view directly, with no balls in the bag, so only the choice of texts
    // is tested here.
    view->SetState(2);
    EXPECT_EQ(view->GetHeadline()->GetText(), L"Colecci\u00F3n completa");
    EXPECT_EQ(view->GetDetail()->GetText(), L"Ll\u00E9vala al altar");
    view->SetState(7); // a wrong state keeps the texts
    EXPECT_EQ(view->GetDetail()->GetText(), L"Ll\u00E9vala al altar");
    static_cast<gui::CButton*>(view->GetComponent("btnClose"))->SigClicked().Call(nullptr);
    EXPECT_FALSE(view->IsShow());
    strings->Clear();
}

} // namespace
