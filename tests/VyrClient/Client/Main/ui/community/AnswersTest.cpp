// The answers of the message box manager and the petition forms, seen as the
// packets they give to a recording sender.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/core/RwsTestSupport.h"

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "tools/tables/TableWriter.h"
#include "shared/xml/QelXMLDoc.h"
#include "shared/tables/TextAllTable.h"
#include "shared/tables/ChattingFilterTable.h"
#include "VyrClient/Client/Main/ui/framework/CFilterManager.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CMsgBoxManager.h"
#include "VyrClient/Client/Main/ui/framework/CMsgBoxGui.h"
#include "VyrClient/Client/Main/ui/framework/EIconPopupWork.h"
#include "VyrClient/Client/Main/ui/community/CCommunityGui.h"
#include "VyrClient/Lib/QelSimulation/state/QelGuild.h"
#include "VyrClient/Client/Main/ui/framework/CPetitionGui.h"
#include "gui/widgets/CComboBox.h"
#include "gui/widgets/CListBox.h"
#include "VyrClient/Client/Main/ui/framework/CPetitionSatisfaction.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/chat/CChatPacketGenerator.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/protocol/character/CLobbyPacketGenerator.h"
#include "VyrClient/Client/Main/protocol/chat/CPetitionManager.h"
#include "VyrClient/Client/Main/base/global/CLobby.h"
#include "VyrClient/Client/Main/base/global/CLobbyManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobCharacterAttrs.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "shared/tables/NPCTable.h"
#include "VyrClient/Client/Main/base/global/VyrStageLink.h"
#include "tools/dialogs/DialogScriptWriter.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "gui/widgets/CButton.h"
#include "VyrClient/Lib/QelSimulation/state/QelDojo.h"
#include "tests/support/WrittenOnce.h"
#include "VyrClient/Client/Main/base/events/VyrChatEventId.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventId.h"
#include "VyrClient/Client/Main/base/events/VyrItemEventId.h"
#include "VyrClient/Client/Main/base/events/VyrSystemEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrSystemEventId.h"

#include <algorithm>
#include <cstring>
#include <tuple>

// The simulation's own request builder, as the session makes it.
extern CQelSLPacketGenerator* g_pSLPacketGenerator;

namespace {

// Feeds message box answers into the client and checks the packets that come out. An answer enters
// through CVyrEventGenerator::MsgBoxResult with its text key, a result (1 for yes, 0 for no) and
// the data the question carried, and what is sent lands in one recording sender shared by the
// game, chat and lobby packet generators. Packets pile up there in sending order until a test
// clears them, so tests with several answers clear before each one and then look at index 0. The
// petition tests drive their forms directly but read the same sender.
class AnswersTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        // The base fixture comes up before the message box manager and the generators are hooked
        // in, and TearDown undoes these steps before it lets the base go.
        GuiFixture::SetUp();
        CMsgBoxManager::CreateInstance();
        global->SetGamePacketGenerator(&game);
        global->SetChatPacketGenerator(&chat);
        global->SetLobbyPacketGenerator(&lobby);
        LoadTexts({{"DST_PARTY_NAME_RULE", L"2 to 8"}, {"DST_LOBBY_EMPTYNAME", L"empty"}});
    }
    void TearDown() override
    {
        // The global holds plain pointers to the generators that are members of this fixture. They
        // are taken back here because the members die with the fixture object, right after
        // TearDown.
        global->SetGamePacketGenerator(nullptr);
        global->SetChatPacketGenerator(nullptr);
        global->SetLobbyPacketGenerator(nullptr);
        CMsgBoxManager::DeleteInstance();
        GuiFixture::TearDown();
    }
    // Gives one answer with the usual small payload. The index byte goes to byte 4 of the key
    // data, just behind the first four-byte word, where the channel change, for one, looks for its
    // channel. The text pointer is handed on as it is, so it has to stay valid for the length of
    // the call. Note that key and result stand in the other order than in MsgBoxResult.
    void Answer(const char* key, int result, const wchar_t* text = nullptr, std::uint8_t indexByte = 0)
    {
        sMsgBoxData data;
        data.acKeyData[4] = indexByte;
        data.pwcText = text;
        CVyrEventGenerator::MsgBoxResult(result, key, &data);
    }

    // Declared ahead of the three generators, which keep its address: members are built in this
    // order and destroyed in reverse, so the sender outlives them all.
    dlgtest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
    CChatPacketGenerator chat{&sender};
    CLobbyPacketGenerator lobby{&sender};
};

TEST_F(AnswersTest, EveryAnswerKeyDrivesItsRequest)
{
    // A packet starts with its two-byte opcode, so index 2 is the first byte of the body. A row
    // with -1 there leaves the body unchecked, and a row with opcode 0 expects silence.
    struct Case {
        const char* key;
        int result;
        const wchar_t* text;
        std::uint16_t opcode; // 0: nothing sent
        int byte2;            // the first body byte, or -1
    };
    // Yes and no do not map to the same byte everywhere: the party invitation sends 0 for yes and
    // 1 for no, the free challenge 1 for yes and 0 for no. The party name rows sit around the
    // limits of 2 and 8: one unit is refused, the eight of "Eight888" pass, the nine of
    // "Nine99999" are refused. In the tumo rows the text names the button pressed, and it is found
    // in small letters as well.
    const Case cases[] = {
        {"DST_PARTY_PARTY_INVITE", 1, nullptr, 4073, 0},
        {"DST_PARTY_PARTY_INVITE", 0, nullptr, 4073, 1},
        {"DST_PARTY_LEAVE_ASK", 1, nullptr, 4074, -1},
        {"DST_PARTY_LEAVE_ASK", 0, nullptr, 0, -1},
        {"DST_PARTY_CREATE", 1, L"A", 0, -1},
        {"DST_PARTY_CREATE", 1, L"Eight888", 4068, 'E'},
        {"DST_PARTY_CREATE", 1, L"Nine99999", 0, -1},
        {"DST_REGEN_PLAYER_ZQH", 1, nullptr, 4017, 1},
        {"DST_REGEN_PLAYER_ZQH", 0, nullptr, 4017, 0},
        {"DST_REGEN_PLAYER_VUR", 1, nullptr, 4017, 0},
        {"DST_REGEN_PLAYER_VUR", 0, nullptr, 0, -1},
        {"DST_REGEN_PLAYER_MAINWORLD_WITH_TUMO", 1, L"dst_regen_mb_mainworld_move_to_tumostone_btn", 4017, 0},
        {"DST_REGEN_PLAYER_MAINWORLD_WITH_TUMO", 1, L"DST_REGEN_MB_MAINWORLD_USE_ITEM_BTN", 0, -1}, // no such item
        {"DST_TUTORIAL_ASK_END", 1, nullptr, 4003, -1},
        {"DST_QWXJ_LEAVE_QWXJ", 1, nullptr, 4286, -1},
        {"DST_FREEPVP_CHALLENGE", 1, nullptr, 4099, 1},
        {"DST_FREEPVP_CHALLENGE", 0, nullptr, 4099, 0},
        {"DST_TRADE_ACCEPT_TRADE", 1, nullptr, 4104, 0x44},
        {"DST_CHAR_SERVER_EXIT", 1, nullptr, 4237, -1},
        {"DST_LOBBY_NO_RELPY_SERVER", 1, nullptr, 0, -1},
        {"DST_NOT_AN_ANSWER_KEY", 1, nullptr, 0, -1},
    };
    // The trade answer begins with this handle in little-endian order, so its first body byte is
    // 0x44, the value the trade row expects.
    global->m_hTradeRequester = 0x11223344;
    for (const Case& c : cases) {
        sender.packets.clear();
        Answer(c.key, c.result, c.text);
        if (!c.opcode) {
            EXPECT_TRUE(sender.packets.empty()) << c.key << " " << c.result;
            continue;
        }
        // An assertion that ends the test, because the checks below index packet 0 and would read
        // past an empty vector.
        ASSERT_EQ(sender.packets.size(), 1u) << c.key << " " << c.result;
        EXPECT_EQ(sender.Opcode(0), c.opcode) << c.key;
        if (c.byte2 >= 0) {
            EXPECT_EQ(sender.packets[0][2], c.byte2) << c.key << " " << c.result;
        }
    }
}

