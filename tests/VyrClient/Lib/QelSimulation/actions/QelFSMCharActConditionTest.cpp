// The agent following the server's conditions: effects above the actor, flickers, fades, mode bits and the
// messages they raise; barrier and reflection on hits; the low-life display.
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMCharActAgent.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMLayer.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLHitStuff.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Delete.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobGroup.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobProjectile.h"
#include "shared/rules/QelCompress.h"
#include "shared/tables/TableContainer.h"
#include "tests/support/TableFiles.h"
#include "tests/support/TempFolder.h"
#include "presentation/character/QelPLCharacter.h"
#include "presentation/effects/entities/QelPLDamageBox.h"
#include "tests/VyrClient/Lib/QelSimulation/CharStatesFixture.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using charstates::CharStatesTest;

// Drives an actor's agent with condition words, hits, pushes and aspect changes, and checks the
// outcome in agent flags, figure colour and alpha, live effects, raised messages and sent packets.
// A condition is one bit of a 64-bit word, and each update carries the whole word, so the agent
// reacts to the difference from the word before. ConditionTest works on monsters;
// AvatarConditionTest adds the global and an avatar, for reactions that concern the avatar.
// Several tests point a process-wide pointer at a local object and put it back before that object
// dies.
constexpr std::uint64_t Bit(int n)
{
    return std::uint64_t{1} << n;
}

// Shared helpers for both fixtures: make a settled monster, reach its agent, replace its condition
// word and read what the figure shows.
class ConditionTest : public CharStatesTest
{
protected:
    CQelSobActor* Monster()
    {
        CQelSobActor* actor = Make(0);
        // 60 frames of 0.05 s give the new actor 3 s to settle, so the tests start from Idle.
        Run(actor, 60, 0.05f);
        scene.LoadAll();
        return actor;
    }
    static CQelFSMCharActAgent* Agent(CQelSobActor* actor)
    {
        // Both casts are unchecked. They hold only for actors whose layer is a CQelFSMLayer
        // driving a CQelFSMCharActAgent.
        return static_cast<CQelFSMCharActAgent*>(static_cast<CQelFSMLayer*>(actor->GetFSMLayer())->GetFSMAgent());
    }
    void Condition(CQelSobActor* actor, std::uint64_t flags)
    {
        // `flags` is the complete new word, not a change to it: a bit left out ends that
        // condition. Going from bits 12 and 13 to bit 13 alone therefore ends bit 12 and leaves 13
        // as it was.
        SQelEventSobServerUpdateCondition update{actor->GetSerialID(), flags};
        Send(actor, g_EventSobServerUpdateCondition, &update);
    }
    // The colour the condition effects give the actor's figure after a short frame.
    static std::string Colour(CQelSobActor* actor)
    {
        // The colour is worked out on this call, so it is made here and a test needs no frame
        // before it reads the figure.
        actor->GetSobProxy()->UpdateSystemEffectColor();
        const auto* figure = static_cast<CQelPLCharacter*>(actor->GetSobProxy()->GetPLMainEntity());
        const RwRGBA c = figure->GetColor();
        return std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue);
    }
    // Yields 1 or 0 however many copies are live, so a sum of two calls tells how many of the two
    // named effects are present.
    int Live(const char* name) const { return scene.Find(PLENTITY_EFFECT, name) ? 1 : 0; }
};

TEST_F(ConditionTest, ConfusionAndTerrorHoldDirectModeUntilBothAreGone)
{
    CQelSobActor* actor = Monster();
    // Listening starts before the conditions come on. The final comparison, with exactly two
    // entries, thus also shows that their start raises neither message.
    sltest::Recorder messages({&g_EventSobCondConfused, &g_EventSobCondTerror});
    std::vector<std::string> ends;
    messages.onMessage = [&](RWS::CMsg& msg) {
        ends.push_back(msg.Id == g_EventSobCondConfused ? "confused off" : "terror off");
    };
    Condition(actor, Bit(12) | Bit(13));
    EXPECT_TRUE(Agent(actor)->GetAgentFlags() & FSMAGENTFLAG_DIRECT_MODE);
    EXPECT_EQ(Live("GME_STS_CONFUSE") + Live("GME_STS_TERROR"), 2);
    // Direct mode is shared by the two conditions, so the end of one must not clear the flag while
    // the other still needs it.
    Condition(actor, Bit(13));
    EXPECT_EQ(Live("GME_STS_CONFUSE"), 0);
    EXPECT_TRUE(Agent(actor)->GetAgentFlags() & FSMAGENTFLAG_DIRECT_MODE) << "terror still holds it";
    Condition(actor, 0);
    EXPECT_FALSE(Agent(actor)->GetAgentFlags() & FSMAGENTFLAG_DIRECT_MODE);
    EXPECT_EQ(ends, (std::vector<std::string>{"confused off", "terror off"}));

    // Calls the analysis directly with a server state instead of a condition word; the condition
    // word was cleared just before, so the flag can come only from this call.
    Agent(actor)->ServerConditionUpdateAnalysis(28, 0);
    EXPECT_TRUE(Agent(actor)->GetAgentFlags() & FSMAGENTFLAG_DIRECT_MODE) << "server state 28 is confusion itself";
}

