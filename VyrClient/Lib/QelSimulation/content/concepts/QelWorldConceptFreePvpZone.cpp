// The free PvP zone concept.
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptFreePvpZone.h"

#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptControl.h"
#include "VyrClient/Lib/QelSimulation/objects/QelNearEnemyPicker.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobGroup.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "core/RwsDebugStream.h"

namespace {
// Times the way into and out of the free PvP zone, repaints head names and picks the nearest enemy
// for targeting. Update moves state 1 to 2 and state 3 to 0 after two seconds each. The name
// refresh and the enemy search both walk the player and pet groups of the object manager, and both
// cope with a manager or a group that is not there.
constexpr float kZoneTransitionSeconds = 2.0f;
constexpr int kZonePlayer = 2;
constexpr int kZonePet = 5;
} // namespace

void CQelWorldConceptFreePvpZone::Update(float dt)
{
    // Time is counted only in the two passing states; in the others the concept rests until
    // ChangeState is called from outside.
    if (m_iState != 1 && m_iState != 3)
        return;
    m_fStateTime += dt;
    if (m_fStateTime >= kZoneTransitionSeconds)
        ChangeState(m_iState == 1 ? 2 : 0);
}

void CQelWorldConceptFreePvpZone::UpdateNames()
{
    // Departure [free-pvp-zone-names-refreshed]: the avatar's head-name colour follows its zone flag,
    // which its own notice sets with no other refresh; doing nothing would leave the old colour.
    if (CQelSobActor* avatar = Logic_GetAvatarActor())
        Logic_SetHeadNameColor(avatar);
    CQelSobManager* manager = CQelSobManager::GetInstance();
    if (!manager)
        return;
    for (int kind : {kZonePlayer, kZonePet})
        if (CQelSobGroup* group = manager->GetSobGroup(kind))
            for (auto& [serial, sob] : group->GetObjects())
                Logic_SetHeadNameColor(sob);
}

CQelSobActor* CQelWorldConceptFreePvpZone::GetNearAttackableEnemy(CQelSobActor* actor)
{
    if (!actor)
        return nullptr;
    CQelSobActor* avatar = Logic_GetAvatarActor();
    CQelSobManager* manager = CQelSobManager::GetInstance();
    CQelWorldConceptControl* concepts = CQelWorldConceptControl::GetInstance();
    if (!avatar) {
        RWS_ASSERT(false, "Not exist avatar instance");
        return nullptr;
    }
    if (!manager || !concepts)
        return nullptr;
    // Nearness is measured from the avatar's position, while the given actor serves only in the
    // enemy test below. The two differ when the actor is not the avatar.
    CQelNearEnemyPicker picker(avatar->GetPosition());
    auto offer = [&](CQelSob* sob) {
        auto* player = dynamic_cast<CQelSobActor*>(sob);
        if (!player || player->IsDie() || !Logic_CanTargetted(player) || !Logic_CanAttacked(player) ||
            !concepts->IsEnemyTargetFromAvatarActor(actor, player))
            return;
        picker.Offer(player);
    };
    if (CQelSobGroup* players = manager->GetSobGroup(kZonePlayer))
        for (auto& [serial, sob] : players->GetObjects())
            offer(sob);
    if (CQelSobGroup* pets = manager->GetSobGroup(kZonePet)) {
        for (auto& [serial, pet] : pets->GetObjects()) {
            // A pet stands for its owner: the owner, not the pet, goes through the same tests and
            // may become the target. A player with a pet can therefore be offered twice. A pet
            // whose owner is not found is skipped and the search goes on.
            CQelSob* owner = manager->GetSobObject(pet->GetOwnerID());
            if (!owner) {
                RWS_ASSERT(false, "Not exist owner player of pet of handle : " << pet->GetOwnerID());
                continue;
            }
            offer(owner);
        }
    }
    return picker.GetNearest();
}