// An ask whose box closed without the player (its time ran out, or it was
// never shown) is answered as one made without the player: 2, not a refusal.
TEST_F(AnswersTest, AnAskClosedWithoutThePlayerAnswersTwo)
{
    // The position of the answer differs per packet: the challenge has it right behind the opcode,
    // at 2, while the trade answer puts the four-byte requester handle first, so it stands at 2 +
    // 4 = 6.
    global->m_hTradeRequester = 0x11223344;
    for (const auto& [key, opcode, answerAt] :
         {std::tuple{"DST_FREEPVP_CHALLENGE", std::uint16_t{4099}, std::size_t{2}},
          std::tuple{"DST_TRADE_ACCEPT_TRADE", std::uint16_t{4104}, std::size_t{6}}}) {
        sender.packets.clear();
        sMsgBoxData data;
        // The result passed below is 0, the same as for a pressed no. This flag alone tells the
        // two apart, and turns the 0 that a refused challenge sends into a 2.
        data.byWithoutAnswer = 1;
        CVyrEventGenerator::MsgBoxResult(0, key, &data);
        ASSERT_EQ(sender.packets.size(), 1u) << key;
        EXPECT_EQ(sender.Opcode(0), opcode) << key;
        // Reading with at() makes a packet that is too short fail the test with an exception
        // instead of reading beyond its end.
        EXPECT_EQ(sender.packets[0].at(answerAt), 2) << key;
    }
}

// Checks whole bodies, so that an id put in the wrong field or sent in the wrong byte order shows
// up, which the opcode alone would not reveal.
TEST_F(AnswersTest, GuildDojoAndItemAnswersCarryTheIdsOfTheQuestion)
{
    struct Case {
        const char* key;
        int result;
        std::uint32_t firstWord; // NPC view handle, member id, amount or cash serial
        std::uint8_t indexByte;
        std::uint32_t askedNpc;
        std::uint16_t opcode;
        std::vector<std::uint8_t> body; // the bytes after the opcode
    };
    // Words travel with the low byte first: member 0x01020304 becomes 4, 3, 2, 1 and the amount
    // 500, which is 0x1F4, becomes F4, 1, 0, 0. The contribution takes its NPC from the separate
    // handle field and sends it ahead of the amount, whereas the dojo function, portal and
    // warehouse rows take their handle from the first word of the key data.
    const Case cases[] = {
        {"DST_GUILD_INVITE_REQ", 1, 0, 0, 0, 6012, {0}},
        {"DST_GUILD_INVITE_REQ", 0, 0, 0, 0, 6012, {1}},
        {"DST_GUILD_KICK_OUT", 1, 0x01020304, 0, 0, 6014, {4, 3, 2, 1}},
        {"DST_GUILD_LEAVE_ASK", 1, 0, 0, 0, 6013, {}},
        {"DST_GUILD_ADD_FUNCTION", 1, 0x0A0B0C0D, 7, 0, 4144, {0x0D, 0x0C, 0x0B, 0x0A, 7}},
        {"DST_GUILD_CONTRIBUTION_KOLDA", 1, 500, 0, 0x11, 4145, {0x11, 0, 0, 0, 0xF4, 1, 0, 0}},
        {"DST_DOJO_SCRAMBLE_ACCEPT_CHALLENGE", 0, 0, 0, 0, 4212, {0}},
        {"DST_DOJO_SCRAMBLE_ASK_CHALLENGE", 1, 0, 0, 0x22, 4211, {0x22, 0, 0, 0}},
        {"DST_DOJO_ADD_FUNCTION", 1, 0x33, 5, 0, 4206, {0x33, 0, 0, 0, 5, 255, 255}},
        {"DST_PORTAL_CONFIRM", 1, 0x44, 2, 0, 4121, {0x44, 0, 0, 0, 2}},
        {"DST_WAREHOUSE_WANT_YOU_BUY_COMMON", 1, 0x55, 0, 0, 4084, {0x55, 0, 0, 0, 0, 3}},
        {"DST_VELMAR_MB_ITEM_USE_QMX_ITEM_TYPE_DEFAULT", 1, 9, 0, 0, 4198, {9, 0, 0, 0, 0, 0, 0, 0}},
    };
    // The member asked about and the guild the leave is asked of.
    dlgtest::AvatarWorld world;
    // The guild needs a name and the member has to be in it, since the kick and leave answers send
    // nothing once the member or the guild is gone.
    world.avatar->GetGuild()->SetGuildName(L"Lobos");
    ASSERT_TRUE(world.avatar->GetGuild()->AddMember(0x01020304, sGuildMember{}));
    for (const Case& c : cases) {
        sender.packets.clear();
        sMsgBoxData data;
        // The key data is a plain byte array that each answer reads in its own layout. Copying the
        // word in gives the bytes the question would have stored, without a cast that depends on
        // alignment.
        std::memcpy(data.acKeyData, &c.firstWord, 4);
        data.acKeyData[4] = c.indexByte;
        data.hNPCHandle = c.askedNpc;
        CVyrEventGenerator::MsgBoxResult(c.result, c.key, &data);
        ASSERT_EQ(sender.packets.size(), 1u) << c.key;
        EXPECT_EQ(sender.Opcode(0), c.opcode) << c.key;
        // The comparison starts behind the two opcode bytes and runs to the end of the packet, so
        // surplus bytes fail it too. An empty expected body, as for the guild leave, means that
        // the packet is the opcode alone.
        EXPECT_EQ(std::vector<std::uint8_t>(sender.packets[0].begin() + 2, sender.packets[0].end()), c.body) << c.key;
    }
}

