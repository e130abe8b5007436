// A vehicle's state layer: the vehicle machine, its agent and the
// controller of the avatar's own vehicle (32) or of another player's (64).
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/QelFSMLayer.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMVehicleActLayer : public CQelFSMLayer
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMVehicleActLayer, 50)
public:
    static constexpr unsigned int kAvatarController = 32;
    static constexpr unsigned int kPlayerController = 64;

    // The actor is set before.
    int Create(unsigned int controllerId) override;
    void CreateController(unsigned int controllerId);
};
