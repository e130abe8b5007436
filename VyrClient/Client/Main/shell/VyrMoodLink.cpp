// The simulation's session hook: the mood manager and the input action map live
// as long as a simulation session.
#include "VyrClient/Client/Main/shell/VyrMoodLink.h"

#include "VyrClient/Client/Main/logic/CInputActionMap.h"
#include "VyrClient/Lib/QelSimulation/QelSLApi.h"
#include "sound/mood/QelSoundMoodManager.h"

namespace vyrmoodlink_detail {

CInputActionMap* g_pInputActionMap = nullptr;

void CreateSession()
{
    CQelSoundMoodManager::CreateInstance();
    if (!g_pInputActionMap) {
        g_pInputActionMap = new CInputActionMap;
        g_pInputActionMap->Create();
    }
}

void DestroySession()
{
    if (g_pInputActionMap) {
        g_pInputActionMap->Destroy();
        delete g_pInputActionMap;
        g_pInputActionMap = nullptr;
    }
    CQelSoundMoodManager::DestroyInstance();
}

} // namespace vyrmoodlink_detail

void Vyr_LinkMoodManager()
{
    SQelSLSessionHook hook;
    hook.pfnCreate = vyrmoodlink_detail::CreateSession;
    hook.pfnDestroy = vyrmoodlink_detail::DestroySession;
    API_LinkSLSessionHook(hook);
}
