// The one door by which client code raises the client messages. Each sender
// fills its record and delivers it at once, or posts a copy for a later frame.
#pragma once
#include <cstdint>
#include <list>
#include <string>

struct sMsgBoxData;
struct sMsgBoxCustomBtn;
struct sQUEST_INFO;
struct sVARIABLE_DATA;
struct sQUICK_TELEPORT_INFO;
struct sCASHITEM_BRIEF;
struct sSHOP_BUY_CART;
struct SVyrEventTeleportProposalNfy;
struct SVyrEventTeleportConfirmRes;

class CVyrEventGenerator
{
public:
#define VYR_EVENT_SENDER(Name, Event, Params, ...) static void Name Params;
#define VYR_EVENT_POSTER(Name, Event, Params, ...) static void Name Params;
#define VYR_EVENT_SIGNAL(Name, Event) static void Name();
#include "VyrClient/Client/Main/base/events/VyrEventSenders.h"
#undef VYR_EVENT_SENDER
#undef VYR_EVENT_POSTER
#undef VYR_EVENT_SIGNAL

    // Posted: they come from the transport's callbacks inside the pump.
    static void LogInServerConnect(std::uint8_t type);
    static void LobbyServerConnect(std::uint8_t type);
    static void GameServerConnect(std::uint8_t type);

    static void LoginEvent(std::uint8_t message, float value = 0.0f, std::uint32_t exData = 0);
    static void LobbyEvent(std::uint8_t message, float value = 0.0f, std::uint32_t exData = 0);

    // Delivered at once: a box request and its one answer.
    static void MsgBoxShow(const char* key, const wchar_t* text, int popup, int input, float time, sMsgBoxData* data,
                           std::list<sMsgBoxCustomBtn>* buttons, int allowDuplicate, int update);
    static void MsgBoxResult(int result, const char* key, sMsgBoxData* data);
    static void SayMessage(std::uint8_t type, const wchar_t* name, std::uint16_t length, const wchar_t* text,
                           std::uint32_t handle, std::uint8_t channel);
    static void NotifyMessage(int type, const wchar_t* text);
    static void DialogEvent(int type, int source, int destination, int user1 = 0, int user2 = 0,
                            std::uint32_t user3 = 0xFFFFFFFF, std::uint32_t user4 = 0xFFFFFFFF);
    static void IconMoveClick(int pickUp);
    static void PickedUpHide(int place);
    // Posted: the form it ends is destroyed by the receiver after the current call.
    static void PetitionPostEvent(int type);
    // Posted with no delay: the stage manager switches at the next queue pass.
    static void StageCreate(const char* name);
    static void StageDelete(const char* name);

    // Chat and notices.
    static void SetTextToInputChat(const wchar_t* text);
    static void CautionSideNotify(int active, const std::string& key, const wchar_t* text, float lifeTime);

    // Icons, pop-ups and dialogs.
    // Posted: guild replies and community dialogs close forms that raise them.
    static void DialogPostEvent(int type, int source, int destination, int user1 = 0, int user2 = 0,
                                std::uint32_t user3 = 0xFFFFFFFF, std::uint32_t user4 = 0xFFFFFFFF);

    // Character values and items.
    static void QuickSlotDelNfy(std::uint8_t slot, std::uint32_t unused, int origin);

    // Private shop, pets, mail and registration slots.
    static void OpenSendMail(const wchar_t* targetName);

    // Quests, RP bonus, rankings and events.
    static void QuestMessage(std::uint32_t questIndex, std::uint32_t value);
    static void QuestMessage(sQUEST_INFO* questInfo, std::uint32_t eventType, std::uint32_t eventId);
    static void RpBonusSelect(void* data);
    static void RankBattleRankCompareDayRes(std::uint16_t result, std::uint32_t page, std::uint8_t compareDay,
                                            int fullList, std::uint8_t infoCount, std::uint16_t sameCount,
                                            std::uint16_t count, void* data);
    static void ScriptLinkNotify(std::uint8_t type, std::uint8_t action, const wchar_t* value);
    static void GambleUseEffect(std::uint8_t value1, std::uint8_t value2, std::uint32_t value, const char* effectName);
    static void TeleportProposalNfy(SVyrEventTeleportProposalNfy* proposal);
    static void TeleportConfirmRes(SVyrEventTeleportConfirmRes* confirm);

    // Premium currency, duration items and the cash-item shop.
    // The command data lives in the sender's frame: valid during delivery only.
    static void StartProcessBuyDurItemNPC(std::uint32_t itemTblIdx, std::uint32_t npc, const sSHOP_BUY_CART& cart);
    static void StartProcessBuyDurItemZintor(std::uint32_t itemTblIdx, std::uint32_t shopPosCode, std::uint8_t value);
    static void SetDurExtendTargetItemOfCommercialExtend(void* item);
    static void ChangeCommercialExtendmode(int mode);
    static void OpenCommercialExtendGui(int type, std::uint32_t value);
    static void QMXShopEventGift(bool show, std::uint32_t productId, const wchar_t* targetName);
};
