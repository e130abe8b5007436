// The rule functions about targets, enemies and reach, trigger ids, and the
// tutorial's input gate.
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "shared/tables/WishgemTable.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelMobBrief.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/state/QelParty.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobCharacterAttrs.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobTriggerObjectAttr.h"
#include "core/RwsMsg.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobGroup.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "engine/RwCamera.h"
#include "engine/types/RwLine.h"
#include "presentation/world/QelPicking.h"
#include "presentation/core/QelPLGlobal.h"
#include "shared/tables/MobTable.h"

#include <algorithm>
#include <cstring>
#include <vector>
#include "shared/tables/NPCTable.h"
#include "VyrClient/Lib/QelSimulation/objects/QelNpcBrief.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include <cmath>
#include "core/RwsDebugStream.h"
#include "shared/rules/VyrCharState.h"
#include "shared/tables/TableContainer.h"
#include "VyrClient/Lib/QelSimulation/core/QelSerialId.h"

namespace {

// Answers questions about actors (may it be attacked, targeted, reached or talked to) from their
// class id, flags, conditions and distance, and builds the briefs and spawn states for monsters
// and NPCs made on the client. Decisions that belong to other layers come in through linked
// function pointers, each with a fixed answer while nothing is linked. Automatic targeting
// combines these checks with view and occlusion tests and keeps its place in the cycle between
// calls. Most queries accept a null actor or an absent avatar and answer false, null, -1 or
// 0xFFFFFFFF.
constexpr std::uint64_t kNotAttackable = 0x40031; // conditions 0, 4, 5 and 18
constexpr std::uint64_t kNotTargetable = 1ull << 6;
// A bit of GetFlags(), not of the conditions: it is unrelated to condition 18 in kNotAttackable,
// though both are bit 18.
constexpr std::uint32_t kUntargetableFlag = 1u << 18;

float Distance(const RwV3d& a, const RwV3d& b)
{
    // Logic_GetRange gets local copies, so the constant positions of the callers stay out of its
    // reach.
    RwV3d from = a, to = b;
    return Logic_GetRange(from, to);
}

} // namespace

// Reads bit 16 of the actor's flags; a null actor counts as not having it.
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

// Only the first actor's class is tested, so the order of the arguments matters: a vehicle as b is
// not refused.
bool Logic_CanActorCommunity(CQelSobActor* a, CQelSobActor* b, float range)
{
    constexpr std::uint32_t kVehicleClass = 25;
    if (!a || !b || a->GetClassID() == kVehicleClass)
        return false;
    const float distance = Distance(a->GetPosition(), b->GetPosition());
    // The second test adds a tolerance of just under 1 beyond the range: with range 5, a distance
    // of 5.9 passes and 6.0 does not.
    return distance <= range || std::fabs(distance - range) < 1.0f;
}

// Raises the one event that fits the target's class; a target of another class raises none. The
// range is not tested here, that is Logic_CanActorCommunity's part.
void Logic_BeginActorCommunity(CQelSobActor* avatar, CQelSobActor* target)
{
    constexpr std::uint32_t kPlayerClass = 2, kNpcClass = 3, kWorldItemClass = 6, kTriggerObjectClass = 23,
                            kDynamicObjectClass = 26;
    constexpr unsigned int kPrivateShopState = 43;
    if (!avatar || !target)
        return;
    const std::uint32_t serial = target->GetSerialID();
    if (target->GetClassID() == kPlayerClass) {
        const CQelBeCharData* data = target->GetBehaviorData();
        // The shop fields in uExtra are read only while the target is in the private shop state; a
        // player in another state raises no event.
        if (data && Logic_GetActorStateId(target) == kPrivateShopState) {
            const auto& shop = data->sCtrlStuff.uExtra.sPrivateShop;
            CQelSLEventGenerator::SobPrivateShopCommunity(serial, static_cast<std::int32_t>(shop.uiShopFlag),
                                                          shop.byShopState);
        }
    } else if (target->GetClassID() == kWorldItemClass) {
        CQelSLEventGenerator::SobPickWorldItem(serial);
    } else if (target->GetClassID() == kDynamicObjectClass) {
        CQelSLEventGenerator::SobDynamicObjCommunity(serial, 1);
    } else if (target->GetClassID() == kNpcClass) {
        const auto* attr = dynamic_cast<CQelSobNpcAttr*>(target->GetSobAttr());
        // An NPC without a table row still raises the event, with 0xFFFFFFFF in place of its table
        // id.
        CQelSLEventGenerator::SobNpcCommunity(serial, 1,
                                              attr && attr->GetNpcTbl() ? attr->GetNpcTbl()->tblidx : 0xFFFFFFFF, 0);
    } else if (target->GetClassID() == kTriggerObjectClass) {
        const auto* attr = dynamic_cast<CQelSobTriggerObjectAttr*>(target->GetSobAttr());
        CQelSLEventGenerator::SobTriggerObjCommunity(serial, 1, attr ? attr->m_uiTblidx : 0xFFFFFFFF, 1);
    }
}

