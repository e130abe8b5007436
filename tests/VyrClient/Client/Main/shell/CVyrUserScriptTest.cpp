// The scripted user's steps without a client: what a pause waits under fixed
// frames, what an unfinished script says of the step it stands at, and the
// close that "quit" pushes.
#include "VyrClient/Client/Main/shell/CVyrUserScript.h"
#include "VyrClient/Client/Main/protocol/core/CPacketProc.h"
#include "VyrClient/Client/Main/shell/CQelApplication.h"

#include <SDL3/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace script_test {

// Frames until the script is complete, up to `limit`; limit + 1 when it never is.
int FramesUntilComplete(CVyrUserScript& script, int limit)
{
    for (int frame = 0; frame <= limit; ++frame) {
        script.Advance();
        script.TakeCapture();
        if (script.Complete())
            return frame;
    }
    return limit + 1;
}

TEST(CVyrUserScript, UnderFixedFramesAPauseIsTheFramesOfItsTimeNotTheClock)
{
    const struct {
        const char* step;
        float frame;
        int frameCount;
    } caseRows[] = {
        // A minute of one-second frames: on the clock it would last a minute, far past the limit.
        {"pause 60000", 1.0f, 60}, {"pause 100", 0.016f, 7}, {"pause 1650", 0.0165f, 100},
        {"pause 0", 0.016f, 0},    {"frames 7", 0.016f, 7}, {"frames 7", 0.0f, 7},
    };
    for (const auto& c : caseRows) {
        SCOPED_TRACE(std::string(c.step) + " of " + std::to_string(c.frame) + " s");
        CVyrUserScript script;
        ASSERT_TRUE(script.LoadText(std::string(c.step) + "\n", "g.txt")) << script.Error();
        script.UseFixedFrame(c.frame);
        EXPECT_EQ(FramesUntilComplete(script, 1000), c.frameCount);
    }
}

TEST(CVyrUserScript, AnUnfinishedScriptNamesItsStepAsWrittenAndWhatItWaitsFor)
{
    const struct {
        const char* text;
        int frameCount; // frames run before asking
        const char* pending;
        bool finished;
    } caseRows[] = {
        {"frames 1\nwait   VYR login  estado=4\n", 3,
         "g.txt:2: wait   VYR login  estado=4 (waiting for a line with \"VYR login  estado=4\")", false},
        {"seen VYR game: avatar ready\n", 1,
         "g.txt:1: seen VYR game: avatar ready (waiting for a VYR line with "
         "\"VYR game: avatar ready\")",
         false},
        // Without an item manager no item request ever clears.
        {"wait_items\n", 1, "g.txt:1: wait_items (waiting for the server's answer about an item)", false},
        {"# a comment\n\nframes 5\n", 3, "g.txt:3: frames 5 (3 of 5 frames left)", false},
        {"frames 2\n", 0, "g.txt:1: frames 2", false},
        // A step that cannot be done stops the script there: it never reaches its end.
        {"frames 1\nkey NotAKey\nframes 1\n", 5, "g.txt:2: key NotAKey (stopped: unknown key)",
         true},
        {"frames 2\n", 3, "", true},
    };
    for (const auto& c : caseRows) {
        SCOPED_TRACE(c.text);
        CVyrUserScript script;
        ASSERT_TRUE(script.LoadText(c.text, "g.txt")) << script.Error();
        script.UseFixedFrame(0.016f);
        for (int i = 0; i < c.frameCount; ++i)
            script.Advance();
        EXPECT_EQ(script.Pending(), c.pending);
        EXPECT_EQ(script.Finished(), c.finished);
        EXPECT_EQ(script.Complete(), std::string(c.pending).empty());
    }
}

std::uint64_t g_clockMs = 0;
std::uint64_t TestClock()
{
    return g_clockMs;
}

