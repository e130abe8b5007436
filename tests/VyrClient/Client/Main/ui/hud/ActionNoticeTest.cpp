// Action notices: three lines that fade in, show and fade out, slide up when
// a line above goes, and the top line coming back at the bottom when full.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include "VyrClient/Client/Main/ui/hud/notify/CActionNotifyGui.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "gui/widgets/CStaticBox.h"
#include "tools/dialogs/HudScriptWriter.h"

namespace {

class ActionNoticeTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        ASSERT_TRUE(vyr_dialogs_tools::HudScriptWriter::WriteActionNotify("."));
        ASSERT_EQ(notice.Create(), 1);
    }
    void TearDown() override
    {
        notice.Destroy();
        dlgtest::GuiFixture::TearDown();
    }
    gui::CStaticBox* Box(int i)
    {
        return static_cast<gui::CStaticBox*>(notice.GetComponent("stbText" + std::to_string(i + 1)));
    }
    // The item showing the text, or -1.
    int ItemOf(const std::wstring& text)
    {
        for (int i = 0; i < 3; ++i)
            if (notice.GetItem(i).GetState() != 0 && Box(i)->GetText() == text)
                return i;
        return -1;
    }
    // Quarter-second frames add up exactly.
    void Run(float seconds)
    {
        for (int frame = 0; frame < static_cast<int>(seconds * 4.0f); ++frame)
            notice.Update(0.25f);
    }
    CActionNotifyGui notice{"ActionNotifyGui"};
};

TEST_F(ActionNoticeTest, ALineFadesInShowsAndFadesOutAndTheToastsSeeWhereItEnds)
{
    EXPECT_EQ(notice.GetPosition().top, static_cast<int>(768 * 0.215f));
    EXPECT_EQ(CActionNotifyGui::MovilBordeInferior(), -1);
    Logic_PlayGUISound("");
    CVyrEventGenerator::NotifyMessage(1, L"otro tipo");
    EXPECT_EQ(ItemOf(L"otro tipo"), -1) << "only type 0 is an action notice";
    CVyrEventGenerator::NotifyMessage(0, L"uno");
    EXPECT_EQ(Logic_GetLastGUISound(), "System\\SYSTEM_NOTICE_ACTION.wav");
    const int item = ItemOf(L"uno");
    ASSERT_EQ(item, 2) << "the last free item first";
    EXPECT_EQ(notice.GetItem(item).GetLine(), 0);
    EXPECT_EQ(CActionNotifyGui::MovilBordeInferior(), notice.GetPosition().top + 34);
    notice.Update(0.5f);
    EXPECT_EQ(Box(item)->GetAlpha(), 127);
    notice.Update(0.5f);
    EXPECT_EQ(Box(item)->GetAlpha(), 255);
    notice.Update(4.0f);
    notice.Update(0.5f);
    EXPECT_EQ(Box(item)->GetAlpha(), 127) << "half way out";
    notice.Update(0.5f);
    EXPECT_FALSE(Box(item)->IsVisible());
    EXPECT_EQ(CActionNotifyGui::MovilBordeInferior(), -1);
}

TEST_F(ActionNoticeTest, TheLinesBelowAVanishedLineSlideUpAndAFullListReusesTheTopLine)
{
    CVyrEventGenerator::NotifyMessage(0, L"uno");
    Run(2.0f);
    CVyrEventGenerator::NotifyMessage(0, L"dos");
    const int second = ItemOf(L"dos");
    EXPECT_EQ(notice.GetItem(second).GetLine(), 1);
    EXPECT_EQ(Box(second)->GetPosition().top, 17);
    Run(4.0f); // the first line ends at 6 s
    EXPECT_EQ(ItemOf(L"uno"), -1);
    EXPECT_EQ(notice.GetItem(second).GetLine(), 0);
    EXPECT_EQ(CActionNotifyGui::MovilBordeInferior(), notice.GetPosition().top + 34);
    notice.Update(0.25f);
    EXPECT_NEAR(Box(second)->GetPosition().top, 8.5, 1.0) << "half way up";
    notice.Update(0.25f);
    EXPECT_EQ(Box(second)->GetPosition().top, 0);

    CVyrEventGenerator::NotifyMessage(0, L"tres");
    CVyrEventGenerator::NotifyMessage(0, L"cuatro");
    EXPECT_EQ(notice.GetItem(ItemOf(L"cuatro")).GetLine(), 2);
    CVyrEventGenerator::NotifyMessage(0, L"cinco");
    EXPECT_EQ(ItemOf(L"dos"), -1) << "the top line's item took the new text";
    EXPECT_EQ(notice.GetItem(ItemOf(L"cinco")).GetLine(), 2);
    EXPECT_EQ(Box(ItemOf(L"cinco"))->GetPosition().top, 34);
    EXPECT_EQ(notice.GetItem(ItemOf(L"tres")).GetLine(), 0);
    EXPECT_EQ(notice.GetItem(ItemOf(L"cuatro")).GetLine(), 1);
    EXPECT_TRUE(notice.GetItem(ItemOf(L"tres")).IsMoving());
    Run(0.5f);
    EXPECT_EQ(Box(ItemOf(L"tres"))->GetPosition().top, 0);
    EXPECT_EQ(Box(ItemOf(L"cuatro"))->GetPosition().top, 17);
}

} // namespace
