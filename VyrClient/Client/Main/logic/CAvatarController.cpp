// The avatar's controller: action-map callbacks, mouse and wheel, the frame
// step and the messages that reset it.
#include "VyrClient/Client/Main/logic/CAvatarController.h"
#include "VyrClient/Client/Main/logic/CVyrAlarmLink.h"
#include "VyrClient/Client/Main/logic/CVyrUIConfigLink.h"
#include "VyrClient/Client/Main/logic/VyrLogicPassive.h"

#include "VyrClient/Client/Main/logic/CInputActionMap.h"
#include "VyrClient/Client/Main/logic/CInputHandler.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/items/CVyrItemMoveLink.h"
#include "VyrClient/Client/Main/base/items/EPlace.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventId.h"
#include "core/QelCoreApi.h"
#include "core/QelEventQueue.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/logic/VyrAutoBattle.h"
#include "VyrClient/Client/Main/logic/VyrItemProc.h"
#include "VyrClient/Client/Main/logic/VyrUseProc.h"
#include "VyrClient/Lib/QelSimulation/camera/QelGameCameraManager.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Skill.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCameraEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDeleteEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMStateBase.h"
#include "VyrClient/Lib/QelSimulation/content/QelSLLogicConcept.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobWorldItem.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLLogicTutorial.h"
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicManager.h"
#include "VyrClient/Lib/QelSimulation/state/QelOtherParam.h"
#include "VyrClient/Lib/QelSimulation/state/QelParty.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "presentation/world/QelPicking.h"
#include "presentation/core/QelPLEntity.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "shared/rules/QelMoveDestination.h"

#include <cmath>
#include <utility>
#include <cstdlib>
#include <algorithm>
#include <cstring>

// Turns bound keys, mouse buttons and the wheel into avatar moves, targets, attacks and camera
// motion. Create links the callbacks and messages, and Destroy unlinks the same set. The handlers
// act at once through events and packets, or leave state behind: move flags, buttons held, cursor
// point, auto-run. Update reads that state once a frame to send headings, drag the camera, steer
// an auto-run, follow the avatar's back, find what is under the cursor and run the automatic
// looting and potions. The static functions answer for the controller registered in s_pMovilCtrl,
// or do nothing when there is none.
CAvatarController* CAvatarController::s_pMovilCtrl = nullptr;
// Grows by one for each left-drag step UpdateDrag takes after the first, even when the mouse stood
// still in that step.
int CAvatarController::sm_cameraMoveCount = 0;
int CAvatarController::bDrawGUI = 0;
// Place in the party list that ActionMapPartyAutoSelect tries next. It is static, so it outlives
// one controller, and it goes back to 0 when it reaches the member count.
std::uint32_t CAvatarController::nSelectIndex = 0;

namespace cavatarcontroller_detail {

constexpr float kPi = 3.14159265f;
// During a mouse turn the gathered angle is looked at this often; during a keyboard turn of an
// auto-run the heading is sent at this interval whatever the angle.
constexpr float kHeadingCheckSeconds = 0.3f;
// Longest time a mouse turn goes without a heading being sent, for turns too small to pass the
// threshold.
constexpr float kHeadingForceSeconds = 5.0f;
// Compared with the signed sum of the drag's half degrees, so it takes more than 20 pixels net in
// one direction; 15 right and 15 left add up to nothing.
constexpr float kHeadingThresholdDegrees = 10.0f;
// Half a turn per second: a frame of 0.05 s moves the camera at most 9 degrees.
constexpr float kCameraFollowDegreesPerSecond = 180.0f;
// Move flags with a meaning of their own beside the directions 1 to 4. The vertical pair marks a
// climb or descent begun by the jump or sit key, so that the key's release knows whether the
// motion is its own to stop.
constexpr std::uint8_t kFlyUp = 5, kFlyDown = 10, kTurnLeft = 11, kTurnRight = 12;
constexpr float kPickGroundLimit = 300.0f, kPickObjectLimit = 100.0f;
constexpr char kMoveMark[] = "GME_Cursor_Ground";
// Work id in a popup menu's result that HandleEvents answers by following the target.
constexpr int kPopupFollow = 26;
constexpr float kFocusInterval = 0.1f;

// Objects that never take the mouse's focus.
constexpr std::uint32_t kNoFocusFlag = 0x80000;
// Virtual-key codes of the developer's keys.
constexpr std::uint32_t kKeyNumLock = 0x90, kKeyF5 = 0x74, kKeyF11 = 0x7A;
constexpr float kMoveMarkLife = 3.0f;
// PickPLWorld draws an index with rand() % 4, so the number of entries and that divisor must
// change together.
const char* const SOUND_SL_GROUND_PICKING[] = {
    "Effect\\GENERAL_Picking_Ground.wav", "Effect\\GENERAL_Picking_Ground-01.wav",
    "Effect\\GENERAL_Picking_Ground-02.wav", "Effect\\GENERAL_Picking_Ground-03.wav"};
// A click after a drag longer than this (pixels, either way) is no click.
constexpr int kLeftClickSlack = 19, kRightClickSlack = 9;
// The serial of no object. The literal 0xFFFFFFFF in this code means the same, also as the handle
// of an absent target.
constexpr std::uint32_t kNoSerial = 0xFFFFFFFF;
// A left click on an object with this flag is treated as a click on the ground behind it.
constexpr std::uint32_t kClickThroughFlag = 0x40000;
constexpr int kLeftClick = 1;
// Class ids compared with GetClassID. A vehicle stands for its driver when clicked, found through
// the owner id.
constexpr std::uint32_t kVehicleClass = 25, kMonsterClass = 4, kPlayerClass = 2;
// The device event that measures a target, and the menu place of a clicked player.
constexpr std::int32_t kGaugelUse = 1;
constexpr int kPopupPlayerPlace = 25;
constexpr unsigned int kTutorialObjectClick = 0;
// The tutorial's keyboard kinds of the move keys (jump and sit among them) and of auto-run.
constexpr unsigned int kTutorialMoveKeys = 0, kTutorialAutoRunKey = 37;
// The place the quick slots give the icons dragged from them.
constexpr std::uint32_t kQuickSlotPlace = 6;

// States in which no key moves the avatar: sliding, skill action, fainting,
// dying, teleporting, direction.
bool MoveRefused(unsigned int state)
{
    // Checked for key moves and for starting an auto-run; dash and jump have state checks of their
    // own.
    return state == 24 || state == 32 || state == 40 || state == 41 || state == 42 || state == 44;
}

// States in which a right drag never turns the avatar.
bool TurnRefused(unsigned int state)
{
    // UpdateDrag checks this for the avatar's turn alone: in these states the drag still moves the
    // camera.
    switch (state) {
    case 7:
    case 12:
    case 13:
    case 20:
    case 26:
    case 27:
    case 31:
    case 32:
    case 33:
    case 40:
    case 41:
    case 57: return true;
    default: return false;
    }
}

CQelSobAvatar* Avatar()
{
    // Looked up anew at each call and null while there is no avatar, so callers test it and keep
    // no pointer between frames.
    return CQelSLGlobal::FindAvatar();
}

CQelGameCameraManager* Camera()
{
    return CQelGameCameraManager::GetInstance();
}

unsigned int AvatarState()
{
    CQelSobAvatar* avatar = Avatar();
    // 0 stands for no avatar. A caller that must tell that from a real state tests the avatar
    // itself.
    return avatar ? Logic_GetActorStateId(avatar) : 0;
}

bool Flying()
{
    CQelSobAvatar* avatar = Avatar();
    return avatar && Logic_IsAirMode(avatar);
}

float HeadingDegrees(const RwV3d& dir)
{
    // Measured from the +z axis towards +x, the convention the camera yaw is compared in: (x 1, z
    // 0) gives 90 and (x 0, z -1) gives 180.
    return std::atan2(dir.x, dir.z) * 180.0f / kPi;
}

// The difference from `from` to `to` along the shorter way, in (-180, 180].
float ShorterWay(float from, float to)
{
    // fmod keeps the sign, so the rest lies between -360 and 360 and one correction is enough.
    // From 350 to 10: -340 becomes 20. From 10 to 350: 340 becomes -20. Exactly -180 becomes 180.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f)
        d -= 360.0f;
    else if (d <= -180.0f)
        d += 360.0f;
    return d;
}

} // namespace cavatarcontroller_detail

using namespace cavatarcontroller_detail;

CAvatarController::~CAvatarController()
{
    if (m_bCreated)
        Destroy();
}

