// The item notices as the peer writes them, through the registered handlers,
// into a running simulation: a created item lies in its bag, a durability
// notice wears the equipment, a delete takes the item away.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketHandler.h"
#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/InventoryTestSupport.h"
#include "tools/netpeer/ItemPackets.h"

#include <memory>

namespace {

using namespace invtest;
using vyr::netpeer::Bytes;

class ItemInventoryPacketTest : public InventoryFixture
{
protected:
    void SetUp() override
    {
        InventoryFixture::SetUp();
        Listed(100, kBag8, CONTAINER_TYPE_BAGSLOT, 0);
        Listed(300, kStaff, CONTAINER_TYPE_EQUIP, 0);
        MakeAvatar();
        RegisterPacketHandler();
    }
    void TearDown() override
    {
        UnRegisterPacketHandler();
        InventoryFixture::TearDown();
    }
    static void Dispatch(const Bytes& body) { prottest::DispatchExact(body); }
};

TEST_F(ItemInventoryPacketTest, CreatedWornAndDeletedItemsChangeTheInventory)
{
    const Bytes create =
        vyr::netpeer::ItemCreate({.handle = 0x900, .tblidx = kPotion, .place = 1, .pos = 2, .stack = 7}, true);
    ASSERT_EQ(create.size(), 139u);
    Dispatch(create);
    ASSERT_NE(Item(0x900), nullptr);
    EXPECT_EQ(Item(100)->GetChildSerial(2), 0x900u);
    EXPECT_EQ(Item(0x900)->GetItemAttr()->m_byStackCount, 7);

    std::array<std::uint8_t, 17> durabilities{};
    durabilities.fill(255);
    durabilities[0] = 3;
    const Bytes worn = vyr::netpeer::ItemDurDown(durabilities);
    ASSERT_EQ(worn.size(), 19u);
    Dispatch(worn);
    EXPECT_EQ(Item(300)->GetItemAttr()->m_byDurability, 3);

    const Bytes gone = vyr::netpeer::ItemDelete(0x900, 1, 2);
    ASSERT_EQ(gone.size(), 8u);
    Dispatch(gone);
    EXPECT_EQ(Item(0x900), nullptr);
    EXPECT_EQ(Item(100)->GetChildSerial(2), 0xFFFFFFFFu);
}

} // namespace
