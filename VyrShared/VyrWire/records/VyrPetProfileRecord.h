// The head of the avatar's own pet's profile as its information notices
// carry it: what the globals read before the pet is created.
#pragma once
#include "VyrShared/VyrWire/VyrWireFields.h"

#include <cstddef>
#include <cstdint>

struct SPetProfileHead : CVyrWireRecord<SPetProfileHead> {
    static constexpr std::size_t kBytes = 13;
    std::uint8_t byPetKind = 0;
    std::uint32_t dwPetId = 0;
    std::uint32_t npcTblidx = 0;
    std::uint32_t hOwner = 0xFFFFFFFF;
    static auto Fields(auto& r) { return std::tie(r.byPetKind, r.dwPetId, r.npcTblidx, r.hOwner); }
};
