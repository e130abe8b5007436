// The touch HUD: finger classification, the stick's walk, the buttons'
// actions and their drawing.
#include "VyrClient/Client/Main/ui/touch/MobileHud.h"

#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/logic/CAvatarController.h"
#include "VyrClient/Client/Main/logic/CInputActionMap.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/chat/CChatDisplayGui.h"
#include "VyrClient/Client/Main/ui/chat/CChatGui.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/hud/CQuickSlotGui.h"
#include "VyrClient/Client/Main/ui/quest/CQuestIndicatorGui.h"
#include "VyrClient/Client/Main/ui/touch/MovilVentanas.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMUtil.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "VyrClient/Lib/QelSimulation/state/QelOtherParam.h"
#include "engine/RwCamera.h"
#include "engine/RwFrame.h"
#include "engine/RwRaster.h"
#include "engine/RwTexture.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGuiRenderer.h"
#include "gui/core/CTexture.h"
#include "port/input/CSdlInputSource.h"
#include "port/input/IInputEventListener.h"
#include "presentation/core/QelPLGlobal.h"

#include <SDL3/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>

namespace mobilehud_detail {
// False until MobileHud_ProcessEvent runs for the first time and installs the overlay callbacks.
// Until then MobileHud_Visible answers false and MobileHud_Update stops before it walks the
// avatar.
bool g_bInitialized = false;

constexpr int kMainMenu = 51, kFirstCovering = 92, kLastCovering = 122;
constexpr int kSkillWindow = 54;
constexpr int kChat = 3, kLastDialog = 122;
constexpr int kBagBar = 5, kMinimap = 6, kMenuButtonBar = 7;
constexpr std::uint32_t kInvalidSerial = 0xFFFFFFFF;
constexpr int kMaxFingers = 8;
// The two reach factors widen the touch area beyond what is drawn. At scale 1 the stick catches a
// finger within 95 * 1.3 = 123.5 pixels of its centre, and a button of radius 50 answers within
// 57.5.
constexpr float kStickRadio = 95.0f, kStickReach = 1.3f, kButtonReach = 1.15f;
constexpr int kButtonDescend = 17, kButtonCancel = 18, kButtonTarget = 12;

// A finger gets its kind once, in Down, and keeps it until it is lifted. Sliding off a button or
// out of the stick's circle therefore does not turn it into something else.
enum EFingerKind : std::int32_t { kIgnored = 0, kStick = 1, kButton = 2, kMouse = 3, kPinch = 4 };

// One tracked finger. boton is an index into k_botones and is -1 for every kind but kButton; x and
// y are in window units, refreshed by Movement.
struct SDedo {
    std::uint64_t idDedo = 0;
    std::int32_t tipo = kIgnored;
    std::int32_t boton = -1;
    float x = 0.0f, y = 0.0f;
};

// x and y are distances inward from a side edge and up from the bottom edge of the safe area, in
// units of a 720-high window. izquierda picks the left edge. ranura is a quick slot or -1, and
// icono a texture index or -1; each entry sets just one of the two.
struct SBotonHud {
    float x, y, radio;
    std::uint8_t color[3];
    std::int32_t ranura;
    std::int32_t icono;
    std::uint8_t izquierda;
};

// The index is the button's identity throughout: Press and FingerUp test for 13, 14, 16 and others
// by number, and OverlayFinal takes entries 1 to 11 as the quick-slot buttons. Reordering the rows
// means changing those places too. Slots do not follow the index: entry 6 holds slot 6, but entry
// 11 holds slot 5.
constexpr SBotonHud k_botones[mobilehud::kButtons] = {
    {110, 120, 50, {220, 80, 40}, -1, 2, 0},   {250, 120, 36, {60, 90, 200}, 0, -1, 0},
    {240, 192, 36, {60, 90, 200}, 1, -1, 0},   {199, 252, 36, {60, 90, 200}, 2, -1, 0},
    {138, 290, 36, {60, 90, 200}, 3, -1, 0},   {68, 300, 36, {60, 90, 200}, 4, -1, 0},
    {330, 120, 26, {70, 70, 170}, 6, -1, 0},   {309, 213, 26, {70, 70, 170}, 7, -1, 0},
    {251, 288, 26, {70, 70, 170}, 8, -1, 0},   {167, 333, 26, {70, 70, 170}, 9, -1, 0},
    {72, 337, 26, {70, 70, 170}, 10, -1, 0},   {410, 70, 28, {60, 150, 60}, 5, -1, 0},
    {400, 228, 28, {130, 130, 130}, -1, 3, 0}, {400, 300, 28, {130, 130, 130}, -1, 4, 0},
    {60, 330, 30, {210, 160, 30}, -1, 5, 1},   {56, 560, 36, {230, 130, 30}, -1, 6, 1},
    {60, 445, 34, {60, 140, 230}, -1, 7, 1},   {470, 250, 28, {130, 130, 130}, -1, 8, 0},
    {150, 445, 30, {200, 60, 60}, -1, 9, 1},
};

// The action-map actions the buttons inject.
constexpr unsigned kActionDescend = 4, kActionJump = 5, kActionCharge = 8, kActionTarget = 26, kActionAttack = 27,
                   kActionFirstSlot = 40;

// All that the event side and the frame side share. MobileHud_ProcessEvent writes fingers, stick
// and pending mouse press; MobileHud_Update turns them into walking, releases and timed presses;
// Overlay refreshes window size and insets and draws from the rest. L, R, T and B are the safe
// area's insets in window units, and s is the window height over 720.
struct SHudState {
    int W = 0, H = 0;
    float s = 0.0f;
    float L = 0.0f, R = 0.0f, T = 0.0f, B = 0.0f;
    SDedo fingers[kMaxFingers];
    int nFingers = 0;
    bool stickActive = false;
    float vx = 0.0f, vy = 0.0f;
    // Set when the stick is let go and consumed by MobileHud_Update, so the stop goes out from the
    // frame update and not from inside event handling.
    bool stopRequested = false;
    // jumpPressed and descentPressed mean the action was injected as down and still owes a
    // release. jumpHeld means the finger has already gone but the release is waiting for the jump
    // to end.
    bool jumpPressed = false, descentPressed = false, jumpHeld = false;
    int mouseState = 0; // 0 idle, 1 pending, 2 pressed, 3 cancelled
    std::uint64_t mouseDown = 0;
    float mouseX = 0.0f, mouseY = 0.0f;
    // Time and place of the previous press, kept for telling a double click. The time is zeroed
    // after a double so that a third tap counts as a new first one.
    std::uint64_t lastPress = 0;
    float lastX = 0.0f, lastY = 0.0f;
    // Fractions of a pixel left over from the slowed cursor movement, carried to the next motion
    // event. Without them slow drags would round to nothing.
    float remainderX = 0.0f, remainderY = 0.0f;
    // Finger separation, as a fraction of the window height, up to which wheel steps have already
    // been sent.
    float pinchRef = 0.0f;
    bool questActive = false;
    RwV3d questDestination{};
    // questStep counts down to the next leg, questProgress adds up the time since the last
    // progress check, and questDistance is the distance to the mark at that check.
    float questStep = 0.0f, questProgress = 0.0f, questDistance = 0.0f;
    bool wasFlying = false, wasTransformed = false;
    float stickTime = 0.0f;
    // Seconds left to send the transformation cancel (0 when idle).
    float cancelTime = 0.0f;
    // Departure [touch-hud-after-first-finger]: the stick and buttons are drawn, and the desktop dialogs laid
    // out round them, only from the first finger on, and a real mouse puts the desktop's places back, where
    // the design draws the HUD whenever it is visible: a desktop player never touches the screen, and the
    // HUD's layout would leave the mouse's windows where it cannot use them.
    bool fingerSeen = false;
};
SHudState g;

// Indexed by the same number as the cases of Alpha and the icono field. An entry stays null when
// its raster or texture could not be created, and DrawSquare then skips it.
std::unique_ptr<gui::CTexture> g_textures[mobilehud::kTextures];

// The game stage's world is up (the mobile windows live with it) and has an avatar.
bool InGame()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    return TouchWindows_Created() && global && global->GetSobAvatar();
}

// Gives null outside the game stage, so callers need just one null test to cover both a missing
// world and a missing avatar.
CQelSobAvatar* Avatar()
{
    return InGame() ? CQelSLGlobal::FindAvatar() : nullptr;
}

bool EnVuelo()
{
    CQelSobAvatar* avatar = Avatar();
    return avatar && Logic_IsAirMode(avatar);
}

// One of the four body forms (aspect states 0 to 3); 255 is none, 5 a vehicle.
bool Transformado()
{
    const CQelSobAvatar* avatar = Avatar();
    return avatar && avatar->GetServerFullState()->sAspectState.byAspectStateId < 4;
}

