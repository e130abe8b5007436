// Each dialog is registered with the GUI bridge once its Create succeeded, in
// the creation order; Destroy skips what is not there.
#include "VyrClient/Client/Main/ui/login/CLogInGuiGroup.h"

#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/login/CContractGui.h"
#include "VyrClient/Client/Main/ui/login/CLogInGui.h"
#include "VyrClient/Client/Main/ui/login/CLogoGui.h"

namespace cloginguigroup_detail {

template <class Dialog>
bool MakeDialog(Dialog*& field, const char* name)
{
    field = new Dialog(name);
    if (!field->Create()) {
        field->Destroy();
        delete field;
        field = nullptr;
        return false;
    }
    CQelPLGuiManager::GetInstance()->AddGui(field);
    return true;
}

template <class Dialog>
void ReleaseDialog(Dialog*& field)
{
    if (!field)
        return;
    CQelPLGuiManager::GetInstance()->RemoveGui(field);
    field->Destroy();
    delete field;
    field = nullptr;
}

} // namespace cloginguigroup_detail

int CLogInGuiGroup::Create()
{
    using cloginguigroup_detail::MakeDialog;
    return MakeDialog(m_pLogo, "LogoGui") && MakeDialog(m_pContract, "ContractGui") && MakeDialog(m_pLogIn, "LogInGui")
               ? 1
               : 0;
}

void CLogInGuiGroup::Destroy()
{
    cloginguigroup_detail::ReleaseDialog(m_pLogo);
    cloginguigroup_detail::ReleaseDialog(m_pContract);
    cloginguigroup_detail::ReleaseDialog(m_pLogIn);
}
