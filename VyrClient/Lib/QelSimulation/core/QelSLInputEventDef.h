// Payloads of the simulation's input messages: the player's keys, mouse and action map, and the
// targets they select.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelShortcutData.h"
#include "engine/types/RwV3d.h"

#include <cstdint>

class CQelSob;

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

// The bindings the game server keeps: a count, then that many records.
struct SQelEventActionMapLoadInfo {
    std::uint8_t byCount;
    sSHORTCUT_DATA asData[QEL_MAX_SHORTCUT_RECORDS];
};

struct SQelEventActionMapUpdateRes {
    std::int32_t bSuccess;
};

struct SQelEventActionMapClientNotify {
    std::uint8_t byType;
    std::uint16_t wParam1;
    std::uint16_t wParam2;
};
