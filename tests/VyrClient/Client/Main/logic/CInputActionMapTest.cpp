// Keys to actions: move codes, double taps, held slots, ignored and pressed
// keys, rebinding reported to the options dialog, and the bindings kept in
// step with the game server (the update request checked byte for byte).
#include "VyrClient/Client/Main/logic/CInputActionMap.h"

#include "VyrClient/Client/Main/logic/CInputHandler.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/camera/QelGameCameraManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventDef.h"
#include "core/QelCoreApi.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "tests/support/RecordingCamera.h"
#include "tests/support/TempFolder.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTutorialEventId.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Stands in for the network: each packet's bytes are copied, because the caller's buffer need not
// outlive the call, and success is reported.
class KeyUpdateSender : public CQelNetSender
{
public:
    bool SendPacket(int size, void* data) override
    {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        packets.emplace_back(bytes, bytes + size);
        return true;
    }
    std::vector<std::vector<std::uint8_t>> packets;
};

// What the game objects would do with the callbacks: write them down.
struct ActionCalls {
    // Calls are kept in order with their codes, so a test can compare a whole sequence and notice
    // an extra call as well as a lost one.
    std::vector<std::string> log;
    int Note(const std::string& s)
    {
        log.push_back(s);
        return 1;
    }
    int Move(unsigned int code) { return Note("move " + std::to_string(code)); }
    int Dash(unsigned int dir) { return Note("dash " + std::to_string(dir)); }
    int Jump(unsigned int code) { return Note("jump " + std::to_string(code)); }
    int SlotDown(unsigned int slot) { return Note("down " + std::to_string(slot)); }
    int SlotUp(unsigned int slot) { return Note("up " + std::to_string(slot)); }
    int Dialog(unsigned int action) { return Note("dialog " + std::to_string(action)); }
    int Tab() { return Note("tab"); }
    int Exit() { return Note("exit"); }
};

// The screenshots asked of the game camera: each asks for its main camera.
RecordingCamera g_shotCamera;

class InputActionMapTest : public sltest::SLFixture
{
protected:
    void SetUp() override
    {
        SLFixture::SetUp();
        RWS::CEventHandler::RegisterMsg(g_EventUpdateTick, "g_EventUpdateTickStr", "float");
        map.Create();
        map.LinkKeyboardMove(&calls, &ActionCalls::Move);
        map.LinkKeyboardDashMove(&calls, &ActionCalls::Dash);
        map.LinkJump(&calls, &ActionCalls::Jump);
        map.LinkSkillQuickSlotDown(&calls, &ActionCalls::SlotDown);
        map.LinkSkillQuickSlotUp(&calls, &ActionCalls::SlotUp);
        map.LinkGameExit(&calls, &ActionCalls::Exit);
        map.LinkTabKey(&calls, &ActionCalls::Tab);
        camera.SetActiveCamera(&g_shotCamera);
        // The camera is shared by all tests in this program, so its count starts again from zero
        // for each one.
        g_shotCamera.mainAsked = 0;
        // The map's key updates reach the recording sender through this global generator.
        global.SetGamePacketGenerator(&generator);
    }
    void TearDown() override
    {
        // The global lets go of the generator while the fixture still owns it, before the map is
        // taken down.
        global.SetGamePacketGenerator(nullptr);
        map.Destroy();
        RWS::CEventHandler::UnRegisterMsg(g_EventUpdateTick);
        SLFixture::TearDown();
    }
    // A repeat of 1 is a fresh press; a higher one stands for the keyboard's auto-repeat.
    void Down(unsigned key, unsigned repeat = 1) { CInputHandler::GetInstance()->KeyDownHandler(key, repeat); }
    void Up(unsigned key) { CInputHandler::GetInstance()->KeyUpHandler(key, 1); }
    // Time passes for the map just by these hand-sent ticks, so double taps are timed exactly and
    // without waiting.
    void Tick(float seconds)
    {
        RWS::CMsg msg(g_EventUpdateTick, &seconds);
        map.HandleEvents(msg);
    }
    void Send(RWS::CEventId& id, void* payload)
    {
        RWS::CMsg msg(id, payload);
        map.HandleEvents(msg);
    }

    TempFolder shots{"vyr_shots_"}; // the working folder the screenshots go under
    CQelGameCameraManager camera;
    CVyrGlobal global;
    ActionCalls calls;
    CInputActionMap map;
    KeyUpdateSender sender;
    // Declared after the sender, whose address it takes, so it is built after it and destroyed
    // before it.
    CGamePacketGenerator generator{&sender};
};

TEST_F(InputActionMapTest, MoveCodesFollowTheHeldMovementKeys)
{
    Down('W');
    // S pressed while W is held raises no call. Letting go of W then leaves S alone, which gives
    // code 2.
    Down('S');
    Up('W');
    EXPECT_EQ(calls.log, (std::vector<std::string>{"move 1", "move 2"})) << "W+S keeps W's code";
    Up('S');
    calls.log.clear();
    Down('W');
    Down('A');
    // D adds nothing while W and A are held. Releasing A turns W+A, 13, into W+D, 14, without
    // passing through plain 1.
    Down('D');
    Up('A');
    EXPECT_EQ(calls.log, (std::vector<std::string>{"move 1", "move 13", "move 14"}));
    EXPECT_EQ(map.ConvertServerFlags(34), 19u);
    EXPECT_EQ(map.ConvertServerFlags(7), 0u);
}

