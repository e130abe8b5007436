// The login stage's GUI group and its logo dialog: registration in creation
// order, the logo state ended at once by a declining movie player, the stage's
// link to the group.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include "VyrClient/Client/Main/VyrScreensLink.h"
#include "VyrClient/Client/Main/ui/login/CContractGui.h"
#include "VyrClient/Client/Main/ui/login/CLogInGuiGroup.h"
#include "gui/richtext/CHtmlBox.h"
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

class LogInGroupMessages : public RWS::CEventHandler
{
public:
    LogInGroupMessages() { LinkMsg(g_EventLoginMessage, nullptr, 0x8000); }
    ~LogInGroupMessages() override { UnLinkMsg(g_EventLoginMessage); }
    void HandleEvents(RWS::CMsg& msg) override
    {
        messages.push_back(static_cast<const SVyrEventLoginMessage*>(msg.pData)->byMessage);
    }
    std::vector<int> messages;
};

class LogInGuiGroupTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        CMoviePlayer::CreateInstance();
        ASSERT_TRUE(vyr_tests::WrittenOnce::CopyInto("login screens", &vyr_guiscript::WriteGuiLoginScreens, "."));
    }
    void TearDown() override
    {
        CMoviePlayer::DestoryInstance();
        dlgtest::GuiFixture::TearDown();
    }
    static void LogInGroupEnter(int state)
    {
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

    LogInGroupMessages seen;
    for (int state : {LOGIN_STATE_SERVER_CONNECT, LOGIN_STATE_IDLE, LOGIN_STATE_CONTRACT})
        LogInGroupEnter(state);
    EXPECT_TRUE(seen.messages.empty());
    LogInGroupEnter(LOGIN_STATE_LOGO);
    EXPECT_EQ(seen.messages, std::vector<int>{2});
    LogInGroupEnter(LOGIN_STATE_LOGO);
    EXPECT_EQ(seen.messages, (std::vector<int>{2, 2})) << "one end of the logo per entry";
    EXPECT_FALSE(CMoviePlayer::GetInstance()->HasCallBack());

    group.Destroy();
    EXPECT_EQ(group.GetLogo(), nullptr);
    EXPECT_EQ(CQelPLGuiManager::GetInstance()->FindPLGui("LogoGui"), nullptr);
    group.Destroy();
}

// A screen whose pages are missing fails the group; the dialogs before it stay until Destroy.
TEST_F(LogInGuiGroupTest, AFailedScreenLeavesTheEarlierDialogsForDestroy)
{
    std::filesystem::remove("gui/Login.frm");
    CLogInGuiGroup group;
    EXPECT_EQ(group.Create(), 0);
    EXPECT_NE(group.GetLogo(), nullptr);
    EXPECT_EQ(group.GetLogIn(), nullptr);
    EXPECT_NE(CQelPLGuiManager::GetInstance()->FindPLGui("LogoGui"), nullptr);
    EXPECT_EQ(CQelPLGuiManager::GetInstance()->FindPLGui("LogInGui"), nullptr);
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
    EXPECT_EQ(logo.CallBackMoviePlayStop(), 1);
    EXPECT_EQ(seen.messages, std::vector<int>{2});
    player->ClearCallBack();
    logo.Destroy();
}

TEST_F(LogInGuiGroupTest, TheLogInStageGetsItsGroupThroughTheLink)
{
    EXPECT_EQ(CStageGuiGroupLink::Make("LogIn"), nullptr);
    Vyr_LinkScreens();
    std::unique_ptr<IStageGuiGroup> group = CStageGuiGroupLink::Make("LogIn");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(CStageGuiGroupLink::Make("Lobby"), nullptr);
    ASSERT_EQ(group->Create(), 1);
    EXPECT_NE(CQelPLGuiManager::GetInstance()->FindPLGui("LogoGui"), nullptr);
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
