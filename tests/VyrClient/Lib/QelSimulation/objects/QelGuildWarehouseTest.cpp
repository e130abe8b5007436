// The guild warehouse as the avatar keeps it: opened at an NPC, its money,
// a page's contents as records, and closed whole.
#include "VyrClient/Lib/QelSimulation/objects/items/QelGuildWarehouse.h"
#include "tests/VyrClient/Lib/QelSimulation/InventoryTestSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"

#include <vector>

namespace {

using namespace invtest;

class GuildWarehouseTest : public InventoryFixture
{};

TEST_F(GuildWarehouseTest, OpenedFilledPaidAndClosedByItsMessages)
{
    MakeAvatar();
    std::vector<SQelEventGuildWarehouseNotify> told;
    sltest::Recorder notes({&g_EventGuildWarehouseNotify});
    notes.onMessage = [&](RWS::CMsg& msg) { told.push_back(*static_cast<SQelEventGuildWarehouseNotify*>(msg.pData)); };
    CQelGuildWarehouse* guild = avatar->GetGuildWarehouse();

    CQelSLEventGenerator::GuildWarehouseEvent(0, 0x55, 0);
    EXPECT_EQ(guild->GetNPCHandle(), 0x55u);
    CQelSLEventGenerator::GuildWarehouseEvent(1, 1000, 0);
    CQelSLEventGenerator::GuildWarehouseEvent(2, 250, 0);
    CQelSLEventGenerator::GuildWarehouseEvent(3, 50, 0);
    EXPECT_EQ(guild->GetKolda(), 1200u);

    sITEM_PROFILE page[] = {Profile(900, kPotion, 13, 4, 7), Profile(901, 99999, 13, 5), Profile(902, kRing, 13, 40)};
    CQelSLEventGenerator::GuildWarehouseItemInfo(13, 3, page);
    const sGuildWarehouseSlot* potion = guild->GetItem(1, 4);
    ASSERT_NE(potion, nullptr);
    EXPECT_EQ(potion->hHandle, 900u);
    EXPECT_EQ(potion->byStackcount, 7);
    ASSERT_NE(potion->pITEM_TBLDAT, nullptr);
    EXPECT_EQ(guild->GetItem(900u), potion);
    EXPECT_EQ(guild->GetItem(1, 5)->hHandle, 0xFFFFFFFFu) << "no such item";
    EXPECT_EQ(guild->GetItem(902u), nullptr) << "no slot 40";

    CQelSLEventGenerator::GuildWarehouseEvent(5, 0xFFFFFFFF, 0xFFFFFFFF);
    EXPECT_EQ(guild->GetNPCHandle(), 0xFFFFFFFFu);
    EXPECT_EQ(guild->GetKolda(), 0u);
    EXPECT_EQ(guild->GetItem(1, 4)->hHandle, 0xFFFFFFFFu);
    ASSERT_EQ(told.size(), 5u);
    EXPECT_EQ(told[0].byKind, 0);
    EXPECT_EQ(told[3].byKind, 1);
    EXPECT_EQ(told[3].uiParam, 1200u);
    EXPECT_EQ(told[4].byKind, 5);
}

// An item that enters the guild warehouse loses its object; one that
// leaves it gets a new one at its place; pages swap their records.
TEST_F(GuildWarehouseTest, MovedItemsBecomeRecordsAndRecordsBecomeItems)
{
    Listed(100, kBag8, CONTAINER_TYPE_BAGSLOT, 0);
    Listed(200, kPotion, 1, 3, 10);
    MakeAvatar();
    CQelGuildWarehouse* guild = avatar->GetGuildWarehouse();
    CQelSLEventGenerator::GuildWarehouseItemMove(200, 0xFFFFFFFF, 1, 3, 13, 4);
    EXPECT_EQ(Item(200), nullptr);
    EXPECT_EQ(Item(100)->GetChildSerial(3), 0xFFFFFFFFu);
    ASSERT_EQ(guild->GetItem(1, 4)->hHandle, 200u);
    EXPECT_EQ(guild->GetItem(1, 4)->byStackcount, 10);

    CQelSLEventGenerator::GuildWarehouseItemMove(200, 0xFFFFFFFF, 13, 4, 14, 0);
    EXPECT_EQ(guild->GetItem(1, 4)->hHandle, 0xFFFFFFFFu);
    EXPECT_EQ(guild->GetItem(2, 0)->hHandle, 200u);

    CQelSLEventGenerator::GuildWarehouseItemMove(200, 0xFFFFFFFF, 14, 0, 1, 5);
    EXPECT_EQ(guild->GetItem(2, 0)->hHandle, 0xFFFFFFFFu);
    ASSERT_NE(Item(200), nullptr);
    EXPECT_EQ(Item(100)->GetChildSerial(5), 200u);
    EXPECT_EQ(Item(200)->GetItemAttr()->m_byStackCount, 10);
}

// The first free slot runs through the pages in order; a full warehouse has none.
TEST_F(GuildWarehouseTest, TheFirstFreeSlotRunsPageByPage)
{
    MakeAvatar();
    CQelGuildWarehouse* guild = avatar->GetGuildWarehouse();
    unsigned char page = 7, slot = 7;
    Logic_GetFirstEmptySlot_of_GuildWarehouse(page, slot);
    EXPECT_EQ(page, 0);
    EXPECT_EQ(slot, 0);
    sGuildWarehouseSlot held;
    held.hHandle = 1;
    for (unsigned char i = 0; i < CQelGuildWarehouse::kSlots; ++i)
        guild->SetGuildWarehouseItem(1000u + i, 0, i, held);
    guild->SetGuildWarehouseItem(2000, 1, 0, held);
    Logic_GetFirstEmptySlot_of_GuildWarehouse(page, slot);
    EXPECT_EQ(page, 1);
    EXPECT_EQ(slot, 1);
    for (unsigned char p = 1; p < CQelGuildWarehouse::kPages; ++p)
        for (unsigned char i = 0; i < CQelGuildWarehouse::kSlots; ++i)
            guild->SetGuildWarehouseItem(3000u + p * 100u + i, p, i, held);
    Logic_GetFirstEmptySlot_of_GuildWarehouse(page, slot);
    EXPECT_EQ(page, 255);
    EXPECT_EQ(slot, 255);
}

} // namespace