TEST_F(ConditionTest, TheFirstNewBleedPoisonOrStomachFlickersUntilNoneIsLeft)
{
    CQelSobActor* actor = Monster();
    EXPECT_EQ(Colour(actor), "255,255,255");
    // Bits 8, 9 and 10 are bleeding, poison and stomach ache. When two start in one update the
    // lower bit gives the colour, but both effects appear.
    Condition(actor, Bit(8) | Bit(9));
    EXPECT_EQ(Colour(actor), "255,255,0") << "bleeding wins";
    EXPECT_EQ(Live("GME_STS_BLEED") + Live("GME_STS_POISON"), 2);
    // The colour is not chosen anew when its own condition ends: bleeding's yellow stays as long
    // as another of the three is on. Only a newly set bit or the end of all three changes it.
    Condition(actor, Bit(9));
    EXPECT_EQ(Colour(actor), "255,255,0") << "the flicker stays while poison lasts";
    EXPECT_EQ(Live("GME_STS_BLEED"), 0);
    Condition(actor, Bit(9) | Bit(10));
    EXPECT_EQ(Colour(actor), "0,0,255") << "a new stomach ache replaces it";
    // Bit 3 has an effect of its own but no flicker, so with bits 8 to 10 gone the figure returns
    // to white.
    Condition(actor, Bit(3));
    EXPECT_EQ(Colour(actor), "255,255,255");
    EXPECT_EQ(Live("GME_STS_TAUNT"), 1);
    EXPECT_EQ(Live("GME_STS_POISON") + Live("GME_STS_STOMACH"), 0);
}

TEST_F(ConditionTest, LowLifeFlickersRedAndGivesTheConditionsFlickerBackOnRecovery)
{
    CQelSobActor* actor = Monster();
    // Both start together, so poison, the lower bit, has the flicker before low life takes it
    // over.
    Condition(actor, Bit(10) | Bit(9));
    SQelEventSobUpdateLPStatusNfy low{actor->GetSerialID(), 1};
    Send(actor, g_EventSobUpdateLPStatusNfy, &low);
    EXPECT_EQ(Colour(actor), "255,0,0");
    EXPECT_TRUE(Agent(actor)->GetAgentFlags() & FSMAGENTFLAG_LOW_LIFE);
    // Recovery picks the colour again from the condition word. With bits 9 and 10 set the lowest
    // is 9, hence poison's 102,0,102 and not the stomach ache's 0,0,255.
    low.bEmergency = 0;
    Send(actor, g_EventSobUpdateLPStatusNfy, &low);
    EXPECT_EQ(Colour(actor), "102,0,102") << "the first of bits 8-10 still set: poison";
}

