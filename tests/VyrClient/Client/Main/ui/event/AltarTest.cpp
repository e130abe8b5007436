// The wish altar: wish items dragged from the bags onto its seven slots, the
// refusals of what does not belong, the keyword row at seven items, the check
// request it sends once, and the server's answer: a refusal keeps the altar,
// a success summons and closes it. Closing it earlier gives the items back.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include <memory>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventId.h"
#include "VyrClient/Client/Main/protocol/chat/CChatPacketGenerator.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/event/CAltarGui.h"
#include "VyrClient/Client/Main/ui/event/CZRXDjinnDialogGUI.h"
#include "VyrClient/Client/Main/ui/event/CZRXNarrationGui.h"
#include "VyrClient/Client/Main/ui/event/CZRXRewardGUI.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptZRX.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Item.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrShared/VyrWire/VyrChatOpcodes.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CInputBox.h"
#include "gui/widgets/CPanel.h"
#include "shared/tables/TableContainer.h"
#include "tools/dialogs/AltarScriptWriter.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/tables/TableSchema.h"
#include "tools/tables/TableWriter.h"
#include "tests/support/WrittenOnce.h"

// SetUp points this global at the fixture's own lock manager and TearDown clears it before that
// member is destroyed.
extern CQelPacketLockManager* g_pPacketLocker;

