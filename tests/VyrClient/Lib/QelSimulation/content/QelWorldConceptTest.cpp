// The world concepts driven through their messages: adding and removing,
// the action gates of each controller, the time-machine and tutorial client
// states, the tutorial's input locks and watchers, the shop visitor's
// hiding, the direction's draw distances and the wish summoning's timing.
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTutorialEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageManager.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptController.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptDirect.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptPrivateShop.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelWorldConceptTutorial.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptVUR.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptZRX.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLController.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLSyncGroup.h"
#include "presentation/world/environment/QelDNController.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/world/QelPLOptionManager.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLLogicTutorial.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLCameraEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCameraEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTutorialEventId.h"
#include "shared/tables/TableContainer.h"
#include "tests/support/TableFiles.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Fixture for the tests that need a live concept list. The test framework builds a new fixture
// object per test, so `concepts` starts empty each time, while singletons and static members such
// as the option manager or CQelPLGlobal's flags outlive a test and have to be put back by the test
// that changes them.
class WorldConceptTest : public sltest::ObjectsFixture
{
protected:
    // The base fixture comes up first and `concepts.Create()` runs last, so a test body can add
    // concepts right away, the tutorial included.
    void SetUp() override
    {
        sltest::ObjectsFixture::SetUp();
        // The tutorial concept lies in the trigger library, which links its maker at the simulation's start.
        CQelWorldConceptTutorial::LinkMaker();
        concepts.Create();
    }
    // Takes things down in the reverse order of SetUp: the concept list is destroyed while the
    // base fixture still stands.
    void TearDown() override
    {
        concepts.Destroy();
        sltest::ObjectsFixture::TearDown();
    }

    // Sends the address of its own by-value copy of the payload, which lives until `_SendMsg`
    // returns, so a receiver has to copy what it wants to keep. The pointer travels untyped: T
    // must be exactly the type the receivers cast to, as the compiler can't check it.
    template <typename T>
    void Send(RWS::CEventId& id, T payload)
    {
        RWS::CMsg msg(id, &payload);
        RWS::_SendMsg(msg);
    }
    // Gives null both when the concept has no controller and when its controller is of another
    // type than T, so the tests assert on the result before using it. They fetch it after adding
    // the concept and don't touch it once the concept has ended.
    template <typename T>
    T* Controller(EWorldPlayConcept id)
    {
        return dynamic_cast<T*>(concepts.GetWorldConceptController(id));
    }
    // Keeps a copy of one field of each payload of the event while the payload lives.
    template <typename Payload, typename Field>
    void Keep(sltest::Recorder& got, RWS::CEventId& id, std::vector<Field>& into, Field Payload::*field)
    {
        got.onMessage = [&into, &id, field](RWS::CMsg& msg) {
            // The id is compared before the cast because a recorder may listen to several events
            // with different payload types, as in the NPC conversation test; reading the wrong
            // type through the member pointer would be undefined. A message without a payload is
            // passed over.
            if (msg.Id == id.GetRegisteredMsgs() && msg.pData)
                into.push_back(static_cast<const Payload*>(msg.pData)->*field);
        };
    }

    CQelWorldConcept concepts;
};

TEST_F(WorldConceptTest, RemovalEndsAConceptAtOnceOrOnTheNextUpdateAsItsControllerDecides)
{
    struct Case {
        EWorldPlayConcept id;
        bool goneAtOnce;
    };
    // The flag tells whether RemoveWorldPlayConcept already takes the concept out of the list
    // (true) or leaves it active until the next Update (false). Code that removes one of the
    // `false` concepts must still expect it to answer until then.
    const Case cases[] = {
        {WORLD_PLAY_TUTORIAL, false},      {WORLD_PLAY_TIME_MACHINE, false},
        {WORLD_PLAY_PARTY_DUNGEON, false}, {WORLD_PLAY_ZQH, false},
        {WORLD_PLAY_QWXJ, false},          {WORLD_PLAY_PRIVATESHOP, false},
        {WORLD_PLAY_ZRX, false},           {WORLD_PLAY_NPC_COMMU, true},
        {WORLD_PLAY_TRADE, true},          {WORLD_PLAY_PRIVATESHOP_VISITOR, true},
        {WORLD_PLAY_DIRECT, true},
    };
    for (const Case& c : cases) {
        concepts.AddWorldPlayConcept(c.id);
        ASSERT_NE(concepts.GetWorldConceptController(c.id), nullptr) << std::hex << c.id;
        EXPECT_EQ(concepts.GetWorldConceptController(c.id)->GetState(), 1);
        concepts.RemoveWorldPlayConcept(c.id);
        EXPECT_EQ(concepts.IsActivePlayConcept(c.id), !c.goneAtOnce) << std::hex << c.id;
        // A step of zero seconds is enough to finish a pending removal, so it depends on an Update
        // taking place and not on time passing. It also empties the list before the next case,
        // which keeps concepts of one grade from stacking.
        concepts.Update(0.0f);
        EXPECT_FALSE(concepts.IsActivePlayConcept(c.id)) << std::hex << c.id;
    }
}

