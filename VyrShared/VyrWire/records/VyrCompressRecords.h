// A position and a direction in the compressed forms the shared rules make
// (hundredths with sign and magnitude, ten-thousandths), read and written
// field by field; `value` is the shared rules' own type.
#pragma once
#include "VyrShared/VyrWire/VyrWireFields.h"
#include "shared/rules/QelCompress.h"

#include <cstddef>

struct SCompressedLocationRecord : CVyrWireRecord<SCompressedLocationRecord> {
    static constexpr std::size_t kBytes = 12;
    _compressedLocation value{};
    static auto Fields(auto& r)
    {
        auto& v = r.value;
        return std::tie(v.x.byHigh, v.x.byReserved, v.x.wLow, v.y.byHigh, v.y.byReserved, v.y.wLow, v.z.byHigh,
                        v.z.byReserved, v.z.wLow);
    }
};

struct SCompressedDirectionRecord : CVyrWireRecord<SCompressedDirectionRecord> {
    static constexpr std::size_t kBytes = 6;
    _compressedDirection value{};
    static auto Fields(auto& r) { return std::tie(r.value.x, r.value.y, r.value.z); }
};
