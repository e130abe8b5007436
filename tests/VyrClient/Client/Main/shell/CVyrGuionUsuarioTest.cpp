// The scripted user's steps without a client: what a pause waits under fixed
// frames, what an unfinished script says of the step it stands at, and the
// close that "salir" pushes.
#include "VyrClient/Client/Main/shell/CVyrUserScript.h"
#include "VyrClient/Client/Main/protocol/core/CPacketProc.h"
#include "VyrClient/Client/Main/shell/CQelApplication.h"

#include <SDL3/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace guion_test {

// Frames until the script is complete, up to `limite`; limite + 1 when it never is.
int CuadrosHastaCompleto(CVyrUserScript& script, int limite)
{
    for (int frame = 0; frame <= limite; ++frame) {
        script.Avanzar();
        script.TakeCapture();
        if (script.Completo())
            return frame;
    }
    return limite + 1;
}

TEST(CVyrUserScript, UnderFixedFramesAPauseIsTheFramesOfItsTimeNotTheClock)
{
    const struct {
        const char* step;
        float frame;
        int frameCount;
    } casos[] = {
        // A minute of one-second frames: on the clock it would last a minute, far past the limit.
        {"pausa 60000", 1.0f, 60}, {"pausa 100", 0.016f, 7}, {"pausa 1650", 0.0165f, 100},
        {"pausa 0", 0.016f, 0},    {"cuadros 7", 0.016f, 7}, {"cuadros 7", 0.0f, 7},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.step) + " of " + std::to_string(c.frame) + " s");
        CVyrUserScript script;
        ASSERT_TRUE(script.LoadText(std::string(c.step) + "\n", "g.txt")) << script.Error();
        script.UseFixedFrame(c.frame);
        EXPECT_EQ(CuadrosHastaCompleto(script, 1000), c.frameCount);
    }
}

