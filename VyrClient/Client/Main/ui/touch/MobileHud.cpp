// The touch HUD's entry points.
#include "VyrClient/Client/Main/ui/touch/MobileHud.h"

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/touch/MovilVentanas.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"

namespace mobilehud_detail {
bool g_bInicializado = false;

constexpr int kMainMenu = 51, kFirstCovering = 92, kLastCovering = 122;

// The game stage's world is up (the mobile windows live with it) and has an avatar.
bool EnJuego()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    return MovilVentanas_Creadas() && global && global->GetSobAvatar();
}
} // namespace mobilehud_detail

bool HudVisible()
{
    using namespace mobilehud_detail;
    if (!EnJuego() || MovilVentanas_AlgunaAbierta())
        return false;
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (!dialogs)
        return true;
    if (!dialogs->GetOpenedRegular().empty() || dialogs->IsBagOpen() || dialogs->IsOpenDialog(kMainMenu))
        return false;
    for (int id = kFirstCovering; id <= kLastCovering; ++id)
        if (dialogs->IsOpenDialog(id))
            return false;
    return true;
}

bool MobileHud_Visible()
{
    return mobilehud_detail::g_bInicializado && HudVisible();
}

bool MobileHud_ProcessEvent(const SDL_Event*)
{
    mobilehud_detail::g_bInicializado = true;
    return false;
}

void MobileHud_Update(float) {}
