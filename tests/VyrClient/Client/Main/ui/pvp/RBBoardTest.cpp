// The rank battle arena board and its side icon: an NPC's board asks for the
// single fighters' arenas, lists them with their applicants and applies for
// the chosen one, which the demo server takes and counts; an application
// shows the icon, whose click reopens the board, where withdrawing asks the
// server and the leave closes it; a match being fought keeps the board shut.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/pvp/CRBBoardGui.h"
#include "VyrClient/Client/Main/ui/pvp/CRBSideIconGui.h"
#include "VyrClient/Client/Main/ui/pvp/CRBSideViewGui.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelRankBattle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLAvatarPartsLink.h"
#include "gui/core/CPos.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/TableContainer.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "VyrShared/VyrWire/packets/VyrRankBattlePackets.h"
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/PacketBytes.h"
#include "tools/netpeer/RankBattlePackets.h"
#include "tests/support/WrittenOnce.h"

#include "sound/QelChannelGroup.h"
#include "sound/QelSoundManager.h"
#include "tools/audio/WaveWriter.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CButton.h"
#include "VyrClient/Client/Main/base/events/VyrChatEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrChatEventId.h"

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace rbboardtest {

using vyr::netpeer::Bytes;
// Plays the rank battle's client side without a connection: what the board sends is caught by a
// recording sender, and what a server would send is raised as simulation events. The avatar's rank
// battle record holds the state that the board and the side icon follow, so a single join or leave
// event changes both. A test opens the board first, as an NPC or the icon would, and then supplies
// the arena list, because opening only asks for it. One test passes the caught packets to the demo
// server and feeds its answer back in.
constexpr std::uint32_t kArenaNpc = 0x1001;

// Holds the three parties of each test: the board, the side icon and the recorded traffic, with
// the chat lines collected beside them.
class RBBoardTest : public dlgtest::GuiFixture
{
protected:
    // Texts and tables come before the dialogs, and the packet generator is set before the board
    // exists, so that its requests already go to the recording sender.
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
        LoadTexts({{"DST_RB_INFO_1", L"Faltan %s"},
                   {"DST_RB_INFO_2", L"%s en %s, faltan %s"},
                   {"DST_RB_BTN_INDIVIDUAL", L"Individual"},
                   {"DST_RANKBATTLE_MATCH_READY", L"preparando"}});
        // Arena 82 alone has battle mode 1, a guild fight, so a single fighters' list has a number
        // it must not contain. The names serve as the visible proof of which arena stands in which
        // row.
        ASSERT_TRUE(dlgtest::WriteTable("CRankBattleTable", "table_rankbattle_data",
                                        {{"Tblidx", "Rule_Type", "Battle_Mode", "Name", "Info_Index"},
                                         {{"80", "0", "0", "Valle", "4294967295"},
                                          {"81", "0", "0", "Risco", "4294967295"},
                                          {"82", "0", "1", "Gremios", "4294967295"},
                                          {"83", "0", "0", "Cumbre", "4294967295"},
                                          {"84", "0", "0", "Orilla", "4294967295"},
                                          {"85", "0", "0", "Bosque", "4294967295"},
                                          {"86", "0", "0", "Ruinas", "4294967295"},
                                          {"87", "0", "0", "Foso", "4294967295"}}}));
        tables = std::make_unique<CTableContainer>();
        ASSERT_TRUE(dlgtest::LoadTables(*tables, {{CTableContainer::TABLE_RANKBATTLE, "table_rankbattle_data"}}));
        g_pTableContainer = tables.get();
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        // The avatar's rank battle record is one of its parts, as the simulation's start links them.
        API_LinkSLAvatarParts();
        world = std::make_unique<dlgtest::AvatarWorld>();
        ASSERT_NE(world->avatar->GetRankBattle(), nullptr);
        ASSERT_NE(world->avatar, nullptr);
        global->SetGamePacketGenerator(&game);
        board = new CRBBoardGui("RBBoardGui");
        ASSERT_EQ(board->Create(), 1);
        // The board is handed to the GUI manager and TearDown does not destroy it itself, while
        // the icon belongs to the fixture, which does.
        CQelPLGuiManager::GetInstance()->AddGui(board);
        CDialogManager::GetInstance()->RegistDialog(CRBBoardGui::kDialogId, board, &CRBBoardGui::SwitchDialog);
        icon = std::make_unique<CRBSideIconGui>("RBSideIconGui");
        ASSERT_TRUE(icon->Create());
        said = std::make_unique<sltest::Recorder>(std::vector<RWS::CEventId*>{&g_EventSayMessage});
        // The text is copied into a string, because the event only lends its pointer while it is
        // being sent.
        said->onMessage = [this](RWS::CMsg& msg) {
            lines.push_back(static_cast<SVyrEventSayMessage*>(msg.pData)->pwcMessage);
        };
    }
    void TearDown() override
    {
        // The recorder's callback writes to this fixture's lines, so it goes first, before the
        // teardown can raise anything.
        said.reset();
        icon->Destroy();
        icon.reset();
        CDialogManager::GetInstance()->UnRegistDialog(CRBBoardGui::kDialogId);
        // The generator is a member of the fixture, so the global must let go of it before the
        // fixture ends.
        global->SetGamePacketGenerator(nullptr);
        world.reset();
        CDialogManager::DestoryInstance();
        g_pTableContainer = nullptr;
        tables.reset();
        GuiFixture::TearDown();
    }
    // The server's arena list of that kind, raised as its handler raises it.
    static void Arenas(std::uint8_t kind)
    {
        const Bytes reply = vyr::netpeer::RankBattleInfoRes(kind);
        // In the reply, byte 9 is the number of arenas and the entries start at byte 10. They are
        // passed as raw bytes, six for each arena: four of the number and two of the applicants,
        // lowest byte first.
        CQelSLEventGenerator::RBBoardInfo(kind, 60, reply[9], reply.data() + 10);
    }
    // The first two bytes are the opcode, lowest first: 0x15 and 0x10 make 0x1015 = 4117. The
    // result covers all packets since the test began, so a size of 1 also proves that nothing was
    // sent twice.
    std::vector<Bytes> Sent(std::uint16_t opcode) const
    {
        std::vector<Bytes> found;
        for (const auto& p : sender.packets)
            if ((p[0] | p[1] << 8) == opcode)
                found.push_back(p);
        return found;
    }
    static bool IsOpen() { return CDialogManager::GetInstance()->IsOpenDialog(CRBBoardGui::kDialogId) != 0; }
    CQelRankBattle& Rb() const { return *world->avatar->GetRankBattle(); }

    // Declared before the generator, which takes its address on construction; members are built in
    // this order.
    dlgtest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
    std::unique_ptr<CTableContainer> tables;
    std::unique_ptr<dlgtest::AvatarWorld> world;
    CRBBoardGui* board = nullptr;
    std::unique_ptr<CRBSideIconGui> icon;
    std::unique_ptr<sltest::Recorder> said;
    std::vector<std::wstring> lines;
};

