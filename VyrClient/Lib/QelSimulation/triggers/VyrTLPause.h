// A pause of the script's seconds.
#pragma once
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLTimedEntity.h"

class CVyrTLPause : public CVyrTLTimedEntity
{
public:
    CVyrTLPause() = default;
    CVyrTLPause(float seconds);
};
