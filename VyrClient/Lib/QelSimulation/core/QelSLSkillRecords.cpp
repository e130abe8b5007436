/*
 * Converts skill results and buffs from their wire records into the structures the simulation
 * keeps. The byte-span overloads read a record first and hand it to the record overloads, so each
 * field mapping exists once. Results are returned by value and keep no pointer into the input.
 */
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillRecords.h"

#include "VyrShared/VyrWire/records/VyrRecordBytes.h"
#include "VyrShared/VyrWire/records/VyrSkillRecords.h"

#include <algorithm>

// The buff parameter is copied as raw bytes with the count taken from the record, so a size change
// on one side alone has to stop the build.
static_assert(sizeof(sVYR_BUFF_PARAMETER) == sizeof(WireBuffParameter::bytes));

namespace qelslskillrecords_detail {

RwV3d Vector(const WireArray<float, 3>& v)
{
    return {v[0], v[1], v[2]};
}

} // namespace qelslskillrecords_detail

sSKILL_RESULT QelSkillResult(const SSkillResultRecord& record)
{
    namespace d = qelslskillrecords_detail;
    sSKILL_RESULT result{};
    result.hTarget = record.hTarget;
    result.byAttackResult = record.byAttackResult;
    // The wire constant indexes both arrays, so it must not exceed the two entries of
    // sSKILL_RESULT::effect.
    for (std::size_t i = 0; i < vyr_skill::kResultEffects; ++i) {
        const SSkillResultEffectRecord& from = record.effect[i];
        sSKILL_RESULT_EFFECT& to = result.effect[i];
        to.eResultType = from.eResultType;
        to.fResultValue = from.fResultValue;
        // The record's side values are flat: value k goes to [k / 2][k % 2], so 10, 20, 30, 40
        // become the pairs (10, 20) and (30, 40).
        to.afSide[0][0] = from.afSide[0];
        to.afSide[0][1] = from.afSide[1];
        to.afSide[1][0] = from.afSide[2];
        to.afSide[1][1] = from.afSide[3];
    }
    result.afRestore[0] = record.afRestore[0];
    result.afRestore[1] = record.afRestore[1];
    result.byBlockedAction = record.byBlockedAction;
    result.vShift = d::Vector(record.vShift);
    result.vFinalLoc = d::Vector(record.vFinalLoc);
    std::copy(record.abyReserved.bytes.begin(), record.abyReserved.bytes.end(), result.abyReserved);
    return result;
}

sSKILL_RESULT QelSkillResult(std::span<const std::uint8_t> bytes)
{
    SSkillResultRecord record;
    // After a failed read the record is not looked at. The zeroed result has byBlockedAction 0,
    // which differs from the 255 that means no guard.
    return Vyr_ReadRecord(record, bytes) ? QelSkillResult(record) : sSKILL_RESULT{};
}

sBUFF_INFO QelBuffInfo(const SBuffInfoRecord& record)
{
    sBUFF_INFO buff{};
    buff.buffIndex = record.byBuffIndex;
    buff.sourceTblidx = record.tblidxSource;
    buff.bySourceType = record.bySourceType;
    buff.dwKeepTime = record.dwKeepTime;
    buff.dwRemainTime = record.dwRemainTime;
    buff.bActive = record.bActive;
    std::copy(record.sParameter.bytes.begin(), record.sParameter.bytes.end(), buff.sParameter.abyData);
    return buff;
}

sBUFF_INFO QelBuffInfo(std::span<const std::uint8_t> bytes)
{
    SBuffInfoRecord record;
    return Vyr_ReadRecord(record, bytes) ? QelBuffInfo(record) : sBUFF_INFO{};
}
