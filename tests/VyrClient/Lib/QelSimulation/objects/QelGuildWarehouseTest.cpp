// The guild warehouse as the avatar keeps it: opened at an NPC, its money,
// a page's contents as records, and closed whole.
#include "VyrClient/Lib/QelSimulation/objects/items/QelGuildWarehouse.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Delete.h"
#include "tests/VyrClient/Lib/QelSimulation/InventoryTestSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace invtest;

// Adds nothing to InventoryFixture; it gives the tests below a suite name of their own.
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
    // Kind 1 sets the money, kind 2 adds to it and kind 3 takes from it: 1000 + 250 - 50 = 1200.
    CQelSLEventGenerator::GuildWarehouseEvent(1, 1000, 0);
    CQelSLEventGenerator::GuildWarehouseEvent(2, 250, 0);
    CQelSLEventGenerator::GuildWarehouseEvent(3, 50, 0);
    EXPECT_EQ(guild->GetKolda(), 1200u);

    // Place 13 is page 1 of the warehouse, as pages start at place 12. Of the three records only
    // the first can be kept: 99999 has no item record, and position 40 lies past the last slot.
    sITEM_PROFILE page[] = {Profile(900, kPotion, 13, 4, 7), Profile(901, 99999, 13, 5), Profile(902, kRing, 13, 40)};
    CQelSLEventGenerator::GuildWarehouseItemInfo(13, 3, page);
    const sGuildWarehouseSlot* potion = guild->GetItem(1, 4);
    ASSERT_NE(potion, nullptr);
    EXPECT_EQ(potion->hHandle, 900u);
    EXPECT_EQ(potion->byStackcount, 7);
    ASSERT_NE(potion->pITEM_TBLDAT, nullptr);
    // GetItem finds a record by handle or by page and slot, and both ways lead to the same one.
    EXPECT_EQ(guild->GetItem(900u), potion);
    // An empty slot still has a record, marked by the handle 0xFFFFFFFF, so the result can be
    // followed without a null check here. A search for a handle that is not held gives null
    // instead.
    EXPECT_EQ(guild->GetItem(1, 5)->hHandle, 0xFFFFFFFFu) << "no such item";
    EXPECT_EQ(guild->GetItem(902u), nullptr) << "no slot 40";

    CQelSLEventGenerator::GuildWarehouseEvent(5, 0xFFFFFFFF, 0xFFFFFFFF);
    EXPECT_EQ(guild->GetNPCHandle(), 0xFFFFFFFFu);
    EXPECT_EQ(guild->GetKolda(), 0u);
    EXPECT_EQ(guild->GetItem(1, 4)->hHandle, 0xFFFFFFFFu);
    ASSERT_EQ(told.size(), 5u);
    EXPECT_EQ(told[0].byKind, 0);
    // The last change of money is told as kind 1 with the new total, 1200, not as kind 3 with the
    // 50 taken.
    EXPECT_EQ(told[3].byKind, 1);
    EXPECT_EQ(told[3].uiParam, 1200u);
    EXPECT_EQ(told[4].byKind, 5);
}

