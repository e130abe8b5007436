// The login stage's screens drawn on the OpenGL renderer without a display at
// 1280 x 720 and written as PNGs beside the test program: the logo state, the
// login screen connecting, the contract and the loading screen at 6 seconds on
// the test's own clock; checked by their pixels where the layout puts them.
#include <gtest/gtest.h>

#include <SDL3/SDL.h>
#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tests/support/SkipUnlessInstalled.h"
#include "tests/support/VyrTestPaths.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Client/Main/ui/login/CContractGui.h"
#include "VyrClient/Client/Main/ui/login/CLoadingGui.h"
#include "VyrClient/Client/Main/ui/login/CLogInGui.h"
#include "VyrClient/Client/Main/ui/login/CLogoGui.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/shell/stage/CLogInStageState.h"
#include "engine/RtPortImage.h"
#include "engine/RwCamera.h"
#include "engine/RwEngine.h"
#include "engine/RwFrame.h"
#include "engine/RwImage.h"
#include "engine/RwRaster.h"
#include "gui/CTextLayout.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CFlash.h"
#include "gui/core/CFontManager.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CGuiRenderer.h"
#include "gui/widgets/CInputBox.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/GuiComponentTypes.h"
#include "port/device/BgfxD3D9States.h"
#include "port/device/BgfxDevice.h"
#include "port/gpu/rwgpu.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"
#include "tests/gui/GuiFontFixture.h"
#include "tools/guiscript/FlashMovieWriter.h"
#include "tools/guiscript/GuiLoginScreens.h"
#include "tests/support/WrittenOnce.h"
#include "tools/guiscript/GuiTexturePageWriter.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventId.h"

