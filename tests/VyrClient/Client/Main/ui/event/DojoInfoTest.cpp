// The dojo information window: opened for a dojo NPC it asks for the NPC's
// dojo and opens on its information page; the reply fills both pages, the
// dojo's notices keep them current, and the window follows its NPC.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/event/CDojoInfoGui.h"
#include "VyrClient/Client/Main/ui/event/CDojoInfo_Battle.h"
#include "VyrClient/Client/Main/ui/event/CDojoInfo_Info.h"
#include "VyrClient/Client/Main/ui/event/CDojoUpradeGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/state/QelDojo.h"
#include "VyrClient/Lib/QelSimulation/state/QelGuild.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CMsgBoxManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Item.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "gui/core/CGUIManager.h"
#include "VyrClient/Lib/QelSimulation/objects/QelNpcBrief.h"
#include "VyrShared/VyrWire/packets/VyrDojoPackets.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/widgets/CTabButton.h"
#include "shared/rules/VyrCharState.h"
#include "shared/tables/TableContainer.h"
#include "tools/dialogs/DojoScriptWriter.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/tables/TableWriter.h"
#include "tests/support/WrittenOnce.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventId.h"

namespace dojoinfotest {

// These numbers chain the tables together: NPC record 350 names dojo 4, and dojo 4 names text
// 3501, the city. The two serials are separate NPC objects that share the one record.
constexpr std::uint32_t kDojoNpc = 350, kDojoSerial = 0x1E00, kOtherSerial = 0x1E01, kDojoIndex = 4, kCity = 3501;
constexpr std::uint32_t kBagItem = 360, kRockItem = 361, kPotionItem = 362;
// The serials name single objects in the bag and the indexes above name table records. Both rocks
// share one record, so only the serial shows which of them lies in the slot.
constexpr std::uint32_t kBagSerial = 0x1E10, kRockSerial = 0x1E11, kPotionSerial = 0x1E12, kSecondRock = 0x1E13;

// A test talks to an NPC, lets Notify play the server's part, and reads the window's boxes by
// component name. What the window asks of the server is found in sender.
class DojoInfoTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        ASSERT_TRUE(vyr_tests::WrittenOnce::CopyInto("common pages",
                                                       &vyr_dialogs_tools::GameScriptWriter::WriteCommonPages, "."));
        ASSERT_TRUE(vyr_dialogs_tools::DojoScriptWriter::WriteDojoSet("."));
        // The dojo's displayed name is built from the guild's or the city's name and the first
        // text, as in "Osos Dojo".
        LoadTexts({{"DST_DOJO", L"Dojo"},
                   {"DST_DOJO_INFO", L"Informaci\u00F3n del dojo"},
                   {"DST_DOJO_PEACE_STATE_QUIET", L"Tranquila"}});
        LoadAlarmBoxes({{"DST_DOJO_SCRAMBLE_ASK_CHALLENGE", L"Desafiar por %s"},
                        {"DST_DOJO_ASK_UPGRAGE_WITH_KOLDA", L"Mejorar por %s"},
                        {"DST_DOJO_CAN_NOT_UPGRADE_BECAUSE_MAX_LEVEL", L"Nivel m\u00E1ximo"},
                        {"DST_DOJO_ONLY_REGISTER_ITEM", L"Solo rocas"}});
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        CMsgBoxManager::CreateInstance();
        ASSERT_TRUE(dlgtest::WriteTable(
            "CNPCTable", "table_npc_data",
            {{"Tblidx", "Validity_Able", "Name_Text", "Function_Bit_Flag", "Contents_Tblidx", "Job"},
             {{std::to_string(kDojoNpc), "1", "Kenzo", "800000", std::to_string(kDojoIndex), "40"}}}));
        ASSERT_TRUE(
            dlgtest::WriteTable("CDojoTable", "table_dojo_data",
                                {{"Tblidx", "Map_Name"}, {{std::to_string(kDojoIndex), std::to_string(kCity)}}}));
        // The rock and the potion are given different item types, 43 and 10, so that the upgrade
        // window has one item to accept and one to refuse. The bag's size of 16 makes room for
        // them.
        ASSERT_TRUE(dlgtest::WriteTable(
            "CItemTable", "table_item_data",
            {{"Tblidx", "Validity_Able", "Item_Type", "Equip_Type", "Max_Stack", "Bag_Size", "Icon_Name", "Durability"},
             {{std::to_string(kBagItem), "1", "27", "255", "1", "16", "bolsa.png", "9"},
              {std::to_string(kRockItem), "1", "43", "255", "20", "0", "roca.png", "9"},
              {std::to_string(kPotionItem), "1", "10", "255", "20", "0", "pocion.png", "9"}}}));
        vyr_tables::TextData texts;
        texts.categories[10] = {{kCity, "Villa Roca"}};
        ASSERT_TRUE(vyr_tables::CTableWriter::WriteFile("table_text_all_data.rdf",
                                                        vyr_tables::CTableWriter::TextToBinary(texts)));
        tables = std::make_unique<CTableContainer>();
        ASSERT_TRUE(dlgtest::LoadTables(*tables, {{CTableContainer::TABLE_NPC, "table_npc_data"},
                                                  {CTableContainer::TABLE_DOJO, "table_dojo_data"},
                                                  {CTableContainer::TABLE_ITEM, "table_item_data"},
                                                  {CTableContainer::TABLE_TEXT_ALL, "table_text_all_data"}}));
        // The tables go in before the NPCs are created and before any window looks up a record.
        // TearDown clears the pointer before it frees the container.
        g_pTableContainer = tables.get();
        world = std::make_unique<dlgtest::AvatarWorld>();
        // Two NPCs with the same record and different serials let a test check that the window
        // follows one object and not the kind of NPC.
        for (std::uint32_t serial : {kDojoSerial, kOtherSerial}) {
            sNPC_BRIEF brief{};
            brief.tblidx = kDojoNpc;
            sCHARSTATE state{};
            state.sCharStateBase.byStateID = 2;
            ASSERT_NE(CQelSLEventGenerator::SobNpcCreate(3, serial, {2, 0, 2}, {0, 0, 1}, &brief, &state, 1, 0),
                      nullptr);
        }
        global->SetGamePacketGenerator(&game);
        info = new CDojoInfoGui("DojoInfo");
        ASSERT_TRUE(info->Create());
        CQelPLGuiManager::GetInstance()->AddGui(info);
        // Opening and closing reach the window through this registered callback, so without it a
        // dialog request for its id would do nothing.
        CDialogManager::GetInstance()->RegistDialog(CDojoInfoGui::kDialogId, info, &CDojoInfoGui::SwitchDialog);
    }
    void TearDown() override
    {
        // GoogleTest runs TearDown even when an ASSERT ended SetUp early, and the window may then
        // not exist yet.
        if (info) {
            // The window leaves the dialog manager and the GUI manager before it is destroyed and
            // deleted, so neither is left with a pointer to it.
            CDialogManager::GetInstance()->UnRegistDialog(CDojoInfoGui::kDialogId);
            CQelPLGuiManager::GetInstance()->RemoveGui(info);
            info->Destroy();
            delete info;
        }
        global->SetGamePacketGenerator(nullptr);
        world.reset();
        CMsgBoxManager::DeleteInstance();
        CDialogManager::DestoryInstance();
        g_pTableContainer = nullptr;
        tables.reset();
        dlgtest::GuiFixture::TearDown();
    }
    // The player talks to the NPC and picks the dojo information entry.
    void Talk(std::uint32_t serial)
    {
        world->avatar->SetTargetID(serial);
        info->SetPageType(CDojoInfoGui::PAGE_INFO);
        CVyrEventGenerator::NPCDialogOpen(serial, CDojoInfoGui::kDialogId);
    }
    static bool IsOpen() { return CDialogManager::GetInstance()->IsOpenDialog(CDojoInfoGui::kDialogId) != 0; }
    std::wstring Text(const char* name) const
    {
        auto* box = dynamic_cast<gui::CStaticBox*>(info->GetComponent(name));
        return box ? std::wstring(box->GetText()) : L"<none>";
    }
    // The component is used unchecked, so the name has to exist in the window's page.
    bool Shown(const char* name) const { return info->GetComponent(name)->IsVisible(); }
    // Decodes the dojo information requests among the recorded packets, in the order sent. Nothing
    // clears the packets, so the list grows over the whole test and a repeated opening repeats its
    // serial.
    std::vector<std::uint32_t> AskedNpcs() const
    {
        std::vector<std::uint32_t> asked;
        for (std::size_t i = 0; i < sender.packets.size(); ++i)
            if (sender.Opcode(i) == UG_DOJO_NPC_INFO_REQ) {
                sUG_DOJO_NPC_INFO_REQ req;
                // EXPECT and not ASSERT, since ASSERT returns without a value and does not compile
                // in a function that returns one.
                EXPECT_TRUE(req.Read(sender.packets[i].data(), static_cast<int>(sender.packets[i].size())));
                asked.push_back(req.hNpcHandle);
            }
        return asked;
    }
    // Builds the server's answer for this dojo with fixed contents. Only the owner and the peace
    // state vary, and an empty guild name means that no guild owns the dojo.
    static sVYR_DOJO_NPC_INFO Reply(std::u16string guild, std::uint8_t peace)
    {
        sVYR_DOJO_NPC_INFO reply;
        reply.dojoTblidx = kDojoIndex;
        reply.wszName.Set(guild);
        reply.byLevel = 2;
        reply.dwGuildReputation = 14000;
        reply.dwMaxGuildPointEver = 20000;
        reply.byPeaceStatus = peace;
        reply.wszSeedCharName.Set(u"Kael");
        reply.wszNoticeCharName.Set(u"Hoy");
        reply.wszNotice.Set(u"Entrenamos al alba");
        reply.wszChallengeName.Set(u"Lobos");
        reply.wszChallengeLeaderName.Set(u"Rai");
        return reply;
    }
    // The data pointers are untyped and the kind decides how they are read. Kind 4 takes a whole
    // sVYR_DOJO_NPC_INFO, 1 a one-byte level, 2 a wide string, and 5 needs no data. A wrong
    // pairing compiles and is read as the wrong type.
    static void Notify(std::uint8_t kind, std::uint32_t dojo, void* first = nullptr, void* second = nullptr)
    {
        CQelSLEventGenerator::DojoEventNotify(kind, dojo, first, second, nullptr);
    }

    std::unique_ptr<CTableContainer> tables;
    std::unique_ptr<dlgtest::AvatarWorld> world;
    dlgtest::RecordingSender sender;
    // Keeps the address of sender, which therefore has to be declared first.
    CGamePacketGenerator game{&sender};
    CDojoInfoGui* info = nullptr;
};

