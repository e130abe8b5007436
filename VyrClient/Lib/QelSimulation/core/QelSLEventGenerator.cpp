// The senders of the system, network, world, camera, creation, movement and
// battle messages.
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSerialId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBuffParameter.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLHitStuff.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Delete.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventSend.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "core/QelEventQueue.h"
#include "core/RwsMsg.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventPayloads.h"

#include <algorithm>
#include <cstring>

namespace {

using qelsl_detail::Send;

// Sends a bare pointer as the message data. Nothing checks it against the payload type registered
// for the id, so the caller has to pair the two correctly. A null pointer is allowed and is used
// for messages without data.
void SendPointer(RWS::CEventId& id, void* data)
{
    RWS::CMsg msg(id, data);
    RWS::_SendMsg(msg);
}

// Delivers any creation record and returns the object made for it. All record types travel under
// the single id g_EventSobCreate, and in the part they share only uiClassId describes the kind of
// object.
template <typename T>
CQelSob* SendCreate(T& payload)
{
    // Cleared first so that the caller gets null, and not a stale pointer, when no handler creates
    // anything.
    payload.pSobObj = nullptr;
    Send(g_EventSobCreate, payload);
    // Reading the answer here relies on the delivery being finished when Send returns and on the
    // handler writing into this very record. Posting the message to the queue instead would break
    // every creation function below.
    return payload.pSobObj;
}

} // namespace

void CQelSLEventGenerator::NotifySendPacket(void* packet)
{
    SendPointer(g_EventNotifySendPacket, packet);
}

void CQelSLEventGenerator::NotifyReceivePacket(void* packet)
{
    SendPointer(g_EventNotifyReceivePacket, packet);
}

// Copies the caller's shortcut records into the message, so the caller's array is not needed once
// this returns.
void CQelSLEventGenerator::ActionMapLoadInfo(std::uint8_t count, const sSHORTCUT_DATA* bindings)
{
    SQelEventActionMapLoadInfo payload{};
    // The minimum is taken as size_t, before narrowing back to a byte. Records beyond
    // QEL_MAX_SHORTCUT_RECORDS are dropped silently, which keeps the copy below inside asData.
    payload.byCount = static_cast<std::uint8_t>(std::min<std::size_t>(count, QEL_MAX_SHORTCUT_RECORDS));
    if (bindings && payload.byCount)
        std::memcpy(payload.asData, bindings, payload.byCount * sizeof(sSHORTCUT_DATA));
    Send(g_EventActionMapLoadInfo, payload);
}

void CQelSLEventGenerator::CommuTargetRelease(std::uint32_t serial)
{
    Send(g_EventCommuTargetRelease, serial);
}

// Updates the global selection state before sending, so handlers that read the globals already see
// the new mode. Turning the mode on reports the new skill; turning it off reports the one that was
// selected until now.
void CQelSLEventGenerator::ActionSkillSelectMode(bool on, std::uint32_t skillSerial)
{
    // Has to be read before the handle is overwritten. For example, after switching on with serial
    // 7, a call with off and serial 0 stores 0 in the global but still sends 7, so receivers learn
    // which skill was released.
    const std::uint32_t previous = CQelSLGlobal::m_hSelectSkillModeHandle;
    CQelSLGlobal::m_bSelectSkillMode = on;
    CQelSLGlobal::m_hSelectSkillModeHandle = skillSerial;
    SQelEventSkillSelectMode payload{on, on ? skillSerial : previous};
    Send(g_EventSkillSelectMode, payload);
}

void CQelSLEventGenerator::ActionScreenShot(const std::string& fileName)
{
    // The payload holds only a character pointer, so this local copy keeps the text alive and
    // unchanged during the send even if a handler modifies the string the caller passed. Receivers
    // must copy the name if they need it later.
    const std::string name = fileName;
    SQelEventScreenShot payload{name.c_str()};
    Send(g_EventScreenShot, payload);
}

