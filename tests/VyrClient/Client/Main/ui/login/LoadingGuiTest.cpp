// The loading screen at 1280 x 720: the bar at (672, 680), 560 wide, its fill
// by time on the clock the test hands it (337 pixels after 6 seconds), a resize.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include "VyrClient/Client/Main/VyrScreensLink.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Client/Main/ui/login/CLoadingGui.h"
#include "VyrClient/Client/Main/base/global/CLobby.h"
#include "VyrClient/Client/Main/base/global/CLobbyManager.h"
#include "core/QelTimer.h"
#include "VyrClient/Client/Main/shell/stage/CGameLoadingScene.h"
#include "VyrClient/Client/Main/shell/stage/ILoadingDialog.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEvent.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include "tools/guiscript/FlashMovieWriter.h"
#include "tools/guiscript/GuiLoginScreens.h"
#include "tests/support/WrittenOnce.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelWorldConceptTutorial.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventId.h"

#include <utility>
#include <vector>

namespace {

class LoadingGuiTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        ASSERT_TRUE(vyr_tests::WrittenOnce::CopyInto("login screens", &vyr_guiscript::WriteGuiLoginScreens, "."));
        global->m_iClientWidth = 1280;
        global->m_iClientHeight = 720;
    }
};

TEST_F(LoadingGuiTest, TheBarFillsByTimeAndNeverToItsEnd)
{
    CLoadingGui loading("LoadingGui");
    ASSERT_EQ(loading.Create(), 1);
    EXPECT_TRUE(loading.IsShow());
    EXPECT_EQ(loading.GetRoot()->GetPriority(), 58000);
    const CRectangle bar = loading.GetProgressBar()->GetScreenRect();
    EXPECT_EQ(bar.left, 672);
    EXPECT_EQ(bar.top, 680);
    EXPECT_EQ(bar.GetWidth(), 560);
    EXPECT_EQ(bar.GetHeight(), 8);
    EXPECT_EQ(loading.GetProgressFill()->GetScreenRect().GetWidth(), 1);
    EXPECT_EQ(loading.GetLoadingLine()->GetText(), L"Cargando...");
    EXPECT_EQ(loading.GetLoadingLine()->GetScreenRect().left, 672);
    EXPECT_EQ(loading.GetLoadingLine()->GetScreenRect().top, 656);
    for (int i = 0; i < 12; ++i)
        loading.Update(0.5f);
    EXPECT_EQ(loading.GetProgressFill()->GetScreenRect().GetWidth(), 337);
    loading.Update(600.0f);
    EXPECT_EQ(loading.GetProgressFill()->GetScreenRect().GetWidth(), 533) << "95 % of the bar and one";

    SQelPLEventResize resize{1024, 768, 0};
    RWS::CMsg msg(g_EventResize, &resize);
    RWS::_SendMsg(msg);
    EXPECT_EQ(loading.GetProgressBar()->GetScreenRect().left, 544);
    EXPECT_EQ(loading.GetProgressFill()->GetScreenRect().GetWidth(), 1) << "a relayout starts the fill again";
    loading.Load_LoadingPage(LOADING_PAGE_TUTORIAL_1);
    EXPECT_EQ(loading.GetCurrentPage(), LOADING_PAGE_TUTORIAL_1);
    loading.Destroy();
}

} // namespace

