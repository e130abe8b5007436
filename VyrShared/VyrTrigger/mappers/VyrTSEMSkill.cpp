/*
 * Files triggers under the idx of their skill event, which the base finds and passes to KeyOf.
 */
#include "VyrShared/VyrTrigger/mappers/VyrTSEMSkill.h"

#include "VyrShared/VyrTrigger/events/VyrTSSkillUse.h"

constinit const CQelTSRTTI CVyrTSEMSkill::s_RTTI("CVyrTSEMSkill", &CQelTSEvtMapper::s_RTTI);

CVyrTSEMSkill::CVyrTSEMSkill() : CVyrTSEntityKeyedMapper({CVyrTSSkillUse::ENTITY_TYPE}) {}

std::uint32_t CVyrTSEMSkill::KeyOf(const CQelTSEntity& event) const
{
    // The cast relies on the constructor's single event type.
    return static_cast<const CVyrTSSkillUse&>(event).idx;
}