TEST_F(InputActionMapTest, AutoRepeatChangesNothing)
{
    Down('W', 2);
    EXPECT_TRUE(calls.log.empty());
    // The repeat must not count as a hold either, or one release would not bring the count back to
    // zero.
    EXPECT_EQ(map.GetActionMapManager().GetHeldCount(0), 0);
}

TEST_F(InputActionMapTest, ADoubleTapWithinTheWindowDashes)
{
    // The two gaps lie on either side of the 0.15 s limit. The same gap separates each step, so
    // the second press comes 0.2 s after the first in one round and 0.4 s in the other.
    for (float gap : {0.1f, 0.2f}) {
        calls.log.clear();
        Down('W');
        Tick(gap);
        Up('W');
        Tick(gap);
        Down('W');
        Tick(gap);
        Up('W');
        // The log also holds the ordinary moves of each tap, so the dash is searched for instead
        // of comparing the whole log.
        const bool dashed = std::find(calls.log.begin(), calls.log.end(), "dash 1") != calls.log.end();
        EXPECT_EQ(dashed, gap <= 0.15f) << gap;
        // The long ticks around this lone tap keep one round's taps from pairing with the next
        // round's.
        Tick(1.0f); // forget the taps
        Down('W');
        Up('W');
        Tick(1.0f);
    }
}

TEST_F(InputActionMapTest, HeldSlotsFireOncePerPressAndResetReleasesThem)
{
    Down(189); // action 50: slot 10
    Down(187); // action 51: slot 11
    EXPECT_EQ(calls.log, (std::vector<std::string>{"down 10", "down 11"}));
    // The action is injected while its key already holds the slot, so a second source must not
    // fire it again.
    map.InjectAction(51, 1);
    EXPECT_EQ(calls.log.size(), 2u) << "a held slot does not fire again";
    calls.log.clear();
    // Reset calls the release for each slot still held, so a skill key cannot stay stuck down.
    map.Reset();
    EXPECT_EQ(calls.log, (std::vector<std::string>{"up 10", "up 11"}));
    calls.log.clear();
    Up(189); // the references went with the reset: nothing happens
    EXPECT_TRUE(calls.log.empty());
    Down(187);
    calls.log.clear();
    Up(23); // read as 187
    EXPECT_EQ(calls.log, (std::vector<std::string>{"up 11"}));
}

TEST_F(InputActionMapTest, IgnoredKeysAreSwallowedAsTheirCountSays)
{
    EXPECT_EQ(map.RegisterIgnoreKey('R', 1), 1);
    // A key already registered is refused with 0, and its count does not grow: the press after the
    // swallowed one gets through.
    EXPECT_EQ(map.RegisterIgnoreKey('R', 1), 0);
    // The jump callback is borrowed for blocking. It is called with 1 on the press and 0 on the
    // release, so "jump" in this log means the R key.
    map.LinkBlocking(&calls, &ActionCalls::Jump);
    Down('R');
    Up('R');
    EXPECT_TRUE(calls.log.empty());
    Down('R');
    EXPECT_EQ(calls.log, (std::vector<std::string>{"jump 1"})) << "forgotten after one press";
    Up('R');
    calls.log.clear();
    // Accepted again, because the earlier entry was used up by one full press.
    EXPECT_EQ(map.RegisterIgnoreKey('R', 0), 1);
    Down('R');
    Up('R');
    EXPECT_EQ(calls.log, (std::vector<std::string>{"jump 0"})) << "count 0 swallows the key-down only";
    map.UnLinkBlocking();
}

TEST_F(InputActionMapTest, ScreenShotKeyAndExitWorkAsTheStateSays)
{
    Up(44); // no key-down recorded: the screenshot still runs
    EXPECT_EQ(g_shotCamera.mainAsked, 1);
    EXPECT_TRUE(std::filesystem::is_directory(shots.Path() / "ScreenShot"));
    // Switching the map off stops the exit key but not the screenshot or tab, so the log still
    // holds the single "tab" after key 27.
    map.SetActive(0);
    Up(44);
    EXPECT_EQ(g_shotCamera.mainAsked, 2);
    Down(9);
    EXPECT_EQ(calls.log, (std::vector<std::string>{"tab"}));
    Down(27);
    Up(27);
    EXPECT_EQ(calls.log.size(), 1u) << "inactive: no exit";
    map.SetActive(1);
    Down(27);
    Up(27);
    EXPECT_EQ(calls.log.back(), "exit");
}

