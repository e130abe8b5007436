// The uniform window at a dojo manager and a guild manager: only uniforms go
// into its slot, the palette's cells and the slot are hit where they are
// drawn, a colour is taken only from the usable rows and with a uniform in the
// slot, a right click takes the uniform out, OK asks and locks the window
// until the server accepts, and closing leaves nothing behind.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMsgBoxRecords.h"
#include "VyrClient/Client/Main/ui/community/CDogiGui.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CMsgBoxGui.h"
#include "VyrClient/Client/Main/ui/framework/CMsgBoxManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Item.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelNpcBrief.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CButton.h"
#include "shared/rules/VyrCharState.h"
#include "shared/tables/TableContainer.h"
#include "tools/dialogs/DialogScriptWriter.h"
#include "tools/dialogs/DojoScriptWriter.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tests/support/WrittenOnce.h"
#include "tests/core/RwsTestSupport.h"

namespace {

// Opens the uniform window by the event an NPC talk raises, in a small world of four NPCs and a
// filled bag, and follows the uniform slot, the colour palette and the lock. The usual path is
// Talk, then Drop or SetDogi, then SelectColor, then the OK button, and each step depends on the
// state the one before left in the window. At a dojo manager all four rows are usable from the
// start, while at a guild manager the uniform's colour count decides. A recorder copies message
// box and icon events into two vectors that grow through a test, so expected counts include
// earlier steps unless a test clears them.
constexpr std::uint32_t kDogiTestDojoNpc = 1050, kDogiTestGuildNpc = 1051, kDogiTestBag = 1052, kDogiTestUniform = 1053,
                        kDogiTestPotion = 1054;
// Serials name objects in the world, while the numbers above name table rows. One row can have
// several objects: both dojo managers come from row 1050, and both plain uniforms from row 1053.
constexpr std::uint32_t kDogiTestDojoSerial = 0x3F00, kDogiTestGuildSerial = 0x3F01, kDogiTestSecondDojo = 0x3F02;
constexpr std::uint32_t kDogiTestBagSerial = 0x3F10, kDogiTestUniformSerial = 0x3F11, kDogiTestPotionSerial = 0x3F12,
                        kDogiTestOtherUniform = 0x3F13;
// The guild uniforms count up from these two: entry i of the colour list gets row 1060 + i and
// serial 0x3F20 + i. New constants have to stay clear of both runs.
constexpr std::uint32_t kDogiTestGuildUniform = 1060, kDogiTestGuildUniformSerial = 0x3F20;
// A merchant: an NPC of a job the uniform window does not serve.
constexpr std::uint32_t kDogiTestMerchantNpc = 1055, kDogiTestMerchantSerial = 0x3F03;
// The last four give one to four full rows of eight; 12 does not divide by eight and is the count
// to be refused.
constexpr int kDogiTestGuildColours[] = {12, 8, 16, 24, 32};

struct SDogiPoint {
    int x, y;
};

// What is kept of an icon event: whether it enables or greys, and the place. The item's serial is
// not kept, so tests tell items apart by the order of the events.
struct SDogiIcon {
    int enable, place;
};

class DogiWindowTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        ASSERT_TRUE(vyr_tests::WrittenOnce::CopyInto("common pages",
                                                       &vyr_dialogs_tools::GameScriptWriter::WriteCommonPages, "."));
        ASSERT_TRUE(vyr_dialogs_tools::DialogScriptWriter::WriteMsgBox("."));
        ASSERT_TRUE(vyr_dialogs_tools::DojoScriptWriter::WriteDogi("."));
        CDisplayParser parser = LoadTexts({{"DST_DOGI_SETUP", L"Dogi"},
                                           {"DST_DOJO_DOGI_ASK_APPLY_CHANGE", L"Apply to the dojo?"},
                                           {"DST_DOGI_ASK_APPLY_CHANGE", L"Apply to the guild?"},
                                           {"DST_MSG_BTN_OK", L"OK"},
                                           {"DST_MSG_BTN_CANCEL", L"No"}});
        // Both questions get an OK and a cancel button. The loading below uses the parser
        // LoadTexts returned, so the texts have to come first.
        std::vector<vyr_dialogs_tools::AlarmRecord> asks;
        for (const char* key : {"DST_DOJO_DOGI_ASK_APPLY_CHANGE", "DST_DOGI_ASK_APPLY_CHANGE"})
            asks.push_back({key, 1, 0, 0, 0, 0, 0, {{1, "DST_MSG_BTN_OK", ""}, {1, "DST_MSG_BTN_CANCEL", ""}}});
        ASSERT_TRUE(LoadAlarms(parser, asks));
        LoadAlarmBoxKeys({"DST_DOGI_ONLY_REGISTER_DOGI_ITEM", "DST_DOGI_MUST_REGI_DOGI_SLOT"});
        // The Job column tells the three apart: 40 for the dojo manager, 14 for the guild manager
        // and 3 for the merchant.
        ASSERT_TRUE(dlgtest::WriteTable("CNPCTable", "table_npc_data",
                                        {{"Tblidx", "Validity_Able", "Name_Text", "Contents_Tblidx", "Job"},
                                         {{std::to_string(kDogiTestDojoNpc), "1", "Kenzo", "4", "40"},
                                          {std::to_string(kDogiTestGuildNpc), "1", "Aiko", "0", "14"},
                                          {std::to_string(kDogiTestMerchantNpc), "1", "Goro", "0", "3"}}}));
        // The bag has 16 places, enough for the eight items put into it. The plain uniform has a
        // colour count of 0, which the dojo manager's window accepts and the guild manager's
        // refuses.
        vyr_tables::TableData items{
            {"Tblidx", "Validity_Able", "Item_Type", "Equip_Type", "Max_Stack", "Bag_Size", "Icon_Name", "Durability",
             "Dogi_Color_Count"},
            {{std::to_string(kDogiTestBag), "1", "27", "255", "1", "16", "bolsa.png", "9", "0"},
             {std::to_string(kDogiTestUniform), "1", "44", "255", "1", "0", "dogi.png", "9", "0"},
             {std::to_string(kDogiTestPotion), "1", "10", "255", "20", "0", "pocion.png", "9", "0"}}};
        // Guild uniforms with a colour count each, the first one a count the window refuses.
        for (std::size_t i = 0; i < std::size(kDogiTestGuildColours); ++i)
            items.rows.push_back({std::to_string(kDogiTestGuildUniform + i), "1", "44", "255", "1", "0", "dogi.png",
                                  "9", std::to_string(kDogiTestGuildColours[i])});
        ASSERT_TRUE(dlgtest::WriteTable("CItemTable", "table_item_data", items));
        ASSERT_TRUE(dlgtest::LoadTables(tables, {{CTableContainer::TABLE_NPC, "table_npc_data"},
                                                 {CTableContainer::TABLE_ITEM, "table_item_data"}}));
        // The global points at a member of the fixture. It has to be set before the NPCs and items
        // below are created from their table rows, and cleared before the fixture goes away.
        g_pTableContainer = &tables;
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        CMsgBoxManager::CreateInstance();
        CIconMoveManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        world = std::make_unique<dlgtest::AvatarWorld>();
        for (auto [serial, npc] :
             {std::pair{kDogiTestDojoSerial, kDogiTestDojoNpc}, std::pair{kDogiTestGuildSerial, kDogiTestGuildNpc},
              std::pair{kDogiTestSecondDojo, kDogiTestDojoNpc}, std::pair{kDogiTestMerchantSerial, kDogiTestMerchantNpc}}) {
            sNPC_BRIEF brief{};
            brief.tblidx = npc;
            sCHARSTATE state{};
            state.sCharStateBase.byStateID = 2;
            ASSERT_NE(CQelSLEventGenerator::SobNpcCreate(3, serial, {2, 0, 2}, {0, 0, 1}, &brief, &state, 1, 0),
                      nullptr);
        }
        // The bag is added first, since the rest goes inside it: the two uniforms and the potion
        // in places 0 to 2, the guild uniforms in 3 to 7.
        AddItem(kDogiTestBagSerial, kDogiTestBag, CONTAINER_TYPE_BAGSLOT, 0);
        AddItem(kDogiTestUniformSerial, kDogiTestUniform, CONTAINER_TYPE_BAG1, 0);
        AddItem(kDogiTestPotionSerial, kDogiTestPotion, CONTAINER_TYPE_BAG1, 1);
        AddItem(kDogiTestOtherUniform, kDogiTestUniform, CONTAINER_TYPE_BAG1, 2);
        for (std::uint32_t i = 0; i < std::size(kDogiTestGuildColours); ++i)
            AddItem(kDogiTestGuildUniformSerial + i, kDogiTestGuildUniform + i, CONTAINER_TYPE_BAG1,
                    static_cast<std::uint8_t>(3 + i));
        dogi = new CDogiGui("DogiGui");
        ASSERT_TRUE(dogi->Create());
        CQelPLGuiManager::GetInstance()->AddGui(dogi);
        CDialogManager::GetInstance()->RegistDialog(CDogiGui::kDialogId, dogi, &CDogiGui::SwitchDialog);
        // The recorder starts last, so nothing raised while the world and the window are built
        // gets into the vectors.
        events =
            std::make_unique<sltest::Recorder>(std::vector<RWS::CEventId*>{&g_EventMsgBoxShow, &g_EventEnableItemIcon});
        // The callback tells only two cases apart, which holds because the recorder listens to
        // exactly these two events. A third id in the list above would need its own branch, or its
        // data would be read as an icon event.
        events->onMessage = [this](RWS::CMsg& msg) {
            if (msg.Id == g_EventMsgBoxShow) {
                alarms.emplace_back(static_cast<const SVyrEventMsgBoxShow*>(msg.pData)->pcKey);
            } else {
                const auto* icon = static_cast<const SVyrEventEnableItemIcon*>(msg.pData);
                icons.push_back({icon->bEnable, icon->ePlace});
            }
        };
    }
    void TearDown() override
    {
        // The recorder goes first, so events raised while the window and the world are taken down
        // are no longer recorded.
        events.reset();
        // The window is still null if an assertion ended SetUp before it was created.
        if (dogi) {
            CDialogManager::GetInstance()->UnRegistDialog(CDogiGui::kDialogId);
            CQelPLGuiManager::GetInstance()->RemoveGui(dogi);
            dogi->Destroy();
            delete dogi;
        }
        world.reset();
        CIconMoveManager::DeleteInstance();
        CMsgBoxManager::DeleteInstance();
        CDialogManager::DestoryInstance();
        // Cleared only after the world and the window are gone, so the tables stay reachable while
        // they are destroyed.
        g_pTableContainer = nullptr;
        dlgtest::GuiFixture::TearDown();
    }
    static void AddItem(std::uint32_t serial, std::uint32_t tblidx, std::uint8_t place, std::uint8_t slot)
    {
        sITEM_OPTION_SET options = CQelSobItemAttr::AllBitsOptionSet();
        CQelSLEventGenerator::SobItemAdd(70, serial, tblidx, &options, place, slot, 1, 0, 0, 9, 9, 0, 0, 0, nullptr, 0,
                                         0, 0);
    }
    // The player talks to the NPC and picks the uniform entry.
    void Talk(std::uint32_t serial)
    {
        // The NPC becomes the avatar's target before the dialog event names it. Whether the event
        // opens the window depends on the NPC's job and on the window being closed; when it is
        // already open for another uniform NPC, the event closes it.
        world->avatar->SetTargetID(serial);
        CVyrEventGenerator::NPCDialogOpen(serial, CDogiGui::kDialogId);
    }
    static bool IsOpen() { return CDialogManager::GetInstance()->IsOpenDialog(CDogiGui::kDialogId) != 0; }
    // A press and a release of a button, in the dialog's coordinates.
    void Click(int button, int x, int y, int releaseX = -1, int releaseY = -1)
    {
        CKey key;
        key.m_nID = button;
        key.m_fX = static_cast<float>(x);
        key.m_fY = static_cast<float>(y);
        dogi->OnMouseDown(key);
        // A negative release coordinate means the place of the press, so the default is a click on
        // one spot. The window's mouse handlers are called directly, with no routing through the
        // GUI manager.
        key.m_fX = static_cast<float>(releaseX < 0 ? x : releaseX);
        key.m_fY = static_cast<float>(releaseY < 0 ? y : releaseY);
        dogi->OnMouseUp(key);
    }
    // The bag item picked up and dropped on the slot; true while it is still held.
    bool Drop(std::uint32_t serial, std::uint32_t bagSlot)
    {
        CIconMoveManager* drag = CIconMoveManager::GetInstance();
        // The pick-up names place 2, the same place the window's icon events carry for this bag.
        EXPECT_EQ(drag->IconMovePickUp(serial, 2, bagSlot, 1, nullptr), 1);
        // The point lies inside the uniform slot, which covers 50 to 81 across and 353 to 384
        // down.
        Click(0, 60, 363);
        // Read before the drag is ended below: that call puts down whatever the window refused, so
        // the next drag starts with an empty hand.
        const bool held = drag->IsPickedUp() != 0;
        drag->IconMoveEnd();
        return held;
    }
    // Gives a point near the middle of a palette cell, eight cells to a row and 19 units from one
    // to the next. Index 9 is column 1 of row 1: 137 + 19 + 8 = 164 and 334 + 19 + 8 = 361.
    static SDogiPoint Cell(int index) { return {137 + 19 * (index % 8) + 8, 334 + 19 * (index / 8) + 8}; }

    CTableContainer tables;
    std::unique_ptr<dlgtest::AvatarWorld> world;
    CDogiGui* dogi = nullptr;
    std::unique_ptr<sltest::Recorder> events;
    std::vector<std::string> alarms;
    std::vector<SDogiIcon> icons;
};

