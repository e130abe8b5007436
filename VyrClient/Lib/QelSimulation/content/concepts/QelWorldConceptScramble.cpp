// The dojo scramble concept.
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptScramble.h"

#include "VyrClient/Lib/QelSimulation/state/QelDojo.h"
#include "VyrClient/Lib/QelSimulation/state/QelGuild.h"
#include "VyrClient/Lib/QelSimulation/objects/QelNearEnemyPicker.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharacters.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobGroup.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "core/RwsDebugStream.h"

#include <cwchar>

namespace {

// Decides who counts as an enemy in the guild scramble and when the avatar may act against them.
// Objects are told apart by class id, and StandIn swaps a pet for its owner, so both enemy
// searches judge only players. Those searches compare guild names, and an avatar without a guild
// has no enemies. The scramble state in the avatar's dojo record opens the remaining actions.
constexpr std::uint32_t kScramblePlayer = 2;
constexpr std::uint32_t kScramblePet = 5;
constexpr std::uint32_t kScrambleFightFrom = 6;

} // namespace

void CQelWorldConceptScramble::ChangeState(int state)
{
    CQelWorldConceptController::ChangeState(state);
    // State 1 leads straight on to 2. The nested call passes through this override once more and
    // stops there, since 2 is not 1.
    if (state == 1)
        ChangeState(2);
}

bool CQelWorldConceptScramble::IsEnableAction(EAvatarAction action)
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    if (!avatar)
        return false;
    // Actions after E_ACTION_ATTACK in the enum, and targeting, are free in any scramble state;
    // the rest wait for state 6. The order of the enum therefore matters here.
    return action > E_ACTION_ATTACK || action == E_ACTION_TARGETTING ||
           avatar->GetDojo()->GetScramble()->uiState >= kScrambleFightFrom;
}

CQelSob* CQelWorldConceptScramble::StandIn(CQelSob* sob)
{
    // Null and anything that is not a pet come back unchanged, so callers can pass a lookup result
    // directly.
    if (!sob || sob->GetClassID() != kScramblePet)
        return sob;
    CQelSob* owner = CQelSobManager::Find(sob->GetOwnerID());
    if (!owner)
        RWS_ASSERT(false, "Not exist owner player of pet of handle : " << sob->GetOwnerID());
    return owner;
}

bool CQelWorldConceptScramble::IsEnemy(const wchar_t* guildA, const wchar_t* guildB)
{
    // Two different names that are both filled in make enemies: "A" and "B" do, while "A" and "A",
    // or "A" and an empty name, do not.
    return guildA && guildB && *guildA && *guildB && std::wcscmp(guildA, guildB) != 0;
}

bool CQelWorldConceptScramble::IsAttackableEnemy(std::uint32_t serial)
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    if (!avatar) {
        RWS_ASSERT(false, "Not exist avatar instance");
        return false;
    }
    CQelSob* sob = StandIn(CQelSobManager::Find(serial));
    // The class id is checked before the cast, and a pet has already become its owner, so a pet's
    // handle gives the same answer as its owner's.
    auto* player = sob && sob->GetClassID() == kScramblePlayer ? dynamic_cast<CQelSobPlayer*>(sob) : nullptr;
    const wchar_t* own = avatar->GetGuild()->GetGuildName();
    return player && *own && std::wcscmp(own, player->GetGuildName()) != 0;
}

CQelSobActor* CQelWorldConceptScramble::GetNearAttackableEnemy(CQelSobActor* actor)
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    CQelSobManager* manager = CQelSobManager::GetInstance();
    if (!actor || !manager)
        return nullptr;
    if (!avatar) {
        RWS_ASSERT(false, "Not exist avatar instance");
        return nullptr;
    }
    const wchar_t* own = avatar->GetGuild()->GetGuildName();
    if (!*own)
        return nullptr;
    CQelNearEnemyPicker picker(avatar->GetPosition());
    auto offer = [&](CQelSob* sob) {
        auto* player = sob && sob->GetClassID() == kScramblePlayer ? dynamic_cast<CQelSobPlayer*>(sob) : nullptr;
        if (player && std::wcscmp(own, player->GetGuildName()) != 0 && Logic_CanTargetted(player) &&
            Logic_CanAttacked(player))
            picker.Offer(player);
    };
    // An owner can be offered twice, once as a player and once for the pet. It is the same object
    // at the same position, so the nearest result does not change.
    for (std::uint32_t classId : {kScramblePlayer, kScramblePet})
        if (CQelSobGroup* group = manager->GetSobGroup(static_cast<int>(classId)))
            for (auto& [serial, sob] : group->GetObjects())
                offer(StandIn(sob));
    return picker.GetNearest();
}
