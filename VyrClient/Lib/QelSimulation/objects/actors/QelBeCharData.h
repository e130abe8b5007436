// The orders an actor's current state carries out, shared by its agent, its
// states and its behaviours: the control record, the move request and the
// jump record, the skill record (whose casting times the casting bar reads)
// and the last hit; the attack and combo records join with the states that
// use them.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelSerialId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLHitStuff.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"
#include "engine/types/RwV3d.h"

#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>

// The object the actor acts on, and one state's own values.
struct SCtrlStuff {
    std::uint32_t uiCtrlWord;
    std::uint32_t hTargetSerialId;
    float fTargetRange;
    union {
        // The server's state detail byte (spawn, despawn, teleport or stun kind).
        std::uint8_t byStateDetail;
        // Riding a bus or a vehicle: the serial of what carries the actor.
        struct {
            std::uint32_t hTargetSerialId;
        } sRide;
        // A direction to play: 0 scripted (the direction link record), 1 an animation.
        struct {
            std::uint32_t uiKind;
            std::int32_t bTimed; // an animation's loop
            float fPlayTime;
            std::uint8_t byDirectType; // 255 for an animation
            std::uint32_t uiTblidx;
            std::uint32_t uiAnimId;
        } sDirectPlay;
        // Operating a trigger object: the object, a word, and the direction-link
        // record that names the operator's animation.
        struct {
            std::uint32_t hTargetSerialId;
            std::uint16_t wValue;
            std::uint32_t uiDirectTblidx;
        } sTriggerOperate;
        // A push the server reported: the blow's result and damage, and where it ends.
        struct {
            std::uint8_t byResult;
            std::uint16_t wDamage;
            RwV3d vDestLoc;
        } sPushing;
        // The player's private shop: its name, flag and state.
        struct {
            wchar_t wszShopName[33];
            std::uint32_t uiShopFlag;
            std::uint8_t byShopState;
        } sPrivateShop;
        // A heading change: degrees of yaw, and of pitch when the flag is set.
        struct {
            float fDeltaAngleY;
            std::uint32_t bPitch;
            float fDeltaAngleX;
        } sHeading;
    } uExtra;
    std::uint32_t hExtraSerialId;
    // A vehicle's: copied from its driver when the vehicle is made.
    struct {
        // The mount was learnt while the driver appeared: no mount show.
        std::int32_t bRideOnAtAppearance;
        std::int32_t bRideOn;
        RwV3d vStartPos;
        std::uint32_t auiStartData[2];
    } sVehicle;
};

// Move types, forms and paces of a move request.
enum : std::uint8_t {
    QEL_MOVE_TYPE_NONE = 0,
    QEL_MOVE_TYPE_DIRECTION = 1,
    QEL_MOVE_TYPE_DESTINATION = 2,
    QEL_MOVE_TYPE_FOLLOW = 3,
    QEL_MOVE_TYPE_DASH = 4,
    QEL_MOVE_TYPE_TARGET_DASH = 5, // a skill's dash to its target
    QEL_MOVE_TYPE_AIR_JUMP = 6,
    QEL_MOVE_FORM_GROUND = 0,
    QEL_MOVE_FORM_SWIMMING = 1,
    QEL_MOVE_FORM_FLYING = 2,
    QEL_MOVE_FORM_SPLINE = 3,
    QEL_MOVE_FORM_BUS = 4,
    QEL_MOVE_PACE_RUN = 1,
    QEL_MOVE_PACE_FLY = 3,
    QEL_MOVE_PACE_AIR_DASH = 4,
    QEL_MOVE_PACE_AIR_ACCEL = 5,
    QEL_MOVE_PACE_JUMP = 7,
    QEL_MOVE_PACE_DASH = 8,
};

inline constexpr int kMaxPathNodes = 20;

// Where a fall begins: the move behaviours write it when the actor leaves
// the ground, the falling behaviour reads it.
struct SFallingStuff {
    std::uint8_t byMoveFlags = 0; // the direction key
    RwV3d vDir{};
    float fLandingHeight = 0.0f;
    float fFallSpeed = 0.0f;
};

// The move request a state's move behaviour carries out; the behaviours
// write back whether the move was blocked (bit 0) or must fall (bit 1).
struct SMoveStuff {
    std::uint8_t byType = QEL_MOVE_TYPE_NONE;
    std::uint8_t byForm = QEL_MOVE_FORM_GROUND;
    std::uint8_t byPace = 0;
    std::uint8_t byMoveFlags = 0; // the direction key
    RwV3d vCurrLoc{};
    RwV3d vDir{};
    RwV3d vDest{};
    RwV3d vSecondDest{};
    float fFollowRange = 0.0f;
    std::uint32_t hFollowSerialId = 0xFFFFFFFF;
    std::uint8_t byPathNodeNum = 0;
    RwV3d arrPathNode[kMaxPathNodes]{};
    std::uint8_t byMoveResult = 0;
    std::uint32_t bSplineGroundCheck = 0;
    std::uint32_t bSplineRunMove = 0;
    char chSplineName[32] = {};