namespace {

constexpr int kW = 1280;
constexpr int kH = 720;
using Rgb = std::array<int, 3>;

class LoginScreensPng : public dlgtest::MessagesFixture
{
protected:
    void SetUp() override
    {
        old = std::filesystem::current_path();
        std::filesystem::current_path(folder.Path());
        ASSERT_TRUE(vyr_tests::WrittenOnce::CopyInto("login screens", &vyr_guiscript::WriteGuiLoginScreens, "."));
        setenv("RWGPU_FFP_PS_DIR", (VYR_BUILD_DIR + "/bundle").c_str(), 1);
        ASSERT_TRUE(SDL_InitSubSystem(SDL_INIT_VIDEO));
        window = SDL_CreateWindow("login", kW, kH, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr);
        RwBgfxSetBackend(RWGPU_BACKEND_GL);
        RwBgfxSetDisplaySize(kW, kH);
        ASSERT_NE(RwEngineInit(nullptr, 1, 0x400000), 0);
        RwEngineOpenParams params{window};
        ASSERT_EQ(RwEngineOpen(&params), 1);
        ASSERT_EQ(RwEngineStart(), 1);
        started = true;
        ASSERT_TRUE(RwImageRegisterImageFormat("png", RtPNGImageRead, RtPNGImageWrite));
        camera = RwCameraCreate();
        frame = RwFrameCreate();
        RwCameraSetFrame(camera, frame);
        camera->frameBuffer = RwRasterCreate(kW, kH, 0, rwRASTERTYPECAMERA);
        camera->depthBuffer = RwRasterCreate(kW, kH, 0, rwRASTERTYPEZBUFFER);
        MessagesFixture::SetUp();
        if (gui_test::GameFontsPresent()) {
            vyr_guiscript::GuiFontTableWriter table;
            gui_test::AddGameFonts(table);
            gui_test::LayOutGameFonts(table);
            gui::g_FontMgr.Terminate();
            gui::g_FontMgr.Initialize("gui/Font/GuiFont.def");
        }
        LoadTexts({{"DST_LOGIN_ID", L"Cuenta"},
                   {"DST_LOGIN_PASSWARD", L"Contrase\u00F1a"},
                   {"DST_LOGIN", L"Entrar"},
                   {"DST_LOBBY_EXIT", L"Salir"},
                   {"DST_CONTRACT_TITLE", L"Condiciones de uso"},
                   {"DST_CONTRACT_ACCEPT", L"Acepto"},
                   {"DST_CONTRACT_NOT_ACCEPT", L"No acepto"},
                   {"DST_LOBBY_OK", L"Aceptar"},
                   {"DST_TODAT_TIP", L"Consejo del d\u00EDa"}});
        gui::RegisterGuiComponentTypes();
        CQelPLGuiManager::GetInstance()->Create(kW, kH);
        global = std::make_unique<CVyrGlobal>();
        global->m_iClientWidth = kW;
        global->m_iClientHeight = kH;
    }
    void TearDown() override
    {
        CQelPLGuiManager::GetInstance()->Destroy();
        global.reset();
        gui::UnregisterGuiComponentTypes();
        gui::g_FontMgr.Terminate();
        MessagesFixture::TearDown();
        if (camera) {
            RwRasterDestroy(camera->frameBuffer);
            RwRasterDestroy(camera->depthBuffer);
            camera->frameBuffer = camera->depthBuffer = nullptr;
            RwCameraSetFrame(camera, nullptr);
            RwCameraDestroy(camera);
        }
        if (frame)
            RwFrameDestroy(frame);
        if (started) {
            RwEngineStop();
            RwEngineClose();
            RwEngineTerm();
        }
        _rwDeviceSetEntry(nullptr);
        if (window)
            SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        std::filesystem::current_path(old);
    }
    // One frame of the GUI bridge (or of what draw queues) over the background, read back and written.
    void Frame(const std::string& png, const std::function<void()>& draw = {})
    {
        RwRGBA background{kBack[0], kBack[1], kBack[2], 255};
        ASSERT_NE(RwCameraClear(camera, &background, rwCAMERACLEARIMAGE | rwCAMERACLEARZ), nullptr);
        ASSERT_NE(RwCameraBeginUpdate(camera), nullptr);
        BgfxSetRenderState(20, reinterpret_cast<void*>(uintptr_t(1)));
        BgfxSetRenderState(12, reinterpret_cast<void*>(uintptr_t(1)));
        BgfxSetRenderState(10, reinterpret_cast<void*>(uintptr_t(5)));
        BgfxSetRenderState(11, reinterpret_cast<void*>(uintptr_t(6)));
        if (draw) {
            gui::g_GuiRenderer.ResetRender();
            draw();
            gui::g_GuiRenderer.Render();
        } else {
            CQelPLGuiManager::GetInstance()->Render();
        }
        ASSERT_NE(RwCameraEndUpdate(camera), nullptr);
        pixels.assign(size_t(kW) * kH * 4, 0);
        const unsigned id = rwgpuReadback(RWGPU_BACK_BUFFER, nullptr, pixels.data(), 0);
        ASSERT_NE(id, 0u);
        ASSERT_NE(RwCameraShowRaster(camera, nullptr, 0), nullptr);
        ASSERT_EQ(rwgpuReadbackWait(id), 1);
        std::vector<uint8_t> rgba(pixels.size());
        for (size_t i = 0; i < pixels.size(); i += 4) {
            rgba[i] = pixels[i + 2];
            rgba[i + 1] = pixels[i + 1];
            rgba[i + 2] = pixels[i];
            rgba[i + 3] = 255;
        }
        const std::string path = VYR_BUILD_DIR + "/tests/VyrClient/Client/Main/ui/login/" + png;
        ASSERT_NE(stbi_write_png(path.c_str(), kW, kH, 4, rgba.data(), kW * 4), 0);
    }
    Rgb At(int x, int y) const
    {
        const uint8_t* p = &pixels[(size_t(y) * kW + size_t(x)) * 4];
        return {p[2], p[1], p[0]};
    }
    static bool Near(Rgb got, Rgb want, int tolerance = 8)
    {
        for (int i = 0; i < 3; ++i)
            if (std::abs(got[i] - want[i]) > tolerance)
                return false;
        return true;
    }
    // Pixels of a rectangle that differ from the colour under them (text, for instance).
    int Differing(const CRectangle& r, Rgb under) const
    {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += Near(At(x, y), under, 30) ? 0 : 1;
        return n;
    }
    static void EnterLoginState(int state)
    {
        SVyrLogInStageStateEnter enter{};
        enter.byState = static_cast<std::uint8_t>(state);
        RWS::CMsg msg(g_EventLogInStageStateEnter, &enter);
        RWS::_SendMsg(msg);
    }
    // A colour over the background at the given alpha, as blending gives it.
    static Rgb Over(Rgb top, int alpha, Rgb under = {kBack[0], kBack[1], kBack[2]})
    {
        Rgb out{};
        for (int i = 0; i < 3; ++i)
            out[i] = (top[i] * alpha + under[i] * (255 - alpha)) / 255;
        return out;
    }

