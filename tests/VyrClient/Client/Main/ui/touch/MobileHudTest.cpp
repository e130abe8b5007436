// The touch HUD's fingers: where a landing finger becomes the stick, a
// button or the mouse, what the buttons inject into the action map, the
// pinch's wheel steps, the HUD giving way to every mobile window, the stick's
// walking direction, the drawn shapes, the desktop dialogs laid out round the
// HUD and the transformation's cancel button; the line a first finger on the
// window writes about its sizes.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include "VyrClient/Client/Main/logic/CInputActionMap.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/ui/chat/CChatGui.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CMovilSelectorItems.h"
#include "VyrClient/Client/Main/ui/item/CMovilInfoItemGui.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/touch/MobileHud.h"
#include "VyrClient/Client/Main/ui/touch/MovilVentanas.h"
#include "port/input/CSdlInputSource.h"
#include "port/input/IInputEventListener.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tests/gui/GuiFontFixture.h"
#include "tests/support/WrittenOnce.h"

#include <SDL3/SDL.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Stands in for the game as the input source's listener and writes each mouse call down as one
// line of text, so a test can compare a whole gesture, order included, with a list of strings. Key
// events are dropped and leave no trace in the list.
struct HudMouse final : IInputEventListener {
    std::vector<std::string> calls;
    void OnKeyDown(unsigned, unsigned, unsigned) override {}
    void OnKeyUp(unsigned, unsigned) override {}
    void OnMouseMove(int x, int y, unsigned flags) override
    {
        calls.push_back("move " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(flags));
    }
    void OnMouseDown(int x, int y, int button, bool) override
    {
        calls.push_back("down " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(button));
    }
    void OnMouseUp(int x, int y, int button) override
    {
        calls.push_back("up " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(button));
    }
    // Only the delta is kept. The wheel's position is dropped, so the pinch test says nothing
    // about where the wheel event lands.
    void OnMouseWheel(int, int, short delta) override { calls.push_back("wheel " + std::to_string(delta)); }
};

// What the action map hands on from the HUD's injections.
struct HudActions {
    // Filled in call order by the handlers below, which the fixture links into the action map. The
    // buttons are thus checked through the same map that the HUD injects into.
    std::vector<std::string> calls;
    int SlotDown(unsigned slot)
    {
        calls.push_back("slot " + std::to_string(slot));
        return 1;
    }
    // A slot's release is accepted but not recorded, so pressing and lifting a quick slot leaves a
    // single "slot n" entry, while jump and charge leave one entry for the press and another for
    // the lift.
    int SlotUp(unsigned) { return 1; }
    int Jump(unsigned flags)
    {
        // The lift arrives through the same handler as the press, told apart by the flag value
        // 255; any other value is written as a jump.
        calls.push_back(flags == 255 ? "jump off" : "jump");
        return 1;
    }
    int Charge(unsigned on)
    {
        calls.push_back(on ? "charge" : "charge off");
        return 1;
    }
    int Target()
    {
        calls.push_back("target");
        return 1;
    }
    int Attack()
    {
        calls.push_back("attack");
        return 1;
    }
};

// Builds what the HUD needs round it: the GUI, the dialog manager, a world with an avatar, and an
// action map whose handlers write into actions. The HUD's own state sits behind free functions and
// not in this object, so it is reset both before and after each test; otherwise a held finger
// could leak into the next one.
class MobileHudTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        world = std::make_unique<dlgtest::AvatarWorld>();
        MovilVentanas_EntrarMundo();
        MobileHud_ProcessEvent(nullptr);
        // 720 lines: the table's units are the window's points.
        mobilehud::SetWindowSize(1280, 720);
        mobilehud::Reset();
        map = std::make_unique<CInputActionMap>();
        // The map is given pointers to the fixture's own recorder, so the links have to be taken
        // off again in TearDown before the map is dropped.
        map->LinkSkillQuickSlotDown(&actions, &HudActions::SlotDown);
        map->LinkSkillQuickSlotUp(&actions, &HudActions::SlotUp);
        map->LinkJump(&actions, &HudActions::Jump);
        map->LinkCharging(&actions, &HudActions::Charge);
        map->LinkAutoTarget(&actions, &HudActions::Target);
        map->LinkAutoAttack(&actions, &HudActions::Attack);
        VyrGetInputSource()->SetListener(&mouse);
    }
    // Runs roughly backwards through SetUp. The listener is detached while mouse still exists,
    // because the input source is not owned by the fixture and would otherwise keep a pointer to a
    // dead member. The touch windows go before the world and the dialog manager they were made
    // under.
    void TearDown() override
    {
        mobilehud::Reset();
        VyrGetInputSource()->SetListener(nullptr);
        map->UnLinkSkillQuickSlotDown();
        map->UnLinkSkillQuickSlotUp();
        map->UnLinkJump();
        map->UnLinkCharging();
        map->UnLinkAutoTarget();
        map->UnLinkAutoAttack();
        map.reset();
        MovilVentanas_Destruir();
        world.reset();
        CDialogManager::DestoryInstance();
        dlgtest::GuiFixture::TearDown();
    }
    // Feeds one finger event to the HUD and returns whether the HUD took it. SDL gives finger
    // positions as fractions of the window, so the points are divided by the size set in SetUp: x
    // 640 becomes 0.5. Tests can then write the same numbers as the button table. The window id
    // stays 0, so these events name no real window.
    static bool Finger(Uint32 type, SDL_FingerID id, float x, float y)
    {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerID = id;
        e.tfinger.x = x / 1280.0f;
        e.tfinger.y = y / 720.0f;
        return MobileHud_ProcessEvent(&e);
    }
    static float ButtonX(int index)
    {
        float x = 0, y = 0, r = 0;
        mobilehud::ButtonGeometry(index, &x, &y, &r);
        return x;
    }

    std::unique_ptr<dlgtest::AvatarWorld> world;
    std::unique_ptr<CInputActionMap> map;
    HudActions actions;
    HudMouse mouse;
};

