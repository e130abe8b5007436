// The avatar's own private shop: its slots follow the shop's events, and items that go in, are sold or come
// back leave or reach the bag view.
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/state/QelPrivateShop.h"
#include "tests/VyrClient/Lib/QelSimulation/InventoryTestSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace privateshoptest {

using namespace invtest;

// Item handles. The bag and the potions are listed to the client in SetUp, while kShopGoods first
// appears when the avatar buys it.
constexpr std::uint32_t kBag = 100, kPotions = 200, kShopGoods = 900;

// A slot record: the item's handle, its table row, where it lay in the bags and whether the shop holds it.
sPRIVATESHOP_ITEM_DATA Record(std::uint8_t slot, std::uint32_t handle, std::uint8_t place, std::uint8_t pos,
                              std::uint8_t taken, std::uint32_t price = 50, std::uint32_t tblidx = kPotion)
{
    // Starting from the empty record gives the fields not set below their empty values.
    sPRIVATESHOP_ITEM_DATA item = CQelPrivateShop::EmptyItem();
    item.hItem = handle;
    item.byPrivateShopInventorySlotPos = slot;
    item.bIsSaveItem = taken;
    // The item's own data is a raw byte array, so the table row is copied in bytewise at its
    // offset; a cast pointer could be misaligned.
    std::memcpy(item.abyItemData + 8, &tblidx, sizeof tblidx);
    item.abyItemData[16] = place;
    item.abyItemData[17] = pos;
    item.abyItemData[18] = 3; // stack
    item.abyItemData[20] = 1; // durability
    item.dwKolda = price;
    // An empty slot has state 255, so 0 marks this record as filled.
    item.byItemState = 0;
    return item;
}

// Gives the avatar a bag with a stack of potions in it, then drives its shop through the event
// generator and looks at both the slots and the bag.
class PrivateShopTest : public InventoryFixture
{
protected:
    void SetUp() override
    {
        InventoryFixture::SetUp();
        // The potions lie in place 1, position 2, which is child 2 of this bag. Records that name
        // 1 and 2 mean that spot.
        Listed(kBag, kBag8, CONTAINER_TYPE_BAGSLOT, 0);
        Listed(kPotions, kPotion, 1, 2, 3);
        MakeAvatar();
        // The avatar owns the shop, so the pointer is good only as long as the avatar lives.
        shop = avatar->GetPrivateShop();
        ASSERT_NE(shop, nullptr);
    }

    // The first argument picks the action: 0 puts an item in, 1 changes a price and 2 takes an
    // item out.
    static void Insert(const sPRIVATESHOP_ITEM_DATA& item) { CQelSLEventGenerator::PrivateShopItem(0, item); }
    // Kind 0 creates the shop anew and kind 2 only changes its state. The last argument says that
    // the shop is the avatar's own.
    static void OwnState(std::uint32_t kind, std::uint32_t state)
    {
        sPRIVATESHOP_SHOP_DATA data;
        data.hOwner = kAvatar;
        CQelSLEventGenerator::PrivateShopState(kind, state, &data, true);
    }
    // false means that the avatar is not the buyer. The count is a single byte, so pass at most
    // 255 records.
    static void Sold(std::uint32_t owner, std::vector<sPRIVATESHOP_ITEM_DATA> items)
    {
        CQelSLEventGenerator::PrivateShopItemBuying(owner, false, items.data(),
                                                    static_cast<std::uint8_t>(items.size()));
    }
    // Null both when the bag is missing and when its position is empty.
    CQelSobItem* BagChild(int pos) const { return Item(kBag) ? Item(kBag)->GetChildItem(pos) : nullptr; }
    // Note that an empty slot has the price 1, not 0. The unary plus makes a plain value of each
    // field, so EXPECT_EQ binds no reference into the record and prints bytes as numbers.
    void ExpectEmpty(std::uint8_t slot) const
    {
        const sPRIVATESHOP_ITEM_DATA& item = shop->GetPrivateShopItemData(slot);
        EXPECT_EQ(+item.hItem, 0xFFFFFFFFu) << int(slot);
        EXPECT_EQ(+item.byPrivateShopInventorySlotPos, 255) << int(slot);
        EXPECT_EQ(+item.dwKolda, 1u) << int(slot);
        EXPECT_EQ(+item.byItemState, 255) << int(slot);
    }

    CQelPrivateShop* shop = nullptr;
};

TEST_F(PrivateShopTest, StartsEmptyWithItsDescriptionReset)
{
    // Asks for the lowest free slot, which is 0 in an empty shop.
    EXPECT_EQ(shop->GetPrivateShopEmptyPos(), 0);
    for (std::uint8_t slot = 0; slot < CQelPrivateShop::kSlots; ++slot)
        ExpectEmpty(slot);
    EXPECT_EQ(+shop->GetPrivateShopData().hOwner, 0xFFFFFFFFu);
    EXPECT_EQ(+shop->GetPrivateShopData().abySummary[1], 3);
}

