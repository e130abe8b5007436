// The item payloads the simulation keeps, filled field by field from their
// records in the wire library, and the records' bytes where a block is kept
// as the server sent it (the avatar's item list, a window's item block).
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

struct SItemOptionSet;
struct SItemProfile;

inline constexpr std::size_t kQelOptionSetBytes = 56;
inline constexpr std::size_t kQelItemProfileBytes = 124;

sITEM_OPTION_SET QelOptionSet(const SItemOptionSet& record);
// From a block that holds one option set; a set of zeros when it does not.
sITEM_OPTION_SET QelOptionSet(std::span<const std::uint8_t> bytes);
SItemOptionSet QelOptionSetRecord(const sITEM_OPTION_SET& set);
std::array<std::uint8_t, kQelOptionSetBytes> QelOptionSetBytes(const sITEM_OPTION_SET& set);
// The random option a block of 6 bytes holds (an index, then its value).
sITEM_RANDOM_OPTION QelRandomOption(std::span<const std::uint8_t> bytes);

sITEM_PROFILE QelItemProfile(const SItemProfile& record);
// From a block that holds one profile; a profile of zeros when it does not.
sITEM_PROFILE QelItemProfile(std::span<const std::uint8_t> bytes);
SItemProfile QelItemProfileRecord(const sITEM_PROFILE& profile);
std::array<std::uint8_t, kQelItemProfileBytes> QelItemProfileBytes(const sITEM_PROFILE& profile);
