// The bag window under the pointer, through the GUI manager as the platform
// delivers presses: a press raises the bag only where it is the top window,
// a slot's icon sinks while held, both buttons cancel, a move off and back and
// the pointer's leaving, and the amount popup of a modified release.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include "VyrClient/Client/Main/base/events/VyrIconEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventId.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/item/CBagBaseGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Item.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "gui/core/CGUIManager.h"
#include "shared/tables/TableContainer.h"
#include "tools/dialogs/BagScriptWriter.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr std::uint32_t kInBag = 1000, kInBagSmall = 1001, kInRing = 3400, kInPotion = 3500;
constexpr std::uint32_t kInBagSerial = 500, kInSmallSerial = 501, kInRingSerial = 0x7E05, kInPotionSerial = 0x7E06;
constexpr std::uint8_t kInRingSlot = 9, kInPotionSlot = 2;

class BagInputHeard : public RWS::CEventHandler
{
public:
    BagInputHeard() { LinkMsg(g_EventCalcPopupShow, nullptr, 0x8000); }
    ~BagInputHeard() override { UnLinkMsg(g_EventCalcPopupShow); }
    void HandleEvents(RWS::CMsg& msg) override
    {
        if (msg.Id == g_EventCalcPopupShow)
            popups.push_back(*static_cast<const SVyrEventCalcPopupShow*>(msg.pData));
    }
    std::vector<SVyrEventCalcPopupShow> popups;
};

class BagWindowInputTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_TRUE(vyr_dialogs_tools::BagScriptWriter::WriteBagWindows("."));
        const vyr_tables::TableData items{
            {"Tblidx", "Validity_Able", "Item_Type", "Equip_Type", "Max_Stack", "Bag_Size", "Durability", "Icon_Name"},
            {{std::to_string(kInBag), "1", "27", "255", "1", "16", "10", "bolsa.png"},
             {std::to_string(kInBagSmall), "1", "27", "255", "1", "8", "10", "bolsa.png"},
             {std::to_string(kInRing), "1", "5", "255", "1", "0", "10", "anillo.png"},
             {std::to_string(kInPotion), "1", "10", "255", "20", "0", "1", "pocion.png"}}};
        ASSERT_TRUE(dlgtest::WriteTable("CItemTable", "table_item_data", items));
        ASSERT_TRUE(dlgtest::LoadTables(tables, {{CTableContainer::TABLE_ITEM, "table_item_data"}}));
        g_pTableContainer = &tables;
        CDialogManager::CreateInstance(manager());
        CIconMoveManager::CreateInstance(manager());
        world = std::make_unique<dlgtest::AvatarWorld>();
        heard = std::make_unique<BagInputHeard>();
        Add(kInBagSerial, kInBag, CONTAINER_TYPE_BAGSLOT, 0, 1);
        Add(kInSmallSerial, kInBagSmall, CONTAINER_TYPE_BAGSLOT, 1, 1);
        Add(kInRingSerial, kInRing, CONTAINER_TYPE_BAG1, kInRingSlot, 1);
        Add(kInPotionSerial, kInPotion, CONTAINER_TYPE_BAG1, kInPotionSlot, 5);
        bag.SetBagSerial(kInBagSerial);
        bag.SetBagIndex(0);
        ASSERT_TRUE(bag.Create());
        bag.SetPosition(100, 80);
        bag.UpdateData();
        bag.Show(true);
        small.SetBagSerial(kInSmallSerial);
        small.SetBagIndex(1);
        ASSERT_TRUE(small.Create());
        small.SetPosition(260, 80);
        small.UpdateData();
        small.Show(true);
    }
    void TearDown() override
    {
        small.Destroy();
        bag.Destroy();
        heard.reset();
        world.reset();
        CIconMoveManager::DeleteInstance();
        CDialogManager::DestoryInstance();
        g_pTableContainer = nullptr;
        GuiFixture::TearDown();
    }
    static gui::CGUIManager* manager() { return CQelPLGuiManager::GetInstance()->GetGuiManager(); }
    static void Add(std::uint32_t serial, std::uint32_t tblidx, int container, std::uint8_t slot, std::uint8_t stack)
    {
        sITEM_OPTION_SET options = CQelSobItemAttr::AllBitsOptionSet();
        CQelSLEventGenerator::SobItemAdd(70, serial, tblidx, &options, static_cast<std::uint8_t>(container), slot,
                                         stack, 0, 0, 9, 9, 0, 0, 0, nullptr, 0, 0, 0);
    }
    // The window the pointer would meet at a screen point.
    static gui::CComponent* TopAt(int x, int y)
    {
        return manager()->GetChildComponentReverseAt(x, y);
    }
    // A slot's screen rectangle in the main bag.
    CRectangle Slot(int slot) const
    {
        const CRectangle r = BagSlotRect(true, slot);
        const CRectangle screen = bag.GetRoot()->GetScreenRect();
        return CRectangle(r.left + screen.left, r.top + screen.top, r.right + screen.left, r.bottom + screen.top);
    }
    static int MidX(const CRectangle& r) { return (r.left + r.right) / 2; }
    static int MidY(const CRectangle& r) { return (r.top + r.bottom) / 2; }
    static CRectangle Shrunk(const CRectangle& r)
    {
        return CRectangle(r.left + 2, r.top + 2, r.right - 2, r.bottom - 2);
    }

    CTableContainer tables;
    std::unique_ptr<dlgtest::AvatarWorld> world;
    std::unique_ptr<BagInputHeard> heard;
    CBasicBagGui bag;
    CBag8SpaceGui small;
};

