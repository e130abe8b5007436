// The tutorial timeline from a real Lua script: each glue call a step of the
// current sync group, the groups played one after another, each step's event
// raised with the script's values; a camera step that waits for its NPC or
// monster to be in the world.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTutorialEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTutorialEventId.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLLoader.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLPause.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLSyncGroup.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLSystem.h"
#include "core/QelLog.h"
#include "core/RwsMsg.h"
#include "shared/lua/QelLuaState.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/triggers/TriggerWorld.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/objects/QelMobBrief.h"
#include "VyrClient/Lib/QelSimulation/objects/QelNpcBrief.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLPlayCamera.h"
#include "shared/rules/VyrCharState.h"
#include "tools/trigger/TSScriptWriter.h"

namespace tlloader_test {

void WriteScript(const std::string& text)
{
    std::filesystem::create_directories("script");
    std::ofstream("script/tl.lua") << text;
}

class TLLoaderTest : public sltest::SLFixture
{
protected:
    void TearDown() override
    {
        std::filesystem::remove("script/tl.lua");
        SLFixture::TearDown();
    }
};

// A pause before any group runs in an implicit first group; two group calls
// in a row leave an empty group; a second load starts from nothing.
TEST_F(TLLoaderTest, TheScriptsCallsBuildItsGroupsInOrder)
{
    WriteScript("TLPause(1)\n"
                "TLSyncGroup(1)\nTLGuideMsg_Show(5, 0)\nTLCheckPoint(1, 2, 3)\n"
                "TLSyncGroup()\nTLSyncGroup()\n"
                "local n = 2\nTLPlayCamera_POS(n, 100, 200)\nTLSoundOnOff(0.5)\nTLCondition(21, 7)\n");
    CVyrTLLoader loader;
    ASSERT_EQ(loader.Load(), 1);
    EXPECT_EQ(loader.GetTLSyncGroupList().size(), 4u);
    EXPECT_EQ(CVyrTLLoader::GetLoading(), &loader);
    ASSERT_EQ(loader.Load(), 1);
    EXPECT_EQ(loader.GetTLSyncGroupList().size(), 4u) << "the first load's groups are gone";
    loader.Unload();
    EXPECT_TRUE(loader.GetTLSyncGroupList().empty());
    EXPECT_EQ(CVyrTLLoader::GetLoading(), nullptr);

    WriteScript("TLPause(\n");
    EXPECT_EQ(loader.Load(), 0) << "a script error";
    std::filesystem::remove("script/tl.lua");
    EXPECT_EQ(loader.Load(), 0) << "no script";
    CVyrTLSystem system;
    EXPECT_EQ(system.Create(), 0);
}

// The steps live outside Lua's allocator, so they are charged to the
// script's memory cap: a script that makes steps forever stops at the cap
// (long before its instruction budget) with Lua's own memory error.
TEST_F(TLLoaderTest, StepsWithoutEndStopAtTheMemoryCap)
{
    struct SCase {
        const char* script;
        std::size_t stepBytes;
    };
    const SCase cases[] = {
        {"while true do TLPause(1) end\n", sizeof(CVyrTLPause)},
        {"while true do TLSyncGroup() end\n", sizeof(CVyrTLSyncGroup)},
        {"while true do TLSyncGroup() TLCheckPoint(1, 2, 3) end\n", sizeof(CVyrTLSyncGroup)},
    };
    // Each case's error line is written, not taken for a repeat of the last.
    std::chrono::steady_clock::time_point now{};
    QelLogSetRepeatClock([&now] { return now += std::chrono::seconds(2); });
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.script);
        std::filesystem::remove("vyrlog.txt");
        WriteScript(c.script);
        CVyrTLLoader loader;
        EXPECT_EQ(loader.Load(), 0);
        EXPECT_GT(loader.GetStepCount(), 0u);
        EXPECT_LE(loader.GetStepCount(), CQelLuaState::kDefaultMemoryBytes / c.stepBytes);
        std::ifstream in("vyrlog.txt");
        const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(log.find("not enough memory"), std::string::npos) << log;
    }
    QelLogSetRepeatClock({});
    // An ordinary timeline is far below the cap.
    WriteScript("for i = 1, 10000 do TLSyncGroup() TLPause(1) end\n");
    CVyrTLLoader loader;
    EXPECT_EQ(loader.Load(), 1);
    EXPECT_EQ(loader.GetStepCount(), 20000u);
}