TEST_F(MobileHudTest, ALandingFingerIsTheStickAButtonOrTheMouse)
{
    // The stick's centre is (170, 550), radius 95, reached up to 1.3 times it;
    // a button is reached up to 1.15 times its radius.
    const struct {
        const char* where;
        float x, y;
        bool stick;
        // What the press and the lift together must leave in the action map, in order. A finger
        // that becomes the stick leaves both lists empty; one that becomes the mouse leaves only
        // the mouse list filled.
        std::vector<std::string> actions;
        std::vector<std::string> mouse;
    } cases[] = {
        {"stick centre", 170, 550, true, {}, {}},
        {"stick's reach", 170 + 123, 550, true, {}, {}},
        {"past the stick's reach", 170 + 125, 550, false, {}, {"move 295,550 0", "down 295,550 0", "up 295,550 0"}},
        // Slot 10's button lies partly under slot 4's, which is tried first.
        {"slot 10 under slot 4", 1208, 383, false, {"slot 4"}, {}},
        {"quick slot 0", 1030, 600, false, {"slot 0"}, {}},
        {"quick slot 0's reach", 1030 + 41, 600, false, {"slot 0"}, {}},
        {"past quick slot 0", 1030 + 42, 600, false, {}, {"move 1072,600 0", "down 1072,600 0", "up 1072,600 0"}},
        {"quick slot 5", 870, 650, false, {"slot 5"}, {}},
        {"quick slot 10", 1208, 370, false, {"slot 10"}, {}},
        {"attack without a target", 1170, 600, false, {"target", "attack"}, {}},
        {"next target", 880, 492, false, {"target"}, {}},
        {"jump", 880, 420, false, {"jump", "jump off"}, {}},
        {"charge", 60, 275, false, {"charge", "charge off"}, {}},
        // Descend is there only in flight.
        {"descend on the ground", 810, 470, false, {}, {"move 810,470 0", "down 810,470 0", "up 810,470 0"}},
    };
    // Every case is a full tap with the same finger id, so the lift must free whatever the press
    // took, or the next case would start with finger 7 still held. The near and far points bracket
    // each reach: 1.3 * 95 is 123.5, so 123 points from the centre is the stick and 125 is not.
    // For quick slot 0, 41 points hits and 42 misses, which fits a radius of 36, as 1.15 * 36 is
    // 41.4.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        actions.calls.clear();
        mouse.calls.clear();
        // Taken by the HUD in every case, also where the finger ends up as the mouse, since the
        // HUD itself passes those on to the listener.
        EXPECT_TRUE(Finger(SDL_EVENT_FINGER_DOWN, 7, c.x, c.y));
        float vx = 0, vy = 0;
        EXPECT_EQ(mobilehud::Stick(&vx, &vy), c.stick);
        EXPECT_TRUE(Finger(SDL_EVENT_FINGER_UP, 7, c.x, c.y));
        EXPECT_FALSE(mobilehud::Stick(&vx, &vy)) << "the lift frees the stick";
        // Attack without a target gives two entries, the target request before the attack, because
        // the attack needs something to hit. The order is part of the check.
        EXPECT_EQ(actions.calls, c.actions);
        EXPECT_EQ(mouse.calls, c.mouse);
    }
}

TEST_F(MobileHudTest, TheStickFollowsItsFingerUpToItsRim)
{
    // The offset from the centre is divided by the radius and then cut to length 1: 47.5 / 95
    // gives 0.5, and 400 points to the right gives 1 and not 4.2. The diagonal (-300, 300) keeps
    // its direction and becomes (-0.707, 0.707), so it is the length that is limited and not each
    // axis. Positive vy is down, as on the screen.
    const struct {
        float x, y, vx, vy;
    } cases[] = {{170, 550, 0, 0},
                 {170 + 47.5f, 550, 0.5f, 0},
                 {170, 550 - 95, 0, -1},
                 {170 + 400, 550, 1, 0},
                 {170 - 300, 550 + 300, -0.70710678f, 0.70710678f}};
    ASSERT_TRUE(Finger(SDL_EVENT_FINGER_DOWN, 1, 170, 550));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        Finger(SDL_EVENT_FINGER_MOTION, 1, c.x, c.y);
        // Started at 9, outside the stick's range, so a call that returns true without writing the
        // values fails the comparison, also in the case that expects zero.
        float vx = 9, vy = 9;
        EXPECT_TRUE(mobilehud::Stick(&vx, &vy));
        EXPECT_NEAR(vx, c.vx, 1e-4f);
        EXPECT_NEAR(vy, c.vy, 1e-4f);
    }
    // A second finger in the stick's zone while it is held is not a second stick.
    mouse.calls.clear();
    // Finger 1 is still down and holds the stick, so finger 2 at the very same spot falls through
    // to the mouse and gives the usual three calls.
    Finger(SDL_EVENT_FINGER_DOWN, 2, 170, 550);
    Finger(SDL_EVENT_FINGER_UP, 2, 170, 550);
    EXPECT_EQ(mouse.calls, (std::vector<std::string>{"move 170,550 0", "down 170,550 0", "up 170,550 0"}));
    Finger(SDL_EVENT_FINGER_UP, 1, 170, 550);
}