TEST_F(DojoInfoTest, OpeningAsksForTheNpcsDojoAndTheReplyFillsBothPages)
{
    Talk(kDojoSerial);
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(AskedNpcs(), std::vector<std::uint32_t>{kDojoSerial});
    auto* page = dynamic_cast<CDojoInfo_Info*>(info->GetPage(CDojoInfoGui::PAGE_INFO));
    ASSERT_NE(page, nullptr);
    // Checked before any reply is sent, so the index can only come from the NPC's table record.
    EXPECT_EQ(page->GetDojoIndex(), kDojoIndex) << "the NPC's contents index";
    struct Case {
        const char* name;
        std::u16string guild;
        std::uint8_t peace;
        const wchar_t *dojoName, *guildName, *peaceText;
    };
    // The rows run on the same open window and their order counts. State 9 has no text, so the
    // second row can expect "Tranquila" only because the first row set it.
    const Case cases[] = {
        {"owned by a guild", u"Osos", 3, L"Osos Dojo", L"Osos", L"Tranquila"},
        {"no owner: the city's name; a bad peace state keeps the last", u"", 9, L"Villa Roca Dojo", L"", L"Tranquila"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sVYR_DOJO_NPC_INFO reply = Reply(c.guild, c.peace);
        Notify(4, kDojoIndex, &reply);
        EXPECT_EQ(Text("stbDojoName"), c.dojoName);
        EXPECT_EQ(Text("stbGuildName"), c.guildName);
        EXPECT_EQ(Text("stbPublicPeace"), c.peaceText);
        // The reply's level 2 against the highest level, 3.
        EXPECT_EQ(Text("stbDojoLevel"), L"2 / 3");
        EXPECT_EQ(Text("stbDojoAreaName"), L"Villa Roca");
        EXPECT_EQ(Text("stbGuildPoint"), L"14000 / 20000");
        EXPECT_EQ(Text("stbOskaruPlayer"), L"Kael");
        EXPECT_EQ(Text("stbNoticeDay"), L"Hoy");
        EXPECT_EQ(Text("stbScrambleOffenceGuild_Name"), L"Lobos");
        EXPECT_EQ(Text("stbScrambleOffenceGuild_Master"), L"Rai");
    }
}

TEST_F(DojoInfoTest, OnlyItsOwnDojosNoticesChangeThePage)
{
    Talk(kDojoSerial);
    sVYR_DOJO_NPC_INFO reply = Reply(u"Osos", 3);
    Notify(4, kDojoIndex, &reply);
    std::uint8_t level = 3;
    // An array and not a pointer to a literal, because Notify takes a pointer to data that is not
    // const.
    wchar_t seed[] = L"Mia";
    struct Case {
        const char* name;
        std::uint8_t kind;
        std::uint32_t dojo;
        void* data;
        const char* box;
        const wchar_t* expected;
    };
    // Each row starts from what the row before it left behind. Another dojo's notice comes before
    // the same notice for this dojo, so the first must leave the text standing and the second must
    // change it.
    const Case cases[] = {
        {"another dojo's level", 1, 9, &level, "stbDojoLevel", L"2 / 3"},
        {"its level", 1, kDojoIndex, &level, "stbDojoLevel", L"3 / 3"},
        {"its seed player", 2, kDojoIndex, seed, "stbOskaruPlayer", L"Mia"},
        {"another dojo lost", 5, 9, nullptr, "stbDojoName", L"Osos Dojo"},
        {"its dojo lost empties it", 5, kDojoIndex, nullptr, "stbDojoName", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Notify(c.kind, c.dojo, c.data);
        EXPECT_EQ(Text(c.box), c.expected);
    }
    EXPECT_EQ(Text("stbScrambleOffenceGuild_Name"), L"") << "the battle page is emptied too";
}

TEST_F(DojoInfoTest, TheTabsShowOnePageAndTheWindowReopensOnTheFirst)
{
    Talk(kDojoSerial);
    ASSERT_TRUE(IsOpen());
    EXPECT_TRUE(Shown("stbDojoName"));
    EXPECT_FALSE(Shown("stbScrambleOffenceGuild_Name"));
    auto* tabs = dynamic_cast<gui::CTabButton*>(info->GetComponent("TabButton"));
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->GetButtonCount(), 2);
    // Going to the second tab has to hide the first page's boxes and its buttons as well, because
    // both pages are components of the same window.
    tabs->SelectTab(1, 1);
    EXPECT_EQ(info->GetPageType(), CDojoInfoGui::PAGE_BATTLE);
    EXPECT_FALSE(Shown("stbDojoName"));
    EXPECT_FALSE(Shown("btnNotice"));
    EXPECT_TRUE(Shown("stbScrambleOffenceGuild_Name"));
    EXPECT_TRUE(Shown("btnAskScramble"));
    // The challenge asks first; its box carries the NPC its yes challenges.
    sltest::Recorder boxes({&g_EventMsgBoxShow});
    std::vector<std::pair<std::string, std::uint32_t>> asked;
    boxes.onMessage = [&](RWS::CMsg& msg) {
        const auto* box = static_cast<SVyrEventMsgBoxShow*>(msg.pData);
        // Not every box carries data, so a missing payload is recorded as NPC 0 and is not
        // followed.
        asked.emplace_back(box->pcKey, box->pData ? box->pData->hNPCHandle : 0u);
    };
    auto* battle = dynamic_cast<CDojoInfo_Battle*>(info->GetPage(CDojoInfoGui::PAGE_BATTLE));
    ASSERT_NE(battle, nullptr);
    // The handler is called directly and only the question is checked. The challenge itself would
    // follow from a yes in the box.
    battle->OnClicked_AskScrambleButton(nullptr);
    EXPECT_EQ(asked,
              (std::vector<std::pair<std::string, std::uint32_t>>{{"DST_DOJO_SCRAMBLE_ASK_CHALLENGE", kDojoSerial}}));
    battle->OnClicked_AskDuelButton(nullptr);
    EXPECT_EQ(asked.size(), 1u) << "the duel's button does nothing";
    info->OnClicked_ExitButton(nullptr);
    EXPECT_FALSE(IsOpen());
    // The window was closed on the battle page. Talk sets the information page before it opens,
    // and the boxes shown have to agree with that.
    Talk(kDojoSerial);
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(info->GetPageType(), CDojoInfoGui::PAGE_INFO);
    EXPECT_TRUE(Shown("stbDojoName"));
    EXPECT_EQ(AskedNpcs().size(), 2u) << "each opening asks again";
}

TEST_F(DojoInfoTest, TheWindowFollowsItsNpc)
{
    struct Case {
        const char* name;
        std::function<void()> act;
        bool open;
    };
    // The third argument of DialogEvent tells which dialog is meant: 107 closes this window and 92
    // leaves it open. A first argument other than 0 is a refusal, and it closes the window too.
    const Case cases[] = {
        {"another object deleted", [] { CVyrEventGenerator::CharObjDelete(kOtherSerial); }, true},
        {"leaving another dialog's NPC", [] { CVyrEventGenerator::DialogEvent(0, 0, 92, 0, 0, 0, 0); }, true},
        {"its NPC deleted", [] { CVyrEventGenerator::CharObjDelete(kDojoSerial); }, false},
        {"leaving its NPC", [] { CVyrEventGenerator::DialogEvent(0, 0, 107, 0, 0, 0, 0); }, false},
        {"the service refused", [] { CVyrEventGenerator::DialogEvent(7, 0, 107, 0, 0, 0, 0); }, false},
        {"another NPC's request only closes it", [this] { Talk(kOtherSerial); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A row that closed the window leaves it closed, so it is opened again for this NPC. Rows
        // that kept it open carry straight on, since another Talk is not needed.
        if (!IsOpen())
            Talk(kDojoSerial);
        ASSERT_TRUE(IsOpen());
        c.act();
        EXPECT_EQ(IsOpen(), c.open);
        if (!c.open) {
            // A closed window must forget its NPC, or later notices about that NPC would still
            // concern it.
            EXPECT_EQ(info->GetNPCSerial(), CDojoInfoGui::kNone);
        }
    }
    Talk(kOtherSerial);
    EXPECT_TRUE(IsOpen()) << "a further request opens it for the other NPC";
    EXPECT_EQ(info->GetNPCSerial(), kOtherSerial);
}

TEST_F(DojoInfoTest, AnNpcWithoutItsRecordIsRefused)
{
    world->avatar->SetTargetID(0x1EFF);
    // No object was created with this serial. The event is sent directly because Talk would also
    // set the page type, which plays no part in a refusal.
    CVyrEventGenerator::NPCDialogOpen(0x1EFF, CDojoInfoGui::kDialogId);
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(AskedNpcs().empty());
    Talk(kDojoSerial);
    EXPECT_TRUE(IsOpen()) << "the refused opening does not hold the next one back";
}

// ---- the upgrade window

class DojoUpgradeTest : public DojoInfoTest
{
protected:
    void SetUp() override
    {
        DojoInfoTest::SetUp();
        upgrade = new CDojoUpradeGui("DojoUpgrade");
        ASSERT_TRUE(upgrade->Create());
        CQelPLGuiManager::GetInstance()->AddGui(upgrade);
        CDialogManager::GetInstance()->RegistDialog(CDojoUpradeGui::kDialogId, upgrade, &CDojoUpradeGui::SwitchDialog);
        CIconMoveManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        ASSERT_TRUE(CInfoWndManager::CreateInstance());
        // The bag comes first because the other three items lie in it, at its positions 0, 1 and
        // 2.
        AddItem(kBagSerial, kBagItem, CONTAINER_TYPE_BAGSLOT, 0);
        AddItem(kRockSerial, kRockItem, CONTAINER_TYPE_BAG1, 0);
        AddItem(kPotionSerial, kPotionItem, CONTAINER_TYPE_BAG1, 1);
        AddItem(kSecondRock, kRockItem, CONTAINER_TYPE_BAG1, 2);
        // Created after the items, so icon messages sent while the bag is filled do not show up in
        // the tests' expectations.
        events = std::make_unique<sltest::Recorder>(
            std::vector<RWS::CEventId*>{&g_EventMsgBoxShow, &g_EventEnableItemIcon});
        events->onMessage = [this](RWS::CMsg& msg) {
            // The message id decides which structure the untyped payload is cast to, so another
            // event added to the recorder needs a branch of its own.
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
        // The recorder goes first, since closing the window gives its rock back and would still
        // send icon messages into it.
        events.reset();
        CInfoWndManager::DeleteInstance();
        CIconMoveManager::DeleteInstance();
        CDialogManager::GetInstance()->UnRegistDialog(CDojoUpradeGui::kDialogId);
        CQelPLGuiManager::GetInstance()->RemoveGui(upgrade);
        upgrade->Destroy();
        delete upgrade;
        // Last, because the base class deletes the dialog manager that the upgrade window has just
        // been taken out of.
        DojoInfoTest::TearDown();
    }
    // The avatar knows the NPC's dojo at that level, owned by guild 800.
    void DojoAt(std::uint8_t level)
    {
        // The old record is dropped first, so a test can go through several levels without
        // anything left over from the one before.
        world->avatar->GetDojo()->Destroy();
        sVYR_DOJO_BRIEF brief{800, kDojoIndex, level, {}};
        CQelSLEventGenerator::DojoEvent(0, 0xFFFFFFFF, &brief, nullptr, nullptr);
    }
    // The menu opens dialog 110 without an NPC; the window reads the avatar's target.
    bool Open()
    {
        // The target has to be set before the opening, since the request itself carries no NPC.
        world->avatar->SetTargetID(kDojoSerial);
        CDialogManager::GetInstance()->OpenDialog(CDojoUpradeGui::kDialogId, 0xFFFFFFFF, 1);
        return CDialogManager::GetInstance()->IsOpenDialog(CDojoUpradeGui::kDialogId) != 0;
    }
    std::wstring UpgradeText(const char* name) const
    {
        auto* box = dynamic_cast<gui::CStaticBox*>(upgrade->GetComponent(name));
        return box ? std::wstring(box->GetText()) : L"<none>";
    }
    static void AddItem(std::uint32_t serial, std::uint32_t tblidx, std::uint8_t place, std::uint8_t slot)
    {
        // The item goes to avatar 70, the world's own character, as a single piece.
        sITEM_OPTION_SET options = CQelSobItemAttr::AllBitsOptionSet();
        CQelSLEventGenerator::SobItemAdd(70, serial, tblidx, &options, place, slot, 1, 0, 0, 9, 9, 0, 0, 0, nullptr, 0,
                                         0, 0);
    }
    // The pointer on the screen, at a place given in the window's own coordinates.
    struct Point {
        int x, y;
    };
    Point Screen(int x, int y) const
    {
        // Read at each call, so the point stays right wherever the window stands. With the
        // window's corner at 200, 100, the slot point 280, 315 becomes 480, 415.
        const CRectangle s = upgrade->GetComponent("dlgMain")->GetScreenRect();
        return {s.left + x, s.top + y};
    }
    static gui::CGUIManager* Pointer() { return CQelPLGuiManager::GetInstance()->GetGuiManager(); }
    void MoveTo(int x, int y) const
    {
        const Point p = Screen(x, y);
        // Goes through the GUI manager, so the window gets its mouse move and leave messages as it
        // would from a real pointer. Calling the window's handler directly skips that routing.
        Pointer()->OnMouseMove(0, p.x, p.y);
    }
    // A press of a button at one place of the window and its release at another.
    void Click(int button, Point press, Point release) const
    {
        const Point down = Screen(press.x, press.y), up = Screen(release.x, release.y);
        Pointer()->OnMouseDown(button, down.x, down.y, 0, false);
        // The move between press and release takes the pointer to the release point first, as a
        // real mouse would.
        Pointer()->OnMouseMove(0, up.x, up.y);
        Pointer()->OnMouseUp(button, up.x, up.y, 0);
    }
    // The bag item picked up and dropped on the rock slot; true while it is still held.
    bool Drop(std::uint32_t serial, std::uint32_t bagSlot) const
    {
        CIconMoveManager* drag = CIconMoveManager::GetInstance();
        // Place 2 is the bag the items were put in, and one piece is picked up. The caller must
        // give the item's true position in that bag.
        EXPECT_EQ(drag->IconMovePickUp(serial, 2, bagSlot, 1, nullptr), 1);
        Click(0, kInSlot, kInSlot);
        const bool held = drag->IsPickedUp() != 0;
        // A refused item is still in the hand at this point. The drag is ended either way so that
        // it cannot disturb the next click, and the state is read before that.
        drag->IconMoveEnd();
        return held;
    }
    static void SendToSlot(std::uint32_t serial)
    {
        // Moves the item from its bag, place 2, to place 17, the rock slot, without a drag. The
        // structure lives on the stack, so the message must be handled before this function
        // returns, and the tests rely on that too.
        SVyrEventDirectMoveIcon move{serial, 2, 17, 2, 1};
        RWS::CMsg msg(g_EventDirectMoveIcon, &move);
        RWS::_SendMsg(msg);
    }
    static CInfoWndManager* Info() { return CInfoWndManager::GetInstance(); }

    // Points in the window's own coordinates. The first lies inside the rock slot, the second in
    // the window but off the slot.
    static constexpr Point kInSlot{280, 315}, kOutside{60, 300};
    CDojoUpradeGui* upgrade = nullptr;
    std::unique_ptr<sltest::Recorder> events;
    std::vector<std::string> alarms;
    std::vector<std::pair<int, int>> icons;
};

TEST_F(DojoUpgradeTest, TheLevelGivesItsPicturesLevelsAndTheNextUpgradesCost)
{
    struct Case {
        std::uint8_t level;
        int visual;
        const wchar_t *cur, *next, *points;
    };
    // The picture index is one less than the level up to 3, and level 6 gets 3. From level 3 on
    // there is no next level, so that box is empty while the points are still shown.
    const Case cases[] = {
        {1, 0, L"Lv 1", L"Lv 2", L"14000"},
        {2, 1, L"Lv 2", L"Lv 3", L"18000"},
        {3, 2, L"Lv 3", L"", L"20000"},
        {6, 3, L"Lv 6", L"", L"30000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.level));
        DojoAt(c.level);
        ASSERT_TRUE(Open());
        EXPECT_EQ(upgrade->GetVisualLevel(), c.visual);
        EXPECT_EQ(UpgradeText("stbDojoCurLevel"), c.cur);
        EXPECT_EQ(UpgradeText("stbDojoNextLevel"), c.next);
        EXPECT_EQ(UpgradeText("stbNeedGuildPoint"), c.points);
        upgrade->OnClicked_ExitButton(nullptr);
        // Checked after each closing, so every row starts from a window that has forgotten its
        // NPC.
        EXPECT_EQ(upgrade->GetNPCSerial(), CDojoUpradeGui::kNone);
    }
    DojoAt(1);
    ASSERT_TRUE(Open());
    EXPECT_EQ(UpgradeText("stbNeedKoldaPoint"), L"5,000,000");
    // Four openings in the loop and one after it make five requests, all for the same NPC.
    EXPECT_EQ(AskedNpcs(), std::vector<std::uint32_t>(5, kDojoSerial)) << "each opening asks for the dojo's name";
}

TEST_F(DojoUpgradeTest, TheGuildsPointsAreRedWhenShortAndTheNameComesWithTheReply)
{
    DojoAt(1);
    CQelGuild* guild = world->avatar->GetGuild();
    const struct {
        std::uint32_t points;
        // Level 1 needs 14000 points, so the rows sit on both sides of the limit: 13999 is short
        // and exactly 14000 is enough.
        unsigned int colour;
    } cases[] = {{13999, CDojoUpradeGui::kShortColor}, {14000, CDojoUpradeGui::kEnoughColor}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        const std::uint32_t ever = c.points;
        CQelSLEventGenerator::SLGuildEvent(20, 0, &c.points, &ever);
        // Makes sure the guild has taken the new points before the window is opened, so a wrong
        // colour below can only come from the window.
        ASSERT_EQ(guild->GetReputation(), c.points);
        ASSERT_TRUE(Open());
        auto* owned = dynamic_cast<gui::CStaticBox*>(upgrade->GetComponent("stbConsumptionGuildPoint"));
        // The mask drops the top byte and compares only red, green and blue.
        EXPECT_EQ(owned->GetTextColor() & 0xFFFFFF, c.colour);
        upgrade->OnClicked_ExitButton(nullptr);
    }
    ASSERT_TRUE(Open());
    sVYR_DOJO_NPC_INFO reply = Reply(u"Osos", 3);
    Notify(4, kDojoIndex, &reply);
    EXPECT_EQ(UpgradeText("stbDojoName"), L"Osos Dojo");
    reply = Reply(u"", 3);
    Notify(4, kDojoIndex, &reply);
    EXPECT_EQ(UpgradeText("stbDojoName"), L"Villa Roca Dojo") << "no owner: the city";
}

TEST_F(DojoUpgradeTest, TheUpgradeAsksWithItsFunctionAndTheAnswerUnlocksTheSlot)
{
    sltest::Recorder boxes({&g_EventMsgBoxShow});
    std::vector<std::pair<std::string, int>> asked;
    boxes.onMessage = [&](RWS::CMsg& msg) {
        const auto* box = static_cast<SVyrEventMsgBoxShow*>(msg.pData);
        // A plain char may be signed, so the byte is widened as unsigned first. That leaves -1
        // free to mean a box without data.
        asked.emplace_back(box->pcKey, box->pData ? static_cast<unsigned char>(box->pData->acKeyData[0]) : -1);
        if (box->pData) {
            EXPECT_EQ(box->pData->hNPCHandle, kDojoSerial);
        }
    };
    // The first data byte names the upgrade function, 19 from level 1 and 22 from level 2. At
    // level 3 the box is a plain notice with nothing to answer, hence -1.
    const struct {
        std::uint8_t level;
        std::pair<std::string, int> box;
    } cases[] = {{1, {"DST_DOJO_ASK_UPGRAGE_WITH_KOLDA", 19}},
                 {2, {"DST_DOJO_ASK_UPGRAGE_WITH_KOLDA", 22}},
                 {3, {"DST_DOJO_CAN_NOT_UPGRADE_BECAUSE_MAX_LEVEL", -1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.level));
        DojoAt(c.level);
        ASSERT_TRUE(Open());
        asked.clear();
        upgrade->OnClicked_UpgradeButton(nullptr);
        // Calling front on an empty vector is undefined, so the test stops here if no box was
        // asked for.
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(asked.front(), c.box);
        upgrade->OnClicked_ExitButton(nullptr);
    }
    DojoAt(1);
    ASSERT_TRUE(Open());
    // For place 17 a first argument of 0 locks the rock slot and 1 frees it again.
    CVyrEventGenerator::EnableItemIcon(0, 17, 0, -1);
    EXPECT_TRUE(upgrade->IsRockSlotLocked());
    CVyrEventGenerator::EnableItemIcon(1, 17, 0, -1);
    EXPECT_FALSE(upgrade->IsRockSlotLocked()) << "any answer but yes unlocks the slot";
}

// The slot lights while the pointer is over it (the dialog's own coordinates)
// and goes dark as it leaves; a put-down of a dragged icon ends a highlight.
TEST_F(DojoUpgradeTest, TheRockSlotLightsUnderThePointer)
{
    DojoAt(1);
    ASSERT_TRUE(Open());
    const struct {
        int x, y;
        bool lit;
    } cases[] = {{270, 305, true}, {299, 332, true}, {300, 305, false}, {267, 305, false}, {20, 20, false}};
    for (const auto& c : cases) {
        // The handler is called directly, so these are the dialog's own coordinates and no screen
        // position is added.
        upgrade->OnMouseMove(0, c.x, c.y);
        EXPECT_EQ(upgrade->IsSlotFocused(), c.lit) << c.x << "," << c.y;
    }
    upgrade->OnMouseMove(0, 270, 305);
    upgrade->OnMouseLeave(nullptr);
    EXPECT_FALSE(upgrade->IsSlotFocused());
    CVyrEventGenerator::IconMoveClick(0);
    EXPECT_FALSE(upgrade->IsRockDragFocused());
}

TEST_F(DojoUpgradeTest, ANpcWithoutADojoRecordIsRefusedAndTheNpcsGoingClosesIt)
{
    // The NPC itself still stands there. Only the avatar's record of the dojo is gone, and that is
    // enough to refuse the opening before anything is asked.
    world->avatar->GetDojo()->Destroy();
    EXPECT_FALSE(Open());
    EXPECT_TRUE(AskedNpcs().empty());
    DojoAt(1);
    ASSERT_TRUE(Open());
    // The other NPC shares the same table record, so the window has to compare serials and not
    // records.
    CVyrEventGenerator::CharObjDelete(kOtherSerial);
    EXPECT_TRUE(CDialogManager::GetInstance()->IsOpenDialog(CDojoUpradeGui::kDialogId));
    CVyrEventGenerator::CharObjDelete(kDojoSerial);
    EXPECT_FALSE(CDialogManager::GetInstance()->IsOpenDialog(CDojoUpradeGui::kDialogId));
}

// The pictures tell what the dojo has now and what the next level brings,
// while the dojo can still rise; the rock in the slot tells what it is. Each
// is the window's own info window, and it closes off them and on leaving.
TEST_F(DojoUpgradeTest, ThePicturesAndTheRockTellWhatTheyAreUnderThePointer)
{
    const int kItem = CInfoWndManager::INFOWND_STATE_ITEM, kText = CInfoWndManager::INFOWND_STATE_JUST_WTEXT,
              kNone = CInfoWndManager::INFOWND_NOTSHOW;
    // Where the pictures lie depends on the level: the current one is tried at 20, 80 for level 1
    // and at 136, 163 for level 2. The rows that expect nothing cover levels that cannot rise, the
    // gap between the pictures, and the slot while it is empty.
    const struct {
        std::uint8_t level;
        Point at;
        int shown, state;
    } cases[] = {
        {1, {20, 80}, kText, CDojoUpradeGui::INFO_CURRENT_LEVEL},
        {1, {300, 160}, kText, CDojoUpradeGui::INFO_NEXT_LEVEL},
        {2, {136, 163}, kText, CDojoUpradeGui::INFO_CURRENT_LEVEL},
        {2, {190, 100}, kText, CDojoUpradeGui::INFO_NEXT_LEVEL},
        {3, {20, 80}, kNone, CDojoUpradeGui::INFO_NONE},
        {6, {190, 100}, kNone, CDojoUpradeGui::INFO_NONE},
        {1, {160, 100}, kNone, CDojoUpradeGui::INFO_NONE},
        {1, kInSlot, kNone, CDojoUpradeGui::INFO_NONE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.level) << " at " << c.at.x << "," << c.at.y);
        DojoAt(c.level);
        ASSERT_TRUE(Open());
        MoveTo(c.at.x, c.at.y);
        EXPECT_EQ(Info()->GetInfoWndState(), c.shown);
        EXPECT_EQ(upgrade->GetInfoWindowState(), c.state);
        if (c.shown != kNone) {
            EXPECT_EQ(Info()->GetRequestGui(), CDojoUpradeGui::kDialogId);
            // The pointer goes to the gap only when something was shown, to see it disappear while
            // the pointer is still inside the window.
            MoveTo(160, 100);
            EXPECT_EQ(Info()->GetInfoWndState(), kNone) << "between the pictures";
            EXPECT_EQ(upgrade->GetInfoWindowState(), CDojoUpradeGui::INFO_NONE);
        }
        upgrade->OnClicked_ExitButton(nullptr);
    }

    DojoAt(1);
    ASSERT_TRUE(Open());
    // The rock arrives without a drag, so the pointer has not touched the slot before the next
    // move.
    SendToSlot(kRockSerial);
    ASSERT_EQ(upgrade->GetRockSerial(), kRockSerial);
    MoveTo(kInSlot.x, kInSlot.y);
    EXPECT_EQ(Info()->GetInfoWndState(), kItem);
    EXPECT_EQ(Info()->GetRequestGui(), CDojoUpradeGui::kDialogId);
    EXPECT_TRUE(upgrade->IsSlotFocused());
    MoveTo(20, 80);
    EXPECT_EQ(Info()->GetInfoWndState(), kText);
    EXPECT_FALSE(upgrade->IsSlotFocused());
    // Plain screen coordinates, not the window's own, so the pointer is taken right out of the
    // window.
    Pointer()->OnMouseMove(0, 5, 5);
    EXPECT_EQ(Info()->GetInfoWndState(), kNone) << "the pointer left the window";
    MoveTo(kInSlot.x, kInSlot.y);
    ASSERT_EQ(Info()->GetInfoWndState(), kItem);
    // The pointer still rests on the slot, so no leave message comes. The closing itself has to
    // take the information away.
    upgrade->OnClicked_ExitButton(nullptr);
    EXPECT_EQ(Info()->GetInfoWndState(), kNone) << "closing takes the rock's information away";
}

// Off the pictures and the slot, and on leaving the window, the info window
// closes whoever asked for it.
TEST_F(DojoUpgradeTest, OffThePicturesOrLeavingTheWindowClosesAnyInfoWindow)
{
    constexpr int kOtherDialog = 5;
    // Kept as a string that is not const, since the info window is handed a pointer to characters
    // it could change.
    std::wstring other = L"Otra ventana";
    DojoAt(1);
    ASSERT_TRUE(Open());
    const struct {
        const char* where;
        Point at;
    } cases[] = {{"between the pictures", {165, 105}}, {"off the window", {-5, -5}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        // The window first shows its own information and loses it again in the gap. Its own state
        // is therefore already empty when the other dialog's information appears, and the close
        // below cannot depend on that state.
        MoveTo(20, 80);
        MoveTo(160, 100);
        Info()->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_JUST_WTEXT, 0, 0, other.data(), kOtherDialog);
        // Confirms that the information now belongs to the other dialog, or its closing would
        // prove nothing.
        ASSERT_EQ(Info()->GetRequestGui(), kOtherDialog);
        MoveTo(c.at.x, c.at.y);
        EXPECT_EQ(Info()->GetInfoWndState(), CInfoWndManager::INFOWND_NOTSHOW);
        EXPECT_EQ(upgrade->GetInfoWindowState(), CDojoUpradeGui::INFO_NONE);
    }
}

// Only rocks go into the slot and their bag icons grey; a right click whose
// press and release are both on the slot, or both off it, takes the rock out.
TEST_F(DojoUpgradeTest, OnlyRocksGoIntoTheSlotAndARightClickTakesThemOut)
{
    DojoAt(1);
    ASSERT_TRUE(Open());
    // The refusal leaves three traces to check: the alarm, the empty slot, and no icon message,
    // since the potion's bag icon must not grey.
    EXPECT_TRUE(Drop(kPotionSerial, 1)) << "the potion stays in the hand";
    EXPECT_EQ(alarms, std::vector<std::string>{"DST_DOJO_ONLY_REGISTER_ITEM"});
    EXPECT_EQ(upgrade->GetRockSerial(), CDojoUpradeGui::kNone);
    EXPECT_TRUE(icons.empty());
    EXPECT_FALSE(Drop(kRockSerial, 0)) << "the drag ends on the rock";
    EXPECT_EQ(upgrade->GetRockSerial(), kRockSerial);
    EXPECT_EQ(icons, (std::vector<std::pair<int, int>>{{0, 2}})) << "its bag icon greys";

    // What counts is whether press and release agree about the slot. A click begun on one side of
    // its edge and ended on the other leaves the rock where it is.
    const struct {
        Point press, release;
        bool out;
    } cases[] = {{kInSlot, kInSlot, true}, {kOutside, kOutside, true}, {kInSlot, kOutside, false},
                 {kOutside, kInSlot, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.press.x << "," << c.press.y << " to " << c.release.x << ","
                                        << c.release.y);
        // On the first pass this replaces the rock dropped above, and on the last the same rock is
        // already in the slot. Either way the slot must hold the second rock before the click.
        SendToSlot(kSecondRock);
        ASSERT_EQ(upgrade->GetRockSerial(), kSecondRock);
        // Putting the rock in sends icon messages of its own. They are dropped here so that only
        // the click's effect is compared.
        icons.clear();
        Click(1, c.press, c.release);
        EXPECT_EQ(upgrade->GetRockSerial(), c.out ? CDojoUpradeGui::kNone : kSecondRock);
        using Icons = std::vector<std::pair<int, int>>;
        // Enabling the icon at place 2 gives the rock back to its bag. If the rock stays in the
        // slot, no message may be sent at all.
        const Icons given = {{1, 2}}, none;
        EXPECT_EQ(icons, c.out ? given : none);
    }
    // The slot is filled once more so that the closing has a rock to return, and the list is then
    // emptied to leave only what the closing sends.
    SendToSlot(kRockSerial);
    icons.clear();
    upgrade->OnClicked_ExitButton(nullptr);
    EXPECT_EQ(icons, (std::vector<std::pair<int, int>>{{1, 2}})) << "closing gives the rock back to its bag";
}

} // namespace dojoinfotest
