// The quest agency and controller: the cleared-quest record, the restore
// from a version-0 progress record, the server event binding and moves.
#include <gtest/gtest.h>

#include <cstring>

#include "VyrShared/VyrTrigger/actions/VyrTSActSToCEvt.h"
#include "VyrShared/VyrTrigger/VyrTSCompleteQInfo.h"
#include "VyrShared/VyrTrigger/VyrTSQAgency.h"
#include "VyrShared/VyrTrigger/VyrTSQCtrl.h"
#include "tests/VyrShared/VyrTrigger/VyrTSTestSupport.h"

using vyrts_test::CStdoutCapture;
using vyrts_test::CTestMain;
using vyrts_test::CTestTree;

namespace {

// Hand-built records go into the quest agency or a bare controller, and the tests read back what
// was kept. A progress record passes through LoadQuestProgressInfo_V0, which files a controller in
// the agency's map under the trigger id. An event record goes to SetSToCEvtDBData, which finds the
// container and action through the controller's trigger, so the trigger has to be set first. The
// last two tests cover the bit record of cleared quests, first inside the agency and then alone.
sPROGRESS_QUEST_INFO Record(std::uint16_t tid)
{
    sPROGRESS_QUEST_INFO info;
    std::memset(&info, 0xFF, sizeof(info));
    info.byVer = 0;
    info.tId = tid;
    info.uData.sQInfoV0.wQState = 0;
    return info;
}

// The four words land in the user data as raw bytes; what each one means depends on the data type
// of the action the two ids lead to.
sSTOC_EVT_DB_DATA EventRecord(std::uint8_t tc, std::uint8_t ta, std::uint32_t w0, std::uint32_t w1, std::uint32_t w2,
                              std::uint32_t w3)
{
    sSTOC_EVT_DB_DATA data;
    data.tcId = tc;
    data.taId = ta;
    const std::uint32_t words[4] = {w0, w1, w2, w3};
    std::memcpy(data.m_aUserData, words, sizeof(words));
    return data;
}

class TSQuestTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(main.Create());
        agency.SetParent(&main);
        action.SetActionId(4);
        // Container 1 with action 4 is the one pair that resolves in this tree, so event records
        // of (1, 4) bind and other pairs fail.
        tree.Attach(1, &action);
    }
    // The controllers go back to the factory that made them, before it goes.
    void TearDown() override
    {
        agency.DeleteAllControllers();
        main.Delete();
    }

    struct CAgency : CVyrTSQAgency {
        using CVyrTSQAgency::DeleteAllControllers;
        // Members are destroyed in reverse order, so the agency goes while the main, tree and
        // action below it still exist.
        ~CAgency() override { DeleteAllControllers(); }
        using CVyrTSQAgency::DeleteController;
    };
    // Gives null when the load filed nothing under the trigger's id, so callers assert on the
    // result before using it.
    CVyrTSQCtrl* Restore(const sPROGRESS_QUEST_INFO& info)
    {
        agency.LoadQuestProgressInfo_V0(&tree.trigger, info);
        return static_cast<CVyrTSQCtrl*>(agency.FindProgressTrigger(tree.trigger.GetID()));
    }

    CTestMain main;
    CTestTree tree{300, {VYRTS_CONT_TYPE_START, VYRTS_CONT_TYPE_GACT, VYRTS_CONT_TYPE_END}};
    CVyrTSActSToCEvt action;
    CAgency agency;
};

} // namespace

// The two lowest flags swap places: 0x1 becomes 0x2 and 0x2 becomes 0x1. Flags 0x4 and 0x20 keep
// their own bit and add 0x1, so 0x24 gives 0x5 | 0x21 = 0x25.
TEST_F(TSQuestTest, ServerFlagsBecomeStateBits)
{
    const std::pair<std::uint16_t, std::uint32_t> cases[] = {
        {0x1, 0x2}, {0x2, 0x1}, {0x4, 0x5}, {0x8, 0x8}, {0x10, 0x10}, {0x20, 0x21}, {0x24, 0x25},
    };
    for (const auto& [flags, bits] : cases) {
        sPROGRESS_QUEST_INFO info = Record(300);
        info.uData.sQInfoV0.wQState = flags;
        CVyrTSQCtrl* ctrl = Restore(info);
        ASSERT_NE(ctrl, nullptr);
        EXPECT_EQ(ctrl->GetCurState(), bits) << flags;
        agency.DeleteController(ctrl);
        // Each case restores under the same id 300, so the entry of the controller just deleted
        // must be gone before the next restore and before TearDown.
        agency.GetProgressMap().clear();
    }
}