TEST_F(DogiWindowTest, AnNpcOfAnotherJobIsRefusedWithAWarning)
{
    // The capture has to exist before the talk, or the warning would be missed.
    rwstest::ReportCapture reports;
    Talk(kDogiTestMerchantSerial);
    EXPECT_FALSE(IsOpen());
    EXPECT_NE(reports.Text().find("[WARNING] Wrong npc job type"), std::string::npos) << reports.Text();
    // The refusal is an expected case: it reports a warning and must not raise an assertion.
    EXPECT_EQ(reports.Text().find("[ASSERT]"), std::string::npos) << reports.Text();
}

TEST_F(DogiWindowTest, TheDojoManagerTakesOnlyUniformsIntoTheSlot)
{
    Talk(kDogiTestDojoSerial);
    ASSERT_TRUE(IsOpen());
    EXPECT_TRUE(dogi->IsDojoMode());
    EXPECT_EQ(dogi->GetUsableRows(), 4);
    for (int row = 0; row < 4; ++row)
        EXPECT_FALSE(dogi->IsRowCovered(row)) << "dojo mode covers no row, even without a uniform: " << row;

    // A uniform picked up from the bag lights the slot; anything else, or the put-down, does not.
    CIconMoveManager* drag = CIconMoveManager::GetInstance();
    struct Lift {
        std::uint32_t serial, bagSlot;
        bool lit;
    };
    for (const Lift& l : {Lift{kDogiTestUniformSerial, 0, true}, Lift{kDogiTestPotionSerial, 1, false}}) {
        // Only the manager is told of the pick-up; the window learns of it by itself and looks at
        // the kind of item to decide whether to light the slot.
        ASSERT_EQ(drag->IconMovePickUp(l.serial, 2, l.bagSlot, 1, nullptr), 1);
        EXPECT_EQ(dogi->IsDragFocused(), l.lit) << l.serial;
        drag->IconMoveEnd();
        EXPECT_FALSE(dogi->IsDragFocused());
    }

    EXPECT_TRUE(Drop(kDogiTestPotionSerial, 1)) << "the potion stays in the hand";
    EXPECT_EQ(alarms, std::vector<std::string>{"DST_DOGI_ONLY_REGISTER_DOGI_ITEM"});
    EXPECT_EQ(dogi->GetDogiSerial(), CDogiGui::kNone);
    // The potion was never put in the slot, so no bag icon was greyed and none has to come back.
    EXPECT_TRUE(icons.empty());

    EXPECT_FALSE(Drop(kDogiTestUniformSerial, 0)) << "the drag ends on the uniform";
    EXPECT_EQ(dogi->GetDogiSerial(), kDogiTestUniformSerial);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].enable, 0) << "its bag icon is greyed";
    EXPECT_EQ(icons[0].place, 2);
    // Still the one alarm from the potion; taking a uniform raises none.
    EXPECT_EQ(alarms.size(), 1u);

    // Moved straight onto the window: the next uniform replaces it and the first's icon comes back.
    SVyrEventDirectMoveIcon move{kDogiTestOtherUniform, 2, 18, 2, 1};
    RWS::CMsg msg(g_EventDirectMoveIcon, &move);
    RWS::_SendMsg(msg);
    EXPECT_EQ(dogi->GetDogiSerial(), kDogiTestOtherUniform);
    // One event from the first uniform and two from the exchange. The order matters: the old
    // uniform's icon is given back before the new one's is greyed.
    ASSERT_EQ(icons.size(), 3u);
    EXPECT_EQ(icons[1].enable, 1);
    EXPECT_EQ(icons[2].enable, 0);
}

