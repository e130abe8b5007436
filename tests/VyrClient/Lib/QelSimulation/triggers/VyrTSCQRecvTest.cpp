// The client quest receiver's event entities: each passes for its own game
// event kind and target only; quest-mark checks pass every event, and a shared
// quest's trial passes the clicks and the kinds without data.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQRecv.h"
#include "VyrShared/VyrTrigger/VyrTSTCtrl.h"
#include "VyrShared/VyrTrigger/VyrTSTRunParam.h"
#include "VyrShared/VyrTrigger/events/VyrTSClickMob.h"
#include "VyrShared/VyrTrigger/events/VyrTSClickNPC.h"
#include "VyrShared/VyrTrigger/events/VyrTSClickObject.h"
#include "VyrShared/VyrTrigger/events/VyrTSColRgn.h"
#include "VyrShared/VyrTrigger/events/VyrTSItemUse.h"
#include "VyrShared/VyrTrigger/events/VyrTSRB.h"
#include "VyrShared/VyrTrigger/events/VyrTSScoutUse.h"
#include "VyrShared/VyrTrigger/events/VyrTSSkillUse.h"
#include "VyrShared/VyrTrigger/events/VyrTSTolvar.h"
#include "VyrShared/VyrTrigger/VyrTSCompleteQInfo.h"
#include "VyrShared/VyrTrigger/VyrTSQAgency.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckAvatarDead.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckClrQst.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckHasCoupon.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckInWorld.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckLvl.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckProgQuest.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckQJV.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckSToCDelivery.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckTolvarState.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActSToCEvt.h"
#include "VyrShared/VyrTrigger/VyrTSQCtrl.h"
#include "tests/VyrShared/VyrTrigger/VyrTSTestSupport.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