TEST_F(TSQuestTest, RestoreSetsPositionSlotsAndIds)
{
    sPROGRESS_QUEST_INFO info = Record(300);
    info.uData.sQInfoV0.tcQuestInfo = 1;
    // The tree has ids 0 to 2, so 9 names no container. The restore still succeeds and leaves the
    // previous position null.
    info.uData.sQInfoV0.tcPreQuestInfo = 9;
    for (int slot = 0; slot < 8; ++slot)
        info.uData.sQInfoV0.sQJV[slot] = 100u + slot;
    info.uData.sQInfoV0.tgExcCGroup = 22;
    info.uData.sQInfoV0.tcRegQInfo = 2;
    info.uData.sQInfoV0.taRegQInfo = 3;
    CVyrTSQCtrl* ctrl = Restore(info);
    ASSERT_NE(ctrl, nullptr);
    EXPECT_EQ(ctrl->GetCurProgressCont(), tree.Cont(1));
    EXPECT_EQ(ctrl->GetCurCont(), tree.Cont(1));
    EXPECT_EQ(ctrl->GetPrevProgressCont(), nullptr);
    EXPECT_EQ(ctrl->GetQJV(static_cast<eQJV_ID>(7)), 107u);
    EXPECT_EQ(ctrl->GetExcCGroup(), 22);
    EXPECT_EQ(ctrl->GetRegQInfoContId(), 2);
    EXPECT_EQ(ctrl->GetRegQInfoActId(), 3);
    // Record filled the fields it does not set with 0xFF, and 255 is the id that stands for no
    // bound event.
    EXPECT_EQ(ctrl->GetSToCEvtContId(), 255);
}

TEST_F(TSQuestTest, MissingTriggerWritesItsId)
{
    // The message is expected on stdout rather than in the main's log, so the capture has to start
    // before the call.
    CStdoutCapture capture;
    agency.LoadQuestProgressInfo_V0(nullptr, Record(4321));
    EXPECT_NE(capture.Text().find("The parameter \"pTrigger\" Must not be NULL. Info[4321]."), std::string::npos);
    EXPECT_TRUE(agency.GetProgressMap().empty());
}

TEST_F(TSQuestTest, ServerCountersGoIntoTheCopyByKind)
{
    struct Case {
        eSTOC_EVT_DATA_TYPE kind;
        std::uint32_t (*read)(const uSTOC_EVT_DATA&);
        std::uint32_t expected;
    };
    // The words are 7, 8, 9 and 10. Kill counts take one word per slot, so slot 2 reads 9; the
    // single counters take the first word, 7; a visit slot turns its nonzero word, 8, into 1.
    const Case cases[] = {
        {eSTOC_EVT_DATA_TYPE_MOB_KILL_CNT, [](const uSTOC_EVT_DATA& d) { return d.sCountSlot[2].nCurCount; }, 9},
        {eSTOC_EVT_DATA_TYPE_PUBLIC_MOB_ITEM_CNT, [](const uSTOC_EVT_DATA& d) { return d.sPublicItem.nCurCount; }, 7},
        {eSTOC_EVT_DATA_TYPE_PUBLIC_MOB_ITEM_CNT, [](const uSTOC_EVT_DATA& d) { return d.sPublicItem.nCount; }, 55},
        {eSTOC_EVT_DATA_TYPE_CUSTOM_EVT_CNT, [](const uSTOC_EVT_DATA& d) { return d.sCustomEvt.nCurCount; }, 7},
        {eSTOC_EVT_DATA_TYPE_VISIT, [](const uSTOC_EVT_DATA& d) { return std::uint32_t(d.sVisitSlot[1].bCompleted); },
         1},
    };
    for (const Case& c : cases) {
        action.SetEvtDataType(c.kind);
        action.GetEvtBlock() = MakeEmptySToCEvtBlock();
        // The controller's block starts from the action's: the required count of 55 must survive
        // while the current count comes from the record.
        action.GetEvtBlock().uData.sPublicItem.nCount = 55;
        CVyrTSQCtrl ctrl;
        ctrl.SetTrigger(&tree.trigger);
        ctrl.SetSToCEvtDBData(EventRecord(1, 4, 7, 8, 9, 10), false);
        EXPECT_EQ(ctrl.GetSToCEvtContId(), 1) << c.kind;
        EXPECT_EQ(ctrl.GetSToCEvtDataType(), c.kind);
        EXPECT_EQ(c.read(ctrl.GetSToCEvtBlock().uData), c.expected) << c.kind;
    }
}

