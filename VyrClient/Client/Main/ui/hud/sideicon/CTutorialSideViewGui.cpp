/*
 * Loads a dialog that has a form but no surface file of its own and keeps it hidden until the view
 * is opened.
 */
#include "VyrClient/Client/Main/ui/hud/sideicon/CTutorialSideViewGui.h"

#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "gui/core/CGUIManager.h"

CTutorialSideViewGui::CTutorialSideViewGui(const char* name) : CSideViewBase(name) {}

CTutorialSideViewGui::~CTutorialSideViewGui() = default;

bool CTutorialSideViewGui::Create()
{
    if (!CQelPLGui::Create("", "", "gui\\TutorialSideView.frm"))
        return false;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    // The root can be looked up only after CreateComponents has built the form's components.
    m_pRoot = GetComponent("dlgMain");
    if (!m_pRoot)
        return false;
    Show(false);
    return true;
}

void CTutorialSideViewGui::Destroy()
{
    DestroyComponents();
    CQelPLGui::Destroy();
}
