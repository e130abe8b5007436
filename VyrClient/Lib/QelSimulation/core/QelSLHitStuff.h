// What one blow carries: its damage and drains, the hit on one target and the
// LP/EP a hit restores; attack states, battle messages and projectiles share
// them.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelSerialId.h"
#include "engine/types/RwV3d.h"

#include <cstddef>
#include <cstdint>

// The LP and EP a blow gave back to its attacker, filled from the attack
// notice's record.
struct sVYR_LP_EP_RECOVERED {
    std::uint8_t bIsLpRecoveredWhenHit;
    std::uint32_t dwLpRecovered;
    std::uint8_t bIsEpRecoveredWhenHit;
    std::uint32_t dwEpRecovered;
};

// What one blow restores or drains besides its damage; the attack and hit
// records carry it whole.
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
