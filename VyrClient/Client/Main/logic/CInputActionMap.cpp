// Key presses become actions. Movement keys combine into one of twenty move
// codes; three keys held at once keep the code of the last two-key pair.
#include "VyrClient/Client/Main/logic/CInputActionMap.h"
#include "VyrClient/Client/Main/logic/VyrOptionFileKeyBind.h"

#include <algorithm>
#include <cstring>

#include "VyrClient/Client/Main/logic/CInputHandler.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/camera/QelGameCameraManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTutorialEventId.h"
#include "core/QelCoreApi.h"
#include "core/RwsDebugStream.h"

// Key records from the input handler become action numbers through the binding manager, and an
// action then passes through movement, dash, behaviour and GUI stages that call the linked
// callbacks. Some actions fire on the press, some on the release, and held ones use both, so the
// two paths are kept apart. The jump borrows the move code that the movement stage last worked
// out, and the update tick supplies the time for double taps. Bindings come from the server, from
// the local save or from the defaults; changes go back to the server one request at a time,
// guarded by m_bSendFlag.
CInputActionMap* CInputActionMap::m_pInstance = nullptr;

namespace {

// Limit for each phase of a double tap: the first hold, the gap and the second hold are measured
// separately against it.
constexpr float kDoubleTapSeconds = 0.15f;
constexpr unsigned kBasicBits = 1 | 2 | 4 | 8;
// An ignored key with this count is not counted down on release, so it stays ignored.
constexpr std::uint8_t kIgnoreForGood = 255;

void TakeScreenShot()
{
    if (CQelGameCameraManager* camera = CQelGameCameraManager::GetInstance())
        camera->SetCaptureScreenShot();
}

// Asked on release only. A press needs no such test, because other actions have direction bit 0
// and leave the flags unchanged.
bool IsMoveAction(unsigned int action)
{
    return action <= 3 || action == 11 || action == 12;
}

// Bits 1, 2, 4 and 8 are the basic directions BasicBitCount counts. Bits 16 and 32 stand outside
// that count, so they never bring it to three.
std::uint32_t DirectionBit(unsigned int action)
{
    switch (action) {
    case 0: return 1;
    case 2: return 2;
    case 1: return 4;
    case 3: return 8;
    case 11: return 16;
    case 12: return 32;
    default: return 0;
    }
}

// Looks at bits 1 to 8 only: flags 19 (1 + 2 + 16) count as 2.
int BasicBitCount(std::uint32_t bits)
{
    int n = 0;
    for (std::uint32_t b = 1; b <= 8; b <<= 1)
        n += (bits & b) ? 1 : 0;
    return n;
}

bool InRange(unsigned int action, unsigned int first, unsigned int last)
{
    return action >= first && action <= last;
}

void Call(CQelCallbackParam0* callback)
{
    if (callback)
        callback->Call();
}

void Call(CQelCallbackParam1* callback, unsigned int argument)
{
    if (callback)
        callback->Call(argument);
}

} // namespace

CInputActionMap::CInputActionMap()
{
    // The dash callback receives these numbers. They are a numbering of their own: action 2 has
    // direction bit 2 but dashes as 3.
    m_sDashForward.uiDirection = 1;
    m_sDashLeft.uiDirection = 3;
    m_sDashRight.uiDirection = 4;
    m_sDashBackward.uiDirection = 2;
    // One instance at a time is expected, since GetInstance hands out this single pointer.
    RWS_ASSERT(m_pInstance == nullptr, "Failed PRE-condition: m_pInstance == 0");
    m_pInstance = this;
}

// Clears only the instance pointer. The event links, input handles and callback slots are given
// back by Destroy, which has to run before this.
CInputActionMap::~CInputActionMap()
{
    if (m_pInstance == this)
        m_pInstance = nullptr;
}

void CInputActionMap::AssertSlotFree(const void* slot, const char* condition)
{
    if (slot)
        RWS_ASSERT(false, "Failed PRE-condition: " << condition);
}

