// The arena's referee: the NPC the crowd manager makes for it and the
// animations and narrations its node plays.
#include "VyrClient/Lib/QelSimulation/camera/crowd/QelSLCENodeReferee.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventId.h"
#include "VyrClient/Lib/QelSimulation/camera/crowd/QelSLQVTCrowdController.h"
#include "VyrClient/Lib/QelSimulation/camera/crowd/QelSLQVTCrowdManager.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "presentation/core/QelPLEvent.h"
#include "shared/io/QelFileSerializer.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "tools/property/CrowdDirectionWriter.h"

#include <gtest/gtest.h>

namespace {

using vyr_property::CCrowdDirectionWriter;
using vyr_property::CrowdNode;

// Loads a direction file with one controller from memory, drives its referee node by hand and
// records the animation messages sent to the crowd manager's NPC. LoadReferee fills the manager
// singleton, which owns both node and NPC, so node pointers last only until DeleteInstance. Where
// a test expects animations, the NPC needs a proxy and Played needs a first call before Create,
// because Create already asks for the first animation. The recorder then stays in place and keeps
// adding to the same list.
class RefereeTest : public sltest::ObjectsFixture
{
protected:
    void TearDown() override
    {
        // The recorder's callback writes to this fixture and asks the manager for its NPC, so it
        // goes first. The manager follows while the base fixture's object manager, from which it
        // deletes the NPC, still exists.
        recorder.reset();
        CQelSLQVTCrowdManager::DeleteInstance();
        ObjectsFixture::TearDown();
    }
    // The referee node of a one-controller file, with its animations and narrations.
    CQelSLCENodeReferee* LoadReferee(std::int32_t animationOrder, std::vector<std::uint32_t> animations,
                                     std::vector<std::uint32_t> narrations = {})
    {
        CrowdNode node;
        node.type = 2;
        node.name = "referee";
        node.narrationOrder = 1;
        node.narrations = std::move(narrations);
        node.animationOrder = animationOrder;
        node.animations = std::move(animations);
        node.spot[0] = 5.0f;
        // Version 1.3 is needed here because older layouts carry no narrations, and those before
        // 1.21 no animations.
        const std::vector<std::uint8_t> bytes = CCrowdDirectionWriter::Bytes(1.3f, {{.name = "ref", .nodes = {node}}});
        CQelFileSerializer in(0x100000, 0x100000);
        in.In(bytes.data(), static_cast<int>(bytes.size()));
        if (!CQelSLQVTCrowdManager::GetInstance()->Load(in))
            return nullptr;
        const CQelSLQVTCrowdController* controller = CQelSLQVTCrowdManager::GetInstance()->FindController("ref");
        // The file holds one node, so index 0 is the referee. A node of another class would give
        // null, which the callers assert on.
        return controller ? dynamic_cast<CQelSLCENodeReferee*>(controller->GetNodes()[0].get()) : nullptr;
    }
    // The animations asked of the referee, in order.
    std::vector<std::uint32_t>& Played()
    {
        // The recorder is made on the first call only, so later calls just return the list and no
        // message is recorded twice.
        if (!recorder) {
            recorder = std::make_unique<sltest::Recorder>(std::vector<RWS::CEventId*>{&g_EventSobAnimPlay});
            recorder->onMessage = [this](RWS::CMsg& msg) {
                const auto* play = static_cast<const SQelEventSobAnimPlay*>(msg.pData);
                played.push_back(play->uiAnimId);
                // A message aimed at any object but the manager's NPC fails the test even when its
                // animation id is right.
                EXPECT_EQ(play->hSerialId, CQelSLQVTCrowdManager::GetInstance()->GetRefreeActor()->GetSerialID());
            };
        }
        return played;
    }
    static CQelSob* GiveProxy(CQelSob* sob)
    {
        sob->SetSobProxy(new CQelSobProxy);
        return sob;
    }

