// The avatar's controller: what reaches the avatar's states, what the server
// hears once they have acted, the server's state updates it lets through,
// and the attack-begin timing.
#include "VyrClient/Lib/QelSimulation/actions/QelFSMCharActAgent.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMPlayerController.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/core/QelClock.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelPetBrief.h"
#include "shared/rules/QelCompress.h"
#include "VyrShared/VyrWire/packets/VyrAvatarRequestPackets.h"
#include "tests/VyrClient/Lib/QelSimulation/CharStatesFixture.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <stb_image_write.h>

#include "tests/support/VyrTestPaths.h"
#include "presentation/core/QelPLEvent.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharJump.h"

namespace {

// Used only as a state id handed to NotifyUpdateChangeState in the chase test, once as the state
// entered and once as the state left. The test reports the change to the controller and does not
// itself drive the avatar's state machine there.
constexpr std::uint32_t kFightingPoseState = 19;

// Reads the opcode from the first two bytes, low byte first: 0xBA then 0x0F gives 4026. The packet
// must hold at least two bytes, since the length is not checked here.
std::uint16_t Opcode(const std::vector<std::uint8_t>& packet)
{
    return static_cast<std::uint16_t>(packet[0] | packet[1] << 8);
}

// Runs the player's controller on an avatar made through the event generator, with a recording
// sender behind the packet generator. Tests feed events or notifications in and read back the
// return codes and the packets in the order they were sent.
class PlayerControllerTest : public charstates::CharStatesTest
{
protected:
    void SetUp() override
    {
        CharStatesTest::SetUp();
        global.emplace();
        g_pSLPacketGenerator = &generator;
        // The serial number is the same 91 that is passed to SobAvatarCreate below. It and the run
        // speed are written before the avatar is created, so both are in place from its first
        // moment.
        global->GetAvatarInfo()->uiSerialID = 91;
        global->GetAvatarInfo()->sCharPf.fRunSpeed = 7.0f;
        avatar = static_cast<CQelSobActor*>(CQelSLEventGenerator::SobAvatarCreate(1, 91, nullptr, 0));
        ASSERT_NE(avatar, nullptr);
        avatar->SetPosition(&start);
        const RwV3d north{0.0f, 0.0f, 1.0f};
        avatar->SetDirection(&north);
        SQelEventSobStateTransition toIdle{avatar->GetSerialID(), CHARACT_STATE_IDLE};
        Send(avatar, g_EventSobStateTransition, &toIdle);
        // A step of zero seconds lets the state layer run once without moving the avatar or its
        // timers on, so each test starts from idle at the start position.
        avatar->GetFSMLayer()->Update(0.0f);
        ASSERT_EQ(StateId(avatar), unsigned{CHARACT_STATE_IDLE});
        // The cast gives null for any other kind of controller, so the check below also proves
        // that the avatar was given the player's one.
        controller = dynamic_cast<CQelFSMPlayerController*>(avatar->GetCharActAgent()->GetController());
        ASSERT_NE(controller, nullptr);
        // Whatever was sent while the avatar was being set up is dropped, so the packet lists the
        // tests compare begin empty.
        sender.packets.clear();
    }
    void TearDown() override
    {
        // The avatar goes first, while the packet generator and the globals it was created under
        // still exist. The global pointer is then cleared because the generator it names is a
        // member of this fixture and dies with it.
        avatar->Destroy();
        g_pSLPacketGenerator = nullptr;
        global.reset();
        CharStatesTest::TearDown();
    }
    // Keeps the order of sending. Tests compare the whole list, so a missing, an extra or a
    // swapped packet fails just as a wrong one does.
    std::vector<std::uint16_t> Opcodes() const
    {
        std::vector<std::uint16_t> opcodes;
        for (const auto& packet : sender.packets)
            opcodes.push_back(Opcode(packet));
        return opcodes;
    }
    // Turns the input lock on or off through the direct mode bit alone; the agent's other flags
    // are read first and written back unchanged.
    void Lock(bool on)
    {
        CQelFSMCharActAgent* agent = avatar->GetCharActAgent();
        const std::uint16_t flags = agent->GetAgentFlags();
        agent->SetAgentFlags(on ? flags | FSMAGENTFLAG_DIRECT_MODE : flags & ~FSMAGENTFLAG_DIRECT_MODE);
    }
    // The controller's answer to a server state; the agent then keeps the
    // state as the previous one for the next update.
    int ServerState(std::uint8_t state, std::uint8_t detail = 0)
    {
        // Zeroed so that only the state and the first detail byte differ between calls. The event
        // carries a pointer to this local record, which is good only until the function returns.
        sCHARSTATE record{};
        record.sCharStateBase.byStateID = state;
        record.abyCharStateDetail[0] = detail;
        SQelEventSobServerUpdateState update{avatar->GetSerialID(), &record};
        RWS::CMsg msg(g_EventSobServerUpdateState, &update);
        // Goes straight to the controller and not through the agent, so the value returned is the
        // controller's own verdict.
        return controller->HandleEvents(msg);
    }
    // Sends the update to the agent instead of the controller, which makes this state the previous
    // one that the next ServerState call is judged against.
    void PreviousServerState(std::uint8_t state)
    {
        sCHARSTATE record{};
        record.sCharStateBase.byStateID = state;
        SQelEventSobServerUpdateState update{avatar->GetSerialID(), &record};
        RWS::CMsg msg(g_EventSobServerUpdateState, &update);
        avatar->GetCharActAgent()->HandleEvents(msg);
    }

