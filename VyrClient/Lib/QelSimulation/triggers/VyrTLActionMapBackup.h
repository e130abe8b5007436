// The input action map set aside for the tutorial's.
#pragma once
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLEntity.h"

class CVyrTLActionMapBackup : public CVyrTLEntity
{
public:
    void Enter() override;
};
