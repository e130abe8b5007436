// Payloads of the simulation's system, network, world, input, interface and object-visibility messages.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelTolvarInfo.h"
#include "VyrClient/Lib/QelSimulation/core/QelWorldPlayConcept.h"
#include "engine/types/RwV3d.h"
#include "shared/text/SVyrFormatArg.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

class CQelSobActor;

struct SQelEventSysMsg {
    std::uint32_t hSerialId;
    std::string strMsg; // owned copy of the display-string key
    std::int32_t iTable;
};

struct SQelEventSysStringMsg {
    std::uint32_t uiKind;
    const wchar_t* pwszText;
};

// A side notice: title and text (valid during the delivery), shown for fLifeTime seconds.
struct SQelEventTumoNotify {
    const wchar_t* pwszTitle;
    const wchar_t* pwszText;
    std::int32_t iKind;
    float fLifeTime;
};

// The arguments travel typed, so the text of a key never decides how they are read.
struct SQelEventFormatSysMsg {
    std::uint32_t hSerialId;
    std::string strMsg;
    std::int32_t iTable;
    std::span<const SVyrFormatArg> args; // the sender's own, valid during the delivery
};

struct SQelEventFormatSysStringMsg {
    const wchar_t* pwszFormat;
    std::span<const SVyrFormatArg> args;
};

// A world tooltip: shown at (iX, iY), or at the pointer when both are 0, or hidden.
struct SQelEventToolTip {
    std::int32_t bShow;
    std::int32_t iX;
    std::int32_t iY;
    std::wstring wstrText; // owned copy, released after the delivery
};

struct SQelEventNetSendError {
    void* pNetSender;
};

struct SQelEventWorldChange {
    std::int32_t bWorldChange;
};

struct SQelEventCreateWorld {
    std::int32_t bCreate;
};

// A play concept of the world has changed state (1 entered, 3 ended).
struct SQelEventChangeWorldConceptState {
    EWorldPlayConcept eWorldConcept;
    std::uint32_t uiState;
};
static_assert(sizeof(SQelEventChangeWorldConceptState) == 8);

// A world concept's client state.
struct SQelEventRegSideHintIcon {
    std::uint32_t uiType;
    std::uint32_t uiHintIndex;
};

// The kind of a side hint (its uiType): the help hints' checker raises its own.
enum eSideHintType : std::uint32_t { SIDE_HINT_HELP = 0 };

struct SQelEventVURServerState {
    EWorldPlayConcept eWorldConcept;
    std::uint32_t uiState;
};

struct SQelEventCameraSmoothingMove {
    std::int32_t bEnable;
};

// Shown (1) or hidden, and the operating time in milliseconds.
struct SQelEventOperateObjectTimeBar {
    std::uint8_t bShow;
    std::uint32_t uiTime;
};

// On, and the skill whose mode it is (when leaving, the one that was on).
struct SQelEventSkillSelectMode {
    bool bOn;
    std::uint32_t hSkillSerial;
};

struct SQelEventCameraBus {
    CQelSobActor* pBus;
};

struct SQelEventCameraControlDelete {
    std::uint8_t byControllerType;
};

struct SQelEventSobTransfromSequela {
    std::uint32_t hSerialId;
};

struct SQelEventNightEffect {
    std::int32_t bOn;
};

// An NPC's nickname line becomes the NPC text of the id.
struct SQelEventChangeNickName {
    std::uint32_t hSerialId;
    std::uint32_t uiNickNameTblidx;
};

struct SQelEventSobShowNfy {
    std::uint32_t hSerialId;
    std::int32_t bShow;
};

struct SQelEventSobFainting {
    std::uint32_t hSerialId;
};

struct SQelEventChangeGuildEmblem {
    std::uint32_t hSerialId;
    std::uint8_t abyEmblem[6]; // type A, colour A, type B, colour B, type C, colour C
};

// A conversation asked of an NPC or a trigger object: its serial, the flag,
// its table record's index (0xFFFFFFFF without one) and the kind.
struct SQelEventSobNpcCommunity {
    std::uint32_t hSerialId;
    std::int32_t bShow;
    std::uint32_t uiTblIdx;
    std::uint8_t byKind;
};
static_assert(sizeof(SQelEventSobNpcCommunity) == 16);

struct SQelEventSobTriggerObjCommunity : SQelEventSobNpcCommunity {};

// A player's private shop the avatar reached: the shop's flag and state.
struct SQelEventSobPrivateShopCommunity {
    std::uint32_t hSerialId;
    std::int32_t iShopFlag;
    std::uint8_t byShopState;
};

struct SQelEventSobDynamicObjCommunity {
    std::uint32_t hSerialId;
    std::int32_t bShow;
};

// An item on the ground the avatar reached.
struct SQelEventSobPickWorldItem {
    std::uint32_t hSerialId;
};

// The payload head of every message the object manager forwards by serial.
struct SQelEventSobSerial {
    std::uint32_t hSerialId;
};