// A wait lasts as many frames as a full-speed run's minute, however slowly they come, and a minute of the
// clock however fast; a wait whose frames hardly come still ends, before the road's own guards.
TEST(CVyrUserScript, AWaitsGuardCountsItsFramesAndTheClock)
{
    const struct {
        const char* pace;
        std::uint64_t msPerFrame;
        int lineAt;    // the frame its line is logged at, -1 never
        int stopsAt;   // the frame the script is finished at
        const char* reason; // why it stopped, empty when it went on
    } caseRows[] = {
        {"full speed", 16, -1, 3750, "nothing in 60 s and 3750 frames"},
        {"twelve frames a second", 83, -1, 3600, "nothing in 298 s and 3600 frames"},
        {"twelve frames a second, answered after two minutes", 83, 1446, 1446, ""},
        {"frames back to back", 1, -1, 60000, "nothing in 60 s and 60000 frames"},
        {"frames back to back, answered after twenty seconds", 1, 20000, 20000, ""},
        {"a frame a second", 1000, -1, 600, "nothing in 600 s and 600 frames"},
    };
    for (const auto& c : caseRows) {
        SCOPED_TRACE(c.pace);
        CVyrUserScript script;
        ASSERT_TRUE(script.LoadText("wait VYR the world is built\n", "g.txt")) << script.Error();
        script.ListenToLog();
        script.UseClock(&TestClock);
        g_clockMs = 5000;
        int frame = 0;
        for (; frame <= 100000; ++frame, g_clockMs += c.msPerFrame) {
            if (frame == c.lineAt)
                SDL_Log("VYR the world is built");
            script.Advance();
            if (script.Finished())
                break;
        }
        EXPECT_EQ(frame, c.stopsAt);
        EXPECT_EQ(script.Complete(), !*c.reason);
        EXPECT_EQ(script.Pending(),
                  *c.reason ? std::string("g.txt:1: wait VYR the world is built (stopped: ") + c.reason + ")" : "");
    }
}

TEST(CVyrUserScript, QuitIsAStepWithoutArguments)
{
    const struct {
        const char* text;
        bool ok;
    } caseRows[] = {{"quit\n", true}, {"frames 3\nquit\n", true}, {"quit ya\n", false}, {"quit 0\n", false}};
    for (const auto& c : caseRows) {
        CVyrUserScript script;
        EXPECT_EQ(script.LoadText(c.text, "g.txt"), c.ok) << c.text;
        if (!c.ok) {
            EXPECT_NE(script.Error().find("invalid step: quit"), std::string::npos) << script.Error();
        }
    }
}

TEST(CVyrUserScript, PointTakesAPointOrADialogsComponent)
{
    const struct {
        const char* text;
        bool ok;
    } caseRows[] = {{"point 328 23\n", true},
                 {"point HpGui dlgMain\n", true},
                 {"point 328\n", false},
                 {"point\n", false},
                 {"point 1 2 3\n", false},
                 // A point inside the component, from its top left corner.
                 {"point QuickSlotGui dlgMain 17 19\n", true},
                 {"point QuickSlotGui dlgMain 0 0\n", true},
                 {"point QuickSlotGui dlgMain 17\n", false},
                 {"point QuickSlotGui dlgMain x 19\n", false},
                 {"point QuickSlotGui dlgMain -1 19\n", false},
                 {"point QuickSlotGui dlgMain 17 19 3\n", false}};
    for (const auto& c : caseRows) {
        CVyrUserScript script;
        EXPECT_EQ(script.LoadText(c.text, "g.txt"), c.ok) << c.text;
    }
}

// A window's slot by its component, so a road plays the same wherever the window stands.
TEST(CVyrUserScript, ClickAndDragTakeADialogsComponentToo)
{
    const struct {
        const char* text;
        bool ok;
    } caseRows[] = {{"click 869 359\n", true},
                 {"click 68 dlgMain\n", true},
                 {"click 68 dlgMain 35 47\n", true},
                 {"click QuickSlotGui dlgMain 17 19\n", true},
                 {"click QuickSlotGui dlgMain 17\n", false},
                 {"click 92 \"Mejorar un objeto\"\n", true},
                 {"click 92 Mejorar un objeto\n", false},
                 {"click QuickSlotGui dlgMain -1 19\n", false},
                 {"click QuickSlotGui dlgMain 17 y\n", false},
                 {"click ctrl QuickSlotGui dlgMain 17 19\n", true},
                 {"click ctrl QuickSlotGui dlgMain\n", true},
                 {"click ctrl 869 359\n", true},
                 {"click ctrl QuickSlotGui dlgMain 17\n", false},
                 {"click ctrl\n", false},
                 // A button by the text it shows, spaces and all, so a menu's row is found wherever it stands.
                 {"click MultiDialogGui \"Cambiar objetos\"\n", true},
                 {"point MultiDialogGui \"Entrar en la prueba\"\n", true},
                 {"click MultiDialogGui \"Cambiar objetos\n", false},
                 {"click MultiDialogGui \"Cambiar\" \"objetos\"\n", false},
                 {"click MultiDialogGui \"Cambiar objetos\" 3 4\n", false},
                 {"drag right 811 710 811 710\n", true},
                 {"drag right BagSlot dlgMain 51 20\n", true},
                 {"drag left 69 dlgMain 35 47\n", true},
                 {"drag right BagSlot dlgMain\n", true},
                 {"drag right BagSlot dlgMain 51\n", false},
                 {"drag right BagSlot dlgMain -1 20\n", false},
                 {"drag right BagSlot dlgMain 51 20 3\n", false},
                 {"drag medio BagSlot dlgMain 51 20\n", false},
                 {"drag right 811 710 811\n", false},
                 {"drag right 811 710 811 y\n", false},
                 {"hold right 85 113 40\n", true},
                 {"hold left 85 113 0\n", true},
                 {"hold right 85 113\n", false},
                 {"hold medio 85 113 40\n", false},
                 {"hold right 85 113 -1\n", false}};
    for (const auto& c : caseRows) {
        CVyrUserScript script;
        EXPECT_EQ(script.LoadText(c.text, "g.txt"), c.ok) << c.text;
    }
}

