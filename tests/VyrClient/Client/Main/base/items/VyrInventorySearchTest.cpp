// The search of the avatar's bags by item kind, over written item tables.
#include "VyrClient/Client/Main/base/items/VyrInventorySearch.h"
#include "tests/VyrClient/Lib/QelSimulation/InventoryTestSupport.h"

namespace {

using namespace invtest;

class InventorySearchTest : public InventoryFixture
{};

TEST_F(InventorySearchTest, TheFirstBagContentOfAKindIsFoundWithItsBagAndSlot)
{
    Listed(100, kBag8, CONTAINER_TYPE_BAGSLOT, 0);
    Listed(101, kBag16, CONTAINER_TYPE_BAGSLOT, 2);
    Listed(200, kSword, 1, 4);
    Listed(201, kPotion, 3, 9);
    Listed(202, kPotion, 3, 12);
    MakeAvatar();
    unsigned char bag = 255, slot = 255;
    // Item kind 10 is the potion's; the bags themselves (kind 27) are not compared.
    ASSERT_TRUE(Logic_FindInventoryItemByItemType(static_cast<eITEM_TYPE>(10), &bag, &slot));
    EXPECT_EQ(bag, 2);
    EXPECT_EQ(slot, 9);
    EXPECT_EQ(Logic_ConvertBagIdxToContainerType(bag), 3);
    bag = slot = 255;
    EXPECT_FALSE(Logic_FindInventoryItemByItemType(static_cast<eITEM_TYPE>(27), &bag, &slot));
    EXPECT_EQ(bag, 255);
    EXPECT_EQ(slot, 255);
    EXPECT_EQ(Logic_ConvertBagIdxToContainerType(5), 255);
}

} // namespace
