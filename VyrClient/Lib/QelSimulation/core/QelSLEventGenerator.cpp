// The senders of the system, network, world, camera, creation, movement and
// battle messages.
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventSend.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "core/QelEventQueue.h"
#include "core/RwsMsg.h"

#include <algorithm>
#include <cstring>

namespace {

using qelsl_detail::Send;

void SendPointer(RWS::CEventId& id, void* data)
{
    RWS::CMsg msg(id, data);
    RWS::_SendMsg(msg);
}

template <typename T>
CQelSob* SendCreate(T& payload)
{
    payload.pSobObj = nullptr;
    Send(g_EventSobCreate, payload);
    return payload.pSobObj;
}

} // namespace

void CQelSLEventGenerator::SysMsg(std::uint32_t serial, const char* key, std::int32_t table)
{
    SQelEventSysMsg payload{serial, key ? key : "", table};
    Send(g_EventSysMsg, payload);
}

void CQelSLEventGenerator::TLCondition(std::uint32_t type, std::int32_t value)
{
    SQelEventTLCondition payload{type, value};
    Send(g_EventTLCondition, payload);
}

void CQelSLEventGenerator::SysMsg(wchar_t* text, std::uint32_t kind)
{
    SQelEventSysStringMsg payload{kind, text};
    Send(g_EventSysStringMsg, payload);
}

void CQelSLEventGenerator::TumoNotify(const wchar_t* title, const wchar_t* text, std::int32_t kind, float seconds)
{
    SQelEventTumoNotify payload{title ? title : L"", text ? text : L"", kind, seconds};
    Send(g_EventTumoNotify, payload);
}

void CQelSLEventGenerator::FormatSysMsgArgs(std::uint32_t serial, const char* key, std::int32_t table,
                                            std::span<const SVyrFormatArg> args)
{
    SQelEventFormatSysMsg payload{serial, key ? key : "", table, args};
    Send(g_EventFormatSysMsg, payload);
}

void CQelSLEventGenerator::NetSendError(void* sender)
{
    SQelEventNetSendError payload{sender};
    Send(g_EventNetSendError, payload);
}

void CQelSLEventGenerator::NotifySendPacket(void* packet)
{
    SendPointer(g_EventNotifySendPacket, packet);
}

void CQelSLEventGenerator::NotifyReceivePacket(void* packet)
{
    SendPointer(g_EventNotifyReceivePacket, packet);
}

void CQelSLEventGenerator::WorldChange(std::int32_t changed)
{
    SQelEventWorldChange payload{changed};
    Send(g_EventWorldChange, payload);
}

void CQelSLEventGenerator::CreateWorld(std::int32_t flag)
{
    SQelEventCreateWorld payload{flag};
    Send(g_EventCreateWorld, payload);
}

void CQelSLEventGenerator::ChangeWorldConceptState(EWorldPlayConcept worldConcept, std::uint32_t state)
{
    SQelEventChangeWorldConceptState payload{worldConcept, state};
    Send(g_EventChangeWorldConceptState, payload);
}

void CQelSLEventGenerator::RegSideHintIcon(std::uint32_t type, std::uint32_t hint)
{
    SQelEventRegSideHintIcon payload{type, hint};
    Send(g_EventRegSideHintIcon, payload);
}

void CQelSLEventGenerator::VURCleintState(EWorldPlayConcept worldConcept, std::uint32_t state)
{
    SQelEventVURServerState payload{worldConcept, state};
    Send(g_EventVURCleintState, payload);
}

void CQelSLEventGenerator::CameraSmoothingMove(std::int32_t enable)
{
    SQelEventCameraSmoothingMove payload{enable};
    Send(g_EventCameraSmoothingMove, payload);
}

void CQelSLEventGenerator::CameraFree()
{
    SendPointer(g_EventCameraFree, nullptr);
}

void CQelSLEventGenerator::ActionMapHalt()
{
    SendPointer(g_EventActionMapHalt, nullptr);
}

void CQelSLEventGenerator::ZRXNarration(const char* image, const wchar_t* text, std::int32_t type)
{
    SQelEventZRXNarration payload{image, text, type};
    Send(g_EventZRXNarration, payload);
}

void CQelSLEventGenerator::ZRXScatter()
{
    SendPointer(g_EventZRXScatter, nullptr);
}

void CQelSLEventGenerator::TLNotifyLockUnlock(std::uint8_t lockType, std::uint8_t index, std::int32_t lock)
{
    SQelEventTLNotifyLockUnlock payload{lockType, index, lock};
    Send(g_EventTLNotifyLockUnlock, payload);
}

void CQelSLEventGenerator::ESCinNarrationMode()
{
    SendPointer(g_EventESCinNarrationMode, nullptr);
}

void CQelSLEventGenerator::CharAway(bool away)
{
    SQelEventCharAway payload{away ? 1 : 0};
    Send(g_EventCharAway, payload);
}

void CQelSLEventGenerator::ActionMapLoadInfo(std::uint8_t count, const sSHORTCUT_DATA* bindings)
{
    SQelEventActionMapLoadInfo payload{};
    payload.byCount = static_cast<std::uint8_t>(std::min<std::size_t>(count, QEL_MAX_SHORTCUT_RECORDS));
    if (bindings && payload.byCount)
        std::memcpy(payload.asData, bindings, payload.byCount * sizeof(sSHORTCUT_DATA));
    Send(g_EventActionMapLoadInfo, payload);
}

void CQelSLEventGenerator::ActionMapUpdateRes(bool ok)
{
    SQelEventActionMapUpdateRes payload{ok ? 1 : 0};
    Send(g_EventActionMapUpdateRes, payload);
}

void CQelSLEventGenerator::PortalAddReq(std::uint32_t portal)
{
    SQelEventPortalAddReq payload{portal};
    Send(g_EventPortalAddReq, payload);
}

void CQelSLEventGenerator::PortalAddRes(std::uint8_t portal)
{
    SQelEventPortalAddRes payload{portal};
    Send(g_EventPortalAddRes, payload);
}