float Distance(float ax, float ay, float bx, float by)
{
    return std::hypot(ax - bx, ay - by);
}

// The centre sits 170 design units in from the left and bottom insets. Drawing, touch testing and
// the stick's vector all take it from here and so stay aligned.
void StickCenter(float* x, float* y)
{
    *x = g.L + 170.0f * g.s;
    *y = static_cast<float>(g.H) - g.B - 170.0f * g.s;
}

// Entries 12 and 17 trade places in flight; everything else stays with the index.
void ButtonCenter(int index, bool flying, float* x, float* y, float* radio)
{
    // Only the place is swapped; the caller's index keeps its meaning. In a 1280x720 window
    // without insets, button 12 stands at x = 880, y = 492 on the ground and at x = 810, y = 470
    // in flight.
    int where = index;
    if (flying && index == kButtonTarget)
        where = kButtonDescend;
    else if (flying && index == kButtonDescend)
        where = kButtonTarget;
    const SBotonHud& e = k_botones[where];
    *x = e.izquierda ? g.L + e.x * g.s : static_cast<float>(g.W) - g.R - e.x * g.s;
    *y = static_cast<float>(g.H) - g.B - e.y * g.s;
    *radio = e.radio * g.s;
}

// Takes the button's identity, not its place on screen. Descend exists just in flight and cancel
// just while transformed; a button that is not live is neither drawn nor touchable, and the chat
// and the quest indicator do not make room for it.
bool ButtonLive(int index, bool flying, bool transformado)
{
    if (index == kButtonDescend)
        return flying;
    if (index == kButtonCancel)
        return transformado;
    return index >= 0 && index < mobilehud::kButtons;
}

// Where the widened circles of two buttons overlap, the one with the lower index wins, because the
// search ends at the first hit.
int FindButton(float x, float y)
{
    const bool flying = EnVuelo(), transformado = Transformado();
    for (int i = 0; i < mobilehud::kButtons; ++i) {
        if (!ButtonLive(i, flying, transformado))
            continue;
        float cx = 0, cy = 0, r = 0;
        ButtonCenter(i, flying, &cx, &cy, &r);
        if (Distance(x, y, cx, cy) < r * kButtonReach)
            return i;
    }
    return -1;
}

// The pointer goes straight into g.fingers, so it holds good only until the next Quitar, which
// moves entries about.
SDedo* Find(std::uint64_t id)
{
    for (int i = 0; i < g.nFingers; ++i)
        if (g.fingers[i].idDedo == id)
            return &g.fingers[i];
    return nullptr;
}

SDedo* FingerOfKind(int tipo)
{
    for (int i = 0; i < g.nFingers; ++i)
        if (g.fingers[i].tipo == tipo)
            return &g.fingers[i];
    return nullptr;
}

// Fills the gap with the last finger, so the order of the array is not kept: removing entry 0 of 3
// puts entry 2 in its place. The argument must point into g.fingers, since its index comes from
// pointer subtraction.
void Quitar(SDedo* finger)
{
    const auto i = finger - g.fingers;
    g.fingers[i] = g.fingers[g.nFingers - 1];
    --g.nFingers;
}

IInputEventListener* Listener()
{
    IInputSource* source = VyrGetInputSource();
    return source ? source->GetListener() : nullptr;
}

// Does nothing when there is no action map. Every press of 1 sent here needs a matching 0 later;
// Click pairs them itself, while jump, descend and charge are released when the finger lifts.
void Inject(unsigned accion, int pressed)
{
    if (CInputActionMap* actions = CInputActionMap::GetInstance())
        actions->InjectAction(accion, pressed);
}

void Click(unsigned accion)
{
    Inject(accion, 1);
    Inject(accion, 0);
}

// Scales the finger's offset by the stick's radius and limits the vector to length 1, keeping its
// direction. At scale 1 a finger 57 pixels right of the centre gives vx = 0.6, and one 190 pixels
// right gives 1. A zero radius, as before the window is measured, gives no movement instead of a
// division by zero.
void ActualizarStick(const SDedo& finger)
{
    float cx = 0, cy = 0;
    StickCenter(&cx, &cy);
    const float radio = kStickRadio * g.s;
    float vx = radio > 0.0f ? (finger.x - cx) / radio : 0.0f;
    float vy = radio > 0.0f ? (finger.y - cy) / radio : 0.0f;
    const float length = std::hypot(vx, vy);
    if (length > 1.0f) {
        vx /= length;
        vy /= length;
    }
    g.vx = vx;
    g.vy = vy;
}

// A jump still rising (or taking off into flight) keeps its key until it ends.
bool JumpInProgress()
{
    CQelSobAvatar* avatar = Avatar();
    if (!avatar)
        return false;
    const unsigned estado = Logic_GetActorStateId(avatar);
    const std::uint8_t flags = CAvatarController::MovilMoveFlags();
    return (estado == 57 && !Logic_IsAirMode(avatar)) || (estado == 8 && flags >= 5 && flags <= 9);
}

// Pass g.jumpPressed or g.descentPressed itself, not a copy: the address tells which key it is,
// and the flag is cleared through the reference. A flag that is not set makes the call harmless,
// so callers may repeat it every frame.
void SoltarAccion(bool& pressed, unsigned accion)
{
    if (!pressed)
        return;
    if (&pressed == &g.jumpPressed) {
        // The flag stays set and nothing is injected yet. MobileHud_Update sees jumpHeld and calls
        // again once the jump is over.
        if (JumpInProgress()) {
            g.jumpHeld = true;
            return;
        }
        g.jumpHeld = false;
    }
    pressed = false;
    // Outside the game the flag is still cleared, but there is no avatar to send the release to.
    if (!InGame())
        return;
    Inject(accion, 0);
    CAvatarController::MovilSoltarVertical();
}

// After this call jumpPressed may still be true, since a jump in progress postpones its own
// release.
void ReleaseVerticals()
{
    SoltarAccion(g.jumpPressed, kActionJump);
    SoltarAccion(g.descentPressed, kActionDescend);
}

// Halts the avatar by clicking the ground where it stands, which replaces the leg that
// StepQuestWalk last asked for.
void ParaMision()
{
    g.questActive = false;
    if (CQelSobAvatar* avatar = Avatar())
        CQelSLEventGenerator::TerrainClick(avatar->GetPosition(), 1);
}

// Flying, the form is only left standing or walking: the frame update tries again while the timer runs.
void IntentarCancelar()
{
    const CVyrGlobal* global = CVyrGlobal::GetInstance();
    CGamePacketGenerator* generator = global ? global->GetGamePacketGenerator() : nullptr;
    CQelSobAvatar* avatar = Avatar();
    // With no avatar, no transformation left or no generator there is nothing to cancel, so the
    // timer is cleared and the retries end.
    if (!avatar || !Transformado() || !generator) {
        g.cancelTime = 0.0f;
        return;
    }
    const unsigned estado = Logic_GetActorStateId(avatar);
    // The timer is left running here, so MobileHud_Update calls again next frame until the state
    // is 3 or 4 or the two seconds are up.
    if (EnVuelo() && estado != 3 && estado != 4)
        return;
    // Cleared along with the send, so one press of the button sends a single request however many
    // frames remain.
    g.cancelTime = 0.0f;
    generator->SendTransformCancelReq();
}

// Picks the nearest shown mark of the current world and only records it as the heading; the
// walking is done by StepQuestWalk. Marks of other worlds are skipped because their coordinates
// cannot be compared with the avatar's.
void StartQuestWalk()
{
    CQelSobAvatar* avatar = Avatar();
    CQelOtherParam* marks = avatar ? avatar->GetOtherParam() : nullptr;
    if (!marks)
        return;
    const RwV3d a = avatar->GetPosition();
    const unsigned worldId = Logic_GetActiveWorldId();
    float better = 1e30f;
    const sNextQuest* chosen = nullptr;
    for (auto it = marks->GetNextQuestBegin(); it != marks->GetNextQuestEnd(); ++it) {
        const sNextQuest& m = it->second;
        if (!m.bShow || m.uiWorldTblIdx != worldId)
            continue;
        // Squared distance on the ground plane, which is enough for comparing; height is ignored
        // and the root is taken once at the end.
        const float d = (m.fX - a.x) * (m.fX - a.x) + (m.fZ - a.z) * (m.fZ - a.z);
        if (d < better) {
            better = d;
            chosen = &m;
        }
    }
    const float distance = chosen ? std::sqrt(better) : 0.0f;
    SDL_Log("VYR mision: %s (%.0f m)", chosen ? "rumbo" : "sin destino", static_cast<double>(distance));
    if (!chosen)
        return;
    // The coordinates are copied because chosen points into the avatar's own collection, which may
    // change while the walk goes on.
    g.questDestination = RwV3d{chosen->fX, chosen->fY, chosen->fZ};
    g.questActive = true;
    // Zero makes the next StepQuestWalk send its first leg at once rather than after half a
    // second.
    g.questStep = 0.0f;
    g.questProgress = 0.0f;
    g.questDistance = distance;
}

