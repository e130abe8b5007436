// The client message senders.
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"

#include "VyrClient/Client/Main/base/events/VyrEventPayloads.h"
#include "core/QelCoreApi.h"
#include "core/QelEventQueue.h"
#include "core/SQelEventStageData.h"
#include "core/RwsMsg.h"
#include "VyrClient/Client/Main/base/events/VyrMsgBoxRecords.h"

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <type_traits>

namespace {

// The payload is a local that ends with this function, so it is posted with its size for the queue
// to copy. The message itself carries no data pointer.
void PostConnect(RWS::CEventId& id, std::uint8_t type)
{
    SVyrServerConnect payload{type};
    RWS::CMsg msg(id, nullptr);
    PostMsg(msg, &payload, sizeof payload, 0.0f);
}

template <typename T>
void Send(RWS::CEventId& id, T* payload)
{
    // The message carries only the address of the payload. Delivery happens inside the call, so a
    // local of the sender is enough, but a receiver that needs the data later must copy it.
    RWS::CMsg msg(id, payload);
    RWS::_SendMsg(msg);
}

// Up to N-1 units of a text that may be null or longer, always terminated.
template <std::size_t N>
void CopyWide(wchar_t (&to)[N], const wchar_t* from)
{
    // Clearing the whole array first supplies the terminator and leaves no stale units behind a
    // short text.
    std::fill(std::begin(to), std::end(to), L'\0');
    if (!from)
        return;
    // The last unit is never written: with N = 4, "abcd" is stored as a, b, c and the terminator.
    for (std::size_t i = 0; i + 1 < N && from[i] != L'\0'; ++i)
        to[i] = from[i];
}

// The receivers read the value from the data pointer itself.
void* ValueAsData(int value)
{
    // Widening to intptr_t first keeps the sign and matches the pointer's size. The result is a
    // number, not an address: receivers convert it back and must not dereference it.
    return reinterpret_cast<void*>(static_cast<std::intptr_t>(value));
}

} // namespace

void CVyrEventGenerator::LogInServerConnect(std::uint8_t type)
{
    PostConnect(g_EventLogInServerConnect, type);
}

void CVyrEventGenerator::LobbyServerConnect(std::uint8_t type)
{
    PostConnect(g_EventLobbyServerConnect, type);
}

void CVyrEventGenerator::GameServerConnect(std::uint8_t type)
{
    PostConnect(g_EventGameServerConnect, type);
}

void CVyrEventGenerator::LoginEvent(std::uint8_t message, float value, std::uint32_t exData)
{
    SVyrEventLoginMessage payload{message, value, exData};
    Send(g_EventLoginMessage, &payload);
}

void CVyrEventGenerator::LobbyEvent(std::uint8_t message, float value, std::uint32_t exData)
{
    SVyrEventLobbyMessage payload{message, value, exData};
    Send(g_EventLobbyMessage, &payload);
}

void CVyrEventGenerator::MsgBoxShow(const char* key, const wchar_t* text, int popup, int input, float time,
                                    sMsgBoxData* data, std::list<sMsgBoxCustomBtn>* buttons, int allowDuplicate,
                                    int update)
{
    // A standard string cannot be built from a null pointer, so null becomes an empty text. The
    // copies live until Send() has returned, which keeps the c_str() pointers in the record valid.
    const std::wstring ownText = text ? text : L"";
    const std::string ownKey = key ? key : "";
    // The record is filled by position, and its order differs from the parameters: time and
    // allowDuplicate come before input, update before buttons. Reordering the struct would
    // silently mix up the integer fields.
    SVyrEventMsgBoxShow payload{ownText.c_str(), ownKey.c_str(), popup,  time,   allowDuplicate,
                                input,           data,           update, buttons};
    Send(g_EventMsgBoxShow, &payload);
}

void CVyrEventGenerator::MsgBoxResult(int result, const char* key, sMsgBoxData* data)
{
    // As in MsgBoxShow(), a null key is sent as an empty text that is valid only during the send;
    // data is passed on as the caller's own pointer.
    const std::string ownKey = key ? key : "";
    SVyrEventMsgBoxResult payload{result, ownKey.c_str(), data};
    Send(g_EventMsgBoxResult, &payload);
}

