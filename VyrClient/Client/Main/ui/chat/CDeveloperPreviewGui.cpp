/*
 * Builds the preview window from its three script files and fails if they do not load or hold no
 * dlgMain.
 */
#include "VyrClient/Client/Main/ui/chat/CDeveloperPreviewGui.h"

#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"

bool CDeveloperPreviewGui::Create()
{
    if (!CQelPLGui::Create("gui\\DeveloperPreview.rsr", "gui\\DeveloperPreview.srf", "gui\\DeveloperPreview.frm"))
        return false;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    if (!m_pRoot)
        return false;
    m_pRoot->SetPriority(58000);
    return true;
}

// Undoes Create in reverse: the components first, then the base window.
void CDeveloperPreviewGui::Destroy()
{
    DestroyComponents();
    CQelPLGui::Destroy();
}