// An item that enters the guild warehouse loses its object; one that
// leaves it gets a new one at its place; pages swap their records.
TEST_F(GuildWarehouseTest, MovedItemsBecomeRecordsAndRecordsBecomeItems)
{
    // The items are listed before MakeAvatar, which makes their objects. Bag 100 sits in bag slot
    // 0 and is therefore place 1, where the potion lies at position 3.
    Listed(100, kBag8, CONTAINER_TYPE_BAGSLOT, 0);
    Listed(200, kPotion, 1, 3, 10);
    MakeAvatar();
    CQelGuildWarehouse* guild = avatar->GetGuildWarehouse();
    // The arguments are the moved handle, the handle at the destination (here none), then place
    // and position of source and destination. Place 13, position 4 is page 1, slot 4.
    CQelSLEventGenerator::GuildWarehouseItemMove(200, 0xFFFFFFFF, 1, 3, 13, 4);
    EXPECT_EQ(Item(200), nullptr);
    EXPECT_EQ(Item(100)->GetChildSerial(3), 0xFFFFFFFFu);
    ASSERT_EQ(guild->GetItem(1, 4)->hHandle, 200u);
    EXPECT_EQ(guild->GetItem(1, 4)->byStackcount, 10);

    CQelSLEventGenerator::GuildWarehouseItemMove(200, 0xFFFFFFFF, 13, 4, 14, 0);
    EXPECT_EQ(guild->GetItem(1, 4)->hHandle, 0xFFFFFFFFu);
    EXPECT_EQ(guild->GetItem(2, 0)->hHandle, 200u);

    // The new object takes its count of 10 from the record, which has kept it through the move
    // from page 1 to page 2.
    CQelSLEventGenerator::GuildWarehouseItemMove(200, 0xFFFFFFFF, 14, 0, 1, 5);
    EXPECT_EQ(guild->GetItem(2, 0)->hHandle, 0xFFFFFFFFu);
    ASSERT_NE(Item(200), nullptr);
    EXPECT_EQ(Item(100)->GetChildSerial(5), 200u);
    EXPECT_EQ(Item(200)->GetItemAttr()->m_byStackCount, 10);
}

// An item taken out of the guild warehouse into a bag the avatar does not have stays where it is, and nothing is
// made for it; the handle of an empty slot finds the first empty slot.
TEST_F(GuildWarehouseTest, AMoveIntoAMissingBagChangesNothing)
{
    Listed(100, kBag8, CONTAINER_TYPE_BAGSLOT, 0);
    MakeAvatar();
    CQelGuildWarehouse* guild = avatar->GetGuildWarehouse();
    sITEM_PROFILE page[] = {Profile(900, kPotion, 12, 0, 7)};
    CQelSLEventGenerator::GuildWarehouseItemInfo(12, 1, page);
    // Every empty slot bears the handle 0xFFFFFFFF, so a search for it stops at the first one.
    // Slot 0 is taken by 900, which leaves slot 1.
    EXPECT_EQ(guild->GetItem(0xFFFFFFFFu), guild->GetItem(0, 1)) << "the first empty slot";
    std::vector<SQelEventGuildWarehouseNotify> told;
    sltest::Recorder notes({&g_EventGuildWarehouseNotify});
    notes.onMessage = [&](RWS::CMsg& msg) { told.push_back(*static_cast<SQelEventGuildWarehouseNotify*>(msg.pData)); };
    std::vector<std::uint32_t> updates;
    sltest::Recorder avatarUpdates({&g_EventSobInfoUpdate});
    avatarUpdates.onMessage = [&](RWS::CMsg& msg) {
        updates.push_back(static_cast<SQelEventSobInfoUpdate*>(msg.pData)->uiUpdateType);
    };
    sltest::ReportCapture reports;

    // Only place 1 has a bag; place 3 would be the bag in bag slot 2. The checks below cover the
    // record, the object and both events, since a move done by half would lose the item or double
    // it.
    CQelSLEventGenerator::GuildWarehouseItemMove(900, 0xFFFFFFFF, 12, 0, 3, 2);
    ASSERT_EQ(guild->GetItem(0, 0)->hHandle, 900u);
    EXPECT_EQ(guild->GetItem(0, 0)->byStackcount, 7);
    EXPECT_EQ(Item(900), nullptr) << "no item is made";
    EXPECT_TRUE(told.empty());
    EXPECT_TRUE(updates.empty());
    // The report prints the destination handle in decimal: 4294967295 is the 0xFFFFFFFF passed
    // above.
    EXPECT_NE(reports.Text().find("CONTAINER_TYPE_BAG_FIRST <= pEvent->byDestPlace dest parent item instance is null "
                                  "!!!. dest item handle is 4294967295"),
              std::string::npos)
        << reports.Text();

    CQelSLEventGenerator::GuildWarehouseItemMove(900, 0xFFFFFFFF, 12, 0, 1, 2);
    EXPECT_EQ(guild->GetItem(0, 0)->hHandle, 0xFFFFFFFFu) << "the bag that is there takes it";
    ASSERT_NE(Item(900), nullptr);
    EXPECT_EQ(Item(100)->GetChildSerial(2), 900u);
    // Both ways the avatar's items change, and its update follows each move once.
    CQelSLEventGenerator::GuildWarehouseItemMove(900, 0xFFFFFFFF, 1, 2, 12, 3);
    EXPECT_EQ(guild->GetItem(0, 3)->hHandle, 900u);
    // Counts type 4 alone, as updates takes in every type that is raised. The refused move added
    // none, so the two belong to the moves out and back.
    EXPECT_EQ(std::count(updates.begin(), updates.end(), 4u), 2);
    EXPECT_EQ(told.size(), 2u);
}