TEST_F(ConditionTest, ModeBitsFollowTheirConditionsAndTransparencyThinsTheOutline)
{
    CQelSobActor* actor = Monster();
    // Five conditions are set in one update, and the loop below looks for five agent flags, so no
    // condition may overwrite the flag of another.
    Condition(actor, Bit(20) | Bit(21) | Bit(4) | Bit(5) | Bit(0));
    const std::uint16_t flags = Agent(actor)->GetAgentFlags();
    for (std::uint16_t bit : {FSMAGENTFLAG_CLICK_DISABLE, FSMAGENTFLAG_CLIENT_UI_DISABLE, FSMAGENTFLAG_ATTACK_DISALLOW,
                              FSMAGENTFLAG_TRANSPARENT, FSMAGENTFLAG_FADE_OUT})
        EXPECT_TRUE(flags & bit) << bit;
    EXPECT_TRUE(actor->IsClickDisable());
    Run(actor, 3, 0.05f);
    // Alpha is read after three frames because the proxy follows the agent's flag in the actor's
    // update, not in the message.
    EXPECT_EQ(actor->GetSobProxy()->GetAlpha(), 0) << "a monster made transparent is not seen";
    Condition(actor, 0);
    // The mask covers six flag bits, and all of them must be clear once the condition word is
    // empty.
    EXPECT_EQ(Agent(actor)->GetAgentFlags() & 0x063C, 0);
    Run(actor, 3, 0.05f);
    EXPECT_EQ(actor->GetSobProxy()->GetAlpha(), 255);
}

TEST_F(ConditionTest, TheEndOfTransparencyGivesTheOutlineItsFormerThickness)
{
    CQelSobActor* actor = Monster();
    // The figure is taken before the condition starts and read again after it ends, so it must
    // stay the same object throughout.
    const auto* figure = static_cast<CQelPLCharacter*>(actor->GetSobProxy()->GetPLMainEntity());
    Condition(actor, Bit(5));
    Run(actor, 3, 0.05f);
    EXPECT_FLOAT_EQ(figure->GetInkThickness(), 0.0f);
    Condition(actor, 0);
    Run(actor, 3, 0.05f);
    // Comparing with the proxy's constant catches a restore that writes the weight of 1 into the
    // thickness.
    EXPECT_FLOAT_EQ(figure->GetInkThickness(), CQelSobProxy::kInkThickness)
        << "the weight goes back to one, not the thickness";
}

TEST_F(ConditionTest, HidingOfAnotherActorOnlyTellsAndReflectionSkipsADodge)
{
    CQelSobActor* actor = Monster();
    sltest::Recorder hiding({&g_EventSobCondHindingKi});
    std::vector<int> shown;
    // The same message reports both the start and the end of hiding; bShow tells them apart, so
    // the expected record is 1 and then 0.
    hiding.onMessage = [&](RWS::CMsg& msg) { shown.push_back(static_cast<SQelEventCondHidingKi*>(msg.pData)->bShow); };
    Condition(actor, Bit(1) | Bit(15));
    // Bit 1 goes and bit 15, the reflection, stays for the hits below.
    Condition(actor, Bit(15));
    EXPECT_EQ(shown, (std::vector<int>{1, 0}));
    EXPECT_FALSE(Agent(actor)->GetAgentFlags() & FSMAGENTFLAG_HIDING) << "the fade is the avatar's only";

    CQelSobActor* attacker = Monster();
    SQelEventSobHit hit{};
    hit.hDefenderSerialId = actor->GetSerialID();
    hit.sHitStuff.hAttackerSerialId = attacker->GetSerialID();
    // The amounts 7 and 40 differ so that the digits of the damage box show which of them was
    // used.
    hit.sHitStuff.uiHitWord = 2;             // dodged
    hit.sHitStuff.sDamage.iSecondAmount = 7; // absorbed
    hit.sHitStuff.sDamage.iThirdAmount = 40; // reflected
    Send(actor, g_EventSobHit, &hit);
    // A dodged hit still plays the reflection effect, but raises no damage box.
    EXPECT_EQ(scene.Count(PLENTITY_EFFECT, "GME_STS_REFLECTION"), 1);
    EXPECT_EQ(scene.Live(PLENTITY_DAMAGE_BOX), 0);
    hit.sHitStuff.uiHitWord = 0;
    Send(actor, g_EventSobHit, &hit);
    // This count includes the effect of the dodged hit, so the second hit takes it from 1 to 2.
    EXPECT_EQ(scene.Count(PLENTITY_EFFECT, "GME_STS_REFLECTION"), 2);
    EXPECT_EQ(scene.Live(PLENTITY_DAMAGE_BOX), 1) << "the reflected damage rises above the attacker";
    const auto* box = scene.Find<CQelPLDamageBox>(PLENTITY_DAMAGE_BOX, "NULL");
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->GetDigitCount(), 2);
    // The box stores its digits from the left: 4 and 0 give 4 * 10 + 0 = 40, where the absorbed
    // amount would show a single 7.
    EXPECT_EQ(box->GetDigit(0) * 10 + box->GetDigit(1), 40) << "the reflected share, not the absorbed one";
}

