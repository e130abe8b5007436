// The flag word each character class starts with, and what the states and
// rules that read its bits make of a character made as the server makes it.
#include <gtest/gtest.h>

#include "VyrClient/Lib/QelSimulation/actions/QelActionScriptHooks.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Delete.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharacters.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "presentation/core/QelPLEvent.h"
#include "tests/VyrClient/Lib/QelSimulation/CharStatesFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace charstates {

TEST(SobFlagWords, EachCharacterClassStartsWithItsWord)
{
    CQelSobPlayer player;
    CQelSobMonster monster;
    CQelSobPet pet;
    CQelSobNpc npc;
    // The array holds references, so each check reads the stack objects above directly, before any
    // server-style creation or event has touched them.
    struct Case {
        const char* name;
        const CQelSobActor& sob;
        std::uint32_t flags, kinds;
    };
    // The four words share 0x80D1. The monster and pet add 0x400 to it, the NPC adds 0x10000 and
    // the player adds 0xF00820. For kinds, 15 is 7 plus bit 3, which is set for the player alone.
    const Case cases[] = {
        {"player", player, 0xF088F1u, 15u},
        {"monster", monster, 0x84D1u, 7u},
        {"pet", pet, 0x84D1u, 7u},
        {"npc", npc, 0x180D1u, 7u},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.sob.GetFlags(), c.flags) << c.name;
        EXPECT_EQ(c.sob.GetAttrKindFlags(), c.kinds) << c.name;
    }
}

class FlagWordsTest : public CharStatesTest
{
protected:
    // Value-initialising zeroes the rest of the state, so the state ID is the one field these
    // tests set.
    static sCHARSTATE Standing()
    {
        sCHARSTATE state{};
        state.sCharStateBase.byStateID = 2;
        return state;
    }
    // The serial is incremented before use, so successive calls hand out different serials, which
    // events later use to name their target. The heading starts as (0, 0, 1), and the hurt test
    // relies on that.
    CQelSobActor* Player(RwV3d pos = {0, 2, 0})
    {
        sCHARSTATE state = Standing();
        return static_cast<CQelSobActor*>(
            CQelSLEventGenerator::SobPlayerCreate(2, ++serial, pos, {0, 0, 1}, nullptr, &state, 0));
    }
    CQelSobActor* Npc(RwV3d pos = {0, 2, 0})
    {
        sCHARSTATE state = Standing();
        return static_cast<CQelSobActor*>(
            CQelSLEventGenerator::SobNpcCreate(3, ++serial, pos, {0, 0, 1}, nullptr, &state, 1, 0));
    }
};

TEST_F(FlagWordsTest, TheAvatarAddsItsOwnBitsToThePlayersWord)
{
    auto* avatar = static_cast<CQelSobActor*>(CQelSLEventGenerator::SobAvatarCreate(1, 91, nullptr, 0));
    ASSERT_NE(avatar, nullptr);
    // 0xF0CBF1 is the player's 0xF088F1 with 0x4300 added; no player bit is lost.
    EXPECT_EQ(avatar->GetFlags(), 0xF0CBF1u);
    EXPECT_TRUE(Logic_IsScriptedAvatar(avatar)) << "the avatar is scripted from its creation on";
}

TEST_F(FlagWordsTest, PlayersMonstersAndNpcsMayUseSkillsOnceStanding)
{
    CQelSobActor* const actors[] = {Player(), Make(2), Npc()};
    // Gives the new actors a few steps to enter a state before they are queried. Just the player
    // is passed, yet the loop expects a current state of all three.
    Run(actors[0], 3, 0.1f);
    for (CQelSobActor* actor : actors) {
        ASSERT_NE(actor->GetCurrentState(), nullptr) << actor->GetClassID();
        EXPECT_TRUE(Logic_CanSkillUse(actor)) << actor->GetClassID();
    }
}

TEST_F(FlagWordsTest, ThoseMadeByTheServerReachTheScriptWhenTheyComeAndGo)
{
    // Static storage lets the hook lambdas reach the list without capturing it. It also outlives
    // one run of the test, hence the clear.
    static std::vector<std::string> calls;
    calls.clear();
    CQelSob::LinkScriptHooks([](CQelSob* sob) { calls.push_back("came " + std::to_string(sob->GetClassID())); },
                             [](CQelSob* sob) { calls.push_back("went " + std::to_string(sob->GetClassID())); });
    // The serial is kept instead of the pointer, because deletion goes by serial.
    const std::uint32_t player = Player()->GetSerialID();
    Make(2);
    Npc();
    CQelSLEventGenerator::SobDelete(player);
    // Unlinked before the comparison, so the monster and NPC, still alive here, cannot add "went"
    // entries when they are removed later.
    CQelSob::LinkScriptHooks(nullptr, nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"came 2", "came 4", "came 3", "went 2"}));
}