// A press goes to the window on top where it lands: a window lying over a bag,
// or another bag over it, keeps its place; a press on the bag itself raises it.
TEST_F(BagWindowInputTest, APressRaisesABagOnlyWhereItIsTheTopWindow)
{
    dlgtest::PlainDialog* cover = MakeDialog("Cover");
    cover->SetPosition(150, 200);
    cover->Show(true);
    cover->GetRoot()->Raise();
    ASSERT_EQ(TopAt(160, 210), cover->GetRoot());
    small.GetRoot()->Raise();
    const CRectangle smallRect = small.GetRoot()->GetScreenRect();
    const CRectangle bagRect = bag.GetRoot()->GetScreenRect();
    ASSERT_GT(bagRect.right, smallRect.left) << "the two bags overlap";
    const int overlapX = (smallRect.left + bagRect.right) / 2, overlapY = smallRect.top + 10;
    ASSERT_EQ(TopAt(overlapX, overlapY), small.GetRoot());

    const struct {
        const char* what;
        int x, y;
        gui::CComponent* top;
    } presses[] = {
        {"the window over the bag", 160, 210, cover->GetRoot()},
        {"the other bag over it", overlapX, overlapY, small.GetRoot()},
        {"the bag's own corner", bagRect.left + 4, bagRect.top + 4, bag.GetRoot()},
    };
    for (const auto& p : presses) {
        SCOPED_TRACE(p.what);
        manager()->OnMouseDown(0, p.x, p.y, 0, false);
        manager()->OnMouseUp(0, p.x, p.y, 0);
        EXPECT_EQ(TopAt(p.x, p.y), p.top);
    }
    EXPECT_EQ(TopAt(overlapX, overlapY), bag.GetRoot()) << "raised, the bag now lies over the other";
}