// A second call changes nothing and reports success, so no callback is linked twice. The handles
// kept here are what Destroy needs to unlink the mouse and key callbacks.
bool CAvatarController::Create()
{
    if (m_bCreated)
        return true;
    CInputHandler* input = CInputHandler::GetInstance();
    m_pWheelHandle = input->LinkMouseWheel(this, &CAvatarController::MouseWheelHandler);
    m_pMouseDownHandle = input->LinkMouseDown(this, &CAvatarController::MouseDownHandler);
    m_pMouseUpHandle = input->LinkMouseUp(this, &CAvatarController::MouseUpHandler);
    m_pMouseMoveHandle = input->LinkMouseMove(this, &CAvatarController::MouseMoveHandler);
    m_pKeyDownHandle = input->LinkKeyDown(this, &CAvatarController::KeyboardDownHandler);
    m_pKeyUpHandle = input->LinkKeyUp(this, &CAvatarController::KeyboardUpHandler);
    // The action map links take no handle: Destroy unlinks them by kind. Each link added here
    // needs its partner there, or the map would keep a callback into a destroyed controller.
    if (CInputActionMap* actions = CInputActionMap::GetInstance()) {
        actions->LinkKeyboardMove(this, &CAvatarController::ActionMapKeyboardMove);
        actions->LinkKeyboardDashMove(this, &CAvatarController::ActionMapKeyboardDashMove);
        actions->LinkAutoRun(this, &CAvatarController::ActionMapAutoRun);
        actions->LinkJump(this, &CAvatarController::ActionMapJump);
        actions->LinkCharging(this, &CAvatarController::ActionMapCharging);
        actions->LinkBlocking(this, &CAvatarController::ActionMapBlocking);
        actions->LinkSitAndStand(this, &CAvatarController::ActionMapSitAndStand);
        actions->LinkAvatarSelect(this, &CAvatarController::ActionMapAvatarSelect);
        actions->LinkAutoTarget(this, &CAvatarController::ActionMapAutoTarget);
        actions->LinkAutoAttack(this, &CAvatarController::ActionMapAutoAttack);
        actions->LinkAutoFollow(this, &CAvatarController::ActionMapAutoFollow);
        actions->LinkLooting(this, &CAvatarController::ActionMapLooting);
        actions->LinkPartySelect(this, &CAvatarController::ActionMapPartySelect);
        actions->LinkGaugelUse(this, &CAvatarController::ActionMapGaugelUse);
        actions->LinkTargetMarking(this, &CAvatarController::ActionMapTargetMarking);
        actions->LinkTargetSelecting(this, &CAvatarController::ActionMapTargetSelecting);
        actions->LinkPartyAutoSelect(this, &CAvatarController::ActionMapPartyAutoSelect);
    }
    LinkMsg(g_EventSobDelete, nullptr, 0x8000);
    LinkMsg(g_EventSobHit, nullptr, 0x8000);
    LinkMsg(g_EventWorldChange, nullptr, 0x8000);
    LinkMsg(g_EventQZBRPStock, nullptr, 0x8000);
    // This list and the four ids above it must stay the same as those in Destroy, and each id
    // needs a branch in HandleEvents to have an effect.
    for (RWS::CEventId* id : {&g_EventQueueProcessFilter, &g_EventCameraShake, &g_EventSobPickWorldItem,
                              &g_EventIconPopupResult, &g_EventDialog, &g_EventActionFuncBasicAttack,
                              &g_EventActionFuncAssist, &g_EventActionFuncGetItem, &g_EventActionFuncSitAndStand})
        LinkMsg(*id, nullptr, 0x8000);
    m_byMoveFlags = 0;
    m_bAutoRun = 0;
    // The controller created last is the one MovilMoveFlags and MovilSoltarVertical speak for.
    s_pMovilCtrl = this;
    m_bCreated = true;
    return true;
}

// Does nothing unless Create has run, so an explicit call followed by the destructor is harmless.
// The callbacks carry this object's address, which is why they must be gone before it is.
void CAvatarController::Destroy()
{
    if (!m_bCreated)
        return;
    // Cleared only if it still points here, so that destroying an older controller leaves a newer
    // one registered.
    if (s_pMovilCtrl == this)
        s_pMovilCtrl = nullptr;
    DeleteMoveMark();
    CInputHandler* input = CInputHandler::GetInstance();
    input->UnLinkMouseWheel(m_pWheelHandle);
    input->UnLinkMouseDown(m_pMouseDownHandle);
    input->UnLinkMouseUp(m_pMouseUpHandle);
    input->UnLinkMouseMove(m_pMouseMoveHandle);
    input->UnLinkKeyDown(m_pKeyDownHandle);
    input->UnLinkKeyUp(m_pKeyUpHandle);
    m_pWheelHandle = m_pMouseDownHandle = m_pMouseUpHandle = m_pMouseMoveHandle = nullptr;
    m_pKeyDownHandle = m_pKeyUpHandle = nullptr;
    if (CInputActionMap* actions = CInputActionMap::GetInstance()) {
        actions->UnLinkKeyboardMove();
        actions->UnLinkKeyboardDashMove();
        actions->UnLinkAutoRun();
        actions->UnLinkJump();
        actions->UnLinkCharging();
        actions->UnLinkBlocking();
        actions->UnLinkSitAndStand();
        actions->UnLinkAvatarSelect();
        actions->UnLinkAutoTarget();
        actions->UnLinkAutoAttack();
        actions->UnLinkAutoFollow();
        actions->UnLinkLooting();
        actions->UnLinkPartySelect();
        actions->UnLinkGaugelUse();
        actions->UnLinkTargetMarking();
        actions->UnLinkTargetSelecting();
        actions->UnLinkPartyAutoSelect();
    }
    UnLinkMsg(g_EventSobDelete);
    UnLinkMsg(g_EventSobHit);
    UnLinkMsg(g_EventWorldChange);
    UnLinkMsg(g_EventQZBRPStock);
    for (RWS::CEventId* id : {&g_EventQueueProcessFilter, &g_EventCameraShake, &g_EventSobPickWorldItem,
                              &g_EventIconPopupResult, &g_EventDialog, &g_EventActionFuncBasicAttack,
                              &g_EventActionFuncAssist, &g_EventActionFuncGetItem, &g_EventActionFuncSitAndStand})
        UnLinkMsg(*id);
    // Tells the object under the cursor that it lost the focus, since no later look would do so.
    SetFocus(0xFFFFFFFF);
    m_bCreated = false;
}

// Gives 0, the value for no movement, when no controller exists.
std::uint8_t CAvatarController::MovilMoveFlags()
{
    return s_pMovilCtrl ? s_pMovilCtrl->m_byMoveFlags : 0;
}

// Lets go of a vertical flight from outside, as releasing the jump or sit key would. Tilting ends
// in any case, while a move flag other than climb or descent is kept. The stop event goes out only
// in the air and outside state 9.
void CAvatarController::MovilSoltarVertical()
{
    CAvatarController* self = s_pMovilCtrl;
    if (!self)
        return;
    self->m_bAirPitching = 0;
    if (self->m_byMoveFlags == kFlyUp || self->m_byMoveFlags == kFlyDown) {
        self->m_byMoveFlags = 0;
        if (Flying() && AvatarState() != 9)
            CQelSLEventGenerator::KeyboardMoveStop();
    }
}

// Folds a combined flag into one of the directions 1 to 4, for moves whose exact angle is given
// separately. 0 stays 0, 13 becomes 1, 15 becomes 2, the turn flags 11 and 12 become 3 and 4, and
// anything above 20 becomes 1.
std::uint8_t CAvatarController::StraightMoveFlags(std::uint32_t flags)
{
    static constexpr std::uint8_t kTable[21] = {0, 1, 2, 3, 4, 1, 1, 1, 1, 1, 1, 3, 4, 1, 1, 2, 2, 3, 3, 4, 4};
    return flags > 20 ? 1 : kTable[flags];
}

// The angle that goes with the folded direction. With the camera at 30, flag 13 gives 75 and flag
// 14 gives -15; others keep 30. Flag 16 folds to direction 2 and so leans the opposite way from
// 15. The result is not brought back into a range: 340 gives 385.
float CAvatarController::CalcAvatarStraightRotate(std::uint32_t flags, float cameraYaw)
{
    if (flags == 13 || flags == 16)
        return cameraYaw + 45.0f;
    if (flags == 14 || flags == 15)
        return cameraYaw - 45.0f;
    return cameraYaw;
}

// Asks the current world's rules. With no rule object everything is allowed.
bool CAvatarController::ActionAllowed(unsigned int action) const
{
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    return !concepts || concepts->IsEnableAction(static_cast<EAvatarAction>(action));
}

// Selects the present target once more, after actions such as a dash, a charge or the start of an
// auto-run. With no target nothing is sent.
void CAvatarController::Retarget()
{
    const unsigned int target = Logic_GetAvatarTargetHandle();
    if (target != 0xFFFFFFFF)
        Logic_SobTarget(target, 255);
}

// Reports the end to the logic only if an auto-run was on, so repeated calls send nothing more.
// The mouse-run mark is cleared in every case; a caller that wants it set must set it afterwards.
void CAvatarController::StopAutoRun()
{
    if (m_bAutoRun)
        Logic_SetAutoRun(0);
    m_bMouseRun = 0;
    m_bAutoRun = 0;
}

// Sends the direction the avatar has now, so any change to its angle must come before the call.
void CAvatarController::SendHeading()
{
    CQelSobAvatar* avatar = Avatar();
    if (CQelSLPacketGenerator* generator = API_GetSLPacketGenerator(); avatar && generator)
        generator->SendChangeHeading(avatar->GetDirection());
}

