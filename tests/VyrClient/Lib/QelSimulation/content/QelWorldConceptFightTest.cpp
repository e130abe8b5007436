// The concepts of fights between players: the duel, the free PvP zone, the
// rank battle and the dojo scramble, and how the world concepts judge enemies
// and pick the nearest one while they run.
#include "tests/VyrClient/Lib/QelSimulation/CharProxyTestSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/DirectionSplineSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "tests/support/RecordingCamera.h"

#include "VyrClient/Lib/QelSimulation/content/QelArenaArea.h"
#include "VyrClient/Lib/QelSimulation/state/QelDojo.h"
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraDTController.h"
#include "VyrClient/Lib/QelSimulation/camera/QelGameCameraManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/state/QelGuild.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelRankBattle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatarLink.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharacters.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobPlayerAttr.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptFreePvpZone.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptPVP.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptRB.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptScramble.h"
#include "engine/RwCamera.h"
#include "engine/RwMatrixOps.h"
#include "shared/maths/QelMath.h"
#include "shared/tables/WorldTable.h"
#include "sound/QelSoundEvent.h"
#include "sound/QelSoundManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// The serial goes both into the global avatar info and onto the avatar object. It has to fit in
// one byte, because the rank battle test writes it as the low byte of a four-byte serial,
// {kFighter, 0, 0, 0}, and a larger constant would not compile there.
constexpr std::uint32_t kFighter = 10;

// Gives each test an avatar and an empty concept container. A test adds a concept by its id,
// fetches the controller through Running, and then drives it in one of three ways: by setting its
// state directly, by feeding time to Update, or by sending the messages the avatar's records pass
// on. What the concept decides is read from the controller itself or through `concepts`, which
// chooses between the concepts that run.
class FightConceptTest : public sltest::ObjectsFixture
{
protected:
    // A derived fixture that wants other settings has to change linkRecords before it calls this,
    // as the flag is read here, ahead of the avatar's creation.
    void SetUp() override
    {
        ObjectsFixture::SetUp();
        // An empty link in force while the avatar is made leaves GetRankBattle null for that
        // avatar. Linking after the creation would come too late for it.
        if (!linkRecords)
            API_LinkSobAvatar({});
        global.GetAvatarInfo()->uiSerialID = kFighter;
        // The same serial as in the avatar info above, so the two agree about who the avatar is. A
        // null result is a fatal failure in SetUp, and the test body is then skipped.
        avatar = static_cast<CQelSobAvatar*>(CQelSLEventGenerator::SobAvatarCreate(1, kFighter, nullptr, 0));
        ASSERT_NE(avatar, nullptr);
    }
    void TearDown() override
    {
        // The sound manager is a singleton that MusicOf may have brought up. It is released with
        // each test so that its state does not carry over into the next one.
        CQelSoundManager::GetInstance()->Release();
        ObjectsFixture::TearDown();
    }
    // Makes another player at `pos`, inside the free PvP zone unless told otherwise. The object
    // belongs to the object manager, so callers may drop the pointer and look the player up again
    // by serial.
    CQelSobPlayer* Player(std::uint32_t serial, RwV3d pos, bool inZone = true)
    {
        auto* player = static_cast<CQelSobPlayer*>(
            CQelSLEventGenerator::SobPlayerCreate(2, serial, pos, {0, 0, 1}, nullptr, nullptr, 0));
        player->SetPosition(&pos);
        // The zone flag lives in the player's attributes, not on the player. With attributes of
        // another type the cast gives null and the flag is left alone.
        if (auto* attr = dynamic_cast<CQelSobPlayerAttr*>(player->GetSobAttr()))
            attr->m_byFreePvpZone = inZone ? 1 : 0;
        return player;
    }
    // The owner's serial is stored without looking the owner up, so a test can name a player who
    // does not exist (99) or none at all (0xFFFFFFFF).
    CQelSob* Pet(std::uint32_t serial, std::uint32_t owner, RwV3d pos = {})
    {
        CQelSob* pet = CQelSLEventGenerator::SobPetCreate(5, serial, pos, {0, 0, 1}, 0, nullptr, nullptr);
        pet->SetPosition(&pos);
        pet->SetOwnerID(owner);
        return pet;
    }
    // The cast is unchecked: T has to be the class that belongs to `id`. A concept that is not
    // there comes back as null, which the cast keeps.
    template <typename T>
    T* Running(EWorldPlayConcept id)
    {
        return static_cast<T*>(concepts.GetWorldConceptController(id));
    }
    // The music codes sent while `run` runs; music is told only while the sound layer is up.
    template <typename F>
    std::vector<int> MusicOf(F&& run)
    {
        // The layer stays up after the first call, so a second MusicOf in the same test skips the
        // start.
        if (!CQelSoundManager::IsUsableSound()) {
            EXPECT_TRUE(CQelSoundManager::GetInstance()->Init("sound\\"));
        }
        std::vector<int> codes;
        sltest::Recorder music({&g_EventSoundEventMusic});
        // The code is the first byte of the payload. It is read out at once, since the payload is
        // the sender's and may be gone once the send returns.
        music.onMessage = [&codes](RWS::CMsg& msg) { codes.push_back(*static_cast<unsigned char*>(msg.pData)); };
        run();
        return codes;
    }