CQuickSlotGui* QuickSlotBar()
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    return dialogs ? dynamic_cast<CQuickSlotGui*>(dialogs->GetDialog(CQuickSlotGui::kDialogId)) : nullptr;
}

// Runs once, when the finger lands. Slot buttons are settled first by ranura, and the rest go by
// their index in k_botones. Buttons 13, 16 and 17 leave their action pressed for FingerUp to
// release.
void Press(int boton)
{
    const SBotonHud& e = k_botones[boton];
    if (e.ranura >= 0) {
        CQuickSlotGui* barra = QuickSlotBar();
        // An empty slot opens the skill window instead of firing. When the bar cannot be found the
        // slot's action is sent all the same.
        if (barra && barra->IsSlotVacio(e.ranura)) {
            CDialogManager::GetInstance()->OpenDialog(kSkillWindow, kInvalidSerial, 1);
            return;
        }
        Click(kActionFirstSlot + static_cast<unsigned>(e.ranura));
        return;
    }
    switch (boton) {
    case 0:
        // The target click has to come before the attack, so that an attack without a target first
        // asks for one.
        if (Logic_GetAvatarTargetHandle() == kInvalidSerial)
            Click(kActionTarget);
        Click(kActionAttack);
        break;
    case 12: Click(kActionTarget); break;
    case 13:
        // Up and down are not held together: each of the two buttons lets go of the other before
        // pressing its own key.
        SoltarAccion(g.descentPressed, kActionDescend);
        // A new finger now owns the key. Left set from the previous jump, this flag would make
        // MobileHud_Update release it under the finger.
        g.jumpHeld = false;
        g.jumpPressed = true;
        Inject(kActionJump, 1);
        break;
    case 14:
        if (g.questActive)
            ParaMision();
        else
            StartQuestWalk();
        break;
    case 15: MovilVentanas_Alternar(EGameTouchWindow::Menu); break;
    case 16: Inject(kActionCharge, 1); break;
    case 17:
        // The action map is checked first so that descentPressed is set only when there is
        // something to receive the press.
        if (EnVuelo() && CInputActionMap::GetInstance()) {
            SoltarAccion(g.jumpPressed, kActionJump);
            g.descentPressed = true;
            Inject(kActionDescend, 1);
        }
        break;
    case kButtonCancel:
        // Ignored while an earlier request is still waiting. The vertical keys are let go first,
        // and then the two-second timer gives a flying avatar time to reach a state in which the
        // cancel is sent.
        if (Transformado() && g.cancelTime <= 0.0f) {
            ReleaseVerticals();
            g.cancelTime = 2.0f;
            IntentarCancelar();
        }
        break;
    default: break;
    }
}

// Turns the pending finger into a left press at the point where it landed. It is called when the
// finger has rested 100 ms, has moved far enough, or lifts before either.
void PulsarRaton()
{
    g.mouseState = 2;
    IInputEventListener* listener = Listener();
    if (!listener)
        return;
    // Time is measured between touches, not between deliveries. Touches at 1000, 1300 and 1600 ms
    // on one spot give single, double, single, because lastPress goes back to 0 after the double.
    const bool twice =
        g.mouseDown - g.lastPress <= 399 && Distance(g.mouseX, g.mouseY, g.lastX, g.lastY) < 30.0f * g.s;
    g.lastPress = twice ? 0 : g.mouseDown;
    g.lastX = g.mouseX;
    g.lastY = g.mouseY;
    const int x = static_cast<int>(g.mouseX), y = static_cast<int>(g.mouseY);
    g_vyrCursorPos.x = x;
    g_vyrCursorPos.y = y;
    // The move comes first so that the listener already has the pointer at this spot when the
    // press arrives.
    listener->OnMouseMove(x, y, 0);
    listener->OnMouseDown(x, y, 0, twice);
}

// Offers the finger to the stick, then to the buttons, and lastly to the mouse. With the HUD
// hidden the first two are skipped and every touch goes to the windows. Fingers beyond the eighth
// are not stored, so their later events find no entry and do nothing.
void Down(std::uint64_t id, float x, float y)
{
    if (g.nFingers >= kMaxFingers)
        return;
    SDedo finger{id, kIgnored, -1, x, y};
    if (HudVisible()) {
        float cx = 0, cy = 0;
        StickCenter(&cx, &cy);
        // Just one finger can hold the stick. A second one landing within its reach falls through
        // to the buttons and the mouse.
        if (!FingerOfKind(kStick) && Distance(x, y, cx, cy) < kStickRadio * g.s * kStickReach) {
            finger.tipo = kStick;
            g.fingers[g.nFingers++] = finger;
            g.stickActive = true;
            ActualizarStick(finger);
            return;
        }
        if (const int boton = FindButton(x, y); boton >= 0) {
            finger.tipo = kButton;
            finger.boton = boton;
            g.fingers[g.nFingers++] = finger;
            Press(boton);
            return;
        }
    }
    if (const SDedo* mouseFinger = FingerOfKind(kMouse)) {
        // The first finger on the mouse and the second make the pinch. A third is stored as
        // ignored so that its movement has no effect.
        if (FingerOfKind(kPinch)) {
            finger.tipo = kIgnored;
        } else {
            finger.tipo = kPinch;
            // Dividing by the window height makes the same gesture zoom equally at any resolution.
            g.pinchRef = g.H > 0 ? Distance(mouseFinger->x, mouseFinger->y, x, y) / static_cast<float>(g.H) : 0.0f;
            if (g.mouseState == 2)
                g_vyrCursorPos.x += 25;
            else if (g.mouseState == 1)
                g.mouseState = 3;
        }
        g.fingers[g.nFingers++] = finger;
        return;
    }
    finger.tipo = kMouse;
    g.fingers[g.nFingers++] = finger;
    g.mouseState = 1;
    g.mouseDown = SDL_GetTicks();
    g.mouseX = x;
    g.mouseY = y;
}

void Movement(std::uint64_t id, float x, float y)
{
    SDedo* finger = Find(id);
    if (!finger)
        return;
    const float oldX = finger->x, oldY = finger->y;
    finger->x = x;
    finger->y = y;
    IInputEventListener* listener = Listener();
    if (finger->tipo == kStick) {
        ActualizarStick(*finger);
        return;
    }
    const SDedo* pinch = FingerOfKind(kPinch);
    // Either of the two fingers can drive the pinch. Its new position has been stored above, so
    // the distance is up to date.
    if (finger->tipo == kPinch || (finger->tipo == kMouse && pinch)) {
        const SDedo* mouseFinger = FingerOfKind(kMouse);
        const float d =
            mouseFinger && pinch && g.H > 0
                ? Distance(mouseFinger->x, mouseFinger->y, pinch->x, pinch->y) / static_cast<float>(g.H)
                : 0.0f;
        // One wheel step per 4% of the window height, cut towards zero. In a 720-high window,
        // spreading from 144 to 216 pixels goes from 0.20 to 0.30: two steps, sent as 240, and the
        // reference moves to 0.28, so the remaining 0.02 counts towards the next step.
        const int wheelSteps = static_cast<int>((d - g.pinchRef) / 0.04f);
        if (wheelSteps != 0 && listener) {
            g.pinchRef += static_cast<float>(wheelSteps) * 0.04f;
            listener->OnMouseWheel(static_cast<int>(x), static_cast<int>(y), static_cast<short>(wheelSteps * 120));
        }
        return;
    }
    if (finger->tipo != kMouse || !listener || g.mouseState == 3)
        return;
    if (g.mouseState == 1) {
        // Small tremors within 10 design units do not count as a drag; the press then waits for
        // the timer or the lift.
        if (Distance(x, y, g.mouseX, g.mouseY) < 10.0f * g.s)
            return;
        PulsarRaton();
    }
    // The cursor position moves at 0.4 of the finger's speed. Two motions of 2 pixels add 0.8
    // each: the first moves the cursor by 0, the second by 1, and 0.6 is carried over. The
    // listener still gets the finger's real position.
    g.remainderX += 0.4f * (x - oldX);
    g.remainderY += 0.4f * (y - oldY);
    const int dx = static_cast<int>(g.remainderX), dy = static_cast<int>(g.remainderY);
    g_vyrCursorPos.x += dx;
    g_vyrCursorPos.y += dy;
    g.remainderX -= static_cast<float>(dx);
    g.remainderY -= static_cast<float>(dy);
    listener->OnMouseMove(static_cast<int>(x), static_cast<int>(y), 1);
}