void CQelSLEventGenerator::PortalRes(std::uint8_t portal)
{
    SQelEventPortalRes payload{portal};
    Send(g_EventPortalRes, payload);
}

void CQelSLEventGenerator::SLDirection_Nfy(std::int32_t kind, RwV3d position)
{
    SQelEventDirectionNfy payload{kind, position};
    Send(g_EventDirectionNfy, payload);
}

void CQelSLEventGenerator::UIConfigReload()
{
    SendPointer(g_EventUIConfigReload, nullptr);
}

void CQelSLEventGenerator::OperateObjectTimeBar(bool show, std::uint32_t milliseconds)
{
    SQelEventOperateObjectTimeBar payload{static_cast<std::uint8_t>(show ? 1 : 0), milliseconds};
    Send(g_EventOperateObjectTimeBar, payload);
}

void CQelSLEventGenerator::CommuTargetRelease(std::uint32_t serial)
{
    Send(g_EventCommuTargetRelease, serial);
}

void CQelSLEventGenerator::ActionSkillSelectMode(bool on, std::uint32_t skillSerial)
{
    const std::uint32_t previous = CQelSLGlobal::m_hSelectSkillModeHandle;
    CQelSLGlobal::m_bSelectSkillMode = on;
    CQelSLGlobal::m_hSelectSkillModeHandle = skillSerial;
    SQelEventSkillSelectMode payload{on, on ? skillSerial : previous};
    Send(g_EventSkillSelectMode, payload);
}

void CQelSLEventGenerator::ActionScreenShot(const std::string& fileName)
{
    const std::string name = fileName;
    SQelEventScreenShot payload{name.c_str()};
    Send(g_EventScreenShot, payload);
}

void CQelSLEventGenerator::CameraBus(CQelSobActor* bus)
{
    SQelEventCameraBus payload{bus};
    Send(g_EventCameraBus, payload);
}

void CQelSLEventGenerator::CameraControlDelete(std::uint8_t type)
{
    SQelEventCameraControlDelete payload{type};
    Send(g_EventCameraControlDelete, payload);
}

void CQelSLEventGenerator::NightEffect(std::int32_t on)
{
    SQelEventNightEffect payload{on};
    Send(g_EventNightEffect, payload);
}

void CQelSLEventGenerator::GameServerChangeOut()
{
    SendPointer(g_EventGameServerChangeOut, nullptr);
}

void CQelSLEventGenerator::CharReady()
{
    SendPointer(g_EventCharReady, nullptr);
}

void CQelSLEventGenerator::GameServerChannelChanged()
{
    SendPointer(g_EventGameServerChannelChanged, nullptr);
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
template <typename T>
T CreatePayload(std::uint32_t classId, std::uint32_t serial)
{
    T payload{};
    payload.hSerialId = serial;
    payload.uiClassId = classId;
    return payload;
}

// At most room - 1 characters, always terminated; null or empty stays empty.
void CopyName(char* room, std::size_t size, const char* name)
{
    room[0] = '\0';
    if (!name || !*name)
        return;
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
    auto payload = CreatePayload<SQelEventSobProjectileCreate>(classId, INVALID_SERIAL_ID);
    payload.hShooterSerialId = shooter;
    payload.hTargetSerialId = target;
    payload.uiBehavior = behavior;
    payload.byStartKind = startKind;
    payload.fValue = value;
    payload.iValue = value2;
    payload.bMultiUsesSecondName = multi;
    CopyName(payload.chBoneName, sizeof payload.chBoneName, name1);
    CopyName(payload.chSecondName, sizeof payload.chSecondName, name2);
    payload.fTargetHeight = targetHeight;
    payload.pExtraData = extra;
    payload.fValue2 = value3;
    return SendCreate(payload);
}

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
    auto payload = CreatePayload<SQelEventSobVehicleCreate>(classId, INVALID_SERIAL_ID);
    payload.pCharState = state;
    payload.vLoc = pos;
    payload.vDir = dir;
    payload.uiVehicleTblidx = vehicleTblidx;
    payload.bDriverChild = child;
    payload.bFlag = flag;
    return SendCreate(payload);
}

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

void CQelSLEventGenerator::SobDelete(std::uint32_t serial)
{
    SQelEventSobDelete payload{serial};
    Send(g_EventSobDelete, payload);
}

void CQelSLEventGenerator::SobDeletePostMsg(std::uint32_t serial)
{
    SQelEventSobDelete payload{serial};
    RWS::CMsg msg(g_EventSobDelete, &payload);
    PostMsg(msg, &payload, sizeof payload, 0.0f);
}

void CQelSLEventGenerator::SobGetState(std::uint32_t serial, std::uint8_t& serverState, std::uint8_t& clientState,
                                       char*)
{
    SQelEventSobGetState payload{serial, 0, 0, ""};
    Send(g_EventSobGetState, payload);
    serverState = payload.byServerState;
    clientState = payload.byClientState;
}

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

void CQelSLEventGenerator::SobSummonPetSpawnSync(std::uint32_t owner, std::uint32_t pet)
{
    SQelEventSobSummonPetSpawnSync payload{owner, pet};
    Send(g_EventSobSummonPetSpawnSync, payload);
}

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

void CQelSLEventGenerator::SobSecondDestMove(std::uint32_t serial, std::uint8_t form, RwV3d pos, RwV3d dest,
                                             RwV3d secondDest, std::uint32_t time)
{
    SQelEventSobSecondDestMove payload{serial, form, pos, dest, secondDest, time};
    Send(g_EventSobSecondDestMove, payload);
}

void CQelSLEventGenerator::SobSplineMove(std::uint32_t serial, std::int32_t value1, std::int32_t value2, char* name,
                                         RwV3d pos)
{
    SQelEventSobSplineMove payload{serial, value1, value2, name, pos};
    Send(g_EventSobSplineMove, payload);
}

