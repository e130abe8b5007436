// A character's state layer: the controller its kind asks for, the shock and
// push a hit starts beside the state, the first state's creation, the
// transitions of a finished state and the message kept for its successor.
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharPush.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharShock.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMBase.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMCharAct.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMCharActAgent.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMCharActLayer.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMController.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMLookAtManager.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMStateBase.h"
#include "VyrClient/Lib/QelSimulation/actions/QelSLActionLink.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharacters.h"
#include "core/QelEventQueue.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Shared by the LoggingState objects, so one list shows the order of calls across a change of
// state. SetUp empties it, and a test clears it again just before the step it compares, because
// the comparison is with the whole list.
std::vector<std::string> g_log;

// A state that writes down what happens to it; it finishes or queues on request.
class LoggingState : public CQelFSMStateBase
{
public:
    explicit LoggingState(std::uint32_t id) { SetStateId(id); }
    // The registered object serves as a prototype and the machine asks it for the state an actor
    // gets. The copy takes the same id, so its log lines carry the number the test asked for.
    CQelFSMStateBase* CreateStateFactory() override { return new LoggingState(m_uiStateId); }
    void Enter() override { g_log.push_back("enter " + std::to_string(m_uiStateId)); }
    void Exit() override { g_log.push_back("exit " + std::to_string(m_uiStateId)); }
    void Update(float) override {}
    // Logs before it decides, so a message it passes on leaves a line too. Jump and BuffAdd ask to
    // be kept for later, Sit ends the state, and the rest passes through.
    int HandleEvents(RWS::CMsg& msg) override
    {
        g_log.push_back("handle " + std::to_string(m_uiStateId));
        if (msg.Id == g_EventSobJump || msg.Id == g_EventSobBuffAdd)
            return FSM_RESULT_QUEUE;
        if (msg.Id == g_EventSobSit) {
            // The finish mark goes with the transition answer: the test of a finished state
            // expects the successor to be entered within the same Send, without an Update in
            // between.
            m_bFinish = 1;
            return FSM_RESULT_TRANSITION;
        }
        return FSM_RESULT_PASS;
    }
};

// A player whose controller id the test chooses. CreateFSM builds the layer from that id, which
// lets one class cover the valid ids and the unknown one.
class Character : public CQelSobPlayer
{
public:
    explicit Character(unsigned int controller) : m_uiController(controller) {}
    CQelFSMLayer* CreateFSM() override
    {
        auto* layer = new CQelFSMCharActLayer;
        // The actor is set before Create makes the controller; the first test expects that
        // controller to name this actor.
        layer->SetActor(this);
        layer->Create(m_uiController);
        return layer;
    }
    // The static cast holds because CreateFSM above makes no other kind of layer. Before the
    // actor's Create there is no layer to return.
    CQelFSMCharActLayer* Layer() { return static_cast<CQelFSMCharActLayer*>(GetFSMLayer()); }
    void SetObjectFlags(std::uint32_t flags) { m_uiFlags = flags; }

private:
    unsigned int m_uiController;
};

// Packs the result into the low bits and the target behaviour from bit 6 up. Result 4 with
// behaviour 1 gives 4 | 64 = 68. The behaviour is widened to 64 bits before the shift, like the
// word it goes into, and the other fields stay zero.
SQelEventSobHit Hit(std::uint32_t result, std::uint32_t targetBehavior, std::uint32_t attacker)
{
    SQelEventSobHit hit{};
    hit.sHitStuff.uiHitWord = result | (std::uint64_t{targetBehavior} << 6);
    hit.sHitStuff.hAttackerSerialId = attacker;
    return hit;
}

class CharActLayerTest : public sltest::ObjectsFixture
{
protected:
    void SetUp() override
    {
        ObjectsFixture::SetUp();
        API_LinkSLActions();
        CQelEventQueue::Create();
        looks.Create();
        // State 3 is where the machine goes when it is asked for an id it does not know, and state
        // 7 is an ordinary one. The tests below count on both being there.
        machine.Register(new LoggingState(3));
        machine.Register(new LoggingState(7));
        // Serial 500 can be looked up through the manager, so a hit from it has a living attacker.
        // The test of running reactions uses 999, which is not registered, for an attacker that
        // has gone.
        attacker.SetSerialID(500);
        manager.AddObject(2, &attacker);
        g_log.clear();
    }
    void TearDown() override
    {
        machine.Destroy();
        // The attacker is a member of the fixture, not an object made for the manager, so the
        // manager has to give up its pointer before the fixture is destroyed.
        manager.RemoveObject(2, &attacker);
        looks.Destroy();
        CQelEventQueue::Destroy();
        ObjectsFixture::TearDown();
    }