    // A dash to a target until within `range`: a skill's or a combo's approach.
    void SetTargetDash(std::uint32_t target, float range, std::uint8_t form, std::uint8_t pace)
    {
        byPathNodeNum = 0;
        byMoveResult = 0;
        byType = QEL_MOVE_TYPE_TARGET_DASH;
        byForm = form;
        byPace = pace;
        byMoveFlags = 0;
        hFollowSerialId = target;
        fFollowRange = range;
    }
    // A new move follows nothing, has no path and no outcome yet.
    void ResetFollow()
    {
        hFollowSerialId = 0xFFFFFFFF;
        byPathNodeNum = 0;
        byMoveResult = 0;
    }
};

// The jump record: where the jump goes and how far it has got (0 none,
// 1 take-off, 2 in the air, 3-6 the landings).
struct SJumpStuff {
    RwV3d vJumpDir{};
    std::int32_t eJumpState = 0;
};

struct SSkillStuff {
    std::uint32_t hTargetSerialId = 0xFFFFFFFF;
    std::uint32_t hSkillSerialId = 0xFFFFFFFF;
    std::uint32_t uiSkillTblId = 0xFFFFFFFF;
    std::uint8_t byFlag0 = 0;
    std::uint8_t byFlag1 = 255;
    float fCurrCastingTime = 0.0f;
    float fMaxCastingTime = 0.0f;
    RwV3d vPos{};
    RwV3d vFinalLoc{};
};

// A combo (QZB): whose it is, on whom, which set, the steps the server had
// resolved before this client showed it, the steps to show and the server's
// stage records (91 bytes each: step, result, damage, drains, guard, push, place).
struct SQZBStuff {
    static constexpr int kMaxStages = 10;
    static constexpr int kStageSize = 91;
    std::uint32_t hOwnerSerialId = 0xFFFFFFFF;
    std::uint32_t hTargetSerialId = 0xFFFFFFFF;
    std::uint32_t uiQZBSkillId = 0;
    std::uint8_t bySlot = 0;
    std::uint8_t bySkipCount = 0;
    std::uint8_t byStepCount = 0;
    std::uint8_t byStageCount = 0;
    std::uint8_t abyStage[kMaxStages][kStageSize] = {};
};

inline std::uint32_t HitResult(const SHitStuff& hit)
{
    return static_cast<std::uint32_t>(hit.uiHitWord & 0xF);
}

inline std::uint32_t HitTargetBehavior(const SHitStuff& hit)
{
    return static_cast<std::uint32_t>((hit.uiHitWord >> 6) & 0xF);
}

// What one attack does to one target, as the server decided it. The result
// word: bits 0-3 result, 10-13 attack kind (0 plain, else skill or combo),
// 14 critical, 15 chained, 21-28 guard kind (255 none).
struct SAttackStuff {
    std::uint64_t uiResultWord = 0;
    std::uint32_t hAttackerSerialId = INVALID_SERIAL_ID;
    std::uint32_t hDefenderSerialId = INVALID_SERIAL_ID;
    std::uint8_t byAttackSequence = 0;
    SAttackDamageStuff sDamage;
    std::uint32_t uiSkillTblId = 0;
    RwV3d vPushDir{};
    std::int32_t bAnimSpeedApply = 0;
    std::uint32_t uiExtraValue = INVALID_SERIAL_ID; // the HP sync unit's id
    RwV3d vFinalLoc{};
};

inline constexpr int kMaxAttackStuff = 32;

// The attacks a fighting, skill or combo state plays: one per target.
struct CQelAttackData {
    std::uint8_t byAttackStuffCount = 0;
    std::uint8_t bySkillActionFlag = 0;
    SAttackStuff sAttackStuff[kMaxAttackStuff];
};

inline std::uint32_t AttackResult(const SAttackStuff& attack)
{
    return static_cast<std::uint32_t>(attack.uiResultWord & 0xF);
}

inline std::uint32_t AttackKind(const SAttackStuff& attack)
{
    return static_cast<std::uint32_t>((attack.uiResultWord >> 10) & 0xF);
}

inline std::uint32_t AttackGuardKind(const SAttackStuff& attack)
{
    return static_cast<std::uint32_t>((attack.uiResultWord >> 21) & 0xFF);
}

// The server's move corrections for an object, oldest first, and the one being applied.
struct SMoveSyncStuff {
    std::deque<std::unique_ptr<SQelEventSobMoveSync>> m_dequeMoveSync;
    std::unique_ptr<SQelEventSobMoveSync> m_pApplying;

    void Clear()
    {
        m_pApplying.reset();
        m_dequeMoveSync.clear();
    }
};

// Value-initialised from its pool: the control record starts zero-filled,
// the hit names no attacker and no target.
class CQelBeCharData
{
    QEL_DECLARE_FREELIST(CQelBeCharData)
public:
    SCtrlStuff sCtrlStuff{};
    SFallingStuff sFallingStuff;
    SMoveStuff sMoveStuff;
    SMoveSyncStuff sMoveSyncStuff;
    SJumpStuff sJumpStuff;
    SSkillStuff sSkillStuff;
    SQZBStuff sQZBStuff;
    SHitStuff sHitStuff{};
    CQelAttackData sAttackData;
};
