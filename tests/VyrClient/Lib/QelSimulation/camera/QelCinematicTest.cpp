// The cinematic manager on a fixed tick: where a scene may begin, how its
// layers, groups and commands follow each other, what its nodes wait for,
// the echo of the camera work, the skip request and the clean-up.
#include "tests/VyrClient/Lib/QelSimulation/DirectionSplineSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/CharStatesFixture.h"

#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraShakeController.h"
#include "VyrClient/Lib/QelSimulation/camera/QelGameCameraManager.h"
#include "VyrClient/Lib/QelSimulation/camera/lua/QelLuaGlueStack.h"
#include "VyrClient/Lib/QelSimulation/camera/QelSLLua.h"
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicCameraNode.h"
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicManager.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/direction/QelDTContainer.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Delete.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "core/QelCoreApi.h"
#include "core/QelLog.h"
#include "core/RwsMsg.h"
#include "engine/RwCamera.h"
#include "engine/RwMatrixOps.h"
#include "presentation/character/QelPLCharacter.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLResoucePackManager.h"
#include "presentation/core/QelPLResourceManager.h"
#include "shared/lua/QelLuaState.h"
#include "tests/support/RecordingCamera.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TableFiles.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelMobBrief.h"
#include "VyrClient/Lib/QelSimulation/objects/QelNpcBrief.h"
#include "shared/tables/TableContainer.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace cinematic_test {

// Serves both as the serial in the global avatar info and as that of the created actor. The two
// must agree for the actor to count as the avatar.
constexpr std::uint32_t kAvatar = 93;
// Opcodes of the packets the tests count with Sent: the skip request, and below it the
// acknowledgement of a scene.
constexpr std::uint16_t kCancel = 4241;
constexpr std::uint16_t kAck = 4242;

// Puts an avatar, a camera manager and a cinematic manager together and plays scenes by the same
// commands a script would give. Packets end in a recording sender, so a test can count what the
// server would have received.
class Cinematic : public charstates::CharStatesTest
{
protected:
    void SetUp() override
    {
        CharStatesTest::SetUp();
        g_pSLPacketGenerator = &generator;
        // Set before the avatar is created, so that the actor with this serial is known as the
        // avatar from the start.
        global.GetAvatarInfo()->uiSerialID = kAvatar;
        avatar = static_cast<CQelSobActor*>(CQelSLEventGenerator::SobAvatarCreate(1, kAvatar, nullptr, 0));
        // Scenes are begun at ground coordinates x and z. With the avatar at (100, 100), a scene
        // at the same place is always near enough.
        const RwV3d at{100.0f, 0.0f, 100.0f};
        avatar->SetPosition(&at);
        frame.root = &frame;
        frame.object.syncFlags = rwFRAMEPRIVATEHIERARCHYSYNC;
        rwMatrixSetIdentity(&frame.modelling);
        engine.object.object.parent = &frame;
        application.SetMain(&engine);
        // Differs from the 60 degrees of a scene, so that both the change and the return can be
        // seen.
        application.SetCalcFov(45.0f);
        camera.Create();
        camera.SetActiveCamera(&application);
        cinematic.Create();
    }
    void TearDown() override
    {
        // A scene holds locks and settings of the camera manager, so the cinematic manager goes
        // first.
        cinematic.Destroy();
        camera.Destroy();
        // The global points at a member of this fixture and must not outlive it.
        g_pSLPacketGenerator = nullptr;
        CharStatesTest::TearDown();
    }
    // Counts sent packets by their first two bytes, low byte first: 4242 is 146 followed by 16, as
    // 146 + 16 * 256 = 4242. Packets too short for an opcode are passed over.
    int Sent(std::uint16_t opcode) const
    {
        int n = 0;
        for (const auto& p : sender.packets)
            n += p.size() >= 2 && (p[0] | p[1] << 8) == opcode ? 1 : 0;
        return n;
    }
    // The scene is ticked before the camera. A camera step that a scene adds gets its first update
    // in the same tick, while an echo raised by the camera can move the scene on in the next tick
    // at the earliest.
    void Tick(float dt = 0.1f)
    {
        RWS::CMsg msg(g_EventUpdateTick, &dt);
        cinematic.HandleEvents(msg);
        camera.Update(dt);
    }
    // The ticks until the scene ends, at most `limit`.
    int TicksToEnd(int limit = 1000)
    {
        int ticks = 0;
        // The limit keeps a scene that never ends from hanging the test; the count returned then
        // equals the limit and fails the caller's check.
        while (cinematic.IsRunning() && ticks < limit) {
            Tick();
            ++ticks;
        }
        return ticks;
    }
    // Opens a scene at the avatar's place with one layer and one group, ready for commands.
    // Several tests go straight to CommandEnd from here, which also completes the group and layer
    // still open.
    void Begin()
    {
        cinematic.CommandBegin(100.0f, 100.0f);
        cinematic.CommandBeginLayer();
        cinematic.CommnadBeginGroup();
    }

    sltest::RecordingSender sender;
    // Takes the address of the sender, which is therefore declared before it.
    CQelSLPacketGenerator generator{&sender};
    CQelSLGlobal global;
    CQelSobActor* avatar = nullptr;
    RwFrame frame{};
    RwCamera engine{};
    RecordingCamera application;
    CQelGameCameraManager camera;
    CQelDTCinematicManager cinematic;
};

