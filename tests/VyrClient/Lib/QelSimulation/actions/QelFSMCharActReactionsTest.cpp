// How the character states answer what happens to them: a blow the server
// reports without an animation, the hit's mark and script hook, the sound a
// hit makes, a push the server names, an auto-follow, a jump in the middle
// of a run, a follow that ends at a trigger object and the idle of a swimmer.
#include "VyrClient/Lib/QelSimulation/actions/QelActionScriptHooks.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharJump.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMCharActAgent.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMCharActLayer.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Skill.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLHitStuff.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/triggers/QelSobTriggerObject.h"
#include "core/QelEventQueue.h"
#include "presentation/character/QelCharacterAnimId.h"
#include "presentation/character/QelPLCharacter.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelTypeAnimData.h"
#include "presentation/core/QelWorldParam.h"
#include "presentation/world/QelPLWorldEntity.h"
#include "sound/QelSound.h"
#include "sound/QelSoundDSP.h"
#include "sound/QelSoundGlobal.h"
#include "sound/QelSoundManager.h"
#include "tests/VyrClient/Lib/QelSimulation/CharStatesFixture.h"
#include "tests/support/TempFolder.h"
#include "tools/audio/WaveWriter.h"
#include "tools/terrain/WorldHeaderWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using charstates::CharStatesTest;

// Single flags of the 64-bit hit word. The parts used in these tests are the result in bits 0 to
// 3, the target behaviour from bit 6, critical at 14, power at 20 and the guard byte in bits 21 to
// 28.
constexpr std::uint64_t kCritical = 1ull << 14, kPowerHit = 1ull << 20;

// Cuts the guard byte out of the word. A word of 255 << 21 gives 255, which the tests use for a
// hit without a guard; a guarded one gives 0.
std::uint64_t Guard(const SHitStuff& hit)
{
    return (hit.uiHitWord >> 21) & 0xFF;
}

// Every hit raised, as its message carried it.
struct HitLog {
    // Listens from construction on, so make the log after the actors are set up and just before
    // the event under test, or earlier hits will be counted too.
    sltest::Recorder recorder{{&g_EventSobHit}};
    std::vector<SQelEventSobHit> hits;
    HitLog()
    {
        // Copies the hit out, as the message's pointer is good for the length of the call. The
        // lambda holds this, so a HitLog must stay where it was built.
        recorder.onMessage = [this](RWS::CMsg& msg) { hits.push_back(*static_cast<SQelEventSobHit*>(msg.pData)); };
    }
};

// The hurt hook the script would be given, recording its calls.
struct HurtHook {
    struct Call {
        unsigned int attacker, defender;
        std::uint64_t word;
    };
    // Static because the hook is a plain function pointer: the lambda may not capture anything and
    // can reach only static storage. Two HurtHooks alive at once would share this list.
    static inline std::vector<Call> calls;
    // Initialised before the constructor's body runs, so it holds the hooks that were in place
    // before this one.
    SQelActionScriptHooks saved = API_GetActionScriptHooks();
    HurtHook()
    {
        // The list outlives each HurtHook, so calls from an earlier one have to go before counting
        // starts.
        calls.clear();
        // Starts from the saved set and changes one entry, which leaves the other hooks working as
        // before.
        SQelActionScriptHooks hooks = saved;
        hooks.pfnHurt = [](unsigned int attacker, unsigned int defender, const SHitStuff* hit) {
            calls.push_back({attacker, defender, hit->uiHitWord});
        };
        API_LinkActionScriptHooks(hooks);
    }
    // Restoring in the destructor also covers a test that a failed ASSERT leaves early.
    ~HurtHook() { API_LinkActionScriptHooks(saved); }
};

class ReactionsTest : public CharStatesTest
{
protected:
    // Makes an actor in server state 2 and gives it three updates of 0.1 s to come to rest in
    // Idle. It checks with EXPECT, since ASSERT cannot be used in a function that returns a value.
    CQelSobActor* Standing(RwV3d at = {0.0f, 2.0f, 0.0f})
    {
        CQelSobActor* actor = Make(2, at);
        Run(actor, 3, 0.1f);
        EXPECT_EQ(StateId(actor), CHARACT_STATE_IDLE);
        return actor;
    }
    static SHitStuff PlainHit(CQelSobActor* attacker, CQelSobActor* defender)
    {
        SHitStuff hit;
        // Sets the guard byte to 255 and leaves result, behaviour, critical and power at zero.
        // Tests add what they need with |=, which gives the intended value because those bits
        // start empty.
        hit.uiHitWord = std::uint64_t{255} << 21;
        hit.hAttackerSerialId = attacker->GetSerialID();
        hit.hTargetSerialId = defender->GetSerialID();
        return hit;
    }
};

// The server's special attack notice, as its handler raises it: a blow that
// landed reaches its target as a hit with the mapped result; one that did not
// is raised for no object.
TEST_F(ReactionsTest, ASpecialAttackShowsItsTargetAHitOfTheMappedResult)
{
    struct Case {
        std::uint8_t server;
        std::uint8_t hitFlag;
        std::uint64_t result; // bits 0-3 and the critical bit
        std::uint64_t guard;
    };
    // The server's numbers are not the client's: 1 becomes result 0 with the critical bit, 3
    // becomes 9, 6 becomes 3 and 7 becomes 4. Server result 4 is the one row with a guard, result
    // 1 and guard byte 0. The last row repeats the first with the hit flag off.
    const Case cases[] = {
        {0, 1, 0, 255}, {1, 1, kCritical, 255}, {2, 1, 2, 255}, {3, 1, 9, 255}, {4, 1, 1, 0},
        {6, 1, 3, 255}, {7, 1, 4, 255},         {8, 1, 8, 255}, {5, 1, 0, 255}, {0, 0, 0, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "server result " << int(c.server) << ", hit flag " << int(c.hitFlag));
        CQelSobActor* attacker = Standing();
        CQelSobActor* target = Standing({0.0f, 2.0f, 2.0f});
        HitLog log;
        CQelSLEventGenerator::SobSpecialAttack(attacker->GetSerialID(), attacker->GetSerialID(),
                                               target->GetSerialID(), 0, c.hitFlag, 4321, c.server, 60);
        // Holds for the row without a hit as well: the attacker takes its target whether or not
        // the blow lands.
        EXPECT_EQ(attacker->GetBehaviorData()->sCtrlStuff.hTargetSerialId, target->GetSerialID());
        ASSERT_EQ(log.hits.size(), 1u);
        const SQelEventSobHit& raised = log.hits[0];
        // The mask keeps the result and the critical bit. The guard byte is checked by itself on
        // the next line, and the remaining bits are not part of this comparison.
        EXPECT_EQ(raised.sHitStuff.uiHitWord & (0xF | kCritical), c.result);
        EXPECT_EQ(Guard(raised.sHitStuff), c.guard);
        // A miss is still raised, so the log has one entry, but it carries no valid serial. The
        // target therefore stays in Idle and the checks on its stored hit are skipped.
        if (!c.hitFlag) {
            EXPECT_EQ(raised.hDefenderSerialId, INVALID_SERIAL_ID) << "for no object";
            EXPECT_EQ(raised.sHitStuff.hAttackerSerialId, INVALID_SERIAL_ID);
            EXPECT_EQ(StateId(target), CHARACT_STATE_IDLE);
            continue;
        }
        EXPECT_EQ(raised.hDefenderSerialId, target->GetSerialID());
        const SHitStuff& shown = target->GetBehaviorData()->sHitStuff;
        EXPECT_EQ(shown.hAttackerSerialId, attacker->GetSerialID());
        EXPECT_EQ(shown.hTargetSerialId, target->GetSerialID());
        const int damage = shown.sDamage.iDamage;
        EXPECT_EQ(damage, 60);
        EXPECT_EQ(shown.uiSkillTblId, 4321u);
        EXPECT_EQ(StateId(target), CHARACT_STATE_HURT);
    }
}

