/*
 * Loads the observer icon's side view form, keeps it hidden and shows it when the view is opened;
 * Create fails if the form or its dlgMain component is missing.
 */
#include "VyrClient/Client/Main/ui/hud/observer/CGMSideViewGui.h"

#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "gui/core/CGUIManager.h"

CGMSideViewGui::CGMSideViewGui(const char* name) : CSideViewBase(name) {}

CGMSideViewGui::~CGMSideViewGui() = default;

bool CGMSideViewGui::Create()
{
    if (!CQelPLGui::Create("", "", "gui\\GMSideView.frm"))
        return false;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    if (!m_pRoot)
        return false;
    Show(false);
    return true;
}

void CGMSideViewGui::Destroy()
{
    DestroyComponents();
    CQelPLGui::Destroy();
}

// The passed data is ignored, as the view has no content to fill.
void CGMSideViewGui::OnSideViewOpen(const void*)
{
    Show(true);
}