// Needs the input handler to exist already. The four handles returned by the links must be kept,
// because Destroy unlinks by handle.
int CInputActionMap::Create()
{
    LinkMsg(g_EventUpdateTick, nullptr, 10);
    LinkMsg(g_EventActionMapLoadInfo, nullptr, 0x9000);
    LinkMsg(g_EventActionMapUpdateRes, nullptr, 0x9000);
    LinkMsg(g_EventTLActionMapBackup, nullptr, 0x8000);
    LinkMsg(g_EventTLActionMapRestore, nullptr, 0x8000);
    CInputHandler* input = CInputHandler::GetInstance();
    m_pKeyDownHandle = input->LinkKeyDown(this, &CInputActionMap::KeyDownHandler);
    m_pKeyUpHandle = input->LinkKeyUp(this, &CInputActionMap::KeyUpHandler);
    m_pMouseDownHandle = input->LinkMouseDown(this, &CInputActionMap::MouseDownHandler);
    m_pMouseUpHandle = input->LinkMouseUp(this, &CInputActionMap::MouseUpHandler);
    // These defaults serve until g_EventActionMapLoadInfo brings the bindings of the server.
    m_ActionMapManager.InitDefaultActionMap();
    ClearPendingInput();
    RegisterFlagMap();
    return 1;
}

// Run after the bindings were rebuilt. A result left behind would make the next release without an
// action look like a finished key assignment in KeyUpHandler.
void CInputActionMap::ClearPendingInput()
{
    m_ActionMapManager.SetInputActionNone();
    m_ActionMapManager.GetActionMap()->ClearReleaseAction();
    m_ActionMapManager.ClearResult();
}

// Undoes Create and also deletes the linked callbacks, so objects that linked themselves must link
// again before a later Create is of use to them.
void CInputActionMap::Destroy()
{
    UnLinkMsg(g_EventTLActionMapBackup);
    UnLinkMsg(g_EventTLActionMapRestore);
    UnLinkMsg(g_EventActionMapUpdateRes);
    UnLinkMsg(g_EventActionMapLoadInfo);
    UnLinkMsg(g_EventUpdateTick);
    CInputHandler* input = CInputHandler::GetInstance();
    input->UnLinkKeyDown(m_pKeyDownHandle);
    input->UnLinkKeyUp(m_pKeyUpHandle);
    input->UnLinkMouseDown(m_pMouseDownHandle);
    input->UnLinkMouseUp(m_pMouseUpHandle);
    m_pKeyDownHandle = m_pKeyUpHandle = m_pMouseDownHandle = m_pMouseUpHandle = nullptr;
    UnLink(m_pCallKeyboardMove);
    UnLink(m_pCallKeyboardDashMove);
    UnLink(m_pCallAvatarSelect);
    UnLink(m_pCallJump);
    UnLink(m_pCallCharging);
    UnLink(m_pCallBlocking);
    UnLink(m_pCallSitAndStand);
    UnLink(m_pCallAutoRun);
    UnLink(m_pCallSkillQuickSlotDown);
    UnLink(m_pCallSkillQuickSlotUp);
    UnLink(m_pCallSkillQuickSlotExDown);
    UnLink(m_pCallSkillQuickSlotExUp);
    UnLink(m_pCallSkillQuickSlotEx2Down);
    UnLink(m_pCallSkillQuickSlotEx2Up);
    UnLink(m_pCallSkillQuickSlotChange);
    UnLink(m_pCallExit);
    UnLink(m_pCallLooting);
    UnLink(m_pCallDialogAction);
    UnLink(m_pCallTabKey);
    UnLink(m_pCallAutoTarget);
    UnLink(m_pCallAutoAttack);
    UnLink(m_pCallAutoFollow);
    UnLink(m_pCallPartySelect);
    UnLink(m_pCallPartyAutoSelect);
    UnLink(m_pCallGaugelUse);
    UnLink(m_pCallTargetMarking);
    UnLink(m_pCallTargetSelecting);
    UnLink(m_pCallChatPageChange);
}