    // Whether the avatar is made with its rank battle and match records.
    bool linkRecords = true;
    CQelSLGlobal global;
    // As a member of the fixture it is destroyed after TearDown has run, so a concept still
    // running at the end of a test outlives the objects' clean-up. It goes before `global`, which
    // is declared first.
    CQelWorldConcept concepts;
    // Not owned here: the event generator made it, and no code in the fixture deletes it.
    CQelSobAvatar* avatar = nullptr;
};

// Players are added one at a time and the search is repeated after each, so every change of the
// answer comes from the player just added.
TEST_F(FightConceptTest, TheNearestEnemyIsWithinFiftyAndTheFirstOfEqualOnes)
{
    concepts.AddWorldPlayConcept(WORLD_PLAY_FREEPVP_ZONE);
    auto* zone = Running<CQelWorldConceptFreePvpZone>(WORLD_PLAY_FREEPVP_ZONE);
    // State 2 is the running state, which the zone otherwise reaches after two seconds of updates.
    zone->ChangeState(2);
    Player(21, {0, 0, 51});
    EXPECT_EQ(zone->GetNearAttackableEnemy(avatar), nullptr) << "a lone player at 51";
    CQelSobPlayer* far = Player(22, {50.5f, 0, 0});
    EXPECT_EQ(zone->GetNearAttackableEnemy(avatar), nullptr) << "50.5 is beyond reach";
    (void)far;
    // Straight above the avatar. Height counts in the distance: measured on the ground alone this
    // player would be at 0 and would still beat the one placed at 30 further down.
    CQelSobPlayer* near = Player(23, {0, 49, 0});
    EXPECT_EQ(zone->GetNearAttackableEnemy(avatar), near);
    // Also at 49, on the other side. The later one must be strictly nearer to replace the one
    // already found, so 23 stays the answer.
    CQelSobPlayer* tie = Player(24, {0, -49, 0});
    EXPECT_EQ(zone->GetNearAttackableEnemy(avatar), near) << "the lower serial of two at 49";
    (void)tie;
    // At 30 this player beats the 49 of player 23. The one at 10 is nearer still but has a zone
    // flag of 0 and is passed over.
    CQelSobPlayer* owner = Player(25, {30, 0, 0}, true);
    Player(26, {10, 0, 0}, false); // out of the zone
    EXPECT_EQ(zone->GetNearAttackableEnemy(avatar), owner);
    // The pet at distance 1 is the closest object around, yet the search hands back a player,
    // never the pet itself.
    Pet(50, 25, {1, 0, 0});
    EXPECT_EQ(zone->GetNearAttackableEnemy(avatar), owner) << "a pet stands for its owner";
    {
        // The capture is limited to this block, so the text can come only from the ownerless pet.
        // The search reports the missing owner 99 and still returns; its result is not looked at
        // here.
        sltest::ReportCapture reports;
        Pet(51, 99);
        zone->GetNearAttackableEnemy(avatar);
        EXPECT_NE(reports.Text().find("Not exist owner player of pet of handle : 99"), std::string::npos);
    }
    EXPECT_EQ(zone->GetNearAttackableEnemy(nullptr), nullptr);
}

