// Payload structures of the simulation messages raised by the system, network,
// world, camera, creation, movement and battle senders. Each is laid out with
// natural alignment; where the event queue copies a payload, its size is
// pinned below so that a change of layout cannot slip by.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelShortcutData.h"
#include "VyrClient/Lib/QelSimulation/core/QelTolvarInfo.h"
#include "VyrClient/Lib/QelSimulation/core/QelWorldPlayConcept.h"
#include "engine/types/RwRGBA.h"
#include "engine/types/RwV2d.h"
#include "engine/types/RwV3d.h"
#include "shared/rules/VyrCharState.h"
#include "shared/text/SVyrFormatArg.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class CQelSob;
class CQelSobActor;
struct sCHARSTATE;
struct sPC_BRIEF;
struct sMOB_BRIEF;
struct sNPC_BRIEF;

constexpr std::uint32_t INVALID_SERIAL_ID = 0xFFFFFFFF;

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

struct SQelEventVURServerState {
    EWorldPlayConcept eWorldConcept;
    std::uint32_t uiState;
};

struct SQelEventCameraSmoothingMove {
    std::int32_t bEnable;
};

struct SQelEventCameraShake {
    CQelSob* pSobObj;
    std::int32_t bFlag;
};
static_assert(sizeof(SQelEventCameraShake) == 16);

struct SQelEventCameraDash {
    CQelSob* pSobObj;
    float fSpeed;
    RwV3d vDest;
};

struct SQelEventCameraNpc {
    CQelSob* pSobObj;
};
using SQelEventCameraWGM = SQelEventCameraNpc;
using SQelEventCameraTimeMachine = SQelEventCameraNpc;

struct SQelEventCameraExplosion {
    CQelSob* pSobObj;
    std::uint32_t uiExplosionId;
};