TEST_F(Cinematic, AScenePlaysOnlyWithin400OfTheAvatarAndARefusedOneIsAcknowledgedOnce)
{
    const float playerFov = camera.GetFov();
    const auto hidden = CQelSobManager::SOB_GROUP_VISIBLE_FILTER_CINEMATIC;
    // 500 - 100 = 400 exactly: the limit itself still counts as near enough.
    cinematic.CommandBegin(500.0f, 100.0f);
    EXPECT_EQ(Sent(kAck), 0) << "exactly 400.0 away";
    cinematic.CommandEnd();
    EXPECT_TRUE(cinematic.IsRunning());
    EXPECT_EQ(manager.GetGroupVisibleCount(hidden), 1) << "the avatar is hidden while a scene plays";
    EXPECT_FLOAT_EQ(camera.GetFov(), 60.0f) << "a scene plays at 60 degrees";
    EXPECT_EQ(TicksToEnd(), 1) << "begin and end only: it ends on the next tick";
    EXPECT_EQ(manager.GetGroupVisibleCount(hidden), 0);
    EXPECT_FLOAT_EQ(camera.GetFov(), playerFov) << "the player's field of view comes back";
    EXPECT_TRUE(camera.IsCollisionCheck());
    EXPECT_FALSE(camera.IsFinishLock());
    EXPECT_EQ(Sent(kAck), 0) << "a scene without an acknowledgement command sends none";

    // One hundredth beyond the limit. The acknowledgement goes out with the refusal itself, so the
    // server does not wait for a scene that never plays.
    cinematic.CommandBegin(500.01f, 100.0f);
    EXPECT_EQ(Sent(kAck), 1);
    // While a script is refused, a creating command returns this value instead of a serial.
    EXPECT_EQ(cinematic.CommandMobCreate(1, {}, 0.0f, 1, 0.0f), CQelDTCinematicManager::kRefused);
    cinematic.CommandBeginLayer();
    cinematic.CommandEnd();
    EXPECT_FALSE(cinematic.IsRunning()) << "the rest of a refused script does nothing";
    EXPECT_EQ(Sent(kAck), 1);

    // Without the avatar there is nothing to measure the distance from, even though the place is
    // one that was accepted before.
    CQelSLEventGenerator::SobDelete(kAvatar);
    cinematic.CommandBegin(100.0f, 100.0f);
    EXPECT_EQ(Sent(kAck), 2) << "without an avatar the scene is refused and acknowledged";
}

TEST_F(Cinematic, CommandsOfAGroupFollowEachOtherAndLayersWaitForAllTheirGroups)
{
    std::vector<std::pair<std::string, int>> on;
    int tick = 0;
    sltest::Recorder gui({&g_EventCinematicGuiCommand});
    gui.onMessage = [&](RWS::CMsg& msg) {
        // Notes the commands that switch something on, with the tick on which they arrive.
        // Switching off is left out, so the clean-up at the end of the scene does not disturb the
        // list.
        const auto* command = static_cast<const SQelEventCinematicGuiCommand*>(msg.pData);
        if (command->bShow)
            on.emplace_back(command->pcCommand, tick);
    };
    Begin();
    // 0.25 s with ticks of 0.1 s ends on the third tick. The next command of the group enters
    // within that same tick, hence "a" at 3.
    cinematic.CommandPause(0.25f);
    cinematic.CommandGuiCmd("a", 1, 0.0f); // acts as it enters
    cinematic.CommnadEndGroup();
    cinematic.CommnadBeginGroup();
    // Runs beside the first group and ends on the fifth tick, since 0.45 lies between 0.4 and 0.5.
    // It is the longer of the two and so decides when the second layer starts.
    cinematic.CommandPause(0.45f);
    cinematic.CommnadEndGroup();
    cinematic.CommandEndLayer();
    cinematic.CommandGuiCmd("lost", 1, 0.0f); // outside a group
    cinematic.CommandBeginLayer();
    cinematic.CommnadBeginGroup();
    cinematic.CommandGuiCmd("b", 1, 0.0f);
    cinematic.CommnadEndGroup();
    cinematic.CommandEndLayer();
    cinematic.CommandEnd();
    while (cinematic.IsRunning() && tick < 50) {
        // Counted before the tick runs, so a message raised during the first tick is noted as 1.
        ++tick;
        Tick();
    }
    EXPECT_EQ(on, (std::vector<std::pair<std::string, int>>{{"a", 3}, {"b", 5}}))
        << "a enters on the tick the pause ends; b when the longer group of the first layer ends";
}

TEST_F(Cinematic, NodesLastTheirDelaysAndTimes)
{
    struct Case {
        const char* what;
        void (*build)(CQelDTCinematicManager&);
        int ticks; // of 0.1 s, to the end of the scene
    } cases[] = {
        {"an end balloon shows 2.0 s and lingers 1.0 s",
         [](CQelDTCinematicManager& m) { m.CommandBalloonEnd(kAvatar, 5, 0, 0, 2.0f, 0.0f); }, 30},
        {"a begin balloon lets its group go on at once",
         [](CQelDTCinematicManager& m) { m.CommandBalloonBegin(kAvatar, 5, 0, 0, 0.0f); }, 1},
        {"a flash that never reports back ends 30 s after it shows",
         [](CQelDTCinematicManager& m) { m.CommandFlash("f.swf", 0, 1.0f, 0.0f); }, 300},
        {"a fade lasts its delay and its time",
         [](CQelDTCinematicManager& m) { m.CommandFadeIn(2.0f, 255, 255, 255, 1.0f); }, 30},
        {"an asynchronous camera command lets its group go on",
         [](CQelDTCinematicManager& m) {
             m.CommandCameraAsyncBegin();
             m.CommandCameraSoftPause(5.0f, 0.0f);
             m.CommandCameraAsyncEnd();
         },
         1},
        {"a synchronous camera command waits for its step's echo",
         [](CQelDTCinematicManager& m) { m.CommandCameraSoftPause(0.5f, 0.0f); }, 6},
    };
    for (const Case& c : cases) {
        Begin();
        c.build(cinematic);
        cinematic.CommandEnd();
        EXPECT_EQ(TicksToEnd(), c.ticks) << c.what;
    }
}