    // A character made as the manager makes one, with its layer.
    std::unique_ptr<Character> Make(unsigned int controller)
    {
        auto actor = std::make_unique<Character>(controller);
        actor->SetSerialID(600);
        actor->Create();
        // Has to be read before SetFSM replaces the machine two lines on; afterwards the layer
        // would name the test's own machine and the answer would be lost.
        madeOnSharedMachine = actor->Layer()->GetFSM() == looks.GetCharAct();
        // The logging states stand in for the character machine's own.
        actor->Layer()->SetFSM(&machine);
        return actor;
    }

    // Hands the message straight to the layer, past the event queue, so its effects can be checked
    // as soon as the call returns. The message is a local here: whatever is to outlast the call
    // must be kept by the receiver.
    void Send(Character& actor, RWS::CEventId& id, void* payload)
    {
        RWS::CMsg msg(id, payload);
        actor.Layer()->HandleEvents(msg);
    }

    // Serial 600 is the one Make gives its actors, so the request is addressed to the actor it is
    // sent to.
    void Transit(Character& actor, std::uint32_t stateId)
    {
        SQelEventSobStateTransition payload{600, stateId};
        Send(actor, g_EventSobStateTransition, &payload);
    }

    CQelFSMLookAtManager looks;
    CQelFSMBase machine;
    // Written by each Make, so it speaks for the actor made last; check it before making another.
    bool madeOnSharedMachine = false;
    CQelSobPlayer attacker;
};

TEST_F(CharActLayerTest, EachControllerIdGivesItsControllerAndTheAvatarTakesThePlayers)
{
    for (unsigned int id : {1u, 2u, 4u, 8u}) {
        auto actor = Make(id);
        CQelFSMController* controller = actor->Layer()->GetFSMAgent()->GetController();
        ASSERT_NE(controller, nullptr) << id;
        EXPECT_EQ(controller->GetControllerId(), id);
        EXPECT_EQ(controller->GetActor(), actor.get());
        EXPECT_EQ(controller->GetAgent(), actor->Layer()->GetFSMAgent());
        EXPECT_TRUE(madeOnSharedMachine);
        actor->Destroy();
    }
    // Read as bits, 3 would be 1 and 2 together. The null controller shows that ids are matched as
    // whole values.
    auto odd = Make(3);
    EXPECT_EQ(odd->Layer()->GetFSMAgent()->GetController(), nullptr);
    Transit(*odd, 7);
    EXPECT_NE(odd->GetCurrentState(), nullptr) << "without a controller the agent lets messages through";
    odd->Destroy();

    CQelSobAvatar avatar;
    // The layer comes directly from CreateFSM, without the avatar's own Create, so the test holds
    // it in a unique_ptr and calls Destroy itself before the pointer deletes it.
    std::unique_ptr<CQelFSMLayer> layer(static_cast<CQelFSMLayer*>(avatar.CreateFSM()));
    ASSERT_NE(dynamic_cast<CQelFSMCharActLayer*>(layer.get()), nullptr);
    EXPECT_EQ(layer->GetActor(), &avatar);
    EXPECT_EQ(layer->GetFSMAgent()->GetController()->GetControllerId(), FSMCONTROLLER_PLAYER);
    layer->Destroy();
}