TEST_F(DogiWindowTest, TheCellsAndTheSlotAreHitWhereTheyAreDrawn)
{
    struct Hit {
        int x, y;
        std::uint8_t code;
    };
    // A cell is 16 units wide and the step is 19, so x from 137 to 152 is column 0, 153 to 155 is
    // a gap and 156 starts column 1. The last cell, 31, ends at 285, 406. The slot answers 33 and
    // anything else 255. No NPC has been talked to, so the hit test does not depend on the window
    // being open.
    for (const Hit& h : {Hit{137, 334, 0}, Hit{152, 349, 0}, Hit{153, 334, 255}, Hit{156, 334, 1}, Hit{137, 353, 8},
                         Hit{137, 350, 255}, Hit{137 + 19 * 7 + 15, 334 + 19 * 3 + 15, 31}, Hit{137 + 19 * 8, 334, 255},
                         Hit{137, 334 + 19 * 4, 255}, Hit{50, 353, 33}, Hit{81, 384, 33}, Hit{82, 353, 255},
                         Hit{49, 360, 255}, Hit{0, 0, 255}})
        EXPECT_EQ(dogi->PtinSlot(h.x, h.y), h.code) << h.x << "," << h.y;
}

TEST_F(DogiWindowTest, AColourComesOnlyFromAUsableRowWithAUniformInTheSlot)
{
    Talk(kDogiTestDojoSerial);
    ASSERT_TRUE(IsOpen());
    // The row is usable at a dojo manager, so the pick gets as far as the slot check and raises
    // the alarm there.
    dogi->SelectColor(3);
    EXPECT_EQ(alarms, std::vector<std::string>{"DST_DOGI_MUST_REGI_DOGI_SLOT"});
    EXPECT_EQ(dogi->GetSelectedColor(), CDogiGui::kNoIndex);
    ASSERT_FALSE(Drop(kDogiTestUniformSerial, 0));
    alarms.clear();
    struct Pick {
        int index;
        std::uint8_t selected;
    };
    // Four rows of eight end at 31, so 32 and 255 are ignored and the earlier choice stays. Colour
    // 0 is a real choice and must not be taken for "none".
    for (const Pick& p : {Pick{31, 31}, Pick{32, 31}, Pick{255, 31}, Pick{0, 0}, Pick{20, 20}}) {
        dogi->SelectColor(static_cast<unsigned char>(p.index));
        EXPECT_EQ(dogi->GetSelectedColor(), p.selected) << p.index;
    }
    // By the mouse: a left press and release on one cell picks it; on two cells nothing.
    Click(0, Cell(9).x, Cell(9).y);
    EXPECT_EQ(dogi->GetSelectedColor(), 9);
    // Press and release fall on neighbouring cells, so neither is picked and 9 stays.
    Click(0, Cell(5).x, Cell(5).y, Cell(6).x, Cell(6).y);
    EXPECT_EQ(dogi->GetSelectedColor(), 9);
    EXPECT_TRUE(alarms.empty());
}