namespace {
// The rules differ in their answer while unlinked: enemy target and play concept say no, skill use
// and tutorial attack say yes, and the wish summon end does nothing.
EnemyTargetRule g_pfnEnemyTarget = nullptr;
SkillUseRule g_pfnSkillUse = nullptr;
TutorialAttackRule g_pfnTutorialAttack = nullptr;
WishSummonEndRule g_pfnWishSummonEnd = nullptr;
PlayConceptRule g_pfnPlayConcept = nullptr;
} // namespace

// Holds one rule at a time: a later link replaces the earlier one, and null brings back the
// unlinked answer. The other link functions work the same way.
void Logic_LinkEnemyTargetRule(EnemyTargetRule rule)
{
    g_pfnEnemyTarget = rule;
}

// With no rule linked nobody is an enemy, which also makes Logic_IsEnemyTagetFromPetActor false
// for every pet.
bool Logic_IsEnemyTarget(CQelSobActor* actor, unsigned int serial)
{
    return g_pfnEnemyTarget && g_pfnEnemyTarget(actor, serial);
}

void Logic_LinkSkillUseRule(SkillUseRule rule)
{
    g_pfnSkillUse = rule;
}

// With no rule linked the skill is allowed and resultCode is not written, so the caller has to
// initialise it.
bool Logic_CanUseSkillInWorld(unsigned int target, unsigned int& resultCode)
{
    return !g_pfnSkillUse || g_pfnSkillUse(target, resultCode);
}

void Logic_LinkTutorialAttackRule(TutorialAttackRule rule)
{
    g_pfnTutorialAttack = rule;
}

bool Logic_CanAttackInTutorial()
{
    constexpr unsigned int kSkillAttack = 1;
    return !g_pfnTutorialAttack || g_pfnTutorialAttack(kSkillAttack);
}

bool Logic_IsMyPartyMember(unsigned int handle)
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    return avatar && avatar->GetParty() && avatar->GetParty()->IsMember(handle);
}

// Returns the lowest share slot that holds the handle, or -1. Slot 0 is a valid hit, so compare
// with -1 and do not test for truth.
int Logic_isPartyShareTarget(unsigned int handle)
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    CQelSobAvatar* avatar = global ? global->GetSobAvatar() : nullptr;
    // Empty slots hold the invalid handle; it names no target.
    if (!avatar || handle == 0xFFFFFFFF)
        return -1;
    for (int slot = 0; slot < CQelParty::kShareTargetSlots; ++slot)
        if (avatar->GetParty()->GetShareTargetSerial(slot) == handle)
            return slot;
    return -1;
}

bool Logic_I_am_PartyLeader()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    CQelSobAvatar* avatar = global ? global->GetSobAvatar() : nullptr;
    return avatar && avatar->GetParty()->GetLeaderHandle() == avatar->GetSerialID();
}

// Without an avatar the answer is 0xFFFFFFFF for any slot number, the same value an empty slot
// holds.
unsigned int Logic_GetShareTargetSerial(int slot)
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    CQelSobAvatar* avatar = global ? global->GetSobAvatar() : nullptr;
    return avatar ? avatar->GetParty()->GetShareTargetSerial(slot) : 0xFFFFFFFF;
}

bool Logic_CanAttacked(CQelSobActor* actor)
{
    if (!actor)
        return false;
    // The conditions are asked only when the actor has an FSM layer; an actor without one counts
    // as attackable.
    return !(actor->GetFSMLayer() && Logic_IsCondition(actor, kNotAttackable));
}

bool Logic_IsAirMode(CQelSobActor* actor)
{
    return actor && actor->IsAirMode() == 1;
}

// Two independent sources can forbid targeting: condition 6, which needs an FSM layer, and the
// actor's flag, which is tested even without one.
bool Logic_CanTargetted(CQelSobActor* actor)
{
    if (!actor)
        return false;
    if (actor->GetFSMLayer() && Logic_IsCondition(actor, kNotTargetable))
        return false;
    return !(actor->GetFlags() & kUntargetableFlag);
}