// A hit lets go of the target mark when the hit actor carries it, and calls
// the hurt hook with its attacker and defender, in a knock-down too.
TEST_F(ReactionsTest, AHitReleasesTheMarkOnItsDefenderAndCallsTheHurtHook)
{
    CQelSobActor* attacker = Standing();
    struct Case {
        const char* marked;
        bool onDefender;
        bool releases;
    };
    // The middle row marks the attacker, a real actor that is not the one being hit, so a release
    // would show that the mark was dropped without comparing serials.
    const Case cases[] = {{"the defender", true, true}, {"another actor", false, false}, {"none", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marked);
        CQelSobActor* defender = Standing({0.0f, 2.0f, 2.0f});
        const std::string which = c.marked;
        // The mark is a global, set anew for each row and before the recorder exists, so what the
        // recorder sees comes from the hit alone.
        Logic_SetTargetMarkingID(which == "none"       ? INVALID_SERIAL_ID
                                 : c.onDefender        ? defender->GetSerialID()
                                                       : attacker->GetSerialID());
        sltest::Recorder released({&g_EventSobTargetMarkRelease});
        std::vector<std::uint32_t> serials;
        released.onMessage = [&](RWS::CMsg& msg) {
            serials.push_back(static_cast<SQelEventSobMarkRelease*>(msg.pData)->hSerialId);
        };
        // Made inside the loop: its constructor empties the call list, which is why exactly one
        // call is expected in each row.
        HurtHook hook;
        const SHitStuff hit = PlainHit(attacker, defender);
        CQelSLEventGenerator::SobHit(defender->GetSerialID(), &hit);
        EXPECT_EQ(StateId(defender), CHARACT_STATE_HURT);
        if (c.releases)
            EXPECT_EQ(serials, std::vector<std::uint32_t>{defender->GetSerialID()});
        else
            EXPECT_TRUE(serials.empty());
        ASSERT_EQ(hook.calls.size(), 1u);
        EXPECT_EQ(hook.calls[0].attacker, attacker->GetSerialID());
        EXPECT_EQ(hook.calls[0].defender, defender->GetSerialID());
    }
    // Clears the global mark so that it does not carry over into the rest of this test or into the
    // next one.
    Logic_SetTargetMarkingID(INVALID_SERIAL_ID);

    // Lying on the ground, a further hit still reaches the hook.
    CQelSobActor* lying = Standing({0.0f, 2.0f, 4.0f});
    // One hook serves both remaining parts, so its count runs on: 1 after the knock-down, 2 after
    // the hit on the ground and 3 after the blow on the sandbag.
    HurtHook hook;
    SHitStuff knockDown = PlainHit(attacker, lying);
    // Behaviour 2 in the bits from 6 up adds 128 to the word and asks for the knock-down. The push
    // direction is given as well, to say which way the actor is thrown.
    knockDown.uiHitWord |= std::uint64_t{2} << 6;
    knockDown.vPushDir = {0.0f, 0.0f, 1.0f};
    CQelSLEventGenerator::SobHit(lying->GetSerialID(), &knockDown);
    ASSERT_EQ(StateId(lying), CHARACT_STATE_KNOCKDOWN);
    // One update lets the knock-down get under way, so the next hit finds the actor lying rather
    // than just struck.
    Run(lying, 1, 0.05f);
    const SHitStuff plain = PlainHit(attacker, lying);
    CQelSLEventGenerator::SobHit(lying->GetSerialID(), &plain);
    EXPECT_EQ(StateId(lying), CHARACT_STATE_KNOCKDOWN) << "a plain hit only makes it flinch";
    ASSERT_EQ(hook.calls.size(), 2u);
    EXPECT_EQ(hook.calls[1].defender, lying->GetSerialID());

    // The target of a combo takes its blows as a sandbag, and each reaches the hook.
    CQelSobActor* sandbag = Standing({0.0f, 2.0f, 6.0f});
    // State 37 is asked for directly; no combo has to be played to make the actor a sandbag.
    CQelSLEventGenerator::SobStateTransition(sandbag->GetSerialID(), 37);
    ASSERT_EQ(StateId(sandbag), 37u);
    const SHitStuff blow = PlainHit(attacker, sandbag);
    CQelSLEventGenerator::SobHit(sandbag->GetSerialID(), &blow);
    ASSERT_EQ(hook.calls.size(), 3u);
    EXPECT_EQ(hook.calls[2].defender, sandbag->GetSerialID());
}

// The hit sound of a visible defender: a power hit is heard from 10 to 50,
// an ordinary one from 2 to 35; the hit's echo switch adds the echo effect.
TEST_F(ReactionsTest, AHitSoundsNearOrFarByItsPowerAndEchoesWhenTheHitAsks)
{
    TempFolder folder{"vyr_hitsound_"};
    const std::filesystem::path root = folder.Path() / "sound";
    std::filesystem::create_directories(root);
    vyrtools::WaveSpec spec;
    // 8000 frames at 8000 a second make one second of sound. That is long enough for the sound to
    // be in the playing set when the test looks for it right after the hit.
    spec.sampleRate = 8000;
    spec.frames = 8000;
    // One file for the power hit and two for the ordinary one. Either ordinary sound may be
    // picked, so the check further down accepts both names.
    for (const char* name :
         {"GENERAL_HIT_PHYSICAL_HEAVY.wav", "GENERAL_HIT_PHYSICAL_1.wav", "GENERAL_HIT_PHYSICAL_2.wav"})
        ASSERT_TRUE(vyrtools::WriteWave((root / name).string(), spec));
    ASSERT_TRUE(CQelSoundManager::GetInstance()->Init((root.string() + "/").c_str()));
    CQelSoundManager* sounds = CQelSoundManager::GetInstance();

    struct Case {
        bool power;
        bool echo;
        float minDistance, maxDistance;
    };
    const Case cases[] = {{true, false, 10.0f, 50.0f}, {false, false, 2.0f, 35.0f},
                          {true, true, 10.0f, 50.0f},  {false, true, 2.0f, 35.0f}};
    CQelSobActor* attacker = Standing();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.power ? "power" : "ordinary") << (c.echo ? ", echo" : ""));
        CQelSobActor* defender = Standing({0.0f, 2.0f, 2.0f});
        defender->EnableVisible(1);
        // A copy of the handles already playing. Sounds last a second and may still be running
        // from the row before, so the new one is found as the handle that was not in this set.
        std::set<unsigned int> before = CQelSoundGlobal::m_setPlayingSoundHandle;
        SHitStuff hit = PlainHit(attacker, defender);
        if (c.power)
            hit.uiHitWord |= kPowerHit;
        // The echo is asked for by a field beside the hit word, so it combines freely with the
        // power bit; the four rows cover the four pairs.
        hit.bHitSoundEcho = c.echo ? 1 : 0;
        CQelSLEventGenerator::SobHit(defender->GetSerialID(), &hit);
        std::vector<CQelSound*> played;
        for (unsigned int handle : CQelSoundGlobal::m_setPlayingSoundHandle)
            if (!before.count(handle))
                played.push_back(sounds->GetSound(handle));
        // Exactly one new sound: a hit that played two, or none, would fail here before the name
        // is looked at.
        ASSERT_EQ(played.size(), 1u);
        ASSERT_NE(played[0], nullptr);
        const CQelSound& sound = *played[0];
        if (c.power)
            EXPECT_EQ(sound.m_strFileName, "GENERAL_HIT_PHYSICAL_HEAVY.wav");
        else
            EXPECT_TRUE(sound.m_strFileName == "GENERAL_HIT_PHYSICAL_1.wav" ||
                        sound.m_strFileName == "GENERAL_HIT_PHYSICAL_2.wav")
                << sound.m_strFileName;
        EXPECT_EQ(sound.m_iChannelGroup, CHANNEL_GROUP_EFFECT_SOUND);
        EXPECT_FLOAT_EQ(sound.m_fRequestedMinDistance, c.minDistance);
        EXPECT_FLOAT_EQ(sound.m_fRequestedMaxDistance, c.maxDistance);
        // Effect 6 is the echo on the sound's DSP. The comparison works both ways, so a hit that
        // did not ask for it must not have it.
        EXPECT_EQ(sound.m_pDSP->HasDSP(6), c.echo);
    }
    // The sound manager is a singleton and goes on after the test, so it is released while the
    // temporary folder it was pointed at still exists.
    sounds->Release();
}

