// The storage group of the device's settings.
#pragma once

#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageGroup.h"

class CQelStorageGroupSystem : public CQelStorageGroup
{
public:
    CQelStorageGroupSystem() { SetStorageGroupType(eQEL_STORAGE_GROUP_SYSTEM); }

    bool Create() override;
};
