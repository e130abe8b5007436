// The NPC conversation menu with the real trigger system: a talk lists the
// quests offered at the NPC, then its services in the menu's order, then the
// exit; a quest card starts the quest; the trigger system's choices and quest
// texts are shown and answered by whatever closes the menu.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tools/dialogs/DialogScriptWriter.h"
#include "VyrClient/Client/Main/ui/chat/CBalloonManager.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CMsgBoxManager.h"
#include "VyrClient/Client/Main/base/events/VyrMsgBoxRecords.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrShared/VyrWire/packets/VyrWarehousePackets.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Item.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelResultCode.h"
#include "VyrClient/Lib/QelSimulation/state/QelGuild.h"
#include "VyrClient/Client/Main/ui/quest/CCommandList.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCameraEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCameraEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "presentation/world/QelPLOptionManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobTriggerObjectAttr.h"
#include "shared/tables/ObjectTable.h"
#include "VyrClient/Client/Main/ui/quest/CCommandNode.h"
#include "VyrClient/Lib/QelSimulation/state/QelDojo.h"
#include "VyrClient/Client/Main/ui/quest/CMultiDialogGui.h"
#include "VyrClient/Client/Main/ui/quest/CQuestGui.h"
#include "VyrClient/Client/Main/ui/quest/CServerSelectNode.h"
#include "gui/widgets/CProgressBar.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/QelSLApiInit.h"
#include "VyrClient/Lib/QelSimulation/content/QelTriggerSyncManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Quest.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelNpcBrief.h"
#include "shared/rules/VyrCharState.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLAvatarPartsLink.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCMain.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/TableContainer.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "tools/demo/TriggersDemo.h"
#include "tools/dialogs/QuestScriptWriter.h"
#include "tools/tables/TableWriter.h"
#include "tools/trigger/TSArchiveWriter.h"
#include "tools/trigger/TSScriptWriter.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrClient/Client/Main/base/events/VyrChatEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrChatEventId.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventId.h"

