// The sections of the account group.
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageGroupAccount.h"

bool CQelStorageGroupAccount::Create()
{
    CreateUnit(eQEL_STORAGE_TYPE_ACCOUNT);
    return true;
}