// Receives the combined state of the move keys, with 0 when all are released. The free camera
// takes the keys first, then a running auto-run, and what is left becomes a move or stop event.
// Every path returns 1, refused or not.
int CAvatarController::ActionMapKeyboardMove(unsigned int moveFlags)
{
    CQelSobAvatar* avatar = Avatar();

    if (!avatar || Logic_IsDirectMode(avatar) || !ActionAllowed(E_ACTION_MOVE) ||
        !Logic_CanKeybaordInput_in_Tutorial(kTutorialMoveKeys) || MoveRefused(AvatarState()))
        return 1;
    const auto flags = static_cast<std::uint8_t>(moveFlags);
    // The free camera takes the keys: it flies by them and the avatar stays.
    if (CQelGameCameraManager* camera = Camera(); camera && camera->IsActiveFreeCamera()) {
        camera->FreeCameraMove(flags, 0.0f);
        return 1;
    }
    // During an auto-run the turn keys steer without ending it: the flag is only stored, and
    // UpdateAutoRun bends the path with it each frame. Any other direction ends the auto-run and
    // goes on below as an ordinary move.
    if (m_bAutoRun) {
        if (m_bMouseRun)
            return 1;
        if (flags == 0 || flags == kTurnLeft || flags == kTurnRight) {
            if ((flags == kTurnLeft || flags == kTurnRight) && flags != m_byMoveFlags &&
                !Logic_IsVehicleDriver(avatar)) {
                // The heading is sent as the turn key changes, and the timer starts from 0, so
                // UpdateHeading sends the next one 0.3 seconds later.
                SendHeading();
                m_bAutoRunTurning = 1;
                m_fHeadingTime = 0.0f;
            }
            if (flags == 0)
                m_bAutoRunTurning = 0;
            // A 0 stored here means straight on, as UpdateAutoRun replaces it with direction 1.
            m_byMoveFlags = flags;
            return 1;
        }
        StopAutoRun();
        m_bAutoRunTurning = 0;
    }
    // Kept before the flag is overwritten: the old value shows below whether a drag repeats its
    // direction and whether the camera's follow state must be worked out again.
    const std::uint8_t before = m_byMoveFlags;
    m_byMoveFlags = flags;
    if (flags != 0) {
        // For a driver the sideways directions 3 and 4 become the turns 11 and 12. The stored flag
        // stays the key's own.
        if (Logic_IsVehicleDriver(avatar)) {
            const std::uint8_t turn = flags == 3 ? kTurnLeft : flags == 4 ? kTurnRight : flags;
            CQelSLEventGenerator::KeyboardMove(turn, 0, 0.0f);
        } else if (m_bRightDrag) {
            // While the right button steers, the keys are relative to the camera: the flag is
            // folded to a direction and the rest goes into the angle. Flag 13 with the camera at
            // 30 is sent as direction 1 with angle 75.
            const std::uint8_t straight = StraightMoveFlags(flags);
            const float yaw = Camera() ? Camera()->GetYaw() : 0.0f;
            CQelSLEventGenerator::KeyboardMove(straight, 1, CalcAvatarStraightRotate(flags, yaw));
            // Going from 1 to 13 folds to 1 both times, so the direction number does not show the
            // change; the heading is sent as well.
            if (straight == before)
                SendHeading();
            // The folded value is stored, because that is what the next call compares with and
            // what the mouse handlers send again.
            m_byMoveFlags = straight;
        } else {
            CQelSLEventGenerator::KeyboardMove(flags, 0, 0.0f);
        }
        // Walking by key replaces the walk to a clicked point, so its mark goes.
        DeleteMoveMark();
    } else {
        CQelSLEventGenerator::KeyboardMoveStop();
    }
    // In a drag or a vehicle the follow state is left to the per-frame step in Update.
    if (m_byMoveFlags != before && !Logic_IsVehicleDriver(avatar) && !m_bRightDrag)
        UpdateCameraFollowFlag();
    return 1;
}

// In the air just direction 1 dashes, under its own condition; on the ground directions 1 to 4 do,
// if the passive skill allows it. States 7, 57 and 58 refuse both. A dash that goes out also ends
// an auto-run.
int CAvatarController::ActionMapKeyboardDashMove(unsigned int direction)
{
    CQelSobAvatar* avatar = Avatar();
    const unsigned int state = AvatarState();
    if (!avatar || !ActionAllowed(E_ACTION_MOVE) || state == 7 || state == 57 || state == 58)
        return 1;
    if (Flying()) {
        if (direction == 1 && Logic_IsAirDashPossible()) {
            CQelSLEventGenerator::AirDashMove(0, nullptr, 1, 0);
            StopAutoRun();
        }
        return 1;
    }
    if (direction >= 1 && direction <= 4 && Logic_IsPassiveDashUsePossible()) {
        CQelSLEventGenerator::KeyboardDashMove(direction);
        // The ground dash selects the target again; the air dash leaves the target as it is.
        Retarget();
        StopAutoRun();
    }
    return 1;
}

// Starts an auto-run and does not toggle it: a press while running sends the move again but does
// not report a second start. It is refused while any move flag is stored.
int CAvatarController::ActionMapAutoRun()
{
    CQelSobAvatar* avatar = Avatar();
    if (!avatar || !ActionAllowed(E_ACTION_MOVE) || !Logic_CanKeybaordInput_in_Tutorial(kTutorialAutoRunKey) ||
        m_byMoveFlags != 0 || Logic_IsDirectMode(avatar) || MoveRefused(AvatarState()))
        return 1;
    // The avatar is turned to the camera's yaw before the move event, so that forward means where
    // the player is looking.
    if (CQelGameCameraManager* camera = Camera())
        avatar->SetAngleY(camera->GetYaw());
    CQelSLEventGenerator::KeyboardMove(1, 0, 0.0f);
    Retarget();
    DeleteMoveMark();
    if (!m_bAutoRun)
        Logic_SetAutoRun(1);
    m_bAutoRun = 1;
    return 1;
}

// Turns the flag held at the moment of an air jump into a flying direction: 3 becomes 8, 25
// becomes 6. Anything not listed, 0 included, becomes the plain climb.
std::uint8_t CAvatarController::AirJumpMoveFlags(std::uint8_t held)
{
    constexpr std::pair<std::uint8_t, std::uint8_t> kWays[] = {{1, 6},  {2, 7},  {3, 8},  {4, 9},  {21, 8}, {22, 8},
                                                               {23, 9}, {24, 9}, {25, 6}, {26, 6}, {27, 7}, {28, 7}};
    for (const auto& [from, to] : kWays)
        if (held == from)
            return to;
    return cavatarcontroller_detail::kFlyUp;
}

// One callback for press and release: 255 is the release, any other value a press with the move
// flags held. Depending on the situation a press is a vehicle stunt, an air jump, a climb, a tilt
// of the flight or a jump from the ground.
int CAvatarController::ActionMapJump(unsigned int moveFlags)
{
    CQelSobAvatar* avatar = Avatar();
    if (!avatar || !ActionAllowed(E_ACTION_MOVE) || Logic_IsTransformGreatVurevo(avatar) ||
        Logic_IsTransformSpinAttack(avatar) || Logic_IsTransformRollingAttack(avatar) ||
        !Logic_CanKeybaordInput_in_Tutorial(kTutorialMoveKeys))
        return 1;
    if (Logic_IsVehicleDriver(avatar)) {
        if (moveFlags != 255) {
            if (CQelSLPacketGenerator* generator = API_GetSLPacketGenerator())
                generator->SendVehicleStuntNfy();
            // The driver's own vehicle plays the stunt at the press.
            CQelSLEventGenerator::SobVehicleStunt(avatar->GetSerialID());
        }
        return 1;
    }
    // A jump press or release ends the periodic heading of a keyboard turn in an auto-run; the
    // auto-run itself goes on.
    m_bAutoRunTurning = 0;
    const unsigned int state = AvatarState();
    // A release stops the climb this key began, known by its flag. A flight in another direction
    // carries on, without the tilt.
    if (moveFlags == 255) {
        m_bAirPitching = 0;
        if (Flying() && m_byMoveFlags == kFlyUp) {
            m_byMoveFlags = 0;
            CQelSLEventGenerator::KeyboardMoveStop();
        }
        return 1;
    }
    // A press in state 8 starts flying if the passive skill allows it and is dropped otherwise.
    // The mapped flag replaces the stored one, so holding 1 leaves 6 behind.
    if (state == 8) {
        if (Logic_IsPassiveAirPossible()) {
            m_byMoveFlags = AirJumpMoveFlags(m_byMoveFlags);
            CQelSLEventGenerator::ActionMapAirJump(m_byMoveFlags);
        }
        return 1;
    }
    if (Flying()) {
        // Set for the plain climb too, though it is read only while the tilt is on.
        m_bPitchUp = 1;
        // With a move already under way the key tilts the flight, which Update carries out each
        // frame. Without one it climbs, and the climb flag lets the release stop it.
        if (state == 58 || state == 7 || m_byMoveFlags != 0) {
            m_bAirPitching = 1;
        } else {
            m_byMoveFlags = kFlyUp;
            CQelSLEventGenerator::KeyboardMove(kFlyUp, 0, 0.0f);
        }
        return 1;
    }
    // In a right drag the jump gets the folded direction, in line with the walking moves sent
    // during the drag.
    CQelSLEventGenerator::ActionMapJump(m_bRightDrag ? StraightMoveFlags(moveFlags) : moveFlags);
    return 1;
}

// The downward partner of the jump key: in the air it descends or tilts down, on the ground it
// sits or stands. Here the argument is 1 for a press and 0 for a release.
int CAvatarController::ActionMapSitAndStand(unsigned int down)
{
    CQelSobAvatar* avatar = Avatar();
    if (!avatar || !ActionAllowed(E_ACTION_MOVE) || !Logic_CanKeybaordInput_in_Tutorial(kTutorialMoveKeys) ||
        Logic_IsVehicleDriver(avatar))
        return 1;
    if (Flying()) {
        if (!down) {
            // Just the descent this key began is stopped. In state 9 the flag is cleared without a
            // stop event, the same rule as in MovilSoltarVertical.
            if (m_byMoveFlags == kFlyDown) {
                m_byMoveFlags = 0;
                if (AvatarState() != 9)
                    CQelSLEventGenerator::KeyboardMoveStop();
            }
            m_bAirPitching = 0;
        } else if (AvatarState() == 58 || AvatarState() == 7 || m_byMoveFlags != 0) {
            m_bAirPitching = 1;
            m_bPitchUp = 0;
        } else {
            m_byMoveFlags = kFlyDown;
            CQelSLEventGenerator::KeyboardMove(kFlyDown, 0, 0.0f);
        }
    } else if (!down) {
        m_byMoveFlags = 0;
        m_bAirPitching = 0;
    } else {
        CQelSLEventGenerator::ActionMapSitAndStand();
    }
    // Every accepted press leaves the tilt pointing down until the jump key turns it up again in
    // flight.
    if (down)
        m_bPitchUp = 0;
    return 1;
}

