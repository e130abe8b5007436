// The skill area search and the final places of moving skills.
#include "VyrClient/Lib/QelSimulation/objects/rules/QelSLLogicSkillArea.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelPetSkillContainer.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLCommunityGroup.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharacters.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobGroup.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelAvatarSkillContainer.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobSkillAttr.h"
#include "core/RwsDebugStream.h"
#include "engine/RtIntersection.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/core/QelPLSceneManager.h"
#include "shared/tables/SkillTable.h"
#include "shared/tables/SystemEffectTable.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>

namespace ska_detail {

// Working space shared by all area searches. Logic_GetAvatarSkillAcpplyAreaActor refills it from
// index 0, so its contents hold only until the next search, and two searches must not overlap.
SSkillAreaSortStuff g_aSkillAreaSort[QEL_MAX_SKILL_AREA_CANDIDATES];

// Effect codes that move the caster or the target; MovingEffectCode picks these out of a skill's
// effects.
enum : std::uint32_t {
    ACTIVE_WARP_BACK_ATTACK = 44,
    ACTIVE_THROUGH_ATTACK = 45,
    ACTIVE_SMOKE_MOVE = 96,
    ACTIVE_PULL = 223,
    ACTIVE_WARP_STUN = 271,
};
constexpr std::uint32_t kBlockedAttribute = 0x10;
// Upper bound on redraws, so a target surrounded by blocked ground cannot keep the loop running.
constexpr int kWarpRedraws = 32;

// Appends without clearing, which lets the callers join several classes in one list. The list
// holds plain pointers to the manager's objects, so it is meant for immediate use.
void AddGroup(int classId, std::list<CQelSob*>& out)
{
    CQelSobManager* manager = CQelSobManager::GetInstance();
    CQelSobGroup* group = manager ? manager->GetSobGroup(classId) : nullptr;
    if (!group)
        return;
    for (const auto& [serial, sob] : group->GetObjects())
        out.push_back(sob);
}

float Distance(const RwV3d& a, const RwV3d& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Used to raise a position by half the body's height, to about its middle. Without a proxy the
// position stays as it is.
float HalfHeight(CQelSob* sob)
{
    CQelSobProxy* proxy = sob ? sob->GetSobProxy() : nullptr;
    return proxy ? proxy->GetPLEntityHeight() * 0.5f : 0.0f;
}

float Depth(CQelSob* sob)
{
    CQelSobProxy* proxy = sob ? sob->GetSobProxy() : nullptr;
    return proxy ? proxy->GetPLEntityDepth() : 0.0f;
}

// The shared walk of the circle and forward shapes: the centre itself is
// skipped, and the buffer takes no more than its room.
template <typename Inside>
void Gather(unsigned int centre, SSkillAreaSortStuff* buffer, int& count, const sSKILL_TBLDAT* skill, Inside inside)
{
    if (!skill)
        return;
    std::list<CQelSob*> candidates;
    // An apply target without a search leaves the count untouched, so the shape finds nobody.
    if (!Logic_FindSkillArea(skill->byApply_Target, candidates))
        return;
    CQelSob* centreObject = CQelSobManager::Find(centre);
    if (!centreObject) {
        RWS_ASSERT(false, "Not Target Object");
        return;
    }
    for (CQelSob* candidate : candidates) {
        // The cap applies in the order of the walk, before the sort by distance. Once the buffer
        // is full, later candidates are not looked at.
        if (count >= QEL_MAX_SKILL_AREA_CANDIDATES)
            break;
        // The caller decides separately whether the centre is hit; adding it here would list it
        // twice.
        if (candidate->GetSerialID() == centre)
            continue;
        // Distance is measured from the centre object for both shapes, also for the forward one,
        // and it is what the later sort uses.
        const float distance = Distance(candidate->GetPosition(), centreObject->GetPosition());
        // The shape is tested first, and the target rule is asked only for candidates inside it.
        if (inside(candidate, centreObject, distance) &&
            Logic_FindSkillApplyValidTarget(skill->byApply_Target, candidate->GetSerialID()))
            buffer[count++] = {distance, candidate->GetSerialID()};
    }
}

// The ground or the water above it under the point, whichever is higher.
float GroundHeight(const RwV3d& point, float fallback)
{
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    float height = fallback;
    // Without a scene the fallback is returned. It is also the starting value handed to the height
    // query.
    if (!scene || !scene->GetWorldHeight(&point, height, nullptr, 1000.0f))
        return height;
    return std::max(height, scene->GetWorldWaterHeight(point));
}

// The first effect is examined before the second, so a skill with two moving effects acts by the
// first. 0xFFFFFFFF means that the skill moves nobody.
std::uint32_t MovingEffectCode(const sSKILL_TBLDAT& skill)
{
    for (std::uint32_t effectId : {skill.dwSkill_Effect_1, skill.dwSkill_Effect_2}) {
        const auto* effect = Logic_GetSystemEffectDataFromTable(effectId);
        if (!effect)
            continue;
        switch (effect->effectCode) {
        case ACTIVE_WARP_BACK_ATTACK:
        case ACTIVE_THROUGH_ATTACK:
        case ACTIVE_SMOKE_MOVE:
        case ACTIVE_PULL:
        case ACTIVE_WARP_STUN: return effect->effectCode;
        default: break;
        }
    }
    return 0xFFFFFFFF;
}

} // namespace ska_detail

// Collects candidates by class, without regard to distance or hostility. False means that the
// apply target has no search, which differs from a search that finds nobody.
bool Logic_FindSkillArea(unsigned char applyTarget, std::list<CQelSob*>& out)
{
    switch (applyTarget) {
    case 1: Logic_FindSkillAreaEnemy(out); return true;
    case 2: Logic_FindSkillAreaAlliance(out); return true;
    case 3: Logic_FindSkillAreaParty(out); return true;
    case 5: Logic_FindSkillAreaAny(out); return true;
    case 6: ska_detail::AddGroup(5, out); return true;
    default: return false;
    }
}

// Other players are listed here and among the allies too, since class alone does not tell friend
// from foe. Logic_FindSkillApplyValidTarget makes that decision for each candidate.
void Logic_FindSkillAreaEnemy(std::list<CQelSob*>& out)
{
    ska_detail::AddGroup(4, out);
    ska_detail::AddGroup(2, out);
}

void Logic_FindSkillAreaAlliance(std::list<CQelSob*>& out)
{
    for (int classId : {1, 2, 3, 5})
        ska_detail::AddGroup(classId, out);
}

// The members in the party's order, the avatar among them; a member out of sight has no object.
void Logic_FindSkillAreaParty(std::list<CQelSob*>& out)
{
    const CQelSLCommunityGroup* members = Avatar_PartyMembers();
    if (!members)
        return;
    // Party members are stored by key and looked up one by one; those without an object are passed
    // over.
    for (auto it = members->Begin(); it != members->End(); ++it)
        if (CQelSob* member = CQelSobManager::Find((*it)->uiKey))
            out.push_back(member);
}

void Logic_FindSkillAreaAny(std::list<CQelSob*>& out)
{
    for (int classId : {1, 4, 2, 3, 5})
        ska_detail::AddGroup(classId, out);
}

bool Logic_FindSkillApplyValidTarget(unsigned char applyTarget, unsigned int handle)
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    switch (applyTarget) {
    case 1: return avatar && Logic_IsEnemyTarget(avatar, handle);
    case 2:
    // Friendly means not an enemy of the avatar. Without an avatar there is nobody to be hostile
    // to, so the target passes, whereas case 1 then refuses.
    case 3: return !avatar || !Logic_IsEnemyTarget(avatar, handle);
    case 5: return true;
    default: return false;
    }
}

