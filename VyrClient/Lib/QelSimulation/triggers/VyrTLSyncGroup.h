// Steps of the tutorial that run side by side; the group is over when every
// one of them has finished. The steps belong to the script's loader.
#pragma once
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLEntity.h"

#include <vector>

class CVyrTLSyncGroup : public CVyrTLEntity
{
public:
    void PushChildEntity(CVyrTLEntity* entity) { m_Children.push_back(entity); }

    bool IsFinish() override { return m_Children.empty(); }
    void Enter() override;
    void Update(float dt) override;
    void Leave() override;
    void HandleEvents(RWS::CMsg& msg) override;

private:
    std::vector<CVyrTLEntity*> m_Children;
};