TEST_F(PrivateShopTest, TheFirstFreeSlotFollowsInsertsAndDeletes)
{
    struct EmptyPosCase {
        const char* name;
        int filled;
        int deleted; // -1 none
        int expected;
    };
    // 255 means that no slot is free. A gap is found before the end of the row: with slots 0 to 2
    // filled and 1 emptied, the answer is 1 and not 3.
    const EmptyPosCase cases[] = {
        {"one slot", 1, -1, 1},
        {"three slots", 3, -1, 3},
        {"slot 1 of three emptied", 3, 1, 1},
        {"all 36", 36, -1, 255},
        {"a sold-out slot of 36 frees it", 36, 20, 20},
    };
    for (const EmptyPosCase& c : cases) {
        OwnState(0, 0); // a new shop starts with no slot held
        for (int i = 0; i < c.filled; ++i)
            Insert(Record(static_cast<std::uint8_t>(i), 500 + i, 2, 0, 0));
        // The slot number decides what is deleted. The handle 500 belongs to slot 0, yet slot 1 or
        // 20 is emptied.
        if (c.deleted >= 0)
            CQelSLEventGenerator::PrivateShopItem(2, Record(static_cast<std::uint8_t>(c.deleted), 500, 2, 0, 0));
        EXPECT_EQ(shop->GetPrivateShopEmptyPos(), c.expected) << c.name;
    }
}

TEST_F(PrivateShopTest, AnItemTakenIntoTheShopLeavesTheBagAndComesBackWhenDeleted)
{
    ASSERT_NE(BagChild(2), nullptr);
    // The record says the shop has taken the item, so it must leave the bag view.
    Insert(Record(0, kPotions, 1, 2, 1, 70));
    EXPECT_EQ(BagChild(2), nullptr) << "the shop holds it now";
    EXPECT_EQ(+shop->GetPrivateShopItemData(0).hItem, kPotions);
    EXPECT_EQ(+shop->GetPrivateShopItemData(0).dwKolda, 70u);
    EXPECT_EQ(shop->GetPrivateShopEmptyPos(), 1);

    // The place 1 and position 2 in the record tell where the item goes back to.
    CQelSLEventGenerator::PrivateShopItem(2, Record(0, kPotions, 1, 2, 1, 70));
    ExpectEmpty(0);
    ASSERT_NE(BagChild(2), nullptr) << "it is back in its bag slot";
    EXPECT_EQ(BagChild(2)->GetSerialID(), kPotions);
}

TEST_F(PrivateShopTest, APriceUpdateChangesOnlyThePrice)
{
    Insert(Record(4, 600, 2, 5, 0, 10));
    // Everything but slot and price is empty here. Copying the whole record would wipe the handle
    // 600 and the position 5.
    sPRIVATESHOP_ITEM_DATA price = CQelPrivateShop::EmptyItem();
    price.byPrivateShopInventorySlotPos = 4;
    price.dwKolda = 999;
    CQelSLEventGenerator::PrivateShopItem(1, price);
    const sPRIVATESHOP_ITEM_DATA& item = shop->GetPrivateShopItemData(4);
    EXPECT_EQ(+item.dwKolda, 999u);
    EXPECT_EQ(+item.hItem, 600u);
    EXPECT_EQ(+item.abyItemData[17], 5);
}

TEST_F(PrivateShopTest, ASaleOfAnItemStillInTheBagRemovesItAndEmptiesTheSlot)
{
    Insert(Record(0, kPotions, 1, 2, 0));
    ASSERT_NE(BagChild(2), nullptr) << "an item offered from the bag stays there";
    // The item was never taken out of the bag, so the sale itself has to remove it there as well
    // as empty the slot.
    Sold(kAvatar, {Record(0, kPotions, 1, 2, 0)});
    EXPECT_EQ(BagChild(2), nullptr);
    ExpectEmpty(0);
}

TEST_F(PrivateShopTest, ASaleTheShopDoesNotHoldOrOfAnotherShopChangesNothing)
{
    Insert(Record(0, kPotions, 1, 2, 0, 40));
    sltest::Recorder deletes({&g_EventSobItemDelete});
    // The record points at the potions' place in the bag, but slot 7 is empty and 777 is unknown,
    // so nothing may be removed.
    Sold(kAvatar, {Record(7, 777, 1, 2, 0)});
    // This record does match slot 0, but the sale belongs to another owner's shop.
    Sold(kAvatar + 1, {Record(0, kPotions, 1, 2, 0)});
    EXPECT_EQ(deletes.Count(g_EventSobItemDelete), 0);
    EXPECT_NE(BagChild(2), nullptr);
    EXPECT_EQ(+shop->GetPrivateShopItemData(0).hItem, kPotions);
    EXPECT_EQ(+shop->GetPrivateShopItemData(0).dwKolda, 40u);
    ExpectEmpty(7);
    EXPECT_EQ(shop->GetPrivateShopEmptyPos(), 1);
}