void Logic_GetSkillAreaCircle(unsigned int centre, SSkillAreaSortStuff* buffer, int& count, const sSKILL_TBLDAT* skill)
{
    ska_detail::Gather(centre, buffer, count, skill, [skill](CQelSob*, CQelSob*, float distance) {
        // The edge is excluded: with a size of 10, a candidate at 9.9 is hit and one at exactly 10
        // is not.
        return distance < static_cast<float>(skill->byApply_Area_Size_1);
    });
}

void Logic_GetSkillAreaRectangle(unsigned int centre, SSkillAreaSortStuff* buffer, int& count,
                                 const sSKILL_TBLDAT* skill)
{
    Logic_GetSkillAreaCircle(centre, buffer, count, skill);
}

// Hits whoever touches the line from the avatar to the centre. Each candidate is treated as a
// sphere around its middle, with half the area size as radius, so size 4 reaches 2 to either side.
void Logic_GetSkillAreaForward(unsigned int centre, SSkillAreaSortStuff* buffer, int& count, const sSKILL_TBLDAT* skill)
{
    RwLine line{};
    if (CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar()) {
        CQelSob* centreObject = CQelSobManager::Find(centre);
        line.start = avatar->GetPosition();
        line.start.y += ska_detail::HalfHeight(avatar);
        // If the centre does not exist the end stays at zero, but Gather then returns before the
        // line is used.
        if (centreObject) {
            line.end = centreObject->GetPosition();
            line.end.y += ska_detail::HalfHeight(centreObject);
        }
    }
    // The line is captured by reference, which holds because Gather calls the test only while this
    // function is running.
    ska_detail::Gather(centre, buffer, count, skill, [skill, &line](CQelSob* candidate, CQelSob*, float) {
        RwSphere sphere{candidate->GetPosition(), skill->byApply_Area_Size_1 * 0.5f};
        sphere.center.y += ska_detail::HalfHeight(candidate);
        float at = 0.0f;
        return RtLineSphereIntersectionTest(&line, &sphere, &at);
    });
}

