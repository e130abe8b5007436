// The avatar's inventory: filled from the world-entry item list, changed by
// the item messages, its shared cool times, and items that outlive their bag.
#include "tests/VyrClient/Lib/QelSimulation/InventoryTestSupport.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemOptionSet.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobQuestItem.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobQuestItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelInventory.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelQuestInventory.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Delete.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "shared/tables/QuestItemTable.h"
#include "shared/tables/TableContainer.h"
#include "tests/support/TableFiles.h"
#include "tests/support/TempFolder.h"

#include <algorithm>
#include <vector>

namespace {

using invtest::kAvatar;
using sltest::Recorder;
using sltest::ReportCapture;
using namespace invtest;

// Shared base of the item tests. A test first queues its world-entry items with Listed, and
// MakeAvatar then turns that list into objects, so anything listed must come before it.
class InventoryTest : public InventoryFixture
{
protected:
    // Bags 100 (8 slots) and 101 (16) on the bag bar, a potion stack in bag 1
    // slot 3, the staff equipped, a sword in bag 1 slot 2.
    void MakeStandardAvatar()
    {
        // The third argument is the place and the fourth the position in it. Place 1 means the bag
        // at bag bar position 0 and place 2 the bag at position 1, so the potion and the sword
        // below lie in bag 100.
        Listed(100, kBag8, CONTAINER_TYPE_BAGSLOT, 0);
        Listed(101, kBag16, CONTAINER_TYPE_BAGSLOT, 1);
        Listed(200, kPotion, 1, 3, 10);
        Listed(201, kSword, 1, 2);
        Listed(300, kStaff, CONTAINER_TYPE_EQUIP, 0);
        MakeAvatar();
    }
};

// A quest item of the world entry keeps its record; one whose id no record has says so and still takes its slot
// and count, so the slot is found by its id.
TEST_F(InventoryTest, AQuestItemWithoutItsRecordSaysSo)
{
    TempFolder tmp{"vyr_quest_item_", TempFolder::Stay};
    // Joining an empty name leaves a trailing separator, so table file names can be appended to
    // the string directly.
    const std::string at = (tmp.Path() / "").string();
    // Only id 77 gets a record; 78 is left out on purpose and gives the case without one.
    ASSERT_TRUE(testtables::WriteTable("CQuestItemTable", at + "table_quest_item_data",
                                       {{"Item_Tblidx", "Icon_Name"}, {{"77", "carta.png"}}}));
    CTableContainer tables;
    ASSERT_TRUE(testtables::LoadTables(tables, {{CTableContainer::TABLE_QUEST_ITEM, "table_quest_item_data"}}, at));
    // Declared after the container, so it is destroyed before the tables it refers to.
    const sltest::TablesInUse inUse(tables);
    Info().byQuestInventoryCount = 2;
    // Each six-byte entry holds a four-byte id with the low byte first, then the count and the
    // slot: {77, 0, 0, 0, 3, 5} is three of item 77 in slot 5.
    const std::uint8_t quest[2][6] = {{77, 0, 0, 0, 3, 5}, {78, 0, 0, 0, 4, 6}};
    std::memcpy(Info().abyQuestInventory, quest, sizeof quest);
    // The capture must start before MakeAvatar, because the invalid id is reported while the
    // world-entry list is being read.
    ReportCapture reports;
    MakeAvatar();

    struct Case {
        std::uint8_t slot;
        std::uint32_t tblidx;
        bool hasRecord;
        std::uint8_t count;
    };
    for (const Case& c : {Case{5, 77, true, 3}, Case{6, 78, false, 4}}) {
        CQelSobQuestItem* item = avatar->GetQuestInventory()->GetQuestItemFromIdx(c.slot);
        ASSERT_NE(item, nullptr) << c.tblidx;
        const auto* attr = static_cast<CQelSobQuestItemAttr*>(item->GetSobAttr());
        EXPECT_EQ(attr->m_uiTblidx, c.tblidx);
        EXPECT_EQ(attr->GetQuestItemTbl() != nullptr, c.hasRecord) << c.tblidx;
        EXPECT_EQ(attr->m_byCount, c.count) << c.tblidx;
    }
    EXPECT_NE(reports.Text().find("CQelSobQuestItemAttr::HandleEvents is table id invalid(78)"), std::string::npos)
        << reports.Text();
    // The negative check looks for a shorter piece of the text, so a report about 77 would be
    // caught whichever handler name stood before it.
    EXPECT_EQ(reports.Text().find("table id invalid(77)"), std::string::npos) << reports.Text();
}

// Mixes entries that fit with entries that name a position or container that does not exist. The
// bad ones must be reported or skipped without disturbing the good ones.
TEST_F(InventoryTest, TheWorldEntryListFillsTheSlotsAndSkipsWhatHasNoPlace)
{
    Listed(100, kBag8, CONTAINER_TYPE_BAGSLOT, 0);
    Listed(200, kPotion, 1, 3, 10);
    Listed(300, kStaff, CONTAINER_TYPE_EQUIP, 0);
    Listed(400, kPotion, CONTAINER_TYPE_BAGSLOT, 5); // bag bar has 5 slots
    Listed(401, kSword, CONTAINER_TYPE_EQUIP, 17);   // equipment has 17
    Listed(402, kPotion, 4, 0);                      // bag 4 is not there
    Listed(403, kPotion, 30, 0);                     // no such container
    Listed(404, kPotion, 1, 200);                    // beyond the bag's 8 slots
    Info().byQuestInventoryCount = 2;
    // The second entry asks for slot 32, one past the last quest slot, and must leave no object
    // behind.
    const std::uint8_t quest[2][6] = {{77, 0, 0, 0, 3, 5}, {78, 0, 0, 0, 1, 32}};
    std::memcpy(Info().abyQuestInventory, quest, sizeof quest);
    Recorder updates({&g_EventSobInfoUpdate, &g_EventSobCheckItemInOut});
    std::vector<std::uint32_t> types;
    // The recorder listens to two messages, so the id has to be checked before the payload is cast
    // to the type of one of them.
    updates.onMessage = [&](RWS::CMsg& msg) {
        if (msg.Id == g_EventSobInfoUpdate)
            types.push_back(static_cast<SQelEventSobInfoUpdate*>(msg.pData)->uiUpdateType);
    };
    ReportCapture reports;
    MakeAvatar();

    EXPECT_EQ(inventory->GetBagItem(0), 100u);
    EXPECT_EQ(inventory->GetEquipItem(0), 300u);
    // A position beyond the bag bar or the equipment reads as 0xFFFFFFFF, the same value an empty
    // slot gives.
    EXPECT_EQ(inventory->GetBagItem(5), 0xFFFFFFFFu);
    EXPECT_EQ(inventory->GetEquipItem(17), 0xFFFFFFFFu);
    CQelSobItem* bag = Item(100);
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->GetChildCount(), 8);
    EXPECT_EQ(bag->GetChildSerial(3), 200u);
    EXPECT_EQ(Item(200)->GetParentItem(), bag);
    EXPECT_EQ(Item(200)->GetItemPlace(), CQelSobItem::PLACE_BAG);
    EXPECT_EQ(Item(200)->GetItemAttr()->m_byStackCount, 10);
    EXPECT_EQ(Item(200)->GetOwnerID(), kAvatar);
    EXPECT_EQ(Item(300)->GetItemPlace(), CQelSobItem::PLACE_EQUIP);
    // 404 is not in this list: its bag exists and only its slot does not, so the object is still
    // created.
    for (std::uint32_t skipped : {400u, 401u, 402u, 403u})
        EXPECT_EQ(Item(skipped), nullptr) << skipped;
    // A content beyond its bag's room names the bag but takes no slot.
    ASSERT_NE(Item(404), nullptr);
    EXPECT_EQ(Item(404)->GetParentItem(), bag);
    EXPECT_NE(reports.Text().find("CONTAINER_TYPE_BAGSLOT Bag Slot idx is invalid : 5"), std::string::npos);
    EXPECT_NE(reports.Text().find("CONTAINER_TYPE_EQUIP Slot idx is invalid : 17"), std::string::npos);
    EXPECT_NE(reports.Text().find("item hijo sin ranura en su contenedor, place 1 slot 200"), std::string::npos);
    EXPECT_EQ(updates.Count(g_EventSobCheckItemInOut), 1);
    EXPECT_NE(std::find(types.begin(), types.end(), 0x10000u), types.end());