namespace {

// Movie names from the tables become file names inside the movie folder only.
TEST(LoadingGuiMovieName, NamesThatWouldLeaveTheFolderAreRefused)
{
    const struct {
        std::u16string name;
        bool taken;
        const char* file;
    } cases[] = {
        {u"Loading_Region_12.swf", true, "Loading_Region_12.swf"},
        {u"Carga_\u00F1.swf", true, "Carga_\xC3\xB1.swf"},
        {u"", false, ""},
        {u"../../etc/passwd", false, ""},
        {u"..swf", false, ""},
        {u"movie\\other.swf", false, ""},
        {u"sub/other.swf", false, ""},
        {u"C:intro.swf", false, ""},
    };
    std::setlocale(LC_CTYPE, "C.UTF-8");
    for (const auto& c : cases) {
        std::string out = "x";
        EXPECT_EQ(CLoadingGui::MovieNameFromData(c.name.c_str(), c.name.size() + 1, out), c.taken)
            << std::string(c.name.begin(), c.name.end());
        EXPECT_EQ(out, c.file);
    }
    // A name that fills its field without a terminator is read to the field's end only.
    const char16_t full[4] = {u'a', u'.', u's', u'w'};
    std::string out;
    EXPECT_TRUE(CLoadingGui::MovieNameFromData(full, 4, out));
    EXPECT_EQ(out, "a.sw");
}

// The loading scene makes its screen through the start-up link and shows page 0
// at once; without a link it runs without one.
TEST_F(LoadingGuiTest, TheLoadingSceneMakesItsScreenThroughTheLink)
{
    {
        CGameLoadingScene scene;
        EXPECT_EQ(scene.GetDialog(), nullptr);
    }
    Vyr_LinkScreens();
    {
        CGameLoadingScene scene;
        auto* screen = dynamic_cast<CLoadingDialogOf<CLoadingGui, eLOADING_PAGE_TYPE>*>(scene.GetDialog());
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->Get().GetCurrentPage(), LOADING_PAGE_LOADING);
        EXPECT_TRUE(screen->Get().IsShow());
        EXPECT_TRUE(scene.Update(6.0f));
        EXPECT_EQ(screen->Get().GetProgressFill()->GetScreenRect().GetWidth(), 337);
        scene.GameLoadingFinished();
        EXPECT_EQ(scene.GetState(), CGameLoadingScene::GAME_LOADING_STATE_END);
        EXPECT_FALSE(scene.Update(0.1f));
    }
    Vyr_UnLinkScreens();
}

// Hands the screen's movie ends to the loading scene as the game stage does, and
// keeps each with the number of the frame it came in.
class LoadingEventsToScene : public RWS::CEventHandler
{
public:
    explicit LoadingEventsToScene(CGameLoadingScene& scene) : m_scene(scene)
    {
        LinkMsg(g_EventLoading, nullptr, 0x8000);
    }
    ~LoadingEventsToScene() override { UnLinkMsg(g_EventLoading); }
    void HandleEvents(RWS::CMsg& msg) override
    {
        if (msg.Id != g_EventLoading || !msg.pData)
            return;
        const auto event = *static_cast<const unsigned char*>(msg.pData);
        events.emplace_back(frame, event);
        m_scene.OnLoadingEvent(event);
    }
    int frame = 0;
    std::vector<std::pair<int, int>> events;

private:
    CGameLoadingScene& m_scene;
};

// A movie of four frames at 10 frames a second whose last frame says it has ended.
void WriteEndingMovie(const char* folder)
{
    vyr_guiscript::FlashMovieWriter movie(8, 4, 10.0f);
    movie.AddImage(40, 80, 120);
    ASSERT_TRUE(movie.Map({0, 0, 0, 0}).Action(3, "fscommand MovieEnd").Write(std::string("flash_cuadros/") + folder));
}

// The real screen's movie pages end the first entry and the tutorial: page 1's
// end (event 1) and page 2's (event 2) reach the scene from the screen's own
// frames; a movie that is missing ends at once, also when the scene asks for
// it while answering the end of the movie before.
TEST_F(LoadingGuiTest, TheScreensMovieEndsLeadTheLoadingSceneToItsEnd)
{
    const struct {
        const char* what;
        bool tutorial;
        std::vector<const char*> movies;
        std::vector<std::pair<int, int>> events; // (frame, event)
        std::vector<int> pages;                  // the screen's page after each event
    } cases[] = {
        {"first entry", false, {"vyr_tutorial_01"}, {{3, 1}}, {1}},
        {"first entry without a movie or a class page", false, {}, {{1, 1}}, {1}},
        {"tutorial", true, {"vyr_tutorial_01", "vyr_tutorial_02"}, {{3, 1}, {6, 2}}, {2, 2}},
        {"tutorial without its second movie", true, {"vyr_tutorial_01"}, {{3, 1}, {4, 2}}, {2, 2}},
    };
    Vyr_LinkScreens();
    for (const auto& c : cases) {
        std::filesystem::remove_all("flash_cuadros");
        for (const char* movie : c.movies)
            WriteEndingMovie(movie);
        CQelWorldConcept concepts;
        CQelWorldConceptTutorial::LinkMaker();
        if (c.tutorial)
            concepts.AddWorldPlayConcept(WORLD_PLAY_TUTORIAL);
        CGameLoadingScene scene;
        auto* screen = dynamic_cast<CLoadingDialogOf<CLoadingGui, eLOADING_PAGE_TYPE>*>(scene.GetDialog());
        ASSERT_NE(screen, nullptr) << c.what;
        LoadingEventsToScene stage(scene);
        scene.SetFirstEnterMode(1);
        // While the world loads, page 0's missing movie ends without an event.
        EXPECT_TRUE(scene.Update(0.1f)) << c.what;
        EXPECT_TRUE(stage.events.empty()) << c.what;
        scene.GameLoadingFinished();
        ASSERT_EQ(scene.GetState(), CGameLoadingScene::GAME_LOADING_STATE_MOVIE1) << c.what;
        EXPECT_EQ(screen->Get().GetCurrentPage(), LOADING_PAGE_TUTORIAL_1) << c.what;
        std::vector<int> pages;
        while (++stage.frame <= 20 && scene.Update(0.1f)) {
            if (stage.events.size() > pages.size())
                pages.push_back(screen->Get().GetCurrentPage());
        }
        EXPECT_EQ(stage.events, c.events) << c.what;
        EXPECT_EQ(pages, c.pages) << c.what;
        EXPECT_EQ(scene.GetState(), CGameLoadingScene::GAME_LOADING_STATE_END) << c.what;
    }
    Vyr_UnLinkScreens();
}