// A push the server names: the actor flinches and is shoved one unit towards
// the point over 0.3 s, then the state ends with its behaviours.
TEST_F(ReactionsTest, APushNoticeShovesTheActorTowardsThePointTheServerGave)
{
    CQelSobActor* actor = Standing({1.0f, 2.0f, 1.0f});
    // The point lies 3 along x and 4 along z from the actor, at a distance of 5. The shove has a
    // fixed length of one unit, so the distance affects the direction and nothing else.
    SQelEventSobPushingNfy push{actor->GetSerialID(), 0, 20, {4.0f, 2.0f, 5.0f}};
    ASSERT_EQ(Send(actor, g_EventSobPushingNfy, &push), FSM_RESULT_TRANSITION);
    // An update of no length carries out the transition without using up any of the push's time;
    // the 0.1 s below is then counted from zero.
    Run(actor, 1, 0.0f);
    ASSERT_EQ(StateId(actor), CHARACT_STATE_PUSHING);
    const RwV3d dir = actor->GetBehaviorData()->sHitStuff.vPushDir;
    EXPECT_NEAR(dir.x, 0.6f, 1e-5f) << "3 east and 4 north, normalised";
    EXPECT_NEAR(dir.z, 0.8f, 1e-5f);
    Run(actor, 1, 0.1f);
    // After a third of the time the actor has covered five sixths of the way: x is 1 + 0.6 * 5/6 =
    // 1.5. A steady shove would have reached 1.2, so the movement is fast at first and slows down.
    EXPECT_NEAR(actor->GetPosition().x, 1.0f + 0.6f * 5.0f / 6.0f, 1e-3f);
    EXPECT_NEAR(actor->GetPosition().z, 1.0f + 0.8f * 5.0f / 6.0f, 1e-3f);
    // At most 20 steps, or 2 s, so a push that fails to end makes the test fail instead of hanging
    // it.
    for (int i = 0; i < 20 && StateId(actor) == CHARACT_STATE_PUSHING; ++i)
        Run(actor, 1, 0.1f);
    EXPECT_NE(StateId(actor), CHARACT_STATE_PUSHING) << "over with its behaviours";
    // One unit along (0.6, 0.8) from (1, 1) ends at (1.6, 1.8), however many updates it took.
    EXPECT_NEAR(actor->GetPosition().x, 1.6f, 1e-3f);
    EXPECT_NEAR(actor->GetPosition().z, 1.8f, 1e-3f);
}

// The avatar, with the keys and the mouse as the client gives them.
class AvatarReactionsTest : public CharStatesTest
{
protected:
    // Builds the client's surroundings before the avatar: the event queue, the global record and
    // the packet generator. The avatar's serial and run speed are filled in before
    // SobAvatarCreate. It ends with an avatar in Idle and no recorded packets.
    void SetUp() override
    {
        CharStatesTest::SetUp();
        CQelEventQueue::Create();
        global.emplace();
        g_pSLPacketGenerator = &generator;
        global->GetAvatarInfo()->uiSerialID = kAvatar;
        global->GetAvatarInfo()->sCharPf.fRunSpeed = 7.0f;
        avatar = static_cast<CQelSobActor*>(CQelSLEventGenerator::SobAvatarCreate(1, kAvatar, nullptr, 0));
        ASSERT_NE(avatar, nullptr);
        avatar->SetPosition(&start);
        const RwV3d north{0.0f, 0.0f, 1.0f};
        avatar->SetDirection(&north);
        SQelEventSobStateTransition toIdle{kAvatar, CHARACT_STATE_IDLE};
        Send(avatar, g_EventSobStateTransition, &toIdle);
        // The update of no length completes the change to Idle without moving the avatar or any
        // clock.
        avatar->GetFSMLayer()->Update(0.0f);
        ASSERT_EQ(StateId(avatar), CHARACT_STATE_IDLE);
        // Creating the avatar and sending it to Idle may have sent packets; they are dropped so
        // that tests see just their own.
        sender.packets.clear();
    }
    // Takes things down against the order of SetUp: the avatar goes first, while the global
    // record, the generator and the queue it may use still exist.
    void TearDown() override
    {
        avatar->Destroy();
        g_pSLPacketGenerator = nullptr;
        global.reset();
        CQelEventQueue::Destroy();
        CharStatesTest::TearDown();
    }
    // A frame of the avatar, then of the message queue that delivers what the states let wait.
    void Frames(int n, float dt = 0.05f)
    {
        for (int i = 0; i < n; ++i) {
            avatar->GetFSMLayer()->Update(dt);
            CQelEventQueue::GetInstance()->Process(dt);
        }
    }
    int Packets(std::uint16_t opcode) const
    {
        int n = 0;
        // The opcode is read from the first two bytes, low byte first: 0x34 then 0x12 is 0x1234. A
        // packet must have at least two bytes to be looked at this way.
        for (const auto& packet : sender.packets)
            n += (packet[0] | packet[1] << 8) == opcode ? 1 : 0;
        return n;
    }

    static constexpr std::uint32_t kAvatar = 95;
    // Optional, so that SetUp and TearDown decide when the global object lives: after the base
    // fixture is ready and gone before it is torn down.
    std::optional<CQelSLGlobal> global;
    sltest::RecordingSender sender;
    // Takes the address of sender, which is declared above it and is therefore constructed first
    // and destroyed last. Keep the two in this order.
    CQelSLPacketGenerator generator{&sender};
    CQelSobActor* avatar = nullptr;
    const RwV3d start{3.0f, 2.0f, 4.0f};
};

// A hit that makes the avatar flinch ends its talk with an NPC, only while that talk's play concept is on.
TEST_F(AvatarReactionsTest, AFlinchEndsTheAvatarsTalkWithAnNpcOnlyWhileOneIsOn)
{
    CQelSobActor* attacker = Make(2, {start.x, start.y, start.z + 1.5f});
    int exits = 0;
    sltest::Recorder recorder({&g_EventNPCCommuExit});
    recorder.onMessage = [&](RWS::CMsg&) { ++exits; };
    // Static because the rule is passed as a plain function and its lambda cannot capture a local.
    static bool talking = false;
    // Answers yes to one concept, 0x20001, and just while talking is set, so an exit raised on the
    // strength of another concept would not pass unnoticed.
    Logic_LinkPlayConceptRule([](unsigned int playConcept) { return talking && playConcept == 0x20001u; });
    // The pass without a talk comes first. The count of exits runs on through both passes, so it
    // must still be 0 after the first and 1 after the second.
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        talking = on;
        SQelEventSobHit hit{};
        hit.hDefenderSerialId = kAvatar;
        hit.sHitStuff.hAttackerSerialId = attacker->GetSerialID();
        hit.sHitStuff.hTargetSerialId = kAvatar;
        hit.sHitStuff.uiHitWord = 255ull << 21; // no guard
        Send(avatar, g_EventSobHit, &hit);
        Frames(1);
        ASSERT_EQ(StateId(avatar), CHARACT_STATE_HURT);
        EXPECT_EQ(exits, on ? 1 : 0);
        // Back to Idle, so the second pass starts from the same state and its Hurt is a new one.
        SQelEventSobStateTransition toIdle{kAvatar, CHARACT_STATE_IDLE};
        Send(avatar, g_EventSobStateTransition, &toIdle);
        Frames(1);
    }
    // The rule is global; passing null unlinks it before other tests ask about play concepts.
    Logic_LinkPlayConceptRule(nullptr);
    attacker->Destroy();
}

