// The rule functions over an actor's state layer: the current state's id
// and flags, the agent's direct-mode and auto-run bits (through a ridden
// vehicle), the direct play of the server state; and the random walk with
// its mouse-move request.
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include "VyrClient/Lib/QelSimulation/actions/QelFSMCharActAgent.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMLayer.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMStateBase.h"
#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharacters.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobVehicle.h"
#include "shared/rules/QelCompress.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using sltest::Recorder;

// An actor of a class with a state layer, an agent and a current state.
template <class Base>
class Stated : public Base
{
public:
    // The agent is built over this very object and handed to the layer before the layer goes into
    // m_pFSMLayer, so GetCharActAgent can answer as soon as the constructor is done. There is no
    // current state yet: a rule asked before the first SetState meets a layer without one.
    Stated(std::uint32_t classId, std::uint32_t serial)
    {
        this->SetClassID(classId);
        this->SetSerialID(serial);
        auto* layer = new CQelFSMLayer;
        layer->SetFSMAgent(std::make_unique<CQelFSMCharActAgent>(this));
        this->m_pFSMLayer = layer;
    }
    // The class made the layer, so it also ends it: Destroy first, while the actor still exists,
    // then the delete.
    ~Stated() override
    {
        this->m_pFSMLayer->Destroy();
        delete this->m_pFSMLayer;
    }
    // Puts a bare state straight into the layer, replacing the one before, so a test picks the id
    // and flags without running a transition. The cast holds because the constructor stored a
    // CQelFSMLayer.
    void SetState(std::uint32_t id, std::uint32_t flags = 0)
    {
        auto state = std::make_unique<CQelFSMStateBase>();
        state->SetStateId(id);
        state->SetFlags(flags);
        static_cast<CQelFSMLayer*>(this->m_pFSMLayer)->SetCurrState(std::move(state));
    }
    CQelFSMCharActAgent* Agent() { return this->GetCharActAgent(); }
};

class StateTest : public sltest::ObjectsFixture
{
protected:
    // Registers an object the test owns for as long as the guard lives.
    struct Registered {
        // The object is filed under its class id, and the destructor looks the id up again to
        // remove it, so the id must not change while the guard lives. Declare the guard after its
        // object: it is then destroyed first and the manager keeps no pointer to a dead object.
        Registered(CQelSobManager& m, CQelSob& s) : manager(m), sob(s)
        {
            manager.AddObject(static_cast<int>(sob.GetClassID()), &sob);
        }
        ~Registered() { manager.RemoveObject(static_cast<int>(sob.GetClassID()), &sob); }
        CQelSobManager& manager;
        CQelSob& sob;
    };
};

TEST_F(StateTest, StateIdsDecideBattleCoolingAndIdleTranslation)
{
    Stated<CQelSobMonster> mob(4, 40);
    struct Case {
        std::uint32_t state;
        bool battle, cooling, idle;
    };
    // Each row names a state id and the three answers expected for it. State 23 is a battle state
    // that cools but cannot go to idle, 49 and 50 only cool, and 2, 42 and 45 only allow idle;
    // every battle row here also cools.
    const Case cases[] = {
        {3, false, true, true},   {19, true, true, true},   {29, false, true, true},  {32, true, true, true},
        {23, true, true, false},  {49, false, true, false}, {50, false, true, false}, {2, false, false, true},
        {42, false, false, true}, {45, false, false, true}, {33, false, true, true},
    };
    for (const Case& c : cases) {
        mob.SetState(c.state, 0x123);
        EXPECT_EQ(Logic_GetActorStateId(&mob), c.state);
        EXPECT_EQ(Logic_GetActorStateFlags(&mob), 0x123u);
        EXPECT_EQ(Logic_IsActorBattleMode(&mob), c.battle) << c.state;
        EXPECT_EQ(Logic_IsCoolTimeUpdate(&mob), c.cooling) << c.state;
        EXPECT_EQ(Logic_CanTranslateIdleState(&mob), c.idle) << c.state;
    }

    // An actor without a layer answers state 0, which is no battle and no cooling but does allow
    // idle. A null actor differs in that last point: it may not go to idle.
    CQelSobMonster plain; // no layer
    EXPECT_EQ(Logic_GetActorStateId(&plain), 0u);
    EXPECT_FALSE(Logic_IsActorBattleMode(&plain));
    EXPECT_FALSE(Logic_IsCoolTimeUpdate(&plain));
    EXPECT_TRUE(Logic_CanTranslateIdleState(&plain));
    EXPECT_FALSE(Logic_CanTranslateIdleState(nullptr));
    EXPECT_FALSE(Logic_IsCoolTimeUpdate(nullptr));
}

