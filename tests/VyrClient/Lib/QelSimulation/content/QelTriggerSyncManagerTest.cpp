// The trigger system's dialog requests reach the dialogs as forwards with a
// unit, and the first answer of a unit becomes the request's response.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "VyrClient/Lib/QelSimulation/content/QelTriggerSyncManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Quest.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventId.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

namespace triggersync_test {

// Sends dialog requests through the event generator, catches the forwards that the trigger sync
// manager makes of them, and answers these with echoes as a dialog would. A forward carries a
// unit, and the echo hands that unit back, which is how the manager finds the waiting request and
// sends its response. The recorder sorts forwards and responses into one list per kind. The
// manager must be created before the first request and the recorder must be listening by then, or
// the unit needed for the answer is missed.
class TriggerSync : public sltest::SLFixture
{
protected:
    void SetUp() override
    {
        SLFixture::SetUp();
        ASSERT_TRUE(manager.Create());
        recorder = std::make_unique<sltest::Recorder>(
            std::vector<RWS::CEventId*>{&g_EventQuestDirectForward, &g_EventQuestRewardDialog_Res,
                                        &g_EventQuestUserSelectDialog_Res, &g_EventQuestProposalDialog_Res});
        // The payloads are copied into the lists because the tests read them long after the
        // message has been handled.
        recorder->onMessage = [&](RWS::CMsg& msg) {
            if (msg.Id == g_EventQuestDirectForward)
                forwards.push_back(*static_cast<SQelEventQuestDirect_Forward*>(msg.pData));
            else if (msg.Id == g_EventQuestRewardDialog_Res)
                rewards.push_back(*static_cast<SQelEventQuestRewardDialog_Res*>(msg.pData));
            else if (msg.Id == g_EventQuestUserSelectDialog_Res)
                selections.push_back(*static_cast<SQelEventQuestUserSelectDialog_Res*>(msg.pData));
            else if (msg.Id == g_EventQuestProposalDialog_Res)
                proposals.push_back(*static_cast<SQelEventQuestProposalDialog_Res*>(msg.pData));
        };
    }
    void TearDown() override
    {
        // The recorder goes before the manager, so nothing that is sent while the manager shuts
        // down reaches the lists.
        recorder.reset();
        manager.Destroy();
        SLFixture::TearDown();
    }
    // Only the id and the container vary between the tests' keys; the other parts are fixed, so
    // these two are enough to tell requests apart.
    static sTS_KEY Key(std::uint16_t id, std::uint8_t container)
    {
        sTS_KEY key;
        key.byKind = 1;
        key.tID = id;
        key.tgID = 0;
        key.tcID = container;
        key.taID = 0xFF;
        return key;
    }
    // Answers a forward with its own unit and dialog type. The key is passed separately so that a
    // test can send a wrong one, and the defaults 255 and -1 serve where no branch or reward is
    // chosen.
    void Echo(const SQelEventQuestDirect_Forward& forward, bool result, sTS_KEY key, std::uint8_t branch = 255,
              std::int32_t reward = -1)
    {
        SQelEventQuestDirect_Echo echo;
        echo.pTCUnit = forward.pTCUnit;
        echo.eTDType = forward.eTDType;
        echo.bResult = result;
        echo.sTSKey = key;
        echo.tcSelID = branch;
        echo.nSelRwdIdx = reward;
        CQelSLEventGenerator::QuestTriggerDirectEcho(echo);
    }

