// The time-machine quest's status and result windows on screen, checked by pixels.
#include "tests/VyrClient/Client/Main/ui/framework/DialogScreenFixture.h"

#include "VyrClient/Client/Main/ui/hud/quest/CTMQRewardGui.h"
#include "VyrClient/Client/Main/ui/hud/quest/CTMQStatusGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Quest.h"

namespace {

using dlgtest::DialogScreenTest;
using dlgtest::kScreenH;
using dlgtest::kScreenW;

// The time-machine quest's status draws its window 1.4 times its size: the point gauge, 180 wide
// in its script, fills 455 of 1000 of its scaled width; 1000 points come round to an empty gauge.
TEST_F(DialogScreenTest, TheQuestStatusGaugeFillsItsShareOfTheScaledWindow)
{
    ASSERT_TRUE(vyr_dialogs_tools::GameScriptWriter::WriteCommonPages("."));
    ASSERT_TRUE(vyr_dialogs_tools::HudScriptWriter::WriteTMQStatus("."));
    CSideDialogManager::CreateInstance();
    CTMQStatusGui::CreateInstance();
    ASSERT_NE(CTMQStatusGui::GetInstance(), nullptr);
    CTMQStatusGui& status = *CTMQStatusGui::GetInstance();
    status.GetRoot()->SetPosition(100, 100);
    status.Show(true);
    CQelSLEventGenerator::SLTMQNotify(4, 455);
    const std::array<int, 3> fill{90, 200, 250};
    // The gauge's middle row: 118 + 3 down the script, scaled from the window's corner.
    const int row = 100 + static_cast<int>(121 * CTMQStatusGui::kWindowScale);
    Frame({40, 40, 40, 255}, "dialogs_tmq_status.png");
    EXPECT_NEAR(RunOf(row, fill), 0.455 * 180 * CTMQStatusGui::kWindowScale, 3);
    EXPECT_TRUE(Near(Rgb(100 + static_cast<int>(12 * CTMQStatusGui::kWindowScale), row), fill)) << "from its left end";
    CQelSLEventGenerator::SLTMQNotify(4, 1000);
    Frame({40, 40, 40, 255}, "dialogs_tmq_status_empty.png");
    EXPECT_EQ(RunOf(row, fill), 0);
    CTMQStatusGui::DestroyInstance();
    CSideDialogManager::DestoryInstance();
}

// The time-machine quest's result screen over the whole window: the
// experience's four digits centred a full number width left of the middle,
// the label above the middle, and the confirm button at the foot.
TEST_F(DialogScreenTest, TheQuestResultShowsTheExperienceLeftOfTheMiddleAndTheConfirmAtTheFoot)
{
    ASSERT_TRUE(vyr_dialogs_tools::GameScriptWriter::WriteCommonPages("."));
    ASSERT_TRUE(vyr_dialogs_tools::HudScriptWriter::WriteTMQReward("."));
    // The game's dialog set loads the number pages for all of its dialogs.
    ASSERT_TRUE(CQelPLGuiManager::GetInstance()->GetSurfaceManager()->AddPage("gui\\CommonNumber.srf"));
    CQelTriggerSyncManager sync;
    ASSERT_TRUE(sync.Create());
    CTMQRewardGui::CreateInstance();
    ASSERT_NE(CTMQRewardGui::GetInstance(), nullptr);
    CTMQRewardGui& reward = *CTMQRewardGui::GetInstance();
    sTS_KEY key;
    key.byKind = 0;
    key.tID = 11001;
    key.tgID = 0;
    key.tcID = 5;
    key.taID = 0xFF;
    sREWARD_INFO none[CVyrTSContReward::REWARD_SLOTS];
    CQelSLEventGenerator::QuestRewardDialog_Req(key, static_cast<eREWARD_CONTAINER_TYPE>(1), 0, 1, 2, 3, 4,
                                                static_cast<eGRADE_TYPE>(0), 5, none, none, 1234, 0);
    ASSERT_TRUE(reward.IsShow());
    Frame({40, 40, 40, 255}, "dialogs_tmq_reward.png");
    const std::array<int, 3> green{120, 255, 120};
    const int width = reward.GetExpNumber().GetWidth();
    EXPECT_EQ(width, 4 * 24 + 3 * 5) << "four digits five apart";
    // The digits' middle row, 20 below the middle and 16 into the 32-high glyphs.
    const int digits = RunOf(384 + 20 + 16, green);
    EXPECT_GE(digits, 4 * 24 - 4);
    EXPECT_LE(digits, 4 * 24 + 4);
    // Centred on a full width left of the middle: from one and a half widths to half a width left of it.
    EXPECT_TRUE(Near(Rgb(512 - width - width / 2 + 3, 384 + 36), green)) << "the first digit";
    EXPECT_TRUE(Near(Rgb(512 - width / 2 - 3, 384 + 36), green)) << "the last digit";
    EXPECT_FALSE(Near(Rgb(512 - width / 2 + 4, 384 + 36), green)) << "nothing nearer the middle";
    EXPECT_EQ(RunOf(384 - 40 + 12, green), 48) << "the label, centred above the middle";
    const CRectangle confirm = reward.GetConfirm()->GetScreenRect();
    EXPECT_EQ(confirm.bottom, 768 - 40);
    CTMQRewardGui::DestroyInstance();
    sync.Destroy();
}

} // namespace