// The limit is inclusive and exact, without the extra tolerance of Logic_CanActorCommunity: at
// range 5 a distance of 5.9 fails.
bool Logic_InFollowRange(CQelSobActor* a, CQelSobActor* b, float range)
{
    return a && b && Distance(a->GetPosition(), b->GetPosition()) <= range;
}

bool Logic_InFollowRange(CQelSobActor* actor, const RwV3d& position, float range)
{
    return actor && Distance(actor->GetPosition(), position) <= range;
}

// Null when the manager, the object, its NPC attribute or the table row is absent, so callers need
// just one test.
sNPC_TBLDAT* Logic_GetNPCDataFromSob(unsigned int handle)
{
    CQelSobManager* manager = CQelSobManager::GetInstance();
    CQelSob* sob = manager ? manager->GetSobObject(handle) : nullptr;
    const auto* attr = sob ? dynamic_cast<CQelSobNpcAttr*>(sob->GetSobAttr()) : nullptr;
    return attr ? attr->GetNpcTbl() : nullptr;
}

// Walks the whole wishgem table on each call, because the NPC id is a column there and not the
// key. An id used by several rows is found at the first.
bool Logic_IsWishgemNPC(unsigned int npcTableId)
{
    CTableContainer* tables = API_GetTableContainer();
    CTable* sets = tables ? tables->GetTable(CTableContainer::TABLE_WISHGEM) : nullptr;
    if (!sets)
        return false;
    for (auto it = sets->Begin(); it != sets->End(); ++it)
        if (static_cast<const sWISHGEM_TBLDAT*>(it->second)->dwDjinn_NPC_Tblidx == npcTableId)
            return true;
    return false;
}

bool Logic_IsWishgemNPCActor(unsigned int handle)
{
    const sNPC_TBLDAT* npc = Logic_GetNPCDataFromSob(handle);
    return npc && Logic_IsWishgemNPC(npc->tblidx);
}

void Logic_LinkWishSummonEndRule(WishSummonEndRule rule)
{
    g_pfnWishSummonEnd = rule;
}

void Logic_EndWishSummon()
{
    if (g_pfnWishSummonEnd)
        g_pfnWishSummonEnd();
}

void Logic_LinkPlayConceptRule(PlayConceptRule rule)
{
    g_pfnPlayConcept = rule;
}

bool Logic_IsActivePlayConcept(unsigned int playConcept)
{
    return g_pfnPlayConcept && g_pfnPlayConcept(playConcept);
}

// The trigger id of an NPC is its table index; 0xFFFFFFFF stands for no object, an object that is
// no NPC, or one without a row.
unsigned int Logic_GetNPCTriggerId(CQelSob* sob)
{
    const auto* attr = sob ? dynamic_cast<CQelSobNpcAttr*>(sob->GetSobAttr()) : nullptr;
    const sNPC_TBLDAT* record = attr ? attr->GetNpcTbl() : nullptr;
    return record ? record->tblidx : 0xFFFFFFFF;
}

// Overwrites the whole brief. If the monster's row is not found, the brief still carries the id
// and the fixed values below, while LP, EP and speeds stay 0.
void Logic_MakeMobBrief(sMOB_BRIEF* brief, unsigned int tableId)
{
    if (!brief)
        return;
    *brief = sMOB_BRIEF{};
    brief->tblidx = tableId;
    // The brief keeps the server's bytes past what the client reads: the animation speed 100, the
    // second index 1 and the size rate 10 a spawned monster carries.
    constexpr float kAnimationSpeed = 100.0f;
    // The target is a plain byte array, so the float goes in by memcpy, which needs no alignment.
    std::memcpy(brief->abyUnread1, &kAnimationSpeed, sizeof kAnimationSpeed);
    brief->secondTblidx = 1;
    brief->abyUnread2[4] = 10;
    CTableContainer* tables = API_GetTableContainer();
    CTable* mobs = tables ? tables->GetTable(CTableContainer::TABLE_MOB) : nullptr;
    const auto* record = mobs ? static_cast<const sMOB_TBLDAT*>(mobs->FindData(tableId)) : nullptr;
    if (!record) {
        RWS_ASSERT(false, "monster table error( " << tableId << " ) ");
        return;
    }
    // Current and maximum values come from the same column, so the monster starts with full LP and
    // EP.
    brief->dwCurLP = brief->dwMaxLP = record->dwBasic_LP;
    brief->wCurEP = brief->wMaxEP = record->wBasic_EP;
    brief->fLastWalkingSpeed = record->fWalk_Speed;
    // All four run speeds; the three after the first are bytes the client does not read.
    brief->fLastRunningSpeed = record->fRun_Speed;
    // Steps through the bytes one float at a time, so the array's size has to be a multiple of 4;
    // otherwise the last copy would run past its end.
    for (std::size_t at = 0; at < sizeof brief->abyUnread0; at += sizeof(float))
        std::memcpy(brief->abyUnread0 + at, &record->fRun_Speed, sizeof(float));
    brief->wAttackSpeedRate = record->wAttackSpeedRate;
}