void Logic_GetSkillAreaFlexibleForward(unsigned int, SSkillAreaSortStuff*, int&, const sSKILL_TBLDAT* skill)
{
    if (skill)
        RWS_WARNING(false, "TO DO");
}

void Logic_GetSkillAreaDonut(unsigned int, SSkillAreaSortStuff*, int&, const sSKILL_TBLDAT* skill)
{
    if (skill)
        RWS_WARNING(false, "TO DO");
}

void Logic_GetSkillAreaFan(unsigned int, SSkillAreaSortStuff*, int&, const sSKILL_TBLDAT* skill)
{
    if (skill)
        RWS_WARNING(false, "TO DO");
}

// Comparison for qsort, nearest first. It compares rather than returning a difference, since
// distances 1.2 and 1.6 would give a difference that truncates to 0 as an int.
int DepthSortSkillAreaFunc(const void* a, const void* b)
{
    const float first = static_cast<const SSkillAreaSortStuff*>(a)->fDist;
    const float second = static_cast<const SSkillAreaSortStuff*>(b)->fDist;
    return first < second ? -1 : first > second ? 1 : 0;
}

// Fills the list in order of importance: the centre first, if it is hit, then the others by rising
// distance up to the skill's maximum. The results are appended, so the caller should pass an empty
// list if it wants these targets alone.
void Logic_GetAvatarSkillAcpplyAreaActor(unsigned int centre, const sSKILL_TBLDAT* skill, std::list<unsigned int>& out)
{
    if (!skill)
        return;
    SSkillAreaSortStuff* buffer = ska_detail::g_aSkillAreaSort;
    int count = 0;
    switch (skill->byApply_Range) {
    case 1: Logic_GetSkillAreaCircle(centre, buffer, count, skill); break;
    case 2: Logic_GetSkillAreaRectangle(centre, buffer, count, skill); break;
    case 3: Logic_GetSkillAreaForward(centre, buffer, count, skill); break;
    case 4: Logic_GetSkillAreaFlexibleForward(centre, buffer, count, skill); break;
    case 5: Logic_GetSkillAreaDonut(centre, buffer, count, skill); break;
    case 6: Logic_GetSkillAreaFan(centre, buffer, count, skill); break;
    default: break;
    }
    bool centreAdded = false;
    // Range 0 runs no search and takes the centre without asking whether it is a valid target.
    // With other ranges the centre must pass the same rule as the candidates.
    if (skill->byApply_Range == 0 || Logic_FindSkillApplyValidTarget(skill->byApply_Target, centre)) {
        out.push_back(centre);
        centreAdded = true;
    }
    if (count <= 0)
        return;
    std::qsort(buffer, static_cast<std::size_t>(count), sizeof(SSkillAreaSortStuff), DepthSortSkillAreaFunc);
    // The centre uses up one place. With a maximum of 5, the centre added and 7 candidates found,
    // limit is 4, and the list gains five handles.
    const int limit = skill->byApply_Target_Max - (centreAdded ? 1 : 0);
    // The lower bound is needed for a maximum of 0 with the centre added, where limit would be -1.
    count = std::min(count, std::max(limit, 0));
    for (int index = 0; index < count; ++index)
        out.push_back(buffer[index].hSerialId);
}