namespace {

// Each set runs over seven consecutive table indices: blue is 7001 to 7007, red 7101 to 7107. A
// ball's number is its offset plus one, so 7103 is number 3 of the red set.
constexpr std::uint32_t kAltarTestBag = 1000, kAltarTestBlue = 7001, kAltarTestRed = 7101, kAltarTestPotion = 3;
constexpr std::uint32_t kAltarTestObject = 0x9F10;

// Drives the real altar dialog without a server or a mouse. Items enter through simulation events,
// AltarDrop joins a bag pick-up to a mouse release on a slot, and the outcome is read from three
// records: icon events, alarm keys and sent packets. AltarCheckReply then plays the server's part.
// The wish concept keeps its own state beside the dialog, so the tests look at both Altar() and
// Wishes().
class AltarTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        ASSERT_TRUE(vyr_tests::WrittenOnce::CopyInto("common pages",
                                                       &vyr_dialogs_tools::GameScriptWriter::WriteCommonPages, "."));
        ASSERT_TRUE(vyr_dialogs_tools::AltarScriptWriter::WriteAltar("."));
        ASSERT_TRUE(vyr_dialogs_tools::AltarScriptWriter::WriteRewardChoice("."));
        ASSERT_TRUE(vyr_dialogs_tools::AltarScriptWriter::WriteDjinnLines("."));
        vyr_tables::TableData items{{"Tblidx", "Validity_Able", "Item_Type", "Equip_Type", "Max_Stack", "Bag_Size"},
                                    {{std::to_string(kAltarTestBag), "1", "27", "255", "1", "16"},
                                     {std::to_string(kAltarTestPotion), "1", "10", "255", "20", "0"}}};
        // Adds the fourteen balls with the potion's item type but a stack limit of 1, so what sets
        // a ball apart from the potion is its entry in the wishgem table.
        for (std::uint32_t first : {kAltarTestBlue, kAltarTestRed})
            for (std::uint32_t ball = first; ball < first + 7; ++ball)
                items.rows.push_back({std::to_string(ball), "1", "10", "255", "1", "0"});
        // Both sets share altar group 1 and differ in Ball_Type, 1 for blue and 3 for red. Those
        // are the values GetWishgemType() reports once a ball of the set lies on the altar.
        vyr_tables::TableData sets{{"Tblidx", "Altar_Group", "Ball_Type", "Ball_1_Tblidx", "Ball_2_Tblidx",
                                    "Ball_3_Tblidx", "Ball_4_Tblidx", "Ball_5_Tblidx", "Ball_6_Tblidx",
                                    "Ball_7_Tblidx"},
                                   {{"1", "1", "1"}, {"2", "1", "3"}}};
        // Fills the seven ball columns after the three leading ones. For set 1 and ball 2 the cell
        // is 7101 + 2 = 7103, the Ball_3 column of the red row.
        for (int set = 0; set < 2; ++set)
            for (std::uint32_t ball = 0; ball < 7; ++ball)
                sets.rows[set].push_back(std::to_string((set ? kAltarTestRed : kAltarTestBlue) + ball));
        ASSERT_TRUE(dlgtest::WriteTable("CItemTable", "table_item_data", items));
        ASSERT_TRUE(dlgtest::WriteTable("CWishgemTable", "table_wishgem_data", sets));
        ASSERT_TRUE(dlgtest::LoadTables(tables, {{CTableContainer::TABLE_ITEM, "table_item_data"},
                                                 {CTableContainer::TABLE_WISHGEM, "table_wishgem_data"}}));
        g_pTableContainer = &tables;
        world = std::make_unique<dlgtest::AvatarWorld>();
        // The two bags come first, then their contents. They take bag slots 0 and 1, which the
        // items below address as BAG1 and BAG2.
        AltarAddItem(500, kAltarTestBag, CONTAINER_TYPE_BAGSLOT, 0);
        AltarAddItem(501, kAltarTestBag, CONTAINER_TYPE_BAGSLOT, 1);
        // The blue set in the first bag, the red set in the second, a potion after the blue set.
        for (std::uint32_t i = 0; i < 7; ++i) {
            AltarAddItem(600 + i, kAltarTestBlue + i, CONTAINER_TYPE_BAG1, static_cast<std::uint8_t>(i));
            // The red balls start two places into their bag, so serial 702 lies in bag slot 4
            // while its blue counterpart 602 lies in bag slot 2. A test must pass the matching bag
            // slot along with the serial.
            AltarAddItem(700 + i, kAltarTestRed + i, CONTAINER_TYPE_BAG2, static_cast<std::uint8_t>(i + 2));
        }
        AltarAddItem(800, kAltarTestPotion, CONTAINER_TYPE_BAG1, 9);
        g_pPacketLocker = &locks;
        global->SetGamePacketGenerator(&game);
        global->SetChatPacketGenerator(&chat);
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        CIconMoveManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        // As the altar object's menu does.
        concepts.AddWorldPlayConcept(WORLD_PLAY_ZRX);
        // Wishes() finds the controller only after the concept has been added, so this line can't
        // move above the previous one. The serial comes back in the check request and in the
        // reply.
        Wishes()->SetAltarSerial(kAltarTestObject);
        CAltarGui::CreateInstance();
        ASSERT_NE(CAltarGui::GetInstance(), nullptr);
        ASSERT_TRUE(CDialogManager::GetInstance()->OpenDialog(CAltarGui::kDialogId));
        LoadAlarmBoxKeys({"DST_ZRX_NOT_WISHGEM", "DST_ZRX_NOT_SAME", "DST_ZRX_NOT_SAME_NUMBER", "DST_ZRX_NOT_ENOUGH",
                          "DST_ZRX_NOT_KEYWORD"});
        // The recorder starts after the dialog has opened, so the tests begin without any events
        // from the setup itself.
        events = std::make_unique<sltest::Recorder>(std::vector<RWS::CEventId*>{&g_EventDialog, &g_EventMsgBoxShow});
        events->onMessage = [this](RWS::CMsg& msg) {
            // Two event ids are subscribed, so whatever is not a dialog event is a message box.
            // The id decides which struct pData is cast to. Dialog events of any type land in
            // icons, which is why the tests filter by type or clear the list first.
            if (msg.Id == g_EventDialog) {
                const auto* d = static_cast<const SVyrEventDialog*>(msg.pData);
                icons.push_back({d->iType, d->iUserData, d->iUserData2});
            } else {
                alarms.emplace_back(static_cast<const SVyrEventMsgBoxShow*>(msg.pData)->pcKey);
            }
        };
    }
    void TearDown() override
    {
        // The recorder goes first, so events raised while the dialogs are torn down don't reach
        // icons or alarms.
        events.reset();
        // These deletions run after every test, also where a dialog was never created or, as after
        // a summoning, the altar is already gone.
        CAltarGui::DeleteInstance();
        CZRXRewardGUI::DeleteInstance();
        CZRXDjinnDialogGUI::DeleteInstance();
        CZRXNarrationGui::DeleteInstance();
        concepts.RemoveWorldPlayConcept(WORLD_PLAY_ZRX);
        CIconMoveManager::DeleteInstance();
        CDialogManager::DestoryInstance();
        // The globals point at members of this fixture, which are destroyed only after TearDown
        // returns. Clearing them here keeps a later test from reaching a dead object. The world
        // goes before the table pointer, the reverse of SetUp.
        global->SetChatPacketGenerator(nullptr);
        global->SetGamePacketGenerator(nullptr);
        g_pPacketLocker = nullptr;
        world.reset();
        g_pTableContainer = nullptr;
        dlgtest::GuiFixture::TearDown();
    }
    static void AltarAddItem(std::uint32_t serial, std::uint32_t tblidx, std::uint8_t place, std::uint8_t slot)
    {
        sITEM_OPTION_SET options = CQelSobItemAttr::AllBitsOptionSet();
        CQelSLEventGenerator::SobItemAdd(70, serial, tblidx, &options, place, slot, 1, 0, 0, 9, 9, 0, 0, 0, nullptr, 0,
                                         0, 0);
    }
    static CAltarGui& Altar() { return *CAltarGui::GetInstance(); }
    // Gives null once the concept has been removed, since dynamic_cast of a null pointer is null.
    // The closing test relies on that to see the event end.
    static CQelWorldConceptZRX* Wishes()
    {
        return dynamic_cast<CQelWorldConceptZRX*>(
            CQelWorldConcept::GetInstance()->GetWorldConceptController(WORLD_PLAY_ZRX));
    }
    // A release over the middle of a slot (of the larger layout), by the button, in the dialog's coordinates.
    static void AltarRelease(int slot, int button)
    {
        const int middles[7][2] = {{177, 105}, {296, 102}, {368, 197}, {346, 315}, {238, 364}, {136, 307}, {106, 205}};
        CKey key;
        // Button 0 drops a dragged item and button 1 is the right click, which takes an item back
        // or ends a drag.
        key.m_nID = button;
        key.m_fX = static_cast<float>(middles[slot][0]);
        key.m_fY = static_cast<float>(middles[slot][1]);
        Altar().OnMouseUp(key);
    }
    // The bag item picked up and let go on a slot: true when the slot took it.
    bool AltarDrop(std::uint32_t serial, std::uint32_t bagSlot, int slot)
    {
        CIconMoveManager* drag = CIconMoveManager::GetInstance();
        EXPECT_EQ(drag->IconMovePickUp(serial, 2, bagSlot, 1, nullptr), 1);
        // Acceptance is read from the number of placed items, not from a return value, so a
        // release that leaves the count unchanged is a refusal.
        const int before = Altar().GetPlacedCount();
        AltarRelease(slot, 0);
        const bool taken = Altar().GetPlacedCount() == before + 1;
        // A refused item stays on the cursor, so the drag is ended here in both cases. Otherwise
        // the next pick-up would begin with another item still in hand.
        drag->IconMoveEnd();
        return taken;
    }
    // Bag slot, ball offset and altar slot are all i here, which puts number i + 1 on slot i. A
    // failed ASSERT returns from this helper alone, not from the test that called it.
    void AltarBlueSet()
    {
        for (int i = 0; i < 7; ++i)
            ASSERT_TRUE(AltarDrop(600 + i, i, i)) << i;
    }
    // Game and chat packets pass through the same sender, so they are told apart by opcode. The
    // bodies returned still begin with the two opcode bytes.
    std::vector<std::vector<std::uint8_t>> AltarSent(std::uint16_t opcode) const
    {
        std::vector<std::vector<std::uint8_t>> bodies;
        for (std::size_t i = 0; i < sender.packets.size(); ++i)
            if (sender.Opcode(i) == opcode)
                bodies.push_back(sender.packets[i]);
        return bodies;
    }
    void AltarCheckReply(std::uint16_t result)
    {
        // The check request holds this lock until its answer arrives, so it is lifted before the
        // result is raised. In these tests 500 is the success and 501 a refusal.
        API_GetSLPacketLockManager()->Unlock(CAltarGui::kCheckReply);
        CQelSLEventGenerator::ZRXCheck_Res(result, kAltarTestObject);
    }

    // Type 3 disables an item's icon in the bag and type 4 shows it again. The bag index counts
    // from 0, unlike the place in the check packet, where the first bag is 1.
    struct SIconEvent {
        int type, bag, slot;
    };
    CTableContainer tables;
    std::unique_ptr<dlgtest::AvatarWorld> world;
    // Must stay above the two generators, which take its address in their initializers. Members
    // are also destroyed in reverse order, so the sender outlives both.
    dlgtest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
    CChatPacketGenerator chat{&sender};
    CQelPacketLockManager locks;
    CQelWorldConcept concepts;
    std::unique_ptr<sltest::Recorder> events;
    std::vector<SIconEvent> icons;
    std::vector<std::string> alarms;
};