    static constexpr std::array<std::uint8_t, 3> kBack{96, 96, 96};
    std::filesystem::path old;
    SDL_Window* window = nullptr;
    bool started = false;
    RwCamera* camera = nullptr;
    RwFrame* frame = nullptr;
    std::vector<uint8_t> pixels;
    std::unique_ptr<CVyrGlobal> global;
};

TEST_F(LoginScreensPng, TheLogoStateDrawsNothingOfItsOwn)
{
    auto* logo = new CLogoGui("LogoGui");
    ASSERT_EQ(logo->Create(), 1);
    CQelPLGuiManager::GetInstance()->AddGui(logo);
    EnterLoginState(LOGIN_STATE_LOGO);
    Frame("login_logo_state.png");
    EXPECT_EQ(Differing(CRectangle(0, 0, kW, kH), {kBack[0], kBack[1], kBack[2]}), 0);
}

// The 800 x 400 logo scaled to 600 x 300 at (20, 210), the panel at (640, 145),
// the boxes on their backdrops and "Conectando..." on the status line.
TEST_F(LoginScreensPng, TheLoginScreenConnectingShowsItsLogoPanelAndBoxes)
{
    auto* screen = new CLogInGui("LogInGui");
    ASSERT_EQ(screen->Create(), 1);
    CQelPLGuiManager::GetInstance()->AddGui(screen);
    EnterLoginState(LOGIN_STATE_SERVER_CONNECT);
    ASSERT_TRUE(screen->IsShow());
    EXPECT_EQ(screen->GetStatusLine()->GetText(), L"Conectando...");
    screen->GetAccountBox()->SetText(L"alice");
    screen->GetPasswordBox()->SetText(L"pw");
    Frame("login_connecting.png");

    const CRectangle logo = screen->GetLogoPanel()->GetScreenRect();
    EXPECT_EQ(logo, CRectangle(20, 210, 620, 510));
    // The logo scaled by 3/4: its gold rim, its blue plate and the stem of the name's gold "Y"; its round
    // corner leaves the background.
    EXPECT_TRUE(Near(At(39, 360), {225, 180, 70})) << "the rim";
    EXPECT_TRUE(Near(At(95, 270), {27, 54, 120})) << "the plate";
    EXPECT_TRUE(Near(At(320, 360), {250, 210, 90})) << "the name";
    EXPECT_TRUE(Near(At(24, 214), {kBack[0], kBack[1], kBack[2]})) << "the round corner";
    EXPECT_TRUE(Near(At(19, 360), {kBack[0], kBack[1], kBack[2]})) << "nothing left of the logo";
    const CRectangle panel = screen->GetLoginPanel()->GetScreenRect();
    EXPECT_EQ(panel, CRectangle(640, 145, 1200, 575));
    EXPECT_TRUE(Near(At(645, 150), Over({0, 0, 0}, 190)));
    EXPECT_TRUE(Near(At(636, 150), {kBack[0], kBack[1], kBack[2]}));
    // Beside the panel, where the desktop layout would put its input backdrop and its line, the screen is
    // the background's.
    EXPECT_TRUE(Near(At(560, 650), {kBack[0], kBack[1], kBack[2]})) << "no desktop input backdrop";
    EXPECT_TRUE(Near(At(1225, 410), {kBack[0], kBack[1], kBack[2]})) << "no desktop line";
    // The account field's white backdrop at (x + 40, y + 106), the orange login button at (x + 40, y + 300).
    EXPECT_TRUE(Near(At(640 + 44, 145 + 108), Over({255, 255, 255}, 240, Over({0, 0, 0}, 190)), 12));
    const CRectangle button = screen->GetLoginButton()->GetScreenRect();
    EXPECT_EQ(button.left, 680);
    EXPECT_EQ(button.top, 445);
    if (gui_test::GameFontsPresent()) {
        EXPECT_GT(Differing(screen->GetStatusLine()->GetScreenRect(), At(645, 145 + 386 + 2)), 0)
            << "the status line's text is drawn";
        EXPECT_GT(Differing(screen->GetAccountBox()->GetScreenRect(), At(640 + 44, 145 + 108)), 0)
            << "the account text is drawn";
    }
}

TEST_F(LoginScreensPng, TheContractScreenShowsItsPanelAndAnswerButtons)
{
    std::filesystem::create_directories("script");
    auto* terms = new CContractGui("ContractGui");
    ASSERT_EQ(terms->Create(), 1);
    CQelPLGuiManager::GetInstance()->AddGui(terms);
    CVyrEventGenerator::LoginEvent(4, 0, 0);
    ASSERT_TRUE(terms->IsShow());
    Frame("contract.png");
    // The dimmed backdrop outside the dialog, the panel inside it.
    EXPECT_TRUE(Near(At(10, 10), Over({0, 0, 0}, 100)));
    EXPECT_TRUE(Near(At(30, 690), Over({22, 26, 38}, 245, Over({0, 0, 0}, 100))));
    // Accept in its orange at (d / 2 + 16, h - 136) of the dialog, refuse in slate at (d / 2 - 316, h - 136).
    const int d = kW - 48;
    EXPECT_EQ(terms->GetAgreementButton()->GetScreenRect().left, 24 + d / 2 + 16);
    const CRectangle accept = terms->GetAgreementButton()->GetScreenRect();
    const Rgb orange = At(accept.left + 6, accept.top + 6);
    EXPECT_GT(orange[0], 180);
    EXPECT_LT(orange[2], 90);
    const CRectangle refuse = terms->GetCancelButton()->GetScreenRect();
    EXPECT_EQ(refuse.left, 24 + d / 2 - 316);
    const Rgb slate = At(refuse.left + 6, refuse.top + 6);
    EXPECT_LT(slate[0], 90);
}

// The bar at (672, 680), 560 wide; after 6 seconds on the test's clock the fill is 337 pixels.
TEST_F(LoginScreensPng, TheLoadingBarFillsThreeHundredThirtySevenPixelsInSixSeconds)
{
    CLoadingGui loading("LoadingGui");
    ASSERT_EQ(loading.Create(), 1);
    for (int i = 0; i < 12; ++i)
        loading.Update(0.5f);
    Frame("loading.png", [&] { loading.Render(); });
    const int y = 684;
    int orange = 0;
    for (int x = 0; x < kW; ++x)
        orange += Near(At(x, y), {255, 150, 30}) ? 1 : 0;
    EXPECT_EQ(orange, 337);
    EXPECT_TRUE(Near(At(672, y), {255, 150, 30}));
    EXPECT_TRUE(Near(At(672 + 337, y), Over({0, 0, 0}, 170)));
    EXPECT_TRUE(Near(At(672 + 559, y), Over({0, 0, 0}, 170)));
    EXPECT_TRUE(Near(At(672 + 560, y), {kBack[0], kBack[1], kBack[2]}));
    EXPECT_TRUE(Near(At(671, y), {kBack[0], kBack[1], kBack[2]}));
    EXPECT_TRUE(Near(At(700, 679), {kBack[0], kBack[1], kBack[2]}));
    EXPECT_TRUE(Near(At(700, 688), {kBack[0], kBack[1], kBack[2]}));
    if (gui_test::GameFontsPresent()) {
        EXPECT_GT(Differing(loading.GetLoadingLine()->GetScreenRect(), {kBack[0], kBack[1], kBack[2]}), 0)
            << "\"Cargando...\" is drawn";
    }
    loading.Destroy();
}

// A picture whose name begins "qirna_loading_" covers the screen in the movie's place, cropped to 16:9.
// The touch windows' art is drawn as it stands: the colour a window asks for only fills in for a missing
// image, so a loaded image keeps its own pixels whatever colour its button, tab or panel names.
TEST_F(LoginScreensPng, ALoadedTouchImageKeepsItsPixelsUnderAColour)
{
    vyr_guiscript::GuiTexturePageWriter art(64, 32);
    art.Fill(0, 0, 64, 32, 30, 160, 90);
    ASSERT_TRUE(art.Write("texture/gui/qirna_pestana.png"));
    ASSERT_TRUE(art.Write("texture/gui/qirna_green.png"));
    gui::CComponent* root = CQelPLGuiManager::GetInstance()->GetGuiManager();
    const struct {
        const char* what;
        std::function<gui::CComponent*()> make;
    } cases[] = {
        {"button", [&] { return MovilW::NuevoBoton(root, 200, 80, L"", 150, "qirna_green.png", "qirna_green.png",
                                                    220, 20, 20); }},
        {"tab", [&] { return MovilW::NuevoTab(root, 200, 80, L"", 150); }},
        {"panel", [&] { return GuiTouchPanel(root, {"qirna_green.png", 20, 20, 220, 255}, 200, 80); }},
    };
    for (const auto& c : cases) {
        gui::CComponent* made = c.make();
        made->SetPosition(400, 300);
        Frame(std::string("touch_art_") + c.what + ".png");
        EXPECT_TRUE(Near(At(500, 340), {30, 160, 90}, 10))
            << c.what << ": " << At(500, 340)[0] << "," << At(500, 340)[1] << "," << At(500, 340)[2];
        delete made;
    }
}

TEST_F(LoginScreensPng, ALoadingPictureCoversTheScreenCroppedToItsShape)
{
    std::filesystem::create_directories("mods/texture/gui");
    vyr_guiscript::GuiTexturePageWriter art(1000, 500);
    art.Fill(0, 0, 1000, 500, 200, 30, 30);
    art.Fill(0, 0, 56, 500, 30, 200, 30); // cropped away on the left
    ASSERT_TRUE(art.Write("mods/texture/gui/qirna_loading_1.png"));
    std::filesystem::copy_file("mods/texture/gui/qirna_loading_1.png", "texture/gui/qirna_loading_1.png");
    CLoadingGui loading("LoadingGui");
    ASSERT_EQ(loading.Create(), 1);
    EXPECT_FALSE(loading.GetMovie()->IsVisible()) << "the picture takes the movie's place";
    const PlaneSnapShot& shot = loading.GetArtPanel()->GetSurface()->front().m_BaseShot;
    EXPECT_NEAR(shot.uvLeft, 0.056f, 0.001f);
    EXPECT_NEAR(shot.uvRight, 0.944f, 0.001f);
    EXPECT_FLOAT_EQ(shot.uvTop, 0.0f);
    EXPECT_FLOAT_EQ(shot.uvBottom, 1.0f);
    Frame("loading_picture.png", [&] { loading.Render(); });
    EXPECT_TRUE(Near(At(4, 300), {200, 30, 30}, 12)) << "the green strip is cropped away";
    EXPECT_TRUE(Near(At(1275, 300), {200, 30, 30}, 12));
    loading.Destroy();
}

// A teleport's loading comes over the shown HUD: whichever fills the screen, the picture or an opaque movie,
// hides the HUD's texts in the text layout as on screen, and the loading's own texts stay apart. Through a
// translucent movie the HUD's texts show, and meet the loading's.
TEST_F(LoginScreensPng, TheLoadingScreenHidesTheWindowsUnderItInTheTextLayout)
{
    VYR_SKIP_UNLESS_INSTALLED(gui_test::GameFontsPresent(),
                              "fonts-dejavu, fonts-unifont or fonts-wqy-zenhei not installed");
    struct SCase {
        const char* what;
        bool picture;
        std::uint8_t movieAlpha;
        bool hudHidden;
    };
    for (const SCase& c : {SCase{"picture", true, 255, true}, SCase{"movie", false, 255, true},
                           SCase{"translucent_movie", false, 120, false}}) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all("mods/texture/gui");
        if (c.picture) {
            std::filesystem::create_directories("mods/texture/gui");
            vyr_guiscript::GuiTexturePageWriter art(1280, 720);
            art.Fill(0, 0, 1280, 720, 200, 30, 30);
            ASSERT_TRUE(art.Write("mods/texture/gui/qirna_loading_1.png"));
            std::filesystem::copy_file("mods/texture/gui/qirna_loading_1.png", "texture/gui/qirna_loading_1.png",
                                       std::filesystem::copy_options::overwrite_existing);
        } else {
            vyr_guiscript::FlashMovieWriter movie(64, 32, 8.0f);
            movie.AddImage(30, 60, 200, c.movieAlpha);
            ASSERT_TRUE(movie.Map({0}).Write("flash_cuadros/loading_cover"));
        }
        gui::CGUIManager* screen = CQelPLGuiManager::GetInstance()->GetGuiManager();
        gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
        // The quick slots' digits along the bottom, under the tip and the "Cargando..." line.
        auto hud = std::make_unique<gui::CDialog>(CRectangle(0, 0, kW, kH), screen, surfaces, false);
        hud->SetPriority(1000);
        std::vector<std::unique_ptr<gui::CStaticBox>> digits;
        for (const int x : {40, 280, 520, 760, 1000}) {
            digits.push_back(std::make_unique<gui::CStaticBox>(CRectangle(x, kH - 70, x + 200, kH - 40), hud.get(),
                                                               surfaces, 0x04, 0));
            digits.back()->CreateFontStd(const_cast<char*>("Default"), 150, 0);
            digits.back()->SetText(L"1 2 3 4");
        }
        CLoadingGui loading("LoadingGui");
        ASSERT_EQ(loading.Create(), 1);
        EXPECT_EQ(loading.GetMovie()->IsVisible(), !c.picture);
        if (!c.picture) {
            ASSERT_TRUE(loading.GetMovie()->Load("Loading_Cover.swf", 0));
        }
        // A tip of two full lines.
        loading.GetTipText()->SetText(L"combate autom\u00E1tico cuando la vida baja, con la barra\\ny los "
                                      L"atajos de la parte de abajo de la pantalla.");
        Frame(std::string("loading_over_hud_") + c.what + ".png");
        if (c.hudHidden) {
            EXPECT_TRUE(Near(At(300, 300), c.picture ? Rgb{200, 30, 30} : Rgb{30, 60, 200}, 12))
                << "it fills the screen";
        }
        // As the client's capture reads it: a window that says it paints an opaque back hides what is under it.
        EXPECT_EQ(loading.PaintsOpaqueBack(), c.hudHidden);
        // Wholly opaque, it hides the world too, whose draws then only build what play will need; a screen
        // fading out lets the world show through, though it still hides the texts under it.
        EXPECT_EQ(loading.HidesWhatIsUnder(), c.hudHidden);
        if (c.picture) {
            loading.SetAlpha(230);
            EXPECT_TRUE(loading.PaintsOpaqueBack());
            EXPECT_FALSE(loading.HidesWhatIsUnder());
            loading.SetAlpha(255);
            EXPECT_TRUE(loading.HidesWhatIsUnder());
        }
        std::set<const gui::CComponent*> backs;
        if (loading.PaintsOpaqueBack())
            backs.insert(loading.GetRoot());
        const std::vector<gui::CTextLayout::SLine> layout = gui::CTextLayout::Collect(*screen, {}, backs);
        EXPECT_EQ(std::count_if(layout.begin(), layout.end(),
                                [](const gui::CTextLayout::SLine& l) { return l.text == "1 2 3 4"; }),
                  5)
            << "the HUD's texts are in the layout, under the loading screen";
        const std::vector<gui::CTextLayout::SOverlap> overlaps = gui::CTextLayout::Overlaps(layout);
        for (const gui::CTextLayout::SOverlap& o : overlaps) {
            // Only the HUD's texts may meet the loading's, and only where they show through.
            EXPECT_FALSE(c.hudHidden) << o.a.window << ":" << o.a.box << " \"" << o.a.text << "\" and " << o.b.window
                                      << ":" << o.b.box << " \"" << o.b.text << "\" overlap by " << o.width << " x "
                                      << o.height;
            EXPECT_NE(o.a.window == "dlgMain", o.b.window == "dlgMain") << "the loading's own texts stay apart";
        }
        EXPECT_EQ(overlaps.empty(), c.hudHidden);
        loading.Destroy();
        digits.clear();
        hud.reset();
    }
}