TEST_F(Cinematic, AnEchoFromAnEndedSceneFinishesNothing)
{
    Begin();
    // Far longer than the test, so the scene can end early through a wrong echo or through Clear,
    // but not by itself.
    cinematic.CommandCameraSoftPause(100.0f, 0.0f);
    cinematic.CommandEnd();
    Tick();
    // The right node number but the number of the scene before: an echo must match in both to
    // finish a command.
    SQelEventCinematicEcho old{{cinematic.GetScene() - 1, 1}};
    RWS::CMsg stale(g_EventCinematicEcho, &old);
    cinematic.HandleEvents(stale);
    Tick();
    EXPECT_TRUE(cinematic.IsRunning()) << "an echo of another scene is ignored";
    // Breaks the scene off; it still counts as running until the next tick, and the finish lock on
    // the camera is released with it.
    cinematic.Clear();
    EXPECT_EQ(TicksToEnd(), 1);
    EXPECT_FALSE(camera.IsFinishLock());
}

TEST_F(Cinematic, ClearingAPlayingSceneRemovesWhatItMadeAndAcknowledgesAgain)
{
    sltest::Recorder breaks({&g_EventCinematicBreak});
    sltest::Recorder gui({&g_EventCinematicGuiCommand});
    Begin();
    // The monster is created as the command is given, not when its node plays, and its serial
    // comes back at once. It stays invisible until the scene shows it.
    const unsigned mob = cinematic.CommandMobCreate(1, {100.0f, 0.0f, 105.0f}, 90.0f, 0, 0.0f);
    cinematic.CommnadEndGroup();
    cinematic.CommnadBeginGroup();
    cinematic.CommandGuiCmd("quest", 1, 0.0f);
    cinematic.CommandServerAck();
    cinematic.CommandPause(100.0f);
    cinematic.CommandEnd();
    CQelSob* created = CQelSobManager::Find(mob);
    ASSERT_NE(created, nullptr);
    EXPECT_FALSE(created->GetSobProxy()->IsProxySystemVisible()) << "made invisible from the start";
    // Enough ticks for the second group to work through its command and its acknowledgement and to
    // arrive at the long pause.
    for (int i = 0; i < 5; ++i)
        Tick();
    EXPECT_EQ(Sent(kAck), 1) << "the acknowledgement command";
    cinematic.Clear();
    EXPECT_EQ(breaks.Count(g_EventCinematicBreak), 1);
    EXPECT_EQ(Sent(kAck), 2) << "the scene's pending acknowledgement is sent again when it is broken off";
    EXPECT_EQ(CQelSobManager::Find(mob), nullptr);
    // Once on and once off: the script never switched "quest" off, so breaking the scene off does
    // it.
    EXPECT_EQ(gui.Count(g_EventCinematicGuiCommand), 2) << "the command left on is switched off";
    EXPECT_EQ(TicksToEnd(), 1);
    CQelPLResourceManager* resources = CQelPLResourceManager::GetInstance();
    ASSERT_NE(resources, nullptr);
    // Set by hand to stand for somebody else's load scheduling. A Clear with no scene playing must
    // leave it alone, as it would otherwise give back something no scene had taken.
    resources->m_bLoadScheduling = 1;
    cinematic.Clear();
    EXPECT_EQ(breaks.Count(g_EventCinematicBreak), 1) << "an idle clear breaks nothing";
    EXPECT_EQ(resources->m_bLoadScheduling, 1) << "and gives nothing back";
    // The resource manager is shared with other tests, so the flag is put back.
    resources->m_bLoadScheduling = 0;
}

// The awarding scene plays inside the narration, which already holds the
// direct-play concept: the scene neither adds a second one nor ends the one it
// did not add.
TEST_F(Cinematic, TheDirectPlayConceptIsAddedOnceAndEndedByWhoeverAddedIt)
{
    CQelWorldConcept concepts;
    int added = 0;
    sltest::Recorder states({&g_EventChangeWorldConceptState});
    states.onMessage = [&](RWS::CMsg& msg) {
        const auto* change = static_cast<const SQelEventChangeWorldConceptState*>(msg.pData);
        // Counts just the additions of the direct-play concept; changes to other concepts and
        // removals add nothing.
        added += change->eWorldConcept == WORLD_PLAY_DIRECT && change->uiState == 1 ? 1 : 0;
    };
    struct Case {
        const char* name;
        bool heldBefore;
    };
    for (const Case& c : {Case{"within the narration", true}, Case{"alone", false}}) {
        SCOPED_TRACE(c.name);
        added = 0;
        if (c.heldBefore)
            concepts.AddWorldPlayConcept(WORLD_PLAY_DIRECT);
        Begin();
        cinematic.CommnadEndGroup();
        cinematic.CommandEndLayer();
        cinematic.CommandEnd();
        // One addition in both rounds, from different sides: in the first the test added it and
        // the scene held back, in the second the scene did it.
        EXPECT_EQ(added, 1);
        EXPECT_TRUE(concepts.IsActivePlayConcept(WORLD_PLAY_DIRECT));
        EXPECT_EQ(TicksToEnd(), 1);
        EXPECT_EQ(concepts.IsActivePlayConcept(WORLD_PLAY_DIRECT), c.heldBefore)
            << "the scene ends only the concept it added";
        // Takes the concept away again, so that the second round really starts without it. In that
        // round the scene has already ended it.
        concepts.RemoveWorldPlayConcept(WORLD_PLAY_DIRECT);
    }
}