// Marks the held actions as up: sit, jump, charging, blocking and the three rows of twelve quick
// slots.
void CInputActionMap::RegisterFlagMap()
{
    for (unsigned int action : {8u, 10u, 4u, 5u})
        m_mapFlag[action] = 0;
    for (unsigned int action = 40; action <= 51; ++action)
        m_mapFlag[action] = 0;
    for (unsigned int action = 80; action <= 103; ++action)
        m_mapFlag[action] = 0;
}

// ---- keys ----

int CInputActionMap::KeyDownHandler(unsigned long record)
{
    const auto* key = reinterpret_cast<const SKeyData*>(record);
    // Repeats of a held key stop here, so a press acts once and adds one to the key's reference
    // count.
    if (key->uiRepCount != 1)
        return 1;
    const auto code = static_cast<std::uint8_t>(key->uiChar);
    // While inactive, only the tab key and the two chat page actions respond to a press. The press
    // is not counted in m_mapKeyReference.
    if (!m_bActive) {
        if (m_pCallTabKey && key->uiChar == 9)
            m_pCallTabKey->Call();
        const std::uint16_t action = m_ActionMapManager.InputHandlerDown(code);
        if (action == 171)
            Call(m_pCallChatPageChange, 1);
        else if (action == 170)
            Call(m_pCallChatPageChange, 0);
        return 1;
    }
    // Counted before the ignore test, so that the release of an ignored key still finds its press
    // and can lower the ignore count.
    KeyReference(code, 1);
    const auto ignored = m_mapIgnoreKey.find(code);
    if (ignored != m_mapIgnoreKey.end()) {
        // An entry registered with count 0 swallows just this one press; the release that follows
        // is handled normally.
        if (ignored->second == 0)
            m_mapIgnoreKey.erase(ignored);
        return 1;
    }
    const std::uint16_t action = m_ActionMapManager.InputHandlerDown(code);
    if (action != QEL_ACTION_NONE)
        PressAction(action);
    return 1;
}

int CInputActionMap::KeyUpHandler(unsigned long record)
{
    auto* key = reinterpret_cast<SKeyData*>(record);
    if (!m_bActive) {
        // The screenshot action is the one release that works while the map is inactive.
        if (m_ActionMapManager.InputHandlerUp(static_cast<std::uint8_t>(key->uiChar)) == 181)
            TakeScreenShot();
        return 1;
    }
    // Written back into the record itself, so the new code is what the lookups below use.
    if (key->uiChar == 23)
        key->uiChar = 187;
    const auto code = static_cast<std::uint8_t>(key->uiChar);
    // A release without a counted press is dropped, for instance for a key pressed while the map
    // was inactive or before a Reset. Code 44 is let through without one.
    if (!KeyReference(code, 0) && key->uiChar != 44)
        return 1;
    const auto ignored = m_mapIgnoreKey.find(code);
    if (ignored != m_mapIgnoreKey.end()) {
        // With a count of 2, two releases are swallowed: the first leaves 1, the second reaches 0
        // and removes the entry, and the third press acts again.
        if (ignored->second != kIgnoreForGood && --ignored->second == 0)
            m_mapIgnoreKey.erase(ignored);
        return 1;
    }
    const std::uint16_t action = m_ActionMapManager.InputHandlerUp(code);
    if (action != QEL_ACTION_NONE) {
        ReleaseAction(action);
        return 1;
    }
    // No action came back, so the release may have ended a key assignment started by SetInputMode;
    // the manager's last result tells.
    const std::uint8_t result = m_ActionMapManager.GetLastResult();
    if (result != ACTIONMAP_NO_RESULT) {
        // The result was copied first, because Reset changes the manager's input state. Resetting
        // also stops moves and held skills before listeners hear of the new binding.
        Reset();
        NotifyAssignment(result);
    }
    return 1;
}