// Also handles cancelled touches. What is released depends on the kind and button stored at
// touch-down, not on where the finger ends, so a finger that slid away still lets go of its own
// key.
void FingerUp(std::uint64_t id, float x, float y)
{
    SDedo* finger = Find(id);
    if (!finger)
        return;
    if (finger->tipo == kButton) {
        if (finger->boton == 16)
            Inject(kActionCharge, 0);
        else if (finger->boton == 13)
            SoltarAccion(g.jumpPressed, kActionJump);
        else if (finger->boton == kButtonDescend)
            SoltarAccion(g.descentPressed, kActionDescend);
    } else if (finger->tipo == kMouse) {
        // A tap shorter than 100 ms has not been pressed yet, so the press is delivered here just
        // before its release.
        if (g.mouseState == 1)
            PulsarRaton();
        if (IInputEventListener* listener = Listener(); g.mouseState == 2 && listener)
            listener->OnMouseUp(static_cast<int>(x), static_cast<int>(y), 0);
        g.mouseState = 0;
    } else if (finger->tipo == kStick) {
        g.stickActive = false;
        g.vx = g.vy = 0.0f;
        g.stopRequested = true;
    }
    // Has to come last: it overwrites the entry that finger points to.
    Quitar(finger);
}

// Runs before each finger event is scaled, because touch coordinates arrive as fractions of the
// window. If the window is not found, the last known size stays. A 1080-high window gives a scale
// of 1.5.
void MeasureWindow(SDL_WindowID id)
{
    static bool s_bAnnounced = false;
    if (SDL_Window* window = SDL_GetWindowFromID(id)) {
        int w = 0, h = 0;
        if (SDL_GetWindowSize(window, &w, &h)) {
            g.W = w;
            g.H = h;
        }
        // Once, as soon as there is the screen the interface is laid out for.
        if (const CVyrGlobal* global = CVyrGlobal::GetInstance(); global && !s_bAnnounced) {
            int pw = 0, ph = 0;
            SDL_GetWindowSizeInPixels(window, &pw, &ph);
            SDL_Log("VYR hud: ventana %dx%d pixeles %dx%d pantalla %dx%d", g.W, g.H, pw, ph, global->m_iClientWidth,
                    global->m_iClientHeight);
            s_bAnnounced = true;
        }
    }
    g.s = static_cast<float>(g.H) / 720.0f;
}

// The quest heading's walk: legs of at most 15 units, ended near the mark or
// when three seconds bring less than a unit of progress.
void StepQuestWalk(float dt)
{
    // The stick takes over at once. No stopping click is sent, since the stick gives the avatar
    // its own movement.
    if (g.stickActive) {
        g.questActive = false;
        return;
    }
    g.questStep -= dt;
    if (g.questStep > 0.0f)
        return;
    g.questStep = 0.5f;
    CQelSobAvatar* avatar = Avatar();
    if (!avatar)
        return;
    const RwV3d a = avatar->GetPosition();
    const float dx = g.questDestination.x - a.x, dz = g.questDestination.z - a.z;
    const float dist = std::hypot(dx, dz);
    if (dist < 3.0f) {
        ParaMision();
        return;
    }
    // Counts steps of half a second, so every sixth step compares the distance with the last
    // check. The count also runs while the avatar cannot move, so being held for three seconds
    // ends the walk too.
    g.questProgress += 0.5f;
    if (g.questProgress >= 3.0f) {
        if (g.questDistance - dist < 1.0f) {
            ParaMision();
            return;
        }
        g.questProgress = 0.0f;
        g.questDistance = dist;
    }
    if (!avatar->CanMove())
        return;
    // The last leg goes to the mark itself; longer ones are cut to 15 units at the avatar's own
    // height. With dx = 24 and dz = 32 the distance is 40, and the leg ends 9 and 12 units away.
    RwV3d point = g.questDestination;
    if (dist > 15.0f)
        point = RwV3d{a.x + dx / dist * 15.0f, a.y, a.z + dz / dist * 15.0f};
    CQelSLEventGenerator::TerrainClick(point, 1);
}

// Projects onto the ground and scales to length 1. A vector with no horizontal part comes back as
// zero, which WalkDirection uses to report that there is no direction.
RwV3d Flatten(const RwV3d& v)
{
    const float length = std::hypot(v.x, v.z);
    return length > 0.0f ? RwV3d{v.x / length, 0.0f, v.z / length} : RwV3d{0.0f, 0.0f, 0.0f};
}

// Only the stick's direction counts beyond the dead zone; it is refreshed five times a second.
void MoveWithStick(float dt)
{
    // 0.04 is 0.2 squared: less than a fifth of the stick's radius is the dead zone. WalkDirection
    // applies the same limit.
    if (g.vx * g.vx + g.vy * g.vy < 0.04f)
        return;
    g.stickTime -= dt;
    if (g.stickTime > 0.0f)
        return;
    // Set before the checks below, so an avatar that cannot move is also tried again only every
    // 0.2 seconds.
    g.stickTime = 0.2f;
    CQelSobAvatar* avatar = Avatar();
    RwCamera* camera = CQelPLGlobal::m_RwCamera;
    RwFrame* cameraFrame = camera ? RwCameraGetFrame(camera) : nullptr;
    const RwMatrix* m = cameraFrame ? RwFrameGetLTM(cameraFrame) : nullptr;
    if (!avatar || !m || !avatar->CanMove())
        return;
    RwV3d d{};
    if (!mobilehud::WalkDirection(m->at, m->right, g.vx, g.vy, &d))
        return;
    // The old heading must be read before SetDirection replaces it; the comparison below depends
    // on it.
    const RwV3d o = avatar->GetDirection();
    avatar->SetDirection(&d);
    CQelBeCharData* datos = avatar->GetBehaviorData();
    const bool walking = datos && datos->sMoveStuff.byMoveFlags == 1 && FSMUtil_IsMove(avatar->GetCurrentState());
    if (g.jumpPressed || g.descentPressed || walking) {
        // The product of two unit vectors is the cosine of the turn, so a new heading is sent only
        // for turns of more than about 5.7 degrees. An avatar already moving needs just this;
        // otherwise the walk is started below.
        if (o.x * d.x + o.z * d.z < 0.995f)
            if (CQelSLPacketGenerator* generator = API_GetSLPacketGenerator())
                generator->SendChangeHeading(d);
        return;
    }
    CQelSLEventGenerator::KeyboardMove(1, 0, 0.0f);
}

// Draws each shape by formula over a square from -1 to 1 with y pointing down, returning opacity.
// 0 is the filled disc with a stronger rim, 1 the thin ring, and the rest are the button symbols.
// Case 5, for instance, is a bar with a dot of radius 0.17 under it, 0.0289 being that radius
// squared.
float Alpha(int textura, float x, float y)
{
    const float p = std::sqrt(x * x + y * y);
    const float ax = std::fabs(x), ay = std::fabs(y);
    switch (textura) {
    case 0: return p <= 0.84f ? 0.75f : p < 0.96f ? 1.0f : 0.0f;
    case 1: return p > 0.86f && p < 0.98f ? 1.0f : 0.0f;
    case 2: return p < 0.28f + 0.42f * std::pow(std::fabs(std::cos(4.0f * std::atan2(y, x))), 3.0f) ? 1.0f : 0.0f;
    case 3: return (p > 0.5f && p < 0.64f) || (p > 0.22f && p < 0.86f && (ay < 0.07f || ax < 0.07f)) ? 1.0f : 0.0f;
    case 4:
        return (y > -0.72f && y < 0.0f && ax < (y + 0.72f) * 0.85f) || (y >= 0.0f && y < 0.68f && ax < 0.2f) ? 1.0f
                                                                                                             : 0.0f;
    case 5: return (y > -0.72f && y < 0.28f && ax < 0.14f) || x * x + (y - 0.55f) * (y - 0.55f) < 0.0289f ? 1.0f : 0.0f;
    case 6: return std::min({ay, std::fabs(y - 0.36f), std::fabs(y + 0.36f)}) < 0.09f && ax < 0.56f ? 1.0f : 0.0f;
    case 7: return (p > 0.56f && p < 0.7f) || p < 0.34f ? 1.0f : 0.0f;
    case 8:
        return (y > 0.0f && y < 0.72f && ax < (0.72f - y) * 0.85f) || (y > -0.68f && y <= 0.0f && ax < 0.2f) ? 1.0f
                                                                                                             : 0.0f;
    case 9: return p < 0.78f && (std::fabs(x - y) < 0.2f || std::fabs(x + y) < 0.2f) ? 1.0f : 0.0f;
    default: return 0.0f;
    }
}