TEST_F(PrivateShopTest, AnOwnPurchaseAddsTheBoughtItemsToTheBags)
{
    // The second record has slot 255, the mark of an empty one, and must be passed over although
    // the rest of it is filled.
    std::vector<sPRIVATESHOP_ITEM_DATA> bought = {Record(3, kShopGoods, 1, 5, 1), Record(255, 901, 1, 6, 1)};
    // true makes the avatar the buyer, so the goods go to the bags and no slot of the own shop is
    // looked at.
    CQelSLEventGenerator::PrivateShopItemBuying(0xFFFFFFFF, true, bought.data(), 2);
    ASSERT_NE(BagChild(5), nullptr);
    EXPECT_EQ(BagChild(5)->GetSerialID(), kShopGoods);
    EXPECT_EQ(BagChild(6), nullptr) << "a record without a slot is not a purchase";
    EXPECT_EQ(shop->GetPrivateShopEmptyPos(), 0) << "the own shop is untouched";
}

TEST_F(PrivateShopTest, CreatingAgainKeepsOnlyWhatTheShopHolds)
{
    // Slot 0 holds a taken item that is no longer in the bag, so it has to survive a new creation.
    // Slot 1 is only an offer and can be cleared.
    Insert(Record(0, kPotions, 1, 2, 1));
    Insert(Record(1, 601, 2, 0, 0));
    OwnState(0, 0);
    EXPECT_EQ(+shop->GetPrivateShopItemData(0).hItem, kPotions);
    ExpectEmpty(1);
    OwnState(2, 1);
    EXPECT_EQ(shop->GetPrivateShopState(), 1u);
    EXPECT_EQ(+shop->GetPrivateShopItemData(0).hItem, kPotions) << "opening leaves the slots alone";
    sPRIVATESHOP_SHOP_DATA other;
    other.hOwner = 44;
    // The last argument is false, so neither the state 5 nor the owner 44 may reach the own shop.
    CQelSLEventGenerator::PrivateShopState(0, 5, &other, false);
    EXPECT_EQ(shop->GetPrivateShopState(), 1u) << "another player's shop is not ours";
    EXPECT_EQ(+shop->GetPrivateShopData().hOwner, kAvatar);
}

TEST_F(PrivateShopTest, WhileVisitingSelectionsAndStatesLeaveTheOwnSlots)
{
    Insert(Record(0, kPotions, 1, 2, 1));
    CQelSLEventGenerator::PrivateShopItemSelect(0, 1);
    EXPECT_EQ(+shop->GetPrivateShopItemData(0).byItemState, 1);

    sPRIVATESHOP_SHOP_DATA visited;
    visited.hOwner = 0x1300;
    // From here on, selections and item states concern the visited shop. Slot numbers are the same
    // in both, so without the state check they would land in the avatar's own slots.
    CQelSLEventGenerator::PrivateShopStateVisitor(0, &visited);
    EXPECT_EQ(shop->GetPrivateShopState(), CQelPrivateShop::kVisiting);
    CQelSLEventGenerator::PrivateShopItemSelect(0, 7);
    std::uint8_t states[36] = {};
    std::memset(states, 9, sizeof states);
    CQelSLEventGenerator::PrivateShopItemState(states, 36);
    EXPECT_EQ(+shop->GetPrivateShopItemData(0).byItemState, 1);

    // Back in the own shop, item states count again.
    OwnState(2, 1);
    // All 36 entries hold 9 but the count is 2, so slots 0 and 1 take it and slot 2 keeps its 255.
    CQelSLEventGenerator::PrivateShopItemState(states, 2);
    EXPECT_EQ(+shop->GetPrivateShopItemData(0).byItemState, 9);
    EXPECT_EQ(+shop->GetPrivateShopItemData(2).byItemState, 255) << "only the first count slots take a state";
}

TEST_F(PrivateShopTest, AnItemInfoOfTheOwnShopFillsItsSlot)
{
    CQelSLEventGenerator::PrivateShopItemDataInfo(kAvatar, Record(5, 610, 2, 1, 1, 33));
    // The same kind of record with another owner must not fill slot 6.
    CQelSLEventGenerator::PrivateShopItemDataInfo(0x1300, Record(6, 611, 2, 1, 1, 33));
    EXPECT_EQ(+shop->GetPrivateShopItemData(5).hItem, 610u);
    ExpectEmpty(6);
}

} // namespace privateshoptest