TEST_F(MobileHudTest, APinchTurnsItsSpreadIntoWholeWheelSteps)
{
    // A step is 0.04 of the window's height: 28.8 points at 720.
    const struct {
        // Stands 300 above the distance in points: the finger is placed at 600 + secondX - 300, so
        // 320 means a spread of 20 from the first finger at x 600.
        float secondX;
        std::vector<std::string> wheel;
    } moves[] = {{300 + 20, {}}, {300 + 30, {"wheel 120"}}, {300 + 90, {"wheel 240"}}, {300 + 30, {"wheel -120"}}};
    Finger(SDL_EVENT_FINGER_DOWN, 1, 600, 300);
    // Lands exactly on the first finger, so the pinch starts with a spread of 0 and every later
    // spread equals the second finger's offset.
    Finger(SDL_EVENT_FINGER_DOWN, 2, 600 + 300 - 300, 300);
    mouse.calls.clear();
    // The reference moves by whole steps only, and the rest is carried over. Spread 20 is under
    // 28.8 and gives nothing; 30 gives one step and leaves the reference at 28.8; 90 is 61.2
    // further, two steps, sent as a single 240, reference 86.4. Back at 30 the change is -56.4,
    // only one whole step, so -120. Moving the reference to the finger itself would make that last
    // change -60, which is two steps.
    for (const auto& m : moves) {
        SCOPED_TRACE(m.secondX);
        // Cleared for each move, so every row holds only the steps that move adds and not a
        // running total.
        mouse.calls.clear();
        Finger(SDL_EVENT_FINGER_MOTION, 2, 600 + m.secondX - 300, 300);
        EXPECT_EQ(mouse.calls, m.wheel);
    }
    // The pinch began before the first finger's press: no press, no release.
    mouse.calls.clear();
    Finger(SDL_EVENT_FINGER_UP, 2, 600, 300);
    Finger(SDL_EVENT_FINGER_UP, 1, 600, 300);
    EXPECT_EQ(mouse.calls, std::vector<std::string>{});
}

// Each mobile window covers the world: while it is open the HUD is gone and
// its stick's place is the mouse's.
TEST_F(MobileHudTest, EveryMobileWindowHidesTheHud)
{
    // The map opens only where the world allows it, which this bare world does not.
    const struct {
        const char* window;
        // The value handed to the switcher; the name beside it serves only the trace of a failure.
        EGameTouchWindow touch;
    } windows[] = {{"menu", EGameTouchWindow::Menu},           {"options", EGameTouchWindow::Options},
                   {"party", EGameTouchWindow::SocialParty},   {"friends", EGameTouchWindow::SocialFriends},
                   {"equipment", EGameTouchWindow::Equipment}, {"inventory", EGameTouchWindow::Inventory},
                   {"skills", EGameTouchWindow::Skills},       {"quests", EGameTouchWindow::Quests}};
    ASSERT_TRUE(HudVisible());
    // Each window goes through a full round of opening, checking and closing, and the HUD has to
    // be back before the next one opens. A window that failed to close would therefore show up in
    // its own round.
    for (const auto& w : windows) {
        SCOPED_TRACE(w.window);
        ASSERT_TRUE(MovilVentanas_Alternar(w.touch));
        ASSERT_TRUE(MovilVentanas_AlgunaAbierta());
        EXPECT_FALSE(HudVisible());
        // -1 means no button at that point. The same point gives 1 once the window is closed:
        // quick slot 0 is button index 1, so slot numbers and button indices are not the same
        // thing.
        EXPECT_EQ(mobilehud::ButtonAt(1030, 600), -1);
        mouse.calls.clear();
        Finger(SDL_EVENT_FINGER_DOWN, 3, 170, 550);
        float vx = 0, vy = 0;
        EXPECT_FALSE(mobilehud::Stick(&vx, &vy));
        Finger(SDL_EVENT_FINGER_UP, 3, 170, 550);
        // Three calls are the move, the down and the up of one tap; the stick would have left
        // none.
        EXPECT_EQ(mouse.calls.size(), 3u) << "the finger is the mouse";
        MovilVentanas_CerrarTodas();
        EXPECT_TRUE(HudVisible());
        EXPECT_EQ(mobilehud::ButtonAt(1030, 600), 1);
    }
}

// The stage's end takes every touch window with it, the item picker a trade or
// a mail opened and the item information included, whether or not a switcher
// window was ever opened; the next request makes its window afresh.
TEST_F(MobileHudTest, TheStageEndTakesEveryTouchWindow)
{
    // The second pass also starts after a complete teardown, so the picker and the item
    // information are made anew there, this time without any switcher window beside them.
    for (const bool switcherUsed : {true, false}) {
        SCOPED_TRACE(switcherUsed ? "after the switcher" : "switcher never used");
        if (switcherUsed) {
            ASSERT_TRUE(MovilVentanas_Alternar(EGameTouchWindow::Menu));
        }
        // Instancia makes the window when there is none, as the second pass shows. The checks
        // after the teardown use Existing, which only looks; asking through Instancia there would
        // bring back the very window that should be gone.
        ASSERT_NE(CMovilSelectorItems::Instancia(), nullptr);
        ASSERT_NE(CMovilInfoItemGui::Instancia(), nullptr);
        MovilVentanas_Destruir();
        EXPECT_EQ(CMovilSelectorItems::Existing(), nullptr);
        EXPECT_EQ(CMovilInfoItemGui::Existing(), nullptr);
        EXPECT_FALSE(TouchWindows_Created());
        EXPECT_FALSE(MovilVentanas_AlgunaAbierta());
    }
    ASSERT_TRUE(MovilVentanas_Alternar(EGameTouchWindow::Menu));
    EXPECT_TRUE(MovilVentanas_AlgunaAbierta()) << "the next request opens its window";
    MovilVentanas_CerrarTodas();
}

