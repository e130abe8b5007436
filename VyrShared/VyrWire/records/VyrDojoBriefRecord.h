// A dojo as the avatar's world entry lists it: owner guild, dojo, level and
// emblem.
#pragma once
#include "VyrShared/VyrWire/VyrWireFields.h"

#include <cstddef>
#include <cstdint>

struct SDojoBriefRecord : CVyrWireRecord<SDojoBriefRecord> {
    static constexpr std::size_t kBytes = 15;
    std::uint32_t guildId = 0;
    std::uint32_t dojoTblidx = 0;
    std::uint8_t byLevel = 0;
    WireBytes<6> abyEmblem; // three type bytes, then three colour bytes
    static auto Fields(auto& r) { return std::tie(r.guildId, r.dojoTblidx, r.byLevel, r.abyEmblem); }
};
