// The rule functions about targets, enemies and reach, trigger ids, and the
// tutorial's input gate.
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobCharacterAttrs.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobTriggerObjectAttr.h"
#include "core/RwsMsg.h"
#include "shared/tables/NPCTable.h"
#include "VyrClient/Lib/QelSimulation/objects/QelNpcBrief.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include <cmath>
#include "core/RwsDebugStream.h"
#include "shared/rules/VyrCharState.h"
#include "shared/tables/TableContainer.h"

namespace {

constexpr std::uint64_t kNotAttackable = 0x40031; // conditions 0, 4, 5 and 18
constexpr std::uint64_t kNotTargetable = 1ull << 6;
constexpr std::uint32_t kUntargetableFlag = 1u << 18;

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

bool Logic_CanActorCommunity(CQelSobActor* a, CQelSobActor* b, float range)
{
    constexpr std::uint32_t kVehicleClass = 25;
    if (!a || !b || a->GetClassID() == kVehicleClass)
        return false;
    const float distance = Distance(a->GetPosition(), b->GetPosition());
    return distance <= range || std::fabs(distance - range) < 1.0f;
}

void Logic_BeginActorCommunity(CQelSobActor* avatar, CQelSobActor* target)
{
    constexpr std::uint32_t kNpcClass = 3, kTriggerObjectClass = 23;
    if (!avatar || !target)
        return;
    const std::uint32_t serial = target->GetSerialID();
    if (target->GetClassID() == kNpcClass) {
        const auto* attr = dynamic_cast<CQelSobNpcAttr*>(target->GetSobAttr());
        CQelSLEventGenerator::SobNpcCommunity(serial, 1, attr && attr->GetNpcTbl() ? attr->GetNpcTbl()->tblidx : 0xFFFFFFFF,
                                              0);
    } else if (target->GetClassID() == kTriggerObjectClass) {
        const auto* attr = dynamic_cast<CQelSobTriggerObjectAttr*>(target->GetSobAttr());
        CQelSLEventGenerator::SobTriggerObjCommunity(serial, 1, attr ? attr->m_uiTblidx : 0xFFFFFFFF, 1);
    }
}

namespace {
EnemyTargetRule g_pfnEnemyTarget = nullptr;
} // namespace

void Logic_LinkEnemyTargetRule(EnemyTargetRule rule)
{
    g_pfnEnemyTarget = rule;
}

bool Logic_IsEnemyTarget(CQelSobActor* actor, unsigned int serial)
{
    return g_pfnEnemyTarget && g_pfnEnemyTarget(actor, serial);
}

bool Logic_CanAttacked(CQelSobActor* actor)
{
    if (!actor)
        return false;
    return !(actor->GetFSMLayer() && Logic_IsCondition(actor, kNotAttackable));
}

bool Logic_IsAirMode(CQelSobActor* actor)
{
    return actor && actor->IsAirMode() == 1;
}

bool Logic_CanTargetted(CQelSobActor* actor)
{
    if (!actor)
        return false;
    if (actor->GetFSMLayer() && Logic_IsCondition(actor, kNotTargetable))
        return false;
    return !(actor->GetFlags() & kUntargetableFlag);
}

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
    return record ? record->tblidx : 0xFFFFFFFF;
}

void Logic_MakeNPCBrief(sNPC_BRIEF* brief, unsigned int tableId)
{
    if (!brief)
        return;
    *brief = sNPC_BRIEF{};
    brief->tblidx = tableId;
    brief->fSkillAnimationSpeedModifier = 100.0f;
    brief->dwNickName = 0xFFFFFFFF;
    CTableContainer* tables = API_GetTableContainer();
    CTable* npcs = tables ? tables->GetTable(CTableContainer::TABLE_NPC) : nullptr;
    const auto* record = npcs ? static_cast<const sNPC_TBLDAT*>(npcs->FindData(tableId)) : nullptr;
    if (!record) {
        RWS_ASSERT(false, "npc table error( " << tableId << " ) ");
        return;
    }
    brief->dwCurLP = brief->dwMaxLP = record->dwBasic_LP;
    brief->wCurEP = brief->wMaxEP = record->wBasic_EP;
    brief->fLastWalkingSpeed = record->fWalk_Speed;
    for (float& speed : brief->fLastRunningSpeed)
        speed = record->fRun_Speed;
    brief->wAttackSpeedRate = record->wAttackSpeedRate;
}

void Logic_MakeNPCSpawnState(sCHARSTATE* state, RwV3d position, RwV3d direction)
{
    if (!state)
        return;
    sCHARSTATE_BASE& base = state->sCharStateBase;
    base.byStateID = 0;
    base.dwStateTime = 0;
    base.qwCharCondition = 0;
    base.sAspectState[0] = 255;
    base.wMode = static_cast<std::uint16_t>(base.wMode & ~1u);
    base.vCurLoc[0] = position.x, base.vCurLoc[1] = position.y, base.vCurLoc[2] = position.z;
    base.vCurDir[0] = direction.x, base.vCurDir[1] = direction.y, base.vCurDir[2] = direction.z;
    base.byAirState = 0;
    state->abyCharStateDetail[0] = 0;
    state->abyCharStateDetail[1] = static_cast<std::uint8_t>((state->abyCharStateDetail[1] & ~3u) | 1u);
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
    return g_pfnNPCJobName ? g_pfnNPCJobName(job) : nullptr;
}

unsigned int Logic_GetTriggerObjectId(CQelSob* sob)
{
    const auto* attr = sob ? dynamic_cast<CQelSobTriggerObjectAttr*>(sob->GetSobAttr()) : nullptr;
    return attr ? attr->m_uiTblidx : 0xFFFFFFFF;
}

bool Logic_IsTriggerActive(CQelSob* sob)
{
    return sob && (sob->GetClassID() == 3 || sob->GetClassID() == 23);
}

unsigned int Logic_GetAvatarHandle()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    CQelSobAvatar* avatar = global ? global->GetSobAvatar() : nullptr;
    return avatar ? avatar->GetSerialID() : 0xFFFFFFFF;
}