struct SQelEventCameraTimeMachineArrive {
    std::int32_t bStart;
    CQelSob* pSobObj;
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

struct SQelEventCameraKnockDownMatrix {
    CQelSob* pSobObj;
    float fLifeTime;
};

struct SQelEventCameraFPS {
    RwV3d vCurrLookAt;
    RwV3d vTargetLookAt;
};

// The tutorial's camera target: a monster (0) or NPC (1) by table index, or a place (2).
struct SQelEventTLPlayCamera {
    std::uint32_t uiType;
    std::uint32_t uiTblIdx;
    RwV3d vLoc;
};

// The observer camera of the game-master tools: a fixed viewpoint by its index, or the script's.
enum EObserverCameraType : std::int32_t { OBSERVER_CAMERA_VIEWPOINT = 0, OBSERVER_CAMERA_SCRIPT = 1 };

struct SQelEventCameraObserver {
    std::int32_t iType; // EObserverCameraType
    std::int32_t iIndex;
};

struct SQelEventKeyboardDashMove {
    std::uint32_t uiMoveFlags;
};

// The float comes first, as the state machines read it.
struct SQelEventMouseDashMove {
    float fLimit;
    RwV3d vDest;
};

struct SQelEventAirDashMove {
    std::int32_t bHasDest;
    RwV3d vDest;
    std::uint32_t uiMoveFlags;
    std::int32_t bFlag;
};

struct SQelEventAirAccelMove {
    std::uint8_t byMoveFlags;
    std::int32_t bFlag;
};

// The keyboard's movement code.
struct SQelEventKeyboardMove {
    std::uint8_t byMoveFlags;
    std::int32_t bAvatarAngleChange; // the move turns the avatar to the angle
    float fAvatarAngleY;
};
static_assert(sizeof(SQelEventKeyboardMove) == 12);

struct SQelEventTerrainClick {
    RwV3d vPickPos;
    std::int32_t bServerSend;
};
static_assert(sizeof(SQelEventTerrainClick) == 16);

struct SQelEventActionMapJump {
    std::uint32_t uiMoveFlags;
};
// The jump in the air takes the same direction code.
using SQelEventActionMapAirJump = SQelEventActionMapJump;

// The server's air acceleration of an object: its key, its pace, where it is and where it heads.
struct SQelEventSobAirAccel {
    std::uint32_t hSerialId;
    std::uint8_t byMoveDirection;
    std::uint8_t byMoveFlag;
    RwV3d vLoc;
    RwV3d vDir;
};
static_assert(sizeof(SQelEventSobAirAccel) == 32);

// An item's use being cast: on whom, which item, and the time passed of its whole.
struct SQelEventSobItemCasting {
    std::uint32_t hSerialId;
    std::uint32_t hTargetSerialId;
    std::uint32_t uiItemTblIdx;
    float fCurrCastingTime;
    float fMaxCastingTime;
};

// Charging and blocking: their start (1) or end (0).
struct SQelEventActionMapCharging {
    std::int32_t bStartOrEnd;
};
using SQelEventActionMapBlocking = SQelEventActionMapCharging;

// The receiving state clears the success flag to refuse the turn.
struct SQelEventInputChangeHeading {
    std::int32_t bSuccess;
    std::int32_t bSmoothBalance;
    float fDeltaAngleY;
    std::uint8_t bSetAngleX;
    float fDeltaAngleX;
};

struct SQelEventSobTargetSelect {
    std::uint32_t hSerialId;
    std::int32_t bSuccess;
    std::int32_t bSelectFlag;
};
static_assert(sizeof(SQelEventSobTargetSelect) == 12);

struct SQelEventSobAttackSelect {
    std::uint32_t hSerialId;
    CQelSob* pSobObj;
};
static_assert(sizeof(SQelEventSobAttackSelect) == 16);

// Confusion and terror: on or over, whose, and at whom (or from whom).
struct SQelEventCondConfused {
    std::int32_t bAffect;
    std::uint32_t hSubject;
    std::uint32_t hTargetSerialId;
};
using SQelEventCondTerror = SQelEventCondConfused;

struct SQelEventSobTransfromSequela {
    std::uint32_t hSerialId;
};

struct SQelEventNightEffect {
    std::int32_t bOn;
};

// The part common to every creation payload (all the event queue keeps).
struct SQelEventSobCreate {
    std::uint32_t hSerialId;
    std::uint32_t uiClassId;
    CQelSob* pSobObj; // written by the object manager during the delivery
};
static_assert(sizeof(SQelEventSobCreate) == 16);
static_assert(offsetof(SQelEventSobCreate, pSobObj) == 8);

struct SQelEventSobAvatarCreate : SQelEventSobCreate {
    sCHARSTATE* pCharState;
    std::int32_t bFlag;
};

// Players, monsters and NPCs share the form; the brief is the server's record.
struct SQelEventSobCharacterCreate : SQelEventSobCreate {
    sCHARSTATE* pCharState;
    RwV3d vLoc;
    RwV3d vDir;
    const void* pBrief;
    std::int32_t bFlag;
    std::int32_t bFlag2; // NPCs only
};
using SQelEventSobPlayerCreate = SQelEventSobCharacterCreate;
using SQelEventSobMonsterCreate = SQelEventSobCharacterCreate;
using SQelEventSobNpcCreate = SQelEventSobCharacterCreate;

struct SQelEventSobPetCreate : SQelEventSobCreate {
    sCHARSTATE* pCharState;
    RwV3d vLoc;
    RwV3d vDir;
    std::int32_t bOwnerAvatar; // the avatar's own summon
    void* uPetData;            // one pointer-sized value
};

struct SQelEventSobWorldItemCreate : SQelEventSobCreate {
    RwV3d vLoc;
    std::int32_t iDropKind; // 5 money, 6 an item
    void* pBrief;
    void* pSecond;
    void* pThird;
};

struct SQelEventSobQuestItemCreate : SQelEventSobCreate {
    std::uint32_t uiTblidx;
    std::uint8_t byPos;
    std::uint8_t byCount;
};

struct SQelEventSobProjectileCreate : SQelEventSobCreate {
    static constexpr std::size_t kBoneNameRoom = 32;
    static constexpr std::size_t kSecondNameRoom = 40;
    std::uint32_t hShooterSerialId;
    std::uint32_t hTargetSerialId;
    std::uint32_t uiBehavior;
    std::uint8_t byStartKind;
    float fValue;
    std::int32_t iValue;
    std::int32_t bMultiUsesSecondName;
    char chBoneName[kBoneNameRoom];
    char chSecondName[kSecondNameRoom];
    float fTargetHeight;
    void* pExtraData;
    float fValue2;
};

struct SQelEventSobSkillCreate : SQelEventSobCreate {
    std::uint32_t hOwnerSerialId;
    std::uint32_t uiTblidx;
    std::uint8_t bySlot;
    std::uint8_t byRpBonusType; // 255 none
    std::int32_t bRpBonusAuto;
    std::int32_t iExp;
    std::uint32_t uiRemainCoolTime; // milliseconds, 0 ready
};

struct SQelEventSobQZBSkillCreate : SQelEventSobCreate {
    std::uint32_t hOwnerSerialId;
    std::uint32_t uiTblidx;
    std::uint8_t bySlot;
    std::uint32_t uiRemainCoolTime; // milliseconds
};

struct SQelEventSobActionSkillCreate : SQelEventSobCreate {
    std::uint32_t uiTblidx;
    std::uint8_t bySlot;
};

#pragma pack(push, 1)
// The item option set, copied whole; its last 12 bytes are two pairs of a
// 16-bit and a 32-bit value.
struct sITEM_OPTION_SET {
    std::uint8_t abyOption[44];
    std::uint16_t wRandomOptionType1;
    std::uint32_t dwRandomOptionValue1;
    std::uint16_t wRandomOptionType2;
    std::uint32_t dwRandomOptionValue2;
};
#pragma pack(pop)
static_assert(sizeof(sITEM_OPTION_SET) == 56);

struct SQelEventSobItemCreate : SQelEventSobCreate {
    void* pParentSobObj; // the bag item that holds it, null for none
    std::uint32_t uiTblidx;
    sITEM_OPTION_SET sOptionSet;
    std::uint8_t byPlace;
    std::uint8_t bySlot;
    std::uint8_t byStackCount;
    std::uint8_t byRank;
    std::uint8_t byGrade;
    std::uint8_t byDurability;
    std::int32_t bNeedToIdentify;
    std::int32_t iValue;
    std::int32_t iBattleAttribute;
    std::uint8_t byRestrictState;
    const wchar_t* pwszMaker;
    std::uint8_t byDurationType;
    std::int64_t nUseStartTime;
    std::int64_t nUseEndTime;
};

#pragma pack(push, 1)
// The buff packets' parameter block, copied whole.
struct sVYR_BUFF_PARAMETER {
    std::uint8_t abyData[46];
};
#pragma pack(pop)
static_assert(sizeof(sVYR_BUFF_PARAMETER) == 46);

struct SQelEventSobBuffCreate : SQelEventSobCreate {
    std::uint8_t byBuffIndex;
    std::uint8_t bySourceType;
    std::uint32_t uiSourceTblidx;
    std::uint32_t uiRemainTime;
    std::uint32_t uiKeepTime;
    sVYR_BUFF_PARAMETER sParameter;
    std::uint8_t bFlag;
};

struct SQelEventSobTriggerObjectCreate : SQelEventSobCreate {
    std::uint32_t uiTblidx;
    RwV3d vLoc;
    void* pRecord;
};

struct SQelEventSobEventObjectCreate : SQelEventSobCreate {
    void* pData;
};

struct SQelEventSobVehicleCreate : SQelEventSobCreate {
    sCHARSTATE* pCharState;
    RwV3d vLoc;
    RwV3d vDir;
    std::uint32_t uiVehicleTblidx;
    std::int32_t bDriverChild;
    std::int32_t bFlag;
};

struct SQelEventSobDynamicObjectCreate : SQelEventSobCreate {
    std::uint8_t byType;
    std::uint32_t uiTblidx;
    RwV3d vLoc;
    std::uint8_t byState;
    std::uint32_t hOwnerSerialId;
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

struct SQelEventSobDelete {
    std::uint32_t hSerialId;
};
static_assert(sizeof(SQelEventSobDelete) == 4);

struct SQelEventSobSummonPetSpawnSync {
    std::uint32_t hSerialId;
    std::uint32_t hPetSerialId;
};

// A server correction of a moving object: where it is and faces; the receiver writes the object's direction
// key into the first byte of the last field.
struct SQelEventSobMoveSync {
    std::uint32_t hSerialId;
    RwV3d vLoc;
    RwV3d vDir;
    std::uint32_t uiMoveFlags;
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

struct SQelEventSobDirectionFloat {
    std::uint32_t hSerialId;
    std::uint8_t byMoveDirection;
};

// An NPC's nickname line becomes the NPC text of the id.
struct SQelEventChangeNickName {
    std::uint32_t hSerialId;
    std::uint32_t uiNickNameTblidx;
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

#pragma pack(push, 1)
struct sVYR_LP_EP_RECOVERED {
    std::uint8_t bIsLpRecoveredWhenHit;
    std::uint32_t dwLpRecovered;
    std::uint8_t bIsEpRecoveredWhenHit;
    std::uint32_t dwEpRecovered;
};
#pragma pack(pop)
static_assert(sizeof(sVYR_LP_EP_RECOVERED) == 10);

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
static_assert(sizeof(SQelEventSobAttack) == 64);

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

// What one blow restores or drains besides its damage; packed because the
// attack and hit records carry it byte for byte.
#pragma pack(push, 1)
struct SAttackDamageStuff {
    std::int32_t iDamage = 0;
    std::int32_t iSecondAmount = 0;
    std::int32_t iThirdAmount = 0;
    std::uint8_t bLpRestored = 0;
    std::int32_t iLpRestored = 0;
    std::uint8_t bEpRestored = 0;
    std::int32_t iEpRestored = 0;
    std::uint16_t wSpare = 0;
    float fDrainValue = 0.0f;
    float fSecondDrainValue = 0.0f;
    std::uint8_t abyDrainRecords[16] = {};
};
#pragma pack(pop)
static_assert(sizeof(SAttackDamageStuff) == 48);

// One blow on one target as an attack's hit event delivers it: copied whole
// into the hit message. The hit word: bits 0-3 result, 4-5 delivery (0
// physical, 1 energy), 6-9 what the target does, 10-13 attack kind, 14
// critical, 15 chained, 16-19 hit index, 20 power hit, 21-28 guard kind.
struct SHitStuff {
    std::uint64_t uiHitWord = 0;
    std::uint32_t hAttackerSerialId = INVALID_SERIAL_ID;
    std::uint32_t hTargetSerialId = INVALID_SERIAL_ID;
    SAttackDamageStuff sDamage;
    std::uint32_t uiSkillTblId = 0;
    std::uint32_t uiProjectileBehaviorId = 0;
    std::uint8_t byShotType = 0;
    std::uint8_t bySubWeaponShotFlag = 0;
    float fSpeed = 10.0f;
    std::int32_t bMainHand = 1;
    std::int32_t bCreateHitStuffEffect = 1;
    char chBoneName[32] = {};
    char chProjectileEffectKey[40] = {};
    char chTargetEffectKey[40] = {};
    std::uint8_t byTargetAttach = 0;
    float fTargetHeight = 0.7f;
    std::uint8_t byTargetEffectDir = 0;
    char chWordEffect[40] = {};
    RwV3d vPushDir{};
    std::int32_t bCameraShake = 0;
    float fShakeFactor = 8.0f;
    float fShakeMaxHeight = 2.0f;
    std::uint32_t uiSyncEventId = INVALID_SERIAL_ID;
    const void* pProjectileData = nullptr;
    std::int32_t bHitSoundEcho = 0;
};
static_assert(sizeof(SHitStuff) == 296);
static_assert(offsetof(SHitStuff, vPushDir) == 252);

struct SQelEventSobHit {
    std::uint32_t hDefenderSerialId;
    SHitStuff sHitStuff;
};
static_assert(sizeof(SQelEventSobHit) == 304);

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

struct SQelEventActionMapSocialUse {
    std::uint32_t uiTblidx;
};

struct sPRIVATESHOP_SHOP_DATA;

// A private shop's change: the event (0 created, 1 exited, 2 opened, 3
// closed), its state, whether it is the avatar's own, and the shop, whose
// first 32 bits are its owner's serial.
struct SQelEventPrivateShopState {
    std::uint32_t uiEventType;
    std::uint32_t uiPrivateShopState;
    std::int32_t bIsAvatarShop;
    const sPRIVATESHOP_SHOP_DATA* pPrivateShopData;
};

// A title's effect on a character: the bone name, then the effect name;
// both borrowed for the delivery, null when the effect goes.
struct SQelEventSobStateTransition {
    std::uint32_t hSerialId;
    std::uint32_t uiTransState;
};

// The state queries: the sender clears the answers, the actor's state agent fills them.
struct SQelEventSobGetState {
    std::uint32_t hSerialId;
    std::uint8_t byServerState;
    std::uint8_t byClientState;
    const char* pStateName;
};

struct SQelEventSobGetFightingMode {
    std::uint32_t hSerialId;
    std::uint8_t byFightingMode;
};

struct SQelEventSobGetAirMode {
    std::uint32_t hSerialId;
    std::uint8_t byAirMode;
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

struct SQelEventSobShowNfy {
    std::uint32_t hSerialId;
    std::int32_t bShow;
};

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

// The bindings the game server keeps: a count, then that many records.
struct SQelEventActionMapLoadInfo {
    std::uint8_t byCount;
    sSHORTCUT_DATA asData[QEL_MAX_SHORTCUT_RECORDS];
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

struct SQelEventActionMapUpdateRes {
    std::int32_t bSuccess;
};

struct SQelEventActionMapClientNotify {
    std::uint8_t byType;
    std::uint16_t wParam1;
    std::uint16_t wParam2;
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

// The tutorial's look: its skin name (borrowed), two colours, a value, a
// word and four points, passed to the tutorial dialogs as the script gave them.
struct SQelEventTLDefaultSkin {
    const char* pcFontName;
    RwRGBA rgbFontBackColor;
    RwRGBA rgbFontColor;
    std::int32_t nFontSize;
    std::uint32_t uiFontAllign;
    RwV2d vFontOffset;
    RwV2d vMsgLayerOffset;
    RwV2d vOkOffset;
    RwV2d vIMGOffset;
};

// A tutorial guide text shown (1) or hidden (0) over the fade time.
struct SQelEventTLGuideMsg_ShowHide {
    std::uint32_t uiTextTblIdx;
    float fFadeInOutTime;
    std::int32_t bShow;
};

struct SQelEventTLGuideMsg_ChangeColor {
    std::uint32_t uiTextTblIdx;
    float fFadeInOutTime;
    RwRGBA rgbFontBackColor;
    RwRGBA rgbFontColor;
};

// A guide picture (its name borrowed) shown or hidden, with its size factor.
struct SQelEventTLGuideIMG_ShowHide {
    const char* pcFileName;
    float fFadeInOutTime;
    std::int32_t bShow;
    float fSizeRate;
};

struct SQelEventTLGuideIMGOk_ShowHide {
    float fFadeInOutTime;
    std::int32_t bShow;
};

// A pointer at an interface element: its kind, its target's name (borrowed, none when hiding), its place.
struct SQelEventTLUIIndicator_ShowHide {
    std::uint32_t uiTLIndicatorType;
    const char* pcFlashName;
    RwV2d vFocusOffPos;
    std::int32_t bShow;
};

struct SQelEventTLExcuteQuest {
    std::uint16_t tQuestID;
};

// The tutorial's lock of dialog moving (non-zero locks).
struct SQelEventTLDisableDialogMoveOption {
    std::int32_t bDisable;
};

// The direction mark: 1 points at the position, 0 clears it (it was reached).
struct SQelEventDirectionNfy {
    std::int32_t iType;
    RwV3d vLoc;
};

// A tutorial lock of one input kind (non-zero locks); the keyboard and
// attack locks share the layout.
struct SQelEventTLMouseInputLockUnlock {
    std::uint32_t uiType;
    std::int32_t bLock;
};
using SQelEventTLKeyboardInputLockUnlock = SQelEventTLMouseInputLockUnlock;
using SQelEventTLAttackLockUnlock = SQelEventTLMouseInputLockUnlock;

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

// Whether the tutorial's skip button may skip (non-zero allows).
struct SQelEventTLEnableSkip {
    std::int32_t bEnable;
};

// The wish creature's narration: its picture, its words, 0 start, 3 end.
struct SQelEventZRXNarration {
    const char* pImage;
    const wchar_t* pText;
    std::int32_t iType;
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
static_assert(offsetof(SQelEventTolvarStateInfoNfy, sStateInfo) == 8);
static_assert(offsetof(SQelEventTolvarStateInfoNfy, asMatchStateInfo) == 19);
static_assert(offsetof(SQelEventTolvarStateInfoNfy, sJoinInfo) == 37);

// A party's shared target marked in one of the five slots, and its release.
struct SQelEventShareTargetSelect {
    std::uint32_t hSerialId;
    std::uint8_t byMarkSlot;
};

struct SQelEventShareTargetRelease {
    std::uint32_t hSerialId;
};

// The party's five shared targets, one per mark slot; all bits set for an empty slot.
#pragma pack(push, 1)
struct sSHARETARGET_INFO {
    static constexpr int kSlots = 5;
    std::uint32_t ahTarget[kSlots];
};
#pragma pack(pop)
static_assert(sizeof(sSHARETARGET_INFO) == 20);

struct SQelEventPartyShareRes {
    std::uint16_t wResultCode;
};

struct SQelEventPartyShareNfy {
    sSHARETARGET_INFO sTargets;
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

// An object plays one animation.
// A direction the server or a script plays on an actor: its kind, the
// direction's table index, a flag and a time.
struct SQelEventSobDirectPlay {
    std::uint32_t hSerialId;
    std::uint8_t byDirectType;
    std::uint32_t uiTblidx;
    std::int32_t bFlag;
    float fTime;
};

// A trigger object takes a main and a sub state (a cinematic passes time 0).
struct SQelEventTObjectUpdateState {
    std::uint32_t hSerialId;
    std::uint32_t uiTObjectId;
    std::uint8_t byMainState;
    std::uint8_t bySubState;
    std::uint32_t uiStateTime;
};

// A cinematic scales an object to a size over a time.
struct SQelEventSobCinematicScale {
    std::uint32_t hSerialId;
    float fScale;
    float fTime;
};

// A cinematic switches a named interface command on or off (the name is borrowed).
struct SQelEventCinematicGuiCommand {
    const char* pcCommand;
    std::int32_t bShow;
};

// Another player's jump in the air: its move direction and where it began.
struct SQelEventSobAirJump {
    std::uint32_t hSerialId;
    std::uint8_t byMoveDirection;
    RwV3d vLoc;
};

struct sDYNAMIC_OBJECT_BRIEF;
struct sDYNAMIC_OBJECT_STATE;
// A dynamic object's new state (the state record's first byte); both records borrowed.
struct SQelEventDynamicObjectUpdateState {
    std::uint32_t hSerialId;
    const sDYNAMIC_OBJECT_BRIEF* pBrief;
    const sDYNAMIC_OBJECT_STATE* pState;
};

// The player's attack order for its pet: the pet, then what it attacks.
struct SQelEventSobPetBeginAttack {
    std::uint32_t hSerialId;
    std::uint32_t hDefenderSerialId;
};

// A player opens its shop: the name (at most 32 characters), flag and state.
struct SQelEventSobPrivateShop {
    std::uint32_t hSerialId;
    wchar_t wszName[33];
    std::int32_t iFlag;
    std::uint8_t byShopState;
};

struct SQelEventSobAnimPlay {
    std::uint32_t hSerialId;
    std::uint32_t uiAnimId;
    std::int32_t bFlag;
    float fTime;
};

using eBROAD_MSG_UI_DIR_TYPE = std::uint32_t;
using eBROAD_MSG_UI_SHOWHIDE_DIR_TYPE = std::uint32_t;
using eBROAD_MSG_UI_BALLOON_SHAPE_TYPE = std::uint32_t;
using eBROAD_MSG_UI_SPEECH_DIR_TYPE = std::uint32_t;
using eBROAD_MSG_OWNER_CONDITION = std::uint32_t;
using eBROAD_MSG_OWNER_TYPE = std::uint32_t;

// One broadcast balloon or notice and the owner it is shown for.
struct sBROAD_MSG_DATA {
    eBROAD_MSG_UI_DIR_TYPE eUIDirType = 0;
    eBROAD_MSG_UI_SHOWHIDE_DIR_TYPE eUIShowHideType = 0;
    eBROAD_MSG_UI_BALLOON_SHAPE_TYPE eUIBalloonShapeType = 0;
    eBROAD_MSG_UI_SPEECH_DIR_TYPE eUISpeechDirType = 0;
    eBROAD_MSG_OWNER_CONDITION uiOwnerCondition = 0;
    eBROAD_MSG_OWNER_TYPE eOwnerType = 0;
    std::uint32_t uiOwnerTblidx = 0;
    std::wstring wstrSpeech;
    float fDisplayTime = 0.0f;
};

// Source kinds: 0 a trigger action, 1 an emergency notice, 2 a mini narration.
struct SQelEventBroadMsgBegNfy {
    std::uint8_t byMsgType = 0;
    std::vector<sBROAD_MSG_DATA> defMsgDataList;
};

// The end of the broadcasts of one kind.
struct SQelEventBroadMsgEndNfy {
    std::uint8_t byMsgType = 0;
};

// A chat display option: its kind and two values.
struct SQelEventGameChatOption {
    std::uint8_t byType;
    std::uint8_t byData1;
    std::uint8_t byData2;
};

// The quick-slot rows shown: the second and the third row's options.
struct SQelEventQuickSlotGuiMode {
    std::int32_t bExpand1;
    std::int32_t bExpand2;
};

struct SQelEventQuickSlotLockMode {
    std::int32_t bLock;
};