// Played frame by frame: each group's steps raise their events when it
// starts; a fade lasts its time and 0.1 s more; the camera waits for its
// place; the condition waits for its own quest.
TEST_F(TLLoaderTest, TheTimelinePlaysGroupAfterGroupAndWaitsForItsCondition)
{
    WriteScript("TLSyncGroup()\nTLGuideMsg_Show(5, 0)\nTLCheckPoint(1, 2, 3)\n"
                "TLSyncGroup()\nTLPlayCamera_POS(2, 100, 200)\nTLCondition(21, 7)\n"
                "TLSyncGroup()\nTLExcuteQuest(1202)\nTLMouseInputLock(53)\n");
    std::vector<std::string> seen;
    sltest::Recorder recorder({&g_EventTLGuideMsg_ShowHide, &g_EventDirectionNfy, &g_EventTLPlayCamera,
                               &g_EventTLExcuteQuest, &g_EventTLMouseInputLockUnlock});
    float fade = 0.0f;
    RwV3d camera{};
    recorder.onMessage = [&](RWS::CMsg& msg) {
        if (msg.Id == g_EventTLGuideMsg_ShowHide) {
            fade = static_cast<SQelEventTLGuideMsg_ShowHide*>(msg.pData)->fFadeInOutTime;
            seen.push_back("texto");
        } else if (msg.Id == g_EventDirectionNfy) {
            seen.push_back("marca");
        } else if (msg.Id == g_EventTLPlayCamera) {
            camera = static_cast<SQelEventTLPlayCamera*>(msg.pData)->vLoc;
            seen.push_back("camara");
        } else if (msg.Id == g_EventTLExcuteQuest) {
            seen.push_back("mision " + std::to_string(static_cast<SQelEventTLExcuteQuest*>(msg.pData)->tQuestID));
        } else if (msg.Id == g_EventTLMouseInputLockUnlock) {
            seen.push_back("raton " + std::to_string(static_cast<SQelEventTLMouseInputLockUnlock*>(msg.pData)->uiType));
        }
    };
    CVyrTLSystem system;
    ASSERT_EQ(system.Create(), 1);
    system.SetActive(1);
    system.Update(0.016f);
    EXPECT_EQ(seen, (std::vector<std::string>{"texto", "marca"})) << "the first group starts";
    EXPECT_FLOAT_EQ(fade, 0.1f) << "a fade of 0 lasts 0.1 s";
    for (int frame = 0; frame < 5; ++frame)
        system.Update(0.016f);
    EXPECT_EQ(seen.size(), 2u) << "the fade still runs";
    for (int frame = 0; frame < 10; ++frame)
        system.Update(0.016f);
    EXPECT_EQ(seen, (std::vector<std::string>{"texto", "marca", "camara"}));
    EXPECT_FLOAT_EQ(camera.x, 100.0f);
    EXPECT_FLOAT_EQ(camera.z, 200.0f);

    SQelEventTLCondition other{21, 8};
    RWS::CMsg otherQuest(g_EventTLCondition, &other);
    system.HandleEvents(otherQuest);
    for (int frame = 0; frame < 5; ++frame)
        system.Update(0.016f);
    EXPECT_EQ(seen.size(), 3u) << "another quest's condition";
    SQelEventTLCondition met{21, 7};
    RWS::CMsg ownQuest(g_EventTLCondition, &met);
    system.HandleEvents(ownQuest);
    for (int frame = 0; frame < 3; ++frame)
        system.Update(0.016f);
    EXPECT_EQ(seen, (std::vector<std::string>{"texto", "marca", "camara", "mision 1202", "raton 53"}));
}

// A trigger that starts and ends, for the archives the world needs.
std::string PlainTrigger(int tid)
{
    vyr_trigger::CTSScriptWriter w;
    w.Open("CQelTSTrigger").Prop("tid", tid);
    w.Open("CQelTSGroup").Prop("gid", 0);
    w.Open("CVyrTSContStart").Prop("cid", 0).Prop("yeslnk", 254).Prop("nolnk", 254).Close();
    w.Open("CVyrTSContEnd").Prop("cid", 254).Prop("type", 0).Close();
    w.Close().Close();
    return w.Text();
}

class TLCameraStepTest : public sltest::TriggerWorld
{
protected:
    ENTRIES Quests() override { return {{"1.t", PlainTrigger(1)}}; }
    ENTRIES PlayerTriggers() override { return {{"50.t", PlainTrigger(50)}}; }
    ENTRIES ObjectTriggers() override { return {{"90.t", PlainTrigger(90)}}; }
};

// A camera step on an NPC holds until the NPC of its table index stands in
// the world, one on a monster until a monster of its table index does; a
// step of another kind never finishes.
TEST_F(TLCameraStepTest, ACameraStepWaitsForItsNpcOrMonsterAndAnotherKindNeverEnds)
{
    constexpr std::uint32_t kNpc = 1, kMob = 31;
    std::vector<SQelEventTLPlayCamera> played;
    sltest::Recorder recorder({&g_EventTLPlayCamera});
    recorder.onMessage = [&](RWS::CMsg& msg) { played.push_back(*static_cast<SQelEventTLPlayCamera*>(msg.pData)); };
    CVyrTLPlayCamera onNpc(1, kNpc, {0, 0, 0}), onMonster(0, kMob, {0, 0, 0}), other(3, kNpc, {0, 0, 0});
    const auto frame = [&] {
        for (CVyrTLEntity* step : std::initializer_list<CVyrTLEntity*>{&onNpc, &onMonster, &other})
            if (!step->IsFinish())
                step->Update(0.016f);
    };
    frame();
    EXPECT_TRUE(played.empty()) << "nobody there yet";

    sNPC_BRIEF npc{};
    npc.tblidx = kNpc;
    sCHARSTATE standing{};
    standing.sCharStateBase.byStateID = 2;
    ASSERT_NE(CQelSLEventGenerator::SobNpcCreate(3, 0x300, {0, 0, 0}, {0, 0, 1}, &npc, &standing, 1, 0), nullptr);
    frame();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].uiType, 1u);
    EXPECT_EQ(played[0].uiTblIdx, kNpc);
    EXPECT_TRUE(onNpc.IsFinish());
    EXPECT_FALSE(onMonster.IsFinish());

    sMOB_BRIEF mob{};
    mob.tblidx = kMob;
    ASSERT_NE(CQelSLEventGenerator::SobMonsterCreate(4, 0x400, {0, 0, 0}, {0, 0, 1}, &mob, &standing, 0), nullptr);
    frame();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[1].uiType, 0u);
    EXPECT_EQ(played[1].uiTblIdx, kMob);
    EXPECT_TRUE(onMonster.IsFinish());
    for (int i = 0; i < 10; ++i)
        frame();
    EXPECT_FALSE(other.IsFinish());
    EXPECT_EQ(played.size(), 2u);
}

} // namespace tlloader_test
