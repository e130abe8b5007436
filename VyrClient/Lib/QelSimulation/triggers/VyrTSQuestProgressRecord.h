// A quest's progress record as the trigger engine keeps it, filled field by
// field from the bytes the avatar's quest information kept, and those bytes
// made again from it.
#pragma once
#include "VyrShared/VyrTrigger/VyrTSQuestDefine.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

inline constexpr std::size_t kVyrTSQuestProgressBytes = 85;

// False, and the record untouched, when the bytes do not hold one.
bool VyrTS_ReadQuestProgress(sPROGRESS_QUEST_INFO& info, std::span<const std::uint8_t> bytes);
std::array<std::uint8_t, kVyrTSQuestProgressBytes> VyrTS_QuestProgressBytes(const sPROGRESS_QUEST_INFO& info);
