// Payload records of the client messages that carry one. Plain records filled
// on the sender's stack; a posted one is copied whole, so it holds no pointer.
#pragma once
#include <cstdint>

struct SVyrServerConnect {
    std::uint8_t byConnectType; // 0 connected, 1 connect failed, 2 disconnected
};
using SVyrLogInServerConnect = SVyrServerConnect;
using SVyrLobbyServerConnect = SVyrServerConnect;
using SVyrGameServerConnect = SVyrServerConnect;

enum eVyrConnectEvent : std::uint8_t {
    VYR_CONNECT_SUCCESS = 0,
    VYR_CONNECT_FAIL = 1,
    VYR_CONNECT_DISCONNECT = 2,
};

// A client-made server packet: a byte count, then that many body bytes.
struct SVyrEventVirtualServerPacket {
    std::int32_t iDataLen;
    std::uint8_t abyData[1]; // iDataLen bytes follow from here
};

struct SVyrEventLoginMessage {
    std::uint8_t byMessage;
    float fValue;
    std::uint32_t uiExData;
};
using SVyrEventLobbyMessage = SVyrEventLoginMessage;

#include <list>

#include "VyrClient/Client/Main/base/events/VyrMsgBoxRecords.h"

struct SVyrEventMsgBoxShow {
    const wchar_t* pwcText;
    const char* pcKey;
    std::int32_t bPopup;
    float fTime;
    std::int32_t bAllowDuplicate;
    std::int32_t bInput;
    sMsgBoxData* pData;
    std::int32_t bUpdate;
    std::list<sMsgBoxCustomBtn>* pButtons;
};

struct SVyrEventMsgBoxResult {
    std::int32_t iResult;
    const char* pcKey;
    sMsgBoxData* pData;
};

// The texts are copied in, cut to their room and always terminated.
struct SVyrEventSayMessage {
    std::uint8_t byMsgType; // 7 = system line
    std::uint32_t uiSerial; // -1 none
    wchar_t pwcUserName[17];
    wchar_t pwcMessage[257];
    std::uint8_t byChannel; // 255 by default
};

struct SVyrEventNotify {
    std::int32_t iType;
    wchar_t pwcText[257];
};

// Where a notice of g_EventNotify goes (its iType).
enum eNotifyType : std::int32_t { NOTIFY_ACTION = 0, NOTIFY_PUBLIC = 1 };

struct SVyrEventTimeFixedNotify {
    std::int32_t bActive;
    const char* pcKey;
    const wchar_t* pwcText;
};

struct SVyrEventDialog {
    std::int32_t iType;
    std::int32_t iSrcDialog;
    std::int32_t iDestDialog;
    std::int32_t iUserData;
    std::int32_t iUserData2;
    std::uint32_t uiUserData3;
    std::uint32_t uiUserData4;
};

// The kinds of g_EventDialog (its iType) that windows answer.
enum eDialogEventType : std::int32_t {
    DIALOG_EVENT_CLOSE_REQUEST = 0, // the avatar left the NPC, escape, or every dialog closes
    DIALOG_EVENT_REFUSED = 7,       // the server refused the NPC's service
    DIALOG_EVENT_SKIP_ESCAPE = 8,   // the chat input gave up the keyboard on escape
    DIALOG_EVENT_REPAIR_DONE = 14,
    DIALOG_EVENT_REPAIR_ALL_DONE = 15,
    DIALOG_EVENT_CREATE_DOJO_DIALOGS = 16, // the NPC's menu is about to open a dojo dialog
};

struct SVyrEventNameNotify {
    const wchar_t* pwcText;
};

// Departure [item-icon-record-order]: the record and its sender keep one order,
// enable, place, slot, then the bag's position (-1 none), though the item
// logic, the bags and the quest inventory have each been described with the
// slot and the bag position (or a serial) the other way round; every sender
// and every window here uses this order, so an icon is never looked up by
// the wrong one.
struct SVyrEventEnableItemIcon {
    std::int32_t bEnable;
    std::int32_t ePlace;
    std::uint32_t uiSlotIdx;
    std::int32_t nPlaceIdx;
};

