// Stops the background music.
#pragma once
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicNode.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

// Holds no data of its own, so the manager creates it directly instead of through a set method.
class CQelDTCinematicBGMStop : public CQelDTCinematicNode
{
    QEL_DECLARE_FREELIST_BLOCK(CQelDTCinematicBGMStop, 10)
public:
    void Enter() override;
};