CQelSob* CQelSLEventGenerator::SobAvatarCreate(std::uint32_t classId, std::uint32_t serial, sCHARSTATE* state,
                                               std::int32_t flag)
{
    SQelEventSobAvatarCreate payload{};
    payload.hSerialId = serial;
    payload.uiClassId = classId;
    payload.pCharState = state;
    payload.bFlag = flag;
    return SendCreate(payload);
}

namespace {
// Common sender behind the player, monster and NPC functions, which differ only in the type of
// their brief and in flag2. The brief loses its type here and is passed on without being copied.
CQelSob* SendCharacterCreate(std::uint32_t classId, std::uint32_t serial, RwV3d pos, RwV3d dir, const void* brief,
                             sCHARSTATE* state, std::int32_t flag, std::int32_t flag2)
{
    SQelEventSobCharacterCreate payload{};
    payload.hSerialId = serial;
    payload.uiClassId = classId;
    payload.pCharState = state;
    payload.vLoc = pos;
    payload.vDir = dir;
    payload.pBrief = brief;
    payload.bFlag = flag;
    payload.bFlag2 = flag2;
    return SendCreate(payload);
}
} // namespace

CQelSob* CQelSLEventGenerator::SobPlayerCreate(std::uint32_t classId, std::uint32_t serial, RwV3d pos, RwV3d dir,
                                               sPC_BRIEF* brief, sCHARSTATE* state, std::int32_t flag)
{
    // The final 0 is flag2, which only the NPC form lets its caller set.
    return SendCharacterCreate(classId, serial, pos, dir, brief, state, flag, 0);
}

CQelSob* CQelSLEventGenerator::SobMonsterCreate(std::uint32_t classId, std::uint32_t serial, RwV3d pos, RwV3d dir,
                                                sMOB_BRIEF* brief, sCHARSTATE* state, std::int32_t flag)
{
    return SendCharacterCreate(classId, serial, pos, dir, brief, state, flag, 0);
}

CQelSob* CQelSLEventGenerator::SobNpcCreate(std::uint32_t classId, std::uint32_t serial, RwV3d pos, RwV3d dir,
                                            sNPC_BRIEF* brief, sCHARSTATE* state, std::int32_t flag, std::int32_t flag2)
{
    return SendCharacterCreate(classId, serial, pos, dir, brief, state, flag, flag2);
}

namespace {
// Starts a creation record with its serial and class id set. Works for any type derived from
// SQelEventSobCreate.
template <typename T>
T CreatePayload(std::uint32_t classId, std::uint32_t serial)
{
    // The empty braces value-initialize the whole record, so a field that a sender does not assign
    // holds a defined value and not stack garbage.
    T payload{};
    payload.hSerialId = serial;
    payload.uiClassId = classId;
    return payload;
}

// At most room - 1 characters, always terminated; null or empty stays empty.
void CopyName(char* room, std::size_t size, const char* name)
{
    // Written before the null test so that the early return also leaves a valid empty string. The
    // size must be at least 1.
    room[0] = '\0';
    if (!name || !*name)
        return;
    // strncpy adds no terminator when the source fills the count, hence size - 1 here and the
    // explicit zero below. With a room of 32, a 40-character name keeps its first 31 characters
    // and index 31 receives the zero.
    std::strncpy(room, name, size - 1);
    room[size - 1] = '\0';
}
} // namespace

CQelSob* CQelSLEventGenerator::SobPetCreate(std::uint32_t classId, std::uint32_t serial, RwV3d pos, RwV3d dir,
                                            std::int32_t own, void* data, sCHARSTATE* state)
{
    auto payload = CreatePayload<SQelEventSobPetCreate>(classId, serial);
    payload.pCharState = state;
    payload.vLoc = pos;
    payload.vDir = dir;
    payload.bOwnerAvatar = own;
    payload.uPetData = data;
    return SendCreate(payload);
}