TEST_F(TSQuestTest, BindingFailuresUnbindAndAResetRestoresTheEmptyData)
{
    action.SetEvtDataType(eSTOC_EVT_DATA_TYPE_MOB_KILL_CNT);
    CVyrTSQCtrl ctrl;
    ctrl.SetTrigger(&tree.trigger);
    // With true as the last argument the record's words are not taken over: the count stays at
    // 0xFFFFFFFF, while the same record with false sets it to 1.
    ctrl.SetSToCEvtDBData(EventRecord(1, 4, 1, 2, 3, 0), true);
    EXPECT_EQ(ctrl.GetSToCEvtBlock().uData.sCountSlot[0].nCurCount, 0xFFFFFFFFu);
    // A second event while one is bound is logged once and replaces it.
    ctrl.SetSToCEvtDBData(EventRecord(1, 4, 1, 2, 3, 0), false);
    EXPECT_EQ(main.Log().lines.size(), 1u);
    EXPECT_TRUE(main.Log().Has("Must be invalid tc and ta id. Info[300, 1, 4]."));
    EXPECT_EQ(ctrl.GetSToCEvtBlock().uData.sCountSlot[0].nCurCount, 1u);

    // The pair 255, 255 asks for a reset: the block returns to its empty values and no lookup is
    // made for the ids.
    ctrl.SetSToCEvtDBData(EventRecord(255, 255, 0, 0, 0, 0), false);
    EXPECT_EQ(ctrl.GetSToCEvtContId(), 255);
    EXPECT_EQ(ctrl.GetSToCEvtDataType(), eSTOC_EVT_DATA_TYPE_INVALID);
    EXPECT_EQ(ctrl.GetSToCEvtBlock().ectype, 0xFFFFFFFFu);
    EXPECT_EQ(ctrl.GetSToCEvtBlock().esctype, 0u);

    // The container is looked up before the action. Id 7 fails at the first step; id 5 gets past
    // container 1 and fails at the second, where the message carries the action id.
    const std::pair<sSTOC_EVT_DB_DATA, const char*> failures[] = {
        {EventRecord(7, 4, 0, 0, 0, 0), "Can not find the SToC Event container. Info[300, 7]."},
        {EventRecord(1, 5, 0, 0, 0, 0), "Can not find the SToC Event action. Info[300, 5]."},
    };
    for (const auto& [record, message] : failures) {
        ctrl.SetSToCEvtDBData(record, false);
        EXPECT_TRUE(main.Log().Has(message)) << message;
        EXPECT_EQ(ctrl.GetSToCEvtContId(), 255);
        EXPECT_EQ(ctrl.GetSToCEvtActId(), 255);
    }
    // Both ids resolve here, so the refusal comes from the data type alone, and it unbinds the
    // event as well.
    action.SetEvtDataType(static_cast<eSTOC_EVT_DATA_TYPE>(9));
    ctrl.SetSToCEvtDBData(EventRecord(1, 4, 0, 0, 0, 0), false);
    EXPECT_TRUE(main.Log().Has("The SToC Evt data type invalid. Info[300, 9]."));
    EXPECT_EQ(ctrl.GetSToCEvtContId(), 255);
}

TEST_F(TSQuestTest, RecordedMovesKeepThePreviousPosition)
{
    CVyrTSQCtrl ctrl;
    // The last argument decides whether a move is recorded. An unrecorded one leaves the progress
    // position null; two recorded ones leave container 2 as current and 1 as previous.
    ctrl.MoveTSP(nullptr, tree.Cont(0), false);
    EXPECT_EQ(ctrl.GetCurProgressCont(), nullptr);
    ctrl.MoveTSP(nullptr, tree.Cont(1), true);
    ctrl.MoveTSP(nullptr, tree.Cont(2), true);
    EXPECT_EQ(ctrl.GetCurCont(), tree.Cont(2));
    EXPECT_EQ(ctrl.GetCurProgressCont(), tree.Cont(2));
    EXPECT_EQ(ctrl.GetPrevProgressCont(), tree.Cont(1));
}