// Guards against keeping an iterator or reference into the concept list across a state
// announcement: the handler below changes that list from inside RemoveWorldPlayConcept and again
// from inside Update.
TEST_F(WorldConceptTest, HandlersOfTheStateEventsMayAddAndEndConceptsWhileTheListIsWalked)
{
    concepts.AddWorldPlayConcept(WORLD_PLAY_TUTORIAL);
    concepts.AddWorldPlayConcept(WORLD_PLAY_NPC_COMMU);
    sltest::Recorder got({&g_EventChangeWorldConceptState});
    // The two branches are tied to one concept and one state each, so the announcements caused by
    // the handler's own adding and deleting match neither and the nesting ends. The cast needs no
    // check of the id because this recorder listens to a single event.
    got.onMessage = [&](RWS::CMsg& msg) {
        const auto* change = static_cast<const SQelEventChangeWorldConceptState*>(msg.pData);
        if (change->eWorldConcept == WORLD_PLAY_NPC_COMMU && change->uiState == 3)
            for (int i = 0; i < 8; ++i) // enough to move the list's storage
                concepts.AddWorldPlayConcept(WORLD_PLAY_DIRECT);
        if (change->eWorldConcept == WORLD_PLAY_TUTORIAL && change->uiState == 0)
            concepts.DeleteGradeWorldPlayConcept(WORLD_CONCEPT_THIRD_GRADE);
    };
    // State 3 is announced in the middle of this removal, and the handler then adds the direction
    // concept. The removal must still find and take out the conversation afterwards, and the
    // newcomer must survive it.
    concepts.RemoveWorldPlayConcept(WORLD_PLAY_NPC_COMMU);
    EXPECT_FALSE(concepts.IsActivePlayConcept(WORLD_PLAY_NPC_COMMU));
    EXPECT_TRUE(concepts.IsActivePlayConcept(WORLD_PLAY_DIRECT));
    concepts.RemoveWorldPlayConcept(WORLD_PLAY_TUTORIAL);
    // The tutorial ends here, inside Update's walk over the list. Its state 0 makes the handler
    // delete the third grade, so the direction entries vanish during that walk as well.
    concepts.Update(0.0f);
    EXPECT_FALSE(concepts.IsActivePlayConcept(WORLD_PLAY_TUTORIAL));
    EXPECT_FALSE(concepts.IsActivePlayGrade(WORLD_CONCEPT_THIRD_GRADE));
}

