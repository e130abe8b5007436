// A character's state as the object, status and world-entry packets carry
// it: the aspect and the common part of a state record, and the simulation's
// own state filled from them and back through one field list each. The detail that follows the
// common part is a block whose layout depends on the state (the state rules
// say which bytes of it a state uses).
#pragma once
#include "VyrShared/VyrWire/VyrWireFields.h"
#include "VyrShared/VyrWire/records/VyrRecordCopy.h"
#include "shared/rules/VyrCharState.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

struct SAspectStateRecord : CVyrWireRecord<SAspectStateRecord> {
    static constexpr std::size_t kBytes = 9;
    std::uint8_t byAspectStateId = ASPECTSTATE_INVALID;
    WireArray<std::uint8_t, 8> abyAspectStateDetail;
    static auto Fields(auto& r) { return std::tie(r.byAspectStateId, r.abyAspectStateDetail); }
};

struct SCharStateBaseRecord : CVyrWireRecord<SCharStateBaseRecord> {
    static constexpr std::size_t kBytes = kCharStateCommonBytes;
    std::uint8_t byStateID = 0;
    std::uint32_t dwStateTime = 0;
    std::uint64_t qwCharCondition = 0;
    SAspectStateRecord sAspectState;
    std::uint16_t wMode = 0; // bit 0 fighting mode
    WireArray<std::uint8_t, 2> abyReserved;
    WireArray<float, 3> vCurLoc;
    WireArray<float, 3> vCurDir;
    std::uint8_t byAirState = 0;
    static auto Fields(auto& r)
    {
        return std::tie(r.byStateID, r.dwStateTime, r.qwCharCondition, r.sAspectState, r.wMode, r.abyReserved,
                        r.vCurLoc, r.vCurDir, r.byAirState);
    }
};

// The kept aspect and its record, field by field: `each(kept field, record field)`.
template <class Kept, class Record, class Each>
void Vyr_AspectStateFields(Kept& aspect, Record& r, Each each)
{
    each(aspect.byAspectStateId, r.byAspectStateId);
    each(aspect.abyAspectStateDetail, r.abyAspectStateDetail.items);
}

// The kept common part and its record, field by field.
template <class Kept, class Record, class Each>
void Vyr_CharStateBaseFields(Kept& base, Record& r, Each each)
{
    each(base.byStateID, r.byStateID);
    each(base.dwStateTime, r.dwStateTime);
    each(base.qwCharCondition, r.qwCharCondition);
    Vyr_AspectStateFields(base.sAspectState, r.sAspectState, each);
    each(base.wMode, r.wMode);
    each(base.abyReserved, r.abyReserved.items);
    each(base.vCurLoc, r.vCurLoc.items);
    each(base.vCurDir, r.vCurDir.items);
    each(base.byAirState, r.byAirState);
}

inline sASPECTSTATE Vyr_AspectState(const SAspectStateRecord& r)
{
    sASPECTSTATE aspect{};
    Vyr_AspectStateFields(aspect, r, vyr_wire::kFromRecord);
    return aspect;
}

inline SAspectStateRecord Vyr_AspectStateRecord(const sASPECTSTATE& aspect)
{
    SAspectStateRecord r;
    Vyr_AspectStateFields(aspect, r, vyr_wire::kToRecord);
    return r;
}

inline sCHARSTATE_BASE Vyr_CharStateBase(const SCharStateBaseRecord& r)
{
    sCHARSTATE_BASE base{};
    Vyr_CharStateBaseFields(base, r, vyr_wire::kFromRecord);
    return base;
}

inline SCharStateBaseRecord Vyr_CharStateBaseRecord(const sCHARSTATE_BASE& base)
{
    SCharStateBaseRecord r;
    Vyr_CharStateBaseFields(base, r, vyr_wire::kToRecord);
    return r;
}