TEST_F(CharActLayerTest, AHitStartsTheReactionsItsWordAsksFor)
{
    struct Case {
        std::uint32_t result, target, flags;
        bool shock, push;
    };
    // With behaviour 0 or 1, results 0, 3 and 4 start a shock and 1, 2 and 5 do not. Behaviour 1
    // adds the push to such a hit. Behaviours 2 and 3 start neither, even with result 0. Flag
    // 0x100 holds back the shock but leaves the push.
    const Case cases[] = {
        {0, 0, 0, true, false},  {0, 1, 0, true, true},      {3, 0, 0, true, false},      {4, 1, 0, true, true},
        {1, 0, 0, false, false}, {2, 1, 0, false, false},    {5, 0, 0, false, false},     {0, 2, 0, false, false},
        {0, 3, 0, false, false}, {0, 1, 0x100, false, true}, {0, 0, 0x100, false, false},
    };
    for (const Case& c : cases) {
        // A new actor for each row, since a reaction still running from the row before would be
        // found by the pointer checks.
        auto actor = Make(4);
        actor->SetObjectFlags(c.flags);
        auto* agent = static_cast<CQelFSMCharActAgent*>(actor->Layer()->GetFSMAgent());
        // Set to 1 beforehand so that the clearing can be seen: a push takes it back to 0, and a
        // hit without one leaves it at 1.
        agent->SetStandingReceived(1);
        SQelEventSobHit hit = Hit(c.result, c.target, 500);
        Send(*actor, g_EventSobHit, &hit);
        EXPECT_EQ(actor->Layer()->GetShock() != nullptr, c.shock) << c.result << "/" << c.target << "/" << c.flags;
        EXPECT_EQ(actor->Layer()->GetPush() != nullptr, c.push) << c.result << "/" << c.target << "/" << c.flags;
        EXPECT_EQ(agent->IsStandingReceived(), c.push ? 0 : 1);
        EXPECT_EQ(actor->GetBehaviorData()->sHitStuff.uiHitWord, hit.sHitStuff.uiHitWord)
            << "every hit is kept for the hurt side";
        EXPECT_EQ(actor->GetBehaviorData()->sHitStuff.hAttackerSerialId, hit.sHitStuff.hAttackerSerialId);
        actor->Destroy();
    }
}

TEST_F(CharActLayerTest, AFurtherHitRefreshesTheRunningReactionsWhichEndOnTime)
{
    auto actor = Make(4);
    SQelEventSobHit hit = Hit(0, 1, 500);
    Send(*actor, g_EventSobHit, &hit);
    CQelBehaviorCharShock* shock = actor->Layer()->GetShock();
    CQelBehaviorCharPush* push = actor->Layer()->GetPush();
    // At 0.08 s the shock is close to its end at 0.1 s. The second hit has to set both clocks back
    // to zero, or the next step of 0.09 s would bring the shock to 0.17 s and end it.
    actor->Layer()->Update(0.08f);
    Send(*actor, g_EventSobHit, &hit);
    EXPECT_EQ(actor->Layer()->GetShock(), shock) << "refreshed in place";
    EXPECT_EQ(actor->Layer()->GetPush(), push);
    EXPECT_FLOAT_EQ(shock->GetElapsedTime(), 0.0f);
    EXPECT_FLOAT_EQ(push->GetElapsedTime(), 0.0f);

    actor->Layer()->Update(0.09f);
    EXPECT_NE(actor->Layer()->GetShock(), nullptr);
    // 0.09 + 0.02 = 0.11 s since the refresh, past the shock's 0.1 s but well inside the push's
    // 0.3 s.
    actor->Layer()->Update(0.02f);
    EXPECT_EQ(actor->Layer()->GetShock(), nullptr) << "0.1 s after the last hit";
    EXPECT_NE(actor->Layer()->GetPush(), nullptr);
    // 0.11 + 0.2 = 0.31 s since the refresh, which is just past the push's time.
    actor->Layer()->Update(0.2f);
    EXPECT_EQ(actor->Layer()->GetPush(), nullptr) << "0.3 s after the last push";

    SQelEventSobHit orphan = Hit(0, 0, 999);
    Send(*actor, g_EventSobHit, &orphan);
    // An update of no length: the shock cannot have run out of time, so its end must come from the
    // attacker that cannot be found.
    actor->Layer()->Update(0.0f);
    EXPECT_EQ(actor->Layer()->GetShock(), nullptr) << "a shock whose attacker has gone ends at once";

    Send(*actor, g_EventSobHit, &hit);
    actor->Destroy(); // the running reactions go with the layer
}

TEST_F(CharActLayerTest, TheFirstStateSeesItsMessageBeforeItIsEntered)
{
    auto actor = Make(4);
    // An update must cope with an actor that has no state yet, and must not make one by itself.
    actor->Layer()->Update(0.1f);
    EXPECT_EQ(actor->GetCurrentState(), nullptr) << "no state until one is asked for";
    Transit(*actor, 7);
    ASSERT_NE(actor->GetCurrentState(), nullptr);
    EXPECT_EQ(actor->GetCurrentState()->GetStateId(), 7u);
    // With no current state there is nobody to take the message, so the new state gets it first
    // and is entered afterwards.
    EXPECT_EQ(g_log, (std::vector<std::string>{"handle 7", "enter 7"}));

    g_log.clear();
    Transit(*actor, 42);
    EXPECT_EQ(actor->GetCurrentState()->GetStateId(), 3u) << "an unknown state lands in the idle one";
    // No "handle 7" line appears: once a state is running, a transition request is carried out
    // without being offered to it.
    EXPECT_EQ(g_log, (std::vector<std::string>{"exit 7", "enter 3"}));
    EXPECT_EQ(actor->Layer()->GetFSMAgent()->GetCurrentStateId(), 3u);
    actor->Destroy();
}

