// Payloads of the simulation's movement, battle, party and play messages of the objects.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelSLHitStuff.h"
#include "engine/types/RwV3d.h"
#include "shared/rules/VyrCharState.h"

#include <cstdint>

struct sCHARSTATE;

// The observer camera of the game-master tools: a fixed viewpoint by its index, or the script's.
enum EObserverCameraType : std::int32_t { OBSERVER_CAMERA_VIEWPOINT = 0, OBSERVER_CAMERA_SCRIPT = 1 };

struct SQelEventCameraObserver {
    std::int32_t iType; // EObserverCameraType
    std::int32_t iIndex;
};

// A rider got on (1) or off (0) a bus or a vehicle.
struct SQelEventSobOnBus {
    std::uint32_t hSerialId;
    std::int32_t bRideOn;
    std::uint32_t hBusSerialId;
};

// A bus location (kind 0), a bus gone (1) or every location reset (2); the
// position and direction are borrowed, null unless kind 0.
struct SQelEventBusMove {
    std::uint8_t byMsgType;
    std::uint32_t hBusSerialId;
    std::uint32_t uiBusTblidx;
    const RwV3d* pPos;
    const RwV3d* pDir;
};

// The game server's vehicle start notice: its two values, in its order.
struct SQelEventSobVehicleStart {
    std::uint32_t hDriverSerialId;
    std::uint32_t auiData[2];
};

// 0 the ride-on ended, 1 the engine started from the bag, 2 fuel inserted
// (the fuel item), 5 the ride ended.
struct SQelEventSobVehicleEngine {
    std::uint32_t hSerialId;
    std::uint8_t byMsgType;
    std::uint32_t uiValue;
};

struct SQelEventSobVehicleStunt {
    std::uint32_t hSerialId;
};

struct SQelEventAfterEffectRemainTimeNfy {
    std::uint32_t uiTime;
};

struct SQelEventSobMove {
    std::uint32_t hSerialId;
    std::uint32_t uiMoveType; // 0 a direction move, 1 a destination move
    RwV3d vCurrLoc;
    RwV3d vDest;
    RwV3d vDir;
    std::uint8_t byMoveFlags;
    std::uint8_t byFormFlag;
    std::uint32_t uiTimeStamp;
    std::uint8_t byPathNodeNum;
    RwV3d* pPathNode;
};
static_assert(sizeof(SQelEventSobMove) == 64);

struct SQelEventSobSecondDestMove {
    std::uint32_t hSerialId;
    std::uint8_t byFormFlag;
    RwV3d vCurrLoc;
    RwV3d vDest;
    RwV3d vSecondDest;
    std::uint32_t uiTimeStamp;
};
static_assert(sizeof(SQelEventSobSecondDestMove) == 48);

struct SQelEventSobSplineMove {
    std::uint32_t hSerialId;
    std::int32_t iValue1;
    std::int32_t iValue2;
    char* pSplineName;
    RwV3d vStartPos;
};

struct SQelEventSobMoveStop {
    std::uint32_t hSerialId;
    RwV3d vLoc;
    RwV3d vDir;
};
static_assert(sizeof(SQelEventSobMoveStop) == 28);

// Where the server puts an object that is moving; its x and z make up the difference.
struct SQelEventSobAdjustMovePosition {
    std::uint32_t hSerialId;
    RwV3d vLoc;
};

struct SQelEventSobDirectionFloat {
    std::uint32_t hSerialId;
    std::uint8_t byMoveDirection;
};

// The server pushed the actor: the blow's result and damage, and where it lands.
struct SQelEventSobPushingNfy {
    std::uint32_t hSerialId;
    std::uint8_t byAttackResult;
    std::uint16_t wAttackResultValue;
    RwV3d vDestLoc;
};

struct SQelEventSobDash {
    std::uint32_t hSerialId;
    RwV3d vDest;
    std::uint8_t byMoveDirection;
    std::uint32_t uiTimeStamp;
};

struct SQelEventSobFollowMove {
    std::uint32_t hSerialId;
    std::uint32_t hTargetSerialId;
    std::uint8_t byFormFlag;
    RwV3d vCurrLoc;
    float fFollowRange;
    std::uint8_t byReason;
    std::uint32_t uiTimeStamp;
};
static_assert(sizeof(SQelEventSobFollowMove) == 36);

// Kept by the event queue but raised by no sender.
struct SQelEventSobAdjustMove {
    std::uint32_t hSerialId;
    RwV3d vAdjustLoc;
    RwV3d vAdjustDir;
};
static_assert(sizeof(SQelEventSobAdjustMove) == 28);

struct SQelEventSobAttackFollow {
    std::uint32_t hSerialId;
    std::uint32_t hDefSerialId;
};
static_assert(sizeof(SQelEventSobAttackFollow) == 8);