// Global because SDL's log output is a plain function; the test leaves its user data pointer null.
// The text is copied into the vector, so it outlives the callback.
std::vector<std::string> g_hudLog;
void CaptureHudLog(void*, int, SDL_LogPriority, const char* message)
{
    g_hudLog.emplace_back(message);
}

// The first finger on the game's window writes, once, the window's size, its
// size in pixels and the screen the interface is laid out for.
TEST_F(MobileHudTest, TheFirstFingerOnTheWindowLogsItsSizesOnce)
{
    ASSERT_TRUE(SDL_InitSubSystem(SDL_INIT_VIDEO)) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("hud", 640, 360, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    int pw = 0, ph = 0;
    // On a dense display the pixel size differs from the 640x360 asked for, so the expected line
    // is built from what SDL reports and not from fixed numbers.
    SDL_GetWindowSizeInPixels(window, &pw, &ph);
    SDL_LogOutputFunction previous = nullptr;
    void* previousData = nullptr;
    // SDL's log output is shared by the whole process, so the old function and its data are kept
    // and put back after the events. The checks in between are EXPECTs, which carry on after a
    // failure, so the restore is still reached.
    SDL_GetLogOutputFunction(&previous, &previousData);
    g_hudLog.clear();
    SDL_SetLogOutputFunction(&CaptureHudLog, nullptr);
    // Two separate fingers press and lift. The second one is there to show that the line belongs
    // to the first finger only and does not come with every touch.
    for (SDL_FingerID id : {1, 2}) {
        SDL_Event e{};
        // Unlike the events from Finger, these carry a real window's id, which lets the HUD ask
        // that window for its sizes.
        e.tfinger.windowID = SDL_GetWindowID(window);
        e.tfinger.fingerID = id;
        e.tfinger.x = e.tfinger.y = 0.5f;
        for (Uint32 type : {SDL_EVENT_FINGER_DOWN, SDL_EVENT_FINGER_UP}) {
            e.type = type;
            EXPECT_TRUE(MobileHud_ProcessEvent(&e));
        }
    }
    SDL_SetLogOutputFunction(previous, previousData);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    std::vector<std::string> sizes;
    // Other messages may reach the log meanwhile, so only lines with the HUD's prefix are counted.
    // The screen in the expected line is 1024x768, neither the SDL window's size nor the 1280x720
    // given to SetWindowSize.
    for (const std::string& line : g_hudLog)
        if (line.rfind("VYR hud: ventana", 0) == 0)
            sizes.push_back(line);
    const std::string expected = "VYR hud: ventana 640x360 pixeles " + std::to_string(pw) + "x" + std::to_string(ph) +
                                 " pantalla 1024x768";
    EXPECT_EQ(sizes, std::vector<std::string>{expected}) << "once, with the screen of the interface";
}

TEST_F(MobileHudTest, OtherEventsGoOn)
{
    // False from the HUD means the event is left for the rest of the input handling. Swallowing
    // one of these would cost the game its keys, its text or its focus changes.
    const Uint32 types[] = {SDL_EVENT_MOUSE_BUTTON_DOWN, SDL_EVENT_KEY_DOWN, SDL_EVENT_TEXT_INPUT,
                            SDL_EVENT_WINDOW_FOCUS_LOST};
    for (Uint32 type : types) {
        SDL_Event e{};
        e.type = type;
        EXPECT_FALSE(MobileHud_ProcessEvent(&e)) << type;
    }
    EXPECT_TRUE(Finger(SDL_EVENT_FINGER_MOTION, 99, 10, 10)) << "an unknown finger is still the HUD's";
    EXPECT_TRUE(Finger(SDL_EVENT_FINGER_CANCELED, 99, 10, 10));
}

TEST(MobileHudShapes, TheStickWalksAwayFromTheCameraWhenPushedUp)
{
    // The camera looks along +z with +x on its right.
    const RwV3d at{0, -0.5f, 1}, right{1, 0, 0};
    const struct {
        float vx, vy;
        bool walks;
        float x, z;
    } cases[] = {{0, -1, true, 0, 1},     {0, 1, true, 0, -1},     {1, 0, true, -1, 0},      {-1, 0, true, 1, 0},
                 {0.19f, 0, false, 0, 0}, {0, -0.21f, true, 0, 1}, {0.1f, 0.1f, false, 0, 0}};
    // Pushing up walks along the look vector, and pushing right walks against the right vector.
    // The dead zone goes by the length of the push and ends between 0.19 and 0.21: (0.1, 0.1) is
    // only 0.14 long and stays still. Past it, a push of 0.21 already gives a full unit direction,
    // so the result carries no speed.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.vx) + "," + std::to_string(c.vy));
        RwV3d d{};
        EXPECT_EQ(mobilehud::WalkDirection(at, right, c.vx, c.vy, &d), c.walks);
        // Inside the dead zone only the return value counts; nothing is asked of the direction
        // then.
        if (!c.walks)
            continue;
        EXPECT_NEAR(d.x, c.x, 1e-5f);
        EXPECT_NEAR(d.y, 0.0f, 1e-5f);
        EXPECT_NEAR(d.z, c.z, 1e-5f);
    }
}