// Departure [client-monster-spawns-without-form]: a monster made on the client spawns like an NPC, with no
// transformation (aspect state 255) instead of aspect state 0, which names a real transformation.
namespace {

// Both spawns start from a still state at the given place, the aspect apart.
sCHARSTATE_BASE& ResetSpawnBase(sCHARSTATE& state, RwV3d position, RwV3d direction, std::uint8_t aspect)
{
    sCHARSTATE_BASE& base = state.sCharStateBase;
    base.byStateID = 0;
    base.dwStateTime = 0;
    base.qwCharCondition = 0;
    base.sAspectState.byAspectStateId = aspect;
    // Clears bit 0 alone and keeps the other mode bits: 7 becomes 6. The state therefore has to be
    // initialised by the caller.
    base.wMode = static_cast<std::uint16_t>(base.wMode & ~1u);
    base.vCurLoc[0] = position.x, base.vCurLoc[1] = position.y, base.vCurLoc[2] = position.z;
    base.vCurDir[0] = direction.x, base.vCurDir[1] = direction.y, base.vCurDir[2] = direction.z;
    return base;
}

} // namespace

// A monster's spawn keeps the rest of the record as the caller made it; its
// aspect id is cleared with the state (a monster takes no form from it).
void Logic_MakeMobSpawnState(sCHARSTATE* state, RwV3d position, RwV3d direction)
{
    if (!state)
        return;
    ResetSpawnBase(*state, position, direction, 0);
}

// The NPC counterpart of Logic_MakeMobBrief, with the same order: id and fixed values first, then
// the table row, so a missing row leaves LP, EP and speeds at 0.
void Logic_MakeNPCBrief(sNPC_BRIEF* brief, unsigned int tableId)
{
    if (!brief)
        return;
    *brief = sNPC_BRIEF{};
    brief->tblidx = tableId;
    brief->fSkillAnimationSpeedModifier = 100.0f;
    brief->dwNickName = 0xFFFFFFFF;
    brief->bySizeRate = 10;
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
    // Fills every run speed of the brief with the table's single value.
    for (float& speed : brief->fLastRunningSpeed)
        speed = record->fRun_Speed;
    brief->wAttackSpeedRate = record->wAttackSpeedRate;
}

void Logic_MakeNPCSpawnState(sCHARSTATE* state, RwV3d position, RwV3d direction)
{
    if (!state)
        return;
    // The returned reference points into *state, so writes through base land in the caller's
    // record. 255 is the aspect id for no transformation.
    sCHARSTATE_BASE& base = ResetSpawnBase(*state, position, direction, 255);
    base.byAirState = 0;
    state->abyCharStateDetail[0] = 0;
    // Sets the two lowest bits to 01 and keeps the upper six: 0xFE becomes 0xFD.
    state->abyCharStateDetail[1] = static_cast<std::uint8_t>((state->abyCharStateDetail[1] & ~3u) | 1u);
}

namespace {
QelNPCJobNameFn g_pfnNPCJobName = nullptr;
} // namespace

void LinkCallback_GetNPCJobName(QelNPCJobNameFn callback)
{
    g_pfnNPCJobName = callback;
}

// Null while no callback is linked, so the result must be tested before it is used as a string.
const wchar_t* Logic_GetSLNPCJobName(unsigned char job)
{
    return g_pfnNPCJobName ? g_pfnNPCJobName(job) : nullptr;
}

// The trigger object's counterpart of Logic_GetNPCTriggerId, with the same 0xFFFFFFFF for an
// object of another kind.
unsigned int Logic_GetTriggerObjectId(CQelSob* sob)
{
    const auto* attr = sob ? dynamic_cast<CQelSobTriggerObjectAttr*>(sob->GetSobAttr()) : nullptr;
    return attr ? attr->m_uiTblidx : 0xFFFFFFFF;
}

