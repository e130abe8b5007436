// A dialog whose creation fails is destroyed at once; what was made before it
// stays registered for Destroy. The balloon manager comes first and goes last.
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiGroup.h"

#include "VyrClient/Client/Main/ui/framework/CQelPLBalloonManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLCinematicObject.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLProfilerGui.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLSceneChangerGui.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogLifetime.h"

namespace cqelplguigroup_detail {
template <class Dialog>
bool CreateAndRegister(Dialog*& dialog, const char* name)
{
    dialog = Vyr_MakeDialog<Dialog>(name);
    if (!dialog)
        return false;
    CQelPLGuiManager::GetInstance()->AddGui(dialog);
    return true;
}
} // namespace cqelplguigroup_detail

int CQelPLGuiGroup::Create()
{
    using cqelplguigroup_detail::CreateAndRegister;
    // Its result is not asked: the group stands without balloons.
    CQelPLBalloonManager::CreateInstance();
    if (!CreateAndRegister(m_pSceneChanger, "SceneChange"))
        return 0;
    if (!CreateAndRegister(m_pProfiler, "ProfilerGui"))
        return 0;
    CQelPLCinematicObject::CreateInstance();
    return 1;
}

void CQelPLGuiGroup::Destroy()
{
    Vyr_EndDialog(m_pSceneChanger);
    Vyr_EndDialog(m_pProfiler);
    CQelPLCinematicObject::DeleteInstance();
    CQelPLBalloonManager::DeleteInstance();
}