struct SVyrEventPetition {
    std::int32_t iType;
};

struct SVyrEventMap {
    std::int32_t iType;
    std::uint32_t uiValue;
};

struct SVyrEventChatGuiMode {
    std::int32_t bMode;
};

// Kind 0 sets the colour from the three values, kind 1 the alpha from the first.
struct SVyrEventBackboard {
    std::int32_t iKind;
    std::uint8_t byValue[3];
};

// The state a stage state machine entered, left or timed out in.
struct SVyrStageState {
    std::uint8_t byState;
};
using SVyrLogInStageStateEnter = SVyrStageState;
using SVyrLogInStageStateExit = SVyrStageState;
using SVyrLogInStageTimeOut = SVyrStageState;
using SVyrCharStageStateEnter = SVyrStageState;
using SVyrCharStageStateExit = SVyrStageState;

// A new character's look while it is being made (the four looks 1-based).
struct SVyrEventCharMake {
    std::int32_t bSetRace;
    std::uint8_t byRace;
    std::uint8_t byClass;
    std::uint8_t byHair;
    std::uint8_t byHairColor;
    std::uint8_t byFace;
    std::uint8_t bySkinColor;
    std::uint8_t byGender;
};

// Records of other subsystems the messages only carry by pointer.
struct sQUEST_INFO;
struct sVARIABLE_DATA;       // the variable-length tail of a ranking or tournament reply
struct sQUICK_TELEPORT_INFO; // one quick-teleport slot, read by its dialog
struct sCASHITEM_BRIEF;      // one cash-shop item line

// One shop purchase line, written field by field into the buy requests.
struct sSHOP_BUY_CART {
    std::uint8_t byMerchantTab;
    std::uint8_t byItemPos;
    std::uint8_t byStack;
};
// One shop sale line: the item's bag and slot and how many go.
struct sSHOP_SELL_CART {
    std::uint8_t byPlace;
    std::uint8_t byPos;
    std::uint8_t byStack;
};
static_assert(sizeof(sSHOP_BUY_CART) == 3 && sizeof(sSHOP_SELL_CART) == 3);

// Message boxes, chat and notices.

struct SVyrEventCautionSideNotify {
    std::int32_t bActive;
    const char* pcKey;
    const wchar_t* pwcText;
    float fLifeTime;
    bool operator==(const SVyrEventCautionSideNotify&) const = default;
};

struct SVyrEventFlashNotify {
    std::uint8_t byProgressType;
    std::uint8_t byMessageValue;
    std::uint8_t byMessageType;
    bool operator==(const SVyrEventFlashNotify&) const = default;
};

struct SVyrEventFlashNotifyString {
    const char* pcFlashFile;       // for example "Level_Up.swf"
    const char* pcSecondFlashFile; // or none
    std::int32_t iValue;
    bool operator==(const SVyrEventFlashNotifyString&) const = default;
};

struct SVyrEventFlashFinishNotify {
    std::uint8_t byProgressType;
    std::uint8_t byMessageValue;
    std::uint8_t byMessageType;
    const char* pcFlashFile;
    const char* pcSecondFlashFile;
    bool operator==(const SVyrEventFlashFinishNotify&) const = default;
};

struct SVyrEventGroupNotify {
    std::uint8_t byType;
    const wchar_t* pwcText;
    bool operator==(const SVyrEventGroupNotify&) const = default;
};

// Icons, pop-ups and dialogs.

struct SVyrEventIconPopupShow {
    std::int32_t bShow;
    std::uint32_t uiSerial;
    std::int32_t nSrcPlace; // 25 for a picked player or vehicle
    std::int32_t nSrcSlotIdx;
    std::int32_t nXPos;
    std::int32_t nYPos;
    bool operator==(const SVyrEventIconPopupShow&) const = default;
};