// A held slot's icon sinks two pixels a side; a move off gives it back but the
// press is kept, and coming back sinks it again; the release gives it back.
TEST_F(BagWindowInputTest, AHeldSlotSinksUntilTheReleaseAndBothButtonsCancel)
{
    bag.GetRoot()->Raise();
    const CRectangle ring = Slot(kInRingSlot), potion = Slot(kInPotionSlot);
    ASSERT_EQ(bag.GetSlotIconRect(kInRingSlot), ring);

    manager()->OnMouseDown(0, MidX(ring), MidY(ring), 0, false);
    EXPECT_EQ(bag.GetPressedSlot(), kInRingSlot);
    EXPECT_EQ(bag.GetLeftDownSlot(), kInRingSlot);
    EXPECT_EQ(bag.GetSlotIconRect(kInRingSlot), Shrunk(ring));
    manager()->OnMouseMove(0, MidX(potion), MidY(potion));
    EXPECT_EQ(bag.GetSlotIconRect(kInRingSlot), ring) << "off its slot the icon is whole";
    EXPECT_EQ(bag.GetPressedSlot(), kInRingSlot) << "and the press is kept";
    EXPECT_TRUE(bag.IsFocusShown());
    manager()->OnMouseMove(0, MidX(ring), MidY(ring));
    EXPECT_EQ(bag.GetSlotIconRect(kInRingSlot), Shrunk(ring)) << "back on it, it sinks again";
    manager()->OnMouseUp(0, MidX(potion), MidY(potion), 0);
    EXPECT_EQ(bag.GetPressedSlot(), -1);
    EXPECT_EQ(bag.GetLeftDownSlot(), -1) << "released on another slot";
    EXPECT_EQ(bag.GetSlotIconRect(kInRingSlot), ring);

    // Left, then right on the same press: neither click is made.
    manager()->OnMouseDown(0, MidX(ring), MidY(ring), 0, false);
    manager()->OnMouseDown(1, MidX(ring), MidY(ring), 0, false);
    EXPECT_EQ(bag.GetLeftDownSlot(), -1);
    EXPECT_EQ(bag.GetRightDownSlot(), -1);
    EXPECT_EQ(bag.GetPressedSlot(), -1);
    EXPECT_EQ(bag.GetSlotIconRect(kInRingSlot), ring);
    manager()->OnMouseUp(1, MidX(ring), MidY(ring), 0);
    manager()->OnMouseUp(0, MidX(ring), MidY(ring), 0);

    // Off the slots and out of the window the focus frame goes.
    manager()->OnMouseMove(0, MidX(ring), MidY(ring));
    EXPECT_TRUE(bag.IsFocusShown());
    const CRectangle screen = bag.GetRoot()->GetScreenRect();
    manager()->OnMouseMove(0, screen.right + 300, screen.bottom + 300);
    EXPECT_FALSE(bag.IsFocusShown());
    EXPECT_EQ(bag.GetTooltipSlot(), -1);
}

// A left release carrying the split modifier opens the amount popup for a stack
// of two or more at the window's place; a single item opens nothing.
TEST_F(BagWindowInputTest, TheSplitModifierAsksHowManyOfAStack)
{
    bag.GetRoot()->Raise();
    const struct {
        const char* what;
        int slot;
        std::size_t popups;
    } rows[] = {{"five potions", kInPotionSlot, 1}, {"one ring", kInRingSlot, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        heard->popups.clear();
        const CRectangle r = Slot(row.slot);
        manager()->OnMouseDown(0, MidX(r), MidY(r), 0x8, false);
        manager()->OnMouseUp(0, MidX(r), MidY(r), 0x8);
        ASSERT_EQ(heard->popups.size(), row.popups);
        EXPECT_EQ(bag.GetPickedUpSlot(), -1) << "nothing is picked up";
    }
    heard->popups.clear();
    const CRectangle r = Slot(kInPotionSlot);
    manager()->OnMouseDown(0, MidX(r), MidY(r), 0x8, false);
    manager()->OnMouseUp(0, MidX(r), MidY(r), 0x8);
    ASSERT_EQ(heard->popups.size(), 1u);
    const SVyrEventCalcPopupShow& p = heard->popups.front();
    EXPECT_EQ(p.bShow, 1);
    EXPECT_EQ(p.uiSerial, kInPotionSerial);
    EXPECT_EQ(p.nSrcPlace, 2);
    EXPECT_EQ(p.nXPos, 100);
    EXPECT_EQ(p.nYPos, 80);
    EXPECT_EQ(p.uiMaxValue, 5u);
    EXPECT_FALSE(p.bAcceptZero);
}

} // namespace
