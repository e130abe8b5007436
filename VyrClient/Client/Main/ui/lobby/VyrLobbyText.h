// Texts the character panels share: the character's name and the deletion
// countdown's number and unit.
#pragma once

#include <cstdint>
#include <array>
#include <string>

struct sPC_SUMMARY;

// The summary is packed: its name is copied out before it is read.
std::array<char16_t, 17> LobbyNameUnits(const sPC_SUMMARY& summary);
std::wstring LobbyCharacterName(const sPC_SUMMARY& summary);

struct SLobbyCountdown {
    int iNumber;
    const char* pcUnitKey;
};
// Truncating seconds, minutes, hours or days of the seconds left.
SLobbyCountdown LobbyCountdown(float seconds);
