/*
 * Converts item option sets and profiles between the structs the simulation keeps and the wire
 * library's records, in both directions. One field list per type serves reading and writing, with
 * the copy direction passed in as a function object, so the two directions cannot drift apart.
 * Bytes become a record first and then a kept struct; going out, the steps run in reverse. A block
 * that cannot be read yields a struct of zeros, and no error is reported to the caller.
 */
#include "VyrClient/Lib/QelSimulation/core/QelSLItemRecords.h"

#include "VyrShared/VyrWire/records/VyrItemRecords.h"
#include "VyrShared/VyrWire/records/VyrRecordBytes.h"
#include "VyrShared/VyrWire/records/VyrRecordCopy.h"

#include <algorithm>
#include <iterator>

// The wire size is 2 indexes of 4 bytes plus 8 options of 6, so 56. The kept struct is normally
// larger because of alignment padding, which is why it is copied by field and not as one block.
static_assert(SItemOptionSet::kBytes == kQelOptionSetBytes);
static_assert(SItemProfile::kBytes == kQelItemProfileBytes);
static_assert(vyr_items::kOptionIndexes == QEL_ITEM_OPTION_TABLES);
// The loop below indexes the record's array with the simulation's constant, so unequal counts
// would overrun it or leave options uncopied.
static_assert(vyr_items::kRandomOptions == QEL_ITEM_RANDOM_OPTIONS);
static_assert(vyr_items::kMakerUnits == std::size(sITEM_PROFILE{}.awchMaker));
static_assert(vyr_items::kOptionSetBytes == sizeof(sITEM_PROFILE::abyOptionSet));

namespace {

// The kept option set and its record, field by field: `each(kept field, record field)`.
template <class Kept, class Record, class Each>
void OptionSetFields(Kept& set, Record& record, Each each)
{
    // Both indexes go over as one array. Kept or Record is deduced as const, whichever is the
    // source, so a copy in the wrong direction does not compile.
    each(set.aOptionTblidx, record.aOptionTblidx.items);
    for (std::size_t k = 0; k < QEL_ITEM_RANDOM_OPTIONS; ++k) {
        each(set.aRandomOption[k].wIndex, record.aRandomOption[k].wIndex);
        each(set.aRandomOption[k].nValue, record.aRandomOption[k].nValue);
    }
}

// The kept profile and its record, field by field.
template <class Kept, class Record, class Each>
void ItemProfileFields(Kept& profile, Record& record, Each each)
{
    each(profile.handle, record.handle);
    each(profile.tblidx, record.tblidx);
    each(profile.byPlace, record.byPlace);
    each(profile.byPos, record.byPos);
    each(profile.byStackcount, record.byStackcount);
    each(profile.byRank, record.byRank);
    each(profile.byCurDur, record.byCurDur);
    each(profile.bNeedToIdentify, record.bNeedToIdentify);
    each(profile.byGrade, record.byGrade);
    each(profile.byBattleAttribute, record.byBattleAttribute);
    each(profile.byRestrictState, record.byRestrictState);
    each(profile.awchMaker, record.awchMaker.units);
    // The option set stays undecoded here; QelOptionSet turns these 56 bytes into fields when they
    // are needed.
    each(profile.abyOptionSet, record.abyOptionSet.bytes);
    each(profile.byDurationType, record.byDurationType);
    each(profile.nUseStartTime, record.nUseStartTime);
    each(profile.nUseEndTime, record.nUseEndTime);
}

} // namespace

sITEM_OPTION_SET QelOptionSet(const SItemOptionSet& record)
{
    sITEM_OPTION_SET set{};
    OptionSetFields(set, record, vyr_wire::kFromRecord);
    return set;
}

sITEM_OPTION_SET QelOptionSet(std::span<const std::uint8_t> bytes)
{
    SItemOptionSet record;
    // Zeros are not the same as no option: index 0 differs from the all-bits value that
    // QelAllBitsOptionSet uses for none.
    return Vyr_ReadRecord(record, bytes) ? QelOptionSet(record) : sITEM_OPTION_SET{};
}

SItemOptionSet QelOptionSetRecord(const sITEM_OPTION_SET& set)
{
    SItemOptionSet record;
    OptionSetFields(set, record, vyr_wire::kToRecord);
    return record;
}

std::array<std::uint8_t, kQelOptionSetBytes> QelOptionSetBytes(const sITEM_OPTION_SET& set)
{
    return Vyr_RecordBytes<kQelOptionSetBytes>(QelOptionSetRecord(set));
}

sITEM_RANDOM_OPTION QelRandomOption(std::span<const std::uint8_t> bytes)
{
    SItemRandomOption record;
    // A failed read returns index 0 and value 0, not the 0xFFFF index that stands for none.
    if (!Vyr_ReadRecord(record, bytes))
        return {};
    return {record.wIndex, record.nValue};
}

sITEM_PROFILE QelItemProfile(const SItemProfile& record)
{
    sITEM_PROFILE profile{};
    ItemProfileFields(profile, record, vyr_wire::kFromRecord);
    return profile;
}

sITEM_PROFILE QelItemProfile(std::span<const std::uint8_t> bytes)
{
    SItemProfile record;
    return Vyr_ReadRecord(record, bytes) ? QelItemProfile(record) : sITEM_PROFILE{};
}

// A field left out of ItemProfileFields would be lost here and in QelItemProfile alike, so a new
// profile field has to be added to that list.
SItemProfile QelItemProfileRecord(const sITEM_PROFILE& profile)
{
    SItemProfile record;
    ItemProfileFields(profile, record, vyr_wire::kToRecord);
    return record;
}

std::array<std::uint8_t, kQelItemProfileBytes> QelItemProfileBytes(const sITEM_PROFILE& profile)
{
    return Vyr_RecordBytes<kQelItemProfileBytes>(QelItemProfileRecord(profile));
}