TEST_F(TSQuestTest, CompletedQuestsAreCopiedWhole)
{
    sCOMPLETE_QUEST_INFO info{};
    info.abyQCInfo[0] = 0x81;
    // Byte 1749 is the last that holds quest bits (14000 / 8 = 1750 bytes), so both ends of the
    // copy are checked.
    info.abyQCInfo[1749] = 0x40;
    agency.LoadCompletedQInfo(info);
    ASSERT_NE(agency.GetCompletedQInfo(), nullptr);
    EXPECT_EQ(agency.GetCompletedQInfo()->GetBytes()[0], 0x81);
    EXPECT_EQ(agency.GetCompletedQInfo()->GetBytes()[1749], 0x40);
    EXPECT_EQ(CVyrTSQAgency().GetCompletedQInfo()->GetBytes()[0], 0);
}

// A quest's bit is in byte id / 8 at position id % 8, counted from the low end: 13999 = 1749 * 8 +
// 7 gives 0x80 in byte 1749, and 8 is bit 0 of byte 1.
TEST(TSCompleteQInfo, QuestBitsFollowTheServersLayout)
{
    CVyrTSCompleteQInfo record;
    for (std::uint16_t id : {0, 8, 13999})
        EXPECT_FALSE(record.HasBeenClearQuest(id));
    record.SetClearQuest(13999, true);
    EXPECT_EQ(record.GetBytes()[1749], 0x80);
    sCOMPLETE_QUEST_INFO info{};
    info.abyQCInfo[1] = 1;
    // Replaces the whole record instead of merging, so the bit of quest 13999 set above is gone.
    record.SetCompletedQInfo(info);
    EXPECT_TRUE(record.HasBeenClearQuest(8));
    EXPECT_FALSE(record.HasBeenClearQuest(9));
    {
        vyrts_test::CStdoutCapture capture;
        record.SetClearQuest(14000, true);
        EXPECT_FALSE(record.HasBeenClearQuest(14000));
        EXPECT_NE(capture.Text().find("Over the max quest id. Info[14000]."), std::string::npos);
    }
    EXPECT_EQ(record.GetBytes()[1749], 0);

    for (std::uint16_t id = 13980; id < 14000; ++id)
        record.SetClearQuest(id, true);
    // Empty and reversed ranges clear nothing.
    record.InitQuest(5, 5);
    record.InitQuest(6, 5);
    EXPECT_TRUE(record.HasBeenClearQuest(13990));
    vyrts_test::CRecordingLog log;
    CQelTSLog::Register(&log);
    // The end of the range is excluded: 13990 to 13999 are cleared, and 14000 to 14009 give the
    // ten log lines.
    record.InitQuest(13990, 14010);
    EXPECT_TRUE(record.HasBeenClearQuest(13989));
    EXPECT_FALSE(record.HasBeenClearQuest(13990));
    ASSERT_EQ(log.lines.size(), 10u) << "one line for each id beyond the last quest";
    for (std::size_t n = 0; n < log.lines.size(); ++n)
        EXPECT_EQ(log.lines[n].rfind("Over the max quest id. Info[" + std::to_string(14000 + n) + "].", 0), 0u)
            << log.lines[n];
    // The loop has to stop at the top of the 16-bit range. Ids 14000 to 65534 are each logged,
    // which makes 51535 further lines.
    record.InitQuest(0, 65535);
    // The log is a local object, so it must be unregistered before it goes out of scope.
    CQelTSLog::Unregister();
    EXPECT_FALSE(record.HasBeenClearQuest(13989));
    EXPECT_FALSE(record.HasBeenClearQuest(8)) << "cleared by the wide range";
    EXPECT_EQ(log.lines.size(), 10u + (65535u - 14000u));
    EXPECT_TRUE(log.Has("Over the max quest id. Info[65534]."));
}