TEST(WorldConceptGrade, AConceptIsOfItsGradeWhateverItsNumberInIt)
{
    // The pairs cover a concept against its grade, two concepts of one grade and concepts of
    // different grades. The first row matters most: a comparison that strips just the low four
    // bits would leave 0x10010 unchanged, with part of the number still in it, and would miss the
    // match.
    const struct {
        unsigned int a, b;
        bool same;
    } cases[] = {
        {WORLD_PLAY_JXQ, WORLD_CONCEPT_FIRST_GRADE, true}, // 0x10010: a number past 15 in its grade
        {WORLD_PLAY_QWXJ, WORLD_PLAY_TUTORIAL, true},
        {WORLD_PLAY_MASCOTEX_SKILL, WORLD_CONCEPT_SECOND_GRADE, true},
        {WORLD_PLAY_TUTORIAL, WORLD_PLAY_NPC_COMMU, false},
        {WORLD_PLAY_DIRECT, WORLD_PLAY_ZQH, false},
        {WORLD_PLAY_FREEPVP_ZONE, WORLD_CONCEPT_FIFTH_GRADE, true},
        {WORLD_PLAY_WISHGEM_SCRAMBLE, WORLD_CONCEPT_FIFTH_GRADE, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CQelWorldConcept::IsSameGrade(c.a, c.b), c.same) << std::hex << c.a << " " << c.b;
}

// An id for which no controller can be made is reported and dropped. The list must not gain an
// entry without a controller, since the action checks ask the controllers of the active concepts.
TEST_F(WorldConceptTest, ConceptsWithoutAControllerHereAddNothing)
{
    sltest::ReportCapture reports;
    for (EWorldPlayConcept id : {WORLD_PLAY_JXQ, WORLD_PLAY_REMOTE_BEHAVIOR, WORLD_PLAY_WISHGEM_SCRAMBLE}) {
        concepts.AddWorldPlayConcept(id);
        EXPECT_FALSE(concepts.IsActivePlayConcept(id));
    }
    // The text is searched once after the loop, so this proves that a report was written but not
    // that all three ids caused one.
    EXPECT_NE(reports.Text().find("CQelWorldConcept::AddWorldPlayConcept : find not id !!!"), std::string::npos);
}

TEST_F(WorldConceptTest, TwoModesStackWithAWarningAndAreAskedOldestFirst)
{
    // The capture has to exist before the second add, because the warning is written during that
    // call.
    sltest::ReportCapture reports;
    concepts.AddWorldPlayConcept(WORLD_PLAY_TUTORIAL);
    concepts.AddWorldPlayConcept(WORLD_PLAY_TIME_MACHINE);
    EXPECT_NE(reports.Text().find("same grade controller is exist !!!"), std::string::npos);
    // Both concepts stay in the list in spite of the warning, and a lookup by grade returns the
    // one added first. Code that asks by grade therefore gets the tutorial although the time
    // machine came later.
    EXPECT_EQ(concepts.FindGradeExtController(WORLD_CONCEPT_FIRST_GRADE)->GetConceptType(), WORLD_PLAY_TUTORIAL);
    // The time-machine quest in client state 0 refuses what the tutorial allows.
    EXPECT_FALSE(concepts.IsEnableAction(E_ACTION_MOVE));
    // Deleting by grade removes both concepts within the call, with no Update in between, although
    // RemoveWorldPlayConcept would leave these two pending.
    concepts.DeleteGradeWorldPlayConcept(WORLD_CONCEPT_FIRST_GRADE);
    EXPECT_FALSE(concepts.IsActivePlayGrade(WORLD_CONCEPT_FIRST_GRADE));
    // With no concept active nothing objects, so the action is allowed. `EnableAction(false)` is a
    // switch of the list itself and refuses the action even though no controller is left to do so.
    EXPECT_TRUE(concepts.IsEnableAction(E_ACTION_MOVE));
    concepts.EnableAction(false);
    EXPECT_FALSE(concepts.IsEnableAction(E_ACTION_MOVE));
}

// Asks the gate for actions 0 to 10 with one concept active at a time and compares the complete
// list of allowed numbers, so an action wrongly allowed fails the test just like one wrongly
// refused.
TEST_F(WorldConceptTest, EachActivityAllowsOnlyItsOwnActions)
{
    struct Case {
        EWorldPlayConcept id;
        std::vector<int> allowed; // of the actions 0-10
    };
    const std::vector<int> all{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const Case cases[] = {
        {WORLD_PLAY_PARTY_DUNGEON, all},
        {WORLD_PLAY_ZQH, all},
        {WORLD_PLAY_QWXJ, all},
        {WORLD_PLAY_TRADE, all},
        {WORLD_PLAY_NPC_COMMU, {}},
        {WORLD_PLAY_DIRECT, {}},
        {WORLD_PLAY_ZRX, {}},
        {WORLD_PLAY_PRIVATESHOP, {6, 10}},
        {WORLD_PLAY_PRIVATESHOP_VISITOR, {10}},
    };
    for (const Case& c : cases) {
        concepts.AddWorldPlayConcept(c.id);
        std::vector<int> allowed;
        for (int action = 0; action <= 10; ++action)
            if (concepts.IsEnableAction(static_cast<EAvatarAction>(action)))
                allowed.push_back(action);
        EXPECT_EQ(allowed, c.allowed) << std::hex << c.id;
        // Passes a concept id where other tests pass a grade; the concept's own grade is cleared
        // at once. This is needed between cases because one refusal is enough: a conversation left
        // active would turn the private shop's {6, 10} into an empty list.
        concepts.DeleteGradeWorldPlayConcept(c.id);
    }
}

TEST_F(WorldConceptTest, TheNpcConversationHaltsTheAvatarAndTheStatesAreAnnounced)
{
    // The recorder is set up before the concept is added, otherwise the halt and the first state
    // would be missed.
    sltest::Recorder got({&g_EventActionMapHalt, &g_EventChangeWorldConceptState});
    std::vector<std::uint32_t> states;
    Keep(got, g_EventChangeWorldConceptState, states, &SQelEventChangeWorldConceptState::uiState);
    concepts.AddWorldPlayConcept(WORLD_PLAY_NPC_COMMU);
    EXPECT_EQ(got.Count(g_EventActionMapHalt), 1);
    concepts.GetWorldConceptController(WORLD_PLAY_NPC_COMMU)->ChangeState(4); // a shop runs
    concepts.RemoveWorldPlayConcept(WORLD_PLAY_NPC_COMMU);
    // 1 comes from adding, 4 from the explicit ChangeState, and both 3 and 0 from the one removal,
    // because this concept ends without waiting for an Update.
    EXPECT_EQ(states, (std::vector<std::uint32_t>{1, 4, 3, 0}));
}

TEST_F(WorldConceptTest, ThePrivateShopKeepsTheStateItsHandlersSet)
{
    concepts.AddWorldPlayConcept(WORLD_PLAY_PRIVATESHOP);
    auto* shop = Controller<CQelWorldConceptPrivateShop>(WORLD_PLAY_PRIVATESHOP);
    ASSERT_NE(shop, nullptr);
    // The shop's own state is separate from the controller's state: it starts at 0, while GetState
    // is already 1 after adding.
    EXPECT_EQ(shop->GetPrivateShopState(), 0u);
    shop->SetPrivateShopState(1);
    EXPECT_EQ(shop->GetPrivateShopState(), 1u);
}

TEST_F(WorldConceptTest, TimeMachineClientStatesFollowTheServerAndGateTheAvatar)
{
    concepts.AddWorldPlayConcept(WORLD_PLAY_TIME_MACHINE);
    auto* vur = Controller<CQelWorldConceptVUR>(WORLD_PLAY_TIME_MACHINE);
    ASSERT_NE(vur, nullptr);
    struct Case {
        int server;
        int client;
        bool acts;
    };
    // 11 is unknown: the previous client state stays and is announced again.
    const Case cases[] = {{0, 0, false}, {2, 3, false},  {3, 4, true},    {7, 8, true},
                          {8, 9, false}, {9, 10, false}, {11, 10, false}, {10, 11, false}};
    sltest::Recorder got({&g_EventVURCleintState, &g_EventCameraTimeMachineArrive});
    sltest::ReportCapture reports;
    for (const Case& c : cases) {
        vur->SetVURState(static_cast<eTIMEQUEST_GAME_STATE>(c.server));
        EXPECT_EQ(vur->GetClientState(), c.client) << c.server;
        EXPECT_EQ(concepts.IsEnableAction(E_ACTION_ATTACK), c.acts) << c.server;
    }
    // Eight calls give eight announcements, the unknown state included, so listeners must cope
    // with hearing the same client state twice in a row.
    EXPECT_EQ(got.Count(g_EventVURCleintState), 8);
    EXPECT_NE(reports.Text().find("Can not treat server vur state : 11"), std::string::npos);
    EXPECT_EQ(got.Count(g_EventCameraTimeMachineArrive), 1); // on client state 4
    concepts.DeleteGradeWorldPlayConcept(WORLD_CONCEPT_FIRST_GRADE);
    EXPECT_EQ(got.Count(g_EventCameraTimeMachineArrive), 2); // the arrival camera ends with it
}

// When the loading screen has finished (client state 1) the arrival camera
// starts on the time machine the quest record names as its arrival object;
// without an avatar it only says so.
TEST_F(WorldConceptTest, TheArrivalCameraStartsOnTheQuestsTimeMachineAfterTheLoadingScreen)
{
    TempFolder tmp{"vyr_vur_arrive_", TempFolder::Stay};
    // Joining with an empty name leaves a separator at the end of the path, which is needed
    // because the file name is appended as plain text below.
    const std::string at = (tmp.Path() / "").string();
    // Writes a quest table with a single record, index 1, whose arrival object is 55. The avatar's
    // rule index and the trigger object created further down have to match these two numbers.
    ASSERT_TRUE(testtables::WriteTable("CTimeQuestTable", at + "table_vur_data",
                                       {{"Tblidx", "Type", "Difficultyflag", "Arrive_Object_Index"},
                                        {{"1", "0", "6", "55"}}}));
    CTableContainer tables;
    ASSERT_TRUE(testtables::LoadTables(tables, {{CTableContainer::TABLE_TIMEQUEST, "table_vur_data"}}, at));
    // Declared after `tables`, so it is destroyed first and the tables are still there when it
    // lets go of them.
    const sltest::TablesInUse inUse(tables);
    std::vector<std::pair<int, CQelSob*>> camera;
    sltest::Recorder got({&g_EventCameraTimeMachineArrive});
    // Copies the two fields during the message because the payload need not outlive it.
    got.onMessage = [&camera](RWS::CMsg& msg) {
        const auto& e = *static_cast<const SQelEventCameraTimeMachineArrive*>(msg.pData);
        camera.emplace_back(e.bStart, e.pSobObj);
    };
    concepts.AddWorldPlayConcept(WORLD_PLAY_TIME_MACHINE);
    auto* vur = Controller<CQelWorldConceptVUR>(WORLD_PLAY_TIME_MACHINE);
    ASSERT_NE(vur, nullptr);
    {
        sltest::ReportCapture reports;
        vur->SetVURState_from_Cleint(1);
        EXPECT_NE(reports.Text().find("Not exist avatar instance"), std::string::npos);
        EXPECT_TRUE(camera.empty());
    }

    // Sets up the chain the controller follows: rule index 1 selects quest record 1, the record
    // names object 55, the manager turns 55 into serial 300, and that serial leads to `machine`. A
    // break in any link would leave the camera without its target. Serial 70 is the same in the
    // avatar info and in the avatar created below.
    CQelSLGlobal global;
    global.GetAvatarInfo()->uiSerialID = 70;
    global.GetAvatarInfo()->sWorldInfo.byRuleType = 6;
    global.GetAvatarInfo()->sWorldInfo.dwRuleIndex = 1;
    ASSERT_NE(CQelSLEventGenerator::SobAvatarCreate(1, 70, nullptr, 0), nullptr);
    CQelSob* machine = CQelSLEventGenerator::SobTriggerObject(23, 300, 55, {4, 0, 4}, nullptr);
    ASSERT_NE(machine, nullptr);
    // Checks the step from object id to serial separately, so a failure there isn't mistaken for
    // one in the controller.
    ASSERT_EQ(manager.GetObjectTriggerSerialFromId(55), 300u);
    vur->SetVURState_from_Cleint(1);
    ASSERT_EQ(camera.size(), 1u);
    EXPECT_EQ(camera[0].first, 1);
    EXPECT_EQ(camera[0].second, machine);
    // Server state 3 becomes client state 4, which sends the arrival event again, this time with
    // `bStart` 0.
    vur->SetVURState(static_cast<eTIMEQUEST_GAME_STATE>(3));
    ASSERT_EQ(camera.size(), 2u);
    EXPECT_EQ(camera[1].first, 0) << "state 4 ends it";
}

TEST_F(WorldConceptTest, TheTutorialEntersInClientStateFourAndLoadsItsScriptOnlyAfterTheLoadingScreen)
{
    EXPECT_FALSE(concepts.HasTutorialWorldConcept());
    concepts.AddWorldPlayConcept(WORLD_PLAY_TUTORIAL);
    EXPECT_TRUE(concepts.HasTutorialWorldConcept());
    auto* tutorial = Controller<CQelWorldConceptTutorial>(WORLD_PLAY_TUTORIAL);
    ASSERT_NE(tutorial, nullptr);
    sltest::Recorder got({&g_EventVURCleintState});
    std::vector<EWorldPlayConcept> senders;
    // The tutorial and the time machine announce their client states through the same event, so
    // `eWorldConcept` in the payload is what lets a listener tell them apart.
    Keep(got, g_EventVURCleintState, senders, &SQelEventVURServerState::eWorldConcept);
    tutorial->SetVURState(3);
    EXPECT_EQ(tutorial->GetClientState(), 4);
    tutorial->SetVURState_from_Cleint(1);
    EXPECT_EQ(tutorial->GetClientState(), 1);
    // Without a timeline there is nothing to skip.
    EXPECT_FALSE(tutorial->IsStepSkipping());
    // Must do nothing harmful without a timeline, and it announces no client state: the list
    // checked next holds just the two entries from the two state changes above.
    tutorial->NextStep();
    EXPECT_EQ(senders, (std::vector<EWorldPlayConcept>{WORLD_PLAY_TUTORIAL, WORLD_PLAY_TUTORIAL}));
    concepts.RemoveWorldPlayConcept(WORLD_PLAY_TUTORIAL);
    concepts.Update(0.0f);
    EXPECT_FALSE(concepts.HasTutorialWorldConcept());
}

TEST_F(WorldConceptTest, TutorialLocksArriveAsMessagesAndAnswerTheInputChecks)
{
    concepts.AddWorldPlayConcept(WORLD_PLAY_TUTORIAL);
    auto* tutorial = Controller<CQelWorldConceptTutorial>(WORLD_PLAY_TUTORIAL);
    ASSERT_NE(tutorial, nullptr);
    sltest::Recorder got({&g_EventTLNotifyLockUnlock, &g_EventSysMsg});
    std::vector<std::string> messages;
    Keep(got, g_EventSysMsg, messages, &SQelEventSysMsg::strMsg);
    using Lock = SQelEventTLMouseInputLockUnlock;
    auto mouse = [&](unsigned int kind) { return tutorial->CanMouseInput(static_cast<ETL_MOUSE_INPUT_TYPE>(kind)); };

    // Locking kind 53 reaches further than that one entry: kind 51, which picking objects depends
    // on, is refused too. Unlocking kind 7 alone then makes 53 answer true again while 8 stays
    // locked, so a true answer for 53 does not mean that the other kinds are open.
    Send(g_EventTLMouseInputLockUnlock, Lock{53, 1});
    EXPECT_FALSE(mouse(53));
    EXPECT_FALSE(concepts.IsEnableAction(E_ACTION_PICK_OBJECT)); // kind 51 is locked
    Send(g_EventTLMouseInputLockUnlock, Lock{7, 0});
    EXPECT_TRUE(mouse(53));
    EXPECT_TRUE(mouse(7));
    EXPECT_FALSE(mouse(8));
    Send(g_EventTLMouseInputLockUnlock, Lock{60, 1}); // out of range: only the notice
    EXPECT_TRUE(mouse(7));
    // Three mouse messages, three notices: the out-of-range kind 60 changes no lock but is still
    // announced.
    EXPECT_EQ(got.Count(g_EventTLNotifyLockUnlock), 3);

    // Kind 38 works on the keyboard as a whole here: locking it refuses key kind 12, and unlocking
    // it frees 12 and 37 again.
    Send(g_EventTLKeyboardInputLockUnlock, Lock{38, 1});
    EXPECT_FALSE(Logic_CanKeybaordInput_in_Tutorial(12));
    Send(g_EventTLKeyboardInputLockUnlock, Lock{38, 0});
    EXPECT_TRUE(Logic_CanKeybaordInput_in_Tutorial(12));
    EXPECT_TRUE(Logic_CanKeybaordInput_in_Tutorial(37));

    // Locking attack kind 0 leaves the answers for SKILL and ALL true, yet the avatar's attack
    // action is refused. A true answer for ALL is therefore no promise that attacking works.
    Send(g_EventTLAttackLockUnlock, Lock{0, 1});
    EXPECT_TRUE(tutorial->CanAttack(ETL_ATTACK_TYPE_SKILL));
    EXPECT_TRUE(tutorial->CanAttack(ETL_ATTACK_TYPE_ALL));
    // Earlier refusals, such as the one for picking an object, may have left notices in the list.
    // Clearing it makes the comparison below speak for the attack alone.
    messages.clear();
    EXPECT_FALSE(concepts.IsEnableAction(E_ACTION_ATTACK));
    EXPECT_EQ(messages, (std::vector<std::string>{"DST_TUTORIAL_CAN_NOT_WORK"}));
}

TEST_F(WorldConceptTest, TheTutorialWatchesForMonsterTargetsAndCheckPointsAndDisablesTheMinimapForGood)
{
    CQelSLEventGenerator::SobNpcCreate(3, 30, {}, {0, 0, 1}, nullptr, nullptr, 0, 0);
    CQelSLEventGenerator::SobMonsterCreate(4, 40, {}, {0, 0, 1}, nullptr, nullptr, 0);
    sltest::Recorder got({&g_EventTLCondition});
    std::vector<std::uint32_t> types;
    Keep(got, g_EventTLCondition, types, &SQelEventTLCondition::uiCondType);
    // Sent before the concept exists, with the same payload that counts later, to show that it is
    // the running tutorial that turns target changes into conditions.
    Send(g_EventSobTargetInfoUpdate, SQelEventSobTargetChanged{40, 1});
    EXPECT_EQ(got.Count(g_EventTLCondition), 0); // no tutorial runs
    concepts.AddWorldPlayConcept(WORLD_PLAY_TUTORIAL);
    auto* tutorial = Controller<CQelWorldConceptTutorial>(WORLD_PLAY_TUTORIAL);
    ASSERT_NE(tutorial, nullptr);

    Send(g_EventSobTargetInfoUpdate, SQelEventSobTargetChanged{30, 1});
    Send(g_EventSobTargetInfoUpdate, SQelEventSobTargetChanged{40, 0});
    EXPECT_EQ(got.Count(g_EventTLCondition), 0);
    Send(g_EventSobTargetInfoUpdate, SQelEventSobTargetChanged{40, 1});
    Send(g_EventDirectionNfy, SQelEventDirectionNfy{1, {}});
    Send(g_EventDirectionNfy, SQelEventDirectionNfy{0, {}});
    // Two conditions come out of five messages sent while the tutorial runs: 11 for the monster
    // with serial 40 and 1 for the direction message with a non-zero first field. The NPC with
    // serial 30, the monster message with 0 and the direction message with 0 add nothing.
    EXPECT_EQ(types, (std::vector<std::uint32_t>{11, 1}));

    EXPECT_FALSE(tutorial->IsDisableMinimap());
    // Sent twice to show that the message sets the flag and doesn't toggle it; with a toggle the
    // second one would bring the minimap back.
    Send(g_EventTLDisableMinimap, 0);
    Send(g_EventTLDisableMinimap, 0);
    EXPECT_TRUE(tutorial->IsDisableMinimap());
}

// A step that records its calls and finishes after its own time.
class TimedStep : public CVyrTLEntity
{
public:
    TimedStep(std::string name, float seconds, std::vector<std::string>& log)
        : m_name(std::move(name)), m_left(seconds), m_log(log)
    {}
    void Enter() override { m_log.push_back(m_name + " enter"); }
    // Counts the remaining time down and sets `m_bFinish` once nothing is left, which is the sign
    // for the group to call Leave. With 2.0 seconds and updates of 1.0 it finishes on the second
    // call.
    void Update(float dt) override
    {
        m_left -= dt;
        m_bFinish = m_left <= 0.0f;
    }
    void Leave() override { m_log.push_back(m_name + " leave"); }

private:
    std::string m_name;
    float m_left;
    std::vector<std::string>& m_log;
};

TEST_F(WorldConceptTest, TheTimelineEntersTheNextGroupTheFrameAfterOneFinishesAndSkipsOnlyWhenAllowed)
{
    std::vector<std::string> log;
    // `wait` runs far longer than the test, so the second group can't finish by itself and its
    // leaving can be due to Skip alone.
    TimedStep pause("pause", 2.0f, log), wait("wait", 1000.0f, log), last("last", 1.0f, log);
    CVyrTLSyncGroup first, second;
    first.PushChildEntity(&pause);
    second.PushChildEntity(&wait);
    second.PushChildEntity(&last);
    // Groups and timeline hold plain pointers to objects on the stack. Declaring steps, then
    // groups, then the timeline means they are destroyed the other way round, so no holder
    // outlives what it points to.
    CVyrTLController timeline;
    timeline.PushTLSyncGroup(&first);
    timeline.PushTLSyncGroup(&second);

    int enabled = 0;
    // The message stores the address of `enabled`, so the variable must still hold the intended
    // value when HandleEvents reads it. The event is handed to the timeline directly and not sent
    // round.
    RWS::CMsg skipOff(g_EventTLEnableSkip, &enabled);
    timeline.HandleEvents(skipOff);
    timeline.Skip(); // before the start
    EXPECT_TRUE(log.empty());
    timeline.Update(1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"pause enter"}));
    // The update that enters a group doesn't use up its steps' time: the 2.0 second pause needs
    // the entering update plus two more of one second each.
    timeline.Update(1.0f);
    timeline.Update(1.0f); // the pause finishes and leaves its group
    EXPECT_EQ(log.back(), "pause leave");
    timeline.Update(1.0f); // the next group enters a frame later
    EXPECT_EQ(log, (std::vector<std::string>{"pause enter", "pause leave", "wait enter", "last enter"}));
    timeline.Skip();
    EXPECT_EQ(log.size(), 4u);

    enabled = 1;
    RWS::CMsg skipOn(g_EventTLEnableSkip, &enabled);
    timeline.HandleEvents(skipOn);
    timeline.Skip();
    // No group follows the second one, so the skip makes its two steps leave, in the order they
    // were pushed, and is over within the call.
    EXPECT_FALSE(timeline.IsSkipping());
    EXPECT_EQ(log, (std::vector<std::string>{"pause enter", "pause leave", "wait enter", "last enter", "wait leave",
                                             "last leave"}));
    timeline.Update(1.0f); // over for good
    EXPECT_EQ(log.size(), 6u);
}