    CQelSobQuestItem* questItem = avatar->GetQuestInventory()->GetQuestItemFromIdx(5);
    ASSERT_NE(questItem, nullptr);
    // Quest entries carry no serial, so one is assigned on creation. Only the lower bound is
    // checked, which keeps the test independent of how many were numbered before.
    EXPECT_GE(questItem->GetSerialID(), 0x9000001u);
    EXPECT_EQ(questItem->GetOwnerID(), kAvatar);
    EXPECT_EQ(static_cast<CQelSobQuestItemAttr*>(questItem->GetSobAttr())->m_byCount, 3);
    EXPECT_EQ(avatar->GetQuestInventory()->GetQuestItemFromIdx(32), nullptr);
    // Of the two quest entries only the one in slot 5 became an object of class 8.
    EXPECT_EQ(CQelSobManager::GetInstance()->GetSobObjectCount(8), 1);
}

// The moves build on each other: each block starts from the places the previous one left, so
// reordering them changes what the place numbers mean.
TEST_F(InventoryTest, MovesFollowTheTableOfSourcesAndDestinations)
{
    MakeStandardAvatar();
    // Registered after the avatar is made, so the list holds only equipment changes that the moves
    // below send.
    Recorder models({&g_EventSobEquipChange});
    std::vector<SQelEventSobEquipChange> changes;
    // The payload is copied, since the pointer belongs to the sender and is not relied on after
    // the callback returns.
    models.onMessage = [&](RWS::CMsg& msg) { changes.push_back(*static_cast<SQelEventSobEquipChange*>(msg.pData)); };

    // Two bags swap on the bag bar.
    CQelSLEventGenerator::SobAvatarItemMove(kAvatar, 100, 0, 0, 101, 0, 1);
    // From here on place 1 means bag 101 and place 2 means bag 100, because a place follows the
    // bag bar position and not the bag's serial.
    EXPECT_EQ(inventory->GetBagItem(0), 101u);
    EXPECT_EQ(inventory->GetBagItem(1), 100u);
    EXPECT_EQ(Item(100)->GetItemSlotIdx(), 1u);
    EXPECT_EQ(Item(101)->GetItemSlotIdx(), 0u);
    // The potion was not moved itself; its bag's position is read through the bag and therefore
    // changes with the swap.
    EXPECT_EQ(Item(200)->GetParentItemSlotIdx(), 1u);

    // The sword in bag 2 (now bag 100) replaces the staff: the staff lies where the sword was.
    EXPECT_EQ(Logic_GetIdleAnimationID(avatar), 52u);
    // The sword is still in slot 2 of bag 100, but that bag now sits at position 1, so the message
    // has to call it place 2.
    CQelSLEventGenerator::SobAvatarItemMove(kAvatar, 201, 2, 2, 300, CONTAINER_TYPE_EQUIP, 0);
    EXPECT_EQ(inventory->GetEquipItem(0), 201u);
    EXPECT_EQ(Item(100)->GetChildSerial(2), 300u);
    EXPECT_EQ(Item(300)->GetParentItem(), Item(100));
    EXPECT_EQ(Item(300)->GetItemPlace(), CQelSobItem::PLACE_BAG);
    EXPECT_EQ(Item(201)->GetParentItem(), nullptr);
    EXPECT_EQ(Item(201)->GetItemPlace(), CQelSobItem::PLACE_EQUIP);
    EXPECT_EQ(Logic_GetLastGUISound(), "System\\SYSTEM_ITEM_EQUIP.wav");
    // Two items changed places, yet one equipment change is sent, and it names the item now worn.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].uiTblidx, kSword);
    // The idle animation follows the weapon in hand: 52 with the staff before the move, 2 with the
    // sword after it.
    EXPECT_EQ(Logic_GetIdleAnimationID(avatar), 2u);

    // Taking the sword off into an empty slot of bag 1 (101).
    CQelSLEventGenerator::SobAvatarItemMove(kAvatar, 201, CONTAINER_TYPE_EQUIP, 0, 0xFFFFFFFF, 1, 15);
    // The destination serial 0xFFFFFFFF says the target slot is empty, so this is a plain move and
    // nothing comes back to the equipment. Slot 15 is the last of bag 101's sixteen.
    EXPECT_EQ(inventory->GetEquipItem(0), 0xFFFFFFFFu);
    EXPECT_EQ(Item(101)->GetChildSerial(15), 201u);
    EXPECT_EQ(Item(201)->GetParentItem(), Item(101));
    EXPECT_EQ(Logic_GetLastGUISound(), "System\\SYSTEM_ITEM_TAKEOFF.wav");
    ASSERT_EQ(changes.size(), 2u);
    // Bare hands are announced too, with 0xFFFFFFFF in place of a table id.
    EXPECT_EQ(changes[1].uiTblidx, 0xFFFFFFFFu);

    // A bag cannot go onto the equipment, nor equipment onto the bag bar.
    ReportCapture reports;
    // The refusal has to leave both ends as they were: the bag keeps its position and equipment
    // slot 3 stays empty.
    CQelSLEventGenerator::SobAvatarItemMove(kAvatar, 100, 0, 1, 0xFFFFFFFF, CONTAINER_TYPE_EQUIP, 3);
    EXPECT_EQ(inventory->GetBagItem(1), 100u);
    EXPECT_EQ(inventory->GetEquipItem(3), 0xFFFFFFFFu);
    EXPECT_NE(reports.Text().find("source item type is CONTAINER_TYPE_BAGSLOT"), std::string::npos);

    // A slot from the server beyond the bag bar, the equipment or the bag changes nothing on either side.
    struct Move {
        std::uint8_t srcType, srcPos, destType, destPos;
    };
    // In order: bag bar position 9 as destination, bag bar position 7 as source, equipment slot 17
    // of 17, and slot 16 of a sixteen-slot bag. Each index is past the last valid one, including
    // the two that miss by exactly one.
    for (const Move& m : {Move{0, 1, 0, 9}, Move{0, 7, 0, 0}, Move{2, 2, 6, 17}, Move{2, 2, 1, 16}}) {
        CQelSLEventGenerator::SobAvatarItemMove(kAvatar, m.srcType == 0 ? 100 : 300, m.srcType, m.srcPos, 101,
                                                m.destType, m.destPos);
        // Checked after each move, so a half-done one, with the source cleared but the destination
        // not filled, shows at the case that caused it.
        EXPECT_EQ(inventory->GetBagItem(0), 101u);
        EXPECT_EQ(inventory->GetBagItem(1), 100u);
        EXPECT_EQ(Item(100)->GetChildSerial(2), 300u);
        EXPECT_EQ(Item(300)->GetItemPlace(), CQelSobItem::PLACE_BAG);
    }
    EXPECT_NE(reports.Text().find("slot out of range"), std::string::npos);
}