TEST_F(AnswersTest, BusVehicleTeleportAndLobbyWaitRowsSendTheirRequests)
{
    // Some of these requests are built by the simulation's generator, which is reached through a
    // process-wide pointer. It is aimed at the same sender for this test, and the earlier pointer
    // is put back at the end because this generator is a local.
    CQelSLPacketGenerator simulation(&sender);
    CQelSLPacketGenerator* kept = g_pSLPacketGenerator;
    g_pSLPacketGenerator = &simulation;
    // Static because the stage link takes plain function pointers: a lambda that captures cannot
    // become one, but a static local can be used without capturing it.
    static int changedTo = -1;
    SVyrStageStateLink stage;
    stage.pfnChangeState = [](int state) { changedTo = state; };
    stage.pfnGetSelectedChannel = [] { return 6; };
    Vyr_LinkCharStageState(stage);
    dlgtest::AvatarWorld world;
    CQelSobAvatar* avatar = world.avatar;
    ASSERT_NE(avatar, nullptr);
    // The index of the teleport on offer is read from the scramble state and not from the
    // question's data. It comes back as the 4 in the expected body {1, 4}.
    avatar->GetDojo()->GetScramble()->byTeleportProposalIndex = 4;
    struct Case {
        const char* key;
        int result;
        std::uint32_t firstWord; // bus view: the bus's serial
        std::uint16_t opcode;    // 0: nothing sent
        std::vector<std::uint8_t> body;
        int stageState; // -1: the character stage does not move
    };
    // The lobby wait rows run against the usual sense: yes keeps waiting and does nothing, while
    // no sends 2011 with the channel 6 that the stage link reports and moves the stage to state
    // 32. For the bus, the vehicle and the teleport a no sends nothing.
    const Case cases[] = {
        {"DST_BUS_ASK_GET_ON", 1, 0x0A0B0C0D, 4157, {0x0D, 0x0C, 0x0B, 0x0A}, -1},
        {"DST_BUS_ASK_GET_ON", 0, 0x0A0B0C0D, 0, {}, -1},
        {"DST_BUS_ASK_GET_OFF", 1, 0, 4158, {}, -1},
        {"DST_VEHICLE_ASK_GET_OFF", 1, 0, 4187, {}, -1},
        {"DST_VEHICLE_ASK_GET_OFF", 0, 0, 0, {}, -1},
        {"DST_DOJO_SCRAMBLE_ASK_TELEPORT", 1, 0, 4192, {1, 4}, -1},
        {"DST_DOJO_SCRAMBLE_ASK_TELEPORT", 0, 0, 0, {}, -1},
        {"DST_LOBBY_WAIT_GAME_SERVER_CONNECT", 1, 0, 0, {}, -1},
        {"DST_LOBBY_WAIT_GAME_SERVER_CONNECT", 0, 0, 2011, {6}, 32},
    };
    for (const Case& c : cases) {
        sender.packets.clear();
        // Back to -1 before each row, so that a stage change seen below was caused by this answer
        // and not left over from an earlier one.
        changedTo = -1;
        sMsgBoxData data;
        std::memcpy(data.acKeyData, &c.firstWord, 4);
        CVyrEventGenerator::MsgBoxResult(c.result, c.key, &data);
        EXPECT_EQ(changedTo, c.stageState) << c.key << " " << c.result;
        if (!c.opcode) {
            EXPECT_TRUE(sender.packets.empty()) << c.key << " " << c.result;
            continue;
        }
        ASSERT_EQ(sender.packets.size(), 1u) << c.key << " " << c.result;
        EXPECT_EQ(sender.Opcode(0), c.opcode) << c.key;
        EXPECT_EQ(std::vector<std::uint8_t>(sender.packets[0].begin() + 2, sender.packets[0].end()), c.body) << c.key;
    }
    // No teleport on offer: a warning and no request.
    rwstest::ReportCapture reports;
    // Clearing takes away the index 4 set above, so the same yes that sent {1, 4} in the table now
    // ends in a report. The answer is given with no data at all, as it takes nothing from the
    // question.
    avatar->GetDojo()->ClearScrambleInfo();
    sender.packets.clear();
    CVyrEventGenerator::MsgBoxResult(1, "DST_DOJO_SCRAMBLE_ASK_TELEPORT", nullptr);
    EXPECT_TRUE(sender.packets.empty());
    EXPECT_NE(reports.Text().find("byTeleportProposalIndex is INVALID"), std::string::npos);
    // An empty link removes the two lambdas, so that later tests do not reach this test's stage.
    Vyr_LinkCharStageState({});
    g_pSLPacketGenerator = kept;
}

// Covers two conditions that stop a request after the player has said yes: a world concept in
// which the action is disabled, and a dojo question whose NPC has no table entry.
TEST_F(AnswersTest, AConceptThatForbidsTalkAndAMissingDojoNpcHoldBackTheirRequests)
{
    dlgtest::AvatarWorld world;
    CQelWorldConcept concepts;
    // With the action disabled, a yes to the challenge sends nothing, while the no that follows
    // still goes out, with 0 in its first body byte.
    concepts.EnableAction(false);
    Answer("DST_FREEPVP_CHALLENGE", 1);
    EXPECT_TRUE(sender.packets.empty());
    Answer("DST_FREEPVP_CHALLENGE", 0); // a refusal is always sent
    ASSERT_EQ(sender.packets.size(), 1u);
    EXPECT_EQ(sender.packets[0][2], 0);

    sNPC_TBLDAT record{};
    CQelSob* npc = CQelSLEventGenerator::SobNpcCreate(3, 0x21, {}, {0, 0, 1}, nullptr, nullptr, 0, 0);
    // The table entry is an empty record: its presence is what counts here. The object made next,
    // 0x22, is a monster and has no NPC entry, though it does exist in the world.
    static_cast<CQelSobNpcAttr*>(npc->GetSobAttr())->SetNpcTbl(&record);
    CQelSLEventGenerator::SobMonsterCreate(4, 0x22, {}, {0, 0, 1}, nullptr, nullptr, 0);
    rwstest::ReportCapture reports;
    for (std::uint32_t asked : {0x21u, 0x22u}) {
        sender.packets.clear();
        // Set anew in each round, because a failed answer resets it. For 0x21 the request goes out
        // and the handle stays at 0x99; for 0x22 nothing is sent and the talk is ended, which
        // shows as 0xFFFFFFFF.
        world.slGlobal.SetNpcFacingHandle(0x99);
        sMsgBoxData data;
        data.hNPCHandle = asked;
        CVyrEventGenerator::MsgBoxResult(1, "DST_DOJO_ASK_ESTABLISHMENT", &data);
        EXPECT_EQ(sender.packets.size(), asked == 0x21u ? 1u : 0u) << asked;
        EXPECT_EQ(world.slGlobal.GetNpcFacingHandle() == 0xFFFFFFFF, asked == 0x22u) << asked;
    }
    // The report gives the handle in decimal: 0x22 is 34.
    EXPECT_NE(reports.Text().find("Not exist NPC table of handle : 34"), std::string::npos);
}