// Asks the same question about the same four objects while the set of running concepts grows:
// none, a duel, then a duel with a free PvP zone on top.
TEST_F(FightConceptTest, EachFightConceptJudgesPlayersAndPetOwners)
{
    Player(20, {});
    Pet(50, 20);
    Pet(51, 0xFFFFFFFF);
    CQelSLEventGenerator::SobMonsterCreate(4, 40, {}, {0, 0, 1}, nullptr, nullptr, 0);
    // The question goes to the container, not to a controller, so the answers also cover which
    // running concept is asked.
    auto enemy = [this](std::uint32_t serial) { return concepts.IsEnemyTargetFromAvatarActor(avatar, serial); };
    // With no concept running, a monster is an enemy and another player is not.
    EXPECT_TRUE(enemy(40));
    EXPECT_FALSE(enemy(20));

    concepts.AddWorldPlayConcept(WORLD_PLAY_FREEBATTLE);
    auto* duel = Running<CQelWorldConceptPVP>(WORLD_PLAY_FREEBATTLE);
    // Naming the opponent is not enough: the duel also has to be in state 2 before the opponent
    // counts as an enemy.
    duel->SetFreePvpTarget(20);
    EXPECT_FALSE(enemy(20)) << "the duel has not begun";
    duel->ChangeState(2);
    EXPECT_TRUE(enemy(20));
    EXPECT_TRUE(enemy(50)) << "the opponent's pet";
    EXPECT_FALSE(enemy(51)) << "a pet without owner";
    // The monster, the opponent and both pets are placed at the same point, and the search still
    // settles on the opponent.
    EXPECT_EQ(concepts.FindNearEnemyFromAvatarActor(avatar), CQelSobManager::Find(20));

    // With a duel and a free PvP zone both running the zone alone decides.
    concepts.AddWorldPlayConcept(WORLD_PLAY_FREEPVP_ZONE);
    // The duel is in state 2 with player 20 as its target, so it would say yes. The refusal shows
    // that the zone's answer wins even before the zone itself runs.
    EXPECT_FALSE(enemy(20)) << "the zone is still entering";
    Running<CQelWorldConceptController>(WORLD_PLAY_FREEPVP_ZONE)->ChangeState(2);
    // Player() had set this flag to 1. Clearing it leaves the duel untouched, so the next refusal
    // is the zone's.
    dynamic_cast<CQelSobPlayerAttr*>(CQelSobManager::Find(20)->GetSobAttr())->m_byFreePvpZone = 0;
    EXPECT_FALSE(enemy(20)) << "the opponent stands outside the zone";
    // Pet 50 belongs to the player who was just refused for standing outside the zone. The zone's
    // rule covers players, and a pet is still judged by whether its owner is the duel's opponent.
    EXPECT_TRUE(enemy(50)) << "pets are still the duel's";
    EXPECT_TRUE(enemy(40));
}

TEST_F(FightConceptTest, TheDuelFadesItsRefereeInAndOutAndPlaysItsMusic)
{
    Player(20, {});
    EXPECT_EQ(MusicOf([&] { concepts.AddWorldPlayConcept(WORLD_PLAY_FREEBATTLE); }), (std::vector<int>{3}))
        << "no world-mode music for a duel";
    auto* duel = Running<CQelWorldConceptPVP>(WORLD_PLAY_FREEBATTLE);
    duel->SetFreePvpTarget(20);
    // The capture starts after the concept was added and its target set, so the missing figure is
    // reported from Update: the referee is made in the first frame, not on entry.
    sltest::ReportCapture reports;
    concepts.Update(1.9f);
    EXPECT_EQ(duel->GetState(), 1);
    EXPECT_NE(reports.Text().find("CQelWorldConcept::CreateFreePvPMark is NULL  : N_REF_A1"), std::string::npos);
    // 1.9 and 0.1 add up to the two seconds the entry lasts.
    concepts.Update(0.1f);
    EXPECT_EQ(duel->GetState(), 2);

    // Without a referee figure to fade out the duel ends at once.
    EXPECT_EQ(MusicOf([&] { concepts.RemoveWorldPlayConcept(WORLD_PLAY_FREEBATTLE); }), (std::vector<int>{4}));
    // Removal clears the opponent and sends its music at once, but the controller stays until the
    // next Update, even one of zero seconds. `duel` may be read up to that call and not after it.
    ASSERT_EQ(concepts.GetWorldConceptController(WORLD_PLAY_FREEBATTLE), duel);
    EXPECT_EQ(duel->GetFreePvpTarget(), CQelWorldConceptPVP::kNoOpponent);
    concepts.Update(0.0f);
    EXPECT_EQ(concepts.GetWorldConceptController(WORLD_PLAY_FREEBATTLE), nullptr);
}