TEST_F(CharActLayerTest, AFinishedStateGivesWayAndOnlyTheLatestQueuedMessageIsReplayedLater)
{
    auto actor = Make(4);
    Transit(*actor, 7);
    SQelEventSobJump first{};
    first.hSerialId = 600;
    // The two jumps differ in direction, so they are two distinct messages and the second has
    // something to replace.
    first.byMoveDirection = 1;
    SQelEventSobJump second = first;
    second.byMoveDirection = 2;
    Send(*actor, g_EventSobJump, &first);
    Send(*actor, g_EventSobJump, &second);
    EXPECT_TRUE(actor->Layer()->GetFSMAgent()->IsQueuingEventExist());
    // The message waits with the agent; the event queue stays empty until the kept message is
    // replayed.
    EXPECT_EQ(CQelEventQueue::GetInstance()->GetQueuedCount(), 0);

    g_log.clear();
    SQelEventSobSit sit{};
    sit.hSerialId = 600;
    Send(*actor, g_EventSobSit, &sit);
    EXPECT_EQ(actor->GetCurrentState()->GetStateId(), 3u) << "the agent chose the next state";
    EXPECT_EQ(g_log, (std::vector<std::string>{"handle 7", "exit 7", "enter 3"}));

    // The first change, caused by the sit, left no check on the kept message. This second finish,
    // found by an Update, is the point at which it must have been posted. A count of 1 after two
    // jumps shows that one message was kept, not both.
    actor->GetCurrentState()->Finish();
    actor->Layer()->Update(0.1f);
    EXPECT_FALSE(actor->Layer()->GetFSMAgent()->IsQueuingEventExist());
    EXPECT_EQ(CQelEventQueue::GetInstance()->GetQueuedCount(), 1) << "posted, not delivered during the update";
    actor->Destroy();
}

// A message whose payload size the queue does not know is kept all the same,
// without its payload, and replayed to the next state.
TEST_F(CharActLayerTest, AQueuedMessageOfUnknownPayloadSizeIsKeptWithoutItsPayload)
{
    auto actor = Make(4);
    Transit(*actor, 7);
    // A bare serial as payload, four bytes on the test's stack. The kept message must not depend
    // on it later.
    std::uint32_t payload = 600;
    Send(*actor, g_EventSobBuffAdd, &payload);
    EXPECT_TRUE(actor->Layer()->GetFSMAgent()->IsQueuingEventExist());

    SQelEventSobSit sit{};
    sit.hSerialId = 600;
    // Same path as in the test before: Sit takes the actor to state 3, then Finish and an Update
    // let the kept message out. It has to be posted although it has no payload.
    Send(*actor, g_EventSobSit, &sit);
    actor->GetCurrentState()->Finish();
    actor->Layer()->Update(0.1f);
    EXPECT_FALSE(actor->Layer()->GetFSMAgent()->IsQueuingEventExist());
    EXPECT_EQ(CQelEventQueue::GetInstance()->GetQueuedCount(), 1);
    actor->Destroy();
}

TEST(FSMBaseTest, ASecondPrototypeIsRefusedAndWithNothingToGoToTheStateStays)
{
    CQelFSMBase machine;
    EXPECT_TRUE(machine.Register(new LoggingState(7)));
    EXPECT_FALSE(machine.Register(new LoggingState(7)));
    // A null actor will do, as LoggingState does not touch its actor. State 3 is left unregistered
    // here, so an unknown id has no idle state to fall back on.
    CQelFSMStateBase* first = machine.CreateState(nullptr, 7);
    ASSERT_NE(first, nullptr);
    g_log.clear();
    CQelFSMStateBase* after = machine.Transition(nullptr, first, 42);
    EXPECT_EQ(after, first) << "no state 42 and no idle state: the actor keeps what it has";
    EXPECT_TRUE(g_log.empty());
    EXPECT_EQ(machine.CreateState(nullptr, 5), nullptr);
    // The state made by CreateState is the caller's to delete; Destroy is for the machine and its
    // prototypes. As after equals first, one delete is enough.
    delete after;
    machine.Destroy();
}

} // namespace
