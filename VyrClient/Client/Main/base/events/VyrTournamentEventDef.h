// Payload records of the tournaments' messages.
#pragma once
#include <cstdint>

// A record of another subsystem the messages only carry by pointer.
struct sVARIABLE_DATA; // the variable-length tail of a ranking or tournament reply

struct SVyrEventTolvarPrizeWinnerName {
    std::uint8_t byType;
    std::uint16_t wValue1;
    std::uint16_t wValue2;
    void* pData;
    bool operator==(const SVyrEventTolvarPrizeWinnerName&) const = default;
};

struct SVyrEventTournamentList {
    std::uint16_t wResultCode;
    std::uint8_t byValue;
    std::uint16_t wValue;
    const sVARIABLE_DATA* pData;
    bool operator==(const SVyrEventTournamentList&) const = default;
};
using SVyrEventTournamentIndividualList = SVyrEventTournamentList;
using SVyrEventTournamentTeamList = SVyrEventTournamentList;

struct SVyrEventTournamentInfo {
    std::uint16_t awValue[2];
    const sVARIABLE_DATA* pData;
    bool operator==(const SVyrEventTournamentInfo&) const = default;
};
using SVyrEventTournamentIndividualInfo = SVyrEventTournamentInfo;
using SVyrEventTournamentTeamInfo = SVyrEventTournamentInfo;
