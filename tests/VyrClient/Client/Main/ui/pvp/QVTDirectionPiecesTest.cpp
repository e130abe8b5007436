// The direction pieces: the movie names of a match's depth and round, the
// layout of a 1024 x 768 form on another screen, the score movie's argument
// order, the two-line overlay's chain, and the team movie's text commands.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/pvp/direction/QVTDirectionPieces.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CFlash.h"
#include "tools/guiscript/FlashMovieWriter.h"

#include <string>

namespace qvtpiecestest {

// Tests the building blocks of the tournament's directions one at a time, on movies generated into
// the working directory. The fixture writes a two-frame movie that reports its end and a score
// movie with labelled frames, and Movie makes the players that the pieces take in Create. From
// there a piece is loaded, started and hidden through its own calls, and time passes only when a
// test updates a movie. The last test sends a resize through a whole dialog to reach two pieces at
// once.
class QVTDirectionPiecesTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        // Two frames; the second ends the movie. The score movie jumps to a label per first argument.
        vyr_guiscript::FlashMovieWriter movie(200, 100, 10.0f);
        movie.AddImage(200, 100, 50);
        // Frames count from 0, so the action on frame 1 sits on the second. The names are written
        // with their folder here but loaded as a bare file name, so the folder is added on the
        // loading side.
        ASSERT_TRUE(movie.Map({0, 0}).Action(1, "fscommand MovieEnd").Write("flash_cuadros/qvt_piece"));
        vyr_guiscript::FlashMovieWriter score(120, 60, 10.0f);
        score.AddImage(10, 10, 10);
        // The first frame stops the movie, so it moves only by a jump. The two labels lie on
        // different frames, 2 and 3, so the frame reached tells which score arrived as the first
        // argument.
        score.Map({0, 0, 0, 0}).Label(2, "Set_Score_0").Label(3, "Set_Score_3").Action(0, "stop");
        ASSERT_TRUE(score.Write("flash_cuadros/qvt_score"));
        root = CQelPLGuiManager::GetInstance()->GetGuiManager();
    }
    // The player gets a rectangle but no file yet. Its size is deliberately independent of the
    // written movies' 200 x 100 and 120 x 60, so a test can tell which of the two a position was
    // computed from.
    gui::CFlash* Movie(const CRectangle& at)
    {
        auto* flash = new gui::CFlash(root, CQelPLGuiManager::GetInstance()->GetSurfaceManager());
        flash->SetPosition(at);
        return flash;
    }
    gui::CComponent* root = nullptr;
};

TEST_F(QVTDirectionPiecesTest, MovieNamesFollowDepthAndRound)
{
    CQVTFlashName* names = GetQVTFlashName();
    // Depths 1 to 4 have names of their own; 0 is the final, and values past 4, up to 255, fall
    // back to it.
    const std::pair<unsigned char, std::string> depths[] = {
        {0, "QVT_Final.swf"}, {1, "QVT_SemiFinal.swf"}, {2, "QVT_8.swf"},      {3, "QVT_16.swf"},
        {4, "QVT_32.swf"},    {5, "QVT_Final.swf"},     {255, "QVT_Final.swf"}};
    for (const auto& [depth, name] : depths)
        EXPECT_EQ(names->GetDepth(depth), name) << int(depth);
    const char* normal = names->GetNormalRound(3);
    EXPECT_STREQ(normal, "QVT_Normal_Round3.swf");
    const char* special = names->GetSpecialRound(7);
    // The result is ignored on purpose: the call is made for its effect on the pointer already
    // held in normal. A caller that needs a name for longer has to copy it.
    names->GetNormalRound(4);
    // One buffer per operation: the later normal round rewrites the first name only.
    EXPECT_STREQ(normal, "QVT_Normal_Round4.swf");
    EXPECT_STREQ(special, "QVT_Special_Round7.swf");
}