void ReleaseTexture(std::unique_ptr<gui::CTexture>& textura)
{
    if (textura)
        textura->Unload();
    textura.reset();
}

// Builds the whole set from Alpha. An entry that fails is left null and the others are still made;
// earlier textures are released first, so it can run again after they have become invalid.
void MakeTextures()
{
    constexpr int n = mobilehud::kTextureSize;
    for (int t = 0; t < mobilehud::kTextures; ++t) {
        ReleaseTexture(g_textures[t]);
        RwRaster* raster =
            RwRasterCreate(n, n, 32, static_cast<int>(rwRASTERTYPETEXTURE) | static_cast<int>(rwRASTERFORMAT8888));
        if (!raster)
            continue;
        RwTexture* textura = RwTextureCreate(raster);
        if (!textura) {
            // No texture has taken the raster over at this point, so it has to be destroyed by
            // hand.
            RwRasterDestroy(raster);
            continue;
        }
        if (std::uint8_t* bits = RwRasterLock(raster, 0, rwRASTERLOCKWRITE)) {
            for (int j = 0; j < n; ++j) {
                // Rows are found through the raster's stride, which may be larger than four bytes
                // per pixel times the width.
                std::uint8_t* fila = bits + static_cast<std::size_t>(j) * static_cast<std::size_t>(raster->stride);
                for (int k = 0; k < n; ++k) {
                    const int a = mobilehud::TextureAlpha(t, k, j);
                    const float x = (static_cast<float>(k) + 0.5f) / 64.0f - 1.0f;
                    const float y = (static_cast<float>(j) + 0.5f) / 64.0f - 1.0f;
                    // The shapes are white so that the tint given to DrawSquare shows unchanged;
                    // only the inside of disc 0 is greyer, which sets off its rim. With three
                    // equal channels their order in memory does not matter.
                    const std::uint8_t c = t == 0 && std::sqrt(x * x + y * y) <= 0.84f ? 210 : 255;
                    fila[k * 4 + 0] = c;
                    fila[k * 4 + 1] = c;
                    fila[k * 4 + 2] = c;
                    fila[k * 4 + 3] = static_cast<std::uint8_t>(a);
                }
            }
            RwRasterUnlock(raster);
        }
        RwTextureSetFilterMode(textura, rwFILTERLINEAR);
        g_textures[t] = std::make_unique<gui::CTexture>();
        g_textures[t]->Load(textura);
    }
}

// half is half the side, so callers can pass a radius. A null color means white, and a missing or
// invalid texture draws nothing.
void DrawSquare(int textura, float cx, float cy, float half, const std::uint8_t* color, std::uint8_t alpha)
{
    gui::CTexture* t = textura >= 0 && textura < mobilehud::kTextures ? g_textures[textura].get() : nullptr;
    if (!t || !t->IsValid())
        return;
    PlaneSnapShot quad;
    quad.rtRect.left = static_cast<int>(cx - half);
    quad.rtRect.top = static_cast<int>(cy - half);
    quad.rtRect.right = static_cast<int>(cx + half);
    quad.rtRect.bottom = static_cast<int>(cy + half);
    quad.uRed = color ? color[0] : 255;
    quad.uGreen = color ? color[1] : 255;
    quad.uBlue = color ? color[2] : 255;
    quad.uAlpha = alpha;
    gui::g_GuiRenderer.RenderQueue(&quad, t, true, 0.0f, nullptr);
}

// Finds which bar currently supplies the first key set, so the touch buttons follow the bar's
// rows. Null means no bar, a button without a slot, a bar outside 0 to 2, or no icon in the slot.
CQelSobIcon* SlotIcon(const CQuickSlotGui* barra, int ranura)
{
    if (!barra || ranura < 0)
        return nullptr;
    const int bar = barra->BarOfRow(barra->RowOfKeySet(0));
    if (bar < 0 || bar > 2)
        return nullptr;
    return barra->GetSlot(bar, ranura).GetFirstIcon();
}

bool ButtonHeld(int index)
{
    for (int i = 0; i < g.nFingers; ++i)
        if (g.fingers[i].tipo == kButton && g.fingers[i].boton == index)
            return true;
    return false;
}

// A fan of the disc's rim between two angle fractions (0 at the top, clockwise), as triangles.
void Fan(gui::CTexture* textura, float cx, float cy, float r, float desde, float until, int points,
             std::uint8_t gray, std::uint8_t alpha)
{
    constexpr float kTwoPi = 6.28318530718f;
    TriSnapShot tri;
    tri.uRed = tri.uGreen = tri.uBlue = gray;
    tri.uAlpha = alpha;
    auto point = [&](float fraccion, int v) {
        // The quarter turn moves fraction 0 from the right to the top, and growing angles run
        // clockwise because y points down. Fraction 0.25 therefore lies to the right.
        const float a = kTwoPi * fraccion - kTwoPi / 4.0f;
        tri.nX[v] = static_cast<int>(std::lround(cx + r * std::cos(a)));
        tri.nY[v] = static_cast<int>(std::lround(cy + r * std::sin(a)));
        // The texture is sampled on the same circle, so the fan shows the round centre of a square
        // icon and its corners are left out.
        tri.fU[v] = 0.5f + 0.5f * std::cos(a);
        tri.fV[v] = 0.5f + 0.5f * std::sin(a);
    };
    // n points on the rim give n - 1 triangles round the centre: 43 points make 42. Fewer than two
    // points draw nothing.
    for (int j = 0; j < points - 1; ++j) {
        tri.nX[0] = static_cast<int>(std::lround(cx));
        tri.nY[0] = static_cast<int>(std::lround(cy));
        tri.fU[0] = tri.fV[0] = 0.5f;
        // Wound as the GUI's quads are, or the device culls them.
        point(desde + (until - desde) * static_cast<float>(j) / static_cast<float>(points - 1), 2);
        point(desde + (until - desde) * static_cast<float>(j + 1) / static_cast<float>(points - 1), 1);
        gui::g_GuiRenderer.RenderBuffer(&tri, textura, nullptr);
    }
}

// Where the desktop had what the layout moved, so a mouse gets its own screen back.
struct SPlace {
    CRectangle rect;
    float scaleFactor = 1.0f;
};
// Holds an entry for each dialog the layout has changed, with its place from before the first
// change. RestoreLayout empties it after putting the dialogs back; ReleaseTextures and Reset
// forget it without moving them.
std::map<int, SPlace> g_places;
bool g_barChanged = false, g_barBefore = false;

CQelPLGui* DialogById(CDialogManager* dialogs, int id)
{
    return dialogs ? dialogs->GetDialog(id) : nullptr;
}

// Only the first call for a dialog records anything. The layout runs every frame, and a later save
// would replace the desktop's place with the HUD's. It must therefore be called before the change
// it covers.
void Guardar(int id, CQelPLGui* dialog)
{
    if (g_places.count(id))
        return;
    const gui::CComponent* root = dialog->GetRoot();
    g_places[id] = SPlace{dialog->GetPosition(), root ? root->m_fEscala : 1.0f};
}

// A dialog already in place is neither saved nor moved, so the repeated layout does no work once
// it has settled.
void Colocar(int id, CQelPLGui* dialog, const CRectangle& where)
{
    const CRectangle now = dialog->GetPosition();
    if (now.left == where.left && now.top == where.top && now.right == where.right &&
        now.bottom == where.bottom)
        return;
    Guardar(id, dialog);
    dialog->SetPosition(where);
}

void Move(int id, CQelPLGui* dialog, int x, int y)
{
    const CRectangle now = dialog->GetPosition();
    Colocar(id, dialog, CRectangle(x, y, x + now.GetWidth(), y + now.GetHeight()));
}

// The chat's lines stand above its strip.
int ChatLines(CQelPLGui* dialog)
{
    const auto* chat = dynamic_cast<CChatGui*>(dialog);
    return chat && !chat->GetDisplays().empty() ? chat->GetDisplays().front()->GetPosition().GetHeight() : 0;
}

void PlaceBar(CDialogManager* dialogs)
{
    CQelPLGui* barra = DialogById(dialogs, CQuickSlotGui::kDialogId);
    if (!barra)
        return;
    // The HUD's own buttons stand in for the bar, so it is shown only together with the skill
    // window or the bag. g_barBefore keeps its earlier visibility, from the first change only.
    const bool shown = dialogs->IsOpenDialog(kSkillWindow) || dialogs->IsBagOpen();
    if (barra->IsShow() == shown)
        return;
    if (!g_barChanged) {
        g_barChanged = true;
        g_barBefore = barra->IsShow();
    }
    barra->Show(shown);
}

