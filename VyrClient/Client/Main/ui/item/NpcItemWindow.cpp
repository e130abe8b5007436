/*
 * Runs the shared opening and closing of an item window around a callback that holds the window's
 * own steps. Open and Close mirror each other on the NPC talk and the update list, so each Open
 * needs its Close, or the talk and the updates would go on. The managers are tested for null, and
 * a step whose manager is absent is skipped.
 */
#include "VyrClient/Client/Main/ui/item/NpcItemWindow.h"

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/content/QelSLLogicConcept.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptController.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptNPCCOMMU.h"
#include "VyrClient/Lib/QelSimulation/core/QelWorldPlayConcept.h"
#include "gui/richtext/CHtmlBox.h"
#include "gui/widgets/CScrollBar.h"

#include <algorithm>

namespace NpcItemWindow {

void Open(CQelPLGui& window, const std::function<void()>& body)
{
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    if (CQelWorldConceptController* talk =
            concepts ? concepts->GetWorldConceptController(WORLD_PLAY_NPC_COMMU) : nullptr)
        talk->ChangeState(CQelWorldConceptNPCCOMMU::STATE_SERVICE_WINDOW);
    window.RaiseTop();
    window.Show(true);
    // Runs with the window already visible and before it is on the update list. It is called
    // untested, so an empty function would throw.
    body();
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->AddUpdateFunc(&window);
}

void Close(CQelPLGui& window, std::uint32_t place, const std::function<void()>& body)
{
    if (CQelWorldConcept* concepts = CQelWorldConcept::GetInstance())
        concepts->RemoveWorldPlayConcept(WORLD_PLAY_NPC_COMMU);
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->SwitchBag(false);
    EndDrag(place);
    body();
    Logic_CancelNpcFacing();
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->RemoveUpdateFunc(&window);
}

void EndDrag(std::uint32_t place)
{
    CIconMoveManager* drag = CIconMoveManager::GetInstance();
    // The place is compared so that a drag begun in another window goes on undisturbed.
    if (drag && drag->IsPickedUp() && drag->GetSrcPlace() == place)
        drag->IconMoveEnd();
}

void ScrollInfo(gui::CHtmlBox* info, short delta)
{
    gui::CScrollBar* bar = info ? info->GetScrollBar() : nullptr;
    if (!bar)
        return;
    // Multiplies before dividing, so part of a notch still counts: 120 gives -18, and 40 gives -6.
    const int step = delta * 18 / -120;
    bar->SetValue(std::clamp(bar->GetValue() + step, 0, bar->GetMaxValue()), 1);
}

} // namespace NpcItemWindow