// A uniform without a colour count (every item of an older table): a guild manager's window takes none and keeps
// every row covered.
TEST_F(DogiWindowTest, TheGuildManagerRefusesAUniformWithoutColours)
{
    Talk(kDogiTestGuildSerial);
    ASSERT_TRUE(IsOpen());
    EXPECT_FALSE(dogi->IsDojoMode());
    EXPECT_EQ(dogi->GetUsableRows(), 0);
    // Set directly, without a drag, so the return value shows the refusal.
    EXPECT_FALSE(dogi->SetDogi(kDogiTestUniformSerial));
    EXPECT_EQ(dogi->GetDogiSerial(), CDogiGui::kNone);
    // The uniform's icon is first greyed and then given back, so a refusal leaves two events and
    // not zero.
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[1].enable, 1) << "the refused uniform's bag icon comes back";
    for (int row = 0; row < 4; ++row)
        EXPECT_TRUE(dogi->IsRowCovered(row)) << row;
    // The dojo manager's window raises an alarm for a pick with an empty slot; here the covered
    // row ends the pick earlier, without one.
    dogi->SelectColor(0);
    EXPECT_EQ(dogi->GetSelectedColor(), CDogiGui::kNoIndex);
    EXPECT_TRUE(alarms.empty()) << "no usable row: the pick is ignored before the slot is asked";
}