struct SVyrEventIconPopupResult {
    std::uint32_t uiSerial;
    std::int32_t nSrcPlace;
    std::int32_t nSrcSlotIdx;
    std::int32_t nWorkId; // 26 = follow
    bool operator==(const SVyrEventIconPopupResult&) const = default;
};

struct SVyrEventCalcPopupShow {
    std::int32_t bShow;
    std::uint32_t uiSerial;
    std::int32_t nSrcPlace;
    std::int32_t nXPos;
    std::int32_t nYPos;
    std::uint32_t uiMaxValue;
    bool bAcceptZero;
    bool operator==(const SVyrEventCalcPopupShow&) const = default;
};

struct SVyrEventCalcPopupResult {
    std::uint32_t uiSerial;
    std::int32_t nSrcPlace;
    std::uint32_t uiValue;
    bool operator==(const SVyrEventCalcPopupResult&) const = default;
};

struct SVyrEventShop {
    std::int32_t iType;
    std::uint32_t uiSerial;
    std::uint64_t ulPrice;
    const wchar_t* pcItemName;
    std::uint32_t uiValue;
    std::int32_t nPlace;
    std::int32_t nSlotIdx;
    std::int32_t nOverlapCount;
    bool operator==(const SVyrEventShop&) const = default;
};

// Posted whole, so its size is the one the queue copies.
static_assert(sizeof(SVyrEventDialog) == 28);

// Character values and items.

struct SVyrEventUpdateRP {
    std::uint32_t hSerial;
    std::int32_t iCurRP;
    std::int32_t iMaxRP;
    bool operator==(const SVyrEventUpdateRP&) const = default;
};

struct SVyrEventUpdateRpStock {
    std::uint32_t hSerial;
    std::int32_t iCurRpStock;
    std::int32_t iMaxRpStock;
    bool bDropByTime;
    bool operator==(const SVyrEventUpdateRpStock&) const = default;
};

struct SVyrEventUpdateExp {
    std::uint32_t uiIncreasedExp; // risen over the experience bar
    std::uint32_t uiAcquisitionExp;
    std::uint32_t uiBonusExp;
    bool operator==(const SVyrEventUpdateExp&) const = default;
};

struct SVyrEventCharObjDelete {
    std::uint32_t uiSerial;
    bool operator==(const SVyrEventCharObjDelete&) const = default;
};

struct SVyrItemUpgradeResult {
    std::uint16_t wResultCode;
    std::uint8_t byGrade;
    std::uint16_t wResultMessageCode;
    std::uint8_t byStoneCount;
    std::uint8_t byGuardCount;
    bool operator==(const SVyrItemUpgradeResult&) const = default;
};

struct SVyrItemChangeOptionResult {
    void* pOptionData;
    std::uint8_t byValue;
    bool operator==(const SVyrItemChangeOptionResult&) const = default;
};

struct SVyrItemChangeBattleAttributeResult {
    std::uint16_t wResultCode;
    std::uint8_t byBattleAttribute;
    bool operator==(const SVyrItemChangeBattleAttributeResult&) const = default;
};

struct SVyrRegisterItemUpgrade {
    std::uint32_t hItem;
    std::uint32_t uiPlace;
    std::uint32_t uiSlot;
    bool operator==(const SVyrRegisterItemUpgrade&) const = default;
};

struct SVyrEventCharTitleSelectRes {
    std::uint32_t uiTitle;
    bool operator==(const SVyrEventCharTitleSelectRes&) const = default;
};

struct SVyrEventCharTitleUpdate {
    std::uint32_t uiTitle;
    bool bDelete;
    bool operator==(const SVyrEventCharTitleUpdate&) const = default;
};

struct SVyrEventQuickSlotDelNfy {
    std::uint8_t bySlotIdx;
    std::uint32_t uiUnused; // never filled; receivers ignore it
    std::int32_t nOrigin;   // 1 dropped on the world by the avatar, 0 deleted by the server
    bool operator==(const SVyrEventQuickSlotDelNfy&) const = default;
};

struct SVyrNPCDialogOpen {
    std::uint32_t hSerial; // -1 when opened from a side icon
    std::int32_t eDialog;
    bool operator==(const SVyrNPCDialogOpen&) const = default;
};

