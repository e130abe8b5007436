// The agent following the server's conditions: effects above the actor, flickers, fades, mode bits and the
// messages they raise; barrier and reflection on hits; the low-life display.
#include "VyrClient/Lib/QelSimulation/actions/QelFSMCharActAgent.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMLayer.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventDef.h"
#include "presentation/character/QelPLCharacter.h"
#include "tests/VyrClient/Lib/QelSimulation/CharStatesFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using charstates::CharStatesTest;

// The one is widened to 64 bits before the shift because the condition flags are a 64-bit word; a
// plain int could not reach the upper bits. Bit(12) gives 0x1000.
constexpr std::uint64_t Bit(int n)
{
    return std::uint64_t{1} << n;
}

// The tests send a whole condition word through Condition, then read the result from three sides:
// the agent's mode flags, the live effects in the scene and the figure's colour. Messages are
// caught by a recorder set up before the first word is sent.
class ConditionTest : public CharStatesTest
{
protected:
    CQelSobActor* Monster()
    {
        CQelSobActor* actor = Make(0);
        Run(actor, 60, 0.05f);
        scene.LoadAll();
        return actor;
    }
    // Both casts are unchecked, so the actor must carry a CQelFSMLayer with a CQelFSMCharActAgent;
    // another kind would be undefined behaviour and not a null.
    static CQelFSMCharActAgent* Agent(CQelSobActor* actor)
    {
        return static_cast<CQelFSMCharActAgent*>(static_cast<CQelFSMLayer*>(actor->GetFSMLayer())->GetFSMAgent());
    }
    // The flags are the full set in force, not a change: a condition whose bit is left out ends.
    // The event lives on this stack frame, so its receiver may not keep the pointer.
    void Condition(CQelSobActor* actor, std::uint64_t flags)
    {
        SQelEventSobServerUpdateCondition update{actor->GetSerialID(), flags};
        Send(actor, g_EventSobServerUpdateCondition, &update);
    }
    // The colour the condition effects give the actor's figure after a short frame.
    static std::string Colour(CQelSobActor* actor)
    {
        // The effect colour is brought up to date first, since the figure's colour is read right
        // after it without running the actor. Alpha is left out of the text.
        actor->GetSobProxy()->UpdateSystemEffectColor();
        const auto* figure = static_cast<CQelPLCharacter*>(actor->GetSobProxy()->GetPLMainEntity());
        const RwRGBA c = figure->GetColor();
        return std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue);
    }
    // Gives 0 or 1 for a name, so sums in the tests count different effects, not copies of one.
    int Live(const char* name) const { return scene.Find(PLENTITY_EFFECT, name) ? 1 : 0; }
};

TEST_F(ConditionTest, ConfusionAndTerrorHoldDirectModeUntilBothAreGone)
{
    CQelSobActor* actor = Monster();
    sltest::Recorder messages({&g_EventSobCondConfused, &g_EventSobCondTerror});
    std::vector<std::string> ends;
    // The handler writes "off" for whichever message comes, without looking at its content. The
    // two entries expected at the end therefore also show that the start of the conditions raises
    // neither message.
    messages.onMessage = [&](RWS::CMsg& msg) {
        ends.push_back(msg.Id == g_EventSobCondConfused ? "confused off" : "terror off");
    };
    Condition(actor, Bit(12) | Bit(13));
    EXPECT_TRUE(Agent(actor)->GetAgentFlags() & FSMAGENTFLAG_DIRECT_MODE);
    EXPECT_EQ(Live("GME_STS_CONFUSE") + Live("GME_STS_TERROR"), 2);
    // Confusion ends while terror goes on. Direct mode is shared by both, so clearing it here
    // would free an actor still in terror.
    Condition(actor, Bit(13));
    EXPECT_EQ(Live("GME_STS_CONFUSE"), 0);
    EXPECT_TRUE(Agent(actor)->GetAgentFlags() & FSMAGENTFLAG_DIRECT_MODE) << "terror still holds it";
    Condition(actor, 0);
    EXPECT_FALSE(Agent(actor)->GetAgentFlags() & FSMAGENTFLAG_DIRECT_MODE);
    EXPECT_EQ(ends, (std::vector<std::string>{"confused off", "terror off"}));

    // This goes to the agent directly, past the condition event. The flag was just seen cleared,
    // so only this call can have set it again.
    Agent(actor)->ServerConditionUpdateAnalysis(28, 0);
    EXPECT_TRUE(Agent(actor)->GetAgentFlags() & FSMAGENTFLAG_DIRECT_MODE) << "server state 28 is confusion itself";
}