struct SQelEventSobStanding {
    std::uint32_t hSerialId;
    RwV3d vLoc;
    RwV3d vDir;
};

struct SQelEventSobFightingMode {
    std::uint32_t hSerialId;
    std::int32_t bFightingMode;
};

struct SQelEventSobAttack {
    std::uint32_t hAttackerSerialId;
    std::uint32_t hSyncSerialId;
    std::uint32_t hDefenderSerialId;
    std::uint8_t byAttackResult;
    std::int32_t bChainAttack;
    std::uint8_t byAttackSeq;
    std::uint8_t byBlocking;
    std::uint32_t uiDamage;
    std::uint32_t uiAbsorbedDamage;
    std::uint32_t uiReflectedDamage;
    sVYR_LP_EP_RECOVERED lpEpRecovered;
    RwV3d vPushDir;
    std::uint32_t uiSyncEventId;
};

struct SQelEventSobSpecialAttack {
    std::uint32_t hAttackerSerialId;
    std::uint32_t hSyncSerialId;
    std::uint32_t hDefenderSerialId;
    std::uint8_t byAttackType;
    std::uint8_t bySourceType;
    std::uint32_t uiSourceTblIdx;
    std::uint8_t byAttackResult;
    std::uint32_t uiDamage;
};
static_assert(sizeof(SQelEventSobSpecialAttack) == 28);

struct SQelEventSobBattleNotification {
    std::uint32_t hSerialId;
};

struct SQelEventSobAttacked {
    std::uint32_t hDefenderSerialId;
    std::uint32_t hAttackerSerialId;
};

struct SQelEventSobHit {
    std::uint32_t hDefenderSerialId;
    SHitStuff sHitStuff;
};

// A monster's move pattern, out of battle: its present unit.
// A monster noticed the avatar.
struct SQelEventBotCaution_Nfy {
    std::uint32_t hSerialId;
};

// A monster calls for help; the notice's byte picks the call's look.
struct SQelEventBotHelpMe_Nfy {
    std::uint32_t hSerialId;
    std::int32_t bIsRequester;
};

struct SQelEventSobMovePatternSync {
    std::uint32_t hSerialId;
    std::uint8_t byPatternId;
};

// The trigger object the avatar (or its vehicle) began to collide with.
struct SQelEventTSColTriggerObject {
    std::uint32_t hSerialId;
};

struct SQelEventSobCooling {
    std::uint32_t hSerialId;
    std::int32_t bStartOrEnd;
};
static_assert(sizeof(SQelEventSobCooling) == 8);

// An item use the action side turns into its request; the casting time,
// in whole seconds, comes last.
struct SQelEventActionMapItemUse {
    std::uint32_t hOwnerSerialId;
    std::uint32_t hTargetSerialId;
    std::uint8_t byPlace;
    std::uint8_t byPos;
    std::uint32_t uiExtraValue;
    std::uint8_t byExtraPlace;
    std::uint8_t byExtraPos;
    std::uint8_t byCastTime;
};
static_assert(sizeof(SQelEventActionMapItemUse) == 20);

struct SQelEventActionMapQZBUse {
    std::uint32_t hOwnerSerialId;
    std::uint32_t hTargetSerialId;
    std::uint32_t hQZBSkillSerialId;
    float fUseRange;
    std::uint8_t bySlot;
};
static_assert(sizeof(SQelEventActionMapQZBUse) == 20);

// Both sides' RP ball counts once the server decided them (-1: that side did
// not choose), and which side the avatar is.
struct SQelEventQZBRPResult {
    std::int32_t iFirstCount;
    std::int32_t iSecondCount;
    std::int32_t bAvatarIsSecond;
    std::int32_t bAvatarIsFirst;
};

struct SQelEventActionMapSocialUse {
    std::uint32_t uiTblidx;
};

// A title's effect on a character: the bone name, then the effect name;
// both borrowed for the delivery, null when the effect goes.
struct SQelEventSobStateTransition {
    std::uint32_t hSerialId;
    std::uint32_t uiTransState;
};

struct SQelEventSobAttackMode {
    std::uint32_t hSerialId;
    std::int32_t bAttackMode;
};
static_assert(sizeof(SQelEventSobAttackMode) == 8);

struct SQelEventSobJump {
    std::uint32_t hSerialId;
    std::uint8_t byMoveDirection;
    RwV3d vDir;
    RwV3d vJumpDir;
};
static_assert(sizeof(SQelEventSobJump) == 32);

struct SQelEventSobJumpDirection {
    std::uint32_t hSerialId;
    RwV3d vJumpDir;
    std::uint32_t uiTimeStamp;
};

struct SQelEventSobJumpEnd {
    std::uint32_t hSerialId;
};

struct SQelEventSobSit {
    std::uint32_t hSerialId;
    std::int32_t bSitDown;
};
static_assert(sizeof(SQelEventSobSit) == 8);