void Logic_GetAvatarSkillApplyArea(CQelSobActor* user, unsigned int centre, unsigned char slot,
                                   std::list<unsigned int>& out)
{
    if (!user)
        return;
    const sSKILL_TBLDAT* skill = nullptr;
    // A pet's slot refers to its own skill container. For other users the slot is read from the
    // avatar's container, whoever the user is.
    if (auto* pet = user->GetClassID() == 5 ? dynamic_cast<CQelSobPet*>(user) : nullptr) {
        skill = pet->GetSkillContainer()->GetSkillFromTable(slot);
    } else if (CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar()) {
        skill = avatar->GetSkillContainer()->GetSkillFromTable(slot);
    }
    if (!skill) {
        RWS_ASSERT(false, "skill table pointer is null !!!");
        return;
    }
    Logic_GetAvatarSkillAcpplyAreaActor(centre, skill, out);
}

// Takes a table id in place of a slot, but the skill must still be in the avatar's container; one
// that is not there raises the assertion and adds no targets.
void Logic_GetAvatarSkillApplyArea(unsigned int centre, unsigned int skillTableId, std::list<unsigned int>& out)
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    CQelSob* skill = avatar ? avatar->GetSkillContainer()->GetSkillFromTableId(skillTableId) : nullptr;
    const auto* attr = skill ? dynamic_cast<CQelSobSkillAttr*>(skill->GetSobAttr()) : nullptr;
    if (!attr) {
        RWS_ASSERT(false, "Logic_GetAvatarSkillApplyArea"
                              << "Skill is Not Skill Container");
        return;
    }
    Logic_GetAvatarSkillAcpplyAreaActor(centre, attr->GetSkillTbl(), out);
}

void Logic_GetSkillFinalLocation(CQelSobActor* caster, unsigned int target, unsigned char slot, RwV3d* casterFinal,
                                 RwV3d* targetFinal)
{
    // Pets are left out, so both final positions keep the values the caller gave them.
    if (!caster || caster->GetClassID() == 5)
        return;
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    const sSKILL_TBLDAT* skill = avatar ? avatar->GetSkillContainer()->GetSkillFromTable(slot) : nullptr;
    if (!skill) {
        RWS_ASSERT(false, "skill table pointer is null !!!");
        return;
    }
    Logic_GetSkillFinalLocation2(target, skill, casterFinal, targetFinal);
}

