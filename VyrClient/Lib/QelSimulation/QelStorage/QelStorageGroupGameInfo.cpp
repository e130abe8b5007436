// The sections of the game-information group.
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageGroupGameInfo.h"

bool CQelStorageGroupGameInfo::Create()
{
    CreateUnit(eQEL_STORAGE_TYPE_GAMEINFO);
    CreateUnit(eQEL_STORAGE_TYPE_ETC);
    CreateUnit(eQEL_STORAGE_TYPE_CHAT);
    return true;
}
