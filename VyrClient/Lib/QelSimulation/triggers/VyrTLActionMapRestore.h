// The input action map brought back.
#pragma once
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLEntity.h"

class CVyrTLActionMapRestore : public CVyrTLEntity
{
public:
    void Enter() override;
};
