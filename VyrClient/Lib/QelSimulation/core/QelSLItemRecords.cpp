#include "VyrClient/Lib/QelSimulation/core/QelSLItemRecords.h"

#include "VyrShared/VyrWire/records/VyrItemRecords.h"
#include "VyrShared/VyrWire/records/VyrRecordBytes.h"

#include <algorithm>
#include <iterator>

static_assert(SItemOptionSet::kBytes == kQelOptionSetBytes);
static_assert(SItemProfile::kBytes == kQelItemProfileBytes);
static_assert(vyr_items::kOptionIndexes == QEL_ITEM_OPTION_TABLES);
static_assert(vyr_items::kRandomOptions == QEL_ITEM_RANDOM_OPTIONS);
static_assert(vyr_items::kMakerUnits == std::size(sITEM_PROFILE{}.awchMaker));
static_assert(vyr_items::kOptionSetBytes == sizeof(sITEM_PROFILE::abyOptionSet));

sITEM_OPTION_SET QelOptionSet(const SItemOptionSet& record)
{
    sITEM_OPTION_SET set{};
    for (std::size_t i = 0; i < QEL_ITEM_OPTION_TABLES; ++i)
        set.aOptionTblidx[i] = record.aOptionTblidx[i];
    for (std::size_t k = 0; k < QEL_ITEM_RANDOM_OPTIONS; ++k)
        set.aRandomOption[k] = {record.aRandomOption[k].wIndex, record.aRandomOption[k].nValue};
    return set;
}

sITEM_OPTION_SET QelOptionSet(std::span<const std::uint8_t> bytes)
{
    SItemOptionSet record;
    return Vyr_ReadRecord(record, bytes) ? QelOptionSet(record) : sITEM_OPTION_SET{};
}

SItemOptionSet QelOptionSetRecord(const sITEM_OPTION_SET& set)
{
    SItemOptionSet record;
    for (std::size_t i = 0; i < QEL_ITEM_OPTION_TABLES; ++i)
        record.aOptionTblidx[i] = set.aOptionTblidx[i];
    for (std::size_t k = 0; k < QEL_ITEM_RANDOM_OPTIONS; ++k)
        record.aRandomOption[k] = {.wIndex = set.aRandomOption[k].wIndex, .nValue = set.aRandomOption[k].nValue};
    return record;
}

std::array<std::uint8_t, kQelOptionSetBytes> QelOptionSetBytes(const sITEM_OPTION_SET& set)
{
    return Vyr_RecordBytes<kQelOptionSetBytes>(QelOptionSetRecord(set));
}

sITEM_RANDOM_OPTION QelRandomOption(std::span<const std::uint8_t> bytes)
{
    SItemRandomOption record;
    if (!Vyr_ReadRecord(record, bytes))
        return {};
    return {record.wIndex, record.nValue};
}

sITEM_PROFILE QelItemProfile(const SItemProfile& record)
{
    sITEM_PROFILE profile{};
    profile.handle = record.handle;
    profile.tblidx = record.tblidx;
    profile.byPlace = record.byPlace;
    profile.byPos = record.byPos;
    profile.byStackcount = record.byStackcount;
    profile.byRank = record.byRank;
    profile.byCurDur = record.byCurDur;
    profile.bNeedToIdentify = record.bNeedToIdentify;
    profile.byGrade = record.byGrade;
    profile.byBattleAttribute = record.byBattleAttribute;
    profile.byRestrictState = record.byRestrictState;
    std::copy(record.awchMaker.units.begin(), record.awchMaker.units.end(), profile.awchMaker);
    std::copy(record.abyOptionSet.bytes.begin(), record.abyOptionSet.bytes.end(), profile.abyOptionSet);
    profile.byDurationType = record.byDurationType;
    profile.nUseStartTime = record.nUseStartTime;
    profile.nUseEndTime = record.nUseEndTime;
    return profile;
}

sITEM_PROFILE QelItemProfile(std::span<const std::uint8_t> bytes)
{
    SItemProfile record;
    return Vyr_ReadRecord(record, bytes) ? QelItemProfile(record) : sITEM_PROFILE{};
}

SItemProfile QelItemProfileRecord(const sITEM_PROFILE& profile)
{
    SItemProfile record;
    record.handle = profile.handle;
    record.tblidx = profile.tblidx;
    record.byPlace = profile.byPlace;
    record.byPos = profile.byPos;
    record.byStackcount = profile.byStackcount;
    record.byRank = profile.byRank;
    record.byCurDur = profile.byCurDur;
    record.bNeedToIdentify = profile.bNeedToIdentify;
    record.byGrade = profile.byGrade;
    record.byBattleAttribute = profile.byBattleAttribute;
    record.byRestrictState = profile.byRestrictState;
    std::copy(std::begin(profile.awchMaker), std::end(profile.awchMaker), record.awchMaker.units.begin());
    std::copy(std::begin(profile.abyOptionSet), std::end(profile.abyOptionSet), record.abyOptionSet.bytes.begin());
    record.byDurationType = profile.byDurationType;
    record.nUseStartTime = profile.nUseStartTime;
    record.nUseEndTime = profile.nUseEndTime;
    return record;
}

std::array<std::uint8_t, kQelItemProfileBytes> QelItemProfileBytes(const sITEM_PROFILE& profile)
{
    return Vyr_RecordBytes<kQelItemProfileBytes>(QelItemProfileRecord(profile));
}