struct SVyrEventUserTrade {
    std::uint8_t byEventType;
    std::uint32_t uiSerial;
    std::uint32_t uiValue;
    std::uint8_t byValue;
    void* pExData;
    bool operator==(const SVyrEventUserTrade&) const = default;
};

struct SVyrEventServerCharDialog {
    std::uint32_t uiSerial;
    std::uint8_t byDialogType;
    std::uint32_t uiValue;
    std::int32_t iValue;
    std::uint16_t wTextLen;
    const wchar_t* pwcText;
    bool operator==(const SVyrEventServerCharDialog&) const = default;
};

struct SVyrEventOpenHelpWindow {
    std::uint32_t uiHelpIndex;
    bool operator==(const SVyrEventOpenHelpWindow&) const = default;
};

struct SVyrEventOpenHelpContent {
    std::uint32_t uiContentIndex;
    bool operator==(const SVyrEventOpenHelpContent&) const = default;
};

struct SVyrEventCapsuleLockItem {
    std::int32_t bLock;
    std::int32_t ePlace;
    std::int32_t nSlotIdx;
    std::uint32_t uiSerial;
    bool operator==(const SVyrEventCapsuleLockItem&) const = default;
};

struct SVyrEventCapsuleLockWithoutBag {
    std::int32_t bLock;
    std::uint32_t uiBagSlotIdx;
    bool operator==(const SVyrEventCapsuleLockWithoutBag&) const = default;
};

struct SVyrEventDirectMoveIcon {
    std::uint32_t uiSrcSerial;
    std::uint32_t uiSrcPlace; // 2 = a bag
    std::uint32_t uiDestPlace;
    std::uint32_t uiSrcSlotIdx;
    std::uint32_t uiStackCount;
    bool operator==(const SVyrEventDirectMoveIcon&) const = default;
};

// Private shop, pets, mail and registration slots.

struct SVyrEventPrivateShopSelectNfy {
    std::uint8_t byType;
    std::uint8_t byValue;
    bool operator==(const SVyrEventPrivateShopSelectNfy&) const = default;
};

struct SVyrEventRegPrivateShopCartItem {
    std::uint32_t uiSerial;
    std::uint32_t uiPlace;
    std::uint32_t uiPos;
    std::uint32_t uiStackCount;
    std::uint32_t uiPrice;
    void* pData;
    bool operator==(const SVyrEventRegPrivateShopCartItem&) const = default;
};

struct SVyrEventRegPrivateShopItem {
    std::uint32_t uiPlace; // 2 = a bag
    std::uint32_t uiBagIdx;
    std::uint32_t uiSlot;
    bool operator==(const SVyrEventRegPrivateShopItem&) const = default;
};

struct SVyrEventSummonPet {
    std::int32_t bSummon;
    std::uint32_t uiSerial;
    bool operator==(const SVyrEventSummonPet&) const = default;
};

struct SVyrEventOpenSendMail {
    wchar_t awcTargetName[17]; // empty when none
    bool operator==(const SVyrEventOpenSendMail&) const = default;
};

struct SVyrEventReadingMail {
    std::uint32_t uiMailID;
    std::int32_t bReading;
    bool operator==(const SVyrEventReadingMail&) const = default;
};

// An item put in a slot of a mail, sealing, mix, coupon, reconstruction,
// quick-teleport or auction-house window.
struct SVyrEventRegMailAttachItem {
    std::uint32_t uiSerial;
    std::uint32_t uiPlace; // 2 = a bag
    std::uint32_t uiBagIdx;
    std::uint32_t uiSlot;
    bool operator==(const SVyrEventRegMailAttachItem&) const = default;
};

struct SVyrEventQuickTeleportLoad {
    std::uint8_t byCount;
    sQUICK_TELEPORT_INFO* pTeleportInfo;
    bool operator==(const SVyrEventQuickTeleportLoad&) const = default;
};