// The object-update message's payload (raised by the avatar and the globals).
struct SQelEventSobInfoUpdate {
    std::uint32_t hSerialId;
    std::uint32_t uiUpdateType;
    std::uint32_t uiParam1;
};
static_assert(sizeof(SQelEventSobInfoUpdate) == 12);

// A state record of the object as the server sends it.
struct SQelEventSobServerUpdateState {
    std::uint32_t hSerialId;
    sCHARSTATE* pState;
};

// Blocking: its mode on or off, and the cool time the server gave.
struct SQelEventBlockingNfy {
    std::int32_t bStartOrEnd;
    std::uint32_t uiCoolTime;
};

// A monster's fainting is over: who dealt the last blow.
struct SQelEventMobDie {
    std::uint32_t hSerialId;
};

// The avatar starts chasing its target: an attack under way stops.
struct SQelEventSobSendAttackEnd {
    std::uint32_t hSerialId;
};

// An actor's new target.
struct SQelEventSobTargetInfoUpdate {
    std::uint32_t hSerialId;
    std::uint32_t hTargetSerialId;
};

struct SQelEventSobSocialAction {
    std::uint32_t hSerialId;
    std::uint32_t uiTblIdx;
};

// A stunned actor turned into candy, and back.
struct SQelEventTransformCandy {
    std::uint32_t hSerialId;
    std::int32_t bTransform;
};

struct SQelEventSobServerUpdateCondition {
    std::uint32_t hSerialId;
    std::uint64_t uiCondition;
};

// The aspect record, as the state keeps it (9 bytes), right after the serial.
struct SQelEventSobServerUpdateAspect {
    std::uint32_t hSerialId;
    sASPECTSTATE sAspectState;
};

struct SQelEventSobConvertClass {
    std::uint32_t hSerialId;
    std::uint8_t byClass;
};

// A party value: its kind, the member (0xFFFFFFFF for the whole party), the value and a second one.
struct SQelEventPartyUpdate {
    std::int32_t iType;
    std::uint32_t hSerialId;
    std::uint32_t uiValue;
    std::int32_t iValue2;
};

// The avatar's party was made; the name is borrowed for the delivery.
struct SQelEventPartyCreate {
    const wchar_t* pwcPartyName;
};

// A member joined, as the party packet gives it; the name is borrowed for the delivery.
struct SQelEventPartyMemberAdd {
    std::uint32_t hSerialId;
    const wchar_t* pwcName;
    std::uint8_t byRace;
    std::uint8_t byClass;
    std::uint8_t byLevel;
    std::int32_t iLP;
    std::int32_t iMaxLP;
    std::uint16_t wEP;
    std::uint16_t wMaxEP;
    std::uint32_t uiWorldTblidx;
    std::uint32_t uiWorldId;
    RwV3d vLoc;
};

struct SQelEventPartyMemberDel {
    std::uint32_t hSerialId;
};

struct SQelEventPartyLeaderChange {
    std::uint32_t hSerialId;
};

// Where a member out of sight is.
struct SQelEventPartyMemberLocation {
    std::uint32_t hSerialId;
    std::uint32_t uiWorldId;
    std::uint32_t uiWorldTblidx;
    RwV3d vLoc;
};

// The help hints the avatar has already been shown, one bit each.
struct SQelEventHelpHint {
    std::uint32_t uiHelpHint;
};

struct SQelEventBind {
    std::uint8_t byResult;
    std::uint32_t uiValue1;
    std::uint32_t uiValue2;
};

struct SQelEventPartySelectState {
    std::uint32_t hSerialId;
    std::uint8_t byState;
};

struct SQelEventPartySelectStateInit {
    std::uint8_t byState;
    std::uint32_t uiTime;
    std::uint8_t bFlag;
};

struct SQelEventBattleDungeonStateUpdate {
    std::uint8_t byState;
    std::uint32_t uiValue[3];
};

struct SQelEventBattleDungeonLimitTime {
    std::uint32_t uiTime;
    std::uint8_t bStart;
};

struct SQelEventSobGuardCrush {
    std::uint32_t hSerialId;
};

// The quest mark over an NPC: 1 start, 2 in progress, 3 clear, 4 meet; any other removes it.
struct SQelEventQuestMark {
    std::uint32_t hSerialId;
    std::uint8_t byMarkType;
    void* pQuestMarkData;
};

// A title effect on a character: the bone name first, the effect name second.
struct SQelEventTitleEffect {
    std::uint32_t hSerialId;
    std::int32_t bCreate;
    const char* pchBoneName;
    const char* pchEffectName;
};

// The player's attack order for its pet: the pet, then what it attacks.
struct SQelEventSobPetBeginAttack {
    std::uint32_t hSerialId;
    std::uint32_t hDefenderSerialId;
};