// A world object by its handle, the point that far above its feet, wherever the camera stands.
TEST(CVyrUserScript, ClickAndPointTakeAWorldObjectByItsHandle)
{
    const struct {
        const char* text;
        bool ok;
    } caseRows[] = {{"click item 0x93 100\n", true}, {"point item 0xA1 15\n", true},
                 {"click item 147 0\n", true},    {"click item 0x93\n", true}, // a dialog "item" and its component
                 {"click item 0x93 -1\n", false}, {"click item 0x93 x\n", false},
                 {"click otro 0x93 100\n", false},  {"point item\n", false}};
    for (const auto& c : caseRows) {
        CVyrUserScript script;
        EXPECT_EQ(script.LoadText(c.text, "g.txt"), c.ok) << c.text;
    }
    // Without a world the object is nowhere: the step stops the script and says why.
    CVyrUserScript script;
    ASSERT_TRUE(script.LoadText("click item 0x93 100\nframes 1\n", "g.txt")) << script.Error();
    script.UseFixedFrame(0.016f);
    for (int i = 0; i < 3; ++i)
        script.Advance();
    EXPECT_TRUE(script.Finished());
    EXPECT_FALSE(script.Complete());
    EXPECT_NE(script.Pending().find("not on screen: item 0x93 100"), std::string::npos) << script.Pending();
}

// A bag window's cell by the handle of the item it holds, wherever the earlier roads left it.
TEST(CVyrUserScript, ClickPointAndDragTakeABagCellByItsItemsHandle)
{
    const struct {
        const char* text;
        bool ok;
    } caseRows[] = {{"click 68 item 0x8500\n", true},
                 {"point 68 item 0x8500\n", true},
                 {"drag right 68 item 0x8500\n", true},
                 {"drag left 69 item 34049\n", true},
                 {"click bags item 0x8500\n", true},   // whichever bag window shows it
                 {"drag right 68 objeto\n", true}, // a dialog 68 and its component "objeto"
                 {"drag right 68 otro 0x8500\n", false},
                 {"drag medio 68 item 0x8500\n", false},
                 {"click 68 item 0x8500 3\n", false}};
    for (const auto& c : caseRows) {
        CVyrUserScript script;
        EXPECT_EQ(script.LoadText(c.text, "g.txt"), c.ok) << c.text;
    }
    // Without a bag window the item's cell is nowhere, for a click and for a drag, in a bag named or in any;
    // so is the shop's sale cell without the shop.
    for (const char* step : {"click 68 item 0x8500\nframes 1\n", "drag right 68 item 0x8500\nframes 1\n",
                             "click 100 item 0x8500\nframes 1\n", "click bags item 0x8500\nframes 1\n"}) {
        CVyrUserScript script;
        ASSERT_TRUE(script.LoadText(step, "g.txt")) << script.Error();
        script.UseFixedFrame(0.016f);
        for (int i = 0; i < 3; ++i)
            script.Advance();
        EXPECT_TRUE(script.Finished()) << step;
        EXPECT_FALSE(script.Complete()) << step;
        EXPECT_NE(script.Pending().find("not on screen:"), std::string::npos) << script.Pending();
        EXPECT_NE(script.Pending().find(" item 0x8500"), std::string::npos) << script.Pending();
    }
}