// Terror sends the actor 30 units straight away from what frightens it, at a run, and the
// move it raises on itself waits until the terror's own handling has returned.
TEST_F(ConditionTest, ATerrifiedActorRunsThirtyUnitsAwayFromWhatFrightensIt)
{
    CQelSobActor* actor = Monster();
    CQelSobActor* fright = Monster();
    // Seen from the actor at (0, 2, 0) the fright is 3 along x and -4 along z, a distance of 5.
    // The direction away is (-0.6, 0.8), and 30 units along it end at x = -18, z = 24. Height
    // stays 2, as the flight is level.
    const RwV3d there{3.0f, 2.0f, -4.0f};
    fright->SetPosition(&there);
    SQelEventCondTerror terror{1, actor->GetSerialID(), fright->GetSerialID()};
    EXPECT_EQ(Send(actor, g_EventSobCondTerror, &terror), FSM_RESULT_PASS);
    EXPECT_EQ(StateId(actor), CHARACT_STATE_IDLE) << "without the terror condition nothing happens";

    // The message alone is not enough: the same event was ignored above because bit 13 was not
    // set.
    Condition(actor, Bit(13));
    EXPECT_EQ(Send(actor, g_EventSobCondTerror, &terror), FSM_RESULT_PASS);
    EXPECT_EQ(StateId(actor), CHARACT_STATE_MOVE);
    const SMoveStuff& move = actor->GetBehaviorData()->sMoveStuff;
    EXPECT_NEAR(move.vDest.x, -0.6f * 30.0f, 1e-3f);
    EXPECT_NEAR(move.vDest.z, 0.8f * 30.0f, 1e-3f);
    EXPECT_NEAR(move.vDest.y, 2.0f, 1e-3f);
    EXPECT_EQ(move.byPace, QEL_MOVE_PACE_RUN);

    // With bAffect at 0 the same event ends the flight. The frame after it lets the change of
    // state take place before the check.
    terror.bAffect = 0;
    Send(actor, g_EventSobCondTerror, &terror);
    Run(actor, 1, 0.05f);
    EXPECT_NE(StateId(actor), CHARACT_STATE_MOVE) << "the end of terror ends the flight";
}

TEST_F(ConditionTest, TheAvatarTellsTheServerWhereTerrorSendsItAndAttacksWhomConfusionNames)
{
    CQelSLGlobal global;
    sltest::RecordingSender sender;
    CQelSLPacketGenerator generator(&sender);
    // The global pointer now refers to a local object, so it must be set back to null before this
    // test returns.
    g_pSLPacketGenerator = &generator;
    global.GetAvatarInfo()->uiSerialID = 90;
    auto standing = std::make_unique<sCHARSTATE>();
    std::memset(standing.get(), 0, sizeof(sCHARSTATE));
    standing->sCharStateBase.byStateID = 2;
    auto* avatar = static_cast<CQelSobActor*>(CQelSLEventGenerator::SobAvatarCreate(1, 90, standing.get(), 0));
    ASSERT_NE(avatar, nullptr);
    Run(avatar, 60, 0.05f);
    ASSERT_EQ(StateId(avatar), CHARACT_STATE_IDLE);
    CQelSobActor* fright = Monster();
    const RwV3d there{0.0f, 2.0f, 5.0f};
    fright->SetPosition(&there);
    Condition(avatar, Bit(13));
    // Drops what the avatar sent while it was created and settled, so the size check counts the
    // terror's packet alone.
    sender.packets.clear();
    CQelSLEventGenerator::SobCondTerror(1, 90, fright->GetSerialID());
    ASSERT_EQ(sender.packets.size(), 1u);
    const std::vector<std::uint8_t>& packet = sender.packets[0];
    _compressedLocation dest{};
    // The destination starts at byte 15 of the packet. memcpy avoids reading the structure from an
    // address that may not suit its alignment.
    std::memcpy(&dest, packet.data() + 15, sizeof dest);
    float x = 0, y = 0, z = 0;
    QelLocationDecompress(&dest, &x, &y, &z);
    // The fright stands at z = 5, so the flight goes 30 units towards negative z. The tolerance is
    // 0.05, wider than the 0.001 used for the uncompressed move, because the position went through
    // compression.
    EXPECT_NEAR(z, -30.0f, 0.05f) << "opcode " << (packet[0] | packet[1] << 8);
    EXPECT_EQ(StateId(avatar), CHARACT_STATE_MOVE);

    sltest::Recorder selected({&g_EventSobAttackSelect});
    std::vector<std::uint32_t> targets;
    // The message's data is the bare serial id of the chosen target, with no structure around it.
    selected.onMessage = [&](RWS::CMsg& msg) { targets.push_back(*static_cast<std::uint32_t*>(msg.pData)); };
    CQelSLEventGenerator::SobCondConfused(1, 90, fright->GetSerialID());
    EXPECT_TRUE(targets.empty()) << "not confused";
    // Confusion needs its own condition bit: the same event chose no target while only bit 13 was
    // set.
    Condition(avatar, Bit(12));
    CQelSLEventGenerator::SobCondConfused(1, 90, fright->GetSerialID());
    EXPECT_EQ(targets, (std::vector<std::uint32_t>{fright->GetSerialID()}));
    g_pSLPacketGenerator = nullptr;
    avatar->Destroy();
}