// The length is not kept: the copy is cut at the terminator or the room.
void CVyrEventGenerator::SayMessage(std::uint8_t type, const wchar_t* name, std::uint16_t, const wchar_t* text,
                                    std::uint32_t handle, std::uint8_t channel)
{
    // Starts zeroed, so any field not set below goes out as 0.
    SVyrEventSayMessage payload{};
    payload.byMsgType = type;
    payload.uiSerial = handle;
    CopyWide(payload.pwcUserName, name);
    CopyWide(payload.pwcMessage, text);
    payload.byChannel = channel;
    Send(g_EventSayMessage, &payload);
}

void CVyrEventGenerator::NotifyMessage(int type, const wchar_t* text)
{
    SVyrEventNotify payload{};
    payload.iType = type;
    // A null text is sent as an empty one, and a longer one is cut to the record's array.
    CopyWide(payload.pwcText, text);
    Send(g_EventNotify, &payload);
}

void CVyrEventGenerator::DialogEvent(int type, int source, int destination, int user1, int user2, std::uint32_t user3,
                                     std::uint32_t user4)
{
    // Delivered before this returns; DialogPostEvent() sends the same record through the queue
    // under a separate event.
    SVyrEventDialog payload{type, source, destination, user1, user2, user3, user4};
    Send(g_EventDialog, &payload);
}

void CVyrEventGenerator::IconMoveClick(int pickUp)
{
    // The number itself travels in the data pointer, so there is no record behind it.
    Send(g_EventIconMoveClick, ValueAsData(pickUp));
}

void CVyrEventGenerator::PickedUpHide(int place)
{
    Send(g_EventPickedUpHide, ValueAsData(place));
}

void CVyrEventGenerator::PetitionPostEvent(int type)
{
    // Posted rather than sent, so the petition is not handled within this call.
    SVyrEventPetition payload{type};
    RWS::CMsg msg(g_EventPetition, nullptr);
    PostMsg(msg, &payload, sizeof payload, 0.0f);
}

namespace {

// Stage requests go through the queue. After StageCreate() or StageDelete() returns, the caller
// cannot yet count on the change having been made.
void PostStage(RWS::CEventId& id, const char* name)
{
    SQelEventStageData payload;
    payload.SetName(name);
    RWS::CMsg msg(id, nullptr);
    PostMsg(msg, &payload, sizeof payload, 0.0f);
}

} // namespace

void CVyrEventGenerator::StageCreate(const char* name)
{
    PostStage(g_EventCreateStage, name);
}

void CVyrEventGenerator::StageDelete(const char* name)
{
    PostStage(g_EventDeleteStage, name);
}

namespace {

// Delivers a record built from the arguments at once.
template <typename T>
void SendRecord(RWS::CEventId& id, T payload)
{
    // payload is this function's own parameter, which lasts until delivery ends. Callers can
    // therefore pass a record built in the argument list.
    Send(id, &payload);
}

// Copies a self-contained record into the queue for a later pass.
template <typename T>
void PostRecord(RWS::CEventId& id, const T& payload)
{
    // The queue takes raw bytes, so a type that owns memory, such as std::string, would be freed
    // while its copy still waits. The check does not catch plain pointers: whatever they point to
    // must outlive the wait.
    static_assert(std::is_trivially_copyable_v<T>);
    RWS::CMsg msg(id, nullptr);
    PostMsg(msg, const_cast<T*>(&payload), static_cast<int>(sizeof payload), 0.0f);
}

// What data points to depends on the command: a command-specific record for most, the item itself
// for VYR_COMMERCIAL_EXTEND_SET_TARGET_ITEM. A receiver must look at the command before casting
// it.
void SendCommercialExtend(std::int32_t command, void* data)
{
    SendRecord(g_EventCommercialExtendCommand, SVyrEventCommercialExtendCommand{command, data});
}

} // namespace