// The conditions apply to the press alone. A release always goes through, so a charge begun while
// it was allowed can still end after the permission is lost.
int CAvatarController::ActionMapCharging(unsigned int on)
{
    if (on && (!ActionAllowed(E_ACTION_CHARGING) || !Logic_IsPassiveChargingUsePossible()))
        return 1;
    CQelSLEventGenerator::ActionMapCharging(on ? 1 : 0);
    Retarget();
    return 1;
}

// Uses the same world permission as charging. As there, the release is never refused, so a block
// cannot stay on because a condition changed meanwhile.
int CAvatarController::ActionMapBlocking(unsigned int on)
{
    if (on && (!ActionAllowed(E_ACTION_CHARGING) || !Logic_IsPassiveBlockingUsePossible()))
        return 1;
    // The cooldown is tested apart from the other conditions because it is the one refusal the
    // player is told about.
    if (on && !Logic_IsPassiveBlockingUsePossibleCoolTime()) {
        CVyrAlarmLink::KeyAlarm("DST_BLOCK_MODE_COOLTIME", 0);
        return 1;
    }
    CQelSLEventGenerator::ActionMapBlocking(on ? 1 : 0);
    Retarget();
    return 1;
}

namespace cavatarcontroller_detail {

// A state that holds the target where it is (flag 0x2000) refuses a new one.
bool TargetLocked()
{
    // With no avatar or no current state the answer is false, so callers still test the avatar
    // themselves.
    CQelSobAvatar* avatar = Avatar();
    const CQelFSMStateBase* state = avatar ? avatar->GetCurrentState() : nullptr;
    return state && (state->GetFlags() & 0x2000);
}

void Alarm(const char* key)
{
    CQelSLEventGenerator::SysMsg(0xFFFFFFFF, key, 0);
}

} // namespace cavatarcontroller_detail

// The avatar becomes its own target. The tutorial must allow key kind 2, which the other select
// keys of this class share.
int CAvatarController::ActionMapAvatarSelect()
{
    CQelSobAvatar* avatar = Avatar();
    if (!avatar || !ActionAllowed(E_ACTION_MOVE) || !Logic_CanKeybaordInput_in_Tutorial(2) || TargetLocked())
        return 1;
    Logic_SobTarget(avatar->GetSerialID(), 255);
    return 1;
}

int CAvatarController::ActionMapAutoTarget()
{
    if (!Avatar() || !ActionAllowed(E_ACTION_TARGETTING) || !Logic_CanKeybaordInput_in_Tutorial(2) || TargetLocked())
        return 1;
    // When no enemy is found the present target stays.
    if (CQelSobActor* enemy = Logic_FindNearEnemyFromAvatarActor())
        Logic_SobTarget(enemy->GetSerialID(), 255);
    return 1;
}

// Picks the party member for a numbered key. It is refused while a cinematic runs.
int CAvatarController::ActionMapPartySelect(unsigned int index)
{
    CQelSobAvatar* avatar = Avatar();
    const CQelDTCinematicManager* cinematic = CQelDTCinematicManager::GetInstance();
    if (!avatar || !Logic_CanKeybaordInput_in_Tutorial(2) || (cinematic && cinematic->IsRunning()))
        return 1;
    // The keys count the other members: from the avatar's own place on, the next one is meant.
    const CQelParty* party = avatar->GetParty();
    const std::uint32_t own = party->GetAvatarIndex();
    // With the avatar at place 2, keys 0 and 1 mean members 0 and 1, and key 2 means member 3.
    const sCommunityMember* member = party->GetMemberbyIndex(index >= own ? index + 1 : index);
    // A member without an object in the simulation, or one already targeted, leaves the target
    // unchanged.
    if (member && member->uiKey != Logic_GetAvatarTargetHandle() && CQelSobManager::Find(member->uiKey))
        Logic_SobTarget(member->uiKey, 255);
    return 1;
}

// Steps through the party, one member per accepted press, the avatar's own place included.
int CAvatarController::ActionMapPartyAutoSelect()
{
    CQelSobAvatar* avatar = Avatar();
    if (!avatar || !ActionAllowed(E_ACTION_MOVE) || !Logic_CanKeybaordInput_in_Tutorial(2) || TargetLocked())
        return 1;
    const CQelParty* party = avatar->GetParty();
    if (!party->IsHaveGroup() || party->GetMemberCount() == 0)
        return 1;
    // Covers both the end of the list and a party that has shrunk since the last press: with index
    // 4 and three members left, it starts again at 0.
    if (nSelectIndex >= party->GetMemberCount())
        nSelectIndex = 0;
    const auto* member = static_cast<const sPartyMember*>(party->GetMemberbyIndex(nSelectIndex));
    if (!member || member->uiKey == Logic_GetAvatarTargetHandle())
        return 1;
    if (CQelSobManager::Find(member->uiKey)) {
        Logic_SobTarget(member->uiKey, 255);
    } else {
        // Out of sight: the member is picked as a community target, as the party window picks it.
        if (CVyrGlobal* global = CVyrGlobal::GetInstance(); global && global->m_iCommunityTarget != -1)
            CQelSLEventGenerator::CommuTargetRelease(static_cast<std::uint32_t>(global->m_iCommunityTarget));
        // The serial and name come from the party's record, since the member has no object to read
        // them from. Any earlier community target has been released first.
        CQelSLEventGenerator::CommuTargetSelect(0, member->uiKey, member->wszMemberName, COMMU_TARGET_PARTY);
    }
    // Advances only after a selection, by either way; the early returns leave the index where it
    // was.
    ++nSelectIndex;
    return 1;
}

// Switches the measuring device to the opposite of its present state. While it is on, PickPLObject
// measures the targets clicked.
int CAvatarController::ActionMapGaugelUse()
{
    CQelSobAvatar* avatar = Avatar();
    if (!avatar || !Logic_CanKeybaordInput_in_Tutorial(9))
        return 1;
    const CQelOtherParam* other = avatar->GetOtherParam();
    const bool on = other && other->IsGaugelOn();
    CQelSLEventGenerator::GaugelEvent(0, 1, on ? 0 : 1, 0, 0, 0, 0, 0, 0);
    return 1;
}

// Asks the server to mark the current target for the party. The slot is checked against the number
// of share slots before it is narrowed to a byte.
int CAvatarController::ActionMapTargetMarking(unsigned int slot)
{
    const unsigned int target = Logic_GetAvatarTargetHandle();
    if (slot >= CQelParty::kShareTargetSlots || target == 0xFFFFFFFF)
        return 1;
    if (CVyrGlobal* global = CVyrGlobal::GetInstance())
        if (CGamePacketGenerator* generator = global->GetGamePacketGenerator())
            generator->SendPartyShareTargetReq(static_cast<std::uint8_t>(slot), target);
    return 1;
}

// A marked target is taken as the avatar's own, as a click on it would.
int CAvatarController::ActionMapTargetSelecting(unsigned int slot)
{
    const unsigned int target = Logic_GetShareTargetSerial(static_cast<int>(slot));
    if (target != 0xFFFFFFFF && CQelSobManager::Find(target))
        Logic_SobTarget(target, 255);
    return 1;
}

// Attacks the current target. The key, the message for a basic attack and CounterAttack all come
// here, so they share the same refusals.
int CAvatarController::ActionMapAutoAttack()
{
    CQelSobAvatar* avatar = Avatar();
    if (!avatar || !ActionAllowed(E_ACTION_ATTACK) || Logic_IsDirectMode(avatar))
        return 1;
    const unsigned int serial = Logic_GetAvatarTargetHandle();
    CQelSob* target = CQelSobManager::Find(serial);
    if (!target)
        return 1;
    // For a target that is no enemy a request goes to the server and no attack is started.
    if (!Logic_IsEnemyTarget(avatar, serial)) {
        if (CQelSLPacketGenerator* generator = API_GetSLPacketGenerator())
            generator->SendCrossFireReq(serial);
        return 1;
    }
    if (!target->CanHurted() || Logic_IsVehicleDriver(avatar))
        return 1;
    // A hidden target gives a message instead of an attack, the one refusal here that the player
    // is told about.
    if (Logic_isEnemyTargetOcclusion(serial)) {
        Alarm("DST_SKILL_OCCLUSION_CHECK");
        return 1;
    }
    CQelSLEventGenerator::SobAttackSelect(serial);
    return 1;
}

// Follows the current target if its flags allow it and it is not the avatar. The key and the popup
// menu's result both end here. In the air it is refused with a message.
int CAvatarController::ActionMapAutoFollow()
{
    CQelSobAvatar* avatar = Avatar();
    const unsigned int serial = Logic_GetAvatarTargetHandle();
    CQelSob* target = CQelSobManager::Find(serial);
    if (!avatar || !target || serial == avatar->GetSerialID() || !(target->GetFlags() & SLFLAG_FOLLOW_TARGET))
        return 1;
    if (Flying()) {
        Alarm("GAME_COMMON_CANT_DO_THAT_IN_AIR_MODE_STATE");
        return 1;
    }
    // Following is refused silently while any of these three kinds of play is active in the world.
    if (CQelWorldConcept* concepts = CQelWorldConcept::GetInstance())
        for (EWorldPlayConcept id : {WORLD_PLAY_RANK_BATTLE, WORLD_PLAY_TOLVAR, WORLD_PLAY_DOJO_SCRAMBLE})
            if (concepts->IsActivePlayConcept(id))
                return 1;
    CQelSLEventGenerator::ActionMapAutoFollow(serial);
    return 1;
}