// The auto-follow key follows the chosen player in Follow; the same player
// again goes on as it is, another one starts a new follow towards it, and
// choosing a target stops it.
TEST_F(AvatarReactionsTest, AutoFollowFollowsItsTargetAndOnlyAnotherTargetRestartsIt)
{
    // The players stand 36 and 37 units away. Four frames of 0.05 s at a run speed of 7 cover 1.4
    // units at most, so the avatar is still on its way when each step is checked.
    auto* first = static_cast<CQelSobActor*>(
        CQelSLEventGenerator::SobPlayerCreate(2, 501, {3.0f, 2.0f, 40.0f}, {0, 0, 1}, nullptr, nullptr, 0));
    auto* second = static_cast<CQelSobActor*>(
        CQelSLEventGenerator::SobPlayerCreate(2, 502, {40.0f, 2.0f, 4.0f}, {0, 0, 1}, nullptr, nullptr, 0));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    struct Step {
        CQelSobActor* target;
        bool restarts;
    };
    // The order matters: the second step has to name the player already being followed, and the
    // third a different one.
    const Step steps[] = {{first, true}, {first, false}, {second, true}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.target->GetSerialID());
        sltest::Recorder changes({&g_EventSobStateTransition});
        // Emptied before each key press, so whether packets are there afterwards tells about this
        // press alone.
        sender.packets.clear();
        const RwV3d before = avatar->GetPosition();
        CQelSLEventGenerator::ActionMapAutoFollow(step.target->GetSerialID());
        EXPECT_EQ(StateId(avatar), CHARACT_STATE_FOLLOW);
        const CQelBeCharData* data = avatar->GetBehaviorData();
        EXPECT_EQ(data->sCtrlStuff.hTargetSerialId, step.target->GetSerialID());
        EXPECT_EQ(data->sMoveStuff.hFollowSerialId, step.target->GetSerialID());
        EXPECT_EQ(data->sMoveStuff.byType, QEL_MOVE_TYPE_FOLLOW);
        EXPECT_EQ(sender.packets.empty(), !step.restarts) << "a new follow is told to the server";
        Frames(4);
        const RwV3d at = step.target->GetPosition(), now = avatar->GetPosition();
        // Compares the distance on the ground, in x and z, before and after the frames. It is
        // enough that it shrinks, as the exact path is not the point here.
        EXPECT_LT(std::hypot(at.x - now.x, at.z - now.z), std::hypot(at.x - before.x, at.z - before.z))
            << "walking up to it";
    }
    // Choosing a target ends the auto-follow.
    CQelSLEventGenerator::SobTargetSelect(first->GetSerialID(), 1);
    Frames(1);
    EXPECT_EQ(StateId(avatar), CHARACT_STATE_IDLE);
    first->Destroy();
    second->Destroy();
}

// A jump in the middle of a run to a clicked point: once the avatar lands,
// the run goes on to the same point.
TEST_F(AvatarReactionsTest, ARunToAClickedPointGoesOnAfterAJump)
{
    const RwV3d dest{3.0f, 2.0f, 40.0f};
    CQelSLEventGenerator::TerrainClick(dest, 0);
    ASSERT_EQ(StateId(avatar), CHARACT_STATE_MOVE);
    // Four frames put the avatar well into its run but, at 1.4 units at most out of 36, nowhere
    // near the clicked point.
    Frames(4);
    CQelSLEventGenerator::ActionMapJump(0);
    ASSERT_EQ(StateId(avatar), CHARACT_STATE_JUMP);
    constexpr float dt = 1.0f / 60.0f;
    SQelEventAnimEnd takeOffEnd{kAvatar, 11, 0};
    // No more than 600 frames, 10 s at 60 a second, so a jump that does not end fails at the
    // ASSERT after the loop.
    for (int frame = 0; frame < 600 && StateId(avatar) == CHARACT_STATE_JUMP; ++frame) {
        Frames(1, dt);
        // The test sends the end of the take-off animation itself, a few frames in, because the
        // jump waits for that message before it goes on.
        if (frame == 5)
            Send(avatar, g_EventAnimEnd, &takeOffEnd);
        const std::uint32_t phase = avatar->GetBehaviorData()->sJumpStuff.eJumpState;
        // Which landing the jump takes depends on how it went, so the three phases are accepted
        // alike; what counts here is what follows the landing.
        const bool landing = phase == CQelBehaviorCharJump::PHASE_STAND_LANDING ||
                             phase == CQelBehaviorCharJump::PHASE_MOVE_LANDING ||
                             phase == CQelBehaviorCharJump::PHASE_LANDED_AT_TAKE_OFF;
        if (landing && avatar->GetPosition().y <= start.y) { // the landing animation ends on the ground
            SQelEventAnimEnd landed{kAvatar, 0, 0};
            Send(avatar, g_EventAnimEnd, &landed);
        }
    }
    ASSERT_NE(StateId(avatar), CHARACT_STATE_JUMP) << "landed";
    EXPECT_EQ(StateId(avatar), CHARACT_STATE_MOVE) << "running again";
    const SMoveStuff& move = avatar->GetBehaviorData()->sMoveStuff;
    EXPECT_EQ(move.byType, QEL_MOVE_TYPE_DESTINATION);
    // The clicked point has to survive the jump in the move data. Its z of 40 shows that the run
    // was not given a new goal where the avatar landed.
    EXPECT_FLOAT_EQ(move.vDest.z, dest.z);
    const float landedAt = avatar->GetPosition().z;
    // Ten frames are 0.5 s, up to 3.5 units at a speed of 7. Asking for more than 1 leaves room
    // for the run to start while ruling out an avatar that stands still.
    Frames(10);
    EXPECT_GT(avatar->GetPosition().z, landedAt + 1.0f) << "towards the point";
}