TEST_F(RBBoardTest, AnNpcsBoardListsTheArenasAndAppliesForTheChosenOne)
{
    CVyrEventGenerator::NPCDialogOpen(kArenaNpc, CRBBoardGui::kDialogId);
    ASSERT_TRUE(IsOpen());
    ASSERT_EQ(Sent(4117).size(), 1u);
    // Opening asks for the list of kind 0, the single fighters. No rows exist until the answer is
    // raised in the next step.
    EXPECT_EQ(Sent(4117)[0], (Bytes{0x15, 0x10, 0}));
    Arenas(0);
    ASSERT_EQ(board->GetRows().size(), 2u);
    EXPECT_EQ(board->GetItem(0).GetName(), L"Valle");
    EXPECT_EQ(board->GetItem(1).GetName(), L"Risco");
    EXPECT_TRUE(board->GetItem(1).IsShown());
    // A row beyond the list stays hidden, although the board has room for it.
    EXPECT_FALSE(board->GetItem(2).IsShown());
    EXPECT_EQ(board->GetSelectedArena(), 80u) << "the first arena is chosen until another is";
    EXPECT_FALSE(board->GetCancel()->IsVisible()) << "nothing to withdraw";
    EXPECT_TRUE(board->GetDirectEnter()->IsVisible());
    // Takes the arena's number and its row, which here is 1 because Risco is second.
    board->SelectArena(81, 1);
    board->OnClickChallenge(nullptr);
    ASSERT_EQ(Sent(4118).size(), 1u);
    // After the opcode 0x1016 come the NPC 0x1001 and the arena 81, four bytes each with the
    // lowest first. The NPC is the one the board was opened with.
    EXPECT_EQ(Sent(4118)[0], (Bytes{0x16, 0x10, 0x01, 0x10, 0, 0, 81, 0, 0, 0}));
}