void CQelSLEventGenerator::SobMoveStop(std::uint32_t serial, RwV3d pos, RwV3d dir, std::uint32_t)
{
    SQelEventSobMoveStop payload{serial, pos, dir};
    Send(g_EventSobMoveStop, payload);
}

void CQelSLEventGenerator::SobDirectionFloat(std::uint32_t serial, std::uint8_t code)
{
    SQelEventSobDirectionFloat payload{serial, code};
    Send(g_EventSobDirectionFloat, payload);
}

void CQelSLEventGenerator::SobDash(std::uint32_t serial, RwV3d dest, std::uint8_t moveFlags, std::uint32_t time)
{
    SQelEventSobDash payload{serial, dest, moveFlags, time};
    Send(g_EventSobDash, payload);
}

void CQelSLEventGenerator::SobFollowMove(std::uint32_t serial, std::uint32_t target, std::uint8_t form, RwV3d pos,
                                         float range, std::uint8_t reason, std::uint32_t time)
{
    SQelEventSobFollowMove payload{serial, target, form, pos, range, reason, time};
    Send(g_EventSobFollowMove, payload);
}

void CQelSLEventGenerator::SobStanding(std::uint32_t serial, RwV3d pos, RwV3d dir)
{
    SQelEventSobStanding payload{serial, pos, dir};
    Send(g_EventSobStanding, payload);
}

void CQelSLEventGenerator::SobJump(std::uint32_t serial, std::uint8_t moveFlags, RwV3d dir, RwV3d jumpDir)
{
    SQelEventSobJump payload{serial, moveFlags, dir, jumpDir};
    Send(g_EventSobJump, payload);
}

void CQelSLEventGenerator::SobJumpDirection(std::uint32_t serial, RwV3d dir, std::uint32_t time)
{
    SQelEventSobJumpDirection payload{serial, dir, time};
    Send(g_EventSobJumpDirection, payload);
}

void CQelSLEventGenerator::SobJumpEnd(std::uint32_t serial)
{
    SQelEventSobJumpEnd payload{serial};
    Send(g_EventSobJumpEnd, payload);
}

void CQelSLEventGenerator::SobServerUpdateState(std::uint32_t serial, sCHARSTATE* state)
{
    SQelEventSobServerUpdateState payload{serial, state};
    Send(g_EventSobServerUpdateState, payload);
}

void CQelSLEventGenerator::SobServerUpdateStatePostMsg(std::uint32_t serial, sCHARSTATE* state)
{
    SQelEventSobServerUpdateState payload{serial, state};
    RWS::CMsg msg(g_EventSobServerUpdateState, &payload);
    PostMsg(msg, &payload, sizeof payload, 0.0f);
}

void CQelSLEventGenerator::SobOnBus(std::uint32_t rider, bool on, std::uint32_t bus)
{
    SQelEventSobOnBus payload{rider, on ? 1 : 0, bus};
    Send(g_EventSobOnBus, payload);
}

void CQelSLEventGenerator::BusMove(std::uint8_t kind, std::uint32_t bus, std::uint32_t route, const RwV3d* pos,
                                   const RwV3d* dir)
{
    SQelEventBusMove payload{kind, bus, route, kind == 0 ? pos : nullptr, kind == 0 ? dir : nullptr};
    Send(g_EventBusMove, payload);
}

void CQelSLEventGenerator::SobVehicleStart(std::uint32_t driver, std::uint32_t first, std::uint32_t second)
{
    SQelEventSobVehicleStart payload{driver, {first, second}};
    Send(g_EventSobVehicleStart, payload);
}

void CQelSLEventGenerator::SobVehicleEngine(std::uint32_t serial, std::uint8_t kind, std::uint32_t value)
{
    SQelEventSobVehicleEngine payload{serial, kind, value};
    Send(g_EventSobVehicleEngine, payload);
}

void CQelSLEventGenerator::SobVehicleStunt(std::uint32_t serial)
{
    SQelEventSobVehicleStunt payload{serial};
    Send(g_EventSobVehicleStunt, payload);
}

void CQelSLEventGenerator::SobAfterEffectRemainTimeNfy(std::uint32_t time)
{
    SQelEventAfterEffectRemainTimeNfy payload{time};
    Send(g_EventAfterEffectRemainTimeNfy, payload);
}

void CQelSLEventGenerator::SobInfoUpdate(std::uint32_t serial, std::uint32_t updateType, std::uint32_t param)
{
    SQelEventSobInfoUpdate payload{serial, updateType, param};
    Send(g_EventSobInfoUpdate, payload);
}

void CQelSLEventGenerator::BlockingNfy(std::int32_t startOrEnd, std::uint32_t coolTime)
{
    SQelEventBlockingNfy payload{startOrEnd, coolTime};
    Send(g_EventBlockingNfy, payload);
}

void CQelSLEventGenerator::SobSit(std::uint32_t serial, std::int32_t sit)
{
    SQelEventSobSit payload{serial, sit};
    Send(g_EventSobSit, payload);
}

void CQelSLEventGenerator::SobFightingMode(std::uint32_t serial, std::int32_t on)
{
    SQelEventSobFightingMode payload{serial, on};
    Send(g_EventSobFightingMode, payload);
}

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
    payload.vPushDir = RwV3d{0.0f, 0.0f, 0.0f};
    payload.uiSyncEventId = last;
    Send(g_EventSobAttack, payload);
}

void CQelSLEventGenerator::SobSpecialAttack(std::uint32_t attacker, std::uint32_t syncSerial, std::uint32_t target,
                                            std::uint8_t type, std::uint8_t source, std::uint32_t sourceTblidx,
                                            std::uint8_t result, std::uint32_t damage)
{
    SQelEventSobSpecialAttack payload{attacker, syncSerial, target, type, source, sourceTblidx, result, damage};
    Send(g_EventSobSpecialAttack, payload);
}