int CAvatarController::MouseWheelHandler(unsigned long record)
{
    const auto* mouse = reinterpret_cast<const SMouseData*>(record);
    if (!ActionAllowed(E_ACTION_CAMERA_CONTROL))
        return 1;
    // HandleEvents sets this when a certain dialog message arrives. It swallows the next wheel
    // step, whenever that comes, and is then spent.
    if (m_bSwallowWheel) {
        m_bSwallowWheel = 0;
        return 1;
    }
    CQelGameCameraManager* camera = Camera();
    if (!camera)
        return 1;
    // The wheel sets how fast the free camera flies; the lowest speed still moves it.
    if (camera->IsActiveFreeCamera()) {
        // From 0.02 the step down would give 0, so the speed is held at 0.01.
        if (mouse->zDelta < 0)
            camera->FreeCameraSetMoveSpeed(std::max(camera->FreeCameraGetMoveSpeed() - 0.02f, 0.01f));
        else if (mouse->zDelta > 0)
            camera->FreeCameraSetMoveSpeed(camera->FreeCameraGetMoveSpeed() + 0.02f);
        return 1;
    }
    // The sign is turned round: a delta of 120 becomes a zoom of -3.6.
    camera->ZoomInOut(-static_cast<float>(mouse->zDelta) * 0.03f);
    return 1;
}

// Just notes the point. Update compares it with the last one used, so several moves within a frame
// become one drag step.
int CAvatarController::MouseMoveHandler(unsigned long record)
{
    const auto* mouse = reinterpret_cast<const SMouseData*>(record);
    m_iCursorX = mouse->iPosX;
    m_iCursorY = mouse->iPosY;
    return 1;
}

// Button type 2 is the right button and everything else counts as the left. A press notes its
// starting point and clears the drag totals, by which MouseUpHandler tells a click from a drag.
int CAvatarController::MouseDownHandler(unsigned long record)
{
    const auto* mouse = reinterpret_cast<const SMouseData*>(record);
    m_iCursorX = mouse->iPosX;
    m_iCursorY = mouse->iPosY;
    const bool right = mouse->chBtnType == 2;
    // The second press of a double-click sets the button as held but starts its drag afresh; with
    // the right button it also tries a dash.
    if (mouse->bDblClick) {
        m_bMouseTurning = 0;
        if (right) {
            m_bRightDown = 1;
            m_bRightDrag = 0;
            DoubleClickDash(mouse->iPosX, mouse->iPosY);
        } else {
            m_bLeftDown = 1;
            m_bLeftDrag = 0;
        }
        // A double-click also ends a run that carries the mouse-run mark.
        if (m_bMouseRun) {
            StopAutoRun();
            m_bMouseRun = 0;
        }
        return 1;
    }
    if (right) {
        m_bRightDown = 1;
        m_iRightX = mouse->iPosX;
        m_iRightY = mouse->iPosY;
        // These totals must begin at 0 with each press: MouseUpHandler reads them as the length of
        // this press's drag.
        m_iRightDragX = m_iRightDragY = 0;
    } else {
        m_bLeftDown = 1;
        m_iLeftX = mouse->iPosX;
        m_iLeftY = mouse->iPosY;
        m_iLeftDragX = m_iLeftDragY = 0;
    }
    // With a move key held, a right press on the ground sends the stored move again without a
    // camera angle. Otherwise the follow state is updated, so that a left press stops the camera
    // from following at once.
    if (m_byMoveFlags != 0 && right && !Flying())
        CQelSLEventGenerator::KeyboardMove(m_byMoveFlags, 0, 0.0f);
    else if (ActionAllowed(E_ACTION_CAMERA_CONTROL))
        UpdateCameraFollowFlag();
    return 1;
}

// Judges the click first, then clears the button and drag state, then ends a mouse run, and last
// carries out the click. The order matters, because the click tests read the flags that are
// cleared afterwards.
int CAvatarController::MouseUpHandler(unsigned long record)
{
    const auto* mouse = reinterpret_cast<const SMouseData*>(record);
    CQelGameCameraManager* camera = Camera();
    const bool right = mouse->chBtnType == 2;
    // The drag so far decides whether this release is a click.
    const bool leftClick = !right && !m_bMouseRun && !m_bRightDown && std::abs(m_iLeftDragX) <= kLeftClickSlack &&
                           std::abs(m_iLeftDragY) <= kLeftClickSlack;
    // The totals add up distance in both directions: 6 pixels right and 6 back make 12, more than
    // 9, and so no click although the cursor is back at its start. A camera that is following, or
    // has just caught up, also rules the click out.
    const bool rightClick = right && !m_bMouseRun && !m_uiCameraFollow && !m_bLeftDown &&
                            std::abs(m_iRightDragX) <= kRightClickSlack && std::abs(m_iRightDragY) <= kRightClickSlack;
    if (right) {
        m_bRightDown = 0;
        if (!m_bMouseRun) {
            m_bMouseTurning = 0;
            m_bRightDrag = 0;
            m_fHeadingCheckTime = 0.0f;
            if (camera)
                camera->UserCameraControlEnable(0);
        }
    } else {
        m_bLeftDown = 0;
        if (camera)
            camera->UserCameraControlEnable(0);
        if (!m_bMouseRun)
            m_bLeftDrag = 0;
    }
    // The release ends the run and sends the stop. It was not judged a click above, because both
    // tests require the mark to be off.
    if (m_bMouseRun) {
        StopAutoRun();
        m_bMouseRun = 0;
        CQelSLEventGenerator::KeyboardMoveStop();
    }
    // A drag stored a folded direction with a camera angle. If a move is still held, it is sent
    // again without the angle, so that it goes on relative to the avatar.
    if (m_byMoveFlags != 0 && right && !Flying())
        CQelSLEventGenerator::KeyboardMove(m_byMoveFlags, 0, 0.0f);
    CQelSobAvatar* avatar = Avatar();
    // Comes before the picking rules are tested, so an icon can be dropped where clicking the
    // world is not allowed.
    if (leftClick && !(avatar && Logic_IsDirectMode(avatar)))
        DropDraggedIcon();
    const bool clicking = (ActionAllowed(E_ACTION_PICK_WORLD) || ActionAllowed(E_ACTION_PICK_OBJECT)) &&
                          !(avatar && Logic_IsDirectMode(avatar));
    if (!clicking || (!leftClick && !rightClick))
        return 1;
    _SWorldPickInfo pick;
    const bool picked = PickWorld(mouse->iPosX, mouse->iPosY, pick);
    // A click while a skill waits for its target gives it that target, and
    // the wait ends whatever was picked.
    if (leftClick && !Logic_IsClickDisable() && CQelSLGlobal::IsSkillSelectMode()) {
        // This overload uses the waiting skill on the picked actor, so it has to run before the
        // wait is ended below.
        if (picked)
            PickPLObject(pick);
        // Asked again because using the skill may already have ended the wait; if not, it is ended
        // with no target.
        if (CQelSLGlobal::IsSkillSelectMode())
            CQelSLEventGenerator::ActionSkillSelectMode(false, kNoSerial);
        return 1;
    }
    if (!picked)
        return 1;
    const unsigned int serial = pick.pPLEntity->GetSerialID();
    const bool ground = pick.pPLEntity->GetClassType() == PLENTITY_WORLD;
    if (leftClick && !Logic_IsClickDisable()) {
        // Ground, an object that is gone and one that lets clicks through all become a walk to the
        // point. Any other object is handled as a click on it.
        CQelSob* sob = PickedGround(pick) ? nullptr : CQelSobManager::Find(serial);
        if (!sob || (sob->GetFlags() & kClickThroughFlag))
            PickPLWorld(pick);
        else
            PickPLObject(pick, kLeftClick, mouse->iPosX, mouse->iPosY);
    } else if (rightClick && !ground) {
        // A right click on plain ground does nothing. The screen point is passed just for an
        // entity without a serial, otherwise 0 and 0.
        PickPLObject(pick, 3, serial == kNoSerial ? mouse->iPosX : 0, serial == kNoSerial ? mouse->iPosY : 0);
    }
    return 1;
}

// The ground itself, or something drawn on it that is no simulation object.
bool CAvatarController::PickedGround(const _SWorldPickInfo& pick)
{
    return pick.pPLEntity->GetClassType() == PLENTITY_WORLD || pick.pPLEntity->GetSerialID() == kNoSerial;
}

bool CAvatarController::PickWorld(int x, int y, _SWorldPickInfo& pick) const
{
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    return scene && scene->PickWorld(x, y, pick, kPickGroundLimit, kPickObjectLimit) && pick.pPLEntity;
}

// Walks to the clicked point. An auto-run ends before the click event goes out, and the attack
// mark on the current target is released.
void CAvatarController::PickPLWorld(_SWorldPickInfo& pick)
{
    CQelSobAvatar* avatar = Avatar();
    if (!avatar || !ActionAllowed(E_ACTION_PICK_WORLD) || !avatar->CanMove())
        return;
    StopAutoRun();
    CQelSLEventGenerator::TerrainClick(pick.vPickPos, 1);
    CQelSLEventGenerator::SobAttackMarkRelease(Logic_GetAvatarTargetHandle());
    // One mark is kept and moved from click to click; it is created when none is held.
    if (!m_pMoveMark)
        if (CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance())
            m_pMoveMark = scene->CreateEntity(PLENTITY_EFFECT, kMoveMark, nullptr);
    if (m_pMoveMark)
        m_pMoveMark->SetPosition(&pick.vPickPos);
    // A finite mark ends and is freed by the scene on its own: it is not held.
    if (m_pMoveMark && m_pMoveMark->IsAutoDelete())
        m_pMoveMark = nullptr;
    // Starts the three seconds again, since a mark moved to a new point must last as long as a
    // fresh one.
    m_fMoveMarkTime = 0.0f;
    Logic_PlayGUISound(SOUND_SL_GROUND_PICKING[std::rand() % 4]);
}

// The pointer is cleared after the deletion, so further calls do nothing.
void CAvatarController::DeleteMoveMark()
{
    if (!m_pMoveMark)
        return;
    if (CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance())
        scene->DeleteEntity(m_pMoveMark);
    m_pMoveMark = nullptr;
    m_fMoveMarkTime = 0.0f;
}