CQelSob* CQelSLEventGenerator::SobWorldItemCreate(std::uint32_t classId, std::uint32_t serial, RwV3d pos,
                                                  std::int32_t dropKind, void* brief, void* second, void* third)
{
    auto payload = CreatePayload<SQelEventSobWorldItemCreate>(classId, serial);
    payload.vLoc = pos;
    payload.iDropKind = dropKind;
    payload.pBrief = brief;
    payload.pSecond = second;
    payload.pThird = third;
    return SendCreate(payload);
}

// The option set is copied into the record, but the parent and the maker's name go in as pointers,
// so the name has to outlive the call and a receiver that keeps it needs its own copy.
CQelSob* CQelSLEventGenerator::SobSlotItemCreate(void* parent, std::uint32_t classId, std::uint32_t serial,
                                                 std::uint32_t tblidx, sITEM_OPTION_SET& options, std::uint8_t place,
                                                 std::uint8_t slot, std::uint8_t stack, std::uint8_t rank,
                                                 std::uint8_t grade, std::uint8_t durability, std::int32_t unidentified,
                                                 std::int32_t value, std::uint8_t battleAttribute,
                                                 std::uint8_t restriction, const wchar_t* maker,
                                                 std::uint8_t durationType, std::int64_t start, std::int64_t end)
{
    auto payload = CreatePayload<SQelEventSobItemCreate>(classId, serial);
    payload.pParentSobObj = parent;
    payload.uiTblidx = tblidx;
    payload.sOptionSet = options;
    payload.byPlace = place;
    payload.bySlot = slot;
    payload.byStackCount = stack;
    payload.byRank = rank;
    payload.byGrade = grade;
    payload.byDurability = durability;
    payload.bNeedToIdentify = unidentified;
    payload.iValue = value;
    payload.iBattleAttribute = battleAttribute;
    payload.byRestrictState = restriction;
    payload.pwszMaker = maker;
    payload.byDurationType = durationType;
    payload.nUseStartTime = start;
    payload.nUseEndTime = end;
    return SendCreate(payload);
}

CQelSob* CQelSLEventGenerator::SobQuestItemCreate(std::uint32_t classId, std::uint32_t serial, std::uint32_t tblidx,
                                                  std::uint8_t pos, std::uint8_t count)
{
    auto payload = CreatePayload<SQelEventSobQuestItemCreate>(classId, serial);
    payload.uiTblidx = tblidx;
    payload.byPos = pos;
    payload.byCount = count;
    return SendCreate(payload);
}

CQelSob* CQelSLEventGenerator::SobProjectileCreate(std::uint32_t classId, std::uint32_t shooter, std::uint32_t target,
                                                   std::uint32_t behavior, std::uint8_t startKind, float value,
                                                   std::int32_t value2, std::int32_t multi, const char* name1,
                                                   const char* name2, float targetHeight, void* extra, float value3)
{
    // The caller supplies no serial for a projectile, so the record says so explicitly, and the
    // returned pointer is the caller's handle to the new object.
    auto payload = CreatePayload<SQelEventSobProjectileCreate>(classId, INVALID_SERIAL_ID);
    payload.hShooterSerialId = shooter;
    payload.hTargetSerialId = target;
    payload.uiBehavior = behavior;
    payload.byStartKind = startKind;
    payload.fValue = value;
    payload.iValue = value2;
    payload.bMultiUsesSecondName = multi;
    // sizeof gives the full room only because the members are arrays: 32 bytes for the bone name
    // and 40 for the second name. Were they changed to pointers, it would yield the pointer size.
    CopyName(payload.chBoneName, sizeof payload.chBoneName, name1);
    CopyName(payload.chSecondName, sizeof payload.chSecondName, name2);
    payload.fTargetHeight = targetHeight;
    payload.pExtraData = extra;
    payload.fValue2 = value3;
    return SendCreate(payload);
}