TEST_F(DogiWindowTest, ARightClickOnTheSlotOrACellTakesTheUniformOut)
{
    Talk(kDogiTestDojoSerial);
    ASSERT_TRUE(IsOpen());
    struct Right {
        int x, y, releaseX, releaseY;
        bool out;
    };
    // The uniform comes out only when press and release hit the same target, be it the slot or one
    // cell. The third case lets go outside both, and the fourth presses on a cell but lets go on
    // the slot, so both keep it.
    for (const Right& r : {Right{60, 363, 60, 363, true}, Right{Cell(12).x, Cell(12).y, Cell(12).x, Cell(12).y, true},
                           Right{60, 363, 200, 200, false}, Right{Cell(1).x, Cell(1).y, 60, 363, false}}) {
        ASSERT_FALSE(Drop(kDogiTestUniformSerial, 0));
        // Clearing drops the event from putting the uniform in, so the count below covers the
        // click alone.
        icons.clear();
        Click(1, r.x, r.y, r.releaseX, r.releaseY);
        EXPECT_EQ(dogi->GetDogiSerial() == CDogiGui::kNone, r.out) << r.x << "," << r.y;
        EXPECT_EQ(icons.size(), r.out ? 1u : 0u);
        if (r.out) {
            EXPECT_EQ(icons[0].enable, 1);
        }
        // Empties the slot for the cases that kept the uniform, so each round starts the same.
        dogi->UnsetDogi();
    }
}