// A dead player's body stays; a monster's fades from two seconds on.
TEST_F(FlagWordsTest, ADeadPlayersBodyStaysWhereAMonstersFades)
{
    struct Case {
        const char* name;
        CQelSobActor* actor;
        bool stays;
    };
    const Case cases[] = {{"player", Player(), true}, {"monster", Make(2, {5, 2, 0}), false}};
    Run(cases[0].actor, 3, 0.1f);
    for (const Case& c : cases) {
        // Death takes two events with a step after each: fainting first, then the end of the
        // animation, which leads to the die state. Sending both without the step between would not
        // give the first one time to act.
        SQelEventSobFainting fainting{c.actor->GetSerialID()};
        Send(c.actor, g_EventSobFainting, &fainting);
        Run(c.actor, 1, 0.1f);
        SQelEventAnimEnd end{c.actor->GetSerialID(), 33, 0};
        Send(c.actor, g_EventAnimEnd, &end);
        Run(c.actor, 1, 0.1f);
        ASSERT_EQ(StateId(c.actor), CHARACT_STATE_DIE) << c.name;
    }
    // Sixty steps of 0.1 make six seconds, well past the two at which fading begins. The monster's
    // alpha must drop as well, although the player is the one passed.
    Run(cases[0].actor, 60, 0.1f);
    for (const Case& c : cases)
        EXPECT_EQ(c.actor->GetSobProxy()->GetAlpha() == 255, c.stays) << c.name;
}

// A player hit from the side keeps facing where it faced; a monster turns
// toward whoever hit it.
TEST_F(FlagWordsTest, AHurtPlayerKeepsItsHeadingWhereAMonsterTurnsToItsAttacker)
{
    struct Case {
        const char* name;
        CQelSobActor* actor;
        bool keeps;
    };
    const Case cases[] = {{"player", Player({0, 2, 0}), true}, {"monster", Make(2, {0, 2, 20}), false}};
    // One attacker serves both cases and is moved next to each defender in turn.
    CQelSobActor* attacker = Make(2, {3, 2, 10});
    Run(attacker, 3, 0.1f);
    for (const Case& c : cases) {
        const RwV3d at = c.actor->GetPosition();
        // The offset is purely along x, at right angles to the starting heading. Turning toward
        // the attacker normalises (1.5, 0, 0) to (1, 0, 0), while an unturned player still reads
        // (0, 0, 1), so x and z tell the outcomes apart.
        const RwV3d beside{at.x + 1.5f, at.y, at.z};
        attacker->SetPosition(&beside);
        SQelEventSobHit hit{};
        hit.hDefenderSerialId = c.actor->GetSerialID();
        hit.sHitStuff.hAttackerSerialId = attacker->GetSerialID();
        hit.sHitStuff.hTargetSerialId = c.actor->GetSerialID();
        hit.sHitStuff.uiHitWord = 255ull << 21; // no guard
        hit.sHitStuff.sDamage.iDamage = 5;
        Send(c.actor, g_EventSobHit, &hit);
        Run(c.actor, 1, 0.1f);
        // Checked before the heading, since an unturned player would also pass if the hit had
        // simply been ignored.
        ASSERT_EQ(StateId(c.actor), CHARACT_STATE_HURT) << c.name;
        EXPECT_NEAR(c.actor->GetDirection().z, c.keeps ? 1.0f : 0.0f, 1e-3f) << c.name;
        EXPECT_NEAR(c.actor->GetDirection().x, c.keeps ? 0.0f : 1.0f, 1e-3f) << c.name;
    }
}

TEST_F(FlagWordsTest, AnNpcIsATalkPartnerAndAMonsterOrAPlayerIsNot)
{
    struct Case {
        const char* name;
        CQelSobActor* actor;
        bool talks;
    };
    const Case cases[] = {{"npc", Npc(), true}, {"monster", Make(2), false}, {"player", Player(), false}};
    for (const Case& c : cases)
        EXPECT_EQ(Logic_IsCommunityActor(c.actor), c.talks) << c.name;
}

} // namespace charstates
