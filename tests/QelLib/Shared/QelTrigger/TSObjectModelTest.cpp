// The trigger object model: type records, attaching, links, queries, the
// visitor walks and the properties written back.
#include <gtest/gtest.h>

#include "QelLib/Shared/QelTrigger/QelTSAction.h"
#include "QelLib/Shared/QelTrigger/QelTSCond.h"
#include "QelLib/Shared/QelTrigger/QelTSCont.h"
#include "QelLib/Shared/QelTrigger/QelTSEvent.h"
#include "QelLib/Shared/QelTrigger/QelTSGroup.h"
#include "QelLib/Shared/QelTrigger/QelTSScrProperty.h"
#include "QelLib/Shared/QelTrigger/QelTSTrigger.h"
#include "tests/QelLib/Shared/QelTrigger/TSTestSupport.h"

using ts_test::CRecordingRecv;
using ts_test::CStdoutCapture;

namespace {

// An event with an entity type of its own, so that a container's event lookup can tell it from a
// plain CQelTSEvent.
class CTestEvent : public CQelTSEvent
{
public:
    unsigned int GetEntityType() const override { return 5; }
};

// Returns a heap object that the caller has to free; attaching it to a group does not free it
// later.
CQelTSCont* MakeCont(unsigned char id)
{
    auto* cont = new CQelTSCont;
    cont->SetID(id);
    return cont;
}

CQelTSGroup* MakeGroup(unsigned char id)
{
    auto* group = new CQelTSGroup;
    group->SetID(id);
    return group;
}

// A trigger with groups 2 and 1 (attached in that order), each holding
// containers 0 and 1, each container one action; freed at the end.
struct SmallTree {
    // Ids are attached in descending order on purpose, so a walk that comes out ascending must
    // have sorted them and not just followed the order of attaching.
    SmallTree()
    {
        for (unsigned char g : {2, 1}) {
            CQelTSGroup* group = MakeGroup(g);
            for (unsigned char c : {1, 0}) {
                CQelTSCont* cont = MakeCont(c);
                auto* action = new CQelTSAction;
                cont->AttachChildForScript(action);
                group->AttachChildForScript(cont);
            }
            // The group already has its id here. The trigger checks for a duplicate id while
            // attaching, so an id set afterwards would come too late.
            trigger.AttachChildForScript(group);
        }
    }
    ~SmallTree()
    {
        // The whole list is collected before anything is deleted, so no walk runs over freed
        // objects. Index 0 is the trigger itself, which is a member and not on the heap, so the
        // loop starts at 1. Each object is deleted singly, which relies on a parent not deleting
        // its children.
        std::vector<CQelTSScrObject*> all;
        trigger.MakeAllObjectList(all);
        for (size_t i = 1; i < all.size(); ++i)
            delete all[i];
    }
    CQelTSTrigger trigger;
};

} // namespace

TEST(TSObjectModel, TypeTestsIgnoreCaseAndRejectEmptyNames)
{
    CQelTSTrigger trigger;
    // The name is compared with the object's own class and then with its ancestors, so both base
    // classes match while the sibling class CQelTSGroup does not.
    EXPECT_TRUE(trigger.IsDerivedClass("cqeltstrigger"));
    EXPECT_TRUE(trigger.IsDerivedClass("CQELTSENTITY"));
    EXPECT_TRUE(trigger.IsDerivedClass("CQelTSScrObject"));
    EXPECT_FALSE(trigger.IsDerivedClass("CQelTSGroup"));
    EXPECT_FALSE(trigger.IsDerivedClass(""));
    EXPECT_FALSE(trigger.IsDerivedClass(nullptr));
    EXPECT_STREQ(CQelTSRecv().GetRTTI()->GetParent()->GetClassName(), "CQelTSUIObject");
    // The receiver in the walk tests below uses this value to pick out the trigger.
    EXPECT_EQ(trigger.GetEntityType(), 0x50000000u);
    EXPECT_EQ(trigger.GetID(), 0xFFFF);
}