// A destination move's detail up to its first node: the move's form,
// whether a second destination follows and where, the node count, the first
// node. Further nodes follow it, 12 bytes each.
struct SDestMoveDetailRecord : CVyrWireRecord<SDestMoveDetailRecord> {
    static constexpr std::size_t kBytes = 28;
    std::uint8_t byMoveFlag = 0;
    std::uint8_t bHaveSecondDestLoc = 0;
    WireArray<float, 3> vSecondDestLoc;
    std::uint8_t byReserved = 0;
    std::uint8_t byDestLocCount = 0;
    WireArray<float, 3> vFirstDestLoc;
    static auto Fields(auto& r)
    {
        return std::tie(r.byMoveFlag, r.bHaveSecondDestLoc, r.vSecondDestLoc, r.byReserved, r.byDestLocCount,
                        r.vFirstDestLoc);
    }
};

// A follow move's detail: whom it follows and how near, the reason and the
// move's form, then bytes kept as they came.
struct SFollowMoveDetailRecord : CVyrWireRecord<SFollowMoveDetailRecord> {
    static constexpr std::size_t kBytes = 22;
    std::uint32_t hTarget = 0;
    float fDistance = 0.0f;
    std::uint8_t byMovementReason = 0;
    std::uint8_t byMoveFlag = 0;
    WireBytes<12> abyReserved;
    static auto Fields(auto& r)
    {
        return std::tie(r.hTarget, r.fDistance, r.byMovementReason, r.byMoveFlag, r.abyReserved);
    }
};

// The state details the client reads, one record a state kind, each read
// from the detail's start by Vyr_CharStateDetail; bytes past a record are
// the state's own and not read.

// Spawning, despawning, teleporting and stunned: the kind of each.
struct SStateKindDetailRecord : CVyrWireRecord<SStateKindDetailRecord> {
    static constexpr std::size_t kBytes = 1;
    std::uint8_t byKind = 0;
    static auto Fields(auto& r) { return std::tie(r.byKind); }
};

// Moving: the move's pace flag and its direction key.
struct SMovingDetailRecord : CVyrWireRecord<SMovingDetailRecord> {
    static constexpr std::size_t kBytes = 2;
    std::uint8_t byMoveFlag = 0;
    std::uint8_t byMoveDirection = 0;
    static auto Fields(auto& r) { return std::tie(r.byMoveFlag, r.byMoveDirection); }
};

// A destination node after the first: they follow it, one record each.
struct SDestLocRecord : CVyrWireRecord<SDestLocRecord> {
    static constexpr std::size_t kBytes = 12;
    WireArray<float, 3> vLoc;
    static auto Fields(auto& r) { return std::tie(r.vLoc); }
};

// Falling, and the air jump: the direction key.
struct SMoveDirectionDetailRecord : CVyrWireRecord<SMoveDirectionDetailRecord> {
    static constexpr std::size_t kBytes = 1;
    std::uint8_t byMoveDirection = 0;
    static auto Fields(auto& r) { return std::tie(r.byMoveDirection); }
};

// A dash: its direction key and where it ends.
struct SDashDetailRecord : CVyrWireRecord<SDashDetailRecord> {
    static constexpr std::size_t kBytes = 13;
    std::uint8_t byMoveDirection = 0;
    WireArray<float, 3> vDestLoc;
    static auto Fields(auto& r) { return std::tie(r.byMoveDirection, r.vDestLoc); }
};

// A knock-down: the way the blow pushes.
struct SKnockDownDetailRecord : CVyrWireRecord<SKnockDownDetailRecord> {
    static constexpr std::size_t kBytes = 12;
    WireArray<float, 3> vShift;
    static auto Fields(auto& r) { return std::tie(r.vShift); }
};

// Casting a skill or an item: what is cast, on whom, the cast's length and
// the part of it still to come, in milliseconds.
struct SCastingDetailRecord : CVyrWireRecord<SCastingDetailRecord> {
    static constexpr std::size_t kBytes = 16;
    std::uint32_t uiCastId = 0;
    std::uint32_t hTarget = 0;
    std::uint32_t dwCastingTime = 0;
    std::uint32_t dwCastingTimeRemaining = 0;
    static auto Fields(auto& r) { return std::tie(r.uiCastId, r.hTarget, r.dwCastingTime, r.dwCastingTimeRemaining); }
};

// Keeping an effect, and riding: the one id it names (the skill, the bus).
struct SIdDetailRecord : CVyrWireRecord<SIdDetailRecord> {
    static constexpr std::size_t kBytes = 4;
    std::uint32_t uiId = 0;
    static auto Fields(auto& r) { return std::tie(r.uiId); }
};