// A jump made while running lands on the move: the landing's smoke comes as
// soon as the landing starts, before the feet are on the ground; a jump made
// standing still raises it only on the ground.
TEST_F(AvatarReactionsTest, ARunningJumpRaisesItsLandingSmokeAsTheLandingStarts)
{
    struct Case {
        const char* what;
        std::uint8_t key;
        std::int32_t landing;
        int smokeAboveGround;
    };
    // The two jumps end in different phases: with the move key held the landing is
    // PHASE_MOVE_LANDING and the smoke is there at once, without it PHASE_STAND_LANDING and no
    // smoke yet.
    const Case cases[] = {{"running", 1, CQelBehaviorCharJump::PHASE_MOVE_LANDING, 1},
                          {"standing", 0, CQelBehaviorCharJump::PHASE_STAND_LANDING, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts the avatar back at the start, since the running case leaves it somewhere else.
        avatar->SetPosition(&start);
        if (c.key)
            CQelSLEventGenerator::KeyboardMove(c.key, 0, 0.0f);
        CQelSLEventGenerator::ActionMapJump(0);
        ASSERT_EQ(StateId(avatar), CHARACT_STATE_JUMP);
        constexpr float dt = 1.0f / 60.0f;
        SQelEventAnimEnd takeOffEnd{kAvatar, 11, 0};
        // A baseline, because the scene may still hold smoke from the case before; the checks use
        // the difference.
        const int smokeBefore = scene.Count(PLENTITY_EFFECT, "GME_Smoke_JumpLanding");
        bool checked = false;
        for (int frame = 0; frame < 600 && !checked; ++frame) {
            // Read before the frame is run. When it is true the landing phase had already begun,
            // so the frame that follows is a landing frame and its smoke can be judged right after
            // it.
            const bool landing = avatar->GetBehaviorData()->sJumpStuff.eJumpState == c.landing;
            Frames(1, dt);
            if (frame == 5)
                Send(avatar, g_EventAnimEnd, &takeOffEnd);
            if (landing) {
                ASSERT_GT(avatar->GetPosition().y, start.y) << "the first landing frame is still above the ground";
                EXPECT_EQ(scene.Count(PLENTITY_EFFECT, "GME_Smoke_JumpLanding") - smokeBefore, c.smokeAboveGround);
                checked = true;
            }
        }
        ASSERT_TRUE(checked) << "the landing began";
        // Lets the avatar come down the rest of the way, for a second at most.
        for (int frame = 0; frame < 60 && avatar->GetPosition().y > start.y; ++frame)
            Frames(1, dt);
        // The total is one in both cases: the early smoke of the running jump is not followed by
        // another on the ground, and the standing jump has raised its own by now.
        EXPECT_EQ(scene.Count(PLENTITY_EFFECT, "GME_Smoke_JumpLanding") - smokeBefore, 1) << "one smoke a landing";
        SQelEventAnimEnd landed{kAvatar, 0, 0};
        Send(avatar, g_EventAnimEnd, &landed);
        // Releases the key, or the next case would start out running and take the other landing.
        if (c.key)
            CQelSLEventGenerator::KeyboardMoveStop();
        Frames(2, dt);
    }
}

// A follow that ends at a trigger object that can be worked goes on to work it.
TEST_F(ReactionsTest, AFollowThatReachesAWorkableTriggerObjectWorksIt)
{
    struct Case {
        bool workable;
        std::uint32_t after;
    };
    for (const Case c : {Case{true, CHARACT_STATE_TRIGGEROPERATE}, Case{false, CHARACT_STATE_IDLE}}) {
        SCOPED_TRACE(c.workable ? "workable" : "not workable");
        CQelSobTriggerObject lever;
        lever.SetClassID(23);
        lever.SetSerialID(910);
        const RwV3d there{0.0f, 2.0f, 6.0f};
        lever.SetPosition(&there);
        if (c.workable)
            lever.SetFlags(lever.GetFlags() | 0x20000);
        manager.AddObject(23, &lever);
        CQelSobActor* actor = Standing();
        // The object is 6 units away and the follow stops at 1.5, so the actor has some 4.5 units
        // to run before the choice between working it and Idle is made.
        SQelEventSobFollowMove follow{actor->GetSerialID(), 910, QEL_MOVE_PACE_RUN, actor->GetPosition(), 1.5f, 0, 0};
        ASSERT_EQ(Send(actor, g_EventSobFollowMove, &follow), FSM_RESULT_TRANSITION);
        ASSERT_EQ(StateId(actor), CHARACT_STATE_FOLLOW);
        // Up to 100 updates of 0.05 s, 5 s in all, for the run.
        for (int i = 0; i < 100 && StateId(actor) == CHARACT_STATE_FOLLOW; ++i)
            Run(actor, 1, 0.05f);
        EXPECT_EQ(StateId(actor), c.after);
        if (c.workable) {
            const auto& operate = actor->GetBehaviorData()->sCtrlStuff.uExtra.sTriggerOperate;
            EXPECT_EQ(operate.hTargetSerialId, 910u);
            EXPECT_EQ(operate.wValue, 0);
            EXPECT_EQ(operate.uiDirectTblidx, 0xFFFFFFFFu) << "a lever without a record names no direction";
        }
        // The lever is a local of this pass, so the manager must drop its pointer before the pass
        // ends.
        manager.RemoveObject(23, &lever);
    }
}

// Found swimming in Idle: the swim idle blends in over 0.3 s and its stop
// ripple stays while the avatar idles; leaving Idle ends the ripple and
// blends the next animation in over 0.1 s.
TEST_F(AvatarReactionsTest, ASwimmerIdlesWithItsRippleAndLeavesItBehindOnTheNextState)
{
    auto to = [this](std::uint32_t state) {
        SQelEventSobStateTransition change{kAvatar, state};
        Send(avatar, g_EventSobStateTransition, &change);
        avatar->GetFSMLayer()->Update(0.0f);
        ASSERT_EQ(StateId(avatar), state);
    };
    // SetUp left the avatar in Idle. It has to leave first, so that the later change enters Idle
    // afresh and finds the water then.
    to(CHARACT_STATE_SITDOWN);
    // Water is told only where the world is ready: an empty one of our own, 4 deep.
    TempFolder folder{"vyr_swim_world_", TempFolder::Stay};
    g_sQelWorldParam = vyr::tools::WorldHeaderWriter::Outdoor(16, 16, 4);
    std::snprintf(g_sQelWorldParam.WorldProjectFolderName, 512, "%s", folder.Path().string().c_str());
    CQelPLWorldEntity world;
    ASSERT_TRUE(world.CreateWorld(RwV3d{0, 0, 0}));
    world.Update(0.1f);
    ASSERT_TRUE(world.GetWorldReady());
    scene.AddPLEntity(&world);
    // The surface is at 6 and the avatar stands at 2, which puts it 4 units under and makes it a
    // swimmer.
    scene.water = [](const RwV3d&) { return 6.0f; };
    to(CHARACT_STATE_IDLE);
    auto* proxy = dynamic_cast<CQelSobCharProxy*>(avatar->GetSobProxy());
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->GetBaseAnimationKey(), unsigned{SWIM_IDLE});
    CQelPLCharacter* figure = proxy->GetCharacter();
    ASSERT_NE(figure, nullptr);
    // The blend is read from the figure after the change to Idle, so it is the one used for the
    // swim idle. The same figure is asked again after the next change.
    EXPECT_EQ(figure->GetBlendType(), BLEND_TWEEN);
    EXPECT_FLOAT_EQ(figure->GetBlendTime(), 0.3f);
    auto* ripple = scene.Find<proxytest::SceneEffect>(PLENTITY_EFFECT, "GME_SWIM_STOP");
    ASSERT_NE(ripple, nullptr) << "kept while idling";
    // Four frames, 0.2 s, in which the ripple must not finish: it belongs to the whole stay in
    // Idle, not to the moment of entering.
    Frames(4);
    EXPECT_FALSE(ripple->finished);

    to(CHARACT_STATE_SITDOWN);
    EXPECT_TRUE(ripple->finished) << "a looping ripple would stay for ever";
    EXPECT_FLOAT_EQ(figure->GetBlendTime(), 0.1f);
    scene.DeleteEntity(ripple);
    // The world is a local and the scene holds its address, so it is taken out before it is
    // destroyed. The global world parameters are reset after it for the same reason: later tests
    // must not find this world.
    scene.RemovePLEntity(&world);
    g_sQelWorldParam = sQelWorldParam{};
}

// A dash key in the air cuts the jump short and dashes, by keyboard or by mouse.
TEST_F(AvatarReactionsTest, ADashInTheMiddleOfAJumpDashes)
{
    for (const bool mouse : {false, true}) {
        SCOPED_TRACE(mouse ? "mouse" : "keyboard");
        CQelSLEventGenerator::ActionMapJump(0);
        ASSERT_EQ(StateId(avatar), CHARACT_STATE_JUMP);
        // Two frames bring the avatar off the ground but nowhere near landing, so the dash really
        // interrupts the jump.
        Frames(2);
        if (mouse)
            CQelSLEventGenerator::MouseDashMove({3.0f, 2.0f, 20.0f}, 10.0f);
        else
            CQelSLEventGenerator::KeyboardDashMove(1);
        // Checked without a frame in between: the key itself changes the state, the jump does not
        // have to land first.
        EXPECT_EQ(StateId(avatar), CHARACT_STATE_DASH);
        EXPECT_EQ(avatar->GetBehaviorData()->sMoveStuff.byType, QEL_MOVE_TYPE_DASH);
        // At most 200 frames, or 10 s, for the dash to run out.
        for (int frame = 0; frame < 200 && StateId(avatar) != CHARACT_STATE_IDLE; ++frame)
            Frames(1);
        ASSERT_EQ(StateId(avatar), CHARACT_STATE_IDLE) << "the dash is over";
        // The jump was cut short, so the avatar may have ended above the ground. Setting its
        // height back, while keeping x and z, gives the second pass a proper take-off.
        const RwV3d ground{avatar->GetPosition().x, start.y, avatar->GetPosition().z};
        avatar->SetPosition(&ground);
    }
}

