// The trigger agency and controller: updates and deletion of finished
// controllers, the progress checks and what blocks them, the time wait and
// the container sync queue.
#include <gtest/gtest.h>

#include "QelLib/Shared/QelTrigger/QelTSAction.h"
#include "QelLib/Shared/QelTrigger/QelTSControlFactoryType_CQelTSController.h"
#include "VyrShared/VyrTrigger/VyrTSCtrlFactory.h"
#include "VyrShared/VyrTrigger/VyrTSEntityFactory.h"
#include "VyrShared/VyrTrigger/VyrTSTAgency.h"
#include "VyrShared/VyrTrigger/VyrTSTCtrl.h"
#include "VyrShared/VyrTrigger/VyrTSTRunParam.h"
#include "VyrShared/VyrTrigger/VyrTSUIFactory.h"
#include "core/QelTimer.h"
#include "tests/VyrShared/VyrTrigger/VyrTSTestSupport.h"

using vyrts_test::CClockCtrl;
using vyrts_test::CCountingRecv;
using vyrts_test::CTestMain;
using vyrts_test::CTestTree;

namespace {

using CTestCtrl = CClockCtrl<CVyrTSTCtrl>;

// One controller stands on container 0 of a small tree, filed in an agency under id 1, and the
// tests drive it through its checks and the agency's updates. A check first looks at waits, queued
// syncs, state bits and the container's type; if nothing refuses, the agency's receiver runs and
// its answer decides, 0 meaning yes. The counting receiver thus shows whether a refusal came
// before the run. Time moves only when a test changes the controller's clock.
class TSTCtrlTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(main.Create());
        agency.SetParent(&main);
        agency.SetRecv(&recv);
        ctrl = new CTestCtrl;
        ctrl->SetTrigger(&tree.trigger);
        ctrl->SetParent(&agency);
        ctrl->MoveTSP(nullptr, tree.Cont(0), false);
        // From here the agency disposes of the controller, at an update once it has finished or in
        // TearDown. A test deletes it only after another has taken its place.
        agency.AttachProgressTrigger(1, ctrl);
    }
    // The controllers go back to the factory that made them, before it goes.
    void TearDown() override
    {
        agency.DeleteAllControllers();
        main.Delete();
    }

    struct CAgency : CVyrTSTAgency {
        using CVyrTSTAgency::DeleteAllControllers;
        ~CAgency() override { DeleteAllControllers(); }
    };

    CTestMain main;
    CTestTree tree{1, {VYRTS_CONT_TYPE_START, VYRTS_CONT_TYPE_GACT, VYRTS_CONT_TYPE_REWARD, 0x30000009}};
    CCountingRecv recv;
    // Declared after the main, tree and receiver, so it is destroyed before the objects it points
    // to.
    CAgency agency;
    CTestCtrl* ctrl = nullptr;
};

// The agency asks for its controller by keyword. This factory answers that keyword with an object
// of another class, which makes the agency's cast fail.
struct CWrongTypeFactory : CVyrTSCtrlFactory {
    // A plain controller filed under the trigger controller's name.
    struct CType : CQelTSControlFactoryType_CQelTSController {
        const char* GetKeyword() const override { return "CVyrTSTCtrl"; }
    };
    // The plain controller's own type too, so what is given back finds its way home.
    void RegisterCtrlType() override
    {
        RegisterType(std::make_unique<CType>());
        RegisterType(std::make_unique<CQelTSControlFactoryType_CQelTSController>());
    }
};

} // namespace

TEST_F(TSTCtrlTest, FinishedControllersGoAtTheNextUpdate)
{
    // The base controller cannot step: its update is an error.
    agency.Update();
    EXPECT_EQ(ctrl->GetCurState(), eTS_PROG_STATE_ERROR);
    EXPECT_TRUE(main.Log().Has("Not implemented. ["));
    // The error bit alone did not remove the controller. The finished bit does, but not at once:
    // the entry stays until the next update, after which ctrl must not be used.
    ctrl->SetCurState(ctrl->GetCurState() | eTS_PROG_STATE_FINISHED);
    EXPECT_EQ(agency.FindProgressTrigger(1), ctrl);
    agency.Update();
    EXPECT_EQ(agency.FindProgressTrigger(1), nullptr);
    EXPECT_TRUE(agency.GetProgressMap().empty());
}