TEST_F(AltarTest, WhatDoesNotBelongIsRefusedWithItsReasonAndTheDragGoesOn)
{
    // The slot need not match the ball's number. The first ball placed decides the set for the
    // whole altar, here type 1.
    ASSERT_TRUE(AltarDrop(602, 2, 5)) << "number 3 of the blue set on slot 5";
    EXPECT_EQ(Wishes()->GetWishgemType(), 1);
    // Slots 0 and 1 are both free, so none of these refusals comes from an occupied slot. Serial
    // 602 can be picked up a second time because placing it leaves it in its bag slot.
    const struct {
        std::uint32_t serial, bagSlot;
        int slot;
        const char* alarm;
    } cases[] = {
        {800, 9, 0, "DST_ZRX_NOT_WISHGEM"},     // a potion
        {702, 4, 0, "DST_ZRX_NOT_SAME"},        // number 3 of the red set
        {602, 2, 1, "DST_ZRX_NOT_SAME_NUMBER"}, // the same number again
    };
    for (const auto& c : cases) {
        alarms.clear();
        EXPECT_FALSE(AltarDrop(c.serial, c.bagSlot, c.slot)) << c.alarm;
        EXPECT_EQ(alarms, std::vector<std::string>{c.alarm});
    }
    // A right click takes number 3 back and lets the red set start.
    icons.clear();
    AltarRelease(5, 1);
    EXPECT_EQ(Altar().GetPlacedCount(), 0);
    // With the last ball gone the type falls back to 0, and the red ball refused above is now
    // accepted.
    EXPECT_EQ(Wishes()->GetWishgemType(), 0);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].type, 4) << "the bag shows the item again";
    EXPECT_EQ(icons[0].bag, 0) << "the first bag";
    EXPECT_EQ(icons[0].slot, 2);
    EXPECT_TRUE(AltarDrop(702, 4, 1));
    EXPECT_EQ(Wishes()->GetWishgemType(), 3);
    // Serial 702 is item 7103, the red row's Ball_3, so it keeps number 3 although it lies on slot
    // 1.
    EXPECT_EQ(Altar().GetSlot(3, 1).nNumber, 3);
}