void CQelSLEventGenerator::SobBattleNotification(std::uint32_t serial)
{
    SQelEventSobBattleNotification payload{serial};
    Send(g_EventSobBattleNotification, payload);
}

void CQelSLEventGenerator::SobAttacked(std::uint32_t target, std::uint32_t attacker)
{
    SQelEventSobAttacked payload{target, attacker};
    Send(g_EventSobAttacked, payload);
}

void CQelSLEventGenerator::SobHit(std::uint32_t serial, const SHitStuff* hit)
{
    SQelEventSobHit payload{};
    payload.hDefenderSerialId = serial;
    if (hit)
        payload.sHitStuff = *hit;
    Send(g_EventSobHit, payload);
}

void CQelSLEventGenerator::TSColTriggerObject(std::uint32_t serial)
{
    SQelEventTSColTriggerObject payload{serial};
    Send(g_EventTSColTriggerObject, payload);
}

void CQelSLEventGenerator::SobMovePatternSync(std::uint32_t serial, std::uint8_t pattern)
{
    SQelEventSobMovePatternSync payload{serial, pattern};
    Send(g_EventSobMovePatternSync, payload);
}

void CQelSLEventGenerator::QuestMark(std::uint32_t serial, std::uint8_t mark, void* questInfo)
{
    SQelEventQuestMark payload{serial, mark, questInfo};
    Send(g_EventQuestMark, payload);
}

void CQelSLEventGenerator::BotCaution_Nfy(std::uint32_t serial)
{
    SQelEventBotCaution_Nfy payload{serial};
    Send(g_EventBotCaution_Nfy, payload);
}

void CQelSLEventGenerator::BotHelpMe_Nfy(std::uint32_t serial, std::int32_t flag)
{
    SQelEventBotHelpMe_Nfy payload{serial, flag};
    Send(g_EventBotHelpMe_Nfy, payload);
}

void CQelSLEventGenerator::ActionMapJump(std::uint32_t moveFlags)
{
    SQelEventActionMapJump payload{moveFlags};
    Send(g_EventActionMapJump, payload);
}

void CQelSLEventGenerator::ActionMapAirJump(std::uint32_t moveFlags)
{
    SQelEventActionMapAirJump payload{moveFlags};
    Send(g_EventActionMapAirJump, payload);
}

void CQelSLEventGenerator::ActionMapPrivateShopOpen()
{
    SendPointer(g_EventActionMapPrivateShopOpen, nullptr);
}

void CQelSLEventGenerator::SobAirAccel(std::uint32_t serial, std::uint8_t direction, std::uint8_t value, RwV3d position,
                                       RwV3d heading)
{
    SQelEventSobAirAccel payload{serial, direction, value, position, heading};
    Send(g_EventSobAirAccel, payload);
}

void CQelSLEventGenerator::SobItemCasting(std::uint32_t serial, std::uint32_t target, std::uint32_t tblidx,
                                          float current, float total)
{
    SQelEventSobItemCasting payload{serial, target, tblidx, std::min(current, total), total};
    Send(g_EventSobItemCasting, payload);
}

void CQelSLEventGenerator::ActionMapSitAndStand()
{
    SendPointer(g_EventActionMapSitAndStand, nullptr);
}

void CQelSLEventGenerator::ActionMapCharging(std::int32_t on)
{
    SQelEventActionMapCharging payload{on};
    Send(g_EventActionMapCharging, payload);
}

void CQelSLEventGenerator::ActionMapBlocking(std::int32_t on)
{
    SQelEventActionMapBlocking payload{on};
    Send(g_EventActionMapBlocking, payload);
}

void CQelSLEventGenerator::TerrainClick(RwV3d pos, std::int32_t flag)
{
    SQelEventTerrainClick payload{pos, flag};
    Send(g_EventTerrainClick, payload);
}

namespace {

CQelSLEventGenerator::SInputLink g_sInputLink;

bool AvatarInDirectMode()
{
    return g_sInputLink.pfnAvatarInDirectMode && g_sInputLink.pfnAvatarInDirectMode();
}

std::uint32_t SelectionSerial(std::uint32_t serial)
{
    return g_sInputLink.pfnSelectionSerial ? g_sInputLink.pfnSelectionSerial(serial) : serial;
}

} // namespace

void CQelSLEventGenerator::LinkInput(const SInputLink& link)
{
    g_sInputLink = link;
}

void CQelSLEventGenerator::KeyboardMove(std::uint8_t moveFlags, std::int32_t turning, float angle)
{
    if (AvatarInDirectMode())
        return;
    SQelEventKeyboardMove payload{moveFlags, turning, angle};
    Send(g_EventKeyboardMove, payload);
}

void CQelSLEventGenerator::KeyboardMoveStop()
{
    if (AvatarInDirectMode())
        return;
    SendPointer(g_EventKeyboardMoveStop, nullptr);
}

void CQelSLEventGenerator::InputChangeHeading(float deltaYaw, std::uint8_t setPitch, float deltaPitch)
{
    SQelEventInputChangeHeading payload{1, 0, deltaYaw, setPitch, deltaPitch};
    Send(g_EventInputChangeHeading, payload);
}

void CQelSLEventGenerator::KeyboardDashMove(std::uint32_t moveFlags)
{
    SQelEventKeyboardDashMove payload{moveFlags};
    Send(g_EventKeyboardDashMove, payload);
}

void CQelSLEventGenerator::MouseDashMove(RwV3d dest, float limit)
{
    SQelEventMouseDashMove payload{limit, dest};
    Send(g_EventMouseDashMove, payload);
}

void CQelSLEventGenerator::AirDashMove(std::int32_t hasDest, const RwV3d* dest, std::uint32_t moveFlags,
                                       std::int32_t flag)
{
    SQelEventAirDashMove payload{hasDest, {0.0f, 0.0f, 0.0f}, moveFlags, flag};
    if (hasDest && dest)
        payload.vDest = *dest;
    Send(g_EventAirDashMove, payload);
}

