// The progress screen drawn headless into a PNG (pixels of the bar and the
// labels checked), its retry button and question, and the driver: refused
// off the main thread, with video, and without video answering on stdin.
#include "DownloadTestSupport.h"
#include "port/basics/VyrExit.h"
#include "port/download/DescargarDatosIos.h"
#include "port/download/FormatearAvance.h"
#include "port/download/VyrDescargaVC.h"
#include "tools/download/FaultServer.h"
#include "tests/support/VyrTestPaths.h"
#include <SDL3/SDL.h>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

namespace fs = std::filesystem;
using namespace download_test;

namespace {

// Pixels are held row by row, four bytes each (red, green, blue, alpha), so in a 1280-wide image
// the pixel (5, 5) starts at byte (5 * 1280 + 5) * 4 = 25620. En does no bounds check: x and y
// must lie inside the image.
struct Image {
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    SDL_Color En(int x, int y) const
    {
        const uint8_t* p = &px[size_t(y * w + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

// Asks for four channels whatever the PNG stores, which is what En's stride of 4 relies on. If the
// file cannot be decoded px stays empty, so callers check the size before sampling fixed points.
Image ReadPng(const std::string& path)
{
    Image im;
    int n = 0;
    uint8_t* d = stbi_load(path.c_str(), &im.w, &im.h, &n, 4);
    if (d) {
        im.px.assign(d, d + size_t(im.w * im.h * 4));
        stbi_image_free(d);
    }
    return im;
}

// Alpha is left out: only the visible colour counts.
bool Equal(SDL_Color a, SDL_Color b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

// Gives each test a temporary folder of its own and removes it with its contents afterwards, so
// PNGs, served files and downloaded data never carry over from one test to the next.
class DownloadScreen : public ::testing::Test
{
protected:
    void SetUp() override { folder = vyr_tests::FolderTemporary("vyr_pantalla_"); }
    void TearDown() override { fs::remove_all(folder); }
    std::string folder;
};

// Only the release is sent, with no press before it, so a button has to react to the release
// alone. The coordinates are in the same pixels as the frames of the last layout.
SDL_Event Click(float x, float y)
{
    SDL_Event e{};
    e.type = SDL_EVENT_MOUSE_BUTTON_UP;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// A finger lifted at a share of the window's width and height, as SDL reports touches.
SDL_Event Tap(float shareX, float shareY)
{
    SDL_Event e{};
    e.type = SDL_EVENT_FINGER_UP;
    e.tfinger.x = shareX;
    e.tfinger.y = shareY;
    return e;
}

// Reads the frame as it stands now, so the controller must have been laid out before this is
// called.
SDL_Event Centre(const SDL_FRect& f)
{
    return Click(f.x + f.w / 2, f.y + f.h / 2);
}

SDL_Event Key(SDL_Keycode k)
{
    SDL_Event e{};
    e.type = SDL_EVENT_KEY_DOWN;
    e.key.key = k;
    return e;
}

} // namespace

TEST_F(DownloadScreen, PngWithoutScreenShowsLabelsAndBar)
{
    vyr::VyrDescargaVC vc;
    vc.viewDidLoad();
    EXPECT_EQ(vc.supportedInterfaceOrientations(), 24);
    EXPECT_TRUE(vc.prefersStatusBarHidden());
    vc.titulo.texto = "Descargando datos del juego";
    // 40 of 100 MiB, in keeping with the 0.4 given to the bar below. The two are set separately;
    // neither is worked out from the other here.
    vc.detalle.texto = vyr::FormatearAvance(40 << 20, 100 << 20, 8.0);
    vc.barra.progreso = 0.4f;
    const std::string png = folder + "/screen.png";
    ASSERT_TRUE(vc.SavePng(png, 1280, 720));
    std::string format;
    // The outside check of the PNG's type and size runs only where the identify tool is installed;
    // the pixel checks below run either way.
    if (vyr_tests::Ejecutar("command -v identify") == 0) {
        ASSERT_EQ(vyr_tests::Ejecutar("identify -format '%m %w %h' '" + png + "'", &format), 0);
        EXPECT_EQ(format, "PNG 1280 720");
    }
    const Image im = ReadPng(png);
    // Fatal on purpose: with an unread image the samples below would index an empty vector.
    ASSERT_EQ(im.w, 1280);
    const SDL_FRect b = vc.barFrame;
    EXPECT_NEAR(b.w, 0.7f * 1280, 1);
    const int andBar = int(b.y + b.h / 2);
    // With 0.4 of progress and a bar about 896 pixels wide, the fill ends near 358 pixels from its
    // left edge. The samples at 0.39 and 0.41 fall some 9 pixels to either side of that edge, so
    // they pin down where the colour changes, while 0.1 and 0.9 check the two ends.
    EXPECT_TRUE(Equal(im.En(int(b.x + b.w * 0.1f), andBar), {255, 140, 20, 255}));
    EXPECT_TRUE(Equal(im.En(int(b.x + b.w * 0.39f), andBar), {255, 140, 20, 255}));
    EXPECT_TRUE(Equal(im.En(int(b.x + b.w * 0.41f), andBar), {58, 63, 85, 255}));
    EXPECT_TRUE(Equal(im.En(int(b.x + b.w * 0.9f), andBar), {58, 63, 85, 255}));
    EXPECT_TRUE(Equal(im.En(5, 5), {10, 13, 24, 255}));
    // Counts exact colour matches only, so blended pixels at glyph edges do not count. White is
    // counted above the bar and amber below it, which also proves that each label is on its own
    // side.
    int whites = 0, amber = 0;
    for (int y = 0; y < im.h; ++y)
        for (int x = 0; x < im.w; ++x) {
            const SDL_Color c = im.En(x, y);
            if (y < b.y && Equal(c, {255, 255, 255, 255}))
                ++whites;
            if (y > b.y + b.h && Equal(c, {255, 205, 130, 255}))
                ++amber;
        }
    EXPECT_GT(whites, 200) << "the headline above the bar";
    EXPECT_GT(amber, 200) << "the detail below the bar";
}

TEST_F(DownloadScreen, ALongTextIsSplitWithinSeventyPercent)
{
    vyr::VyrDescargaVC vc;
    vc.viewDidLoad();
    vc.titulo.texto = "No se pudieron descargar los datos";
    // A forced line break followed by twelve copies of a 44-character phrase: both the explicit
    // break and the wrapping of a 528-character paragraph are exercised.
    std::string length = "La descarga se cortó; al reintentar sigue donde quedó.\n";
    for (int i = 0; i < 12; ++i)
        length += "un motivo muy largo que ocupa varias lineas ";
    vc.detalle.texto = length;
    vc.reintentar.hidden = false;
    const std::string png = folder + "/error.png";
    ASSERT_TRUE(vc.SavePng(png, 1280, 720));
    const Image im = ReadPng(png);
    int rowsWithText = 0;
    for (int y = 0; y < im.h; ++y) {
        bool row = false;
        for (int x = 0; x < im.w; ++x) {
            const SDL_Color c = im.En(x, y);
            if (Equal(c, {255, 205, 130, 255})) {
                // Seventy percent of 1280, centred, runs from 192 to 1088; one pixel of slack is
                // allowed on each side for rounding.
                EXPECT_GE(x, int(0.15 * 1280) - 1);
                EXPECT_LE(x, int(0.85 * 1280) + 1);
                row = true;
            }
        }
        // Adds one for a pixel row holding any amber, however many pixels matched, so the total
        // measures the height of the text and not its amount.
        rowsWithText += row;
    }
    EXPECT_GT(rowsWithText, 8 * 4) << "several lines of detail";
    EXPECT_GT(vc.reintentar.frame.w, 0);
}

TEST_F(DownloadScreen, TheRetryButtonAndTheQuestion)
{
    vyr::VyrDescargaVC vc;
    vc.viewDidLoad();
    EXPECT_TRUE(vc.reintentar.hidden);
    vc.reintentar.hidden = false;
    ASSERT_TRUE(vc.SavePng(folder + "/b.png", 1280, 720));
    // A copy, so the same spot can be clicked again once the button is hidden.
    const SDL_FRect m = vc.reintentar.frame;
    // Five pixels up and to the left of the corner is outside the button: the event is reported as
    // not handled and changes nothing.
    EXPECT_FALSE(vc.HandleEvent(Click(m.x - 5, m.y - 5)));
    EXPECT_FALSE(vc.pulsado);
    EXPECT_TRUE(vc.HandleEvent(Click(m.x + m.w / 2, m.y + m.h / 2)));
    EXPECT_TRUE(vc.pulsado);
    EXPECT_TRUE(vc.reintentar.hidden);
    // A second tap cannot be made: the button is gone.
    vc.pulsado = false;
    EXPECT_FALSE(vc.HandleEvent(Click(m.x + m.w / 2, m.y + m.h / 2)));
    EXPECT_FALSE(vc.pulsado);

    vc.Preguntar("Descarga grande",
                 "Faltan 1.5 GB de datos del juego y no estás en WiFi. ¿Descargar con datos móviles?");
    EXPECT_TRUE(vc.Asking());
    // Answer is -1 while the question is open, 0 once it is declined and 1 once it is accepted.
    EXPECT_EQ(vc.Answer(), -1);
    // A click away from the buttons does not dismiss the question, so the Escape below still finds
    // it open.
    EXPECT_FALSE(vc.HandleEvent(Click(1, 1)));
    EXPECT_TRUE(vc.HandleEvent(Key(SDLK_ESCAPE)));
    EXPECT_EQ(vc.Answer(), 0);
    EXPECT_FALSE(vc.Asking());
    // Asking again after a refusal must start afresh: the earlier 0 may not stand in for the new
    // answer.
    vc.Preguntar("Descarga grande", "otra vez");
    EXPECT_TRUE(vc.HandleEvent(Key(SDLK_RETURN)));
    EXPECT_EQ(vc.Answer(), 1);
}

// The failure screen's two ways out share the row: a click or Escape quits, a click or Return fetches
// again; where quitting is not offered, Escape does nothing.
TEST_F(DownloadScreen, TheQuitButtonBesideTheRetry)
{
    struct Case {
        const char* name;
        bool retryShown;
        // A function and not a ready event, because the button frames are known only after LayOut
        // has run for that case.
        SDL_Event (*event)(const vyr::VyrDescargaVC&);
        bool handled, retried, quit;
    };
    const Case cases[] = {
        {"a click on Salir", true, [](const vyr::VyrDescargaVC& vc) { return Centre(vc.quit.frame); }, true, false,
         true},
        {"Escape", true, [](const vyr::VyrDescargaVC&) { return Key(SDLK_ESCAPE); }, true, false, true},
        {"a click on the retry", true, [](const vyr::VyrDescargaVC& vc) { return Centre(vc.reintentar.frame); },
         true, true, false},
        {"Return", true, [](const vyr::VyrDescargaVC&) { return Key(SDLK_RETURN); }, true, true, false},
        {"Escape with Salir alone", false, [](const vyr::VyrDescargaVC&) { return Key(SDLK_ESCAPE); }, true, false,
         true},
        {"a click between them", true,
         [](const vyr::VyrDescargaVC& vc) {
             // Halfway between the retry's right edge and the quit button's left edge, at
             // mid-height: on the row, but on neither button.
             return Click((vc.reintentar.frame.x + vc.reintentar.frame.w + vc.quit.frame.x) / 2,
                          vc.quit.frame.y + vc.quit.frame.h / 2);
         },
         false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new controller for each case, since a handled event leaves its flags set and would
        // spoil the next one.
        vyr::VyrDescargaVC vc;
        vc.viewDidLoad();
        vc.reintentar.titulo = "Bajar de nuevo";
        vc.reintentar.hidden = !c.retryShown;
        vc.quit.hidden = false;
        // Places the buttons without drawing a PNG; the frames used by the checks and by the
        // case's event come from here.
        ASSERT_TRUE(vc.LayOut(1024, 768));
        if (c.retryShown) {
            // 512 is the middle of the 1024-wide window: the retry keeps to the left half and the
            // quit button to the right, with their tops level.
            EXPECT_LE(vc.reintentar.frame.x + vc.reintentar.frame.w, 512);
            EXPECT_GE(vc.quit.frame.x, 512);
            EXPECT_EQ(vc.reintentar.frame.y, vc.quit.frame.y);
        }
        EXPECT_EQ(vc.HandleEvent(c.event(vc)), c.handled);
        EXPECT_EQ(vc.pulsado, c.retried);
        EXPECT_EQ(vc.quitPressed, c.quit);
    }
    // The download's own failure screen offers no quit: Escape leaves it waiting for the retry.
    vyr::VyrDescargaVC download;
    download.viewDidLoad();
    download.reintentar.hidden = false;
    ASSERT_TRUE(download.LayOut(1280, 720));
    EXPECT_FALSE(download.HandleEvent(Key(SDLK_ESCAPE)));
    EXPECT_FALSE(download.quitPressed);
}

// A file that is no font face leaves the debug font; a real face is taken.
TEST_F(DownloadScreen, OnlyARealFontFaceIsTaken)
{
    vyr::VyrDescargaVC vc;
    vc.viewDidLoad();
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // UseFont opens the file.
    std::ofstream(folder + "/broken.ttf") << "not a font at all";
    EXPECT_FALSE(vc.UseFont(folder + "/broken.ttf"));
    EXPECT_FALSE(vc.UseFont(folder + "/none_here.ttf"));
    EXPECT_FALSE(vc.HasFont());
    const char* dejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // Skips only the half that needs a real font; the refusals above have been checked by then.
    if (!fs::exists(dejaVu))
        GTEST_SKIP() << "no " << dejaVu;
    EXPECT_TRUE(vc.UseFont(dejaVu));
    EXPECT_TRUE(vc.HasFont());
}

TEST(VisibleText, AccentsLoseTheirMarks)
{
    // Besides the accents, the middle dot turns into a hyphen and the opening question mark
    // disappears.
    EXPECT_EQ(vyr::VisibleText("Conéctate ñandú · ¿sí? ÁÉÍÓÚ"), "Conectate nandu - si? AEIOU");
    // The euro sign is three bytes in UTF-8 but gives a single question mark: replacement goes by
    // character, not by byte.
    EXPECT_EQ(vyr::VisibleText("\xE2\x82\xAC"), "?");
}

TEST_F(DownloadScreen, TheControllerRunsOnlyFromTheMainThread)
{
    // Starts as true, so the false expected below can only have come from the call.
    bool r = true;
    std::thread t([&] { r = vyr::DescargarDatosIos(folder + "/datos"); });
    t.join();
    EXPECT_FALSE(r);
    // The refusal comes before anything is written: not even the data folder is created.
    EXPECT_FALSE(fs::exists(folder + "/datos"));
}

TEST_F(DownloadScreen, TheControllerDownloadsWithItsWindow)
{
    vyr_tests::ServerFailures server;
    ASSERT_TRUE(server.Launch(folder + "/www"));
    const vyr::Manifiesto m =
        vyr_tests::WriteSet(folder + "/www", vyr_tests::PlanSet({30, 1, 200000, 8192, 4}), "p1");
    ::setenv("VYR_DATA_URL", server.Url("/").c_str(), 1);
    // The result is kept so that the variable can be unset before any check, leaving the
    // environment clean for later tests.
    const bool r = vyr::DescargarDatosIos(folder + "/datos");
    ::unsetenv("VYR_DATA_URL");
    EXPECT_TRUE(r);
    EXPECT_EQ(CheckWithSha256sum(folder + "/datos", m), "");
}

// Without video the question and the retry are answered on standard input:
// first "wait for WiFi", then retry, then "download".
TEST_F(DownloadScreen, WithoutVideoTheQuestionAndRetryAreAnsweredOnInput)
{
    vyr_tests::ServerFailures server;
    ASSERT_TRUE(server.Launch(folder + "/www"));
    const vyr::Manifiesto m =
        vyr_tests::WriteSet(folder + "/www", vyr_tests::PlanSet({10, 0, 0, 4096, 6}), "p2");
    // One line per answer: "e" puts the download off, the empty line retries and "d" accepts.
    std::ofstream(folder + "/input.txt") << "e\n\nd\n";
    const std::string output = folder + "/output.txt";
    ::setenv("VYR_DATA_URL", server.Url("/").c_str(), 1);
    ::setenv("VYR_LIMITED_NETWORK", "1", 1);
    // Copied into a string before the variable is overwritten, as the pointer from getenv may not
    // survive setenv. An unset variable and an empty one are both kept as "" and end up unset.
    const std::string video = std::getenv("SDL_VIDEO_DRIVER") ? std::getenv("SDL_VIDEO_DRIVER") : "";
    ::setenv("SDL_VIDEO_DRIVER", "ninguno", 1);
    // The child takes its environment at launch, so the parent's variables can be restored
    // straight afterwards, while it is still running.
    vyr_tests::Process child;
    ASSERT_TRUE(
        child.Launch({vyr_tests::Program("vyrdownload"), folder + "/datos"}, folder + "/input.txt", output));
    ::unsetenv("VYR_DATA_URL");
    ::unsetenv("VYR_LIMITED_NETWORK");
    video.empty() ? ::unsetenv("SDL_VIDEO_DRIVER") : ::setenv("SDL_VIDEO_DRIVER", video.c_str(), 1);
    // The wait is bounded by kChildMs, and the child's output goes with the failed checks, so a
    // hang or crash shows how far it got.
    const std::string ended = HowItEnded(child.Wait(kChildMs));
    const std::string text = LeerArchivo(output);
    EXPECT_EQ(ended, "exit 0") << text;
    EXPECT_NE(text.find("Descarga grande: Faltan 0.0 GB de datos del juego y no estás en WiFi."), std::string::npos)
        << text;
    // Proves that the first answer really cancelled, and that the later success came through the
    // retry.
    EXPECT_NE(
        text.find(
            "No se pudieron descargar los datos - Descarga cancelada. Conéctate a una red WiFi y toca Reintentar."),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("VYR DESCARGA OK version=p2 sinRed=0 bajados="), std::string::npos) << text;
    EXPECT_NE(text.find("Datos listos"), std::string::npos) << text;
    EXPECT_EQ(CheckWithSha256sum(folder + "/datos", m), "");
}

// A window close while the data server sends nothing ends the driver at once,
// without data and without a retry.
TEST_F(DownloadScreen, CloseWindowEndsDownload)
{
    vyr_tests::ServerFailures server;
    fs::create_directories(folder + "/www");
    std::ofstream(folder + "/www/manifiesto.json") << std::string(4000, ' ') << "{}";
    ASSERT_TRUE(server.Launch(folder + "/www"));
    server.AddRule(
        vyr_tests::ServerFailures::New("manifiesto.json", vyr_tests::ServerFailures::Falla::Halt, -1, 100));
    ::setenv("VYR_DATA_URL", server.Url("/").c_str(), 1);
    // Clears any exit request left from before; the end of the test shows that Start has this
    // effect.
    VyrExit_Start();
    // Closes are pushed until the driver is back; SDL drops those sent
    // before its window exists.
    std::atomic<bool> fin{false};
    // Waits for the server to have seen a request, so the close arrives during the download and
    // not before it. Nothing between here and the join may leave the test early: destroying a
    // thread that is still joinable ends the process.
    std::thread closeTimer([&] {
        while (!fin.load()) {
            if (!server.RequestList().empty()) {
                SDL_Event e{};
                e.type = SDL_EVENT_QUIT;
                SDL_PushEvent(&e);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    const bool r = vyr::DescargarDatosIos(folder + "/datos");
    fin.store(true);
    closeTimer.join();
    ::unsetenv("VYR_DATA_URL");
    EXPECT_FALSE(r);
    EXPECT_TRUE(VyrExit_Requested());
    EXPECT_EQ(VyrExit_Signal(), 0) << "a close, not a signal";
    // No version file may be left, or the folder would look like a finished download.
    EXPECT_FALSE(fs::exists(folder + "/datos/datos_version.txt"));
    // The request is shared by the whole process, so it is cleared again for the tests that
    // follow.
    VyrExit_Start();
    EXPECT_FALSE(VyrExit_Requested());
}

// A tap is placed on the screen as drawn: the retry button and the question's two buttons answer a finger lifted
// on them, at any window size, and a tap beside them does nothing.
TEST_F(DownloadScreen, ATapOnAButtonAnswersAtTheSizeTheScreenWasDrawn)
{
    // The two sizes differ in shape as well as scale, about 1.78 and 2.16 to 1, so mixing up width
    // and height in the conversion would show.
    struct Case {
        int width, height;
    } cases[] = {{1280, 720}, {2532, 1170}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const float w = float(c.width), h = float(c.height);
        vyr::VyrDescargaVC vc;
        vc.viewDidLoad();
        vc.reintentar.hidden = false;
        ASSERT_TRUE(vc.SavePng(folder + "/tap.png", c.width, c.height));
        const SDL_FRect m = vc.reintentar.frame;
        // Frames are in pixels and touches in shares of the window, hence the divisions: x = 640
        // in a 1280-wide window is sent as 0.5.
        EXPECT_FALSE(vc.HandleEvent(Tap((m.x - 5) / w, (m.y - 5) / h)));
        EXPECT_FALSE(vc.pulsado);
        EXPECT_TRUE(vc.HandleEvent(Tap((m.x + m.w / 2) / w, (m.y + m.h / 2) / h)));
        EXPECT_TRUE(vc.pulsado);
        EXPECT_TRUE(vc.reintentar.hidden);

        // The question's "Descargar" is the left one of its two buttons, at the bottom of the panel.
        vc.Preguntar("Descarga grande", "otra vez");
        // Drawn again so that the question's buttons are laid out at this size before the tap.
        ASSERT_TRUE(vc.SavePng(folder + "/tap.png", c.width, c.height));
        // Worked out from the panel's proportions, so it must follow any change to its layout. At
        // 1280 by 720 the left is 256 + 20 = 276, the bottom 540 - 20 = 520 and each half (768 -
        // 40) / 2 = 364 wide, which puts the tap at (458, 510).
        const float panelLeft = 0.2f * w + 20, panelBottom = 0.75f * h - 20;
        const float halfWidth = (0.6f * w - 40) / 2;
        EXPECT_TRUE(vc.HandleEvent(Tap((panelLeft + halfWidth / 2) / w, (panelBottom - 10) / h)));
        EXPECT_EQ(vc.Answer(), 1);
    }
}
