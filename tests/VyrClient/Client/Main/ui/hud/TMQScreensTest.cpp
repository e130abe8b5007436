// The time-machine quest's status and result windows on screen, checked by pixels.
#include "tests/VyrClient/Client/Main/ui/framework/DialogScreenFixture.h"
#include "tests/VyrClient/Client/Main/shell/DigitReading.h"

#include "VyrClient/Client/Main/ui/hud/quest/CTMQRewardGui.h"
#include "VyrClient/Client/Main/ui/hud/quest/CTMQStatusGui.h"
#include "gui/core/CResourceManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Quest.h"

namespace {

using dlgtest::DialogScreenTest;
using dlgtest::kScreenH;
using dlgtest::kScreenW;
using vyr_tests::ReadPixel;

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
// the "EXP" label above the middle, and the confirm button at the foot.
TEST_F(DialogScreenTest, TheQuestResultShowsTheExperienceLeftOfTheMiddleAndTheConfirmAtTheFoot)
{
    ASSERT_TRUE(vyr_dialogs_tools::GameScriptWriter::WriteCommonPages("."));
    ASSERT_TRUE(vyr_dialogs_tools::HudScriptWriter::WriteTMQReward("."));
    // The game's dialog set loads the number pages, and the pictures they cut from, for all of its dialogs.
    ASSERT_TRUE(RwImageRegisterImageFormat("png", RtPNGImageRead, RtPNGImageWrite));
    ASSERT_TRUE(CQelPLGuiManager::GetInstance()->GetResourceManager()->AddPage("gui\\Game.rsr"));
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
    const ReadPixel pixel = [this](int x, int y) { return Rgb(x, y); };
    // The columns of a band that hold the green ink, from the first to the last.
    const auto inked = [&pixel, &green](int y0, int y1) {
        std::pair<int, int> span{kScreenW, -1};
        for (int x = 0; x < kScreenW; ++x)
            for (int y = y0; y < y1; ++y)
                if (vyr_tests::reading_digits::IsInk(pixel(x, y), green)) {
                    span = {std::min(span.first, x), std::max(span.second, x)};
                    break;
                }
        return span;
    };
    // The digits, 20 below the middle and 32 high, read as the writer's glyphs: all of them left of the
    // middle, centred on a full width left of it (from one and a half widths to half a width left of it).
    const int digitsTop = 384 + 20, digitsBottom = 384 + 52;
    EXPECT_EQ(ReadDigits(pixel, 0, digitsTop, 512 - width / 2 + 4, digitsBottom, green, 20, 32), "1234");
    EXPECT_EQ(ReadDigits(pixel, 512 - width / 2 + 4, digitsTop, kScreenW, digitsBottom, green, 20, 32), "")
        << "nothing nearer the middle";
    const auto [first, last] = inked(digitsTop, digitsBottom);
    EXPECT_GE(first, 512 - width - width / 2) << "the first digit";
    EXPECT_LE(first, 512 - width - width / 2 + 10) << "the first digit";
    EXPECT_LE(last, 512 - width / 2) << "the last digit";
    EXPECT_GE(last, 512 - width / 2 - 8) << "the last digit";
    // The label above the middle (24 high, from 40 above it): the writer's "EXP", centred on the middle.
    const vyr_guiscript::GuiPictureWriter label =
        vyr_dialogs_tools::GamePictureNamed(vyr_dialogs_tools::GamePictures(), "PicExpLabel").draw();
    EXPECT_GE(LikeTheDrawing(pixel, 512 - 40, 384 - 44, 512 + 40, 384 - 12, green, label), 0.8) << "the label";
    const auto [labelLeft, labelRight] = inked(384 - 44, 384 - 12);
    EXPECT_NEAR(labelLeft + labelRight, 2 * 512, 3) << "the label, centred above the middle";
    EXPECT_LE(labelRight - labelLeft, 48) << "the label";
    const CRectangle confirm = reward.GetConfirm()->GetScreenRect();
    EXPECT_EQ(confirm.bottom, 768 - 40);
    CTMQRewardGui::DestroyInstance();
    sync.Destroy();
}

} // namespace
