// The minimap gives way to the ranked battle and the tournament, which show
// their own maps.
#include "VyrClient/Client/Main/hud/CMinimapGui.h"

#include "VyrClient/Client/Main/dialogs/CDialogManager.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptController.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelWorldConceptTutorial.h"
#include "core/RwsDebugStream.h"

namespace {

// Heights of the window in the normal and minimised styles; its width does not change.
constexpr int kNormalHeight = 183;
constexpr int kMinimisedHeight = 47;

// States 1 and 2 count as being in the match; without a concept manager or a controller the answer
// is false.
bool InMatchState(EWorldPlayConcept play)
{
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    CQelWorldConceptController* match = concepts ? concepts->GetWorldConceptController(play) : nullptr;
    return match && (match->GetState() == 1 || match->GetState() == 2);
}

// The ranked battle and a tutorial that has switched the minimap off keep its style.
bool ModeHoldsTheStyle()
{
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    CQelWorldConceptController* play = concepts ? concepts->FindGradeExtController(WORLD_CONCEPT_FIRST_GRADE) : nullptr;
    if (!play)
        return false;
    if (play->GetConceptType() == WORLD_PLAY_RANK_BATTLE)
        return true;
    // For a concept that is not the tutorial the cast gives null, and the style is free to change.
    const auto* tutorial = dynamic_cast<const CQelWorldConceptTutorial*>(play);
    return tutorial && tutorial->IsDisableMinimap();
}

} // namespace

int CMinimapGui::SwitchDialog(bool open)
{
    // Only opening is refused, with -1; closing goes through during a match too.
    if (open && (InMatchState(WORLD_PLAY_RANK_BATTLE) || InMatchState(WORLD_PLAY_TOLVAR)))
        return -1;
    Show(open);
    return 1;
}

void CMinimapGui::NextMapStyle()
{
    if (ModeHoldsTheStyle())
        return;
    // The click sounds only on the step from normal to minimised.
    if (m_byMapStyle == MAP_STYLE_NORMAL)
        Logic_PlayGUISound("System\\SYSTEM_BUTTON_CLICK.wav");
    // The cycle runs 0, 1, 2 and back to 0.
    ChangeMapStyle(m_byMapStyle == MAP_STYLE_CLOSE ? MAP_STYLE_NORMAL : m_byMapStyle + 1);
}

void CMinimapGui::ChangeMapStyle(unsigned char style)
{
    // A style above 2 leaves the current style and the window as they are.
    if (style > MAP_STYLE_CLOSE) {
        RWS_ASSERT(false, "Wrong map style : " << int(style));
        return;
    }
    // Stored before the dialog manager is asked; its answer is not read, so the style stands
    // either way.
    m_byMapStyle = style;
    CDialogManager* dialogs = CDialogManager::GetInstance();
    const CRectangle at = GetPosition();
    if (style == MAP_STYLE_NORMAL) {
        // The top left corner stays: with the top at 10 the bottom comes to 193, or to 57 when
        // minimised.
        SetPosition(CRectangle(at.left, at.top, at.left + GetWidth(), at.top + kNormalHeight));
        if (dialogs)
            dialogs->OpenDialog(DIALOG_MINIMAP, CDialogManager::INVALID_SERIAL, 1);
    } else if (style == MAP_STYLE_MINIMIZE) {
        SetPosition(CRectangle(at.left, at.top, at.left + GetWidth(), at.top + kMinimisedHeight));
    } else if (dialogs) {
        // Closing leaves the height alone; the next normal style sets it.
        dialogs->CloseDialog(DIALOG_MINIMAP, 1);
    }
}