TEST_F(DogiWindowTest, OKAsksWithTheUniformAndColourAndLocksUntilTheServerAccepts)
{
    Talk(kDogiTestDojoSerial);
    ASSERT_TRUE(IsOpen());
    ASSERT_FALSE(Drop(kDogiTestUniformSerial, 0));
    dogi->SelectColor(17);
    auto* ok = dynamic_cast<gui::CButton*>(dogi->GetComponent("btnOK"));
    ASSERT_NE(ok, nullptr);
    // OK sends nothing to the server yet; it opens the question box and locks the window at once,
    // before any answer.
    ok->SigClicked().Call(ok);
    CMsgBoxGui* box = CMsgBoxManager::GetInstance()->GetMsgBox("DST_DOJO_DOGI_ASK_APPLY_CHANGE");
    ASSERT_NE(box, nullptr);
    sMsgDogiColor asked;
    // The box carries its data as raw bytes, so they are copied into a proper object and not read
    // through a cast pointer.
    std::memcpy(&asked, box->GetData().acKeyData, sizeof asked);
    EXPECT_EQ(asked.hItem, kDogiTestUniformSerial);
    EXPECT_EQ(asked.byColorIndex, 17);
    EXPECT_EQ(box->GetData().hNPCHandle, kDogiTestDojoSerial);
    EXPECT_TRUE(dogi->IsLocked());

    EXPECT_TRUE(Drop(kDogiTestOtherUniform, 2)) << "while locked the drag goes on";
    EXPECT_EQ(dogi->GetDogiSerial(), kDogiTestUniformSerial);
    box->OnClickedCancel();
    // The cancelled box is looked for only after one frame of the GUI manager's update has run.
    CQelPLGuiManager::GetInstance()->Update(1.0f / 30);
    EXPECT_EQ(CMsgBoxManager::GetInstance()->GetMsgBox("DST_DOJO_DOGI_ASK_APPLY_CHANGE"), nullptr) << "the box closes";

    // Notices 22 and 23 differ only in their number; 23 is the one that unlocks the window, so a
    // handler reacting to every guild notice would fail here.
    CQelSLEventGenerator::NotifyGuildEvent(22, 0);
    EXPECT_TRUE(dogi->IsLocked()) << "another guild notice leaves the lock";
    CQelSLEventGenerator::NotifyGuildEvent(23, 0);
    EXPECT_FALSE(dogi->IsLocked());
    // Once unlocked, the window accepts the same drop it ignored while locked, and the new uniform
    // replaces the old one.
    EXPECT_FALSE(Drop(kDogiTestOtherUniform, 2));
    EXPECT_EQ(dogi->GetDogiSerial(), kDogiTestOtherUniform);

    // The 17 is an argument of the icon event, not the colour picked above. Here the event acts on
    // the lock: 0 sets it and 1 releases it.
    CVyrEventGenerator::EnableItemIcon(0, 17, 0, -1);
    EXPECT_TRUE(dogi->IsLocked());
    CVyrEventGenerator::EnableItemIcon(1, 17, 0, -1);
    EXPECT_FALSE(dogi->IsLocked());
}