// The colour is picked when one of bits 8-10 newly appears, the lowest new one winning, and is
// dropped when none of the three is left. Losing the bit that gave the colour does not pick again:
// after 8 and 9, bit 9 alone keeps yellow.
TEST_F(ConditionTest, TheFirstNewBleedPoisonOrStomachFlickersUntilNoneIsLeft)
{
    CQelSobActor* actor = Monster();
    EXPECT_EQ(Colour(actor), "255,255,255");
    Condition(actor, Bit(8) | Bit(9));
    EXPECT_EQ(Colour(actor), "255,255,0") << "bleeding wins";
    EXPECT_EQ(Live("GME_STS_BLEED") + Live("GME_STS_POISON"), 2);
    Condition(actor, Bit(9));
    EXPECT_EQ(Colour(actor), "255,255,0") << "the flicker stays while poison lasts";
    EXPECT_EQ(Live("GME_STS_BLEED"), 0);
    // Poison was there already, so bit 10 is the only new one and its blue replaces the yellow.
    Condition(actor, Bit(9) | Bit(10));
    EXPECT_EQ(Colour(actor), "0,0,255") << "a new stomach ache replaces it";
    // Taunt shows its effect but has no colour of its own, so the figure returns to white.
    Condition(actor, Bit(3));
    EXPECT_EQ(Colour(actor), "255,255,255");
    EXPECT_EQ(Live("GME_STS_TAUNT"), 1);
    EXPECT_EQ(Live("GME_STS_POISON") + Live("GME_STS_STOMACH"), 0);
}

TEST_F(ConditionTest, LowLifeFlickersRedAndGivesTheConditionsFlickerBackOnRecovery)
{
    CQelSobActor* actor = Monster();
    Condition(actor, Bit(10) | Bit(9));
    SQelEventSobUpdateLPStatusNfy low{actor->GetSerialID(), 1};
    Send(actor, g_EventSobUpdateLPStatusNfy, &low);
    EXPECT_EQ(Colour(actor), "255,0,0");
    EXPECT_TRUE(Agent(actor)->GetAgentFlags() & FSMAGENTFLAG_LOW_LIFE);
    // The same event is sent again with only the emergency changed, which is the recovery. The
    // conditions were not sent anew, so the colour has to come from those still held.
    low.bEmergency = 0;
    Send(actor, g_EventSobUpdateLPStatusNfy, &low);
    EXPECT_EQ(Colour(actor), "102,0,102") << "the first of bits 8-10 still set: poison";
}

TEST_F(ConditionTest, ModeBitsFollowTheirConditionsAndTransparencyThinsTheOutline)
{
    CQelSobActor* actor = Monster();
    Condition(actor, Bit(20) | Bit(21) | Bit(4) | Bit(5) | Bit(0));
    const std::uint16_t flags = Agent(actor)->GetAgentFlags();
    for (std::uint16_t bit : {FSMAGENTFLAG_CLICK_DISABLE, FSMAGENTFLAG_CLIENT_UI_DISABLE,
                              FSMAGENTFLAG_ATTACK_DISALLOW, FSMAGENTFLAG_TRANSPARENT, FSMAGENTFLAG_FADE_OUT})
        EXPECT_TRUE(flags & bit) << bit;
    EXPECT_TRUE(actor->IsClickDisable());
    // The alpha is read after a few steps of the actor, both here and on the way back to 255.
    Run(actor, 3, 0.05f);
    EXPECT_EQ(actor->GetSobProxy()->GetAlpha(), 0) << "a monster made transparent is not seen";
    Condition(actor, 0);
    // The mask 0x063C covers six flag bits at once, so a single one left behind makes the result
    // nonzero.
    EXPECT_EQ(Agent(actor)->GetAgentFlags() & 0x063C, 0);
    Run(actor, 3, 0.05f);
    EXPECT_EQ(actor->GetSobProxy()->GetAlpha(), 255);
}

TEST_F(ConditionTest, HidingOfAnotherActorOnlyTellsAndReflectionSkipsADodge)
{
    CQelSobActor* actor = Monster();
    sltest::Recorder hiding({&g_EventSobCondHindingKi});
    std::vector<int> shown;
    hiding.onMessage = [&](RWS::CMsg& msg) { shown.push_back(static_cast<SQelEventCondHidingKi*>(msg.pData)->bShow); };
    Condition(actor, Bit(1) | Bit(15));
    // Reflection stays set when hiding ends, because the hits below need it.
    Condition(actor, Bit(15));
    EXPECT_EQ(shown, (std::vector<int>{1, 0}));
    EXPECT_FALSE(Agent(actor)->GetAgentFlags() & FSMAGENTFLAG_HIDING) << "the fade is the avatar's only";

    CQelSobActor* attacker = Monster();
    SQelEventSobHit hit{};
    hit.hDefenderSerialId = actor->GetSerialID();
    hit.sHitStuff.hAttackerSerialId = attacker->GetSerialID();
    // Both hits carry the same second amount of 40 and differ only in this word, so the difference
    // in what is shown comes from the dodge alone.
    hit.sHitStuff.uiHitWord = 2; // dodged
    hit.sHitStuff.sDamage.iSecondAmount = 40;
    Send(actor, g_EventSobHit, &hit);
    // The one reflection effect belongs to the condition itself; the dodged hit adds neither an
    // effect nor a damage box. The plain hit below brings the counts to 2 and 1.
    EXPECT_EQ(scene.Count(PLENTITY_EFFECT, "GME_STS_REFLECTION"), 1);
    EXPECT_EQ(scene.Live(PLENTITY_DAMAGE_BOX), 0);
    hit.sHitStuff.uiHitWord = 0;
    Send(actor, g_EventSobHit, &hit);
    EXPECT_EQ(scene.Count(PLENTITY_EFFECT, "GME_STS_REFLECTION"), 2);
    EXPECT_EQ(scene.Live(PLENTITY_DAMAGE_BOX), 1) << "the reflected damage rises above the attacker";
}

} // namespace