// A right double-click dashes to the ground under the cursor: in the air
// straight ahead when nothing is under it.
void CAvatarController::DoubleClickDash(int x, int y)
{
    CQelSobAvatar* avatar = Avatar();
    const unsigned int state = AvatarState();
    if (!avatar || Logic_IsDirectMode(avatar) || Logic_IsVehicleDriver(avatar) || state == 7 || state == 57 ||
        state == 58 || !ActionAllowed(E_ACTION_MOVE) || !ActionAllowed(E_ACTION_PICK_WORLD) ||
        !ActionAllowed(E_ACTION_PICK_OBJECT))
        return;
    _SWorldPickInfo pick;
    // No point was hit, for example with the cursor on the sky: a flying avatar dashes ahead if it
    // may, and on the ground nothing happens.
    if (!PickWorld(x, y, pick)) {
        if (Flying() && Logic_IsAirDashPossible())
            CQelSLEventGenerator::AirDashMove(0, nullptr, 1, 0);
        return;
    }
    // A double-click on an object never dashes.
    if (!PickedGround(pick))
        return;
    if (Flying()) {
        if (Logic_IsAirDashPossible())
            CQelSLEventGenerator::AirDashMove(1, &pick.vPickPos, 1, 0);
        return;
    }
    if (!Logic_IsPassiveDashUsePossible())
        return;
    // A ground dash clears away the earlier walk: auto-run, mark and, at the end, the attack mark
    // on the target.
    StopAutoRun();
    DeleteMoveMark();
    CQelSLEventGenerator::MouseDashMove(pick.vPickPos, 0.5f);
    CQelSLEventGenerator::SobAttackMarkRelease(Logic_GetAvatarTargetHandle());
}

// An icon let go over the world: a quick slot's leaves its slot, a bag
// item's asks whether to throw the item away.
void CAvatarController::DropDraggedIcon()
{
    std::uint32_t serial = kNoSerial, place = 0, slot = 0;
    if (!CVyrItemMoveLink::DraggedIcon(&serial, &place, &slot))
        return;
    // An icon from any other place has no effect when it is dropped on the world.
    if (place == kQuickSlotPlace)
        CVyrEventGenerator::QuickSlotDelNfy(static_cast<std::uint8_t>(slot), kNoSerial, 1);
    else if (place == PLACE_BAGCHILD)
        Logic_ItemDropConfirmProc();
}

// Used while a skill waits for a target. The own avatar may be picked, and then the skill is used
// on it without changing the selected target.
void CAvatarController::PickPLObject(_SWorldPickInfo& pick)
{
    CQelSobAvatar* avatar = Avatar();
    if (!avatar || !pick.pPLEntity)
        return;
    // The cast gives null for a missing object as well as for one that is no actor, so the one
    // test below covers both.
    auto* target = dynamic_cast<CQelSobActor*>(CQelSobManager::Find(pick.pPLEntity->GetSerialID()));
    if (!target)
        return;
    // The driver takes the vehicle's place if its object is found; otherwise the vehicle itself
    // stays the target.
    if (target->GetClassID() == kVehicleClass)
        if (auto* driver = dynamic_cast<CQelSobActor*>(CQelSobManager::Find(target->GetOwnerID())))
            target = driver;
    const unsigned int serial = target->GetSerialID();
    if (serial != avatar->GetSerialID())
        Logic_SobTarget(serial, 255);
    DeleteMoveMark();
    Logic_UseProc(CQelSLGlobal::GetSkillSelectModeHandle(), 255, serial, true);
}

namespace cavatarcontroller_detail {

// A target clicked while the power-reading device is on is measured.
void MeasureWithTheDevice(CQelSobAvatar& avatar, std::uint32_t serial)
{
    const CQelOtherParam* other = avatar.GetOtherParam();
    if (other && other->IsGaugelOn())
        CQelSLEventGenerator::GaugelEvent(kGaugelUse, serial, 0, 0, 0, 0, 0, 0, 0);
}

} // namespace cavatarcontroller_detail

// The first left click on an actor selects it. A left click on the present target, or a right
// click on any, goes on to act on it: attack an enemy, begin contact with a community actor, or
// open the menu for a player.
void CAvatarController::PickPLObject(_SWorldPickInfo& pick, int kind, int x, int y)
{
    CQelSobAvatar* avatar = Avatar();
    if (!avatar || !ActionAllowed(E_ACTION_PICK_OBJECT) || Logic_IsDirectMode(avatar) ||
        !Logic_CanMouseInput_in_Tutorial(kTutorialObjectClick))
        return;
    const unsigned int state = AvatarState();
    if (state == 40 || state == 41 || !pick.pPLEntity)
        return;
    auto* target = dynamic_cast<CQelSobActor*>(CQelSobManager::Find(pick.pPLEntity->GetSerialID()));
    if (!target || !target->CanClick())
        return;
    DeleteMoveMark();
    // The class is read before the driver may replace the vehicle, because the popup below depends
    // on what was clicked and not on who is targeted.
    const std::uint32_t pickedClass = target->GetClassID();
    if (pickedClass == kVehicleClass)
        if (auto* driver = dynamic_cast<CQelSobActor*>(CQelSobManager::Find(target->GetOwnerID())))
            target = driver;
    const unsigned int serial = target->GetSerialID();
    if (kind == kLeftClick && serial != Logic_GetAvatarTargetHandle()) {
        Logic_SobTarget(serial, 255);
        MeasureWithTheDevice(*avatar, serial);
        return;
    }
    if (Logic_IsEnemyTarget(avatar, serial)) {
        if (!ActionAllowed(E_ACTION_ATTACK) || Logic_IsVehicleDriver(avatar) || !target->CanHurted())
            return;
        // A held move is stopped before the attack is sent, so the two do not pull against each
        // other.
        if (m_byMoveFlags != 0)
            CQelSLEventGenerator::KeyboardMoveStop();
        CQelSLEventGenerator::SobAttackSelect(serial);
        return;
    }
    if (Logic_IsCommunityActor(target)) {
        // An actor out of range is still targeted, with 1 in place of the usual 255, and the
        // contact is not begun.
        if (!Logic_CanActorCommunity(avatar, target, Logic_GetCommunityRange(target))) {
            Logic_SobTarget(serial, 1);
            return;
        }
        Logic_SobTarget(serial, 255);
        Logic_BeginActorCommunity(avatar, target);
        return;
    }
    Logic_SobTarget(serial, 255);
    MeasureWithTheDevice(*avatar, serial);
    // Other classes are targeted, and measured if the device is on, but get no menu.
    if (pickedClass == kPlayerClass || pickedClass == kVehicleClass)
        CVyrEventGenerator::IconPopupShow(1, serial, kPopupPlayerPlace, 0, x, y);
}

int CAvatarController::KeyboardDownHandler(unsigned long record)
{
    const auto* key = reinterpret_cast<const SKeyData*>(record);
    if (!key)
        return 1;
    // While the combo asks for balls a digit spends that many, if there are;
    // when the ball window took the digit, its request is the one choice.
    if (m_bBallSelect) {
        // The digit '3' becomes 3 and '0' becomes 0. Other keys give numbers too, 'A' gives 17, so
        // the comparison with the stock below is what lets a count through. With a count above the
        // stock the mode stays on and waits for another key.
        const auto count = static_cast<std::uint8_t>(key->uiChar - '0');
        CQelSobAvatar* avatar = Avatar();
        const CInputActionMap* actions = CInputActionMap::GetInstance();
        if (actions && actions->IsIgnoredKey(static_cast<unsigned char>(key->uiChar))) {
            m_bBallSelect = 0;
        } else if (avatar && count <= Logic_GetRpStock(avatar)) {
            if (CQelSLPacketGenerator* generator = API_GetSLPacketGenerator())
                generator->SendQZBRPBallUseReq(count);
            m_bBallSelect = 0;
        }
    }
    // Works for any user, which is why it comes before the developer check.
    if (key->uiChar == kKeyF11)
        CVyrUIConfigLink::Reflash();
    if (!Logic_IsDevUser())
        return 1;
    if (key->uiChar == kKeyNumLock)
        bDrawGUI = bDrawGUI ? 0 : 1;
    else if (key->uiChar == kKeyF5)
        if (CVyrGlobal* global = CVyrGlobal::GetInstance())
            global->m_bDevDisplay = global->m_bDevDisplay ? 0 : 1;
    return 1;
}

// Has nothing to do for moves: the release of a move key reaches the avatar through the action
// map, as move flags of 0.
int CAvatarController::KeyboardUpHandler(unsigned long)
{
    return 1;
}

void CAvatarController::UpdateCameraFollowFlag()
{
    // True when just one of the two is on. An auto-run with a turn key held counts as not moving
    // here, because UpdateAutoRun then sets the camera's yaw itself.
    const bool moving = (m_byMoveFlags != 0) != (m_bAutoRun != 0);
    // Writes 0 or 1 and so wipes out the 2 that UpdateCameraFollow leaves on arrival. A caller
    // that wants the 2 kept must test for it first, as Update does.
    m_uiCameraFollow = moving && !m_bLeftDown && !m_bRightDrag ? 1 : 0;
}