TEST_F(StateTest, SkillUseNeedsTheObjectBitAndAStateThatAllowsIt)
{
    Stated<CQelSobMonster> mob(4, 40);
    // The value 0x10 has opposite effects in two places: on the object it permits a skill, in the
    // state's flags it forbids one. Both must agree, and an actor with no current state is refused
    // even with the object's bit set.
    mob.SetFlags(0x10);
    EXPECT_FALSE(Logic_CanSkillUse(&mob)) << "no current state";
    mob.SetState(3, 0);
    EXPECT_TRUE(Logic_CanSkillUse(&mob));
    mob.SetState(3, 0x10);
    EXPECT_FALSE(Logic_CanSkillUse(&mob));
    mob.SetState(3, 0);
    mob.SetFlags(0);
    EXPECT_FALSE(Logic_CanSkillUse(&mob));

    // The actor's own answers come from the current state and the agent.
    mob.SetState(3, 0x1 | 0x800);
    EXPECT_FALSE(mob.CanMove());
    EXPECT_TRUE(mob.CanAttack());
    EXPECT_FALSE(mob.CanHurted());
    mob.SetState(3, 0);
    EXPECT_TRUE(mob.CanHurted());
    // The state's flags are 0 at this point and the actor could be hurt a line earlier, so the
    // refusal comes from the agent's attack-disallow mark alone.
    mob.Agent()->SetAttackDisallow(1);
    EXPECT_FALSE(mob.CanHurted());
    CQelSobMonster plain;
    EXPECT_FALSE(plain.CanMove());
}

TEST_F(StateTest, DirectModeAndAutoRunFollowTheRiddenVehicle)
{
    CQelSLGlobal global;
    Stated<CQelSobAvatar> avatar(1, 70);
    Stated<CQelSobVehicle> vehicle(25, 90);
    Registered avatarIn(manager, avatar), vehicleIn(manager, vehicle);
    global.GetAvatarInfo()->uiSerialID = 70;

    avatar.Agent()->SetAgentFlags(FSMAGENTFLAG_DIRECT_MODE);
    EXPECT_TRUE(Logic_IsDirectMode(&avatar));
    // The vehicle id is the vehicle's serial, so the question now goes to the vehicle's agent.
    // That agent has no direct-mode bit yet, and the avatar's own bit no longer counts.
    avatar.SetVehicleID(90);
    EXPECT_FALSE(Logic_IsDirectMode(&avatar)) << "the vehicle's agent answers";
    vehicle.Agent()->SetAgentFlags(FSMAGENTFLAG_DIRECT_MODE);
    EXPECT_TRUE(Logic_IsDirectMode(&avatar));

    // Auto-run picks its agent by another rule than direct mode. The vehicle id is already 90, yet
    // the bit lands on the avatar until its aspect state becomes 5; only then does the same call
    // reach the vehicle.
    Logic_SetAutoRun(1);
    EXPECT_TRUE(avatar.Agent()->GetAgentFlags() & FSMAGENTFLAG_AUTO_RUN) << "not driving: the avatar itself";
    sCHARSTATE state{};
    state.sCharStateBase.sAspectState.byAspectStateId = 5; // driving
    avatar.SetServerFullState(state);
    Logic_SetAutoRun(1);
    EXPECT_TRUE(vehicle.Agent()->GetAgentFlags() & FSMAGENTFLAG_AUTO_RUN);
    EXPECT_TRUE(vehicle.Agent()->GetAgentFlags() & FSMAGENTFLAG_DIRECT_MODE) << "other bits kept";
    Logic_SetAutoRun(0);
    EXPECT_FALSE(vehicle.Agent()->GetAgentFlags() & FSMAGENTFLAG_AUTO_RUN);
    // The clearing call touched the vehicle only, so the bit that the first call gave the avatar
    // is still set.
    EXPECT_TRUE(avatar.Agent()->GetAgentFlags() & FSMAGENTFLAG_AUTO_RUN);

    EXPECT_FALSE(Logic_IsClickDisable());
    avatar.Agent()->SetClickDisable(1);
    EXPECT_TRUE(Logic_IsClickDisable());
    avatar.SetTargetID(40);
    EXPECT_EQ(Logic_GetActorTargetSerialId(&avatar), 40u);
    EXPECT_EQ(Logic_GetActorTargetSerialId(&vehicle), 0xFFFFFFFFu);
    avatar.Agent()->SetAirMode(1);
    EXPECT_TRUE(Logic_IsAirMode(&avatar));
    EXPECT_FALSE(Logic_IsAirMode(nullptr));
    global.ResetSobAvatar();
}

