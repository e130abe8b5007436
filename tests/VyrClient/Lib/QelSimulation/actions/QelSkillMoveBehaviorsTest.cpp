// The skills that move someone: the stretched arm that reaches out, pulls
// the target in and lets the model go again, and the moves at the trigger.
#include <gtest/gtest.h>

#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharActivePull.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharActiveWarp.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharStretchAttack.h"
#include "presentation/character/QelPLCharacter.h"
#include "presentation/character/QelPLCharacterProperty.h"
#include "presentation/core/QelPLEvent.h"
#include "tests/VyrClient/Lib/QelSimulation/CharStatesFixture.h"

#include <cmath>

namespace charstates {
namespace {

class SkillMoveTest : public CharStatesTest
{
protected:
    // The attacker stands at (0, 2, 0) facing +z, and later positions are reckoned from there. The
    // box is set before the character is created and loaded, and the main entity is asked for only
    // after LoadAll. The stretch record names two arm bones to lengthen and the hand as the bone
    // to scale.
    void SetUp() override
    {
        CharStatesTest::SetUp();
        // Three units wide: the attacker's radius is 3.
        scene.character.m_bboxAnim.inf = {-1.5f, 0.0f, -1.0f};
        scene.character.m_bboxAnim.sup = {1.5f, 2.0f, 1.0f};
        sCHARSTATE standing{};
        standing.sCharStateBase.byStateID = 2;
        attacker = static_cast<CQelSobActor*>(
            CQelSLEventGenerator::SobPlayerCreate(2, 90, {0, 2, 0}, {0, 0, 1}, nullptr, &standing, 0));
        ASSERT_NE(attacker, nullptr);
        scene.LoadAll();
        character = dynamic_cast<CQelPLCharacter*>(attacker->GetSobProxy()->GetPLMainEntity());
        ASSERT_NE(character, nullptr);
        std::snprintf(stretch.szBoneName[0], sizeof stretch.szBoneName[0], "Bip01 L UpperArm");
        std::snprintf(stretch.szBoneName[1], sizeof stretch.szBoneName[1], "Bip01 L Forearm");
        std::snprintf(stretch.szScaleBone, sizeof stretch.szScaleBone, "Bip01 L Hand");
        std::snprintf(stretch.szAxisBone, sizeof stretch.szAxisBone, "Bip01 L UpperArm");
        stretch.fStretchSpeed = 2.0f;
        stretch.fAccel = 1.0f;
        stretch.fWidth = 1.5f;
        stretch.fScaleSize = 2.0f;
    }

    // The behavior learns its speed, bones and kind from the stretch event and not from Enter, so
    // a test changes the stretch record before calling this. The caller owns the result and has to
    // call Exit and delete it.
    CQelBehaviorCharStretchAttack* Start()
    {
        auto* behavior = new CQelBehaviorCharStretchAttack;
        behavior->SetActor(attacker);
        behavior->Enter();
        SQelPLEventAnimData anim{attacker->GetSerialID(), &stretch};
        RWS::CMsg msg(g_EventAnimStretch, &anim);
        behavior->HandleEvents(msg);
        return behavior;
    }
    // The entry is dereferenced unchecked, so the name must be a bone of the loaded character.
    const STypeBoneEntry& Bone(const char* name) { return *character->GetBoneScaleEntry(name); }