TEST_F(TSTCtrlTest, AttachReplacesAndMadeControllersAreBound)
{
    CVyrTSTCtrl* made = agency.MakeTriggerController(&tree.trigger);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetTrigger(), &tree.trigger);
    EXPECT_EQ(made->GetParent(), &agency);
    // A made controller is bound to its trigger and agency but stands on no container; placing it
    // is the caller's job.
    EXPECT_EQ(made->GetCurState(), 0u);
    EXPECT_EQ(made->GetCurCont(), nullptr);
    CVyrTSTCtrl* old = ctrl;
    agency.AttachProgressTrigger(1, made);
    EXPECT_EQ(agency.FindProgressTrigger(1), made);
    agency.Update();
    // The replaced controller is no longer updated, or its state would show the error bit. The
    // agency does not delete it either, so the test has to.
    EXPECT_EQ(old->GetCurState(), 0u);
    delete old;
}

TEST(TSTAgency, ObjectsOfTheWrongTypeAreGivenBack)
{
    struct CMain : CTestMain {
        bool LoadFactories() override
        {
            // Just the control factory differs from the usual set; the main takes ownership of all
            // three.
            SetFactories(std::make_unique<CVyrTSEntityFactory>(), std::make_unique<CWrongTypeFactory>(),
                         std::make_unique<CVyrTSUIFactory>());
            return true;
        }
    } main;
    ASSERT_TRUE(main.Create());
    CVyrTSTAgency agency;
    agency.SetParent(&main);
    // The failure expected here is the type of the made object, so no real trigger is needed. The
    // log names the class that was actually made.
    EXPECT_EQ(agency.MakeTriggerController(nullptr), nullptr);
    EXPECT_TRUE(
        main.Log().Has("Can not do type cast from CQelTSControlObject to CVyrTSTCtrl. Info[CQelTSController]."));
    main.Delete();
}

TEST_F(TSTCtrlTest, ChecksRunTheCurrentContainerOfAllowedTypes)
{
    CQelTSAction action;
    tree.Attach(0, &action);
    tree.Attach(2, &action);
    EXPECT_TRUE(ctrl->CanProgressClickNPC(3001));
    EXPECT_EQ(recv.runs, 1);
    auto* param = static_cast<sTRUN_PARAM*>(recv.lastParam);
    ASSERT_NE(param, nullptr);
    // A nonzero answer from the receiver turns the check into a no.
    recv.answer = 0x100;
    EXPECT_FALSE(ctrl->CanProgressBindStone());
    recv.answer = 0;

    struct Case {
        size_t cont;
        bool ok;
    };
    // The start container 0 passed above and the reward container 2 passes here. Containers 1 and
    // 3 are refused although the receiver would answer 0.
    for (const Case& c : {Case{1, false}, Case{2, true}, Case{3, false}}) {
        ctrl->MoveTSP(nullptr, tree.Cont(c.cont), false);
        EXPECT_EQ(ctrl->CanProgressQuest(), c.ok) << c.cont;
    }
    // An agency without a receiver answers no.
    ctrl->MoveTSP(nullptr, tree.Cont(0), false);
    agency.SetRecv(nullptr);
    EXPECT_FALSE(ctrl->CanProgressClickNPC(1));
}

TEST_F(TSTCtrlTest, WaitsQueuesAndStateBitsRefuseEveryCheck)
{
    CQelTSAction action;
    tree.Attach(0, &action);
    EXPECT_TRUE(ctrl->CanProgressParty());
    ctrl->StartTimeWait(100);
    EXPECT_FALSE(ctrl->CanProgressParty());
    // The wait began at 1000, so 1101 is 101 past the start and over the 100 asked for. The wait
    // ends in UpdateTimeWait, not in the check.
    ctrl->now += 101;
    ctrl->UpdateTimeWait();
    EXPECT_TRUE(ctrl->CanProgressParty());

    ctrl->AddContSyncQueue(0, 1);
    // The same pair added twice is gone after one removal, and removing a pair that was not queued
    // changes nothing.
    ctrl->AddContSyncQueue(0, 1);
    EXPECT_FALSE(ctrl->CanProgressParty());
    ctrl->DelContSyncQueue(5, 5);
    EXPECT_FALSE(ctrl->CanProgressParty());
    ctrl->DelContSyncQueue(0, 1);
    EXPECT_TRUE(ctrl->IsContSyncQueueEmpty());

    // Each of these bits refuses on its own, whereas 0x4 below does not.
    for (std::uint32_t bit : {0x1u, 0x2u, 0x20000u, 0x40000u, 0x80000u, 0x100000u, 0x400000u}) {
        ctrl->SetCurState(bit);
        EXPECT_FALSE(ctrl->CanProgressParty()) << bit;
    }
    ctrl->SetCurState(0x4);
    EXPECT_TRUE(ctrl->CanProgressParty());
    // The three runs are the three checks that passed; the refused ones did not reach the
    // receiver.
    EXPECT_EQ(recv.runs, 3);
}