TEST_F(StateTest, BoardingIsADirectPlayOfTheFirstThreeKinds)
{
    Stated<CQelSobPlayer> player(2, 50);
    Stated<CQelSobMonster> mob(4, 40);
    struct Case {
        std::uint8_t server, kind;
        bool boarding;
    };
    // The first detail byte counts as a boarding kind only in server state 28: kind 0 in state 27
    // is no boarding. The monster receives the same states and is refused in each row, so the
    // actor's class matters too.
    for (const Case& c : {Case{28, 0, true}, Case{28, 2, true}, Case{28, 3, false}, Case{27, 0, false}}) {
        sCHARSTATE state{};
        state.sCharStateBase.byStateID = c.server;
        state.abyCharStateDetail[0] = c.kind;
        player.SetServerFullState(state);
        mob.SetServerFullState(state);
        EXPECT_EQ(Logic_IsVURBoarding(&player), c.boarding) << int(c.server) << "/" << int(c.kind);
        EXPECT_FALSE(Logic_IsVURBoarding(&mob));
    }
}

TEST_F(StateTest, ARandomWalkGoesItsDistanceOnTheLevelAndIsShownAtOnce)
{
    CQelSobMonster mob;
    mob.SetSerialID(40);
    const RwV3d at{10, 5, -3};
    mob.SetPosition(&at);
    Recorder moves({&g_EventSobMove});
    // The payload lives on the sender's stack: it is copied while the message is delivered.
    SQelEventSobMove copy{};
    moves.onMessage = [&copy](RWS::CMsg& msg) { copy = *static_cast<const SQelEventSobMove*>(msg.pData); };
    // A null actor and a distance of zero are refused before anything is sent, which is why the
    // recorder is still empty afterwards.
    EXPECT_FALSE(Logic_RandomMove(nullptr, 4.0f));
    EXPECT_FALSE(Logic_RandomMove(&mob, 0.0f));
    EXPECT_TRUE(moves.got.empty());
    ASSERT_TRUE(Logic_RandomMove(&mob, 4.0f));
    ASSERT_EQ(moves.got.size(), 1u);
    const SQelEventSobMove* move = &copy;
    EXPECT_EQ(move->hSerialId, 40u);
    EXPECT_EQ(move->vCurrLoc.x, 10.0f);
    EXPECT_EQ(move->vDest.y, 5.0f);
    // The heading is random, so only the length of the step on the x and z axes can be checked:
    // from (10, -3) the destination lies 4 away, while y stays at 5.
    EXPECT_NEAR(std::hypot(move->vDest.x - 10.0f, move->vDest.z + 3.0f), 4.0f, 1e-4f);

    sltest::RecordingSender sender;
    CQelSLPacketGenerator generator(&sender);
    ASSERT_EQ(generator.SendMouseMove(at, RwV3d{12.5f, 5, -3}, 7), ESendResult::Sent);
    ASSERT_EQ(sender.packets.size(), 1u);
    const std::vector<std::uint8_t>& packet = sender.packets[0];
    // The 31 bytes begin with the opcode, low byte first, and the flag at byte 2. The destination
    // is read from byte 15, and four zero bytes from 27 close the body. The coordinates travel
    // compressed, hence the tolerance of 0.01.
    ASSERT_EQ(packet.size(), 31u);
    EXPECT_EQ(packet[0] | packet[1] << 8, 4027);
    EXPECT_EQ(packet[2], 7);
    _compressedLocation dest{};
    std::memcpy(&dest, packet.data() + 15, sizeof dest);
    float x = 0, y = 0, z = 0;
    QelLocationDecompress(&dest, &x, &y, &z);
    EXPECT_NEAR(x, 12.5f, 0.01f);
    EXPECT_EQ(std::vector<std::uint8_t>(packet.begin() + 27, packet.end()), std::vector<std::uint8_t>(4, 0));
}

} // namespace