    std::unique_ptr<sltest::Recorder> recorder;
    std::vector<std::uint32_t> played;
};

TEST_F(RefereeTest, TheRefereeIsOneClientNpcMadeOnFirstUse)
{
    // The capture has to start before the first GetRefreeActor call, since the table error is
    // reported while the NPC is being made.
    sltest::ReportCapture reports;
    CQelSLQVTCrowdManager* crowd = CQelSLQVTCrowdManager::GetInstance();
    CQelSob* referee = crowd->GetRefreeActor();
    ASSERT_NE(referee, nullptr);
    EXPECT_EQ(referee->GetClassID(), 3u);
    EXPECT_EQ(referee->GetFlags() & 0x800u, 0u);
    EXPECT_EQ(crowd->GetRefreeActor(), referee) << "made once";
    EXPECT_EQ(manager.GetSobObject(referee->GetSerialID()), referee);
    // Without an NPC table the brief keeps its table id and says so.
    EXPECT_NE(reports.Text().find("npc table error( 3188101 ) "), std::string::npos);
    // The serial is kept because the referee pointer must not be used once the manager is deleted.
    const std::uint32_t serial = referee->GetSerialID();
    CQelSLQVTCrowdManager::DeleteInstance();
    EXPECT_EQ(manager.GetSobObject(serial), nullptr) << "the manager's end deletes it";
}

TEST_F(RefereeTest, AnimationsRepeatInOrderOrPlayOnceAndEachEndStartsTheNext)
{
    struct Case {
        std::int32_t order;
        std::vector<std::uint32_t> expected; // after Create and four animation ends
    };
    // Create plays 11 in both cases. With order 2 the four ends play 12, 13, 11 and 12; with order
    // 1 the first two play 12 and 13 and the last two play nothing.
    for (const Case& c : {Case{2, {11, 12, 13, 11, 12}}, Case{1, {11, 12, 13}}}) {
        // The list outlives a pass of the loop, so without this the second case would also hold
        // the first one's animations.
        played.clear();
        CQelSLCENodeReferee* node = LoadReferee(c.order, {11, 12, 13});
        ASSERT_NE(node, nullptr);
        CQelSob* referee = GiveProxy(CQelSLQVTCrowdManager::GetInstance()->GetRefreeActor());
        Played();
        node->Create();
        ASSERT_EQ(node->GetReferee(), referee);
        EXPECT_EQ(referee->GetPosition().x, 5.0f);
        for (int i = 0; i < 4; ++i) {
            // If the node took this end for its own, it would step twice per pass and the recorded
            // order would no longer match.
            SQelEventAnimEnd other{0xFFFF0000u, 0, 0}; // another object's end changes nothing
            RWS::CMsg otherMsg(g_EventAnimEnd, &other);
            node->HandleEvents(otherMsg);
            SQelEventAnimEnd end{referee->GetSerialID(), 0, 0};
            RWS::CMsg endMsg(g_EventAnimEnd, &end);
            node->HandleEvents(endMsg);
        }
        EXPECT_EQ(played, c.expected) << "order " << c.order;
        EXPECT_EQ(node->IsAnimationRunning(), c.order == 2);
        // The node is ended while it still exists, as deleting the manager on the next line frees
        // it.
        node->Destory();
        CQelSLQVTCrowdManager::DeleteInstance();
    }
}

TEST_F(RefereeTest, WithoutAPresentationOrAValidOrderNothingPlays)
{
    CQelSLCENodeReferee* node = LoadReferee(2, {11});
    ASSERT_NE(node, nullptr);
    // Called only to start recording; without it the list would be empty whatever the node did.
    Played();
    CQelSLQVTCrowdManager::GetInstance()->GetRefreeActor()->SetSobProxy(nullptr);
    node->Create();
    // The node still takes the NPC; only the playing depends on the proxy.
    EXPECT_NE(node->GetReferee(), nullptr);
    EXPECT_TRUE(played.empty()) << "the referee has no presentation";
    EXPECT_FALSE(node->SetNextAnim());
    CQelSLQVTCrowdManager::DeleteInstance();

    sltest::ReportCapture reports;
    // The proxy is present this time, so the order 7 alone must be what stops the animation.
    node = LoadReferee(7, {11});
    ASSERT_NE(node, nullptr);
    GiveProxy(CQelSLQVTCrowdManager::GetInstance()->GetRefreeActor());
    node->Create();
    EXPECT_FALSE(node->SetNextAnim());
    EXPECT_TRUE(played.empty());
    EXPECT_NE(reports.Text().find("Invalid animation play type"), std::string::npos);
}

// A narration the table does not hold stops the node: it lets the referee go.
TEST_F(RefereeTest, AMissingNarrationRecordDropsTheReferee)
{
    sltest::ReportCapture reports;
    CQelSLCENodeReferee* node = LoadReferee(2, {}, {7, 8});
    ASSERT_NE(node, nullptr);
    // Create already looks up the first narration, so the report names 7 and the node never gets
    // to 8.
    node->Create();
    EXPECT_NE(reports.Text().find("Not exist quest narration table data of index : 7"), std::string::npos);
    EXPECT_EQ(node->GetReferee(), nullptr);
    EXPECT_FALSE(node->Update(0.1f));
}

} // namespace