// The last three parameters have neutral names but fixed meanings: value becomes bRpBonusAuto,
// value2 the experience and value3 the remaining cool time in milliseconds. Pass 255 as rpBonus
// for no bonus.
CQelSob* CQelSLEventGenerator::SobSkillCreate(std::uint32_t owner, std::uint32_t classId, std::uint32_t serial,
                                              std::uint32_t tblidx, std::uint8_t slot, std::uint8_t rpBonus,
                                              std::int32_t value, std::int32_t value2, std::uint32_t value3)
{
    auto payload = CreatePayload<SQelEventSobSkillCreate>(classId, serial);
    payload.hOwnerSerialId = owner;
    payload.uiTblidx = tblidx;
    payload.bySlot = slot;
    payload.byRpBonusType = rpBonus;
    payload.bRpBonusAuto = value;
    payload.iExp = value2;
    payload.uiRemainCoolTime = value3;
    return SendCreate(payload);
}

// The class id is a byte here, though the record stores 32 bits, so an id above 255 would be cut
// at the call. SobActionSkillCreate has the same limit.
CQelSob* CQelSLEventGenerator::SobQZBSkillCreate(std::uint32_t owner, std::uint8_t classId, std::uint32_t serial,
                                                 std::uint32_t tblidx, std::uint8_t slot, std::uint32_t coolTime)
{
    auto payload = CreatePayload<SQelEventSobQZBSkillCreate>(classId, serial);
    payload.hOwnerSerialId = owner;
    payload.uiTblidx = tblidx;
    payload.bySlot = slot;
    payload.uiRemainCoolTime = coolTime;
    return SendCreate(payload);
}

CQelSob* CQelSLEventGenerator::SobActionSkillCreate(std::uint8_t classId, std::uint32_t serial, std::uint32_t tblidx,
                                                    std::uint8_t slot)
{
    auto payload = CreatePayload<SQelEventSobActionSkillCreate>(classId, serial);
    payload.uiTblidx = tblidx;
    payload.bySlot = slot;
    return SendCreate(payload);
}

CQelSob* CQelSLEventGenerator::SobBuffCreate(std::uint32_t classId, std::uint32_t serial, std::uint8_t index,
                                             std::uint8_t source, std::uint32_t sourceTblidx, std::uint32_t remain,
                                             std::uint32_t keep, sVYR_BUFF_PARAMETER* params, bool flag)
{
    auto payload = CreatePayload<SQelEventSobBuffCreate>(classId, serial);
    payload.byBuffIndex = index;
    payload.bySourceType = source;
    payload.uiSourceTblidx = sourceTblidx;
    payload.uiRemainTime = remain;
    payload.uiKeepTime = keep;
    // Null parameters are accepted: the value-initialized block then goes out as it is.
    if (params)
        payload.sParameter = *params;
    payload.bFlag = flag ? 1 : 0;
    return SendCreate(payload);
}

CQelSob* CQelSLEventGenerator::SobTriggerObject(std::uint32_t classId, std::uint32_t serial, std::uint32_t tblidx,
                                                RwV3d pos, void* record)
{
    auto payload = CreatePayload<SQelEventSobTriggerObjectCreate>(classId, serial);
    payload.uiTblidx = tblidx;
    payload.vLoc = pos;
    payload.pRecord = record;
    return SendCreate(payload);
}

CQelSob* CQelSLEventGenerator::SobEventObjectCreate(std::uint32_t classId, std::uint32_t serial, void* record)
{
    auto payload = CreatePayload<SQelEventSobEventObjectCreate>(classId, serial);
    payload.pData = record;
    return SendCreate(payload);
}

CQelSob* CQelSLEventGenerator::SobVehicleCreate(std::uint32_t classId, sCHARSTATE* state, const RwV3d& pos,
                                                const RwV3d& dir, std::uint32_t vehicleTblidx, std::int32_t child,
                                                std::int32_t flag)
{
    // As with projectiles, no serial is available, so the caller identifies the vehicle by the
    // returned pointer.
    auto payload = CreatePayload<SQelEventSobVehicleCreate>(classId, INVALID_SERIAL_ID);
    payload.pCharState = state;
    payload.vLoc = pos;
    payload.vDir = dir;
    payload.uiVehicleTblidx = vehicleTblidx;
    payload.bDriverChild = child;
    payload.bFlag = flag;
    return SendCreate(payload);
}