TEST(TSObjectModel, DuplicateIdsKeepLastContainerAndFirstGroup)
{
    CQelTSGroup group;
    CQelTSCont first, second;
    first.SetID(3);
    second.SetID(3);
    group.AttachChildForScript(&first);
    group.AttachChildForScript(&second);
    // A container with a known id silently takes the place of the earlier one. The objects are
    // locals here, so the replaced one needs no freeing.
    EXPECT_EQ(group.GetChildCont(3), &second);

    CQelTSTrigger trigger;
    CQelTSGroup g1, g2;
    g1.SetID(0);
    g2.SetID(0);
    CStdoutCapture capture;
    trigger.AttachChildForScript(&g1);
    trigger.AttachChildForScript(&g2);
    // A trigger does the opposite of a group: it reports the duplicate id and keeps the group it
    // had.
    EXPECT_NE(capture.Text().find("Is exists already. ParamInfo[0]. ["), std::string::npos);
    EXPECT_EQ(trigger.GetGroup(0), &g1);
}

TEST(TSObjectModel, WrongChildrenAndParentsAreRefused)
{
    CQelTSTrigger trigger;
    CQelTSCont cont;
    CQelTSGroup group;
    CStdoutCapture capture;
    // Each parent takes one kind of child: a trigger takes groups, a group takes containers.
    // Anything else is reported with the class name of the refused object, null as NULL, and the
    // parent stays as it was.
    trigger.AttachChildForScript(&cont);
    trigger.AttachChildForScript(nullptr);
    group.AttachChildForScript(&trigger);
    cont.SetParentForScript(nullptr);
    const std::string text = capture.Text();
    EXPECT_NE(text.find("Can not do type cast from CQelTSScrObject to CQelTSGroup. ParamInfo[CQelTSCont]."),
              std::string::npos);
    EXPECT_NE(text.find("Can not attach the script object. ParamInfo[NULL]."), std::string::npos);
    EXPECT_NE(text.find("Can not do type cast from CQelTSScrObject to CQelTSCont. ParamInfo[CQelTSTrigger]."),
              std::string::npos);
    EXPECT_TRUE(trigger.GetGroups().empty());
    EXPECT_TRUE(group.GetContainers().empty());
    EXPECT_EQ(cont.GetParent(), nullptr);
}

TEST(TSObjectModel, PreviousLinksParse)
{
    struct Case {
        const char* text;
        std::vector<unsigned char> links;
    };
    // Digits gather until a ";" or the end, and the last ";" is optional. Spaces are skipped, so
    // "1 2;" is the single link 12. An empty field counts as 0, so ";;" gives two zeros. Links are
    // bytes, so 300 wraps to 300 - 256 = 44. One letter discards the whole list, including the
    // valid links before it.
    const Case cases[] = {
        {"1;2;3", {1, 2, 3}}, {"1;2;3;", {1, 2, 3}}, {"1 2;", {12}}, {";;", {0, 0}},
        {"300;", {44}},       {"1;a;2", {}},         {"", {}},       {" 7 ", {7}},
    };
    for (const Case& c : cases) {
        // A new container for each case, so links from the case before cannot pass for a result.
        CQelTSCont cont;
        CQelTSScrProperty bag;
        bag.SetValue("prelnk", c.text);
        CStdoutCapture capture;
        cont.ApplyScriptDataForScript(bag);
        capture.Text();
        EXPECT_EQ(cont.GetPrevLinks(), c.links) << c.text;
    }
}

TEST(TSObjectModel, EventAndActionLookups)
{
    CQelTSCont cont;
    CQelTSCond cond;
    CQelTSAction action;
    CQelTSAction noId;
    CQelTSEvent baseEvent;
    CTestEvent event;
    action.SetActionId(4);
    // 255 stands for an action without an id, so a search for 255 finds nothing although this
    // action is attached.
    noId.SetActionId(255);
    for (CQelTSEntity* child : std::initializer_list<CQelTSEntity*>{&baseEvent, &cond, &noId, &action, &event})
        cont.AttachChildForScript(child);
    // The plain event was attached first and is passed over; only the one with its own entity type
    // is returned.
    EXPECT_EQ(cont.GetEventEntity(), &event);
    EXPECT_EQ(cont.FindChildEntity(4), &action);
    EXPECT_EQ(cont.FindChildEntity(255), nullptr);
    EXPECT_EQ(cont.FindChildEntity(9), nullptr);
}