TEST(MobileHudShapes, TexelsOfTheDrawnShapes)
{
    // Column and row 64 sit just past the centre; 0 and 127 at the corners.
    const struct {
        // Points are picked on both sides of each shape's edges, so a shifted or rescaled shape
        // changes at least one of them. Texture 0 is part transparent in the middle and opaque
        // near the rim, while texture 1 is empty in the middle with the same opaque rim.
        int texture, column, row, alpha;
    } cases[] = {
        {0, 64, 64, 191},  {0, 64, 3, 255},  {0, 0, 0, 0},     {1, 64, 64, 0},   {1, 64, 3, 255},   {2, 64, 64, 255},
        {2, 105, 64, 255}, {2, 104, 104, 0}, {3, 64, 20, 255}, {3, 100, 100, 0}, {4, 64, 20, 255},  {4, 20, 20, 0},
        {4, 64, 100, 255}, {5, 64, 20, 255}, {5, 64, 99, 255}, {5, 64, 84, 0},   {6, 64, 64, 255},  {6, 64, 41, 255},
        {6, 64, 52, 0},    {7, 64, 64, 255}, {7, 64, 24, 255}, {7, 64, 32, 0},   {8, 64, 100, 255}, {8, 20, 100, 0},
        {9, 64, 64, 255},  {9, 90, 90, 255}, {9, 64, 20, 0},   {9, 0, 127, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mobilehud::TextureAlpha(c.texture, c.column, c.row), c.alpha)
            << "texture " << c.texture << " at " << c.column << "," << c.row;
}

TEST(MobileHudShapes, ACoolDownDarkensTheLastShareOfTheDiscUpToTheTop)
{
    // Start and end are shares of a full turn. The sector ends at 1 and starts at 1 - remaining,
    // so a quarter left covers 0.75 to 1. A remaining share above 1 counts as 1: 1.5 starts at 0
    // and not at -0.5.
    const struct {
        float remaining, start, end;
    } cases[] = {{0.5f, 0.5f, 1.0f}, {0.25f, 0.75f, 1.0f}, {1.0f, 0.0f, 1.0f}, {1.5f, 0.0f, 1.0f}};
    for (const auto& c : cases) {
        float start = -1, end = -1;
        mobilehud::CoolSector(c.remaining, &start, &end);
        EXPECT_FLOAT_EQ(start, c.start) << c.remaining;
        EXPECT_FLOAT_EQ(end, c.end) << c.remaining;
    }
}

} // namespace

// The desktop dialogs the HUD lays out, each on a page of its size.
class MobileHudLayoutTest : public MobileHudTest
{
protected:
    // The safe area is HUD state that would shift the windows of later tests, so it goes back to
    // zero. The dialogs are taken out of the manager before the base class destroys it.
    void TearDown() override
    {
        mobilehud::SetSafeArea(0, 0, 0, 0);
        for (int id : registered)
            CDialogManager::GetInstance()->UnRegistDialog(id);
        MobileHudTest::TearDown();
    }
    // Makes a plain dialog of the given size under a real dialog id, so LayOut finds it where it
    // would find the game's own. The position passed in plays the desktop's place, which
    // RestoreLayout has to bring back. A test that loops must unregister the id before using it
    // again.
    dlgtest::PlainDialog* Register(int id, int width, int height, int x, int y, bool shown)
    {
        // The counter keeps every name and page file different even when an id returns with
        // another size: id 3 becomes HudLayout3_0 in the first round and HudLayout3_3 after two
        // other dialogs.
        const std::string name = "HudLayout" + std::to_string(id) + "_" + std::to_string(made++);
        const std::string page = "gui/" + name + ".frm";
        dlgtest::WriteDialogPage(page, width, height);
        dlgtest::PlainDialog* dialog = MakeDialog(name.c_str(), page);
        dialog->SetPosition(x, y);
        dialog->Show(shown);
        CDialogManager::GetInstance()->RegistDialog(id, dialog, &dlgtest::PlainDialog::SwitchDialog);
        registered.push_back(id);
        return dialog;
    }
    // Strict comparisons, so rectangles that merely share an edge do not meet: one ending at 300
    // and another starting at 300 are apart.
    static bool Meets(const CRectangle& a, int l, int t, int r, int b)
    {
        return a.left < r && l < a.right && a.top < b && t < a.bottom;
    }
    std::vector<int> registered;
    int made = 0;
};