TEST_F(DogiWindowTest, ClosingGivesTheUniformBackAndForgetsTheNpc)
{
    Talk(kDogiTestDojoSerial);
    ASSERT_TRUE(IsOpen());
    ASSERT_FALSE(Drop(kDogiTestUniformSerial, 0));
    // The uniform, a colour, an open question and the lock are all in place before closing, so
    // each reset checked below has something to reset.
    dogi->SelectColor(4);
    auto* ok = dynamic_cast<gui::CButton*>(dogi->GetComponent("btnOK"));
    ok->SigClicked().Call(ok);
    ASSERT_TRUE(dogi->IsLocked());
    // From here only the events that closing raises are counted: the one icon coming back.
    icons.clear();
    auto* cancel = dynamic_cast<gui::CButton*>(dogi->GetComponent("btnCancel"));
    ASSERT_NE(cancel, nullptr);
    // This is the uniform window's own cancel button, not the one in the question box, which is
    // still open.
    cancel->SigClicked().Call(cancel);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(dogi->GetDogiSerial(), CDogiGui::kNone);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].enable, 1);
    // Closing takes the unanswered question with it, so it cannot be answered for a uniform that
    // is no longer in the slot.
    EXPECT_EQ(CMsgBoxManager::GetInstance()->GetMsgBox("DST_DOJO_DOGI_ASK_APPLY_CHANGE"), nullptr);
    EXPECT_FALSE(dogi->IsLocked());
    EXPECT_EQ(dogi->GetNPCSerial(), CDogiGui::kNone);
    EXPECT_EQ(dogi->GetSelectedColor(), CDogiGui::kNoIndex);
    EXPECT_EQ(dogi->GetUsableRows(), 0);

    // Talking to a second uniform NPC while open for the first closes the window.
    Talk(kDogiTestDojoSerial);
    ASSERT_TRUE(IsOpen());
    // The window does not switch over to the second NPC; it only closes, and the same talk has to
    // be repeated to open it there.
    Talk(kDogiTestSecondDojo);
    EXPECT_FALSE(IsOpen());
    Talk(kDogiTestSecondDojo);
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(dogi->GetNPCSerial(), kDogiTestSecondDojo);
    // The NPC leaves the world: the window closes.
    SVyrEventCharObjDelete gone{kDogiTestSecondDojo};
    RWS::CMsg msg(g_EventCharObjDelete, &gone);
    RWS::_SendMsg(msg);
    EXPECT_FALSE(IsOpen());
}

