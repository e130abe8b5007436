/*
 * Switches the narration mode together with the direct play concept, and drives a counter that the
 * caller owns. The caller also holds the `directAdded` flag and has to pass the same one on
 * entering and on leaving.
 */
#include "VyrClient/Client/Main/ui/pvp/PvpHubParts.h"

#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/hud/CCounterGui.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelWorldPlayConcept.h"

namespace pvp_hub {

void DirectionMode(int enter, bool& directAdded)
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    if (!dialogs)
        return;
    // Acting on a real change alone makes repeated calls harmless: a second enter would otherwise
    // find the concept active and clear `directAdded`, and leaving would then keep the concept on.
    const bool inMode = dialogs->IsMode(CDialogManager::DIALOGMODE_NARRATION) != 0;
    if (enter && !inMode) {
        dialogs->OnMode(CDialogManager::DIALOGMODE_NARRATION);
        // Departure [direct-concept-owned-once]: a scene playing may hold the concept already; it stays the
        // scene's, and leaving the mode removes it only when entering added it.
        directAdded = concepts && !concepts->IsActivePlayConcept(WORLD_PLAY_DIRECT);
        if (directAdded)
            concepts->AddWorldPlayConcept(WORLD_PLAY_DIRECT);
    } else if (!enter && inMode) {
        dialogs->OffMode();
        dialogs->OpenGMDialog();
        dialogs->OpenDefaultDialog();
        if (concepts && directAdded)
            concepts->RemoveWorldPlayConcept(WORLD_PLAY_DIRECT);
        directAdded = false;
    }
}

void StartCounter(CCounterGui* counter, float seconds)
{
    if (!counter)
        return;
    // The sound second starts at the whole second already reached, so 12.7 seconds gives 12.
    counter->m_fSeconds = seconds;
    counter->m_iLastSoundSecond = static_cast<int>(seconds);
    counter->m_bStop = 0;
    counter->Show(true);
    const CVyrGlobal* global = CVyrGlobal::GetInstance();
    // The height is read at each start, so a counter started after a resize lands correctly: 1080
    // gives y 955, and the fallback of 768 gives 643.
    counter->SetPosition(5, (global ? global->m_iClientHeight : 768) - 125);
}

void StopCounter(CCounterGui* counter)
{
    if (!counter)
        return;
    counter->m_bStop = 1;
    counter->Show(false);
}

bool CounterShown(CCounterGui* counter)
{
    return counter && counter->IsShow();
}

} // namespace pvp_hub