// Looks at side effects instead of packets: whether an answer ends the talk with the NPC, and
// whether an item whose deletion fails gets its icon back.
TEST_F(AnswersTest, NpcRowsEndTheTalkAndRefusedDeletesReEnableTheIcon)
{
    CQelSLGlobal slGlobal;
    struct Case {
        const char* key;
        int result;
        bool endsTalk;
    };
    // Some answers end the talk whichever way they go, as making a guild does. Adding a guild
    // function ends it on no and keeps it on yes. The party leave row is the counterpart with no
    // NPC involved and must leave the talk alone.
    const Case cases[] = {
        {"DST_GUILD_DO_MAKE", 0, true},          {"DST_GUILD_DO_MAKE", 1, true},
        {"DST_GUILD_DO_DISSOLVE", 1, true},      {"DST_GUILD_ADD_FUNCTION", 0, true},
        {"DST_GUILD_ADD_FUNCTION", 1, false},    {"DST_GUILD_CONTRIBUTION_KOLDA", 0, true},
        {"DST_DOJO_ASK_ESTABLISHMENT", 0, true}, {"DST_DOJO_ADD_FUNCTION", 0, true},
        {"DST_WAREHOUSE_WANT_YOU_BUY", 1, true}, {"DST_WAREHOUSE_WANT_YOU_BUY_COMMON", 0, true},
        {"DST_PARTY_LEAVE_ASK", 1, false},
    };
    for (const Case& c : cases) {
        // 0x99 stands for a talk in progress. It is set before each row because an earlier row may
        // have reset it to 0xFFFFFFFF, which would make this one look as if it had ended the talk.
        slGlobal.SetNpcFacingHandle(0x99);
        Answer(c.key, c.result);
        EXPECT_EQ(slGlobal.GetNpcFacingHandle() == 0xFFFFFFFF, c.endsTalk) << c.key << " " << c.result;
    }
    // The simulation holds no such item: the delete is refused and the icon comes back.
    sltest::Recorder icons({&g_EventEnableItemIcon});
    // The object manager is created but left empty, so looking up item 77 finds nothing and the
    // deletion stops before any packet.
    CQelSobManager sobs;
    sobs.Create();
    rwstest::ReportCapture reports;
    for (const char* key :
         {"DST_ITEM_CONFIRM_DROP", "DST_STACKITEM_CONFIRM_DROP", "DST_COMMERCIAL_MB_DELETE_TERM_LIMETED_ITEM_MSG"}) {
        sMsgBoxData data;
        // The item's handle is 77; the other three values are its place 2, the index 1 within that
        // place and the slot 5. The handle is what the report below names.
        const sMsgVyrItemInfo item{77, 2, 1, 5};
        std::memcpy(data.acKeyData, &item, sizeof item);
        sender.packets.clear();
        CVyrEventGenerator::MsgBoxResult(1, key, &data);
        EXPECT_TRUE(sender.packets.empty()) << key;
    }
    // One event for each of the three keys. An icon left disabled would keep the player from using
    // an item that is still there.
    EXPECT_EQ(icons.Count(g_EventEnableItemIcon), 3);
    EXPECT_NE(reports.Text().find("Logic_ItemDeleteProc : Item Is Null ( 77 )"), std::string::npos);
    sobs.Destroy();
}

