// The three factories: lookups by exact name, whole-tree deletion, and the
// control and UI objects given back by class name.
#include <gtest/gtest.h>

#include "QelLib/Shared/QelTrigger/QelTSControlFactory.h"
#include "QelLib/Shared/QelTrigger/QelTSControlFactoryType_CQelTSController.h"
#include "QelLib/Shared/QelTrigger/QelTSControlFactoryType_CQelTSEvtMapper.h"
#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSAction.h"
#include "QelLib/Shared/QelTrigger/QelTSEvtMapper.h"
#include "QelLib/Shared/QelTrigger/QelTSLog.h"
#include "QelLib/Shared/QelTrigger/QelTSTrigger.h"
#include "QelLib/Shared/QelTrigger/QelTSUIFactory.h"
#include "QelLib/Shared/QelTrigger/QelTSUIFactoryType_CQelTSAgency.h"
#include "QelLib/Shared/QelTrigger/QelTSUIFactoryType_CQelTSMain.h"
#include "QelLib/Shared/QelTrigger/QelTSUIFactoryType_CQelTSRecv.h"
#include "tests/QelLib/Shared/QelTrigger/TSTestSupport.h"
#include "tools/trigger/TSScriptWriter.h"

using ts_test::CBaseFactory;
using ts_test::CParsedScript;
using ts_test::CStdoutCapture;

namespace {

// Shared by the tests in this binary, so a test sets it to zero just before the deletion it wants
// to measure.
int s_nDeletedActions = 0;

struct CCountingActionType : CQelTSEntityFactoryType_CQelTSAction {
    void DeleteObj(CQelTSScrObject*& object) override
    {
        ++s_nDeletedActions;
        CQelTSEntityFactoryType_CQelTSAction::DeleteObj(object);
    }
};

struct CCountingFactory : CBaseFactory {
    // The CBaseFactory constructor has already run by now, so this is the second registration of
    // CQelTSAction and the one that later deletions go through.
    CCountingFactory() { RegisterType("CQelTSAction", std::make_unique<CCountingActionType>()); }
};

struct CBaseControlFactory : CQelTSControlFactory {
    void RegisterCtrlType() override
    {
        // No name is passed with a control type, unlike an entity type: it is filed under the
        // keyword it reports itself.
        RegisterType(std::make_unique<CQelTSControlFactoryType_CQelTSController>());
        RegisterType(std::make_unique<CQelTSControlFactoryType_CQelTSEvtMapper>());
    }
};

// A second type under a keyword already filed; it marks what it makes.
int s_nMadeByLater = 0;

struct CLaterControllerType : CQelTSControlFactoryType_CQelTSController {
    CQelTSControlObject* CreateObj() override
    {
        // The object made is of the same class either way, so this count is the only sign of which
        // type made it.
        ++s_nMadeByLater;
        return CQelTSControlFactoryType_CQelTSController::CreateObj();
    }
};

struct CLaterAgencyType : CQelTSUIFactoryType_CQelTSAgency {
    CQelTSUIObject* CreateObj() override
    {
        ++s_nMadeByLater;
        return CQelTSUIFactoryType_CQelTSAgency::CreateObj();
    }
};

struct CReplacingControlFactory : CQelTSControlFactory {
    void RegisterCtrlType() override
    {
        // The order matters: the counting type has to come second to prove that it takes over the
        // keyword. Swapped, the counter would stay at zero.
        RegisterType(std::make_unique<CQelTSControlFactoryType_CQelTSController>());
        RegisterType(std::make_unique<CLaterControllerType>());
    }
};

struct CReplacingUIFactory : CQelTSUIFactory {
    void RegisterUIType() override
    {
        RegisterType(std::make_unique<CQelTSUIFactoryType_CQelTSAgency>());
        RegisterType(std::make_unique<CLaterAgencyType>());
    }
};

struct CLines : CQelTSLog {
    // The text is copied into a string, so it can still be read after the call that delivered it
    // has ended.
    void OnLogEvent(const char* line) override { lines.push_back(line); }
    std::vector<std::string> lines;
};

} // namespace