TEST_F(QVTDirectionPiecesTest, SizePosCalculationScalesOrCentres)
{
    gui::CFlash* flash = Movie(CRectangle(0, 0, 10, 10));
    struct Case {
        // With scale 1 each edge is multiplied by width / 1024 or height / 768: at 2048 x 1536 all
        // are doubled. With scale 0 the size is kept and only centred, ignoring the layout's own
        // place: (1280 - 200) / 2 = 540 and (720 - 100) / 2 = 310.
        CRectangle layout;
        int width, height, scale;
        CRectangle expected;
    } cases[] = {
        {CRectangle(100, 50, 300, 150), 2048, 1536, 1, CRectangle(200, 100, 600, 300)},
        {CRectangle(100, 50, 300, 150), 1024, 768, 1, CRectangle(100, 50, 300, 150)},
        {CRectangle(100, 50, 300, 150), 512, 384, 1, CRectangle(50, 25, 150, 75)},
        {CRectangle(100, 50, 300, 150), 1280, 720, 0, CRectangle(540, 310, 740, 410)},
        {CRectangle(0, 0, 2000, 1000), 1024, 768, 0, CRectangle(-488, -116, 1512, 884)},
    };
    for (const Case& c : cases) {
        // One player goes through all the cases, so the result must come from the layout and not
        // from the rectangle the previous case left. An oversized layout gets negative corners,
        // (1024 - 2000) / 2 = -488, and is not shrunk.
        stCOMMONINFO::SizePosCalculation(flash, c.layout, c.width, c.height, c.scale);
        const CRectangle got = flash->GetPosition();
        EXPECT_EQ(got.left, c.expected.left);
        EXPECT_EQ(got.top, c.expected.top);
        EXPECT_EQ(got.right, c.expected.right);
        EXPECT_EQ(got.bottom, c.expected.bottom);
    }
}

TEST_F(QVTDirectionPiecesTest, ScoreSendsTheSecondScoreFirst)
{
    stSCOREINFO score;
    score.SetScore(3, 0); // disabled: nothing to tell
    score.Create(Movie(CRectangle(0, 0, 300, 80)));
    ASSERT_EQ(score.enabled, 1);
    EXPECT_FALSE(score.pFlash->IsVisible());
    score.LoadFlash("qvt_score.swf");
    // Centred with its layout's size, stopped and hidden.
    EXPECT_EQ(score.pFlash->GetPosition().left, (1024 - 300) / 2);
    EXPECT_EQ(score.pFlash->GetPosition().top, (768 - 80) / 2);
    EXPECT_FALSE(score.pFlash->IsVisible());
    score.StartMovie();
    EXPECT_TRUE(score.pFlash->IsVisible());
    // The second score, 0, is passed as the movie's first argument and picks Set_Score_0 on frame
    // 2. Swapped below, 3 comes first and picks frame 3.
    score.SetScore(3, 0);
    EXPECT_EQ(score.pFlash->GetCurrentFrame(), 2);
    score.SetScore(0, 3);
    EXPECT_EQ(score.pFlash->GetCurrentFrame(), 3);
    score.EndMovie();
    EXPECT_FALSE(score.pFlash->IsVisible());
    score.Destroy();
    EXPECT_EQ(score.enabled, 0);
}

TEST_F(QVTDirectionPiecesTest, TwoLineChainsOnlyWhenAsked)
{
    // Both settings run through the same steps, so the difference lies only in who starts the
    // second movie.
    for (int chain : {0, 1}) {
        stTWOLINE two;
        two.Create(Movie(CRectangle(0, 0, 200, 100)), nullptr);
        EXPECT_EQ(two.enabled, 0) << "both movies are needed";
        two.Create(Movie(CRectangle(0, 0, 200, 100)), Movie(CRectangle(0, 0, 400, 100)));
        two.LoadFlash("qvt_piece.swf", "qvt_piece.swf", 7, chain);
        EXPECT_EQ(two.byKind, 7);
        EXPECT_FALSE(two.pFirst->IsVisible());
        EXPECT_FALSE(two.pSecond->IsVisible());
        two.StartFirstMovie();
        EXPECT_TRUE(two.pFirst->IsVisible());
        // Each update is one frame at 10 frames a second, so four are enough to pass the second
        // frame and its end command.
        for (int i = 0; i < 4; ++i)
            two.pFirst->Update(0.1f);
        EXPECT_EQ(two.pSecond->IsVisible(), chain == 1) << chain;
        // Without the chain the second movie waits for this call; with it, the first one's end has
        // already started it.
        if (!chain)
            two.StartSecondMovie();
        for (int i = 0; i < 4; ++i)
            two.pSecond->Update(0.1f);
        // The second's end stops and hides both.
        EXPECT_FALSE(two.pFirst->IsVisible());
        EXPECT_FALSE(two.pSecond->IsVisible());
        // Placing works on hidden movies too, and again uses the player's 400 pixels: 880 / 2 =
        // 440.
        two.ReCalcPosition(1280, 720);
        EXPECT_EQ(two.pSecond->GetPosition().left, (1280 - 400) / 2);
        two.Destroy();
        // After Destroy the kind returns to 255 and the chain to 0, so neither setting carries
        // over to the next use.
        EXPECT_EQ(two.byKind, 255);
        EXPECT_EQ(two.chain, 0);
    }
}