// A private shop: its flag, its state and its name of 32 UTF-16 units.
struct SPrivateShopDetailRecord : CVyrWireRecord<SPrivateShopDetailRecord> {
    static constexpr std::size_t kNameUnits = 32;
    static constexpr std::size_t kBytes = 2 + 2 * kNameUnits;
    std::uint8_t byShopFlag = 0;
    std::uint8_t byShopState = 0;
    WireBytes<2 * kNameUnits> abyShopName;
    static auto Fields(auto& r) { return std::tie(r.byShopFlag, r.byShopState, r.abyShopName); }
};

// A direction the server plays: its type and its table index.
struct SDirectPlayDetailRecord : CVyrWireRecord<SDirectPlayDetailRecord> {
    static constexpr std::size_t kBytes = 5;
    std::uint8_t byDirectType = 0;
    std::uint32_t uiTblidx = 0;
    static auto Fields(auto& r) { return std::tie(r.byDirectType, r.uiTblidx); }
};

// Working a trigger object: the object, a value and the direction that animates it.
struct SOperatingDetailRecord : CVyrWireRecord<SOperatingDetailRecord> {
    static constexpr std::size_t kBytes = 12;
    std::uint32_t hTarget = 0;
    std::uint32_t dwValue = 0;
    std::uint32_t uiDirectTblidx = 0;
    static auto Fields(auto& r) { return std::tie(r.hTarget, r.dwValue, r.uiDirectTblidx); }
};

// A turn: four bytes the client does not read, then the new direction.
struct STurningDetailRecord : CVyrWireRecord<STurningDetailRecord> {
    static constexpr std::size_t kBytes = 16;
    WireBytes<4> abyReserved;
    WireArray<float, 3> vDir;
    static auto Fields(auto& r) { return std::tie(r.abyReserved, r.vDir); }
};

// An air dash or acceleration: its pace and its move flag (1, 13 or 14).
struct SAirAccelDetailRecord : CVyrWireRecord<SAirAccelDetailRecord> {
    static constexpr std::size_t kBytes = 2;
    std::uint8_t byMovePace = 0;
    std::uint8_t byMoveFlag = 0;
    static auto Fields(auto& r) { return std::tie(r.byMovePace, r.byMoveFlag); }
};

// A state's detail read through its record, from the given byte of the detail.
template <class Record>
Record Vyr_CharStateDetail(const sCHARSTATE& state, std::size_t at = 0)
{
    Record record;
    if (at + Record::kBytes <= sCHARSTATE::kDetailRoom) {
        CQelBodyReader reader(state.abyCharStateDetail + at, static_cast<int>(Record::kBytes));
        record.Read(reader);
    }
    return record;
}

// A destination move's node (0 the first), the nodes standing one after another.
inline SDestLocRecord Vyr_DestMoveNode(const sCHARSTATE& state, std::size_t index)
{
    constexpr std::size_t kFirstNodeAt = SDestMoveDetailRecord::kBytes - SDestLocRecord::kBytes;
    return Vyr_CharStateDetail<SDestLocRecord>(state, kFirstNodeAt + SDestLocRecord::kBytes * index);
}

// A whole state record: the common part through its record, then the detail
// its state uses; refuses bytes that do not hold them and leaves the state
// as it was. The bytes it used, or 0.
inline std::size_t Vyr_ReadCharState(sCHARSTATE& state, const std::uint8_t* bytes, std::size_t length)
{
    const std::size_t used = GetCharStateSize(bytes, length);
    if (!used)
        return 0;
    SCharStateBaseRecord base;
    CQelBodyReader reader(bytes, static_cast<int>(kCharStateCommonBytes));
    if (!base.Read(reader))
        return 0;
    state.sCharStateBase = Vyr_CharStateBase(base);
    CopyCharStateDetail(state, base.byStateID, bytes + kCharStateCommonBytes);
    return used;
}

// The state's record: the common part, then the detail bytes its state uses.
inline void Vyr_WriteCharState(CQelBodyWriter& writer, const sCHARSTATE& state)
{
    Vyr_CharStateBaseRecord(state.sCharStateBase).Write(writer);
    writer.WriteBytes(state.abyCharStateDetail, GetCharStateSize(state) - kCharStateCommonBytes);
}