// Without windows a component is nowhere: the step stops the script and says why.
TEST(CVyrUserScript, ADragOnAComponentThatIsNotThereStopsTheScript)
{
    CVyrUserScript script;
    ASSERT_TRUE(script.LoadText("drag right 69 dlgMain 35 47\nframes 1\n", "g.txt")) << script.Error();
    script.UseFixedFrame(0.016f);
    for (int i = 0; i < 3; ++i)
        script.Advance();
    EXPECT_TRUE(script.Finished());
    EXPECT_FALSE(script.Complete());
    EXPECT_NE(script.Pending().find("not on screen:"), std::string::npos) << script.Pending();
}

TEST(CVyrUserScript, FingerAndTapTakeAPoint)
{
    const struct {
        const char* text;
        bool ok;
    } caseRows[] = {
        {"finger 180 590\n", true}, {"finger up\n", true},   {"tap 757 640\n", true},        {"finger 180\n", false},
        {"finger abajo\n", false},  {"tap arriba\n", false}, {"tap HpGui dlgMain\n", false}, {"finger 1 2 3\n", false},
        {"tap\n", false}};
    for (const auto& c : caseRows) {
        CVyrUserScript script;
        EXPECT_EQ(script.LoadText(c.text, "g.txt"), c.ok) << c.text;
    }
}

// The held finger keeps one id from its landing to its lift, and a tap of
// another finger comes and goes while it is held; without a window the
// points are shares of the headless 1024 x 768.
TEST(CVyrUserScript, FingerStepsPushTheFingersEvents)
{
    ASSERT_TRUE(SDL_Init(SDL_INIT_EVENTS)) << SDL_GetError();
    for (SDL_Event e; SDL_PollEvent(&e);) {
    }
    CVyrUserScript script;
    ASSERT_TRUE(script.LoadText("finger 512 384\nfinger 256 192\ntap 1024 0\nfinger up\n", "g.txt")) << script.Error();
    const struct {
        Uint32 kind;
        SDL_FingerID finger;
        float x, y;
    } wantedList[] = {
        {SDL_EVENT_FINGER_DOWN, 1, 0.5f, 0.5f}, {SDL_EVENT_FINGER_MOTION, 1, 0.25f, 0.25f},
        {SDL_EVENT_FINGER_DOWN, 2, 1.0f, 0.0f}, {SDL_EVENT_FINGER_UP, 2, 1.0f, 0.0f},
        {SDL_EVENT_FINGER_UP, 1, 0.25f, 0.25f},
    };
    EXPECT_EQ(FramesUntilComplete(script, 5), 1) << "the tap lifts in the next frame";
    for (const auto& wanted : wantedList) {
        SDL_Event e{};
        ASSERT_TRUE(SDL_PollEvent(&e));
        EXPECT_EQ(e.type, wanted.kind);
        EXPECT_EQ(e.tfinger.fingerID, wanted.finger);
        EXPECT_FLOAT_EQ(e.tfinger.x, wanted.x);
        EXPECT_FLOAT_EQ(e.tfinger.y, wanted.y);
    }
    SDL_Event e{};
    EXPECT_FALSE(SDL_PollEvent(&e));
    SDL_Quit();
}

// The wheel at a point or a dialog's component, a notch an event: a list
// moves a line for each, whatever the amount one event says.
TEST(CVyrUserScript, WheelTurnsTheWheelANotchAnEventAtItsPoint)
{
    const struct {
        const char* text;
        bool ok;
    } caseRows[] = {{"wheel 120 300 -12\n", true},
                 {"wheel StatusWindowGui dlgStats 4\n", true},
                 {"wheel StatusWindowGui dlgStats 20 30 -1\n", true},
                 {"wheel 120 300 0\n", false},
                 {"wheel 120 300\n", false},
                 {"wheel 120 300 x\n", false},
                 {"wheel -3\n", false}};
    for (const auto& c : caseRows) {
        CVyrUserScript script;
        EXPECT_EQ(script.LoadText(c.text, "g.txt"), c.ok) << c.text;
    }
    ASSERT_TRUE(SDL_Init(SDL_INIT_EVENTS)) << SDL_GetError();
    for (SDL_Event e; SDL_PollEvent(&e);) {
    }
    CVyrUserScript script;
    ASSERT_TRUE(script.LoadText("wheel 120 300 -3\nwheel 40 50 1\n", "g.txt")) << script.Error();
    EXPECT_EQ(FramesUntilComplete(script, 5), 0) << "both in one frame";
    SDL_Event e{};
    const struct {
        float x, y, notch;
        int count;
    } wantedList[] = {{120, 300, -1, 3}, {40, 50, 1, 1}};
    for (const auto& wanted : wantedList) {
        ASSERT_TRUE(SDL_PollEvent(&e));
        EXPECT_EQ(e.type, SDL_EVENT_MOUSE_MOTION) << "the pointer there first";
        EXPECT_FLOAT_EQ(e.motion.x, wanted.x);
        for (int i = 0; i < wanted.count; ++i) {
            ASSERT_TRUE(SDL_PollEvent(&e));
            ASSERT_EQ(e.type, SDL_EVENT_MOUSE_WHEEL);
            EXPECT_FLOAT_EQ(e.wheel.y, wanted.notch);
            EXPECT_FLOAT_EQ(e.wheel.mouse_x, wanted.x);
            EXPECT_FLOAT_EQ(e.wheel.mouse_y, wanted.y);
        }
    }
    EXPECT_FALSE(SDL_PollEvent(&e));
    SDL_Quit();
}

