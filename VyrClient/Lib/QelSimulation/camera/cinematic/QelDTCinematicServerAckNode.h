// Tells the server the scene was played.
#pragma once
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicNode.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelDTCinematicServerAckNode : public CQelDTCinematicNode
{
    QEL_DECLARE_FREELIST_BLOCK(CQelDTCinematicServerAckNode, 10)
public:
    // Raises the tutorial condition of a played scene; the trigger layer links it.
    using TutorialConditionFn = void (*)(unsigned int type, int value);
    static void LinkTutorialCondition(TutorialConditionFn fn) { m_pfnTutorialCondition = fn; }

    void SetData() {}
    void Enter() override;
    void Update(float) override { Finish(); }

private:
    static inline TutorialConditionFn m_pfnTutorialCondition = nullptr;
};