struct SVyrEventQuickTeleportUpdate {
    sQUICK_TELEPORT_INFO* pTeleportInfo;
    bool operator==(const SVyrEventQuickTeleportUpdate&) const = default;
};

struct SVyrEventQuickTeleportDeleteAndMove {
    std::uint8_t bySlot;
    bool operator==(const SVyrEventQuickTeleportDeleteAndMove&) const = default;
};

struct SVyrEventMailSlotUpdate {
    std::uint8_t byType;
    std::uint32_t uiValue1;
    std::uint32_t uiValue2;
    bool operator==(const SVyrEventMailSlotUpdate&) const = default;
};

// Quests, RP bonus, rankings and events.

struct SVyrEventQuestMessage {
    std::uint32_t uiQuestIndex;
    std::uint32_t uiValue;
    bool operator==(const SVyrEventQuestMessage&) const = default;
};

struct SVyrEventQuestMessage2 {
    sQUEST_INFO* pQuestInfo;
    std::uint32_t uiEventType;
    std::uint32_t uiEventId;
    bool operator==(const SVyrEventQuestMessage2&) const = default;
};

struct SVyrEventRpBonusSetup {
    std::int32_t iXPos;
    std::int32_t iYPos;
    void* pData;
    bool operator==(const SVyrEventRpBonusSetup&) const = default;
};

struct SVyrEventRpBonusAuto {
    std::uint8_t byRpBonusType;
    bool operator==(const SVyrEventRpBonusAuto&) const = default;
};

struct SVyrEventRankBattleRankListRes {
    std::uint16_t wResultCode;
    std::uint32_t dwPage;
    std::uint8_t byCompareDay;
    std::uint8_t byInfoCount;
    std::uint16_t wCount;
    void* pData;
    bool operator==(const SVyrEventRankBattleRankListRes&) const = default;
};

struct SVyrEventRankBattleRankFindCharacterRes {
    std::uint16_t wResultCode;
    std::uint32_t dwPage;
    std::uint8_t byCompareDay;
    const wchar_t* pwsCharName;
    std::uint8_t byInfoCount;
    std::uint16_t wCount;
    void* pData;
    bool operator==(const SVyrEventRankBattleRankFindCharacterRes&) const = default;
};

struct SVyrEventRankBattleRankCompareDayRes {
    std::uint16_t wResultCode;
    std::uint32_t dwPage;
    std::uint8_t byCompareDay;
    std::int32_t bIsFullList;
    std::uint8_t byInfoCount;
    std::uint16_t wCount;
    void* pData;
    bool operator==(const SVyrEventRankBattleRankCompareDayRes&) const = default;
};

struct SVyrEventKoldaLootingEffect {
    std::uint32_t uiKolda;
    bool operator==(const SVyrEventKoldaLootingEffect&) const = default;
};

struct SVyrEventItemCreatedEffect {
    std::uint32_t hSerial;
    std::uint8_t byBagIdx;
    std::uint8_t bySlotIdx;
    bool operator==(const SVyrEventItemCreatedEffect&) const = default;
};

struct SVyrEventSideDialog {
    std::uint8_t byMessage;
    std::uint32_t uiSrcSDialog;
    std::uint32_t uiDestSDialog;
    std::uint32_t uiExData;
    bool operator==(const SVyrEventSideDialog&) const = default;
};

struct SVyrVURListRes {
    std::uint16_t wResultCode;
    std::uint32_t uiValue;
    std::uint8_t byValue1;
    std::uint8_t byValue2;
    void* pData;
    bool operator==(const SVyrVURListRes&) const = default;
};
using SVyrVURRecordListRes = SVyrVURListRes;
using SVyrVURMemberListRes = SVyrVURListRes;

struct SVyrEventTolvarPrizeWinnerName {
    std::uint8_t byType;
    std::uint16_t wValue1;
    std::uint16_t wValue2;
    void* pData;
    bool operator==(const SVyrEventTolvarPrizeWinnerName&) const = default;
};