TEST_F(Cinematic, TheSkipRequestReachesTheServerOnlyWhenAllowed)
{
    RWS::CMsg skip(g_EventESCinNarrationMode, nullptr);
    // Allowed before a scene begins, and this must not carry over: Begin starts the next scene as
    // not skippable, as the second check below shows.
    cinematic.SetSkippable(1);
    cinematic.HandleEvents(skip);
    EXPECT_EQ(Sent(kCancel), 0) << "no scene plays";
    Begin();
    cinematic.CommandPause(100.0f);
    cinematic.CommandEnd();
    cinematic.HandleEvents(skip);
    EXPECT_EQ(Sent(kCancel), 0) << "the scene is not skippable";
    // Allowed again, now during the scene, and the same request goes through.
    cinematic.SetSkippable(1);
    cinematic.HandleEvents(skip);
    EXPECT_EQ(Sent(kCancel), 1);
    EXPECT_TRUE(cinematic.IsRunning()) << "the server's end breaks it off, not the request";
}

// A scene's spline move walks the monster along the spline on the ground,
// and the scene goes on once the monster stands idle again.
TEST_F(Cinematic, ASplineMoveWalksTheActorOnTheGroundUntilItStandsAgain)
{
    // The global points at this local container; it is reset below, before the checks and before
    // the container goes away.
    CQelDTContainer container;
    ASSERT_TRUE(dtsplinetest::Load(container, {dtsplinetest::Line("camino", 5, 0.25f)}));
    g_pDTContainer = &container;
    CQelSobActor* walker = Make(0, {10.0f, 0.0f, 10.0f});
    // 3 s in small steps, so the monster has finished spawning and its height has settled before
    // the start position is taken.
    Run(walker, 60, 0.05f); // spawned and standing
    const RwV3d from = walker->GetPosition();
    Begin();
    cinematic.CommandSobSplineMove(walker->GetSerialID(), from, "camino", 0.0f);
    cinematic.CommandEnd();
    int ticks = 0;
    // The bound of 100 ticks is 5 s, well beyond the length of the spline.
    while (cinematic.IsRunning() && ticks < 100) {
        // Scene and monster advance by the same step. The scene orders the move and then watches
        // the monster, so without the second call it would wait for a walk that never happens.
        Tick(0.05f);
        Run(walker, 1, 0.05f);
        ++ticks;
    }
    g_pDTContainer = nullptr;
    EXPECT_FALSE(cinematic.IsRunning());
    EXPECT_GT(ticks, 15) << "a second of spline";
    // The line runs along +z, so x stays and z grows. The height comes from the ground and not
    // from the spline.
    EXPECT_NEAR(walker->GetPosition().x, from.x, 1e-3f);
    EXPECT_GT(walker->GetPosition().z, from.z + 2.5f);
    EXPECT_FLOAT_EQ(walker->GetPosition().y, 2.0f) << "on the ground";
    EXPECT_EQ(StateId(walker), 3u) << "idle again";
}

