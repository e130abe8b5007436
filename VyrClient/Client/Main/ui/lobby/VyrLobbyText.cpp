// The countdown truncates to its unit.
#include "VyrClient/Client/Main/ui/lobby/VyrLobbyText.h"

#include <cstring>

#include "VyrClient/Client/Main/base/global/VyrCharServerStructs.h"
#include "shared/text/VyrText.h"

// The size check at compile time keeps this copy whole: a change of the name's length in the
// record stops the build instead of cutting the name.
std::array<char16_t, 17> LobbyNameUnits(const sPC_SUMMARY& summary)
{
    std::array<char16_t, 17> units{};
    static_assert(sizeof units == sizeof summary.awchName);
    std::memcpy(units.data(), &summary.awchName, sizeof units);
    return units;
}

std::wstring LobbyCharacterName(const sPC_SUMMARY& summary)
{
    const std::array<char16_t, 17> units = LobbyNameUnits(summary);
    return vyr_text::ui(units.data(), -1).str();
}

// A limit belongs to the larger unit: 59.9 gives 59 seconds, 60 gives 1 minute, 3599 gives 59
// minutes and 90000 gives 1 day.
SLobbyCountdown LobbyCountdown(float seconds)
{
    if (seconds < 60.0f)
        return {static_cast<int>(seconds), "DST_TIME_SECOND"};
    if (seconds < 3600.0f)
        return {static_cast<int>(seconds / 60.0f), "DST_TIME_MINUTE"};
    if (seconds < 86400.0f)
        return {static_cast<int>(seconds / 3600.0f), "DST_TIME_AN_HOUR"};
    return {static_cast<int>(seconds / 86400.0f), "DST_TIME_DAY"};
}
