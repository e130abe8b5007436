// The payloads of the skill, combo-skill and buff messages, and the server's
// records they carry.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelSLBuffParameter.h"
#include "shared/rules/VyrCharState.h"
#include "engine/types/RwV3d.h"

#include <cstddef>
#include <cstdint>

class CQelSobActor;

// A skill's result and a buff are filled field by field from their records
// in the wire library (QelSLSkillRecords.h); a passive change is kept whole.

// One effect of a skill on one target: its kind (0 plain value, 1 and 2
// damage with side amounts, 3 drain), the value and two side records of a
// pair of values each.
struct sSKILL_RESULT_EFFECT {
    std::uint32_t eResultType;
    float fResultValue;
    float afSide[2][2];
};

// What a skill did to one target.
struct sSKILL_RESULT {
    std::uint32_t hTarget;
    std::uint8_t byAttackResult;
    sSKILL_RESULT_EFFECT effect[2];
    float afRestore[2];           // LP and EP given back to the caster
    std::uint8_t byBlockedAction; // guard kind, 255 none
    RwV3d vShift;
    RwV3d vFinalLoc;
    std::uint8_t abyReserved[4];
};

// A passive skill's change to one skill record: its kind 0-7 and the value.
struct sVYR_UPDATED_SKILL_DATA {
    std::uint8_t byPassiveType;
    std::uint8_t abyValue[15];
};

// One buff as the server lists it.
struct sBUFF_INFO {
    std::uint8_t buffIndex;
    std::uint32_t sourceTblidx;
    std::uint8_t bySourceType; // 0 skill, 1 item
    std::uint32_t dwKeepTime;  // milliseconds
    std::uint32_t dwRemainTime;
    std::uint8_t bActive;
    sVYR_BUFF_PARAMETER sParameter;
};

// Kept whole as its block came.
static_assert(sizeof(sVYR_UPDATED_SKILL_DATA) == 16 && alignof(sVYR_UPDATED_SKILL_DATA) == 1);

constexpr std::size_t QEL_MAX_SKILL_RESULT = 32;

struct SQelEventActionMapSkillUse {
    std::uint32_t hSerialId; // the skill's owner
    std::int32_t iFlag;
    std::uint32_t hTargetSerialId;
    std::uint32_t hSkillSerialId;
    float fRange;
    std::uint8_t bySkillSlotIdx;
    std::uint8_t byRpBonusType; // 255 none
    std::uint32_t uiSkillTblId;
};
static_assert(sizeof(SQelEventActionMapSkillUse) == 28);

struct SQelEventSobSkillCancel {
    std::uint32_t hSerialId;
    std::uint16_t wReason;
};
static_assert(sizeof(SQelEventSobSkillCancel) == 8);

struct SQelEventSobSkillAffectingCancel {
    std::uint32_t hSerialId;
};

struct SQelEventSobSkillCasting {
    std::uint32_t hSerialId;
    std::uint32_t hTargetSerialId;
    std::uint32_t uiSkillTblId;
    float fCurrCastingTime;
    float fMaxCastingTime;
};
static_assert(sizeof(SQelEventSobSkillCasting) == 20);

// A skill's outcome; the results are borrowed from the packet.
struct SQelEventSobSkillAction {
    std::uint32_t hSerialId;
    std::uint16_t wResultCode;
    std::uint32_t hTargetSerialId;
    std::uint32_t uiSkillTblidx;
    std::uint8_t byRpBonusType;
    std::uint8_t byResultCount;
    const sSKILL_RESULT* pSkillResult;
    std::uint32_t dwReserved;
    RwV3d vFinalLoc;
};
static_assert(sizeof(SQelEventSobSkillAction) == 48);

struct SQelEventSobSkillActioned {
    std::uint32_t hSerialId; // the one acted on
    std::uint32_t hCasterSerialId;
};