// A knock-down or a sliding hit in the middle of an attack throws the
// attacker down, a slide too; a plain hit leaves the attack alone.
TEST_F(ReactionsTest, AKnockDownOrSlidingHitDuringAnAttackKnocksTheAttackerDown)
{
    struct Case {
        std::uint64_t behavior;
        std::uint32_t after;
    };
    // Behaviours 2 and 3 share one outcome: the slide becomes a knock-down here. Behaviour 0 is
    // the control that must not break off the attack.
    for (const Case c : {Case{2, CHARACT_STATE_KNOCKDOWN}, Case{3, CHARACT_STATE_KNOCKDOWN}, Case{0, CHARACT_STATE_FIGHTING}}) {
        SCOPED_TRACE(::testing::Message() << "hit behaviour " << c.behavior);
        CQelSobActor* attacker = Standing();
        CQelSobActor* target = Standing({0.0f, 2.0f, 1.5f});
        SQelEventSobAttack attack{};
        attack.hAttackerSerialId = attacker->GetSerialID();
        attack.hDefenderSerialId = target->GetSerialID();
        attack.byBlocking = 255;
        ASSERT_EQ(Send(attacker, g_EventSobAttack, &attack), FSM_RESULT_TRANSITION);
        Run(attacker, 1, 0.05f);
        ASSERT_EQ(StateId(attacker), CHARACT_STATE_FIGHTING);
        // The roles are turned round: the one being attacked hits the attacker, whose state is the
        // one under test.
        SHitStuff hit = PlainHit(target, attacker);
        hit.uiHitWord |= c.behavior << 6;
        hit.vPushDir = {1.0f, 0.0f, 0.0f};
        CQelSLEventGenerator::SobHit(attacker->GetSerialID(), &hit);
        // The hit may ask for a change that the next update carries out, so the state is read
        // after it. For the plain hit the same update shows that the attack goes on.
        Run(attacker, 1, 0.05f);
        EXPECT_EQ(StateId(attacker), c.after);
    }
}

// What follows an attack or a skill that named no next state: out of a
// fight, Idle; in one, a chained blow pauses for the next (FightingShrink),
// anything else holds the stance, and after a skill the stance keeps after
// the skill's target.
TEST_F(ReactionsTest, AfterABlowOrASkillTheFightGoesOnByWhetherItIsChainedAndAgainstWhom)
{
    struct Case {
        const char* what;
        bool skill;
        bool fighting;
        bool chained;
        std::uint32_t after;
    };
    // State 19 is the fighting stance and 21 the pause between chained blows. A skill ends in the
    // stance even out of a fight, where a blow goes to Idle; what the fight changes for a skill is
    // whether its target is then followed.
    const Case cases[] = {
        {"a blow out of a fight", false, false, false, CHARACT_STATE_IDLE},
        {"a blow in a fight", false, true, false, 19},
        {"a chained blow in a fight", false, true, true, 21},
        {"a skill out of a fight", true, false, false, 19},
        {"a skill in a fight", true, true, false, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CQelSobActor* attacker = Standing();
        CQelSobActor* target = Standing({0.0f, 2.0f, 6.0f});
        CQelSLEventGenerator::SobFightingMode(attacker->GetSerialID(), c.fighting ? 1 : 0);
        CQelBeCharData* data = attacker->GetBehaviorData();
        if (c.skill) {
            // The skill's target is written into the behaviour data before the change of state, as
            // no skill message is sent that would carry it.
            data->sSkillStuff.hTargetSerialId = target->GetSerialID();
            CQelSLEventGenerator::SobStateTransition(attacker->GetSerialID(), CHARACT_STATE_SKILLACTION);
            Run(attacker, 1, 0.05f);
            ASSERT_EQ(StateId(attacker), CHARACT_STATE_SKILLACTION);
        } else {
            SQelEventSobAttack attack{};
            attack.hAttackerSerialId = attacker->GetSerialID();
            attack.hDefenderSerialId = target->GetSerialID();
            attack.byBlocking = 255;
            attack.bChainAttack = c.chained ? 1 : 0;
            ASSERT_EQ(Send(attacker, g_EventSobAttack, &attack), FSM_RESULT_TRANSITION);
            Run(attacker, 1, 0.05f);
            ASSERT_EQ(StateId(attacker), CHARACT_STATE_FIGHTING);
        }
        // Cleared while the action is still running, so a FOLLOW found afterwards can only have
        // been set when the action ended.
        data->sMoveStuff.byType = QEL_MOVE_TYPE_NONE;
        SQelEventAnimEnd end{attacker->GetSerialID(), 0, 0};
        // An action may have more than one animation, so its end is reported again until the state
        // changes, ten times at most.
        for (int i = 0; i < 10 && (StateId(attacker) == CHARACT_STATE_FIGHTING ||
                                   StateId(attacker) == CHARACT_STATE_SKILLACTION);
             ++i) {
            Send(attacker, g_EventAnimEnd, &end);
            Run(attacker, 1, 0.05f);
        }
        EXPECT_EQ(StateId(attacker), c.after);
        if (c.skill && c.fighting) {
            EXPECT_EQ(data->sMoveStuff.byType, QEL_MOVE_TYPE_FOLLOW) << "after the skill's target";
            EXPECT_EQ(data->sMoveStuff.hFollowSerialId, target->GetSerialID());
            EXPECT_EQ(data->sCtrlStuff.hTargetSerialId, target->GetSerialID());
            // The range of the follow is the attacker's own attack range to that target, so it
            // stops where it can strike.
            EXPECT_FLOAT_EQ(data->sCtrlStuff.fTargetRange, Logic_GetAttackRange(attacker, target->GetSerialID()));
        } else if (c.skill) {
            EXPECT_EQ(data->sMoveStuff.byType, QEL_MOVE_TYPE_NONE) << "out of a fight nothing is followed";
        }
    }
}

// A server state update of a standing monster, as its handler raises it: each
// kind of state is shown by its client state with the detail the record carries.
TEST_F(ReactionsTest, ServerStateUpdatesBecomeTheStatesThatShowThem)
{
    // Writes a value at a byte offset and first grows the record with zeros if it is too short.
    // Memcpy is used because offsets need not be aligned: the direction case puts a four-byte word
    // at offset 1.
    auto bytes = [](std::vector<std::uint8_t>& detail, std::size_t at, const void* value, std::size_t size) {
        if (detail.size() < at + size)
            detail.resize(at + size, 0);
        std::memcpy(detail.data() + at, value, size);
    };
    auto word = [&](std::vector<std::uint8_t>& d, std::size_t at, std::uint32_t v) { bytes(d, at, &v, sizeof v); };
    auto vec = [&](std::vector<std::uint8_t>& d, std::size_t at, RwV3d v) { bytes(d, at, &v, sizeof v); };
    struct Case {
        const char* what;
        std::uint8_t server;
        std::vector<std::uint8_t> detail;
        std::uint32_t state; // 0: the state stays, a message shows it
        // Null where the row makes no claim about a message; the count is then left out.
        RWS::CEventId* raised;
    };
    std::vector<Case> cases;
    {
        // The four words are the skill 1234, the target 4242, the full casting time of 2000 ms and
        // 500 ms still to go. The client is expected to show 2.0 s and, for the time already cast,
        // 2.0 - 0.5 = 1.5 s.
        Case c{"casting a skill", 16, {}, CHARACT_STATE_SKILLCASTING, &g_EventSobSkillCasting};
        word(c.detail, 0, 1234);
        word(c.detail, 4, 4242);
        word(c.detail, 8, 2000);
        word(c.detail, 12, 500);
        cases.push_back(c);
        // Both castings use the same record layout. The first row was copied into the list, so
        // changing c here does not alter it.
        c.what = "casting an item";
        c.server = 19;
        c.state = CHARACT_STATE_ITEMCASTING;
        c.raised = &g_EventSobItemCasting;
        cases.push_back(c);
    }
    {
        Case c{"knocked down", 14, {}, CHARACT_STATE_KNOCKDOWN, nullptr};
        vec(c.detail, 0, {1.0f, 0.0f, 0.0f});
        cases.push_back(c);
    }
    {
        Case c{"keeping an effect", 18, {}, CHARACT_STATE_KEEPINGEFFECT, nullptr};
        word(c.detail, 0, 4321);
        cases.push_back(c);
    }
    {
        // One byte for the kind of direction, 4, followed at once by the table index 77: five
        // bytes with no padding.
        Case c{"a direction", 28, {4}, CHARACT_STATE_DIRECTION, nullptr};
        word(c.detail, 1, 77);
        cases.push_back(c);
    }
    {
        // Words at 0 and 8 leave bytes 4 to 7 unset here; the helper fills them with zeros. Object
        // 910 and direction 55 are read back below.
        Case c{"working a trigger object", 29, {}, CHARACT_STATE_TRIGGEROPERATE, nullptr};
        word(c.detail, 0, 910);
        word(c.detail, 8, 55);
        cases.push_back(c);
    }
    {
        Case c{"on a bus", 30, {}, 49, nullptr};
        word(c.detail, 0, 920);
        cases.push_back(c);
    }
    cases.push_back({"an air jump", 32, {5}, CHARACT_STATE_AIRJUMP, &g_EventSobAirJump});
    // With state 0 the loop stops after counting the message, as the actor is not expected to
    // change its state. The combo row below works the same way.
    cases.push_back({"an air acceleration", 33, {5, 1}, 0, &g_EventSobAirAccel});
    cases.push_back({"a combo", 23, {}, 0, &g_EventSobQZBSkillAction});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CQelSobActor* actor = Standing();
        sltest::Recorder messages({&g_EventSobSkillCasting, &g_EventSobItemCasting, &g_EventSobAirJump,
                                   &g_EventSobAirAccel, &g_EventSobQZBSkillAction});
        sCHARSTATE record{};
        record.sCharStateBase.byStateID = c.server;
        // The record repeats the actor's own position, so the update changes the state without
        // also having to move the actor.
        const RwV3d at = actor->GetPosition();
        record.sCharStateBase.vCurLoc[0] = at.x;
        record.sCharStateBase.vCurLoc[1] = at.y;
        record.sCharStateBase.vCurLoc[2] = at.z;
        record.sCharStateBase.vCurDir[2] = 1.0f;
        // An empty vector may give a null pointer, which memcpy must not get even for zero bytes.
        if (!c.detail.empty())
            std::memcpy(record.abyCharStateDetail, c.detail.data(), c.detail.size());
        CQelSLEventGenerator::SobServerUpdateState(actor->GetSerialID(), &record);
        if (c.raised) {
            EXPECT_EQ(messages.Count(*c.raised), 1);
        }
        if (c.state == 0)
            continue;
        // A transition shows at once; an order that a state's procedure turns into one, at the next frame.
        if (StateId(actor) != c.state)
            Run(actor, 1, 0.0f);
        EXPECT_EQ(StateId(actor), c.state);
        const CQelBeCharData* data = actor->GetBehaviorData();
        // Checks that the details landed in the part of the behaviour data that belongs to the
        // state. Server states 16 and 19 share their checks as they share their record.
        switch (c.server) {
        case 16:
        case 19:
            EXPECT_EQ(data->sSkillStuff.uiSkillTblId, 1234u);
            EXPECT_EQ(data->sSkillStuff.hTargetSerialId, 4242u);
            EXPECT_FLOAT_EQ(data->sSkillStuff.fMaxCastingTime, 2.0f);
            EXPECT_FLOAT_EQ(data->sSkillStuff.fCurrCastingTime, 1.5f);
            break;
        case 14: EXPECT_FLOAT_EQ(data->sHitStuff.vPushDir.x, 1.0f); break;
        case 18: EXPECT_EQ(data->sSkillStuff.uiSkillTblId, 4321u); break;
        case 28:
            EXPECT_EQ(data->sCtrlStuff.uExtra.sDirectPlay.byDirectType, 4);
            EXPECT_EQ(data->sCtrlStuff.uExtra.sDirectPlay.uiTblidx, 77u);
            break;
        case 29:
            EXPECT_EQ(data->sCtrlStuff.uExtra.sTriggerOperate.hTargetSerialId, 910u);
            EXPECT_EQ(data->sCtrlStuff.uExtra.sTriggerOperate.uiDirectTblidx, 55u);
            break;
        case 30: EXPECT_EQ(data->sCtrlStuff.uExtra.sRide.hTargetSerialId, 920u); break;
        default: break;
        }
    }
}