TEST(TSFactory, EntityNamesAreExactAndUnregisteringEmpties)
{
    CBaseFactory factory;
    EXPECT_EQ(factory.GetTypes().size(), 6u);
    CQelTSScrObject* object = factory.CreateObj("CQelTSTrigger");
    ASSERT_NE(object, nullptr);
    // 0xFFFF is the id of a trigger that has not been given one; "tid" was never applied here.
    EXPECT_EQ(static_cast<CQelTSTrigger*>(object)->GetID(), 0xFFFF);
    factory.DeleteObj(object);
    // DeleteObj takes the pointer by reference and sets it to null on success, so the caller is
    // not left with a dangling pointer.
    EXPECT_EQ(object, nullptr);

    CStdoutCapture capture;
    // Only the letter case differs from a registered name. Type tests on an object ignore case,
    // but factory lookups do not.
    EXPECT_EQ(factory.CreateObj("cqeltstrigger"), nullptr);
    EXPECT_NE(capture.Text().find("Can not find the class type. ParamInfo[cqeltstrigger]."), std::string::npos);
    ASSERT_NE(factory.GetFactoryType("CQelTSCont"), nullptr);
    EXPECT_EQ(factory.GetFactoryType("CQelTSCont")->GetProperty("prelnk")->eType, 1);
    EXPECT_EQ(factory.GetFactoryType("CQelTSCont")->GetProperty("cid")->eType, 3);
    factory.UnRegisterEntityType();
    for (const char* name : {"CQelTSEvent", "CQelTSCond", "CQelTSAction", "CQelTSCont", "CQelTSGroup", "CQelTSTrigger"})
        EXPECT_EQ(factory.CreateObj(name), nullptr) << name;
}

TEST(TSFactory, DeletingATriggerDeletesItsWholeTree)
{
    // Writes one trigger with 2 groups, 3 containers in each group and 2 actions in each
    // container. Ids restart at 0 under each parent, because they need to differ only among
    // siblings.
    vyr_trigger::CTSScriptWriter script;
    script.Open("CQelTSTrigger");
    for (int g = 0; g < 2; ++g) {
        script.Open("CQelTSGroup").Prop("gid", g);
        for (int c = 0; c < 3; ++c) {
            script.Open("CQelTSCont").Prop("cid", c);
            script.Open("CQelTSAction").Prop("taid", 0).Close();
            script.Open("CQelTSAction").Prop("taid", 1).Close();
            script.Close();
        }
        script.Close();
    }
    script.Close();
    CCountingFactory factory;
    CQelTSScrParser parser(&factory);
    std::vector<CQelTSScrObject*> roots;
    ASSERT_TRUE(parser.Parsing("tree.t", script.Text().data(), int(script.Text().size()), roots));
    ASSERT_EQ(roots.size(), 1u);
    std::vector<CQelTSScrObject*> all;
    roots[0]->MakeAllObjectList(all);
    // 1 trigger, 2 groups, 2 * 3 = 6 containers and 6 * 2 = 12 actions make 21 objects. The
    // pointers in this list dangle once the root is deleted below.
    EXPECT_EQ(all.size(), 1u + 2u + 6u + 12u);
    s_nDeletedActions = 0;
    factory.DeleteObj(roots[0]);
    EXPECT_EQ(roots[0], nullptr);
    // Only the action type counts, so 12 of the 21 deletions show here. It proves that descendants
    // are deleted through their own registered types, each action once, and not just the root.
    EXPECT_EQ(s_nDeletedActions, 12);
}

