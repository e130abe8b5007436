// The storage group of one character's settings.
#pragma once

#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageGroup.h"

class CQelStorageGroupCharacter : public CQelStorageGroup
{
public:
    CQelStorageGroupCharacter() { SetStorageGroupType(eQEL_STORAGE_GROUP_CHARACTER); }

    bool Create() override;
};