// Passing the pointer over an arena's row makes no sound, where the board's
// other buttons give the focus sound.
TEST_F(RBBoardTest, PassingOverAnArenasRowIsSilent)
{
    // The sound is read from disk, so a real wave file has to lie at the path of the focus sound
    // before the pointer moves.
    std::filesystem::create_directories("sound/System");
    vyrtools::WaveSpec spec;
    spec.frames = 4800;
    ASSERT_TRUE(vyrtools::WriteWave("sound/System/SYSTEM_Button_Focus.wav", spec));
    CQelSoundManager* sounds = CQelSoundManager::GetInstance();
    ASSERT_TRUE(sounds->Init("sound\\"));
    CQelChannelGroup* interfaceSounds = sounds->GetChannelGroup(CHANNEL_GROUP_UI_SOUND);
    ASSERT_NE(interfaceSounds, nullptr);
    CVyrEventGenerator::NPCDialogOpen(kArenaNpc, CRBBoardGui::kDialogId);
    Arenas(0);
    ASSERT_TRUE(board->GetItem(0).IsShown());
    gui::CGUIManager* manager = CQelPLGuiManager::GetInstance()->GetGuiManager();
    // Moves the pointer to the middle of the component through the GUI manager, so the ordinary
    // hover handling decides about the sound.
    const auto hover = [manager](gui::CComponent* over) {
        const CRectangle at = over->GetScreenRect();
        manager->OnMouseMove(0, (at.left + at.right) / 2, (at.top + at.bottom) / 2);
    };
    hover(board->GetItem(0).GetButton());
    EXPECT_EQ(interfaceSounds->GetSoundCount(), 0u) << "the row";
    // The counterpart of the silent row: it shows that the file and the channel work, without
    // which the 0 above would prove nothing.
    hover(board->GetComponent("btnClose"));
    EXPECT_EQ(interfaceSounds->GetSoundCount(), 1u) << "the close button";
    sounds->Release();
}

// A list shorter than the board, refreshed while one of its arenas is chosen,
// keeps showing all its rows from the top with the choice lit.
TEST_F(RBBoardTest, ARefreshedShortListKeepsItsRowsAndItsChoice)
{
    CVyrEventGenerator::NPCDialogOpen(kArenaNpc, CRBBoardGui::kDialogId);
    ASSERT_TRUE(IsOpen());
    Arenas(0);
    ASSERT_EQ(board->GetRows().size(), 2u);
    // Both places in the list are tried. With the second arena chosen, a refresh that scrolled to
    // the choice would push Valle out of the first row.
    for (const std::uint32_t chosen : {80u, 81u}) {
        SCOPED_TRACE(chosen);
        board->SelectArena(chosen, chosen == 80u ? 0 : 1);
        // The same list arrives again, as a refresh would, and must not reset the choice to the
        // first arena.
        Arenas(0);
        EXPECT_EQ(board->GetSelectedArena(), chosen);
        EXPECT_TRUE(board->GetItem(0).IsShown());
        EXPECT_TRUE(board->GetItem(1).IsShown());
        EXPECT_EQ(board->GetItem(0).GetName(), L"Valle") << "from the first row";
        EXPECT_TRUE(board->GetComponent("pnlFocus")->IsVisible());
    }
}