TEST(TSFactory, ObjectsOfUnknownClassesAreKept)
{
    // The typed pointer is kept beside the base one, so that the test can tell later that the
    // refused deletion left the base pointer unchanged.
    CQelTSEvtMapper* mapper = new CQelTSEvtMapper;
    CQelTSControlObject* object = mapper;
    CQelTSControlFactory bare;
    CStdoutCapture capture;
    // With no types registered the factory finds nobody to delete the mapper. It reports the class
    // name and leaves the object alive, still owned by the caller.
    bare.DeleteObj(object);
    EXPECT_NE(capture.Text().find("Don't find the control object(CQelTSEvtMapper)."), std::string::npos);
    EXPECT_EQ(object, mapper);

    CBaseControlFactory factory;
    // Registration is an explicit step after construction. Without it this factory would refuse
    // the mapper just as the bare one did.
    factory.RegisterCtrlType();
    factory.DeleteObj(object);
    EXPECT_EQ(object, nullptr);

    // The control factory reports unknown names to the trigger log.
    CLines log;
    // The log holds the address of a local sink, so Unregister has to run before the sink goes out
    // of scope.
    CQelTSLog::Register(&log);
    EXPECT_EQ(factory.CreateObj("CVyrTSTCtrl"), nullptr);
    CQelTSLog::Unregister();
    ASSERT_EQ(log.lines.size(), 1u);
    // rfind with position 0 matches only at the start of the line, so whatever follows the last
    // bracket is left open.
    EXPECT_EQ(log.lines[0].rfind("Can not find the control object type. Info[CVyrTSTCtrl]. [", 0), 0u);
}

TEST(TSFactory, BaseTypesKnowTheirKeywords)
{
    EXPECT_STREQ(CQelTSControlFactoryType_CQelTSController().GetKeyword(), "CQelTSController");
    EXPECT_STREQ(CQelTSControlFactoryType_CQelTSEvtMapper().GetKeyword(), "CQelTSEvtMapper");
    EXPECT_STREQ(CQelTSUIFactoryType_CQelTSRecv().GetKeyword(), "CQelTSRecv");
    EXPECT_STREQ(CQelTSUIFactoryType_CQelTSAgency().GetKeyword(), "CQelTSAgency");
    EXPECT_STREQ(CQelTSUIFactoryType_CQelTSMain().GetKeyword(), "CQelTSMain");

    CQelTSUIFactory ui;
    CStdoutCapture capture;
    // A plain UI factory has no types of its own, not even for the base UI classes, so this lookup
    // fails until something registers them.
    EXPECT_EQ(ui.CreateObj("CQelTSMain"), nullptr);
    EXPECT_NE(capture.Text().find("Can not find the UI object type. Info[CQelTSMain]."), std::string::npos);
}

TEST(TSFactory, LogWithoutSinkWritesNothing)
{
    CLines log;
    // Without a sink the line is dropped and not queued: it does not turn up when a sink is
    // registered afterwards.
    CQelTSLog::Log("lost %d", 1);
    CQelTSLog::Register(&log);
    CQelTSLog::Log("%s", std::string(3000, 'x').c_str());
    CQelTSLog::Unregister();
    CQelTSLog::Log("lost %d", 2);
    ASSERT_EQ(log.lines.size(), 1u);
    // A line of 3000 characters reaches the sink in one call, cut to 2047; the rest is not
    // delivered as a second line.
    EXPECT_EQ(log.lines[0].size(), 2047u);
}

// A keyword registered again gets the later type, in both factories.
TEST(TSFactory, AKeywordRegisteredAgainGetsTheLaterType)
{
    s_nMadeByLater = 0;
    CReplacingControlFactory control;
    control.RegisterCtrlType();
    // One entry after two registrations: the later type replaced the earlier one and was not filed
    // beside it.
    EXPECT_EQ(control.GetTypes().size(), 1u);
    CQelTSControlObject* controller = control.CreateObj("CQelTSController");
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(s_nMadeByLater, 1);
    control.DeleteObj(controller);
    EXPECT_EQ(controller, nullptr);

    CReplacingUIFactory ui;
    ui.RegisterUIType();
    EXPECT_EQ(ui.GetTypes().size(), 1u);
    CQelTSUIObject* agency = ui.CreateObj("CQelTSAgency");
    ASSERT_NE(agency, nullptr);
    // The counter runs on from the control half of the test, so 2 means that the UI factory used
    // its later type exactly once.
    EXPECT_EQ(s_nMadeByLater, 2);
    ui.DeleteObj(agency);
    EXPECT_EQ(agency, nullptr);
}