namespace npcmenutest {

using vyr_tables::CTableWriter;
using vyr_trigger::CTSArchiveWriter;
using vyr_trigger::CTSScriptWriter;

// This number serves three purposes: it is the trigger's tid, the name of its archive entry
// ("3001.t") and the id of its card in the menu. Tests that need another quest use kQuest + 1 or
// kQuest + 5, for which no trigger is written.
constexpr std::uint16_t kQuest = 3001;
// The NPC constants are table indices, not object serials. kSpeech is repeated as the literal
// "501" in the Dialog_Script_Index column of the NPC rows, so a change here has to be made there
// too.
constexpr std::uint32_t kShopNpc = 7, kSilentNpc = 8, kTitle = 73001, kSpeech = 501;
// Serials are chosen apart from the table indices, so a test can tell which of the two the menu
// keeps. In a packet 0x301 travels low byte first as 01 03 00 00, the bytes several tests compare.
constexpr std::uint32_t kShopSerial = 0x301, kSilentSerial = 0x302;
// A guild manager (job 14) whose desk (0x40) is its only service.
constexpr std::uint32_t kGuildNpc = 9, kGuildSerial = 0x303;
// A gamble machine (function bit 0x100000) whose merchant prices a draw at 300 kolda.
constexpr std::uint32_t kGambleNpc = 10, kGambleSerial = 0x304;
// The dojo manager (job 40, bit 0x800000) of dojo 4.
constexpr std::uint32_t kDojoManagerNpc = 11, kDojoManagerSerial = 0x305, kManagedDojo = 4;
// A sealing machine (job 31, function 0x80).
constexpr std::uint32_t kSealerNpc = 12, kSealerSerial = 0x306;

// Offered at the shop NPC.
std::string NpcQuest()
{
    // Containers are linked by their cid: the start container 0 sends both its yes and no links to
    // 254, the end container. The click condition sits inside the start container and names the
    // NPC by table index, which is what ties the quest to the shop NPC.
    CTSScriptWriter w;
    // The title is a key into the quest text table that WriteTables fills, so the card shows
    // "Primer encargo" for 73001.
    w.Open("CQelTSTrigger").Prop("tid", kQuest).Prop("title", kTitle);
    w.Open("CQelTSGroup").Prop("gid", 0);
    w.Open("CVyrTSContStart").Prop("cid", 0).Prop("yeslnk", 254).Prop("nolnk", 254);
    w.Open("CVyrTSClickNPC").Prop("npcidx", kShopNpc).Close();
    w.Close();
    w.Open("CVyrTSContEnd").Prop("cid", 254).Prop("type", 1).Close();
    // These two calls close the group and then the trigger; the containers were closed above. Each
    // Open needs its own Close for the nesting to come out right.
    w.Close().Close();
    return w.Text();
}

sTS_KEY Key(std::uint16_t quest)
{
    // Tests vary the quest id and leave the other fields fixed, so two keys from here differ in
    // tID alone.
    return sTS_KEY{0, quest, 0, 2, 255};
}

// Holds everything a conversation needs: tables, triggers, an avatar in a world with six NPCs, and
// the quest hub that owns the menu. A test raises a message, reads the cards and clicks them; what
// the menu sends back to the trigger system is gathered by the recorder into doQuests, selections
// and questTextAnswers.
class NpcMenuTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        // The base comes first because the text loading and the GUI manager used below are taken
        // as ready. A fatal assertion in this method skips the test body but not TearDown, which
        // is why TearDown checks hub and sync for null.
        dlgtest::GuiFixture::SetUp();
        ASSERT_TRUE(vyr_dialogs_tools::QuestScriptWriter::WriteQuestSet("."));
        // These are the labels of the service cards and the exit. Tests compare the shown text
        // with them, for instance "Almacén" on card 2.
        LoadTexts({{"DST_MULTIDIALOG_MENU_EXIT", L"Salir"},
                   {"DST_MULTIDIALOG_MENU_SHOP", L"Tienda"},
                   {"DST_MULTIDIALOG_MENU_BANK", L"Almac\u00E9n"},
                   {"DST_MULTIDIALOG_MENU_BUY_BANK", L"Comprar almac\u00E9n"},
                   {"DST_MULTIDIALOG_MENU_GUILD", L"Gremio"},
                   {"DST_MULTIDIALOG_MENU_PORTAL", L"Portal"}});
        // The questions the menu asks before a request. Each becomes a message box, and the tests
        // recognise the box by the key given here, not by its text.
        LoadAlarmBoxes({{"DST_GUILD_ADD_FUNCTION", L"\u00BFA\u00F1adir %s por %d puntos y %s?"},
                        {"DST_DOJO_ADD_FUNCTION", L"\u00BFA\u00F1adir %s al dojo por %d puntos y %s?"},
                        {"DST_GUILD_CONTRIBUTION_KOLDA", L"\u00BFAportar %s?"},
                        {"DST_GUILD_DO_MAKE", L"Nombre del gremio"},
                        {"DST_DOJO_ASK_ESTABLISHMENT", L"\u00BFFundar el dojo por %d?"}});
        const CTSArchiveWriter::ENTRIES quests{{std::to_string(kQuest) + ".t", NpcQuest()}};
        // The demo's player and object triggers, and this test's quests.
        ASSERT_TRUE(vyr_demo::WriteTriggersDemo("."));
        // The quests are zipped first and enciphered second, with the key the trigger system
        // itself hands out, so that it can open the archive. The file has to be in place before
        // triggers.Create below.
        ASSERT_TRUE(CTSArchiveWriter::WriteFile(
            "ts/quest.e", CTSArchiveWriter::Encipher(CTSArchiveWriter::Zip(quests), CVyrTSMain::GetArchiveKey())));
        // Comes before triggers.Create because it also sets g_pTableContainer, and a quest is
        // filed under its NPC with the help of the world and spawn tables.
        WriteTables();
        API_LinkSLAvatarParts();
        ASSERT_TRUE(triggers.Create());
        // Receives the answers to quest dialog requests; the choice test asks it at the end
        // whether any request is still pending.
        sync = std::make_unique<CQelTriggerSyncManager>();
        ASSERT_TRUE(sync->Create());
        // IsOpen asks this singleton, so it has to exist before the hub and its menu are created
        // and until they are destroyed.
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        // The avatar is put into world 1, the index of the one row in the world table and the
        // world whose spawn and object tables are loaded.
        world = std::make_unique<dlgtest::AvatarWorld>([](_SAvatarInfo& info) { info.sWorldInfo.tblidx = 1; });
        // Each pair joins an object serial with an NPC table row. The spawn table says where the
        // NPCs belong, but the objects a talk can find exist because of this loop.
        for (auto [serial, npc] :
             {std::pair{kShopSerial, kShopNpc}, std::pair{kSilentSerial, kSilentNpc},
              std::pair{kGuildSerial, kGuildNpc}, std::pair{kGambleSerial, kGambleNpc},
              std::pair{kDojoManagerSerial, kDojoManagerNpc}, std::pair{kSealerSerial, kSealerNpc}}) {
            sNPC_BRIEF brief{};
            // The index leads from the object to its NPC row, and so to its job, function bits,
            // speech and merchant.
            brief.tblidx = npc;
            sCHARSTATE state{};
            state.sCharStateBase.byStateID = 2;
            // All six objects are created at the same place, (2, 0, 2), so distance to the avatar
            // does not set one NPC apart from another. A null result would leave later talks
            // without a partner, hence the fatal check.
            ASSERT_NE(CQelSLEventGenerator::SobNpcCreate(3, serial, {2, 0, 2}, {0, 0, 1}, &brief, &state, 1, 0),
                      nullptr);
        }
        hub = std::make_unique<CQuestGui>();
        ASSERT_TRUE(hub->Create());
        // The recorder listens to exactly three events, and the handler below tells two of them by
        // id and counts whatever is left as a quest text answer. A fourth event added here needs
        // its own branch, or it would be counted in questTextAnswers.
        started = std::make_unique<sltest::Recorder>(std::vector<RWS::CEventId*>{
            &g_EventDoQuest, &g_EventQuestUserSelectDialog_Res, &g_EventQuestNPCDialog_Res});
        started->onMessage = [this](RWS::CMsg& msg) {
            if (msg.Id == g_EventDoQuest.GetRegisteredMsgs())
                doQuests.push_back(static_cast<SQelEventDoQuest*>(msg.pData)->sQuestInfo.sKey.tID);
            else if (msg.Id == g_EventQuestUserSelectDialog_Res.GetRegisteredMsgs())
                selections.push_back(*static_cast<SQelEventQuestUserSelectDialog_Res*>(msg.pData));
            else
                ++questTextAnswers;
        };
    }
    void TearDown() override
    {
        // The recorder goes first: its handler writes into this fixture, so it must not hear
        // anything the hub sends while it is torn down.
        started.reset();
        if (hub)
            hub->Destroy();
        hub.reset();
        world.reset();
        // The dialog manager follows the hub, since the hub's dialogs belong to it while they
        // live.
        CDialogManager::DestoryInstance();
        if (sync)
            sync->Destroy();
        sync.reset();
        // The global pointer is cleared before the container is freed, so no code reached
        // afterwards can follow it to deleted tables.
        g_pTableContainer = nullptr;
        tables.reset();
        dlgtest::GuiFixture::TearDown();
    }
    // Writes every table to disk, loads them into one container and publishes it globally.
    // Function_Bit_Flag cells are hexadecimal without a prefix: 20000469 is 0x20000000 + 0x400 +
    // 0x40 + 0x20 + 0x8 + 0x1. The cell 4294967295 is 0xFFFFFFFF and means that there is no
    // merchant, good or content.
    void WriteTables()
    {
        // The shop NPC gives quests (0x20), sells (0x1), keeps a warehouse (0x8), a guild desk (0x40) and a portal
        // (0x400); its bit 0x20000000 is none of an NPC's functions and offers nothing.
        ASSERT_TRUE(dlgtest::WriteTable(
            "CNPCTable", "table_npc_data",
            {{"Tblidx", "Validity_Able", "Name", "Name_Text", "Job", "Function_Bit_Flag", "Dialog_Script_Index",
              "Merchant_Tblidx_1", "Contents_Tblidx"},
             {{"7", "1", "7", "Bo", "1", "20000469", "501", "70", "4294967295"},
              {"8", "1", "8", "Lia", "1", "0", "501", "4294967295", "4294967295"},
              {"9", "1", "9", "Tova", "14", "40", "501", "4294967295", "4294967295"},
              {"10", "1", "10", "Suerte", "1", "100000", "501", "71", "4294967295"},
              {"11", "1", "11", "Kenzo", "40", "800000", "501", "4294967295", std::to_string(kManagedDojo)},
              {"12", "1", "12", "Sello", "31", "80", "501", "4294967295", "4294967295"}}}));
        // Bo's first merchant: its second and third goods buy warehouse slots 1 and 2; the gamble machine's
        // merchant: a draw for 300 kolda.
        ASSERT_TRUE(dlgtest::WriteTable(
            "CMerchantTable", "table_merchant_data",
            {{"Tblidx", "Item_Tblidx_1", "Item_Tblidx_2", "Item_Tblidx_3", "Sell_Type", "Need_Mileage"},
             {{"70", "700", "701", "702", "8", "0"}, {"71", "700", "4294967295", "4294967295", "8", "300"}}}));
        // The costs are the prices of the warehouse slots: item 701, the merchant's second good,
        // makes slot 1 cost 5000, and item 702 makes slot 2 cost 20000.
        ASSERT_TRUE(dlgtest::WriteTable(
            "CItemTable", "table_item_data",
            {{"Tblidx", "Validity_Able", "Cost"}, {{"700", "1", "10"}, {"701", "1", "5000"}, {"702", "1", "20000"}}}));
        // The NPCs stand in world 1, where the avatar is: the NPC event mapper files the quest under it.
        ASSERT_TRUE(
            dlgtest::WriteTable("CWorldTable", "table_world_data",
                                {{"Tblidx", "Name", "NPC_Spawn_Table_Name", "Object_Spawn_Table_Name",
                                  "Field_Start_Loc_X", "Field_Start_Loc_Z", "Field_End_Loc_X", "Field_End_Loc_Z"},
                                 {{"1", "w", "spawn_w1", "obj_w1", "-2048", "-2048", "2048", "2048"}}}));
        // Its trigger objects: a bind point (0x4), an auction house (0x8000), a rank board (0x10), a mail box
        // (0x80) and a mixer (0x1000).
        ASSERT_TRUE(dlgtest::WriteTable(
            "CObjectTable", "obj_w1",
            {{"Tblidx", "Name", "Func"},
             {{"20", "1", "4"}, {"21", "1", "8000"}, {"22", "1", "10"}, {"23", "1", "80"}, {"24", "1", "1000"}}}));
        // Mob_Tblidx refers to the NPC table. An NPC added there needs a row here as well to
        // belong to world 1.
        ASSERT_TRUE(dlgtest::WriteTable("CSpawnTable", "spawn_w1",
                                        {{"Tblidx", "Mob_Tblidx", "Spawn_Loc_X", "Spawn_Loc_Y", "Spawn_Loc_Z"},
                                         {{"1", "7", "2", "0", "2"},
                                          {"2", "8", "4", "0", "2"},
                                          {"3", "9", "6", "0", "2"},
                                          {"4", "10", "8", "0", "2"},
                                          {"5", "11", "10", "0", "2"},
                                          {"6", "12", "12", "0", "2"}}}));
        // Lists the same six indices as the NPC table; the two have to be kept in step.
        ASSERT_TRUE(dlgtest::WriteTable("CNpcServerTable", "table_npc_data_server",
                                        {{"Tblidx"}, {{"7"}, {"8"}, {"9"}, {"10"}, {"11"}, {"12"}}}));
        vyr_tables::TextData texts;
        // Category 22 holds what NPCs say. All six NPCs share this one speech, so a test of the
        // speech box cannot tell them apart by it.
        texts.categories[22] = {{kSpeech, "Bienvenido al campamento."}};
        // Category 6 holds the NPC names under the number in the Name column, which here equals
        // the NPC's own index: 7 gives "Bo", the menu's title in a talk with the shop.
        texts.categories[6] = {{7, "Bo"}, {8, "Lia"}, {9, "Tova"}, {10, "Suerte"}, {11, "Kenzo"}, {12, "Sello"}};
        ASSERT_TRUE(CTableWriter::WriteFile("table_text_all_data.rdf", CTableWriter::TextToBinary(texts)));
        // Besides the quest's title this holds a question (600) and its two choices (601 and 602),
        // used by the choice request test.
        ASSERT_TRUE(CTableWriter::WriteFile(
            "table_quest_text_data.rdf",
            CTableWriter::QuestTextToBinary(
                {{kTitle, "Primer encargo"}, {600, "\u00BFQu\u00E9 eliges?"}, {601, "Ir"}, {602, "Quedarse"}})));
        tables = std::make_unique<CTableContainer>();
        // The loader takes the file names without their extension, and they must match the names
        // written above. World, spawn and object tables go together: the last two are the ones the
        // world row names.
        ASSERT_TRUE(dlgtest::LoadTables(*tables, {{CTableContainer::TABLE_WORLD, "table_world_data"},
                                                  {CTableContainer::TABLE_NPC_SPAWN, "spawn_w1"},
                                                  {CTableContainer::TABLE_OBJECT, "obj_w1"},
                                                  {CTableContainer::TABLE_NPC, "table_npc_data"},
                                                  {CTableContainer::TABLE_MERCHANT, "table_merchant_data"},
                                                  {CTableContainer::TABLE_ITEM, "table_item_data"},
                                                  {CTableContainer::TABLE_NPC_SERVER, "table_npc_data_server"},
                                                  {CTableContainer::TABLE_TEXT_ALL, "table_text_all_data"},
                                                  {CTableContainer::TABLE_QUEST_TEXT_DATA, "table_quest_text_data"}}));
        // The global borrows the container; the tables member keeps the ownership and has to
        // outlive every use of the global.
        g_pTableContainer = tables.get();
    }
    // Starts a conversation as a click on an NPC would. The message points at a local struct and
    // is handled before this returns, so a test can look at the menu on its next line.
    static void Talk(std::uint32_t serial, std::uint32_t npc)
    {
        SQelEventSobNpcCommunity talk{serial, 1, npc, 0};
        RWS::CMsg msg(g_EventSobNpcCommunity, &talk);
        RWS::_SendMsg(msg);
    }
    // The menu object belongs to the hub and lives on while it is closed, so its partner and mode
    // can be read after a close.
    CMultiDialogGui& Menu() const { return *hub->GetMultiDialog(); }
    // The cards in the list's order: their ids.
    std::vector<int> Cards() const
    {
        std::vector<int> ids;
        for (const CGuiLineTreeNode* node : Menu().GetCommandList()->GetRootNode()->GetChildren())
            ids.push_back(node->GetID());
        return ids;
    }
    // Gives null when no card has the id or the node is of another type. Callers click the result
    // directly where an earlier check of Cards has shown that the card is there.
    CCommandNode* Card(int id) const { return dynamic_cast<CCommandNode*>(Menu().GetCommandList()->FindNode(id)); }
    // Asks the dialog manager, not the menu object, because the object exists whether it is shown
    // or not.
    static bool IsOpen() { return CDialogManager::GetInstance()->IsOpenDialog(CMultiDialogGui::kDialogId) != 0; }

    CVyrTSCMain triggers;
    std::unique_ptr<CQelTriggerSyncManager> sync;
    std::unique_ptr<CTableContainer> tables;
    std::unique_ptr<dlgtest::AvatarWorld> world;
    std::unique_ptr<CQuestGui> hub;
    std::unique_ptr<sltest::Recorder> started;
    // The ids of the quests started, in order. A comparison with a one-element list proves that a
    // click started the quest once and not twice.
    std::vector<std::uint16_t> doQuests;
    // One entry per answer to a choice request, refusals included, so the size shows that no
    // request is answered twice.
    std::vector<SQelEventQuestUserSelectDialog_Res> selections;
    int questTextAnswers = 0;
};

