// The name of a friend list message's entry, as both lists read it.
#pragma once

struct sFRIEND_FULL_INFO;

namespace vyr_state {

// At most 16 characters and a terminator; a surrogate out of its pair ends the name.
void FriendEntryName(const sFRIEND_FULL_INFO& entry, wchar_t (&name)[17]);

} // namespace vyr_state
