// The guide's confirm button fading out.
#pragma once
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLTimedEntity.h"

class CVyrTLGuideIMGOk_Hide : public CVyrTLTimedEntity
{
public:
    CVyrTLGuideIMGOk_Hide() = default;
    CVyrTLGuideIMGOk_Hide(float seconds);
    void Enter() override;
};