TEST_F(QVTDirectionPiecesTest, TeamMovieCommandsShowItsPanel)
{
    stMEMBERINFO team;
    team.Create(Movie(CRectangle(0, 0, 200, 100)));
    // The movie may send its commands before a panel is set; such a command has to be ignored.
    team.OnFSCallBack("TextStart", ""); // no panel yet: nothing
    auto* panel = new stPARTYINFO;
    panel->Create(team.pFlash);
    team.SetMemberInfo(panel);
    EXPECT_FALSE(panel->pContainer->IsVisible());
    team.OnFSCallBack("TextStart", "");
    EXPECT_TRUE(panel->pContainer->IsVisible());
    // An unknown command must leave the panel as it was. It is sent while the panel is visible, so
    // a wrong hide would show.
    team.OnFSCallBack("Other", "");
    EXPECT_TRUE(panel->pContainer->IsVisible());
    team.OnFSCallBack("TextEnd", "");
    EXPECT_FALSE(panel->pContainer->IsVisible());
    // Without a tournament the panel is placed but lists nobody.
    panel->SetBluePos();
    EXPECT_EQ(panel->pContainer->GetPosition().left, 625);
    EXPECT_EQ(panel->pContainer->GetPosition().top, 340);
    for (const stPARTYMEMBERITEM& item : panel->aItems)
        EXPECT_FALSE(item.pContainer->IsVisible());
    team.Destroy();
    team.SetMemberInfo(nullptr);
}

TEST_F(QVTDirectionPiecesTest, ResizeCentresEveryEnabledMovie)
{
    // The subclass reaches the protected root and pieces, so the dialog can be assembled here
    // without its own page.
    struct Dialog : CQVTMainCommonDirectionGui {
        Dialog() : CQVTMainCommonDirectionGui("QVTDirectionTest") {}
        void Build(gui::CComponent* rootComponent, gui::CFlash* one, gui::CFlash* score)
        {
            m_pRoot = rootComponent;
            m_stOneLine.Create(one);
            m_stScore.Create(score);
        }
    } dialog;
    auto* main = new gui::CDialog(CRectangle(0, 0, 1024, 768), root,
                                  CQelPLGuiManager::GetInstance()->GetSurfaceManager(), false);
    dialog.Build(main, Movie(CRectangle(0, 0, 200, 100)), Movie(CRectangle(0, 0, 300, 60)));
    SQelPLEventResize size{1280, 720, 0};
    RWS::CMsg msg(g_EventResize, &size);
    // The handler is called directly, so no event registration takes part in the check.
    dialog.HandleEvents(msg);
    // Each piece is centred with its own size: (1280 - 200) / 2 = 540, (720 - 100) / 2 = 310 and
    // (1280 - 300) / 2 = 490. The root panel is stretched to the full screen instead.
    EXPECT_EQ(dialog.GetOneLine().pFlash->GetPosition().left, 540);
    EXPECT_EQ(dialog.GetOneLine().pFlash->GetPosition().top, 310);
    EXPECT_EQ(dialog.GetScore().pFlash->GetPosition().left, 490);
    EXPECT_EQ(main->GetWidth(), 1280);
    EXPECT_EQ(main->GetHeight(), 720);
    dialog.GetScore().Destroy();
    dialog.GetOneLine().Destroy();
}

} // namespace qvtpiecestest
