// The client's start with its GUI: the UI configuration, display strings, GUI
// bridge and set-up, message boxes, cursor and input action map over the demo
// start-up files; a missing UI configuration; input routed GUI first.
#include "VyrClient/Client/Main/ui/framework/CCursorManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CMsgBoxManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/logic/CInputActionMap.h"
#include "VyrClient/Client/Main/logic/CInputHandler.h"
#include "VyrClient/Client/Main/shell/CVyrApplication.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/shell/CVyrInputEventListener.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/CSetupGUI.h"
#include "port/input/CSdlInputSource.h"
#include "core/QelCoreApi.h"
#include "port/download/StateFiles.h"
#include "tools/demo/BootDemo.h"
#include "tools/demo/TablesDemo.h"
#include "tools/netpeer/ScriptedPeer.h"
#include "VyrClient/Client/Main/VyrScreensLink.h"
#if VYR_HAS_ENGINE
#include "tests/support/VyrTestPaths.h"
#include "tests/support/WrittenOnce.h"
#include "port/device/BgfxDevice.h"
#include "port/gpu/rwgpu.h"
#include <stb_image.h>
#endif

#include <SDL3/SDL.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class AppGuiFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        old = fs::current_path();
        dir = fs::temp_directory_path() / ("vyr_appgui_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::current_path(dir);
        // The demo's tables and start files: written once a program, copied for each case.
        ASSERT_TRUE(vyr_tests::WrittenOnce::CopyInto(
            "demo start",
            [](const std::string& folder) {
                return vyr_demo::WriteTablesDemo(folder + "/data") && vyr_demo::WriteBootDemo(folder);
            },
            "."));
        vyr::AsegurarConfig(dir.string());
        ASSERT_TRUE(SDL_Init(SDL_INIT_VIDEO)) << SDL_GetError();
#if VYR_HAS_ENGINE
        RwBgfxSetBackend(RWGPU_BACKEND_NOOP);
#endif
    }
    void TearDown() override
    {
        SDL_Quit();
        fs::current_path(old);
        fs::remove_all(dir);
    }
    static std::string AppGuiRead(const fs::path& p)
    {
        std::ifstream f(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    fs::path old, dir;
};

TEST_F(AppGuiFolder, CreateBringsUpTheGuiAndDestroyTakesItDown)
{
    CVyrApplication app;
    ASSERT_TRUE(app.Create(nullptr, 0, 0, 1024, 768, false));
    EXPECT_FALSE(fs::exists("create_fail.txt"));
    EXPECT_NE(app.GetGlobal().GetUIConfig(), nullptr);
    EXPECT_EQ(app.GetGlobal().m_iClientWidth, 1024);
    EXPECT_EQ(app.GetGlobal().m_iClientHeight, 768);
    ASSERT_NE(CQelPLGuiManager::GetInstance()->GetGuiManager(), nullptr);
    EXPECT_EQ(gui::CSetupGUI::m_pGuiManager, CQelPLGuiManager::GetInstance()->GetGuiManager());
    EXPECT_NE(CMsgBoxManager::GetInstance(), nullptr);
    EXPECT_NE(CInputActionMap::GetInstance(), nullptr) << "made with the simulation's session";
    EXPECT_EQ(CCursorManager::GetInstance()->GetCursorState(), CCursorManager::CS_LOBBY);
    EXPECT_STREQ(CDisplayStringManager::GetInstance()->GetString("DST_LOGIN_CONNECTING"), L"Conectando...");
    CQelApplication::m_uiFrameRate = 0;
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(app.Iterate());
    CQelApplication::m_uiFrameRate = 1000;
    app.Destroy();
    EXPECT_EQ(CQelPLGuiManager::GetInstance()->GetGuiManager(), nullptr);
    EXPECT_EQ(gui::CSetupGUI::m_pGuiManager, nullptr);
    EXPECT_EQ(CMsgBoxManager::GetInstance(), nullptr);
    EXPECT_EQ(CInputActionMap::GetInstance(), nullptr);
    EXPECT_EQ(app.GetGlobal().GetUIConfig(), nullptr);
    CDisplayStringManager::GetInstance()->Clear();
}

TEST_F(AppGuiFolder, AMissingUIConfigurationFailsTheStartWithItsLine)
{
    fs::remove("script/UIConfig.xml");
    CVyrApplication app;
    EXPECT_FALSE(app.Create(nullptr, 0, 0, 1024, 768, false));
    EXPECT_EQ(AppGuiRead("create_fail.txt"),
              "CreateSubSystem failed at VyrApplication:487: .\\script\\UIConfig.xml: not "
              "loaded: The system cannot locate the object specified.\n");
    EXPECT_EQ(CQelPLGuiManager::GetInstance()->GetGuiManager(), nullptr) << "the GUI comes after it";
    app.Destroy();
}

#if VYR_HAS_ENGINE
// Runs the client on the OpenGL renderer at 1280 x 768 until it captures its
// login screen into png; the capture's pixels as RGBA rows, empty when none.
std::vector<unsigned char> AppGuiCaptureLoginScreen(const std::string& png)
{
    std::filesystem::remove(png);
    ::setenv("RWGPU_FFP_PS_DIR", (VYR_BUILD_DIR + "/bundle").c_str(), 1);
    ::setenv("VYR_QUIT_AFTER_MS", "300", 1);
    ::setenv("VYR_SHOT", png.c_str(), 1);
    // A login server that listens: a refused one would put its alarm over the screen.
    vyr::netpeer::ScriptedPeer peer;
    EXPECT_TRUE(peer.Ok());
    CVyrGlobal::SetLoginServer("127.0.0.1", peer.Port());
    Vyr_LinkScreens();
    {
        RwBgfxSetBackend(RWGPU_BACKEND_GL);
        RwBgfxSetDisplaySize(1280, 768);
        CVyrApplication app;
        ::unsetenv("VYR_QUIT_AFTER_MS");
        ::unsetenv("VYR_SHOT");
        EXPECT_TRUE(app.Create(nullptr, 0, 0, 1280, 768, false));
        CQelApplication::m_uiFrameRate = 0;
        for (int frames = 0; app.Iterate() && frames < 100000; ++frames) {
        }
        CQelApplication::m_uiFrameRate = 1000;
        app.Destroy();
    }
    Vyr_UnLinkScreens();
    CVyrGlobal::SetLoginServer("", 0);
    int w = 0, h = 0, n = 0;
    unsigned char* pixels = stbi_load(png.c_str(), &w, &h, &n, 4);
    std::vector<unsigned char> rgba;
    if (pixels && w == 1280 && h == 768)
        rgba.assign(pixels, pixels + size_t(w) * size_t(h) * 4);
    stbi_image_free(pixels);
    return rgba;
}

struct AppGuiRgb {
    int r, g, b;
};

AppGuiRgb AppGuiPixel(const std::vector<unsigned char>& rgba, int x, int y)
{
    const unsigned char* p = rgba.data() + (size_t(y) * 1280 + size_t(x)) * 4;
    return {p[0], p[1], p[2]};
}

// The client's first screen on the OpenGL renderer, 1280 wide and the window's
// least height of 768: the login screen over the demo data, kept as a PNG beside
// the build; the logo scaled to 600 x 300 at (20, 234), the panel at (640, 169).
TEST_F(AppGuiFolder, TheLoginScreenAt1280x768)
{
    const std::vector<unsigned char> pixels =
        AppGuiCaptureLoginScreen(VYR_BUILD_DIR + "/tests/VyrClient/Client/Main/shell/login_screen_1280x768.png");
    ASSERT_FALSE(pixels.empty());
    // Over the screen's background picture: the logo's gold rim runs just inside (20, 234)-(620, 534), and
    // the account field's white backdrop starts 40 into the panel.
    const auto near = [&](int x, int y, AppGuiRgb want) {
        const AppGuiRgb p = AppGuiPixel(pixels, x, y);
        return std::abs(p.r - want.r) <= 12 && std::abs(p.g - want.g) <= 12 && std::abs(p.b - want.b) <= 12;
    };
    const AppGuiRgb rim{225, 180, 70};
    for (const auto& [x, y] : {std::pair{39, 384}, std::pair{601, 384}, std::pair{320, 260}, std::pair{320, 508}})
        EXPECT_TRUE(near(x, y, rim)) << "the logo's rim at " << x << ", " << y;
    for (const auto& [x, y] : {std::pair{33, 384}, std::pair{607, 384}, std::pair{320, 254}, std::pair{320, 514}})
        EXPECT_FALSE(near(x, y, rim)) << "beyond the logo at " << x << ", " << y;
    const auto white = [&](int x, int y) {
        const AppGuiRgb p = AppGuiPixel(pixels, x, y);
        return p.r + p.g + p.b > 700;
    };
    EXPECT_TRUE(white(640 + 40 + 5, 169 + 106 + 5)) << "the account field";
    EXPECT_FALSE(white(640 + 35, 169 + 106 + 5));
}

// The capture keeps every channel in its place, whatever the surface: the
// logo as the demo writer drew it (its gold rim, the gold letters of the name),
// the login button's flat orange, and the title's text colour 0x32AAFF (red
// in the low byte, so orange too) at its most orange glyph pixel.
TEST_F(AppGuiFolder, TheLoginScreenCaptureKeepsRedGreenAndBlue)
{
    const std::vector<unsigned char> pixels =
        AppGuiCaptureLoginScreen(VYR_BUILD_DIR + "/tests/VyrClient/Client/Main/shell/login_screen_channels.png");
    ASSERT_FALSE(pixels.empty());
    struct Case {
        const char* what;
        int x, y;
        AppGuiRgb want;
        bool button;
    };
    const Case cases[] = {
        {"logo rim, textured", 39, 384, {225, 180, 70}, false},
        {"logo letters, textured", 320, 384, {250, 210, 90}, false},
        {"login button, flat", 640 + 40 + 6, 169 + 300 + 6, {255, 140, 20}, true},
    };
    // While the demo's server connection is still being refused the login
    // button shows its flat grey disabled look instead, which has no order.
    const AppGuiRgb disabled{110, 110, 110};
    for (Case c : cases) {
        const AppGuiRgb p = AppGuiPixel(pixels, c.x, c.y);
        if (c.button && std::abs(p.r - p.b) < 12)
            c.want = disabled;
        EXPECT_NEAR(p.r, c.want.r, 12) << c.what;
        EXPECT_NEAR(p.g, c.want.g, 12) << c.what;
        EXPECT_NEAR(p.b, c.want.b, 12) << c.what;
    }
    // The title's most orange pixel: the panel over the background's sky is bluer than any of its glyphs.
    AppGuiRgb title{0, 0, 255};
    for (int y = 169; y < 169 + 50; ++y)
        for (int x = 640; x < 640 + 560; ++x) {
            const AppGuiRgb p = AppGuiPixel(pixels, x, y);
            if (p.r - p.b > title.r - title.b)
                title = p;
        }
    EXPECT_NEAR(title.r, 255, 20) << "title text";
    EXPECT_NEAR(title.g, 170, 20) << "title text";
    EXPECT_NEAR(title.b, 50, 20) << "title text";
}
#endif

struct AppGuiInputCounter {
    int keys = 0, mice = 0;
    int OnKey(unsigned long) { return ++keys; }
    int OnMouse(unsigned long) { return ++mice; }
};

// Keys and the mouse reach the game's input handler unless a text box holds the
// typing or the handler is off.
TEST(CVyrInputEventListener, RoutesToTheInputHandlerUnlessTypingOrDisabled)
{
    CVyrGlobal global;
    AppGuiInputCounter counter;
    CInputHandler* handler = CInputHandler::GetInstance();
    void* key = handler->LinkKeyDown(&counter, &AppGuiInputCounter::OnKey);
    void* mouse = handler->LinkMouseDown(&counter, &AppGuiInputCounter::OnMouse);
    CVyrInputEventListener* listener = CVyrInputEventListener::GetInstance();
    listener->OnKeyDown('a', 0, 0);
    listener->OnMouseDown(5, 5, 0, false);
    EXPECT_EQ(counter.keys, 1);
    EXPECT_EQ(counter.mice, 1);
    global.m_bTextInputFocus = 1;
    listener->OnKeyDown('a', 0, 0);
    listener->OnMouseDown(5, 5, 0, false);
    EXPECT_EQ(counter.keys, 1);
    EXPECT_EQ(counter.mice, 1);
    global.m_bTextInputFocus = 0;
    handler->m_bEnabled = 0;
    listener->OnKeyDown('a', 0, 0);
    EXPECT_EQ(counter.keys, 1);
    handler->m_bEnabled = 1;
    handler->UnLinkKeyDown(key);
    handler->UnLinkMouseDown(mouse);
}

// What a focused GUI field and the game's action callbacks see, in order.
struct AppGuiKeyRoad {
    std::vector<std::string> log;
    void Focus(gui::CComponent*, CInputDevice*, const CKey& key)
    {
        log.push_back("gui " + std::to_string(key.m_nCode));
    }
    int Move(unsigned int code) { return Note("move " + std::to_string(code)); }
    int Dash(unsigned int dir) { return Note("dash " + std::to_string(dir)); }
    int Note(const std::string& s)
    {
        log.push_back(s);
        return 1;
    }
};

void AppGuiPushKey(SDL_EventType type, SDL_Scancode scancode)
{
    SDL_Event e{};
    e.type = type;
    e.key.scancode = scancode;
    e.key.key = SDL_GetKeyFromScancode(scancode, SDL_KMOD_NONE, false);
    e.key.down = type == SDL_EVENT_KEY_DOWN;
    ASSERT_TRUE(SDL_PushEvent(&e)) << SDL_GetError();
}

// Drains SDL's queue into the client's input source, as a frame does.
void AppGuiPumpInput()
{
    SDL_Event e;
    while (SDL_PollEvent(&e))
        VyrGetInputSource()->ProcessEvent(&e);
}

// Key events that SDL delivers, headless, reach the focused GUI field first
// and then the action map: W then A held give the move codes 1 and 13, and W
// tapped twice within the double-tap window dashes forward. The frame's time
// is handed to the action map by hand, so no clock is raced.
TEST_F(AppGuiFolder, SdlKeyEventsReachTheGuiFocusThenTheActionCallbacks)
{
    CVyrApplication app;
    ASSERT_TRUE(app.Create(nullptr, 0, 0, 1024, 768, false));
    gui::CGUIManager* guiManager = CQelPLGuiManager::GetInstance()->GetGuiManager();
    ASSERT_NE(guiManager, nullptr);
    CInputActionMap* map = CInputActionMap::GetInstance();
    ASSERT_NE(map, nullptr);
    AppGuiKeyRoad road;
    auto* field = new gui::CComponent(CRectangle(0, 0, 50, 20), guiManager, nullptr);
    gui::CSlot focusSlot = field->SigKeyDown().Connect(&road, &AppGuiKeyRoad::Focus);
    guiManager->SetFocus(field);
    map->LinkKeyboardMove(&road, &AppGuiKeyRoad::Move);
    map->LinkKeyboardDashMove(&road, &AppGuiKeyRoad::Dash);
    const auto tick = [&](float seconds) {
        RWS::CMsg msg(g_EventUpdateTick, &seconds);
        map->HandleEvents(msg);
    };

    AppGuiPushKey(SDL_EVENT_KEY_DOWN, SDL_SCANCODE_W);
    AppGuiPushKey(SDL_EVENT_KEY_DOWN, SDL_SCANCODE_A);
    AppGuiPumpInput();
    EXPECT_EQ(road.log, (std::vector<std::string>{"gui 87", "move 1", "gui 65", "move 13"}));
    AppGuiPushKey(SDL_EVENT_KEY_UP, SDL_SCANCODE_A);
    AppGuiPushKey(SDL_EVENT_KEY_UP, SDL_SCANCODE_W);
    AppGuiPumpInput();
    tick(1.0f); // the held keys' taps are forgotten

    road.log.clear();
    for (int tap = 0; tap < 2; ++tap) {
        AppGuiPushKey(SDL_EVENT_KEY_DOWN, SDL_SCANCODE_W);
        AppGuiPumpInput();
        tick(0.05f);
        AppGuiPushKey(SDL_EVENT_KEY_UP, SDL_SCANCODE_W);
        AppGuiPumpInput();
        tick(0.05f);
    }
    EXPECT_NE(std::find(road.log.begin(), road.log.end(), "dash 1"), road.log.end())
        << ::testing::PrintToString(road.log);
    EXPECT_EQ(road.log.front(), "gui 87");

    map->UnLinkKeyboardMove();
    map->UnLinkKeyboardDashMove();
    delete field;
    app.Destroy();
    CDisplayStringManager::GetInstance()->Clear();
}

// What a window under the pointer reads off a press and a release.
struct AppGuiClickFlags {
    std::vector<int> codes;
    void Down(const CKey& key) { codes.push_back(key.m_nCode); }
    void Up(const CKey& key) { codes.push_back(key.m_nCode); }
};

// The held modifiers reach the window with the click, as the quick slot bar's
// control-click needs.
TEST_F(AppGuiFolder, TheListenerHandsTheHeldModifiersToTheClickedWindow)
{
    CVyrApplication app;
    ASSERT_TRUE(app.Create(nullptr, 0, 0, 1024, 768, false));
    gui::CGUIManager* guiManager = CQelPLGuiManager::GetInstance()->GetGuiManager();
    ASSERT_NE(guiManager, nullptr);
    AppGuiClickFlags flags;
    auto* window = new gui::CComponent(CRectangle(0, 0, 50, 20), guiManager, nullptr);
    gui::CSlot down = window->SigMouseDown().Connect(&flags, &AppGuiClickFlags::Down);
    gui::CSlot up = window->SigMouseUp().Connect(&flags, &AppGuiClickFlags::Up);
    const struct {
        SDL_Keymod mod;
        int code;
    } cases[] = {{SDL_KMOD_NONE, 0},
                 {SDL_KMOD_LCTRL, 8},
                 {SDL_KMOD_RCTRL, 8},
                 {SDL_KMOD_LSHIFT, 4},
                 {SDL_KMOD_LCTRL | SDL_KMOD_RSHIFT, 12},
                 {SDL_KMOD_LALT, 0}};
    CVyrInputEventListener* listener = CVyrInputEventListener::GetInstance();
    for (const auto& c : cases) {
        flags.codes.clear();
        SDL_SetModState(c.mod);
        listener->OnMouseDown(10, 10, 0, false);
        listener->OnMouseUp(10, 10, 0);
        EXPECT_EQ(flags.codes, (std::vector<int>{c.code, c.code})) << c.mod;
    }
    SDL_SetModState(SDL_KMOD_NONE);
    delete window;
    app.Destroy();
    CDisplayStringManager::GetInstance()->Clear();
}

} // namespace