// The owner comes first in the parameter list, ahead of the class id and serial. All three are
// 32-bit integers, so swapped arguments compile without complaint.
CQelSob* CQelSLEventGenerator::SobDynamicObject(std::uint32_t owner, std::uint32_t classId, std::uint32_t serial,
                                                std::uint8_t type, std::uint32_t tblidx, RwV3d pos, std::uint8_t state)
{
    auto payload = CreatePayload<SQelEventSobDynamicObjectCreate>(classId, serial);
    payload.byType = type;
    payload.uiTblidx = tblidx;
    payload.vLoc = pos;
    payload.byState = state;
    payload.hOwnerSerialId = owner;
    return SendCreate(payload);
}

// Posts the message instead of sending it, so a caller must not count on the object being gone
// when this returns. The size goes along with the address because the payload is a local that ends
// with this call.
void CQelSLEventGenerator::SobDeletePostMsg(std::uint32_t serial)
{
    SQelEventSobDelete payload{serial};
    RWS::CMsg msg(g_EventSobDelete, &payload);
    PostMsg(msg, &payload, sizeof payload, 0.0f);
}

// A query done by message: the answer fields start at 0, the receiver fills them in during the
// send, and they are then copied out. If nobody answers for the serial, both outputs become 0,
// overwriting what the caller had there.
void CQelSLEventGenerator::SobGetState(std::uint32_t serial, std::uint8_t& serverState, std::uint8_t& clientState,
                                       char*)
{
    SQelEventSobGetState payload{serial, 0, 0, ""};
    Send(g_EventSobGetState, payload);
    serverState = payload.byServerState;
    clientState = payload.byClientState;
}

// Widens the byte answer into the caller's integer. An unanswered query yields 0, which cannot be
// told apart from an answer of 0.
void CQelSLEventGenerator::SobGetFightingMode(std::uint32_t serial, std::int32_t& result)
{
    SQelEventSobGetFightingMode payload{serial, 0};
    Send(g_EventSobGetFightingMode, payload);
    result = payload.byFightingMode;
}

void CQelSLEventGenerator::SobGetAirMode(std::uint32_t serial, std::int32_t& result)
{
    SQelEventSobGetAirMode payload{serial, 0};
    Send(g_EventSobGetAirMode, payload);
    result = payload.byAirMode;
}

// Movement along a direction. It shares g_EventSobMove with SobDestMove, and uiMoveType tells
// receivers which fields count: with type 0 that is vDir and the move flags, while vDest is left
// at its initial value and there is no path.
void CQelSLEventGenerator::SobMove(std::uint32_t serial, std::uint8_t moveFlags, std::uint8_t form, RwV3d pos,
                                   RwV3d dir, std::uint32_t time)
{
    SQelEventSobMove payload{};
    payload.hSerialId = serial;
    payload.uiMoveType = 0;
    payload.vCurrLoc = pos;
    payload.vDir = dir;
    payload.byMoveFlags = moveFlags;
    payload.byFormFlag = form;
    payload.uiTimeStamp = time;
    payload.byPathNodeNum = 0;
    payload.pPathNode = nullptr;
    Send(g_EventSobMove, payload);
}

// Movement towards a point, sent as type 1. The direction and move flags keep their initial values
// here. The path nodes are passed as a pointer with their count, so the array must hold nodeCount
// entries and stay valid during the send.
void CQelSLEventGenerator::SobDestMove(std::uint32_t serial, std::uint8_t form, RwV3d pos, RwV3d dest,
                                       std::uint32_t time, std::uint8_t nodeCount, RwV3d* nodes)
{
    SQelEventSobMove payload{};
    payload.hSerialId = serial;
    payload.uiMoveType = 1;
    payload.vCurrLoc = pos;
    payload.vDest = dest;
    payload.byFormFlag = form;
    payload.uiTimeStamp = time;
    payload.byPathNodeNum = nodeCount;
    payload.pPathNode = nodes;
    Send(g_EventSobMove, payload);
}