// A control-click holds control from its press until the frame after its
// release, then gives the keyboard back as it was.
TEST(CVyrUserScript, ClickCtrlHoldsControlOverThePressAndTheRelease)
{
    ASSERT_TRUE(SDL_Init(SDL_INIT_EVENTS)) << SDL_GetError();
    for (SDL_Event e; SDL_PollEvent(&e);) {
    }
    SDL_SetModState(SDL_KMOD_NUM);
    CVyrUserScript script;
    ASSERT_TRUE(script.LoadText("click ctrl 512 384\nframes 3\n", "g.txt")) << script.Error();
    const struct {
        Uint32 event; // the mouse event the frame pushes, 0 for none
        bool control; // held after the frame
    } frames[] = {{SDL_EVENT_MOUSE_BUTTON_DOWN, true}, {SDL_EVENT_MOUSE_BUTTON_UP, true}, {0, false}};
    for (const auto& f : frames) {
        script.Advance();
        EXPECT_EQ((SDL_GetModState() & SDL_KMOD_CTRL) != 0, f.control) << f.event;
        EXPECT_TRUE((SDL_GetModState() & SDL_KMOD_NUM) != 0) << "the other keys stay";
        bool seen = f.event == 0;
        for (SDL_Event e; SDL_PollEvent(&e);) {
            if (e.type == SDL_EVENT_MOUSE_BUTTON_DOWN || e.type == SDL_EVENT_MOUSE_BUTTON_UP) {
                EXPECT_EQ(e.type, f.event);
                EXPECT_FLOAT_EQ(e.button.x, 512.0f);
                seen = true;
            }
        }
        EXPECT_TRUE(seen) << f.event;
    }
    SDL_SetModState(SDL_KMOD_NONE);
    SDL_Quit();
}

TEST(CVyrUserScript, TouchTakesYesOrNo)
{
    const struct {
        const char* text;
        bool ok;
    } caseRows[] = {{"touch no\n", true},
                 {"touch yes\n", true},
                 {"touch\n", false},
                 {"touch 0\n", false},
                 {"touch no si\n", false}};
    for (const auto& c : caseRows) {
        CVyrUserScript script;
        EXPECT_EQ(script.LoadText(c.text, "g.txt"), c.ok) << c.text;
    }
}

// "back_to_back yes" runs the frames after it one after another, "no" at their time again; only under fixed
// frames, whose game time their count is, and "no" keeps a run started with them one after another.
TEST(CVyrUserScript, BackToBackRunsTheFramesOneAfterAnotherUnderFixedFramesOnly)
{
    EXPECT_FALSE(CVyrUserScript().LoadText("back_to_back\n", "g.txt"));
    EXPECT_FALSE(CVyrUserScript().LoadText("back_to_back 1\n", "g.txt"));
    const struct {
        float frame;
        const char* backToBackFromStart;
        bool afterIf, afterNo;
    } caseRows[] = {{0.016f, nullptr, true, false}, {0.0f, nullptr, false, false}, {0.016f, "1", true, true}};
    for (const auto& c : caseRows) {
        SCOPED_TRACE(std::to_string(c.frame) + (c.backToBackFromStart ? " started one after another" : ""));
        if (c.backToBackFromStart)
            ::setenv("VYR_BACK_TO_BACK", c.backToBackFromStart, 1);
        CQelApplication app;
        CVyrUserScript script;
        ASSERT_TRUE(script.LoadText("back_to_back yes\nframes 1\nback_to_back no\n", "g.txt")) << script.Error();
        script.UseFixedFrame(c.frame);
        script.Advance();
        EXPECT_EQ(app.BackToBackFrames(), c.afterIf);
        script.Advance();
        script.Advance();
        EXPECT_EQ(app.BackToBackFrames(), c.afterNo);
        EXPECT_TRUE(script.Complete());
        ::unsetenv("VYR_BACK_TO_BACK");
    }
}