// The last argument is the count the destination has afterwards, not the number moved: 3 for the
// new stack, then 10 when the remaining 7 join those 3.
TEST_F(InventoryTest, SplittingMakesANewStackAndMergingTheLastDeletesTheSource)
{
    MakeStandardAvatar();
    // Three of the ten potions go to the empty slot 5 as item 210.
    CQelSLEventGenerator::SobAvatarItemStackMove(kAvatar, 200, 1, 3, 7, 210, 1, 5, 3);
    ASSERT_NE(Item(210), nullptr);
    // The message gives a serial and a durability but no table id, so the new stack's kind comes
    // from the source.
    EXPECT_EQ(Item(210)->GetItemAttr()->GetTblIdx(), kPotion);
    EXPECT_EQ(Item(210)->GetItemAttr()->m_byStackCount, 3);
    // The 7 passed in the message is the durability; that 10 - 3 also leaves seven potions in the
    // source is a coincidence.
    EXPECT_EQ(Item(210)->GetItemAttr()->m_byDurability, 7);
    EXPECT_EQ(Item(210)->GetParentItem(), Item(100));
    EXPECT_EQ(Item(100)->GetChildSerial(5), 210u);
    EXPECT_EQ(Item(200)->GetItemAttr()->m_byStackCount, 7);

    // The seven left join the three: the source is gone, its slot empty.
    CQelSLEventGenerator::SobAvatarItemStackMove(kAvatar, 200, 1, 3, 0, 210, 1, 5, 10);
    EXPECT_EQ(Item(200), nullptr);
    // The slot has to be cleared together with the object, or the bag would go on naming a serial
    // that no longer exists.
    EXPECT_EQ(Item(100)->GetChildSerial(3), 0xFFFFFFFFu);
    EXPECT_EQ(Item(210)->GetItemAttr()->m_byStackCount, 10);
}