// The warp in front draws new points near a blocked one a bounded number of
// times; the last drawn point holds when every one is blocked.
void Logic_GetSkillFinalLocation2(unsigned int target, const sSKILL_TBLDAT* skill, RwV3d* casterFinal,
                                  RwV3d* targetFinal)
{
    // Both positions are required, though a given skill writes at most one of them. The caller
    // should fill them with the current positions beforehand, because many paths return without
    // writing and casterFinal's height serves as the ground fallback.
    if (!skill || !casterFinal || !targetFinal)
        return;
    const std::uint32_t code = ska_detail::MovingEffectCode(*skill);
    if (code == 0xFFFFFFFF)
        return;
    if (code == ska_detail::ACTIVE_SMOKE_MOVE) {
        RWS_WARNING(false, "ACTIVE_SMOKE_MOVE TO DO");
        return;
    }
    CQelSob* targetObject = CQelSobManager::Find(target);
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    if (!targetObject)
        return;
    const RwV3d at = targetObject->GetPosition();
    const RwV3d facing = targetObject->GetDirection();
    // Distance kept from the target: its depth plus one unit, so a target of depth 1 gives 2.
    const float reach = ska_detail::Depth(targetObject) + 1.0f;
    switch (code) {
    case ska_detail::ACTIVE_WARP_BACK_ATTACK: {
        // Behind the target, against its facing. With the target at x 10, z 5, facing along +z,
        // and a reach of 2, the caster lands at x 10, z 3.
        RwV3d point{at.x - facing.x * reach, at.y, at.z - facing.z * reach};
        point.y = ska_detail::GroundHeight(point, casterFinal->y);
        *casterFinal = point;
        break;
    }
    case ska_detail::ACTIVE_WARP_STUN: {
        RwV3d point{at.x + facing.x * reach, at.y, at.z + facing.z * reach};
        CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
        // Seeded with the target's handle, so repeated calls for one target draw the same series
        // of points.
        std::minstd_rand draw(target);
        std::uniform_real_distribution<float> near(-1.0f, 1.0f);
        // The point in front is tested first and redrawn only while it is blocked. Without a scene
        // the loop is skipped and that point stands.
        for (int attempt = 0; scene && (scene->GetWorldAttribute(point) & ska_detail::kBlockedAttribute) &&
                              attempt < ska_detail::kWarpRedraws;
             ++attempt) {
            // Redraws are made around the target's own position, within one unit on each axis, and
            // not around the blocked point.
            point.x = at.x + near(draw);
            point.z = at.z + near(draw);
        }
        point.y = ska_detail::GroundHeight(point, casterFinal->y);
        *casterFinal = point;
        break;
    }
    case ska_detail::ACTIVE_THROUGH_ATTACK: {
        if (!avatar)
            return;
        const RwV3d from = avatar->GetPosition();
        // Height is left out, so the direction is level and a slope does not shorten the dash.
        RwV3d d{at.x - from.x, 0.0f, at.z - from.z};
        const float length = std::sqrt(d.x * d.x + d.z * d.z);
        // Guards the division when caster and target stand on the same spot; the direction then
        // stays zero and the caster does not move sideways.
        if (length > 0.0f)
            d = {d.x / length, 0.0f, d.z / length};
        // The dash covers the full maximum range from the avatar, wherever the target stands. From
        // the origin towards x 3, z 4 the direction is 0.6, 0.8, so a range of 10 ends at x 6, z
        // 8.
        RwV3d point{from.x + d.x * skill->fUse_Range_Max, 0.0f, from.z + d.z * skill->fUse_Range_Max};
        point.y = ska_detail::GroundHeight(point, casterFinal->y);
        *casterFinal = point;
        break;
    }
    // The one case that moves the target: it ends in front of the avatar at the avatar's height,
    // with no ground query. The gap is the target's depth plus one, so larger targets stop further
    // away.
    case ska_detail::ACTIVE_PULL: {
        if (!avatar)
            return;
        const RwV3d from = avatar->GetPosition();
        const RwV3d ahead = avatar->GetDirection();
        *targetFinal = {from.x + ahead.x * reach, from.y, from.z + ahead.z * reach};
        break;
    }
    default: break;
    }
}