void CQelSLEventGenerator::AirAccelMove(std::uint8_t moveFlags, std::int32_t flag)
{
    SQelEventAirAccelMove payload{moveFlags, flag};
    Send(g_EventAirAccelMove, payload);
}

std::int32_t CQelSLEventGenerator::SobTargetSelect(std::uint32_t serial, std::int32_t flag)
{
    SQelEventSobTargetSelect payload{SelectionSerial(serial), 1, flag};
    Send(g_EventSobTargetSelect, payload);
    return payload.bSuccess;
}

void CQelSLEventGenerator::SobTargetSelectRelease(std::uint32_t serial)
{
    SQelEventSobSerial payload{SelectionSerial(serial)};
    Send(g_EventSobTargetSelectRelease, payload);
}

void CQelSLEventGenerator::SobAttackMarkRelease(std::uint32_t serial)
{
    SQelEventSobSerial payload{serial};
    Send(g_EventSobAttackMarkRelease, payload);
}

void CQelSLEventGenerator::SobAttackSelect(std::uint32_t serial)
{
    CQelSob* object = g_sInputLink.pfnTargetForAttack ? g_sInputLink.pfnTargetForAttack(serial) : nullptr;
    SQelEventSobAttackSelect payload{serial, object};
    Send(g_EventSobAttackSelect, payload);
}

void CQelSLEventGenerator::SobGotFocus(std::uint32_t serial)
{
    SQelEventSobSerial payload{serial};
    Send(g_EventSobGotFocus, payload);
}

void CQelSLEventGenerator::SobLostFocus(std::uint32_t serial)
{
    SQelEventSobSerial payload{serial};
    Send(g_EventSobLostFocus, payload);
}

void CQelSLEventGenerator::InputChagneHeading(std::int32_t mode, float heading, bool flag, float delta,
                                              std::int32_t& result)
{
    SQelEventInputChangeHeading payload{1, mode, heading, static_cast<std::uint8_t>(flag ? 1 : 0), -delta};
    Send(g_EventInputChangeHeading, payload);
    result = payload.bSuccess;
}

void CQelSLEventGenerator::SobCondConfused(std::int32_t on, std::uint32_t serial, std::uint32_t target)
{
    SQelEventCondConfused payload{on, serial, target};
    Send(g_EventSobCondConfused, payload);
}

void CQelSLEventGenerator::SobCondTerror(std::int32_t on, std::uint32_t serial, std::uint32_t attacker)
{
    SQelEventCondTerror payload{on, serial, attacker};
    Send(g_EventSobCondTerror, payload);
}

void CQelSLEventGenerator::SobCondHidingKi(bool on, std::uint32_t serial)
{
    SQelEventCondHidingKi payload{serial, on ? 1 : 0};
    Send(g_EventSobCondHindingKi, payload);
}

void CQelSLEventGenerator::SobUpdateLPStatusNfy(std::uint32_t serial, bool emergency)
{
    SQelEventSobUpdateLPStatusNfy payload{serial, emergency ? 1 : 0};
    Send(g_EventSobUpdateLPStatusNfy, payload);
}

void CQelSLEventGenerator::SobTransformSequela(std::uint32_t serial)
{
    SQelEventSobTransfromSequela payload{serial};
    Send(g_EventSobTransformSequela, payload);
}

void CQelSLEventGenerator::SobStateTransition(std::uint32_t serial, std::uint32_t stateId)
{
    SQelEventSobStateTransition payload{serial, stateId};
    Send(g_EventSobStateTransition, payload);
}

void CQelSLEventGenerator::SobEventTitleEffect(std::uint32_t serial, std::int32_t on, const char* bone,
                                               const char* effect)
{
    SQelEventTitleEffect payload{serial, on, bone, effect};
    Send(g_EventSobEventTitleEffect, payload);
}

void CQelSLEventGenerator::SobCooling(std::uint32_t serial, std::int32_t start)
{
    SQelEventSobCooling payload{serial, start};
    Send(g_EventSobCooling, payload);
}

void CQelSLEventGenerator::ActionMapQZBUse(std::uint32_t owner, std::uint32_t target, std::uint32_t skill, float range,
                                           std::uint8_t slot)
{
    SQelEventActionMapQZBUse payload{owner, target, skill, range, slot};
    Send(g_EventActionMapQZBUse, payload);
}

void CQelSLEventGenerator::ActionMapSocialUse(std::uint32_t tblidx)
{
    SQelEventActionMapSocialUse payload{tblidx};
    Send(g_EventActionMapSocialUse, payload);
}

void CQelSLEventGenerator::ActionMapDice()
{
    SendPointer(g_EventActionMapDice, nullptr);
}

void CQelSLEventGenerator::ActionFuncBasicAttack()
{
    SendPointer(g_EventActionFuncBasicAttack, nullptr);
}

void CQelSLEventGenerator::ActionFuncAssist()
{
    SendPointer(g_EventActionFuncAssist, nullptr);
}

void CQelSLEventGenerator::ActionFuncGetItem()
{
    SendPointer(g_EventActionFuncGetItem, nullptr);
}

void CQelSLEventGenerator::ActionFuncSitAndStand()
{
    SendPointer(g_EventActionFuncSitAndStand, nullptr);
}

void CQelSLEventGenerator::ActionMapItemUse(std::uint32_t owner, std::uint32_t target, std::uint8_t place,
                                            std::uint8_t pos, std::uint8_t castTime, std::uint32_t extra,
                                            std::uint8_t extraPlace, std::uint8_t extraPos)
{
    SQelEventActionMapItemUse payload{owner, target, place, pos, extra, extraPlace, extraPos, castTime};
    Send(g_EventActionMapItemUse, payload);
}

void CQelSLEventGenerator::SobAutoAttackMode(std::uint32_t serial, std::int32_t on)
{
    SQelEventSobAttackMode payload{serial, on};
    Send(g_EventSobAttackMode, payload);
}