TEST_F(InventoryTest, UsingAnItemCoolsItsGroupUntilTheTimePasses)
{
    MakeStandardAvatar();
    // An empty mask selects no group and gives null, so callers must check the result.
    EXPECT_EQ(inventory->GetFirstItemCooltimeInfo(0), nullptr);
    CQelSLEventGenerator::SobItemUseAction(kAvatar, 500, 0, nullptr);
    SItemCoolTimeInfo* group = inventory->GetFirstItemCooltimeInfo(0x4);
    ASSERT_NE(group, nullptr);
    // The message carries neither a group nor a time; both are looked up for 500, giving bit 0x4
    // and 30 seconds.
    EXPECT_EQ(group->uiCoolTimeBit, 0x4u);
    EXPECT_EQ(group->fCoolTime, 30.0f);
    // The first entry of a mask is its lowest bit, cooling or not.
    EXPECT_EQ(inventory->GetFirstItemCooltimeInfo(0x6)->uiCoolTimeBit, 0x2u);
    // The avatar's own update drives the clock. After 20 of 30 seconds the entry still cools; the
    // next 10 reach the limit and reset both times to 0. The same pointer is read throughout, so
    // the entry is reset in place.
    avatar->Update(20.0f);
    EXPECT_EQ(group->fCurrentTime, 20.0f);
    avatar->Update(10.0f);
    EXPECT_EQ(group->fCoolTime, 0.0f);
    EXPECT_EQ(group->fCurrentTime, 0.0f);
}