// On every screen the chat, its lines included, stands right of the stick's
// reach and short of every button, and the bar only shows for the skills window.
TEST_F(MobileHudLayoutTest, TheChatAndTheBarKeepClearOfTheStickAndTheButtons)
{
    const struct {
        int w, h;
    } screens[] = {{1024, 768}, {1280, 720}, {800, 600}, {1366, 768}, {1920, 1080}, {2340, 1080}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(std::to_string(screen.w) + "x" + std::to_string(screen.h));
        // The chat's strip with its lines over it, at the desktop's foot; the bar at the bottom.
        dlgtest::PlainDialog* chat = Register(3, 680, 156, 0, screen.h - 156, true);
        dlgtest::PlainDialog* bar = Register(4, 434, 40, 316, screen.h - 43, true);
        dlgtest::PlainDialog* skills = Register(54, 300, 400, 20, 20, false);
        mobilehud::LayOut(screen.w, screen.h, screen.w, screen.h);
        EXPECT_FALSE(bar->IsShow()) << "the bar hides with the HUD up";
        const CRectangle c = chat->GetPosition();
        // The HUD's table is written for 720 lines and scales with the height alone. At 1080 lines
        // s is 1.5, so the chat starts at 450 and ends 12 above the foot, whatever the width.
        const float s = static_cast<float>(screen.h) / 720.0f;
        EXPECT_EQ(c.left, static_cast<int>(300.0f * s));
        EXPECT_EQ(c.bottom, screen.h - static_cast<int>(8.0f * s)) << "on the window's foot";
        EXPECT_EQ(c.GetHeight(), 156);
        // Only the width gives way to the buttons: the height stays at 156, and the chat never
        // grows past its desktop width of 680 nor shrinks below 120.
        EXPECT_GE(c.GetWidth(), 120);
        EXPECT_LE(c.GetWidth(), 680);
        float x = 0, y = 0, r = 0;
        mobilehud::StickGeometry(&x, &y, &r);
        EXPECT_GE(static_cast<float>(c.left), x + 1.3f * r) << "right of the stick's reach";
        for (int i = 0; i < mobilehud::kButtons; ++i) {
            if (i == 17 || i == 18)
                continue; // flight and transformation only
            mobilehud::ButtonGeometry(i, &x, &y, &r);
            const float reach = 1.15f * r;
            // The button's reach is rounded outwards, down on the left and top and one up on the
            // right and bottom, so cutting to whole points cannot hide an overlap.
            EXPECT_FALSE(Meets(c, static_cast<int>(x - reach), static_cast<int>(y - reach),
                               static_cast<int>(x + reach) + 1, static_cast<int>(y + reach) + 1))
                << "button " << i;
        }
        skills->Show(true);
        // Showing the skills dialog does not move the bar by itself; LayOut looks at it on each
        // call, so it has to run again after every change.
        mobilehud::LayOut(screen.w, screen.h, screen.w, screen.h);
        EXPECT_TRUE(bar->IsShow()) << "the skills window brings the bar";
        skills->Show(false);
        mobilehud::LayOut(screen.w, screen.h, screen.w, screen.h);
        EXPECT_FALSE(bar->IsShow());
        // A mouse gets the desktop's places back.
        mobilehud::RestoreLayout();
        // The bar was hidden by LayOut and not by its owner, so restoring has to show it again as
        // well as move the chat.
        EXPECT_TRUE(bar->IsShow());
        const CRectangle back = chat->GetPosition();
        EXPECT_EQ(back.left, 0);
        EXPECT_EQ(back.top, screen.h - 156);
        EXPECT_EQ(back.GetWidth(), 680);
        for (int id : registered)
            CDialogManager::GetInstance()->UnRegistDialog(id);
        registered.clear();
    }
}

// The main-menu button bar and the bag bar stand in a row left of the minimap,
// and the open main menu hangs under the button bar, flush with its right.
TEST_F(MobileHudLayoutTest, TheMenuRowStandsBesideTheMinimap)
{
    const struct {
        int w, h;
        bool minimap, menuOpen;
    } cases[] = {{1280, 720, true, true}, {1920, 1080, true, false}, {1024, 768, false, true},
                 {2340, 1080, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + (c.minimap ? " map" : " no map"));
        const float s = static_cast<float>(c.h) / 720.0f;
        if (c.minimap)
            Register(6, 170, 170, c.w - 180, 12, true);
        dlgtest::PlainDialog* buttons = Register(7, 220, 36, 0, c.h - 36, true);
        dlgtest::PlainDialog* bags = Register(5, 150, 36, c.w - 150, c.h - 36, true);
        dlgtest::PlainDialog* menu = Register(51, 200, 300, 10, 10, c.menuOpen);
        mobilehud::LayOut(c.w, c.h, c.w, c.h);
        // With a minimap the row hangs from that dialog's real left and top; without one it keeps
        // the place a minimap would take, scaled. At 1280x720 with the map, left is 1100 and y is
        // 16, so the buttons span 874 to 1094 and the bags 718 to 868. At 2340x1080 without it,
        // left is 2070 and y is 66, which puts the buttons at 1841.
        const int left = c.minimap ? c.w - 180 : c.w - static_cast<int>(180.0f * s);
        const int top = c.minimap ? 12 : static_cast<int>(40.0f * s);
        const int y = top + static_cast<int>(4.0f * s);
        const int buttonsLeft = left - static_cast<int>(6.0f * s) - 220;
        EXPECT_EQ(buttons->GetPosition(), CRectangle(buttonsLeft, y, buttonsLeft + 220, y + 36));
        const int bagsRight = buttonsLeft - static_cast<int>(6.0f * s);
        EXPECT_EQ(bags->GetPosition(), CRectangle(bagsRight - 150, y, bagsRight, y + 36));
        if (c.menuOpen) {
            // The menu is aligned by its right edge because it is narrower than the button bar: at
            // 1280x720 it runs from 894 to 1094 and starts at 56.
            const int menuTop = y + 36 + static_cast<int>(4.0f * s);
            EXPECT_EQ(menu->GetPosition(),
                      CRectangle(buttonsLeft + 220 - 200, menuTop, buttonsLeft + 220, menuTop + 300));
        } else {
            EXPECT_EQ(menu->GetPosition(), CRectangle(10, 10, 210, 310)) << "a closed menu stays";
        }
        mobilehud::RestoreLayout();
        EXPECT_EQ(buttons->GetPosition(), CRectangle(0, c.h - 36, 220, c.h)) << "the desktop's place back";
        for (int id : registered)
            CDialogManager::GetInstance()->UnRegistDialog(id);
        registered.clear();
    }
}