// The first argument numbers the outcome from 0 to 4. Only the case of a released action carries a
// second value, the action that was released.
void CInputActionMap::NotifyAssignment(std::uint8_t result)
{
    switch (result) {
    case ACTIONMAP_OK: CQelSLEventGenerator::ActionMapClientNotify(0, QEL_KEY_NO_ENTRY, QEL_KEY_NO_ENTRY); break;
    case ACTIONMAP_RELEASE_ACTION:
        CQelSLEventGenerator::ActionMapClientNotify(1, m_ActionMapManager.GetActionMap()->GetLastReleaseAction(),
                                                    QEL_KEY_NO_ENTRY);
        break;
    case ACTIONMAP_FIXEDKEY: CQelSLEventGenerator::ActionMapClientNotify(2, QEL_KEY_NO_ENTRY, QEL_KEY_NO_ENTRY); break;
    case ACTIONMAP_NOT_COMBINE:
        CQelSLEventGenerator::ActionMapClientNotify(3, QEL_KEY_NO_ENTRY, QEL_KEY_NO_ENTRY);
        break;
    case ACTIONMAP_SAMEKEY: CQelSLEventGenerator::ActionMapClientNotify(4, QEL_KEY_NO_ENTRY, QEL_KEY_NO_ENTRY); break;
    default: break; // a fixed action raises nothing
    }
}

// All four stages see every action, and each picks out the numbers it knows.
void CInputActionMap::PressAction(unsigned int action)
{
    ActionDownMoveHandler(action);
    DashPress(action);
    ActionDownBehaviorHandler(action);
    ActionDownGuiHandler(action);
}

void CInputActionMap::ReleaseAction(unsigned int action)
{
    ActionUpMoveHandler(action);
    ActionUpDashMoveHandler(action);
    ActionUpBehaviorHandler(action);
    ActionUpGuiHandler(action);
}

// Enters behind the key lookup, so repeats, ignored keys and reference counts play no part. The
// caller has to pair each down with an up, or a held action stays held.
void CInputActionMap::InjectAction(unsigned int action, int down)
{
    if (!m_bActive)
        return;
    if (down)
        PressAction(action);
    else
        ReleaseAction(action);
}

// An existing entry wins: the new count is then discarded and 0 is returned. The count is stored
// in one byte, with 255 meaning no end.
int CInputActionMap::RegisterIgnoreKey(unsigned char key, int count)
{
    return m_mapIgnoreKey.emplace(key, static_cast<std::uint8_t>(count)).second ? 1 : 0;
}

// Adding returns 0 for the first press and 1 for further ones; removing returns 0 when no press is
// on record. Entries go at zero, so presence in the map means the key is down.
int CInputActionMap::KeyReference(unsigned char key, int add)
{
    const auto it = m_mapKeyReference.find(key);
    if (add) {
        if (it == m_mapKeyReference.end()) {
            m_mapKeyReference[key] = 1;
            return 0;
        }
        ++it->second;
        return 1;
    }
    if (it == m_mapKeyReference.end())
        return 0;
    if (--it->second == 0)
        m_mapKeyReference.erase(it);
    return 1;
}

// ---- movement ----

unsigned int CInputActionMap::ConvertServerFlags(unsigned int bits)
{
    // The result is 0 or one of 1 to 4 and 11 to 20. Bits 16 and 32 combined with 1 or 4 give the
    // same code as bits 2 and 8 would: 3 and 17 both become 13.
    unsigned int code = 0;
    switch (bits) {
    case 1: code = 1; break;
    case 2: code = 11; break;
    case 3:
    case 17: code = 13; break;
    case 4: code = 2; break;
    // Bits 1 and 4 oppose each other, so the flags held before the second key decide. With 1 held
    // and 4 added, the last single flags are 1 and the code stays 1. The comparison keeps the
    // recursion from repeating on 5.
    case 5: code = bits == m_uiLastSingleFlags ? 0 : ConvertServerFlags(m_uiLastSingleFlags); break;
    case 6:
    case 20: code = 15; break;
    case 8: code = 12; break;
    case 9:
    case 33: code = 14; break;
    case 12:
    case 36: code = 16; break;
    case 16: code = 3; break;
    case 18: code = 17; break;
    case 24: code = 18; break;
    case 32: code = 4; break;
    case 34: code = 19; break;
    case 40: code = 20; break;
    default: code = 0; break;
    }
    // Stored here, so a caller that wants to notice a change must read the old code first.
    m_uiMoveFlags = code;
    return code;
}

