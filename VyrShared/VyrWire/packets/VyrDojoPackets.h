// The client's dojo requests that the game-server builder sends: creating a
// dojo, adding a function, challenging a dojo and answering a challenge.
#pragma once
#include "VyrShared/VyrWire/VyrWireFields.h"

#include <cstdint>

struct sUG_DOJO_CREATE_REQ : CVyrWirePacket<sUG_DOJO_CREATE_REQ, UG_DOJO_CREATE_REQ> {
    std::uint32_t hNpcHandle = 0;
    static auto Fields(auto& p) { return std::tie(p.hNpcHandle); }
};

// The mixing stone the upgrade takes; 255, 255 when it takes none.
struct sUG_DOJO_FUNCTION_ADD_REQ : CVyrWirePacket<sUG_DOJO_FUNCTION_ADD_REQ, UG_DOJO_FUNCTION_ADD_REQ> {
    std::uint32_t hNpcHandle = 0;
    std::uint8_t byFunction = 0;
    std::uint8_t byPlace = 0;
    std::uint8_t byPos = 0;
    static auto Fields(auto& p) { return std::tie(p.hNpcHandle, p.byFunction, p.byPlace, p.byPos); }
};

struct sUG_DOJO_SCRAMBLE_REQ : CVyrWirePacket<sUG_DOJO_SCRAMBLE_REQ, UG_DOJO_SCRAMBLE_REQ> {
    std::uint32_t hNpcHandle = 0;
    static auto Fields(auto& p) { return std::tie(p.hNpcHandle); }
};

struct sUG_DOJO_SCRAMBLE_RESPONSE_REQ : CVyrWirePacket<sUG_DOJO_SCRAMBLE_RESPONSE_REQ, UG_DOJO_SCRAMBLE_RESPONSE_REQ> {
    std::uint8_t bIsAccept = 0;
    static auto Fields(auto& p) { return std::tie(p.bIsAccept); }
};