// A push the server reports shows its damage and sends the actor to Pushing; a dodged one only dodges.
TEST_F(ConditionTest, APushNoticeShowsItsBlowAndPushesUnlessItWasDodged)
{
    CQelSobActor* actor = Monster();
    // The second field is the attack result, where 2 means dodged, and the last is the place the
    // actor would be pushed to.
    SQelEventSobPushingNfy push{actor->GetSerialID(), 2, 0, {0.0f, 2.0f, 3.0f}};
    EXPECT_EQ(Send(actor, g_EventSobPushingNfy, &push), FSM_RESULT_BLOCK);
    EXPECT_EQ(StateId(actor), CHARACT_STATE_IDLE);
    EXPECT_EQ(scene.Live(PLENTITY_DAMAGE_BOX), 0);
    EXPECT_EQ(scene.Count(PLENTITY_EFFECT, "TXT_Miss_001"), 1);

    push.byAttackResult = 0;
    push.wAttackResultValue = 75;
    // A copy that differs in its serial id alone. It is blocked before the real notice goes out,
    // and the single damage box counted afterwards shows that it raised none.
    SQelEventSobPushingNfy other = push;
    other.hSerialId = actor->GetSerialID() + 1000;
    EXPECT_EQ(Send(actor, g_EventSobPushingNfy, &other), FSM_RESULT_BLOCK) << "not for this actor";
    EXPECT_EQ(Send(actor, g_EventSobPushingNfy, &push), FSM_RESULT_TRANSITION);
    EXPECT_EQ(StateId(actor), CHARACT_STATE_PUSHING);
    EXPECT_EQ(scene.Live(PLENTITY_DAMAGE_BOX), 1);
    // The extra data is a union, so sPushing may be read only because the state has just been
    // confirmed as Pushing.
    const auto& pushing = actor->GetBehaviorData()->sCtrlStuff.uExtra.sPushing;
    EXPECT_EQ(pushing.wDamage, 75);
    EXPECT_FLOAT_EQ(pushing.vDestLoc.z, 3.0f);
}

