// The login stage's GUI group and its logo dialog: registration in creation
// order, the logo state ended at once by a declining movie player, the stage's
// link to the group.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include "VyrClient/Client/Main/VyrScreensLink.h"
#include "VyrClient/Client/Main/ui/login/CContractGui.h"
#include "VyrClient/Client/Main/ui/login/CLogInGuiGroup.h"
#include "gui/richtext/CHtmlBox.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/core/CKey.h"
#include "gui/core/CPos.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include <fstream>
#include "VyrClient/Client/Main/ui/login/CLogoGui.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventId.h"
#include "VyrClient/Client/Main/shell/CMoviePlayer.h"
#include "VyrClient/Client/Main/base/global/VyrStageLink.h"
#include "VyrClient/Client/Main/shell/stage/CStageGuiGroupLink.h"
#include "tools/guiscript/GuiLoginScreens.h"
#include "tests/support/WrittenOnce.h"

#include <filesystem>
#include <vector>

namespace {

// The tests build the login group on a GUI fixture and drive it as the stage would, by sending
// state-enter messages. They then read the outcome from the login messages a recording handler
// collected and from the dialogs' own accessors. Sending is synchronous, so a check can follow a
// state change directly. Group, dialogs and movie player meet in singletons that outlast a test's
// local objects, so each test body ends with its group or dialog destroyed before the fixture
// removes the player and the GUI.
class LogInGroupMessages : public RWS::CEventHandler
{
public:
    LogInGroupMessages() { LinkMsg(g_EventLoginMessage, nullptr, 0x8000); }
    // The handler is a local object in the tests; without this unlink the message would keep a
    // pointer to it after the test returns.
    ~LogInGroupMessages() override { UnLinkMsg(g_EventLoginMessage); }
    void HandleEvents(RWS::CMsg& msg) override
    {
        // The byte is copied out, so nothing recorded depends on the sender's data outliving the
        // dispatch.
        messages.push_back(static_cast<const SVyrEventLoginMessage*>(msg.pData)->byMessage);
    }
    std::vector<int> messages;
};

class LogInGuiGroupTest : public dlgtest::GuiFixture
{
protected:
    // A fatal failure here skips the test body but still runs TearDown. The screens are copied
    // into the working directory, where the dialogs find their pages when a test calls Create.
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        CMoviePlayer::CreateInstance();
        ASSERT_TRUE(vyr_tests::WrittenOnce::CopyInto("login screens", &vyr_guiscript::WriteGuiLoginScreens, "."));
    }
    // Undoes SetUp backwards: the player goes while the GUI of the base fixture still stands.
    void TearDown() override
    {
        CMoviePlayer::DestoryInstance();
        dlgtest::GuiFixture::TearDown();
    }
    static void LogInGroupEnter(int state)
    {
        // The message carries the address of this local struct, so it is valid only until _SendMsg
        // returns; a handler that needs the state later must copy it.
        SVyrLogInStageStateEnter enter{static_cast<std::uint8_t>(state)};
        RWS::CMsg msg(g_EventLogInStageStateEnter, &enter);
        RWS::_SendMsg(msg);
    }
};

TEST_F(LogInGuiGroupTest, TheLogoStateEndsAtOnceWhenTheMovieIsDeclined)
{
    CLogInGuiGroup group;
    ASSERT_EQ(group.Create(), 1);
    ASSERT_NE(group.GetLogo(), nullptr);
    EXPECT_EQ(CQelPLGuiManager::GetInstance()->FindPLGui("LogoGui"), group.GetLogo());
    const CRectangle root = group.GetLogo()->GetRoot()->GetScreenRect();
    EXPECT_EQ(root.GetWidth(), 0);
    EXPECT_EQ(root.GetHeight(), 0);

    // Linked after Create, so the list holds only what the state changes below cause.
    LogInGroupMessages seen;
    for (int state : {LOGIN_STATE_SERVER_CONNECT, LOGIN_STATE_IDLE, LOGIN_STATE_CONTRACT})
        LogInGroupEnter(state);
    EXPECT_TRUE(seen.messages.empty());
    // Entering the logo state gives login message 2 within the same call, because the player
    // declines the movie and there is no end to wait for.
    LogInGroupEnter(LOGIN_STATE_LOGO);
    EXPECT_EQ(seen.messages, std::vector<int>{2});
    LogInGroupEnter(LOGIN_STATE_LOGO);
    EXPECT_EQ(seen.messages, (std::vector<int>{2, 2})) << "one end of the logo per entry";
    // A declined movie must leave no callback behind in the player, which outlives this group.
    EXPECT_FALSE(CMoviePlayer::GetInstance()->HasCallBack());

    group.Destroy();
    EXPECT_EQ(group.GetLogo(), nullptr);
    EXPECT_EQ(CQelPLGuiManager::GetInstance()->FindPLGui("LogoGui"), nullptr);
    // Destroy has to tolerate a group that is already empty.
    group.Destroy();
}