// A stack joins another or splits into an empty place: each side takes its
// new count where it lives. Bag 1 (place 1) holds the potion 200 at 3 and is
// empty at 4; the guild's page 1 holds the potion 900 at 4 and 901 at 5.
TEST_F(GuildWarehouseTest, StacksJoinOrSplitWhereverEachSideLives)
{
    const std::uint32_t none = 0xFFFFFFFF;
    enum Where { Guild, Bag };
    // srcCount and destCount are what each side holds after the move, not the amount moved. A
    // split of the 7 potions of 900 gives 3 and 4; joining all of them to the 2 of 901 gives 0 and
    // 9.
    const struct {
        const char* what;
        std::uint32_t src, dest;
        std::uint8_t srcPlace, srcPos, destPlace, destPos, srcCount, destCount;
        const char* report;           // a line the move writes, or none
        Where countAt;                // where the destination's new count is read
        std::uint32_t countOf;        // the handle (bag) or page*100+pos (guild) read
        int expected;                 // its count after; -1 for "no such item"
    } cases[] = {
        {"a split inside the warehouse", 900, 950, 13, 4, 13, 6, 3, 4, nullptr, Guild, 106, 4},
        {"a whole stack joins another guild stack", 900, 901, 13, 4, 13, 5, 0, 9, nullptr, Guild, 105, 9},
        {"part of a guild stack joins a bag's stack", 900, 200, 13, 4, 1, 3, 2, 15, nullptr, Bag, 200, 15},
        {"a guild stack splits into a bag's empty slot", 900, 960, 13, 4, 1, 4, 5, 2, nullptr, Bag, 960, 2},
        {"a bag's stack splits into an empty guild slot", 200, 970, 1, 3, 13, 7, 6, 4, nullptr, Guild, 107, 4},
        {"a bag's whole stack joins a guild stack", 200, 900, 1, 3, 13, 4, 0, 17, nullptr, Bag, 200, -1},
        {"into a bag that is not there", 900, 980, 13, 4, 3, 0, 5, 2, "Not exist bag of index : 2", Guild, 104, 7},
        {"onto equipment without its object", 900, 990, 13, 4, 6, 2, 5, 2,
         "CONTAINER_TYPE_GUILD_FIRST <= pEvent->bySrcPlace, Not exist sob item of handle : 990", Guild, 104, 7},
        {"from a bag item that is not there", 444, 900, 1, 6, 13, 4, 1, 8,
         "CONTAINER_TYPE_GUILD_FIRST <= pEvent->byDestPlace, Not exist sob item of handle : 444", Guild, 104, 7},
    };
    // Each case builds the avatar and the page anew, so all the counts in the table start from the
    // same stacks: 10 in the bag, 7 and 2 in the warehouse.
    for (const auto& c : cases) {
        Listed(100, kBag8, CONTAINER_TYPE_BAGSLOT, 0);
        Listed(200, kPotion, 1, 3, 10);
        MakeAvatar();
        CQelGuildWarehouse* guild = avatar->GetGuildWarehouse();
        sITEM_PROFILE page[] = {Profile(900, kPotion, 13, 4, 7), Profile(901, kPotion, 13, 5, 2)};
        // Marks the options of 900, so that the split has something to carry over to its copy.
        page[0].abyOptionSet[0] = 0x21;
        CQelSLEventGenerator::GuildWarehouseItemInfo(13, 2, page);
        std::vector<SQelEventGuildWarehouseNotify> told;
        int avatarUpdates = 0;
        // Starts listening only after the page is filled, so that just the events of the stack
        // move are counted.
        sltest::Recorder notes({&g_EventGuildWarehouseNotify, &g_EventSobInfoUpdate});
        notes.onMessage = [&](RWS::CMsg& msg) {
            if (msg.Id == g_EventGuildWarehouseNotify)
                told.push_back(*static_cast<SQelEventGuildWarehouseNotify*>(msg.pData));
            else if (static_cast<const std::uint32_t*>(msg.pData)[1] == 4)
                ++avatarUpdates;
        };
        sltest::ReportCapture reports;
        CQelSLEventGenerator::GuildWarehouseItemStackMove(c.src, c.dest, c.srcPlace, c.srcPos, c.destPlace, c.destPos,
                                                          c.srcCount, c.destCount);
        // -1 stays when there is no item, which keeps a stack that is gone apart from one that is
        // left with a count of 0.
        int count = -1;
        if (c.countAt == Guild) {
            // Takes the place apart again: 106 is page 1, slot 6.
            const sGuildWarehouseSlot* slot =
                guild->GetItem(static_cast<std::uint8_t>(c.countOf / 100), static_cast<std::uint8_t>(c.countOf % 100));
            // The handle has to be checked before the count is taken, since an empty slot has a
            // record too.
            if (slot && slot->hHandle != none)
                count = slot->byStackcount;
        } else if (CQelSobItem* item = Item(c.countOf)) {
            count = item->GetItemAttr()->m_byStackCount;
        }
        EXPECT_EQ(count, c.expected) << c.what;
        // A case with a report is a refused move. Both sides must then keep their counts, 7 and
        // 10, because a change on one side alone would make or lose potions.
        if (c.report) {
            EXPECT_NE(reports.Text().find(c.report), std::string::npos) << c.what << ": " << reports.Text();
            EXPECT_TRUE(told.empty()) << c.what << ": nothing changes";
            EXPECT_EQ(guild->GetItem(1, 4)->byStackcount, 7) << c.what;
            EXPECT_EQ(Item(200)->GetItemAttr()->m_byStackCount, 10) << c.what;
        } else {
            EXPECT_FALSE(told.empty()) << c.what;
            // Places below 12 belong to the avatar, those from 12 on to the warehouse. A split
            // from 13 to 13 must therefore raise no update of the avatar, while one from 13 to 1
            // must.
            const bool avatarSide = c.srcPlace < 12 || c.destPlace < 12;
            EXPECT_EQ(avatarUpdates > 0, avatarSide) << c.what;
        }
        // The extra checks are chosen by the text of the case, so a label changed in the table has
        // to be changed here too, or its checks no longer run.
        if (std::string(c.what) == "a split inside the warehouse") {
            const sGuildWarehouseSlot* made = guild->GetItem(1, 6);
            EXPECT_EQ(made->hHandle, 950u);
            EXPECT_EQ(made->sOptionSet.aOptionTblidx[0], guild->GetItem(1, 4)->sOptionSet.aOptionTblidx[0])
                << "the options go with the copy";
            EXPECT_EQ(guild->GetItem(1, 4)->byStackcount, 3);
            ASSERT_EQ(told.size(), 2u);
            // Each note names a slot: uiParam is the page and uiParam2 the slot, so the pair reads
            // slot 4, then slot 6.
            EXPECT_EQ(told[0].uiParam, 1u) << "the source first";
            EXPECT_EQ(told[0].uiParam2, 4u);
            EXPECT_EQ(told[1].uiParam2, 6u);
        }
        if (std::string(c.what) == "a guild stack splits into a bag's empty slot") {
            // The new object must also be entered in the bag, not just exist with the right count.
            EXPECT_EQ(Item(100)->GetChildSerial(4), 960u);
        }
        if (std::string(c.what) == "a bag's stack splits into an empty guild slot") {
            // The source side of the split: of the 10 in the bag, 4 went to the warehouse and 6
            // stay.
            EXPECT_EQ(Item(200)->GetItemAttr()->m_byStackCount, 6);
        }
        CQelSLEventGenerator::SobDelete(kAvatar);
        // Empties the item list, so the next round does not add its bag and potion to those of
        // this one.
        Info().wItemCount = 0;
    }
}

