// The avatar's warehouse: its money and bags, items moving between it and
// the avatar's bags, and the searches for room in bags and warehouse.
#include "tests/VyrClient/Lib/QelSimulation/InventoryTestSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelWarehouse.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Delete.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"

#include <vector>

namespace {

using namespace invtest;
using sltest::Recorder;
using sltest::ReportCapture;

// Containers and places are numbered apart. Containers 1 and 2 are the avatar's bags in bag slots
// 0 and 1; containers 8, 9 and 10 are the warehouse bags in bank slots 0, 1 and 2. An item profile
// names the container, while the searches answer with the place, so container 10 comes back as
// place 2.
class WarehouseTest : public InventoryFixture
{
protected:
    void SetUp() override
    {
        InventoryFixture::SetUp();
        // The avatar starts with bag 100 of 8 slots, bag 101 of 16 slots, and ten potions under
        // serial 200 in slot 3 of the first bag. The tests count on that slot being taken.
        Listed(100, kBag8, CONTAINER_TYPE_BAGSLOT, 0);
        Listed(101, kBag16, CONTAINER_TYPE_BAGSLOT, 1);
        Listed(200, kPotion, 1, 3, 10);
        MakeAvatar();
        warehouse = avatar->GetWarehouse();
    }

    // Borrowed from the avatar and not to be used once the avatar is gone; the last test deletes
    // the avatar and from there on calls only the free functions.
    CQelWarehouse* warehouse = nullptr;
};

TEST_F(WarehouseTest, MoneyAndTheLoadedFlagFollowTheUpdates)
{
    Recorder updates({&g_EventSobInfoUpdate});
    std::vector<SQelEventSobInfoUpdate> heard;
    // Each update is copied out of the message, so the checks at the end do not depend on the
    // message data still being there.
    updates.onMessage = [&](RWS::CMsg& msg) { heard.push_back(*static_cast<SQelEventSobInfoUpdate*>(msg.pData)); };
    EXPECT_FALSE(warehouse->IsRecieveData_from_Server());
    // Kind 0 is the one that marks the warehouse as loaded; the flag is false until it comes.
    CQelSLEventGenerator::SobWarehouseUpdate(0, 77, 0, 0);
    EXPECT_TRUE(warehouse->IsRecieveData_from_Server());
    // Kind 3 adds and kind 4 takes away: 1000 + 500 - 200 = 1300. The unknown kind 9 leaves the
    // money alone but is still announced, which is why five updates are heard.
    CQelSLEventGenerator::SobWarehouseUpdate(3, 77, 1000, 0);
    CQelSLEventGenerator::SobWarehouseUpdate(3, 77, 500, 0);
    EXPECT_EQ(warehouse->GetKolda(), 1500u);
    CQelSLEventGenerator::SobWarehouseUpdate(4, 77, 200, 0);
    EXPECT_EQ(warehouse->GetKolda(), 1300u);
    CQelSLEventGenerator::SobWarehouseUpdate(9, 77, 200, 0);
    EXPECT_EQ(warehouse->GetKolda(), 1300u);
    // The bank update names the NPC's serial and carries the kind.
    ASSERT_EQ(heard.size(), 5u);
    // Index 3 is the fourth call, the withdrawal of kind 4.
    EXPECT_EQ(heard[3].hSerialId, 77u);
    EXPECT_EQ(heard[3].uiUpdateType, 0x4000u);
    EXPECT_EQ(heard[3].uiParam1, 4u);
}

TEST_F(WarehouseTest, BagsArriveInTheirSlotsAndABadSlotStopsTheList)
{
    // The two kinds of bad entry end differently. Potion 601 names a bag that is absent and is
    // merely passed over, as the report about 504 after it shows. Bag 504 names bank slot 4,
    // beyond the last slot 3, and ends the list, so 602 is not created although its bag and slot
    // are good.
    sITEM_PROFILE list[] = {Profile(500, kBag8, CONTAINER_TYPE_BANKSLOT, 0),
                            Profile(503, kBag8, CONTAINER_TYPE_BANKSLOT, 3),
                            Profile(600, kPotion, 8, 5, 4),
                            Profile(601, kPotion, 9, 0), // warehouse bag 1 is not there
                            Profile(504, kBag8, CONTAINER_TYPE_BANKSLOT, 4),
                            Profile(602, kPotion, 8, 6)};
    ReportCapture reports;
    CQelSLEventGenerator::SobWarehouseItemCreate(static_cast<std::uint8_t>(std::size(list)), list);
    EXPECT_EQ(warehouse->GetSlotSerailID(0), 500u);
    EXPECT_EQ(warehouse->GetSlotSerailID(3), 503u);
    EXPECT_EQ(warehouse->GetSlotSerailID(4), 0xFFFFFFFFu);
    // The bag in bank slot 3 is the common one, and its arrival sets this flag.
    EXPECT_TRUE(warehouse->IsHaveCommonWarehouse());
    EXPECT_EQ(warehouse->FindWarehouseSlot(503), 3);
    // 255 is the answer for a serial that is in no warehouse slot, so it must not be used as an
    // index.
    EXPECT_EQ(warehouse->FindWarehouseSlot(999), 255);
    ASSERT_NE(Item(600), nullptr);
    EXPECT_EQ(Item(600)->GetParentItem(), Item(500));
    EXPECT_EQ(Item(600)->GetItemPlace(), CQelSobItem::PLACE_WAREHOUSE);
    EXPECT_EQ(Item(500)->GetItemPlace(), CQelSobItem::PLACE_WAREHOUSESLOT);
    EXPECT_EQ(Item(500)->GetChildSerial(5), 600u);
    EXPECT_EQ(Item(600)->GetOwnerID(), kAvatar);
    EXPECT_EQ(Item(601), nullptr);
    EXPECT_EQ(Item(504), nullptr);
    EXPECT_EQ(Item(602), nullptr);
    EXPECT_NE(reports.Text().find("CONTAINER_TYPE_BANKSLOT Bag Slot idx is invalid : 4"), std::string::npos);

    unsigned char place = 0, slot = 0;
    EXPECT_TRUE(Logic_FindWarehouseItem(600, place, slot));
    // The place is the bag's index in the warehouse: container 8 comes back as 0.
    EXPECT_EQ(place, 0);
    EXPECT_EQ(slot, 5);

    // The common bag goes: its slot empties, the flag stays, the bag object with it.
    CQelSLEventGenerator::SobWarehouseItemDelete(kAvatar, 503, CONTAINER_TYPE_BANKSLOT, 3);
    EXPECT_EQ(warehouse->GetSlotSerailID(3), 0xFFFFFFFFu);
    EXPECT_TRUE(warehouse->IsHaveCommonWarehouse());
    EXPECT_EQ(Item(503), nullptr);
    // Deleting an item inside a bag must also clear the bag's record of it, or slot 5 would go on
    // naming a serial that no longer exists.
    CQelSLEventGenerator::SobWarehouseItemDelete(kAvatar, 600, 8, 5);
    EXPECT_EQ(Item(600), nullptr);
    EXPECT_EQ(Item(500)->GetChildSerial(5), 0xFFFFFFFFu);
}

TEST_F(WarehouseTest, ItemsMoveBetweenTheWarehouseAndTheAvatarsBags)
{
    sITEM_PROFILE list[] = {Profile(500, kBag8, CONTAINER_TYPE_BANKSLOT, 0),
                            Profile(501, kBag8, CONTAINER_TYPE_BANKSLOT, 1), Profile(600, kPotion, 9, 2, 4),
                            Profile(601, kPotion, 9, 3, 6)};
    CQelSLEventGenerator::SobWarehouseItemCreate(4, list);

    // Warehouse bag 1 slot 2 to the empty slot 7 of the avatar's bag 2.
    CQelSLEventGenerator::SobWarehouseItemMove(kAvatar, 600, 9, 2, 0xFFFFFFFF, 2, 7);
    EXPECT_EQ(Item(501)->GetChildSerial(2), 0xFFFFFFFFu);
    EXPECT_EQ(Item(101)->GetChildSerial(7), 600u);
    EXPECT_EQ(Item(600)->GetParentItem(), Item(101));
    EXPECT_EQ(Item(600)->GetItemPlace(), CQelSobItem::PLACE_BAG);
    EXPECT_EQ(Item(600)->GetItemSlotIdx(), 7u);

    // The avatar's potion swaps with the one in the warehouse.
    CQelSLEventGenerator::SobWarehouseItemMove(kAvatar, 200, 1, 3, 601, 9, 3);
    // A move is recorded on both sides, in the bag's child serials and in the item's parent and
    // place, so each side is checked for both potions.
    EXPECT_EQ(Item(501)->GetChildSerial(3), 200u);
    EXPECT_EQ(Item(100)->GetChildSerial(3), 601u);
    EXPECT_EQ(Item(200)->GetParentItem(), Item(501));
    EXPECT_EQ(Item(601)->GetParentItem(), Item(100));
    EXPECT_EQ(Item(200)->GetItemPlace(), CQelSobItem::PLACE_WAREHOUSE);

    // Merging the whole stack inside the warehouse deletes the source through a warehouse delete.
    CQelSLEventGenerator::SobWarehouseItemMove(kAvatar, 601, 1, 3, 0xFFFFFFFF, 8, 0);
    ASSERT_EQ(Item(500)->GetChildSerial(0), 601u);
    // The recorder starts after the plain moves and so counts only what the merge sends.
    Recorder deletes({&g_EventSobWarehouseItemDelete, &g_EventSobItemDelete});
    // The counts are the final sizes of the two stacks, not the amount moved. The source ends with
    // 0, which deletes it, and the target with 10 + 6 = 16.
    CQelSLEventGenerator::SobWarehouseItemMoveStack(kAvatar, 601, 8, 0, 0, 200, 9, 3, 16);
    EXPECT_EQ(deletes.Count(g_EventSobWarehouseItemDelete), 1);
    EXPECT_EQ(deletes.Count(g_EventSobItemDelete), 0);
    EXPECT_EQ(Item(601), nullptr);
    EXPECT_EQ(Item(500)->GetChildSerial(0), 0xFFFFFFFFu);
    EXPECT_EQ(Item(200)->GetItemAttr()->m_byStackCount, 16);

    // Splitting into an empty warehouse slot makes a new warehouse item.
    CQelSLEventGenerator::SobWarehouseItemMoveStack(kAvatar, 200, 9, 3, 10, 610, 8, 4, 6);
    ASSERT_NE(Item(610), nullptr);
    EXPECT_EQ(Item(610)->GetParentItem(), Item(500));
    EXPECT_EQ(Item(610)->GetItemAttr()->m_byStackCount, 6);
    EXPECT_EQ(Item(200)->GetItemAttr()->m_byStackCount, 10);
}

TEST_F(WarehouseTest, TheSearchesFindRoomInPlaceAndSlotOrder)
{
    // Bags of 8 and 16 holding 1 and 0 items, then two more in the first.
    Add(201, kPotion, 1, 0);
    Add(202, kPotion, 1, 1);
    // 8 + 16 slots less the three potions leave 21.
    EXPECT_EQ(Logic_GetCountEmptySlotofBag(), 21u);
    unsigned int place = 0, handle = 0, slot = 0;
    Logic_GetFirstEmptySlot_of_Bag(place, handle, slot);
    EXPECT_EQ(place, 0u);
    EXPECT_EQ(handle, 100u);
    EXPECT_EQ(slot, 2u);
    // Slot 3 already holds potion 200, so it is left out. With the first bag full, the search has
    // to go on to bag 101.
    for (std::uint8_t i = 2; i < 8; ++i)
        if (i != 3)
            Add(210 + i, kPotion, 1, i);
    Logic_GetFirstEmptySlot_of_Bag(place, handle, slot);
    EXPECT_EQ(place, 1u);
    EXPECT_EQ(handle, 101u);
    EXPECT_EQ(slot, 0u);

    // The outputs start at 7 so that the no-room answer can be told from outputs left untouched:
    // with no warehouse bag at all, 255 and 0xFFFFFFFF are written.
    unsigned char wPlace = 7, wSlot = 7;
    unsigned int wHandle = 7;
    Logic_GetFirstEmptySlot_of_Warehouse(wPlace, wHandle, wSlot);
    EXPECT_EQ(wPlace, 255);
    EXPECT_EQ(wHandle, 0xFFFFFFFFu);
    EXPECT_EQ(wSlot, 255);
    sITEM_PROFILE list[] = {Profile(502, kBag8, CONTAINER_TYPE_BANKSLOT, 2), Profile(620, kPotion, 10, 5)};
    CQelSLEventGenerator::SobWarehouseItemCreate(2, list);
    EXPECT_TRUE(Logic_FindWarehouseItem(620, wPlace, wSlot));
    EXPECT_EQ(wPlace, 2);
    EXPECT_EQ(wSlot, 5);
    EXPECT_FALSE(Logic_FindWarehouseItem(999, wPlace, wSlot));
    // The search passes over the absent bags 0 and 1. Slot 0 of bag 502 is free, since its only
    // potion lies in slot 5.
    Logic_GetFirstEmptySlot_of_Warehouse(wPlace, wHandle, wSlot);
    EXPECT_EQ(wPlace, 2);
    EXPECT_EQ(wHandle, 502u);
    EXPECT_EQ(wSlot, 0);

    // Without an avatar the outputs stay as they were.
    CQelSLEventGenerator::SobDelete(kAvatar);
    CQelSLGlobal::GetInstance()->ResetSobAvatar();
    place = handle = slot = 5;
    Logic_GetFirstEmptySlot_of_Bag(place, handle, slot);
    EXPECT_EQ(place, 5u);
    EXPECT_FALSE(Logic_FindWarehouseItem(620, wPlace, wSlot));
}

} // namespace