// A screen whose pages are missing fails the group; the dialogs before it stay until Destroy.
TEST_F(LogInGuiGroupTest, AFailedScreenLeavesTheEarlierDialogsForDestroy)
{
    // Removed after SetUp has copied it and before Create reads it, so the login screen fails
    // while the logo, created earlier, succeeds.
    std::filesystem::remove("gui/Login.frm");
    CLogInGuiGroup group;
    EXPECT_EQ(group.Create(), 0);
    EXPECT_NE(group.GetLogo(), nullptr);
    EXPECT_EQ(group.GetLogIn(), nullptr);
    EXPECT_NE(CQelPLGuiManager::GetInstance()->FindPLGui("LogoGui"), nullptr);
    EXPECT_EQ(CQelPLGuiManager::GetInstance()->FindPLGui("LogInGui"), nullptr);
    // A failed Create does not clean up after itself: the caller still owes a Destroy, which takes
    // the logo out of the manager.
    group.Destroy();
    EXPECT_EQ(CQelPLGuiManager::GetInstance()->FindPLGui("LogoGui"), nullptr);
}

TEST_F(LogInGuiGroupTest, TheMovieEndCallbackEndsTheLogoAndASecondIsRefused)
{
    CLogoGui logo("LogoGui");
    ASSERT_EQ(logo.Create(), 1);
    LogInGroupMessages seen;
    CMoviePlayer* player = CMoviePlayer::GetInstance();
    player->SetCallBack(&logo, &CLogoGui::CallBackMoviePlayStop);
    CLogoGui other("Other");
    player->SetCallBack(&other, &CLogoGui::CallBackMoviePlayStop);
    EXPECT_TRUE(player->HasCallBack());
    // Called directly instead of through the player: the end of a movie sends the same message 2
    // as a declined one, and the method returns 1.
    EXPECT_EQ(logo.CallBackMoviePlayStop(), 1);
    EXPECT_EQ(seen.messages, std::vector<int>{2});
    // The player must drop its pointer to the dialog first, since the dialog is a local that dies
    // with this test.
    player->ClearCallBack();
    logo.Destroy();
}

TEST_F(LogInGuiGroupTest, TheLogInStageGetsItsGroupThroughTheLink)
{
    // Holds only if no earlier test in the process left the screens linked, which is why the test
    // unlinks them again at its end.
    EXPECT_EQ(CStageGuiGroupLink::Make("LogIn"), nullptr);
    Vyr_LinkScreens();
    std::unique_ptr<IStageGuiGroup> group = CStageGuiGroupLink::Make("LogIn");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(CStageGuiGroupLink::Make("Lobby"), nullptr);
    ASSERT_EQ(group->Create(), 1);
    EXPECT_NE(CQelPLGuiManager::GetInstance()->FindPLGui("LogoGui"), nullptr);
    // The caller owns the group that Make returned; it is destroyed before the link is taken away.
    group->Destroy();
    EXPECT_EQ(CQelPLGuiManager::GetInstance()->FindPLGui("LogoGui"), nullptr);
    Vyr_UnLinkScreens();
    EXPECT_EQ(CStageGuiGroupLink::Make("LogIn"), nullptr);
}

} // namespace

namespace {

// The terms column: 1024 wide from 104 in the dialog on a 1280-wide screen, 904 from 24 on 1000.
TEST_F(LogInGuiGroupTest, TheContractColumnFollowsTheScreenWidth)
{
    CLogInGuiGroup group;
    ASSERT_EQ(group.Create(), 1);
    CContractGui* terms = group.GetContract();
    ASSERT_NE(terms, nullptr);
    EXPECT_EQ(CQelPLGuiManager::GetInstance()->FindPLGui("ContractGui"), terms);
    EXPECT_FALSE(terms->IsShow());
    // Both rows fit a centred column: 280 pixels less of screen take 120 from the column (1024 to
    // 904) and 80 from each side (104 to 24), 120 + 2 x 80 = 280.
    struct {
        int width, left, column;
    } cases[] = {{1280, 104, 1024}, {1000, 24, 904}};
    for (const auto& c : cases) {
        terms->LocateMovil(c.width, 720);
        const CRectangle box = terms->GetTermsBox()->GetPosition();
        EXPECT_EQ(box.left, c.left) << c.width;
        EXPECT_EQ(box.GetWidth(), c.column) << c.width;
    }
    group.Destroy();
}

} // namespace

