// The tournament crowd direction: its file in every version, the step table
// the match states and combat events pick from, and the controllers the
// direction script starts.
#include "VyrClient/Lib/QelSimulation/camera/crowd/QelSLCENodeEffect.h"
#include "VyrClient/Lib/QelSimulation/camera/crowd/QelSLCENodeReferee.h"
#include "VyrClient/Lib/QelSimulation/camera/crowd/QelSLCENodeSound.h"
#include "VyrClient/Lib/QelSimulation/camera/QelSLLua.h"
#include "VyrClient/Lib/QelSimulation/camera/crowd/QelSLQVTCrowdController.h"
#include "VyrClient/Lib/QelSimulation/camera/crowd/QelSLQVTCrowdManager.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "core/QelCoreApi.h"
#include "shared/io/QelFileSerializer.h"
#include "shared/lua/QelLuaState.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "tools/property/CrowdDirectionWriter.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTutorialEventId.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace {

using vyr_property::CCrowdDirectionWriter;
using vyr_property::CrowdController;
using vyr_property::CrowdNode;

// Writes crowd direction files in memory, loads them through the manager singleton and checks the
// nodes, the steps and the controllers that result. A match or combat event picks a step, the step
// runs a Lua function, and that function asks the manager to play a controller, which starts only
// in a tournament arena. Three things are shared beyond a single object: the manager, the static
// file version that nodes load by, and the static list of recorded steps. A test that replaces the
// manager must therefore fetch the crowd pointer again before it loads.
CrowdNode Referee()
{
    CrowdNode n;
    n.type = 2;
    n.name = "referee";
    n.narrationOrder = 1;
    n.narrations = {7, 8};
    n.animationOrder = 2;
    n.animations = {11, 12, 13};
    n.spot[0] = 5.0f;
    n.heading = 90.0f;
    n.moveType = 1;
    n.moveSpeed = 2.5f;
    n.destination[2] = -4.0f;
    n.pairs = {1.0f, 2.0f};
    return n;
}

// Gives two controllers: "cheer" with a duration and one node of each type in the order 0, 1, 2,
// and "loop", which has no nodes and repeats. Tests rely on this order when they index the nodes.
std::vector<CrowdController> Arena()
{
    CrowdController c;
    c.name = "cheer";
    c.duration = 2.0f;
    // The sound node has no spot of its own here, so a height of 3 on it can only come from the
    // controller.
    c.spot[1] = 3.0f;
    c.nodes = {
        {.type = 0, .name = "fx", .resource = "crowd_fx"}, {.type = 1, .name = "snd", .resource = "a.wav"}, Referee()};
    CrowdController loop;
    loop.name = "loop";
    loop.loop = 1;
    return {c, loop};
}

