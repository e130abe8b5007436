// The shop visitor hides what would stand in front of the shop's goods.
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptPrivateShopVisitor.h"

#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"

namespace {

// Hides the objects of two classes while a shop is visited and shows them again afterwards. State
// 1 hides and state 3 shows, both under the private shop's own visibility filter, so the two calls
// have to pair up. State 3 passes straight on to state 0.
constexpr std::uint32_t kAvatarClass = 1;
constexpr std::uint32_t kVehicleClass = 25;

void ShowAvatarAndVehicles(bool show)
{
    CQelSobManager* objects = CQelSobManager::GetInstance();
    if (!objects)
        return;
    for (std::uint32_t classId : {kAvatarClass, kVehicleClass})
        objects->VisibleAllObject(CQelSobManager::SOB_GROUP_VISIBLE_FILTER_PRIVATESHOP, classId, show ? 1 : 0);
}

} // namespace

void CQelWorldConceptPrivateShopVisitor::ChangeState(int state)
{
    CQelWorldConceptController::ChangeState(state);
    if (state == 1) {
        ShowAvatarAndVehicles(false);
    } else if (state == 3) {
        ShowAvatarAndVehicles(true);
        CQelWorldConceptController::ChangeState(0);
    }
}