// The demo server's answer to an application at the board: taken for the board and the arena asked, with
// the avatar among the arena's applicants, which its later lists keep until the withdrawal.
TEST_F(RBBoardTest, TheDemoServersAnswerToAnApplicationCountsTheAvatarInItsArena)
{
    CVyrEventGenerator::NPCDialogOpen(kArenaNpc, CRBBoardGui::kDialogId);
    Arenas(0);
    board->SelectArena(81, 1);
    board->OnClickChallenge(nullptr);
    ASSERT_EQ(Sent(4118).size(), 1u);
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::RankBattle);
    // The very bytes the board sent go to the demo server, so the request's layout is checked from
    // both ends.
    const std::vector<Bytes> taken = peer.Answer(vyr::netpeer::DemoRoadPeer::Game, Sent(4118)[0]);
    ASSERT_EQ(taken.size(), 1u);
    sGU_RANKBATTLE_JOIN_RES join;
    ASSERT_TRUE(join.Read(taken[0].data(), static_cast<int>(taken[0].size())));
    EXPECT_EQ(join.wResultCode, 500);
    // The answer names the NPC and arena asked for, and both are passed on below, since the event
    // takes its values from the packet.
    EXPECT_EQ(join.hObject, kArenaNpc);
    EXPECT_EQ(join.dwArena, 81u);
    // Raised as its handler raises it.
    CQelSLEventGenerator::RBJoin(true, join.hObject, join.dwArena, join.dwValue, join.byArenaCount,
                                 join.asArenaInfo.bytes.data());
    EXPECT_EQ(Rb().GetRBState(), CQelRankBattle::RB_STATE_APPLIED);
    EXPECT_TRUE(icon->IsShownFlag());
    ASSERT_EQ(board->GetRows().size(), 2u);
    // The join brings its own arena list, so the counts are refreshed without another request:
    // Valle keeps its 7 and Risco goes from 3 to 4.
    EXPECT_EQ(board->GetRows()[0].uiApplicants, 7u);
    EXPECT_EQ(board->GetRows()[1].uiApplicants, 4u) << "the crag's three and the avatar";
    EXPECT_EQ(board->GetSelectedArena(), 81u);
    EXPECT_TRUE(board->GetCancel()->IsVisible());
    EXPECT_FALSE(board->GetDirectEnter()->IsVisible()) << "the withdrawal in the application's place";
    // Asks the demo server for a fresh list and returns one arena's applicants. -1 stands for an
    // unreadable answer or an arena not listed, and cannot be mistaken for a count.
    const auto applicants = [&peer](std::uint32_t arena) {
        sUG_RANKBATTLE_INFO_REQ ask;
        ask.byBattleMode = 0;
        const std::vector<Bytes> list = peer.Answer(vyr::netpeer::DemoRoadPeer::Game, vyr::netpeer::Wire(ask));
        sGU_RANKBATTLE_INFO_RES info;
        if (list.size() != 1 || !info.Read(list[0].data(), static_cast<int>(list[0].size())))
            return -1;
        // Stops at the end of the bytes or at the declared number of arenas, whichever comes
        // first, so an incomplete last entry is not read.
        for (std::size_t at = 0; at + 6 <= info.asArenaInfo.size && at / 6 < info.byArenaCount; at += 6) {
            const std::uint8_t* entry = info.asArenaInfo.bytes.data() + at;
            // An entry of 81, 0, 0, 0, 4, 0 is arena 81 with 4 applicants.
            if (std::uint32_t(entry[0] | entry[1] << 8 | entry[2] << 16 | entry[3] << 24) == arena)
                return entry[4] | entry[5] << 8;
        }
        return -1;
    };
    EXPECT_EQ(applicants(81), 4);
    board->OnClickCancel(nullptr);
    ASSERT_EQ(Sent(4119).size(), 1u);
    // The answer itself is not looked at; the request is passed on for the change it makes in the
    // server's list.
    peer.Answer(vyr::netpeer::DemoRoadPeer::Game, Sent(4119)[0]);
    EXPECT_EQ(applicants(81), 3) << "withdrawn";
}