// A hit of a skill that drains life sends the drained share back to its attacker as a projectile.
TEST_F(ConditionTest, ADrainingSkillsHitCarriesItsShareBackToTheAttacker)
{
    // Skill 300 holds two effects: 8, a direct damage with value 100, and 21, the life steal with
    // value 30. Only the second should send anything back, which tests that effect and value are
    // taken from the same slot.
    TempFolder folder{"vyr_drain_"};
    const std::string at = folder.Path().string() + "/";
    ASSERT_TRUE(testtables::WriteTable(
        "CSystemEffectTable", at + "table_system_effect_data",
        {{"Tblidx", "Name", "Success_Effect_Name", "Success_End_Effect_Name", "Target_Effect_Position"},
         {{"8", "ACTIVE_DIRECT_DAMAGE", "", "", "255"},
          {"21", "ACTIVE_LP_STEAL", "GME_Drain_Ball", "GME_Drain_Hit", "50"}}}));
    ASSERT_TRUE(testtables::WriteTable("CSkillTable", at + "table_skill_data",
                                       {{"Tblidx", "Validity_Able", "Skill_Effect_1", "Skill_Effect_2",
                                         "Skill_Effect_Value_1", "Skill_Effect_Value_2"},
                                        {{"300", "1", "8", "21", "100", "30"}}}));
    CTableContainer tables;
    ASSERT_TRUE(testtables::LoadTables(tables,
                                       {{CTableContainer::TABLE_SYSTEM_EFFECT, "table_system_effect_data"},
                                        {CTableContainer::TABLE_SKILL, "table_skill_data"}},
                                       folder.Path().string()));
    // Kept so the fixture's container can be put back; the local one dies with this test.
    CTableContainer* saved = g_pTableContainer;
    g_pTableContainer = &tables;

    CQelSobActor* caster = Monster();
    CQelSobActor* victim = Monster();
    std::vector<SQelEventSobProjectileCreate> shots;
    sltest::Recorder created({&g_EventSobCreate});
    created.onMessage = [&](RWS::CMsg& msg) {
        // The class id must be checked first: the creation message is shared by different kinds of
        // object, and the cast to the projectile's structure is valid for class 9 alone.
        if (static_cast<SQelEventSobCreate*>(msg.pData)->uiClassId == 9)
            shots.push_back(*static_cast<SQelEventSobProjectileCreate*>(msg.pData));
    };
    std::vector<SHitStuff> delivered;
    sltest::Recorder hits({&g_EventSobHit});
    hits.onMessage = [&](RWS::CMsg& msg) { delivered.push_back(static_cast<SQelEventSobHit*>(msg.pData)->sHitStuff); };
    auto hit = [&](std::uint64_t word) {
        SQelEventSobHit blow{};
        blow.hDefenderSerialId = victim->GetSerialID();
        blow.sHitStuff.uiHitWord = word;
        blow.sHitStuff.hAttackerSerialId = caster->GetSerialID();
        blow.sHitStuff.hTargetSerialId = victim->GetSerialID();
        blow.sHitStuff.uiSkillTblId = 300;
        blow.sHitStuff.sDamage.iDamage = 200;
        // Cleared before the blow is sent, so that the one hit expected later is the projectile's
        // own.
        delivered.clear();
        Send(victim, g_EventSobHit, &blow);
    };
    struct Case {
        const char* what;
        std::uint64_t word;
    };
    // Bit 10 marks a skill's hit and the low bits hold its result. These three words lack the
    // skill bit, carry result 1 for a block, or carry a 2 from bit 32 on; none may launch a
    // projectile.
    for (const Case& c : {Case{"a plain attack", 0}, Case{"a blocked skill", (1ull << 10) | 1},
                          Case{"a skill marked 2 in bits 32-36", (1ull << 10) | (2ull << 32)}}) {
        hit(c.word);
        EXPECT_TRUE(shots.empty()) << c.what;
    }
    hit(1ull << 10);
    ASSERT_EQ(shots.size(), 1u) << "one drain effect, one projectile";
    const SQelEventSobProjectileCreate* shot = &shots[0];
    // The roles are reversed: the victim shoots and the caster is the target, since the drained
    // life travels back.
    EXPECT_EQ(shot->hShooterSerialId, victim->GetSerialID());
    EXPECT_EQ(shot->hTargetSerialId, caster->GetSerialID());
    EXPECT_EQ(shot->uiBehavior, PROJECTILE_BEHAVIOR_STEAL);
    EXPECT_FLOAT_EQ(shot->fValue, 20.0f);
    EXPECT_STREQ(shot->chSecondName, "GME_Drain_Ball");
    CQelSobGroup* flying = manager.GetSobGroup(9);
    ASSERT_TRUE(flying && flying->GetCount() == 1);
    // Looks up the projectile really created from the message, to go on with the object and not
    // with the copy of its creation data.
    auto* projectile = dynamic_cast<CQelSobProjectile*>(flying->Begin()->second);
    ASSERT_NE(projectile, nullptr);
    // Delivers the impact directly, so the test does not depend on how long the flight takes.
    projectile->DamageProc();
    ASSERT_EQ(delivered.size(), 1u);
    const SHitStuff& back = delivered[0];
    EXPECT_EQ(back.uiHitWord & 0xF, 7u) << "a drain";
    EXPECT_EQ(back.hAttackerSerialId, victim->GetSerialID());
    EXPECT_EQ(back.hTargetSerialId, caster->GetSerialID());
    // The share comes from the slot of effect 21: 200 * 30 / 100 = 60. Using the first slot's
    // value of 100 would give 200.
    EXPECT_EQ(back.sDamage.iDamage, 60) << "30 % of 200";
    EXPECT_STREQ(back.chTargetEffectKey, "GME_Drain_Hit");
    // The table's effect position of 50 arrives as the fraction 0.5.
    EXPECT_FLOAT_EQ(back.fTargetHeight, 0.5f);
    g_pTableContainer = saved;
}

} // namespace