void CQelSLEventGenerator::SobSendAttackEnd(std::uint32_t serial)
{
    SQelEventSobSendAttackEnd payload{serial};
    Send(g_EventSobSendAttackEnd, payload);
}

void CQelSLEventGenerator::MobDie(std::uint32_t lastAttacker)
{
    SQelEventMobDie payload{lastAttacker};
    Send(g_EventMobDie, payload);
}

void CQelSLEventGenerator::SobTransformCandy(std::uint32_t serial, std::int32_t on)
{
    SQelEventTransformCandy payload{serial, on};
    Send(g_EventTransformCandy, payload);
}

void CQelSLEventGenerator::ActionMapAutoFollow(std::uint32_t target)
{
    SQelEventSobSerial payload{target};
    Send(g_EventActionMapAutoFollow, payload);
}

void CQelSLEventGenerator::SobServerUpdateCondition(std::uint32_t serial, std::uint64_t condition)
{
    SQelEventSobServerUpdateCondition payload{serial, condition};
    Send(g_EventSobServerUpdateCondition, payload);
}

void CQelSLEventGenerator::SobServerUpdateAspect(std::uint32_t serial, const sASPECTSTATE& aspect)
{
    SQelEventSobServerUpdateAspect payload{serial, aspect};
    Send(g_EventSobServerUpdateAspect, payload);
}

void CQelSLEventGenerator::SobConvertClass(std::uint32_t serial, std::uint8_t classId)
{
    SQelEventSobConvertClass payload{serial, classId};
    Send(g_EventSobConvertClass, payload);
}

void CQelSLEventGenerator::PartyUpdate(std::int32_t kind, std::uint32_t serial, std::uint32_t value,
                                       std::int32_t second)
{
    SQelEventPartyUpdate payload{kind, serial, value, second};
    Send(g_EventPartyUpdate, payload);
}

void CQelSLEventGenerator::PartyCreate(const wchar_t* name)
{
    SQelEventPartyCreate payload{name};
    Send(g_EventPartyCreate, payload);
}

void CQelSLEventGenerator::PartyDisband()
{
    SendPointer(g_EventPartyLeave, nullptr);
}

void CQelSLEventGenerator::PartyMemberAdd(std::uint32_t serial, const wchar_t* name, std::uint8_t race,
                                          std::uint8_t classId, std::uint8_t level, std::int32_t lp, std::int32_t maxLp,
                                          std::uint32_t ep, std::uint32_t maxEp, std::uint32_t worldTblidx,
                                          std::uint32_t worldId, float x, float y, float z)
{
    SQelEventPartyMemberAdd payload{serial,
                                    name,
                                    race,
                                    classId,
                                    level,
                                    lp,
                                    maxLp,
                                    static_cast<std::uint16_t>(ep),
                                    static_cast<std::uint16_t>(maxEp),
                                    worldTblidx,
                                    worldId,
                                    RwV3d{x, y, z}};
    Send(g_EventPartyMemberAdd, payload);
}

void CQelSLEventGenerator::PartyMemberDel(std::uint32_t serial)
{
    SQelEventPartyMemberDel payload{serial};
    Send(g_EventPartyMemberDel, payload);
}

void CQelSLEventGenerator::PartyLeaderChange(std::uint32_t serial)
{
    SQelEventPartyLeaderChange payload{serial};
    Send(g_EventPartyLeaderChange, payload);
}

void CQelSLEventGenerator::PartyMemberLocation(std::uint32_t serial, std::uint32_t worldId, std::uint32_t worldTblidx,
                                               const RwV3d& pos)
{
    SQelEventPartyMemberLocation payload{serial, worldId, worldTblidx, pos};
    Send(g_EventPartyMemberLocation, payload);
}

void CQelSLEventGenerator::BindEvent(std::uint8_t result, std::uint32_t value1, std::uint32_t value2)
{
    SQelEventBind payload{result, value1, value2};
    Send(g_EventBind, payload);
}

void CQelSLEventGenerator::BindNotify()
{
    SendPointer(g_EventBindNotify, nullptr);
}

void CQelSLEventGenerator::HelpHintEvent(std::uint32_t hint)
{
    SQelEventHelpHint payload{hint};
    Send(g_EventHelpHint, payload);
}

void CQelSLEventGenerator::DojoEventNotify(std::uint8_t kind, std::uint32_t param, void* data1, void* data2,
                                           void* data3)
{
    SQelEventDojoNotify payload{kind, param, data1, data2, data3};
    Send(g_EventDojoNotify, payload);
}

void CQelSLEventGenerator::DojoStateNotify(std::uint32_t dojo, std::uint8_t state, std::uint64_t time)
{
    SQelEventDojoMessageNotify payload{dojo, state, time};
    Send(g_EventDojoStateNotify, payload);
}

void CQelSLEventGenerator::RegisterQuestPosMark(const sQuestMark_Key& key, eQMI_TARGET_TYPE type, std::uint32_t world,
                                                std::uint32_t target, float x, float y, float z, std::uint32_t text)
{
    SQelEventRegisterQuestPosMark payload{key, type, world, target, x, y, z, text};
    Send(g_EventRegisterQuestPosMark, payload);
}

void CQelSLEventGenerator::UnregisterQuestPosMark(const sQuestMark_Key& key)
{
    SQelEventUnregisterQuestPosMark payload{key};
    Send(g_EventUnregisterQuestPosMark, payload);
}

void CQelSLEventGenerator::TSBindStone()
{
    SendPointer(g_EventTSBindStone, nullptr);
}

void CQelSLEventGenerator::TSTeleport()
{
    SendPointer(g_EventTSTeleport, nullptr);
}

void CQelSLEventGenerator::TSParty()
{
    SendPointer(g_EventTSParty, nullptr);
}

void CQelSLEventGenerator::EventPartySelectState(std::uint32_t serial, std::uint8_t state)
{
    SQelEventPartySelectState payload{serial, state};
    Send(g_EventPartySelectState, payload);
}

