// The server controller's follow watch: a monster the server reports as
// following that the client shows standing or in its battle stance is sent
// after its target once the target is out of reach, a quarter of a second
// after the watch began; any other state pair, or a target within reach or
// gone, leaves it as it is.
#include "VyrClient/Lib/QelSimulation/actions/QelFSMCharActAgent.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMServerController.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "tests/VyrClient/Lib/QelSimulation/CharStatesFixture.h"

#include <cstring>
#include <optional>

namespace {

// The server and the client number their states separately. 3 is sitting in the server's record
// but idle on the client, so a constant from the wrong row still compiles and means another state.
constexpr std::uint8_t kServerStanding = 2, kServerSitting = 3, kServerFollowing = 9;
constexpr std::uint32_t kIdle = 3, kSit = 13, kFollow = 17, kFightingPose = 19;
constexpr float kRange = 3.0f;

class ServerControllerTest : public charstates::CharStatesTest
{
protected:
    // A monster at (0, 2, 0) in the server state given; following names
    // its target and reach in its detail, as the server writes them.
    CQelSobActor* Monster(std::uint8_t serverState, std::uint32_t target, bool air)
    {
        // Zeroed first, so every byte not set below reaches creation as 0, byte 8 of the detail
        // among them.
        sCHARSTATE state;
        std::memset(&state, 0, sizeof state);
        state.sCharStateBase.byStateID = serverState;
        state.sCharStateBase.byAirState = air ? 1 : 0;
        if (serverState == kServerFollowing) {
            // The detail is a raw byte array: the target's serial takes bytes 0 to 3 and the reach
            // bytes 4 to 7, so both are copied bytewise.
            std::memcpy(state.abyCharStateDetail, &target, 4);
            std::memcpy(state.abyCharStateDetail + 4, &kRange, 4);
            state.abyCharStateDetail[9] = 1;
        }
        auto* actor = static_cast<CQelSobActor*>(
            CQelSLEventGenerator::SobMonsterCreate(4, ++serial, {0, 2, 0}, {0, 0, 1}, nullptr, &state, 0));
        // Only the following record carries a target. For the other server states it goes straight
        // into the control data, so those rows also have a target 10 away with a reach of 3, and
        // only the state can hold the monster back.
        if (actor && serverState != kServerFollowing) {
            actor->GetBehaviorData()->sCtrlStuff.hTargetSerialId = target;
            actor->GetBehaviorData()->sCtrlStuff.fTargetRange = kRange;
        }
        return actor;
    }
    static CQelFSMServerController* Controller(CQelSobActor* actor)
    {
        // Null when the agent's controller is of another type.
        return dynamic_cast<CQelFSMServerController*>(actor->GetCharActAgent()->GetController());
    }
    static void Force(CQelSobActor* actor, std::uint32_t clientState)
    {
        // Moves the client's state through the transition event and leaves the server's record as
        // created, which gives the mismatched pair the watch looks for.
        SQelEventSobStateTransition to{actor->GetSerialID(), clientState};
        Send(actor, g_EventSobStateTransition, &to);
    }
};

TEST_F(ServerControllerTest, AFollowingObjectShownStandingGoesAfterItsTargetOnceItIsOutOfReach)
{
    constexpr std::uint32_t kNoTarget = 0xFFFFFFFF;
    struct Row {
        const char* what;
        std::uint8_t server;
        std::uint32_t client; // 0: the state the server's record starts
        float targetX;        // the target at (x, 2, 0); below 0 none
        bool air;
        bool follows;
        std::uint8_t form, pace;
    };
    // Reach is 3, so 10 is outside it and 2.5 inside. Rows that do not follow leave form and pace
    // at 0, which is never compared.
    const Row rows[] = {
        {"idle, target out of reach", kServerFollowing, kIdle, 10.0f, false, true, QEL_MOVE_FORM_GROUND, 1},
        {"battle stance, out of reach", kServerFollowing, kFightingPose, 10.0f, false, true, QEL_MOVE_FORM_GROUND, 1},
        {"idle in the air", kServerFollowing, kIdle, 10.0f, true, true, QEL_MOVE_FORM_FLYING, 3},
        {"idle, target within reach", kServerFollowing, kIdle, 2.5f, false, false, 0, 0},
        {"idle, no target", kServerFollowing, kIdle, -1.0f, false, false, 0, 0},
        {"already following", kServerFollowing, 0, 10.0f, false, false, 0, 0},
        {"the server has it standing", kServerStanding, kIdle, 10.0f, false, false, 0, 0},
        {"the server has it sitting", kServerSitting, 0, 10.0f, false, false, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CQelSobActor* target = nullptr;
        if (row.targetX >= 0.0f)
            target = static_cast<CQelSobActor*>(CQelSLEventGenerator::SobMonsterCreate(4, ++serial, {row.targetX, 2, 0},
                                                                                       {0, 0, 1}, nullptr, nullptr, 0));
        const std::uint32_t targetSerial = target ? target->GetSerialID() : kNoTarget;
        CQelSobActor* monster = Monster(row.server, targetSerial, row.air);
        ASSERT_NE(monster, nullptr);
        CQelFSMServerController* controller = Controller(monster);
        ASSERT_NE(controller, nullptr);
        if (row.client)
            Force(monster, row.client);
        const std::uint32_t before = StateId(monster);
        // An unforced monster shows what its server record started: sitting gives 13, following
        // gives 17. The standing row always forces idle, so it never gets to the last choice.
        EXPECT_EQ(before, row.client ? row.client : row.server == kServerSitting ? kSit : kFollow);
        const RwV3d at{0, 2, 0};
        // Monster and target share y and z, so the distance between them is exactly targetX.
        monster->SetPosition(&at);
        if (target) {
            const RwV3d there{row.targetX, 2, 0};
            target->SetPosition(&there);
        }

        // Opened after the client state is forced, so the count covers the updates alone.
        sltest::Recorder transitions({&g_EventSobStateTransition});
        // 0.125 is exact in binary, so two updates make exactly 0.25 with no rounding to blur the
        // threshold.
        controller->Update(0.125f);
        EXPECT_EQ(transitions.got.size(), 0u) << "not before a quarter of a second";
        controller->Update(0.125f);
        // Four more updates bring the total to 0.75 s. They would expose a second transition, and
        // they give the idle rows without a follow their expected watch time: 6 x 0.125.
        for (int i = 0; i < 4; ++i)
            controller->Update(0.125f);
        if (!row.follows) {
            EXPECT_EQ(transitions.got.size(), 0u);
            EXPECT_EQ(StateId(monster), before);
            // A forced client state under a following server is a watched pair, so time keeps
            // adding up even with no target or one within reach.
            if (row.server == kServerFollowing && row.client)
                EXPECT_FLOAT_EQ(controller->GetFollowTime(), 0.75f) << "the watch keeps looking";
            else
                EXPECT_FLOAT_EQ(controller->GetFollowTime(), 0.0f) << "no watch outside the states it looks at";
            continue;
        }
        EXPECT_EQ(transitions.Count(g_EventSobStateTransition), 1);
        EXPECT_EQ(StateId(monster), kFollow);
        const SMoveStuff& move = monster->GetBehaviorData()->sMoveStuff;
        EXPECT_EQ(move.byType, QEL_MOVE_TYPE_FOLLOW);
        EXPECT_EQ(move.byForm, row.form);
        EXPECT_EQ(move.byPace, row.pace);
        // Serial and reach must arrive in the move order as Monster wrote them into the server's
        // detail.
        EXPECT_EQ(move.hFollowSerialId, targetSerial);
        EXPECT_FLOAT_EQ(move.fFollowRange, kRange);
    }
}

// The transition comes at the update that brings the watch to 0.25 s and
// names the object; the watch then starts again from zero.
TEST_F(ServerControllerTest, TheFollowComesAtAQuarterOfASecondForTheWatchedObject)
{
    auto* target = static_cast<CQelSobActor*>(
        CQelSLEventGenerator::SobMonsterCreate(4, ++serial, {10, 2, 0}, {0, 0, 1}, nullptr, nullptr, 0));
    CQelSobActor* monster = Monster(kServerFollowing, target->GetSerialID(), false);
    Force(monster, kIdle);
    const RwV3d at{0, 2, 0};
    monster->SetPosition(&at);
    // Declared before the recorder whose callback refers to them, so they outlive it. The payload
    // is copied for the checks after the update.
    std::optional<SQelEventSobStateTransition> raised;
    int count = 0;
    sltest::Recorder transitions({&g_EventSobStateTransition});
    transitions.onMessage = [&](RWS::CMsg& msg) {
        raised = *static_cast<const SQelEventSobStateTransition*>(msg.pData);
        ++count;
    };
    CQelFSMServerController* controller = Controller(monster);
    controller->Update(0.2f);
    EXPECT_EQ(count, 0);
    // 0.2f + 0.05f rounds to exactly 0.25f, so this update just reaches the threshold.
    controller->Update(0.05f);
    // Must stop the test on failure, since the lines below dereference the optional.
    ASSERT_EQ(count, 1);
    EXPECT_EQ(raised->hSerialId, monster->GetSerialID());
    EXPECT_EQ(raised->uiTransState, kFollow);
    EXPECT_FLOAT_EQ(controller->GetFollowTime(), 0.0f);
}

} // namespace
