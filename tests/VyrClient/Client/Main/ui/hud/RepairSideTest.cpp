// The repair warning: the side column makes its icon and view through the
// game set's makers, the icon follows the avatar's equipment, and the view
// says what needs repairing or extending.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/game/VyrGameDialogsLink.h"
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideIconGui.h"
#include "VyrClient/Client/Main/ui/hud/sideicon/CDoRepairSideIconGui.h"
#include "VyrClient/Client/Main/ui/hud/sideicon/CDoRepairSideViewGui.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelInventory.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "gui/widgets/CStaticBox.h"
#include "tools/dialogs/HudScriptWriter.h"
#include "tests/support/WrittenOnce.h"

namespace {

// Runs the repair warning end to end on a real avatar world with two equipped items. Each test
// edits the item attributes directly, then raises an object-update event through ItemsChanged, and
// the icon reacts to that event rather than to the edit. Clicking the icon opens the view, which
// the column tracks as its current view. SetUp must link the makers before it creates the column,
// because the column builds the icon and view through them. TearDown undoes this in reverse, so
// nothing is left pointing at destroyed items.
class RepairSideTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("hud set", &vyr_dialogs_tools::HudScriptWriter::WriteHudSet, "."));
        world = std::make_unique<dlgtest::AvatarWorld>();
        // Pooled objects: made after the engine opens, gone before it closes.
        equipment = std::make_unique<SEquipment>();
        attrs = equipment->attrs;
        items = equipment->items;
        for (int i = 0; i < 2; ++i) {
            items[i].SetSobAttr(&attrs[i]);
            items[i].SetSerialID(400 + i);
            world->sobs.AddObject(7, &items[i]);
            // Fills equipment slots 0 and 5 with serials 400 and 401. The inventory is given only
            // the serial, so the object must also be registered in the world under it.
            world->avatar->GetInventory()->SetEquipItem(i * 5, 400 + i);
            // Both items start at 40 / 40, so a test begins with nothing to warn about and spoils
            // only what it needs.
            attrs[i].m_byDurability = attrs[i].m_byMaxDurability = 40;
        }
        CSideIconGui::LinkMakers(Vyr_GameSideIconMakers());
        ASSERT_EQ(column.Create(), 1);
        // The cast gives null both for an empty slot and for an object of another type, so the
        // assertion below catches either.
        icon = dynamic_cast<CDoRepairSideIconGui*>(column.GetSideIcon(SIDEICON_DOREPAIR));
        view = dynamic_cast<CDoRepairSideViewGui*>(column.GetSideView(SIDEVIEW_DOREPAIR));
        ASSERT_TRUE(icon && view);
    }
    void TearDown() override
    {
        column.Destroy();
        // The makers are shared by all columns, so they are emptied here to keep one test's link
        // from reaching the next.
        CSideIconGui::LinkMakers({});
        // The world was handed raw pointers to these items, so they are taken out before the
        // equipment that owns them is freed.
        for (int i = 0; i < 2; ++i)
            world->sobs.RemoveObject(7, &items[i]);
        equipment.reset();
        world.reset();
        dlgtest::GuiFixture::TearDown();
    }
    // The defaults, serial 70 and kind 4, are the avatar and an item change; altering either gives
    // an event the icon must ignore.
    static void ItemsChanged(std::uint32_t serial = 70, std::uint32_t kind = 4)
    {
        CQelSLEventGenerator::SobInfoUpdate(serial, kind, 0);
    }
    std::wstring ViewText() { return static_cast<gui::CStaticBox*>(view->GetComponent("stbInfo"))->GetText(); }

    // Members are destroyed in reverse order, so the items go before the attributes they point to.
    struct SEquipment {
        CQelSobItemAttr attrs[2];
        CQelSobItem items[2];
    };
    std::unique_ptr<dlgtest::AvatarWorld> world;
    std::unique_ptr<SEquipment> equipment;
    // Borrowed from equipment; both dangle once it is reset.
    CQelSobItemAttr* attrs = nullptr;
    CQelSobItem* items = nullptr;
    CSideIconGui column{"SideIconGui"};
    CDoRepairSideIconGui* icon = nullptr;
    CDoRepairSideViewGui* view = nullptr;
};