// The skip button skips group after group only while skipping is allowed: a
// group that forbids it on entering holds the skip there and plays on.
TEST_F(WorldConceptTest, ASkipStopsAtTheGroupThatForbidsSkipping)
{
    // The script goes to the path the tutorial reads when it reaches client state 1. The temporary
    // stream closes at the end of its statement, so the file is complete before it is loaded.
    std::filesystem::create_directories("script");
    std::ofstream("script/tl.lua") << "TLSyncGroup()\nTLEnableSkip(1)\nTLGuideMsg_Show(5, 0)\nTLCondition(21, 7)\n"
                                      "TLSyncGroup()\nTLGuideMsg_Show(6, 0)\nTLCondition(21, 8)\n"
                                      "TLSyncGroup()\nTLEnableSkip(0)\nTLGuideMsg_Show(7, 0)\nTLCondition(21, 9)\n"
                                      "TLSyncGroup()\nTLGuideMsg_Show(8, 0)\n";
    sltest::Recorder got({&g_EventTLGuideMsg_ShowHide});
    std::vector<std::uint32_t> shown;
    got.onMessage = [&shown](RWS::CMsg& msg) {
        const auto* guide = static_cast<const SQelEventTLGuideMsg_ShowHide*>(msg.pData);
        // The same event also reports the hiding of a message, so `bShow` is tested to keep just
        // the ones that appear.
        if (guide && guide->bShow)
            shown.push_back(guide->uiTextTblIdx);
    };
    concepts.AddWorldPlayConcept(WORLD_PLAY_TUTORIAL);
    auto* tutorial = Controller<CQelWorldConceptTutorial>(WORLD_PLAY_TUTORIAL);
    ASSERT_NE(tutorial, nullptr);
    tutorial->SetVURState_from_Cleint(1);
    EXPECT_EQ(shown, std::vector<std::uint32_t>{5}) << "the first group entered";
    // One call leaves the first group, enters and leaves the second, which doesn't touch the skip
    // setting, and stops in the third, whose `TLEnableSkip(0)` takes effect on entering. That is
    // why 6 and 7 appear together.
    tutorial->NextStep();
    EXPECT_EQ(shown, (std::vector<std::uint32_t>{5, 6, 7})) << "the skip ends in the group that forbids it";
    EXPECT_FALSE(tutorial->IsStepSkipping());
    tutorial->NextStep();
    EXPECT_EQ(shown.size(), 3u) << "no further skip";
    // The numbers match `TLCondition(21, 9)`, the step on which the third group waits.
    SQelEventTLCondition met{21, 9};
    RWS::CMsg condition(g_EventTLCondition, &met);
    RWS::_SendMsg(condition);
    // Twelve frames of 0.016 seconds make 0.192, which covers the 0.1 seconds and leaves several
    // frames for the change of group.
    for (int frame = 0; frame < 12; ++frame) // the message's own 0.1 s, then the next group
        concepts.Update(0.016f);
    EXPECT_EQ(shown, (std::vector<std::uint32_t>{5, 6, 7, 8})) << "the held group played on to the next";
    concepts.RemoveWorldPlayConcept(WORLD_PLAY_TUTORIAL);
    concepts.Update(0.0f);
    // Removed after the tutorial has ended, so that the test expecting no timeline doesn't find
    // this script in the working folder.
    std::filesystem::remove("script/tl.lua");
}

