// Payloads of the simulation's deletion, state-query and pet spawn-sync messages of the objects.
#pragma once

#include <cstdint>

struct SQelEventSobDelete {
    std::uint32_t hSerialId;
};
static_assert(sizeof(SQelEventSobDelete) == 4);

struct SQelEventSobSummonPetSpawnSync {
    std::uint32_t hSerialId;
    std::uint32_t hPetSerialId;
};

// The state queries: the sender clears the answers, the actor's state agent fills them.
struct SQelEventSobGetState {
    std::uint32_t hSerialId;
    std::uint8_t byServerState;
    std::uint8_t byClientState;
    const char* pStateName;
};

struct SQelEventSobGetFightingMode {
    std::uint32_t hSerialId;
    std::uint8_t byFightingMode;
};

struct SQelEventSobGetAirMode {
    std::uint32_t hSerialId;
    std::uint8_t byAirMode;
};