TEST_F(NpcMenuTest, ATalkListsTheQuestsThenTheServicesInOrderThenTheExitAndAQuestCardStartsTheQuest)
{
    Talk(kShopSerial, kShopNpc);
    ASSERT_TRUE(IsOpen());
    // The quest bit gives the quest card, 0x1 gives 0, the warehouse bit 0x8 gives both 2 and 3,
    // the guild desk gives 6 and the portal 64. The bit 0x20000000 adds nothing.
    EXPECT_EQ(Cards(), (std::vector<int>{kQuest, 0, 2, 3, 6, 64, CCommandNode::kExit}));
    EXPECT_EQ(std::wstring(Menu().GetTitleBox()->GetText()), L"Bo");
    EXPECT_EQ(std::wstring(Menu().GetSpeechBox()->GetText()), L"Bienvenido al campamento.");
    // The partner is the object's serial, 0x301, and not the table index 7 that came with the same
    // message.
    EXPECT_EQ(Menu().GetPartner(), kShopSerial);
    EXPECT_EQ(Card(kQuest)->GetKind(), CCommandNode::NODE_QUEST);
    EXPECT_EQ(std::wstring(Card(kQuest)->GetButton()->GetTextComponent()->GetText()), L"Primer encargo");
    EXPECT_EQ(std::wstring(Card(2)->GetButton()->GetTextComponent()->GetText()), L"Almac\u00E9n");

    // Seven cards: two pages of four.
    Menu().OnPaint();
    ASSERT_TRUE(Menu().GetPageLabel()->IsVisible());
    EXPECT_EQ(std::wstring(Menu().GetPageLabel()->GetText()), L"1/2");
    // On the first page there is nothing to go back to, so the button is off.
    EXPECT_FALSE(Menu().GetPreviousButton()->IsEnabled());
    Menu().OnClickSigMovil(nullptr);
    // The page label and the buttons are brought up to date in OnPaint, so the test paints after
    // the click and before it reads them.
    Menu().OnPaint();
    EXPECT_EQ(std::wstring(Menu().GetPageLabel()->GetText()), L"2/2");
    // The last page is kept full: with seven cards and four to a page the scroll stops at 7 - 4 =
    // 3, not at 4, so the fourth card shows on both pages.
    EXPECT_EQ(Menu().GetCommandList()->GetScrollBar()->GetValue(), 3) << "entries 4 to 7";
    EXPECT_FALSE(Menu().GetNextButton()->IsEnabled());
    EXPECT_TRUE(Menu().GetPreviousButton()->IsEnabled());

    // The silent NPC would open no menu anyway, so the partner is what is checked: had the talk
    // been taken, the menu would have let go of serial 0x301.
    Talk(kSilentSerial, kSilentNpc);
    EXPECT_EQ(Menu().GetPartner(), kShopSerial) << "a talk while the menu is shown is ignored";

    // Clicking the quest card does two things at once: it raises the start event for quest 3001
    // and closes the menu.
    Card(kQuest)->OnClickCommand(nullptr);
    EXPECT_EQ(doQuests, std::vector<std::uint16_t>{kQuest});
    EXPECT_FALSE(IsOpen());
}

TEST_F(NpcMenuTest, AnNpcWithoutServicesOnlySpeaksAndTheExitClosesTheTalk)
{
    // SetUp makes no balloon manager, so this test writes the balloon's script, creates the
    // manager from it and deletes it again below.
    ASSERT_TRUE(vyr_dialogs_tools::DialogScriptWriter::WriteBalloon("."));
    ASSERT_TRUE(CBalloonManager::CreateInstance());
    Talk(kSilentSerial, kSilentNpc);
    EXPECT_FALSE(IsOpen()) << "a balloon only";
    // 0xFFFFFFFF is the partner of a menu that talks with nobody. An NPC that merely speaks must
    // leave it so, or a later talk could be taken for a second one.
    EXPECT_EQ(Menu().GetPartner(), 0xFFFFFFFFu);
    CQelSob* silent = CQelSobManager::Find(kSilentSerial);
    EXPECT_TRUE(CBalloonManager::GetInstance()->HasNPCBalloon(silent)) << "its talk in a balloon over it";
    CBalloonManager::DeleteInstance();

    // An NPC with services shows the other half: the menu does open after a balloon talk, and
    // closing it without a choice starts no quest.
    Talk(kShopSerial, kShopNpc);
    ASSERT_TRUE(IsOpen());
    Menu().OnClickCerrarMovil(nullptr);
    EXPECT_FALSE(IsOpen()) << "the close button clicks the exit";
    // The mode goes back to none with the close, so a closed menu does not keep acting on its last
    // kind of conversation.
    EXPECT_EQ(Menu().GetMode(), CMultiDialogGui::MODE_NONE);
    EXPECT_TRUE(doQuests.empty());
}