void CInputActionMap::CallMove(unsigned int code)
{
    Call(m_pCallKeyboardMove, code);
}

// Runs for every pressed action. The flags are remembered before the new bit goes in, so the
// memory holds the state just before this press.
void CInputActionMap::ActionDownMoveHandler(unsigned int action)
{
    const int basic = BasicBitCount(m_uiCurrentFlags);
    // With three or more basic bits neither memory changes, so the last pair survives further
    // keys.
    if (basic == 2)
        m_uiLastDoubleFlags = m_uiCurrentFlags;
    else if (basic == 1)
        m_uiLastSingleFlags = m_uiCurrentFlags;
    m_uiCurrentFlags |= DirectionBit(action);
    // Taken before ConvertServerFlags overwrites m_uiMoveFlags.
    const unsigned int before = m_uiMoveFlags;
    // Holding 1 and 2 (flags 3, code 13) and adding 8 gives flags 11 with three basic bits; the
    // remembered 3 is converted instead, the code stays 13 and no call is made.
    const unsigned int code =
        ConvertServerFlags(BasicBitCount(m_uiCurrentFlags) >= 3 ? m_uiLastDoubleFlags : m_uiCurrentFlags);
    if (code != before && m_bActive)
        CallMove(code);
}

// Unlike a press, a release reports the code even when it did not change.
void CInputActionMap::ActionUpMoveHandler(unsigned int action)
{
    if (!IsMoveAction(action))
        return;
    m_uiCurrentFlags &= ~DirectionBit(action);
    // Releasing 2 from flags 11 leaves 9, which has two basic bits again and becomes code 14.
    const unsigned int code =
        ConvertServerFlags(BasicBitCount(m_uiCurrentFlags) >= 3 ? m_uiLastDoubleFlags : m_uiCurrentFlags);
    if (m_bActive)
        CallMove(code);
}

// Actions 2 and 11 share one record, as do 3 and 12, so a double tap may mix the two keys of a
// side.
CInputActionMap::SDashRecord* CInputActionMap::DashRecordOf(unsigned int action)
{
    switch (action) {
    case 0: return &m_sDashForward;
    case 2:
    case 11: return &m_sDashLeft;
    case 3:
    case 12: return &m_sDashRight;
    case 1: return &m_sDashBackward;
    default: return nullptr;
    }
}

// An odd tap count means the direction is already pressed, and a second press is then ignored.
void CInputActionMap::DashPress(unsigned int action)
{
    SDashRecord* dash = DashRecordOf(action);
    if (!dash || (dash->byTapCount & 1))
        return;
    // After a first tap the count is 2. A press within the limit makes it 3; a later one starts
    // over at 1.
    if (dash->fTime > kDoubleTapSeconds || dash->byTapCount == 0)
        dash->byTapCount = 1;
    else
        dash->byTapCount |= 1;
    dash->fTime = 0.0f;
}

// A full double tap runs through 1 on the press, 2 on the release, 3 on the second press and 4 on
// the second release, where the dash fires.
void CInputActionMap::ActionUpDashMoveHandler(unsigned int action)
{
    SDashRecord* dash = DashRecordOf(action);
    if (!dash)
        return;
    // A hold longer than the limit, such as 0.2 seconds, drops the count to 0, so walking never
    // counts as a tap.
    dash->byTapCount = dash->fTime <= kDoubleTapSeconds ? static_cast<std::uint8_t>(dash->byTapCount + 1) : 0;
    if (dash->byTapCount == 4) {
        if (m_bActive)
            Call(m_pCallKeyboardDashMove, dash->uiDirection);
        dash->byTapCount = 0;
    }
    dash->fTime = 0.0f;
}