struct SVyrEventScriptLinkNotify {
    std::uint8_t byType;
    std::uint8_t byAction;
    // Departure [script-link-text-terminated]: one unit more than the link's 64, so a link that fills
    // them all still reads as a terminated text instead of running into what follows the record.
    wchar_t wszValue[65];
    bool operator==(const SVyrEventScriptLinkNotify&) const = default;
};

struct SVyrEventTournamentList {
    std::uint16_t wResultCode;
    std::uint8_t byValue;
    std::uint16_t wValue;
    const sVARIABLE_DATA* pData;
    bool operator==(const SVyrEventTournamentList&) const = default;
};
using SVyrEventTournamentIndividualList = SVyrEventTournamentList;
using SVyrEventTournamentTeamList = SVyrEventTournamentList;

struct SVyrEventTournamentInfo {
    std::uint16_t awValue[2];
    const sVARIABLE_DATA* pData;
    bool operator==(const SVyrEventTournamentInfo&) const = default;
};
using SVyrEventTournamentIndividualInfo = SVyrEventTournamentInfo;
using SVyrEventTournamentTeamInfo = SVyrEventTournamentInfo;

struct SVyrEventDiceStart {
    std::uint8_t byWorkID;
    void* pExData;
    bool operator==(const SVyrEventDiceStart&) const = default;
};

struct SVyrEventDiceResult {
    std::uint32_t hHandle;
    std::uint8_t byWorkID;
    std::uint8_t byResultNum;
    bool operator==(const SVyrEventDiceResult&) const = default;
};
using SVyrEventDiceResultShow = SVyrEventDiceResult;

struct SVyrEventDiceRollReqtoServer {
    std::uint8_t byWorkID;
    bool operator==(const SVyrEventDiceRollReqtoServer&) const = default;
};

struct SVyrEventShopGambleRes {
    std::uint16_t wResultCode;
    std::uint32_t hHandle;
    std::uint32_t hItem;
    bool operator==(const SVyrEventShopGambleRes&) const = default;
};

struct SVyrEventGambleUseEffect {
    std::uint8_t byValue1;
    std::uint8_t byValue2;
    std::uint32_t uiValue;
    char szEffectName[33];
    bool operator==(const SVyrEventGambleUseEffect&) const = default;
};

struct SVyrEventTeleportProposalNfy {
    std::uint32_t uiValue1;
    std::uint32_t uiValue2;
    std::uint8_t byValue;
    std::uint8_t abyValueTail[3];
    wchar_t awcName[17];
    bool operator==(const SVyrEventTeleportProposalNfy&) const = default;
};

struct SVyrEventTeleportConfirmRes {
    std::uint16_t wResultCode;
    std::uint8_t byValue;
    std::uint8_t abyReplyTail[2];
    bool operator==(const SVyrEventTeleportConfirmRes&) const = default;
};

struct SVyrEventObserver {
    std::uint8_t byEventType;
    std::uint32_t uiParam1;
    std::uint32_t uiParam2;
    void* pExData; // left unset when posted
    bool operator==(const SVyrEventObserver&) const = default;
};

struct SVyrEventRPCharge {
    std::int32_t bIncrease;
    std::int32_t bStop;
    bool operator==(const SVyrEventRPCharge&) const = default;
};

struct SVyrEventBattleCombatMode {
    bool bCombatMode;
    bool operator==(const SVyrEventBattleCombatMode&) const = default;
};

struct SVyrEventItemIdentifyEffect {
    std::int32_t bHandle;
    std::uint32_t uiSerial;
    std::uint8_t byPlace;
    std::uint8_t byPos;
    bool operator==(const SVyrEventItemIdentifyEffect&) const = default;
};

struct SVyrEventQuiboMixItemMakeRes {
    std::uint16_t wResultCode;
    std::uint32_t uiValue[4];
    bool operator==(const SVyrEventQuiboMixItemMakeRes&) const = default;
};

struct SVyrEventLoading {
    std::uint8_t byMessage;
    bool operator==(const SVyrEventLoading&) const = default;
};

// Premium currency, duration items and the cash-item shop.