TEST_F(RBBoardTest, AnApplicationShowsTheIconWhichReopensTheBoardToWithdraw)
{
    EXPECT_FALSE(icon->IsShownFlag());
    // The icon is clicked while hidden, so the handler itself has to check for an application and
    // not rely on being invisible.
    icon->OnIconButtonClicked(nullptr);
    EXPECT_FALSE(IsOpen()) << "no application, no board from the icon";
    // An acceptance away from the board: no NPC, and a count of 0 with a null list. State and icon
    // must follow all the same.
    CQelSLEventGenerator::RBJoin(false, 0xFFFFFFFF, 80, 0, 0, nullptr);
    EXPECT_EQ(Rb().GetRBState(), CQelRankBattle::RB_STATE_APPLIED);
    EXPECT_TRUE(icon->IsShownFlag());
    icon->OnIconButtonClicked(nullptr);
    ASSERT_TRUE(IsOpen());
    // Opened from the icon, the board has no NPC to apply at, and this number marks that.
    // Withdrawing needs only the arena, so it still works.
    EXPECT_EQ(board->GetBoardNpc(), 0xFFFFFFFFu);
    Arenas(0);
    EXPECT_EQ(board->GetSelectedArena(), 80u) << "the arena applied for";
    EXPECT_TRUE(board->GetCancel()->IsVisible());
    EXPECT_NE(std::wstring(board->GetInfo()->GetText()).find(L"Valle"), std::wstring::npos);
    // Without its NPC the board cannot apply again.
    board->OnClickChallenge(nullptr);
    EXPECT_TRUE(Sent(4118).empty());
    board->OnClickCancel(nullptr);
    ASSERT_EQ(Sent(4119).size(), 1u);
    // Unlike the application, the withdrawal names no NPC: the opcode 0x1017 and arena 80 are the
    // whole packet.
    EXPECT_EQ(Sent(4119)[0], (Bytes{0x17, 0x10, 80, 0, 0, 0}));
    // The click only asks. The state is cleared, the board closed and the icon hidden when the
    // leave arrives.
    CQelSLEventGenerator::RBLeave();
    EXPECT_EQ(Rb().GetRBState(), CQelRankBattle::RB_STATE_NONE);
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(icon->IsShownFlag());
}

// A second acceptance while the view is open restarts its five seconds; when
// they run out the view is off the per-frame list however often it was told.
TEST_F(RBBoardTest, TheSideViewLeavesTheFrameListWhenItsRestartedTimeRunsOut)
{
    LoadTexts({{"DST_RANKBATTLE_SIDEVIEW_MESSAGE_JOIN", L"Inscrito en %s"}});
    CRBSideViewGui view("RBSideViewGui");
    ASSERT_TRUE(view.Create());
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CQelSLEventGenerator::RBJoin(false, 0xFFFFFFFF, 80, 0, 0, nullptr);
    // The number 80 from the event is turned into the arena's name through the table and put into
    // the message.
    EXPECT_EQ(std::wstring(view.GetInfo()->GetText()), L"Inscrito en Valle");
    // Leaves 5 - 3 = 2 seconds. Had the second acceptance not restarted the time, the 4 seconds
    // that follow would already close the view.
    view.Update(3.0f);
    CQelSLEventGenerator::RBJoin(false, 0xFFFFFFFF, 80, 0, 0, nullptr);
    EXPECT_FLOAT_EQ(view.GetTimer(), CRBSideViewGui::kShowSeconds);
    view.Update(4.0f);
    EXPECT_TRUE(view.IsShow()) << "the restarted time has a second left";
    EXPECT_FALSE(guis->IsUpdateRemovePending(&view));
    // One second was left, so 1.5 runs past the end; the view must close without landing exactly
    // on 0.
    view.Update(1.5f);
    EXPECT_FALSE(view.IsShow());
    // Leaving the frame list is marked as pending here. The second acceptance must not have
    // entered the view twice, or one removal would not be enough.
    EXPECT_TRUE(guis->IsUpdateRemovePending(&view)) << "off the frame list at the first expiry";
    // The view is a local object, so it is taken down by hand before it goes out of scope.
    view.Destroy();
}