// Limits how often a turning avatar reports its heading. A mouse turn is checked every 0.3 seconds
// and sent if it passed 10 degrees: 4 degrees are held back and then 12 are sent. A sum that stays
// small is sent after 5 seconds. A keyboard turn in an auto-run is sent every 0.3 seconds.
void CAvatarController::UpdateHeading(float elapsed)
{
    if (!ActionAllowed(E_ACTION_CHANGE_HEADING))
        return;
    if (m_bMouseTurning) {
        m_fHeadingTime += elapsed;
        m_fHeadingCheckTime += elapsed;
        // This timer restarts at each check, while m_fHeadingTime restarts at a send; that is how
        // the 5 seconds can run out over many checks.
        if (m_fHeadingCheckTime >= kHeadingCheckSeconds) {
            if (std::fabs(m_fYawSum) > kHeadingThresholdDegrees || std::fabs(m_fPitchSum) > kHeadingThresholdDegrees) {
                SendHeading();
                m_fYawSum = m_fPitchSum = 0.0f;
                m_fHeadingTime = 0.0f;
            }
            m_fHeadingCheckTime = 0.0f;
        }
        if (m_fHeadingTime >= kHeadingForceSeconds) {
            SendHeading();
            m_fYawSum = m_fPitchSum = 0.0f;
            m_fHeadingTime = 0.0f;
        }
    } else if (m_bAutoRunTurning) {
        m_fHeadingTime += elapsed;
        if (m_fHeadingTime >= kHeadingCheckSeconds) {
            if (CQelSobAvatar* avatar = Avatar(); avatar && !Logic_IsVehicleDriver(avatar))
                SendHeading();
            m_fHeadingTime = 0.0f;
        }
    }
}

// A step that reports the same point as the last one ends the drag.
void CAvatarController::UpdateDrag(int x, int y)
{
    CQelGameCameraManager* camera = Camera();
    if (!camera)
        return;
    // The first step of a drag only marks where it starts and hands the camera to the user.
    auto begins = [&](std::uint32_t& drag, std::int32_t& px, std::int32_t& py) {
        if (drag)
            return false;
        px = x;
        py = y;
        drag = 1;
        camera->UserCameraControlEnable(1);
        return true;
    };
    // With both buttons held the right one is served and the left drag does not advance.
    if (m_bRightDown) {
        if (begins(m_bRightDrag, m_iRightX, m_iRightY))
            return;
        // Old point minus new: moving the cursor from 200 to 190 gives 10 and a yaw of 5 degrees.
        const int dx = m_iRightX - x, dy = m_iRightY - y;
        if (dx == 0 && dy == 0)
            return;
        CQelSobAvatar* avatar = Avatar();
        // Decides whether the avatar turns with the camera. When it may not, the camera still
        // turns below.
        bool turns = ActionAllowed(E_ACTION_CHANGE_HEADING) && avatar && !Logic_IsVehicleDriver(avatar);
        if (!ActionAllowed(E_ACTION_CHANGE_HEADING))
            StopAutoRun();
        if (!avatar || TurnRefused(AvatarState()) || !ActionAllowed(E_ACTION_MOVE) || Logic_IsDirectMode(avatar))
            turns = false;
        // Added up without sign, so a drag out and back does not cancel itself and pass for a
        // click.
        m_iRightDragX += std::abs(dx);
        m_iRightDragY += std::abs(dy);
        if (turns && dx != 0) {
            // The first sideways step of a turn sets the avatar to the camera's yaw, and in flight
            // to its pitch within 60 degrees, and reports it at once. From then on both turn by
            // the same amounts and stay aligned.
            if (!m_bMouseTurning) {
                m_bMouseTurning = 1;
                m_fHeadingTime = m_fHeadingCheckTime = 0.0f;
                m_fYawSum = m_fPitchSum = 0.0f;
                avatar->SetAngleY(camera->GetYaw());
                if (Flying() && std::fabs(camera->GetPitch()) <= 60.0f) {
                    avatar->SetAngleX(camera->GetPitch());
                    m_fPitchSum += dy * 0.5f;
                }
                SendHeading();
            }
            m_fYawSum += dx * 0.5f;
            CQelSLEventGenerator::InputChangeHeading(dx * 0.5f, Flying() ? 1 : 0, dy * 0.5f);
        }
        camera->AddYaw(dx * 0.5f);
        camera->AddPitch(dy * -0.5f);
        // The reference point moves along, so each frame applies its own movement once.
        m_iRightX = x;
        m_iRightY = y;
    } else if (m_bLeftDown && ActionAllowed(E_ACTION_CAMERA_CONTROL)) {
        // The left drag moves the camera and leaves the avatar's heading alone.
        if (begins(m_bLeftDrag, m_iLeftX, m_iLeftY))
            return;
        const int dx = m_iLeftX - x, dy = m_iLeftY - y;
        m_iLeftDragX += std::abs(dx);
        m_iLeftDragY += std::abs(dy);
        ++sm_cameraMoveCount;
        camera->AddYaw(dx * 0.5f);
        camera->AddPitch(dy * -0.5f);
        m_iLeftX = x;
        m_iLeftY = y;
    }
}

// Keeps the avatar's heading in step with an auto-run and ends the run when its state no longer
// fits.
void CAvatarController::UpdateAutoRun(float elapsed)
{
    if (!m_bAutoRun)
        return;
    CQelSobAvatar* avatar = Avatar();
    if (!avatar)
        return;
    const unsigned int state = Logic_GetActorStateId(avatar);
    if (state != 4 && state != 5) { // only a move or a swim carries an auto-run on
        StopAutoRun();
        // Must follow StopAutoRun, which clears the mark. While it is set, the next button release
        // sends a stop and does not count as a click.
        m_bMouseRun = 1;
        return;
    }
    const RwV3d dir = avatar->GetDirection(), pos = avatar->GetPosition();
    CQelVector newHeading, destination;
    // Direction 1 stands in when no turn key is held. The time is given in whole milliseconds, cut
    // off: 0.0167 seconds become 16.
    QelGetDestination_Keyboard(dir.x, dir.y, dir.z, Logic_GetFrontRunSpeed(avatar), pos.x, pos.y, pos.z,
                               m_byMoveFlags ? m_byMoveFlags : 1, static_cast<std::uint32_t>(elapsed * 1000.0f), 1.0f,
                               &newHeading, &destination);
    const RwV3d heading{newHeading.x, newHeading.y, newHeading.z};
    // A result without a horizontal part has no heading and is not applied.
    if (heading.x != 0.0f || heading.z != 0.0f)
        avatar->SetDirection(&heading);
    // The camera is set straight to the new heading during a key turn, because the follow state is
    // off then.
    if ((m_byMoveFlags == kTurnLeft || m_byMoveFlags == kTurnRight) && Camera())
        Camera()->SetYaw(HeadingDegrees(heading));
}

// Turns the camera behind the avatar's back along the shorter way.
void CAvatarController::UpdateCameraFollow(float elapsed)
{
    CQelGameCameraManager* camera = Camera();
    CQelSobAvatar* avatar = Avatar();
    // The follow state is 0 for off, 1 for turning and 2 for arrived; this step works in state 1
    // alone.
    if (m_uiCameraFollow != 1 || !camera || !avatar || !ActionAllowed(E_ACTION_CAMERA_CONTROL) ||
        Logic_GetActorStateId(avatar) == 7)
        return;
    // With the camera at 170 and the avatar at -170 this gives 20 and not -340.
    const float remaining = ShorterWay(camera->GetYaw(), HeadingDegrees(avatar->GetDirection()));
    const float step = kCameraFollowDegreesPerSecond * elapsed;
    // The last step covers exactly what is left, so the camera does not swing past and back. State
    // 2 then holds until a key or mouse handler works the follow state out anew.
    if (std::fabs(remaining) <= step) {
        camera->SetYaw(camera->GetYaw() + remaining);
        m_uiCameraFollow = 2;
    } else {
        camera->AddYaw(remaining > 0 ? step : -step);
    }
}

// The steps build on one another: drag, auto-run and follow change the camera's angles first,
// camera->Update then applies the frame, and only after that is the object under the cursor looked
// up.
void CAvatarController::Update(float elapsed)
{
    if (!m_bCreated)
        return;
    // The timer runs inside the condition and therefore only while a mark is held.
    if (m_pMoveMark && (m_fMoveMarkTime += elapsed) > kMoveMarkLife)
        DeleteMoveMark();
    UpdateHeading(elapsed);
    // 48 units per second, negative for up: a frame of 0.1 seconds tilts by 4.8.
    if (m_bAirPitching && Flying())
        if (CQelSobAvatar* avatar = Avatar())
            avatar->SetDeltaAngleX(m_bPitchUp ? -0.8f * 60.0f * elapsed : 0.8f * 60.0f * elapsed);
    // An arrived camera, state 2, is left out, or it would go back to 1 every frame.
    if (ActionAllowed(E_ACTION_CAMERA_CONTROL) && m_uiCameraFollow != 2)
        UpdateCameraFollowFlag();
    if (m_bRightDown || m_bLeftDown)
        UpdateDrag(m_iCursorX, m_iCursorY);
    UpdateAutoRun(elapsed);
    UpdateCameraFollow(elapsed);
    if (CQelGameCameraManager* camera = Camera())
        camera->Update(elapsed);
    UpdateFocus(elapsed);
    Logic_UpdateSkillResTimeOut(elapsed);
    UpdateAutoBattle(elapsed);
}

// What lies under the mouse has the focus, looked at ten times a second; a fallen monster neither takes nor drops
// it and shows as nothing. The cursor shows the last look every frame, and nothing while the interface has the
// pointer.
void CAvatarController::UpdateFocus(float elapsed)
{
    // Over the interface the cursor shows no object, but the last object keeps its focus and the
    // timer stands still.
    if (CVyrCursorLink::IsGuiFocus()) {
        m_sCursorPick = {};
        CVyrCursorLink::Update(elapsed, &m_sCursorPick);
        return;
    }
    m_fFocusTime += elapsed;
    if (m_fFocusTime >= kFocusInterval) {
        m_fFocusTime = 0.0f;
        if (ActionAllowed(E_ACTION_PICK_OBJECT))
            LookUnderTheMouse();
    }
    CVyrCursorLink::Update(elapsed, &m_sCursorPick);
}