TEST_F(WorldConceptTest, TheShopVisitorHidesTheAvatarAndVehiclesUntilItEnds)
{
    // Classes 1 and 25 are meant to be hidden; the object of class 4 is the counter-check and has
    // to stay out of the count.
    for (auto [classId, serial] : {std::pair{1u, 10u}, std::pair{25u, 11u}, std::pair{4u, 12u}}) {
        auto* sob = new CQelSob;
        sob->SetClassID(classId);
        sob->SetSerialID(serial);
        sob->SetSobProxy(new CQelSobProxy);
        manager.AddObject(static_cast<int>(classId), sob);
    }
    const auto shopFilter = CQelSobManager::SOB_GROUP_VISIBLE_FILTER_PRIVATESHOP;
    concepts.AddWorldPlayConcept(WORLD_PLAY_PRIVATESHOP_VISITOR);
    // Despite its name the count goes up when objects are hidden by this filter: 2 while the
    // visitor concept is active and 0 once it has ended.
    EXPECT_EQ(manager.GetGroupVisibleCount(shopFilter), 2);
    concepts.RemoveWorldPlayConcept(WORLD_PLAY_PRIVATESHOP_VISITOR);
    EXPECT_EQ(manager.GetGroupVisibleCount(shopFilter), 0);
}

