// Payload records of the login and character-select stages' messages.
#pragma once
#include <cstdint>

struct SVyrEventLoginMessage {
    std::uint8_t byMessage;
    float fValue;
    std::uint32_t uiExData;
};
using SVyrEventLobbyMessage = SVyrEventLoginMessage;

// The state a stage state machine entered, left or timed out in.
struct SVyrStageState {
    std::uint8_t byState;
};
using SVyrLogInStageStateEnter = SVyrStageState;
using SVyrLogInStageStateExit = SVyrStageState;
using SVyrLogInStageTimeOut = SVyrStageState;
using SVyrCharStageStateEnter = SVyrStageState;
using SVyrCharStageStateExit = SVyrStageState;

// A new character's look while it is being made (the four looks 1-based).
struct SVyrEventCharMake {
    std::int32_t bSetRace;
    std::uint8_t byRace;
    std::uint8_t byClass;
    std::uint8_t byHair;
    std::uint8_t byHairColor;
    std::uint8_t byFace;
    std::uint8_t bySkinColor;
    std::uint8_t byGender;
};

struct SVyrEventLoading {
    std::uint8_t byMessage;
    bool operator==(const SVyrEventLoading&) const = default;
};