// Learned, upgraded and combo skills all name owner, slot and record.
struct SQelEventSobSkillAdd {
    std::uint32_t hSerialId;
    std::uint8_t bySkillSlotIdx;
    std::uint32_t uiSkillTblId;
};
using SQelEventSobSkillUpgrade = SQelEventSobSkillAdd;
using SQelEventSobQZBSkillAdd = SQelEventSobSkillAdd;

struct SQelEventSobQZBSkillAction {
    std::uint32_t hSerialId;
    const sCHARSTATE* pCharState; // borrowed
};

struct SQelEventSobSocialActionCooling {
    std::uint32_t uiTblidx;
};

struct SQelEventSetSkillPassiveEffect {
    std::uint32_t hSerialId;
    std::uint8_t bySkillSlotIdx;
    const sVYR_UPDATED_SKILL_DATA* pData; // borrowed
};

struct SQelEventRpBonusSetupRes {
    std::uint32_t uiSkillTblId;
    std::uint8_t bySkillSlotIdx;
    std::uint8_t byRpBonusType;
    std::int32_t bRpBonusAuto;
};

struct SQelEventSobBuffAdd {
    std::uint32_t hSerialId;
    std::uint8_t byBuffIndex;
    std::uint8_t bySourceType;
    std::uint32_t uiSourceTblidx;
    std::uint32_t uiRemainTime; // milliseconds
    std::uint32_t uiKeepTime;
    sVYR_BUFF_PARAMETER sParameter;
    std::uint8_t bFlag;
};

struct SQelEventSobBuffDrop {
    std::uint32_t hSerialId;
    std::uint8_t byBuffIndex;
    std::uint8_t bySourceType;
};

struct SQelEventSobBuffRefreshAll {
    std::uint32_t hSerialId;
    std::uint8_t byCount;
    const sBUFF_INFO* pBuffInfo; // borrowed
};

struct SQelEventSobBuffActivate {
    std::uint32_t hSerialId;
    const sBUFF_INFO* pBuffInfo; // borrowed
};

struct SQelEventSobBuffAutoRecover {
    std::uint32_t hSerialId;
    std::uint8_t byBuffIndex;
    std::uint32_t uiInterval; // milliseconds
    std::uint32_t uiRemainValue;
};

struct SQelEventSobMarkSelect {
    std::uint32_t hSerialId;
};

struct SQelEventSobMarkRelease {
    std::uint32_t hSerialId;
};

struct SQelEventSobCastingDirect {
    CQelSobActor* pActor;
    std::int32_t iKind; // 0 item, 1 skill
    std::int32_t bStart;
};

// A skill the avatar used, for the trigger system: kind 0 dash, 1 guard,
// 2 charging, 3 skill, 4 combo skill.
struct SQelEventTSSkillUse {
    std::uint32_t uiSkillType;
    std::uint32_t uiSkillTblIdx;
    std::uint8_t byRpBonusType;
    std::uint8_t byTargetCount;
    std::uint32_t ahTargets[QEL_MAX_SKILL_RESULT];
};

// A character's transformation: its aspect record as the server sends it.
struct SQelEventTransform {
    std::uint32_t hSerialId;
    sASPECTSTATE sAspectState;
};

struct SQelEventMobTransform {
    std::uint32_t hSerialId;
    std::uint32_t uiMobTblidx;
};

// Where the community target was chosen.
enum ECommuTargetType : std::uint32_t {
    COMMU_TARGET_FRIEND = 0,
    COMMU_TARGET_GUILD = 1,
    COMMU_TARGET_PARTY = 2,
};

struct SQelEventCommuTargetSelect {
    std::uint32_t uiCharID; // 0 for a party member
    std::uint32_t hSerialId;
    wchar_t awcName[17];
    ECommuTargetType eType;
};

struct SQelEventChargingNfy {
    std::int32_t bStart;
};

struct SQelEventEnableAir {
    bool bEnable;
};
