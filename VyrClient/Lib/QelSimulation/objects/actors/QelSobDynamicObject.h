// An object the server places at run time and the players can target and
// talk to (a mixing machine set down); its state plays its animations.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

#include <cstdint>

class CQelSobDynamicObject : public CQelSobActor
{
    QEL_DECLARE_FREELIST(CQelSobDynamicObject)
public:
    // States of its animations.
    enum : std::uint8_t { STATE_SPAWN = 0, STATE_IDLE = 1, STATE_DESPAWN = 2 };

    CQelSobDynamicObject();

    // With its proxy, which makes the placed object of its record.
    int Create() override;
    void HandleEvents(RWS::CMsg& msg) override;
    // Stored as given: the placed object turns itself.
    void SetDirection(const RwV3d* dir) override;

    std::uint8_t GetState() const { return m_byState; }
    std::uint8_t GetPrevState() const { return m_byPrevState; }

private:
    void CreateEventHandler(RWS::CMsg& msg);

    std::uint8_t m_byState = 0;
    std::uint8_t m_byPrevState = 0;
};