TEST_F(InventoryTest, DeletingABagDeletesWhatItHoldsAndAWarnsWhenItWasNotEmpty)
{
    MakeStandardAvatar();
    ReportCapture reports;
    // Bag 100 still holds the potion and the sword. The handler reports that and deletes all three
    // anyway, rather than refusing.
    CQelSLEventGenerator::SobItemDelete(kAvatar, 100, CONTAINER_TYPE_BAGSLOT, 0);
    EXPECT_NE(reports.Text().find("CQelInventory::DeleteEventHandler, Bag Must be Empty!!"), std::string::npos);
    EXPECT_EQ(inventory->GetBagItem(0), 0xFFFFFFFFu);
    for (std::uint32_t gone : {100u, 200u, 201u})
        EXPECT_EQ(Item(gone), nullptr) << gone;
    EXPECT_NE(Item(101), nullptr);

    // An item deleted from its bag frees the bag's slot.
    Add(220, kPotion, 2, 4);
    // Place 2 still means bag 101 although bag 100 is gone: deleting a bag does not shift the
    // others along the bag bar.
    ASSERT_EQ(Item(101)->GetChildSerial(4), 220u);
    CQelSLEventGenerator::SobItemDelete(kAvatar, 220, 2, 4);
    EXPECT_EQ(Item(101)->GetChildSerial(4), 0xFFFFFFFFu);
}

// The bag used to be kept as a pointer from the item's creation.
TEST_F(InventoryTest, AnItemWhoseBagGoesFirstFindsNoBag)
{
    MakeStandardAvatar();
    // A content beyond the bag's room: the bag does not know it, so deleting
    // the bag leaves the item.
    Add(230, kPotion, 1, 40);
    // Slot 40 does not exist in an eight-slot bag, so the link runs one way: the item names the
    // bag, but the bag has no slot that names the item.
    ASSERT_EQ(Item(230)->GetParentItem(), Item(100));
    // This deletes the bag as a plain object, not through the item message used in the test above.
    CQelSLEventGenerator::SobDelete(100);
    ASSERT_NE(Item(230), nullptr);
    EXPECT_EQ(Item(230)->GetParentItem(), nullptr);
    // 0 is also the position of a real first bag, so it means something only when GetParentItem
    // gives a bag.
    EXPECT_EQ(Item(230)->GetParentItemSlotIdx(), 0u);
    CQelSLEventGenerator::SobDelete(230);
    EXPECT_EQ(Item(230), nullptr);

    // At the end of the session every object goes, bags before their contents.
    CQelSobManager::GetInstance()->RemoveAllObject();
    // The count includes the avatar, so the fixture's avatar and inventory must not be used after
    // this point.
    EXPECT_EQ(CQelSobManager::GetInstance()->GetObjectCount(), 0);
}