// Only records with a tap in progress gain time, so the time always counts from the latest press
// or release.
void CInputActionMap::OnUpdateTick(float elapsed)
{
    if (!m_bActive)
        return;
    for (SDashRecord* dash : {&m_sDashForward, &m_sDashLeft, &m_sDashRight, &m_sDashBackward})
        if (dash->byTapCount != 0)
            dash->fTime += elapsed;
}

// ---- behaviour and GUI actions ----

// A held action runs its press callback once until its release; without a
// callback the flag stays as it was.
bool CInputActionMap::HeldDown(unsigned int action, CQelCallbackParam1* callback, unsigned int argument)
{
    std::uint32_t& flag = Flag(action);
    if (flag || !callback)
        return false;
    // Set before the callback runs, so a press arriving from inside the callback finds the action
    // already held.
    flag = 1;
    callback->Call(argument);
    return true;
}

// Runs the callback without looking at the flag; the flag only limits presses.
void CInputActionMap::HeldUp(unsigned int action, CQelCallbackParam1* callback, unsigned int argument)
{
    if (!callback)
        return;
    Flag(action) = 0;
    callback->Call(argument);
}

void CInputActionMap::ActionDownBehaviorHandler(unsigned int action)
{
    if (!m_bActive)
        return;
    switch (action) {
    case 4: HeldDown(action, m_pCallSitAndStand, 1); break;
    // The jump takes the move code held at this moment, or 0 when standing still.
    case 5: HeldDown(action, m_pCallJump, m_uiMoveFlags); break;
    case 8: HeldDown(action, m_pCallCharging, 1); break;
    case 10: HeldDown(action, m_pCallBlocking, 1); break;
    case 9: Call(m_pCallLooting); break;
    default: break;
    }
}

// Arguments are positions within a range, starting at 0: action 95 lies in the range from 92 and
// presses slot 3 of that row.
void CInputActionMap::ActionDownGuiHandler(unsigned int action)
{
    if (!m_bActive)
        return;
    if (action == 20)
        Call(m_pCallAvatarSelect);
    else if (InRange(action, 21, 24))
        Call(m_pCallPartySelect, action - 21);
    else if (action == 39)
        Call(m_pCallPartyAutoSelect);
    else if (InRange(action, 40, 51))
        HeldDown(action, m_pCallSkillQuickSlotDown, action - 40);
    else if (InRange(action, 80, 91))
        HeldDown(action, m_pCallSkillQuickSlotExDown, action - 80);
    else if (InRange(action, 92, 103))
        HeldDown(action, m_pCallSkillQuickSlotEx2Down, action - 92);
}

// The actions without a held state, from auto-run to target selecting, fire here on the release,
// not on the press.
void CInputActionMap::ActionUpBehaviorHandler(unsigned int action)
{
    if (!m_bActive)
        return;
    switch (action) {
    case 4: HeldUp(action, m_pCallSitAndStand, 0); return;
    // 255 lies outside the move codes, so the jump callback can tell a release from a press.
    case 5: HeldUp(action, m_pCallJump, 255); return;
    case 8: HeldUp(action, m_pCallCharging, 0); return;
    case 10: HeldUp(action, m_pCallBlocking, 0); return;
    case 6: Call(m_pCallAutoRun); return;
    case 7: Call(m_pCallGaugelUse); return;
    case 26: Call(m_pCallAutoTarget); return;
    case 27: Call(m_pCallAutoAttack); return;
    case 28: Call(m_pCallAutoFollow); return;
    default: break;
    }
    if (InRange(action, 29, 33))
        Call(m_pCallTargetMarking, action - 29);
    else if (InRange(action, 34, 38))
        Call(m_pCallTargetSelecting, action - 34);
}

