// Shows or hides the cinematic view; a hide always takes effect, even from a node that never ran.
#pragma once
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicNode.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelDTCinematicViewNode : public CQelDTCinematicNode
{
    QEL_DECLARE_FREELIST_BLOCK(CQelDTCinematicViewNode, 10)
public:
    ~CQelDTCinematicViewNode() override;
    void SetData(int show, float delay);
    void Enter() override;
    void Update(float time) override;

private:
    std::int32_t m_bShow = 0;
    float m_fDelay = 0.0f;
    float m_fElapsed = 0.0f;
};