TEST(CVyrUserScript, AnUnfinishedScriptNamesItsStepAsWrittenAndWhatItWaitsFor)
{
    const struct {
        const char* texto;
        int frameCount; // frames run before asking
        const char* pendiente;
        bool terminado;
    } casos[] = {
        {"cuadros 1\nesperar   VYR login  estado=4\n", 3,
         "g.txt:2: esperar   VYR login  estado=4 (esperaba una línea con \"VYR login  estado=4\")", false},
        {"visto VYR juego: avatar listo\n", 1,
         "g.txt:1: visto VYR juego: avatar listo (esperaba una línea VYR con "
         "\"VYR juego: avatar listo\")",
         false},
        // Without an item manager no item request ever clears.
        {"esperar_objetos\n", 1, "g.txt:1: esperar_objetos (esperaba la respuesta del servidor a un objeto)", false},
        {"# a comment\n\ncuadros 5\n", 3, "g.txt:3: cuadros 5 (quedaban 3 de 5 cuadros)", false},
        {"cuadros 2\n", 0, "g.txt:1: cuadros 2", false},
        // A step that cannot be done stops the script there: it never reaches its end.
        {"cuadros 1\ntecla NoEsUnaTecla\ncuadros 1\n", 5, "g.txt:2: tecla NoEsUnaTecla (se detuvo: tecla desconocida)",
         true},
        {"cuadros 2\n", 3, "", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        CVyrUserScript script;
        ASSERT_TRUE(script.LoadText(c.texto, "g.txt")) << script.Error();
        script.UseFixedFrame(0.016f);
        for (int i = 0; i < c.frameCount; ++i)
            script.Avanzar();
        EXPECT_EQ(script.Pending(), c.pendiente);
        EXPECT_EQ(script.Terminado(), c.terminado);
        EXPECT_EQ(script.Completo(), std::string(c.pendiente).empty());
    }
}

TEST(CVyrUserScript, SalirIsAStepWithoutArguments)
{
    const struct {
        const char* texto;
        bool ok;
    } casos[] = {{"salir\n", true}, {"cuadros 3\nsalir\n", true}, {"salir ya\n", false}, {"salir 0\n", false}};
    for (const auto& c : casos) {
        CVyrUserScript script;
        EXPECT_EQ(script.LoadText(c.texto, "g.txt"), c.ok) << c.texto;
        if (!c.ok) {
            EXPECT_NE(script.Error().find("paso no válido: salir"), std::string::npos) << script.Error();
        }
    }
}

TEST(CVyrUserScript, ApuntarTakesAPointOrADialogsComponent)
{
    const struct {
        const char* texto;
        bool ok;
    } casos[] = {{"apuntar 328 23\n", true},
                 {"apuntar HpGui dlgMain\n", true},
                 {"apuntar 328\n", false},
                 {"apuntar\n", false},
                 {"apuntar 1 2 3\n", false},
                 // A point inside the component, from its top left corner.
                 {"apuntar QuickSlotGui dlgMain 17 19\n", true},
                 {"apuntar QuickSlotGui dlgMain 0 0\n", true},
                 {"apuntar QuickSlotGui dlgMain 17\n", false},
                 {"apuntar QuickSlotGui dlgMain x 19\n", false},
                 {"apuntar QuickSlotGui dlgMain -1 19\n", false},
                 {"apuntar QuickSlotGui dlgMain 17 19 3\n", false}};
    for (const auto& c : casos) {
        CVyrUserScript script;
        EXPECT_EQ(script.LoadText(c.texto, "g.txt"), c.ok) << c.texto;
    }
}

// A window's slot by its component, so a road plays the same wherever the window stands.
TEST(CVyrUserScript, ClicAndArrastrarTakeADialogsComponentToo)
{
    const struct {
        const char* texto;
        bool ok;
    } casos[] = {{"clic 869 359\n", true},
                 {"clic 68 dlgMain\n", true},
                 {"clic 68 dlgMain 35 47\n", true},
                 {"clic QuickSlotGui dlgMain 17 19\n", true},
                 {"clic QuickSlotGui dlgMain 17\n", false},
                 {"clic 92 \"Mejorar un objeto\"\n", true},
                 {"clic 92 Mejorar un objeto\n", false},
                 {"clic QuickSlotGui dlgMain -1 19\n", false},
                 {"clic QuickSlotGui dlgMain 17 y\n", false},
                 {"clic ctrl QuickSlotGui dlgMain 17 19\n", true},
                 {"clic ctrl QuickSlotGui dlgMain\n", true},
                 {"clic ctrl 869 359\n", true},
                 {"clic ctrl QuickSlotGui dlgMain 17\n", false},
                 {"clic ctrl\n", false},
                 // A button by the text it shows, spaces and all, so a menu's row is found wherever it stands.
                 {"clic MultiDialogGui \"Cambiar objetos\"\n", true},
                 {"apuntar MultiDialogGui \"Entrar en la prueba\"\n", true},
                 {"clic MultiDialogGui \"Cambiar objetos\n", false},
                 {"clic MultiDialogGui \"Cambiar\" \"objetos\"\n", false},
                 {"clic MultiDialogGui \"Cambiar objetos\" 3 4\n", false},
                 {"arrastrar derecho 811 710 811 710\n", true},
                 {"arrastrar derecho BagSlot dlgMain 51 20\n", true},
                 {"arrastrar izquierdo 69 dlgMain 35 47\n", true},
                 {"arrastrar derecho BagSlot dlgMain\n", true},
                 {"arrastrar derecho BagSlot dlgMain 51\n", false},
                 {"arrastrar derecho BagSlot dlgMain -1 20\n", false},
                 {"arrastrar derecho BagSlot dlgMain 51 20 3\n", false},
                 {"arrastrar medio BagSlot dlgMain 51 20\n", false},
                 {"arrastrar derecho 811 710 811\n", false},
                 {"arrastrar derecho 811 710 811 y\n", false},
                 {"mantener derecho 85 113 40\n", true},
                 {"mantener izquierdo 85 113 0\n", true},
                 {"mantener derecho 85 113\n", false},
                 {"mantener medio 85 113 40\n", false},
                 {"mantener derecho 85 113 -1\n", false}};
    for (const auto& c : casos) {
        CVyrUserScript script;
        EXPECT_EQ(script.LoadText(c.texto, "g.txt"), c.ok) << c.texto;
    }
}

// A world object by its handle, the point that far above its feet, wherever the camera stands.
TEST(CVyrUserScript, ClicAndApuntarTakeAWorldObjectByItsHandle)
{
    const struct {
        const char* texto;
        bool ok;
    } casos[] = {{"clic objeto 0x93 100\n", true}, {"apuntar objeto 0xA1 15\n", true},
                 {"clic objeto 147 0\n", true},    {"clic objeto 0x93\n", true}, // a dialog "objeto" and its component
                 {"clic objeto 0x93 -1\n", false}, {"clic objeto 0x93 x\n", false},
                 {"clic otro 0x93 100\n", false},  {"apuntar objeto\n", false}};
    for (const auto& c : casos) {
        CVyrUserScript script;
        EXPECT_EQ(script.LoadText(c.texto, "g.txt"), c.ok) << c.texto;
    }
    // Without a world the object is nowhere: the step stops the script and says why.
    CVyrUserScript script;
    ASSERT_TRUE(script.LoadText("clic objeto 0x93 100\ncuadros 1\n", "g.txt")) << script.Error();
    script.UseFixedFrame(0.016f);
    for (int i = 0; i < 3; ++i)
        script.Avanzar();
    EXPECT_TRUE(script.Terminado());
    EXPECT_FALSE(script.Completo());
    EXPECT_NE(script.Pending().find("no hay en pantalla objeto 0x93 100"), std::string::npos) << script.Pending();
}

// A bag window's cell by the handle of the item it holds, wherever the earlier roads left it.
TEST(CVyrUserScript, ClicApuntarAndArrastrarTakeABagCellByItsItemsHandle)
{
    const struct {
        const char* texto;
        bool ok;
    } casos[] = {{"clic 68 objeto 0x8500\n", true},
                 {"apuntar 68 objeto 0x8500\n", true},
                 {"arrastrar derecho 68 objeto 0x8500\n", true},
                 {"arrastrar izquierdo 69 objeto 34049\n", true},
                 {"clic bolsas objeto 0x8500\n", true},   // whichever bag window shows it
                 {"arrastrar derecho 68 objeto\n", true}, // a dialog 68 and its component "objeto"
                 {"arrastrar derecho 68 otro 0x8500\n", false},
                 {"arrastrar medio 68 objeto 0x8500\n", false},
                 {"clic 68 objeto 0x8500 3\n", false}};
    for (const auto& c : casos) {
        CVyrUserScript script;
        EXPECT_EQ(script.LoadText(c.texto, "g.txt"), c.ok) << c.texto;
    }
    // Without a bag window the item's cell is nowhere, for a click and for a drag, in a bag named or in any;
    // so is the shop's sale cell without the shop.
    for (const char* step : {"clic 68 objeto 0x8500\ncuadros 1\n", "arrastrar derecho 68 objeto 0x8500\ncuadros 1\n",
                             "clic 100 objeto 0x8500\ncuadros 1\n", "clic bolsas objeto 0x8500\ncuadros 1\n"}) {
        CVyrUserScript script;
        ASSERT_TRUE(script.LoadText(step, "g.txt")) << script.Error();
        script.UseFixedFrame(0.016f);
        for (int i = 0; i < 3; ++i)
            script.Avanzar();
        EXPECT_TRUE(script.Terminado()) << step;
        EXPECT_FALSE(script.Completo()) << step;
        EXPECT_NE(script.Pending().find("no hay en pantalla"), std::string::npos) << script.Pending();
        EXPECT_NE(script.Pending().find(" objeto 0x8500"), std::string::npos) << script.Pending();
    }
}

// Without windows a component is nowhere: the step stops the script and says why.
TEST(CVyrUserScript, ADragOnAComponentThatIsNotThereStopsTheScript)
{
    CVyrUserScript script;
    ASSERT_TRUE(script.LoadText("arrastrar derecho 69 dlgMain 35 47\ncuadros 1\n", "g.txt")) << script.Error();
    script.UseFixedFrame(0.016f);
    for (int i = 0; i < 3; ++i)
        script.Avanzar();
    EXPECT_TRUE(script.Terminado());
    EXPECT_FALSE(script.Completo());
    EXPECT_NE(script.Pending().find("no hay en pantalla"), std::string::npos) << script.Pending();
}

TEST(CVyrUserScript, DedoAndTocarTakeAPoint)
{
    const struct {
        const char* texto;
        bool ok;
    } casos[] = {
        {"dedo 180 590\n", true}, {"dedo arriba\n", true},   {"tocar 757 640\n", true},        {"dedo 180\n", false},
        {"dedo abajo\n", false},  {"tocar arriba\n", false}, {"tocar HpGui dlgMain\n", false}, {"dedo 1 2 3\n", false},
        {"tocar\n", false}};
    for (const auto& c : casos) {
        CVyrUserScript script;
        EXPECT_EQ(script.LoadText(c.texto, "g.txt"), c.ok) << c.texto;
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
    ASSERT_TRUE(script.LoadText("dedo 512 384\ndedo 256 192\ntocar 1024 0\ndedo arriba\n", "g.txt")) << script.Error();
    const struct {
        Uint32 tipo;
        SDL_FingerID finger;
        float x, y;
    } esperados[] = {
        {SDL_EVENT_FINGER_DOWN, 1, 0.5f, 0.5f}, {SDL_EVENT_FINGER_MOTION, 1, 0.25f, 0.25f},
        {SDL_EVENT_FINGER_DOWN, 2, 1.0f, 0.0f}, {SDL_EVENT_FINGER_UP, 2, 1.0f, 0.0f},
        {SDL_EVENT_FINGER_UP, 1, 0.25f, 0.25f},
    };
    EXPECT_EQ(CuadrosHastaCompleto(script, 5), 1) << "the tap lifts in the next frame";
    for (const auto& esperado : esperados) {
        SDL_Event e{};
        ASSERT_TRUE(SDL_PollEvent(&e));
        EXPECT_EQ(e.type, esperado.tipo);
        EXPECT_EQ(e.tfinger.fingerID, esperado.finger);
        EXPECT_FLOAT_EQ(e.tfinger.x, esperado.x);
        EXPECT_FLOAT_EQ(e.tfinger.y, esperado.y);
    }
    SDL_Event e{};
    EXPECT_FALSE(SDL_PollEvent(&e));
    SDL_Quit();
}

// The wheel at a point or a dialog's component, a notch an event: a list
// moves a line for each, whatever the amount one event says.
TEST(CVyrUserScript, RuedaTurnsTheWheelANotchAnEventAtItsPoint)
{
    const struct {
        const char* texto;
        bool ok;
    } casos[] = {{"rueda 120 300 -12\n", true},
                 {"rueda StatusWindowGui dlgStats 4\n", true},
                 {"rueda StatusWindowGui dlgStats 20 30 -1\n", true},
                 {"rueda 120 300 0\n", false},
                 {"rueda 120 300\n", false},
                 {"rueda 120 300 x\n", false},
                 {"rueda -3\n", false}};
    for (const auto& c : casos) {
        CVyrUserScript script;
        EXPECT_EQ(script.LoadText(c.texto, "g.txt"), c.ok) << c.texto;
    }
    ASSERT_TRUE(SDL_Init(SDL_INIT_EVENTS)) << SDL_GetError();
    for (SDL_Event e; SDL_PollEvent(&e);) {
    }
    CVyrUserScript script;
    ASSERT_TRUE(script.LoadText("rueda 120 300 -3\nrueda 40 50 1\n", "g.txt")) << script.Error();
    EXPECT_EQ(CuadrosHastaCompleto(script, 5), 0) << "both in one frame";
    SDL_Event e{};
    const struct {
        float x, y, notch;
        int count;
    } esperados[] = {{120, 300, -1, 3}, {40, 50, 1, 1}};
    for (const auto& esperado : esperados) {
        ASSERT_TRUE(SDL_PollEvent(&e));
        EXPECT_EQ(e.type, SDL_EVENT_MOUSE_MOTION) << "the pointer there first";
        EXPECT_FLOAT_EQ(e.motion.x, esperado.x);
        for (int i = 0; i < esperado.count; ++i) {
            ASSERT_TRUE(SDL_PollEvent(&e));
            ASSERT_EQ(e.type, SDL_EVENT_MOUSE_WHEEL);
            EXPECT_FLOAT_EQ(e.wheel.y, esperado.notch);
            EXPECT_FLOAT_EQ(e.wheel.mouse_x, esperado.x);
            EXPECT_FLOAT_EQ(e.wheel.mouse_y, esperado.y);
        }
    }
    EXPECT_FALSE(SDL_PollEvent(&e));
    SDL_Quit();
}

// A control-click holds control from its press until the frame after its
// release, then gives the keyboard back as it was.
TEST(CVyrUserScript, ClicCtrlHoldsControlOverThePressAndTheRelease)
{
    ASSERT_TRUE(SDL_Init(SDL_INIT_EVENTS)) << SDL_GetError();
    for (SDL_Event e; SDL_PollEvent(&e);) {
    }
    SDL_SetModState(SDL_KMOD_NUM);
    CVyrUserScript script;
    ASSERT_TRUE(script.LoadText("clic ctrl 512 384\ncuadros 3\n", "g.txt")) << script.Error();
    const struct {
        Uint32 event; // the mouse event the frame pushes, 0 for none
        bool control; // held after the frame
    } frames[] = {{SDL_EVENT_MOUSE_BUTTON_DOWN, true}, {SDL_EVENT_MOUSE_BUTTON_UP, true}, {0, false}};
    for (const auto& f : frames) {
        script.Avanzar();
        EXPECT_EQ((SDL_GetModState() & SDL_KMOD_CTRL) != 0, f.control) << f.event;
        EXPECT_TRUE((SDL_GetModState() & SDL_KMOD_NUM) != 0) << "the other keys stay";
        bool visto = f.event == 0;
        for (SDL_Event e; SDL_PollEvent(&e);) {
            if (e.type == SDL_EVENT_MOUSE_BUTTON_DOWN || e.type == SDL_EVENT_MOUSE_BUTTON_UP) {
                EXPECT_EQ(e.type, f.event);
                EXPECT_FLOAT_EQ(e.button.x, 512.0f);
                visto = true;
            }
        }
        EXPECT_TRUE(visto) << f.event;
    }
    SDL_SetModState(SDL_KMOD_NONE);
    SDL_Quit();
}

TEST(CVyrUserScript, TactilTakesSiOrNo)
{
    const struct {
        const char* texto;
        bool ok;
    } casos[] = {{"tactil no\n", true},
                 {"tactil si\n", true},
                 {"tactil\n", false},
                 {"tactil 0\n", false},
                 {"tactil no si\n", false}};
    for (const auto& c : casos) {
        CVyrUserScript script;
        EXPECT_EQ(script.LoadText(c.texto, "g.txt"), c.ok) << c.texto;
    }
}

// "seguidos si" runs the frames after it one after another, "no" at their time again; only under fixed
// frames, whose game time their count is, and "no" keeps a run started with them one after another.
TEST(CVyrUserScript, SeguidosRunsTheFramesOneAfterAnotherUnderFixedFramesOnly)
{
    EXPECT_FALSE(CVyrUserScript().LoadText("seguidos\n", "g.txt"));
    EXPECT_FALSE(CVyrUserScript().LoadText("seguidos 1\n", "g.txt"));
    const struct {
        float frame;
        const char* backToBackFromStart;
        bool trasSi, trasNo;
    } casos[] = {{0.016f, nullptr, true, false}, {0.0f, nullptr, false, false}, {0.016f, "1", true, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.frame) + (c.backToBackFromStart ? " started one after another" : ""));
        if (c.backToBackFromStart)
            ::setenv("VYR_CUADROS_SEGUIDOS", c.backToBackFromStart, 1);
        CQelApplication app;
        CVyrUserScript script;
        ASSERT_TRUE(script.LoadText("seguidos si\ncuadros 1\nseguidos no\n", "g.txt")) << script.Error();
        script.UseFixedFrame(c.frame);
        script.Avanzar();
        EXPECT_EQ(app.BackToBackFrames(), c.trasSi);
        script.Avanzar();
        script.Avanzar();
        EXPECT_EQ(app.BackToBackFrames(), c.trasNo);
        EXPECT_TRUE(script.Completo());
        ::unsetenv("VYR_CUADROS_SEGUIDOS");
    }
}

// Without a window the close is the quit SDL makes of a last window closed;
// the run's last frame goes to VYR_CAPTURA after any capture of that frame.
TEST(CVyrUserScript, SalirPushesTheQuitAfterTheFramesCapture)
{
    ASSERT_TRUE(SDL_Init(SDL_INIT_EVENTS)) << SDL_GetError();
    for (SDL_Event e; SDL_PollEvent(&e);) {
    }
    ::setenv("VYR_CAPTURA", "/tmp/ultimo.png", 1);
    CVyrUserScript script;
    ASSERT_TRUE(script.LoadText("captura /tmp/antes.png\nsalir\n", "g.txt")) << script.Error();
    script.Avanzar();
    EXPECT_EQ(script.TakeCapture(), "/tmp/antes.png");
    SDL_Event e{};
    EXPECT_FALSE(SDL_PollEvent(&e)) << "the close waits for the frame's capture";
    EXPECT_FALSE(script.Completo());
    script.Avanzar();
    EXPECT_TRUE(script.Completo());
    EXPECT_EQ(script.TakeCapture(), "/tmp/ultimo.png");
    ASSERT_TRUE(SDL_PollEvent(&e));
    EXPECT_EQ(e.type, SDL_EVENT_QUIT);
    ::unsetenv("VYR_CAPTURA");
    SDL_Quit();
}

} // namespace guion_test