// A guild uniform's colour count gives its usable rows, eight colours a row; any other count is refused.
TEST_F(DogiWindowTest, TheGuildManagerOpensTheRowsTheUniformsColourCountAllows)
{
    Talk(kDogiTestGuildSerial);
    ASSERT_TRUE(IsOpen());
    for (std::uint32_t i = 0; i < std::size(kDogiTestGuildColours); ++i) {
        const int colours = kDogiTestGuildColours[i];
        SCOPED_TRACE(colours);
        // This rule holds for the five counts listed, none of which is 0; the refusal of 0 has its
        // own test.
        const bool taken = colours % 8 == 0;
        EXPECT_EQ(dogi->SetDogi(kDogiTestGuildUniformSerial + i), taken);
        EXPECT_EQ(dogi->GetDogiSerial(), taken ? kDogiTestGuildUniformSerial + i : CDogiGui::kNone);
        EXPECT_EQ(dogi->GetUsableRows(), taken ? colours / 8 : 0);
        // With 16 colours, rows 0 and 1 are open and 2 and 3 stay covered; after a refusal all
        // four are covered.
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(dogi->IsRowCovered(row), !taken || row >= colours / 8) << row;
        if (taken) {
            // With 24 colours the last usable index is 23, and 24 is the first cell of the covered
            // fourth row. With 32 the second pick, 32, lies past the palette and is ignored as
            // well.
            dogi->SelectColor(static_cast<unsigned char>(colours - 1));
            EXPECT_EQ(dogi->GetSelectedColor(), colours - 1) << "the last usable colour";
            dogi->SelectColor(static_cast<unsigned char>(colours));
            EXPECT_EQ(dogi->GetSelectedColor(), colours - 1) << "the first covered one is ignored";
        }
        Click(1, 60, 363); // a right click on the slot takes it out and covers every row again
        EXPECT_EQ(dogi->GetUsableRows(), 0);
    }
    // Neither the refused count nor the picks on covered rows raise an alarm.
    EXPECT_TRUE(alarms.empty());
}

} // namespace