// Tests the class alone: 3 (NPC) and 23 (trigger object) are the classes that have a trigger id.
// It does not look at the object's current state.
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

CQelSobActor* Logic_GetAvatarActor()
{
    return CQelSLGlobal::FindAvatar();
}

// Raises the event only when the changed object is the avatar's current target. The check against
// INVALID_SERIAL_ID keeps an avatar without a target from matching an invalid handle.
void Logic_AvatarTargetStateChange(unsigned int handle)
{
    const unsigned int target = Logic_GetAvatarTargetHandle();
    if (target != INVALID_SERIAL_ID && target == handle)
        CQelSLEventGenerator::AvatarTargetStateChange();
}

// Raises the same event as Logic_AvatarTargetStateChange, but without any condition on the target.
void Logic_AvatarStateChange()
{
    CQelSLEventGenerator::AvatarTargetStateChange();
}

// Tests a line from near the avatar's top to the middle of the target against the world. With
// heights 2.0 and 1.0 it runs from 1.8 above the avatar's position to 0.5 above the target's. If
// either actor is missing the answer is false, meaning not hidden.
bool Logic_isEnemyTargetOcclusion(unsigned int handle)
{
    CQelSobActor* avatar = Logic_GetAvatarActor();
    auto* target = dynamic_cast<CQelSobActor*>(CQelSobManager::Find(handle));
    if (!avatar || !target)
        return false;
    // An actor without a proxy counts as height 0, so its end of the line lies at its bare
    // position.
    const float avatarHeight = avatar->GetSobProxy() ? avatar->GetSobProxy()->GetPLEntityHeight() : 0.0f;
    const float targetHeight = target->GetSobProxy() ? target->GetSobProxy()->GetPLEntityHeight() : 0.0f;
    RwLine line{};
    line.start = avatar->GetPosition();
    line.start.y += avatarHeight * 0.9f;
    line.end = target->GetPosition();
    line.end.y += targetHeight * 0.5f;
    _SWorldPickInfo pick;
    pick.fMinDist = 25.0f;
    return Collision_WorldIntersectionObjectForTarget(line, &pick) != 0;
}

// Class 1 asks the enemy rule for itself. A pet (class 5) asks in the avatar's name and only if
// the avatar owns it. Any other class gets true without the rule being asked.
bool Logic_IsEnemyTargetFromActor(CQelSobActor* actor, unsigned int handle)
{
    if (!actor)
        return false;
    CQelSobActor* avatar = Logic_GetAvatarActor();
    if (actor->GetClassID() == 1)
        return Logic_IsEnemyTarget(actor, handle);
    if (actor->GetClassID() == 5)
        return avatar && actor->GetOwnerID() == avatar->GetSerialID() && Logic_IsEnemyTarget(avatar, handle);
    return true;
}

// Stricter than Logic_IsEnemyTargetFromActor: an actor that is not the avatar's own pet gets false
// here.
bool Logic_IsEnemyTagetFromPetActor(CQelSobActor* pet, unsigned int handle)
{
    CQelSobActor* avatar = Logic_GetAvatarActor();
    return pet && avatar && pet->GetClassID() == 5 && pet->GetOwnerID() == avatar->GetSerialID() &&
           Logic_IsEnemyTarget(avatar, handle);
}

bool TargetInfoSorter(const STargetInfo& a, const STargetInfo& b)
{
    // Has to stay a strict comparison: std::sort requires that equal elements compare false.
    // Monsters at equal distance come out in no fixed order.
    return a.fDistance < b.fDistance;
}

