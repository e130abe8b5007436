// The storage group of the account's game settings.
#pragma once

#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageGroup.h"

class CQelStorageGroupGameInfo : public CQelStorageGroup
{
public:
    CQelStorageGroupGameInfo() { SetStorageGroupType(eQEL_STORAGE_GROUP_GAMEINFO); }

    bool Create() override;
};
