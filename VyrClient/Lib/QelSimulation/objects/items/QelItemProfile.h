// Making an item object from the server's item profile, for the inventory
// and the warehouse alike.
#pragma once
#include <cstdint>

class CQelSob;
struct sITEM_PROFILE;

// The item object in `parent` (null for none), owned by `owner`; null when it could not be made.
CQelSob* QelCreateItemFromProfile(void* parent, const sITEM_PROFILE& profile, std::uint32_t owner);