// Filling a guild slot from an item object that is missing, or that has no
// item table record, says which and leaves the slot as it was.
TEST_F(GuildWarehouseTest, AnItemWithoutObjectOrTableRecordFillsNoSlot)
{
    Listed(100, kBag8, CONTAINER_TYPE_BAGSLOT, 0);
    // Lists an item whose number has no record in the item table.
    Listed(300, 99999, 1, 4);
    MakeAvatar();
    CQelGuildWarehouse* guild = avatar->GetGuildWarehouse();
    const struct {
        const char* what;
        std::uint32_t handle;
        std::uint8_t srcPos;
        const char* report;
    } cases[] = {{"no object", 444, 6, "Not exist sob item of handle : 444"},
                 {"no table record", 300, 4, "Not exist item table : 300"}};
    for (const auto& c : cases) {
        // GTEST_SKIP leaves the whole test, not only this round, so this case has to stay the last
        // in the table.
        if (std::string(c.what) == "no table record" && !Item(300))
            GTEST_SKIP() << "the inventory makes no object without a table record";
        sltest::ReportCapture reports;
        CQelSLEventGenerator::GuildWarehouseItemMove(c.handle, 0xFFFFFFFF, 1, c.srcPos, 13, 9);
        EXPECT_NE(reports.Text().find(c.report), std::string::npos) << c.what << ": " << reports.Text();
        EXPECT_EQ(guild->GetItem(1, 9)->hHandle, 0xFFFFFFFFu) << c.what;
    }
}