    // Made after the fixture's tables, as the game makes it.
    std::optional<CQelSLGlobal> global;
    // Must stay declared above the generator, which is built with its address; members are built
    // in this order and destroyed in reverse.
    sltest::RecordingSender sender;
    CQelSLPacketGenerator generator{&sender};
    CQelSobActor* avatar = nullptr;
    CQelFSMPlayerController* controller = nullptr;
    const RwV3d start{3.0f, 2.0f, 4.0f};
};

TEST_F(PlayerControllerTest, AKeyboardMoveAndItsStopEachTellTheServerWhereTheAvatarIsAndWhichKeyIsHeld)
{
    CQelSLEventGenerator::KeyboardMove(1, 0, 0.0f);
    ASSERT_EQ(StateId(avatar), unsigned{CHARACT_STATE_MOVE});
    // Sixty steps of a sixtieth make one second, so the distance expected at the stop is simply
    // the front run speed. At 7 units a second, for example, z would go from 4 to 11.
    for (int frame = 0; frame < 60; ++frame)
        avatar->GetFSMLayer()->Update(1.0f / 60.0f);
    // A full second of running adds no packet to the one sent at the start: the move is told when
    // it changes, not frame by frame.
    EXPECT_EQ(sender.packets.size(), 1u);
    CQelSLEventGenerator::KeyboardMoveStop();
    ASSERT_EQ(Opcodes(), (std::vector<std::uint16_t>{4026, 4026}));
    for (int i = 0; i < 2; ++i) {
        const std::vector<std::uint8_t>& packet = sender.packets[i];
        ASSERT_EQ(packet.size(), 26u);
        EXPECT_EQ(packet[21], i == 0 ? 1 : 0) << "the key held";
        _compressedLocation where{};
        // The compressed position starts at byte 3, an offset that need not suit the struct's
        // alignment, so it is copied out and not read through a cast pointer.
        std::memcpy(&where, packet.data() + 3, sizeof where);
        float x = 0, y = 0, z = 0;
        QelLocationDecompress(&where, &x, &y, &z);
        // The avatar faces along z, so x must stay put in both packets. The wider tolerance on z
        // leaves room for the summed frame steps and the loss in compression.
        EXPECT_NEAR(x, start.x, 0.01f);
        EXPECT_NEAR(z, i == 0 ? start.z : start.z + Logic_GetFrontRunSpeed(avatar), 0.05f);
    }
    EXPECT_EQ(controller->GetRememberedMoveFlags(), 0);
}

TEST_F(PlayerControllerTest, WhileTheInputIsLockedMovesAreHeldBackButTheBlockingKeyPassesAndAStopStillForgetsTheKey)
{
    // The key is pressed before the lock so that there is something to forget. Without it the
    // final check for 0 would pass even if the locked stop did nothing.
    CQelSLEventGenerator::KeyboardMove(1, 0, 0.0f);
    EXPECT_EQ(controller->GetRememberedMoveFlags(), 1);
    avatar->GetCharActAgent()->SetFightingMode(1);
    Lock(true);
    sender.packets.clear();
    // The rows run in order on one avatar and their effects add up. The dash row ends the fighting
    // mode and the stop row clears the remembered key, although both are answered with a block;
    // the checks after the loop look at the sum.
    const struct {
        RWS::CEventId* id;
        int expected;
    } rows[] = {
        {&g_EventKeyboardMove, FSM_RESULT_BLOCK},        {&g_EventActionMapJump, FSM_RESULT_BLOCK},
        {&g_EventTerrainClick, FSM_RESULT_BLOCK},        {&g_EventInputChangeHeading, FSM_RESULT_BLOCK},
        {&g_EventAirDashMove, FSM_RESULT_BLOCK},         {&g_EventActionMapBlocking, FSM_RESULT_PASS},
        {&g_EventKeyboardDashMove, FSM_RESULT_BLOCK},    {&g_EventKeyboardMoveStop, FSM_RESULT_BLOCK},
        {&g_EventActionMapHalt, FSM_RESULT_CLEAR_QUEUE},
    };
    // One zeroed buffer serves as the data of each row's event, so any field a handler reads from
    // it, a key included, is zero.
    std::uint8_t payload[64] = {};
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        RWS::CMsg msg(*rows[i].id, payload);
        EXPECT_EQ(controller->HandleEvents(msg), rows[i].expected) << "row " << i;
    }
    EXPECT_EQ(avatar->GetCharActAgent()->IsFightingMode(), 0) << "a dash ends the fighting mode even when locked";
    // The list holds this one packet only, which also shows that none of the held-back moves,
    // jumps or clicks reached the server.
    EXPECT_EQ(Opcodes(), (std::vector<std::uint16_t>{4010})) << "the fighting mode's end is told";
    EXPECT_EQ(controller->GetRememberedMoveFlags(), 0);
}

