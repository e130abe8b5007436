// The tournament's side icon and view: the opening state and the match states
// become notices, every notice a five-second line of the view, and the icon
// pulses unless the tournament news is open.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/game/VyrGameDialogsLink.h"
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideIconGui.h"
#include "VyrClient/Client/Main/ui/hud/sideicon/CTolvarSideIconGui.h"
#include "VyrClient/Client/Main/ui/hud/sideicon/CTolvarSideViewGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "gui/widgets/CStaticBox.h"
#include "tools/dialogs/HudScriptWriter.h"
#include "tests/support/WrittenOnce.h"

namespace {

// Sends tournament events through the simulation's event generator and checks what the side column
// makes of them. The state event in SetUp creates the icon and the view, so every test begins with
// one notice already shown and the icon pulsing. A plain dialog registered as number 79 takes the
// place of the tournament news, because whether it is open decides if a new notice makes the icon
// pulse. The side icon makers are linked before that event and unlinked again in TearDown, since
// they are set on the class and not on the column.
class TolvarSideTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("hud set", &vyr_dialogs_tools::HudScriptWriter::WriteHudSet, "."));
        // Each %s is filled from the other texts, so a finished line shows which type, kind and
        // round were chosen.
        LoadTexts({{"DST_TOLVAR_TYPE_CHILD_TITLE", L"infantil"},
                   {"DST_TOLVAR_TYPE_ADULT_TITLE", L"adulto"},
                   {"DST_TOLVAR_NOTICE_OPEN_NOTICE", L"Abre el torneo %s"},
                   {"DST_TOLVAR_NOTICE_DOJO_RECOMMEND", L"Recomienda a tu dojo: %s"},
                   {"DST_TOLVAR_NOTICE_SOLO", L"individual"},
                   {"DST_TOLVAR_NOTICE_PARTY", L"por equipos"},
                   {"DST_TOLVAR_NOTICE_FINAL_MATCH", L"Final %s %s"},
                   {"DST_TOLVAR_NOTICE_MAJOR_MATCH", L"Ronda %s %s de %s"},
                   {"DST_TOLVAR_PROGRESS_MESSAGE_16", L"16"}});
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        world = std::make_unique<dlgtest::AvatarWorld>();
        CSideIconGui::LinkMakers(Vyr_GameSideIconMakers());
        ASSERT_EQ(column.Create(), 1);
        news = MakeDialog("TolvarNews");
        news->Show(false);
        CDialogManager::GetInstance()->RegistDialog(79, news, &dlgtest::PlainDialog::SwitchDialog);
        // Played before the opening event, so that a sound found afterwards belongs to the
        // opening.
        Logic_PlayGUISound("");
        CQelSLEventGenerator::TolvarUpdateStateNfy({.byState = 1});
        // Looked up only now, because the icon and the view do not exist before the state event.
        // The cast gives null for a missing or different object, which the assertion below
        // catches.
        icon = dynamic_cast<CTolvarSideIconGui*>(column.GetSideIcon(SIDEICON_TOLVAR));
        view = dynamic_cast<CTolvarSideViewGui*>(column.GetSideView(SIDEVIEW_TOLVAR));
        ASSERT_TRUE(icon && view);
    }
    void TearDown() override
    {
        CDialogManager::GetInstance()->UnRegistDialog(79);
        column.Destroy();
        // An empty set of makers, so that later tests do not inherit the game's.
        CSideIconGui::LinkMakers({});
        world.reset();
        CDialogManager::DestoryInstance();
        dlgtest::GuiFixture::TearDown();
    }
    // New lines go in at the front. The list must not be empty when this is called.
    std::wstring Newest() const { return view->GetLines().front()->GetBox()->GetText(); }

    std::unique_ptr<dlgtest::AvatarWorld> world;
    CSideIconGui column{"SideIconGui"};
    dlgtest::PlainDialog* news = nullptr;
    // Borrowed from the column, and valid only until the tournament ends or the column is
    // destroyed.
    CTolvarSideIconGui* icon = nullptr;
    CTolvarSideViewGui* view = nullptr;
};

