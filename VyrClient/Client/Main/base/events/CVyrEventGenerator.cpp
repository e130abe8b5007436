// The client message senders.
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"

#include "VyrClient/Client/Main/base/events/VyrEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrEventId.h"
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

void PostConnect(RWS::CEventId& id, std::uint8_t type)
{
    SVyrServerConnect payload{type};
    RWS::CMsg msg(id, nullptr);
    PostMsg(msg, &payload, sizeof payload, 0.0f);
}

template <typename T>
void Send(RWS::CEventId& id, T* payload)
{
    RWS::CMsg msg(id, payload);
    RWS::_SendMsg(msg);
}

// Up to N-1 units of a text that may be null or longer, always terminated.
template <std::size_t N>
void CopyWide(wchar_t (&to)[N], const wchar_t* from)
{
    std::fill(std::begin(to), std::end(to), L'\0');
    if (!from)
        return;
    for (std::size_t i = 0; i + 1 < N && from[i] != L'\0'; ++i)
        to[i] = from[i];
}

// The receivers read the value from the data pointer itself.
void* ValueAsData(int value)
{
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

void CVyrEventGenerator::EnterWorld()
{
    Send<void>(g_EventEndterWorld, nullptr);
}

void CVyrEventGenerator::LoginGuiEnable()
{
    Send<void>(g_EventLoginGuiEnable, nullptr);
}

void CVyrEventGenerator::MsgBoxShow(const char* key, const wchar_t* text, int popup, int input, float time,
                                    sMsgBoxData* data, std::list<sMsgBoxCustomBtn>* buttons, int allowDuplicate,
                                    int update)
{
    const std::wstring ownText = text ? text : L"";
    const std::string ownKey = key ? key : "";
    SVyrEventMsgBoxShow payload{ownText.c_str(), ownKey.c_str(), popup, time, allowDuplicate, input,
                                data,           update,         buttons};
    Send(g_EventMsgBoxShow, &payload);
}

void CVyrEventGenerator::MsgBoxResult(int result, const char* key, sMsgBoxData* data)
{
    const std::string ownKey = key ? key : "";
    SVyrEventMsgBoxResult payload{result, ownKey.c_str(), data};
    Send(g_EventMsgBoxResult, &payload);
}

// The length is not kept: the copy is cut at the terminator or the room.
void CVyrEventGenerator::SayMessage(std::uint8_t type, const wchar_t* name, std::uint16_t, const wchar_t* text,
                                    std::uint32_t handle, std::uint8_t channel)
{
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
    CopyWide(payload.pwcText, text);
    Send(g_EventNotify, &payload);
}

void CVyrEventGenerator::TimeFixedNotifyMessage(int show, const std::string& key, const wchar_t* text)
{
    SVyrEventTimeFixedNotify payload{show, key.c_str(), text};
    Send(g_EventTimeFixedNotify, &payload);
}

void CVyrEventGenerator::DialogEvent(int type, int source, int destination, int user1, int user2, std::uint32_t user3,
                                     std::uint32_t user4)
{
    SVyrEventDialog payload{type, source, destination, user1, user2, user3, user4};
    Send(g_EventDialog, &payload);
}

void CVyrEventGenerator::NameNotify(const wchar_t* text)
{
    SVyrEventNameNotify payload{text};
    Send(g_EventNameNotify, &payload);
}

void CVyrEventGenerator::EnableItemIcon(int enable, int place, std::uint32_t slot, int bag)
{
    SVyrEventEnableItemIcon payload{enable, place, slot, bag};
    Send(g_EventEnableItemIcon, &payload);
}

void CVyrEventGenerator::IconMoveClick(int pickUp)
{
    Send(g_EventIconMoveClick, ValueAsData(pickUp));
}

void CVyrEventGenerator::PickedUpHide(int place)
{
    Send(g_EventPickedUpHide, ValueAsData(place));
}

void CVyrEventGenerator::MapEvent(int type, std::uint32_t value)
{
    SVyrEventMap payload{type, value};
    Send(g_EventMap, &payload);
}

void CVyrEventGenerator::ChatGuiMode(int mode)
{
    SVyrEventChatGuiMode payload{mode};
    Send(g_EventChatGuiMode, &payload);
}

void CVyrEventGenerator::PetitionPostEvent(int type)
{
    SVyrEventPetition payload{type};
    RWS::CMsg msg(g_EventPetition, nullptr);
    PostMsg(msg, &payload, sizeof payload, 0.0f);
}

void CVyrEventGenerator::PetitionEvent(int type)
{
    SVyrEventPetition payload{type};
    Send(g_EventPetition, &payload);
}

namespace {

void PostStage(RWS::CEventId& id, const char* name)
{
    SQelEventStageData payload;
    payload.SetName(name);
    RWS::CMsg msg(id, nullptr);
    PostMsg(msg, &payload, sizeof payload, 0.0f);
}

void SendState(RWS::CEventId& id, std::uint8_t state)
{
    SVyrStageState payload{state};
    Send(id, &payload);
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

void CVyrEventGenerator::LogInStageStateEnter(std::uint8_t state)
{
    SendState(g_EventLogInStageStateEnter, state);
}

void CVyrEventGenerator::LogInStageStateExit(std::uint8_t state)
{
    SendState(g_EventLogInStageStateExit, state);
}

void CVyrEventGenerator::LogInStageTimeOut(std::uint8_t state)
{
    SendState(g_EventLogInStageTimeOut, state);
}

void CVyrEventGenerator::CharStageStateEnter(std::uint8_t state)
{
    SendState(g_EventCharStageStateEnter, state);
}

void CVyrEventGenerator::CharStageStateExit(std::uint8_t state)
{
    SendState(g_EventCharStageStateExit, state);
}

void CVyrEventGenerator::QuickSlotInfo()
{
    Send<void>(g_EventQuickSlotInfo, nullptr);
}

namespace {

// Delivers a record built from the arguments at once.
template <typename T>
void SendRecord(RWS::CEventId& id, T payload)
{
    Send(id, &payload);
}

// Copies a self-contained record into the queue for a later pass.
template <typename T>
void PostRecord(RWS::CEventId& id, const T& payload)
{
    static_assert(std::is_trivially_copyable_v<T>);
    RWS::CMsg msg(id, nullptr);
    PostMsg(msg, const_cast<T*>(&payload), static_cast<int>(sizeof payload), 0.0f);
}

void SendCommercialExtend(std::int32_t command, void* data)
{
    SendRecord(g_EventCommercialExtendCommand, SVyrEventCommercialExtendCommand{command, data});
}

} // namespace

void CVyrEventGenerator::CharMaking(int setRace, std::uint8_t race, std::uint8_t cls, std::uint8_t hair,
                                    std::uint8_t hairColor, std::uint8_t face, std::uint8_t skinColor,
                                    std::uint8_t gender)
{
    SendRecord(g_EventCharMake, SVyrEventCharMake{setRace, race, cls, hair, hairColor, face, skinColor, gender});
}

// Chat and notices.

void CVyrEventGenerator::SetTextToInputChat(const wchar_t* text)
{
    Send(g_EventSetTextToChatInput, const_cast<wchar_t*>(text));
}

void CVyrEventGenerator::CautionSideNotify(int active, const std::string& key, const wchar_t* text, float lifeTime)
{
    const std::string ownKey = key;
    SendRecord(g_EventCautionSideNotify, SVyrEventCautionSideNotify{active, ownKey.c_str(), text, lifeTime});
}

void CVyrEventGenerator::FlashNotify(std::uint8_t progressType, std::uint8_t messageValue, std::uint8_t messageType)
{
    SendRecord(g_EventFlashNotify, SVyrEventFlashNotify{progressType, messageValue, messageType});
}

void CVyrEventGenerator::GroupNotify(std::uint8_t type, const wchar_t* text)
{
    SendRecord(g_EventGroupNotify, SVyrEventGroupNotify{type, text});
}

void CVyrEventGenerator::FlashNotifyString(const char* flashFile, const char* secondFlashFile, int value)
{
    SendRecord(g_EventFlashNotifyString, SVyrEventFlashNotifyString{flashFile, secondFlashFile, value});
}

void CVyrEventGenerator::FlashFinishNotify(std::uint8_t progressType, std::uint8_t messageValue,
                                           std::uint8_t messageType, const char* flashFile,
                                           const char* secondFlashFile)
{
    SendRecord(g_EventFlashFinishNotify,
               SVyrEventFlashFinishNotify{progressType, messageValue, messageType, flashFile, secondFlashFile});
}

// Icons, pop-ups and dialogs.

void CVyrEventGenerator::IconPopupShow(int show, std::uint32_t serial, int place, int slot, int x, int y)
{
    SendRecord(g_EventIconPopupShow, SVyrEventIconPopupShow{show, serial, place, slot, x, y});
}

void CVyrEventGenerator::IconPopupResult(std::uint32_t serial, int place, int slot, int menu)
{
    SendRecord(g_EventIconPopupResult, SVyrEventIconPopupResult{serial, place, slot, menu});
}

void CVyrEventGenerator::CalcPopupShow(int show, std::uint32_t serial, int place, int x, int y,
                                       std::uint32_t maxValue, bool acceptZero)
{
    SendRecord(g_EventCalcPopupShow, SVyrEventCalcPopupShow{show, serial, place, x, y, maxValue, acceptZero});
}

void CVyrEventGenerator::CalcPopupResult(std::uint32_t serial, int place, std::uint32_t value)
{
    SendRecord(g_EventCalcPopupResult, SVyrEventCalcPopupResult{serial, place, value});
}

void CVyrEventGenerator::ShopEvent(int type, std::uint32_t serial, std::uint64_t price, const wchar_t* itemName,
                                   int place, int slot, int overlapCount, std::uint32_t value)
{
    SendRecord(g_EventShop, SVyrEventShop{type, serial, price, itemName, value, place, slot, overlapCount});
}

void CVyrEventGenerator::DialogPostEvent(int type, int source, int destination, int user1, int user2,
                                         std::uint32_t user3, std::uint32_t user4)
{
    PostRecord(g_EventPostDialog, SVyrEventDialog{type, source, destination, user1, user2, user3, user4});
}

// Character values and items.

void CVyrEventGenerator::UpdateRP(std::uint32_t serial, int curRP, int maxRP)
{
    SendRecord(g_EventUpdateRP, SVyrEventUpdateRP{serial, curRP, maxRP});
}

void CVyrEventGenerator::UpdateRPStock(std::uint32_t serial, int curStock, int maxStock, bool dropByTime)
{
    SendRecord(g_EventUpdateRpStock, SVyrEventUpdateRpStock{serial, curStock, maxStock, dropByTime});
}

void CVyrEventGenerator::UpdateExp(std::uint32_t increasedExp, std::uint32_t acquisitionExp, std::uint32_t bonusExp)
{
    SendRecord(g_EventUpdateExp, SVyrEventUpdateExp{increasedExp, acquisitionExp, bonusExp});
}

void CVyrEventGenerator::CharObjDelete(std::uint32_t serial)
{
    SendRecord(g_EventCharObjDelete, SVyrEventCharObjDelete{serial});
}

void CVyrEventGenerator::ItemUpgradeResult(std::uint16_t result, std::uint8_t grade, std::uint16_t messageCode,
                                           std::uint8_t stoneCount, std::uint8_t guardCount)
{
    SendRecord(g_EventItemUpgradeResult, SVyrItemUpgradeResult{result, grade, messageCode, stoneCount, guardCount});
}

void CVyrEventGenerator::RegistItemUpgrade(std::uint32_t item, std::uint32_t place, std::uint32_t slot)
{
    SendRecord(g_EventRegisterItemUpgrade, SVyrRegisterItemUpgrade{item, place, slot});
}

void CVyrEventGenerator::ItemChangeOptionConfirmation()
{
    Send<void>(g_EventItemChangeOptionConfirmation, nullptr);
}

void CVyrEventGenerator::ItemChangeOptionResult(void* optionData, std::uint8_t value)
{
    SendRecord(g_EventItemChangeOptionResult, SVyrItemChangeOptionResult{optionData, value});
}

void CVyrEventGenerator::ItemChangeBattleAttributeResult(std::uint16_t result, std::uint8_t attribute)
{
    SendRecord(g_EventItemChangeBattleAttributeResult, SVyrItemChangeBattleAttributeResult{result, attribute});
}

void CVyrEventGenerator::RegisterItemChangeBattleAttribute(std::uint32_t item, std::uint32_t place,
                                                           std::uint32_t slot)
{
    SendRecord(g_EventRegisterItemChangeBattleAttribute, SVyrRegisterItemUpgrade{item, place, slot});
}

void CVyrEventGenerator::CharTitleSelectRes(std::uint32_t title)
{
    SendRecord(g_EventCharTitleSelectRes, SVyrEventCharTitleSelectRes{title});
}

void CVyrEventGenerator::CharTitleUpdate(std::uint32_t title, bool remove)
{
    SendRecord(g_EventCharTitleUpdate, SVyrEventCharTitleUpdate{title, remove});
}

void CVyrEventGenerator::QuickSlotDelNfy(std::uint8_t slot, std::uint32_t, int origin)
{
    SendRecord(g_EventQuickSlotDelNfy, SVyrEventQuickSlotDelNfy{slot, 0, origin});
}

void CVyrEventGenerator::NPCDialogOpen(std::uint32_t serial, int dialog)
{
    SendRecord(g_EventNPCDialogOpen, SVyrNPCDialogOpen{serial, dialog});
}

void CVyrEventGenerator::UserTrade(std::uint8_t type, std::uint32_t serial, std::uint32_t value, std::uint8_t byValue,
                                   void* exData)
{
    SendRecord(g_EventUserTrade, SVyrEventUserTrade{type, serial, value, byValue, exData});
}

void CVyrEventGenerator::ServerCharDialog(std::uint32_t serial, std::uint8_t type, std::uint32_t value, int iValue,
                                          std::uint16_t textLen, const wchar_t* text)
{
    SendRecord(g_EventServerCharDialog, SVyrEventServerCharDialog{serial, type, value, iValue, textLen, text});
}

void CVyrEventGenerator::OpenHelpWindow(std::uint32_t helpIndex)
{
    SendRecord(g_EventOpenHelpWindow, SVyrEventOpenHelpWindow{helpIndex});
}

void CVyrEventGenerator::OpenHelpContent(std::uint32_t contentIndex)
{
    SendRecord(g_EventOpenHelpContent, SVyrEventOpenHelpContent{contentIndex});
}

void CVyrEventGenerator::CapsuleLockItem(int lock, int place, std::uint32_t serial, int slot)
{
    SendRecord(g_EventCapsuleLockItem, SVyrEventCapsuleLockItem{lock, place, slot, serial});
}

void CVyrEventGenerator::CapsuleLockItemWithoutBag(int lock, std::uint32_t bagSlot)
{
    SendRecord(g_EventCapsuleLockItemWithoutBag, SVyrEventCapsuleLockWithoutBag{lock, bagSlot});
}

void CVyrEventGenerator::DirectMoveIcon(std::uint32_t serial, std::uint32_t srcPlace, std::uint32_t destPlace,
                                        std::uint32_t slot, std::uint32_t count)
{
    SendRecord(g_EventDirectMoveIcon, SVyrEventDirectMoveIcon{serial, srcPlace, destPlace, slot, count});
}

// Private shop, pets, mail and registration slots.

void CVyrEventGenerator::PrivateShopSelectNfy(std::uint8_t type, std::uint8_t value)
{
    SendRecord(g_EventPrivateShopSelectNfy, SVyrEventPrivateShopSelectNfy{type, value});
}

void CVyrEventGenerator::RegPrivateShopCartItem(std::uint32_t serial, std::uint32_t place, std::uint32_t pos,
                                                std::uint32_t stackCount, std::uint32_t price, void* data)
{
    SendRecord(g_EventRegPrivateShopCartItem,
               SVyrEventRegPrivateShopCartItem{serial, place, pos, stackCount, price, data});
}

void CVyrEventGenerator::RegPrivateShopItem(std::uint32_t place, std::uint32_t bag, std::uint32_t slot)
{
    SendRecord(g_EventRegPrivateShopItem, SVyrEventRegPrivateShopItem{place, bag, slot});
}

void CVyrEventGenerator::SummonPet(int summon, std::uint32_t serial)
{
    SendRecord(g_EventSummonPet, SVyrEventSummonPet{summon, serial});
}

void CVyrEventGenerator::OpenSendMail(const wchar_t* targetName)
{
    SVyrEventOpenSendMail payload;
    CopyWide(payload.awcTargetName, targetName);
    Send(g_EventOpenSendMail, &payload);
}

void CVyrEventGenerator::ReadingMail(std::uint32_t mailId, int reading)
{
    SendRecord(g_EventReadingMail, SVyrEventReadingMail{mailId, reading});
}

void CVyrEventGenerator::MailSlotUpdate(std::uint8_t type, std::uint32_t value1, std::uint32_t value2)
{
    SendRecord(g_EventMailSlotUpdate, SVyrEventMailSlotUpdate{type, value1, value2});
}

void CVyrEventGenerator::RegMailAttatchItem(std::uint32_t serial, std::uint32_t place, std::uint32_t bag,
                                            std::uint32_t slot)
{
    SendRecord(g_EventRegMailAttachItem, SVyrEventRegMailAttachItem{serial, place, bag, slot});
}

void CVyrEventGenerator::RegBindSealingItem(std::uint32_t serial, std::uint32_t place, std::uint32_t bag,
                                            std::uint32_t slot)
{
    SendRecord(g_EventRegBindSealingAttachItem, SVyrEventRegMailAttachItem{serial, place, bag, slot});
}

void CVyrEventGenerator::RegQuiBoMixMaterialItem(std::uint32_t serial, std::uint32_t place, std::uint32_t bag,
                                                 std::uint32_t slot)
{
    SendRecord(g_EventRegQuiBoMixMaterialItem, SVyrEventRegMailAttachItem{serial, place, bag, slot});
}

void CVyrEventGenerator::RegQWXJCouponItem(std::uint32_t serial, std::uint32_t place, std::uint32_t bag,
                                           std::uint32_t slot)
{
    SendRecord(g_EventRegQWXJCouponItem, SVyrEventRegMailAttachItem{serial, place, bag, slot});
}

void CVyrEventGenerator::RegOptionReconstructItem(std::uint32_t serial, std::uint32_t place, std::uint32_t bag,
                                                  std::uint32_t slot)
{
    SendRecord(g_EventRegOptionReconstructItem, SVyrEventRegMailAttachItem{serial, place, bag, slot});
}

void CVyrEventGenerator::EventOpenQuickTeleport(std::uint32_t serial, std::uint32_t place, std::uint32_t bag,
                                                std::uint32_t slot)
{
    SendRecord(g_EventOpenQuickTeleport, SVyrEventRegMailAttachItem{serial, place, bag, slot});
}

void CVyrEventGenerator::EventQuickTeleportLoad(std::uint8_t count, sQUICK_TELEPORT_INFO* info)
{
    SendRecord(g_EventQuickTeleportLoad, SVyrEventQuickTeleportLoad{count, info});
}

void CVyrEventGenerator::EventQuickTeleportUpdate(sQUICK_TELEPORT_INFO* info)
{
    SendRecord(g_EventQuickTeleportUpdate, SVyrEventQuickTeleportUpdate{info});
}

void CVyrEventGenerator::EventQuickTeleportDelete(std::uint8_t slot)
{
    SendRecord(g_EventQuickTeleportDelete, SVyrEventQuickTeleportDeleteAndMove{slot});
}

void CVyrEventGenerator::EventQuickTeleportMove(std::uint8_t slot)
{
    SendRecord(g_EventQuickTeleportMove, SVyrEventQuickTeleportDeleteAndMove{slot});
}

void CVyrEventGenerator::RegAuctionHouseItem(std::uint32_t serial, std::uint32_t place, std::uint32_t bag,
                                             std::uint32_t slot)
{
    SendRecord(g_EventRegAuctionHouseItem, SVyrEventRegMailAttachItem{serial, place, bag, slot});
}

// Quests, RP bonus, rankings and events.

void CVyrEventGenerator::QuestMessage(std::uint32_t questIndex, std::uint32_t value)
{
    SendRecord(g_EventQuestMessage, SVyrEventQuestMessage{questIndex, value});
}

void CVyrEventGenerator::QuestMessage(sQUEST_INFO* questInfo, std::uint32_t eventType, std::uint32_t eventId)
{
    SendRecord(g_EventQuestMessage2, SVyrEventQuestMessage2{questInfo, eventType, eventId});
}

void CVyrEventGenerator::RpBonusSetup(int x, int y, void* data)
{
    SendRecord(g_EventRpBonusSetup, SVyrEventRpBonusSetup{x, y, data});
}

void CVyrEventGenerator::RpBonusSelect(void* data)
{
    Send(g_EventRpBonusSelect, data);
}

void CVyrEventGenerator::RpBonusAuto(std::uint8_t type)
{
    SendRecord(g_EventRpBonusAuto, SVyrEventRpBonusAuto{type});
}

void CVyrEventGenerator::RankBattleRankListRes(std::uint16_t result, std::uint32_t page, std::uint8_t compareDay,
                                               std::uint8_t infoCount, std::uint16_t count, void* data)
{
    SendRecord(g_EventRankBattleRankListRes,
               SVyrEventRankBattleRankListRes{result, page, compareDay, infoCount, count, data});
}

void CVyrEventGenerator::RankBattleRankFindCharacterRes(std::uint16_t result, std::uint32_t page,
                                                        std::uint8_t compareDay, const wchar_t* name,
                                                        std::uint8_t infoCount, std::uint16_t count, void* data)
{
    SendRecord(g_EventRankBattleRankFindCharacterRes,
               SVyrEventRankBattleRankFindCharacterRes{result, page, compareDay, name, infoCount, count, data});
}

// The caller passes the same count twice; the first copy is dropped.
void CVyrEventGenerator::RankBattleRankCompareDayRes(std::uint16_t result, std::uint32_t page,
                                                     std::uint8_t compareDay, int fullList, std::uint8_t infoCount,
                                                     std::uint16_t, std::uint16_t count, void* data)
{
    SendRecord(g_EventRankBattleRankCompareDayRes,
               SVyrEventRankBattleRankCompareDayRes{result, page, compareDay, fullList, infoCount, count, data});
}

void CVyrEventGenerator::KoldaLootingEffect(std::uint32_t kolda)
{
    SendRecord(g_EventKoldaLootingEffect, SVyrEventKoldaLootingEffect{kolda});
}

void CVyrEventGenerator::ItemCreatedEffect(std::uint32_t serial, std::uint8_t bag, std::uint8_t slot)
{
    SendRecord(g_EventItemCreatedEffect, SVyrEventItemCreatedEffect{serial, bag, slot});
}

void CVyrEventGenerator::SideDialogEvent(std::uint8_t message, std::uint32_t srcDialog, std::uint32_t destDialog,
                                         std::uint32_t exData)
{
    SendRecord(g_EventSideDialog, SVyrEventSideDialog{message, srcDialog, destDialog, exData});
}

void CVyrEventGenerator::VURRecordListRes(std::uint16_t result, std::uint32_t value, std::uint8_t value1,
                                          std::uint8_t value2, void* data)
{
    SendRecord(g_EventVURRecordListRes, SVyrVURRecordListRes{result, value, value1, value2, data});
}

void CVyrEventGenerator::VURMemberListRes(std::uint16_t result, std::uint32_t value, std::uint8_t value1,
                                          std::uint8_t value2, void* data)
{
    SendRecord(g_EventVURMemberListRes, SVyrVURMemberListRes{result, value, value1, value2, data});
}

void CVyrEventGenerator::TolvarPrizeWinnerName(std::uint8_t type, std::uint16_t value1, std::uint16_t value2,
                                               void* data)
{
    SendRecord(g_EventTolvarPrizeWinnerName, SVyrEventTolvarPrizeWinnerName{type, value1, value2, data});
}

void CVyrEventGenerator::TolvarTournamentIndividualList(std::uint16_t result, std::uint8_t value,
                                                        std::uint16_t wValue, sVARIABLE_DATA* data)
{
    SendRecord(g_EventTolvarTournamentIndividualList, SVyrEventTournamentList{result, value, wValue, data});
}

void CVyrEventGenerator::TolvarTournamentIndividualInfo(const std::uint16_t* values, sVARIABLE_DATA* data)
{
    SendRecord(g_EventTolvarTournamentIndividualInfo, SVyrEventTournamentInfo{{values[0], values[1]}, data});
}

void CVyrEventGenerator::TolvarTournamentTeamList(std::uint16_t result, std::uint8_t value, std::uint16_t wValue,
                                                  sVARIABLE_DATA* data)
{
    SendRecord(g_EventTolvarTournamentTeamList, SVyrEventTournamentList{result, value, wValue, data});
}

void CVyrEventGenerator::TolvarTournamentTeamInfo(const std::uint16_t* values, sVARIABLE_DATA* data)
{
    SendRecord(g_EventTolvarTournamentTeamInfo, SVyrEventTournamentInfo{{values[0], values[1]}, data});
}

// The caller's buffer is 64 units, zero-padded, so it is copied whole.
void CVyrEventGenerator::ScriptLinkNotify(std::uint8_t type, std::uint8_t action, const wchar_t* value)
{
    // At most 64 units, up to the text's end: a full link still reads as a terminated text.
    SVyrEventScriptLinkNotify payload{type, action, {}};
    for (std::size_t i = 0; value && i + 1 < std::size(payload.wszValue) && value[i]; ++i)
        payload.wszValue[i] = value[i];
    Send(g_EventScriptLinkNotify, &payload);
}

void CVyrEventGenerator::DiceStart(std::uint8_t workId, void* exData)
{
    SendRecord(g_EventDiceStart, SVyrEventDiceStart{workId, exData});
}

void CVyrEventGenerator::DiceResult(std::uint32_t handle, std::uint8_t workId, std::uint8_t number)
{
    SendRecord(g_EventDiceResult, SVyrEventDiceResult{handle, workId, number});
}

void CVyrEventGenerator::DiceResultShow(std::uint32_t handle, std::uint8_t workId, std::uint8_t number)
{
    SendRecord(g_EventDiceResultShow, SVyrEventDiceResultShow{handle, workId, number});
}

void CVyrEventGenerator::DiceRequestResulttoServer(std::uint8_t workId)
{
    SendRecord(g_EventDiceRollReqtoServer, SVyrEventDiceRollReqtoServer{workId});
}

void CVyrEventGenerator::ShopGambleBuyRes(std::uint16_t result, std::uint32_t handle, std::uint32_t item)
{
    SendRecord(g_EventShopGambleBuyRes, SVyrEventShopGambleRes{result, handle, item});
}

void CVyrEventGenerator::GambleUseEffect(std::uint8_t value1, std::uint8_t value2, std::uint32_t value,
                                         const char* effectName)
{
    SVyrEventGambleUseEffect payload{value1, value2, value, {}};
    std::snprintf(payload.szEffectName, sizeof payload.szEffectName, "%s", effectName ? effectName : "");
    Send(g_EventGambleUseEffect, &payload);
}

void CVyrEventGenerator::TeleportProposalNfy(SVyrEventTeleportProposalNfy* proposal)
{
    Send(g_EventTeleportProposalNfy, proposal);
}

void CVyrEventGenerator::TeleportConfirmRes(SVyrEventTeleportConfirmRes* confirm)
{
    Send(g_EventTeleportConfirmRes, confirm);
}

void CVyrEventGenerator::ObserverMenu(std::uint8_t type, std::uint32_t param1, std::uint32_t param2, void* exData)
{
    SendRecord(g_EventObserverMenu, SVyrEventObserver{type, param1, param2, exData});
}

void CVyrEventGenerator::ObserverMenuPost(std::uint8_t type, std::uint32_t param1, std::uint32_t param2)
{
    PostRecord(g_EventObserverMenu, SVyrEventObserver{type, param1, param2, nullptr});
}

void CVyrEventGenerator::RPCharge(int increase, int stop)
{
    SendRecord(g_EventRPCharge, SVyrEventRPCharge{increase, stop});
}

void CVyrEventGenerator::BattleCombatMode(bool combatMode)
{
    SendRecord(g_EventBattleCombatMode, SVyrEventBattleCombatMode{combatMode});
}

void CVyrEventGenerator::ItemIdentifyEffect(int handle, std::uint32_t serial, std::uint8_t place, std::uint8_t pos)
{
    SendRecord(g_EventItemIdentifyEffect, SVyrEventItemIdentifyEffect{handle, serial, place, pos});
}

void CVyrEventGenerator::QuiboMixItemMake(std::uint16_t result, std::uint32_t value1, std::uint32_t value2,
                                          std::uint32_t value3, std::uint32_t value4)
{
    SendRecord(g_EventQuiboMixItemMakeRes, SVyrEventQuiboMixItemMakeRes{result, {value1, value2, value3, value4}});
}

void CVyrEventGenerator::HintSideViewClosed()
{
    Send<void>(g_EventHintViewClosed, nullptr);
}

void CVyrEventGenerator::LoadingEvent(std::uint8_t message)
{
    SendRecord(g_EventLoading, SVyrEventLoading{message});
}

// Premium currency, duration items and the cash-item shop.

void CVyrEventGenerator::UpdateZinTor(std::uint32_t value1, std::uint32_t value2, std::uint32_t value3)
{
    SendRecord(g_EventUpdateZinTor, SVyrEventUpdateZinTor{{value1, value2, value3}});
}

void CVyrEventGenerator::OstreviaMemberShipNfy()
{
    Send<void>(g_EventOstreviaMemberShipNfy, nullptr);
}

void CVyrEventGenerator::ZinTorShopEvent(std::uint8_t type, std::uint32_t serial, std::uint64_t price,
                                         const wchar_t* itemName, int place, int slot, int overlapCount)
{
    SendRecord(g_EventZinTorShopEvent,
               SVyrEventZinTorShopEvent{type, serial, price, itemName, place, slot, overlapCount});
}

void CVyrEventGenerator::StartProcessBuyDurItemNPC(std::uint32_t itemTblIdx, std::uint32_t npc,
                                                   const sSHOP_BUY_CART& cart)
{
    SVyrCommercialExtendBuyNpc data{itemTblIdx, npc, 0, 0};
    std::memcpy(&data.wMerchantTabAndPos, &cart, sizeof data.wMerchantTabAndPos);
    data.byStack = cart.byStack;
    SendCommercialExtend(VYR_COMMERCIAL_EXTEND_BUY_DUR_ITEM_NPC, &data);
}

void CVyrEventGenerator::StartProcessBuyDurItemZintor(std::uint32_t itemTblIdx, std::uint32_t shopPosCode,
                                                      std::uint8_t value)
{
    SVyrCommercialExtendBuyZintor data{itemTblIdx, shopPosCode, value};
    SendCommercialExtend(VYR_COMMERCIAL_EXTEND_BUY_DUR_ITEM_ZINTOR, &data);
}

void CVyrEventGenerator::SetDurExtendTargetItemOfCommercialExtend(void* item)
{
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

void CVyrEventGenerator::QMXShopEvent(std::uint8_t type, std::uint32_t value)
{
    SendRecord(g_EventQMXShopEvent, SVyrEventQMXShopEvent{type, value});
}

void CVyrEventGenerator::QMXShopEventBuy(bool show, std::uint32_t productId)
{
    SendRecord(g_EventQMXShopEventBuy, SVyrEventQMXShopEventBuy{show, productId});
}

void CVyrEventGenerator::QMXShopEventGift(bool show, std::uint32_t productId, const wchar_t* targetName)
{
    SVyrEventQMXShopEventGift payload{show, productId, {}};
    CopyWide(payload.awcTargetName, targetName);
    Send(g_EventQMXShopEventGift, &payload);
}

void CVyrEventGenerator::QMXShopEventItemInfo(std::uint8_t count, sCASHITEM_BRIEF* brief)
{
    SendRecord(g_EventQMXShopEventItemInfo, SVyrEventQMXShopEventItemInfo{count, brief});
}

void CVyrEventGenerator::QMXShopEventItemInfoRes()
{
    Send<void>(g_EventQMXShopEventItemInfoRes, nullptr);
}

void CVyrEventGenerator::QMXShopEventItemBuyRes(std::uint32_t result)
{
    SendRecord(g_EventQMXShopEventItemBuyRes, SVyrEventQMXShopEventItemBuyRes{result});
}

void CVyrEventGenerator::QMXShopEventItemGiftRes(std::uint32_t result)
{
    SendRecord(g_EventQMXShopEventItemGiftRes, SVyrEventQMXShopEventItemGiftRes{result});
}

void CVyrEventGenerator::QMXShopEventItemMoveRes(std::uint64_t productId)
{
    SendRecord(g_EventQMXShopEventItemMoveRes, SVyrEventQMXShopEventItemMoveRes{productId});
}

void CVyrEventGenerator::QMXShopEventItemUseRes(std::uint64_t productId)
{
    SendRecord(g_EventQMXShopEventItemUseRes, SVyrEventQMXShopEventItemMoveRes{productId});
}

void CVyrEventGenerator::QMXShopEventItemAddNfy(sCASHITEM_BRIEF* brief)
{
    SendRecord(g_EventQMXShopEventItemAddNfy, SVyrEventQMXShopEventItemAddNfy{brief});
}

void CVyrEventGenerator::QMXShopEventItemDelNfy(std::uint64_t productId)
{
    SendRecord(g_EventQMXShopEventItemDelNfy, SVyrEventQMXShopEventItemDelNfy{productId});
}

void CVyrEventGenerator::OpenBagGui()
{
    Send<void>(g_EventOpenBagGui, nullptr);
}