// The referee comes in with its outline growing from nothing to its whole 1.7 as it turns opaque, and
// goes out the same way back.
// A scene that makes the referee's figure; its engine outlives the fixture's messages.
class RefereeSceneTest : public FightConceptTest
{
protected:
    // A member and not a local of the test body, so that it is still there while TearDown runs. It
    // is destroyed before the fixture's own `concepts`.
    proxytest::RecordingScene scene;
};

TEST_F(RefereeSceneTest, TheDuelRefereesOutlineGrowsAndShrinksWithItsFade)
{
    concepts.AddWorldPlayConcept(WORLD_PLAY_FREEBATTLE);
    auto* duel = Running<CQelWorldConceptPVP>(WORLD_PLAY_FREEBATTLE);
    // No player 20 is made in this test. The target is kept as a serial, and the referee's fade
    // does not depend on the opponent's object.
    duel->SetFreePvpTarget(20);
    // A frame of no length makes the referee without moving the state time, so the fade below
    // starts from exactly 0.
    concepts.Update(0.0f);
    auto* referee = dynamic_cast<CQelPLCharacter*>(duel->GetReferee());
    ASSERT_NE(referee, nullptr);
    scene.LoadAll(); // the outline is the loaded model's
    // Coming in, the share is state time over 2 seconds. The second frame begins at 1.0, so the
    // outline is 1.7 * 0.5 = 0.85 and alpha is 127.5 cut to 127. The third begins at 1.5 and gives
    // 1.7 * 0.75 = 1.275 and 191.
    struct Step {
        float dt;  // the frame that reaches the state time
        float ink; // the outline that frame set
        int alpha;
    };
    // Each frame sets the look of the state time it began with.
    for (const Step& step : {Step{1.0f, 0.0f, 0}, Step{0.5f, 0.85f, 127}, Step{0.25f, 1.275f, 191}}) {
        concepts.Update(step.dt);
        EXPECT_NEAR(referee->GetInkThickness(), step.ink, 1e-4f) << step.dt;
        EXPECT_EQ(referee->GetAlpha(), step.alpha) << step.dt;
    }
    // This frame begins at 1.75 and reaches 2.0. The change to state 2 sets the whole outline and
    // full alpha in the same frame, without waiting for the next one.
    concepts.Update(0.25f);
    ASSERT_EQ(duel->GetState(), 2);
    EXPECT_NEAR(referee->GetInkThickness(), 1.7f, 1e-4f);
    EXPECT_EQ(referee->GetAlpha(), 255);

    concepts.RemoveWorldPlayConcept(WORLD_PLAY_FREEBATTLE);
    // Going out, the numbers fit a cut share taken away from 255, so they round the other way: at
    // 0.5 seconds 255 - 63 = 192, where the way in gave 191 for the same outline of 1.275.
    for (const Step& step : {Step{0.5f, 1.7f, 255}, Step{0.5f, 1.275f, 192}, Step{0.5f, 0.85f, 128}}) {
        concepts.Update(step.dt);
        EXPECT_NEAR(referee->GetInkThickness(), step.ink, 1e-4f) << step.dt;
        EXPECT_EQ(referee->GetAlpha(), step.alpha) << step.dt;
    }
    // The fourth half second completes the two seconds. The controller is gone after it, so
    // neither `duel` nor `referee` may be used from here on.
    concepts.Update(0.5f);
    EXPECT_EQ(concepts.GetWorldConceptController(WORLD_PLAY_FREEBATTLE), nullptr) << "gone with its figure";
}