// The chat's open panel covers the screen's foot: while it is open the stick
// and the buttons are gone, and a finger there is the mouse.
TEST_F(MobileHudTest, AnOpenChatPanelTakesTheHudAway)
{
    gui_test::LoadGameFonts();
    auto chat = std::make_unique<CChatGui>();
    ASSERT_EQ(chat->Create(), 1);
    CDialogManager::GetInstance()->RegistDialog(3, chat.get(), &CChatGui::SwitchDialog);
    ASSERT_TRUE(HudVisible());
    CVyrEventGenerator::ChatGuiMode(1);
    ASSERT_TRUE(chat->IsTouchExpanded());
    EXPECT_FALSE(HudVisible());
    EXPECT_EQ(mobilehud::ButtonAt(1030, 600), -1);
    mouse.calls.clear();
    Finger(SDL_EVENT_FINGER_DOWN, 3, 170, 550);
    float vx = 0, vy = 0;
    EXPECT_FALSE(mobilehud::Stick(&vx, &vy));
    Finger(SDL_EVENT_FINGER_UP, 3, 170, 550);
    EXPECT_EQ(mouse.calls.size(), 3u) << "the finger is the mouse";
    chat->OnClickMovilCerrar(nullptr);
    EXPECT_FALSE(chat->IsTouchExpanded());
    EXPECT_TRUE(HudVisible());
    EXPECT_EQ(mobilehud::ButtonAt(1030, 600), 1);
    // The test owns the chat, so it leaves the manager before it is destroyed; the other way round
    // the manager would hold a pointer to a dead dialog.
    CDialogManager::GetInstance()->UnRegistDialog(3);
    chat->Destroy();
}

// A big window grows to 1.6 times its size, less where the screen would cut
// it, never below its own size, and is centred.
TEST_F(MobileHudLayoutTest, ABigWindowIsEnlargedAndCentred)
{
    const struct {
        int w, h;   // the window
        int sw, sh; // the screen
        // The smallest of 1.6, (sw - 40) / w and (sh - 16) / h, but at least 1. For 700x300 the
        // width decides: 990 / 700 is 1.414, leaving 20 on each side. For 400x600 the height
        // decides: 704 / 600, leaving 8 above and below. The 1100 wide window does not fit even
        // unscaled, so it stays at 1 and its centring gives a negative x of -35.
        float scale;
        int x, y;
    } cases[] = {
        {400, 300, 1030, 720, 1.6f, 195, 120},
        {700, 300, 1030, 720, 990.0f / 700.0f, 20, 148},
        {400, 600, 1030, 720, 704.0f / 600.0f, 280, 8},
        {1100, 100, 1030, 720, 1.0f, -35, 310},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        // 97 is always enlarged.
        dlgtest::PlainDialog* big = Register(97, c.w, c.h, 5, 5, true);
        mobilehud::LayOut(c.sw, c.sh, c.sw, c.sh);
        ASSERT_NE(big->GetRoot(), nullptr);
        EXPECT_NEAR(big->GetRoot()->m_fEscala, c.scale, 1e-4f);
        EXPECT_EQ(big->GetPosition().left, c.x);
        EXPECT_EQ(big->GetPosition().top, c.y);
        mobilehud::RestoreLayout();
        // Scale and position both have to come back, since the enlargement changes the root widget
        // itself and would otherwise stay on in the desktop layout.
        EXPECT_EQ(big->GetRoot()->m_fEscala, 1.0f);
        EXPECT_EQ(big->GetPosition().left, 5);
        CDialogManager::GetInstance()->UnRegistDialog(97);
        registered.clear();
    }
}

TEST(MobileHudShapes, WhichWindowsAreEnlarged)
{
    const struct {
        // The enlarged ids form no single range: 100 is out and 101 is in, 113 is out and 114 is
        // in, and 117 is out between two that are in. No dialog is passed, so the answer here
        // rests on the id alone.
        int id;
        bool enlarged;
    } cases[] = {{3, false},  {7, false},   {20, false},  {51, false},  {56, false}, {61, false}, {74, false},
                 {94, false}, {100, false}, {113, false}, {117, false}, {90, true},  {97, true},  {101, true},
                 {114, true}, {122, true},  {8, false},   {-1, false},  {123, true}};
    for (const auto& c : cases)
        EXPECT_EQ(VentanaAgrandable(nullptr, c.id), c.enlarged) << c.id;
}

// With a notch every shown window that is not enlarged is moved inside the
// safe box, and one wider than the box is centred in it.
TEST_F(MobileHudLayoutTest, TheSafeAreaKeepsTheWindowsInside)
{
    const struct {
        const char* what;
        int x, y, w, h;
        // The insets are left 50, top 20, right 30 and bottom 10, so on 1280x720 the box runs from
        // 50 to 1250 and from 20 to 710. A window of 200 past the right edge ends up at 1050. The
        // one of 1250 cannot fit in 1200, so it is set at 25 and sticks out 25 on both sides.
        int wantX, wantY;
    } cases[] = {
        {"under the left notch", 10, 100, 200, 100, 50, 100},
        {"past the right inset", 1200, 100, 200, 100, 1280 - 30 - 200, 100},
        {"over the top", 300, 0, 200, 100, 300, 20},
        {"below the bottom", 300, 680, 200, 100, 300, 720 - 10 - 100},
        {"inside", 300, 300, 200, 100, 300, 300},
        {"wider than the box", 0, 300, 1250, 100, 50 + (1200 - 1250) / 2, 300},
    };
    mobilehud::SetSafeArea(50, 20, 30, 10);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Id 8 is one that is not enlarged, so its size stays the same and only the shift into the
        // box is measured.
        dlgtest::PlainDialog* d = Register(8, c.w, c.h, c.x, c.y, true);
        mobilehud::LayOut(1280, 720, 1280, 720);
        EXPECT_EQ(d->GetPosition().left, c.wantX);
        EXPECT_EQ(d->GetPosition().top, c.wantY);
        mobilehud::RestoreLayout();
        CDialogManager::GetInstance()->UnRegistDialog(8);
        registered.clear();
    }
}