    CQelTriggerSyncManager manager;
    std::unique_ptr<sltest::Recorder> recorder;
    std::vector<SQelEventQuestDirect_Forward> forwards;
    std::vector<SQelEventQuestRewardDialog_Res> rewards;
    std::vector<SQelEventQuestUserSelectDialog_Res> selections;
    std::vector<SQelEventQuestProposalDialog_Res> proposals;
};

// A reward request comes to the dialogs whole with its unit; the answer
// carries the request's key and the chosen reward, and a second answer of
// the same unit does nothing.
TEST_F(TriggerSync, TheFirstAnswerOfAUnitAnswersItsRequestWithTheRequestsKey)
{
    sREWARD_INFO none[CVyrTSContReward::REWARD_SLOTS];
    CQelSLEventGenerator::QuestRewardDialog_Req(Key(60, 3), static_cast<eREWARD_CONTAINER_TYPE>(1), 5000, 70, 80, 1, 2,
                                                static_cast<eGRADE_TYPE>(0), 90, none, none, 1234, 55);
    ASSERT_EQ(forwards.size(), 1u);
    // A copy and not a reference, since later requests add to the list and may move its elements.
    const SQelEventQuestDirect_Forward reward = forwards[0];
    ASSERT_NE(reward.pTCUnit, nullptr);
    EXPECT_EQ(reward.eTDType, eTRIGGER_DIRECT_TYPE_REWARD);
    EXPECT_EQ(reward.uEvtInfoData.sReward.sTSKey.tID, 60);
    EXPECT_EQ(reward.uEvtInfoData.sReward.eRewardType, 1) << "the time-machine quest's container type";
    EXPECT_EQ(reward.uEvtInfoData.sReward.uiRewardExp, 1234u);
    // The request counts as pending from its forward until its first answer.
    EXPECT_EQ(manager.GetPendingCount(), 1u);

    // The echo names key 99 in container 9 on purpose, while the request was made with 60 and 3.
    // The response must show the latter.
    Echo(reward, true, Key(99, 9), 255, 2);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_TRUE(rewards[0].bResult);
    EXPECT_EQ(rewards[0].sTSKey.tID, 60) << "the request's key, not the echo's";
    EXPECT_EQ(rewards[0].sTSKey.tcID, 3);
    EXPECT_EQ(rewards[0].nSelRwdIdx, 2);
    EXPECT_EQ(manager.GetPendingCount(), 0u);

    // A refused proposal and a chosen branch each answer their own request.
    CQelSLEventGenerator::QuestProposalDialog_Req(Key(61, 2), 0, 1, 2, 3, 4, static_cast<eGRADE_TYPE>(0), 5, none, none,
                                                  0, 0);
    sTS_BRANCH_INFO branches{};
    CQelSLEventGenerator::QuestUserSelectDialog_Req(Key(62, 4), 0, 0, 7, 8, 0, branches);
    ASSERT_EQ(forwards.size(), 3u);
    EXPECT_EQ(forwards[1].eTDType, eTRIGGER_DIRECT_TYPE_PROPOSAL);
    EXPECT_EQ(forwards[2].eTDType, eTRIGGER_DIRECT_TYPE_USER_SELECT);
    // Two requests are open at once, so their units need different handles for the answers to be
    // told apart.
    EXPECT_NE(forwards[1].pTCUnit->m_uiHandle, forwards[2].pTCUnit->m_uiHandle);
    // The later request is answered first, so a manager that matched answers by arrival order
    // would mix up the two.
    Echo(forwards[2], true, Key(62, 4), 7);
    Echo(forwards[1], false, Key(61, 2));
    ASSERT_EQ(selections.size(), 1u);
    EXPECT_EQ(selections[0].sTSKey.tID, 62);
    EXPECT_EQ(selections[0].tcSelID, 7);
    ASSERT_EQ(proposals.size(), 1u);
    EXPECT_FALSE(proposals[0].bResult);
    EXPECT_EQ(proposals[0].sTSKey.tID, 61);

    // This unit was already answered with a refusal. Were it still known, the acceptance would
    // appear as a second proposal response.
    Echo(forwards[1], true, Key(61, 2));
    // An echo left at its defaults names no unit, so there is no request it could belong to.
    SQelEventQuestDirect_Echo orphan;
    CQelSLEventGenerator::QuestTriggerDirectEcho(orphan);
    EXPECT_EQ(proposals.size(), 1u) << "a released unit and no unit answer nothing";

    // A request nobody answers waits until the manager goes.
    CQelSLEventGenerator::QuestNarrationDialog_Req(
        Key(63, 1), static_cast<eNARRATION_PROGRESS_STATE>(0), static_cast<eNARRATION_OWNER_TYPE>(0), 0,
        static_cast<eNARRATION_OWNER_STATE>(0), static_cast<eNARRATION_DIALOG_DIR_TYPE>(0), 0,
        static_cast<eNARRATION_GUI_TYPE>(0), 0);
    // The request is left open on purpose, so TearDown also destroys a manager that still has one
    // waiting.
    EXPECT_EQ(manager.GetPendingCount(), 1u);
}

// Every answered unit is let go: many requests answered twice each keep no
// unit held and only a few released ones alive. Each is answered once, also
// when its second answer comes after the next request was made.
TEST_F(TriggerSync, AnsweredUnitsAreLetGoAndTheirSecondAnswersDoNothing)
{
    // The counter is static and may already include units from elsewhere, so only the growth from
    // here on is judged.
    const std::int32_t unitsBefore = CQelTCUnit::m_iCQelTCUnitAddRef;
    sREWARD_INFO none[CVyrTSContReward::REWARD_SLOTS];
    constexpr int kRequests = 10000;
    // Not read before it is set: request 0 is even and takes the first branch, and the copy is
    // stored at the end of that pass.
    SQelEventQuestDirect_Forward previous;
    for (int i = 0; i < kRequests; ++i) {
        // Emptied in each pass, so the forward of the current request is always the one at index
        // 0.
        forwards.clear();
        const sTS_KEY key = Key(static_cast<std::uint16_t>(i), 1);
        CQelSLEventGenerator::QuestProposalDialog_Req(key, 0, 1, 2, 3, 4, static_cast<eGRADE_TYPE>(0), 5, none, none, 0,
                                                      0);
        ASSERT_EQ(forwards.size(), 1u);
        const SQelEventQuestDirect_Forward forward = forwards[0];
        // Even requests get both answers at once, the accepting one first. In an odd pass a late
        // answer for the previous request arrives while the new one waits, and must not be taken
        // for the new one's answer, which is a refusal.
        if (i % 2 == 0) {
            Echo(forward, true, key);
            Echo(forward, false, key);
        } else {
            // In pass 1 this accepts request 0 again. If it reached request 1 by mistake, that
            // request would be recorded as accepted and the check on its result would fail.
            Echo(previous, true, Key(static_cast<std::uint16_t>(i - 1), 1));
            Echo(forward, false, key);
        }
        previous = forward;
    }
    // Two echoes are sent per pass, 20000 in all, yet just one response per request may come out.
    ASSERT_EQ(proposals.size(), static_cast<size_t>(kRequests));
    for (int i = 0; i < kRequests; ++i) {
        // Responses must also come in the order of the requests, which holds because each one is
        // answered within its own pass.
        ASSERT_EQ(proposals[i].sTSKey.tID, i);
        ASSERT_EQ(proposals[i].bResult, i % 2 == 0) << "the first answer counts";
    }
    EXPECT_EQ(manager.GetPendingCount(), 0u);
    EXPECT_EQ(manager.GetHeldUnitCount(), 0u);
    // The limit depends on how many released units the manager keeps and not on the number of
    // requests, so a unit leaked per request would exceed it by far.
    EXPECT_LE(CQelTCUnit::m_iCQelTCUnitAddRef - unitsBefore,
              static_cast<std::int32_t>(CQelTriggerSyncManager::kReleasedUnitsKept) + 1);
}

} // namespace triggersync_test