// A monster that appears turning on the spot faces the direction its record gives.
TEST_F(ReactionsTest, AMonsterThatAppearsTurningFacesTheRecordsDirection)
{
    std::vector<std::uint8_t> detail(16, 0);
    const RwV3d east{1.0f, 0.0f, 0.0f};
    // The direction sits at offset 4 and takes 12 bytes, which fills the 16 of the record exactly.
    std::memcpy(detail.data() + 4, &east, sizeof east);
    // The first argument is the server state the monster appears in, here 31, turning on the spot;
    // the detail goes with its creation, not with a later update.
    CQelSobActor* actor = Make(31, {0.0f, 2.0f, 0.0f}, detail);
    Run(actor, 1, 0.05f);
    EXPECT_NEAR(actor->GetDirection().x, 1.0f, 1e-4f);
}

// A faint the server reports while a combo's target takes its blows shows
// once the server has let it stand: it faints then, rather than fading out
// on its feet; without a faint it stands.
TEST_F(ReactionsTest, AFaintDuringACombosBlowsFollowsTheSandbagState)
{
    for (const bool faint : {true, false}) {
        SCOPED_TRACE(faint ? "fainted" : "standing");
        CQelSobActor* sandbag = Standing();
        CQelSLEventGenerator::SobStateTransition(sandbag->GetSerialID(), 37);
        ASSERT_EQ(StateId(sandbag), 37u);
        if (faint) {
            SQelEventSobFainting fainting{sandbag->GetSerialID()};
            // The sandbag state answers BLOCK: the faint does not show now, but it must be
            // remembered for when the state ends.
            EXPECT_EQ(Send(sandbag, g_EventSobFainting, &fainting), FSM_RESULT_BLOCK);
        }
        Run(sandbag, 2, 0.05f);
        EXPECT_EQ(StateId(sandbag), 37u) << "until the server lets it stand";
        // The actor is told to stand where it already is, on the ground, so it has no height to
        // come down from and one update is enough.
        SQelEventSobStanding standing{sandbag->GetSerialID(), sandbag->GetPosition(), {0, 0, 1}};
        Send(sandbag, g_EventSobStanding, &standing);
        Run(sandbag, 1, 0.05f);
        EXPECT_EQ(StateId(sandbag), faint ? CHARACT_STATE_FAINTING : CHARACT_STATE_IDLE);
    }
}