TEST_F(TSTCtrlTest, DetailsAreClearedAfterARunAndKeptWhenRefusedEarly)
{
    // These four checks need their details and refuse null without a run. The scout check further
    // down accepts null.
    EXPECT_FALSE(ctrl->CanProgressItemUse(1, nullptr));
    EXPECT_FALSE(ctrl->CanProgressSkillUse(1, nullptr));
    EXPECT_FALSE(ctrl->CanProgressColRgn(nullptr));
    EXPECT_FALSE(ctrl->CanProgressRB(1, nullptr));
    EXPECT_EQ(recv.runs, 0);

    // What the receiver sees during the run.
    struct CPeekRecv : CVyrTSTRecv {
        unsigned int Run(CQelTSEntity*, void* param) override
        {
            auto* run = static_cast<sTRUN_PARAM*>(param);
            type = run->pTCtrl->GetEventGenType();
            id = run->pTCtrl->GetEventGenId();
            targets = run->pTCtrl->GetEventGenItemTargetInfo().size();
            return 0;
        }
        eEVENT_GEN_TYPE type = eEVENT_GEN_TYPE_INVALID;
        std::uint32_t id = 0;
        size_t targets = 0;
    } peek;
    CQelTSAction action;
    tree.Attach(0, &action);
    agency.SetRecv(&peek);
    const std::vector<SItemUseTargetInfo> targets(2);
    EXPECT_TRUE(ctrl->CanProgressItemUse(505, &targets));
    EXPECT_EQ(peek.type, eEVENT_GEN_TYPE_ITEM_USE);
    EXPECT_EQ(peek.id, 505u);
    EXPECT_EQ(peek.targets, 2u);
    EXPECT_EQ(ctrl->GetEventGenType(), eEVENT_GEN_TYPE_INVALID);
    EXPECT_EQ(ctrl->GetEventGenId(), 0xFFFFFFFFu);
    EXPECT_TRUE(ctrl->GetEventGenItemTargetInfo().empty());

    const SMobTargetInfo mob{42};
    EXPECT_TRUE(ctrl->CanProgressClickMob(9, &mob));
    // The mob target data outlasts the run, unlike the type, id and item targets, which are reset.
    EXPECT_EQ(ctrl->GetEventGenMobTargetData(), 42u);
    EXPECT_TRUE(ctrl->CanProgressScoutUse(9, nullptr));
    EXPECT_TRUE(ctrl->CanProgressTeleport());
    EXPECT_EQ(peek.type, eEVENT_GEN_TYPE_TELEPORT);
    // A teleport has no id of its own, so the receiver sees the empty value and not the 9 of the
    // check before.
    EXPECT_EQ(peek.id, 0xFFFFFFFFu);

    // A refusal before the run leaves details set by the caller alone.
    ctrl->SetEventGenId(77);
    ctrl->StartTimeWait(10);
    EXPECT_FALSE(ctrl->CanProgressClickNPC(1));
    EXPECT_EQ(ctrl->GetEventGenId(), 77u);
}

TEST_F(TSTCtrlTest, LongerWaitsCountFromTheFirstStart)
{
    ctrl->StartTimeWait(5000);
    ctrl->now += 1000;
    // A longer wait raises the duration but keeps the start at 1000, and the shorter 3000 is
    // ignored. At 9000 exactly 8000 have passed and the wait still holds; it ends at 9001.
    ctrl->StartTimeWait(8000);
    ctrl->StartTimeWait(3000);
    EXPECT_EQ(ctrl->GetWaitDuration(), 8000u);
    ctrl->now += 7000; // exactly 8000 since the first start: not yet
    ctrl->UpdateTimeWait();
    EXPECT_TRUE(ctrl->IsTimeWait());
    ctrl->now += 1;
    ctrl->UpdateTimeWait();
    EXPECT_FALSE(ctrl->IsTimeWait());
}

TEST(TSTCtrlClock, FreshPlatformClockStartsAtOneHour)
{
    vyr_time_detail::num = 1;
    vyr_time_detail::den = 1000;
    vyr_time_detail::frames = 0;
    // The plain controller is used because the test one replaces GetCurTime.
    CVyrTSTCtrl ctrl;
    EXPECT_EQ(ctrl.GetCurTime(), 3600000u);
    vyr_time_detail::frames = 250;
    // At 1/1000 of a second per frame, 250 frames add 250 ms to the starting hour of 3600000 ms.
    EXPECT_EQ(ctrl.GetCurTime(), 3600250u);
    vyr_time_detail::num = 0;
    for (int slot = 0; slot < int(eQJV_ID_MAX); ++slot)
        EXPECT_EQ(ctrl.GetQJV(static_cast<eQJV_ID>(slot)), 0xFFFFFFFFu);
    EXPECT_EQ(ctrl.GetEventType(), 255);
    EXPECT_EQ(ctrl.GetEventGenColRgnInfo().eColCheckType, 2u);
}
