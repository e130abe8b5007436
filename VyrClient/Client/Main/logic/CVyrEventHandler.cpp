// Registration of the client messages, client-made packets into the pump,
// send errors turned into one disconnection event per connection, the bus and
// war-fog sign talks, and the tutorial's lock of dialog moving.
#include "VyrClient/Client/Main/logic/CVyrEventHandler.h"

#include "VyrClient/Client/Main/logic/CVyrAlarmLink.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrEventId.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/protocol/core/CPacketProc.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMUtil.h"
#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobTriggerObjectAttr.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTutorialEventDef.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTutorialEventId.h"
#include "core/QelCoreApi.h"
#include "shared/tables/ObjectTable.h"
#include "VyrClient/Client/Main/base/events/VyrConnectionEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrConnectionEventId.h"

namespace {

constexpr unsigned short kPriority = 0x8000;
// The stored option "dialogs may be moved".
constexpr unsigned int kMoveableWindowOption = 6004;
constexpr std::int32_t kDialogMovingOn = 1;
constexpr std::int32_t kDialogMovingOff = 2;
// The object function flag of a war-fog sign (2 in the flag word's second byte).
constexpr std::uint32_t kWarFogSignFunction = 0x200;

// Create and Destroy both walk this table, which keeps links and unlinks matched. A message newly
// answered in HandleEvents needs its id here as well, since nothing else in this class links one.
RWS::CEventId* const kLinked[] = {
    &g_EventVirtualServerPacket,
    &g_EventNetSendError,
    &g_EventSysMsg,
    &g_EventSysStringMsg,
    &g_EventFormatSysMsg,
    &g_EventFormatSysStringMsg,
    &g_EventSobNpcCommunity,
    &g_EventSobTriggerObjCommunity,
    &g_EventCreateStage,
    &g_EventTLDisableDialogMoveOption,
};

// Messages are told apart by the registered value of their id. The null test keeps a message
// without an id from equalling an id whose registered value is null.
bool Is(const RWS::CMsg& msg, RWS::CEventId& id)
{
    return msg.Id != nullptr && msg.Id == id.GetRegisteredMsgs();
}

// Clears a record whose sender failed; true when it was up, so that the
// caller raises its disconnection once.
bool DropIfConnected(_SConnectRecord& record)
{
    // The flag makes the report happen once: a second failure finds it at 0 and returns false.
    if (!record.byConnected)
        return false;
    record.byConnected = 0;
    // Forgetting the handle keeps later errors of the same sender from matching this record. Both
    // fields are cleared before the caller raises its event, so whoever hears that event already
    // sees the connection as down.
    record.hSocket = _SConnectRecord::kNoHandle;
    return true;
}

} // namespace

// Registers the whole event table first and links this handler to its own few messages afterwards;
// Destroy takes the two steps back in reverse order.
bool CVyrEventHandler::Create()
{
    std::size_t count = 0;
    const SVyrEventEntry* table = Vyr_GetEventTable(&count);
    for (std::size_t i = 0; i < count; ++i)
        RWS::CEventHandler::RegisterMsg(*table[i].pId, table[i].pName, table[i].pPayload);
    for (RWS::CEventId* id : kLinked)
        LinkMsg(*id, nullptr, kPriority);
    m_bCreated = true;
    return true;
}

// Does nothing before Create or when called a second time, because m_bCreated is cleared at the
// end.
void CVyrEventHandler::Destroy()
{
    if (!m_bCreated)
        return;
    for (RWS::CEventId* id : kLinked)
        UnLinkMsg(*id);
    std::size_t count = 0;
    const SVyrEventEntry* table = Vyr_GetEventTable(&count);
    for (std::size_t i = 0; i < count; ++i)
        RWS::CEventHandler::UnRegisterMsg(*table[i].pId);
    m_bCreated = false;
}

// The order of the branches matters. The first two come before the common null test, since a
// virtual packet is passed on whatever its payload and a send error does its own test. The
// branches below it cast and read pData without asking again, so a new message that needs its
// payload belongs there.
void CVyrEventHandler::HandleEvents(RWS::CMsg& msg)
{
    if (Is(msg, g_EventVirtualServerPacket)) {
        CPacketProc::GetInstance()->RecvVirualPackProc(msg.pData);
    } else if (Is(msg, g_EventNetSendError)) {
        if (msg.pData)
            OnNetSendError(static_cast<SQelEventNetSendError*>(msg.pData)->pNetSender);
    } else if (!msg.pData) {
        return;
    } else if (Is(msg, g_EventSysMsg)) {
        const auto* p = static_cast<SQelEventSysMsg*>(msg.pData);
        CVyrAlarmLink::KeyAlarm(p->strMsg, p->iTable);
    } else if (Is(msg, g_EventSysStringMsg)) {
        const auto* p = static_cast<SQelEventSysStringMsg*>(msg.pData);
        // The text may be null here: CVyrAlarmLink::TextAlarm drops it.
        CVyrAlarmLink::TextAlarm(p->pwszText, p->uiKind);
    } else if (Is(msg, g_EventFormatSysMsg)) {
        const auto* p = static_cast<SQelEventFormatSysMsg*>(msg.pData);
        CVyrAlarmLink::FormattedKeyAlarm(p->strMsg, p->iTable, p->args);
    } else if (Is(msg, g_EventFormatSysStringMsg)) {
        const auto* p = static_cast<SQelEventFormatSysStringMsg*>(msg.pData);
        CVyrAlarmLink::FormattedTextAlarm(p->pwszFormat, p->args);
    } else if (Is(msg, g_EventSobNpcCommunity)) {
        OnNpcCommunity(static_cast<SQelEventSobNpcCommunity*>(msg.pData)->hSerialId);
    } else if (Is(msg, g_EventSobTriggerObjCommunity)) {
        OnTriggerObjCommunity(static_cast<SQelEventSobTriggerObjCommunity*>(msg.pData)->hSerialId);
    } else if (Is(msg, g_EventTLDisableDialogMoveOption)) {
        OnTutorialDialogMoveLock(static_cast<SQelEventTLDisableDialogMoveOption*>(msg.pData)->bDisable);
    }
}