TEST_F(RBBoardTest, TheWheelOverTheBoardScrollsItsRowsWithinTheirRange)
{
    CVyrEventGenerator::NPCDialogOpen(kArenaNpc, CRBBoardGui::kDialogId);
    ASSERT_TRUE(IsOpen());
    // Seven arenas: two more than the five rows.
    std::vector<std::uint8_t> arenas;
    // Arena 82 is skipped as the guild fight. Each entry is the number in four bytes and one
    // applicant in two.
    for (std::uint32_t id : {80u, 81u, 83u, 84u, 85u, 86u, 87u})
        arenas.insert(arenas.end(), {static_cast<std::uint8_t>(id), 0, 0, 0, 1, 0});
    CQelSLEventGenerator::RBBoardInfo(0, 60, 7, arenas.data());
    ASSERT_EQ(board->GetRows().size(), 7u);
    const CRectangle at = board->GetRoot()->GetScreenRect();
    // Both points are in screen coordinates at the same height, so only the horizontal place
    // decides whether the wheel counts.
    CPos inside{at.left + at.GetWidth() / 2, at.top + 140};
    CPos outside{at.right + 20, at.top + 140};
    const struct {
        short delta;
        CPos* where;
        std::wstring first;
    } cases[] = {
        {-120, &inside, L"Risco"},   // a notch down: one row on
        {-360, &inside, L"Cumbre"},  // three more: held at the last page
        {-120, &outside, L"Cumbre"}, // beside the board: nothing
        {240, &inside, L"Valle"},    // two notches up: back to the top
        {120, &inside, L"Valle"},    // and no further
    };
    for (const auto& c : cases) {
        board->OnCaptureWheelMove(0, c.delta, *c.where);
        EXPECT_EQ(board->GetItem(0).GetName(), c.first) << c.delta;
    }
    board->OnClickClose(nullptr);
    // A notch down at the inside point showed Risco above, so an unchanged Valle means that the
    // closed board ignored it.
    board->OnCaptureWheelMove(0, -120, inside);
    EXPECT_EQ(board->GetItem(0).GetName(), L"Valle") << "a hidden board takes no wheel";
}

TEST_F(RBBoardTest, AMatchBeingFoughtKeepsTheBoardShut)
{
    const std::uint8_t members[6] = {70, 0, 0, 0, 1, 0};
    // Puts the record into the battle state by event alone; no board has been opened and no
    // application made before.
    CQelSLEventGenerator::RBBattleTeamInfo(0, 0, 1, members, L"", L"", 0, 0);
    EXPECT_EQ(Rb().GetRBState(), CQelRankBattle::RB_STATE_BATTLE);
    CVyrEventGenerator::NPCDialogOpen(kArenaNpc, CRBBoardGui::kDialogId);
    EXPECT_FALSE(IsOpen());
    // The refusal comes before the request: the server is not asked for a list that nobody would
    // see, and the player gets the loaded text as a chat line instead.
    EXPECT_TRUE(Sent(4117).empty());
    EXPECT_NE(std::find(lines.begin(), lines.end(), L"preparando"), lines.end());
}

} // namespace rbboardtest