TEST_F(WorldConceptTest, DirectionDrawsEverythingFarAndGivesTheOptionsBackWhenItEnds)
{
    CQelPLOptionManager::CreateInstance();
    CQelPLOptionManager* options = CQelPLOptionManager::g_pOptionManager;
    options->SetTerrainFar(200.0f);
    options->SetObjectFar(200.0f);
    CQelStorageManager* storage = CQelStorageManager::GetInstance();
    // The two stored settings are chosen to take different paths when the direction ends: an index
    // that matches no range, and one that does.
    storage->SetData(2006u, 7); // no such range index
    storage->SetData(2007u, 1);
    sltest::Recorder got({&g_EventActionMapHalt});

    concepts.AddWorldPlayConcept(WORLD_PLAY_DIRECT);
    EXPECT_EQ(got.Count(g_EventActionMapHalt), 1);
    EXPECT_EQ(CQelPLGlobal::m_bEntityNotCulling, 1);
    EXPECT_EQ(options->GetTerrainFar(), 512.0f);
    EXPECT_EQ(options->GetObjectFar(), 512.0f);
    concepts.RemoveWorldPlayConcept(WORLD_PLAY_DIRECT);
    EXPECT_FALSE(concepts.IsActivePlayConcept(WORLD_PLAY_DIRECT));
    // The end doesn't bring back the 200 set above but applies the stored settings. Index 7
    // matches nothing, so the terrain keeps the direction's 512, while index 1 gives the objects
    // 300.
    EXPECT_EQ(options->GetTerrainFar(), 512.0f);
    EXPECT_EQ(options->GetObjectFar(), 300.0f);
    EXPECT_EQ(CQelPLGlobal::m_bEntityNotCulling, 0);

    // The storage is a shared instance that outlives this test, so the values 7 and 1 are replaced
    // before later tests read them.
    storage->SetData(2006u, 3);
    storage->SetData(2007u, 3);
    CQelPLOptionManager::DestroyInstance();
}