TEST_F(FightConceptTest, TheFreePvpZoneRunsAndEndsTwoSecondsLate)
{
    concepts.AddWorldPlayConcept(WORLD_PLAY_FREEPVP_ZONE);
    auto* zone = Running<CQelWorldConceptFreePvpZone>(WORLD_PLAY_FREEPVP_ZONE);
    concepts.Update(1.5f);
    EXPECT_EQ(zone->GetState(), 1);
    concepts.Update(0.5f);
    EXPECT_EQ(zone->GetState(), 2);
    // The running state has no time limit of its own: ten seconds more do not move it on.
    concepts.Update(10.0f);
    EXPECT_EQ(zone->GetState(), 2);
    concepts.RemoveWorldPlayConcept(WORLD_PLAY_FREEPVP_ZONE);
    concepts.Update(1.9f);
    // Unlike a duel without a figure, the zone keeps its controller for two seconds after removal.
    // Comparing the pointers shows it is the same controller and not a fresh one.
    ASSERT_EQ(concepts.GetWorldConceptController(WORLD_PLAY_FREEPVP_ZONE), zone);
    concepts.Update(0.1f);
    EXPECT_EQ(concepts.GetWorldConceptController(WORLD_PLAY_FREEPVP_ZONE), nullptr);
}

// The arena state the rank-battle record passes on, and each action in it.
TEST_F(FightConceptTest, RankBattleActionsFollowTheArenaState)
{
    // The record has to exist before the first state message, since it is what hands the state on
    // to the concept.
    avatar->GetRankBattle()->Create();
    concepts.AddWorldPlayConcept(WORLD_PLAY_RANK_BATTLE);
    auto* arena = Running<CQelWorldConceptRB>(WORLD_PLAY_RANK_BATTLE);
    // Sends a two-byte notice whose first byte is the state. The payload is a local, so this
    // relies on the message being handled before _SendMsg returns, as the checks right after each
    // call do too.
    auto state = [](std::uint8_t s) {
        std::uint8_t payload[2] = {s, 0};
        RWS::CMsg msg(g_EventRBBattleStateUpdate, payload);
        RWS::_SendMsg(msg);
    };
    state(4);
    EXPECT_EQ(arena->GetRBState(), 4);
    // State 4 would let the 't' actions through once actions are enabled, so these refusals show
    // that the enable flag is checked as well as the state.
    for (unsigned a = 0; a <= 10; ++a)
        EXPECT_FALSE(arena->IsEnableAction(static_cast<EAvatarAction>(a))) << "before the notice, action " << a;
    arena->SetActionEnable(true);
    // Actions 0-9; 'm' move, pick world, attack, loot; 't' pick object, target; the rest always.
    const char* kinds = "mmttmaaama";
    for (int s : {1, 3, 4, 5, 12}) {
        state(static_cast<std::uint8_t>(s));
        for (int a = 0; a < 10; ++a) {
            // In state 4 this allows 2 and 3 besides 5, 6, 7 and 9. In state 5 all ten are
            // allowed. In 1, 3 and 12 just 5, 6, 7 and 9 remain.
            const bool expected =
                kinds[a] == 'a' || (kinds[a] == 'm' && s == 5) || (kinds[a] == 't' && (s == 4 || s == 5));
            EXPECT_EQ(arena->IsEnableAction(static_cast<EAvatarAction>(a)), expected)
                << "state " << s << " action " << a;
        }
        // 10 is one past the last action and is refused even in state 5, where the ten before it
        // are allowed.
        EXPECT_FALSE(arena->IsEnableAction(static_cast<EAvatarAction>(10)));
    }
    state(6);
    EXPECT_EQ(arena->GetRBState(), 6) << "an unnamed state is kept as it comes";
    {
        // A boss stage begins with the camera behind the avatar.
        CQelGameCameraManager camera;
        camera.Create(); // the standing controller leaves the angles free
        const RwV3d east{1, 0, 0};
        avatar->SetDirection(&east);
        state(9);
        // The yaw must follow the avatar's heading, so it is compared with the angle of that
        // heading. Pitch and distance are fixed numbers, whatever the avatar does.
        EXPECT_FLOAT_EQ(camera.GetYaw(), CQelMath::LineToAngleY(&east));
        EXPECT_FLOAT_EQ(camera.GetPitch(), 10.0f);
        EXPECT_FLOAT_EQ(camera.GetDist(), 20.0f);
    }
    // No Update is needed here, in contrast to the duel and the zone. `arena` must not be used
    // after this.
    concepts.RemoveWorldPlayConcept(WORLD_PLAY_RANK_BATTLE);
    EXPECT_EQ(concepts.GetWorldConceptController(WORLD_PLAY_RANK_BATTLE), nullptr) << "removed at once";
    sltest::ReportCapture reports;
    // The avatar's record is still alive and still receives the state. With no concept to pass it
    // to, it reports the fact instead.
    state(5);
    EXPECT_NE(reports.Text().find("g_EventRBBattleStateUpdate, no world concept. critical error"), std::string::npos);
    EXPECT_NE(reports.Text().find("AvatarServerState = "), std::string::npos);
}

