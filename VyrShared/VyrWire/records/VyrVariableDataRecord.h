// The head of a variable-data block (the rank board's and the bracket's
// replies): a word the client does not read, then the size of the data that
// follows the head.
#pragma once
#include "VyrShared/VyrWire/VyrWireFields.h"

#include <cstddef>
#include <cstdint>

struct SVariableDataHead : CVyrWireRecord<SVariableDataHead> {
    static constexpr std::size_t kBytes = 4;
    std::uint16_t wUnread = 0;
    std::uint16_t wDataSize = 0;
    static auto Fields(auto& r) { return std::tie(r.wUnread, r.wDataSize); }
};
