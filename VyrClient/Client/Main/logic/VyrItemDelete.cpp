// Only an item the simulation holds can be deleted; the client has no item
// objects yet, so every other case refuses before anything is sent.
#include "VyrClient/Client/Main/logic/VyrItemDelete.h"

#include "VyrClient/Client/Main/logic/events/VyrMsgBoxRecords.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "core/RwsDebugStream.h"

bool Logic_ItemDeleteProc(sMsgVyrItemInfo* item, int*)
{
    if (!item || item->hItem == 0xFFFFFFFF)
        return false;
    CQelSobManager* sobs = CQelSobManager::GetInstance();
    CQelSob* sob = sobs ? sobs->GetSobObject(item->hItem) : nullptr;
    if (!sob) {
        RWS_WARNING(false, "Logic_ItemDeleteProc : Item Is Null ( " << item->hItem << " )");
        return false;
    }
    RWS_ASSERT(false, "Logic_ItemDeleteProc : not an item ( " << item->hItem << " )");
    return false;
}