void CQelSLEventGenerator::SobMoveStop(std::uint32_t serial, RwV3d pos, RwV3d dir, std::uint32_t)
{
    SQelEventSobMoveStop payload{serial, pos, dir};
    Send(g_EventSobMoveStop, payload);
}

// Queued like the deletion, but only the serial and the pointer are covered by the payload size,
// not the state it points to. The caller has to keep the state alive until the message has been
// delivered.
void CQelSLEventGenerator::SobServerUpdateStatePostMsg(std::uint32_t serial, sCHARSTATE* state)
{
    SQelEventSobServerUpdateState payload{serial, state};
    RWS::CMsg msg(g_EventSobServerUpdateState, &payload);
    PostMsg(msg, &payload, sizeof payload, 0.0f);
}

// Takes the attack flag already split in two: flagRest becomes the attack result and flagBit the
// chain-attack mark. Both are small integers next to each other in the parameter list, so their
// order deserves care.
void CQelSLEventGenerator::SobAttack(std::uint32_t attacker, std::uint32_t syncSerial, std::uint32_t target,
                                     std::int32_t flagBit, std::uint8_t flagRest, std::uint8_t seq,
                                     std::uint8_t blocking, std::uint32_t damage, std::uint32_t absorbed,
                                     std::uint32_t reflected, sVYR_LP_EP_RECOVERED& lpEp, std::uint32_t last)
{
    SQelEventSobAttack payload{};
    payload.hAttackerSerialId = attacker;
    payload.hSyncSerialId = syncSerial;
    payload.hDefenderSerialId = target;
    payload.byAttackResult = flagRest; // the flag byte's upper bits come first
    payload.bChainAttack = flagBit;
    payload.byAttackSeq = seq;
    payload.byBlocking = blocking;
    payload.uiDamage = damage;
    payload.uiAbsorbedDamage = absorbed;
    payload.uiReflectedDamage = reflected;
    payload.lpEpRecovered = lpEp;
    // This sender has no push direction to offer, so receivers always get a zero vector from it
    // and must not normalize it unchecked.
    payload.vPushDir = RwV3d{0.0f, 0.0f, 0.0f};
    payload.uiSyncEventId = last;
    Send(g_EventSobAttack, payload);
}

// The message goes out even when hit is null; the receiver then sees value-initialized hit data.
void CQelSLEventGenerator::SobHit(std::uint32_t serial, const SHitStuff* hit)
{
    SQelEventSobHit payload{};
    payload.hDefenderSerialId = serial;
    if (hit)
        payload.sHitStuff = *hit;
    Send(g_EventSobHit, payload);
}

namespace {

// Callbacks through which the senders ask the input side about the avatar and the target. Each use
// tests its pointer first, so a callback that is not set only selects a default.
CQelSLEventGenerator::SInputLink g_sInputLink;

// Without a callback the answer is false, so keyboard messages are let through.
bool AvatarInDirectMode()
{
    return g_sInputLink.pfnAvatarInDirectMode && g_sInputLink.pfnAvatarInDirectMode();
}

// Lets the input side replace the picked serial with another one. Without a callback the serial
// comes back unchanged, so 42 stays 42.
std::uint32_t SelectionSerial(std::uint32_t serial)
{
    return g_sInputLink.pfnSelectionSerial ? g_sInputLink.pfnSelectionSerial(serial) : serial;
}

} // namespace

// Replaces all the callbacks at once: a pointer left null in the new link removes the one set
// earlier.
void CQelSLEventGenerator::LinkInput(const SInputLink& link)
{
    g_sInputLink = link;
}