TEST(TSObjectModel, WalksVisitInOrderAndFlagMissingTargets)
{
    SmallTree tree;
    CRecordingRecv recv;
    // The receiver has not been told to answer for any type yet, so the combined result is 0.
    EXPECT_EQ(tree.trigger.SearchAll(&recv, nullptr), 0u);
    const std::vector<std::string> all = {"S:CQelTSTrigger", "S:CQelTSGroup",  "S:CQelTSCont",  "S:CQelTSAction",
                                          "S:CQelTSCont",    "S:CQelTSAction", "S:CQelTSGroup", "S:CQelTSCont",
                                          "S:CQelTSAction",  "S:CQelTSCont",   "S:CQelTSAction"};
    // 11 visits: the trigger, then for each of 2 groups the group itself and 2 containers, each
    // followed by its action, 1 + 2 * (1 + 2 * 2).
    EXPECT_EQ(recv.visits, all);

    // The trigger is seen, but a missing group answers the error flag alone.
    recv.visits.clear();
    // From here on the receiver answers 0x4, but only for the trigger's entity type.
    recv.answerType = 0x50000000;
    recv.answer = 0x4;
    EXPECT_EQ(tree.trigger.SearchTarget(7, 0, &recv, nullptr), 0x10000000u);
    EXPECT_EQ(recv.visits, std::vector<std::string>{"S:CQelTSTrigger"});
    // A group with a missing container keeps its own result beside the flag.
    recv.answerType = 0x40000000;
    // Group 1 is visited and answers 0x4, container 9 is missing and adds 0x10000000, and the two
    // are joined by OR. A trigger in the same position gives up its own answer, as seen just
    // above.
    EXPECT_EQ(tree.trigger.GetGroup(1)->SearchTarget(9, &recv, nullptr), 0x10000004u);
    // Both ids exist, so the error flag stays clear and only the group's answer is left.
    EXPECT_EQ(tree.trigger.SearchTarget(1, 0, &recv, nullptr), 0x4u);

    // Running reaches the children only; no walk stops early.
    recv.visits.clear();
    recv.answerType = 0x20000000;
    recv.answer = 0x8;
    EXPECT_EQ(tree.trigger.RunTarget(1, 0, &recv, nullptr), 0x8u);
    // Running skips the trigger, the group and the container on the way; the receiver sees only
    // the action, marked R and not S.
    EXPECT_EQ(recv.visits, std::vector<std::string>{"R:CQelTSAction"});
    EXPECT_EQ(tree.trigger.RunTarget(1, 5, &recv, nullptr), 0x10000000u);
    // The ids are good, but there is an action to hand over and no receiver to take it, so the
    // error flag comes back.
    EXPECT_EQ(tree.trigger.RunTarget(1, 0, nullptr, nullptr), 0x10000000u);

    CQelTSCont empty;
    recv.visits.clear();
    EXPECT_EQ(empty.RunAll(&recv, nullptr), 0u);
    // With no children nothing has to be handed over, so a null receiver is no error when running.
    // Searching shows the container itself first and therefore needs a receiver, hence the flag
    // further down.
    EXPECT_EQ(empty.RunAll(nullptr, nullptr), 0u);
    EXPECT_TRUE(recv.visits.empty());
    EXPECT_EQ(empty.SearchAll(nullptr, nullptr), 0x10000000u);
}