// A scene's monster and NPC carry the briefs a spawn of the server would: the
// record's life, energy and speeds, and the fixed bytes past them.
TEST_F(Cinematic, AScenesMonsterAndNpcCarryTheirRecordsBriefs)
{
    // The tables are written to and loaded from this folder by its full path.
    TempFolder tmp{"vyr_cinematic_briefs_", TempFolder::Stay};
    const std::string at = (tmp.Path() / "").string();
    // One record, number 31, written as both the monster and the NPC table, so the same values are
    // expected in two different briefs.
    const vyr_tables::TableData rows{
        {"Tblidx", "Validity_Able", "Basic_LP", "Basic_EP", "Walk_Speed", "Run_Speed", "Attack_Speed_Rate"},
        {{"31", "1", "900", "70", "1.5", "4.25", "1200"}}};
    ASSERT_TRUE(testtables::WriteTable("CMobTable", at + "table_mob_data", rows));
    ASSERT_TRUE(testtables::WriteTable("CNPCTable", at + "table_npc_data", rows));
    CTableContainer tables;
    ASSERT_TRUE(testtables::LoadTables(
        tables, {{CTableContainer::TABLE_MOB, "table_mob_data"}, {CTableContainer::TABLE_NPC, "table_npc_data"}},
        at));
    const sltest::TablesInUse inUse(tables);
    // Copies of the briefs as they travel in the creation message, before the actor does anything
    // with them.
    std::vector<sMOB_BRIEF> mobs;
    std::vector<sNPC_BRIEF> npcs;
    sltest::Recorder created({&g_EventSobCreate});
    created.onMessage = [&](RWS::CMsg& msg) {
        const auto* create = static_cast<const SQelEventSobCharacterCreate*>(msg.pData);
        // The class id decides what pBrief points to: 4 is a monster and 3 an NPC. Other classes,
        // whose briefs have another layout, are passed over.
        if (create->uiClassId == 4)
            mobs.push_back(*static_cast<const sMOB_BRIEF*>(create->pBrief));
        else if (create->uiClassId == 3)
            npcs.push_back(*static_cast<const sNPC_BRIEF*>(create->pBrief));
    };
    sltest::ReportCapture reports;
    Begin();
    cinematic.CommandMobCreate(31, {100.0f, 0.0f, 105.0f}, 0.0f, 1, 0.0f);
    cinematic.CommnadEndGroup();
    cinematic.CommnadBeginGroup();
    cinematic.CommandNpcCreate(31, {101.0f, 0.0f, 105.0f}, 0.0f, 1, 0.0f);
    cinematic.CommnadEndGroup();
    cinematic.CommnadBeginGroup();
    // Number 77 is not in the table. The monster is created all the same: life stays 0 and the
    // fixed bytes are filled in, and the missing record is reported.
    cinematic.CommandMobCreate(77, {102.0f, 0.0f, 105.0f}, 0.0f, 1, 0.0f);
    cinematic.CommnadEndGroup();
    cinematic.CommandEnd();
    TicksToEnd();
    // Fatal checks, because the elements are accessed by index below.
    ASSERT_EQ(mobs.size(), 2u);
    ASSERT_EQ(npcs.size(), 1u);
    // Reads a float out of a byte array by copying it, as the bytes need not be aligned for a
    // float.
    auto floatAt = [](const std::uint8_t* bytes) {
        float value = 0.0f;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    };
    const sMOB_BRIEF& mob = mobs[0];
    EXPECT_EQ(mob.tblidx, 31u);
    EXPECT_EQ(mob.dwCurLP, 900u);
    EXPECT_EQ(mob.dwMaxLP, 900u);
    EXPECT_EQ(mob.wCurEP, 70u);
    EXPECT_EQ(mob.wMaxEP, 70u);
    EXPECT_FLOAT_EQ(mob.fLastWalkingSpeed, 1.5f);
    EXPECT_FLOAT_EQ(mob.fLastRunningSpeed, 4.25f);
    // Three further floats lie behind the named running speed, and the run speed of the record
    // fills them too: four equal values of 4.25.
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(floatAt(mob.abyUnread0 + i * 4), 4.25f) << "run speed " << i + 2 << " of four";
    EXPECT_EQ(mob.wAttackSpeedRate, 1200u);
    EXPECT_FLOAT_EQ(floatAt(mob.abyUnread1), 100.0f) << "byte 38";
    EXPECT_EQ(mob.secondTblidx, 1u) << "byte 42";
    EXPECT_EQ(mob.abyUnread2[4], 10u) << "byte 50";
    EXPECT_EQ(mob.bHaveWishgem, 0u);
    const sNPC_BRIEF& npc = npcs[0];
    EXPECT_EQ(npc.dwMaxLP, 900u);
    for (float run : npc.fLastRunningSpeed)
        EXPECT_FLOAT_EQ(run, 4.25f);
    EXPECT_FLOAT_EQ(npc.fSkillAnimationSpeedModifier, 100.0f);
    EXPECT_EQ(npc.dwNickName, 0xFFFFFFFFu) << "byte 46";
    EXPECT_EQ(npc.bySizeRate, 10u) << "byte 50";
    const sMOB_BRIEF& missing = mobs[1];
    EXPECT_EQ(missing.tblidx, 77u);
    EXPECT_EQ(missing.dwMaxLP, 0u);
    EXPECT_EQ(missing.secondTblidx, 1u);
    EXPECT_NE(reports.Text().find("monster table error( 77 ) "), std::string::npos) << reports.Text();
    // The scene's objects go before the tables they read.
    cinematic.Destroy();
    manager.Destroy();
}

// A name of 40 characters keeps 31. Setting null afterwards on the same node empties the name and
// does not leave the old one standing.
TEST(CinematicCameraNode, ASplineNameIsCutTo31Characters)
{
    CQelDTCinematicCameraNode node;
    node.SetDataSPlineSelf({}, 0, 0, 0, std::string(40, 's').c_str(), 0.0f, 0);
    EXPECT_EQ(std::strlen(node.GetSplineName()), 31u);
    node.SetDataSPlineSelf({}, 0, 0, 0, nullptr, 0.0f, 0);
    EXPECT_STREQ(node.GetSplineName(), "");
}

} // namespace cinematic_test

// ---- the simulation script ----

namespace cinematic_test {

// Adds the script state to the cinematic fixture. The tests write small scripts and mostly read
// the result from the two camera shake factors, which a script can set and C++ can read.
class SimulationScript : public Cinematic
{
protected:
    void SetUp() override
    {
        Cinematic::SetUp();
        std::filesystem::create_directories("script");
        // The scripts are loose files here, not in a pack.
        CQelPLResoucePackManager* packs = CQelPLResoucePackManager::GetInstance();
        // The flags belong to a shared manager. They are kept here and put back in TearDown, so
        // other tests find their packs again.
        packFlags = packs->GetActiveTypeFlags();
        packs->SetActiveTypeFlags(0);
    }
    void TearDown() override
    {
        CQelPLResoucePackManager::GetInstance()->SetActiveTypeFlags(packFlags);
        SLLua_Release();
        // The factors are static and would otherwise carry values such as 1020 into the next test.
        CQelCameraShakeController::ResetShakeFactor();
        Cinematic::TearDown();
    }
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the script is loaded.
    static void Script(const std::string& file, const std::string& text) { std::ofstream("script/" + file) << text; }
    // Returns false when the text does not load or fails while running, so a failed assert inside
    // the script fails the test. The name hides the inherited Run that moves an actor on.
    static bool Run(const std::string& text) { return GetLuaState()->RunString(text.c_str()); }

