// The item records several packets and shop records carry: one item as the
// item packets send it, one item as the lists send it, and the option set
// inside both.
#pragma once
#include "VyrShared/VyrWire/VyrWireFields.h"

#include <cstddef>
#include <cstdint>

namespace vyr_items {
inline constexpr std::size_t kOptionSetBytes = 56;
inline constexpr std::size_t kMakerUnits = 17;
inline constexpr std::size_t kItemDataBytes = 132;
inline constexpr std::size_t kItemProfileBytes = 124;
inline constexpr std::size_t kOptionIndexes = 2;
inline constexpr std::size_t kRandomOptions = 8;
} // namespace vyr_items

// One random option of an option set: an enchant index (0xFFFF for none) and
// its value.
struct SItemRandomOption : CVyrWireRecord<SItemRandomOption> {
    static constexpr std::size_t kBytes = 6;
    std::uint16_t wIndex = 0;
    std::int32_t nValue = 0;
    static auto Fields(auto& r) { return std::tie(r.wIndex, r.nValue); }
};

// An item's option set: two option indexes, then eight random options.
struct SItemOptionSet : CVyrWireRecord<SItemOptionSet> {
    static constexpr std::size_t kBytes = vyr_items::kOptionSetBytes;
    WireArray<std::uint32_t, vyr_items::kOptionIndexes> aOptionTblidx;
    WireArray<SItemRandomOption, vyr_items::kRandomOptions> aRandomOption;
    static auto Fields(auto& r) { return std::tie(r.aOptionTblidx, r.aRandomOption); }
};

// One item as the create, replace, update, identify and warehouse-buy
// packets carry it.
struct SItemData : CVyrWireRecord<SItemData> {
    static constexpr std::size_t kBytes = vyr_items::kItemDataBytes;
    WireSkip<8> unread0;
    std::uint32_t itemTblidx = 0;
    WireSkip<4> unread1;
    std::uint8_t byPlace = 0;
    std::uint8_t byPosition = 0;
    std::uint8_t byStackcount = 0;
    std::uint8_t byRank = 0;
    std::uint8_t byCurrentDurability = 0;
    std::uint8_t bNeedToIdentify = 0;
    std::uint8_t byGrade = 0;
    std::uint8_t byBattleAttribute = 0;
    std::uint8_t byRestrictState = 0;
    WireText<vyr_items::kMakerUnits> awchMaker;
    WireBytes<vyr_items::kOptionSetBytes> abyOptionSet;
    std::uint8_t byDurationType = 0;
    std::int64_t nUseStartTime = 0;
    std::int64_t nUseEndTime = 0;
    static auto Fields(auto& r)
    {
        return std::tie(r.unread0, r.itemTblidx, r.unread1, r.byPlace, r.byPosition, r.byStackcount, r.byRank,
                        r.byCurrentDurability, r.bNeedToIdentify, r.byGrade, r.byBattleAttribute, r.byRestrictState,
                        r.awchMaker, r.abyOptionSet, r.byDurationType, r.nUseStartTime, r.nUseEndTime);
    }
};

// One item as the inventory, warehouse and equipment-view lists carry it.
struct SItemProfile : CVyrWireRecord<SItemProfile> {
    static constexpr std::size_t kBytes = vyr_items::kItemProfileBytes;
    std::uint32_t handle = 0;
    std::uint32_t tblidx = 0;
    std::uint8_t byPlace = 0;
    std::uint8_t byPos = 0;
    std::uint8_t byStackcount = 0;
    std::uint8_t byRank = 0;
    std::uint8_t byCurDur = 0;
    std::uint8_t bNeedToIdentify = 0;
    std::uint8_t byGrade = 0;
    std::uint8_t byBattleAttribute = 0;
    std::uint8_t byRestrictState = 0;
    WireText<vyr_items::kMakerUnits> awchMaker;
    WireBytes<vyr_items::kOptionSetBytes> abyOptionSet;
    std::uint8_t byDurationType = 0;
    std::int64_t nUseStartTime = 0;
    std::int64_t nUseEndTime = 0;
    static auto Fields(auto& r)
    {
        return std::tie(r.handle, r.tblidx, r.byPlace, r.byPos, r.byStackcount, r.byRank, r.byCurDur, r.bNeedToIdentify,
                        r.byGrade, r.byBattleAttribute, r.byRestrictState, r.awchMaker, r.abyOptionSet,
                        r.byDurationType, r.nUseStartTime, r.nUseEndTime);
    }
};

static_assert(vyr_wire::MinBytes<SItemRandomOption>() == SItemRandomOption::kBytes);
static_assert(vyr_wire::MinBytes<SItemOptionSet>() == SItemOptionSet::kBytes);
static_assert(vyr_wire::MinBytes<SItemData>() == SItemData::kBytes);
static_assert(vyr_wire::MinBytes<SItemProfile>() == SItemProfile::kBytes);