namespace {

// Dragging the terms text scrolls by the pixels moved and the wheel by 18 units
// a step, both clamped to the bar's range; reaching the end enables the accept.
TEST_F(LogInGuiGroupTest, DraggingAndTheWheelScrollTheTermsWithinTheirRange)
{
    CLogInGuiGroup group;
    ASSERT_EQ(group.Create(), 1);
    CContractGui* terms = group.GetContract();
    ASSERT_NE(terms, nullptr);
    LogInGroupEnter(LOGIN_STATE_CONTRACT);
    ASSERT_TRUE(terms->IsShow());
    gui::CScrollBar* bar = terms->GetTermsBox()->GetScrollBar();
    ASSERT_NE(bar, nullptr);
    // Disabled first, so that finding it enabled after the drags proves that scrolling did it.
    terms->GetAgreementButton()->ClickEnable(0);
    struct {
        int max, startValue, downY, moveY, expected;
    } drags[] = {{200, 40, 300, 250, 90}, {60, 40, 300, 250, 60}, {200, 40, 250, 300, 0}};
    for (const auto& d : drags) {
        bar->SetRange(0, d.max);
        bar->SetValue(d.startValue, 0);
        CKey key;
        // The fraction must be dropped, not rounded: taking 300.7 as 301 would end the first row
        // at 91 instead of 90.
        key.m_fY = static_cast<float>(d.downY) + 0.7f;
        terms->OnHtmlDown(key);
        terms->OnHtmlMove(0, 10, d.moveY);
        EXPECT_EQ(bar->GetValue(), d.expected) << d.max << " " << d.moveY;
        terms->OnHtmlUp(key);
        // With the drag still active, the first row's move to 220 would take the bar to 120.
        terms->OnHtmlMove(0, 10, d.moveY - 30);
        EXPECT_EQ(bar->GetValue(), d.expected) << "no drag once released";
    }
    // The second drag is the one that ends at its maximum; the third, back to 0, must not disable
    // the button again.
    EXPECT_TRUE(terms->GetAgreementButton()->IsClickEnable()) << "the end of the text was reached";

    const CRectangle rect = terms->GetTermsBox()->GetScreenRect();
    CPos over{rect.left + 10, rect.top + 10};
    struct {
        int start;
        short delta;
        int expected;
    } wheels[] = {{40, -120, 58}, {40, 120, 22}, {190, -120, 200}, {10, 120, 0}, {40, -60, 49}};
    for (const auto& w : wheels) {
        bar->SetRange(0, 200);
        bar->SetValue(w.start, 0);
        terms->OnCaptureWheelMove(0, w.delta, over);
        EXPECT_EQ(bar->GetValue(), w.expected) << w.start << " " << w.delta;
    }
    group.Destroy();
}

} // namespace

namespace {

// Reading mode: the accepted terms show only the OK button; terms not yet
// accepted show the accept and refuse buttons and the hint, the OK button hidden.
TEST_F(LogInGuiGroupTest, ReadingTheTermsShowsTheButtonsTheirAcceptanceCalls)
{
    std::filesystem::create_directories("script");
    // The leading four digits are the version of the terms. The file has to exist before
    // LoadingContractInfo reads it.
    std::ofstream("script/Contract.htm", std::ios::binary) << "0002Condiciones de uso";
    global->LoadingContractInfo();
    CLogInGuiGroup group;
    ASSERT_EQ(group.Create(), 1);
    CContractGui* terms = group.GetContract();
    ASSERT_NE(terms, nullptr);
    gui::CComponent* hint = terms->GetComponent("stbPleaseRead");
    ASSERT_NE(hint, nullptr);
    struct {
        int accepted;
        bool ok, answer;
    } cases[] = {{1, true, false}, {0, false, true}};
    for (const auto& c : cases) {
        global->SetGameContract(c.accepted);
        // Disabled before each round: terms not yet accepted must enable it again, accepted ones
        // leave it as it is.
        terms->GetAgreementButton()->ClickEnable(0);
        CVyrEventGenerator::LoginEvent(4);
        EXPECT_TRUE(terms->IsShow()) << c.accepted;
        EXPECT_FALSE(terms->IsFromLogin()) << c.accepted;
        EXPECT_EQ(terms->GetOKButton()->IsVisible(), c.ok) << c.accepted;
        EXPECT_EQ(terms->GetAgreementButton()->IsVisible(), c.answer) << c.accepted;
        EXPECT_EQ(terms->GetCancelButton()->IsVisible(), c.answer) << c.accepted;
        EXPECT_EQ(hint->IsVisible(), c.answer) << c.accepted;
        EXPECT_EQ(terms->GetAgreementButton()->IsClickEnable() != 0, c.answer) << c.accepted;
        // Called directly, so it also closes the dialog in the round where the button is hidden,
        // and the next round starts from a closed one.
        terms->OnClicked_CancelButton(nullptr);
        EXPECT_FALSE(terms->IsShow()) << c.accepted;
    }
    group.Destroy();
}

} // namespace