TEST(CVyrUserScript, RespuestaWaitsForTheServersBodiesOfItsOpcodeReadFromItsStepOn)
{
    const struct {
        const char* texto;
        bool ok;
    } casos[] = {{"respuesta 5318\n", true},    {"respuesta 0x14C6\n", true},    {"respuesta 5318 2\n", true},
                 {"respuesta\n", false},        {"respuesta x\n", false},        {"respuesta 70000\n", false},
                 {"respuesta 5318 0\n", false}, {"respuesta 5318 2 3\n", false}, {"respuesta 0x\n", false}};
    for (const auto& c : casos) {
        CVyrUserScript script;
        EXPECT_EQ(script.LoadText(c.texto, "g.txt"), c.ok) << c.texto;
    }
    CPacketProc* pump = CPacketProc::GetInstance();
    const std::uint8_t body[] = {0xC6, 0x14, 0}; // 5318, low byte first
    const std::uint8_t otro[] = {0xC7, 0x14, 0};
    // One read before the step is not its answer.
    pump->CountReceived(body, sizeof body);
    CVyrUserScript script;
    ASSERT_TRUE(script.LoadText("respuesta 0x14C6 2\ncuadros 1\n", "g.txt")) << script.Error();
    script.Avanzar();
    pump->CountReceived(body, sizeof body);
    pump->CountReceived(otro, sizeof otro);
    script.Avanzar();
    EXPECT_EQ(script.Pending(), "g.txt:1: respuesta 0x14C6 2 (esperaba esa respuesta del servidor)");
    pump->CountReceived(body, sizeof body);
    script.Avanzar();
    EXPECT_EQ(script.CurrentStep(), 1u) << script.Pending();
}

// After frame steps it counts from the user's step before them: an answer read during the frames is its answer.
TEST(CVyrUserScript, RespuestaAfterFramesCountsFromTheStepTheUserDidBeforeThem)
{
    CPacketProc* pump = CPacketProc::GetInstance();
    const std::uint8_t body[] = {0xC6, 0x14, 0};
    CVyrUserScript script;
    ASSERT_TRUE(script.LoadText("captura /tmp/antes.png\ncuadros 3\nrespuesta 5318\ncuadros 1\n", "g.txt"))
        << script.Error();
    script.Avanzar(); // the picture, then the first frame
    pump->CountReceived(body, sizeof body);
    for (int i = 0; i < 6; ++i)
        script.Avanzar();
    EXPECT_TRUE(script.Completo()) << script.Pending();
    // With none read after the picture it still waits.
    CVyrUserScript sin;
    ASSERT_TRUE(sin.LoadText("captura /tmp/antes.png\ncuadros 3\nrespuesta 5318\ncuadros 1\n", "g.txt"));
    for (int i = 0; i < 7; ++i)
        sin.Avanzar();
    EXPECT_EQ(sin.CurrentStep(), 2u) << sin.Pending();
}