void CInputActionMap::ActionUpGuiHandler(unsigned int action)
{
    // Tested again here, so a callback of an earlier stage that switches the map off also stops
    // this one.
    if (!m_bActive)
        return;
    if (InRange(action, 40, 51))
        HeldUp(action, m_pCallSkillQuickSlotUp, action - 40);
    else if (InRange(action, 80, 91))
        HeldUp(action, m_pCallSkillQuickSlotExUp, action - 80);
    else if (InRange(action, 92, 103))
        HeldUp(action, m_pCallSkillQuickSlotEx2Up, action - 92);
    else if (action == 52 || action == 53)
        Call(m_pCallSkillQuickSlotChange, action - 52);
    else if (action == 170 || action == 171)
        Call(m_pCallChatPageChange, action - 170);
    else if (action == 180)
        Call(m_pCallExit);
    else if (action == 181)
        TakeScreenShot();
    // Called for every released action, including those already handled above, so dialogs can
    // react to any number they know.
    Call(m_pCallDialogAction, action);
}

// ---- state ----

void CInputActionMap::ResetDirections()
{
    // Calls nobody. A caller that has to stop a running move must do so first, while m_uiMoveFlags
    // still holds its code.
    m_uiLastSingleFlags = m_uiLastDoubleFlags = m_uiCurrentFlags = m_uiMoveFlags = 0;
    for (SDashRecord* dash : {&m_sDashForward, &m_sDashLeft, &m_sDashRight, &m_sDashBackward}) {
        dash->byTapCount = 0;
        dash->fTime = 0.0f;
    }
    // Also ends a key assignment that was waiting for its key.
    m_ActionMapManager.SetInputActionNone();
}

// Ends the running move, charging, blocking and quick slots as though their keys were released,
// then forgets the pressed keys.
void CInputActionMap::Reset()
{
    if (m_uiMoveFlags != 0)
        CallMove(0);
    // Only actions whose flag is set get their release call, so nobody hears of a release without
    // a press.
    for (const auto& [action, callback] : {std::pair{8u, m_pCallCharging}, std::pair{10u, m_pCallBlocking}}) {
        if (Flag(action)) {
            Call(callback, 0);
            Flag(action) = 0;
        }
    }
    const struct {
        unsigned int first, last;
        CQelCallbackParam1* up;
    } rows[] = {
        {40, 51, m_pCallSkillQuickSlotUp}, {80, 91, m_pCallSkillQuickSlotExUp}, {92, 103, m_pCallSkillQuickSlotEx2Up}};
    for (const auto& row : rows)
        for (unsigned int action = row.first; action <= row.last; ++action)
            if (Flag(action)) {
                // The row's first action is subtracted, as on a normal release, so the slot gets
                // the number its press had.
                Call(row.up, action - row.first);
                Flag(action) = 0;
            }
    ResetDirections();
    // With the counts gone, the later release of a key still held down is dropped in KeyUpHandler
    // and does not fire a second time.
    m_mapKeyReference.clear();
}

// Switching on only sets the flag. Switching off stops the current move and clears directions and
// taps.
void CInputActionMap::SetActive(int active)
{
    m_bActive = active;
    if (active)
        return;
    // CallMove does not test m_bActive, so this stop still arrives although the flag is already 0.
    // It has to precede ResetDirections, which clears the code.
    if (m_uiMoveFlags != 0)
        CallMove(0);
    ResetDirections();
}

// ---- bindings and the server ----

void CInputActionMap::SendDifferences()
{
    sSHORTCUT_UPDATE_DATA records[QEL_MAX_SHORTCUT_RECORDS] = {};
    std::uint8_t count = 0;
    // Without differences nothing is sent and m_bSendFlag stays 1, which ApplyActionMap reads as
    // nothing done.
    if (!m_ActionMapManager.GetUpdateData(records, count))
        return;
    if (CVyrGlobal* global = CVyrGlobal::GetInstance())
        if (CGamePacketGenerator* generator = global->GetGamePacketGenerator())
            generator->SendCharKeyUpdateReq(count, records);
    // Blocks further requests until OnUpdateRes sets it again.
    m_bSendFlag = 0;
}