// A dynamic object's menu: a mixing machine (type 1) offers the mix, any
// other kind of object only the exit.
TEST_F(NpcMenuTest, ADynamicObjectOffersTheMixOnlyWhenItIsAMixingMachine)
{
    // The two rows differ in the type alone, apart from the serial; type 1 adds card 67 before the
    // exit.
    const struct {
        const char* name;
        std::uint32_t serial;
        std::uint8_t type;
        std::vector<int> cards;
    } rows[] = {{"a mixing machine", 0x401, 1, {67, CCommandNode::kExit}},
                {"another kind", 0x402, 4, {CCommandNode::kExit}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The object has to exist before it is used, because the message carries its serial and
        // the menu has to find the object to learn its type.
        ASSERT_NE(CQelSLEventGenerator::SobDynamicObject(70, 26, row.serial, row.type, 55, {3, 0, 2}, 0), nullptr);
        SQelEventSobDynamicObjCommunity use{row.serial, 1};
        // Dynamic objects have their own event, so this goes past Talk and tests another way into
        // the same menu.
        RWS::CMsg msg(g_EventSobDynamicObjCommunity, &use);
        RWS::_SendMsg(msg);
        ASSERT_TRUE(IsOpen());
        EXPECT_EQ(Cards(), row.cards);
        EXPECT_EQ(Menu().GetPartner(), row.serial);
        // The menu must be closed before the next row, since a conversation started while it is
        // shown is ignored.
        Menu().OnClickCerrarMovil(nullptr);
        EXPECT_FALSE(IsOpen());
    }
}

TEST_F(NpcMenuTest, AChoiceRequestShowsItsChoicesAndEveryCloseAnswersIt)
{
    // Zeroed first, then two entries are filled. The request passes the count 2, which marks where
    // the valid branches end.
    sTS_BRANCH_INFO branches{};
    // A branch is a text key and the id to answer with: text 601 answers 4 and text 602 answers 9.
    // The ids are not consecutive, so a card that sent its position instead would be caught.
    branches.asBranch[0] = {601, 4};
    branches.asBranch[1] = {602, 9};
    // The request names the NPC by its table index 7, yet the partner checked below is the serial
    // 0x301, so the menu has to look for the object that stands for that NPC.
    CQelSLEventGenerator::QuestUserSelectDialog_Req(Key(kQuest), 0, kShopNpc, 0, 600, 2, branches);
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(Cards(), (std::vector<int>{4, 9, CCommandNode::kExit}));
    EXPECT_EQ(std::wstring(Card(9)->GetButton()->GetTextComponent()->GetText()), L"Quedarse");
    EXPECT_EQ(Menu().GetPartner(), kShopSerial);
    // The menu can hold one request at a time. The newcomer, quest 3002, gets a refusal with
    // choice 255, and the first request stays open and can still be answered.
    CQelSLEventGenerator::QuestUserSelectDialog_Req(Key(kQuest + 1), 0, kShopNpc, 0, 600, 2, branches);
    ASSERT_EQ(selections.size(), 1u) << "a second request is answered at once";
    EXPECT_FALSE(selections[0].bResult);
    EXPECT_EQ(selections[0].tcSelID, 255);

    Card(9)->OnClickCommand(nullptr);
    EXPECT_FALSE(IsOpen());
    // The click adds exactly one answer. The close that follows it must not send a refusal for a
    // request that already has its choice.
    ASSERT_EQ(selections.size(), 2u);
    EXPECT_TRUE(selections[1].bResult);
    EXPECT_EQ(selections[1].tcSelID, 9);
    EXPECT_EQ(selections[1].sTSKey.tID, kQuest);

    CQelSLEventGenerator::QuestUserSelectDialog_Req(Key(kQuest), 0, kShopNpc, 0, 600, 2, branches);
    ASSERT_TRUE(IsOpen());
    // Closes the menu from outside, without any card or button. The open request is still
    // answered, this time with a refusal and choice 255, so the trigger system does not wait for
    // ever.
    CVyrEventGenerator::DialogEvent(0, 0, CMultiDialogGui::kDialogId);
    EXPECT_FALSE(IsOpen()) << "out of the NPC's range";
    ASSERT_EQ(selections.size(), 3u);
    EXPECT_FALSE(selections[2].bResult);
    EXPECT_EQ(selections[2].tcSelID, 255);
    EXPECT_EQ(sync->GetPendingCount(), 0u) << "one answer each";
}

TEST_F(NpcMenuTest, AQuestTextInTheMenuIsAnsweredWhenTheMenuCloses)
{
    // Conversation type 0 shows the text in the menu, with the exit as its one card. The text's
    // key is the quest's title, already in the quest text table.
    CQelSLEventGenerator::QuestNPCDialog_Req(Key(kQuest), static_cast<eNPCCONV_TYPE>(0), kShopNpc, kTitle);
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(std::wstring(Menu().GetSpeechBox()->GetText()), L"Primer encargo");
    EXPECT_EQ(Cards(), std::vector<int>{CCommandNode::kExit});
    // The answer is held back until the text has been dismissed.
    EXPECT_EQ(questTextAnswers, 0);
    // The menu compares the quest in the message with the one it shows: 3006 leaves it open, while
    // 3001 below closes it and sends the held answer.
    CQelSLEventGenerator::UnregQuest_Nfy(Key(kQuest + 5));
    EXPECT_TRUE(IsOpen()) << "another quest's removal";
    CQelSLEventGenerator::UnregQuest_Nfy(Key(kQuest));
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(questTextAnswers, 1);

    // Type 1 needs no dismissal, so the count rises to 2 at once and the menu stays shut.
    CQelSLEventGenerator::QuestNPCDialog_Req(Key(kQuest), static_cast<eNPCCONV_TYPE>(1), kShopNpc, kTitle);
    EXPECT_FALSE(IsOpen()) << "a balloon, answered at once";
    EXPECT_EQ(questTextAnswers, 2);
}

TEST_F(NpcMenuTest, ThePanelStandsAtTheFootOfTheScreenAndAFarMoveIsUndone)
{
    // The fields are the client size, then the expected panel width, list width and list left
    // edge, then the panel's left and top.
    struct Case {
        int w, h, a, list, listLeft, x, y;
    };
    // The panel leaves 56 on either side: 1920 - 112 = 1808. The small client is laid out in twice
    // its size, 1600 by 720, hence 1600 - 112 = 1488. The top is 402 above the foot in both: 1080
    // - 402 = 678 and 720 - 402 = 318. The list ends 28 short of the panel's right edge, as 1808 -
    // 949 - 831 shows.
    for (const Case c : {Case{1920, 1080, 1808, 831, 949, 56, 678}, Case{800, 360, 1488, 684, 776, 56, 318}}) {
        // The size is set before the menu is created, because the layout is worked out from it
        // then. That is also why a menu of the test's own is used and not the hub's, which was
        // created earlier.
        global->m_iClientWidth = c.w;
        global->m_iClientHeight = c.h;
        CMultiDialogGui menu("MultiDialogGui");
        ASSERT_TRUE(menu.Create(hub.get()));
        const SMultiDialogLayout& layout = MdLayout();
        EXPECT_EQ(layout.iPanelWidth, c.a) << c.w;
        EXPECT_EQ(layout.iListWidth, c.list) << c.w;
        EXPECT_EQ(layout.iListLeft, c.listLeft) << c.w;
        const CRectangle at = menu.GetRoot()->GetPosition();
        EXPECT_EQ(at.left, c.x) << c.w;
        EXPECT_EQ(at.top, c.y) << c.w;
        // The first move, by 100, is accepted and becomes the new anchor. The next, by 150, is
        // undone to that place and not to the start: with a left of 56 the panel goes to 156, is
        // sent to 306 and comes back to 156.
        menu.GetRoot()->SetPosition(c.x + 100, c.y);
        EXPECT_EQ(menu.GetRoot()->GetPosition().left, c.x + 100) << "a short move stands";
        menu.GetRoot()->SetPosition(c.x + 100 + 150, c.y);
        EXPECT_EQ(menu.GetRoot()->GetPosition().left, c.x + 100) << "a jump goes back to the anchor";
        menu.Destroy();
    }
    global->m_iClientWidth = 1024;
    global->m_iClientHeight = 768;
}

// The guild desk's menus follow the guild's functions: the uniform entry only with function 17 owned, the
// function entries only for what the guild may buy next (not owned, its prerequisite owned); an entry asks,
// and the answer sends the request to the game server.
TEST_F(NpcMenuTest, TheGuildMenusFollowTheGuildsFunctionsAndTheirAnswersSendTheRequests)
{
    // Message boxes need their manager, which SetUp does not make; it is deleted again at the end
    // of the test.
    CMsgBoxManager::CreateInstance();
    dlgtest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
    // The global borrows a generator that lives on this test's stack, so it is set back to null
    // before the test ends. The recording sender keeps the packets instead of sending them.
    global->SetGamePacketGenerator(&game);
    sltest::Recorder boxes({&g_EventMsgBoxShow});
    std::vector<std::string> keys;
    sMsgBoxData asked;
    // Keeps the box's key and a copy of its data. The copy is needed because the test later plays
    // the player's answer by handing that same data back in MsgBoxResult.
    boxes.onMessage = [&](RWS::CMsg& msg) {
        const auto* box = static_cast<SVyrEventMsgBoxShow*>(msg.pData);
        keys.push_back(box->pcKey);
        if (box->pData)
            asked = *box->pData;
    };
    CQelGuild* guild = world->avatar->GetGuild();
    guild->SetGuildName(L"Lobos");
    const std::uint32_t me = CQelSLGlobal::GetInstance()->GetAvatarInfo()->sCharPf.charId;
    // The avatar is made the guild's master, so the master's entries are offered.
    guild->SetMasterID(me);
    // The desk was clicked: it is the avatar's target.
    world->avatar->SetTargetID(kGuildSerial);
    // A click that leads to a submenu is followed by a call of the list's OnClear before the new
    // cards are read or clicked. Clicks that close the menu do not need it.
    const auto build = [this] { Menu().GetCommandList()->OnClear(); };
    struct Row {
        const char* name;
        std::uint64_t functions;
        std::vector<int> guildMenu;
        std::vector<int> functionMenu;
    };
    const int exit = CCommandNode::kExit;
    // A function's card is kFirstFunction plus its number. With functions 0 to 3 owned, card 33 is
    // function 4, 34 is 5 and 46 is 17. Owning 5 and 17 as well removes 34 and 46, and brings 36,
    // which is function 7 and becomes available through them.
    const Row caseRows[] = {
        {"the four first functions", 0x0F, {10, 12, 14, exit}, {33, 34, 35, 39, 46, exit}},
        {"with the members and the uniform", 0x0F | 1u << 5 | 1u << 17, {10, 12, 14, 23, exit}, {33, 35, 36, 39, exit}},
    };
    for (const Row& c : caseRows) {
        const std::uint64_t mask = c.functions;
        const unsigned char function = 0;
        // The mask is set before the talk, because the cards are chosen from the functions the
        // guild has at that time. The event takes pointers, so mask and function are named locals.
        CQelSLEventGenerator::SLGuildEvent(19, 0, &mask, &function);
        Talk(kGuildSerial, kGuildNpc);
        ASSERT_TRUE(IsOpen()) << c.name;
        EXPECT_EQ(Cards(), (std::vector<int>{6, exit})) << c.name;
        Card(6)->OnClickCommand(nullptr);
        build();
        EXPECT_EQ(Cards(), c.guildMenu) << c.name;
        Card(12)->OnClickCommand(nullptr);
        build();
        EXPECT_EQ(Cards(), c.functionMenu) << c.name;
        // The exit of a submenu ends the whole talk and does not lead back to the menu above it.
        Card(exit)->OnClickCommand(nullptr);
        EXPECT_FALSE(IsOpen()) << c.name;
    }

    // The uniform entry opens the uniform window for the desk the menu talked with, once the dojo windows
    // are made, though the menu forgets its partner as it closes.
    {
        // This recorder lives in its own block, so it stops listening before the later talks. The
        // guild still has the last row's functions, and without function 17 there would be no card
        // 23.
        sltest::Recorder opened({&g_EventDialog, &g_EventNPCDialogOpen});
        std::vector<std::pair<int, std::uint32_t>> heard;
        opened.onMessage = [&](RWS::CMsg& msg) {
            // Both events go into one list to show their order. The plain dialog event carries no
            // NPC, so 0 stands in its serial's place.
            if (msg.Id == g_EventDialog.GetRegisteredMsgs())
                heard.emplace_back(static_cast<SVyrEventDialog*>(msg.pData)->iType, 0);
            else
                heard.emplace_back(static_cast<SVyrNPCDialogOpen*>(msg.pData)->eDialog,
                                   static_cast<SVyrNPCDialogOpen*>(msg.pData)->hSerial);
        };
        Talk(kGuildSerial, kGuildNpc);
        Card(6)->OnClickCommand(nullptr);
        build();
        Card(23)->OnClickCommand(nullptr);
        EXPECT_FALSE(IsOpen());
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard.front(), (std::pair<int, std::uint32_t>{16, 0})) << "the dojo windows are made first";
        EXPECT_EQ(heard.back(), (std::pair<int, std::uint32_t>{109, kGuildSerial})) << "then 109 opens for the desk";
    }

    // Function 4 (the warehouse), asked and answered.
    Talk(kGuildSerial, kGuildNpc);
    Card(6)->OnClickCommand(nullptr);
    build();
    Card(12)->OnClickCommand(nullptr);
    build();
    // Function 4 is bit 0x10, which neither row's mask holds, so its card is still on offer.
    Card(CCommandList::kFirstFunction + 4)->OnClickCommand(nullptr);
    // The list holds one key, which also shows that none of the menus visited so far asked a
    // question.
    ASSERT_EQ(keys, std::vector<std::string>{"DST_GUILD_ADD_FUNCTION"});
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(sender.packets.empty()) << "asked first";
    // Plays the player's yes, with the data the box was shown with. The request is built from that
    // data after the menu has closed.
    CVyrEventGenerator::MsgBoxResult(1, "DST_GUILD_ADD_FUNCTION", &asked);
    ASSERT_EQ(sender.packets.size(), 1u);
    EXPECT_EQ(sender.Opcode(0), 4144);
    // Seven bytes: two for the opcode, four for the NPC's serial with the low byte first, and one
    // for the function's number.
    ASSERT_EQ(sender.packets[0].size(), 7u);
    EXPECT_EQ(sender.packets[0][2] | sender.packets[0][3] << 8 | sender.packets[0][4] << 16 |
                  sender.packets[0][5] << 24,
              static_cast<int>(kGuildSerial))
        << "the guild manager";
    EXPECT_EQ(sender.packets[0][6], 4) << "the function";

    // The contribution menu's third amount.
    Talk(kGuildSerial, kGuildNpc);
    Card(6)->OnClickCommand(nullptr);
    build();
    Card(14)->OnClickCommand(nullptr);
    build();
    // The five amounts are cards 24 to 28. The third, 26, stands for 500000, as the packet below
    // shows.
    EXPECT_EQ(Cards(), (std::vector<int>{24, 25, 26, 27, 28, exit}));
    Card(26)->OnClickCommand(nullptr);
    ASSERT_EQ(keys.back(), "DST_GUILD_CONTRIBUTION_KOLDA");
    CVyrEventGenerator::MsgBoxResult(1, "DST_GUILD_CONTRIBUTION_KOLDA", &asked);
    ASSERT_EQ(sender.packets.size(), 2u);
    EXPECT_EQ(sender.Opcode(1), 4145);
    // Ten bytes: the opcode, four bytes that are not compared here, and the amount in the last
    // four.
    ASSERT_EQ(sender.packets[1].size(), 10u);
    EXPECT_EQ(sender.packets[1][6] | sender.packets[1][7] << 8 | sender.packets[1][8] << 16 |
                  sender.packets[1][9] << 24,
              500000);

    // Without a guild the desk offers only to make one.
    guild->Leave();
    Talk(kGuildSerial, kGuildNpc);
    Card(6)->OnClickCommand(nullptr);
    build();
    EXPECT_EQ(Cards(), (std::vector<int>{9, exit}));
    Card(exit)->OnClickCommand(nullptr);
    global->SetGamePacketGenerator(nullptr);
    CMsgBoxManager::DeleteInstance();
}