namespace {

// The avatar with the world's global, as the game makes it.
class AvatarConditionTest : public ConditionTest
{
protected:
    void SetUp() override
    {
        ConditionTest::SetUp();
        // Created after the base fixture is up and reset before the base is torn down, so the
        // global exists for the avatar's whole life.
        global.emplace();
        global->GetAvatarInfo()->uiSerialID = kAvatar;
        avatar = static_cast<CQelSobActor*>(CQelSLEventGenerator::SobAvatarCreate(1, kAvatar, nullptr, 0));
        ASSERT_NE(avatar, nullptr);
        // The avatar is created without a state record, so it is sent to Idle explicitly; the
        // update of 0 s completes the change without letting time pass.
        SQelEventSobStateTransition toIdle{kAvatar, CHARACT_STATE_IDLE};
        Send(avatar, g_EventSobStateTransition, &toIdle);
        avatar->GetFSMLayer()->Update(0.0f);
        ASSERT_EQ(StateId(avatar), CHARACT_STATE_IDLE);
    }
    void TearDown() override
    {
        // The avatar goes first, while the global that describes it still exists.
        CQelSLEventGenerator::SobDelete(kAvatar);
        global.reset();
        ConditionTest::TearDown();
    }
    static constexpr std::uint32_t kAvatar = 96;
    // An optional lets SetUp and TearDown decide when the global is made and destroyed, instead of
    // tying it to the fixture's construction.
    std::optional<CQelSLGlobal> global;
    CQelSobActor* avatar = nullptr;
};

// Condition bit 18 coming on, on the avatar or on any other actor, makes the
// avatar let go of its target; the bit staying on does nothing more.
TEST_F(AvatarConditionTest, ConditionEighteenComingOnLetsTheAvatarsTargetGo)
{
    // One target serves both cases; the bit is set on the carrier, and the target itself stays
    // free of it.
    CQelSobActor* target = Monster();
    struct Case {
        const char* on;
        bool onAvatar;
    };
    for (const Case c : {Case{"the avatar", true}, Case{"another actor", false}}) {
        SCOPED_TRACE(c.on);
        CQelSobActor* other = Monster();
        CQelSobActor* carrier = c.onAvatar ? avatar : other;
        ASSERT_TRUE(Logic_SobTarget(target->GetSerialID(), 1));
        ASSERT_EQ(Logic_GetAvatarTargetHandle(), target->GetSerialID());
        Condition(carrier, Bit(18));
        EXPECT_EQ(Logic_GetAvatarTargetHandle(), 0xFFFFFFFFu) << "released";
        ASSERT_TRUE(Logic_SobTarget(target->GetSerialID(), 1));
        // Bit 3 is added so that the word really changes while bit 18 stays on. The target chosen
        // just before must survive, which shows that the reaction is to the bit's start and not to
        // its presence.
        Condition(carrier, Bit(18) | Bit(3));
        EXPECT_EQ(Logic_GetAvatarTargetHandle(), target->GetSerialID()) << "only when the bit comes on";
        // Ends bit 18 before the next case.
        Condition(carrier, 0);
    }
}

// An aspect id outside the table only writes its assertion, once, with the id.
TEST_F(AvatarConditionTest, AnUnknownAspectOnlyWritesItsAssertion)
{
    // Captures the written reports, so the assertion can be checked as text, including that its
    // prefix is not written twice.
    sltest::ReportCapture reports;
    sltest::Recorder transforms({&g_EventTransform, &g_EventSobStateTransition});
    sASPECTSTATE aspect{};
    // An id without an entry: it must cause neither a transform nor a change of state, which is
    // why both messages are recorded.
    aspect.byAspectStateId = 7;
    CQelSLEventGenerator::SobServerUpdateAspect(kAvatar, aspect);
    const std::string text = reports.Text();
    EXPECT_NE(text.find("[ASSERT] Aspect state is wrong. [7]"), std::string::npos) << text;
    EXPECT_EQ(text.find("[ASSERT] [ASSERT]"), std::string::npos) << text;
    EXPECT_TRUE(transforms.got.empty()) << "nothing but the assertion";
}

// The end of an aspect: the avatar too is told to take its own form again,
// and the hold an aspect's attack keeps on the animation is let go.
TEST_F(AvatarConditionTest, TheEndOfAnAspectTurnsTheAvatarBackAndFreesItsIdleAnimation)
{
    sltest::Recorder transforms({&g_EventTransform});
    std::vector<std::uint8_t> told;
    transforms.onMessage = [&](RWS::CMsg& msg) {
        const auto* transform = static_cast<SQelEventTransform*>(msg.pData);
        // Keeps only transforms addressed to the avatar, in order, by their aspect id; 'told' can
        // then be compared as a whole.
        if (transform->hSerialId == kAvatar)
            told.push_back(transform->sAspectState.byAspectStateId);
    };
    sASPECTSTATE aspect{};
    aspect.byAspectStateId = ASPECTSTATE_GREAT_VUREVO;
    // Starting this aspect must not raise a transform for the avatar, but ending it must: the two
    // directions are not symmetrical.
    CQelSLEventGenerator::SobServerUpdateAspect(kAvatar, aspect);
    EXPECT_TRUE(told.empty()) << "the avatar's own form comes another way";
    aspect.byAspectStateId = ASPECTSTATE_INVALID;
    CQelSLEventGenerator::SobServerUpdateAspect(kAvatar, aspect);
    EXPECT_EQ(told, std::vector<std::uint8_t>{ASPECTSTATE_INVALID}) << "back to its own form";

    // A spinning attack holds the animation: an idle entered meanwhile keeps it.
    CQelSobProxy* proxy = avatar->GetSobProxy();
    aspect.byAspectStateId = ASPECTSTATE_SPINNING_ATTACK;
    CQelSLEventGenerator::SobServerUpdateAspect(kAvatar, aspect);
    // Aspect SPINNING_ATTACK puts the avatar into state 53, whose entry also sets the animation
    // hold.
    ASSERT_EQ(StateId(avatar), 53u);
    EXPECT_EQ(proxy->GetAnimHoldFlag(), 1);
    const unsigned int spinning = proxy->GetBaseAnimationKey();
    // Idle is entered while the aspect still lasts. The hold keeps the spinning animation, so the
    // state changes and the base animation key does not.
    SQelEventSobStateTransition toIdle{kAvatar, CHARACT_STATE_IDLE};
    Send(avatar, g_EventSobStateTransition, &toIdle);
    avatar->GetFSMLayer()->Update(0.0f);
    ASSERT_EQ(StateId(avatar), CHARACT_STATE_IDLE);
    EXPECT_EQ(proxy->GetBaseAnimationKey(), spinning) << "held";
    // Returns to state 53 so that the end of the aspect is met from within the attack.
    SQelEventSobStateTransition toSpin{kAvatar, 53};
    Send(avatar, g_EventSobStateTransition, &toSpin);
    avatar->GetFSMLayer()->Update(0.0f);
    ASSERT_EQ(StateId(avatar), 53u);
    // Forgets the earlier form change, so the last check sees only what the attack's end raises.
    told.clear();
    aspect.byAspectStateId = ASPECTSTATE_INVALID;
    CQelSLEventGenerator::SobServerUpdateAspect(kAvatar, aspect);
    avatar->GetFSMLayer()->Update(0.0f);
    EXPECT_EQ(StateId(avatar), CHARACT_STATE_IDLE);
    // The hold must be released for the idle animation to replace the spinning one; otherwise the
    // key would stay as it did above.
    EXPECT_EQ(proxy->GetAnimHoldFlag(), 0);
    EXPECT_EQ(proxy->GetBaseAnimationKey(), Logic_GetIdleAnimationID(avatar)) << "the idle plays again";
    EXPECT_TRUE(told.empty()) << "the attack's end is no change of form";
}

} // namespace