class CrowdTest : public sltest::SLFixture
{
protected:
    void SetUp() override
    {
        SLFixture::SetUp();
        SLLua_Setup();
        crowd = CQelSLQVTCrowdManager::GetInstance();
    }
    void TearDown() override
    {
        // The steps undo SetUp in reverse, so the manager goes while the Lua state is still there.
        CQelSLQVTCrowdManager::DeleteInstance();
        SLLua_Release();
        SLFixture::TearDown();
    }
    // Loads into the manager that crowd points to at the time of the call and returns Load's own
    // verdict, so refused files can be tested too.
    bool LoadBytes(const std::vector<std::uint8_t>& bytes)
    {
        CQelFileSerializer in(0x100000, 0x100000);
        in.In(bytes.data(), static_cast<int>(bytes.size()));
        return crowd->Load(in);
    }
    // Every step function records its own name and asks for the controller of that name.
    void ScriptRecordsEachStep()
    {
        std::vector<CrowdController> all;
        std::string script;
        // Each name serves as step function and as controller, so one event can be followed in two
        // places: Steps shows that the function ran, Playing whether its controller started.
        for (const char* f : {"Oskaru_Basic_Step", "Oskaru_Match_Ready", "Oskaru_Knock_Down", "Oskaru_QZB", "Oskaru_KO",
                              "Oskaru_FinalDirection"}) {
            all.push_back({.name = f, .loop = 1});
            // For the knock-out step this adds: function Oskaru_KO() Record('Oskaru_KO')
            // LuaGlue_DTAddController('Oskaru_KO') end.
            script +=
                std::string("function ") + f + "() Record('" + f + "') LuaGlue_DTAddController('" + f + "') end\n";
        }
        ASSERT_TRUE(LoadBytes(CCrowdDirectionWriter::Bytes(1.3f, all)));
        // The list is static and would otherwise still hold the steps of an earlier test.
        Steps().clear();
        ASSERT_TRUE(GetLuaState()->AddFunction("Record", &Record));
        // Running the script only defines the functions, so nothing is recorded until an event
        // runs a step.
        ASSERT_TRUE(GetLuaState()->RunString(script.c_str()));
    }
    static std::vector<std::string>& Steps()
    {
        // Record is a plain function that Lua calls without a fixture pointer, so the list it
        // fills has to be static.
        static std::vector<std::string> steps;
        return steps;
    }
    static int Record(lua_State*)
    {
        Steps().push_back(GetLuaState()->GetStringArgument(1, ""));
        // Zero tells Lua that the function leaves no return values on the stack.
        return 0;
    }
    std::vector<std::string> Playing() const
    {
        std::vector<std::string> names;
        for (const CQelSLQVTCrowdController* c : crowd->GetPlayControllers())
            names.push_back(c->GetName());
        return names;
    }
    // The data may live on the caller's stack, and the tests read the outcome as soon as this
    // returns, so they count on the message being handled within the call.
    static void Send(RWS::CEventId& id, void* data)
    {
        RWS::CMsg msg(id, data);
        RWS::_SendMsg(msg);
    }
    static void SendMatchState(RWS::CEventId& id, unsigned char state, std::int32_t flag)
    {
        // The state is the first byte and the flag a 32-bit value at offset 8; the bytes between
        // stay zero. The copy avoids writing an integer through a byte pointer.
        unsigned char payload[12] = {};
        payload[0] = state;
        std::memcpy(payload + 8, &flag, sizeof flag);
        Send(id, payload);
    }

    CQelSLQVTCrowdManager* crowd = nullptr;
};

