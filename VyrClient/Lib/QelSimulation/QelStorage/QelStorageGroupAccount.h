// The storage group of the account.
#pragma once

#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageGroup.h"

class CQelStorageGroupAccount : public CQelStorageGroup
{
public:
    CQelStorageGroupAccount() { SetStorageGroupType(eQEL_STORAGE_GROUP_ACCOUNT); }

    bool Create() override;
};