namespace {

// Replaces two of the run parameter's answers with plain fields, so that one object can be
// switched between an ordinary run, a quest-mark check and a shared trial without being rebuilt.
struct RunParam : sTRUN_PARAM {
    using sTRUN_PARAM::sTRUN_PARAM;
    bool IsQuestShare() const override { return share; }
    bool IsForCheckQuestMark() const override { return mark; }
    bool share = false;
    bool mark = false;
};

// Short names for the two results used most here. kNotNow means the entity does not hold for this
// event or at this moment; kNever and kInvalid are further results, spelled out where they are
// expected.
constexpr unsigned int kPass = CVyrTSCQRecv::kPass;
constexpr unsigned int kNotNow = CVyrTSCQRecv::kNotNow;

TEST(VyrTSCQRecv, EachEventPassesForItsOwnKindAndTargetOnly)
{
    CVyrTSCQRecv recv;
    CVyrTSTCtrl ctrl;
    RunParam param(&ctrl, nullptr);
    // Read from the game instead of written as a number, so the object event below belongs to
    // whichever world is active during the test.
    const std::uint32_t world = Logic_GetActiveWorldTableId();

    CVyrTSClickNPC npc;
    // For NPCs the first index alone counts: 12 passes and 34 does not. The object event below
    // treats its list differently and accepts 7, its second entry.
    npc.npcidx = {12, 34};
    CVyrTSClickObject object;
    object.widx = world;
    object.objidx = {5, 7};
    CVyrTSItemUse use;
    use.idx = 40;
    // The event's target type and the target info's kind use different numbers: type 0 here is met
    // by kind 4, a monster, while kind 3 is an NPC.
    use.ttype = 0;
    use.tidx = 900;
    CVyrTSScoutUse scout;
    scout.idx = 41;
    scout.tt = 2;
    CVyrTSRB rb;
    // The condition is a bit mask, and one shared bit is enough: 0x6 & 0x4 is 0x4 and passes, 0x1
    // & 0x4 is 0 and does not.
    rb.cond = 0x4;
    CVyrTSClickMob mob;
    mob.mgidx = 7;
    CVyrTSTolvar tolvar;

    // Both lists carry index 900, so the index cannot tell them apart. The first passes through
    // its second entry, of kind 4, which shows that one fitting target among several suffices; the
    // second has the right index with the wrong kind.
    const std::vector<SItemUseTargetInfo> onMonster{{3, 900}, {4, 900}};
    const std::vector<SItemUseTargetInfo> onNpc{{3, 900}};
    // One row of the table: the entity under test, the game event put into the controller, an
    // optional step that adds the event's extra data, and the result expected from the receiver.
    struct Case {
        const char* what;
        CQelTSEntity* entity;
        eEVENT_GEN_TYPE kind;
        std::uint32_t target;
        std::function<void()> data;
        unsigned int expected;
    };
    const Case cases[] = {
        {"the NPC's first index", &npc, eEVENT_GEN_TYPE_CLICK_NPC, 12, {}, kPass},
        {"another NPC of its list", &npc, eEVENT_GEN_TYPE_CLICK_NPC, 34, {}, kNotNow},
        {"another kind", &npc, eEVENT_GEN_TYPE_CLICK_MOB, 12, {}, kNotNow},
        {"an object of its list", &object, eEVENT_GEN_TYPE_CLICK_OBJECT, 7, {}, kPass},
        {"an object not listed", &object, eEVENT_GEN_TYPE_CLICK_OBJECT, 6, {}, kNotNow},
        {"an item used on the monster", &use, eEVENT_GEN_TYPE_ITEM_USE, 40,
         [&] { ctrl.SetEventGenItemTargetInfo(&onMonster); }, kPass},
        {"an item used on an NPC only", &use, eEVENT_GEN_TYPE_ITEM_USE, 40,
         [&] { ctrl.SetEventGenItemTargetInfo(&onNpc); }, kNotNow},
        {"the device on the avatar", &scout, eEVENT_GEN_TYPE_SCOUT_USE, 41,
         [&] {
             const SGaugelUseTargetInfo self{1, 0};
             ctrl.SetEventGenGaugelUseTargetInfo(&self);
         },
         kPass},
        {"the device on a monster", &scout, eEVENT_GEN_TYPE_SCOUT_USE, 41,
         [&] {
             const SGaugelUseTargetInfo other{4, 0};
             ctrl.SetEventGenGaugelUseTargetInfo(&other);
         },
         kNotNow},
        {"a ranked battle sharing a condition bit", &rb, eEVENT_GEN_TYPE_RB, 3,
         [&] {
             const SRB_DATA bits{0x6};
             ctrl.SetEventGenRBData(&bits);
         },
         kPass},
        {"a ranked battle without one", &rb, eEVENT_GEN_TYPE_RB, 3,
         [&] {
             const SRB_DATA bits{0x1};
             ctrl.SetEventGenRBData(&bits);
         },
         kNotNow},
        {"the monster group", &mob, eEVENT_GEN_TYPE_CLICK_MOB, 7, {}, kPass},
        {"a kind without data", &tolvar, eEVENT_GEN_TYPE_TOLVAR, 0, {}, kPass},
        {"a kind without data, another kind", &tolvar, eEVENT_GEN_TYPE_PARTY, 0, {}, kNotNow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One controller serves the whole table, so the previous row's data is cleared first.
        // Otherwise the item targets or battle bits of one row could decide the result of the
        // next.
        ctrl.ClearAllEventGenInfo();
        ctrl.SetEventGenType(c.kind);
        ctrl.SetEventGenId(c.target);
        // Rows without extra data hold an empty function, and calling an empty std::function
        // throws, so it is tested first.
        if (c.data)
            c.data();
        EXPECT_EQ(recv.Run(c.entity, &param), c.expected);
    }

    // A quest-mark check passes every event; a shared quest's trial passes the
    // clicks and the kinds without data, but still checks an item's use.
    ctrl.ClearAllEventGenInfo();
    // The party kind belongs to none of the entities run below. Any pass from here on comes from
    // the flag that is set and not from a matching event.
    ctrl.SetEventGenType(eEVENT_GEN_TYPE_PARTY);
    param.mark = true;
    EXPECT_EQ(recv.Run(&use, &param), kPass);
    // The mark flag is taken back before the share flag is set; left on, it would pass the item
    // use as well and hide the last check.
    param.mark = false;
    param.share = true;
    EXPECT_EQ(recv.Run(&npc, &param), kPass);
    EXPECT_EQ(recv.Run(&tolvar, &param), kPass);
    EXPECT_EQ(recv.Run(&use, &param), kNotNow);
}

// Covers the two events with the most detail. A skill is compared by its kind, target and RP
// bonus, a region by its world, shape and direction of crossing.
TEST(VyrTSCQRecv, SkillsMatchTheirTargetsAndRPBonusAndRegionsTheirCrossing)
{
    CVyrTSCQRecv recv;
    CVyrTSTCtrl ctrl;
    sTRUN_PARAM param(&ctrl, nullptr);

    CVyrTSSkillUse skill;
    skill.ttype = 0;
    skill.tidx = 900;
    // The mask has one bit per bonus value: bonus 2 is 1 << 2 = 0x4 and fits, while bonus 1 is 0x2
    // and does not.
    skill.rp = 0x4;
    // Sets up one skill use from scratch and runs it. The receiver is called inside the lambda
    // because the controller is given the address of the local info, which ends with the lambda.
    auto useSkill = [&](std::uint32_t kind, std::uint8_t rp, std::vector<SSkillUseTargetInfo> targets) {
        ctrl.ClearAllEventGenInfo();
        ctrl.SetEventGenType(eEVENT_GEN_TYPE_SKILL_USE);
        ctrl.SetEventGenId(1);
        const SSkillUseInfo info{kind, rp, std::move(targets)};
        ctrl.SetEventGenSkillUseInfo(&info);
        return recv.Run(&skill, &param);
    };
    EXPECT_EQ(useSkill(3, 2, {{4, 900}}), kPass) << "on the monster with RP bonus 2";
    EXPECT_EQ(useSkill(3, 1, {{4, 900}}), kNotNow) << "another RP bonus";
    EXPECT_EQ(useSkill(3, 2, {{3, 900}}), kNotNow) << "on an NPC";
    EXPECT_EQ(useSkill(2, 2, {}), kNotNow) << "a skill kind other than the event's";
    // Kind 2 was refused a line earlier and passes once the event asks for it. The target list is
    // empty although the event still names type 0 and index 900, so for this kind the target is
    // not required.
    skill.stype = 2;
    EXPECT_EQ(useSkill(2, 2, {}), kPass);
    EXPECT_EQ(useSkill(2, 9, {}), kNotNow) << "an RP bonus beyond 6";

    CVyrTSColRgn region;
    region.crt = CVyrTSColRgn::REGION_CIRCLE;
    // A circle around the origin with radius 5. The point (1, 1) lies about 1.4 from the centre
    // and is inside; (9, 9) lies about 12.7 away and is outside.
    region.circle = {0.0f, 0.0f, 5.0f};
    region.cct = CVyrTSColRgn::COL_CHECK_ENTER | CVyrTSColRgn::COL_CHECK_LEAVE;
    auto cross = [&](std::uint32_t kind, std::uint32_t world, float x, float z) {
        ctrl.ClearAllEventGenInfo();
        ctrl.SetEventGenType(eEVENT_GEN_TYPE_COL_RGN);
        // The same point is given as both the current and the last place. One pair of coordinates
        // therefore serves for entering, kind 0, and for leaving, kind 1, whichever place the
        // receiver looks at.
        const sCOL_RGN_DATA data{kind, world, x, z, x, z};
        ctrl.SetEventGenColRgnInfo(&data);
        return recv.Run(&region, &param);
    };
    // The region's world is still at its default here. That gives kNever and not kNotNow, because
    // no later crossing could fit a region that belongs to no world.
    EXPECT_EQ(cross(0, 3, 1, 1), CVyrTSCQRecv::kNever) << "a region of no world";
    region.widx = 3;
    EXPECT_EQ(cross(0, 4, 1, 1), kNotNow) << "another world";
    EXPECT_EQ(cross(0, 3, 1, 1), kPass) << "entered inside it";
    EXPECT_EQ(cross(1, 3, 1, 1), kPass) << "left from its last place inside";
    EXPECT_EQ(cross(1, 3, 9, 9), kNotNow) << "left from outside it";
    region.cct = CVyrTSColRgn::COL_CHECK_ENTER;
    EXPECT_EQ(cross(1, 3, 1, 1), kNotNow) << "leaving is not its crossing";
    // Kind 7 is neither entering nor leaving. World and place both fit, so the result comes from
    // the kind alone, and it is reported as invalid instead of as a plain mismatch.
    EXPECT_EQ(cross(7, 3, 1, 1), CVyrTSCQRecv::kInvalid);
}

// Adds nothing to SLFixture; it gives the condition tests their own suite name on top of the
// shared set-up.
class QuestConditionTest : public sltest::SLFixture
{};

// The avatar's conditions: a failing one shows its message, with the quest's
// title, only in a shared quest's trial that asks for it.
TEST_F(QuestConditionTest, ConditionsHoldOrFailWithTheirResultAndOnlyASharedTrialTellsWhy)
{
    CVyrTSCQRecv recv;
    CVyrTSQAgency agency;
    CVyrTSTCtrl ctrl;
    // Links the controller to the agency, which holds the cleared and running quests that several
    // conditions ask about.
    ctrl.SetParent(&agency);
    struct SharedParam : sTRUN_PARAM {
        using sTRUN_PARAM::sTRUN_PARAM;
        bool IsQuestShareOutMsg() const override { return outMessage; }
        bool outMessage = false;
    } param(&ctrl, &agency);
    sltest::Recorder recorder({&g_EventFormatSysMsg});
    std::vector<std::string> told;
    // Keeps the text of each message by value, in order, so the checks below can tell both that a
    // message came and that no other did.
    recorder.onMessage = [&](RWS::CMsg& msg) {
        told.push_back(static_cast<SQelEventFormatSysMsg*>(msg.pData)->strMsg);
    };

    // Without an avatar the level is 0.
    CVyrTSCheckLvl level;
    level.minlvl = 30;
    level.maxlvl = 40;
    EXPECT_EQ(recv.Run(&level, &param), kNotNow);
    EXPECT_TRUE(told.empty()) << "an ordinary run tells nothing";
    param.outMessage = true;
    EXPECT_EQ(recv.Run(&level, &param), kNotNow);
    // The list holds exactly one entry after two failing runs. This proves again that the first
    // run, without the flag, was silent.
    EXPECT_EQ(told, std::vector<std::string>{"DST_QUEST_SHARE_COND_LEVEL"});
    // The lower bound is inclusive: the missing avatar counts as level 0, and 0 lies within 0 to
    // 40.
    level.minlvl = 0;
    EXPECT_EQ(recv.Run(&level, &param), kPass);
    param.outMessage = false;

    // Cleared quests: every one of "and", and one of a non-empty "or".
    CVyrTSCheckClrQst cleared;
    // The and-list is empty at first and so holds by itself, which leaves the or-list to decide:
    // none of the three is cleared, then 1002 is. Adding 1001 to the and-list fails the condition
    // again although the or-list still holds.
    cleared.orlist = {1001, 1002, 1003};
    EXPECT_EQ(recv.Run(&cleared, &param), kNotNow);
    agency.GetCompletedQInfo()->SetClearQuest(1002, true);
    EXPECT_EQ(recv.Run(&cleared, &param), kPass) << "an empty and list and one of the or list";
    cleared.andlist = {1001};
    EXPECT_EQ(recv.Run(&cleared, &param), kNotNow);

    CVyrTSCheckQJV qjv;
    qjv.op = 0;
    qjv.qjvid = 3;
    qjv.var = 7;
    ctrl.SetQJV(static_cast<eQJV_ID>(3), 7);
    EXPECT_EQ(recv.Run(&qjv, &param), kPass);
    ctrl.SetQJV(static_cast<eQJV_ID>(3), 8);
    EXPECT_EQ(recv.Run(&qjv, &param), kNotNow);
    // The stored value is 8 and the wanted one 7, so the pass cannot come from a comparison that
    // happens to succeed.
    qjv.op = 9;
    EXPECT_EQ(recv.Run(&qjv, &param), kPass) << "an unknown operation passes";

    CVyrTSCheckInWorld world;
    world.widx = Logic_GetActiveWorldTableId();
    EXPECT_EQ(recv.Run(&world, &param), kPass);
    world.widx += 1;
    EXPECT_EQ(recv.Run(&world, &param), kNotNow);

    CVyrTSCheckProgQuest running;
    running.qid = 55;
    EXPECT_EQ(recv.Run(&running, &param), CVyrTSCQRecv::kNever) << "the quest does not run";
    // The agency now holds the address of a local controller. The map is emptied right after the
    // check because the controller, declared later, is destroyed before the agency, which would
    // otherwise be left with a dangling pointer.
    agency.AttachProgressTrigger(55, &ctrl);
    EXPECT_EQ(recv.Run(&running, &param), kPass);
    agency.GetProgressMap().clear();

    CVyrTSCheckHasCoupon coupon;
    EXPECT_EQ(recv.Run(&coupon, &param), CVyrTSCQRecv::kNever) << "a server-only condition";
    CVyrTSCheckAvatarDead dead;
    EXPECT_EQ(recv.Run(&dead, &param), kPass);
}

// A delivery waits until each item still fits under its slot's goal and the server
// event's item condition holds; the tournament state is read from the avatar's.
TEST_F(QuestConditionTest, DeliveryAndTournamentStateConditionsAreAnsweredNotRefused)
{
    // A three-container tree: start, action, end. The event action sits in container 1 with action
    // id 4, and the server record below has to name that same pair to be bound to it.
    vyrts_test::CTestTree tree{300, {VYRTS_CONT_TYPE_START, VYRTS_CONT_TYPE_GACT, VYRTS_CONT_TYPE_END}};
    CVyrTSActSToCEvt action;
    action.SetActionId(4);
    tree.Attach(1, &action);
    action.SetEvtDataType(eSTOC_EVT_DATA_TYPE_DELIVERY_ITEM);
    // A reference into the action itself, so filling the block here changes the event the quest
    // will read. The loop further down edits the same block through GetEvtBlock.
    sSTOC_EVT_BLOCK& block = action.GetEvtBlock();
    block = MakeEmptySToCEvtBlock();
    block.uData.sCountSlot[0] = {700, 5, 1}; // item 700: 1 of 5 delivered
    CVyrTSCQRecv recv;
    CVyrTSQCtrl quest;
    quest.SetTrigger(&tree.trigger);
    RunParam param(&quest, nullptr);

    CVyrTSCheckSToCDelivery delivery;
    delivery.iidx0 = 700;
    delivery.icnt0 = 3;
    EXPECT_EQ(recv.Run(&delivery, &param), kNotNow) << "no server event bound";
    sSTOC_EVT_DB_DATA record{};
    record.tcId = 1;
    record.taId = 4;
    quest.SetSToCEvtDBData(record, true);
    ASSERT_TRUE(quest.IsSToCEvtBound());

    // Each row varies the delivered item and count, the event's own item condition and the quest
    // state. The count is compared strictly: 1 + 3 = 4 stays under the goal of 5 and passes, 1 + 4
    // = 5 reaches it and fails.
    struct Case {
        const char* what;
        std::uint32_t item;
        std::int32_t count, itemCondition;
        std::uint32_t conditionItem, state;
        unsigned int expected;
    } cases[] = {
        {"3 more stay under the goal of 5", 700, 3, -1, 0xFFFFFFFF, 0, kPass},
        {"4 more would reach it", 700, 4, -1, 0xFFFFFFFF, 0, kNotNow},
        {"a count of -1 does not constrain", 700, -1, -1, 0xFFFFFFFF, 0, kPass},
        {"another item does not constrain", 701, 9, -1, 0xFFFFFFFF, 0, kPass},
        {"a worn item the avatar lacks", 700, 3, 0, 555, 0, kNotNow},
        {"a worn-item condition of -1 passes", 700, 3, 0, 0xFFFFFFFF, 0, kPass},
        {"a quest item the avatar lacks", 700, 3, 3, 555, 0, kNotNow},
        {"a failed quest", 700, 3, -1, 0xFFFFFFFF, 0x1, CVyrTSCQRecv::kNever},
        {"a broken quest", 700, 3, -1, 0xFFFFFFFF, 0x2, CVyrTSCQRecv::kNever},
    };
    for (const Case& c : cases) {
        delivery.iidx0 = c.item;
        delivery.icnt0 = c.count;
        // The block's field is unsigned, so -1 turns into 0xFFFFFFFF, which stands for no item
        // condition. The rows use 0 for a worn item and 3 for a quest item.
        action.GetEvtBlock().ectype = static_cast<std::uint32_t>(c.itemCondition);
        action.GetEvtBlock().cd0 = c.conditionItem;
        action.GetEvtBlock().cd1 = 1;
        // Container 255 and action 255 name nothing in the tree. Binding to them first and then to
        // the real record makes each row bind afresh, after its changes to the block.
        quest.SetSToCEvtDBData(sSTOC_EVT_DB_DATA{255, 255, {}}, true);
        quest.SetSToCEvtDBData(record, true);
        // Set on every pass, so a failed or broken state does not carry over. Bits 0x1 and 0x2 end
        // in kNever: a quest in either state cannot take the delivery later.
        quest.SetCurState(c.state);
        EXPECT_EQ(recv.Run(&delivery, &param), c.expected) << c.what;
    }

    // Without a tournament the state is 0: open, which one of the two states asks for.
    CVyrTSCheckTolvarState open, closed;
    open.st = 0;
    closed.st = 1;
    // The two conditions differ in their wanted state alone, so different results show that the
    // state is really compared. The next check then ties the receiver's answer to the condition's
    // own IsConditionYes for state 0.
    EXPECT_NE(recv.Run(&open, &param), recv.Run(&closed, &param));
    EXPECT_EQ(recv.Run(&open, &param) == kPass, open.IsConditionYes(0));
}

} // namespace