// The random pictures come from "mods/texture/gui" by their prefix.
TEST_F(LoadingGuiTest, RandomPicturesAreChosenByTheirPrefix)
{
    EXPECT_EQ(GuiArteAlAzar("qirna_loading_"), "") << "no folder";
    std::filesystem::create_directories("mods/texture/gui");
    for (const char* name : {"qirna_loading_b.png", "qirna_loading_a.png", "qirna_login_fondo1.png"})
        std::ofstream(std::string("mods/texture/gui/") + name) << "x";
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        std::srand(seed);
        const int r = std::rand();
        std::srand(seed);
        EXPECT_EQ(GuiArteAlAzar("qirna_loading_"), r % 2 ? "qirna_loading_b.png" : "qirna_loading_a.png");
    }
    EXPECT_EQ(GuiArteAlAzar("qirna_login_fondo"), "qirna_login_fondo1.png");
    EXPECT_EQ(GuiArteAlAzar("qirna_none"), "");
}

} // namespace

namespace {

// The tip page of a character of level 30 chosen in the lobby: choosing its tip seeds the C library's generator
// from the millisecond clock, so the draws after the page follow the clock, whatever came before it.
TEST_F(LoadingGuiTest, ChoosingATipSeedsTheGamesGeneratorFromTheClock)
{
    const dlgtest::ChosenCharacter chosen(30);
    // Every tip page's movie, so the page the draw picks is shown and its tip chosen.
    for (const char* movie : {"loading_vehicle", "loading_dojo", "loading_qzb1", "loading_class_change1",
                              "loading_transform1", "loading_rp_ability", "loading_quibo_mix", "loading_rb1",
                              "loading_ud1", "loading_qzb2", "loading_kestrin_milage1", "loading_oskaru1"}) {
        vyr_guiscript::FlashMovieWriter written(8, 4, 10.0f);
        written.AddImage(40, 80, 120);
        ASSERT_TRUE(written.Map({0}).Write(std::string("flash_cuadros/") + movie));
    }
    // Two seeds whose first draw tries the tip page (below 0.7) and whose second picks one of its twelve movies.
    std::vector<unsigned> seeds;
    for (unsigned seed = 1; seeds.size() < 2; ++seed) {
        std::srand(seed);
        const int first = std::rand(), second = std::rand();
        if (first / (RAND_MAX + 1.0) < 0.7 && second % 16 < 12)
            seeds.push_back(seed);
    }
    const std::uint32_t num = vyr_time_detail::num, den = vyr_time_detail::den;
    const std::uint64_t frames = vyr_time_detail::frames;
    std::vector<int> after;
    for (unsigned seed : seeds) {
        vyr_time_detail::num = 1;
        vyr_time_detail::den = 1000;
        vyr_time_detail::frames = 4321;
        CLoadingGui loading("LoadingGui");
        ASSERT_EQ(loading.Create(), 1);
        std::srand(seed);
        loading.Load_LoadingPage(LOADING_PAGE_LOADING);
        after.push_back(std::rand());
        EXPECT_NE(loading.GetFirstTipId(), -1) << "the tip page was shown and its tip chosen";
        EXPECT_NE(loading.GetLastTipId(), -1);
        loading.Destroy();
    }
    vyr_time_detail::num = num;
    vyr_time_detail::den = den;
    vyr_time_detail::frames = frames;
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0], after[1]) << "the same clock, the same draws after the page";
}

} // namespace