TEST_F(InputActionMapTest, RebindingReportsTheActionThatLostItsKey)
{
    sltest::Recorder recorder({&g_EventActionMapClientNotify});
    std::vector<SQelEventActionMapClientNotify> got;
    recorder.onMessage = [&](RWS::CMsg& msg) {
        got.push_back(*static_cast<SQelEventActionMapClientNotify*>(msg.pData));
    };
    // 180 is turned down with 2 and no rebinding starts; action 7 is accepted with 1.
    EXPECT_EQ(map.SetInputMode(180), 2);
    EXPECT_EQ(map.GetInputMode(), QEL_ACTION_NONE);
    EXPECT_EQ(map.SetInputMode(7), 1);
    // While action 7 waits for a key, W is taken as its new binding and does not move the avatar.
    Down('W');
    EXPECT_TRUE(calls.log.empty());
    Up('W');
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].byType, 1);
    // W belonged to action 0, so that is the action reported. It is left without a key, hence the
    // empty name below.
    EXPECT_EQ(got[0].wParam1, 0);
    EXPECT_EQ(map.FindKey(7), 'W');
    EXPECT_EQ(map.GetKeyName(0), L"");
}

TEST_F(InputActionMapTest, AnEmptyServerLoadSendsTheDefaultsAs503Bytes)
{
    SQelEventActionMapLoadInfo info{};
    Send(g_EventActionMapLoadInfo, &info);
    ASSERT_EQ(sender.packets.size(), 1u);
    const std::vector<std::uint8_t>& p = sender.packets[0];
    // 503 is two bytes of opcode, one of count and 100 records of five bytes. The size is fixed:
    // 93 records fill 3 + 465 = 468 bytes and the last 35 stay zero.
    ASSERT_EQ(p.size(), 503u);
    EXPECT_EQ(p[0] | (p[1] << 8), 4240);
    EXPECT_EQ(p[2], 93);
    // The first record: type 0 (added), action 0, key 'W'.
    EXPECT_EQ(std::vector<std::uint8_t>(p.begin() + 3, p.begin() + 8), (std::vector<std::uint8_t>{0, 0, 0, 'W', 0}));
    // This is the action's low byte in the 93rd record, at offset 3 + 460 + 1 = 464.
    EXPECT_EQ(p[3 + 5 * 92 + 1], 182);
    EXPECT_EQ(p[3 + 5 * 93], 0) << "the rest of the area is zero";
    EXPECT_EQ(map.IsSendable(), 0);

    // Nothing more goes out until the server answers; a refusal falls back to the defaults.
    EXPECT_EQ(map.ApplyActionMap(), 0);
    map.CancleActionMap();
    SQelEventActionMapUpdateRes refused{0};
    Send(g_EventActionMapUpdateRes, &refused);
    EXPECT_EQ(sender.packets.size(), 1u) << "the defaults were captured: nothing differs";
    // A refusal is an answer too: it opens sending again, or no later change could go out.
    EXPECT_EQ(map.IsSendable(), 1);
}

TEST_F(InputActionMapTest, ServerBindingsOverTheDefaultsAndTheTutorialMode)
{
    SQelEventActionMapLoadInfo info{};
    info.byCount = 1;
    info.asData[0] = {0, 'U'}; // the player moved forward to U
    Send(g_EventActionMapLoadInfo, &info);
    // The server's single record covers action 0, so 93 - 1 = 92 actions are sent to it as added.
    ASSERT_EQ(sender.packets.size(), 1u) << "the server lacks the other 92 default actions";
    EXPECT_EQ(sender.packets[0][2], 92);
    EXPECT_EQ(map.FindKey(0), 'U');
    SQelEventActionMapUpdateRes ok{1};
    Send(g_EventActionMapUpdateRes, &ok);
    // Accepting the update makes the current bindings the ones later edits are compared with, so
    // applying at once finds nothing to send.
    EXPECT_EQ(map.ApplyActionMap(), 0) << "the edited map is the baseline now";

    Send(g_EventTLActionMapBackup, nullptr);
    Down('W');
    EXPECT_EQ(calls.log, (std::vector<std::string>{"move 1"})) << "the tutorial uses the defaults";
    // W is released before the restore, while it is still bound to the action it started.
    Up('W');
    Send(g_EventTLActionMapRestore, nullptr);
    calls.log.clear();
    Down('W');
    // The player's own bindings are back, with forward on U, so W moves nothing.
    EXPECT_TRUE(calls.log.empty());
}

TEST_F(InputActionMapTest, LinkingAnOccupiedSlotReportsItAndKeepsTheNewOne)
{
    sltest::ReportCapture capture;
    ActionCalls other;
    // SetUp already linked the tab slot. The failed precondition is reported but does not stop the
    // link: the newcomer replaces the first owner, whose log stays empty.
    map.LinkTabKey(&other, &ActionCalls::Tab);
    EXPECT_NE(capture.Text().find("Failed PRE-condition: m_pCallTabKey == 0"), std::string::npos);
    map.SetActive(0);
    Down(9);
    EXPECT_TRUE(calls.log.empty());
    EXPECT_EQ(other.log, (std::vector<std::string>{"tab"}));
}

} // namespace
