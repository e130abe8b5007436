// The rule functions about targets, enemies and reach, trigger ids, and the
// tutorial's input gate.
#include "VyrClient/Lib/QelSimulation/QelSLLogic.h"

#include "VyrClient/Lib/QelSimulation/QelSLEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/QelSobCharacterAttrs.h"
#include "VyrClient/Lib/QelSimulation/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/QelSobTriggerObjectAttr.h"
#include "VyrClient/Lib/QelSimulation/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/QelWorldConceptTutorial.h"
#include "shared/tables/NPCTable.h"

namespace {

// Answers questions about objects in the world: may this one be attacked or targeted, is it in
// reach, which table record or trigger id does it have. Lookups go step by step from handle to
// object to attributes to record, and a step that finds nothing ends in false, null or 0xFFFFFFFF.
// Attribute kinds are told apart by dynamic_cast, so an object of the wrong kind gets the same
// answer as none. The tutorial gate works the other way and allows input when there is no
// tutorial.
constexpr std::uint64_t kNotAttackable = 0x40031; // conditions 0, 4, 5 and 18
constexpr std::uint64_t kNotTargetable = 1ull << 6;
constexpr std::uint32_t kUntargetableFlag = 1u << 18;

// Works on copies, so the callers' constant positions are never handed to Logic_GetRange itself.
float Distance(const RwV3d& a, const RwV3d& b)
{
    RwV3d from = a, to = b;
    return Logic_GetRange(from, to);
}

} // namespace

bool Logic_IsCommunityActor(CQelSobActor* actor)
{
    constexpr std::uint32_t kCommunityFlag = 1u << 16;
    return actor && (actor->GetFlags() & kCommunityFlag) != 0;
}

bool Logic_IsOperationTriggerActor(CQelSobActor* actor)
{
    constexpr std::uint32_t kOperationTriggerFlag = 1u << 17;
    return actor && (actor->GetFlags() & kOperationTriggerFlag) != 0;
}

bool Logic_CanAttacked(CQelSobActor* actor)
{
    if (!actor)
        return false;
    // Conditions are asked for only when the actor has an FSM layer; one without a layer counts as
    // attackable.
    return !(actor->GetFSMLayer() && Logic_IsCondition(actor, kNotAttackable));
}

bool Logic_CanTargetted(CQelSobActor* actor)
{
    if (!actor)
        return false;
    if (actor->GetFSMLayer() && Logic_IsCondition(actor, kNotTargetable))
        return false;
    // Unlike the condition above, the flag is tested with or without an FSM layer.
    return !(actor->GetFlags() & kUntargetableFlag);
}

bool Logic_IsEnemyTargetFromAvatarActor(unsigned int handle)
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    CQelSobAvatar* avatar = global ? global->GetSobAvatar() : nullptr;
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    return avatar && concepts && concepts->IsEnemyTargetFromAvatarActor(avatar, handle);
}

// The limit is inclusive: a distance of 5 is within a range of 5. A null actor is never in range.
bool Logic_InFollowRange(CQelSobActor* a, CQelSobActor* b, float range)
{
    return a && b && Distance(a->GetPosition(), b->GetPosition()) <= range;
}

bool Logic_InFollowRange(CQelSobActor* actor, const RwV3d& position, float range)
{
    return actor && Distance(actor->GetPosition(), position) <= range;
}

sNPC_TBLDAT* Logic_GetNPCDataFromSob(unsigned int handle)
{
    CQelSobManager* manager = CQelSobManager::GetInstance();
    CQelSob* sob = manager ? manager->GetSobObject(handle) : nullptr;
    const auto* attr = sob ? dynamic_cast<CQelSobNpcAttr*>(sob->GetSobAttr()) : nullptr;
    return attr ? attr->GetNpcTbl() : nullptr;
}

unsigned int Logic_GetNPCTriggerId(CQelSob* sob)
{
    const auto* attr = sob ? dynamic_cast<CQelSobNpcAttr*>(sob->GetSobAttr()) : nullptr;
    const sNPC_TBLDAT* record = attr ? attr->GetNpcTbl() : nullptr;
    // 0xFFFFFFFF stands for no id, since 0 would look like an ordinary table index.
    return record ? record->tblidx : 0xFFFFFFFF;
}

namespace {
QelNPCJobNameFn g_pfnNPCJobName = nullptr;
} // namespace

void LinkCallback_GetNPCJobName(QelNPCJobNameFn callback)
{
    g_pfnNPCJobName = callback;
}

const wchar_t* Logic_GetSLNPCJobName(unsigned char job)
{
    // Gives null until a callback is linked, so callers must be ready for no name.
    return g_pfnNPCJobName ? g_pfnNPCJobName(job) : nullptr;
}

unsigned int Logic_GetTriggerObjectId(CQelSob* sob)
{
    const auto* attr = sob ? dynamic_cast<CQelSobTriggerObjectAttr*>(sob->GetSobAttr()) : nullptr;
    return attr ? attr->m_uiTblidx : 0xFFFFFFFF;
}

bool Logic_IsTriggerActive(CQelSob* sob)
{
    // Classes 3 and 23 are SLCLASS_NPC and SLCLASS_TRIGGER_OBJECT, the two kinds the trigger id
    // functions above serve. Only the class is tested, not any state of the object.
    return sob && (sob->GetClassID() == 3 || sob->GetClassID() == 23);
}

bool Logic_CanKeybaordInput_in_Tutorial(unsigned int kind)
{
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    auto* tutorial =
        concepts ? dynamic_cast<CQelWorldConceptTutorial*>(concepts->GetWorldConceptController(WORLD_PLAY_TUTORIAL))
                 : nullptr;
    // Input passes when no tutorial controller is found, and otherwise the controller decides by
    // kind. Only its refusal reaches the message below, so asking has a visible effect and should
    // be done once per key press.
    if (!tutorial || tutorial->CanKeybaordInput(static_cast<ETL_KEYBOARD_INPUT_TYPE>(kind)))
        return true;
    CQelSLEventGenerator::SysMsg(0xFFFFFFFF, "DST_TUTORIAL_CAN_NOT_WORK", 0);
    return false;
}
