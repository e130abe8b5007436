// The sections of the character group.
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageGroupCharacter.h"

// Gives the group its four sections; a "[GAUGEL]" line resolves to type 10 here, since type 6 is
// absent.
bool CQelStorageGroupCharacter::Create()
{
    CreateUnit(eQEL_STORAGE_TYPE_ETC);
    CreateUnit(eQEL_STORAGE_TYPE_CHARACTER);
    CreateUnit(eQEL_STORAGE_TYPE_CHARACTER_ETC);
    CreateUnit(eQEL_STORAGE_TYPE_CHARACTER_GAUGEL);
    return true;
}
