// The senders of the skill, combo-skill and buff messages, and the trigger system's skill reports;
// payloads in QelSLSkillEventDef.h.
// Each fills its payload on its own stack and delivers it at once (pointer
// fields are borrowed for the delivery only).
#pragma once
#include "engine/types/RwV3d.h"
#include "shared/rules/VyrCharState.h"

#include <cstdint>

class CQelSobActor;
enum ECommuTargetType : std::uint32_t;
struct CQelAttackData;
struct SSkillStuff;
struct sBUFF_INFO;
struct sSKILL_RESULT;
struct sVYR_BUFF_PARAMETER;
struct sVYR_UPDATED_SKILL_DATA;

namespace CQelSLEventGenerator {

#define VYR_SL_SENDER(Name, Event, Params, ...) void Name Params;
#define VYR_SL_SIGNAL(Name, Event) void Name();
#include "VyrClient/Lib/QelSimulation/core/QelSLEventSenders_Skill.h"
#undef VYR_SL_SENDER
#undef VYR_SL_SIGNAL

// Senders that do more than fill their payload.
// The trigger system's item reports. The use report points at the reply
// itself, for its handlers to read while it is delivered, and is raised
// only for the avatar's own use.
void TSItemUse(const void* actionPacket, std::uint8_t resultCount);
void SobSkillAdd(std::uint32_t owner, std::uint8_t slot, std::uint32_t tblidx);
void SobSkillUpgrade(std::uint32_t owner, std::uint8_t slot, std::uint32_t tblidx);
void SobQZBSkillAdd(std::uint32_t owner, std::uint8_t slot, std::uint32_t tblidx);
void SobSkillInit();
void SobBuffAdd(std::uint32_t serial, std::uint8_t index, std::uint8_t source, std::uint32_t tblidx,
                std::uint32_t remain, std::uint32_t keep, const sVYR_BUFF_PARAMETER* params);
void SobFakeBuffAdd(std::uint32_t serial, std::uint8_t index, std::uint8_t source, std::uint32_t tblidx,
                    std::uint32_t remain, std::uint32_t keep, const sVYR_BUFF_PARAMETER* params);
void SobTargetMarkSelect(std::uint32_t serial);
void SobTargetMarkRelease(std::uint32_t serial);
// The name is cut to 16 characters; a null name is empty.
void CommuTargetSelect(std::uint32_t charId, std::uint32_t serial, const wchar_t* name, ECommuTargetType type);
// Raised only for the avatar: its dash, guard and charging, without targets.
void TSSkillUse_Dash(std::uint32_t serial);
void TSSkillUse_Guard(std::uint32_t serial);
void TSSkillUse_Charging(std::uint32_t serial);
void TSSkillUse_QZB(std::uint32_t serial, std::uint32_t target, std::uint32_t combo);
// Raised only for the avatar: the skill and the defenders of its attacks.
void TSSkillUse_Skill(std::uint32_t serial, const SSkillStuff* skill, const CQelAttackData* attacks);

} // namespace CQelSLEventGenerator