TEST(TSObjectModel, ObjectListIsPreOrderByAscendingIds)
{
    SmallTree tree;
    std::vector<CQelTSScrObject*> all;
    tree.trigger.MakeAllObjectList(all);
    ASSERT_EQ(all.size(), 11u);
    EXPECT_EQ(all[0], &tree.trigger);
    EXPECT_EQ(all[1], tree.trigger.GetGroup(1));
    EXPECT_EQ(all[2], tree.trigger.GetGroup(1)->GetChildCont(0));
    // The trigger is at 0 and group 1 with its 2 containers and 2 actions takes 1 to 5, so group 2
    // starts at 6.
    EXPECT_EQ(all[6], tree.trigger.GetGroup(2));

    CQelTSGroup* group = tree.trigger.GetGroup(2);
    // Begin sets a position kept inside the group and each Next moves it on, so two loops over one
    // group at the same time would disturb each other. Past the end, Next goes on returning null.
    EXPECT_EQ(group->GetBeginChildCont(), group->GetChildCont(0));
    EXPECT_EQ(group->GetNextChildCont(), group->GetChildCont(1));
    EXPECT_EQ(group->GetNextChildCont(), nullptr);
    EXPECT_EQ(group->GetNextChildCont(), nullptr);
    EXPECT_EQ(tree.trigger.BeginChildForScript(), tree.trigger.GetGroup(1));
    EXPECT_EQ(tree.trigger.NextChildForScript(), tree.trigger.GetGroup(2));
    EXPECT_EQ(tree.trigger.NextChildForScript(), nullptr);
}

TEST(TSObjectModel, PropertyBagSteppingAndBooleans)
{
    CQelTSScrProperty bag;
    bag.SetValue("a", "1");
    bag.SetValue("b", "yes");
    bag.SetValue("c", "On");
    // The second argument steps on from the named entry: 1 after "b" is "c", which holds "On".
    EXPECT_EQ(bag.GetValue("b", 1), "On");
    CStdoutCapture capture;
    // "c" exists but has no entry after it, which gives an empty string and a different message
    // from a name that is not in the bag at all.
    EXPECT_EQ(bag.GetValue("c", 1), "");
    EXPECT_EQ(bag.GetValue("zz"), "");
    const std::string text = capture.Text();
    EXPECT_NE(text.find("Can not seek this entity property. Info[c]."), std::string::npos);
    EXPECT_NE(text.find("Can not seek this property name. Info[zz]."), std::string::npos);
    EXPECT_TRUE(bag.GetValueAsBool("a"));
    EXPECT_TRUE(bag.GetValueAsBool("b"));
    // "1" and "yes" count as true, "On" does not.
    EXPECT_FALSE(bag.GetValueAsBool("c"));
}

TEST(TSObjectModel, ScriptDataRoundTrips)
{
    CQelTSScrProperty in;
    in.SetValue("tid", "12");
    in.SetValue("rq", "1");
    in.SetValue("sq", "0");
    CQelTSTrigger trigger;
    trigger.ApplyScriptDataForScript(in);
    EXPECT_EQ(trigger.GetID(), 12);
    EXPECT_TRUE(trigger.IsRepeatQuest());
    EXPECT_FALSE(trigger.IsShareQuest());
    // The bag says nothing about this flag, so it keeps its default, which is true. Applying a bag
    // changes only the properties it holds.
    EXPECT_TRUE(trigger.IsShowMark());

    CQelTSScrProperty out;
    // An old value is planted first to show that writing back overwrites it, where a parsed script
    // would keep the first value.
    out.SetValue("tid", "old");
    trigger.TakeScriptDataForScript(out);
    // All six trigger properties are written, though only three were read in; "title" goes out
    // with its default of -1.
    EXPECT_EQ(out.GetPropertyMap().size(), 6u);
    EXPECT_EQ(out.GetValue("tid"), "12");
    EXPECT_EQ(out.GetValue("title"), "-1");

    CQelTSCont cont;
    CQelTSScrProperty contOut;
    cont.TakeScriptDataForScript(contOut);
    EXPECT_EQ(contOut.GetValue("cid"), "255");
    // A container without links leaves the property out and does not write an empty one.
    EXPECT_FALSE(contOut.Has("prelnk"));
    CQelTSScrProperty links;
    links.SetValue("prelnk", "4;5");
    cont.ApplyScriptDataForScript(links);
    cont.TakeScriptDataForScript(contOut);
    // Each link is written with a ";" after it, so "4;5" comes back as "4;5;". Both spellings read
    // as the same links.
    EXPECT_EQ(contOut.GetValue("prelnk"), "4;5;");
}