// Returns 1 only when this call went through to a request; 0 means one is still pending or there
// was nothing to send.
int CInputActionMap::ApplyActionMap()
{
    if (!m_bSendFlag)
        return 0;
    SendDifferences();
    return m_bSendFlag ? 0 : 1;
}

// While a request is pending the bindings stay as they are, since the answer decides about them.
void CInputActionMap::CancleActionMap()
{
    if (m_bSendFlag)
        m_ActionMapManager.RestoreActionMap();
}

// Returns 1 when the manager accepts the action, otherwise the manager's last result code.
int CInputActionMap::SetInputMode(unsigned int action)
{
    if (m_ActionMapManager.SetInputAction(static_cast<std::uint16_t>(action)))
        return 1;
    return m_ActionMapManager.GetLastResult();
}

std::wstring CInputActionMap::GetKeyName(unsigned int action) const
{
    return m_ActionMapManager.GetKeyName(static_cast<std::uint16_t>(action));
}

unsigned short CInputActionMap::FindKey(unsigned int action) const
{
    return m_ActionMapManager.FindKey(static_cast<std::uint16_t>(action));
}

void CInputActionMap::HandleEventActionmapLoadInfo(const void* payload)
{
    const auto* info = static_cast<const SQelEventActionMapLoadInfo*>(payload);
    // Cut to the record limit, so a larger byCount does not lead the loop beyond it.
    const int count = std::min<int>(info->byCount, QEL_MAX_SHORTCUT_RECORDS);
    m_ActionMapManager.ClearActionMap();
    auto applyServerRecords = [&] {
        for (int i = 0; i < count; ++i)
            m_ActionMapManager.SetCombineKey(info->asData[i].wKey, info->asData[i].wActionID);
    };
    if (count == 0) {
        // The server keeps none: the bindings saved here, else the defaults.
        if (!Logic_LoadKeyBindOption(m_ActionMapManager))
            m_ActionMapManager.InitDefaultActionMap();
        ClearPendingInput();
        // The send comes before the capture here; with server records, below, the capture comes
        // first.
        if (m_bSendFlag)
            SendDifferences();
        m_ActionMapManager.CaptureActionMap();
        return;
    }
    // Captured while the map holds nothing but the server's records. The defaults go in
    // afterwards, and the records are applied a second time so that they win over the defaults.
    applyServerRecords();
    m_ActionMapManager.CaptureActionMap();
    m_ActionMapManager.InitDefaultActionMap();
    applyServerRecords();
    ClearPendingInput();
    if (m_bSendFlag)
        SendDifferences();
}

void CInputActionMap::OnUpdateRes(const void* payload)
{
    const auto* res = static_cast<const SQelEventActionMapUpdateRes*>(payload);
    // Set before anything else, because SendDifferences in the failure case clears it again for
    // the new request.
    m_bSendFlag = 1;
    if (res->bSuccess) {
        m_ActionMapManager.CaptureActionMap();
        Logic_SaveKeyBindOption(m_ActionMapManager);
        return;
    }
    // A refused update falls back to the defaults and offers those to the server; the local save
    // is left untouched.
    m_ActionMapManager.InitDefaultActionMap();
    SendDifferences();
}

// Events that need a payload are ignored when it is null.
void CInputActionMap::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventUpdateTick) {
        if (msg.pData)
            OnUpdateTick(*static_cast<const float*>(msg.pData));
    } else if (msg.Id == g_EventActionMapLoadInfo) {
        if (msg.pData)
            HandleEventActionmapLoadInfo(msg.pData);
    } else if (msg.Id == g_EventActionMapUpdateRes) {
        if (msg.pData)
            OnUpdateRes(msg.pData);
    } else if (msg.Id == g_EventTLActionMapBackup) {
        m_ActionMapManager.SetActionMapMode(1);
    } else if (msg.Id == g_EventTLActionMapRestore) {
        m_ActionMapManager.SetActionMapMode(0);
    }
}