// The main-menu button bar and the bag bar stand in a row left of the minimap's
// top, and the main menu opens under the button bar, flush with its right.
void PlaceRow(CDialogManager* dialogs)
{
    const float s = g.s;
    // Without a minimap the row is anchored 180 units from the right and 40 from the top. It then
    // grows leftwards: with the minimap at left 1100 and top 10, scale 1, and a button bar 200
    // wide, that bar goes to 894, 14 and the bag bar ends at 888.
    int left = g.W - static_cast<int>(180.0f * s), top = static_cast<int>(40.0f * s);
    if (CQelPLGui* minimap = DialogById(dialogs, kMinimap)) {
        left = minimap->GetPosition().left;
        top = minimap->GetPosition().top;
    }
    const int y = top + static_cast<int>(4.0f * s);
    int x = left - static_cast<int>(6.0f * s);
    CQelPLGui* buttons = DialogById(dialogs, kMenuButtonBar);
    if (buttons) {
        x -= buttons->GetPosition().GetWidth();
        Move(kMenuButtonBar, buttons, x, y);
        x -= static_cast<int>(6.0f * s);
    }
    if (CQelPLGui* bags = DialogById(dialogs, kBagBar))
        Move(kBagBar, bags, x - bags->GetPosition().GetWidth(), y);
    CQelPLGui* menu = DialogById(dialogs, kMainMenu);
    if (buttons && menu && dialogs->IsOpenDialog(kMainMenu)) {
        const CRectangle bar = buttons->GetPosition();
        Move(kMainMenu, menu, bar.right - menu->GetPosition().GetWidth(), bar.bottom + static_cast<int>(4.0f * s));
    }
}

// Right of the stick's reach, on the window's foot, and short of the first
// button beside its lines: the stick never covers a message and no button
// stands on one.
// Departure [touch-chat-clear-of-buttons]: the strip and its lines are narrowed
// to end short of the first live button beside them (never below 120 pixels),
// and keep their desktop width otherwise, where the design only moves the chat;
// at its full width the buttons would stand on its lines.
void PlaceChat(CDialogManager* dialogs)
{
    CQelPLGui* dialog = DialogById(dialogs, kChat);
    const auto* chat = dynamic_cast<CChatGui*>(dialog);
    if (!dialog || (chat && chat->IsTouchExpanded()))
        return;
    // The saved desktop width is used when there is one, because the current width may be an
    // earlier narrowing. Starting from that, the chat could not widen again when a button goes
    // away.
    const auto saved = g_places.find(kChat);
    const int ancho =
        saved != g_places.end() ? saved->second.rect.GetWidth() : dialog->GetPosition().GetWidth();
    const int alto = dialog->GetPosition().GetHeight();
    const int x = static_cast<int>(g.L + 300.0f * g.s);
    const int y = static_cast<int>(static_cast<float>(g.H) - g.B) - (alto + static_cast<int>(8.0f * g.s));
    const int upperEdge = y - ChatLines(dialog), lowerEdge = y + alto;
    int rightLimit = static_cast<int>(static_cast<float>(g.W) - g.R);
    const bool flying = EnVuelo(), transformado = Transformado();
    for (int i = 0; i < mobilehud::kButtons; ++i) {
        if (!ButtonLive(i, flying, transformado))
            continue;
        float cx = 0, cy = 0, r = 0;
        ButtonCenter(i, flying, &cx, &cy, &r);
        r *= kButtonReach;
        // Just buttons whose touch circle crosses the height of the strip and its lines and
        // reaches past the chat's left edge count; the nearest one sets the limit.
        if (cy + r > static_cast<float>(upperEdge) && cy - r < static_cast<float>(lowerEdge) &&
            cx + r > static_cast<float>(x))
            rightLimit = std::min(rightLimit, static_cast<int>(cx - r) - static_cast<int>(8.0f * g.s));
    }
    constexpr int kMinimumWidth = 120;
    // With x = 300, a desktop width of 500 and a limit of 700 the chat gets 400 pixels. A limit of
    // 380 would leave 80, so the minimum of 120 applies.
    const int fits = std::max(std::min(ancho, rightLimit - x), kMinimumWidth);
    Colocar(kChat, dialog, CRectangle(x, y, x + fits, y + alto));
    // The chat sets its lines as wide as its unfolded strip; they keep the strip's width here.
    if (chat && !chat->GetDisplays().empty()) {
        CChatDisplayGui* lineas = chat->GetDisplays().front();
        const CRectangle d = lineas->GetPosition();
        if (d.GetWidth() != fits) {
            lineas->SetPosition(CRectangle(d.left, d.top, d.left + fits, d.bottom));
            lineas->Refresh();
        }
    }
}

// The quest indicator takes the space between the top left panels and the
// stick, clear of every live button.
void PlaceIndicator(int screenWidth)
{
    // Sizes are worked out in window units and converted by u at the end, as the indicator is
    // placed in the interface's own screen units.
    const float u = g.W >= 1 && screenWidth > 0 ? static_cast<float>(screenWidth) / static_cast<float>(g.W) : 1.0f;
    const float s = g.s;
    const float x0 = g.L + 120.0f * s;
    float x1 = std::min(static_cast<float>(g.W) / 2.0f - 290.0f * s, x0 + 330.0f * s);
    float y0 = g.T + 130.0f * s;
    // In a 1280x720 window x runs from 120 to 350, only 230 wide, so the box becomes 260 wide and
    // starts lower, at 240. In a 1600-wide one it gets the full 330 and stays at 130.
    if (x1 - x0 < 260.0f * s) {
        x1 = x0 + 260.0f * s;
        y0 = g.T + 240.0f * s;
    }
    float y1 = static_cast<float>(g.H) - g.B - 170.0f * s - kStickRadio * s * kStickReach;
    const bool flying = EnVuelo(), transformado = Transformado();
    for (int i = 0; i < mobilehud::kButtons; ++i) {
        if (!ButtonLive(i, flying, transformado))
            continue;
        float cx = 0, cy = 0, r = 0;
        ButtonCenter(i, flying, &cx, &cy, &r);
        r *= kButtonReach;
        if (cx + r < x0 || cx - r > x1)
            continue;
        // A button centred below the top edge pulls the bottom up to clear it; one centred above
        // pushes the top down.
        if (cy >= y0)
            y1 = std::min(y1, cy - r);
        else
            y0 = std::max(y0, cy + r);
    }
    CQuestIndicatorGui::MovilColocar(static_cast<int>(u * x0), static_cast<int>(u * y0),
                                     static_cast<int>(u * (x1 - x0)), static_cast<int>(u * (y1 - 8.0f * s)));
}

bool Enlarged(CDialogManager* dialogs, int id)
{
    CQelPLGui* dialog = DialogById(dialogs, id);
    return dialog && dialog->IsShow() && dialog->GetRoot() && VentanaAgrandable(dialogs, id);
}

// Shows each eligible open window at up to 1.6 times its size, centred, and never below its own
// size. On a 1280x720 screen a 400x500 window would be 800 high, so the factor drops to 704 / 500
// = 1.408.
void Enlarge(CDialogManager* dialogs, int ws, int hs)
{
    for (int id = 0; id <= kLastDialog; ++id) {
        if (!Enlarged(dialogs, id))
            continue;
        CQelPLGui* dialog = dialogs->GetDialog(id);
        gui::CComponent* root = dialog->GetRoot();
        const int w = dialog->GetWidth(), h = dialog->GetHeight();
        if (w < 1 || h < 1)
            continue;
        float k = 1.6f;
        if (static_cast<float>(w) * k > static_cast<float>(ws - 40))
            k = static_cast<float>(ws - 40) / static_cast<float>(w);
        if (k * static_cast<float>(h) > static_cast<float>(hs - 16))
            k = static_cast<float>(hs - 16) / static_cast<float>(h);
        k = std::max(k, 1.0f);
        if (root->m_fEscala != k) {
            // Saved before the factor changes, as the record includes the old scale; Move alone
            // would come too late to catch it.
            Guardar(id, dialog);
            root->m_fEscala = k;
        }
        Move(id, dialog, (ws - static_cast<int>(k * static_cast<float>(w))) / 2,
              (hs - static_cast<int>(k * static_cast<float>(h))) / 2);
    }
}

