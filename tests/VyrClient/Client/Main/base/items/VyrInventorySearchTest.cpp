// The search of the avatar's bags by item kind, over written item tables.
#include "VyrClient/Client/Main/base/items/VyrInventorySearch.h"
#include "VyrClient/Client/Main/base/items/VyrContainerPos.h"
#include "tests/VyrClient/Lib/QelSimulation/InventoryTestSupport.h"

namespace {

using namespace invtest;

class InventorySearchTest : public InventoryFixture
{};

TEST_F(InventorySearchTest, TheFirstBagContentOfAKindIsFoundWithItsBagAndSlot)
{
    // The arguments are handle, table id, container type and slot. A bag in bag slot n opens
    // container n + 1, so these two open containers 1 and 3 and leave a gap at 2.
    Listed(100, kBag8, CONTAINER_TYPE_BAGSLOT, 0);
    Listed(101, kBag16, CONTAINER_TYPE_BAGSLOT, 2);
    Listed(200, kSword, 1, 4);
    Listed(201, kPotion, 3, 9);
    Listed(202, kPotion, 3, 12);
    MakeAvatar();
    unsigned char bag = 255, slot = 255;
    // Item kind 10 is the potion's; the bags themselves (kind 27) are not compared.
    ASSERT_TRUE(Logic_FindInventoryItemByItemType(static_cast<eITEM_TYPE>(10), &bag, &slot));
    // The result is a bag index counted from 0, hence 2 for container 3. Of the two potions there,
    // the one in the lower slot, 9, is found.
    EXPECT_EQ(bag, 2);
    EXPECT_EQ(slot, 9);
    EXPECT_EQ(Logic_ConvertBagIdxToContainerType(bag), 3);
    bag = slot = 255;
    EXPECT_FALSE(Logic_FindInventoryItemByItemType(static_cast<eITEM_TYPE>(27), &bag, &slot));
    EXPECT_EQ(bag, 255);
    EXPECT_EQ(slot, 255);
    EXPECT_EQ(Logic_ConvertBagIdxToContainerType(5), 255);
}

// The two vocabularies meet only on their own ranges; everything else is 255 or no flag.
TEST(ContainerConversions, EachConversionKeepsToItsRange)
{
    // Most conversions are tried at an end of their range and one step past it. Bags 0 to 4 match
    // containers 1 to 5, warehouses 0 to 3 give 8 to 11, and guild warehouses 0 to 2 give 12 to
    // 14.
    struct Case {
        std::uint8_t (*convert)(std::uint8_t);
        std::uint8_t in, out;
    } cases[] = {
        {Logic_ConvertBagIdxToContainerType, 0, 1},
        {Logic_ConvertBagIdxToContainerType, 4, 5},
        {Logic_ConvertBagIdxToContainerType, 5, 255},
        {Logic_ConvertContainerTypeToBagIdx, 1, 0},
        {Logic_ConvertContainerTypeToBagIdx, 5, 4},
        {Logic_ConvertContainerTypeToBagIdx, 0, 255},
        {Logic_ConvertContainerTypeToBagIdx, 6, 255},
        {Logic_ConverWarehouseIdxToContainderType, 0, 8},
        {Logic_ConverWarehouseIdxToContainderType, 3, 11},
        {Logic_ConverWarehouseIdxToContainderType, 4, 255},
        {Logic_ConverGuildWarehouseIdxToContainderType, 0, 12},
        {Logic_ConverGuildWarehouseIdxToContainderType, 2, 14},
        {Logic_ConverGuildWarehouseIdxToContainderType, 3, 255},
        {Logic_ConvertEquipSlotIdxToType, 16, 16},
        {Logic_ConvertEquipSlotIdxToType, 17, 255},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.convert(c.in), c.out) << int(c.in);
    // The flag is a single bit at the slot's number: slot 16 gives 0x10000. Slot 17 is past the
    // last and gives no bit.
    EXPECT_EQ(Logic_ConvertEquipSlotIdxToFlag(0), 1u);
    EXPECT_EQ(Logic_ConvertEquipSlotIdxToFlag(16), 0x10000u);
    EXPECT_EQ(Logic_ConvertEquipSlotIdxToFlag(17), 0u);
    // Two flags agree if they share a bit, as 0x3 and 0x2 do, or if they are the two halves of a
    // pair. Neighbouring bits alone are not enough: 0x1 and 0x2 do not agree.
    EXPECT_NE(Logic_EquipSlotTypeFlagCheck(0x100, 0x200), 0u) << "the two earrings";
    EXPECT_NE(Logic_EquipSlotTypeFlagCheck(0x400, 0x800), 0u) << "the two rings";
    EXPECT_EQ(Logic_EquipSlotTypeFlagCheck(0x100, 0x400), 0u);
    EXPECT_EQ(Logic_EquipSlotTypeFlagCheck(0x1, 0x2), 0u);
    EXPECT_NE(Logic_EquipSlotTypeFlagCheck(0x3, 0x2), 0u);
    EXPECT_EQ(Logic_ConvertClassToClassFlag(3), 8u);
    // The class number wraps at 32 bits: 35 is 32 + 3 and gives the same flag as 3.
    EXPECT_EQ(Logic_ConvertClassToClassFlag(35), 8u);
}

TEST_F(InventorySearchTest, AHandleIsFoundOnlyInTheBagsAndTheInvalidOneFindsTheFirstFreeSlot)
{
    Listed(100, kBag8, CONTAINER_TYPE_BAGSLOT, 0);
    Listed(101, kBag16, CONTAINER_TYPE_BAGSLOT, 1);
    // Handles 200 to 207 fill all eight slots of container 1, so handle 203 lies in slot 3. With
    // slot 0 of container 2 also taken, the first free place is slot 1 there.
    for (std::uint8_t slot = 0; slot < 8; ++slot)
        Listed(200 + slot, kPotion, 1, slot);
    Listed(210, kPotion, 2, 0);
    Listed(300, kSword, CONTAINER_TYPE_EQUIP, 0);
    MakeAvatar();
    // 77 is no possible answer here, so finding it again after the failed search proves that the
    // outputs were not written.
    std::uint8_t container = 77, slot = 77;
    ASSERT_TRUE(Logic_GetItemContainerPosFromHandle(203, container, slot));
    EXPECT_EQ(container, 1);
    EXPECT_EQ(slot, 3);
    container = slot = 77;
    EXPECT_FALSE(Logic_GetItemContainerPosFromHandle(300, container, slot)) << "equipped";
    EXPECT_EQ(container, 77);
    EXPECT_EQ(slot, 77);
    ASSERT_TRUE(Logic_GetItemContainerPosFromHandle(0xFFFFFFFF, container, slot));
    EXPECT_EQ(container, 2) << "the first bag is full";
    EXPECT_EQ(slot, 1);

    int bag = -1, free = -1;
    ASSERT_TRUE(Logic_FindEmptyItemSlot(&bag, &free));
    EXPECT_EQ(bag, 1) << "a bag index, not a container type";
    EXPECT_EQ(free, 1);
    // Without arguments the call only tells whether there is a free slot.
    EXPECT_TRUE(Logic_FindEmptyItemSlot());

    // The bag itself is compared before what it holds.
    ASSERT_NE(Logic_FindInventoryItemByTableId(kBag16), nullptr);
    // A search by table id does find bags, unlike the search by kind.
    EXPECT_EQ(Logic_FindInventoryItemByTableId(kBag16)->GetSerialID(), 101u);
    ASSERT_NE(Logic_FindInventoryItemByTableId(kPotion), nullptr);
    EXPECT_EQ(Logic_FindInventoryItemByTableId(kPotion)->GetSerialID(), 200u);
    EXPECT_EQ(Logic_FindInventoryItemByTableId(kElixir), nullptr);
}

} // namespace