namespace {

void AppGuiPushWheel(float x, float y, float notches)
{
    SDL_Event move{};
    move.type = SDL_EVENT_MOUSE_MOTION;
    move.motion.x = x;
    move.motion.y = y;
    ASSERT_TRUE(SDL_PushEvent(&move)) << SDL_GetError();
    SDL_Event e{};
    e.type = SDL_EVENT_MOUSE_WHEEL;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    e.wheel.y = notches;
    e.wheel.mouse_x = x;
    e.wheel.mouse_y = y;
    ASSERT_TRUE(SDL_PushEvent(&e)) << SDL_GetError();
}

struct AppGuiWheels {
    std::vector<int> world, window;
    int OnWorld(unsigned long record)
    {
        world.push_back(reinterpret_cast<const SMouseData*>(record)->zDelta);
        return 1;
    }
    void OnWindow(int, short delta, CPos&) { window.push_back(delta); }
};

// A wheel turned over a window is the window's: the world's camera never sees it; over the world it does.
TEST_F(AppGuiFolder, AWheelOverAWindowStaysInTheWindow)
{
    CVyrApplication app;
    ASSERT_TRUE(app.Create(nullptr, 0, 0, 1024, 768, false));
    gui::CGUIManager* guiManager = CQelPLGuiManager::GetInstance()->GetGuiManager();
    ASSERT_NE(guiManager, nullptr);
    AppGuiWheels wheels;
    auto* window = new gui::CComponent(CRectangle(100, 100, 300, 300), guiManager, nullptr);
    gui::CSlot slot = window->SigMouseWheel().Connect(&wheels, &AppGuiWheels::OnWindow);
    CInputHandler* handler = CInputHandler::GetInstance();
    void* link = handler->LinkMouseWheel(&wheels, &AppGuiWheels::OnWorld);
    AppGuiPushWheel(150, 150, 1);
    AppGuiPumpInput();
    EXPECT_EQ(wheels.window, (std::vector<int>{120}));
    EXPECT_TRUE(wheels.world.empty()) << "over the window";
    AppGuiPushWheel(600, 500, -1);
    AppGuiPumpInput();
    EXPECT_EQ(wheels.world, (std::vector<int>{-120})) << "over the world";
    AppGuiPushWheel(150, 150, 1);
    AppGuiPumpInput();
    EXPECT_EQ(wheels.world, (std::vector<int>{-120})) << "over the window again";
    handler->UnLinkMouseWheel(link);
    delete window;
    app.Destroy();
    CDisplayStringManager::GetInstance()->Clear();
}

} // namespace