TEST_F(RepairSideTest, TheColumnMakesThePairHiddenAtItsTypesAndAFailedPageFailsIt)
{
    EXPECT_FALSE(icon->IsShownFlag());
    EXPECT_FALSE(icon->IsShow());
    EXPECT_FALSE(view->IsShow());
    EXPECT_EQ(icon->GetRoot()->GetPriority(), 31000);
    EXPECT_EQ(view->GetRoot()->GetPriority(), 31000);
    EXPECT_EQ(column.GetSideIcon(SIDEICON_UNUSED), nullptr) << "types not built are skipped";

    // The icon's page is left in place, so creation gets past the icon and fails at the view.
    std::filesystem::remove("gui/DoRepairSideView.frm");
    CSideIconGui broken("Broken");
    EXPECT_EQ(broken.Create(), 0);
    EXPECT_NE(broken.GetSideIcon(SIDEICON_DOREPAIR), nullptr) << "what was built stays for Destroy";
    EXPECT_EQ(broken.GetSideView(SIDEVIEW_DOREPAIR), nullptr);
    broken.Destroy();
}

TEST_F(RepairSideTest, AWornItemShowsThePulsingIconWithOneSoundAndAllRepairedHidesItAndItsView)
{
    attrs[1].m_byDurability = 12; // 12 / 40 = 0.3: worn
    Logic_PlayGUISound("");
    ItemsChanged(71);
    ItemsChanged(70, 1);
    EXPECT_FALSE(icon->IsShownFlag()) << "another object, or no item change";
    ItemsChanged();
    EXPECT_EQ(flagDoRepairState, CDoRepairSideIconGui::kWornDown);
    EXPECT_TRUE(icon->IsShow());
    EXPECT_TRUE(icon->IsPulsing());
    EXPECT_EQ(Logic_GetLastGUISound(), "System\\SYSTEM_WINDOW_ALART.wav");
    Logic_PlayGUISound("");
    ItemsChanged();
    EXPECT_EQ(Logic_GetLastGUISound(), "") << "a second warning while shown is silent";

    icon->OnIconButtonClicked(nullptr);
    EXPECT_TRUE(view->IsShow());
    EXPECT_EQ(column.GetCurrentView(), view);

    // 13 / 40 = 0.325, one point above the worn 12, so the limit lies between them. Both items
    // must be clear for the state to drop to 0.
    attrs[1].m_byDurability = 13;
    attrs[0].m_byMaxDurability = 0; // never counts, whatever its durability
    attrs[0].m_byDurability = 0;
    ItemsChanged();
    EXPECT_EQ(flagDoRepairState, 0u);
    EXPECT_FALSE(icon->IsShow());
    EXPECT_FALSE(icon->IsPulsing());
    EXPECT_FALSE(view->IsShow()) << "hiding the icon closed its view";
    EXPECT_EQ(column.GetCurrentViewType(), SIDEVIEW_NONE);
}

TEST_F(RepairSideTest, TheViewSaysWhatIsWornAndWhatRanOutOnItsOwnLines)
{
    struct Case {
        bool worn, expired, strings;
        const wchar_t* text;
    };
    // The separator is a backslash followed by the letter n, two characters and not a line break.
    // It appears only when both conditions hold, and it remains even if neither string is found,
    // as the last case shows.
    const Case cases[] = {
        {true, false, true, L"Repara"},
        {false, true, true, L"Prolonga"},
        {true, true, true, L"Repara\\nProlonga"},
        {true, true, false, L"\\n"},
    };
    for (const Case& c : cases) {
        // The string manager is a singleton, so without this the last case would still find the
        // strings added by the earlier ones.
        CDisplayStringManager::GetInstance()->Clear();
        if (c.strings) {
            CDisplayStringManager::GetInstance()->AddString(0, "DST_ITEM_DOFIX_SIDE_TEXT", L"Repara");
            CDisplayStringManager::GetInstance()->AddString(0, "DST_ITEM_DOEXTEND_SIDE_TEXT", L"Prolonga");
        }
        // Item 0 carries the wear (1 / 40 = 0.025) and item 1 the expiry, so the two conditions
        // vary independently.
        attrs[0].m_byDurability = c.worn ? 1 : 40;
        attrs[1].m_byDurationType = c.expired ? 1 : 0;
        // Zero time left is set in every case, yet counts as expired only with duration type 1;
        // with type 0 the item is not reported.
        attrs[1].m_nRemainTime = 0;
        ItemsChanged();
        gui::CComponent* info = view->GetComponent("stbInfo");
        gui::CComponent* close = view->GetComponent("btnClose");
        // Taken before the click, since opening the view lays it out again.
        const int closeWidth = close->GetWidth();
        icon->OnIconButtonClicked(nullptr);
        EXPECT_EQ(ViewText(), c.text);
        EXPECT_EQ(view->GetWidth(), info->GetWidth() + closeWidth + 5);
        EXPECT_EQ(view->GetHeight(), info->GetHeight() + 13);
        EXPECT_EQ(close->GetPosition().left, view->GetWidth() - 48) << "the mobile placement has the last word";
        // Closes the view so that the next case's click opens it with fresh text.
        view->OnSideViewClose();
    }
}

} // namespace