// One axis of the clamp: a window longer than the box is centred in it.
int Shift(int desde, int until, int lo, int hi)
{
    const int length = until - desde;
    // Returns an offset, not a position. A window from 10 to 130 in a box from 0 to 100 gives -20,
    // which leaves it from -10 to 110, sticking out equally on both sides.
    if (length > hi - lo)
        return lo + (hi - lo - length) / 2 - desde;
    if (desde < lo)
        return lo - desde;
    if (until > hi)
        return hi - until;
    return 0;
}

void InsideSafeArea(CDialogManager* dialogs, int ws, int hs)
{
    if (g.W <= 0 || (g.L <= 0.0f && g.R <= 0.0f && g.T <= 0.0f && g.B <= 0.0f))
        return;
    // The insets are in window units and the dialogs in screen units. With a 1280-wide window and
    // a 1920-wide screen, an inset of 60 becomes 90.
    const float q = static_cast<float>(ws) / static_cast<float>(g.W);
    const int lq = static_cast<int>(g.L * q), tq = static_cast<int>(g.T * q);
    const int rq = ws - static_cast<int>(g.R * q), bq = hs - static_cast<int>(g.B * q);
    for (int id = 0; id <= kLastDialog; ++id) {
        CQelPLGui* dialog = DialogById(dialogs, id);
        // Enlarged windows keep the centring that Enlarge has just given them.
        if (!dialog || !dialog->IsShow() || Enlarged(dialogs, id))
            continue;
        const CRectangle r = dialog->GetPosition();
        const int dx = Shift(r.left, r.right, lq, rq), dy = Shift(r.top, r.bottom, tq, bq);
        if (dx != 0 || dy != 0)
            Move(id, dialog, r.left + dx, r.top + dy);
    }
}

void MeasureSafeArea()
{
    int howMany = 0;
    SDL_Window** windows = SDL_GetWindows(&howMany);
    if (!windows)
        return;
    int w = 0, h = 0;
    SDL_Rect area{};
    if (howMany > 0 && SDL_GetWindowSize(windows[0], &w, &h) && SDL_GetWindowSafeArea(windows[0], &area) &&
        area.w >= 1 && area.h >= 1) {
        const float l = static_cast<float>(area.x), t = static_cast<float>(area.y);
        const float r = static_cast<float>(w - (area.x + area.w)), b = static_cast<float>(h - (area.y + area.h));
        // Compared with the stored insets because this runs every frame; the log line and the
        // update happen only when the area changes.
        if (l != g.L || t != g.T || r != g.R || b != g.B) {
            SDL_Log("VYR hud: area segura %d,%d %dx%d en ventana %dx%d", area.x, area.y, area.w, area.h, w, h);
            mobilehud::SetSafeArea(l, t, r, b);
        }
    }
    // SDL_GetWindows returns an array the caller must free; the windows in it are not owned here.
    SDL_free(windows);
}

} // namespace mobilehud_detail

using namespace mobilehud_detail;

// Decides drawing and input alike: when a covering window is open, the stick and buttons
// disappear, touches go to the window as mouse input, and MobileHud_Update lets go of the vertical
// keys.
bool HudVisible()
{
    if (!InGame() || MovilVentanas_AlgunaAbierta())
        return false;
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (!dialogs)
        return true;
    if (const auto* chat = dynamic_cast<CChatGui*>(DialogById(dialogs, kChat)); chat && chat->IsTouchExpanded())
        return false;
    if (!dialogs->GetOpenedRegular().empty() || dialogs->IsBagOpen() || dialogs->IsOpenDialog(kMainMenu))
        return false;
    for (int id = kFirstCovering; id <= kLastCovering; ++id)
        if (dialogs->IsOpenDialog(id))
            return false;
    return true;
}

bool MobileHud_Visible()
{
    return g_bInitialized && HudVisible();
}

// The list of exclusions comes first and wins over everything else. Of the remaining ids, 90 and
// those above 91 are always accepted, and the others only if the manager counts them as regular,
// so without a manager they are refused.
bool VentanaAgrandable(CDialogManager* manager, int dialogId)
{
    const int id = dialogId;
    const bool never = (id >= 3 && id <= 7) || (id >= 18 && id <= 21) || id == 51 || id == 56 || id == 57 ||
                       (id >= 59 && id <= 63) || id == 66 || id == 67 || id == 74 || id == 75 ||
                       (id >= 92 && id <= 96) || id == 100 || id == 103 || id == 113 || (id >= 115 && id <= 120);
    if (never || id < 0)
        return false;
    if (id == 90 || id > 91)
        return true;
    return manager && manager->IsRegularDialog(id);
}

// Returns true only for finger events, which it handles completely. All others return false, even
// when they made it release keys or restore the layout. The first call installs the overlays, also
// with a null event.
bool MobileHud_ProcessEvent(const SDL_Event* event)
{
    if (!g_bInitialized) {
        // Keeps SDL from producing mouse events out of touches, since Down and Movement already
        // deliver the finger as a mouse and it would arrive twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        CQelPLGuiManager::s_pfnOverlay = &mobilehud::Overlay;
        CQelPLGuiManager::s_pfnOverlayFinal = &mobilehud::OverlayFinal;
        g_bInitialized = true;
    }
    if (!event)
        return false;
    // The lifting of a finger may not be reported once the window loses focus or goes to the
    // background, which would leave the avatar rising or sinking.
    if (event->type == SDL_EVENT_WILL_ENTER_BACKGROUND || event->type == SDL_EVENT_DID_ENTER_BACKGROUND ||
        event->type == SDL_EVENT_WINDOW_FOCUS_LOST)
        ReleaseVerticals();
    const bool realMouse = (event->type == SDL_EVENT_MOUSE_MOTION && event->motion.which != SDL_TOUCH_MOUSEID) ||
                           ((event->type == SDL_EVENT_MOUSE_BUTTON_DOWN || event->type == SDL_EVENT_MOUSE_BUTTON_UP) &&
                            event->button.which != SDL_TOUCH_MOUSEID) ||
                           (event->type == SDL_EVENT_MOUSE_WHEEL && event->wheel.which != SDL_TOUCH_MOUSEID);
    // Put back at once: the press that follows aims at the desktop's places.
    if (realMouse && g.fingerSeen) {
        g.fingerSeen = false;
        mobilehud::RestoreLayout();
    }
    if (event->type < SDL_EVENT_FINGER_DOWN || event->type > SDL_EVENT_FINGER_CANCELED)
        return false;
    const SDL_TouchFingerEvent& f = event->tfinger;
    g.fingerSeen = true;
    MeasureWindow(f.windowID);
    const float x = f.x * static_cast<float>(g.W), y = f.y * static_cast<float>(g.H);
    if (event->type == SDL_EVENT_FINGER_DOWN)
        Down(f.fingerID, x, y);
    else if (event->type == SDL_EVENT_FINGER_MOTION)
        Movement(f.fingerID, x, y);
    else
        FingerUp(f.fingerID, x, y);
    return true;
}

// Timers and releases run even while the HUD is hidden, because keys may still be down then. Quest
// and stick walking come after the visibility test.
void MobileHud_Update(float dt)
{
    // A finger that rests for 100 ms becomes a press. The delay leaves time for a second finger to
    // turn the touch into a pinch without a click.
    if (g.mouseState == 1 && SDL_GetTicks() - g.mouseDown >= 100)
        PulsarRaton();
    const bool flying = EnVuelo();
    if (g.wasFlying && !flying)
        ReleaseVerticals();
    g.wasFlying = flying;
    const bool transformado = Transformado();
    // Any change of form ends the held vertical keys, in either direction, and so does a window
    // covering the HUD.
    if (transformado != g.wasTransformed || (g_bInitialized && !HudVisible()))
        ReleaseVerticals();
    g.wasTransformed = transformado;
    // Completes the release that SoltarAccion put off while the jump was in progress.
    if (g.jumpHeld && !JumpInProgress()) {
        g.jumpHeld = false;
        SoltarAccion(g.jumpPressed, kActionJump);
    }
    if (g.cancelTime > 0.0f) {
        g.cancelTime -= dt;
        if (g.cancelTime > 0.0f)
            IntentarCancelar();
    }
    if (CQelSobAvatar* avatar = Avatar();
        avatar && flying && !g.jumpPressed && !g.descentPressed && CAvatarController::MovilMoveFlags() == 0) {
        CQelBeCharData* datos = avatar->GetBehaviorData();
        const std::uint8_t flags = datos ? datos->sMoveStuff.byMoveFlags : 0;
        if ((flags == 5 || flags == 10) && Logic_GetActorStateId(avatar) == 4)
            CQelSLEventGenerator::KeyboardMoveStop();
    }
    if (!g_bInitialized || !HudVisible())
        return;
    if (g.questActive)
        StepQuestWalk(dt);
    // Returning here keeps the stick from starting a new walk in the same frame as the stop.
    if (g.stopRequested) {
        g.stopRequested = false;
        CQelSLEventGenerator::KeyboardMoveStop();
        return;
    }
    if (g.stickActive)
        MoveWithStick(dt);
}

