// The skill payloads the simulation keeps, filled field by field from their
// records in the wire library.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventDef.h"

#include <cstdint>
#include <span>

struct SSkillResultRecord;
struct SBuffInfoRecord;

sSKILL_RESULT QelSkillResult(const SSkillResultRecord& record);
// From a block that holds one record; a result of zeros when it does not.
sSKILL_RESULT QelSkillResult(std::span<const std::uint8_t> bytes);

sBUFF_INFO QelBuffInfo(const SBuffInfoRecord& record);
// From a kept block that holds one record; a buff of zeros when it does not.
sBUFF_INFO QelBuffInfo(std::span<const std::uint8_t> bytes);