namespace qelsllogictarget_detail {

// The cycle of the automatic target, by serial: a monster made where a remembered one was freed is
// another monster.
std::size_t g_uiNextTarget = 0;
unsigned int g_hLastPick = INVALID_SERIAL_ID;
// The nearest candidate of the last search that found any; a different one restarts the cycle.
unsigned int g_hLastNearest = INVALID_SERIAL_ID;
// The slot handed out next when no empty share slot is found; it runs from 0 to 4 and wraps.
int g_iShareSlot = 0;
unsigned int g_uiTargetMarking = INVALID_SERIAL_ID;

constexpr float kAutoTargetRange = 35.0f;

// Joins the tests of Logic_CanTargetted and Logic_CanAttacked and also leaves out the dead. It
// expects a non-null monster, which Logic_GetAutoTarget ensures.
bool Pickable(CQelSobActor* monster)
{
    if (monster->IsDie())
        return false;
    if (monster->GetFlags() & kUntargetableFlag)
        return false;
    if (monster->GetFSMLayer() &&
        (Logic_IsCondition(monster, kNotTargetable) || Logic_IsCondition(monster, kNotAttackable)))
        return false;
    return true;
}

bool InView(CQelSobActor* monster)
{
    RwCamera* camera = CQelPLGlobal::m_RwCamera;
    if (!camera)
        return false;
    // The sphere is centred on the monster's position with its height as radius, or shrinks to a
    // point without a proxy. One that only touches the frustum counts as in view, since just
    // rwSPHEREOUTSIDE is refused.
    RwSphere sphere{monster->GetPosition(),
                    monster->GetSobProxy() ? monster->GetSobProxy()->GetPLEntityHeight() : 0.0f};
    return RwCameraFrustumTestSphere(camera, &sphere) != rwSPHEREOUTSIDE;
}

} // namespace qelsllogictarget_detail

// Each call returns the next candidate by distance. With A, B and C standing still, four calls
// give A, B, C and A again. A new nearest monster restarts the cycle with that monster.
CQelSobActor* Logic_GetAutoTarget(CQelSobActor* from)
{
    namespace d = qelsllogictarget_detail;
    if (!from)
        return nullptr;
    CQelSobManager* manager = CQelSobManager::GetInstance();
    CQelSobGroup* monsters = manager ? manager->GetSobGroup(4) : nullptr;
    std::vector<STargetInfo> candidates;
    if (monsters)
        for (auto& [serial, sob] : monsters->GetObjects()) {
            auto* monster = dynamic_cast<CQelSobActor*>(sob);
            if (!monster || !d::Pickable(monster))
                continue;
            const float distance = Distance(monster->GetPosition(), from->GetPosition());
            // The order saves work: the line test against the world runs only for monsters already
            // in range and in view.
            if (distance > d::kAutoTargetRange || !d::InView(monster) || Logic_isEnemyTargetOcclusion(serial))
                continue;
            candidates.push_back({monster, distance});
        }
    // An empty search resets the cycle, so the next successful one begins with the nearest
    // monster.
    if (candidates.empty()) {
        d::g_uiNextTarget = 0;
        d::g_hLastPick = INVALID_SERIAL_ID;
        return nullptr;
    }
    std::sort(candidates.begin(), candidates.end(), TargetInfoSorter);
    // Covers both the end of a full round and a list that has become shorter since the last call.
    if (d::g_uiNextTarget >= candidates.size())
        d::g_uiNextTarget = 0;
    if (candidates.front().pActor->GetSerialID() != d::g_hLastNearest) {
        d::g_uiNextTarget = 0;
        d::g_hLastNearest = candidates.front().pActor->GetSerialID();
    }
    const std::size_t index = d::g_uiNextTarget;
    CQelSobActor* pick = candidates[index].pActor;
    d::g_uiNextTarget = index + 1;
    if (pick->GetSerialID() == d::g_hLastPick)
        d::g_uiNextTarget = index + 1 < candidates.size() ? index + 2 : 1;
    d::g_hLastPick = pick->GetSerialID();
    return pick;
}

// Prefers the lowest empty share slot. When none is free it hands out 0 to 4 in turn, so such a
// call changes g_iShareSlot and should not be made merely to look.
int Logic_GetShareTargetBlankSlot()
{
    namespace d = qelsllogictarget_detail;
    // The slots are searched only with an avatar, because without one Logic_GetShareTargetSerial
    // answers 0xFFFFFFFF for any slot.
    if (CQelSobActor* avatar = Logic_GetAvatarActor()) {
        (void)avatar;
        for (int slot = 0; slot < 5; ++slot)
            if (Logic_GetShareTargetSerial(slot) == INVALID_SERIAL_ID)
                return slot;
    }
    const int slot = d::g_iShareSlot;
    d::g_iShareSlot = (d::g_iShareSlot + 1) % 5;
    return slot;
}

// Keeps the serial as given, without checking that an object of that serial exists;
// INVALID_SERIAL_ID is the initial value.
void Logic_SetTargetMarkingID(unsigned int serial)
{
    qelsllogictarget_detail::g_uiTargetMarking = serial;
}

unsigned int Logic_GetTargetMarkingID()
{
    return qelsllogictarget_detail::g_uiTargetMarking;
}