namespace mobilehud {

// Drawn each frame after the first touch. Window size and insets are measured before LayOut, which
// needs both, and the layout runs even when the HUD is hidden, since open windows are placed by it
// too.
void Overlay()
{
    if (!g.fingerSeen || !InGame())
        return;
    int howMany = 0;
    if (SDL_Window** windows = SDL_GetWindows(&howMany)) {
        int w = 0, h = 0;
        if (howMany > 0 && SDL_GetWindowSize(windows[0], &w, &h) && w > 0 && h > 0)
            SetWindowSize(w, h);
        SDL_free(windows);
    }
    MeasureSafeArea();
    const CVyrGlobal* global = CVyrGlobal::GetInstance();
    LayOut(g.W, g.H, global ? global->m_iClientWidth : 0, global ? global->m_iClientHeight : 0);
    if (!HudVisible())
        return;
    // Textures are built on first use and again after ReleaseTextures or when the first one has
    // become invalid; that one stands for the whole set.
    if (!g_textures[0] || !g_textures[0]->IsValid())
        MakeTextures();
    float cx = 0, cy = 0;
    StickCenter(&cx, &cy);
    const float radio = kStickRadio * g.s;
    DrawSquare(1, cx, cy, radio, nullptr, 150);
    DrawSquare(0, cx + g.vx * radio, cy + g.vy * radio, 42.0f * g.s, nullptr, g.stickActive ? 200 : 110);
    const bool flying = EnVuelo(), transformado = Transformado();
    const CQuickSlotGui* barra = QuickSlotBar();
    for (int i = 0; i < kButtons; ++i) {
        if (!ButtonLive(i, flying, transformado))
            continue;
        const SBotonHud& e = k_botones[i];
        float bx = 0, by = 0, r = 0;
        ButtonCenter(i, flying, &bx, &by, &r);
        const bool pulsado = ButtonHeld(i) || (i == 14 && g.questActive);
        if (e.ranura >= 0) {
            const bool icono = SlotIcon(barra, e.ranura) != nullptr;
            // Slot buttons get only a ring here, dim when the slot is empty. Their icons and
            // cooldowns are added by OverlayFinal.
            DrawSquare(1, bx, by, 1.08f * r, e.color, !icono ? 120 : pulsado ? 255 : 210);
            continue;
        }
        DrawSquare(0, bx, by, r, e.color, pulsado ? 240 : 170);
        DrawSquare(e.icono, bx, by, 0.62f * r, nullptr, 230);
    }
}

void OverlayFinal()
{
    const CQuickSlotGui* barra = QuickSlotBar();
    if (!g.fingerSeen || !barra || !HudVisible())
        return;
    for (int i = 1; i <= 11; ++i) {
        const SBotonHud& e = k_botones[i];
        CQelSobIcon* icono = SlotIcon(barra, e.ranura);
        gui::CTexture* imagen = icono ? icono->GetImage() : nullptr;
        if (!imagen)
            continue;
        float cx = 0, cy = 0, r = 0;
        // Flight can be passed as false because only buttons 12 and 17 trade places, and neither
        // is in this range.
        ButtonCenter(i, false, &cx, &cy, &r);
        Fan(imagen, cx, cy, r, 0.0f, 1.0f, 43, 255, 255);
        const float f = barra->GetSlotCoolRestante(e.ranura);
        if (f <= 0.0f)
            continue;
        float desde = 0, until = 0;
        CoolSector(f, &desde, &until);
        // The darkened sector is drawn over the icon, with more points the wider it is: half a
        // cooldown left gives 20 + 3 = 23 points from fraction 0.5 round to the top.
        Fan(imagen, cx, cy, r, desde, until, std::min(static_cast<int>(f * 40.0f), 44) + 3, 0, 170);
    }
}

void ReleaseTextures()
{
    // The dialogs the layout moved go with the world too.
    g_places.clear();
    g_barChanged = false;
    for (auto& textura : g_textures)
        ReleaseTexture(textura);
}

void SetWindowSize(int width, int height)
{
    g.W = width;
    g.H = height;
    g.s = static_cast<float>(height) / 720.0f;
}

int ButtonAt(float x, float y)
{
    return HudVisible() ? FindButton(x, y) : -1;
}

bool ButtonGeometry(int index, float* x, float* y, float* radius)
{
    if (index < 0 || index >= kButtons)
        return false;
    ButtonCenter(index, EnVuelo(), x, y, radius);
    return true;
}

void StickGeometry(float* x, float* y, float* radius)
{
    StickCenter(x, y);
    *radius = kStickRadio * g.s;
}

bool Stick(float* vx, float* vy)
{
    *vx = g.vx;
    *vy = g.vy;
    return g.stickActive;
}

int ButtonSlot(int index)
{
    return index >= 0 && index < kButtons ? k_botones[index].ranura : -1;
}

// Samples the centre of the pixel, so column 0 lies at -0.992 and column 64 at 0.008. The middle
// of texture 0 has opacity 0.75 and gives 191.
int TextureAlpha(int texture, int column, int row)
{
    const float x = (static_cast<float>(column) + 0.5f) / 64.0f - 1.0f;
    const float y = (static_cast<float>(row) + 0.5f) / 64.0f - 1.0f;
    return static_cast<int>(255.0f * Alpha(texture, x, y));
}

bool WalkDirection(const RwV3d& at, const RwV3d& right, float vx, float vy, RwV3d* direction)
{
    if (vx * vx + vy * vy < 0.04f)
        return false;
    const RwV3d f = Flatten(at), side = Flatten(right);
    *direction = Flatten(RwV3d{-(side.x * vx) - f.x * vy, 0.0f, -(side.z * vx) - f.z * vy});
    return direction->x != 0.0f || direction->z != 0.0f;
}

// f is the part of the cooldown still to run. The sector ends at the top and its start moves
// clockwise as time passes: 0.25 gives 0.75 to 1, the last quarter.
void CoolSector(float f, float* start, float* end)
{
    f = std::clamp(f, 0.0f, 1.0f);
    *start = 1.0f - f;
    *end = 1.0f;
}

// Clears touches, insets and walk but keeps the window size. Saved dialog places are dropped, not
// restored, so call RestoreLayout first if the dialogs should go back.
void Reset()
{
    const int w = g.W, h = g.H;
    g = SHudState{};
    SetWindowSize(w, h);
    g_places.clear();
    g_barChanged = false;
}

bool TouchInUse()
{
    return g.fingerSeen;
}

void SetSafeArea(float left, float top, float right, float bottom)
{
    g.L = left;
    g.T = top;
    g.R = right;
    g.B = bottom;
}

// The order matters: the steps place the dialogs first, and InsideSafeArea then corrects whatever
// still crosses the insets. Without a screen size the window's own size is used.
void LayOut(int width, int height, int screenWidth, int screenHeight)
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (!dialogs || width < 1 || height < 1)
        return;
    if (width != g.W || height != g.H)
        SetWindowSize(width, height);
    const int ws = screenWidth > 0 ? screenWidth : width, hs = screenHeight > 0 ? screenHeight : height;
    PlaceBar(dialogs);
    PlaceRow(dialogs);
    PlaceChat(dialogs);
    PlaceIndicator(ws);
    Enlarge(dialogs, ws, hs);
    InsideSafeArea(dialogs, ws, hs);
}

// Undoes the layout from the saved records; dialogs that no longer exist are passed over. With
// nothing saved it moves nothing, so calling it twice does no harm.
void RestoreLayout()
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    for (const auto& [id, place] : g_places)
        if (CQelPLGui* dialog = DialogById(dialogs, id)) {
            if (gui::CComponent* root = dialog->GetRoot())
                root->m_fEscala = place.scaleFactor;
            dialog->SetPosition(place.rect);
        }
    g_places.clear();
    if (CQelPLGui* barra = DialogById(dialogs, CQuickSlotGui::kDialogId); barra && g_barChanged)
        barra->Show(g_barBefore);
    g_barChanged = false;
}

// The box covers the strip together with the lines standing above it. When there is no chat dialog
// it returns false and leaves the outputs untouched.
bool ChatBox(int* left, int* top, int* right, int* bottom)
{
    CQelPLGui* dialog = DialogById(CDialogManager::GetInstance(), kChat);
    if (!dialog)
        return false;
    const CRectangle r = dialog->GetPosition();
    *left = r.left;
    *top = r.top - ChatLines(dialog);
    *right = r.right;
    *bottom = r.bottom;
    return true;
}

} // namespace mobilehud
