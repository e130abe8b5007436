// The loading and teleport scenes with a recording loading dialog: the pages
// each entry shows, the variant each destination gets, when the dungeon
// fades start and how the time-machine teleport steps through its direction.
#include "tests/VyrClient/Client/Main/shell/StageSupport.h"

#include "VyrClient/Client/Main/shell/stage/CGameLoadingScene.h"
#include "VyrClient/Client/Main/shell/stage/CGameTeleportScene.h"
#include "VyrClient/Client/Main/shell/stage/CLoadingDialogLink.h"
#include "VyrClient/Client/Main/logic/CInputHandler.h"
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLAvatarInfo.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelWorldConceptTutorial.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/camera/QelSLLua.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptVUR.h"
#include "shared/lua/QelLuaState.h"

#include <string>
#include <vector>

namespace {

using stagetest::StageFixture;

// Tests read this log after the scenes have freed their dialogs, so the counts live here and not
// in the dialog.
struct DialogLog {
    std::vector<int> pages;
    std::vector<int> alphas;
    int created = 0;
    int destroyed = 0;
    // Counts objects, up in the constructor and down in the destructor, while destroyed counts
    // calls of Destroy(). Checking both shows that a dialog was closed and also freed.
    int alive = 0;
    // Must be set before a scene is constructed, because the scene creates its dialog in its
    // constructor.
    bool failCreate = false;
};

DialogLog& Log()
{
    static DialogLog log;
    return log;
}

class RecordingDialog final : public ILoadingDialog
{
public:
    RecordingDialog() { ++Log().alive; }
    ~RecordingDialog() override { --Log().alive; }
    int Create() override
    {
        ++Log().created;
        return Log().failCreate ? 0 : 1;
    }
    void Destroy() override { ++Log().destroyed; }
    void Update(float) override {}
    void Render() override {}
    void SetAlpha(unsigned char alpha) override { Log().alphas.push_back(alpha); }
    void Load_LoadingPage(int page) override { Log().pages.push_back(page); }
};

class Scenes : public StageFixture
{
protected:
    void SetUp() override
    {
        StageFixture::SetUp();
        // The tutorial's concept is made by the layer above the concepts, as the simulation's start links it.
        CQelWorldConceptTutorial::LinkMaker();
        // The reset also zeroes alive, so no dialog may exist at this point: its destructor would
        // later take the count to -1.
        Log() = {};
        // The maker hands over a new dialog on each call, and they all write to the one log.
        CLoadingDialogLink::Link(
            []() -> std::unique_ptr<ILoadingDialog> { return std::make_unique<RecordingDialog>(); });
    }
    void TearDown() override
    {
        // Undone in reverse order of SetUp: the dialog link goes while the base fixture's session
        // still stands.
        CLoadingDialogLink::UnLink();
        StageFixture::TearDown();
    }
    // Call it before the teleport scene is constructed, since the scene has chosen its variant by
    // the time the constructor returns.
    static void SetRuleType(std::uint8_t rule)
    {
        CQelSLGlobal::GetInstance()->GetAvatarInfo()->sWorldInfo.byRuleType = rule;
    }
    static CQelWorldConcept& Concepts() { return *CQelWorldConcept::GetInstance(); }
};

TEST_F(Scenes, EachEntryShowsItsPagesAndEndsWhereItsConceptSays)
{
    struct Case {
        const char* what;
        EWorldPlayConcept worldConcept;
        std::int32_t firstEntry;
        std::vector<unsigned char> events;
        // One entry more than events. The tutorial goes to 4 on finishing, to 6 on event 1 and to
        // 7 on event 2; 7 is the end state, which the plain entry reaches without any event.
        std::vector<int> states; // after finishing, then after each event
        std::vector<int> pages;
    } cases[] = {
        {"plain entry", WORLD_CONCEPT_FIRST_GRADE, 0, {}, {7}, {0}},
        {"first entry", WORLD_CONCEPT_FIRST_GRADE, 1, {1}, {4, 7}, {0, 1}},
        {"tutorial", WORLD_PLAY_TUTORIAL, 0, {1, 2}, {4, 6, 7}, {0, 1, 2}},
        {"first entry into a time-machine quest", WORLD_PLAY_TIME_MACHINE, 1, {}, {7}, {0}},
    };
    for (const auto& c : cases) {
        // Pages and counts are compared per row, so the log of the row before must not carry over.
        Log() = {};
        Concepts().DeleteGradeWorldPlayConcept(WORLD_CONCEPT_FIRST_GRADE);
        if (c.worldConcept != WORLD_CONCEPT_FIRST_GRADE)
            Concepts().AddWorldPlayConcept(c.worldConcept);
        {
            // The scene has a block of its own, so that its destructor has run before the log and
            // the concept's client state are checked below.
            CGameLoadingScene scene;
            ASSERT_NE(scene.GetDialog(), nullptr) << c.what;
            EXPECT_EQ(scene.GetState(), CGameLoadingScene::GAME_LOADING_STATE_LOADING) << c.what;
            // Set before loading finishes: with the same concept, finishing leads to 4 on a first
            // entry and straight to 7 otherwise.
            scene.SetFirstEnterMode(c.firstEntry);
            scene.GameLoadingFinished();
            std::vector<int> states = {scene.GetState()};
            for (unsigned char e : c.events) {
                scene.OnLoadingEvent(e);
                states.push_back(scene.GetState());
            }
            EXPECT_EQ(states, c.states) << c.what;
            // Update reports false even though every row has reached its end state by now.
            EXPECT_FALSE(scene.Update(0.1f)) << c.what;
        }
        EXPECT_EQ(Log().pages, c.pages) << c.what;
        // Exactly one Destroy, whether the dialog went at the end state or with the scene.
        EXPECT_EQ(Log().destroyed, 1) << c.what;
        EXPECT_EQ(Log().alive, 0) << c.what;
        // The static_cast relies on the row's concept having been added above, so each controller
        // type is only asked for under its own concept.
        if (c.worldConcept == WORLD_PLAY_TUTORIAL) {
            auto* tutorial =
                static_cast<CQelWorldConceptTutorial*>(Concepts().GetWorldConceptController(c.worldConcept));
            EXPECT_EQ(tutorial->GetClientState(), 1) << c.what;
        } else if (c.worldConcept == WORLD_PLAY_TIME_MACHINE) {
            auto* vur = static_cast<CQelWorldConceptVUR*>(Concepts().GetWorldConceptController(c.worldConcept));
            EXPECT_EQ(vur->GetClientState(), 1) << c.what;
        }
    }
}

TEST_F(Scenes, ADialogThatCannotBeCreatedIsDroppedAndTheStatesGoOn)
{
    Log().failCreate = true;
    CGameLoadingScene scene;
    EXPECT_EQ(scene.GetDialog(), nullptr);
    // Create returned 0, yet the scene still calls Destroy once and frees the object, all before
    // its constructor returns.
    EXPECT_EQ(Log().destroyed, 1);
    EXPECT_EQ(Log().alive, 0);
    // The same path as the first entry above, so the states can be seen to advance with no dialog
    // behind them.
    scene.SetFirstEnterMode(1);
    scene.GameLoadingFinished();
    scene.OnLoadingEvent(1);
    EXPECT_EQ(scene.GetState(), CGameLoadingScene::GAME_LOADING_STATE_END);
    EXPECT_TRUE(Log().pages.empty());
}

// The world's keys are off while a scene loads and back once it goes, whether
// it reached its end or was left half-way, as a stage leaving mid-loading does.
TEST_F(Scenes, TheWorldsKeysComeBackWhenTheSceneGoesBeforeItsEnd)
{
    CInputHandler* input = CInputHandler::GetInstance();
    // The unfinished round comes first, so the keys can only have come back through the destructor
    // there.
    for (const bool finished : {false, true}) {
        {
            CGameLoadingScene scene;
            EXPECT_FALSE(input->IsActive()) << "while loading";
            if (finished) {
                scene.GameLoadingFinished();
                ASSERT_EQ(scene.GetState(), CGameLoadingScene::GAME_LOADING_STATE_END);
            } else {
                EXPECT_EQ(scene.GetState(), CGameLoadingScene::GAME_LOADING_STATE_LOADING);
            }
        }
        EXPECT_TRUE(input->IsActive()) << (finished ? "after its end" : "left before its end");
        // The input handler is shared, so it is switched on by hand: a failed check in one round
        // must not spoil the next round or a later test.
        input->SetActive(true);
    }
}

TEST_F(Scenes, TheDestinationsRuleTypeChoosesTheVariantOnlyWhenTheWorldChanges)
{
    struct Case {
        std::int32_t changed;
        std::uint8_t rule;
        std::string kind;
    } cases[] = {
        {1, 14, "QWXJ"},   {1, 12, "ZQH"},    {1, 6, "VUR"},    {1, 0, "normal"},
        {0, 14, "normal"}, {0, 12, "normal"}, {0, 6, "normal"},
    };
    for (const auto& c : cases) {
        SetRuleType(c.rule);
        CGameTeleportScene scene(c.changed);
        CGameTeleportSceneNode* node = scene.GetNode();
        // A node that matches none of the three special types counts as normal, so a new variant
        // needs its own cast here.
        std::string kind = dynamic_cast<CGameQWXJTeleportScene*>(node)  ? "QWXJ"
                           : dynamic_cast<CGameZQHTeleportScene*>(node) ? "ZQH"
                           : dynamic_cast<CGameVURTeleportScene*>(node) ? "VUR"
                                                                        : "normal";
        EXPECT_EQ(kind, c.kind) << int(c.changed) << "/" << int(c.rule);
        // The rule type is kept even where changed is 0 and it had no say in the variant.
        EXPECT_EQ(scene.GetRuleType(), c.rule);
    }
}

TEST_F(Scenes, ThePlainSceneLetsTheNoticesGoAtThreeAndFadesTheDialogOutAtFive)
{
    CGameTeleportScene scene(0);
    EXPECT_EQ(Log().pages, std::vector<int>{0});
    scene.SetState(CHAR_TELEPORT_STATE_TELEPORT);
    EXPECT_FALSE(scene.IsAvatarReadySend());
    scene.SetState(CHAR_TELEPORT_STATE_LOAD_END);
    EXPECT_TRUE(scene.IsAvatarReadySend());
    scene.Update(0.1f);
    EXPECT_TRUE(Log().alphas.empty()) << "no fade before state 5";
    scene.SetState(CHAR_TELEPORT_STATE_FINISH);
    // Half the fade is gone after 0.075 s, so the whole takes 0.15 s. The next step brings the sum
    // to 0.175 s, and the alpha stops at 0 instead of running below it.
    scene.Update(0.075f);
    EXPECT_FALSE(scene.IsFinish());
    scene.Update(0.1f);
    EXPECT_TRUE(scene.IsFinish());
    ASSERT_EQ(Log().alphas.size(), 2u);
    EXPECT_EQ(Log().alphas[0], 127) << "half way: 0.5 × 255 truncated";
    EXPECT_EQ(Log().alphas[1], 0);
}

TEST_F(Scenes, TheDungeonFadesStartOnTheTwentyFirstUpdateInStateThree)
{
    for (std::uint8_t rule : {std::uint8_t{12}, std::uint8_t{14}}) {
        // The scene of the round before is already gone here, so clearing the log cannot upset the
        // alive count.
        Log() = {};
        SetRuleType(rule);
        CGameTeleportScene scene(1);
        scene.SetState(CHAR_TELEPORT_STATE_LOAD_END);
        // Twenty updates of 0.01 s make 0.2 s without a single alpha; the next update brings the
        // first one.
        for (int i = 0; i < 20; ++i)
            scene.Update(0.01f);
        EXPECT_TRUE(Log().alphas.empty()) << int(rule);
        EXPECT_FALSE(scene.IsAvatarReadySend()) << int(rule);
        scene.Update(0.01f);
        EXPECT_EQ(Log().alphas.size(), 1u) << int(rule);
        // Bounded at 20 updates, 1 s in all, so a fade that never ends fails the check below
        // instead of hanging the test.
        for (int i = 0; i < 20 && !scene.IsAvatarReadySend(); ++i)
            scene.Update(0.05f);
        EXPECT_TRUE(scene.IsAvatarReadySend()) << int(rule);
        // No direction is named by the data here: the scene is done once it reaches 5.
        scene.Update(0.01f);
        scene.SetState(CHAR_TELEPORT_STATE_FINISH);
        scene.Update(0.01f);
        EXPECT_TRUE(scene.IsFinish()) << int(rule);
    }
}

TEST_F(Scenes, TheTimeMachineTeleportWaitsForItsMovieTwentyOneFramesAndTheCinematic)
{
    SetRuleType(6);
    Concepts().AddWorldPlayConcept(WORLD_PLAY_TIME_MACHINE);
    // A scene that waits until it is broken off.
    CQelSLGlobal::GetInstance()->GetAvatarInfo()->uiSerialID = 70;
    // Serial 70 is the id just stored in the avatar info, so both name the same avatar.
    ASSERT_NE(CQelSLEventGenerator::SobAvatarCreate(1, 70, nullptr, 0), nullptr);
    CQelDTCinematicManager* cinematic = CQelDTCinematicManager::GetInstance();
    cinematic->CommandBegin(0.0f, 0.0f);
    cinematic->CommandBeginLayer();
    cinematic->CommnadBeginGroup();
    // The pause outlasts all updates of this test, so the cinematic stays running until it is
    // cleared by hand.
    cinematic->CommandPause(1000.0f);
    cinematic->CommandEnd();
    ASSERT_TRUE(cinematic->IsRunning());
    CGameTeleportScene scene(1);
    auto* node = dynamic_cast<CGameVURTeleportScene*>(scene.GetNode());
    ASSERT_NE(node, nullptr);
    scene.SetState(CHAR_TELEPORT_STATE_LOAD_END);
    EXPECT_EQ(Log().pages, (std::vector<int>{0, 1}));
    EXPECT_EQ(node->GetDirectionStep(), CGameVURTeleportScene::STEP_MOVIE);
    scene.Update(0.01f);
    EXPECT_EQ(node->GetDirectionStep(), CGameVURTeleportScene::STEP_MOVIE) << "the movie has not ended";
    // Only this event ends the movie step; the update before it left the step where it was. The 21
    // frames are counted from here.
    scene.OnLoadingEvent(1);
    for (int i = 0; i < 20; ++i)
        scene.Update(0.01f);
    EXPECT_NE(node->GetDialog(), nullptr);
    // The 21st update frees the dialog and moves on to the cinematic, well before the scene itself
    // ends.
    scene.Update(0.01f);
    EXPECT_EQ(node->GetDirectionStep(), CGameVURTeleportScene::STEP_WAIT_CINEMATIC);
    EXPECT_EQ(node->GetDialog(), nullptr);
    EXPECT_EQ(Log().alive, 0);
    scene.Update(0.01f);
    EXPECT_FALSE(scene.IsAvatarReadySend()) << "the cinematic still plays";
    // Clearing breaks the pause off early, and the manager gets its own update before the scene
    // looks at it again.
    cinematic->Clear();
    cinematic->Update(0.01f);
    scene.Update(0.01f);
    scene.Update(0.01f);
    EXPECT_TRUE(scene.IsAvatarReadySend());
    scene.SetState(CHAR_TELEPORT_STATE_FINISH);
    scene.Update(0.01f);
    EXPECT_TRUE(scene.IsFinish());
    auto* vur = static_cast<CQelWorldConceptVUR*>(Concepts().GetWorldConceptController(WORLD_PLAY_TIME_MACHINE));
    EXPECT_EQ(vur->GetClientState(), 1);
}

TEST_F(Scenes, WithoutADialogTheTimeMachineTeleportDoesNotWaitForAMovie)
{
    SetRuleType(6);
    // Set after SetUp, which resets the log, and before the scene asks for its dialog.
    Log().failCreate = true;
    CGameTeleportScene scene(1);
    auto* node = dynamic_cast<CGameVURTeleportScene*>(scene.GetNode());
    ASSERT_NE(node, nullptr);
    scene.SetState(CHAR_TELEPORT_STATE_LOAD_END);
    // The movie step is skipped, as no dialog is there to play a movie whose end could be
    // reported.
    EXPECT_EQ(node->GetDirectionStep(), CGameVURTeleportScene::STEP_COUNT_FRAMES);
}

TEST_F(Scenes, DirectionsRunOnlyIdentifiersThroughTheLuaApi)
{
    CQelLuaState* lua = GetLuaState();
    ASSERT_NE(lua, nullptr) << "the simulation session has its Lua state";
    // The counter is a Lua global, so the check at the end can tell how often the function really
    // ran.
    ASSERT_TRUE(lua->RunString("opened = 0 function Open_Cine_1() opened = opened + 1 end"));
    EXPECT_TRUE(CGameTeleportSceneNode::RunDirectionFunction(lua, "Open_Cine_1"));
    // The first name would set the counter to 99 if it were run as code, and os.exit could end the
    // test program. Missing is a proper identifier with no function behind it, and end is a
    // reserved word of Lua.
    for (const char* name : {"Open_Cine_1() opened = 99", "os.exit", "", "Missing", "end"})
        EXPECT_FALSE(CGameTeleportSceneNode::RunDirectionFunction(lua, name)) << name;
    // A failed Lua assert makes RunString return false; 1 means that the good name ran once and
    // the refused ones left the counter alone.
    ASSERT_TRUE(lua->RunString("assert(opened == 1)"));
    EXPECT_FALSE(CGameTeleportSceneNode::RunDirectionLink(0xFFFFFFFF));
    EXPECT_FALSE(CGameTeleportSceneNode::RunDirectionLink(1074)) << "no table, no direction";
}

} // namespace