TEST_F(WorldConceptTest, TheCountdownStopsAtZeroWithoutWrapping)
{
    concepts.AddWorldPlayConcept(WORLD_PLAY_ZRX);
    auto* zrx = Controller<CQelWorldConceptZRX>(WORLD_PLAY_ZRX);
    ASSERT_NE(zrx, nullptr);
    zrx->ResetRemainTime();
    EXPECT_EQ(zrx->GetReaminTime(), 178000u);
    // Called on the controller itself, in seconds, while the remaining time is in milliseconds:
    // 178000 - 177700 leaves 300. The tolerance of 1 allows for the rounding of 177.7 as a float.
    zrx->Update(177.7f);
    EXPECT_NEAR(static_cast<double>(zrx->GetReaminTime()), 300.0, 1.0);
    // Takes 500 from the remaining 300. The counter is unsigned, so a plain subtraction would wrap
    // to a huge value; it has to stop at 0 and stay there on the next update.
    zrx->Update(0.5f);
    EXPECT_EQ(zrx->GetReaminTime(), 0u);
    zrx->Update(0.5f);
    EXPECT_EQ(zrx->GetReaminTime(), 0u);
    EXPECT_EQ(zrx->GetState(), 1); // state 1 waits for the dialogs
}

TEST_F(WorldConceptTest, TheSummoningRunsByTimeFromStateFiveToTheRewardChoice)
{
    concepts.AddWorldPlayConcept(WORLD_PLAY_ZRX);
    auto* zrx = Controller<CQelWorldConceptZRX>(WORLD_PLAY_ZRX);
    ASSERT_NE(zrx, nullptr);
    // A null pointer serves as a plain key here, so adding and removing must not look inside the
    // item. One removal has to empty the list although the same item was added twice.
    CQelSobItem* gem = nullptr;
    zrx->AddWishgem(gem);
    zrx->AddWishgem(gem);
    zrx->RemoveWishgem(gem);
    EXPECT_TRUE(zrx->GetWishgems().empty());

    sltest::Recorder got(
        {&g_EventChangeWorldConceptState, &g_EventZRXNarration, &g_EventZRXScatter, &g_EventCameraControlDelete});
    std::vector<std::uint32_t> states;
    std::vector<std::int32_t> narrations;
    // Two of the four events carry payloads that are read here, each of its own type, so the id
    // decides the cast. The scatter and camera events are just counted.
    got.onMessage = [&](RWS::CMsg& msg) {
        if (msg.Id == g_EventChangeWorldConceptState.GetRegisteredMsgs())
            states.push_back(static_cast<const SQelEventChangeWorldConceptState*>(msg.pData)->uiState);
        else if (msg.Id == g_EventZRXNarration.GetRegisteredMsgs())
            narrations.push_back(static_cast<const SQelEventZRXNarration*>(msg.pData)->iType);
    };
    // From here time alone drives the states: 5, 6 and 7 pass and 8 is reached within 11.5
    // seconds, and the next half second brings 9.
    zrx->ChangeState(5);
    EXPECT_EQ(CQelPLGlobal::m_fLensFlareForDNRatio, 3.0f);
    for (int frame = 0; frame < 23; ++frame) // 11.5 seconds
        concepts.Update(0.5f);
    EXPECT_EQ(zrx->GetState(), 8);
    concepts.Update(0.5f);
    EXPECT_EQ(zrx->GetState(), 9);
    // Ten more seconds change nothing, which shows that state 9 has no timer and waits for an
    // outside ChangeState.
    for (int frame = 0; frame < 20; ++frame)
        concepts.Update(0.5f);
    EXPECT_EQ(zrx->GetState(), 9);
    // No set record: no narration on entering 8, only its end.
    EXPECT_EQ(narrations, (std::vector<std::int32_t>{3}));

    zrx->ChangeState(11);                    // the reward dialog moves on
    // The half-second frame divides the stages exactly, into 9 + 4 + 6 = 19 frames, and 0.5 has no
    // rounding error as a float. Another frame length could move a state change to a different
    // frame.
    for (int frame = 0; frame < 19; ++frame) // 4.5 + 2 + 3 seconds
        concepts.Update(0.5f);
    EXPECT_EQ(got.Count(g_EventZRXScatter), 1);
    EXPECT_EQ(CQelPLGlobal::m_fLensFlareForDNRatio, 1.0f);
    EXPECT_EQ(zrx->GetState(), 3);
    // State 3 marks the concept as ending; it takes one more Update to remove it, announce state 0
    // and delete the camera control.
    concepts.Update(0.5f);
    EXPECT_FALSE(concepts.IsActivePlayConcept(WORLD_PLAY_ZRX));
    EXPECT_EQ(got.Count(g_EventCameraControlDelete), 1);
    EXPECT_EQ(states, (std::vector<std::uint32_t>{5, 6, 7, 8, 9, 11, 12, 13, 3, 0}));
}

} // namespace

