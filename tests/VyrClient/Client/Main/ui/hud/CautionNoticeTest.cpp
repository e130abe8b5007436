// Cautions: four seconds on screen and two fading, the ones pushed off
// carried on as timed lines of the caution side view with the icon's count,
// and the free-battle countdown.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/game/VyrGameDialogsLink.h"
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideIconGui.h"
#include "VyrClient/Client/Main/ui/hud/notify/CCautionNotifyGui.h"
#include "VyrClient/Client/Main/ui/hud/sideicon/CCautionSideIconGui.h"
#include "VyrClient/Client/Main/ui/hud/sideicon/CCautionSideViewGui.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEvent.h"
#include "tools/dialogs/HudScriptWriter.h"
#include "tests/support/WrittenOnce.h"

namespace {

// The notice shows one caution at a time and hands the replaced ones to the view. The icon and the
// view belong to the column, so both pointers are valid only between its Create and its Destroy.
class CautionNoticeTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("hud set", &vyr_dialogs_tools::HudScriptWriter::WriteHudSet, "."));
        CDisplayStringManager::GetInstance()->AddString(0, "DST_FREEPVP_OUTSIDE_STAGE", L"Vuelve en %d");
        // The makers have to be linked before the column is created, since they supply the game's
        // own icon and view classes. TearDown links an empty set again.
        CSideIconGui::LinkMakers(Vyr_GameSideIconMakers());
        ASSERT_EQ(column.Create(), 1);
        ASSERT_EQ(notice.Create(), 1);
        // A dynamic cast gives null for a missing or different class, which the ASSERT below turns
        // into a clear failure.
        icon = dynamic_cast<CCautionSideIconGui*>(column.GetSideIcon(SIDEICON_CAUTION));
        view = dynamic_cast<CCautionSideViewGui*>(column.GetSideView(SIDEVIEW_CAUTION));
        ASSERT_TRUE(icon && view);
    }
    void TearDown() override
    {
        notice.Destroy();
        column.Destroy();
        CSideIconGui::LinkMakers({});
        dlgtest::GuiFixture::TearDown();
    }
    std::wstring Shown() { return static_cast<gui::CStaticBox*>(notice.GetComponent("sttOut"))->GetText(); }
    unsigned char Alpha() { return notice.GetComponent("sttOut")->GetAlpha(); }
    // The texts in the view's own order, newest first.
    std::vector<std::wstring> Lines()
    {
        std::vector<std::wstring> texts;
        for (const auto& unit : view->GetLines())
            texts.push_back(unit->GetBox()->GetText());
        return texts;
    }

    CSideIconGui column{"SideIconGui"};
    CCautionNotifyGui notice{"CautionNotifyGui"};
    CCautionSideIconGui* icon = nullptr;
    CCautionSideViewGui* view = nullptr;
};

TEST_F(CautionNoticeTest, NewerCautionsPushTheShownOnesIntoTheViewWhereEachLivesOutItsTime)
{
    Logic_PlayGUISound("");
    CVyrEventGenerator::TimeFixedNotifyMessage(1, "A", L"uno");
    EXPECT_EQ(Shown(), L"uno");
    EXPECT_TRUE(notice.IsShow());
    EXPECT_EQ(Logic_GetLastGUISound(), "System\\SYSTEM_NOTICE_WARNING.wav");
    EXPECT_EQ(view->GetLineCount(), 0u) << "nothing was on display";
    EXPECT_FALSE(icon->IsShownFlag());
    notice.Update(1.0f);
    // "uno" has been shown for 1 of its 4 s and goes to the view with the other 3. "dos" is
    // replaced after 0.5 s and keeps 3.5. The fade is not counted.
    CVyrEventGenerator::TimeFixedNotifyMessage(1, "B", L"dos");
    notice.Update(0.5f);
    CVyrEventGenerator::TimeFixedNotifyMessage(1, "C", L"tres");
    EXPECT_EQ(Shown(), L"tres");
    EXPECT_EQ(Lines(), (std::vector<std::wstring>{L"dos", L"uno"})) << "newest first";
    EXPECT_EQ(icon->GetCount(), 2);
    EXPECT_TRUE(icon->IsShownFlag());
    // 15 for each line plus 70 makes 100 for two lines.
    EXPECT_EQ(view->GetHeight(), 2 * 15 + 70);

    icon->OnIconButtonClicked(nullptr);
    EXPECT_TRUE(view->IsShow());
    // Only the view's own updates use up its lines' time. After 3.05 s "uno" is over and "dos" has
    // 0.45 s left, which the next half second ends.
    view->Update(3.05f); // "uno" had 3 s left, "dos" 3.5
    EXPECT_EQ(Lines(), (std::vector<std::wstring>{L"dos"}));
    EXPECT_EQ(icon->GetCount(), 1);
    EXPECT_EQ(view->GetHeight(), 15 + 70);
    view->Update(0.5f);
    EXPECT_EQ(view->GetLineCount(), 0u);
    EXPECT_FALSE(icon->IsShownFlag()) << "the last line took the icon";
    EXPECT_FALSE(view->IsShow()) << "and its open view";

    // Twelve lines of 60 s, so none can end by time; 0 and 1 are pushed out by the limit of ten.
    for (int i = 0; i < 12; ++i)
        CVyrEventGenerator::CautionSideNotify(1, "K", std::to_wstring(i).c_str(), 60.0f);
    EXPECT_EQ(view->GetLineCount(), CCautionSideViewGui::kMaxLines);
    EXPECT_EQ(Lines().front(), L"11");
    EXPECT_EQ(Lines().back(), L"2") << "the oldest went";
}

