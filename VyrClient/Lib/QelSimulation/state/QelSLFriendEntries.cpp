/*
 * Turns a friend entry's 16-bit name into a terminated wchar_t string, through a local copy and
 * vyr_text::a_wstring.
 */
#include "VyrClient/Lib/QelSimulation/state/QelSLFriendEntries.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventDef.h"
#include "shared/text/VyrText.h"

#include <algorithm>
#include <cstring>

namespace vyr_state {

void FriendEntryName(const sFRIEND_FULL_INFO& entry, wchar_t (&name)[17])
{
    constexpr std::size_t kUnits = sizeof entry.wchName / sizeof(char16_t);
    char16_t units[kUnits];
    std::memcpy(units, entry.wchName, sizeof units);
    const std::wstring text = vyr_text::a_wstring(units, kUnits);
    // std::size(name) - 1 is 16, so 20 characters are cut to 16 and name[16] takes the terminator.
    const std::size_t kept = std::min<std::size_t>(text.size(), std::size(name) - 1);
    std::copy_n(text.begin(), kept, name);
    name[kept] = L'\0';
}

} // namespace vyr_state