// The fall's start names the key the fall began with, not the key the move
// held: a ledge under a strafe writes its own key.
TEST_F(PlayerControllerTest, AFallFromALedgeTellsTheServerTheFallsKeyNotTheMovesKey)
{
    struct Case {
        const char* how;
        std::uint8_t heldKey;
    };
    const Case cases[] = {{"a strafe to the left", 3}, {"a strafe to the right", 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // A narrow shelf centred on x = 3: at x = 3.4 the ground is 2 high, at x = 3.6 it is 0. It
        // drops on both sides, so one scene serves both strafes.
        scene.ground = [](const RwV3d& at) { return std::abs(at.x - 3.0f) > 0.5f ? 0.0f : 2.0f; };
        avatar->SetPosition(&start);
        avatar->SetFlags(avatar->GetFlags() | SLFLAG_FALL_FROM_LEDGE);
        CQelSLEventGenerator::KeyboardMove(c.heldKey, 0, 0.0f);
        ASSERT_EQ(StateId(avatar), unsigned{CHARACT_STATE_MOVE});
        ASSERT_EQ(avatar->GetBehaviorData()->sMoveStuff.byMoveFlags, c.heldKey);
        // At most 120 steps, two seconds, so an avatar that never falls fails the check below and
        // does not hang the test.
        for (int frame = 0; frame < 120 && StateId(avatar) != CHARACT_STATE_FALLING; ++frame)
            manager.Update(1.0f / 60.0f);
        ASSERT_EQ(StateId(avatar), unsigned{CHARACT_STATE_FALLING});
        const std::uint8_t fallKey = avatar->GetBehaviorData()->sFallingStuff.byMoveFlags;
        // If both keys were equal, the packet check further down could not tell which of the two
        // records the key was taken from.
        ASSERT_NE(fallKey, c.heldKey) << "the ledge wrote a key of its own";
        // The strafe has sent packets of its own, so the falling packet is looked for by opcode
        // and not by position in the list.
        const auto sent = std::find_if(sender.packets.begin(), sender.packets.end(),
                                       [](const auto& packet) { return Opcode(packet) == UG_CHAR_FALLING; });
        ASSERT_NE(sent, sender.packets.end());
        sUG_CHAR_FALLING falling;
        ASSERT_TRUE(falling.Read(sent->data(), static_cast<int>(sent->size())));
        EXPECT_EQ(falling.bIsMoving, 1);
        EXPECT_EQ(falling.byMoveKey, fallKey);
        // Back on the ground for the next case.
        scene.ground = [](const RwV3d&) { return 2.0f; };
        avatar->SetPosition(&start);
        SQelEventSobStateTransition toIdle{avatar->GetSerialID(), CHARACT_STATE_IDLE};
        Send(avatar, g_EventSobStateTransition, &toIdle);
        avatar->GetFSMLayer()->Update(0.0f);
        // The stop makes the controller forget this case's strafe key. The packets are cleared
        // only after it, so nothing sent by the clean-up leaks into the next case.
        CQelSLEventGenerator::KeyboardMoveStop();
        sender.packets.clear();
    }
}

// The avatar's own pet fights by the player's order; the server tells its
// attack from the avatar's by the kind byte of the attack requests.
TEST_F(PlayerControllerTest, ThePetsAttackRequestsCarryThePetsKindByte)
{
    std::uint8_t profile[64] = {};
    const std::uint32_t owner = avatar->GetSerialID();
    // Only the owner field is filled in, with the avatar's own serial number; the rest of the
    // profile stays zero. The controller check below confirms that this yields a summoned pet.
    std::memcpy(profile + kPetProfileOwnerAt, &owner, sizeof owner);
    sCHARSTATE state{};
    state.sCharStateBase.byStateID = 2;
    CQelSob* sob = CQelSLEventGenerator::SobPetCreate(5, 300, {3.0f, 2.0f, 6.0f}, {0, 0, 1}, 1, profile, &state);
    ASSERT_NE(sob, nullptr);
    auto* pet = static_cast<CQelSobActor*>(sob);
    ASSERT_EQ(pet->GetCharActAgent()->GetController()->GetControllerId(), unsigned{FSMCONTROLLER_SUMMON_PET});
    CQelSobActor* enemy = Make(2, {3.0f, 2.0f, 8.0f});
    // Makes every actor a valid enemy. The rule is global, so it is taken back with a null at the
    // end, or it would carry over into later tests.
    Logic_LinkEnemyTargetRule([](CQelSobActor*, unsigned int) { return true; });
    // Half a second for the pet to settle before the order. What is sent in that time is thrown
    // away, so the counts below belong to the order alone.
    for (int frame = 0; frame < 10; ++frame)
        manager.Update(0.05f);
    sender.packets.clear();

    SQelEventSobPetBeginAttack order{pet->GetSerialID(), enemy->GetSerialID()};
    RWS::CMsg msg(g_EventSobPetBeginAttack, &order);
    // The order travels through the message system, not by a direct call to the pet, so its
    // routing to the pet's controller is covered too.
    RWS::_SendMsg(msg);
    for (int frame = 0; frame < 60; ++frame)
        manager.Update(0.05f);

    int begins = 0, ends = 0;
    for (const auto& packet : sender.packets) {
        if (Opcode(packet) != UG_CHAR_ATTACK_BEGIN && Opcode(packet) != UG_CHAR_ATTACK_END)
            continue;
        sUG_CHAR_ATTACK_BEGIN request; // both requests share one layout
        ASSERT_TRUE(request.Read(packet.data(), static_cast<int>(packet.size())));
        EXPECT_EQ(request.byStep, 1) << "opcode " << Opcode(packet);
        (Opcode(packet) == UG_CHAR_ATTACK_BEGIN ? begins : ends)++;
    }
    EXPECT_GE(ends, 1) << "the new target ends the attack on the old one";
    EXPECT_GE(begins, 1) << "the pet reached its target and began";
    Logic_LinkEnemyTargetRule(nullptr);
    pet->Destroy();
}

TEST_F(PlayerControllerTest, TheServersStateUpdatesOfTheAvatarPassOnlyWhereTheClientCannotForeseeThem)
{
    // Listens to all four events the controller may raise here. Comparing the total as well as the
    // count of the expected one catches a row that raises the wrong event or a second one.
    sltest::Recorder raised({&g_EventSobSit, &g_EventSobStanding, &g_EventSobStateTransition, &g_EventBlockingNfy});
    // One row is a step from a previous server state to the next, with the first detail byte, the
    // expected answer and the event it raises. A null event means that none of the four may be
    // raised.
    struct Row {
        std::uint8_t previous, next, detail;
        int result;
        RWS::CEventId* raises;
    };
    const Row rows[] = {
        {7, 0, 1, FSM_RESULT_BLOCK, nullptr}, // spawning after a teleport of type 1
        {7, 0, 0, FSM_RESULT_PASS, nullptr},  // any other spawning
        {2, 3, 0, FSM_RESULT_PASS, nullptr},  // sitting
        {3, 2, 0, FSM_RESULT_BLOCK, &g_EventSobSit},
        {25, 2, 0, FSM_RESULT_BLOCK, &g_EventSobStanding},
        {12, 2, 0, FSM_RESULT_BLOCK, &g_EventSobStateTransition},
        {28, 2, 0, FSM_RESULT_PASS, nullptr}, // direct play over
        {7, 2, 0, FSM_RESULT_BLOCK, nullptr}, // a move the client made itself
        {2, 26, 0, FSM_RESULT_BLOCK, &g_EventBlockingNfy},
        {2, 7, 0, FSM_RESULT_BLOCK, nullptr},  // moving
        {2, 99, 0, FSM_RESULT_BLOCK, nullptr}, // unknown
    };
    for (const Row& row : rows) {
        PreviousServerState(row.previous);
        // Cleared after the previous state is set, because that update may raise events of its own
        // which do not belong to the step under test.
        raised.got.clear();
        EXPECT_EQ(ServerState(row.next, row.detail), row.result) << int{row.previous} << " -> " << int{row.next};
        EXPECT_EQ(raised.got.size(), row.raises ? 1u : 0u) << int{row.previous} << " -> " << int{row.next};
        if (row.raises && !raised.got.empty()) {
            EXPECT_EQ(raised.Count(*row.raises), 1);
        }
    }
    CQelClock clock;
    // The clock is a local of this test, so the global pointer is set back to null before it goes
    // out of scope.
    g_pGameClock = &clock;
    PreviousServerState(12);
    EXPECT_TRUE(clock.IsPause()) << "teleporting pauses the avatar's clock";
    PreviousServerState(2);
    EXPECT_FALSE(clock.IsPause());
    g_pGameClock = nullptr;
}

TEST_F(PlayerControllerTest, AJumpThatEndsInAutoRunTellsTheLandingAndThenARunForward)
{
    CQelFSMCharActAgent* agent = avatar->GetCharActAgent();
    // The controller is only told that a jump gave way to idle; no jump is played. Both rounds
    // make the same call, so the auto-run flag alone accounts for the additional move packet.
    for (const bool autoRun : {false, true}) {
        agent->SetAgentFlags(autoRun ? agent->GetAgentFlags() | FSMAGENTFLAG_AUTO_RUN
                                     : agent->GetAgentFlags() & ~FSMAGENTFLAG_AUTO_RUN);
        sender.packets.clear();
        controller->NotifyUpdateChangeState(CHARACT_STATE_JUMP, CHARACT_STATE_IDLE);
        const std::vector<std::uint16_t> expected =
            autoRun ? std::vector<std::uint16_t>{4007, 4026} : std::vector<std::uint16_t>{4007};
        EXPECT_EQ(Opcodes(), expected) << autoRun;
        if (autoRun) {
            EXPECT_EQ(sender.packets[1][21], 1) << "forward";
        }
    }
}

TEST_F(PlayerControllerTest, TheAttackBeginsWithinReachAndEndsOnlyWellBeyondIt)
{
    Logic_LinkEnemyTargetRule([](CQelSobActor*, unsigned int) { return true; });
    CQelSobActor* monster = Make(2, {start.x, start.y, start.z + 1.0f});
    const float range = Logic_GetAttackRange(avatar, monster->GetSerialID());
    avatar->GetCharActAgent()->SetFightingMode(1);
    CQelFSMSyncMsgAttackBegin& sync = controller->GetAttackBegin();
    sync.SetTargetSerialId(monster->GetSerialID());
    sender.packets.clear();
    // The target is always 5 units above the avatar. If height counted, the true distance would
    // exceed 5 and a short reach would never be met.
    auto place = [&](float distance) {
        const RwV3d at{start.x, start.y + 5.0f, start.z + distance}; // height does not count
        monster->SetPosition(&at);
    };

    place(range + 0.2f);
    sync.Update(avatar, 0.05f);
    EXPECT_FALSE(sync.IsAttacking()) << "beyond reach + 0.1";
    place(range + 0.05f);
    // The first check failed and started the wait afresh: 0.02 s is too early, and the next 0.02 s
    // brings it to 0.04 s, past the 0.03 s limit. Had the earlier 0.05 s been kept, the attack
    // would begin here.
    sync.Update(avatar, 0.02f);
    EXPECT_FALSE(sync.IsAttacking()) << "not checked before 0.03 s";
    sync.Update(avatar, 0.02f);
    EXPECT_TRUE(sync.IsAttacking());
    EXPECT_EQ(Opcodes(), (std::vector<std::uint16_t>{4011}));

    // Beginning and ending have different limits so that a target at the edge does not switch the
    // attack on and off. With a reach of 2, it begins within 2.1 and ends only beyond 2.6.
    place(1.25f * range);
    sync.Update(avatar, 1.0f);
    EXPECT_TRUE(sync.IsAttacking()) << "within 1.3 x reach it goes on";
    place(1.35f * range);
    sync.Update(avatar, 0.5f);
    EXPECT_TRUE(sync.IsAttacking()) << "an attack is checked once a second";
    sync.Update(avatar, 0.5f);
    EXPECT_FALSE(sync.IsAttacking());
    // The second of attacking inside the wider limit added no packet: one begin and one end are
    // all the server hears.
    EXPECT_EQ(Opcodes(), (std::vector<std::uint16_t>{4011, 4012}));
    Logic_LinkEnemyTargetRule(nullptr);
    monster->Destroy();
}

// Standing to fight, a target whose distance differs from the reach by 0.1 or
// more, beyond it or nearer, is chased; within 0.1 of the reach nothing is
// asked. Every request of the check, the controller and the chase state is sent.
TEST_F(PlayerControllerTest, ATargetOffTheReachIsChased)
{
    Logic_LinkEnemyTargetRule([](CQelSobActor*, unsigned int) { return true; });
    CQelSobActor* monster = Make(2, {start.x, start.y, start.z + 1.0f});
    avatar->GetBehaviorData()->sCtrlStuff.hTargetSerialId = monster->GetSerialID();
    const float range = Logic_GetAttackRange(avatar, monster->GetSerialID());
    avatar->GetCharActAgent()->SetFightingMode(1);
    // Entering the fighting pose is what switches the range check on, as the next line confirms;
    // the updates below rely on it.
    controller->NotifyUpdateChangeState(CHARACT_STATE_FIGHTING, kFightingPoseState);
    ASSERT_TRUE(controller->IsRangeCheck());
    sender.packets.clear();
    auto place = [&](float distance) {
        const RwV3d at{start.x, start.y, start.z + distance};
        monster->SetPosition(&at);
    };
    place(range + 0.05f);
    controller->Update(0.1f);
    // Counts over everything recorded since the last clear, so later expectations are running
    // totals and not the number for the latest step.
    const auto chases = [&] {
        const std::vector<std::uint16_t> all = Opcodes();
        return std::count(all.begin(), all.end(), std::uint16_t{4036});
    };
    EXPECT_EQ(chases(), 0) << "within reach + 0.1";
    place(range - 0.05f);
    controller->Update(0.1f);
    EXPECT_EQ(chases(), 0) << "within reach - 0.1";
    // Keeps the next distance, reach minus 0.15, above zero, so the target stays in front of the
    // avatar and does not pass through it.
    ASSERT_GT(range, 0.2f);
    place(range - 0.15f);
    controller->Update(0.1f);
    EXPECT_EQ(chases(), 1) << "nearer than the reach by more than 0.1";
    // Cleared before the notification, so the two requests expected next cover both that call and
    // the update after it. The third comes from the last notification.
    sender.packets.clear();
    controller->NotifyUpdateChangeState(CHARACT_STATE_FIGHTINGFOLLOW, kFightingPoseState);
    place(range + 0.5f);
    controller->Update(0.1f);
    EXPECT_EQ(chases(), 2) << "beyond the reach, from the chase already on: the check's request and the chase's own";
    controller->NotifyUpdateChangeState(kFightingPoseState, CHARACT_STATE_FIGHTINGFOLLOW);
    EXPECT_EQ(chases(), 3) << "and the chase state's: each is sent";
    Logic_LinkEnemyTargetRule(nullptr);
    monster->Destroy();
}

// Once a state has taken them: a social action stops a walking avatar first,
// asks for the action and cools its icons; a private shop is asked for; a
// combo skill out of reach is chased as a combo (reason 3).
TEST_F(PlayerControllerTest, SocialActionsShopsAndComboChasesAreAskedOnceTheStateTookThem)
{
    // The results a state may give for an event. NotifyEvents takes one of them, then the state
    // before and the state after, and asks the server only when the event was passed.
    constexpr std::uint32_t kPass = 1, kBlock = 2;
    sltest::Recorder cooling({&g_EventSobSocialActionCooling});
    SQelEventActionMapSocialUse social{7};
    RWS::CMsg socialMsg(g_EventActionMapSocialUse, &social);
    // Leaving the move state is what calls for the stop, and it has to be sent before the action.
    // The same event from idle, below, sends the action alone.
    controller->NotifyEvents(socialMsg, kPass, CHARACT_STATE_MOVE, CHARACT_STATE_SOCIALACTION);
    EXPECT_EQ(Opcodes(), (std::vector<std::uint16_t>{4026, 4088}));
    EXPECT_EQ(sender.packets[0][21], 0) << "stopped";
    EXPECT_EQ(cooling.got.size(), 1u);
    sender.packets.clear();
    controller->NotifyEvents(socialMsg, kPass, CHARACT_STATE_IDLE, CHARACT_STATE_SOCIALACTION);
    controller->NotifyEvents(socialMsg, kBlock, CHARACT_STATE_IDLE, CHARACT_STATE_SOCIALACTION);
    EXPECT_EQ(Opcodes(), (std::vector<std::uint16_t>{4088})) << "standing, nothing to stop; blocked, nothing";

    sender.packets.clear();
    RWS::CMsg shop(g_EventActionMapPrivateShopOpen, nullptr);
    controller->NotifyEvents(shop, kPass, CHARACT_STATE_IDLE, CHARACT_STATE_PRIVATESHOP);
    EXPECT_EQ(Opcodes(), (std::vector<std::uint16_t>{4122}));

    sender.packets.clear();
    SQelEventActionMapQZBUse combo{avatar->GetSerialID(), 0x77, 0x88, 3.5f, 0};
    RWS::CMsg comboMsg(g_EventActionMapQZBUse, &combo);
    // The combo event is the same in both calls; only the state entered differs. The controller
    // goes by whether the follow state was taken and does not measure the distance here.
    controller->NotifyEvents(comboMsg, kPass, CHARACT_STATE_IDLE, CHARACT_STATE_QZBREADY);
    EXPECT_TRUE(sender.packets.empty()) << "in reach: no chase";
    controller->NotifyEvents(comboMsg, kPass, CHARACT_STATE_IDLE, CHARACT_STATE_QZBFOLLOW);
    ASSERT_EQ(Opcodes(), (std::vector<std::uint16_t>{4036}));
    std::uint32_t target = 0;
    std::memcpy(&target, sender.packets[0].data() + 7, sizeof target);
    EXPECT_EQ(target, 0x77u);
    EXPECT_EQ(sender.packets[0][15], 3) << "a combo's chase";

    // An animation the avatar plays is a social action the server shows others.
    sender.packets.clear();
    SQelEventSobAnimPlay play{avatar->GetSerialID(), 0x1234, 0};
    RWS::CMsg playMsg(g_EventSobAnimPlay, &play);
    // The state is idle before and after: this request depends on the event having passed, not on
    // a change of state.
    controller->NotifyEvents(playMsg, kPass, CHARACT_STATE_IDLE, CHARACT_STATE_IDLE);
    ASSERT_EQ(Opcodes(), (std::vector<std::uint16_t>{4167}));
    // The animation's id follows the opcode directly, low byte first: 0x34, then 0x12.
    EXPECT_EQ(sender.packets[0][2] | sender.packets[0][3] << 8, 0x1234);
}

TEST_F(PlayerControllerTest, AJumpOnFlatGroundRisesSixEleventhsOfASecondToItsTopAndTellsTheServerItsTakeOffAndLanding)
{
    CQelSLEventGenerator::ActionMapJump(0);
    ASSERT_EQ(StateId(avatar), unsigned{CHARACT_STATE_JUMP});
    ASSERT_EQ(Opcodes(), (std::vector<std::uint16_t>{4006}));
    EXPECT_EQ(sender.packets[0].size(), 25u);
    // The jump moves on when its animations end, so the test sends those ends itself, one for the
    // take-off and one for the landing.
    SQelEventAnimEnd takeOffEnd{avatar->GetSerialID(), 11, 0};
    // Fine steps, so that the time of the top can be pinned to within two of them, about 0.008 s.
    constexpr float dt = 1.0f / 240.0f;
    float top = start.y, topTime = 0.0f, time = 0.0f;
    std::vector<float> heights;
    for (int frame = 0; frame < 480 && StateId(avatar) == CHARACT_STATE_JUMP; ++frame) {
        avatar->GetFSMLayer()->Update(dt);
        time += dt;
        if (frame == 20) // the take-off animation ends in the air
            Send(avatar, g_EventAnimEnd, &takeOffEnd);
        const float y = avatar->GetPosition().y;
        heights.push_back(y);
        if (y > top) {
            top = y;
            topTime = time;
        }
        // The landing animation may end only once the avatar is in the landing phase and down at
        // its starting height. The additional update then carries out the change of state, which
        // ends the loop.
        if (avatar->GetBehaviorData()->sJumpStuff.eJumpState == CQelBehaviorCharJump::PHASE_STAND_LANDING &&
            y <= start.y) {
            SQelEventAnimEnd landed{avatar->GetSerialID(), 14, 0};
            Send(avatar, g_EventAnimEnd, &landed);
            avatar->GetFSMLayer()->Update(dt);
        }
    }
    // Height and time fit one arc of constant deceleration: a take-off speed of 6 slowed by 11 a
    // second stops after 6/11 s, at 36/22, about 1.64 units.
    EXPECT_NEAR(top - start.y, 36.0f / 22.0f, 0.02f);
    EXPECT_NEAR(topTime, 6.0f / 11.0f, 2 * dt);
    EXPECT_NE(StateId(avatar), unsigned{CHARACT_STATE_JUMP}) << "landed";
    EXPECT_FLOAT_EQ(avatar->GetPosition().y, start.y);
    EXPECT_EQ(Opcodes(), (std::vector<std::uint16_t>{4006, 4007}));

    // The arc, height against time, for a person to look at.
    constexpr int w = 240, h = 120;
    std::vector<std::uint8_t> image(w * h * 3, 255);
    for (std::size_t i = 0; i < heights.size() && i < w; ++i) {
        // Two units span the picture and row 0 is at the top. The ground falls on row 119 and the
        // peak, 1.64 units up, on row 22. Each frame takes one column, so the width covers the
        // first second.
        const int y = h - 1 - static_cast<int>((heights[i] - start.y) / 2.0f * (h - 1));
        if (y >= 0 && y < h)
            std::memset(&image[(y * w + static_cast<int>(i)) * 3], 0, 3);
    }
    const std::string path = VYR_BUILD_DIR + "/tests/VyrClient/Lib/QelSimulation/jump_arc.png";
    // The writer returns 0 on failure and does not create folders, so the target folder must
    // already exist.
    EXPECT_NE(stbi_write_png(path.c_str(), w, h, 3, image.data(), w * 3), 0);
}

// Each rise of the stock uses up the gathered rage; only a rise while
// charging shows the new ball, at the avatar.
TEST_F(PlayerControllerTest, ARisingRpStockShowsItsBallOnlyWhileCharging)
{
    avatar->EnableVisible(1);
    auto balls = [this] { return scene.Count(PLENTITY_EFFECT, "COM_SKL_AVE_002_02"); };
    struct Case {
        bool charging;
        unsigned int from, to;
        int shown;
    };
    // The uncharged case has to come first, since the avatar stays in the charging state
    // afterwards. An unchanged or falling stock shows nothing, and a rise by two still shows a
    // single ball.
    const Case cases[] = {{false, 0, 1, 0}, {true, 1, 2, 1}, {true, 2, 2, 0}, {true, 2, 1, 0}, {true, 1, 3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.charging << " " << c.from << " to " << c.to);
        if (c.charging && StateId(avatar) != CHARACT_STATE_CHARGING) {
            SQelEventActionMapCharging key{1};
            RWS::CMsg start(g_EventActionMapCharging, &key);
            avatar->GetFSMLayer()->HandleEvents(start);
            avatar->GetFSMLayer()->Update(0.1f);
            ASSERT_EQ(StateId(avatar), unsigned{CHARACT_STATE_CHARGING});
        }
        // The order matters: setting the starting stock may itself be a rise that shows a ball and
        // empties the rage. The rage is therefore filled afterwards and the balls are counted
        // last, just before the change under test.
        Logic_SetRpStock(avatar, c.from);
        Logic_SetRp(avatar, 40, 100);
        const int before = balls();
        Logic_SetRpStock(avatar, c.to);
        // Balls from earlier cases may still be in the scene, so the difference is compared and
        // not the total.
        EXPECT_EQ(balls() - before, c.shown);
        EXPECT_EQ(Logic_GetRp(avatar), c.to > c.from ? 0u : 40u);
        EXPECT_EQ(Logic_GetRpStock(avatar), c.to);
    }
    CQelPLEntity* ball = scene.Find(PLENTITY_EFFECT, "COM_SKL_AVE_002_02");
    ASSERT_NE(ball, nullptr);
    EXPECT_FLOAT_EQ(ball->GetPosition().x, avatar->GetPosition().x);
    EXPECT_FLOAT_EQ(ball->GetPosition().z, avatar->GetPosition().z);
}

} // namespace