// The fingers lead until a real mouse moves: then the dialogs go back.
TEST_F(MobileHudLayoutTest, ARealMouseTakesTheDesktopBack)
{
    dlgtest::PlainDialog* bar = Register(4, 434, 40, 316, 680, true);
    EXPECT_FALSE(mobilehud::TouchInUse());
    // A tap anywhere is enough to switch to touch, here at a point well away from the stick.
    Finger(SDL_EVENT_FINGER_DOWN, 1, 640, 100);
    Finger(SDL_EVENT_FINGER_UP, 1, 640, 100);
    EXPECT_TRUE(mobilehud::TouchInUse());
    mobilehud::LayOut(1280, 720, 1280, 720);
    EXPECT_FALSE(bar->IsShow());
    SDL_Event e{};
    e.type = SDL_EVENT_MOUSE_MOTION;
    // SDL can turn touches into mouse events and marks them with this id. Counting them as a mouse
    // would throw the touch layout out with the player's own finger.
    e.motion.which = SDL_TOUCH_MOUSEID;
    EXPECT_FALSE(MobileHud_ProcessEvent(&e));
    EXPECT_TRUE(mobilehud::TouchInUse()) << "a touch's own mouse events do not count";
    e.motion.which = 1;
    // The event does its work and still returns false, so the game gets the mouse movement too.
    // The bar comes back through this event alone; the test never calls RestoreLayout.
    EXPECT_FALSE(MobileHud_ProcessEvent(&e));
    EXPECT_FALSE(mobilehud::TouchInUse());
    EXPECT_TRUE(bar->IsShow());
}

// The cancel button stands only in one of the four body forms, and each press
// sends the cancel once.
TEST_F(MobileHudTest, TheCancelButtonShowsInABodyFormAndSendsTheCancelOnce)
{
    dlgtest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
    // The generator and its sender are locals of this test, so the global pointer has to be
    // cleared before they go out of scope.
    global->SetGamePacketGenerator(&game);
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    ASSERT_NE(avatar, nullptr);
    const struct {
        const char* what;
        std::uint8_t aspect;
        bool button;
    } forms[] = {{"none", 255, false},   {"a vehicle", 5, false},      {"the first form", 0, true},
                 {"the giant", 2, true}, {"the fourth form", 3, true}, {"spin attack", 4, false}};
    float x = 0, y = 0, r = 0;
    // Asked before any form is set: the button's place is known whether or not it is shown, and
    // ButtonAt is what depends on the form.
    ASSERT_TRUE(mobilehud::ButtonGeometry(18, &x, &y, &r));
    for (const auto& f : forms) {
        SCOPED_TRACE(f.what);
        // Forgets the touches of the form before, so each one starts with no finger down and no
        // cancel left to send.
        mobilehud::Reset();
        // The whole state is copied and only the aspect changed, so the rest of the avatar stays
        // as the world set it up.
        sCHARSTATE_BASE state = *avatar->GetServerFullState();
        state.sAspectState.byAspectStateId = f.aspect;
        avatar->SetServerFullState(state);
        sender.packets.clear();
        EXPECT_EQ(mobilehud::ButtonAt(x, y) == 18, f.button);
        Finger(SDL_EVENT_FINGER_DOWN, 1, x, y);
        Finger(SDL_EVENT_FINGER_UP, 1, x, y);
        if (!f.button) {
            // Without the button the tap may land on something else, so other packets are allowed
            // and only the cancel's opcode is ruled out.
            for (std::size_t i = 0; i < sender.packets.size(); ++i)
                EXPECT_NE(sender.Opcode(i), 4159);
            continue;
        }
        ASSERT_EQ(sender.packets.size(), 1u);
        EXPECT_EQ(sender.Opcode(0), 4159);
        // Two bytes are the opcode and nothing more; the cancel carries no data.
        EXPECT_EQ(sender.packets[0].size(), 2u);
        // Time passes while the form has not changed yet, as when the answer is slow. Updates
        // alone must not repeat the request; only a new press does, and then the count goes to 2
        // because the list is not cleared in between.
        for (int frame = 0; frame < 5; ++frame)
            MobileHud_Update(0.5f);
        EXPECT_EQ(sender.packets.size(), 1u) << "a sent cancel is not tried again";
        Finger(SDL_EVENT_FINGER_DOWN, 2, x, y);
        Finger(SDL_EVENT_FINGER_UP, 2, x, y);
        EXPECT_EQ(sender.packets.size(), 2u) << "one a press";
    }
    sCHARSTATE_BASE state = *avatar->GetServerFullState();
    state.sAspectState.byAspectStateId = 255;
    avatar->SetServerFullState(state);
    global->SetGamePacketGenerator(nullptr);
}