// Chat and notices.

void CVyrEventGenerator::SetTextToInputChat(const wchar_t* text)
{
    // The text itself is the payload, with no record around it, and null is passed through. The
    // cast only fits the untyped pointer; receivers must not write to the text.
    Send(g_EventSetTextToChatInput, const_cast<wchar_t*>(text));
}

void CVyrEventGenerator::CautionSideNotify(int active, const std::string& key, const wchar_t* text, float lifeTime)
{
    // The key is copied and stays valid through the send, while text is passed as the caller's
    // pointer and may be null.
    const std::string ownKey = key;
    SendRecord(g_EventCautionSideNotify, SVyrEventCautionSideNotify{active, ownKey.c_str(), text, lifeTime});
}

// Icons, pop-ups and dialogs.

void CVyrEventGenerator::DialogPostEvent(int type, int source, int destination, int user1, int user2,
                                         std::uint32_t user3, std::uint32_t user4)
{
    // The record holds only numbers, so it can wait in the queue without depending on anything of
    // the caller's.
    PostRecord(g_EventPostDialog, SVyrEventDialog{type, source, destination, user1, user2, user3, user4});
}

// Character values and items.

void CVyrEventGenerator::QuickSlotDelNfy(std::uint8_t slot, std::uint32_t, int origin)
{
    // The unnamed second argument is ignored; the record carries 0 in that position.
    SendRecord(g_EventQuickSlotDelNfy, SVyrEventQuickSlotDelNfy{slot, 0, origin});
}

// Private shop, pets, mail and registration slots.

void CVyrEventGenerator::OpenSendMail(const wchar_t* targetName)
{
    SVyrEventOpenSendMail payload;
    // The record was declared without an initialiser; this call fills the entire name array, also
    // when targetName is null.
    CopyWide(payload.awcTargetName, targetName);
    Send(g_EventOpenSendMail, &payload);
}

// Quests, RP bonus, rankings and events.

void CVyrEventGenerator::QuestMessage(std::uint32_t questIndex, std::uint32_t value)
{
    SendRecord(g_EventQuestMessage, SVyrEventQuestMessage{questIndex, value});
}

void CVyrEventGenerator::QuestMessage(sQUEST_INFO* questInfo, std::uint32_t eventType, std::uint32_t eventId)
{
    // The two overloads use different events and records, so a handler registered for one does not
    // see the other.
    SendRecord(g_EventQuestMessage2, SVyrEventQuestMessage2{questInfo, eventType, eventId});
}

void CVyrEventGenerator::RpBonusSelect(void* data)
{
    // Forwards the caller's pointer as it is; it has to stay valid until the handlers have run.
    Send(g_EventRpBonusSelect, data);
}

// The caller passes the same count twice; the first copy is dropped.
void CVyrEventGenerator::RankBattleRankCompareDayRes(std::uint16_t result, std::uint32_t page, std::uint8_t compareDay,
                                                     int fullList, std::uint8_t infoCount, std::uint16_t,
                                                     std::uint16_t count, void* data)
{
    SendRecord(g_EventRankBattleRankCompareDayRes,
               SVyrEventRankBattleRankCompareDayRes{result, page, compareDay, fullList, infoCount, count, data});
}

// The caller's buffer is 64 units, zero-padded, so it is copied whole.
void CVyrEventGenerator::ScriptLinkNotify(std::uint8_t type, std::uint8_t action, const wchar_t* value)
{
    // At most 64 units, up to the text's end: a full link still reads as a terminated text.
    SVyrEventScriptLinkNotify payload{type, action, {}};
    // The braces above zeroed the array and the loop stops one unit short of its end, so the
    // terminator is always there. A null value is sent as an empty text.
    for (std::size_t i = 0; value && i + 1 < std::size(payload.wszValue) && value[i]; ++i)
        payload.wszValue[i] = value[i];
    Send(g_EventScriptLinkNotify, &payload);
}