// These questions carry more than one id, so each row fills the key data byte by byte in the
// layout its answer reads, and the expected body shows which of those bytes reach the wire and in
// which order.
TEST_F(AnswersTest, RenameSeedActivationAndSwapRowsSendWhatTheirQuestionCarried)
{
    LoadTexts({{"DST_GUILD_NAME_RULE", L"2 to 16"},
               {"DST_CHARACTER_NAME_RULE", L"2 to 16"},
               {"DST_LOBBY_EMPTYNAME", L"empty"},
               {"DST_ITEM_CAN_NOT_MOVE_ERROR_PACKET_SEND", L"not sent"}});
    struct Case {
        const char* name;
        const char* key;
        int result;
        std::vector<std::uint8_t> keyData;
        std::uint32_t askedNpc;
        const wchar_t* text;
        std::uint16_t opcode;           // 0: nothing sent
        std::vector<std::uint8_t> body; // the bytes after the opcode; empty: not compared
    };
    // Item view: handle, place, bag index, slot (little-endian words).
    const std::vector<std::uint8_t> renameItem = {9, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 7, 0, 0, 0};
    // Move view: handle, source container 1, source slot 4, destination slot 3, bank flag, guild flag; NPC in word 3.
    auto move = [](std::uint8_t bank, std::uint8_t guild) {
        // The two flags choose the request: neither gives 4054, the bank flag 4080 and the guild
        // flag 4147. The warehouse requests put the NPC handle 0x12345678 from the last word in
        // front, as 78 56 34 12. In the shared tail {1, 4, 6, 3} the 1, 4 and 3 come from here,
        // while the 6 is supplied by the answer itself.
        return std::vector<std::uint8_t>{9, 0, 0, 0, 1, 4, 3, bank, guild, 0, 0, 0, 0x78, 0x56, 0x34, 0x12};
    };
    // The name takes 17 units of two bytes, so bytes 0 to 33, with the letters of "Red" at 0, 2
    // and 4 and zeros behind them. The item's bag index 2 and slot 7 follow at 34 and 35; its
    // handle 9 and place 1 are not sent.
    std::vector<std::uint8_t> renameBody(36, 0);
    renameBody[0] = 'R';
    renameBody[2] = 'e';
    renameBody[4] = 'd';
    renameBody[34] = 2;
    renameBody[35] = 7;
    // The names test the limits of 2 and 16 units: "R" is one short, and "SeventeenLetters!" has
    // 17, one too many. For the swaps the asked NPC goes first and the three key bytes 5, 6, 7
    // follow unchanged, the same for the free and the paid one.
    const Case cases[] = {
        {"rename", "DST_GUILD_CHANGE_GUILD_NAME", 1, renameItem, 0, L"Red", 4155, renameBody},
        {"rename too short", "DST_GUILD_CHANGE_GUILD_NAME", 1, renameItem, 0, L"R", 0, {}},
        {"rename too long", "DST_GUILD_CHANGE_GUILD_NAME", 1, renameItem, 0, L"SeventeenLetters!", 0, {}},
        {"rename cancelled", "DST_GUILD_CHANGE_GUILD_NAME", 0, renameItem, 0, L"Red", 0, {}},
        {"seed", "DST_DOJO_ADD_VIRMEL_SEED", 1, {}, 0, L"Ana", 6041, {}},
        {"seed without a name", "DST_DOJO_ADD_VIRMEL_SEED", 1, {}, 0, L"", 0, {}},
        {"seed too long", "DST_DOJO_ADD_VIRMEL_SEED", 1, {}, 0, L"SeventeenLetters!", 0, {}},
        {"activation from the bag", "DST_REVERTED_MB_CONFIRM_ACTIVATE", 1, move(0, 0), 0, nullptr, 4054, {1, 4, 6, 3}},
        {"activation from the warehouse",
         "DST_REVERTED_MB_CONFIRM_ACTIVATE",
         1,
         move(1, 0),
         0,
         nullptr,
         4080,
         {0x78, 0x56, 0x34, 0x12, 1, 4, 6, 3}},
        {"activation from the guild warehouse",
         "DST_REVERTED_MB_CONFIRM_ACTIVATE",
         1,
         move(0, 1),
         0,
         nullptr,
         4147,
         {0x78, 0x56, 0x34, 0x12, 1, 4, 6, 3}},
        {"activation cancelled", "DST_REVERTED_MB_CONFIRM_ACTIVATE", 0, move(0, 0), 0, nullptr, 0, {}},
        {"swap", "DST_NPCSHOP_ITEMSWAP_BUY_CONFIRM", 1, {5, 6, 7}, 0x21, nullptr, 4291, {0x21, 0, 0, 0, 5, 6, 7}},
        {"free swap",
         "DST_NPCSHOP_FREE_ITEMSWAP_BUY_CONFIRM",
         1,
         {5, 6, 7},
         0x21,
         nullptr,
         4291,
         {0x21, 0, 0, 0, 5, 6, 7}},
        {"swap cancelled", "DST_NPCSHOP_ITEMSWAP_BUY_CONFIRM", 0, {5, 6, 7}, 0x21, nullptr, 0, {}},
    };
    for (const Case& c : cases) {
        sender.packets.clear();
        sMsgBoxData data;
        // Copies as many bytes as the row gives, which may be none, as for the seed. The rows must
        // not be longer than the key data array.
        std::copy(c.keyData.begin(), c.keyData.end(), data.acKeyData);
        data.hNPCHandle = c.askedNpc;
        data.pwcText = c.text;
        CVyrEventGenerator::MsgBoxResult(c.result, c.key, &data);
        if (!c.opcode) {
            EXPECT_TRUE(sender.packets.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(sender.packets.size(), 1u) << c.name;
        EXPECT_EQ(sender.Opcode(0), c.opcode) << c.name;
        // The seed row has an empty body and is not compared here; its packet is taken apart after
        // the loop.
        if (!c.body.empty()) {
            EXPECT_EQ(std::vector<std::uint8_t>(sender.packets[0].begin() + 2, sender.packets[0].end()), c.body)
                << c.name;
        }
    }
    // The seed's name travels as 17 wire units.
    sender.packets.clear();
    // An answer without any data counts as one without a name, so the missing pointer must be
    // handled before the text is read.
    CVyrEventGenerator::MsgBoxResult(1, "DST_DOJO_ADD_VIRMEL_SEED", nullptr);
    EXPECT_TRUE(sender.packets.empty());
    sMsgBoxData seed;
    seed.pwcText = L"Ana";
    CVyrEventGenerator::MsgBoxResult(1, "DST_DOJO_ADD_VIRMEL_SEED", &seed);
    ASSERT_EQ(sender.packets.size(), 1u);
    // Two opcode bytes and 17 units of two bytes make 36. The units of "Ana" start at 2, 4 and 6,
    // so the zero at 8 ends the name.
    ASSERT_EQ(sender.packets[0].size(), 36u);
    EXPECT_EQ(sender.packets[0][2], 'A');
    EXPECT_EQ(sender.packets[0][6], 'a');
    EXPECT_EQ(sender.packets[0][8], 0);
}

// A request its lock holds back answers what its lock row gives: the skill
// resets and the portal answer false, and the player is told it was not sent;
// the others answer true, the earlier request being on its way.
TEST_F(AnswersTest, AHeldRequestIsToldWhereItsLockAnswersFalse)
{
    LoadTexts({{"DST_ITEM_CAN_NOT_MOVE_ERROR_PACKET_SEND", L"not sent"}});
    CQelPacketLockManager lockManager;
    // The locker is reached through a global pointer, here to a local object. It goes back to null
    // at the end of the test, before that object is destroyed.
    g_pPacketLocker = &lockManager;
    // Counts the lines said to the player, the one visible difference between a held portal
    // request and a held bead request, as neither sends a packet.
    sltest::Recorder said({&g_EventSayMessage});
    // Item view: handle, place, bag index, slot; NPC view: handle, index.
    const std::vector<std::uint8_t> item = {9, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0};
    const std::vector<std::uint8_t> npc = {0x21, 0, 0, 0, 2};
    struct Case {
        const char* name;
        const char* key;
        std::vector<std::uint8_t> keyData;
        int held;             // the reply whose lock is held, or 0
        std::uint16_t opcode; // 0: nothing sent
        bool told;
    };
    // Each request appears once free and once with its lock held, so a held row that stays silent
    // cannot be blamed on bad key data. The lock is named by the reply being waited for, not by
    // the request. Only the held bead row expects neither a packet nor a message.
    const Case cases[] = {
        {"skill reset", "DST_NPC_SKILL_POINT_RESET_MSG", npc, 0, 4190, false},
        {"skill reset held", "DST_NPC_SKILL_POINT_RESET_MSG", npc, GU_SKILL_INIT_RES, 0, true},
        {"skill reset by item", "DST_COMMERCIAL_SKILL_POINT_RESET_PLUS_MSG", item, 0, 4191, false},
        {"skill reset by item held", "DST_COMMERCIAL_SKILL_POINT_RESET_PLUS_MSG", item, GU_SKILL_RESET_PLUS_RES, 0,
         true},
        {"portal", "DST_PORTAL_CONFIRM", npc, 0, 4121, false},
        {"portal held", "DST_PORTAL_CONFIRM", npc, GU_PORTAL_RES, 0, true},
        {"bead", "DST_ITEM_BEAD_DESTROY_CONFIR_MESSAGE", item, 0, 4300, false},
        {"bead held", "DST_ITEM_BEAD_DESTROY_CONFIR_MESSAGE", item, GU_ITEM_SOCKET_DESTROY_BEAD_RES, 0, false},
    };
    for (const Case& c : cases) {
        sender.packets.clear();
        said.got.clear();
        // Several rows tell the player the same text. The repeat check is cleared so that a
        // message from an earlier row has no influence on the count of this one.
        CAlarmManager::GetInstance()->ResetRepeatCheck();
        // A fresh manager is assigned over the old one in place: the locks of the previous row are
        // gone, yet the global pointer stays valid.
        lockManager = CQelPacketLockManager();
        if (c.held)
            lockManager.Lock(c.held);
        sMsgBoxData data;
        std::copy(c.keyData.begin(), c.keyData.end(), data.acKeyData);
        CVyrEventGenerator::MsgBoxResult(1, c.key, &data);
        if (c.opcode) {
            ASSERT_EQ(sender.packets.size(), 1u) << c.name;
            EXPECT_EQ(sender.Opcode(0), c.opcode) << c.name;
        } else {
            EXPECT_TRUE(sender.packets.empty()) << c.name;
        }
        EXPECT_EQ(said.Count(g_EventSayMessage), c.told ? 1 : 0) << c.name;
    }
    g_pPacketLocker = nullptr;
}

// A typed name the chat word filter rejects is not sent, whatever its length.
TEST_F(AnswersTest, NamesTheWordFilterRejectsAreNotSent)
{
    LoadTexts({{"DST_GUILD_NAME_RULE", L"2 to 16"}, {"DST_LOBBY_CAN_NOT_USE_THE_WORD", L"banned"}});
    // One filtered word, "bad". It is written out as XML and loaded through the table's own
    // reader, so the filter works on a table filled the way the table class fills it.
    vyr_tables::TableData words{{"Chatting_Filter_Tblidx", "Slang_Text", "Filtering_Text_Index"}, {{"1", "bad", "1"}}};
    CChattingFilterTable filters;
    filters.Create(65001);
    CQelXMLDoc doc;
    doc.Create();
    ASSERT_TRUE(doc.LoadXML(vyr_tables::CTableWriter::ToXml(words).c_str()));
    ASSERT_TRUE(filters.InitializeFromXmlDoc(&doc, u"filter.xml", false, false));
    // The filter manager is a singleton that is given the address of a local table, so it is
    // destroyed at the end of the test while the table still exists. The function for the text
    // table may return null here.
    CFilterManager::GetInstance()->Create(&filters, [] { return static_cast<CTextAllTable*>(nullptr); });
    const std::vector<std::uint8_t> item = {9, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 7, 0, 0, 0};
    // Both names have nine units, well inside 2 to 16, so length cannot explain the different
    // outcome. "Mybadland" also shows that the word is found in the middle of a name.
    for (const wchar_t* name : {L"Mybadland", L"Goodlands"}) {
        sender.packets.clear();
        sMsgBoxData data;
        std::copy(item.begin(), item.end(), data.acKeyData);
        data.pwcText = name;
        CVyrEventGenerator::MsgBoxResult(1, "DST_GUILD_CHANGE_GUILD_NAME", &data);
        EXPECT_EQ(sender.packets.size(), std::wstring(name) == L"Goodlands" ? 1u : 0u) << std::wstring(name).size();
    }
    CFilterManager::GetInstance()->Destroy();
}

// This answer talks to another window and not to a server: a yes raises one confirmation event, a
// no raises none, and in neither case is a packet sent.
TEST_F(AnswersTest, TheOptionRestructureAnswerAsksForItsConfirmation)
{
    sltest::Recorder confirmations({&g_EventItemChangeOptionConfirmation});
    CVyrEventGenerator::MsgBoxResult(0, "DST_ITEM_OPTION_RESTRUCTURE_CONFIRM_MESSAGE", nullptr);
    EXPECT_EQ(confirmations.Count(g_EventItemChangeOptionConfirmation), 0);
    CVyrEventGenerator::MsgBoxResult(1, "DST_ITEM_OPTION_RESTRUCTURE_CONFIRM_MESSAGE", nullptr);
    EXPECT_EQ(confirmations.Count(g_EventItemChangeOptionConfirmation), 1);
    EXPECT_TRUE(sender.packets.empty());
}

// At namespace scope so that the lambda linked below can count without capturing, as a plain
// function pointer requires.
int g_returnsToLogin = 0;

// The lost connection and the game's exit lead to the login on yes alone, while the unanswered
// lobby question leaves the count as it is even on yes.
TEST_F(AnswersTest, ALostConnectionAndTheGamesExitLeadBackToTheLogin)
{
    g_returnsToLogin = 0;
    Vyr_LinkReturnToLogin([] { ++g_returnsToLogin; });
    struct Case {
        const char* key;
        int result;
        int returns;
    } const cases[] = {
        {"DST_SERVER_DISCONNECT", 0, 0}, {"DST_SERVER_DISCONNECT", 1, 1},     {"DST_GAME_EXIT", 0, 1},
        {"DST_GAME_EXIT", 1, 2},         {"DST_LOBBY_NO_RELPY_SERVER", 1, 2},
    };
    // The expected number is a running total, not a count per row: it goes 0, 1, 1, 2, 2. The
    // order of the rows therefore matters, and a new row shifts the totals of those after it.
    for (const Case& c : cases) {
        CVyrEventGenerator::MsgBoxResult(c.result, c.key, nullptr);
        EXPECT_EQ(g_returnsToLogin, c.returns) << c.key << " " << c.result;
    }
    // Unlinked again, so that a return to the login in a later test is not counted here.
    Vyr_LinkReturnToLogin(nullptr);
    EXPECT_TRUE(sender.packets.empty());
}

TEST_F(AnswersTest, ACancelledDropReEnablesTheItemsIcon)
{
    sltest::Recorder icons({&g_EventEnableItemIcon});
    SVyrEventEnableItemIcon got{};
    // The payload is copied while the message is being delivered, so the checks below do not
    // depend on a pointer into the event after it has been handled.
    icons.onMessage = [&](RWS::CMsg& msg) { got = *static_cast<SVyrEventEnableItemIcon*>(msg.pData); };
    sMsgBoxData data;
    const sMsgVyrItemInfo item{77, 2, 1, 5};
    std::memcpy(data.acKeyData, &item, sizeof item);
    // A no must undo what asking did to the icon. The event finds the icon by position: place 2,
    // place index 1 and slot 5 from the item data, with the handle 77 playing no part.
    CVyrEventGenerator::MsgBoxResult(0, "DST_ITEM_CONFIRM_DROP", &data);
    ASSERT_EQ(icons.Count(g_EventEnableItemIcon), 1);
    EXPECT_EQ(got.bEnable, 1);
    EXPECT_EQ(got.ePlace, 2);
    EXPECT_EQ(got.uiSlotIdx, 5u);
    EXPECT_EQ(got.nPlaceIdx, 1);
}

// Goes through the conditions one at a time: no lobby, the channel already in use, a no, and last
// the one answer that is sent. The first three leave the sender empty, so it needs no clearing in
// between.
TEST_F(AnswersTest, ChannelChangeSendsTheChannelItAskedAbout)
{
    CLobbyManager::CreateInstance();
    sender.packets.clear();
    Answer("DST_ASK_CHANGE_CHANNEL", 1, nullptr, 3);
    EXPECT_TRUE(sender.packets.empty()) << "no lobby for the farm: nothing is sent";

    sVYR_GAME_SERVER_FARM_INFO farm;
    farm.serverFarmId = 4;
    // Giving the farm's information comes first, since it makes the lobby that GetLobby(4) returns
    // two lines below; until then the answer found none. The selected handle has to be the same
    // farm id, 4.
    CLobbyManager::GetInstance()->SetServerInfo(&farm);
    CLobbyManager::GetInstance()->SetSelectedServerHandle(4);
    CLobbyManager::GetInstance()->GetLobby(4)->SetCurrentChannel(2);
    rwstest::ReportCapture reports;
    Answer("DST_ASK_CHANGE_CHANNEL", 1, nullptr, 2);
    EXPECT_TRUE(sender.packets.empty()) << "the channel the character is in already";
    EXPECT_NE(reports.Text().find("DST_ALREADY_SAME_CHANNEL"), std::string::npos);
    Answer("DST_ASK_CHANGE_CHANNEL", 0, nullptr, 3);
    EXPECT_TRUE(sender.packets.empty()) << "a no sends nothing";
    Answer("DST_ASK_CHANGE_CHANNEL", 1, nullptr, 3);
    ASSERT_EQ(sender.packets.size(), 1u);
    EXPECT_EQ(sender.Opcode(0), 4019);
    // The whole packet is three bytes: 4019 is 0x0FB3, so B3 and 0F, then the channel 3.
    EXPECT_EQ(sender.packets[0], (std::vector<std::uint8_t>{4019 & 0xFF, 4019 >> 8, 3}));
    // The generator also remembers the channel it asked for, so the client can tell later which
    // one the request was about.
    EXPECT_EQ(game.GetRequestedChannel(), 3);
    CLobbyManager::DestoryInstance();
}

TEST_F(AnswersTest, CharacterDeletionNeedsATextAndALobbyCharacter)
{
    rwstest::ReportCapture reports;
    // The first answer fails for its empty text. The second has a text, but no server's lobby has
    // been set up in this test, so there is no character to delete and a report is made instead.
    Answer("DST_LOBBY_DEL_CHARACTER", 1, L"");
    Answer("DST_LOBBY_DEL_CHARACTER", 1, L"code");
    EXPECT_TRUE(sender.packets.empty());
    EXPECT_NE(reports.Text().find("Not exist lobby infomation of server handle"), std::string::npos);
}

// As a click in a combo box's open list: the list selects the row, then tells its combo.
void AnswersPickFromList(gui::CComboBox* combo, int row)
{
    combo->GetListBox()->SelectItem(row, true);
    combo->GetListBox()->SigSelected().Call(row);
}

// The order of the rows is the order of the form's checks: top category, sub-category, missing
// text, text too long. In each row a single condition fails, so the alarm named is the one for
// that condition.
TEST_F(AnswersTest, EachPetitionRefusalNamesWhatIsMissing)
{
    ASSERT_TRUE(vyr_dialogs_tools::DialogScriptWriter::WritePetition("."));
    dlgtest::AvatarWorld world;
    CPetitionManager::CreateInstance();
    CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
    auto* form = new CPetitionGui();
    ASSERT_EQ(form->Create(), 1);
    CQelPLGuiManager::GetInstance()->AddGui(form);
    struct Case {
        bool category;
        bool subCategory;
        std::size_t length;
        const char* alarm;
    };
    const Case cases[] = {
        {false, true, 10, "DST_PETITION_CHOICE_GREATE_CATEGORY"},
        {true, false, 10, "DST_PETITION_CHOICE_SMALL_CATEGORY"},
        {true, true, 0, "DST_PETITION_INPUT_CONTENT"},
        {true, true, 257, "DST_PETITION_TOO_LONG_CONTENT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alarm);
        // Choosing the top category again starts each row afresh; without it the sub-category
        // picked in the first row could still stand in the second, which needs it missing.
        form->SelectCategory(0);
        if (c.subCategory)
            form->SetTextCategory2(1);
        // Takes back the row 0 that SelectCategory chose. This comes after the sub-category step
        // so that the sub-category is there and the top category is the one thing missing.
        if (!c.category)
            form->GetCategoryBox()->SelectItem(0, false);
        form->SetInputText(std::wstring(c.length, L'x'));
        rwstest::ReportCapture reports;
        form->OnClickedSend();
        EXPECT_TRUE(sender.packets.empty());
        const std::string said = reports.Text();
        // Checks every alarm and not just the expected one: comparing addresses is true for the
        // current row alone, so a second alarm from the same click fails the test.
        for (const Case& other : cases)
            EXPECT_EQ(said.find(other.alarm) != std::string::npos, &other == &c) << other.alarm;
        // A refused send must leave the form usable, so that the player can correct it. Only a
        // petition that was sent locks the controls.
        EXPECT_TRUE(form->IsControlEnabled());
    }
    // The GUI manager is made to forget the form before it is destroyed and deleted, so it never
    // holds a dangling pointer. The managers the form works with go last.
    CQelPLGuiManager::GetInstance()->RemoveGui(form);
    form->Destroy();
    delete form;
    CDialogManager::DestoryInstance();
    CPetitionManager::DestroyInstance();
}

// Follows one petition through its life: refused until complete, sent, locked until the answer
// arrives, then reopened and changed. The expected sub-category is the global number and not the
// position in the list shown.
TEST_F(AnswersTest, PetitionFormChecksItsFieldsAndSendsTheGlobalSubCategory)
{
    ASSERT_TRUE(vyr_dialogs_tools::DialogScriptWriter::WritePetition("."));
    // The petition goes in the avatar's name.
    dlgtest::AvatarWorld world([](_SAvatarInfo& info) {
        const std::u16string name = u"Kael";
        std::copy(name.begin(), name.end(), info.sCharPf.awchName);
    });
    CPetitionManager::CreateInstance();
    CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
    auto* form = new CPetitionGui();
    ASSERT_EQ(form->Create(), 1);
    CQelPLGuiManager::GetInstance()->AddGui(form);
    // The player picks the third top category from the combo box's list.
    EXPECT_EQ(form->GetCategoryBox()->GetListBox()->GetItemCount(), 4);
    AnswersPickFromList(form->GetCategoryBox(), 2);
    EXPECT_EQ(form->GetSelectedCategory(), 2);
    // The third top category has a single sub-category, number 6. It stands at position 0 of its
    // list, which is why 0 is chosen below and 6 is expected in the packet.
    EXPECT_EQ(form->GetCategory2Items(), std::vector<unsigned int>{6});
    form->OnClickedSend();
    EXPECT_TRUE(sender.packets.empty()) << "no sub-category";
    form->SetTextCategory2(0);
    form->OnClickedSend();
    EXPECT_TRUE(sender.packets.empty()) << "no text";
    // One unit over the limit is refused, and the 256 units set next are accepted, so the limit
    // itself is a valid length.
    form->SetInputText(std::wstring(257, L'x'));
    form->OnClickedSend();
    EXPECT_TRUE(sender.packets.empty()) << "too long";
    form->SetInputText(std::wstring(256, L'x'));
    form->OnClickedSend();
    ASSERT_EQ(sender.packets.size(), 1u);
    EXPECT_EQ(sender.Opcode(0), 6037);
    // The name takes 17 units and the text 257, each with room for its terminator: 2 + 34 + 514 =
    // 550, where the category begins. The sub-category follows at 554 and ends at 558. The letters
    // of "Kael" start at 2, 4, 6 and 8.
    ASSERT_EQ(sender.packets[0].size(), 558u);
    EXPECT_EQ(sender.packets[0][2], 'K');
    EXPECT_EQ(sender.packets[0][8], 'l');
    std::int32_t category = 0, sub = 0;
    std::memcpy(&category, &sender.packets[0][550], 4);
    std::memcpy(&sub, &sender.packets[0][554], 4);
    EXPECT_EQ(category, 2);
    EXPECT_EQ(sub, 6);
    // After sending, the form is locked so that the same petition cannot go out twice. The exit
    // button stays enabled, so the player is not trapped while waiting, and the event sent below
    // releases the rest.
    EXPECT_FALSE(form->IsControlEnabled());
    EXPECT_TRUE(static_cast<gui::CComponent*>(form->GetComponent("ExitButton"))->IsEnabled());
    SVyrEventPetition answered{6};
    RWS::CMsg msg(g_EventPetition, &answered);
    RWS::_SendMsg(msg);
    EXPECT_TRUE(form->IsControlEnabled());
    CQelPLGuiManager::GetInstance()->RemoveGui(form);
    form->Destroy();
    delete form;
    // Reopened while the petition is open, the form shows it and sends a change.
    CPetitionManager::GetInstance()->SetPetitionID(77);
    // Category and sub-category are given as global numbers, here 1 and 4. They are stored before
    // the second form is made, which takes its contents from them.
    CPetitionManager::GetInstance()->SetPetitionContent(1, 4, L"The sky is green");
    auto* again = new CPetitionGui();
    ASSERT_EQ(again->Create(), 1);
    CQelPLGuiManager::GetInstance()->AddGui(again);
    EXPECT_EQ(again->GetSelectedCategory(), 1);
    EXPECT_EQ(again->GetCategory2Items(), (std::vector<unsigned int>{3, 4, 5}));
    // Position 1, as the stored number 4 is the second entry of the list {3, 4, 5}.
    EXPECT_EQ(again->GetSelectedCategory2(), 1);
    EXPECT_EQ(again->GetInputText(), L"The sky is green");
    AnswersPickFromList(again->GetCategory2Box(), 2);
    again->OnClickedSend();
    ASSERT_EQ(sender.packets.size(), 2u);
    EXPECT_EQ(sender.Opcode(1), 6038);
    // The change has the petition's id in place of the name: 2 + 4 + 514 = 520 for the category,
    // then 524 for the sub-category, 528 in all. Picking position 2 of {3, 4, 5} gives the 5
    // checked below.
    ASSERT_EQ(sender.packets[1].size(), 528u);
    std::uint32_t id = 0;
    std::memcpy(&id, &sender.packets[1][2], 4);
    std::memcpy(&category, &sender.packets[1][520], 4);
    std::memcpy(&sub, &sender.packets[1][524], 4);
    EXPECT_EQ(id, 77u);
    EXPECT_EQ(category, 1);
    EXPECT_EQ(sub, 5);
    CQelPLGuiManager::GetInstance()->RemoveGui(again);
    again->Destroy();
    delete again;
    CDialogManager::DestoryInstance();
    CPetitionManager::DestroyInstance();
}

// The ratings exclude one another and none is chosen at first, so a send before any choice does
// nothing, and after two choices the later one counts.
TEST_F(AnswersTest, SatisfactionSendsTheLastChosenRating)
{
    ASSERT_TRUE(vyr_dialogs_tools::DialogScriptWriter::WritePetitionSatisfaction("."));
    CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
    auto* form = new CPetitionSatisfaction();
    ASSERT_EQ(form->Create(), 1);
    CQelPLGuiManager::GetInstance()->AddGui(form);
    // Registered with its switch function because the form is opened, and after sending closed, as
    // a dialog of the manager. The entry is removed again before the manager goes.
    CDialogManager::GetInstance()->RegistDialog(DIALOG_PETITION_SATISFACTION, form,
                                                &CPetitionSatisfaction::SwitchDialog);
    CDialogManager::GetInstance()->OpenDialog(DIALOG_PETITION_SATISFACTION);
    form->OnClickedSend(nullptr);
    EXPECT_TRUE(sender.packets.empty());
    // Two buttons are pressed in turn without releasing the first. The form itself has to raise
    // button 1 when 3 goes down, or two ratings would appear chosen.
    form->OnToggled(form->GetRatingButton(1), true);
    form->OnToggled(form->GetRatingButton(3), true);
    EXPECT_FALSE(form->GetRatingButton(1)->IsDown());
    form->OnClickedSend(nullptr);
    ASSERT_EQ(sender.packets.size(), 1u);
    EXPECT_EQ(sender.Opcode(0), 6039);
    // The rating stands behind the opcode and eight further bytes, at 2 + 8 = 10.
    EXPECT_EQ(sender.packets[0][10], 3);
    EXPECT_FALSE(form->IsShow());
    CDialogManager::GetInstance()->UnRegistDialog(DIALOG_PETITION_SATISFACTION);
    CDialogManager::DestoryInstance();
}

} // namespace

namespace {

// A member question answered after the member left, or the leave asked once
// the guild is gone, sends nothing; while they stand, the answer is sent.
TEST_F(AnswersTest, AGuildQuestionAboutAMemberGoneSinceSendsNothing)
{
    constexpr std::uint32_t kMember = 0x0A0B0C0D;
    const struct {
        const char* key;
        std::uint16_t opcode;
    } rows[] = {{"DST_GUILD_KICK_OUT", 6014},
                {"DST_GUILD_APPOINT_SECOND_MASTER", 6015},
                {"DST_GUILD_DISMISS_SECOND_MASTER_REQ", 6016},
                {"DST_GUILD_ENTRUST_MASTER", 6017},
                {"DST_GUILD_LEAVE_ASK", 6013}};
    dlgtest::AvatarWorld world;
    CQelGuild* guild = world.avatar->GetGuild();
    for (bool gone : {false, true}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(row.key) + (gone ? ", gone" : ", still there"));
            // The guild is emptied and built again for each row, because a row of the second round
            // removes the member or the guild itself, and the next one needs both standing before
            // its question.
            guild->Leave();
            guild->SetGuildName(L"Lobos");
            ASSERT_TRUE(guild->AddMember(kMember, sGuildMember{}));
            // The data is filled while the member is still there, as when the box was shown. In
            // the second round the event that follows removes the member by id, or for the leave
            // the whole guild, so the answer has to check again and not rely on the question.
            sMsgBoxData data;
            std::memcpy(data.acKeyData, &kMember, 4);
            // Shown, then the member left (or, for the leave, the guild was disbanded) before the answer.
            if (gone)
                CQelSLEventGenerator::SLGuildEvent(row.opcode == 6013 ? 9 : 2,
                                                   row.opcode == 6013 ? 0xFFFFFFFF : kMember, nullptr, nullptr);
            // Cleared after the guild event and directly before the answer, so that what is
            // counted comes from the answer alone.
            sender.packets.clear();
            CVyrEventGenerator::MsgBoxResult(1, row.key, &data);
            if (gone) {
                EXPECT_TRUE(sender.packets.empty());
                continue;
            }
            ASSERT_EQ(sender.packets.size(), 1u);
            EXPECT_EQ(sender.Opcode(0), row.opcode);
        }
    }
}

// The guild page asks about the member of the popup; choosing another member
// before the answer does not change whom the answer is about.
TEST_F(AnswersTest, TheGuildPagesQuestionSendsTheMemberItWasAskedAbout)
{
    ASSERT_TRUE(vyr_dialogs_tools::DialogScriptWriter::WriteMsgBox("."));
    CDisplayParser parser =
        LoadTexts({{"DST_GUILD_KICK_OUT", L"Expel %s?"}, {"DST_MSG_BTN_OK", L"OK"}, {"DST_MSG_BTN_CANCEL", L"No"}});
    // The box is made from this alarm entry, with the two buttons it lists; the texts have to be
    // loaded first, as the parser they return is passed in.
    ASSERT_TRUE(LoadAlarms(
        parser,
        {{"DST_GUILD_KICK_OUT", 1, 0, 0, 0, 0, 0, {{1, "DST_MSG_BTN_OK", ""}, {1, "DST_MSG_BTN_CANCEL", ""}}}}));
    dlgtest::AvatarWorld world;
    CQelGuild* guild = world.avatar->GetGuild();
    // Two members are needed: Rin, about whom the question is asked, and Ada, who is chosen while
    // it is still open. Their ids differ in every byte, so a mix-up shows in the packet.
    for (auto [id, name] : {std::pair{0x01020304u, L"Rin"}, std::pair{0x0Au, L"Ada"}}) {
        sGuildMember member;
        std::wcscpy(member.wszMemberName, name);
        ASSERT_TRUE(guild->AddMember(id, member));
    }
    // The window hears the popup once it is made, as the game's dialog set makes it.
    ASSERT_TRUE(vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
    auto* made = new CCommunityGui("Community");
    ASSERT_EQ(made->Create(), 1);
    CQelPLGuiManager::GetInstance()->AddGui(made);
    CCommunityGui& community = *made;
    // The popup reports the member, the place 32 of the guild page and the chosen work. This both
    // selects the member and opens the box, whose %s is filled with the name found for that id.
    CVyrEventGenerator::IconPopupResult(0x01020304, 32, 0, PMW_GUILD_KICK_OUT);
    EXPECT_EQ(community.GetGuildSelectedID(), 0x01020304u);
    CMsgBoxGui* box = CMsgBoxManager::GetInstance()->GetMsgBox("DST_GUILD_KICK_OUT");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetText(), L"Expel Rin?");
    // Moves the selection to Ada without asking anything. From here on the window's selected id
    // and the id held by the open box are different.
    CVyrEventGenerator::IconPopupResult(0x0A, 32, 0, PMW_GUILD_POST);
    CVyrEventGenerator::IconPopupResult(0x0A, 31, 0, PMW_GUILD_KICK_OUT); // another place: not the guild's
    EXPECT_EQ(community.GetGuildSelectedID(), 0x0Au);
    // Still the one box about Rin: neither of the last two popup results opened another.
    EXPECT_EQ(CMsgBoxManager::GetInstance()->GetNormalBoxes().size(), 1u);
    sender.packets.clear();
    box->OnClickedOk();
    ASSERT_EQ(sender.packets.size(), 1u);
    EXPECT_EQ(sender.Opcode(0), 6014);
    // The bytes are Rin's id 0x01020304. Had the answer used the window's selection, they would be
    // 0A, 0, 0, 0, and the wrong member would be expelled.
    EXPECT_EQ(std::vector<std::uint8_t>(sender.packets[0].begin() + 2, sender.packets[0].end()),
              (std::vector<std::uint8_t>{4, 3, 2, 1}));
}

} // namespace