// The warehouse keeper offers the guild's warehouse to the guild's master or a second master, only while the
// guild owns the warehouse function; its entry opens it at the server. Every talk with an empty warehouse asks
// for the warehouse's records first.
// A dojo manager offers its dojo's information once a guild owns the dojo, its
// founding before; the information entry makes the dojo windows and opens 107.
TEST_F(NpcMenuTest, TheDojoManagerOffersItsDojosInformationOnceAGuildOwnsIt)
{
    sltest::Recorder asked({&g_EventDialog, &g_EventNPCDialogOpen});
    // The first number of a pair is a plain dialog event's type, the second an NPC dialog's id; -1
    // fills the side that does not apply, so the two kinds cannot be mixed up.
    std::vector<std::pair<int, int>> heard;
    asked.onMessage = [&](RWS::CMsg& msg) {
        if (msg.Id == g_EventDialog.GetRegisteredMsgs())
            heard.emplace_back(static_cast<SVyrEventDialog*>(msg.pData)->iType, -1);
        else
            heard.emplace_back(-1, static_cast<SVyrNPCDialogOpen*>(msg.pData)->eDialog);
    };
    const int exit = CCommandNode::kExit;
    struct Case {
        const char* name;
        std::uint32_t owner;
        std::vector<int> cards;
    };
    // An owner of 0 tells the loop to send no record. 0xFFFFFFFF is sent, as a record that names
    // no guild. Both have to offer the founding, card 19, while guild 800 turns it into the
    // information, card 20. Card 21 is there in all three.
    const Case cases[] = {
        {"no dojo record", 0, {19, 21, exit}},
        {"a dojo nobody owns", 0xFFFFFFFF, {19, 21, exit}},
        {"a dojo a guild owns", 800, {20, 21, exit}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the record of the round before, so the first case really has none and no case
        // passes on what an earlier one left.
        world->avatar->GetDojo()->Destroy();
        if (c.owner != 0) {
            // The record names dojo 4, the number in this manager's Contents_Tblidx, which is how
            // the manager knows the dojo as its own.
            sVYR_DOJO_BRIEF brief{c.owner, kManagedDojo, 1, {}};
            CQelSLEventGenerator::DojoEvent(0, 0xFFFFFFFF, &brief, nullptr, nullptr);
        }
        Talk(kDojoManagerSerial, kDojoManagerNpc);
        ASSERT_TRUE(IsOpen());
        EXPECT_EQ(Cards(), c.cards);
        Card(exit)->OnClickCommand(nullptr);
        ASSERT_FALSE(IsOpen());
    }
    Talk(kDojoManagerSerial, kDojoManagerNpc);
    // Cleared after the talk and before the click, so the first entry is the first thing the click
    // raised. Card 20 is there because the last case left the dojo owned.
    heard.clear();
    Card(20)->OnClickCommand(nullptr);
    EXPECT_FALSE(IsOpen());
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), (std::pair<int, int>{16, -1})) << "the dojo windows are made first";
    EXPECT_EQ(heard.back(), (std::pair<int, int>{-1, 107})) << "then 107 opens";
}

// Making a guild and founding a dojo ask first; the answer sends the request to
// the NPC the avatar was talking with.
TEST_F(NpcMenuTest, TheGuildMakingAndTheDojoFoundingAnswersGoToTheNpcTheTalkWasWith)
{
    CMsgBoxManager::CreateInstance();
    dlgtest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
    global->SetGamePacketGenerator(&game);
    sltest::Recorder boxes({&g_EventMsgBoxShow});
    std::vector<std::string> keys;
    sMsgBoxData asked;
    boxes.onMessage = [&](RWS::CMsg& msg) {
        const auto* box = static_cast<SVyrEventMsgBoxShow*>(msg.pData);
        keys.push_back(box->pcKey);
        // A box without data resets the copy, so an answer never carries what an earlier question
        // asked for.
        asked = box->pData ? *box->pData : sMsgBoxData{};
    };
    // Reads the NPC's serial from bytes 2 to 5, after the opcode, with the low byte first.
    const auto npcOf = [&sender](std::size_t i) {
        const std::vector<std::uint8_t>& p = sender.packets[i];
        return static_cast<std::uint32_t>(p[2] | p[3] << 8 | p[4] << 16 | p[5] << 24);
    };

    // No guild yet: the desk offers to make one.
    world->avatar->SetTargetID(kGuildSerial);
    Talk(kGuildSerial, kGuildNpc);
    Card(6)->OnClickCommand(nullptr);
    Menu().GetCommandList()->OnClear();
    Card(9)->OnClickCommand(nullptr);
    ASSERT_EQ(keys, std::vector<std::string>{"DST_GUILD_DO_MAKE"});
    EXPECT_TRUE(sender.packets.empty()) << "asked first";
    // Puts in the name the player would have typed into the box. The pointer refers to a literal,
    // so it stays valid for the answer.
    asked.pwcText = L"Lobos";
    CVyrEventGenerator::MsgBoxResult(1, "DST_GUILD_DO_MAKE", &asked);
    ASSERT_EQ(sender.packets.size(), 1u);
    EXPECT_EQ(sender.Opcode(0), UG_GUILD_CREATE_REQ);
    EXPECT_EQ(npcOf(0), kGuildSerial) << "the guild desk";

    // A dojo nobody owns: its manager offers to found it.
    world->avatar->SetTargetID(kDojoManagerSerial);
    Talk(kDojoManagerSerial, kDojoManagerNpc);
    // Founding is asked straight from the first menu, so no list has to be rebuilt before the
    // question appears.
    Card(19)->OnClickCommand(nullptr);
    EXPECT_FALSE(IsOpen());
    ASSERT_EQ(keys.back(), "DST_DOJO_ASK_ESTABLISHMENT");
    CVyrEventGenerator::MsgBoxResult(1, "DST_DOJO_ASK_ESTABLISHMENT", &asked);
    ASSERT_EQ(sender.packets.size(), 2u);
    EXPECT_EQ(sender.Opcode(1), UG_DOJO_CREATE_REQ);
    EXPECT_EQ(npcOf(1), kDojoManagerSerial) << "the dojo manager";
    global->SetGamePacketGenerator(nullptr);
    CMsgBoxManager::DeleteInstance();
}

