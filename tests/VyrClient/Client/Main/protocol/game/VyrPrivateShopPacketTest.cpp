// The private shop's replies fed as bytes through the registered handlers
// reach the avatar's own shop: its slots, its bag view and its purchases.
// A reply or notice about a slot the shop does not hold changes nothing.
#include "VyrClient/Client/Main/logic/CVyrEventHandler.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Lib/QelSimulation/state/QelPrivateShop.h"
#include "VyrShared/VyrWire/packets/VyrPrivateShopPackets.h"
#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/InventoryTestSupport.h"

#include <cstring>
#include <functional>

namespace privateshoppacket_test {

using namespace invtest;
using vyr::netpeer::Bytes;

// Each test builds a packet struct, turns it into bytes with ShopBody and dispatches those bytes.
// It then reads the result back through the avatar's shop and bag. In these packets result code
// 500 is an accepted reply and 501 a refused one. All tests start from the same stock: one bag
// holding one stack of potions, and an empty shop.
constexpr std::uint32_t kShopBag = 100, kShopPotions = 200;

template <class Packet>
Bytes ShopBody(const Packet& p)
{
    // The writer is kept in a named variable so that begin and end come from the same live object.
    // Two separate calls to Body() would give iterators into two different temporaries.
    const CQelBodyWriter body = p.Body();
    return {body.Bytes().begin(), body.Bytes().end()};
}

// A potion record offered from bag 1, slot 2 (taken: the shop holds it).
sPRIVATESHOP_ITEM_DATA ShopRecord(std::uint8_t slot, std::uint32_t handle, std::uint8_t taken, std::uint32_t price)
{
    // Starting from the shop's own empty record leaves every field not set below at its empty
    // value.
    sPRIVATESHOP_ITEM_DATA item = CQelPrivateShop::EmptyItem();
    item.hItem = handle;
    item.byPrivateShopInventorySlotPos = slot;
    item.bIsSaveItem = taken;
    const std::uint32_t tblidx = kPotion;
    // The item data is a raw byte array, so the 32-bit table index is copied into bytes 8 to 11.
    std::memcpy(item.abyItemData + 8, &tblidx, sizeof tblidx);
    // Bytes 16 to 18 repeat the 1, 2, 3 that SetUp lists for the potions, so the record describes
    // the stack really in the bag.
    item.abyItemData[16] = 1;
    item.abyItemData[17] = 2;
    item.abyItemData[18] = 3;
    item.dwKolda = price;
    item.byItemState = 0;
    return item;
}

class PrivateShopPacketTest : public InventoryFixture
{
protected:
    void SetUp() override
    {
        InventoryFixture::SetUp();
        Listed(kShopBag, kBag8, CONTAINER_TYPE_BAGSLOT, 0);
        Listed(kShopPotions, kPotion, 1, 2, 3);
        MakeAvatar();
        clientRegistry.Create();
        RegisterPacketHandler();
        // The shop is borrowed from the avatar, so it can only be fetched after MakeAvatar.
        shop = avatar->GetPrivateShop();
    }
    void TearDown() override
    {
        // Teardown runs in the reverse order of SetUp: the handlers go while the registry still
        // exists.
        UnRegisterPacketHandler();
        clientRegistry.Destroy();
        InventoryFixture::TearDown();
    }
    static void Inserted(const sPRIVATESHOP_ITEM_DATA& item)
    {
        sGU_PRIVATESHOP_ITEM_INSERT_RES p;
        p.wResultCode = 500;
        p.sPrivateShopItemData.value = item;
        prottest::DispatchExact(ShopBody(p));
    }
    // Null means either that the bag is missing or that its slot 2 is empty.
    CQelSobItem* Potions() const { return Item(kShopBag) ? Item(kShopBag)->GetChildItem(2) : nullptr; }
    // An empty slot reads as handle 0xFFFFFFFF.
    std::uint32_t HandleAt(std::uint8_t slot) const { return shop->GetPrivateShopItemData(slot).hItem; }
    std::uint32_t PriceAt(std::uint8_t slot) const { return shop->GetPrivateShopItemData(slot).dwKolda; }

    CVyrEventHandler clientRegistry;
    CQelPrivateShop* shop = nullptr;
};

} // namespace privateshoppacket_test