void CQelSLEventGenerator::EventPartySelectStateInit(std::uint8_t state, std::uint32_t time, bool flag)
{
    SQelEventPartySelectStateInit payload{state, time, static_cast<std::uint8_t>(flag ? 1 : 0)};
    Send(g_EventPartySelectStateInit, payload);
}

void CQelSLEventGenerator::SLUDEnterRes()
{
    SendPointer(g_EventUDEnterRes, nullptr);
}

void CQelSLEventGenerator::EventBattleDungeonStateUpdate(std::uint8_t state, std::uint32_t a, std::uint32_t b,
                                                         std::uint32_t c)
{
    SQelEventBattleDungeonStateUpdate payload{state, {a, b, c}};
    Send(g_EventBattleDungeonStateUpdate, payload);
}

void CQelSLEventGenerator::EventBattleDungeonStageClear()
{
    SendPointer(g_EventBattleDungeonStageClear, nullptr);
}

void CQelSLEventGenerator::EventBattleDungeonLimitTime(std::uint32_t time, bool start)
{
    SQelEventBattleDungeonLimitTime payload{time, static_cast<std::uint8_t>(start ? 1 : 0)};
    Send(g_EventBattleDungeonLimitTime, payload);
}

void CQelSLEventGenerator::EventBattleDungeonFail()
{
    SendPointer(g_EventBattleDungeonFail, nullptr);
}

void CQelSLEventGenerator::EventBattleDungeonRewardFinish()
{
    SendPointer(g_EventBattleDungeonRewardFinish, nullptr);
}

void CQelSLEventGenerator::AvatarTargetStateChange()
{
    SendPointer(g_EventAvatarTargetStateChange, nullptr);
}

void CQelSLEventGenerator::SobGuardCrush(std::uint32_t serial)
{
    SQelEventSobGuardCrush payload{serial};
    Send(g_EventSobGuardCrush, payload);
}

void CQelSLEventGenerator::SobTargetChanged(std::uint32_t serial, std::uint32_t target)
{
    SQelEventSobTargetInfoUpdate payload{serial, target};
    Send(g_EventSobTargetChanged, payload);
}

void CQelSLEventGenerator::SobSocialAction(std::uint32_t serial, std::uint32_t tblidx)
{
    SQelEventSobSocialAction payload{serial, tblidx};
    Send(g_EventSobSocialAction, payload);
}

void CQelSLEventGenerator::KnockDownNfy()
{
    SendPointer(g_EventKnockDownNfy, nullptr);
}

void CQelSLEventGenerator::QuiboMixInfoUpdate(std::uint8_t kind, std::uint32_t value)
{
    SQelEventQuiboMixInfoUpdate payload{kind, value};
    Send(g_EventQuiboMixInfoUpdate, payload);
}

void CQelSLEventGenerator::QuiboMixRecipeReg(std::uint32_t recipe)
{
    SQelEventQuiboMixRecipeRegNfy payload{recipe};
    Send(g_EventQuiboMixRecipeRegNfy, payload);
}

void CQelSLEventGenerator::QuiboMixItemRecipeInfo(std::uint16_t count, const void* data)
{
    SQelEventQuiboMixItemRecipeInfo payload{count, data};
    Send(g_EventQuiboMixItemRecipeInfo, payload);
}

void CQelSLEventGenerator::QuiboMixItemMakeExp(std::uint32_t first, std::uint8_t second, std::uint32_t third)
{
    SQelEventQuiboMixItemMakeExpNfy payload{first, second, third};
    Send(g_EventQuiboMixItemMakeExpNfy, payload);
}

void CQelSLEventGenerator::TolvarProgressMessageNfy(std::uint8_t code)
{
    SQelEventTolvarProgressNfy payload{code};
    Send(g_EventTolvarProgressMessageNfy, payload);
}

void CQelSLEventGenerator::GambleAniStart(std::uint32_t value)
{
    SQelEventGambleAni payload{value};
    Send(g_EventGambleAniStart, payload);
}

void CQelSLEventGenerator::GambleAniEnd(std::uint32_t serial)
{
    SQelEventGambleAni payload{serial};
    Send(g_EventGambleAniEnd, payload);
}

void CQelSLEventGenerator::CameraObserver(EObserverCameraType kind, std::int32_t value)
{
    SQelEventCameraObserver payload{kind, value};
    Send(g_EventCameraObserver, payload);
}

void CQelSLEventGenerator::SobChangeAdult(std::uint32_t serial, std::int32_t adult)
{
    SqelEventSobChangeAdult payload{serial, adult};
    Send(g_EventSobChangeAdult, payload);
}

// Forwarded by serial, so the payload begins with it.
void CQelSLEventGenerator::EventSobCharTitleSelectNfy(std::uint32_t title, std::uint32_t serial)
{
    SVyrEventCharTitleSelectNfy payload{serial, title};
    Send(g_EventCharTitleSelectNfy, payload);
}

void CQelSLEventGenerator::CharRefreshBattleAttributeModifier(std::uint32_t serial,
                                                              const std::array<float, 10>& modifiers)
{
    SQelEventCharRefreshBattleAttributeModifier payload{serial, {}};
    std::copy(modifiers.begin(), modifiers.end(), payload.afModifier);
    Send(g_EventCharRefreshBattleAttributeModifier, payload);
}

void CQelSLEventGenerator::CharRankPointResetNfy()
{
    SendPointer(g_EventCharRankPointResetNfy, nullptr);
}

void CQelSLEventGenerator::KnockDownWakeUpNfy()
{
    SendPointer(g_EventKnockDownWakeUpNfy, nullptr);
}

void CQelSLEventGenerator::NPCCommuExit()
{
    SendPointer(g_EventNPCCommuExit, nullptr);
}

void CQelSLEventGenerator::SobRevivalNotify()
{
    SendPointer(g_EventSobRevivalNotify, nullptr);
}

void CQelSLEventGenerator::SobShowNfy(std::uint32_t serial, std::int32_t show)
{
    SQelEventSobShowNfy payload{serial, show};
    Send(g_EventSobShowNfy, payload);
}