TEST_F(NpcMenuTest, TheGuildWarehouseEntryFollowsTheRightsAndTheTalkLoadsTheWarehouse)
{
    dlgtest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
    global->SetGamePacketGenerator(&game);
    CQelGuild* guild = world->avatar->GetGuild();
    guild->SetGuildName(L"Lobos");
    const std::uint32_t me = CQelSLGlobal::GetInstance()->GetAvatarInfo()->sCharPf.charId;
    const int exit = CCommandNode::kExit;
    struct Row {
        const char* name;
        std::uint32_t master;
        std::uint64_t functions;
        bool offered;
    };
    // The warehouse is function 4, bit 0x10: 0x1F holds it and 0x0F does not. The third row gives
    // the guild another master, so the avatar has the function but not the right.
    const Row caseRows[] = {
        {"the master, with the warehouse", me, 0x1F, true},
        {"the master, without it", me, 0x0F, false},
        {"a member, with it", me + 1, 0x1F, false},
    };
    for (const Row& c : caseRows) {
        guild->SetMasterID(c.master);
        const std::uint64_t mask = c.functions;
        const unsigned char function = 0;
        CQelSLEventGenerator::SLGuildEvent(19, 0, &mask, &function);
        // Cleared for each row, so the first packet is the one this talk sends. No row brings any
        // warehouse records, so the request is repeated in each.
        sender.packets.clear();
        Talk(kShopSerial, kShopNpc);
        ASSERT_TRUE(IsOpen()) << c.name;
        // The guild's warehouse, card 15, is not put last but between the own warehouse and its
        // purchase.
        EXPECT_EQ(Cards(), c.offered ? (std::vector<int>{kQuest, 0, 2, 15, 3, 6, 64, exit})
                                     : (std::vector<int>{kQuest, 0, 2, 3, 6, 64, exit}))
            << c.name;
        ASSERT_EQ(sender.packets.size(), 1u) << c.name;
        EXPECT_EQ(sender.Opcode(0), 4154) << c.name << ": the warehouse's records";
        // The opcode 4154 is 0x103A and goes out as 3A 10; after it comes the shop's serial 0x301.
        EXPECT_EQ(sender.packets[0], (std::vector<std::uint8_t>{0x3A, 0x10, 0x01, 0x03, 0, 0})) << c.name;
        if (c.offered) {
            Card(15)->OnClickCommand(nullptr);
            EXPECT_FALSE(IsOpen());
            ASSERT_EQ(sender.packets.size(), 2u);
            EXPECT_EQ(sender.packets[1], (std::vector<std::uint8_t>{0x32, 0x10, 0x01, 0x03, 0, 0}))
                << "the guild warehouse at the keeper";
        } else {
            // Both branches close the menu, because the next row's talk would be ignored while it
            // is open.
            Card(exit)->OnClickCommand(nullptr);
        }
    }
    global->SetGamePacketGenerator(nullptr);
}

// The warehouse purchase: refused until the warehouse's records came, then the empty slots at their prices; a
// slot asks first and the answer buys it.
TEST_F(NpcMenuTest, TheWarehousePurchaseListsTheEmptySlotsAtTheirPricesAndTheAnswerBuysOne)
{
    CMsgBoxManager::CreateInstance();
    dlgtest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
    global->SetGamePacketGenerator(&game);
    // The purchase label takes the warehouse's number and its price, the question the price alone.
    CDisplayParser parser = LoadTexts({{"DST_MULTIDIALOG_BUYBANKMENU_BUYBANK", L"Almac\u00E9n %d: %s"},
                                       {"DST_WAREHOUSE_WANT_YOU_BUY", L"\u00BFComprar por %s?"},
                                       {"DST_PLEASE_RETRY", L"Int\u00E9ntalo de nuevo"}});
    // The retry notice goes to the chat and not to a box. The keys gathered below therefore hold
    // the purchase question alone, though a refusal came before it.
    ASSERT_TRUE(
        LoadAlarms(parser, {vyr_dialogs_tools::AlarmRecord{"DST_WAREHOUSE_WANT_YOU_BUY", CAlarmManager::OUTPUT_MSGBOX},
                            vyr_dialogs_tools::AlarmRecord{"DST_PLEASE_RETRY", CAlarmManager::OUTPUT_SYSTEM_CHAT}}));
    sltest::Recorder boxes({&g_EventMsgBoxShow});
    std::vector<std::string> keys;
    sMsgBoxData asked;
    boxes.onMessage = [&](RWS::CMsg& msg) {
        const auto* box = static_cast<SVyrEventMsgBoxShow*>(msg.pData);
        keys.push_back(box->pcKey);
        if (box->pData)
            asked = *box->pData;
    };
    const auto build = [this] { Menu().GetCommandList()->OnClear(); };
    const int exit = CCommandNode::kExit;

    Talk(kShopSerial, kShopNpc);
    ASSERT_TRUE(IsOpen());
    Card(3)->OnClickCommand(nullptr);
    build();
    EXPECT_FALSE(IsOpen()) << "the warehouse is not known yet";

    // Stands for the server's records of a warehouse with no slots. After it the menu can tell
    // which slots are missing and offer them.
    CQelSLEventGenerator::SobWarehouseUpdate(0, kShopSerial, 0, 0);
    Talk(kShopSerial, kShopNpc);
    ASSERT_TRUE(IsOpen());
    Card(3)->OnClickCommand(nullptr);
    build();
    // The card ids are slots. Slot 0, the merchant's first good, is not offered here; slots 1 and
    // 2 are the second and third goods.
    ASSERT_EQ(Cards(), (std::vector<int>{1, 2, exit}));
    const std::wstring second = Card(1)->GetButton()->GetTextComponent()->GetText();
    // The label counts from one and the slot from zero, so slot 1 reads 2. A search from position
    // 0 that finds the text at 0 means that the label starts with it.
    EXPECT_EQ(second.rfind(L"Almac\u00E9n 2: ", 0), 0u) << "slot 1 is the second warehouse";
    // Looks for the digit 5 of the cost 5000 and not for the whole number, which leaves open how
    // the amount is grouped; the text before the price holds no 5.
    EXPECT_NE(second.find(L"5"), std::wstring::npos) << "at its item's cost";
    EXPECT_EQ(Card(2)->GetButton()->GetTextComponent()->GetText().rfind(L"Almac\u00E9n 3: ", 0), 0u);
    // Drops what the talks have sent, so that an empty list afterwards proves that nothing is
    // bought before the answer.
    sender.packets.clear();
    Card(2)->OnClickCommand(nullptr);
    EXPECT_FALSE(IsOpen());
    ASSERT_EQ(keys, std::vector<std::string>{"DST_WAREHOUSE_WANT_YOU_BUY"});
    EXPECT_TRUE(sender.packets.empty()) << "asked first";
    CVyrEventGenerator::MsgBoxResult(1, "DST_WAREHOUSE_WANT_YOU_BUY", &asked);
    ASSERT_EQ(sender.packets.size(), 1u);
    EXPECT_EQ(sender.Opcode(0), UG_BANK_BUY_REQ);
    // The two opcode bytes are skipped. The rest is the serial in four bytes, then 0 and 2: the
    // slot is sent counted from zero.
    EXPECT_EQ(std::vector<std::uint8_t>(sender.packets[0].begin() + 2, sender.packets[0].end()),
              (std::vector<std::uint8_t>{0x01, 0x03, 0, 0, 0, 2}))
        << "the NPC, the first tab and the third warehouse's slot";
    global->SetGamePacketGenerator(nullptr);
    CMsgBoxManager::DeleteInstance();
}