void CVyrEventGenerator::GambleUseEffect(std::uint8_t value1, std::uint8_t value2, std::uint32_t value,
                                         const char* effectName)
{
    SVyrEventGambleUseEffect payload{value1, value2, value, {}};
    // snprintf cuts a long name to the array and still terminates it. The "%s" keeps percent signs
    // in the name from being read as a format.
    std::snprintf(payload.szEffectName, sizeof payload.szEffectName, "%s", effectName ? effectName : "");
    Send(g_EventGambleUseEffect, &payload);
}

void CVyrEventGenerator::TeleportProposalNfy(SVyrEventTeleportProposalNfy* proposal)
{
    // No copy is made: the handlers get the caller's record and can change it.
    Send(g_EventTeleportProposalNfy, proposal);
}

void CVyrEventGenerator::TeleportConfirmRes(SVyrEventTeleportConfirmRes* confirm)
{
    Send(g_EventTeleportConfirmRes, confirm);
}

// Premium currency, duration items and the cash-item shop.

void CVyrEventGenerator::StartProcessBuyDurItemNPC(std::uint32_t itemTblIdx, std::uint32_t npc,
                                                   const sSHOP_BUY_CART& cart)
{
    SVyrCommercialExtendBuyNpc data{itemTblIdx, npc, 0, 0};
    // Copies the leading bytes of the cart, as many as the target field holds. The cart must keep
    // these values at its start and in this byte order; a member inserted before them would send
    // wrong data without a compile error.
    std::memcpy(&data.wMerchantTabAndPos, &cart, sizeof data.wMerchantTabAndPos);
    data.byStack = cart.byStack;
    SendCommercialExtend(VYR_COMMERCIAL_EXTEND_BUY_DUR_ITEM_NPC, &data);
}

void CVyrEventGenerator::StartProcessBuyDurItemZintor(std::uint32_t itemTblIdx, std::uint32_t shopPosCode,
                                                      std::uint8_t value)
{
    // This record and those of the other commands below are locals, valid only while the command
    // is being delivered.
    SVyrCommercialExtendBuyZintor data{itemTblIdx, shopPosCode, value};
    SendCommercialExtend(VYR_COMMERCIAL_EXTEND_BUY_DUR_ITEM_ZINTOR, &data);
}

void CVyrEventGenerator::SetDurExtendTargetItemOfCommercialExtend(void* item)
{
    // The item pointer goes out directly, without a record, unlike the other commands here.
    SendCommercialExtend(VYR_COMMERCIAL_EXTEND_SET_TARGET_ITEM, item);
}

void CVyrEventGenerator::ChangeCommercialExtendmode(int mode)
{
    SVyrCommercialExtendMode data{mode};
    SendCommercialExtend(VYR_COMMERCIAL_EXTEND_CHANGE_MODE, &data);
}

void CVyrEventGenerator::OpenCommercialExtendGui(int type, std::uint32_t value)
{
    SVyrCommercialExtendOpenGui data{type, value};
    SendCommercialExtend(VYR_COMMERCIAL_EXTEND_OPEN_GUI, &data);
}

void CVyrEventGenerator::QMXShopEventGift(bool show, std::uint32_t productId, const wchar_t* targetName)
{
    SVyrEventQMXShopEventGift payload{show, productId, {}};
    // Cuts the name to the array; with a null targetName the gift goes out with an empty name.
    CopyWide(payload.awcTargetName, targetName);
    Send(g_EventQMXShopEventGift, &payload);
}

// The included list is expanded with the defining forms, so each of its entries becomes a function
// body here. The macros must be set before the include, and removing them afterwards leaves the
// names free for another expansion of the list.
#define VYR_EVENT_SENDER VYR_EVENT_DEFINE_SENDER
#define VYR_EVENT_POSTER VYR_EVENT_DEFINE_POSTER
#define VYR_EVENT_SIGNAL VYR_EVENT_DEFINE_SIGNAL
#include "VyrClient/Client/Main/base/events/VyrEventSenders.h"
#undef VYR_EVENT_SENDER
#undef VYR_EVENT_POSTER
#undef VYR_EVENT_SIGNAL