TEST_F(AltarTest, AHitMissesOutsideTheLargeSlotsAndARightClickWhileDraggingOnlyEndsTheDrag)
{
    // Slot 5 has its middle at y 307: 320 is still inside it and 330 is past its lower edge. A
    // point on no slot gives -1.
    EXPECT_EQ(CAltarGui::GetChildSlotIdx(136, 330), -1) << "below slot 5's larger place";
    EXPECT_EQ(CAltarGui::GetChildSlotIdx(136, 320), 5);
    EXPECT_EQ(CAltarGui::GetChildSlotIdx(0, 0), -1);
    ASSERT_TRUE(AltarDrop(600, 0, 0));
    CIconMoveManager* drag = CIconMoveManager::GetInstance();
    // Picked up directly because AltarDrop would finish the drag itself, and the right click has
    // to arrive while 601 is still held.
    ASSERT_EQ(drag->IconMovePickUp(601, 2, 1, 1, nullptr), 1);
    AltarRelease(0, 1);
    EXPECT_FALSE(drag->IsPickedUp());
    EXPECT_EQ(Altar().GetPlacedCount(), 1) << "the slot keeps its item";
}

TEST_F(AltarTest, SevenItemsShowTheKeywordAndOkSendsOneCheckWithTheirPlaces)
{
    alarms.clear();
    // With nothing placed, the item count is refused before the keyword comes into question.
    Altar().OnClickOKBtn(nullptr);
    EXPECT_EQ(alarms, std::vector<std::string>{"DST_ZRX_NOT_ENOUGH"});
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(AltarDrop(600 + i, i, i));
    EXPECT_FALSE(Altar().GetKeyword()->IsVisible());
    ASSERT_TRUE(AltarDrop(606, 6, 6));
    EXPECT_TRUE(Altar().GetKeyword()->IsVisible());
    EXPECT_TRUE(Altar().GetOK()->IsVisible());
    EXPECT_TRUE(Altar().GetLight(6)->IsVisible());
    int placed = 0;
    // Sums the events of type 3. Seven drops must give exactly seven.
    for (const SIconEvent& e : icons)
        placed += e.type == 3;
    EXPECT_EQ(placed, 7) << "each bag icon is disabled";
    alarms.clear();
    Altar().OnClickOKBtn(nullptr);
    EXPECT_EQ(alarms, std::vector<std::string>{"DST_ZRX_NOT_KEYWORD"}) << "the set has no default text here";
    EXPECT_TRUE(AltarSent(UG_WISHGEM_CHECK_REQ).empty());
    // Three spaces count as a keyword; the alarm above came from an empty box.
    Altar().GetKeyword()->SetText(L"   ");
    Altar().OnClickOKBtn(nullptr);
    Altar().OnClickOKBtn(nullptr);
    const auto checks = AltarSent(UG_WISHGEM_CHECK_REQ);
    ASSERT_EQ(checks.size(), 1u) << "the second waits for the answer";
    // The opcode, then the altar serial, low byte first: 0x9F10 becomes 10 9F 00 00. The keyword
    // is not part of this packet.
    std::vector<std::uint8_t> expected{static_cast<std::uint8_t>(UG_WISHGEM_CHECK_REQ & 0xFF),
                                       static_cast<std::uint8_t>(UG_WISHGEM_CHECK_REQ >> 8),
                                       0x10,
                                       0x9F,
                                       0,
                                       0};
    // Six bytes for each ball. Serial 600 is 0x258, so its bytes are 88, 2, 0, 0. The last serial,
    // 606, gives 94, so the low byte never carries into the second.
    for (std::uint8_t i = 0; i < 7; ++i)
        expected.insert(expected.end(), {static_cast<std::uint8_t>(88 + i), 2, 0, 0, 1, i});
    EXPECT_EQ(checks[0], expected) << "serial, the first bag (place 1), the slot";
    // A right click empties the keyword and hides its row again.
    AltarRelease(3, 1);
    EXPECT_FALSE(Altar().GetKeyword()->IsVisible());
    EXPECT_EQ(Altar().GetKeyword()->GetLength(), 0);
}