    CQelSobActor* attacker = nullptr;
    CQelPLCharacter* character = nullptr;
    SEventStretch stretch;
};

TEST_F(SkillMoveTest, AStretchWithoutATargetEndsAtOnceAndLeavesTheModelAlone)
{
    const int update = character->GetAnimUpdate();
    CQelBehaviorCharStretchAttack* behavior = Start();
    EXPECT_TRUE(behavior->IsFinish());
    behavior->Update(0.1f);
    behavior->Exit();
    EXPECT_EQ(character->GetAnimUpdate(), update);
    EXPECT_EQ(character->GetOwnBoneData()->bBoneScale, 0);
    EXPECT_FLOAT_EQ(Bone("Bip01 L Forearm").fLength, 1.0f);
    delete behavior;
}

// Far off, the arm grows by its speed, which grows by its own value times
// the acceleration each second; the exit gives the model back as it was.
TEST_F(SkillMoveTest, TheArmGrowsAtAnExponentialSpeedAndComesBackWhole)
{
    // The target is 20 units off, far beyond what five frames can cover, so the arm is still
    // growing when the values are read.
    CQelSobActor* target = Make(2, {0, 2, 20});
    attacker->SetTargetID(target->GetSerialID());
    CQelBehaviorCharStretchAttack* behavior = Start();
    ASSERT_FALSE(behavior->IsFinish());
    EXPECT_EQ(character->GetAnimUpdate(), 0) << "the stretch poses the model itself";
    EXPECT_EQ(character->GetOwnBoneData()->bBoneScale, 1);
    // The expected values are reckoned along with the behavior: speed grows first and the new
    // speed lengthens the arm. The first frame gives 2.2 and 1.22, the second 2.42 and 1.462, the
    // fifth about 3.221 and 2.343. Taking the length from the old speed would miss the tolerance.
    float speed = 2.0f, length = 1.0f;
    for (int i = 0; i < 5; ++i) {
        behavior->Update(0.1f);
        speed += speed * 0.1f;
        length += speed * 0.1f;
    }
    EXPECT_FALSE(behavior->IsArrived());
    EXPECT_NEAR(behavior->GetSpeed(), 2.0f * std::pow(1.1f, 5.0f), 1e-4f);
    for (const char* bone : {"Bip01 L UpperArm", "Bip01 L Forearm"}) {
        EXPECT_NEAR(Bone(bone).fLength, length, 1e-4f) << bone;
        EXPECT_FLOAT_EQ(Bone(bone).fWidth, 1.5f) << bone;
    }
    EXPECT_FLOAT_EQ(Bone("Bip01 L Hand").fLength, 2.0f);
    EXPECT_FLOAT_EQ(Bone("Bip01 L Hand").fWidth, 2.0f);
    EXPECT_FLOAT_EQ(Bone("Bip01 R Forearm").fLength, 1.0f) << "the other arm is untouched";
    EXPECT_EQ(scene.character.m_TypeBoneData.BoneScale[6].fLength, 1.0f) << "nor the model's own table";

    behavior->Exit();
    for (const char* bone : {"Bip01 L UpperArm", "Bip01 L Forearm", "Bip01 L Hand"}) {
        EXPECT_FLOAT_EQ(Bone(bone).fLength, 1.0f) << bone;
        EXPECT_FLOAT_EQ(Bone(bone).fWidth, 1.0f) << bone;
    }
    EXPECT_EQ(character->GetAnimUpdate(), 1);
    EXPECT_EQ(character->GetOwnBoneData()->bBoneScale, 0) << "the enable word as it was before the stretch";
    delete behavior;
}

// Within reach the hand arrives at once and carries its effect; a stretch of
// kind 0 drags the target at the hand while the arm draws back, another kind
// leaves it; both end with the target one unit past the attacker's radius.
TEST_F(SkillMoveTest, AnArrivedHandDragsTheTargetInAndPutsItInFront)
{
    std::snprintf(stretch.szTargetEffect, sizeof stretch.szTargetEffect, "GME_Hand_Grab");
    // Without acceleration the speed stays 2, so a frame of 0.125 s moves the hand a quarter unit.
    // The frame of arrival already draws back from 1 to 0.75, three more bring the arm to 0, and
    // the fifth finishes.
    stretch.fAccel = 0.0f;
    for (int kind : {0, 1}) {
        stretch.eType = kind;
        CQelSobActor* target = Make(2, {0, 2, 2});
        attacker->SetTargetID(target->GetSerialID());
        CQelBehaviorCharStretchAttack* behavior = Start();
        behavior->Update(0.125f);
        ASSERT_TRUE(behavior->IsArrived()) << kind;
        // The scene keeps its count through both rounds, so the second kind finds two effects.
        EXPECT_EQ(scene.Count(PLENTITY_EFFECT, "GME_Hand_Grab"), kind + 1);
        const RwMatrix* hand = character->GetBoneMatrix("Bip01 L Hand");
        ASSERT_NE(hand, nullptr);
        const RwV3d at = target->GetPosition();
        if (kind == 0) {
            EXPECT_NEAR(at.x, hand->pos.x, 1e-3f);
            EXPECT_NEAR(at.z, hand->pos.z, 1e-3f);
        } else {
            EXPECT_FLOAT_EQ(at.z, 2.0f) << "a kind that does not drag";
        }
        EXPECT_FLOAT_EQ(at.y, 2.0f) << "on the ground";
        EXPECT_FLOAT_EQ(Bone("Bip01 L Forearm").fLength, 0.75f) << "drawn back by the speed";
        int frames = 1;
        // The cap of 50 frames keeps a behavior that never finishes from hanging the run; the
        // frame count below would then fail.
        while (!behavior->IsFinish() && frames < 50) {
            behavior->Update(0.125f);
            ++frames;
        }
        EXPECT_EQ(frames, 5) << "four frames to draw the arm back, then the end";
        const RwV3d end = target->GetPosition();
        EXPECT_NEAR(end.x, 0.0f, 1e-4f);
        EXPECT_NEAR(end.z, 4.0f, 1e-4f) << "radius 3 and one unit";
        EXPECT_FLOAT_EQ(end.y, 2.0f);
        behavior->Exit();
        delete behavior;
    }
}

TEST_F(SkillMoveTest, AWarpWhoseTargetHasLeftStaysButEndsAtTheTrigger)
{
    auto* warp = new CQelBehaviorCharActiveWarp;
    warp->SetActor(attacker);
    warp->SetFinalLoc({5, 2, 5});
    // No actor has this serial. The warp must still finish at the trigger, or the skill would wait
    // forever, but it leaves the attacker at x = 0 and ignores the final location.
    attacker->SetTargetID(12345);
    warp->Enter();
    RWS::CMsg other(g_EventAnimEnd, nullptr);
    warp->HandleEvents(other);
    EXPECT_FALSE(warp->IsFinish()) << "only the trigger moves it";
    RWS::CMsg trigger(g_EventAnimTrigger, nullptr);
    warp->HandleEvents(trigger);
    EXPECT_TRUE(warp->IsFinish());
    EXPECT_FLOAT_EQ(attacker->GetPosition().x, 0.0f);

    // With a target present the same trigger moves the attacker to (5, 2, 5). The target stands at
    // z = 9 on the same x, so facing it means looking along +z.
    CQelSobActor* target = Make(2, {5, 2, 9});
    attacker->SetTargetID(target->GetSerialID());
    auto* again = new CQelBehaviorCharActiveWarp;
    again->SetActor(attacker);
    again->SetFinalLoc({5, 2, 5});
    again->Enter();
    again->HandleEvents(trigger);
    EXPECT_FLOAT_EQ(attacker->GetPosition().x, 5.0f);
    EXPECT_NEAR(attacker->GetDirection().z, 1.0f, 1e-4f) << "facing the target";
    warp->Exit();
    again->Exit();
    delete warp;
    delete again;
}

// A clip that never sends its trigger moves the target once it has played
// and a second more, so the skill cannot hold the character for good.
TEST_F(SkillMoveTest, APullWithoutItsTriggerMovesTheTargetAfterTheClipAndAMargin)
{
    CQelSobActor* target = Make(2, {0, 2, 9});
    attacker->SetTargetID(target->GetSerialID());
    auto* pull = new CQelBehaviorCharActivePull;
    pull->SetActor(attacker);
    pull->SetFinalLoc({0, 2, 3});
    pull->Enter();
    // No trigger is sent here, so only the time can end the pull. It is stepped in eighths of a
    // second and therefore ends on the first step at or past the wait, less than one step late;
    // that gives the two bounds below. The limit of 60 s stops a pull that never ends.
    const float wait = character->GetBaseDurationAnimTime() + 1.0f;
    float waited = 0.0f;
    while (!pull->IsFinish() && waited < 60.0f) {
        pull->Update(0.125f);
        waited += 0.125f;
    }
    EXPECT_GE(waited, wait);
    EXPECT_LT(waited, wait + 0.125f);
    EXPECT_FLOAT_EQ(target->GetPosition().z, 3.0f);
    pull->Exit();
    delete pull;
}

} // namespace
} // namespace charstates
