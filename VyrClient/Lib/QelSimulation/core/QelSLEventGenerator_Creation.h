// The senders of the creation, deletion and state queries of the objects (each creation answers
// the object made, or null); payloads in QelSLCreationEventDef.h.
// Each fills its payload on its own stack and delivers it at once (pointer
// fields are borrowed for the delivery only).
#pragma once
#include "engine/types/RwV3d.h"
#include "shared/rules/VyrCharState.h"

#include <cstdint>

class CQelSob;
struct sITEM_OPTION_SET;
struct sMOB_BRIEF;
struct sNPC_BRIEF;
struct sPC_BRIEF;
struct sVYR_BUFF_PARAMETER;

namespace CQelSLEventGenerator {

#define VYR_SL_SENDER(Name, Event, Params, ...) void Name Params;
#define VYR_SL_SIGNAL(Name, Event) void Name();
#include "VyrClient/Lib/QelSimulation/core/QelSLEventSenders_Creation.h"
#undef VYR_SL_SENDER
#undef VYR_SL_SIGNAL

// Senders that do more than fill their payload.
// Creation and deletion.
CQelSob* SobAvatarCreate(std::uint32_t classId, std::uint32_t serial, sCHARSTATE* state, std::int32_t flag);
CQelSob* SobPlayerCreate(std::uint32_t classId, std::uint32_t serial, RwV3d pos, RwV3d dir, sPC_BRIEF* brief,
                         sCHARSTATE* state, std::int32_t flag);
CQelSob* SobMonsterCreate(std::uint32_t classId, std::uint32_t serial, RwV3d pos, RwV3d dir, sMOB_BRIEF* brief,
                          sCHARSTATE* state, std::int32_t flag);
CQelSob* SobNpcCreate(std::uint32_t classId, std::uint32_t serial, RwV3d pos, RwV3d dir, sNPC_BRIEF* brief,
                      sCHARSTATE* state, std::int32_t flag, std::int32_t flag2);
CQelSob* SobPetCreate(std::uint32_t classId, std::uint32_t serial, RwV3d pos, RwV3d dir, std::int32_t own, void* data,
                      sCHARSTATE* state);
CQelSob* SobWorldItemCreate(std::uint32_t classId, std::uint32_t serial, RwV3d pos, std::int32_t dropKind, void* brief,
                            void* second, void* third);
CQelSob* SobSlotItemCreate(void* parent, std::uint32_t classId, std::uint32_t serial, std::uint32_t tblidx,
                           sITEM_OPTION_SET& options, std::uint8_t place, std::uint8_t slot, std::uint8_t stack,
                           std::uint8_t rank, std::uint8_t grade, std::uint8_t durability, std::int32_t unidentified,
                           std::int32_t value, std::uint8_t battleAttribute, std::uint8_t restriction,
                           const wchar_t* maker, std::uint8_t durationType, std::int64_t start, std::int64_t end);
CQelSob* SobQuestItemCreate(std::uint32_t classId, std::uint32_t serial, std::uint32_t tblidx, std::uint8_t pos,
                            std::uint8_t count);
CQelSob* SobProjectileCreate(std::uint32_t classId, std::uint32_t shooter, std::uint32_t target, std::uint32_t behavior,
                             std::uint8_t startKind, float value, std::int32_t value2, std::int32_t multi,
                             const char* name1, const char* name2, float targetHeight, void* extra, float value3);
CQelSob* SobSkillCreate(std::uint32_t owner, std::uint32_t classId, std::uint32_t serial, std::uint32_t tblidx,
                        std::uint8_t slot, std::uint8_t rpBonus, std::int32_t rpBonusAuto, std::int32_t exp,
                        std::uint32_t remainCoolTime);
CQelSob* SobQZBSkillCreate(std::uint32_t owner, std::uint8_t classId, std::uint32_t serial, std::uint32_t tblidx,
                           std::uint8_t slot, std::uint32_t coolTime);
CQelSob* SobActionSkillCreate(std::uint8_t classId, std::uint32_t serial, std::uint32_t tblidx, std::uint8_t slot);
CQelSob* SobBuffCreate(std::uint32_t classId, std::uint32_t serial, std::uint8_t index, std::uint8_t source,
                       std::uint32_t sourceTblidx, std::uint32_t remain, std::uint32_t keep,
                       sVYR_BUFF_PARAMETER* params, bool flag);
CQelSob* SobTriggerObject(std::uint32_t classId, std::uint32_t serial, std::uint32_t tblidx, RwV3d pos, void* record);
CQelSob* SobEventObjectCreate(std::uint32_t classId, std::uint32_t serial, void* record);
CQelSob* SobVehicleCreate(std::uint32_t classId, sCHARSTATE* state, const RwV3d& pos, const RwV3d& dir,
                          std::uint32_t vehicleTblidx, std::int32_t child, std::int32_t flag);
CQelSob* SobDynamicObject(std::uint32_t owner, std::uint32_t classId, std::uint32_t serial, std::uint8_t type,
                          std::uint32_t tblidx, RwV3d pos, std::uint8_t state);

} // namespace CQelSLEventGenerator