TEST_F(AltarTest, ARefusalKeepsTheAltarAndASuccessSummonsAndClosesIt)
{
    AltarBlueSet();
    Altar().GetKeyword()->SetText(L"Deseo");
    Altar().OnClickOKBtn(nullptr);
    AltarCheckReply(501);
    EXPECT_EQ(CZRXNarrationGui::GetInstance(), nullptr) << "a refusal summons nothing";
    EXPECT_EQ(CZRXRewardGUI::GetInstance(), nullptr);
    EXPECT_TRUE(CDialogManager::GetInstance()->IsOpenDialog(CAltarGui::kDialogId));
    EXPECT_EQ(Altar().GetPlacedCount(), 7);
    EXPECT_FALSE(Altar().IsSpawned());
    // The second answer comes without another click on OK, which shows that the refusal left the
    // altar able to accept a success.
    AltarCheckReply(500);
    EXPECT_TRUE(Altar().IsSpawned());
    EXPECT_EQ(Wishes()->GetState(), 5) << "the summoning starts";
    EXPECT_NE(CZRXNarrationGui::GetInstance(), nullptr) << "the creature's voice is ready";
    ASSERT_NE(CZRXRewardGUI::GetInstance(), nullptr) << "and its choice, hidden until the speech ends";
    EXPECT_FALSE(CDialogManager::GetInstance()->IsOpenDialog(CZRXRewardGUI::kDialogId));
    EXPECT_EQ(Wishes()->GetReaminTime(), 178000u);
    // Counted after both answers, so a shout sent on the refusal as well would make two.
    EXPECT_EQ(AltarSent(UT_CHAT_MESSAGE_SHOUT).size(), 1u) << "the keyword is shouted";
    EXPECT_FALSE(CDialogManager::GetInstance()->IsOpenDialog(CAltarGui::kDialogId));
    EXPECT_EQ(Wishes()->GetWishgems().size(), 7u) << "the items stay with the summoning";
    // Closing the dialog and deleting it are separate steps. The instance outlives its own close
    // and goes in the manager's next update.
    CQelPLGuiManager::GetInstance()->Update(0.1f);
    EXPECT_EQ(CAltarGui::GetInstance(), nullptr) << "deleted at the next update";
    EXPECT_NE(Wishes(), nullptr);
}

TEST_F(AltarTest, ClosingBeforeTheSummoningGivesTheItemsBackAndEndsTheEvent)
{
    ASSERT_TRUE(AltarDrop(600, 0, 0));
    ASSERT_TRUE(AltarDrop(601, 1, 4));
    // Drops the two disable events from placing, leaving what the exit button causes.
    icons.clear();
    Altar().OnClickExitBtn(nullptr);
    int given = 0;
    for (const SIconEvent& e : icons)
        given += e.type == 4;
    EXPECT_EQ(given, 2);
    ASSERT_NE(Wishes(), nullptr);
    EXPECT_EQ(Wishes()->GetState(), 3) << "the event ends";
    CQelPLGuiManager::GetInstance()->Update(0.1f);
    EXPECT_EQ(CAltarGui::GetInstance(), nullptr);
    // The dialog and the wish concept go in two different updates: the GUI manager's deletes the
    // altar, this one removes the ended concept.
    concepts.Update(0.1f);
    EXPECT_EQ(Wishes(), nullptr) << "and is gone";
}

} // namespace