TEST_F(CrowdTest, EveryVersionReadsItsOwnRefereeLayout)
{
    struct Case {
        float version;
        bool narrations, animations, heading, move;
    };
    // The move fields come with 1.1, the animations and heading with 1.21 and the narrations with
    // 1.3. Version 1.2 reads the same as 1.1.
    const Case cases[] = {
        {1.0f, false, false, false, false}, {1.1f, false, false, false, true}, {1.2f, false, false, false, true},
        {1.21f, false, true, true, true},   {1.3f, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        // A new manager for each version makes sure that the two controllers counted below come
        // from this pass's file.
        CQelSLQVTCrowdManager::DeleteInstance();
        crowd = CQelSLQVTCrowdManager::GetInstance();
        ASSERT_TRUE(LoadBytes(CCrowdDirectionWriter::Bytes(c.version, Arena())));
        ASSERT_EQ(crowd->GetControllerCount(), 2u);
        const CQelSLQVTCrowdController* cheer = crowd->FindController("cheer");
        ASSERT_NE(cheer, nullptr);
        EXPECT_FLOAT_EQ(cheer->GetDuration(), 2.0f);
        ASSERT_EQ(cheer->GetNodes().size(), 3u);
        const auto* effect = dynamic_cast<const CQelSLCENodeEffect*>(cheer->GetNodes()[0].get());
        const auto* sound = dynamic_cast<const CQelSLCENodeSound*>(cheer->GetNodes()[1].get());
        const auto* ref = dynamic_cast<const CQelSLCENodeReferee*>(cheer->GetNodes()[2].get());
        ASSERT_TRUE(effect && sound && ref);
        EXPECT_EQ(effect->GetEffectName(), "crowd_fx");
        EXPECT_EQ(sound->GetSoundFile(), "a.wav");
        // The sound stands at the controller's spot, not where the file put it.
        EXPECT_FLOAT_EQ(sound->GetPosition().y, 3.0f);
        // Fields that a version lacks must keep their defaults. The writer was given non-default
        // values for all of them, so a field read by mistake would show.
        EXPECT_EQ(ref->GetNarrations().size(), c.narrations ? 2u : 0u);
        EXPECT_EQ(ref->GetAnimations().size(), c.animations ? 3u : 0u);
        EXPECT_FLOAT_EQ(ref->GetHeading(), c.heading ? 90.0f : 0.0f);
        EXPECT_FLOAT_EQ(ref->GetSpot().x, 5.0f);
        EXPECT_EQ(ref->GetMoveType(), c.move ? 1 : 0);
        EXPECT_FLOAT_EQ(ref->GetDestination().z, c.move ? -4.0f : 0.0f);
        EXPECT_FLOAT_EQ(CQelSLCENode::m_Version[1], c.version);
        // "loop" follows the referee in the file, so finding it also shows that the referee's
        // fields were read to their exact end.
        EXPECT_NE(crowd->FindController("loop"), nullptr);
    }
}

TEST_F(CrowdTest, TruncatedOrOverCountedFilesAreRefusedAndUnknownNodesEndTheFile)
{
    const std::vector<std::uint8_t> whole = CCrowdDirectionWriter::Bytes(1.3f, Arena());
    // The cuts run from an empty file, through ones that stop early or halfway, to one that lacks
    // just its last byte.
    for (std::size_t cut : {std::size_t{0}, std::size_t{3}, std::size_t{10}, whole.size() / 2, whole.size() - 1}) {
        SCOPED_TRACE(cut);
        EXPECT_FALSE(LoadBytes(std::vector<std::uint8_t>(whole.begin(), whole.begin() + cut)));
    }
    // A narration count far past the bytes present.
    std::vector<CrowdController> big = Arena();
    // Three entries make the count a known byte pattern, 3 0 0 0 in little-endian order, which the
    // search below can find and overwrite.
    big[0].nodes[2].narrations.assign(3, 1);
    std::vector<std::uint8_t> bytes = CCrowdDirectionWriter::Bytes(1.3f, big);
    const std::uint32_t huge = 0x40000000;
    const std::uint8_t three[4] = {3, 0, 0, 0};
    auto at = std::search(bytes.begin() + 40, bytes.end(), three, three + 4);
    ASSERT_NE(at, bytes.end());
    // A count of 0x40000000 four-byte entries would need 4 GiB, so the loader has to refuse it
    // against the bytes that are left.
    std::memcpy(&*at, &huge, sizeof huge);
    EXPECT_FALSE(LoadBytes(bytes));

    // Starts from an empty manager, so the lookups below see nothing from the refused loads.
    CQelSLQVTCrowdManager::DeleteInstance();
    crowd = CQelSLQVTCrowdManager::GetInstance();
    std::vector<CrowdController> odd = Arena();
    // "loop" now comes before the controller with the unknown node, which shows that what was read
    // earlier is kept.
    std::swap(odd[0], odd[1]);
    odd[1].nodes.insert(odd[1].nodes.begin(), CrowdNode{.type = 7});
    sltest::ReportCapture reports;
    // An unknown node type is no failure: Load reports it and returns true, but the controller
    // that holds the node is not added.
    EXPECT_TRUE(LoadBytes(CCrowdDirectionWriter::Bytes(1.3f, odd)));
    EXPECT_NE(reports.Text().find("[CENode] Not Type"), std::string::npos);
    EXPECT_NE(crowd->FindController("loop"), nullptr);
    EXPECT_EQ(crowd->FindController("cheer"), nullptr);
}

TEST_F(CrowdTest, LoadFromFileAndAMissingFile)
{
    const auto path = std::filesystem::temp_directory_path() / "vyr_crowd_test.dtf";
    ASSERT_TRUE(CCrowdDirectionWriter::WriteFile(path.string(), 1.3f, Arena()));
    EXPECT_TRUE(crowd->Load(path.string().c_str()));
    EXPECT_EQ(crowd->GetControllerCount(), 2u);
    // The same path is used again once the file is gone, so the second load fails for the missing
    // file and not for a bad name.
    std::filesystem::remove(path);
    EXPECT_FALSE(crowd->Load(path.string().c_str()));
}

TEST_F(CrowdTest, StepNamesAndTheMatchStateTable)
{
    char buffer[64];
    ASSERT_TRUE(CQelSLQVTCrowdManager::GetLuaFuncName(QVT_CROWD_STEP_BASIC, buffer, sizeof buffer));
    // The name carries its call brackets, so the text can be run as a Lua statement as it stands.
    EXPECT_STREQ(buffer, "Oskaru_Basic_Step()");
    ASSERT_TRUE(CQelSLQVTCrowdManager::GetLuaFuncName(QVT_CROWD_STEP_FINAL_DIRECTION, buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "Oskaru_FinalDirection()");
    sltest::ReportCapture reports;
    EXPECT_FALSE(CQelSLQVTCrowdManager::GetLuaFuncName(static_cast<EQVTCrowdStepType>(12), buffer, sizeof buffer));
    // The buffer still held the final direction's name, so a failed lookup must clear it and not
    // just return false.
    EXPECT_STREQ(buffer, "");
    EXPECT_NE(reports.Text().find("CQelSLQVTCrowdManager::GetLuaFuncName, Invalid direction step : 12"),
              std::string::npos);

    using M = CQelSLQVTCrowdManager;
    struct Case {
        M::EMatch match;
        unsigned char state;
        EQVTCrowdStepType step;
    };
    // The same state number means different steps in different matches: 8 is the end time in a
    // major match but the final direction in a final, and 3 readies a major match but is basic in
    // a minor one.
    const Case cases[] = {
        {M::MATCH_MINOR, 4, QVT_CROWD_STEP_MATCH_READY}, {M::MATCH_MINOR, 7, QVT_CROWD_STEP_BASIC},
        {M::MATCH_MINOR, 10, QVT_CROWD_STEP_END_TIME},   {M::MATCH_MINOR, 3, QVT_CROWD_STEP_BASIC},
        {M::MATCH_MAJOR, 3, QVT_CROWD_STEP_MATCH_READY}, {M::MATCH_MAJOR, 8, QVT_CROWD_STEP_END_TIME},
        {M::MATCH_MAJOR, 9, QVT_CROWD_STEP_BASIC},       {M::MATCH_FINAL, 8, QVT_CROWD_STEP_FINAL_DIRECTION},
        {M::MATCH_FINAL, 9, QVT_CROWD_STEP_AWARD},       {M::MATCH_FINAL, 10, QVT_CROWD_STEP_END_TIME},
    };
    for (const Case& c : cases)
        EXPECT_EQ(M::MatchStateStep(c.match, c.state), c.step) << int(c.match) << " " << int(c.state);
}

TEST_F(CrowdTest, MatchStatesAndCombatRunTheirSteps)
{
    ScriptRecordsEachStep();
    SendMatchState(g_EventMinorMatchStateUpdate, 7, 0);
    EXPECT_TRUE(Steps().empty()) << "a flag of 0 runs nothing";
    SendMatchState(g_EventMinorMatchStateUpdate, 7, 1);
    SendMatchState(g_EventFinalMatchStateUpdate, 8, 1);
    EXPECT_EQ(Steps(), (std::vector<std::string>{"Oskaru_Basic_Step", "Oskaru_FinalDirection"}));
    // Outside a tournament the script's controllers do not start.
    EXPECT_TRUE(Playing().empty());

    // A hit on another object with attack result 2 runs the knock-down step; other results nothing.
    Steps().clear();
    SQelEventSobHit hit{};
    hit.hDefenderSerialId = 77;
    // The attack result is read from bit 6 upwards, so result 2 is the word 128 and result 1 below
    // is 64.
    hit.sHitStuff.uiHitWord = std::uint64_t{2} << 6;
    Send(g_EventSobHit, &hit);
    hit.sHitStuff.uiHitWord = std::uint64_t{1} << 6;
    Send(g_EventSobHit, &hit);
    // These three carry no data; the event id alone decides the step.
    Send(g_EventSobQZBSkillAction, nullptr);
    Send(g_EventKnockDownNfy, nullptr);
    Send(g_EventSobFainting, nullptr);
    // The first knock-down comes from the hit with result 2 and the second from the knock-down
    // notice. The hit with result 1 leaves no entry between them.
    EXPECT_EQ(Steps(), (std::vector<std::string>{"Oskaru_Knock_Down", "Oskaru_QZB", "Oskaru_Knock_Down", "Oskaru_KO"}));
}

TEST_F(CrowdTest, ASinglePlayEndsAfterItsDurationAndNothingPlaysOutsideTheArena)
{
    ASSERT_TRUE(LoadBytes(CCrowdDirectionWriter::Bytes(1.3f, Arena())));
    crowd->AddPlayController("cheer");
    EXPECT_TRUE(Playing().empty());

    // The manager starts nothing here and gives out const controllers only, so the test casts that
    // away to drive Update itself.
    auto* cheer = const_cast<CQelSLQVTCrowdController*>(crowd->FindController("cheer"));
    auto* loop = const_cast<CQelSLQVTCrowdController*>(crowd->FindController("loop"));
    EXPECT_TRUE(cheer->Update(1.5f));
    // 1.5 and 0.5 add up to exactly the duration of 2.0, which already counts as the end. These
    // values are exact in binary, so rounding cannot shift the result.
    EXPECT_FALSE(cheer->Update(0.5f));
    EXPECT_TRUE(cheer->Update(0.5f)) << "the elapsed time starts again";
    // A repeating controller goes on however much time passes.
    EXPECT_TRUE(loop->Update(100.0f));
}

TEST_F(CrowdTest, InATournamentArenaTheScriptStartsItsControllers)
{
    ASSERT_TRUE(LoadBytes(CCrowdDirectionWriter::Bytes(1.3f, Arena())));
    CQelWorldConcept concepts;
    // This play concept is what lets AddPlayController start anything; the test before this one
    // makes the same kind of call without it and gets nothing.
    concepts.AddWorldPlayConcept(WORLD_PLAY_TOLVAR);
    crowd->AddPlayController("loop");
    // A name that no controller has is passed over and leaves the playing list as it was.
    crowd->AddPlayController("none such");
    EXPECT_EQ(Playing(), (std::vector<std::string>{"loop"}));
    crowd->RemovePlayController("loop");
    EXPECT_TRUE(Playing().empty());
}

TEST_F(CrowdTest, NodesWithoutTheirDataCreateNothing)
{
    sltest::ReportCapture reports;
    // The nodes are built directly and never loaded, so Create has to cope with default fields.
    CQelSLCENodeSound sound;
    sound.Create();
    EXPECT_EQ(sound.GetSoundHandle(), 0xFFFFFFFFu);
    EXPECT_NE(reports.Text().find("[CQelSLCENodeSound] Not Load Data"), std::string::npos);
    CQelSLCENodeEffect effect;
    effect.Create();
    EXPECT_EQ(effect.GetEntity(), nullptr);
    EXPECT_NE(reports.Text().find("Not exist active world"), std::string::npos);
    CQelSLCENodeReferee referee;
    referee.Create();
    EXPECT_EQ(referee.GetReferee(), nullptr);
    // False tells the caller that the node is finished, as it has no referee to move.
    EXPECT_FALSE(referee.Update(0.1f));
}

TEST_F(CrowdTest, SaveWritesTheCurrentVersionsFields)
{
    ASSERT_TRUE(LoadBytes(CCrowdDirectionWriter::Bytes(1.3f, Arena())));
    const CQelSLQVTCrowdController* cheer = crowd->FindController("cheer");
    CQelFileSerializer out(0x1000, 0x1000);
    // The nodes are saved back to back with nothing between them, so each load below must stop
    // exactly where the next node starts.
    for (const auto& node : cheer->GetNodes())
        node->Save(out);
    // Load picks its layout by this static version, which has to match the fields that Save wrote.
    CQelSLCENode::m_Version[1] = 1.3f;
    for (const auto& node : cheer->GetNodes()) {
        std::int32_t type = -1;
        // Read takes the node type off the stream first, so the right class can be made before
        // Load reads the rest.
        ASSERT_TRUE(CQelSLCENode::Read(out, type));
        EXPECT_EQ(type, node->GetNodeType());
        std::unique_ptr<CQelSLCENode> copy;
        if (type == 0)
            copy = std::make_unique<CQelSLCENodeEffect>();
        else if (type == 1)
            copy = std::make_unique<CQelSLCENodeSound>();
        else
            copy = std::make_unique<CQelSLCENodeReferee>();
        ASSERT_TRUE(copy->Load(out));
        EXPECT_EQ(copy->GetNodeName(), node->GetNodeName());
    }
    // Nothing may be left over: a field that is saved but not loaded would remain here or shift
    // the nodes after it.
    EXPECT_TRUE(out.IsEmpty());
}

} // namespace
