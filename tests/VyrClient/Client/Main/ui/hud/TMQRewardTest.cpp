// The time-machine quest's result screen: shown by the trigger system's reward
// request of the quest's own container type, confirmed away, its countdown
// started by the server's time notice and left standing.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include <memory>

#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/notify/CResultNarrationGui.h"
#include "VyrClient/Client/Main/ui/hud/CCounterGui.h"
#include "VyrClient/Client/Main/ui/hud/quest/CTMQRewardGui.h"
#include "VyrClient/Lib/QelSimulation/content/QelTriggerSyncManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Quest.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelWorldPlayConcept.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CButton.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/dialogs/HudScriptWriter.h"
#include "tests/support/WrittenOnce.h"

namespace {

// Raises the simulation's own events and reads the result back from the CTMQRewardGui singleton.
// AskReward sends a reward request whose container type decides whether the screen opens and whose
// experience fills its number, while SLTMQNotify and VURCleintState bring the countdown and the
// client state. A trigger sync manager runs beside the dialog, so that a test can see whether the
// requests are left unanswered. The dialog is made last in SetUp and destroyed first in TearDown,
// and Reward is usable only between the two.
class TMQRewardTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        ASSERT_TRUE(vyr_tests::WrittenOnce::CopyInto("common pages",
                                                       &vyr_dialogs_tools::GameScriptWriter::WriteCommonPages, "."));
        ASSERT_TRUE(vyr_dialogs_tools::HudScriptWriter::WriteTMQReward("."));
        ASSERT_TRUE(vyr_dialogs_tools::GameScriptWriter::WriteResultNarration("."));
        // The texts are loaded before the dialog is made, so that they are there for whatever it
        // looks up from then on.
        LoadTexts({{"DST_LOBBY_OK", L"Aceptar"}, {"DST_VUR_RESULT_NARRATION", L"Bien hecho"}});
        sync = std::make_unique<CQelTriggerSyncManager>();
        ASSERT_TRUE(sync->Create());
        CTMQRewardGui::CreateInstance();
        ASSERT_NE(CTMQRewardGui::GetInstance(), nullptr);
    }
    void TearDown() override
    {
        CTMQRewardGui::DestroyInstance();
        sync->Destroy();
        sync.reset();
        dlgtest::GuiFixture::TearDown();
    }
    static CTMQRewardGui& Reward() { return *CTMQRewardGui::GetInstance(); }
    // The trigger system's reward request, as its agency raises it.
    static void AskReward(std::uint32_t containerType, std::uint32_t experience)
    {
        // The key and the plain numbers below are filler that the tests never check; only the
        // container type and the experience vary.
        sTS_KEY key;
        key.byKind = 0;
        key.tID = 11001;
        key.tgID = 0;
        key.tcID = 5;
        key.taID = 0xFF;
        // One array of untouched entries serves for both reward lists of the request, so the
        // experience is all there is to show.
        sREWARD_INFO none[CVyrTSContReward::REWARD_SLOTS];
        // The cast lets a test give the container type as a number: 0 for an ordinary quest, 1 for
        // the time-machine quest.
        CQelSLEventGenerator::QuestRewardDialog_Req(key, static_cast<eREWARD_CONTAINER_TYPE>(containerType), 0, 1, 2, 3,
                                                    4, static_cast<eGRADE_TYPE>(0), 5, none, none, experience, 0);
    }

    std::unique_ptr<CQelTriggerSyncManager> sync;
};

TEST_F(TMQRewardTest, TheQuestsOwnRewardRequestShowsTheResultAndTheConfirmBringsTheDialogsBack)
{
    EXPECT_FALSE(Reward().IsShow()) << "made hidden";
    AskReward(0, 500);
    EXPECT_FALSE(Reward().IsShow()) << "an ordinary quest's reward is the quest dialogs'";

    AskReward(1, 1234);
    ASSERT_TRUE(Reward().IsShow());
    EXPECT_EQ(Reward().GetExpNumber().GetDigitCount(), 4) << "the experience gained";
    EXPECT_TRUE(Reward().GetConfirm()->IsVisible());
    ASSERT_NE(Reward().GetNarration(), nullptr);
    // Both requests made so far, the ordinary one and the quest's own, are still waiting in the
    // sync manager.
    EXPECT_EQ(sync->GetPendingCount(), 2u) << "it answers no request";
    const CRectangle confirm = Reward().GetConfirm()->GetScreenRect();
    // The page's button is therefore 120 wide: 120 * 1.6 = 192.
    EXPECT_EQ(confirm.GetWidth(), 192) << "1.6 times the page's button";
    EXPECT_EQ(confirm.bottom, 768 - 40);
    // Centred on the 1024 wide screen: 512 - 96 = 416.
    EXPECT_EQ(confirm.left, 512 - confirm.GetWidth() / 2);

    AskReward(1, 0);
    // A request that arrives while the screen is already open replaces the number shown, here four
    // digits by one.
    EXPECT_EQ(Reward().GetExpNumber().GetDigitCount(), 1) << "nothing gained shows one 0";

    // The handler is called directly, without a component, in place of a click on the button.
    Reward().OnConfirmButton(nullptr);
    EXPECT_FALSE(Reward().IsShow());
    // The confirm also lets go of the narration, and does not merely hide it with the screen.
    EXPECT_EQ(Reward().GetNarration(), nullptr);
}

TEST_F(TMQRewardTest, TheTimeNoticeStartsACountdownThatOutlivesTheConfirm)
{
    // Carries the same value as the real time notice below, so that only the kind can make the
    // difference.
    SQelEventVURNotify other{9, 65500};
    CQelSLEventGenerator::SLTMQNotify(other.uiKind, other.uiValue);
    EXPECT_EQ(Reward().GetCounter(), nullptr) << "another notice";
    // Kind 10 gives the time in milliseconds: 65500 becomes 65.5 seconds.
    CQelSLEventGenerator::SLTMQNotify(10, 65500);
    CCounterGui* counter = Reward().GetCounter();
    ASSERT_NE(counter, nullptr);
    EXPECT_FLOAT_EQ(counter->m_fSeconds, 65.5f);
    EXPECT_EQ(counter->GetQuadrant(), 3) << "down and right of its place";
    EXPECT_EQ(counter->m_bClockSound, 1);
    EXPECT_FLOAT_EQ(counter->m_fSoundThreshold, 65.5f) << "every whole second ticks";
    // A counter 240 wide, centred on the screen, begins at 392.
    EXPECT_EQ(counter->GetPosition().left, (1024 - 240) / 2);
    CQelSLEventGenerator::SLTMQNotify(10, 3000);
    // Asked for again instead of using `counter`, because the second notice may have done away
    // with the object that pointer refers to.
    ASSERT_NE(Reward().GetCounter(), nullptr);
    EXPECT_FLOAT_EQ(Reward().GetCounter()->m_fSeconds, 3.0f) << "a second notice replaces the first";

    AskReward(1, 10);
    Reward().OnConfirmButton(nullptr);
    EXPECT_NE(Reward().GetCounter(), nullptr) << "the countdown stays";

    // The confirm above hid the screen, so it has to be opened again before the client state can
    // be seen to hide it.
    AskReward(1, 10);
    CQelSLEventGenerator::VURCleintState(WORLD_PLAY_TIME_MACHINE, 10);
    EXPECT_FALSE(Reward().IsShow()) << "the quest's client state 10 hides it";
}

} // namespace
