// A character turning smoothly by a yaw (and a pitch) over several frames,
// playing its turn animation. Turns beyond 60 degrees take the excess at
// once; a further request adds to what is left.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBehaviorBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelBehaviorSmoothHeading : public CQelBehaviorBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelBehaviorSmoothHeading, 1)
public:
    static constexpr std::uint32_t kBehaviorId = 1005;
    static constexpr float kMaxPending = 60.0f;
    static constexpr float kMinSpeed = 20.0f;

    CQelBehaviorSmoothHeading();

    CQelBehaviorBase* CreateBehaviorFactory() override { return new CQelBehaviorSmoothHeading; }
    void DestroyBehaviorFactory(CQelBehaviorBase* behavior) override { delete behavior; }
    void Enter() override;
    void Update(float elapsed) override;
    void UpdateData() override;

    float GetPendingYaw() const { return m_fDeltaAngleY; }
    float GetYawSpeed() const { return m_fAngleYSpeed; }

private:
    void ReadRequest();
    void SetAnim(float yawDelta, float pitchDelta);

    float m_fDeltaAngleY = 0.0f;
    float m_fAngleYSpeed = kMinSpeed;
    std::uint8_t m_bSetAngleX = 0;
    float m_fDeltaAngleX = 0.0f;
    float m_fAngleXSpeed = kMinSpeed;
    bool m_bYawDone = false;
};