TEST_F(CautionNoticeTest, ACautionShowsFourSecondsFadesTwoAndAClearForItsKeyEndsItAtOnce)
{
    CVyrEventGenerator::TimeFixedNotifyMessage(1, "A", L"uno");
    // 768 * 0.293 = 225.02, cut to 225.
    EXPECT_EQ(notice.GetPosition().top, static_cast<int>(768 * 0.293f));
    EXPECT_EQ(notice.GetPosition().left, (1024 - 600) / 2);
    notice.Update(4.0f);
    EXPECT_EQ(Alpha(), 255);
    // One of the two seconds of fading: 255 / 2, cut to 127.
    notice.Update(1.0f);
    EXPECT_EQ(Alpha(), 127) << "half way through the fade";
    notice.Update(1.0f);
    EXPECT_TRUE(notice.IsIdle());
    EXPECT_FALSE(notice.IsShow());

    CVyrEventGenerator::TimeFixedNotifyMessage(1, "A", L"uno");
    CVyrEventGenerator::TimeFixedNotifyMessage(0, "B", nullptr);
    EXPECT_TRUE(notice.IsShow()) << "another key's clear does nothing";
    // A first argument of 0 clears, and only for the key on display. The text goes at once and is
    // not handed to the view.
    CVyrEventGenerator::TimeFixedNotifyMessage(0, "A", nullptr);
    EXPECT_FALSE(notice.IsShow());
    EXPECT_EQ(Shown(), L"");
    EXPECT_EQ(view->GetLineCount(), 0u);

    CVyrEventGenerator::TimeFixedNotifyMessage(1, "A", L"uno");
    // The notice places itself again for the new size: left is (1280 - 600) / 2 = 340 and top is
    // 720 * 0.293 = 210.96, cut to 210.
    SQelPLEventResize resize{1280, 720, 0};
    RWS::CMsg msg(g_EventResize, &resize);
    RWS::_SendMsg(msg);
    EXPECT_EQ(notice.GetPosition().left, (1280 - 600) / 2);
    EXPECT_EQ(notice.GetPosition().top, static_cast<int>(720 * 0.293f));
}

TEST_F(CautionNoticeTest, LeavingTheFreeBattleAreaCountsTenToOneOnceAndComingBackStopsIt)
{
    Logic_PlayGUISound("");
    // No text is passed: this key starts a countdown that puts each number into the string added
    // in SetUp.
    CVyrEventGenerator::TimeFixedNotifyMessage(1, "DST_FREEPVP_OUTSIDE_STAGE", nullptr);
    notice.Update(1.05f);
    // Had the first countdown gone on, the number shown now would be 9; the expected list starts
    // at 10.
    CVyrEventGenerator::TimeFixedNotifyMessage(1, "DST_FREEPVP_OUTSIDE_STAGE", nullptr);
    EXPECT_EQ(notice.GetContinuanceCount(), 1u) << "leaving twice restarts the one countdown";
    EXPECT_EQ(Logic_GetLastGUISound(), "") << "no warning sound";
    std::vector<std::wstring> seen{Shown()};
    // 25 s of frames, more than the ten numbers and the last one's fade need. Only changes are
    // recorded, and the text of the last number stays in its box after the fade.
    for (int frame = 0; frame < 100; ++frame) {
        notice.Update(0.25f);
        if (Shown() != seen.back())
            seen.push_back(Shown());
    }
    std::vector<std::wstring> expected;
    for (int n = 10; n >= 1; --n)
        expected.push_back(L"Vuelve en " + std::to_wstring(n));
    EXPECT_EQ(seen, expected) << "each number once, the last fading out by itself";
    EXPECT_EQ(notice.GetContinuanceCount(), 0u);

    CVyrEventGenerator::TimeFixedNotifyMessage(1, "DST_FREEPVP_OUTSIDE_STAGE", nullptr);
    notice.Update(1.3f);
    EXPECT_EQ(Shown(), L"Vuelve en 9");
    // Unlike the clear of an ordinary caution, this one stops the counting but leaves the number
    // on display to run out.
    CVyrEventGenerator::TimeFixedNotifyMessage(0, "DST_FREEPVP_OUTSIDE_STAGE", nullptr);
    EXPECT_EQ(notice.GetContinuanceCount(), 0u) << "back inside: no more numbers";
    EXPECT_TRUE(notice.IsShow()) << "the number on display fades out by itself";
}

} // namespace