// The fighters' entrance flies the arena's camera spline from the avatar, turned to its
// heading; waiting and no state start none.
TEST_F(FightConceptTest, TheRankBattlesEntranceFliesTheArenaSplineFromTheAvatar)
{
    CQelDTContainer container;
    ASSERT_TRUE(dtsplinetest::Load(container, {dtsplinetest::Line("Battle_arena_001", 5, 0.25f)}));
    // The concept finds the spline through this global pointer. It points at a local, which is why
    // it is set back to null at the end of the test.
    g_pDTContainer = &container;
    const RwV3d at{100.0f, 0.0f, 50.0f}, east{1.0f, 0.0f, 0.0f};
    avatar->SetPosition(&at);
    avatar->SetDirection(&east);
    concepts.AddWorldPlayConcept(WORLD_PLAY_RANK_BATTLE);
    auto* arena = Running<CQelWorldConceptRB>(WORLD_PLAY_RANK_BATTLE);
    // Each round gets its own frame, camera and manager, so a controller found in one round cannot
    // be left over from the round before.
    for (int state : {0, 1, 2}) {
        SCOPED_TRACE(state);
        RwFrame frame{};
        // The frame is its own root with an identity matrix, which is enough for a camera to be
        // moved without a running engine.
        frame.root = &frame;
        frame.object.syncFlags = rwFRAMEPRIVATEHIERARCHYSYNC;
        rwMatrixSetIdentity(&frame.modelling);
        RwCamera engine{};
        engine.object.object.parent = &frame;
        RecordingCamera view(&engine);
        CQelGameCameraManager camera;
        camera.Create();
        camera.SetActiveCamera(&view);
        arena->ChangeRBState(state);
        // The cast is sound because the controller was looked up by the type of that same class.
        auto* direction = static_cast<CQelCameraDTController*>(camera.FindController(CQelCameraDTController::kType));
        if (state == 2) {
            ASSERT_NE(direction, nullptr);
            EXPECT_EQ(direction->GetNodeCount(), 1u);
            // Five frames of 0.1 make half a second, in which the camera goes from the avatar's x
            // of 100 to 102 while z stays at 50. Without the turn to the heading the same 2 units
            // would show up on z.
            for (int i = 0; i < 5; ++i)
                camera.Update(0.1f);
            // Half way along the curve, its +z turned onto the avatar's heading.
            EXPECT_NEAR(camera.GetCameraPos().x, 102.0f, 1e-3f);
            EXPECT_NEAR(camera.GetCameraPos().z, 50.0f, 1e-3f);
        } else {
            EXPECT_EQ(direction, nullptr);
        }
        camera.Destroy();
    }
    g_pDTContainer = nullptr;
}