// Without a window the close is the quit SDL makes of a last window closed;
// the run's last frame goes to VYR_SHOT after any capture of that frame.
TEST(CVyrUserScript, QuitPushesTheQuitAfterTheFramesCapture)
{
    ASSERT_TRUE(SDL_Init(SDL_INIT_EVENTS)) << SDL_GetError();
    for (SDL_Event e; SDL_PollEvent(&e);) {
    }
    ::setenv("VYR_SHOT", "/tmp/last.png", 1);
    CVyrUserScript script;
    ASSERT_TRUE(script.LoadText("shot /tmp/before.png\nquit\n", "g.txt")) << script.Error();
    script.Advance();
    EXPECT_EQ(script.TakeCapture(), "/tmp/before.png");
    SDL_Event e{};
    EXPECT_FALSE(SDL_PollEvent(&e)) << "the close waits for the frame's capture";
    EXPECT_FALSE(script.Complete());
    script.Advance();
    EXPECT_TRUE(script.Complete());
    EXPECT_EQ(script.TakeCapture(), "/tmp/last.png");
    ASSERT_TRUE(SDL_PollEvent(&e));
    EXPECT_EQ(e.type, SDL_EVENT_QUIT);
    ::unsetenv("VYR_SHOT");
    SDL_Quit();
}

} // namespace script_test

TEST(CVyrUserScript, ReplyWaitsForTheServersBodiesOfItsOpcodeReadFromItsStepOn)
{
    const struct {
        const char* text;
        bool ok;
    } caseRows[] = {{"reply 5318\n", true},    {"reply 0x14C6\n", true},    {"reply 5318 2\n", true},
                 {"reply\n", false},        {"reply x\n", false},        {"reply 70000\n", false},
                 {"reply 5318 0\n", false}, {"reply 5318 2 3\n", false}, {"reply 0x\n", false}};
    for (const auto& c : caseRows) {
        CVyrUserScript script;
        EXPECT_EQ(script.LoadText(c.text, "g.txt"), c.ok) << c.text;
    }
    CPacketProc* pump = CPacketProc::GetInstance();
    const std::uint8_t body[] = {0xC6, 0x14, 0}; // 5318, low byte first
    const std::uint8_t another[] = {0xC7, 0x14, 0};
    // One read before the step is not its answer.
    pump->CountReceived(body, sizeof body);
    CVyrUserScript script;
    ASSERT_TRUE(script.LoadText("reply 0x14C6 2\nframes 1\n", "g.txt")) << script.Error();
    script.Advance();
    pump->CountReceived(body, sizeof body);
    pump->CountReceived(another, sizeof another);
    script.Advance();
    EXPECT_EQ(script.Pending(), "g.txt:1: reply 0x14C6 2 (waiting for that answer from the server)");
    pump->CountReceived(body, sizeof body);
    script.Advance();
    EXPECT_EQ(script.CurrentStep(), 1u) << script.Pending();
}

// After frame steps it counts from the user's step before them: an answer read during the frames is its answer.
TEST(CVyrUserScript, ReplyAfterFramesCountsFromTheStepTheUserDidBeforeThem)
{
    CPacketProc* pump = CPacketProc::GetInstance();
    const std::uint8_t body[] = {0xC6, 0x14, 0};
    CVyrUserScript script;
    ASSERT_TRUE(script.LoadText("shot /tmp/before.png\nframes 3\nreply 5318\nframes 1\n", "g.txt"))
        << script.Error();
    script.Advance(); // the picture, then the first frame
    pump->CountReceived(body, sizeof body);
    for (int i = 0; i < 6; ++i)
        script.Advance();
    EXPECT_TRUE(script.Complete()) << script.Pending();
    // With none read after the picture it still waits.
    CVyrUserScript sin;
    ASSERT_TRUE(sin.LoadText("shot /tmp/before.png\nframes 3\nreply 5318\nframes 1\n", "g.txt"));
    for (int i = 0; i < 7; ++i)
        sin.Advance();
    EXPECT_EQ(sin.CurrentStep(), 2u) << sin.Pending();
}
