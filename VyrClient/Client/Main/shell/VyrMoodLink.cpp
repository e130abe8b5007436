// The simulation's session hook: the mood manager and the input action map live
// as long as a simulation session.
#include "VyrClient/Client/Main/shell/VyrMoodLink.h"

#include "VyrClient/Client/Main/logic/CInputActionMap.h"
#include "VyrClient/Lib/QelSimulation/QelSLApiInit.h"
#include "sound/mood/QelSoundMoodManager.h"

namespace vyrmoodlink_detail {

bool CreateSession()
{
    return CQelSoundMoodManager::CreateInstance();
}

void DestroySession()
{
    CQelSoundMoodManager::DestroyInstance();
}

// The map is handed over as a raw pointer and stays allocated until DestroyActionMap receives it
// back.
CInputActionMap* CreateActionMap()
{
    auto* map = new CInputActionMap;
    map->Create();
    return map;
}

void DestroyActionMap(CInputActionMap* map)
{
    // Destroy undoes Create and needs the object alive, so it comes before delete.
    map->Destroy();
    delete map;
}

void ResetActionMap(CInputActionMap* map)
{
    map->Reset();
}

} // namespace vyrmoodlink_detail

// Fills all five callbacks before handing the hook over. They are plain functions without captured
// state, so the local hook holds nothing that dies with this call.
void Vyr_LinkMoodManager()
{
    SQelSLSessionHook hook;
    hook.pfnCreate = vyrmoodlink_detail::CreateSession;
    hook.pfnDestroy = vyrmoodlink_detail::DestroySession;
    hook.pfnCreateActionMap = vyrmoodlink_detail::CreateActionMap;
    hook.pfnDestroyActionMap = vyrmoodlink_detail::DestroyActionMap;
    hook.pfnResetActionMap = vyrmoodlink_detail::ResetActionMap;
    API_LinkSLSessionHook(hook);
}
