// Shows or hides the moon, or runs the rain's bloom or sky light.
#pragma once
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicNode.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelDTCinematicSceneNode : public CQelDTCinematicNode
{
    QEL_DECLARE_FREELIST_BLOCK(CQelDTCinematicSceneNode, 10)
public:
    enum EKind : std::uint8_t { KIND_MOON, KIND_RAIN_BLOOM, KIND_RAIN_SKY };

    void SetDataMoon(int show);
    void SetRainBloomLight(float first, float second);
    void SetRainSkyLight(float first, float second);
    void Enter() override;
    // Enter has already finished the step; this keeps it finished if it is still updated.
    void Update(float) override { Finish(); }

private:
    std::uint8_t m_byKind = KIND_MOON;
    // Read for KIND_MOON alone.
    std::int32_t m_bShow = 0;
    // Both rain kinds share this pair, in the order their setter received it.
    float m_fValue1 = 0.0f;
    float m_fValue2 = 0.0f;
};
