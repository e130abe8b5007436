/*
 * Converts between the record read from bytes and the progress structure of the trigger engine,
 * one function for each direction. Fields are copied by name through a local SQuestProgressRecord,
 * so the engine structure's own layout and padding never reach the bytes. The two functions mirror
 * each other: a field added to one but not the other would be lost on a round trip.
 */
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSQuestProgressRecord.h"

#include "VyrShared/VyrWire/records/VyrQuestProgressRecord.h"
#include "VyrShared/VyrWire/records/VyrRecordBytes.h"

#include <type_traits>

// These checks tie the loop bounds below to the engine's array sizes, so a changed slot count
// stops the build instead of leaving slots uncopied or running past an array.
static_assert(SQuestProgressRecord::kBytes == kVyrTSQuestProgressBytes);
static_assert(std::extent_v<decltype(sPROGRESS_QUEST_INFO::sPROGRESS_QUEST_INFO_V0::sETSlot)> ==
              vyr_quest::kTimerSlots);
static_assert(std::extent_v<decltype(sPROGRESS_QUEST_INFO::sPROGRESS_QUEST_INFO_V0::sQJV)> == vyr_quest::kScriptValues);
static_assert(std::extent_v<decltype(sSTOC_EVT_DB_DATA::m_aUserData)> == vyr_quest::kServerEventValues);

bool VyrTS_ReadQuestProgress(sPROGRESS_QUEST_INFO& info, std::span<const std::uint8_t> bytes)
{
    SQuestProgressRecord r;
    // Reading goes into the local record first, which is what leaves the caller's info as it was
    // on failure.
    if (!Vyr_ReadRecord(r, bytes))
        return false;
    // Clears what an earlier read left, so anything not assigned below starts from its initial
    // value.
    info = {};
    info.byVer = r.byVer;
    info.tId = r.tId;
    info.byReserved = r.byReserved;
    // byVer is carried over but chooses nothing here: the V0 layout is filled whatever its value.
    auto& v0 = info.uData.sQInfoV0;
    v0.wQState = r.wQState;
    v0.tcQuestInfo = r.tcQuestInfo;
    v0.tcPreQuestInfo = r.tcPreQuestInfo;
    for (std::size_t i = 0; i < vyr_quest::kTimerSlots; ++i)
        v0.sETSlot[i] = {r.sETSlot[i].tcId, r.sETSlot[i].taId, r.sETSlot[i].uiRemainTime};
    for (std::size_t i = 0; i < vyr_quest::kScriptValues; ++i)
        v0.sQJV[i] = r.sQJV[i];
    v0.sSToCEvtData.tcId = r.sSToCEvtData.tcId;
    v0.sSToCEvtData.taId = r.sSToCEvtData.taId;
    for (std::size_t i = 0; i < vyr_quest::kServerEventValues; ++i)
        v0.sSToCEvtData.m_aUserData[i] = r.sSToCEvtData.aUserData[i];
    v0.tgExcCGroup = r.tgExcCGroup;
    v0.tcRegQInfo = r.tcRegQInfo;
    v0.taRegQInfo = r.taRegQInfo;
    return true;
}

std::array<std::uint8_t, kVyrTSQuestProgressBytes> VyrTS_QuestProgressBytes(const sPROGRESS_QUEST_INFO& info)
{
    SQuestProgressRecord r;
    r.byVer = info.byVer;
    r.tId = info.tId;
    r.byReserved = info.byReserved;
    const auto& v0 = info.uData.sQInfoV0;
    r.wQState = v0.wQState;
    r.tcQuestInfo = v0.tcQuestInfo;
    r.tcPreQuestInfo = v0.tcPreQuestInfo;
    for (std::size_t i = 0; i < vyr_quest::kTimerSlots; ++i) {
        r.sETSlot[i].tcId = v0.sETSlot[i].tcId;
        r.sETSlot[i].taId = v0.sETSlot[i].taId;
        r.sETSlot[i].uiRemainTime = v0.sETSlot[i].uiRemainTime;
    }
    for (std::size_t i = 0; i < vyr_quest::kScriptValues; ++i)
        r.sQJV[i] = v0.sQJV[i];
    r.sSToCEvtData.tcId = v0.sSToCEvtData.tcId;
    r.sSToCEvtData.taId = v0.sSToCEvtData.taId;
    for (std::size_t i = 0; i < vyr_quest::kServerEventValues; ++i)
        r.sSToCEvtData.aUserData[i] = v0.sSToCEvtData.m_aUserData[i];
    r.tgExcCGroup = v0.tgExcCGroup;
    r.tcRegQInfo = v0.tcRegQInfo;
    r.taRegQInfo = v0.taRegQInfo;
    // The length is fixed by the template argument, so the array is 85 bytes for any quest, with
    // unused slots included.
    return Vyr_RecordBytes<kVyrTSQuestProgressBytes>(r);
}