namespace {

void AppGuiPushButton(SDL_EventType type, float x, float y)
{
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.clicks = 1;
    e.button.down = type == SDL_EVENT_MOUSE_BUTTON_DOWN;
    e.button.x = x;
    e.button.y = y;
    ASSERT_TRUE(SDL_PushEvent(&e)) << SDL_GetError();
}

// A left click as SDL queues it: the pointer comes, the button goes down and up.
void AppGuiPushClick(float x, float y)
{
    SDL_Event move{};
    move.type = SDL_EVENT_MOUSE_MOTION;
    move.motion.x = x;
    move.motion.y = y;
    ASSERT_TRUE(SDL_PushEvent(&move)) << SDL_GetError();
    AppGuiPushButton(SDL_EVENT_MOUSE_BUTTON_DOWN, x, y);
    AppGuiPushButton(SDL_EVENT_MOUSE_BUTTON_UP, x, y);
}

void AppGuiPushModKey(SDL_EventType type, SDL_Scancode scancode, SDL_Keymod mod)
{
    SDL_Event e{};
    e.type = type;
    e.key.scancode = scancode;
    e.key.key = SDL_GetKeyFromScancode(scancode, SDL_KMOD_NONE, false);
    e.key.mod = mod;
    e.key.down = type == SDL_EVENT_KEY_DOWN;
    ASSERT_TRUE(SDL_PushEvent(&e)) << SDL_GetError();
}

// What a window and the world each get of the pointer and the keys.
struct AppGuiTwoSides {
    int windowDowns = 0, windowKeys = 0;
    std::vector<int> windowCodes;
    int worldDowns = 0, worldUps = 0, worldMoves = 0, worldKeys = 0;
    void WindowDown(const CKey& key)
    {
        ++windowDowns;
        windowCodes.push_back(key.m_nCode);
    }
    void WindowUp(const CKey& key) { windowCodes.push_back(key.m_nCode); }
    void WindowKey(gui::CComponent*, CInputDevice*, const CKey&) { ++windowKeys; }
    int WorldDown(unsigned long) { return ++worldDowns; }
    int WorldUp(unsigned long) { return ++worldUps; }
    int WorldMove(unsigned long) { return ++worldMoves; }
    int WorldKey(unsigned long) { return ++worldKeys; }
};

// A clicked window takes the click and the focus, and the world nothing; the
// next click in the world is the world's, pointing there reaches it once the
// pointer has left the window, and the keys after it go to the world, not to
// the window clicked before.
TEST_F(AppGuiFolder, AClickInTheWorldAfterAWindowActsInTheWorldAndTakesTheKeys)
{
    CVyrApplication app;
    ASSERT_TRUE(app.Create(nullptr, 0, 0, 1024, 768, false));
    gui::CGUIManager* guiManager = CQelPLGuiManager::GetInstance()->GetGuiManager();
    ASSERT_NE(guiManager, nullptr);
    AppGuiTwoSides sides;
    auto* window = new gui::CComponent(CRectangle(100, 100, 300, 300), guiManager, nullptr);
    gui::CSlot down = window->SigMouseDown().Connect(&sides, &AppGuiTwoSides::WindowDown);
    gui::CSlot key = window->SigKeyDown().Connect(&sides, &AppGuiTwoSides::WindowKey);
    CInputHandler* handler = CInputHandler::GetInstance();
    void* worldDown = handler->LinkMouseDown(&sides, &AppGuiTwoSides::WorldDown);
    void* worldUp = handler->LinkMouseUp(&sides, &AppGuiTwoSides::WorldUp);
    void* worldMove = handler->LinkMouseMove(&sides, &AppGuiTwoSides::WorldMove);
    void* worldKey = handler->LinkKeyDown(&sides, &AppGuiTwoSides::WorldKey);

    AppGuiPushClick(150, 150);
    AppGuiPumpInput();
    EXPECT_EQ(sides.windowDowns, 1);
    EXPECT_EQ(guiManager->GetFocus(), window);
    EXPECT_EQ(sides.worldDowns + sides.worldUps + sides.worldMoves, 0) << "the window's click is not the world's";

    SDL_Event move{};
    move.type = SDL_EVENT_MOUSE_MOTION;
    move.motion.x = 600;
    move.motion.y = 500;
    ASSERT_TRUE(SDL_PushEvent(&move)) << SDL_GetError();
    AppGuiPumpInput();
    EXPECT_EQ(sides.worldMoves, 1) << "pointing in the world while the window keeps the focus";

    AppGuiPushClick(620, 510);
    AppGuiPumpInput();
    EXPECT_EQ(sides.worldDowns, 1) << "the world click acts";
    EXPECT_EQ(sides.worldUps, 1);
    EXPECT_EQ(sides.windowDowns, 1);
    EXPECT_NE(guiManager->GetFocus(), window) << "the world click took the focus from the window";

    AppGuiPushKey(SDL_EVENT_KEY_DOWN, SDL_SCANCODE_W);
    AppGuiPushKey(SDL_EVENT_KEY_UP, SDL_SCANCODE_W);
    AppGuiPumpInput();
    EXPECT_EQ(sides.worldKeys, 1) << "the key goes to the world";
    EXPECT_EQ(sides.windowKeys, 0) << "and not to the window clicked before";

    handler->UnLinkMouseDown(worldDown);
    handler->UnLinkMouseUp(worldUp);
    handler->UnLinkMouseMove(worldMove);
    handler->UnLinkKeyDown(worldKey);
    delete window;
    app.Destroy();
    CDisplayStringManager::GetInstance()->Clear();
}

// A control-click as SDL queues it, the control key's press, the click and the
// key's release read in one frame, reaches the window under the pointer with
// the control flag 8 on its press and its release (the quick slot bar empties
// a slot on it); the click after the release carries none.
TEST_F(AppGuiFolder, AControlClickFromSdlReachesTheWindowWithItsControlFlag)
{
    CVyrApplication app;
    ASSERT_TRUE(app.Create(nullptr, 0, 0, 1024, 768, false));
    gui::CGUIManager* guiManager = CQelPLGuiManager::GetInstance()->GetGuiManager();
    ASSERT_NE(guiManager, nullptr);
    AppGuiTwoSides sides;
    auto* window = new gui::CComponent(CRectangle(100, 100, 300, 300), guiManager, nullptr);
    gui::CSlot down = window->SigMouseDown().Connect(&sides, &AppGuiTwoSides::WindowDown);
    gui::CSlot up = window->SigMouseUp().Connect(&sides, &AppGuiTwoSides::WindowUp);
    AppGuiPushModKey(SDL_EVENT_KEY_DOWN, SDL_SCANCODE_LCTRL, SDL_KMOD_LCTRL);
    AppGuiPushClick(150, 150);
    AppGuiPushModKey(SDL_EVENT_KEY_UP, SDL_SCANCODE_LCTRL, SDL_KMOD_NONE);
    AppGuiPushClick(160, 160);
    AppGuiPumpInput();
    EXPECT_EQ(sides.windowCodes, (std::vector<int>{8, 8, 0, 0}));
    delete window;
    app.Destroy();
    CDisplayStringManager::GetInstance()->Clear();
}

} // namespace
