// Which objects a skill is to affect, and where a moving skill leaves its
// caster and target: the client's proposal that goes with the skill request.
#pragma once
#include "engine/types/RwV3d.h"

#include <cstdint>
#include <list>

class CQelSob;
class CQelSobActor;
struct sSKILL_TBLDAT;

// One candidate of an area search.
struct SSkillAreaSortStuff {
    float fDist;
    std::uint32_t hSerialId;
};

// The buffer every area search shares: it stops taking candidates at this many.
constexpr int QEL_MAX_SKILL_AREA_CANDIDATES = 100;

bool Logic_FindSkillArea(unsigned char applyTarget, std::list<CQelSob*>& out);
void Logic_FindSkillAreaEnemy(std::list<CQelSob*>& out);
void Logic_FindSkillAreaAlliance(std::list<CQelSob*>& out);
void Logic_FindSkillAreaParty(std::list<CQelSob*>& out);
void Logic_FindSkillAreaAny(std::list<CQelSob*>& out);
bool Logic_FindSkillApplyValidTarget(unsigned char applyTarget, unsigned int handle);

void Logic_GetSkillAreaCircle(unsigned int centre, SSkillAreaSortStuff* buffer, int& count, const sSKILL_TBLDAT* skill);
void Logic_GetSkillAreaRectangle(unsigned int centre, SSkillAreaSortStuff* buffer, int& count,
                                 const sSKILL_TBLDAT* skill);
void Logic_GetSkillAreaForward(unsigned int centre, SSkillAreaSortStuff* buffer, int& count,
                               const sSKILL_TBLDAT* skill);
// These three shapes have no geometry: they find nothing.
void Logic_GetSkillAreaFlexibleForward(unsigned int centre, SSkillAreaSortStuff* buffer, int& count,
                                       const sSKILL_TBLDAT* skill);
void Logic_GetSkillAreaDonut(unsigned int centre, SSkillAreaSortStuff* buffer, int& count, const sSKILL_TBLDAT* skill);
void Logic_GetSkillAreaFan(unsigned int centre, SSkillAreaSortStuff* buffer, int& count, const sSKILL_TBLDAT* skill);
int DepthSortSkillAreaFunc(const void* a, const void* b);

// The centre first when it counts, then the nearest candidates up to the skill's maximum.
void Logic_GetAvatarSkillAcpplyAreaActor(unsigned int centre, const sSKILL_TBLDAT* skill, std::list<unsigned int>& out);
// The skill of the user's slot (a pet's own, otherwise the avatar's).
void Logic_GetAvatarSkillApplyArea(CQelSobActor* user, unsigned int centre, unsigned char slot,
                                   std::list<unsigned int>& out);
// The avatar's skill of that table id, with its passive bonuses.
void Logic_GetAvatarSkillApplyArea(unsigned int centre, unsigned int skillTableId, std::list<unsigned int>& out);

// Overwrites the caster's or the target's final place for the skills that move one.
void Logic_GetSkillFinalLocation(CQelSobActor* caster, unsigned int target, unsigned char slot, RwV3d* casterFinal,
                                 RwV3d* targetFinal);
void Logic_GetSkillFinalLocation2(unsigned int target, const sSKILL_TBLDAT* skill, RwV3d* casterFinal,
                                  RwV3d* targetFinal);