// A gamble machine's menu: the draw and the exit under the price; a draw without room in the bags is refused, and
// every result brings the menu back, a failed one with its reason.
TEST_F(NpcMenuTest, AGambleMachineOffersItsDrawAtItsPriceAndEveryResultBringsTheMenuBack)
{
    CDisplayParser parser = LoadTexts({{"DST_GAMBLE_GUIDE_KOLDA", L"Una tirada cuesta %s"},
                                       {"DST_GAMBLE_COMMAND", L"Probar suerte"},
                                       {"DST_ITEM_BAG_FULL", L"La bolsa est\u00E1 llena"}});
    ASSERT_TRUE(
        LoadAlarms(parser, {vyr_dialogs_tools::AlarmRecord{"DST_ITEM_BAG_FULL", CAlarmManager::OUTPUT_SYSTEM_CHAT}}));
    // A refused draw says its result's text, from the result texts.
    const std::string refused = Logic_GetResultCodeString(501, "");
    ASSERT_FALSE(refused.empty());
    // Result texts are a group of their own. The index 1 given here has to be the same in the call
    // that loads the alarms for them.
    CDisplayParser results = LoadTexts({{refused, L"No ha salido nada"}}, 1, "local_result.dat");
    ASSERT_TRUE(LoadAlarms(results, {vyr_dialogs_tools::AlarmRecord{refused, CAlarmManager::OUTPUT_SYSTEM_CHAT}}, 1));
    sltest::Recorder said({&g_EventSayMessage});
    std::vector<std::wstring> lines;
    said.onMessage = [&lines](RWS::CMsg& msg) {
        lines.push_back(static_cast<SVyrEventSayMessage*>(msg.pData)->pwcMessage);
    };
    // Counts the starts of the draw's animation, which is how the test sees whether a click got
    // past the check of the bags.
    sltest::Recorder plays({&g_EventGambleAniStart});
    int played = 0;
    plays.onMessage = [&played](RWS::CMsg&) { ++played; };
    const int exit = CCommandNode::kExit;

    Talk(kGambleSerial, kGambleNpc);
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(Cards(), (std::vector<int>{65, exit}));
    const std::wstring guide = Menu().GetSpeechBox()->GetText();
    EXPECT_EQ(guide.rfind(L"Una tirada cuesta ", 0), 0u) << "the price as the menu's speech";
    // The price comes from the machine's merchant, row 71, whose Need_Mileage is 300.
    EXPECT_NE(guide.find(L"300"), std::wstring::npos);
    Card(65)->OnClickCommand(nullptr);
    EXPECT_EQ(played, 0) << "the avatar has no bag with room";
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find(L"La bolsa est\u00E1 llena"), std::wstring::npos);
    EXPECT_TRUE(IsOpen()) << "the menu stays";
    Card(exit)->OnClickCommand(nullptr);
    EXPECT_FALSE(IsOpen());

    struct Row {
        const char* name;
        std::uint16_t result;
        bool reason;
    };
    // The two codes are the two outcomes: 500 brings the menu back without a word, 501 also says
    // why nothing was won.
    const Row caseRows[] = {{"a draw won", 500, false}, {"a draw refused", 501, true}};
    for (const Row& c : caseRows) {
        const std::size_t before = lines.size();
        // The menu is closed when the result comes, so it is the result that opens it again, with
        // the same speech, price and cards as a talk would give.
        CVyrEventGenerator::ShopGambleBuyRes(c.result, kGambleSerial, 0x900);
        ASSERT_TRUE(IsOpen()) << c.name;
        EXPECT_EQ(Menu().GetMode(), CMultiDialogGui::MODE_GAMBLE) << c.name;
        EXPECT_EQ(Cards(), (std::vector<int>{65, exit})) << c.name;
        EXPECT_EQ(Menu().GetSpeechBox()->GetText(), guide) << c.name;
        EXPECT_EQ(lines.size() > before, c.reason) << c.name;
        if (c.reason && lines.size() > before) {
            EXPECT_NE(lines.back().find(L"No ha salido nada"), std::wstring::npos);
        }
        // Closes the menu so that the next row, and the unknown NPC after the loop, start from a
        // closed one.
        Card(exit)->OnClickCommand(nullptr);
    }
    CVyrEventGenerator::ShopGambleBuyRes(500, 0x999, 0x900);
    EXPECT_FALSE(IsOpen()) << "an NPC that is not there";
}

// The menu's requests to the game server that its messages start: the tournament lobby's areas when the trigger
// system asks where to go, a gamble's draw once its animation has played.
TEST_F(NpcMenuTest, TheTournamentAreasAndTheGamblesDrawAreAskedForByTheirMessages)
{
    dlgtest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
    global->SetGamePacketGenerator(&game);
    struct Row {
        const char* name;
        std::function<void()> raise;
        std::vector<std::uint8_t> request;
    };
    sTS_KEY key;
    key.byKind = 0;
    key.tID = kQuest;
    // Both raise an event and expect one packet at once. The areas request is an opcode without a
    // body; the draw adds the serial it was given, passed on unchanged even though the shop is no
    // gamble machine.
    const Row caseRows[] = {
        {"the tournament areas", [&] { CQelSLEventGenerator::TSTrevikTeleport_Req(key); }, {0x44, 0x10}},
        {"the gamble's draw", [] { CQelSLEventGenerator::GambleAniEnd(kShopSerial); }, {0x57, 0x10, 0x01, 0x03, 0, 0}},
    };
    for (const Row& c : caseRows) {
        sender.packets.clear();
        c.raise();
        ASSERT_EQ(sender.packets.size(), 1u) << c.name;
        EXPECT_EQ(sender.packets[0], c.request) << c.name;
    }
    // The gamble row ran after the teleport row and did not overwrite the key, which an area's
    // card needs for its answer.
    EXPECT_EQ(Menu().GetCommandList()->m_sTSKey.tID, kQuest) << "the request's key is kept for the answer";
    global->SetGamePacketGenerator(nullptr);
}

// The tournament areas the server lists: one card per area with its players' bar and the exit; a card answers the
// trigger's teleport request with its area and closes the menu.
TEST_F(NpcMenuTest, TheTournamentAreasAreCardsWithTheirPlayersAndACardAnswersTheTeleport)
{
    LoadTexts(
        {{"DST_TOLVAR_TREVIK_INFO", L"Zona %d"}, {"DST_TOLVAR_TREVIK_TELEPOR_INFO", L"\u00BFA qu\u00E9 zona vas?"}});
    sTS_KEY key;
    key.byKind = 0;
    key.tID = kQuest;
    // Comes before the server's list, since it stores the trigger's key; the answer checked at the
    // end carries that key's quest id.
    CQelSLEventGenerator::TSTrevikTeleport_Req(key);
    std::vector<SQelEventTSTrevikTeleport_Res> answers;
    sltest::Recorder answered({&g_EventTSTrevikTeleport_Res});
    answered.onMessage = [&answers](RWS::CMsg& msg) {
        answers.push_back(*static_cast<const SQelEventTSTrevikTeleport_Res*>(msg.pData));
    };
    // The records are zeroed and just the number of players is filled in, two bytes at offset 66
    // of the raw data. It is copied bytewise because the array has no field of that type there.
    sTOLVAR_TREVIK_INFO areas[2]{};
    const std::uint16_t users[] = {200, 100};
    for (int i = 0; i < 2; ++i)
        std::memcpy(areas[i].abyData + 66, &users[i], sizeof users[i]);
    // Result 500 is the successful one, and 2 is the number of records that follow.
    CQelSLEventGenerator::TolvarTrevikInfoRes(500, 2, areas);
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(Menu().GetMode(), CMultiDialogGui::MODE_TOURNAMENT);
    EXPECT_EQ(Cards(), (std::vector<int>{0, 1, CCommandNode::kExit}));
    EXPECT_EQ(Menu().GetSpeechBox()->GetText(), std::wstring(L"\u00BFA qu\u00E9 zona vas?"));
    for (int i = 0; i < 2; ++i) {
        auto* area = dynamic_cast<CServerSelectNode*>(Menu().GetCommandList()->FindNode(i));
        ASSERT_NE(area, nullptr) << i;
        EXPECT_EQ(std::wstring(area->GetButton()->GetTextComponent()->GetText()), L"Zona " + std::to_wstring(i));
        // Different numbers in the two areas show that each bar reads its own record: area 0 has
        // 200 and area 1 has 100.
        EXPECT_EQ(area->GetCount()->GetPos(), users[i]) << "of " << CServerSelectNode::kMaxUsers;
    }
    EXPECT_EQ(Card(CCommandNode::kExit)->GetKind(), CCommandNode::NODE_TOURNAMENT_EXIT);
    // The second area is chosen, so an answer that always sent 0 would be noticed.
    dynamic_cast<CServerSelectNode*>(Menu().GetCommandList()->FindNode(1))->OnClickCommand(nullptr);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].sTSKey.tID, kQuest);
    EXPECT_EQ(answers[0].byChoice, 1);
    EXPECT_EQ(answers[0].bCancel, 0);
    EXPECT_FALSE(IsOpen());
}

