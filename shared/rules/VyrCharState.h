// Character state rules shared with the servers: state names, the copy of a
// state record that keeps only the bytes its state uses, and the tests that
// decide whether an item or a skill may be used.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr std::size_t kCharStateCommonBytes = 51;
// Room for the longest detail: a combo state of 255 entries of 91 bytes.
inline constexpr std::size_t kCharStateMaxBytes = 63 + 255 * 91;

// The server's character states, the first byte of a state record.
enum eCHARSTATE : std::uint8_t {
    CHARSTATE_SPAWNING = 0,
    CHARSTATE_DESPAWNING = 1,
    CHARSTATE_STANDING = 2,
    CHARSTATE_SITTING = 3,
    CHARSTATE_FAINTING = 4,
    CHARSTATE_CAMPING = 5,
    CHARSTATE_LEAVING = 6,
    CHARSTATE_MOVING = 7,
    CHARSTATE_DESTMOVE = 8,
    CHARSTATE_FOLLOWING = 9,
    CHARSTATE_FALLING = 10,
    CHARSTATE_DASH_PASSIVE = 11,
    CHARSTATE_TELEPORTING = 12,
    CHARSTATE_SLIDING = 13,
    CHARSTATE_KNOCKDOWN = 14,
    CHARSTATE_FOCUSING = 15,
    CHARSTATE_CASTING = 16,
    CHARSTATE_SKILL_AFFECTING = 17,
    CHARSTATE_KEEPING_EFFECT = 18,
    CHARSTATE_CASTING_ITEM = 19,
    CHARSTATE_STUNNED = 20,
    CHARSTATE_SLEEPING = 21,
    CHARSTATE_PARALYZED = 22,
    CHARSTATE_QZB = 23,
    CHARSTATE_SANDBAG = 24,
    CHARSTATE_CHARGING = 25,
    CHARSTATE_GUARD = 26,
    CHARSTATE_PRIVATESHOP = 27,
    CHARSTATE_DIRECT_PLAY = 28,
    CHARSTATE_OPERATING = 29,
    CHARSTATE_RIDEON = 30,
    CHARSTATE_TURNING = 31,
    CHARSTATE_AIR_JUMP = 32,
    CHARSTATE_AIR_DASH_ACCEL = 33,
};

enum eASPECTSTATE : std::uint8_t {
    ASPECTSTATE_SUPER_SOLVAN = 0,
    ASPECTSTATE_PURE_GUMERI = 1,
    ASPECTSTATE_GREAT_VUREVO = 2,
    ASPECTSTATE_FERVAX = 3,
    ASPECTSTATE_SPINNING_ATTACK = 4,
    ASPECTSTATE_VEHICLE = 5,
    ASPECTSTATE_ROLLING_ATTACK = 6,
    ASPECTSTATE_INVALID = 255,
};

// The character's aspect: its id and the aspect's own data (the vehicle's
// table index for the vehicle aspect), kept whole.
struct sASPECTSTATE {
    std::uint8_t byAspectStateId;
    std::uint8_t abyAspectStateDetail[8];
};

// The common part of a state record; on the wire it takes
// kCharStateCommonBytes (its record in the wire library).
struct sCHARSTATE_BASE {
    std::uint8_t byStateID;
    std::uint32_t dwStateTime;
    std::uint64_t qwCharCondition;
    sASPECTSTATE sAspectState;
    std::uint16_t wMode; // bit 0 fighting mode
    std::uint8_t abyReserved[2];
    float vCurLoc[3];
    float vCurDir[3];
    std::uint8_t byAirState;
};

// A state record: the common part, then a detail whose layout depends on
// the state id, kept as the bytes that follow the common part on the wire,
// with room for the longest detail.
struct sCHARSTATE {
    static constexpr std::size_t kDetailRoom = kCharStateMaxBytes - kCharStateCommonBytes;
    sCHARSTATE_BASE sCharStateBase;
    std::uint8_t abyCharStateDetail[kDetailRoom];
};

const char* QelGetCharStateString(std::uint8_t state);

// The bytes a state record uses on the wire, read from the `length` bytes
// of a record at `source`; 0 when they do not fit those bytes.
std::size_t GetCharStateSize(const void* source, std::size_t length);
// The bytes the state takes on the wire: its common part and its state's detail.
std::size_t GetCharStateSize(const sCHARSTATE& state);
// Copies the common part and the detail of the source's state, whose record
// must fit in `length` bytes on the wire; otherwise copies nothing and
// returns null.
sCHARSTATE* CopyCharState(sCHARSTATE* destination, const sCHARSTATE* source, std::size_t length);
// Copies the detail bytes a state of this id uses from `detail`, a detail as
// the wire lays it out that holds them all (GetCharStateSize said so).
void CopyCharStateDetail(sCHARSTATE& destination, std::uint8_t stateId, const std::uint8_t* detail);

bool IsValidStateToUseItem(std::uint32_t itemIndex, std::uint16_t needState, std::uint8_t charState,
                           std::uint8_t aspectState, std::uint64_t conditionFlags, bool blockA, bool blockB,
                           std::uint8_t airState);
bool Vyr_IsValidStateToUseSkill(std::uint32_t useFlags, std::uint8_t charState, std::uint8_t subState,
                                std::uint8_t aspectState, std::uint64_t conditionFlags, bool blockA, bool blockB,
                                std::uint8_t airState, std::uint16_t* resultCode);
float Vyr_GetTransformScale(eASPECTSTATE aspect, std::uint8_t grade);
