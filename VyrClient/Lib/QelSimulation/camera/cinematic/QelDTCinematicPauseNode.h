// Holds its group for a time.
#pragma once
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicNode.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelDTCinematicPauseNode : public CQelDTCinematicNode
{
    QEL_DECLARE_FREELIST_BLOCK(CQelDTCinematicPauseNode, 10)
public:
    // Only Update finishes the node, so even a time of 0 holds the group until the first update
    // after it starts.
    void SetData(float time) { m_fTime = time; }
    void Update(float time) override;

private:
    float m_fTime = 0.0f;
    float m_fElapsed = 0.0f;
};