namespace {

// The night switched off fades the world back to day from the level it had, in three seconds.
TEST_F(WorldConceptTest, TheNightSwitchedOffFadesBackFromTheCurrentLevel)
{
    CQelDNController& dn = *CQelDNController::GetInstance();
    CQelSLEventGenerator::NightEffect(1);
    EXPECT_TRUE(dn.GetNodes().empty()) << "without a registered script nothing darkens";
    // Puts the world at a dark level by hand, since no script has darkened it, so that switching
    // the night off has something to fade.
    dn.m_byLevel = 120;
    CQelSLEventGenerator::NightEffect(0);
    // An assertion that stops the test, because `front()` on an empty list would be undefined.
    ASSERT_EQ(dn.GetNodes().size(), 1u);
    const sDN_NODE& back = dn.GetNodes().front();
    EXPECT_EQ(back.bCurrentStart, 1);
    EXPECT_EQ(back.byEnd, 0);
    EXPECT_FLOAT_EQ(back.fFadeTime, 3.0f);
    dn.m_byLevel = 140; // moved before the fade begins: the start is read then
    // Halfway through the three seconds half of the starting level is left: 140 gives 70, whereas
    // a start fixed at queueing time would give 60 from 120.
    dn.Update(1.5f);
    EXPECT_EQ(dn.GetLevel(), 70);
    dn.Update(1.5f);
    EXPECT_EQ(dn.GetLevel(), 0);
    CQelSLEventGenerator::NightEffect(0);
    EXPECT_EQ(dn.GetNodes().size(), 1u) << "off twice queues one way back";
    CQelDNController::DeleteInstance();
    dn.m_byLevel = 0;
}

} // namespace
