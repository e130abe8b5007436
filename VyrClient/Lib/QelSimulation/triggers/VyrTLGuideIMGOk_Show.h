// The guide's confirm button fading in.
#pragma once
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLTimedEntity.h"

class CVyrTLGuideIMGOk_Show : public CVyrTLTimedEntity
{
public:
    CVyrTLGuideIMGOk_Show() = default;
    CVyrTLGuideIMGOk_Show(float seconds);
    void Enter() override;
};