struct SVyrEventZinTorShopEvent {
    std::uint8_t byEventType;
    std::uint32_t uiSerial;
    std::uint64_t ulPrice;
    const wchar_t* pwcItemName;
    std::int32_t nPlace;
    std::int32_t nSlotIdx;
    std::int32_t nOverlapCount;
    bool operator==(const SVyrEventZinTorShopEvent&) const = default;
};

enum eVyrCommercialExtendCommand : std::int32_t {
    VYR_COMMERCIAL_EXTEND_BUY_DUR_ITEM_NPC = 0,
    VYR_COMMERCIAL_EXTEND_BUY_DUR_ITEM_ZINTOR = 1,
    VYR_COMMERCIAL_EXTEND_SET_TARGET_ITEM = 4,
    VYR_COMMERCIAL_EXTEND_CHANGE_MODE = 5,
    VYR_COMMERCIAL_EXTEND_OPEN_GUI = 6,
};

// The data points into the sender's frame: valid during delivery only.
struct SVyrEventCommercialExtendCommand {
    std::int32_t iCommand;
    void* pData;
};

struct SVyrCommercialExtendBuyNpc {
    std::uint32_t uiItemTblIdx;
    std::uint32_t hNpc;
    std::uint16_t wMerchantTabAndPos; // the cart's first two bytes
    std::uint8_t byStack;             // its third
    bool operator==(const SVyrCommercialExtendBuyNpc&) const = default;
};

struct SVyrCommercialExtendBuyZintor {
    std::uint32_t uiItemTblIdx;
    std::uint32_t uiShopPosCode; // 1001 plus the position
    std::uint8_t byValue;
    bool operator==(const SVyrCommercialExtendBuyZintor&) const = default;
};

struct SVyrCommercialExtendMode {
    std::int32_t iMode;
    bool operator==(const SVyrCommercialExtendMode&) const = default;
};

struct SVyrCommercialExtendOpenGui {
    std::int32_t iType;
    std::uint32_t uiValue;
    bool operator==(const SVyrCommercialExtendOpenGui&) const = default;
};

struct SVyrEventQMXShopEvent {
    std::uint8_t byEventType;
    std::uint32_t uiValue;
    bool operator==(const SVyrEventQMXShopEvent&) const = default;
};

struct SVyrEventQMXShopEventBuy {
    bool bShow;
    std::uint32_t uiProductId;
    bool operator==(const SVyrEventQMXShopEventBuy&) const = default;
};

struct SVyrEventQMXShopEventGift {
    bool bShow;
    std::uint32_t uiProductId;
    wchar_t awcTargetName[17];
    bool operator==(const SVyrEventQMXShopEventGift&) const = default;
};

struct SVyrEventQMXShopEventItemInfo {
    std::uint8_t byCount;
    sCASHITEM_BRIEF* pBrief;
    bool operator==(const SVyrEventQMXShopEventItemInfo&) const = default;
};

struct SVyrEventQMXShopEventResult {
    std::uint32_t uiResult;
    bool operator==(const SVyrEventQMXShopEventResult&) const = default;
};
using SVyrEventQMXShopEventItemBuyRes = SVyrEventQMXShopEventResult;
using SVyrEventQMXShopEventItemGiftRes = SVyrEventQMXShopEventResult;

struct SVyrEventQMXShopEventProduct {
    std::uint64_t qwProductId;
    bool operator==(const SVyrEventQMXShopEventProduct&) const = default;
};
using SVyrEventQMXShopEventItemMoveRes = SVyrEventQMXShopEventProduct;
using SVyrEventQMXShopEventItemDelNfy = SVyrEventQMXShopEventProduct;

struct SVyrEventQMXShopEventItemAddNfy {
    sCASHITEM_BRIEF* pBrief;
    bool operator==(const SVyrEventQMXShopEventItemAddNfy&) const = default;
};

struct SVyrEventUpdateZinTor {
    std::uint32_t uiValue[3];
    bool operator==(const SVyrEventUpdateZinTor&) const = default;
};
