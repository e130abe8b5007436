// Each dialog is registered with the GUI bridge once its Create succeeded, in
// the creation order; Destroy skips what is not there.
#include "VyrClient/Client/Main/ui/login/CLogInGuiGroup.h"

#include "VyrClient/Client/Main/ui/framework/VyrDialogLifetime.h"
#include "VyrClient/Client/Main/ui/login/CContractGui.h"
#include "VyrClient/Client/Main/ui/login/CLogInGui.h"
#include "VyrClient/Client/Main/ui/login/CLogoGui.h"

namespace cloginguigroup_detail {

template <class Dialog>
bool MakeDialog(Dialog*& field, const char* name)
{
    field = Vyr_AddDialog<Dialog>(name);
    return field != nullptr;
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
    Vyr_EndDialog(m_pLogo);
    Vyr_EndDialog(m_pContract);
    Vyr_EndDialog(m_pLogIn);
}