void CQelSLEventGenerator::SobProxyGUIUpdate(std::uint32_t serial, std::uint32_t part, std::int32_t show)
{
    SQelEventSobProxyGUIUpdate payload{serial, part, show};
    Send(g_EventSobProxyGUIUpdate, payload);
}

void CQelSLEventGenerator::SobNpcCommunity(std::uint32_t serial, std::int32_t show, std::uint32_t tblidx,
                                           std::uint8_t kind)
{
    SQelEventSobNpcCommunity payload{serial, show, tblidx, kind};
    Send(g_EventSobNpcCommunity, payload);
}

void CQelSLEventGenerator::SobTriggerObjCommunity(std::uint32_t serial, std::int32_t show, std::uint32_t tblidx,
                                                  std::uint8_t kind)
{
    SQelEventSobTriggerObjCommunity payload{{serial, show, tblidx, kind}};
    Send(g_EventSobTriggerObjCommunity, payload);
}

void CQelSLEventGenerator::SobPrivateShopCommunity(std::uint32_t serial, std::int32_t shopFlag, std::uint8_t shopState)
{
    SQelEventSobPrivateShopCommunity payload{serial, shopFlag, shopState};
    Send(g_EventSobPrivateShopCommunity, payload);
}

void CQelSLEventGenerator::SobDynamicObjCommunity(std::uint32_t serial, std::int32_t show)
{
    SQelEventSobDynamicObjCommunity payload{serial, show};
    Send(g_EventSobDynamicObjCommunity, payload);
}

void CQelSLEventGenerator::SobPickWorldItem(std::uint32_t serial)
{
    SQelEventSobPickWorldItem payload{serial};
    Send(g_EventSobPickWorldItem, payload);
}

void CQelSLEventGenerator::SobUpdate(std::uint32_t serial, std::uint32_t updateType, std::uint32_t value)
{
    SQelEventSobInfoUpdate payload{serial, updateType, value};
    Send(g_EventSobInfoUpdate, payload);
}

void CQelSLEventGenerator::SobSetAp(std::int32_t ap, std::int32_t maxAp)
{
    SQelEventSetAp payload{ap, maxAp};
    Send(g_EventSetAp, payload);
}

void CQelSLEventGenerator::SobTargetUpdate(std::uint32_t serial, std::int32_t show)
{
    SQelEventSobTargetChanged payload{serial, show};
    Send(g_EventSobTargetInfoUpdate, payload);
}

void CQelSLEventGenerator::ShareTargetMarking(std::uint32_t serial, std::uint8_t slot)
{
    SQelEventShareTargetSelect payload{serial, slot};
    Send(g_EventShareTargetSelect, payload);
}

void CQelSLEventGenerator::ShareTargetRelease(std::uint32_t serial)
{
    SQelEventShareTargetRelease payload{serial};
    Send(g_EventShareTargetRelease, payload);
}

void CQelSLEventGenerator::PartyShareTargetRes(std::uint16_t result)
{
    SQelEventPartyShareRes payload{result};
    Send(g_EventPartyShareTargetRes, payload);
}

void CQelSLEventGenerator::PartyShareTargetNfy(const sSHARETARGET_INFO& targets)
{
    SQelEventPartyShareNfy payload{targets};
    Send(g_EventPartyShareTargetNfy, payload);
}

void CQelSLEventGenerator::ChangeClassAuthorityChanged(std::int32_t allowed)
{
    SQelEventChangeClassAuthorityChanged payload{allowed};
    Send(g_EventChangeClassAuthorityChangedNfy, payload);
}

void CQelSLEventGenerator::TolvarStateInfoNfy(
    std::uint16_t stateTag, std::uint32_t value, const sTOLVAR_UPDATE_STATE_INFO& state,
    std::span<const sTOLVAR_UPDATE_MATCH_STATE_INFO, SQelTolvarStateBlock::kCompetitions> matches,
    const sTOLVAR_JOIN_INFO& join)
{
    SQelEventTolvarStateInfoNfy payload{stateTag, value, state, {matches[0], matches[1]}, join};
    Send(g_EventTolvarStateInfoNfy, payload);
}

void CQelSLEventGenerator::SobFainting(std::uint32_t serial)
{
    SQelEventSobFainting payload{serial};
    Send(g_EventSobFainting, payload);
}

void CQelSLEventGenerator::ActionMapClientNotify(std::uint8_t type, std::uint16_t param1, std::uint16_t param2)
{
    SQelEventActionMapClientNotify payload{type, param1, param2};
    Send(g_EventActionMapClientNotify, payload);
}

void CQelSLEventGenerator::SobSkillInfoText(const wchar_t* text, std::uint32_t color, std::uint8_t kind)
{
    SQelEventSobSkillInfoText payload{kind, color, text};
    Send(g_EventSkillInfoText, payload);
}

void CQelSLEventGenerator::QZBRPStock()
{
    SendPointer(g_EventQZBRPStock, nullptr);
}

void CQelSLEventGenerator::DialogEvent(std::int32_t kind)
{
    SQelEventDialogMove payload{kind};
    Send(g_EventDialogMove, payload);
}

void CQelSLEventGenerator::GaugelEvent(std::int32_t kind, std::uint32_t serial, std::int32_t value1,
                                       std::int32_t value2, std::int32_t value3, std::int32_t value4,
                                       std::int32_t value5, std::int32_t value6, std::int32_t value7)
{
    SQelEventGaugel payload{kind, serial, {value1, value2, value3, value4, value5, value6, value7}, nullptr};
    Send(g_EventGaugel, payload);
}

void CQelSLEventGenerator::GaugelEventPtr(std::int32_t kind, std::uint32_t serial, std::int32_t value, void* data)
{
    SQelEventGaugel payload{kind, serial, {value, 0, 0, 0, 0, 0, 0}, data};
    Send(g_EventGaugel, payload);
}