TEST_F(FightConceptTest, RankBattleSkillsRefuseRingOutTargetsAndWaitForTheFight)
{
    CQelRankBattle* record = avatar->GetRankBattle();
    record->Create();
    concepts.AddWorldPlayConcept(WORLD_PLAY_RANK_BATTLE);
    auto* arena = Running<CQelWorldConceptRB>(WORLD_PLAY_RANK_BATTLE);
    // The avatar on team 2: team 2 is its own, team 1 the enemy.
    const std::uint8_t entries[3][6] = {{kFighter, 0, 0, 0, 2, 2}, {30, 0, 0, 0, 1, 2}, {31, 0, 0, 0, 1, 4}};
    // The 3 is the number of rows in `entries` and has to match it. The rows are only pointed to,
    // so they must live until the message has been handled.
    SQelEventRBBattleTeamInfo info{0, 0, 3, entries, {}, {}};
    RWS::CMsg teams(g_EventRBBattleTeamInfo, &info);
    RWS::_SendMsg(teams);
    EXPECT_TRUE(record->IsAttackableEnemy(30));
    EXPECT_FALSE(record->IsAttackableEnemy(kFighter));
    ASSERT_NE(record->FindMemberData(31), nullptr);

    unsigned int code = 0;
    EXPECT_FALSE(arena->CanUseSkill(30, code));
    // The wait for the fight is judged before the target: 30 is a proper target, as the same call
    // shows once the state is 5.
    EXPECT_EQ(code, 603u) << "before the fight";
    arena->ChangeRBState(5);
    EXPECT_TRUE(arena->CanUseSkill(30, code));
    // `code` still holds 603 from the first refusal, so 1083 proves that this refusal wrote its
    // own reason.
    EXPECT_FALSE(arena->CanUseSkill(31, code));
    EXPECT_EQ(code, 1083u) << "out of the ring";
    EXPECT_TRUE(arena->IsRingOut(31));
    sltest::ReportCapture reports;
    // A serial that is in no team counts as not out of the ring, with a warning in place of a
    // failure.
    EXPECT_FALSE(arena->IsRingOut(77));
    EXPECT_NE(reports.Text().find("[WARNING] Member: 77 not found"), std::string::npos);

    // Four bytes of serial and the new state: member 30 goes from 2 to 4, and the concept's answer
    // changes with the record.
    std::uint8_t out[5] = {30, 0, 0, 0, 4};
    RWS::CMsg player(g_EventRBBattlePlayerState, out);
    RWS::_SendMsg(player);
    EXPECT_TRUE(arena->IsRingOut(30));
    EXPECT_FALSE(concepts.IsEnemyTargetFromAvatarActor(avatar, 30u)) << "no object of that serial";
}

// An avatar made while no rank battle record is linked holds none.
class FightConceptWithoutRecordTest : public FightConceptTest
{
protected:
    // The link is one setting for the whole program, so the current one is kept aside before the
    // base SetUp replaces it with an empty one. linkRecords has to be cleared before that call
    // too.
    void SetUp() override
    {
        saved = API_GetSobAvatarLink();
        linkRecords = false;
        FightConceptTest::SetUp();
    }
    void TearDown() override
    {
        FightConceptTest::TearDown();
        // Put back after the base has taken the objects down, so that avatars made in later tests
        // get their records again.
        API_LinkSobAvatar(saved);
    }
    SQelSobAvatarLink saved;
};

TEST_F(FightConceptWithoutRecordTest, TheRankBattleAsksNothingOfAMissingRecord)
{
    ASSERT_EQ(avatar->GetRankBattle(), nullptr);
    concepts.AddWorldPlayConcept(WORLD_PLAY_RANK_BATTLE);
    auto* arena = Running<CQelWorldConceptRB>(WORLD_PLAY_RANK_BATTLE);
    ASSERT_NE(arena, nullptr);
    arena->ChangeRBState(5);
    // An object with serial 30 exists this time, so the refusal further down comes from the
    // missing record and not from a missing object.
    Player(30, {1, 0, 1});
    EXPECT_FALSE(arena->IsRingOut(30));
    unsigned int code = 0;
    // The arena is in state 5, so the wait for the fight is over, and without a record no target
    // can be refused as out of the ring.
    EXPECT_TRUE(arena->CanUseSkill(30, code)) << "no member is out of the ring";
    const RwV3d from{0, 0, 0}, to{1, 0, 1};
    // The result is left unread on purpose of the check: the call just has to return without
    // reaching into the null record.
    arena->IsMoveableArea(avatar, &from, &to);
    EXPECT_FALSE(concepts.IsEnemyTargetFromAvatarActor(avatar, 30u));
    EXPECT_EQ(concepts.FindNearEnemyFromAvatarActor(avatar), nullptr);
}