// The loading screen is made before the world's windows, which come under it while it shows. A picture may be
// taken on any of its frames, the first before any paint of it among them: the layout counts it as covering
// the windows made under it exactly while its movie's frame covers them, opaque, and not while it fades out.
TEST_F(LoginScreensPng, TheLoadingScreenCoversTheWindowsMadeUnderItOnEveryFrame)
{
    VYR_SKIP_UNLESS_INSTALLED(gui_test::GameFontsPresent(),
                              "fonts-dejavu, fonts-unifont or fonts-wqy-zenhei not installed");
    struct SCase {
        const char* what;
        bool paintedBefore;
        unsigned char alpha;
        bool covers;
    };
    vyr_guiscript::FlashMovieWriter movie(64, 32, 8.0f);
    movie.AddImage(30, 60, 200, 255);
    ASSERT_TRUE(movie.Map({0}).Write("flash_cuadros/loading_cover"));
    std::filesystem::remove_all("mods/texture/gui");
    for (const SCase& c : {SCase{"first_frame", false, 255, true}, SCase{"later_frame", true, 255, true},
                           SCase{"fading_out", true, 120, false}}) {
        SCOPED_TRACE(c.what);
        gui::CGUIManager* screen = CQelPLGuiManager::GetInstance()->GetGuiManager();
        gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
        CLoadingGui loading("LoadingGui");
        ASSERT_EQ(loading.Create(), 1);
        ASSERT_TRUE(loading.GetMovie()->Load("Loading_Cover.swf", 0));
        if (c.paintedBefore)
            Frame(std::string("loading_made_under_") + c.what + "_before.png");
        // The quick slots, made after the screen: a flat-faced button and their digits under its line.
        auto hud = std::make_unique<gui::CDialog>(CRectangle(0, 0, kW, kH), screen, surfaces, false);
        hud->SetPriority(1000);
        gui::CPanel* previous = GuiTouchPanel(hud.get(), SGuiTouchLook{nullptr, 90, 90, 90, 255}, 14, 12);
        previous->SetID("btnSlotPrev");
        previous->SetPosition(713, 714);
        auto digits = std::make_unique<gui::CStaticBox>(CRectangle(660, kH - 62, 900, kH - 40), hud.get(), surfaces,
                                                        0x04, 0);
        digits->CreateFontStd(const_cast<char*>("Default"), 150, 0);
        digits->SetText(L"1 2 3 4 5 6");
        loading.SetAlpha(c.alpha);
        // As the client's capture reads it.
        std::set<const gui::CComponent*> backs;
        if (loading.PaintsOpaqueBack())
            backs.insert(loading.GetRoot());
        const std::vector<gui::CTextLayout::SLine> layout = gui::CTextLayout::Collect(*screen, {}, backs);
        Frame(std::string("loading_made_under_") + c.what + ".png");
        if (c.covers) {
            EXPECT_TRUE(Near(At(300, 300), Rgb{30, 60, 200}, 12)) << "the movie fills the screen";
        } else {
            EXPECT_FALSE(Near(At(300, 300), Rgb{30, 60, 200}, 12)) << "what is under it shows through";
        }
        EXPECT_EQ(loading.PaintsOpaqueBack(), c.covers);
        // Every face reads flat: only one no later window covers is listed.
        const std::vector<unsigned char> one(std::size_t(kW) * kH * 3, 40);
        const std::vector<gui::CTextLayout::SLine> flat = gui::CTextLayout::FlatFaces(layout, one.data(), kW, kH, 3);
        EXPECT_EQ(std::count_if(flat.begin(), flat.end(),
                                [](const gui::CTextLayout::SLine& l) { return l.box.ends_with("btnSlotPrev"); }),
                  c.covers ? 0 : 1);
        EXPECT_EQ(gui::CTextLayout::Overlaps(layout).empty(), c.covers)
            << "the digits meet the \"Cargando...\" line only where they show";
        loading.Destroy();
        digits.reset();
        hud.reset();
    }
}

} // namespace
