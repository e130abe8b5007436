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
    // Posted: they come from the transport's callbacks inside the pump.
    static void LogInServerConnect(std::uint8_t type);
    static void LobbyServerConnect(std::uint8_t type);
    static void GameServerConnect(std::uint8_t type);

    static void LoginEvent(std::uint8_t message, float value = 0.0f, std::uint32_t exData = 0);
    static void LobbyEvent(std::uint8_t message, float value = 0.0f, std::uint32_t exData = 0);
    static void EnterWorld();
    static void LoginGuiEnable();

    // Delivered at once: a box request and its one answer.
    static void MsgBoxShow(const char* key, const wchar_t* text, int popup, int input, float time, sMsgBoxData* data,
                           std::list<sMsgBoxCustomBtn>* buttons, int allowDuplicate, int update);
    static void MsgBoxResult(int result, const char* key, sMsgBoxData* data);
    static void SayMessage(std::uint8_t type, const wchar_t* name, std::uint16_t length, const wchar_t* text,
                           std::uint32_t handle, std::uint8_t channel);
    static void NotifyMessage(int type, const wchar_t* text);
    static void TimeFixedNotifyMessage(int show, const std::string& key, const wchar_t* text);
    static void DialogEvent(int type, int source, int destination, int user1 = 0, int user2 = 0,
                            std::uint32_t user3 = 0xFFFFFFFF, std::uint32_t user4 = 0xFFFFFFFF);
    static void NameNotify(const wchar_t* text);
    static void EnableItemIcon(int enable, int place, std::uint32_t slot, int bag);
    static void IconMoveClick(int pickUp);
    static void PickedUpHide(int place);
    static void MapEvent(int type, std::uint32_t value);
    static void ChatGuiMode(int mode);
    // Posted: the form it ends is destroyed by the receiver after the current call.
    static void PetitionPostEvent(int type);
    static void PetitionEvent(int type);
    // Posted with no delay: the stage manager switches at the next queue pass.
    static void StageCreate(const char* name);
    static void StageDelete(const char* name);
    // Sent at once: the state machines' entries, exits and time-outs.
    static void LogInStageStateEnter(std::uint8_t state);
    static void LogInStageStateExit(std::uint8_t state);
    static void LogInStageTimeOut(std::uint8_t state);
    static void CharStageStateEnter(std::uint8_t state);
    static void CharStageStateExit(std::uint8_t state);
    static void QuickSlotInfo();

    // Character creation.
    static void CharMaking(int setRace, std::uint8_t race, std::uint8_t cls, std::uint8_t hair,
                           std::uint8_t hairColor, std::uint8_t face, std::uint8_t skinColor, std::uint8_t gender);

    // Chat and notices.
    static void SetTextToInputChat(const wchar_t* text);
    static void CautionSideNotify(int active, const std::string& key, const wchar_t* text, float lifeTime);
    static void FlashNotify(std::uint8_t progressType, std::uint8_t messageValue, std::uint8_t messageType);
    static void GroupNotify(std::uint8_t type, const wchar_t* text);
    static void FlashNotifyString(const char* flashFile, const char* secondFlashFile, int value);
    static void FlashFinishNotify(std::uint8_t progressType, std::uint8_t messageValue, std::uint8_t messageType,
                                  const char* flashFile, const char* secondFlashFile);

    // Icons, pop-ups and dialogs.
    static void IconPopupShow(int show, std::uint32_t serial, int place, int slot, int x, int y);
    static void IconPopupResult(std::uint32_t serial, int place, int slot, int menu);
    static void CalcPopupShow(int show, std::uint32_t serial, int place, int x, int y, std::uint32_t maxValue,
                              bool acceptZero);
    static void CalcPopupResult(std::uint32_t serial, int place, std::uint32_t value);
    static void ShopEvent(int type, std::uint32_t serial, std::uint64_t price, const wchar_t* itemName, int place,
                          int slot, int overlapCount, std::uint32_t value);
    // Posted: guild replies and community dialogs close forms that raise them.
    static void DialogPostEvent(int type, int source, int destination, int user1 = 0, int user2 = 0,
                                std::uint32_t user3 = 0xFFFFFFFF, std::uint32_t user4 = 0xFFFFFFFF);

    // Character values and items.
    static void UpdateRP(std::uint32_t serial, int curRP, int maxRP);
    static void UpdateRPStock(std::uint32_t serial, int curStock, int maxStock, bool dropByTime);
    static void UpdateExp(std::uint32_t increasedExp, std::uint32_t acquisitionExp, std::uint32_t bonusExp);
    static void CharObjDelete(std::uint32_t serial);
    static void ItemUpgradeResult(std::uint16_t result, std::uint8_t grade, std::uint16_t messageCode,
                                  std::uint8_t stoneCount, std::uint8_t guardCount);
    static void RegistItemUpgrade(std::uint32_t item, std::uint32_t place, std::uint32_t slot);
    static void ItemChangeOptionConfirmation();
    static void ItemChangeOptionResult(void* optionData, std::uint8_t value);
    static void ItemChangeBattleAttributeResult(std::uint16_t result, std::uint8_t attribute);
    static void RegisterItemChangeBattleAttribute(std::uint32_t item, std::uint32_t place, std::uint32_t slot);
    static void CharTitleSelectRes(std::uint32_t title);
    static void CharTitleUpdate(std::uint32_t title, bool remove);
    static void QuickSlotDelNfy(std::uint8_t slot, std::uint32_t unused, int origin);
    static void NPCDialogOpen(std::uint32_t serial, int dialog);
    static void UserTrade(std::uint8_t type, std::uint32_t serial, std::uint32_t value, std::uint8_t byValue,
                          void* exData);
    static void ServerCharDialog(std::uint32_t serial, std::uint8_t type, std::uint32_t value, int iValue,
                                 std::uint16_t textLen, const wchar_t* text);
    static void OpenHelpWindow(std::uint32_t helpIndex);
    static void OpenHelpContent(std::uint32_t contentIndex);
    static void CapsuleLockItem(int lock, int place, std::uint32_t serial, int slot);
    static void CapsuleLockItemWithoutBag(int lock, std::uint32_t bagSlot);
    static void DirectMoveIcon(std::uint32_t serial, std::uint32_t srcPlace, std::uint32_t destPlace,
                               std::uint32_t slot, std::uint32_t count);

    // Private shop, pets, mail and registration slots.
    static void PrivateShopSelectNfy(std::uint8_t type, std::uint8_t value);
    static void RegPrivateShopCartItem(std::uint32_t serial, std::uint32_t place, std::uint32_t pos,
                                       std::uint32_t stackCount, std::uint32_t price, void* data);
    static void RegPrivateShopItem(std::uint32_t place, std::uint32_t bag, std::uint32_t slot);
    static void SummonPet(int summon, std::uint32_t serial);
    static void OpenSendMail(const wchar_t* targetName);
    static void ReadingMail(std::uint32_t mailId, int reading);
    static void MailSlotUpdate(std::uint8_t type, std::uint32_t value1, std::uint32_t value2);
    static void RegMailAttatchItem(std::uint32_t serial, std::uint32_t place, std::uint32_t bag, std::uint32_t slot);
    static void RegBindSealingItem(std::uint32_t serial, std::uint32_t place, std::uint32_t bag, std::uint32_t slot);
    static void RegQuiBoMixMaterialItem(std::uint32_t serial, std::uint32_t place, std::uint32_t bag,
                                        std::uint32_t slot);
    static void RegQWXJCouponItem(std::uint32_t serial, std::uint32_t place, std::uint32_t bag, std::uint32_t slot);
    static void RegOptionReconstructItem(std::uint32_t serial, std::uint32_t place, std::uint32_t bag,
                                         std::uint32_t slot);
    static void EventOpenQuickTeleport(std::uint32_t serial, std::uint32_t place, std::uint32_t bag,
                                       std::uint32_t slot);
    static void EventQuickTeleportLoad(std::uint8_t count, sQUICK_TELEPORT_INFO* info);
    static void EventQuickTeleportUpdate(sQUICK_TELEPORT_INFO* info);
    static void EventQuickTeleportDelete(std::uint8_t slot);
    static void EventQuickTeleportMove(std::uint8_t slot);
    static void RegAuctionHouseItem(std::uint32_t serial, std::uint32_t place, std::uint32_t bag, std::uint32_t slot);

    // Quests, RP bonus, rankings and events.
    static void QuestMessage(std::uint32_t questIndex, std::uint32_t value);
    static void QuestMessage(sQUEST_INFO* questInfo, std::uint32_t eventType, std::uint32_t eventId);
    static void RpBonusSetup(int x, int y, void* data);
    static void RpBonusSelect(void* data);
    static void RpBonusAuto(std::uint8_t type);
    static void RankBattleRankListRes(std::uint16_t result, std::uint32_t page, std::uint8_t compareDay,
                                      std::uint8_t infoCount, std::uint16_t count, void* data);
    static void RankBattleRankFindCharacterRes(std::uint16_t result, std::uint32_t page, std::uint8_t compareDay,
                                               const wchar_t* name, std::uint8_t infoCount, std::uint16_t count,
                                               void* data);
    static void RankBattleRankCompareDayRes(std::uint16_t result, std::uint32_t page, std::uint8_t compareDay,
                                            int fullList, std::uint8_t infoCount, std::uint16_t sameCount,
                                            std::uint16_t count, void* data);
    static void KoldaLootingEffect(std::uint32_t kolda);
    static void ItemCreatedEffect(std::uint32_t serial, std::uint8_t bag, std::uint8_t slot);
    static void SideDialogEvent(std::uint8_t message, std::uint32_t srcDialog, std::uint32_t destDialog,
                                std::uint32_t exData);
    static void VURRecordListRes(std::uint16_t result, std::uint32_t value, std::uint8_t value1, std::uint8_t value2,
                                 void* data);
    static void VURMemberListRes(std::uint16_t result, std::uint32_t value, std::uint8_t value1, std::uint8_t value2,
                                 void* data);
    static void TolvarPrizeWinnerName(std::uint8_t type, std::uint16_t value1, std::uint16_t value2, void* data);
    static void TolvarTournamentIndividualList(std::uint16_t result, std::uint8_t value, std::uint16_t wValue,
                                               sVARIABLE_DATA* data);
    static void TolvarTournamentIndividualInfo(const std::uint16_t* values, sVARIABLE_DATA* data);
    static void TolvarTournamentTeamList(std::uint16_t result, std::uint8_t value, std::uint16_t wValue,
                                         sVARIABLE_DATA* data);
    static void TolvarTournamentTeamInfo(const std::uint16_t* values, sVARIABLE_DATA* data);
    static void ScriptLinkNotify(std::uint8_t type, std::uint8_t action, const wchar_t* value);
    static void DiceStart(std::uint8_t workId, void* exData);
    static void DiceResult(std::uint32_t handle, std::uint8_t workId, std::uint8_t number);
    static void DiceResultShow(std::uint32_t handle, std::uint8_t workId, std::uint8_t number);
    static void DiceRequestResulttoServer(std::uint8_t workId);
    static void ShopGambleBuyRes(std::uint16_t result, std::uint32_t handle, std::uint32_t item);
    static void GambleUseEffect(std::uint8_t value1, std::uint8_t value2, std::uint32_t value, const char* effectName);
    static void TeleportProposalNfy(SVyrEventTeleportProposalNfy* proposal);
    static void TeleportConfirmRes(SVyrEventTeleportConfirmRes* confirm);
    static void ObserverMenu(std::uint8_t type, std::uint32_t param1, std::uint32_t param2, void* exData);
    // Posted without its data pointer, which would not outlive the poster.
    static void ObserverMenuPost(std::uint8_t type, std::uint32_t param1, std::uint32_t param2);
    static void RPCharge(int increase, int stop);
    static void BattleCombatMode(bool combatMode);
    static void ItemIdentifyEffect(int handle, std::uint32_t serial, std::uint8_t place, std::uint8_t pos);
    static void QuiboMixItemMake(std::uint16_t result, std::uint32_t value1, std::uint32_t value2,
                                 std::uint32_t value3, std::uint32_t value4);
    static void HintSideViewClosed();
    static void LoadingEvent(std::uint8_t message);

    // Premium currency, duration items and the cash-item shop.
    static void UpdateZinTor(std::uint32_t value1, std::uint32_t value2, std::uint32_t value3);
    static void OstreviaMemberShipNfy();
    static void ZinTorShopEvent(std::uint8_t type, std::uint32_t serial, std::uint64_t price, const wchar_t* itemName,
                                int place, int slot, int overlapCount);
    // The command data lives in the sender's frame: valid during delivery only.
    static void StartProcessBuyDurItemNPC(std::uint32_t itemTblIdx, std::uint32_t npc, const sSHOP_BUY_CART& cart);
    static void StartProcessBuyDurItemZintor(std::uint32_t itemTblIdx, std::uint32_t shopPosCode,
                                             std::uint8_t value);
    static void SetDurExtendTargetItemOfCommercialExtend(void* item);
    static void ChangeCommercialExtendmode(int mode);
    static void OpenCommercialExtendGui(int type, std::uint32_t value);
    static void QMXShopEvent(std::uint8_t type, std::uint32_t value);
    static void QMXShopEventBuy(bool show, std::uint32_t productId);
    static void QMXShopEventGift(bool show, std::uint32_t productId, const wchar_t* targetName);
    static void QMXShopEventItemInfo(std::uint8_t count, sCASHITEM_BRIEF* brief);
    static void QMXShopEventItemInfoRes();
    static void QMXShopEventItemBuyRes(std::uint32_t result);
    static void QMXShopEventItemGiftRes(std::uint32_t result);
    static void QMXShopEventItemMoveRes(std::uint64_t productId);
    static void QMXShopEventItemUseRes(std::uint64_t productId);
    static void QMXShopEventItemAddNfy(sCASHITEM_BRIEF* brief);
    static void QMXShopEventItemDelNfy(std::uint64_t productId);
    static void OpenBagGui();
};