TEST_F(InventoryTest, ItemValueMessagesReachTheItemsTheyName)
{
    MakeStandardAvatar();
    Add(240, kStaff, 2, 0);
    Add(241, kPotion, 2, 1, 5); // an upgrade stone
    std::uint8_t durabilities[QEL_EQUIP_SLOT_COUNT];
    // Only position 0 is worn here, so the first byte is the one that matters; the rest is filler.
    std::memset(durabilities, 255, sizeof durabilities);
    durabilities[0] = 3;
    CQelSLEventGenerator::SobEquipItemDurDown(durabilities);
    EXPECT_EQ(Item(300)->GetItemAttr()->m_byDurability, 3);
    // Item 240 lies in a bag and is not worn: this message finds its item by serial, wherever it
    // is.
    CQelSLEventGenerator::SobEquipItemDurUpdate(240, 4);
    EXPECT_EQ(Item(240)->GetItemAttr()->m_byDurability, 4);

    // The new grade comes first, then place and position of the item, then place, position and
    // remaining count of the stone, here 4 of 5. Place 255 says that no core stone was used.
    CQelSLEventGenerator::SobItemUpgrade(6, 2, 0, 2, 1, 4, 255, 0, 0, false);
    EXPECT_EQ(Item(240)->GetItemAttr()->m_byGrade, 6);
    EXPECT_EQ(Item(241)->GetItemAttr()->m_byStackCount, 4);
    // A remaining stone count of 0 deletes the stone, and the final true deletes the upgraded item
    // as well, whatever grade was sent with it.
    CQelSLEventGenerator::SobItemUpgrade(7, 2, 0, 2, 1, 0, 255, 0, 0, true);
    EXPECT_EQ(Item(241), nullptr);
    EXPECT_EQ(Item(240), nullptr);

    // These messages name their item by place and slot instead of serial; place 1 slot 3 is the
    // potion stack 200.
    CQelSLEventGenerator::SobItemChangeBattleAttribute(3, 1, 3);
    EXPECT_EQ(Item(200)->GetItemAttr()->m_byBattleAttribute, 3);
    sITEM_OPTION_SET options{};
    options.aOptionTblidx[0] = 42;
    CQelSLEventGenerator::SobItemChangeOptionSet(&options, 1, 3, 255, 0, 0);
    EXPECT_EQ(Item(200)->GetItemAttr()->m_sOptionSet.aOptionTblidx[0], 42u);
    CQelSLEventGenerator::SobItemRestrictUpdate(1, 3, 100);
    EXPECT_EQ(Item(200)->GetItemAttr()->m_byRestrictState, 100);

    // A count of grades beyond the equipment reads only the equipment's.
    std::uint8_t grades[200];
    std::memset(grades, 255, sizeof grades);
    grades[0] = 9;
    // The array really has 200 entries, so the count itself is honest; the handler still has to
    // stop at the number of equipment slots.
    CQelSLEventGenerator::SobEquipItemUpgradeAll(200, grades);
    EXPECT_EQ(Item(300)->GetItemAttr()->m_byGrade, 9);

    ReportCapture reports;
    // All three places are wrong at once, 7 for the item, 0 for the stone and 9 for the core
    // stone. Each must get its own report, so one bad place does not hide the others.
    CQelSLEventGenerator::SobItemUpgrade(1, 7, 0, 0, 0, 0, 9, 0, 0, false);
    EXPECT_NE(reports.Text().find("Upgrade stone place is Wrong"), std::string::npos);
    EXPECT_NE(reports.Text().find("Upgrade core stone place is Wrong"), std::string::npos);
    EXPECT_NE(reports.Text().find("Upgrade item place is Wrong"), std::string::npos);
}

TEST_F(InventoryTest, TheQuestInventoryTakesAddsMovesAndDeletes)
{
    MakeStandardAvatar();
    CQelQuestInventory* quests = avatar->GetQuestInventory();
    CQelSLEventGenerator::SobQuestItemAdd(kAvatar, 77, 2, 4);
    CQelSLEventGenerator::SobQuestItemAdd(kAvatar, 78, 250, 1); // no slot 250
    ASSERT_NE(quests->GetQuestItemFromIdx(2), nullptr);
    // The serial is kept to follow the one object through the move and to look it up once its slot
    // is empty.
    const std::uint32_t serial = quests->GetQuestItemSerial(2);
    CQelSLEventGenerator::SobQuestItemUpdate(kAvatar, 2, 9);
    EXPECT_EQ(static_cast<CQelSobQuestItemAttr*>(quests->GetQuestItemFromIdx(2)->GetSobAttr())->m_byCount, 9);
    // Slot 31 is the last one. The id 0xFFFFFFFF for the destination says that nothing lies there.
    CQelSLEventGenerator::SobAvatarQuestItemMove(kAvatar, 2, 77, 31, 0xFFFFFFFF);
    EXPECT_EQ(quests->GetQuestItemSerial(31), serial);
    EXPECT_EQ(quests->GetQuestItemFromIdx(2), nullptr);
    CQelSLEventGenerator::SobQuestItemDelete(kAvatar, 31);
    EXPECT_EQ(quests->GetQuestItemSerial(31), 0xFFFFFFFFu);
    // Clearing the slot is not enough: the object has to leave the manager as well.
    EXPECT_EQ(CQelSobManager::GetInstance()->GetSobObject(serial), nullptr);
    // Zero also shows that the refused add for slot 250 left no object behind.
    EXPECT_EQ(CQelSobManager::GetInstance()->GetSobObjectCount(8), 0);
}