using namespace privateshoppacket_test;

TEST_F(PrivateShopPacketTest, TheOwnShopsRepliesFillPriceAndEmptyItsSlots)
{
    Inserted(ShopRecord(0, kShopPotions, 0, 1));
    EXPECT_EQ(HandleAt(0), kShopPotions);
    EXPECT_EQ(shop->GetPrivateShopEmptyPos(), 1);
    EXPECT_NE(Potions(), nullptr) << "an item offered from the bag stays in it until it is sold";

    sGU_PRIVATESHOP_ITEM_UPDATE_RES price;
    price.wResultCode = 500;
    price.byPrivateShopInventorySlotPos = 0;
    price.dwKolda = 120;
    prottest::DispatchExact(ShopBody(price));
    EXPECT_EQ(PriceAt(0), 120u);

    // The copy keeps slot 0, so only the result and the price differ; had the refusal been
    // applied, the price would read 7.
    sGU_PRIVATESHOP_ITEM_UPDATE_RES refused = price;
    refused.wResultCode = 501;
    refused.dwKolda = 7;
    prottest::DispatchExact(ShopBody(refused));
    EXPECT_EQ(PriceAt(0), 120u) << "a refused price changes nothing";

    sGU_PRIVATESHOP_ITEM_DELETE_RES removed;
    removed.wResultCode = 500;
    removed.sPrivateShopItemData.value = ShopRecord(0, kShopPotions, 0, 120);
    prottest::DispatchExact(ShopBody(removed));
    EXPECT_EQ(HandleAt(0), 0xFFFFFFFFu);
    EXPECT_EQ(shop->GetPrivateShopEmptyPos(), 0);
}

TEST_F(PrivateShopPacketTest, ASaleNoticeTakesTheSoldItemFromTheBagAndTheShop)
{
    Inserted(ShopRecord(0, kShopPotions, 0, 120));
    struct SaleCase {
        const char* name;
        std::uint32_t seller;
        std::uint8_t slot;
        bool sold;
    };
    // The cases share one shop, so the real sale comes last. The first case names slot 5 but
    // carries the handle held in slot 0, which shows that a matching handle alone sells nothing.
    const SaleCase cases[] = {
        {"a slot the shop does not hold", kAvatar, 5, false},
        {"another owner's sale", kAvatar + 1, 0, false},
        {"the avatar's own slot", kAvatar, 0, true},
    };
    for (const SaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        sGU_PRIVATESHOP_ITEM_BUYING_NFY sale;
        // The field hBuyer carries the handle of the shop's owner here; only kAvatar matches the
        // avatar's own shop.
        sale.hBuyer = c.seller;
        sale.bought.asItem[0].value = ShopRecord(c.slot, kShopPotions, 0, 120);
        sale.bought.byCount = 1;
        prottest::DispatchExact(ShopBody(sale));
        EXPECT_EQ(Potions() == nullptr, c.sold);
        EXPECT_EQ(HandleAt(0) == 0xFFFFFFFFu, c.sold);
        EXPECT_EQ(shop->GetPrivateShopEmptyPos(), c.sold ? 0 : 1);
    }
}

TEST_F(PrivateShopPacketTest, ABuyingReplyAddsWhatTheAvatarBoughtAndARefusalNothing)
{
    sGU_PRIVATESHOP_ITEM_BUYING_RES bought;
    bought.wResultCode = 501;
    sPRIVATESHOP_ITEM_DATA goods = ShopRecord(4, 0x8300, 1, 90);
    // Bag slot 2 already holds the listed potions, so the bought item is sent to slot 6.
    goods.abyItemData[17] = 6;
    bought.bought.asItem[0].value = goods;
    bought.bought.byCount = 1;
    prottest::DispatchExact(ShopBody(bought));
    EXPECT_EQ(Item(0x8300), nullptr) << "refused";

    bought.wResultCode = 500;
    prottest::DispatchExact(ShopBody(bought));
    // Without this stop the next check could compare two nulls and pass.
    ASSERT_NE(Item(0x8300), nullptr);
    EXPECT_EQ(Item(kShopBag)->GetChildItem(6), Item(0x8300));
    EXPECT_EQ(shop->GetPrivateShopEmptyPos(), 0) << "the avatar's own shop is untouched";
}
