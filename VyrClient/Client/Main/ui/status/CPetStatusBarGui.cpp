// The pet status bar shows one pet; no pet is the invalid serial.
#include "VyrClient/Client/Main/ui/status/CPetStatusBarGui.h"

#include "VyrClient/Client/Main/ui/status/VyrPetBarMaking.h"

CPetStatusBarGui* CPetStatusBarGui::m_pInstance = nullptr;

CPetStatusBarGui* CPetStatusBarGui::GetInstance()
{
    return cpetbars_detail::MakeOnce<CPetStatusBarGui>(m_pInstance, [] { return new CPetStatusBarGui(); });
}

void CPetStatusBarGui::DeleteInstance()
{
    cpetbars_detail::Forget(m_pInstance);
}

int CPetStatusBarGui::Create()
{
    return cpetbars_detail::CreateRooted(*this, m_pRoot, "gui\\PetStatusBar.srf", "gui\\PetStatusBar.frm",
                                         "dlgPetStatus");
}

void CPetStatusBarGui::Destroy()
{
    DestroyComponents();
    CQelPLGui::Destroy();
}

int CPetStatusBarGui::SwitchDialog(bool open)
{
    Show(open);
    return 1;
}