TEST_F(NpcMenuTest, TheDojoManagersFunctionAnswerAddsTheFunctionAtThatManager)
{
    CMsgBoxManager::CreateInstance();
    dlgtest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
    global->SetGamePacketGenerator(&game);
    // Clears up in a destructor, because a fatal assertion leaves the test early and the global
    // would keep pointing at the local generator. It is declared after the generator and so runs
    // before that one is gone.
    struct Undo {
        CVyrGlobal* g;
        ~Undo()
        {
            g->SetGamePacketGenerator(nullptr);
            CMsgBoxManager::DeleteInstance();
        }
    } undo{global.get()};
    sltest::Recorder boxes({&g_EventMsgBoxShow});
    std::vector<std::string> keys;
    sMsgBoxData asked;
    boxes.onMessage = [&](RWS::CMsg& msg) {
        const auto* box = static_cast<SVyrEventMsgBoxShow*>(msg.pData);
        keys.push_back(box->pcKey);
        if (box->pData)
            asked = *box->pData;
    };
    CQelGuild* guild = world->avatar->GetGuild();
    guild->SetGuildName(L"Lobos");
    guild->SetMasterID(CQelSLGlobal::GetInstance()->GetAvatarInfo()->sCharPf.charId);
    // The guild holds a dojo (function 14): the manager offers the teleport (15) and function 20.
    const std::uint64_t mask = 1u << 14;
    const unsigned char none = 0;
    // The mask is 1 << 14 = 0x4000, function 14 and nothing else, set before the talks because the
    // offered functions depend on it.
    CQelSLEventGenerator::SLGuildEvent(19, 0, &mask, &none);
    world->avatar->SetTargetID(kDojoManagerSerial);
    struct Case {
        const char* name;
        unsigned char function;
    };
    for (const Case& c : {Case{"the dojo teleport", 15}, Case{"function 20", 20}}) {
        SCOPED_TRACE(c.name);
        sender.packets.clear();
        // Both lists are emptied per case, so that each function has to raise its own question and
        // its own packet.
        keys.clear();
        Talk(kDojoManagerSerial, kDojoManagerNpc);
        ASSERT_TRUE(IsOpen());
        Card(21)->OnClickCommand(nullptr);
        Menu().GetCommandList()->OnClear();
        // Checked before the click because the function menu's cards are not compared as a list
        // here, and a function that is not offered would give null.
        ASSERT_NE(Card(CCommandList::kFirstFunction + c.function), nullptr);
        Card(CCommandList::kFirstFunction + c.function)->OnClickCommand(nullptr);
        ASSERT_EQ(keys, std::vector<std::string>{"DST_DOJO_ADD_FUNCTION"});
        EXPECT_FALSE(IsOpen());
        EXPECT_TRUE(sender.packets.empty()) << "asked first";
        CVyrEventGenerator::MsgBoxResult(1, "DST_DOJO_ADD_FUNCTION", &asked);
        ASSERT_EQ(sender.packets.size(), 1u);
        EXPECT_EQ(sender.Opcode(0), 4206);
        // Nine bytes: the opcode, the manager's serial, the function, then two bytes for an item's
        // bag and slot, which are 255 when no item is named.
        ASSERT_EQ(sender.packets[0].size(), 9u);
        EXPECT_EQ(sender.packets[0][2] | sender.packets[0][3] << 8 | sender.packets[0][4] << 16 |
                      sender.packets[0][5] << 24,
                  static_cast<int>(kDojoManagerSerial))
            << "the manager asked";
        EXPECT_EQ(sender.packets[0][6], c.function);
        EXPECT_EQ(sender.packets[0][7], 255) << "no bag";
        EXPECT_EQ(sender.packets[0][8], 255) << "no slot";
    }
    guild->Leave();
}

// A trigger object without quests acts on its record's function bits: the bind
// point asks with its index, the auction house, rank board and mail box open
// their dialogs, and a mixing object opens the menu with the mix.
TEST_F(NpcMenuTest, ATriggerObjectActsOnItsFunctionBitsAndAMixerOpensTheMenu)
{
    CMsgBoxManager::CreateInstance();
    LoadAlarmBoxes({{"DST_BIND_TEXT", L"\u00BFAtar aqu\u00ED?"}});
    sltest::Recorder heard({&g_EventMsgBoxShow, &g_EventNPCDialogOpen});
    std::vector<std::string> keys;
    std::vector<int> opened;
    std::uint32_t boundIndex = 0;
    heard.onMessage = [&](RWS::CMsg& msg) {
        // Two events are heard. A box is read as a bind question, and the bind point is the one
        // object here that shows a box; the other branch notes which dialog an NPC event asked
        // for.
        if (msg.Id == g_EventMsgBoxShow.GetRegisteredMsgs()) {
            const auto* box = static_cast<SVyrEventMsgBoxShow*>(msg.pData);
            keys.push_back(box->pcKey);
            if (box->pData)
                boundIndex = sMsgBoxBindView::Read(box->pData).uiBindIndex;
        } else
            opened.push_back(static_cast<SVyrNPCDialogOpen*>(msg.pData)->eDialog);
    };
    // The table of world 1, whose records carry the function bits that decide what a click does.
    CObjectTable* objects = g_pTableContainer->GetObjectTable(1);
    ASSERT_NE(objects, nullptr);
    // Creates the object, gives it its record and then sends the use message, in that order,
    // because the bits are read from the record while the message is handled. Each object has its
    // own serial.
    const auto click = [&](std::uint32_t serial, std::uint32_t tblidx) {
        CQelSob* sob = CQelSLEventGenerator::SobTriggerObject(23, serial, tblidx, {3, 0, 3}, nullptr);
        ASSERT_NE(sob, nullptr);
        static_cast<CQelSobTriggerObjectAttr*>(sob->GetSobAttr())->m_pTriggerObjTbl = objects->FindData(tblidx);
        SQelEventSobNpcCommunity use{serial, 1, tblidx, 1};
        RWS::CMsg msg(g_EventSobTriggerObjCommunity, &use);
        RWS::_SendMsg(msg);
    };
    click(0x501, 20);
    EXPECT_EQ(keys, std::vector<std::string>{"DST_BIND_TEXT"});
    // The question carries the table index 20 and not the serial 0x501.
    EXPECT_EQ(boundIndex, 20u);
    click(0x502, 21);
    click(0x503, 22);
    click(0x504, 23);
    // In the order of the clicks: the auction house opens 121, the rank board 98 and the mail box
    // 62.
    EXPECT_EQ(opened, (std::vector<int>{121, 98, 62}));
    EXPECT_FALSE(IsOpen());
    click(0x505, 24);
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(Cards(), (std::vector<int>{67, CCommandNode::kExit}));
    // A menu opened by an object has that object's serial as its partner, just as with an NPC.
    EXPECT_EQ(Menu().GetPartner(), 0x505u);
    Menu().OnClickCerrarMovil(nullptr);
    CMsgBoxManager::DeleteInstance();
}

// While a concept of the second grade runs (a trade), a talk shows the
// concept's refusal and opens nothing.
TEST_F(NpcMenuTest, ATalkDuringATradeOpensNothing)
{
    // Created before the concepts and destroyed after them, so it is there for as long as they
    // are.
    CQelPLOptionManager::CreateInstance();
    {
        CQelWorldConcept concepts;
        concepts.AddWorldPlayConcept(WORLD_PLAY_TRADE);
        // Makes sure that a trade counts as second grade. Without this the refused talk below
        // could pass for another reason.
        ASSERT_TRUE(concepts.IsActivePlayGrade(WORLD_CONCEPT_SECOND_GRADE));
        Talk(kShopSerial, kShopNpc);
        EXPECT_FALSE(IsOpen());
        EXPECT_EQ(Menu().GetPartner(), 0xFFFFFFFFu);
        // The concept is removed while the object that holds it still lives, so the talk after the
        // block finds no trade running.
        concepts.RemoveWorldPlayConcept(WORLD_PLAY_TRADE);
    }
    CQelPLOptionManager::DestroyInstance();
    // The same talk now succeeds, which shows that the trade, and nothing in the set-up, held it
    // back before.
    Talk(kShopSerial, kShopNpc);
    EXPECT_TRUE(IsOpen()) << "the same talk once the trade is over";
    Menu().OnClickCerrarMovil(nullptr);
}

// A sealing machine opens the item sealing dialog at once with its serial,
// turns the camera on itself and starts the NPC talk; no menu opens.
TEST_F(NpcMenuTest, ASealingMachineOpensTheSealingDialogWithoutAMenu)
{
    // A plain dialog stands in for the sealing window, since the test looks at whether it is
    // opened and not at what it shows.
    dlgtest::PlainDialog* sealing = MakeDialog("ItemSealing");
    // Hidden first, so that finding it open later can be put down to the talk.
    sealing->Show(false);
    CDialogManager* dialogs = CDialogManager::GetInstance();
    dialogs->RegistDialog(DIALOG_ITEM_BIND_SEALING, sealing, &dlgtest::PlainDialog::SwitchDialog);
    CQelPLOptionManager::CreateInstance();
    {
        CQelWorldConcept concepts;
        sltest::Recorder camera({&g_EventCameraNpc});
        // Gathers the serial of each object the camera is turned to; the one-element comparison
        // below also shows that it turns just once.
        std::vector<std::uint32_t> faced;
        camera.onMessage = [&](RWS::CMsg& msg) {
            faced.push_back(static_cast<SQelEventCameraNpc*>(msg.pData)->pSobObj->GetSerialID());
        };
        Talk(kSealerSerial, kSealerNpc);
        EXPECT_FALSE(IsOpen());
        EXPECT_TRUE(dialogs->IsOpenDialog(DIALOG_ITEM_BIND_SEALING));
        EXPECT_EQ(faced, std::vector<std::uint32_t>{kSealerSerial});
        EXPECT_TRUE(concepts.IsActivePlayConcept(WORLD_PLAY_NPC_COMMU));
        // The talk makes the machine the avatar's target, though the test did not set a target
        // itself.
        EXPECT_EQ(world->avatar->GetBehaviorData()->sCtrlStuff.hTargetSerialId, kSealerSerial);
        EXPECT_TRUE(Cards().empty()) << "no exit card either";
        dialogs->CloseDialog(DIALOG_ITEM_BIND_SEALING, 0);
        // Ends the NPC talk by hand, as no menu is there whose closing could do it.
        concepts.RemoveWorldPlayConcept(WORLD_PLAY_NPC_COMMU);
    }
    CQelPLOptionManager::DestroyInstance();
    // The order matters: the dialog is taken from the dialog manager and then from the GUI
    // manager, so neither holds a pointer to it when it is destroyed and deleted.
    dialogs->UnRegistDialog(DIALOG_ITEM_BIND_SEALING);
    CQelPLGuiManager::GetInstance()->RemoveGui(sealing);
    sealing->Destroy();
    delete sealing;
}

} // namespace npcmenutest