TEST_F(TolvarSideTest, TheOpeningBecomesANoticeThatOpensTheViewAndMakesTheIconPulse)
{
    ASSERT_EQ(view->GetLines().size(), 1u);
    // The event sets nothing but the state; the tournament type left at its default reads as the
    // children's.
    EXPECT_EQ(Newest(), L"Abre el torneo infantil");
    EXPECT_TRUE(view->IsShow());
    EXPECT_GE(view->GetPosition().top, 0) << "in the side views' place, not above the screen";
    EXPECT_TRUE(icon->IsPulsing());
    EXPECT_EQ(Logic_GetLastGUISound(), "System\\SYSTEM_WINDOW_ALART.wav");
    // The click does two things: it ends the pulse and opens dialog 79, which the next notices
    // depend on.
    icon->OnIconButtonClicked(nullptr);
    EXPECT_FALSE(icon->IsPulsing());
    EXPECT_TRUE(CDialogManager::GetInstance()->IsOpenDialog(79)) << "the click opens the news";

    // A notice while the news is open adds its line without a pulse.
    CQelSLEventGenerator::TolvarUpdateMatchStateNfy(1, {.byMatchState = 12});
    // Match type 1 is the party's and state 12 the final.
    EXPECT_EQ(Newest(), L"Final infantil por equipos");
    EXPECT_FALSE(icon->IsPulsing());
    CQelSLEventGenerator::TolvarUpdateMatchStateNfy(0, {.byMatchState = 6});
    // Match type 0 is the solo one, and state 6 picks the text for the round of 16.
    EXPECT_EQ(Newest(), L"Ronda infantil individual de 16");

    // The dojo recommendation goes to guild masters only; an unknown match type says nothing.
    const size_t lines = view->GetLines().size();
    // State 2 is the recommendation; this avatar is no guild master, so no line is added.
    CQelSLEventGenerator::TolvarUpdateStateNfy({.byState = 2});
    CQelSLEventGenerator::TolvarUpdateMatchStateNfy(4, {.byMatchState = 1});
    EXPECT_EQ(view->GetLines().size(), lines);
}

TEST_F(TolvarSideTest, ANoticeOfAnotherKindOnlyPulsesAndTheLinesGoAfterFiveSeconds)
{
    // Ends the pulse left from SetUp. The news this opens is closed again, or the next notice
    // would not pulse.
    icon->OnIconButtonClicked(nullptr);
    CDialogManager::GetInstance()->CloseDialog(79, 0);
    // The first argument is the kind of notice: 1 adds no line, 2 below does.
    CQelSLEventGenerator::TolvarNoticeNfy(1, 0, L"nada");
    EXPECT_EQ(view->GetLines().size(), 1u);
    EXPECT_TRUE(icon->IsPulsing());
    for (int i = 0; i < 11; ++i)
        CQelSLEventGenerator::TolvarNoticeNfy(2, 0, std::to_wstring(i).c_str());
    // With the line from SetUp twelve were added: the tenth notice pushed out the opening's line
    // and the eleventh pushed out "0", leaving "1" to "10".
    EXPECT_EQ(view->GetLines().size(), 10u) << "the eleventh pushes out the oldest";
    EXPECT_EQ(Newest(), L"10");
    // No time passed while the lines were added, so one step beyond five seconds ends them all
    // together.
    view->Update(5.5f);
    EXPECT_TRUE(view->GetLines().empty());
    EXPECT_TRUE(view->IsShow()) << "it closes one frame after its last line";
    view->Update(0.1f);
    EXPECT_FALSE(view->IsShow());

    // The tournament's end takes both away.
    CQelSLEventGenerator::TolvarUpdateStateNfy({.byState = 5});
    EXPECT_EQ(column.GetSideIcon(SIDEICON_TOLVAR), nullptr);
    EXPECT_EQ(column.GetSideView(SIDEVIEW_TOLVAR), nullptr);
    // The column has given up both objects, so the fixture's pointers must not be used any more.
    view = nullptr;
    icon = nullptr;
}

} // namespace
