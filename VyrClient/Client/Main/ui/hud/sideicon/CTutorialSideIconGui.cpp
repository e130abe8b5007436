/*
 * Loads a single icon button and turns its click into the question whether to end the tutorial.
 * Create leaves the icon hidden, so a caller has to show it.
 */
#include "VyrClient/Client/Main/ui/hud/sideicon/CTutorialSideIconGui.h"

#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "gui/widgets/CButton.h"

CTutorialSideIconGui::CTutorialSideIconGui(const char* name) : CSideIconBase(name) {}

CTutorialSideIconGui::~CTutorialSideIconGui() = default;

bool CTutorialSideIconGui::Create()
{
    m_pIcon = LoadIcon("gui\\Tutorial.rsr", "gui\\TutorialSideIcon.srf", "gui\\TutorialSideIcon.frm");
    if (!m_pIcon)
        return false;
    m_slotClick = m_pIcon->SigClicked().Connect(this, &CTutorialSideIconGui::OnIconButtonClicked);
    Show(false);
    return true;
}

void CTutorialSideIconGui::Destroy()
{
    // The connection is dropped while the button it hangs on still exists.
    m_slotClick = gui::CSlot();
    DestroyComponents();
    m_pIcon = nullptr;
    CQelPLGui::Destroy();
}

void CTutorialSideIconGui::OnIconButtonClicked(gui::CComponent*)
{
    // Without an alarm manager the click does nothing.
    if (CAlarmManager* alarms = CAlarmManager::GetInstance())
        alarms->AlarmMessage("DST_TUTORIAL_ASK_END");
}
