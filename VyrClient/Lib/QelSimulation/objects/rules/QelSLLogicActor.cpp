// Rule functions over an actor that need no more of its action machine than
// the state layer shows the objects: the state's id and flags, the target,
// the cool-time and boarding rules, the skill records.
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "shared/tables/SystemEffectTable.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActionLayer.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "shared/tables/SkillTable.h"
#include "shared/tables/TableContainer.h"

namespace {

// All bits set rather than 0 stands for no target, so a caller has to compare with this value and
// cannot test the result as a boolean.
constexpr unsigned int kNoSerial = 0xFFFFFFFF;
constexpr std::uint8_t kServerStateDirectPlay = 28;

// Accepts null and answers false for it, so the functions below may use the actor without another
// null test once this has returned true.
bool IsAvatarOrPlayer(const CQelSob* sob)
{
    return sob && (sob->GetClassID() == 1 || sob->GetClassID() == 2);
}

} // namespace

// An id of 0 can also mean that there is no actor or no action layer, so 0 alone does not prove
// that a state is running.
unsigned int Logic_GetActorStateId(CQelSobActor* actor)
{
    CQelSobActionLayer* layer = actor ? actor->GetFSMLayer() : nullptr;
    return layer ? layer->GetCurrStateId() : 0;
}

unsigned int Logic_GetActorStateFlags(CQelSobActor* actor)
{
    CQelSobActionLayer* layer = actor ? actor->GetFSMLayer() : nullptr;
    return layer ? layer->GetCurrStateFlags() : 0;
}

unsigned int Logic_GetActorTargetSerialId(CQelSobActor* actor)
{
    return IsAvatarOrPlayer(actor) ? actor->GetTargetID() : kNoSerial;
}

// Null comes back when the container, the table or the record is missing; callers have to test it
// before reading a field.
sSKILL_TBLDAT* Logic_GetSkillDataFromTable(unsigned int skillId)
{
    CTableContainer* tables = API_GetTableContainer();
    CTable* skills = tables ? tables->GetTable(CTableContainer::TABLE_SKILL) : nullptr;
    return skills ? static_cast<sSKILL_TBLDAT*>(skills->FindData(skillId)) : nullptr;
}

const sSYSTEM_EFFECT_TBLDAT* Logic_GetSystemEffectDataFromTable(unsigned int effectId)
{
    return SLFindTableRecord<sSYSTEM_EFFECT_TBLDAT>(CTableContainer::TABLE_SYSTEM_EFFECT, effectId);
}

// The system effect code (67, 68, 76, 84 or 103) of a skill that transforms its user, else 0.
unsigned int Logic_IsTransformSkill(unsigned int skillId)
{
    const sSKILL_TBLDAT* record = Logic_GetSkillDataFromTable(skillId);
    if (!record)
        return 0;
    // The first matching effect wins: codes 67 and 103 give 67, while codes 12 and 76 give 76.
    for (std::uint32_t effectId : {record->dwSkill_Effect_1, record->dwSkill_Effect_2}) {
        const sSYSTEM_EFFECT_TBLDAT* effect = Logic_GetSystemEffectDataFromTable(effectId);
        // A missing effect record counts as code 0, which matches none of the codes below, so the
        // loop goes on to the next effect.
        const std::uint32_t code = effect ? effect->effectCode : 0;
        if (code == 67 || code == 68 || code == 76 || code == 84 || code == 103)
            return code;
    }
    return 0;
}

bool Logic_IsCoolTimeUpdate(CQelSobActor* actor)
{
    // The state has to be tested by itself: without an action layer the id below would be 0, which
    // is none of the three excluded ids, and the answer would be true.
    if (!actor || !actor->GetCurrentState())
        return false;
    const unsigned int id = Logic_GetActorStateId(actor);
    return id != 2 && id != 42 && id != 45;
}

bool Logic_IsVURBoarding(CQelSobActor* actor)
{
    // The class test comes first because it also rejects null, which the call on the actor below
    // relies on.
    if (!IsAvatarOrPlayer(actor) || Logic_GetServerState(actor) != kServerStateDirectPlay)
        return false;
    return actor->GetDirectPlayKind() <= 2;
}