struct SQelEventCharAway {
    std::int32_t bIsAway;
};

// A portal object came into the world; the index of the portal the server added or used.
struct SQelEventPortalAddReq {
    std::uint32_t hNPCSerialID;
};

struct SQelEventPortalAddRes {
    std::uint8_t byPoint;
};

struct SQelEventPortalRes {
    std::uint8_t byPoint;
};

// The text and its colour for the skill information line; the text is borrowed.
struct SQelEventSobSkillInfoText {
    std::uint8_t byMsgType;
    std::uint32_t uiColor;
    const wchar_t* pwcText;
};

// What the dialogs do about being moved: 0 default positions, 1 moving
// allowed, 2 moving off.
struct SQelEventDialogMove {
    std::int32_t iType;
};

// The power-reading device: kind 0 a device change (the serial is then a sub-kind),
// 1-3 measurements, 5 every dialog closing for the avatar, 6 the equipment check.
struct SQelEventGaugel {
    std::int32_t iType;
    std::uint32_t hSerialId;
    std::int32_t iValue[7];
    void* pData;
};

// The kind of g_EventGaugel (its iType) the gauges answer: the equipment changed (serial 0) or the device was
// switched (serial 1, its state the first value).
enum eGaugelType : std::int32_t { GAUGEL_EQUIPMENT_OR_SWITCH = 0 };

// The direction mark: 1 points at the position, 0 clears it (it was reached).
struct SQelEventDirectionNfy {
    std::int32_t iType;
    RwV3d vLoc;
};

// A tutorial lock applied: the lock set (0 mouse, 1 keyboard, 2 attack), the kind and the flag.
struct SQelEventTLNotifyLockUnlock {
    std::uint8_t byLockType;
    std::uint8_t byIndex;
    std::int32_t bLock;
};

// Something the tutorial asked the player to do has happened.
struct SQelEventTLCondition {
    std::uint32_t uiCondType;
    std::int32_t iParam1;
};

// The wish creature's narration: its picture, its words, 0 start, 3 end.
struct SQelEventZRXNarration {
    const char* pImage;
    const wchar_t* pText;
    std::int32_t iType;
};

// The collection event's check, reward and collection answers: the altar
// object and the server's result (or, for a collection, its value).
struct SQelEventZRX_Res {
    std::uint32_t hObject;
    std::uint16_t wResult;
};

// An actor that reports its own selection: its serial and whether it is now
// selected. The message registers this structure under its format name.
struct SQelEventSobTargetChanged {
    std::uint32_t hSerialId;
    std::int32_t bShow;
};
static_assert(sizeof(SQelEventSobTargetChanged) == 8);

// Action points and their maximum, in thousandths of a point.
struct SQelEventSetAp {
    std::int32_t iAp;
    std::int32_t iMaxAp;
};

// The tournament state the game server sends at world entry.
struct SQelEventTolvarStateInfoNfy {
    std::uint16_t wStateTag;
    std::uint32_t dwValue;
    sTOLVAR_UPDATE_STATE_INFO sStateInfo;
    sTOLVAR_UPDATE_MATCH_STATE_INFO asMatchStateInfo[SQelTolvarStateBlock::kCompetitions];
    sTOLVAR_JOIN_INFO sJoinInfo;
};

// One competition's new match state: which competition (0 individual, 1
// team), then its state.
struct SQelEventTolvarUpdateMatchStateNfy {
    std::uint8_t byMatchType;
    sTOLVAR_UPDATE_MATCH_STATE_INFO sMatchStateInfo;
};

// A party's shared target marked in one of the five slots, and its release.
struct SQelEventShareTargetSelect {
    std::uint32_t hSerialId;
    std::uint8_t byMarkSlot;
};

struct SQelEventShareTargetRelease {
    std::uint32_t hSerialId;
};

// The party's five shared targets, one per mark slot; all bits set for an empty slot.
struct sSHARETARGET_INFO {
    static constexpr int kSlots = 5;
    std::uint32_t ahTarget[kSlots];
};
static_assert(sizeof(sSHARETARGET_INFO) == 20);

struct SQelEventPartyShareRes {
    std::uint16_t wResultCode;
};

struct SQelEventPartyShareNfy {
    sSHARETARGET_INFO sTargets;
};

// Hiding shown (1) or ended (0) on the object.
struct SQelEventCondHidingKi {
    std::uint32_t hSerialId;
    std::int32_t bShow;
};

// The object's life fell into (1) or rose out of (0) its low range.
struct SQelEventSobUpdateLPStatusNfy {
    std::uint32_t hSerialId;
    std::int32_t bEmergency;
};

// Set when the avatar may now change its class.
struct SQelEventChangeClassAuthorityChanged {
    std::int32_t bAllowed;
};

// A part of an object's presentation shown or hidden (2: the life gauge).
struct SQelEventSobProxyGUIUpdate {
    std::uint32_t hSerialId;
    std::uint32_t uiUpdateType;
    std::int32_t bShow;
};
