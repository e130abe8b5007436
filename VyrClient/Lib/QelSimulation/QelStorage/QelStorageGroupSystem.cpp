// The sections of the system group.
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageGroupSystem.h"

bool CQelStorageGroupSystem::Create()
{
    CreateUnit(eQEL_STORAGE_TYPE_GRAPHIC);
    CreateUnit(eQEL_STORAGE_TYPE_SOUND);
    CreateUnit(eQEL_STORAGE_TYPE_SYSTEM_ETC);
    return true;
}