// The first free slot runs through the pages in order; a full warehouse has none.
TEST_F(GuildWarehouseTest, TheFirstFreeSlotRunsPageByPage)
{
    MakeAvatar();
    CQelGuildWarehouse* guild = avatar->GetGuildWarehouse();
    // Starts from values that are not the expected answer, so a call that wrote nothing would be
    // noticed.
    unsigned char page = 7, slot = 7;
    Logic_GetFirstEmptySlot_of_GuildWarehouse(page, slot);
    EXPECT_EQ(page, 0);
    EXPECT_EQ(slot, 0);
    sGuildWarehouseSlot held;
    held.hHandle = 1;
    // Fills page 0 whole and then slot 0 of page 1, so the search has to cross into the next page
    // and pass a held slot there to reach page 1, slot 1.
    for (unsigned char i = 0; i < CQelGuildWarehouse::kSlots; ++i)
        guild->SetGuildWarehouseItem(1000u + i, 0, i, held);
    guild->SetGuildWarehouseItem(2000, 1, 0, held);
    Logic_GetFirstEmptySlot_of_GuildWarehouse(page, slot);
    EXPECT_EQ(page, 1);
    EXPECT_EQ(slot, 1);
    // Starts again at page 1, slot 0, where 3100 takes the place of 2000. The page times 100 keeps
    // the handles of different pages apart.
    for (unsigned char p = 1; p < CQelGuildWarehouse::kPages; ++p)
        for (unsigned char i = 0; i < CQelGuildWarehouse::kSlots; ++i)
            guild->SetGuildWarehouseItem(3000u + p * 100u + i, p, i, held);
    Logic_GetFirstEmptySlot_of_GuildWarehouse(page, slot);
    // 255 in both outputs means that no slot is free, so a caller has to test for it before using
    // them as a place.
    EXPECT_EQ(page, 255);
    EXPECT_EQ(slot, 255);
}

// Without an avatar there is no warehouse to search: what the caller held stays.
TEST_F(GuildWarehouseTest, WithoutAnAvatarTheFreeSlotOutputsStay)
{
    // 1 and 9 match neither the first slot, 0 and 0, nor the answer for a full warehouse, 255 and
    // 255, so finding them again shows that nothing was written. A caller therefore has to set
    // both before the call.
    unsigned char page = 1, slot = 9;
    Logic_GetFirstEmptySlot_of_GuildWarehouse(page, slot);
    EXPECT_EQ(page, 1);
    EXPECT_EQ(slot, 9);
}

} // namespace