void CAvatarController::LookUnderTheMouse()
{
    _SWorldPickInfo pick;
    // Uses the last point MouseMoveHandler noted, so an object moving under a resting mouse is
    // found too.
    const bool picked = PickWorld(m_iCursorX, m_iCursorY, pick);
    CQelSob* sob = picked && pick.pPLEntity ? CQelSobManager::Find(pick.pPLEntity->GetSerialID()) : nullptr;
    if (auto* actor = dynamic_cast<CQelSobActor*>(sob); actor && actor->GetClassID() == kMonsterClass) {
        const unsigned int state = Logic_GetActorStateId(actor);
        if (state == 40 || state == 41) {
            m_sCursorPick = {};
            return;
        }
    }
    // The cursor learns of a hit even without an object, as on the ground, and of objects that may
    // not take the focus. The raw pointer stays until the next look, which is why HandleEvents
    // clears it when the object is deleted.
    m_sCursorPick = {picked ? 1 : 0, sob};
    SetFocus(sob && !(sob->GetFlags() & kNoFocusFlag) ? sob->GetSerialID() : 0xFFFFFFFF);
}

// Sends events on a change only. The old object hears that it lost the focus before the new one
// hears that it got it.
void CAvatarController::SetFocus(std::uint32_t serial)
{
    if (serial == m_hFocusSerial)
        return;
    if (m_hFocusSerial != 0xFFFFFFFF)
        CQelSLEventGenerator::SobLostFocus(m_hFocusSerial);
    m_hFocusSerial = serial;
    if (serial != 0xFFFFFFFF)
        CQelSLEventGenerator::SobGotFocus(serial);
}

// The key, the message and the automatic looting share this 0.1 second limit. UpdateAutoBattle
// runs the timer, so it advances with the frames.
int CAvatarController::ActionMapLooting()
{
    CQelSobAvatar* avatar = Avatar();
    CQelSobManager* manager = CQelSobManager::GetInstance();
    if (!avatar || !manager || !ActionAllowed(E_ACTION_LOOTING) || m_fSinceLoot < 0.1f)
        return 1;
    m_fSinceLoot = 0.0f;
    Logic_WorldItemLooting(manager->GetSobNearWorldItem(avatar->GetPosition()));
    return 1;
}

// The hit's attacker becomes the target when the avatar has none (or a dead
// one), and is attacked back from standing.
void CAvatarController::CounterAttack(std::uint32_t attacker, std::uint32_t defender)
{
    CQelSobAvatar* avatar = Avatar();
    if (!avatar)
        return;
    // The avatar's own hits open or renew ten seconds of automatic looting. This stands before the
    // setting for counter-attacks is read and does not depend on it.
    if (attacker == avatar->GetSerialID())
        m_fLootWindow = 10.0f;
    if (!AutoBattle_Config().bContraataque || avatar->IsDie() || defender != avatar->GetSerialID() ||
        !ActionAllowed(E_ACTION_TARGETTING) || !Logic_IsEnemyTargetFromAvatarActor(attacker))
        return;
    const std::uint32_t target = Logic_GetAvatarTargetHandle();
    auto* current = dynamic_cast<CQelSobActor*>(CQelSobManager::Find(target));
    // A dead target counts as free only if it is an enemy; another actor the player has selected
    // is not replaced.
    const bool deadEnemy = current && Logic_IsEnemyTargetFromAvatarActor(target) && current->IsDie();
    if ((!current || deadEnemy) && attacker != target)
        Logic_SobTarget(attacker, 255);
    const unsigned int state = Logic_GetActorStateId(avatar);
    // The target is read again, since it may just have changed. If the player kept another target,
    // no attack follows. The two states let the attack start; in any other the avatar goes on with
    // what it is doing.
    if (Logic_GetAvatarTargetHandle() == attacker && (state == 3 || state == 19))
        ActionMapAutoAttack();
}

void CAvatarController::UpdateAutoBattle(float elapsed)
{
    const SAutoBattleConfig& config = AutoBattle_Config();
    CQelSobAvatar* avatar = Avatar();
    // Runs before the early return, so the looting limit also passes while the avatar is dead or
    // missing.
    m_fSinceLoot += elapsed;
    if (!avatar || avatar->IsDie())
        return;
    // Within the window looting is tried every half second if the setting is on. The window runs
    // down either way.
    if (m_fLootWindow > 0.0f) {
        m_fLootWindow -= elapsed;
        m_fLootTimer += elapsed;
        if (config.bAutoLoot && m_fLootTimer >= 0.5f) {
            m_fLootTimer = 0.0f;
            ActionMapLooting();
        }
    }
    m_fPotionTimer += elapsed;
    if (!config.bAutoPotion || m_fPotionTimer < 0.5f)
        return;
    // Restarted before the conditions are tested, so a refusal waits another half second instead
    // of being tested again every frame.
    m_fPotionTimer = 0.0f;
    const std::uint64_t maxLp = Logic_GetMaxLp(avatar), lp = Logic_GetLp(avatar);
    // Compares without dividing, in 64 bits so the products have room. With a maximum of 5000 and
    // 40 percent, 2000 life is still enough and 1999 calls for a potion. A maximum of 0 never
    // does.
    if (maxLp == 0 || lp * 100 >= maxLp * static_cast<std::uint64_t>(config.iLifePotionPercent))
        return;
    if (Logic_IsVehicleDriver(avatar) || !ActionAllowed(E_ACTION_CAN_COMMUNICATION))
        return;
    if (CQelSobItem* potion = AutoBattle_FindPotion(static_cast<std::uint32_t>(maxLp))) {
        Logic_UseProc(potion->GetSerialID(), 255, 0xFFFFFFFF, false);
        // Starting from -1.5, the timer needs 2 seconds to reach 0.5, which leaves a longer pause
        // after a potion than between checks.
        m_fPotionTimer = -1.5f;
    }
}

// Drops moves, turns and drags when the world changes. The flags for held buttons stay, so a
// button still down begins a new drag from the cursor's present point.
void CAvatarController::ResetInput()
{
    m_byMoveFlags = 0;
    m_bLeftDrag = m_bRightDrag = 0;
    m_bMouseTurning = 0;
    m_bAutoRunTurning = 0;
    m_bAutoRun = 0;
    m_bMouseRun = 0;
    m_iLeftDragX = m_iLeftDragY = m_iRightDragX = m_iRightDragY = 0;
    m_fHeadingTime = m_fHeadingCheckTime = 0.0f;
    m_fYawSum = m_fPitchSum = 0.0f;
    m_bAirPitching = 0;
}

// Each branch reads the data as the type that belongs to its id. Those that need data test the
// pointer in the condition, so a message without it has no effect.
void CAvatarController::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventWorldChange) {
        ResetInput();
        return;
    }
    if (msg.Id == g_EventSobHit && msg.pData) {
        // Works on a copy of its own, so the handling neither depends on the alignment of pData
        // nor changes the message.
        SQelEventSobHit hit;
        std::memcpy(&hit, msg.pData, sizeof hit);
        CounterAttack(hit.sHitStuff.hAttackerSerialId, hit.hDefenderSerialId);
        return;
    }
    // From here on KeyboardDownHandler reads keys as a number of balls, until a request is sent or
    // an ignored key arrives.
    if (msg.Id == g_EventQZBRPStock) {
        m_bBallSelect = 1;
        return;
    }
    // Without keys held, posted key moves are stale: this pass drops them.
    if (msg.Id == g_EventQueueProcessFilter) {
        if (m_byMoveFlags == 0)
            EventQueueCurrentProcessFilterMsg(g_EventKeyboardMove);
        return;
    }
    if (msg.Id == g_EventSobPickWorldItem && msg.pData) {
        // The item is looked up by serial at this moment, as it may have gone since the message
        // was posted.
        Logic_WorldItemLooting(CQelSobManager::Find(*static_cast<const std::uint32_t*>(msg.pData)));
        return;
    }
    if (msg.Id == g_EventIconPopupResult && msg.pData) {
        if (static_cast<const SVyrEventIconPopupResult*>(msg.pData)->nWorkId == kPopupFollow)
            ActionMapAutoFollow();
        return;
    }
    // The dialog that opens with the wheel would otherwise zoom the camera too.
    if (msg.Id == g_EventDialog && msg.pData) {
        const auto* dialog = static_cast<const SVyrEventDialog*>(msg.pData);
        if (dialog->iType == 9 && dialog->iSrcDialog == 3)
            m_bSwallowWheel = 1;
        return;
    }
    if (msg.Id == g_EventActionFuncBasicAttack) {
        ActionMapAutoAttack();
        return;
    }
    if (msg.Id == g_EventActionFuncAssist) {
        ActionMapAutoTarget();
        return;
    }
    if (msg.Id == g_EventActionFuncGetItem) {
        ActionMapLooting();
        return;
    }
    if (msg.Id == g_EventActionFuncSitAndStand) {
        // Passed on as a press, with no release to follow, so in the air it begins a descent or a
        // tilt that something else has to end.
        ActionMapSitAndStand(1);
        return;
    }
    if (msg.Id == g_EventSobDelete && msg.pData) {
        const std::uint32_t serial = *static_cast<const std::uint32_t*>(msg.pData);
        CQelSobAvatar* avatar = Avatar();
        // A deleted target is released here, so the avatar does not go on pointing at a serial
        // without an object.
        if (avatar && Logic_GetActorTargetSerialId(avatar) == serial)
            Logic_SobTarget(0xFFFFFFFF, 255);
        // The cursor must not keep an object that is gone until the next look.
        if (m_sCursorPick.pSobObj && m_sCursorPick.pSobObj->GetSerialID() == serial)
            m_sCursorPick = {};
    }
}