// A combo's target tossed over water comes down on the water's surface,
// whether a blow drops it or it homes down when the server lets it stand.
TEST_F(ReactionsTest, AComboTargetTossedOverWaterComesDownOnTheSurface)
{
    // Gives the figure the two homing animations, so the standing case comes down with them. The
    // test after this one leaves them out.
    for (unsigned int id : {517u, 518u}) {
        auto* anim = new STypeAnimData;
        anim->strAnimName = "figure_" + std::to_string(id) + ".anm";
        scene.character.m_TypeAnimTable.Add(id, anim);
    }
    struct Case {
        const char* way;
        bool standing; // else a blow drops it
    };
    const Case cases[] = {{"dropped by a blow", false}, {"homing down", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        // No water during the toss, so the actor starts from the ground at 2 in the second case
        // too, where the surface of the first would still be set.
        scene.water = nullptr;
        CQelSobActor* attacker = Standing();
        CQelSobActor* sandbag = Standing({0.0f, 2.0f, 6.0f});
        CQelSLEventGenerator::SobStateTransition(sandbag->GetSerialID(), CHARACT_STATE_QZBSANDBAG);
        ASSERT_EQ(StateId(sandbag), unsigned{CHARACT_STATE_QZBSANDBAG});
        SHitStuff up = PlainHit(attacker, sandbag);
        // Behaviour 4 throws the sandbag up and behaviour 5, further down, drops it again. Shifted
        // into place they add 256 and 320 to the word.
        up.uiHitWord |= std::uint64_t{4} << 6;
        CQelSLEventGenerator::SobHit(sandbag->GetSerialID(), &up);
        // One second of updates for the toss: from 2 up by 12 to 14.
        Run(sandbag, 20, 0.05f);
        ASSERT_NEAR(sandbag->GetPosition().y, 14.0f, 1e-3f) << "tossed 12 up";

        // Water appears while the actor hangs in the air. Its surface at 3.5 is above the ground
        // at 2, so the final height tells which of the two stopped the fall.
        scene.water = [](const RwV3d&) { return 3.5f; };
        if (c.standing) {
            SQelEventSobStanding standing{sandbag->GetSerialID(), sandbag->GetPosition(), {0, 0, 1}};
            Send(sandbag, g_EventSobStanding, &standing);
        } else {
            SHitStuff down = PlainHit(attacker, sandbag);
            down.uiHitWord |= std::uint64_t{5} << 6;
            CQelSLEventGenerator::SobHit(sandbag->GetSerialID(), &down);
        }
        // 18 updates of 0.05 s are 0.9 s, enough for either way down.
        Run(sandbag, 18, 0.05f);
        EXPECT_FLOAT_EQ(sandbag->GetPosition().y, 3.5f) << "on the water, not the ground under it";
    }
    scene.water = nullptr;
}

// A combo's target without the homing animations comes down idling: it
// keeps the idle loop to the ground and is done there.
TEST_F(ReactionsTest, AComboTargetWithoutTheHomingAnimationsComesDownIdling)
{
    CQelSobActor* attacker = Standing();
    CQelSobActor* sandbag = Standing({0.0f, 2.0f, 6.0f});
    CQelSLEventGenerator::SobStateTransition(sandbag->GetSerialID(), CHARACT_STATE_QZBSANDBAG);
    SHitStuff up = PlainHit(attacker, sandbag);
    up.uiHitWord |= std::uint64_t{4} << 6;
    CQelSLEventGenerator::SobHit(sandbag->GetSerialID(), &up);
    Run(sandbag, 20, 0.05f);
    ASSERT_NEAR(sandbag->GetPosition().y, 14.0f, 1e-3f);
    SQelEventSobStanding standing{sandbag->GetSerialID(), sandbag->GetPosition(), {0, 0, 1}};
    Send(sandbag, g_EventSobStanding, &standing);
    CQelSobProxy* proxy = sandbag->GetSobProxy();
    ASSERT_NE(proxy, nullptr);
    // The animation is read before each update, so the idle loop must be there from the first
    // frame of the descent and for as long as the state lasts, a second at most.
    for (int frame = 0; frame < 20 && StateId(sandbag) == unsigned{CHARACT_STATE_QZBSANDBAG}; ++frame) {
        EXPECT_EQ(proxy->GetBaseAnimationKey(), unsigned{NML_IDLE_LOOP}) << "frame " << frame;
        Run(sandbag, 1, 0.05f);
    }
    // There is no water here, so the descent ends on the ground at 2.
    EXPECT_FLOAT_EQ(sandbag->GetPosition().y, 2.0f);
    EXPECT_EQ(StateId(sandbag), unsigned{CHARACT_STATE_IDLE}) << "done on the ground";
}

// The agent's seated mode follows the server: set by a sitting update or
// notice, cleared by any other update and by a stand-up notice.
TEST_F(ReactionsTest, TheSeatedModeLastsWhileTheServerSaysTheActorSits)
{
    CQelSobActor* actor = Standing();
    CQelFSMCharActAgent* agent = actor->GetCharActAgent();
    ASSERT_NE(agent, nullptr);
    auto seated = [agent] { return (agent->GetAgentFlags() & FSMAGENTFLAG_SITTING) != 0; };
    // Sends a server update with the given state at the actor's own position, so the calls below
    // differ in their state number and nothing else.
    auto update = [actor](std::uint8_t state) {
        sCHARSTATE record{};
        record.sCharStateBase.byStateID = state;
        const RwV3d at = actor->GetPosition();
        record.sCharStateBase.vCurLoc[0] = at.x;
        record.sCharStateBase.vCurLoc[1] = at.y;
        record.sCharStateBase.vCurLoc[2] = at.z;
        record.sCharStateBase.vCurDir[2] = 1.0f;
        record.abyCharStateDetail[1] = 1; // a move's direction, forward
        CQelSLEventGenerator::SobServerUpdateState(actor->GetSerialID(), &record);
    };
    // Server state 3 is sitting and 7 is moving. The update to 7 leaves the mode cleared, so the
    // notice after it has to set the mode by itself.
    update(3);
    EXPECT_TRUE(seated()) << "sitting";
    update(7);
    EXPECT_FALSE(seated()) << "moving";
    CQelSLEventGenerator::SobSit(actor->GetSerialID(), 1);
    EXPECT_TRUE(seated());
    CQelSLEventGenerator::SobSit(actor->GetSerialID(), 0);
    EXPECT_FALSE(seated());
}

// A new object waits hidden in Create until Spawn shows it; sent on to any
// other state first, it shows at once. Each state change of the avatar's
// target tells the target panel.
TEST_F(ReactionsTest, LeavingCreateForAnotherStateThanSpawnShowsTheActorAndTheTargetsChangesAreTold)
{
    // Server state 0 leaves the actor waiting in Create, where Standing would have brought it to
    // Idle.
    CQelSobActor* newcomer = Make(0);
    ASSERT_EQ(StateId(newcomer), CHARACT_STATE_CREATE);
    EXPECT_FALSE(newcomer->IsVisible()) << "hidden while the world under it is unknown";
    CQelSLEventGenerator::SobStateTransition(newcomer->GetSerialID(), CHARACT_STATE_IDLE);
    EXPECT_EQ(StateId(newcomer), CHARACT_STATE_IDLE);
    EXPECT_TRUE(newcomer->IsVisible());

    // This fixture has no avatar of its own, so the test makes the global record and names serial
    // 96 in it before creating the avatar under that serial.
    CQelSLGlobal global;
    global.GetAvatarInfo()->uiSerialID = 96;
    auto* avatar = static_cast<CQelSobActor*>(CQelSLEventGenerator::SobAvatarCreate(1, 96, nullptr, 0));
    ASSERT_NE(avatar, nullptr);
    CQelSLEventGenerator::SobStateTransition(96, CHARACT_STATE_IDLE);
    avatar->GetFSMLayer()->Update(0.0f);
    ASSERT_EQ(StateId(avatar), CHARACT_STATE_IDLE);
    CQelSobActor* target = Standing();
    CQelSobActor* other = Standing({0.0f, 2.0f, 5.0f});
    ASSERT_TRUE(Logic_SobTarget(target->GetSerialID(), 1));
    // Listens once the target is chosen, so the choosing itself is not counted. The count runs on
    // through the three changes: 0, 1, then 2.
    sltest::Recorder told({&g_EventAvatarTargetStateChange});
    CQelSLEventGenerator::SobStateTransition(other->GetSerialID(), CHARACT_STATE_SITDOWN);
    EXPECT_EQ(told.Count(g_EventAvatarTargetStateChange), 0) << "not the avatar's target";
    CQelSLEventGenerator::SobStateTransition(target->GetSerialID(), CHARACT_STATE_SITDOWN);
    EXPECT_EQ(told.Count(g_EventAvatarTargetStateChange), 1);
    CQelSLEventGenerator::SobStateTransition(96, CHARACT_STATE_SITDOWN);
    EXPECT_EQ(told.Count(g_EventAvatarTargetStateChange), 2) << "the avatar's own change";
    // Destroyed before the test ends, while the global record, a local of this test, still exists.
    avatar->Destroy();
}

// A server update that the avatar's controller holds back still says
// whether the avatar fights and flies.
TEST_F(AvatarReactionsTest, AHeldBackServerUpdateStillSetsTheFightingAndAirModes)
{
    CQelFSMCharActAgent* agent = avatar->GetCharActAgent();
    ASSERT_NE(agent, nullptr);
    // On comes first, so the second pass has something to clear; starting with off, a flag that
    // was not touched would look right.
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        sCHARSTATE record{};
        record.sCharStateBase.byStateID = 7; // moving: the avatar moves itself
        // The two modes come from separate fields of the record and are read before the
        // controller's refusal can matter. The state check below confirms that the update itself
        // was held back.
        record.sCharStateBase.wMode = on ? 1 : 0;
        record.sCharStateBase.byAirState = on ? 1 : 0;
        record.abyCharStateDetail[1] = 1;
        CQelSLEventGenerator::SobServerUpdateState(kAvatar, &record);
        EXPECT_EQ(StateId(avatar), CHARACT_STATE_IDLE) << "held back";
        EXPECT_EQ(agent->IsFightingMode() != 0, on);
        EXPECT_EQ(agent->IsAirMode() != 0, on);
    }
}

} // namespace
