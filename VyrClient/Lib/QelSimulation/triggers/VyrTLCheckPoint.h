// A direction mark toward a place.
#pragma once
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLEntity.h"
#include "engine/types/RwV3d.h"

class CVyrTLCheckPoint : public CVyrTLEntity
{
public:
    CVyrTLCheckPoint() = default;
    CVyrTLCheckPoint(RwV3d position);
    void Enter() override;

private:
    RwV3d m_vPos{0, 0, 0};
};