TEST_F(InventoryTest, TheAvatarsEndTakesItsEquipmentAndBagsAndUnlinksItsMessages)
{
    MakeStandardAvatar();
    EXPECT_EQ(avatar->GetCharID(), std::uint32_t{Info().sCharPf.charId});
    Recorder updates({&g_EventSobInfoUpdate});
    Add(250, kPotion, 1, 6);
    // One added item gives one update, the baseline for the check after the avatar is gone.
    EXPECT_EQ(updates.Count(g_EventSobInfoUpdate), 1);

    // This ends the objects behind the fixture's avatar and inventory pointers, so the rest of the
    // test uses neither.
    CQelSLEventGenerator::SobDelete(kAvatar);
    for (std::uint32_t gone : {100u, 101u, 200u, 201u, 250u, 300u})
        EXPECT_EQ(Item(gone), nullptr) << gone;
    // Nothing listens for the avatar any more.
    CQelSLEventGenerator::SobWarehouseUpdate(3, 0xFFFFFFFF, 100, 0);
    // The count stays at 1: a handler still linked would run for an inventory that no longer
    // exists.
    EXPECT_EQ(updates.Count(g_EventSobInfoUpdate), 1);
    EXPECT_EQ(CQelSobAvatar().GetCharID(), 0xFFFFFFFFu);
}

} // namespace

namespace {

using namespace invtest;

// Adds nothing to its base; it only gives the message tests a suite name of their own.
class AvatarMessagesTest : public InventoryFixture
{};

TEST_F(AvatarMessagesTest, TheAvatarHearsItsOwnMessagesAndRoutesThemToItsMembers)
{
    MakeAvatar();
    // The payloads are locals passed by pointer, and the checks follow directly, so this relies on
    // the message being handled before _SendMsg returns.
    auto send = [](RWS::CEventId& id, void* payload) {
        RWS::CMsg msg(id, payload);
        RWS::_SendMsg(msg);
    };
    SQelEventSobTargetSelect select{55, 1, 1};
    send(g_EventSobTargetSelect, &select);
    SQelEventSobSerial target{55};
    EXPECT_EQ(avatar->GetTargetID(), 55u);
    send(g_EventSobTargetSelectRelease, &target);
    EXPECT_EQ(avatar->GetTargetID(), 0xFFFFFFFFu);

    sltest::Recorder camera({&g_EventCameraControlDelete});
    std::vector<std::uint8_t> controllers;
    camera.onMessage = [&](RWS::CMsg& msg) {
        controllers.push_back(static_cast<SQelEventCameraControlDelete*>(msg.pData)->byControllerType);
    };
    CQelSLEventGenerator::WorldChange(1);
    // Comparing the whole list also proves that the world change removes one controller and no
    // more.
    EXPECT_EQ(controllers, std::vector<std::uint8_t>{7});

    // A server change takes the contents down and up again with the object kept.
    Add(260, kSword, CONTAINER_TYPE_EQUIP, 3);
    // Going out deletes what the avatar wears, down to the object, while the avatar itself stays
    // and the same pointer is used for the way back in.
    avatar->ServerChangeOut();
    EXPECT_EQ(avatar->IsContentsCreated(), 0);
    EXPECT_EQ(inventory->GetEquipItem(3), 0xFFFFFFFFu);
    EXPECT_EQ(Item(260), nullptr);
    avatar->ServerChangeIn();
    EXPECT_EQ(avatar->IsContentsCreated(), 1);
}

} // namespace