// Talking to a bus asks the server for a ride, or offers to get off when the avatar already rides
// that same bus. With serial 57: not on a bus, SendRideOnBus(57) goes out; riding 57, the question
// appears; riding 80, nothing happens.
void CVyrEventHandler::OnNpcCommunity(std::uint32_t serial)
{
    CQelSobManager* manager = CQelSobManager::GetInstance();
    // An unknown serial, or an object that is no actor, becomes null through the cast.
    auto* npc = dynamic_cast<CQelSobActor*>(manager ? manager->GetSobObject(serial) : nullptr);
    if (!Logic_IsBus(npc))
        return;
    CQelSLGlobal* sl = CQelSLGlobal::GetInstance();
    CQelSobAvatar* avatar = sl ? sl->GetSobAvatar() : nullptr;
    if (!avatar || !FSMUtil_IsOnBus(avatar->GetCurrentState())) {
        if (CQelSLPacketGenerator* generator = API_GetSLPacketGenerator())
            generator->SendRideOnBus(serial);
        return;
    }
    // The ride data is read only after the state check above has shown that the avatar is on a
    // bus.
    const CQelBeCharData* ride = avatar->GetBehaviorData();
    if (ride && ride->sCtrlStuff.uExtra.sRide.hTargetSerialId == serial)
        CVyrAlarmLink::KeyAlarm("DST_BUS_ASK_GET_OFF", 0);
}

// Asks the server for a war-fog update when the object talked to is a war-fog sign. Each lookup
// passes a null on to the next, so one test of the record covers a missing manager, object,
// attribute or table row.
void CVyrEventHandler::OnTriggerObjCommunity(std::uint32_t serial)
{
    CQelSobManager* manager = CQelSobManager::GetInstance();
    CQelSob* object = manager ? manager->GetSobObject(serial) : nullptr;
    const auto* attr = object ? dynamic_cast<CQelSobTriggerObjectAttr*>(object->GetSobAttr()) : nullptr;
    const auto* record = attr ? static_cast<const sOBJECT_TBLDAT*>(attr->m_pTriggerObjTbl) : nullptr;
    // Other function bits do not matter: 0x201 & 0x200 leaves 0x200 and goes on, while 0x101 &
    // 0x200 leaves 0 and returns.
    if (!record || (record->dwFunction & kWarFogSignFunction) == 0)
        return;
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (CGamePacketGenerator* game = global ? global->GetGamePacketGenerator() : nullptr)
        game->SendWarFogUpdateReq(serial);
}

// The tutorial's lock outranks the stored option, which is only read. Lifting the lock therefore
// brings back the player's own choice and does not force moving on.
void CVyrEventHandler::OnTutorialDialogMoveLock(std::int32_t disable)
{
    const bool moveable = GetQelStorageManager()->GetBoolData(kMoveableWindowOption);
    // The conditional binds more loosely than ||, so the whole "or" is its condition. Disable 1
    // gives 2 whatever is stored; disable 0 gives 1 if the option is set and 2 if not.
    CQelSLEventGenerator::DialogEvent(disable != 0 || !moveable ? kDialogMovingOff : kDialogMovingOn);
}

// Finds the connection whose handle the failed sender carries and reports it as lost. Say the
// lobby record holds handle 12 and is up: the first error clears it and raises LobbyServerConnect,
// and a second error with 12 matches no record any more. Handles of other senders are ignored.
void CVyrEventHandler::OnNetSendError(void* sender)
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (!global || !sender)
        return;
    const unsigned long handle = static_cast<CQelNetSender*>(sender)->GetHandle();
    // Dropped records hold this same value, so without the test a sender that has no handle would
    // match one of them.
    if (handle == _SConnectRecord::kNoHandle)
        return;
    // A reference, so that DropIfConnected clears the global record itself and not a copy.
    _SConnectData& connect = global->GetConnectData();
    if (handle == connect.sAuthCon.hSocket) {
        if (DropIfConnected(connect.sAuthCon))
            CVyrEventGenerator::LogInServerConnect(VYR_CONNECT_DISCONNECT);
    } else if (handle == connect.sCharCon.hSocket) {
        if (DropIfConnected(connect.sCharCon))
            CVyrEventGenerator::LobbyServerConnect(VYR_CONNECT_DISCONNECT);
    } else if (handle == connect.sGameCon.hSocket) {
        if (DropIfConnected(connect.sGameCon))
            CVyrEventGenerator::GameServerConnect(VYR_CONNECT_DISCONNECT);
    }
}
