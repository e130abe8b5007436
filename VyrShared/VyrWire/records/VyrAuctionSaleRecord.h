// One auction-house sale as a list-data packet carries it; the window keeps
// it as its row's record.
#pragma once
#include "VyrShared/VyrWire/VyrWireFields.h"

#include <cstddef>
#include <cstdint>

namespace vyr_auction {
inline constexpr std::size_t kNameUnits = 17;
inline constexpr std::size_t kOptionBytes = 56;
inline constexpr std::size_t kRecordBytes = 177;
} // namespace vyr_auction

// One sale, 177 bytes; the bytes the client never reads are kept as they came.
struct sOSKARUDAISIJYOU_DATA_CLIENT : CVyrWireRecord<sOSKARUDAISIJYOU_DATA_CLIENT> {
    std::uint64_t nItem = 0;
    WireBytes<2> unknown8;
    std::uint8_t byUseLevel = 0;
    WireText<vyr_auction::kNameUnits> wszSellerName;
    std::uint32_t dwPrice = 0;
    WireBytes<8> unknown49;
    std::int64_t nRemainTime = 0;
    std::uint32_t itemTblidx = 0;
    std::uint8_t byStackCount = 0;
    WireBytes<4> unknown70;
    std::uint8_t byRank = 0;
    std::uint8_t byGrade = 0;
    std::uint8_t byBattleAttribute = 0;
    std::uint8_t byRestrictState = 0;
    WireText<vyr_auction::kNameUnits> wszMaker;
    WireBytes<vyr_auction::kOptionBytes> aOptions;
    WireBytes<8> unknown168;
    std::uint8_t byDurationType = 0;
    static auto Fields(auto& p)
    {
        return std::tie(p.nItem, p.unknown8, p.byUseLevel, p.wszSellerName, p.dwPrice, p.unknown49, p.nRemainTime,
                        p.itemTblidx, p.byStackCount, p.unknown70, p.byRank, p.byGrade, p.byBattleAttribute,
                        p.byRestrictState, p.wszMaker, p.aOptions, p.unknown168, p.byDurationType);
    }
};