TEST(ArenaArea, ARingOutFighterMayOnlyLeaveTheStageOutwardOnBothAxes)
{
    sWORLD_TBLDAT world{};
    // The start is the larger corner on both axes, so the area has to sort each pair before it
    // compares. Taken as given, no point would lie between 50 and -50.
    world.vOutSideBattleStartLoc = {50, 0, 50};
    world.vOutSideBattleEndLoc = {-50, 0, -50}; // given the wrong way round
    world.vBattleStartLoc = {-10, 0, -10};
    world.vBattleEndLoc = {10, 0, 10};
    const CQelArenaArea area(world);
    EXPECT_TRUE(area.InArena({50, 0, -50})) << "the border is inside";
    EXPECT_FALSE(area.InArena({50.1f, 0, 0}));
    struct Case {
        RwV3d from, to;
        bool may;
    };
    // A target outside the stage is allowed outright: {20, 0, 0} passes although z falls from 5 to
    // 0. A target still on the stage needs both x and z to move away from the centre, so {6, 0, 5}
    // fails because z stands still. {9, 0, 0} is within 10 on both axes and so is back on the
    // stage.
    const Case cases[] = {
        {{5, 0, 5}, {6, 0, 6}, true},                                    // outward diagonally
        {{5, 0, 5}, {6, 0, 5}, false},                                   // along the edge on x alone
        {{5, 0, 5}, {5, 0, 6}, false},                                   // on z alone
        {{5, 0, 5}, {4, 0, 6}, false},                                   // towards the centre on x
        {{-5, 0, -5}, {-6, 0, -6}, true}, {{5, 0, 5}, {20, 0, 0}, true}, // outside the stage
        {{20, 0, 0}, {9, 0, 0}, false},                                  // back onto it
    };
    for (const Case& c : cases)
        EXPECT_EQ(area.RingOutMayGo(c.from, c.to), c.may)
            << c.from.x << "," << c.from.z << " -> " << c.to.x << "," << c.to.z;
}

TEST_F(FightConceptTest, TheScrambleWaitsForItsFightAndCountsOtherGuildsAsEnemies)
{
    concepts.AddWorldPlayConcept(WORLD_PLAY_DOJO_SCRAMBLE);
    auto* scramble = Running<CQelWorldConceptScramble>(WORLD_PLAY_DOJO_SCRAMBLE);
    EXPECT_EQ(scramble->GetState(), 2) << "it runs as soon as it is entered";
    for (std::uint32_t phase : {5u, 6u}) {
        avatar->GetDojo()->GetScramble()->uiState = phase;
        for (unsigned a = 0; a <= 9; ++a) {
            // Phase 6 is the fight, which allows all ten. In phase 5 the actions 0, 1, 2 and 4
            // have to wait, while 3 and 5 to 9 are free.
            const bool expected = phase == 6 || a == 3 || a > 4;
            EXPECT_EQ(scramble->IsEnableAction(static_cast<EAvatarAction>(a)), expected) << phase << " " << a;
        }
    }
    // The loop above left the phase at 6, so the refusals that follow are about guilds and not
    // about the fight's state.
    CQelSobPlayer* rival = Player(20, {3, 0, 0});
    rival->SetGuildName(L"Rojo");
    Player(21, {1, 0, 0})->SetGuildName(L"Azul");
    Pet(50, 20, {0, 1, 0});
    EXPECT_FALSE(scramble->IsAttackableEnemy(20)) << "an avatar without a guild has no enemies";
    EXPECT_EQ(scramble->GetNearAttackableEnemy(avatar), nullptr);
    avatar->GetGuild()->SetGuildName(L"Azul");
    EXPECT_TRUE(scramble->IsAttackableEnemy(20));
    EXPECT_TRUE(scramble->IsAttackableEnemy(50)) << "the pet of an enemy";
    EXPECT_FALSE(scramble->IsAttackableEnemy(21));
    // Player 21 is nearer, at 1 against 3, but shares the avatar's guild. The pet, also at 1,
    // leads to its owner, who is the rival as well.
    EXPECT_EQ(scramble->GetNearAttackableEnemy(avatar), rival);
    EXPECT_TRUE(concepts.IsEnemyTargetFromAvatarActor(avatar, 50u)) << "scramble state 6";
    // The guilds have not changed since the last yes, so leaving phase 6 is by itself enough to
    // end the hostility.
    avatar->GetDojo()->GetScramble()->uiState = 7;
    EXPECT_FALSE(concepts.IsEnemyTargetFromAvatarActor(avatar, 20u)) << "only while the scramble fights";
    EXPECT_TRUE(CQelWorldConceptScramble::IsEnemy(L"a", L"b"));
    EXPECT_FALSE(CQelWorldConceptScramble::IsEnemy(L"a", L"a"));
    // Enemies need two names that are both present and different. A null or empty name means no
    // guild, and a player without a guild is nobody's enemy.
    EXPECT_FALSE(CQelWorldConceptScramble::IsEnemy(L"a", nullptr));
    EXPECT_FALSE(CQelWorldConceptScramble::IsEnemy(L"", L"b"));
}

} // namespace
