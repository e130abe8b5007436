// Payload records of the dice's messages.
#pragma once
#include <cstdint>

struct SVyrEventDiceStart {
    std::uint8_t byWorkID;
    // Untyped, so sender and receiver must agree on what it points to; equality compares only the
    // address.
    void* pExData;
    bool operator==(const SVyrEventDiceStart&) const = default;
};

// Also the payload of the show message, so the id alone separates the two.
struct SVyrEventDiceResult {
    std::uint32_t hHandle;
    std::uint8_t byWorkID;
    std::uint8_t byResultNum;
    bool operator==(const SVyrEventDiceResult&) const = default;
};
using SVyrEventDiceResultShow = SVyrEventDiceResult;

struct SVyrEventDiceRollReqtoServer {
    std::uint8_t byWorkID;
    bool operator==(const SVyrEventDiceRollReqtoServer&) const = default;
};