    TempFolder folder;
    unsigned int packFlags = 0;
};

TEST_F(SimulationScript, TheSetupCallRunsOnceAndHooksCallWhatTheScriptRegistered)
{
    // Longer than the space for a hook's name. The script defines a function with the first 127
    // characters and registers all 200, so the hook finds it just when the name is cut at exactly
    // that length.
    const std::string longName(200, 'n');
    Script("sl.lua", "calls = 0\n"
                     "function Init(n) calls = calls + 1; LuaGlue_SetCameraShakeFactor(calls, n) end\n"
                     "LuaGlue_RegisterSLSetupData('Init')\n"
                     "function Camera(step) LuaGlue_SetCameraShakeFactor("
                     "LuaGlue_GetSkillAttackSerialId() * 100 + LuaGlue_GetSkillTargetSerialId(), step) end\n"
                     "LuaGlue_RegisterQZBCameraStart('Camera')\n"
                     "function " +
                         longName.substr(0, 127) +
                         "(id) LuaGlue_SetCameraShakeFactor(id, 0) end\n"
                         "LuaGlue_RegisterExplosionCamera('" +
                         longName + "')\n");
    SLLua_Setup();
    // calls was 0 and is raised by Init, so a second run would show 2 here.
    EXPECT_FLOAT_EQ(CQelCameraShakeController::m_fShakeFactor, 1.0f) << "Init ran once";
    EXPECT_FLOAT_EQ(CQelCameraShakeController::m_fShakeMaxHeightFactor, 1.0f) << "with 1";
    LuaExec_QZBCameraStart(10, 20, 3);
    // The script can read both serials during the hook: 10 * 100 + 20 = 1020. The step number
    // arrives as the argument.
    EXPECT_FLOAT_EQ(CQelCameraShakeController::m_fShakeFactor, 1020.0f);
    EXPECT_FLOAT_EQ(CQelCameraShakeController::m_fShakeMaxHeightFactor, 3.0f);
    LuaExec_ExplosionCamera(5);
    EXPECT_FLOAT_EQ(CQelCameraShakeController::m_fShakeFactor, 5.0f) << "a long name keeps its first 127 characters";
}

// A script that registers none of the hooks (or empties their names): the
// setup call and every hook run their bare argument list, which does not
// load, and each call is reported once through the state's error handlers.
std::vector<std::string> g_scriptReports;
// The state takes a plain function as its error handler, so the reports are collected in a global
// that the tests empty before use.
void KeepScriptReport(const char* text)
{
    g_scriptReports.emplace_back(text ? text : "");
}

TEST_F(SimulationScript, AHookTheScriptDidNotRegisterReportsItsCall)
{
    std::string script;
    for (const char* hook : {"SLSetupData", "SkillCastingEnter", "SkillCastingExit", "SkillActionEnter",
                             "SkillActionExit", "QZBSkillStepEnter", "QZBSkillStepExit", "QZBCameraStart",
                             "DjinnDNEnter", "ExplosionCamera", "ObserverCamera"})
        script += std::string("LuaGlue_Register") + hook + "('')\n";
    Script("sl.lua", script);
    g_scriptReports.clear();
    // Creating and compiling are called separately here, so that the handler is linked before the
    // setup call makes its report.
    SLLua_CreateState();
    GetLuaState()->LinkErrorHandler(&KeepScriptReport);
    SLLua_Compile();
    ASSERT_EQ(g_scriptReports.size(), 1u) << "the setup call of nobody";
    EXPECT_NE(g_scriptReports[0].find("luaL_loadbuffer"), std::string::npos) << g_scriptReports[0];
    const std::pair<const char*, std::function<void()>> hooks[] = {
        {"casting enter", [] { LuaExec_SkillCastingEnter(1, 2); }},
        {"casting exit", [] { LuaExec_SkillCastingExit(1, 2, 0); }},
        {"action enter", [] { LuaExec_SkillActionEnter(1, 2); }},
        {"action exit", [] { LuaExec_SkillActionExit(1, 2); }},
        {"step enter", [] { LuaExec_QZBSkillStepEnter(1, 2, 3, 4); }},
        {"step exit", [] { LuaExec_QZBSkillStepExit(1, 2, 3, 4); }},
        {"combo camera", [] { LuaExec_QZBCameraStart(1, 2, 3); }},
        {"sky event", [] { LuaExec_DjinnDNEnter(); }},
        {"explosion camera", [] { LuaExec_ExplosionCamera(5); }},
        {"observer camera", [] { LuaExec_ObserverCamera(6); }},
    };
    for (const auto& [name, call] : hooks) {
        // Emptied before each hook, so that exactly one report can be pinned on the hook just
        // called.
        g_scriptReports.clear();
        call();
        ASSERT_EQ(g_scriptReports.size(), 1u) << name;
        EXPECT_NE(g_scriptReports[0].find("luaL_loadbuffer"), std::string::npos) << name << ": " << g_scriptReports[0];
    }
}

// Before the script's state exists (or after it is released) the hooks do
// nothing at all: not even the stack the script edits is reset.
TEST_F(SimulationScript, WithoutAStateAHookLeavesTheScriptsStackAlone)
{
    SLLua_Release();
    CQelLuaGlueStack* stack = CQelLuaGlueStack::GetInstance();
    ASSERT_NE(stack, nullptr);
    const std::pair<const char*, std::function<void()>> hooks[] = {
        {"casting enter", [] { LuaExec_SkillCastingEnter(1, 2); }},
        {"casting exit", [] { LuaExec_SkillCastingExit(1, 2, 0); }},
        {"action enter", [] { LuaExec_SkillActionEnter(1, 2); }},
        {"action exit", [] { LuaExec_SkillActionExit(1, 2); }},
        {"step enter", [] { LuaExec_QZBSkillStepEnter(1, 2, 3, 4); }},
        {"step exit", [] { LuaExec_QZBSkillStepExit(1, 2, 3, 4); }},
        {"camera start", [] { LuaExec_QZBCameraStart(1, 2, 3); }},
    };
    for (const auto& [name, hook] : hooks) {
        // Marks the stack with values the hooks do not pass: 7 and 8 against 1 and 2. A hook that
        // reset the stack or entered its own serials would be seen.
        stack->SetEditMode(CQelLuaGlueStack::EDIT_OBJECT);
        stack->SetSkillSerials(7, 8);
        hook();
        EXPECT_EQ(stack->GetEditMode(), CQelLuaGlueStack::EDIT_OBJECT) << name;
        EXPECT_EQ(stack->GetSkillAttackSerialId(), 7u) << name;
    }
    // The stack is shared, so the marks are taken off again.
    stack->Reset();
}

TEST_F(SimulationScript, QueriesAndTheTransformStackWorkOnActorsBySerial)
{
    SLLua_Setup();
    CQelSobActor* editable = Make(0, {10.0f, 0.0f, 10.0f});
    // Facing +z from (10, 10), two units to the front is z = 12 and two to the right is x = 12.
    const RwV3d north{0.0f, 0.0f, 1.0f};
    editable->SetDirection(&north);
    // This flag is what lets a script edit an actor. The second actor has it cleared, so the pair
    // shows both outcomes of the same script.
    editable->SetFlags(editable->GetFlags() | 0x80);
    CQelSobActor* fixed = Make(0, {20.0f, 0.0f, 20.0f});
    fixed->SetFlags(fixed->GetFlags() & ~0x80u);
    const std::string e = std::to_string(editable->GetSerialID());
    const std::string f = std::to_string(fixed->GetSerialID());
    const float groundY = editable->GetPosition().y;
    const float fixedY = fixed->GetPosition().y;
    // For a serial that does not exist the type is 4294967295, the largest 32-bit value, and not
    // an error that would stop the script.
    EXPECT_TRUE(Run("local x, y, z = LuaGlue_GetActorFrontPosition(" + e +
                    ", 0, 2)\n"
                    "assert(x == 10 and z == 12, x .. ' ' .. z)\n"
                    "x, y, z = LuaGlue_GetActorRightPosition(" +
                    e +
                    ", 0, 2)\n"
                    "assert(math.abs(x - 12) < 1e-6 and math.abs(z - 10) < 1e-6, x .. ' ' .. z)\n"
                    "assert(LuaGlue_IsAvatarActor(" +
                    std::to_string(kAvatar) +
                    ") == 1)\n"
                    "assert(LuaGlue_IsAvatarActor(123456) == 0)\n"
                    "assert(LuaGlue_GetActorType(123456) == 4294967295)\n"));
    // The position is an offset to where the actor stands: 2 in height lifts the first one by 2
    // and leaves the other where it was.
    for (const std::string& serial : {e, f})
        EXPECT_TRUE(Run("LuaGlue_ActiveActor(" + serial +
                        ")\nLuaGlue_BeginTransform()\n"
                        "LuaGlue_SetPosition(0, 2, 0)\nLuaGlue_EndTransform()\n"));
    EXPECT_FLOAT_EQ(editable->GetPosition().y, groundY + 2.0f) << "an actor that may be edited is lifted";
    EXPECT_FLOAT_EQ(fixed->GetPosition().y, fixedY);

    // About 1131 units from the avatar, since both axes differ by 800. That is far beyond 400, so
    // the scene is refused and its commands return the largest 32-bit value.
    cinematic.CommandBegin(900.0f, 900.0f);
    EXPECT_TRUE(Run("assert(LuaGlue_AddCNMobCreate(1, 0, 0, 0, 0, 0) == 4294967295)"))
        << "a refused scene takes no commands";
}

// A bone of the actor's character places the edited position at that bone
// plus the offset; a bone the character lacks, or none named, logs its line
// and places it at the actor plus the offset.
TEST_F(SimulationScript, ABonePositionStartsFromTheActorsBoneAndAnUnknownBoneFromTheActor)
{
    SLLua_Setup();
    // The figure is a mod of the data folder.
    CQelPLResoucePackManager::GetInstance()->SetActiveTypeFlags(packFlags);
    CQelSobActor* actor = Make(0, {10.0f, 0.0f, 10.0f});
    actor->SetFlags(actor->GetFlags() | 0x80);
    scene.LoadAll();
    // Back to loose files once the figure is loaded.
    CQelPLResoucePackManager::GetInstance()->SetActiveTypeFlags(0);
    auto* proxy = dynamic_cast<CQelSobCharProxy*>(actor->GetSobProxy());
    ASSERT_NE(proxy, nullptr);
    CQelPLCharacter* character = proxy->GetCharacter();
    ASSERT_NE(character, nullptr);
    const std::string serial = std::to_string(actor->GetSerialID());
    struct Case {
        const char* bone;
        bool known;
    };
    for (const Case& c : {Case{"Bip01 Head", true}, Case{"Bip01 Tail", false}, Case{"", false}}) {
        SCOPED_TRACE(c.bone);
        // A new log per case, so that a line of the case before cannot be taken for one of this
        // case.
        std::filesystem::remove("vyrlog.txt");
        // Brings the bones to where the actor now stands, as the case before has moved it. The
        // bone matrix is read after this for the same reason.
        character->Update(0.016f);
        const RwMatrix* bone = character->GetBoneMatrix("Bip01 Head");
        ASSERT_NE(bone, nullptr);
        // The origin to expect: the head bone if the name is known, else the actor's own position.
        const RwV3d from = c.known ? bone->pos : actor->GetPosition();
        if (c.known) {
            // Makes sure that the two origins lie clearly apart; otherwise the known bone could
            // not be told from the fallback.
            EXPECT_GT(std::abs(from.y - actor->GetPosition().y), 1.0f) << "the head stands above the feet";
        }
        EXPECT_TRUE(Run("LuaGlue_ActiveActor(" + serial + ")\nLuaGlue_BeginTransform()\nLuaGlue_SetBonePosition('" +
                        c.bone + "', 1, 2, 3)\nLuaGlue_EndTransform()\n"));
        const RwV3d at = actor->GetPosition();
        EXPECT_NEAR(at.x, from.x + 1.0f, 1e-4f);
        EXPECT_NEAR(at.y, from.y + 2.0f, 1e-4f);
        EXPECT_NEAR(at.z, from.z + 3.0f, 1e-4f);
        std::ifstream in("vyrlog.txt");
        const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string missing = std::string("LuaGlue_SetBonePosition - bone name(") + c.bone + ") is not exist";
        // Works both ways: the line must be there for an unknown name and must be missing for a
        // known one.
        EXPECT_EQ(log.find(missing) != std::string::npos, !c.known) << log;
    }
}

// Transform ends with no actor to edit, 100,000 of them in ten seconds of the
// log's clock, write a line a second, not one a call.
TEST_F(SimulationScript, UnbalancedTransformEndsDoNotGrowTheLogWithoutBound)
{
    SLLua_Setup();
    // Leaves the stack without an actor, so that the calls below have nothing to end.
    CQelLuaGlueStack::GetInstance()->Reset();
    std::filesystem::remove("vyrlog.txt");
    std::chrono::steady_clock::time_point now{};
    // Each look at the clock moves it on by 100 microseconds, so 100,000 calls make ten seconds
    // without waiting.
    QelLogSetRepeatClock([&now] { return now += std::chrono::microseconds(100); });
    EXPECT_TRUE(Run("for i = 1, 100000 do LuaGlue_EndTransform() end\n"));
    // The clock refers to the local variable now, so it is taken out before the function returns.
    QelLogSetRepeatClock({});
    std::ifstream in("vyrlog.txt");
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto lines = std::count(log.begin(), log.end(), '\n');
    EXPECT_EQ(lines, 10) << log;
    // 10,000 calls fall into a second. One is written and the other 9999 are counted in the next
    // line.
    EXPECT_NE(log.find("EndTransform function (9999 more like this since the last one)"), std::string::npos) << log;
}

TEST_F(SimulationScript, AFadesDelayIsTakenAsWholeSeconds)
{
    SLLua_Setup();
    // Stays -1 if the fade never shows, which the last check would then report.
    int fadedAt = -1;
    int tick = 0;
    sltest::Recorder fades({&g_EventCinematicFadeIn});
    fades.onMessage = [&](RWS::CMsg&) { fadedAt = tick; };
    ASSERT_TRUE(Run("LuaGlue_BeginCinematic(100, 100) LuaGlue_BeignCinematicLayer() LuaGlue_BeignCinematicGroup()\n"
                    "LuaGlue_AddCNFadeIn(1.0, 255, 255, 255, 2.7)\n"
                    "LuaGlue_EndCinematicGroup() LuaGlue_EndCinematicLayer() LuaGlue_EndCinematic()"));
    while (cinematic.IsRunning() && tick < 100) {
        ++tick;
        Tick();
    }
    // The fraction is dropped, not rounded: 2.7 becomes 2 s, which is 20 ticks of 0.1 s. Rounding
    // would give 30.
    EXPECT_EQ(fadedAt, 20) << "2.7 hands 2.0";
}

TEST_F(SimulationScript, TheScriptReachesNoFileOutsideItsFolderAndNoBytecode)
{
    // Lies beside the script folder, one level up. If it ever ran, the shake factor would be 99.
    std::ofstream("x.lua") << "LuaGlue_SetCameraShakeFactor(99, 99)\n";
    Script("bien.lua", "LuaGlue_SetCameraShakeFactor(3, 3)\n");
    Script("fuente.lua",
           "function Init() LuaGlue_SetCameraShakeFactor(42, 42) end LuaGlue_RegisterSLSetupData('Init')\n");
    // Needs luac5.3 on the machine. The source sets 42 when run; its compiled form is put in the
    // place of sl.lua, where it must not be loaded.
    ASSERT_EQ(std::system("luac5.3 -o script/sl.lua script/fuente.lua"), 0);
    SLLua_Setup();
    EXPECT_NE(CQelCameraShakeController::m_fShakeFactor, 42.0f) << "bytecode is not run";
    EXPECT_TRUE(Run("assert(io == nil)\nassert(os.remove == nil and os.execute == nil)"));
    // The backslashes are escaped twice, for C++ and for Lua, so the first name reaches the
    // function as ..\x.lua. The call itself raises no error, hence the true result; that nothing
    // ran shows in the factor.
    for (const char* name : {"..\\\\x.lua", "../x.lua", "\\\\x.lua", "C:x.lua"})
        EXPECT_TRUE(Run(std::string("LuaGlue_RunScript('") + name + "')")) << name;
    EXPECT_NE(CQelCameraShakeController::m_fShakeFactor, 99.0f);
    // Unlike LuaGlue_RunScript this fails as a call, so the text as a whole returns false.
    EXPECT_FALSE(Run("dofile('../x.lua')"));
    EXPECT_NE(CQelCameraShakeController::m_fShakeFactor, 99.0f);
    // The counterpart: a plain source file inside the folder does run, so the refusals above are
    // not just a function that never loads anything.
    EXPECT_TRUE(Run("LuaGlue_RunScript('bien.lua')"));
    EXPECT_FLOAT_EQ(CQelCameraShakeController::m_fShakeFactor, 3.0f);
}

} // namespace cinematic_test