// Nothing is sent while the avatar is in direct mode, and the caller is not told that the input
// was dropped.
void CQelSLEventGenerator::KeyboardMove(std::uint8_t moveFlags, std::int32_t turning, float angle)
{
    if (AvatarInDirectMode())
        return;
    SQelEventKeyboardMove payload{moveFlags, turning, angle};
    Send(g_EventKeyboardMove, payload);
}

// The same gate applies to stopping, so a key released during direct mode produces no stop
// message. Handlers receive null data.
void CQelSLEventGenerator::KeyboardMoveStop()
{
    if (AvatarInDirectMode())
        return;
    SendPointer(g_EventKeyboardMoveStop, nullptr);
}

// The destination is read only when hasDest is nonzero and the pointer is not null; otherwise a
// zero vector is sent. Receivers should therefore look at the hasDest value before using vDest.
void CQelSLEventGenerator::AirDashMove(std::int32_t hasDest, const RwV3d* dest, std::uint32_t moveFlags,
                                       std::int32_t flag)
{
    SQelEventAirDashMove payload{hasDest, {0.0f, 0.0f, 0.0f}, moveFlags, flag};
    if (hasDest && dest)
        payload.vDest = *dest;
    Send(g_EventAirDashMove, payload);
}

std::int32_t CQelSLEventGenerator::SobTargetSelect(std::uint32_t serial, std::int32_t flag)
{
    // The success field starts at 1, so selection counts as successful unless a handler sets it to
    // 0, and with no handler at all the function returns 1. The serial sent may differ from the
    // one passed in, since SelectionSerial can replace it.
    SQelEventSobTargetSelect payload{SelectionSerial(serial), 1, flag};
    Send(g_EventSobTargetSelect, payload);
    return payload.bSuccess;
}

void CQelSLEventGenerator::SobAttackSelect(std::uint32_t serial)
{
    // The serial is sent exactly as given here, without going through SelectionSerial; the
    // callback supplies the matching object instead. The object can be null, and the message is
    // sent all the same, so receivers have to check it.
    CQelSob* object = g_sInputLink.pfnTargetForAttack ? g_sInputLink.pfnTargetForAttack(serial) : nullptr;
    SQelEventSobAttackSelect payload{serial, object};
    Send(g_EventSobAttackSelect, payload);
}

void CQelSLEventGenerator::InputChagneHeading(std::int32_t mode, float heading, bool flag, float delta,
                                              std::int32_t& result)
{
    // The leading 1 presumes success, as in SobTargetSelect, and a handler may clear it. The delta
    // changes sign on the way: a caller's 0.25 arrives as -0.25, so receivers must not negate it
    // again.
    SQelEventInputChangeHeading payload{1, mode, heading, static_cast<std::uint8_t>(flag ? 1 : 0), -delta};
    Send(g_EventInputChangeHeading, payload);
    result = payload.bSuccess;
}

void CQelSLEventGenerator::CharRefreshBattleAttributeModifier(std::uint32_t serial,
                                                              const std::array<float, 10>& modifiers)
{
    SQelEventCharRefreshBattleAttributeModifier payload{serial, {}};
    // std::copy does not check the destination, so afModifier must have room for at least ten
    // floats. Changing the size of the array parameter means changing the payload with it.
    std::copy(modifiers.begin(), modifiers.end(), payload.afModifier);
    Send(g_EventCharRefreshBattleAttributeModifier, payload);
}

// The four sender lists below are written in terms of VYR_SL_SENDER and VYR_SL_SIGNAL. Pointing
// both names at the defining macros makes each list entry expand to a function definition, so a
// sender added to a list needs no handwritten body here.
#define VYR_SL_SENDER VYR_SL_DEFINE_SENDER
// Both names must be set before the first list is included, and they are undefined after the last
// one so that the lists can be expanded differently elsewhere.
#define VYR_SL_SIGNAL VYR_SL_DEFINE_SIGNAL
#include "VyrClient/Lib/QelSimulation/core/QelSLEventSenders_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventSenders_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventSenders_Delete.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventSenders_Battle.h"
#undef VYR_SL_SENDER
#undef VYR_SL_SIGNAL
